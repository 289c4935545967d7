// The posting control's gross-to-net over a table of employees, and the posting of a paycheck run,
// on a small company whose setup gives every rate, limit and bracket line.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/check_run.h"
#include "cvnpr/email/email.h"
#include "platform/rt/datetime.h"
#include "platform/report/pdfedit.h"
#include "platform/rt/files.h"
#include "platform/suite/attachment_store.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/pdf_test_util.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/raw_sql.h"
#include "tests/fixtures/smtp_server.h"
#include "platform/data/mail.h"
#include "platform/rt/ini.h"

namespace {

class GrossToNetTest : public BatchFixture {
  public:
  std::uint16_t single = 0, married = 0, exempt = 0, stateTable = 0;

  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRTT.file(), &PRTI.file(), &PRD.file(), &PRED.file(), &PRES.file(), &PRTRD.file(), &GLT.file(), &PRP.file(),
                        &PRPS.file(), &PRCP.file(), &PRCH.file(), &GLBK.file(), &PRLIM.file()})
      ASSERT_TRUE(co.open(*f));
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.SSRATE2 = 6.2;   // the employee's withholding rate
    SYS.SSRATE = 7.0;    // the employer's accrual rate: withholding never uses it
    SYS.SSLIMIT = 100000;
    SYS.MCRATE = 1.45;
    SYS.EXEMPTIONAMT = 4000;
    SYS.PRChecking = "1010";
    SYS.WagesPayable = "2000";
    SYS.FederalTax = "2100";
    SYS.SSDeduct = "2110";
    SYS.MCDeduct = "2120";
    ASSERT_TRUE(db::put(SYS.file()));
    single = table("US", "Single", {{0, 0}, {7500, 10}, {19900, 12}, {57900, 22}});
    married = table("US", "Married", {{0, 0}, {19300, 10}, {44100, 12}, {120100, 22}});
    // An employee exempt from federal withholding is given a federal table without lines (one without a
    // federal table is refused by the posting).
    exempt = table("US", "Exempt", {});
    stateTable = table("UT", "Single", {{0, 4.5}});
    db::clear(PRS.file());
    PRS.StateID = "UT";
    PRS.Tax = 1;
    PRS.WithholdingAccount = "2140";
    ASSERT_TRUE(db::add(PRS.file()));
    deduction(1, "Retirement", "Percent of Gross", [](PRDED_Record& d) {
      d.ExemptFedTax = 1;
      d.ExemptStateTax = 1;
      d.EmployerMatch = 1;
      d.MatchPercent = 50;
    });
    deduction(2, "Union dues", "Flat Amount", [](PRDED_Record& d) { d.Limit = 100; });
    addBatch(1);
  }

  std::uint16_t table(const char* owner, const char* name, std::vector<std::pair<int, double>> lines) {
    db::clear(PRTT.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = owner;
    PRTT.TableName = name;
    EXPECT_TRUE(db::add(PRTT.file()));
    const std::uint16_t id = PRTT.TableID;
    for (auto [minimum, rate] : lines) {
      db::clear(PRTI.file());
      EXPECT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.TableID = id;
      PRTI.Minimum = minimum;
      PRTI.Rate = rate;
      EXPECT_TRUE(db::add(PRTI.file()));
    }
    return id;
  }
  void deduction(std::uint16_t n, const char* name, const char* type, const std::function<void(PRDED_Record&)>& more) {
    db::clear(PRD.file());
    PRD.DedNumber = n;
    PRD.Description = name;
    PRD.Type = type;
    PRD.LimitBase = "Deduction";
    PRD.GLAccount = "22" + std::to_string(n) + "0";
    more(PRD.record());
    ASSERT_TRUE(db::add(PRD.file()));
  }
  void employeeDeduction(std::uint16_t emp, std::uint16_t n, double rate) {
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = emp;
    PRED.DedNumber = n;
    PRED.Priority = static_cast<std::uint32_t>(emp * 100 + n);
    PRED.Rate = rate;
    ASSERT_TRUE(db::add(PRED.file()));
  }
  void employee(std::uint16_t id, std::uint16_t fedTable, bool fica, bool utah) {
    ASSERT_TRUE(co.addEmployee(id, "Worker", std::to_string(id), 1, [&](PREMP_Record& e) {
      e.TaxTable = fedTable;
      e.FICA = fica ? 1 : 0;
      e.PayPeriods = 52;
      e.RegularRate = 25;
      e.TaxState = utah ? "UT" : "";
    }));
    if (utah) {
      db::clear(PRES.file());
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = id;
      PRES.StateID = "UT";
      PRES.TaxTable = stateTable;
      ASSERT_TRUE(db::add(PRES.file()));
    }
  }
  // 40 regular hours at the employee's rate of 25.00.
  void week(std::uint16_t id) {
    const unsigned long ts = addEntry(1, id, end);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(40);
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  bool post() {
    TAGQUE.free();
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
  // Employees 20 and 21 with a posted week each; 21 is paid by a password-protected voucher sent by e-mail.
  void postTwoWithAProtectedVoucher() {
    employee(20, single, true, true);
    employee(21, married, true, false);
    PRE.EmployeeID = 21;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = 1;
    PRE.VoucherPassword = "s3cret";
    PRE.Email = "worker@example.com";
    ASSERT_TRUE(db::put(PRE.file()));
    week(20);
    week(21);
    ASSERT_TRUE(post());
  }
  // Whether a paycheck file of the run was stored with the journal (an IMAGES row naming it, with its
  // stored copy) and removed from the run's folder.
  static bool storedWithTheJournal(const std::string& name) {
    const db::OpenTables t({&IMG.file()});
    const std::string file = cvnpr::PaycheckPdfFolder() + name;
    if (rt::fileExists(file) || !db::set(IMG.file())) return false;
    while (db::next(IMG.file()))
      if (IMG.Type.clip() == "GLTrans" && suite::AttachmentOriginalName(IMG.FileName.clip()) == file &&
          rt::fileExists(suite::StoredAttachmentPath(IMG.RecordID, file)))
        return true;
    return false;
  }
  // The employee's posted transaction (not one a case put there before).
  PRTRANS_Record transactionOf(std::uint16_t id) {
    PRTRANS_Record found{};
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id)
        if (PRTR.PostedJournalNo != 0) found = PRTR.record();
    EXPECT_NE(found.PostedJournalNo, 0);
    PRTR.record() = found;
    return found;
  }
  // The paycheck posting of the printed checks (Paid 2), as a run calls it; true when it posted.
  static bool payPrinted() {
    POSTTYPE = data::PostPaychecks;
    DECIMALVARIABLE = 0;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
  // The employee's yearly row of a state for 2026 into PRPS; false when he has none.
  static bool stateYear(std::uint16_t emp, const char* state) {
    PRPS.EmployeeID = emp;
    PRPS.StateID = state;
    PRPS.EarningsYear = 2026;
    return db::get(PRPS.KEYEMPLOYEESTATEYEAR);
  }
  std::string dedOf(long trans, std::uint16_t n, bool match = false) {
    PRTRD.TransID = static_cast<std::int32_t>(trans);
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == trans)
        if (PRTRD.DedNumber == n) return (match ? PRTRD.MatchAmount.value() : PRTRD.Amount.value()).toString(2);
    return "none";
  }
};

TEST_F(GrossToNetTest, ATableOfEmployeesFromTheCompanysOwnSetup) {
  struct Case {
    const char* what;
    std::function<void(GrossToNetTest&, std::uint16_t)> setup;
    const char *federal, *ss, *mc, *state, *deductions, *net;
  };
  const Case cases[] = {
      {"single, state table", [](GrossToNetTest& t, std::uint16_t id) { t.employee(id, t.single, true, true); },
       "97.92", "62.00", "14.50", "45.00", "0.00", "780.58"},
      {"married, no state", [](GrossToNetTest& t, std::uint16_t id) { t.employee(id, t.married, true, false); },
       "65.92", "62.00", "14.50", "0.00", "0.00", "857.58"},
      {"exempt from every tax", [](GrossToNetTest& t, std::uint16_t id) { t.employee(id, t.exempt, false, false); },
       "0.00", "0.00", "0.00", "0.00", "0.00", "1000.00"},
      {"over the Social Security wage limit",
       [](GrossToNetTest& t, std::uint16_t id) {
         t.employee(id, t.married, true, false);
         ASSERT_TRUE(t.co.addTransaction(0, id, [&](PRTRANS_Record& r) {
           r.CheckDate = rt::date(2, 6, 2026);
           r.GrossPay = 99600;
           r.SSWages = 99600;
           r.MCWages = 99600;
         }));
       },
       "65.92", "24.80", "14.50", "0.00", "0.00", "894.78"},
      {"pre-tax deduction with a match",
       [](GrossToNetTest& t, std::uint16_t id) {
         t.employee(id, t.single, true, true);
         t.employeeDeduction(id, 1, 5);
       },
       "91.92", "62.00", "14.50", "42.75", "50.00", "738.83"},
      {"flat deduction up to its yearly limit",
       [](GrossToNetTest& t, std::uint16_t id) {
         t.employee(id, t.married, true, false);
         t.employeeDeduction(id, 2, 30);
         db::clear(PRTRD.file());
         ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
         PRTRD.EmployeeID = id;
         PRTRD.DedNumber = 2;
         PRTRD.Amount = 80;
         PRTRD.CheckDate = rt::date(2, 6, 2026);
         ASSERT_TRUE(db::add(PRTRD.file()));
       },
       "65.92", "62.00", "14.50", "0.00", "20.00", "837.58"},
  };
  std::uint16_t id = 20;
  for (const Case& c : cases) {
    c.setup(*this, id);
    week(id);
    ++id;
  }
  ASSERT_TRUE(post());
  id = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PRTRANS_Record r = transactionOf(id);
    EXPECT_EQ(r.GrossPay.value().toString(2), "1000.00");
    EXPECT_EQ(r.RegHours.value().toString(2), "40.00");
    EXPECT_EQ(r.Federal.value().toString(2), c.federal);
    EXPECT_EQ(r.SSWithheld.value().toString(2), c.ss);
    EXPECT_EQ(r.MCWithheld.value().toString(2), c.mc);
    EXPECT_EQ(r.State.value().toString(2), c.state);
    EXPECT_EQ(r.TotalDeductions.value().toString(2), c.deductions);
    EXPECT_EQ(r.NetPay.value().toString(2), c.net);
    EXPECT_EQ(r.Paid, 0);
    ++id;
  }
  const PRTRANS_Record pre = transactionOf(24);
  EXPECT_EQ(dedOf(pre.TransID, 1), "50.00");
  EXPECT_EQ(dedOf(pre.TransID, 1, true), "25.00");
  EXPECT_EQ(pre.FedWages.value().toString(2), "950.00");
  // The detail line carries the rate and the earnings.
  PRDET.TransID = pre.TransID;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID) && db::next(PRDET.file()));
  EXPECT_EQ(double(PRDET.RegRate), 25.0);
  EXPECT_EQ(PRDET.RegEarnings.value().toString(2), "1000.00");
}

