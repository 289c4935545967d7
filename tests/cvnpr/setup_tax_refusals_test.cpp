// Values of the tax setup no check can be figured by are refused where they are typed, the field named
// and the focus on it, and nothing of the form is stored: the state form, the tax table form with its
// adjustment and surcharge tables and its bracket lines, and the locality form's lines. The same rules
// stop a posting that meets such a value in stored data (tests/cvnpr/gross_states_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/ui/events.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

using TaxRefusalMode = ui::Script::Mode;

struct TaxRefusalCase {
  const char* name;
  const char* window;                                    // the form the clerk types in
  std::function<void(ui::Script::On&)> typing;           // what the clerk types before OK (or Enter on a line)
  const char* caption;                                   // the refusal's caption
  const char* names;                                     // part of its text: the field by its prompt
  const char* focus;                                     // where the focus goes back ("" a line of a list)
  const char* also = nullptr;                            // another part of its text, if any
  const char* keeps = nullptr;                           // a line's column that keeps the focus and its text
  const char* keepsText = nullptr;
};

const std::vector<TaxRefusalCase>& taxRefusalCases() {
  static const std::vector<TaxRefusalCase> cases = {
      {"surcharge rows out of order", "UpdatePRTaxTbl",
       [](ui::Script::On& on) {
         on.tab("?AdjustTab").type("?PRTT:TSMinimum1", "20000").type("?PRTT:TSSurcharge1", "5")
             .type("?PRTT:TSMinimum2", "10000").type("?PRTT:TSSurcharge2", "10").press("OK");
       },
       "Rows Out of Order", "Tax Surcharge table must go up by their minimums: row 2's minimum (10000)", "?PRTT:TSMinimum2"},
      {"gross adjustment rows with the same minimum", "UpdatePRTaxTbl",
       [](ui::Script::On& on) {
         on.tab("?AdjustTab").type("?PRTT:GAMinimum1", "5000").type("?PRTT:GAPercent1", "2")
             .type("?PRTT:GAMinimum2", "5000").type("?PRTT:GAPercent2", "3").press("OK");
       },
       "Rows Out of Order", "Taxable Gross Adjustment table", "?PRTT:GAMinimum2"},
      {"a surcharge over 100 percent", "UpdatePRTaxTbl",
       [](ui::Script::On& on) { on.tab("?AdjustTab").type("?PRTT:TSSurcharge1", "150").press("OK"); },
       "Invalid Rate", "Surcharge Rate of row 1 (150 percent) cannot be more than 100 percent", "?PRTT:TSSurcharge1"},
      {"a standard deduction below 0", "UpdatePRTaxTbl",
       [](ui::Script::On& on) { on.type("?PRTT:StDedAmt", "-100").press("OK"); },
       "Invalid Amount", "Annual Amount of the standard deduction cannot be less than 0", "?PRTT:StDedAmt"},
      // A line's rate is refused where it is typed, the message saying the range the line takes.
      {"a bracket rate over 100 percent", "UpdatePRTaxTbl",
       [](ui::Script::On& on) {
         on.tab("?TableTab").press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab).typeAndStay("?EIP:Rate", "150")
             .key(ui::Key::Enter);
       },
       "Value Out of Range", "The value 150 is out of range for Rate.", "",
       "It must lie between 0.0000% and 100.0000%.", "?EIP:Rate", "150"},
      {"an unemployment rate over 100 percent", "UpdatePRState",
       [](ui::Script::On& on) { on.tab("?UnempTab").type("?PRS:UnempEmployerRate", "150").press("OK"); },
       "Invalid Rate", "unemployment Employer Rate (150 percent)", "?PRS:UnempEmployerRate"},
      {"a locality line over 100 percent", "UpdatePRLocal",
       [](ui::Script::On& on) {
         on.press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab).typeAndStay("?EIP:Rate", "101").key(ui::Key::Enter);
       },
       "Value Out of Range", "The value 101 is out of range for Rate.", "", "It must lie between 0.0000% and 100.0000%.",
       "?EIP:Rate", "101"},
      // as a carried locality's file is refused for it
      {"a locality's exemption below 0", "UpdatePRLocal",
       [](ui::Script::On& on) { on.type("?PRLO:ExemptionAmount", "-600").press("OK"); },
       "Invalid Amount", "The Each Exemption amount cannot be less than 0.", "?PRLO:ExemptionAmount"},
  };
  return cases;
}

