// A company made from nothing with --new-company takes the localities the program carries by name
// (Philadelphia, Pittsburgh, New York City, Oregon's statewide transit tax, Columbus, Marion County) and
// pays a week to one employee in each, every one with the same health plan (section 125), 401(k) deferral
// and HSA: each locality withholds on the wages its publication taxes, not on gross pay, and a company
// with Philadelphia and Pittsburgh employees withholds both right with nothing keyed for either; an
// Indiana employee exempt from the state's withholding still owes his county on the state's wages less
// his exemptions; Pittsburgh's local services tax lets a low earner off only on his certificate. The
// week entered and posted through the batch posting, every local tax worked by hand; on both stores.
#include <gtest/gtest.h>

#include <string>

#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

using rt::Decimal;

class HostLocalBases : public hosttest::NewCompanyStores {
 protected:
  HostLocalBases() : hosttest::NewCompanyStores("Local Bases Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostLocalBases);

// The company's deductions as a clerk keys them from its plans: the health plan (a section 125 plan:
// exempt from federal, Social Security, Medicare and state tax), the 401(k) (W-2 box 12 D: federal and
// state) and the HSA (box 12 W: federal, Social Security, Medicare and state); none is marked exempt
// from local tax.
void localBasesDeductions() {
  const struct {
    std::uint16_t number;
    const char* name;
    const char* box12;
    bool fica;
  } deductions[] = {{1, "Health", "", true}, {2, "401(k)", "D", false}, {3, "HSA", "W", true}};
  for (const auto& d : deductions) {
    db::clear(PRD.file());
    PRD.DedNumber = d.number;
    PRD.Description = d.name;
    PRD.Type = "Flat Amount";
    PRD.LimitBase = "Deduction";
    PRD.Box12Code = d.box12;
    PRD.ExemptFedTax = PRD.ExemptStateTax = 1;
    PRD.ExemptSS = PRD.ExemptMC = d.fica ? 1 : 0;
    PRD.Section125 = d.number == 1 ? 1 : 0;
    ASSERT_TRUE(db::add(PRD.file()));
  }
}

// The employee's three deduction rows: health 45.00, 401(k) 72.00, HSA 35.00 a week.
void localBasesRows(std::uint16_t employee) {
  const std::pair<std::uint16_t, int> rows[] = {{1, 45}, {2, 72}, {3, 35}};
  for (const auto& [number, amount] : rows) {
    db::clear(PRED.file());
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = employee;
    PRED.DedNumber = number;
    PRED.Priority = static_cast<std::uint16_t>(employee * 10 + number);
    PRED.Rate = amount;
    ASSERT_TRUE(db::add(PRED.file()));
  }
}

// The posted check's local tax and the wages its lines kept for the locality: "44.88 on 1200.00".
std::string localBasesCheck(std::uint16_t employee) {
  hosttest::findCheckOf(employee);
  Decimal wages;
  db::clear(PRDET.file());
  PRDET.TransID = PRTR.TransID;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == PRTR.TransID) wages += PRDET.LocWages.value();
  return PRTR.Local.value().toString(2) + " on " + wages.toString(2);
}

}  // namespace

