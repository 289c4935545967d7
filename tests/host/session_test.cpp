// The start-up and shut-down the host drives: company and user first, then the module's load and
// CVNPR::INIT (which starts the sibling modules with the host's managers); at the end CVNPR::KILL, the
// unload, sign-off and the company closed, each step seeing what the one before left.
#include <gtest/gtest.h>

#include <filesystem>

#include "cvnpr/frame/module.h"
#include "host/session.h"
#include "host/users.h"
#include "platform/data/cvndata.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/ini.h"
#include "platform/db/file.h"
#include "platform/suite/components.h"
#include "tests/host/host_test_util.h"

namespace {

// What a sibling module's entry point saw when it was called.
struct Seen {
  std::string entry;
  bool companyOpen = false;
  std::string user, dataPath;
  bool moduleLoaded = false;
};

class HostSession : public ::testing::Test {
 protected:
  void SetUp() override {
    data::clearCalls();
    suite::clearNetTrace();
    // The suite's own stand-ins, each wrapped to note what it saw before it records its call.
    std::vector<cvnpr::SiblingModule> wrapped;
    for (const cvnpr::SiblingModule& m : cvnpr::SiblingModules()) {
      auto note = [this](const std::string& entry) {
        seen_.push_back({entry, db::Database::current() != nullptr, USERID.clip(), DATAPATH.clip(),
                         cvnpr::ModuleLoaded()});
      };
      wrapped.push_back({m.name,
                         [note, name = m.name, init = m.init](fw::ErrorClass* e, fw::INIClass* i) {
                           note(name + ":INIT");
                           init(e, i);
                         },
                         [note, name = m.name, kill = m.kill] {
                           note(name + ":KILL");
                           kill();
                         }});
    }
    cvnpr::SetSiblingModules(std::move(wrapped));
  }
  void TearDown() override { cvnpr::SetSiblingModules({}); }

  hosttest::TempFolder tmp_;
  std::vector<Seen> seen_;
};

const std::vector<std::string> kSiblings = {"CVNDATA", "CVNMISC", "CVNM2", "CVNJC",
                                            "CVNAP",   "CVNAR",   "CVNEQ", "CVNGL"};

TEST_F(HostSession, StartsAndStopsInOrder) {
  const std::string folder = tmp_ / "acme";
  host::Options o = hosttest::options({folder, "/neterrors", "--user", "ann"});
  std::vector<std::string> expected;
  {
    host::Session s;
    std::string error;
    ASSERT_TRUE(s.start(o, error)) << error;

    // signed on
    EXPECT_EQ(COMPANYID.clip(), "ACME");
    EXPECT_EQ(COMPANYNAME.clip(), "acme");
    EXPECT_EQ(USERID.clip(), "ANN");
    EXPECT_EQ(DATAPATH.clip(), folder);
    EXPECT_EQ(CONTROLPATH.clip(), folder);
    EXPECT_EQ(INIPATH.clip(), tmp_ / "ini");
    EXPECT_EQ(APPDATAFOLDER.clip(), tmp_ / "appdata");
    EXPECT_TRUE(std::filesystem::is_directory(tmp_ / "appdata/Tessaly"));
    EXPECT_NE(db::Database::current(), nullptr);

    // loaded and initialised: the siblings got the host's managers, in order
    EXPECT_TRUE(cvnpr::ModuleLoaded());
    EXPECT_EQ(cvnpr::ErrorManager(), &s.errors());
    EXPECT_EQ(cvnpr::IniManager(), &s.ini());
    EXPECT_EQ(s.ini().FileName(), tmp_ / "ini/Corvane.ini");
    for (const auto& m : kSiblings) expected.push_back(m + ":INIT");
    EXPECT_EQ(data::callNames(), expected);
    for (const data::CallRecord& c : data::calls()) {
      EXPECT_EQ(c.first, &s.errors()) << c.entry;
      EXPECT_EQ(c.second, &s.ini()) << c.entry;
    }
    EXPECT_EQ(suite::netTraceLines().size(), 4u);  // "/neterrors" reached the module
  }  // the session ends with its scope

  for (const auto& m : kSiblings) expected.push_back(m + ":KILL");
  EXPECT_EQ(data::callNames(), expected);
  ASSERT_EQ(seen_.size(), expected.size());
  for (const Seen& s : seen_) {  // every entry point ran with the company open, the user on, the module loaded
    EXPECT_TRUE(s.companyOpen) << s.entry;
    EXPECT_EQ(s.user, "ANN") << s.entry;
    EXPECT_EQ(s.dataPath, folder) << s.entry;
    EXPECT_TRUE(s.moduleLoaded) << s.entry;
  }
  EXPECT_EQ(suite::netTraceLines().size(), 7u);  // three more at unload
  EXPECT_FALSE(cvnpr::ModuleLoaded());
  EXPECT_EQ(cvnpr::ErrorManager(), nullptr);
  EXPECT_EQ(db::Database::current(), nullptr);
  EXPECT_EQ(USERID.clip(), "");
  EXPECT_EQ(DATAPATH.clip(), "");
}

TEST_F(HostSession, ARefusedUserStartsNothing) {
  const std::string folder = tmp_ / "acme";
  {
    host::Session first;
    std::string error;
    ASSERT_TRUE(first.start(hosttest::options({folder, "--user", "BOB"}), error)) << error;
  }
  data::clearCalls();
  seen_.clear();

  host::Session s;
  std::string error;
  EXPECT_FALSE(s.start(hosttest::options({folder, "--user", "EVE"}), error));
  EXPECT_EQ(error, host::kWrongUserOrPassword);
  EXPECT_FALSE(s.started());
  EXPECT_FALSE(cvnpr::ModuleLoaded());
  EXPECT_TRUE(data::callNames().empty());
  EXPECT_EQ(db::Database::current(), nullptr);
  EXPECT_EQ(USERID.clip(), "");
}

TEST_F(HostSession, ACompanyRecordNamesTheCompany) {
  const std::string folder = tmp_ / "Smith & Sons";
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(folder, error)) << error;
    ASSERT_TRUE(db::open(SYS, co.database()));
    db::clear(SYS);
    SYS.CompanyName = "Smith Construction";
    ASSERT_TRUE(db::add(SYS));
    db::close(SYS);
    ASSERT_TRUE(db::open(CTRL, co.database()));  // the suite's control record: its posting advice
    db::clear(CTRL);
    CTRL.AdvisePosting = 2;
    ASSERT_TRUE(db::add(CTRL));
    db::close(CTRL);
  }
  host::Session s;
  std::string error;
  ASSERT_TRUE(s.start(hosttest::options({folder}), error)) << error;
  EXPECT_EQ(COMPANYNAME.clip(), "Smith Construction");
  EXPECT_EQ(ADVISEPOSTING, 2);
  EXPECT_EQ(COMPANYID.clip(), "SMITH");
  EXPECT_EQ(USERID.clip(), "ADM");
  // Temporary files of the session go to a folder only its owner can read.
  const auto perms = std::filesystem::status(GLO.TEMPPATH.clip()).permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none) << GLO.TEMPPATH.clip();
}

