// The demonstration year (the first company a person opens) pays its next week through Print Paychecks,
// the employees paid in full by direct deposit with the rest: the accounts it pays from carry their
// banks' routing numbers. Where one is missing, the message names the form where the clerk enters it,
// and that form stores it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/preview.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/demo_year.h"
#include "tests/fixtures/office_printer.h"

void UpdatePRAccounts();

namespace {

class DemoYearPaychecks : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    data::resetGlobals();
    std::string error;
    ASSERT_TRUE(testfx::DemoYearCompany(co_, error)) << error;
    std::uint16_t batch = 0;
    ASSERT_TRUE(cvnpr::AddDemoYearOpenBatch(batch, error)) << error;
    for (const char* t : {"PREMP", "PRTRANS", "SYSTEMS", "GLBANK", "GLMASTER", "USERFILE", "NETUSER", "PRBATCH"})
      ASSERT_TRUE(co_->open(t)) << t;
    DATAPATH = co_->folder();
    INIPATH = co_->folder();
    CONTROLPATH = co_->folder();
    APPDATAFOLDER = co_->folder();
    USERID = "ABC";
    GNAME = "ABC";
    COMPANYID = "DEMO";
    EXECPR = 1;  // the clerk pays the executive too
    db::clear(NET.file());  // the clerk's sign-on row, which keeps the run's posting mark
    NET.UserID = "ABC";
    NET.CompanyID = "DEMO";
    NET.ActiveCompany = "DEMO";
    ASSERT_TRUE(db::add(NET.file()));
    // The week after the year: its batch posted, its checks dated the Friday before the period's end.
    rt::setTestClock(rt::date(1, 1, 2027), rt::makeTime(9, 0));
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    TAGQUE.free();
    ASSERT_EQ(POSTTYPE, data::PostDone);
    // the office's printer: the checks ask for their paper, and go as PDF files into the company's folder
    printer_ = std::make_unique<testfx::ScopedOfficePrinter>(co_->folder() + "/spool");
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    db::clear(PRE.file());
    if (db::set(PRE.KEYEMPLOYEEID))
      while (db::next(PRE.file()))
        if (PRE.Status == 1 && PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1) fullDeposit_.insert(PRE.EmployeeID);
  }
  void TearDown() override {
    rt::clearTestClock();
    printer_.reset();
    co_.reset();
    data::resetGlobals();
  }

  // Print Paychecks for every unpaid employee, printed and answered as printed properly.
  static void printPaychecks(ui::Script& s) {
    s.on("PaycheckOptions").press("&Print Checks");
    // The checks of 1/02/27 post to January 2027, whose periods the window makes: the company's
    // periods end with 2026.
    s.answer("Future Fiscal Period", "&Yes");
    s.on("SwapPaperWindow").press("Continue");
    s.on("DDepPaperWindow").press("Continue");  // the vouchers after the checks
    s.answer("Paycheck Printing", "&Yes");
    s.on("SwapPaperWindow").press("Continue");
    s.on("EmailVouchers").press("Close");  // posted: the vouchers may be e-mailed, not now
    s.run([] { cvnpr::PaycheckOptions(); });
  }

  // The employees paid by a voucher ("DD" number) in the run, and those still unpaid.
  void paid(std::set<std::uint16_t>& vouchers, std::set<std::uint16_t>& unpaid) {
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) {
        if (PRTR.PeriodEndDate < rt::date(1, 2, 2027) || PRTR.Voided) continue;
        if (PRTR.Paid == 0) unpaid.insert(PRTR.EmployeeID);
        else if (PRTR.CheckNo.clip().rfind("DD", 0) == 0) vouchers.insert(PRTR.EmployeeID);
      }
  }

  std::unique_ptr<testfx::Company> co_;
  std::unique_ptr<testfx::ScopedOfficePrinter> printer_;
  std::set<std::uint16_t> fullDeposit_;
};

TEST_F(DemoYearPaychecks, EveryoneIsPaidTheFullDepositsByVoucher) {
  ASSERT_GE(fullDeposit_.size(), 10u);
  ui::Script s;
  printPaychecks(s);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("Missing Routing Number"));
  std::set<std::uint16_t> vouchers, unpaid;
  paid(vouchers, unpaid);
  EXPECT_EQ(vouchers, fullDeposit_);
  EXPECT_TRUE(unpaid.empty());
}

// Without a routing number the run stops, naming the form and the account; the clerk enters the
// routing number there (a wrong one is refused), and the next run pays.
TEST_F(DemoYearPaychecks, AMissingRoutingNumberIsEnteredInThePayrollAccounts) {
  GLBK.Account = "1010";
  ASSERT_TRUE(db::get(GLBK.KEYACCOUNT));
  GLBK.Routing = "";
  ASSERT_TRUE(db::put(GLBK.file()));
  {
    ui::Script s;
    s.on("PaycheckOptions").press("&Print Checks");
    s.answer("Missing Routing Number", "OK");
    s.on("PaycheckOptions").press("&Cancel");
    s.run([] { cvnpr::PaycheckOptions(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("Payroll Accounts & |Accrual Distribution (Bank Accounts Paid From)"));
    EXPECT_TRUE(s.shown("routing number for Account 1010."));
  }
  {
    ui::Script s(ui::Script::Mode::Qt);
    // a picture of the form, in the build folder the test runs in, for a look by eye
    const std::string png = (std::filesystem::current_path() / "cvn_payroll_accounts.png").string();
    s.on("UpdatePRAccounts")
        .snapshot(png)
        .expect("?SYS:DDCashAccount", "1010")
        .expect("?DDBankName", "River City Bank")
        .type("?DDRouting", "083000109");
    s.answer("Invalid Routing Number", "OK");
    s.on("UpdatePRAccounts").type("?DDRouting", "083000108").press("OK");
    s.run([] { UpdatePRAccounts(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The routing number 083000109 is not a valid ABA routing number"));
  }
  GLBK.Account = "1010";
  ASSERT_TRUE(db::get(GLBK.KEYACCOUNT));
  EXPECT_EQ(GLBK.Routing.clip(), "083000108");
  ui::Script s;
  printPaychecks(s);
  EXPECT_TRUE(s.ok()) << s.failure();
  std::set<std::uint16_t> vouchers, unpaid;
  paid(vouchers, unpaid);
  EXPECT_EQ(vouchers, fullDeposit_);
  EXPECT_TRUE(unpaid.empty());
}

TEST(AbaRouting, CheckDigit) {
  struct Case {
    const char* routing;
    bool valid;
  } cases[] = {{"083000108", true}, {"123456780", true}, {"124000054", true}, {"083000109", false},
               {"12345678", false}, {"12345678a", false}, {"", false}, {"0830001080", false}};
  for (const Case& c : cases) EXPECT_EQ(cvnpr::ValidAbaRouting(c.routing), c.valid) << c.routing;
}

}  // namespace
