// Options of the state, table and locality setup through every path that posts a check, on the embedded
// store and on a server, in one company holding an employee (and a state of his own) for each option:
// the paycheck posted through Payroll Processing, a blank hand check figured by its Retrieve and
// posted, a hand check with its taxes written, the voids of all three, a timesheet of the next week
// brought in by the timesheet import and posted, the paycheck run paying it, a week after it, and the
// voids of those two. Each path withholds what a clerk works out by hand; each void gives back exactly
// what its check took, so that a yearly limit a voided check used is there again for the next one; the
// year's rows after the run hold the one check left standing, and nothing once it is voided.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/checks/hand_check.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/exchange/import_errors.h"
#include "cvnpr/exchange/import_reader.h"
#include "cvnpr/exchange/timesheet_import.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

// One option on a plain setup: a 1,000.00 week (40 hours at 25.00), 52 pay periods, one exemption; the
// state's one table 5 % from 0 with a 2,000.00 standard deduction and 1,000.00 an exemption; federal
// unemployment 6.0 % less the normal credit 5.4 % to 7,000.00. Each figure the check must keep is a
// column: the state, local and disability tax, the employer's disability and the federal unemployment.
struct TaxOptCase {
  const char* name;
  std::function<void()> state = [] {};                           // changes the state row (PRS) before it is added
  std::function<void()> table = [] {};                           // changes the table row (PRTT) before it is added
  std::function<void(std::uint16_t)> lines = [](std::uint16_t) {};   // the table's further lines
  std::function<void(std::uint16_t)> employee = [](std::uint16_t) {};   // the employee row before it is added
  int locality = 0;      // 0 none; 1 cumulative, 2 not cumulative, 3 "Do Not Withhold State Taxes"
  bool fica = false;     // the employee pays Social Security and Medicare
  double firstRate = 5;  // the table's first line (from 0)
  long firstAmount = 0;  // its amount of federal tax deductible (Oregon's)
  const char* stateId = "";   // a state of its own (Utah's formula), else one named after the case
  const char* stateTax = "";
  const char* localTax = "0.00";
  const char* sdi = "0.00";
  const char* sdiEmployer = "0.00";
  const char* futa = "6.00";  // 1,000.00 x (6.0 - 5.4) %
  const char* nextStateTax = nullptr;   // a later week's, where the first check used up a yearly limit
  const char* localBase = "G";          // the locality's tax base: gross pay, federal tax or state tax
};

// A further line of a table: a Connecticut schedule's (type 1 to 4) amount or decimal in its rate.
void taxOptLine(std::uint16_t table, long minimum, double rate, std::uint8_t type) {
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = table;
  PRTI.Minimum = minimum;
  PRTI.Rate = rate;
  PRTI.Type = type;
  ASSERT_TRUE(db::add(PRTI.file()));
}

// The employee's standing deduction `number` of `amount` a week.
void taxOptDeduction(std::uint16_t employee, std::uint16_t number, int amount) {
  db::clear(PRED.file());
  ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
  PRED.EmployeeID = employee;
  PRED.DedNumber = number;
  PRED.Priority = employee * 100u + number;
  PRED.Rate = amount;
  ASSERT_TRUE(db::add(PRED.file()));
}

