// The earnings report (PrintPREarnings): the posted paychecks of the chosen employees with their
// hours, earnings, withholdings and net pay; in the detail format each paycheck with its detail lines,
// deductions, accruals, fringes and vacation, sick and pension used; employee blocks in the detail and
// summary formats; grand totals in every format. Every figure is read from what posting kept on the
// paycheck and its lines; only the state detail rebuilds a paycheck's figures from the lines of the
// chosen state.
#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "cvnpr/frame/transaction_runs.h"
#include "cvnpr/reports/reports.h"
#include "cvnpr/reports/settings_common.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/report_run.h"
#include "platform/gross/posted_locals.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnpred_earnings);

namespace cvnpr {

using rt::Decimal;

std::string EarningsSsn(long ssn) {
  std::string d = std::to_string(ssn < 0 ? -static_cast<long long>(ssn) : static_cast<long long>(ssn));
  if (d.size() < 9) d = std::string(9 - d.size(), '0') + d;
  return d.substr(0, 3) + "-" + d.substr(3, 2) + "-" + d.substr(5);
}

std::string EarningsListLine(const std::vector<std::string>& pieces) {
  std::string line = "Employees:";
  for (const std::string& p : pieces) {
    line += p;
    if (rt::clip(line).size() >= 100) {
      // cut at the first blank between positions 90 and 100 (counted from 1), else at 100
      std::size_t cut = std::string::npos;
      for (std::size_t k = 89; k < 100 && k < line.size(); ++k)
        if (line[k] == ' ') {
          cut = k;
          break;
        }
      if (cut != std::string::npos) return line.substr(0, cut) + "...";
      return line.substr(0, 100);
    }
  }
  return line;
}

namespace {

// An amount as the export writes it: the picture "@n-19.2" without its blanks ("-1,234.50"), made
// without the picture machinery (the report writes tens of these per paycheck).
std::string amt(const Decimal& d) {
  std::string digits = d.abs().toString(2);   // "1234.50", rounded half away from zero
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point), out;
  if (whole.size() > 16) return rt::trim(rt::format(d, "@n-19.2"));   // beyond the picture: its own overflow text
  for (std::size_t k = 0; k < whole.size(); ++k) {
    if (k && (whole.size() - k) % 3 == 0) out += ',';
    out += whole[k];
  }
  const bool negative = d < Decimal() && digits != "0.00";
  return (negative ? "-" : "") + out + digits.substr(point);
}
std::string amtReal(double v) { return amt(Decimal::fromDouble(v, 2)); }
std::string dateText(long d) { return rt::trim(rt::format(d, "@d1b")); }
std::string dashes(std::size_t n) { return std::string(n, '-'); }

std::string tabs(std::initializer_list<std::string> fields) {
  std::string s;
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) s += '\t';
    s += f;
    first = false;
  }
  return s;
}

// The totals of one employee or of the whole report.
struct EarnTotals {
  Decimal RegHours, OvrHours, RegEarn, OvrEarn, OtherEarnings, NonTax, Gross, Fed, State, SS, MC, Local, SDI, Tier2,
      Net, Deposit;
  Decimal AccSS, AccMC, AccWC, AccLiab, AccFedUP, AccStateUP, AccTier2;
  Decimal VacationHours, SickHours, PensionHours, VacationPay, SickPay, PensionPay;
  bool anyVsp() const {
    return !VacationHours.isZero() || !SickHours.isZero() || !PensionHours.isZero() || !VacationPay.isZero() ||
           !SickPay.isZero() || !PensionPay.isZero();
  }
};

// The figures of one distribution type (or one paycheck's detail lines).
struct DistTotals {
  Decimal RegHours, OvrHours, PremHours, Gross, FICA, FedUn, StUn, WC, Union, Liab, Total;
  void add(const DistTotals& o) {
    RegHours += o.RegHours, OvrHours += o.OvrHours, PremHours += o.PremHours, Gross += o.Gross, FICA += o.FICA;
    FedUn += o.FedUn, StUn += o.StUn, WC += o.WC, Union += o.Union, Liab += o.Liab, Total += o.Total;
  }
};

struct SumEntry {
  std::string description;
  Decimal amount;
};
using SumQueue = std::map<std::string, SumEntry>;   // by id, compared as text

void merge(SumQueue& q, const std::string& id, const std::string& description, const Decimal& amount) {
  auto it = q.find(id);
  if (it == q.end()) q.emplace(id, SumEntry{description, amount});
  else it->second.amount += amount;
}

// Orders a view of one employee's rows of the paychecks numbered low to high: by the paycheck number's
// key, or by the employee's key with the employee set in the record buffer.
void paycheckRange(db::View& v, const db::Key& byNumberKey, const db::Key& employeeKey, bool byNumber, long low,
                   long high) {
  v.setOrder(byNumber ? byNumberKey : employeeKey);
  if (!byNumber) v.setRange(1);
  v.setRange("TransID", static_cast<long long>(low), static_cast<long long>(high));
}

class EarningsReport : public fw::SettingReportRun {
 public:
  EarningsReport(fw::ReportOutput& out, unsigned long id)
      : SettingReportRun({.procedure = "PrintPREarnings",
                          .templateFile = "cvnpr$cvnpred",
                          .label = "P43$REPORT",
                          .view = &PRLIM.file(),
                          .viewName = "PRLimits",
                          .files = {&GLF.file(), &LL.file(), &PRD.file(), &PRDET.file(), &PRF.file(), &SYS.file(),
                                    &USD.file(), &PRE.file(), &GLM.file(), &PRTRD.file(), &PRUNTR.file(), &PRTR.file(),
                                    &PRS.file()}},
                         out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "Earnings Detail Report.pdf")) {}

  void OpenReport(report::Report& r) override {
    SetRunHeading(r);
  }

  void NothingToPrint(std::string& title, std::string& text) override {
    title = "Nothing to Print...";
    fw::access(PRTR.file()).Open();
    text = fw::nothingToPrintText(db::records(PRTR.file()));
    fw::access(PRTR.file()).Close();
  }

  void PrintSetting(report::Report& r) override;

 private:
  report::Report* r_ = nullptr;
  std::string format_;
  bool simplified_ = false, railroad_ = false, firstEmployee_ = true;
  std::string ficaHeading_ = "FICA", ssAccLabel_ = "Social Security:", fedUnAccLabel_ = "Federal Unempl:";
  // A Canadian company's CPP and EI, kept in the Social Security and Medicare figures, by their names.
  std::string ssLabel_ = "Social Sec:", mcLabel_ = "Medicare:", mcAccLabel_ = "Medicare:";
  std::string vacSickPen_, vacHours_, vacAmt_, sickHours_, sickAmt_, penHours_, penAmt_;
  std::vector<std::string> limits_;
  std::vector<std::pair<unsigned long, std::string>> criteria_;
  bool stateDetail_ = false;
  // per paycheck
  Decimal newGross_, ovtHours_, ovtEarnings_, otherEarnings_;
  Decimal deposit_;   // what the paycheck's direct-deposit deductions paid into the employee's accounts
  std::string paidUnpaid_;
  // per employee and report
  long count_ = 0, printedChecks_ = 0;
  EarnTotals emp_, grand_;
  std::map<std::string, DistTotals> empDist_, grandDist_;
  SumQueue eq_, gd_, fq_, gf_;
  std::map<std::uint16_t, std::string> dedNames_;   // descriptions of the deductions met, read once
  std::map<std::uint16_t, bool> depositDeds_;        // and whether each is a direct deposit
  std::map<std::uint32_t, std::string> fringeNames_;   // and of the fringes
  std::map<std::string, std::string> accountNames_;    // and of the ledger accounts (simplified lines)
  // The deduction rows and detail lines of the employee's chosen paychecks, read once per employee
  // (by the transaction key when the paychecks lie close together, else by the employee's keys:
  // posting writes the paycheck's employee on both) and kept in transaction order; within a
  // paycheck the lines keep the order they were posted in.
  struct DedRow {
    long trans;
    std::uint16_t number;
    Decimal amount;
  };
  std::vector<DedRow> empDeds_;
  std::vector<PRDETAIL_Record> empLines_;
  bool wholeLines_ = false;   // the lines are read whole (detail lines or a state detail), else in part
  // Without listed lines or a state detail, the kept paychecks' deduction rows and the employee's
  // share summed from their lines, read for the whole report before the first employee (a few reads
  // of the transaction key instead of two per employee).
  struct PaycheckRows {
    std::vector<std::pair<std::uint16_t, Decimal>> deds;
    Decimal wc, unemp, liab;
  };
  std::unordered_map<long, PaycheckRows> chosenRows_;
  bool readAtOnce_ = false;
  // The chosen paychecks themselves, by employee, from the same read while they are not too many to
  // keep (else each employee's are read with the employee).
  static constexpr std::size_t kKeptPaychecks = 40000;
  std::unordered_map<std::uint16_t, std::vector<PRTRANS_Record>> keptPaychecks_;
  bool paychecksKept_ = false;

  bool paycheckChosen() const;
  void readChosenRows(const std::vector<PREMP_Record>& employees);
  void readEmployeeRows(const std::vector<PRTRANS_Record>& trans);
  // The kept lines of the current paycheck.
  std::pair<const PRDETAIL_Record*, const PRDETAIL_Record*> paycheckLines() const;

  void set(const char* use, const Decimal& d) { r_->setValue(use, d); }
  void set(const char* use, const std::string& s) { r_->setValue(use, s); }
  void band(const char* name) { r_->print(name); }
  void line(std::string s) { exportLines.push_back(std::move(s)); }

  void start(report::Report& r);
  void buildLimits();
  void openRanges();
  bool employeePasses();
  void employee();
  void transaction();
  void stateDetail();
  void detailLines();
  void deductions();
  // The current paycheck's deduction rows (number, amount); `atOnce` the rows read for the whole report.
  std::vector<std::pair<std::uint16_t, Decimal>> paycheckDeductions(const PaycheckRows** atOnce = nullptr) const;
  bool isDeposit(std::uint16_t number);
  void extras();
  void employeeEnd();
  void reportEnd();
  void totalsBand(const char* band, const char* title, const EarnTotals& t, bool employee);
  void accrualsBand(const char* band, const EarnTotals& t);
  void distBand(const char* band, const std::string& title, const DistTotals& d, bool employee);
  // A heading band and export line, then a band and an export line for each summed entry (by id, or
  // by description), its fields <prefix>:Description and <prefix>:Amount.
  void sumBands(const char* head, const char* title, const char* each, const std::string& prefix, const SumQueue& q,
                bool byDescription);
  void vspBand(const char* band, const Decimal& vh, const Decimal& sh, const Decimal& ph, const Decimal& vp,
               const Decimal& sp, const Decimal& pp, std::size_t n);
  void employeeHeading();
  bool lineOutsideState() const;
};

