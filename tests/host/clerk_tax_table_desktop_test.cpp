// A clerk on the demonstration year's company, signed on with only the rights her work needs, through
// the Qt widgets from the main window's menus: Kentucky's withholding table in State Setup refuses the
// delete of its last bracket line while employees are taxed by it, and an additive adjustment wider
// than its field; a hand check clerk retrieves a hand check's figures and the net shown is the gross less
// what the form withholds, never negative; the cancelled hand check is not kept.
// Pictures of the windows are kept in the folder "cvn_clerk_tax_table_desktop" beside the test
// program's run, for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/ui/headless.h"
#include "tests/host/demo_year.h"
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
    const hosttest::HostRun built = hosttest::demoYearIn(folder_);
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
      .expect("?PRTT:GAAdd1", "1000").snapshot(clerkTaxPicture("04_adjustment_refused")).press("Cancel")
      .answer("Confirm Cancel", "&Yes");   // the text typed is kept to be mended, so Cancel asks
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

TEST_F(HostClerkTaxTableDesktop, AHandCheckClerkRetrievesANetThatIsPaid) {
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_, "--user", "HCK"}), error)) << error;
  using Mode = ui::Script::Mode;
  ui::Script s(Mode::Qt);
  s.on("Main").expect("?UserID", "HCK").press("Payroll &Processing");
  s.on("BrowsePRBatch").press("?INSERT:3");
  s.on("UpdatePRBatch").type("?PRB:Description", "Hand check").press("?OK");
  s.on("BrowsePRBatch").tab("&Handchecks").press("?INSERT:5");
  // a day's work at the employee's own rate, on the field labor account
  s.on("UpdatePRHCheckHd").type("?EnteredEmployee", "4").type("?PRTH:CheckNo", "7001").press("?Insert:2");
  s.on("UpdateHCheckDist").pick("?PRTD:DetailType", "G/L Account").type("?PRTD:GLAccount", "5000")
      .type("?PRTD:RegHours", "8").press("?OK");
  auto amount = [](std::string figure) { return std::string(21 - figure.size(), ' ') + figure; };  // @n-21.2
  // Darius Coleman, hourly carpenter at 33.25: 8 x 33.25 = 266.00 gross. The net the form shows is the
  // gross less every figure the form withholds: 266.00 - 7.54 state - 6.16 local - 17.36 social security
  // - 4.06 medicare - 16.65 deductions (10.00 union dues + 6.65 working dues) = 214.23, none of it negative
  s.on("UpdatePRHCheckHd").press("?Retrieve").answer("Confirm Retrieve Standard Deductions", "&Yes")
      .expect("?PRTH:NetPay", amount("214.23")).expect("?PRTH:State", amount("7.54"))
      .expect("?PRTH:SocSec", amount("17.36")).expect("?PRTH:Medicare", amount("4.06")).snapshot(clerkTaxPicture("05_hand_check_retrieved")).press("Cancel").answer("Confirm Cancel", "&Yes");
  // the cancelled hand check is not kept
  s.on("BrowsePRBatch").expectRows("?LIST:3", {}).snapshot(clerkTaxPicture("06_batch_after_cancel")).press("?CLOSE");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << s.failure() << "\n" << said;
  session.stop();
}

}  // namespace
