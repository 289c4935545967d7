// The timesheet form: one employee's timesheet of a batch with its lines lists, weekly and bi-weekly
// grids, totals, the employee's acceptance, OK and the form's commands.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/exports.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/frame/edit_popup.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/timesheets/commissions.h"
#include "cvnpr/timesheets/pay_packages.h"
#include "cvnpr/timesheets/timesheet_changes.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "cvnpr/timesheets/timesheet_notes.h"
#include "cvnpr/timesheets/timesheet_save.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/framework/browse.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/help.h"
#include "platform/suite/misc_services.h"
#include "platform/suite/report_services.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprtim_timesheet);

namespace cvnpr {
namespace {

std::mutex tsFormTotalsLock;
TimesheetGrandTotals tsFormGrandTotals;
LineEditorCompanyValues tsFormCompanyValues;

enum TsTab { kTabSingleDay = 1, kTabWeekly, kTabBiWeekly, kTabSalary, kTabOtherPay, kTabDeductions, kTabNotes, kTabAttachments };

constexpr const char* kTsInvalidEmployee =
    "This timesheet does not contain a valid Employee ID.  Please cancel the timesheet and try again.";

std::string tsFormMoney(const rt::Decimal& v) { return EDITCURRENCY(v, "Amount", ""); }
std::string tsFormTwo(const rt::Decimal& v) { return v.toString(2); }

bool tsFormAllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || std::isdigit(static_cast<unsigned char>(c)); });
}

bool tsFormReadEmployee(std::uint16_t id) {
  PRE.EmployeeID = id;
  return id != 0 && db::get(PRE.KEYEMPLOYEEID);
}

std::string tsFormDate(long d) { return d ? rt::trim(rt::format(static_cast<long long>(d), "@d1")) : std::string(); }

// mm/dd/yy with leading zeros
std::string tsFormMmDdYy(long d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", rt::month(d), rt::day(d), rt::year(d) % 100);
  return buf;
}

}  // namespace

TimesheetGrandTotals GrandTotals() {
  std::lock_guard<std::mutex> g(tsFormTotalsLock);
  return tsFormGrandTotals;
}
void SetGrandTotals(const TimesheetGrandTotals& t) {
  std::lock_guard<std::mutex> g(tsFormTotalsLock);
  tsFormGrandTotals = t;
}
char CompanyCertifiedRateSource() {
  fw::access(SYS.file()).Open();
  db::set(SYS.file());
  const char source = db::next(SYS.file()) && SYS.CertRateSource == 1 ? 'C' : 'J';
  fw::access(SYS.file()).Close();
  return source;
}
LineEditorCompanyValues CompanyValuesForLineEditors() {
  std::lock_guard<std::mutex> g(tsFormTotalsLock);
  return tsFormCompanyValues;
}
void SetCompanyValuesForLineEditors(const LineEditorCompanyValues& v) {
  std::lock_guard<std::mutex> g(tsFormTotalsLock);
  tsFormCompanyValues = v;
}

SalaryDistribution& SalaryToDistribute() {
  static SalaryDistribution s;
  return s;
}

class TimesheetForm;

// The lines list: the timesheet's lines of the kinds the current tab shows.
class TimesheetLinesList : public fw::BrowseClass {
 public:
  TimesheetLinesList(fw::WindowManager& wm, TimesheetForm& form);
  void SetQueueRecord() override;
  TimesheetForm& form;
  std::string distribution, amtDate, desc;
  std::int32_t rangeID = 0;
};

class TimesheetForm : public FramedWindow {
 public:
  TimesheetForm();

  TimesheetGrid grid;
  TimesheetLinesList lines{*this, *this};
  JobHeaderRebuild rebuild;
  TimesheetNotesTabs notesTabs;
  suite::HelpObject help;
  suite::SpellCheckObject spell;

  rt::FString<10> enteredEmployee;
  std::string nameChoice;   // the name list's value: the employee number as text
  rt::Decimal totalReg, totalOvt, totalPrem, totalRegEarn, totalOvtEarn, totalPremEarn, totalDedOther;
  rt::Decimal gtReg, gtOvt, gtPrem, gtNonTax, gtDed, gtGross;
  // the union's taxable fringes posting will add to the gross, and the gross posting will post
  rt::Decimal gtTxFringes, gtPostedGross;
  rt::Decimal dayReg[14], dayOvt[14], dayPrem[14];   // the grid's day totals, under its day columns
  long allowOvertime = 0;
  bool weeklyUsed = false, biWeeklyUsed = false, timesheetSaved = false, singleDayRefreshed = false;
  bool touched = false, employeeMatches = false, showPay = true, userFound = false, completedByOk = false;
  bool viewOnly = false;   // opened for viewing: nothing of the timesheet is written
  bool focusEmployeeOnList = false;  // a new timesheet: the lines list's first focus goes to the employee
  int lastTab = 0;
  std::uint32_t numberSession = 0;   // a new timesheet: the session of this program that took its number
  std::string linesUnread;   // why the lines could not be read when last summed ("" when they were)
  PRTIMHD_Record openedHeader;   // a stored timesheet: its header as the window opened it
  bool postedMeanwhile = false;  // a stored timesheet found posted (or deleted): the window writes nothing more
  TimesheetChanges changes;      // a stored timesheet: what the window's commands changed in it (Cancel puts it back)
  bool gridChanged = false;      // the loaded grid's rows were changed since it was loaded

  int Init() override;
  int TakeAccepted() override;
  int TakeEvent() override;
  int TakeTimesheetEvent();
  int TakeWindowEvent() override;
  int TakeCancel() override;
  bool CancelConfirmed() override;
  bool OwnValuesChanged() override;
  bool KeepsChanges() const { return Request == fw::ChangeRecord && !viewOnly && !postedMeanwhile; }
  int TakeNewSelection() override;
  int TakeSelected() override;
  int SaveRecord() override;
  void Reset(bool force) override;

  int Tab() const { return static_cast<int>(W().choice(Feq("?Sheet1"))); }
  void Sum();
  void SumTab();
  void EnableEntry(bool on);
  void SetPieceworkLayout();
  void SetDayHeadings();
  void LoadGrid(int mode);
  bool WriteGridBack();
  void GridConflict();
  void ShowGrid();
  void TabSelected();
  void LeavingTab(int tab);
  int EmployeeTyped();
  void EmployeeEnteringNameList();
  int EmployeeNumberBefore();
  void EmployeeNumberAfter();
  int OkBefore();
  void OkAfter();
  void GridCommand(int mode, char what);
  void ProrateSalary();
  void ChangePeriod();
  void OvertimeRate();
  void BuildNameList();
  void DeleteHighlightedLine();
  void WriteUserLog();
  void MarkTabs();
  bool NumberStillOurs(bool saving);
  void RefusedForGood();
  bool StoredStillOpen(bool saving);
  void AfterLineStored();
  void TimesheetGone(bool keep = true);
  void ClosedWithoutOk();
};

TimesheetLinesList::TimesheetLinesList(fw::WindowManager& wm, TimesheetForm& f)
    : fw::BrowseClass(wm, PRTD.file(), {.list = "?List", .select = "", .insert = "?Insert", .change = "?Change", .del = "?Delete", .updateProcedure = 2, .stripe = true}),
      form(f) {}

void TimesheetLinesList::SetQueueRecord() {
  const std::string type = PRTD.DetailType.clip();
  if (type == "G/L Account") {
    GLM.Account = PRTD.GLAccount.view();
    std::string d;
    if (fw::access(GLM.file()).TryFetch(GLM.KEYACCOUNT) == fw::Level::Benign) d = GLM.Description.clip();
    distribution = PRTD.GLAccount.clip() + "-" + d;
  } else if (type == "Job") {
    distribution = "Job " + PRTD.JobID.clip() + ",  Cost Code " + PRTD.CostCode.clip();
  } else {
    distribution = "Equip " + PRTD.EquipmentID.clip() + ",  Category " + PRTD.CostCategory.clip();
  }
  const rt::Decimal reg = PRTD.RegHours, ovt = PRTD.OvtHours, prem = PRTD.PremiumHours;
  if (PRTD.RecordType == 1) {
    amtDate = rt::format(static_cast<long long>(static_cast<long>(PRTD.Date)), "@d2");
    if (PRTH.Piecework == 1) {
      desc = tsFormTwo(reg) + (reg == rt::Decimal(1) ? " unit" : " units");
      if (form.showPay) desc += " @ " + tsFormMoney(rt::Decimal::fromDouble(PRTD.RegRate, 4)) + "/unit";
    } else {
      desc.clear();
      const rt::Decimal hours[3] = {reg, ovt, prem};
      const double rates[3] = {PRTD.RegRate, PRTD.OvtRate, PRTD.PremiumRate};
      const char* kinds[3] = {" RH", " OT", " PT"};
      for (int i = 0; i < 3; ++i) {
        if (hours[i].isZero()) continue;
        if (!desc.empty()) desc += " ";
        desc += tsFormTwo(hours[i]) + kinds[i];
        desc += form.showPay ? " @ " + tsFormMoney(rt::Decimal::fromDouble(rates[i], 4)) + "/hr;" : ";";
      }
      if (!desc.empty() && desc.back() == ';') desc.pop_back();
    }
  } else {
    desc = PRTD.Description.clip();
    const int k = PRTD.RecordType;
    if (k == 3 || k == 4 || k == 6) {
      if (static_cast<long>(PRTD.Date) != 0) desc += " - Date: " + tsFormDate(PRTD.Date);
      if (!reg.isZero() || !ovt.isZero() || !prem.isZero()) desc += " - Hours: " + tsFormTwo(reg + ovt + prem);
    }
    amtDate = form.showPay ? tsFormMoney(PRTD.Amount) : std::string("$$$,$$$.$$");
  }
}

