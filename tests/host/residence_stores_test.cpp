// Employees who live in one state and work in another, in a company made from nothing with
// --new-company for California, New York, Illinois, Wisconsin, Pennsylvania, New Jersey, Georgia,
// Florida and Minnesota, on the
// tables and the rules the program carries for them: the week entered with a line in each state,
// posted and paid, each state's amount kept on the check, posted to its own withholding account,
// carried into its yearly figures, printed on the stub under its state and shown on its W-2 line; a
// void gives each state back. On both stores. Every figure is worked by hand in
// tests/cvnpr/gross_residence_test.cpp (GrossResidence), from the states' publications.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/yearend/w2_figures.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/gross/certificates.h"
#include "platform/rt/datetime.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"
#include "tests/host/payroll_steps.h"

namespace {

using rt::Decimal;

// The states of the company, each with a withholding account of its own, as the clerk keys them in
// State Setup.
const std::map<std::string, std::string> kResidenceAccounts = {
    {"CA", "2141"}, {"NY", "2142"}, {"IL", "2143"}, {"WI", "2144"}, {"PA", "2145"},
    {"NJ", "2146"}, {"GA", "2147"}, {"FL", "2148"}, {"MN", "2149"}};

// An employee living in `home` and working part of the week in `other`, his row of each state on its
// table `homeTable` / `otherTable` (none for a state that taxes no wages: no row).
void residenceEmployee(std::uint16_t id, const char* last, const char* home, const char* homeTable, const char* other,
                       const char* otherTable) {
  hosttest::addHourlyEmployee({.id = id, .first = "Lee", .last = last, .ssn = static_cast<std::int32_t>(500600000 + id),
                               .state = home, .rate = 25.00, .stateTable = homeTable});
  if (!otherTable) return;
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = id;
  PRES.StateID = other;
  PRES.TaxTable = hosttest::newCompanyTable(other, otherTable);
  ASSERT_NE(PRES.TaxTable, 0) << other;
  ASSERT_TRUE(db::add(PRES.file()));
}

// His certificate of `state`, as the employee's state form keeps it.
void residenceCertificate(std::uint16_t id, const char* state, const char* status, int allowances, bool nonresident) {
  const int revision = suite::pay::stateCertificateForm(state).revision;  // kept as the form keeps it
  db::clear(PRSC.file());
  PRSC.EmployeeID = id;
  PRSC.StateID = state;
  PRSC.FilingStatus = status;
  PRSC.Allowances1 = static_cast<std::int16_t>(allowances);
  PRSC.Nonresident = nonresident ? 1 : 0;
  PRSC.FormRevision = static_cast<std::uint16_t>(revision);
  ASSERT_TRUE(db::add(PRSC.file()));
}

// The employee's week in `batch`: `homeHours` at `homeRate` in his own state (the line names none; no
// line for none), `otherHours` at `otherRate` in `other`, as the timesheet keeps the lines.
void residenceWeek(std::uint16_t id, std::uint16_t batch, long end, int homeHours, double homeRate, const char* other,
                   int otherHours, double otherRate) {
  PRE.EmployeeID = id;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  db::clear(PRTH.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.EmployeeID = id;
  PRTH.BatchID = std::to_string(batch);
  PRTH.EndDate = end;
  PRTH.CheckDate = end;
  PRTH.Type = "T";
  ASSERT_TRUE(db::add(PRTH.file()));
  for (const auto& [hours, rate, state] : {std::tuple{homeHours, homeRate, ""}, std::tuple{otherHours, otherRate, other}}) {
    if (hours == 0) continue;
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTIMDET_Record& l = PRTD.record();
    l.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
    l.EmployeeID = id;
    l.BatchID = batch;
    l.Date = end - 1;
    l.DetailType = "G/L Account";
    l.RecordType = 1;
    cvnpr::LineRuleSettings s{'C'};
    cvnpr::ApplyEmployeeCodes(l, PRE.record(), s);
    l.GLAccount = "5000";
    l.RegHours = Decimal(hours);
    l.RegRate = rate;
    l.RegEarnings = (Decimal(hours) * Decimal::fromDouble(rate, 4)).round(2);
    l.State = state;
    ASSERT_TRUE(db::add(PRTD.file()));
  }
}

// "CA 1367.28/1.08, NY 547.20/16.07": each state's wages (its yearly gross less the deductions exempt
// from its tax, the W-2's box 16) and tax of 2026.
std::string residenceYear(std::uint16_t id) {
  std::map<std::string, std::string> states;
  db::clear(PRPS.file());
  PRPS.EmployeeID = id;
  PRPS.EarningsYear = 2026;
  if (db::set(PRPS.KEYEMPLOYEEYEAR, PRPS.KEYEMPLOYEEYEAR))
    while (db::next(PRPS.file()) && PRPS.EmployeeID == id && PRPS.EarningsYear == 2026) {
      const Decimal wages = PRPS.YTDStateGrossUser.value() - PRPS.YTDStateNonTaxableDedUser.value();
      const Decimal tax = PRPS.YTDStateTaxUser.value();
      if (!wages.isZero() || !tax.isZero()) states[PRPS.StateID.clip()] = wages.toString(2) + "/" + tax.toString(2);
    }
  std::string out;
  for (const auto& [state, figures] : states) out += (out.empty() ? "" : ", ") + state + " " + figures;
  return out;
}

// What the ledger credited to each state's withholding account: "CA 1.08, NY 16.07".
std::string residenceLedger() {
  std::map<std::string, Decimal> sums;
  db::clear(GLT.file());
  if (db::set(GLT.file()))
    while (db::next(GLT.file()))
      for (const auto& [state, account] : kResidenceAccounts)
        if (GLT.Account.clip() == account) sums[state] -= GLT.Amount.value();
  std::string out;
  for (const auto& [state, sum] : sums)
    if (!sum.isZero()) out += (out.empty() ? "" : ", ") + state + " " + sum.toString(2);
  return out;
}

// An employee's posted check of the week: its state tax, paid as check `number`, and then his year's
// states ("CA 1367.28/1.10, NY 547.20/16.05").
struct ResidenceCheck {
  std::uint16_t id;
  const char *stateTax, *year;
};
void residenceCheckPaid(const ResidenceCheck& e, int firstNumber, long end) {
  SCOPED_TRACE(e.id);
  ASSERT_TRUE(hosttest::firstCheck(e.id));
  EXPECT_EQ(PRTR.State.value().toString(2), e.stateTax);
  const std::string number = std::to_string(firstNumber + e.id);
  ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(e.id, number.c_str(), end));
  EXPECT_EQ(residenceYear(e.id), e.year);
}

class HostResidence : public hosttest::NewCompanyStores {
 protected:
  HostResidence() : hosttest::NewCompanyStores("Border Builders") {}
  // The company made from nothing in the folder with `home` its state and `states` its states, on the
  // 13 March 2026 week; the session started, the tables open, each state with the company's
  // unemployment rate.
  void residenceCompany(const char* home, const char* states, host::Session& session, cvnpr::DemoTables& opened) {
    rt::setTestClock(rt::date(3, 12, 2026), rt::makeTime(9, 0));
    const hosttest::HostRun made = hosttest::runHost({"--new-company", folder_, "--name", "Border Builders, Inc.", "--state",
                                                      home, "--federal-id", "23-7654321", "--states", states});
    ASSERT_EQ(made.rc, 0) << made.out << made.err;
    std::string error;
    ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
    ASSERT_TRUE(hosttest::openTables(opened, {&PRE.file(), &PRES.file(), &PRSC.file(), &PRTT.file(), &PRB.file(),
                                              &PRTH.file(), &PRTD.file(), &PRS.file(), &SYS.file(), &PRTR.file(),
                                              &PRPS.file(), &PRP.file(), &GLT.file(), &PRDET.file()}));
    db::clear(PRS.file());
    std::vector<long long> rows;
    if (db::set(PRS.file()))
      while (db::next(PRS.file())) rows.push_back(db::position(PRS.file()));
    for (long long row : rows) {
      ASSERT_TRUE(db::getPosition(PRS.file(), row));
      PRS.UnempEmployerRate = 2.0;
      if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 10000;
      ASSERT_TRUE(db::put(PRS.file()));
    }
  }
};

HOSTTEST_ON_BOTH_STORES(HostResidence);

}  // namespace

