// The job timesheet: its lines go to the employees' timesheets of the batch when it is saved.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <tuple>

#include "cvnpr/timesheets/timesheet_save.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/window_manager.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class JobTimesheetTest : public TimesheetTest {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    ASSERT_TRUE(co.open("JCHEADER") && co.open("PREMP"));
    db::clear(JCH.file());
    JCH.JobID = "J100";
    JCH.JobName = "Main Street";
    JCH.Active = 1;
    ASSERT_TRUE(db::add(JCH.file()));
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann") && co.addEmployee(10, "Lee", "Kim"));
    ASSERT_TRUE(addHeader(500, 7, "3", "H"));    // a hand check of employee 7: not a timesheet
    ASSERT_TRUE(addHeader(501, 7, "3", "T"));    // employee 7's timesheet, reused
    ASSERT_TRUE(addLine(501, 6, kEnd, "0", "0", 0, "100"));
    ASSERT_TRUE(addHeader(502, 11, "3", "T"));   // an empty timesheet of this batch: removed
    ASSERT_TRUE(addHeader(503, 12, "3", "V"));   // a void entry never has lines: kept
    ASSERT_TRUE(addHeader(504, 13, "9", "T"));   // another batch: kept
  }
  // A job line of employee `emp` on job timesheet 77.
  bool addJobLine(int emp) {
    db::clear(PRTD.file());
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = static_cast<std::uint16_t>(emp);
    PRTD.JobTimesheetID = 77;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobID = "J100";
    PRTD.Date = kEnd;
    PRTD.RegHours = 8;
    return db::add(PRTD.file());
  }
  unsigned long timesheetOf(unsigned long detail) {
    PRTD.DetailID = static_cast<std::uint32_t>(detail);
    return db::get(PRTD.KEYDETAILID) ? static_cast<unsigned long>(static_cast<std::int32_t>(PRTD.TimesheetID)) : 0;
  }
  bool headerExists(unsigned long id) {
    PRTH.TimesheetID = static_cast<std::uint32_t>(id);
    return db::get(PRTH.KEYTIMESHEETID);
  }
};

TEST_F(JobTimesheetTest, LinesGoToTheEmployeesTimesheetsOfTheBatch) {
  ASSERT_TRUE(addJobLine(7));
  const unsigned long first = PRTD.DetailID;
  ASSERT_TRUE(addJobLine(10));
  const unsigned long second = PRTD.DetailID;
  db::clear(PRTHJ.file());
  PRTHJ.BatchID = "3";
  PRTHJ.JobID = "J100";
  PRTHJ.EndDate = kEnd;
  PRTHJ.JobTimesheetID = 77;
  const long long next = db::peekAutoNumber(PRTH.KEYTIMESHEETID);
  ASSERT_TRUE(cvnpr::AttachJobTimesheetLines());
  EXPECT_EQ(timesheetOf(first), 501u);               // the timesheet, not the hand check
  const unsigned long created = timesheetOf(second);
  EXPECT_EQ(static_cast<long long>(created), next);   // the number the new header was primed with
  ASSERT_TRUE(headerExists(created));
  EXPECT_EQ(PRTH.Type.clip(), "T");
  EXPECT_EQ(static_cast<long>(PRTH.EndDate), kEnd);
  EXPECT_FALSE(headerExists(502));
  EXPECT_TRUE(headerExists(500) && headerExists(503) && headerExists(504));
}

// "Force WC Code Match" when a job timesheet's lines are attached: the marked employee's line takes his
// code and state with their rate (however the line got another); an unmarked employee's keeps the line's.
TEST_F(JobTimesheetTest, ForcedWCCodeHoldsWhenTheLinesAreAttached) {
  ASSERT_TRUE(co.open("PRSTWC"));
  for (auto [st, code, rate] : {std::tuple{"CA", "5403", 5.0}, std::tuple{"NV", "8810", 9.0}}) {
    db::clear(PRSW.file());
    PRSW.StateID = st, PRSW.WCID = code, PRSW.EmployerRate = rate;
    ASSERT_TRUE(db::add(PRSW.file()));
  }
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.WComp = "5403", PRE.WCompState = "CA", PRE.WCExempt = 1;
  ASSERT_TRUE(db::put(PRE.file()));
  PRE.EmployeeID = 10;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.WComp = "5403", PRE.WCompState = "CA", PRE.WCExempt = 0;
  ASSERT_TRUE(db::put(PRE.file()));
  std::vector<unsigned long> ids;
  for (int emp : {7, 10}) {
    ASSERT_TRUE(addJobLine(emp));
    PRTD.WCID = "8810", PRTD.WCState = "NV", PRTD.WCEmplrRate = 9.0;
    ASSERT_TRUE(db::put(PRTD.file()));
    ids.push_back(PRTD.DetailID);
  }
  db::clear(PRTHJ.file());
  PRTHJ.BatchID = "3", PRTHJ.JobID = "J100", PRTHJ.EndDate = kEnd, PRTHJ.JobTimesheetID = 77;
  ASSERT_TRUE(cvnpr::AttachJobTimesheetLines());
  struct Want { const char *code, *state; double rate; };
  const Want want[] = {{"5403", "CA", 5.0}, {"8810", "NV", 9.0}};
  for (std::size_t i = 0; i < ids.size(); ++i) {
    PRTD.DetailID = static_cast<std::uint32_t>(ids[i]);
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    EXPECT_NE(static_cast<std::int32_t>(PRTD.TimesheetID), 0) << i;
    EXPECT_EQ(PRTD.WCID.clip(), want[i].code) << i;
    EXPECT_EQ(PRTD.WCState.clip(), want[i].state) << i;
    EXPECT_DOUBLE_EQ(PRTD.WCEmplrRate, want[i].rate) << i;
  }
}

