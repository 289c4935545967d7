// A new company's first week on the desktop, through the Qt widgets as a person meets them: the
// new-company window, then from the main window's menus Company Information, Federal Tax Setup, State
// Setup, Ledger Accounts, Fiscal Years and Periods, a job with its cost code, two employees in two
// states, the first batch with its timesheets (one line on the job), the posting and Print Paychecks
// to a PDF. The printed checks carry the figures worked by hand from the tables the company was given
// (the same week as the command's test, HostNewCompany). Pictures of the windows on the way are kept
// in the folder "cvn_new_company_desktop" beside the test program's run, for a look by eye.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/main_window.h"
#include "host/new_company.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/office_printer.h"
#include "tests/fixtures/text.h"
#include "tests/host/host_test_util.h"

namespace {

namespace fs = std::filesystem;
using rt::Decimal;

struct DeskClockBack {
  ~DeskClockBack() { rt::clearTestClock(); }
};

// A picture of a window, kept beside the run for a look by eye.
std::string deskPicture(const char* name) {
  const fs::path folder = fs::current_path() / "cvn_new_company_desktop";
  fs::create_directories(folder);
  return (folder / (std::string(name) + ".png")).string();
}

// The text of every PDF printed into the spool folder.
std::string deskPrinted(const std::string& spool) {
  std::string text;
  for (const auto& e : fs::directory_iterator(spool))
    if (e.path().extension() == ".pdf") text += testfx::shell("pdftotext -layout '" + e.path().string() + "' - 2>&1");
  return text;
}

// An amount as the checks print it: thousands set off by commas.
std::string deskMoney(const Decimal& d) {
  std::string s = d.toString(2);
  const std::size_t dot = s.find('.');
  for (std::size_t at = dot; at > 3 && std::isdigit(static_cast<unsigned char>(s[at - 4])); at -= 3) s.insert(at - 3, ",");
  return s;
}

class HostNewCompanyDesktop : public ::testing::Test {
 protected:
  void SetUp() override { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  hosttest::TempFolder tmp_;
  const std::string folder_ = tmp_ / "Smith Builders";
};

TEST_F(HostNewCompanyDesktop, FromTheNewCompanyQuestionToPrintedChecks) {
  // Friday 6 March 2026: the week ending Saturday 7 March is paid.
  DeskClockBack clockBack;
  rt::setTestClock(rt::date(3, 6, 2026), rt::makeTime(9, 0));
  using Mode = ui::Script::Mode;

  // ---- the new-company question ----------------------------------------------------------------------
  {
    std::string said;
    bool made = false;
    ui::Script s(Mode::Qt);
    s.on("NewCompany")
        .type("?Name", "Smith Builders, Inc.")
        .type("?Address1", "12 Main Street")
        .type("?City", "Lexington")
        .type("?State", "KY")
        .type("?Zip", "40507")
        .type("?FederalID", "61-7654321")
        .type("?States", "KY=123456, OK=987654")
        .snapshot(deskPicture("01_new_company"))
        .press("&OK");
    s.run([&] { made = host::askNewCompany(folder_, said); });
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_TRUE(made) << said;
  }

  const std::string spool = tmp_ / "printed";
  fs::create_directories(spool);
  setenv("CVN_PRINT_SPOOL", spool.c_str(), 1);
  struct SpoolBack {
    ~SpoolBack() { unsetenv("CVN_PRINT_SPOOL"); }
  } spoolBack;
  testfx::ScopedNoPrinter noPrinter;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;

  // Federal Tax Setup looks for its update; what it fetches is a work file, never left in the folder
  // the program was started in
  const fs::path stray = fs::current_path() / "FedTax.ini";
  const bool strayBefore = fs::exists(stray);

  // ---- the company's setup from the menus ----------------------------------------------------------
  ui::Script s(Mode::Qt);
  s.on("Main").snapshot(deskPicture("02_main")).press("&Company Information");
  s.on("UpdateCompanyInfo").expect("?SYS:CompanyName", "Smith Builders, Inc.").expect("?StateTaxID", "123456")
      .type("?SYS:Phone", "859-555-0100").snapshot(deskPicture("03_company_information")).press("OK");
  s.on("Main").press("&Federal Tax Setup");
  s.on("UpdatePRFed").snapshot(deskPicture("04_federal_tax_setup")).press("Cancel");
  s.on("Main").press("&State Setup");
  // the company's own unemployment rates, the one figure of its states it alone knows
  s.on("BrowsePRState").snapshot(deskPicture("05_state_setup")).choose("?List", 1).press("&Change");
  s.on("UpdatePRState").tab("?UnempTab").type("?PRS:UnempEmployerRate", "2.7").snapshot(deskPicture("06_state_kentucky"))
      .press("OK");
  s.on("BrowsePRState").choose("?List", 2).press("&Change");
  s.on("UpdatePRState").tab("?UnempTab").type("?PRS:UnempEmployerRate", "1.5").press("OK");
  s.on("BrowsePRState").press("Close");
  s.on("Main").press("&Ledger Accounts");
  s.on("BrowseGLAccounts").expectRow("?List", 1, "1000|Cash - Payroll Checking|Asset").snapshot(deskPicture("07_ledger_accounts"))
      .press("Close");
  s.on("Main").press("&Fiscal Years and Periods");
  s.on("BrowseFiscalPeriods").expectRow("?List", 1, "12|December 2026|DEC|12/01/26|12/31/26|Open").snapshot(deskPicture("08_fiscal_periods"))
      .press("Close");
  s.on("Main").press("&Jobs");
  s.on("BrowseJobs").press("&Insert");
  s.on("UpdateJob").type("?JCH:JobID", "J100").type("?JCH:JobName", "Main Street School").type("?JCH:TaxState", "KY")
      .snapshot(deskPicture("09_job")).press("OK");
  s.on("BrowseJobs").press("Close");
  s.on("Main").press("Job &Cost Codes");
  s.on("BrowseJobCostCodes").press("&Insert");
  s.on("UpdateJobCostCode").type("?JCC:JobID", "J100").type("?JCC:CostCode", "01000L").type("?JCC:Description", "Framing")
      .snapshot(deskPicture("10_cost_code")).press("OK");
  s.on("BrowseJobCostCodes").press("Close");
  // ---- the employees ---------------------------------------------------------------------------------
  s.on("Main").press("&Employees");
  s.on("BrowsePREmp").snapshot(deskPicture("11_employees_empty")).press("&Insert");
  // Ann works in Kentucky, single, 25.00 an hour
  s.on("UpdatePREmp").type("?PRE:FirstName", "Ann").type("?PRE:LastName", "Carter").type("?PRE:State", "KY").tab("?Sheet", 2)
      .type("?PRE:SSN", "400200001").type("?PRE:HireDate", "3/2/26").tab("?Sheet", 3)
      .pick("?MARITALSTATUS", "Single").type("?PRE:TaxState", "KY").type("?PRE:PayPeriods", "52")
      .check("?LOC:FICA").pick("?PRE:PayType", "Hourly").type("?PRE:RegularRate", "25").type("?PRE:OvertimeRate", "37.5")
      .snapshot(deskPicture("12_employee_ann_rates")).press("&OK");
  s.on("BrowsePREmp").press("&Insert");
  // Dana works in Oklahoma, married, two state allowances, 30.00 an hour
  s.on("UpdatePREmp").type("?PRE:FirstName", "Dana").type("?PRE:LastName", "Reyes").type("?PRE:State", "OK").tab("?Sheet", 2)
      .type("?PRE:SSN", "400200002").type("?PRE:HireDate", "3/2/26").tab("?Sheet", 3)
      .pick("?MARITALSTATUS", "Married").type("?PRE:TaxState", "OK").type("?PRE:WCompState", "OK")
      .type("?PRE:LBState", "OK").type("?PRE:UnempState", "OK").type("?PRE:StateExempt", "2").type("?PRE:PayPeriods", "52")
      .check("?LOC:FICA").pick("?PRE:PayType", "Hourly").type("?PRE:RegularRate", "30").type("?PRE:OvertimeRate", "45")
      .snapshot(deskPicture("13_employee_dana_rates")).tab("?Sheet", 6).snapshot(deskPicture("14_employee_dana_state"))
      .press("&OK");
  s.on("BrowsePREmp").snapshot(deskPicture("15_employees")).press("Close");
  // ---- the first batch -------------------------------------------------------------------------------
  s.on("Main").press("Payroll &Processing");
  s.on("BrowsePRBatch").snapshot(deskPicture("16_payroll_processing")).press("?INSERT:3");
  s.on("UpdatePRBatch").type("?PRB:Description", "Week ending 3/7/2026").snapshot(deskPicture("17_batch")).press("?OK");
  s.on("BrowsePRBatch").press("?INSERT");
  // no timesheet in the batch yet: the period end is asked first
  s.on("SetPayPeriod").type("?PERIODENDDATE", "3/7/26").press("?Button2");
  // Ann's week on the job, at its framing cost code
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "1").expect("?LOCALEMPLOYEENAME", "Ann Carter").tab("?TabSingleDay")
      .press("?Insert");
  s.on("UpdatePRTimDetDaily").pick("?PRTD:DetailType", "Job").type("?PRTD:JobID", "J100").type("?PRTD:CostCode", "01000L")
      .type("?PRTD:RegHours", "40").snapshot(deskPicture("18_line_on_the_job")).press("?OK");
  s.on("UpdatePRTimDetDaily").press("?Cancel");   // the next line, not wanted
  s.on("UpdatePRTimHd").snapshot(deskPicture("19_timesheet_ann")).press("?OK");
  // Dana's week on the field wages account
  s.on("UpdatePRTimHd").type("?ENTEREDEMPLOYEE", "2").expect("?LOCALEMPLOYEENAME", "Dana Reyes").tab("?TabSingleDay")
      .press("?Insert");
  s.on("UpdatePRTimDetDaily").pick("?PRTD:DetailType", "G/L Account").type("?PRTD:GLAccount", "5000")
      .type("?PRTD:RegHours", "40").snapshot(deskPicture("20_line_on_the_account")).press("?OK");
  s.on("UpdatePRTimDetDaily").press("?Cancel");
  s.on("UpdatePRTimHd").press("?OK");
  s.on("UpdatePRTimHd").press("?Cancel");   // no third timesheet
  // ---- the posting and the checks ------------------------------------------------------------------
  s.on("BrowsePRBatch").snapshot(deskPicture("21_batch_entered")).press("?DASTAG").press("?POST").close();
  s.on("Main").press("Print Paychecks");
  s.on("PaycheckOptions").snapshot(deskPicture("22_print_paychecks")).press("&Print Checks");
  s.answer("Paycheck Printing", "&Yes");
  s.on("Main").press("E&xit");
  s.run([] { host::runMainWindow(); });
  std::string said;
  for (const std::string& t : s.transcript()) said += t + "\n";
  ASSERT_TRUE(s.ok()) << s.failure() << "\n" << said;
  for (const auto& m : s.messages())
    if (m.caption != "Posting Complete" && m.caption != "Paycheck Printing") ADD_FAILURE() << m.caption << ": " << m.text;
  EXPECT_TRUE(s.shown("Posted 1 batch with 2 timesheets.|Total gross pay: $2,200.00.")) << said;
  if (!strayBefore) EXPECT_FALSE(fs::exists(stray)) << stray;