TEST_P(HostResidence, EachStatesAmountIsKeptPostedPrintedAndOnTheW2) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost(
      {"--new-company", folder_, "--name", "Border Builders, Inc.", "--state", "PA", "--federal-id", "23-7654321",
       "--states", "CA=1, NY=2, IL=3, WI=4, PA=5, NJ=6, GA=7, FL=8, MN=9"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(opened, {&PRE.file(), &PRES.file(), &PRSC.file(), &PRTT.file(), &PRB.file(),
                                            &PRTH.file(), &PRTD.file(), &PRS.file(), &SYS.file(), &PRTR.file(),
                                            &PRPS.file(), &PRP.file(), &GLT.file(), &PRDET.file(), &PRCP.file()}));
  for (const auto& [state, account] : kResidenceAccounts) {
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
    PRS.WithholdingAccount = account;
    PRS.UnempEmployerRate = 2.0;
    if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 10000;
    ASSERT_TRUE(db::put(PRS.file()));
  }
  // 1: a California resident (DE 4 married, one income, 2; IT-2104 married, 2), 24 hours at 34.17 in
  // California and 16 at 34.20 in New York. 2: an Illinois resident with Wisconsin's W-220 on file. 3: a
  // Wisconsin resident without Illinois's IL-W-5-NR. 4: a Pennsylvania resident with New Jersey's
  // NJ-165. 5: a New Jersey resident without Pennsylvania's REV-419. 2 to 5: 24 hours at home and 16 in
  // the other state, at 25.00. 6: a Georgia resident (G-4: A) whose week, 40 hours at 25.00, is all in
  // Florida. 7: a Wisconsin resident (WT-4: single, 1) with 24 hours at home and 16 in Minnesota.
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(1, "Carter", "CA", "Married", "NY", "Married"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(1, "CA", "Married (one income)", 2, false));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(1, "NY", "Married", 2, false));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(2, "Irwin", "IL", "Illinois", "WI", "Single"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(2, "IL", "", 1, false));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(2, "WI", "Single", 1, true));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(3, "Wells", "WI", "Single", "IL", "Illinois"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(3, "WI", "Single", 1, false));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(3, "IL", "", 1, false));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(4, "Penn", "PA", "Pennsylvania", "NJ", "New Jersey"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(4, "NJ", "Single", 1, true));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(5, "Jersey", "NJ", "New Jersey", "PA", "Pennsylvania"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(5, "NJ", "Single", 1, false));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(6, "Gale", "GA", "Georgia", "FL", nullptr));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(6, "GA", "A", 0, false));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(7, "Wolfe", "WI", "Single", "MN", "Single"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(7, "WI", "Single", 1, false));
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t batch = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(residenceWeek(1, batch, end, 24, 34.17, "NY", 16, 34.20));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(2, batch, end, 24, 25, "WI", 16, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(3, batch, end, 24, 25, "IL", 16, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(4, batch, end, 24, 25, "NJ", 16, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(5, batch, end, 24, 25, "PA", 16, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(6, batch, end, 0, 25, "FL", 40, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(7, batch, end, 24, 25, "MN", 16, 25));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  struct Expect {
    std::uint16_t id;
    const char *stateTax, *year, *stubOthers;
  } expect[] = {
      {1, "17.15", "CA 1367.28/1.08, NY 547.20/16.07", "NY Tax 16.07"},
      {2, "46.72", "IL 1000.00/46.72", ""},
      {3, "61.05", "IL 400.00/17.02, WI 1000.00/44.03", "IL Tax 17.02"},
      {4, "30.70", "PA 1000.00/30.70", ""},
      {5, "28.19", "NJ 1000.00/15.91, PA 400.00/12.28", "PA Tax 12.28"},
      // Georgia on the Florida week (Florida taxes no wages): (52,000 - 12,000) x 5.19 % / 52 = 39.92
      {6, "39.92", "FL 1000.00/0.00, GA 1000.00/39.92", ""},
      // Wisconsin on its own 600.00 alone (20.29), Minnesota on its 400.00 (17.00), as worked in
      // GrossResidence.AWisconsinResidentWorkingInMinnesota
      {7, "37.29", "MN 400.00/17.00, WI 600.00/20.29", "MN Tax 17.00"},
  };
  std::vector<cvnpr::PayQueueRow> stubs;
  for (const Expect& e : expect) {
    SCOPED_TRACE(e.id);
    ASSERT_TRUE(hosttest::firstCheck(e.id));
    EXPECT_EQ(PRTR.State.value().toString(2), e.stateTax);
    const std::string number = std::to_string(1000 + e.id);
    ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(e.id, number.c_str(), end));
    EXPECT_EQ(residenceYear(e.id), e.year);
    cvnpr::PayQueueRow row;
    row.PAYEmpID = e.id;
    row.PAYCheckNo = number;
    row.PAYCheckDate = end;
    row.PAYEndDate = end;
    row.PAYSortName = number;
    stubs.push_back(row);
  }
  // Each state's withholding to its own account: California 1.08, New York 16.07, Illinois 46.72 +
  // 17.02, Wisconsin 44.03 + 20.29, Pennsylvania 30.70 + 12.28, New Jersey 15.91, Georgia 39.92,
  // Minnesota 17.00.
  EXPECT_EQ(residenceLedger(), "CA 1.08, GA 39.92, IL 63.74, MN 17.00, NJ 15.91, NY 16.07, PA 42.98, WI 64.32");

  // The stubs: the state line the employee's own state's, each other state's a line of its own.
  cvnpr::BuildStubPrintRecords(stubs, "9039");
  std::map<int, std::string> printed;
  db::clear(PRCP.file());
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file())) {
      std::string others;
      for (const auto& [name, amount, year] : std::vector<std::tuple<std::string, Decimal, Decimal>>{
               {PRCP.DeductionName1.clip(), PRCP.Deduction1WTD.value(), PRCP.Deduction1YTD.value()},
               {PRCP.DeductionName2.clip(), PRCP.Deduction2WTD.value(), PRCP.Deduction2YTD.value()},
               {PRCP.DeductionName3.clip(), PRCP.Deduction3WTD.value(), PRCP.Deduction3YTD.value()}})
        if (name.size() == 6 && name.substr(2) == " Tax")
          others += (others.empty() ? "" : ", ") + name + " " + amount.toString(2) + "/" + year.toString(2);
      printed[PRCP.EmployeeID] = PRCP.StateTaxWTD.value().toString(2) + "/" + PRCP.StateTaxYTD.value().toString(2) + "|" + others;
    }
  // Her first check of the year: each state's year its week's ("1.08/1.08": the week's and the year's).
  EXPECT_EQ(printed[1], "1.08/1.08|NY Tax 16.07/16.07");
  EXPECT_EQ(printed[2], "46.72/46.72|");
  EXPECT_EQ(printed[3], "44.03/44.03|IL Tax 17.02/17.02");
  EXPECT_EQ(printed[4], "30.70/30.70|");
  EXPECT_EQ(printed[5], "15.91/15.91|PA Tax 12.28/12.28");
  EXPECT_EQ(printed[6], "39.92/39.92|");
  EXPECT_EQ(printed[7], "20.29/20.29|MN Tax 17.00/17.00");

  // The W-2: a line of each state, its wages (box 16) and tax (box 17).
  {
    db::OpenTables more({&PRED.file(), &PRD.file(), &PRPD.file(), &PRPL.file(), &GLF.file(), &PRFY.file()});
    cvnpr::W2Figures w;
    ASSERT_TRUE(cvnpr::W2FiguresOf(1, 2026, w));
    std::string lines;
    for (const cvnpr::W2StateLine& l : w.states)
      lines += (lines.empty() ? "" : ", ") + l.state + " " + l.employerStateId + " " + l.wages.toString(2) + "/" + l.tax.toString(2);
    EXPECT_EQ(lines, "CA 1 1367.28/1.08, NY 2 547.20/16.07");
  }

  // A void of her check gives each state back.
  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 1, "1001", end));
  EXPECT_EQ(residenceYear(1), "");
  session.stop();
}