// The signed-on user's row gives the session its rights and window preferences: the executive right,
// activity logging, where windows open and whether lists open maximised.
TEST_F(HostSession, TheUsersRowSetsRightsAndWindowPreferences) {
  const std::string folder = tmp_ / "acme";
  {
    host::Session first;  // the company's first user gets every right
    std::string error;
    ASSERT_TRUE(first.start(hosttest::options({folder, "--user", "BOB"}), error)) << error;
    EXPECT_EQ(EXECPR, 1);
    EXPECT_EQ(GLO.LOGUSERACTIVITY, 0);
    EXPECT_EQ(OPENMAX, 0);
    ASSERT_TRUE(db::open(USR));
    db::clear(USR);
    USR.UserID = "ANN";  // a clerk without the executive right who logs activity and likes big lists
    USR.LogUserActivity = 2;
    USR.StartX = 40;
    USR.StartY = 25;
    USR.OpenMax = 1;
    USR.MaxHeight = 310;
    ASSERT_TRUE(db::add(USR));
    db::close(USR);
    ASSERT_TRUE(host::keepUserPassword("ANN", host::Secret(hosttest::kTestPassword), false, error)) << error;
  }
  host::Session s;
  std::string error;
  ASSERT_TRUE(s.start(hosttest::options({folder, "--user", "ANN"}), error)) << error;
  EXPECT_EQ(EXECPR, 0);
  EXPECT_EQ(GLO.LOGUSERACTIVITY, 2);
  EXPECT_EQ(STARTX, 40);
  EXPECT_EQ(STARTY, 25);
  EXPECT_EQ(OPENMAX, 1);
  EXPECT_EQ(MAXHEIGHT, 310);
  s.stop();
  EXPECT_EQ(EXECPR, 0);
  EXPECT_EQ(STARTX, 0);
}

TEST_F(HostSession, TheDemoCompanysAdministratorHasEveryRight) {
  host::Session s;
  std::string error;
  ASSERT_TRUE(s.start(hosttest::options({tmp_ / "demo", "--demo"}), error)) << error;
  EXPECT_EQ(USERID.clip(), "ADM");
  EXPECT_EQ(EXECPR, 1);
  EXPECT_EQ(GLO.LOGUSERACTIVITY, 2);
  ASSERT_TRUE(db::open(USR));
  db::clear(USR);
  USR.UserID = "ADM";
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  EXPECT_EQ(USR.EmployeeTabs.clip(), "11111111111111111111");
  EXPECT_EQ(+USR.WageAccess, 1);
  EXPECT_EQ(+USR.EmployeeAccess, 1);
  EXPECT_EQ(+USR.ExecutivePayroll, 1);
  db::close(USR);
}

// A folder named in UTF-8 (as the file system holds it) names the company in the program's own code
// page, while the path itself keeps the file system's bytes so files are still found.
TEST_F(HostSession, AFolderNamedInUtf8NamesTheCompanyInTheProgramsCodePage) {
  const std::string folder = tmp_ / "M\xC3\xBCller Bau";
  host::Session s;
  std::string error;
  ASSERT_TRUE(s.start(hosttest::options({folder}), error)) << error;
  EXPECT_EQ(COMPANYNAME.clip(), "M\xFCller Bau");
  EXPECT_EQ(DATAPATH.clip(), folder);
  EXPECT_TRUE(std::filesystem::exists(folder + "/company.db"));
}

TEST(HostCompanyId, FromTheFolderName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/x/acme", "ACME"}, {"/x/Smith & Sons", "SMITH"}, {"co2024b", "CO202"}, {"/x/acme/", "ACME"}, {"/x/--", "CO"},
  };
  for (const auto& [folder, id] : cases) EXPECT_EQ(host::companyIdFor(folder), id) << folder;
}

}  // namespace
