// The demonstration year (demo_year.h): setup rows, forty employees, and fifty-two weekly batches
// posted and paid through the posting control, with a bonus hand check and a lost check voided and
// reissued by hand, and the final pay of a leaver written by hand.
#include "cvnpr/designed/demo_layouts.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/health/health.h"
#include "cvnpr/returns/form940.h"

#include <algorithm>
#include <set>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/timesheets/line_rules.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/suite/fiscal_periods.h"
#include "platform/suite/posting.h"
#include "platform/gross/entry.h"

namespace cvnpr {
namespace {

using rt::Decimal;

std::string dyTrim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

Decimal dyNumber(std::string_view text) {
  Decimal d;
  Decimal::parse(text, d);
  return d;
}

// The calling thread's buffer of a table by name: a table of the data module, or one of the company's
// yearly setup tables (the federal figures of each year and the like).
db::File* dyTable(std::string_view name) {
  for (const data::TableEntry& t : data::tables())
    if (!t.alias && rt::equalNoCase(t.name, name)) return &t.buffer();
  for (db::File* f : {&PRFY.file(), &PRFCR.file(), &PRRRY.file(), &PRFRV.file()})
    if (rt::equalNoCase(f->desc().name, name)) return f;
  return nullptr;
}

std::string dyLastError() {
  std::string text = rt::error();
  if (text.empty()) text = "error " + std::to_string(rt::errorCode());
  return text;
}

// ---- the employees ---------------------------------------------------------------------------

struct DyEmployee {
  const char* last;
  const char* first;
  const char* state;     // where the employee lives and works
  const char* city;
  const char* zip;
  const char* payType;   // "Hourly" or "Salary"
  double rate;           // hourly rate, or the yearly salary
  int taxTable;          // federal table: 1 single, 2 married
  const char* wc;        // workers compensation code
  const char* liab;      // general liability code
  const char* craft;     // certified craft ("" none)
  int unionTable;        // default union wage table (0 none)
  const char* classification;
  const char* sex;       // "Male" or "Female", as the employee form keeps it
};

// Louisville residents (the first twenty) pay the locality's tax. Employee 39 is hired in June and
// employee 40 leaves in August (their dates are set below).
const DyEmployee kDyEmployees[] = {
    {"Whitfield", "Margaret", "KY", "Louisville", "40206", "Salary", 240000, 2, "5606", "41650", "", 0, "President", "Female"},
    {"Alvarez", "Rosa", "KY", "Louisville", "40204", "Salary", 72000, 1, "8810", "41650", "", 0, "Office Manager", "Female"},
    {"Bennett", "Caleb", "KY", "Louisville", "40205", "Hourly", 33.25, 2, "5403", "91342", "CARP", 101, "Carpenter", "Male"},
    {"Coleman", "Darius", "KY", "Louisville", "40211", "Hourly", 33.25, 1, "5403", "91342", "CARP", 101, "Carpenter", "Male"},
    {"Dunn", "Heather", "KY", "Louisville", "40212", "Hourly", 33.25, 2, "5403", "91342", "CARP", 101, "Carpenter", "Female"},
    {"Estrada", "Miguel", "KY", "Louisville", "40214", "Hourly", 21.50, 1, "5403", "91342", "CARP", 102, "Apprentice", "Male"},
    {"Foster", "Wade", "KY", "Louisville", "40215", "Hourly", 33.25, 2, "5403", "91342", "CARP", 101, "Carpenter", "Male"},
    {"Gibbs", "Tanya", "KY", "Louisville", "40216", "Hourly", 21.50, 1, "5403", "91342", "CARP", 102, "Apprentice", "Female"},
    {"Hale", "Jerome", "KY", "Louisville", "40217", "Hourly", 38.90, 2, "5190", "92478", "ELEC", 201, "Wireman", "Male"},
    {"Irwin", "Kristen", "KY", "Louisville", "40218", "Hourly", 38.90, 1, "5190", "92478", "ELEC", 201, "Wireman", "Female"},
    {"Jacobs", "Nolan", "KY", "Louisville", "40219", "Hourly", 38.90, 2, "5190", "92478", "ELEC", 201, "Wireman", "Male"},
    {"Keller", "Avery", "KY", "Louisville", "40220", "Hourly", 24.75, 1, "5190", "92478", "ELEC", 202, "Apprentice", "Female"},
    {"Lowe", "Brandon", "KY", "Louisville", "40222", "Hourly", 22.00, 1, "5403", "91342", "LAB", 0, "Laborer", "Male"},
    {"Mercer", "Opal", "KY", "Louisville", "40223", "Hourly", 22.00, 2, "5403", "91342", "LAB", 0, "Laborer", "Female"},
    {"Nash", "Quentin", "KY", "Louisville", "40228", "Salary", 98000, 2, "5606", "41650", "", 0, "Project Manager", "Male"},
    {"Ortiz", "Selena", "KY", "Louisville", "40229", "Salary", 85000, 1, "8810", "41650", "", 0, "Estimator", "Female"},
    {"Pruitt", "Dale", "KY", "Louisville", "40241", "Hourly", 29.00, 2, "5606", "91342", "", 0, "Foreman", "Male"},
    {"Quarles", "Ivy", "KY", "Louisville", "40242", "Hourly", 19.50, 1, "8810", "41650", "", 0, "Clerk", "Female"},
    {"Ramsey", "Travis", "KY", "Louisville", "40243", "Hourly", 23.40, 2, "5403", "91342", "LAB", 0, "Laborer", "Male"},
    {"Sutton", "Gwen", "KY", "Louisville", "40245", "Hourly", 26.10, 1, "5403", "91342", "", 0, "Carpenter", "Female"},
    {"Tate", "Ezra", "KY", "Shepherdsville", "40165", "Hourly", 24.60, 2, "5403", "91342", "", 0, "Carpenter", "Male"},
    {"Underhill", "Faye", "KY", "Shepherdsville", "40165", "Hourly", 22.80, 1, "5403", "91342", "LAB", 0, "Laborer", "Female"},
    {"Vance", "Hollis", "KY", "Elizabethtown", "42701", "Hourly", 27.30, 2, "5403", "91342", "", 0, "Carpenter", "Male"},
    {"Wiley", "Janelle", "KY", "Elizabethtown", "42701", "Hourly", 20.40, 1, "8810", "41650", "", 0, "Clerk", "Female"},
    {"Yates", "Lonnie", "KY", "Frankfort", "40601", "Hourly", 25.90, 2, "5403", "91342", "", 0, "Carpenter", "Male"},
    {"Zamora", "Paulo", "KY", "Frankfort", "40601", "Hourly", 22.60, 1, "5403", "91342", "LAB", 0, "Laborer", "Male"},
    {"Abernathy", "Reid", "KY", "Bardstown", "40004", "Hourly", 28.80, 2, "5606", "91342", "", 0, "Foreman", "Male"},
    {"Barrow", "Stella", "KY", "Bardstown", "40004", "Hourly", 21.10, 1, "5403", "91342", "", 0, "Laborer", "Female"},
    {"Calloway", "Trent", "FL", "Tampa", "33602", "Salary", 90000, 2, "5403", "91342", "", 0, "Superintendent", "Male"},
    {"Delgado", "Ursula", "FL", "Tampa", "33603", "Hourly", 25.40, 1, "5403", "91342", "", 0, "Carpenter", "Female"},
    {"Ellison", "Victor", "FL", "Tampa", "33604", "Hourly", 23.70, 2, "5403", "91342", "", 0, "Carpenter", "Male"},
    {"Fontaine", "Wren", "FL", "Tampa", "33605", "Hourly", 18.90, 1, "8810", "41650", "", 0, "Clerk", "Female"},
    {"Garrity", "Xavier", "MA", "Worcester", "01608", "Salary", 110000, 2, "5403", "91342", "", 0, "Project Manager", "Male"},
    {"Holloway", "Yvette", "MA", "Worcester", "01609", "Hourly", 34.20, 1, "5403", "91342", "", 0, "Carpenter", "Female"},
    {"Ingram", "Zach", "MA", "Worcester", "01610", "Hourly", 31.60, 2, "5403", "91342", "", 0, "Carpenter", "Male"},
    {"Jennings", "Adele", "MA", "Worcester", "01604", "Hourly", 24.30, 1, "8810", "41650", "", 0, "Clerk", "Female"},
    {"Kirby", "Boone", "OK", "Tulsa", "74103", "Hourly", 26.40, 2, "5403", "91342", "", 0, "Carpenter", "Male"},
    {"Langley", "Cora", "OK", "Tulsa", "74104", "Hourly", 22.90, 1, "5403", "91342", "", 0, "Laborer", "Female"},
    {"Medina", "Dante", "OK", "Tulsa", "74105", "Hourly", 24.10, 2, "5403", "91342", "", 0, "Carpenter", "Male"},
    {"Norris", "Elise", "OK", "Tulsa", "74106", "Hourly", 19.80, 1, "8810", "41650", "", 0, "Clerk", "Female"},
};
constexpr int kDyCount = static_cast<int>(sizeof(kDyEmployees) / sizeof(kDyEmployees[0]));
constexpr std::uint16_t kDyHired = 39, kDyLeaver = 40;
constexpr std::uint16_t kDyLostCheck = 22, kDyToolLoan = 14;

std::uint16_t dyStateTable(const std::string& state, int federal) {
  if (state == "KY") return 11;
  if (state == "MA") return 21;
  if (state == "OK") return federal == 2 ? 32 : 31;
  return 0;
}

bool dyAddEmployeeDeduction(std::uint16_t employee, std::uint16_t ded, std::uint32_t priority, double rate,
                            const Decimal& limit = Decimal()) {
  db::clear(PRED.file());
  if (!db::primeAutoNumber(PRED.KEYRECORDID)) return false;
  PRED.EmployeeID = employee;
  PRED.DedNumber = ded;
  PRED.Priority = priority;
  PRED.Rate = rate;
  PRED.Limit = limit;
  PRD.DedNumber = ded;
  if (db::get(PRD.KEYDEDNUMBER)) {
    PRED.DedDescription = PRD.Description.clip().substr(0, 20);
    PRED.Abbreviation = PRD.Abbreviation.clip();
  }
  return db::add(PRED.file());
}

bool dyAddEmployees() {
  const long jan1 = rt::date(1, 1, kDemoYear);
  for (int i = 0; i < kDyCount; ++i) {
    const DyEmployee& e = kDyEmployees[i];
    const auto id = static_cast<std::uint16_t>(i + 1);
    const std::string state = e.state;
    const bool salaried = std::string(e.payType) == "Salary";
    db::clear(PRE.file());
    PRE.EmployeeID = id;
    PRE.LastName = e.last;
    PRE.FirstName = e.first;
    PRE.FullName = std::string(e.first) + " " + e.last;
    PRE.Classification = e.classification;
    PRE.Sex = e.sex;
    PRE.Status = 1;
    PRE.SSN = static_cast<std::int32_t>(400100000 + id * 10007);
    PRE.Address1 = std::to_string(100 + id * 13) + (id % 2 ? " Oak Street" : " Maple Avenue");
    PRE.City = e.city;
    PRE.State = state;
    PRE.Zip = e.zip;
    PRE.Country = "USA";
    PRE.Phone = "(555) 010-" + std::to_string(1000 + id);
    PRE.Email = rt::lower(std::string(e.first) + "." + e.last) + "@example.com";
    PRE.HireDate = id == kDyHired ? rt::date(6, 1, kDemoYear) : jan1 - 400 - 37 * id;
    PRE.BirthDate = rt::date(static_cast<long>(id % 12) + 1, static_cast<long>(id % 27) + 1, 1960 + id % 35);
    PRE.TaxTable = static_cast<std::uint16_t>(e.taxTable);
    PRE.StateExempt = Decimal(static_cast<long>(id % 3));
    PRE.FICA = 1;
    PRE.TaxState = state;
    PRE.UnempState = state;
    PRE.WCompState = state;
    PRE.LBState = state;
    PRE.WComp = e.wc;
    PRE.Liability = e.liab;
    PRE.Certified = e.craft;
    PRE.DefaultUnion = static_cast<std::uint16_t>(e.unionTable);
    // Louisville's residents owe the resident rate wherever they work: their own locality stays on
    // every line; the others take the locality of the job's place (the non-resident rate).
    if (id <= 20) {
      PRE.DefaultLocality1 = "LOU";
      PRE.NoLocalOverride = 1;
    }
    PRE.PayPeriods = Decimal(52);
    PRE.PayType = e.payType;
    if (salaried) {
      PRE.YearlySalary = Decimal::fromDouble(e.rate, 2);
    } else {
      PRE.RegularRate = e.rate;
      PRE.OvertimeRate = e.rate * 1.5;
      PRE.PremiumRate = e.rate * 2;
    }
    PRE.SSOnCheck = 2;
    // Every third employee is paid in full by direct deposit, and opens the e-mailed voucher with
    // a password of his own: his initials in lower case and his employee number in four digits
    // (nothing of his SSN, since the e-mail run tells the password to the clerk).
    if (id % 3 == 0) {
      PRE.DirectDeposit = 1;
      PRE.DirectDepositFullAmt = 1;
      PRE.VoucherPassword = rt::lower(std::string(1, e.first[0]) + e.last[0]) + std::to_string(10000 + id).substr(1);
    }
    PRE.Superintendent = std::string(e.classification) == "Superintendent" ? 1 : 0;
    PRE.Executive = id == 1 ? 1 : 0;
    // Every odd-numbered employee saves in the 401(k) plan: W-2 box 13 "Retirement plan".
    const bool savesIn401k = id % 2 == 1;
    PRE.W213b = savesIn401k ? 1 : 0;
    if (!db::add(PRE.file())) return false;
    // The withholding state, with its table.
    db::clear(PRES.file());
    if (!db::primeAutoNumber(PRES.KEYRECORDID)) return false;
    PRES.EmployeeID = id;
    PRES.StateID = state;
    PRES.TaxTable = dyStateTable(state, e.taxTable);
    if (!db::add(PRES.file())) return false;
    // Louisville's residents under its resident rate; the other Kentucky employees, who may work on
    // the Louisville jobs, under its non-resident rate (taxed on the lines of those jobs only).
    if (id <= 20 || state == "KY") {
      db::clear(PREL.file());
      if (!db::primeAutoNumber(PREL.KEYRECORDID)) return false;
      PREL.EmployeeID = id;
      PREL.LocalityID = id <= 20 ? "LOU" : "LOUNR";
      if (!db::add(PREL.file())) return false;
    }
    // Deductions, in priority order: pre-tax first, the direct deposit last (priorities are unique
    // over the company).
    std::uint32_t priority = id * 100u + 1;
    if (savesIn401k && !dyAddEmployeeDeduction(id, 1, priority++, 4.0 + id % 5)) return false;
    if (id % 4 != 0 && !dyAddEmployeeDeduction(id, 2, priority++, id % 3 ? 45.0 : 85.0)) return false;
    if (id % 5 == 0 && !dyAddEmployeeDeduction(id, 3, priority++, 95.0)) return false;
    if (e.unionTable != 0 && !dyAddEmployeeDeduction(id, 4, priority++, 1.25)) return false;
    if (id == kDyToolLoan && !dyAddEmployeeDeduction(id, 5, priority++, 50.0, Decimal(600))) return false;
    if (id % 3 == 0) {
      db::clear(PRDD.file());
      if (!db::primeAutoNumber(PRDD.KEYRECORDID)) return false;
      PRDD.EmployeeID = id;
      PRDD.BankName = "Republic Demo Bank";
      PRDD.Routing = "083000108";
      PRDD.Account = std::to_string(7700000 + id * 31);
      PRDD.Type = "C";
      if (!db::add(PRDD.file())) return false;
      if (!dyAddEmployeeDeduction(id, 9, id * 100u + 99, 100.0)) return false;
      PRED.DDAccountType = "C";
      PRED.DDAccountID = PRDD.RecordID;
      if (!db::put(PRED.file())) return false;
      PRE.DirectDepAccountNumber = std::to_string(PRDD.RecordID);  // the account taking the full amount
      if (!db::put(PRE.file())) return false;
    }
  }
  return true;
}

// ---- the weeks -------------------------------------------------------------------------------

bool dyIsHolidayWeek(long end) {
  // New Year's Day, Memorial Day, Independence Day (observed), Labor Day, Thanksgiving, Christmas.
  const long holidays[] = {rt::date(1, 1, kDemoYear),  rt::date(5, 25, kDemoYear), rt::date(7, 3, kDemoYear),
                           rt::date(9, 7, kDemoYear),  rt::date(11, 26, kDemoYear), rt::date(12, 25, kDemoYear)};
  for (long h : holidays)
    if (h > end - 7 && h <= end) return true;
  return false;
}

// One timesheet line of the entry in PRTH, its codes and rates from the employee through the line
// rules, as a line editor gives them.
bool dyAddLine(std::uint16_t batch, long date, int recordType, const char* job, double reg, double ovt,
               const Decimal& amount = Decimal()) {
  db::clear(PRTD.file());
  if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return false;
  PRTIMDET_Record& l = PRTD.record();
  l.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
  l.EmployeeID = PRE.EmployeeID;
  l.BatchID = batch;
  l.RecordType = static_cast<std::uint8_t>(recordType);
  l.Date = date;
  LineRuleSettings s{'C'};
  ApplyEmployeeCodes(l, PRE.record(), s);
  if (job && *job) {
    l.DetailType = "Job";
    l.JobID = job;
    l.CostCode = "00100L";
    JCH.JobID = job;
    const bool known = db::get(JCH.KEYJOBID);
    const bool certified = known && JCH.Certified != 0;
    if (known && PRE.NoLocalOverride == 0) {
      if (!JCH.Locality1.blank()) l.Locality = JCH.Locality1;
      if (!JCH.Locality2.blank()) l.Locality2 = JCH.Locality2;
      if (!JCH.Locality3.blank()) l.Locality3 = JCH.Locality3;
    }
    if (certified && !PRE.Certified.clip().empty()) ApplyPrevailingRates(l, PRE.record(), 'C', 0, false);
    else l.CertID = "";
  } else {
    l.DetailType = "G/L Account";
    l.GLAccount = PRE.PayType.clip() == "Salary" ? "5100" : "5000";
  }
  l.RegHours = Decimal::fromDouble(reg, 2);
  l.OvtHours = Decimal::fromDouble(ovt, 2);
  if (recordType == 6) {
    l.Description = "Salary";
    l.Amount = amount;
    SplitSalaryAmount(l);
  } else {
    l.RegEarnings = (l.RegHours.value() * Decimal::fromDouble(l.RegRate, 4)).round(2);
    l.OvtEarnings = (l.OvtHours.value() * Decimal::fromDouble(l.OvtRate, 4)).round(2);
  }
  return db::add(PRTD.file());
}

// The workdays of the week that ends on Saturday `end`, Monday to Friday, without the week's holiday.
std::vector<long> dyWorkdays(long end) {
  const long holidays[] = {rt::date(1, 1, kDemoYear),  rt::date(5, 25, kDemoYear), rt::date(7, 3, kDemoYear),
                           rt::date(9, 7, kDemoYear),  rt::date(11, 26, kDemoYear), rt::date(12, 25, kDemoYear)};
  std::vector<long> days;
  for (long day = end - 5; day < end; ++day)
    if (std::find(std::begin(holidays), std::end(holidays), day) == std::end(holidays)) days.push_back(day);
  return days;
}

// The hours of one job (or the ledger) worked on `days`, as a clerk enters them: a line a day of eight
// regular hours, the overtime two hours a day from the first day on, so a week's pay is that of its
// hours at their rates whatever the days.
bool dyAddDays(std::uint16_t batch, const std::vector<long>& days, const char* job, double reg, double ovt) {
  if (days.empty()) return false;
  const std::size_t n = days.size();
  std::vector<double> regs(n, 0), ovts(n, 0);
  for (std::size_t i = 0; i < n && reg > 0; ++i) {
    regs[i] = i + 1 == n ? reg : std::min(reg, 8.0);
    reg -= regs[i];
  }
  for (std::size_t i = 0; ovt > 0; i = (i + 1) % n) {
    const double part = std::min(ovt, 2.0);
    ovts[i] += part;
    ovt -= part;
  }
  for (std::size_t i = 0; i < n; ++i)
    if ((regs[i] > 0 || ovts[i] > 0) && !dyAddLine(batch, days[i], 1, job, regs[i], ovts[i])) return false;
  return true;
}

bool dyAddHeader(std::uint16_t employee, std::uint16_t batch, long end, const char* type) {
  db::clear(PRTH.file());
  if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) return false;
  PRTH.EmployeeID = employee;
  PRTH.BatchID = std::to_string(batch);
  PRTH.EndDate = end;
  PRTH.Type = type;
  return db::add(PRTH.file());
}

// The week's time of one employee: salary, or hours (union crafts split between a certified job and
// a private one; field hands on a job; office staff to the ledger).
bool dyWeekEntry(std::uint16_t batch, long end, int week) {
  const std::uint16_t id = PRE.EmployeeID;
  if (!dyAddHeader(id, batch, end, "T")) return false;
  const bool holiday = dyIsHolidayWeek(end);
  if (PRE.PayType.clip() == "Salary") {
    const Decimal pay = (PRE.YearlySalary.value() / Decimal(52)).round(2);
    return dyAddLine(batch, end - 1, 6, "", 40, 0, pay);
  }
  const double reg = holiday ? 32 : 40;
  const double ovt = PRE.WComp.clip() == "8810" ? 0 : ((week + id) % 5 == 0 ? 4.0 + (id % 3) * 2 : 0);
  const std::vector<long> days = dyWorkdays(end);
  if (PRE.DefaultUnion != 0) {
    // the certified job the first days of the week, the private one the last two
    const char* certified = week % 2 ? "2601" : "2602";
    const std::vector<long> first(days.begin(), days.end() - 2), last(days.end() - 2, days.end());
    return dyAddDays(batch, first, certified, reg - 16, ovt) && dyAddDays(batch, last, "2603", 16, 0);
  }
  if (!PRE.Certified.clip().empty()) return dyAddDays(batch, days, week % 3 ? "2601" : "2603", reg, ovt);
  if (PRE.WComp.clip() == "8810") return dyAddDays(batch, days, "", reg, 0);
  return dyAddDays(batch, days, PRE.State.clip() == "KY" ? "2603" : "", reg, ovt);
}

// A hand check of the week's batch: its distribution lines (hours at their rates), the taxes and
// deductions written on it, as the hand check form keeps them.
struct DyHandLine {
  Decimal reg, ovt;
  double regRate = 0, ovtRate = 0;
  Decimal regPay, ovtPay;
  std::string locality, locality2, locality3;  // blank: the employee's own
};
struct DyHandFigures {
  Decimal federal, ss, mc, state, local, sdi;
  std::vector<std::pair<std::uint16_t, Decimal>> deductions;
};

bool dyHandCheck(std::uint16_t employee, std::uint16_t batch, long end, const std::string& number,
                 const std::vector<DyHandLine>& lines, const DyHandFigures& t) {
  PRE.EmployeeID = employee;
  if (number.empty() || !db::get(PRE.KEYEMPLOYEEID) || !dyAddHeader(employee, batch, end, "H")) return false;
  Decimal gross, deducted;
  for (const DyHandLine& h : lines) gross += h.regPay + h.ovtPay;
  for (const auto& d : t.deductions) deducted += d.second;
  PRTH.CheckNo = number;
  PRTH.CheckDate = end - 1;
  PRTH.Federal = t.federal;
  PRTH.SocSec = t.ss;
  PRTH.Medicare = t.mc;
  PRTH.State = t.state;
  PRTH.Local = t.local;
  PRTH.SDI = t.sdi;
  PRTH.NetPay = gross - t.federal - t.ss - t.mc - t.state - t.local - t.sdi - deducted;
  if (!db::put(PRTH.file())) return false;
  const std::uint32_t timesheet = PRTH.TimesheetID;
  for (const DyHandLine& h : lines) {
    db::clear(PRTD.file());
    if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return false;
    PRTIMDET_Record& l = PRTD.record();
    l.TimesheetID = static_cast<std::int32_t>(timesheet);
    l.EmployeeID = employee;
    l.BatchID = batch;
    l.RecordType = 2;
    l.Date = end - 1;
    LineRuleSettings s{'C'};
    ApplyEmployeeCodes(l, PRE.record(), s);
    if (!h.locality.empty()) l.Locality = h.locality;
    if (!h.locality2.empty()) l.Locality2 = h.locality2;
    if (!h.locality3.empty()) l.Locality3 = h.locality3;
    l.DetailType = "G/L Account";
    l.GLAccount = "5000";
    l.RegHours = h.reg;
    l.OvtHours = h.ovt;
    l.RegRate = h.regRate;
    l.OvtRate = h.ovtRate;
    l.RegEarnings = h.regPay;
    l.OvtEarnings = h.ovtPay;
    l.Amount = h.regPay + h.ovtPay;
    if (!db::add(PRTD.file())) return false;
  }
  for (const auto& [ded, amount] : t.deductions) {
    db::clear(PRHCD.file());
    if (!db::primeAutoNumber(PRHCD.KEYRECORDID)) return false;
    PRHCD.TimesheetID = timesheet;
    PRHCD.EmployeeID = employee;
    PRHCD.DedNumber = ded;
    PRD.DedNumber = ded;
    if (db::get(PRD.KEYDEDNUMBER)) PRHCD.Description = PRD.Description.clip();
    PRHCD.Amount = amount;
    if (!db::add(PRHCD.file())) return false;
  }
  return true;
}

// The leaver's final pay, written by hand on the last day: the week's hours, with the taxes and
// deductions the program figures for them.
bool dyFinalPay(std::uint16_t batch, long end, const std::string& number) {
  PRE.EmployeeID = kDyLeaver;
  if (!db::get(PRE.KEYEMPLOYEEID)) return false;
  suite::pay::EntryInput in;
  in.employee = kDyLeaver;
  in.checkDate = end - 1;
  in.periodEnd = end;
  suite::pay::PayLine line;
  line.recordType = 2;
  line.regHours = Decimal(40);
  line.locality = PRE.DefaultLocality1.clip();
  line.locality2 = PRE.DefaultLocality2.clip();
  line.locality3 = PRE.DefaultLocality3.clip();
  in.lines.push_back(line);
  suite::pay::PayResult r;
  if (!suite::pay::computeEntry(in, r)) return false;
  DyHandLine h;
  h.reg = Decimal(40);
  h.regRate = r.lines.front().regRate;
  h.regPay = r.lines.front().reg;
  DyHandFigures t{r.federal, r.ss, r.mc, r.state, r.local, r.sdi, {}};
  for (const suite::pay::PayDeduction& d : r.deductions)
    if (!d.accrual && d.amount.sign() > 0) t.deductions.push_back({d.number, d.amount});
  return dyHandCheck(kDyLeaver, batch, end, number, {h}, t);
}

// A lost check voided, and written again by hand with the same lines, taxes and deductions.
bool dyVoidAndReissue(std::uint16_t batch, long end, const std::string& lost, const std::string& number) {
  PRTR.EmployeeID = kDyLostCheck;
  PRTR.CheckNo = lost;
  if (!db::get(PRTR.KEYEMPLOYEECHECK)) return false;
  const std::int32_t trans = PRTR.TransID;
  DyHandFigures t{PRTR.Federal.value(), PRTR.SSWithheld.value(), PRTR.MCWithheld.value(), PRTR.State.value(),
                  PRTR.Local.value(), PRTR.SDIWithheld.value(), {}};
  PRTRD.TransID = trans;
  if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
    while (db::next(PRTRD.file()) && PRTRD.TransID == trans)
      if (!PRTRD.Accrual && PRTRD.Amount.value().sign() > 0) t.deductions.push_back({PRTRD.DedNumber, PRTRD.Amount.value()});
  std::vector<DyHandLine> lines;
  PRDET.TransID = trans;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == trans)
      lines.push_back({PRDET.RegHours.value(), PRDET.OvtHours.value(), double(PRDET.RegRate), double(PRDET.OvtRate),
                       PRDET.RegEarnings.value(), PRDET.OvtEarnings.value(), PRDET.Locality.clip(),
                       PRDET.Locality2.clip(), PRDET.Locality3.clip()});
  if (!dyAddHeader(kDyLostCheck, batch, end, "V")) return false;
  PRTH.CheckNo = lost;
  PRTH.VoidType = "C";
  PRTH.VoidReason = "Lost in the mail";
  return db::put(PRTH.file()) && dyHandCheck(kDyLostCheck, batch, end, number, lines, t);
}

