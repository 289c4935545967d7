// Help on the module's windows: the Help button and F1 open the window's topic once, on windows
// without a help object of their own (the setup lists and forms, the employee list) and on one that
// keeps its own (the federal settings); each script run headless and on the Qt widgets (offscreen).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/employees/employees.h"
#include "cvnpr/setup/federal_file.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "cvnpr/timesheets/pay_considerations.h"
#include "platform/data/globals.h"
#include "platform/rt/errors.h"
#include "platform/rt/launch.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using HelpMode = ui::Script::Mode;

struct HelpWindow {
  const char* window;
  void (*open)();
  const char* topic;
};

const std::vector<HelpWindow>& HelpWindows() {
  static const std::vector<HelpWindow> all = {
      {"BrowsePRDed", [] { BrowsePRDed(); }, "html/SU_PR_Standard_Deductions.htm"},
      {"BrowsePRCert", [] { BrowsePRCert(); }, "html/PR_Certified_Payroll_Codes.htm"},
      {"BrowsePROther", [] { BrowsePROther(); }, "html/SU_PR_Other_Pay_Types.htm"},
      {"BrowsePRPayPak", [] { BrowsePRPayPak(); }, "html/PR_Pay_Packages"},
      {"UpdatePRAccounts", [] { UpdatePRAccounts(); }, "html/SU_Miscellaneous_Payroll.htm"},
      {"APInvoiceSetup", [] { cvnpr::EditCompanyAPInvoiceSettings(); },
       "html/SU_Miscellaneous_Payroll.htm#CreateAPInvoiceCB"},
      {"BrowsePREmp", [] { BrowsePREmp(); }, "html/PR_Employees.htm"},
      {"UpdatePRFed", [] { UpdatePRFed(); }, "html/SU_PR_Federal_Tax_Tables.htm"},   // its own help object
      {"StDedPopup", [] { StDedPopup(); }, "html/PR_Timesheets_By_Employees.htm#pr_view_standard_deductions_button"},
  };
  return all;
}

class WindowHelpKeys : public ::testing::TestWithParam<HelpMode> {
 protected:
  testfx::Company co;
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    USERID = "ADM";
    ASSERT_TRUE(cvnpr::FillDemoCompany()) << rt::error();
    cvnpr::SetFederalTaxServer("file://" + co.folder() + "/none");
    HELPNAME = co.folder() + "/help/cvn.chm";
  }
  void TearDown() override { data::resetGlobals(); }
};

TEST_P(WindowHelpKeys, HelpButtonAndF1OpenTheTopicOnce) {
  for (const HelpWindow& hw : HelpWindows()) {
    SCOPED_TRACE(hw.window);
    rt::RecordingLauncher launcher;
    rt::ScopedLauncher scoped(launcher);
    ui::Script s(GetParam());
    s.on(hw.window).press("Help").key(ui::Key::F1).close();
    GLOBALREQUEST = 0;
    s.run(hw.open);
    ASSERT_TRUE(s.ok()) << s.failure();
    const std::string page = "file://" + co.folder() + "/help/" + hw.topic;
    const auto req = launcher.requests();
    ASSERT_EQ(req.size(), 2u);
    EXPECT_EQ(req[0].file, page);
    EXPECT_EQ(req[1].file, page);
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowHelpKeys, ::testing::Values(HelpMode::Headless, HelpMode::Qt),
                         [](const auto& info) { return info.param == HelpMode::Qt ? "Qt" : "Headless"; });

}  // namespace
