// A paycheck with a per diem exempt from every tax, reported tips and an accrual of vacation, posted
// through Payroll Processing, paid by the paycheck run and voided, on the embedded store and on a
// server: the same figures on both. Likewise a check of two localities, the deposit accounts' totals
// kept by two check runs and a void, and a timesheet turned into a hand check.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/checks/hand_check.h"
#include "cvnpr/employees/demo_company.h"
#include "host/company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

using rt::Decimal;

std::string grossStoresMoney(const Decimal& d) { return d.toString(2); }

class HostGrossLines : public hosttest::StoresCompany {};

HOSTTEST_ON_BOTH_STORES(HostGrossLines);

TEST_P(HostGrossLines, APerDiemTipsAndVacationPostedPaidAndVoided) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(
      opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(), &PRO.file(),
               &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRP.file(), &PRDET.file()}));
  const long end = rt::date(3, 13, 2026);
  const std::uint16_t table = hosttest::federalRates();
  // FUTA 0.6 % to 7,000.00
  db::clear(SYS.file());
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.FEDUNEMPRATE = 0.6;
  SYS.FEDUNEMPLIMIT = 7000;
  ASSERT_TRUE(db::put(SYS.file()));
  const auto payType = [](const char* name, bool exempt, bool tips) {
    db::clear(PRO.file());
    EXPECT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
    PRO.Description = name;
    PRO.TimesheetType = 3;
    PRO.GLAccount = "6100";
    if (exempt) {
      PRO.ExemptFedTax = PRO.ExemptStateTax = PRO.ExemptLocalTax = PRO.ExemptSDI = PRO.ExemptFUTA = 1;
      PRO.ExemptSUTA = PRO.ExemptWComp = PRO.ExemptLiability = PRO.ExemptSocialSecurity = PRO.ExemptMedicare = 1;
    }
    PRO.Tips = tips ? 1 : 0;
    EXPECT_TRUE(db::add(PRO.file()));
    return std::uint32_t(PRO.RecordID);
  };
  const std::uint32_t perDiem = payType("Per Diem", true, false), tips = payType("Reported Tips", false, true),
                      collected = payType("Retained Tips", false, true);
  // Employee 30: 25.00 an hour, 4 hours of vacation a pay period.
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(30, "Thirty", table, [&] {
    PRE.VacType = "H";
    PRE.VacRate = 4;
    PRE.VacFrequency = 1;
    PRE.VacInterval = "Pay Period";
  }));

  // The week: 40 hours, 500.00 of per diem, 100.00 of tips kept, 40.00 of tips collected and paid.
  const std::uint16_t week = hosttest::addBatch("Week");
  const std::uint32_t ts = hosttest::addEntry(week, 30, end, "T");
  const auto line = [&](int kind, std::uint32_t type, int hours, int amount, int kept) {
    hosttest::addHoursLine(ts, 30, end, hours, [&] {
      PRTD.RecordType = static_cast<std::uint8_t>(kind);
      PRTD.OtherPayID = type;
      PRTD.Amount = Decimal(amount);
      PRTD.Tips = Decimal(kept);
      PRTD.SpecialType = kind == 3 ? "N" : "";
    });
  };
  line(1, 0, 40, 0, 0);
  line(3, perDiem, 0, 500, 0);
  line(3, tips, 0, 0, 100);
  line(3, collected, 0, 40, 0);
  ASSERT_TRUE(hosttest::postBatch(week));
  ASSERT_TRUE(hosttest::firstCheck(30));
  // Gross 1,540.00; federal wages 1,000.00 + 40.00 + the tips kept 100.00 = 1,140.00: 59,280.00 a
  // year, 49,280.00 x 10 % / 52 = 94.77; Social Security 70.68, Medicare 16.53; net 1,540.00 - 181.98
  // = 1,358.02. The reported tips are those kept (the collected ones are pay): 100.00.
  EXPECT_EQ(grossStoresMoney(PRTR.GrossPay.value()), "1540.00");
  EXPECT_EQ(grossStoresMoney(PRTR.FedWages.value()), "1140.00");
  EXPECT_EQ(grossStoresMoney(PRTR.Federal.value()), "94.77");
  EXPECT_EQ(grossStoresMoney(PRTR.SSWithheld.value()), "70.68");
  EXPECT_EQ(grossStoresMoney(PRTR.MCWithheld.value()), "16.53");
  EXPECT_EQ(grossStoresMoney(PRTR.NetPay.value()), "1358.02");
  EXPECT_EQ(grossStoresMoney(PRTR.ReportedTips.value()), "100.00");
  EXPECT_EQ(grossStoresMoney(PRTR.SSTips.value()), "100.00");
  // FUTA wages 1,000.00 + 40.00 collected + 100.00 kept = 1,140.00 (the per diem exempt), tax 1,140.00
  // x 0.6 % = 6.84 (were 1,040.00 and 6.24).
  EXPECT_EQ(grossStoresMoney(PRTR.FUTAWages.value()), "1140.00");
  EXPECT_EQ(grossStoresMoney(PRTR.FedUnemp.value()), "6.84");
  // Each line's FUTA wages in line order: hours, per diem, tips kept, tips collected.
  const auto futaLines = [](long trans) {
    std::vector<std::string> out;
    db::clear(PRDET.file());
    PRDET.TransID = static_cast<std::int32_t>(trans);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == trans) out.push_back(grossStoresMoney(PRDET.FUTAWages.value()));
    return out;
  };
  const long check = PRTR.TransID;
  EXPECT_EQ(futaLines(check), (std::vector<std::string>{"1000.00", "0.00", "100.00", "40.00"}));
  PRE.EmployeeID = 30;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(grossStoresMoney(PRE.VacEarned.value()), "4.00");

  // Paid by the run: the year's tips, and the pay exempt by its type (the returns take it off gross).
  EXPECT_EQ(grossStoresMoney(PRTR.FedExemptPay.value()), "500.00");
  EXPECT_EQ(grossStoresMoney(PRTR.SSExemptPay.value()), "500.00");
  hosttest::payFirstUnpaid(30, "501", end);
  PRP.EmployeeID = 30;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(grossStoresMoney(PRP.YTDTipsUser.value()), "100.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDSSTipsUser.value()), "100.00");
  EXPECT_EQ(grossStoresMoney(PRP.Q1FedExemptPayUser.value()), "500.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDNonSSUser.value()), "500.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDNonMCUser.value()), "500.00");
  EXPECT_EQ(grossStoresMoney(PRP.Q1NonFUTAUser.value()), "500.00");

  // Voided: the tips, the exempt pay and the vacation given back.
  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 30, "501", end));
  // The reversal gives back the FUTA wages and tax, the tips line's with them.
  PRTR.EmployeeID = 30;
  PRTR.CheckNo = "501:1";
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEECHECK, PRTR.KEYEMPLOYEECHECK) && db::next(PRTR.file()) &&
              PRTR.CheckNo.clip() == "501:1");
  EXPECT_EQ(grossStoresMoney(PRTR.FUTAWages.value()), "-1140.00");
  EXPECT_EQ(grossStoresMoney(PRTR.FedUnemp.value()), "-6.84");
  EXPECT_EQ(futaLines(PRTR.TransID), (std::vector<std::string>{"-1000.00", "0.00", "-100.00", "-40.00"}));
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(grossStoresMoney(PRP.YTDTipsUser.value()), "0.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDSSTipsUser.value()), "0.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDFedExemptPayUser.value()), "0.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDNonSSUser.value()), "0.00");
  EXPECT_EQ(grossStoresMoney(PRP.Q1NonFUTAUser.value()), "0.00");
  PRE.EmployeeID = 30;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(grossStoresMoney(PRE.VacEarned.value()), "0.00");
}

