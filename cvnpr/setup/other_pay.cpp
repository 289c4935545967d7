// Other pay types: the list (BrowsePROther) that keeps the five built-in types present, and the form
// (UpdatePROther) with its protections of the built-in types and its code lookups.
#include <cstring>
#include <memory>
#include <vector>

#include "cvnpr/frame/module.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/setup/code_lists.h"
#include "cvnpr/setup/entry_checks.h"
#include "cvnpr/setup/program_rules.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/framework/lookup.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/suite/pickers.h"
#include "platform/suite/user_log.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprset_codes);

namespace cvnpr {
namespace {

struct BuiltIn {
  const char* name;
  std::uint8_t type;
  bool exempt, tips;
};
const BuiltIn kBuiltIns[] = {{"Taxable Other Pay", 3, false, false},
                             {"Non-Taxable Other Pay", 4, true, false},
                             {"Social Security Withholding Adjustment", 3, false, false},
                             {"Retained Tips", 3, false, true},
                             {"Reported Tips", 3, false, true}};

const char* const kOtherExempt[] = {"ExemptFedTax", "ExemptStateTax", "ExemptLocalTax",       "ExemptSDI",
                                    "ExemptFUTA",   "ExemptSUTA",     "ExemptWComp",          "ExemptLiability",
                                    "ExemptSocialSecurity", "ExemptMedicare"};

// The two types that name the timesheet line kinds.
bool LineKindType(const std::string& name) { return name == "Taxable Other Pay" || name == "Non-Taxable Other Pay"; }

void SetExemptions(std::uint8_t v) {
  for (const char* f : kOtherExempt) PRO.file().fieldRef(f).set(rt::Value(static_cast<int>(v)));
}

}  // namespace
}  // namespace cvnpr

void EnsureBuiltInOtherPayTypes() {
  using namespace cvnpr;
  bool present[std::size(kBuiltIns)] = {};
  db::clear(PRO);
  if (db::set(PRO.file()))
    while (db::next(PRO))
      for (std::size_t i = 0; i < std::size(kBuiltIns); ++i)
        if (PRO.Description.clip() == kBuiltIns[i].name && (!kBuiltIns[i].tips || PRO.Tips == 1)) present[i] = true;
  for (std::size_t i = 0; i < std::size(kBuiltIns); ++i) {
    if (present[i]) continue;
    db::clear(PRO);
    if (!db::primeAutoNumber(PRO.KEYRECORDID)) ui::Message(rt::clip(rt::error()) + " AutoIncrementing PROther");
    PRO.Description = kBuiltIns[i].name;
    PRO.TimesheetType = kBuiltIns[i].type;
    if (kBuiltIns[i].exempt) SetExemptions(1);
    if (kBuiltIns[i].tips) PRO.Tips = 1;
    if (!db::add(PRO)) ui::Message(rt::clip(rt::error()) + " Inserting PROther");
  }
}

namespace cvnpr {
namespace {

constexpr int kGLPicker = 10, kLocalPicker = 11, kWCPicker = 12, kLBPicker = 13, kCertPicker = 14, kFringePicker = 15;

class OtherPayForm : public FramedWindow {
 public:
  using FramedWindow::FramedWindow;
  fw::LookupFields lookups;
  RangeGuard range;
  ProgramRules programRules;   // its own rules for the states' insurance programs, kept at OK
  int descFeq = 0, typeFeq = 0;
  bool changedAtSave = false;

  void PrimeFields() override { PRO.TimesheetType = 3; }

