// The main window: its menus offer the exported procedures, a chosen procedure runs on its own thread,
// and closing the main window closes the procedures' windows first (or stays open when one refuses).
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <future>
#include <set>

#include "cvnpr/frame/module.h"
#include "host/exports.h"
#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/rt/files.h"
#include "platform/suite/components.h"
#include "platform/ui/headless.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"
#include "tests/host/host_test_util.h"

namespace {

TEST(HostMainWindow, MenusOfferTheProceduresByFamily) {
  ui::Window w;
  host::buildMainWindow(w);
  const ui::Control& bar = w.at("?MenuBar");
  ASSERT_EQ(bar.kind, ui::Kind::MenuBar);
  std::vector<std::string> menus;
  for (int m : bar.children) menus.push_back(w[m].use);
  EXPECT_EQ(w.at("?Exit").parent, w.feq("?FileMenu"));
  // one menu per family with procedures, in the families' order, after File
  std::vector<std::string> expected{"?FileMenu"};
  for (const host::ExportedProcedure& p : host::exportedProcedures()) {
    std::string use = "?";
    for (char c : p.family)
      if (c != ' ') use += c;
    use += "Menu";
    if (expected.back() != use) expected.push_back(use);
    const ui::Control& item = w.at("?" + p.name);
    EXPECT_EQ(item.kind, ui::Kind::Item);
    EXPECT_EQ(item.text, p.caption);
    EXPECT_EQ(w[item.parent].use, use) << p.name;
  }
  EXPECT_EQ(menus, expected);
  EXPECT_EQ(w.at("?BrowsePREmp").text, "&Employees");
  EXPECT_EQ(w[w.at("?BrowsePREmp").parent].text, "&Lists");
  // a "&" in a module's title is shown as itself, not taken for an access key
  EXPECT_EQ(w.at("?UpdatePRAccounts").text, "&Payroll Accounts && Accrual Distribution");
  // access keys of the menu titles differ
  std::set<char> keys;
  for (int m : bar.children) {
    const std::string& t = w[m].text;
    ASSERT_NE(t.find('&'), std::string::npos) << t;
    EXPECT_TRUE(keys.insert(static_cast<char>(std::tolower(static_cast<unsigned char>(t[t.find('&') + 1])))).second) << t;
  }
}

// The menus offer a company the setup of its own country: a Canadian company "Province Setup" and
// "Canadian Federal Tax Setup", a United States company "State Setup" and "Federal Tax Setup", and the
// rates of each by province or by state; the Canadian company's Province Setup opens from its menu on
// the Qt widgets (a picture for a look by eye).
TEST(HostMainWindow, MenusOfferTheSetupOfTheCompanysCountry) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  struct CountryCase {
    const char* country;
    const char* offered[2];
    const char* left[2];
    const char* by;   // the rates' menu texts: "... by Province"
  } const cases[] = {
      {"Canada", {"?BrowsePRProvince", "?UpdatePRFedCanada"}, {"?BrowsePRState", "?UpdatePRFed"}, "Province"},
      {"United States", {"?BrowsePRState", "?UpdatePRFed"}, {"?BrowsePRProvince", "?UpdatePRFedCanada"}, "State"},
  };
  for (const CountryCase& c : cases) {
    SCOPED_TRACE(c.country);
    hosttest::TempFolder tmp;
    const std::string folder = tmp / "company";
    const hosttest::HostRun made = hosttest::runHost(
        {"--new-company", folder, "--country", c.country, "--states", std::string(c.country) == "Canada" ? "ON" : "KY"});
    ASSERT_EQ(made.rc, 0) << made.err;
    host::Session session;
    std::string error;
    ASSERT_TRUE(session.start(hosttest::options({folder}), error)) << error;
    ui::Window w;
    host::buildMainWindow(w);
    for (const char* item : c.offered) EXPECT_NE(w.feq(item), 0) << item;
    for (const char* item : c.left) EXPECT_EQ(w.feq(item), 0) << item;
    for (const auto& [item, text] : {std::pair{"?BrowsePRWCState", "&Workers Comp Rates by "},
                                     std::pair{"?BrowsePRLBState", "&General Liability Rates by "}}) {
      ASSERT_NE(w.feq(item), 0) << item;
      EXPECT_EQ(w[w.feq(item)].text, std::string(text) + c.by);
    }
    if (std::string(c.country) != "Canada") continue;
    ui::Script s(ui::Script::Mode::Qt);
    s.on("Main").press("&Province Setup");
    s.on("Province Setup")
        .expectRows("?List", {"ON|Ontario"})
        .snapshot(rt::tempFolder() + "/cvn_main_window_province_setup.png")
        .press("Close");
    s.on("Main").press("E&xit");
    s.run([] { host::runMainWindow(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
  }
}

TEST(HostMainWindow, RunsAChosenProcedureAndLeaves) {
  hosttest::TempFolder tmp;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({tmp / "acme"}), error)) << error;
  GLO.EASYAUTOENTRY = 0;

  ui::Script s;
  s.on("Main")
      .expect("?CompanyName", "acme")
      .expect("?UserID", "ADM")
      .expect("?AutoEntry", "Type-ahead auto-entry: off")
      .press("Type-Ahead &Auto-Entry")
      .press("E&xit");
  s.run([] { host::runMainWindow(); });
  EXPECT_TRUE(s.ok()) << s.failure();

  // the toggle ran (on its own thread) before the main window let the program go
  EXPECT_EQ(GLO.EASYAUTOENTRY, 1);
  ASSERT_NE(cvnpr::ModuleAutoEntry(), nullptr);
  EXPECT_EQ(cvnpr::ModuleAutoEntry()->Status, 1);
  EXPECT_EQ(cvnpr::ModuleAutoEntry()->DataFile, tmp / "acme/EasyAutoEntry.db");
}

// The company's name and folder are data: an "&" in them is shown as written, on the Qt widgets as
// headless, never taken for an access key ("Bluegrass  Plains Builders, Inc.").
TEST(HostMainWindow, ShowsAnAmpersandInTheCompanysNameAndFolderAsWritten) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "Bluegrass & Plains";
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder, "--name", "Bluegrass & Plains Builders, Inc.", "--states", "KY"});
  ASSERT_EQ(made.rc, 0) << made.err;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder}), error)) << error;
  for (const ui::Script::Mode mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt}) {
    ui::Script s(mode);
    auto on = s.on("Main")
                   .expect("?CompanyName", "Bluegrass & Plains Builders, Inc.")
                   .expect("?DataPath", folder)
                   .expect("?UserID", "ADM");
    if (mode == ui::Script::Mode::Qt) on.snapshot(rt::tempFolder() + "/cvn_main_window_ampersand.png");
    on.press("E&xit");
    s.run([] { host::runMainWindow(); });
    EXPECT_TRUE(s.ok()) << (mode == ui::Script::Mode::Qt ? "Qt: " : "headless: ") << s.failure();
  }
  // a caption's "&" still marks its access key
  ui::Window w;
  host::buildMainWindow(w);
  EXPECT_FALSE(w.at("?BrowsePREmp").dataText);
  EXPECT_TRUE(w.at("?CompanyName").dataText);
}

