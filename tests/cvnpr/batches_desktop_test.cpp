// The payroll processing window and the batch form on the desktop, each script run headless and on
// the Qt widgets (offscreen): Help and F7, an entry dragged onto another batch, a job timesheet added.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cvnpr/exports.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/rt/launch.h"
#include "platform/rt/picture.h"
#include "platform/suite/spell_check.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/fiscal_year.h"

namespace {

using Mode = ui::Script::Mode;

class BatchDesktop : public BatchFixture, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BatchFixture::SetUp();
    ASSERT_TRUE(testfx::AddFiscalYear(2026));   // a posting lands in the period of its date
  }
};

// Help opens each window's topic; F7 in the batch form checks the description's spelling.
TEST_P(BatchDesktop, HelpAndSpellingOnTheBatchWindows) {
  if (!suite::SpellDictionaryAvailable()) GTEST_SKIP() << "no en_US dictionary";
  addBatch(1);
  rt::RecordingLauncher launcher;
  rt::ScopedLauncher scoped(launcher);
  HELPNAME = co.folder() + "/help/cvn.chm";
  ui::Script s(GetParam());
  s.on("BrowsePRBatch").press("?HELP").press("?CHANGE:3");
  s.on("UpdatePRBatch")
      .type("?PRB:Description", "Weekly pyroll")
      .key(ui::Key::F7, "?PRB:Description")
      .popup("payroll")
      .answer("Spelling", 1)
      .expect("?PRB:Description", "Weekly payroll")
      .press("?HELP")
      .press("?CANCEL").answer("Confirm Cancel", "&Yes");
  s.on("BrowsePRBatch").close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The spelling check is complete."));
  const auto req = launcher.requests();
  ASSERT_EQ(req.size(), 2u);
  EXPECT_EQ(req[0].file, "file://" + co.folder() + "/help/html/PR_Timesheets.htm");
  EXPECT_EQ(req[1].file, "file://" + co.folder() + "/help/html/PR_Timesheet_Batch.htm");
}

// The highlighted timesheet dragged onto the second batch moves there; the job tab refuses drops.
TEST_P(BatchDesktop, AnEntryDraggedOntoAnotherBatchMovesThere) {
  addBatch(1);
  addBatch(2);
  addLine(addEntry(1, 7, end), 7, end);
  addLine(addEntry(1, 8, end), 8, end);
  ui::Script s(GetParam());
  s.on("BrowsePRBatch")
      .expectRow("?LIST", 0, "2")
      .choose("?LIST", 2)
      .dragDrop("FromList1", "?BROWSE:1", 2)
      .expectRow("?LIST", 0, "1")
      .snapshot((std::filesystem::current_path() / "cvn_batch_window_after_drag.png").string())
      .tab("?SHEET1", 2)
      .dragDrop("FromList2", "?BROWSE:1", 2)
      .answer("Unable to Move", "OK")
      .close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(entriesOf(1), 1);
  EXPECT_EQ(entriesOf(2), 1);
}