  int Init() override {
    (void)cvnprset_codes_templates();
    Errors = &cvnpr::Errors();
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    descFeq = w.feq("?PRO:Description");
    typeFeq = w.feq("?PRO:TimesheetType");
    range.Init({&PRO.file()});
    lookups.Add(*this, {
        {"?PRO:GLAccount", "?LookupGLAccount", &GLM.file(), "KEYACCOUNT", "Account", kGLPicker},
        {"?PRO:Locality1", "?LookupLocality1", &PRLO.file(), "KEYLOCALID", "LocalID", kLocalPicker},
        {"?PRO:Locality2", "?LookupLocality2", &PRLO.file(), "KEYLOCALID", "LocalID", kLocalPicker},
        {"?PRO:WCompCode", "?LookupWCompCode", &PRWC.file(), "KEYWCID", "WCID", kWCPicker},
        {"?PRO:LiabCode", "?LookupLiabCode", &PRL.file(), "KEYLBID", "LBID", kLBPicker},
        {"?PRO:CertID", "?LookupCertID", &PRC.file(), "KEYCERTIFIEDID", "CertifiedID", kCertPicker},
        {"?PRO:FringeTable", "?LookupFringeTable", &PRUT.file(), "KEYTABLEID", "TableID", kFringePicker},
    });
    for (int f = 1; f <= w.count(); ++f) {
      const std::string& use = w[f].use;
      if (use.rfind("?PRO:", 0) == 0 && use.find(":Prompt") == std::string::npos) AddHistoryField(f, use.substr(5));
    }
    if (Request == fw::ChangeRecord) Protect();
    // The accrual boxes name the company's own captions.
    db::clear(SYS);
    if (!(db::set(SYS.file()) && db::next(SYS))) db::clear(SYS);
    const std::pair<const char*, std::string> accruals[] = {{"?PRO:NoVacation", SYS.VacationTitle.clip()},
                                                            {"?PRO:NoSickPay", SYS.SickTitle.clip()},
                                                            {"?PRO:NoPension", SYS.PensionTitle.clip()}};
    const char* const fallback[] = {"DO NOT Accrue Vacation", "DO NOT Accrue Sick Pay", "DO NOT Accrue Pension Pay"};
    for (int i = 0; i < 3; ++i)
      w.setText(w.feq(accruals[i].first), accruals[i].second.empty() ? std::string(fallback[i])
                                                                     : "DO NOT Accrue " + accruals[i].second);
    ApplyLetterCase(w, descFeq, "PRO:Description");
    if (SYS.PayrollType == 1) w.setText(w.feq("?PRO:ExemptSocialSecurity"), "Tiers I && II");
    // A Canadian company's exemptions, as its deductions name them: CPP, EI and the provincial tax; a
    // province keeps no unemployment, disability or local tax of its own.
    if (rt::upper(COUNTRY.clip()) == "CANADA") {
      w.setText(w.feq("?PRO:ExemptSocialSecurity"), "Canada Pension Plan");
      w.setText(w.feq("?PRO:ExemptMedicare"), "Employment Insurance");
      w.setText(w.feq("?PRO:ExemptStateTax"), "Provincial Tax");
      for (const char* c : {"?PRO:ExemptFUTA", "?PRO:ExemptSUTA", "?PRO:ExemptLocalTax", "?PRO:ExemptSDI"})
        w.setHide(w.feq(c), true);
    }
    programRules.Init(*this, Request == fw::InsertRecord ? 0 : std::uint32_t(PRO.RecordID));
    w.display(0);
    frame.Open(*this, {OkControl});
    return rc;
  }

  void DisableRest(bool off) {
    ui::Window& w = W();
    for (const char* c : {"?DefaultsGroup", "?ExemptGroup", "?PRO:SpecialType", "?PRO:NoFringes", "?PRO:NoDeductions",
                          "?PRO:NoVacation", "?PRO:NoSickPay", "?PRO:NoPension", "?ProgramRulesGroup"})
      w.setDisable(w.feq(c), off);
  }
  // The built-in types, decided once from the row as loaded.
  void Protect() {
    ui::Window& w = W();
    const std::string name = PRO.Description.clip();
    if (PRO.TimesheetType == 4) DisableRest(true);
    if (LineKindType(name) || PRO.Tips == 1) {
      DisableRest(true);
      for (const char* c : {"?PRO:Description", "?PRO:Description:Prompt", "?PRO:TimesheetType"}) w.setDisable(w.feq(c), true);
    } else if (name == "Social Security Withholding Adjustment") {
      DisableRest(true);
      for (const char* c : {"?PRO:Description", "?PRO:Description:Prompt", "?PRO:TimesheetType", "?PRO:GLAccount",
                            "?PRO:GLAccount:Prompt"})
        w.setDisable(w.feq(c), true);
    }
  }

