// Keyboard navigation: the alert slots each kind of control gives up, Enter and the arrows turned into
// Tab and Shift+Tab, the special Tab order, kept controls; and the edit popup's Copy, Cut and Paste.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cvnpr/frame/edit_popup.h"
#include "cvnpr/frame/key_navigation.h"
#include "platform/suite/clipboard.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"

namespace {

using namespace ui::Key;

// A window with one control of each kind the navigation knows.
struct NavWindow {
  ui::Window w{"NAV", "Navigation"};
  int entry, text, entryText, rich, spin, combo, dropCombo, list, dropList, button, radio, check, prompt, ok;
  NavWindow() {
    w.procedure = "NavWindow";
    entry = w.add(ui::Kind::Entry, "?Entry").feq;
    text = w.add(ui::Kind::Text, "?Text").feq;
    ui::Control& et = w.add(ui::Kind::Text, "?EntryText");
    et.entryStyle = true;
    entryText = et.feq;
    ui::Control& r = w.add(ui::Kind::Text, "?Rich");
    r.setProp("RichText", "1");
    rich = r.feq;
    spin = w.add(ui::Kind::Spin, "?Spin").feq;
    combo = w.add(ui::Kind::Combo, "?Combo").feq;
    dropCombo = w.add(ui::Kind::DropCombo, "?DropCombo").feq;
    list = w.add(ui::Kind::List, "?List").feq;
    dropList = w.add(ui::Kind::DropList, "?DropList").feq;
    button = w.add(ui::Kind::Button, "?Button").feq;
    int option = w.add(ui::Kind::Option, "?Option").feq;
    radio = w.add(ui::Kind::Radio, "?Radio", option).feq;
    check = w.add(ui::Kind::Check, "?Check").feq;
    prompt = w.add(ui::Kind::Prompt, "?Prompt").feq;
    ok = w.add(ui::Kind::Button, "?OK").feq;
  }
};

using Slots = std::array<int, 7>;   // 249..255

TEST(KeyNavigation, InitAlertsTheKeysOfEachKindOfControl) {
  NavWindow n;
  cvnpr::KeyNavigation nav;
  nav.Construct();
  nav.Init(n.w, 0);
  EXPECT_EQ(nav.Inited, 1);
  struct Case {
    int feq;
    Slots slots;
  } cases[] = {
      {n.entry, {0, 0, 0, 0, Down, Enter, Up}},
      {n.text, {0, 0, 0, 0, 0, Enter, 0}},
      {n.entryText, {0, 0, 0, 0, Down, Enter, Up}},
      {n.rich, {0, 0, 0, 0, 0, Enter, 0}},
      {n.spin, {0, 0, 0, 0, 0, Enter, 0}},
      {n.combo, {0, 0, 0, 0, 0, 0, Enter}},
      {n.dropCombo, {0, 0, 0, 0, 0, 0, Enter}},
      {n.list, {0, 0, 0, 0, Enter, Right, Left}},
      {n.dropList, {0, 0, 0, 0, Enter, Right, Left}},
      {n.button, {0, 0, 0, Up, Down, Right, Left}},
      {n.radio, {0, 0, Enter, 0, 0, 0, 0}},
      {n.check, {0, 0, Enter, Up, Down, Right, Left}},
      {n.prompt, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(n.w[c.feq].alerts, c.slots) << n.w[c.feq].use;

  NavWindow m;
  cvnpr::KeyNavigation keep;
  keep.Construct();
  keep.Init(m.w, 1);   // lists keep Left and Right
  EXPECT_EQ(m.w[m.list].alerts, (Slots{0, 0, 0, 0, Enter, 0, 0}));

  // a rich-text control that is entry-style gives up Up and Down as well
  ui::Window r{"RICH", "Rich"};
  ui::Control& richEntry = r.add(ui::Kind::Text, "?RichEntry");
  richEntry.setProp("RichText", "1");
  richEntry.entryStyle = true;
  cvnpr::KeyNavigation rich;
  rich.Construct();
  rich.Init(r, 0);
  EXPECT_EQ(richEntry.alerts, (Slots{0, 0, 0, 0, Down, Enter, Up}));
}

TEST(KeyNavigation, KeptControlsKeepTheirKeysButTheirSpecialTabStillWorks) {
  NavWindow n;
  cvnpr::KeyNavigation nav;
  nav.Construct();
  nav.KeepKeys(n.entry);
  nav.KeepKeys(n.entry);
  EXPECT_EQ(nav.ExcludedControl->records(), 1);
  (*nav.NextTabStopControlQ)->CT = n.entry;
  (*nav.NextTabStopControlQ)->NextCT = n.check;
  nav.NextTabStopControlQ->add();
  nav.Init(n.w, 0);
  EXPECT_EQ(n.w[n.entry].alerts, (Slots{Tab, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(n.w[n.check].alerts, (Slots{0, ShiftTab, Enter, Up, Down, Right, Left}));

  // Tab on the kept entry goes to its NextCT, Shift+Tab there comes back; Enter on it is not alerted
  // and keeps its ordinary meaning (the driver moves on to the next control).
  std::vector<std::string> log;
  ui::Script s;
  s.on("NavWindow").key(Enter, "?Entry").key(Tab, "?Entry").key(ShiftTab, "?Check").press("?OK");
  s.run([&] {
    n.w.open();
    while (n.w.accept()) {
      if (n.w.event() == ui::Event::AlertKey)
        log.push_back(n.w[n.w.field()].use + " " + std::to_string(n.w.keyCode()) + " -> " +
                      std::to_string(nav.TakeEvent(n.w)));
      else if (n.w.event() == ui::Event::Selected)
        log.push_back("focus " + n.w[n.w.field()].use);
      else if (n.w.event() == ui::Event::Accepted && n.w.field() == n.ok)
        break;
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(log, (std::vector<std::string>{"focus ?Text", "?Entry 9 -> 1", "focus ?Check", "?Check 265 -> 1",
                                           "focus ?Entry"}));
}

// Records PressKey's keystrokes instead of typing them.
struct RecordingKeys : cvnpr::KeyInput {
  std::vector<int> keys;
  void press(ui::Window*, int key) override { keys.push_back(key); }
};

TEST(KeyNavigation, EnterAndArrowsBecomeTabAndShiftTabPerKind) {
  struct Case {
    const char* control;
    int key;
    std::vector<int> pressed;
  } cases[] = {
      {"?Entry", Enter, {Tab}},
      {"?Entry", Up, {ShiftTab}},
      {"?Entry", Down, {Tab}},
      {"?Text", Enter, {ShiftEnter, cvnpr::kShiftKeyWithShift}},
      {"?EntryText", Enter, {Tab, ShiftEnter, cvnpr::kShiftKeyWithShift}},
      {"?Rich", Enter, {ShiftEnter, cvnpr::kShiftKeyWithShift}},
      {"?List", Left, {ShiftTab}},
      {"?List", Enter, {Tab}},
      {"?Check", Up, {ShiftTab}},
      {"?Check", Right, {Tab}},
      {"?Button", Left, {ShiftTab}},
      {"?Radio", Enter, {Tab}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " key " + std::to_string(c.key));
    NavWindow n;
    cvnpr::KeyNavigation nav;
    nav.Construct();
    nav.Init(n.w, 0);
    RecordingKeys rec;
    cvnpr::KeyInput* old = cvnpr::SetKeyInput(&rec);
    int handled = -1;
    ui::Script s;
    s.on("NavWindow").key(c.key, c.control);
    s.run([&] {
      n.w.open();
      while (n.w.accept())
        if (n.w.event() == ui::Event::AlertKey) {
          handled = nav.TakeEvent(n.w);
          break;
        }
    });
    cvnpr::SetKeyInput(old);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(rec.keys, c.pressed);
  }
}

TEST(KeyNavigation, KeysMoveTheFocusThroughTheWindow) {
  NavWindow n;
  cvnpr::KeyNavigation nav;
  nav.Construct();
  int notHandled = 0;
  std::vector<std::string> focus;
  ui::Script s;
  // Enter in the entry moves on; Enter in the plain text breaks the line there; Up in the check box and
  // Left in the list go back to the previous tab stop; F2 is not a navigation key.
  s.on("NavWindow").key(Enter, "?Entry").key(Enter, "?Text").key(Up, "?Check").key(Left, "?List")
      .key(F2, "?Spin").press("?OK");
  s.run([&] {
    nav.Init(n.w, 0);
    n.w[n.spin].setAlert(249, F2);
    n.w.open();
    while (n.w.accept()) {
      if (nav.TakeEvent(n.w)) continue;
      if (n.w.event() == ui::Event::AlertKey) ++notHandled;
      if (n.w.event() == ui::Event::Selected) focus.push_back(n.w[n.w.field()].use);
      if (n.w.event() == ui::Event::Accepted && n.w.field() == n.ok) break;
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(focus, (std::vector<std::string>{"?Text", "?Radio", "?DropCombo"}));
  EXPECT_EQ(n.w[n.text].screen, "\r\n");
  EXPECT_EQ(notHandled, 1);
}

TEST(KeyNavigation, NothingIsHandledBeforeInit) {
  NavWindow n;
  cvnpr::KeyNavigation nav;
  nav.Construct();
  n.w[n.entry].setAlert(254, Enter);
  int handled = -1;
  ui::Script s;
  s.on("NavWindow").key(Enter, "?Entry");
  s.run([&] {
    n.w.open();
    while (n.w.accept())
      if (n.w.event() == ui::Event::AlertKey) {
        handled = nav.TakeEvent(n.w);
        break;
      }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(handled, 0);
}

// ---- edit popup ---------------------------------------------------------------------------------

struct PopupWindow {
  ui::Window w{"EDIT", "Edit"};
  int entry, upper, button;
  PopupWindow() {
    ui::Control& e = w.add(ui::Kind::Entry, "?Name");
    e.x = 10; e.y = 10; e.width = 100; e.height = 12;
    entry = e.feq;
    ui::Control& u = w.add(ui::Kind::Entry, "?Code");
    u.x = 10; u.y = 30; u.width = 50; u.height = 12; u.upper = true;
    upper = u.feq;
    button = w.add(ui::Kind::Button, "?OK").feq;
  }
  void focusAt(int feq, long mx, long my, std::string screen, long selStart, long selEnd) {
    w.setFocus(feq);
    w.mouseX = mx;
    w.mouseY = my;
    w[feq].screen = std::move(screen);
    w[feq].selStart = selStart;
    w[feq].selEnd = selEnd;
  }
};

struct PopupCase {
  const char* name;
  bool upper;
  const char* clipboard;
  const char* screen;
  long selStart, selEnd;
  long mx, my;
  const char* extra;
  const char* choice;        // "" = no popup expected
  long result;
  const char* menu;          // the transcript's menu, "" = none
  const char* screenAfter;
  const char* clipboardAfter;
  long selStartAfter;
};

TEST(EditClipboardPopup, CopyCutPasteAndTheCasesWithoutAMenu) {
  const PopupCase cases[] = {
      {"nothing to offer", false, "", "Hello", 3, 0, 20, 15, "", "", -1, "", "Hello", "", 3},
      {"edges count as inside", false, "abc", "Hello", 6, 0, 110, 22, "", "Paste", 0,
       "popup menu [~&Copy|~Cu&t|&Paste] -> 3", "Helloabc", "abc", 9},
      {"outside the control", false, "abc", "Hello", 1, 0, 111, 15, "", "", -1, "", "Hello", "abc", 1},
      {"copy", false, "", "Hello World ", 7, 12, 20, 15, "", "Copy", 0, "popup menu [&Copy|Cu&t|~&Paste] -> 1",
       "Hello World ", "World", 7},
      {"cut from the first character", false, "x", "Hello World", 1, 6, 20, 15, "", "Cut", 0,
       "popup menu [&Copy|Cu&t|&Paste] -> 2", "World", "Hello", 1},
      {"cut in the middle", false, "", "Hello big World", 7, 10, 20, 15, "", "Cut", 0,
       "popup menu [&Copy|Cu&t|~&Paste] -> 2", "Hello World", "big", 7},
      {"paste at the start", false, "new ", "text", 1, 0, 20, 15, "", "Paste", 0,
       "popup menu [~&Copy|~Cu&t|&Paste] -> 3", "newtext", "new ", 4},
      {"paste over a selection", false, "big", "Hello small World", 7, 11, 20, 15, "", "Paste", 0,
       "popup menu [&Copy|Cu&t|&Paste] -> 3", "Hello big World", "big", 10},
      {"paste at the caret into an upper-case entry", true, "ab", "XYZ", 2, 0, 20, 35, "", "Paste", 0,
       "popup menu [~&Copy|~Cu&t|&Paste] -> 3", "XABYZ", "ab", 4},
      {"extra item", false, "", "Hello", 1, 0, 20, 15, "Insert &Date|Insert &Time", "Insert &Time", 2,
       "popup menu [~&Copy|~Cu&t|~&Paste|Insert &Date|Insert &Time] -> 5", "Hello", "", 1},
  };
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(c.name);
    suite::MemoryClipboard clip;
    clip.setText(c.clipboard);
    suite::Clipboard* old = suite::setClipboard(&clip);
    PopupWindow p;
    const int feq = c.upper ? p.upper : p.entry;
    p.focusAt(feq, c.mx, c.my, c.screen, c.selStart, c.selEnd);
    ui::Script s;
    if (*c.choice) s.popup(std::string_view(c.choice));
    long result = -9;
    s.run([&] { result = cvnpr::EditClipboardPopup(p.w, c.extra); });
    suite::setClipboard(old);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(result, c.result);
    std::string menu;
    for (const auto& line : s.transcript())
      if (line.rfind("popup menu", 0) == 0) menu = line;
    EXPECT_EQ(menu, c.menu);
    EXPECT_EQ(p.w[feq].screen, c.screenAfter);
    EXPECT_EQ(clip.text(), c.clipboardAfter);
    EXPECT_EQ(p.w[feq].selStart, c.selStartAfter);
  }
}

TEST(EditClipboardPopup, OtherControlsAndDismissedMenus) {
  PopupWindow p;
  p.focusAt(p.button, 20, 15, "", 0, 0);
  EXPECT_EQ(cvnpr::EditClipboardPopup(p.w, ""), 0) << "not an entry, spin box or combo box";
  p.w.setFocus(0);
  EXPECT_EQ(cvnpr::EditClipboardPopup(p.w, ""), -1) << "no focused control";

  suite::MemoryClipboard clip;
  clip.setText("abc");
  suite::Clipboard* old = suite::setClipboard(&clip);
  p.focusAt(p.entry, 20, 15, "Hello", 1, 0);
  ui::Script s;
  s.cancelDialog();
  long result = -9;
  s.run([&] { result = cvnpr::EditClipboardPopup(p.w, ""); });
  suite::setClipboard(old);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(result, -1);
  EXPECT_EQ(p.w[p.entry].screen, "Hello");
}

}  // namespace