void EarningsReport::PrintSetting(report::Report& r) {
  r_ = &r;
  start(r);
  buildLimits();
  openRanges();
  // the employees in the chosen order and range
  const std::string order = PRLIM.PrintOrder.clip();
  const int selection = PRLIM.SelectedEmployees;
  // user-defined criteria of the setting
  criteria_.clear();
  LL.LimitFile = "PRLimits";
  LL.LimitID = PRLIM.LimitID;
  LL.FieldName = "PREmpUD";
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file())) {
      if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != PRLIM.LimitID ||
          rt::upper(LL.FieldName.clip()) != "PREMPUD")
        break;
      criteria_.emplace_back(+LL.NumericValue, LL.StringValue.clip());
    }
  // a name range's bounds: the names of the range's end employees
  std::string lowName, highName;
  if (selection == 1 && order != "N") {
    auto boundOf = [](std::uint16_t id, bool withSuffix) {
      PRE.EmployeeID = id;
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      std::string s = rt::upper(rt::left(PRE.LastName.view(), 20) + rt::left(PRE.FirstName.view(), 20) +
                                rt::left(PRE.Middle.view(), 20));
      if (withSuffix) s += rt::upper(PRE.Suffix.clip());
      return std::make_pair(s, PREMP_Record(PRE));
    };
    auto low = boundOf(PRLIM.EmployeeFrom, false);
    highName = boundOf(PRLIM.EmployeeTo, true).first;
    lowName = low.first;
    db::clear(PRE.file());
    PRE.LastName = low.second.LastName;
    PRE.FirstName = low.second.FirstName;
    PRE.Middle = low.second.Middle;
  } else {
    db::clear(PRE.file());
    if (selection == 1) PRE.EmployeeID = PRLIM.EmployeeFrom;
  }
  const db::Key& key = order == "N" ? PRE.KEYEMPLOYEEID : PRE.KEYEMPLOYEENAME;
  std::vector<PREMP_Record> ids;   // each employee as read, kept whole
  if (db::set(key, key))
    while (db::next(PRE.file())) {
      if (selection == 1) {
        if (order == "N") {
          if (PRE.EmployeeID > PRLIM.EmployeeTo) break;
        } else {
          const std::string name = rt::upper(rt::left(PRE.LastName.view(), 20) + rt::left(PRE.FirstName.view(), 20) +
                                             rt::left(PRE.Middle.view(), 20));
          if (name > highName) break;
        }
      }
      ids.push_back(PRE);
    }
  readChosenRows(ids);
  for (const PREMP_Record& e : ids) {
    static_cast<PREMP_Record&>(PRE) = e;
    if (!employeePasses()) continue;
    employee();
  }
  chosenRows_.clear();
  keptPaychecks_.clear();
  reportEnd();
}

void EarningsReport::start(report::Report& r) {
  GLO.PERCENTCOMPLETE = 0;
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  // A railroad employer (the company's "Railroad Payroll" flag) prints its tier I, tier II and RUIA
  // labels and figures; for any other company the tier II figures print and total as 0.
  railroad_ = SYS.PayrollType == 1;
  format_ = PRLIM.LabelFormat.clip();
  std::string title;
  if (format_ == "D") title = "Earnings Detail Report";
  else if (format_ == "S") title = "Earnings Summary Report";
  else if (format_ == "T") title = "Earnings Total Report";
  else {
    format_ = "D";
    PRLIM.LabelFormat = "D";
    const PRLIMITS_Record kept = PRLIM;
    if (db::get(PRLIM.KEYLIMITID)) {
      PRLIM.LabelFormat = "D";
      db::put(PRLIM.file());
    }
    static_cast<PRLIMITS_Record&>(PRLIM) = kept;
    title = "Earnings Detail Report";
  }
  simplified_ = PRLIM.NonTaxDeductions != 0;
  set("EarningsReportTitle", title);
  r.setTitle(title);
  if (rt::upper(PRLIM.Orientation.clip()) == "L") r.convertToLandscape();
  const std::string vac = SYS.VacationTitle.clip(), sick = SYS.SickTitle.clip(), pen = SYS.PensionTitle.clip();
  vacSickPen_ = vac + ", " + sick + ", and " + pen;
  vacHours_ = vac + " Hours Used:";
  vacAmt_ = vac + " Amount Used:";
  sickHours_ = sick + " Hours Used:";
  sickAmt_ = sick + " Amount Used:";
  penHours_ = pen + " Hours Used:";
  penAmt_ = pen + " Amount Used:";
  set("VacSickPenPrompt", vacSickPen_);
  set("VacHoursPrompt", vacHours_);
  set("VacAmtPrompt", vacAmt_);
  set("SickHoursPrompt", sickHours_);
  set("SickDollarsPrompt", sickAmt_);
  set("PenHoursPrompt", penHours_);
  set("PenDollarsPrompt", penAmt_);
  if (COUNTRY.clip() == "Canada" && !railroad_) {
    ficaHeading_ = "CPP/EI", ssAccLabel_ = "CPP:", ssLabel_ = "CPP:", mcLabel_ = "EI:", mcAccLabel_ = "EI:";
    for (int k = 1; k <= 3; ++k) r.setText("FicaHeading" + std::to_string(k), "CPP/EI");
    for (int k = 1; k <= 6; ++k) {
      r.setText("SocialSecLabel" + std::to_string(k), "CPP:");
      r.setText("MedicareLabel" + std::to_string(k), "EI:");
    }
  }
  if (railroad_) {
    ficaHeading_ = "RR Tax", ssAccLabel_ = "Tier I Tax:", fedUnAccLabel_ = "RUIA:";
    for (int k = 1; k <= 3; ++k) {
      r.setText("FicaHeading" + std::to_string(k), "RR Tax");
      r.setText("FedUnHeading" + std::to_string(k), "RUIA");
    }
    for (int k = 1; k <= 6; ++k) r.setText("SocialSecLabel" + std::to_string(k), "Tier I Tax:");
    for (int k = 2; k <= 4; ++k) r.setText("FedUnLabel" + std::to_string(k), "RUIA:");
    for (int k : {1, 2, 3, 5}) {
      r.unhide("TierIILabel" + std::to_string(k));
      r.unhide("TierIIValue" + std::to_string(k));
    }
    if (PRLIM.IncludeOther)
      for (int k : {4, 6}) {
        r.unhide("TierIILabel" + std::to_string(k));
        r.unhide("TierIIValue" + std::to_string(k));
      }
  }
  r.hide("?PRE:SSN", PRLIM.OtherIncome == 0);
  // the export's head
  EXPORTME = 0;
  exportLines.clear();
  line(COMPANYNAME.clip());
  line(title);
  line("");
  line("\t\t\tEarnings");
  line("Check Info\tPeriod End\tHours\tHourly\tOther\tNon Tax\tGross Pay\t\t\tWithholdings\t\t\t\tNet Pay");
}

std::string periodLabel(std::uint16_t n) {
  GLF.FiscalPeriod = n;
  return db::get(GLF.KEYFISCALPERIODDOWN) ? GLF.Label.clip() : std::string();
}

std::string stateLine(const char* head, const std::string& id) {
  PRS.StateID = id.substr(0, 2);
  std::string name = db::get(PRS.KEYSTATEID) ? PRS.StateName.clip() : std::string();
  return head + rt::clip(id.substr(0, 2)) + " - " + name;
}

