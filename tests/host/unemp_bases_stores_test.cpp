// State unemployment wage bases on the embedded store and on a server: a state whose law counts the
// wages the same employer paid the employee under another state's law earlier in the year (California's
// Unemployment Insurance Code section 930.1, New York's Labor Law section 518(1)(a), New Jersey's for its
// worker's contribution too) takes them into its base; Minnesota's does not. The company's state rows
// were made before the rule was kept (blank): each takes the carried rule of its state and the check's
// year, and a year the program carries no rule for stops the posting, naming the state. Wages paid before
// the program kept the employee's checks count where they were paid and where that state's wages count.
// The bases of 2026 are the carried files': KY 12,000, CA 7,000, OK 25,000, NY 17,600, MN 44,000, NJ
// 44,800 (the worker's 0.425 % to the same), NE 9,000, IA 20,400, WA 78,200, MT 47,300, MD 8,500. Iowa
// (Iowa Administrative Code 871-23.6(3)) and Montana (ARM 24.40.1605(3)) count only the wages reported
// to them, Maryland (Labor and Employment 8-607(b)(1)) only those of its covered employment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_reports.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/framework/report_run.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

std::string unempBasesMoney(const Decimal& d) { return d.toString(2); }

class HostUnempBases : public hosttest::StoresCompany {
 protected:
  void SetUp() override {
    StoresCompany::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db::Database::setCurrent(co_.database());
    ASSERT_TRUE(hosttest::openStatePostingTables(*opened_));
    federal_ = hosttest::federalRates();
    // The states as a company made before the rule kept them: no rule of their own. None withholds
    // income tax here; each has its unemployment rate and the wage base of 2026.
    for (auto [state, rate, base] : {std::tuple{"KY", 2.7, 12000}, std::tuple{"CA", 3.4, 7000}, std::tuple{"OK", 1.5, 25000},
                                     std::tuple{"NY", 4.1, 17600}, std::tuple{"MN", 1.0, 44000}, std::tuple{"NJ", 2.8, 44800},
                                     std::tuple{"NE", 1.0, 9000}, std::tuple{"IA", 1.0, 20400}, std::tuple{"WA", 1.0, 78200},
                                     std::tuple{"MT", 1.0, 47300}, std::tuple{"MD", 2.6, 8500}}) {
      db::clear(PRS.file());
      PRS.StateID = state;
      PRS.Tax = 0;
      PRS.UnempEmployerRate = rate;
      PRS.UnempWageLimit = base;
      PRS.UnempEmployerAcct = "2150";
      if (std::string(state) == "NJ") {
        PRS.UnempEmployeeRate = 0.425;
        PRS.UnempWageLimitE = 44800;
        PRS.UnemEmployeeAcct = "2155";
      }
      ASSERT_TRUE(db::add(PRS.file()));
    }
  }
  void TearDown() override {
    opened_.reset();
    db::Database::setCurrent(nullptr);
    StoresCompany::TearDown();
  }
  // Employee `id`, living in `home` (his tax state), with a state row of each state he works in.
  void employee(std::uint16_t id, const char* home, std::initializer_list<const char*> states) {
    ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(id, "Mover", federal_, [&] {
      PRE.TaxState = home;
      PRE.UnempState = home;
    }));
    for (const char* s : states) {
      db::clear(PRES.file());
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = id;
      PRES.StateID = s;
      ASSERT_TRUE(db::add(PRES.file()));
    }
  }
  // A week of employee `id` ending and paid on `end`: 40 hours at `rate` (the week's pay 40 x rate) worked
  // in `state` (the line's withholding and unemployment state), posted; whether it was.
  bool week(std::uint16_t id, long end, const char* state, double rate, std::string* said = nullptr) {
    const std::uint16_t b = hosttest::addBatch("Week");
    const std::uint32_t ts = hosttest::addEntry(b, id, end, "T");
    hosttest::addHoursLine(ts, id, end, 40, [&] {
      PRTD.RegRate = rate;
      PRTD.State = state;
      PRTD.UnempState = state;
    });
    ui::Script s;
    s.answer("Missing Setup", "Ok");
    s.run([b] { hosttest::postBatch(b); });
    if (said) *said = s.messages().empty() ? std::string() : s.messages().back().text;
    else if (!s.messages().empty()) ADD_FAILURE() << s.messages().back().text;
    if (POSTTYPE != data::PostDone) return false;
    // paid by the week's run: the yearly figures follow the paid checks
    hosttest::payFirstUnpaid(id, std::to_string(++checkNo_).c_str(), end);
    return !::testing::Test::HasFatalFailure();
  }
  // The employee's latest check: "unemployment wages/employer's/employee's" of the state on its lines.
  static std::string lastCheck(std::uint16_t id, const char* state) {
    std::int32_t last = 0;
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id) last = PRTR.TransID;
    Decimal wages, accrued, withheld;
    db::clear(PRDET.file());
    PRDET.TransID = last;
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == last)
        if (PRDET.UnempState.clip() == state) {
          wages += PRDET.StateUnempWages.value();
          accrued += PRDET.StateUnempAccr.value();
          withheld += PRDET.StateUnempWith.value();
        }
    return unempBasesMoney(wages) + "/" + unempBasesMoney(accrued) + "/" + unempBasesMoney(withheld);
  }
  // The state's unemployment wages of the first quarter of 2026 in the employee's yearly row: what the
  // quarter-end reports read.
  static std::string quarterWages(std::uint16_t id, const char* state) {
    PRPS.EmployeeID = id;
    PRPS.StateID = state;
    PRPS.EarningsYear = 2026;
    return db::get(PRPS.KEYEMPLOYEESTATEYEAR) ? unempBasesMoney(PRPS.Q1UnemploymentWagesUser.value()) : "none";
  }

  // The state unemployment quarterly tax report of the state's first quarter of 2026 as exported: the
  // line that starts with `head` of each of `heads`.
  static std::vector<std::string> quarterReport(const char* state, const std::vector<std::string>& heads) {
    cvnpr::DemoTables limits;
    EXPECT_TRUE(hosttest::openTables(limits, {&PRLIM.file()}));
    db::clear(PRLIM.file());
    EXPECT_TRUE(db::primeAutoNumber(PRLIM.KEYLIMITID));
    PRLIM.Report = cvnpr::kQuarterEndReport;
    PRLIM.ReportTitle = "Movers";
    PRLIM.StateFederal = "S";
    PRLIM.StateID = state;
    PRLIM.ReportType = "3";
    PRLIM.W2Year = 2026;
    PRLIM.Quarter = 1;
    PRLIM.PrintOrder = "I";
    EXPECT_TRUE(db::add(PRLIM.file()));
    REPORTFILTER = std::to_string(PRLIM.LimitID);
    GLO.PRINTPREVIEW = 1;
    EXECPR = 1;
    cvnpr::UseReportKit();
    const fw::ReportServices kept = fw::reportServices();
    fw::ReportServices services = kept;
    std::vector<std::string> exported;
    services.writeExport = [&exported](const std::vector<std::string>& lines, std::string_view) { exported = lines; };
    fw::setReportServices(services);
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.run(PrintStateEndofQuarter3);
    fw::setReportServices(kept);
    EXPECT_TRUE(s.ok()) << s.failure();
    std::vector<std::string> out;
    for (const std::string& head : heads) {
      std::string found = "none";
      for (const std::string& l : exported)
        if (l.rfind(head, 0) == 0) {
          found = l;
          break;
        }
      out.push_back(found);
    }
    return out;
  }

  std::uint16_t federal_ = 0;
  int checkNo_ = 5000;
  std::unique_ptr<cvnpr::DemoTables> opened_ = std::make_unique<cvnpr::DemoTables>();
};