// The period end the first timesheet of a session proposes: the batch's own when it holds timesheets,
// else the period after the last one posted (as far after it as that one was after the one before, a
// week when there is only one), else today.
static long tsProposedPeriodEnd(const std::string& batch) {
  long latest = 0;
  if (!batch.empty()) {
    db::clear(PRTH1.file());
    PRTH1.BatchID = batch;
    if (db::set(PRTH1.KEYBATCHID, PRTH1.KEYBATCHID))
      while (db::next(PRTH1.file()) && PRTH1.BatchID.clip() == batch) latest = std::max(latest, long(PRTH1.EndDate));
  }
  if (latest != 0) return latest;
  fw::access(PRDET.file()).Open();
  long last = 0, before = 0;
  db::clear(PRDET.file());
  PRDET.PeriodEndDate = std::numeric_limits<std::int32_t>::max();
  if (db::set(PRDET.KEYPERIODENDDATEJOB, PRDET.KEYPERIODENDDATEJOB))
    while (db::previous(PRDET.file())) {
      const long end = PRDET.PeriodEndDate;
      if (end <= 0) break;
      if (last == 0) last = end;
      else if (end < last) {
        before = end;
        break;
      }
    }
  fw::access(PRDET.file()).Close();
  if (last == 0) return rt::today();
  const long step = before != 0 && last - before <= 31 ? last - before : 7;
  return last + step;
}

TimesheetForm::TimesheetForm()
    : FramedWindow({.procedure = "UpdatePRTimHd",
                    .templateFile = "cvnpr$cvnprtim",
                    .label = "UPDATEPRTIMHD$FORM",
                    .primary = &PRTH.file(),
                    .files = {&PRTD.file(), &PRB.file(), &PRE.file(), &PRTH1.file(), &PRTHJ.file(),
                              &PRED.file(), &PRD.file(), &GLM.file(), &EXP.file(), &USR.file(),
                              &USL.file(), &SYS.file(), &NOTE.file(), &IMG.file()},
                    .viewCaption = "View Record",
                    .insertCaption = "Adding a Timesheet",
                    .changeCaption = "Changing a Timesheet",
                    .historyKey = 734,
                    .history = {"?PRTH:EndDate", "?PRTH:EmployeeID"}}) {
  SetProcedure(1, [] { CallExport("BrowsePREmp"); });
  SetProcedure(2, [this] {
    switch (Tab()) {
      case kTabSalary: CallExport("UpdatePRTimDetSalary"); break;
      case kTabOtherPay: CallExport("UpdatePRTimDetOther"); break;
      case kTabDeductions: CallExport("UpdatePRTimDetDeduct"); break;
      default: CallExport("UpdatePRTimDetDaily"); break;
    }
  });
  SetProcedure(3, [] { UPDATENOTES(); });
  SetProcedure(4, [] { UPDATEIMAGES(); });
}

int TimesheetForm::Init() {
  SetWindow(ui::loadWindow(cvnprtim_timesheet_templates(), "UPDATEPRTIMHD$FORM"));
  ui::Window& w = W();
  w.bindUse("?ENTEREDEMPLOYEE", ui::bind(enteredEmployee));
  w.bindUse("?LOCALEMPLOYEENAME", ui::bind(nameChoice));
  w.bindUse("?TOTALREGHOURS", ui::bind(totalReg));
  w.bindUse("?TOTALOVTHOURS", ui::bind(totalOvt));
  w.bindUse("?TOTALPREMIUMHOURS", ui::bind(totalPrem));
  w.bindUse("?TOTALREGEARNINGS", ui::bind(totalRegEarn));
  w.bindUse("?TOTALOVTEARNINGS", ui::bind(totalOvtEarn));
  w.bindUse("?TOTALPREMIUMEARNINGS", ui::bind(totalPremEarn));
  w.bindUse("?TOTALDEDUCTIONSOTHER", ui::bind(totalDedOther));
  w.bindUse("?TOTALDEDUCTIONS", ui::bind(totalDedOther));
  w.bindUse("?GTREGHOURS", ui::bind(gtReg));
  w.bindUse("?GTOVTHOURS", ui::bind(gtOvt));
  w.bindUse("?GTPREMIUMHOURS", ui::bind(gtPrem));
  w.bindUse("?GTNONTAX", ui::bind(gtNonTax));
  w.bindUse("?GTDEDUCTIONS", ui::bind(gtDed));
  w.bindUse("?GTGROSSPAY", ui::bind(gtGross));
  w.bindUse("?GTTXFRINGES", ui::bind(gtTxFringes));
  w.bindUse("?GTPOSTEDGROSS", ui::bind(gtPostedGross));
  for (int d = 0; d < 14; ++d) {
    const std::string n = std::to_string(d + 1);
    for (const char* grid : {"?Week", "?Bi"}) {
      if (d >= 7 && grid[1] == 'W') continue;
      w.bindUse(grid + std::string("Reg") + n, ui::bind(dayReg[d]));
      w.bindUse(grid + std::string("Ovt") + n, ui::bind(dayOvt[d]));
      w.bindUse(grid + std::string("Prem") + n, ui::bind(dayPrem[d]));
    }
  }
  w.bindUse("?ALLOWOVERTIME", ui::bind(allowOvertime));

  lines.AddSortOrder(&PRTD.KEYTIMESHEETID, PRB.DetailSortOrder == 1 ? "+PRTD:JobID,+PRTD:CostCode,+PRTD:GLAccount" : "+PRTD:Date");
  lines.AddRange("PRTD:TimesheetID", rt::Ref::of(lines.rangeID));
  lines.SetFilter("(PRTD:RecordType=1)", "tab");
  lines.AddField(rt::Ref::of(lines.distribution));
  lines.AddField(rt::Ref::of(lines.amtDate));
  lines.AddField(rt::Ref::of(lines.desc));
  lines.AddField("PRTD:DetailID");

  const std::string suffix = " in Batch (" + std::to_string(PRB.BatchID) + ") " + PRB.Description.clip();
  desc.viewCaption = "View Record" + suffix;
  desc.insertCaption = "Adding a Timesheet" + suffix;
  desc.changeCaption = "Changing a Timesheet" + suffix;
  const int rc = fw::WindowManager::Init();
  if (rc != fw::Level::Benign) return rc;
  help.Init(*this, "html/PR_Timesheets_By_Employees.htm");
  spell.Init(*this);
  if (Request == fw::InsertRecord) {
    PRTH.EndDate = PERIODENDDATE.load();
    PRTH.Type = "T";
    PRTH.BatchID = std::to_string(PRB.BatchID);
  }
  lines.rangeID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
  if (Request == fw::InsertRecord) {
    data::TimesheetNumberTaken who;
    numberSession = data::TimesheetNumberHolder(PRTH.TimesheetID, who) ? who.session : data::CurrentSession();
  }
  notesTabs.Init(*this, Request, [this] { touched = true; });
  if (Request != fw::InsertRecord) enteredEmployee = std::to_string(PRTH.EmployeeID);
  if (Request == fw::ChangeRecord) {
    openedHeader = PRTH.record();
    changes.Start(PRTH.TimesheetID);
  }

  // the company's values for the line editors
  db::set(SYS.file());
  const bool company = db::next(SYS.file());
  if (company)
    SetCompanyValuesForLineEditors({SYS.VacationPay.clip(), SYS.SickPay.clip(), SYS.VacationPayCostCode.clip(),
                                    SYS.SickPayCostCode.clip()});
  CertifiedRateSource = company && SYS.CertRateSource == 1 ? 'C' : 'J';
  USR.UserID = USERID.view();
  userFound = db::get(USR.KEYUSERID);
  showPay = !userFound || USR.ShowPayAmounts != 0;

  if (TRACKPREMIUM == 0)
    for (const char* u : {"?PromptTotalPrem", "?TOTALPREMIUMHOURS", "?HoursPrem", "?TOTALPREMIUMEARNINGS", "?PromptWeekPrem",
                          "?WeekPremTotals", "?PromptBiPrem", "?BiPremTotals", "?PromptGTPrem", "?GTPREMIUMHOURS", "?RadioPremium"})
      w.at(u).disable = true;

  // Overtime entry: the batch's allowance, widened by the hours the timesheet already has
  allowOvertime = 0;
  if (PRB.AllowOvertime == 1) allowOvertime = 1;
  if (PRB.AllowPremiumTime == 1 && TRACKPREMIUM == 1) allowOvertime = 2;
  if (Request != fw::InsertRecord) {
    PRTD.TimesheetID = lines.rangeID;
    PRTD.DetailID = 0;
    if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
      while (db::next(PRTD.file()) && PRTD.TimesheetID == lines.rangeID) {
        if (!PRTD.OvtHours.value().isZero() && allowOvertime == 0) allowOvertime = 1;
        if (!PRTD.PremiumHours.value().isZero() && TRACKPREMIUM == 1) allowOvertime = 2;
      }
  }
  ALLOWOVERTIME = static_cast<int>(allowOvertime);

  if (userFound && !showPay)
    for (const char* u : {"?TOTALREGEARNINGS", "?TOTALOVTEARNINGS", "?TOTALPREMIUMEARNINGS", "?PromptGTGross", "?GTGROSSPAY",
                          "?PromptGTTxFringes", "?GTTXFRINGES", "?PromptGTPostedGross", "?GTPOSTEDGROSS", "?PromptGTNonTax", "?GTNONTAX", "?PromptGTDed", "?GTDEDUCTIONS", "?PromptTotalOther",
                          "?TOTALDEDUCTIONSOTHER", "?PromptTotalDed", "?TOTALDEDUCTIONS", "?DistributeSalaryDaily",
                          "?DistributeSalaryWeekly", "?DistributeSalaryBiWeekly", "?DistributeSalarySalary"})
      w.at(u).hide = true;

  DECIMALVARIABLE = 0;
  if (Request == fw::InsertRecord) {
    if (PERIODENDDATE == 0) {
      EntryAction = 'I';
      const long proposed = tsProposedPeriodEnd(std::to_string(PRB.BatchID));
      PERIODENDDATE = proposed;
      SetPayPeriod();
      if (PERIODENDDATE == 0) PERIODENDDATE = proposed;   // blanked in the prompt: the day it proposed
    }
    PRTH.EndDate = PERIODENDDATE.load();
  }
  RepeatInsert = 0;
  BuildNameList();
  SetDayHeadings();
  grid.rows.clear();
  if (Request != fw::InsertRecord) {
    Sum();
    for (const char* u : {"?ENTEREDEMPLOYEE", "?PRTH:EmployeeID", "?CallLookup", "?LOCALEMPLOYEENAME"}) w.at(u).disable = true;
    if (tsFormReadEmployee(PRTH.EmployeeID)) nameChoice = std::to_string(PRTH.EmployeeID);
    SetPieceworkLayout();
    AfterOpen([] { ShowImportantNotes(PRTH.EmployeeID); });
  } else {
    EnableEntry(false);
    focusEmployeeOnList = true;
  }
  viewOnly = Request == fw::ViewRecord;
  if (viewOnly)
    for (const char* u : {"?Insert", "?Delete", "?Insert2", "?Change2", "?Delete2", "?Insert3", "?Change3", "?Delete3",
                          "?DistributeSalaryDaily", "?DistributeSalaryWeekly", "?DistributeSalaryBiWeekly",
                          "?DistributeSalarySalary", "?RetrievePayPakSalary", "?RetrievePayPakOther", "?ChangePeriod",
                          "?OvertimeRate"})
      w.at(u).disable = true;
  const std::string def = PRB.DefaultTimesheetType.clip();
  const int tab = def == "W" ? kTabWeekly : def == "B" ? kTabBiWeekly : def == "S" ? kTabSalary
                 : def == "O" ? kTabOtherPay : def == "E" ? kTabDeductions : kTabSingleDay;
  w.at("?Sheet1").selected = tab;
  lastTab = 0;
  AfterOpen([this] {
    TabSelected();
    MarkTabs();
  });
  timesheetSaved = false;
  // the user's font, Enter and the arrows moving the focus (OK keeps its Enter), the calculator key
  frame.Open(*this, {OkControl});
  return rc;
}

