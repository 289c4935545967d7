// Each state's own wage base: a 401(k) deferral exempt from state tax on its definition is Pennsylvania
// compensation (the carried state's rule) and not Kentucky's, a definition's own row for a state sets
// the state's rule for it either way, and a check with lines in both states takes the deferral off the
// Kentucky lines' wages alone. Employee 7, 40 hours at 25.00 = 1,000.00 a week, 52 pay periods, with a
// 401(k) deferral of 100.00 (W-2 box 12 D) exempt from federal, state and local tax; the states and
// their tables as the program carries them for 2026: Pennsylvania 3.07 % of compensation, Kentucky
// 3.5 % after a standard deduction of 3,360.00 a year.
#include <gtest/gtest.h>

#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/new_company.h"
#include "cvnpr/setup/published_year.h"
#include "platform/data/tables.h"
#include "platform/gross/deductions.h"
#include "platform/gross/entry.h"
#include "tests/cvnpr/state_tables_fixture.h"

namespace {

using rt::Decimal;

class GrossStateWageBase : public GrossStateTables {
 public:
  void SetUp() override {
    GrossStateTables::SetUp();
    ASSERT_TRUE(co.open(PRDS.file()));
    for (const char* id : {"PA", "KY"}) carriedState(id);
    employee("PA", tableOf("PA"), 52, 0, 25);
    db::clear(PRD.file());
    PRD.DedNumber = 4;
    PRD.Description = "401(k)";
    PRD.Type = "Flat Amount";
    PRD.Box12Code = "D";
    PRD.ExemptFedTax = PRD.ExemptStateTax = PRD.ExemptLocalTax = 1;
    ASSERT_TRUE(db::add(PRD.file()));
    db::clear(PRED.file());
    PRED.EmployeeID = 7;
    PRED.DedNumber = 4;
    PRED.Priority = 1;
    PRED.Rate = 100;
    ASSERT_TRUE(db::add(PRED.file()));
  }
  // The state's row and table as a new company takes them from the program's carried figures.
  void carriedState(const char* id) {
    const cvnpr::PublishedState* published = cvnpr::PublishedStateOf(id, 2026);
    ASSERT_NE(published, nullptr) << id;
    std::string error;
    db::clear(PRS.file());
    ASSERT_TRUE(db::primeAutoNumber(PRS.KEYRECORDID));
    PRS.StateID = id;
    ASSERT_TRUE(cvnpr::ApplySetupFields(PRS.file(), published->options, error)) << error;
    PRS.UnempEmployerRate = 2.7;  // the company's own rate
    ASSERT_TRUE(db::add(PRS.file()));
    bool added = false;
    ASSERT_TRUE(cvnpr::AddPublishedStateTables(id, 2026, added, error)) << error;
  }
  static std::uint16_t tableOf(const char* state) {
    db::clear(PRTT.file());
    PRTT.StateID = state;
    EXPECT_TRUE(db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID) && db::next(PRTT.file()) && PRTT.StateID.clip() == state);
    return PRTT.TableID;
  }
  // The employee's tax state, with his row (and table) there.
  void taxState(const char* state) {
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = state;
    ASSERT_TRUE(db::put(PRE.file()));
    PRES.EmployeeID = 7;
    PRES.StateID = state;
    if (db::get(PRES.KEYEMPLOYEESTATE)) return;
    const std::uint16_t table = tableOf(state);
    db::clear(PRES.file());
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = 7;
    PRES.StateID = state;
    PRES.TaxTable = table;
    ASSERT_TRUE(db::add(PRES.file()));
  }
  // The definition's own rule for a state (none: -1).
  static void stateRow(const char* state, int exempt) {
    PRDS.DedNumber = 4;
    PRDS.StateID = state;
    const bool there = db::get(PRDS.KEYDEDSTATE);
    if (exempt < 0) {
      if (there) ASSERT_TRUE(db::del(PRDS.file()));
      return;
    }
    PRDS.ExemptStateTax = static_cast<std::uint8_t>(exempt);
    ASSERT_TRUE(there ? db::put(PRDS.file()) : db::add(PRDS.file()));
  }
  // A check of 40 hours; `firstLines` hours of them on a line in `firstState`, the rest in the tax state.
  suite::pay::PayResult check(int firstHours = 0, const char* firstState = "") {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    if (firstHours > 0) {
      l.regHours = Decimal(firstHours);
      l.state = firstState;
      in.lines.push_back(l);
    }
    l.regHours = Decimal(40 - firstHours);
    l.state = "";
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  }
};

