// Craft codes, shifts, other pay types, pay packages, localities, the posting accounts with their
// distribution texts, and the payables settings of the federal payments; and every setup window of
// the menus opening on the demo company.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/employees/demo_company.h"
#include "cvnpr/exports.h"
#include "cvnpr/setup/setup.h"
#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

class PayTest : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRC.file(), &PRSH.file(), &PRO.file(), &PRPP.file(), &PRPI.file(), &PRLO.file(), &PRTI.file(),
                        &PRS.file(), &SYS.file(), &USR.file(), &USL.file(), &GLM.file(), &JCD.file(), &APV.file(),
                        &APB.file(), &APIB.file(), &PRE.file()})
      ASSERT_TRUE(co.open(*f));
    GLOBALREQUEST = 0;
    GLOBALRESPONSE = 0;
  }
  // The chart's local tax account, which carried localities are given and a new one is offered.
  static void chartLocalTaxAccount(const char* account = "2180", const char* name = "Local Tax Payable") {
    db::clear(GLM);
    GLM.Account = account;
    GLM.Description = name;
    ASSERT_TRUE(db::add(GLM)) << rt::error();
  }
  void TearDown() override {
    COSTCODELEN = 0;
    data::resetGlobals();
  }
  static std::vector<std::string> logTexts() {
    std::vector<std::string> out;
    db::clear(USL);
    if (db::set(USL.file()))
      while (db::next(USL)) out.push_back(USL.Text.clip());
    return out;
  }
  static std::vector<std::string> otherPayNames() {
    std::vector<std::string> out;
    db::clear(PRO);
    if (db::set(PRO.file()))
      while (db::next(PRO)) out.push_back(PRO.Description.clip() + (PRO.Tips ? "*" : ""));
    return out;
  }
  static bool readOther(const char* name) {
    db::clear(PRO);
    PRO.Description = name;
    return db::set(PRO.KEYDESCRIPTION, PRO.KEYDESCRIPTION) && db::next(PRO) && PRO.Description.clip() == name;
  }
};

TEST(CraftRates, DefaultsAndTheMultiplierShortcut) {
  double overtime = 0, premium = 0;
  cvnpr::CraftDefaults(30, overtime, premium);
  EXPECT_DOUBLE_EQ(overtime, 45);
  EXPECT_DOUBLE_EQ(premium, 60);
  cvnpr::CraftDefaults(32, overtime, premium);   // rates already set stay
  EXPECT_DOUBLE_EQ(overtime, 45);
  EXPECT_DOUBLE_EQ(premium, 60);
  EXPECT_DOUBLE_EQ(cvnpr::CraftMultiplier(30, 0.15), 45);
  EXPECT_DOUBLE_EQ(cvnpr::CraftMultiplier(30, 0.2), 60);
  EXPECT_DOUBLE_EQ(cvnpr::CraftMultiplier(30, 1), 1);
  EXPECT_DOUBLE_EQ(cvnpr::CraftMultiplier(30, 0.01), 0.01);
}

TEST(ShiftRates, TheThreeTypes) {
  const cvnpr::HourlyRates rates{20, 30, 0}, amounts{1.5, -2, 3};
  const auto add = cvnpr::ApplyShift(0, rates, amounts, 0);
  EXPECT_DOUBLE_EQ(add.regular, 21.5);
  EXPECT_DOUBLE_EQ(add.overtime, 28);
  EXPECT_DOUBLE_EQ(add.premium, 0);   // a zero rate stays zero
  const auto pct = cvnpr::ApplyShift(1, rates, amounts, 10);
  EXPECT_DOUBLE_EQ(pct.regular, 22);
  EXPECT_DOUBLE_EQ(pct.overtime, 33);
  EXPECT_DOUBLE_EQ(pct.premium, 0);
  const auto flat = cvnpr::ApplyShift(2, rates, amounts, 10);
  EXPECT_DOUBLE_EQ(flat.regular, 1.5);
  EXPECT_DOUBLE_EQ(flat.overtime, -2);
  EXPECT_DOUBLE_EQ(flat.premium, 3);
}

// The craft form fills overtime and premium from the regular rate (premium too while disabled) and
// reads a typed .15 as one and a half times; the audit row follows the save.
TEST_F(PayTest, CraftFormDefaultsAndMultiplier) {
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRCert").type("?PRC:CertifiedID", "CARP").type("?PRC:Description", "Carpenter")
      .type("?PRC:RegularRate", "30").expect("?PRC:OvertimeRate", "    45.000").expect("?PRC:PremiumRate", "    60.000")
      .type("?PRC:OvertimeRate", ".15").expect("?PRC:OvertimeRate", "    45.000").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRCert(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRC);
  PRC.CertifiedID = "CARP";
  ASSERT_TRUE(db::get(PRC.KEYCERTIFIEDID));
  EXPECT_DOUBLE_EQ(double(PRC.PremiumRate), 60);
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Added Certified Code (CARP) Carpenter"});
}