class TaxRefusals : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRSW.file(), &PRSL.file(), &PRLO.file(),
                        &PRTD.file(), &PRES.file(), &USL.file(), &GLM.file(), &APV.file(), &APB.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(PRS);
    PRS.StateID = "KY";
    PRS.StateName = "Kentucky";
    PRS.Tax = 1;
    PRS.StandardDed = "A";
    ASSERT_TRUE(db::add(PRS)) << rt::error();
    db::clear(PRTT);
    ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = "KY";
    PRTT.TableName = "Single";
    ASSERT_TRUE(db::add(PRTT)) << rt::error();
    table = PRTT.TableID;
    db::clear(PRLO);
    PRLO.LocalID = "LOU";
    PRLO.StateID = "KY";
    PRLO.LocalName = "Louisville";
    ASSERT_TRUE(db::add(PRLO)) << rt::error();
  }
  void TearDown() override { data::resetGlobals(); }

  std::uint16_t table = 0;

  // The stored rows the forms edit, byte for byte, and the number of lines.
  std::string stored() const {
    std::string out;
    db::clear(PRS);
    PRS.StateID = "KY";
    if (db::get(PRS.KEYSTATEID)) out.append(reinterpret_cast<const char*>(&PRS.record()), sizeof(PRS.record()));
    db::clear(PRTT);
    PRTT.TableID = table;
    if (db::get(PRTT.KEYTABLEID)) out.append(reinterpret_cast<const char*>(&PRTT.record()), sizeof(PRTT.record()));
    db::clear(PRLO);
    PRLO.LocalID = "LOU";
    if (db::get(PRLO.KEYLOCALID)) out.append(reinterpret_cast<const char*>(&PRLO.record()), sizeof(PRLO.record()));
    long lines = 0;
    db::clear(PRTI);
    if (db::set(PRTI.file()))
      while (db::next(PRTI)) ++lines;
    return out + "|lines " + std::to_string(lines);
  }

  // Opens the case's form to change the stored row, as its list does.
  void open(const char* window) const {
    db::clear(PRS);
    PRS.StateID = "KY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    if (std::strcmp(window, "UpdatePRTaxTbl") == 0) {
      db::clear(PRTT);
      PRTT.TableID = table;
      ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
    }
    if (std::strcmp(window, "UpdatePRLocal") == 0) {
      db::clear(PRLO);
      PRLO.LocalID = "LOU";
      ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    }
    GLOBALREQUEST = 2;
  }

  void runCase(const TaxRefusalCase& c, TaxRefusalMode mode, const std::string& picture = {}) {
    SCOPED_TRACE(c.name);
    const std::string before = stored();
    ui::Script s(mode);
    ui::Script::On on = s.on(c.window);
    c.typing(on);
    on.answer(c.caption, "OK");
    if (*c.focus) on.expectFocus(c.focus);
    if (!picture.empty()) on.snapshot(picture);
    if (c.keeps) on.expectFocus(c.keeps).expect(c.keeps, c.keepsText);
    if (!*c.focus) on.key(ui::Key::Esc, "?EIP:Minimum");   // the refused line is left unstored
    on.press("Cancel").answer("Confirm Cancel", "&Yes");
    const std::string procedure = c.window;
    s.run([this, procedure] {
      // On the procedure's thread (Qt: its own), whose files and buffers the form reads.
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRLO.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      open(procedure.c_str());
      if (procedure == "UpdatePRTaxTbl") UpdatePRTaxTbl();
      else if (procedure == "UpdatePRState") UpdatePRState();
      else UpdatePRLocal();
      for (db::File* f : opened) db::close(*f);
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(c.names)) << "no refusal naming " << c.names;
    if (c.also) EXPECT_TRUE(s.shown(c.also)) << "the refusal does not say " << c.also;
    EXPECT_EQ(stored(), before) << "the form stored something it refused";
  }
};

TEST_F(TaxRefusals, EachIsRefusedWhereTypedNamingTheFieldAndNothingIsStored) {
  for (const TaxRefusalCase& c : taxRefusalCases()) runCase(c, TaxRefusalMode::Headless);
}

// A number wider than its field (what the stored record holds) or its entry (what its picture shows) is
// refused where it is typed, naming the entry by its prompt or its column's heading and giving the
// values it takes as the entry shows them; nothing is cut or wrapped into the row. decimal(7,4) holds
// 999.9999, decimal(5,2) 999.99; @n-13b shows "9,999,999,999" and "-999,999,999", @n9b "9,999,999" and no
// sign, @n6.1~%~ "999.9%" and no sign, a line's @n-9 column "9,999,999" and "-999,999", of which a
// line's minimum takes no negative one (the line check's limit, said where it is typed).
const std::vector<TaxRefusalCase>& taxRefusalTooWideCases() {
  static const std::vector<TaxRefusalCase> cases = {
      {"an additive adjustment of 1000", "UpdatePRTaxTbl",
       [](ui::Script::On& on) {
         on.type("?PRTT:TableName", "Single Filer").tab("?AdjustTab").type("?PRTT:GAAdd1", "1000");
       },
       "Value Out of Range", "1000 is out of range for Additive Adjustment.", "?PRTT:GAAdd1",
       "It must lie between -999.9999 and 999.9999."},
      {"a percent adjustment of 1000", "UpdatePRTaxTbl",
       [](ui::Script::On& on) {
         on.type("?PRTT:TableName", "Single Filer").tab("?AdjustTab").type("?PRTT:GAPercent2", "1000");
       },
       "Value Out of Range", "1000 is out of range for Percent Adjustment.", "?PRTT:GAPercent2",
       "It must lie between -999.99% and 999.99%."},
      {"a minimum of range of 14 digits", "UpdatePRTaxTbl",
       [](ui::Script::On& on) {
         on.type("?PRTT:TableName", "Single Filer").tab("?AdjustTab").type("?PRTT:TSMinimum3", "12345678901234");
       },
       "Value Out of Range", "12345678901234 is out of range for Gross Wage Min. of Range.", "?PRTT:TSMinimum3",
       "It must lie between -999,999,999 and 9,999,999,999."},
      {"a bracket line's minimum of ten digits", "UpdatePRTaxTbl",
       [](ui::Script::On& on) {
         on.tab("?TableTab").press("&Insert").type("?EIP:Minimum", "1234567890");
       },
       "Value Out of Range", "1234567890 is out of range for Minimum.", "", "It must lie between 0 and 9,999,999.",
       "?EIP:Minimum", "1234567890"},
      {"a whole-number limit of 12345678", "UpdatePRState",
       [](ui::Script::On& on) {
         on.tab("?UnempTab").type("?PRS:UnempEmployeeRate", "1").tab("?TaxTab").check("?PRS:DeductFICA")
             .type("?PRS:FICADeductLimit", "12345678");
       },
       "Value Out of Range", "12345678 is out of range for Annual Limit.", "?PRS:FICADeductLimit",
       "It must lie between 0 and 9,999,999."},
      {"a federal unemployment credit of 1000", "UpdatePRState",
       [](ui::Script::On& on) {
         on.tab("?UnempTab").type("?PRS:UnempEmployeeRate", "1").type("?PRS:FUTACredit", "1000");
       },
       "Value Out of Range", "1000 is out of range for Federal Unemployment Credit.", "?PRS:FUTACredit",
       "It must lie between 0.0% and 999.9%."},
      {"a locality line's minimum of ten digits", "UpdatePRLocal",
       [](ui::Script::On& on) {
         on.press("&Insert").type("?EIP:Minimum", "1234567890");
       },
       "Value Out of Range", "1234567890 is out of range for Minimum.", "", "It must lie between 0 and 9,999,999.",
       "?EIP:Minimum", "1234567890"},
  };
  return cases;
}

