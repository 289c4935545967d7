// The frame of the timesheet line forms and the single-day hourly line form on it.
//
// The frame holds what every line form does the same way: the distribution (account, job and cost
// code, or equipment and category) with its completion, lookups, refusals and questions; the pay of
// each kind of hours; the OK checks; the codes dialog and the equipment usage; and the hand-back to
// the timesheet form (its totals recomputed, the next new line opened or not).
#include "cvnpr/timesheets/line_form.h"

#include <cctype>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <vector>
#include <string>

#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/frame/job_by_name.h"
#include "cvnpr/setup/bracket_lines.h"
#include "cvnpr/timesheets/hours_entered.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/other_pay.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/components.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/ui/driver.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_lines);

namespace cvnpr {

LineEditorMemory& LineMemory() {
  static LineEditorMemory m;
  return m;
}

EditedGridRow& CurrentGridRow() {
  thread_local EditedGridRow r;
  return r;
}

void SetDistributionPickers(fw::WindowManager& form) {
  form.SetProcedure(static_cast<int>(LineDistribution::Equipment), [] { CallExport("BROWSEEQHEADER"); });
  form.SetProcedure(static_cast<int>(LineDistribution::Job), [] { CallExport("BROWSEJCHEADER"); });
  form.SetProcedure(static_cast<int>(LineDistribution::Account), [] { CallExport("BROWSEGLMASTER"); });
  form.SetProcedure(static_cast<int>(LineDistribution::CostCode), [] { CallExport("BROWSEJCCOST"); });
  form.SetProcedure(static_cast<int>(LineDistribution::Category), [] { CallExport("BROWSEEQCOST"); });
}

bool PickDistribution(fw::WindowManager& form, LineDistribution d) {
  switch (d) {
    case LineDistribution::Account: GLM.Account = PRTD.GLAccount.view(); break;
    case LineDistribution::Job: JCH.JobID = PRTD.JobID.view(); break;
    case LineDistribution::CostCode: JOBFIELD = PRTD.JobID.view(); break;
    case LineDistribution::Equipment: EQH.EquipmentID = PRTD.EquipmentID.view(); break;
    case LineDistribution::Category: EQUIPFIELD = PRTD.EquipmentID.view(); break;
  }
  if (form.Run(static_cast<int>(d), fw::SelectRecord) != fw::RequestCompleted) return false;
  switch (d) {
    case LineDistribution::Account: PRTD.GLAccount = GLM.Account; break;
    case LineDistribution::Job: PRTD.JobID = JCH.JobID; break;
    case LineDistribution::CostCode: PRTD.CostCode = JCC.CostCode; break;
    case LineDistribution::Equipment: PRTD.EquipmentID = EQH.EquipmentID; break;
    case LineDistribution::Category: PRTD.CostCategory = EQC.CostCategory; break;
  }
  return true;
}

bool PickForEntry(fw::WindowManager& form, int picker, int feq, const std::function<void()>& take) {
  if (form.Run(picker, fw::SelectRecord) == fw::RequestCompleted) {
    take();
    form.W().display();
    return true;
  }
  form.Select(feq);
  return false;
}

void ShowDistributionEntries(fw::WindowManager& form, std::string_view kind) {
  auto hide = [&form](std::initializer_list<const char*> uses, bool hidden) {
    for (const char* u : uses)
      if (const int feq = form.Feq(u)) form.W().setHide(feq, hidden);
  };
  hide({"?PromptGLAccount", "?PRTD:GLAccount", "?CallLookup"}, kind != "G/L Account");
  hide({"?PromptJobID", "?PRTD:JobID", "?CallLookup:2", "?PromptCostCode", "?PRTD:CostCode", "?CallLookup:4"},
       kind != "Job");
  hide({"?PromptEquipmentID", "?PRTD:EquipmentID", "?CallLookup:3", "?PromptCostCategory", "?PRTD:CostCategory",
        "?CallLookup:5"},
       kind != "Equipment");
}

bool JobByNameForEntry(fw::WindowManager& form, int feq) {
  std::string id;
  ui::Window& w = form.W();
  const ui::Control& c = w[feq];
  switch (JobByName(PRTD.JobID.clip(), static_cast<double>(w.x + c.x + 5) + (w.y + c.y + 30) / 1000.0, id)) {
    case JobNameMatch::Chosen: PRTD.JobID = id; break;
    case JobNameMatch::Cancelled: form.Select(feq); return false;
    case JobNameMatch::None: break;
  }
  return true;
}

namespace {

// Picker numbers of the line forms: the distribution's first (SetDistributionPickers).
enum LineFormPicker { kLfEquipment = static_cast<int>(LineDistribution::Equipment),
                      kLfJob = static_cast<int>(LineDistribution::Job),
                      kLfAccount = static_cast<int>(LineDistribution::Account),
                      kLfCostCode = static_cast<int>(LineDistribution::CostCode),
                      kLfCategory = static_cast<int>(LineDistribution::Category),
                      kLfShift = 6, kLfCustomer = 7, kLfState = 8, kLfDeduction = 9,
                      kLfEmployee = 10 };

std::string lfMoney(const rt::Decimal& v, const char* picture) {
  std::string t = rt::format(v, picture);
  const auto b = t.find_first_not_of(' ');
  t = b == std::string::npos ? std::string() : t.substr(b);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

int lfAccountLength() { return ACCNUMLEN[0] + ACCNUMLEN[1] + ACCNUMLEN[2]; }

}  // namespace

// One line form: the daily form's layout and rules; the other line forms differ by the settings of
// their kind.
class LineForm : public fw::WindowManager {
 public:
  cvnpr::WindowHelp windowHelp;   // F1 and the Help button open the window's topic
  struct Kind {
    const char* procedure;
    const char* label;
    const char* noun;   // "a Daily Timesheet"
    int recordType;     // 1 hourly, 5 one-time deduction
    bool jobLine = false;   // a line of a job timesheet: the employee chosen per line
    int gridDays = 0;       // 7 or 14: a row of the timesheet form's hours grid (no file written)
  };

  explicit LineForm(const Kind& k)
      : fw::WindowManager({.procedure = k.procedure,
                           .templateFile = "cvnpr$cvnprtim",
                           .label = k.label,
                           .primary = k.gridDays ? nullptr : &PRTD.file(),
                           .files = {&PRTH.file(), &PRE.file(), &PRB.file(), &USR.file(), &JCH.file(), &JCC.file(),
                                     &GLM.file(), &EQH.file(), &EQC.file(), &EQD.file(), &ARC.file(), &PRSH.file(),
                                     &PRS.file(), &SYS.file(), &PRD.file(), &EXP.file(), &PRO.file(), &ARIC.file()},
                           .ok = k.gridDays ? "?OkButton" : "?OK",
                           .historyKey = 734,
                           .history = {"?PRTD:Date", "?PRTD:DetailType", "?PRTD:EquipmentID", "?PRTD:JobID",
                                       "?PRTD:GLAccount", "?PRTD:CostCode", "?PRTD:CostCategory", "?PRTD:Meter",
                                       "?PRTD:Shift", "?PRTD:BillToCust", "?PRTD:RegRate", "?PRTD:OvtRate",
                                       "?PRTD:PremiumRate", "?PRTD:RegHours", "?PRTD:OvtHours", "?PRTD:PremiumHours"}}),
        kind_(k) {
    SetDistributionPickers(*this);
    SetProcedure(kLfShift, [] { CallExport("BrowsePRShift"); });
    SetProcedure(kLfCustomer, [] { CallExport("BROWSEARCUST"); });
    SetProcedure(kLfState, [] { CallExport("BrowsePRState"); });
    SetProcedure(kLfDeduction, [] { CallExport("BrowsePRDed"); });
    SetProcedure(kLfEmployee, [] { CallExport("BrowsePREmp"); });
  }

  int Init() override {
    SetWindow(ui::loadWindow(cvnprtim_lines_templates(), kind_.label));
    auto bindIf = [this](const char* use, std::string& v) {
      if (Feq(use)) W().bindUse(use, ui::bind(v));
    };
    bindIf("?DISTRIBUTION1", dist1_);
    bindIf("?DISTRIBUTION2", dist2_);
    bindIf("?PIECEWORKUNIT", unit_);
    bindIf("?DEFAULTSTATE", defaultState_);
    bindIf("?DEDUCTIONDESC", dist2_);
    bindIf("?EQUIPMENTUSEDSTRING", equipmentUsed_);
    for (int d = 1; d <= 14; ++d)
      if (Feq("?TOTALDUPE" + std::to_string(d)))
        W().bindUse("?TOTALDUPE" + std::to_string(d), ui::bind(DayHoursEntered().totals[d - 1]));
    bindIf("?ENTEREDEMPLOYEE", enteredEmployee_);
    if (Feq("?TOTALDUPEHOURS")) W().bindUse("?TOTALDUPEHOURS", ui::bind(HoursEntered().total));
    if (OtherPay()) {
      W().bindUse("?TAXABLE", ui::bind(taxable_));
      W().bindUse("?ENTERAMOUNT", ui::bind(enterAmount_));
      W().bindUse("?SELECTEDRATE", ui::bind(selectedRate_));
      W().bindUse("?PayType", ui::bind(payTypeText_));
      W().bindUse("?RetainedTips", ui::bind(PRTD.Amount));
    }
    desc.viewCaption = "View Record";
    desc.insertCaption = std::string("Adding ") + kind_.noun;
    desc.changeCaption = std::string("Changing ") + kind_.noun;
    if (kind_.gridDays) {
      BindFile(PRTD.file());   // the row's line is edited in the line buffer, which no file manager owns here
      GridInit();
    }
    if (!OtherPay()) REPORTFILTER = "Timesheets";
    const int rc = fw::WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    windowHelp.Init(*this);
    if (kind_.gridDays) Request = EntryAction == 'C' ? fw::ChangeRecord : fw::InsertRecord;
    opening_ = true;
    Opening();
    opening_ = false;
    return rc;
  }

  int Kill() override {
    if (!okPassed_) RepeatInsert = 0;
    SavePanelPreference();
    if (kind_.gridDays) {
      PRTD.record() = savedLine_;   // the caller's line buffer as it was
      CurrentGridRow() = {};
    }
    if (!OtherPay()) REPORTFILTER = "";
    return fw::WindowManager::Kill();
  }

  // A new line: its timesheet, employee, batch, cost kind, codes and rates, and its date.
  void PrimeFields() override {
    PRTIMDET_Record& l = PRTD.record();
    if (kind_.jobLine) {
      // the job, batch and day come from the job timesheet itself
      l.RecordType = 1;
      l.JobTimesheetID = PRTHJ.JobTimesheetID;
      l.JobID = PRTHJ.JobID;
      l.DetailType = "Job";
      l.BatchID = static_cast<std::uint16_t>(std::atoi(PRTHJ.BatchID.clip().c_str()));
      if (static_cast<long>(l.Date) == 0) l.Date = static_cast<long>(PRTHJ.LastTimesheetDate);
      return;
    }
    if (OtherPay()) {
      // no record type, pay rates or union rates: the pay type decides them
      l.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
      l.EmployeeID = PRE.EmployeeID;
      l.BatchID = static_cast<std::uint16_t>(std::atoi(PRTH.BatchID.clip().c_str()));
      l.Date = static_cast<long>(PRTH.EndDate);
      l.DetailType = PRB.DefaultDetailType;
      TakeEmployeeLineCodes(l, PRE.record());
      l.SpecialType = "N";
      ApplyStateRatesOfCodes(l);
      return;
    }
    if (!Hourly()) {
      l.RecordType = static_cast<std::uint8_t>(kind_.recordType);
      l.DetailType = "G/L Account";
      l.EmployeeID = PRE.EmployeeID;
      l.State = PRE.TaxState;
      l.BatchID = static_cast<std::uint16_t>(std::atoi(PRTH.BatchID.clip().c_str()));
      l.Date = static_cast<long>(PRTH.EndDate);
      l.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
      return;
    }
    l.RecordType = static_cast<std::uint8_t>(kind_.recordType);
    l.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
    l.EmployeeID = PRE.EmployeeID;
    l.BatchID = static_cast<std::uint16_t>(std::atoi(PRTH.BatchID.clip().c_str()));
    l.DetailType = PRB.DefaultDetailType;
    TakeEmployeeLineCodes(l, PRE.record());
    if (Salary()) {
      // the hours the salary covers, dated at the period end; no pay rates until OK spreads the amount
      l.RegHours = PRE.HoursPerPayPeriod.value();
      l.Description = "Salary";
      l.Date = static_cast<long>(PRTH.EndDate);
      ApplyStateRatesOfCodes(l);
      return;
    }
    l.RegRate = PRE.RegularRate;
    l.OvtRate = PRE.OvertimeRate;
    l.PremiumRate = PRE.PremiumRate;
    // a grid row starts with the employee's certified class unless the company keeps it off new lines
    if (kind_.gridDays && !LineMemory().noCertifiedDefault) l.CertID = PRE.Certified;
    switch (PRB.DefaultTimesheetDate) {
      case 0: l.Date = rt::today(); break;
      case 2: l.Date = LineMemory().lastLineDate != 0 ? LineMemory().lastLineDate : static_cast<long>(PRTH.EndDate); break;
      default: l.Date = static_cast<long>(PRTH.EndDate); break;
    }
    ApplyUnionTableRates(l);
    ApplyStateRatesOfCodes(l);
  }

