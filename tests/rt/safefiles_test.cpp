#include "platform/rt/safefiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/rt/files.h"
#include "tests/fixtures/test_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOwnerRw = fs::perms::owner_read | fs::perms::owner_write;

fs::perms permsOf(const fs::path& p) { return fs::symlink_status(p).permissions() & fs::perms::all; }

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A scratch folder, and a umask that would leave files readable by everybody.
class SafeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "cvn-safefiles-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    oldMask_ = ::umask(0);
  }
  void TearDown() override {
    ::umask(oldMask_);
    testfx::RemoveTestFolder(dir_);
  }
  fs::path dir_;
  mode_t oldMask_ = 0;
};

TEST_F(SafeFilesTest, TemporaryFilesAndFoldersArePrivateAndNeverReused) {
  const std::string folder = rt::privateTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder, rt::privateTempFolder());
  EXPECT_EQ(fs::path(folder).parent_path().parent_path().string() + "/", rt::tempFolder());
  EXPECT_EQ(permsOf(fs::path(folder).parent_path()), fs::perms::owner_all);

  std::string a, b;
  const int fa = rt::createTempFile(a, "cvnpg-", ".pg"), fb = rt::createTempFile(b, "cvnpg-", ".pg");
  ASSERT_GE(fa, 0);
  ASSERT_GE(fb, 0);
  ::close(fa);
  ::close(fb);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.rfind(folder + "cvnpg-", 0), 0u);
  EXPECT_EQ(rt::extensionOf(a), ".pg");
  EXPECT_EQ(permsOf(a), kOwnerRw);
  EXPECT_EQ(permsOf(rt::tempFileName("x")), kOwnerRw);

  const std::string sub = rt::makeTempFolder("pages-", dir_.string());
  ASSERT_FALSE(sub.empty());
  EXPECT_EQ(fs::path(sub).parent_path(), dir_);
  EXPECT_EQ(permsOf(sub), fs::perms::owner_all);

  // An existing name, a dangling link included, is never opened.
  const fs::path victim = dir_ / "victim", link = dir_ / "page.pg";
  fs::create_symlink(victim, link);
  EXPECT_FALSE(rt::createOwnerOnlyFile(link.string()));
  EXPECT_FALSE(fs::exists(victim));
  ASSERT_TRUE(rt::createOwnerOnlyFile((dir_ / "new.pg").string()));
  EXPECT_EQ(permsOf(dir_ / "new.pg"), kOwnerRw);
}

TEST_F(SafeFilesTest, OutputReplacesALinkInsteadOfWritingThroughIt) {
  const fs::path victim = dir_ / "victim.txt";
  std::ofstream(victim) << "keep";
  fs::permissions(victim, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
  const fs::path source = dir_ / "source.pdf";
  std::ofstream(source) << "copied";
  struct Case {
    const char* what;
    std::function<bool(const std::string&)> write;
    const char* expected;
  };
  const Case cases[] = {
      {"write", [](const std::string& to) { return rt::writeOwnerOnlyFile(to, "payroll"); }, "payroll"},
      {"copy", [&](const std::string& to) { return rt::copyOwnerOnlyFile(source.string(), to); }, "copied"},
  };
  for (const Case& c : cases) {
    const fs::path target = dir_ / (std::string(c.what) + ".out");
    fs::create_symlink(victim, target);
    ASSERT_TRUE(c.write(target.string())) << c.what;
    EXPECT_FALSE(fs::is_symlink(target)) << c.what;
    EXPECT_EQ(contents(target), c.expected) << c.what;
    EXPECT_EQ(permsOf(target), kOwnerRw) << c.what;
    EXPECT_EQ(contents(victim), "keep") << c.what;
  }
  // Nothing is left beside the targets.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) files += e.path().filename().string()[0] == '.';
  EXPECT_EQ(files, 0);
  EXPECT_FALSE(rt::writeOwnerOnlyFile((dir_ / "missing" / "x.txt").string(), "x"));
}

// A new file is written whole under its name and never over anything there: a file, a link (not
// followed) or a folder of that name stays as it was, with nothing left beside it.
TEST_F(SafeFilesTest, ANewFileNeverReplacesWhatIsThere) {
  const fs::path fresh = dir_ / "fresh.csv";
  ASSERT_TRUE(rt::writeNewOwnerOnlyFile(fresh.string(), "rows"));
  EXPECT_EQ(contents(fresh), "rows");
  EXPECT_EQ(permsOf(fresh), kOwnerRw);
  const fs::path victim = dir_ / "victim.txt", link = dir_ / "link.csv", folder = dir_ / "folder.csv";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, link);
  fs::create_directory(folder);
  for (const fs::path& taken : {fresh, link, folder, victim}) {
    errno = 0;
    EXPECT_FALSE(rt::writeNewOwnerOnlyFile(taken.string(), "other")) << taken;
    EXPECT_EQ(errno, EEXIST) << taken;
  }
  EXPECT_EQ(contents(fresh), "rows");
  EXPECT_EQ(contents(victim), "keep");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_directory(folder));
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir_)) files += e.path().filename().string()[0] == '.';
  EXPECT_EQ(files, 0);
}

