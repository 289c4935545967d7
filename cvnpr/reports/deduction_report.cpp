// The deduction report: its saved settings (list and form, the report kit configured) and the report
// (PrintDeductionReport): per employee the amounts withheld for one deduction or several combined, the
// employer's match, gross and qualifying wages and hours, for a year, a quarter (from the yearly
// figures) or a range of pay period end or check dates (from the paychecks).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cvnpr/employees/employees.h"
#include "cvnpr/exports.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/window_frame.h"
#include "cvnpr/reports/reports.h"
#include "cvnpr/reports/settings_common.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/report_run.h"
#include "platform/framework/report_settings.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"

CVN_USE_WINDOW_TEMPLATES(cvnprdr_windows);
CVN_USE_REPORT_TEMPLATES(cvnprdr_report);

namespace cvnpr {
namespace deduction {

using rt::Decimal;

constexpr long kBarColour = 14155735;   // D7FFD7, a pale green

std::vector<std::pair<unsigned long, std::string>> listRows(unsigned long id, const char* list) {
  std::vector<std::pair<unsigned long, std::string>> rows;
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = id;
  LL.FieldName = list;
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "PRLIMITS" && LL.LimitID == id &&
           rt::upper(LL.FieldName.clip()) == rt::upper(list))
      rows.emplace_back(+LL.NumericValue, LL.StringValue.clip());
  return rows;
}

struct PrintRow {
  std::uint16_t id = 0;
  std::string name, ssn, note;
  long birth = 0, hire = 0, termination = 0;
  Decimal qualifying, gross, deduction, match, hours;
};

std::string amt(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }
std::string amtBlank(const Decimal& d) { return d.isZero() ? std::string() : amt(d); }

class DeductionReport : public fw::SettingReportRun {
 public:
  DeductionReport(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintDeductionReport",
                          .templateFile = "cvnpr$cvnprdr",
                          .label = "P1$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&GLF.file(), &LL.file(), &PRD.file(), &PRE.file(), &USD.file(), &PRED.file(),
                                    &PRP.file(), &PRPD.file(), &PRTR.file(), &PRTRD.file()},
                          .progressTitlePreview = "Generating Deduction Report"},
                         out, "LimitID", id, std::string()) {}

  void OpenReport(report::Report& r) override {
    SetRunHeading(r);
  }

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    fw::access(PRE.file()).Open();
    text = fw::nothingToPrintText(db::records(PRE.file()));
    fw::access(PRE.file()).Close();
  }

  void PrintSetting(report::Report& r) override;

 private:
  void bar(report::Report& r, const char* band, int& counter) {
    const int b = r.find(band);
    if (b <= 0) return;
    if (PRLIM.ColorBars != 1 || PRLIM.BarColor <= 0) {
      r.setFill(b, report::kNoColour);
      return;
    }
    counter = counter >= 6 ? 1 : counter + 1;
    const auto bgr = static_cast<std::uint32_t>(long(PRLIM.BarColor));
    const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    r.setFill(b, counter <= 3 ? rgb : report::kNoColour);
  }
};

