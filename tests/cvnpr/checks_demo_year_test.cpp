// The demonstration year: built once for the suite, its yearly tables against the sums of its
// transactions, and what the year holds.
#include <cstring>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/check_register.h"
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

namespace {

using rt::Decimal;

class DemoYear : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data::resetGlobals();
    std::string error;
    built_ = testfx::DemoYearCompany(company_, error);
    error_ = error;
    for (const char* t : {"PREMP", "PRTRANS", "PRTDED", "PRDETAIL", "PRPRIOR", "PRPRIORS", "PRPRIORL", "PRPRIORD",
                          "PREMPD", "PRDED", "JCHEADER", "PRSTWC", "PRSTLIAB", "SYSTEMS", "PRUNHD", "PRUNTABL", "PRUNDET",
                          "PRFRINGE", "PRCHIST", "PRSTATE", "PRTFRNG", "PRPRIORF", "GLMASTER", "PRUNTRAN"})
      company_->open(t);
  }
  static void TearDownTestSuite() {
    company_.reset();
    data::resetGlobals();
  }
  void SetUp() override { ASSERT_TRUE(built_) << error_; }

  static std::unique_ptr<testfx::Company> company_;
  static bool built_;
  static std::string error_;
};
std::unique_ptr<testfx::Company> DemoYear::company_;
bool DemoYear::built_ = false;
std::string DemoYear::error_;

long demoYearOf(long day) {
  long y;
  int m, d;
  rt::civilOf(day, y, m, d);
  return y;
}

// Every employee's yearly rows hold exactly the sums of the year's transactions that were not voided
// (the employee's figures, each state's, the locality's, each deduction's and each union fringe's),
// both as calculated and in the user's version.
TEST_F(DemoYear, YearlyTablesEqualTheSumsOfTheYearsTransactions) {
  struct Sums {
    Decimal gross, federal, ss, mc, addMc, other, reg, ovt, suta;
  };
  std::map<int, Sums> emp;
  std::map<std::pair<int, std::string>, Decimal> stateTax, stateGross, stateExempt;
  std::map<long, std::pair<int, std::string>> stateOf;   // transaction -> employee and tax state
  std::map<int, Decimal> localTax;
  std::map<std::pair<int, int>, Decimal> deductions;
  std::set<long> counted;
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || demoYearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    Sums& s = emp[PRTR.EmployeeID];
    s.gross += PRTR.GrossPay.value();
    s.federal += PRTR.Federal.value();
    s.ss += PRTR.SSWithheld.value();
    s.mc += PRTR.MCWithheld.value();
    s.addMc += PRTR.AddMCWithheld.value();
    s.other += PRTR.NonTaxPay.value();
    s.reg += PRTR.RegHours.value();
    s.ovt += PRTR.OvtHours.value();
    s.suta += PRTR.SUTAWages.value();
    stateTax[{PRTR.EmployeeID, PRTR.TaxState.clip()}] += PRTR.State.value();
    stateGross[{PRTR.EmployeeID, PRTR.TaxState.clip()}] += PRTR.GrossPay.value();
    stateOf[PRTR.TransID] = {PRTR.EmployeeID, PRTR.TaxState.clip()};
    localTax[PRTR.EmployeeID] += PRTR.Local.value();
    counted.insert(PRTR.TransID);
  }
  db::set(PRTRD.file());
  while (db::next(PRTRD.file())) {
    if (!counted.count(PRTRD.TransID)) continue;
    deductions[{PRTRD.EmployeeID, PRTRD.DedNumber}] += PRTRD.Amount.value();
    PRD.DedNumber = PRTRD.DedNumber;
    // the state's tax-exempt figure: the deductions exempt from state income tax
    if (!PRTRD.Accrual && db::get(PRD.KEYDEDNUMBER) && PRD.ExemptStateTax) stateExempt[stateOf[PRTRD.TransID]] += PRTRD.Amount.value();
  }
  ASSERT_EQ(emp.size(), 40u);
  for (const auto& [id, s] : emp) {
    PRP.EmployeeID = static_cast<std::uint16_t>(id);
    PRP.EarningsYear = cvnpr::kDemoYear;
    ASSERT_TRUE(db::get(PRP.KEYEMPLOYEEYEAR)) << "employee " << id;
    const std::tuple<const char*, Decimal, Decimal, Decimal> figures[] = {
        {"gross", s.gross, PRP.YTDFedGross.value(), PRP.YTDFedGrossUser.value()},
        {"federal", s.federal, PRP.YTDFedTax.value(), PRP.YTDFedTaxUser.value()},
        {"social security", s.ss, PRP.YTDSocialSecurity.value(), PRP.YTDSocialSecurityUser.value()},
        {"medicare", s.mc, PRP.YTDMedicare.value(), PRP.YTDMedicareUser.value()},
        {"additional medicare", s.addMc, PRP.YTDAddMedicare.value(), PRP.YTDAddMedicareUser.value()},
        {"other pay", s.other, PRP.YTDOtherPay.value(), PRP.YTDOtherPayUser.value()},
        {"regular hours", s.reg, PRP.YTDRegHours.value(), PRP.YTDRegHoursUser.value()},
        {"overtime hours", s.ovt, PRP.YTDOvertimeHours.value(), PRP.YTDOvertimeHoursUser.value()},
    };
    for (const auto& [what, sum, calculated, user] : figures) {
      EXPECT_EQ(calculated, sum) << "employee " << id << " " << what;
      EXPECT_EQ(user, sum) << "employee " << id << " " << what;
    }
  }
  for (const auto& [key, sum] : stateTax) {
    PRPS.EmployeeID = static_cast<std::uint16_t>(key.first);
    PRPS.StateID = key.second;
    PRPS.EarningsYear = cvnpr::kDemoYear;
    ASSERT_TRUE(db::get(PRPS.KEYEMPLOYEESTATEYEAR)) << key.first << " " << key.second;
    EXPECT_EQ(PRPS.YTDStateTaxUser.value(), sum) << key.first << " " << key.second;
    EXPECT_EQ(PRPS.YTDStateGross.value(), stateGross[key]) << key.first << " " << key.second;
    EXPECT_EQ(PRPS.YTDStateGrossUser.value(), stateGross[key]) << key.first << " " << key.second;
    EXPECT_EQ(PRPS.YTDStateNonTaxableDedUser.value().toString(2), stateExempt[key].toString(2))
        << key.first << " " << key.second;
  }
  // The unemployment wages of every state of the employee's lines.
  std::map<int, Decimal> sutaByEmployee;
  db::set(PRPS.file());
  while (db::next(PRPS.file()))
    if (PRPS.EarningsYear == cvnpr::kDemoYear) sutaByEmployee[PRPS.EmployeeID] += PRPS.YTDUnemploymentWagesUser.value();
  for (const auto& [id, s] : emp)
    EXPECT_EQ(sutaByEmployee[id].toString(2), s.suta.toString(2)) << "employee " << id << " unemployment wages";
  // Each union fringe of the employee (the employer's and the employee's own).
  std::map<std::pair<int, std::uint32_t>, Decimal> fringes;
  db::set(PRTF.file());
  while (db::next(PRTF.file()))
    if (counted.count(PRTF.TransID)) fringes[{int(PRTF.EmployeeID), std::uint32_t(PRTF.FringeID)}] += PRTF.Amount.value();
  EXPECT_FALSE(fringes.empty());
  std::size_t fringeRows = 0;
  db::set(PRPF.file());
  while (db::next(PRPF.file())) {
    if (PRPF.EarningsYear != cvnpr::kDemoYear) continue;
    ++fringeRows;
    const Decimal sum = fringes[{int(PRPF.EmployeeID), std::uint32_t(PRPF.FringeID)}];
    EXPECT_EQ(PRPF.Year.value().toString(2), sum.toString(2)) << PRPF.EmployeeID << " fringe " << PRPF.FringeID;
    EXPECT_EQ(PRPF.YearUser.value().toString(2), sum.toString(2)) << PRPF.EmployeeID << " fringe " << PRPF.FringeID;
  }
  EXPECT_EQ(fringeRows, fringes.size());
  // Louisville's residents (employees 1 to 20) under the resident rate, the others who worked on the
  // Louisville jobs under the non-resident rate: one yearly row each, holding the year's local tax.
  for (const auto& [id, sum] : localTax) {
    if (sum.isZero()) continue;
    PRPL.EmployeeID = static_cast<std::uint16_t>(id);
    PRPL.LocalityID = id <= 20 ? "LOU" : "LOUNR";
    PRPL.EarningsYear = cvnpr::kDemoYear;
    ASSERT_TRUE(db::get(PRPL.KEYEMPLOYEELOCALITYYEAR)) << id;
    EXPECT_EQ(PRPL.YTDLocalTaxUser.value(), sum) << id;
    PRPL.LocalityID = id <= 20 ? "LOUNR" : "LOU";
    EXPECT_FALSE(db::get(PRPL.KEYEMPLOYEELOCALITYYEAR)) << id;
  }
  for (const auto& [key, sum] : deductions) {
    PRPD.EmployeeID = static_cast<std::uint16_t>(key.first);
    PRPD.DedNumber = static_cast<std::uint16_t>(key.second);
    PRPD.EarningsYear = cvnpr::kDemoYear;
    ASSERT_TRUE(db::get(PRPD.KEYEMPLOYEEDEDYEAR)) << key.first << " deduction " << key.second;
    EXPECT_EQ(PRPD.YearUser.value(), sum) << key.first << " deduction " << key.second;
  }
}

