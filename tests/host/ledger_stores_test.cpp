// The payroll's ledger of one small company, worked by hand, on the embedded store and on a server: a
// week of a line on a ledger account, a line on equipment and a line on a job posted through Payroll
// Processing, paid by the paycheck run and voided; a hand check; the employer's shares figured for the
// whole check (railroad tax, disability insurance, deduction matching, union) charged to the lines
// that bore them, through a paycheck and a hand check and their voids; a line naming an account the
// chart does not hold refused with nothing posted; a line another program changes after the posting
// read it never posted as it was; and a posting whose program is killed midway keeping neither its
// checks nor its ledger lines.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "host/company.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/ledger_balance.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/fiscal_year.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/post_batch.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

const long kLedgerEnd = rt::date(3, 13, 2026);  // a Friday

// The accounts the company's chart holds.
const char* const kLedgerChart[] = {"1000", "1010", "2100", "2110", "2111", "2120", "2121", "2130", "2140",
                                    "2150", "2160", "2170", "2190", "5100", "5150", "5200", "5300", "5400",
                                    "5500", "6100", "6200", "6300", "6400", "9999"};

class HostLedger : public hosttest::StoresFolder {
 protected:
  void SetUp() override {
    makeFolder();
    if (IsSkipped() || HasFatalFailure()) return;
    host::Company co;
    ASSERT_NO_FATAL_FAILURE(signOn(co));
    ASSERT_TRUE(testfx::AddFiscalYear(2026));
    setUpCompany();
    host::signOff();
  }
  void TearDown() override { COSTCODELEN = 0; }

