// The W-2 of every employee of the demonstration year, computed here from the year's paid
// transactions and their deductions, equals the W-2 figures the program gives.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/yearend/w2_figures.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "tests/fixtures/company.h"
#include "tests/fixtures/demo_year.h"

namespace {

using rt::Decimal;

class YearendDemoW2 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data::resetGlobals();
    std::string error;
    built_ = testfx::DemoYearCompany(company_, error);
    error_ = error;
    for (const char* t : {"PREMP", "PRTRANS", "PRTDED", "PRDED", "PREMPD", "PRPRIOR", "PRPRIORS", "PRPRIORL", "PRPRIORD",
                          "SYSTEMS", "PRSTATE"})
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
std::unique_ptr<testfx::Company> YearendDemoW2::company_;
bool YearendDemoW2::built_ = false;
std::string YearendDemoW2::error_;

struct YfExpected {
  Decimal gross, exemptFed, exemptSS, exemptMC, federal, ss, mc;
  std::map<std::string, Decimal> box12;
  std::map<std::string, std::pair<Decimal, Decimal>> states;   // wages, tax
  Decimal localWages, localTax;
};

TEST_F(YearendDemoW2, EveryEmployeesBoxesEqualTheYearsTransactions) {
  // The deduction definitions: exemptions and W-2 codes.
  struct Def {
    bool fed, ss, mc;
    std::string code;
  };
  std::map<int, Def> defs;
  db::set(PRD.file());
  while (db::next(PRD.file()))
    defs[PRD.DedNumber] = {PRD.ExemptFedTax == 1, PRD.ExemptSS == 1, PRD.ExemptMC == 1, PRD.Box12Code.clip()};

  std::map<int, YfExpected> want;
  std::set<long> counted;
  db::set(PRTR.file());
  while (db::next(PRTR.file())) {
    long y;
    int m, d;
    rt::civilOf(long(PRTR.CheckDate), y, m, d);
    if (PRTR.Voided || PRTR.Paid != 1 || y != cvnpr::kDemoYear) continue;
    YfExpected& e = want[PRTR.EmployeeID];
    e.gross += PRTR.GrossPay.value();
    e.federal += PRTR.Federal.value();
    e.ss += PRTR.SSWithheld.value();
    e.mc += PRTR.MCWithheld.value();
    auto& st = e.states[PRTR.TaxState.clip()];
    st.first += PRTR.StateWages.value();
    st.second += PRTR.State.value();
    if (!PRTR.Local.value().isZero()) {
      e.localWages += PRTR.LocalWages.value();
      e.localTax += PRTR.Local.value();
    }
    counted.insert(PRTR.TransID);
  }
  db::set(PRTRD.file());
  while (db::next(PRTRD.file())) {
    if (!counted.count(PRTRD.TransID)) continue;
    YfExpected& e = want[PRTRD.EmployeeID];
    const Def& def = defs[PRTRD.DedNumber];
    const Decimal a = PRTRD.Amount.value();
    if (def.fed) e.exemptFed += a;
    if (def.ss) e.exemptSS += a;
    if (def.mc) e.exemptMC += a;
    if (!def.code.empty() && def.code != "N")
      e.box12[def.code] += a + (def.code == "DD" ? PRTRD.MatchAmount.value() : Decimal(0));
  }
  ASSERT_EQ(want.size(), 40u);

  const Decimal base(184500);   // the year's Social Security wage base
  int withCodes = 0, withStates = 0;
  for (auto& [id, e] : want) {
    cvnpr::W2Figures w;
    ASSERT_TRUE(cvnpr::W2FiguresOf(static_cast<std::uint16_t>(id), cvnpr::kDemoYear, w)) << id;
    const std::string who = "employee " + std::to_string(id);
    EXPECT_TRUE(w.federalYearKnown);
    Decimal ssWages = e.gross - e.exemptSS;
    if (ssWages > base) ssWages = base;
    EXPECT_EQ(w.box1.toString(2), (e.gross - e.exemptFed).toString(2)) << who;
    EXPECT_EQ(w.box2.toString(2), e.federal.toString(2)) << who;
    EXPECT_EQ(w.box3.toString(2), ssWages.toString(2)) << who;
    EXPECT_EQ(w.box4.toString(2), e.ss.toString(2)) << who;
    EXPECT_EQ(w.box5.toString(2), (e.gross - e.exemptMC).toString(2)) << who;
    EXPECT_EQ(w.box6.toString(2), e.mc.toString(2)) << who;
    std::string got, expected;
    for (const auto& b : w.box12) got += b.code + "=" + b.amount.toString(2) + " ";
    for (const auto& [code, amount] : e.box12)
      if (!amount.isZero()) expected += code + "=" + amount.toString(2) + " ";
    EXPECT_EQ(got, expected) << who;
    withCodes += !w.box12.empty();
    std::string gotStates, expectedStates;
    for (const auto& s : w.states) gotStates += s.state + ":" + s.wages.toString(2) + "/" + s.tax.toString(2) + " ";
    for (const auto& [state, f] : e.states)
      if (!state.empty()) expectedStates += state + ":" + f.first.toString(2) + "/" + f.second.toString(2) + " ";
    EXPECT_EQ(gotStates, expectedStates) << who;
    withStates += !w.states.empty();
    Decimal lw, lt;
    for (const auto& l : w.locals) lw += l.wages, lt += l.tax;
    EXPECT_EQ(lw.toString(2), e.localWages.toString(2)) << who;
    EXPECT_EQ(lt.toString(2), e.localTax.toString(2)) << who;
  }
  EXPECT_GT(withCodes, 0);   // the year exercises box 12
  EXPECT_EQ(withStates, 40);
}

}  // namespace
