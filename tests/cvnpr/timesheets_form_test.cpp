// The timesheet form driven by scripts: a week of time by day and in the weekly grid, the
// employee's refusals, and a save that another user's work blocks.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "cvnpr/batches/batch_work.h"
#include "cvnpr/timesheets/commissions.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/timesheets/timesheet_changes.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/launch.h"
#include "platform/suite/report_services.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class TimesheetFormTest : public TimesheetTest {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1, [](PREMP_Record& e) { e.PayType = "Hourly"; }));
    ASSERT_TRUE(co.addEmployee(8, "Brown", "Bob", 0));
    ASSERT_TRUE(co.addEmployee(9, "Lee", "Kim", 1, [](PREMP_Record& e) {
      e.PayType = "Salary";
      e.YearlySalary = 52000;
      e.PayPeriods = 0;   // no pay periods entered
    }));
    // a line editor that enters one day: 8 hours at 20.00 on the period's last day
    cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [] {
      db::primeAutoNumber(PRTD.KEYDETAILID);
      PRTD.EmployeeID = PRTH.EmployeeID;
      PRTD.RecordType = 1;
      PRTD.DetailType = "G/L Account";
      PRTD.GLAccount = "5000";
      PRTD.Date = static_cast<long>(PRTH.EndDate);
      PRTD.RegHours = 8;
      PRTD.RegRate = 20;
      GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
      cvnpr::RecalcTotals = 1;
    });
    // a grid row editor that adds a row of 8 hours Monday to Friday
    cvnpr::RegisterExport("UpdatePRTempQ", "", [] {
      cvnpr::TimesheetGrid* g = cvnpr::CurrentTimesheetGrid();
      if (!g || cvnpr::EntryAction != 'I') return;
      cvnpr::PRTempQRow row;
      row.line.RecordType = 1;
      row.line.DetailType = "G/L Account";
      row.line.GLAccount = "5000";
      row.line.RegRate = 20;
      for (int d = 1; d <= 5; ++d) row.regHours[d] = 8;
      cvnpr::TimesheetGrid::Describe(row, true);
      g->rows.push_back(row);
      GLOBALRESPONSE = 1;
    });
    GLO.LOGUSERACTIVITY = 2;
  }

  // Batch 3 enters weekly timesheets (the form opens on its weekly grid).
  static void weeklyBatch() {
    PRB.BatchID = 3;
    ASSERT_TRUE(db::get(PRB.KEYBATCHID));
    PRB.DefaultTimesheetType = "W";
    ASSERT_TRUE(db::put(PRB.file()));
  }

  std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::set(USL.file());
    while (db::next(USL.file())) out.push_back(USL.Text.clip());
    return out;
  }
};

// The form on both drivers: headless and on the Qt widgets.
class TimesheetFormDrivers : public TimesheetFormTest, public ::testing::WithParamInterface<ui::Script::Mode> {
 protected:
  void SetUp() override {
    if (GetParam() == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TimesheetFormTest::SetUp();
  }
};

TEST_P(TimesheetFormDrivers, NewTimesheetByDayIsStoredWithItsLines) {
  cvnpr::RefreshBatchLists = 0;
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").expect("?LOCALEMPLOYEENAME", "Ann Smith").press("?Insert").press("?Insert")
      .expect("?GTGROSSPAY", "       320.00").press("?OK");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(db::records(PRTH.file()), 1);
  db::set(PRTH.file());
  ASSERT_TRUE(db::next(PRTH.file()));
  EXPECT_EQ(int(PRTH.EmployeeID), 7);
  EXPECT_EQ(PRTH.Type.clip(), "T");
  EXPECT_EQ(PRTH.BatchID.clip(), "3");
  EXPECT_EQ(static_cast<long>(PRTH.EndDate), kEnd);
  // the lines entered before OK carry the number the header was primed with
  EXPECT_EQ(linesOf(PRTH.TimesheetID), (std::vector<std::string>{"1 0 8.00 0.00", "1 0 8.00 0.00"}));
  EXPECT_EQ(DECIMALVARIABLE.value(), rt::Decimal::fromRaw(5, 1));
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"Added Timesheet for Employee (7) Ann Smith in batch 3, Period Ending 03/14/15"}));
  // the batch window rereads its batches, and the timesheet files are backed up after the save
  EXPECT_EQ(cvnpr::RefreshBatchLists, 1);
  for (const char* b : {"PRTimHdBak", "PRTimDetBak", "PRHcDetBak"})
    EXPECT_TRUE(rt::fileExists(co.folder() + "/" + b + ".db")) << b;
}

TEST_P(TimesheetFormDrivers, AWeekInTheGridComesBackAsOneLinePerDay) {
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "smi").tab("?TabWeekly").press("?Insert2")
      .expect("?GTREGHOURS", "    40.00").expect("?GTGROSSPAY", "       800.00")
      .expect("?WeekReg2", "   8.00").expect("?WeekReg1", "   0.00")   // Monday's and Sunday's totals
      .press("?OK");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  db::set(PRTH.file());
  ASSERT_TRUE(db::next(PRTH.file()));
  EXPECT_EQ(int(PRTH.EmployeeID), 7);   // "smi" took the only active Smith
  EXPECT_EQ(linesOf(PRTH.TimesheetID), (std::vector<std::string>{"1 -5 8.00 0.00", "1 -4 8.00 0.00", "1 -3 8.00 0.00",
                                                                  "1 -2 8.00 0.00", "1 -1 8.00 0.00"}));
}

