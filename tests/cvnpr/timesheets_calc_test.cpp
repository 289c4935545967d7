// Totals, salary proration, the deduction estimate, job header rebuild and the grid's load and
// write-back.
#include <tuple>
#include <algorithm>
#include <thread>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

using cvnpr::ProrateResult;
using rt::Decimal;

Decimal dec(const char* s) {
  Decimal d;
  rt::Decimal::parse(s, d);
  return d;
}

class TimesheetCalcTest : public TimesheetTest {};

TEST_F(TimesheetCalcTest, SalaryPerPeriodAndPrompt) {
  struct Case { const char* yearly; const char* periods; bool ok; const char* salary; const char* prompt; };
  const Case cases[] = {
      {"52000", "26", true, "2000", "Bi-Weekly Salary:"},
      {"52000", "52", true, "1000", "Weekly Salary:"},
      {"52000", "24", true, "2166.67", "Semi-Monthly Salary:"},
      {"52000", "12", true, "4333.33", "Monthly Salary:"},
      {"52000", "13", true, "4000", "Salary per Period:"},
      {"52000", "0", false, "", "Salary per Period:"},   // no pay periods: refused, never divided
  };
  for (const auto& c : cases) {
    Decimal out(-1);
    EXPECT_EQ(cvnpr::SalaryPerPeriod(dec(c.yearly), dec(c.periods), out), c.ok) << c.periods;
    if (c.ok) EXPECT_EQ(out, dec(c.salary)) << c.periods;
    else EXPECT_EQ(out, Decimal(-1));
    EXPECT_EQ(cvnpr::SalaryPrompt(dec(c.periods)), c.prompt);
  }
}

TEST_F(TimesheetCalcTest, ProrationSpreadsTheSalaryExactly) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> hours;   // regular, overtime per line
    ProrateResult result;
    std::vector<std::string> amounts;
  };
  const Case cases[] = {
      {{{"8", "0"}, {"8", "0"}, {"8", "0"}}, ProrateResult::Done, {"333.33", "333.33", "333.34"}},
      {{{"30", "10"}}, ProrateResult::Done, {"1000.00"}},                  // 750.00 + 250.00
      {{{"0", "0"}, {"0", "0"}}, ProrateResult::NoHours, {"0.00", "0.00"}},
      {{{"0", "0"}}, ProrateResult::Done, {"1000.00"}},                   // one line takes it all
      {{{"7.5", "0"}, {"0.25", "0"}}, ProrateResult::Done, {"967.74", "32.26"}},  // partial day
      // hours whose floating-point sum is inexact: the last line still takes the remainder
      {{{"8", "0"}, {"8", "0"}, {"7.7", "0"}}, ProrateResult::Done, {"337.55", "337.55", "324.90"}},
      {{}, ProrateResult::NoLines, {}},
  };
  unsigned long ts = 100;
  for (const auto& c : cases) {
    ++ts;
    ASSERT_TRUE(addHeader(ts, 7));
    for (const auto& [r, o] : c.hours) ASSERT_TRUE(addLine(ts, 6, kEnd, r, o));
    EXPECT_EQ(cvnpr::ProrateTimesheetLines(ts, 6, dec("1000")), c.result) << ts;
    std::vector<std::string> got;
    for (const auto& l : linesOf(ts)) got.push_back(l.substr(l.rfind(' ') + 1));
    EXPECT_EQ(got, c.amounts) << ts;
  }
  // the overtime part of the second case earns the same rate
  PRTD.TimesheetID = 102;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID) && db::next(PRTD.file()));
  EXPECT_EQ(PRTD.RegEarnings.value(), dec("750"));
  EXPECT_EQ(PRTD.OvtEarnings.value(), dec("250"));
}

