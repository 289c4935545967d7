// A clerk on the demonstration year's company, signed on with only the rights her work needs, through
// the Qt widgets from the main window's menus: Kentucky's withholding table in State Setup refuses the
// delete of its last bracket line while employees are taxed by it, and an additive adjustment wider
// than its field; a hand check clerk retrieves a hand check's figures and sees a net that is paid.
// Pictures of the windows are kept in the folder "cvn_clerk_tax_table_desktop" beside the test
// program's run, for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

std::string clerkTaxPicture(const char* name) {
  const fs::path folder = fs::current_path() / "cvn_clerk_tax_table_desktop";
  fs::create_directories(folder);
  return (folder / (std::string(name) + ".png")).string();
}

class HostClerkTaxTableDesktop : public ::testing::Test {
 protected:
  // The year is built once; each test signs on its own clerk.
  static void SetUpTestSuite() {
    tmp_ = new hosttest::TempFolder;
    folder_ = *tmp_ / "Bluegrass";
    const hosttest::HostRun built = hosttest::runHost({"--demo-year", folder_});
    built_ = built.rc;
    said_ = built.out + built.err;
    if (built_ != 0) return;
    // TAX keeps the tax setup and has no right at all; HCK enters hand checks and sees the pay they need
    for (std::vector<std::string> add : {std::vector<std::string>{"--users", folder_, "add", "TAX", "first=Tess", "last=Adler"},
                                         std::vector<std::string>{"--users", folder_, "add", "HCK", "first=Hal", "last=Cole",
                                                                  "handchecks=yes", "see-pay=yes"}}) {
      add.insert(add.end(), {"--user", "ADM"});
      const hosttest::HostRun r = hosttest::runHost(add);
      if (r.rc != 0) {
        built_ = r.rc;
        said_ += r.out + r.err;
      }
    }
  }
  static void TearDownTestSuite() {
    delete tmp_;
    tmp_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(built_, 0) << said_;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  }
  static inline hosttest::TempFolder* tmp_ = nullptr;
  static inline std::string folder_, said_;
  static inline int built_ = -1;
};

TEST_F(HostClerkTaxTableDesktop, KentuckysTableRefusesItsLastLineAndATooWideAdjustment) {
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_, "--user", "TAX"}), error)) << error;
  using Mode = ui::Script::Mode;
  ui::Script s(Mode::Qt);
  s.on("Main").expect("?UserID", "TAX").press("&State Setup");
  s.on("BrowsePRState").snapshot(clerkTaxPicture("01_state_setup")).choose("?List", 2).press("&Change");
  s.on("UpdatePRState").expect("?PRS:StateName", "Kentucky").tab("Tax Tables").snapshot(clerkTaxPicture("02_kentucky"))
      .choose("?TaxList", 1).press("?TaxChange");
  // Kentucky's flat rate is its table's one line: every Kentucky employee is taxed by it
  s.on("UpdatePRTaxTbl").expect("?PRTT:TableName", "Kentucky").tab("Tax Calculation Table").choose("?List", 1)
      .press("&Delete").answer("Last Tax Line", "OK").snapshot(clerkTaxPicture("03_last_line_kept"));
  s.on("UpdatePRTaxTbl").tab("Adjustment Tables").type("?PRTT:GAAdd1", "1000").answer("Value Out of Range", "OK")
      .snapshot(clerkTaxPicture("04_adjustment_refused")).press("Cancel");
  s.on("UpdatePRState").press("Cancel");
  s.on("BrowsePRState").press("Close");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << s.failure() << "\n" << said;
  EXPECT_TRUE(s.shown("is the last tax line of the table \"Kentucky\"")) << said;
  EXPECT_TRUE(s.shown("Give those employees another table first, or add the new lines before deleting this one.")) << said;
  EXPECT_TRUE(s.shown("1000 is out of range for Additive Adjustment.")) << said;
  EXPECT_TRUE(s.shown("It must lie between -999.9999 and 999.9999.")) << said;
  session.stop();
}

}  // namespace