  // The state rates of a new line's codes, those with a code and a state.
  static void ApplyStateRatesOfCodes(PRTIMDET_Record& l) {
    if (!l.WCID.blank() && !l.WCState.blank()) ApplyWCRates(l);
    if (!l.LiabID.blank() && !l.LBState.blank()) ApplyLiabilityRates(l);
    if (!l.UnempState.blank()) ApplyUnempRates(l);
  }

  // A control the form pressed while opening (the remembered job and cost code, taken as if typed):
  // what its rules fill in is the new line's default, so the row as first shown is taken again once
  // the last of them is done, and Cancel asks only about the clerk's own changes.
  void PressOpening(int feq) {
    if (opening_) openingPresses_.push_back(feq);
    Press(feq);
  }
  int TakeAccepted() override {
    const int f = Field();
    const bool openingPress = !InAcceptAll() && !openingPresses_.empty() && openingPresses_.front() == f;
    if (openingPress) openingPresses_.erase(openingPresses_.begin());
    else if (!InAcceptAll()) openingPresses_.clear();  // the clerk's own: the opening is over
    const int rc = TakeField(f);
    if (openingPress && openingPresses_.empty()) KeepShownCopy();
    return rc;
  }
  int TakeField(int f) {
    if (kind_.gridDays && f == OkControl) {
      Update();
      if (GridOk()) SetResponse(fw::RequestCompleted);
      return fw::Level::Notify;
    }
    if (f == OkControl && Request != fw::ViewRecord && !InAcceptAll()) {
      Update();
      if (!OkRules()) return fw::Level::Notify;
    }
    if (!InAcceptAll()) {
      if (const int rc = BeforeField(f); rc != fw::Level::Benign) return rc;
    }
    const int rc = fw::WindowManager::TakeAccepted();
    if (rc != fw::Level::Benign) return rc;
    if (f == OkControl) {
      if (Response == fw::RequestCompleted) RecalcTotals = 1;
      return rc;
    }
    AfterField(f);
    return rc;
  }

  // Ctrl with a left click on the other-pay description opens its letter-case menu. In the cost kind
  // list the numeric keypad's 5, 6 and decimal point stand for the letters J, G and E: the kind whose
  // name starts with the letter is taken, as the letter would, and accepted.
  int TakeEvent() override {
    if (Event() == ui::Event::AlertKey && Field() != 0 && Field() == F("?PRTD:DetailType") && !InAcceptAll()) {
      const int key = KeyCode();
      const char letter = key == ui::Key::Keypad0 + 5 ? 'J' : key == ui::Key::Keypad0 + 6 ? 'G'
                        : key == ui::Key::KeypadDot ? 'E' : 0;
      if (letter) {
        ui::Control& list = W().at("?PRTD:DetailType");
        if (list.disable) return fw::Level::Notify;
        for (const ui::ListItem& item : list.items)
          if (!item.text.empty() && item.text[0] == letter) {
            PRTD.DetailType = item.text;
            W().display();
            Press(Field());
            break;
          }
        return fw::Level::Notify;
      }
    }
    if (OtherPay() && Event() == ui::Event::AlertKey && KeyCode() == ui::Key::Ctrl + ui::Key::MouseLeft &&
        Field() != 0 && Field() == F("?PRTD:Description")) {
      LetterCaseMenu(W(), Field(), "PRTD:Description");
      return fw::Level::Notify;
    }
    return fw::WindowManager::TakeEvent();
  }

  // The value a running total moves from while the user edits an hours, rate or amount entry (OK
  // takes the focus: nothing moves any more).
  int TakeSelected() override {
    const int f = Field();
    if (f != 0 && f == OkControl) valueCaptured_ = false;
    if (OtherPay() && f != 0) {
      if (f == F("?PRTD:RegHours")) CaptureValue(PRTD.RegHours.value());
      else if (f == F("?PRTD:OvtHours")) CaptureValue(PRTD.OvtHours.value());
      else if (f == F("?PRTD:Amount") || f == F("?RetainedTips")) CaptureValue(PRTD.Amount.value());
    } else if (f != 0 && MovesRunningTotals()) {
      const PRTIMDET_Record& l = PRTD.record();
      if (f == F("?PRTD:RegHours")) CaptureValue(l.RegHours.value());
      else if (f == F("?PRTD:OvtHours")) CaptureValue(l.OvtHours.value());
      else if (f == F("?PRTD:PremiumHours")) CaptureValue(l.PremiumHours.value());
      else if (Salary() && f == F("?PRTD:Amount")) CaptureValue(l.Amount.value());
      else if (!Salary() && f == F("?PRTD:RegRate")) CaptureRate(l.RegRate);
      else if (!Salary() && f == F("?PRTD:OvtRate")) CaptureRate(l.OvtRate);
      else if (!Salary() && f == F("?PRTD:PremiumRate")) CaptureRate(l.PremiumRate);
    }
    return fw::WindowManager::TakeSelected();
  }

 private:
  Kind kind_;
  std::string dist1_, dist2_, unit_, defaultState_, enteredEmployee_;
  PRTempQRow row_;                  // the grid row being edited (its line is edited in the PRTD buffer)
  PRTIMDET_Record savedLine_{};
  TimesheetGrid* grid_ = nullptr;
  std::string dayNames_[14], dayDates_[14];   // a grid row's day headings: the weekday over its date
  bool okPassed_ = false, rateAccess_ = true, piecework_ = false;
  std::string equipmentUsed_;   // a grid row's "Equipment Used: " line
  // the hours-entered panel
  fw::QueueListClass panelList_;
  bool panelShown_ = false, userShowsPanel_ = false;
  long closedHeight_ = 0;
  // an other-pay line
  int taxable_ = 0, enterAmount_ = 0;
  std::string selectedRate_ = "R", shownRate_ = "R", payTypeText_;
  std::vector<std::pair<std::string, std::uint32_t>> payTypes_;   // the list's descriptions and ids
  PROTHER_Record payType_{};
  bool payTypeFound_ = false, commissionAccess_ = true;
  rt::Decimal valueOnEntry_;      // an hours or amount entry's value when it got the focus
  double rateOnEntry_ = 0;         // a rate entry's
  bool valueCaptured_ = false;
  bool touchCostCode_ = false;     // the job changed: the cost code is to be accepted again
  bool opening_ = false;           // Init sets the new line up
  std::vector<int> openingPresses_;  // the controls pressed while opening, not yet taken

  int F(std::string_view use) const { return Feq(use); }
  void Hide(std::string_view use, bool hide) {
    if (const int feq = Feq(use)) W().setHide(feq, hide);
  }
  LineRuleSettings Settings() const {
    // a grid row of a piecework timesheet takes the piece rate too, though its window shows no unit
    const bool pieceRates = piecework_ || (kind_.gridDays != 0 && PRTH.Piecework == 1);
    // The certified-rate source is set when an employee timesheet window opens; a line opened before
    // any has (a job timesheet's line) takes the company's choice all the same, so a certified job's
    // prevailing rates are never skipped.
    char rateSource = CertifiedRateSource.load();
    if (rateSource != 'C' && rateSource != 'J') rateSource = CompanyCertifiedRateSource();
    LineRuleSettings s{rateSource, LineMemory().noCertifiedDefault, pieceRates};
    s.otherPay = OtherPay();
    s.payType = payTypeFound_ ? &payType_ : nullptr;
    return s;
  }
  bool OtherPay() const { return kind_.recordType == 3; }
  std::string KindText() const { return PRTD.DetailType.clip(); }
  bool Hourly() const { return kind_.recordType == 1 || kind_.recordType == 6; }
  bool Salary() const { return kind_.recordType == 6; }

  // ---- opening -------------------------------------------------------------------------------------
  void Opening() {
    if (OtherPay()) {
      OtherPayOpening();
      PanelInit();
      W().display();
      return;
    }
    if (kind_.jobLine) {
      USR.UserID = USERID.view();
      rateAccess_ = !db::get(USR.KEYUSERID) || USR.ShowPayAmounts == 1;
      if (Request != fw::InsertRecord) {
        enteredEmployee_ = std::to_string(PRTD.EmployeeID);
        PRE.EmployeeID = PRTD.EmployeeID;
        if (!db::get(PRE.KEYEMPLOYEEID)) PRE.FullName = "";
        ShowCostCodeDescription();
      } else {
        db::clear(PRE.file());   // no employee until the user names one
      }
      if (TRACKPREMIUM == 0)
        for (const char* u : {"?PRTD:PremiumRate", "?PRTD:PremiumHours", "?PromptPremium"})
          if (const int feq = Feq(u)) W()[feq].disable = true;
      ShowStateRateShiftEntries();
      PanelInit();
      W().display();
      return;
    }
    if (!Hourly()) {
      ShowKind();
      if (Request == fw::InsertRecord) {
        // the first of deductions 3, 2, 1 that is defined
        PRTD.DedNumber = 0;
        for (int n = 3; n >= 1 && PRTD.DedNumber == 0; --n) {
          PRD.DedNumber = static_cast<std::uint16_t>(n);
          if (db::get(PRD.KEYDEDNUMBER)) PRTD.DedNumber = PRD.DedNumber;
        }
      }
      LookupDeductionName();
      W().display();
      return;
    }
    USR.UserID = USERID.view();
    rateAccess_ = !db::get(USR.KEYUSERID) || USR.ShowPayAmounts == 1;
    piecework_ = PRTH.Piecework == 1 && !Salary() && kind_.gridDays == 0;
    ShowCustomerName();
    if (TRACKPREMIUM == 0)
      for (const char* u : {"?PRTD:PremiumRate", "?PRTD:PremiumHours", "?PromptPremium"})
          if (const int feq = Feq(u)) W()[feq].disable = true;
    ShowKind();
    ShowDistribution();
    if (piecework_) {
      for (const char* u : {"?PromptRegular", "?PromptOvertime", "?PromptPremium", "?PRTD:OvtRate", "?PRTD:OvtHours",
                            "?PRTD:PremiumRate", "?PRTD:PremiumHours"})
        Hide(u, true);
      W().at("?HoursHeading").text = "Units";
      PRTD.DetailType = "Job";
      W().at("?PRTD:DetailType").disable = true;
      ShowKind();
    }
    if (PRB.ChangeDefaultState == 1) defaultState_ = PRTD.State.clip();
    ShowStateRateShiftEntries();
    if (kind_.gridDays) {
      GridHoursLayout();
      ShowEquipmentUsed();
      if (Request == fw::ChangeRecord) Select(F("?QREGHOURS1"));   // a changed row is mostly a change of hours
    }
    if (Salary()) {
      const bool salaried = PRE.PayType.clip() == "Salary";
      if (!rateAccess_) {
        if (Request == fw::InsertRecord && salaried) PRTD.Amount = SalaryOfPeriod();
        Hide("?PRTD:Amount", true);
        Hide("?FAKEAMOUNT", false);
      } else {
        Hide("?Retrieve", !salaried);
      }
    }
    PanelInit();
    if (Request == fw::InsertRecord) EmployeeDistribution(&unit_);
    W().display();
  }

