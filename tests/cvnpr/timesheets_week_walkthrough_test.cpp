// A week of time entered as a new user would, headless and on the Qt widgets: from the payroll
// processing window a new timesheet for an hourly employee, a week typed day by day into the weekly
// grid's row editor, OK; the next new timesheet opens by itself for a salaried employee, whose salary
// line takes the period's salary and is spread over the hours; then what was stored and the totals
// the form showed. Pictures of each window on the way are kept for a look by eye.
#include <filesystem>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/timesheets/line_form.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using WalkMode = ui::Script::Mode;

class TimesheetWeekWalk : public BatchFixture, public ::testing::WithParamInterface<WalkMode> {
 protected:
  long sat = rt::date(3, 14, 2026);   // the period's last day, a Saturday

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BatchFixture::SetUp();
    for (const char* t : {"PREMPD", "PRDED", "EXPIRE", "GLMASTER", "PRSTWC", "PRSTLIAB", "PRSTATE", "JCCOST", "PRSHIFT",
                          "EQHEADER", "ARCUST"})
      ASSERT_TRUE(co.open(t)) << t;
    ACCNUMLEN[0] = 4, ACCNUMLEN[1] = 2, ACCNUMLEN[2] = 2;
    TRACKPREMIUM = 1;
    cvnpr::PERIODENDDATE = 0;
    cvnpr::RepeatInsert = 0;
    cvnpr::LineMemory() = {};
    db::clear(GLM.file());
    GLM.Account = "50000000", GLM.Description = "Direct Labor";
    ASSERT_TRUE(db::add(GLM.file()));
    // an hourly carpenter and a salaried superintendent, both charged to direct labor
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayType = "Hourly", PRE.RegularRate = 20, PRE.OvertimeRate = 30, PRE.PremiumRate = 40;
    PRE.DefaultAccount = "50000000";
    ASSERT_TRUE(db::put(PRE.file()));
    PRE.EmployeeID = 9;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayType = "Salary", PRE.YearlySalary = 52000, PRE.PayPeriods = 52, PRE.HoursPerPayPeriod = 40;
    PRE.DefaultAccount = "50000000";
    ASSERT_TRUE(db::put(PRE.file()));
    addBatch(1, 0, [](PRBATCH_Record& b) {
      b.DefaultTimesheetType = "W";
      b.DefaultDetailType = "G/L Account";
      b.AllowOvertime = 1;
      b.DefaultTimesheetDate = 1;
    });
  }
  void TearDown() override {
    cvnpr::PERIODENDDATE = 0;
    cvnpr::ALLOWOVERTIME = 0;
    BatchFixture::TearDown();
  }
  std::string png(const char* name) const {
    return (std::filesystem::current_path() / (std::string(name) + (GetParam() == WalkMode::Qt ? "_qt.png" : ".png")))
        .string();
  }
  // The lines of the employee's timesheet: "kind day reg/ovt earnings amount @rate", day counted back from the end.
  std::vector<std::string> linesOf(std::uint16_t employee) {
    std::vector<std::string> out;
    db::set(PRTD.file());
    while (db::next(PRTD.file()))
      if (PRTD.EmployeeID == employee)
        out.push_back(std::to_string(int(PRTD.RecordType)) + " " + std::to_string(static_cast<long>(PRTD.Date) - sat) + " " +
                      PRTD.RegHours.value().toString(2) + "/" + PRTD.OvtHours.value().toString(2) + " " +
                      (PRTD.RegEarnings.value() + PRTD.OvtEarnings.value()).toString(2) + " " +
                      PRTD.Amount.value().toString(2) + " @" +
                      rt::Decimal::fromDouble(PRTD.RegRate, 2).toString(2));
    return out;
  }
};