void DeductionReport::PrintSetting(report::Report& r) {
  if (rt::upper(PRLIM.Orientation.clip()) == "L") r.convertToLandscape();
  EXPORTME = 0;
  exportLines.clear();
  const unsigned long id = PRLIM.LimitID;
  // limit lines
  std::vector<std::string> l;
  l.push_back("Payroll > Reports > Deduction Report");
  l.push_back("Report Title: " + PRLIM.ReportTitle.clip());
  if (PRLIM.PrintInactive == 1) l.push_back("Includes Inactive Employees");
  if (EXECPR == 0) l.push_back("Executive Payroll Records Excluded");
  if (PRLIM.SelectedEmployees == 1) l.push_back("Employees: " + PRLIM.NameFrom.clip() + " to " + PRLIM.NameTo.clip());
  else if (PRLIM.SelectedEmployees == 2) {
    std::vector<std::string> pieces;
    for (const auto& [emp, text] : listRows(id, "EmployeeID")) {
      PRE.EmployeeID = static_cast<std::uint16_t>(emp);
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      std::string p = " (" + std::to_string(emp) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
      if (!PRE.Suffix.blank()) p += ". " + PRE.Suffix.clip();
      pieces.push_back(p);
    }
    l.push_back(EarningsListLine(pieces));
  }
  const auto criteria = listRows(id, "PREmpUD");
  if (!criteria.empty()) {
    db::clear(USD.file());
    USD.File = "PREmp";
    const bool prompts = db::set(USD.KEYFILE, USD.KEYFILE) && db::next(USD.file()) && USD.File.clip() == "PREmp";
    for (const auto& [n, text] : criteria)
      l.push_back(n < 1 || n > 15 ? std::string("Employee User Defined:")
                                  : "Employee User Defined: " +
                                        (prompts ? rt::clip(USD.file().fieldRef("U" + std::to_string(n)).get().toString())
                                                 : std::string()) +
                                        " = " + text);
  }
  for (std::string& s : l) s = s.substr(0, 100);
  for (std::size_t k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), k <= l.size() ? l[k - 1] : "");
  for (std::size_t k = 1; k <= 9 && k <= l.size(); ++k)
    if (!rt::clip(l[k - 1]).empty()) exportParameters.push_back(rt::clip(l[k - 1]));
  // title and deductions
  const auto deductions = listRows(id, "Deduction");
  std::string title, multiple;
  if (PRLIM.IncludeOther == 1) {
    title = "Deduction Report - Combined Deductions";
    multiple = "Included Deductions:";
    bool first = true;
    for (const auto& [d, text] : deductions) {
      PRD.DedNumber = static_cast<std::uint16_t>(d);
      multiple += (first ? " " : ", ") + (db::get(PRD.KEYDEDNUMBER) ? PRD.Description.clip() : std::string());
      first = false;
    }
  } else {
    PRD.DedNumber = static_cast<std::uint16_t>(PRLIM.RefTo.value().toInt());
    title = "Deduction Report - " + (db::get(PRD.KEYDEDNUMBER) ? PRD.Description.clip() : std::string());
  }
  r.setValue("LOC:ReportTitle", title);
  r.setValue("MultipleDeductionIndicator", multiple);
  r.setTitle(title);
  const int mode = PRLIM.Quarter;
  const int year = PRLIM.W2Year;
  auto longDate = [](long d) { return rt::format(d, "@d02"); };
  std::string period;
  if (mode == 0) period = "Report for Entire Year " + std::to_string(year);
  else if (mode <= 4) period = "Report for Quarter " + std::to_string(mode) + " " + std::to_string(year);
  else if (mode == 5)
    period = long(PRLIM.DateFrom) == long(PRLIM.DateTo)
                 ? "Pay Period Ending " + longDate(PRLIM.DateFrom)
                 : "Pay Period Ending Dates from " + longDate(PRLIM.DateFrom) + " to " + longDate(PRLIM.DateTo);
  else
    period = long(PRLIM.DateFrom) == long(PRLIM.DateTo)
                 ? "Check Date: " + longDate(PRLIM.DateFrom)
                 : "Check Dates from " + longDate(PRLIM.DateFrom) + " to " + longDate(PRLIM.DateTo);
  r.setValue("DateRangeIndicator", period);
  const bool qualifying = PRLIM.IncludeEarningsSummary != 0;
  for (const char* c : {"QualifyingHead1", "QualifyingHead2", "QualifyingDetail", "QualifyingTotal"}) r.hide(c, !qualifying);
  exportLines.push_back(COMPANYNAME.clip());
  exportLines.push_back(rt::clip(title));
  exportLines.push_back(rt::clip(period) + "\t\t" + rt::clip(multiple));
  exportLines.push_back("");
  exportLines.push_back(std::string("\t\t\t\tTermination\t") + (qualifying ? "Qualifying\t" : "") + "Gross\tEmployee\tEmployer\tHours");
  exportLines.push_back(std::string("Employee Name\tSSN\tBirth Date\tHire Date\tDate\t") + (qualifying ? "Wages\t" : "") +
                        "Wages\tDeduction\tMatch\tWorked\tNotes");
  // the fiscal periods of the year or quarter
  std::set<std::uint16_t> periods;
  db::clear(GLF.file());
  if (db::set(GLF.file()))
    while (db::next(GLF.file())) {
      if (long(GLF.StartDate) == long(GLF.EndDate)) continue;
      if (mode <= 4 && rt::year(long(GLF.StartDate)) != year) continue;
      if (mode >= 1 && mode <= 4 && GLF.Quarter != mode) continue;
      periods.insert(+GLF.FiscalPeriod);
    }
  // the employees
  const bool byId = PRLIM.PrintOrder.clip() == "N";
  const int sel = PRLIM.SelectedEmployees;
  auto nameKey = [](bool suffix) {
    std::string k = rt::upper(rt::left(PRE.LastName.view(), 20) + rt::left(PRE.FirstName.view(), 20) +
                              rt::left(PRE.Middle.view(), 20));
    if (suffix) k += rt::upper(rt::left(PRE.Suffix.view(), 8));
    return k;
  };
  PRE.EmployeeID = PRLIM.EmployeeFrom;
  if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
  const PREMP_Record low = PRE;
  std::string high;
  if (sel == 1 && !byId) {
    PRE.EmployeeID = PRLIM.EmployeeTo;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    high = nameKey(true);
  }
  std::vector<std::uint16_t> ids;
  db::clear(PRE.file());
  if (sel == 1 && byId) PRE.EmployeeID = PRLIM.EmployeeFrom;
  if (sel == 1 && !byId) PRE.LastName = low.LastName, PRE.FirstName = low.FirstName, PRE.Middle = low.Middle;
  const db::Key& key = byId ? PRE.KEYEMPLOYEEID : PRE.KEYEMPLOYEENAME;
  if (db::set(key, key))
    while (db::next(PRE.file())) {
      if (sel == 1 && byId && PRE.EmployeeID > PRLIM.EmployeeTo) break;
      if (sel == 1 && !byId && nameKey(false) > high) break;
      ids.push_back(std::uint16_t(+PRE.EmployeeID));
    }
  const int dedYear = mode >= 5 ? int(rt::year(long(PRLIM.DateTo))) : year;
  const char* q = mode == 0 ? "YTD" : mode == 1 ? "Q1" : mode == 2 ? "Q2" : mode == 3 ? "Q3" : "Q4";
  const std::string qd = mode == 0 ? "Year" : "Quarter" + std::to_string(mode);
  std::vector<PrintRow> rows;
  Decimal tQual, tGross, tDed, tMatch, tHours;
  for (std::uint16_t empId : ids) {
    PRE.EmployeeID = empId;
    if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    if (sel == 2) {
      LL.LimitFile = "PRLimits";
      LL.LimitID = id;
      LL.FieldName = "EmployeeID";
      LL.NumericValue = empId;
      if (!db::get(LL.KEYNUMERIC)) continue;
    }
    if (PRE.Executive == 1 && !(EXECPR != 0 && PRLIM.OtherIncome == 1)) continue;
    if (PRE.Status == 0 && PRLIM.PrintInactive != 1) continue;
    bool pass = true;
    for (const auto& [n, text] : criteria)
      if (n >= 1 && n <= 15 &&
          rt::upper(rt::clip(PRE.file().fieldRef("UD" + std::to_string(n)).get().toString())) != rt::upper(rt::clip(text)))
        pass = false;
    if (!pass) continue;
    PrintRow row;
    bool listed = false, any = false;
    std::set<long> hoursCounted;   // a paycheck's hours count once, however many deductions it carries
    for (const auto& [d, text] : deductions) {
      PRPD.EmployeeID = empId;
      PRPD.DedNumber = Decimal(static_cast<long>(d));
      PRPD.EarningsYear = static_cast<std::uint16_t>(dedYear);
      if (db::get(PRPD.KEYEMPLOYEEDEDYEAR)) any = true;
      else {
        db::clear(PRPD.file());
        if (PRLIM.LocalTax != 1) continue;
      }
      listed = true;
      row.id = empId;
      if (!PRE.PreferredName.blank()) row.name = PRE.LastName.clip() + ", " + PRE.PreferredName.clip();
      else {
        row.name = PRE.LastName.clip() + ", " + PRE.FirstName.clip();
        if (!PRE.Middle.blank()) row.name += " " + PRE.Middle.clip().substr(0, 1) + ".";
        if (!PRE.Suffix.blank()) row.name += " " + PRE.Suffix.clip();
      }
      row.ssn = EarningsSsn(long(PRE.SSN));
      row.birth = PRE.BirthDate, row.hire = PRE.HireDate, row.termination = PRE.TerminationDate;
      if (PRLIM.PriorYear >= 1 && PRLIM.PriorYear <= 15)
        row.note = rt::clip(PRE.file().fieldRef("UD" + std::to_string(PRLIM.PriorYear)).get().toString()).substr(0, 20);
      if (qualifying || mode >= 5) {
        Decimal sum, gross;
        db::clear(PRTR.file());
        PRTR.EmployeeID = empId;
        std::vector<PRTRANS_Record> trans;
        if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
          while (db::next(PRTR.file()) && PRTR.EmployeeID == empId) {
            bool counts = false;
            if (mode == 5) counts = long(PRTR.PeriodEndDate) >= long(PRLIM.DateFrom) && long(PRTR.PeriodEndDate) <= long(PRLIM.DateTo);
            else if (mode == 6) counts = long(PRTR.CheckDate) >= long(PRLIM.DateFrom) && long(PRTR.CheckDate) <= long(PRLIM.DateTo);
            else counts = periods.count(+PRTR.FPPaid) != 0;
            if (counts) trans.push_back(PRTR);
          }
        for (const PRTRANS_Record& t : trans) {
          // the paycheck's line of this deduction
          bool found = false;
          db::clear(PRTRD.file());
          PRTRD.TransID = t.TransID;
          if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
            while (!found && db::next(PRTRD.file()) && long(PRTRD.TransID) == long(t.TransID))
              found = PRTRD.DedNumber == d;
          if (!found) continue;
          sum += t.GrossPay.value();
          if (mode >= 5) {
            row.deduction += PRTRD.Amount.value();
            row.match += PRTRD.MatchAmount.value();
            gross += t.GrossPay.value();
            if (hoursCounted.insert(long(t.TransID)).second)
              row.hours += t.RegHours.value() + t.OvtHours.value() + t.PremiumHours.value();
          }
        }
        if (qualifying) row.qualifying = std::max(row.qualifying, sum);
        // a date range has no yearly gross: the gross pay of the paychecks carrying the deduction
        if (mode >= 5) row.gross = std::max(row.gross, gross);
      }
      if (mode <= 4) {
        PRP.EmployeeID = empId;
        PRP.EarningsYear = static_cast<std::uint16_t>(year);
        if (!db::get(PRP.KEYEMPLOYEEYEAR)) db::clear(PRP.file());
        auto prp = [&](const char* name) { return PRP.file().fieldRef(std::string(q) + name).get().toDecimal(); };
        auto prpd = [&](const std::string& name) { return PRPD.file().fieldRef(name).get().toDecimal(); };
        row.gross = std::max(row.gross, prp("FedGrossUser"));
        row.deduction += prpd(qd + "User");
        row.match += prpd("Match" + qd + "User");
        row.hours = std::max(row.hours, prp("RegHoursUser") + prp("OvertimeHoursUser") + prp("PremiumHoursUser"));
      }
    }
    if (!listed) continue;
    if (PRLIM.LocalTax == 1 || any) {
      tQual += row.qualifying, tGross += row.gross, tDed += row.deduction, tMatch += row.match, tHours += row.hours;
    }
    rows.push_back(row);
  }
  if (rows.empty()) return;
  int counter = 0;
  for (const PrintRow& row : rows) {
    r.setValue("PQEmployeeName", row.name);
    r.setValue("PQSSN", row.ssn);
    r.setValue("PQBirthDate", static_cast<long long>(row.birth));
    r.setValue("PQHireDate", static_cast<long long>(row.hire));
    r.setValue("PQTerminationDate", static_cast<long long>(row.termination));
    r.setValue("PQQualifyingWages", row.qualifying);
    r.setValue("PQGrossWages", row.gross);
    r.setValue("PQEmployeeContribution", row.deduction);
    r.setValue("PQEmployerMatch", row.match);
    r.setValue("PQHours", row.hours);
    r.setValue("PQNote", row.note);
    bar(r, "DETAIL", counter);
    r.print("DETAIL");
    auto date = [](long d) { return rt::trim(rt::format(d, "@d1b")); };
    exportLines.push_back(row.name + "\t" + row.ssn + "\t" + date(row.birth) + "\t" + date(row.hire) + "\t" +
                          date(row.termination) + "\t" + (qualifying ? amt(row.qualifying) + "\t" : "") +
                          amt(row.gross) + "\t" + amt(row.deduction) + "\t" + amt(row.match) + "\t" + amt(row.hours) +
                          "\t" + rt::clip(row.note));
  }
  r.setValue("LOC:TotalQualifyingWages", tQual);
  r.setValue("LOC:TotalGrossWages", tGross);
  r.setValue("LOC:TotalDeduction", tDed);
  r.setValue("LOC:TotalMatch", tMatch);
  r.setValue("LOC:TotalHours", tHours);
  bar(r, "TOTALS", counter);
  r.print("TOTALS");
  exportLines.push_back(std::string("\t\t\t\t\t") + (qualifying ? amt(tQual) + "\t" : "") + amt(tGross) + "\t" +
                        amt(tDed) + "\t" + amt(tMatch) + "\t" + amt(tHours));
}

