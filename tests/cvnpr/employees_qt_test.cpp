// The employee list on the desktop: opened through the Qt driver (offscreen) on a small company, its
// rows reach the Qt list widget, and a picture of it is saved for a look by eye.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/ui/events.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

TEST_F(EmployeesTest, QtListShowsTheRowsOfTheEmployeeList) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(addEmp(1, "Adams", "Al"));
  ASSERT_TRUE(addEmp(2, "Irwin", "Ida", 0));
  ASSERT_TRUE(addEmp(3, "Toms", "Ted", 0, terminated));
  // In the build folder the test runs in: test programs of other builds, running at the same time,
  // would remove a picture of the shared temporary folder under this one.
  const auto png = std::filesystem::current_path() / "cvn_employees_qt.png";
  std::filesystem::remove(png);
  std::vector<std::vector<std::string>> rows;
  bool saved = false;
  char arg0[] = "test_cvnpr";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    std::thread probe([&] {
      // The widgets fill as the driver's messages reach the GUI thread, which the test cannot wait on:
      // it looks again until they show, a minute being only the limit for a window that never comes.
      using namespace std::chrono_literals;
      const auto stuck = std::chrono::steady_clock::now() + 1min;
      ui::Window* w = nullptr;
      while (std::chrono::steady_clock::now() < stuck && !(w = ui::shownWindow("BrowsePREmp"))) std::this_thread::sleep_for(10ms);
      while (w && std::chrono::steady_clock::now() < stuck && rows.size() < 3) {
        rows = ui::shownListRows(*w, "?List");
        std::this_thread::sleep_for(10ms);
      }
      if (w) {
        saved = ui::saveWindowPng(*w, png.string());
        w->post(ui::Event::CloseWindow);
      } else {
        ui::postCloseDown();
      }
    });
    BrowsePREmp();
    probe.join();
  });
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][0], "Adams, Al");
  EXPECT_EQ(rows[1][0], "Irwin, Ida");
  EXPECT_EQ(rows[2][0], "Toms, Ted");
  EXPECT_EQ(rows[0][1], "1");
  EXPECT_TRUE(saved);
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
}  // namespace emptest