// A hand check's number: the checking account's next check number, which steps past it (as the
// instant hand check does).
std::string dyTakeCheckNumber() {
  GLM.Account = "1000";
  if (!db::get(GLM.KEYACCOUNT)) return {};
  const long long number = GLM.NextCheckNumber.value().toInt();
  GLM.NextCheckNumber = Decimal(number + 1);
  return db::put(GLM.file()) ? std::to_string(number) : std::string();
}

struct DyRun {
  int checks = 0, vouchers = 0;  // printed by the week's runs
  std::string lostCheck;        // the check voided in the week after it was paid
  int handChecks = 0, voids = 0;
};

bool dyPost(std::uint16_t batch, std::string& error) {
  TAGQUE.free();
  TAGQUE->TAGPTR = batch;
  TAGQUE.add();
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  TAGQUE.free();
  if (POSTTYPE != data::PostDone) {
    error = "The batch " + std::to_string(batch) + " was not posted";
    return false;
  }
  return true;
}

// The week's paycheck run, as Print Paychecks runs it for every unpaid employee: the pay list (one
// row per employee, paper checks first, then the vouchers of those paid in full by direct deposit),
// the run's transaction, the check-print records of the two passes (checks numbered from the
// checking account's next number, vouchers "DD" from the direct-deposit account's), which stamp the
// transactions printed, then the posting control posts the run as paid, keeps the next numbers and
// ends the transaction. Only the painting of the checks is left out.
bool dyPayWeek(long checkDate, long periodEnd, DyRun& run, std::string& error) {
  PaycheckRunState& pay = PaycheckRun();
  pay.PAYQueue.clear();
  pay.AVQueue.clear();
  std::set<std::uint16_t> listed;
  db::clear(PRTR.file());
  PRTR.Paid = 0;
  if (db::set(PRTR.KEYPAID, PRTR.KEYPAID))
    while (db::next(PRTR.file()) && PRTR.Paid == 0) {
      if (PRTR.Voided || !listed.insert(PRTR.EmployeeID).second) continue;
      PRE.EmployeeID = PRTR.EmployeeID;
      if (!db::get(PRE.KEYEMPLOYEEID)) continue;
      PayQueueRow r;
      r.PAYEmpID = PRE.EmployeeID;
      r.PAYDD = PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 ? 1 : 0;
      r.PAYFullName = PRE.FirstName.clip() + " " + PRE.LastName.clip();
      r.PAYSortName = PaycheckSortName(PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip());
      r.PAYMessage = PRE.PaycheckMessage.clip();
      pay.PAYQueue.push_back(r);
    }
  if (pay.PAYQueue.empty()) return true;
  // The first numbers, as the window offers them: the accounts' next check and voucher numbers.
  GLM.Account = "1000";
  const Decimal nextCheck = db::get(GLM.KEYACCOUNT) ? GLM.NextCheckNumber.value() : Decimal(1);
  GLM.Account = "1010";
  const Decimal nextVoucher = db::get(GLM.KEYACCOUNT) ? GLM.NextVoucherNumber.value() : Decimal(1);
  pay.CheckDate = checkDate;
  pay.PayPeriodEnd = periodEnd;
  pay.EarningsYear = kDemoYear;
  pay.CheckFormat = "9039";
  pay.UserMessage.clear();
  pay.TaggedPaycheckMessage.clear();
  ACCOUNTFIELD = "1000";
  DDCASHACCOUNT = "1010";
  FORCEPAYCHECKS = 0;
  if (!db::beginTransaction({&PRE.file(), &PRTR.file(), &PRTRD.file(), &PRED.file(), &PRES.file(), &PREL.file(),
                             &GLT.file(), &GLBAL.file(), &SYS.file(), &PLG.file(), &PRP.file(), &PRPS.file(),
                             &PRPL.file(), &PRPD.file(), &PRCH.file(), &PRDET.file()},
                            5)) {
    error = "The paycheck run of " + rt::format(static_cast<long long>(checkDate), "@d2") + " cannot begin: " + dyLastError();
    return false;
  }
  const bool vouchers = std::any_of(pay.PAYQueue.begin(), pay.PAYQueue.end(), [](const PayQueueRow& r) { return r.PAYDD == 1; });
  for (int pass = 1; pass <= (vouchers ? 2 : 1); ++pass) {
    pay.CheckPrintPass = !vouchers ? "All" : pass == 1 ? "Checks" : "Vouchers";
    pay.CheckNumberPrefix = pass == 2 ? "DD" : "";
    pay.FirstCheck = pass == 2 ? nextVoucher : nextCheck;
    DECIMALVARIABLE = 0;
    CREATEPRCPRINT();
    (pass == 2 ? run.vouchers : run.checks) += static_cast<int>(pay.FirstCheck.toInt() - (pass == 2 ? nextVoucher : nextCheck).toInt());
  }
  POSTTYPE = data::PostPaychecks;
  DECIMALVARIABLE = 0;
  GLOBALDATE = checkDate;
  POSTINGCONTROL();
  if (db::inTransaction()) db::rollback();
  pay.PAYQueue.clear();
  if (POSTTYPE != data::PostDone) {
    error = "The checks of " + rt::format(static_cast<long long>(checkDate), "@d2") + " were not posted as paid";
    return false;
  }
  return true;
}