// ---- the settings

void dedPrint(unsigned long id) {
  REPORTFILTER = std::to_string(id);
  PrintDeductionReport();
}

void dedDefaults(db::File&) {
  PRLIM.PrintInactive = 1;
  PRLIM.OtherIncome = 1;
  PRLIM.PrintOrder = "A";
  PRLIM.W2Year = static_cast<std::uint16_t>(rt::year(rt::today()));
  PRLIM.IncludeEarningsSummary = 1;
  PRLIM.BarColor = kBarColour;
}

enum DedPicker { kDedEmpFrom = 1, kDedEmpTo = 2, kDedDeduction = 3 };

class DeductionLimitsForm : public fw::LimitsForm {
 public:
  using LimitsForm::LimitsForm;
  cvnpr::WindowFrame frame;
  fw::LookupFieldClass empFrom, empTo, deduction;
  fw::QueueListClass list;
  std::string description, note;
  std::vector<std::pair<unsigned long, std::string>> chosen;   // the deductions of the list, by number

  int Init() override {
    int rc = LimitsForm::Init();
    if (rc != fw::Level::Benign) return rc;
    if (PRLIM.Orientation.blank()) PRLIM.Orientation = "P";
    if (PRLIM.BarColor == 0) PRLIM.BarColor = kBarColour;
    empFrom.Init(*this, {.entry = "?PRLIM:EmployeeFrom", .button = "?LookupNumberFrom", .table = &PRE.file(),
                         .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = kDedEmpFrom});
    empTo.Init(*this, {.entry = "?PRLIM:EmployeeTo", .button = "?LookupNumberTo", .table = &PRE.file(),
                       .key = "KEYEMPLOYEEID", .keyField = "EmployeeID", .picker = kDedEmpTo});
    deduction.Init(*this, {.entry = "?PRLIM:RefTo", .button = "?LookupDeduction", .table = &PRD.file(),
                           .key = "KEYDEDNUMBER", .keyField = "DedNumber", .picker = kDedDeduction});
    AddItem(empFrom), AddItem(empTo), AddItem(deduction);
    list.Init(*this, Feq("?DeductionList"));
    AddItem(list);
    for (const auto& [d, text] : listRows(PRLIM.LimitID, "Deduction")) chosen.emplace_back(d, describe(d));
    ShowList();
    W().bindUse("?DeductionDescription", ui::bind(description));
    description = describe(static_cast<unsigned long>(PRLIM.RefTo.value().toInt()));
    FillNotes();
    ApplyRules();
    frame.Open(*this, {Feq("?OK")});
    return rc;
  }
  int TakeEvent() override {
    if (frame.TakeEvent()) return fw::Level::Notify;
    return LimitsForm::TakeEvent();
  }
  int Kill() override {
    frame.Close();
    return LimitsForm::Kill();
  }

