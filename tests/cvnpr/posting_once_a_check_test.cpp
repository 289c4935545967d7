// A week's figures of several day lines are the check's, never the sum of each line rounded on its own:
// the worker's and the employer's state unemployment at the rates the program carries (New Jersey's,
// Pennsylvania's on all wages, Alaska's within its base), and a salary spread over the days by the
// timesheet. Every figure worked by hand, on a posted check.
#include <string>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "platform/suite/posting.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/text.h"

namespace {

using rt::Decimal;

class PostingOnceACheck : public BatchFixture {
 public:
  void SetUp() override {
    BatchFixture::SetUp();
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.SSRATE = 6.2;
    SYS.SSRATE2 = 6.2;
    SYS.SSLIMIT = 184500;
    SYS.MCRATE = 1.45;
    SYS.FEDUNEMPRATE = 0.6;
    SYS.FEDUNEMPLIMIT = 7000;
    ASSERT_TRUE(db::put(SYS.file()));
    // the employee's tax state withholds nothing; his lines' unemployment state is the case's
    db::clear(PRS.file());
    PRS.StateID = "UT";
    ASSERT_TRUE(db::add(PRS.file()));
    addBatch(1);
  }
  // The state's row as a new company takes it from the program's carried figures of 2026, with the
  // company's own employer rate.
  void carriedState(const char* id, double employerRate) {
    const cvnpr::PublishedState* carried = cvnpr::PublishedStateOf(id, 2026);
    ASSERT_NE(carried, nullptr) << id;
    db::clear(PRS.file());
    PRS.StateID = id;
    std::string error;
    ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), carried->options, error)) << error;
    PRS.UnempEmployerRate = employerRate;
    PRS.UnemEmployeeAcct = "2150";   // where what the employee pays is credited, as a new company's state has it
    ASSERT_TRUE(db::add(PRS.file()));
  }
  void employee(std::uint16_t id, double rate, const char* unempState) {
    ASSERT_TRUE(co.addEmployee(id, "Worker", std::to_string(id), 1, [&](PREMP_Record& e) {
      e.PayPeriods = 52;
      e.RegularRate = rate;
      e.TaxState = "UT";
      e.UnempState = unempState;
      e.FICA = 1;
    }));
  }
  // What the employee was paid in the state earlier in the year: its unemployment wages.
  void earlier(std::uint16_t id, const char* state, int wages) {
    ASSERT_TRUE(co.addTransaction(0, id, [&](PRTRANS_Record& r) { r.CheckDate = rt::date(1, 9, 2026); }));
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = PRTR.TransID;
    PRDET.EmployeeID = id;
    PRDET.UnempState = state;
    PRDET.StateUnempWages = wages;
    PRDET.Amount = wages;
    ASSERT_TRUE(db::add(PRDET.file()));
  }
  // A timesheet of one line a day, each of the hours given.
  unsigned long week(std::uint16_t id, const std::vector<Decimal>& hours) {
    const unsigned long ts = addEntry(1, id, end);
    PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
    EXPECT_TRUE(db::get(PRTH.KEYTIMESHEETID));
    PRTH.CheckDate = end;
    EXPECT_TRUE(db::put(PRTH.file()));
    for (std::size_t d = 0; d < hours.size(); ++d) {
      PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end - 4 + long(d)));
      EXPECT_TRUE(db::get(PRTD.KEYDETAILID));
      PRTD.RegHours = hours[d];
      EXPECT_TRUE(db::put(PRTD.file()));
    }
    return ts;
  }
  bool post() {
    TAGQUE.free();
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
  PRTRANS_Record posted(std::uint16_t id) {
    PRTRANS_Record found{};
    db::clear(PRTR.file());
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id)
        if (PRTR.PostedJournalNo != 0) found = PRTR.record();
    return found;
  }
  // The check's detail lines: "earnings withheld accrued" each, in their order.
  std::vector<std::string> lines(long trans) {
    std::vector<std::string> out;
    db::clear(PRDET.file());
    PRDET.TransID = static_cast<std::int32_t>(trans);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == trans)
        out.push_back((PRDET.RegEarnings.value() + PRDET.OvtEarnings.value()).toString(2) + " " +
                      PRDET.StateUnempWith.value().toString(2) + " " + PRDET.StateUnempAccr.value().toString(2));
    return out;
  }
};

Decimal d(const char* text) { return testfx::decimal(text); }