bool dyWeek(int week, DyRun& run, std::string& error) {
  const long firstSaturday = rt::date(1, 3, kDemoYear);
  const long end = firstSaturday + 7L * week, checkDate = end - 1;
  rt::setTestClock(checkDate, rt::makeTime(10, 0));
  db::clear(PRB.file());
  if (!db::primeAutoNumber(PRB.KEYBATCHID)) return false;
  PRB.UserID = "ADM";
  PRB.Description = "Week ending " + dyTrim(rt::format(static_cast<long long>(end), "@d1"));
  PRB.DefaultTimesheetType = "W";
  PRB.DefaultDetailType = "Job";
  PRB.AllowOvertime = 1;
  if (!db::add(PRB.file())) return false;
  const std::uint16_t batch = PRB.BatchID;
  std::vector<std::uint16_t> working;
  if (db::set(PRE.KEYEMPLOYEEID))
    while (db::next(PRE.file())) {
      if (PRE.Status != 1 || long(PRE.HireDate) > end) continue;
      working.push_back(PRE.EmployeeID);
    }
  const long lastDay = rt::date(8, 14, kDemoYear);
  const bool leaving = lastDay <= end && lastDay > end - 7;
  for (std::uint16_t id : working) {
    if (leaving && id == kDyLeaver) continue;
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID) || !dyWeekEntry(batch, end, week)) return false;
  }
  // The leaver's last week is paid by hand on the last day.
  if (leaving) {
    if (!dyFinalPay(batch, end, dyTakeCheckNumber())) return false;
    ++run.handChecks;
  }
  // The check lost in the mail last week is voided and written again by hand.
  if (week == 30 && !run.lostCheck.empty()) {
    if (!dyVoidAndReissue(batch, end, run.lostCheck, dyTakeCheckNumber())) return false;
    ++run.handChecks;
    ++run.voids;
  }
  if (!dyPost(batch, error)) return false;
  if (!dyPayWeek(checkDate, end, run, error)) return false;
  if (week == 29) {
    PRTR.EmployeeID = kDyLostCheck;
    db::clear(PRTR.file());
    PRTR.EmployeeID = kDyLostCheck;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == kDyLostCheck)
        if (long(PRTR.CheckDate) == checkDate) run.lostCheck = PRTR.CheckNo.clip();
  }
  // The leaver's last week.
  if (leaving) {
    PRE.EmployeeID = kDyLeaver;
    if (!db::get(PRE.KEYEMPLOYEEID)) return false;
    PRE.Status = 0;
    PRE.TerminationDate = lastDay;
    PRE.TerminationReason = "Moved out of state";
    if (!db::put(PRE.file())) return false;
  }
  // The posted batch is empty now; it leaves the batch list.
  PRB.BatchID = batch;
  return db::get(PRB.KEYBATCHID) && db::del(PRB.file());
}