  void ApplyRules() override {
    LimitsForm::ApplyRules();
    ui::Window& w = W();
    const UseSwitch show{*this, false}, enable{*this, true};
    const int sel = PRLIM.SelectedEmployees;
    show({"?NumberGroup", "?NameGroup"}, sel == 1);
    show({"?EditList"}, sel == 2);
    if (sel == 1) {
      const bool byId = PRLIM.PrintOrder.clip() == "N";
      show({"?NumberGroup"}, byId);
      show({"?NameGroup"}, !byId);
    }
    PickEmployeesByNumber = PRLIM.PrintOrder.clip() == "N" ? 1 : 0;
    const bool combine = PRLIM.IncludeOther == 1;
    show({"?DeductionList", "?InsertDeduction", "?DeleteDeduction"}, combine);
    show({"?DeductionPrompt", "?PRLIM:RefTo", "?LookupDeduction", "?DeductionDescription"}, !combine);
    const bool dates = PRLIM.Quarter >= 5;
    enable({"?PRLIM:W2Year"}, !dates);
    enable({"?DateFromPrompt", "?PRLIM:DateFrom", "?CalendarFrom", "?DateToPrompt", "?PRLIM:DateTo", "?CalendarTo"}, dates);
    if (int f = Feq("?BarColorSample")) W()[f].bg = PRLIM.BarColor > 0 ? long(PRLIM.BarColor) : -1;
    if (locked_)
      if (int g = Feq("?SettingsGroup")) w.setDisable(g, true);
    w.display();
  }

