// The check runs to e-mail (the journals of the payroll runs with vouchers and of the payables check
// runs, as the list builds them) and the payment notices the e-mail run sends to vendors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/email/email.h"
#include "platform/data/globals.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/suite.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/suite/attachment_store.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/smtp_server.h"
#include "platform/data/tables/payables.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "tests/fixtures/company.h"

namespace {

std::string ejtDate(long day) { return rt::trim(rt::format(static_cast<long long>(day), "@d01")); }

std::vector<std::string> ejtRows(bool payroll) {
  std::vector<std::string> out;
  for (const cvnpr::EmailJournalRow& r : cvnpr::EmailJournalList(payroll))
    out.push_back(std::to_string(r.VQJournalID) + "|" + r.VQDescription + "|" + std::to_string(r.VQQuantity));
  return out;
}

// Payroll: newest first, only paid direct deposits, and nothing read after the first check dated more
// than a year back (journal 7's older voucher is not counted).
TEST(EmailJournals, PayrollRunsOfTheLastYearWithTheirVouchers) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.open(PRTR.file()));
  const long today = rt::today();
  struct Tx {
    std::uint8_t paid, dd;
    long journal, checkDate;
  };
  const Tx txs[] = {
      {1, 1, 7, today - 10},    // behind the old check: never reached
      {1, 1, 5, today - 400},   // more than a year back: the reading stops here
      {1, 1, 7, today - 9},
      {1, 0, 8, today - 9},     // a paper check
      {1, 1, 9, today - 2},
      {0, 1, 10, 0},            // not paid yet
  };
  for (const Tx& t : txs)
    ASSERT_TRUE(co.addTransaction(0, 20, [&](PRTRANS_Record& r) {
      r.Paid = t.paid;
      r.DirectDeposit = t.dd;
      r.PaidJournalNo = static_cast<std::int32_t>(t.journal);
      r.CheckDate = t.checkDate;
      r.PeriodEndDate = t.checkDate ? t.checkDate - 3 : 0;
    }));
  EXPECT_EQ(ejtRows(true), (std::vector<std::string>{
                               "9|Check date: " + ejtDate(today - 2) + "   Period End date: " + ejtDate(today - 5) + "|1",
                               "7|Check date: " + ejtDate(today - 9) + "   Period End date: " + ejtDate(today - 12) + "|1"}));
}

// Payables: payments newest first; old ones, blank or ":" check numbers, credit cards and payments of
// a voided invoice are passed over while reading goes on; a journal counts its checks.
TEST(EmailJournals, PayablesCheckRunsCountTheirChecks) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  ASSERT_TRUE(co.open(API.file()) && co.open(APIP.file()));
  const long today = rt::today();
  for (std::uint32_t id : {1u, 2u}) {
    db::clear(API.file());
    API.InvoiceID = id;
    API.Voided = id == 2 ? 1 : 0;
    ASSERT_TRUE(db::add(API.file()));
  }
  struct Pay {
    std::uint32_t invoice;
    const char* check;
    std::uint8_t type;
    unsigned long journal;
    long date;
  };
  const Pay pays[] = {
      {1, "1001", 0, 3, today - 5},  {1, "1001", 0, 3, today - 5}, {1, "1002", 0, 3, today - 5},
      {1, "1500", 0, 4, today - 400},   // old: passed over
      {1, "1003:1", 0, 5, today - 4},   // a voided check
      {1, "1004", 3, 6, today - 4},     // a credit card
      {2, "1005", 0, 7, today - 4},     // of a voided invoice
      {1, "", 0, 8, today - 4},
      {1, "2001", 0, 4, today - 2},     // journal 4 through a newer payment
  };
  for (const Pay& p : pays) {
    db::clear(APIP.file());
    ASSERT_TRUE(db::primeAutoNumber(APIP.KEYRECORDID));
    APIP.InvoiceID = p.invoice;
    APIP.CheckNumber = p.check;
    APIP.PaymentType = p.type;
    APIP.JournalNo = static_cast<std::uint32_t>(p.journal);
    APIP.PaymentDate = p.date;
    ASSERT_TRUE(db::add(APIP.file()));
  }
  EXPECT_EQ(ejtRows(false), (std::vector<std::string>{"4|Payments processed " + ejtDate(today - 2) + "|1",
                                                      "3|Payments processed " + ejtDate(today - 5) + "|2"}));
}