void EarningsReport::buildLimits() {
  limits_.clear();
  auto add = [this](const std::string& s) { limits_.push_back(s.substr(0, 100)); };
  add("Payroll > Reports > Earnings Detail");
  add("Report Title: " + std::string(PRLIM.ReportTitle.view()));
  if (!PRLIM.PaidEarnings && PRLIM.UnpaidEarnings) add("Do NOT Print Paid Earnings");
  if (PRLIM.PaidEarnings && !PRLIM.UnpaidEarnings) add("Do NOT Print Unpaid Earnings");
  auto periods = [&](const char* one, const char* many, std::uint16_t from, std::uint16_t to, const std::string& fromText,
                     const std::string& toText) {
    if (from == to) add(std::string(one) + fromText + ")" + periodLabel(from));
    else add(std::string(many) + fromText + ")" + periodLabel(from) + " to (" + toText + ")" + periodLabel(to));
  };
  if (PRLIM.SelectedFP)
    periods("Fiscal Period (", "Fiscal Periods from (", PRLIM.FPFrom, PRLIM.FPTo, std::to_string(PRLIM.FPFrom),
            std::to_string(PRLIM.FPTo));
  if (PRLIM.SelectedRef) {
    const Decimal from = PRLIM.RefFrom.value(), to = PRLIM.RefTo.value();
    const std::string ft = from.toString(), tt = to.toString();
    if (from == to) add("Paid Fiscal Period (" + ft + ")" + periodLabel(std::uint16_t(from.toInt())));
    else
      add("Paid Fiscal Periods from (" + ft + ")" + periodLabel(std::uint16_t(from.toInt())) + " to (" + tt + ")" +
          periodLabel(std::uint16_t(to.toInt())));
  }
  if (PRLIM.SelectedDates)
    add("Pay Period Ending Dates: " + rt::format(long(PRLIM.DateFrom), "@d01") + " TO " +
        rt::format(long(PRLIM.DateTo), "@d01"));
  if (PRLIM.SelectedCheckDates)
    add("Check Dates: " + rt::format(long(PRLIM.CheckDateFrom), "@d01") + " TO " +
        rt::format(long(PRLIM.CheckDateTo), "@d01"));
  if (PRLIM.SelectedState && !PRLIM.StateID.blank()) add(stateLine("State of Residence: ", PRLIM.StateID.clip()));
  if (PRLIM.IncludeUnionFringes && !PRLIM.AccountFrom.blank())
    add(stateLine("Detail for Tax State: ", PRLIM.AccountFrom.clip()));
  if (PRLIM.IncludeTaxDeferred && !PRLIM.AccountTo.blank())
    add(stateLine("Detail for Unemployment State: ", PRLIM.AccountTo.clip()));
  if (PRLIM.IncludeLocalitySummary && !PRLIM.Groups.blank())
    add(stateLine("Detail for Workers Comp State: ", PRLIM.Groups.clip()));
  add(PRLIM.PriorYear ? "Non-Taxable Pay Included in Gross" : "Non-Taxable Pay Excluded from Gross");
  const std::string order = PRLIM.PrintOrder.clip();
  if (PRLIM.SelectedEmployees == 1) {
    if (order != "N") {
      if (PRLIM.NameFrom.clip() != PRLIM.NameTo.clip()) {
        add("Sort by Employee Name");
        add("Employees: " + PRLIM.NameFrom.clip() + " TO " + PRLIM.NameTo.clip());
      } else {
        add("Employee: " + PRLIM.NameFrom.clip());
      }
    } else {
      auto nameOf = [](std::uint16_t id) {
        PRE.EmployeeID = id;
        return db::get(PRE.KEYEMPLOYEEID) ? PRE.FullName.clip() : std::string();
      };
      PRLIM.NameFrom = nameOf(PRLIM.EmployeeFrom);
      PRLIM.NameTo = nameOf(PRLIM.EmployeeTo);
      if (PRLIM.EmployeeFrom != PRLIM.EmployeeTo) {
        add("Sort by Employee ID");
        add("Employees: (" + std::to_string(PRLIM.EmployeeFrom) + ") " + PRLIM.NameFrom.clip() + " TO (" +
            std::to_string(PRLIM.EmployeeTo) + ") " + PRLIM.NameTo.clip());
      } else {
        add("Employee: (" + std::to_string(PRLIM.EmployeeFrom) + ") " + PRLIM.NameFrom.clip());
      }
    }
  } else if (PRLIM.SelectedEmployees == 2) {
    add(order == "N" ? "Sort by Employee ID" : "Sort by Employee Name");
    std::vector<std::string> pieces;
    std::vector<unsigned long> listed;
    LL.LimitFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    LL.FieldName = "EmployeeID";
    LL.NumericValue = 0;
    if (db::set(LL.KEYNUMERIC, LL.KEYNUMERIC))
      while (db::next(LL.file())) {
        if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != PRLIM.LimitID ||
            rt::upper(LL.FieldName.clip()) != "EMPLOYEEID")
          break;
        listed.push_back(std::uint32_t(+LL.NumericValue));
      }
    for (unsigned long id : listed) {
      PRE.EmployeeID = static_cast<std::uint16_t>(id);
      if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
      std::string p = " (" + std::to_string(id) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip();
      if (!PRE.Suffix.blank()) p += ", " + PRE.Suffix.clip();
      pieces.push_back(p);
    }
    add(EarningsListLine(pieces));
  }
  // user-defined criteria
  std::vector<std::pair<unsigned long, std::string>> criteria;
  LL.LimitFile = "PRLimits";
  LL.LimitID = PRLIM.LimitID;
  LL.FieldName = "PREmpUD";
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file())) {
      if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != PRLIM.LimitID ||
          rt::upper(LL.FieldName.clip()) != "PREMPUD")
        break;
      criteria.emplace_back(+LL.NumericValue, LL.StringValue.clip());
    }
  if (!criteria.empty()) {
    db::clear(USD.file());
    USD.File = "PREmp";
    const bool prompts = db::set(USD.KEYFILE, USD.KEYFILE) && db::next(USD.file()) && USD.File.clip() == "PREmp";
    for (const auto& [n, text] : criteria) {
      if (n < 1 || n > 15) {
        add("Employee User Defined:");
        continue;
      }
      std::string prompt =
          prompts ? rt::clip(USD.file().fieldRef("U" + std::to_string(n)).get().toString()) : std::string();
      add("Employee User Defined: " + prompt + " = " + text);
    }
  }
  for (std::size_t k = 1; k <= 12; ++k) set(("LIMIT" + std::to_string(k)).c_str(), k <= limits_.size() ? limits_[k - 1] : "");
  for (std::size_t k = 1; k <= 9 && k <= limits_.size(); ++k)
    if (!rt::clip(limits_[k - 1]).empty()) exportParameters.push_back(rt::clip(limits_[k - 1]));
}

void EarningsReport::openRanges() {
  if (PRLIM.SelectedFP && PRLIM.FPTo == 0) PRLIM.FPTo = 57599;
  if (PRLIM.SelectedRef && PRLIM.RefTo.value().isZero()) PRLIM.RefTo = Decimal(99999999L);
  if (PRLIM.SelectedDates && long(PRLIM.DateTo) == 0) PRLIM.DateTo = rt::today() + 1000;
  if (PRLIM.SelectedCheckDates && long(PRLIM.CheckDateTo) == 0) PRLIM.CheckDateTo = rt::today() + 1000;
  if (PRLIM.SelectedJobs && PRLIM.JobTo.blank()) PRLIM.JobTo = "ZZZZZZZZZZ";
  if (PRLIM.SelectedEquipment && PRLIM.EquipmentTo.blank()) PRLIM.EquipmentTo = "ZZZZZZZZZZ";
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Earnings Detail Report.pdf");
  EMAILME = 0;
  long count = 0;
  if (PRLIM.SelectedEmployees == 1 && PRLIM.PrintOrder.clip() == "N") count = long(PRLIM.EmployeeTo) - long(PRLIM.EmployeeFrom);
  else if (PRLIM.SelectedEmployees == 2) {
    LL.LimitFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    LL.FieldName = "EmployeeID";
    if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
      while (db::next(LL.file()) && LL.LimitID == PRLIM.LimitID && rt::upper(LL.FieldName.clip()) == "EMPLOYEEID")
        ++count;
  } else count = static_cast<long>(db::records(PRE.file()));
  GLO.INCREMENT = count > 0 ? 100.0 / double(count) : 0;
  stateDetail_ = (PRLIM.IncludeUnionFringes && !PRLIM.AccountFrom.blank()) ||
                 (PRLIM.IncludeTaxDeferred && !PRLIM.AccountTo.blank()) ||
                 (PRLIM.IncludeLocalitySummary && !PRLIM.Groups.blank());
  firstEmployee_ = true;
  wholeLines_ = stateDetail_ || PRLIM.DeferredCompensation;
  emp_ = grand_ = EarnTotals{};
  empDist_.clear(), grandDist_.clear(), eq_.clear(), gd_.clear(), fq_.clear(), gf_.clear();
  count_ = 0;
  printedChecks_ = 0;
}

bool EarningsReport::employeePasses() {
  if (PRLIM.SelectedEmployees == 2) {
    LL.LimitFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    LL.FieldName = "EmployeeID";
    LL.NumericValue = PRE.EmployeeID;
    if (!db::get(LL.KEYNUMERIC)) return false;
  }
  for (const auto& [n, text] : criteria_) {
    if (n < 1 || n > 15) continue;
    const std::string value = PRE.file().fieldRef("UD" + std::to_string(n)).get().toString();
    if (rt::upper(rt::clip(value)) != rt::upper(rt::clip(text))) return false;
  }
  GLO.PERCENTCOMPLETE = static_cast<long>(double(GLO.PERCENTCOMPLETE) + GLO.INCREMENT);
  if (EXECPR == 0 && PRE.Executive == 1) return false;
  if (PRLIM.PrintInactive == 0 && PRE.Status == 0) return false;
  if (PRLIM.SelectedState && PRE.TaxState.clip() != PRLIM.StateID.clip()) return false;
  return true;
}

