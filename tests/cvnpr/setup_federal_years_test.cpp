// The federal rates and wage bases of each payroll year, as a clerk keeps them: the next year added
// from the last one's figures and its wage base changed (each logged), after which the year's first
// check posts with that base (before it, the check is refused with where to enter the year); a row that
// cannot be right refused with the form left open on the entry. Each script runs headless and on the Qt widgets
// (offscreen).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/setup/setup.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/fixtures/company.h"

namespace {

using Mode = ui::Script::Mode;
using rt::Decimal;

Decimal fyDecimal(const char* text) {
  Decimal d;
  Decimal::parse(text, d);
  return d;
}

class FederalYears : public BatchFixture, public ::testing::WithParamInterface<Mode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    BatchFixture::SetUp();
    ASSERT_TRUE(co.open(PRFY.file()));
    // Two years the company keeps; the last one is what a new year starts from.
    addYear(2025, "176100", "6.0", "5.4");
    addYear(2026, "184500", "6.0", "5.4");
    // A check of 40 hours at $5,000 pays $200,000: over either year's Social Security wage base.
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.RegularRate = 5000;
    PRE.PayPeriods = 52;
    PRE.FICA = 1;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  void addYear(int year, const char* ssBase, const char* futaGross, const char* futaCredit) {
    db::clear(PRFY.file());
    PRFY.Year = static_cast<std::uint16_t>(year);
    PRFY.SSRate = fyDecimal("6.2");
    PRFY.SSRate2 = fyDecimal("6.2");
    PRFY.SSLimit = fyDecimal(ssBase);
    PRFY.MCRate = fyDecimal("1.45");
    PRFY.MCAdditionalRate = fyDecimal("0.9");
    PRFY.MCAdditionalThreshold = 200000;
    PRFY.FedUnempRate = fyDecimal(futaGross);
    PRFY.FedUnempCredit = fyDecimal(futaCredit);
    PRFY.FedUnempLimit = Decimal(7000);
    ASSERT_TRUE(db::add(PRFY.file()));
  }
  // A week of 40 hours ending on `day`, posted in a batch of its own: true when it was (the check then
  // in PRTR).
  bool post(long day, ui::Script& s) {
    const auto batch = static_cast<std::uint16_t>(++batches_);
    addBatch(batch);
    const unsigned long ts = addEntry(batch, 7, day);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, day));
    EXPECT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = Decimal(40);
    EXPECT_TRUE(db::put(PRTD.file()));
    TAGQUE.free();
    TAGQUE->TAGPTR = batch;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    s.run([] { POSTINGCONTROL(); });
    TAGQUE.free();
    if (POSTTYPE != data::PostDone) return false;
    db::clear(PRTR.file());
    if (db::set(PRTR.file()))
      while (db::next(PRTR.file()))
        if (long(PRTR.PeriodEndDate) == day) return true;
    return false;
  }
  static std::string picture(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }
  int batches_ = 0;
};

TEST_P(FederalYears, TheClerkAddsTheNextYearAndItsFirstCheckStopsSocialSecurityAtItsNewWageBase) {
  const long firstWeek = rt::date(1, 8, 2027);
  // Before the year is set up its first check is refused, and the message says where to enter it: the
  // list registered under that menu text, which the host puts on its "Lists" menu (a Browse... name).
  {
    const long before = db::records(PRTR.file());
    ui::Script s;
    EXPECT_FALSE(post(firstWeek, s));
    ASSERT_TRUE(s.ok()) << s.failure();
    ASSERT_EQ(s.messages().size(), 1u);
    EXPECT_EQ(s.messages()[0].caption, "Missing Setup");
    const std::string text = s.messages()[0].text;
    EXPECT_NE(text.find("no figures for 2027"), std::string::npos) << text;
    std::string where;
    for (const cvnpr::ExportedProcedure& e : cvnpr::Exports())
      if (e.name == "BrowsePRFedYear") where = "Lists, " + e.caption + " (Insert)";
    ASSERT_FALSE(where.empty());
    EXPECT_NE(text.find(where), std::string::npos) << text;
    EXPECT_EQ(db::records(PRTR.file()), before);
  }
  // Insert proposes 2027 with 2026's figures; the clerk keeps them, then changes the wage base.
  GLO.LOGUSERACTIVITY = 2;
  ui::Script s(GetParam());
  s.on("BrowsePRFedYear")
      .expectRow("?List", 0, "2")
      .expectRow("?List", 2, "2026|6.200%|6.200%|184,500.00|1.450%||0.90%|200,000|6.000%|5.40%|7,000.00")
      .expectWhole("?List")
      .press("&Insert");
  s.on("UpdatePRFedYear")
      .expect("?PRFY:Year", "2027")
      .expect("?PRFY:SSRate", "  6.200%")
      .expect("?PRFY:SSRate2", "  6.200%")
      .expect("?PRFY:SSLimit", "    184,500.00")
      .expect("?PRFY:MCRate", "  1.450%")
      .expect("?PRFY:MCAdditionalThreshold", "    200,000")
      .expect("?PRFY:FedUnempCredit", "   5.40%")
      .expect("?PRFY:FedUnempLimit", "      7,000.00")
      .press("OK");
  s.on("BrowsePRFedYear").expectHighlight("?List", "2027").press("&Change");
  s.on("UpdatePRFedYear")
      .expectState("?PRFY:Year", true, false)   // a year keeps its number
      .type("?PRFY:SSLimit", "190800")
      .expectWhole("?SSGroup")
      .expectWhole("?MCGroup")
      .expectWhole("?FUTAGroup")
      .expectWhole("?WithholdingGroup")
      .expectWhole("?PRFY:NonresidentAlienOldW4:Prompt")
      .snapshot(picture("cvn_federal_year_form.png"))
      .press("OK");
  s.on("BrowsePRFedYear")
      .expectRow("?List", 3, "2027|6.200%|6.200%|190,800.00|1.450%||0.90%|200,000|6.000%|5.40%|7,000.00")
      .snapshot(picture("cvn_federal_years.png"))
      .press("&Close");
  s.run([] { BrowsePRFedYear(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  std::vector<std::string> logged;
  db::clear(USL.file());
  if (db::set(USL.file()))
    while (db::next(USL.file())) logged.push_back(USL.Area.clip() + ": " + USL.Text.clip());
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "Setup Payroll Federal Taxes: Added Federal Rates and Wage Bases for 2027",
                        "Setup Payroll Federal Taxes: Changed 2027 Social Security Wage Base from 184500 to 190800"}));

  // The check of $200,000 pays Social Security on the first $190,800 only: 6.2 % of it is $11,829.60
  // (2026's base would have made it $11,439.00, no base at all $12,400.00).
  ui::Script posting;
  ASSERT_TRUE(post(firstWeek, posting)) << posting.failure();
  EXPECT_EQ(PRTR.SSWages.value().toString(2), "190800.00");
  EXPECT_EQ(PRTR.SSWithheld.value().toString(2), "11829.60");
  PRFY.Year = 2027;
  ASSERT_TRUE(db::get(PRFY.KEYYEAR));
  EXPECT_EQ(PRFY.FedUnempCredit.value().toString(2), "5.40");
}

