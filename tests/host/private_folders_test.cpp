// A company folder the program makes holds payroll: it and the parents it makes are the owner's only
// (0700), and the company's database 0600, whatever the umask; so is everything else it makes for the
// company.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "host/company.h"
#include "platform/db/file.h"
#include "tests/host/host_test_util.h"

namespace {

int modeOf(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

TEST(HostPrivateFolders, ANewCompanysFolderIsTheOwnersOnly) {
  hosttest::TempFolder tmp;
  const mode_t kept = ::umask(022);
  {
    host::Company company;
    std::string error;
    ASSERT_TRUE(company.open(tmp / "payroll/acme", error)) << error;
    db::Database::setCurrent(nullptr);
  }
  ::umask(kept);
  EXPECT_EQ(modeOf(tmp / "payroll"), 0700);
  EXPECT_EQ(modeOf(tmp / "payroll/acme"), 0700);
  EXPECT_EQ(modeOf(tmp / "payroll/acme/company.db"), 0600);
}

// Under umask 000, which leaves every bit to others, whatever the program makes for a company is its
// owner's only: the company's folder, its federal update folder "FedTax" with the settings file and
// probe in it, the store, the user's settings folder and what is written there as the company is
// made, opened and a procedure run in it.
TEST(HostPrivateFolders, UnderAnOpenUmaskWhatIsMadeForACompanyIsTheOwnersOnly) {
  hosttest::TempFolder tmp;
  const std::string folder = tmp / "payroll/acme";
  const mode_t kept = ::umask(0);
  const hosttest::HostRun made = hosttest::runHost({"--new-company", folder, "--name", "Acme Builders"});
  const hosttest::HostRun ran = hosttest::runHost({"--run", "TOGGLEEASYAUTOENTRYPR", folder});
  ::umask(kept);
  ASSERT_EQ(made.rc, 0) << made.err;
  ASSERT_EQ(ran.rc, 0) << ran.err;
  EXPECT_EQ(modeOf(folder + "/FedTax/FedTax.ini"), 0600);
  EXPECT_EQ(modeOf(tmp / "ini"), 0700);
  int looked = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(tmp.path())) {
    if (e.is_symlink()) continue;
    ++looked;
    EXPECT_EQ(modeOf(e.path().string()), e.is_directory() ? 0700 : 0600) << e.path();
  }
  EXPECT_GT(looked, 6);
}

}  // namespace