bool dyFiscalYear() {
  std::string error;
  if (!suite::AddCalendarFiscalYear(kDemoYear, error)) return false;
  db::clear(SYS.file());
  if (!db::set(SYS.file()) || !db::next(SYS.file())) return false;
  SYS.CurrentFiscalPeriod = Decimal(12);
  SYS.CurrentFPLabel = "DEC";
  // the establishment's industry, as the OSHA summary prints it
  SYS.IndustryDescription = "Commercial building contractor";
  SYS.SIC = "1542";
  SYS.NAICS = "236220";
  return db::put(SYS.file());
}

// Restores the system clock however the build ends.
struct DyClock {
  ~DyClock() { rt::clearTestClock(); }
};

// Each state row takes the rules the program carries for a resident of one state working in another,
// as a new company's rows do: a row without them would leave every check of such an employee to a rule
// no one chose.
bool dyResidenceRules(std::string& error) {
  for (const char* state : {"KY", "FL", "MA", "OK"}) {
    const std::string fields = PublishedResidenceFields(state, kDemoYear);
    if (fields.empty()) continue;
    db::clear(PRS.file());
    PRS.StateID = state;
    if (!db::get(PRS.KEYSTATEID) || !ApplySetupFields(PRS.file(), fields, error) || !db::put(PRS.file())) {
      if (error.empty()) error = "The rules of residence of " + std::string(state) + " cannot be stored: " + dyLastError();
      return false;
    }
  }
  return true;
}

}  // namespace