void EarningsReport::employeeHeading() {
  if (PRLIM.LocalTax && !firstEmployee_) r_->endPage();
  r_->setValue("PRTR:EmployeeID", static_cast<long long>(PRE.EmployeeID));
  set("PRE:FullName", PRE.FullName.clip());
  r_->setValue("PRE:SSN", static_cast<long long>(long(PRE.SSN)));
  band("EMPLOYEEHDR");
  line("(" + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip() + "  " + EarningsSsn(long(PRE.SSN)));
  if (PRLIM.IncludeAddressInfo) {
    band("ADDRESS");
    line("Phone: " + PRE.Phone.clip() + "   " + r_->value("InclAddress").toString());
  }
  firstEmployee_ = false;
}

void EarningsReport::employee() {
  const std::string address =
      PRLIM.IncludeAddressInfo ? PRE.Address1.clip() + " " + PRE.Address2.clip() + ", " + PRE.City.clip() + ", " +
                                     PRE.State.clip() + "  " + PRE.Zip.clip()
                               : std::string();
  set("InclAddress", address);
  set("PRE:Phone", PRE.Phone.clip());
  const std::uint16_t id = PRE.EmployeeID;
  std::vector<PRTRANS_Record> trans;
  db::clear(PRTR.file());
  PRTR.EmployeeID = id;
  if (paychecksKept_) {
    auto it = keptPaychecks_.find(id);
    if (it != keptPaychecks_.end()) trans = std::move(it->second);
  } else {
    // The employee's paychecks; the store leaves out those outside the chosen dates and periods
    // before they are read.
    db::View paychecks(PRTR.file());
    paychecks.setOrder(PRTR.KEYEMPLOYEEID);
    paychecks.setRange(1);
    if (PRLIM.SelectedDates)
      paychecks.setRange("PeriodEndDate", static_cast<long long>(long(PRLIM.DateFrom)),
                         static_cast<long long>(long(PRLIM.DateTo)));
    if (PRLIM.SelectedCheckDates)
      paychecks.setRange("CheckDate", static_cast<long long>(long(PRLIM.CheckDateFrom)),
                         static_cast<long long>(long(PRLIM.CheckDateTo)));
    if (PRLIM.SelectedFP)
      paychecks.setRange("FPPosted", static_cast<long long>(PRLIM.FPFrom), static_cast<long long>(PRLIM.FPTo));
    if (paychecks.open())
      while (paychecks.next() && PRTR.EmployeeID == id)
        if (paycheckChosen()) trans.push_back(PRTR);
  }
  // the paychecks as read (each kept whole), newest or oldest first by transaction
  const bool oldest = PRLIM.W2Year == 1;
  std::sort(trans.begin(), trans.end(), [oldest](const PRTRANS_Record& a, const PRTRANS_Record& b) {
    return oldest ? long(a.TransID) < long(b.TransID) : long(a.TransID) > long(b.TransID);
  });
  if (!trans.empty() && !readAtOnce_) readEmployeeRows(trans);
  for (const PRTRANS_Record& t : trans) {
    static_cast<PRTRANS_Record&>(PRTR) = t;
    transaction();
  }
  employeeEnd();
}

// Whether the paycheck in PRTR is one the setting chooses (its employee aside).
bool EarningsReport::paycheckChosen() const {
  if (PRLIM.SelectedDates && (long(PRTR.PeriodEndDate) < long(PRLIM.DateFrom) || long(PRTR.PeriodEndDate) > long(PRLIM.DateTo)))
    return false;
  if (PRLIM.SelectedCheckDates &&
      (long(PRTR.CheckDate) < long(PRLIM.CheckDateFrom) || long(PRTR.CheckDate) > long(PRLIM.CheckDateTo)))
    return false;
  if (PRLIM.SelectedFP && (PRTR.FPPosted < PRLIM.FPFrom || PRTR.FPPosted > PRLIM.FPTo)) return false;
  if (PRLIM.SelectedRef) {
    const Decimal paid(static_cast<long>(PRTR.FPPaid));
    if (paid < PRLIM.RefFrom.value() || paid > PRLIM.RefTo.value()) return false;
  }
  const bool paidOnly = PRLIM.PaidEarnings && !PRLIM.UnpaidEarnings;
  const bool unpaidOnly = !PRLIM.PaidEarnings && PRLIM.UnpaidEarnings;
  if (paidOnly && PRTR.Paid != 1) return false;
  if (unpaidOnly && PRTR.Paid != 0 && PRTR.Paid != 2) return false;
  return true;
}

void EarningsReport::readChosenRows(const std::vector<PREMP_Record>& employees) {
  chosenRows_.clear();
  keptPaychecks_.clear();
  readAtOnce_ = paychecksKept_ = false;
  // A few employees of many: their own paychecks by their key cost less than a read of all of them.
  if (employees.empty() || static_cast<long long>(employees.size()) * 4 < db::records(PRE.file())) return;
  std::unordered_set<std::uint16_t> listed;
  for (const PREMP_Record& e : employees) listed.insert(static_cast<std::uint16_t>(e.EmployeeID));
  // One read of the paychecks in the chosen dates and periods (the store leaves out the others before
  // they are read), in stored order.
  db::clear(PRTR.file());
  db::View paychecks(PRTR.file());
  if (PRLIM.SelectedDates)
    paychecks.setRange("PeriodEndDate", static_cast<long long>(long(PRLIM.DateFrom)), static_cast<long long>(long(PRLIM.DateTo)));
  if (PRLIM.SelectedCheckDates)
    paychecks.setRange("CheckDate", static_cast<long long>(long(PRLIM.CheckDateFrom)),
                       static_cast<long long>(long(PRLIM.CheckDateTo)));
  if (PRLIM.SelectedFP)
    paychecks.setRange("FPPosted", static_cast<long long>(PRLIM.FPFrom), static_cast<long long>(PRLIM.FPTo));
  std::size_t kept = 0;
  bool keep = true;
  if (!paychecks.open()) return;
  while (paychecks.next()) {
    if (!listed.count(static_cast<std::uint16_t>(PRTR.EmployeeID)) || !paycheckChosen()) continue;
    chosenRows_.emplace(long(PRTR.TransID), PaycheckRows{});
    if (keep && ++kept > kKeptPaychecks) keep = false, keptPaychecks_.clear();
    if (keep) keptPaychecks_[static_cast<std::uint16_t>(PRTR.EmployeeID)].push_back(PRTR);
  }
  paychecksKept_ = keep;
  paychecks.close();
  // Listed lines and a state detail need the lines whole, and a selection too large to keep is read
  // with each employee.
  if (wholeLines_ || !paychecksKept_ || chosenRows_.empty()) {
    chosenRows_.clear();
    return;
  }
  readAtOnce_ = true;
  // The chosen numbers in runs of close numbers, and the runs in groups read by one range of the
  // transaction key each (a group's rows outside its runs are left out by the store, from the key
  // alone): a few reads, and few rows passed over, however the paychecks lie.
  std::vector<long> numbers;
  numbers.reserve(chosenRows_.size());
  for (const auto& [t, rows] : chosenRows_) numbers.push_back(t);
  std::sort(numbers.begin(), numbers.end());
  ReadTransactionRuns(PRTRD, PRTRD.KEYTRANSID, numbers, {"TransID", "DedNumber", "Amount"}, [this] {
    auto it = chosenRows_.find(long(PRTRD.TransID));
    if (it != chosenRows_.end()) it->second.deds.emplace_back(static_cast<std::uint16_t>(PRTRD.DedNumber), PRTRD.Amount.value());
  });
  ReadTransactionRuns(PRDET, PRDET.KEYTRANSID, numbers, {"TransID", "WCEmple", "AddWCEmple", "StateUnempWith", "LBEmple"},
                      [this] {
                        auto it = chosenRows_.find(long(PRDET.TransID));
                        if (it == chosenRows_.end()) return;
                        it->second.wc += PRDET.WCEmple.value() + PRDET.AddWCEmple.value();
                        it->second.unemp += PRDET.StateUnempWith.value();
                        it->second.liab += PRDET.LBEmple.value();
                      });
}

