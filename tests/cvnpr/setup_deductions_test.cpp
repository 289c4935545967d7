// Deductions and employer accruals: the new row's defaults, the OK checks (number 0, a number the
// lines naming deductions cannot hold, a vendor without a batch, the unbatched match), the box 12 code
// and limit base in both directions, the match and direct deposit rules, and the list's guard that
// shows the employees holding a deduction instead of deleting it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class DeductionTest : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRD.file(), &PRED.file(), &PRE.file(), &SYS.file(), &USL.file(), &GLM.file(), &APV.file(),
                        &APB.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(SYS);
    SYS.WagesPayable = "2200";
    ASSERT_TRUE(db::add(SYS));
    for (auto [a, d] : {std::pair{"2170", "401k"}, std::pair{"2200", "Wages"}, std::pair{"6120", "Match"}}) {
      db::clear(GLM);
      GLM.Account = a;
      GLM.Description = d;
      ASSERT_TRUE(db::add(GLM));
    }
    db::clear(APV);
    APV.VendorID = 5;
    ASSERT_TRUE(db::add(APV));
    db::clear(APB);
    APB.BatchID = 2;
    ASSERT_TRUE(db::add(APB));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  void TearDown() override { data::resetGlobals(); }

  static bool readDed(int n) {
    db::clear(PRD);
    PRD.DedNumber = static_cast<std::uint16_t>(n);
    return db::get(PRD.KEYDEDNUMBER);
  }
  static void addDed(int n, const char* name) {
    db::clear(PRD);
    PRD.DedNumber = static_cast<std::uint16_t>(n);
    PRD.Description = name;
    PRD.Type = "Flat Amount";
    PRD.LimitBase = "Deduction";
    ASSERT_TRUE(db::add(PRD)) << rt::error();
  }
  static std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::clear(USL);
    if (db::set(USL.file()))
      while (db::next(USL)) out.push_back(USL.Text.clip());
    return out;
  }
};

TEST(Box12, CodesAndEntriesBothWays) {
  struct Case {
    const char* entry;
    const char* code;
  };
  for (const Case& c : {Case{"None", ""}, Case{"DD Health Coverage", "DD"}, Case{"J  Nontaxable sick pay", "J"},
                        Case{"D  401(k)", "D"}, Case{"K", "K"}, Case{"EE Roth 457(b)", "EE"}}) {
    EXPECT_EQ(cvnpr::Box12CodeOf(c.entry), c.code) << c.entry;
    EXPECT_EQ(cvnpr::Box12EntryOf(c.code), c.entry) << c.code;
  }
}