// Every paid check of the year, paychecks and hand checks alike, is taxed on its gross less the
// deductions exempt from each tax (Social Security and Medicare within the year's wage bases), carries
// the employer's Social Security and Medicare on those wages (the rates of the check's wages to the
// cent, its lines adding up to them), and keeps the additional Medicare withheld on the year's
// Medicare wages above the threshold apart, as part of the Medicare withheld.
TEST_F(DemoYear, EveryCheckIsTaxedOnItsGrossLessItsExemptDeductions) {
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  const Decimal ssLimit = SYS.SSLIMIT.value(), mcLimit = SYS.MCLIMIT.value();
  const Decimal ssRate = SYS.SSRATE.value(), mcRate = SYS.MCRATE.value(), addRate = SYS.MCADDITIONALRATE.value();
  const Decimal threshold(static_cast<long>(SYS.MCADDITIONALTHRESHOLD));
  ASSERT_TRUE(threshold.sign() > 0 && !addRate.isZero());
  struct Exempt {
    Decimal fed, ss, mc, state;
  };
  std::map<long, Exempt> exempt;
  db::set(PRTRD.file());
  while (db::next(PRTRD.file())) {
    PRD.DedNumber = PRTRD.DedNumber;
    if (PRTRD.Accrual || !db::get(PRD.KEYDEDNUMBER)) continue;
    Exempt& x = exempt[PRTRD.TransID];
    const Decimal a = PRTRD.Amount.value();
    if (PRD.ExemptFedTax) x.fed += a;
    if (PRD.ExemptSS) x.ss += a;
    if (PRD.ExemptMC) x.mc += a;
    if (PRD.ExemptStateTax) x.state += a;
  }
  std::map<long, std::pair<Decimal, Decimal>> lineShares;   // the employer's shares the lines carry
  db::set(PRDET.file());
  while (db::next(PRDET.file())) {
    lineShares[PRDET.TransID].first += PRDET.SSAccrual.value();
    lineShares[PRDET.TransID].second += PRDET.MCAccrual.value();
  }
  const auto percent = [](const Decimal& wages, const Decimal& rate) { return (wages * rate / Decimal(100)).round(2); };
  const auto within = [](const Decimal& wages, const Decimal& limit, const Decimal& before) {
    if (limit.sign() <= 0) return wages;
    const Decimal room = before < limit ? limit - before : Decimal();
    return wages < room ? wages : room;
  };
  std::map<int, Decimal> ssBefore, mcBefore;
  int checks = 0, handChecks = 0, additional = 0;
  db::set(PRTR.KEYTRANSID);   // in the order they were posted
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1 || demoYearOf(long(PRTR.CheckDate)) != cvnpr::kDemoYear) continue;
    ++checks;
    const bool hand = long(PRTR.PaidJournalNo) == long(PRTR.PostedJournalNo);   // paid when it was posted
    if (hand) ++handChecks;
    const std::string what = "check " + PRTR.CheckNo.clip() + (hand ? " (hand)" : "");
    const Exempt& x = exempt[PRTR.TransID];
    const Decimal gross = PRTR.GrossPay.value();
    const Decimal ss = within(gross - x.ss, ssLimit, ssBefore[PRTR.EmployeeID]);
    const Decimal mc = within(gross - x.mc, mcLimit, mcBefore[PRTR.EmployeeID]);
    EXPECT_EQ(PRTR.FedWages.value().toString(2), (gross - x.fed).toString(2)) << what;
    EXPECT_EQ(PRTR.StateWages.value().toString(2), (gross - x.state).toString(2)) << what;
    EXPECT_EQ(PRTR.SSWages.value().toString(2), ss.toString(2)) << what;
    EXPECT_EQ(PRTR.MCWages.value().toString(2), mc.toString(2)) << what;
    // the employer's shares: the rates of the check's wages, to the cent, and the lines' shares add up
    // to them
    EXPECT_EQ(PRTR.SSAccrued.value().toString(2), percent(ss, ssRate).toString(2)) << what;
    EXPECT_EQ(PRTR.MCAccrued.value().toString(2), percent(mc, mcRate).toString(2)) << what;
    EXPECT_EQ(lineShares[PRTR.TransID].first.toString(2), PRTR.SSAccrued.value().toString(2)) << what;
    EXPECT_EQ(lineShares[PRTR.TransID].second.toString(2), PRTR.MCAccrued.value().toString(2)) << what;
    if (!ss.isZero()) { EXPECT_FALSE(PRTR.SSAccrued.value().isZero()) << what; }
    EXPECT_FALSE(PRTR.MCAccrued.value().isZero()) << what;
    // the additional Medicare: the check's Medicare wages above the threshold for the year
    const Decimal before = mcBefore[PRTR.EmployeeID];
    const Decimal over = before + mc > threshold ? before + mc - (before > threshold ? before : threshold) : Decimal();
    if (!hand) {
      EXPECT_EQ(PRTR.AddMCWithheld.value().toString(2), percent(over, addRate).toString(2)) << what;
      EXPECT_EQ(PRTR.MCWithheld.value().toString(2), (percent(mc, mcRate) + percent(over, addRate)).toString(2)) << what;
    }
    if (!PRTR.AddMCWithheld.value().isZero()) ++additional;
    ssBefore[PRTR.EmployeeID] += PRTR.SSWages.value();
    mcBefore[PRTR.EmployeeID] += PRTR.MCWages.value();
  }
  EXPECT_GT(checks, 2000);
  EXPECT_GE(handChecks, 2);
  EXPECT_GT(additional, 0);
}

