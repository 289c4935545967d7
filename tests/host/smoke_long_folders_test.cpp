// The reports' smoke run from a company folder as long as the program opens (250 characters) into an
// output folder of 200: the reports named write their PDF whole where the run says, and nothing lands
// beside the company folder under a cut name. Before, from a company folder of 245 characters, the
// designed employee list and the federal, state, local and detail earnings reports wrote no PDF, and
// the statement of compliance went to "Statement of Compl". The run goes in a child process: it paints
// with Qt's widget application, which an earlier test of this program may have made impossible.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "host/smoke_reports.h"
#include "platform/data/globals.h"
#include "tests/fixtures/long_folder.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

// The reports seen to fail from long folders, and one of each kind beside them.
const std::vector<std::string> kLongSmokeReports = {
    "PrintEmployeeListFM", "PrintLocalEarningsFM", "PrintStateEarningsFM", "PrintFedEarningsFM",
    "PrintEarningsDetailFM", "PrintCompliance347", "PrintCertifiedReportLand", "PrintStateEndofQuarter",
    "PrintOSHAForm300Letter", "PrintIDCards"};

void longFoldersSmoke() {
  hosttest::TempFolder tmp;
  const std::size_t cap = data::kCompanyFolderCap;
  testfx::LongFolder output(200);          // 200 characters, or the least over the temporary folder
  testfx::LongFolder companyParent(cap - 30);
  ASSERT_TRUE(output.ok() && companyParent.ok());
  if (companyParent.path().size() + 2 > cap) {
    std::cerr << "the temporary folder leaves no room for a company folder of " << cap << " characters" << std::endl;
    std::fflush(nullptr);
    _exit(0);
  }
  // the company folder, not made (the smoke run builds its company there): exactly the cap's length
  const std::string company = companyParent.path() + "/" + std::string(cap - companyParent.path().size() - 1, 'c');
  ASSERT_EQ(company.size(), cap);
  std::string names;
  for (const std::string& r : kLongSmokeReports) names += (names.empty() ? "" : ",") + r;
  ::setenv("CVN_SMOKE_REPORTS", names.c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  host::Options o = hosttest::options({"--smoke-reports", output.path(), company});
  ASSERT_EQ(o.error, "");
  std::ostringstream out, err;
  const int rc = host::runSmokeReports(o, out, err);
  EXPECT_EQ(rc, 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("Every report printed (" + std::to_string(kLongSmokeReports.size()) + " reports)"),
            std::string::npos)
      << out.str() << err.str();
  for (const std::string& r : kLongSmokeReports) {
    const std::string pdf = output.path() + "/reports/" + r + ".pdf";
    std::error_code ec;
    EXPECT_TRUE(fs::is_regular_file(pdf, ec) && fs::file_size(pdf, ec) > 0) << "no PDF " << pdf;
    if (!fs::is_regular_file(pdf, ec)) std::cerr << "no PDF " << pdf << "\n";
  }
  // nothing beside the company folder (a name cut to a width lands in a folder above it)
  for (const auto& e : fs::directory_iterator(companyParent.path()))
    if (e.path().string() != company) ADD_FAILURE() << "left beside the company folder: " << e.path().string(),
                                        std::cerr << "left beside the company folder: " << e.path().string() << "\n";
  // and nothing in it under a name without its extension
  for (const auto& e : fs::recursive_directory_iterator(company, fs::directory_options::skip_permission_denied)) {
    if (e.is_symlink() || !e.is_regular_file()) continue;
    const std::string name = e.path().filename().string();
    if (name.rfind('.') == std::string::npos)
      ADD_FAILURE() << "a file without an extension: " << e.path().string(),
          std::cerr << "a file without an extension: " << e.path().string() << "\n";
  }
  const bool ok = !::testing::Test::HasFailure();
  // the parent sees the child's error stream only: the run's own words go there
  if (!ok) std::cerr << "expectations failed in the child\n" << out.str() << err.str() << std::endl;
  std::fflush(nullptr);
  _exit(ok ? 0 : 1);
}

TEST(HostSmokeLongFolders, TheReportsPrintWholeFromACompanyFolderOfTheCapIntoALongOutputFolder) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(longFoldersSmoke(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