// A union employee whose employer fringe is taxable: the totals show the fringe posting adds to the
// gross, for hours still held in the grid. The clerk's figure: 40 hours x 1.75 an hour = 70.00, so
// 800.00 + 70.00 = 870.00 is posted.
TEST_P(TimesheetFormDrivers, TheTotalsShowTheTaxableFringePostingAdds) {
  for (const char* t : {"PRUNTABL", "PRUNDET", "PRFRINGE"}) ASSERT_TRUE(co.open(t)) << t;
  db::clear(PRUT.file());
  PRUT.TableID = 5;
  PRUT.UnionID = "1";
  ASSERT_TRUE(db::add(PRUT.file()));
  db::clear(PRF.file());
  PRF.FringeID = 1;
  PRF.PaidBy = "Employer";
  PRF.Description = "Vacation";
  ASSERT_TRUE(db::add(PRF.file()));
  db::clear(PRUD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRUD.KEYRECORDID));
  PRUD.TableID = 5, PRUD.FringeID = 1, PRUD.Type = "H", PRUD.Rate = 1.75, PRUD.PaidBy = "Employer", PRUD.Taxable = 1;
  ASSERT_TRUE(db::add(PRUD.file()));
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DefaultUnion = 5;
  ASSERT_TRUE(db::put(PRE.file()));
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").tab("?TabWeekly").press("?Insert2")
      .expect("?GTGROSSPAY", "       800.00").expect("?GTTXFRINGES", "        70.00")
      .expect("?GTPOSTEDGROSS", "       870.00").press("?OK");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_F(TimesheetFormTest, RefusalsKeepTheEntryAndWriteNothing) {
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "8");
  s.answer("Inactive Employee", "OK");
  s.on("UpdatePRTimHd").expect("?ENTEREDEMPLOYEE", "").type("?ENTEREDEMPLOYEE", "9")
      .press("?DistributeSalaryDaily");   // a salaried employee without pay periods
  s.answer("No Hours Found", "OK");
  s.on("UpdatePRTimHd").press("?OK");      // nothing entered: OK says so and saves nothing
  s.answer("Nothing to Save", "OK");
  s.on("UpdatePRTimHd").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(db::records(PRTH.file()), 0);
  EXPECT_TRUE(logTexts().empty());   // no "Added Timesheet" row for a timesheet that was not saved
  EXPECT_EQ(DECIMALVARIABLE.value(), rt::Decimal(0));
}

TEST_F(TimesheetFormTest, ExecutiveRefusedAndOtherBatchesNamed) {
  EXECPR = 0;
  ASSERT_TRUE(co.addEmployee(12, "Boss", "Big", 1, [](PREMP_Record& e) { e.Executive = 1; }));
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  PRB.WarnAlreadyEntered = 1;
  ASSERT_TRUE(db::put(PRB.file()));
  ASSERT_TRUE(addBatch(4) && addBatch(7));
  ASSERT_TRUE(addHeader(70, 7, "4") && addHeader(71, 7, "7"));
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "12");
  s.answer("Access Denied", "OK");
  s.on("UpdatePRTimHd").expect("?ENTEREDEMPLOYEE", "").type("?ENTEREDEMPLOYEE", "7");
  s.answer("Timesheets Already Entered", "OK");   // told, and the entry goes on
  s.on("UpdatePRTimHd").expect("?LOCALEMPLOYEENAME", "Ann Smith").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(s.messages().size(), 3u);   // and the question at Cancel
  EXPECT_EQ(s.messages()[0].text, "User ABC is not authorized to insert timesheets for this executive.");
  EXPECT_EQ(s.messages()[1].text, "Timesheets for Employee (7) Ann Smith|have already been entered in the following "
                                  "batches:|(4) Week 4|(7) Week 7");
}

TEST_F(TimesheetFormTest, SalariedEmployeeWithoutPayPeriodsIsRefused) {
  cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [] {
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.RecordType = 1;
    PRTD.Date = static_cast<long>(PRTH.EndDate);
    PRTD.RegHours = 40;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
  });
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "9").press("?Insert").press("?DistributeSalaryDaily");
  s.answer("No Pay Periods", "OK");
  s.on("UpdatePRTimHd").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("No pay periods per year have been entered for this employee"));
}

