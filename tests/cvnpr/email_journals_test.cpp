// The check runs to e-mail: the journals of the payroll runs with vouchers and of the payables check
// runs, as the list builds them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cvnpr/email/email.h"
#include "platform/data/globals.h"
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

}  // namespace
