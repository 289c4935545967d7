#include "platform/rt/ini.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "tests/fixtures/test_folder.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class IniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("cvn_ini_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    testfx::RemoveTestFolder(dir_);
    fs::create_directories(dir_);
    file_ = (dir_ / "test.ini").string();
  }
  void TearDown() override { testfx::RemoveTestFolder(dir_); }

  void write(const std::string& text) {
    std::ofstream(file_, std::ios::binary) << text;
    rt::clearIniCache();
  }
  std::string read() {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  fs::path dir_;
  std::string file_;
};

TEST_F(IniTest, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(rt::getIni("S", "K", "dflt", file_), "dflt");
  write("[S]\nOther=1\n");
  EXPECT_EQ(rt::getIni("S", "K", "dflt", file_), "dflt");
  EXPECT_EQ(rt::getIni("T", "Other", "dflt", file_), "dflt");
  EXPECT_EQ(rt::getIni("S", "Other", "dflt", file_), "1");
}

TEST_F(IniTest, SectionsAndKeysIgnoreCaseValuesAreTrimmed) {
  write("; comment\r\n[Tessaly Corvane]\r\n  AttachmentCaption  =  Files  \r\nEmpty=\r\nQ=\"  x  \"\r\n"
        "[DISPLAY STRINGS 2.0]\nK=v\n[tessaly corvane]\nLate=2\nAttachmentCaption=second\n");
  EXPECT_EQ(rt::getIni("TESSALY CORVANE", "attachmentcaption", "F", file_), "Files");
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "Empty", "d", file_), "");
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "Q", "d", file_), "  x  ");
  EXPECT_EQ(rt::getIni("display strings 2.0", "k", "d", file_), "v");
  // A repeated section adds keys; the first occurrence of a key wins.
  EXPECT_EQ(rt::getIni("Tessaly Corvane", "Late", "d", file_), "2");
  EXPECT_EQ(rt::iniSections(file_), (std::vector<std::string>{"Tessaly Corvane", "DISPLAY STRINGS 2.0"}));
}

TEST_F(IniTest, PutCreatesTheFileAndFolderWithCrlf) {
  const std::string nested = (dir_ / "a" / "b" / "NetNotify.ini").string();
  ASSERT_TRUE(rt::putIni("00001", "Posting Alert", "1", nested));
  EXPECT_EQ(rt::getIni("00001", "Posting Alert", "0", nested), "1");
  file_ = nested;
  EXPECT_EQ(read(), "[00001]\r\nPosting Alert=1\r\n");
}

TEST_F(IniTest, PutReplacesInPlaceAndKeepsTheRest) {
  write("; settings\n[Email]\nServer=old.example\n; port below\nPort=25\n\n[Other]\nX=1\n");
  ASSERT_TRUE(rt::putIni("EMAIL", "server", "mail.example", file_));
  EXPECT_EQ(read(), "; settings\r\n[Email]\r\nServer=mail.example\r\n; port below\r\nPort=25\r\n\r\n[Other]\r\nX=1\r\n");
  ASSERT_TRUE(rt::putIni("Email", "LastAddress", "a@b.c", file_));
  EXPECT_EQ(read(),
            "; settings\r\n[Email]\r\nServer=mail.example\r\n; port below\r\nPort=25\r\nLastAddress=a@b.c\r\n\r\n"
            "[Other]\r\nX=1\r\n");
  ASSERT_TRUE(rt::putIni("New", "K", "v", file_));
  EXPECT_EQ(rt::getIni("new", "k", "", file_), "v");
  EXPECT_EQ(rt::getIni("Other", "X", "", file_), "1");
  EXPECT_EQ(rt::getIni("Email", "Port", "", file_), "25");
}

TEST_F(IniTest, ReadSeesAChangeMadeBehindTheCache) {
  write("[S]\nK=1\n");
  EXPECT_EQ(rt::getIni("S", "K", "", file_), "1");
  {
    std::ofstream(file_ + ".new", std::ios::binary) << "[S]\nK=22\n";
  }
  fs::rename(file_ + ".new", file_);   // a new file: the cache must notice
  EXPECT_EQ(rt::getIni("S", "K", "", file_), "22");
}

TEST_F(IniTest, RemoveKeyAndSection) {
  write("[A]\nK=1\nL=2\n[B]\nM=3\n");
  ASSERT_TRUE(rt::removeIniKey("a", "k", file_));
  EXPECT_EQ(rt::iniKeys("A", file_), (std::vector<std::string>{"L"}));
  ASSERT_TRUE(rt::removeIniSection("A", file_));
  EXPECT_EQ(read(), "[B]\r\nM=3\r\n");
}

TEST_F(IniTest, NamesThatWouldReadBackAsSomethingElseAreRefused) {
  const std::pair<const char*, const char*> bad[] = {
      {"S", ""}, {"", "K"}, {"S", "a=b"}, {"S", "[T]"}, {"S", ";K"}, {"S]x", "K"}, {"[S", "K"},
  };
  for (const auto& [section, key] : bad) {
    EXPECT_FALSE(rt::putIni(section, key, "v", file_)) << section << " / " << key;
    EXPECT_EQ(rt::fileErrorCode(), 87) << section << " / " << key;
  }
  EXPECT_FALSE(fs::exists(file_));
  // The same characters elsewhere in a name are harmless.
  ASSERT_TRUE(rt::putIni("S;1=2", "K]1;2[", "v", file_));
  EXPECT_EQ(rt::getIni("S;1=2", "K]1;2[", "none", file_), "v");
}

TEST_F(IniTest, AFifoOrADeviceIsNeitherWaitedOnNorWritten) {
  const std::string fifo = (dir_ / "fifo.ini").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& f : {fifo, std::string("/dev/zero")}) {
    EXPECT_EQ(rt::getIni("S", "K", "none", f), "none") << f;
    EXPECT_TRUE(rt::iniSections(f).empty()) << f;
    EXPECT_FALSE(rt::putIni("S", "K", "v", f)) << f;
    EXPECT_FALSE(rt::removeIniKey("S", "K", f)) << f;
  }
  struct stat st;
  ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  // The lock was not kept: another file is still written.
  EXPECT_TRUE(rt::putIni("S", "K", "v", file_));
}

TEST_F(IniTest, ValueWithLineBreaksStaysOnOneLine) {
  ASSERT_TRUE(rt::putIni("S", "K", "a\r\nB=evil", file_));
  EXPECT_EQ(rt::getIni("S", "B", "none", file_), "none");
}

TEST_F(IniTest, TwoThreadsWritingTheSameFileLoseNothing) {
  constexpr int kPerThread = 40;
  auto work = [&](const char* prefix) {
    for (int i = 0; i < kPerThread; ++i) ASSERT_TRUE(rt::putIni("S", prefix + std::to_string(i), "v", file_));
  };
  std::thread a(work, "a"), b(work, "b");
  a.join();
  b.join();
  EXPECT_EQ(rt::iniKeys("S", file_).size(), 2u * kPerThread);
  // No temporary file is left beside it.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
}

TEST(IniPath, BareNamesLiveInTheWindowsFolder) {
  rt::setDriveRoot("/r");
  EXPECT_EQ(rt::iniFilePath("RIRORARO.INI"), "/r/drive_c/Windows/RIRORARO.INI");
  EXPECT_EQ(rt::iniFilePath("  "), "/r/drive_c/Windows/WIN.INI");
  EXPECT_EQ(rt::iniFilePath(".\\cvnpr.INI"), "./cvnpr.INI");
  rt::setDriveRoot("");
}

}  // namespace