TEST_P(HostLocalBases, EachCarriedLocalityWithholdsOnTheWagesItsPublicationTaxes) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost(
      {"--new-company", folder_, "--name", "Local Bases Builders", "--state", "PA", "--federal-id", "25-7654321",
       "--states", "PA=11, NY=22, OR=33, OH=44, IN=55",
       "--locals", "PA=Philadelphia Res, PA=Pittsburgh Nonres, PA=Pittsburgh LST, NY=New York City, "
                   "OR=OR Statewide Transit, OH=Columbus, IN=Marion County"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file(), &PRD.file(), &PRED.file(), &PRLO.file(), &PREL.file(), &PRSC.file()});
    // The localities as the company took them: each with the base its publication taxes.
    for (const auto& [id, base] : {std::pair{"PHLR", "G"}, std::pair{"PITN", "W"}, std::pair{"PITLS", "W"},
                                   std::pair{"NYC", "W"}, std::pair{"ORSTT", "W"}, std::pair{"CMH", "M"},
                                   std::pair{"IN049", "E"}}) {
      PRLO.LocalID = id;
      ASSERT_TRUE(db::get(PRLO.KEYLOCALID)) << id;
      EXPECT_EQ(PRLO.TaxBase.clip(), base) << id;
    }
    // The company's own unemployment rates, and the wage bases the program does not carry.
    for (const char* state : {"PA", "NY", "OR", "OH", "IN"}) {
      PRS.StateID = state;
      ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
      PRS.UnempEmployerRate = 2.0;
      if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 9000;
      ASSERT_TRUE(db::put(PRS.file()));
    }
    ASSERT_NO_FATAL_FAILURE(localBasesDeductions());
    const struct {
      std::uint16_t id;
      const char* last;
      const char* state;
      const char* locality;
      double rate;
    } employees[] = {{1, "Philly", "PA", "PHLR", 30}, {2, "Pitt", "PA", "PITN", 30},   {3, "Gotham", "NY", "NYC", 30},
                     {4, "Oregon", "OR", "ORSTT", 30}, {5, "Columbus", "OH", "CMH", 30}, {6, "Marion", "IN", "IN049", 30},
                     {7, "Lowe", "PA", "PITLS", 5},    {8, "Lowry", "PA", "PITLS", 5}};
    for (const auto& e : employees) {
      ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = e.id, .first = "Lee", .last = e.last,
                                                           .ssn = static_cast<std::int32_t>(400500000 + e.id),
                                                           .state = e.state, .rate = e.rate, .county = e.locality}));
      if (e.rate == 30) ASSERT_NO_FATAL_FAILURE(localBasesRows(e.id));
    }
    // The Indiana employee's WH-4: exempt from the state's withholding, claiming two exemptions on line 5
    // and one additional dependent.
    db::clear(PRSC.file());
    PRSC.EmployeeID = 6;
    PRSC.StateID = "IN";
    PRSC.Allowances1 = 2;
    PRSC.Allowances2 = 1;
    PRSC.Exempt = 1;
    ASSERT_TRUE(db::add(PRSC.file()));
    // Employee 7 filed Pittsburgh's local services tax exemption certificate (his year there expected
    // under 12,000.00), kept on his locality row; employee 8 did not.
    db::clear(PREL.file());
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = 7;
    PREL.LocalityID = "PITLS";
    PREL.ExemptionCertificate = 2;
    ASSERT_TRUE(db::add(PREL.file()));
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, end, {1, 2, 3, 4, 5, 6, 7, 8}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  db::OpenTables t({&PRTR.file(), &PRDET.file(), &PRPL.file()});
  // Each: 40 hours at 30.00 = 1,200.00; health 45.00, 401(k) 72.00, HSA 35.00.
  // Philadelphia (gross pay: the city taxes section 125 benefits, deferrals and HSAs): 1,200.00 x 3.74 %
  // = 44.88.
  EXPECT_EQ(localBasesCheck(1), "44.88 on 1200.00");
  // Pittsburgh, non-resident (Pennsylvania's compensation: the health plan and the HSA out, the 401(k)
  // in): 1,200.00 - 45.00 - 35.00 = 1,120.00 x 1 % = 11.20. Pennsylvania's own 3.07 % on the same
  // 1,120.00 = 34.384: 34.38.
  EXPECT_EQ(localBasesCheck(2), "11.20 on 1120.00");
  EXPECT_EQ(PRTR.State.value().toString(2), "34.38");
  // New York City (the New York wages: all three out): 1,200.00 - 152.00 = 1,048.00; single, Table A's
  // weekly 96.15: 951.85 x 52 = 49,496.20, from 25,012: 833.04 + 4.35 % x 24,484.20 = 1,898.1027 / 52 =
  // 36.502: 36.50 (on gross pay it was 43.11).
  EXPECT_EQ(localBasesCheck(3), "36.50 on 1048.00");
  // Oregon's statewide transit tax (the Oregon wages): 1,048.00 x 0.1 % = 1.048: 1.05 (on gross 1.20).
  EXPECT_EQ(localBasesCheck(4), "1.05 on 1048.00");
  // Columbus (qualifying wages, the Medicare wages: the health plan and the HSA out): 1,120.00 x 2.5 % =
  // 28.00 (on gross 30.00).
  EXPECT_EQ(localBasesCheck(5), "28.00 on 1120.00");
  // Marion County (Departmental Notice #1: the state's wages less the WH-4's exemptions), the employee
  // exempt from the state's withholding: the Indiana wages 1,048.00 x 52 = 54,496.00 - 2 x 1,000 - 1,500
  // = 50,996.00 x 2.02 % = 1,030.1192 / 52 = 19.81; nothing of the state's.
  EXPECT_EQ(localBasesCheck(6), "19.81 on 1048.00");
  EXPECT_EQ(PRTR.State.value().toString(2), "0.00");
  // Pittsburgh's local services tax, 40 hours at 5.00 = 200.00 a week (10,400.00 a year): with his
  // certificate nothing while his year stays under 12,000.00; without it the week's part, 52.00 / 52 =
  // 1.00.
  EXPECT_EQ(localBasesCheck(7), "0.00 on 200.00");
  EXPECT_EQ(localBasesCheck(8), "1.00 on 200.00");
  session.stop();
}