void TimesheetForm::BuildNameList() {
  // every active employee by last, first and middle name, after one blank entry
  std::vector<ui::ListItem> items{{"", "0"}};
  db::set(PRE.KEYEMPLOYEENAME);
  while (db::next(PRE.file()))
    if (PRE.Status != 0) items.push_back({PRE.FullName.clip(), std::to_string(PRE.EmployeeID)});
  W().at("?LOCALEMPLOYEENAME").items = std::move(items);
}

void TimesheetForm::EnableEntry(bool on) {
  ui::Window& w = W();
  for (const char* u : {"?Sheet1", "?Group1", "?OK", "?Insert"}) w.at(u).disable = !on;
  for (const char* u : {"?ENTEREDEMPLOYEE", "?CallLookup", "?LOCALEMPLOYEENAME"}) w.at(u).disable = on;
}

void TimesheetForm::SetPieceworkLayout() {
  ui::Window& w = W();
  tsFormReadEmployee(PRTH.EmployeeID);
  const bool piece = PRE.PayType == "Piecework";
  for (const char* u : {"?PromptTotalOvt", "?TOTALOVTHOURS", "?HoursOvt", "?TOTALOVTEARNINGS", "?PromptTotalPrem",
                        "?TOTALPREMIUMHOURS", "?HoursPrem", "?TOTALPREMIUMEARNINGS", "?PromptGTOvt", "?GTOVTHOURS",
                        "?PromptGTPrem", "?GTPREMIUMHOURS", "?PromptWeekOvt", "?WeekOvtTotals", "?PromptWeekPrem",
                        "?WeekPremTotals", "?PromptBiOvt", "?BiOvtTotals", "?PromptBiPrem", "?BiPremTotals",
                        "?HoursReg"})
    w.at(u).hide = piece;
  if (!piece && !showPay)
    for (const char* u : {"?TOTALOVTEARNINGS", "?TOTALPREMIUMEARNINGS"}) w.at(u).hide = true;
  w.at("?PromptWeekReg").text = piece ? "Total Units:" : "Total Regular:";
  w.at("?PromptBiReg").text = piece ? "Total Units:" : "Total Regular:";
  w.at("?PromptGTReg").text = piece ? "Piecework Units:" : "Regular Hours:";
  w.at("?TabSalary").disable = piece;
  PRTH.Piecework = piece ? 1 : 0;
  // the Single Day list's heading follows at once when that tab is showing
  if (ui::Control& list = w.at("?List"); Tab() == kTabSingleDay && list.format.columns.size() >= 3)
    list.format.columns[2].header = piece ? "Piecework Units" : "Hours and Rates";
}

void TimesheetForm::SetDayHeadings() {
  const long end = PRTH.EndDate;
  for (int mode = 1; mode <= 2; ++mode) {
    const int n = mode == 2 ? 14 : 7;
    // three lines a row: the distribution over its codes and equipment, the regular rate over the
    // overtime and premium rates, and each day's regular over its overtime and premium hours
    std::string fmt = "150L(2)|M~Cost Distribution~@s70@150L(2)/@s70@150L(2)/@s70@"
                      "44R(2)|M~Rates~@n-9.3b@44R(2)/@n-9.3b@44R(2)/@n-9.3b@";
    for (int d = 0; d < n; ++d) {
      const long date = end - (n - 1) + d;
      fmt += "[28R(2)|M~" + MonthDayText(date) + "~@n-6.2b@28R(2)/@n-6.2b@28R(2)/@n-6.2b@]~" +
             std::string(WeekdayName(date)) + "~";
    }
    ui::Control& list = W().at(mode == 1 ? "?List2" : "?List3");
    list.format = ui::ListFormat::parse(fmt);
    list.setProp("aligned", "1");  // the day totals stand under the day columns
    list.rows = ui::rowsFrom([this] { return static_cast<long>(grid.rows.size()); },
                             [this, n](long row, int field) -> std::string {
                               if (row < 1 || row > static_cast<long>(grid.rows.size())) return {};
                               const PRTempQRow& r = grid.rows[static_cast<std::size_t>(row - 1)];
                               auto rate = [](double v) { return v ? rt::Decimal::fromDouble(v, 3).toString(3) : std::string(); };
                               switch (field) {
                                 case 1: return r.distribution;
                                 case 2: return r.distribution2;
                                 case 3: return r.distribution3;
                                 case 4: return rate(r.regRateShown);
                                 case 5: return rate(r.ovtRateShown);
                                 case 6: return rate(r.premiumRateShown);
                                 default: break;
                               }
                               const int k = field - 7, d = k / 3;
                               if (d >= n) return {};
                               const rt::Decimal& v = k % 3 == 0 ? r.regHours[d] : k % 3 == 1 ? r.ovtHours[d] : r.premiumHours[d];
                               return v.isZero() ? std::string() : v.toString(2);
                             });
  }
}

void TimesheetForm::Sum() {
  const TimesheetTotals t = SumTimesheetLines(PRTH.TimesheetID, grid.mode() ? &grid : nullptr);
  // Lines that cannot be read (the server cannot be reached) leave the totals shown as they were:
  // they are not the timesheet's
  linesUnread = t.complete ? std::string() : fw::ChangesFailureReason();
  if (!t.complete) return;
  gtReg = t.regHours;
  gtOvt = t.ovtHours;
  gtPrem = t.premiumHours;
  gtGross = t.grossPay;
  gtTxFringes = TimesheetTaxableFringes(PRTH.TimesheetID, grid.mode() ? &grid : nullptr);
  gtPostedGross = gtGross + gtTxFringes;
  gtNonTax = t.nonTax;
  gtDed = t.deductions;
  SetGrandTotals({t.regHours, t.ovtHours, t.premiumHours, t.nonTax, t.deductions, t.grossPay});
  if (grid.mode())
    for (int d = 0; d < 14; ++d) {
      dayReg[d] = t.dayReg[d];
      dayOvt[d] = t.dayOvt[d];
      dayPrem[d] = t.dayPremium[d];
    }
  SumTab();
  W().display();
}

void TimesheetForm::SumTab() {
  // the totals of the lines the current tab lists
  const int tab = Tab();
  double reg = 0, ovt = 0, prem = 0, regE = 0, ovtE = 0, premE = 0, amt = 0;
  const std::int32_t id = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
  db::clear(PRTD.file());
  PRTD.TimesheetID = id;
  if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
    while (db::next(PRTD.file()) && PRTD.TimesheetID == id) {
      const int k = PRTD.RecordType;
      const bool listed = tab == kTabSalary ? k == 6 : tab == kTabOtherPay ? (k == 3 || k == 4) : tab == kTabDeductions ? k == 5 : k == 1;
      if (!listed) continue;
      reg += PRTD.RegHours.value().toDouble();
      ovt += PRTD.OvtHours.value().toDouble();
      prem += PRTD.PremiumHours.value().toDouble();
      regE += PRTD.RegEarnings.value().toDouble();
      ovtE += PRTD.OvtEarnings.value().toDouble();
      premE += PRTD.PremiumEarnings.value().toDouble();
      amt += PRTD.Amount.value().toDouble();
    }
  totalReg = rt::Decimal::fromDouble(reg, 2);
  totalOvt = rt::Decimal::fromDouble(ovt, 2);
  totalPrem = rt::Decimal::fromDouble(prem, 2);
  totalRegEarn = rt::Decimal::fromDouble(regE, 2);
  totalOvtEarn = rt::Decimal::fromDouble(ovtE, 2);
  totalPremEarn = rt::Decimal::fromDouble(premE, 2);
  totalDedOther = rt::Decimal::fromDouble(amt, 2);
}

void TimesheetForm::ShowGrid() {
  const bool weekly = grid.mode() == 1;
  const char* list = weekly ? "?List2" : "?List3";
  const bool any = !grid.rows.empty();
  W().at(weekly ? "?Change2" : "?Change3").disable = !any || viewOnly;
  W().at(weekly ? "?Delete2" : "?Delete3").disable = !any || viewOnly;
  if (grid.mode() && PRB.DetailSortOrder == 1) grid.SortByDistribution();
  ui::Control& c = W().at(list);
  if (c.selected > static_cast<long>(grid.rows.size())) c.selected = static_cast<long>(grid.rows.size());
  if (any && c.selected == 0) c.selected = 1;
  W().display(Feq(list));
}

void TimesheetForm::LoadGrid(int mode) {
  grid.Load(mode, showPay);
  gridChanged = false;
  ShowGrid();
  Sum();
}

bool TimesheetForm::WriteGridBack() {
  if (grid.mode() == 0) return true;
  if (viewOnly) {
    // viewed only: the lines are still in the file as they were; the rows just go
    grid.rows.clear();
    grid.Settle(true);
    return true;
  }
  if (grid.WriteBack()) {
    gridChanged = false;
    rebuild.Run();
    return true;
  }
  if (grid.conflicted()) {
    GridConflict();
    return false;
  }
  ui::Message(grid.lastError() + "|The grid's hours were not written; they are kept in the grid.", "Grid Not Saved",
              ui::Icon::Exclamation);
  return false;
}

