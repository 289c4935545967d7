// Certified payroll craft codes (BrowsePRCert, UpdatePRCert) and shift differentials (BrowsePRShift,
// UpdatePRShift) with the rate rules of each.
#include <memory>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset_codes);

namespace cvnpr {

void CraftDefaults(double regular, double& overtime, double& premium) {
  if (overtime == 0) overtime = regular * 1.5;
  if (premium == 0) premium = regular * 2.0;
}

double CraftMultiplier(double regular, double typed) {
  return typed > 0.01 && typed < 1 ? regular * typed * 10 : typed;
}

HourlyRates ApplyShift(int type, const HourlyRates& r, const HourlyRates& a, double percent) {
  auto add = [](double rate, double amount) { return rate == 0 ? 0 : rate + amount; };
  auto raise = [&](double rate) { return rate * (100 + percent) / 100; };
  switch (type) {
    case 0: return {add(r.regular, a.regular), add(r.overtime, a.overtime), add(r.premium, a.premium)};
    case 1: return {raise(r.regular), raise(r.overtime), raise(r.premium)};
    case 2: return a;
    default: return r;
  }
}

namespace {

// The rows that name a craft code or a shift.
long CraftUses(const std::string& code) {
  return CountRowsWith(PRE.file(), "Certified", code) + CountRowsWith(PRTD.file(), "CertID", code) +
         CountRowsWith(PRO.file(), "CertID", code);
}
long ShiftUses(const std::string& code) {
  return CountRowsWith(PRE.file(), "Shift", code) + CountRowsWith(PRTD.file(), "Shift", code);
}
const char* const kCraftHolders = "employees, timesheet lines or other pay types";
const char* const kShiftHolders = "employees or timesheet lines";

// A form over one row with the module's frame, the edit popup, the letter case of one entry, Help and
// the refusal of numbers the row's fields cannot hold (the form names its table to range).
class CodeForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  int caseFeq = 0;
  const char* caseKey = "";
  RangeGuard range;
  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }
  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    return FramedWindow::TakeAccepted();
  }
  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Ctrl + ui::Key::MouseLeft && caseFeq &&
        Field() == caseFeq) {
      LetterCaseMenu(W(), caseFeq, caseKey);
      return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }
  int HelpOrView() {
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
    return -1;
  }
};

}  // namespace
}  // namespace cvnpr

// ---- certified craft codes ---------------------------------------------------------------------------

void UpdatePRCert() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRCert";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "CERT$WINDOW";
  d.primary = &PRC.file();
  d.files = {&USL.file()};
  d.historyKey = 734;
  d.history = {"?PRC:CertifiedID", "?PRC:Description", "?PRC:RegularRate", "?PRC:OvertimeRate", "?PRC:PremiumRate"};
  d.viewCaption = "View Record";
  struct Form : CodeForm {
    using CodeForm::CodeForm;
    int regularFeq = 0, overtimeFeq = 0, premiumFeq = 0;
    bool changedAtSave = false;
    std::string opened;   // the code as the form opened
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      if (Request == fw::InsertRecord) w.caption = "Adding a Certified Code (New)";
      else if (Request == fw::ChangeRecord) w.caption = "Changing a Certified Code (" + PRC.Description.clip() + ")";
      opened = PRC.CertifiedID.clip();
      regularFeq = w.feq("?PRC:RegularRate");
      overtimeFeq = w.feq("?PRC:OvertimeRate");
      premiumFeq = w.feq("?PRC:PremiumRate");
      const bool premium = TRACKPREMIUM == 1;
      w.setDisable(premiumFeq, !premium);
      w.setDisable(w.feq("?PRC:PremiumRate:Prompt"), !premium);
      caseFeq = w.feq("?PRC:Description");
      caseKey = "PRC:Description";
      ApplyLetterCase(w, caseFeq, caseKey);
      frame.Open(*this, {OkControl});
      return rc;
    }
    int SaveRecord() override {
      changedAtSave = RecordChanged() && Incomplete() == 0;
      return CodeForm::SaveRecord();
    }
    int TakeAccepted() override {
      if (const int h = HelpOrView(); h >= 0) return h;
      const int f = Field();
      if (f && f == OkControl) {
        const int request = Request;
        if (request == fw::ChangeRecord) {
          Update();
          if (RenameRefused(opened, PRC.CertifiedID.clip(), CraftUses(opened), kCraftHolders)) {
            Select(W().feq("?PRC:CertifiedID"));
            return fw::Level::Notify;
          }
        }
        const int rc = CodeForm::TakeAccepted();
        if (Response == fw::RequestCompleted) {
          const std::string now = " Certified Code (" + PRC.CertifiedID.clip() + ") " + PRC.Description.clip();
          if (request == fw::InsertRecord) suite::LogUserActivity(kCertifiedLogArea, "Added" + now);
          else if (request == fw::ChangeRecord && changedAtSave) suite::LogUserActivity(kCertifiedLogArea, "Changed" + now);
        }
        return rc;
      }
      const int rc = CodeForm::TakeAccepted();
      if (InAcceptAll() || !f) return rc;
      if (f == regularFeq) {
        W().update(f);
        double overtime = PRC.OvertimeRate, premium = PRC.PremiumRate;
        CraftDefaults(PRC.RegularRate, overtime, premium);
        PRC.OvertimeRate = overtime;
        PRC.PremiumRate = premium;
        W().display(0);
      } else if (f == overtimeFeq || f == premiumFeq) {
        W().update(f);
        if (f == overtimeFeq) PRC.OvertimeRate = CraftMultiplier(PRC.RegularRate, PRC.OvertimeRate);
        else PRC.PremiumRate = CraftMultiplier(PRC.RegularRate, PRC.PremiumRate);
        W().display(0);
      }
      return rc;
    }
  };
  Form wm(std::move(d));
  wm.Run();
}

