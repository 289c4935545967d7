// The employee list: names and colours, the status filter and its INI memory, picking, view mode,
// rights, executives, deleting, the Utah table repair, the services behind its buttons.
#include <algorithm>
#include <sys/stat.h>

#include <filesystem>
#include <thread>

#include "platform/rt/files.h"
#include "platform/ui/events.h"
#include "tests/cvnpr/employees_fixture.h"

namespace emptest {
namespace {

TEST(EmployeeListName, PreferredNameMiddleInitialAndSuffix) {
  struct Case {
    const char *first, *middle, *preferred, *suffix, *expected;
  } cases[] = {
      {"Robert", "", "Bob", "Jr.", "Smith, Bob Jr."},
      {"Robert", "  Lee", "", "Jr.", "Smith, Robert L. Jr."},
      {"Robert", "", "", "", "Smith, Robert"},
      {"Robert", "Lee", "Bob", "", "Smith, Bob"},   // the preferred name replaces first and middle
  };
  for (const auto& c : cases) {
    PRE.record() = PREMP_Record();
    db::clear(PRE);
    PRE.LastName = "Smith";
    PRE.FirstName = c.first;
    PRE.Middle = c.middle;
    PRE.PreferredName = c.preferred;
    PRE.Suffix = c.suffix;
    EXPECT_EQ(cvnpr::EmployeeListName(), c.expected);
  }
  // Cut to 50 characters.
  PRE.LastName = std::string(20, 'L');
  PRE.PreferredName = std::string(20, 'P');
  PRE.Suffix = "12345678";
  EXPECT_EQ(cvnpr::EmployeeListName().size(), 50u);
}

TEST(EmployeeListName, StatusColours) {
  db::clear(PRE);
  PRE.Status = 1;
  EXPECT_EQ(cvnpr::EmployeeStatusColours().fg, -1);
  PRE.Status = 0;
  EXPECT_EQ(cvnpr::EmployeeStatusColours().fg, 0x008000);
  EXPECT_EQ(cvnpr::EmployeeStatusColours().selFg, 0x00FF00);
  PRE.TerminationDate = 80000;
  EXPECT_EQ(cvnpr::EmployeeStatusColours().fg, 0x0000FF);
  EXPECT_EQ(cvnpr::EmployeeStatusColours().selFg, 0x8080FF);
}

class ListTest : public EmployeesTest {
 protected:
  void SetUp() override {
    EmployeesTest::SetUp();
    ASSERT_TRUE(addEmp(1, "Adams", "Al"));
    ASSERT_TRUE(addEmp(2, "Irwin", "Ida", 0));
    ASSERT_TRUE(addEmp(3, "Toms", "Ted", 0, terminated));
  }
  std::string ini() { return rt::getIni("Tessaly Corvane", "PREmployees", "<none>", cvnpr::EmployeeListIniFile()); }
};

TEST_F(ListTest, StatusFilterIsRememberedInTheIniFile) {
  struct Case {
    const char* stored;    // nullptr: no value
    const char* untick;    // a check box cleared while the list is open
    std::vector<std::string> listed;
    const char* after;
  } cases[] = {
      {nullptr, nullptr, {"Adams, Al", "Irwin, Ida", "Toms, Ted"}, "111"},
      {"110", nullptr, {"Adams, Al", "Irwin, Ida"}, "110"},
      {"1", nullptr, {"Adams, Al"}, "100"},          // missing characters read as 0
      {"1x1", nullptr, {"Adams, Al", "Toms, Ted"}, "101"},   // a letter reads as 0
      {"0a1", nullptr, {"Toms, Ted"}, "001"},
      {"210", nullptr, {"Irwin, Ida"}, "010"},       // only 1 ticks: a 2 hides the active employees
      {"111", "?ShowActive", {"Irwin, Ida", "Toms, Ted"}, "011"},
      {"   ", nullptr, {"Adams, Al", "Irwin, Ida", "Toms, Ted"}, "111"},   // blank: all
  };
  for (const auto& c : cases) {
    if (c.stored) {
      ASSERT_TRUE(rt::putIni("Tessaly Corvane", "PREmployees", c.stored, cvnpr::EmployeeListIniFile()));
    }
    data::clearSendToCalls();
    ui::Script s;
    auto on = s.on("BrowsePREmp");
    if (c.untick) on.check(c.untick, false);
    // Send To through the list's popup menu (its last item), then Close.
    on.key(ui::Key::MouseRight, "?List").popup("SendTo").popup(1).press("Close");
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << (c.stored ? c.stored : "none") << ": " << s.failure();
    EXPECT_EQ(sentNames(), c.listed) << (c.stored ? c.stored : "none");
    EXPECT_EQ(ini(), c.after) << (c.stored ? c.stored : "none");
    EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
  }
}

TEST_F(ListTest, NothingTickedEmptiesTheListAndDisablesSendTo) {
  ASSERT_TRUE(rt::putIni("Tessaly Corvane", "PREmployees", "000", cvnpr::EmployeeListIniFile()));
  ui::Script s;
  s.on("BrowsePREmp").press("?SendTo");
  s.run(BrowsePREmp);
  EXPECT_FALSE(s.ok());   // the Send To button cannot be pressed
  EXPECT_TRUE(data::sendToCalls().empty());
}

TEST_F(ListTest, PickingLeavesTheWholeEmployeeInTheBuffer) {
  EXECPR = 1;   // executives are picked with the executive right
  ASSERT_TRUE(addEmp(4, "Baker", "Bea", 1, [](PREMP_Record& e) {
    e.Email = "bea@example.com";
    e.Executive = 1;
  }));
  struct Case {
    const char* how;
    int response;
  } cases[] = {{"select", 1}, {"double", 1}, {"enter", 1}, {"close", 2}};
  for (const auto& c : cases) {
    std::string how = c.how;
    ui::Script s;
    auto on = s.on("BrowsePREmp");   // Adams, Baker, Irwin, Toms
    if (how == "select") on.choose("?List", 2).press("&Select");
    if (how == "double") on.doubleClick("?List", 2);
    if (how == "enter") on.choose("?List", 2).key(ui::Key::Enter, "?List");
    if (how == "close") on.choose("?List", 2).press("Close");
    db::clear(PRE);
    GLOBALREQUEST = fw::SelectRecord;
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << how << ": " << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, c.response) << how;
    if (c.response == 1) {
      EXPECT_EQ(PRE.EmployeeID, 4) << how;
      EXPECT_EQ(PRE.Email.clip(), "bea@example.com") << how;
      EXPECT_EQ(PRE.FullName.clip(), "Bea Baker") << how;
    }
  }
}

TEST_F(ListTest, APickerOpensOnTheCallersEmployee) {
  struct Case {
    int holds;
    std::uint8_t selectionMode;
    int picked;   // Select at once
  } cases[] = {{3, 0, 3}, {2, 0, 2}, {1, 0, 1}, {0, 0, 1}, {99, 0, 1}};
  ASSERT_TRUE(addEmp(4, "Baker", "Bea"));   // Adams 1, Baker 4, Irwin 2, Toms 3: employee 1 is on top anyway
  for (const auto& c : cases) {
    cvnpr::EmployeeSelectionMode = c.selectionMode;
    db::clear(PRE);
    PRE.EmployeeID = static_cast<std::uint16_t>(c.holds);
    ui::Script s;
    s.on("BrowsePREmp").press("&Select");
    GLOBALREQUEST = fw::SelectRecord;
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(PRE.EmployeeID, c.picked) << c.holds;
  }
  cvnpr::EmployeeSelectionMode = 0;
}

TEST_F(ListTest, ViewModeHasNoInsertChangeOrDelete) {
  for (const char* button : {"?Insert", "?Change", "?Delete", "?Select"}) {
    ui::Script s;
    s.on("BrowsePREmp").press(button);
    GLOBALREQUEST = fw::ViewRecord;
    s.run(BrowsePREmp);
    EXPECT_FALSE(s.ok()) << button;   // hidden: the step cannot be taken
  }
}

TEST_F(ListTest, WithoutTheRightTheListIsReadOnly) {
  installForm();
  ASSERT_TRUE(co.open(USR));
  USR.UserID = "ABC";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.EmployeeAccess = 0;
  ASSERT_TRUE(db::put(USR));
  ui::Script s;
  s.on("BrowsePREmp").press("&Insert").choose("?List", 1).press("&Change").press("&Delete").key(ui::Key::Insert, "?List")
      .press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  int refusals = 0;
  for (const auto& m : s.messages())
    if (m.caption == "Access Denied" &&
        m.text == "Your user access level is insufficient to make changes to the Employee File.")
      ++refusals;
  EXPECT_EQ(refusals, 4);
  EXPECT_TRUE(formCalls.empty());
  EXPECT_TRUE(employeeExists(1));

  // A user without a row: the list still opens, read-only, after saying so.
  USERID = "ZZZ";
  ui::Script s2;
  s2.on("BrowsePREmp").press("&Insert").press("Close");
  s2.run(BrowsePREmp);
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_TRUE(s2.shown("Getting User Record"));
  EXPECT_TRUE(s2.shown("Your user access level is insufficient"));
  EXPECT_TRUE(formCalls.empty());
}

// Without the executive right an executive employee is nowhere in the list: not listed, not found
// by the search, not picked and not sent by Send To (with the social security number the list
// shows). With the right the list shows, changes and deletes executives.
TEST_F(ListTest, ExecutivesAreListedToEveryUserButTheirPayAndNumberOnlyWithTheRight) {
  installForm();
  ASSERT_TRUE(addEmp(4, "Baker", "Bea", 1, [](PREMP_Record& e) {
    e.Executive = 1;
    e.SSN = 123456789;
    e.Address1 = "12 Main St.";
  }));
  for (int right : {0, 1}) {
    SCOPED_TRACE(right);
    formCalls.clear();
    EXECPR = static_cast<std::uint8_t>(right);
    data::clearSendToCalls();
    // Send To, a search for her address and Select; then Change and Delete on her row.
    ui::Script s;
    s.on("BrowsePREmp").press("?SendTo").popup(1).press("...");
    s.on("SearchPREmp").type("?SearchText", "main st").press("OK");
    s.on("BrowsePREmp").press("&Select");
    db::clear(PRE);
    GLOBALREQUEST = fw::SelectRecord;
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    const std::vector<std::string> all{"Adams, Al", "Baker, Bea", "Irwin, Ida", "Toms, Ted"};
    EXPECT_EQ(sentNames(), all);     // listed and sent for every user
    EXPECT_EQ(PRE.EmployeeID, 4);    // found and picked for every user
    EXPECT_EQ(PRE.SSN, right == 1 ? 123456789 : 0);   // the row handed back: her number only with the right
    ASSERT_EQ(data::sendToCalls().size(), 1u);
    const std::string sent = data::sendToCalls()[0].text;
    EXPECT_EQ(sent.find("123-45-6789") != std::string::npos, right == 1);
    ui::Script s2;
    auto on = s2.on("BrowsePREmp");
    on.choose("?List", 2).press("&Change").press("&Delete");
    if (right) on.answer("Confirm Delete", "&No");
    on.press("Close");
    GLOBALREQUEST = 0;
    s2.run(BrowsePREmp);
    ASSERT_TRUE(s2.ok()) << s2.failure();
    EXPECT_EQ(s2.shown("User ABC is not authorized to change this executive payroll record."), right == 0);
    EXPECT_EQ(s2.shown("User ABC is not authorized to delete this executive payroll record."), right == 0);
    ASSERT_EQ(formCalls.size(), right == 0 ? 0u : 1u);   // with the right: the change; the delete was declined
    if (right) {
      EXPECT_EQ(formCalls[0].employee, 4);
    }
    EXPECT_TRUE(employeeExists(4));
  }
}

TEST_F(ListTest, FormRequestsAndTheMissingForm) {
  // Without the employee form the runtime's warning answers.
  cvnpr::RegisterExport("UpdatePREmp", "", {});
  ui::Script s;
  s.on("BrowsePREmp").choose("?List", 1).press("&Change").press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The Procedure UpdatePREmp has not been defined."));

  // Insert: the stray row 0 goes and the duplicate list is filled first; Change hands the row over.
  installForm();
  ASSERT_TRUE(addEmp(0, "Stray", "Row"));
  ui::Script s2;
  s2.on("BrowsePREmp").press("&Insert").doubleClick("?List", 2).press("Close");
  s2.run(BrowsePREmp);
  ASSERT_TRUE(s2.ok()) << s2.failure();
  ASSERT_EQ(formCalls.size(), 2u);
  EXPECT_EQ(formCalls[0].request, fw::InsertRecord);
  EXPECT_EQ(formCalls[0].duplicates, 3);   // Adams, Irwin, Toms
  EXPECT_EQ(formCalls[1].request, fw::ChangeRecord);
  EXPECT_EQ(formCalls[1].employee, 2);
  EXPECT_FALSE(employeeExists(0));
  EXPECT_EQ(cvnpr::DuplicateCheckQueue.records(), 0);   // emptied when the window closed
}

TEST_F(ListTest, OneStatusListsInNameOrderPlacesOtherStatusesByNameAndInsertsCleared) {
  // More of each status, added out of name order (Adams 1, Irwin 2 inactive, Toms 3 terminated).
  ASSERT_TRUE(addEmp(4, "Zeal", "Zoe"));
  ASSERT_TRUE(addEmp(5, "Baker", "Bea"));
  ASSERT_TRUE(addEmp(6, "Able", "Abe"));
  ASSERT_TRUE(addEmp(7, "Cole", "Cy", 0));
  ASSERT_TRUE(addEmp(8, "Moss", "Mo", 0, terminated));
  ASSERT_TRUE(addEmp(9, "Dunn", "Di"));
  struct Case {
    const char* stored;
    std::vector<std::string> listed;
  } cases[] = {
      {"100", {"Able, Abe", "Adams, Al", "Baker, Bea", "Dunn, Di", "Zeal, Zoe"}},
      {"010", {"Cole, Cy", "Irwin, Ida"}},
      {"001", {"Moss, Mo", "Toms, Ted"}},
      {"011", {"Cole, Cy", "Irwin, Ida", "Moss, Mo", "Toms, Ted"}},
      {"101", {"Able, Abe", "Adams, Al", "Baker, Bea", "Dunn, Di", "Moss, Mo", "Toms, Ted", "Zeal, Zoe"}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(rt::putIni("Tessaly Corvane", "PREmployees", c.stored, cvnpr::EmployeeListIniFile()));
    data::clearSendToCalls();
    ui::Script s;
    s.on("BrowsePREmp").press("?SendTo").popup(1).press("Close");
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << c.stored << ": " << s.failure();
    EXPECT_EQ(sentNames(), c.listed) << c.stored;
  }
  // A column-header order over one status: the same rows in the column's order (ID).
  ASSERT_TRUE(rt::putIni("Tessaly Corvane", "PREmployees", "100", cvnpr::EmployeeListIniFile()));
  data::clearSendToCalls();
  ui::Script byId;
  byId.on("BrowsePREmp").header("?List", 2).press("?SendTo").popup(1).press("Close");
  byId.run(BrowsePREmp);
  ASSERT_TRUE(byId.ok()) << byId.failure();
  EXPECT_EQ(sentNames(), (std::vector<std::string>{"Adams, Al", "Zeal, Zoe", "Baker, Bea", "Able, Abe", "Dunn, Di"}));

  // Only active shown: a picker holding an inactive employee opens where that name would be.
  ASSERT_TRUE(rt::putIni("Tessaly Corvane", "PREmployees", "100", cvnpr::EmployeeListIniFile()));
  for (auto [held, picked] : {std::pair{7, 9}, std::pair{2, 4}, std::pair{8, 4}}) {
    db::clear(PRE);
    PRE.EmployeeID = static_cast<std::uint16_t>(held);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    GLOBALREQUEST = fw::SelectRecord;
    ui::Script s;
    s.on("BrowsePREmp").press("&Select");
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << held << ": " << s.failure();
    EXPECT_EQ(PRE.EmployeeID, picked) << held;   // Cole before Dunn; Irwin and Moss before Zeal
  }

  // An insert starts from a cleared row, whatever status the list shows.
  std::vector<int> primedStatus;
  cvnpr::RegisterExport("UpdatePREmp", "", [&] {
    primedStatus.push_back(PRE.Status);
    GLOBALRESPONSE = 2;
  });
  ui::Script s;
  s.on("BrowsePREmp").press("&Insert").press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(primedStatus, std::vector<int>{0});
}

TEST_F(ListTest, DuplicateListFindsTableRowsInFileOrderThenAddedRows) {
  ASSERT_TRUE(addEmp(4, "Baker", "Bea", 1, [](PREMP_Record& e) {
    e.SSN = 123456789;
    e.FullName = "Bea Baker";
    e.DriverLicense = "UT-77";
  }));
  ASSERT_TRUE(addEmp(5, "Cole", "Cy", 1, [](PREMP_Record& e) {
    e.SSN = 123456789;   // the same number, added later
    e.FullName = "Cy Cole";
  }));
  auto& list = cvnpr::DuplicateCheckQueue;
  cvnpr::DuplicateCheckRow found;
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(list.findSSN(123456789, found));   // not filled: a form opened elsewhere finds nothing
  cvnpr::DuplicateCheckRow added;
  added.SSN = 555000111;
  added.FullName = "New Hire";
  added.DriverLicense = "NV-1";
  list.add(added);
  EXPECT_FALSE(list.empty());
  EXPECT_TRUE(list.findSSN(555000111, found));
  EXPECT_EQ(found.FullName.clip(), "New Hire");

  // The list's Insert fills it: the table's rows are found, the first in file order.
  installForm();
  list.free();
  ui::Script s;
  s.on("BrowsePREmp").press("&Insert").press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(formCalls.size(), 1u);
  EXPECT_EQ(formCalls[0].duplicates, 5);   // Adams, Irwin, Toms, Baker, Cole
  EXPECT_TRUE(list.empty());   // emptied when the window closed
  list.fill();
  list.add(added);
  EXPECT_EQ(list.records(), 6);
  ASSERT_TRUE(list.findSSN(123456789, found));
  EXPECT_EQ(found.FullName.clip(), "Bea Baker");
  EXPECT_EQ(found.DriverLicense.clip(), "UT-77");
  ASSERT_TRUE(list.findLicense("UT-77   ", found));   // trailing blanks do not count
  EXPECT_EQ(found.SSN, 123456789);
  EXPECT_FALSE(list.findLicense("ut-77", found));     // letter case does
  ASSERT_TRUE(list.findLicense("NV-1", found));       // an added row
  EXPECT_EQ(found.FullName.clip(), "New Hire");
  EXPECT_FALSE(list.findSSN(987654321, found));
  list.free();
  EXPECT_EQ(list.records(), 0);
}

TEST_F(ListTest, DeleteRefusalsAndTheInactiveOffer) {
  installForm();
  const int year = rt::year(rt::today());
  ASSERT_TRUE(co.open(PRP));
  db::clear(PRP);
  ASSERT_TRUE(db::primeAutoNumber(PRP.KEYRECORDID));
  PRP.EmployeeID = 3;   // Toms: wages this year, no transactions
  PRP.EarningsYear = static_cast<std::uint16_t>(year);
  PRP.YTDFedGrossUser = rt::Decimal(100);
  ASSERT_TRUE(db::add(PRP));
  ASSERT_TRUE(co.addTransaction(0, 1));   // Adams (active) and Irwin (inactive) have paychecks
  ASSERT_TRUE(co.addTransaction(0, 2));
  struct Case {
    int row;                 // Adams 1, Irwin 2, Toms 3
    const char* answer;      // the answer to "Mark Employee Inactive?" (nullptr: not asked)
    const char* shown;
    std::uint8_t status;     // afterwards
  } cases[] = {
      {3, nullptr, "paid wages during the current calendar year", 0},
      {1, "&No", "Would you like to mark this employee INACTIVE", 1},
      {1, "&Yes", "Would you like to mark this employee INACTIVE", 0},
      {2, nullptr, "cannot be deleted while posted payroll transactions exist", 0},
  };
  for (const auto& c : cases) {
    ui::Script s;
    auto on = s.on("BrowsePREmp");
    on.choose("?List", c.row).press("&Delete");
    if (c.answer) on.answer("Mark Employee Inactive?", c.answer);
    on.press("Close");
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << c.shown << ": " << s.failure();
    EXPECT_TRUE(s.shown(c.shown)) << c.shown;
    EXPECT_FALSE(s.shown("Are you sure")) << c.shown;
    if (!c.answer) {
      EXPECT_FALSE(s.shown("Would you like")) << c.shown;
    }
    std::uint8_t status = 9;
    int id = c.row == 1 ? 1 : c.row == 2 ? 2 : 3;
    EXPECT_TRUE(employeeExists(id, &status)) << c.shown;
    EXPECT_EQ(status, c.status) << c.shown;
  }
  EXPECT_TRUE(formCalls.empty());
}

TEST_F(ListTest, DeleteConfirmedRemovesAttachmentsAndLogs) {
  installForm();
  GLO.LOGUSERACTIVITY = 2;
  ASSERT_TRUE(co.open(IMG));
  for (const char* type : {"PREmp", "PREmp", "Employee", "PREmp"}) {
    db::clear(IMG);
    ASSERT_TRUE(db::primeAutoNumber(IMG.KEYRECORDID));
    IMG.Type = type;
    IMG.NumericID = std::string(type) == "PREmp" && db::records(IMG) == 3 ? 2 : 1;   // the last one is Irwin's
    IMG.FileName = "doc.pdf";
    ASSERT_TRUE(db::add(IMG));
  }
  ui::Script s;
  s.on("BrowsePREmp").choose("?List", 1).press("&Delete").answer("Confirm Delete", "&No")
      .press("&Delete").answer("Confirm Delete", "&Yes").press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(formCalls.size(), 1u);
  EXPECT_EQ(formCalls[0].request, fw::DeleteRecord);
  EXPECT_FALSE(employeeExists(1));
  EXPECT_EQ(suite::miscCalls().size(), 3u);   // two attachments and the photograph of Adams
  EXPECT_EQ(db::records(IMG), 1);
  ASSERT_TRUE(co.open(USL));
  ASSERT_EQ(db::records(USL), 1);
  ASSERT_TRUE(db::set(USL.file()));
  ASSERT_TRUE(db::next(USL));
  EXPECT_EQ(USL.Text.clip(), "Deleted Employee (1) Al Adams");
  EXPECT_EQ(USL.Area.clip(), "PR Employees");
  EXPECT_EQ(USL.UserID.clip(), "ABC");
}

TEST_F(ListTest, DeleteDeclinedByTheFormKeepsAttachments) {
  cvnpr::RegisterExport("UpdatePREmp", "", [] { GLOBALRESPONSE = fw::RequestCancelled; });
  ui::Script s;   // the form declines the delete: the row stays, so do its attachments
  ASSERT_TRUE(co.open(IMG));
  db::clear(IMG);
  ASSERT_TRUE(db::primeAutoNumber(IMG.KEYRECORDID));
  IMG.Type = "PREmp";
  IMG.NumericID = 1;
  ASSERT_TRUE(db::add(IMG));
  s.on("BrowsePREmp")
      .choose("?List", 1)
      .press("&Delete")
      .answer("Confirm Delete", "&Yes")
      .press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(employeeExists(1));
  EXPECT_EQ(db::records(IMG), 1);
  EXPECT_TRUE(suite::miscCalls().empty());
}

TEST_F(ListTest, ARowDeletedElsewhereIsReportedNotReplaced) {
  installForm();
  // Pressing the training button deletes Irwin from another thread, after the list showed the row.
  suite::setMiscHandler([this](const suite::MiscCall& call) {
    if (call.entry != "PLAYTRAINING") return;
    std::thread([this] {
      if (!db::open(PRE, co.database())) return;
      PRE.EmployeeID = 2;
      if (db::get(PRE.KEYEMPLOYEEID)) db::del(PRE);
      db::close(PRE);
    }).join();
  });
  for (bool picking : {false, true}) {
    if (picking) {
      ASSERT_TRUE(addEmp(2, "Irwin", "Ida", 0));
    }
    ui::Script s;
    auto on = s.on("BrowsePREmp");
    on.choose("?List", 2).press("?Training");
    if (picking) on.press("&Select");
    else on.press("&Change");
    on.press("Close");
    GLOBALREQUEST = picking ? fw::SelectRecord : 0;
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("Getting PREmp Record"));
    EXPECT_TRUE(formCalls.empty());
    EXPECT_EQ(GLOBALRESPONSE, picking ? fw::RequestCancelled : fw::RequestCompleted);
    EXPECT_TRUE(employeeExists(1));
    EXPECT_TRUE(employeeExists(3));
  }
}

TEST_F(ListTest, UtahTablesNumberedZeroAreRepairedAtOpening) {
  ASSERT_TRUE(co.open(PRTT));
  ASSERT_TRUE(co.open(PRES));
  auto table = [](std::uint16_t id, const char* state, const char* name) {
    db::clear(PRTT);
    PRTT.TableID = id;
    PRTT.StateID = state;
    PRTT.TableName = name;
    return db::add(PRTT);
  };
  ASSERT_TRUE(table(5, "US", "Single"));
  ASSERT_TRUE(table(6, "US", "Married"));
  ASSERT_TRUE(table(0, "UT", "Single"));
  ASSERT_TRUE(table(0, "UT", "Married"));
  ASSERT_TRUE(table(0, "UT", "Head of Household"));
  // Adams files federal single (5) with Utah table 21; nobody files married.
  ASSERT_TRUE(co.open(PRE));
  PRE.EmployeeID = 1;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxTable = 5;
  ASSERT_TRUE(db::put(PRE));
  db::clear(PRES);
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 1;
  PRES.StateID = "UT";
  PRES.TaxTable = 21;
  ASSERT_TRUE(db::add(PRES));

  ui::Script s;
  s.on("BrowsePREmp").press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  std::map<std::string, int> ut;
  db::clear(PRTT);
  PRTT.StateID = "UT";
  ASSERT_TRUE(db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID));
  while (db::next(PRTT) && PRTT.StateID.clip() == "UT") ut[PRTT.TableName.clip()] = PRTT.TableID;
  EXPECT_EQ(ut["Single"], 21);
  EXPECT_EQ(ut["Married"], 0);
  EXPECT_EQ(ut["Head of Household"], 0);
}

