// Module start-up and shut-down: load and unload, the once-guards of CVNPR::INIT and CVNPR::KILL, the
// error manager handed to every table manager, the sibling modules' order and arguments, the network
// trace switches and the auto-entry data file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/frame/module.h"
#include "platform/data/cvndata.h"
#include "platform/data/globals.h"
#include "platform/data/table_list.h"
#include "platform/framework/errors.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/ini.h"
#include "platform/rt/files.h"
#include "platform/suite/components.h"

namespace {

const std::vector<std::string> kSiblings = {"CVNDATA", "CVNMISC", "CVNM2", "CVNJC",
                                            "CVNAP",   "CVNAR",   "CVNEQ", "CVNGL"};

std::vector<std::string> expectedCalls(const std::string& entry) {
  std::vector<std::string> out;
  for (const auto& s : kSiblings) out.push_back(s + ":" + entry);
  return out;
}

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cvnpr::KillModuleGlobals();
    cvnpr::SetCommandLine("");
    suite::clearNetTrace();
    data::clearCalls();
    cvnpr::InitModuleGlobals();
  }
  void TearDown() override {
    // the managers of this thread must not keep a manager that unloading destroys
    for (const data::TableEntry& t : data::tables()) fw::access(t.buffer()).SetErrors(nullptr);
    cvnpr::KillModuleGlobals();
    cvnpr::SetCommandLine("");
    data::clearCalls();
  }
};

TEST_F(ModuleTest, LoadBuildsAndSetsUpTheGlobalObjects) {
  ASSERT_NE(cvnpr::ModuleErrorManager(), nullptr);
  EXPECT_EQ(cvnpr::ErrorManager(), cvnpr::ModuleErrorManager());
  EXPECT_EQ(cvnpr::IniManager(), cvnpr::ModuleIniManager());
  EXPECT_EQ(cvnpr::ModuleIniManager()->FileName(), ".\\cvnpr.INI");
  EXPECT_EQ(cvnpr::FuzzyMatcher()->Option(1), 1);
  EXPECT_EQ(cvnpr::FuzzyMatcher()->Option(2), 0);
  EXPECT_EQ(cvnpr::SpellLanguage(), "en_US");
  EXPECT_EQ(cvnpr::SpellSettingsFile(), rt::currentFolder() + "/sol.ini");
  const std::string folder = cvnpr::AutoEntryFolderFor(rt::currentFolder());
  EXPECT_EQ(cvnpr::AutoEntryFolder(), folder);
  EXPECT_EQ(cvnpr::ModuleAutoEntry()->DataFile, folder + "EasyAutoEntry.db");
  EXPECT_TRUE(data::calls().empty()) << "loading starts no sibling";
}

TEST_F(ModuleTest, InitWithNullsKeepsOwnManagersAndPassesNullsOn) {
  CVNPR::INIT(nullptr, nullptr);
  EXPECT_EQ(cvnpr::ErrorManager(), cvnpr::ModuleErrorManager());
  EXPECT_EQ(cvnpr::IniManager(), cvnpr::ModuleIniManager());
  EXPECT_EQ(data::callNames(), expectedCalls("INIT"));
  for (const auto& c : data::calls()) {
    EXPECT_EQ(c.first, nullptr) << c.entry;
    EXPECT_EQ(c.second, nullptr) << c.entry;
  }
  // every one of the 159 managers of the calling thread reports to the module's own error manager
  ASSERT_EQ(data::tables().size(), 159u);
  for (const data::TableEntry& t : data::tables())
    EXPECT_EQ(&fw::access(t.buffer()).Errors(), cvnpr::ModuleErrorManager()) << t.name;
}

TEST_F(ModuleTest, InitTakesTheGivenManagersOnceAndHandsThemOnUnchanged) {
  fw::ErrorClass hostErrors, otherErrors;
  fw::INIClass hostIni;
  CVNPR::INIT(&hostErrors, nullptr);
  EXPECT_EQ(cvnpr::ErrorManager(), &hostErrors);
  EXPECT_EQ(cvnpr::IniManager(), cvnpr::ModuleIniManager());
  EXPECT_EQ(&fw::access(data::tables().front().buffer()).Errors(), &hostErrors);
  EXPECT_EQ(&fw::access(data::tables().back().buffer()).Errors(), &hostErrors);
  for (const auto& c : data::calls()) {
    EXPECT_EQ(c.first, &hostErrors);
    EXPECT_EQ(c.second, nullptr) << "a null INI manager is passed on as null";
  }

  data::clearCalls();
  CVNPR::INIT(&otherErrors, &hostIni);   // the second call changes nothing
  EXPECT_EQ(cvnpr::ErrorManager(), &hostErrors);
  EXPECT_EQ(cvnpr::IniManager(), cvnpr::ModuleIniManager());
  EXPECT_TRUE(data::calls().empty());
}

