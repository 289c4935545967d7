// One script, two drivers: the same steps drive the window model headless and the real Qt widgets
// (offscreen), and the checks read back what each shows.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace {

using Mode = ui::Script::Mode;

class ScriptModes : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};

ui::Control& placed(ui::Control& c, long x, long y, long w, long h) {
  c.x = x, c.y = y, c.width = w, c.height = h;
  return c;
}

struct Stored {
  rt::FString<20> name;
  double amount = 0;
  long hired = 0;
  std::string ssn;
  rt::FString<10> code;
};

// A form with an entry of every kind; OK ends it.
void entryForm(Stored& v) {
  ui::Window w("", "Entry Kinds");
  w.procedure = "EntryKinds";
  w.width = 220;
  w.height = 110;
  const char* pictures[][2] = {{"?Name", "@s20"}, {"?Amount", "@n10.2"}, {"?Hired", "@d2"}, {"?SSN", "@p###-##-####p"}, {"?Code", "@s10"}};
  long y = 4;
  for (const auto& [use, picture] : pictures) {
    placed(w.add(ui::Kind::Entry, use), 60, y, 100, 10).picture = picture;
    y += 16;
  }
  w.at("?Code").upper = true;
  placed(w.add(ui::Kind::Button, "?OK"), 160, 90, 50, 14).text = "OK";
  w.bindUse("?Name", ui::bind(v.name));
  w.bindUse("?Amount", ui::bind(v.amount));
  w.bindUse("?Hired", ui::bind(v.hired));
  w.bindUse("?SSN", ui::bind(v.ssn));
  w.bindUse("?Code", ui::bind(v.code));
  while (w.accept())
    if (w.event() == ui::Event::Accepted && w.field() == w.feq("?OK")) break;
}

TEST_P(ScriptModes, TypingIntoEveryEntryKindShowsAndStores) {
  Stored v;
  v.name = "Old";
  ui::Script s(GetParam());
  s.on("EntryKinds")
      .expect("?Name", "Old")          // a fixed-length text shows no padding to type after
      .type("?Name", "Ann")
      .type("?Amount", "1234.5")
      .type("?Hired", "3/15/2024")
      .type("?SSN", "123456789")
      .type("?Code", "ab-9")
      .expect("?Name", "Ann")
      .expect("?Amount", "  1,234.50")
      .expect("?Hired", " 3/15/2024")
      .expect("?SSN", "123-45-6789")
      .expect("?Code", "AB-9")
      .press("OK");
  s.run([&] { entryForm(v); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(std::string(v.name.view()), "Ann" + std::string(17, ' '));  // stored padded
  EXPECT_EQ(v.amount, 1234.5);
  EXPECT_EQ(v.hired, rt::date(3, 15, 2024));
  EXPECT_EQ(v.ssn, "123456789");
  EXPECT_EQ(v.code.clip(), "AB-9");
}

// Text that is no value of the entry's picture is refused: a message says so, the entry keeps what was
// typed and the focus, and its variable keeps the value it had until the text is put right.
TEST_P(ScriptModes, TextThatIsNoValueOfThePictureIsRefusedAndKept) {
  Stored v;
  v.amount = 12.5;
  v.hired = rt::date(1, 2, 2020);
  const long hired = v.hired;
  ui::Script s(GetParam());
  s.on("EntryKinds")
      .type("?Amount", "2a8.50")
      .expect("?Amount", "2a8.50")
      .expectFocus("?Amount")
      .type("?Amount", "208.50")
      .expect("?Amount", "    208.50")
      .type("?Hired", "13/45/2026")
      .expect("?Hired", "13/45/2026")
      .expectFocus("?Hired")
      .type("?Hired", "12/31/2026")
      .press("OK");
  s.run([&] { entryForm(v); });
  ASSERT_TRUE(s.ok()) << s.failure();
  const auto msgs = s.messages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].caption, "Invalid Entry");
  EXPECT_NE(msgs[0].text.find("\"2a8.50\" is not a number"), std::string::npos) << msgs[0].text;
  EXPECT_NE(msgs[1].text.find("\"13/45/2026\" is not a date"), std::string::npos) << msgs[1].text;
  EXPECT_DOUBLE_EQ(v.amount, 208.5);
  EXPECT_EQ(v.hired, rt::date(12, 31, 2026));
  EXPECT_NE(hired, v.hired);
}

