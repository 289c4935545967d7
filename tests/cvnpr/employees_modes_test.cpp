// The employee list and its search as a clerk uses them, each script run headless and on the Qt
// widgets (offscreen): what one passes the other must pass.
#include <cstdlib>
#include <filesystem>

#include "platform/ui/events.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/employees_fixture.h"

// Qt and the font configuration it loads keep a few process-wide allocations past the end of Qt's
// application object.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libfontconfig\n";
}

namespace emptest {
namespace {

using Mode = ui::Script::Mode;

class EmployeesModes : public EmployeesTest, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EmployeesTest::SetUp();
  }
  // 60 employees whose last names run through the alphabet: "Aname00", "Bname01" ...
  void addMany() {
    for (int i = 0; i < 60; ++i) {
      const std::string last = std::string(1, static_cast<char>('A' + i % 26)) + "name" + (i < 10 ? "0" : "") + std::to_string(i);
      ASSERT_TRUE(addEmp(i + 1, last.c_str(), "Fi"));
    }
  }
};

TEST_P(EmployeesModes, SearchTextIsBlankAndEnterRunsGo) {
  ASSERT_TRUE(addEmp(1, "Adams", "Al", 1, [](PREMP_Record& e) { e.Address1 = "12 Main St."; }));
  ASSERT_TRUE(addEmp(2, "Stone", "Jermain"));
  ASSERT_TRUE(addEmp(3, "Irwin", "Ira"));
  ui::Script s(GetParam());
  s.on("BrowsePREmp").press("?Search");
  s.on("SearchPREmp")
      .expect("?SearchText", "")               // no padding to type after
      .type("?SearchText", "stone")
      .key(ui::Key::Enter, "?SearchText")      // Go, not OK: the window stays
      .expectRows("?ResultList", {"2"})
      .expectReadable("?ResultList")
      .press("OK");
  s.on("BrowsePREmp").expectHighlight("?List", "Stone, Jermain").close();
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_P(EmployeesModes, SearchResultsAreReadableAndTheClickedRowHighlighted) {
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(addEmp(i, ("Name" + std::to_string(i)).c_str(), "Fi"));
  ui::Script s(GetParam());
  s.on("BrowsePREmp").press("?Search");
  s.on("SearchPREmp").expectReadable("?ResultList").choose("?ResultList", 3).expectHighlight("?ResultList", "3")
      .expectReadable("?ResultList")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_employee_search.png").string())  // Qt: for a look by eye
      .press("Cancel");
  s.on("BrowsePREmp").close();
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_P(EmployeesModes, LettersTypedInTheListReachItsLocator) {
  addMany();
  ui::Script s(GetParam());
  s.on("BrowsePREmp")
      .press("?Locator")                       // the locator box hands the focus to the list
      .expectFocus("?List")
      .key(ui::Key::Letter('m'))
      .expect("?Locator", "M")
      .expectHighlight("?List", "Mname12, Fi")
      .key(ui::Key::Letter('n'))
      .key(ui::Key::Letter('a'))
      .key(ui::Key::Letter('m'))
      .key(ui::Key::Letter('e'))
      .key(ui::Key::Letter('3'))
      .expect("?Locator", "MNAME3")
      .expectHighlight("?List", "Mname38, Fi")
      .close();
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_P(EmployeesModes, PagingFillsTheListAndKeepsTheHighlight) {
  addMany();
  ui::Script s(GetParam());
  s.on("BrowsePREmp")
      .expectVisibleRows("?List", 18)           // rows fill the list's height
      .expectRows("?List", {"Aname00, Fi", "Aname26, Fi", "Aname52, Fi", "Bname01, Fi"})
      .key(ui::Key::PgDn, "?List")
      .expectHighlight("?List", "Gname06, Fi")  // row 19 of the name order
      .key(ui::Key::PgUp, "?List")
      .expectHighlight("?List", "Aname00, Fi")
      .wheel("?List", 2)                        // two notches down: two rows
      .expectHighlight("?List", "Aname52, Fi")
      .scrollDrag("?List", 50)                  // the thumb let go half-way: "M"
      .expectHighlight("?List", "Mname12, Fi")
      .key(ui::Key::Down, "?List")
      .expectHighlight("?List", "Mname38, Fi")
      .press("?SendTo");
  s.cancelDialog();
  s.on("BrowsePREmp")
      .expectHighlight("?List", "Mname38, Fi")  // Send To leaves the page as it was
      .key(ui::Key::PgDn, "?List")
      .expectHighlight("?List", "Rname43, Fi")  // a page on (18 rows), not the last row
      .expectReadable("?List")
      .snapshot((std::filesystem::temp_directory_path() / "cvn_employee_list.png").string())
      .close();
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_P(EmployeesModes, ClicksUnderTheSearchAreNotActedOnLater) {
  installForm();
  ASSERT_TRUE(addEmp(1, "Adams", "Al"));
  ui::Script s(GetParam());
  s.on("BrowsePREmp").press("?Search");
  s.on("BrowsePREmp").press("&Insert");         // the list lies under the search: nothing happens
  s.on("SearchPREmp").press("Cancel");
  s.on("BrowsePREmp").close();
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(formCalls.empty());
}

TEST_P(EmployeesModes, ColumnsShowTheirTextsAndHeadersSortAndComeBack) {
  ASSERT_TRUE(addEmp(25001, "Adams", "Al"));
  ASSERT_TRUE(addEmp(25003, "Baker", "Bo"));
  ASSERT_TRUE(addEmp(25002, "Cole", "Cy"));
  ui::Script s(GetParam());
  s.on("BrowsePREmp")
      .expectRows("?List", {"Adams, Al|25001", "Baker, Bo|25003", "Cole, Cy|25002"})
      .expectSort("?List", "")
      .header("?List", 2)
      .expectSort("?List", "+2")
      .expectRows("?List", {"Adams, Al|25001", "Cole, Cy|25002", "Baker, Bo|25003"})
      .header("?List", 2)
      .expectSort("?List", "-2")
      .expectRows("?List", {"Baker, Bo|25003", "Cole, Cy|25002", "Adams, Al|25001"})
      .header("?List", 2)                       // a third time: the list's own order again
      .expectSort("?List", "")
      .expectRows("?List", {"Adams, Al|25001", "Baker, Bo|25003", "Cole, Cy|25002"})
      .close();
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, EmployeesModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
}  // namespace emptest