  // The default state entry when the batch lets lines change it, the rates for a user who may see pay,
  // the shift when the company has shifts.
  void ShowStateRateShiftEntries() {
    const bool defaultState = PRB.ChangeDefaultState == 1;
    for (const char* u : {"?PromptDefaultState", "?DEFAULTSTATE", "?CallLookup:6"}) Hide(u, !defaultState);
    for (const char* u : {"?RateHeading", "?PRTD:RegRate", "?PRTD:OvtRate", "?PRTD:PremiumRate"})
      if (!rateAccess_) Hide(u, true);
    const bool shifts = db::records(PRSH.file()) > 0;
    for (const char* u : {"?PromptShift", "?PRTD:Shift", "?CallLookup:7"}) Hide(u, !shifts);
  }

  void ShowKind() {
    const std::string k = KindText();
    ShowDistributionEntries(*this, k);
    const bool job = k == "Job", eq = k == "Equipment";
    if (!Hourly() && !OtherPay()) return;
    if (Hourly())
      for (const char* u : {"?PromptMeter", "?PRTD:Meter"}) Hide(u, !(eq && MeterShown()));
    for (const char* u : {"?PromptCustomer", "?PRTD:BillToCust", "?CallLookup:CUST", "?ARC:CustomerName"}) Hide(u, job);
  }

  // The descriptions of the line's distribution; a new job line first recalls its job and cost code.
  void ShowDistribution() {
    const std::string k = KindText();
    if (k == "Job") {
      if (Request == fw::InsertRecord) DefaultJobOnInsert();
      if (!PRTD.JobID.blank()) ShowJobName();
      if (!PRTD.CostCode.blank()) ShowCostCodeDescription();
    } else if (k == "G/L Account") {
      if (!PRTD.GLAccount.blank()) ShowAccountName();
    } else if (k == "Equipment") {
      ShowEquipmentName();
      ShowCostCategory();
    }
  }

  // A new line takes the employee's default account, or else the default job and cost code when that
  // cost code exists, with the cost code's codes and rates (`unit`: its piecework unit, when shown).
  void EmployeeDistribution(std::string* unit) {
    if (!PRE.DefaultAccount.blank()) {
      PRTD.DetailType = "G/L Account";
      PRTD.GLAccount = PRE.DefaultAccount;
      ShowKind();
      ShowAccountName();
      Select(F("?PRTD:GLAccount"));
    } else if (!PRE.DefaultJob.blank() && CostRecordExists(PRE.DefaultJob.view(), PRE.DefaultCostCode.view())) {
      PRTD.DetailType = "Job";
      PRTD.JobID = PRE.DefaultJob;
      PRTD.CostCode = PRE.DefaultCostCode;
      PRTD.GLAccount = "";
      ShowKind();
      Select(F("?PRTD:CostCode"));
      ShowJobName();
      ShowCostCodeDescription();
      TakeCostCodeDefaults(unit);
    }
  }

  // The codes and rates of the line's job and cost code; a job with a tax state of its own also shows
  // it as the line's default state.
  void TakeCostCodeDefaults(std::string* unit) {
    if (!ApplyCostCodeDefaults(PRTD.record(), PRE.record(), Settings(), unit)) return;
    JCH.JobID = PRTD.JobID.view();
    if (db::get(JCH.KEYJOBID) && !JCH.TaxState.blank()) defaultState_ = JCH.TaxState.clip();
  }

  // ---- descriptions --------------------------------------------------------------------------------
  bool CostRecordExists(std::string_view job, std::string_view code) {
    db::clear(JCC.file());
    JCC.RecordID = JobCostRecordID(job, code, ::data::costCodeLength());
    return db::get(JCC.KEYRECORDID);
  }
  // The salary of one pay period: the yearly salary over the pay periods, all of it without periods.
  static rt::Decimal SalaryOfPeriod() {
    rt::Decimal out = PRE.YearlySalary.value();
    SalaryPerPeriod(PRE.YearlySalary.value(), PRE.PayPeriods.value(), out);
    return out;
  }

  void LookupDeductionName() {
    PRD.DedNumber = PRTD.DedNumber;
    dist2_ = PRTD.DedNumber != 0 && db::get(PRD.KEYDEDNUMBER) ? PRD.Description.clip() : "";
  }
  // The bi-weekly row's wider window shows 50 characters of a job's name and a cost code's description.
  std::size_t DescriptionWidth() const { return kind_.gridDays == 14 ? 50 : 40; }
  void ShowJobName() {
    JCH.JobID = PRTD.JobID.view();
    if (db::get(JCH.KEYJOBID)) {
      dist1_ = JCH.JobName.clip().substr(0, DescriptionWidth());
      if (PRB.RememberJobID) LineMemory().rememberedJob = PRTD.JobID.clip();
    } else {
      dist1_.clear();
      if (!kind_.gridDays) ui::Message(rt::error() + " Getting JCHeader Record");   // a grid row's name only shows
    }
  }
  void ShowAccountName() {
    db::clear(GLM.file());
    GLM.Account = PRTD.GLAccount.view();
    if (db::set(GLM.KEYACCOUNT, GLM.KEYACCOUNT) && db::next(GLM.file())) {
      dist1_ = GLM.Description.clip();
    } else {
      dist1_.clear();
      ui::Message(rt::error() + " Getting GLMaster Record");
    }
    dist2_.clear();
  }
  void ShowCostCodeDescription() {
    dist2_ = CostRecordExists(PRTD.JobID.view(), PRTD.CostCode.view()) ? JCC.Description.clip().substr(0, DescriptionWidth()) : "";
    if (piecework_) unit_ = JCC.UnitOfMeasure.clip();
  }
  void ShowEquipmentName() {
    EQH.EquipmentID = PRTD.EquipmentID.view();
    dist1_ = !PRTD.EquipmentID.blank() && db::get(EQH.KEYEQUIPMENTID) ? EQH.Description.clip() : "";
  }
  bool MeterShown() {
    if (PRTD.EquipmentID.blank() || PRTD.CostCategory.blank()) return false;
    db::clear(EQC.file());
    EQC.EquipmentID = PRTD.EquipmentID.view();
    EQC.CostCategory = PRTD.CostCategory.view();
    if (!db::get(EQC.KEYEQUIPCATEGORY)) return false;
    const std::string t = EQC.Type.clip();
    return t == "M" || t == "B";
  }
  void ShowCostCategory() {
    EQD.CategoryID = PRTD.CostCategory.view();
    dist2_ = !PRTD.CostCategory.blank() && db::get(EQD.KEYCATEGORYID) ? EQD.Description.clip() : "";
    for (const char* u : {"?PromptMeter", "?PRTD:Meter"}) Hide(u, !(KindText() == "Equipment" && MeterShown()));
  }
  // The equipment a grid row used, with its description, under the row's codes.
  void ShowEquipmentUsed() {
    if (!kind_.gridDays) return;
    const PRTIMDET_Record& l = PRTD.record();
    if (l.EquipmentUsed.blank()) {
      equipmentUsed_.clear();
      return;
    }
    db::clear(EQH.file());
    EQH.EquipmentID = l.EquipmentUsed.view();
    if (!db::get(EQH.KEYEQUIPMENTID)) db::clear(EQH.file());
    std::string desc(EQH.Description.view());
    desc.resize(40, ' ');
    equipmentUsed_ = ("Equipment Used: " + l.EquipmentUsed.clip() + " - " + desc).substr(0, 70);
  }
  void ShowCustomerName() {
    ARC.CustomerID = PRTD.BillToCust;
    if (PRTD.BillToCust == 0 || !db::get(ARC.KEYCUSTOMERID)) ARC.CustomerName = "";
  }

  // The job and cost code a new job line recalls.
  void DefaultJobOnInsert() {
    LineEditorMemory& m = LineMemory();
    if (PRTD.JobID.blank()) {
      if (m.skipJobRecall) {
        m.skipJobRecall = false;
      } else if (!m.rememberedJob.empty()) {
        PRTD.JobID = m.rememberedJob;
        PressOpening(F("?PRTD:JobID"));
      }
    }
    if (!PRE.DefaultCostCode.blank() && PRE.DefaultJob.blank()) {
      PRTD.CostCode = PRE.DefaultCostCode;
      // the bi-weekly row takes the cost code as if typed (completed, checked against the row's job,
      // its codes applied); the other forms leave it for the user and ask for the job first
      if (kind_.gridDays == 14) PressOpening(F("?PRTD:CostCode"));
      else Select(F("?PRTD:JobID"));
    } else if (m.rememberedJobCostCode.size() > 10 && !PRTD.JobID.blank()) {
      std::string job = m.rememberedJobCostCode.substr(0, 10);
      while (!job.empty() && job.back() == ' ') job.pop_back();
      if (job == PRTD.JobID.clip()) {
        PRTD.CostCode = m.rememberedJobCostCode.substr(10);
        PressOpening(F("?PRTD:CostCode"));
      }
    }
  }

  // ---- field rules ----------------------------------------------------------------------------------
  // Rules that replace or refuse the typed value before the framework takes it (user accepts only).
  int BeforeField(int f) {
    if (f == F("?PopCalendar")) {
      Update();
      fw::CalendarClass cal;
      if (cal.Ask("Select a Date", static_cast<long>(PRTD.Date)) == fw::RequestCompleted) PRTD.Date = cal.SelectedDate;
      W().display();
      return fw::Level::Notify;
    }
    return fw::Level::Benign;
  }

  void AfterField(int f) {
    if (f == F("?EXPAND")) {
      if (panelShown_) {
        PanelShow(false);
      } else {
        Update();
        PanelFill();
        PanelShow(true);
      }
      W().display();
      return;
    }
    if (OtherPay() && OtherPayField(f)) {
      if (!InAcceptAll()) PanelAfterField(f);
      return;
    }
    AfterLineField(f);
    FollowRunningTotals(f);
    if (!InAcceptAll()) PanelAfterField(f);
    // a new job: the cost code is accepted again, and checked against the job, when the user leaves
    // it, even unchanged
    if (touchCostCode_) {
      touchCostCode_ = false;
      if (const int code = F("?PRTD:CostCode")) W()[code].touched = true;
    }
  }