  // Social Security 6.2 %, Medicare 1.45 %, a federal table of 10 % above 10,000.00 a year. Time on
  // ledger accounts distributes its FICA where the wages went, time on equipment charges it to 6100,
  // time on jobs to cost code 100 as burden (5400); a job's labor is charged to 5200, equipment time
  // without an account of its own to 5300.
  void setUpCompany() {
    db::OpenTables t({&SYS.file(), &PRE.file(), &PRTT.file(), &PRTI.file(), &GLM.file(), &JCH.file(), &JCC.file(),
                      &JCD.file(), &EQH.file(), &PRB.file()});
    COSTCODELEN = 3;
    hosttest::ficaRates();
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.PRChecking = "1000";
    SYS.DDCashAccount = "1010";
    SYS.FederalTax = "2100";
    SYS.SSDeduct = "2110";
    SYS.SSAccrual = "2111";
    SYS.MCDeduct = "2120";
    SYS.MCAccrual = "2121";
    SYS.WagesPayable = "2190";
    SYS.MissingAccounts = "9999";
    SYS.LaborCostsOpenJobs = "5200";
    SYS.EquipmentCostsOpenJobs = "5300";
    SYS.BurdenCostsOpenJobs = "5400";
    SYS.OfficeAccrualsFICA = "Distribute";
    SYS.EquipmentAccrualsFICA = "6100";
    SYS.FieldAccrualsFICA = "100B";
    SYS.FedUnempAcct = "";
    SYS.VacationPayCostCode = "900";
    SYS.VacationPay = "5150";
    ASSERT_TRUE(db::put(SYS.file()));
    for (const char* a : kLedgerChart) {
      db::clear(GLM.file());
      GLM.Account = a;
      GLM.Description = std::string("Account ") + a;
      ASSERT_TRUE(db::add(GLM.file()));
    }
    db::clear(JCH.file());
    JCH.JobID = "2601";
    JCH.JobName = "Annex";
    JCH.Active = 1;
    ASSERT_TRUE(db::add(JCH.file()));
    db::clear(JCC.file());
    JCC.RecordID = "2601      100";
    JCC.JobID = "2601";
    JCC.CostCode = "100";
    ASSERT_TRUE(db::add(JCC.file()));
    db::clear(JCC.file());
    JCC.RecordID = "2601      900";
    JCC.JobID = "2601";
    JCC.CostCode = "900";
    ASSERT_TRUE(db::add(JCC.file()));
    db::clear(JCD.file());
    JCD.CostCode = "100";
    JCD.Description = "Field labor";
    ASSERT_TRUE(db::add(JCD.file()));
    db::clear(EQH.file());
    EQH.EquipmentID = "EX1";
    EQH.Description = "Excavator";
    EQH.Active = 1;
    ASSERT_TRUE(db::add(EQH.file()));
    const std::uint16_t table = hosttest::addTaxTable("US", 10.0, 10000);
    // Employee 30: 25.00 an hour.
    ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(30, "Thirty", table));
    db::clear(PRB.file());
    PRB.BatchID = 1;
    PRB.UserID = "ABC";
    PRB.Description = "Week";
    ASSERT_TRUE(db::add(PRB.file()));
  }

  // An entry of employee 30 in batch 1.
  static std::uint32_t entry(const char* type) { return hosttest::addEntry(1, 30, kLedgerEnd, type); }
  struct Line {
    const char* detailType;
    const char* account;
    const char* job;
    const char* equipment;
    int hours;
    int amount;  // a hand check's distribution
    const char* costCode = nullptr;  // a job line's: "100" unless said
    double rate = 0;                 // the line's own hourly rate (0: the employee's)
    std::uint16_t unionTable = 0;    // the line's union wage table
    int kind = 0;                    // the line's record type (0: hours 1, an amount 2)
  };
  static void line(std::uint32_t ts, const Line& l) {
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    PRTD.TimesheetID = static_cast<std::int32_t>(ts);
    PRTD.EmployeeID = 30;
    PRTD.BatchID = 1;
    PRTD.RecordType = static_cast<std::uint8_t>(l.kind ? l.kind : l.amount ? 2 : 1);
    PRTD.Date = kLedgerEnd;
    PRTD.DetailType = l.detailType;
    PRTD.GLAccount = l.account;
    PRTD.JobID = l.job;
    PRTD.CostCode = l.costCode ? l.costCode : *l.job ? "100" : "";
    PRTD.EquipmentID = l.equipment;
    PRTD.RegHours = Decimal(l.hours);
    PRTD.Amount = Decimal(l.amount);
    PRTD.RegRate = l.rate;
    PRTD.FRTable = l.unionTable;
    ASSERT_TRUE(db::add(PRTD.file()));
  }
  // The week: 8 hours on account 5100, 8 on the excavator, 24 on job 2601 (40 x 25.00 = 1,000.00).
  static void week() {
    const std::uint32_t ts = entry("T");
    line(ts, {"G/L Account", "5100", "", "", 8, 0});
    line(ts, {"Equipment", "", "", "EX1", 8, 0});
    line(ts, {"Job", "", "2601", "", 24, 0});
  }

  // Each account's ledger balance, as "account amount" where it is not 0.00; the payroll lines'
  // sum must be 0.00 (every debit has its credit).
  static std::map<std::string, std::string> balances() {
    std::map<std::string, std::string> out;
    Decimal sum;
    db::OpenTables t({&GLT.file()});
    db::clear(GLT.file());
    if (db::set(GLT.file()))
      while (db::next(GLT.file())) sum += GLT.Amount.value();
    EXPECT_EQ(sum.toString(2), "0.00");
    for (const char* a : kLedgerChart)
      if (const Decimal b = suite::LedgerBalance(a); !b.isZero()) out[a] = b.toString(2);
    return out;
  }

  // The company of the employer's shares: a railroad company (tier II 4.9 % and 13.1 % to 137,700.00,
  // accrued to 2160, withheld to 2170); job time's unemployment distributed to 6200, matching to 6300,
  // union to 6400; employee 30 in a state with disability insurance (1 % withheld, 0.5 % the
  // employer's, to 2130); deduction 10, 0.50 an hour, matched in full, and deduction 11, 4 % of
  // gross, matched half (to 2140); union wage table 7, the employer's fringe 1, 2.00 an hour, to its
  // fund (2150).
  static void sharesCompany() {
    db::OpenTables t({&SYS.file(), &PRE.file(), &PRS.file(), &PRD.file(), &PRED.file(), &PRUT.file(), &PRUD.file(),
                      &PRF.file()});
    db::clear(SYS.file());
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.PayrollType = 1;
    SYS.T2EMPLERATE = 4.9;
    SYS.T2EMPLRRATE = 13.1;
    SYS.T2EMPLELIMIT = 137700;
    SYS.T2EMPLRLIMIT = 137700;
    SYS.T2Accrual = "2160";
    SYS.T2Deduct = "2170";
    SYS.FieldAccrualsUnemployment = "6200";
    SYS.FieldAccrualsMatch = "6300";
    SYS.UnionAccruals = "6400";
    ASSERT_TRUE(db::put(SYS.file()));
    db::clear(PRS.file());
    PRS.StateID = "CA";
    PRS.SDIRate = Decimal(1);
    PRS.SDIEmplrRate = Decimal::fromRaw(5, 1);
    PRS.SDIWageLimit = Decimal(100000);
    PRS.SDIAccount = "2130";
    ASSERT_TRUE(db::add(PRS.file()));
    PRE.EmployeeID = 30;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = "CA";
    ASSERT_TRUE(db::put(PRE.file()));
    for (auto [number, type, rate, match] : {std::tuple{10, "Amount per Hour", 0.5, 100.0},
                                             std::tuple{11, "Percent of Gross", 4.0, 50.0}}) {
      db::clear(PRD.file());
      PRD.DedNumber = number;
      PRD.Description = type;
      PRD.Type = type;
      PRD.LimitBase = "Deduction";
      PRD.GLAccount = "2170";
      PRD.EmployerMatch = 1;
      PRD.MatchPercent = Decimal::fromDouble(match, 1);
      PRD.MatchGLAccount = "2140";
      ASSERT_TRUE(db::add(PRD.file()));
      db::clear(PRED.file());
      ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
      PRED.EmployeeID = 30;
      PRED.DedNumber = number;
      PRED.Priority = 3000u + number;
      PRED.Rate = rate;
      ASSERT_TRUE(db::add(PRED.file()));
    }
    db::clear(PRF.file());
    PRF.FringeID = 1;
    PRF.PaidBy = "Employer";
    PRF.Description = "Pension fund";
    PRF.Account = "2150";
    ASSERT_TRUE(db::add(PRF.file()));
    db::clear(PRUT.file());
    PRUT.TableID = 7;
    PRUT.Description = "Laborers";
    ASSERT_TRUE(db::add(PRUT.file()));
    db::clear(PRUD.file());
    PRUD.TableID = 7;
    PRUD.FringeID = 1;
    PRUD.Type = "H";
    PRUD.Rate = 2;
    PRUD.PaidBy = "Employer";
    ASSERT_TRUE(db::add(PRUD.file()));
  }

  // A deposit by a deduction: deduction 9 "Direct Deposit", 100 % of net pay with a minimum net pay of
  // 200.00 kept for a paper check. Its definition names wages payable (2190), as the deduction form
  // keeps it for every direct-deposit deduction, whatever was typed: the deposit is paid all the same
  // from the deposit cash account (1010), and wages payable is cleared by the check and the deposit.
  // `fullAmount`: the employee is also marked as paid in full by direct deposit.
  static void depositByDeduction(bool fullAmount) {
    db::OpenTables t({&PRE.file(), &PRD.file(), &PRED.file(), &PRDD.file()});
    db::clear(PRD.file());
    PRD.DedNumber = 9;
    PRD.Description = "Direct Deposit";
    PRD.Abbreviation = "DD";
    PRD.Type = "Percent of Net";
    PRD.DirectDeposit = 1;
    PRD.GLAccount = "2190";
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRDD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDD.KEYRECORDID));
    PRDD.EmployeeID = 30;
    PRDD.BankName = "Republic Bank";
    PRDD.Routing = "083000108";
    PRDD.Account = "7700930";
    PRDD.Type = "C";
    ASSERT_TRUE(db::add(PRDD.file()));
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = 30;
    PRED.DedNumber = 9;
    PRED.Priority = 3099;
    PRED.Rate = 100;
    PRED.NetLimit = Decimal(200);
    PRED.DDAccountType = "C";
    PRED.DDAccountID = PRDD.RecordID;
    ASSERT_TRUE(db::add(PRED.file()));
    PRE.EmployeeID = 30;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = fullAmount ? 1 : 0;
    PRE.DirectDepAccountNumber = fullAmount ? std::to_string(PRDD.RecordID) : std::string();
    ASSERT_TRUE(db::put(PRE.file()));
  }

  // Check 1003: 40 hours at 34.50 on account 5100, gross 1,380.00, of which the deposit takes all but
  // the minimum net pay of 200.00, which is paid by the check. Paid in full by direct deposit
  // (`fullAmount`), the employee gets voucher DD5001 for the deposit beside the check, as the run prints
  // them: the transaction keeps the check, its net pay is not a deposit, and both numbers are registered.
  static void depositCheck1003(bool fullAmount) {
    COSTCODELEN = 3;
    db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRTRD.file(), &SYS.file(), &GLT.file(),
                      &PRNUM.file()});
    ASSERT_NO_FATAL_FAILURE(depositByDeduction(fullAmount));
    const std::uint32_t ts = entry("T");
    line(ts, {"G/L Account", "5100", "", "", 40, 0, nullptr, 34.5});
    ui::Script post;
    ASSERT_TRUE(hosttest::postBatchOne(post));
    // Posted: Social Security 6.2 % of 1,380.00 = 85.56, Medicare 1.45 % = 20.01, accrued as withheld
    // and distributed where the wages went.
    //   5100  1,380.00 + 85.56 + 20.01 = 1,485.57
    //   2190  -1,380.00; 2111 -85.56; 2121 -20.01          debits 1,485.57 = credits 1,485.57
    using Rows = std::map<std::string, std::string>;
    EXPECT_EQ(balances(), (Rows{{"5100", "1485.57"}, {"2190", "-1380.00"}, {"2111", "-85.56"}, {"2121", "-20.01"}}));
    // Federal (1,380.00 x 52 - 10,000.00) x 10 % / 52 = 6,176.00 / 52 = 118.77; net after taxes
    // 1,380.00 - 118.77 - 85.56 - 20.01 = 1,155.66; the deposit takes it down to 200.00: 955.66.
    ASSERT_TRUE(hosttest::firstCheck(30));
    EXPECT_EQ(PRTR.Federal.value().toString(2), "118.77");
    EXPECT_EQ(PRTR.NetPay.value().toString(2), "200.00");
    PRTRD.TransID = PRTR.TransID;
    ASSERT_TRUE(db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID) && db::next(PRTRD.file()) && PRTRD.TransID == PRTR.TransID);
    EXPECT_EQ(int(PRTRD.DedNumber), 9);
    EXPECT_EQ(PRTRD.Amount.value().toString(2), "955.66");
    ASSERT_TRUE(hosttest::firstCheck(30));
    if (fullAmount) PRTR.VoucherNo = "DD5001";
    ACCOUNTFIELD = "1000";
    DDCASHACCOUNT = "1010";
    ASSERT_NO_FATAL_FAILURE(hosttest::payCheck("1003", kLedgerEnd));
    ASSERT_TRUE(hosttest::firstCheck(30));
    EXPECT_EQ(PRTR.DirectDeposit, 0);
    EXPECT_EQ(PRTR.CheckingAccount.clip(), "1000");
    for (auto [account, number] : {std::pair{"1000", "1003"}, std::pair{"1010", "DD5001"}}) {
      db::clear(PRNUM.file());
      PRNUM.Kind = "C";
      PRNUM.Account = account;
      PRNUM.Number = number;
      EXPECT_EQ(db::get(PRNUM.KEYNUMBER), fullAmount || std::string(number) == "1003") << number;
    }
    // Paid: wages payable debited 1,380.00 and so cleared; credited 1000 -200.00 (the check), 1010
    // -955.66 (the deposit), 2100 -118.77, 2110 -85.56, 2120 -20.01: 1,380.00 in all. Cash leaves both
    // accounts: 200.00 + 955.66 = 1,155.66, the net after taxes.
    const Rows paid{{"5100", "1485.57"}, {"2111", "-85.56"},  {"2121", "-20.01"}, {"1000", "-200.00"},
                    {"1010", "-955.66"}, {"2100", "-118.77"}, {"2110", "-85.56"}, {"2120", "-20.01"}};
    EXPECT_EQ(balances(), paid);
    ASSERT_TRUE(hosttest::postVoid(1, 30, "1003", kLedgerEnd));
    EXPECT_EQ(balances(), Rows{});
  }

  static long count(db::File& f) {
    db::OpenTables t({&f});
    return db::records(f);
  }
};