// What the union is told was withheld was withheld: on every check, the deduction rows of each
// employee-paid fringe hold what its union transactions and fringe rows record. The union members
// paid in full by direct deposit have their dues withheld like the others: net pay is the gross less
// the taxes, the employee's shares and the deductions, and the deposit is what the taxes and the other
// deductions leave, so nothing is left for a check.
TEST_F(DemoYear, UnionDuesAreWithheldBeforeTheDirectDepositTakesTheRest) {
  using Key = std::pair<long, int>;   // transaction, deduction number
  std::map<Key, Decimal> unionRows, fringeRows, withheld;
  db::set(PRUNTR.file());
  while (db::next(PRUNTR.file()))
    if (PRUNTR.PaidBy.clip() == "Employee") unionRows[{long(PRUNTR.TransID), PRUNTR.DedNumber}] += PRUNTR.Amount.value();
  db::set(PRTF.file());
  while (db::next(PRTF.file()))
    if (PRTF.PaidBy.clip() == "Employee") fringeRows[{long(PRTF.TransID), PRTF.DedNumber}] += PRTF.Amount.value();
  std::map<long, Decimal> deductions, deposited;
  db::set(PRTRD.file());
  while (db::next(PRTRD.file())) {
    if (PRTRD.Accrual) continue;
    withheld[{long(PRTRD.TransID), PRTRD.DedNumber}] += PRTRD.Amount.value();
    deductions[PRTRD.TransID] += PRTRD.Amount.value();
    PRD.DedNumber = PRTRD.DedNumber;
    if (db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit) deposited[PRTRD.TransID] += PRTRD.Amount.value();
  }
  ASSERT_FALSE(unionRows.empty());
  EXPECT_EQ(fringeRows, unionRows);
  for (const auto& [key, dues] : unionRows)
    EXPECT_EQ(withheld[key].toString(2), dues.toString(2)) << "transaction " << key.first << ", deduction " << key.second;

  // The union members paid in full by direct deposit.
  std::set<int> members;
  std::set<std::string> names;
  db::set(PRE.file());
  while (db::next(PRE.file()))
    if (PRE.DirectDeposit == 1 && PRE.DirectDepositFullAmt == 1 && PRE.DefaultUnion != 0) {
      members.insert(PRE.EmployeeID);
      names.insert(PRE.LastName.clip());
    }
  EXPECT_EQ(names, (std::set<std::string>{"Bennett", "Estrada", "Hale", "Keller"}));
  int checks = 0;
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided || PRTR.Paid != 1) continue;
    const long t = PRTR.TransID;
    const std::string what = "check " + PRTR.CheckNo.clip() + " of employee " + std::to_string(PRTR.EmployeeID);
    Decimal dues;
    for (auto it = unionRows.lower_bound({t, 0}); it != unionRows.end() && it->first.first == t; ++it)
      dues += it->second;
    EXPECT_EQ(PRTR.FREmpleTotal.value().toString(2), dues.toString(2)) << what;
    const Decimal taxesAndShares = PRTR.Federal.value() + PRTR.SSWithheld.value() + PRTR.MCWithheld.value() +
                                   PRTR.State.value() + PRTR.Local.value() + PRTR.SDIWithheld.value() +
                                   PRTR.StateUnempWith.value() + PRTR.WCWithheld.value() + PRTR.LiabWithheld.value();
    // the taxable fringes are gross pay withheld again for their funds
    const Decimal pay = PRTR.GrossPay.value() + PRTR.NonTaxPay.value() - PRTR.TXFringes.value();
    EXPECT_EQ(PRTR.TotalDeductions.value().toString(2), deductions[t].toString(2)) << what;
    EXPECT_EQ(PRTR.NetPay.value().toString(2), (pay - taxesAndShares - deductions[t]).toString(2)) << what;
    if (!members.count(PRTR.EmployeeID)) continue;
    ++checks;
    EXPECT_GT(dues.sign(), 0) << what;
    EXPECT_EQ(deposited[t].toString(2), (pay - taxesAndShares - (deductions[t] - deposited[t])).toString(2)) << what;
    EXPECT_EQ(PRTR.NetPay.value().toString(2), "0.00") << what;
  }
  EXPECT_GT(checks, 4 * 50);
}

// The year holds what it is built to show: hourly and salaried employees in four states, the
// locality's tax for its residents only, certified jobs, deductions held at their limits, vouchers,
// hand checks and a void, Social Security stopping at the wage base, a hire and a leaver.
// What a clerk meets in the year: every job can take time without a question, and every paycheck's
// hours lie on the workdays of its week, no more than eight regular hours a day, as an agency reads a
// certified payroll; a salary is one line of its week.
TEST_F(DemoYear, JobsAreActiveAndHoursLieOnTheWorkdaysOfTheirWeek) {
  int jobs = 0;
  db::set(JCH.file());
  while (db::next(JCH.file())) {
    ++jobs;
    EXPECT_EQ(JCH.Active, 1) << JCH.JobID.clip();
    EXPECT_EQ(JCH.Closed, 0) << JCH.JobID.clip();
  }
  EXPECT_EQ(jobs, 3);
  std::map<std::pair<long, long>, Decimal> regular;   // (transaction, day) -> regular hours
  std::map<long, std::set<long>> days;                 // transaction -> days with hours
  db::set(PRDET.file());
  while (db::next(PRDET.file())) {
    if (PRDET.RecordType != 1) continue;   // timesheet hours (a salary is type 6, a hand check's line type 2)
    const long day = long(PRDET.Date), end = long(PRDET.PeriodEndDate);
    EXPECT_GE(day, end - 5) << PRDET.RecordID;   // Monday to Friday of the week ending on the Saturday
    EXPECT_LE(day, end - 1) << PRDET.RecordID;
    regular[{long(PRDET.TransID), day}] += PRDET.RegHours.value();
    days[long(PRDET.TransID)].insert(day);
  }
  ASSERT_FALSE(regular.empty());
  for (const auto& [key, hours] : regular) EXPECT_LE(hours, Decimal(8)) << key.first << " " << key.second;
  int fullWeeks = 0;
  for (const auto& [trans, d] : days) fullWeeks += d.size() >= 4;
  EXPECT_EQ(fullWeeks, static_cast<int>(days.size()));   // a week's hours over four or five days
}

