// Lists: paging, picking, locators, sort headers, filters with reset fields, ranges, update requests.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <thread>

#include "platform/framework/components.h"
#include "platform/framework/eip.h"
#include "tests/framework/fixture.h"

namespace fwtest {
namespace {

// A list of FWE by name (or by an order of the test's) with an incremental locator on the last name.
// Keys given in `alerts` reach the list; a posted user event runs `onUser`.
struct NameList : fw::WindowManager {
  fw::BrowseClass list{*this, FWE.file(), {.updateProcedure = 1}};
  std::vector<int> alerts;
  std::function<void()> onUser;
  explicit NameList(const std::string& order = {})
      : WindowManager({.procedure = "NameList", .templateFile = "fwtest", .label = "LIST", .files = {&FWE.file()},
                       .procedures = {{1, UpdateFwEmp}}}) {
    if (order.empty()) list.AddSortOrder(&FWE.KEYNAME);
    else list.AddSortOrder(nullptr, order);
    list.AddLocator(std::make_unique<fw::IncrementalLocatorClass>("?Locator", "FWE:LastName"));
    list.AddField("FWE:LastName");
    list.AddField("FWE:EmployeeID");
    list.AddField("FWE:FirstName");
  }
  int Init() override {
    int rc = WindowManager::Init();
    if (rc == fw::Level::Benign)
      for (int key : alerts) W().setAlert(key);
    return rc;
  }
  int TakeWindowEvent() override {
    if (Event() == ui::Event::User && onUser) {
      onUser();
      return fw::Level::Benign;
    }
    return WindowManager::TakeWindowEvent();
  }
};

// Deletes an employee through another thread's buffer, as another user would.
void deleteElsewhere(unsigned id) {
  std::thread([id] {
    ASSERT_TRUE(db::open(FWE)) << rt::error();
    FWE.EmployeeID = id;
    EXPECT_TRUE(db::get(FWE.KEYEMPLOYEEID) && db::del(FWE)) << rt::error();
    db::close(FWE);
  }).join();
}


class ListTest : public FrameworkTest {
 protected:
  void addPeople() {
    const char* names[][2] = {{"Young", "Yan"}, {"Adams", "Al"}, {"Smith", "Sam"}, {"Baker", "Bea"},
                              {"Smythe", "Sue"}, {"Cole", "Cy"}, {"Zane", "Zed"}};
    for (unsigned id = 1; id <= 7; ++id)
      ASSERT_TRUE(addEmp(id, names[id - 1][0], names[id - 1][1], id == 6 ? 0 : 1)) << rt::error();
  }
};

TEST_F(ListTest, PickingAnswersTheRowInTheBufferOrCancelled) {
  addPeople();
  struct Case {
    const char* how;
    int response;
    const char* last;
  } cases[] = {{"select", fw::RequestCompleted, "Baker"}, {"double", fw::RequestCompleted, "Baker"},
               {"enter", fw::RequestCompleted, "Baker"}, {"close", fw::RequestCancelled, nullptr}};
  for (const auto& c : cases) {
    ui::Script s;
    auto on = s.on("BrowseFwEmp");
    std::string how = c.how;
    if (how == "select") on.choose("?List", 2).press("?Select");
    if (how == "double") on.doubleClick("?List", 2);
    if (how == "enter") on.choose("?List", 2).key(ui::Key::Enter, "?List");
    if (how == "close") on.choose("?List", 2).press("Close");
    GLOBALREQUEST = fw::SelectRecord;
    s.run(BrowseFwEmp);
    ASSERT_TRUE(s.ok()) << c.how << ": " << s.failure();
    EXPECT_EQ(GLOBALRESPONSE, c.response) << c.how;
    if (c.last) {
      EXPECT_EQ(FWE.LastName.clip(), c.last) << c.how;
    }
  }
  // Not picking: the Select button is hidden and Close answers completed.
  ui::Script s;
  s.on("BrowseFwEmp").press("Close");
  s.run(BrowseFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, fw::RequestCompleted);
}

TEST_F(ListTest, OpensAFiftyThousandRowTableByReadingOnePage) {
  ASSERT_TRUE(db::beginTransaction({&FWE.file()}, 5));
  for (unsigned i = 1; i <= 50000; ++i) {
    char last[21];
    std::snprintf(last, sizeof last, "N%06u", (i * 7919u) % 50000u);
    char first[21];
    std::snprintf(first, sizeof first, "F%06u", i);
    ASSERT_TRUE(addEmp(i, last, first));
  }
  ASSERT_TRUE(db::commit());
  resetListLoads();
  ui::Script s;
  s.on("BrowseFwEmp")
      .expect("?Locator", "")
      .key(ui::Key::PgDn, "?List")
      .key(ui::Key::Down, "?List")
      .type("?Locator", "n0400")
      .press("Close");
  s.run(BrowseFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  // a page-loaded list opens without reading the table (its time: bench/bench_employee_list)
  EXPECT_LT(listLoads(), 100) << "rows read for a few pages";
  EXPECT_EQ(FWE.LastName.clip(), "N040000");  // the locator's row is highlighted and in the buffer
}

TEST_F(ListTest, ScrollingMovesThePageAndTheHighlightedRowIsInTheBuffer) {
  for (unsigned i = 1; i <= 30; ++i) {
    char last[21];
    std::snprintf(last, sizeof last, "L%02u", i);
    ASSERT_TRUE(addEmp(i, last, last));
  }
  ui::Script s;
  s.on("BrowseFwEmp")
      .choose("?List", 10)          // the page holds the 10 rows its height shows: L01..L10
      .key(ui::Key::Down, "?List")  // scrolls one row: L11 highlighted at the bottom
      .press("Close");
  s.run(BrowseFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(FWE.LastName.clip(), "L11");
}

TEST_F(ListTest, ToolbarPagesByTheListsPage) {
  for (unsigned i = 1; i <= 30; ++i) {
    char last[21];
    std::snprintf(last, sizeof last, "L%02u", i);
    ASSERT_TRUE(addEmp(i, last, last));
  }
  for (bool toolbar : {false, true}) {
    NameList wm;
    fw::ToolbarClass bar;
    fw::ToolbarListClass target(wm.list);
    wm.AfterOpen([&] {
      bar.Init(wm);
      bar.AddButton("?ShowAll", fw::Toolbar::PageDown);  // any control can be the toolbar's button
      target.Init();
      bar.AddTarget(target);
    });
    ui::Script s;
    auto on = s.on("NameList");
    if (toolbar) on.check("?ShowAll");
    else on.key(ui::Key::PgDn, "?List");
    on.press("Close");
    s.run([&] { wm.Run(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(FWE.LastName.clip(), "L11") << (toolbar ? "toolbar" : "key");  // the page holds 10 rows
  }
}

TEST_F(ListTest, FilterWithBoundVariableAndResetField) {
  addPeople();  // Cole (id 6) is inactive
  ui::Script s;
  s.on("BrowseFwEmp")
      .choose("?List", 3)
      .check("?ShowAll", false)  // the filter now hides Cole: the list is read again
      .choose("?List", 3)
      .press("Close");
  s.run(BrowseFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(FWE.LastName.clip(), "Smith");  // Adams, Baker, Smith
}

TEST_F(ListTest, IncrementalLocatorAndSortHeader) {
  addPeople();
  ui::Script s;
  s.on("BrowseFwEmp")
      .type("?Locator", "sm")       // case-insensitive: the first Smith
      .header("?List", 2)           // by ID ascending: the highlighted row stays Smith (id 3)
      .choose("?List", 1)           // the first row by ID is Young (id 1)
      .header("?List", 2)           // again: descending, Young stays highlighted
      .key(ui::Key::Up, "?List")
      .press("Close");
  s.run(BrowseFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(FWE.LastName.clip(), "Adams");  // above Young (1) when descending is Adams (2)
}

// A list the procedure gave no header sort orders by a clicked column of its own table, and by what a
// computed column or one of a joined table shows; a list that keeps its own order (headerSort false)
// takes no header order.
TEST_F(ListTest, ListsWithoutAHeaderSortOfTheirOwnOrderByTheirColumns) {
  ASSERT_TRUE(addEmp(1, "Young", "Yan", 1, "A"));
  ASSERT_TRUE(addEmp(2, "Adams", "Al", 1, "B"));
  ASSERT_TRUE(addEmp(3, "Baker", "Bea", 1, "A"));
  struct DeptList : fw::WindowManager {
    fw::BrowseClass list;
    std::string computed;
    explicit DeptList(bool headerSort)
        : WindowManager({.procedure = "DeptList", .templateFile = "fwtest", .label = "LIST", .files = {&FWE.file()}}),
          list(*this, FWE.file(), {.headerSort = headerSort}) {
      list.AddSortOrder(&FWE.KEYEMPLOYEEID);
      list.AddJoin(FWN.file(), FWN.KEYDEPT);
      list.AddField("FWE:LastName");
      list.AddField(rt::Ref::of(computed));
      list.AddField("FWN:NoteID");
    }
  };
  for (bool headerSort : {true, false}) {
    DeptList wm(headerSort);
    ui::Script s;
    // A computed column and a joined table's column order the held rows by what they show; all
    // blank here, so the rows keep the view's order.
    s.on("DeptList")
        .header("?List", 2)
        .expectSort("?List", headerSort ? "+2" : "")
        .header("?List", 3)
        .expectSort("?List", headerSort ? "+3" : "")
        .expectRows("?List", {"Young", "Adams", "Baker"})
        .header("?List", 1)
        .expectSort("?List", headerSort ? "+1" : "")
        .expectRows("?List", headerSort ? std::vector<std::string>{"Adams", "Baker", "Young"}
                                        : std::vector<std::string>{"Young", "Adams", "Baker"})
        .press("Close");
    s.run([&] { wm.Run(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.messages().empty());
  }
}

TEST_F(ListTest, InsertChangeDeleteThroughTheUpdateForm) {
  addPeople();
  ui::Script s;
  s.on("BrowseFwEmp").key(ui::Key::Insert, "?List");
  s.on("UpdateFwEmp").type("?FWE:LastName", "Aaron").type("?FWE:FirstName", "Ann").press("?OK");
  s.on("BrowseFwEmp").expect("?Locator", "").doubleClick("?List", 1);  // the new row is highlighted
  s.on("UpdateFwEmp").expect("?FWE:LastName", "Aaron").type("?FWE:LastName", "Abbot").press("?OK");
  s.on("BrowseFwEmp").press("?Delete").answer("Confirm Delete", "&Yes").press("Close");
  s.run(BrowseFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(count(FWE), 7);
  FWE.FirstName = "Ann";
  EXPECT_FALSE(db::get(FWE.KEYFIRST));
}

TEST_F(ListTest, PopupMenuPressesTheListButtonsAndHandsOnItsOwnItems) {
  addPeople();
  ui::Script s;
  s.on("BrowseFwEmp").key(ui::Key::MouseRight, "?List").popup("Change");
  s.on("UpdateFwEmp").expect("?FWE:LastName", "Adams").press("?Cancel");
  s.on("BrowseFwEmp").key(ui::Key::MouseRight, "?List").popup("Send List Contents To...").press("Close");
  s.run(BrowseFwEmp);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(trace().popupItem, "SendTo:7");
}

TEST_F(ListTest, RangedListPrimesANewChildRowWithTheRangeValue) {
  ASSERT_TRUE(addEmp(1, "One", "O"));
  ASSERT_TRUE(addEmp(2, "Two", "T"));
  ASSERT_TRUE(addLine(1, 1, "5"));
  ASSERT_TRUE(addLine(2, 1, "7"));
  ASSERT_TRUE(addLine(2, 2, "8"));
  ASSERT_TRUE(getEmp(2));
  ui::Script s;
  s.on("BrowseFwLine").choose("?List", 2).press("?Insert");
  s.on("UpdateFwLine").type("?FWL:Amount", "9.25").press("?OK");
  s.on("BrowseFwLine").press("Close");
  s.run(BrowseFwLine);
  ASSERT_TRUE(s.ok()) << s.failure();
  FWL.EmployeeID = 2;
  FWL.Line = 3;
  ASSERT_TRUE(db::get(FWL.KEYEMPLINE));  // employee 2's third line
  EXPECT_EQ(FWL.Amount.value().toString(), "9.25");
  EXPECT_EQ(count(FWL), 4);
}

TEST_F(ListTest, LocatorTakesTypedCharactersButNotFunctionOrKeypadCommandKeys) {
  addPeople();  // by name: Adams, Baker, Cole, Smith, Smythe, Young, Zane
  struct Case {
    std::vector<int> keys;
    const char* shown;
    const char* last;
  } cases[] = {
      {{ui::Key::F2}, "", "Adams"},
      {{ui::Key::F1, ui::Key::F12}, "", "Adams"},
      {{ui::Key::Keypad0 + 5}, "5", "Adams"},                    // a digit from the keypad
      {{'S', ui::Key::Shift + 'M'}, "SM", "Smith"},              // shifted letters count
      {{'S', 'M', 'Y', ui::Key::Ctrl + 'S'}, "SMY", "Smythe"},   // Ctrl combinations type nothing
      {{'O', 222, 'B'}, "O'B", "Smith"},                         // the apostrophe key
  };
  for (const auto& c : cases) {
    NameList wm;
    wm.alerts = {ui::Key::F1, ui::Key::F2, ui::Key::F12, ui::Key::Keypad0 + 5, 'S', 'M', 'Y', 'O', 'B', 222,
                 ui::Key::Shift + 'M', ui::Key::Ctrl + 'S'};
    ui::Script s;
    auto on = s.on("NameList");
    for (int key : c.keys) on.key(key, "?List");
    on.expect("?Locator", c.shown).press("Close");
    s.run([&] { wm.Run(); });
    ASSERT_TRUE(s.ok()) << c.shown << ": " << s.failure();
    EXPECT_EQ(FWE.LastName.clip(), c.last) << c.shown;
  }
}

// A row inserted in place is edited on a blank line after the list's rows, so that its editors hide
// no row: on a list with room (7 rows) and on a full page (the page scrolls a row up for it). No row is
// highlighted meanwhile; Esc gives the highlight back as it was, Enter stores the row and highlights it.
TEST_F(ListTest, ARowInsertedInPlaceStandsOnANewLineAfterTheRows) {
  for (const int extra : {0, 30}) {
    SCOPED_TRACE(extra);
    ASSERT_TRUE(db::empty(FWE));
    addPeople();   // by name: Adams, Baker, Cole, Smith, Smythe, Young, Zane
    for (int i = 0; i < extra; ++i) ASSERT_TRUE(addEmp(100 + i, ("Moss" + std::to_string(10 + i)).c_str(), ("Mo" + std::to_string(i)).c_str()));
    NameList wm;
    fw::BrowseEIPManager eip;
    eip.AddEditor(1, std::make_unique<fw::EditEntryClass>());
    eip.AddEditor(3, std::make_unique<fw::EditEntryClass>());
    wm.AfterOpen([&] { eip.Init(wm, wm.list); });
    long rows = 0, newLine = 0, shownRows = 0;
    wm.onUser = [&] {
      ui::Window& w = wm.W();
      const ui::Control& list = w[wm.list.ListControl];
      const int f = wm.list.ListControl;
      rows = wm.list.Records();
      newLine = wm.list.NewLine();
      shownRows = list.rowCount();
      EXPECT_EQ(list.selected, 0);
      EXPECT_EQ(list.cellText(newLine, 1), "");
      // the new line is in view, and the editors stand on it
      EXPECT_GE(newLine, list.topRow);
      EXPECT_LT(newLine, list.topRow + w.pageRows(f));
      const long top = w.toPixelsY(list.y) + ui::kListFramePixels + w.headerPixels(f) + (newLine - list.topRow) * w.rowPixels(f);
      for (const char* editor : {"?EIP:LastName", "?EIP:FirstName"}) {
        const long y = w.toPixelsY(w.at(editor).y);
        EXPECT_GE(y, top) << editor;
        EXPECT_LT(y, top + w.rowPixels(f)) << editor;
      }
    };
    ui::Script t;
    t.on("NameList").choose("?List", 2).press("?Insert").post(ui::Event::User).key(ui::Key::Esc, "?EIP:LastName")
        .expectHighlight("?List", "Baker").press("?Insert").typeAndStay("?EIP:LastName", "Quinn")
        .key(ui::Key::Enter, "?EIP:LastName").expectHighlight("?List", "Quinn").press("Close");
    t.run([&] { wm.Run(); });
    ASSERT_TRUE(t.ok()) << t.failure();
    EXPECT_EQ(shownRows, rows + 1);
    EXPECT_EQ(newLine, rows + 1);
    EXPECT_EQ(count(FWE), 7 + extra + 1);   // Quinn stored
  }
}

TEST_F(ListTest, ARowDeletedElsewhereIsReportedAndNoActionLandsOnItsNeighbour) {
  for (const char* how : {"change", "delete", "select", "enter", "eip", "renamed"}) {
    SCOPED_TRACE(how);
    ASSERT_TRUE(db::empty(FWE));
    addPeople();  // by name: Adams, Baker, Cole, Smith (3), Smythe (5), Young, Zane
    NameList wm;
    const bool renamed = std::string(how) == "renamed";
    wm.onUser = [renamed] {
      if (!renamed) return deleteElsewhere(3);
      std::thread([] {  // Smith becomes Xavier: after Smythe
        ASSERT_TRUE(db::open(FWE));
        FWE.EmployeeID = 3;
        ASSERT_TRUE(db::get(FWE.KEYEMPLOYEEID));
        FWE.LastName = "Xavier";
        EXPECT_TRUE(db::put(FWE)) << rt::error();
        db::close(FWE);
      }).join();
    };
    fw::BrowseEIPManager eip;
    if (std::string(how) == "eip") wm.AfterOpen([&] { eip.Init(wm, wm.list); });
    ui::Script s;
    auto on = s.on("NameList").choose("?List", 4).post(ui::Event::User);
    if (std::string(how) == "change" || std::string(how) == "eip" || renamed) on.press("?Change");
    if (std::string(how) == "delete") on.press("?Delete");
    if (std::string(how) == "select") on.press("?Select");
    if (std::string(how) == "enter") on.key(ui::Key::Enter, "?List");
    on.press("Close");
    const bool picking = std::string(how) == "select" || std::string(how) == "enter";
    GLOBALREQUEST = picking ? fw::SelectRecord : 0;
    s.run([&] { wm.Run(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(renamed ? "Record Changed By Another Station Getting FwEmp" : "Record Not Found Getting FwEmp"));
    for (const auto& line : s.transcript()) EXPECT_EQ(line.find("UpdateFwEmp"), std::string::npos) << line;
    EXPECT_EQ(count(FWE), renamed ? 7 : 6);        // only the row deleted elsewhere is gone
    EXPECT_EQ(FWE.LastName.clip(), "Smythe");      // the page was read again: its neighbour is highlighted now
    EXPECT_EQ(GLOBALRESPONSE, picking ? fw::RequestCancelled : fw::RequestCompleted);
  }
}

TEST_F(ListTest, ANewFilterThatHidesTheHighlightedRowIsNoError) {
  addPeople();  // by name: Adams, Baker, Cole (inactive), Smith ...
  NameList wm;
  wm.onUser = [&] {
    wm.list.SetFilter("FWE:Status=1");
    wm.list.ResetSort(true);
  };
  ui::Script s;
  s.on("NameList").choose("?List", 3).post(ui::Event::User).press("Close");
  s.run([&] { wm.Run(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.messages().empty()) << s.messages().front().text;
  EXPECT_EQ(FWE.LastName.clip(), "Smith");  // the row after Cole
}

TEST_F(ListTest, LocatingStartsAtTheFirstRowOfTheValueInEveryOrder) {
  addPeople();
  ASSERT_TRUE(addEmp(8, "Smith", "Ann"));
  for (auto [id, rate] : {std::pair{8u, "-5"}, std::pair{3u, "10"}}) {
    ASSERT_TRUE(getEmp(id));
    rt::Decimal r;
    rt::Decimal::parse(rate, r);
    FWE.Rate = r;
    ASSERT_TRUE(db::put(FWE)) << rt::error();
  }
  struct Case {
    const char* order;
    const char* typed;
    const char* last;
    const char* first;
  } cases[] = {
      {"", "sm", "Smith", "Ann"},                                      // the name key (duplicates by position)
      {"", "zzz", "Zane", "Zed"},                                      // past the end: the last row
      {"-FWE:LastName", "Sm", "Smythe", "Sue"},                        // descending: the rows beginning with it
      {"-FWE:LastName,-FWE:FirstName", "Smith", "Smith", "Sam"},
      {"+UPPER(FWE:LastName),-FWE:FirstName", "smith", "Smith", "Sam"},  // a descending term after it
      {"+FWE:LastName,+FWE:Rate", "Smith", "Smith", "Ann"},            // a negative value after it
  };
  for (const auto& c : cases) {
    NameList wm(c.order);
    ui::Script s;
    s.on("NameList").type("?Locator", c.typed).press("Close");
    s.run([&] { wm.Run(); });
    ASSERT_TRUE(s.ok()) << c.order << ": " << s.failure();
    EXPECT_EQ(FWE.LastName.clip(), c.last) << c.order << " " << c.typed;
    EXPECT_EQ(FWE.FirstName.clip(), c.first) << c.order << " " << c.typed;
  }
}

// A striped list that colours inactive rows in its first two columns, with or without colour fields
// in its format, and counts the rows it reads. A posted user event runs `onUser`.
struct ColourList : fw::WindowManager {
  struct Browse : fw::BrowseClass {
    using BrowseClass::BrowseClass;
    long loads = 0;
    void SetQueueRecord() override {
      ++loads;
      if (FWE.Status == 0)
        for (int c : {1, 2}) SetColours(c, {0x008000, -1, 0x00FF00, -1});
    }
  } list{*this, FWE.file(), {.stripe = true}};
  bool colourFields;
  std::function<void()> onUser;
  explicit ColourList(bool withColourFields)
      : WindowManager({.procedure = "NameList", .templateFile = "fwtest", .label = "LIST", .files = {&FWE.file()}}),
        colourFields(withColourFields) {
    list.AddSortOrder(&FWE.KEYNAME);
    list.AddLocator(std::make_unique<fw::IncrementalLocatorClass>("?Locator", "FWE:LastName"));
    list.AddField("FWE:LastName");
    list.AddField("FWE:EmployeeID");
    list.AddField("FWE:FirstName");
  }
  int Init() override {
    int rc = WindowManager::Init();
    if (rc != fw::Level::Benign) return rc;
    if (colourFields)
      W()[Feq("?List")].format = ui::ListFormat::parse("80L(2)|M*~Name~@s20@40R(2)|M*~ID~@n6@80L(2)|M*~First~@s20@");
    for (int key : {int('L'), int('3'), ui::Key::Home, ui::Key::End}) W().setAlert(key);
    list.Init();
    return rc;
  }
  int TakeWindowEvent() override {
    if (Event() == ui::Event::User && onUser) {
      onUser();
      return fw::Level::Benign;
    }
    return WindowManager::TakeWindowEvent();
  }
  // What the list control shows: each row's name and the colours of its three columns.
  // Each row as "name fg,bg,selFg,selBg|..." for its three columns.
  std::vector<std::string> shown() {
    const ui::Control& c = W()[Feq("?List")];
    std::vector<std::string> rows;
    for (long r = 1; r <= c.rowCount(); ++r) {
      std::string s = rt::clip(c.cellText(r, 1));
      for (int col = 1; col <= 3; ++col) {
        ui::CellColours cc = c.cellColour(r, col);
        s += (col == 1 ? " " : "|") + std::to_string(cc.fg) + "," + std::to_string(cc.bg) + "," +
             std::to_string(cc.selFg) + "," + std::to_string(cc.selBg);
      }
      rows.push_back(std::move(s));
    }
    return rows;
  }
  std::string highlighted() {
    const ui::Control& c = W()[Feq("?List")];
    return rt::clip(c.cellText(c.selected, 1));
  }
};

TEST_F(ListTest, AListHoldingEveryRowShowsWhatItsPagesShowedAndMovesAmongItsRowsWithoutReading) {
  for (unsigned id = 1; id <= 40; ++id) {
    char last[21];
    std::snprintf(last, sizeof last, "L%02u", 41 - id);   // added in reverse name order
    ASSERT_TRUE(addEmp(id, last, last, id % 3 == 0 ? 0 : 1)) << rt::error();
  }
  for (bool colourFields : {false, true}) {
    ColourList wm(colourFields);
    std::vector<std::string> page, all;
    std::vector<std::string> moves;
    long readWhenHeld = 0, readAfterMoves = 0;
    int step = 0;
    wm.onUser = [&] {
      if (step++ == 0) {
        page = wm.shown();
        wm.list.SetFileLoaded(true);
        all = wm.shown();
        readWhenHeld = wm.list.loads;
      } else {
        moves.push_back(wm.highlighted());
        readAfterMoves = wm.list.loads;
      }
    };
    ui::Script s;
    s.on("NameList")
        .post(ui::Event::User)
        .key('L', "?List").key('3', "?List").post(ui::Event::User)
        .key(ui::Key::End, "?List").post(ui::Event::User)
        .key(ui::Key::Home, "?List").post(ui::Event::User)
        .press("Close");
    s.run([&] { wm.Run(); });
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_EQ(all.size(), 40u) << colourFields;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const std::string last = (i < 9 ? "L0" : "L") + std::to_string(i + 1);
      const bool inactive = (41 - (i + 1)) % 3 == 0;
      const std::string fg = inactive ? "32768" : "-1", selFg = inactive ? "65280" : "-1";
      const std::string bg = i % 2 ? std::to_string(0x8000000FL) : "-1";   // even rows striped, every column
      const std::string coloured = fg + "," + bg + "," + selFg + ",-1";
      EXPECT_EQ(all[i], last + " " + coloured + "|" + coloured + "|-1," + bg + ",-1,-1") << colourFields;
    }
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(std::equal(page.begin(), page.end(), all.begin())) << colourFields;
    EXPECT_EQ(moves, (std::vector<std::string>{"L30", "L40", "L01"})) << colourFields;
    EXPECT_EQ(readAfterMoves, readWhenHeld) << colourFields << ": the held rows are not read again";
  }
}

}  // namespace
}  // namespace fwtest