  int TakeAccepted() override {
    const int f = Field();
    if (!f) return LimitsForm::TakeAccepted();
    if (f == Feq("?InsertDeduction")) {
      Update();
      GLOBALREQUEST = fw::SelectRecord;
      BrowsePRDed();
      if (GLOBALRESPONSE == fw::RequestCompleted) {
        const unsigned long d = PRD.DedNumber;
        if (std::none_of(chosen.begin(), chosen.end(), [&](const auto& c) { return c.first == d; })) {
          chosen.emplace_back(d, PRD.Description.clip());
          std::sort(chosen.begin(), chosen.end());
          ShowList();
          list.SelectId(static_cast<long>(d));
        }
      }
      return fw::Level::Notify;
    }
    if (f == Feq("?DeleteDeduction")) {
      Update();
      const long d = list.CurrentId();
      chosen.erase(std::remove_if(chosen.begin(), chosen.end(), [&](const auto& c) { return long(c.first) == d; }),
                   chosen.end());
      ShowList();
      return fw::Level::Notify;
    }
    if (TakeEmployeeLimitButton(*this, f)) return fw::Level::Notify;
    if (f == Feq("?SaveAndPrint")) {
      Update();
      if (locked_ || Request == fw::ViewRecord) {
        PrintStoredSetting(*this);
        return fw::Level::Notify;
      }
      if (!ReadyToSave() || !SaveDeductionLimitList()) return fw::Level::Notify;
      return LimitsForm::TakeAccepted();
    }
    if (f == Feq("?PRLIM:RefTo") || f == Feq("?LookupDeduction")) {
      const int rc = LimitsForm::TakeAccepted();
      description = describe(static_cast<unsigned long>(PRLIM.RefTo.value().toInt()));
      W().display();
      return rc;
    }
    return LimitsForm::TakeAccepted();
  }