// The year's state rows carry the rules of residence the program carries for 2026, as a new company's
// do: Kentucky's (all its residents' wages, its agreements with their 42A809), Massachusetts's (its tax
// less the other state's), Oklahoma's (all but what another state withholds on); Florida taxes no wages.
TEST_F(DemoYear, ItsStateRowsCarryTheirRulesOfResidence) {
  const struct {
    const char *state, *rule, *reciprocal, *form;
  } rows[] = {{"KY", "A", "IL IN MI OH VA WV WI", "42A809"}, {"MA", "C", "", ""}, {"OK", "O", "", ""}, {"FL", "", "", ""}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.state);
    db::clear(PRS.file());
    PRS.StateID = r.state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    EXPECT_EQ(PRS.ResidentWages.clip(), r.rule);
    EXPECT_EQ(PRS.Reciprocal.clip(), r.reciprocal);
    EXPECT_EQ(PRS.NonresidentForm.clip(), r.form);
  }
}

TEST_F(DemoYear, HoldsEveryKindOfPayrollItPromises) {
  std::map<std::string, int> byState, byPayType;
  std::set<int> unionTables;
  db::set(PRE.file());
  while (db::next(PRE.file())) {
    ++byState[PRE.TaxState.clip()];
    ++byPayType[PRE.PayType.clip()];
    if (PRE.DefaultUnion) unionTables.insert(PRE.DefaultUnion / 100);
    // Every code an employee works under has a rate row in the employee's state.
    PRSW.StateID = PRE.WCompState.clip();
    PRSW.WCID = PRE.WComp.clip();
    EXPECT_TRUE(db::get(PRSW.KEYSTATEWCID)) << PRE.EmployeeID;
    PRSL.StateID = PRE.LBState.clip();
    PRSL.LBID = PRE.Liability.clip();
    EXPECT_TRUE(db::get(PRSL.KEYSTATELBID)) << PRE.EmployeeID;
  }
  EXPECT_EQ((std::map<std::string, int>{{"FL", 4}, {"KY", 28}, {"MA", 4}, {"OK", 4}}), byState);
  EXPECT_GE(byPayType["Salary"], 5);
  EXPECT_GE(byPayType["Hourly"], 30);
  EXPECT_EQ(unionTables.size(), 2u);

  // Two unions whose wage tables are the employees' defaults; fringe lines paid by the employer and
  // by the employee (withheld through a deduction), by hours and by percent, one with a weekly limit.
  EXPECT_EQ(db::records(PRUH.file()), 2);
  for (int table : {101, 102, 201, 202}) {
    PRUT.TableID = static_cast<std::uint16_t>(table);
    ASSERT_TRUE(db::get(PRUT.KEYTABLEID)) << table;
    PRUH.UnionID = static_cast<std::uint16_t>(std::stoi(PRUT.UnionID.clip()));
    EXPECT_TRUE(db::get(PRUH.KEYUNIONID)) << table;
  }
  std::set<std::string> basis, payers;
  bool limited = false, withheld = false;
  db::set(PRUD.file());
  while (db::next(PRUD.file())) {
    basis.insert(PRUD.Type.clip());
    payers.insert(PRUD.PaidBy.clip());
    limited = limited || !PRUD.WeeklyHourLimit.value().isZero() || !PRUD.WeeklyDollarLimit.value().isZero();
    PRF.FringeID = PRUD.FringeID;
    ASSERT_TRUE(db::get(PRF.KEYFRINGEID)) << "fringe " << int(PRUD.FringeID);
    if (PRUD.PaidBy.clip() == "Employee") {
      PRD.DedNumber = PRUD.DedNumber;
      withheld = PRUD.DedNumber != 0 && db::get(PRD.KEYDEDNUMBER);
    }
  }
  EXPECT_EQ(basis, (std::set<std::string>{"H", "P", "W"}));
  EXPECT_EQ(payers, (std::set<std::string>{"Employee", "Employer"}));
  EXPECT_TRUE(limited);
  EXPECT_TRUE(withheld);

  std::map<int, Decimal> local, ss, hsa, tools, k401, futa, suta, gross, sutaAccrued, wcAccrued;
  std::map<int, long> first, last;
  int vouchers = 0, voided = 0, reversals = 0, handChecks = 0, weeksPaid = 0;
  std::set<long> paydays;
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (PRTR.Voided) {
      // The lost check and the reversal its void wrote (its number followed by ":1").
      ++voided;
      if (PRTR.CheckNo.clip().find(':') != std::string::npos) ++reversals;
      continue;
    }
    const int e = PRTR.EmployeeID;
    local[e] += PRTR.Local.value();
    ss[e] += PRTR.SSWages.value();
    futa[e] += PRTR.FUTAWages.value();
    suta[e] += PRTR.SUTAWages.value();
    gross[e] += PRTR.GrossPay.value();
    sutaAccrued[e] += PRTR.StateUnempAccr.value();
    wcAccrued[e] += PRTR.WCAccrued.value();
    const long day = long(PRTR.CheckDate);
    if (!first.count(e) || day < first[e]) first[e] = day;
    if (day > last[e]) last[e] = day;
    paydays.insert(day);
    if (PRTR.CheckNo.clip().rfind("DD", 0) == 0) ++vouchers;
    ++weeksPaid;
  }
  db::set(PRTRD.file());
  while (db::next(PRTRD.file())) {
    if (PRTRD.DedNumber == 3) hsa[PRTRD.EmployeeID] += PRTRD.Amount.value();
    if (PRTRD.DedNumber == 5) tools[PRTRD.EmployeeID] += PRTRD.Amount.value();
    if (PRTRD.DedNumber == 1) k401[PRTRD.EmployeeID] += PRTRD.Amount.value();
  }
  db::set(PRDET.file());
  std::set<std::string> jobs;
  while (db::next(PRDET.file())) {
    if (PRDET.RecordType == 2) ++handChecks;
    if (!PRDET.JobID.clip().empty()) jobs.insert(PRDET.JobID.clip());
  }
  EXPECT_EQ(paydays.size(), 52u);
  EXPECT_EQ(voided, 2);
  EXPECT_EQ(reversals, 1);
  EXPECT_GE(handChecks, 2);
  EXPECT_GT(vouchers, 500);
  // The weekly checks went through the paycheck run's record builder: a history row per check.
  EXPECT_GE(db::records(PRCH.file()), weeksPaid - handChecks);
  // Local tax: Louisville's residents (1 to 20), and the Kentucky employees who work on the Louisville
  // jobs (21 to 28, but Wiley, 24, the office clerk, who works on none).
  for (const auto& [e, tax] : local) EXPECT_EQ(tax.sign() > 0, e <= 20 || (e <= 28 && e != 24)) << "employee " << e;
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  EXPECT_EQ(ss[1], SYS.SSLIMIT.value());   // the president's wages pass the Social Security wage base
  // Federal and state unemployment stop at their wage bases, and the employer's side is posted.
  for (const auto& [e, wages] : futa) {
    EXPECT_EQ(wages, SYS.FEDUNEMPLIMIT.value()) << "employee " << e;
    PRE.EmployeeID = static_cast<std::uint16_t>(e);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRS.StateID = PRE.UnempState.clip();
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    // each state carries its rule for counting other states' wages in its base (Minnesota's, Iowa's and
    // Montana's own only)
    const std::string unempState = PRS.StateID.clip();
    EXPECT_EQ(PRS.UnempOtherStates.clip(),
              unempState == "MN" || unempState == "LA" || unempState == "IA" || unempState == "MT" ? "N" : "Y")
        << unempState;
    if (gross[e] >= PRS.UnempWageLimit.value() * Decimal(2)) {
      EXPECT_EQ(suta[e], PRS.UnempWageLimit.value()) << "employee " << e;
    }
    EXPECT_GT(sutaAccrued[e].sign(), 0) << "employee " << e;
    EXPECT_GT(wcAccrued[e].sign(), 0) << "employee " << e;
  }
  EXPECT_EQ(hsa[5], Decimal(4400));          // the HSA stops at its yearly limit
  EXPECT_EQ(tools[14], Decimal(600));        // the tool loan stops at its balance
  for (const auto& [e, sum] : k401) EXPECT_LE(sum, Decimal(24500)) << e;
  for (const char* job : {"2601", "2602"}) {
    JCH.JobID = job;
    ASSERT_TRUE(db::get(JCH.KEYJOBID));
    EXPECT_EQ(JCH.Certified, 1);
    EXPECT_TRUE(jobs.count(job));
  }
  EXPECT_GE(first[39], rt::date(6, 1, cvnpr::kDemoYear));   // hired in June
  EXPECT_EQ(last[40], rt::date(8, 14, cvnpr::kDemoYear));   // paid by hand on the last day
  PRE.EmployeeID = 40;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  EXPECT_EQ(PRE.Status, 0);
  EXPECT_EQ(long(PRE.TerminationDate), rt::date(8, 14, cvnpr::kDemoYear));
}