  void AfterLineField(int f) {
    PRTIMDET_Record& l = PRTD.record();
    if (f == F("?PRTD:DetailType")) {
      if (InAcceptAll()) return;
      ShowKind();
      const std::string k = KindText();
      if (!Hourly()) {
        if (k == "Job") DefaultJobOnInsert();
        W().display();
        return;
      }
      dist1_.clear();
      dist2_.clear();
      if (k == "Job") {
        DefaultJobOnInsert();
        if (!PRTD.JobID.blank()) ShowJobName();
        if (!PRTD.CostCode.blank()) ShowCostCodeDescription();
      } else if (k == "Equipment") {
        ShowEquipmentName();
        ShowCostCategory();
      } else if (k == "G/L Account") {
        ApplyEmployeeCodes(l, PRE.record(), Settings());
        if (!PRTD.GLAccount.blank()) ShowAccountName();
      }
      W().display();
    } else if (f == F("?PRTD:JobID")) {
      if (KindText() == "Job") JobAccepted(f);
    } else if (f == F("?PRTD:GLAccount")) {
      if (!InAcceptAll() && KindText() == "G/L Account") AccountAccepted(f);
    } else if (f == F("?PRTD:CostCode")) {
      if (KindText() == "Job") CostCodeAccepted(f);
    } else if (f == F("?PRTD:EquipmentID")) {
      EQUIPFIELD = PRTD.EquipmentID.view();
      if (!InAcceptAll() && KindText() == "Equipment") EquipmentAccepted(f);
    } else if (f == F("?PRTD:CostCategory")) {
      EQUIPFIELD = PRTD.EquipmentID.view();
      if (!InAcceptAll() && !PRTD.CostCategory.blank()) {
        EQD.CategoryID = PRTD.CostCategory.view();
        if (!db::get(EQD.KEYCATEGORYID) && !Pick(kLfCategory, f, [] { PRTD.CostCategory = EQC.CostCategory; })) return;
      }
      ShowCostCategory();
      W().display();
    } else if (f == F("?PRTD:Shift")) {
      if (InAcceptAll()) return;
      ApplyShiftRates(l, PRE.record());
      if (!PRTD.Shift.blank()) {
        PRSH.ShiftID = PRTD.Shift.view();
        if (!db::get(PRSH.KEYSHIFTID) && !Pick(kLfShift, f, [] { PRTD.Shift = PRSH.ShiftID; })) return;
        ApplyShiftRates(l, PRE.record());
      }
      W().display();
    } else if (f == F("?PRTD:BillToCust")) {
      if (InAcceptAll() || PRTD.BillToCust == 0) return;
      ARC.CustomerID = PRTD.BillToCust;
      if (!db::get(ARC.KEYCUSTOMERID) && !Pick(kLfCustomer, f, [] { PRTD.BillToCust = ARC.CustomerID; })) return;
      ShowCustomerName();
      W().display();
    } else if (f == F("?DEFAULTSTATE")) {
      if (InAcceptAll()) return;
      PRS.StateID = defaultState_;
      if (!db::get(PRS.KEYSTATEID) && !Pick(kLfState, f, [this] { defaultState_ = PRS.StateID.clip(); })) return;
      l.State = defaultState_;
      l.UnempState = defaultState_;
      l.WCState = defaultState_;
      l.LBState = defaultState_;
      ApplyWCRates(l);
      ApplyLiabilityRates(l);
      ApplyUnempRates(l);
      W().display();
    } else if (f == F("?PRTD:RegRate")) {
      if (InAcceptAll()) return;
      l.OvtRate = l.RegRate * 1.5;
      l.PremiumRate = l.RegRate * 2.0;
      ComputePay();
    } else if (f == F("?PRTD:OvtRate") || f == F("?PRTD:PremiumRate")) {
      if (InAcceptAll()) return;
      const bool overtime = f == F("?PRTD:OvtRate");
      double r = l.PremiumRate;
      if (overtime) r = l.OvtRate;
      if (r > 0.01 && r < 1.0) {   // a factor: 0.15 is time and a half
        if (overtime) l.OvtRate = l.RegRate * r * 10;
        else l.PremiumRate = l.RegRate * r * 10;
      }
      ComputePay();
    } else if (f == F("?PRTD:RegHours") || f == F("?PRTD:OvtHours") || f == F("?PRTD:PremiumHours")) {
      ComputePay();
    } else if (f == F("?ENTEREDEMPLOYEE")) {
      if (!InAcceptAll()) EmployeeTyped();
    } else if (f == F("?CallLookup:EMP")) {
      Update();
      PRE.EmployeeID = PRTD.EmployeeID;
      if (Run(kLfEmployee, fw::SelectRecord) == fw::RequestCompleted) PRTD.EmployeeID = PRE.EmployeeID;
      W().display();
      EmployeeAccepted();
    } else if (f == F("?PRTD:DedNumber")) {
      if (InAcceptAll()) return;
      if (PRTD.DedNumber != 0) {
        PRD.DedNumber = PRTD.DedNumber;
        if (!db::get(PRD.KEYDEDNUMBER) && !Pick(kLfDeduction, f, [] { PRTD.DedNumber = PRD.DedNumber; })) return;
      }
      LookupDeductionName();
      W().display();
    } else if (f == F("?Retrieve")) {
      if (PRE.YearlySalary.value().isZero()) {
        ui::Message("No annual salary amount has been entered for this employee.", "No Salary Found",
                    ui::Icon::Information);
        return;
      }
      PRTD.Amount = SalaryOfPeriod();
      W().display();
    } else if (f == F("?CallLookup:DED")) {
      Update();
      PRD.DedNumber = PRTD.DedNumber;
      if (Run(kLfDeduction, fw::SelectRecord) == fw::RequestCompleted) PRTD.DedNumber = PRD.DedNumber;
      LookupDeductionName();
      W().display();
    } else if (f == F("?CallLookup")) {
      Update();
      PickDistribution(*this, LineDistribution::Account);
      W().display();
      Press(F("?PRTD:GLAccount"));
    } else if (f == F("?CallLookup:2")) {
      Update();
      PickDistribution(*this, LineDistribution::Job);
      W().display();
      Press(F("?PRTD:JobID"));
    } else if (f == F("?CallLookup:4")) {
      Update();
      PickDistribution(*this, LineDistribution::CostCode);
      W().display();
      Press(F("?PRTD:CostCode"));
      Select(F(!Hourly() ? "?PRTD:Amount" : rateAccess_ ? "?PRTD:RegRate" : "?PRTD:RegHours"));
    } else if (f == F("?CallLookup:3")) {
      Update();
      PickDistribution(*this, LineDistribution::Equipment);
      if (!InactiveEquipment()) ShowEquipmentName();
      W().display();
      Select(F("?PRTD:CostCategory"));
    } else if (f == F("?CallLookup:5")) {
      Update();
      PickDistribution(*this, LineDistribution::Category);
      ShowCostCategory();
      W().display();
      Select(F(!Hourly() ? "?PRTD:Amount" : MeterShown() ? "?PRTD:Meter" : rateAccess_ ? "?PRTD:RegRate" : "?PRTD:RegHours"));
    } else if (f == F("?CallLookup:7")) {
      Update();
      PRSH.ShiftID = PRTD.Shift.view();
      if (Run(kLfShift, fw::SelectRecord) == fw::RequestCompleted) PRTD.Shift = PRSH.ShiftID;
      W().display();
      Press(F("?PRTD:Shift"));
    } else if (f == F("?CallLookup:CUST")) {
      Update();
      ARC.CustomerID = PRTD.BillToCust;
      if (Run(kLfCustomer, fw::SelectRecord) == fw::RequestCompleted) PRTD.BillToCust = ARC.CustomerID;
      ShowCustomerName();
      W().display();
    } else if (f == F("?CallLookup:6")) {
      Update();
      PRS.StateID = defaultState_;
      if (Run(kLfState, fw::SelectRecord) == fw::RequestCompleted) defaultState_ = PRS.StateID.clip();
      W().display();
      Press(F("?DEFAULTSTATE"));
    } else if (f == F("?ChangeTaxButton")) {
      Update();
      const auto table = l.FRTable;
      const std::string cert = l.CertID.clip();
      CallExport(kind_.gridDays ? "UpdatePRTempQ2" : "UpdatePRTimDetDaily2");
      if (l.FRTable != table || l.CertID.clip() != cert) {
        l.RegRate = PRE.RegularRate;
        l.OvtRate = PRE.OvertimeRate;
        if (!OtherPay()) l.PremiumRate = PRE.PremiumRate;
        const bool cost = CostRecordExists(l.JobID.view(), l.CostCode.view());
        JCH.JobID = l.JobID.view();
        const bool keep = db::get(JCH.KEYJOBID) && JCH.KeepPremiumRate != 0;
        ApplyPrevailingRates(l, PRE.record(), Settings().rateSource, cost ? JCC.UnionTable : std::uint16_t(0), keep);
        ComputePay();
      }
      W().display();
    } else if (f == F("?Equipment")) {
      Update();
      CallExport(kind_.gridDays ? "WeeklyEquipment" : "LogEquipmentTime");
      ShowEquipmentUsed();
      W().display();
    }
  }

  bool Pick(int number, int f, const std::function<void()>& take) { return PickForEntry(*this, number, f, take); }

  void RefuseJob(int f) {
    PRTD.JobID = "";
    dist1_.clear();
    LineMemory().skipJobRecall = true;
    W().display();
    Select(f);
  }

  void JobAccepted(int f) {
    if (!InAcceptAll() && !PRTD.JobID.blank()) {
      JCH.JobID = PRTD.JobID.view();
      if (!db::get(JCH.KEYJOBID) && !JobByNameForEntry(*this, f)) return;
    }
    JOBFIELD = PRTD.JobID.view();
    if (InAcceptAll() || PRTD.JobID.blank()) return;
    PRTD.JobID = CompleteJobID(PRTD.JobID.view(), JOBIDLEN);
    JCH.JobID = PRTD.JobID.view();
    if (!db::get(JCH.KEYJOBID) && !Pick(kLfJob, f, [] { PRTD.JobID = JCH.JobID; })) return;
    JCH.JobID = PRTD.JobID.view();
    if (!db::get(JCH.KEYJOBID)) return;
    if (PRE.EmployeeID != PRTH.EmployeeID) {
      PRE.EmployeeID = PRTH.EmployeeID;
      db::get(PRE.KEYEMPLOYEEID);
    }
    const std::string id = PRTD.JobID.clip();
    if (JCH.Closed == 1) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("Job " + id + " is closed to new transactions, please select a different Job ID.", "Job is Closed",
                  ui::Icon::Warning);
      return RefuseJob(f);
    }
    if (JCH.Active == 0) {
      ui::Beep(ui::Sound::Exclamation);
      if (ui::Message("Job " + id + " has been marked 'Inactive', are you sure you want to assign this timesheet to this job",
                      "Assign to Inactive Job?", ui::Icon::Question, "&Yes|&No") != 1)
        return RefuseJob(f);
    }
    if (!Hourly() && !OtherPay()) {
      if (PRB.RememberJobID) LineMemory().rememberedJob = PRTD.JobID.clip();
      return;
    }
    ShowJobName();
    if (!PRTD.CostCode.blank() && !CostRecordExists(PRTD.JobID.view(), PRTD.CostCode.view())) {
      PRTD.CostCode = "";
      dist2_.clear();
    }
    W().display();
    touchCostCode_ = true;
  }

  void AccountAccepted(int f) {
    if (PRTD.GLAccount.blank()) return;
    PRTD.GLAccount = CompleteAccount(PRTD.GLAccount.view(), lfAccountLength());
    GLM.Account = PRTD.GLAccount.view();
    if (!db::get(GLM.KEYACCOUNT) && !Pick(kLfAccount, f, [] { PRTD.GLAccount = GLM.Account; })) return;
    db::set(SYS.file());
    if ((Hourly() || OtherPay()) && db::next(SYS.file())) {
      const ControlAccounts accounts{SYS.AccountsPayable.clip(),     SYS.SubcontractsPayable.clip(),
                                     SYS.RetentionPayable.clip(),    SYS.AccountsReceivable.clip(),
                                     SYS.RetentionReceivable.clip(), SYS.LaborCostsOpenJobs.clip(),
                                     SYS.MaterialCostsOpenJobs.clip(), SYS.SubcontractCostsOpenJobs.clip(),
                                     SYS.EquipmentCostsOpenJobs.clip(), SYS.GeneralCostsOpenJobs.clip(),
                                     SYS.BurdenCostsOpenJobs.clip(), SYS.JobIncomeOpenJobs.clip()};
      const ControlAccountRole role = FindControlAccount(PRTD.GLAccount.view(), accounts);
      if (role.role) {
        ui::Beep(ui::Sound::Exclamation);
        ui::Message(ControlAccountText(role), "Control Account Entered", ui::Icon::Warning);
      }
      if (!SYS.CurrentEarnings.blank() && SYS.CurrentEarnings.clip() == PRTD.GLAccount.clip()) {
        ui::Beep(ui::Sound::Exclamation);
        ui::Message("You have entered the account number which is |currently set up as the Current Earnings account.  "
                    "|This account CANNOT be posted to directly.",
                    "Current Earnings Account Entered", ui::Icon::Warning);
        PRTD.GLAccount = "";
      }
    }
    if ((Hourly() || OtherPay()) && !PRTD.GLAccount.blank()) ShowAccountName();
    else dist1_.clear();
    W().display();
    if (Hourly() || OtherPay()) Select(f);
  }