  int TakeSelected() override {
    const int f = Field();
    if (f && (((f == Feq("?PRLIM:EmployeeTo") || f == Feq("?LookupNumberTo")) && PRLIM.EmployeeTo == 0) ||
              ((f == Feq("?PRLIM:NameTo") || f == Feq("?LookupNameTo")) && PRLIM.NameTo.blank()))) {
      PRLIM.NameTo = PRLIM.NameFrom.clip();
      PRLIM.EmployeeTo = PRLIM.EmployeeFrom;
      W().display();
    }
    return LimitsForm::TakeSelected();
  }

  int TakeCompleted() override {
    if (Request != fw::ViewRecord) {
      Update();
      if (!ReadyToSave()) return fw::Level::Notify;
      if (!SaveDeductionLimitList()) return fw::Level::Notify;
    }
    return LimitsForm::TakeCompleted();
  }

 private:
  static std::string describe(unsigned long d) {
    if (d == 0) return {};
    fw::access(PRD.file()).Open();
    PRD.DedNumber = static_cast<std::uint16_t>(d);
    std::string s = db::get(PRD.KEYDEDNUMBER) ? PRD.Description.clip() : std::string();
    fw::access(PRD.file()).Close();
    return s;
  }
  void ShowList() {
    list.Clear();
    for (const auto& [d, text] : chosen) {
      fw::QueueRow& row = list.Add();
      row.fields = {std::to_string(d), text};
      row.id = static_cast<long>(d);
    }
    list.Display();
  }
  void FillNotes() {
    const int f = Feq("?UserDefList");
    if (!f) return;
    W()[f].items.clear();
    std::vector<std::string> labels{"None"};
    fw::access(USD.file()).Open();
    db::clear(USD.file());
    USD.File = "PREmp";
    if (db::set(USD.KEYFILE, USD.KEYFILE) && db::next(USD.file()) && USD.File.clip() == "PREmp")
      for (int n = 1; n <= 10; ++n)
        labels.push_back(rt::clip(USD.file().fieldRef("U" + std::to_string(n)).get().toString()).substr(0, 20));
    fw::access(USD.file()).Close();
    for (std::size_t k = 0; k < labels.size(); ++k) {
      ui::ListItem item;
      item.text = labels[k];
      item.value = std::to_string(k);
      W()[f].items.push_back(item);
    }
    note = std::to_string(PRLIM.PriorYear < labels.size() ? PRLIM.PriorYear : 0);
    W().bindUse("?UserDefList", ui::bind(note));
  }
  // A setting needs its deduction: an empty list or no single deduction keeps the form open.
  bool ReadyToSave() {
    if (PRLIM.IncludeOther == 1 && chosen.empty()) {
      Select(Feq("?DeductionList"));
      return false;
    }
    if (PRLIM.IncludeOther != 1 && PRLIM.RefTo.value().isZero()) {
      Select(Feq("?PRLIM:RefTo"));
      return false;
    }
    return true;
  }
  // The setting's "Deduction" rows as the window holds them, written together: a failure leaves the
  // rows as they were and keeps the form open.
  bool SaveDeductionLimitList() {
    PRLIM.ModifyDate = rt::today();
    PRLIM.PriorYear = static_cast<std::uint8_t>(rt::numberFromText(note).toLong());
    std::vector<unsigned long> numbers;
    if (PRLIM.IncludeOther == 1)
      for (const auto& c : chosen) numbers.push_back(c.first);
    else
      numbers.push_back(static_cast<unsigned long>(PRLIM.RefTo.value().toInt()));
    const unsigned long id = PRLIM.LimitID;
    fw::access(LL.file()).Open();
    bool ok = db::beginTransaction({&LL.file()}, 5);
    std::vector<std::uint32_t> old;
    if (ok) {
      db::clear(LL.file());
      LL.LimitFile = "PRLimits";
      LL.LimitID = id;
      LL.FieldName = "Deduction";
      if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
        while (db::next(LL.file()) && rt::upper(LL.LimitFile.clip()) == "PRLIMITS" && LL.LimitID == id &&
               rt::upper(LL.FieldName.clip()) == "DEDUCTION")
          if (!db::del(LL.file())) {
            ok = false;
            break;
          }
      for (unsigned long d : numbers) {
        if (!ok) break;
        db::clear(LL.file());
        LL.LimitFile = "PRLimits";
        LL.LimitID = id;
        LL.FieldName = "Deduction";
        LL.NumericValue = d;
        ok = db::add(LL.file());
      }
      const std::string reason = rt::error();
      if (ok) ok = db::commit();
      else db::rollback();
      if (!ok) ui::Message(reason + " Inserting LimList", "", ui::Icon::Exclamation);
    }
    fw::access(LL.file()).Close();
    return ok;
  }
};

}  // namespace deduction
}  // namespace cvnpr