// What the year's forms read of its employees: each one's sex (the state reports count the women),
// W-2 box 13 "Retirement plan" ticked for exactly those who saved in the 401(k) (deduction 1), and
// the direct-deposit vouchers numbered from the number the direct-deposit account held, never "DD0".
TEST_F(DemoYear, EmployeesCarryTheirSexAndRetirementPlanAndVouchersTheirAccountsNumbers) {
  std::set<int> saved;
  db::set(PRTRD.file());
  while (db::next(PRTRD.file()))
    if (PRTRD.DedNumber == 1 && PRTRD.Amount.value().sign() > 0) saved.insert(PRTRD.EmployeeID);
  int women = 0, men = 0;
  db::set(PRE.file());
  while (db::next(PRE.file())) {
    const std::string sex = PRE.Sex.clip();
    EXPECT_TRUE(sex == "Male" || sex == "Female") << "employee " << PRE.EmployeeID << ": " << sex;
    (sex == "Female" ? women : men)++;
    EXPECT_EQ(PRE.W213b, saved.count(PRE.EmployeeID) ? 1 : 0) << "employee " << PRE.EmployeeID;
  }
  EXPECT_GT(women, 10);
  EXPECT_GT(men, 10);
  EXPECT_FALSE(saved.empty());

  long lowest = 0, highest = 0;
  int vouchers = 0;
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    const std::string no = PRTR.CheckNo.clip();
    if (no.rfind("DD", 0) != 0 || no.find(':') != std::string::npos) continue;
    const long n = std::stol(no.substr(2));
    EXPECT_GT(n, 0) << no;
    lowest = vouchers == 0 ? n : std::min(lowest, n);
    highest = std::max(highest, n);
    ++vouchers;
  }
  ASSERT_GT(vouchers, 0);
  EXPECT_EQ(lowest, 5001);  // the setup row of account 1010
  GLM.Account = "1010";
  ASSERT_TRUE(db::get(GLM.KEYACCOUNT));
  EXPECT_EQ(GLM.NextVoucherNumber.value(), Decimal(highest + 1));
}

// Every check the run built adds up on its stub: total pay less total deductions is net pay, also
// for the union checks whose taxable employer fringe ("*VAC") is a stub deduction.
TEST_F(DemoYear, EveryStubAddsUp) {
  int withTaxableFringe = 0;
  bool christmasCheck = false;
  db::set(PRCH.file());
  while (db::next(PRCH.file())) {
    EXPECT_EQ((PRCH.TotalPayWTD.value() - PRCH.TotalDeductionsWTD.value()).toString(2), PRCH.NetPayWTD.value().toString(2))
        << "employee " << PRCH.EmployeeID << ", check " << PRCH.CheckNumber.clip();
    bool starred = false;
    for (const auto* name : {&PRCH.DeductionName1, &PRCH.DeductionName2, &PRCH.DeductionName3, &PRCH.DeductionName4,
                             &PRCH.DeductionName5, &PRCH.DeductionName6, &PRCH.DeductionName7, &PRCH.DeductionName8,
                             &PRCH.DeductionName9, &PRCH.DeductionName10, &PRCH.DeductionName11, &PRCH.DeductionName12})
      starred = starred || name->clip() == "*VAC";
    if (!starred) continue;
    ++withTaxableFringe;
    christmasCheck = christmasCheck || (PRCH.EmployeeID == 4 && long(PRCH.CheckDate) == rt::date(12, 25, cvnpr::kDemoYear));
  }
  EXPECT_GT(withTaxableFringe, 0);
  EXPECT_TRUE(christmasCheck);
}

}  // namespace

