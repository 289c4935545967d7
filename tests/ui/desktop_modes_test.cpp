// What a window shows of the desktop around it, in both drivers: its status-bar zones, the busy
// cursor, a row dragged from one list onto another, a window resized by its border, and a window
// placed off the screen coming back onto it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/driver.h"
#include "platform/ui/headless.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace {

using Mode = ui::Script::Mode;

class DesktopModes : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};

ui::Control& deskPlaced(ui::Control& c, long x, long y, long w, long h) {
  c.x = x, c.y = y, c.width = w, c.height = h;
  return c;
}

// Two lists: rows of "Left" can be dragged onto "Right" (not onto "Left"); the window logs each
// drop (the row under the mouse and the keys held) and moves the dragged row. "Busy" works under
// the busy cursor; "Note" writes the status zones; the buttons keep to the bottom right when the
// window is resized.
struct DeskState {
  std::vector<std::string> left{"Ann", "Bob", "Cid"}, right{"Dan", "Eve"};
  std::vector<std::string> drops;
  long width = 0, height = 0;
  long x = 0, y = 0, deskLeft = 0, deskTop = 0, deskRight = 0, deskBottom = 0;  // after opening: the place and the desktop
};

void deskWindow(DeskState& st, long x = 0, long y = 0) {
  ui::Window w("", "Desk");
  w.procedure = "Desk";
  w.x = x, w.y = y, w.width = 240, w.height = 120;
  w.resizable = true;
  w.statusWidths = {60, -1};
  w.statusTexts = {"Ready", ""};
  const ui::ListFormat names = ui::ListFormat::parse("80L(2)|~Name~@s10@");
  auto& left = deskPlaced(w.add(ui::Kind::List, "?Left"), 4, 4, 100, 80);
  left.format = names;
  left.dragIds = {"FromLeft"};
  left.rows = ui::rowsFrom([&st] { return static_cast<long>(st.left.size()); },
                          [&st](long r, int) { return st.left[static_cast<std::size_t>(r - 1)]; });
  left.selected = 1;
  auto& right = deskPlaced(w.add(ui::Kind::List, "?Right"), 120, 4, 100, 80);
  right.format = names;
  right.dropIds = {"FromLeft"};
  right.rows = ui::rowsFrom([&st] { return static_cast<long>(st.right.size()); },
                           [&st](long r, int) { return st.right[static_cast<std::size_t>(r - 1)]; });
  deskPlaced(w.add(ui::Kind::Button, "?Busy"), 4, 96, 40, 14).text = "Busy";
  deskPlaced(w.add(ui::Kind::Button, "?Note"), 50, 96, 40, 14).text = "Note";
  deskPlaced(w.add(ui::Kind::Button, "?Close"), 190, 96, 44, 14).text = "Close";
  w.open();
  while (w.accept()) {
    const int f = w.field();
    if (w.event() == ui::Event::OpenWindow) {
      w.moveOntoDesktop();
      const ui::DesktopArea a = ui::driver().desktop();
      st.x = w.x, st.y = w.y;
      st.deskLeft = w.fromPixelsX(a.x), st.deskTop = w.fromPixelsY(a.y);
      st.deskRight = w.fromPixelsX(a.x + a.width), st.deskBottom = w.fromPixelsY(a.y + a.height);
    }
    if (w.event() == ui::Event::Sized) {   // the Close button keeps to the bottom right corner
      ui::Control& c = w.at("?Close");
      c.x = w.width - 50;
      c.y = w.height - 24;
      w.display(0);
      st.width = w.width, st.height = w.height;
    }
    if (w.event() == ui::Event::Drop && f == w.feq("?Right")) {
      st.drops.push_back(w.eventData() + " row " + std::to_string(w.column()) + " keys " + std::to_string(w.keyCode()));
      const long from = w.choice(w.feq("?Left"));
      if (from >= 1 && static_cast<std::size_t>(from) <= st.left.size()) {
        st.right.push_back(st.left[static_cast<std::size_t>(from - 1)]);
        st.left.erase(st.left.begin() + (from - 1));
        w.display(w.feq("?Left"));
        w.display(w.feq("?Right"));
      }
    }
    if (w.event() != ui::Event::Accepted) continue;
    if (f == w.feq("?Busy")) {
      ui::WaitCursor busy;
      w.setStatus(2, "Working");
    } else if (f == w.feq("?Note")) {
      w.setStatus(1, "");
      w.setStatus(2, "Three rows");
    } else if (f == w.feq("?Close")) {
      break;
    }
  }
}

