#include "platform/rt/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/rt/datetime.h"
#include "tests/fixtures/write_limit.h"
#include "platform/rt/errors.h"
#include "tests/fixtures/test_folder.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("cvn_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    testfx::RemoveTestFolder(dir_);
    fs::create_directories(dir_);
    rt::setDriveRoot(dir_.string());
  }
  void TearDown() override {
    rt::setDriveRoot("");
    testfx::RemoveTestFolder(dir_);
  }
  std::string root() const { return dir_.string(); }
  void touch(const fs::path& p, const std::string& text = "x") {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  fs::path dir_;
};

// One join of a folder and a name, "/" between them and never "\\", in a string of any length; the
// path globals keep such a name whole (they were cut at 250: "...\\Statement of Compl").
TEST(PathJoin, AFolderAndANameAreJoinedWholeWithASlash) {
  const struct {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"/srv/co", "Payroll Summary.pdf", "/srv/co/Payroll Summary.pdf"},
      {"/srv/co/", "Reports", "/srv/co/Reports"},
      {"C:\\Data\\", "forms.ini", "C:\\Data\\forms.ini"},   // a folder's own separator is not doubled
      {"/srv/co   ", "x.txt", "/srv/co/x.txt"},                 // a fixed field's blanks are not part of it
      {"", "Import.txt", "Import.txt"},
      {"/srv/co", "", "/srv/co"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::joinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;

  const std::string folder = "/office/clerk/" + std::string(300, 'c');
  rt::PathString global;
  global = rt::joinPath(folder, "Statement of Compliance.pdf");
  EXPECT_EQ(global.clip(), folder + "/Statement of Compliance.pdf");   // 342 characters, whole
  EXPECT_TRUE(global == folder + "/Statement of Compliance.pdf   ");   // trailing blanks aside, as fixed strings compare
  rt::FString<10> field;
  field = global;                                                      // into a field: the field's width
  EXPECT_EQ(field.clip(), "/office/cl");
  global.clear();
  EXPECT_TRUE(global.blank());
}

TEST_F(FilesTest, NativePathMapsWindowsNames) {
  struct Case {
    const char* in;
    std::string want;
  } cases[] = {
      {"C:\\Tessaly\\Data\\a.pdf", root() + "/drive_c/Tessaly/Data/a.pdf"},
      {"c:/x", root() + "/drive_c/x"},
      {"D:\\", root() + "/drive_d/"},
      {"C:", root() + "/drive_c/"},
      {"C:rel.txt", root() + "/drive_c/rel.txt"},
      {".\\cvnpr.INI", "./cvnpr.INI"},
      {"sub\\file.txt", "sub/file.txt"},
      {"/tmp/x.txt", "/tmp/x.txt"},
      {"plain.txt", "plain.txt"},
      {"C:\\a\\\\b", root() + "/drive_c/a/b"},
      {"\\\\server\\share\\f", root() + "/unc/server/share/f"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::nativePath(c.in), c.want) << c.in;
}

TEST_F(FilesTest, WindowsNamesFindFilesWhateverTheirCase) {
  touch(dir_ / "drive_c" / "Tessaly" / "CVSetup.ini");
  EXPECT_EQ(rt::nativePath("C:\\TESSALY\\cvsetup.INI"), root() + "/drive_c/Tessaly/CVSetup.ini");
  EXPECT_EQ(rt::nativePath("C:\\tessaly\\New.ini"), root() + "/drive_c/Tessaly/New.ini");
  EXPECT_EQ(rt::nativePath("C:\\Missing\\new.ini"), root() + "/drive_c/Missing/new.ini");
}

TEST_F(FilesTest, CopyRenameRemoveAndErrors) {
  const std::string a = root() + "/a.txt", b = root() + "/b.txt", c = root() + "/sub/c.txt";
  touch(a, "hello");
  ASSERT_TRUE(rt::copyFile(a, b));
  std::string text;
  ASSERT_TRUE(rt::readFile(b, text));
  EXPECT_EQ(text, "hello");
  ASSERT_TRUE(rt::makeFolder("C:\\..\\sub"));   // C:\.. is the root itself
  ASSERT_TRUE(rt::renameFile(b, c));
  EXPECT_FALSE(rt::fileExists(b));
  EXPECT_TRUE(rt::fileExists(c));
  EXPECT_EQ(rt::fileSize(c), 5);
  ASSERT_TRUE(rt::removeFile(c));
  rt::clearError();
  EXPECT_FALSE(rt::removeFile(c));
  EXPECT_EQ(rt::errorCode(), 90);
  EXPECT_EQ(rt::fileErrorCode(), 2);
  EXPECT_FALSE(rt::copyFile(root() + "/none.txt", b));
  EXPECT_EQ(rt::fileSize(b), -1);
}

TEST_F(FilesTest, ACopyTheDiskRefusesSaysWhyAndLeavesTheTargetAsItWas) {
  const std::string from = root() + "/big.bin", to = root() + "/kept.txt";
  touch(from, std::string(256 * 1024, 'x'));
  touch(to, "the previous copy");
  // The process may not write files past 16 KB: the copy fails as it would on a full disk.
  bool copied = false;
  {
    testfx::WriteLimit limit(16 * 1024);
    ASSERT_TRUE(limit.ok());
    copied = rt::copyFile(from, to);
  }
  EXPECT_FALSE(copied);
  EXPECT_EQ(rt::errorCode(), 90);
  EXPECT_EQ(rt::fileError(), "File too large");
  std::string text;
  ASSERT_TRUE(rt::readFile(to, text));
  EXPECT_TRUE(text == "the previous copy") << "the target now holds " << text.size() << " bytes";
  for (const rt::DirEntry& e : rt::listFolder(root() + "/*"))   // no part of the copy beside it
    EXPECT_EQ(e.name.find(".kept.txt"), std::string::npos) << e.name;
}

TEST_F(FilesTest, MakeFolderWithParents) {
  ASSERT_TRUE(rt::makeFolder("C:\\Rapid\\a\\b"));
  EXPECT_TRUE(rt::isFolder(root() + "/drive_c/Rapid/a/b"));
  EXPECT_TRUE(rt::makeFolder("C:\\Rapid"));   // already there
  touch(dir_ / "file");
  EXPECT_FALSE(rt::makeFolder(root() + "/file"));
}

TEST_F(FilesTest, WildcardsListingAndRemoval) {
  for (const char* n : {"Voucher #1.pdf", "Voucher #2.PDF", "Paycheck #1.pdf", "voucher.txt"}) touch(dir_ / n);
  EXPECT_EQ(rt::listFolder(root() + "/Voucher*.pdf").size(), 2u);
  EXPECT_EQ(rt::removeMatching(root() + "\\Voucher*.pdf"), 2);
  EXPECT_TRUE(rt::fileExists(root() + "/Paycheck #1.pdf"));
  EXPECT_TRUE(rt::fileExists(root() + "/voucher.txt"));
  struct Case {
    const char* pat;
    const char* name;
    bool want;
  } cases[] = {
      {"*.csv", "12-345.CSV", true}, {"taxid*.csv", "taxid1.csv", true}, {"a?c", "abc", true},
      {"a?c", "ac", false},          {"*", "", true},                    {"a*b*c", "axxbyyc", true},
      {"a*b*c", "axxbyy", false},    {"name.*", "name", true},           {"*.pdf", "x.pdf.bak", false},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::wildcardMatch(c.pat, c.name), c.want) << c.pat << " " << c.name;
}

TEST_F(FilesTest, TempNamesAreUniqueAndReserved) {
  const std::string a = rt::tempFileName("pdf", root()), b = rt::tempFileName("pdf", root(), ".pdf");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_TRUE(rt::fileExists(a));
  EXPECT_EQ(rt::extensionOf(a), ".tmp");
  EXPECT_EQ(rt::extensionOf(b), ".pdf");
  EXPECT_EQ(rt::nameOf(a).rfind("pdf", 0), 0u);
  EXPECT_EQ(rt::tempFolder().back(), '/');
}

TEST_F(FilesTest, CurrentFolderAndStamps) {
  struct Restore {
    std::string folder = rt::currentFolder();
    ~Restore() { rt::setCurrentFolder(folder); }
  } restore;
  const std::string before = restore.folder;
  ASSERT_TRUE(rt::setCurrentFolder(root()));
  EXPECT_EQ(fs::path(rt::currentFolder()), fs::canonical(dir_));
  touch(dir_ / "stamp.txt");
  EXPECT_EQ(rt::fileDate(".\\stamp.txt"), rt::today());
  EXPECT_GE(rt::fileTime(".\\stamp.txt"), 1);
  EXPECT_EQ(rt::fileDate(".\\missing.txt"), 0);
  ASSERT_TRUE(rt::setCurrentFolder(before));
  EXPECT_FALSE(rt::setCurrentFolder(root() + "/nope"));
}

TEST(FileNames, SplittingAndExtensions) {
  EXPECT_EQ(rt::folderOf("C:\\a\\b.txt"), "C:\\a");
  EXPECT_EQ(rt::nameOf("C:\\a\\b.txt"), "b.txt");
  EXPECT_EQ(rt::nameOf("b.txt"), "b.txt");
  EXPECT_EQ(rt::folderOf("b.txt"), "");
  EXPECT_EQ(rt::folderOf("/b.txt"), "/");
  EXPECT_EQ(rt::extensionOf("a.b\\c"), "");
  EXPECT_EQ(rt::replaceExtension("C:\\x.y\\page001.wmf", ".pdf"), "C:\\x.y\\page001.pdf");
  EXPECT_EQ(rt::replaceExtension("C:\\x.y\\page", ".pdf"), "C:\\x.y\\page.pdf");
}

TEST_F(FilesTest, AtomicWriteReplacesTheWholeFile) {
  const std::string p = root() + "/w.txt";
  ASSERT_TRUE(rt::writeFileAtomic(p, "first version, longer"));
  ASSERT_TRUE(rt::writeFileAtomic(p, "second"));
  std::string text;
  ASSERT_TRUE(rt::readFile(p, text));
  EXPECT_EQ(text, "second");
  EXPECT_FALSE(rt::writeFileAtomic(root() + "/no/such/folder/w.txt", "x"));
  EXPECT_EQ(rt::errorCode(), 90);
}

}  // namespace