// A new batch's first timesheet asks its period end, though the session keeps another batch's (last
// week's); a batch that holds timesheets goes on with the kept one without asking.
TEST_P(BatchDesktop, ANewBatchsFirstTimesheetAsksThePeriodEnd) {
  addBatch(1);
  addBatch(2);
  addLine(addEntry(1, 7, end), 7, end);
  cvnpr::PERIODENDDATE = end;   // batch 1's week, entered before in this session
  const std::string nextWeek = rt::format(static_cast<long long>(end + 7), "@d1");
  ui::Script s(GetParam());
  auto w = s.on("BrowsePRBatch");
  if (GetParam() == Mode::Qt) w.key(ui::Key::Down, "?BROWSE:1");
  else w.choose("?BROWSE:1", 2);
  w.expectHighlight("?BROWSE:1", "|2||Batch 2").press("?INSERT");
  auto ask = s.on("SetPayPeriod");
  if (GetParam() == Mode::Qt)
    ask.snapshot((std::filesystem::temp_directory_path() / "cvn_new_batch_period_end.png").string());
  ask.type("?PERIODENDDATE", nextWeek).press("?Button2");
  s.on("UpdatePRTimHd").expect("?PRTH:EndDate", nextWeek).press("?Cancel");
  auto back = s.on("BrowsePRBatch");
  if (GetParam() == Mode::Qt) back.key(ui::Key::Up, "?BROWSE:1");
  else back.choose("?BROWSE:1", 1);
  back.expectHighlight("?BROWSE:1", "|1||Batch 1").press("?INSERT");
  // batch 1 holds a timesheet: no question, the kept period end (the one just asked) is taken
  s.on("UpdatePRTimHd").expect("?PRTH:EndDate", nextWeek).press("?Cancel");
  s.on("BrowsePRBatch").close();
  s.run([] { BrowsePRBatch(); });
  cvnpr::PERIODENDDATE = 0;
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

// Posting two tagged batches says what went: the batches, their timesheets and the gross pay the
// posting computed (8 hours at 20.00, 25.50 and 18.25: 160.00 + 204.00 + 146.00 = 510.00).
TEST_P(BatchDesktop, PostingTaggedBatchesSaysWhatWasPosted) {
  addBatch(1);
  addBatch(2);
  const struct {
    std::uint16_t batch, employee;
    double rate;
  } entries[] = {{1, 7, 20.00}, {1, 8, 25.50}, {2, 9, 18.25}};
  for (const auto& e : entries) {
    addLine(addEntry(e.batch, e.employee, end), e.employee, end);
    PRTD.RegRate = e.rate;
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  ui::Script s(GetParam());
  auto w = s.on("BrowsePRBatch");
  w.press("?DASTAG");
  if (GetParam() == Mode::Qt) w.key(ui::Key::Down, "?BROWSE:1");
  else w.choose("?BROWSE:1", 2);
  w.expectHighlight("?BROWSE:1", "|2||Batch 2").press("?DASTAG").press("?POST").answer("Posting Complete", "OK").close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::string said;
  for (const auto& m : s.messages()) said += m.caption + ": " + m.text + "\n";
  EXPECT_TRUE(s.shown("Posted 2 batches with 3 timesheets.|Total gross pay: $510.00.")) << said;
  EXPECT_EQ(db::records(PRTR.file()), 3);
}

// A job timesheet added on the Time by Job tab with batch 2 highlighted is batch 2's, and so is the
// timesheet its line goes to.
TEST_P(BatchDesktop, AJobTimesheetAddedOnTheJobTabIsTheHighlightedBatchs) {
  addBatch(1);
  addBatch(2);
  JCH.JobID = "1001";
  ASSERT_TRUE(db::get(JCH.KEYJOBID));
  JCH.Active = 1;
  ASSERT_TRUE(db::put(JCH.file()));
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", [] {
    db::primeAutoNumber(PRTD.KEYDETAILID);
    PRTD.EmployeeID = 8;
    PRTD.RecordType = 1;
    PRTD.DetailType = "Job";
    PRTD.JobID = PRTHJ.JobID.view();
    PRTD.JobTimesheetID = PRTHJ.JobTimesheetID;
    PRTD.RegHours = 8;
    GLOBALRESPONSE = db::add(PRTD.file()) ? 1 : 2;
    cvnpr::RepeatInsert = 0;
  });
  ui::Script s(GetParam());
  auto w = s.on("BrowsePRBatch");
  if (GetParam() == Mode::Qt) w.key(ui::Key::Down, "?BROWSE:1");
  else w.choose("?BROWSE:1", 2);
  w.expectHighlight("?BROWSE:1", "|2||Batch 2").tab("?SHEET1", 2).press("?INSERT:2");
  s.on("UpdatePRTimHdJob").type("?PRTHJ:JobID", "1001").press("?Insert").press("?OK");
  s.on("BrowsePRBatch")
      .expectRow("?LIST:2", 0, "1")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_batch_window_job_added.png").string())
      .close();
  s.run([] { BrowsePRBatch(); });
  cvnpr::RegisterExport("UpdatePRTimDetJob", "", {});
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(db::records(PRTHJ.file()), 1);
  db::set(PRTHJ.file());
  ASSERT_TRUE(db::next(PRTHJ.file()));
  EXPECT_EQ(PRTHJ.BatchID.clip(), "2");
  PRTH1.BatchID = "2";
  PRTH1.EmployeeID = 8;
  EXPECT_TRUE(db::get(PRTH1.KEYBATCHEMPLOYEE));
}

INSTANTIATE_TEST_SUITE_P(Drivers, BatchDesktop, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