HOSTTEST_ON_BOTH_STORES(HostLedger);

TEST_P(HostLedger, AWeekPostedPaidAndVoidedAndAHandCheck) {
  host::Company co;
  signOn(co);
  COSTCODELEN = 3;
  db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &SYS.file(), &GLT.file()});
  week();
  ui::Script post;
  ASSERT_TRUE(hosttest::postBatchOne(post));
  // Gross 1,000.00; Social Security 6.2 % = 62.00 and Medicare 1.45 % = 14.50, accrued as withheld:
  // 15.30 on each 200.00 line (12.40 + 2.90), 45.90 on the job's 600.00 (37.20 + 8.70).
  //   5100  200.00 wages + 15.30 FICA where the wages went = 215.30
  //   5300  200.00 (equipment time, no account of its own)
  //   6100  15.30 (the equipment column's FICA)
  //   5200  600.00 (the job's labor)
  //   5400  45.90 (the job column's FICA: cost code 100, burden)
  //   2190  -1,000.00; 2111 -62.00; 2121 -14.50          debits 1,076.50 = credits 1,076.50
  using Rows = std::map<std::string, std::string>;
  EXPECT_EQ(balances(), (Rows{{"5100", "215.30"}, {"5300", "200.00"}, {"6100", "15.30"}, {"5200", "600.00"},
                              {"5400", "45.90"}, {"2190", "-1000.00"}, {"2111", "-62.00"}, {"2121", "-14.50"}}));

  // Paid by the run as check 501: federal (1,000.00 x 52 - 10,000.00) x 10 % / 52 = 4,200.00 / 52 =
  // 80.77; net 1,000.00 - 80.77 - 62.00 - 14.50 = 842.73.
  ASSERT_TRUE(hosttest::firstCheck(30));
  EXPECT_EQ(PRTR.NetPay.value().toString(2), "842.73");
  ASSERT_NO_FATAL_FAILURE(hosttest::payCheck("501", kLedgerEnd));
  // Wages payable 1,000.00 - 1,000.00 = 0.00; 1000 -842.73; 2100 -80.77; 2110 -62.00; 2120 -14.50.
  const Rows paid{{"5100", "215.30"}, {"5300", "200.00"}, {"6100", "15.30"}, {"5200", "600.00"},
                  {"5400", "45.90"},  {"2111", "-62.00"}, {"2121", "-14.50"}, {"1000", "-842.73"},
                  {"2100", "-80.77"}, {"2110", "-62.00"}, {"2120", "-14.50"}};
  EXPECT_EQ(balances(), paid);

  // Voided: every line the posting and the run wrote is reversed; nothing is left.
  ASSERT_TRUE(hosttest::postVoid(1, 30, "501", kLedgerEnd));
  EXPECT_EQ(balances(), Rows{});

  // A hand check 777 of 500.00 on account 5100: federal 50.00, Social Security 31.00, Medicare 7.25
  // as written, net 411.75; the employer's 31.00 + 7.25 = 38.25 accrued where the wages went.
  const std::uint32_t hc = entry("H");
  PRTH.CheckNo = "777";
  PRTH.NetPay = Decimal::fromRaw(41175, 2);
  PRTH.Federal = Decimal(50);
  PRTH.SocSec = Decimal(31);
  PRTH.Medicare = Decimal::fromRaw(725, 2);
  ASSERT_TRUE(db::put(PRTH.file()));
  line(hc, {"G/L Account", "5100", "", "", 0, 500});
  ASSERT_TRUE(hosttest::postBatch(1));
  EXPECT_EQ(balances(), (Rows{{"5100", "538.25"}, {"2111", "-31.00"}, {"2121", "-7.25"}, {"1000", "-411.75"},
                              {"2100", "-50.00"}, {"2110", "-31.00"}, {"2120", "-7.25"}}));
  host::signOff();
}