// Another user changed the hourly lines the grid was loaded from: its rows are not written over
// theirs (the hours would count twice); the grid shows the stored hours again when its tab is current.
void TimesheetForm::GridConflict() {
  const int mode = grid.mode();
  grid.Settle(true);
  ui::Message(grid.lastError() + "|Your changes in the grid were not written.  The grid shows the hours as they are "
                                 "stored now; please enter your changes again.",
              "Grid Not Saved", ui::Icon::Exclamation);
  if (HasWindow() && ((mode == 1 && Tab() == kTabWeekly) || (mode == 2 && Tab() == kTabBiWeekly))) LoadGrid(mode);
}

void TimesheetForm::LeavingTab(int tab) {
  if ((tab == kTabWeekly && grid.mode() == 1) || (tab == kTabBiWeekly && grid.mode() == 2)) {
    if (tab == kTabWeekly) weeklyUsed = false;
    else biWeeklyUsed = false;
    singleDayRefreshed = false;
    WriteGridBack();
  }
}

void TimesheetForm::TabSelected() {
  ui::Window& w = W();
  const int tab = Tab();
  if (lastTab && lastTab != tab) LeavingTab(lastTab);
  lastTab = tab;
  RepeatInsert = 0;
  const bool linesShown = tab == kTabSingleDay || tab == kTabSalary || tab == kTabOtherPay || tab == kTabDeductions;
  for (const char* u : {"?List", "?Insert", "?Change", "?Delete"}) w.at(u).hide = !linesShown;
  ui::Control& list = w.at("?List");
  if (list.format.columns.size() >= 3) {
    const bool single = tab == kTabSingleDay;
    list.format.columns[1].header = single ? "Date" : "Amount";
    list.format.columns[2].header = single ? (PRTH.Piecework == 1 ? "Piecework Units" : "Hours and Rates") : "Description";
  }
  const long width = tab == kTabBiWeekly ? 640 : 450;
  if (w.width != width) {
    w.width = width;
    w.at("?Sheet1").width = width - 8;
    FormHeight = w.height;
    if (w.isOpen()) {   // a shown window takes its new width, and the sheet with it
      ui::driver().changed(w, 0);
      ui::driver().changed(w, Feq("?Sheet1"));
    }
  }
  if (tab == kTabWeekly) {
    weeklyUsed = true;
    if (grid.mode() != 1) LoadGrid(1);
    if (Request == fw::InsertRecord && enteredEmployee.blank()) Select(Feq("?ENTEREDEMPLOYEE"));
  } else if (tab == kTabBiWeekly) {
    biWeeklyUsed = true;
    if (grid.mode() != 2) LoadGrid(2);
    if (Request == fw::InsertRecord && enteredEmployee.blank()) Select(Feq("?ENTEREDEMPLOYEE"));
  }
  const char* filter = tab == kTabSalary       ? "(PRTD:RecordType=6)"
                       : tab == kTabOtherPay   ? "(PRTD:RecordType=3 OR PRTD:RecordType=4)"
                       : tab == kTabDeductions ? "(PRTD:RecordType=5)"
                                               : "(PRTD:RecordType=1)";
  lines.SetFilter(filter, "tab");
  lines.ResetSort(true);
  singleDayRefreshed = singleDayRefreshed || tab == kTabSingleDay;
  if (tab == kTabNotes || tab == kTabAttachments) notesTabs.TabShown(tab == kTabNotes);
  Sum();
}

int TimesheetForm::TakeNewSelection() {
  if (Field() == Feq("?Sheet1")) {
    TabSelected();
    return fw::Level::Benign;
  }
  const int rc = fw::WindowManager::TakeNewSelection();
  notesTabs.TakeNewSelection(Field());
  return rc;
}

// A stored timesheet: what each command the clerk gives changes in it is kept, for Cancel to put back.
// The commands are the accepted controls (buttons, with the editors they open) and the change of tab
// (leaving a grid's tab writes the grid back).
int TimesheetForm::TakeEvent() {
  const bool command = KeepsChanges() && !InAcceptAll() &&
                       (Event() == ui::Event::Accepted || (Event() == ui::Event::NewSelection && Field() &&
                                                           Field() == Feq("?Sheet1")));
  if (command) changes.Before();
  const int rc = TakeTimesheetEvent();
  if (command) changes.After();
  return rc;
}

int TimesheetForm::TakeTimesheetEvent() {
  if (Event() == ui::Event::User) {
    lines.ResetSort(true);
    Sum();
  }
  if (RecalcTotals == 1) {
    RecalcTotals = 0;
    Sum();
  }
  if (Event() == ui::Event::AlertKey && Field() == Feq("?ENTEREDEMPLOYEE") && KeyCode() == ui::Key::F2) {
    Press(Feq("?CallLookup"));
    return fw::Level::Benign;
  }
  if (Event() == ui::Event::AlertKey && (KeyCode() == ui::Key::Insert || KeyCode() == ui::Key::Delete)) {
    // the Insert and Delete keys press the current tab's buttons
    const bool ins = KeyCode() == ui::Key::Insert;
    const int tab = Tab();
    int b = tab == kTabWeekly        ? Feq(ins ? "?Insert2" : "?Delete2")
            : tab == kTabBiWeekly    ? Feq(ins ? "?Insert3" : "?Delete3")
            : tab == kTabNotes       ? (ins ? notesTabs.InsertButton(true) : notesTabs.DeleteButton(true))
            : tab == kTabAttachments ? (ins ? notesTabs.InsertButton(false) : notesTabs.DeleteButton(false))
                                     : Feq(ins ? "?Insert" : "?Delete");
    if (b && W().enabled(b) && !W()[b].hide) Press(b);
    return fw::Level::Benign;
  }
  if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::MouseRight &&
      (Field() == Feq("?List2") || Field() == Feq("?List3"))) {
    // the grid's popup presses its Insert, Change or Delete; a disabled button's item is greyed
    const bool weekly = Field() == Feq("?List2");
    const int buttons[3] = {Feq(weekly ? "?Insert2" : "?Insert3"), Feq(weekly ? "?Change2" : "?Change3"),
                            Feq(weekly ? "?Delete2" : "?Delete3")};
    const char* const names[3] = {"&Insert", "&Change", "&Delete"};
    std::string items;
    for (int i = 0; i < 3; ++i)
      items += std::string(i ? "|" : "") + (W().enabled(buttons[i]) && W().visible(buttons[i]) ? "" : "~") + names[i];
    if (const int n = ui::Popup(items); n >= 1 && n <= 3 && W().enabled(buttons[n - 1])) Press(buttons[n - 1]);
    return fw::Level::Benign;
  }
  if (Event() == ui::Event::Drop) {
    if (Tab() == kTabAttachments) notesTabs.TakeDrop(W().eventData());
    return fw::Level::Benign;
  }
  if (notesTabs.TakeEvent()) return fw::Level::Benign;
  // a right click on an entry offers Copy, Cut and Paste
  if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::MouseRight && EditClipboardPopup(W(), "") >= 0)
    return fw::Level::Benign;
  return FramedWindow::TakeEvent();
}

int TimesheetForm::TakeWindowEvent() {
  const bool closing = Event() == ui::Event::CloseWindow || Event() == ui::Event::CloseDown;
  // The close is decided first (the window manager asks before a changed timesheet is left): a close
  // refused ("Confirm Cancel" answered No) leaves the lines and the grid as they are.
  const int rc = fw::WindowManager::TakeWindowEvent();
  if (closing && rc == fw::Level::Benign && !timesheetSaved) ClosedWithoutOk();
  if (Event() == ui::Event::Sized && HasWindow()) notesTabs.Resized();
  return rc;
}

// Cancel, Esc and the close box on a stored timesheet: the grid's rows, when changed, go back to the
// file first, so that "Confirm Cancel" asks about them too and Yes puts them back with the rest;
// answered No, the grid is shown again as it was.
int TimesheetForm::TakeCancel() {
  const int loaded = grid.mode();
  const bool writeBack = KeepsChanges() && loaded != 0 && gridChanged && Event() != ui::Event::CloseDown;
  if (writeBack) {
    changes.Before();
    WriteGridBack();
    changes.Take();
    changes.After();
  }
  const int rc = FramedWindow::TakeCancel();
  if (rc != fw::Level::Benign && writeBack && HasWindow() && grid.mode() == 0 &&
      Tab() == (loaded == 1 ? kTabWeekly : kTabBiWeekly))
    LoadGrid(loaded);
  return rc;
}

// What the clerk changed in a stored timesheet: its lines, commissions and header as the window's
// commands stored them (the notes and attachments stay, as they do for a changed timesheet).
bool TimesheetForm::OwnValuesChanged() { return KeepsChanges() && changes.Any(); }

// A cancel of a stored timesheet (answered Yes, or with nothing to ask about) puts back what the
// window's commands changed; when that cannot be done now the window stays open, the changes kept. The
// program ending keeps them.
bool TimesheetForm::CancelConfirmed() {
  if (!KeepsChanges() || Event() == ui::Event::CloseDown) return true;
  bool gone = false;
  int left = 0;
  if (changes.Any() && !changes.Undo(gone, left)) return false;
  // the timesheet is as it was when the window opened: a grid still loaded holds its lines unchanged
  // (or lines put back meanwhile) and is not written again
  grid.rows.clear();
  grid.Settle(true);
  if (left)
    ui::Message(std::to_string(left) + (left == 1 ? " row of this timesheet was" : " rows of this timesheet were") +
                    " changed by another user after this window changed " + (left == 1 ? "it" : "them") +
                    ", and " + (left == 1 ? "is" : "are") + " left as that user left " + (left == 1 ? "it" : "them") +
                    ".|The rest of the timesheet is as it was when this window opened.",
                "Timesheet Changed Elsewhere", ui::Icon::Information);
  return true;
}

