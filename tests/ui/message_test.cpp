// Message boxes, dialogs and popup menus answered by script.
#include <gtest/gtest.h>

#include "platform/ui/dialogs.h"
#include "platform/ui/headless.h"
#include "platform/ui/message.h"

namespace {

TEST(Message, StandardButtonsAnswerTheirCodes) {
  struct Case {
    int buttons;
    const char* press;
    int answer;
  } cases[] = {
      {ui::Button::YesNo, "&Yes", ui::Button::Yes},   {ui::Button::YesNo, "No", ui::Button::No},
      {ui::Button::RetryCancel, "Retry", 16},         {ui::Button::YesNoCancel, "cancel", 64},
      {ui::Button::AbortRetryIgnore, "&Ignore", 32},  {ui::Button::Ok, "OK", 1},
  };
  for (const auto& c : cases) {
    ui::Script s;
    s.answer("Confirm", c.press);
    int got = 0;
    s.run([&] { got = ui::Message("Delete it?", "Confirm", ui::Icon::Question, c.buttons); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(got, c.answer) << c.press;
  }
}

TEST(Message, CustomButtonsAnswerThePosition) {
  ui::Script s;
  s.answer("Restore", "&Yes").answer("Copies", 3);
  int a = 0, b = 0;
  s.run([&] {
    a = ui::Message("Restore the file?", "Restore", ui::Icon::Exclamation, "&No|&Yes");
    b = ui::Message("How many?", "Copies", ui::Icon::None, "&1 Copy|&2 Copies|&3 Copies|&Alignment|&Cancel", 2);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  auto m = s.messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[1].defaultIndex, 1);
  EXPECT_EQ(m[0].icon, ui::Icon::Exclamation);
}

// Esc leaves a message by the button that does nothing (Cancel, else No, else a custom list's Close),
// else by a lone button; a message whose buttons all act has none. A box closed without a button
// answers as Esc would, else as its default button.
TEST(Message, EscPressesTheButtonThatLeavesWithoutActing) {
  struct Case {
    ui::Buttons buttons;
    int defaultButton;
    int escape;      // the 0-based button Esc presses, -1 none
  } cases[] = {
      {ui::Button::YesNoCancel, 0, 2}, {ui::Button::YesNo, ui::Button::Yes, 1}, {ui::Button::Ok, 0, 0},
      {ui::Button::AbortRetryIgnore, 0, -1},
      {"&Open|&Close", 2, 1},          // "Printed to a File"
      {"&Yes|&No|&Ignore", 2, 1},      {"Email &1|Email &2|&Cancel", 0, 2},
      {"&Print|&Preview", 1, -1},      {"&Continue", 0, 0},
  };
  for (const Case& c : cases) {
    const ui::MessageRequest r = ui::makeMessageRequest("Text", "Caption", {}, c.buttons, c.defaultButton, 0);
    EXPECT_EQ(r.escapeIndex, c.escape) << r.labels.front() << " ...";
  }
}

TEST(Message, LinesDefaultsAndAutoOk) {
  auto r = ui::makeMessageRequest("One|Two||Four", "C", {}, ui::Button::YesNo, ui::Button::No, 0);
  EXPECT_EQ(r.shownText(), "One\nTwo\n\nFour");
  EXPECT_EQ(r.defaultIndex, 1);
  ui::Script s;
  int got = 0;
  s.run([&] {
    got = ui::Message("The spelling check is complete.", "Spelling", ui::Icon::Information);
    ui::Beep();
  });
  EXPECT_TRUE(s.ok());
  EXPECT_EQ(got, 1);
  EXPECT_TRUE(s.shown("spelling check is complete"));
  auto t = s.transcript();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "message \"Spelling\": The spelling check is complete. [&OK] -> OK (auto)");
  EXPECT_EQ(t[1], "beep 0");
}

// A message the code gives no caption must not show the process's own name on its title bar.
TEST(Message, UntitledMessagesCarryTheProgramName) {
  EXPECT_EQ(ui::makeMessageRequest("Saved.", "", {}, ui::Button::Ok, 0, 0).caption, "Payroll");
  EXPECT_EQ(ui::makeMessageRequest("Saved.", "Spelling", {}, ui::Button::Ok, 0, 0).caption, "Spelling");
  ui::Script s;
  s.run([] { ui::Message("Nothing to do."); });
  ASSERT_EQ(s.transcript().size(), 1u);
  EXPECT_EQ(s.transcript()[0], "message \"Payroll\": Nothing to do. [&OK] -> OK (auto)");
}

TEST(Message, UnansweredOrWrongAnswerFails) {
  {
    ui::Script s;
    s.run([] { ui::Message("Save?", "Question", ui::Icon::Question, ui::Button::YesNo); });
    EXPECT_NE(s.failure().find("message \"Question\" (Save?) [&Yes|&No] waits for an answer"), std::string::npos)
        << s.failure();
  }
  {
    ui::Script s;
    s.answer("Other", "Yes");
    s.run([] { ui::Message("Save?", "Question", ui::Icon::Question, ui::Button::YesNo); });
    EXPECT_NE(s.failure().find("next step is answer message [Other]"), std::string::npos) << s.failure();
  }
  {
    ui::Script s;
    s.answer("Question", "Maybe");
    s.run([] { ui::Message("Save?", "Question", ui::Icon::Question, ui::Button::YesNo); });
    EXPECT_NE(s.failure().find("has no button \"Maybe\""), std::string::npos) << s.failure();
  }
}

TEST(Popup, ItemsAreNumberedWithoutSeparators) {
  auto items = ui::parsePopup("~&Copy|+Cu&t|&Paste|-|[PROP](~preview.ico)Extra|Sub{One|Two}");
  ASSERT_EQ(items.size(), 8u);
  EXPECT_TRUE(items[0].greyed);
  EXPECT_TRUE(items[1].checked);
  EXPECT_TRUE(items[3].separator);
  EXPECT_EQ(items[4].number, 4);
  EXPECT_EQ(items[4].icon, "~preview.ico");
  EXPECT_EQ(items[4].text, "Extra");
  EXPECT_TRUE(items[5].submenu);
  EXPECT_EQ(items[7].number, 6);
  EXPECT_EQ(items[7].depth, 1);

  ui::Script s;
  s.popup("Extra").popup(2).cancelDialog();
  int a = 0, b = 0, c = -1;
  s.run([&] {
    a = ui::Popup("&Copy|Cu&t|&Paste|-|Extra");
    b = ui::Popup("&Copy|Cu&t|&Paste");
    c = ui::Popup("&Copy");
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 0);

  ui::Script g;
  g.popup(1);
  g.run([] { ui::Popup("~&Copy|&Paste"); });
  EXPECT_NE(g.failure().find("greyed out"), std::string::npos) << g.failure();
}

TEST(Dialogs, FileColourFontDateCalculator) {
  ui::Script s;
  s.file("/tmp/out.pdf").file("/tmp|a.txt|b.txt").cancelDialog().colour(0xFF).date(80000).calculator("12.5");
  ui::FontChoice f{"Arial", 10, 0, 700, 0};
  s.font(f);
  std::string one = "x.pdf", many, cancelled = "keep";
  bool c3 = true;
  long colour = 0, day = 0;
  std::string calc;
  ui::FontChoice got;
  s.run([&] {
    EXPECT_TRUE(ui::FileDialog("PDF File Name and Location", one, "PDF Files|*.pdf|All Files|*.*", ui::FileFlag::Save));
    EXPECT_TRUE(ui::FileDialog("Pick", many, {}, ui::FileFlag::Multi));
    c3 = ui::FileDialog("Select a Folder", cancelled, {}, ui::FileFlag::Directory);
    EXPECT_TRUE(ui::ColorDialog("Colour", colour));
    day = ui::SelectDate(0);
    EXPECT_TRUE(ui::Calculator(calc));
    EXPECT_TRUE(ui::FontDialog("Font", got));
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(one, "/tmp/out.pdf");
  EXPECT_EQ(many, "/tmp|a.txt|b.txt");
  EXPECT_FALSE(c3);
  EXPECT_EQ(cancelled, "keep");
  EXPECT_EQ(colour, 0xFF);
  EXPECT_EQ(day, 80000);
  EXPECT_EQ(calc, "12.5");
  EXPECT_EQ(got, f);
  ui::FileDialogRequest r;
  r.filters = "PDF Files|*.pdf|All Files|*.*";
  auto fl = r.filterList();
  ASSERT_EQ(fl.size(), 2u);
  EXPECT_EQ(fl[1].second, "*.*");
}

}  // namespace