// Vacation taken on a job (the company's vacation cost code 900) is charged to the vacation pay
// account; a check paid in full by direct deposit credits the deposit cash account, not checking.
TEST_P(HostLedger, VacationOnAJobAndADirectDeposit) {
  host::Company co;
  signOn(co);
  COSTCODELEN = 3;
  db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &SYS.file(), &GLT.file()});
  const std::uint32_t ts = entry("T");
  line(ts, {"Job", "", "2601", "", 8, 0});
  line(ts, {"Job", "", "2601", "", 8, 0, "900"});
  ui::Script post;
  ASSERT_TRUE(hosttest::postBatchOne(post));
  ASSERT_TRUE(hosttest::firstCheck(30));
  // Gross 16 x 25.00 = 400.00; federal (400.00 x 52 - 10,000.00) x 10 % / 52 = 1,080.00 / 52 = 20.77;
  // Social Security 24.80, Medicare 5.80; net 400.00 - 20.77 - 24.80 - 5.80 = 348.63.
  EXPECT_EQ(PRTR.NetPay.value().toString(2), "348.63");
  {
    // The employee takes his whole net pay by direct deposit: the run pays him a voucher.
    db::OpenTables e({&PRE.file()});
    PRE.EmployeeID = 30;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = 1;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::payCheck("DD5001", kLedgerEnd));
  //   5200 200.00 labor; 5150 200.00 vacation; 5400 2 x 15.30 = 30.60 FICA (job column: burden)
  //   1010 -348.63 (the deposit); 2100 -20.77; 2110 and 2111 -24.80; 2120 and 2121 -5.80
  using Rows = std::map<std::string, std::string>;
  EXPECT_EQ(balances(), (Rows{{"5200", "200.00"}, {"5150", "200.00"}, {"5400", "30.60"}, {"1010", "-348.63"},
                              {"2100", "-20.77"}, {"2110", "-24.80"}, {"2111", "-24.80"}, {"2120", "-5.80"},
                              {"2121", "-5.80"}}));
  host::signOff();
}

