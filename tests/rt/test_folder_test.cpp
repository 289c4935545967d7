// The tests' own folder helpers (tests/fixtures/test_folder.h): a removal never reaches past the
// folder a test made, whatever it is handed (the root, the temporary folder, its parent, a way out by
// "..", a link to another folder), and it empties a folder deeper than any cap; a test that cannot
// make its own folder stops the test program.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fixtures/test_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(TestFolders, ARemovalReachesNothingOutsideTheFolderTheTestMade) {
  const std::string made = testfx::MakeTestFolder("cvn-remove");
  const std::string kept = testfx::MakeTestFolder("cvn-kept");
  std::ofstream(kept + "/keep.txt") << "kept";
  // a tree deeper than any width a name is kept in, with a link to the other folder inside it
  std::string deep = made;
  while (deep.size() < 400) deep += "/Documents of Example Construction Company LLC";
  fs::create_directories(deep);
  std::ofstream(deep + "/page.pdf") << "page";
  fs::create_directory_symlink(kept, made + "/link to kept");

  const std::string tmp = testfx::TestTempRoot();
  ASSERT_FALSE(tmp.empty());
  const std::string parent = fs::path(tmp).parent_path().string();
  EXPECT_NONFATAL_FAILURE(testfx::RemoveTestFolder("/"), "refused to remove \"/\"");
  EXPECT_NONFATAL_FAILURE(testfx::RemoveTestFolder(tmp), "does not lie inside the temporary folder");
  EXPECT_NONFATAL_FAILURE(testfx::RemoveTestFolder(parent), "does not lie inside the temporary folder");
  EXPECT_NONFATAL_FAILURE(testfx::RemoveTestFolder(made + "/../.."), "does not lie inside the temporary folder");
  EXPECT_NONFATAL_FAILURE(testfx::RemoveTestFolder(kept, made), "does not lie inside the test's folder");
  EXPECT_NONFATAL_FAILURE(testfx::RemoveTestFolder(made + "/link to kept/keep.txt", made),
                          "does not lie inside the test's folder");
  EXPECT_NONFATAL_FAILURE(testfx::RemoveTestFolder(""), "not a path");
  EXPECT_TRUE(fs::exists(deep + "/page.pdf"));
  EXPECT_TRUE(fs::exists(kept + "/keep.txt"));

  // inside the test's folder: the deep tree goes, the link goes and what it pointed at stays
  EXPECT_TRUE(testfx::RemoveTestFolder(made + "/Documents of Example Construction Company LLC", made));
  EXPECT_TRUE(testfx::RemoveTestFolder(made));
  EXPECT_FALSE(fs::exists(made));
  EXPECT_TRUE(fs::exists(kept + "/keep.txt"));
  // a folder the test closed is opened to be emptied
  fs::create_directories(kept + "/closed/inner");
  fs::permissions(kept + "/closed", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_TRUE(testfx::RemoveTestFolder(kept));
  EXPECT_FALSE(fs::exists(kept));
}

// Without its own folder a test would work, and remove, elsewhere: the test program stops, naming the
// folder it could not make.
TEST(TestFoldersDeathTest, ATestThatCannotMakeItsFolderStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string missing = testfx::TestTempRoot() + "/" + std::string(120, 'n') + "/not made";
  EXPECT_DEATH(
      {
        ::setenv("TMPDIR", missing.c_str(), 1);
        testfx::MakeTestFolder("cvn-never");
      },
      "cannot make a temporary folder .*not made/cvn-never-XXXXXX");
}

}  // namespace
