// The host's command line: modes, the company folder, the user and the module's switches.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/options.h"
#include "tests/host/host_test_util.h"

namespace {

using Mode = host::Options::Mode;

struct Case {
  std::vector<std::string> args;
  Mode mode;
  std::string folder, user, procedure;
  std::vector<std::string> switches;
};

TEST(HostOptions, ReadsModesFoldersUsersAndModuleSwitches) {
  // a path of more than one folder is a folder whether or not it exists
  const std::string deep = (std::filesystem::temp_directory_path() / "companies" / "acme").string();
  const Case cases[] = {
      {{}, Mode::Desktop, "company", "ADM", "", {}},
      {{"acme"}, Mode::Desktop, "acme", "ADM", "", {}},
      {{"acme", "/netall", "/neterrors=1"}, Mode::Desktop, "acme", "ADM", "", {"/netall", "/neterrors=1"}},
      {{"/netall"}, Mode::Desktop, "company", "ADM", "", {"/netall"}},
      {{deep, "/NETNOLOG"}, Mode::Desktop, deep, "ADM", "", {"/NETNOLOG"}},
      {{"/nettalklog", "/NetTalkLogErrors", "/neterrors"}, Mode::Desktop, "company", "ADM", "",
       {"/nettalklog", "/NetTalkLogErrors", "/neterrors"}},
      {{"/tmp"}, Mode::Desktop, "/tmp", "ADM", "", {}},  // an existing folder, not a switch
      {{"--user", "abc", "acme"}, Mode::Desktop, "acme", "ABC", "", {}},
      {{"--report"}, Mode::Report, "company", "ADM", "", {}},
      {{"--report", "x/y"}, Mode::Report, "x/y", "ADM", "", {}},
      {{"--run", "ToggleEasyAutoEntryPR", "acme", "--user", "z9"}, Mode::Run, "acme", "Z9", "ToggleEasyAutoEntryPR", {}},
      {{"--list"}, Mode::List, "company", "ADM", "", {}},
      {{"--help"}, Mode::Help, "company", "ADM", "", {}},
      {{"--demo", "acme"}, Mode::Desktop, "acme", "ADM", "", {}},
      {{"--smoke", "shots", "acme", "--demo"}, Mode::Smoke, "acme", "ADM", "", {}},
      {{"--smoke-reports", "shots", "year"}, Mode::SmokeReports, "year", "ADM", "", {}},
      {{"--new-company", "smith", "--name", "Smith Builders", "--states", "KY=1, OK"}, Mode::NewCompany, "smith", "ADM", "", {}},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += a + " ";
    SCOPED_TRACE(shown);
    const host::Options o = hosttest::options(c.args);
    EXPECT_EQ(o.error, "");
    EXPECT_EQ(o.mode, c.mode);
    EXPECT_EQ(o.folder, c.folder);
    EXPECT_EQ(o.user, c.user);
    EXPECT_EQ(o.procedure, c.procedure);
    EXPECT_EQ(o.moduleSwitches, c.switches);
  }
  EXPECT_EQ(hosttest::options({"--smoke", "build/smoke"}).smoke, "build/smoke");
  const host::Options made = hosttest::options({"--new-company", "smith", "--city", "Lexington", "--federal-id", "61-1"});
  EXPECT_EQ(made.newCompany.city, "Lexington");
  EXPECT_EQ(made.newCompany.federalId, "61-1");
  EXPECT_EQ(made.newCompany.name, "");
}

TEST(HostOptions, KeepsTheWholeCommandLineForTheModule) {
  EXPECT_EQ(hosttest::options({"acme", "/netall"}).commandLine, "cvnhost acme /netall");
}

TEST(HostOptions, RefusesWhatCannotBeUsed) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--run"}, "--run needs the name of a procedure"},
      {{"--user"}, "--user needs a user id"},
      {{"--user", "ABCD"}, "The user id \"ABCD\" is not valid: at most 3 letters or digits"},
      {{"--user", "A B"}, "The user id \"A B\" is not valid: at most 3 letters or digits"},
      {{"--user", ""}, "The user id \"\" is not valid: at most 3 letters or digits"},
      {{"--frobnicate"}, "Unknown option --frobnicate"},
      {{"one", "two"}, "Only one company folder can be given (\"one\" and \"two\")"},
      {{"--report", "--list"}, "--list cannot be combined with another mode"},
      {{"--report", "--snapshot", "x.png"}, "--snapshot belongs to the desktop"},
      {{"--smoke"}, "--smoke needs a folder for the pictures"},
      {{"--smoke-reports", "shots"}, "--smoke-reports needs the folder of the new company"},
      {{"--smoke", "shots", "--report"}, "--report cannot be combined with another mode"},
      {{"--new-company"}, "--new-company needs the folder of the new company"},
      {{"acme", "--name", "Smith"}, "--name belongs to --new-company"},
      {{"--new-company", "smith", "--zip"}, "--zip needs a value"},
      // a new company starts without employees: the demonstration rows are refused beside it, not ignored
      {{"--new-company", "smith", "--demo"},
       "--demo cannot be combined with --new-company: a new company is made without employees (--demo-year FOLDER "
       "makes the demonstration year in a company of its own)"},
      {{"--first", "--new-company", "smith"},
       "--first cannot be combined with --new-company: a new company is made without employees (--demo-year FOLDER "
       "makes the demonstration year in a company of its own)"},
      {{"acme", "--country", "Canada"}, "--country belongs to --new-company"},
      {{"acme", "/bogusswitch"},
       "Unknown switch /bogusswitch: the payroll module reads /netall, /nettalklog, /nettalklogerrors, /neterrors, "
       "/netnolog (a company folder written with a leading \"/\" is its whole path, such as /srv/company)"},
      {{"/netal"}, "Unknown switch /netal: the payroll module reads /netall, /nettalklog, /nettalklogerrors, "
                   "/neterrors, /netnolog (a company folder written with a leading \"/\" is its whole path, such as "
                   "/srv/company)"},
  };
  for (const auto& [args, error] : cases) {
    SCOPED_TRACE(args.front());
    EXPECT_EQ(hosttest::options(args).error, error);
  }
}

}  // namespace