void EarningsReport::readEmployeeRows(const std::vector<PRTRANS_Record>& trans) {
  const std::uint16_t id = PRE.EmployeeID;
  std::vector<long> numbers;
  for (const PRTRANS_Record& t : trans) numbers.push_back(long(t.TransID));
  std::sort(numbers.begin(), numbers.end());
  const long low = numbers.front(), high = numbers.back();
  auto chosen = [&numbers](long t) { return std::binary_search(numbers.begin(), numbers.end(), t); };
  // Paychecks that lie close together are read by their numbers; others by the employee's keys,
  // which pass over the rest of the employee's paychecks.
  const bool byNumber = double(high - low + 1) <= 4.0 * double(numbers.size());
  empDeds_.clear();
  db::clear(PRTRD.file());
  PRTRD.EmployeeID = id;
  db::View deds(PRTRD.file());
  paycheckRange(deds, PRTRD.KEYTRANSID, PRTRD.KEYEMPLOYEEDED, byNumber, low, high);
  deds.setReadFields({"TransID", "DedNumber", "Amount"});
  // a short read is the end: one statement for most employees
  deds.setReadAhead(256);
  if (deds.open())
    while (deds.next() && (byNumber || PRTRD.EmployeeID == id))
      if (chosen(long(PRTRD.TransID)))
        empDeds_.push_back({long(PRTRD.TransID), static_cast<std::uint16_t>(PRTRD.DedNumber), PRTRD.Amount.value()});
  std::stable_sort(empDeds_.begin(), empDeds_.end(), [](const DedRow& a, const DedRow& b) { return a.trans < b.trans; });
  empLines_.clear();
  db::clear(PRDET.file());
  PRDET.EmployeeID = id;
  db::View lines(PRDET.file());
  paycheckRange(lines, PRDET.KEYTRANSID, PRDET.KEYEMPLOYEEID, byNumber, low, high);
  // the employee's share of workers comp, unemployment and liability is all that is summed from the
  // lines unless they are listed or a state detail rebuilds the paycheck from them
  if (!wholeLines_) lines.setReadFields({"TransID", "WCEmple", "AddWCEmple", "StateUnempWith", "LBEmple"});
  lines.setReadAhead(256);
  if (lines.open())
    while (lines.next() && (byNumber || PRDET.EmployeeID == id))
      if (chosen(long(PRDET.TransID))) empLines_.push_back(PRDET);
  std::stable_sort(empLines_.begin(), empLines_.end(),
                   [](const PRDETAIL_Record& a, const PRDETAIL_Record& b) { return long(a.TransID) < long(b.TransID); });
}

std::pair<const PRDETAIL_Record*, const PRDETAIL_Record*> EarningsReport::paycheckLines() const {
  const long trans = long(PRTR.TransID);
  auto range = std::equal_range(empLines_.begin(), empLines_.end(), trans, [](const auto& a, const auto& b) {
    if constexpr (std::is_same_v<std::decay_t<decltype(a)>, long>) return a < long(b.TransID);
    else return long(a.TransID) < b;
  });
  return {empLines_.data() + (range.first - empLines_.begin()), empLines_.data() + (range.second - empLines_.begin())};
}

bool EarningsReport::lineOutsideState() const {
  const std::string st = PRDET.State.clip();
  if (PRLIM.IncludeUnionFringes && !PRLIM.AccountFrom.blank() && st != PRLIM.AccountFrom.clip()) return true;
  if (PRLIM.IncludeTaxDeferred && !PRLIM.AccountTo.blank() && st != PRLIM.AccountTo.clip()) return true;
  if (PRLIM.IncludeLocalitySummary && !PRLIM.Groups.blank() && st != PRLIM.Groups.clip()) return true;
  return false;
}

void EarningsReport::stateDetail() {
  Decimal reg, regEarn, nonTax, gross, fed, state, ss, mc, t2, local, sdi;
  ovtHours_ = ovtEarnings_ = otherEarnings_ = Decimal();
  const auto [first, last] = paycheckLines();
  for (const PRDETAIL_Record* rec = first; rec != last; ++rec) {
    static_cast<PRDETAIL_Record&>(PRDET) = *rec;
    if (lineOutsideState()) continue;
    reg += PRDET.RegHours.value();
    ovtHours_ += PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    regEarn += PRDET.RegEarnings.value();
    ovtEarnings_ += PRDET.OvtEarnings.value() + PRDET.PremiumEarnings.value();
    // The detail lines keep no federal or tier II withholding of their own: those stay 0 here.
    state += PRDET.StateWith.value();
    ss += PRDET.SSAccrual.value();
    mc += PRDET.MCAccrual.value();
    local += suite::pay::postedLineLocalTax(PRDET.record());
    sdi += PRDET.SDIWithheld.value();
    if (PRDET.RecordType == 4) {
      nonTax += PRDET.Amount.value();
      if (PRLIM.PriorYear) gross += PRDET.Amount.value();
    } else {
      gross += PRDET.Amount.value();
      if (PRDET.RecordType == 3) otherEarnings_ += PRDET.Amount.value();
    }
  }
  PRTR.RegHours = reg;
  PRTR.RegEarnings = regEarn;
  PRTR.NonTaxPay = nonTax;
  PRTR.GrossPay = gross;
  PRTR.Federal = fed;
  PRTR.State = state;
  PRTR.SSWithheld = ss;
  PRTR.MCWithheld = mc;
  PRTR.T2Withheld = t2;
  PRTR.Local = local;
  PRTR.SDIWithheld = sdi;
  newGross_ = gross;
  PRTR.NetPay = gross - fed - state - ss - mc - t2 - local - sdi;
}

void EarningsReport::transaction() {
  newGross_ = PRTR.GrossPay.value();
  if (PRLIM.PriorYear) newGross_ += PRTR.NonTaxPay.value();
  paidUnpaid_ = PRTR.Paid != 0 ? "PAID CK# " + PRTR.CheckNo.clip() : std::string("UNPAID");
  if (!railroad_) {
    PRTR.T2Withheld = Decimal();
    PRTR.T2Accrued = Decimal();
  }
  ovtHours_ = PRTR.OvtHours.value() + PRTR.PremiumHours.value();
  ovtEarnings_ = PRTR.OvtEarnings.value() + PRTR.PremiumEarnings.value();
  otherEarnings_ = PRTR.GrossPay.value() - PRTR.RegEarnings.value() - PRTR.OvtEarnings.value() -
                   PRTR.PremiumEarnings.value();
  deposit_ = Decimal();
  if (stateDetail_) {
    stateDetail();
  } else {
    // A direct deposit is kept as a deduction of the paycheck: the net pay printed is what the employee
    // was paid, by check and deposit together, and the deposit is shown beside it.
    for (const auto& [number, amount] : paycheckDeductions())
      if (isDeposit(number)) deposit_ += amount;
    PRTR.NetPay = PRTR.NetPay.value() + deposit_;
  }
  const bool detail = format_ == "D";
  if (detail) {
    if (count_ == 0) employeeHeading();
    set("PaidUnpaid", paidUnpaid_);
    r_->setValue("PRTR:CheckDate", static_cast<long long>(long(PRTR.CheckDate)));
    r_->setValue("PRTR:PeriodEndDate", static_cast<long long>(long(PRTR.PeriodEndDate)));
    set("PRTR:RegHours", PRTR.RegHours.value());
    set("LocalOvtHours", ovtHours_);
    set("PRTR:RegEarnings", PRTR.RegEarnings.value());
    set("LocalOvtEarnings", ovtEarnings_);
    set("OtherEarnings", otherEarnings_);
    set("PRTR:NonTaxPay", PRTR.NonTaxPay.value());
    set("NewGross", newGross_);
    set("PRTR:Federal", PRTR.Federal.value());
    set("PRTR:State", PRTR.State.value());
    set("PRTR:Local", PRTR.Local.value());
    set("PRTR:SSWithheld", PRTR.SSWithheld.value());
    set("PRTR:MCWithheld", PRTR.MCWithheld.value());
    set("PRTR:SDIWithheld", PRTR.SDIWithheld.value());
    set("PRTR:T2Withheld", PRTR.T2Withheld.value());
    set("PRTR:NetPay", PRTR.NetPay.value());
    set("Deposit", deposit_);
    set("DepositLabel", std::string(deposit_.isZero() ? "" : "Direct Deposit:"));
    if (!simplified_) {
      band("DETAILBAND");
      line(dashes(256));
      line(tabs({paidUnpaid_, dateText(long(PRTR.PeriodEndDate)), amt(PRTR.RegHours.value()), amt(PRTR.RegEarnings.value()),
                 amt(otherEarnings_), amt(PRTR.NonTaxPay.value()), amt(newGross_), "Federal:", amt(PRTR.Federal.value()),
                 ssLabel_, amt(PRTR.SSWithheld.value()), "Local:", amt(PRTR.Local.value()),
                 amt(PRTR.NetPay.value())}));
      line(tabs({dateText(long(PRTR.CheckDate)), "", amt(ovtHours_), amt(ovtEarnings_), amt(otherEarnings_), "", "",
                 "State:", amt(PRTR.State.value()), mcLabel_, amt(PRTR.MCWithheld.value()), "SDI:",
                 amt(PRTR.SDIWithheld.value())}));
      line("");
    } else {
      band("BAREEMPHEADER");
    }
  }
  ++count_;
  ++printedChecks_;
  for (EarnTotals* t : {&emp_, &grand_}) {
    t->RegHours += PRTR.RegHours.value();
    t->OvrHours += ovtHours_;
    t->RegEarn += PRTR.RegEarnings.value();
    t->OvrEarn += ovtEarnings_;
    t->Fed += PRTR.Federal.value();
    t->State += PRTR.State.value();
    t->SS += PRTR.SSWithheld.value();
    t->Tier2 += PRTR.T2Withheld.value();
    t->MC += PRTR.MCWithheld.value();
    t->Local += PRTR.Local.value();
    t->SDI += PRTR.SDIWithheld.value();
    t->Gross += newGross_;
    t->Net += PRTR.NetPay.value();
    t->Deposit += deposit_;
    t->NonTax += PRTR.NonTaxPay.value();
    t->OtherEarnings += otherEarnings_;
  }
  if (PRLIM.DeferredCompensation) detailLines();
  deductions();
  extras();
}

