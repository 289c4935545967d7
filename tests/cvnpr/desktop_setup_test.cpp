// The setup windows on the desktop: opened one after another in one session of the Qt driver
// (offscreen) on the demo company, as a person opens them from the menus, and each saved as a picture
// for a look by eye (in $CVN_SMOKE_DIR, else the temporary folder).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/employees/child_forms.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/setup/federal_file.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/ui/events.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"
#include "tests/fixtures/company.h"

namespace {

TEST(SetupQt, SetupWindowsOpenOnTheDemoCompany) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  USERID = "ADM";
  ASSERT_TRUE(cvnpr::FillDemoCompany());
  cvnpr::SetFederalTaxServer("file://" + co.folder() + "/none");
  const char* env = std::getenv("CVN_SMOKE_DIR");
  const std::filesystem::path dir = env && *env ? env : std::filesystem::temp_directory_path();
  struct Shot {
    const char* window;
    void (*open)();
  };
  const std::vector<Shot> shots = {
      {"UpdatePRFedCanada", [] { UpdatePRFedCanada(); }},
      {"BrowsePRState", [] { BrowsePRState(); }},
      {"UpdatePRFed", [] { UpdatePRFed(); }},
      {"UpdatePRState",
       [] {
         db::open(PRS.file());
         db::clear(PRS);
         PRS.StateID = "UT";
         db::get(PRS.KEYSTATEID);
         GLOBALREQUEST = 2;
         UpdatePRState();
         db::close(PRS.file());
       }},
      {"UpdatePRProvince",
       [] {
         db::open(PRS.file());
         db::clear(PRS);
         PRS.StateID = "ON";
         db::get(PRS.KEYSTATEID);
         GLOBALREQUEST = 2;
         UpdatePRProvince();
         db::close(PRS.file());
       }},
      {"UpdatePRTaxTbl",
       [] {
         db::open(PRS.file());
         db::open(PRTT.file());
         db::clear(PRS);
         PRS.StateID = "ID";
         db::get(PRS.KEYSTATEID);
         db::clear(PRTT);
         PRTT.StateID = "ID";
         db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID);
         db::next(PRTT);
         GLOBALREQUEST = 2;
         UpdatePRTaxTbl();
         db::close(PRTT.file());
         db::close(PRS.file());
       }},
      // The locality form (Louisville's, where the company keeps it, with the amounts of its employees'
      // certificate) and an employee's locality row (the first kept, two exemptions, married).
      {"UpdatePRLocal",
       [] {
         db::open(PRS.file());
         db::open(PRLO.file());
         db::clear(PRS);
         PRS.StateID = "KY";
         db::get(PRS.KEYSTATEID);
         db::clear(PRLO);
         PRLO.LocalID = "LOU";
         if (db::get(PRLO.KEYLOCALID)) {
           PRLO.ExemptionAmount = rt::Decimal(600);
           PRLO.DeductionAmount = rt::Decimal(5000);
           PRLO.DeductionMarried = rt::Decimal(5500);
           db::put(PRLO.file());
         }
         GLOBALREQUEST = 2;
         UpdatePRLocal();
         db::close(PRLO.file());
         db::close(PRS.file());
       }},
      {"UpdatePREmployeeLocalTax",
       [] {
         db::open(PRE.file());
         db::open(PREL.file());
         db::clear(PREL);
         if (db::set(PREL.file()) && db::next(PREL.file())) {
           PREL.LocalExemptions = 2;
           PREL.LocalFilingStatus = "M";
           db::put(PREL.file());
           PRE.EmployeeID = PREL.EmployeeID;
           db::get(PRE.KEYEMPLOYEEID);
         }
         GLOBALREQUEST = 2;
         UpdatePREmployeeLocalTax();
         db::close(PREL.file());
         db::close(PRE.file());
       }},
      {"BrowsePRWC", [] { BrowsePRWC(); }},
      {"IncreaseStateWC",
       [] {
         db::open(PRS.file());
         db::clear(PRS);
         PRS.StateID = "UT";
         db::get(PRS.KEYSTATEID);
         IncreaseStateWC();
         db::close(PRS.file());
       }},
      {"BrowsePRDed", [] { BrowsePRDed(); }},
      {"UpdatePRDed",
       [] {
         db::open(PRD.file());
         db::clear(PRD);
         PRD.DedNumber = 1;
         db::get(PRD.KEYDEDNUMBER);
         GLOBALREQUEST = 2;
         UpdatePRDed();
         db::close(PRD.file());
       }},
      {"BrowsePROther", [] { BrowsePROther(); }},
      {"BrowsePRPayPak", [] { BrowsePRPayPak(); }},
      {"UpdatePRAccounts", [] { UpdatePRAccounts(); }},
      {"APInvoiceSetup", [] { cvnpr::EditCompanyAPInvoiceSettings(); }},
  };
  std::vector<std::string> saved;
  char arg0[] = "test_cvnpr";
  char* argv[] = {arg0, nullptr};
  // One desktop session, the windows one at a time on its procedure thread.
  ui::runQt(1, argv, [&] {
    for (const Shot& shot : shots) {
      std::thread probe([&] {
        using namespace std::chrono_literals;
        // The window shows when the procedure gets to it, however busy the machine; a procedure that
        // never opens it fails the test after a minute instead of hanging it.
        ui::Window* w = nullptr;
        const auto stuck = std::chrono::steady_clock::now() + 1min;
        while (!(w = ui::shownWindow(shot.window)) && std::chrono::steady_clock::now() < stuck)
          std::this_thread::sleep_for(10ms);
        if (!w) {
          ui::postCloseDown();
          return;
        }
        std::this_thread::sleep_for(100ms);   // let the widgets take the model's state
        const std::string png = (dir / (std::string("cvn_setup_") + shot.window + ".png")).string();
        if (ui::saveWindowPng(*w, png)) saved.push_back(shot.window);
        w->post(ui::Event::CloseWindow);
      });
      shot.open();
      probe.join();
    }
  });
  EXPECT_EQ(saved.size(), shots.size());
  cvnpr::SetFederalTaxServer("");
  data::resetGlobals();
}

}  // namespace
