// The smoke run: on the demonstration company every window of the menus opens and reads well and is
// kept as a picture; a window whose rows cannot be read and a procedure that fails are both found.
// Each run goes in a child process of its own: the desktop needs Qt's widget application, which an
// earlier test of this program may have made impossible by starting Qt without widgets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>

#include "cvnpr/exports.h"
#include "host/session.h"
#include "host/smoke.h"
#include "platform/ui/control.h"
#include "platform/ui/window.h"
#include "tests/host/host_test_util.h"

namespace {

std::map<std::string, host::SmokeShot> runSmokeOn(const std::string& company, const std::string& pictures,
                                                  int& rc, std::string& errors) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  host::Options o = hosttest::options({"--smoke", pictures, company, "--demo"});
  EXPECT_EQ(o.error, "");
  host::Session session;
  std::string error;
  EXPECT_TRUE(session.start(o, error)) << error;
  char arg0[] = "cvnhost";
  char* argv[] = {arg0, nullptr};
  std::ostringstream out, err;
  std::vector<host::SmokeShot> shots;
  rc = host::runSmoke(1, argv, o, out, err, &shots);
  errors = err.str();
  std::map<std::string, host::SmokeShot> byWindow;
  for (host::SmokeShot& s : shots) byWindow[s.window] = std::move(s);
  return byWindow;
}

// In the child: ends it with 0 when every expectation the test body checked held, else says which
// failed and ends with 1 (the parent shows the child's output).
[[noreturn]] void endChild() {
  const bool ok = !::testing::Test::HasFailure();
  if (!ok) std::cerr << "expectations failed in the child" << std::endl;
  std::fflush(nullptr);
  _exit(ok ? 0 : 1);
}

void demoCompanySmoke() {
  hosttest::TempFolder tmp;
  int rc = -1;
  std::string errors;
  auto shots = runSmokeOn(tmp / "demo", tmp / "shots", rc, errors);
  EXPECT_EQ(rc, 0) << errors;
  for (const char* name : {"Main", "CompanyTablesReport", "BrowsePREmp", "SelectSuper"}) {
    if (!shots.count(name)) {
      ADD_FAILURE() << name << " was not opened";
      continue;
    }
    EXPECT_TRUE(shots[name].problems.empty()) << name;
    EXPECT_EQ(shots[name].png, tmp / "shots/" + name + ".png");
    EXPECT_GT(std::filesystem::file_size(shots[name].png), 1000u) << name;
  }
  EXPECT_GT(shots["BrowsePREmp"].rowsChecked, 30);  // the demonstration employees' cells
  endChild();
}

TEST(HostSmoke, EveryWindowOfTheDemoCompanyOpensReadsWellAndIsPictured) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(demoCompanySmoke(), ::testing::ExitedWithCode(0), "");
}

// A list whose second row is drawn black on black.
void UnreadableRows() {
  ui::Window w("", "Unreadable Rows");
  w.procedure = "BrowseUnreadable";
  w.width = 200;
  w.height = 100;
  ui::Control& list = w.add(ui::Kind::List, "?List");
  list.x = 4;
  list.y = 4;
  list.width = 190;
  list.height = 80;
  list.format = ui::ListFormat::parse("120L(2)|M*~Name~@s20@");
  list.rows = ui::rowsFrom([] { return 2L; }, [](long row, int field) -> std::string {
    if (field == 1) return row == 1 ? "Readable row" : "Black on black";
    return row == 2 && (field == 2 || field == 3) ? "0" : "-1";  // text and background colours
  });
  w.open();
  while (w.accept()) {
  }
}

// The whole run over every window is the case above; here the two faulty windows and one sound one.
void faultyWindowsSmoke() {
  ::setenv("CVN_SMOKE_WINDOWS", "BrowseUnreadable,BrowseBroken,BrowsePREmp", 1);
  cvnpr::RegisterExport("BrowseUnreadable", "Unreadable Rows", UnreadableRows);
  cvnpr::RegisterExport("BrowseBroken", "Broken", [] { throw std::runtime_error("the table cannot be read"); });
  hosttest::TempFolder tmp;
  int rc = -1;
  std::string errors;
  auto shots = runSmokeOn(tmp / "demo", tmp / "shots", rc, errors);
  cvnpr::RegisterExport("BrowseUnreadable", "", {});
  cvnpr::RegisterExport("BrowseBroken", "", {});

  EXPECT_EQ(rc, 1);
  const host::SmokeShot& unreadable = shots["BrowseUnreadable"];
  EXPECT_EQ(unreadable.rowsChecked, 2);
  EXPECT_EQ(unreadable.problems,
            std::vector<std::string>{"1 list cell(s) cannot be read, the first row 2 column 1 (\"Black on black\", "
                                     "text and background #000000)"})
      << errors;
  EXPECT_TRUE(std::filesystem::exists(unreadable.png));

  const std::vector<std::string>& broken = shots["BrowseBroken"].problems;
  if (broken.size() == 3) {
    EXPECT_EQ(broken[0].rfind("showed a message: Payroll: BrowseBroken stopped because of an error:", 0), 0u) << broken[0];
    EXPECT_EQ(broken[1], "failed: the table cannot be read");
    EXPECT_EQ(broken[2], "ended without opening a window");
  } else {
    ADD_FAILURE() << "BrowseBroken: " << broken.size() << " problems\n" << errors;
  }
  EXPECT_TRUE(shots["BrowsePREmp"].problems.empty());  // the others are still fine
  endChild();
}

TEST(HostSmoke, FindsUnreadableRowsAndAFailingProcedure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(faultyWindowsSmoke(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
