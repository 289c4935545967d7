// A company of 8 employees made from nothing with --new-company in every state whose disability, family
// leave, paid leave or care insurance the program carries for 2026 pays two weeks: each program is
// withheld (and the employer's share accrued) on the week's wages to the cent by the state's published
// rate, base and caps; the year's figures give the W-2's box 14 lines New York and New Jersey ask for;
// the stub names each program; each program's share goes to the account the company was given for
// it. On both stores.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/yearend/w2_forms.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "tests/fixtures/text.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"
#include "tests/host/payroll_steps.h"

namespace {

using rt::Decimal;

class HostNewCompanyPrograms : public hosttest::NewCompanyStores {
 protected:
  HostNewCompanyPrograms() : hosttest::NewCompanyStores("Eight States Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostNewCompanyPrograms);

// The programs of the employee's check of the week ending `end`: "code employee/employer" by code.
std::map<std::string, std::string> ncpProgramsOf(std::uint16_t employee, long end) {
  std::map<std::string, std::string> out;
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  std::int32_t trans = 0;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == employee)
      if (long(PRTR.PeriodEndDate) == end) trans = PRTR.TransID;
  EXPECT_NE(trans, 0) << employee;
  db::clear(PRTP.file());
  PRTP.TransID = trans;
  if (db::set(PRTP.KEYTRANSID, PRTP.KEYTRANSID))
    while (db::next(PRTP.file()) && PRTP.TransID == trans)
      out[PRTP.Code.clip()] = PRTP.Employee.value().toString(2) + "/" + PRTP.Employer.value().toString(2);
  return out;
}

// What the ledger holds in `account` (credits below 0).
Decimal ncpLedger(const std::string& account) {
  Decimal sum;
  db::clear(GLT.file());
  if (db::set(GLT.file()))
    while (db::next(GLT.file()))
      if (GLT.Account.clip() == account) sum += GLT.Amount.value();
  return sum;
}

}  // namespace

TEST_P(HostNewCompanyPrograms, EachStatesProgramsAreWithheldAccruedPrintedAndPostedAsPublished) {
  hosttest::NewCompanyClockBack clockBack;
  const long week1 = rt::date(3, 7, 2026), week2 = rt::date(3, 14, 2026);
  rt::setTestClock(week1 - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost(
      {"--new-company", folder_, "--name", "Eight States Builders", "--state", "NY", "--federal-id", "13-7654322",
       "--employees", "8", "--states",
       "NY=1,NJ=2,WA=3,CA=4,HI=5,RI=6,CO=7,CT=8,DE=9,ME=10,MA=11,MN=12,OR=13"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("their insurance programs, each with its accounts: "), std::string::npos) << made.out;
  EXPECT_NE(made.out.find("NY DBL"), std::string::npos) << made.out;

  const char* states[] = {"NY", "NJ", "WA", "CA", "HI", "RI", "CO", "CT", "DE", "ME", "MA", "MN", "OR"};
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file()});
    // the company's own unemployment rates, as the clerk enters them in State Setup (a wage base where
    // the program carries none)
    for (const char* st : states) {
      PRS.StateID = st;
      ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << st;
      PRS.UnempEmployerRate = 1.0;
      if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 10000;
      ASSERT_TRUE(db::put(PRS.file()));
    }
    // one employee a state at 25.00 an hour (40 hours: 1,000.00), and a New York and a New Jersey
    // employee at 2,500.00 (100,000.00 a week)
    std::uint16_t id = 0;
    for (const char* st : states)
      hosttest::addHourlyEmployee({.id = ++id, .first = "Pat", .last = st, .ssn = 400500000 + id, .state = st,
                                   .rate = 25.00, .untaxed = std::string(st) == "WA"});
    hosttest::addHourlyEmployee({.id = 14, .first = "Nia", .last = "High", .ssn = 400500014, .state = "NY", .rate = 2500});
    hosttest::addHourlyEmployee({.id = 15, .first = "Ned", .last = "High", .ssn = 400500015, .state = "NJ", .rate = 2500});
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, week1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/14/2026"));
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, week2, {14, 15}));
    // each week's checks dated its last day
    db::clear(PRTH.file());
    std::vector<long long> sheets;
    if (db::set(PRTH.file()))
      while (db::next(PRTH.file())) sheets.push_back(db::position(PRTH.file()));
    for (long long at : sheets) {
      ASSERT_TRUE(db::getPosition(PRTH.file(), at));
      PRTH.CheckDate = long(PRTH.EndDate);
      ASSERT_TRUE(db::put(PRTH.file()));
    }
  }
  // each week posted, then paid by the paycheck run (the employee's shares reach the ledger and his year)
  const auto pay = [](std::initializer_list<std::uint16_t> employees, int firstCheck, long day) {
    db::OpenTables t({&PRTR.file()});
    for (std::uint16_t id : employees)
      ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(id, std::to_string(firstCheck++).c_str(), day));
  };
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(1));
  ASSERT_NO_FATAL_FAILURE(pay({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1001, week1));
  rt::setTestClock(week2 - 1, rt::makeTime(9, 0));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(2));
  ASSERT_NO_FATAL_FAILURE(pay({14, 15}, 1016, week2));

  db::OpenTables t({&PRTR.file(), &PRTP.file(), &PRSP.file(), &PRPG.file(), &GLT.file(), &PRP.file(), &PRPD.file(),
                    &PRD.file(), &PRE.file(), &PRCP.file(), &PRDET.file(), &PRES.file(), &PRPS.file(), &PRS.file(),
                    &SYS.file(), &PRED.file()});
  using Programs = std::map<std::string, std::string>;
  // Each 1,000.00 week, 52 pay periods, a company of 8 employees (employee/employer share):
  const struct {
    std::uint16_t employee;
    Programs programs;
  } weeks[] = {
      // NY: disability 0.5 % = 5.00, at most 0.60 a week; family leave 0.432 % = 4.32
      {1, {{"NY DBL", "0.60/0.00"}, {"NY PFL", "4.32/0.00"}}},
      // NJ: disability the worker's 0.19 % = 1.90, the employer's 0.5 % = 5.00; family leave 0.23 % = 2.30
      {2, {{"NJ TDI", "1.90/5.00"}, {"NJ FLI", "2.30/0.00"}}},
      // WA: paid leave 0.807159 % = 8.07159 = 8.07, the employer's none under 50 employees; WA Cares 0.58 %
      {3, {{"WA PFML", "8.07/0.00"}, {"WA Cares", "5.80/0.00"}}},
      {4, {{"CA SDI", "13.00/0.00"}}},                    // 1.3 %
      {5, {{"HI TDI", "5.00/0.00"}}},                     // 0.5 %, within 7.50 a week
      {6, {{"RI TDI", "11.00/0.00"}}},                    // 1.1 %
      {7, {{"CO FAMLI", "4.40/0.00"}}},                   // 0.44 %, the employer's none under 10 employees
      {8, {{"CT PL", "5.00/0.00"}}},                      // 0.5 %
      {9, {}},                                            // Delaware's paid leave: from 10 employees (parental), 25
      {10, {{"ME PFML", "5.00/0.00"}}},                   // 0.5 %, the employer's none under 15
      {11, {{"MA PFML", "4.60/0.00"}}},                   // 0.46 %, the employer's none under 25
      {12, {{"MN PL", "4.40/2.20"}}},                     // 0.44 %; the employer of 30 or fewer 0.22 %
      {13, {{"OR PL", "6.00/0.00"}}},                     // 0.6 %, the employer's none under 25
      // 100,000.00: NY's disability 0.60; family leave 432.00, its year's cap 411.91 reached within the week
      {14, {{"NY DBL", "0.60/0.00"}, {"NY PFL", "411.91/0.00"}}},
      // 100,000.00: NJ's disability 190.00, the employer's 0.5 % of its base 44,800.00 = 224.00; family
      // leave 230.00
      {15, {{"NJ TDI", "190.00/224.00"}, {"NJ FLI", "230.00/0.00"}}},
  };
  for (const auto& w : weeks) EXPECT_EQ(ncpProgramsOf(w.employee, week1), w.programs) << "employee " << w.employee;
  // The second week: New York's family leave at its yearly cap already, nothing more; its disability
  // 0.60 again. New Jersey's base 171,100.00 leaves 71,100.00: disability 0.19 % = 135.09, family
  // leave 0.23 % = 163.53, the employer's base reached the week before.
  EXPECT_EQ(ncpProgramsOf(14, week2), (Programs{{"NY DBL", "0.60/0.00"}, {"NY PFL", "0.00/0.00"}}));
  EXPECT_EQ(ncpProgramsOf(15, week2), (Programs{{"NJ TDI", "135.09/0.00"}, {"NJ FLI", "163.53/0.00"}}));
  // the check keeps their sum as its disability: 0.60 + 4.32
  hosttest::findCheckOf(1);
  EXPECT_EQ(PRTR.SDIWithheld.value().toString(2), "4.92");
  // New Jersey's worker's unemployment comes with the state as its base does: 1,000.00 x 0.425 % = 4.25;
  // the 100,000.00 week reaches the base of 44,800.00 at once, 44,800.00 x 0.425 % = 190.40.
  hosttest::findCheckOf(2);
  EXPECT_EQ(PRTR.StateUnempWith.value().toString(2), "4.25");
  hosttest::findCheckOf(15);
  EXPECT_EQ(PRTR.StateUnempWith.value().toString(2), "190.40");

  // The W-2's box 14: New York's disability 0.60 + 0.60 = 1.20 and family leave 411.91; New Jersey's
  // worker's unemployment of the year first ("UI/WF/SWF", the Division's samples), 190.40 (the second
  // week's wages above the base took none), then disability 190.00 + 135.09 = 325.09 and family leave
  // 230.00 + 163.53 = 393.53 (the state's most of 2026 for each: 0.19 % and 0.23 % of 171,100.00).
  cvnpr::W2BoxRules rules;
  rules.ssLimit = testfx::decimal("184500");
  rules.newBoxes = true;
  const auto box14 = [&](std::uint16_t employee) {
    const cvnpr::W2Boxes b = cvnpr::W2BoxesOf(employee, 2026, rules);
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < b.box14desc.size(); ++k)
      if (!rt::trim(b.box14desc[k]).empty()) lines.push_back(b.box14desc[k] + " " + b.box14amt[k].toString(2));
    return lines;
  };
  EXPECT_EQ(box14(14), (std::vector<std::string>{"NYSDI 1.20", "NYPFL 411.91"}));
  EXPECT_EQ(box14(15), (std::vector<std::string>{"UI/WF/SWF 190.40", "DI 325.09", "FLI 393.53"}));
  EXPECT_EQ(box14(4), std::vector<std::string>{});   // California asks for none there

  // The stub of New Jersey's second week names each program with the week's amount and the year's
  // through it: 190.00 + 135.09 = 325.09, 230.00 + 163.53 = 393.53.
  {
    hosttest::findCheckOf(15);
    while (long(PRTR.PeriodEndDate) != week2 && db::next(PRTR.file()) && PRTR.EmployeeID == 15) {
    }
    ASSERT_EQ(long(PRTR.PeriodEndDate), week2);
    std::vector<cvnpr::PayQueueRow> list(1);
    list[0].PAYEmpID = 15;
    list[0].PAYCheckNo = PRTR.CheckNo.clip();
    list[0].PAYCheckDate = long(PRTR.CheckDate);
    list[0].PAYEndDate = week2;
    list[0].PAYSortName = "1";
    cvnpr::BuildStubPrintRecords(list, "9039");
    db::clear(PRCP.file());
    ASSERT_TRUE(db::set(PRCP.file()) && db::next(PRCP.file()));
    std::vector<std::string> named;
    for (const char* n : {"1", "2", "3", "4", "5", "6", "7"}) {
      const std::string name = rt::trim(PRCP.file().fieldRef(std::string("DeductionName") + n).get().toString());
      if (name.empty()) continue;
      named.push_back(name + " " + rt::trim(PRCP.file().fieldRef(std::string("Deduction") + n + "WTD").get().toString()) +
                      " " + rt::trim(PRCP.file().fieldRef(std::string("Deduction") + n + "YTD").get().toString()));
    }
    // (the worker's unemployment first: none this week, 190.40 in the year)
    EXPECT_EQ(named, (std::vector<std::string>{"Unemp 0 190.4", "NJ TDI 135.09 325.09", "NJ FLI 163.53 393.53"}));
  }

  // The ledger: each program's shares in the accounts the new company made for it (both shares in its
  // liability account, the employer's in its expense account). New York's family leave: 4.32 + 411.91 +
  // 0.00 credited; New Jersey's disability: 1.90 + 5.00 + 190.00 + 224.00 + 135.09 = 555.99 credited,
  // its employer's 5.00 + 224.00 = 229.00 charged.
  const auto accounts = [](const char* state, const char* code) {
    PRSTPROG_Record found{};
    db::clear(PRSP.file());
    PRSP.StateID = state;
    if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
      while (db::next(PRSP.file()) && PRSP.StateID.clip() == state)
        if (PRSP.Code.clip() == code) found = PRSP.record();
    return std::pair<std::string, std::string>{found.LiabilityAccount.clip(), found.ExpenseAccount.clip()};
  };
  const auto [nyPflLiability, nyPflExpense] = accounts("NY", "NY PFL");
  const auto [njTdiLiability, njTdiExpense] = accounts("NJ", "NJ TDI");
  ASSERT_FALSE(nyPflLiability.empty());
  ASSERT_NE(nyPflLiability, njTdiLiability);
  EXPECT_EQ(ncpLedger(nyPflLiability).toString(2), "-416.23");
  EXPECT_EQ(ncpLedger(njTdiLiability).toString(2), "-555.99");
  EXPECT_EQ(ncpLedger(njTdiExpense).toString(2), "229.00");

  // A void of New Jersey's second week (check 1017) gives its programs back: box 14 holds the first
  // week's 190.00 and 230.00 again (and its unemployment, which the second week did not add to), the disability account 555.99 - 135.09 = 420.90, the employer's
  // share (none that week) as it was.
  {
    db::OpenTables voids({&PRB.file(), &PRTH.file()});
    const std::uint16_t batch = hosttest::addBatch("Void");
    ASSERT_TRUE(hosttest::postVoid(batch, 15, "1017", week2));
  }
  EXPECT_EQ(box14(15), (std::vector<std::string>{"UI/WF/SWF 190.40", "DI 190.00", "FLI 230.00"}));
  EXPECT_EQ(ncpLedger(njTdiLiability).toString(2), "-420.90");
  EXPECT_EQ(ncpLedger(njTdiExpense).toString(2), "229.00");
  session.stop();
}