// The timesheet closes without OK: a new one takes its lines and notes with it, a stored one gets its
// grid back in the file (a cancel has put it back as it was already).
void TimesheetForm::ClosedWithoutOk() {
  if (Request == fw::InsertRecord) {
    // a new timesheet closed without OK was never stored: its lines go with it, so none is left
    // pointing at a timesheet that does not exist
    grid.rows.clear();
    grid.Settle(true);
    DiscardUnsavedTimesheetLines(PRTH.TimesheetID);
    if (Event() == ui::Event::CloseWindow) TimesheetNotesTabs::DiscardUnsavedTimesheetNotes(PRTH.TimesheetID);
  } else if (!postedMeanwhile && !viewOnly && KeepLinesOfAPostedTimesheet(openedHeader) == 0) {
    // posted meanwhile: the grid's rows are not written under its number
    TimesheetGone(false);
  } else if (!postedMeanwhile) {
    // an existing timesheet closed without OK: the grid's rows go back to the file
    WriteGridBack();
  }
  if (!viewOnly && !postedMeanwhile) rebuild.Run();
}

void TimesheetForm::Reset(bool force) {
  if (HasWindow() && !InAcceptAll() && (force || RecalcTotals == 1)) {
    RecalcTotals = 0;
    tsFormReadEmployee(PRTH.EmployeeID);
    Sum();
    if (RepeatInsert == 1 && Tab() != kTabWeekly && Tab() != kTabBiWeekly && !W().at("?Insert").disable) {
      RepeatInsert = 0;
      Press(Feq("?Insert"));
    }
  }
  fw::WindowManager::Reset(force);
  if (HasWindow() && !InAcceptAll() && force) MarkTabs();
}

// Bold captions on the tabs that hold something: salary, other pay and deduction lines, notes and
// attachments of the timesheet.
void TimesheetForm::MarkTabs() {
  bool kinds[7] = {};
  const std::int32_t id = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
  const PRTIMDET_Record keep = PRTD.record();
  db::clear(PRTD.file());
  PRTD.TimesheetID = id;
  if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
    while (db::next(PRTD.file()) && PRTD.TimesheetID == id)
      if (PRTD.RecordType < 7) kinds[PRTD.RecordType] = true;
  PRTD.record() = keep;
  ui::Window& w = W();
  auto bold = [&w](const char* tab, bool on) {
    if (int f = w.feq(tab)) w[f].font.style = on ? 700 : 400;
  };
  bold("?TabSalary", kinds[6]);
  bold("?TabOtherPay", kinds[3] || kinds[4]);
  bold("?TabDeductions", kinds[5]);
  bold("?TabNotes", notesTabs.HasNotes());
  bold("?TabAttachments", notesTabs.HasAttachments());
  notesTabs.Refresh();
}

int TimesheetForm::EmployeeTyped() {
  const std::string text = enteredEmployee.clip();
  if (tsFormAllDigits(enteredEmployee.view())) {
    const long long number = text.empty() ? 0 : std::stoll(text);
    if (number == 0) {
      // nothing (or 0) taken: no employee yet, so the entry stays open for a number or a name and the
      // timesheet stays closed
      enteredEmployee.clear();
      W().display(Feq("?ENTEREDEMPLOYEE"));
      Select(Feq("?ENTEREDEMPLOYEE"));
      return fw::Level::Benign;
    }
    PRTH.EmployeeID = static_cast<std::uint16_t>(std::min<long long>(number, 65535));
    W().display(Feq("?PRTH:EmployeeID"));
    Press(Feq("?PRTH:EmployeeID"));
    EnableEntry(true);
    return fw::Level::Benign;
  }
  // the first letters of a last name: the first active employee whose name begins with them
  const auto [count, first] = MatchLastName(text, true);
  if (count == 0) {
    PRTH.EmployeeID = 0;
    employeeMatches = false;
    // nobody matches: the picker opens
    GLOBALREQUEST = 0;
    if (Run(1, fw::SelectRecord) == fw::RequestCompleted) {
      PRTH.EmployeeID = PRE.EmployeeID;
      Press(Feq("?PRTH:EmployeeID"));
    } else {
      Select(Feq("?ENTEREDEMPLOYEE"));
    }
  } else {
    PRTH.EmployeeID = first;
    enteredEmployee = std::to_string(first);
    nameChoice = std::to_string(first);
    if (count == 1) {
      Press(Feq("?PRTH:EmployeeID"));
    } else {
      employeeMatches = true;
      Select(Feq("?LOCALEMPLOYEENAME"));
      W().dropDown(Feq("?LOCALEMPLOYEENAME"));  // several names begin so: the user picks one
    }
  }
  W().display();
  return fw::Level::Benign;
}

int TimesheetForm::TakeSelected() {
  const int f = Field();
  if (f == Feq("?LOCALEMPLOYEENAME") && !InAcceptAll()) {
    EmployeeEnteringNameList();
  } else if (f == Feq("?List") && focusEmployeeOnList) {
    focusEmployeeOnList = false;
    if (W().enabled(Feq("?ENTEREDEMPLOYEE"))) {  // no employee yet: the entry comes first
      Select(Feq("?ENTEREDEMPLOYEE"));
      return fw::Level::Benign;
    }
  }
  return fw::WindowManager::TakeSelected();
}

// The focus moves into the name list while the employee entry holds something else than the
// timesheet's employee (typed without being taken, as by a click straight into the list): resolve it
// here, a number or the first letters of a last name, inactive employees included.
void TimesheetForm::EmployeeEnteringNameList() {
  const std::string text = enteredEmployee.clip();
  const bool digits = tsFormAllDigits(enteredEmployee.view());
  if (text.empty() || (digits && std::stoll(text) == PRTH.EmployeeID)) return;
  if (digits) {
    PRTH.EmployeeID = static_cast<std::uint16_t>(std::min<long long>(std::stoll(text), 65535));
    W().display(Feq("?PRTH:EmployeeID"));
    Press(Feq("?PRTH:EmployeeID"));
    return;
  }
  const auto [count, first] = MatchLastName(text);
  if (count == 0) {
    PRTH.EmployeeID = 65532;  // names nobody: the number's checks open the picker
    Press(Feq("?PRTH:EmployeeID"));
    return;
  }
  PRTH.EmployeeID = first;
  enteredEmployee = std::to_string(first);
  nameChoice = std::to_string(first);
  W().display();
  if (count > 1) {
    employeeMatches = true;
    W().dropDown(Feq("?LOCALEMPLOYEENAME"));
  }
}

// Checks of an employee number before the window manager takes it.
int TimesheetForm::EmployeeNumberBefore() {
  ui::Window& w = W();
  if (PRTH.EmployeeID == 0) {
    Select(Feq("?ENTEREDEMPLOYEE"));
    return fw::Level::Notify;
  }
  const bool exists = tsFormReadEmployee(PRTH.EmployeeID);
  if (Request != fw::InsertRecord || InAcceptAll()) return fw::Level::Benign;
  auto refuse = [&](const std::string& text, const char* caption) {
    ui::Beep(ui::Sound::Exclamation);
    ui::Message(text, caption, ui::Icon::Exclamation);
    enteredEmployee.clear();
    w.display(Feq("?ENTEREDEMPLOYEE"));
    Select(Feq("?ENTEREDEMPLOYEE"));
    EnableEntry(false);
    return fw::Level::Notify;
  };
  if (exists && PRE.Status == 0)
    return refuse("This employee has been marked Inactive.  Timesheets cannot be entered for inactive employees.",
                  "Inactive Employee");
  if (exists && PRE.Executive == 1 && EXECPR == 0)
    return refuse("User " + std::string(USERID.view()) + " is not authorized to insert timesheets for this executive.",
                  "Access Denied");
  if (!exists) return fw::Level::Benign;
  const std::string name = PRE.FullName.clip();
  const std::string number = std::to_string(PRTH.EmployeeID);
  if (PRB.WarnAlreadyEntered == 1) {
    std::vector<std::string> others;
    const std::uint16_t batch = PRB.BatchID;
    db::clear(PRTH1.file());
    PRTH1.EmployeeID = PRTH.EmployeeID;
    if (db::set(PRTH1.KEYEMPLOYEEID, PRTH1.KEYEMPLOYEEID))
      while (db::next(PRTH1.file()) && PRTH1.EmployeeID == PRTH.EmployeeID) {
        if (PRTH1.BatchID == PRTH.BatchID) continue;
        PRB.BatchID = static_cast<std::uint16_t>(std::atol(PRTH1.BatchID.clip().c_str()));
        if (!db::get(PRB.KEYBATCHID)) continue;
        others.push_back(("(" + std::to_string(PRB.BatchID) + ") " + PRB.Description.clip().substr(0, 25)).substr(0, 30));
      }
    PRB.BatchID = batch;
    db::get(PRB.KEYBATCHID);
    if (others.size() == 1) {
      ui::Message("A timesheet for Employee (" + number + ") " + name + "|has already been entered in batch " + others[0] + ".",
                  "Timesheet Already Entered", ui::Icon::Information);
    } else if (others.size() > 1) {
      std::string list;
      for (const auto& o : others) list += "|" + o;
      REPORTFILTER = list;
      ui::Message("Timesheets for Employee (" + number + ") " + name + "|have already been entered in the following batches:" + list,
                  "Timesheets Already Entered", ui::Icon::Information);
    }
  }
  // the employee's timesheet of this batch: hand checks and voids of the employee are other entries
  bool another = false;
  db::clear(PRTH1.file());
  PRTH1.BatchID = PRTH.BatchID;
  PRTH1.EmployeeID = PRTH.EmployeeID;
  if (db::set(PRTH1.KEYBATCHEMPLOYEE, PRTH1.KEYBATCHEMPLOYEE))
    while (!another && db::next(PRTH1.file()) && PRTH1.BatchID == PRTH.BatchID && PRTH1.EmployeeID == PRTH.EmployeeID)
      another = PRTH1.Type == "T" && PRTH1.TimesheetID != PRTH.TimesheetID;
  if (another) {
    const int a = ui::Message("A timesheet for Employee (" + number + ") " + name +
                                  "|has already been entered in this batch.|Would you like to edit this employee's timesheet?",
                              "Confirm Edit", ui::Icon::Question, "&Yes|&No");
    if (a != 1) {
      enteredEmployee.clear();
      w.display(Feq("?ENTEREDEMPLOYEE"));
      Select(Feq("?ENTEREDEMPLOYEE"));
      EnableEntry(false);
      return fw::Level::Notify;
    }
    DECIMALVARIABLE = static_cast<int>(PRTH.EmployeeID);
    CancelAction = 0;   // closed to edit the one entered before: nothing of this one to ask about
    w.post(ui::Event::CloseWindow);
    return fw::Level::Notify;
  }
  return fw::Level::Benign;
}