TEST_F(TimesheetFormTest, SaveBlockedByAnotherUserIsToldAndWritesNothing) {
  cvnpr::SetTimesheetSaveWait(0.2);
  std::atomic<bool> holding{false}, release{false};
  std::thread other;
  // the line editor saves its line, then another user starts a long save in the company
  auto daily = cvnpr::FindExport("UpdatePRTimDetDaily");
  cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [&, daily] {
    daily();
    other = std::thread([&] {
      fw::access(PRB.file()).Open();
      if (db::beginTransaction({&PRB.file()}, 5)) {
        holding = true;
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        db::rollback();
      }
      holding = true;
      fw::access(PRB.file()).Close();
    });
    while (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").press("?Insert").press("?OK");
  s.answer("Timesheet Not Saved", "OK");
  s.on("UpdatePRTimHd").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  release = true;
  if (other.joinable()) other.join();
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("another user is saving"));
  EXPECT_EQ(db::records(PRTH.file()), 0);
  EXPECT_TRUE(logTexts().empty());
  EXPECT_FALSE(rt::fileExists(co.folder() + "/PRTimHdBak.db"));   // nothing saved, nothing backed up
}

// Opens timesheet `id` of batch 3 for a change on the script's thread.
void openExisting(unsigned long id) {
  fw::access(PRB.file()).Open();
  fw::access(PRTH.file()).Open();
  PRB.BatchID = 3;
  db::get(PRB.KEYBATCHID);
  PRTH.TimesheetID = static_cast<std::uint32_t>(id);
  db::get(PRTH.KEYTIMESHEETID);
  GLOBALREQUEST = 2;
  UpdatePRTimHd();
  fw::access(PRTH.file()).Close();
  fw::access(PRB.file()).Close();
}

TEST_F(TimesheetFormTest, OvertimeRateFromTheHourlyLinesOnly) {
  ASSERT_TRUE(addHeader(60, 7));
  ASSERT_TRUE(addLine(60, 1, kEnd, "40", "5", 15));
  PRTD.RegEarnings = 600;
  ASSERT_TRUE(db::put(PRTD.file()));
  ASSERT_TRUE(addLine(60, 3, kEnd, "10", "0", 0, "50"));   // other pay with hours: not regular pay
  ASSERT_TRUE(addHeader(61, 7, "4"));
  ASSERT_TRUE(addLine(61, 1, kEnd, "0", "5", 15));         // overtime only: no rate to average
  ui::Script s;
  s.on("UpdatePRTimHd").press("?OvertimeRate");
  s.answer("Confirm Recalculation of Overtime Rate", "&Yes");
  s.on("UpdatePRTimHd").press("?OK");
  s.run([] { openExisting(60); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRTD.file());
  PRTD.TimesheetID = 60;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID) && db::next(PRTD.file()));
  EXPECT_DOUBLE_EQ(PRTD.OvtRate, 22.5);
  EXPECT_EQ(PRTD.OvtEarnings.value(), rt::Decimal(11250) / rt::Decimal(100));

  ui::Script zero;
  zero.on("UpdatePRTimHd").press("?OvertimeRate");
  zero.answer("Confirm Recalculation of Overtime Rate", "&Yes");
  zero.answer("No Regular Hours", "OK");
  zero.on("UpdatePRTimHd").press("?Cancel");
  zero.run([] { openExisting(61); });
  ASSERT_TRUE(zero.ok()) << zero.failure();
}

TEST_F(TimesheetFormTest, SameBatchTimesheetIsOfferedForEditing) {
  // a hand check of the employee in the batch is not a timesheet: a timesheet can still be entered
  ASSERT_TRUE(addHeader(73, 7, "3", "H"));
  ui::Script hand;
  hand.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").expect("?LOCALEMPLOYEENAME", "Ann Smith").press("?Cancel").answer("Confirm Cancel", "&Yes");
  hand.run(openNew);
  ASSERT_TRUE(hand.ok()) << hand.failure();
  EXPECT_FALSE(hand.shown("Would you like to edit this employee's timesheet?"));

  ASSERT_TRUE(addHeader(62, 7));
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7");
  s.answer("Confirm Edit", "&Yes");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(DECIMALVARIABLE.value(), rt::Decimal(7));   // the batch window opens employee 7's timesheet
  EXPECT_EQ(db::records(PRTH.file()), 2);
}

TEST_F(TimesheetFormTest, ExpiringDocumentsAskWithinTwentyDays) {
  rt::setTestClock(kEnd, 1);
  auto doc = [](const char* name, long expires) {
    db::clear(EXP.file());
    db::primeAutoNumber(EXP.KEYEXPIREID);
    EXP.EmployeeID = 7;
    EXP.Document = name;
    EXP.ExpireDate = expires;
    return db::add(EXP.file());
  };
  ASSERT_TRUE(doc("License", kEnd + 21) && doc("Permit", kEnd + 20) && doc("Badge", kEnd) && doc("Card", kEnd - 1));
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7");
  s.answer("Expired Document", "&Yes");
  s.answer("Expired Document", "&Yes");
  s.answer("Expired Document", "&No");   // refused: the entry is emptied
  s.on("UpdatePRTimHd").expect("?ENTEREDEMPLOYEE", "").press("?Cancel");
  s.run(openNew);
  rt::clearTestClock();
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("License"));
  EXPECT_TRUE(s.shown("Ann Smith has a Permit which expires in 20 days."));
  EXPECT_TRUE(s.shown("Ann Smith has a Badge which expires today."));
  EXPECT_TRUE(s.shown("Ann Smith has a Card which has expired."));
}

// The first timesheet of a session proposes the period after the last one posted (as far after it as
// that one was after the one before), and the batch's own period once the batch holds a timesheet.
TEST_F(TimesheetFormTest, TheFirstPeriodProposedFollowsThePeriodsBefore) {
  ASSERT_TRUE(co.open("PRDETAIL"));
  for (const long end : {kEnd - 21, kEnd - 14}) {
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.EmployeeID = 7;
    PRDET.PeriodEndDate = end;
    ASSERT_TRUE(db::add(PRDET.file()));
  }
  auto proposes = [](long day) {
    cvnpr::PERIODENDDATE = 0;
    ui::Script s;
    s.on("SetPayPeriod").expect("?PERIODENDDATE", rt::format(static_cast<long long>(day), "@d1")).press("?Button2");
    s.on("UpdatePRTimHd").expect("?PRTH:EndDate", rt::format(static_cast<long long>(day), "@d1")).press("?Cancel");
    s.run(openNew);
    EXPECT_TRUE(s.ok()) << s.failure();
  };
  proposes(kEnd - 7);
  ASSERT_TRUE(addHeader(70, 7));  // the batch's week
  proposes(kEnd);
}