// The worker's unemployment of the state his lines are in, at the rate the program carries for it, and
// the employer's at the company's own, each figured once on the week's wages in the state and shared
// over the day lines by their wages (the shares add up to it; the last line takes what is left).
TEST_F(PostingOnceACheck, StateUnemploymentIsTheWeeksWagesAtTheRate) {
  struct Case {
    const char* state;
    double employerRate, hourly;
    std::vector<Decimal> hours;
    int earlier;   // the year's unemployment wages in the state before the week
    const char* gross;
    const char* withheld;
    const char* accrued;
    std::vector<std::string> lines;   // each line: earnings, the worker's share, the employer's share
  };
  const Case cases[] = {
      // New Jersey, 0.425 % to 44,800.00 (UI 0.3825 and WF/SWF 0.0425): four days of 8 hours at 38.00
      // (304.00) and one of 12.5 (475.00), 1,691.00: 1,691.00 x 0.425 % = 7.18675 -> 7.19, where the
      // lines rounded alone were 4 x 1.29 + 2.02 = 7.18; the shares 304/1,691 x 7.19 = 1.29255 -> 1.29
      // four times, the last 7.19 - 5.16 = 2.03. The employer's 3.1 %: 1,691.00 x 3.1 % = 52.421 ->
      // 52.42 (alone: 4 x 9.42 + 14.73 = 52.41); shares 304/1,691 x 52.42 = 9.4237 -> 9.42, the last
      // 52.42 - 37.68 = 14.74.
      {"NJ", 3.1, 38.00, {d("8"), d("8"), d("8"), d("8"), d("12.5")}, 0, "1691.00", "7.19", "52.42",
       {"304.00 1.29 9.42", "304.00 1.29 9.42", "304.00 1.29 9.42", "304.00 1.29 9.42", "475.00 2.03 14.74"}},
      // Pennsylvania, 0.07 % of all wages: the employer's base of 10,000.00 was reached before the week
      // (20,000.00 earned), the worker's has none. Five days of 8 hours at 42.00, 1,680.00: 1,680.00 x
      // 0.07 % = 1.176 -> 1.18, where the lines rounded alone were 5 x 0.2352 -> 5 x 0.24 = 1.20;
      // shares 336/1,680 x 1.18 = 0.236 -> 0.24 four times, the last 1.18 - 0.96 = 0.22.
      {"PA", 3.822, 42.00, {d("8"), d("8"), d("8"), d("8"), d("8")}, 20000, "1680.00", "1.18", "0.00",
       {"336.00 0.24 0.00", "336.00 0.24 0.00", "336.00 0.24 0.00", "336.00 0.24 0.00", "336.00 0.22 0.00"}},
      // Alaska, 0.50 % to 54,200.00, the employer's 1.0 % to the same base: 53,000.00 earned leaves
      // 1,200.00, the first three days' 1,008.00 and 192.00 of the fourth. The worker's 1,200.00 x
      // 0.5 % = 6.00 (1.68, 1.68, 1.68, then 6.00 - 5.04 = 0.96), the employer's 12.00 (3.36 three
      // times, then 12.00 - 10.08 = 1.92); the fifth day bears none.
      {"AK", 1.0, 42.00, {d("8"), d("8"), d("8"), d("8"), d("8")}, 53000, "1680.00", "6.00", "12.00",
       {"336.00 1.68 3.36", "336.00 1.68 3.36", "336.00 1.68 3.36", "336.00 0.96 1.92", "336.00 0.00 0.00"}},
  };
  std::uint16_t id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    carriedState(c.state, c.employerRate);
    employee(++id, c.hourly, c.state);
    if (c.earlier) earlier(id, c.state, c.earlier);
    week(id, c.hours);
  }
  ASSERT_TRUE(post());
  id = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    const PRTRANS_Record t = posted(++id);
    ASSERT_NE(t.TransID, 0);
    EXPECT_EQ(t.GrossPay.value().toString(2), c.gross);
    EXPECT_EQ(t.StateUnempWith.value().toString(2), c.withheld);
    EXPECT_EQ(t.StateUnempAccr.value().toString(2), c.accrued);
    EXPECT_EQ(lines(t.TransID), c.lines);
  }
}

// A salary of 180,000.00 a year paid weekly is 3,461.54 a week (180,000.00 / 52 = 3,461.538...), as
// the timesheet offers it; spread over five days of 8 hours the timesheet pays each hour 3,461.54 / 40
// = 86.5385 and its lines 692.31 four times and 692.30 (what is left). Posted, the week is 3,461.54
// and its lines the timesheet's: each day's 8 x 86.5385 = 692.308 rounded alone would have paid
// 5 x 692.31 = 3,461.55.
TEST_F(PostingOnceACheck, ASalarySpreadOverTheDaysIsTheWeeksSalary) {
  ASSERT_TRUE(co.addEmployee(50, "Salaried", "Sal", 1, [](PREMP_Record& e) {
    e.PayPeriods = 52;
    e.YearlySalary = 180000;
    e.TaxState = "UT";
    e.FICA = 1;
  }));
  Decimal salary;
  ASSERT_TRUE(cvnpr::SalaryPerPeriod(d("180000"), d("52"), salary));
  EXPECT_EQ(salary.toString(2), "3461.54");
  const unsigned long ts = week(50, {d("8"), d("8"), d("8"), d("8"), d("8")});
  ASSERT_EQ(cvnpr::ProrateTimesheetLines(ts, 1, salary), cvnpr::ProrateResult::Done);
  std::vector<std::string> spread;
  db::clear(PRTD.file());
  PRTD.TimesheetID = static_cast<std::int32_t>(ts);
  if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID))
    while (db::next(PRTD.file()) && PRTD.TimesheetID == std::int32_t(ts)) spread.push_back(PRTD.RegEarnings.value().toString(2));
  EXPECT_EQ(spread, (std::vector<std::string>{"692.31", "692.31", "692.31", "692.31", "692.30"}));
  ASSERT_TRUE(post());
  const PRTRANS_Record t = posted(50);
  ASSERT_NE(t.TransID, 0);
  EXPECT_EQ(t.GrossPay.value().toString(2), "3461.54");
  EXPECT_EQ(t.RegEarnings.value().toString(2), "3461.54");
  EXPECT_EQ(lines(t.TransID), (std::vector<std::string>{"692.31 0.00 0.00", "692.31 0.00 0.00", "692.31 0.00 0.00",
                                                         "692.31 0.00 0.00", "692.30 0.00 0.00"}));
}

}  // namespace
