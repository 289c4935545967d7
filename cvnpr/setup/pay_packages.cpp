// Pay packages: the package list and picker (BrowsePRPayPak), the package form with its items
// (UpdatePRPayPak) and the item form (UpdatePRPayItm).
#include <memory>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/rt/decimal.h"
#include "platform/suite/pickers.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset_codes);

namespace cvnpr {

std::string PayItemRateText(double rate, const std::string& unit) {
  if (rate == 0) return "None";
  std::string digits = rt::Decimal::fromDouble(rate, 3).toString();
  // three decimals with thousands separators
  std::string whole = digits, frac;
  if (auto dot = digits.find('.'); dot != std::string::npos) whole = digits.substr(0, dot), frac = digits.substr(dot + 1);
  frac.resize(3, '0');
  const bool negative = !whole.empty() && whole[0] == '-';
  if (negative) whole.erase(0, 1);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (negative ? "-" : "") + grouped + "." + frac + " per " + unit;
}

}  // namespace cvnpr

void UpdatePRPayItm() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRPayItm";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "PAYITM$WINDOW";
  d.primary = &PRPI.file();
  d.files = {&GLM.file(), &JCH.file(), &PRO.file()};
  d.historyKey = 584;
  d.history = {"?PRPI:Description", "?PRPI:UnitName", "?PRPI:Rate", "?PRPI:DetailType", "?PRPI:GLAccount",
               "?PRPI:JobID", "?PRPI:CostCode"};
  d.viewCaption = "Viewing a Pay Item";
  d.insertCaption = "Adding a Pay Item";
  d.changeCaption = "Changing a Pay Item";
  d.procedures[1] = BROWSEGLMASTER;
  d.procedures[2] = BROWSEJCHEADER;
  struct Form : FramedWindow {
    using FramedWindow::FramedWindow;
    struct PayType {
      std::string text;
      std::uint32_t value;
    };
    std::vector<PayType> types;
    fw::LookupFieldClass account, job;
    int listFeq = 0, unitFeq = 0, detailFeq = 0, costFeq = 0, costButton = 0;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      listFeq = w.feq("?PAYTYPELIST");
      unitFeq = w.feq("?PRPI:UnitName");
      detailFeq = w.feq("?PRPI:DetailType");
      costFeq = w.feq("?PRPI:CostCode");
      costButton = w.feq("?LookupCostCode");
      types.push_back({"Salary", 0});
      const PRPAYITM_Record item = PRPI.record();
      db::clear(PRO);
      if (db::set(PRO.file()))
        while (db::next(PRO))
          types.push_back({PRO.Description.clip() + " (Other Pay Type " + std::to_string(PRO.RecordID) + ")", PRO.RecordID});
      PRPI.record() = item;
      w[listFeq].rows = ui::rowsOf(types, {[](const PayType& t) { return t.text; }});
      long row = 1;
      if (Request == fw::InsertRecord) PRPI.UnitName = "Hour";
      else
        for (std::size_t i = 0; i < types.size(); ++i)
          if (types[i].value == PRPI.PayType) row = static_cast<long>(i + 1);
      w.setSelection(listFeq, row);
      account.Init(*this, {.entry = "?PRPI:GLAccount", .button = "?LookupGLAccount", .table = &GLM.file(),
                           .key = "KEYACCOUNT", .keyField = "Account", .picker = 1});
      job.Init(*this, {.entry = "?PRPI:JobID", .button = "?LookupJobID", .table = &JCH.file(), .key = "KEYJOBID",
                       .keyField = "JobID", .picker = 2});
      UnitRule();
      DetailRule();
      if (Request == fw::ViewRecord) {
        for (const char* c : {"?PRPI:Description", "?PRPI:Rate", "?PRPI:GLAccount", "?PRPI:JobID", "?PRPI:CostCode"})
          w[w.feq(c)].readOnly = true;
        for (const char* c : {"?PRPI:UnitName", "?PAYTYPELIST", "?PRPI:DetailType", "?LookupGLAccount", "?LookupJobID",
                              "?LookupCostCode"})
          w.setDisable(w.feq(c), true);
      }
      w.display(0);
      frame.Open(*this, {OkControl, listFeq});
      return rc;
    }
    void UnitRule() { W().setText(W().feq("?PRPI:Rate:Prompt"), "Rate per " + PRPI.UnitName.clip()); }
    void DetailRule() {
      ui::Window& w = W();
      const std::string type = PRPI.DetailType.clip();
      if (type != "G/L Account" && type != "Job") return;
      const bool gl = type == "G/L Account";
      for (const char* c : {"?PRPI:GLAccount:Prompt", "?PRPI:GLAccount", "?LookupGLAccount"}) w.setHide(w.feq(c), !gl);
      for (const char* c : {"?PRPI:JobID:Prompt", "?PRPI:JobID", "?LookupJobID", "?PRPI:CostCode:Prompt",
                            "?PRPI:CostCode", "?LookupCostCode"})
        w.setHide(w.feq(c), gl);
    }
    int TakeEvent() override {
      if (TakeEditPopup(*this)) return fw::Level::Notify;
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2) {
        for (fw::LookupFieldClass* l : {&account, &job})
          if (Field() == l->Entry && l->Button) {
            Press(l->Button);
            return fw::Level::Notify;
          }
        if (Field() == costFeq && costFeq) {
          Press(costButton);
          return fw::Level::Notify;
        }
      }
      return FramedWindow::TakeEvent();
    }
    int TakeAccepted() override {
      const int f = Field();
      ui::Window& w = W();
      if (f && f == w.feq("?Help")) {
        Update();
        w.pressKey(ui::Key::F1);
        return fw::Level::Notify;
      }
      if (f && f == OkControl) {
        if (Request == fw::ViewRecord) {
          SetResponse(fw::RequestCancelled);
          return fw::Level::Notify;
        }
        Update();
        const long row = w.choice(listFeq);
        PRPI.PayType = row >= 1 && row <= static_cast<long>(types.size()) ? types[static_cast<std::size_t>(row - 1)].value : 0;
        return FramedWindow::TakeAccepted();
      }
      if (f && f == costButton) {
        Update();
        DistributionLookupKind = 'p';
        DistributionLookupValue = PRPI.CostCode.clip();
        OfficeLookupPR();
        PRPI.CostCode = DistributionLookupValue.substr(0, 14);
        w.display(0);
        Select(costFeq);
        return fw::Level::Notify;
      }
      const int rc = FramedWindow::TakeAccepted();
      if (InAcceptAll() || !f) return rc;
      if (f == unitFeq) {
        w.update(f);
        UnitRule();
      }
      return rc;
    }
    int TakeNewSelection() override {
      if (Field() == detailFeq && detailFeq) {
        W().update(detailFeq);
        DetailRule();
      }
      return FramedWindow::TakeNewSelection();
    }
  };
  Form wm(std::move(d));
  wm.Run();
}

