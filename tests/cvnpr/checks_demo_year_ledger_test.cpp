// The demonstration year's ledger, after the whole year is posted and paid: it balances, wages payable
// is cleared, and each accrual expense account holds what the paid checks accrued, summed from the
// checks' own rows as a clerk would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/suite/ledger_balance.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

namespace {

using rt::Decimal;

std::string dylMoney(const Decimal& d) { return d.toString(2); }

TEST(DemoYearLedger, BalancesClearsWagesPayableAndHoldsWhatTheChecksAccrued) {
  data::resetGlobals();
  std::unique_ptr<testfx::Company> company;
  std::string error;
  ASSERT_TRUE(testfx::DemoYearCompany(company, error)) << error;
  for (const char* t : {"PRTRANS", "PRTDED", "PRTFRNG", "PRFRINGE", "GLTRANS", "GLBAL", "GLFISCAL", "SYSTEMS", "PRDED"})
    company->open(t);

  // The ledger's payroll lines by account; every line written is a debit or a credit of the same year.
  std::map<std::string, Decimal> byAccount;
  std::map<long, Decimal> paidOut;  // by transaction: wages payable debited by the checks' payment
  Decimal debits, credits;
  db::clear(GLT.file());
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file())) {
    if (GLT.Source.clip() != "PR") continue;
    const Decimal amount = GLT.Amount.value();
    byAccount[GLT.Account.clip()] += amount;
    (amount.sign() > 0 ? debits : credits) += amount;
    if (GLT.Account.clip() == "2190" && GLT.Description.clip().find("Paycheck") != std::string::npos)
      paidOut[long(GLT.PRTransID)] += amount;
  }
  EXPECT_EQ(dylMoney(debits + credits), "0.00") << "debits " << dylMoney(debits) << " credits " << dylMoney(credits);
  // Each account's kept balance (GLBAL) is the sum of its lines.
  for (const auto& [account, sum] : byAccount)
    EXPECT_EQ(dylMoney(suite::LedgerBalance(account)), dylMoney(sum)) << account;
  EXPECT_EQ(dylMoney(byAccount["2190"]), "0.00");  // wages payable: every posted check paid

  // What the checks accrued, from each transaction row (voids and their reversals cancel): FICA and
  // unemployment, workers compensation, liability; the 401(k) match from the deduction rows; the
  // employer's union fringes kept as fringe rows.
  Decimal ficaUnemployment, workComp, liability, unpaid, match, unionFringes, wagesPaid, handChecks, employerFringes;
  std::vector<long> handCheckIds;
  int transactions = 0;
  db::clear(PRTR.file());
  ASSERT_TRUE(db::set(PRTR.file()));
  while (db::next(PRTR.file())) {
    ++transactions;
    ficaUnemployment += PRTR.SSAccrued.value() + PRTR.MCAccrued.value() + PRTR.T2Accrued.value() +
                        PRTR.FedUnemp.value() + PRTR.StateUnempAccr.value() +
                        PRTR.SDIAccrued.value();  // disability rides on the unemployment row (none here)
    workComp += PRTR.WCAccrued.value();
    employerFringes += PRTR.FREmplrTotal.value();
    liability += PRTR.LiabAccrued.value();
    if (PRTR.Paid != 1) unpaid += PRTR.GrossPay.value();
    // the gross less the taxable fringes, which are paid to their funds (the union accrual), and the
    // non-taxable pay paid beside it (none here)
    wagesPaid += PRTR.GrossPay.value() - PRTR.TXFringes.value() + PRTR.NonTaxPay.value();
    // A hand check is paid at its own posting: one journal posts and pays it.
    if (PRTR.Voided == 0 && long(PRTR.PostedJournalNo) == long(PRTR.PaidJournalNo)) {
      handChecks += PRTR.GrossPay.value();
      handCheckIds.push_back(long(PRTR.TransID));
    }
  }
  EXPECT_GT(transactions, 1000);
  EXPECT_EQ(dylMoney(unpaid), "0.00");
  // The deposits: every direct-deposit deduction (deduction 9, whose definition names wages payable,
  // as the deduction form keeps it) and the net pay of the checks paid in full by direct deposit.
  Decimal deposited;
  db::clear(PRTRD.file());
  ASSERT_TRUE(db::set(PRTRD.file()));
  while (db::next(PRTRD.file())) {
    match += PRTRD.Accrual ? PRTRD.Amount.value() : PRTRD.MatchAmount.value();
    if (!PRTRD.Accrual && PRTRD.DedNumber == 9) deposited += PRTRD.Amount.value();
  }
  PRD.DedNumber = 9;
  ASSERT_TRUE(db::get(PRD.KEYDEDNUMBER));
  EXPECT_EQ(int(PRD.DirectDeposit), 1);
  EXPECT_EQ(PRD.GLAccount.clip(), "2190");
  db::clear(PRTR.file());
  ASSERT_TRUE(db::set(PRTR.file()));
  while (db::next(PRTR.file()))
    if (PRTR.DirectDeposit == 1) deposited += PRTR.NetPay.value();
  // The deposits are paid from the direct-deposit cash account 1010, nothing else of it.
  EXPECT_GT(deposited.sign(), 0);
  EXPECT_EQ(dylMoney(byAccount["1010"]), dylMoney(Decimal() - deposited));
  db::clear(PRTF.file());
  ASSERT_TRUE(db::set(PRTF.file()));
  while (db::next(PRTF.file()))
    if (PRTF.PaidBy.clip() == "Employer") unionFringes += PRTF.Amount.value();  // to the funds or in cash

  // The company distributes FICA and unemployment to 6100 in every column, workers compensation to
  // 6110, liability to 6120, matching to 6130 and union to 6140.
  // FUTA: each check's FUTA wages x 0.6 %, rounded once a check (the 280,000.00 of the year's FUTA
  // wages, 7,000.00 for each of the 40, give 1,679.92 so; rounded line by line they gave 1,679.89);
  // state unemployment likewise, each check's wages in a state x its rate rounded once (12,531.42;
  // rounded line by line they gave 12,530.04)
  EXPECT_EQ(dylMoney(ficaUnemployment), "204445.45");  // 190,234.11 + 1,679.92 + 12,531.42
  EXPECT_EQ(dylMoney(byAccount["6100"]), dylMoney(ficaUnemployment));
  EXPECT_EQ(dylMoney(workComp), "103746.15");
  EXPECT_EQ(dylMoney(byAccount["6110"]), dylMoney(workComp));
  EXPECT_EQ(dylMoney(liability), "25469.82");
  EXPECT_EQ(dylMoney(byAccount["6120"]), dylMoney(liability));
  EXPECT_EQ(dylMoney(byAccount["6130"]), dylMoney(match));
  // Union: every employer's fringe, 330,513.12 paid to the funds and 27,240.50 taxable, paid through
  // the checks and taken back to the funds: 357,753.62, what the checks accrued (FREmplrTotal).
  EXPECT_EQ(dylMoney(unionFringes), "357753.62");
  EXPECT_EQ(dylMoney(unionFringes), dylMoney(employerFringes));
  EXPECT_EQ(dylMoney(byAccount["6140"]), dylMoney(unionFringes));
  // The wages: every line charged to its own account (5000 field, 5100 office) or, on a job, to the
  // job labor cost account 5200; together what wages payable was credited with.
  EXPECT_EQ(dylMoney(byAccount["5000"] + byAccount["5100"] + byAccount["5200"]), dylMoney(wagesPaid));
  EXPECT_EQ(dylMoney(byAccount["9999"]), "0.00");  // nothing left without an account

  // What the checks paid out took from wages payable: every check's payment, the lost check's
  // reversed by its void. The two hand checks, the lost check written again (964.00) and the
  // leaver's final pay (792.00), are paid at their posting; before hand checks wrote their payment
  // to the ledger, wages payable kept 2,625,622.13 - 1,756.00 = 2,623,866.13 of payments.
  EXPECT_EQ(handCheckIds.size(), 2u);
  EXPECT_EQ(dylMoney(handChecks), "1756.00");  // 964.00 + 792.00
  Decimal payments, byHand;
  for (const auto& [id, amount] : paidOut) {
    payments += amount;
    if (std::find(handCheckIds.begin(), handCheckIds.end(), id) != handCheckIds.end()) byHand += amount;
  }
  EXPECT_EQ(dylMoney(payments), dylMoney(wagesPaid));
  EXPECT_EQ(dylMoney(byHand), "1756.00");
  EXPECT_EQ(dylMoney(payments - byHand), "2623866.13");
}

}  // namespace