TEST_F(GrossToNetTest, DeductionsNeverTakeNetPayBelowZero) {
  employee(30, exempt, false, false);
  employeeDeduction(30, 2, 30);
  const unsigned long ts = addEntry(1, 30, end);
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 30, end));
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegHours = rt::Decimal(1);  // 25.00 earned, 30.00 due
  ASSERT_TRUE(db::put(PRTD.file()));
  ASSERT_TRUE(post());
  const PRTRANS_Record r = transactionOf(30);
  EXPECT_EQ(dedOf(r.TransID, 2), "25.00");
  EXPECT_EQ(r.NetPay.value().toString(2), "0.00");
}

TEST_F(GrossToNetTest, APaycheckRunIsPaidAndBalancedInTheLedgerOrDiscardedAfterAPreview) {
  // Three fiscal periods: before the check, the check's month, and every day after it.
  for (db::File* f : {&GLF.file(), &GLBAL.file()}) ASSERT_TRUE(co.open(*f));
  for (auto [period, from, to] : {std::tuple{1, rt::date(1, 1, 2000), rt::date(2, 28, 2026)},
                                  std::tuple{2, rt::date(3, 1, 2026), rt::date(3, 31, 2026)},
                                  std::tuple{3, rt::date(4, 1, 2026), rt::date(12, 31, 2099)}}) {
    db::clear(GLF.file());
    GLF.FiscalPeriod = static_cast<std::uint16_t>(period);
    GLF.StartDate = from;
    GLF.EndDate = to;
    ASSERT_TRUE(db::add(GLF.file()));
  }
  auto balance = [](std::uint16_t period) {
    db::clear(GLBAL.file());
    GLBAL.Account = "1010";
    GLBAL.FiscalPeriod = period;
    return db::get(GLBAL.KEYACCOUNTPERIOD) ? GLBAL.Balance.value().toString(2) : std::string("none");
  };
  employee(20, single, true, true);
  week(20);
  ASSERT_TRUE(post());
  PRTRANS_Record r = transactionOf(20);
  // The run stamps the check in its own transaction; a preview's stamps are discarded.
  auto stamp = [&] {
    ASSERT_TRUE(db::beginTransaction({&PRTR.file(), &GLT.file()}, 1));
    PRTR.TransID = r.TransID;
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    PRTR.Paid = 2;
    PRTR.CheckNo = "1001";
    PRTR.CheckDate = end;
    ASSERT_TRUE(db::put(PRTR.file()));
  };
  stamp();
  POSTTYPE = data::PostPaychecks;
  DECIMALVARIABLE = 1;
  POSTINGCONTROL();
  EXPECT_FALSE(db::inTransaction());
  r = transactionOf(20);
  EXPECT_EQ(r.Paid, 0);
  EXPECT_EQ(PRTR.CheckNo.clip(), "");

  stamp();
  POSTTYPE = data::PostPaychecks;
  DECIMALVARIABLE = 0;
  POSTINGCONTROL();
  EXPECT_EQ(POSTTYPE, data::PostDone);
  EXPECT_FALSE(db::inTransaction());
  r = transactionOf(20);
  EXPECT_EQ(r.Paid, 1);
  rt::Decimal sum, checking;
  long lines = 0, posted = 0;
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file())) {
    sum += GLT.Amount.value();
    // The batch posting's lines (wages and accruals) were written before the check had its number.
    if (GLT.CheckNo.clip().empty()) {
      ++posted;
      continue;
    }
    ++lines;
    EXPECT_EQ(GLT.CheckNo.clip(), "1001");
    if (GLT.Account.clip() == "1010") checking += GLT.Amount.value();
  }
  EXPECT_EQ(lines, 6);  // wages payable, checking, federal, Social Security, Medicare, state
  EXPECT_EQ(posted, 5);  // wages and wages payable; FICA accrued, Social Security and Medicare accrued
  EXPECT_TRUE(sum.isZero());
  EXPECT_EQ(checking.toString(2), "-780.58");
  // The ledger's balances: from the check's period on, none before it.
  EXPECT_EQ(balance(1), "none");
  EXPECT_EQ(balance(2), "-780.58");
  EXPECT_EQ(balance(3), "-780.58");
  // The paid check joins the employee's yearly figures of its year.
  PRP.EmployeeID = 20;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(PRP.YTDFedGrossUser.value().toString(2), "1000.00");
  EXPECT_EQ(PRP.Q1FedTax.value().toString(2), "97.92");
  ASSERT_TRUE(stateYear(20, "UT"));
  EXPECT_EQ(PRPS.YTDStateTaxUser.value().toString(2), "45.00");

  // Two void entries of the check: it is reversed once, out of the year and the ledger.
  for (int i = 0; i < 2; ++i) {
    addEntry(1, 20, end, "V");
    PRTH.CheckNo = "1001";
    PRTH.VoidType = "B";
    ASSERT_TRUE(db::put(PRTH.file()));
  }
  ASSERT_TRUE(post());
  r = transactionOf(20);
  EXPECT_EQ(r.Voided, 1);
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_TRUE(PRP.YTDFedGrossUser.value().isZero());
  sum = rt::Decimal();
  checking = rt::Decimal();
  lines = 0;
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file())) {
    ++lines;
    sum += GLT.Amount.value();
    if (GLT.Account.clip() == "1010") checking += GLT.Amount.value();
  }
  EXPECT_EQ(lines, 22);  // the check's 6 and the posting's 5, each reversed
  EXPECT_TRUE(sum.isZero());
  EXPECT_TRUE(checking.isZero());
  EXPECT_EQ(balance(3), "0.00");
}

