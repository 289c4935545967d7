// The settings of the deduction rows, the lines and the employee posted through Payroll Processing on
// the embedded store and on a server, one employee each: minimum net pay, the monthly limit, ignoring the
// exempt flags, the annual gross limit, a specified withholding, "Force WC Code Match"; and a hand check
// figured by its Retrieve, posted and voided, lowering a remaining balance and giving it back. The same
// figures on both stores.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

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

std::string settingsMoney(const Decimal& d) { return d.toString(2); }
Decimal settingsDecimal(const char* text) {
  Decimal d;
  Decimal::parse(text, d);
  return d;
}

class HostGrossSettings : public hosttest::StoresCompany {};

HOSTTEST_ON_BOTH_STORES(HostGrossSettings);

// Each employee: 40 hours at 25.00 = 1,000.00; the company withholds Social Security 6.2 % (62.00) and
// Medicare 1.45 % (14.50) and no income tax: 923.50 left before the deductions.
TEST_P(HostGrossSettings, EachSettingPostedAndAHandCheckRetrievedPostedAndVoided) {
  hosttest::CurrentDatabase current(co_.database());
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(opened, {&SYS.file(), &PRE.file(), &PRS.file(), &PRO.file(), &PRB.file(),
                                            &PRTH.file(), &PRTD.file(), &PRTDA.file(), &PRTR.file(), &PRP.file(),
                                            &PRD.file(), &PRED.file(), &PRTRD.file(), &PRSW.file(), &PRHCD.file()}));
  const long end = rt::date(3, 13, 2026);
  hosttest::ficaRates();
  db::clear(PRS.file());
  PRS.StateID = "UT";
  ASSERT_TRUE(db::add(PRS.file()));
  db::clear(PRSW.file());
  PRSW.StateID = "UT", PRSW.WCID = "8810", PRSW.EmployerRate = 3.0;
  ASSERT_TRUE(db::add(PRSW.file()));
  db::clear(PRO.file());
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Bonus", PRO.TimesheetType = 3, PRO.GLAccount = "6100";
  ASSERT_TRUE(db::add(PRO.file()));
  const std::uint32_t bonus = PRO.RecordID;
  const auto definition = [](std::uint16_t n, const char* type, const std::function<void(PRDED_Record&)>& more) {
    db::clear(PRD.file());
    PRD.DedNumber = n;
    PRD.Description = std::string("Deduction ") + std::to_string(n);
    PRD.Type = type;
    PRD.LimitBase = "Deduction";
    if (more) more(PRD.record());
    ASSERT_TRUE(db::add(PRD.file()));
  };
  definition(9, "Percent of Net", [](PRDED_Record& d) { d.DirectDeposit = 1; });
  definition(5, "Flat Amount", {});
  definition(4, "Flat Amount", [](PRDED_Record& d) { d.ExemptFedTax = d.ExemptSS = d.ExemptMC = 1; });
  definition(6, "Amount per Hour", [](PRDED_Record& d) { d.LimitBase = "Gross"; });
  definition(3, "Flat Amount", [](PRDED_Record& d) { d.ReduceLimit = 1; });
  const auto employee = [](std::uint16_t id, const std::function<void(PREMP_Record&)>& more) {
    db::clear(PRE.file());
    PRE.EmployeeID = id;
    PRE.FirstName = "Worker";
    PRE.LastName = std::to_string(id);
    PRE.Status = 1;
    PRE.PayPeriods = 52;
    PRE.RegularRate = 25;
    PRE.FICA = 1;
    PRE.TaxState = "UT";
    if (more) more(PRE.record());
    ASSERT_TRUE(db::add(PRE.file()));
  };
  const auto row = [](std::uint16_t id, std::uint16_t ded, double rate, const std::function<void(PREMPD_Record&)>& more) {
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = id;
    PRED.DedNumber = ded;
    PRED.Priority = id * 100u + ded;
    PRED.Rate = rate;
    if (more) more(PRED.record());
    ASSERT_TRUE(db::add(PRED.file()));
  };
  const auto line = [&](std::uint32_t ts, std::uint16_t id, int kind, const std::function<void()>& more) {
    hosttest::addHoursLine(ts, id, end, 40, [&] {
      PRTD.RecordType = static_cast<std::uint8_t>(kind);
      if (more) more();
    });
  };
  const auto posted = [](std::uint16_t id) {
    PRTRANS_Record found{};
    db::clear(PRTR.file());
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id)
        if (PRTR.PostedJournalNo != 0 && !PRTR.Voided) found = PRTR.record();
    return found;
  };
  const auto taken = [](const PRTRANS_Record& r, std::uint16_t ded) {
    std::string s = "none";
    db::clear(PRTRD.file());
    PRTRD.TransID = r.TransID;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == r.TransID)
        if (PRTRD.DedNumber == ded) s = settingsMoney(PRTRD.Amount.value());
    return s;
  };

  const std::uint16_t week = hosttest::addBatch("Week");
  // 20: all the net deposited but a minimum of 200.00: 723.50.
  employee(20, {});
  row(20, 9, 100, [](PREMPD_Record& r) { r.NetLimit = settingsDecimal("200.00"); });
  // 21: 45.00 a week, a monthly limit of 100.00 of which the month holds 80.00: 20.00.
  employee(21, {});
  row(21, 5, 45, [](PREMPD_Record& r) { r.MonthlyLimit = settingsDecimal("100.00"); });
  db::clear(PRTRD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
  PRTRD.TransID = 900000, PRTRD.EmployeeID = 21, PRTRD.DedNumber = 5, PRTRD.Amount = settingsDecimal("80.00");
  PRTRD.CheckDate = end - 7;
  ASSERT_TRUE(db::add(PRTRD.file()));
  // 22: a pre-tax 45.00 whose exemptions the row ignores: after tax, Social Security 62.00, Medicare 14.50.
  employee(22, {});
  row(22, 4, 45, [](PREMPD_Record& r) { r.IgnoreExemptFlags = 1; });
  // 23: 1.25 an hour with an annual gross limit of 10,000.00 the year's 10,000.00 has reached: none.
  employee(23, {});
  row(23, 6, 1.25, [](PREMPD_Record& r) { r.Limit = settingsDecimal("10000.00"); });
  db::clear(PRTR.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTR.KEYTRANSID));
  PRTR.EmployeeID = 23, PRTR.CheckDate = end - 30, PRTR.PeriodEndDate = end - 30, PRTR.PostedJournalNo = 1;
  PRTR.GrossPay = settingsDecimal("10000.00");
  ASSERT_TRUE(db::add(PRTR.file()));
  // 24: a bonus of 500.00 beside the week, its withholding specified: federal 100.00, state 20.00.
  employee(24, {});
  // 25: "Force WC Code Match": workers compensation 3 % of 1,000.00 = 30.00 (0.00 when it was read as an exemption).
  employee(25, [](PREMP_Record& e) { e.WComp = "8810", e.WCompState = "UT", e.WCExempt = 1; });
  for (std::uint16_t id = 20; id <= 25; ++id) {
    const std::uint32_t ts = hosttest::addEntry(week, id, end, "T");
    line(ts, id, 1, [id] {
      if (id == 25) PRTD.WCID = "8810", PRTD.WCState = "UT";
    });
    if (id == 24)
      line(ts, id, 3, [bonus] {
        PRTD.RegHours = Decimal();
        PRTD.OtherPayID = bonus;
        PRTD.Amount = Decimal(500);
        PRTD.SpecialType = "S";
        PRTD.FedWithholdingAmount = Decimal(100);
        PRTD.StateWithholdingAmount = Decimal(20);
      });
  }
  ASSERT_TRUE(hosttest::postBatch(week));
  struct Want {
    std::uint16_t id, ded;
    const char *deducted, *federal, *state, *ss, *mc, *net;
  };
  const Want wants[] = {
      {20, 9, "723.50", "0.00", "0.00", "62.00", "14.50", "200.00"},
      {21, 5, "20.00", "0.00", "0.00", "62.00", "14.50", "903.50"},   // 923.50 - 20.00
      {22, 4, "45.00", "0.00", "0.00", "62.00", "14.50", "878.50"},   // 923.50 - 45.00
      {23, 6, "0.00", "0.00", "0.00", "62.00", "14.50", "923.50"},
      // 1,500.00: Social Security 93.00, Medicare 21.75; net 1,500.00 - 100.00 - 20.00 - 93.00 - 21.75
      {24, 0, "none", "100.00", "20.00", "93.00", "21.75", "1265.25"},
      {25, 0, "none", "0.00", "0.00", "62.00", "14.50", "923.50"},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.id);
    const PRTRANS_Record t = posted(w.id);
    ASSERT_NE(t.TransID, 0u);
    if (w.ded) EXPECT_EQ(taken(t, w.ded), w.deducted);
    EXPECT_EQ(settingsMoney(t.Federal.value()), w.federal);
    EXPECT_EQ(settingsMoney(t.State.value()), w.state);
    EXPECT_EQ(settingsMoney(t.SSWithheld.value()), w.ss);
    EXPECT_EQ(settingsMoney(t.MCWithheld.value()), w.mc);
    EXPECT_EQ(settingsMoney(t.NetPay.value()), w.net);
    if (w.id == 25) {
      EXPECT_EQ(settingsMoney(t.WCAccrued.value()), "30.00");
      EXPECT_EQ(settingsMoney(t.WCWages.value()), "1000.00");
    }
  }

  // 22's deduction is noted as taken after tax (the returns leave it in his wages); 21's, exempt from
  // nothing, is not.
  for (const auto& [id, ded, mark] :
       {std::tuple{std::uint16_t(22), std::uint16_t(4), 1}, std::tuple{std::uint16_t(21), std::uint16_t(5), 0}}) {
    const PRTRANS_Record t = posted(id);
    int seen = -1;
    db::clear(PRTRD.file());
    PRTRD.TransID = t.TransID;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == t.TransID)
        if (PRTRD.DedNumber == ded) seen = PRTRD.AfterTax;
    EXPECT_EQ(seen, mark) << id;
  }

  // 26: a hand check of 1,000.00 left blank, figured by Retrieve: a loan of 50.00 a week with 30.00 left
  // takes 30.00 (net 923.50 - 30.00 = 893.50), the balance 0.00; its void gives the 30.00 back.
  employee(26, {});
  row(26, 3, 50, [](PREMPD_Record& r) { r.Limit = settingsDecimal("30.00"); });
  const std::uint16_t hand = hosttest::addBatch("Hand check");
  const std::uint32_t ts = hosttest::addEntry(hand, 26, end, "H");
  PRTH.CheckNo = "9026";
  ASSERT_TRUE(db::put(PRTH.file()));
  line(ts, 26, 2, [] { PRTD.Amount = Decimal(1000); });
  PRTH.TimesheetID = ts;
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  ui::Script s;
  s.answer("Confirm Retrieve Standard Deductions", "&Yes");
  s.run([] { cvnpr::RetrieveStandardDeductions(Decimal(1000)); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(settingsMoney(PRTH.SocSec.value()), "62.00");
  EXPECT_EQ(settingsMoney(PRTH.NetPay.value()), "893.50");
  ASSERT_TRUE(db::put(PRTH.file()));
  ASSERT_TRUE(hosttest::postBatch(hand));
  const PRTRANS_Record h = posted(26);
  EXPECT_EQ(taken(h, 3), "30.00");
  EXPECT_EQ(settingsMoney(h.NetPay.value()), "893.50");
  const auto balance = [] {
    db::clear(PRED.file());
    PRED.EmployeeID = 26;
    PRED.DedNumber = 3;
    EXPECT_TRUE(db::get(PRED.KEYEMPLOYEEDED));
    return settingsMoney(PRED.Limit.value());
  };
  EXPECT_EQ(balance(), "0.00");
  const std::uint16_t voids = hosttest::addBatch("Void");
  ASSERT_TRUE(hosttest::postVoid(voids, 26, "9026", end));
  EXPECT_EQ(posted(26).TransID, 0u);
  EXPECT_EQ(balance(), "30.00");
}

}  // namespace