TEST_F(TaxRefusals, NumbersWiderThanTheirFieldsAreRefusedNamingTheFieldAndItsLargestValue) {
  for (const TaxRefusalCase& c : taxRefusalTooWideCases()) runCase(c, TaxRefusalMode::Headless);
}

// The additive adjustment of 1000 on the Qt widgets: the clerk reads which field and what it holds, and is
// put back on the entry.
TEST_F(TaxRefusals, ANumberWiderThanItsFieldOnTheQtWidgets) {
  const std::string picture = (std::filesystem::temp_directory_path() / "cvn_tax_table_too_wide.png").string();
  runCase(taxRefusalTooWideCases().front(), TaxRefusalMode::Qt, picture);
}

// The surcharge table out of order, on the Qt widgets: the clerk sees the refusal and is put back on the
// row's minimum.
TEST_F(TaxRefusals, SurchargeRowsOutOfOrderOnTheQtWidgets) {
  const std::string picture = (std::filesystem::temp_directory_path() / "cvn_tax_table_refused.png").string();
  runCase(taxRefusalCases().front(), TaxRefusalMode::Qt, picture);
}

// A bracket line's minimum of fifteen digits, left every way a clerk leaves it: the refusal is said once
// (never again and again), the editor keeps the text and the focus, and the clerk mends it and stores the
// line, or lets it go (Esc, Cancel, the close box). Headless and on the Qt widgets.
struct LeavingCase {
  const char* how;
  std::function<void(ui::Script::On&)> leave;
  int refusals;        // "Value Out of Range" messages
  bool mends;          // the editor is still open: the clerk types a minimum that fits and stores the line
  bool confirms;       // the form asks "Confirm Cancel" (answered Yes)
};

const std::vector<LeavingCase>& leavingCases() {
  static const std::vector<LeavingCase> cases = {
      {"Return", [](ui::Script::On& on) { on.key(ui::Key::Enter, "?EIP:Minimum"); }, 1, true, false},
      {"Tab", [](ui::Script::On& on) { on.key(ui::Key::Tab, "?EIP:Minimum"); }, 1, true, false},
      {"a click on OK", [](ui::Script::On& on) { on.press("OK"); }, 1, true, false},
      {"Escape", [](ui::Script::On& on) { on.key(ui::Key::Esc, "?EIP:Minimum"); }, 0, false, false},
      {"Cancel", [](ui::Script::On& on) { on.press("Cancel"); }, 1, false, true},
      {"the close box", [](ui::Script::On& on) { on.close(); }, 0, false, true},
  };
  return cases;
}

TEST_F(TaxRefusals, ATooWideLineMinimumIsRefusedOnceHoweverTheClerkLeavesIt) {
  const std::string folder = (std::filesystem::current_path() / "cvn_line_minimum_refused").string();
  std::filesystem::create_directories(folder);
  for (TaxRefusalMode mode : {TaxRefusalMode::Headless, TaxRefusalMode::Qt})
    for (const LeavingCase& c : leavingCases()) {
      SCOPED_TRACE(std::string(c.how) + (mode == TaxRefusalMode::Qt ? " (Qt)" : ""));
      const std::string before = stored();
      ui::Script s(mode);
      ui::Script::On on = s.on("UpdatePRTaxTbl");
      on.tab("?TableTab").press("&Insert").typeAndStay("?EIP:Minimum", "123456789012345");
      c.leave(on);
      if (c.refusals) on.answer("Value Out of Range", "OK");
      if (c.mends) {
        on.expectFocus("?EIP:Minimum").expect("?EIP:Minimum", "123456789012345");
        if (mode == TaxRefusalMode::Qt && std::string(c.how) == "Return")
          on.snapshot(folder + "/line_minimum_refused.png");
        on.type("?EIP:Minimum", "1000").type("?EIP:Rate", "4").key(ui::Key::Enter, "?EIP:Rate");
        on.press("OK");   // (a first click on OK stopped at the refusal)
      } else if (c.confirms) {
        on.answer("Confirm Cancel", "&Yes");
      } else {
        on.press("Cancel").answer("Confirm Cancel", "&Yes");
      }
      s.run([this] {
        const bool opened = !PRS.file().isOpen() && db::open(PRS.file());
        const bool openedTT = !PRTT.file().isOpen() && db::open(PRTT.file());
        open("UpdatePRTaxTbl");
        UpdatePRTaxTbl();
        if (openedTT) db::close(PRTT.file());
        if (opened) db::close(PRS.file());
      });
      ASSERT_TRUE(s.ok()) << s.failure();
      int refusals = 0;
      for (const ui::MessageRequest& m : s.messages())
        if (m.caption == "Value Out of Range") {
          ++refusals;
          EXPECT_EQ(m.text, "The value 123456789012345 is out of range for Minimum.|It must lie between 0 and 9,999,999.");
        }
      EXPECT_EQ(refusals, c.refusals);
      std::vector<std::string> kept;
      db::clear(PRTI);
      if (db::set(PRTI.file()))
        while (db::next(PRTI)) kept.push_back(PRTI.Minimum.value().toString() + "/" +
                                              rt::Decimal::fromDouble(PRTI.Rate, 4).toString());
      if (c.mends) {
        EXPECT_EQ(kept, std::vector<std::string>{"1000/4"});   // the mended line, nothing wider
        db::clear(PRTI);
        if (db::set(PRTI.file()))
          while (db::next(PRTI)) db::del(PRTI);
      } else {
        EXPECT_EQ(stored(), before);
      }
    }
}