TEST_F(JobTimesheetTest, BlockedSaveWritesNothing) {
  ASSERT_TRUE(addJobLine(10));
  const unsigned long line = PRTD.DetailID;
  db::clear(PRTHJ.file());
  PRTHJ.BatchID = "3";
  PRTHJ.JobTimesheetID = 77;
  cvnpr::SetTimesheetSaveWait(0.1);
  std::atomic<bool> holding{false}, release{false};
  std::thread other([&] {
    fw::access(PRB.file()).Open();
    holding = db::beginTransaction({&PRB.file()}, 5);
    while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (db::inTransaction()) db::rollback();
    fw::access(PRB.file()).Close();
  });
  while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ui::Script s;
  s.answer("Job Timesheet Not Saved", "OK");
  bool saved = true;
  s.run([&] { saved = cvnpr::AttachJobTimesheetLines(); });
  release = true;
  other.join();
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(saved);
  EXPECT_EQ(timesheetOf(line), 0u);      // not attached
  EXPECT_TRUE(headerExists(502));        // nothing removed either
}

// Another program stores a job timesheet under the row number this one was primed with: the add
// takes the next row number and keeps its job timesheet number, which its lines already carry.
TEST_F(JobTimesheetTest, AJobTimesheetWhoseRowNumberWasTakenKeepsItsNumber) {
  db::clear(PRTHJ.file());
  PRTHJ.BatchID = "3";
  ASSERT_TRUE(data::PrimeJobTimesheetHeader());
  const unsigned long number = PRTHJ.JobTimesheetID, row = PRTHJ.RecordID;
  PRTHJ.JobID = "J100";
  {
    PRTIMHDJ_Buffer other("PRTIMHDJ", "PRTHJO");
    ASSERT_TRUE(db::open(other.file(), db::Database::current()));
    db::clear(other.file());
    other.RecordID = static_cast<std::uint32_t>(row);
    other.BatchID = "9";
    other.JobID = "J100";
    other.JobTimesheetID = static_cast<std::uint32_t>(number + 1);
    ASSERT_TRUE(db::add(other.file()));
    db::close(other.file());
  }
  ASSERT_TRUE(db::add(PRTHJ.file())) << rt::error();
  EXPECT_NE(static_cast<unsigned long>(PRTHJ.RecordID), row);
  EXPECT_EQ(static_cast<unsigned long>(PRTHJ.JobTimesheetID), number);
}

TEST_F(JobTimesheetTest, LongTimesheetDate) {
  EXPECT_EQ(cvnpr::LongTimesheetDate(rt::date(3, 6, 2015)), "Friday, March 6, 2015");
}

}  // namespace
}  // namespace tstest