HOSTTEST_ON_BOTH_STORES(HostUnempBases);

// Moved from Kentucky after 12,000.00 (40 x 300.00: all of it Kentucky's taxable wages, its base
// 12,000.00 reached: 12,000.00 x 2.7 % = 324.00), the employee's week in California of 1,551.00
// (40 x 38.775): California counts the 12,000.00 reported to Kentucky, above its 7,000.00, so 0.00 is
// taxable and 0.00 due (counting California's own wages alone: 1,551.00 x 3.4 % = 52.73). A second one
// moved after 5,000.00 in Kentucky (40 x 125.00): 7,000.00 - 5,000.00 = 2,000.00 of his 3,000.00 (40 x
// 75.00) are California's, 2,000.00 x 3.4 % = 68.00. The quarter's California wages the reports read
// follow: 0.00 and 2,000.00.
TEST_P(HostUnempBases, KentuckyToCaliforniaCountsTheWagesReportedToKentucky) {
  employee(61, "KY", {"KY", "CA"});
  employee(62, "KY", {"KY", "CA"});
  ASSERT_TRUE(week(61, rt::date(1, 9, 2026), "KY", 300.00));
  EXPECT_EQ(lastCheck(61, "KY"), "12000.00/324.00/0.00");
  ASSERT_TRUE(week(61, rt::date(1, 16, 2026), "CA", 38.775));
  EXPECT_EQ(lastCheck(61, "CA"), "0.00/0.00/0.00");
  ASSERT_TRUE(week(62, rt::date(1, 9, 2026), "KY", 125.00));
  ASSERT_TRUE(week(62, rt::date(1, 16, 2026), "CA", 75.00));
  EXPECT_EQ(lastCheck(62, "CA"), "2000.00/68.00/0.00");
  EXPECT_EQ(quarterWages(61, "CA"), "0.00");
  EXPECT_EQ(quarterWages(62, "CA"), "2000.00");
  EXPECT_EQ(quarterWages(62, "KY"), "5000.00");
}