const std::vector<TaxOptCase>& taxOptCases() {
  static const std::vector<TaxOptCase> cases = {
      // (52,000 - 2,000) x 5 % = 2,500 less the exemption 1,000 = 1,500 / 52 = 28.846
      {.name = "exemptions from the tax", .state = [] { PRS.Exemptions = "T"; }, .stateTax = "28.85"},
      // 50.00 of federal tax a week: 2,600 x 5 % = 130 / 52 = 2.50
      {.name = "tax based on the federal tax",
       .state = [] { PRS.TaxBase = "T"; },
       .table = [] { PRTT.StDedAmt = 0; PRTT.Exemption1 = 0; },
       .employee = [](std::uint16_t) { PRE.AdditionalFederal = 50; },
       .stateTax = "2.50"},
      // 10 % of 52,000 = 5,200, held to the maximum 3,000: (52,000 - 3,000 - 1,000) x 5 % = 2,400 / 52 = 46.154
      {.name = "standard deduction a percent of gross, within its maximum",
       .state = [] { PRS.StandardDed = "P"; },
       .table = [] { PRTT.StDedRate = 10; PRTT.StDedMin = 1000; PRTT.StDedMax = 3000; },
       .stateTax = "46.15"},
      // 2 % of (52,000 + 10,000) = 1,240, raised to the minimum 1,500:
      // (52,000 - 1,500 - 1,000) x 5 % = 2,475 / 52 = 47.596
      {.name = "standard deduction a percent of gross with its additive amount, within its minimum",
       .state = [] { PRS.StandardDed = "P"; },
       .table = [] { PRTT.StDedRate = 2; PRTT.StDedMin = 1500; PRTT.AdditiveAmount = 10000; },
       .stateTax = "47.60"},
      // The percent of gross is of the annual wages, before the FICA the state subtracts (62.00 + 14.50 =
      // 76.50 a week, no yearly limit): 10 % of 52,000 = 5,200; (923.50 x 52 = 48,022 - 5,200 - 1,000)
      // x 5 % = 2,091.10 / 52 = 40.213 (40.60 when it was taken of the 48,022)
      {.name = "standard deduction a percent of gross with FICA deducted",
       .state = [] { PRS.StandardDed = "P"; PRS.DeductFICA = 1; },
       .table = [] { PRTT.StDedRate = 10; },
       .fica = true,
       .stateTax = "40.21"},
      // and before the gross adjustment: 52,000 + 10 % + 100 = 57,300, less 10 % of 52,000:
      // (57,300 - 5,200 - 1,000) x 5 % = 2,555 / 52 = 49.135 (48.63 of the adjusted 57,300)
      {.name = "standard deduction a percent of gross with a gross adjustment",
       .state = [] { PRS.StandardDed = "P"; },
       .table = [] { PRTT.StDedRate = 10; PRTT.GAMinimum1 = 1; PRTT.GAPercent1 = 10; PRTT.GAAdd1 = 100; },
       .stateTax = "49.13"},
      // a state taxing the federal tax (50.00 a week, 2,600 a year): 2 % of the wages 52,000 = 1,040:
      // (2,600 - 1,040) x 5 % = 78.00 / 52 = 1.50 (2.45 of the federal tax's 2,600)
      {.name = "standard deduction a percent of gross of a state taxing the federal tax",
       .state = [] { PRS.TaxBase = "T"; PRS.StandardDed = "P"; },
       .table = [] { PRTT.StDedRate = 2; PRTT.Exemption1 = 0; },
       .employee = [](std::uint16_t) { PRE.AdditionalFederal = 50; },
       .stateTax = "1.50"},
      // lines 0: 2 %, 40,000: 5 %, not cumulative: 49,000 all at 5 % = 2,450 / 52 = 47.115 (cumulative
      // it would be 40,000 x 2 % + 9,000 x 5 % = 1,250 / 52 = 24.04)
      {.name = "tables not cumulative",
       .state = [] { PRS.Cumulative = 0; },
       .lines = [](std::uint16_t table) { taxOptLine(table, 40000, 5, 0); },
       .firstRate = 2,
       .stateTax = "47.12"},
      // 50.00 of federal tax, of which the year's limit 30.00 comes off the week:
      // (970 x 52 - 2,000 - 1,000) x 5 % = 2,372 / 52 = 45.615
      {.name = "federal tax deducted within a yearly limit",
       .state = [] { PRS.DeductFederal = 1; PRS.AnnualFedLimit = 30; },
       .employee = [](std::uint16_t) { PRE.AdditionalFederal = 50; },
       .stateTax = "45.62",
       // the limit used up by the first check standing: nothing off, (52,000 - 3,000) x 5 % = 2,450 / 52
       .nextStateTax = "47.12"},
      // FICA 62.00 + 14.50 = 76.50, of which the year's limit lets 50.00 off the week:
      // (950 x 52 - 2,000 - 1,000) x 5 % = 2,320 / 52 = 44.615
      {.name = "FICA deducted within a yearly limit",
       .state = [] { PRS.DeductFICA = 1; PRS.FICADeductLimit = 50; },
       .fica = true,
       .stateTax = "44.62",
       // the limit used up: 2,450 / 52 as without the deduction
       .nextStateTax = "47.12"},
      // deductions 45.00 (exempt from state tax) and 20.00 (exempt from state tax and disability):
      // disability on 1,000 - 20 = 980.00 x 1 % = 9.80; state wages 935.00:
      // (935 x 52 - 3,000) x 5 % = 2,281 / 52 = 43.865
      {.name = "disability on every deduction not marked exempt",
       .state = [] { PRS.SDIRate = 1; PRS.SDIWageLimit = 100000; },
       .employee = [](std::uint16_t employee) {
         taxOptDeduction(employee, 5, 45);
         taxOptDeduction(employee, 6, 20);
       },
       .stateTax = "43.87",
       .sdi = "9.80"},
      // disability as an amount: 5.00 from the employee, 2.50 from the employer; the state as plain,
      // (52,000 - 3,000) x 5 % = 2,450 / 52 = 47.115
      {.name = "disability as an amount",
       .state = [] { PRS.SDIType = 1; PRS.SDIRate = 5; PRS.SDIEmplrRate = 2.5; PRS.SDIWageLimit = 100000; },
       .stateTax = "47.12",
       .sdi = "5.00",
       .sdiEmployer = "2.50"},
      // disability rates without a wage limit (none: a year's wages never reach it): 1,000.00 x 1 % and
      // x 0.5 %; the state as plain, 2,450 / 52 = 47.115
      {.name = "disability without a wage limit",
       .state = [] { PRS.SDIRate = 1; PRS.SDIEmplrRate = 0.5; PRS.SDIWageLimit = 0; },
       .stateTax = "47.12",
       .sdi = "10.00",
       .sdiEmployer = "5.00"},
      // the state's credit 4.5 % in place of the normal 5.4 %: 1,000.00 x (6.0 - 4.5) % = 15.00
      {.name = "the state's FUTA credit",
       .state = [] { PRS.UnempEmployerRate = 1; PRS.UnempWageLimit = 10000; PRS.FUTACredit = 4.5; },
       .stateTax = "47.12",
       .futa = "15.00"},
      // (52,000 - 2,000 - 1,000) x 5 % = 2,450 less the credit 100 = 2,350 / 52 = 45.192
      {.name = "standard tax credit", .table = [] { PRTT.StdTaxCredit = 100; }, .stateTax = "45.19"},
      // three exemptions 1,000 + 500 + 300: (52,000 - 2,000 - 1,800) x 5 % = 2,410 / 52 = 46.346
      {.name = "second and further exemptions",
       .table = [] { PRTT.Exemption2 = 500; PRTT.Exemption3 = 300; },
       .employee = [](std::uint16_t) { PRE.StateExempt = 3; },
       .stateTax = "46.35"},
      // 2,450 and 10 % of it above 1.00 of wages: 2,695 / 52 = 51.827
      {.name = "surcharge table", .table = [] { PRTT.TSMinimum1 = 1; PRTT.TSSurcharge1 = 10; }, .stateTax = "51.83"},
      // 52,000 + 10 % + 100 = 57,300: (57,300 - 3,000) x 5 % = 2,715 / 52 = 52.212
      {.name = "gross adjustment table",
       .table = [] { PRTT.GAMinimum1 = 1; PRTT.GAPercent1 = 10; PRTT.GAAdd1 = 100; },
       .stateTax = "52.21"},
      // Oklahoma's federal marital status on a table with no amount of its own: the company record's
      // single standard deduction 16,100: (52,000 - 16,100 - 1,000) x 5 % = 1,745 / 52 = 33.558
      {.name = "the federal marital status's standard deduction",
       .table = [] { PRTT.FederalMaritalStatus = "S"; PRTT.StDedAmt = 0; },
       .stateTax = "33.56"},
      // the same on a table keeping the state's own amount 6,350: (52,000 - 6,350 - 1,000) x 5 % =
      // 2,232.50 / 52 = 42.933
      {.name = "the marital status's own amount kept by the table",
       .table = [] { PRTT.FederalMaritalStatus = "S"; PRTT.StDedAmt = 6350; },
       .stateTax = "42.93"},
      // Oklahoma's cutoff: 40,000 by the lines at 5 % = 2,000, the 9,000 above it at 1 % = 90: 2,090 / 52 = 40.192
      {.name = "a cutoff with a percent over it",
       .table = [] { PRTT.AddTableMaximum = 40000; PRTT.AddPercentOverMax = 1; },
       .stateTax = "40.19"},
      // the locality's lines 0: 2.2 %, 10,000: 3 %, not cumulative: 52,000 x 3 % = 1,560 / 52 = 30.00;
      // the state as plain, 2,450 / 52
      {.name = "locality not cumulative", .locality = 2, .stateTax = "47.12", .localTax = "30.00"},
      // cumulative: 10,000 x 2.2 % + 42,000 x 3 % = 1,480 / 52 = 28.462; no state tax
      {.name = "locality that withholds no state tax", .locality = 3, .stateTax = "0.00", .localTax = "28.46"},
      // a cumulative locality taxing the federal tax, 250.00 a week, 13,000 a year:
      // 10,000 x 2.2 % + 3,000 x 3 % = 310 / 52 = 5.962; the state as plain
      {.name = "locality taxing the federal tax",
       .employee = [](std::uint16_t) { PRE.AdditionalFederal = 250; },
       .locality = 1,
       .stateTax = "47.12",
       .localTax = "5.96",
       .localBase = "F"},
      // one taxing the state tax, 47.12 a week: 2,450.24 a year x 2.2 % = 53.905 / 52 = 1.037
      {.name = "locality taxing the state tax", .locality = 1, .stateTax = "47.12", .localTax = "1.04", .localBase = "S"},
      // Connecticut's schedules, read by its method alone (state CT): the exemption line of the wages,
      // 15,000, in place of the employee's 1,000 and no standard deduction: (52,000 - 15,000) x 5 % =
      // 1,850, + 30 added back + 22 recaptured = 1,902, less the credit line's 0.10 of that, 190.20:
      // 1,711.80 / 52 = 32.919 (the credit taken before the add-back would leave 33.02)
      {.name = "exemption line, phase-out add-back and benefit recapture before the credit",
       .table = [] { PRTT.StDedAmt = 0; },
       .lines =
           [](std::uint16_t table) {
             taxOptLine(table, 0, 15000, 1);
             taxOptLine(table, 60000, 0, 1);
             taxOptLine(table, 50000, 30, 3);
             taxOptLine(table, 50000, 22, 4);
             taxOptLine(table, 0, 0.10, 2);
           },
       .stateId = "CT",
       .stateTax = "32.92"},
      // exemptions from the tax with Oregon's credit wages 60,000: the one allowance's 1,000 is added and
      // taken off again: (52,000 - 2,000) x 5 % = 2,500 / 52 = 48.077
      {.name = "allowance credit added up to the credit wages",
       .state = [] { PRS.Exemptions = "T"; },
       .table = [] { PRTT.AllowanceCreditWages = 60000; },
       .stateTax = "48.08"},
      // wages above Oregon's allowance wage limit 50,000: the allowance counts nothing: 2,500 / 52
      {.name = "no allowances above the wage limit",
       .state = [] { PRS.Exemptions = "T"; },
       .table = [] { PRTT.AllowanceWageLimit = 50000; },
       .stateTax = "48.08"},
      // Oregon's line lets at most 1,500 of the year's federal tax (50.00 x 52 = 2,600) off:
      // (52,000 - 2,000 - 1,500 - 1,000) x 5 % = 2,375 / 52 = 45.673
      {.name = "some of the federal tax deductible by the line",
       .employee = [](std::uint16_t) { PRE.AdditionalFederal = 50; },
       .firstAmount = 1500,
       .stateTax = "45.67"},
      // Utah's formula: 52,000 x 4.5 % = 2,340; the allowance 954 less (52,000 - 9,541) x 1.3 % = 551.967
      // leaves 402.033; 2,340 - 402.033 = 1,937.967 a year / 52 = 37.269
      {.name = "Utah's formula",
       .table =
           [] {
             PRTT.StDedAmt = 0;
             PRTT.Exemption1 = 0;
             PRTT.GAPercent1 = 4.5;     // the rate
             PRTT.Exemption2 = 954;     // the base allowance
             PRTT.StdTaxCredit = 9541;  // wages above which the allowance is reduced
             PRTT.GAPercent2 = 1.3;     // the reduction rate
           },
       .stateId = "UT",
       .stateTax = "37.27"},
  };
  return cases;
}