TEST_F(TimesheetCalcTest, TotalsByKindOfLine) {
  ASSERT_TRUE(addHeader(20, 7));
  ASSERT_TRUE(addLine(20, 1, kEnd, "8", "0", 12.345));           // 98.76
  ASSERT_TRUE(addLine(20, 3, kEnd, "2", "0", 0, "50"));           // taxable other pay with hours
  ASSERT_TRUE(addLine(20, 4, kEnd, "0", "0", 0, "20"));           // non-taxable
  ASSERT_TRUE(addLine(20, 5, kEnd, "0", "0", 0, "15"));           // deduction
  ASSERT_TRUE(addLine(20, 6, kEnd, "40", "0", 0, "1000"));        // salary
  const auto t = cvnpr::SumTimesheetLines(20, nullptr);
  EXPECT_EQ(t.regHours, dec("50"));
  EXPECT_EQ(t.grossPay, dec("1148.76"));
  EXPECT_EQ(t.nonTax, dec("20"));
  EXPECT_EQ(t.deductions, dec("15"));
}

TEST_F(TimesheetCalcTest, EstimateOfStandardDeductions) {
  auto ded = [](int n, const char* type) {
    db::clear(PRD.file());
    PRD.DedNumber = static_cast<std::uint16_t>(n);
    PRD.Type = type;
    return db::add(PRD.file());
  };
  auto empDed = [](int n, double rate) {
    db::clear(PRED.file());
    db::primeAutoNumber(PRED.KEYRECORDID);
    PRED.EmployeeID = 7;
    PRED.DedNumber = static_cast<std::uint16_t>(n);
    PRED.Priority = static_cast<std::uint32_t>(n);
    PRED.Rate = rate;
    return db::add(PRED.file());
  };
  ASSERT_TRUE(ded(1, "Flat Amount") && ded(2, "Percent of Gross") && ded(3, "Amount per Hour"));
  ASSERT_TRUE(empDed(1, 200) && empDed(2, 80) && empDed(3, 1) && empDed(9, 1000));   // 9 has no definition
  cvnpr::TimesheetTotals t;
  t.grossPay = dec("500");
  t.regHours = dec("10");
  EXPECT_DOUBLE_EQ(cvnpr::EstimateStandardDeductions(7, t), 610);
  // The whole net deposited: 500 + 20 non-taxable - 15 on the timesheet - 50 flat leaves 455, all of
  // which the deposit takes, so the pay just covers the deductions (the form does not warn).
  ASSERT_TRUE(ded(4, "Percent of Net"));
  db::clear(PRED.file());
  db::primeAutoNumber(PRED.KEYRECORDID);
  PRED.EmployeeID = 8, PRED.DedNumber = 1, PRED.Priority = 101, PRED.Rate = 50;
  ASSERT_TRUE(db::add(PRED.file()));
  db::clear(PRED.file());
  db::primeAutoNumber(PRED.KEYRECORDID);
  PRED.EmployeeID = 8, PRED.DedNumber = 4, PRED.Priority = 102, PRED.Rate = 100;
  ASSERT_TRUE(db::add(PRED.file()));
  t.nonTax = dec("20");
  t.deductions = dec("15");
  EXPECT_DOUBLE_EQ(cvnpr::EstimateStandardDeductions(8, t), 50 + 455);
  // Half the net: half of what is left.
  PRED.Rate = 50;
  ASSERT_TRUE(db::put(PRED.file()));
  EXPECT_DOUBLE_EQ(cvnpr::EstimateStandardDeductions(8, t), 50 + 227.5);
}

TEST_F(TimesheetCalcTest, EarningsRoundHalfAwayFromZeroBothWays) {
  EXPECT_EQ(cvnpr::HoursEarnings(dec("7.5"), 13.333), dec("100"));
  EXPECT_EQ(cvnpr::HoursEarnings(dec("-7.5"), 13.333), dec("-100"));
  EXPECT_EQ(cvnpr::HoursEarnings(dec("8"), 8.3333333), dec("66.67"));
}

TEST_F(TimesheetCalcTest, DayHeadings) {
  EXPECT_STREQ(cvnpr::WeekdayName(kEnd - 6), "Sun");
  EXPECT_EQ(cvnpr::MonthDayText(kEnd - 6), "3/8");
  EXPECT_STREQ(cvnpr::WeekdayName(kEnd), "Sat");
  EXPECT_EQ(cvnpr::MonthDayText(kEnd - 13), "3/1");
}