TEST_P(TimesheetWeekWalk, AnHourlyWeekInTheGridThenASalariedWeek) {
  ui::Script s(GetParam());
  s.on("BrowsePRBatch").press("?INSERT");
  // no timesheet in the batch yet: the period end is asked first
  s.on("SetPayPeriod").type("?PERIODENDDATE", "3/14/26").press("?Button2");
  s.on("UpdatePRTimHd")
      .expectState("?List2", true, false)   // nothing to enter before an employee is chosen
      .type("?ENTEREDEMPLOYEE", "7")
      .expect("?LOCALEMPLOYEENAME", "Ann Smith")
      .expectFocus("?List2")   // the week is entered next
      .expectState("?Insert2", true, true)
      .snapshot(png("cvn_ts_walk_weekly_empty"))
      .press("?Insert2");
  ui::Script::On editor = s.on("UpdatePRTempQ");
  editor
      .expect("?PRTD:GLAccount", "50000000")
      .expect("?DAY1NAME", "Sun")
      .expect("?DAY1DATE", "3/8")
      .expect("?DAY7NAME", "Sat")
      .expect("?DAY7DATE", "3/14")
      .expect("?PRTD:RegRate", " 20.0000")
      .type("?QREGHOURS2", "8")
      .type("?QREGHOURS3", "8")
      .type("?QREGHOURS4", "8")
      .type("?QREGHOURS5", "8")
      .type("?QREGHOURS6", "8")
      .expectState("?QPREMIUMHOURS6", true, false)   // the batch allows overtime, not premium time
      .type("?QOVTHOURS6", "2");
  if (GetParam() == WalkMode::Qt) editor.expectFocus("?QREGHOURS7");   // Tab passes over the premium cell
  editor.snapshot(png("cvn_ts_walk_row_editor"))
      .press("?EXPAND")                                   // the hours entered for the week, under the row
      .expectRow("?DUPELIST", 1, "Current Timesheet (Account 50000000)||8.00|8.00|8.00|8.00|10.00||")
      .expect("?TOTALDUPE6", "  10.00")
      .snapshot(png("cvn_ts_walk_row_editor_panel"))
      .press("?EXPAND")
      .press("?OkButton");
  ui::Script::On form = s.on("UpdatePRTimHd");
  if (GetParam() == WalkMode::Qt) form.expectFocus("?List2");   // back on the grid (headless: the button pressed)
  form.expectRow("?List2", 0, "1")
      .expect("?WeekReg1", "   0.00")
      .expect("?WeekReg2", "   8.00")
      .expect("?WeekOvt6", "   2.00")
      .expect("?GTREGHOURS", "    40.00")
      .expect("?GTOVTHOURS", "     2.00")
      .expectWhole("?PromptGTOvt")
      .expectWhole("?PromptGTPrem")
      .expect("?GTGROSSPAY", "       860.00")
      .snapshot(png("cvn_ts_walk_weekly"))
      .tab("?TabBiWeekly")                  // the same week in the two-week grid, totals under its days
      .expectRow("?List3", 0, "1")
      .expect("?BiReg8", "   0.00")
      .expect("?BiReg9", "   8.00")
      .expect("?BiOvt13", "   2.00")
      .snapshot(png("cvn_ts_walk_biweekly"))
      .press("?Insert3");
  s.on("UpdatePRTempQ14")
      .expect("?DAY1NAME", "Sun")
      .expect("?DAY14DATE", "3/14")
      .snapshot(png("cvn_ts_walk_biweekly_row_editor"))
      .press("?EXPAND")
      .snapshot(png("cvn_ts_walk_biweekly_row_editor_panel"))
      .press("?EXPAND")
      .press("?Cancel");
  s.on("UpdatePRTimHd")
      .expectRow("?List3", 0, "1")
      .tab("?TabSingleDay")
      .expectRow("?List", 0, "5")
      .expect("?TOTALREGHOURS", "    40.00")
      .snapshot(png("cvn_ts_walk_single_day"))
      .press("?Insert");
  ui::Script::On daily = s.on("UpdatePRTimDetDaily");   // a day's line looked at and let go
  daily.expect("?PRTD:GLAccount", "50000000").type("?PRTD:RegHours", "4");
  if (GetParam() == WalkMode::Qt) daily.expectFocus("?PRTD:OvtHours");   // from one kind of hours to the next
  daily.snapshot(png("cvn_ts_walk_daily_line")).press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.on("UpdatePRTimHd")
      .expectRow("?List", 0, "5")
      .press("?OK");
  // OK hands back "another new timesheet": the form opens again by itself
  s.on("UpdatePRTimHd")
      .expectFocus("?ENTEREDEMPLOYEE")
      .type("?ENTEREDEMPLOYEE", "9")
      .expect("?LOCALEMPLOYEENAME", "Cid Adams")
      .tab("?TabSalary")
      .press("?Insert");
  s.on("UpdatePRTimDetSalary")
      .expect("?PRTD:GLAccount", "50000000")
      .expect("?PRTD:RegHours", "     40.00")
      .expectState("?Retrieve", true, true)
      .press("?Retrieve")
      .expect("?PRTD:Amount", "     1,000.00")
      .snapshot(png("cvn_ts_walk_salary_line"))
      .press("?OK");
  s.on("UpdatePRTimHd")
      .expectRow("?List", 0, "1")
      .expect("?GTREGHOURS", "    40.00")
      .expect("?GTGROSSPAY", "     1,000.00")
      .snapshot(png("cvn_ts_walk_salary"))
      .press("?DistributeSalarySalary");
  s.on("DistributeSalary")
      .expect("?SALARYPROMPT", "Weekly Salary:")
      .expect("?SALARYAMOUNT", "       1,000.00")
      .expect("?ENTEREDHOURS", "    40.00")
      .snapshot(png("cvn_ts_walk_distribute"))
      .press("?Distribute");
  s.on("UpdatePRTimHd").expect("?GTGROSSPAY", "     1,000.00").press("?OK");
  s.on("UpdatePRTimHd").press("?Cancel");   // the third new timesheet is not wanted
  s.on("BrowsePRBatch").expectRow("?LIST", 0, "2").close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();

  EXPECT_EQ(db::records(PRTH.file()), 2);
  // one line a day, earnings at the employee's rates (Thursday's two hours of overtime at 30.00)
  EXPECT_EQ(linesOf(7), (std::vector<std::string>{"1 -5 8.00/0.00 160.00 0.00 @20.00", "1 -4 8.00/0.00 160.00 0.00 @20.00",
                                                   "1 -3 8.00/0.00 160.00 0.00 @20.00", "1 -2 8.00/0.00 160.00 0.00 @20.00",
                                                   "1 -1 8.00/2.00 220.00 0.00 @20.00"}));
  // the week's salary over its 40 hours: 25.00 an hour
  EXPECT_EQ(linesOf(9), (std::vector<std::string>{"6 0 40.00/0.00 1000.00 1000.00 @25.00"}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, TimesheetWeekWalk, ::testing::Values(WalkMode::Headless, WalkMode::Qt),
                         [](const auto& i) { return i.param == WalkMode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