class HostTaxOptions : public hosttest::StoresCompany {};

HOSTTEST_ON_BOTH_STORES(HostTaxOptions);

std::string taxOptMoney(const Decimal& d) { return d.toString(2); }

// An entry of the employee in the batch: a timesheet ("T"), a hand check ("H", its taxes as written)
// or a void ("V") of the check; a timesheet or hand check with its 40 hours on the locality.
void taxOptEntry(std::uint16_t batch, std::uint16_t employee, const char* type, long day, const std::string& check,
                 const std::string& locality, const Decimal& state = {}, const Decimal& local = {},
                 const Decimal& sdi = {}) {
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.BatchID = std::to_string(batch);
  PRTH.EmployeeID = employee;
  PRTH.EndDate = day;
  PRTH.CheckDate = day;
  PRTH.Type = type;
  PRTH.CheckNo = check;
  PRTH.State = state;
  PRTH.Local = local;
  PRTH.SDI = sdi;
  ASSERT_TRUE(db::add(PRTH.file()));
  if (std::string(type) == "V") return;
  db::clear(PRTD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.TimesheetID = static_cast<std::int32_t>(PRTH.TimesheetID);
  PRTD.EmployeeID = employee;
  PRTD.RecordType = 1;
  PRTD.Date = day;
  PRTD.DetailType = "G/L Account";
  PRTD.GLAccount = "5000";
  PRTD.RegHours = Decimal(40);
  PRTD.Locality = locality;
  ASSERT_TRUE(db::add(PRTD.file()));
}

// The employee's transaction of the check (not voided unless asked), into PRTR.
bool taxOptCheck(std::uint16_t employee, const std::string& check) {
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  PRTR.CheckNo = check;
  if (db::set(PRTR.KEYEMPLOYEECHECK, PRTR.KEYEMPLOYEECHECK))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == employee && PRTR.CheckNo.clip() == check)
      if (!PRTR.Voided) return true;
  return false;
}