TEST_P(HostLedger, ADepositByADeductionIsPaidFromTheDepositCashAccount) {
  host::Company co;
  signOn(co);
  depositCheck1003(false);
  host::signOff();
}

TEST_P(HostLedger, TheNetPayADepositLeavesIsPaidByCheckBesideTheVoucher) {
  host::Company co;
  signOn(co);
  depositCheck1003(true);
  host::signOff();
}

// The employer's shares the check figures as a whole are charged to the lines by what each bore of
// them: railroad tax by the lines' tier I wages, disability insurance by their disability wages (on
// the unemployment row of the distribution), a deduction's match by the lines' hours where the
// deduction is an amount per hour and by their gross where it is a percent of gross, union by each
// line's own fringes. The company of sharesCompany(); the week:
//   A  8 hours at 37.50 on account 5100                        300.00
//   B  32 hours at 25.00 on job 2601 (cost code 100), union     800.00   gross 1,100.00, 40 hours
// The distribution: time on ledger accounts "Distribute" in every row (to 5100); job time FICA to
// burden (5400), unemployment 6200, matching 6300, union 6400.
TEST_P(HostLedger, TheEmployersSharesAreChargedToTheLinesThatBoreThem) {
  host::Company co;
  signOn(co);
  COSTCODELEN = 3;
  db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &SYS.file(), &GLT.file(), &PRE.file(),
                    &PRS.file(), &PRD.file(), &PRED.file(), &PRUT.file(), &PRUD.file(), &PRF.file()});
  ASSERT_NO_FATAL_FAILURE(sharesCompany());
  const std::uint32_t ts = entry("T");
  line(ts, {"G/L Account", "5100", "", "", 8, 0, nullptr, 37.5});
  line(ts, {"Job", "", "2601", "", 32, 0, nullptr, 0, 7});
  ui::Script post;
  ASSERT_TRUE(hosttest::postBatchOne(post));

  // What the check figured, and what each line bore (A 300.00 of 1,100.00 wages, 8 of 40 hours):
  //   figure               check                                         A        B
  //   tier I               68.20 + 15.95 (6.2 %, 1.45 %)                 22.95    61.20   by tier I wages
  //   railroad tax        144.10 (13.1 % of 1,100.00)                    39.30   104.80   by tier I wages
  //   disability            5.50 (0.5 % of 1,100.00)                      1.50     4.00   by disability wages
  //   match of 10          20.00 (40 h x 0.50, matched in full)           4.00    16.00   by hours
  //   match of 11          22.00 (4 % of 1,100.00 = 44.00, half)          6.00    16.00   by gross
  //   union                64.00 (32 h x 2.00, B's table only)            0.00    64.00   by the line's fringes
  // By gross alone A would have taken 3/11 of the matches (11.45) and of union (17.45), and the
  // railroad tax would have gone whole to B.
  //   5100  300.00 + 22.95 + 39.30 + 1.50 + 4.00 + 6.00 = 373.75     5200  800.00 (B's labor)
  //   5400  61.20 + 104.80 = 166.00                                  6200  4.00
  //   6300  16.00 + 16.00 = 32.00                                    6400  64.00
  //   credits: 2190 -1,100.00; 2111 -68.20; 2121 -15.95; 2160 -144.10; 2130 -5.50; 2140 -42.00;
  //   2150 -64.00                                debits 1,439.75 = credits 1,439.75
  using Rows = std::map<std::string, std::string>;
  const Rows posted{{"5100", "373.75"}, {"5200", "800.00"},  {"5400", "166.00"}, {"6200", "4.00"},
                    {"6300", "32.00"},  {"6400", "64.00"},   {"2190", "-1100.00"}, {"2111", "-68.20"},
                    {"2121", "-15.95"}, {"2160", "-144.10"}, {"2130", "-5.50"},  {"2140", "-42.00"},
                    {"2150", "-64.00"}};
  EXPECT_EQ(balances(), posted);
  ASSERT_TRUE(hosttest::firstCheck(30));
  EXPECT_EQ(PRTR.SDIAccrued.value().toString(2), "5.50");
  EXPECT_EQ(PRTR.T2Accrued.value().toString(2), "144.10");

  // Paid as check 601 and voided: every line of the posting and of the run is reversed.
  ASSERT_NO_FATAL_FAILURE(hosttest::payCheck("601", kLedgerEnd));
  // The run: the employee's disability 1 % = 11.00 beside the employer's 5.50 in 2130.
  EXPECT_EQ(balances()["2130"], "-16.50");
  ASSERT_TRUE(hosttest::postVoid(1, 30, "601", kLedgerEnd));
  EXPECT_EQ(balances(), Rows{});
  host::signOff();
}