// A payables payment to one vendor: its ledger line (the payment's own and, to be left out, one of an
// invoice it settles) and what it paid of each invoice.
class VendorNotices : public ::testing::Test {
 protected:
  testfx::Company co;
  const long payDay = rt::today() - 3;
  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    for (db::File* f : {&GLT.file(), &APV.file(), &API.file(), &APIP.file(), &NOTE.file(), &IMG.file(), &EML.file(),
                        &USR.file()})
      ASSERT_TRUE(co.open(*f));
    COMPANYNAME = "Tessaly Builders";
    cvnpr::BuildEmailPlaceholders();
  }
  void TearDown() override {
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    data::resetGlobals();
  }
  void vendor(std::uint32_t id, const char* name, const char* email, const char* contact) {
    db::clear(APV.file());
    APV.VendorID = id;
    APV.Name = name;
    APV.Email = email;
    APV.ContactName = contact;
    ASSERT_TRUE(db::add(APV.file()));
  }
  // The payment's ledger line (left in the GLTRANS buffer) and its invoices: number, type, amount.
  std::uint32_t payment(std::uint32_t vendorId, const char* check, long journal, std::uint8_t type,
                        std::vector<std::tuple<const char*, const char*, int>> invoices) {
    db::clear(GLT.file());
    EXPECT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
    GLT.VendorID = vendorId;
    GLT.InvoiceID = 99;   // a line of an invoice the payment settles: no notice of its own
    GLT.CheckNo = check;
    GLT.JournalNo = journal;
    EXPECT_TRUE(db::add(GLT.file()));
    db::clear(GLT.file());
    EXPECT_TRUE(db::primeAutoNumber(GLT.KEYRECORDID));
    GLT.VendorID = vendorId;
    GLT.CheckNo = check;
    GLT.JournalNo = journal;
    GLT.Date = payDay;
    int total = 0;
    for (const auto& inv : invoices) total += std::get<2>(inv);
    GLT.Amount = total;
    EXPECT_TRUE(db::add(GLT.file()));
    const GLTRANS_Record line = GLT.record();
    for (const auto& [number, kind, amount] : invoices) {
      db::clear(API.file());
      EXPECT_TRUE(db::primeAutoNumber(API.KEYINVOICEID));
      API.InvoiceNumber = number;
      API.InvoiceDate = payDay - 10;
      API.InvoiceType = kind;
      EXPECT_TRUE(db::add(API.file()));
      db::clear(APIP.file());
      EXPECT_TRUE(db::primeAutoNumber(APIP.KEYRECORDID));
      APIP.InvoiceID = API.InvoiceID;
      APIP.CheckNumber = check;
      APIP.AmountPaid = amount;
      APIP.PaymentType = type;
      APIP.GLTransID = line.RecordID;
      APIP.JournalNo = static_cast<std::uint32_t>(journal);
      APIP.PaymentDate = payDay;
      EXPECT_TRUE(db::add(APIP.file()));
    }
    GLT.record() = line;
    return line.RecordID;
  }
};

// The notice: the greeting (with the contact, or to whom it may concern), the payment, the trade and
// subcontract lines of its invoices in number order, the payment method by its check number and type.
TEST_F(VendorNotices, TheTemplateFilledWithThePaymentAndItsInvoices) {
  cvnpr::EmailTemplate t = cvnpr::EmailTemplateDefaults();
  t.part[0] = "Dear {ContactName}:";
  t.part[3] = "Subcontract #{InvoiceNumber} - {InvoiceAmount}";
  struct Case {
    const char* contact;
    const char* check;
    std::uint8_t type;
    const char *greeting, *method;
  };
  const Case cases[] = {
      {"Jo", "1001", 0, "Dear Jo:", "check number 1001"},
      {"", "1002", 0, "To whom it may concern:", "check number 1002"},
      {"Jo", "CC7", 3, "Dear Jo:", "credit card"},
      {"Jo", "EFT0003", 3, "Dear Jo:", "Electronic Funds Transfer"},
  };
  std::uint32_t id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.check);
    vendor(++id, "Acme Supply", "ap@acme.example", c.contact);
    payment(id, c.check, 5, c.type, {{"B-20", "S", 100}, {"A-10", "T", 250}, {"C-30", "T", 50}});
    EXPECT_EQ(cvnpr::VendorPaymentNotice(t),
              std::string(c.greeting) +
                  "\r\n\r\nThis email is to inform you that Acme Supply has been issued a payment in the amount of "
                  "$400.00 by " + c.method + " dated " + ejtDate(payDay) +
                  ".\r\nThis payment covers the following invoice(s):\r\n"
                  "\r\nInvoice #A-10 dated " + ejtDate(payDay - 10) + " - $250.00"
                  "\r\nSubcontract #B-20 - $100.00"
                  "\r\nInvoice #C-30 dated " + ejtDate(payDay - 10) + " - $50.00"
                  "\r\n\r\nIf you have any questions, please contact us."
                  "\r\n\r\nRegards,\r\nTessaly Builders");
  }
}

using Mode = ui::Script::Mode;
class VendorNoticeRun : public VendorNotices, public ::testing::WithParamInterface<Mode> {};