void BrowsePRCert() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRCert";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "CERTS$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRC.file(), &USR.file(), &USL.file(), &PRE.file()};
  d.procedures[1] = UpdatePRCert;
  struct List : SetupList {
    using SetupList::SetupList;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      if (!ReadUserRow() || USR.EditCertifiedCodes == 0)
        refusal = "Your user access level is insufficient to make changes to the Certified Craft Code Dictionary.";
      list.AddSortOrder(&PRC.KEYCERTIFIEDID);
      list.AddLocator(std::make_unique<fw::IncrementalLocatorClass>("", "PRC:CertifiedID"));
      list.AddField("PRC:CertifiedID");
      list.AddField("PRC:Description");
      list.AddField("PRC:RecordID");
      logArea = kCertifiedLogArea;
      // Employees, timesheet lines and other pay types that still name the code keep it; the user is told
      // before the delete.
      deleteGuard = [] { return ConfirmCodeInUse(CraftUses(PRC.CertifiedID.clip()), kCraftHolders); };
      deleteText = [] { return "Deleted Certified Code (" + PRC.CertifiedID.clip() + ") " + PRC.Description.clip(); };
      rowGone = [] { return RowGoneByKey(PRC.KEYCERTIFIEDID); };
      OpenList();
      return rc;
    }
  };
  List wm(std::move(d), PRC.file(), {.updateProcedure = 1, .stripe = true});
  wm.Run();
}

// ---- shift differentials ------------------------------------------------------------------------------