void TimesheetForm::EmployeeNumberAfter() {
  ui::Window& w = W();
  const bool checking = InAcceptAll();
  if (!checking) {
    SetPieceworkLayout();
    if (PRTH.EmployeeID != 0 && !tsFormReadEmployee(PRTH.EmployeeID)) {
      PRE.EmployeeID = PRTH.EmployeeID;
      if (Run(1, fw::SelectRecord) == fw::RequestCompleted) {
        PRTH.EmployeeID = PRE.EmployeeID;
      } else {
        Select(Feq("?ENTEREDEMPLOYEE"));
        return;
      }
    }
  }
  Reset(true);
  if (Request == fw::InsertRecord && !checking) {
    const bool exists = tsFormReadEmployee(PRTH.EmployeeID);
    if (exists && PRE.Status == 0) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("This employee has been marked Inactive.  Timesheets cannot be entered for inactive employees.",
                  "Inactive Employee", ui::Icon::Exclamation);
      enteredEmployee.clear();
      Select(Feq("?ENTEREDEMPLOYEE"));
      EnableEntry(false);
      return;
    }
    // documents that have expired or expire within 20 days
    EXP.EmployeeID = PRTH.EmployeeID;
    std::vector<std::pair<std::string, long>> docs;
    if (exists && db::set(EXP.KEYEMPLOYEEID, EXP.KEYEMPLOYEEID))
      while (db::next(EXP.file()) && EXP.EmployeeID == PRTH.EmployeeID)
        if (static_cast<long>(EXP.ExpireDate) != 0) docs.emplace_back(EXP.Document.clip(), static_cast<long>(EXP.ExpireDate));
    for (const auto& [doc, expires] : docs) {
      const long d = expires - rt::today();
      const std::string who = PRE.FullName.clip() + " has a " + doc;
      std::string text;
      if (d < 0) text = who + " which has expired.  Are you sure you want to enter this timesheet?";
      else if (d == 0) text = who + " which expires today.  Are you sure you want to enter this timesheet?";
      else if (d == 1) text = who + " which expires tomorrow.  Are you sure you want to enter this timesheet?";
      else if (d <= 20) text = who + " which expires in " + std::to_string(d) + " days.  Are you sure you want to enter this timesheet?";
      if (text.empty()) continue;
      if (ui::Message(text, "Expired Document", ui::Icon::Question, "&Yes|&No") != 1) {
        enteredEmployee.clear();
        PRTH.EmployeeID = 0;
        w.display();
        Select(Feq("?ENTEREDEMPLOYEE"));
        EnableEntry(false);
        return;
      }
    }
  }
  ShowImportantNotes(PRTH.EmployeeID);
  tsFormReadEmployee(PRTH.EmployeeID);
  enteredEmployee = std::to_string(PRTH.EmployeeID);
  nameChoice = std::to_string(PRTH.EmployeeID);
  const auto& items = w.at("?LOCALEMPLOYEENAME").items;
  if (std::any_of(items.begin(), items.end(), [&](const ui::ListItem& i) { return i.value == nameChoice; })) EnableEntry(true);
  w.display();
  // the employee taken, the time is entered next: the focus goes to the current tab's lines or grid
  // (the employee's controls are disabled now; the next control in order would be the period's Change)
  if (Request == fw::InsertRecord && !checking && w.enabled(Feq("?Sheet1"))) {
    const int tab = Tab();
    Select(Feq(tab == kTabWeekly ? "?List2" : tab == kTabBiWeekly ? "?List3" : tab == kTabNotes ? "?NoteList"
               : tab == kTabAttachments ? "?AttachList" : "?List"));
  }
  if (Request == fw::InsertRecord && !checking && PRE.DefaultPayPak != 0) {
    CallExport("SelectPayPak");
    if (PayPakResult == 1 || PayPakResult == 3) Select(Feq("?Sheet1"), kTabSalary);
    else if (PayPakResult == 2) Select(Feq("?Sheet1"), kTabOtherPay);
  }
}