  void CostCodeAccepted(int f) {
    const std::string typed = PRTD.CostCode.clip();
    PRTD.CostCode = CompleteCostCode(PRTD.CostCode.view(), ::data::costCodeLength());
    JOBFIELD = PRTD.JobID.view();
    W().display(f);
    if (PRTD.CostCode.blank()) {
      dist2_.clear();
      return;
    }
    if (!CostRecordExists(PRTD.JobID.view(), PRTD.CostCode.view()) &&
        !Pick(kLfCostCode, f, [] { PRTD.CostCode = JCC.CostCode; })) {
      // No code chosen: the entry shows what was typed, not the completion, which names no cost code
      // of the job.
      PRTD.CostCode = typed;
      dist2_.clear();
      W().display();
      return;
    }
    if (!Hourly() && !OtherPay()) return;
    // the salary, other-pay and job line forms refuse a cost code made inactive since the line was
    // stored also when OK accepts it; the other forms only when the user enters it
    const bool inactiveAtOk = Salary() || OtherPay() || kind_.jobLine;
    if (InAcceptAll() && !inactiveAtOk) return;
    if (!CostRecordExists(PRTD.JobID.view(), PRTD.CostCode.view())) return;
    if (JCC.Inactive != 0) {
      ui::Message("Cost Code " + PRTD.CostCode.clip() + " - " + JCC.Description.clip() + "|has been marked inactive.",
                  "Cannot Select Inactive Cost Code", ui::Icon::Error);
      PRTD.CostCode = "";
      dist2_.clear();
      W().display();
      Select(f);
      return;
    }
    if (InAcceptAll()) return;
    if (PRB.RememberJobID && !OtherPay()) {
      std::string job = PRTD.JobID.clip();
      job.resize(10, ' ');
      LineMemory().rememberedJobCostCode = job + PRTD.CostCode.clip();
    }
    // a job line takes its defaults once its employee is known
    if (!kind_.jobLine || PRTD.EmployeeID != 0) TakeCostCodeDefaults(&unit_);
    ShowCostCodeDescription();
    ComputePay();
  }

  // True when the equipment was refused (inactive and the user said No).
  bool InactiveEquipment() {
    if (PRTD.EquipmentID.blank()) return false;
    EQH.EquipmentID = PRTD.EquipmentID.view();
    if (!db::get(EQH.KEYEQUIPMENTID) || EQH.Active != 0) return false;
    ui::Beep(ui::Sound::Exclamation);
    if (ui::Message("Equipment " + PRTD.EquipmentID.clip() +
                        " has been marked 'Inactive', are you sure you want to assign this timesheet to this piece of "
                        "equipment",
                    "Assign to Inactive Equipment?", ui::Icon::Question, "&Yes|&No") == 1)
      return false;
    PRTD.EquipmentID = "";
    dist1_.clear();
    W().display();
    Select(F("?PRTD:EquipmentID"));
    return true;
  }

  void EquipmentAccepted(int f) {
    if (!PRTD.EquipmentID.blank()) {
      EQH.EquipmentID = PRTD.EquipmentID.view();
      if (!db::get(EQH.KEYEQUIPMENTID) && !Pick(kLfEquipment, f, [] { PRTD.EquipmentID = EQH.EquipmentID; })) return;
    }
    if (InactiveEquipment()) return;
    ShowEquipmentName();
    W().display();
  }

  void ComputePay() {
    PRTIMDET_Record& l = PRTD.record();
    if (Salary() || OtherPay()) return;   // the pay is the line's amount, split at OK
    l.RegEarnings = HoursEarnings(l.RegHours.value(), l.RegRate);
    l.OvtEarnings = HoursEarnings(l.OvtHours.value(), l.OvtRate);
    l.PremiumEarnings = HoursEarnings(l.PremiumHours.value(), l.PremiumRate);
    W().display();
  }

  // ---- OK ---------------------------------------------------------------------------------------------
  // A line whose cost `pay` would take its cost code (in the JCC buffer) over budget is saved only when
  // the user says so.
  static bool OverBudgetAccepted(const PRTIMDET_Record& l, const rt::Decimal& pay) {
    if (!OverBudget(JCC.Budget.value(), JCC.CostToDate.value(), pay)) return true;
    return ui::Message("Applying this cost of " + lfMoney(pay, "@n$-15.2b") + " to cost code " + l.CostCode.clip() +
                           " on|job " + l.JobID.clip() + " will cause the cost code to go over budget.|The current budget is " +
                           lfMoney(JCC.Budget.value(), "@n$-15.2") + ".|The current cost to date is " +
                           lfMoney(JCC.CostToDate.value(), "@n$-15.2") +
                           ".|Do you wish to continue to save this timesheet line item?",
                       "Confirm Over-Budget", ui::Icon::Question, "&Yes|&No") == 1;
  }

  // The distribution a line requires by its kind, the account's existence and the cost code's budget
  // record. False with the focus on the first field that fails.
  // A field the line needs is blank: the user is told which, and the focus goes there.
  void MissingEntry(const char* use, const std::string& name) {
    ui::Message(name == "Cost Type" ? "Choose the line's Cost Type: G/L Account, Job or Equipment."
                                    : "Enter the line's " + name + ".",
                name + " Missing", ui::Icon::Exclamation);
    Select(F(use));
  }

  bool DistributionOk(const PRTIMDET_Record& l) {
    const std::string k = KindText();
    auto required = [&](const char* use, bool blank, const char* name) {
      if (!blank) return false;
      MissingEntry(use, name);
      return true;
    };
    if (k.empty() && !kind_.jobLine && (Hourly() || OtherPay())) return !required("?PRTD:DetailType", true, "Cost Type");
    if (k == "G/L Account" && required("?PRTD:GLAccount", l.GLAccount.blank(), "GL Account")) return false;
    if (k == "Job" && (required("?PRTD:JobID", l.JobID.blank(), "Job ID") ||
                       required("?PRTD:CostCode", l.CostCode.blank(), "Cost Code")))
      return false;
    if (k == "Equipment" && (required("?PRTD:EquipmentID", l.EquipmentID.blank(), "Equipment ID") ||
                             required("?PRTD:CostCategory", l.CostCategory.blank(), "Cost Category")))
      return false;
    if (k == "G/L Account") {
      GLM.Account = l.GLAccount.view();
      if (!db::get(GLM.KEYACCOUNT)) {
        ui::Message("Please enter a valid GL Account Number.", "Invalid GL Account Entered", ui::Icon::Information);
        Select(F("?PRTD:GLAccount"));
        return false;
      }
    }
    if (k == "Job" && !CostRecordExists(l.JobID.view(), l.CostCode.view())) {
      ui::Message("Cost Code " + l.CostCode.clip() + " is not budgeted on |Job " + l.JobID.clip() + ".",
                  "Invalid Cost Code", ui::Icon::Information);
      Select(F("?PRTD:CostCode"));
      return false;
    }
    return true;
  }

  // The employee typed by number or by the first letters of the last name; a name that matches nobody
  // leaves a number no employee has, so that the employee list opens.
  void EmployeeTyped() {
    std::string t = enteredEmployee_;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.find_first_not_of("0123456789 ") == std::string::npos) {
      PRTD.EmployeeID = static_cast<std::uint16_t>(std::atol(t.c_str()));
    } else {
      const LastNameMatches m = MatchLastName(t);
      const bool found = m.count > 0;
      PRTD.EmployeeID = found ? m.first : std::uint16_t(65532);
      if (found) enteredEmployee_ = std::to_string(PRTD.EmployeeID);
    }
    W().display();
    EmployeeAccepted();
  }

