// The employee list on the desktop: opened through the Qt driver (offscreen) on a small company, its
// rows reach the Qt list widget as the list formats them, and a picture of it is saved for a look by eye.
#include <cstdlib>
#include <filesystem>

#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

// "Pay Type" shows each employee's pay type: Adams is hourly, paid by direct deposit.
TEST_F(EmployeesTest, QtListShowsTheRowsOfTheEmployeeList) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(addEmp(1, "Adams", "Al", 1, [](PREMP_Record& e) {
    e.PayType = "Hourly";
    e.DirectDeposit = 1;
    e.DirectDepositFullAmt = 1;
  }));
  ASSERT_TRUE(addEmp(2, "Irwin", "Ida", 0, [](PREMP_Record& e) { e.PayType = "Salary"; }));
  ASSERT_TRUE(addEmp(3, "Toms", "Ted", 0, terminated));
  // In the build folder the test runs in: test programs of other builds, running at the same time,
  // would remove a picture of the shared temporary folder under this one.
  const auto png = std::filesystem::current_path() / "cvn_employees_qt.png";
  std::filesystem::remove(png);
  ui::Script s(ui::Script::Mode::Qt);
  s.on("BrowsePREmp")
      .expectVisibleRows("?List", 3)
      .expectRows("?List", {"Adams, Al|1", "Irwin, Ida|2", "Toms, Ted|3"})
      .expectRow("?List", 1, "Adams, Al|1|||||000-00-0000|Hourly")
      .expectRow("?List", 2, "Irwin, Ida|2|||||000-00-0000|Salary")
      .expectReadable("?List")
      .snapshot(png.string())
      .close();
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(std::filesystem::exists(png));
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
}  // namespace emptest