TEST_F(GrossStateWageBase, EachStateTakesItsOwnRuleForTheSameDeduction) {
  struct Case {
    const char* name;
    const char* taxState;
    int paRow, kyRow;  // the definition's own rows (-1 none)
    const char *wages, *tax;
  };
  const Case cases[] = {
      // Pennsylvania: the deferral is compensation, the whole 1,000.00: 52,000.00 x 3.07 % = 1,596.40 / 52
      {"Pennsylvania withholds on the deferral", "PA", -1, -1, "1000.00", "30.70"},
      // Kentucky: 900.00; (46,800.00 - 3,360.00) x 3.5 % = 1,520.40 / 52 = 29.238
      {"Kentucky does not", "KY", -1, -1, "900.00", "29.24"},
      // The definition's own rows turn each state's rule: Pennsylvania exempting it, 900.00 x 3.07 % =
      // 27.63 a week (46,800.00 x 3.07 % = 1,436.76 / 52); Kentucky taxing it, (52,000.00 - 3,360.00)
      // x 3.5 % = 1,702.40 / 52 = 32.738
      {"a row of Pennsylvania exempting it", "PA", 1, -1, "900.00", "27.63"},
      {"a row of Kentucky taxing it", "KY", -1, 0, "1000.00", "32.74"},
      // a row of another state leaves the employee's alone
      {"a row of another state", "KY", 0, -1, "900.00", "29.24"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    taxState(k.taxState);
    stateRow("PA", k.paRow);
    stateRow("KY", k.kyRow);
    const suite::pay::PayResult r = check();
    EXPECT_EQ(r.stateWages.toString(2), k.wages);
    EXPECT_EQ(r.state.toString(2), k.tax);
    // federal wages are the 900.00 in every case, the deferral exempt from federal tax
    EXPECT_EQ(r.fedWages.toString(2), "900.00");
  }
}

// A week of 24 hours in Kentucky (600.00) and 16 in Pennsylvania, his tax state (400.00): the deferral
// is shared 60.00 : 40.00 over the lines by their wages and lowers the Kentucky line's alone. State
// wages 540.00 + 400.00 = 940.00; Kentucky (540.00 x 52 = 28,080.00 - 3,360.00) x 3.5 % = 865.20 / 52 =
// 16.638: 16.64; Pennsylvania 400.00 x 3.07 % = 12.28, not on the Kentucky line, which Kentucky
// withholds on (61 Pa. Code § 113.2(1)); 28.92 in all.
TEST_F(GrossStateWageBase, ACheckInBothStatesLowersTheWagesOfTheExemptingStatesLinesAlone) {
  taxState("KY");
  taxState("PA");
  const suite::pay::PayResult r = check(24, "KY");
  EXPECT_EQ(r.stateWages.toString(2), "940.00");
  EXPECT_EQ(r.state.toString(2), "28.92");
  ASSERT_EQ(r.stateShares.size(), 2u);
  for (const auto& s : r.stateShares) {
    SCOPED_TRACE(s.id);
    EXPECT_EQ(s.wages.toString(2), s.id == "KY" ? "540.00" : "400.00");
    EXPECT_EQ(s.tax.toString(2), s.id == "KY" ? "16.64" : "12.28");
  }
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].stateWages.toString(2), "540.00");
  EXPECT_EQ(r.lines[1].stateWages.toString(2), "400.00");
}

// The rule itself: the definition's row for the state, else its exemption less the deferral codes the
// state taxes (Pennsylvania's D and E; another code, or another state, keeps the exemption).
TEST_F(GrossStateWageBase, TheRuleOfADefinitionInAState) {
  using suite::pay::deductionExemptFromStateTax;
  EXPECT_FALSE(deductionExemptFromStateTax(4, true, "D", "PA"));
  EXPECT_FALSE(deductionExemptFromStateTax(4, true, "E", "pa"));
  EXPECT_TRUE(deductionExemptFromStateTax(4, true, "W", "PA"));
  EXPECT_TRUE(deductionExemptFromStateTax(4, true, "D", "KY"));
  EXPECT_FALSE(deductionExemptFromStateTax(4, false, "D", "KY"));
  stateRow("KY", 0);
  stateRow("PA", 1);
  EXPECT_FALSE(deductionExemptFromStateTax(4, true, "D", "KY"));
  EXPECT_TRUE(deductionExemptFromStateTax(4, true, "D", "PA"));
  // a row exempts a deduction its definition does not
  EXPECT_TRUE(deductionExemptFromStateTax(4, false, "", "PA"));
}

}  // namespace