TEST_F(TimesheetCalcTest, JobHeadersLinkedCreatedAndSwept) {
  db::clear(PRTHJ.file());
  db::primeAutoNumber(PRTHJ.KEYRECORDID);
  PRTHJ.BatchID = "9";
  PRTHJ.JobID = "OLD";
  PRTHJ.JobTimesheetID = 41;   // no line left: swept, whatever its batch
  ASSERT_TRUE(db::add(PRTHJ.file()));
  ASSERT_TRUE(addHeader(30, 7));
  ASSERT_TRUE(addLine(30, 1, kEnd, "8", "0", 10, "0", "Job", "J1"));
  ASSERT_TRUE(addLine(30, 1, kEnd - 1, "8", "0", 10, "0", "Job", "J1"));
  PRTH.TimesheetID = 30;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  cvnpr::JobHeaderRebuild rebuild;
  EXPECT_TRUE(rebuild.Run());
  EXPECT_EQ(db::records(PRTHJ.file()), 1);
  db::set(PRTHJ.file());
  ASSERT_TRUE(db::next(PRTHJ.file()));
  EXPECT_EQ(PRTHJ.JobID.clip(), "J1");
  EXPECT_EQ(static_cast<unsigned long>(PRTHJ.JobTimesheetID), 42u);
  db::set(PRTD.file());
  while (db::next(PRTD.file())) EXPECT_EQ(static_cast<unsigned long>(PRTD.JobTimesheetID), 42u);
}

// A job timesheet still being entered has its lines stored under its number before its header. The
// job timesheet a rebuild makes for another job never takes that number (which would list those
// lines in it and have its OK attach them): neither the timesheet form's rebuild nor the one after
// posting.
TEST_F(TimesheetCalcTest, RebuiltJobHeadersNeverTakeAnOpenJobTimesheetsNumber) {
  ASSERT_TRUE(co.open("PRTIMDETALIAS"));
  const struct {
    const char* rebuild;
    void (*run)();
  } rebuilds[] = {
      {"the timesheet form's", [] { cvnpr::JobHeaderRebuild().Run(); }},
      {"after posting", [] { cvnpr::RebuildJobTimesheetHeaders(); }},
  };
  for (const auto& r : rebuilds) {
    ASSERT_TRUE(db::empty(PRTD.file()) && db::empty(PRTHJ.file()) && db::empty(PRTH.file()));
    // the open window's line: no employee's timesheet yet, no header under its number
    db::clear(PRTHJ.file());
    PRTHJ.BatchID = "3";
    ASSERT_TRUE(db::primeAutoNumber(PRTHJ.KEYBATCHJOBTIMESHEETID));
    const unsigned long open = PRTHJ.JobTimesheetID;
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.JobTimesheetID = static_cast<std::uint32_t>(open);
    PRTD.EmployeeID = 10;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobID = "J9";
    PRTD.RegHours = 8;
    ASSERT_TRUE(db::add(PRTD.file()));
    const unsigned long windowLine = PRTD.DetailID;
    ASSERT_TRUE(addHeader(30, 7));
    ASSERT_TRUE(addLine(30, 1, kEnd, "8", "0", 10, "0", "Job", "J1"));
    PRTH.TimesheetID = 30;
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    r.run();
    db::clear(PRTHJ.file());
    PRTHJ.BatchID = "3";
    PRTHJ.JobID = "J1";
    ASSERT_TRUE(db::get(PRTHJ.KEYBATCHJOB)) << r.rebuild;
    EXPECT_NE(static_cast<unsigned long>(PRTHJ.JobTimesheetID), open) << r.rebuild;
    PRTD.DetailID = static_cast<std::uint32_t>(windowLine);
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    EXPECT_EQ(static_cast<unsigned long>(PRTD.JobTimesheetID), open) << r.rebuild;   // still the window's
  }
}