namespace {
// Each state row of the year takes the carried rule of its unemployment wage base (whether it counts the
// wages paid in other states), as a new company's state does.
bool dyCarriedUnemploymentRules() {
  for (const char* state : {"KY", "FL", "MA", "OK"}) {
    db::clear(PRS.file());
    PRS.StateID = state;
    if (!db::get(PRS.KEYSTATEID)) continue;
    PRS.UnempOtherStates = CarriedUnemploymentRule(state, kDemoYear);
    if (!db::put(PRS.file())) return false;
  }
  return true;
}
}  // namespace

bool ApplySetupFields(db::File& f, std::string_view pairs, std::string& error) {
  std::size_t from = 0;
  while (from <= pairs.size()) {
    std::size_t bar = pairs.find('|', from);
    if (bar == std::string::npos) bar = pairs.size();
    const std::string pair = dyTrim(pairs.substr(from, bar - from));
    from = bar + 1;
    if (pair.empty()) continue;
    const std::size_t eq = pair.find('=');
    const std::string field = dyTrim(std::string_view(pair).substr(0, eq));
    const std::string value = eq == std::string::npos ? std::string() : dyTrim(std::string_view(pair).substr(eq + 1));
    const int index = f.desc().findField(field);
    rt::Ref ref = index < 0 ? rt::Ref() : f.fieldRef(index);
    if (!ref.valid()) {
      error = f.desc().name + " has no field " + field;
      return false;
    }
    if (f.desc().fields[static_cast<std::size_t>(index)].isNumeric()) ref.set(rt::Value(dyNumber(value)));
    else ref.set(rt::Value(value));
  }
  return true;
}