// What cannot be right is refused when OK is pressed, with a message naming it; the form stays open on
// the entry, and nothing is stored.
TEST_P(FederalYears, ARowThatCannotBeRightIsRefusedAndTheFormStaysOpen) {
  struct Case {
    const char* entry;
    const char* typed;
    const char* shown;   // the entry as the form shows it after the refusal: still what was typed
    const char* caption;
    const char* says;
  } cases[] = {
      {"?PRFY:Year", "2026", "2026", "Year Already Set Up", "of 2026 are already set up"},
      {"?PRFY:Year", "0", "   0", "Invalid Year", "Please enter the payroll year"},
      {"?PRFY:SSRate2", "-6.2", " -6.200%", "Invalid Rate", "Social Security Employee Rate cannot be negative"},
      {"?PRFY:MCAdditionalRate", "100.5", " 100.50%", "Invalid Rate", "Additional Medicare Rate cannot be more than 100 percent"},
      {"?PRFY:FedUnempLimit", "-7000", "     -7,000.00", "Invalid Wage Base", "Federal Unemployment Wage Base cannot be negative"},
      {"?PRFY:FedUnempCredit", "6.5", "   6.50%", "Invalid Rate", "Normal Credit (6.5 percent) cannot be more than its Gross Rate"},
      {"?PRFY:NonresidentAlien", "-10", "      -10.00", "Invalid Amount", "Nonresident Alien Adjustment cannot be negative"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ui::Script s(GetParam());
    s.on("UpdatePRFedYear").type(c.entry, c.typed).press("OK").answer(c.caption, "OK");
    s.on("UpdatePRFedYear").expectFocus(c.entry).expect(c.entry, c.shown).press("Cancel").answer("Confirm Cancel", "&Yes");
    s.run([] {
      GLOBALREQUEST = 1;
      UpdatePRFedYear();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown(c.says));
    EXPECT_EQ(db::records(PRFY.file()), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FederalYears, ::testing::Values(Mode::Headless, Mode::Qt),
                         [](const auto& info) { return info.param == Mode::Qt ? "Qt" : "Headless"; });

// A company that keeps no year yet: Insert proposes the current year with the federal settings of the
// company record, which are what its checks are posted with until then.
TEST(FederalYearsFirst, WithoutAnyYearInsertProposesTheCurrentYearWithTheCompanyRecordsFigures) {
  testfx::Company co;
  ASSERT_TRUE(co.ok());
  data::resetGlobals();
  USERID = "ABC";
  ASSERT_TRUE(co.open(SYS.file()));
  ASSERT_TRUE(co.open(PRFY.file()));
  db::clear(SYS.file());
  SYS.SSRATE = 6.2;
  SYS.SSRATE2 = 6.2;
  SYS.SSLIMIT = 184500;
  SYS.MCRATE = 1.45;
  SYS.FEDUNEMPRATE = 0.6;
  SYS.FEDUNEMPLIMIT = 7000;
  ASSERT_TRUE(db::add(SYS.file()));
  rt::setTestClock(rt::date(3, 2, 2026), rt::makeTime(9, 0));
  ui::Script s;
  s.on("UpdatePRFedYear")
      .expect("?PRFY:Year", "2026")
      .expect("?PRFY:SSLimit", "    184,500.00")
      .expect("?PRFY:FedUnempRate", "  0.600%")
      .expect("?PRFY:FedUnempCredit", "   0.00%")
      .press("OK");
  s.run([] {
    GLOBALREQUEST = 1;
    UpdatePRFedYear();
  });
  rt::clearTestClock();
  ASSERT_TRUE(s.ok()) << s.failure();
  PRFY.Year = 2026;
  ASSERT_TRUE(db::get(PRFY.KEYYEAR));
  EXPECT_EQ(PRFY.SSLimit.value().toString(2), "184500.00");
  EXPECT_EQ(PRFY.FedUnempRate.value().toString(3), "0.600");
}

}  // namespace