// The payables check runs to e-mail, and the e-mail run for the chosen journal: a notice per
// payment, sorted by vendor; an EFT payment whose voucher is stored with its line sends the voucher
// with the fixed text; both reach the server.
TEST_P(VendorNoticeRun, AJournalsPaymentsAreNotifiedAndAnEftVoucherIsAttached) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testfx::SmtpServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.failure();
  const std::string folder = co.folder();
  INIPATH = folder;
  DATAPATH = folder;
  APPDATAFOLDER = folder;
  rt::putIni("Email", "Server", "127.0.0.1", folder + "/CVSetup.ini");
  rt::putIni("Email", "Port", std::to_string(smtp.port()), folder + "/CVSetup.ini");
  USERID = "ABC";
  ASSERT_TRUE(co.addUser("ABC", 1, 1, "11111111111111111111", [](USERFILE_Record& u) { u.Email = "pat@example.com"; }));
  vendor(1, "Zenith, Concrete", "zc@example.com", "Max");
  vendor(2, "Basin Lumber", "bl@example.com", "");
  payment(1, "1001", 8, 0, {{"Z-1", "T", 120}});
  const std::uint32_t eft = payment(2, "EFT0004", 8, 0, {{"B-1", "S", 80}});
  payment(2, "1003", 9, 0, {{"B-2", "T", 10}});   // another journal
  const std::string pdf = folder + "/eft.pdf";
  ASSERT_TRUE(rt::writeFileAtomic(pdf, "%PDF-1.4 the transfer"));
  db::clear(IMG.file());
  ASSERT_TRUE(db::primeAutoNumber(IMG.KEYRECORDID));
  IMG.Type = "GLTrans";
  IMG.NumericID = eft;
  IMG.FileName = pdf;
  ASSERT_TRUE(db::add(IMG.file()) && STOREIMAGEFILE());
  ASSERT_TRUE(rt::removeFile(pdf));
  const std::string mode = GetParam() == Mode::Qt ? "qt" : "headless";
  ui::Script s(GetParam());
  s.timeout(std::chrono::seconds(120));
  s.on("BrowseEmailVouchers")
      .expectRows("?List", {"9|Payments processed " + ejtDate(payDay) + "|1",
                            "8|Payments processed " + ejtDate(payDay) + "|2"})
      .choose("?List", 2)
      .snapshot((std::filesystem::current_path() / ("cvn_email_runs_" + mode + ".png")).string())
      .press("&Proceed");
  s.on("EmailVouchers")
      .expectRows("?List", {"||2|Basin Lumber|bl@example.com|Valid", "||1|Zenith Concrete|zc@example.com|Valid"})
      .expect("?Subject", "Notification of payment from Tessaly Builders")
      .snapshot((std::filesystem::current_path() / ("cvn_email_vendors_" + mode + ".png")).string())
      .press("Send Email");
  s.answer("Email Sending", "OK");
  s.on("EmailVouchers").press("Close");
  s.on("BrowseEmailVouchers").press("Close");
  s.run([] { cvnpr::BrowseEmailVouchers(); });
  EXPECT_EQ(REPORTFILTER.clip(), "APChecks");
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Email(s) Sent Successfully"));
  const auto& q = cvnpr::PaycheckRun().EmailQueue;
  ASSERT_EQ(q.size(), 2u);
  EXPECT_EQ(q[0].EQPASSWORD, 2);
  EXPECT_EQ(q[0].EQEMAILMESSAGETEXT,
            ",\r\n\r\nA payment has been issued to your company via Electronic Funds Transfer. A voucher is attached "
            "explaining the transfer.\r\n\r\nRegards,\r\nTessaly Builders");
  EXPECT_EQ(q[1].EQPASSWORD, 0);
  EXPECT_EQ(q[1].EQEMAILMESSAGETEXT.rfind("To whom it may concern:\r\n\r\nThis email is to inform you that Zenith, "
                                          "Concrete has been issued a payment in the amount of $120.00 by check number 1001",
                                          0),
            0u)
      << q[1].EQEMAILMESSAGETEXT;
  auto got = smtp.waitForMessages(2);
  ASSERT_EQ(got.size(), 2u);
  std::map<std::string, testfx::ReceivedMail> byTo;
  for (const auto& m : got) byTo[m.rcptTo.at(0)] = m;
  EXPECT_EQ(byTo["bl@example.com"].attachments["Voucher #EFT0004.pdf"], "%PDF-1.4 the transfer");
  EXPECT_TRUE(byTo["zc@example.com"].attachments.empty());
  EXPECT_EQ(byTo["zc@example.com"].subject, "Notification of payment from Tessaly Builders");
  EXPECT_FALSE(rt::fileExists(cvnpr::PaycheckPdfFolder() + "Voucher #EFT0004.pdf"));   // removed at closing
}

INSTANTIATE_TEST_SUITE_P(Modes, VendorNoticeRun, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

}  // namespace
