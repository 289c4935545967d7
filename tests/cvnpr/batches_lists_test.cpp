// Lists over held rows as the batch window uses them: header order by hidden values, tree rows, the
// highlight kept by id; the timesheet form's hand-back to the batch window, and its entry lists read
// a page at a time.
#include <gtest/gtest.h>

#include "cvnpr/exports.h"
#include "platform/framework/queue_list.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

std::vector<std::string> shownNames(const fw::QueueListClass& l) {
  std::vector<std::string> out;
  for (long r = 1; r <= l.Records(); ++r) out.push_back(l.Shown(r)->fields[0]);
  return out;
}

TEST(QueueList, OrdersByHiddenValuesKeepsChildrenWithTheirParentAndFollowsTheHighlight) {
  fw::WindowManager wm;
  auto w = std::make_unique<ui::Window>("LIST");
  ui::Control& c = w->add(ui::Kind::List, "?List");
  c.format = ui::ListFormat::parse("80L(2)|M~Name~@s20@40R(2)|M~Id~@n5@");
  wm.SetWindow(std::move(w));
  fw::QueueListClass list;
  list.Init(wm, wm.Feq("?List"));
  auto add = [&](const char* name, const char* id, std::vector<std::string> order, int level = 1) {
    fw::QueueRow& r = list.Add();
    r.fields = {name, id};
    r.order = std::move(order);
    r.id = std::atol(id);
    r.level = level;
  };
  add("Ann Smith", "1", {"SMITH", "ANN"});
  add("  line", "11", {}, 2);
  add("Bob Brown", "2", {"BROWN", "BOB"});
  add("Al Brown", "3", {"BROWN", "AL"});
  list.SetColumnOrder(1, {0, 1});
  list.Display();
  list.SelectId(2);
  list.OrderByColumn(1, false);
  EXPECT_EQ(shownNames(list), (std::vector<std::string>{"Al Brown", "Bob Brown", "Ann Smith", "  line"}));
  EXPECT_EQ(list.CurrentId(), 2);
  list.OrderByColumn(2, true);   // numbers as numbers
  EXPECT_EQ(shownNames(list), (std::vector<std::string>{"Al Brown", "Bob Brown", "Ann Smith", "  line"}));
  list.OrderByColumn(0, false);
  list.Toggle(1);                // Ann Smith collapses
  EXPECT_EQ(shownNames(list), (std::vector<std::string>{"Ann Smith", "Bob Brown", "Al Brown"}));
  EXPECT_EQ(list.CurrentId(), 2);
  // Banding: the second row shown has the button-face background.
  EXPECT_EQ(wm.W()[wm.Feq("?List")].cellColour(2, 1).bg, 0x8000000FL);
}

class HandBackTest : public BatchFixture {
 protected:
  void TearDown() override {
    cvnpr::RegisterExport("UpdatePRTimHd", "", {});
    BatchFixture::TearDown();
  }
};

TEST_F(HandBackTest, ASavedTimesheetOpensTheNextAndAChosenEmployeeIsChangedFirst) {
  addBatch(1);
  addEntry(1, 7, end);
  addEntry(1, 8, end);
  std::vector<std::string> calls;
  // A stand-in timesheet form: the first new timesheet is saved (0.5), the second names employee 8's
  // existing timesheet, the change and the new form after it are cancelled.
  cvnpr::RegisterExport("UpdatePRTimHd", "", [&] {
    const int request = GLOBALREQUEST;
    calls.push_back(std::to_string(request) + ":" + std::to_string(PRTH.EmployeeID));
    if (calls.size() == 1) DECIMALVARIABLE = rt::Decimal::fromRaw(5, 1);
    else if (calls.size() == 2) DECIMALVARIABLE = 8;
    else DECIMALVARIABLE = 0;
    GLOBALRESPONSE = 1;
  });
  ui::Script s;
  s.on("BrowsePRBatch").press("?INSERT").post(ui::Event::User).post(ui::Event::User).post(ui::Event::User).close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(calls, (std::vector<std::string>{"1:0", "1:0", "2:8", "1:0"}));
  EXPECT_EQ(rt::Decimal(DECIMALVARIABLE).sign(), 0);
}