namespace {

// Stubs reprinted for checks of the year show the figures their checks printed at the time: the
// check's own and the year's up to its date.
TEST_F(DemoYear, ReprintedStubsShowTheFiguresPrintedAtTheTime) {
  std::vector<cvnpr::PayQueueRow> list;
  const long from = rt::date(3, 1, cvnpr::kDemoYear), to = rt::date(9, 30, cvnpr::kDemoYear);
  db::set(PRTR.file());
  std::set<std::tuple<int, std::string, long>> seen;
  while (db::next(PRTR.file())) {
    const long d = long(PRTR.CheckDate);
    if (d < from || d > to || PRTR.Voided) continue;   // a voided check's year holds its reversal
    if (!seen.insert({PRTR.EmployeeID, PRTR.CheckNo.clip(), d}).second) continue;
    cvnpr::PayQueueRow r;
    r.PAYEmpID = PRTR.EmployeeID;
    r.PAYCheckNo = PRTR.CheckNo.clip();
    r.PAYCheckDate = d;
    r.PAYEndDate = long(PRTR.PeriodEndDate);
    r.PAYSortName = std::to_string(100000 + list.size());
    list.push_back(r);
  }
  ASSERT_GT(list.size(), 500u);
  ASSERT_TRUE(company_->open("PRCPRINT"));
  cvnpr::BuildStubPrintRecords(list, "9039");
  std::map<std::tuple<int, std::string, long>, PRCPRINT_Record> printed;
  db::set(PRCH.file());
  while (db::next(PRCH.file())) {
    PRCPRINT_Record row;
    static_assert(sizeof row == sizeof PRCH.record());
    std::memcpy(static_cast<void*>(&row), &PRCH.record(), sizeof row);
    printed.emplace(std::tuple<int, std::string, long>{PRCH.EmployeeID, PRCH.CheckNumber.clip(), long(PRCH.CheckDate)}, row);
  }
  int compared = 0;
  std::map<std::string, int> diffs;
  db::set(PRCP.file());
  while (db::next(PRCP.file())) {
    auto it = printed.find({PRCP.EmployeeID, PRCP.CheckNumber.clip(), long(PRCP.CheckDate)});
    if (it == printed.end()) continue;   // a hand check: printed on its own, without a history row
    ++compared;
    const PRCPRINT_Record& was = it->second;
    const PRCPRINT_Record& now = PRCP.record();
    for (const char* f : {"RegularHoursWTD", "RegularHoursYTD", "OvertimeHoursWTD", "OvertimeHoursYTD", "PremiumHoursWTD",
                          "TaxableWTD", "TaxableYTD", "NonTaxableWTD", "NonTaxableYTD", "EICWTD", "EICYTD", "TotalPayWTD",
                          "TotalPayYTD", "TotalDeductionsWTD", "TotalDeductionsYTD", "NetPayWTD", "NetPayYTD", "FedTaxWTD",
                          "FedTaxYTD", "FicaWTD", "FicaYTD", "StateTaxWTD", "StateTaxYTD", "LocalTaxWTD", "LocalTaxYTD",
                          "DeductionName1", "Deduction1WTD", "Deduction1YTD", "DeductionName2", "Deduction2WTD",
                          "Deduction2YTD", "DeductionName3", "Deduction3WTD", "Deduction3YTD", "DeductionName4",
                          "Deduction4WTD", "Deduction4YTD", "DeductionName5", "Deduction5WTD", "Deduction5YTD",
                          "DeductionName6", "Deduction6WTD", "Deduction6YTD", "DeductionName7", "Deduction7WTD",
                          "Deduction7YTD", "DeductionNameOther", "OtherDeductionsWTD", "OtherDeductionsYTD",
                          "EmpNameNumberSSN", "PeriodEndDate", "PaycheckMessage", "RateDefinition1", "Hours1", "Rate1",
                          "Pay1", "RateDefinition2", "Hours2", "Pay2", "RateDefinition3", "Hours3", "Pay3"}) {
      PRCPRINT_Record copy = now;
      std::swap(PRCP.record(), copy);
      // a reprint sets its "Other Pay:" line to the right of the line text
      const std::string a = rt::trim(PRCP.file().fieldRef(f).get().toString());
      PRCP.record() = was;
      const std::string b = rt::trim(PRCP.file().fieldRef(f).get().toString());
      PRCP.record() = copy;
      if (a != b && diffs[f]++ < 3)
        ADD_FAILURE() << f << " employee " << now.EmployeeID << " check " << std::string(now.CheckNumber.clip())
                      << ": reprinted " << a << ", printed " << b;
    }
  }
  EXPECT_GT(compared, 500);
}

}  // namespace

namespace {

// The cells of a tab-separated line, a number's grouping commas removed.
std::vector<Decimal> demoYearRegisterFigures(const std::string& line) {
  std::vector<Decimal> out;
  std::size_t at = 0;
  while (at <= line.size()) {
    std::size_t tab = line.find('\t', at);
    std::string cell = line.substr(at, tab == std::string::npos ? std::string::npos : tab - at), digits;
    for (char c : cell)
      if (c != ',') digits += c;
    Decimal v;
    if (Decimal::parse(digits, v)) out.push_back(v);
    if (tab == std::string::npos) break;
    at = tab + 1;
  }
  return out;
}

}  // namespace

// The check register's totals equal the sums of the transactions its setting selects: the payroll
// checking account's year (plain layout), the direct-deposit account with a deduction list (premium
// layout), and fiscal periods with a check-number range.
TEST_F(DemoYear, CheckRegisterTotalsEqualTheTransactionsOfItsSelection) {
  for (const char* t : {"GLLIMITS", "LIMLIST", "GLTRANS", "GLFISCAL", "USERFILE"}) company_->open(t);
  INIPATH = company_->folder();
  DATAPATH = company_->folder();
  USERID = "ADM";
  EXECPR = 1;
  GLO.PRINTPREVIEW = 1;
  db::set(SYS.file());
  ASSERT_TRUE(db::next(SYS.file()));
  const std::string checking = SYS.PRChecking.clip();
  struct Case {
    const char* account;
    std::uint8_t premium;
    unsigned listedDeduction;    // 0: every deduction
    long fpFrom, fpTo;
    const char* checkFrom;
    const char* checkTo;
  } cases[] = {{"", 0, 0, 0, 0, "", ""}, {"1010", 1, 9, 0, 0, "", ""}, {"", 0, 0, 3, 5, "10050", "10300"}};
  unsigned long id = 100;
  for (const Case& c : cases) {
    const std::string account = *c.account ? c.account : checking;
    SCOPED_TRACE(account + (c.premium ? " premium" : " plain"));
    SYS.TrackPremium = c.premium;
    ASSERT_TRUE(db::put(SYS.file()));
    db::clear(GLL.file());
    GLL.LimitID = ++id;
    GLL.REPORT = cvnpr::kCheckRegisterReport;
    GLL.AccountFrom = account;
    GLL.SELECTEDREF = c.listedDeduction ? 1 : 0;
    GLL.SELECTEDFP = c.fpFrom ? 1 : 0;
    GLL.FPFROM = Decimal(c.fpFrom);
    GLL.FPTO = Decimal(c.fpTo);
    GLL.SELECTEDCHECKS = *c.checkFrom ? 1 : 0;
    GLL.CostCodeFrom = c.checkFrom;
    GLL.CostCodeTo = c.checkTo;
    ASSERT_TRUE(db::add(GLL.file()));
    if (c.listedDeduction) {
      db::clear(LL.file());
      LL.LimitFile = "GLLimits";
      LL.LimitID = id;
      LL.FieldName = "PRDed";
      LL.NumericValue = c.listedDeduction;
      ASSERT_TRUE(db::add(LL.file()));
    }
    // the sums, straight from the transactions
    Decimal taxable, fed, state, net, reg, ovt, prem, nonTax, fica, local, deductions;
    int checks = 0;
    std::set<std::pair<std::string, int>> lines;
    db::set(PRTR.file());
    while (db::next(PRTR.file())) {
      if (PRTR.CheckingAccount.clip() != account || PRTR.Paid != 1) continue;
      if (c.fpFrom && (PRTR.FPPaid < c.fpFrom || PRTR.FPPaid > c.fpTo)) continue;
      if (*c.checkFrom && (PRTR.CheckNo.clip() < std::string(c.checkFrom) || PRTR.CheckNo.clip() > std::string(c.checkTo)))
        continue;
      lines.insert({PRTR.CheckNo.clip(), PRTR.EmployeeID});
      taxable += PRTR.GrossPay.value();
      fed += PRTR.Federal.value();
      state += PRTR.State.value();
      net += PRTR.NetPay.value();
      reg += PRTR.RegHours.value();
      ovt += PRTR.OvtHours.value();
      prem += PRTR.PremiumHours.value();
      nonTax += PRTR.NonTaxPay.value();
      fica += PRTR.SSWithheld.value() + PRTR.MCWithheld.value() + PRTR.T2Withheld.value();
      local += PRTR.Local.value();
      const std::int32_t trans = PRTR.TransID;
      PRTRD.TransID = trans;
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && PRTRD.TransID == trans)
          if (!PRTRD.Accrual && (!c.listedDeduction || PRTRD.DedNumber == c.listedDeduction))
            deductions += PRTRD.Amount.value();
      // the taxable employer fringes the check paid and held back for their funds
      PRUNTR.TransID = static_cast<std::uint32_t>(trans);
      if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
        while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == long(trans))
          if (PRUNTR.Taxable && PRUNTR.PaidBy.clip() == "Employer") deductions += PRUNTR.Amount.value();
      PRDET.TransID = trans;
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && PRDET.TransID == trans)
          deductions += PRDET.WCEmple.value() + PRDET.AddWCEmple.value() + PRDET.StateUnempWith.value() +
                        PRDET.LBEmple.value() + PRDET.SDIWithheld.value();
    }
    checks = static_cast<int>(lines.size());
    ASSERT_GT(checks, 0);

    const std::string file = company_->folder() + "/register.txt";
    REPORTFILTER = std::to_string(id);
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.file(file);
    s.run(PrintPRCkRegister);
    ASSERT_EQ(s.failure(), "");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> text;
    for (std::string l; std::getline(in, l);) text.push_back(l.substr(0, l.find('\r')));
    // two lines a check, an empty line between checks, seven lines before them
    ASSERT_GT(text.size(), static_cast<std::size_t>(7 + 3 * checks));
    const std::vector<Decimal> one = demoYearRegisterFigures(text[7 + 3 * checks]);
    const std::vector<Decimal> two = demoYearRegisterFigures(text[8 + 3 * checks]);
    ASSERT_EQ(one.size(), 10u) << text[7 + 3 * checks];
    ASSERT_EQ(two.size(), c.premium ? 12u : 11u) << text[8 + 3 * checks];
    EXPECT_EQ(one[0], taxable);
    EXPECT_EQ(one[1], fed);
    EXPECT_EQ(one[2], state);
    EXPECT_EQ(one[9], net);
    std::size_t k = 0;
    EXPECT_EQ(two[k++], reg);
    EXPECT_EQ(two[k++], ovt);
    if (c.premium) {
      EXPECT_EQ(two[k++], prem);
    }
    EXPECT_EQ(two[k++], nonTax);
    EXPECT_EQ(two[k++], fica);
    EXPECT_EQ(two[k++], local);
    Decimal columns;
    for (std::size_t i = 3; i < 9; ++i) columns += one[i];
    for (; k < two.size(); ++k) columns += two[k];
    EXPECT_EQ(columns, deductions);
  }
  SYS.TrackPremium = 0;
  ASSERT_TRUE(db::put(SYS.file()));
}