  int TakeEvent() override {
    if (TakeEditPopup(*this)) return fw::Level::Notify;
    if (Event() == ui::Event::AlertKey) {
      if (KeyCode() == ui::Key::Ctrl + ui::Key::MouseLeft && Field() == descFeq && descFeq) {
        LetterCaseMenu(W(), descFeq, "PRO:Description");
        return fw::Level::Notify;
      }
      if (KeyCode() == ui::Key::F2 && lookups.PressButtonOf(*this, Field())) return fw::Level::Notify;
    }
    return FramedWindow::TakeEvent();
  }

  // "None" of a state list is stored blank (after the change test, which reads the screen again).
  int SaveRecord() override {
    changedAtSave = RecordChanged() && Incomplete() == 0;
    BlankNoneStates();
    // The row and its rules of the insurance programs and localities are stored together, or neither.
    const char* const what = "Saving the pay type with its rules of the insurance programs and localities";
    if (!fw::BeginChanges({&PRO.file(), &PRPX.file(), &PRLX.file()}, 5, what)) return fw::Level::Notify;
    int rc = FramedWindow::SaveRecord();
    if (rc == fw::Level::Benign && !programRules.Save(std::uint32_t(PRO.RecordID))) {
      ui::Message("The pay type was not saved: its rules of the insurance programs and localities could not be stored.|" +
                      rt::error(),
                  "Programs and Localities by State", ui::Icon::Exclamation);
      rc = fw::Level::Notify;
    }
    if (rc != fw::Level::Benign) {
      db::rollback();
      return rc;
    }
    if (!fw::CommitChanges(what)) return fw::Level::Notify;
    return rc;
  }
  static void BlankNoneStates() {
    for (auto* s : {&PRO.TaxState, &PRO.UnempState, &PRO.WCState, &PRO.LBState})
      if (s->clip() == "No") *s = "";
  }

