// A locality's lines besides its brackets, kept on the locality form's "Other Lines...": each kind
// offered by its name, its figures labelled as the kind means them, a figure out of the kind's range,
// a line that would take nothing, a second residence credit and a line of a type no unit reads refused
// by name; what the list keys goes with the locality form's OK or its Cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/setup/setup_codes.h"
#include "platform/data/globals.h"
#include "platform/data/setup_rules.h"
#include "platform/gross/local_lines.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/company.h"

namespace {

// What a locality's line may hold, kind by kind: the same figures a table's line of the same type
// keeps otherwise (a province's health premium is type 6 too) are read as the locality's kind says.
TEST(LocalLineRules, EachKindIsCheckedAsItMeansItsFigures) {
  struct Case {
    const char* name;
    const char* local;   // "" a table's line (table 1)
    int type;
    long minimum;
    double rate;
    long amountCents;
    const char* field;   // "" kept
  } cases[] = {
      {"a bracket of the locality", "DEN", 0, 0, 2.5, 0, ""},
      {"a bracket over 100 percent", "DEN", 0, 0, 100.5, 0, "PRTI:Rate"},
      {"an exclusion step (Yonkers: 3,000.00 from 4,000)", "DEN", 1, 4000, 0, 300000, ""},
      {"an exclusion step letting off nothing from the start", "DEN", 1, 0, 0, 0, "PRTI:Amount"},
      {"an exclusion step of none ending those below (Yonkers: from 30,000)", "DEN", 1, 30000, 0, 0, ""},
      {"a married line of 0 percent from 0 is a bracket", "DEN", 2, 0, 0, 0, ""},
      {"a married line over 100 percent", "DEN", 2, 12000, 101, 0, "PRTI:Rate"},
      {"Denver's 5.75 a month from 500.00", "DEN", 4, 500, 0, 575, ""},
      {"an amount a month of 0", "DEN", 4, 500, 0, 0, "PRTI:Amount"},
      {"Greenwood Village's 2.00 a month by hours", "DEN", 7, 250, 0, 200, ""},
      {"an amount a month by hours of 0", "DEN", 7, 250, 0, 0, "PRTI:Amount"},
      {"an amount a pay period below 0", "DEN", 3, 0, 0, -100, "PRTI:Amount"},
      {"a year's threshold below 0", "DEN", 5, -1, 0, 5200, "PRTI:Minimum"},
      {"Cleveland's credit: 100 percent up to 2.50 percent", "DEN", 6, 0, 100, 250, ""},
      {"a credit crediting nothing", "DEN", 6, 0, 0, 250, "PRTI:Rate"},
      {"a credit over 100 percent", "DEN", 6, 0, 100.5, 0, "PRTI:Rate"},
      {"a credit's limit over 100 percent", "DEN", 6, 0, 100, 15000, "PRTI:Amount"},
      {"a type no unit reads", "DEN", 77, 0, 0, 0, "PRTI:Type"},
      // a table's line of type 6 is a province's health premium: its amount the premium, not a percent
      {"a table's health premium of 150.00", "", 6, 20000, 6, 15000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::clear(PRTI);
    PRTI.LocalID = c.local;
    PRTI.TableID = *c.local ? 0 : 1;
    PRTI.Type = static_cast<std::uint8_t>(c.type);
    PRTI.Minimum = c.minimum;
    PRTI.Rate = c.rate;
    PRTI.Amount = rt::Decimal::fromRaw(c.amountCents, 2);
    EXPECT_EQ(suite::pay::taxLineProblem().field, c.field);
  }
}

class LocalLinesForm : public ::testing::Test {
 protected:
  testfx::Company co;

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    data::EnsureSetupRules();
    USERID = "ABC";
    for (db::File* f : {&PRS.file(), &PRTI.file(), &PRLO.file(), &USL.file(), &GLM.file(), &APV.file(), &APB.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(PRS);
    PRS.StateID = "OH";
    PRS.StateName = "Ohio";
    ASSERT_TRUE(db::add(PRS)) << rt::error();
    db::clear(PRLO);
    PRLO.LocalID = "CLE";
    PRLO.StateID = "OH";
    PRLO.LocalName = "Cleveland";
    PRLO.TaxBase = "G";
    PRLO.Cumulative = 1;
    ASSERT_TRUE(db::add(PRLO)) << rt::error();
    // its rate, and a line of a type no unit reads (kept by an old program)
    for (auto [type, rate] : {std::pair{0, 2.5}, std::pair{77, 0.0}}) {
      db::clear(PRTI);
      ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.LocalID = "CLE";
      PRTI.Type = static_cast<std::uint8_t>(type);
      PRTI.Rate = rate;
      ASSERT_TRUE(db::add(PRTI)) << rt::error();
    }
  }
  void TearDown() override { data::resetGlobals(); }

  // Cleveland's lines as stored: "type minimum rate amount", in the store's order by minimum.
  static std::vector<std::string> lines() {
    std::vector<std::string> out;
    db::clear(PRTI);
    if (db::set(PRTI.file()))
      while (db::next(PRTI))
        if (PRTI.LocalID.clip() == "CLE")
          out.push_back(std::to_string(int(PRTI.Type)) + " " + PRTI.Minimum.value().toString() + " " +
                        rt::Decimal::fromDouble(double(PRTI.Rate), 4).toString() + " " + PRTI.Amount.value().toString(2));
    std::sort(out.begin(), out.end());
    return out;
  }

  // The clerk's keys on Cleveland's form (changed) on the Qt widgets, where the form runs on a thread of
  // its own with its own buffers.
  static void runOnItsThread(ui::Script& s) {
    s.run([] {
      const db::OpenTables t({&PRS.file(), &PRLO.file()});
      db::clear(PRS);
      PRS.StateID = "OH";
      ASSERT_TRUE(db::get(PRS.KEYSTATEID));
      db::clear(PRLO);
      PRLO.LocalID = "CLE";
      ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePRLocal();
    });
  }

  // The clerk's keys on Cleveland's form (changed), ending with OK or Cancel there.
  void run(ui::Script& s) {
    s.run([] {
      db::clear(PRS);
      PRS.StateID = "OH";
      db::get(PRS.KEYSTATEID);
      db::clear(PRLO);
      PRLO.LocalID = "CLE";
      db::get(PRLO.KEYLOCALID);
      GLOBALREQUEST = fw::ChangeRecord;
      UpdatePRLocal();
    });
  }
};

// The kinds by name, each figure labelled as its kind means it (the others hidden); the residence
// credit keyed and refused where it would credit nothing, a second one refused; the line of type 77
// shown as such and refused until its kind is chosen; the form's Cancel drops every line the list
// wrote, its OK keeps them.
TEST_F(LocalLinesForm, KindsByNameTheirFiguresLabelledAndRefusedByName) {
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    ui::Script s;
    s.on("UpdatePRLocal").press("Other &Lines...");
    s.on("UpdateLocalOtherLines")
        .expectRows("?List", {"Type 77|read by no method: choose its kind"})
        .press("&Insert");
    // a new line starts as the first kind; the month's amount shows its two figures only
    s.on("UpdateLocalLine")
        .expect("?PRTI:Type", "Exclusion step")
        .expect("?PRTI:Minimum:Prompt", "Annual Wages From")
        .expect("?PRTI:Amount:Prompt", "Annual Exclusion")
        .expectState("?PRTI:Rate", false, true)
        .pick("?PRTI:Type", "Residence credit")
        .expect("?PRTI:Rate:Prompt", "Credit, Percent of Work Tax")
        .expect("?PRTI:Amount:Prompt", "Limit, Percent of Wages")
        .expectState("?PRTI:Minimum", false, true)
        .expectState("?PRTI:BaseTax", false, true)
        .press("OK")
        .answer("Invalid Amount", "OK")
        .expectFocus("?PRTI:Rate")
        .type("?PRTI:Rate", "100")
        .type("?PRTI:Amount", "2.5")
        .press("OK");
    s.on("UpdateLocalOtherLines")
        .expectRows("?List", {"Residence credit|100.0000 % of the work locality's tax, up to 2.5000 % of the wages",
                              "Type 77|read by no method: choose its kind"})
        .press("&Insert");
    s.on("UpdateLocalLine").pick("?PRTI:Type", "Residence credit").type("?PRTI:Rate", "50").press("OK")
        .answer("Duplicate Line", "OK").press("Cancel")
        .answer("Confirm Cancel", "&Yes");
    // the old line: refused until its kind is chosen, then Denver's kind of amount
    s.on("UpdateLocalOtherLines").choose("?List", 2).press("&Change");
    s.on("UpdateLocalLine")
        .press("OK")
        .answer("Invalid Type", "OK")
        .pick("?PRTI:Type", "Amount a month")
        .expect("?PRTI:Minimum:Prompt", "Month's Wages From")
        .expect("?PRTI:Amount:Prompt", "Amount a Month")
        .type("?PRTI:Minimum", "500")
        .type("?PRTI:Amount", "5.75")
        .press("OK");
    s.on("UpdateLocalOtherLines")
        .expectRows("?List", {"Residence credit|100.0000 % of the work locality's tax, up to 2.5000 % of the wages",
                              "Amount a month|5.75 a month, from 500.00 of the month's wages"})
        .press("Close");
    s.on("UpdatePRLocal").press(ok ? "OK" : "Cancel");
    if (!ok) s.answer("Confirm Cancel", "&Yes");
    run(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The Credit, Percent of Work Tax of the Residence credit line is 0")) << "the zero credit";
    EXPECT_TRUE(s.shown("The locality keeps a residence credit line already"));
    EXPECT_TRUE(s.shown("A locality's line of type 77 is read by nothing.|Choose its kind: Exclusion step, Married line"));
    if (ok) EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 2.5 0.00", "4 500 0 5.75", "6 0 100 2.50"}));
    else EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 2.5 0.00", "77 0 0 0.00"}));
  }
}

// A figure typed under one kind is not kept under another that means something else by it (a month's
// threshold and amount are no year's, no credit's limit), while one both kinds name alike stays; an
// amount below 0 is refused saying the rule the line keeps (more than 0), on the window model and on
// the Qt widgets.
TEST_F(LocalLinesForm, AnotherKindDropsTheFiguresItReadsOtherwiseAndTheRuleIsSaid) {
  for (const ui::Script::Mode mode : {ui::Script::Mode::Headless, ui::Script::Mode::Qt}) {
    SCOPED_TRACE(mode == ui::Script::Mode::Qt ? "Qt" : "headless");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Script s(mode);
    s.on("UpdatePRLocal").press("Other &Lines...");
    s.on("UpdateLocalOtherLines").press("&Insert");
    s.on("UpdateLocalLine")
        .pick("?PRTI:Type", "Amount a month").type("?PRTI:Minimum", "500").type("?PRTI:Amount", "5.75")
        .pick("?PRTI:Type", "Amount a year")
        .expect("?PRTI:Minimum", std::string(11, ' ')).expect("?PRTI:Amount", std::string(10, ' '))
        .type("?PRTI:Amount", "52")
        .pick("?PRTI:Type", "Residence credit")   // its limit is a percent of the wages, not 52.00
        .expect("?PRTI:Amount", std::string(7, ' '))
        .pick("?PRTI:Type", "Amount a month").type("?PRTI:Minimum", "500").type("?PRTI:Amount", "-5.75")
        .press("OK")
        .answer("Invalid Amount", "OK")
        .expectFocus("?PRTI:Amount")
        .type("?PRTI:Amount", "5.75")
        .press("OK");
    s.on("UpdateLocalOtherLines").press("&Insert");
    // an exclusion step's wages are a married line's too
    s.on("UpdateLocalLine").type("?PRTI:Minimum", "4000").type("?PRTI:Amount", "300").pick("?PRTI:Type", "Married line")
        .expect("?PRTI:Minimum", "      4,000").type("?PRTI:Rate", "1.5").press("OK");
    s.on("UpdateLocalOtherLines")
        .expectRows("?List", {"Type 77|read by no method: choose its kind",
                              "Amount a month|5.75 a month, from 500.00 of the month's wages",
                              "Married line|From 4,000 of annual wages: 1.5000 %"})
        .press("Close");
    s.on("UpdatePRLocal").press("OK");
    runOnItsThread(s);
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("The Amount a Month of the Amount a month line cannot be less than 0 (-5.75).|Enter more than 0, "
                        "or delete the line."));
    EXPECT_FALSE(s.shown("Please enter 0 or more"));
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 2.5 0.00", "2 4000 1.5 0.00", "4 500 0 5.75", "77 0 0 0.00"}));
    // back to Cleveland's two lines for the next run
    db::clear(PRTI);
    std::vector<long long> added;
    if (db::set(PRTI.file()))
      while (db::next(PRTI))
        if (PRTI.Type == 2 || PRTI.Type == 4) added.push_back(db::position(PRTI));
    for (long long at : added) ASSERT_TRUE(db::getPosition(PRTI, at) && db::del(PRTI));
  }
}

// A rate that changes above a year's wages, keyed as Kenton County's fee is published (0.1097 % from
// 92,250 of the year's wages, none from 184,500), and a resident's rate less the work locality's with
// the most it takes off (0.5 %): each shown in the locality's other lines as it reads, on the Qt widgets
// (a picture of the list kept beside the test program's run, "cvn_local_year_steps.png").
TEST_F(LocalLinesForm, ARateAboveAYearsWagesAndAResidentRateLessWork) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRLocal").press("Other &Lines...");
  s.on("UpdateLocalOtherLines").press("&Insert");
  s.on("UpdateLocalLine")
      .pick("?PRTI:Type", "Rate from a year's wages")
      .expect("?PRTI:Minimum:Prompt", "Year's Wages From")
      .expect("?PRTI:Rate:Prompt", "Rate Above Them")
      .expectState("?PRTI:Amount", false, true)
      .type("?PRTI:Minimum", "92250").type("?PRTI:Rate", "0.1097").press("OK");
  s.on("UpdateLocalOtherLines").press("&Insert");
  // a rate of 0: nothing taken above these wages
  s.on("UpdateLocalLine").pick("?PRTI:Type", "Rate from a year's wages").type("?PRTI:Minimum", "184500").press("OK");
  s.on("UpdateLocalOtherLines").press("&Insert");
  s.on("UpdateLocalLine")
      .pick("?PRTI:Type", "Resident less work rate")
      .expectState("?PRTI:Minimum", false, true)
      .expect("?PRTI:Rate:Prompt", "Most Taken Off, Percent")
      .expectState("?PRTI:Amount", false, true)
      .type("?PRTI:Rate", "0.5")
      .press("OK");
  s.on("UpdateLocalOtherLines")
      .expectRows("?List", {"Resident less work rate|its rate less the work locality's, at most 0.5000 % off",
                            "Type 77|read by no method: choose its kind",
                            "Rate from a year's wages|0.1097 % from 92,250 of the year's wages",
                            "Rate from a year's wages|0.0000 % from 184,500 of the year's wages"})
      .snapshot((std::filesystem::current_path() / "cvn_local_year_steps.png").string())
      .press("Close");
  s.on("UpdatePRLocal").press("OK");
  runOnItsThread(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 2.5 0.00", "77 0 0 0.00", "8 184500 0 0.00", "8 92250 0.1097 0.00",
                                               "9 0 0.5 0.00"}));
}

}  // namespace

