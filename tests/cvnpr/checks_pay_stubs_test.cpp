// The historical pay stubs: the report in the voucher e-mail run's mode (one page per stub, mapped
// for the run) and the saved settings' list and form in both drivers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/pay_stubs.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/email/email.h"
#include "cvnpr/exports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/pdfedit.h"
#include "platform/report/preview.h"
#include "platform/report/render.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/pdf_test_util.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;

class PayStubsTest : public ::testing::TestWithParam<Mode> {
 protected:
  testfx::Company co;
  const long payday = rt::date(3, 6, 2026);

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    INIPATH = co.folder();
    DATAPATH = co.folder();
    APPDATAFOLDER = co.folder();
    USERID = "ABC";
    GLO.PRINTPREVIEW = 1;
    ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) { u.ShowPayAmounts = 1; }));
    for (db::File* f : {&PRE.file(), &PRTR.file(), &PRLIM.file(), &GLT.file(), &PRCP.file()}) ASSERT_TRUE(co.open(*f));
    auto dd = [](const char* email, const char* password) {
      return [=](PREMP_Record& e) {
        e.DirectDeposit = 1;
        e.DirectDepositFullAmt = 1;
        e.Email = email;
        e.VoucherPassword = password;
      };
    };
    ASSERT_TRUE(co.addEmployee(7, "Lee", "Ann", 1, dd("ann@example.com", "s3cret")));
    ASSERT_TRUE(co.addEmployee(8, "Roe", "Bob", 1, dd("bob@example.com", "")));
    ASSERT_TRUE(co.addEmployee(9, "Ash", "Cy", 1));
    // Ann was paid twice on the payday (two vouchers) and once before; Bob by voucher, Cy by check.
    check(7, "DD1", payday, 800);
    check(7, "DD2", payday, 150);
    check(7, "DD0", payday - 7, 800);
    check(8, "DD3", payday, 600);
    check(9, "1001", payday, 500);
    report::PrinterSetup ps;
    ps.spoolFolder = co.folder() + "/spool";
    report::setPrinterSetup(ps);
  }
  void TearDown() override {
    report::setPrinterSetup({});
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    data::resetGlobals();
  }

  void check(int employee, const char* number, long date, int gross) {
    ASSERT_TRUE(co.addTransaction(0, employee, [&](PRTRANS_Record& t) {
      t.CheckNo = number;
      t.CheckDate = date;
      t.PeriodEndDate = date - 2;
      t.Paid = 1;
      t.RegHours = rt::Decimal(40);
      t.GrossPay = rt::Decimal(gross);
      t.Federal = rt::Decimal(gross / 10);
      t.NetPay = rt::Decimal(gross - gross / 10);
    }));
  }
};

// The voucher e-mail run re-creates a journal's vouchers through the report: only direct-deposit
// checks, no preview, every stub on a page of its own (two vouchers of one employee on one payday
// included), the page map naming each page's employee and check.
TEST_P(PayStubsTest, VoucherReCreationGivesEveryDirectDepositCheckItsOwnPage) {
  // The setting the e-mail run makes for a journal's check date, and its call by the exported name.
  db::clear(PRLIM.file());
  PRLIM.LimitID = 3;
  PRLIM.UserID = "ABC";
  PRLIM.Report = "Print Pay Stubs";
  PRLIM.ReportTitle = "***EmailVouchers***";
  PRLIM.SelectedCheckDates = 1;
  PRLIM.CheckDateFrom = payday;
  PRLIM.CheckDateTo = payday;
  PRLIM.PriorYear = 1;
  ASSERT_TRUE(db::add(PRLIM.file()));
  REPORTFILTER = "3";
  cvnpr::EmailVoucherFlag() = "1";
  ui::Script s(GetParam());
  s.run([] { cvnpr::CallExport("PrintPayStubs"); });
  cvnpr::EmailVoucherFlag() = "0";
  ASSERT_EQ(s.failure(), "");
  const std::string kept = cvnpr::PaycheckPdfFolder() + "CheckStubs.pdf";
  const std::vector<cvnpr::VoucherPageEntry>& map = cvnpr::VoucherPageQ();
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map[0].MVQEmployeeID, 7u);
  EXPECT_EQ(map[2].MVQEmployeeID, 8u);
  EXPECT_EQ(map[0].MVQCheckNumber + map[1].MVQCheckNumber + map[2].MVQCheckNumber, "DD1DD2DD3");
  report::PdfDocument pdf;
  ASSERT_TRUE(pdf.open(kept).ok());
  EXPECT_EQ(pdf.pageCount(), 3);
  const std::string text = pdftest::text(kept);
  EXPECT_EQ(text.find("1001"), std::string::npos);   // no paper check
  EXPECT_NE(text.find("1,750.00"), std::string::npos) << text;   // Ann's year to the payday: DD0, DD1 and DD2
  EXPECT_EQ(cvnpr::EmailVoucherFlag(), "0");
}