// A week whose second line names another withholding state: each state's tax is on its line, in its
// yearly row and to its own withholding account. The company's Utah row keeps no rule of residence (made
// by hand): the check takes the one the program carries for Utah in 2026, its tax on all the wages less the
// other state's (R865-9I-14(B)).
TEST_F(GrossToNetTest, ALineOfAnotherWithholdingStateIsTaxedKeptAndCreditedThere) {
  const std::uint16_t idaho = table("ID", "Single", {{0, 3}});
  db::clear(PRS.file());
  PRS.StateID = "ID";
  PRS.Tax = 1;
  PRS.WithholdingAccount = "2150";
  ASSERT_TRUE(db::add(PRS.file()));
  employee(20, single, true, true);
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 20;
  PRES.StateID = "ID";
  PRES.TaxTable = idaho;
  ASSERT_TRUE(db::add(PRES.file()));
  const unsigned long ts = addEntry(1, 20, end);
  for (auto [hours, state] : {std::pair{24, ""}, std::pair{16, "ID"}}) {  // 600.00 and 400.00 at 25.00
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 20, end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(hours);
    PRTD.State = state;
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  ASSERT_TRUE(post());
  PRTRANS_Record r = transactionOf(20);
  // ID 400 x 3 % = 12.00; UT 1,000 x 4.5 % = 45.00 less Idaho's 12.00 = 33.00 (its own lines alone: 27.00)
  EXPECT_EQ(r.State.value().toString(2), "45.00");
  EXPECT_EQ(r.TaxState.clip(), "UT");
  ASSERT_TRUE(db::beginTransaction({&PRTR.file(), &GLT.file()}, 1));
  PRTR.TransID = r.TransID;
  ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
  PRTR.Paid = 2;
  PRTR.CheckNo = "1001";
  PRTR.CheckDate = end;
  ASSERT_TRUE(db::put(PRTR.file()));
  ASSERT_TRUE(payPrinted());
  std::map<std::string, rt::Decimal> credits;
  rt::Decimal sum;
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file())) {
    credits[GLT.Account.clip()] += GLT.Amount.value();
    sum += GLT.Amount.value();
  }
  EXPECT_TRUE(sum.isZero());
  EXPECT_EQ(credits["2140"].toString(2), "-33.00");
  EXPECT_EQ(credits["2150"].toString(2), "-12.00");
  // Each state's yearly row: the wages it taxes (Utah all 1,000, Idaho its 400) and its tax.
  for (auto [state, gross, tax] : {std::tuple{"UT", "1000.00", "33.00"}, std::tuple{"ID", "400.00", "12.00"}}) {
    SCOPED_TRACE(state);
    ASSERT_TRUE(stateYear(20, state));
    EXPECT_EQ(PRPS.YTDStateGrossUser.value().toString(2), gross);
    EXPECT_EQ(PRPS.YTDStateTaxUser.value().toString(2), tax);
  }
}

// Two checks whose transactions lie far apart (other transactions between them): each is paid with
// its own lines and deductions, into its own employee's year, month and ledger.
TEST_F(GrossToNetTest, ChecksFarApartArePaidEachWithItsOwnLinesAndDeductions) {
  employee(20, single, true, true);
  employee(21, married, true, false);
  employeeDeduction(20, 1, 10);  // retirement, 10 % of gross
  employeeDeduction(21, 2, 30);  // union dues, 30.00 a check
  week(20);
  ASSERT_TRUE(post());
  // Transactions of another program between the two checks' (numbered up to 300).
  db::clear(PRTR.file());
  PRTR.TransID = 300;
  PRTR.EmployeeID = 99;
  ASSERT_TRUE(db::add(PRTR.file()));
  week(21);
  ASSERT_TRUE(post());
  const PRTRANS_Record first = transactionOf(20), second = transactionOf(21);
  ASSERT_GT(second.TransID - first.TransID, 256);
  ASSERT_TRUE(db::beginTransaction({&PRTR.file(), &GLT.file()}, 1));
  for (auto [trans, check] : {std::pair{first.TransID, "1001"}, std::pair{second.TransID, "1002"}}) {
    PRTR.TransID = trans;
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    PRTR.Paid = 2;
    PRTR.CheckNo = check;
    PRTR.CheckDate = end;
    ASSERT_TRUE(db::put(PRTR.file()));
  }
  ASSERT_TRUE(payPrinted());
  // Each check's ledger lines carry its own employee and transaction and balance; the deductions go to
  // their own accounts from their own check: 20's retirement 1,000.00 x 10 % = 100.00 to 2210, 21's
  // dues 30.00 to 2220; Utah's 4.5 % of 900.00 (the retirement is exempt from it) = 40.50 from 20's only.
  std::map<std::string, std::map<std::string, rt::Decimal>> credits;  // check -> account -> amount
  std::map<std::string, rt::Decimal> sums;
  ASSERT_TRUE(db::set(GLT.file()));
  while (db::next(GLT.file())) {
    const std::string check = GLT.CheckNo.clip();
    if (check.empty()) continue;  // the batch postings' lines
    EXPECT_EQ(GLT.EmployeeID, check == "1001" ? 20 : 21);
    EXPECT_EQ(GLT.PRTransID, check == "1001" ? first.TransID : second.TransID);
    credits[check][GLT.Account.clip()] += GLT.Amount.value();
    sums[check] += GLT.Amount.value();
  }
  for (const auto& [check, sum] : sums) EXPECT_TRUE(sum.isZero()) << check;
  EXPECT_EQ(credits["1001"]["2210"].toString(2), "-100.00");
  EXPECT_EQ(credits["1001"].count("2220"), 0u);
  EXPECT_EQ(credits["1002"]["2220"].toString(2), "-30.00");
  EXPECT_EQ(credits["1002"].count("2210"), 0u);
  EXPECT_EQ(credits["1001"]["2140"].toString(2), "-40.50");
  EXPECT_EQ(credits["1002"].count("2140"), 0u);
  // Each employee's year: his gross of 1,000.00 and his own deduction alone.
  for (auto [emp, ded, other, amount] : {std::tuple{20, 1, 2, "100.00"}, std::tuple{21, 2, 1, "30.00"}}) {
    SCOPED_TRACE(emp);
    PRP.EmployeeID = static_cast<std::uint16_t>(emp);
    PRP.EarningsYear = 2026;
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
    EXPECT_EQ(PRP.YTDFedGrossUser.value().toString(2), "1000.00");
    const db::OpenTables years{&PRPD.file()};
    PRPD.EmployeeID = static_cast<std::uint16_t>(emp);
    PRPD.EarningsYear = 2026;
    PRPD.DedNumber = static_cast<std::uint16_t>(ded);
    ASSERT_TRUE(db::get(PRPD.KEYEMPLOYEEDEDYEAR));
    EXPECT_EQ(PRPD.YearUser.value().toString(2), amount);
    EXPECT_EQ(PRPD.Mar.value().toString(2), amount);
    PRPD.DedNumber = static_cast<std::uint16_t>(other);
    EXPECT_FALSE(db::get(PRPD.KEYEMPLOYEEDEDYEAR));
    // the month to date: the check of March alone
    PRE.EmployeeID = static_cast<std::uint16_t>(emp);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    EXPECT_EQ(PRE.MTDFedGross.value().toString(2), "1000.00");
  }
  // Utah's year: 20's wages alone, 1,000.00 less the 100.00 exempt from its tax, and his 40.50.
  ASSERT_TRUE(stateYear(20, "UT"));
  EXPECT_EQ(PRPS.YTDStateGrossUser.value().toString(2), "1000.00");
  EXPECT_EQ(PRPS.YTDStateNonTaxableDedUser.value().toString(2), "100.00");
  EXPECT_EQ(PRPS.YTDStateTaxUser.value().toString(2), "40.50");
  EXPECT_FALSE(stateYear(21, "UT"));
}