namespace {

// Two lines of one kind starting at the same wages (Kenton County's rate from 92,250.00, keyed twice with
// two rates): the second is refused naming the kind and the wages, on the Qt widgets; a second line
// of another kind at those wages, or of the kind at other wages, is taken. The form's OK keeps what
// the list took.
TEST_F(LocalLinesForm, ASecondLineOfAKindAtTheSameWagesIsRefusedByName) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ui::Script s(ui::Script::Mode::Qt);
  s.on("UpdatePRLocal").press("Other &Lines...");
  s.on("UpdateLocalOtherLines").press("&Insert");
  s.on("UpdateLocalLine")
      .pick("?PRTI:Type", "Rate from a year's wages").type("?PRTI:Minimum", "92250").type("?PRTI:Rate", "0.1097")
      .press("OK");
  s.on("UpdateLocalOtherLines").press("&Insert");
  s.on("UpdateLocalLine")
      .pick("?PRTI:Type", "Rate from a year's wages").type("?PRTI:Minimum", "92,250.00").type("?PRTI:Rate", "0.2")
      .press("OK")
      .answer("Duplicate Minimum", "OK")
      .expectFocus("?PRTI:Minimum")
      .type("?PRTI:Minimum", "184500").type("?PRTI:Rate", "0")
      .press("OK");
  s.on("UpdateLocalOtherLines").press("Close");
  s.on("UpdatePRLocal").press("OK");
  runOnItsThread(s);
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_TRUE(s.shown("The locality keeps a rate from a year's wages line from 92250 already.|Change that line, or give "
                      "this one another minimum."));
  EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 2.5 0.00", "77 0 0 0.00", "8 184500 0 0.00", "8 92250 0.1097 0.00"}));
}

}  // namespace
