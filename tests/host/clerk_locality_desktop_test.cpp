// Clerks on the Qt widgets from the main window's menus, each signed on with only the rights the work
// needs: the tax setup's clerk (no right at all) walks a state's insurance programs and one program's
// form, its Local Taxes with "Carried..." and a locality's other lines with one line's form, a
// deduction's state and program rules and a pay type's program rules; the employees' clerk opens an
// employee's State/Local tab and his locality row; the administrator changes the company's number of
// employees. Each is refused where the window needs a right it lacks: the tax clerk at the employees
// and at Company Information (shown, not changed), the employees' clerk at Company Information. On the
// demonstration year and on a company made from nothing (New York and Colorado with the carried Denver).
// Pictures of the windows are kept in the folder "cvn_clerk_locality_desktop" beside the test
// program's run, for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/main_window.h"
#include "host/session.h"
#include "platform/ui/headless.h"
#include "tests/host/demo_year.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;

std::string clerkLocalPicture(const std::string& name) {
  const fs::path folder = fs::current_path() / "cvn_clerk_locality_desktop";
  fs::create_directories(folder);
  return (folder / (name + ".png")).string();
}

class HostClerkLocalityDesktop : public ::testing::Test {
 protected:
  // The two companies and their users are made once; each test signs on its own clerk.
  static void SetUpTestSuite() {
    tmp_ = new hosttest::TempFolder;
    demo_ = *tmp_ / "Bluegrass";
    made_ = *tmp_ / "Front Range";
    const auto run = [](std::vector<std::string> args) {
      const hosttest::HostRun r = hosttest::runHost(args);
      if (r.rc != 0 && built_ == 0) {
        built_ = r.rc;
        said_ += r.out + r.err;
      }
    };
    built_ = 0;
    const hosttest::HostRun year = hosttest::demoYearIn(demo_);
    if (year.rc != 0) {
      built_ = year.rc;
      said_ += year.out + year.err;
    }
    run({"--new-company", made_, "--name", "Front Range Builders", "--states", "NY, CO", "--locals", "CO=Denver OPT",
         "--employees", "12"});
    // TAX keeps the tax setup and holds no right; EMP changes employees and sees their wages; MGR manages
    // the company's users and setup
    for (const std::string& folder : {demo_, made_}) {
      run({"--users", folder, "add", "TAX", "first=Tess", "last=Adler", "--user", "ADM"});
      run({"--users", folder, "add", "EMP", "first=Emma", "last=Price", "change-employees=yes", "wages=yes", "--user", "ADM"});
      run({"--users", folder, "add", "MGR", "first=Milo", "last=Grant", "manage-users=yes", "--user", "ADM"});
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
  // Runs the script from the main window, signed on as `user` in `folder`; the transcript on a failure.
  static void runAs(const std::string& folder, const char* user, ui::Script& s) {
    host::Session session;
    std::string error;
    ASSERT_TRUE(session.start(hosttest::options({folder, "--user", user}), error)) << error;
    s.run([] { host::runMainWindow(); });
    std::string said;
    for (const std::string& t : s.transcript()) said += t + "\n";
    EXPECT_TRUE(s.ok()) << s.failure() << "\n" << said;
    session.stop();
  }
  static inline hosttest::TempFolder* tmp_ = nullptr;
  static inline std::string demo_, made_, said_;
  static inline int built_ = -1;
};

// The tax clerk on the company made from nothing: New York's insurance programs and one's form;
// Colorado's Local Taxes, "Carried..." and the carried Denver with its amount a month on its other
// lines; refused at the employees and shown Company Information without changing it.
TEST_F(HostClerkLocalityDesktop, TheTaxClerkWalksANewCompanysProgramsAndLocalities) {
  const auto pic = [](const char* n) { return clerkLocalPicture(std::string("new_") + n); };
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").expect("?UserID", "TAX").press("?BrowsePRState");
  // the states by code: CO, NY
  s.on("BrowsePRState").choose("?List", 2).press("&Change");
  s.on("UpdatePRState").expect("?PRS:StateName", "New York").tab("?UnempTab").snapshot(pic("01_ny_programs"))
      .choose("?ProgramList", 1).press("?ProgramChange");
  // the note under the accounts whole, not cut at its entry's width
  s.on("UpdatePRStateProgram")
      .expect("?CarriedNote", "The figures of 2026 as the program carries them; the state's Automatic Update replaces "
                              "them, keeping the accounts and the private plan.")
      .expectWhole("?CarriedNote").snapshot(pic("02_ny_program")).press("Cancel");
  s.on("UpdatePRState").press("Cancel");
  s.on("BrowsePRState").choose("?List", 1).press("&Change");
  s.on("UpdatePRState").expect("?PRS:StateName", "Colorado").tab("?LocalTab").expectRows("?LocalList", {"DENOP|Denver OPT"})
      .snapshot(pic("03_co_local_taxes")).press("?LocalCarried");
  s.on("CarriedLocalities").snapshot(pic("04_co_carried")).press("Close");
  s.on("UpdatePRState").choose("?LocalList", 1).press("?LocalChange");
  s.on("UpdatePRLocal").snapshot(pic("05_denver")).press("Other &Lines...");
  s.on("UpdateLocalOtherLines").expectRows("?List", {"Amount a month|5.75 a month, from 500.00 of the month's wages"})
      .snapshot(pic("06_denver_other_lines")).choose("?List", 1).press("&Change");
  s.on("UpdateLocalLine").expect("?PRTI:Type", "Amount a month").expect("?PRTI:Minimum:Prompt", "Month's Wages From")
      .snapshot(pic("07_denver_amount_a_month")).press("Cancel");
  s.on("UpdateLocalOtherLines").press("&Insert");
  s.on("UpdateLocalLine").pick("?PRTI:Type", "Amount a year").expectWhole("?KindNote").pick("?PRTI:Type", "Residence credit")
      .expectWhole("?KindNote").expectWhole("?PRTI:Rate:Prompt").snapshot(pic("08_new_residence_credit")).press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  s.on("UpdateLocalOtherLines").press("Close");
  s.on("UpdatePRLocal").press("Cancel");
  s.on("UpdatePRState").press("Cancel");
  s.on("BrowsePRState").press("Close");
  // no right to change employees: the list refuses; Company Information is shown, not changed
  s.on("Main").press("?BrowsePREmp");
  s.on("BrowsePREmp").press("&Insert").answer("Access Denied", "OK").press("Close");
  s.on("Main").press("?UpdateCompanyInfo");
  s.on("UpdateCompanyInfo").expectState("?OK", false, true).snapshot(pic("09_company_view_only")).press("Cancel");
  s.on("Main").press("E&xit");
  runAs(made_, "TAX", s);
}


// The tax clerk on the demonstration year: Louisville's form and its other lines (none yet: a line's
// form opened and left), a deduction's state and program rules, a pay type's program rules; refused
// where an employee would be changed.
TEST_F(HostClerkLocalityDesktop, TheTaxClerkWalksTheDemonstrationYearsSetup) {
  const auto pic = [](const char* n) { return clerkLocalPicture(std::string("demo_") + n); };
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").expect("?UserID", "TAX").press("?BrowsePRState");
  s.on("BrowsePRState").choose("?List", 2).press("&Change");
  s.on("UpdatePRState").expect("?PRS:StateName", "Kentucky").tab("?UnempTab").snapshot(pic("01_ky_unemployment"))
      .tab("?LocalTab").snapshot(pic("02_ky_local_taxes")).choose("?LocalList", 1).press("?LocalChange");
  s.on("UpdatePRLocal").snapshot(pic("03_louisville")).press("Other &Lines...");
  s.on("UpdateLocalOtherLines").expectRows("?List", {}).press("&Insert");
  s.on("UpdateLocalLine").pick("?PRTI:Type", "Amount a year").expect("?PRTI:Minimum:Prompt", "Year's Wages From")
      .expect("?PRTI:Amount:Prompt", "Amount a Year").snapshot(pic("04_louisville_amount_a_year")).press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  s.on("UpdateLocalOtherLines").press("Close");
  s.on("UpdatePRLocal").press("Cancel");
  s.on("UpdatePRState").press("Cancel");
  s.on("BrowsePRState").press("Close");
  s.on("Main").press("?BrowsePRDed");
  s.on("BrowsePRDed").choose("?List", 1).press("&Change");
  s.on("UpdatePRDed").snapshot(pic("05_deduction_rules")).press("Cancel");
  s.on("BrowsePRDed").press("Close");
  s.on("Main").press("?BrowsePROther");
  // a new pay type (the year keeps the built-in ones alone, which change their account alone): its
  // program rules open to it
  s.on("BrowsePROther").press("&Insert");
  s.on("UpdatePROther").type("?PRO:Description", "Safety Bonus").expectState("?ProgramRules", true, true)
      .snapshot(pic("06_pay_type_rules")).press("Cancel").answer("Confirm Cancel", "&Yes");
  s.on("BrowsePROther").press("Close");
  s.on("Main").press("?BrowsePREmp");
  s.on("BrowsePREmp").choose("?List", 1).press("&Change").answer("Access Denied", "OK").press("Close");
  s.on("Main").press("E&xit");
  runAs(demo_, "TAX", s);
}

// The employees' clerk: an employee's State/Local tab, his locality row with its certificate; Company
// Information shown, not changed. The administrator changes the company's number of employees.
TEST_F(HostClerkLocalityDesktop, TheEmployeesClerkOpensALocalityRowAndTheAdministratorTheCompanysSize) {
  const auto pic = [](const char* n) { return clerkLocalPicture(std::string("demo_") + n); };
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Main").expect("?UserID", "EMP").press("?BrowsePREmp");
  s.on("BrowsePREmp").choose("?List", 1).press("&Change");
  s.on("UpdatePREmp").tab("?TabStateLocal").snapshot(pic("07_employee_state_local")).choose("?LocalList", 1)
      .press("?LocalChange");
  // the year list's heading and its year, and the figures' labels, drawn whole
  s.on("UpdatePREmployeeLocalTax").expectWhole("?YearList").expectWhole("?NonTaxLabel").expectWhole("?LocalName")
      .snapshot(pic("08_employee_locality")).press("Cancel");
  s.on("UpdatePREmp").press("&Cancel");
  s.on("BrowsePREmp").press("Close");
  s.on("Main").press("?UpdateCompanyInfo");
  s.on("UpdateCompanyInfo").expectState("?OK", false, true).press("Cancel");
  s.on("Main").press("E&xit");
  runAs(demo_, "EMP", s);

  ui::Script m(ui::Script::Mode::Qt);
  m.on("Main").expect("?UserID", "MGR").press("?UpdateCompanyInfo");
  m.on("UpdateCompanyInfo").type("?Employees", "14").snapshot(pic("09_company_employees")).press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  m.on("Main").press("E&xit");
  runAs(demo_, "MGR", m);
}

}  // namespace