TEST_F(ListTest, EnvelopeEmailTrainingAndSendTo) {
  ASSERT_TRUE(addEmp(4, "Baker", "Bea", 1, [](PREMP_Record& e) {
    e.Email = "bea@example.com";
    e.Email2 = "bea@home.example";
  }));
  ASSERT_TRUE(addEmp(5, "Cole", "Cy", 1, [](PREMP_Record& e) {
    e.Email2 = "cy@example.com";
    e.PayType = "Hourly";
    e.DirectDeposit = 1;  // paid by deposit: the pay type is still his pay type
  }));
  std::string file = co.folder() + "/list.txt";
  ui::Script s;
  s.on("BrowsePREmp")
      .choose("?List", 2).press("?Envelope")
      .press("?Email").answer("Send email to which address?", "Email &2")
      .choose("?List", 1).press("?Email")                       // Adams: no address
      .choose("?List", 3).press("?Email")                       // Cole: only the second counts
      .press("?Training")
      .press("?SendTo").popup(2).file(file)
      .press("Close");
  const mode_t mask = ::umask(022);   // one that leaves new files readable by everybody
  s.run(BrowsePREmp);
  ::umask(mask);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Please enter a valid email address."));
  std::vector<suite::MiscCall> expected = {{"BROWSEENVELOPE", "PREmp     4", 0},
                                           {"SENDEMAILMESSAGE", "Email to Bea Baker <bea@home.example>", 0},
                                           {"SENDEMAILMESSAGE", "Email to Cy Cole <cy@example.com>", 0},
                                           {"PLAYTRAINING", "PREmpEnt", 0}};
  EXPECT_EQ(suite::miscCalls(), expected);
  auto sent = data::sendToCalls();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].target, data::SendToTarget::TextFile);
  EXPECT_TRUE(sent[0].ok);
  EXPECT_EQ(sent[0].rows, 5);
  EXPECT_EQ(sent[0].text.substr(0, sent[0].text.find("\r\n")), "Employees");
  EXPECT_NE(sent[0].text.find("Baker, Bea\t4\t"), std::string::npos) << sent[0].text;
  EXPECT_NE(sent[0].text.find("Cole, Cy\t5\t"), std::string::npos) << sent[0].text;
  EXPECT_NE(sent[0].text.find("\tHourly\r\n"), std::string::npos) << sent[0].text;
  EXPECT_TRUE(rt::fileExists(file));
  // The saved list is payroll data: readable by its owner only.
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Send To reads every row the list shows, past its page, without the list holding them; the page
// and the highlight stay as they were, and an executive's number stays hidden on every row.
TEST_F(ListTest, SendToSendsEveryRowPastThePageAndKeepsThePage) {
  std::vector<std::string> expected{"Adams, Al", "Irwin, Ida"};   // the fixture's; Toms is terminated
  for (int i = 0; i < 40; ++i) {
    const std::string last = "N" + std::to_string(10 + i);
    const int status = i % 7 == 3 ? 0 : 1;
    const bool term = i % 5 == 1;
    ASSERT_TRUE(addEmp(10 + i, last.c_str(), "Fi", term ? 0 : status, [&](PREMP_Record& e) {
      if (term) e.TerminationDate = 80000;
      e.SSN = 100000000 + i;
      e.Executive = static_cast<std::uint8_t>(i == 39);
    }));
    if (!term) expected.push_back(last + ", Fi");
  }
  std::sort(expected.begin(), expected.end());
  EXECPR = 0;
  ASSERT_TRUE(rt::putIni("Tessaly Corvane", "PREmployees", "110", cvnpr::EmployeeListIniFile()));
  ui::Script s;
  s.on("BrowsePREmp")
      .choose("?List", 3)
      .press("?SendTo").popup(1)
      .expectHighlight("?List", expected[2])
      .expectRows("?List", {expected[0], expected[1], expected[2]})
      .press("Close");
  s.run(BrowsePREmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(sentNames(), expected);
  ASSERT_EQ(data::sendToCalls().size(), 1u);
  EXPECT_EQ(data::sendToCalls()[0].rows, static_cast<long>(expected.size()));
  const std::string text = data::sendToCalls()[0].text;
  EXPECT_NE(text.find("100-00-0038"), std::string::npos);
  EXPECT_EQ(text.find("100-00-0039"), std::string::npos);   // the executive's
  EXPECT_NE(text.find("N49, Fi"), std::string::npos);
}

TEST_F(ListTest, LocatorAndSearchPositionTheList) {
  ASSERT_TRUE(addEmp(4, "Baker", "Bea", 1, [](PREMP_Record& e) { e.Address1 = "12 Main St."; }));
  struct Case {
    const char* how;
    int expected;
  } cases[] = {{"locator", 4}, {"nomatch", 3}, {"search", 4}, {"searchnone", 1}, {"searchkey", 4}};
  for (const auto& c : cases) {
    std::string how = c.how;
    ui::Script s;
    auto on = s.on("BrowsePREmp");
    if (how == "locator") on.type("?Locator", "b");
    if (how == "nomatch") on.type("?Locator", "zz");   // past every name: the last row
    if (how.starts_with("search")) {
      if (how == "searchkey") on.key(ui::Key::F2, "?List");   // F2 presses "..."
      else on.press("...");
      s.on("SearchPREmp").type("?SearchText", how == "searchnone" ? "nobody" : "main st").press("OK");
    }
    s.on("BrowsePREmp").press("&Select");
    db::clear(PRE);   // the caller holds no employee: the list starts at the top
    GLOBALREQUEST = fw::SelectRecord;
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << how << ": " << s.failure();
    EXPECT_EQ(PRE.EmployeeID, c.expected) << how;
  }
}

}  // namespace
}  // namespace emptest

