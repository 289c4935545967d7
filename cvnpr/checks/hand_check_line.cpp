// A pay distribution line of a hand check (UpdateHCheckDist) and the line's tax and accrual codes
// (UpdateHCheckDist2). The codes and rates a line takes from the employee, the shift, the job and its
// cost code and the rate tables come from the timesheet lines' rule library.
#include <functional>
#include <string>
#include <vector>

#include "cvnpr/checks/hand_check.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/timesheets/line_form.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/timesheets.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/components.h"
#include "platform/framework/globals.h"
#include "platform/rt/datetime.h"
#include "platform/suite/edit_currency.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_handcheck);

namespace cvnpr {
namespace {

enum HcLinePicker { kHcEquipment = static_cast<int>(LineDistribution::Equipment),
                    kHcJob = static_cast<int>(LineDistribution::Job),
                    kHcAccount = static_cast<int>(LineDistribution::Account),
                    kHcCostCode = static_cast<int>(LineDistribution::CostCode),
                    kHcCategory = static_cast<int>(LineDistribution::Category) };

// A typed cost code with its cost type: a code of the full length gets "L"; one character more, typed
// as a digit, becomes the type letter (1 L, 2 M, 3 S, "." E, 6 G, 9 B); anything else stays as typed.
std::string hcLineCostType(std::string_view typed, int codeLen) {
  std::string t(typed);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  const auto L = static_cast<std::size_t>(codeLen);
  if (codeLen <= 0) return t;
  if (t.size() == L) return t + "L";
  if (t.size() == L + 1) {
    static const char from[] = "123.69", to[] = "LMSEGB";
    for (int i = 0; i < 6; ++i)
      if (t[L] == from[i]) return t.substr(0, L) + to[i];
  }
  return t;
}

// The source of prevailing rates a timesheet form copied; before any has opened, the company's choice.
char hcRateSource() {
  const char source = CertifiedRateSource.load();
  return source == 'C' || source == 'J' ? source : CompanyCertifiedRateSource();
}

class HandCheckLineForm : public FramedWindow {
 public:
  HandCheckLineForm()
      : FramedWindow(fw::WindowDesc{.procedure = "UpdateHCheckDist",
                      .templateFile = "cvnpr$cvnprtim",
                      .label = "UPDATEHCHECKDIST$FORM",
                      .primary = &PRTD.file(),
                      .files = {&PRTH.file(), &PRE.file(), &PRB.file(), &USR.file(), &JCH.file(), &JCC.file(), &GLM.file(),
                                &EQH.file(), &EQC.file(), &EQD.file(), &PRSH.file(), &PRS.file(), &SYS.file(), &PRC.file(),
                                &PRUT.file(), &JCW.file(), &PRSW.file(), &PRSL.file(), &PRWC.file(), &PRL.file(),
                                &PRLO.file(), &PRD.file(), &PRED.file()},
                      .viewCaption = "View Record",
                      .insertCaption = "Adding a Daily Timesheet",
                      .changeCaption = "Changing a Daily Timesheet",
                      .historyKey = 734,
                      .history = {"?PRTD:Date", "?PRTD:DetailType", "?PRTD:GLAccount", "?PRTD:JobID", "?PRTD:EquipmentID",
                                  "?PRTD:CostCode", "?PRTD:CostCategory", "?PRTD:RegRate", "?PRTD:RegHours",
                                  "?PRTD:OvtRate", "?PRTD:OvtHours", "?PRTD:PremiumRate", "?PRTD:PremiumHours",
                                  "?PRTD:Amount", "?PRTD:NonTaxable"}}) {
    SetDistributionPickers(*this);
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_handcheck_templates(), "UPDATEHCHECKDIST$FORM"));
    ui::Window& w = W();
    w.bindUse("?Description1", ui::bind(desc1_));
    w.bindUse("?Description2", ui::bind(desc2_));
    w.bindUse("?RateText1", ui::bind(rateText_[0]));
    w.bindUse("?RateText2", ui::bind(rateText_[1]));
    w.bindUse("?RateText3", ui::bind(rateText_[2]));
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    Opening();
    frame.Open(*this, {OkControl});
    return rc;
  }