// A California resident whose IT-2104.1 estimates 40 % of her services in New York State, and Illinois
// residents working two days in Kentucky, one whose K-4 claims box 4 (a resident of a reciprocal state),
// one whose K-4 claims an exemption of boxes 1 to 3: each week posted and paid, each state's amount kept
// in its yearly figures. Worked by hand in tests/cvnpr/gross_residence_test.cpp: New York 16.05 on 40 % of
// 1,367.28, California 17.15 less it, 1.10; Illinois 46.72 on all 1,000.00 under box 4; under boxes 1 to 3
// Kentucky nothing and Illinois 26.92 on its own 600.00.
TEST_P(HostResidence, NewYorksAllocationAndKentuckysBoxFourOnAPostedWeek) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  host::Session session;
  cvnpr::DemoTables opened;
  ASSERT_NO_FATAL_FAILURE(residenceCompany("IL", "CA=1, NY=2, IL=3, KY=4", session, opened));
  const auto certificate = [](std::uint16_t id, const char* state, const std::function<void()>& edit) {
    const int revision = suite::pay::stateCertificateForm(state).revision;  // kept as the form keeps it
    db::clear(PRSC.file());
    PRSC.EmployeeID = id;
    PRSC.StateID = state;
    PRSC.FormRevision = static_cast<std::uint16_t>(revision);
    edit();
    ASSERT_TRUE(db::add(PRSC.file()));
  };
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(1, "Carter", "CA", "Married", "NY", "Married"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(1, "CA", "Married (one income)", 2, false));
  ASSERT_NO_FATAL_FAILURE(certificate(1, "NY", [] {
    PRSC.FilingStatus = "Married";
    PRSC.Allowances1 = 2;
    PRSC.AllocationPercent = Decimal(40);
  }));
  for (std::uint16_t id : {2, 3}) {
    ASSERT_NO_FATAL_FAILURE(residenceEmployee(id, id == 2 ? "Irwin" : "Ives", "IL", "Illinois", "KY", "Kentucky"));
    ASSERT_NO_FATAL_FAILURE(residenceCertificate(id, "IL", "", 1, false));
    ASSERT_NO_FATAL_FAILURE(certificate(id, "KY", [id] {
      PRSC.Nonresident = id == 2 ? 1 : 0;
      PRSC.Exempt = id == 3 ? 1 : 0;
    }));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t batch = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(residenceWeek(1, batch, end, 24, 34.17, "NY", 16, 34.20));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(2, batch, end, 24, 25, "KY", 16, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(3, batch, end, 24, 25, "KY", 16, 25));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());
  for (const ResidenceCheck& e : {ResidenceCheck{1, "17.15", "CA 1367.28/1.10, NY 547.20/16.05"},
                                  ResidenceCheck{2, "46.72", "IL 1000.00/46.72"},
                                  ResidenceCheck{3, "26.92", "IL 600.00/26.92, KY 400.00/0.00"}})
    ASSERT_NO_FATAL_FAILURE(residenceCheckPaid(e, 1000, end));
  session.stop();
}

