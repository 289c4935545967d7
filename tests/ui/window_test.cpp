// Scripted windows: entries, buttons, checks, options, lists, tabs, drop lists, keys, close refusal,
// windows calling windows, posted events and procedure threads.
#include <chrono>
#include <cstdlib>
#include <thread>
#include <future>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "platform/ui/template.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace {

CVN_WINDOW_TEMPLATES(uitest, "uitest$forms", R"TPL(
# a small form with every common kind of control
window FORM "Employee Form" at(0,0,300,200) font("Segoe UI",9) icon("pr.ico") alrt(F2)
  prompt "&Name:" at(8,10,40,10)
  entry @s20 at(50,10,80,10) use(?PRE:Name) upper
  entry @n7.2 at(50,24,60,10) use(?PRE:Rate) alrt(F2)
  check "&Active" at(8,40,60,10) use(?PRE:Active) values("Y","N")
  option "Pay" at(8,54,120,30) use(?PRE:PayType)
    radio "&Hourly" at(12,64,50,10) use(?Hourly) value("H")
    radio "&Salary" at(62,64,50,10) use(?Salary) value("S")
  end
  droplist at(8,90,80,10) use(?PRE:Marital) from("Single|#S|Married|#M")
  sheet at(140,40,150,120) use(?Sheet)
    tab "&General" use(?TabGeneral)
      list at(150,60,130,80) use(?List) format("40L(2)|M~Code~@s5@80R(2)|M~Amount~@n10.2@")
    end
    tab "&Taxes" use(?TabTaxes)
      group "Federal" at(150,60,130,40) use(?FedGroup)
        entry @s10 at(160,70,60,10) use(?PRE:FedCode)
      end
    end
  end
  button "&OK" at(200,180,45,14) use(?OK) default
  button "Cancel" at(250,180,45,14) use(?Cancel) std(close)
end

window CHILD "Child" at(0,0,100,50)
  entry @s10 at(5,5,60,10) use(?Child:Text)
  button "&Done" at(5,20,40,14) use(?Done) std(close)
end
)TPL")

struct Record {
  std::string name, marital, fedCode, payType, active;
  double rate = 0;
};

struct Row {
  std::string code;
  double amount;
};

// Runs FORM's accept loop; records the events seen.
struct FormRun {
  Record rec;
  std::vector<Row> rows{{"A", 1.5}, {"B", 2}, {"C", 30.25}};
  std::vector<std::string> seen;
  bool refuseClose = false;
  int closeTries = 0;

  void operator()() {
    auto w = ui::loadWindow(uitest_templates(), "FORM");
    w->procedure = "UpdateForm";
    w->bindUse("?PRE:Name", ui::bind(rec.name));
    w->bindUse("?PRE:Rate", ui::bind(rec.rate));
    w->bindUse("?PRE:Active", ui::bind(rec.active));
    w->bindUse("?PRE:PayType", ui::bind(rec.payType));
    w->bindUse("?PRE:Marital", ui::bind(rec.marital));
    w->bindUse("?PRE:FedCode", ui::bind(rec.fedCode));
    w->at("?List").rows = ui::rowsOf(rows, {[](const Row& r) { return r.code; },
                                             [](const Row& r) { return std::to_string(r.amount); }});
    while (w->accept()) {
      std::string f = w->field() ? (*w)[w->field()].use : "";
      switch (w->event()) {
        case ui::Event::OpenWindow: seen.push_back("open"); break;
        case ui::Event::Selected: seen.push_back("selected " + f); break;
        case ui::Event::Accepted:
          seen.push_back("accepted " + f);
          if (w->field() == w->feq("?OK")) w->post(ui::Event::CloseWindow);
          break;
        case ui::Event::NewSelection:
          seen.push_back("newselection " + f + " " + std::to_string(w->choice(w->field())));
          break;
        case ui::Event::AlertKey: seen.push_back("alert " + f + " " + std::to_string(w->keyCode())); break;
        case ui::Event::CloseWindow:
          ++closeTries;
          if (refuseClose && closeTries == 1) {
            seen.push_back("refused");
            w->cycle();
            continue;
          }
          break;
        default: break;
      }
    }
    EXPECT_FALSE(w->isOpen());
  }
};

