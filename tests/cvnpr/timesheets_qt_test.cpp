// The timesheet form on the desktop: a week in the weekly grid reaches the Qt list with its day
// columns, and a picture of the form is kept for a look by eye.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/framework/file_manager.h"
#include "platform/ui/events.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

// The widgets need a process of their own: a report earlier in this program leaves a Qt application
// without widgets behind. The test runs itself again for the one case below.
TEST(TimesheetQt, WeeklyGridShowsTheWeek) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const std::string cmd = "'" + self + "' --gtest_also_run_disabled_tests --gtest_brief=1 "
                          "--gtest_filter=TimesheetTest.DISABLED_QtWeeklyGridShowsTheWeek > /dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

TEST_F(TimesheetTest, DISABLED_QtWeeklyGridShowsTheWeek) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open("PREMP") && co.addEmployee(7, "Smith", "Ann"));
  PRB.BatchID = 3;
  ASSERT_TRUE(db::get(PRB.KEYBATCHID));
  PRB.DefaultTimesheetType = "W";
  ASSERT_TRUE(db::put(PRB.file()));
  ASSERT_TRUE(addHeader(40, 7));
  for (int d = 1; d <= 5; ++d) ASSERT_TRUE(addLine(40, 1, kEnd - 6 + d, "8", "0", 20));
  const auto png = std::filesystem::temp_directory_path() / "cvn_timesheet_qt.png";
  std::filesystem::remove(png);
  std::vector<std::vector<std::string>> rows;
  bool saved = false;
  char arg0[] = "test_cvnpr";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    std::thread probe([&] {
      using namespace std::chrono_literals;
      ui::Window* w = nullptr;
      for (int i = 0; i < 500 && !(w = ui::shownWindow("UpdatePRTimHd")); ++i) std::this_thread::sleep_for(10ms);
      for (int i = 0; w && i < 500 && rows.empty(); ++i) {
        rows = ui::shownListRows(*w, "?List2");
        std::this_thread::sleep_for(10ms);
      }
      if (w) {
        saved = ui::saveWindowPng(*w, png.string());
        w->post(ui::Event::CloseWindow);
      } else {
        ui::postCloseDown();
      }
    });
    fw::access(PRB.file()).Open();
    fw::access(PRTH.file()).Open();
    PRB.BatchID = 3;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = 40;
    db::get(PRTH.KEYTIMESHEETID);
    GLOBALREQUEST = 2;
    UpdatePRTimHd();
    fw::access(PRTH.file()).Close();
    fw::access(PRB.file()).Close();
    probe.join();
  });
  ASSERT_EQ(rows.size(), 1u);
  // three lines a row: distribution, codes and equipment; the three rates; a day's three hours
  ASSERT_EQ(rows[0].size(), 6u + 3 * 7);
  EXPECT_EQ(rows[0][0], "5000-");
  EXPECT_EQ(rows[0][3], "20.000");
  EXPECT_EQ(rows[0][4], "30.000");    // the overtime rate under it
  EXPECT_EQ(rows[0][6], "");          // Sunday: no hours
  EXPECT_EQ(rows[0][9], "8.00");      // Monday's regular hours
  EXPECT_EQ(rows[0][21], "8.00");     // Friday's
  EXPECT_EQ(rows[0][24], "");         // Saturday
  EXPECT_TRUE(saved);
  EXPECT_EQ(linesOf(40).size(), 5u);  // closed without OK: the grid went back to the file
}

}  // namespace
}  // namespace tstest