bool AddDemoSetupRows(const char* text, std::string& error) {
  DemoTables opened;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string trimmed = dyTrim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    const std::size_t space = trimmed.find(' ');
    const std::string name = trimmed.substr(0, space);
    db::File* table = dyTable(name);
    if (!table) {
      error = "Setup line " + std::to_string(number) + ": no table " + name;
      return false;
    }
    db::File& f = *table;
    if (!opened.open(f)) {
      error = "Setup line " + std::to_string(number) + ": " + name + " cannot be opened: " + dyLastError();
      return false;
    }
    db::clear(f);
    for (std::size_t k = 0; k < f.desc().keys.size(); ++k)
      if (f.desc().keys[k].autoNumber) {
        db::Key key(f, f.desc().keys[k].name.c_str());
        if (!db::primeAutoNumber(key)) {
          error = "Setup line " + std::to_string(number) + ": " + dyLastError();
          return false;
        }
        break;
      }
    std::string rest = space == std::string::npos ? std::string() : trimmed.substr(space + 1);
    if (!ApplySetupFields(f, rest, error)) {
      error = "Setup line " + std::to_string(number) + ": " + error;
      return false;
    }
    if (!db::add(f)) {
      error = "Setup line " + std::to_string(number) + ": the " + name + " row cannot be added: " + dyLastError();
      return false;
    }
  }
  return true;
}