// A minus sign or letters typed into a line's Rate (a picture without a sign) are refused, and the line
// is not stored: never -2 kept as 2, never "abc" as 0. The State tax table's lines and a locality's.
TEST_F(TaxRefusals, ALineRateWithASignOrLettersIsRefusedAndNothingIsStored) {
  struct Case {
    const char* window;
    const char* typed;
    const char* caption;
    const char* says;
  } cases[] = {
      {"UpdatePRTaxTbl", "-2", "Value Out of Range", "The value -2 is out of range for Rate.|It must lie between 0.0000% and 100.0000%."},
      {"UpdatePRTaxTbl", "abc", "Invalid Entry", "\"abc\" is not a number for Rate."},
      {"UpdatePRLocal", "-2", "Value Out of Range", "The value -2 is out of range for Rate.|It must lie between 0.0000% and 100.0000%."},
      {"UpdatePRLocal", "abc", "Invalid Entry", "\"abc\" is not a number for Rate."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.typed);
    const std::string before = stored();
    ui::Script s;
    ui::Script::On on = s.on(c.window);
    if (std::string(c.window) == "UpdatePRTaxTbl") on.tab("?TableTab");
    on.press("&Insert").type("?EIP:Minimum", "0").key(ui::Key::Tab, "?EIP:Minimum").typeAndStay("?EIP:Rate", c.typed)
        .key(ui::Key::Enter, "?EIP:Rate").answer(c.caption, "OK").expectFocus("?EIP:Rate").expect("?EIP:Rate", c.typed)
        .key(ui::Key::Esc, "?EIP:Rate").press("Cancel").answer("Confirm Cancel", "&Yes");
    const std::string procedure = c.window;
    s.run([this, procedure] {
      open(procedure.c_str());
      if (procedure == "UpdatePRTaxTbl") UpdatePRTaxTbl();
      else UpdatePRLocal();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_EQ(s.messages().size(), 2u);   // the refusal, once; Confirm Cancel
    EXPECT_EQ(s.messages()[0].text.substr(0, std::strlen(c.says)), c.says) << s.messages()[0].text;
    EXPECT_EQ(stored(), before) << "a refused line was stored";
  }
}

// The rules themselves, on the buffers: what a clerk may keep and what no check can be figured by.
TEST(TaxSetupRules, WhatTheSetupMayHold) {
  struct Case {
    const char* name;
    std::function<void()> set;
    const char* field;  // "" allowed
  } cases[] = {
      {"nothing set", [] {}, ""},
      {"rows going up", [] { PRTT.TSMinimum1 = 0; PRTT.TSSurcharge1 = 5; PRTT.TSMinimum2 = 10000; PRTT.TSSurcharge2 = 10; }, ""},
      {"an unused row between", [] { PRTT.TSMinimum1 = 1; PRTT.TSSurcharge1 = 5; PRTT.TSMinimum3 = 100; PRTT.TSSurcharge3 = 9; }, ""},
      {"an unused row's minimum not counted", [] { PRTT.TSMinimum1 = 500; PRTT.TSMinimum2 = 100; PRTT.TSSurcharge2 = 4; }, ""},
      {"rows going down", [] { PRTT.TSMinimum1 = 500; PRTT.TSSurcharge1 = 5; PRTT.TSMinimum3 = 100; PRTT.TSSurcharge3 = 9; }, "PRTT:TSMinimum3"},
      {"an additive-only adjustment row counts", [] { PRTT.GAMinimum1 = 800; PRTT.GAAdd1 = 1; PRTT.GAMinimum2 = 700; PRTT.GAPercent2 = 1; }, "PRTT:GAMinimum2"},
      {"a gross adjustment may take a percent off", [] { PRTT.GAPercent1 = -10; }, ""},
      {"Utah's formula rates are no adjustment rows", [] { PRTT.StateID = "UT"; PRTT.GAPercent1 = 4.5; PRTT.GAPercent2 = 1.3; }, ""},
      {"Utah's rate over 100", [] { PRTT.StateID = "UT"; PRTT.GAPercent1 = 450; }, "PRTT:GAPercent1"},
      {"100 percent is a rate", [] { PRTT.TSSurcharge1 = 100; }, ""},
      {"100.01 percent is not", [] { PRTT.TSSurcharge1 = rt::Decimal::fromDouble(100.01, 2); }, "PRTT:TSSurcharge1"},
      {"a standard deduction rate over 100", [] { PRTT.StDedRate = 120; }, "PRTT:StDedRate"},
      {"a maximum below the minimum", [] { PRTT.StDedMin = 3000; PRTT.StDedMax = 1000; }, "PRTT:StDedMax"},
      {"a maximum alone", [] { PRTT.StDedMax = 1000; }, ""},
      {"Oklahoma's cutoff below 0", [] { PRTT.AddTableMaximum = -1; }, "PRTT:AddTableMaximum"},
      {"an exemption below 0", [] { PRTT.Exemption3 = -1; }, "PRTT:Exemption3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::clear(PRTT);
    c.set();
    EXPECT_EQ(suite::pay::taxTableProblem().field, c.field);
  }
  struct StateCase {
    const char* name;
    std::function<void()> set;
    const char* field;
  } states[] = {
      // the one disability setting of a state from before its insurance programs, until it is moved
      {"a disability rate over 100", [] { PRS.SDIRate = 101; }, "PRS:SDIRate"},
      {"a disability amount over 100 (calculation type Amount)", [] { PRS.SDIType = 1; PRS.SDIRate = 150; }, ""},
      {"a disability amount below 0", [] { PRS.SDIType = 1; PRS.SDIEmplrRate = -1; }, "PRS:SDIEmplrRate"},
      // a disability wage limit of 0 is no limit: the rates are withheld on every wage
      {"disability rates without a wage limit", [] { PRS.SDIRate = 1; PRS.SDIEmplrRate = 0.5; }, ""},
      {"a disability wage limit below 0", [] { PRS.SDIRate = 1; PRS.SDIWageLimit = -1; }, "PRS:SDIWageLimit"},
      {"a FICA limit below 0", [] { PRS.FICADeductLimit = -2000; }, "PRS:FICADeductLimit"},
      {"a wage limit below 0", [] { PRS.UnempWageLimitE = -1; }, "PRS:UnempWageLimitE"},
      {"an unemployment rate over 100", [] { PRS.UnempEmployeeRate = 100.5; }, "PRS:UnempEmployeeRate"},
  };
  for (const StateCase& c : states) {
    SCOPED_TRACE(c.name);
    db::clear(PRS);
    c.set();
    EXPECT_EQ(suite::pay::stateSetupProblem().field, c.field);
  }
  struct LineCase {
    const char* name;
    std::uint8_t type;
    long minimum;
    double rate;
    const char* field;
  } lines[] = {
      {"a bracket", 0, 0, 4.5, ""},
      {"a bracket over 100", 0, 0, 100.5, "PRTI:Rate"},
      {"a bracket below 0", 0, 0, -1, "PRTI:Rate"},
      {"a Connecticut exemption keeps an amount", 1, 24000, 15000, ""},
      {"an add-back keeps an amount over 100", 3, 56500, 250, ""},
      {"a recapture below 0", 4, 105000, -25, "PRTI:Rate"},
      {"a minimum below 0", 0, -5, 3, "PRTI:Minimum"},
  };
  for (const LineCase& c : lines) {
    SCOPED_TRACE(c.name);
    db::clear(PRTI);
    PRTI.Type = c.type;
    PRTI.Minimum = c.minimum;
    PRTI.Rate = c.rate;
    EXPECT_EQ(suite::pay::taxLineProblem().field, c.field);
  }
}

}  // namespace

namespace {

// A table no check can be figured by (no tax lines; in Utah, no rate of its formula either) is refused
// on OK while an employee's state row of a withholding state uses it, the employees named and the focus
// where the clerk completes it; nothing of the form is stored. A table no employee uses saves without
// lines: a new table is saved before its lines are all entered, and the employee's state row refuses
// it until it has them.
class TaxTableInUse : public TaxRefusals {
 protected:
  void SetUp() override {
    TaxRefusals::SetUp();
    ASSERT_TRUE(co.open(PRE.file()));
    addEmployee(1, "Cy", "Cal", "KY", table);
    // Utah and its table, its formula's rate not yet filled in.
    db::clear(PRS);
    PRS.StateID = "UT";
    PRS.StateName = "Utah";
    PRS.Tax = 1;
    ASSERT_TRUE(db::add(PRS)) << rt::error();
    db::clear(PRTT);
    ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = "UT";
    PRTT.TableName = "Utah Single";
    ASSERT_TRUE(db::add(PRTT)) << rt::error();
    utah = PRTT.TableID;
  }
  std::uint16_t utah = 0;

  static void addEmployee(std::uint16_t id, const char* first, const char* last, const char* state, std::uint16_t table) {
    db::clear(PRE);
    PRE.EmployeeID = id;
    PRE.FirstName = first;
    PRE.LastName = last;
    PRE.FullName = std::string(first) + " " + last;
    ASSERT_TRUE(db::add(PRE)) << rt::error();
    db::clear(PRES);
    ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
    PRES.EmployeeID = id;
    PRES.StateID = state;
    PRES.TaxTable = table;
    ASSERT_TRUE(db::add(PRES)) << rt::error();
  }

  // The table form on `id` of `state`, changed, as State Setup opens it.
  static void runTableForm(ui::Script& s, const std::string& state, std::uint16_t id) {
    s.run([state, id] {
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRES.file(), &PRE.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      db::clear(PRS);
      PRS.StateID = state;
      db::get(PRS.KEYSTATEID);
      db::clear(PRTT);
      PRTT.TableID = id;
      db::get(PRTT.KEYTABLEID);
      GLOBALREQUEST = 2;
      UpdatePRTaxTbl();
      for (db::File* f : opened) db::close(*f);
    });
  }

  static long bracketLines(std::uint16_t id) {
    long n = 0;
    db::clear(PRTI);
    if (db::set(PRTI.file()))
      while (db::next(PRTI))
        if (PRTI.TableID == id && PRTI.Type == 0) ++n;
    return n;
  }

  static std::string tableName(std::uint16_t id) {
    db::clear(PRTT);
    PRTT.TableID = id;
    return db::get(PRTT.KEYTABLEID) ? PRTT.TableName.clip() : "";
  }

  // Refused, then cancelled: nothing stored.
  // `text` and `then`: the message's first line and a part of its second.
  void refusedThenCancelled(TaxRefusalMode mode, const std::string& state, std::uint16_t id, const char* focus,
                            const char* text, const char* then = "", const std::string& picture = {}) {
    const std::string before = stored();
    ui::Script s(mode);
    auto on = s.on("UpdatePRTaxTbl").type("?PRTT:TableName", "Renamed").press("OK").answer("No Tax Lines", "OK").expectFocus(focus);
    if (!picture.empty()) on.snapshot(picture);
    on.press("Cancel").answer("Confirm Cancel", "&Yes");
    runTableForm(s, state, id);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(text)) << "no refusal: " << text;
    EXPECT_TRUE(s.shown(then)) << "no refusal: " << then;
    EXPECT_EQ(stored(), before) << "the form stored something it refused";
    EXPECT_NE(tableName(id), "Renamed");
  }
};

TEST_F(TaxTableInUse, IsRefusedWithoutLinesAndSavedWithThem) {
  // An employee uses the Kentucky table, which has no lines.
  refusedThenCancelled(TaxRefusalMode::Headless, "KY", table, "?List",
                       "The table \"Renamed\" has no tax lines, and the state tax of an employee (Cy Cal) is figured by "
                       "it.",
                       "Add its lines on the Tax Calculation Table tab, or give the employee another table first.");
  // Two more: the message counts them.
  addEmployee(2, "Di", "Dale", "KY", table);
  addEmployee(3, "Ed", "Eads", "KY", table);
  addEmployee(4, "Flo", "Finch", "KY", table);
  refusedThenCancelled(TaxRefusalMode::Headless, "KY", table, "?List",
                       "the state tax of 4 employees (Cy Cal, Di Dale, Ed Eads and 1 more) is figured by it");
  // Utah's table is figured by its formula: the rate is asked for, on its tab.
  addEmployee(5, "Gus", "Gray", "UT", utah);
  refusedThenCancelled(TaxRefusalMode::Headless, "UT", utah, "?UTGAPercent1",
                       "The table \"Renamed\" has neither a rate on its Tax Formula tab nor tax lines, and the state "
                       "tax of an employee (Gus Gray) is figured by it.",
                       "Enter the rate of line 2 of the Tax Formula, or give the employee another table first.");

  // A line added, the Kentucky table is saved.
  {
    ui::Script s;
    s.on("UpdatePRTaxTbl")
        .type("?PRTT:TableName", "Renamed")
        .tab("?TableTab")
        .press("&Insert")
        .type("?EIP:Minimum", "0")
        .key(ui::Key::Tab)
        .type("?EIP:Rate", "3.5")
        .key(ui::Key::Enter)
        .press("OK");
    runTableForm(s, "KY", table);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("No Tax Lines"));
    EXPECT_EQ(bracketLines(table), 1);
    EXPECT_EQ(tableName(table), "Renamed");
  }
  // The Utah rate typed, the Utah table is saved without lines.
  {
    ui::Script s;
    s.on("UpdatePRTaxTbl").tab("?FormulaTab").type("?UTGAPercent1", "4.5").press("OK");
    runTableForm(s, "UT", utah);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("No Tax Lines"));
    db::clear(PRTT);
    PRTT.TableID = utah;
    ASSERT_TRUE(db::get(PRTT.KEYTABLEID));
    EXPECT_EQ(PRTT.GAPercent1.value().toString(2), "4.50");
  }
}