// The state unemployment quarterly tax report of California's first quarter reads the wages posting
// kept: the first mover's 1,551.00 are all in excess of the limit (0.00 below it), the second's 3,000.00
// are 2,000.00 below it and 1,000.00 in excess; the state's 2,000.00 at 3.4 % owe 68.00.
TEST_P(HostUnempBases, TheQuarterEndReportsTaxableWagesFollowTheBases) {
  employee(61, "KY", {"KY", "CA"});
  employee(62, "KY", {"KY", "CA"});
  ASSERT_TRUE(week(61, rt::date(1, 9, 2026), "KY", 300.00));
  ASSERT_TRUE(week(61, rt::date(1, 16, 2026), "CA", 38.775));
  ASSERT_TRUE(week(62, rt::date(1, 9, 2026), "KY", 125.00));
  ASSERT_TRUE(week(62, rt::date(1, 16, 2026), "CA", 75.00));
  EXPECT_EQ(quarterReport("CA", {"Mover, Worker\t61\t", "Mover, Worker\t62\t", "\tState Unemployment:"}),
            (std::vector<std::string>{"Mover, Worker\t61\t000-00-0000\t1,551.00\t0.00\t1,551.00\t0.00\t1,551.00",
                                      "Mover, Worker\t62\t000-00-0000\t3,000.00\t0.00\t3,000.00\t2,000.00\t1,000.00",
                                      "\tState Unemployment:\t\t\t\t3.40%\t2,000.00\t68.00"}));
}

// Moved from Oklahoma after 28,200.00 (40 x 705.00: 25,000.00 of it Oklahoma's taxable wages, its base):
// New York counts the 25,000.00, above its 17,600.00: his week of 1,146.00 (40 x 28.65) owes 0.00 (alone:
// 1,146.00 x 4.1 % = 46.99). Minnesota counts its own wages only (DEED: wages reported to another state
// do not count): moved from Kentucky after 12,000.00, his week of 2,000.00 (40 x 50.00) is all taxable,
// 2,000.00 x 1.0 % = 20.00. A state row's own rule comes before the carried one: New York's set to its
// own wages only, a second Oklahoma mover's week of 1,146.00 owes 46.99.
TEST_P(HostUnempBases, OklahomaToNewYorkAndMinnesotasOwnWagesOnly) {
  employee(71, "OK", {"OK", "NY"});
  ASSERT_TRUE(week(71, rt::date(2, 6, 2026), "OK", 705.00));
  EXPECT_EQ(lastCheck(71, "OK"), "25000.00/375.00/0.00");
  ASSERT_TRUE(week(71, rt::date(2, 13, 2026), "NY", 28.65));
  EXPECT_EQ(lastCheck(71, "NY"), "0.00/0.00/0.00");
  EXPECT_EQ(quarterWages(71, "NY"), "0.00");

  employee(72, "KY", {"KY", "MN"});
  ASSERT_TRUE(week(72, rt::date(2, 6, 2026), "KY", 300.00));
  ASSERT_TRUE(week(72, rt::date(2, 13, 2026), "MN", 50.00));
  EXPECT_EQ(lastCheck(72, "MN"), "2000.00/20.00/0.00");

  PRS.StateID = "NY";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.UnempOtherStates = "N";
  ASSERT_TRUE(db::put(PRS.file()));
  employee(73, "OK", {"OK", "NY"});
  ASSERT_TRUE(week(73, rt::date(2, 6, 2026), "OK", 705.00));
  ASSERT_TRUE(week(73, rt::date(2, 13, 2026), "NY", 28.65));
  EXPECT_EQ(lastCheck(73, "NY"), "1146.00/46.99/0.00");
}