bool FillDemoYear(const std::function<void(const std::string&)>& progress, std::string& error) {
  auto say = [&](const std::string& s) {
    if (progress) progress(s);
  };
  DyClock clock;
  rt::setTestClock(rt::date(1, 2, kDemoYear), rt::makeTime(8, 0));
  data::EnsureSetupRules();
  DemoTables opened;
  for (db::File* f : {&PRE.file(), &PRES.file(), &PREL.file(), &PRED.file(), &PRDD.file(), &PRD.file(), &PRTR.file(),
                      &PRB.file(), &PRTH.file(), &PRTD.file(), &GLF.file(), &GLM.file(), &SYS.file(), &USR.file(), &JCH.file(),
                      &JCC.file(), &JCW.file(), &JCPW.file(), &PRS.file(), &PRSW.file(), &PRSL.file(), &PRSH.file(),
                      &PRUT.file(), &PRC.file(), &PRHCD.file(), &PRTRD.file(), &PRDET.file(), &PRTT.file(), &PRTI.file(),
                      &PRLO.file(), &PRTR1.file(), &GLT.file(), &GLBAL.file(), &GLBK.file(), &PLG.file(), &PRP.file(),
                      &PRPS.file(), &PRPL.file(), &PRPD.file(), &PRCP.file(), &PRCH.file()})
    if (!opened.open(*f)) {
      error = f->name() + " cannot be opened: " + dyLastError();
      return false;
    }
  if (db::records(PRE.file()) > 0 || db::records(PRTR.file()) > 0 || db::records(SYS.file()) > 0) {
    error = "The demonstration year is built in an empty company; this one has rows already";
    return false;
  }
  say("Setup of 2026: federal, Kentucky, Florida, Massachusetts and Oklahoma tables, codes, deductions, jobs");
  if (!AddDemoSetupRows(DemoYearFederalSetupText(), error) ||
      !AddDemoSetupRows(PublishedFederalYearRow(kDemoYear), error))
    return false;
  for (const char* state : {"KY", "MA", "OK"})
    if (!AddDemoSetupRows(PublishedStateOf(state, kDemoYear)->tables, error)) return false;
  if (!AddDemoSetupRows(DemoYearSetupText(), error)) return false;
  if (!dyResidenceRules(error)) return false;
  if (!dyCarriedUnemploymentRules()) return (error = "The states' unemployment rules cannot be kept: " + dyLastError()), false;
  if (!AddDemoYearCreditReductions(kDemoYear)) return (error = "The 2026 credit reductions cannot be added: " + dyLastError()), false;
  db::clear(USR.file());
  USR.UserID = "ADM";
  GrantEveryRight();
  USR.LogUserActivity = 2;
  USR.ShowPayAmounts = 1;
  USR.PostPayroll = 1;
  USR.EnterHandchecks = 1;
  USR.EnterVoids = 1;
  if (!db::add(USR.file()) || !dyFiscalYear()) {
    error = "The user and the fiscal year cannot be added: " + dyLastError();
    return false;
  }
  say("Employees: " + std::to_string(kDyCount));
  if (!dyAddEmployees()) {
    error = "The employees cannot be added: " + dyLastError();
    return false;
  }
  DyRun run;
  for (int week = 0; week < kDemoYearWeeks; ++week) {
    if (!dyWeek(week, run, error)) {
      if (error.empty()) error = "Week " + std::to_string(week + 1) + " cannot be written: " + dyLastError();
      return false;
    }
    if ((week + 1) % 4 == 0 || week + 1 == kDemoYearWeeks)
      say("Week " + std::to_string(week + 1) + " of " + std::to_string(kDemoYearWeeks) + " posted and paid");
  }
  // health coverage reporting: the plan, its covered employees and dependents
  say("Health coverage: the plan, the employees' offers and the covered dependents");
  if (!AddDemoYearHealthCoverage(error)) return false;
  // The year's injury and illness cases (cvnpr/compliance/osha_demo.cpp).
  if (!AddDemoYearIncidents(error)) return false;
  // The employees' ethnic codes (cvnpr/compliance/utilization_demo.cpp).
  if (!AddDemoYearEthnicCodes(error)) return false;
  // The state quarter-end settings of the wage files (cvnpr/state/state_demo.cpp).
  if (!AddDemoYearStateSettings(error)) return false;
  say("Done: " + std::to_string(run.checks) + " checks, " + std::to_string(run.vouchers) +
      " vouchers, " + std::to_string(run.handChecks) + " hand checks, " + std::to_string(run.voids) + " void");
  // the user-designed reports' layouts, one for each report, in the company's Reports folder
  if (!DATAPATH.clip().empty() && !InstallDemoLayouts(DemoLayoutFolder(), error)) return false;
  return true;
}