TEST(Window, ControlsAreNumberedAndFoundByUseName) {
  auto w = ui::loadWindow("UITEST$FORMS", "form");
  EXPECT_EQ(w->caption, "Employee Form");
  EXPECT_EQ(w->feq("?PRE:Name"), 2);
  EXPECT_EQ(w->feq("pre:name"), 2);  // case and "?" do not matter
  EXPECT_EQ(w->feq("?PRE.Name"), 2);
  EXPECT_EQ(w->feq("?Nothing"), 0);
  EXPECT_EQ(w->at("?Hourly").parent, w->feq("?PRE:PayType"));
  EXPECT_EQ(w->at("?List").format.columns.size(), 2u);
  EXPECT_EQ(w->at("?PRE:Rate").alert(249), ui::Key::F2);
  EXPECT_EQ(w->font.name, "Segoe UI");
  EXPECT_EQ(w->at("?PRE:Marital").items[1].value, "M");
  EXPECT_THROW(w->at("?Missing"), std::out_of_range);
  // hide and disable reach children; a tab that is not selected hides its controls
  int fed = w->feq("?PRE:FedCode");
  EXPECT_FALSE(w->visible(fed));
  w->setSelection(w->feq("?TabTaxes"), 0);
  EXPECT_TRUE(w->visible(fed));
  w->setDisable(w->feq("?FedGroup"), true);
  EXPECT_FALSE(w->enabled(fed));
  w->setHide(w->feq("?Sheet"), true);
  EXPECT_FALSE(w->visible(fed));
}

TEST(Window, ScriptedFormUpdatesUseVariables) {
  ui::Script s;
  s.on("UpdateForm")
      .type("?PRE:Name", "ann smith")
      .type("?PRE:Rate", "12.5")
      .check("?PRE:Active", true)
      .radio("?Salary")
      .pick("?PRE:Marital", "Married")
      .choose("?List", 3)
      .tab("?Sheet", 2)
      .type("?PRE:FedCode", "X1")
      .key(ui::Key::F2)
      .expect("?PRE:Name", "ANN SMITH")
      .press("&OK");
  FormRun run;
  s.run(std::ref(run));
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(run.rec.name, "ANN SMITH");
  EXPECT_DOUBLE_EQ(run.rec.rate, 12.5);
  EXPECT_EQ(run.rec.active, "Y");
  EXPECT_EQ(run.rec.payType, "S");
  EXPECT_EQ(run.rec.marital, "M");
  EXPECT_EQ(run.rec.fedCode, "X1");
  // the window opens with the focus on its first control: no Selected before typing there
  std::vector<std::string> want = {"open",
                                   "accepted ?PRE:Name",
                                   "selected ?PRE:Rate",
                                   "accepted ?PRE:Rate",
                                   "accepted ?PRE:Active",
                                   "accepted ?PRE:PayType",
                                   "newselection ?PRE:Marital 2",
                                   "accepted ?PRE:Marital",
                                   "newselection ?List 3",
                                   "newselection ?Sheet 2",
                                   "selected ?PRE:FedCode",
                                   "accepted ?PRE:FedCode",
                                   "alert ?PRE:FedCode 113",
                                   "accepted ?OK"};
  EXPECT_EQ(run.seen, want);
}

TEST(Window, CloseCanBeRefusedAndStandardCloseButton) {
  ui::Script s;
  s.on("UpdateForm").close().press("Cancel");
  FormRun run;
  run.refuseClose = true;
  s.run(std::ref(run));
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(run.closeTries, 2);  // the refused close box, then the Cancel button's close
  EXPECT_EQ(run.seen.back(), "accepted ?Cancel");
}