// The figures of the check in PRTR against the case's; its one line (which the ledger distributes by)
// keeps the same state, local and disability tax and federal unemployment.
void taxOptFigures(const TaxOptCase& c, const char* path) {
  SCOPED_TRACE(path);
  EXPECT_EQ(taxOptMoney(PRTR.State.value()), c.stateTax);
  EXPECT_EQ(taxOptMoney(PRTR.Local.value()), c.localTax);
  EXPECT_EQ(taxOptMoney(PRTR.SDIWithheld.value()), c.sdi);
  EXPECT_EQ(taxOptMoney(PRTR.SDIAccrued.value()), c.sdiEmployer);
  EXPECT_EQ(taxOptMoney(PRTR.FedUnemp.value()), c.futa);
  db::clear(PRDET.file());
  PRDET.TransID = PRTR.TransID;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID) && db::next(PRDET.file()) && PRDET.TransID == PRTR.TransID);
  EXPECT_EQ(taxOptMoney(PRDET.StateWith.value()), c.stateTax);
  EXPECT_EQ(taxOptMoney(PRDET.LocWith.value()), c.localTax);
  EXPECT_EQ(taxOptMoney(PRDET.SDIWithheld.value()), c.sdi);
  EXPECT_EQ(taxOptMoney(PRDET.FedUnempAccr.value()), c.futa);
}

