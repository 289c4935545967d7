// Company folders longer than the program opens (data::kCompanyFolderCap, 250 characters): a company
// opened through a longer folder once kept its backups, attachments, reports and work files in a
// sibling folder named by the first 250 characters. Such a folder is refused wherever a company is
// opened, made or copied into, naming its length; one of the cap's length opens as any other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "host/app.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/rt/files.h"
#include "tests/fixtures/long_folder.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

using HostRun = hosttest::HostRun;
constexpr auto runLongHost = hosttest::runHost;

// A folder of exactly `length` characters below `base` (not made).
std::string folderOfLength(const std::string& base, std::size_t length, char fill) {
  return base + "/" + std::string(length - base.size() - 1, fill);
}

std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(HostLongFolders, ACompanyFolderLongerThanTheProgramKeepsIsRefusedWhereverACompanyIsOpened) {
  hosttest::TempFolder tmp;
  // the folders below are figured from the cap and the temporary folder: a base as long as leaves
  // room for a folder of the cap's length below it, whatever the length of the temporary folder
  const std::size_t cap = data::kCompanyFolderCap;
  testfx::LongFolder base(cap - 20);
  ASSERT_TRUE(base.ok());
  if (base.path().size() + 2 > cap)
    GTEST_SKIP() << "the temporary folder " << rt::tempFolder() << " is " << rt::tempFolder().size()
                 << " characters long: it leaves no room below it for a company folder of " << cap << " characters";
  const std::string source = tmp / "source";
  {
    host::Company co;
    std::string error;
    ASSERT_TRUE(co.open(source, error)) << error;
  }
  const std::string made = folderOfLength(base.path(), cap + 1, 'm');          // a company is to be made there
  const std::string copied = folderOfLength(base.path(), cap + 10, 'c');        // copied into
  const std::string existing = folderOfLength(base.path(), cap + 1, 'e');      // holds a company already
  fs::copy(source, existing, fs::copy_options::recursive);
  const std::vector<std::string> held = entries(existing);
  const std::string refused =
      " characters long, and the program keeps at most " + std::to_string(cap) + " characters of a company's folder";
  const std::string over = std::to_string(cap + 1), farOver = std::to_string(cap + 10);
  struct Case {
    std::vector<std::string> args;
    std::string folder;
    std::string said;
  } cases[] = {
      {{"--report", "--demo", made}, made, "The company folder \"" + made + "\" is " + over + refused},
      {{"--demo-year", made}, made, "The company folder \"" + made + "\" is " + over + refused},
      {{"--run", "TOGGLEEASYAUTOENTRYPR", existing}, existing, "The company folder \"" + existing + "\" is " + over + refused},
      {{"--report", existing}, existing, "The company folder \"" + existing + "\" is " + over + refused},
      {{"--copy-company", source, copied}, copied, "The company folder \"" + copied + "\" is " + farOver + refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const HostRun r = runLongHost(c.args);
    EXPECT_EQ(r.rc, 1) << r.out << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("Copied"), std::string::npos) << r.out;
  }
  // nothing was made: not the long folders, nor a folder named by their first characters; the
  // company there is as it was
  std::vector<std::string> there;
  for (const auto& e : fs::directory_iterator(base.path())) there.push_back(e.path().string());
  EXPECT_EQ(there, std::vector<std::string>{existing});
  EXPECT_EQ(entries(existing), held);

  // a folder of the cap's length is kept whole: the company opens there
  const std::string fits = folderOfLength(base.path(), cap, 'f');
  const HostRun r = runLongHost({"--report", "--demo", fits});
  EXPECT_EQ(r.rc, 0) << r.err;
  EXPECT_NE(r.out.find(fits), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(fits + "/company.db"));
}

}  // namespace