void UpdatePRShift() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "UpdatePRShift";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "SHIFT$WINDOW";
  d.primary = &PRSH.file();
  d.files = {&USL.file()};
  d.historyKey = 584;
  d.history = {"?PRSH:ShiftID", "?PRSH:Description", "?PRSH:Type", "?PRSH:RegularAmount", "?PRSH:OvertimeAmount",
               "?PRSH:PremiumAmount", "?PRSH:Percent"};
  d.viewCaption = "View Record";
  d.insertCaption = "Adding a Shift Differential";
  d.changeCaption = "Changing a Shift Differential";
  struct Form : CodeForm {
    using CodeForm::CodeForm;
    bool changedAtSave = false;
    std::string opened;   // the code as the form opened
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      ui::Window& w = W();
      opened = PRSH.ShiftID.clip();
      range.Init({&PRSH.file()});
      if (Request == fw::ViewRecord)
        for (const char* c : {"?PRSH:ShiftID", "?PRSH:Description", "?PRSH:RegularAmount", "?PRSH:OvertimeAmount",
                              "?PRSH:PremiumAmount", "?PRSH:Percent"})
          w[w.feq(c)].readOnly = true;
      if (Request == fw::ViewRecord) w.setDisable(w.feq("?PRSH:Type"), true);
      caseFeq = w.feq("?PRSH:Description");
      caseKey = "PRSH:Description";
      ApplyLetterCase(w, caseFeq, caseKey);
      TypeRule();
      frame.Open(*this, {OkControl});
      return rc;
    }
    void TypeRule() {
      ui::Window& w = W();
      const int type = PRSH.Type;
      const char* const amounts[] = {"RegularAmount", "OvertimeAmount", "PremiumAmount"};
      const char* const add[] = {"Amount to Add to Regular Rate", "Amount to Add to Overtime Rate",
                                 "Amount to Add to Premium Rate"};
      const char* const flat[] = {"Regular Rate", "Overtime Rate", "Premium Rate"};
      for (int i = 0; i < 3; ++i) {
        const std::string use = std::string("?PRSH:") + amounts[i];
        w.setHide(w.feq(use), type == 1);
        w.setHide(w.feq(use + ":Prompt"), type == 1);
        w.setText(w.feq(use + ":Prompt"), type == 2 ? flat[i] : add[i]);
      }
      w.setHide(w.feq("?PRSH:Percent"), type != 1);
      w.setHide(w.feq("?PRSH:Percent:Prompt"), type != 1);
    }
    int SaveRecord() override {
      changedAtSave = RecordChanged() && Incomplete() == 0;
      return CodeForm::SaveRecord();
    }
    int TakeAccepted() override {
      if (const int h = HelpOrView(); h >= 0) return h;
      const int f = Field();
      if (f && f == OkControl) {
        Update();
        // A shift needs its code and its description: the focus goes to the blank one, nothing is saved.
        if (PRSH.ShiftID.clip().empty()) {
          Select(W().feq("?PRSH:ShiftID"));
          return fw::Level::Notify;
        }
        if (PRSH.Description.clip().empty()) {
          Select(W().feq("?PRSH:Description"));
          return fw::Level::Notify;
        }
        if (Request == fw::ChangeRecord && RenameRefused(opened, PRSH.ShiftID.clip(), ShiftUses(opened), kShiftHolders)) {
          Select(W().feq("?PRSH:ShiftID"));
          return fw::Level::Notify;
        }
        const int request = Request;
        const int rc = CodeForm::TakeAccepted();
        if (Response == fw::RequestCompleted) {
          const std::string text = " Shift (" + PRSH.ShiftID.clip() + ") " + PRSH.Description.clip();
          if (request == fw::InsertRecord) suite::LogUserActivity(kShiftLogArea, "Added" + text);
          else if (request == fw::ChangeRecord && changedAtSave) suite::LogUserActivity(kShiftLogArea, "Changed" + text);
        }
        return rc;
      }
      const int rc = CodeForm::TakeAccepted();
      if (f && f == W().feq("?PRSH:Type") && !InAcceptAll()) {
        W().update(f);
        TypeRule();
      }
      return rc;
    }
  };
  Form wm(std::move(d));
  wm.Run();
}

void BrowsePRShift() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePRShift";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "SHIFTS$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRSH.file(), &USL.file(), &PRE.file()};
  d.procedures[1] = UpdatePRShift;
  struct List : SetupList {
    using SetupList::SetupList;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      list.AddSortOrder(&PRSH.KEYSHIFTID);
      list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRSH:ShiftID"));
      list.AddField("PRSH:ShiftID");
      list.AddField("PRSH:Description");
      list.AddField("PRSH:RecordID");
      logArea = kShiftLogArea;
      // Employees and timesheet lines that still name the shift keep it; the user is told before the delete.
      deleteGuard = [] { return ConfirmCodeInUse(ShiftUses(PRSH.ShiftID.clip()), kShiftHolders); };
      deleteText = [] { return "Deleted Shift (" + PRSH.ShiftID.clip() + ") " + PRSH.Description.clip(); };
      rowGone = [] { return RowGoneByKey(PRSH.KEYSHIFTID); };
      OpenList();
      return rc;
    }
  };
  List wm(std::move(d), PRSH.file(), {.updateProcedure = 1, .stripe = true});
  wm.Run();
}
