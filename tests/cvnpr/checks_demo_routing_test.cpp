// The demonstration year (the first company a person opens) pays its next week through Print Paychecks,
// the employees paid in full by direct deposit with the rest: the accounts it pays from carry their
// banks' routing numbers. Where one is missing, the message names the form where the clerk enters it,
// and that form stores it. A deposit that keeps a minimum net pay leaves it for a check of its own,
// beside the voucher of the deposit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/report_run.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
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
    ASSERT_NO_FATAL_FAILURE(beforeThePosting());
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
  // What a test changes before the week is posted.
  virtual void beforeThePosting() {}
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

// Without the direct-deposit cash account's routing number the paper checks still print: Print
// Checks says where the number is entered and asks whether to print them alone, and the employees paid
// by direct deposit stay unpaid. Cancel prints nothing. The clerk enters the routing number there (a
// wrong one is refused), and the next run pays the deposits by voucher.
TEST_F(DemoYearPaychecks, PaperChecksPrintWithoutTheDepositsRoutingNumber) {
  GLBK.Account = "1010";
  ASSERT_TRUE(db::get(GLBK.KEYACCOUNT));
  GLBK.Routing = "";
  ASSERT_TRUE(db::put(GLBK.file()));
  {
    ui::Script s;
    s.on("PaycheckOptions").press("&Print Checks");
    s.answer("Missing Routing Number", "&Cancel");
    s.on("PaycheckOptions").press("&Cancel");
    s.run([] { cvnpr::PaycheckOptions(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("Payroll Accounts & Accrual Distribution, |\"Bank Accounts Paid From\""));
    EXPECT_TRUE(s.shown("The Direct Deposit Cash account 1010 has no ABA routing number"));
    std::set<std::uint16_t> vouchers, unpaid;
    paid(vouchers, unpaid);
    EXPECT_TRUE(vouchers.empty());
    EXPECT_FALSE(unpaid.empty());  // cancelled: nothing paid
  }
  {
    ui::Script s;
    s.on("PaycheckOptions").press("&Print Checks");
    s.answer("Missing Routing Number", "&Print Checks");
    s.answer("Future Fiscal Period", "&Yes");
    s.on("SwapPaperWindow").press("Continue");
    s.answer("Paycheck Printing", "&Yes");
    s.on("SwapPaperWindow").press("Continue");
    s.run([] { cvnpr::PaycheckOptions(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
    std::set<std::uint16_t> vouchers, unpaid;
    paid(vouchers, unpaid);
    EXPECT_TRUE(vouchers.empty());
    EXPECT_EQ(unpaid, fullDeposit_);  // every paper check paid, every deposit waiting
  }
  {
    // On the widgets: the deposits wait in the unpaid list, none of them counted as a check.
    ui::Script s(ui::Script::Mode::Qt);
    const std::string png = (std::filesystem::current_path() / "cvn_deposits_waiting.png").string();
    s.on("PaycheckOptions").expectRow("?AVList", 0, std::to_string(fullDeposit_.size())).expect("?TotalChecks", "0")
        .snapshot(png).press("&Cancel");
    s.run([] { cvnpr::PaycheckOptions(); });
    EXPECT_TRUE(s.ok()) << s.failure();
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
  // The deposits alone: their vouchers' paper, no check stock.
  ui::Script s;
  s.on("PaycheckOptions").press("&Print Checks");
  s.on("DDepPaperWindow").press("Continue");
  s.answer("Paycheck Printing", "&Yes");
  s.on("EmailVouchers").press("Close");
  s.run([] { cvnpr::PaycheckOptions(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("Missing Routing Number"));
  std::set<std::uint16_t> vouchers, unpaid;
  paid(vouchers, unpaid);
  EXPECT_EQ(vouchers, fullDeposit_);
  EXPECT_TRUE(unpaid.empty());
}

// Caleb Bennett, paid in full by direct deposit (deduction 9, 100 % of net), keeps a minimum net pay of
// 200.00 on his deposit: his week's net pay is 200.00 and the deposit takes the rest.
class DemoYearMinimumNet : public DemoYearPaychecks {
 protected:
  void beforeThePosting() override {
    for (db::File* f : {&PRED.file(), &PRD.file(), &PRTRD.file(), &GLT.file(), &PRCH.file(), &PRNUM.file()})
      ASSERT_TRUE(co_->open(*f)) << f->name();
    db::clear(PRE.file());
    ASSERT_TRUE(db::set(PRE.KEYEMPLOYEEID));
    while (db::next(PRE.file()))
      if (PRE.LastName.clip() == "Bennett") bennett_ = PRE.EmployeeID;
    ASSERT_NE(bennett_, 0);
    PRE.EmployeeID = bennett_;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    ASSERT_EQ(PRE.DirectDeposit + 0, 1);
    db::clear(PRED.file());
    PRED.EmployeeID = bennett_;
    PRED.DedNumber = 9;
    ASSERT_TRUE(db::get(PRED.KEYEMPLOYEEDED));
    PRED.NetLimit = rt::Decimal(200);
    ASSERT_TRUE(db::put(PRED.file()));
  }
  std::uint16_t bennett_ = 0;
};

// Print Paychecks counts his check with the others and pays the 200.00 on a check of the checking
// account, numbered with the checks and kept by his transaction (so the register lists it); his voucher
// shows the deposit. The ledger: wages payable cleared by the check and the deposit, 1000 credited
// 200.00 and 1010 the deposit. Pictures of both pages in the build folder the test runs in.
TEST_F(DemoYearMinimumNet, TheNetPayADepositLeavesIsPaidOnACheckBesideTheVoucher) {
  PRE.EmployeeID = bennett_;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  ASSERT_EQ(PRE.DirectDepositFullAmt + 0, 1);
  // The week as posted: net pay 200.00, the deposit what the taxes and his other deductions leave.
  rt::Decimal net, deposit;
  long transactions = 0, paperEmployees = 0;
  std::set<std::uint16_t> unpaidEmployees;
  db::clear(PRTR.file());
  PRTR.Paid = 0;
  ASSERT_TRUE(db::set(PRTR.KEYPAID, PRTR.KEYPAID));
  std::vector<long> his;
  while (db::next(PRTR.file()) && PRTR.Paid == 0) {
    if (unpaidEmployees.insert(PRTR.EmployeeID).second && !fullDeposit_.count(PRTR.EmployeeID)) ++paperEmployees;
    if (PRTR.EmployeeID != bennett_) continue;
    ++transactions;
    net += PRTR.NetPay.value();
    his.push_back(PRTR.TransID);
  }
  ASSERT_EQ(transactions, 1);
  EXPECT_EQ(net.toString(2), "200.00");
  PRTRD.TransID = static_cast<std::int32_t>(his[0]);
  ASSERT_TRUE(db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID));
  while (db::next(PRTRD.file()) && PRTRD.TransID == his[0])
    if (PRTRD.DedNumber == 9) deposit += PRTRD.Amount.value();
  ASSERT_GT(deposit.sign(), 0);

  // On the widgets: his check counted with the paper checks (vouchers are not counted).
  {
    ui::Script q(ui::Script::Mode::Qt);
    const std::string png = (std::filesystem::current_path() / "cvn_deposit_print_paychecks.png").string();
    q.on("PaycheckOptions").expect("?TotalChecks", std::to_string(paperEmployees + 1)).snapshot(png).press("&Cancel");
    q.run([] { cvnpr::PaycheckOptions(); });
    EXPECT_TRUE(q.ok()) << q.failure();
  }

  // The pages of Bennett's check and voucher as printed, and pictures of them.
  std::string checkPage, voucherPage;
  cvnpr::UseReportKit();
  const fw::ReportServices kept = fw::reportServices();
  fw::ReportServices hooked = kept;
  hooked.writePdf = [&, real = kept.writePdf](const report::Report& r, const std::vector<std::string>& files,
                                               const std::string& file, bool view) {
    const bool vouchers = file.find("Vouchers") != std::string::npos;
    std::size_t at = 0, index = files.size();
    db::clear(PRCP.file());
    if (db::set(PRCP.file()))
      for (; db::next(PRCP.file()); ++at)
        if (PRCP.EmployeeID == bennett_ && index == files.size()) index = at;
    if (index < files.size()) {
      (vouchers ? voucherPage : checkPage) = report::dumpPageFile(files[index]);
      std::string error;
      const std::string png = (std::filesystem::current_path() /
                               (vouchers ? "cvn_deposit_voucher.png" : "cvn_deposit_remainder_check.png")).string();
      EXPECT_TRUE(report::writePng(files[index], png, 100, error)) << error;
    }
    return real(r, files, file, view);
  };
  fw::setReportServices(hooked);
  ui::Script s;
  printPaychecks(s);
  fw::setReportServices(kept);
  EXPECT_TRUE(s.ok()) << s.failure();

  // His transaction keeps the check (checking account 1000) and, beside it, the voucher's number.
  PRTR.TransID = static_cast<std::int32_t>(his[0]);
  ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
  EXPECT_EQ(PRTR.Paid, 1);
  const std::string check = PRTR.CheckNo.clip(), voucher = PRTR.VoucherNo.clip();
  EXPECT_EQ(check.find_first_not_of("0123456789"), std::string::npos) << check;
  EXPECT_EQ(voucher.rfind("DD", 0), 0u) << voucher;
  EXPECT_EQ(PRTR.CheckingAccount.clip(), "1000");
  EXPECT_EQ(PRTR.DirectDeposit, 0);
  // Numbered with the checks: the run's paper checks, his among them, are one run of numbers.
  std::set<long> checks;
  db::clear(PRTR.file());
  PRTR.Paid = 1;
  if (db::set(PRTR.KEYPAID, PRTR.KEYPAID))
    while (db::next(PRTR.file()) && PRTR.Paid == 1)
      if (PRTR.PeriodEndDate >= rt::date(1, 2, 2027) && PRTR.CheckNo.clip().rfind("DD", 0) != 0)
        checks.insert(std::atol(PRTR.CheckNo.clip().c_str()));
  EXPECT_EQ(long(checks.size()), paperEmployees + 1);
  EXPECT_EQ(*checks.rbegin() - *checks.begin() + 1, long(checks.size()));
  EXPECT_TRUE(checks.count(std::atol(check.c_str())));
  // Both numbers are registered: the check for 1000, the voucher for 1010.
  for (auto [account, number] : {std::pair{"1000", check}, std::pair{"1010", voucher}}) {
    db::clear(PRNUM.file());
    PRNUM.Kind = "C";
    PRNUM.Account = account;
    PRNUM.Number = number;
    EXPECT_TRUE(db::get(PRNUM.KEYNUMBER)) << account << " " << number;
  }

  // What was printed: a paper check of 200.00 and the voucher of the deposit.
  // Each adds up, the voucher with the check among its deductions ("CHECK"); the year figures are the
  // check's own (the week is the first of 2027).
  std::map<std::string, std::string> printed;  // type -> number, net pay
  db::clear(PRCH.file());
  ASSERT_TRUE(db::set(PRCH.file()));
  while (db::next(PRCH.file()))
    if (PRCH.EmployeeID == bennett_ && long(PRCH.CheckDate) >= rt::date(1, 1, 2027)) {
      printed[PRCH.Type.clip()] = PRCH.CheckNumber.clip() + " " + PRCH.NetPayWTD.value().toString(2);
      EXPECT_EQ((PRCH.TotalPayWTD.value() - PRCH.TotalDeductionsWTD.value()).toString(2), PRCH.NetPayWTD.value().toString(2));
      EXPECT_EQ(PRCH.TotalDeductionsYTD.value().toString(2), PRCH.TotalDeductionsWTD.value().toString(2));
      EXPECT_EQ(PRCH.NetPayYTD.value().toString(2), PRCH.NetPayWTD.value().toString(2));
    }
  EXPECT_EQ(printed, (std::map<std::string, std::string>{{"P", cvnpr::checkprint::CheckNumberText(check) + " 200.00"},
                                                         {"D", voucher + " " + deposit.toString(2)}}));
  EXPECT_NE(checkPage.find("200.00"), std::string::npos) << checkPage;
  EXPECT_EQ(checkPage.find("Non-Negotiable"), std::string::npos) << checkPage;
  EXPECT_NE(voucherPage.find(deposit.toString(2)), std::string::npos) << voucherPage;
  EXPECT_NE(voucherPage.find("Non-Negotiable"), std::string::npos) << voucherPage;

  // The ledger of his transaction: the posting credited wages payable with what the check pays out
  // and the run debited it as much; the run credited 1000 with the check, 1010 with the deposit.
  std::map<std::string, rt::Decimal> ledger;
  db::clear(GLT.file());
  if (db::set(GLT.file()))
    while (db::next(GLT.file()))
      if (GLT.PRTransID == his[0]) ledger[GLT.Account.clip()] += GLT.Amount.value();
  EXPECT_EQ(ledger["2190"].toString(2), "0.00");
  EXPECT_EQ(ledger["1000"].toString(2), "-200.00");
  EXPECT_EQ(ledger["1010"].toString(2), (rt::Decimal() - deposit).toString(2));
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