TEST_F(GrossToNetTest, APaycheckPostingThatCannotOpenItsOwnTransactionPaysNothing) {
  employee(20, single, true, true);
  week(20);
  ASSERT_TRUE(post());
  PRTR.TransID = transactionOf(20).TransID;
  ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
  PRTR.Paid = 2;   // printed, with no run's transaction left open
  PRTR.CheckNo = "1001";
  ASSERT_TRUE(db::put(PRTR.file()));
  const long long ledgerLines = db::records(GLT.file());
  db::induceBeginFailures(1);
  ui::Script s;
  s.run([] {
    POSTTYPE = data::PostPaychecks;
    DECIMALVARIABLE = 0;
    POSTINGCONTROL();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_NE(POSTTYPE, data::PostDone);
  EXPECT_TRUE(s.shown("The posting of the paychecks could not start: another user or program is saving"));
  EXPECT_EQ(transactionOf(20).Paid, 2);
  EXPECT_EQ(db::records(GLT.file()), ledgerLines);
}

TEST_F(GrossToNetTest, ARunBuildsOneCheckPerEmployeeStampsItsTransactionsAndHonoursCopies) {
  employee(20, single, true, true);
  employee(21, married, true, false);
  PRE.EmployeeID = 21;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DirectDeposit = 1;
  PRE.DirectDepositFullAmt = 1;
  ASSERT_TRUE(db::put(PRE.file()));
  week(20);
  week(20);  // two entries: one check of both transactions
  week(21);
  ASSERT_TRUE(post());
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = rt::Decimal(1001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  for (auto [id, dd, sort] : {std::tuple{21, 1, "WorkerB"}, std::tuple{20, 0, "WorkerA"}}) {
    cvnpr::PayQueueRow row;
    row.PAYEmpID = static_cast<std::uint16_t>(id);
    row.PAYDD = static_cast<std::uint8_t>(dd);
    row.PAYSortName = sort;
    run.PAYQueue.push_back(row);
  }
  DECIMALVARIABLE = 0;
  cvnpr::CREATEPRCPRINT();
  struct Row {
    std::string number, type, net;
    int employee;
  };
  auto rows = [&] {
    std::vector<Row> out;
    if (db::set(PRCP.file()))
      while (db::next(PRCP.file()))
        out.push_back({PRCP.CheckNumber.clip(), PRCP.Type.clip(), PRCP.NetPayWTD.value().toString(2), PRCP.EmployeeID});
    return out;
  };
  std::vector<Row> got = rows();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].employee, 20);  // paper checks first
  EXPECT_EQ(got[0].number, "01001");
  EXPECT_EQ(got[0].net, "1561.16");  // both weeks of 780.58
  EXPECT_EQ(got[0].type, "P");
  EXPECT_EQ(got[1].number, "01002");
  EXPECT_EQ(got[1].type, "D");
  EXPECT_EQ(run.FirstCheck, rt::Decimal(1003));
  EXPECT_EQ(run.PAYQueue[0].PAYCheckNo, "1001");
  long stamped = 0;
  ASSERT_TRUE(db::set(PRTR.file()));
  while (db::next(PRTR.file())) {
    EXPECT_EQ(PRTR.Paid, 2);
    EXPECT_EQ(PRTR.CheckNo.clip(), PRTR.EmployeeID == 20 ? "1001" : "1002");
    EXPECT_EQ(long(PRTR.CheckDate), end);
    ++stamped;
  }
  EXPECT_EQ(stamped, 3);

  // Three copies, not collated: each check three times with its number; a reprint numbers again.
  SYS.CheckCopies = 23;
  ASSERT_TRUE(db::put(SYS.file()));
  run.FirstCheck = rt::Decimal(2001);
  cvnpr::CREATEPRCPRINT();
  got = rows();
  ASSERT_EQ(got.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i].number, i < 3 ? "02001" : "02002");
  EXPECT_EQ(run.FirstCheck, rt::Decimal(2003));
  // Collated: complete sets with the same numbers.
  SYS.CollateChecks = 1;
  ASSERT_TRUE(db::put(SYS.file()));
  run.FirstCheck = rt::Decimal(3001);
  cvnpr::CREATEPRCPRINT();
  got = rows();
  ASSERT_EQ(got.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i].number, i % 2 == 0 ? "03001" : "03002");
  EXPECT_EQ(db::records(PRCH.file()), 14);
}

TEST_F(GrossToNetTest, TheServerPrintsBothPassesAndSplitsProtectedFilesPerEmployee) {
  postTwoWithAProtectedVoucher();
  ASSERT_FALSE(HasFatalFailure());
  APPDATAFOLDER = co.folder();
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = rt::Decimal(1001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  run.CheckFormat = "9039";
  for (auto [id, dd] : {std::pair{20, 0}, std::pair{21, 1}}) {
    cvnpr::PayQueueRow row;
    row.PAYEmpID = static_cast<std::uint16_t>(id);
    row.PAYDD = static_cast<std::uint8_t>(dd);
    run.PAYQueue.push_back(row);
  }
  // A combined file left by an earlier job is never split into this job's files.
  const std::string folder = cvnpr::PaycheckPdfFolder();
  ASSERT_TRUE(rt::writeFileAtomic(folder + "Vouchers.pdf", "stale"));
  // The voucher prompt chooses blank paper numbered from the voucher sequence.
  auto previous = cvnpr::SetVoucherPaperPrompt([&] {
    run.CheckNumberPrefix = "DD";
    run.FirstCheck = rt::Decimal(500);
  });
  DECIMALVARIABLE = 0;
  // Whenever a file is about to be written, no voucher lies in the folder readable without its
  // password: a program killed at that moment leaves none behind.
  std::vector<std::string> readable;
  auto disk = report::setPdfDiskRoomForTests([&](const std::string&) -> long long {
    for (const rt::DirEntry& e : rt::listFolder(folder + "Voucher #*.pdf"))
      if (pdftest::text(folder + e.name).find("Non-Negotiable") != std::string::npos) readable.push_back(e.name);
    return -1;
  });
  ui::Script s;
  s.run([] { cvnpr::PRINTCHECKSERVER(); });
  report::setPdfDiskRoomForTests(disk);
  cvnpr::SetVoucherPaperPrompt(previous);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(readable, std::vector<std::string>{});
  const std::string check = folder + "Paycheck #01001.pdf", voucher = folder + "Voucher #DD500.pdf";
  ASSERT_TRUE(rt::fileExists(check));
  ASSERT_TRUE(rt::fileExists(voucher));
  EXPECT_NE(pdftest::text(check).find("01001"), std::string::npos);
  EXPECT_NE(pdftest::text(voucher, "s3cret").find("Non-Negotiable"), std::string::npos);
  EXPECT_EQ(pdftest::text(voucher).find("Non-Negotiable"), std::string::npos);  // not without the password
  ASSERT_EQ(run.EmailQueue.size(), 1u);
  EXPECT_EQ(run.EmailQueue[0].EQEMPLOYEEID, 21u);
  EXPECT_EQ(run.EmailQueue[0].EQPASSWORD, 1);
  EXPECT_EQ(run.EmailQueue[0].EQPROBLEM, "Valid");
  PRTR.EmployeeID = 21;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.CheckNo.clip(), "DD500");
  EXPECT_EQ(db::records(PRLIM.file()), 0);  // the settings row added for the layouts is gone

  // A format without a layout prints nothing and says so.
  run.CheckFormat = "Nonsense";
  run.PAYQueue.resize(1);
  ui::Script bad;
  bad.run([] { cvnpr::PRINTCHECKSERVER(); });
  EXPECT_TRUE(bad.shown("Please select a check format in Payroll setup!"));
  EXPECT_FALSE(rt::fileExists(folder + "Paychecks.pdf"));
}

