// The states' insurance programs on posted checks, on the embedded store and on a server, each figure
// worked by hand from the program's carried 2026 figures (the states' income tax off here: the
// programs alone are looked at):
// - each state's programs by where the employment is: New Jersey's and New York's cover an employee
//   whose employment is localised in their state, whatever state his income tax goes to or a line's
//   job names;
// - New York's 0.60 a week holds across a hand check and the paycheck of one week;
// - Minnesota's wage base of 185,000.00 and its small employer's rate;
// - an employee's WA Cares exemption kept on his state form (through the Qt widgets) stops its
//   withholding from the exemption's day;
// - the company's own New Jersey disability plan: its number in the W-2's box 14; the stub names each
//   of Delaware's two programs by a name of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/employees/child_forms.h"
#include "cvnpr/setup/state_programs.h"
#include "cvnpr/yearend/w2_forms.h"
#include "platform/data/employee_rules.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/text.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;
using Programs = std::map<std::string, std::string>;

class HostProgramsByWork : public hosttest::StoresCompany {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    hosttest::StoresCompany::SetUp();
  }
  // The company's FICA rates and federal table, the states with withholding off, and the programs the
  // program carries for them in 2026.
  std::uint16_t setUpStates(std::initializer_list<const char*> states, std::initializer_list<const char*> carried) {
    const std::uint16_t federal = hosttest::federalRates();
    for (const char* st : states) {
      db::clear(PRS.file());
      PRS.StateID = st;
      PRS.StateName = st;
      PRS.Tax = 0;
      EXPECT_TRUE(db::add(PRS.file())) << st;
    }
    for (const char* st : carried) {
      std::vector<std::string> added;
      std::string error;
      EXPECT_TRUE(cvnpr::AddCarriedPrograms(st, 2026, added, error)) << st << ": " << error;
      EXPECT_FALSE(added.empty()) << st;
    }
    return federal;
  }
  static void companySize(int employees) {
    db::clear(COINF.file());
    COINF.RecordID = 1;
    const bool kept = db::get(COINF.KEYRECORDID);
    COINF.Employees = static_cast<std::uint16_t>(employees);
    ASSERT_TRUE(kept ? db::put(COINF.file()) : db::add(COINF.file()));
  }
};

HOSTTEST_ON_BOTH_STORES(HostProgramsByWork);

// What each of the employee's checks of the pay period ending `end` withheld and accrued for each
// program, in the order posted: "employee/employer" by code, one map a check.
std::vector<Programs> pbwChecksOf(std::uint16_t employee, long end) {
  std::vector<std::int32_t> checks;
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == employee)
      if (long(PRTR.PeriodEndDate) == end) checks.push_back(PRTR.TransID);
  std::sort(checks.begin(), checks.end());
  std::vector<Programs> out;
  for (std::int32_t trans : checks) {
    Programs p;
    db::clear(PRTP.file());
    PRTP.TransID = trans;
    if (db::set(PRTP.KEYTRANSID, PRTP.KEYTRANSID))
      while (db::next(PRTP.file()) && PRTP.TransID == trans)
        p[PRTP.Code.clip()] = PRTP.Employee.value().toString(2) + "/" + PRTP.Employer.value().toString(2);
    out.push_back(p);
  }
  return out;
}

// The stub of the employee's paid check in PRTR: its programs' (and deductions') names with the
// check's amount and the year's through it.
std::vector<std::string> pbwStub(std::uint16_t employee, long end) {
  std::vector<cvnpr::PayQueueRow> list(1);
  list[0].PAYEmpID = employee;
  list[0].PAYCheckNo = PRTR.CheckNo.clip();
  list[0].PAYCheckDate = long(PRTR.CheckDate);
  list[0].PAYEndDate = end;
  list[0].PAYSortName = "1";
  cvnpr::BuildStubPrintRecords(list, "9039");
  std::vector<std::string> named;
  db::clear(PRCP.file());
  if (!(db::set(PRCP.file()) && db::next(PRCP.file()))) return named;
  for (int n = 1; n <= 12; ++n) {
    const std::string k = std::to_string(n);
    const std::string name = rt::trim(PRCP.file().fieldRef("DeductionName" + k).get().toString());
    if (!name.empty())
      named.push_back(name + " " + PRCP.file().fieldRef("Deduction" + k + "WTD").get().toDecimal().toString(2) + " " +
                      PRCP.file().fieldRef("Deduction" + k + "YTD").get().toDecimal().toString(2));
  }
  return named;
}

