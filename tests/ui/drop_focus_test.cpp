// Drop lists taken by the keyboard and dropped down by the program, the key that moved the focus, and
// the focus given back to a window when the window over it closes: on both drivers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "platform/ui/window.h"

namespace {

using Mode = ui::Script::Mode;

class DropFocusModes : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};

ui::Control& at(ui::Control& c, long x, long y, long w, long h) {
  c.x = x, c.y = y, c.width = w, c.height = h;
  return c;
}

// A form with an entry, a drop list and a note. "Find" drops the list down from the program; "Child"
// opens a window over the form on the same thread. Every event that matters here is logged.
std::vector<std::string> colourForm(std::string& colour) {
  std::vector<std::string> log;
  ui::Window w("", "Colours");
  w.procedure = "Colours";
  w.width = 220;
  w.height = 80;
  at(w.add(ui::Kind::Entry, "?Name"), 50, 4, 80, 10).picture = "@s20";
  at(w.add(ui::Kind::DropList, "?Colour"), 50, 20, 80, 10).items = ui::parseItems("Red|Rose|Blue|Black|Green");
  at(w.add(ui::Kind::Entry, "?Note"), 50, 36, 80, 10).picture = "@s20";
  at(w.add(ui::Kind::Button, "?Find"), 4, 58, 50, 14).text = "Find";
  at(w.add(ui::Kind::Button, "?Child"), 58, 58, 50, 14).text = "Child";
  at(w.add(ui::Kind::Button, "?OK"), 164, 58, 50, 14).text = "OK";
  std::string name, note;
  w.bindUse("?Name", ui::bind(name));
  w.bindUse("?Colour", ui::bind(colour));
  w.bindUse("?Note", ui::bind(note));
  const int drop = w.feq("?Colour");
  while (w.accept()) {
    const int f = w.field();
    const std::string use = f ? w[f].use : std::string();
    switch (w.event()) {
      case ui::Event::Selected: log.push_back("selected " + use + " key " + std::to_string(w.keyCode())); break;
      case ui::Event::NewSelection:
        if (f == drop) log.push_back("new " + w[drop].screen);
        break;
      case ui::Event::GainFocus: log.push_back("gain focus"); break;
      case ui::Event::Accepted:
        if (f == drop) log.push_back("accepted " + colour);
        if (f == w.feq("?Find")) {
          w.select(drop);
          w.dropDown(drop);
        }
        if (f == w.feq("?Child")) {
          ui::Window child("", "Child");
          child.procedure = "Child";
          child.width = 100;
          child.height = 40;
          at(child.add(ui::Kind::Button, "?Done"), 4, 4, 50, 14).text = "Done";
          while (child.accept())
            if (child.event() == ui::Event::Accepted) break;
        }
        break;
      default: break;
    }
    if (w.event() == ui::Event::Accepted && f == w.feq("?OK")) break;
  }
  return log;
}

TEST_P(DropFocusModes, KeysChooseDroppedItemsAndTheFocusCarriesItsKey) {
  std::string colour;
  std::vector<std::string> log;
  const bool qt = GetParam() == Mode::Qt;
  ui::Script s(GetParam());
  s.on("Colours")
      .press("?Note")                 // a click into the note
      .key(ui::Key::ShiftTab)         // back to the drop list
      .key('B').key('B').key('B')     // the items beginning with B in turn, round to the first again
      .key('R')
      .expect("?Colour", "Red")
      .key('Z')                       // no item begins with Z: nothing changes
      .expect("?Colour", "Red")
      .key(ui::Key::F4)
      .expectDropped("?Colour")
      .key(ui::Key::Down)             // a new highlight in the dropped items, not yet chosen
      .key(ui::Key::Enter)            // chosen; the list folds up, the window stays
      .expectDropped("?Colour", false)
      .expect("?Colour", "Rose")
      .key(ui::Key::F4)
      .key(ui::Key::Esc)              // Esc folds the list up and leaves the window open
      .expectDropped("?Colour", false)
      .key(ui::Key::Tab)
      .expectFocus("?Note")
      .press("Find")                  // the program drops the list down
      .expectDropped("?Colour")
      .expectFocus("?Colour");
  if (qt) s.on("Colours").snapshot((std::filesystem::current_path() / "cvn_drop_focus_qt.png").string());
  s.on("Colours")
      .pick("?Colour", "Green")
      .expectDropped("?Colour", false)
      .press("Child");
  s.on("Child").press("Done");
  s.on("Colours").press("OK");
  s.run([&] { log = colourForm(colour); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(colour, "Green");

  auto has = [&log](const std::string& line) { return std::find(log.begin(), log.end(), line) != log.end(); };
  auto joined = [&log] {
    std::string all;
    for (const auto& l : log) all += l + "\n";
    return all;
  };
  EXPECT_TRUE(has("selected ?Note key " + std::to_string(ui::Key::MouseLeft))) << joined();
  EXPECT_TRUE(has("selected ?Colour key " + std::to_string(ui::Key::ShiftTab))) << joined();
  EXPECT_TRUE(has("selected ?Note key " + std::to_string(ui::Key::Tab))) << joined();
  // the letters chose Blue, Black, Blue again and Red; Down only highlighted Rose, Enter chose it,
  // and Esc chose nothing
  std::vector<std::string> choices;
  for (const auto& l : log)
    if (l.rfind("accepted ", 0) == 0 || l.rfind("new ", 0) == 0) choices.push_back(l);
  const std::vector<std::string> want = {"new Blue",  "accepted Blue", "new Black",     "accepted Black",
                                         "new Blue",  "accepted Blue", "new Red",       "accepted Red",
                                         "new Rose",  "accepted Rose",
                                         "accepted Rose",  // Tab leaves the list: it is taken as it stands
                                         "new Green", "accepted Green"};
  EXPECT_EQ(choices, want) << joined();
  // the form has the focus again once the child window closed, and only then
  const auto gained = std::find(log.begin(), log.end(), "gain focus");
  ASSERT_NE(gained, log.end()) << joined();
  EXPECT_EQ(std::count(log.begin(), log.end(), "gain focus"), 1) << joined();
  EXPECT_GT(gained - log.begin(), std::find(log.begin(), log.end(), "accepted Green") - log.begin()) << joined();
}

INSTANTIATE_TEST_SUITE_P(Drivers, DropFocusModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