  // ---- the checks: figures worked by hand from the tables the company was given --------------------
  struct DeskCheck {
    Decimal gross, federal, ss, mc, state, net;
    std::string taxState, checkNo;
  };
  auto checkOf = [](std::uint16_t employee) {
    DeskCheck c;
    db::clear(PRTR.file());
    PRTR.EmployeeID = employee;
    int found = 0;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == employee) {
        ++found;
        c = {PRTR.GrossPay.value(), PRTR.Federal.value(), PRTR.SSWithheld.value(), PRTR.MCWithheld.value(),
             PRTR.State.value(),    PRTR.NetPay.value(),  PRTR.TaxState.clip(),    PRTR.CheckNo.clip()};
      }
    EXPECT_EQ(found, 1) << "checks of employee " << employee;
    return c;
  };
  db::OpenTables t({&PRTR.file(), &PRDET.file(), &PRE.file(), &PRES.file(), &PRTT.file()});
  // Ann, Kentucky, single: 40 hours at 25.00 = 1,000.00
  const DeskCheck ann = checkOf(1);
  EXPECT_EQ(ann.gross, testfx::decimal("1000.00"));
  EXPECT_EQ(ann.ss, testfx::decimal("62.00"));      // 1,000.00 x 6.2%
  EXPECT_EQ(ann.mc, testfx::decimal("14.50"));      // 1,000.00 x 1.45%
  // Kentucky: (1,000.00 x 52 - 3,360 standard deduction) x 3.5% / 52 = 1,702.40 / 52 = 32.74
  EXPECT_EQ(ann.state, testfx::decimal("32.74"));
  // federal, Single, line 1g 8,600: 52,000 - 8,600 = 43,400: (19,900 - 7,500) x 10% = 1,240.00,
  // (43,400 - 19,900) x 12% = 2,820.00; 4,060.00 / 52 = 78.08
  EXPECT_EQ(ann.federal, testfx::decimal("78.08"));
  EXPECT_EQ(ann.net, testfx::decimal("812.68"));    // 1,000.00 - 62.00 - 14.50 - 32.74 - 78.08
  EXPECT_EQ(ann.taxState, "KY");
  // Dana, Oklahoma, married, two allowances: 40 hours at 30.00 = 1,200.00
  const DeskCheck dana = checkOf(2);
  EXPECT_EQ(dana.gross, testfx::decimal("1200.00"));
  EXPECT_EQ(dana.ss, testfx::decimal("74.40"));     // 1,200.00 x 6.2%
  EXPECT_EQ(dana.mc, testfx::decimal("17.40"));     // 1,200.00 x 1.45%
  // Oklahoma, married table: 62,400 - 2 x 1,000 = 60,400; (22,500 - 20,200) x 2.5% = 57.50,
  // (27,100 - 22,500) x 3.5% = 161.00, (60,400 - 27,100) x 4.5% = 1,498.50; 1,717.00 / 52 = 33.02, to the dollar 33.00
  EXPECT_EQ(dana.state, testfx::decimal("33.00"));
  // federal, Married, line 1g 12,900: 62,400 - 12,900 = 49,500: (44,100 - 19,300) x 10% = 2,480.00,
  // (49,500 - 44,100) x 12% = 648.00; 3,128.00 / 52 = 60.15
  EXPECT_EQ(dana.federal, testfx::decimal("60.15"));
  EXPECT_EQ(dana.net, testfx::decimal("1015.05"));  // 1,200.00 - 74.40 - 17.40 - 33.00 - 60.15
  EXPECT_EQ(dana.taxState, "OK");
  EXPECT_EQ(ann.checkNo, "1001");
  EXPECT_EQ(dana.checkNo, "1002");
  // Ann's pay was charged to the job's framing cost code
  bool onTheJob = false;
  db::clear(PRDET.file());
  if (db::set(PRDET.file()))
    while (db::next(PRDET.file()))
      if (PRDET.EmployeeID == 1 && PRDET.JobID.clip() == "J100" && PRDET.CostCode.clip() == "01000L") onTheJob = true;
  EXPECT_TRUE(onTheJob);

  // The printed checks: each payee, the net pay on the check and the stub's withholding.
  const std::string printed = deskPrinted(spool);
  for (const char* text : {"Ann Carter", "$812.68", "Eight Hundred Twelve and 68/100 Dollars", "Dana Reyes", "$1,015.05"})
    EXPECT_NE(printed.find(text), std::string::npos) << text << "\n" << printed;
  auto standsAlone = [&printed](const std::string& figure) {   // a column's figure, not part of a longer one
    for (std::size_t at = printed.find(" " + figure); at != std::string::npos; at = printed.find(" " + figure, at + 1)) {
      const std::size_t after = at + 1 + figure.size();
      if (after == printed.size() || printed[after] == ' ' || printed[after] == '\n') return true;
    }
    return false;
  };
  for (const DeskCheck* c : {&ann, &dana})
    for (const Decimal& d : {c->federal, c->ss + c->mc, c->state, c->net})
      EXPECT_TRUE(standsAlone(deskMoney(d))) << deskMoney(d) << "\n" << printed;
  session.stop();
}

}  // namespace