// The entry lists read a page at a time: a batch longer than a page still gives every entry to the
// commands that take all of them, and the hand-back finds an employee's timesheet below the page.
TEST_F(HandBackTest, ABatchLongerThanAPageHandsBackAndMovesEveryEntry) {
  addBatch(1);
  addBatch(2);
  constexpr int kEntries = 60;
  for (int i = 0; i < kEntries; ++i) addEntry(1, 7, end);
  const auto last = addEntry(1, 9, end);
  std::vector<std::string> calls;
  cvnpr::RegisterExport("UpdatePRTimHd", "", [&] {
    calls.push_back(std::to_string(GLOBALREQUEST) + ":" + std::to_string(PRTH.TimesheetID));
    DECIMALVARIABLE = calls.size() == 1 ? 9 : 0;
    GLOBALRESPONSE = 2;
  });
  ui::Script s;
  s.on("BrowsePRBatch")
      .press("?INSERT")
      .post(ui::Event::User)
      .key(ui::Key::MouseRight, "?LIST")
      .popup(2)                       // "Move All"
      .choose("?BROWSE:1", 2)
      .key(ui::Key::MouseRight, "?BROWSE:1")
      .popup("Paste")
      .close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(calls, (std::vector<std::string>{"1:0", "2:" + std::to_string(last), "1:0"}));
  EXPECT_EQ(entriesOf(1), 0);
  EXPECT_EQ(entriesOf(2), kEntries + 1);
}

// Another batch's entries show from their first, whichever way their numbers sort as text.
TEST_F(HandBackTest, ChoosingAnotherBatchShowsItsEntriesFromTheTop) {
  addBatch(2);
  addBatch(10);
  for (int i = 0; i < 30; ++i) addEntry(2, 7, end);
  const auto first = addEntry(10, 8, end);
  for (int i = 0; i < 29; ++i) addEntry(10, 8, end);
  ui::Script s;
  s.on("BrowsePRBatch")
      .choose("?BROWSE:1", 1)
      .choose("?BROWSE:1", 2)
      .expectRow("?LIST", 1, std::to_string(first) + "|8|Bob Brown||||3/13/26|Timesheet")
      .close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

// A header order holds every row of the batch; it lasts while the window is open, also when the
// lists are read again after a form.
TEST_F(HandBackTest, AHeaderOrderLastsAcrossAReloadAndGoesBackOnTheThirdClick) {
  addBatch(1);
  const auto smith = addEntry(1, 7, end), brown = addEntry(1, 8, end), adams = addEntry(1, 9, end);
  cvnpr::RegisterExport("UpdatePRTimHd", "", [] { GLOBALRESPONSE = 2; });
  auto row = [&](unsigned long id, const char* emp, const char* name) {
    return std::to_string(id) + "|" + emp + "|" + name + "||||3/13/26|Timesheet";
  };
  ui::Script s;
  s.on("BrowsePRBatch")
      .header("?LIST", 3)
      .expectRow("?LIST", 1, row(adams, "9", "Cid Adams"))
      .expectRow("?LIST", 3, row(smith, "7", "Ann Smith"))
      .press("?CHANGE")
      .expectRow("?LIST", 1, row(adams, "9", "Cid Adams"))
      .header("?LIST", 3)
      .expectRow("?LIST", 1, row(smith, "7", "Ann Smith"))
      .expectRow("?LIST", 2, row(brown, "8", "Bob Brown"))
      .header("?LIST", 3)
      .expectRow("?LIST", 1, row(smith, "7", "Ann Smith"))
      .expectRow("?LIST", 3, row(adams, "9", "Cid Adams"))
      .close();
  s.run([] { BrowsePRBatch(); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

}  // namespace