// A company whose state rows were made before the program carried the rules of residence (each row's
// Reciprocal, NonresidentForm and ResidentWages blank): each resident's week elsewhere is withheld by the
// rules the program carries for his state in 2026, posted and paid and kept in the yearly figures; a
// Kentucky K-4 kept "exempt" before its box 4 was an entry of its own stops the posting by name until the
// clerk says which box he claimed; Missouri's MO W-4C. On both stores. Worked by hand in
// tests/cvnpr/gross_residence_test.cpp, here with Social Security and Medicare withheld (6.2 % + 1.45 %
// of 1,000.00 = 76.50), which Massachusetts alone subtracts:
//   1 Oklahoma (OK-W-4: single, 1), the week in Florida: 35.00.  2 Kentucky (K-4), the week in Florida:
//   32.74.  3 Kentucky, the week in Illinois without the IL-W-5-NR (IL-W-4 line 1: 1): Illinois 46.72,
//   Kentucky 32.74.  4 Massachusetts (M-4: 1), the week in New Hampshire: (1,000.00 - 76.50) x 52 = 48,022
//   - 4,400 = 43,622 x 5 % = 2,181.10 / 52 = 41.94.  6 and 7 Missouri (MO W-4: single), 20 hours at home
//   and 20 in Kansas (K-4: 1): Kansas 13.00 on its 500.00; Missouri 29.00 on all 1,000.00 less Kansas's:
//   16.00, or nothing with the MO W-4C (6).  5 Illinois (IL-W-4 line 1: 1), the week in Kentucky: the K-4
//   kept before stops the posting; settled as box 4, Kentucky nothing and Illinois 46.72 on all of it.
TEST_P(HostResidence, RowsMadeBeforeTheRulesTakeTheCarriedOnesAndAK4KeptBeforeIsQuestioned) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  host::Session session;
  cvnpr::DemoTables opened;
  ASSERT_NO_FATAL_FAILURE(residenceCompany("KY", "OK=1, KY=2, MA=3, IL=4, FL=5, NH=6, MO=7, KS=8", session, opened));
  // the rows as a company made before the rules were carried keeps them: none
  for (const char* state : {"OK", "KY", "MA", "IL", "FL", "NH", "MO", "KS"}) {
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
    PRS.Reciprocal = "";
    PRS.NonresidentForm = "";
    PRS.ResidentWages = "";
    PRS.ResidentWagesSpared = "";
    ASSERT_TRUE(db::put(PRS.file()));
  }
  const auto certificate = [](std::uint16_t id, const char* state, int revision, const std::function<void()>& edit) {
    db::clear(PRSC.file());
    PRSC.EmployeeID = id;
    PRSC.StateID = state;
    PRSC.FormRevision = static_cast<std::uint16_t>(revision);
    edit();
    ASSERT_TRUE(db::add(PRSC.file()));
  };
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(1, "Okie", "OK", "Single", "FL", nullptr));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(1, "OK", "Single", 1, false));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(2, "Kenton", "KY", "Kentucky", "FL", nullptr));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(3, "Boone", "KY", "Kentucky", "IL", "Illinois"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(3, "IL", "", 1, false));
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(4, "Bay", "MA", "Massachusetts", "NH", nullptr));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(4, "MA", "", 1, false));
  for (std::uint16_t id : {6, 7}) {
    ASSERT_NO_FATAL_FAILURE(residenceEmployee(id, id == 6 ? "Mize" : "Moss", "MO", "Single", "KS", "Single"));
    ASSERT_NO_FATAL_FAILURE(certificate(id, "MO", 0, [id] {
      PRSC.FilingStatus = "Single";
      PRSC.Allowances2 = id == 6 ? 1 : 0;   // the MO W-4C
    }));
    ASSERT_NO_FATAL_FAILURE(residenceCertificate(id, "KS", "", 1, false));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t batch = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(residenceWeek(1, batch, end, 0, 25, "FL", 40, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(2, batch, end, 0, 25, "FL", 40, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(3, batch, end, 0, 25, "IL", 40, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(4, batch, end, 0, 25, "NH", 40, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(6, batch, end, 20, 25, "KS", 20, 25));
  ASSERT_NO_FATAL_FAILURE(residenceWeek(7, batch, end, 20, 25, "KS", 20, 25));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(batch));
  ASSERT_TRUE(hosttest::firstCheck(4));
  EXPECT_EQ((PRTR.SSWithheld.value() + PRTR.MCWithheld.value()).toString(2), "76.50");
  for (const ResidenceCheck& e : {ResidenceCheck{1, "35.00", "FL 1000.00/0.00, OK 1000.00/35.00"},
                                  ResidenceCheck{2, "32.74", "FL 1000.00/0.00, KY 1000.00/32.74"},
                                  ResidenceCheck{3, "79.46", "IL 1000.00/46.72, KY 1000.00/32.74"},
                                  ResidenceCheck{4, "41.94", "MA 1000.00/41.94, NH 1000.00/0.00"},
                                  ResidenceCheck{6, "13.00", "KS 500.00/13.00, MO 1000.00/0.00"},
                                  ResidenceCheck{7, "29.00", "KS 500.00/13.00, MO 1000.00/16.00"}})
    ASSERT_NO_FATAL_FAILURE(residenceCheckPaid(e, 2000, end));

  // The K-4 kept before box 4: the posting stops, naming the employee, the state and the entry.
  ASSERT_NO_FATAL_FAILURE(residenceEmployee(5, "Ives", "IL", "Illinois", "KY", "Kentucky"));
  ASSERT_NO_FATAL_FAILURE(residenceCertificate(5, "IL", "", 1, false));
  ASSERT_NO_FATAL_FAILURE(certificate(5, "KY", 0, [] { PRSC.Exempt = 1; }));
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026, Ives"));
  const std::uint16_t second = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(residenceWeek(5, second, end, 0, 25, "KY", 40, 25));
  {
    ui::Script post;
    EXPECT_FALSE(hosttest::postBatchOne(post, second));
    std::string said;
    for (const std::string& t : post.transcript()) said += t + "\n";
    EXPECT_NE(said.find("state KY: the employee's Kentucky K-4 was kept when its entry \"Exempt (Box 1, 2, 3 or 4)\""),
              std::string::npos)
        << said;
    EXPECT_FALSE(hosttest::firstCheck(5));
  }
  // settled on his Kentucky row as box 4 (kept under the form as it is now)
  PRSC.EmployeeID = 5;
  PRSC.StateID = "KY";
  ASSERT_TRUE(db::get(PRSC.KEYEMPLOYEESTATE));
  PRSC.Exempt = 0;
  PRSC.Nonresident = 1;
  PRSC.FormRevision = 1;
  ASSERT_TRUE(db::put(PRSC.file()));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(second));
  ASSERT_NO_FATAL_FAILURE(residenceCheckPaid({5, "46.72", "IL 1000.00/46.72"}, 2000, end));
  session.stop();
}