TEST(Window, FailsAtOnceWhenNoStepIsLeft) {
  ui::Script s;
  s.on("UpdateForm").type("?PRE:Name", "x");
  FormRun run;
  s.run(std::ref(run));
  std::string f = s.failure();
  EXPECT_NE(f.find("window UpdateForm"), std::string::npos) << f;
  EXPECT_NE(f.find("no step is left"), std::string::npos) << f;
  EXPECT_NE(f.find("?PRE:Rate"), std::string::npos) << f;  // the controls are listed
}

TEST(Window, BadStepsFailWithTheReason) {
  struct Case {
    const char* what;
    std::function<void(ui::Script&)> script;
    const char* expect;
  } cases[] = {
      {"unknown control", [](ui::Script& s) { s.on("UpdateForm").type("?Nope", "x"); }, "no control ?Nope"},
      {"list row", [](ui::Script& s) { s.on("UpdateForm").choose("?List", 9); }, "has no row 9"},
      {"drop item", [](ui::Script& s) { s.on("UpdateForm").pick("?PRE:Marital", "Widowed"); }, "Single|Married"},
      {"hidden", [](ui::Script& s) { s.on("UpdateForm").type("?PRE:FedCode", "x"); }, "is hidden"},
      {"expect", [](ui::Script& s) { s.on("UpdateForm").expect("?PRE:Name", "Bob"); }, "expected \"Bob\""},
      {"other window", [](ui::Script& s) { s.on("Elsewhere").press("?OK"); }, "next step is press [Elsewhere]"},
  };
  for (const auto& c : cases) {
    ui::Script s;
    c.script(s);
    FormRun run;
    s.run(std::ref(run));
    EXPECT_NE(s.failure().find(c.expect), std::string::npos) << c.what << ": " << s.failure();
  }
}

void childProcedure(std::string& text) {
  ui::Window* parent = ui::Window::current();
  auto w = ui::loadWindow(uitest_templates(), "CHILD");
  w->procedure = "Child";
  w->bindUse("?Child:Text", ui::bind(text));
  while (w->accept()) {
  }
  EXPECT_EQ(ui::Window::current(), parent);
}