TEST_F(GrossToNetTest, ARunPrintsPostsOrIsUndoneWithoutAStampLeftBehind) {
  employee(20, single, true, true);
  employee(21, married, true, false);
  week(20);
  week(21);
  ASSERT_TRUE(post());
  APPDATAFOLDER = co.folder();
  auto& run = cvnpr::PaycheckRun();
  auto start = [&] {
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = rt::Decimal(1001);
    run.CheckDate = end;
    run.PayPeriodEnd = end;
    run.CheckFormat = "9039";
    for (int id : {20, 21}) {
      cvnpr::PayQueueRow row;
      row.PAYEmpID = static_cast<std::uint16_t>(id);
      run.PAYQueue.push_back(row);
    }
  };
  auto stamps = [&] {
    std::string out;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        out += std::to_string(PRTR.EmployeeID) + ":" + std::to_string(PRTR.Paid) + ":" + PRTR.CheckNo.clip() + " ";
    return out;
  };
  // The own mark cannot be saved (the user's network row is missing): stopped before anything printed.
  NET.UserID = "ABC";
  NET.CompanyID = "TEST";
  ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
  ASSERT_TRUE(db::del(NET.file()));
  start();
  {
    ui::Script s;
    bool posted = true;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_FALSE(posted);
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].caption, "Posting Mark Not Saved");
    EXPECT_FALSE(db::inTransaction());
  }
  EXPECT_EQ(stamps(), "20:0: 21:0: ");
  EXPECT_EQ(db::records(PRCP.file()), 0);
  addNetUser("ABC", "");

  // Another user posting: stopped with the message, nothing stamped.
  addNetUser("XYZ", "Payroll Timesheets");
  start();
  {
    ui::Script s;
    bool posted = true;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_FALSE(posted);
    EXPECT_TRUE(s.shown("Right now Xavier Y. is posting Payroll Timesheets."));
  }
  EXPECT_EQ(stamps(), "20:0: 21:0: ");
  NET.UserID = "XYZ";
  NET.CompanyID = "TEST";
  ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
  ASSERT_TRUE(db::del(NET.file()));

  // A stamp the store refuses (the second employee's): the run stops with the reason, nothing is
  // printed and the first employee's stamp goes with the rollback, so no check is paid twice.
  ASSERT_EQ(testfx::rawCompanySql(co.folder(), "CREATE TRIGGER refuse_stamp BEFORE UPDATE ON PRTRANS WHEN "
                                               "NEW.Paid = 2 AND NEW.EmployeeID = 21 BEGIN "
                                               "SELECT RAISE(ABORT, 'stamps are refused here'); END"),
            "");
  const auto paperAsked = cvnpr::SetCheckRunPrompts({{}, {}});
  start();
  {
    ui::Script s;
    bool posted = true;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(posted);
    ASSERT_EQ(s.messages().size(), 1u) << s.failure();
    EXPECT_EQ(s.messages()[0].caption, "Paycheck Run Stopped");
    EXPECT_NE(s.messages()[0].text.find("the check of employee 21 could not be marked as printed"), std::string::npos)
        << s.messages()[0].text;
    EXPECT_NE(s.messages()[0].text.find("stamps are refused here"), std::string::npos) << s.messages()[0].text;
    EXPECT_FALSE(db::inTransaction());
  }
  cvnpr::SetCheckRunPrompts(paperAsked);
  testfx::rawCompanySql(co.folder(), "DROP TRIGGER refuse_stamp");
  EXPECT_EQ(stamps(), "20:0: 21:0: ");
  EXPECT_EQ(db::records(PRCP.file()), 0);
  EXPECT_EQ(db::records(PRCH.file()), 0);

  // Checks did not print, and the reprint window undoes the run: nothing stays stamped.
  auto previous = cvnpr::SetCheckRunPrompts({{}, [&] {
    ASSERT_TRUE(cvnpr::RollBackCheckRun());
    run.UndoCheckRun = 1;
  }});
  start();
  {
    ui::Script s;
    s.answer("Paycheck Printing", "&No");
    bool posted = true;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(posted);
  }
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(stamps(), "20:0: 21:0: ");
  EXPECT_EQ(db::records(PRCH.file()), 0);  // the history rows went with the run
  // The check-print rows of its pass stay until the next job (they are in no transaction).
  std::string rows;
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file())) rows += PRCP.CheckNumber.clip() + " ";
  EXPECT_EQ(rows, "01001 01002 ");

  // Run again: the same numbers, printed, posted as paid, the mark cleared.
  start();
  {
    ui::Script s;
    s.answer("Paycheck Printing", "&Yes");
    bool posted = false;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(posted);
  }
  cvnpr::SetCheckRunPrompts(previous);
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(stamps(), "20:1:1001 21:1:1002 ");
  EXPECT_TRUE(storedWithTheJournal("Paycheck #01002.pdf"));
  NET.UserID = "ABC";
  NET.CompanyID = "TEST";
  ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
  EXPECT_EQ(NET.PostingMark.clip(), "");
}

// A voucher needs the routing number of the direct-deposit cash account's bank (without it the clerk
// is asked whether to print the paper checks alone; Cancel prints nothing); a run logs itself in its
// transaction; only a posted run has its PDFs attached and its vouchers e-mailed.
TEST_F(GrossToNetTest, ARunNeedsTheVoucherBankAndHandsOnlyAPostedRunOn) {
  ASSERT_TRUE(co.open(CHKL.file()));
  ASSERT_TRUE(co.open(IMP.file()));
  db::clear(IMP.file());
  ASSERT_TRUE(db::primeAutoNumber(IMP.KEYRECORDID) && db::add(IMP.file()));  // a row left by an import
  employee(20, single, true, true);
  employee(21, married, true, false);
  PRE.EmployeeID = 21;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DirectDeposit = 1;
  PRE.DirectDepositFullAmt = 1;
  PRE.Email = "worker@example.com";
  PRE.VoucherPassword = "s3cret";  // only a protected voucher is e-mailed
  ASSERT_TRUE(db::put(PRE.file()));
  week(20);
  week(21);
  ASSERT_TRUE(post());
  APPDATAFOLDER = co.folder();
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1020";
  auto& run = cvnpr::PaycheckRun();
  auto start = [&] {
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = rt::Decimal(1001);
    run.CheckDate = end;
    run.PayPeriodEnd = end;
    run.CheckFormat = "9039";
    for (auto [id, dd] : {std::pair{20, 0}, std::pair{21, 1}}) {
      cvnpr::PayQueueRow row;
      row.PAYEmpID = static_cast<std::uint16_t>(id);
      row.PAYDD = static_cast<std::uint8_t>(dd);
      run.PAYQueue.push_back(row);
    }
  };
  auto stamps = [&] {
    std::string out;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) out += std::to_string(PRTR.Paid) + ":" + PRTR.CheckNo.clip() + " ";
    return out;
  };
  std::string calls;
  auto prompts = cvnpr::SetCheckRunPrompts({});
  auto voucherPrompt = cvnpr::SetVoucherPaperPrompt([] {});
  auto after = cvnpr::SetCheckRunAfterPosting(
      {[&] { calls += "attach "; }, [&] { calls += "email:" + REPORTFILTER.clip() + " "; }});
  struct Case {
    const char* routing;  // of the direct-deposit cash account's bank; nullptr: no bank row
    int postingFails;     // POSTTYPE the posting control leaves, 0: it posts; -1: its commit fails
    bool posted;
    const char* message, *calls, *stamps;
    std::uint64_t logRows;  // so far: a printed run keeps its row whether it was posted or not
  };
  const Case cases[] = {
      {nullptr, 0, false, "The Direct Deposit Cash account 1020 has no ABA routing number, which the direct deposits "
                          "need. |Enter it in Forms, Payroll Accounts & Accrual Distribution, |\"Bank Accounts Paid From\".",
       "", "0: 0: ", 0},
      {"", 0, false, "The Direct Deposit Cash account 1020 has no ABA routing number", "", "0: 0: ", 0},
      {"123456780", 3, false, "could not be posted, so they are not recorded as paid.", "", "0: 0: ", 1},
      {"123456780", -1, false, "The posting of the paychecks could not be saved: No space left on device.", "",
       "0: 0: ", 2},
      {"123456780", 0, true, "", "attach email:Paychecks ", "1:1001 1:1002 ", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls);
    db::clear(GLBK.file());
    GLBK.Account = "1020";
    if (db::get(GLBK.KEYACCOUNT)) {
      ASSERT_TRUE(db::del(GLBK.file()));
    }
    if (c.routing) {
      db::clear(GLBK.file());
      GLBK.Account = "1020";
      GLBK.Routing = c.routing;
      ASSERT_TRUE(db::add(GLBK.file()));
    }
    suite::setPostingFailure(std::max(c.postingFails, 0));
    db::induceCommitFailures(c.postingFails < 0 ? 1 : 0, 1);
    calls.clear();
    start();
    ui::Script s;
    if (c.routing == nullptr || !*c.routing) s.answer("Missing Routing Number", "&Cancel");
    s.answer("Paycheck Printing", "&Yes");
    bool posted = !c.posted;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_EQ(posted, c.posted);
    if (*c.message) {
      EXPECT_TRUE(s.shown(c.message));
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(stamps(), c.stamps);
    EXPECT_EQ(db::records(CHKL.file()), c.logRows);
    EXPECT_FALSE(db::inTransaction());
  }
  suite::setPostingFailure(0);
  EXPECT_EQ(db::records(IMP.file()), 0u);  // the import work table starts every run empty
  // Checks that did not print are reprinted: the voucher of the first passes stays queued for e-mail.
  // Employee 20, paid above, is still on the pay list: the run leaves him out and says so.
  employee(22, single, true, false);
  week(22);
  week(21);
  ASSERT_TRUE(post());
  cvnpr::SetCheckRunPrompts({{}, [&] {
                               cvnpr::PayQueueRow again;
                               again.PAYEmpID = 22;
                               run.PAYQueue = {again};
                               run.FirstCheck = rt::Decimal(2001);
                             }});
  calls.clear();
  start();
  run.FirstCheck = rt::Decimal(1003);   // after the checks paid above
  cvnpr::PayQueueRow third;
  third.PAYEmpID = 22;
  run.PAYQueue.push_back(third);
  {
    ui::Script s;
    s.answer("Paycheck Printing", "&No");
    s.answer("Paycheck Printing", "&Yes");
    bool posted = false;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_TRUE(posted) << testing::PrintToString(s.transcript());
    EXPECT_TRUE(s.shown("The check of this employee was printed and posted by another user since this window listed "
                        "it, and is left out of this run:|    (20) "))
        << testing::PrintToString(s.transcript());
  }
  EXPECT_TRUE(run.ListPaidMeanwhile);
  EXPECT_EQ(calls, "attach email:Paychecks ");
  ASSERT_EQ(run.EmailQueue.size(), 1u);
  EXPECT_EQ(run.EmailQueue[0].EQEMPLOYEEID, 21u);
  db::clear(CHKL.file());
  ASSERT_TRUE(db::set(CHKL.file()) && db::next(CHKL.file()));
  EXPECT_EQ(CHKL.Module.clip(), "PR");
  EXPECT_EQ(CHKL.UserID.clip(), "ABC");
  EXPECT_EQ(CHKL.Printed, 1);
  EXPECT_EQ(long(CHKL.Date), rt::today());
  cvnpr::SetCheckRunAfterPosting(after);
  cvnpr::SetVoucherPaperPrompt(voucherPrompt);
  cvnpr::SetCheckRunPrompts(prompts);
}