TEST_F(TimesheetFormTest, ChangedPeriodLeavesEarlierLinesOutOfTheGrid) {
  ASSERT_NO_FATAL_FAILURE(weeklyBatch());
  ASSERT_TRUE(addHeader(63, 7));
  ASSERT_TRUE(addLine(63, 1, kEnd - 1, "8", "0", 20));
  ui::Script s;
  s.on("UpdatePRTimHd").expect("?GTREGHOURS", "     8.00").press("?ChangePeriod");
  s.on("SetPayPeriod").type("?PERIODENDDATE", "").press("?Button2");   // a blanked date changes nothing
  s.answer("No Period End Date", "OK");
  s.on("UpdatePRTimHd").expect("?PRTH:EndDate", " 3/14/15").expect("?GTREGHOURS", "     8.00").press("?ChangePeriod");
  s.on("SetPayPeriod").expect("?PERIODENDDATE", " 3/14/15").type("?PERIODENDDATE", "3/21/15").press("?Button2");
  s.on("UpdatePRTimHd").expect("?PRTH:EndDate", " 3/21/15").press("?OK");
  s.run([] { openExisting(63); });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRTH.TimesheetID = 63;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  EXPECT_EQ(static_cast<long>(PRTH.EndDate), kEnd + 7);
  EXPECT_EQ(cvnpr::PERIODENDDATE.load(), kEnd + 7);   // new timesheets follow
  EXPECT_EQ(linesOf(63), (std::vector<std::string>{"1 -1 8.00 0.00"}));   // the line keeps its day
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"Changed Timesheet for Employee (7) Ann Smith in batch 3, Period Ending 03/21/15"}));
}