  // A new line of the hand check: its header, employee, codes and their state rates.
  void PrimeFields() override {
    ReadEmployee();
    PRTIMDET_Record& l = PRTD.record();
    l.RecordType = 2;
    l.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
    l.EmployeeID = PRTH.EmployeeID;
    l.BatchID = static_cast<std::uint16_t>(std::atoi(PRTH.BatchID.clip().c_str()));
    TakeEmployeeLineCodes(l, PRE.record());
    l.DetailType = PRB.DefaultDetailType;
    // the employee's default account, as a timesheet's new line takes it
    if (!PRE.DefaultAccount.blank()) {
      l.DetailType = "G/L Account";
      l.GLAccount = PRE.DefaultAccount;
    }
    if (!l.WCID.blank()) ApplyWCRates(l);
    if (!l.LiabID.blank()) ApplyLiabilityRates(l);
    if (!l.UnempState.blank()) ApplyUnempRates(l);
  }

  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2) {
      static const char* const pairs[][2] = {{"?PRTD:Date", "?PopCalendar"},       {"?PRTD:GLAccount", "?CallLookup"},
                                             {"?PRTD:JobID", "?CallLookup:2"},     {"?PRTD:EquipmentID", "?CallLookup:3"},
                                             {"?PRTD:CostCode", "?CallLookup:4"},  {"?PRTD:CostCategory", "?CallLookup:5"}};
      for (const auto& p : pairs)
        if (Field() == Feq(p[0])) {
          Press(Feq(p[1]));
          return fw::Level::Notify;
        }
    }
    return FramedWindow::TakeEvent();
  }

  int TakeSelected() override {
    const int f = Field();
    if (f == Feq("?PRTD:Date") && static_cast<long>(PRTD.Date) == 0) {
      PRTD.Date = rt::today();
      W().display();
    } else if (f == Feq("?PRTD:CostCode")) {
      JOBFIELD = PRTD.JobID.view();
      if (PRTD.JobID.blank()) Select(Feq("?PRTD:JobID"));
    } else if (f == Feq("?PRTD:CostCategory")) {
      EQUIPFIELD = PRTD.EquipmentID.view();
      if (PRTD.EquipmentID.blank()) Select(Feq("?PRTD:EquipmentID"));
    }
    return FramedWindow::TakeSelected();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == OkControl && Request != fw::ViewRecord && !InAcceptAll()) {
      Update();
      if (!OkChecks()) return fw::Level::Notify;
    }
    const int rc = FramedWindow::TakeAccepted();
    if (rc != fw::Level::Benign || f == OkControl) return rc;
    AfterField(f);
    return rc;
  }

 private:
  std::string desc1_, desc2_, rateText_[3];
  bool rateAccess_ = true;

  void Hide(const char* use, bool hide) {
    if (const int feq = Feq(use)) W().setHide(feq, hide);
  }
  std::string Kind() const { return PRTD.DetailType.clip(); }
  bool ReadEmployee() {
    PRE.EmployeeID = PRTH.EmployeeID;
    if (PRTH.EmployeeID != 0 && db::get(PRE.KEYEMPLOYEEID)) return true;
    db::clear(PRE.file());
    return false;
  }
  LineRuleSettings Settings() const { return {hcRateSource(), LineMemory().noCertifiedDefault, false}; }

  void Opening() {
    USR.UserID = USERID.view();
    rateAccess_ = !db::get(USR.KEYUSERID) || USR.ShowPayAmounts == 1;
    Hide("?CodesGroup", PRTD.NonTaxable == 1);
    ShowKind();
    if (!rateAccess_)
      for (const char* u : {"?RateHeading", "?PRTD:RegRate", "?PRTD:OvtRate", "?PRTD:PremiumRate"}) Hide(u, true);
    if (TRACKPREMIUM == 0)
      for (const char* u : {"?PromptPremium", "?PRTD:PremiumHours", "?PRTD:PremiumRate", "?RateText3"}) Hide(u, true);
    // the date entry has the focus first, where a blank date becomes today
    if (Request == fw::InsertRecord && static_cast<long>(PRTD.Date) == 0) PRTD.Date = rt::today();
    ShowLineDescriptions();
    for (std::string& t : rateText_) t.clear();
    if (ReadEmployee() && PRE.PayType.clip() == "Hourly") {
      if (Request == fw::InsertRecord) ApplyEmployeeDefaults();
      ShowRateTexts();
    }
    W().display();
  }

  void ShowKind() { ShowDistributionEntries(*this, Kind()); }

  void ShowLineDescriptions() {
    const std::string k = Kind();
    desc1_.clear();
    desc2_.clear();
    if (k == "G/L Account") {
      GLM.Account = PRTD.GLAccount.view();
      if (!PRTD.GLAccount.blank() && db::get(GLM.KEYACCOUNT)) desc1_ = GLM.Description.clip();
    } else if (k == "Job") {
      JCH.JobID = PRTD.JobID.view();
      if (!PRTD.JobID.blank() && db::get(JCH.KEYJOBID)) desc1_ = JCH.JobName.clip();
      JCC.RecordID = JobCostRecordID(PRTD.JobID.view(), PRTD.CostCode.view(), ::data::costCodeLength());
      if (!PRTD.CostCode.blank() && db::get(JCC.KEYRECORDID)) desc2_ = JCC.Description.clip().substr(0, 50);
    } else if (k == "Equipment") {
      EQH.EquipmentID = PRTD.EquipmentID.view();
      if (!PRTD.EquipmentID.blank() && db::get(EQH.KEYEQUIPMENTID)) desc1_ = EQH.Description.clip();
      EQD.CategoryID = PRTD.CostCategory.view();
      if (!PRTD.CostCategory.blank() && db::get(EQD.KEYCATEGORYID)) desc2_ = EQD.Description.clip();
    }
  }

  void ShowRateTexts() {
    const double rates[3] = {PRTD.RegRate, PRTD.OvtRate, PRTD.PremiumRate};
    for (int i = 0; i < 3; ++i) {
      rateText_[i].clear();
      if (rates[i] == 0 || (i == 2 && TRACKPREMIUM == 0)) continue;
      rateText_[i] = "Rate: " + EDITCURRENCY(rt::Decimal::fromDouble(rates[i], 4), "Amount", "") + "/hr";
    }
  }

  void ApplyEmployeeDefaults() {
    if (InAcceptAll()) return;
    ApplyEmployeeCodes(PRTD.record(), PRE.record(), Settings());
  }

  // The codes and rates of a new job line from its job and cost code.
  void ApplyJobDefaults() {
    PRTIMDET_Record& l = PRTD.record();
    ApplyEmployeeDefaults();
    db::clear(JCC.file());
    JCC.RecordID = JobCostRecordID(l.JobID.view(), l.CostCode.view(), ::data::costCodeLength());
    if (!db::get(JCC.KEYRECORDID)) db::clear(JCC.file());
    const JCCOST_Record cost = JCC.record();
    db::clear(JCH.file());
    JCH.JobID = l.JobID.view();
    if (!db::get(JCH.KEYJOBID)) db::clear(JCH.file());
    const JCHEADER_Record job = JCH.record();
    ApplyJobWCLiability(l, PRE.record(), cost, job);
    if (job.Certified == 1 && !cost.CertID.blank()) l.CertID = cost.CertID;
    if (!job.TaxState.blank()) l.State = job.TaxState;
    if (!job.UnempState.blank()) l.UnempState = job.UnempState;
    if (!job.WCState.blank()) l.WCState = job.WCState;
    if (!job.LBState.blank()) l.LBState = job.LBState;
    if (!job.Locality1.blank()) l.Locality = job.Locality1;
    if (!job.Locality2.blank()) l.Locality2 = job.Locality2;
    if (!job.Locality3.blank()) l.Locality3 = job.Locality3;
    ApplyPrevailingRates(l, PRE.record(), hcRateSource(), cost.UnionTable, job.KeepPremiumRate != 0);
    ApplyWCRates(l);
    ApplyLiabilityRates(l);
    ShowRateTexts();
    W().display();
  }

  void RecalcLineAmount() {
    if (!rateAccess_ || InAcceptAll()) return;
    const double sum = PRTD.RegHours.value().toDouble() * PRTD.RegRate + PRTD.OvtHours.value().toDouble() * PRTD.OvtRate +
                       PRTD.PremiumHours.value().toDouble() * PRTD.PremiumRate;
    PRTD.Amount = rt::Decimal::fromDouble(sum, 2);
    W().display();
  }

  bool Pick(int number, int f, const std::function<void()>& take) { return PickForEntry(*this, number, f, take); }

  void AfterField(int f) {
    PRTIMDET_Record& l = PRTD.record();
    if (f == Feq("?PopCalendar")) {
      Update();
      fw::CalendarClass cal;
      if (cal.Ask("Select a Date", static_cast<long>(PRTD.Date)) == fw::RequestCompleted) PRTD.Date = cal.SelectedDate;
      W().display();
    } else if (f == Feq("?PRTD:DetailType")) {
      if (InAcceptAll()) return;
      ShowKind();
      const std::string k = Kind();
      if (k == "G/L Account") {
        ApplyEmployeeDefaults();
        Select(Feq("?PRTD:GLAccount"));
      } else if (k == "Job") {
        Select(Feq("?PRTD:JobID"));
      } else if (k == "Equipment") {
        Select(Feq("?PRTD:EquipmentID"));
      }
      ShowLineDescriptions();
      W().display();
    } else if (f == Feq("?PRTD:GLAccount")) {
      if (InAcceptAll()) return;
      if (!PRTD.GLAccount.blank()) {
        GLM.Account = PRTD.GLAccount.view();
        if (!db::get(GLM.KEYACCOUNT) && !Pick(kHcAccount, f, [] { PRTD.GLAccount = GLM.Account; })) return;
      }
      ShowLineDescriptions();
      W().display();
    } else if (f == Feq("?PRTD:JobID")) {
      JobAccepted(f);
    } else if (f == Feq("?PRTD:CostCode")) {
      CostCodeAccepted(f);
    } else if (f == Feq("?PRTD:EquipmentID")) {
      if (InAcceptAll()) return;
      if (!PRTD.EquipmentID.blank()) {
        EQH.EquipmentID = PRTD.EquipmentID.view();
        if (!db::get(EQH.KEYEQUIPMENTID) && !Pick(kHcEquipment, f, [] { PRTD.EquipmentID = EQH.EquipmentID; })) return;
      }
      ShowLineDescriptions();
      W().display();
    } else if (f == Feq("?PRTD:CostCategory")) {
      EQUIPFIELD = PRTD.EquipmentID.view();
      if (InAcceptAll()) return;
      if (!PRTD.CostCategory.blank()) {
        EQD.CategoryID = PRTD.CostCategory.view();
        if (!db::get(EQD.KEYCATEGORYID) && !Pick(kHcCategory, f, [] { PRTD.CostCategory = EQC.CostCategory; })) return;
      }
      ShowLineDescriptions();
      W().display();
    } else if (f == Feq("?PRTD:RegRate") || f == Feq("?PRTD:OvtRate") || f == Feq("?PRTD:PremiumRate") ||
               f == Feq("?PRTD:RegHours") || f == Feq("?PRTD:OvtHours") || f == Feq("?PRTD:PremiumHours")) {
      RecalcLineAmount();
    } else if (f == Feq("?PRTD:NonTaxable")) {
      Hide("?CodesGroup", l.NonTaxable == 1);
    } else if (f == Feq("?ChangeCodes")) {
      Update();
      UpdateHCheckDist2();
      ShowRateTexts();
      W().display();
    } else {
      // a distribution entry's "..." button: the pick goes through the entry's own rules
      static const struct {
        const char* button;
        LineDistribution d;
        const char* entry;
      } buttons[] = {{"?CallLookup", LineDistribution::Account, "?PRTD:GLAccount"},
                     {"?CallLookup:2", LineDistribution::Job, "?PRTD:JobID"},
                     {"?CallLookup:4", LineDistribution::CostCode, "?PRTD:CostCode"},
                     {"?CallLookup:3", LineDistribution::Equipment, "?PRTD:EquipmentID"},
                     {"?CallLookup:5", LineDistribution::Category, "?PRTD:CostCategory"}};
      for (const auto& b : buttons)
        if (f == Feq(b.button)) {
          Update();
          PickDistribution(*this, b.d);
          W().display();
          Press(Feq(b.entry));
          return;
        }
    }
  }

  void JobAccepted(int f) {
    if (!InAcceptAll() && !PRTD.JobID.blank()) {
      JCH.JobID = PRTD.JobID.view();
      if (!db::get(JCH.KEYJOBID)) {
        if (!JobByNameForEntry(*this, f)) return;
        if (PRTD.JobID.blank()) {
          Select(f);
          return;
        }
      }
    }
    JOBFIELD = PRTD.JobID.view();
    if (InAcceptAll() || PRTD.JobID.blank()) return;
    JCH.JobID = PRTD.JobID.view();
    if (!db::get(JCH.KEYJOBID) && !Pick(kHcJob, f, [] { PRTD.JobID = JCH.JobID; })) return;
    ShowLineDescriptions();
    W().display();
  }

  void CostCodeAccepted(int f) {
    JOBFIELD = PRTD.JobID.view();
    if (InAcceptAll()) return;
    PRTD.CostCode = hcLineCostType(PRTD.CostCode.view(), ::data::costCodeLength());
    if (!PRTD.CostCode.blank()) {
      db::clear(JCC.file());
      JCC.RecordID = JobCostRecordID(PRTD.JobID.view(), PRTD.CostCode.view(), ::data::costCodeLength());
      if (!db::get(JCC.KEYRECORDID) && !Pick(kHcCostCode, f, [] { PRTD.CostCode = JCC.CostCode; })) return;
    }
    ShowLineDescriptions();
    if (Request == fw::InsertRecord && !PRTD.CostCode.blank()) ApplyJobDefaults();
    W().display();
  }

  bool Refuse(const char* use) {
    Select(Feq(use));
    return false;
  }

  bool OkChecks() {
    PRTIMDET_Record& l = PRTD.record();
    const std::string k = Kind();
    if (k == "G/L Account" && l.GLAccount.blank()) return Refuse("?PRTD:GLAccount");
    if (k == "Job") {
      if (l.JobID.blank()) return Refuse("?PRTD:JobID");
      if (l.CostCode.blank()) return Refuse("?PRTD:CostCode");
    }
    if (k == "Equipment") {
      if (l.EquipmentID.blank()) return Refuse("?PRTD:EquipmentID");
      if (l.CostCategory.blank()) return Refuse("?PRTD:CostCategory");
    }
    const rt::Decimal amount = l.Amount;
    if (amount.isZero()) {
      ui::Message("An amount must be entered.", "Cannot Proceed", ui::Icon::Exclamation);
      return Refuse("?PRTD:Amount");
    }
    const rt::Decimal hours = l.RegHours.value() + l.OvtHours.value();
    if ((hours < rt::Decimal(0) && amount > rt::Decimal(0)) || (hours > rt::Decimal(0) && amount < rt::Decimal(0))) {
      ui::Message("Total Hours and Amount must both be either positive or negative.", "Cannot Proceed", ui::Icon::Exclamation);
      return Refuse("?PRTD:RegHours");
    }
    l.RegEarnings = rt::Decimal::fromDouble(l.RegHours.value().toDouble() * l.RegRate, 2);
    l.OvtEarnings = rt::Decimal::fromDouble(l.OvtHours.value().toDouble() * l.OvtRate, 2);
    l.PremiumEarnings = rt::Decimal::fromDouble(l.PremiumHours.value().toDouble() * l.PremiumRate, 2);
    return true;
  }
};