void EarningsReport::detailLines() {
  const bool detail = format_ == "D";
  // premium layout: any line of the paycheck with premium hours
  bool premium = false;
  const auto [first, last] = paycheckLines();
  for (const PRDETAIL_Record* rec = first; rec != last; ++rec)
    if (!rec->PremiumHours.value().isZero()) premium = true;
  DistTotals tot;
  std::string jobOrAccount;
  bool headed = false;
  for (const PRDETAIL_Record* rec = first; rec != last; ++rec) {
    static_cast<PRDETAIL_Record&>(PRDET) = *rec;
    if (lineOutsideState()) continue;
    const std::string type = PRDET.DetailType.clip();
    if (type == "Job") jobOrAccount = PRDET.JobID.clip() + " " + PRDET.CostCode.clip();
    else if (type == "G/L Account") jobOrAccount = PRDET.GLAccount.clip() + "A";
    else if (type == "Equipment") jobOrAccount = PRDET.EquipmentID.clip() + " " + PRDET.CostCategory.clip();
    else if (type == "Inventory") jobOrAccount = "Inventory " + PRDET.GLAccount.clip() + "A";
    const Decimal fica = PRDET.MCAccrual.value() + PRDET.SSAccrual.value();
    const Decimal wc = PRDET.WCEmplr.value() + PRDET.AddWCEmplr.value();
    const Decimal net = fica + PRDET.FedUnempAccr.value() + PRDET.StateUnempAccr.value() + wc + PRDET.FRTotal.value() +
                        PRDET.LBEmplr.value() + PRDET.MatchAmount.value();
    const long d = long(PRDET.Date);
    const std::string shortDate = d ? std::to_string(rt::month(d)) + "/" + std::to_string(rt::day(d)) : std::string();
    const std::string wcCode =
        "(" + PRDET.WCID.clip() + "-" + Decimal::fromDouble(double(PRDET.WCEmplrRate)).toString() + "%)";
    if (detail) {
      if (!headed) {
        headed = true;
        if (simplified_) band("BAREHEADING");
        else {
          band(premium ? "PRDETAILHEADINGPREMIUM" : "PRDETAILHEADING");
          line(dashes(100) + " Transaction Detail " + dashes(100));
          if (premium) {
            line(tabs({"", "", "Regular", "", "Overtime", "", "Premium", "", "", "", "", "Unemployment", "", "", "", "",
                       "Union", "", "", "Craft", "Total"}));
            line(tabs({"Date", "Job Account", "Hours", "Rate", "Hours", "Rate", "Hours", "Rate", "Gross", "",
                       ficaHeading_, "Federal", "State", "", "Comp", "Workers Comp", "Fringe", "Amount", "Liab.", "Code",
                       "Accrual"}));
          } else {
            line(tabs({"", "", "Regular", "", "Overtime", "", "", "", "", "Unemployment", "", "", "", "", "Union", "", "",
                       "Craft", "Total"}));
            line(tabs({"Date", "Job Account", "Hours", "Rate", "Hours", "Rate", "Gross", "", ficaHeading_, "Federal",
                       "State", "", "Comp", "Workers Comp", "Fringe", "Amount", "Liab.", "Code", "Accrual"}));
          }
        }
      }
      set("ShortDate", shortDate);
      set("JobOrAccount", jobOrAccount);
      set("WCCodeRate", wcCode);
      set("FICAAcrual", fica);
      set("WorkersCompCombined", wc);
      set("NetDetail", net);
      set("PRDET:RegHours", PRDET.RegHours.value());
      set("PRDET:OvtHours", PRDET.OvtHours.value());
      set("PRDET:PremiumHours", PRDET.PremiumHours.value());
      r_->setValue("PRDET:RegRate", double(PRDET.RegRate));
      r_->setValue("PRDET:OvtRate", double(PRDET.OvtRate));
      r_->setValue("PRDET:PremiumRate", double(PRDET.PremiumRate));
      set("PRDET:Amount", PRDET.Amount.value());
      set("PRDET:CertID", PRDET.CertID.clip());
      set("PRDET:FedUnempAccr", PRDET.FedUnempAccr.value());
      set("PRDET:StateUnempAccr", PRDET.StateUnempAccr.value());
      set("PRDET:UnempState", PRDET.UnempState.clip());
      set("PRDET:State", PRDET.State.clip());
      r_->setValue("PRDET:FRTable", static_cast<long long>(PRDET.FRTable));
      set("PRDET:FRTotal", PRDET.FRTotal.value());
      set("PRDET:LBEmplr", PRDET.LBEmplr.value());
      auto tail = [&](bool hourly) {
        return std::vector<std::string>{hourly ? PRDET.State.clip() : "", amt(fica), amt(PRDET.FedUnempAccr.value()),
                                        amt(PRDET.StateUnempAccr.value()), hourly ? PRDET.UnempState.clip() : "", amt(wc),
                                        wcCode, std::to_string(PRDET.FRTable), amt(PRDET.FRTotal.value()),
                                        amt(PRDET.LBEmplr.value()), PRDET.CertID.clip(), amt(net)};
      };
      auto join = [](std::vector<std::string> head, const std::vector<std::string>& t) {
        head.insert(head.end(), t.begin(), t.end());
        std::string s;
        for (std::size_t k = 0; k < head.size(); ++k) s += (k ? "\t" : "") + head[k];
        return s;
      };
      const int rt_ = PRDET.RecordType;
      const std::string regH = amt(PRDET.RegHours.value()), ovtH = amt(PRDET.OvtHours.value()),
                        amount = amt(PRDET.Amount.value());
      if (simplified_) {
        auto known = accountNames_.find(PRDET.GLAccount.clip());
        if (known == accountNames_.end()) {
          GLM.Account = PRDET.GLAccount;
          known = accountNames_.emplace(PRDET.GLAccount.clip(),
                                        db::get(GLM.KEYACCOUNT) ? std::string(GLM.Description.view()) : std::string()).first;
        }
        const std::string& desc = known->second;
        set("AccountDesc", PRDET.GLAccount.clip() + " - " + desc);
        set("BareAmount", PRDET.Amount.value());
        band("BAREDETAIL");
      } else if (rt_ == 1 || rt_ == 2) {
        band(premium ? "PRDETAILPREMIUM" : "PRDETAIL");
        if (premium)
          line(join({shortDate, jobOrAccount, regH, amtReal(PRDET.RegRate), ovtH, amtReal(PRDET.OvtRate),
                     amt(PRDET.PremiumHours.value()), amtReal(PRDET.PremiumRate), amount},
                    tail(true)));
        else
          line(join({shortDate, jobOrAccount, regH, amtReal(PRDET.RegRate), ovtH, amtReal(PRDET.OvtRate), amount},
                    tail(true)));
      } else if (rt_ == 6) {
        band(premium ? "SALARYPREMIUM" : "SALARY");
        if (premium) line(join({"", jobOrAccount, regH, "", ovtH, "Salary", "", "", amount}, tail(false)));
        else line(join({"", jobOrAccount, regH, "Salary", ovtH, "", amount}, tail(false)));
      } else if (rt_ == 3) {
        band(premium ? "TAXABLEOTHERPREMIUM" : "TAXABLEOTHER");
        if (premium) line(join({"", jobOrAccount, regH, "", "", "Taxable Other Pay", "", "", amount}, tail(false)));
        else line(join({"", jobOrAccount, regH, "Taxable Other Pay", "", "", amount}, tail(false)));
      } else if (rt_ == 4) {
        band("OTHERPAY");
        line(join({"", jobOrAccount, regH, "", "Other Pay", "", amount, "", "", "", "(Other Non-Taxable Income", "", "",
                   "", "", "", "", "", amt(net)},
                  {}));
      }
    }
    DistTotals l;
    l.RegHours = PRDET.RegHours.value();
    l.OvrHours = PRDET.OvtHours.value();
    l.PremHours = PRDET.PremiumHours.value();
    if (PRDET.RecordType != 5) l.Gross = PRDET.Amount.value();
    l.FICA = fica;
    l.FedUn = PRDET.FedUnempAccr.value();
    l.StUn = PRDET.StateUnempAccr.value();
    l.WC = wc;
    l.Union = PRDET.FRTotal.value();
    l.Liab = PRDET.LBEmplr.value();
    l.Total = net;
    tot.add(l);
    const std::string title =
        (type + ((type == "Job" || type == "G/L Account") ? "s:" : ":")).substr(0, 15);
    empDist_[title].add(l);
    grandDist_[title].add(l);
  }
  if (detail) {
    if (simplified_) {
      set("BareAmount", tot.Gross);
      band("BARETOTALS");
    } else {
      set("DetailRegHours", tot.RegHours);
      set("DetailOvrHours", tot.OvrHours);
      set("DetailPremHours", tot.PremHours);
      set("DetailGross", tot.Gross);
      set("DetailFICA", tot.FICA);
      set("DetailFedUn", tot.FedUn);
      set("DetailStUn", tot.StUn);
      set("DetailWC", tot.WC);
      set("DetailUnion", tot.Union);
      set("DetailLiab", tot.Liab);
      set("DetailTotal", tot.Total);
      band(premium ? "PRDETAILTOTALSPREMIUM" : "PRDETAILTOTALS");
      if (premium)
        line(tabs({"", "Totals:", amt(tot.RegHours), "", amt(tot.OvrHours), "", amt(tot.PremHours), "", amt(tot.Gross), "",
                   amt(tot.FICA), amt(tot.FedUn), amt(tot.StUn), "", amt(tot.WC), "", "", amt(tot.Union), amt(tot.Liab), "",
                   amt(tot.Total)}));
      else
        line(tabs({"", "Totals:", amt(tot.RegHours), "", amt(tot.OvrHours), "", amt(tot.Gross), "", amt(tot.FICA),
                   amt(tot.FedUn), amt(tot.StUn), "", amt(tot.WC), "", "", amt(tot.Union), amt(tot.Liab), "",
                   amt(tot.Total)}));
      line("");
    }
  }
}