TEST_P(TimesheetFormDrivers, GridRowsByMouseAndHelpByTab) {
  ASSERT_NO_FATAL_FAILURE(weeklyBatch());
  ASSERT_TRUE(addHeader(64, 7));
  ASSERT_TRUE(addLine(64, 1, kEnd - 1, "8", "0", 20));
  // the row editor's change: one more hour on each day that has hours
  cvnpr::RegisterExport("UpdatePRTempQ", "", [] {
    cvnpr::TimesheetGrid* g = cvnpr::CurrentTimesheetGrid();
    if (!g || cvnpr::EntryAction != 'C' || g->editing < 1) return;
    for (auto& h : g->rows[static_cast<std::size_t>(g->editing - 1)].regHours)
      if (!h.isZero()) h = h + rt::Decimal(1);
    GLOBALRESPONSE = 1;
  });
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  HELPNAME = co.folder() + "/help/cvn.chm";
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").expectState("?ENTEREDEMPLOYEE", true, false).doubleClick("?List2", 1).expect("?GTREGHOURS", "     9.00")
      .key(ui::Key::MouseRight, "?List2").popup("&Delete");
  s.answer("Confirm Delete", "&Yes");
  s.on("UpdatePRTimHd").expect("?GTREGHOURS", "     0.00").press("&Help").tab("?TabDeductions").press("&Help").press("?Cancel");
  s.answer("Confirm Cancel", "&Yes");
  s.run([] { openExisting(64); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // the deductions tab keeps the topic set last
  const std::string weekly = "file://" + co.folder() + "/help/html/PR_Timesheets_By_Employees.htm#pr_insert_or_change_a_weekly_timesheet";
  ASSERT_EQ(launcher.requests().size(), 2u);
  EXPECT_EQ(launcher.requests()[0].file, weekly);
  EXPECT_EQ(launcher.requests()[1].file, weekly);
  // the deleted row's day went with it when the grid was left, and Cancel put it back
  EXPECT_EQ(linesOf(64), (std::vector<std::string>{"1 -1 8.00 0.00"}));
}

// A week on one account in two states is two rows of the grid, each naming its state on its codes'
// line (Kentucky on Monday, Massachusetts with workers compensation 5403 on Tuesday): a clerk tells
// them apart.
TEST_P(TimesheetFormDrivers, GridRowsOfOneAccountInTwoStatesNameTheirStates) {
  ASSERT_NO_FATAL_FAILURE(weeklyBatch());
  ASSERT_TRUE(addHeader(65, 7));
  ASSERT_TRUE(addLine(65, 1, kEnd - 5, "8", "0", 20));
  PRTD.State = "KY";
  ASSERT_TRUE(db::put(PRTD.file()));
  ASSERT_TRUE(addLine(65, 1, kEnd - 4, "6", "0", 20));
  PRTD.State = "MA";
  PRTD.WCID = "5403";
  ASSERT_TRUE(db::put(PRTD.file()));
  const std::string png = (std::filesystem::current_path() / "cvn_timesheet_grid_states.png").string();
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").expectRow("?List2", 0, "2")
      .expectRow("?List2", 1, "5000-|State: KY||20.000|30.000|||||8.00|||||||||||||||||")
      .expectRow("?List2", 2, "5000-|State: MA  WComp: 5403||20.000|30.000||||||||6.00||||||||||||||")
      .snapshot(png).press("?Cancel");
  s.answer("Confirm Cancel", "&Yes");
  s.run([] { openExisting(65); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

// Escape is the Cancel button: on a new timesheet holding a line of 8 hours at 20.00, "Confirm Cancel"
// answered No keeps the line listed and counted (160.00), Insert goes on adding lines (320.00) and OK
// stores the timesheet with both; answered Yes, nothing of it is left. On the window model and on the
// Qt widgets.
TEST_P(TimesheetFormDrivers, EscapeAnsweredNoKeepsTheTimesheetAndYesDropsIt) {
  ui::Script y(GetParam());
  y.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").press("?Insert").key(ui::Key::Esc);
  y.answer("Confirm Cancel", "&Yes");
  y.run(openNew);
  ASSERT_TRUE(y.ok()) << y.failure();
  EXPECT_EQ(db::records(PRTH.file()), 0);
  EXPECT_EQ(db::records(PRTD.file()), 0);

  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").press("?Insert").key(ui::Key::Esc);
  s.answer("Confirm Cancel", "&No");
  auto kept = s.on("UpdatePRTimHd");
  kept.expectRow("?List", 0, "1").expect("?GTGROSSPAY", "       160.00");
  if (GetParam() == ui::Script::Mode::Qt)
    kept.snapshot((std::filesystem::temp_directory_path() / "cvn_timesheet_escape_no.png").string());
  kept.press("?Insert").expectRow("?List", 0, "2").expect("?GTGROSSPAY", "       320.00").press("?OK");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(db::records(PRTH.file()), 1);
  db::set(PRTH.file());
  ASSERT_TRUE(db::next(PRTH.file()));
  EXPECT_EQ(linesOf(PRTH.TimesheetID), (std::vector<std::string>{"1 0 8.00 0.00", "1 0 8.00 0.00"}));
}

// A stored timesheet left by Escape after a change asks "Confirm Cancel", as its Cancel button does:
// No keeps the change in the window; Yes puts the timesheet back as it was when the window opened (a
// line added, a line deleted, a row of the weekly grid). Left unchanged, it closes without asking.
TEST_P(TimesheetFormDrivers, AStoredTimesheetLeftByEscapeIsPutBackAsItWas) {
  ASSERT_TRUE(addHeader(40, 7));
  ASSERT_TRUE(addLine(40, 1, kEnd, "8", "0", 20));
  PRTD.RegEarnings = 160;   // 8 hours at 20.00, as its editor stored it
  ASSERT_TRUE(db::put(PRTD.file()));
  const std::vector<std::string> stored = linesOf(40);
  ASSERT_EQ(stored, (std::vector<std::string>{"1 0 8.00 0.00"}));
  struct Case {
    const char* what;
    std::function<void(ui::Script&)> steps;
  } cases[] = {
      {"unchanged", [](ui::Script& s) { s.on("UpdatePRTimHd").key(ui::Key::Esc); }},
      {"unchanged, its weekly grid looked at", [](ui::Script& s) { s.on("UpdatePRTimHd").tab("?TabWeekly").key(ui::Key::Esc); }},
      {"a line added",
       [](ui::Script& s) {
         s.on("UpdatePRTimHd").press("?Insert").key(ui::Key::Esc);
         s.answer("Confirm Cancel", "&No");
         s.on("UpdatePRTimHd").expectRow("?List", 0, "2").expect("?GTGROSSPAY", "       320.00").key(ui::Key::Esc);
         s.answer("Confirm Cancel", "&Yes");
       }},
      {"a line deleted",
       [](ui::Script& s) {
         s.on("UpdatePRTimHd").choose("?List", 1).press("?Delete");
         s.answer("Confirm Delete", "&Yes");
         s.on("UpdatePRTimHd").expectRow("?List", 0, "0").key(ui::Key::Esc);
         s.answer("Confirm Cancel", "&Yes");
       }},
      {"a row of the weekly grid",
       [](ui::Script& s) {
         s.on("UpdatePRTimHd").tab("?TabWeekly").press("?Insert2").expect("?GTREGHOURS", "    48.00").key(ui::Key::Esc);
         s.answer("Confirm Cancel", "&Yes");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui::Script s(GetParam());
    c.steps(s);
    s.run([] { openExisting(40); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    if (std::string(c.what).rfind("unchanged", 0) == 0) EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(linesOf(40), stored);
    ASSERT_EQ(db::records(PRTH.file()), 1);
  }
}

// What a stored timesheet's window changed is put back row by row: a deleted commission line comes back
// with its commission tied to it again, a changed line gets its hours back, a line the window added
// goes; a row another user changed after the window did is left as that user left it, and counted.
TEST_F(TimesheetFormTest, PuttingBackAStoredTimesheetLeavesAnotherUsersRowAlone) {
  ASSERT_TRUE(co.open("ARINVC"));
  ASSERT_TRUE(addHeader(40, 7));
  ASSERT_TRUE(addLine(40, 3, kEnd, "0", "0", 0, "150"));
  const std::uint32_t paying = PRTD.DetailID;
  PRTD.Commission = 1;
  ASSERT_TRUE(db::put(PRTD.file()));
  db::clear(ARIC.file());
  ARIC.CommissionID = 5, ARIC.EmployeeID = 7, ARIC.TimHdID = 40, ARIC.TimDetID = paying, ARIC.AmountToPay = 150;
  ASSERT_TRUE(db::add(ARIC.file()));
  ASSERT_TRUE(addLine(40, 1, kEnd, "8", "0", 20));
  const std::uint32_t hourly = PRTD.DetailID;
  const std::vector<std::string> stored = linesOf(40);

  cvnpr::TimesheetChanges changes;
  changes.Start(40);
  changes.Before();   // the commission line deleted, its commission released
  ASSERT_TRUE(cvnpr::ReleaseLineCommissions(40, paying));
  PRTD.DetailID = paying;
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID) && db::del(PRTD.file()));
  changes.After();
  changes.Before();   // a line added
  ASSERT_TRUE(addLine(40, 1, kEnd - 1, "4", "0", 20));
  const std::uint32_t added = PRTD.DetailID;
  changes.After();
  changes.Before();   // the hourly line changed
  PRTD.DetailID = hourly;
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegHours = 10;
  ASSERT_TRUE(db::put(PRTD.file()));
  changes.After();
  EXPECT_TRUE(changes.Any());
  // another user changes the added line afterwards
  PRTD.DetailID = added;
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegHours = 6;
  ASSERT_TRUE(db::put(PRTD.file()));

  bool gone = true;
  int left = 0;
  ASSERT_TRUE(changes.Undo(gone, left));
  EXPECT_FALSE(gone);
  EXPECT_EQ(left, 1);
  std::vector<std::string> want = stored;
  want.push_back("1 -1 6.00 0.00");   // the other user's
  EXPECT_EQ(linesOf(40), want);
  ARIC.CommissionID = 5;
  ASSERT_TRUE(db::get(ARIC.KEYCOMMISSIONID));
  EXPECT_EQ(static_cast<unsigned long>(ARIC.TimHdID), 40ul);
  EXPECT_EQ(static_cast<unsigned long>(ARIC.TimDetID), static_cast<unsigned long>(paying));
  EXPECT_EQ(ARIC.AmountToPay.value().toString(2), "150.00");
  EXPECT_FALSE(changes.Any());
}

INSTANTIATE_TEST_SUITE_P(Drivers, TimesheetFormDrivers, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless"); });

// OK either saves or says why not: a salaried employee's salary line of 8 hours at 0.00 holds no pay.
// The clerk who may see pay is told to distribute the salary; for a clerk who may not, OK spreads the
// salary itself (52,000.00 over 52 periods: 1,000.00) and saves.
TEST_P(TimesheetFormDrivers, OkOnASalaryLineWithoutPaySavesOrSaysWhy) {
  ASSERT_TRUE(co.addEmployee(11, "Ward", "Joe", 1, [](PREMP_Record& e) {
    e.PayType = "Salary";
    e.YearlySalary = 52000;
    e.PayPeriods = 52;
  }));
  cvnpr::RegisterExport("UpdatePRTimDetSalary", "", [] {
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = PRTH.EmployeeID;
    PRTD.RecordType = 6;
    PRTD.DetailType = "G/L Account";
    PRTD.GLAccount = "5000";
    PRTD.Description = "Salary";
    PRTD.Date = static_cast<long>(PRTH.EndDate);
    PRTD.RegHours = 8;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RecalcTotals = 1;
  });
  for (const bool showPay : {true, false}) {
    SCOPED_TRACE(showPay ? "may see pay" : "may not see pay");
    USR.UserID = "ABC";
    ASSERT_TRUE(db::get(USR.KEYUSERID));
    USR.ShowPayAmounts = showPay ? 1 : 0;
    ASSERT_TRUE(db::put(USR.file()));
    ui::Script s(GetParam());
    auto form = s.on("UpdatePRTimHd");
    form.type("?ENTEREDEMPLOYEE", "11").tab("?TabSalary").press("?Insert");
    if (GetParam() == ui::Script::Mode::Qt)
      form.snapshot((std::filesystem::temp_directory_path() /
                     (showPay ? "cvn_timesheet_without_pay.png" : "cvn_timesheet_salary_hours.png")).string());
    form.press("?OK");
    if (showPay) {
      s.answer("Nothing to Save", "OK");
      s.on("UpdatePRTimHd").press("?Cancel").answer("Confirm Cancel", "&Yes");
    }
    s.run(openNew);
    ASSERT_TRUE(s.ok()) << s.failure();
    if (showPay) {
      ASSERT_EQ(s.messages().size(), 2u);   // and the question at Cancel
      EXPECT_EQ(s.messages()[0].text,
                "This timesheet has hours but no pay: its lines have no rate or amount, so its gross pay, non-taxable pay "
                "and deductions are all 0.00.|For a salaried employee, Distribute Salary spreads the salary over the hours "
                "entered.|The timesheet was not saved.");
      EXPECT_EQ(db::records(PRTH.file()), 0);
      EXPECT_EQ(db::records(PRTD.file()), 0);   // the cancelled timesheet's line went with it
    } else {
      EXPECT_TRUE(s.messages().empty());
      ASSERT_EQ(db::records(PRTH.file()), 1);
      db::set(PRTH.file());
      ASSERT_TRUE(db::next(PRTH.file()));
      EXPECT_EQ(int(PRTH.EmployeeID), 11);
      EXPECT_EQ(linesOf(PRTH.TimesheetID), (std::vector<std::string>{"6 0 8.00 1000.00"}));
    }
  }
}

TEST_P(TimesheetFormDrivers, SalarySpreadOverTheWeeklyGrid) {
  ASSERT_TRUE(co.addEmployee(11, "Ward", "Joe", 1, [](PREMP_Record& e) {
    e.PayType = "Salary";
    e.YearlySalary = 52000;
    e.PayPeriods = 52;
  }));
  ASSERT_NO_FATAL_FAILURE(weeklyBatch());
  ASSERT_TRUE(addHeader(65, 11));
  // three rows of 8 hours a day, Monday to Friday
  for (const char* account : {"5000", "5100", "5200"})
    for (long d = 1; d <= 5; ++d) {
      ASSERT_TRUE(addLine(65, 1, kEnd - 6 + d, "8", "0", 20));
      PRTD.GLAccount = account;
      ASSERT_TRUE(db::put(PRTD.file()));
    }
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").press("?DistributeSalaryWeekly");
  s.on("DistributeSalary").expect("?SALARYPROMPT", "Weekly Salary:").expect("?ENTEREDHOURS", "   120.00")
      .expect("?SALARYAMOUNT", "       1,000.00").press("Distribute");
  s.on("UpdatePRTimHd").press("?OK");
  s.run([] { openExisting(65); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // one rate for every hour; each day's 8 hours earn 66.67, so the fifteen days come to 1,000.05
  rt::Decimal total;
  long count = 0;
  db::clear(PRTD.file());
  PRTD.TimesheetID = 65;
  ASSERT_TRUE(db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID));
  while (db::next(PRTD.file()) && PRTD.TimesheetID == 65) {
    EXPECT_NEAR(PRTD.RegRate, 1000.0 / 120, 1e-9);
    EXPECT_EQ(PRTD.RegEarnings.value(), rt::Decimal::fromRaw(6667, 2));
    total += PRTD.RegEarnings.value();
    ++count;
  }
  EXPECT_EQ(count, 15);
  EXPECT_EQ(total, rt::Decimal::fromRaw(100005, 2));
}

TEST_F(TimesheetFormTest, DeletingACommissionLineReleasesItsCommissions) {
  ASSERT_TRUE(co.open("ARINVC") && co.open("PROTHER"));
  ASSERT_TRUE(addHeader(66, 7));
  ASSERT_TRUE(addLine(66, 3, kEnd, "0", "0", 0, "150"));
  PRTD.Commission = 1;
  PRTD.Description = "Commission";
  ASSERT_TRUE(db::put(PRTD.file()));
  const unsigned long line = PRTD.DetailID;
  ASSERT_TRUE(addLine(66, 1, kEnd, "8", "0", 20));   // the timesheet's pay, so that OK keeps it
  PRTD.RegEarnings = 160;
  ASSERT_TRUE(db::put(PRTD.file()));
  for (unsigned long id : {1ul, 2ul, 3ul}) {
    db::clear(ARIC.file());
    ARIC.CommissionID = static_cast<std::uint32_t>(id);
    ARIC.EmployeeID = 7;
    ARIC.TimHdID = 66;
    ARIC.TimDetID = static_cast<std::uint32_t>(id == 3 ? 0 : line);   // the third is tagged to no line
    ARIC.AmountToPay = 75;
    ASSERT_TRUE(db::add(ARIC.file()));
  }
  auto state = [](unsigned long id) {
    ARIC.CommissionID = static_cast<std::uint32_t>(id);
    if (!db::get(ARIC.KEYCOMMISSIONID)) return std::string("gone");
    return std::to_string(ARIC.TimHdID) + "/" + std::to_string(ARIC.TimDetID) + "/" + ARIC.AmountToPay.value().toString(2);
  };
  ui::Script s;
  s.on("UpdatePRTimHd").tab("?TabOtherPay").choose("?List", 1).press("?Delete");
  s.answer("Confirm Delete", "&No");   // No: line and commissions untouched
  s.on("UpdatePRTimHd").press("?Delete");
  s.answer("Confirm Delete", "&Yes");
  s.on("UpdatePRTimHd").press("?OK");
  s.run([] { openExisting(66); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(linesOf(66), (std::vector<std::string>{"1 0 8.00 0.00"}));   // the hourly line alone
  EXPECT_EQ(state(1), "0/0/0.00");
  EXPECT_EQ(state(2), "0/0/0.00");
  EXPECT_EQ(state(3), "66/0/75.00");
}

TEST_F(TimesheetFormTest, GridChangedByAnotherUserIsNotWrittenOverIt) {
  ASSERT_NO_FATAL_FAILURE(weeklyBatch());
  ASSERT_TRUE(addHeader(67, 7));
  ASSERT_TRUE(addLine(67, 1, kEnd - 1, "8", "0", 20));
  const unsigned long theirs = PRTD.DetailID;
  // while the grid is open another user moves the day to 6 hours (a new line in place of the old)
  auto editor = cvnpr::FindExport("UpdatePRTempQ");
  cvnpr::RegisterExport("UpdatePRTempQ", "", [this, editor, theirs] {
    editor();
    std::thread([this, theirs] {   // the other user's program: buffers and a connection of its own
      ASSERT_TRUE(db::open(PRTD.file()));
      PRTD.DetailID = static_cast<std::uint32_t>(theirs);
      if (db::get(PRTD.KEYDETAILID) && db::del(PRTD.file())) addLine(67, 1, kEnd - 1, "6", "0", 20);
      db::close(PRTD.file());
    }).join();
  });
  ui::Script s;
  s.on("UpdatePRTimHd").press("?Insert2").expect("?GTREGHOURS", "    54.00").press("?OK");
  s.answer("Grid Not Saved", "OK");
  s.on("UpdatePRTimHd").expect("?GTREGHOURS", "     6.00").press("?Cancel");   // the stored hours again
  s.run([] { openExisting(67); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("changed by another user while the grid was open"));
  EXPECT_EQ(linesOf(67), (std::vector<std::string>{"1 -1 6.00 0.00"}));   // theirs alone, never both
}

TEST_F(TimesheetFormTest, NegativeTimesheetWarnings) {
  // a net below zero asks the first question only; Yes saves
  ASSERT_TRUE(addHeader(68, 7));
  ASSERT_TRUE(addLine(68, 1, kEnd, "8", "0", 20));          // 160.00
  ASSERT_TRUE(addLine(68, 5, kEnd, "0", "0", 0, "170"));    // a deduction of 170.00
  ui::Script neg;
  neg.on("UpdatePRTimHd").press("?OK");
  neg.answer("Negative Timesheet Warning", "&Yes");
  neg.run([] { openExisting(68); });
  ASSERT_TRUE(neg.ok()) << neg.failure();
  ASSERT_EQ(neg.messages().size(), 1u);
  EXPECT_EQ(neg.messages()[0].text, "Posting this timesheet may result in a negative total amount.  This would cause tax "
                                    "and fringe benefit calculation problems.  Are you sure you want to save this timesheet?");
  EXPECT_EQ(GLOBALRESPONSE, 1);

  // standard deductions estimated above the net ask the second question; No keeps the form open
  db::clear(PRD.file());
  PRD.DedNumber = 1;
  PRD.Type = "Flat Amount";
  ASSERT_TRUE(db::add(PRD.file()));
  PRD.DedNumber = 2;
  PRD.Type = "Percent of Gross";
  ASSERT_TRUE(db::add(PRD.file()));
  for (int n : {1, 2}) {
    db::clear(PRED.file());
    db::primeAutoNumber(PRED.KEYRECORDID);
    PRED.EmployeeID = 7;
    PRED.DedNumber = static_cast<std::uint16_t>(n);
    PRED.Priority = static_cast<std::uint32_t>(n);
    PRED.Rate = n == 1 ? 100 : 50;   // 100.00 and half of 160.00: 180.00 against a net of 160.00
    ASSERT_TRUE(db::add(PRED.file()));
  }
  ASSERT_TRUE(addHeader(69, 7));
  ASSERT_TRUE(addLine(69, 1, kEnd, "8", "0", 20));
  ui::Script est;
  est.on("UpdatePRTimHd").press("?OK");
  est.answer("Negative Timesheet Warning", "&No");
  est.on("UpdatePRTimHd").press("?Cancel");
  est.run([] { openExisting(69); });
  ASSERT_TRUE(est.ok()) << est.failure();
  ASSERT_EQ(est.messages().size(), 1u);
  EXPECT_EQ(est.messages()[0].text.rfind("Once Standard Deductions totalling approximately " +
                                             EDITCURRENCY(rt::Decimal(180), "Amount", "") +
                                             " are subtracted from the displayed Gross Pay total",
                                         0),
            0u)
      << est.messages()[0].text;
  EXPECT_EQ(GLOBALRESPONSE, 2);
}

TEST_F(TimesheetFormTest, ViewingAWeekWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(weeklyBatch());
  ASSERT_TRUE(addHeader(72, 7));
  // two lines of one day and key: a write-back would merge them into one line
  ASSERT_TRUE(addLine(72, 1, kEnd - 1, "4", "0", 20) && addLine(72, 1, kEnd - 1, "4", "0", 20));
  const auto before = linesOf(72);
  ui::Script s;
  s.on("UpdatePRTimHd").expect("?GTREGHOURS", "     8.00").expectState("?Insert2", true, false)
      .expectState("?Change2", true, false).expectState("?Delete2", true, false).expectState("?ChangePeriod", true, false)
      .expectState("?OvertimeRate", true, false).expectState("?DistributeSalaryWeekly", true, false)
      .tab("?TabSingleDay").tab("?TabWeekly").close();
  s.run([] {
    fw::access(PRB.file()).Open();
    fw::access(PRTH.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = 72;
    db::get(PRTH.KEYTIMESHEETID);
    GLOBALREQUEST = 6;
    UpdatePRTimHd();
    fw::access(PRTH.file()).Close();
    fw::access(PRB.file()).Close();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(linesOf(72), before);   // still two lines, as they were
}

TEST_F(TimesheetFormTest, SalaryOfAUserWhoMayNotSeePayIsSpreadByOk) {
  ASSERT_TRUE(co.addUser("XYZ", 1, 1, "11111111111111111111", [](USERFILE_Record& u) { u.ShowPayAmounts = 0; }));
  USERID = "XYZ";
  ASSERT_TRUE(co.addEmployee(11, "Ward", "Joe", 1, [](PREMP_Record& e) {
    e.PayType = "Salary";
    e.YearlySalary = 52000;
    e.PayPeriods = 52;
  }));
  ASSERT_TRUE(addHeader(74, 11));
  // two salary lines as their editor left them, each with the whole salary
  ASSERT_TRUE(addLine(74, 6, kEnd, "30", "0", 0, "1000") && addLine(74, 6, kEnd, "10", "0", 0, "1000"));
  ui::Script s;
  s.on("UpdatePRTimHd").tab("?TabSalary").press("?OK");
  s.run([] { openExisting(74); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // the week's salary over the hours at one rate, the amounts summing to it
  EXPECT_EQ(linesOf(74), (std::vector<std::string>{"6 0 30.00 750.00", "6 0 10.00 250.00"}));
}

TEST_F(TimesheetFormTest, ImportantNotesShownWrapped) {
  ASSERT_TRUE(co.open("NOTES"));
  db::clear(NOTE.file());
  db::primeAutoNumber(NOTE.KEYRECORDID);
  NOTE.EmployeeID = 7;
  NOTE.Heading = "Safety";
  NOTE.Note = std::string(49, 'a') + " " + std::string(60, 'b') + " tail";
  NOTE.RemindType = 1;
  ASSERT_TRUE(db::add(NOTE.file()));
  db::primeAutoNumber(NOTE.KEYRECORDID);
  NOTE.Heading = "Plain";
  NOTE.RemindType = 0;   // not important: not shown
  ASSERT_TRUE(db::add(NOTE.file()));
  EXPECT_EQ(cvnpr::WrapNoteText("short note   "), "short note");
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(s.messages().size(), 2u);   // and the question at Cancel
  EXPECT_EQ(s.messages()[0].caption, "Important Employee Note");
  EXPECT_EQ(s.messages()[0].text, "Safety|" + std::string(49, 'a') + "|" + std::string(60, 'b') + "|tail");
}

TEST_F(TimesheetFormTest, CancelledNewTimesheetLeavesNoLines) {
  ASSERT_TRUE(co.open("ARINVC"));
  ui::Script s;
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "7").press("?Insert").tab("?TabWeekly").press("?Insert2").press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(db::records(PRTH.file()), 0);
  EXPECT_EQ(db::records(PRTD.file()), 0);   // neither the day's line nor the grid's week is left behind
}

}  // namespace
}  // namespace tstest