void UpdatePRPayPak() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "UpdatePRPayPak";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "PAYPAK$WINDOW";
  d.primary = &PRPP.file();
  d.files = {&PRPI.file()};
  d.historyKey = 584;
  d.history = {"?PRPP:Description"};
  d.insertCaption = "Adding a Pay Package";
  d.changeCaption = "Changing a Pay Package";
  d.viewCaption = "Viewing a Pay Package";
  d.insertOnOpen = true;   // the items point at the package's number from the first item on
  d.procedures[1] = UpdatePRPayItm;
  struct Form : FramedWindow {
    using FramedWindow::FramedWindow;
    HookedBrowse items{*this, PRPI.file(), {.updateProcedure = 1, .stripe = true}};
    std::uint32_t package = 0;
    std::string rate;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      package = PRPP.RecordID;
      items.AddSortOrder(&PRPI.KEYPAYPAKID);
      items.AddRange("PRPI:PayPakID", rt::Ref::of(package));
      items.AddField("PRPI:Description");
      items.AddField(rt::Ref::of(rate));
      items.AddField("PRPI:RecordID");
      items.onRow = [this] { rate = PayItemRateText(PRPI.Rate, PRPI.UnitName.clip()); };
      items.Init();
      if (Request == fw::ViewRecord) {
        w[w.feq("?PRPP:Description")].readOnly = true;
        for (const char* c : {"?Insert", "?Change", "?Delete"}) w.setDisable(w.feq(c), true);
      }
      frame.Open(*this, {OkControl, items.ListControl});
      return rc;
    }
    int TakeEvent() override {
      if (TakeEditPopup(*this)) return fw::Level::Notify;
      if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Insert && items.InsertControl &&
          W().enabled(items.InsertControl) && Field() != items.ListControl) {
        Press(items.InsertControl);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeEvent();
    }
    int TakeAccepted() override {
      const int f = Field();
      if (f && f == W().feq("?Help")) {
        Update();
        W().pressKey(ui::Key::F1);
        return fw::Level::Notify;
      }
      if (f && f == OkControl && Request == fw::ViewRecord) {
        SetResponse(fw::RequestCancelled);
        return fw::Level::Notify;
      }
      return FramedWindow::TakeAccepted();
    }
    // A new package that was not saved goes with the items added to it.
    int Kill() override {
      if (OriginalRequest == fw::InsertRecord && Response != fw::RequestCompleted && package != 0) {
        db::clear(PRPP);
        PRPP.RecordID = package;
        if (db::get(PRPP.KEYRECORDID)) {
          fw::relate(PRPP.file()).Delete(false);
        } else {
          std::vector<long long> rows;
          db::clear(PRPI);
          PRPI.PayPakID = package;
          if (db::set(PRPI.KEYPAYPAKID, PRPI.KEYPAYPAKID))
            while (db::next(PRPI) && PRPI.PayPakID == package) rows.push_back(db::position(PRPI));
          for (long long r : rows)
            if (db::getPosition(PRPI, r)) db::del(PRPI);
        }
      }
      return FramedWindow::Kill();
    }
  };
  Form wm(std::move(d));
  wm.Run();
}

void BrowsePRPayPak() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  data::EnsureSetupRules();
  fw::WindowDesc d;
  d.procedure = "BrowsePRPayPak";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "PAYPAKS$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRPP.file(), &PRPI.file(), &PRE.file()};
  d.procedures[1] = UpdatePRPayPak;
  struct List : SetupList {
    using SetupList::SetupList;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      list.AddSortOrder(&PRPP.KEYRECORDID);
      list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRPP:RecordID"));
      list.AddField("PRPP:RecordID");
      list.AddField("PRPP:Description");
      // Employees whose default package it is keep its number: they are counted and the user asked.
      deleteGuard = [] {
        long n = 0;
        const std::uint32_t id = PRPP.RecordID;
        db::clear(PRE);
        if (db::set(PRE.file()))
          while (db::next(PRE))
            if (PRE.DefaultPayPak == id) ++n;
        return ConfirmCodeInUse(n, "employees as their default pay package");
      };
      OpenList();
      return rc;
    }
  };
  List wm(std::move(d), PRPP.file(), {.updateProcedure = 1, .stripe = true});
  wm.Run();
}
