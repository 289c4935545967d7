// The registry store: keys and values by root and path without regard to letter case, the file-backed
// store surviving a restart, and failures reported as result codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/rt/files.h"
#include "platform/rt/registry.h"
#include "tests/fixtures/test_folder.h"

namespace {

const unsigned long HKCU = rt::reg::CurrentUser, HKLM = rt::reg::LocalMachine;

TEST(Registry, KeysAndValuesByRootAndPathIgnoringCase) {
  rt::MemoryRegistry r;
  rt::RegistryValue v;
  EXPECT_EQ(r.openKey(HKCU, "Software\\Corvane"), rt::reg::NotFound);
  EXPECT_EQ(r.setValue(HKCU, "Software\\Corvane", "Face", {rt::reg::Sz, "x"}), rt::reg::NotFound)
      << "a value needs its key";
  ASSERT_EQ(r.createKey(HKCU, "Software\\Corvane\\Fonts\\"), rt::reg::Success);
  EXPECT_EQ(r.openKey(HKCU, "SOFTWARE\\corvane"), rt::reg::Success) << "parents are made too";
  EXPECT_EQ(r.openKey(HKLM, "Software\\Corvane\\Fonts"), rt::reg::NotFound) << "roots are apart";
  ASSERT_EQ(r.setValue(HKCU, "software/corvane/fonts", "Face", {rt::reg::Sz, std::string("Arial\0\0", 7)}), 0);
  ASSERT_EQ(r.queryValue(HKCU, "Software\\Corvane\\Fonts", "FACE", v), 0);
  EXPECT_EQ(v.type, rt::reg::Sz);
  EXPECT_EQ(v.data, std::string("Arial\0\0", 7));
  EXPECT_EQ(r.queryValue(HKCU, "Software\\Corvane\\Fonts", "Size", v), rt::reg::NotFound);
}

class FileRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("cvn_registry_" + std::to_string(::getpid()));
    testfx::RemoveTestFolder(folder_);
  }
  void TearDown() override { testfx::RemoveTestFolder(folder_); }
  std::filesystem::path folder_;
};

TEST_F(FileRegistryTest, ValuesSurviveARestart) {
  const std::string file = (folder_ / "cfg" / "registry").string();
  {
    rt::FileRegistry r(file);
    ASSERT_EQ(r.createKey(HKCU, "Software\\Corvane = Co"), 0);
    ASSERT_EQ(r.setValue(HKCU, "Software\\Corvane = Co", "Name with blanks=1", {rt::reg::Binary, std::string("a\0\n b", 5)}), 0);
    ASSERT_EQ(r.setValue(HKCU, "Software\\Corvane = Co", "Empty", {rt::reg::Dword, ""}), 0);
  }
  rt::FileRegistry again(file);
  rt::RegistryValue v;
  ASSERT_EQ(again.queryValue(HKCU, "software\\corvane = co", "name with blanks=1", v), 0);
  EXPECT_EQ(v.type, rt::reg::Binary);
  EXPECT_EQ(v.data, std::string("a\0\n b", 5));
  ASSERT_EQ(again.queryValue(HKCU, "Software\\Corvane = Co", "Empty", v), 0);
  EXPECT_EQ(v.data, "");
}

TEST_F(FileRegistryTest, AStoreThatCannotBeWrittenSaysSoAndKeepsNothing) {
  std::filesystem::create_directories(folder_);
  const std::string blocker = (folder_ / "file").string();
  ASSERT_TRUE(rt::writeFileAtomic(blocker, "x"));
  rt::FileRegistry r(blocker + "/registry");   // its folder is a file
  EXPECT_EQ(r.createKey(HKCU, "Software\\Corvane"), rt::reg::AccessDenied);
  EXPECT_EQ(r.openKey(HKCU, "Software\\Corvane"), rt::reg::NotFound);
}

}  // namespace