// A week of `hours` at the employee's rate on a line of work in `state` (its income tax state and
// unemployment state), in timesheet `ts`.
void pbwLine(std::uint32_t ts, std::uint16_t employee, long end, const char* hours, const char* state) {
  hosttest::addHoursLine(ts, employee, end, 0, [&] {
    PRTD.RegHours = testfx::decimal(hours);
    PRTD.State = state;
    PRTD.UnempState = state;
  });
}

// Week ending 13 March 2026, 40 hours at 25.00 = 1,000.00 each. New Jersey's carried programs: TDI the
// worker's 0.19 % = 1.90 and the employer's 0.5 % = 5.00, FLI 0.23 % = 2.30; New York's DBL 0.5 %, at
// most 0.60 a week, PFL 0.432 %.
TEST_P(HostProgramsByWork, EachStatesProgramsGoByWhereTheEmploymentIsAndAWeeksMostHoldsAcrossItsChecks) {
  hosttest::CurrentDatabase current(co_.database());
  data::EnsureEmployeeRules();
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRSP.file(), &PRTT.file(), &PRTI.file(),
               &PRB.file(), &PRTH.file(), &PRTH1.file(), &PRTD.file(), &PRTDA.file(), &PRHCD.file(), &PRTR.file(),
               &PRTP.file(), &PRP.file(), &PRDET.file(), &PRED.file(), &GLM.file(), &USL.file(), &PRCP.file(),
               &PRPS.file(), &PRPG.file(), &PRPD.file(), &PRD.file(), &GLT.file()}));
  const std::uint16_t federal = setUpStates({"NJ", "NY", "PA"}, {"NJ", "NY"});
  const long end = rt::date(3, 13, 2026);
  // 41 lives in Philadelphia and works in Newark (his NJ-165 leaves his income tax to Pennsylvania);
  // 42 lives in New Jersey and works in Philadelphia; 43 works in Newark and spent two days of the week
  // on a Manhattan job (16 hours, the job's state New York); 44 works in New York.
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(41, "Commuter", federal, [] { PRE.TaxState = "PA"; PRE.UnempState = "NJ"; }));
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(42, "Crosser", federal, [] { PRE.TaxState = "NJ"; PRE.UnempState = "PA"; }));
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(43, "Newark", federal, [] { PRE.TaxState = "NJ"; PRE.UnempState = "NJ"; }));
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(44, "York", federal, [] { PRE.TaxState = "NY"; PRE.UnempState = "NY"; }));

  // 44's hand check of the week first: 3 hours, 75.00, figured by its Retrieve. DBL 75.00 x 0.5 % =
  // 0.375 = 0.38; PFL 75.00 x 0.432 % = 0.324 = 0.32.
  const std::uint16_t hand = hosttest::addBatch("Hand checks");
  const std::uint32_t handTs = hosttest::addEntry(hand, 44, end, "H");
  PRTH.CheckNo = "9044";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(handTs, 44, end, 3, [] { PRTD.RecordType = 2; }));
  ASSERT_EQ(hosttest::retrieveHandCheck(hand, handTs), "");
  ASSERT_TRUE(hosttest::postBatch(hand));

  const std::uint16_t week = hosttest::addBatch("Week");
  pbwLine(hosttest::addEntry(week, 41, end, "T"), 41, end, "40", "PA");
  pbwLine(hosttest::addEntry(week, 42, end, "T"), 42, end, "40", "PA");
  const std::uint32_t newark = hosttest::addEntry(week, 43, end, "T");
  pbwLine(newark, 43, end, "24", "NJ");
  pbwLine(newark, 43, end, "16", "NY");
  pbwLine(hosttest::addEntry(week, 44, end, "T"), 44, end, "40", "NY");
  ASSERT_TRUE(hosttest::postBatch(week));

  const Programs newJersey{{"NJ TDI", "1.90/5.00"}, {"NJ FLI", "2.30/0.00"}};
  EXPECT_EQ(pbwChecksOf(41, end), std::vector<Programs>{newJersey}) << "a Philadelphia resident employed in Newark";
  EXPECT_EQ(pbwChecksOf(42, end), std::vector<Programs>{Programs{}}) << "a New Jersey resident employed in Philadelphia";
  // all 1,000.00 New Jersey's, none of New York's
  EXPECT_EQ(pbwChecksOf(43, end), std::vector<Programs>{newJersey}) << "two days of a Newark worker in Manhattan";
  // the week's paycheck of 1,000.00: DBL 5.00, at most 0.60 - 0.38 = 0.22 left of the week; PFL 4.32
  EXPECT_EQ(pbwChecksOf(44, end), (std::vector<Programs>{{{"NY DBL", "0.38/0.00"}, {"NY PFL", "0.32/0.00"}},
                                                         {{"NY DBL", "0.22/0.00"}, {"NY PFL", "4.32/0.00"}}}));

  // 41's next week, both paid: his stub names New Jersey's programs with the week's and the year's
  // (1.90 + 1.90 = 3.80, 2.30 + 2.30 = 4.60), though he keeps no New Jersey row of his own.
  const long next = rt::date(3, 20, 2026);
  const std::uint16_t second = hosttest::addBatch("Next week");
  pbwLine(hosttest::addEntry(second, 41, next, "T"), 41, next, "40", "PA");
  ASSERT_TRUE(hosttest::postBatch(second));
  ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(41, "1041", end));
  ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(41, "1042", next));
  db::clear(PRTR.file());
  PRTR.EmployeeID = 41;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID));
  while (db::next(PRTR.file()) && PRTR.EmployeeID == 41 && long(PRTR.PeriodEndDate) != next) {
  }
  ASSERT_EQ(long(PRTR.PeriodEndDate), next);
  EXPECT_EQ(pbwStub(41, next), (std::vector<std::string>{"NJ TDI 1.90 3.80", "NJ FLI 2.30 4.60"}));
}