std::vector<std::pair<std::uint16_t, Decimal>> EarningsReport::paycheckDeductions(const PaycheckRows** atOnce) const {
  const long trans = long(PRTR.TransID);
  if (readAtOnce_) {
    auto it = chosenRows_.find(trans);
    if (it != chosenRows_.end()) {
      if (atOnce) *atOnce = &it->second;
      return it->second.deds;
    }
  }
  std::vector<std::pair<std::uint16_t, Decimal>> rows;
  auto row = std::lower_bound(empDeds_.begin(), empDeds_.end(), trans,
                              [](const DedRow& a, long t) { return a.trans < t; });
  for (; row != empDeds_.end() && row->trans == trans; ++row) rows.emplace_back(row->number, row->amount);
  return rows;
}

bool EarningsReport::isDeposit(std::uint16_t number) {
  auto known = depositDeds_.find(number);
  if (known == depositDeds_.end()) {
    db::clear(PRD.file());
    PRD.DedNumber = number;
    known = depositDeds_.emplace(number, db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit != 0).first;
  }
  return known->second;
}

void EarningsReport::deductions() {
  const bool print = format_ == "D" && PRLIM.IncludeDeductionSummary;
  auto printLine = [&](const std::string& description, const Decimal& amount) {
    if (!print) return;
    if (simplified_) {
      set("AccountDesc", description);
      set("BareAmount", amount);
      band("BAREDETAIL");
    } else {
      set("PRD:Description", description);
      set("PRTRD:Amount", amount);
      band("DEDUCTIONS");
      line(description + "\t" + amt(amount));
    }
  };
  const PaycheckRows* atOnce = nullptr;
  const std::vector<std::pair<std::uint16_t, Decimal>> rows = paycheckDeductions(&atOnce);
  Decimal sum;
  for (const auto& [number, amount] : rows) sum += amount;
  if (!sum.isZero()) {
    if (print && !simplified_) {
      band("DEDUCTIONSHEAD");
      line("-------- Deductions --------");
    }
    SumQueue dq;
    for (const auto& [number, amount] : rows) {
      auto known = dedNames_.find(number);
      if (known == dedNames_.end()) {
        PRD.DedNumber = number;
        known = dedNames_.emplace(number, db::get(PRD.KEYDEDNUMBER) ? PRD.Description.clip() : std::string()).first;
      }
      const std::string& description = known->second;
      const std::string id = std::to_string(number);
      merge(dq, id, description.substr(0, 25), amount);
      merge(eq_, id, rt::clip(description.substr(0, 20)), amount);
      merge(gd_, id, rt::clip(description.substr(0, 20)), amount);
    }
    for (const auto& [id, e] : dq) printLine(e.description, e.amount);
  }
  // the employee's share of workers comp, unemployment and liability, from the paycheck's lines
  Decimal wc, unemp, liab;
  if (atOnce) {
    wc = atOnce->wc, unemp = atOnce->unemp, liab = atOnce->liab;
  } else {
    const auto [first, last] = paycheckLines();
    for (const PRDETAIL_Record* l = first; l != last; ++l) {
      wc += l->WCEmple.value() + l->AddWCEmple.value();
      unemp += l->StateUnempWith.value();
      liab += l->LBEmple.value();
    }
  }
  const struct {
    const char* text;
    Decimal amount;
    const char *empId, *grandId;
  } employeeSide[] = {{"Workers Comp Deduction", wc, "255", "258"},
                      {"Unemployment Deduction", unemp, "256", "259"},
                      {"Liability Ins. Deduction", liab, "257", "260"}};
  for (const auto& s : employeeSide) {
    if (s.amount.isZero()) continue;
    merge(eq_, s.empId, rt::clip(std::string(s.text).substr(0, 20)), s.amount);
    merge(gd_, s.grandId, rt::clip(std::string(s.text).substr(0, 20)), s.amount);
    printLine(s.text, s.amount);
  }
}

void EarningsReport::extras() {
  const bool detail = format_ == "D";
  if (PRLIM.IncludeOther) {
    for (EarnTotals* t : {&emp_, &grand_}) {
      t->AccSS += PRTR.SSAccrued.value();
      t->AccTier2 += PRTR.T2Accrued.value();
      t->AccMC += PRTR.MCAccrued.value();
      t->AccWC += PRTR.WCAccrued.value();
      t->AccLiab += PRTR.LiabAccrued.value();
      t->AccFedUP += PRTR.FedUnemp.value();
      t->AccStateUP += PRTR.StateUnempAccr.value();
    }
    if (detail && !simplified_) {
      set("PRTR:SSAccrued", PRTR.SSAccrued.value());
      set("PRTR:MCAccrued", PRTR.MCAccrued.value());
      set("PRTR:WCAccrued", PRTR.WCAccrued.value());
      set("PRTR:LiabAccrued", PRTR.LiabAccrued.value());
      set("PRTR:FedUnemp", PRTR.FedUnemp.value());
      set("PRTR:StateUnempAccr", PRTR.StateUnempAccr.value());
      set("PRTR:T2Accrued", PRTR.T2Accrued.value());
      band("NFACCRUALS");
      line(dashes(100) + " Accruals " + dashes(100));
      line(tabs({ssAccLabel_, amt(PRTR.SSAccrued.value()), mcAccLabel_, amt(PRTR.MCAccrued.value()), "Workers Comp:",
                 amt(PRTR.WCAccrued.value()), "Liability Ins:", amt(PRTR.LiabAccrued.value()), fedUnAccLabel_,
                 amt(PRTR.FedUnemp.value()), "State Unempl:", amt(PRTR.StateUnempAccr.value())}));
    }
  }
  if (PRLIM.IncludeFringes) {
    struct Row {
      std::string fringe, craft;
      Decimal amount;
    };
    std::vector<Row> rows;
    Decimal sum;
    db::clear(PRUNTR.file());
    PRUNTR.TransID = static_cast<std::uint32_t>(PRTR.TransID);
    if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
      while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == long(PRTR.TransID)) {
        rows.push_back({PRUNTR.FringeID.clip(), PRUNTR.CertifiedCraft.clip(), PRUNTR.Amount.value()});
        sum += PRUNTR.Amount.value();
      }
    if (!sum.isZero()) {
      if (detail && !simplified_) {
        band("FRINGEHEAD");
        line("-------- Fringes --------");
      }
      for (const Row& row : rows) {
        std::string description, id;
        if (rt::trim(row.fringe) == "0") {
          description = row.craft + " Fringe:";
          id = row.craft;
        } else {
          const auto fringe = static_cast<std::uint32_t>(rt::numberFromText(row.fringe).toLong());
          auto known = fringeNames_.find(fringe);
          if (known == fringeNames_.end()) {
            PRF.FringeID = fringe;
            known = fringeNames_.emplace(fringe, db::get(PRF.KEYFRINGEID) ? PRF.Description.clip() : std::string()).first;
          }
          description = known->second;
          id = rt::trim(row.fringe);
        }
        if (detail && !simplified_) {
          set("PRF:Description", description);
          set("PRUNTR:Amount", row.amount);
          band("FRINGES");
          line(description + "\t" + amt(row.amount));
        }
        merge(fq_, id, rt::clip(description.substr(0, 20)), row.amount);
        merge(gf_, id, rt::clip(description.substr(0, 20)), row.amount);
      }
    }
  }
  const Decimal vh = PRTR.VacationHours.value(), sh = PRTR.SickHours.value(), ph = PRTR.PensionHours.value(),
                vp = PRTR.VacationPay.value(), sp = PRTR.SickPay.value(), pp = PRTR.PensionPay.value();
  if (!vh.isZero() || !sh.isZero() || !ph.isZero() || !vp.isZero() || !sp.isZero() || !pp.isZero()) {
    if (detail) {
      set("PRTR:VacationHours", vh), set("PRTR:SickHours", sh), set("PRTR:PensionHours", ph);
      set("PRTR:VacationPay", vp), set("PRTR:SickPay", sp), set("PRTR:PensionPay", pp);
      vspBand("VSPUSED", vh, sh, ph, vp, sp, pp, 100);
    }
    for (EarnTotals* t : {&emp_, &grand_}) {
      t->VacationHours += vh, t->SickHours += sh, t->PensionHours += ph;
      t->VacationPay += vp, t->SickPay += sp, t->PensionPay += pp;
    }
  }
}

void EarningsReport::vspBand(const char* name, const Decimal& vh, const Decimal& sh, const Decimal& ph,
                             const Decimal& vp, const Decimal& sp, const Decimal& pp, std::size_t n) {
  band(name);
  line(dashes(n) + " " + vacSickPen_ + " " + dashes(n));
  line(tabs({"", vacHours_, "", amt(vh), sickHours_, "", amt(sh), penHours_, "", amt(ph)}));
  line(tabs({"", vacAmt_, "", amt(vp), sickAmt_, "", amt(sp), penAmt_, "", amt(pp)}));
}

