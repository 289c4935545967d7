// The employee form on the desktop: opened through the Qt driver (offscreen) on the demo company, each
// tab shown and saved as a picture for a look by eye (in $CVN_SMOKE_DIR, else the temporary folder).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/employees/employee_form.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/ui/events.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"
#include "tests/fixtures/company.h"

namespace {

TEST(EmployeeFormQt, EveryTabOpensOnTheDemoCompany) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  USERID = "ADM";
  INIPATH = co.folder();
  ASSERT_TRUE(cvnpr::FillDemoCompany());
  const char* env = std::getenv("CVN_SMOKE_DIR");
  const std::filesystem::path dir = env && *env ? env : std::filesystem::temp_directory_path();
  std::vector<std::string> saved;
  char arg0[] = "test_cvnpr";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    std::thread probe([&] {
      using namespace std::chrono_literals;
      ui::Window* w = nullptr;
      for (int i = 0; i < 500 && !(w = ui::shownWindow("UpdatePREmp")); ++i) std::this_thread::sleep_for(10ms);
      if (!w) {
        ui::postCloseDown();
        return;
      }
      const int sheet = w->feq("?Sheet");
      for (long tab = 1; tab <= 10; ++tab) {
        ui::EventRecord e;
        e.event = ui::Event::NewSelection;
        e.control = sheet;
        e.row = tab;
        w->post(e);
        std::this_thread::sleep_for(150ms);   // let the widgets take the model's state
        const std::string png = (dir / ("cvn_employee_form_tab" + std::to_string(tab) + ".png")).string();
        if (ui::saveWindowPng(*w, png)) saved.push_back(png);
      }
      w->post(ui::Event::CloseWindow);
    });
    db::open(PRE.file());
    db::clear(PRE);
    if (db::set(PRE.KEYEMPLOYEEID) && db::next(PRE)) {
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePREmp();
    }
    db::close(PRE.file());
    probe.join();
  });
  EXPECT_EQ(saved.size(), 10u);
  data::resetGlobals();
}

}  // namespace