// Minnesota's paid leave to 185,000.00 of wages in 2026 (the company's Social Security base is
// 200,000.00 here, so neither that base nor 184,500.00 can give these figures); a company of 30
// employees pays the small employer's 0.22 %, the employee 0.44 %.
// 51: 184,000.00 in January (7,360 hours at 25.00): 809.60 and 404.80; then 1,036.00 (41.44 hours):
// 1,000.00 within the base, 4.40 and 2.20. 52: 816.00 (32.64 hours): 816.00 x 0.44 % = 3.5904 = 3.59,
// x 0.22 % = 1.7952 = 1.80.
TEST_P(HostProgramsByWork, MinnesotasBaseAndItsSmallEmployersRate) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRSP.file(), &PRTT.file(), &PRTI.file(),
               &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRTP.file(), &PRP.file(), &PRDET.file(),
               &GLM.file(), &COINF.file()}));
  const std::uint16_t federal = setUpStates({"MN"}, {"MN"});
  ASSERT_NO_FATAL_FAILURE(companySize(30));
  for (std::uint16_t id : {51, 52})
    ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(id, "North", federal, [] { PRE.TaxState = "MN"; PRE.UnempState = "MN"; }));
  const long january = rt::date(1, 30, 2026), march = rt::date(3, 13, 2026);
  const std::uint16_t first = hosttest::addBatch("January");
  pbwLine(hosttest::addEntry(first, 51, january, "T"), 51, january, "7360", "MN");
  ASSERT_TRUE(hosttest::postBatch(first));
  const std::uint16_t second = hosttest::addBatch("March");
  pbwLine(hosttest::addEntry(second, 51, march, "T"), 51, march, "41.44", "MN");
  pbwLine(hosttest::addEntry(second, 52, march, "T"), 52, march, "32.64", "MN");
  ASSERT_TRUE(hosttest::postBatch(second));
  EXPECT_EQ(pbwChecksOf(51, january), (std::vector<Programs>{Programs{{"MN PL", "809.60/404.80"}}}));
  EXPECT_EQ(pbwChecksOf(51, march), (std::vector<Programs>{Programs{{"MN PL", "4.40/2.20"}}}));
  EXPECT_EQ(pbwChecksOf(52, march), (std::vector<Programs>{Programs{{"MN PL", "3.59/1.80"}}}));
}