class TimesheetGridTest : public TimesheetTest {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    ASSERT_TRUE(addHeader(50, 7));
    // two lines of one day and key, one line of another day, one outside the week, a salary line
    ASSERT_TRUE(addLine(50, 1, kEnd - 6, "4", "0", 20));
    ASSERT_TRUE(addLine(50, 1, kEnd - 6, "3.5", "1", 20));
    ASSERT_TRUE(addLine(50, 1, kEnd - 2, "8", "0", 20));
    ASSERT_TRUE(addLine(50, 1, kEnd - 7, "6", "0", 20));
    ASSERT_TRUE(addLine(50, 6, kEnd, "0", "0", 0, "500"));
    ASSERT_TRUE(addLine(50, 1, kEnd, "2", "0", 25));   // another rate: a row of its own
    PRTH.TimesheetID = 50;
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRB.BatchID = 3;
    ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  }
};

TEST_F(TimesheetGridTest, LoadsByKeyAndWritesOneLinePerDay) {
  cvnpr::TimesheetGrid grid;
  EXPECT_EQ(cvnpr::CurrentTimesheetGrid(), &grid);
  grid.Load(1, true);
  ASSERT_EQ(grid.rows.size(), 2u);
  EXPECT_EQ(grid.rows[0].regHours[0], dec("7.5"));
  EXPECT_EQ(grid.rows[0].ovtHours[0], dec("1"));
  EXPECT_EQ(grid.rows[0].regHours[4], dec("8"));
  EXPECT_EQ(grid.rows[1].regHours[6], dec("2"));
  // the lines stay in the file while the grid holds them; totals count them once
  EXPECT_EQ(linesOf(50).size(), 6u);
  const auto t = cvnpr::SumTimesheetLines(50, &grid);
  EXPECT_EQ(t.regHours, dec("23.5"));   // 6 hours before the week come from the file
  EXPECT_EQ(t.dayReg[0], dec("7.5"));

  grid.rows[0].regHours[1] = dec("5");   // a new day
  grid.rows[1].regHours[6] = Decimal();  // a day emptied: no line
  ASSERT_TRUE(grid.WriteBack()) << grid.lastError();
  EXPECT_EQ(grid.mode(), 0);
  EXPECT_TRUE(grid.rows.empty());
  std::vector<std::string> l = linesOf(50);
  std::sort(l.begin(), l.end());
  EXPECT_EQ(l, (std::vector<std::string>{"1 -2 8.00 0.00", "1 -5 5.00 0.00", "1 -6 7.50 0.00", "1 -7 6.00 0.00",
                                          "6 0 0.00 500.00"}));
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  EXPECT_EQ(int(PRB.LastInputOrder), 13);   // three days without an input order took the next three
}

// "Force WC Code Match" holds for the rows the grid writes, however the row got its code: the marked
// employee's lines keep his own code and state with their rate; another employee's keep the row's.
TEST_F(TimesheetGridTest, ForcedWCCodeHoldsOnTheLinesTheGridWrites) {
  ASSERT_TRUE(co.open("PREMP") && co.open("PRSTWC"));
  for (auto [st, code, rate] : {std::tuple{"CA", "5403", 5.0}, std::tuple{"NV", "8810", 9.0}}) {
    db::clear(PRSW.file());
    PRSW.StateID = st, PRSW.WCID = code, PRSW.EmployerRate = rate;
    ASSERT_TRUE(db::add(PRSW.file()));
  }
  for (bool forced : {true, false}) {
    SCOPED_TRACE(forced ? "marked" : "not marked");
    db::clear(PRE.file());
    PRE.EmployeeID = 7;
    if (db::get(PRE.KEYEMPLOYEEID)) ASSERT_TRUE(db::del(PRE.file()));
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [forced](PREMP_Record& e) {
      e.WComp = "5403", e.WCompState = "CA", e.WCExempt = forced ? 1 : 0;
    }));
    db::clear(PRE.file());   // the form's buffer holds no employee: the write reads it
    PRTH.TimesheetID = 50;
    ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    cvnpr::TimesheetGrid grid;
    grid.Load(1, true);
    ASSERT_FALSE(grid.rows.empty());
    for (auto& row : grid.rows) row.line.WCID = "8810", row.line.WCState = "NV", row.line.WCEmplrRate = 9.0;
    ASSERT_TRUE(grid.WriteBack()) << grid.lastError();
    int hourly = 0;
    db::clear(PRTD.file());
    PRTD.TimesheetID = 50;
    ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
    while (db::next(PRTD.file()) && PRTD.TimesheetID == 50) {
      if (PRTD.RecordType != 1 || long(PRTD.Date) <= kEnd - 7) continue;   // the rows' lines of the week
      ++hourly;
      EXPECT_EQ(PRTD.WCID.clip(), forced ? "5403" : "8810");
      EXPECT_EQ(PRTD.WCState.clip(), forced ? "CA" : "NV");
      EXPECT_DOUBLE_EQ(PRTD.WCEmplrRate, forced ? 5.0 : 9.0);
    }
    EXPECT_EQ(hourly, 3);   // a line per row and day: the first row's two days, the second row's one
  }
}