TEST(Window, WindowCalledFromAnotherRunsItsOwnLoop) {
  ui::Script s;
  std::string childText;
  s.on("Parent").press("?Call").on("Child").type("?Child:Text", "hello").press("?Done").on("Parent").press("?Quit");
  std::vector<std::string> seen;
  s.run([&] {
    ui::Window w("", "Parent");
    w.add(ui::Kind::Button, "?Call");
    w.add(ui::Kind::Button, "?Quit").std = "close";
    while (w.accept()) {
      if (w.event() == ui::Event::Accepted && w.field() == w.feq("?Call")) {
        childProcedure(childText);
        seen.push_back("back " + childText);
      }
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(seen, std::vector<std::string>{"back hello"});
  auto t = s.transcript();
  EXPECT_NE(std::find(t.begin(), t.end(), "close Child"), t.end());
}

TEST(Window, PostedUserEventsArriveInOrder) {
  ui::Script s;
  s.on("Poster").post(2127);
  std::vector<int> events;
  s.run([&] {
    ui::Window w("", "Poster");
    w.procedure = "Poster";
    w.add(ui::Kind::Button, "?B");
    while (w.accept()) {
      events.push_back(w.event());
      if (w.event() == ui::Event::OpenWindow) {
        w.post(ui::Event::User, w.feq("?B"));
        ui::post(ui::Event::User + 1);  // POST to this thread's window
      }
      if (w.event() == 2127) w.post(ui::Event::CloseWindow);
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(events, (std::vector<int>{ui::Event::OpenWindow, 1024, 1025, 2127, ui::Event::CloseWindow}));
}

TEST(Window, TwoWindowsOnTwoThreads) {
  ui::Script s;
  std::promise<int> other;
  std::string a, b;
  auto proc = [](const char* name, std::string& text, std::promise<int>* threadOut) {
    return [name, &text, threadOut] {
      ui::Window w("", name);
      w.add(ui::Kind::Entry, "?Text").picture = "@s10";
      w.bindUse("?Text", ui::bind(text));
      w.add(ui::Kind::Button, "?Close").std = "close";
      if (threadOut) threadOut->set_value(ui::threadNumber());
      while (w.accept()) {
        if (w.event() == ui::Event::User) w.post(ui::Event::CloseWindow);
      }
    };
  };
  s.on("Second").type("?Text", "two").on("First").type("?Text", "one").press("?Close");
  s.run([&] {
    std::future<int> second = other.get_future();
    int t = ui::start(proc("Second", b, &other), "Second");
    proc("First", a, nullptr)();
    ASSERT_EQ(second.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_TRUE(ui::post(ui::Event::User, 0, second.get()));  // ends the second window from this thread
    ui::join(t);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(a, "one");
  EXPECT_EQ(b, "two");
}

TEST(Window, AStepWaitsForAWindowAThreadStillAtWorkWillOpen) {
  // The first window waits while a started thread works longer than the script's grace before it
  // opens the window the next step is for: the run goes on instead of failing on the stall.
  ui::Script s;
  std::string text;
  s.on("Worker").type("?Text", "done").press("?Close").on("Main").press("?Close");
  s.run([&] {
    ui::Window w("", "Main");
    w.add(ui::Kind::Button, "?Close").std = "close";
    int t = 0;
    while (w.accept()) {
      if (w.event() == ui::Event::OpenWindow) {
        t = ui::start([&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(800));  // longer than the grace
          ui::Window worker("", "Worker");
          worker.add(ui::Kind::Entry, "?Text").picture = "@s10";
          worker.bindUse("?Text", ui::bind(text));
          worker.add(ui::Kind::Button, "?Close").std = "close";
          while (worker.accept()) {
          }
        }, "Worker");
      }
    }
    ui::join(t);
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(text, "done");
}

TEST(Window, TimerWindowRunsWithoutSteps) {
  ui::Script s;
  int ticks = 0;
  s.run([&] {
    ui::Window w("", "Progress");
    w.timer = 1;
    while (w.accept())
      if (w.event() == ui::Event::Timer && ++ticks == 5) w.post(ui::Event::CloseWindow);
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(ticks, 5);
}

// A step for a window under one at work on its timer (a report's progress over the window that ran
// it) waits until that window is done: it is not a click on a blocked window, lost.
TEST(Window, AStepWaitsForTheTimerWindowAboveItsWindow) {
  ui::Script s;
  s.on("Main").press("?Work").press("?Done");
  int ticks = 0;
  bool done = false;
  s.run([&] {
    ui::Window w;
    ui::buildWindow(w, "window Main \"Main\"\n  button \"Work\" use(?Work)\n  button \"Done\" use(?Done)\nend\n", "Main", "t");
    w.open();
    while (w.accept()) {
      if (w.event() != ui::Event::Accepted) continue;
      if (w.field() == w.feq("?Work")) {
        ui::Window progress("", "Progress");
        progress.timer = 1;
        while (progress.accept())
          if (progress.event() == ui::Event::Timer && ++ticks == 5) progress.post(ui::Event::CloseWindow);
      } else if (w.field() == w.feq("?Done")) {
        done = true;
        w.post(ui::Event::CloseWindow);
      }
    }
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(done);
}

TEST(Template, FaultsNameFileAndLine) {
  struct Case {
    const char* text;
    const char* expect;
  } cases[] = {
      {"window W\n  entry at(1,2,3,4) bogus\nend\n", "t line 2: unknown attribute bogus"},
      {"window W\n  gadget\nend\n", "t line 2: unknown control kind gadget"},
      {"window W\n  entry at(1,x,3,4)\nend\n", "t line 2: not a number: x"},
      {"window W\n  prompt \"open\nend\n", "t line 2: unterminated quoted text"},
      {"window W\n  sheet\n  tab\nend\n", "window W has no end"},
      {"window W\n  entry use(?A)\n  entry use(?a)\nend\n", "uses ?a twice"},
      {"window V\nend\n", "no window W"},
  };
  for (const auto& c : cases) {
    ui::Window w;
    try {
      ui::buildWindow(w, c.text, "W", "t");
      ADD_FAILURE() << "no fault for " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(ui::checkTemplates().empty());
}

TEST(Template, GridLayoutAndAttributes) {
  ui::Window w;
  ui::buildWindow(w, R"(window G "Grid ""quoted""" grid(10,20,50,12,4) timer(50) status(120,-1)
  entry @d2 cell(2,3,2) use(?D) alrt(252=Down,Enter) colour(255,,0x00FF00) tip("Date, please")
  list at(1,1,100,50) use(?L) format("[30L~A~40R~B~](70)|M~Group~60C#5#*I")
end)", "g");
  EXPECT_EQ(w.caption, "Grid \"quoted\"");
  EXPECT_EQ(w.timer, 50);
  EXPECT_EQ(w.statusWidths, (std::vector<long>{120, -1}));   // two zones, blank until set
  EXPECT_EQ(w.statusTexts, (std::vector<std::string>{"", ""}));
  const auto& d = w.at("?D");
  EXPECT_EQ(d.x, 10 + 2 * 54);
  EXPECT_EQ(d.y, 20 + 16);
  EXPECT_EQ(d.width, 104);
  EXPECT_EQ(d.alert(252), ui::Key::Down);
  EXPECT_EQ(d.alert(253), ui::Key::Enter);
  EXPECT_EQ(d.fg, 255);
  EXPECT_EQ(d.selFg, 0xFF00);
  EXPECT_EQ(d.tip, "Date, please");
  const auto& f = w.at("?L").format;
  ASSERT_EQ(f.columns.size(), 3u);
  ASSERT_EQ(f.groups.size(), 1u);
  EXPECT_EQ(f.groups[0].header, "Group");
  EXPECT_EQ(f.groups[0].first, 1);
  EXPECT_EQ(f.groups[0].last, 2);
  EXPECT_EQ(f.columns[1].justify, 'R');
  EXPECT_EQ(f.columns[1].field, 2);
  EXPECT_EQ(f.columns[2].field, 5);
  EXPECT_EQ(f.columns[2].colourField, 6);
  EXPECT_EQ(f.columns[2].iconField, 10);
  EXPECT_EQ(ui::keyFromName("Ctrl+quote"), 734);
  EXPECT_EQ(ui::keyFromName("Shift+Tab"), 265);
}

}  // namespace

namespace {

TEST(Window, CloseDownReachesEveryThreadAndCanBeRefusedOnce) {
  ui::Script s;
  std::promise<void> secondOpen;
  int secondCloseDowns = 0, firstCloseDowns = 0;
  s.run([&] {
    std::future<void> opened = secondOpen.get_future();
    int t = ui::start([&] {
      ui::Window w("", "Second");
      while (w.accept()) {
        if (w.event() == ui::Event::OpenWindow) secondOpen.set_value();
        if (w.event() == ui::Event::CloseDown) ++secondCloseDowns;
      }
    });
    ui::Window w("", "First");
    while (w.accept()) {
      if (w.event() == ui::Event::OpenWindow) {
        EXPECT_EQ(opened.wait_for(std::chrono::minutes(1)), std::future_status::ready);
        EXPECT_EQ(ui::postCloseDown(), 2);
      }
      if (w.event() == ui::Event::CloseDown && ++firstCloseDowns == 1) {
        w.cycle();  // refused: the window stays until the next one
        w.post(ui::Event::CloseDown);
      }
    }
    ui::join(t);
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(firstCloseDowns, 2);
  EXPECT_EQ(secondCloseDowns, 1);
}

}  // namespace

namespace {

// Keys without alerts take their default actions; alerted keys arrive as PreAlertKey and AlertKey.
TEST(Window, KeysTakeDefaultActionsUnlessAlerted) {
  struct Case {
    const char* what;
    int key;
    bool alertIt;
    std::vector<std::string> want;
    bool cycleIt = false;  // the loop refuses the entry's accept
    int escape = 0;        // the window's escape button: 0 none, 1 shown and enabled, 2 disabled
    bool typed = false;    // text typed into ?A and not yet accepted before the key
  } cases[] = {
      {"tab", ui::Key::Tab, false, {"accepted ?A", "selected ?B"}},
      {"shift tab", ui::Key::ShiftTab, false, {"selected ?OK"}},
      {"enter presses the default button", ui::Key::Enter, false, {"accepted ?A", "accepted ?OK"}},
      {"enter refused by the loop presses nothing", ui::Key::Enter, false, {"accepted ?A"}, true},
      {"esc", ui::Key::Esc, false, {"close"}},
      {"esc presses the escape button", ui::Key::Esc, false, {"accepted ?Cancel 27"}, false, 1},
      {"esc leaves the typing as it is", ui::Key::Esc, false, {"accepted ?Cancel 27"}, false, 1, true},
      {"esc with the escape button disabled closes", ui::Key::Esc, false, {"close"}, false, 2},
      {"alerted", ui::Key::Down, true, {"prealert ?A 40", "alert ?A 40"}},
      {"other", ui::Key::F9, false, {}},
  };
  for (const auto& c : cases) {
    ui::Script s;
    if (c.typed) s.on("Keys").typeAndStay("?A", "typed");
    s.on("Keys").key(c.key);
    std::vector<std::string> seen;
    s.run([&] {
      ui::Window w("", "Keys");
      std::string a, b;
      w.add(ui::Kind::Entry, "?A");
      w.add(ui::Kind::Entry, "?B");
      w.add(ui::Kind::Button, "?OK").isDefault = true;
      if (c.escape) {
        w.escapeButton = w.add(ui::Kind::Button, "?Cancel").feq;
        w.at("?Cancel").disable = c.escape == 2;
      }
      w.bindUse("?A", ui::bind(a));
      w.bindUse("?B", ui::bind(b));
      if (c.alertIt) w.at("?A").setAlert(253, c.key);
      bool quit = false;
      while (!quit && w.accept()) {
        std::string f = w.field() ? w[w.field()].use : "";
        switch (w.event()) {
          case ui::Event::Accepted:
            seen.push_back("accepted " + f + (w.keyCode() == ui::Key::Esc ? " 27" : ""));
            break;
          case ui::Event::Selected: seen.push_back("selected " + f); break;
          case ui::Event::PreAlertKey: seen.push_back("prealert " + f + " " + std::to_string(w.keyCode())); break;
          case ui::Event::AlertKey: seen.push_back("alert " + f + " " + std::to_string(w.keyCode())); break;
          case ui::Event::CloseWindow: seen.push_back("close"); break;
          default: break;
        }
        // the key's events are done (an Enter accept may yet press the default button)
        const bool enterAccept = w.event() == ui::Event::Accepted && w.keyCode() == ui::Key::Enter && w.field() != w.feq("?OK");
        if (c.cycleIt && enterAccept) w.cycle();
        if (w.pending() == 0 && w.event() != ui::Event::OpenWindow && (!enterAccept || c.cycleIt)) quit = true;
      }
      w.close();
    });
    // F9 has no effect: the window then waits with no step left, which is the expected failure here
    if (c.key == ui::Key::F9) {
      EXPECT_NE(s.failure().find("no step is left"), std::string::npos) << s.failure();
    } else {
      EXPECT_TRUE(s.ok()) << c.what << ": " << s.failure();
    }
    EXPECT_EQ(seen, c.want) << c.what;
  }
}

}  // namespace

namespace {

// A driver's new size ("width height" in pixels) becomes the window's size in window units before the
// loop sees Sized; controls placed by the loop then reach the driver.
TEST(WindowSize, SizedFromTheDriverSetsTheWindowUnits) {
  ui::Window w("", "Sized");
  w.width = 100;
  w.height = 50;
  w.post(ui::Event::Sized, 0, 0, std::to_string(w.toPixelsX(240)) + " " + std::to_string(w.toPixelsY(160)));
  w.post(ui::Event::Sized, 0, 0, "garbage");  // kept as it was
  w.post(ui::Event::CloseWindow);
  std::vector<std::pair<long, long>> seen;
  while (w.accept())
    if (w.event() == ui::Event::Sized) seen.emplace_back(w.width, w.height);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_pair(240L, 160L));
  EXPECT_EQ(seen[1], std::make_pair(240L, 160L));
}

}  // namespace

namespace {

// The program ends (exit) after a started thread has ended unjoined, as a data message's thread does:
// it ends quietly, never with "terminate called without an active exception".
TEST(ThreadsDeathTest, TheProgramEndsCleanlyAfterAThreadEndedUnjoined) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        ui::start([] {}, "Note");
        while (ui::runningThreads() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Before the program ends, every other thread still running a window is asked to close and joined:
// a data message waiting for its close, and a procedure's nested windows (asked once each).
TEST(Threads, EndingClosesAndJoinsTheOtherThreads) {
  ui::Script s;
  bool ended = false;
  s.run([&ended] {
    std::promise<void> up[2];
    std::future<void> open[2] = {up[0].get_future(), up[1].get_future()};
    ui::start([&] {
      ui::Window w("", "Gathering data");
      w.timer = 5;
      while (w.accept())
        if (w.event() == ui::Event::OpenWindow) up[0].set_value();
    }, "DISPLAYDATAMESSAGE");
    ui::start([&] {
      ui::Window outer("", "Form");
      outer.timer = 5;
      while (outer.accept())
        if (outer.event() == ui::Event::OpenWindow) {
          ui::Window inner("", "Picker");
          inner.timer = 5;
          while (inner.accept())
            if (inner.event() == ui::Event::OpenWindow) up[1].set_value();
        }
    }, "Form");
    for (auto& f : open) ASSERT_EQ(f.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    ended = ui::endOtherThreads(60);
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(ended);
  EXPECT_EQ(ui::runningThreads(), 0);
}

}  // namespace

namespace {

CVN_WINDOW_TEMPLATES(entryname_test, "uitest$entrynames", R"TPL(
window NAMES "Names" at(0,0,300,120) font("Segoe UI",9)
  prompt "&Rate:" at(4,4,60,10) use(?RatePrompt)
  entry @n7.2 at(70,4,60,10) use(?Rate)
  group "Rows" at(4,20,290,60) use(?Rows)
    prompt "Minimum" at(10,30,80,10) use(?MinHead)
    prompt "Percent" at(100,30,80,10) use(?PctHead)
    entry @n9 at(10,42,80,10) use(?Min1)
    entry @n7.2 at(100,42,80,10) use(?Pct1)
    entry @n9 at(10,56,80,10) use(?Min2)
    entry @n7.2 at(100,56,80,10) use(?Pct2)
  end
  entry @n5 at(200,90,40,10) use(?Alone)
end
)TPL")

// An entry is named by the prompt on its line, an entry of a grid by its column's heading (not by the
// last heading, which stands just before the first row in declaration order), an entry without
// either by nothing.
TEST(EntryName, PromptOnItsLineElseItsColumnsHeading) {
  auto wp = ui::loadWindow(entryname_test_templates(), "NAMES");
  ui::Window& w = *wp;
  EXPECT_EQ(w.entryName(w.feq("?Rate")), "Rate");
  EXPECT_EQ(w.entryName(w.feq("?Min1")), "Minimum");
  EXPECT_EQ(w.entryName(w.feq("?Pct1")), "Percent");
  EXPECT_EQ(w.entryName(w.feq("?Min2")), "Minimum");
  EXPECT_EQ(w.entryName(w.feq("?Pct2")), "Percent");
  EXPECT_EQ(w.entryName(w.feq("?Alone")), "");
}

}  // namespace