TEST(HostMainWindow, OpensTheModulesEmployeeListOnItsOwnThread) {
  hosttest::TempFolder tmp;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({tmp / "acme", "--demo"}), error)) << error;

  ui::Script s;
  s.on("Main").press("&Employees");
  s.on("BrowsePREmp").choose("?List", 2).press("Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  EXPECT_TRUE(s.ok()) << s.failure();
}

// A procedure window that refuses the first `refusals` requests to close.
std::atomic<int> gRefusals{0}, gCloseRequests{0};
std::promise<void> gWindowOpen;
void StubbornWindow() {
  ui::Window w("", "Stubborn");
  w.procedure = "Stubborn";
  w.timer = 5;  // waits on its timer, not for script steps
  w.open();
  while (w.accept()) {
    if (w.event() == ui::Event::OpenWindow) gWindowOpen.set_value();
    if (w.event() == ui::Event::CloseDown) {
      ++gCloseRequests;
      if (gRefusals-- > 0) {
        w.cycle();
        continue;
      }
    }
  }
}

TEST(HostProcedureThreads, ClosingAsksAgainUntilTheWindowsHaveGone) {
  const host::ExportedProcedure stubborn{"Stubborn", "Options", "&Stubborn", StubbornWindow, host::Input::Window};
  ui::Script s;
  s.run([&] {
    gRefusals = 2;
    gCloseRequests = 0;
    gWindowOpen = {};
    std::future<void> open = gWindowOpen.get_future();
    host::ProcedureThreads threads;
    std::string ended = "not yet";
    threads.start(stubborn, [&ended](const std::string& failure) { ended = failure; });
    ASSERT_EQ(open.wait_for(std::chrono::minutes(1)), std::future_status::ready) << "the window never opened";
    EXPECT_EQ(threads.running(), 1);
    EXPECT_FALSE(threads.closeAll(0.3));  // one request, refused
    EXPECT_EQ(threads.running(), 1);
    EXPECT_TRUE(threads.closeAll(120));   // asked again each second: the third request closes it,
                                          // and closeAll answers then, not after its limit
    EXPECT_EQ(threads.running(), 0);
    EXPECT_EQ(gCloseRequests, 3);
    EXPECT_EQ(ended, "");
  });
  EXPECT_TRUE(s.ok()) << s.failure();
}

void FailingProcedure() { throw std::runtime_error("table PREMP is damaged"); }

TEST(HostProcedureThreads, AFailingProcedureIsToldAndTheProgramGoesOn) {
  const host::ExportedProcedure failing{"Failing", "Options", "&Failing", FailingProcedure, host::Input::None};
  ui::Script s;
  std::string ended = "not yet";
  s.run([&] {
    host::ProcedureThreads threads;
    ui::join(threads.start(failing, [&ended](const std::string& failure) { ended = failure; }));
  });
  EXPECT_EQ(ended, "table PREMP is damaged");
  EXPECT_TRUE(s.shown("Failing stopped because of an error:"));
}

}  // namespace