// A new row: "Flat Amount", "Deduction", "Dollar Amount" with "$", box 12 "None", the match disabled;
// OK with number 0 does nothing; a number beyond 255 is refused at entry and at OK; then a valid one
// is stored with its box 12 code and "Gross" for "Gross Wage", and the audit row follows.
TEST_F(DeductionTest, NewDeductionDefaultsChecksAndStoredForms) {
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRDed").expect("?PRD:Type", "Flat Amount").expect("?PRD:LimitBase", "Deduction")
      .expect("?MatchLimitUnit", "$").expect("?Box12Description", "None").press("OK")
      .type("?PRD:DedNumber", "300").answer("Invalid Deduction Number", "OK")
      .type("?PRD:DedNumber", "7").type("?PRD:Description", "401k Plan").pick("?PRD:LimitBase", "Gross Wage")
      .pick("?Box12Description", "J  Nontaxable sick pay").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRDed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Deduction numbers run from 1 to 255."));
  EXPECT_FALSE(readDed(300));
  ASSERT_TRUE(readDed(7));
  EXPECT_EQ(PRD.LimitBase.clip(), "Gross");
  EXPECT_EQ(PRD.Box12Code.clip(), "J");
  EXPECT_EQ(int(PRD.MatchLimitBase), 1);
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Added Deduction (7) 401k Plan"});
  // Reopened: "Gross Wage" with the remaining-balance box disabled, the box 12 entry with its description.
  ui::Script s2;
  s2.on("UpdatePRDed").expect("?PRD:LimitBase", "Gross Wage").expect("?Box12Description", "J  Nontaxable sick pay")
      .press("Cancel");
  GLOBALREQUEST = 2;
  s2.run([] { UpdatePRDed(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
}

// A vendor without a batch stops OK; a matched deduction batched for the employee portion only asks
// first ("&Fix" keeps the form open). Ticking the match turns "Percent of Net" into "Percent of Gross";
// direct deposit takes the wages payable account.
TEST_F(DeductionTest, PaymentChecksMatchAndDirectDepositRules) {
  addDed(4, "Savings");
  ASSERT_TRUE(readDed(4));
  PRD.Type = "Percent of Net";
  ASSERT_TRUE(db::put(PRD));
  ui::Script s;
  s.on("UpdatePRDed").type("?PRD:VendorID", "5").press("OK").answer("Missing Batch Number", "OK")
      .type("?PRD:APBatchID", "2").check("?PRD:EmployerMatch").expect("?PRD:Type", "Percent of Gross")
      .press("OK").answer("Confirm No Batching of Employer Portion", "&Fix")
      .check("?PRD:DirectDeposit").expect("?PRD:GLAccount", "2200").press("OK")
      .answer("Confirm No Batching of Employer Portion", "&Continue");
  ASSERT_TRUE(readDed(4));
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRDed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("Please supply a batch number."));
  ASSERT_TRUE(readDed(4));
  EXPECT_EQ(PRD.Type.clip(), "Percent of Gross");
  EXPECT_EQ(PRD.GLAccount.clip(), "2200");
  EXPECT_EQ(int(PRD.APBatchID), 2);
}

// An accrual's page keeps its own existing-invoice choice as 0 and 1, as the deduction page does; its
// vendor without a batch stops OK on its own "Batch ID".
TEST_F(DeductionTest, AccrualPageStoresTheSameInvoiceChoiceValues) {
  ui::Script s;
  s.on("UpdatePRDed").radio("?KindAccrual").type("?AccDedNumber", "9").type("?AccDescription", "Pension Accrual")
      .radio("?AccNewInvoice").type("?AccMatchVendorID", "5").press("OK").answer("Missing Batch Number", "OK")
      .expectFocus("?AccMatchAPBatchID").type("?AccMatchAPBatchID", "2").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRDed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(readDed(9));
  EXPECT_EQ(int(PRD.SeparateAPLineItems), 1);
  EXPECT_EQ(int(PRD.MatchAPCreateNew), 1);
  EXPECT_EQ(int(PRD.MatchVendorID), 5);
  EXPECT_EQ(int(PRD.MatchAPBatchID), 2);
  // The recall key fills the entries of both pages from the row saved last.
  ui::Script s2;
  s2.on("UpdatePRDed").key(734, "?PRD:Description").expect("?PRD:Description", "Pension Accrual").radio("?KindAccrual")
      .key(734, "?AccDescription").expect("?AccDescription", "Pension Accrual").key(734, "?AccMatchAPBatchID").expect("?AccMatchAPBatchID", "     2").press("Cancel").answer("Confirm Cancel", "&Yes");
  GLOBALREQUEST = 1;
  s2.run([] { UpdatePRDed(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
}

// Numbers the fields cannot hold are refused with a message and never stored clamped or wrapped: a
// match percent beyond what its @n6.1b shows (9999.9), a batch beyond a ushort (on either page); the
// entry keeps the text to be mended.
TEST_F(DeductionTest, NumbersBeyondTheFieldAreRefused) {
  ui::Script s;
  s.on("UpdatePRDed").type("?PRD:DedNumber", "7").type("?PRD:Description", "401k").check("?PRD:EmployerMatch")
      .type("?PRD:MatchPercent", "123456").answer("Value Out of Range", "OK");
  s.on("UpdatePRDed").expectFocus("?PRD:MatchPercent").expect("?PRD:MatchPercent", "123456").type("?PRD:MatchPercent", "50")
      .type("?PRD:APBatchID", "65538").answer("Value Out of Range", "OK").type("?PRD:APBatchID", "0");
  s.on("UpdatePRDed").radio("?KindAccrual").type("?AccMatchAPBatchID", "70002").answer("Value Out of Range", "OK");
  s.on("UpdatePRDed").expect("?AccMatchAPBatchID", "70002").type("?AccMatchAPBatchID", "0").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRDed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("It must lie between 0.0 and 9999.9."));   // four whole places, too few for a comma; no sign
  EXPECT_TRUE(s.shown("The value 65538 is out of range for Batch"));
  ASSERT_TRUE(readDed(7));
  EXPECT_EQ(PRD.MatchPercent.value().toString(), "50");
  EXPECT_EQ(int(PRD.APBatchID), 0);
  EXPECT_EQ(int(PRD.MatchAPBatchID), 0);
}

// Employees holding the deduction block its delete and are listed (sorted; a missing employee as
// "Employee Not Found"); a free deduction asks and goes, with its audit row.
TEST_F(DeductionTest, ListGuardsDeletesOfDeductionsEmployeesHold) {
  addDed(1, "401k");
  addDed(2, "Uniforms");
  for (std::uint16_t id : {12, 3}) {
    db::clear(PRED);
    ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
    PRED.EmployeeID = id;
    PRED.DedNumber = 1;
    PRED.Priority = id;
    ASSERT_TRUE(db::add(PRED)) << rt::error();
  }
  db::clear(PRE);
  PRE.EmployeeID = 3;
  PRE.FullName = "Ann Baker";
  ASSERT_TRUE(db::add(PRE));
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("BrowsePRDed").choose("?List", 1).press("&Delete");
  s.on("DisplayEmpQ").press("OK");
  s.on("BrowsePRDed").choose("?List", 2).press("&Delete").answer("Confirm Delete", "&Yes");
  s.on("BrowsePRDed").press("Close");
  s.run([] { BrowsePRDed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(readDed(1));
  EXPECT_FALSE(readDed(2));
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Deleted Deduction (2) Uniforms"});
}

// ---- each state's rule for the definition, on the desktop ----------------------------------------

using DeductionMode = ui::Script::Mode;

class DeductionStatesTest : public DeductionTest, public ::testing::WithParamInterface<DeductionMode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    DeductionTest::SetUp();
    for (db::File* f : {&PRS.file(), &PRDS.file()}) ASSERT_TRUE(co.open(*f));
    for (const char* id : {"PA", "KY"}) {
      db::clear(PRS);
      PRS.StateID = id;
      ASSERT_TRUE(db::add(PRS));
    }
    addDed(4, "401(k)");
    ASSERT_TRUE(readDed(4));
    PRD.ExemptStateTax = 1;
    PRD.Box12Code = "D";
    ASSERT_TRUE(db::put(PRD));
  }
  // The form changing definition 4, on the thread that runs it (each thread has its own buffers).
  static void changeDeduction4() {
    db::OpenTables open{&PRD.file()};
    readDed(4);
    GLOBALREQUEST = 2;
    UpdatePRDed();
  }
  // The definition's rows, "state:exempt".
  static std::vector<std::string> rules(int number) {
    std::vector<std::string> out;
    db::clear(PRDS.file());
    if (db::set(PRDS.file()))
      while (db::next(PRDS.file()))
        if (PRDS.DedNumber == number) out.push_back(PRDS.StateID.clip() + ":" + std::to_string(int(PRDS.ExemptStateTax)));
    return out;
  }
};

// A rule for one insurance program of a state: a program the state does not keep is refused by name
// and nothing is added; New Jersey's family leave exempt is kept at OK under its program alone (its
// disability and the state's tax keep no rule).
TEST_P(DeductionStatesTest, AProgramsRuleIsSetOnTheDeductionFormForThatProgramAlone) {
  for (db::File* f : {&PRSP.file(), &PRPX.file()}) ASSERT_TRUE(co.open(*f));
  db::clear(PRS);
  PRS.StateID = "NJ";
  ASSERT_TRUE(db::add(PRS));
  for (const char* code : {"NJ TDI", "NJ FLI"}) {
    db::clear(PRSP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
    PRSP.StateID = "NJ";
    PRSP.Code = code;
    PRSP.Name = code;
    PRSP.Kind = std::string(code) == "NJ TDI" ? "D" : "F";
    ASSERT_TRUE(db::add(PRSP.file()));
  }
  ui::Script s(GetParam());
  s.on("UpdatePRDed")
      .type("?StateRuleState", "NJ").type("?StateRuleProgram", "NJ DBL").check("?StateRuleExempt", true)
      .press("?SetStateRule")
      .answer("State Tax by State", "OK")
      .expectRow("?StateRules", 0, "0")
      .type("?StateRuleState", "nj").type("?StateRuleProgram", "NJ FLI").check("?StateRuleExempt", true)
      .press("?SetStateRule")
      .expectRows("?StateRules", {"NJ|NJ FLI|Exempt"})
      .press("OK");
  s.run(changeDeduction4);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("State NJ keeps no insurance program or locality NJ DBL: its programs are on the \"Unemployment & "
                      "Disability\" tab of State Setup, its localities on its \"Local Taxes\" tab."));
  EXPECT_EQ(rules(4), std::vector<std::string>{});
  std::vector<std::string> kept;
  db::clear(PRPX.file());
  if (db::set(PRPX.file()))
    while (db::next(PRPX.file()))
      kept.push_back(PRPX.Kind.clip() + ":" + std::to_string(long(PRPX.Number)) + ":" + PRPX.StateID.clip() + ":" +
                     PRPX.Code.clip() + ":" + std::to_string(int(PRPX.Exempt)));
  EXPECT_EQ(kept, std::vector<std::string>{"D:4:NJ:NJ FLI:1"});
}

// Kentucky's own list taxing the 401(k) and Pennsylvania exempting it are set on the form: a state
// State Setup does not hold and a blank code are refused and change nothing; the rows are kept at OK,
// shown again when the form reopens, and one removed goes at the next OK. Deleting the definition
// takes its rows with it.
TEST_P(DeductionStatesTest, EachStatesRuleIsSetOnTheDeductionForm) {
  ui::Script s(GetParam());
  auto on = s.on("UpdatePRDed");
  on.expectRow("?StateRules", 0, "0")
      .press("?SetStateRule")
      .answer("State Tax by State", "OK")
      .type("?StateRuleState", "ky").check("?StateRuleExempt", false).press("?SetStateRule")
      .type("?StateRuleState", "PA").check("?StateRuleExempt", true).press("?SetStateRule")
      .type("?StateRuleState", "ZZ").press("?SetStateRule")
      .answer("State Tax by State", "OK")
      .expect("?StateRuleState", "ZZ")
      .expectRows("?StateRules", {"KY|State Tax|Taxed", "PA|State Tax|Exempt"});
  if (GetParam() == DeductionMode::Qt)
    on.snapshot((std::filesystem::current_path() / "cvn_deduction_state_rules.png").string());
  on.press("OK");
  s.run(changeDeduction4);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("State ZZ is not in State Setup: add the state there first."));
  EXPECT_TRUE(s.shown("Type the code of the state whose rule this is."));
  EXPECT_EQ(rules(4), (std::vector<std::string>{"KY:0", "PA:1"}));
  // Reopened: the rows as kept; Pennsylvania's removed and Kentucky's turned round.
  ui::Script s2(GetParam());
  s2.on("UpdatePRDed")
      .expectRows("?StateRules", {"KY|State Tax|Taxed", "PA|State Tax|Exempt"})
      .choose("?StateRules", 2).press("?RemoveStateRule")
      .type("?StateRuleState", "KY").check("?StateRuleExempt", true).press("?SetStateRule")
      .expectRows("?StateRules", {"KY|State Tax|Exempt"})
      .press("OK");
  s2.run(changeDeduction4);
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(rules(4), std::vector<std::string>{"KY:1"});
  // Cancel keeps what is stored.
  ui::Script s3(GetParam());
  s3.on("UpdatePRDed").choose("?StateRules", 1).press("?RemoveStateRule").expectRow("?StateRules", 0, "0").press("Cancel");
  s3.run(changeDeduction4);
  ASSERT_TRUE(s3.ok()) << s3.failure();
  EXPECT_EQ(rules(4), std::vector<std::string>{"KY:1"});
  // Deleted from the list: its rows go, another number's stay.
  db::clear(PRDS.file());
  PRDS.DedNumber = 9;
  PRDS.StateID = "PA";
  ASSERT_TRUE(db::add(PRDS.file()));
  ui::Script s4(GetParam());
  s4.on("BrowsePRDed").choose("?List", 1).press("&Delete").answer("Confirm Delete", "&Yes");
  s4.on("BrowsePRDed").press("Close");
  s4.run([] { BrowsePRDed(); });
  ASSERT_TRUE(s4.ok()) << s4.failure();
  EXPECT_FALSE(readDed(4));
  EXPECT_TRUE(rules(4).empty());
  EXPECT_EQ(rules(9), std::vector<std::string>{"PA:0"});
}

// A locality's own rule: Philadelphia taxing a health plan whose "Local Tax" box another locality needs. A
// locality of another state is refused by name; Philadelphia's rule "Taxed" is kept at OK under the
// locality alone (no state or program row), shown again when the form reopens, and goes with the
// definition.
TEST_P(DeductionStatesTest, ALocalitysRuleIsSetOnTheDeductionFormForThatLocalityAlone) {
  for (db::File* f : {&PRSP.file(), &PRPX.file(), &PRLX.file(), &PRLO.file()}) ASSERT_TRUE(co.open(*f));
  for (const auto& [id, state] : {std::pair{"PHLR", "PA"}, std::pair{"NYC", "NY"}}) {
    db::clear(PRLO.file());
    PRLO.LocalID = id;
    PRLO.StateID = state;
    PRLO.LocalName = id;
    ASSERT_TRUE(db::add(PRLO.file()));
  }
  const auto kept = [] {
    std::vector<std::string> out;
    db::clear(PRLX.file());
    if (db::set(PRLX.file()))
      while (db::next(PRLX.file()))
        out.push_back(PRLX.Kind.clip() + ":" + std::to_string(long(PRLX.Number)) + ":" + PRLX.LocalID.clip() + ":" +
                      std::to_string(int(PRLX.Exempt)));
    return out;
  };
  ui::Script s(GetParam());
  auto on = s.on("UpdatePRDed");
  on.type("?StateRuleState", "PA").type("?StateRuleProgram", "NYC").press("?SetStateRule")
      .answer("State Tax by State", "OK")
      .expectRow("?StateRules", 0, "0")
      .type("?StateRuleState", "pa").type("?StateRuleProgram", "phlr").check("?StateRuleExempt", false)
      .press("?SetStateRule")
      .expectRows("?StateRules", {"PA|Local PHLR|Taxed"});
  if (GetParam() == DeductionMode::Qt)
    on.snapshot((std::filesystem::current_path() / "cvn_deduction_locality_rule.png").string());
  on.press("OK");
  s.run(changeDeduction4);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("State PA keeps no insurance program or locality NYC: its programs are on the \"Unemployment & "
                      "Disability\" tab of State Setup, its localities on its \"Local Taxes\" tab."));
  EXPECT_EQ(kept(), std::vector<std::string>{"D:4:PHLR:0"});
  EXPECT_TRUE(rules(4).empty());
  ui::Script s2(GetParam());
  s2.on("UpdatePRDed").expectRows("?StateRules", {"PA|Local PHLR|Taxed"}).press("Cancel");
  s2.run(changeDeduction4);
  ASSERT_TRUE(s2.ok()) << s2.failure();
  ui::Script s3(GetParam());
  s3.on("BrowsePRDed").choose("?List", 1).press("&Delete").answer("Confirm Delete", "&Yes");
  s3.on("BrowsePRDed").press("Close");
  s3.run([] { BrowsePRDed(); });
  ASSERT_TRUE(s3.ok()) << s3.failure();
  EXPECT_TRUE(kept().empty());
}

INSTANTIATE_TEST_SUITE_P(Drivers, DeductionStatesTest, ::testing::Values(DeductionMode::Headless, DeductionMode::Qt),
                         [](const auto& info) { return info.param == DeductionMode::Qt ? "Qt" : "Headless"; });

}  // namespace
