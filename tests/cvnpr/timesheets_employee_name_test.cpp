// Choosing the employee of a new timesheet by the first letters of a last name, headless and on the
// Qt widgets: several matches drop the name list down for the user to pick from.
#include <cstdlib>

#include "platform/suite/clipboard.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class TimesheetEmployeeNameTest : public TimesheetTest, public ::testing::WithParamInterface<ui::Script::Mode> {
 protected:
  void SetUp() override {
    TimesheetTest::SetUp();
    if (GetParam() == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.open("PREMP"));
    ASSERT_TRUE(co.addEmployee(7, "Smith", "Ann", 1));
    ASSERT_TRUE(co.addEmployee(10, "Smithers", "Jo", 1));
    ASSERT_TRUE(co.addEmployee(11, "Lee", "Kim", 1));
    cvnpr::RegisterExport("UpdatePRTimDetDaily", "", [] { GLOBALRESPONSE = 2; });
  }
};

TEST_P(TimesheetEmployeeNameTest, SeveralMatchesDropTheNameListDown) {
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd")
      .expectFocus("?ENTEREDEMPLOYEE")
      .type("?ENTEREDEMPLOYEE", "lee")              // one match: taken at once, nothing dropped
      .expect("?ENTEREDEMPLOYEE", "11")
      .expectDropped("?LOCALEMPLOYEENAME", false)
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.on("UpdatePRTimHd")
      .type("?ENTEREDEMPLOYEE", "smi")              // Smith and Smithers: the first is taken, the list drops
      .expect("?ENTEREDEMPLOYEE", "7")
      .expectFocus("?LOCALEMPLOYEENAME")
      .expectDropped("?LOCALEMPLOYEENAME")
      .pick("?LOCALEMPLOYEENAME", "Jo Smithers")
      .expectDropped("?LOCALEMPLOYEENAME", false)
      .expect("?ENTEREDEMPLOYEE", "10")
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run([] {
    openNew();
    openNew();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

TEST_P(TimesheetEmployeeNameTest, ARightClickOnTheEmployeeEntryPastes) {
  suite::clipboard().setText("11");
  ui::Script s(GetParam());
  s.on("UpdatePRTimHd").key(ui::Key::MouseRight, "?ENTEREDEMPLOYEE").popup("Paste").expect("?ENTEREDEMPLOYEE", "11")
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  suite::clipboard().setText("");
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

// Enter on the empty entry (or on 0) takes no employee: the entry stays open and the timesheet closed,
// and a number typed next is taken as on a first try.
TEST_P(TimesheetEmployeeNameTest, EnterOnAnEmptyEmployeeKeepsTheEntryOpen) {
  const std::string picture = testing::TempDir() + "timesheet_empty_employee.png";
  ui::Script s(GetParam());
  ui::Script::On on = s.on("UpdatePRTimHd");
  on.expectFocus("?ENTEREDEMPLOYEE")
      .key(ui::Key::Enter, "?ENTEREDEMPLOYEE")
      .expectFocus("?ENTEREDEMPLOYEE")
      .expectState("?ENTEREDEMPLOYEE", true, true)
      .expectState("?OK", true, false)
      .expectState("?Insert", true, false)
      .type("?ENTEREDEMPLOYEE", "0")
      .expectFocus("?ENTEREDEMPLOYEE")
      .expectState("?ENTEREDEMPLOYEE", true, true)
      .expect("?ENTEREDEMPLOYEE", "");
  if (GetParam() == ui::Script::Mode::Qt) on.snapshot(picture);
  on.type("?ENTEREDEMPLOYEE", "11")
      .expect("?ENTEREDEMPLOYEE", "11")
      .expectState("?ENTEREDEMPLOYEE", true, false)
      .expectState("?OK", true, true)
      .press("?Cancel").answer("Confirm Cancel", "&Yes");
  s.run(openNew);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.stepsLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Drivers, TimesheetEmployeeNameTest,
                         ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
}  // namespace tstest