TEST_F(SafeFilesTest, AFolderMustBeARealFolderOfThisUser) {
  std::string why;
  const fs::path made = dir_ / "a" / "spool";
  ASSERT_TRUE(rt::ensureOwnFolder(made.string(), why)) << why;
  EXPECT_EQ(permsOf(made), fs::perms::owner_all);
  EXPECT_TRUE(rt::ensureOwnFolder(made.string(), why)) << why;

  fs::create_symlink(made, dir_ / "link");
  std::ofstream(dir_ / "file") << "x";
  fs::create_directory(dir_ / "theirs");
  // Only the system's administrator can give a folder away; elsewhere that case is left out.
  const bool given = ::chown((dir_ / "theirs").c_str(), ::geteuid() + 1, ::getegid()) == 0;
  const std::pair<const char*, const char*> refused[] = {
      {"link", "not a folder of its own"}, {"file", "not a folder of its own"}, {"theirs", "belongs to another user"}};
  for (const auto& [name, reason] : refused) {
    if (!given && std::string(name) == "theirs") continue;
    EXPECT_FALSE(rt::ensureOwnFolder((dir_ / name).string(), why)) << name;
    EXPECT_NE(why.find(reason), std::string::npos) << why;
  }
}

// A scratch file gives back what was put where append said, leaves no name behind in the private
// folder, refuses a read past what it holds, and starts again empty after clear.
TEST_F(SafeFilesTest, AScratchFileKeepsBytesWithoutAName) {
  const auto names = [] {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(rt::privateTempFolder()))
      n += e.path().filename().string().starts_with("cvn-scratch-");
    return n;
  };
  rt::ScratchFile f;
  const std::string big(100000, 'x');
  struct Piece {
    std::string bytes;
    long long at;
  };
  std::vector<Piece> pieces{{"first", 0}, {big, 5}, {std::string("\0bin\0", 5), 100005}, {"", 100010}};
  for (const Piece& p : pieces) EXPECT_EQ(f.append(p.bytes), p.at) << p.bytes.size();
  EXPECT_EQ(names(), 0u);
  EXPECT_EQ(f.size(), 100010);
  for (const Piece& p : pieces) {
    std::string back(p.bytes.size(), '?');
    EXPECT_TRUE(f.read(p.at, back.size(), back.data()));
    EXPECT_EQ(back, p.bytes);
  }
  char c = 0;
  EXPECT_FALSE(f.read(100010, 1, &c));
  EXPECT_FALSE(f.read(-1, 1, &c));
  f.clear();
  EXPECT_EQ(f.size(), 0);
  EXPECT_FALSE(f.read(0, 1, &c));
  EXPECT_EQ(f.append("again"), 0);
  std::string back(5, '?');
  EXPECT_TRUE(f.read(0, 5, back.data()));
  EXPECT_EQ(back, "again");
}

}  // namespace