// A hand check of the same pay shares its employer's figures the same way: A's 300.00 written with no
// hours, so deduction 10's match (an amount per hour) is all B's; its void gives every line back.
TEST_P(HostLedger, AHandChecksSharesFollowItsLinesAndItsVoidGivesThemBack) {
  host::Company co;
  signOn(co);
  COSTCODELEN = 3;
  ASSERT_NO_FATAL_FAILURE(sharesCompany());
  db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &GLT.file(), &PRHCD.file()});
  // Written: federal 90.00, tier I 68.20 and 15.95, tier II 53.90, disability 11.00, deductions 10
  // (20.00) and 11 (44.00); net 1,100.00 - 90.00 - 68.20 - 15.95 - 53.90 - 11.00 - 64.00 = 796.95.
  const std::uint32_t hc = entry("H");
  PRTH.CheckNo = "778";
  PRTH.NetPay = Decimal::fromRaw(79695, 2);
  PRTH.Federal = Decimal(90);
  PRTH.SocSec = Decimal::fromRaw(6820, 2);
  PRTH.Medicare = Decimal::fromRaw(1595, 2);
  PRTH.Tier2 = Decimal::fromRaw(5390, 2);
  PRTH.SDI = Decimal(11);
  ASSERT_TRUE(db::put(PRTH.file()));
  line(hc, {"G/L Account", "5100", "", "", 0, 300});
  line(hc, {"Job", "", "2601", "", 32, 800, nullptr, 0, 7});
  for (auto [number, amount] : {std::pair{10, 20}, std::pair{11, 44}}) {
    db::clear(PRHCD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRHCD.KEYRECORDID));
    PRHCD.TimesheetID = hc;
    PRHCD.EmployeeID = 30;
    PRHCD.DedNumber = number;
    PRHCD.Amount = Decimal(amount);
    ASSERT_TRUE(db::add(PRHCD.file()));
  }
  ASSERT_TRUE(hosttest::postBatch(1));
  // The employer's figures as on the week's check; the match of 10 (20.00) by hours: A 0 of 32, so
  // B 20.00; of 11 (22.00) by gross: A 6.00, B 16.00.
  //   5100  300.00 + 22.95 + 39.30 + 1.50 + 6.00 = 369.75    5200 800.00    5400 166.00
  //   6200  4.00    6300 20.00 + 16.00 = 36.00    6400 64.00
  // Paid at its posting: wages payable 1,100.00 - 1,100.00 = 0.00; 1000 -796.95; 2100 -90.00;
  // 2110 -68.20; 2120 -15.95; 2170 -53.90 - 64.00 = -117.90; 2130 -5.50 - 11.00 = -16.50;
  // accrued 2111 -68.20, 2121 -15.95, 2160 -144.10, 2140 -42.00, 2150 -64.00.
  using Rows = std::map<std::string, std::string>;
  EXPECT_EQ(balances(), (Rows{{"5100", "369.75"},  {"5200", "800.00"},  {"5400", "166.00"},   {"6200", "4.00"},
                              {"6300", "36.00"},   {"6400", "64.00"},   {"1000", "-796.95"},  {"2100", "-90.00"},
                              {"2110", "-68.20"},  {"2120", "-15.95"},  {"2170", "-117.90"},  {"2130", "-16.50"},
                              {"2111", "-68.20"},  {"2121", "-15.95"},  {"2160", "-144.10"},  {"2140", "-42.00"},
                              {"2150", "-64.00"}}));
  ASSERT_TRUE(hosttest::postVoid(1, 30, "778", kLedgerEnd));
  EXPECT_EQ(balances(), Rows{});
  host::signOff();
}