  int TakeSelected() override {
    range.TakeSelected(W(), Field());
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    if (range.Refused(*this)) return fw::Level::Notify;
    const int f = Field();
    if (!f) return FramedWindow::TakeAccepted();
    ui::Window& w = W();
    if (f == w.feq("?Help")) {
      Update();
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (f == OkControl) return TakeOk();
    if (programRules.Take(*this, f)) return fw::Level::Notify;
    const int rc = FramedWindow::TakeAccepted();
    if (f == typeFeq && !InAcceptAll()) {
      w.update(f);
      const bool nonTaxable = PRO.TimesheetType == 4;
      SetExemptions(nonTaxable ? 1 : 0);
      PRO.NoFringes = PRO.NoDeductions = nonTaxable ? 1 : 0;
      DisableRest(nonTaxable);
      w.display(0);
    }
    return rc;
  }

  int TakeOk() {
    if (Request == fw::ViewRecord) {
      SetResponse(fw::RequestCancelled);
      return fw::Level::Notify;
    }
    Update();
    BlankNoneStates();
    if (PRO.Description.clip().empty()) {
      ui::Beep(ui::Sound::Exclamation);
      Select(descFeq);
      return fw::Level::Notify;
    }
    if (PRO.GLAccount.clip().empty()) {
      ui::Beep(ui::Sound::Exclamation);
      Select(W().feq("?PRO:GLAccount"));
      return fw::Level::Notify;
    }
    // The two types that name the line kinds keep their name, kind and flags, but their account can be
    // set: an account is the only change they accept.
    const std::string name = PRO.Description.clip();
    if (LineKindType(name)) {
      bool allowed = Request == fw::ChangeRecord;
      if (allowed) {
        const PROTHER_Record mine = PRO.record();
        db::clear(PRO);
        PRO.RecordID = mine.RecordID;
        PROTHER_Record stored{};
        if (db::get(PRO.KEYRECORDID)) {
          stored = PRO.record();
          PROTHER_Record withAccount = stored;
          withAccount.GLAccount = mine.GLAccount;
          allowed = std::memcmp(&withAccount, &mine, sizeof mine) == 0;
          PRO.record() = stored;   // the row read back keeps the framework's current row
        } else {
          allowed = false;
        }
        PRO.record() = mine;
      }
      if (!allowed) {
        ui::Beep(ui::Sound::Exclamation);
        ui::Message("This Other Pay type cannot be saved.", "Cannot Save", ui::Icon::Exclamation);
        Select(descFeq);
        return fw::Level::Notify;
      }
    }
    const int request = Request;
    const int rc = FramedWindow::TakeAccepted();
    if (Response == fw::RequestCompleted) {
      if (request == fw::InsertRecord) suite::LogUserActivity(kOtherPayLogArea, "Added Other Pay Type: " + PRO.Description.clip());
      else if (request == fw::ChangeRecord && changedAtSave)
        suite::LogUserActivity(kOtherPayLogArea, "Changed Other Pay Type: " + PRO.Description.clip());
    }
    return rc;
  }
};

}  // namespace
}  // namespace cvnpr

void UpdatePROther() {
  using namespace cvnpr;
  fw::WindowDesc d;
  d.procedure = "UpdatePROther";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "OTHER$WINDOW";
  d.viewCaption = "View Record";
  d.insertCaption = "Adding an Other Pay Type";
  d.changeCaption = "Changing an Other Pay Type";
  d.primary = &PRO.file();
  d.files = {&GLM.file(), &PRC.file(), &PRL.file(), &PRUT.file(), &SYS.file(), &USL.file(), &PRLO.file(), &PRWC.file()};
  d.historyKey = 734;
  d.procedures[kGLPicker] = BROWSEGLMASTER;
  d.procedures[kLocalPicker] = BrowsePRLocal;
  d.procedures[kWCPicker] = BrowsePRWC;
  d.procedures[kLBPicker] = BrowsePRLiab;
  d.procedures[kCertPicker] = BrowsePRCert;
  d.procedures[kFringePicker] = BrowsePRUnTabl;
  // its rules of the states' insurance programs and of localities, tables of the program's own
  db::OpenTables rules{&PRPX.file(), &PRSP.file(), &PRLX.file(), &PRLO.file()};
  OtherPayForm wm(std::move(d));
  wm.Run();
}

void BrowsePROther() {
  using namespace cvnpr;
  (void)cvnprset_codes_templates();
  fw::WindowDesc d;
  d.procedure = "BrowsePROther";
  d.templateFile = "cvnpr$cvnprset";
  d.label = "OTHERS$QUICKWINDOW";
  d.ok.clear();
  d.cancel.clear();
  d.files = {&PRO.file(), &USL.file()};
  d.procedures[1] = UpdatePROther;
  struct List : SetupList {
    using SetupList::SetupList;
    int Init() override {
      Errors = &cvnpr::Errors();
      int rc = WindowManager::Init();
      if (rc != fw::Level::Benign) return rc;
      EnsureBuiltInOtherPayTypes();
      list.AddSortOrder(&PRO.KEYDESCRIPTION);
      list.AddLocator(std::make_unique<fw::StepLocatorClass>("", "PRO:Description"));
      list.AddField("PRO:Description");
      list.AddField("PRO:RecordID");
      logArea = kOtherPayLogArea;
      deleteGuard = [] {
        if (LineKindType(PRO.Description.clip())) {
          ui::Beep(ui::Sound::Exclamation);
          ui::Message("This Other Pay type cannot be deleted.", "Cannot Delete", ui::Icon::Exclamation);
          return false;
        }
        // Pay items and timesheet lines name the type by its number, which a re-created type does not get.
        const std::string id = std::to_string(PRO.RecordID);
        return ConfirmCodeInUse(CountRowsWith(PRPI.file(), "PayType", id) + CountRowsWith(PRTD.file(), "OtherPayID", id),
                                "pay items or timesheet lines");
      };
      deleteText = [] { return "Deleted Other Pay Type: " + PRO.Description.clip(); };
      rowGone = [] { return RowGoneByKey(PRO.KEYRECORDID); };
      // its rules of the insurance programs and of localities go with it
      afterDelete = [] {
        db::OpenTables rules{&PRPX.file(), &PRLX.file()};
        ProgramRules::Delete(std::uint32_t(PRO.RecordID));
      };
      OpenList();
      return rc;
    }
  };
  List wm(std::move(d), PRO.file(), {.updateProcedure = 1, .stripe = true});
  wm.Run();
}