TEST_F(GrossToNetTest, ARunThroughItsPromptsReprintsARangeAndPosts) {
  employee(20, single, true, true);
  employee(21, married, true, false);
  week(20);
  week(21);
  ASSERT_TRUE(post());
  APPDATAFOLDER = co.folder();
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = rt::Decimal(1001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  run.CheckFormat = "9039";
  for (int id : {20, 21}) {
    cvnpr::PayQueueRow row;
    row.PAYEmpID = static_cast<std::uint16_t>(id);
    run.PAYQueue.push_back(row);
  }
  ui::Script s;
  s.on("SwapPaperWindow").press("Continue");
  s.answer("Paycheck Printing", "&No");
  s.on("CheckReprintWindow").type("?LastGoodCheck", "1001").type("?NextBlankCheck", "2001").press("&Reprint Now");
  s.answer("Paycheck Printing", "&Yes");
  s.on("SwapPaperWindow").press("Continue");
  bool posted = false;
  s.run([&] { posted = cvnpr::RunPrintChecks(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(posted);
  std::string stamps;
  ASSERT_TRUE(db::set(PRTR.file()));
  while (db::next(PRTR.file()))
    stamps += std::to_string(PRTR.EmployeeID) + ":" + std::to_string(PRTR.Paid) + ":" + PRTR.CheckNo.clip() + " ";
  EXPECT_EQ(stamps, "20:1:1001 21:1:2001 ");
  EXPECT_TRUE(storedWithTheJournal("Paycheck #02001.pdf"));
}

// A run of deposits only prints no check: no check stock is asked for before it, and no plain paper
// after it when its vouchers went on blank paper; the voucher prompt is its one paper question.
TEST_F(GrossToNetTest, ARunOfDepositsOnlyAsksForNoCheckStock) {
  employee(21, married, true, false);
  PRE.EmployeeID = 21;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DirectDeposit = 1;
  PRE.DirectDepositFullAmt = 1;
  ASSERT_TRUE(db::put(PRE.file()));
  db::clear(GLBK.file());
  GLBK.Account = "1020";
  GLBK.Routing = "123456780";
  ASSERT_TRUE(db::add(GLBK.file()));
  week(21);
  ASSERT_TRUE(post());
  APPDATAFOLDER = co.folder();
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1020";
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = rt::Decimal(1001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  run.CheckFormat = "9039";
  cvnpr::PayQueueRow row;
  row.PAYEmpID = 21;
  row.PAYDD = 1;
  run.PAYQueue.push_back(row);
  ui::Script s;   // a paper prompt for check stock would wait here with no step for it
  s.on("DDepPaperWindow").type("?VoucherNumber", "501").press("Continue");
  s.answer("Paycheck Printing", "&Yes");
  bool posted = false;
  s.run([&] { posted = cvnpr::RunPrintChecks(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(posted);
  EXPECT_EQ(s.stepsLeft(), 0u);
  PRTR.EmployeeID = 21;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()));
  EXPECT_EQ(PRTR.CheckNo.clip(), "DD501");
}

// A disk that fills while the run's PDF files are written: the run names the files that failed and
// posts only on the user's Yes; a voucher is e-mailed only protected, and the user is told whose
// vouchers were not e-mailed and why.
TEST_F(GrossToNetTest, FilesThatCouldNotBeWrittenAreNamedAndTheRunPostsOnlyOnYes) {
  ASSERT_TRUE(co.open(CHKL.file()));
  ASSERT_TRUE(co.open(IMP.file()));
  employee(20, single, true, true);
  for (std::uint16_t id : {21, 22}) {
    employee(id, married, true, false);
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = 1;
    PRE.Email = "worker@example.com";
    PRE.VoucherPassword = id == 21 ? "s3cret" : "";  // 22 has none
    ASSERT_TRUE(db::put(PRE.file()));
  }
  db::clear(GLBK.file());
  GLBK.Account = "1020";
  GLBK.Routing = "123456780";
  ASSERT_TRUE(db::add(GLBK.file()));
  APPDATAFOLDER = co.folder();
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1020";
  auto& run = cvnpr::PaycheckRun();
  std::string calls;
  auto prompts = cvnpr::SetCheckRunPrompts({});
  auto voucherPrompt = cvnpr::SetVoucherPaperPrompt([] {});
  auto after = cvnpr::SetCheckRunAfterPosting({[&] { calls += "attach "; }, [&] { calls += "email "; }});
  struct Case {
    const char* what;
    std::vector<std::string> full;  // the files the full disk refuses
    const char* answer;             // to "Paycheck Files Not Written"; nullptr: not asked
    bool posted;
    std::vector<std::string> named;  // in the messages
    const char* calls;
    std::vector<unsigned long> emailed;
  };
  const Case cases[] = {
      {"a check and a voucher not written, No", {"Paycheck #01001.pdf", "Voucher #1002.pdf"}, "&No", false,
       {"Paycheck #01001.pdf (20 Worker): No space left on device", "Voucher #1002.pdf (21 Worker): No space"}, "", {}},
      {"the combined file not written, No", {"Paychecks.pdf"}, "&No", false,
       {"The PDF file could not be created", "Paychecks.pdf: it was not written"}, "", {21}},
      {"the same, Yes", {"Paycheck #01001.pdf", "Voucher #1002.pdf"}, "&Yes", true,
       {"(21) 21 Worker: its voucher file could not be written", "(22) 22 Worker: no voucher password"}, "attach ", {}},
      {"every file written", {}, nullptr, true, {"(22) 22 Worker: no voucher password"}, "attach email ", {21}},
  };
  bool paid = true;  // a run that was not posted leaves its transactions for the next case to pay
  long firstCheck = 1001;  // a posted run's numbers are paid: the next run starts past them
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (paid) {
      for (std::uint16_t id : {20, 21, 22}) week(id);
      ASSERT_TRUE(post());
    }
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = rt::Decimal(firstCheck);
    run.CheckDate = end;
    run.PayPeriodEnd = end;
    run.CheckFormat = "9039";
    for (auto [id, dd] : {std::pair{20, 0}, std::pair{21, 1}, std::pair{22, 1}}) {
      cvnpr::PayQueueRow row;
      row.PAYEmpID = static_cast<std::uint16_t>(id);
      row.PAYDD = static_cast<std::uint8_t>(dd);
      run.PAYQueue.push_back(row);
    }
    auto disk = report::setPdfDiskRoomForTests([&](const std::string& file) -> long long {
      for (const std::string& name : c.full)
        if (file.size() >= name.size() && file.compare(file.size() - name.size(), name.size(), name) == 0) return 0;
      return -1;
    });
    calls.clear();
    suite::clearPostingCalls();
    ui::Script s;
    s.answer("Paycheck Printing", "&Yes");
    if (c.answer) s.answer("Paycheck Files Not Written", c.answer);
    bool posted = !c.posted;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    report::setPdfDiskRoomForTests(disk);
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(posted, c.posted);
    EXPECT_EQ(s.shown("These paycheck files could not be written"), c.answer != nullptr);
    for (const std::string& n : c.named) EXPECT_TRUE(s.shown(n)) << n;
    EXPECT_EQ(calls, c.calls);
    std::vector<unsigned long> emailed;
    for (const auto& q : run.EmailQueue) {
      emailed.push_back(q.EQEMPLOYEEID);
      EXPECT_EQ(q.EQPASSWORD, 1);
    }
    EXPECT_EQ(emailed, c.emailed);
    EXPECT_FALSE(db::inTransaction());
    // Not posted: the run's transactions are unpaid again.
    long unpaid = 0;
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file())) unpaid += PRTR.Paid == 0;
    EXPECT_EQ(unpaid, c.posted ? 0 : 3);
    if (!c.posted) {
      EXPECT_EQ(run.CancelCheckRun, 1);
    }
    // The run cleared its mark however it ended.
    NET.UserID = "ABC";
    NET.CompanyID = "TEST";
    ASSERT_TRUE(db::get(NET.KEYUSERCOMPANY));
    EXPECT_EQ(NET.PostingMark.clip(), "");
    paid = c.posted;
    if (c.posted) firstCheck += 100;
    for (const std::string& name : c.full) EXPECT_FALSE(rt::fileExists(cvnpr::PaycheckPdfFolder() + name)) << name;
  }
  // Another job than a run says so at once: the alignment check's file.
  SYS.CheckFormat = "9039";
  ASSERT_TRUE(db::put(SYS.file()));
  auto disk = report::setPdfDiskRoomForTests([](const std::string&) { return 0LL; });
  DECIMALVARIABLE = 1;
  ui::Script s;
  s.run([] { cvnpr::PRINTCHECKSERVER(); });
  report::setPdfDiskRoomForTests(disk);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("These paycheck files could not be written:|Paychecks.pdf"));
  cvnpr::SetCheckRunAfterPosting(after);
  cvnpr::SetVoucherPaperPrompt(voucherPrompt);
  cvnpr::SetCheckRunPrompts(prompts);
}

// The whole road: a posted run opens the e-mail run on its queued voucher, which reaches the
// company's mail server (STARTTLS, a login) with the employee's protected voucher attached.
TEST_F(GrossToNetTest, APostedRunEmailsItsVoucherToTheMailServer) {
  testfx::SmtpServer smtp({.tls = true, .user = "pay", .password = "s3cret"});
  ASSERT_TRUE(smtp.ready()) << smtp.failure();
  data::setMailCaFile(smtp.caFile());
  INIPATH = co.folder();
  const std::string ini = co.folder() + "/CVSetup.ini";
  for (auto [key, value] : {std::pair<const char*, std::string>{"Server", "127.0.0.1"},
                            {"Port", std::to_string(smtp.port())}, {"AuthUser", "pay"}, {"AuthPassword", "s3cret"},
                            {"TLS", "1"}})
    ASSERT_TRUE(rt::putIni("Email", key, value, ini));
  ASSERT_TRUE(co.open(EML.file()) && co.open(IMG.file()) && co.open(USR.file()));
  USR.UserID = USERID.clip();
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.FirstName = "Pat";
  USR.LastName = "Office";
  USR.Email = "pat@example.com";
  ASSERT_TRUE(db::put(USR.file()));
  postTwoWithAProtectedVoucher();
  ASSERT_FALSE(HasFatalFailure());
  db::clear(GLBK.file());
  GLBK.Account = "1020";
  GLBK.Routing = "123456780";
  ASSERT_TRUE(db::add(GLBK.file()));
  APPDATAFOLDER = co.folder();
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1020";
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = rt::Decimal(1001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  run.CheckFormat = "9039";
  for (auto [id, dd] : {std::pair{20, 0}, std::pair{21, 1}}) {
    cvnpr::PayQueueRow row;
    row.PAYEmpID = static_cast<std::uint16_t>(id);
    row.PAYDD = static_cast<std::uint8_t>(dd);
    run.PAYQueue.push_back(row);
  }
  auto prompts = cvnpr::SetCheckRunPrompts({});
  auto voucherPrompt = cvnpr::SetVoucherPaperPrompt([] {});
  ui::Script s;
  s.timeout(std::chrono::seconds(120));
  s.answer("Paycheck Printing", "&Yes");
  s.on("EmailVouchers").expectRows("?List", {"||21"}).press("Send Email");
  s.answer("Email Sending", "OK");
  s.on("EmailVouchers").press("Close");
  bool posted = false;
  s.run([&] { posted = cvnpr::RunPrintChecks(); });
  cvnpr::SetVoucherPaperPrompt(voucherPrompt);
  cvnpr::SetCheckRunPrompts(prompts);
  data::setMailCaFile("");
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(posted);
  EXPECT_TRUE(s.shown("Email(s) Sent Successfully"));
  auto got = smtp.waitForMessages(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].rcptTo, std::vector<std::string>{"worker@example.com"});
  ASSERT_EQ(got[0].attachments.size(), 1u);
  const std::string received = co.folder() + "/received.pdf";
  ASSERT_TRUE(rt::writeFileAtomic(received, got[0].attachments.begin()->second));
  EXPECT_NE(pdftest::text(received, "s3cret").find("Non-Negotiable"), std::string::npos);
  EXPECT_EQ(pdftest::text(received).find("Non-Negotiable"), std::string::npos);   // protected
  EXPECT_EQ(db::records(EML.file()), 1u);
}

}  // namespace

namespace {

// A posted run keeps each check's PDF with every ledger line of the employee's check, found again
// from the line; the paycheck files and "Paychecks.pdf" go, the vouchers stay for the e-mail run. An
// employee paid only partly by direct deposit has his paycheck attached. Later the vouchers stored
// with the journal are e-mailed from it: each extracted, protected again and received by the server.
TEST_F(GrossToNetTest, APostedRunKeepsItsPdfsWithTheJournalAndItsVouchersAreEmailedFromIt) {
  testfx::SmtpServer smtp;
  ASSERT_TRUE(smtp.ready()) << smtp.failure();
  INIPATH = co.folder();
  for (auto [key, value] : {std::pair<const char*, std::string>{"Server", "127.0.0.1"},
                            {"Port", std::to_string(smtp.port())}})
    ASSERT_TRUE(rt::putIni("Email", key, value, co.folder() + "/CVSetup.ini"));
  ASSERT_TRUE(co.open(IMG.file()) && co.open(EML.file()) && co.open(USR.file()));
  USR.UserID = USERID.clip();
  ASSERT_TRUE(db::get(USR.KEYUSERID));
  USR.Email = "pat@example.com";
  ASSERT_TRUE(db::put(USR.file()));
  postTwoWithAProtectedVoucher();   // 20 by check, 21 by a protected voucher
  ASSERT_FALSE(HasFatalFailure());
  employee(22, single, true, false);
  PRE.EmployeeID = 22;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.DirectDeposit = 1;   // part of his pay only: he gets a check
  PRE.DirectDepositFullAmt = 0;
  ASSERT_TRUE(db::put(PRE.file()));
  week(22);
  ASSERT_TRUE(post());
  db::clear(GLBK.file());
  GLBK.Account = "1020";
  GLBK.Routing = "123456780";
  ASSERT_TRUE(db::add(GLBK.file()));
  APPDATAFOLDER = co.folder();
  ACCOUNTFIELD = "1010";
  DDCASHACCOUNT = "1020";
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = rt::Decimal(1001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  run.CheckFormat = "9039";
  for (auto [id, dd] : {std::pair{20, 0}, std::pair{21, 1}, std::pair{22, 0}}) {
    cvnpr::PayQueueRow row;
    row.PAYEmpID = static_cast<std::uint16_t>(id);
    row.PAYDD = static_cast<std::uint8_t>(dd);
    run.PAYQueue.push_back(row);
  }
  const std::string folder = cvnpr::PaycheckPdfFolder();
  std::map<std::string, std::string> printed;   // each file of the run as it was before it was stored
  auto prompts = cvnpr::SetCheckRunPrompts({});
  auto voucherPrompt = cvnpr::SetVoucherPaperPrompt([] {});
  auto after = cvnpr::SetCheckRunAfterPosting({[&] {
                                                 for (const auto& e : rt::listFolder(folder + "*.pdf"))
                                                   ASSERT_TRUE(rt::readFile(folder + e.name, printed[e.name]));
                                                 cvnpr::AttachPaycheckPDFs();
                                               },
                                               {}});
  {
    ui::Script s;
    s.answer("Paycheck Printing", "&Yes");
    bool posted = false;
    s.run([&] { posted = cvnpr::RunPrintChecks(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(posted);
  }
  cvnpr::SetCheckRunAfterPosting(after);
  cvnpr::SetVoucherPaperPrompt(voucherPrompt);
  cvnpr::SetCheckRunPrompts(prompts);

  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  const long journal = static_cast<long>(SYS.LastJournalNo);
  ASSERT_NE(journal, 0);
  // Every line of the journal is an employee's: each has exactly one document, its check's file.
  std::map<std::uint32_t, std::string> fileOf;   // employee -> the name of the file stored
  std::string directDeposit;
  long lines = 0;
  db::clear(GLT.file());
  GLT.JournalNo = journal;
  ASSERT_TRUE(db::set(GLT.KEYJOURNALNO, GLT.KEYJOURNALNO));
  while (db::next(GLT.file()) && GLT.JournalNo.value().toInt() == journal) {
    ++lines;
    const std::uint32_t recordId = GLT.RecordID, employee = GLT.EmployeeID;
    ASSERT_NE(employee, 0u);
    PRTR.TransID = GLT.PRTransID;
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    EXPECT_EQ(std::uint32_t(PRTR.EmployeeID), employee);
    if (GLT.Description.clip() == "Direct Deposit") directDeposit += std::to_string(employee) + " ";
    std::vector<std::string> docs;
    db::clear(IMG.file());
    IMG.Type = "GLTrans";
    IMG.NumericID = recordId;
    if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID))
      while (db::next(IMG.file()) && IMG.Type.clip() == "GLTrans" && IMG.NumericID == recordId) {
        docs.push_back(rt::nameOf(IMG.FileName.clip()));
        ASSERT_TRUE(EXTRACTIMAGEFILE());
        std::string bytes;
        ASSERT_TRUE(rt::readFile(PDFFILENAME.clip(), bytes));
        EXPECT_EQ(bytes, printed[docs.back()]) << docs.back();
        EXPECT_EQ(IMG.Caption.clip().rfind(docs.back()[0] == 'V' ? "Voucher #" : "Check #", 0), 0u) << IMG.Caption.clip();
      }
    ASSERT_EQ(docs.size(), 1u) << recordId;
    const std::string& seen = fileOf[employee];
    EXPECT_TRUE(seen.empty() || seen == docs[0]);
    fileOf[employee] = docs[0];
  }
  EXPECT_GT(lines, 3);   // several lines per check
  EXPECT_EQ(directDeposit, "21 ");
  EXPECT_EQ(fileOf[20], "Paycheck #01001.pdf");
  EXPECT_EQ(fileOf[22], "Paycheck #01002.pdf");
  EXPECT_EQ(fileOf[21], "Voucher #1003.pdf");
  for (const char* gone : {"Paychecks.pdf", "Paycheck #01001.pdf", "Paycheck #01002.pdf"})
    EXPECT_FALSE(rt::fileExists(folder + gone)) << gone;
  EXPECT_TRUE(rt::fileExists(folder + "Voucher #1003.pdf"));

  // The voucher's stored copy is unprotected (as one stored before its employee had a password).
  {
    report::PdfDocument doc;
    ASSERT_TRUE(doc.open(folder + "Voucher #1003.pdf", "s3cret"));
    report::PdfProtection none;
    none.method = report::PdfEncryption::None;
    ASSERT_TRUE(doc.protect(none));
    const std::string plain = co.folder() + "/plain.pdf";
    ASSERT_TRUE(doc.write(plain));
    std::string bytes;
    ASSERT_TRUE(rt::readFile(plain, bytes));
    ASSERT_NE(pdftest::text(plain).find("Non-Negotiable"), std::string::npos);
    const db::OpenTables t({&IMG.file()});
    int replaced = 0;
    if (db::set(IMG.file()))
      while (db::next(IMG.file()))
        if (rt::nameOf(IMG.FileName.clip()) == "Voucher #1003.pdf") {
          ASSERT_TRUE(rt::writeFileAtomic(suite::StoredAttachmentPath(IMG.RecordID, IMG.FileName.clip()), bytes));
          ++replaced;
        }
    ASSERT_GT(replaced, 0);
  }

  // Later: the journal's stored vouchers are e-mailed from the check runs to e-mail. Whenever a file
  // is about to be written, the voucher does not lie in the folder readable without its password.
  rt::removeFile(folder + "Voucher #1003.pdf");
  std::vector<std::string> readable;
  auto disk = report::setPdfDiskRoomForTests([&](const std::string&) -> long long {
    const std::string voucher = folder + "Voucher #1003.pdf";
    if (rt::fileExists(voucher) && pdftest::text(voucher).find("Non-Negotiable") != std::string::npos)
      readable.push_back(voucher);
    return -1;
  });
  JOBFIELD = "PR";
  ui::Script s;
  s.timeout(std::chrono::seconds(120));
  s.on("BrowseEmailVouchers").press("&Proceed");
  s.on("EmailVouchers").expectRows("?List", {"||21|21 Worker|worker@example.com|Valid"}).press("Send Email");
  s.answer("Email Sending", "OK");
  s.on("EmailVouchers").press("Close");
  s.on("BrowseEmailVouchers").press("Close");
  s.run([] { cvnpr::BrowseEmailVouchers(); });
  report::setPdfDiskRoomForTests(disk);
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(readable, std::vector<std::string>{});
  EXPECT_TRUE(s.shown("Email(s) Sent Successfully"));
  auto got = smtp.waitForMessages(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].rcptTo, std::vector<std::string>{"worker@example.com"});
  const std::string received = co.folder() + "/received.pdf";
  ASSERT_TRUE(rt::writeFileAtomic(received, got[0].attachments["Voucher #1003.pdf"]));
  EXPECT_NE(pdftest::text(received, "s3cret").find("Non-Negotiable"), std::string::npos);
  EXPECT_EQ(pdftest::text(received).find("Non-Negotiable"), std::string::npos);   // protected
  EXPECT_FALSE(rt::fileExists(folder + "Voucher #1003.pdf"));   // the window of a journal removes its files
  EXPECT_EQ(DECIMALVARIABLE.value().toInt(), 0);
}

}  // namespace