// A reprinted stub shows a void's reversal with its hours negative, as the register does, and carries
// no message of the last check run of the session (the stubs were in no such run).
TEST_P(PayStubsTest, AReprintShowsAReversalsNegativeHoursAndNoOtherRunsMessage) {
  if (GetParam() == Mode::Qt) GTEST_SKIP() << "no window: the run writes its PDF only";
  // Bob's voucher DD3 voided on the payday: its reversal, every figure negated.
  ASSERT_TRUE(co.addTransaction(0, 8, [&](PRTRANS_Record& t) {
    t.CheckNo = "DD3:1";
    t.CheckDate = payday;
    t.PeriodEndDate = payday - 2;
    t.Paid = 1;
    t.Voided = 1;
    t.RegHours = rt::Decimal(-40);
    t.GrossPay = rt::Decimal(-600);
    t.Federal = rt::Decimal(-60);
    t.NetPay = rt::Decimal(-540);
  }));
  cvnpr::PaycheckRun().UserMessage = "Picnic on Friday";   // the Print Paychecks window's run before
  db::clear(PRLIM.file());
  PRLIM.LimitID = 4;
  PRLIM.UserID = "ABC";
  PRLIM.Report = "Print Pay Stubs";
  PRLIM.ReportTitle = "***EmailVouchers***";
  PRLIM.SelectedEmployees = 1;
  PRLIM.EmployeeFrom = 8;
  PRLIM.EmployeeTo = 8;
  PRLIM.SelectedCheckDates = 1;
  PRLIM.CheckDateFrom = payday;
  PRLIM.CheckDateTo = payday;
  PRLIM.PriorYear = 1;
  ASSERT_TRUE(db::add(PRLIM.file()));
  REPORTFILTER = "4";
  cvnpr::EmailVoucherFlag() = "1";
  ui::Script s(GetParam());
  s.run([] { cvnpr::CallExport("PrintPayStubs"); });
  cvnpr::EmailVoucherFlag() = "0";
  ASSERT_EQ(s.failure(), "");
  const std::string text = pdftest::text(cvnpr::PaycheckPdfFolder() + "CheckStubs.pdf");
  EXPECT_NE(text.find("DD3:1"), std::string::npos) << text;
  EXPECT_NE(text.find("-40.00"), std::string::npos) << text;   // the reversal's regular hours: 40 negated
  EXPECT_NE(text.find("-540.00"), std::string::npos) << text;  // its net: -(600 - 60)
  EXPECT_EQ(text.find("Picnic"), std::string::npos) << text;
}

// The list adds a setting through the form (a range of one employee, "To" following "From", a date
// range), prints it into the preview and keeps the preview on afterwards.
TEST_P(PayStubsTest, SettingsFormAndListPrintAReprint) {
  const std::string shots = co.folder() + "/";
  ui::Script s(GetParam());
  s.timeout(std::chrono::seconds(120));
  s.on("BrowsePrintPayStubs").press("?Insert");
  s.on("UpdatePrintPayStubs")
      .type("?PRLIM:ReportTitle", "Ann in March")
      .radio("Range")
      .type("?PRLIM:EmployeeFrom", "7")
      .post(ui::Event::Selected, "?PRLIM:EmployeeTo")
      .expect("?PRLIM:EmployeeTo", "    7")
      .check("?PRLIM:SelectedCheckDates")
      .key(ui::Key::F2, "?PRLIM:CheckDateFrom");   // F2 presses the calendar button beside the date
  s.date(payday);
  s.on("UpdatePrintPayStubs")
      .post(ui::Event::Selected, "?PRLIM:CheckDateTo")
      .check("?PRLIM:PriorYear");
  if (GetParam() == Mode::Qt) s.on("UpdatePrintPayStubs").snapshot(shots + "form.png");
  s.on("UpdatePrintPayStubs").press("?OK");
  if (GetParam() == Mode::Qt) s.on("BrowsePrintPayStubs").snapshot(shots + "list.png");
  s.on("BrowsePrintPayStubs").key(ui::Key::MouseRight, "?Print");
  s.popup("Print Report Directly to Default Printer");
  s.on("PRINTPREVIEW").press("?Option2");   // Generate PDF File
  s.file(co.folder() + "/march.pdf");
  s.answer("View PDF?", "&No");
  s.on("BrowsePrintPayStubs").press("Close");
  s.run(cvnpr::BrowsePrintPayStubs);
  ASSERT_EQ(s.failure(), "");
  EXPECT_EQ(GLO.PRINTPREVIEW, 1);
  PRLIM.LimitID = static_cast<std::uint32_t>(std::stoul(REPORTFILTER.clip()));
  ASSERT_TRUE(db::get(PRLIM.KEYLIMITID));
  EXPECT_EQ(PRLIM.Report.clip(), "Print Pay Stubs");
  EXPECT_EQ(long(PRLIM.CheckDateTo), payday);
  const std::string text = pdftest::text(co.folder() + "/march.pdf");
  for (const char* shown : {"Payroll Check Stub Reprint Report", "Employee: (7)", "Checks Dated 3/06/26", "DD1", "DD2"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  EXPECT_EQ(text.find("DD3"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Modes, PayStubsTest, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
