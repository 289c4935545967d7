// The employee search, the superintendent picker and the overview password window.
#include <cstdio>

#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

class SearchTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    ASSERT_TRUE(addEmp(1, "Adams", "Al", 1, [](PREMP_Record& e) {
      e.Address1 = "12 Main St.";
      e.City = "Provo";
      e.State = "UT";
      e.Zip = "84601";
    }));
    ASSERT_TRUE(addEmp(2, "Stone", "Jermain", 1));   // the name "Jermain Stone" holds main st
    ASSERT_TRUE(addEmp(3, "Irwin", "Ira", 0, [](PREMP_Record& e) { e.Zip = "99999"; }));
    ASSERT_TRUE(addEmp(4, "Toms", "Ted", 0, [](PREMP_Record& e) {
      terminated(e);
      e.Phone = "555-0101";
    }));
  }
  // Runs the search with the list's flags, types text (nullptr: nothing), picks a row and answers the
  // employee handed back.
  std::uint32_t search(std::uint8_t active, std::uint8_t inactive, const char* text, long row, bool ok = true) {
    cvnpr::SearchRequest = {0, active, inactive};
    ui::Script s;
    auto on = s.on("SearchPREmp");
    if (text) on.type("?SearchText", text);
    if (row) on.choose("?ResultList", row);
    on.press(ok ? "OK" : "Cancel");
    s.run(SearchPREmp);
    EXPECT_TRUE(s.ok()) << (text ? text : "") << ": " << s.failure();
    return cvnpr::SearchRequest.EmployeeID;
  }
};