namespace emptest {
namespace {

TEST_F(ListTest, ColumnHeadersOrderTheList) {
  ASSERT_TRUE(addEmp(4, "adams", "Zed"));   // letter case does not count in the name order
  struct Case {
    std::vector<int> clicks;   // header columns clicked in turn
    int first;                 // the employee in the first row afterwards
  } cases[] = {
      {{}, 1},          // Adams Al, adams Zed, Irwin, Toms
      {{1, 1}, 3},      // name descending: Toms first
      {{2}, 1},         // ID ascending
      {{2, 2}, 4},      // ID descending
  };
  for (const auto& c : cases) {
    ui::Script s;
    auto on = s.on("BrowsePREmp");
    for (int col : c.clicks) on.header("?List", col);
    on.choose("?List", 1).press("&Select");
    db::clear(PRE);
    GLOBALREQUEST = fw::SelectRecord;
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(PRE.EmployeeID, c.first) << c.clicks.size();
  }
  // "Pay Type": the employee's pay type, ascending "Hourly" before "Salary".
  ASSERT_TRUE(addEmp(5, "Baker", "Bea", 1, [](PREMP_Record& e) { e.PayType = "Salary"; }));
  for (int id : {1, 2, 3, 4}) {
    PRE.EmployeeID = static_cast<std::uint16_t>(id);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayType = "Hourly";
    ASSERT_TRUE(db::put(PRE));
  }
  for (int clicks : {1, 2}) {
    ui::Script s;
    auto on = s.on("BrowsePREmp");
    for (int i = 0; i < clicks; ++i) on.header("?List", 8);
    on.choose("?List", 1).press("&Select");
    db::clear(PRE);
    GLOBALREQUEST = fw::SelectRecord;
    s.run(BrowsePREmp);
    ASSERT_TRUE(s.ok()) << s.failure();
    if (clicks == 1) EXPECT_EQ(PRE.PayType.clip(), "Hourly") << "ascending";
    else EXPECT_EQ(PRE.EmployeeID, 5) << "descending";
  }
}

}  // namespace
}  // namespace emptest