// One code entry of the codes dialog: its picker, existence test, key priming and copy-back.
struct HcCodeEntry {
  const char* use;
  const char* button;
  int picker;
  std::function<bool()> blank;
  std::function<bool()> exists;
  std::function<void()> prime;
  std::function<void()> take;
};

class HandCheckCodesDialog : public FramedWindow {
 public:
  HandCheckCodesDialog()
      : FramedWindow(fw::WindowDesc{.procedure = "UpdateHCheckDist2",
                      .files = {&PRC.file(), &PRL.file(), &PRUT.file(), &PRWC.file(), &PRS.file(), &PRLO.file(),
                                &PRSL.file(), &PRSW.file()},
                      .cancel = ""}) {
    SetProcedure(1, [] { CallExport("BrowsePRState"); });
    SetProcedure(3, [] { CallExport("BrowsePRLocal"); });
    SetProcedure(5, [] { CallExport("BrowsePRCert"); });
    SetProcedure(6, [] { CallExport("BrowsePRUnTabl"); });
    SetProcedure(7, [] { CallExport("BrowsePRWC"); });
    SetProcedure(9, [] { CallExport("BrowsePRLiab"); });
    auto text = [](auto& field, const char* use, const char* button, int picker, auto& key, const db::Key& k) {
      return HcCodeEntry{use, button, picker, [&field] { return field.blank(); },
                         [&field, &key, &k] {
                           key = field.view();
                           return db::get(k);
                         },
                         [&field, &key] { key = field.view(); }, [&field, &key] { field = key.view(); }};
    };
    PRTIMDET_Buffer& l = PRTD;
    entries_.push_back(text(l.State, "?PRTD:State", "?CallLookup", 1, PRS.StateID, PRS.KEYSTATEID));
    entries_.push_back(text(l.UnempState, "?PRTD:UnempState", "?CallLookup:2", 1, PRS.StateID, PRS.KEYSTATEID));
    entries_.push_back(text(l.Locality, "?PRTD:Locality", "?CallLookup:3", 3, PRLO.LocalID, PRLO.KEYLOCALID));
    entries_.push_back(text(l.Locality2, "?PRTD:Locality2", "?CallLookup:4", 3, PRLO.LocalID, PRLO.KEYLOCALID));
    entries_.push_back(text(l.Locality3, "?PRTD:Locality3", "?CallLookup:11", 3, PRLO.LocalID, PRLO.KEYLOCALID));
    entries_.push_back(text(l.CertID, "?PRTD:CertID", "?CallLookup:5", 5, PRC.CertifiedID, PRC.KEYCERTIFIEDID));
    entries_.push_back({"?PRTD:FRTable", "?CallLookup:6", 6, [] { return PRTD.FRTable == 0; },
                        [] {
                          PRUT.TableID = PRTD.FRTable;
                          return db::get(PRUT.KEYTABLEID);
                        },
                        [] { PRUT.TableID = PRTD.FRTable; }, [] { PRTD.FRTable = PRUT.TableID; }});
    entries_.push_back(text(l.WCID, "?PRTD:WCID", "?CallLookup:7", 7, PRWC.WCID, PRWC.KEYWCID));
    entries_.push_back(text(l.WCState, "?PRTD:WCState", "?CallLookup:8", 1, PRS.StateID, PRS.KEYSTATEID));
    entries_.push_back(text(l.LiabID, "?PRTD:LiabID", "?CallLookup:9", 9, PRL.LBID, PRL.KEYLBID));
    entries_.push_back(text(l.LBState, "?PRTD:LBState", "?CallLookup:10", 1, PRS.StateID, PRS.KEYSTATEID));
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_handcheck_templates(), "UPDATEHCHECKDIST2$WINDOW"));
    BindFile(PRTD.file());
    const int rc = FramedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    frame.Open(*this, {OkControl});
    statesOpened_ = LineStatesShown(*this);
    return rc;
  }

  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2)
      for (const HcCodeEntry& e : entries_)
        if (Field() == Feq(e.use)) {
          Press(Feq(e.button));
          return fw::Level::Notify;
        }
    return FramedWindow::TakeEvent();
  }

  // Closed another way (Esc, the close box): the same refusal as OK's.
  int TakeCloseEvent() override {
    Update();
    if (LineStateNotSetUpRefused(*this, statesOpened_) || LineLocalityRepeatedRefused(*this)) return fw::Level::Notify;
    return FramedWindow::TakeCloseEvent();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (f == OkControl) {
      Update();
      if (LineStateNotSetUpRefused(*this, statesOpened_) || LineLocalityRepeatedRefused(*this)) return fw::Level::Notify;
      SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    const int rc = FramedWindow::TakeAccepted();
    if (rc != fw::Level::Benign) return rc;
    PRTIMDET_Record& l = PRTD.record();
    if (f == Feq("?PRTD:OvtRate")) {
      // a rate between 0.01 and 1 is a tenth of a factor of the regular rate: 0.15 is time and a half
      if (l.OvtRate > 0.01 && l.OvtRate < 1.0) l.OvtRate = l.RegRate * l.OvtRate * 10;
      W().display();
      return rc;
    }
    if (f == Feq("?PRTD:State")) REPORTFILTER = l.State.clip();
    if (f == Feq("?PRTD:WCID") || f == Feq("?PRTD:WCState")) {
      if (!ApplyWCRates(l)) l.WCEmplrRate = l.WCEmpleRate = 0;
    }
    if (f == Feq("?PRTD:LiabID") || f == Feq("?PRTD:LBState")) {
      if (!ApplyLiabilityRates(l)) l.LBEmplrRate = l.LBEmpleRate = 0;
    }
    for (const HcCodeEntry& e : entries_) {
      if (f == Feq(e.button)) {
        Update();
        if (e.picker == 3) REPORTFILTER = l.State.clip();
        e.prime();
        if (Run(e.picker, fw::SelectRecord) == fw::RequestCompleted) e.take();
        W().display();
        return rc;
      }
      if (f == Feq(e.use)) {
        if (!InAcceptAll() && !e.blank() && !e.exists()) {
          e.prime();
          if (Run(e.picker, fw::SelectRecord) != fw::RequestCompleted) {
            Select(f);
            return fw::Level::Notify;
          }
          e.take();
        }
        W().display();
        return rc;
      }
    }
    return rc;
  }

 private:
  std::vector<HcCodeEntry> entries_;
  std::array<std::string, 4> statesOpened_;
};

}  // namespace

void UpdateHCheckDist() {
  if (!PayrollRightsOk(kEnterHandchecks) || !PayrollRightsOk(kSeePayAmounts)) return;
  HandCheckLineForm form;
  form.Run();
}

void UpdateHCheckDist2() {
  if (!PayrollRightsOk(kEnterHandchecks) || !PayrollRightsOk(kSeePayAmounts)) return;
  HandCheckCodesDialog dialog;
  dialog.Run();
}

}  // namespace cvnpr