// Iowa counts only the wages reported to Iowa (Iowa Administrative Code 871-23.6(3)). Paid 9,000.00 in
// Nebraska first (40 x 225.00: all Nebraska's taxable wages, its base 9,000.00 reached: 90.00 at 1 %),
// then 20,000.00 in Iowa (40 x 500.00): all of it Iowa's taxable wages, below its 20,400.00 (200.00 at
// 1 %; counting Nebraska's 9,000.00 it would be 11,400.00). His next Iowa week of 1,000.00 (40 x 25.00):
// 20,400.00 - 20,000.00 = 400.00 taxable, 4.00 at 1 % (counting Nebraska's: 29,000.00 above the base,
// 0.00). The quarter's Iowa wages the reports read follow: 20,400.00 taxable of 21,000.00, 600.00 in
// excess, 204.00 due.
// Montana counts only the wages reported to Montana (ARM 24.40.1605(3)). Paid 60,000.00 in Washington (40
// x 1,500.00, below Washington's 78,200.00: all taxable), then a Montana week of 1,180.90 (40 x
// 29.5225): all of it below Montana's 47,300.00, so 1,180.90 taxable, 11.81 at 1 % (11.809); counting
// Washington's 60,000.00 it would be 0.00.
TEST_P(HostUnempBases, IowaAndMontanaCountOnlyTheWagesReportedToThem) {
  employee(63, "IA", {"NE", "IA"});
  ASSERT_TRUE(week(63, rt::date(1, 9, 2026), "NE", 225.00));
  EXPECT_EQ(lastCheck(63, "NE"), "9000.00/90.00/0.00");
  ASSERT_TRUE(week(63, rt::date(1, 16, 2026), "IA", 500.00));
  EXPECT_EQ(lastCheck(63, "IA"), "20000.00/200.00/0.00");
  ASSERT_TRUE(week(63, rt::date(1, 23, 2026), "IA", 25.00));
  EXPECT_EQ(lastCheck(63, "IA"), "400.00/4.00/0.00");
  EXPECT_EQ(quarterWages(63, "IA"), "20400.00");
  EXPECT_EQ(quarterReport("IA", {"Mover, Worker\t63\t", "\tState Unemployment:"}),
            (std::vector<std::string>{"Mover, Worker\t63\t000-00-0000\t21,000.00\t0.00\t21,000.00\t20,400.00\t600.00",
                                      "\tState Unemployment:\t\t\t\t1.00%\t20,400.00\t204.00"}));

  employee(64, "WA", {"WA", "MT"});
  ASSERT_TRUE(week(64, rt::date(2, 6, 2026), "WA", 1500.00));
  EXPECT_EQ(lastCheck(64, "WA"), "60000.00/600.00/0.00");
  ASSERT_TRUE(week(64, rt::date(2, 13, 2026), "MT", 29.5225));
  EXPECT_EQ(lastCheck(64, "MT"), "1180.90/11.81/0.00");
  EXPECT_EQ(quarterWages(64, "MT"), "1180.90");
}