TEST_F(TaxTableInUse, WithoutLinesIsSavedWhileNoEmployeeUsesItOrTheStateDoesNotWithhold) {
  struct Case {
    const char* name;   // typed as the table's name
    std::function<void()> setUp;
  } const cases[] = {
      {"no employee uses it", [] { db::clear(PRES); db::set(PRES.file()); while (db::next(PRES)) db::del(PRES); }},
      {"the state does not withhold", [] {
         PRS.StateID = "KY";
         ASSERT_TRUE(db::get(PRS.KEYSTATEID));
         PRS.Tax = 0;
         ASSERT_TRUE(db::put(PRS));
       }},
      {"used by another state's row", [] {
         db::clear(PRES);
         db::set(PRES.file());
         while (db::next(PRES)) {
           PRES.StateID = "OH";
           db::put(PRES);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setUp();
    ui::Script s;
    s.on("UpdatePRTaxTbl").type("?PRTT:TableName", c.name).press("OK");
    runTableForm(s, "KY", table);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("No Tax Lines"));
    EXPECT_EQ(tableName(table), c.name);
    EXPECT_EQ(bracketLines(table), 0);
  }
}

// The lines are written as they are typed, so deleting the last one and cancelling the form would leave
// the table without lines: that delete is refused while employees use the table, the employees named,
// the line kept. A line that is not the last, or the last one of a table nobody uses, is deleted.
class TaxTableLastLine : public TaxTableInUse {
 protected:
  static void addLine(std::uint16_t id, int minimum, double rate) {
    db::clear(PRTI);
    ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = id;
    PRTI.Minimum = minimum;
    PRTI.Rate = rate;
    ASSERT_TRUE(db::add(PRTI)) << rt::error();
  }
  // The first line of the Kentucky table deleted through its list, then the form cancelled.
  static void deleteFirstLine(ui::Script& s, std::uint16_t id, const std::string& picture = {}) {
    auto on = s.on("UpdatePRTaxTbl").tab("?TableTab").choose("?List", 1).press("&Delete");
    if (!picture.empty()) on.snapshot(picture);
    on.press("OK");
    s.answer("Last Tax Line", "OK");
    runTableForm(s, "KY", id);
  }
};

TEST_F(TaxTableLastLine, IsRefusedWhileEmployeesUseTheTable) {
  addLine(table, 0, 3.5);
  const std::string before = stored();
  for (TaxRefusalMode mode : {TaxRefusalMode::Headless, TaxRefusalMode::Qt}) {
    SCOPED_TRACE(mode == TaxRefusalMode::Qt ? "Qt" : "headless");
    const std::string picture =
        mode == TaxRefusalMode::Qt ? (std::filesystem::temp_directory_path() / "cvn_tax_table_last_line.png").string() : "";
    ui::Script s(mode);
    deleteFirstLine(s, table, picture);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The line from 0 is the last tax line of the table \"Single\", and the state tax of an employee "
                        "(Cy Cal) is figured by it."));
    EXPECT_TRUE(s.shown("Give the employee another table first, or add the new lines before deleting this one."));
    EXPECT_EQ(bracketLines(table), 1);
    EXPECT_EQ(stored(), before);
  }
  // Oregon's list deletes through its line form: refused before that form opens.
  db::clear(PRS);
  PRS.StateID = "OR";
  PRS.StateName = "Oregon";
  PRS.Tax = 1;
  ASSERT_TRUE(db::add(PRS)) << rt::error();
  db::clear(PRTT);
  ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = "OR";
  PRTT.TableName = "Oregon Single";
  ASSERT_TRUE(db::add(PRTT)) << rt::error();
  const std::uint16_t oregon = PRTT.TableID;
  addLine(oregon, 0, 4.75);
  addEmployee(6, "Hal", "Hood", "OR", oregon);
  ui::Script s;
  s.on("UpdatePRTaxTbl").tab("?TableTab").choose("?ORList", 1).press("?ORDelete").press("Cancel");
  s.answer("Last Tax Line", "OK");
  runTableForm(s, "OR", oregon);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The line from 0 is the last tax line of the table \"Oregon Single\", and the state tax of an "
                      "employee (Hal Hood) is figured by it."));
  EXPECT_FALSE(s.shown("Confirm Delete"));
  EXPECT_EQ(bracketLines(oregon), 1);
}