TEST_F(TimesheetGridTest, FailedWriteBackLosesNothing) {
  cvnpr::TimesheetGrid grid;
  grid.Load(1, true);
  grid.rows[0].regHours[2] = dec("9");
  const auto before = linesOf(50);
  // another user deletes the batch meanwhile: the write-back cannot store its input order
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID) && db::del(PRB.file()));
  PRB.BatchID = 3;
  EXPECT_FALSE(grid.WriteBack());
  EXPECT_NE(grid.lastError().find("PRBatch"), std::string::npos) << grid.lastError();
  EXPECT_EQ(linesOf(50), before);   // rolled back: every line as it was
  EXPECT_EQ(grid.mode(), 1);        // and the rows, with the new hours, still loaded
  EXPECT_EQ(grid.rows[0].regHours[2], dec("9"));
  // once the batch is back the same rows are written
  ASSERT_TRUE(addBatch(3));
  EXPECT_TRUE(grid.WriteBack()) << grid.lastError();
  EXPECT_EQ(linesOf(50).size(), 6u);
}

TEST_F(TimesheetGridTest, TwoGridsOverOneTimesheetNeverDoubleTheHours) {
  // two forms open the same timesheet; the first writes its week back, the second's rows would be
  // written beside the first's: refused, and the file keeps the first's hours alone
  cvnpr::TimesheetGrid first, second;
  first.Load(1, true);
  second.Load(1, true);
  first.rows[0].regHours[2] = dec("9");
  second.rows[0].regHours[3] = dec("7");
  ASSERT_TRUE(first.WriteBack()) << first.lastError();
  const auto written = linesOf(50);
  EXPECT_FALSE(second.WriteBack());
  EXPECT_TRUE(second.conflicted());
  EXPECT_EQ(linesOf(50), written);
  EXPECT_EQ(cvnpr::SumTimesheetLines(50, nullptr).regHours, dec("32.5"));   // 23.5 and the first's 9
}

TEST_F(TimesheetGridTest, EachFormKeepsItsOwnGrid) {
  cvnpr::TimesheetGrid first;
  first.Load(2, true);
  EXPECT_EQ(first.rows.size(), 2u);
  std::thread other([&] {
    // another form on another thread has a grid of its own and starts empty
    cvnpr::TimesheetGrid second;
    EXPECT_EQ(cvnpr::CurrentTimesheetGrid(), &second);
    EXPECT_TRUE(second.rows.empty());
  });
  other.join();
  EXPECT_EQ(cvnpr::CurrentTimesheetGrid(), &first);
  EXPECT_EQ(first.rows.size(), 2u);
  EXPECT_EQ(first.rows[0].regHours[7], dec("7.5"));   // bi-weekly: the week's Sunday is day 8
  EXPECT_EQ(first.rows[0].regHours[6], dec("6"));
}

}  // namespace
}  // namespace tstest