// The shift form shows the prompts of its type; a blank code saves nothing; hidden amounts are kept.
TEST_F(PayTest, ShiftFormTypesAndRequiredEntries) {
  ui::Script s;
  s.on("UpdatePRShift").expect("?PRSH:RegularAmount:Prompt", "Amount to Add to Regular Rate")
      .type("?PRSH:Description", "Nights").press("&OK").type("?PRSH:ShiftID", "NITE").type("?PRSH:RegularAmount", "1.5")
      .radio("?Type2").expect("?PRSH:RegularAmount:Prompt", "Regular Rate").radio("?Type1").type("?PRSH:Percent", "10")
      .press("&OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRShift(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRSH);
  PRSH.ShiftID = "NITE";
  ASSERT_TRUE(db::get(PRSH.KEYSHIFTID));
  EXPECT_EQ(int(PRSH.Type), 1);
  EXPECT_DOUBLE_EQ(double(PRSH.Percent), 10);
  EXPECT_EQ(PRSH.RegularAmount.value().toString(), "1.5");
}

// The list keeps the five built-in types present (a "Retained Tips" without the flag does not count);
// the two line kinds cannot be deleted; the others can and come back at the next opening.
TEST_F(PayTest, BuiltInOtherPayTypesArePresentAndGuarded) {
  db::clear(PRO);
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Retained Tips";
  ASSERT_TRUE(db::add(PRO));
  ui::Script s;
  // In name order: Non-Taxable Other Pay, Reported Tips, Retained Tips (twice), ...
  s.on("BrowsePROther").choose("?List", 1).press("&Delete").answer("Cannot Delete", "OK");
  s.on("BrowsePROther").choose("?List", 2).press("&Delete").answer("Confirm Delete", "&Yes");
  s.on("BrowsePROther").press("Close");
  s.run([] { BrowsePROther(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("This Other Pay type cannot be deleted."));
  EXPECT_EQ(otherPayNames(), (std::vector<std::string>{"Retained Tips", "Taxable Other Pay", "Non-Taxable Other Pay",
                                                       "Social Security Withholding Adjustment", "Retained Tips*"}));
  ui::Script s2;
  s2.on("BrowsePROther").press("Close");
  s2.run([] { BrowsePROther(); });
  EXPECT_EQ(otherPayNames().size(), 6u);
}

// A craft code or a shift that employees, timesheet lines or other pay types still name goes only after
// a warning that counts them ("&No" keeps it), and its code cannot be changed.
TEST_F(PayTest, ACraftOrShiftInUseWarnsBeforeItsDeleteAndKeepsItsCode) {
  ASSERT_TRUE(co.open(PRTD.file()));
  db::clear(USR);
  USR.UserID = "ABC";
  USR.EditCertifiedCodes = 1;
  ASSERT_TRUE(db::add(USR));
  db::clear(PRC);
  PRC.CertifiedID = "CARP";
  ASSERT_TRUE(db::add(PRC));
  db::clear(PRSH);
  PRSH.ShiftID = "NITE";
  PRSH.Description = "Night";
  ASSERT_TRUE(db::add(PRSH));
  db::clear(PRE);
  PRE.EmployeeID = 3;
  PRE.Certified = "CARP";
  PRE.Shift = "NITE";
  ASSERT_TRUE(db::add(PRE));
  db::clear(PRTD);
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.CertID = "CARP";
  PRTD.Shift = "NITE";
  ASSERT_TRUE(db::add(PRTD));
  db::clear(PRO);
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Bonus";
  PRO.CertID = "CARP";
  ASSERT_TRUE(db::add(PRO));
  struct Case {
    const char* list;
    void (*run)();
    const char* warning;
    db::File* table;
  };
  for (const Case& c : {Case{"BrowsePRCert", BrowsePRCert, "This code is still used by 3 employees, timesheet lines or other pay types", &PRC.file()},
                        Case{"BrowsePRShift", BrowsePRShift, "This code is still used by 2 employees or timesheet lines", &PRSH.file()}}) {
    SCOPED_TRACE(c.list);
    // A changed code is refused too: the rows would keep the old one.
    ui::Script s;
    s.on(c.list).choose("?List", 1).press("&Delete").answer("Code In Use", "&No");
    s.on(c.list).choose("?List", 1).press("&Change");
    if (c.run == BrowsePRShift) s.on("UpdatePRShift").type("?PRSH:ShiftID", "LATE").press("&OK");
    else s.on("UpdatePRCert").type("?PRC:CertifiedID", "CARX").press("OK");
    s.on(c.run == BrowsePRShift ? "UpdatePRShift" : "UpdatePRCert").answer("Code In Use", "OK")
        .press(c.run == BrowsePRShift ? "&Cancel" : "Cancel").answer("Confirm Cancel", "&Yes");
    s.on(c.list).press(c.run == BrowsePRShift ? "&Close" : "Close");
    s.run(c.run);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(c.warning));
    EXPECT_TRUE(s.shown(std::string("The code ") + (c.run == BrowsePRShift ? "NITE" : "CARP") + " is still used by"));
    db::clear(*c.table);
    ASSERT_TRUE(db::set(*c.table) && db::next(*c.table));
    EXPECT_EQ(rt::clip(c.table->fieldRef(c.run == BrowsePRShift ? "ShiftID" : "CertifiedID").get().toString()),
              c.run == BrowsePRShift ? "NITE" : "CARP");
  }
}

// A type that pay items or timesheet lines name by its number is deleted only after a warning.
TEST_F(PayTest, DeletingAnOtherPayTypeInUseWarnsFirst) {
  ASSERT_TRUE(co.open(PRTD.file()));
  db::clear(PRO);
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Bonus";
  PRO.TimesheetType = 3;
  ASSERT_TRUE(db::add(PRO));
  const std::uint32_t bonus = PRO.RecordID;
  db::clear(PRPI);
  ASSERT_TRUE(db::primeAutoNumber(PRPI.KEYRECORDID));
  PRPI.PayType = bonus;
  ASSERT_TRUE(db::add(PRPI));
  db::clear(PRTD);
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.OtherPayID = bonus;
  ASSERT_TRUE(db::add(PRTD));
  ui::Script s;
  s.on("BrowsePROther").choose("?List", 1).press("&Delete").answer("Code In Use", "&No");
  s.on("BrowsePROther").choose("?List", 1).press("&Delete").answer("Code In Use", "&Yes").answer("Confirm Delete", "&Yes");
  s.on("BrowsePROther").press("Close");
  s.run([] { BrowsePROther(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("This code is still used by 2 pay items or timesheet lines"));
  EXPECT_FALSE(readOther("Bonus"));
}

// "Taxable Other Pay" accepts its G/L account (and nothing else); a new type of that name is refused;
// switching a type to non-taxable and back clears every exemption and "DO NOT" flag.
TEST_F(PayTest, OtherPayFormProtectionsAndTypeSwitch) {
  ui::Script s0;
  s0.on("BrowsePROther").press("Close");
  s0.run([] { BrowsePROther(); });
  for (const char* a : {"6100", "6140"}) {
    db::clear(GLM);
    GLM.Account = a;
    ASSERT_TRUE(db::add(GLM));
  }
  ASSERT_TRUE(readOther("Taxable Other Pay"));
  ui::Script s;
  s.on("UpdatePROther").type("?PRO:GLAccount", "6100").press("OK");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePROther(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(readOther("Taxable Other Pay"));
  EXPECT_EQ(PRO.GLAccount.clip(), "6100");

  ui::Script s1;
  s1.on("UpdatePROther").type("?PRO:Description", "Non-Taxable Other Pay").type("?PRO:GLAccount", "6100").press("OK")
      .answer("Cannot Save", "OK").type("?PRO:Description", "Bonus").radio("?TypeNonTaxable")
      .radio("?TypeTaxable").check("?PRO:ExemptFedTax").pick("?PRO:TaxState", "None").press("OK");
  GLOBALREQUEST = 1;
  s1.run([] { UpdatePROther(); });
  ASSERT_TRUE(s1.ok()) << s1.failure();
  EXPECT_TRUE(s1.shown("This Other Pay type cannot be saved."));
  ASSERT_TRUE(readOther("Bonus"));
  EXPECT_EQ(int(PRO.ExemptFedTax), 1);
  EXPECT_EQ(int(PRO.ExemptMedicare) + int(PRO.NoFringes) + int(PRO.NoDeductions), 0);
  EXPECT_EQ(int(PRO.TimesheetType), 3);
  EXPECT_EQ(PRO.TaxState.clip(), "");
}

// A Canadian company's pay type names its exemptions as its deductions do (CPP, EI, the provincial tax)
// and shows none a province does not keep; its rates by province are looked up as such. On the window
// model and on the Qt widgets.
TEST_F(PayTest, ACanadianCompanysPayTypeAndRatesNameItsProvinces) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ASSERT_TRUE(co.open(PRSW.file()));
  db::clear(PRO);
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Bonus";
  PRO.TimesheetType = 3;
  ASSERT_TRUE(db::add(PRO)) << rt::error();
  const std::string picture = (std::filesystem::current_path() / "cvn_canada_other_pay.png").string();
  for (const ui::Script::Mode mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "headless");
    COUNTRY = "Canada";
    ui::Script s(mode);
    auto form = s.on("UpdatePROther");
    // the boxes' captions (a look by eye on the picture) fit their places
    for (const char* named : {"?PRO:ExemptSocialSecurity", "?PRO:ExemptMedicare", "?PRO:ExemptStateTax"})
      form.expectState(named, true, true).expectWhole(named);
    for (const char* hidden : {"?PRO:ExemptFUTA", "?PRO:ExemptSUTA", "?PRO:ExemptLocalTax", "?PRO:ExemptSDI"})
      form.expectState(hidden, false, true);
    if (mode == ui::Script::Mode::Qt) form.snapshot(picture);
    form.press("Cancel");
    auto rates = s.on("Lookup Province Workers Comp Rates").expectWhole("?List");
    if (mode == ui::Script::Mode::Qt)
      rates.snapshot((std::filesystem::current_path() / "cvn_canada_wc_rates.png").string());
    rates.press("Close");
    s.run([] {
      const db::OpenTables t({&PRO.file()});   // on the Qt widgets, a thread of its own: its own buffers
      ASSERT_TRUE(readOther("Bonus"));
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePROther();
      BrowsePRWCState();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_EQ(s.stepsLeft(), 0u);
  }
}

// A pay type's own rules for the states' insurance programs and for localities are set on its form: a
// code the state keeps as neither is refused; the rules are stored with the pay type at OK, or, when the
// store fails, neither is; reopened, the form shows them, and a rule removed goes at the next OK.
TEST_F(PayTest, APayTypesProgramAndLocalityRulesAreStoredWithItOrNotAtAll) {
  for (db::File* f : {&PRSP.file(), &PRPX.file(), &PRLX.file(), &PRLO.file()}) ASSERT_TRUE(co.open(*f));
  db::clear(PRLO.file());
  PRLO.LocalID = "PHLR";
  PRLO.StateID = "PA";
  ASSERT_TRUE(db::add(PRLO.file()));
  for (const char* code : {"NY DBL", "NY PFL"}) {
    db::clear(PRSP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
    PRSP.StateID = "NY";
    PRSP.Code = code;
    PRSP.Name = code;
    ASSERT_TRUE(db::add(PRSP.file()));
  }
  db::clear(GLM);
  GLM.Account = "6100";
  ASSERT_TRUE(db::add(GLM));
  const auto rules = [] {
    std::vector<std::string> out;
    db::clear(PRPX.file());
    if (db::set(PRPX.file()))
      while (db::next(PRPX.file()))
        out.push_back(PRPX.Kind.clip() + std::to_string(PRPX.Number) + " " + PRPX.StateID.clip() + " " + PRPX.Code.clip() +
                      (PRPX.Exempt ? " exempt" : " wages"));
    db::clear(PRLX.file());
    if (db::set(PRLX.file()))
      while (db::next(PRLX.file()))
        out.push_back(PRLX.Kind.clip() + std::to_string(PRLX.Number) + " " + PRLX.LocalID.clip() +
                      (PRLX.Exempt ? " exempt" : " taxed"));
    return out;
  };
  const auto enter = [](ui::Script& s) {
    s.on("UpdatePROther")
        .type("?PRO:Description", "Bonus").type("?PRO:GLAccount", "6100")
        .type("?ProgramRuleState", "ny").type("?ProgramRuleCode", "NY TDI").press("?SetProgramRule")
        .answer("Programs and Localities by State", "OK")
        .type("?ProgramRuleCode", "ny pfl").check("?ProgramRuleExempt", true).press("?SetProgramRule")
        .type("?ProgramRuleState", "NY").type("?ProgramRuleCode", "NY DBL").check("?ProgramRuleExempt", false)
        .press("?SetProgramRule")
        .type("?ProgramRuleState", "pa").type("?ProgramRuleCode", "phlr").check("?ProgramRuleExempt", true)
        .press("?SetProgramRule")
        .expectRows("?ProgramRules", {"NY|NY DBL|Wages", "NY|NY PFL|Exempt", "PA|Local PHLR|Exempt"});
  };
  ui::Script failed;
  enter(failed);
  failed.on("UpdatePROther").press("OK").answer("Changes Not Saved", "OK").press("Cancel").answer("Confirm Cancel", "&Yes");
  db::induceCommitFailures(1);
  failed.run([] {
    GLOBALREQUEST = 1;
    UpdatePROther();
  });
  db::induceCommitFailures(0);
  ASSERT_TRUE(failed.ok()) << failed.failure();
  EXPECT_TRUE(failed.shown("State NY keeps no insurance program or locality NY TDI: a state's programs are on the "
                           "\"Unemployment & Disability\" tab of State Setup, its localities on its \"Local Taxes\" tab."));
  EXPECT_FALSE(readOther("Bonus"));
  EXPECT_TRUE(rules().empty());

  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::Script s(ui::Script::Mode::Qt);
  enter(s);
  s.on("UpdatePROther").snapshot((std::filesystem::current_path() / "cvn_pay_type_program_rules.png").string()).press("OK");
  s.run([] {   // the Qt driver's own thread: its own request and buffers
    GLOBALREQUEST = 1;
    UpdatePROther();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_TRUE(readOther("Bonus"));
  const std::string number = std::to_string(PRO.RecordID);
  EXPECT_EQ(rules(), (std::vector<std::string>{"P" + number + " NY NY DBL wages", "P" + number + " NY NY PFL exempt",
                                               "P" + number + " PHLR exempt"}));

  ui::Script again;
  again.on("UpdatePROther")
      .expectRows("?ProgramRules", {"NY|NY DBL|Wages", "NY|NY PFL|Exempt", "PA|Local PHLR|Exempt"})
      .choose("?ProgramRules", 1).press("?RemoveProgramRule")
      .press("OK");
  again.run([] {
    ASSERT_TRUE(readOther("Bonus"));
    GLOBALREQUEST = 2;
    UpdatePROther();
  });
  ASSERT_TRUE(again.ok()) << again.failure();
  EXPECT_EQ(rules(), (std::vector<std::string>{"P" + number + " NY NY PFL exempt", "P" + number + " PHLR exempt"}));
}

// The setup forms refuse a number their field cannot hold (an amount beyond decimal(7,2), a table or
// batch number beyond a ushort) with a message and keep the focus on the entry, rather than storing the
// largest value or a wrapped one.
TEST_F(PayTest, SetupFormsRefuseNumbersBeyondTheirFields) {
  struct Case {
    const char* window;
    void (*procedure)();
    int request;
    const char* entry;
    const char* typed;
    const char* leave;
  };
  for (const Case& c : {Case{"UpdatePRShift", UpdatePRShift, 1, "?PRSH:RegularAmount", "123456", "Cancel"},
                        Case{"UpdatePROther", UpdatePROther, 1, "?PRO:FringeTable", "70000", "Cancel"},
                        Case{"UpdatePRLocal", UpdatePRLocal, 1, "?PRLO:TaxBatch", "65537", "Cancel"},
                        Case{"APInvoiceSetup", APInvoiceSetup, 0, "?SYS:MCBATCH", "65538", "Close"}}) {
    db::clear(SYS);
    ui::Script s;
    s.on(c.window).type(c.entry, c.typed).answer("Value Out of Range", "OK");
    s.on(c.window).expectFocus(c.entry).expect(c.entry, c.typed).press(c.leave);   // the text kept, to be mended
    if (std::string(c.leave) == "Cancel") s.answer("Confirm Cancel", "&Yes");
    GLOBALREQUEST = c.request;
    s.run(c.procedure);
    ASSERT_TRUE(s.ok()) << c.window << ": " << s.failure();
    EXPECT_TRUE(s.shown("is out of range for ")) << c.window;   // the entry named by its prompt
  }
  EXPECT_EQ(int(SYS.MCBATCH), 0);   // the company record's buffer keeps no wrapped batch
}

// A package's item list shows "None" or the rate per unit; a new item starts on "Hour" and salary; the
// cost code lookup hands back the code and its cost type letter.
TEST_F(PayTest, PayPackageItemsAndTheirCostCode) {
  COSTCODELEN = 10;
  db::clear(JCD);
  JCD.CostCode = "03-300";
  ASSERT_TRUE(db::add(JCD));
  ui::Script s;
  s.on("UpdatePRPayPak").type("?PRPP:Description", "Crew").press("&Insert");
  s.on("UpdatePRPayItm").expect("?PRPI:Rate:Prompt", "Rate per Hour").type("?PRPI:Description", "Per diem")
      .pick("?PRPI:UnitName", "Day").expect("?PRPI:Rate:Prompt", "Rate per Day").type("?PRPI:Rate", "12.5")
      .pick("?PRPI:DetailType", "Job").press("?LookupCostCode");
  s.on("OfficeLookupPR").radio("?CostM").press("OK");
  s.on("UpdatePRPayItm").press("&OK");
  s.on("UpdatePRPayPak").press("&OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRPayPak(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRPI);
  ASSERT_TRUE(db::set(PRPI.file()) && db::next(PRPI));
  EXPECT_EQ(std::string(PRPI.CostCode.clip()), "03-300    M");
  EXPECT_EQ(PRPI.UnitName.clip(), "Day");
  EXPECT_EQ(int(PRPI.PayType), 0);
  db::clear(PRPP);
  ASSERT_TRUE(db::set(PRPP.file()) && db::next(PRPP));
  EXPECT_EQ(std::uint32_t(PRPI.PayPakID), std::uint32_t(PRPP.RecordID));
}

TEST(PayItemRate, RateColumnText) {
  EXPECT_EQ(cvnpr::PayItemRateText(0, "Hour"), "None");
  EXPECT_EQ(cvnpr::PayItemRateText(12.5, "Day"), "12.500 per Day");
  EXPECT_EQ(cvnpr::PayItemRateText(1250, "Week"), "1,250.000 per Week");
}

TEST_F(PayTest, DistributionTextBothWays) {
  COSTCODELEN = 10;
  struct Case {
    const char* text;
    char type;
    const char* code;
    char costType;
  };
  for (const Case& c : {Case{"Distribute", 'D', "", 'L'}, Case{"6100", 'G', "6100", 'L'},
                        Case{"03-300    M", 'J', "03-300", 'M'}, Case{"0123456789B", 'J', "0123456789", 'B'}}) {
    const cvnpr::Distribution d = cvnpr::ReadDistribution(c.text);
    EXPECT_EQ(d.type, c.type) << c.text;
    EXPECT_EQ(d.code, c.code) << c.text;
    if (d.type == 'J') {
      EXPECT_EQ(d.costType, c.costType) << c.text;
    }
    EXPECT_EQ(cvnpr::WriteDistribution(d), c.text);
  }
  EXPECT_EQ(cvnpr::ReadDistribution("").type, 'D');
  // A letter after the cost code part that is not a capital cost type reads as an account.
  for (const char* account : {"03-300    m", "03-300     ", "03-30012345"}) EXPECT_EQ(cvnpr::ReadDistribution(account).type, 'G');
  // A short cost code is padded, so that it reads back as the same code and type.
  EXPECT_EQ(cvnpr::WriteDistribution({'J', "01", 'E'}), "01        E");
}

// The posting accounts: "d" in an accrual cell stores "Distribute"; OK logs one row per changed field
// after the record is stored; the lookup starts on the cost code and type it was handed.
TEST_F(PayTest, PostingAccountsDistributeShortcutAndAudit) {
  db::clear(SYS);
  SYS.State = "UT";
  SYS.OfficeAccrualsFICA = "6100";
  ASSERT_TRUE(db::add(SYS));
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRAccounts").type("?SYS:OfficeAccrualsFICA", "d").expect("?SYS:OfficeAccrualsFICA", "Distribute")
      .type("?SYS:UnionAccruals", "D").press("OK");
  s.run([] { UpdatePRAccounts(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(SYS);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS));
  EXPECT_EQ(SYS.OfficeAccrualsFICA.clip(), "Distribute");
  EXPECT_EQ(SYS.PayrollState.clip(), "UT");
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"Changed Office Accruals FICA Distribution from 6100 to Distribute",
                                                  "Changed Job Accruals Union Distribution from  to Distribute"}));
}

// A cost code with its type letter that a 12-character accrual cell cannot hold is refused (the letter
// would be cut and the text read back as an account); a 14-character cell takes it.
void distributionTooLongForItsCell(ui::Script::Mode mode, const std::string& png) {
  COSTCODELEN = 12;
  db::clear(JCD);
  JCD.CostCode = "0123456789";
  ASSERT_TRUE(db::add(JCD));
  db::clear(SYS);
  SYS.FieldAccrualsMatch = "6100";
  ASSERT_TRUE(db::add(SYS));
  ui::Script s(mode);
  s.on("UpdatePRAccounts").press("?LookupFieldAccrualsMatch");
  s.on("OfficeLookupPR").radio("?TypeJob").choose("?CostCodeList", 1).radio("?CostM").press("OK");
  auto refused = s.on("UpdatePRAccounts").answer("Distribution Too Long", "OK").expect("?SYS:FieldAccrualsMatch", "6100");
  if (!png.empty()) refused.snapshot(png);
  refused.press("?LookupFieldAccrualsFICA");
  s.on("OfficeLookupPR").radio("?TypeJob").choose("?CostCodeList", 1).radio("?CostM").press("OK");
  s.on("UpdatePRAccounts").press("OK");
  s.run([] { UpdatePRAccounts(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  // the message names the cost code and its type, not the blanks that pad the code to its length
  ASSERT_EQ(s.messages().size(), 1u);
  EXPECT_EQ(s.messages()[0].text, "The cost code \"0123456789\" with its cost type \"M\" does not fit this entry: a cost code "
                                  "and its type take 13 characters, and this entry holds 12.");
  db::clear(SYS);
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS));
  EXPECT_EQ(SYS.FieldAccrualsMatch.clip(), "6100");
  EXPECT_EQ(SYS.FieldAccrualsFICA.clip(), "0123456789  M");
}

TEST_F(PayTest, PostingAccountsRefuseADistributionTooLongForItsCell) {
  distributionTooLongForItsCell(ui::Script::Mode::Headless, "");
}
TEST_F(PayTest, PostingAccountsRefuseADistributionTooLongForItsCellOnTheQtWidgets) {
  distributionTooLongForItsCell(ui::Script::Mode::Qt,
                                (std::filesystem::temp_directory_path() / "cvn_accounts_too_long.png").string());
}

// The federal payments: a vendor without a batch stops Close at the first such row (Medicare before
// unemployment); the batch picker counts each batch's unposted invoices.
TEST_F(PayTest, APSettingsAndBatchCounts) {
  for (std::uint16_t b : {1, 2}) {
    db::clear(APB);
    APB.BatchID = b;
    ASSERT_TRUE(db::add(APB));
  }
  db::clear(SYS);
  SYS.MCVENDORID = 1;
  SYS.FEDUNEMPVENDORID = 1;
  ui::Script s;
  s.on("APInvoiceSetup").press("Close").answer("Missing Batch Number", "OK").type("?SYS:MCBATCH", "1").press("Close")
      .answer("Missing Batch Number", "OK").type("?SYS:FEDUNEMPBATCH", "2").press("Close");
  s.run([] { APInvoiceSetup(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(s.messages().size(), 2u);
  // Only the buffer changed: the caller stores the company record.
  EXPECT_EQ(int(SYS.MCBATCH) * 10 + int(SYS.FEDUNEMPBATCH), 12);
  for (int i = 0; i < 3; ++i) {
    db::clear(APIB);
    ASSERT_TRUE(db::primeAutoNumber(APIB.KEYRECORDID));
    APIB.BatchNo = "2";
    ASSERT_TRUE(db::add(APIB));
  }
  EXPECT_EQ(cvnpr::CountBatchInvoices(2), 3u);
  EXPECT_EQ(cvnpr::CountBatchInvoices(1), 0u);
  ui::Script s2;
  s2.on("SelectAPBatchPR").choose("?List", 2).press("&Select");
  GLOBALREQUEST = 4;
  s2.run([] { SelectAPBatchPR(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(int(APB.BatchID), 2);
}

// A new locality starts on gross pay, cumulative, "Other"; its code is fixed once stored; a vendor
// without a batch refuses OK; the audit row names the state.
TEST_F(PayTest, LocalityDefaultsBatchCheckAndAudit) {
  ASSERT_NO_FATAL_FAILURE(chartLocalTaxAccount());
  db::clear(PRS);
  PRS.StateID = "UT";
  PRS.StateName = "Utah";
  ASSERT_TRUE(db::add(PRS));
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s;
  s.on("UpdatePRLocal").type("?PRLO:LocalID", "PROVO").type("?PRLO:LocalName", "Provo City")
      .type("?PRLO:TaxVendorID", "0").press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab)
      .type("?EIP:Rate", "0.5").key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("OK");
  GLOBALREQUEST = 1;
  s.run([] { UpdatePRLocal(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  db::clear(PRLO);
  PRLO.LocalID = "PROVO";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  EXPECT_EQ(PRLO.StateID.clip() + PRLO.TaxBase.clip(), "UTG");
  EXPECT_EQ(int(PRLO.Cumulative), 1);
  EXPECT_EQ(int(PRLO.TaxType), 0);
  EXPECT_EQ(PRLO.WithholdingAccount.clip(), "2180");   // the chart's local tax account, offered
  EXPECT_EQ(logTexts(), std::vector<std::string>{"Added Locality (PROVO) Provo City from state of Utah"});
  db::clear(PRTI);
  PRTI.LocalID = "PROVO";
  ASSERT_TRUE(db::set(PRTI.KEYLOCALID, 1) && db::next(PRTI));
  EXPECT_DOUBLE_EQ(double(PRTI.Rate), 0.5);
}

// A stored locality keeps its code (its lines, employees and other pay types name it); a new one that
// is cancelled, or saved under another code, takes the lines typed under the code it did not keep along.
TEST_F(PayTest, LocalityCodeIsFixedAndACancelledNewOneLeavesNoLines) {
  db::clear(PRS);
  PRS.StateID = "UT";
  ASSERT_TRUE(db::add(PRS));
  db::clear(PRLO);
  PRLO.LocalID = "PROVO";
  PRLO.StateID = "UT";
  ASSERT_TRUE(db::add(PRLO));
  ui::Script s;
  s.on("UpdatePRLocal").type("?PRLO:LocalID", "OREM");
  GLOBALREQUEST = 2;
  s.run([] { UpdatePRLocal(); });
  EXPECT_NE(s.failure().find("is disabled"), std::string::npos) << s.failure();

  ui::Script s2;
  s2.on("UpdatePRLocal").type("?PRLO:LocalID", "OREM").press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab)
      .type("?EIP:Rate", "1").key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").press("Cancel").answer("Confirm Cancel", "&Yes");
  GLOBALREQUEST = 1;
  s2.run([] { UpdatePRLocal(); });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  auto lines = [] {
    int n = 0;
    db::clear(PRTI);
    if (db::set(PRTI.file()))
      while (db::next(PRTI)) ++n;
    return n;
  };
  EXPECT_EQ(lines(), 0);

  // A code typed over before OK: the lines of the first code go, the locality keeps the second.
  ui::Script s3;
  s3.on("UpdatePRLocal").type("?PRLO:LocalID", "OREM").press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab)
      .type("?EIP:Rate", "1").key(ui::Key::Enter).key(ui::Key::Esc, "?EIP:Minimum").type("?PRLO:LocalID", "LINDN")
      .press("OK").answer("No Tax Lines", "&Yes");   // its lines went with the code it did not keep
  GLOBALREQUEST = 1;
  s3.run([] { UpdatePRLocal(); });
  ASSERT_TRUE(s3.ok()) << s3.failure();
  db::clear(PRLO);
  PRLO.LocalID = "LINDN";
  EXPECT_TRUE(db::get(PRLO.KEYLOCALID));
  EXPECT_EQ(lines(), 0);

  // A new locality cannot take another one's code: its lines would join that locality's schedule.
  db::clear(PRTI);
  PRTI.LocalID = "PROVO";
  PRTI.Rate = 2;
  ASSERT_TRUE(db::add(PRTI));
  ui::Script s4;
  s4.on("UpdatePRLocal").type("?PRLO:LocalID", "PROVO").answer("Duplicate Locality ID", "OK")
      .expectFocus("?PRLO:LocalID").expectRow("?List", 0, "0").expectState("?Insert", true, false).press("Cancel")
      .answer("Confirm Cancel", "&Yes");
  GLOBALREQUEST = 1;
  s4.run([] { UpdatePRLocal(); });
  ASSERT_TRUE(s4.ok()) << s4.failure();
  EXPECT_TRUE(s4.shown("The locality ID PROVO is already used by a locality of UT."));
  EXPECT_EQ(lines(), 1);
}

// Every setup procedure of the menus opens on the demo company and closes again.
TEST(SetupMenus, EveryNewSetupWindowOpensOnTheDemoCompany) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  USERID = "ADM";
  ASSERT_TRUE(cvnpr::FillDemoCompany());
  const char* const names[] = {"BrowsePRWC",     "BrowsePRLiab",  "BrowsePRWCState", "BrowsePRLBState",
                               "BrowsePRDed",    "BrowsePRCert",  "BrowsePROther",   "BrowsePRShift",
                               "BrowsePRPayPak", "BrowsePRLocal", "UpdatePRAccounts", "UpdatePRAPInvoiceSettings",
                               "SelectAPBatchPR"};
  for (const char* name : names) {
    bool offered = false;
    for (const auto& e : cvnpr::Exports()) offered = offered || (e.name == name && !e.caption.empty());
    EXPECT_TRUE(offered) << name;
    const std::string window = std::string(name) == "UpdatePRAPInvoiceSettings" ? "APInvoiceSetup" : name;
    ui::Script s;
    s.on(window).close();
    s.run([&] { cvnpr::CallExport(name); });
    EXPECT_TRUE(s.ok()) << name << ": " << s.failure();
  }
  data::resetGlobals();
}

}  // namespace

namespace {

// Localities on the headless model and on the real Qt widgets.
class LocalityDrivers : public PayTest, public ::testing::WithParamInterface<ui::Script::Mode> {
 protected:
  void SetUp() override {
    if (GetParam() == ui::Script::Mode::Qt) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    PayTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(chartLocalTaxAccount());
    db::clear(PRS);
    PRS.StateID = "UT";
    PRS.StateName = "Utah";
    ASSERT_TRUE(db::add(PRS));
  }
  std::string png(const char* name) const {
    return (std::filesystem::current_path() / (std::string(name) + (GetParam() == ui::Script::Mode::Qt ? "_qt.png" : ".png")))
        .string();
  }
  // A locality of Utah as stored before (no line of its own).
  static void storedLocality(const char* id, const char* name, const char* account) {
    db::clear(PRLO);
    PRLO.LocalID = id;
    PRLO.StateID = "UT";
    PRLO.LocalName = name;
    PRLO.WithholdingAccount = account;
    PRLO.TaxBase = "G";
    ASSERT_TRUE(db::add(PRLO));
  }
  static std::vector<std::string> linesOf(const char* locality) {
    std::vector<std::string> out;
    db::clear(PRTI);
    PRTI.LocalID = locality;
    if (db::set(PRTI.KEYLOCALID, 1))
      while (db::next(PRTI) && PRTI.LocalID.clip() == locality)
        out.push_back(PRTI.Minimum.value().toString(2) + " " + rt::Decimal::fromDouble(PRTI.Rate, 4).toString(4));
    return out;
  }
};

// The list of localities (Lists, Localities) of a company without any adds none itself: it says where
// they are added.
TEST_P(LocalityDrivers, ThePlainListSaysWhereLocalitiesAreAdded) {
  ui::Script s(GetParam());
  s.on("BrowsePRLocal")
      .expect("?WhereAdded", "Localities are added, changed and deleted in State Setup: change a state, then its Local Taxes tab.")
      .expectWhole("?WhereAdded")
      .expectState("?SendTo", true, false)   // nothing to send yet
      .snapshot(png("cvn_localities_list"))
      .press("Close");
  s.run([] {
    GLOBALREQUEST = 0;
    BrowsePRLocal();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
}

// Enter after the rate stores the line and opens the next one; OK with that new line untouched stores
// the locality and its lines, with no empty line of minimum 0 refused as "Duplicate Minimum".
TEST_P(LocalityDrivers, EnterAfterTheLastRateLeavesNoEmptyLineToRefuse) {
  ui::Script s(GetParam());
  s.on("UpdatePRLocal").type("?PRLO:LocalID", "PROVO").type("?PRLO:LocalName", "Provo City")
      .press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab)
      .type("?EIP:Rate", "0.5").key(ui::Key::Enter)
      .expectState("?EIP:Minimum", true, true)   // the next line is open
      .type("?EIP:Minimum", "1000").key(ui::Key::Tab).type("?EIP:Rate", "1").key(ui::Key::Enter)
      .expectFocus("?EIP:Minimum")
      .snapshot(png("cvn_locality_next_line"))
      .press("OK");
  s.run([] {
    GLOBALREQUEST = 1;
    UpdatePRLocal();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(s.shown("Duplicate Minimum"));
  EXPECT_EQ(linesOf("PROVO"), (std::vector<std::string>{"0.00 0.5000", "1000.00 1.0000"}));

  // Enter on the new line left as it came ends the editing there: no line is stored for it.
  ui::Script s2(GetParam());
  s2.on("UpdatePRLocal").press("&Insert").type("?EIP:Minimum", "2000").key(ui::Key::Tab)
      .type("?EIP:Rate", "2").key(ui::Key::Enter).key(ui::Key::Enter, "?EIP:Minimum")
      .expectState("?EIP:Minimum", false, true)
      .press("OK");
  s2.run([] {
    fw::access(PRLO.file()).Open();
    db::clear(PRLO);
    PRLO.LocalID = "PROVO";
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID)) << rt::error();
    GLOBALREQUEST = 2;
    UpdatePRLocal();
    fw::access(PRLO.file()).Close();
  });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  EXPECT_EQ(linesOf("PROVO"), (std::vector<std::string>{"0.00 0.5000", "1000.00 1.0000", "2000.00 2.0000"}));
}

// A locality taxing the state's wages as the state figured them: an Indiana county on "State Wages less
// Exemptions", kept as 'E' (the wages less the exemptions the state let off them: GrossIndiana), an Ohio
// school district of the earned income base on "State Wages", kept as 'W'; an Ohio city on its qualifying
// wages, "Medicare Wages", kept as 'M'; beside its type and its rate.
TEST_P(LocalityDrivers, ALocalityTaxedOnTheStatesWages) {
  struct Case {
    const char* id;
    const char* name;
    const char* baseRadio;
    const char* typeRadio;
    const char* rate;
    const char* png;
    const char* base;
    int type;
    const char* line;
  } cases[] = {
      {"HOW", "Howard County", "?TaxBaseStateLessExemptions", "?TaxTypeCounty", "2.35",
       "cvn_locality_county_less_exemptions", "E", 2, "0.00 2.3500"},
      {"SDW", "Earned Income SD", "?TaxBaseStateWages", "?TaxTypeSchool", "1.5", "cvn_locality_school_state_wages",
       "W", 3, "0.00 1.5000"},
      {"CTY", "Ohio City", "?TaxBaseMedicareWages", "?TaxTypeCity", "2.5", "cvn_locality_city_medicare_wages", "M", 1,
       "0.00 2.5000"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    ui::Script s(GetParam());
    s.on("UpdatePRLocal").type("?PRLO:LocalID", k.id).type("?PRLO:LocalName", k.name)
        .radio(k.baseRadio).radio(k.typeRadio)
        .expectWhole(k.baseRadio).expectWhole("?PRLO:NoStateTax").expectWhole("?TaxTypeOther")
        .press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", k.rate).key(ui::Key::Enter)
        .snapshot(png(k.png))
        .press("OK");
    s.run([] {
      GLOBALREQUEST = 1;
      UpdatePRLocal();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    db::clear(PRLO);
    PRLO.LocalID = k.id;
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    EXPECT_EQ(PRLO.TaxBase.clip(), k.base);
    EXPECT_EQ(int(PRLO.TaxType), k.type);
    EXPECT_EQ(linesOf(k.id), (std::vector<std::string>{k.line}));
  }
}

// A locality is not saved without a word when it lacks what its tax needs. A new one is offered the
// account the state's localities use (here 2145, that of Salt Lake City, over the chart's 2180); a rate
// typed but left by Escape before Enter is not a line, so OK asks before saving the locality without a
// rate: "&No" keeps the window open on the list, and the line typed then is saved with it; "&Yes"
// saves one without a rate. A locality stored before without account or line (an existing company's):
// its next OK names the account and keeps the window open, the focus on the entry, then asks.
TEST_P(LocalityDrivers, ALocalityWithoutAccountOrRateIsNotSavedWithoutAWord) {
  ASSERT_NO_FATAL_FAILURE(chartLocalTaxAccount("2145", "Local Withholding Payable"));
  ASSERT_NO_FATAL_FAILURE(storedLocality("SLC", "Salt Lake City", "2145"));
  const std::string asked = "The locality Ogden City (OGDEN) has no tax line, so nothing would be withheld for it.|A rate "
                            "typed in the list is kept only when its line is ended with Enter.|Save it without a rate?";
  ui::Script s(GetParam());
  s.on("UpdatePRLocal").type("?PRLO:LocalID", "OGDEN").type("?PRLO:LocalName", "Ogden City")
      .expect("?PRLO:WithholdingAccount", "2145")
      .press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "1.25")
      .key(ui::Key::Esc, "?EIP:Rate")
      .press("OK").answer("No Tax Lines", "&No")
      .expectFocus("?List")
      .snapshot(png("cvn_locality_no_rate_line"))
      .press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab).type("?EIP:Rate", "1.25").key(ui::Key::Enter)
      .key(ui::Key::Esc, "?EIP:Minimum")
      .press("OK");
  s.run([] {
    GLOBALREQUEST = 1;
    UpdatePRLocal();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown(asked));
  db::clear(PRLO);
  PRLO.LocalID = "OGDEN";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  EXPECT_EQ(PRLO.WithholdingAccount.clip(), "2145");
  EXPECT_EQ(linesOf("OGDEN"), (std::vector<std::string>{"0.00 1.2500"}));

  // "&Yes": saved without a rate, as the clerk said.
  ui::Script s2(GetParam());
  s2.on("UpdatePRLocal").type("?PRLO:LocalID", "VERNL").type("?PRLO:LocalName", "Vernal")
      .press("OK").answer("No Tax Lines", "&Yes");
  s2.run([] {
    GLOBALREQUEST = 1;
    UpdatePRLocal();
  });
  ASSERT_TRUE(s2.ok()) << s2.failure();
  db::clear(PRLO);
  PRLO.LocalID = "VERNL";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  EXPECT_EQ(PRLO.WithholdingAccount.clip(), "2145");
  EXPECT_TRUE(linesOf("VERNL").empty());

  // A locality stored without account or line: its next OK names the account, then asks.
  ASSERT_NO_FATAL_FAILURE(storedLocality("LOGAN", "Logan", ""));
  ui::Script s3(GetParam());
  s3.on("UpdatePRLocal").expect("?PRLO:WithholdingAccount", "")
      .press("OK").answer("Missing Withholding Account", "OK").expectFocus("?PRLO:WithholdingAccount")
      .snapshot(png("cvn_locality_missing_account"))
      .type("?PRLO:WithholdingAccount", "2180").press("OK").answer("No Tax Lines", "&Yes");
  s3.run([] {
    fw::access(PRLO.file()).Open();
    db::clear(PRLO);
    PRLO.LocalID = "LOGAN";
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    GLOBALREQUEST = 2;
    UpdatePRLocal();
    fw::access(PRLO.file()).Close();
  });
  ASSERT_TRUE(s3.ok()) << s3.failure();
  EXPECT_TRUE(s3.shown("Please supply a withholding account: the tax withheld for the locality Logan (LOGAN) is posted to it."));
  db::clear(PRLO);
  PRLO.LocalID = "LOGAN";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  EXPECT_EQ(PRLO.WithholdingAccount.clip(), "2180");
}

// The code a locality's state publishes it by, kept as printed: a Pennsylvania earned income tax
// jurisdiction's PSD code (six digits, its leading zero kept) and an Ohio school district's number (four
// digits, from the IT 4); a code cut short, or with a letter, is refused naming the form it must take,
// and the locality keeps nothing of it.
TEST_P(LocalityDrivers, ThePublishedCodeIsKeptAsPrinted) {
  struct Case {
    const char* id;
    const char* state;
    int type;
    const char* wrong;   // refused
    const char* right;   // kept as typed
    const char* says;
  } cases[] = {
      {"ABBOT", "PA", 1, "10101", "010101", "A Pennsylvania locality's PSD code is the 6 digits its Residency "
                                            "Certification Form prints (not \"10101\").|Type it as it is published, "
                                            "leading zeros too."},
      {"SDBEX", "OH", 3, "25O1", "2501", "An Ohio school district's number is the 4 digits of the employee's IT 4 "
                                         "(not \"25O1\").|Type it as it is published, leading zeros too."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.id);
    db::clear(PRLO);
    PRLO.LocalID = k.id;
    PRLO.StateID = k.state;
    PRLO.LocalName = k.id;
    PRLO.TaxBase = "G";
    PRLO.TaxType = static_cast<std::uint8_t>(k.type);
    PRLO.WithholdingAccount = "2180";
    ASSERT_TRUE(db::add(PRLO));
    ui::Script s(GetParam());
    s.on("UpdatePRLocal").type("?PRLO:PublishedCode", k.wrong).press("OK")
        .answer("Invalid Code", "OK").expectFocus("?PRLO:PublishedCode")
        .type("?PRLO:PublishedCode", k.right).expectWhole("?PRLO:PublishedCode:Prompt")
        .snapshot(png((std::string("cvn_locality_published_code_") + k.state).c_str()))
        .press("OK").answer("No Tax Lines", "&Yes");   // its rates are typed later
    s.run([&] {
      fw::access(PRLO.file()).Open();
      db::clear(PRLO);
      PRLO.LocalID = k.id;
      ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
      GLOBALREQUEST = 2;
      UpdatePRLocal();
      fw::access(PRLO.file()).Close();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(k.says));
    db::clear(PRLO);
    PRLO.LocalID = k.id;
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    EXPECT_EQ(PRLO.PublishedCode.clip(), k.right);
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, LocalityDrivers, ::testing::Values(ui::Script::Mode::Headless, ui::Script::Mode::Qt),
                         [](const auto& i) { return i.param == ui::Script::Mode::Qt ? std::string("Qt") : std::string("Headless"); });

}  // namespace