TEST_F(ModuleTest, KillBeforeInitStopsTheSiblingsAndInitStillRuns) {
  CVNPR::KILL();
  EXPECT_EQ(data::callNames(), expectedCalls("KILL"));
  data::clearCalls();
  CVNPR::KILL();
  EXPECT_TRUE(data::calls().empty()) << "the second KILL does nothing";
  CVNPR::INIT(nullptr, nullptr);
  EXPECT_EQ(data::callNames(), expectedCalls("INIT"));
  // KILL leaves the module's own objects alone
  EXPECT_NE(cvnpr::ModuleErrorManager(), nullptr);
  EXPECT_EQ(cvnpr::ErrorManager(), cvnpr::ModuleErrorManager());
}

TEST_F(ModuleTest, UnloadClearsTheReferencesAndALaterLoadStartsAfresh) {
  CVNPR::INIT(nullptr, nullptr);
  CVNPR::KILL();
  cvnpr::KillModuleGlobals();
  EXPECT_EQ(cvnpr::ErrorManager(), nullptr);
  EXPECT_EQ(cvnpr::IniManager(), nullptr);
  EXPECT_EQ(cvnpr::ModuleErrorManager(), nullptr);
  EXPECT_EQ(&cvnpr::Errors(), &fw::defaultErrors());
  EXPECT_EQ(suite::netCallBackWindowCloses(), 1);
  cvnpr::InitModuleGlobals();
  data::clearCalls();
  CVNPR::INIT(nullptr, nullptr);
  EXPECT_EQ(data::callNames(), expectedCalls("INIT"));
}

TEST_F(ModuleTest, NetworkTraceFollowsTheCommandLine) {
  struct Case {
    const char* commandLine;
    bool wanted;
  } cases[] = {
      {"", false},
      {"/netall /netnolog", false},
      {"/NETNOLOG /neterrors", false},
      {"/neterrors", true},
      {"company=01 /NetAll", true},
      {"/nettalklogerrors", true},
      {"/nettalklog", true},
      {"/netallx", false},
  };
  for (const Case& c : cases) EXPECT_EQ(cvnpr::NetTraceWanted(c.commandLine), c.wanted) << c.commandLine;

  cvnpr::KillModuleGlobals();
  suite::clearNetTrace();
  cvnpr::SetCommandLine("/netall /netnolog");
  cvnpr::InitModuleGlobals();
  cvnpr::KillModuleGlobals();
  EXPECT_TRUE(suite::netTraceLines().empty());

  cvnpr::SetCommandLine("/neterrors");
  cvnpr::InitModuleGlobals();
  auto lines = suite::netTraceLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "[NetTrace] Template Version = 8.25");
  EXPECT_EQ(lines[1], "[NetTrace] Compiler Version = 8.0");
  EXPECT_EQ(lines[2], "[NetTrace] Object Version = 8.25");
  cvnpr::KillModuleGlobals();
  lines = suite::netTraceLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[4], lines[0]);
  EXPECT_EQ(lines[5], lines[1]);
  EXPECT_EQ(lines[6], "[NetTrace] Closing down, Object Version = 8.25");
}

TEST(ModuleFolders, AutoEntryFolderGetsOneSeparator) {
  struct Case {
    const char* current;
    const char* folder;
  } cases[] = {
      {"C:\\", "C:\\"},                 // a drive root already ends in "\"
      {"C:\\Corvane", "C:\\Corvane\\"},
      {"C:\\Corvane  ", "C:\\Corvane\\"},
      {"/", "/"},
      {"/srv/corvane", "/srv/corvane/"},
  };
  for (const Case& c : cases) EXPECT_EQ(cvnpr::AutoEntryFolderFor(c.current), c.folder) << c.current;
}

TEST_F(ModuleTest, ToggleAutoEntryMovesTheDataFileToTheDataFolder) {
  const auto savedPath = DATAPATH;
  const auto savedOn = GLO.EASYAUTOENTRY;
  DATAPATH = "C:\\Corvane\\Data01";
  GLO.EASYAUTOENTRY = 0;
  TOGGLEEASYAUTOENTRYPR();
  suite::EASYAUTOENTRYCLASS* e = cvnpr::ModuleAutoEntry();
  EXPECT_EQ(e->Status, 0);
  EXPECT_EQ(e->DataFile, "C:\\Corvane\\Data01\\EasyAutoEntry.db");
  EXPECT_EQ(e->Calls.back(), "INITGLOBALS(1,C:\\Corvane\\Data01\\EasyAutoEntry.db,)");
  GLO.EASYAUTOENTRY = 7;
  TOGGLEEASYAUTOENTRYPR();
  EXPECT_EQ(e->Status, 1);
  EXPECT_EQ(e->Calls[e->Calls.size() - 2], "SETSTATUS(1,0)");
  EXPECT_EQ(GLO.EASYAUTOENTRY, 7) << "the toggle leaves the global alone";
  DATAPATH = savedPath;
  GLO.EASYAUTOENTRY = savedOn;
}

}  // namespace