// Pay the check pays out beside its gross: a non-taxable reimbursement of 50.00 (charged to 5500) and
// the employer's union fringe paid to the employee in cash (1.00 an hour on the 24 job hours = 24.00):
// both are costs, both paid through wages payable, which the payment clears. A taxable fringe (0.50
// an hour = 12.00) is in the gross and taken back to its fund (2150): a union cost, not wages.
TEST_P(HostLedger, NonTaxablePayAndFringesAreChargedAndWagesPayableClears) {
  host::Company co;
  signOn(co);
  COSTCODELEN = 3;
  db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &SYS.file(), &GLT.file(), &PRUT.file(),
                    &PRUD.file(), &PRF.file()});
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.UnionAccruals = "6400";
  ASSERT_TRUE(db::put(SYS.file()));
  db::clear(PRUT.file());
  PRUT.TableID = 8;
  PRUT.Description = "Travel";
  ASSERT_TRUE(db::add(PRUT.file()));
  // Fringe 2 in cash, 1.00 an hour; fringe 3 taxable, 0.50 an hour, paid through the check.
  for (auto [fringe, rate, taxable] : {std::tuple{2, 1.0, 0}, std::tuple{3, 0.5, 1}}) {
    db::clear(PRF.file());
    PRF.FringeID = fringe;
    PRF.PaidBy = "Employer";
    PRF.PaidToEmployee = 1;
    PRF.Taxable = static_cast<std::uint8_t>(taxable);
    PRF.Account = "2150";
    ASSERT_TRUE(db::add(PRF.file()));
    db::clear(PRUD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRUD.KEYRECORDID));
    PRUD.TableID = 8;
    PRUD.FringeID = fringe;
    PRUD.Type = "H";
    PRUD.Rate = rate;
    PRUD.PaidBy = "Employer";
    PRUD.PaidToEmployee = 1;
    PRUD.Taxable = static_cast<std::uint8_t>(taxable);
    ASSERT_TRUE(db::add(PRUD.file()));
  }
  const std::uint32_t ts = entry("T");
  line(ts, {"G/L Account", "5100", "", "", 8, 0});
  line(ts, {"Equipment", "", "", "EX1", 8, 0});
  line(ts, {"Job", "", "2601", "", 24, 0, nullptr, 0, 8});
  line(ts, {"G/L Account", "5500", "", "", 0, 50, nullptr, 0, 0, 4});
  ui::Script post;
  ASSERT_TRUE(hosttest::postBatchOne(post));
  ASSERT_TRUE(hosttest::firstCheck(30));
  // Gross 1,000.00 + 12.00 = 1,012.00: federal (1,012.00 x 52 - 10,000.00) x 10 % / 52 = 4,262.40 / 52
  // = 81.97; Social Security 6.2 % = 62.74; Medicare 1.45 % = 14.67; net 1,000.00 + 50.00 + 24.00 -
  // 81.97 - 62.74 - 14.67 = 914.62.
  EXPECT_EQ(PRTR.GrossPay.value().toString(2), "1012.00");
  EXPECT_EQ(PRTR.NetPay.value().toString(2), "914.62");
  // The employer's 62.74 and 14.67 over the lines' wages 200 : 200 : 612: 12.40 + 2.90 on each 200.00
  // line, 62.74 - 24.80 = 37.94 and 14.67 - 5.80 = 8.87 on the job's.
  //   5100  200.00 + 15.30 = 215.30     5300 200.00     6100 15.30
  //   5200  612.00 - 12.00 = 600.00     5400 37.94 + 8.87 = 46.81
  //   5500  50.00     6400  24.00 + 12.00 = 36.00 (the job's union row)
  //   2190  -(1,012.00 - 12.00 + 50.00 + 24.00) = -1,074.00; 2150 -12.00; 2111 -62.74; 2121 -14.67
  //   debits 1,163.41 = credits 1,163.41
  using Rows = std::map<std::string, std::string>;
  EXPECT_EQ(balances(), (Rows{{"5100", "215.30"}, {"5300", "200.00"}, {"6100", "15.30"}, {"5200", "600.00"},
                              {"5400", "46.81"}, {"5500", "50.00"}, {"6400", "36.00"}, {"2190", "-1074.00"},
                              {"2150", "-12.00"}, {"2111", "-62.74"}, {"2121", "-14.67"}}));
  // Paid as check 501: wages payable 1,074.00 - (914.62 + 81.97 + 62.74 + 14.67) = 0.00.
  ASSERT_NO_FATAL_FAILURE(hosttest::payCheck("501", kLedgerEnd));
  Rows paid = balances();
  EXPECT_EQ(paid.count("2190"), 0u) << paid["2190"];
  EXPECT_EQ(paid["1000"], "-914.62");
  ASSERT_TRUE(hosttest::postVoid(1, 30, "501", kLedgerEnd));
  EXPECT_EQ(balances(), Rows{});
  host::signOff();
}