  void RefuseEmployee(const std::string& text, const char* caption) {
    if (!text.empty()) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message(text, caption, ui::Icon::Exclamation);
    }
    enteredEmployee_.clear();
    PRTD.EmployeeID = 0;
    PRE.FullName = "";
    W().display();
    Select(F("?ENTEREDEMPLOYEE"));
  }

  void EmployeeAccepted() {
    const int entry = F("?ENTEREDEMPLOYEE");
    if (PRTD.EmployeeID != 0) {
      PRE.EmployeeID = PRTD.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) {
        if (Run(kLfEmployee, fw::SelectRecord) != fw::RequestCompleted) {
          Select(entry);
          return;
        }
        PRTD.EmployeeID = PRE.EmployeeID;
      }
    }
    PRE.EmployeeID = PRTD.EmployeeID;
    const bool found = PRTD.EmployeeID != 0 && db::get(PRE.KEYEMPLOYEEID);
    if (found && PRE.Executive == 1 && EXECPR == 0)
      return RefuseEmployee("User " + std::string(USERID.view()) + " is not authorized to insert timesheets for this executive.",
                            "Access Denied");
    if (Request == fw::InsertRecord && found) {
      if (PRE.Status == 0)
        return RefuseEmployee("This employee has been marked Inactive.  Timesheets cannot be entered for inactive employees.",
                              "Inactive Employee");
      std::vector<std::pair<std::string, long>> docs;
      db::clear(EXP.file());
      EXP.EmployeeID = PRE.EmployeeID;
      if (db::set(EXP.KEYEMPLOYEEID, EXP.KEYEMPLOYEEID))
        while (db::next(EXP.file()) && EXP.EmployeeID == PRE.EmployeeID)
          if (static_cast<long>(EXP.ExpireDate) != 0) docs.emplace_back(EXP.Document.clip(), static_cast<long>(EXP.ExpireDate));
      for (const auto& [doc, expires] : docs) {
        const long d = expires - rt::today();
        const std::string who = PRE.FullName.clip() + " has a " + doc;
        std::string text;
        if (d < 0) text = who + " which has expired.  Are you sure you want to enter this timesheet?";
        else if (d == 0) text = who + " which expires today.  Are you sure you want to enter this timesheet?";
        else if (d == 1) text = who + " which expires tomorrow.  Are you sure you want to enter this timesheet?";
        else if (d <= 20) text = who + " which expires in " + std::to_string(d) + " days.  Are you sure you want to enter this timesheet?";
        if (!text.empty() && ui::Message(text, "Expired Document", ui::Icon::Question, "&Yes|&No") != 1)
          return RefuseEmployee("", "");
      }
    }
    if (!found) return;
    // the employee's codes and rates; a job line's certified class comes from a certified job only
    const auto cert = PRTD.CertID;
    ApplyEmployeeCodes(PRTD.record(), PRE.record(), Settings());
    PRTD.CertID = cert;
    if (!PRTD.CostCode.blank()) TakeCostCodeDefaults(&unit_);
    enteredEmployee_ = std::to_string(PRTD.EmployeeID);
    W().display();
    Select(F("?PRTD:CostCode"));
  }

  bool JobLineOkRules(PRTIMDET_Record& l) {
    if (l.RegHours.value().isZero() && l.OvtHours.value().isZero() && l.PremiumHours.value().isZero()) {
      if (Request == fw::InsertRecord) {
        CancelAction = 0;   // OK on it throws it away without asking
        Press(CancelControl);
        return false;
      }
      ui::Message("This line has no hours.  Enter its hours, or press Cancel to keep the line as it was.",
                  "No Hours Entered", ui::Icon::Exclamation);
      Select(F("?PRTD:RegHours"));
      return false;
    }
    // a line reaches the job timesheet's save only with an employee who exists
    PRE.EmployeeID = l.EmployeeID;
    if (l.EmployeeID == 0 || !db::get(PRE.KEYEMPLOYEEID)) {
      ui::Message("Please enter the employee of this line.", "Employee Required", ui::Icon::Exclamation);
      Select(F("?ENTEREDEMPLOYEE"));
      return false;
    }
    if (l.CostCode.blank()) {
      Select(F("?PRTD:CostCode"));
      return false;
    }
    ComputePay();
    const rt::Decimal pay = l.RegEarnings.value() + l.OvtEarnings.value() + l.PremiumEarnings.value();
    if (PRB.WarnOverBudget && CostRecordExists(l.JobID.view(), l.CostCode.view()) && !OverBudgetAccepted(l, pay))
      return false;
    ClearUnusedRates(l);
    okPassed_ = true;
    return true;
  }

  // The vacation and sick overcharge questions of a ledger or job line of `hours`; false on a No.
  bool AccrualsOk(const std::string& k, const PRTIMDET_Record& l, const rt::Decimal& hours) {
    if (k != "G/L Account" && k != "Job") return true;
    db::set(SYS.file());
    const bool company = db::next(SYS.file());
    struct Accrual { const char* name; const char* title; rt::Decimal earned; std::string type, account, code; };
    const Accrual accruals[] = {
        {"vacation pay", "Confirm Vacation Overcharge", PRE.VacEarned.value(), PRE.VacType.clip(),
         company ? SYS.VacationPay.clip() : "", company ? SYS.VacationPayCostCode.clip() : ""},
        {"sick pay", "Confirm Sick Pay Overcharge", PRE.SickEarned.value(), PRE.SickType.clip(),
         company ? SYS.SickPay.clip() : "", company ? SYS.SickPayCostCode.clip() : ""},
    };
    for (const Accrual& a : accruals) {
      if (!ChargesAccrual(k, l.GLAccount.view(), l.CostCode.view(), a.account, a.code) ||
          !AccrualOvercharged(a.earned, a.type, hours))
        continue;
      if (ui::Message("This employee has " + PlainNumber(a.earned) + " hours of " + a.name +
                          " accrued.  Are you sure|you want to save this timesheet with " + PlainNumber(hours) +
                          " hours of " + a.name + "?",
                      a.title, ui::Icon::Question, "&Yes|&No") != 1)
        return false;
    }
    return true;
  }

  // ---- hours-entered panel ----------------------------------------------------------------------------
  bool HasPanel() { return Feq("?EXPAND") != 0; }
  void PanelInit() {
    if (!HasPanel()) return;
    closedHeight_ = W().height;
    panelList_.Init(*this, Feq("?DUPELIST"));
    panelList_.stripe = false;
    USR.UserID = USERID.view();
    userShowsPanel_ = db::get(USR.KEYUSERID) && USR.ShowHoursEntered == 1;
    panelShown_ = false;
    if (userShowsPanel_) {
      PanelFill();
      PanelShow(true);
    }
  }
  void PanelShow(bool open) {
    panelShown_ = open;
    W().height = open ? closedHeight_ + (kind_.gridDays ? 68 : 60) : closedHeight_;
    for (const char* u : {"?DUPELIST", "?PromptTotalHours", "?TOTALDUPEHOURS", "?PromptTotals"}) Hide(u, !open);
    for (int d = 1; d <= kind_.gridDays; ++d) Hide("?TOTALDUPE" + std::to_string(d), !open);
    ui::Control& b = W().at("?EXPAND");
    b.text = open ? "<<" : ">>";
    const char* dates = kind_.gridDays ? "These Dates" : "This Date";
    b.tip = std::string(open ? "Hide" : "View") + " All Hours Entered for " + dates;
    if (W().isOpen()) ui::driver().changed(W(), 0);   // a shown window takes its new height
  }
  // A grid row's panel: the row being edited and the grid's other rows, each day in its column.
  DayHoursEntry GridHoursEntry(const PRTIMDET_Record& l, const PRTempQRow& row, const char* origin) const {
    DayHoursEntry e{HoursEntryText(origin, l.DetailType.view(), l.GLAccount.view(), l.JobID.view(), l.CostCode.view(),
                                   l.EquipmentID.view(), l.CostCategory.view()), {}};
    for (int d = 0; d < kind_.gridDays; ++d) e.hours[d] = row.regHours[d] + row.ovtHours[d] + row.premiumHours[d];
    return e;
  }
  void GridPanelFill() {
    std::vector<DayHoursEntry> others;
    if (grid_)
      for (std::size_t i = 0; i < grid_->rows.size(); ++i) {
        if (Request == fw::ChangeRecord && static_cast<long>(i) + 1 == grid_->editing) continue;
        others.push_back(GridHoursEntry(grid_->rows[i].line, grid_->rows[i], "Unposted Timesheet"));
      }
    const TimesheetGrid* grid = grid_;
    FillDayHoursEntered(kind_.gridDays, static_cast<long>(PRTH.EndDate), PRTH.EmployeeID,
                        GridHoursEntry(PRTD.record(), row_, "Current Timesheet"), others,
                        [grid](unsigned long id) { return grid && grid->Holds(id); });
  }
  void GridPanelList() {
    const DayHoursEnteredList& list = DayHoursEntered();
    ui::Control& c = W().at("?DUPELIST");
    for (int d = 0; d < kind_.gridDays && d + 1 < static_cast<int>(c.format.columns.size()); ++d)
      c.format.columns[static_cast<std::size_t>(d) + 1].header = dayDates_[d];
    panelList_.Clear();
    long id = 0;
    for (const DayHoursEntry& e : list.entries) {
      fw::QueueRow& r = panelList_.Add();
      r.fields = {e.description};
      for (int d = 0; d < kind_.gridDays; ++d) r.fields.push_back(e.hours[d].toString(2));
      r.fields.push_back("");
      r.id = ++id;
    }
    panelList_.Display();
    for (int d = 0; d < kind_.gridDays; ++d)
      W().at("?TOTALDUPE" + std::to_string(d + 1)).font.colour = HoursEnteredOver(list.totals[d]) ? 255 : -1;
    W().display();
  }
  void PanelList() {
    if (kind_.gridDays) {
      GridPanelList();
      return;
    }
    const HoursEnteredList& list = HoursEntered();
    panelList_.Clear();
    long id = 0;
    for (const HoursEntry& e : list.entries) {
      fw::QueueRow& r = panelList_.Add();
      r.fields = {e.description, e.hours.toString(2)};
      r.id = ++id;
    }
    panelList_.Display();
    W().at("?TOTALDUPEHOURS").font.colour = HoursEnteredOver(list.total) ? 255 : -1;
    W().display();
  }
  void PanelFill() {
    if (kind_.gridDays) GridPanelFill();
    else FillHoursEntered(PRTD.record());
    PanelList();
  }
  // After a user's accept: the date refills the panel, the distribution and hours its first row.
  void PanelAfterField(int f) {
    if (!panelShown_ || f == 0) return;
    if (kind_.gridDays) {
      bool refresh = false;
      for (const char* u : {"?PRTD:DetailType", "?PRTD:EquipmentID", "?PRTD:JobID", "?PRTD:GLAccount", "?PRTD:CostCategory",
                            "?PRTD:CostCode"})
        refresh = refresh || f == F(u);
      for (int d = 1; d <= kind_.gridDays && !refresh; ++d) {
        const std::string n = std::to_string(d);
        refresh = f == F("?QREGHOURS" + n) || f == F("?QOVTHOURS" + n) || f == F("?QPREMIUMHOURS" + n);
      }
      if (refresh) {
        RefreshCurrentDayHoursEntry(GridHoursEntry(PRTD.record(), row_, "Current Timesheet"));
        PanelList();
      }
      return;
    }
    if (f == F("?PRTD:Date")) {
      PanelFill();
      return;
    }
    for (const char* u : {"?PRTD:DetailType", "?PRTD:EquipmentID", "?PRTD:JobID", "?PRTD:GLAccount", "?PRTD:CostCategory",
                          "?PRTD:CostCode", "?PRTD:RegHours", "?PRTD:OvtHours", "?PRTD:PremiumHours"})
      if (f == F(u)) {
        RefreshCurrentHoursEntry(PRTD.record());
        PanelList();
        return;
      }
  }
  void SavePanelPreference() {
    if (!HasPanel() || panelShown_ == userShowsPanel_) return;
    USR.UserID = USERID.view();
    if (!db::get(USR.KEYUSERID)) return;
    USR.ShowHoursEntered = panelShown_ ? 1 : 0;
    if (!db::put(USR.file())) ui::Message(rt::error() + " Saving UserFile");
  }

  // ---- other pay --------------------------------------------------------------------------------------
  void CaptureValue(const rt::Decimal& v) {
    valueOnEntry_ = v;
    valueCaptured_ = true;
  }
  // The running total `which` ('R' regular, 'O' overtime, 'P' premium hours, 'G' gross pay) moved by delta.
  static void MoveTotal(char which, const rt::Decimal& delta) {
    TimesheetGrandTotals t = GrandTotals();
    rt::Decimal& v = which == 'R' ? t.regHours : which == 'O' ? t.ovtHours : which == 'P' ? t.premiumHours : t.grossPay;
    v += delta;
    SetGrandTotals(t);
  }
  void CaptureRate(double rate) {
    rateOnEntry_ = rate;
    valueCaptured_ = true;
  }
  // The single-day and salary line forms move the timesheet form's totals while the user edits.
  bool MovesRunningTotals() const { return Hourly() && !kind_.gridDays && !kind_.jobLine; }
  // An hours, rate or amount entry accepted after it took the focus moves the totals by its change: the
  // hours by the hours, the gross pay by the change of hours times rate (a salary line's hours leave the
  // gross pay alone; its amount moves it).
  void FollowRunningTotals(int f) {
    if (!valueCaptured_ || !MovesRunningTotals() || f == 0) return;
    const PRTIMDET_Record& l = PRTD.record();
    struct Entry { const char* hours; const char* rate; char total; rt::Decimal h; double r; };
    const Entry entries[] = {{"?PRTD:RegHours", "?PRTD:RegRate", 'R', l.RegHours.value(), l.RegRate},
                             {"?PRTD:OvtHours", "?PRTD:OvtRate", 'O', l.OvtHours.value(), l.OvtRate},
                             {"?PRTD:PremiumHours", "?PRTD:PremiumRate", 'P', l.PremiumHours.value(), l.PremiumRate}};
    for (const Entry& k : entries) {
      if (f == F(k.hours)) {
        MoveTotal(k.total, k.h - valueOnEntry_);
        if (!Salary()) MoveTotal('G', rt::Decimal::fromDouble((k.h - valueOnEntry_).toDouble() * k.r, 2));
        valueCaptured_ = false;
      } else if (!Salary() && f == F(k.rate)) {
        MoveTotal('G', rt::Decimal::fromDouble(k.h.toDouble() * (k.r - rateOnEntry_), 2));
        valueCaptured_ = false;
      }
    }
    if (Salary() && f == F("?PRTD:Amount")) {
      MoveTotal('G', l.Amount.value() - valueOnEntry_);
      valueCaptured_ = false;
    }
  }
  void LoadPayTypes() {
    for (const std::string& failure : EnsureBuiltInPayTypes()) ui::Message(failure);
    payTypes_.clear();
    std::string items;
    db::clear(PRO.file());
    if (db::set(PRO.KEYDESCRIPTION, PRO.KEYDESCRIPTION)) {
      while (db::next(PRO.file())) {
        payTypes_.emplace_back(PRO.Description.clip(), static_cast<std::uint32_t>(PRO.RecordID));
        items += (items.empty() ? "" : "|") + PRO.Description.clip();
      }
    }
    W().at("?PayType").items = ui::parseItems(items);
  }
  void ShowPayTypeText() {
    if (payTypeFound_) payTypeText_ = payType_.Description.clip();
    else payTypeText_ = PRTD.RecordType == 3 ? kTaxableOtherPay : kNonTaxableOtherPay;
  }
  void ShowTaxable() {
    const bool locked = payTypeFound_ && IsSocialSecurityAdjustment(payType_);
    Hide("?GROUP1", taxable_ != 1 || locked);
    Hide("?SPECIALPAY", taxable_ != 1 || locked);
    const bool state = PRB.ChangeDefaultState == 1 && taxable_ == 1 && !locked;
    for (const char* u : {"?PromptDefaultState", "?DEFAULTSTATE", "?CallLookup:6"}) Hide(u, !state);
  }
  void ShowTipsGroups() {
    const bool tips = payTypeFound_ && IsTipsType(payType_);
    const bool retained = tips && payType_.Description.clip() == kRetainedTips;
    Hide("?HOURSGROUP", tips);
    Hide("?RETTIPSGROUP", !retained);
    Hide("?REPTIPSGROUP", !tips || retained);
    if (tips || !commissionAccess_) Hide("?PRTD:Commission", true);
    else Hide("?PRTD:Commission", false);
  }
  void ShowCommission() {
    const bool on = PRTD.Commission == 1;
    Hide("?RETRIEVECOMMISSION", !on);
    for (const char* u : {"?PRTD:Amount", "?SELECTEDRATE", "?RateRegular", "?RateOvertime", "?PRTD:RegHours", "?PRTD:OvtHours"})
      if (const int feq = Feq(u)) W()[feq].disable = on;
  }
  void ShowHoursEntry() {
    const bool overtime = selectedRate_ == "O";
    const bool amountOnly = enterAmount_ == 1;
    Hide("?PRTD:RegHours", overtime || amountOnly);
    Hide("?PRTD:OvtHours", !overtime || amountOnly);
    Hide("?SELECTEDRATE", amountOnly);
    if (!rateAccess_) {
      Hide("?PRTD:Amount", !amountOnly);
      Hide("?FAKEAMOUNT", amountOnly);
    }
  }
  // The line locked to the company's Social Security withholding account.
  void LockSocialSecurity() {
    PRTD.DetailType = "G/L Account";
    db::set(SYS.file());
    if (db::next(SYS.file())) PRTD.GLAccount = SYS.SSDeduct;
    ShowKind();
    if (!PRTD.GLAccount.blank()) ShowAccountName();
    dist2_.clear();
    for (const char* u : {"?PRTD:GLAccount", "?CallLookup", "?PayType", "?PRTD:DetailType"})
      if (const int feq = Feq(u)) W()[feq].disable = true;
    for (const char* u : {"?SELECTEDRATE", "?PromptHours", "?PRTD:RegHours", "?PRTD:OvtHours", "?PromptCustomer",
                          "?PRTD:BillToCust", "?CallLookup:CUST", "?ARC:CustomerName", "?PromptJobID", "?PRTD:JobID",
                          "?CallLookup:2", "?PromptCostCode", "?PRTD:CostCode", "?CallLookup:4", "?PromptEquipmentID",
                          "?PRTD:EquipmentID", "?CallLookup:3", "?PromptCostCategory", "?PRTD:CostCategory",
                          "?CallLookup:5", "?PromptDefaultState", "?DEFAULTSTATE", "?CallLookup:6", "?GROUP1",
                          "?PRTD:Commission", "?RETRIEVECOMMISSION", "?SPECIALPAY", "?ENTERAMOUNT"})
      Hide(u, true);
  }

  void OtherPayOpening() {
    // under the timesheet form when it is tall enough
    W().x = STARTX + 5;
    W().y = STARTY;
    if (FormHeight - W().height > 70) W().y = FormHeight - W().height - 70;
    ApplyLetterCase(W(), F("?PRTD:Description"), "PRTD:Description");
    USR.UserID = USERID.view();
    const bool user = db::get(USR.KEYUSERID);
    rateAccess_ = !user || USR.ShowPayAmounts == 1;
    commissionAccess_ = !user || USR.CommissionAccess == 1;
    LoadPayTypes();
    W().at("?PRTD:DetailType").items = ui::parseItems("G/L Account|Job|Equipment");
    ShowCustomerName();
    payTypeFound_ = ReadPayType(PRTD.OtherPayID, payType_);
    if (!payTypeFound_) {
      // a pay type deleted meanwhile: the line keeps its stored taxability
      PRTD.OtherPayID = 0;
      taxable_ = Request != fw::InsertRecord && PRTD.RecordType == 3 ? 1 : 0;
    } else {
      taxable_ = PRTD.RecordType == 3 ? 1 : 0;
    }
    ShowPayTypeText();
    const bool locked = payTypeFound_ && IsSocialSecurityAdjustment(payType_);
    if (!locked) {
      ShowKind();
      ShowDistribution();
      if (PRB.ChangeDefaultState == 1 && taxable_ == 1) defaultState_ = PRTD.State.clip();
      if (rateAccess_) {
        Hide("?PRTD:Amount", false);
        Hide("?FAKEAMOUNT", true);
      } else {
        Hide("?ENTERAMOUNT", false);
        Hide("?PRTD:Amount", true);
        Hide("?FAKEAMOUNT", false);
        if (Request != fw::InsertRecord && PRTD.RegHours.value().isZero() && !PRTD.Amount.value().isZero()) enterAmount_ = 1;
      }
      if (Request == fw::ChangeRecord) {
        if (payTypeFound_ && IsTipsType(payType_)) W().at("?PRTD:DetailType").items = ui::parseItems("G/L Account");
      } else if (Request == fw::InsertRecord) {
        EmployeeDistribution(nullptr);
      }
    } else {
      Hide("?PRTD:Amount", !rateAccess_);
      Hide("?FAKEAMOUNT", rateAccess_);
    }
    ShowTaxable();
    ShowTipsGroups();
    ShowCommission();
    if (locked) LockSocialSecurity();
    const std::string reg = rateAccess_ ? "Reg: $" + lfMoney(rt::Decimal::fromDouble(PRE.RegularRate, 3), "@n7.3") : "Reg: $$$.$$$";
    const std::string ovt = rateAccess_ ? "Ovt: $" + lfMoney(rt::Decimal::fromDouble(PRE.OvertimeRate, 3), "@n7.3") : "Ovt: $$$.$$$";
    W().at("?RateRegular").text = reg;
    W().at("?RateOvertime").text = ovt;
    selectedRate_ = Request != fw::InsertRecord && !PRTD.OvtHours.value().isZero() ? "O" : "R";
    shownRate_ = selectedRate_;
    if (!locked) ShowHoursEntry();
    okPassed_ = false;
  }

  // The pay type chosen from the list.
  void ApplyPayType() {
    for (const auto& [text, id] : payTypes_)
      if (text == payTypeText_) {
        PRTD.OtherPayID = id;
        break;
      }
    payTypeFound_ = ReadPayType(PRTD.OtherPayID, payType_);
    if (!payTypeFound_) return;
    PRTIMDET_Record& l = PRTD.record();
    if (IsSocialSecurityAdjustment(payType_)) {
      // a taxable type: the line is taxable like its type
      l.RecordType = payType_.TimesheetType;
      taxable_ = payType_.TimesheetType == 3 ? 1 : 0;
      LockSocialSecurity();
      W().display();
      return;
    }
    const bool ledger = ApplyPayTypeChoice(l, payType_);
    taxable_ = payType_.TimesheetType == 3 ? 1 : 0;
    ShowTipsGroups();
    W().at("?PRTD:DetailType").items = ui::parseItems(IsTipsType(payType_) ? "G/L Account" : "G/L Account|Job|Equipment");
    if (ledger) OtherPayKindAccepted();
    ShowTaxable();
    if (PRB.ChangeDefaultState == 1 && taxable_ == 1) defaultState_ = l.State.clip();
    W().display();
  }

  void OtherPayKindAccepted() {
    ShowKind();
    const std::string k = KindText();
    if (k == "G/L Account") {
      ApplyPayTypeCodes(PRTD.record(), PRE.record(), payTypeFound_ ? &payType_ : nullptr);
      if (!PRTD.GLAccount.blank()) ShowAccountName();
      else dist1_.clear(), dist2_.clear();
    } else if (k == "Job") {
      DefaultJobOnInsert();
      dist1_.clear();
      dist2_.clear();
      if (!PRTD.JobID.blank()) ShowJobName();
      if (!PRTD.CostCode.blank()) ShowCostCodeDescription();
    } else if (k == "Equipment") {
      ShowEquipmentName();
      ShowCostCategory();
    }
    W().display();
  }

  // The other-pay form's own fields; true when f was one of them.
  bool OtherPayField(int f) {
    PRTIMDET_Record& l = PRTD.record();
    if (f == F("?PayType")) {
      if (!InAcceptAll()) ApplyPayType();
    } else if (f == F("?PRTD:DetailType")) {
      if (!InAcceptAll()) OtherPayKindAccepted();
    } else if (f == F("?SELECTEDRATE")) {
      // only a change of the option moves the hours and the amount out
      if (selectedRate_ != "R" && selectedRate_ != "O") selectedRate_ = shownRate_;
      if (InAcceptAll() || selectedRate_ == shownRate_) return true;
      shownRate_ = selectedRate_;
      if (selectedRate_ == "R") {
        MoveTotal('O', rt::Decimal() - l.OvtHours.value());
        l.OvtHours = rt::Decimal();
      } else {
        MoveTotal('R', rt::Decimal() - l.RegHours.value());
        l.RegHours = rt::Decimal();
      }
      MoveTotal('G', rt::Decimal() - l.Amount.value());
      l.Amount = rt::Decimal();
      ShowHoursEntry();
      W().display();
    } else if (f == F("?PRTD:RegHours") || f == F("?PRTD:OvtHours")) {
      const bool regular = f == F("?PRTD:RegHours");
      const rt::Decimal hours = regular ? l.RegHours.value() : l.OvtHours.value();
      if (valueCaptured_) {
        MoveTotal(regular ? 'R' : 'O', hours - valueOnEntry_);
        valueCaptured_ = false;
      }
      if (!InAcceptAll()) {
        // the employee's rate, whatever the line's own rate is
        const double rate = regular ? PRE.RegularRate : PRE.OvertimeRate;
        l.Amount = HoursEarnings(hours, rate);
        W().display();
      }
    } else if (f == F("?PRTD:Amount") || f == F("?RetainedTips")) {
      if (valueCaptured_) {
        MoveTotal('G', l.Amount.value() - valueOnEntry_);
        valueCaptured_ = false;
      }
    } else if (f == F("?ENTERAMOUNT")) {
      if (InAcceptAll()) return true;
      if (enterAmount_ == 1) {
        l.Amount = rt::Decimal();
        l.RegEarnings = rt::Decimal();
        l.OvtEarnings = rt::Decimal();
        l.RegHours = rt::Decimal();
        l.OvtHours = rt::Decimal();
      }
      ShowHoursEntry();
      W().display();
    } else if (f == F("?PRTD:Commission")) {
      ShowCommission();
      if (!InAcceptAll()) {
        l.Amount = rt::Decimal();
        if (l.Commission != 1)
          for (const std::string& failure : ReleaseLineCommissionsNamingFailures(PRTH.TimesheetID, l.DetailID)) ui::Message(failure);
      }
      W().display();
    } else if (f == F("?RETRIEVECOMMISSION")) {
      if (InAcceptAll()) return true;
      Update();
      CallExport("RetrieveCommission");
      l.Amount = l.Commission == 1 ? SumLineCommissions(PRTH.TimesheetID, l.DetailID) : rt::Decimal();
      W().display();
    } else if (f == F("?SPECIALPAY")) {
      Update();
      CallExport("UpdateSpecialPay");
      W().display();
    } else if (f == F("?DEFAULTSTATE")) {
      if (InAcceptAll()) return true;
      PRS.StateID = defaultState_;
      if (!db::get(PRS.KEYSTATEID) && !Pick(kLfState, f, [this] { defaultState_ = PRS.StateID.clip(); })) return true;
      l.State = defaultState_;
      l.UnempState = defaultState_;
      l.WCState = defaultState_;
      l.LBState = defaultState_;
      // nothing is fetched for a blank code
      if (!l.WCID.blank()) ApplyWCRates(l);
      if (!l.LiabID.blank()) ApplyLiabilityRates(l);
      if (!l.UnempState.blank()) ApplyUnempRates(l);
      W().display();
    } else {
      return false;
    }
    return true;
  }

  bool OtherPayOkRules(PRTIMDET_Record& l) {
    payTypeFound_ = ReadPayType(l.OtherPayID, payType_);
    const bool tips = payTypeFound_ && IsTipsType(payType_);
    if (l.Amount.value().isZero() && l.SpecialType.clip() != "S" && !tips) {
      if (Request == fw::InsertRecord) {   // a new line without pay: nothing to keep
        CancelAction = 0;   // OK on it throws it away without asking
        Press(CancelControl);
        return false;
      }
      // a stored line whose amount was cleared is not saved silently as unchanged
      ui::Message("This line has no amount.  Enter its amount, or press Cancel to keep the line as it was.",
                  "No Amount Entered", ui::Icon::Exclamation);
      Select(F(rateAccess_ || enterAmount_ == 1 ? "?PRTD:Amount" : "?PRTD:RegHours"));
      return false;
    }
    const std::string k = KindText();
    if (k == "G/L Account" && l.GLAccount.blank()) {
      MissingEntry("?PRTD:GLAccount", "GL Account");
      return false;
    }
    if (tips && l.Tips.value().isZero() && l.Amount.value().isZero()) {
      Select(F(payType_.Description.clip() == kRetainedTips ? "?RetainedTips" : "?PRTD:Tips"));
      return false;
    }
    if (!DistributionOk(l)) return false;
    if (k == "Job" && PRB.WarnOverBudget && CostRecordExists(l.JobID.view(), l.CostCode.view()) &&
        !OverBudgetAccepted(l, l.Amount.value()))
      return false;
    if (!AccrualsOk(k, l, l.RegHours.value() + l.OvtHours.value() + l.PremiumHours.value())) return false;
    valueCaptured_ = false;
    l.RecordType = taxable_ == 1 ? 3 : 4;
    if (taxable_ == 1) SplitOtherPay(l, selectedRate_ == "O" ? 'O' : 'R');
    if (l.Description.blank() && payTypeFound_) l.Description = payType_.Description.clip().substr(0, 30);
    ClearUnusedRates(l);
    dist1_.clear();
    dist2_.clear();
    W().display();   // the framework takes the window's values once more
    okPassed_ = true;
    return true;
  }

  // ---- grid rows ----------------------------------------------------------------------------------
  void GridInit() {
    grid_ = CurrentTimesheetGrid();
    savedLine_ = PRTD.record();
    const bool change = EntryAction == 'C' && grid_ && grid_->editing >= 1 &&
                        grid_->editing <= static_cast<long>(grid_->rows.size());
    if (change) {
      row_ = grid_->rows[static_cast<std::size_t>(grid_->editing - 1)];
      PRTD.record() = row_.line;
    } else {
      row_ = PRTempQRow{};
      db::clear(PRTD.file());
      PrimeFields();
    }
    const int days = kind_.gridDays;
    CurrentGridRow() = {&row_, days};
    // a changed row whose equipment units differ from its hours on some day has its units entered per day
    TRACKDAYS = 0;
    if (change && !row_.line.EquipmentUsed.blank())
      for (int d = 0; d < days; ++d)
        if (row_.regHours[d] + row_.ovtHours[d] + row_.premiumHours[d] != row_.logHours[d]) {
          TRACKDAYS = 1;
          break;
        }
    const long first = static_cast<long>(PRTH.EndDate) - days + 1;
    for (int d = 0; d < days; ++d) {
      const std::string n = std::to_string(d + 1);
      dayNames_[d] = WeekdayName(first + d);
      dayDates_[d] = MonthDayText(first + d);
      W().bindUse("?DAY" + n + "NAME", ui::bind(dayNames_[d]));
      W().bindUse("?DAY" + n + "DATE", ui::bind(dayDates_[d]));
      W().bindUse("?QREGHOURS" + n, ui::bind(row_.regHours[d]));
      W().bindUse("?QOVTHOURS" + n, ui::bind(row_.ovtHours[d]));
      W().bindUse("?QPREMIUMHOURS" + n, ui::bind(row_.premiumHours[d]));
    }
    desc.insertCaption = desc.changeCaption = "Weekly Timesheet Line Item (" + PRE.FullName.clip() + ")";
  }

  // The rows of hours a grid row takes: a piecework employee's units are regular hours only; otherwise
  // the timesheet's "Overtime Entry" opens the overtime row (1) and the premium row too (2). A row it
  // does not take has its prompt and rate hidden and its cells disabled, so Tab runs along the hours
  // it does take.
  void GridHoursLayout() {
    const bool piece = PRE.PayType.clip() == "Piecework";
    const bool overtime = !piece && ALLOWOVERTIME >= 1;
    const bool premium = overtime && ALLOWOVERTIME >= 2 && TRACKPREMIUM != 0;
    if (const int g = Feq("?HoursGroup")) W()[g].text = piece ? "Production Rates and Units" : "Weekly Hours and Rates";
    Hide("?PromptRegular", piece);
    Hide("?PromptOvertime", !overtime);
    Hide("?PromptPremium", !premium);
    Hide("?PRTD:RegRate", !rateAccess_);
    Hide("?PRTD:OvtRate", !(overtime && rateAccess_));
    Hide("?PRTD:PremiumRate", !(premium && rateAccess_));
    if (const int h = Feq("?RateHeading")) W()[h].text = overtime ? "Rates" : "Rate";
    for (int d = 0; d < kind_.gridDays; ++d) {
      const std::string n = std::to_string(d + 1);
      W().at("?QOVTHOURS" + n).disable = !overtime;
      W().at("?QPREMIUMHOURS" + n).disable = !premium;
    }
  }

  // The fields on which two rows of the grid may not be equal: the distribution, the codes and the
  // rates. The withholding state is among them: the same account in two states is two rows, each
  // state's wages posted apart (as the grid's own grouping keeps them).
  static bool GridSameDistribution(const PRTIMDET_Record& a, const PRTIMDET_Record& b) {
#define LINE_FORM_SAME(f) (std::memcmp(static_cast<const void*>(&a.f), static_cast<const void*>(&b.f), sizeof(a.f)) == 0)
    return LINE_FORM_SAME(RegRate) && LINE_FORM_SAME(OvtRate) && LINE_FORM_SAME(PremiumRate) &&
           LINE_FORM_SAME(EquipmentUsed) && LINE_FORM_SAME(DetailType) && LINE_FORM_SAME(GLAccount) &&
           LINE_FORM_SAME(JobID) && LINE_FORM_SAME(CostCode) && LINE_FORM_SAME(EquipmentID) &&
           LINE_FORM_SAME(CostCategory) && LINE_FORM_SAME(CertID) && LINE_FORM_SAME(WCID) && LINE_FORM_SAME(WCState) &&
           LINE_FORM_SAME(LiabID) && LINE_FORM_SAME(LBState) && LINE_FORM_SAME(State) && LINE_FORM_SAME(UnempState) && LINE_FORM_SAME(Locality) &&
           LINE_FORM_SAME(Locality2) && LINE_FORM_SAME(Locality3) && LINE_FORM_SAME(FRTable) && LINE_FORM_SAME(EmployeeID) && LINE_FORM_SAME(BatchID) &&
           LINE_FORM_SAME(EquipmentRate) && LINE_FORM_SAME(Shift);
#undef LINE_FORM_SAME
  }

  bool GridOk() {
    PRTIMDET_Record& l = PRTD.record();
    const std::string k = KindText();
    if (k.empty()) {
      MissingEntry("?PRTD:DetailType", "Cost Type");
      return false;
    }
    if (!DistributionOk(l)) return false;
    row_.line = l;
    const int days = kind_.gridDays;
    rt::Decimal hours;
    for (int d = 0; d < days; ++d) hours += row_.regHours[d] + row_.ovtHours[d] + row_.premiumHours[d];
    if (!AccrualsOk(k, l, hours)) return false;
    if (k == "Job" && PRB.WarnOverBudget && CostRecordExists(l.JobID.view(), l.CostCode.view())) {
      // the row's cost: its hours at its rates over the days of the grid
      PRTempQRow costed = row_;
      for (int d = days; d < 14; ++d) costed.regHours[d] = costed.ovtHours[d] = costed.premiumHours[d] = rt::Decimal();
      if (!OverBudgetAccepted(l, TimesheetGrid::RowGross(costed))) return false;
    }
    if (grid_) {
      for (std::size_t i = 0; i < grid_->rows.size(); ++i) {
        if (Request == fw::ChangeRecord && static_cast<long>(i) + 1 == grid_->editing) continue;
        if (!GridSameDistribution(grid_->rows[i].line, l)) continue;
        ui::Beep(ui::Sound::Exclamation);
        ui::Message("The distribution of this timesheet matches another timesheet already entered for this employee.  "
                    "You must either change the distribution of this timesheet or edit the existing timesheet.",
                    "Duplicate Timesheet Found", ui::Icon::Exclamation);
        return false;
      }
    }
    ClearUnusedRates(l);
    // the equipment units: none without equipment, each day's hours unless entered per day
    for (int d = 0; d < 14; ++d) {
      if (d >= days || l.EquipmentUsed.blank()) row_.logHours[d] = rt::Decimal();
      else if (TRACKDAYS == 0) row_.logHours[d] = row_.regHours[d] + row_.ovtHours[d] + row_.premiumHours[d];
    }
    row_.line = l;
    row_.batchID = l.BatchID;
    TimesheetGrid::Describe(row_, rateAccess_);
    if (!grid_) return false;
    if (Request == fw::ChangeRecord) {
      grid_->rows[static_cast<std::size_t>(grid_->editing - 1)] = row_;
    } else {
      grid_->rows.push_back(row_);
      RepeatInsert = PRB.ReInsert != 0 ? 1 : 0;
    }
    okPassed_ = true;
    return true;
  }

  void ClearUnusedRates(PRTIMDET_Record& l) {
    // An employee whose lines must keep his workers compensation code: whatever the codes dialog set.
    if (PRE.EmployeeID == l.EmployeeID) KeepForcedWCCode(l, PRE.record());
    if (l.WCID.blank() || l.WCState.blank()) l.WCEmplrRate = l.WCEmpleRate = 0;
    if (l.LiabID.blank() || l.LBState.blank()) l.LBEmplrRate = l.LBEmpleRate = 0;
    if (l.UnempState.blank()) l.UnempEmplrRate = l.UnempEmpleRate = 0;
    if (l.EquipmentUsed.blank()) {
      l.EquipmentUnits = rt::Decimal();
      l.EquipmentRate = 0;
      l.EquipmentCharge = rt::Decimal();
      l.EquipmentDetailType = "";
      l.EquipmentAccount = "";
      l.EquipmentJob = "";
      l.EquipmentCostCode = "";
      l.EquipmentLocation = "";
    }
  }

  bool DeductionOkRules(const PRTIMDET_Record& l) {
    if (!DistributionOk(l)) return false;
    if (l.DedNumber == 0) {
      Select(F("?PRTD:DedNumber"));
      return false;
    }
    if (l.Amount.value().isZero()) {
      Select(F("?PRTD:Amount"));
      return false;
    }
    okPassed_ = true;
    return true;
  }

  bool OkRules() {
    PRTIMDET_Record& l = PRTD.record();
    if (kind_.jobLine) return JobLineOkRules(l);
    if (OtherPay()) return OtherPayOkRules(l);
    if (!Hourly()) return DeductionOkRules(l);
    if (l.RegHours.value().isZero() && l.OvtHours.value().isZero() && l.PremiumHours.value().isZero() &&
        (!Salary() || l.Amount.value().isZero())) {
      if (Request == fw::InsertRecord) {   // a new line without hours: nothing to keep
        CancelAction = 0;   // OK on it throws it away without asking
        Press(CancelControl);
        return false;
      }
      // a stored line whose hours were all cleared is not saved silently as unchanged
      ui::Message("This line has no hours.  Enter its hours, or press Cancel to keep the line as it was.",
                  "No Hours Entered", ui::Icon::Exclamation);
      Select(F("?PRTD:RegHours"));
      return false;
    }
    const std::string k = KindText();
    if (!DistributionOk(l)) return false;
    if (Salary()) SplitSalaryAmount(l);
    ComputePay();
    if (k == "Job" && PRB.WarnOverBudget &&
        !OverBudgetAccepted(l, l.RegEarnings.value() + l.OvtEarnings.value() + l.PremiumEarnings.value()))
      return false;
    if (!AccrualsOk(k, l, l.RegHours.value() + l.OvtHours.value() + l.PremiumHours.value())) return false;
    ClearUnusedRates(l);
    valueCaptured_ = false;
    LineMemory().lastLineDate = static_cast<long>(l.Date);
    okPassed_ = true;
    return true;
  }
};

}  // namespace cvnpr