TEST_F(TaxTableLastLine, IsDeletedWhenNotTheLastOrNobodyUsesTheTable) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    long left;   // the table's lines after the delete
  } const cases[] = {
      {"one of two lines", [this] { addLine(table, 0, 2.0); addLine(table, 3000, 4.0); }, 1},
      {"the last line, the state not withholding", [this] {
         addLine(table, 0, 2.0);
         PRS.StateID = "KY";
         ASSERT_TRUE(db::get(PRS.KEYSTATEID));
         PRS.Tax = 0;
         ASSERT_TRUE(db::put(PRS));
       }, 0},
      {"the last line, no employee on the table", [this] {
         addLine(table, 0, 2.0);
         db::clear(PRES);
         db::set(PRES.file());
         while (db::next(PRES)) db::del(PRES);
       }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::clear(PRTI);
    db::set(PRTI.file());
    while (db::next(PRTI)) db::del(PRTI);
    c.setUp();
    ui::Script s;
    deleteFirstLine(s, table);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("Last Tax Line"));
    EXPECT_EQ(bracketLines(table), c.left);
  }
}

// "Calculate Withholding Tax" switched on in State Setup while employees' state rows of the state name
// a table without tax lines or no table: posting could figure none of their state tax, so OK refuses it,
// the tables and the employees named, the focus on the check, nothing stored. A state already
// withholding when the form opened is not held up by it, and once the rows are complete it saves.
class StateWithholdingSwitchedOn : public TaxTableLastLine {
 protected:
  void SetUp() override {
    TaxTableLastLine::SetUp();
    PRS.StateID = "KY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.Tax = 0;
    ASSERT_TRUE(db::put(PRS));
    addEmployee(2, "Di", "Dale", "KY", 0);
    // A table with its line: its employee is not named.
    db::clear(PRTT);
    ASSERT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = "KY";
    PRTT.TableName = "Married";
    ASSERT_TRUE(db::add(PRTT)) << rt::error();
    married = PRTT.TableID;
    addLine(married, 0, 4.0);
    addEmployee(3, "Ed", "Eads", "KY", married);
  }
  std::uint16_t married = 0;