// A check of two localities (three days in one, two in the other, which the employee has no row for),
// paid and voided: each locality's tax, yearly figures and ledger credit are its own, and the void gives
// back exactly each one's.
TEST_P(HostGrossLines, ATwoLocalityCheckVoidedGivesBackEachLocality) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(
      hosttest::openTables(opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(),
                                    &PRO.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(), &PRP.file(),
                                    &PRLO.file(), &PREL.file(), &PRPL.file(), &PRDET.file(), &GLT.file()}));
  const long end = rt::date(3, 13, 2026);
  const std::uint16_t table = hosttest::federalRates();
  // HOME at 2 %, credited to 2310; WORK at 1 %, credited to 2320.
  for (auto [id, rate, account] : {std::tuple{"HOME", 2.0, "2310"}, std::tuple{"WORK", 1.0, "2320"}}) {
    db::clear(PRLO.file());
    PRLO.LocalID = id;
    PRLO.StateID = "KY";
    PRLO.LocalName = id;
    PRLO.WithholdingAccount = account;
    PRLO.TaxBase = "G";
    PRLO.Cumulative = 1;
    ASSERT_TRUE(db::add(PRLO.file()));
    db::clear(PRTI.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.LocalID = id;
    PRTI.Minimum = 0;
    PRTI.Rate = rate;
    ASSERT_TRUE(db::add(PRTI.file()));
  }
  // Employee 31, 25.00 an hour, with a locality row for HOME only.
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(31, "ThirtyOne", table));
  db::clear(PREL.file());
  ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
  PREL.EmployeeID = 31;
  PREL.LocalityID = "HOME";
  ASSERT_TRUE(db::add(PREL.file()));
  const std::uint16_t week = hosttest::addBatch("Week");
  const std::uint32_t ts = hosttest::addEntry(week, 31, end, "T");
  for (int day = 0; day < 5; ++day)
    ASSERT_NO_FATAL_FAILURE(
        hosttest::addHoursLine(ts, 31, end - 4 + day, 8, [day] { PRTD.Locality = day < 3 ? "HOME" : "WORK"; }));
  ASSERT_TRUE(hosttest::postBatch(week));
  ASSERT_TRUE(hosttest::firstCheck(31));
  // 8 hours x 25.00 = 200.00 a day: HOME 600.00 x 2 % = 12.00, WORK 400.00 x 1 % = 4.00.
  EXPECT_EQ(grossStoresMoney(PRTR.Local.value()), "16.00");
  hosttest::payFirstUnpaid(31, "701", end);
  // Each locality's yearly row, and each withholding account's credit: "wages/tax" and the account's sum.
  const auto figures = [](const char* id, const char* account) {
    std::string out;
    PRPL.EmployeeID = 31;
    PRPL.LocalityID = id;
    PRPL.EarningsYear = 2026;
    if (db::get(PRPL.KEYEMPLOYEELOCALITYYEAR))
      out = grossStoresMoney(PRPL.Q1LocalGrossUser.value()) + "/" + grossStoresMoney(PRPL.YTDLocalTaxUser.value());
    Decimal credited;
    db::clear(GLT.file());
    if (db::set(GLT.file()))
      while (db::next(GLT.file()))
        if (GLT.Account.clip() == account) credited += GLT.Amount.value();
    return out + " " + grossStoresMoney(credited);
  };
  EXPECT_EQ(figures("HOME", "2310"), "600.00/12.00 -12.00");
  EXPECT_EQ(figures("WORK", "2320"), "400.00/4.00 -4.00");

  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 31, "701", end));
  EXPECT_EQ(figures("HOME", "2310"), "0.00/0.00 0.00");
  EXPECT_EQ(figures("WORK", "2320"), "0.00/0.00 0.00");
  // The reversal's lines hold each locality's tax negated.
  std::map<std::string, Decimal> reversed;
  db::clear(PRDET.file());
  if (db::set(PRDET.file()))
    while (db::next(PRDET.file()))
      if (PRDET.LocWith.value().sign() < 0) reversed[PRDET.Locality.clip()] += PRDET.LocWith.value();
  EXPECT_EQ(grossStoresMoney(reversed["HOME"]), "-12.00");
  EXPECT_EQ(grossStoresMoney(reversed["WORK"]), "-4.00");
}

