// The headless modes: --report opens a company (never makes one) and lists every table with its row count;
// --run runs one exported procedure without a window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include <sqlite3.h>

#include "host/app.h"
#include "host/company.h"
#include "host/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "tests/host/host_test_util.h"

namespace {

using Result = hosttest::HostRun;
constexpr auto run = hosttest::runHost;

// The row count the report gives a table, -1 when the table is not listed.
long long rowsOf(const std::string& report, const std::string& table) {
  std::smatch m;
  if (!std::regex_search(report, m, std::regex("\n  " + table + " +\\S+ +(\\d+)\n"))) return -1;
  return std::stoll(m[1]);
}

// A company as the desktop makes one once the person said so.
void makeCompany(const std::string& folder) {
  host::Company co;
  std::string error;
  ASSERT_TRUE(co.open(folder, error)) << error;
}

// The report only reads: a mistyped or missing folder, or one without a company, is said and left as it
// is (no company made there, whoever runs it); a company's every table is listed and its rows counted.
TEST(HostReport, MakesNoCompanyAndListsEveryTableOfOne) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "new/acme";  // the parent is missing too

  Result missing = run({"--report", folder});
  EXPECT_EQ(missing.rc, 1);
  EXPECT_EQ(missing.err, "There is no company folder \"" + folder + "\": nothing was made\n");
  EXPECT_FALSE(std::filesystem::exists(tmp / "new"));
  std::filesystem::create_directories(folder);
  Result empty = run({"--report", folder});
  EXPECT_EQ(empty.rc, 1);
  EXPECT_EQ(empty.err, "The folder \"" + folder + "\" holds no company (no company.db or company.server): nothing was made\n");
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  makeCompany(folder);
  Result first = run({"--report", folder});
  ASSERT_EQ(first.rc, 0) << first.err;
  EXPECT_NE(first.out.find("Company folder: " + folder + "\n"), std::string::npos) << first.out;
  // every table the company holds, the program's own among them
  EXPECT_NE(first.out.find("Tables: " + std::to_string(data::companyDictionary().size()) + ", rows: 0\n"), std::string::npos)
      << first.out.substr(0, first.out.find('\n', first.out.find("Tables:")));
  for (const db::TableDesc* t : data::companyDictionary()) EXPECT_EQ(rowsOf(first.out, t->name), 0) << t->name;

  {  // rows added by someone else in between
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder, error)) << error;
    EXPECT_FALSE(co.created());
    ASSERT_TRUE(db::open(PRE, co.database()));
    for (int id : {7, 8, 9}) {
      db::clear(PRE);
      PRE.EmployeeID = static_cast<std::uint16_t>(id);
      PRE.LastName = "Smith";
      ASSERT_TRUE(db::add(PRE));
    }
    db::close(PRE);
  }

  Result second = run({"--report", folder});
  ASSERT_EQ(second.rc, 0) << second.err;
  EXPECT_NE(second.out.find("Company folder: " + folder + "\n"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("rows: 3\n"), std::string::npos);
  EXPECT_EQ(rowsOf(second.out, "PREMP"), 3);
  EXPECT_EQ(rowsOf(second.out, "PRTRANS"), 0);
  EXPECT_EQ(db::Database::current(), nullptr);  // the report closes what it opened
}

TEST(HostReport, AFolderThatIsAFileFailsWithAMessage) {
  hosttest::TempFolder tmp;
  std::ofstream(tmp / "plain") << "not a company";
  Result r = run({"--report", tmp / "plain"});
  EXPECT_EQ(r.rc, 1);
  EXPECT_EQ(r.err, "The company folder \"" + (tmp / "plain") + "\" is a file, not a folder\n");
  EXPECT_EQ(r.out, "");
}