namespace {

// The cells of a tab-separated line as text.
std::vector<std::string> demoYearRegisterCells(const std::string& line) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', at);
    out.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
    if (tab == std::string::npos) return out;
    at = tab + 1;
  }
}

Decimal demoYearRegisterAmount(const std::string& cell) {
  std::string digits;
  for (char c : cell)
    if (c != ',') digits += c;
  Decimal v;
  return Decimal::parse(digits, v) ? v : Decimal();
}

}  // namespace

// Every line of the check register adds up as a clerk reads it: taxable and non-taxable pay less the
// taxes and every deduction column is the net pay printed, and the totals likewise; a union check's
// taxable fringe (paid with the check and held back for its fund) has its column. Each line's hours are
// the hours of its paychecks' time lines, a salaried check's the hours its salary was entered with.
TEST_F(DemoYear, EveryCheckRegisterLineAddsUpToItsNetPay) {
  for (const char* t : {"GLLIMITS", "LIMLIST", "GLTRANS", "GLFISCAL", "USERFILE"}) company_->open(t);
  INIPATH = company_->folder();
  DATAPATH = company_->folder();
  USERID = "ADM";
  EXECPR = 1;
  GLO.PRINTPREVIEW = 1;
  db::set(SYS.file());
  ASSERT_TRUE(db::next(SYS.file()));
  SYS.TrackPremium = 0;
  ASSERT_TRUE(db::put(SYS.file()));
  // the hours of each check's time lines (hourly, hand-check and salary lines), by check and employee
  std::map<long, std::pair<std::string, int>> checkOf;
  std::set<int> salaried;
  db::set(PRE.file());
  while (db::next(PRE.file()))
    if (PRE.PayType.clip() == "Salary") salaried.insert(PRE.EmployeeID);
  ASSERT_FALSE(salaried.empty());
  db::set(PRTR.file());
  while (db::next(PRTR.file()))
    if (PRTR.Paid == 1) checkOf[PRTR.TransID] = {PRTR.CheckNo.clip(), PRTR.EmployeeID};
  std::map<std::pair<std::string, int>, std::pair<Decimal, Decimal>> hours;
  db::set(PRDET.file());
  while (db::next(PRDET.file())) {
    const auto c = checkOf.find(PRDET.TransID);
    const int type = PRDET.RecordType;
    if (c == checkOf.end() || (type != 1 && type != 2 && type != 6)) continue;
    hours[c->second].first += PRDET.RegHours.value();
    hours[c->second].second += PRDET.OvtHours.value() + PRDET.PremiumHours.value();
  }
  unsigned long id = 200;
  int lines = 0, withFringe = 0, salariedLines = 0;
  for (const char* account : {"1000", "1010"}) {
    SCOPED_TRACE(account);
    db::clear(GLL.file());
    GLL.LimitID = ++id;
    GLL.REPORT = cvnpr::kCheckRegisterReport;
    GLL.AccountFrom = account;
    ASSERT_TRUE(db::add(GLL.file()));
    const std::string file = company_->folder() + "/register-" + account + ".txt";
    REPORTFILTER = std::to_string(id);
    ui::Script s;
    s.on("PRINTPREVIEW").press("?Option3");
    s.file(file);
    s.run(PrintPRCkRegister);
    ASSERT_EQ(s.failure(), "");
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> text;
    for (std::string l; std::getline(in, l);) text.push_back(l.substr(0, l.find('\r')));
    ASSERT_GT(text.size(), 10u);
    const std::vector<std::string> heading = demoYearRegisterCells(text[4]);
    ASSERT_EQ(heading.size(), 14u) << text[4];
    // a check's two lines: number, name, -, -, taxable, federal, state, columns 1-6, net; date, id,
    // regular and overtime hours, non-taxable, FICA, local, columns 7-12
    // (the totals' two lines keep the same places)
    const auto addsUp = [](const std::vector<std::string>& one, const std::vector<std::string>& two) {
      Decimal left = demoYearRegisterAmount(one[4]) + demoYearRegisterAmount(two[4]);
      for (std::size_t k = 5; k < 13; ++k) left -= demoYearRegisterAmount(one[k]) + demoYearRegisterAmount(two[k]);
      return left.toString(2) == demoYearRegisterAmount(one[13]).toString(2);
    };
    // the checks' lines (an empty line between two checks), then the totals' rule and lines
    std::size_t at = 7;
    for (bool more = true; more; at += 3) {
      ASSERT_LT(at + 2, text.size());
      more = text[at + 2].rfind("----------", 0) != 0;
      const std::vector<std::string> one = demoYearRegisterCells(text[at]), two = demoYearRegisterCells(text[at + 1]);
      ASSERT_EQ(one.size(), 14u) << text[at];
      ASSERT_EQ(two.size(), 13u) << text[at + 1];
      ++lines;
      EXPECT_TRUE(addsUp(one, two)) << text[at] << "\n" << text[at + 1];
      for (std::size_t k = 7; k < 13; ++k)
        if (rt::startsWith(heading[k], "*") && !demoYearRegisterAmount(one[k]).isZero()) ++withFringe;
      const std::string check = one[0].substr(0, one[0].find(" ("));  // " (DDep)" or " (Void)" after it
      const int employee = std::stoi(two[1]);
      const auto& h = hours[{check, employee}];
      EXPECT_EQ(demoYearRegisterAmount(two[2]).toString(2), h.first.toString(2)) << text[at + 1];
      EXPECT_EQ(demoYearRegisterAmount(two[3]).toString(2), h.second.toString(2)) << text[at + 1];
      if (salaried.count(employee) && !h.first.isZero()) ++salariedLines;
    }
    ASSERT_LT(at + 1, text.size());
    const std::vector<std::string> one = demoYearRegisterCells(text[at]), two = demoYearRegisterCells(text[at + 1]);
    ASSERT_EQ(one[0], "Line One:");
    ASSERT_EQ(two[0], "Line Two:");
    EXPECT_TRUE(addsUp(one, two)) << text[at] << "\n" << text[at + 1];
  }
  EXPECT_GT(lines, 2000);
  EXPECT_GT(withFringe, 0) << "the union checks' taxable fringe has its column";
  EXPECT_GT(salariedLines, 100) << "the salaried checks show their hours";
}