TEST_P(ScriptModes, TypingStopsAtTheFieldsLength) {
  Stored v;
  ui::Script s(GetParam());
  s.on("EntryKinds").type("?Code", "abcdefghijklm").expect("?Code", "ABCDEFGHIJ").press("OK");
  s.run([&] { entryForm(v); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(v.code.clip(), "ABCDEFGHIJ");
}

// One procedure, its windows one after another: the form, a message once it has closed, the form
// again. On the desktop nothing is left open between them, and the session must go on.
TEST_P(ScriptModes, TheNextWindowOpensAfterTheLastOneClosed) {
  Stored v;
  ui::Script s(GetParam());
  s.on("EntryKinds").type("?Name", "Ann").press("OK");
  s.answer("Saved", "OK");
  s.on("EntryKinds").expect("?Name", "Ann").type("?Name", "Bea").press("OK");
  s.run([&] {
    entryForm(v);
    ui::Message("The entry was stored.", "Saved");
    entryForm(v);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(v.name.clip(), "Bea");
}

// An outer window whose "Open" runs an inner window's loop on the same thread.
void nestedWindows(int& counted) {
  ui::Window outer("", "Outer");
  outer.procedure = "Outer";
  outer.width = 160;
  outer.height = 60;
  placed(outer.add(ui::Kind::Button, "?Count"), 4, 4, 50, 14).text = "Count";
  placed(outer.add(ui::Kind::Button, "?Open"), 60, 4, 50, 14).text = "Open";
  while (outer.accept()) {
    if (outer.event() != ui::Event::Accepted) continue;
    if (outer.field() == outer.feq("?Count")) ++counted;
    if (outer.field() == outer.feq("?Open")) {
      ui::Window inner("", "Inner");
      inner.procedure = "Inner";
      inner.width = 100;
      inner.height = 40;
      placed(inner.add(ui::Kind::Button, "?Done"), 4, 4, 50, 14).text = "Done";
      while (inner.accept())
        if (inner.event() == ui::Event::Accepted) break;
    }
  }
}

TEST_P(ScriptModes, InputToAWindowUnderAnotherIsDiscarded) {
  int counted = 0;
  ui::Script s(GetParam());
  s.on("Outer").press("Open");
  s.on("Outer").press("Count");   // clicked while the inner window runs: nothing happens, now or later
  s.on("Inner").press("Done");
  s.on("Outer").press("Count").close();
  s.run([&] { nestedWindows(counted); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(counted, 1);
}

// A modal form whose "Open" runs a picker's loop over it on the same thread: the picker belongs to the
// form, so it takes every input (a button, Esc, the close box) while the form waits for it.
void pickerOverModalForm(int& counted) {
  ui::Window form("", "Modal Form");
  form.procedure = "ModalForm";
  form.modal = true;
  form.width = 160;
  form.height = 60;
  placed(form.add(ui::Kind::Button, "?Count"), 4, 4, 50, 14).text = "Count";
  placed(form.add(ui::Kind::Button, "?Open"), 60, 4, 50, 14).text = "Open";
  while (form.accept()) {
    if (form.event() != ui::Event::Accepted) continue;
    if (form.field() == form.feq("?Count")) ++counted;
    if (form.field() == form.feq("?Open")) {
      ui::Window picker("", "Picker");
      picker.procedure = "Picker";
      picker.width = 100;
      picker.height = 40;
      placed(picker.add(ui::Kind::Button, "?Pick"), 4, 4, 50, 14).text = "Pick";
      while (picker.accept())
        if (picker.event() == ui::Event::Accepted) {
          counted += 10;
          break;
        }
    }
  }
}

TEST_P(ScriptModes, APickerOverAModalFormTakesInput) {
  int counted = 0;
  ui::Script s(GetParam());
  s.on("ModalForm").press("Open");
  s.on("Picker").expectInFront().press("Pick");
  s.on("ModalForm").press("Open");
  s.on("Picker").key(ui::Key::Esc);
  s.on("ModalForm").press("Open");
  s.on("Picker").close();
  s.on("ModalForm").press("Count").close();
  s.run([&] { pickerOverModalForm(counted); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(counted, 11);
}

// A window with a menu: its item, a disabled button and the close box.
TEST_P(ScriptModes, MenuItemsStatesAndTheCloseBox) {
  int counted = 0;
  bool closed = false;
  ui::Script s(GetParam());
  s.on("Menus")
      .press("&Count")                 // chosen from the "File" menu
      .press("&Count")
      .expectState("?Locked", true, false)
      .expectState("?Hidden", false, true)
      .close();                        // the window's close box
  s.run([&] {
    ui::Window w("", "Menus");
    w.procedure = "Menus";
    w.width = 160;
    w.height = 60;
    const int bar = w.add(ui::Kind::MenuBar).feq;
    const int file = w.add(ui::Kind::Menu, {}, bar).feq;
    w[file].text = "&File";
    w.add(ui::Kind::Item, "?Count", file).text = "&Count";
    placed(w.add(ui::Kind::Button, "?Locked"), 4, 4, 50, 14).text = "Locked";
    w.at("?Locked").disable = true;
    placed(w.add(ui::Kind::Button, "?Hidden"), 60, 4, 50, 14).text = "Hidden";
    w.at("?Hidden").hide = true;
    while (w.accept()) {
      if (w.event() == ui::Event::Accepted && w.field() == w.feq("?Count")) ++counted;
      if (w.event() == ui::Event::CloseWindow) closed = true;
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(counted, 2);
  EXPECT_TRUE(closed);
}

// Data shown as it stands: a string set with data (a name), a string bound to a variable and a drop
// list item keep their "&"; a prompt's "&" still marks its access key and is not drawn.
TEST_P(ScriptModes, DataKeepsItsAmpersandACaptionMarksItsAccessKey) {
  rt::FString<30> bound;
  bound = "Framing & Trim";
  std::string chosen;
  ui::Script s(GetParam());
  s.on("DataTexts")
      .expect("?Company", "Smith & Sons")
      .expect("?Code", "Framing & Trim")
      .expect("?Name:Prompt", "Company &name:")
      .pick("?Table", "Smith & Co Single")
      .press("OK");
  s.run([&] {
    ui::Window w("", "Data Texts");
    w.procedure = "DataTexts";
    w.width = 220;
    w.height = 80;
    placed(w.add(ui::Kind::Prompt, "?Name:Prompt"), 4, 4, 60, 10).text = "Company &name:";
    placed(w.add(ui::Kind::String, "?Company"), 66, 4, 140, 10);
    placed(w.add(ui::Kind::String, "?Code"), 66, 18, 140, 10).picture = "@s30";
    ui::Control& table = placed(w.add(ui::Kind::DropList, "?Table"), 66, 32, 140, 10);
    table.items = ui::parseItems("Smith & Co Single|Smith & Co Married");
    placed(w.add(ui::Kind::Button, "?OK"), 160, 60, 50, 14).text = "OK";
    w.bindUse("?Code", ui::bind(bound));
    w.setDataText(w.feq("?Company"), "Smith & Sons");
    while (w.accept()) {
      if (w.event() == ui::Event::Accepted && w.field() == w.feq("?OK")) {
        chosen = w[w.feq("?Table")].screen;
        break;
      }
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(chosen, "Smith & Co Single");
}

INSTANTIATE_TEST_SUITE_P(Drivers, ScriptModes, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

// A procedure thread that never ends while the window waits with no step left fails the run, naming
// the thread, instead of hanging it.
TEST(ScriptRun, AStuckThreadFailsTheRunByName) {
  std::mutex m;
  std::condition_variable cv;
  bool released = false;
  ui::Script s;
  s.timeout(std::chrono::milliseconds(200));
  s.run([&] {
    struct Release {  // the worker goes once the run has failed
      std::mutex& m;
      std::condition_variable& cv;
      bool& released;
      ~Release() {
        std::lock_guard lk(m);
        released = true;
        cv.notify_all();
      }
    } release{m, cv, released};
    ui::start([&] {
      std::unique_lock lk(m);
      cv.wait(lk, [&] { return released; });
    }, "stuck worker");
    ui::Window w("", "Waiter");
    w.procedure = "Waiter";
    while (w.accept()) {
    }
  });
  EXPECT_NE(s.failure().find("no step is left"), std::string::npos) << s.failure();
  EXPECT_NE(s.failure().find("stuck worker"), std::string::npos) << s.failure();
}

// A procedure thread that works longer than the timeout between two steps (a posting on a slow, busy
// machine) is waited for: the timeout counts only while nothing in the process works.
TEST(ScriptRun, AThreadAtWorkPastTheTimeoutIsWaitedFor) {
  ui::Script s;
  s.timeout(std::chrono::milliseconds(200));
  s.on("Late").press("Done");
  s.on("Waiter").press("Close");
  s.run([&] {
    ui::start([] {
      // a second of the processor's work before the next window opens
      volatile unsigned long sum = 0;
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
      while (std::chrono::steady_clock::now() < until)
        for (int i = 0; i < 1000; ++i) sum = sum + i;
      ui::Window late("", "Late");
      late.procedure = "Late";
      late.width = 100;
      late.height = 40;
      placed(late.add(ui::Kind::Button, "?Done"), 4, 4, 50, 14).text = "Done";
      while (late.accept())
        if (late.event() == ui::Event::Accepted) break;
    }, "slow worker");
    ui::Window w("", "Waiter");
    w.procedure = "Waiter";
    w.width = 100;
    w.height = 40;
    placed(w.add(ui::Kind::Button, "?Close"), 4, 4, 50, 14).text = "Close";
    while (w.accept())
      if (w.event() == ui::Event::Accepted) break;
  });
  EXPECT_TRUE(s.ok()) << s.failure();
}

}  // namespace