// 61 works in Washington at 37.266 an hour: 40 hours are 1,490.64. His WA Cares exemption, approved from
// 1 April 2026, is keyed on his Washington row through the Qt widgets (its letter's number alone is
// refused). His week ending 27 March still pays WA Cares 1,490.64 x 0.58 % = 8.645712 = 8.65; the week
// ending 3 April none. Paid leave both weeks: 1,490.64 x 0.807159 % = 12.0318 = 12.03, the employer's
// 0.322841 % = 4.8124 = 4.81 (the company's size not given: no size holds its share back).
TEST_P(HostProgramsByWork, AnEmployeesWaCaresExemptionKeptOnHisStateFormStopsItsWithholdingFromItsDay) {
  hosttest::CurrentDatabase current(co_.database());
  data::EnsureEmployeeRules();
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRSP.file(), &PREX.file(), &PRTT.file(),
               &PRTI.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRTP.file(), &PRP.file(),
               &PRDET.file(), &GLM.file()}));
  const std::uint16_t federal = setUpStates({"WA"}, {"WA"});
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(61, "Cascade", federal, [] {
    PRE.TaxState = "WA";
    PRE.UnempState = "WA";
    PRE.RegularRate = 37.266;
  }));
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 61;
  PRES.StateID = "WA";
  ASSERT_TRUE(db::add(PRES.file()));

  const std::filesystem::path png = std::filesystem::current_path() / "cvn_wa_cares_exemption_qt.png";
  std::filesystem::remove(png);
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePREmployeeStateTax")
      .expect("?EXEMPT1:Name", "WA Cares Fund")
      .type("?EXEMPT1:Reference", "ESD-2026-0412")
      .press("OK")
      .answer("Exemption Date Required", "OK")
      .expectFocus("?EXEMPT1:From")
      .type("?EXEMPT1:From", "4/1/2026")
      .snapshot(png.string())
      .press("OK");
  s.run([] {   // the widgets' procedure thread: buffers of its own
    const db::OpenTables t({&PRE.file(), &PRES.file()});
    PRE.EmployeeID = 61;
    db::get(PRE.KEYEMPLOYEEID);
    PRES.EmployeeID = 61;
    PRES.StateID = "WA";
    db::get(PRES.KEYEMPLOYEESTATE);
    GLOBALREQUEST = fw::ChangeRecord;
    UpdatePREmployeeStateTax();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(std::filesystem::exists(png));
  db::clear(PREX.file());
  PREX.EmployeeID = 61;
  PREX.StateID = "WA";
  PREX.Code = "WA Cares";
  ASSERT_TRUE(db::get(PREX.KEYEMPLOYEEPROGRAM));
  EXPECT_EQ(long(PREX.ExemptFrom), rt::date(4, 1, 2026));
  EXPECT_EQ(PREX.Reference.clip(), "ESD-2026-0412");

  const long march = rt::date(3, 27, 2026), april = rt::date(4, 3, 2026);
  for (long end : {march, april}) {
    const std::uint16_t batch = hosttest::addBatch("Week");
    pbwLine(hosttest::addEntry(batch, 61, end, "T"), 61, end, "40", "WA");
    ASSERT_TRUE(hosttest::postBatch(batch));
  }
  EXPECT_EQ(pbwChecksOf(61, march), (std::vector<Programs>{Programs{{"WA PFML", "12.03/4.81"}, {"WA Cares", "8.65/0.00"}}}));
  EXPECT_EQ(pbwChecksOf(61, april), (std::vector<Programs>{Programs{{"WA PFML", "12.03/4.81"}}}));
}

// A company of 30 employees. 71 works in New Jersey, whose disability the company's own plan number
// 123456789 takes: nothing of TDI withheld; FLI 0.23 % of 1,000.00 = 2.30; his W-2's box 14 gives the
// plan's number under "DI P.P. #" and the FLI. 81 works in Delaware: both its programs apply from 25
// employees, medical leave and family caregiving 0.24 % each of 1,000.00 = 2.40, parental leave 0.16 %
// = 1.60; the stub names each by its own stub name ("DE PL" both, cut to its six characters, before).
TEST_P(HostProgramsByWork, TheW2GivesAPrivatePlansNumberAndTheStubNamesEachProgram) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRSP.file(), &PRTT.file(), &PRTI.file(),
               &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRTP.file(), &PRP.file(), &PRPS.file(),
               &PRPG.file(), &PRPD.file(), &PRD.file(), &PRED.file(), &PRDET.file(), &PRCP.file(), &GLM.file(),
               &GLT.file(), &COINF.file()}));
  const std::uint16_t federal = setUpStates({"NJ", "DE"}, {"NJ", "DE"});
  ASSERT_NO_FATAL_FAILURE(companySize(30));
  // the states' unemployment, which posts each employee's year in the state
  for (const char* st : {"NJ", "DE"}) {
    PRS.StateID = st;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.UnempEmployerRate = 1.0;
    PRS.UnempWageLimit = 10000;
    ASSERT_TRUE(db::put(PRS.file()));
  }
  db::clear(PRSP.file());
  PRSP.StateID = "NJ";
  ASSERT_TRUE(db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE));
  while (db::next(PRSP.file()) && PRSP.StateID.clip() == "NJ")
    if (PRSP.Code.clip() == "NJ TDI") {
      PRSP.PrivatePlan = 1;
      PRSP.PlanNumber = "123456789";
      ASSERT_TRUE(db::put(PRSP.file()));
    }
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(71, "Jersey", federal, [] { PRE.TaxState = "NJ"; PRE.UnempState = "NJ"; }));
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(81, "Dover", federal, [] { PRE.TaxState = "DE"; PRE.UnempState = "DE"; }));
  const long end = rt::date(3, 13, 2026);
  const std::uint16_t batch = hosttest::addBatch("Week");
  pbwLine(hosttest::addEntry(batch, 71, end, "T"), 71, end, "40", "NJ");
  pbwLine(hosttest::addEntry(batch, 81, end, "T"), 81, end, "40", "DE");
  ASSERT_TRUE(hosttest::postBatch(batch));
  EXPECT_EQ(pbwChecksOf(71, end), (std::vector<Programs>{Programs{{"NJ FLI", "2.30/0.00"}}}));
  EXPECT_EQ(pbwChecksOf(81, end), (std::vector<Programs>{Programs{{"DE PL", "2.40/2.40"}, {"DE PL Par", "1.60/1.60"}}}));
  for (auto [employee, number] : {std::pair{71, "1071"}, std::pair{81, "1081"}})
    ASSERT_NO_FATAL_FAILURE(hosttest::payFirstUnpaid(static_cast<std::uint16_t>(employee), number, end));

  cvnpr::W2BoxRules rules;
  rules.ssLimit = testfx::decimal("200000");
  rules.newBoxes = true;
  const cvnpr::W2Boxes b = cvnpr::W2BoxesOf(71, 2026, rules);
  std::vector<std::string> box14;
  for (std::size_t k = 0; k < b.box14desc.size(); ++k)
    if (!rt::trim(b.box14desc[k]).empty()) box14.push_back(b.box14desc[k] + (b.box14amt[k].isZero() ? "" : " " + b.box14amt[k].toString(2)));
  EXPECT_EQ(box14, (std::vector<std::string>{"DI P.P. # 123456789", "FLI 2.30"}));
  EXPECT_TRUE(cvnpr::W2BoxesOf(81, 2026, rules).box14more.empty());

  ASSERT_TRUE(hosttest::firstCheck(81));
  EXPECT_EQ(pbwStub(81, end), (std::vector<std::string>{"DE PML 2.40 2.40", "DE PPL 1.60 1.60"}));
}

}  // namespace