// A line on account 5999, which the chart does not hold: the posting is refused naming it, and
// nothing of the batch is posted (the good timesheet before it neither).
TEST_P(HostLedger, ALineOnAnAccountThatDoesNotExistIsRefusedWithNothingPosted) {
  host::Company co;
  signOn(co);
  COSTCODELEN = 3;
  {
    db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file()});
    week();
    const std::uint32_t ts = entry("T");
    line(ts, {"G/L Account", "5999", "", "", 8, 0});
  }
  ui::Script post;
  EXPECT_FALSE(hosttest::postBatchOne(post));
  std::string said;
  for (const std::string& l : post.transcript()) said += l + "\n";
  EXPECT_NE(said.find("names the account 5999 of a line, which is not in the chart of accounts"), std::string::npos)
      << said;
  EXPECT_NE(said.find("Nothing was posted."), std::string::npos) << said;
  EXPECT_EQ(count(PRTR.file()), 0);
  EXPECT_EQ(count(GLT.file()), 0);
  EXPECT_EQ(count(PRTH.file()), 2);
  host::signOff();
}

// The posting reads its batch before it writes: a line another program changes once the posting has
// read it (the second week's job line, 24 hours made 30, by a program that waits a moment at most) is
// never posted as it was read and then removed. On the embedded store the posting holds the company:
// the change waits and is refused, and the posting pays both weeks as read, 40 x 25.00 = 1,000.00 each.
// On the server the change is stored at once: the posting finds the line changed since it read it and
// stops with nothing posted, and the next posting pays the weeks as they are, 1,000.00 and
// (40 - 24 + 30) x 25.00 = 46 x 25.00 = 1,150.00.
TEST_P(HostLedger, ALineChangedAfterThePostingReadItIsNeverPostedAsItWas) {
  host::Company co;
  signOn(co);
  COSTCODELEN = 3;
  std::uint32_t jobLine = 0;
  {
    db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file()});
    week();
    week();
    jobLine = PRTD.DetailID;  // the second week's job line, added last
  }
  std::string other;  // what the other program did
  int calls = 0;
  suite::setPostingEntryPostedHook([&] {
    if (calls++) return;
    std::thread program([&] {
      if (!db::open(PRTD.file())) return;
      if (!db::beginTransaction({&PRTD.file()}, 0.3)) {
        other = "refused " + std::to_string(rt::errorCode());
      } else {
        PRTD.DetailID = jobLine;
        if (db::get(PRTD.KEYDETAILID)) {
          PRTD.RegHours = Decimal(30);
          other = db::put(PRTD.file()) && db::commit() ? "changed" : "not stored " + rt::error();
        }
        if (db::inTransaction()) db::rollback();
      }
      db::close(PRTD.file());
    });
    program.join();
  });
  struct Unhook {
    ~Unhook() { suite::setPostingEntryPostedHook({}); }
  } unhook;
  const auto grossPaid = [] {
    std::vector<std::string> out;
    db::OpenTables t({&PRTR.file()});
    db::clear(PRTR.file());
    if (db::set(PRTR.KEYTRANSID))
      while (db::next(PRTR.file())) out.push_back(PRTR.GrossPay.value().toString(2));
    return out;
  };
  ui::Script post;
  const bool posted = hosttest::postBatchOne(post);
  if (GetParam() == hosttest::Store::Sqlite) {
    EXPECT_EQ(other, "refused 32");
    EXPECT_TRUE(posted);
    EXPECT_EQ(grossPaid(), (std::vector<std::string>{"1000.00", "1000.00"}));
    EXPECT_EQ(count(PRTD.file()), 0);
  } else {
    EXPECT_EQ(other, "changed");
    EXPECT_FALSE(posted);
    std::string said;
    for (const std::string& l : post.transcript()) said += l + "\n";
    EXPECT_NE(said.find("Record Changed By Another Station.|Nothing was posted."), std::string::npos) << said;
    EXPECT_EQ(count(PRTR.file()), 0);
    EXPECT_EQ(count(GLT.file()), 0);
    EXPECT_EQ(count(PRTD.file()), 6);
    suite::setPostingEntryPostedHook({});
    ui::Script again;
    EXPECT_TRUE(hosttest::postBatchOne(again));
    EXPECT_EQ(grossPaid(), (std::vector<std::string>{"1000.00", "1150.00"}));
  }
  host::signOff();
}

// The program posting the week is killed once the first entry's transaction and ledger lines are
// written, before the posting's commit: the next program finds neither, and the batch as it was.
TEST_P(HostLedger, APostingKilledMidwayLeavesNeitherChecksNorLedgerLines) {
  {
    host::Company co;
    signOn(co);
    db::OpenTables t({&PRB.file(), &PRTH.file(), &PRTD.file()});
    week();
    week();
    host::signOff();
  }
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    host::Company co;
    std::string error;
    if (!co.open(folder_, error) || !host::signOn(co, "ABC", error)) ::_exit(2);
    COSTCODELEN = 3;
    suite::setPostingEntryPostedHook([] { ::kill(::getpid(), SIGKILL); });
    ui::Script s;
    hosttest::postBatchOne(s);
    ::_exit(3);  // not reached: the hook ends the program
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  host::Company co;
  signOn(co);
  EXPECT_EQ(count(PRTR.file()), 0);
  EXPECT_EQ(count(PRDET.file()), 0);
  EXPECT_EQ(count(GLT.file()), 0);
  EXPECT_EQ(count(PRTH.file()), 2);
  EXPECT_EQ(count(PRTD.file()), 6);
  host::signOff();
}

}  // namespace