// Maryland's base is the first 8,500.00 an employing unit pays for Maryland's covered employment
// (Labor and Employment 8-607(b)(1)(i); another state's wages count only after a business's transfer from
// that state, 8-607(b)(1)(ii)). Paid 12,000.00 in Kentucky first (40 x 300.00: its base reached, 324.00
// at 2.7 %), then a Maryland week of 2,000.00 (40 x 50.00): all of it taxable, 2,000.00 x 2.6 % = 52.00
// (counting Kentucky's 12,000.00 it would be 0.00). His next Maryland week of 7,000.00 (40 x 175.00):
// 8,500.00 - 2,000.00 = 6,500.00 taxable, 6,500.00 x 2.6 % = 169.00. The quarter's Maryland wages the
// reports read: 2,000.00 + 6,500.00 = 8,500.00.
TEST_P(HostUnempBases, MarylandCountsOnlyTheWagesOfItsCoveredEmployment) {
  employee(65, "MD", {"KY", "MD"});
  ASSERT_TRUE(week(65, rt::date(1, 9, 2026), "KY", 300.00));
  EXPECT_EQ(lastCheck(65, "KY"), "12000.00/324.00/0.00");
  ASSERT_TRUE(week(65, rt::date(1, 16, 2026), "MD", 50.00));
  EXPECT_EQ(lastCheck(65, "MD"), "2000.00/52.00/0.00");
  ASSERT_TRUE(week(65, rt::date(1, 23, 2026), "MD", 175.00));
  EXPECT_EQ(lastCheck(65, "MD"), "6500.00/169.00/0.00");
  EXPECT_EQ(quarterWages(65, "MD"), "8500.00");
}

// New Jersey's worker's contribution follows its base: moved from New York after 20,000.00 (40 x 500.00:
// 17,600.00 of it New York's taxable wages), his week of 30,000.00 (40 x 750.00) in New Jersey has
// 44,800.00 - 17,600.00 = 27,200.00 taxable: the employer's 2.8 % 761.60, the worker's 0.425 % 115.60.
TEST_P(HostUnempBases, NewJerseysWorkerContributionCountsNewYorksWages) {
  employee(81, "NY", {"NY", "NJ"});
  ASSERT_TRUE(week(81, rt::date(3, 6, 2026), "NY", 500.00));
  EXPECT_EQ(lastCheck(81, "NY"), "17600.00/721.60/0.00");
  ASSERT_TRUE(week(81, rt::date(3, 13, 2026), "NJ", 750.00));
  EXPECT_EQ(lastCheck(81, "NJ"), "27200.00/761.60/115.60");
}

// Wages paid before the program kept the employee's checks, kept on his state rows: California's own
// 6,000.00 of 2026 leave 1,000.00 of his week of 1,551.00 taxable (34.00); Kentucky's 12,000.00 of 2026
// (paid under Kentucky's law) leave none of California's; those of 2025 count nothing in 2026.
TEST_P(HostUnempBases, WagesPaidBeforeTheProgramCountInTheBase) {
  const struct {
    std::uint16_t id;
    const char* state;
    int wages, year;
    const char* california;
  } cases[] = {{91, "CA", 6000, 2026, "1000.00/34.00/0.00"},
               {92, "KY", 12000, 2026, "0.00/0.00/0.00"},
               {93, "CA", 6000, 2025, "1551.00/52.73/0.00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    employee(c.id, "CA", {"KY", "CA"});
    PRES.EmployeeID = c.id;
    PRES.StateID = c.state;
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    PRES.PriorUnempWages = c.wages;
    PRES.PriorUnempYear = static_cast<std::uint16_t>(c.year);
    ASSERT_TRUE(db::put(PRES.file()));
    ASSERT_TRUE(week(c.id, rt::date(4, 3, 2026), "CA", 38.775));
    EXPECT_EQ(lastCheck(c.id, "CA"), c.california);
  }
}

// A year the program carries no rule of: a state row without its own rule is never read as one. With no
// wages elsewhere the rule does not matter and California's week of 2025 is posted (1,551.00 x 3.4 % =
// 52.73); his next week, in Kentucky, with California's wages of the year, stops the posting, naming
// Kentucky and where to choose its rule.
TEST_P(HostUnempBases, AYearWithoutACarriedRuleStopsThePostingNamingTheState) {
  employee(95, "KY", {"KY", "CA"});
  ASSERT_TRUE(week(95, rt::date(6, 5, 2025), "CA", 38.775));
  EXPECT_EQ(lastCheck(95, "CA"), "1551.00/52.73/0.00");
  std::string said;
  EXPECT_FALSE(week(95, rt::date(6, 12, 2025), "KY", 100.00, &said));
  EXPECT_NE(said.find("Employee 95 (Worker Mover): the unemployment setup of state KY (PRState) does not say whether "
                      "its unemployment wage base counts the wages paid in other states, and the program carries no "
                      "rule of KY for 2025: choose it on the state's \"Unemployment & Disability\" tab in State Setup"),
            std::string::npos)
      << said;
}

}  // namespace