// The case's state (its one table, 5 % from 0) and locality, and its employee on them.
void taxOptSetUp(const TaxOptCase& c, const std::string& state, std::uint16_t employee, std::string& locality) {
  db::clear(PRS.file());
  ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
  PRS.StateID = state;
  PRS.Tax = 1;
  PRS.TaxBase = "G";
  PRS.StandardDed = "A";
  PRS.Exemptions = "G";
  PRS.Cumulative = 1;
  c.state();
  ASSERT_TRUE(db::add(PRS.file()));
  db::clear(PRTT.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = state;
  PRTT.TableName = "Single";
  PRTT.StDedAmt = 2000;
  PRTT.Exemption1 = 1000;
  c.table();
  ASSERT_TRUE(db::add(PRTT.file()));
  const std::uint16_t table = PRTT.TableID;
  const auto line = [](std::uint16_t tableId, const std::string& local, long minimum, double rate, long amount) {
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = tableId;
    PRTI.LocalID = local;
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    PRTI.Amount = amount;
    ASSERT_TRUE(db::add(PRTI.file()));
  };
  line(table, "", 0, c.firstRate, c.firstAmount);
  c.lines(table);
  if (c.locality) {
    locality = "L" + state;
    db::clear(PRLO.file());
    PRLO.LocalID = locality;
    PRLO.StateID = state;
    PRLO.TaxBase = c.localBase;
    PRLO.Cumulative = c.locality == 2 ? 0 : 1;
    PRLO.NoStateTax = c.locality == 3 ? 1 : 0;
    ASSERT_TRUE(db::add(PRLO.file()));
    line(0, locality, 0, 2.2, 0);
    line(0, locality, 10000, 3, 0);
  }
  db::clear(PRE.file());
  PRE.EmployeeID = employee;
  PRE.FirstName = "Option";
  PRE.LastName = state;
  PRE.Status = 1;
  PRE.PayPeriods = 52;
  PRE.RegularRate = 25;
  PRE.TaxState = state;
  PRE.StateExempt = 1;
  PRE.FICA = c.fica ? 1 : 0;
  PRE.DefaultLocality1 = locality;   // the imported timesheet's lines take it
  c.employee(employee);
  ASSERT_TRUE(db::add(PRE.file()));
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = employee;
  PRES.StateID = state;
  PRES.TaxTable = table;
  ASSERT_TRUE(db::add(PRES.file()));
}

// The company's files the posting and the import read, opened; its 2026 federal rates (Social Security
// 6.2 %, Medicare 1.45 %, federal unemployment 6.0 % with the normal credit 5.4 % to 7,000.00), the
// company record's federal standard deductions, two deductions exempt from state tax (the second from
// disability as well) and the account the lines are charged to.
void taxOptCompany(cvnpr::DemoTables& opened) {
  for (db::File* f :
       {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(), &PRLO.file(), &PREL.file(),
        &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRP.file(), &PRPS.file(), &PRPL.file(), &PRFY.file(),
        &PRD.file(), &PRED.file(), &PRTRD.file(), &PRDET.file(), &PRHCD.file(), &PRO.file(), &GLM.file(), &JCH.file(),
        &JCC.file(), &JCW.file(), &EQH.file(), &EQC.file(), &PRTX.file(), &PRLIM.file(), &PRC.file(), &PRSW.file(),
        &PRSL.file()})
    ASSERT_TRUE(opened.open(*f)) << f->name();
  db::clear(SYS.file());
  const bool company = db::set(SYS.file()) && db::next(SYS.file());
  SYS.SSRATE = 6.2;
  SYS.SSRATE2 = 6.2;
  SYS.SSLIMIT = 200000;
  SYS.MCRATE = 1.45;
  SYS.SINGLESTDDEDUCTION = 16100;
  SYS.MARRIEDSTDDEDUCTION = 32200;
  ASSERT_TRUE(company ? db::put(SYS.file()) : db::add(SYS.file()));
  db::clear(PRFY.file());
  PRFY.Year = 2026;
  PRFY.SSRate = 6.2;
  PRFY.SSRate2 = 6.2;
  PRFY.SSLimit = 200000;
  PRFY.MCRate = 1.45;
  PRFY.FedUnempRate = 6.0;
  PRFY.FedUnempCredit = 5.4;
  PRFY.FedUnempLimit = 7000;
  ASSERT_TRUE(db::add(PRFY.file()));
  for (auto [number, name, disability] : {std::tuple{5, "Medical", false}, std::tuple{6, "Dental", true}}) {
    db::clear(PRD.file());
    PRD.DedNumber = static_cast<std::uint16_t>(number);
    PRD.Description = name;
    PRD.Type = "Flat Amount";
    PRD.ExemptStateTax = 1;
    PRD.ExemptDisability = disability ? 1 : 0;
    ASSERT_TRUE(db::add(PRD.file()));
  }
  db::clear(GLM.file());
  GLM.Account = "5000";
  GLM.Description = "Wages";
  ASSERT_TRUE(db::add(GLM.file()));
}

// Each case's employee, state and locality: their numbers and names.
struct TaxOptPerson {
  const TaxOptCase* c;
  std::uint16_t employee;
  std::string state, locality;
};

TEST_P(HostTaxOptions, EachOptionHoldsThroughEveryPathThatPosts) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  taxOptCompany(opened);
  if (HasFatalFailure()) return;
  const long week1 = rt::date(3, 13, 2026), week2 = rt::date(3, 20, 2026);
  std::vector<TaxOptPerson> people;
  for (std::size_t i = 0; i < taxOptCases().size(); ++i) {
    const TaxOptCase& c = taxOptCases()[i];
    TaxOptPerson p{&c, static_cast<std::uint16_t>(40 + i), *c.stateId ? c.stateId : std::string("Z") + char('A' + i), ""};
    SCOPED_TRACE(c.name);
    taxOptSetUp(c, p.state, p.employee, p.locality);
    if (HasFatalFailure()) return;
    people.push_back(p);
  }
  const auto each = [&](const std::function<void(const TaxOptPerson&)>& f) {
    for (const TaxOptPerson& p : people) {
      SCOPED_TRACE(p.c->name);
      f(p);
    }
  };

  // The paychecks through Payroll Processing.
  const std::uint16_t week = hosttest::addBatch("Week");
  each([&](const TaxOptPerson& p) { taxOptEntry(week, p.employee, "T", week1, "P" + p.state, p.locality); });
  ASSERT_TRUE(hosttest::postBatch(week));
  each([&](const TaxOptPerson& p) {
    ASSERT_TRUE(taxOptCheck(p.employee, "P" + p.state));
    taxOptFigures(*p.c, "paycheck");
  });
  // Voided before the hand checks: a yearly limit the paycheck used is there again for them.
  const std::uint16_t paycheckVoids = hosttest::addBatch("Voids of the paychecks");
  each([&](const TaxOptPerson& p) { taxOptEntry(paycheckVoids, p.employee, "V", week1, "P" + p.state, ""); });
  ASSERT_TRUE(hosttest::postBatch(paycheckVoids));

  // The hand checks of the same week left blank and figured by their Retrieve, as the clerk does, then
  // posted as figured.
  const std::uint16_t hands = hosttest::addBatch("Hand checks");
  each([&](const TaxOptPerson& p) {
    taxOptEntry(hands, p.employee, "H", week1, "H" + p.state, p.locality);
    ui::Script retrieve;
    retrieve.answer("Confirm Retrieve Standard Deductions", "&Yes");
    retrieve.run([] { cvnpr::RetrieveStandardDeductions(Decimal(1000)); });
    ASSERT_TRUE(retrieve.ok()) << retrieve.failure();
    EXPECT_EQ(taxOptMoney(PRTH.State.value()), p.c->stateTax);
    EXPECT_EQ(taxOptMoney(PRTH.Local.value()), p.c->localTax);
    EXPECT_EQ(taxOptMoney(PRTH.SDI.value()), p.c->sdi);
    ASSERT_TRUE(db::put(PRTH.file()));
  });
  ASSERT_TRUE(hosttest::postBatch(hands));
  each([&](const TaxOptPerson& p) {
    ASSERT_TRUE(taxOptCheck(p.employee, "H" + p.state));
    taxOptFigures(*p.c, "hand check figured by its Retrieve");
  });

  // A hand check of the same week keeps the taxes the clerk wrote on it, whatever the options say (the
  // employee's disability 3.00 where the state withholds any); the employer's disability and federal
  // unemployment are figured on its wages as on the paycheck.
  const std::uint16_t written = hosttest::addBatch("Written hand checks");
  const auto writtenSdi = [](const TaxOptPerson& p) { return std::string(p.c->sdi) == "0.00" ? "0.00" : "3.00"; };
  each([&](const TaxOptPerson& p) {
    Decimal sdi;
    ASSERT_TRUE(Decimal::parse(writtenSdi(p), sdi));
    taxOptEntry(written, p.employee, "H", week1, "W" + p.state, p.locality, Decimal(33),
                p.locality.empty() ? Decimal() : Decimal(12), sdi);
  });
  ASSERT_TRUE(hosttest::postBatch(written));
  each([&](const TaxOptPerson& p) {
    ASSERT_TRUE(taxOptCheck(p.employee, "W" + p.state));
    EXPECT_EQ(taxOptMoney(PRTR.State.value()), "33.00");
    EXPECT_EQ(taxOptMoney(PRTR.Local.value()), p.locality.empty() ? "0.00" : "12.00");
    EXPECT_EQ(taxOptMoney(PRTR.SDIWithheld.value()), writtenSdi(p));
    EXPECT_EQ(taxOptMoney(PRTR.SDIAccrued.value()), p.c->sdiEmployer);
    EXPECT_EQ(taxOptMoney(PRTR.FedUnemp.value()), p.c->futa);
  });

  // The hand checks voided: every figure of the three checks is given back by its reversal.
  const std::uint16_t handVoids = hosttest::addBatch("Voids of the hand checks");
  each([&](const TaxOptPerson& p) {
    taxOptEntry(handVoids, p.employee, "V", week1, "H" + p.state, "");
    taxOptEntry(handVoids, p.employee, "V", week1, "W" + p.state, "");
  });
  ASSERT_TRUE(hosttest::postBatch(handVoids));
  each([&](const TaxOptPerson& p) {
    Decimal sums[11];
    int rows = 0;
    db::clear(PRTR.file());
    PRTR.EmployeeID = p.employee;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == p.employee) {
        ++rows;
        EXPECT_TRUE(PRTR.Voided) << "transaction " << PRTR.TransID << " is left standing";
        int k = 0;
        for (const Decimal& d :
             {PRTR.State.value(), PRTR.Local.value(), PRTR.Federal.value(), PRTR.SSWithheld.value(),
              PRTR.MCWithheld.value(), PRTR.SDIWithheld.value(), PRTR.SDIAccrued.value(), PRTR.FedUnemp.value(),
              PRTR.StateWages.value(), PRTR.SDIWages.value(), PRTR.NetPay.value()})
          sums[k++] += d;
      }
    EXPECT_EQ(rows, 6);   // three checks and their reversals
    for (const Decimal& d : sums) EXPECT_EQ(taxOptMoney(d), "0.00");
  });

  // The next week's timesheets brought in by the timesheet import and posted: each figures as the
  // first week did (the yearly limits the voided checks used are back).
  cvnpr::exchange::TimesheetImportDefinition def;
  def.limitID = 1;
  def.dateFormat = "MM/DD/YYYY";
  def.file = folder_ + "/clock.csv";
  def.fields = cvnpr::exchange::LoadFieldList("E00D00R00G00");
  std::string file;
  each([&](const TaxOptPerson& p) { file += std::to_string(p.employee) + ",03/16/2026,40,5000\n"; });
  ASSERT_TRUE(rt::writeFileAtomic(def.file, file));
  cvnpr::exchange::TimesheetParseResult parsed;
  ASSERT_TRUE(cvnpr::exchange::ParseTimesheetImport(def, parsed, cvnpr::ErrQ()));
  ASSERT_EQ(cvnpr::ErrQ().Records(), 0) << cvnpr::ErrQ().Rows()[0].EQDESCRIPTION;
  ASSERT_EQ(parsed.records.size(), people.size());
  const std::uint16_t imported = hosttest::addBatch("Imported");
  std::string failure;
  ASSERT_TRUE(cvnpr::exchange::WriteImportedTimesheets(parsed.records, imported, week2, parsed, failure)) << failure;
  ASSERT_TRUE(hosttest::postBatch(imported));
  each([&](const TaxOptPerson& p) {
    PRTR.EmployeeID = p.employee;
    bool found = false;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (!found && db::next(PRTR.file()) && PRTR.EmployeeID == p.employee) found = !PRTR.Voided;
    ASSERT_TRUE(found);
    taxOptFigures(*p.c, "imported timesheet");
    // Marked printed as the run does, numbered.
    PRTR.Paid = 2;
    PRTR.CheckNo = "R" + p.state;
    ASSERT_TRUE(db::put(PRTR.file()));
  });

  // The paycheck run pays them: the year's rows hold the paid check's figures and nothing of the voided.
  POSTTYPE = data::PostPaychecks;
  DECIMALVARIABLE = 0;
  GLOBALDATE = week2;
  POSTINGCONTROL();
  ASSERT_EQ(POSTTYPE, data::PostDone);
  each([&](const TaxOptPerson& p) {
    ASSERT_TRUE(taxOptCheck(p.employee, "R" + p.state));
    EXPECT_EQ(PRTR.Paid, 1);
    taxOptFigures(*p.c, "paid by the run");
    PRPS.EmployeeID = p.employee;
    PRPS.StateID = p.state;
    PRPS.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
    EXPECT_EQ(taxOptMoney(PRPS.YTDStateTax.value()), p.c->stateTax);
    EXPECT_EQ(taxOptMoney(PRPS.YTDDisability.value()), p.c->sdi);
    if (!p.locality.empty()) {
      PRPL.EmployeeID = p.employee;
      PRPL.LocalityID = p.locality;
      PRPL.EarningsYear = 2026;
      ASSERT_TRUE(db::get(PRPL.KEYEMPLOYEELOCALITYYEAR));
      EXPECT_EQ(taxOptMoney(PRPL.YTDLocalTax.value()), p.c->localTax);
    }
  });

  // The week after, through Payroll Processing: the yearly limits the paid check used are used up.
  const long week3 = rt::date(3, 27, 2026);
  const std::uint16_t after = hosttest::addBatch("Week after");
  each([&](const TaxOptPerson& p) { taxOptEntry(after, p.employee, "T", week3, "A" + p.state, p.locality); });
  ASSERT_TRUE(hosttest::postBatch(after));
  each([&](const TaxOptPerson& p) {
    ASSERT_TRUE(taxOptCheck(p.employee, "A" + p.state));
    EXPECT_EQ(taxOptMoney(PRTR.State.value()), p.c->nextStateTax ? p.c->nextStateTax : p.c->stateTax);
  });

  // The paid check and the week after's voided: the year's rows are empty again, and the next check
  // finds its yearly limits whole.
  const std::uint16_t lastVoids = hosttest::addBatch("Voids of the paid checks");
  each([&](const TaxOptPerson& p) {
    taxOptEntry(lastVoids, p.employee, "V", week2, "R" + p.state, "");
    taxOptEntry(lastVoids, p.employee, "V", week3, "A" + p.state, "");
  });
  ASSERT_TRUE(hosttest::postBatch(lastVoids));
  each([&](const TaxOptPerson& p) {
    PRPS.EmployeeID = p.employee;
    PRPS.StateID = p.state;
    PRPS.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR));
    EXPECT_EQ(taxOptMoney(PRPS.YTDStateTax.value()), "0.00");
    EXPECT_EQ(taxOptMoney(PRPS.YTDDisability.value()), "0.00");
    EXPECT_EQ(taxOptMoney(PRPS.YTDStateGross.value()), "0.00");
    if (!p.locality.empty()) {
      PRPL.EmployeeID = p.employee;
      PRPL.LocalityID = p.locality;
      PRPL.EarningsYear = 2026;
      ASSERT_TRUE(db::get(PRPL.KEYEMPLOYEELOCALITYYEAR));
      EXPECT_EQ(taxOptMoney(PRPL.YTDLocalTax.value()), "0.00");
    }
  });
  const long week4 = rt::date(4, 3, 2026);
  const std::uint16_t again = hosttest::addBatch("Week after the voids");
  each([&](const TaxOptPerson& p) { taxOptEntry(again, p.employee, "T", week4, "B" + p.state, p.locality); });
  ASSERT_TRUE(hosttest::postBatch(again));
  each([&](const TaxOptPerson& p) {
    ASSERT_TRUE(taxOptCheck(p.employee, "B" + p.state));
    taxOptFigures(*p.c, "after the paid check's void");
  });
}

}  // namespace