// The deposit accounts' "Deposit Totals" ("Year to Date", "Last Check Run") kept by the paycheck run and
// given back by a void. Employee 32 deposits 40 % of his net pay:
//   week 1, 40 hours at 25.00 = 1,000.00: federal (52,000.00 - 10,000.00) x 10 % / 52 = 80.77, Social
//     Security 62.00, Medicare 14.50; 842.73 x 40 % = 337.09;
//   week 2, 20 hours = 500.00: federal (26,000.00 - 10,000.00) x 10 % / 52 = 30.77, Social Security
//     31.00, Medicare 7.25; 430.98 x 40 % = 172.39; the year 337.09 + 172.39 = 509.48;
//   week 2 voided: the run before is the last that paid him, 337.09 and 337.09.
TEST_P(HostGrossLines, TheDepositTotalsOfAPaycheckRunAndAVoid) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(),
                                            &PRTI.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRTR.file(),
                                            &PRP.file(), &PRD.file(), &PRED.file(), &PRDD.file(), &PRTRD.file()}));
  const long end = rt::date(3, 13, 2026);
  const std::uint16_t table = hosttest::federalRates();
  db::clear(PRD.file());
  PRD.DedNumber = 9;
  PRD.Description = "Direct Deposit";
  PRD.Type = "Percent of Net";
  PRD.LimitBase = "Deduction";
  PRD.DirectDeposit = 1;
  ASSERT_TRUE(db::add(PRD.file()));
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(32, "ThirtyTwo", table));
  db::clear(PRDD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRDD.KEYRECORDID));
  PRDD.EmployeeID = 32;
  PRDD.BankName = "Republic Demo Bank";
  PRDD.Type = "C";
  ASSERT_TRUE(db::add(PRDD.file()));
  const std::uint32_t account = PRDD.RecordID;
  db::clear(PRED.file());
  ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
  PRED.EmployeeID = 32;
  PRED.DedNumber = 9;
  PRED.Priority = 1;
  PRED.Rate = 40;
  PRED.DDAccountID = account;
  ASSERT_TRUE(db::add(PRED.file()));
  const auto totals = [account] {
    db::clear(PRDD.file());
    PRDD.RecordID = account;
    EXPECT_TRUE(db::get(PRDD.KEYRECORDID));
    return grossStoresMoney(PRDD.YTD.value()) + " / " + grossStoresMoney(PRDD.Current.value());
  };
  const auto week = [&](const char* name, long day, int hours) {
    const std::uint16_t b = hosttest::addBatch(name);
    ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(hosttest::addEntry(b, 32, day, "T"), 32, day, hours));
    ASSERT_TRUE(hosttest::postBatch(b));
  };
  week("Week 1", end, 40);
  EXPECT_EQ(totals(), "0.00 / 0.00");   // posted, not paid yet
  hosttest::payFirstUnpaid(32, "801", end);
  EXPECT_EQ(totals(), "337.09 / 337.09");
  week("Week 2", end + 7, 20);
  hosttest::payFirstUnpaid(32, "802", end + 7);
  EXPECT_EQ(totals(), "509.48 / 172.39");
  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 32, "802", end + 7));
  EXPECT_EQ(totals(), "337.09 / 337.09");
}