TEST(HostCheck, ChecksACompanyWithItsCollationsAndReportsDamage) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "acme";
  Result missing = run({"--check", folder});
  EXPECT_EQ(missing.rc, 1);
  EXPECT_NE(missing.err.find("cannot be checked"), std::string::npos) << missing.err;
  EXPECT_FALSE(std::filesystem::exists(folder));  // a check makes nothing
  EXPECT_NE(missing.err.find("there is no folder " + folder), std::string::npos) << missing.err;

  makeCompany(folder);
  Result sound = run({"--check", folder});
  EXPECT_EQ(sound.rc, 0) << sound.err;
  EXPECT_EQ(sound.out, "Company folder: " + folder + "\nok\n");

  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((folder + "/company.db").c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "UPDATE _cvn_columns SET sig = 'decimal(9,' WHERE tbl = 'premp' AND col = 'lastname'",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(raw);
  Result damaged = run({"--check", folder});
  EXPECT_EQ(damaged.rc, 1);
  EXPECT_NE(damaged.out.find("damaged column-type record: premp.lastname \"decimal(9,\""), std::string::npos)
      << damaged.out;
}

// A company its user may read but not write opens all the same, with the warning that nothing can be
// saved. The superuser may write anything, so the report runs as an ordinary user in a child, in
// folders that user reaches whatever the caller's TMPDIR.
TEST(HostReport, ACompanyThisUserCannotWriteOpensWithAWarning) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  hosttest::TempFolder tmp(hosttest::TempFolder::ForOtherUser{});
  const std::string folder = tmp / "acme";
  makeCompany(folder);
  namespace fs = std::filesystem;
  const auto readAndEnter = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  const auto all = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
  fs::permissions(tmp.path(), readAndEnter);
  for (const char* sub : {"ini", "appdata"})
    if (fs::exists(tmp / sub)) fs::permissions(tmp / sub, all);
  fs::permissions(folder, readAndEnter);
  fs::permissions(folder + "/company.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EXIT(
      {
        if (!hosttest::becomeOtherUser(tmp)) std::_Exit(9);
        Result r = run({"--report", folder});
        std::cerr << r.err << r.out;
        std::_Exit(r.rc);
      },
      ::testing::ExitedWithCode(0),
      "read-only for this user: it can be looked at, but nothing can be saved\\..*rows: 0");
  fs::permissions(tmp.path(), fs::perms::owner_all);
  fs::permissions(folder, fs::perms::owner_all);
}

TEST(HostRun, RunsAProcedureWithoutInputAndRefusesOthers) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "acme";

  Result ok = run({"--run", "toggleeasyautoentrypr", folder});
  EXPECT_EQ(ok.rc, 0) << ok.err;
  EXPECT_EQ(ok.out, "TOGGLEEASYAUTOENTRYPR ended\n");
  EXPECT_EQ(COMPANYID.clip(), "");  // signed off again
  EXPECT_EQ(db::Database::current(), nullptr);

  Result unknown = run({"--run", "NoSuchProcedure", folder});
  EXPECT_EQ(unknown.rc, 2);
  EXPECT_NE(unknown.err.find("The payroll module exports no procedure named \"NoSuchProcedure\""), std::string::npos);
  EXPECT_NE(unknown.err.find("Options: TOGGLEEASYAUTOENTRYPR\n"), std::string::npos) << unknown.err;

  Result badLine = run({"--run"});
  EXPECT_EQ(badLine.rc, 2);
  EXPECT_NE(badLine.err.find("--run needs the name of a procedure"), std::string::npos);
  EXPECT_NE(badLine.err.find("Usage:"), std::string::npos);
}

TEST(HostRun, AUserTheCompanyDoesNotKnowIsRefused) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "acme";
  ASSERT_EQ(run({"--run", "TOGGLEEASYAUTOENTRYPR", folder, "--user", "abc"}).rc, 0);  // the first user
  Result r = run({"--run", "TOGGLEEASYAUTOENTRYPR", folder, "--user", "XYZ"});
  EXPECT_EQ(r.rc, 1);
  EXPECT_EQ(r.err, std::string(host::kWrongUserOrPassword) + "\n");
  Result again = run({"--run", "TOGGLEEASYAUTOENTRYPR", folder, "--user", "ABC"});
  EXPECT_EQ(again.rc, 0) << again.err;
  EXPECT_EQ(rowsOf(run({"--report", folder, "--user", "ABC"}).out, "USERFILE"), 1);   // the report signs on too
}

