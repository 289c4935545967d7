// An entry taken by a key (Tab, Shift+Tab, Enter) or moved to by the program (an in-place editor going
// on to its next column) has its whole text selected, so the digits a person types next replace what
// it shows ("0.0000%") instead of running on after it ("0.0000%5"). Each script runs headless (the
// model's selection) and on the Qt widgets (keys typed one by one, as a person types them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/window.h"

namespace {

using Mode = ui::Script::Mode;

class TabSelection : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
};

ui::Control& tabSelAt(ui::Control& c, long x, long y, long w, long h) {
  c.x = x, c.y = y, c.width = w, c.height = h;
  return c;
}

// Four rates: ?First and ?Second move on with Tab as any entry does; ?Editor takes Tab as its own
// alert key and the loop moves the focus to ?Next itself, as an in-place editor goes to its next
// column. `taken` notes, as each entry takes the focus, its selection and text ("1-9 [  0.0000%]").
struct TabSelForm {
  double first = 0, second = 0, editor = 0, next = 0;
  std::vector<std::string> taken;
  void run() {
    ui::Window w("", "Rates");
    w.procedure = "Rates";
    w.width = 200, w.height = 90;
    long y = 4;
    for (const char* use : {"?First", "?Second", "?Editor", "?Next"}) {
      tabSelAt(w.add(ui::Kind::Entry, use), 10, y, 60, 10).picture = "@n9.4~%~";
      y += 16;
    }
    tabSelAt(w.add(ui::Kind::Button, "?OK"), 140, 70, 50, 14).text = "OK";
    w.bindUse("?First", ui::bind(first));
    w.bindUse("?Second", ui::bind(second));
    w.bindUse("?Editor", ui::bind(editor));
    w.bindUse("?Next", ui::bind(next));
    w.at("?Editor").setAlert(ui::kFirstAlertSlot, ui::Key::Tab);
    while (w.accept()) {
      const int f = w.field();
      if (w.event() == ui::Event::Selected && f != w.feq("?OK")) {
        const ui::Control& c = w[f];
        taken.push_back(c.use + " " + std::to_string(c.selStart) + "-" + std::to_string(c.selEnd) + " [" + c.screen + "]");
      }
      if (w.event() == ui::Event::AlertKey && f == w.feq("?Editor") && w.keyCode() == ui::Key::Tab) {
        w.update(f);
        w.select(w.feq("?Next"));
      }
      if (w.event() == ui::Event::Accepted && f == w.feq("?OK")) break;
    }
  }
};

TEST_P(TabSelection, AnEntryTakenByTabOrByTheProgramSelectsItsWholeText) {
  TabSelForm form;
  ui::Script s(GetParam());
  auto on = s.on("Rates");
  on.typeAndStay("?First", "3").key(ui::Key::Tab);
  if (GetParam() == Mode::Qt) on.key('5');  // typed over the selected "0.0000%"
  on.key(ui::Key::Tab);                       // on to the in-place editor
  if (GetParam() == Mode::Qt) on.key('6');
  on.key(ui::Key::Tab);                       // the editor's own Tab: the loop moves on to ?Next
  if (GetParam() == Mode::Qt) on.key('7');
  on.key(ui::Key::Tab).press("?OK");
  s.run([&] { form.run(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // Each entry taken by Tab (or by the loop's SELECT) shows its rate selected whole.
  EXPECT_EQ(form.taken, (std::vector<std::string>{"?Second 1-9 [  0.0000%]", "?Editor 1-9 [  0.0000%]",
                                              "?Next 1-9 [  0.0000%]"}));
  EXPECT_EQ(form.first, 3);
  if (GetParam() == Mode::Qt) {
    EXPECT_EQ(form.second, 5);
    EXPECT_EQ(form.editor, 6);
    EXPECT_EQ(form.next, 7);
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, TabSelection, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