// A timesheet turned into a hand check in the hand check form, figured by its Retrieve, posted and
// voided. Employee 33: 40 hours at 25.00 (1,000.00) and a 500.00 per diem exempt from everything, which
// the converted line keeps: federal 80.77 (as week 1 above), Social Security 1,000.00 x 6.2 % = 62.00
// (93.00 were the per diem taxed), Medicare 14.50; net 1,500.00 - 80.77 - 62.00 - 14.50 = 1,342.73.
TEST_P(HostGrossLines, ATimesheetTurnedIntoAHandCheckKeepsItsPayTypes) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(
      hosttest::openTables(opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(),
                                    &PRO.file(), &PRB.file(), &PRTH.file(), &PRTH1.file(), &PRTD.file(), &PRTDA.file(),
                                    &PRHCD.file(), &PRTR.file(), &PRP.file(), &PRED.file(), &PRDET.file()}));
  const long end = rt::date(3, 13, 2026);
  const std::uint16_t table = hosttest::federalRates();
  db::clear(PRO.file());
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Per Diem";
  PRO.TimesheetType = 3;
  PRO.GLAccount = "6100";
  PRO.ExemptFedTax = PRO.ExemptStateTax = PRO.ExemptLocalTax = PRO.ExemptSDI = PRO.ExemptFUTA = 1;
  PRO.ExemptSUTA = PRO.ExemptWComp = PRO.ExemptLiability = PRO.ExemptSocialSecurity = PRO.ExemptMedicare = 1;
  ASSERT_TRUE(db::add(PRO.file()));
  const std::uint32_t perDiem = PRO.RecordID;
  ASSERT_NO_FATAL_FAILURE(hosttest::addEmployee(33, "ThirtyThree", table));
  const std::uint16_t week = hosttest::addBatch("Week");
  const std::uint32_t ts = hosttest::addEntry(week, 33, end, "T");
  PRTH.CheckNo = "9033";
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, 33, end, 40, [] { PRTD.RegRate = 25; }));
  ASSERT_NO_FATAL_FAILURE(hosttest::addHoursLine(ts, 33, end, 0, [perDiem] {
    PRTD.RecordType = 3;
    PRTD.OtherPayID = perDiem;
    PRTD.Amount = Decimal(500);
    PRTD.SpecialType = "N";
  }));
  ASSERT_EQ(hosttest::retrieveHandCheck(week, ts), "");
  ASSERT_TRUE(hosttest::postBatch(week));
  ASSERT_TRUE(hosttest::firstCheck(33));
  EXPECT_EQ(grossStoresMoney(PRTR.GrossPay.value()), "1500.00");
  EXPECT_EQ(grossStoresMoney(PRTR.FedWages.value()), "1000.00");
  EXPECT_EQ(grossStoresMoney(PRTR.Federal.value()), "80.77");
  EXPECT_EQ(grossStoresMoney(PRTR.SSWithheld.value()), "62.00");
  EXPECT_EQ(grossStoresMoney(PRTR.MCWithheld.value()), "14.50");
  EXPECT_EQ(grossStoresMoney(PRTR.NetPay.value()), "1342.73");
  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 33, "9033", end));
  PRP.EmployeeID = 33;
  PRP.EarningsYear = 2026;
  ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR));
  EXPECT_EQ(grossStoresMoney(PRP.YTDFedGrossUser.value()), "0.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDSocialSecurityUser.value()), "0.00");
  EXPECT_EQ(grossStoresMoney(PRP.YTDNonFUTAUser.value()), "0.00");
}

}  // namespace