TEST_F(SearchTest, TextMatchesNameAndAddressInNameOrder) {
  struct Case {
    std::uint8_t active, inactive;
    const char* text;
    long row;
    std::uint32_t expected;
  } cases[] = {
      {1, 1, "main st", 1, 1},     // 12 Main St. (Adams first in name order)
      {1, 1, "main st", 2, 2},     // Jermain Stone: in the name
      {1, 1, "84601", 1, 1},       // the ZIP code is searched
      {1, 1, "555-0101", 0, 0},    // the phone is not: nothing matches, nothing is handed back
      {1, 1, "  ", 4, 4},          // blank: everyone loaded (Adams, Irwin, Stone, Toms)
      {1, 1, nullptr, 3, 2},       // nothing typed: the whole pool
      {1, 0, "i", 2, 2},           // inactive and terminated not loaded: Adams (Main), Stone
      {0, 1, "t", 1, 4},           // only status 0 loaded (Irwin, Toms): Toms
      {1, 1, "zzz", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(search(c.active, c.inactive, c.text, c.row), c.expected) << (c.text ? c.text : "none");
  EXPECT_EQ(search(1, 1, "main", 1, false), 0u);   // Cancel hands back nothing
}

TEST_F(SearchTest, ResultsBeyondTheFirstPageComeInNameOrder) {
  // 60 more employees, every third living on Oak Rd; the result list shows 14 rows a page.
  for (int i = 0; i < 60; ++i) {
    char last[8];
    std::snprintf(last, sizeof last, "N%02d", 59 - i);   // added in reverse name order
    ASSERT_TRUE(addEmp(10 + i, last, "X", 1, [i](PREMP_Record& e) { e.Address1 = i % 3 == 0 ? "1 Oak Rd" : "2 Elm St"; }));
  }
  // Matches in name order: N02, N05, ..., N59 (20 rows); the 16th is N47, employee 10 + 59 - 47.
  cvnpr::SearchRequest = {0, 1, 1};
  ui::Script s;
  auto on = s.on("SearchPREmp").type("?SearchText", "oak rd").choose("?ResultList", 14);
  on.key(ui::Key::Down, "?ResultList").key(ui::Key::Down, "?ResultList").press("OK");
  s.run(SearchPREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::SearchRequest.EmployeeID, 22u);
}

TEST_F(SearchTest, DoubleClickChooses) {
  cvnpr::SearchRequest = {0, 1, 1};
  ui::Script s;
  s.on("SearchPREmp").type("?SearchText", "provo").doubleClick("?ResultList", 1);
  s.run(SearchPREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(cvnpr::SearchRequest.EmployeeID, 1u);
}

TEST_F(SearchTest, AddressText) {
  db::clear(PRE);
  PRE.Address1 = "12 Main St.";
  PRE.Address2 = "Apt 4";
  PRE.State = "UT";
  PRE.Zip = "84601";
  EXPECT_EQ(cvnpr::EmployeeSearchAddress(), "12 Main St., Apt 4, UT 84601");
  db::clear(PRE);
  PRE.Zip = "84601";
  EXPECT_EQ(cvnpr::EmployeeSearchAddress(), " 84601");   // the ZIP always follows a blank
}

TEST_F(SearchTest, SuperintendentPicker) {
  auto super = [](PREMP_Record& e) { e.Superintendent = 1; };
  ASSERT_TRUE(addEmp(5, "Young", "Yul", 0, super));   // inactive superintendents are listed
  ASSERT_TRUE(addEmp(6, "Boyd", "Bo", 1, super));
  struct Case {
    int request;
    const char* how;
    int response, employee;
  } cases[] = {{4, "select", 1, 5}, {4, "double", 1, 6}, {4, "enter", 1, 5}, {4, "close", 2, 0}, {0, "close", 1, 0}};
  for (const auto& c : cases) {
    std::string how = c.how;
    ui::Script s;
    auto on = s.on("SelectSuper");   // Boyd, Young
    if (how == "select") on.choose("?List", 2).press("&Select");
    if (how == "double") on.doubleClick("?List", 1);
    if (how == "enter") on.choose("?List", 2).key(ui::Key::Enter, "?List");
    if (how == "close") on.press("Close");
    GLOBALREQUEST = c.request;
    s.run(SelectSuper);
    ASSERT_TRUE(s.ok()) << how << ": " << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, c.response) << how;
    if (c.employee) {
      EXPECT_EQ(PRE.EmployeeID, c.employee) << how;
    }
  }
}

class PasswordTest : public EmployeesTest {};

TEST_F(PasswordTest, SetChangeRemoveAndRefuse) {
  struct Case {
    const char* stored;
    std::vector<std::pair<const char*, const char*>> typed;   // (entry, text) in order
    const char* button;                                       // "OK" or "Cancel"
    const char* removal;                                      // answer to the removal question, nullptr: not asked
    const char* expected;
    bool refused;                                             // "Invalid Password" shown
  } cases[] = {
      {"", {{"?NewPassword", "abc"}}, "OK", nullptr, "abc", false},
      {"", {}, "OK", "&Yes", "", false},                      // blank equals blank: asks, stays blank
      {"Secret", {{"?CurrentPassword", "Secret"}, {"?NewPassword", "New1"}}, "OK", nullptr, "New1", false},
      {"Secret", {{"?CurrentPassword", "secret"}}, "OK", nullptr, "Secret", true},   // letter case counts
      {"Secret", {{"?CurrentPassword", " Secret"}}, "OK", nullptr, "Secret", true},  // so do blanks
      {"Secret", {{"?CurrentPassword", "Secret"}}, "OK", "&Yes", "", false},
      {"Secret", {}, "OK", nullptr, "Secret", false},        // not confirmed: closes, unchanged
      {"Secret", {{"?CurrentPassword", "Secret"}, {"?NewPassword", "New1"}}, "Cancel", nullptr, "Secret", false},
  };
  for (const auto& c : cases) {
    db::clear(PRE);
    PRE.Password = c.stored;
    ui::Script s;
    auto on = s.on("EditOVPassword");
    for (const auto& [entry, text] : c.typed) on.type(entry, text);
    on.press(c.button);
    if (c.removal) on.answer("Confirm Password Removal", c.removal);
    s.run(EditOVPassword);
    ASSERT_TRUE(s.ok()) << c.stored << " " << c.button << ": " << s.failure();
    EXPECT_EQ(PRE.Password.clip(), c.expected) << c.stored << " " << c.button;
    EXPECT_EQ(s.shown("Invalid Password"), c.refused) << c.stored;
    EXPECT_EQ(GLOBALRESPONSE, std::string(c.button) == "OK" ? 1 : 2);
  }
}

TEST_F(PasswordTest, RemovalDeclinedKeepsTheWindowOpen) {
  db::clear(PRE);
  PRE.Password = "Secret";
  ui::Script s;
  s.on("EditOVPassword").type("?CurrentPassword", "Secret").press("OK").answer("Confirm Password Removal", "&No")
      .type("?NewPassword", "Other").press("OK");
  s.run(EditOVPassword);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(PRE.Password.clip(), "Other");
}

TEST_F(PasswordTest, NewPasswordIsClosedUntilTheCurrentOneIsConfirmed) {
  db::clear(PRE);
  PRE.Password = "Secret";
  ui::Script s;
  s.on("EditOVPassword").type("?NewPassword", "x");
  s.run(EditOVPassword);
  EXPECT_FALSE(s.ok());   // disabled: cannot be typed into
  EXPECT_EQ(PRE.Password.clip(), "Secret");
}

}  // namespace
}  // namespace emptest