TEST_P(DesktopModes, StatusZonesShowTheirTexts) {
  DeskState st;
  ui::Script s(GetParam());
  s.on("Desk").expectStatus(1, "Ready").expectStatus(2, "").press("Note").expectStatus(1, "").expectStatus(2, "Three rows")
      .press("Close");
  s.run([&] { deskWindow(st); });
  ASSERT_TRUE(s.ok()) << s.failure();
}

TEST_P(DesktopModes, TheBusyCursorShowsWhileWorkRunsAndGoesAfter) {
  DeskState st;
  ui::Script s(GetParam());
  s.on("Desk").press("Busy").expectStatus(2, "Working").press("Close");
  s.run([&] { deskWindow(st); });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> cursors;
  for (const auto& line : s.transcript())
    if (line.rfind("cursor ", 0) == 0) cursors.push_back(line);
  EXPECT_EQ(cursors, (std::vector<std::string>{"cursor wait", "cursor normal"}));
  EXPECT_EQ(ui::cursor(), "");
}

// The drop reaches only the list that takes the drag id, with the row under the mouse and the keys.
TEST_P(DesktopModes, ARowDraggedOntoTheOtherListMovesThere) {
  DeskState st;
  ui::Script s(GetParam());
  s.on("Desk")
      .choose("?Left", 2)
      .dragDrop("FromLeft", "?Right", 1)
      .expectRows("?Right", {"Dan", "Eve", "Bob"})
      .expectRows("?Left", {"Ann", "Cid"})
      .choose("?Left", 1)
      .dragDrop("FromLeft", "?Right", 3, ui::Key::Ctrl | ui::Key::Shift)
      .expectRows("?Right", {"Dan", "Eve", "Bob", "Ann"})
      .press("Close");
  s.run([&] { deskWindow(st); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(st.drops, (std::vector<std::string>{"FromLeft row 1 keys 0", "FromLeft row 3 keys 768"}));
}

TEST_P(DesktopModes, AListThatTakesNoSuchDragRefusesIt) {
  DeskState st;
  ui::Script s(GetParam());
  s.on("Desk").dragDrop("FromLeft", "?Left", 1).press("Close");
  s.run([&] { deskWindow(st); });
  if (GetParam() == Mode::Qt) {
    EXPECT_NE(s.failure().find("refuses the drag"), std::string::npos) << s.failure();
  }
  EXPECT_TRUE(st.drops.empty());
}

TEST_P(DesktopModes, AResizedWindowTakesItsNewSize) {
  DeskState st;
  ui::Script s(GetParam());
  s.on("Desk").resize(300, 160).press("Close");
  s.run([&] { deskWindow(st); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_NEAR(st.width, 300, 2);
  EXPECT_NEAR(st.height, 160, 2);
}

// A window placed beyond the desktop's right and bottom edges comes back fully onto it.
TEST_P(DesktopModes, AWindowPlacedOffTheScreenComesOntoIt) {
  DeskState st;
  ui::Script s(GetParam());
  s.on("Desk").press("Close");
  s.run([&] { deskWindow(st, 20000, 20000); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_LT(st.x, 20000);
  EXPECT_GE(st.x, st.deskLeft);
  EXPECT_GE(st.y, st.deskTop);
  EXPECT_LE(st.x + 240, st.deskRight);
  EXPECT_LE(st.y + 120, st.deskBottom);
}

// The place a window is kept whole at: moved no more than it takes, onto a work area that need not
// start at the screen's corner (a panel above it); a window larger than the area keeps its top left,
// its title bar, on the area whatever it loses at the right and bottom.
TEST(WindowKeptOnArea, MovesAsLittleAsItTakesAndNeverLosesTheTitleBar) {
  const ui::DesktopArea area{0, 30, 1280, 994};  // 1280 x 1024 under a panel 30 high
  struct Case {
    long x, y, width, height;
    ui::PlacePoint want;
  } cases[] = {
      {100, 200, 640, 400, {100, 200}},    // whole already: stays
      {-50, 0, 640, 400, {0, 30}},         // left of and above the area (title bar under the panel)
      {1000, 900, 640, 400, {640, 624}},   // past the right and bottom: 1280 - 640, 30 + 994 - 400
      {500, 500, 1400, 1100, {0, 30}},     // larger than the area both ways: its top left on it
      {500, 500, 1400, 300, {0, 500}},     // wider only: the height keeps its place
      {-9, -9, 1280, 994, {0, 30}},        // exactly as large: the area itself
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::keptOnArea(c.x, c.y, c.width, c.height, area), c.want)
        << c.x << "," << c.y << " " << c.width << "x" << c.height;
  // No area known: nothing moves.
  EXPECT_EQ(ui::keptOnArea(-50, -60, 640, 400, ui::DesktopArea{}), (ui::PlacePoint{-50, -60}));
}

// A form whose job number, when no job has it, opens a picker on its own thread (a nested loop): the
// picker stands in front of the form, which takes no input until the picker closes; the job picked
// reaches the form.
TEST_P(DesktopModes, APickerStandsInFrontOfTheFormThatOpenedIt) {
  std::string job;
  ui::Script s(GetParam());
  s.on("Form").type("?Job", "999");
  s.on("Picker").expectInFront().choose("?Jobs", 2).press("Select");
  s.on("Form").expect("?Job", "2602").press("Close");
  s.run([&job] {
    ui::Window w("", "Form");
    w.procedure = "Form";
    w.width = 160, w.height = 60;
    deskPlaced(w.add(ui::Kind::Entry, "?Job"), 10, 10, 60, 10).picture = "@s10";
    deskPlaced(w.add(ui::Kind::Button, "?Close"), 100, 40, 44, 14).text = "Close";
    w.bindUse("?Job", ui::bind(job));
    w.open();
    while (w.accept()) {
      if (w.event() == ui::Event::Accepted && w.field() == w.feq("?Close")) break;
      if (w.event() != ui::Event::Accepted || w.field() != w.feq("?Job") || job == "2601" || job == "2602") continue;
      std::vector<std::string> jobs{"2601", "2602"};
      ui::Window p("", "Select a Job");
      p.procedure = "Picker";
      p.width = 120, p.height = 80;
      auto& list = deskPlaced(p.add(ui::Kind::List, "?Jobs"), 4, 4, 110, 50);
      list.format = ui::ListFormat::parse("80L(2)|~Job~@s10@");
      list.rows = ui::rowsOf(jobs, {[](const std::string& j) { return j; }});
      list.selected = 1;
      deskPlaced(p.add(ui::Kind::Button, "?Select"), 70, 60, 44, 14).text = "Select";
      p.open();
      while (p.accept())
        if (p.event() == ui::Event::Accepted && p.field() == p.feq("?Select")) {
          job = jobs[static_cast<std::size_t>(p.choice(p.feq("?Jobs")) - 1)];
          break;
        }
      p.close();
      w.display(w.feq("?Job"));
    }
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(job, "2602");
}

// A form that starts a procedure on a thread of its own (the repeat timesheet over the batch window): the
// procedure's window, and any message it asks before its window opens, belong to the form (kept in
// front of it by the window manager) while the form still takes input; a window the procedure opens
// over its own first window belongs to that one.
TEST_P(DesktopModes, AWindowOfAThreadAFormStartedStandsInFrontOfTheForm) {
  const ui::Window* form = nullptr;
  const ui::Window* askedOver = nullptr;  // whose a message of the started thread would be, before its window
  const ui::Window* owner = nullptr;
  ui::Script s(GetParam());
  s.on("Batch").press("?Insert");
  s.on("Adding").expectInFront().press("?Close");
  s.on("Batch").press("?Close");
  s.run([&] {
    ui::Window w("", "Payroll Batch");
    w.procedure = "Batch";
    w.width = 160, w.height = 60;
    deskPlaced(w.add(ui::Kind::Button, "?Insert"), 10, 40, 44, 14).text = "Insert";
    deskPlaced(w.add(ui::Kind::Button, "?Close"), 100, 40, 44, 14).text = "Close";
    form = &w;
    w.open();
    while (w.accept()) {
      if (w.event() != ui::Event::Accepted) continue;
      if (w.field() == w.feq("?Close")) break;
      ui::start([&] {
        askedOver = ui::Window::dialogOwner();
        ui::Window a("", "Adding a Timesheet");
        a.procedure = "Adding";
        a.width = 120, a.height = 40;
        deskPlaced(a.add(ui::Kind::Button, "?Close"), 60, 20, 44, 14).text = "Close";
        a.open();
        owner = a.owner();
        while (a.accept())
          if (a.event() == ui::Event::Accepted) break;
        a.close();
      }, "Adding");
    }
    w.close();
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(askedOver, form);
  EXPECT_EQ(owner, form);
}

// A list whose window lays strings out under its columns (a week's totals under its day columns, the
// list's property "aligned"): a cell text wider than its column, and a group header wider than its
// column, leave every column where the layout put it, so the strings stay under their columns.
TEST_P(DesktopModes, ListColumnsStayWhereTheLayoutPutsThemUnderLongTexts) {
  ui::Script s(GetParam());
  s.on("Week").expectColumnAt("?Days", 1, 8).expectColumnAt("?Days", 3, 202).expectColumnAt("?Days", 4, 230)
      .expectColumnAt("?Days", 6, 286).expectColumnAt("?Days", 7, 314).expectColumnAt("?Days", 9, 370)
      .expectPlace("?Mon", 230, 108).press("?Close");
  s.run([] {
    ui::Window w("", "Week");
    w.procedure = "Week";
    w.width = 420, w.height = 140;
    auto& list = deskPlaced(w.add(ui::Kind::List, "?Days"), 8, 8, 404, 90);
    std::string fmt = "150L(2)|M~Cost Distribution~@s70@44R(2)|M~Rates~@n-9.3b@";
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
      fmt += std::string("[28R(2)|M~12/2") + "~@n-6.2b@]~" + day + "~";
    list.format = ui::ListFormat::parse(fmt);
    list.setProp("aligned", "1");
    std::vector<std::string> cells{"WComp: 5403 Liab: 91342 Cert: CARP Frng: 101 Job: 2601 Cost: 01-100", "29.000",
                                   "", "8.00", "", "8.00", "", "", ""};
    list.rows = ui::rowsFrom([] { return 1L; }, [cells](long, int field) {
      return field >= 1 && field <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(field - 1)] : std::string();
    });
    for (int d = 0; d < 7; ++d)
      deskPlaced(w.add(ui::Kind::String, d == 1 ? "?Mon" : "?Day" + std::to_string(d)), 202 + 28 * d, 108, 26, 8).text = "8.00";
    deskPlaced(w.add(ui::Kind::Button, "?Close"), 360, 120, 44, 14).text = "Close";
    w.open();
    while (w.accept())
      if (w.event() == ui::Event::Accepted) break;
    w.close();
  });
  EXPECT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, DesktopModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