  static void runStateForm(ui::Script& s) {
    s.run([] {
      std::vector<db::File*> opened;
      for (db::File* f : {&PRS.file(), &PRTT.file(), &PRTI.file(), &PRES.file(), &PRE.file(), &PRLO.file()})
        if (!f->isOpen() && db::open(*f)) opened.push_back(f);
      db::clear(PRS);
      PRS.StateID = "KY";
      db::get(PRS.KEYSTATEID);
      GLOBALREQUEST = 2;
      UpdatePRState();
      for (db::File* f : opened) db::close(*f);
    });
  }
  static int storedTax() {
    db::clear(PRS);
    PRS.StateID = "KY";
    return db::get(PRS.KEYSTATEID) ? int(PRS.Tax) : -1;
  }
  // Withholding switched on is saved without a word.
  static void switchedOnSaves() {
    ui::Script s;
    s.on("UpdatePRState").check("?PRS:Tax").press("OK");
    runStateForm(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("Tax Tables Incomplete"));
    EXPECT_EQ(storedTax(), 1);
  }
  void refused(TaxRefusalMode mode, const std::string& picture = {}) {
    const std::string before = stored();
    ui::Script s(mode);
    auto on = s.on("UpdatePRState").check("?PRS:Tax").press("OK").answer("Tax Tables Incomplete", "OK").expectFocus("?PRS:Tax");
    if (!picture.empty()) on.snapshot(picture);
    on.press("Cancel").answer("Confirm Cancel", "&Yes");
    runStateForm(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The state tax of 2 employees of KY cannot be figured yet, so withholding cannot be calculated."));
    EXPECT_TRUE(s.shown("|No tax table is chosen (Di Dale).|"));
    EXPECT_TRUE(s.shown("The table \"Single\" has no tax lines (Cy Cal)."));
    EXPECT_FALSE(s.shown("Ed Eads"));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(storedTax(), 0);
  }
};

TEST_F(StateWithholdingSwitchedOn, IsRefusedUntilTheEmployeesTablesCanFigureTheTax) {
  refused(TaxRefusalMode::Headless);
  // Already withholding when the form opened: another change saves.
  PRS.StateID = "KY";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.Tax = 1;
  ASSERT_TRUE(db::put(PRS));
  {
    ui::Script s;
    s.on("UpdatePRState").type("?PRS:TaxID", "KY-1").press("OK");
    runStateForm(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(s.shown("Tax Tables Incomplete"));
    PRS.StateID = "KY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    EXPECT_EQ(PRS.TaxID.clip(), "KY-1");
    PRS.Tax = 0;
    ASSERT_TRUE(db::put(PRS));
  }
  // The Single table given its line and Di Dale the Married table: switched on, it saves.
  addLine(table, 0, 2.0);
  db::clear(PRES);
  ASSERT_TRUE(db::set(PRES.file()));
  while (db::next(PRES))
    if (PRES.TaxTable == 0) {
      PRES.TaxTable = married;
      ASSERT_TRUE(db::put(PRES));
    }
  switchedOnSaves();
}

// A terminated employee is paid no more: his row without a table does not stop withholding from being
// switched on; an active employee's row still does, and once it can be figured the state saves.
TEST_F(StateWithholdingSwitchedOn, ATerminatedEmployeesRowWithoutATableDoesNotStopIt) {
  const auto status = [](std::uint16_t id, std::uint8_t active, long terminated) {
    db::clear(PRE);
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.Status = active;
    PRE.TerminationDate = terminated;
    ASSERT_TRUE(db::put(PRE)) << rt::error();
  };
  status(1, 1, 0);                    // Cy Cal, active: the Single table without lines
  status(2, 0, rt::today() - 30);     // Di Dale, terminated: no table
  {
    ui::Script s;
    s.on("UpdatePRState").check("?PRS:Tax").press("OK").answer("Tax Tables Incomplete", "OK").press("Cancel").answer(
        "Confirm Cancel", "&Yes");
    runStateForm(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The state tax of an employee of KY cannot be figured yet, so withholding cannot be calculated."));
    EXPECT_TRUE(s.shown("The table \"Single\" has no tax lines (Cy Cal)."));
    EXPECT_FALSE(s.shown("Di Dale"));
    EXPECT_FALSE(s.shown("No tax table is chosen"));
    EXPECT_EQ(storedTax(), 0);
  }
  addLine(table, 0, 2.0);
  switchedOnSaves();
}

TEST_F(StateWithholdingSwitchedOn, RefusedOnTheQtWidgets) {
  refused(TaxRefusalMode::Qt, (std::filesystem::temp_directory_path() / "cvn_state_withholding_refused.png").string());
}

// The refusal on the Qt widgets: the clerk is put on the table's lines.
TEST_F(TaxTableInUse, RefusedOnTheQtWidgets) {
  const std::string picture = (std::filesystem::temp_directory_path() / "cvn_tax_table_no_lines.png").string();
  refusedThenCancelled(TaxRefusalMode::Qt, "KY", table, "?List", "has no tax lines, and the state tax of an employee (Cy Cal)", "",
                       picture);
  const std::string utahPicture = (std::filesystem::temp_directory_path() / "cvn_tax_table_no_formula.png").string();
  addEmployee(5, "Gus", "Gray", "UT", utah);
  refusedThenCancelled(TaxRefusalMode::Qt, "UT", utah, "?UTGAPercent1", "neither a rate on its Tax Formula tab nor tax lines", "",
                       utahPicture);
}

}  // namespace