void PrintDeductionReport() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprdr_report_reports();
  cvnpr::UseReportKit();
  const unsigned long id = static_cast<unsigned long>(rt::numberFromText(REPORTFILTER.clip()).toLong());
  EXPORTME = 0;
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  out.offerExport = true;
  cvnpr::deduction::DeductionReport run(out, id);
  run.Run();
  cvnpr::StoreReportOutput(out);
}

void UpdateDeductionReportLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  using namespace cvnpr::deduction;
  (void)cvnprdr_windows_templates();
  fw::LimitsFormDesc d;
  d.window = {.procedure = "UpdateDeductionReportLimits",
              .templateFile = "cvnpr$cvnprdr",
              .label = "P3$FORM",
              .files = {&LL.file(), &PRD.file(), &PRE.file(), &USD.file(), &USR.file()},
              .procedures = {{kDedEmpFrom, BrowsePREmp}, {kDedEmpTo, BrowsePREmp}, {kDedDeduction, BrowsePRDed}}};
  d.reportName = "Deduction Report";
  d.currentUser = USERID.clip();
  d.itemName = "Deduction Report";
  d.users = &USR.file();
  d.defaults = dedDefaults;
  d.deleteLists = cvnpr::DeletePRLimitLists;
  d.print = dedPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.titleKept = 32;
  d.calendars = {{"?CalendarFrom", "?PRLIM:DateFrom", "DateFrom"}, {"?CalendarTo", "?PRLIM:DateTo", "DateTo"}};
  DeductionLimitsForm form(std::move(d), PRLIM.file());
  form.Run();
}

void BrowseDeductionReportLimits() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnprdr_windows_templates();
  fw::LimitsListDesc d;
  d.procedure = "BrowseDeductionReportLimits";
  d.templateFile = "cvnpr$cvnprdr";
  d.label = "P2$QUICKWINDOW";
  d.settings = &PRLIM.file();
  d.users = &USR.file();
  d.reportName = "Deduction Report";
  d.currentUser = USERID.clip();
  d.form = UpdateDeductionReportLimits;
  d.print = cvnpr::deduction::dedPrint;
  d.printPreview = &GLO.PRINTPREVIEW;
  d.files = {&ML.file()};
  d.favourites = &ML.file();
  d.favouriteName = "P/R Deduction Report";
  d.onlyLimitID = GLOBALREPORTLIMIT;
  fw::BrowseLimits(d);
}