int TimesheetForm::OkBefore() {
  Sum();
  // what the timesheet holds is read afresh: when it cannot be read, nothing is decided on it
  if (!linesUnread.empty()) {
    if (std::string details, whatToDo; (fw::ReasonForClerk(linesUnread, details, whatToDo), !whatToDo.empty())) {
      fw::TellOutage("This timesheet cannot be saved now: its lines cannot be read", "Nothing was saved.",
                     "Timesheet Not Saved", linesUnread);
      return fw::Level::Notify;
    }
    ui::Message("This timesheet cannot be saved now: its lines cannot be read (" + linesUnread +
                    ").|Nothing was saved.  Please press OK again once the company's data can be read.",
                "Timesheet Not Saved", ui::Icon::Exclamation);
    return fw::Level::Notify;
  }
  // The salary of users who may not see pay amounts is spread over the salary lines first: their
  // lines carry hours only, and the timesheet holds its pay once the salary is spread.
  tsFormReadEmployee(PRTH.EmployeeID);
  const bool salaried = PRE.PayType == "Salary" && !PRE.YearlySalary.value().isZero();
  if (userFound && !showPay && salaried) {
    rt::Decimal salary;
    if (!SalaryPerPeriod(PRE.YearlySalary, PRE.PayPeriods, salary)) {
      ui::Message("No pay periods per year have been entered for this employee, so the salary of one pay period "
                  "cannot be worked out.|Please enter the pay periods in the employee's record first.",
                  "No Pay Periods", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    double hours = 0;
    const std::int32_t id = lines.rangeID;
    db::clear(PRTD.file());
    PRTD.TimesheetID = id;
    if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
      while (db::next(PRTD.file()) && PRTD.TimesheetID == id)
        if (PRTD.RecordType == 6)
          hours += (PRTD.RegHours.value() + PRTD.OvtHours.value() + PRTD.PremiumHours.value()).toDouble();
    if (hours != 0) {
      ProrateTimesheetLines(PRTH.TimesheetID, 6, salary);
      lines.ResetSort(true);
      Sum();
    }
  }
  // an empty timesheet is not saved (a line of special type "S" carries withholding alone), and the
  // clerk is told why
  if (gtGross.isZero() && gtDed.isZero() && gtNonTax.isZero()) {
    bool special = false;
    const std::int32_t id = lines.rangeID;
    db::clear(PRTD.file());
    PRTD.TimesheetID = id;
    if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
      while (!special && db::next(PRTD.file()) && PRTD.TimesheetID == id) special = PRTD.SpecialType == "S";
    if (!special) {
      const bool hours = !(gtReg + gtOvt + gtPrem).isZero();
      std::string why = hours ? "This timesheet has hours but no pay: its lines have no rate or amount, so its gross pay, "
                                "non-taxable pay and deductions are all 0.00."
                              : "This timesheet holds no time, pay or deductions.";
      if (hours && salaried)
        why += showPay ? "|For a salaried employee, Distribute Salary spreads the salary over the hours entered."
                       : "|A salaried employee's salary is spread over the hours of the Salary tab's lines when OK is "
                         "pressed: please enter the hours there.";
      else if (hours)
        why += "|Please enter the rates of its lines.";
      ui::Message(why + "|The timesheet was not saved.", "Nothing to Save", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
  }
  TimesheetTotals t;
  t.regHours = gtReg;
  t.ovtHours = gtOvt;
  t.premiumHours = gtPrem;
  t.grossPay = gtGross;
  t.nonTax = gtNonTax;
  t.deductions = gtDed;
  const double estimate = EstimateStandardDeductions(PRTH.EmployeeID, t);
  const rt::Decimal net = gtGross + gtNonTax - gtDed;
  if (net.sign() < 0) {
    if (ui::Message("Posting this timesheet may result in a negative total amount.  This would cause tax and fringe "
                    "benefit calculation problems.  Are you sure you want to save this timesheet?",
                    "Negative Timesheet Warning", ui::Icon::Question, "&No|&Yes") != 2)
      return fw::Level::Notify;
  } else if ((net - rt::Decimal::fromDouble(estimate, 2)).sign() < 0) {  // in cents: no trace of a cent warns
    if (ui::Message("Once Standard Deductions totalling approximately " +
                        EDITCURRENCY(rt::Decimal::fromDouble(estimate, 2), "Amount", "") +
                        " are subtracted from the displayed Gross Pay total, posting this timesheet may result in a "
                        "negative total amount.  This would cause tax and fringe benefit calculation problems.  Are "
                        "you sure you want to save this timesheet?",
                    "Negative Timesheet Warning", ui::Icon::Question, "&No|&Yes") != 2)
      return fw::Level::Notify;
  }
  RepeatInsert = 0;
  DECIMALVARIABLE = Request == fw::InsertRecord ? rt::Decimal::fromRaw(5, 1) : rt::Decimal(0);
  if (weeklyUsed && grid.mode() == 0) grid.Load(1, showPay);
  else if (!weeklyUsed && biWeeklyUsed && grid.mode() == 0) grid.Load(2, showPay);
  return fw::Level::Benign;
}

// The writes of OK, with the header's own save, in one transaction: blank lines go, the grid comes
// back as lines, the job timesheet headers follow. Any failure rolls all of it back and the form
// stays open with the grid still loaded.
int TimesheetForm::SaveRecord() {
  if (!db::beginTransaction({&PRTH.file(), &PRTD.file(), &PRB.file(), &PRTHJ.file()}, TimesheetSaveWait())) {
    ui::Message("This timesheet could not be saved: another user is saving in this company at the moment.|"
                "Nothing was written.  Please press OK again.",
                "Timesheet Not Saved", ui::Icon::Exclamation);
    DECIMALVARIABLE = 0;
    return fw::Level::Notify;
  }
  bool ok = DeleteBlankTimesheetLines(PRTH.TimesheetID);
  bool conflict = false;
  if (ok && grid.mode() != 0 && !grid.WriteBack()) {
    conflict = grid.conflicted();
    if (!conflict) ui::Message(grid.lastError(), "");
    ok = false;
  }
  if (ok) ok = rebuild.Run();
  if (ok) ok = fw::WindowManager::SaveRecord() == fw::Level::Benign;
  if (ok) ok = db::commit();
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    DECIMALVARIABLE = 0;   // the batch window opens nothing further for a timesheet that was not saved
    if (conflict) {
      GridConflict();
      return fw::Level::Notify;
    }
    grid.Settle(false);
    ui::Message("The timesheet was not saved, and nothing of it was written.|It may have been changed by another user.",
                "Timesheet Not Saved", ui::Icon::Exclamation);
    return fw::Level::Notify;
  }
  grid.Settle(true);
  timesheetSaved = true;
  completedByOk = true;
  if (Request == fw::InsertRecord) RefreshBatchLists = 1;
  return fw::Level::Benign;
}

void TimesheetForm::WriteUserLog() {
  if (GLO.LOGUSERACTIVITY != 2) return;
  const bool insert = Request == fw::InsertRecord;
  tsFormReadEmployee(PRTH.EmployeeID);
  const std::string text = std::string(insert ? "Added" : "Changed") + " Timesheet for Employee (" +
                           std::to_string(PRTH.EmployeeID) + ") " + PRE.FullName.clip() + " in batch " +
                           PRTH.BatchID.clip() + ", Period Ending " + tsFormMmDdYy(PRTH.EndDate);
  db::clear(USL.file());
  db::primeAutoNumber(USL.KEYRECORDID);
  USL.UserID = USERID.view();
  USL.Date = rt::today();
  USL.Time = rt::clock();
  USL.Area = "PR Timesheets";
  USL.Text = text.substr(0, 100);
  db::add(USL.file());
}

// A new timesheet's lines count only while the session that took its number runs (see
// TimesheetNumberStillOurs); a stored one's are the timesheet's whatever the session.
bool TimesheetForm::NumberStillOurs(bool saving) {
  if (Request != fw::InsertRecord || viewOnly || timesheetSaved) return true;
  bool ended = false;
  if (TimesheetNumberStillOurs(numberSession, saving, &ended)) return true;
  if (ended) RefusedForGood();
  return false;
}

// A new timesheet that can never be saved (its session ended, its user removed): what it left under
// its number goes at once, not at the next Payroll Processing; the window stays for the clerk to close.
void TimesheetForm::RefusedForGood() {
  grid.rows.clear();
  grid.Settle(true);
  DiscardRefusedWindowLines(PRTH.TimesheetID, false);
  lines.ResetFromFile();
  Sum();
}

// A stored timesheet takes lines while it is open: not while its batch is being posted, nor once it
// was posted (StoredTimesheetTakesLines); found gone, the window keeps what was entered since in an
// open timesheet and closes.
bool TimesheetForm::StoredStillOpen(bool saving) {
  if (Request != fw::ChangeRecord || viewOnly) return true;
  if (postedMeanwhile) return false;
  bool gone = false;
  if (StoredTimesheetTakesLines(PRTH.TimesheetID, saving, gone)) return true;
  if (gone) TimesheetGone();
  return false;
}

// A line's editor stored a line in a stored timesheet: when the timesheet was posted meanwhile, the
// line was written after the posting read it, and is kept in an open timesheet.
void TimesheetForm::AfterLineStored() {
  if (Request != fw::ChangeRecord || viewOnly || postedMeanwhile) return;
  if (KeepLinesOfAPostedTimesheet(openedHeader) == 0) TimesheetGone(false);
}

// The stored timesheet is gone (posted or deleted by another user): the grid's rows are not written,
// what was entered since is kept elsewhere (`keep`: not done yet), and the window closes.
void TimesheetForm::TimesheetGone(bool keep) {
  postedMeanwhile = true;
  grid.rows.clear();
  grid.Settle(true);
  if (keep) KeepLinesOfAPostedTimesheet(openedHeader);
  if (HasWindow()) W().post(ui::Event::CloseWindow);
}

void TimesheetForm::OkAfter() {
  Update();
  // only a timesheet that was really saved is backed up and logged
  if (!completedByOk) return;
  BackupTimesheetFiles();
  // a changed timesheet is logged when it was edited or its header differs from the one opened
  if (Request == fw::InsertRecord || touched || (Incomplete() == 0 && RecordChanged())) WriteUserLog();
  if (OriginalRequest == fw::ViewRecord) W().post(ui::Event::CloseWindow);
}

void TimesheetForm::GridCommand(int mode, char what) {
  if (grid.mode() != mode || viewOnly) return;
  const char* list = mode == 1 ? "?List2" : "?List3";
  const char* editor = mode == 1 ? "UpdatePRTempQ" : "UpdatePRTempQ14";
  switch (what) {
    case 'I':
      if (!tsFormReadEmployee(PRTH.EmployeeID)) {
        ui::Message(kTsInvalidEmployee, "Invalid EmployeeID", ui::Icon::Exclamation);
        return;
      }
      RepeatInsert = 0;
      EntryAction = 'I';
      grid.editing = 0;
      CallExport(editor);
      Sum();
      if (RepeatInsert == 1) Press(Feq(mode == 1 ? "?Insert2" : "?Insert3"));
      W().at(list).selected = grid.rows.empty() ? 0 : 1;
      break;
    case 'C':
      if (!grid.rows.empty()) {
        grid.editing = std::max(1L, W().at(list).selected);
        EntryAction = 'C';
        CallExport(editor);
        grid.editing = 0;
        Sum();
      }
      break;
    case 'D':
      if (!grid.rows.empty()) {
        if (ui::Message("Are you sure you wish to delete this record?", "Confirm Delete", ui::Icon::Question, "&Yes|&No") != 1)
          return;
        const long row = std::max(1L, W().at(list).selected);
        if (row <= static_cast<long>(grid.rows.size())) grid.rows.erase(grid.rows.begin() + (row - 1));
        Sum();
      }
      break;
  }
  ShowGrid();
  touched = true;
  gridChanged = true;
}

// Deletes the lines list's highlighted line and releases the commissions it pays, in one
// transaction: a line is never left without the commissions it sums, nor a commission tagged to a
// line that is gone.
void TimesheetForm::DeleteHighlightedLine() {
  if (lines.Records() == 0 || !lines.UpdateBuffer()) return;
  fw::access(ARIC.file()).Open();
  bool ok = db::beginTransaction({&PRTD.file(), &ARIC.file()}, TimesheetSaveWait());
  if (ok && PRTD.Commission == 1) ok = ReleaseLineCommissions(PRTH.TimesheetID, PRTD.DetailID);
  if (ok) ok = fw::relate(PRTD.file()).Delete(false) == fw::Level::Benign;
  if (ok) ok = db::commit();
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    ui::Message("The line was not deleted, and its commissions were left as they were.|Another user may be "
                "working on this timesheet; please try again.",
                "Line Not Deleted", ui::Icon::Exclamation);
  }
  fw::access(ARIC.file()).Close();
  lines.ResetFromFile();
  Sum();
  MarkTabs();
}

void TimesheetForm::ProrateSalary() {
  tsFormReadEmployee(PRTH.EmployeeID);
  if (PRE.YearlySalary.value().isZero()) {
    ui::Message("No annual salary amount has been entered for this employee.", "No Salary Found", ui::Icon::Information);
    return;
  }
  const int tab = Tab();
  const bool gridTab = tab == kTabWeekly || tab == kTabBiWeekly;
  if ((gridTab && grid.rows.empty()) || (!gridTab && lines.Records() == 0)) {
    ui::Message("It is not possible to prorate the total salary amount, |since no hours have been entered.", "No Hours Found",
                ui::Icon::Information);
    return;
  }
  SalaryDistribution& s = SalaryToDistribute();
  if (!SalaryPerPeriod(PRE.YearlySalary, PRE.PayPeriods, s.amount)) {
    ui::Message("No pay periods per year have been entered for this employee, so the salary of one pay period "
                "cannot be worked out.|Please enter the pay periods in the employee's record first.",
                "No Pay Periods", ui::Icon::Exclamation);
    return;
  }
  // the hours shown are those the salary goes over: the grid's rows on its tabs, else the tab's lines
  s.enteredHours = totalReg + totalOvt + totalPrem;
  if (gridTab) {
    s.enteredHours = rt::Decimal();
    for (const auto& r : grid.rows)
      for (int d = 0; d < grid.days(); ++d) s.enteredHours += r.regHours[d] + r.ovtHours[d] + r.premiumHours[d];
  }
  s.prompt = SalaryPrompt(PRE.PayPeriods);
  s.ok = false;
  DistributeSalary();
  if (!s.ok) return;
  const rt::Decimal salary = s.amount;
  if (!gridTab) {
    if (ProrateTimesheetLines(PRTH.TimesheetID, tab == kTabSalary ? 6 : 1, salary) == ProrateResult::NoHours) {
      ui::Message("It is not possible to prorate the total salary amount, |since no hours have been entered.", "No Hours Found",
                  ui::Icon::Information);
      return;
    }
    lines.ResetSort(true);
  } else {
    double hours = 0;
    for (const auto& r : grid.rows)
      for (int d = 0; d < grid.days(); ++d) hours += (r.regHours[d] + r.ovtHours[d] + r.premiumHours[d]).toDouble();
    if (hours != 0) {
      const double rate = salary.toDouble() / hours;
      for (auto& r : grid.rows) {
        r.line.RegRate = rate;
        r.line.OvtRate = rate;
        r.line.PremiumRate = rate;
        TimesheetGrid::Describe(r, showPay);
      }
      gridChanged = true;
      ShowGrid();
    } else if (grid.rows.size() > 1) {
      ui::Message("It is not possible to prorate the total salary amount, |since no hours have been entered.", "No Hours Found",
                  ui::Icon::Information);
      return;
    }
  }
  touched = true;
  Sum();
}

void TimesheetForm::ChangePeriod() {
  EntryAction = 'C';
  const int reload = grid.mode();
  if (reload && !WriteGridBack()) return;
  const long before = PRTH.EndDate;
  PERIODENDDATE = before;
  SetPayPeriod();
  if (PERIODENDDATE == 0) {
    // a blanked date is no period: the timesheet keeps its own
    PERIODENDDATE = before;
    ui::Message("No pay period end date was entered, so the timesheet keeps its period.", "No Period End Date",
                ui::Icon::Exclamation);
  }
  PRTH.EndDate = PERIODENDDATE.load();
  // a new header is stored by OK; an existing one takes its new period at once
  if (Request == fw::ChangeRecord && !db::put(PRTH.file())) ui::Message(rt::error(), "");
  SetDayHeadings();
  if (reload) LoadGrid(reload);
  touched = true;
  W().display();
}

void TimesheetForm::OvertimeRate() {
  // the weighted average of the regular pay of the hourly lines; the grid's rows are written back first
  if (grid.mode() && !WriteGridBack()) return;
  double hours = 0, earnings = 0;
  const std::int32_t id = lines.rangeID;
  db::clear(PRTD.file());
  PRTD.TimesheetID = id;
  if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
    while (db::next(PRTD.file()) && PRTD.TimesheetID == id)
      if (PRTD.RecordType == 1) {
        hours += PRTD.RegHours.value().toDouble();
        earnings += PRTD.RegEarnings.value().toDouble();
      }
  if (ui::Message("This process will reset the pay rate for all overtime hours|to be equal to the weighted average of "
                  "all the regular pay|line items. Do you wish to continue?",
                  "Confirm Recalculation of Overtime Rate", ui::Icon::Question, "&Yes|&No") != 1)
    return;
  if (hours == 0) {
    ui::Message("No regular hours have been entered on this timesheet, so no overtime rate can be worked out from them.",
                "No Regular Hours", ui::Icon::Exclamation);
    return;
  }
  const double rate = earnings / hours * 1.5;
  db::clear(PRTD.file());
  PRTD.TimesheetID = id;
  if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
    while (db::next(PRTD.file()) && PRTD.TimesheetID == id)
      if (!PRTD.OvtHours.value().isZero()) {
        PRTD.OvtRate = rate;
        PRTD.OvtEarnings = rt::Decimal::fromDouble(PRTD.OvtHours.value().toDouble() * rate, 2);
        db::put(PRTD.file());
      }
  touched = true;
  lines.ResetSort(true);
  Sum();
}

int TimesheetForm::TakeAccepted() {
  const int f = Field();
  ui::Window& w = W();
  // ---- before the window manager
  if (f == Feq("?ENTEREDEMPLOYEE")) {
    if (!InAcceptAll()) return EmployeeTyped();
    return fw::Level::Benign;
  }
  if (f == Feq("?PRTH:EmployeeID")) {
    if (EmployeeNumberBefore() != fw::Level::Benign) return fw::Level::Notify;
  }
  if (f == Feq("?LOCALEMPLOYEENAME") && !InAcceptAll()) {
    const std::uint16_t id = static_cast<std::uint16_t>(std::atol(nameChoice.c_str()));
    if (id == 0) return fw::Level::Notify;
    enteredEmployee = std::to_string(id);
    PRTH.EmployeeID = id;
    w.display();
    if (Request == fw::InsertRecord) {
      Press(Feq("?PRTH:EmployeeID"));
      return fw::Level::Notify;
    }
  }
  if (f == OkControl && Request != fw::ViewRecord) {
    completedByOk = false;
    if (!NumberStillOurs(true) || !StoredStillOpen(true)) return fw::Level::Notify;
    // A user removed from the company saves nothing (the window manager refuses his OK and says so):
    // a new timesheet's lines go at the refusal.
    if (Request == fw::InsertRecord && !timesheetSaved && !viewOnly && !fw::SignedOnUserRefusal().empty()) {
      fw::SignedOnUserMayWrite();
      RefusedForGood();
      return fw::Level::Notify;
    }
    if (OkBefore() != fw::Level::Benign) return fw::Level::Notify;
  }
  // the commands that write lines at once
  for (const char* writes : {"?Insert", "?Change", "?Delete", "?DistributeSalaryDaily", "?DistributeSalaryWeekly",
                             "?DistributeSalaryBiWeekly", "?DistributeSalarySalary", "?RetrievePayPakSalary",
                             "?RetrievePayPakOther"})
    if (f && f == Feq(writes) && (!NumberStillOurs(false) || !StoredStillOpen(false))) {
      if (f == Feq("?Insert")) RepeatInsert = 0;
      return fw::Level::Notify;
    }
  for (const char* grid : {"?Insert2", "?Change2", "?Delete2", "?Insert3", "?Change3", "?Delete3"})
    if (f && f == Feq(grid) && !StoredStillOpen(false)) return fw::Level::Notify;
  if (f == CancelControl) {
    RepeatInsert = 0;
    DECIMALVARIABLE = 0;
  }
  if (int rc = notesTabs.TakeAcceptedBefore(f); rc >= 0) {
    MarkTabs();   // an attachment stored or deleted
    return rc;
  }
  if ((f == Feq("?List2") || f == Feq("?List3")) && KeyCode() == ui::Key::MouseLeft2) {
    // a double click on a grid row changes it
    if (const int change = Feq(f == Feq("?List2") ? "?Change2" : "?Change3"); W().enabled(change)) Press(change);
    return fw::Level::Notify;
  }
  if (f == Feq("?Insert2")) { GridCommand(1, 'I'); return fw::Level::Notify; }
  if (f == Feq("?Change2")) { GridCommand(1, 'C'); return fw::Level::Notify; }
  if (f == Feq("?Delete2")) { GridCommand(1, 'D'); return fw::Level::Notify; }
  if (f == Feq("?Insert3")) { GridCommand(2, 'I'); return fw::Level::Notify; }
  if (f == Feq("?Change3")) { GridCommand(2, 'C'); return fw::Level::Notify; }
  if (f == Feq("?Delete3")) { GridCommand(2, 'D'); return fw::Level::Notify; }
  if (f == Feq("?Insert")) {
    if (!tsFormReadEmployee(PRTH.EmployeeID)) {
      ui::Message(kTsInvalidEmployee, "Invalid EmployeeID", ui::Icon::Exclamation);
      return fw::Level::Notify;
    }
    RepeatInsert = PRB.ReInsert != 0 ? 1 : 0;
    touched = true;
  }
  if (f == Feq("?Delete")) {
    if (viewOnly) return fw::Level::Notify;
    Update();
    touched = true;
    if (ui::Message("Are you sure you wish to delete this record?", "Confirm Delete", ui::Icon::Question, "&Yes|&No") != 1)
      return fw::Level::Notify;
    // the question was asked: the line goes here (its editor would ask again) with its commissions
    DeleteHighlightedLine();
    return fw::Level::Notify;
  }
  if (f == Feq("?DistributeSalaryDaily") || f == Feq("?DistributeSalaryWeekly") || f == Feq("?DistributeSalaryBiWeekly") ||
      f == Feq("?DistributeSalarySalary")) {
    ProrateSalary();
    return fw::Level::Notify;
  }
  if (f == Feq("?RetrievePayPakSalary") || f == Feq("?RetrievePayPakOther")) {
    Update();
    tsFormReadEmployee(PRTH.EmployeeID);
    CallExport("SelectPayPak");
    lines.ResetSort(true);
    Sum();
    const bool salaryTab = f == Feq("?RetrievePayPakSalary");
    if (salaryTab && PayPakResult == 2) Select(Feq("?Sheet1"), kTabOtherPay);
    if (!salaryTab && PayPakResult == 1) Select(Feq("?Sheet1"), kTabSalary);
    return fw::Level::Notify;
  }
  if (f == Feq("?StDedButton")) {
    Update();
    tsFormReadEmployee(PRTH.EmployeeID);
    CallExport("StDedPopup");
    Reset(true);
    return fw::Level::Notify;
  }
  if (f == Feq("?ChangePeriod")) { ChangePeriod(); return fw::Level::Notify; }
  if (f == Feq("?OvertimeRate")) { OvertimeRate(); return fw::Level::Notify; }
  if (f == Feq("?Help")) {
    // the topic of the tab (the Deductions, Notes and Attachments tabs keep the topic set last)
    RepeatInsert = 0;
    static const char* const topics[] = {
        "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_timesheet_",
        "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_weekly_timesheet",
        "html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_salary_timesheet",
        "html/PR_Timesheets_By_Employees.htm#pr_cat_other_pay_tab",
        "html/PR_Timesheets_By_Employees.htm#pr_cat_deductions_tab"};
    if (const int tab = Tab(); tab >= kTabSingleDay && tab <= kTabOtherPay) help.SetTopic(topics[tab - kTabSingleDay]);
    w.pressKey(ui::Key::F1);
    return fw::Level::Notify;
  }
  if (f == Feq("?ALLOWOVERTIME")) ALLOWOVERTIME = static_cast<int>(allowOvertime);

  const int rc = fw::WindowManager::TakeAccepted();

  // ---- after the window manager
  if (f == Feq("?PRTH:EmployeeID")) EmployeeNumberAfter();
  if (f == Feq("?CallLookup")) {
    Update();
    PRE.EmployeeID = PRTH.EmployeeID;
    if (Run(1, fw::SelectRecord) == fw::RequestCompleted) PRTH.EmployeeID = PRE.EmployeeID;
    enteredEmployee = std::to_string(PRTH.EmployeeID);
    w.display();
    Press(Feq("?PRTH:EmployeeID"));
  }
  if (f == OkControl && Request != fw::ViewRecord) OkAfter();
  if (f == Feq("?Insert") || f == Feq("?Change") || f == Feq("?Delete")) {
    // a line not saved ends the repetition, whatever the editor left (it may not have opened)
    if (f == Feq("?Insert") && GLOBALRESPONSE != fw::RequestCompleted) RepeatInsert = 0;
    if (f != Feq("?Delete") && GLOBALRESPONSE == fw::RequestCompleted) AfterLineStored();
    if (postedMeanwhile) RepeatInsert = 0;
    Sum();
    MarkTabs();
  }
  notesTabs.TakeAcceptedAfter(f);
  if (f && (f == notesTabs.InsertButton(true) || f == notesTabs.DeleteButton(true))) MarkTabs();
  return rc;
}

}  // namespace cvnpr

void UpdatePRTimHd() {
  const bool writes = GLOBALREQUEST == fw::InsertRecord || GLOBALREQUEST == fw::ChangeRecord;
  if (writes && !cvnpr::TimesheetRatesReadable()) return;
  cvnpr::TimesheetForm form;
  form.Run();
}