namespace tstest {
namespace {

// Entered by job on both drivers: headless and on the Qt widgets.
class JobTimesheetDrivers : public JobTimesheetTest, public ::testing::WithParamInterface<ui::Script::Mode> {
 protected:
  void SetUp() override {
    if (GetParam() == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    JobTimesheetTest::SetUp();
  }
};

TEST_P(JobTimesheetDrivers, EnteredByJobThroughTheForm) {
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", [] {
    // one line of employee 10 on the job timesheet, then the editor is cancelled
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = 10;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobID = PRTHJ.JobID.view();
    PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
    PRTD.RegHours = 8;
    PRTD.RegEarnings = 160;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RepeatInsert = 0;
  });
  ui::Script s(GetParam());
  s.on("UpdatePRTimHdJob").press("?OK")   // no job yet: nothing happens
      .type("?PRTHJ:JobID", "J100").expect("?JCH:JobName", "Main Street")
      .expect("?LONGTIMESHEETDATE", "Saturday, March 14, 2015").press("?Insert").press("?OK");
  s.run([] {
    fw::access(PRB.file()).Open();
    fw::access(PRTHJ.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    db::clear(PRTHJ.file());
    PRTHJ.BatchID = "3";
    fw::primedByCaller(PRTHJ.file());
    GLOBALREQUEST = 1;
    UpdatePRTimHdJob();
    fw::access(PRTHJ.file()).Close();
    fw::access(PRB.file()).Close();
  });
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", {});
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(db::records(PRTHJ.file()), 1);
  db::set(PRTHJ.file());
  ASSERT_TRUE(db::next(PRTHJ.file()));
  EXPECT_EQ(PRTHJ.JobID.clip(), "J100");
  db::clear(PRTD.file());
  PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
  ASSERT_TRUE(db::get(PRTD.KEYJOBTIMESHEETID));
  EXPECT_EQ(static_cast<long>(PRTD.Date), kEnd);   // entered on the Timesheet Date
  const unsigned long ts = static_cast<unsigned long>(static_cast<std::int32_t>(PRTD.TimesheetID));
  ASSERT_TRUE(headerExists(ts));
  EXPECT_EQ(int(PRTH.EmployeeID), 10);
  EXPECT_EQ(cvnpr::PERIODENDDATE.load(), kEnd);
}

INSTANTIATE_TEST_SUITE_P(Drivers, JobTimesheetDrivers, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless"); });

TEST_F(JobTimesheetTest, CancelledNewJobTimesheetTakesItsLinesAlong) {
  // a line left by a job timesheet whose header was never stored: its number is not given out again
  ASSERT_TRUE(addJobLine(10));
  PRTD.JobTimesheetID = 90;
  ASSERT_TRUE(db::put(PRTD.file()));
  const auto lineEditor = cvnpr::FindExport("UpdatePRTimDetJob");
  unsigned long primed = 0;
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", [&primed] {
    primed = PRTHJ.JobTimesheetID;
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = 10;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
    PRTD.RegHours = 8;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RepeatInsert = 0;
  });
  ui::Script s;
  s.on("UpdatePRTimHdJob").type("?PRTHJ:JobID", "J100").key(ui::Key::F2, "?PRTHJ:LastTimesheetDate");
  s.date(kEnd - 1);   // F2 opens the calendar; the day picked is listed
  s.on("UpdatePRTimHdJob").expect("?LONGTIMESHEETDATE", "Friday, March 13, 2015").press("?Insert").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] {
    fw::access(PRB.file()).Open();
    fw::access(PRTHJ.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    db::clear(PRTHJ.file());
    PRTHJ.BatchID = "3";
    fw::primedByCaller(PRTHJ.file());
    GLOBALREQUEST = 1;
    UpdatePRTimHdJob();
    fw::access(PRTHJ.file()).Close();
    fw::access(PRB.file()).Close();
  });
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", lineEditor);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_GT(primed, 90u);
  EXPECT_EQ(db::records(PRTHJ.file()), 0);
  // the line entered and cancelled is gone; the employee's salary line and the older line stay
  EXPECT_EQ(db::records(PRTD.file()), 2);
}

TEST_F(JobTimesheetTest, JobRemovedBeforeOkIsNotSavedUnder) {
  const auto lineEditor = cvnpr::FindExport("UpdatePRTimDetJob");
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", [] {
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = 10;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
    PRTD.RegHours = 8;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RepeatInsert = 0;
    // meanwhile another user removes the job
    JCH.JobID = "J100";
    if (db::get(JCH.KEYJOBID)) db::del(JCH.file());
  });
  ui::Script s;
  s.on("UpdatePRTimHdJob").type("?PRTHJ:JobID", "J100").press("?Insert").press("?OK");
  s.answer("Job Not Found", "OK");
  s.on("UpdatePRTimHdJob").expectFocus("?PRTHJ:JobID").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] {
    fw::access(PRB.file()).Open();
    fw::access(PRTHJ.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    db::clear(PRTHJ.file());
    PRTHJ.BatchID = "3";
    fw::primedByCaller(PRTHJ.file());
    GLOBALREQUEST = 1;
    UpdatePRTimHdJob();
    fw::access(PRTHJ.file()).Close();
    fw::access(PRB.file()).Close();
  });
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", lineEditor);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(db::records(PRTHJ.file()), 0);   // no job timesheet under a job that does not exist
}

}  // namespace
}  // namespace tstest