void EarningsReport::totalsBand(const char* name, const char* title, const EarnTotals& t, bool employee) {
  const std::string p = employee ? "EmpTot" : "Grand";
  auto s = [&](const char* f, const Decimal& d) { r_->setValue(p + f, d); };
  s("RegHours", t.RegHours), s("OvrHours", t.OvrHours), s("RegEarn", t.RegEarn), s("OvrEarn", t.OvrEarn);
  s("OtherEarnings", t.OtherEarnings), s("NonTax", t.NonTax), s("Gross", t.Gross), s("Fed", t.Fed);
  s("State", t.State), s("SS", t.SS), s("MC", t.MC), s("Local", t.Local), s("SDI", t.SDI), s("Tier2", t.Tier2);
  s("Net", t.Net), s("Deposit", t.Deposit);
  r_->setValue(p + "DepositLabel", std::string(t.Deposit.isZero() ? "" : "Direct Deposit:"));
  band(name);
  if (employee) {
    line("");
    line(dashes(256));
  }
  line(tabs({title, "", amt(t.RegHours), amt(t.RegEarn), amt(t.OtherEarnings), amt(t.NonTax), amt(t.Gross), "Federal:",
             amt(t.Fed), ssLabel_, amt(t.SS), "Local:", amt(t.Local), amt(t.Net)}));
  line(tabs({"", "", amt(t.OvrHours), amt(t.OvrEarn), amt(t.OvrEarn), "", "", "State:", amt(t.State), mcLabel_,
             amt(t.MC), "SDI:", amt(t.SDI)}));
  if (railroad_) line(tabs({"", "", "", "", "", "", "", "Tier II Tax:", amt(t.Tier2)}));
  line("");
}

void EarningsReport::accrualsBand(const char* name, const EarnTotals& t) {
  const std::string p = std::string(name) == "EMPLOYEEACCRUALS" ? "EmpTot" : "Grand";
  auto s = [&](const char* f, const Decimal& d) { r_->setValue(p + f, d); };
  s("AccSS", t.AccSS), s("AccMC", t.AccMC), s("AccWC", t.AccWC), s("AccLiab", t.AccLiab), s("AccFedUP", t.AccFedUP);
  s("AccStateUP", t.AccStateUP), s("AccTier2", t.AccTier2);
  band(name);
  line(dashes(100) + " Accruals " + dashes(100));
  line(tabs({ssAccLabel_, amt(t.AccSS), mcAccLabel_, amt(t.AccMC), "Workers Comp:", amt(t.AccWC), "Liability Ins:",
             amt(t.AccLiab), fedUnAccLabel_, amt(t.AccFedUP), "State Unempl:", amt(t.AccStateUP)}));
  if (railroad_) line(tabs({"Tier II Tax:", amt(t.AccTier2)}));
}

void EarningsReport::distBand(const char* name, const std::string& title, const DistTotals& d, bool employee) {
  const std::string p = employee ? "Emp" : "Grand";
  r_->setValue(p + "Title", title);
  auto s = [&](const char* f, const Decimal& v) { r_->setValue(p + "Detail" + f, v); };
  s("RegHours", d.RegHours), s("OvrHours", d.OvrHours), s("PremHours", d.PremHours), s("Gross", d.Gross);
  s("FICA", d.FICA), s("FedUn", d.FedUn), s("StUn", d.StUn), s("WC", d.WC), s("Union", d.Union), s("Liab", d.Liab);
  s("Total", d.Total);
  band(name);
  line(tabs({title, amt(d.RegHours), amt(d.OvrHours), amt(d.PremHours), amt(d.Gross), amt(d.FICA), amt(d.FedUn),
             amt(d.StUn), amt(d.WC), amt(d.Union), amt(d.Liab), amt(d.Total)}));
}

void distHeading(EarningsReport*, report::Report& r, std::vector<std::string>& out, const std::string& fica) {
  r.print("GRANDPRDETAILHEADING");
  out.push_back(std::string(100, '-') + " Transaction Detail " + std::string(100, '-'));
  out.push_back(tabs({"", "Regular", "Overtime", "Premium", "", "", "Unemployment", "", "Workers", "Union", "", "Total"}));
  out.push_back(tabs({"", "Hours", "Hours", "Hours", "Gross", fica, "Federal", "State", "Comp", "Amount", "Liab.", "Accrual"}));
}

void EarningsReport::employeeEnd() {
  if (count_ >= 1 && format_ != "T") {
    if (format_ == "S") employeeHeading();
    if (simplified_) {
      set("EmpTotGross", emp_.Gross);
      set("EmpTotNet", emp_.Net);
      band("BAREEMPTOTALS");
    } else {
      totalsBand("EMPLOYEEFTR", "Employee Totals:", emp_, true);
      if (PRLIM.IncludeOther) accrualsBand("EMPLOYEEACCRUALS", emp_);
      bool first = true;
      for (const auto& [title, d] : empDist_) {
        if (first) distHeading(this, *r_, exportLines, ficaHeading_);
        first = false;
        distBand("EMPPRDETAILTOTALS", title, d, true);
      }
      if (PRLIM.IncludeDeductionSummary && !eq_.empty())
        sumBands("EMPTOTDEDUCTIONSHEAD", "Deductions", "EMPTOTDEDUCTIONS", "EQ", eq_, false);
      if (!fq_.empty()) sumBands("EMPTOTFRINGESHEAD", "Fringes", "EMPTOTFRINGES", "FQ", fq_, true);
    }
    if (emp_.anyVsp()) {
      auto s = [&](const char* f, const Decimal& d) { r_->setValue(std::string("EmpTot") + f, d); };
      s("VacationHours", emp_.VacationHours), s("SickHours", emp_.SickHours), s("PensionHours", emp_.PensionHours);
      s("VacationPay", emp_.VacationPay), s("SickPay", emp_.SickPay), s("PensionPay", emp_.PensionPay);
      vspBand("EMPTOTVSPUSED", emp_.VacationHours, emp_.SickHours, emp_.PensionHours, emp_.VacationPay, emp_.SickPay,
              emp_.PensionPay, 100);
    }
    if (!simplified_) {
      band("THICKLINE");
      line(std::string(140, '='));
    }
  }
  count_ = 0;
  eq_.clear(), fq_.clear(), empDist_.clear();
  emp_ = EarnTotals{};
}

void EarningsReport::sumBands(const char* head, const char* title, const char* each, const std::string& prefix,
                              const SumQueue& q, bool byDescription) {
  std::vector<const SumEntry*> entries;
  for (const auto& [id, e] : q) entries.push_back(&e);
  if (byDescription)
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SumEntry* a, const SumEntry* b) { return a->description < b->description; });
  band(head);
  line(std::string("-------- ") + title + " --------");
  const std::string description = prefix + ":Description", amount = prefix + ":Amount";
  for (const SumEntry* e : entries) {
    set(description.c_str(), e->description);
    set(amount.c_str(), e->amount);
    band(each);
    line(e->description + "\t" + amt(e->amount));
  }
}

void EarningsReport::reportEnd() {
  // A setting that selected no paycheck prints nothing at all, so the run says there is nothing to
  // print rather than showing a page of zero totals.
  if (printedChecks_ == 0) return;
  if (!simplified_) {
    if (PRLIM.LocalTax) r_->endPage();
    totalsBand("GRANDTOTAL", "Grand Totals", grand_, false);
    if (PRLIM.IncludeOther) accrualsBand("GRANDACCRUALS", grand_);
    bool first = true;
    for (const auto& [title, d] : grandDist_) {
      if (first) distHeading(this, *r_, exportLines, ficaHeading_);
      first = false;
      distBand("GRANDPRDETAILTOTALS", title, d, false);
    }
    if (PRLIM.IncludeDeductionSummary && !gd_.empty())
      sumBands("GRANDDEDUCTHEAD", "Deductions", "GRANDDEDUCT", "GD", gd_, false);
  }
  bool first = true;
  for (const auto& [id, e] : gf_) {
    if (!simplified_) {
      if (first) {
        band("GRANDFRINGEHEAD");
        line("-------- Fringes --------");
      }
      set("GF:Description", e.description);
      set("GF:Amount", e.amount);
      band("GRANDFRINGE");
    }
    first = false;
    line(e.description + "\t" + amt(e.amount));
  }
  if (!simplified_ && grand_.anyVsp()) {
    auto s = [&](const char* f, const Decimal& d) { r_->setValue(std::string("Grand") + f, d); };
    s("VacationHours", grand_.VacationHours), s("SickHours", grand_.SickHours), s("PensionHours", grand_.PensionHours);
    s("VacationPay", grand_.VacationPay), s("SickPay", grand_.SickPay), s("PensionPay", grand_.PensionPay);
    vspBand("GRANDVSPUSED", grand_.VacationHours, grand_.SickHours, grand_.PensionHours, grand_.VacationPay,
            grand_.SickPay, grand_.PensionPay, 30);
  }
}

}  // namespace
}  // namespace cvnpr

void PrintPREarnings() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  (void)cvnpred_earnings_reports();
  cvnpr::UseReportKit();
  const unsigned long id = static_cast<unsigned long>(DECIMALVARIABLE.value().toInt());
  EXPORTME = 0;
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Earnings Detail Report.pdf");
  EMAILME = 0;
  fw::ReportOutput out = cvnpr::ReportOutputFromGlobals();
  out.offerExport = true;
  cvnpr::EarningsReport run(out, id);
  run.Run();
  cvnpr::StoreReportOutput(out);
}