bool AddDemoYearOpenBatch(std::uint16_t& batch, std::string& error) {
  DyClock clock;
  const long end = rt::date(1, 3, kDemoYear) + 7L * kDemoYearWeeks;
  rt::setTestClock(end - 1, rt::makeTime(10, 0));
  data::EnsureSetupRules();
  DemoTables opened;
  for (db::File* f : {&PRE.file(), &PRES.file(), &PREL.file(), &PRED.file(), &PRD.file(), &PRB.file(), &PRTH.file(),
                      &PRTD.file(), &SYS.file(), &JCH.file(), &JCC.file(), &JCW.file(), &JCPW.file(), &PRS.file(),
                      &PRSW.file(), &PRSL.file(), &PRSH.file(), &PRUT.file(), &PRC.file(), &PRTT.file(), &PRLO.file()})
    if (!opened.open(*f)) {
      error = f->name() + " cannot be opened: " + dyLastError();
      return false;
    }
  db::clear(PRB.file());
  if (!db::primeAutoNumber(PRB.KEYBATCHID)) return false;
  PRB.UserID = "ADM";
  PRB.Description = "Week ending " + dyTrim(rt::format(static_cast<long long>(end), "@d1"));
  PRB.DefaultTimesheetType = "W";
  PRB.DefaultDetailType = "Job";
  PRB.AllowOvertime = 1;
  if (!db::add(PRB.file())) {
    error = "The batch cannot be added: " + dyLastError();
    return false;
  }
  batch = PRB.BatchID;
  std::vector<std::uint16_t> working;
  if (db::set(PRE.KEYEMPLOYEEID))
    while (db::next(PRE.file()))
      if (PRE.Status == 1) working.push_back(PRE.EmployeeID);
  for (std::uint16_t id : working) {
    PRE.EmployeeID = id;
    if (!db::get(PRE.KEYEMPLOYEEID) || !dyWeekEntry(batch, end, kDemoYearWeeks)) {
      error = "The entry of employee " + std::to_string(id) + " cannot be written: " + dyLastError();
      return false;
    }
  }
  return true;
}

}  // namespace cvnpr