TEST(HostExports, EveryProcedureHasAFamilyAMenuTextAndABody) {
  const std::vector<host::ExportedProcedure> all = host::exportedProcedures();
  std::vector<std::string_view> order(std::begin(host::kFamilies), std::end(host::kFamilies));
  std::size_t last = 0;
  for (const host::ExportedProcedure& p : all) {
    SCOPED_TRACE(p.name);
    auto at = std::find(order.begin(), order.end(), p.family);
    ASSERT_NE(at, order.end());
    EXPECT_GE(static_cast<std::size_t>(at - order.begin()), last);  // grouped in the families' order
    last = static_cast<std::size_t>(at - order.begin());
    EXPECT_NE(p.caption.find('&'), std::string::npos);
    EXPECT_TRUE(p.run);
    host::ExportedProcedure found;
    EXPECT_TRUE(host::findExported(p.name, found));
    EXPECT_EQ(found.name, p.name);
  }
  host::ExportedProcedure found;
  EXPECT_TRUE(host::findExported("togglEEasyAutoEntryPR", found));
  EXPECT_EQ(found.input, host::Input::None);
  EXPECT_TRUE(host::findExported("BrowsePREmp", found));
  EXPECT_EQ(found.family, "Lists");
  EXPECT_EQ(found.caption, "&Employees");
  EXPECT_EQ(found.input, host::Input::Window);
  EXPECT_FALSE(host::findExported("nothing", found));
}

TEST(HostExports, TheFamilyFollowsTheName) {
  const std::pair<const char*, const char*> cases[] = {
      {"TOGGLEEASYAUTOENTRYPR", "Options"}, {"ToggleEasyAutoEntryP2", "Options"},
      {"PRINTW2SERVER", "Report Servers"},  {"BrowseW2Limits", "Report Settings"},
      {"UPDATE941LIMITS", "Report Settings"}, {"BrowsePREmp", "Lists"},
      {"UpdatePREmp", "Forms"},             {"SelectPREmp", "Pickers"},
      {"SearchPREmp", "Pickers"},           {"PrintW2", "Reports"},
      {"PaycheckOptions", "Procedures"},    {"AdjustFUTA", "Procedures"},
  };
  for (const auto& [name, family] : cases) EXPECT_EQ(host::familyOf(name), family) << name;
}

TEST(HostList, NamesEachProcedureWithItsFamily) {
  Result r = run({"--list"});
  EXPECT_EQ(r.rc, 0);
  EXPECT_NE(r.out.find("Lists: BrowsePREmp (window)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Options: TOGGLEEASYAUTOENTRYPR\n"), std::string::npos) << r.out;
  EXPECT_LT(r.out.find("Lists:"), r.out.find("Options:"));
}

TEST(HostRun, AWindowProcedureIsRefused) {
  hosttest::TempFolder tmp;
  Result r = run({"--run", "browseprEMP", tmp / "acme"});
  EXPECT_EQ(r.rc, 2);
  EXPECT_EQ(r.err, "BrowsePREmp opens a window and waits for a person: start it from the desktop.\n");
  EXPECT_FALSE(std::filesystem::exists(tmp / "acme"));  // refused before the company was touched
}

TEST(HostReport, DemoRowsGoIntoACompanyWithoutEmployeesOnce) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "demo";
  Result first = run({"--report", "--demo", folder});
  ASSERT_EQ(first.rc, 0) << first.err;
  const long long employees = rowsOf(first.out, "PREMP");
  EXPECT_GT(employees, 10);
  EXPECT_EQ(rowsOf(first.out, "USERFILE"), 1);  // "ADM", the default user
  Result second = run({"--report", "--demo", folder});
  EXPECT_EQ(rowsOf(second.out, "PREMP"), employees);
  Result run1 = run({"--run", "TOGGLEEASYAUTOENTRYPR", folder});  // the default user may sign on
  EXPECT_EQ(run1.rc, 0) << run1.err;
}

}  // namespace