// A salaried employee's week is entered as one salary line of 40 regular hours: the paycheck keeps
// those hours as it keeps an hourly line's, and the check printed for it shows them.
TEST_F(DemoYear, ASalariedChecksHoursAreTheHoursItsSalaryWasEnteredWith) {
  std::set<int> salaried;
  db::set(PRE.file());
  while (db::next(PRE.file()))
    if (PRE.PayType.clip() == "Salary") salaried.insert(PRE.EmployeeID);
  ASSERT_FALSE(salaried.empty());
  std::map<long, Decimal> salaryHours;   // paycheck -> the regular hours of its salary lines
  db::set(PRDET.file());
  while (db::next(PRDET.file()))
    if (PRDET.RecordType == 6) salaryHours[PRDET.TransID] += PRDET.RegHours.value();
  std::map<std::pair<int, std::string>, Decimal> byCheck;   // (employee, check) -> regular hours
  int paychecks = 0;
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    if (!salaried.count(PRTR.EmployeeID) || PRTR.Paid != 1 || PRTR.Voided) continue;
    ++paychecks;
    const std::string what = "employee " + std::to_string(PRTR.EmployeeID) + " check " + PRTR.CheckNo.clip();
    EXPECT_EQ(salaryHours[PRTR.TransID].toString(2), "40.00") << what;
    EXPECT_EQ(PRTR.RegHours.value().toString(2), salaryHours[PRTR.TransID].toString(2)) << what;
    byCheck[{PRTR.EmployeeID, PRTR.CheckNo.clip()}] += PRTR.RegHours.value();
  }
  EXPECT_GT(paychecks, 200);
  int printed = 0;
  db::set(PRCH.file());
  while (db::next(PRCH.file())) {
    if (!salaried.count(PRCH.EmployeeID)) continue;
    ++printed;
    const auto it = byCheck.find({PRCH.EmployeeID, PRCH.CheckNumber.clip()});
    ASSERT_NE(it, byCheck.end()) << PRCH.EmployeeID << " " << PRCH.CheckNumber.clip();
    EXPECT_EQ(PRCH.RegularHoursWTD.value().toString(2), it->second.toString(2))
        << "employee " << PRCH.EmployeeID << " check " << PRCH.CheckNumber.clip();
  }
  EXPECT_GT(printed, 200);
}

// Massachusetts withholds by the percentage method of Circular M (Massachusetts Department of Revenue,
// 2026): 5.0 % of the wages less Social Security and Medicare (up to $2,000 in the year) and less the
// personal exemption ($4,400 a year for one exemption claimed, $1,000 for each further one, none for
// none), a weekly check taking a 52nd of the year's amounts. The two cases the state's method was
// checked by, on the checks that bear them.
TEST_F(DemoYear, MassachusettsWithholdsAsCircularMOnItsPublishedCases) {
  struct Case {
    int employee;
    const char* check;
    long exemptions;
    const char* stateWages;
    const char* fica;   // Social Security + Medicare withheld on the check
    const char* due;
  } cases[] = {
      // Employee 34, one exemption, the year's FICA still under $2,000 (the check of the second week):
      // 1,630.80 - 124.76 (101.11 + 23.65) - 4,400 / 52 (84.6154) = 1,421.4246; x 5 % = 71.0712 -> 71.07.
      {34, "10037", 1, "1630.80", "124.76", "71.07"},
      // Employee 33, no exemption, 155.32 (125.88 + 29.44) of FICA a week: twelve weeks take 1,863.84 of
      // the $2,000, the thirteenth the 136.16 left: 1,882.30 - 136.16 = 1,746.14; x 5 % = 87.307 -> 87.31.
      {33, "DD5149", 0, "1882.30", "155.32", "87.31"},
      // The next week the $2,000 is used: 1,882.30 x 5 % = 94.115 -> 94.12.
      {33, "DD5161", 0, "1882.30", "155.32", "94.12"},
      // Employee 34 once the $2,000 is used: 1,630.80 - 84.6154 = 1,546.1846; x 5 % = 77.309 -> 77.31.
      {34, "10848", 1, "1630.80", "124.76", "77.31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.employee) + " " + c.check);
    PRE.EmployeeID = static_cast<std::uint16_t>(c.employee);
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    EXPECT_EQ(PRE.StateExempt.value(), Decimal(c.exemptions));
    bool found = false;
    db::set(PRTR.file());
    while (db::next(PRTR.file())) {
      if (PRTR.EmployeeID != c.employee || PRTR.CheckNo.clip() != c.check || PRTR.Voided) continue;
      found = true;
      EXPECT_EQ(PRTR.TaxState.clip(), "MA");
      EXPECT_EQ(PRTR.StateWages.value().toString(2), c.stateWages);
      EXPECT_EQ((PRTR.SSWithheld.value() + PRTR.MCWithheld.value()).toString(2), c.fica);
      EXPECT_EQ(PRTR.State.value().toString(2), c.due);
    }
    EXPECT_TRUE(found);
  }
}