void UpdatePRTimDetDaily() {
  cvnpr::LineForm form({"UpdatePRTimDetDaily", "UPDATEPRTIMDETDAILY$FORM", "a Daily Timesheet", 1});
  form.Run();
}

void UpdatePRTempQ() {
  cvnpr::LineForm form({"UpdatePRTempQ", "UPDATEPRTEMPQ$FORM", "a Weekly Timesheet Line Item", 1, false, 7});
  form.Run();
}

void UpdatePRTempQ14() {
  cvnpr::LineForm form({"UpdatePRTempQ14", "UPDATEPRTEMPQ14$FORM", "a Bi-Weekly Timesheet Line Item", 1, false, 14});
  form.Run();
}

void UpdatePRTimDetSalary() {
  cvnpr::LineForm form({"UpdatePRTimDetSalary", "P206$QUICKWINDOW", "a Salary Timesheet", 6});
  form.Run();
}

void UpdatePRTimDetJob() {
  cvnpr::LineForm form({"UpdatePRTimDetJob", "UPDATEPRTIMDETJOB$FORM", "a Job Timesheet Line", 1, true});
  form.Run();
}

void UpdatePRTimDetOther() {
  cvnpr::LineForm form({"UpdatePRTimDetOther", "UPDATEPRTIMDETOTHER$FORM", "an Other Pay Transaction", 3});
  form.Run();
}

void UpdatePRTimDetDeduct() {
  cvnpr::LineForm form({"UpdatePRTimDetDeduct", "P38$QUICKWINDOW", "a Deduction", 5});
  form.Run();
}
