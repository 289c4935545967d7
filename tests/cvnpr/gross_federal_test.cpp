// Federal income tax by IRS Publication 15-T (2026), Worksheet 1A: a table of checks worked by hand on
// the publication's 2026 annual tables, then the worksheet as posting runs it (the employee's table,
// Form W-4 row, nonresident alien box and the year's amounts) on a check posted through Payroll
// Processing.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "cvnpr/setup/setup.h"
#include "platform/gross/federal.h"
#include "platform/rt/datetime.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using rt::Decimal;
using suite::pay::FederalWorksheet;
using suite::pay::TaxBracket;

Decimal grossFedDec(const char* s) {
  Decimal d;
  EXPECT_TRUE(Decimal::parse(s, d)) << s;
  return d;
}

std::vector<TaxBracket> grossFedLines(std::initializer_list<std::pair<long, double>> lines) {
  std::vector<TaxBracket> out;
  for (auto [minimum, rate] : lines) out.push_back({Decimal(minimum), rate, 0, {}, {}});
  return out;
}

// The annual percentage method tables of 2026 (IRS Publication 15-T (2026)): STANDARD schedules (a Form
// W-4 from 2019 or earlier, or from 2020 or later without Step 2 checked) and a Step 2 checkbox one.
const std::vector<TaxBracket> kGfSingle = grossFedLines(
    {{0, 0}, {7500, 10}, {19900, 12}, {57900, 22}, {113200, 24}, {209275, 32}, {263725, 35}, {648100, 37}});
const std::vector<TaxBracket> kGfMarried = grossFedLines(
    {{0, 0}, {19300, 10}, {44100, 12}, {120100, 22}, {230700, 24}, {422850, 32}, {531750, 35}, {788000, 37}});
const std::vector<TaxBracket> kGfHead = grossFedLines(
    {{0, 0}, {15550, 10}, {33250, 12}, {83000, 22}, {121250, 24}, {217300, 32}, {271750, 35}, {656150, 37}});
const std::vector<TaxBracket> kGfSingle2 = grossFedLines(
    {{0, 0}, {8050, 10}, {14250, 12}, {33250, 22}, {60900, 24}, {108938, 32}, {136163, 35}, {328350, 37}});
const std::vector<TaxBracket> kGfMarried2 = grossFedLines(
    {{0, 0}, {16100, 10}, {28500, 12}, {66500, 22}, {121800, 24}, {217875, 32}, {272325, 35}, {400450, 37}});
const std::vector<TaxBracket> kGfHead2 = grossFedLines(
    {{0, 0}, {12075, 10}, {20925, 12}, {45800, 22}, {64925, 24}, {112950, 32}, {140175, 35}, {332375, 37}});

struct GrossFedWorksheetCase {
  const char* what;
  const char* wages;
  long periods;
  const std::vector<TaxBracket>* table;
  const char* tableAmount;  // line 1g
  bool before2020;
  const char* allowances;   // line 1j, at 4,300 each (line 1k)
  const char* credits;      // Step 3
  const char* otherIncome;  // Step 4(a)
  const char* deductions;   // Step 4(b)
  const char* nonresident;  // the annual amount added to a nonresident alien's wages
  const char* expected;     // worked by hand beside each case
};

// Each case: 1c = 1a x 1b (+ nonresident amount); 1i = 1c + 4(a) - (4(b) + 1g), or 1l = 1c - 1j x 4,300;
// 2g over the table; (2g - Step 3) / 1b, to the cent.
const GrossFedWorksheetCase kGrossFedWorksheetCases[] = {
    // 1,275.20 x 52 = 66,310.40 - 12,900 = 53,410.40; 2,480 + 12% x 9,310.40 = 3,597.248 / 52 = 69.178
    {"married 1,275.20 a week", "1275.20", 52, &kGfMarried, "12900", false, "0", "0", "0", "0", "0", "69.18"},
    // 1,311 x 52 = 68,172 - 8,600 = 59,572; 5,800 + 22% x 1,672 = 6,167.84 / 52 = 118.612
    {"single 1,311.00 a week", "1311.00", 52, &kGfSingle, "8600", false, "0", "0", "0", "0", "0", "118.61"},
    // 1,240 x 52 = 64,480 - 12,900 = 51,580; 2,480 + 12% x 7,480 = 3,377.60 / 52 = 64.954
    {"married 1,240.00 a week", "1240.00", 52, &kGfMarried, "12900", false, "0", "0", "0", "0", "0", "64.95"},
    // 66,310.40 + 10,000 - 12,900 = 63,410.40; 2,480 + 12% x 19,310.40 = 4,797.248 / 52 = 92.255
    {"nonresident alien, 10,000.00 added", "1275.20", 52, &kGfMarried, "12900", false, "0", "0", "0", "0", "10000",
     "92.25"},
    // the same year's wages paid every two weeks: 3,597.248 / 26 = 138.356
    {"married 2,550.40 every two weeks", "2550.40", 26, &kGfMarried, "12900", false, "0", "0", "0", "0", "0", "138.36"},
    // 68,172 + 5,200 - (2,600 + 8,600) = 62,172; 5,800 + 22% x 4,272 = 6,739.84; (6,739.84 - 2,000) / 52 = 91.151
    {"Steps 3, 4(a) and 4(b)", "1311.00", 52, &kGfSingle, "8600", false, "0", "2000", "5200", "2600", "0", "91.15"},
    // 500 x 52 = 26,000 - 8,600 = 17,400; 10% x 9,900 = 990; 990 - 4,000 < 0
    {"credits above the tax", "500.00", 52, &kGfSingle, "8600", false, "0", "4000", "0", "0", "0", "0.00"},
    // 300 x 52 = 15,600 + 0 - (20,000 + 8,600) < 0: adjusted wage 0
    {"deductions above the wages", "300.00", 52, &kGfSingle, "8600", false, "0", "0", "0", "20000", "0", "0.00"},
    // Step 2 checked (the checkbox table, line 1g 0): 68,172; 620 + 2,280 + 6,083 + 24% x 7,272 = 10,728.28 / 52
    {"single, Step 2 checked", "1311.00", 52, &kGfSingle2, "0", false, "0", "0", "0", "0", "0", "206.31"},
    // married, Step 2 checked: 66,310.40; 10% x 12,400 = 1,240 + 12% x 37,810.40 = 4,537.248; 5,777.248 / 52
    // = 111.101
    {"married, Step 2 checked", "1275.20", 52, &kGfMarried2, "0", false, "0", "0", "0", "0", "0", "111.10"},
    // 68,172 - 8,600 = 59,572; 1,770 + 12% x 26,322 = 4,928.64 / 52 = 94.781
    {"head of household", "1311.00", 52, &kGfHead, "8600", false, "0", "0", "0", "0", "0", "94.78"},
    // 2,000 x 52 = 104,000 - 8,600 = 95,400; 1,770 + 12% x 49,750 = 7,740 (the 2026 schedule's own figure
    // at its 22% bracket, 67,450 + 15,550 built in) + 22% x 12,400 = 2,728; 10,468 / 52 = 201.308
    {"head of household at 22 %", "2000.00", 52, &kGfHead, "8600", false, "0", "0", "0", "0", "0", "201.31"},
    // head of household, Step 2 checked: 68,172; 10% x 8,850 = 885, 12% x 24,875 = 2,985, 22% x 19,125
    // = 4,207.50, 24% x 3,247 = 779.28; 8,856.78 / 52 = 170.323
    {"head of household, Step 2 checked", "1311.00", 52, &kGfHead2, "0", false, "0", "0", "0", "0", "0", "170.32"},
    // 2019 or earlier, married, 2 allowances: 66,310.40 - 8,600 = 57,710.40; 2,480 + 12% x 13,610.40
    // = 4,113.248 / 52 = 79.101 (line 1g and Steps 3, 4 do not apply)
    {"Form W-4 of 2019, 2 allowances", "1275.20", 52, &kGfMarried, "12900", true, "2", "2000", "5000", "5000", "0",
     "79.10"},
    // 2019 or earlier, single, 1 allowance, nonresident 6,000: 26,000 + 6,000 - 4,300 = 27,700;
    // 1,240 + 12% x 7,800 = 2,176 / 52 = 41.846
    {"Form W-4 of 2019, nonresident alien", "500.00", 52, &kGfSingle, "8600", true, "1", "0", "0", "0", "6000",
     "41.85"},
    // 2026's nonresident alien amounts, single, 500.00 a week: a 2020 or later form adds 16,100 and takes
    // line 1g: 26,000 + 16,100 - 8,600 = 33,500; an earlier form with its one allowance adds 11,800:
    // 26,000 + 11,800 - 4,300 = 33,500. Either way 1,240 + 12% x 13,600 = 2,872 / 52 = 55.231, the
    // same withholding whichever form the employee gave
    {"nonresident alien, 2026, Form W-4 of 2020 on", "500.00", 52, &kGfSingle, "8600", false, "0", "0", "0", "0",
     "16100", "55.23"},
    {"nonresident alien, 2026, Form W-4 of 2019", "500.00", 52, &kGfSingle, "8600", true, "1", "0", "0", "0", "11800",
     "55.23"},
    // no wages: nothing, whatever is added
    {"no wages", "0", 52, &kGfSingle, "8600", false, "0", "0", "0", "0", "10000", "0.00"},
};

TEST(GrossFederal, WorksheetOneATableOfCases) {
  for (const GrossFedWorksheetCase& k : kGrossFedWorksheetCases) {
    FederalWorksheet w;
    w.wages = grossFedDec(k.wages);
    w.periods = k.periods;
    w.brackets = *k.table;
    w.tableAmount = grossFedDec(k.tableAmount);
    w.form.before2020 = k.before2020;
    w.allowances = grossFedDec(k.allowances);
    w.allowanceAmount = grossFedDec("4300");
    w.form.credits = grossFedDec(k.credits);
    w.form.otherIncome = grossFedDec(k.otherIncome);
    w.form.deductions = grossFedDec(k.deductions);
    w.nonresidentAlien = grossFedDec(k.nonresident);
    EXPECT_EQ(suite::pay::federalWorksheet1A(w).toString(2), k.expected) << k.what;
  }
}

// The publication's own figures: the 2021 edition's wage bracket table for a monthly payroll (Forms W-4
// from 2020 or later), row "at least $5,175, less than $5,235", gives $340 / $561 (married filing jointly,
// standard / Step 2 checkbox), $413 / $752 (head of household) and $561 / $875 (single): the percentage
// method at the row's middle, $5,205, to the dollar. The worksheet over that edition's annual tables
// (its percentage method tables for automated payroll, the lines as printed, line 1g 12,900 / 8,600)
// must give them. The head of household lines are not on the pages at hand: they are the 2021 brackets
// (14,200, 54,200, 86,350, 164,900) over 18,800 - 8,600 = 10,200, and over half of both, as the
// printed schedules are built; the two published figures they give confirm them.
TEST(GrossFederal, ThePublishedWageBracketRowOf2021) {
  struct Case {
    const char* what;
    std::vector<TaxBracket> lines;
    const char* line1g;
    const char* cents;      // worked by hand below
    const char* published;  // the wage bracket table's figure
  };
  // 5,205 x 12 = 62,460 a year.
  const Case cases[] = {
      // 62,460 - 12,900 = 49,560; 10% x 19,900 = 1,990 + 12% x 17,460 = 2,095.20; 4,085.20 / 12 = 340.433
      {"married filing jointly",
       grossFedLines({{0, 0}, {12200, 10}, {32100, 12}, {93250, 22}, {184950, 24}, {342050, 32}, {431050, 35},
                      {640500, 37}}),
       "12900", "340.43", "340"},
      // 10% x 9,950 = 995 + 12% x 30,575 = 3,669 (the printed 4,664.00) + 22% x 9,385 = 2,064.70;
      // 6,728.70 / 12 = 560.725
      {"married filing jointly, Step 2",
       grossFedLines({{0, 0}, {12550, 10}, {22500, 12}, {53075, 22}, {98925, 24}, {177475, 32}, {221975, 35},
                      {326700, 37}}),
       "0", "560.73", "561"},
      // 62,460 - 8,600 = 53,860; 10% x 14,200 = 1,420 + 12% x 29,460 = 3,535.20; 4,955.20 / 12 = 412.933
      {"head of household", grossFedLines({{0, 0}, {10200, 10}, {24400, 12}, {64400, 22}, {96550, 24}}), "8600",
       "412.93", "413"},
      // 10% x 7,100 = 710 + 12% x 20,000 = 2,400 + 22% x 16,075 = 3,536.50 + 24% x 9,885 = 2,372.40;
      // 9,018.90 / 12 = 751.575
      {"head of household, Step 2", grossFedLines({{0, 0}, {9400, 10}, {16500, 12}, {36500, 22}, {52575, 24}}), "0",
       "751.58", "752"},
      // 53,860: 10% x 9,950 = 995 + 12% x 30,575 = 3,669 (the printed 4,664.00) + 22% x 9,385 = 2,064.70;
      // 6,728.70 / 12 = 560.725
      {"single", grossFedLines({{0, 0}, {3950, 10}, {13900, 12}, {44475, 22}, {90325, 24}, {168875, 32}, {213375, 35}}),
       "8600", "560.73", "561"},
      // 10% x 4,975 = 497.50 + 12% x 15,288 = 1,834.56 + 22% x 22,925 = 5,043.50 + 24% x 12,997 = 3,119.28;
      // 10,494.84 / 12 = 874.570 (the publication's column C, figured on the unrounded half brackets, gives
      // 10,494.78 / 12 = 874.565: the same cent)
      {"single, Step 2", grossFedLines({{0, 0}, {6275, 10}, {11250, 12}, {26538, 22}, {49463, 24}}), "0", "874.57",
       "875"},
  };
  for (const Case& k : cases) {
    FederalWorksheet w;
    w.wages = grossFedDec("5205");
    w.periods = 12;
    w.brackets = k.lines;
    w.tableAmount = grossFedDec(k.line1g);
    const Decimal federal = suite::pay::federalWorksheet1A(w);
    EXPECT_EQ(federal.toString(2), k.cents) << k.what;
    EXPECT_EQ(federal.round(0).toString(0), k.published) << k.what;
  }
}

// ---- the worksheet as posting runs it ----------------------------------------------------------------

// A company keeping 2026's federal figures, the STANDARD married and single tables of 2026 with their
// line 1g amounts, and employees paid 40 hours a week through Payroll Processing.
class GrossFederalPosting : public BatchFixture {
 public:
  std::uint16_t single = 0, married = 0;

  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f :
         {&PRTT.file(), &PRTI.file(), &PRFY.file(), &PRW4.file(), &PRTRD.file(), &GLT.file(), &PRP.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(PRFY.file());
    PRFY.Year = 2026;
    PRFY.SSRate = 6.2;
    PRFY.SSRate2 = 6.2;
    PRFY.SSLimit = 184500;
    PRFY.MCRate = 1.45;
    PRFY.AllowanceAmount = 4300;
    PRFY.NonresidentAlien = 10000;
    PRFY.NonresidentAlienOldW4 = 6000;
    ASSERT_TRUE(db::add(PRFY.file()));
    single = table("Single", 8600, kGfSingle);
    married = table("Married", 12900, kGfMarried);
    addBatch(1);
  }
  std::uint16_t table(const char* name, int line1g, const std::vector<TaxBracket>& lines) {
    db::clear(PRTT.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
    PRTT.StateID = "US";
    PRTT.TableName = name;
    PRTT.StDedAmt = line1g;
    EXPECT_TRUE(db::add(PRTT.file()));
    const std::uint16_t id = PRTT.TableID;
    for (const TaxBracket& b : lines) {
      db::clear(PRTI.file());
      EXPECT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.TableID = id;
      PRTI.Minimum = b.minimum;
      PRTI.Rate = b.rate;
      EXPECT_TRUE(db::add(PRTI.file()));
    }
    return id;
  }
  // An employee paid `rate` an hour for 40 hours of the week ending `end`, on `table`.
  void paid(std::uint16_t id, double rate, std::uint16_t table, const std::function<void(PREMP_Record&)>& more = {}) {
    ASSERT_TRUE(co.addEmployee(id, "Worker", std::to_string(id), 1, [&](PREMP_Record& e) {
      e.PayPeriods = 52;
      e.RegularRate = rate;
      e.TaxTable = table;
      e.FICA = 1;
      if (more) more(e);
    }));
    const unsigned long ts = addEntry(1, id, end);
    PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, id, end));
    ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
    PRTD.RegHours = rt::Decimal(40);
    ASSERT_TRUE(db::put(PRTD.file()));
  }
  void formW4(std::uint16_t id, int year, int credits, int otherIncome, int deductions) {
    db::clear(PRW4.file());
    PRW4.EmployeeID = id;
    PRW4.FormYear = static_cast<std::uint16_t>(year);
    PRW4.Credits = credits;
    PRW4.OtherIncome = otherIncome;
    PRW4.Deductions = deductions;
    ASSERT_TRUE(db::add(PRW4.file()));
  }
  bool post() {
    TAGQUE.free();
    TAGQUE->TAGPTR = 1;
    TAGQUE.add();
    POSTTYPE = data::PostPayrollBatches;
    POSTINGCONTROL();
    return POSTTYPE == data::PostDone;
  }
  PRTRANS_Record posted(std::uint16_t id) {
    PRTRANS_Record found{};
    db::clear(PRTR.file());
    PRTR.EmployeeID = id;
    if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == id)
        if (!PRTR.Voided) found = PRTR.record();
    return found;
  }
};

// Each employee's check posted through Payroll Processing withholds the worksheet's figure for the
// employee's table, Form W-4 row, nonresident alien box and additional withholding.
TEST_F(GrossFederalPosting, PayrollProcessingWithholdsByTheWorksheet) {
  struct Case {
    std::uint16_t employee;
    const char* what;
    const char* expected;
  };
  // 31.88 x 40 = 1,275.20, 32.775 x 40 = 1,311.00 (the table of cases above works each figure).
  paid(11, 31.88, married);                                                  // 69.18
  paid(12, 32.775, single);                                                  // 118.61
  paid(13, 31.88, married, [](PREMP_Record& e) { e.NonresidentAlien = 1; });  // + the year's 10,000: 92.25
  paid(14, 32.775, single);
  formW4(14, 2026, 2000, 5200, 2600);                                        // Steps 3, 4(a), 4(b): 91.15
  paid(15, 31.88, married, [](PREMP_Record& e) { e.FedExempt = 2; });
  formW4(15, 2018, 2000, 5000, 5000);  // 2019 or earlier: 2 allowances at the year's 4,300, Steps ignored: 79.10
  paid(16, 31.88, married, [](PREMP_Record& e) { e.AdditionalFederal = 10; });  // Step 4(c): 69.18 + 10.00
  // A nonresident alien's 2019 form: 12.50 x 40 = 500; 26,000 + 6,000 - 4,300 = 27,700 over single: 41.85
  paid(17, 12.5, single, [](PREMP_Record& e) {
    e.NonresidentAlien = 1;
    e.FedExempt = 1;
  });
  formW4(17, 2019, 0, 0, 0);
  ASSERT_TRUE(post());
  const Case cases[] = {{11, "married 1,275.20", "69.18"},       {12, "single 1,311.00", "118.61"},
                        {13, "nonresident alien", "92.25"},       {14, "Steps 3, 4(a), 4(b)", "91.15"},
                        {15, "Form W-4 of 2018", "79.10"},        {16, "Step 4(c) 10.00", "79.18"},
                        {17, "nonresident alien, 2019 form", "41.85"}};
  for (const Case& k : cases) EXPECT_EQ(posted(k.employee).Federal.value().toString(2), k.expected) << k.what;
}

// Federal Tax Setup edits the check year's rates: 7 % typed as the employee's Social Security rate is
// what the next check withholds (33.875 x 40 = 1,355.00; 7 % of it 94.85, where 6.2 % was 84.01).
TEST_F(GrossFederalPosting, ARateTypedInFederalTaxSetupIsWithheld) {
  rt::setTestClock(rt::date(3, 2, 2026), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  ASSERT_TRUE(co.open(USL.file()));
  ui::Script s;
  s.on("UpdatePRFed").expect("?RatesYear", "Rates, wage limits and withholding amounts of 2026")
      .type("?SYS:SSRATE2", "7")
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  paid(21, 33.875, single);
  ASSERT_TRUE(post());
  EXPECT_EQ(posted(21).SSWithheld.value().toString(2), "94.85");
}

// In December the clerk types next year in Federal Tax Setup's year entry and 7 % as its employee's
// Social Security rate: a check of January 2027 withholds 7 % (33.875 x 40 = 1,355.00; x 7 % = 94.85)
// and one of December 2026 still 6.2 % (1,355.00 x 6.2 % = 84.01): 2026's row is untouched.
TEST_F(GrossFederalPosting, ARateTypedForNextYearIsWithheldOnNextYearsChecksOnly) {
  rt::setTestClock(rt::date(12, 15, 2026), rt::makeTime(9, 0));
  struct ClockBack {
    ~ClockBack() { rt::clearTestClock(); }
  } clockBack;
  ASSERT_TRUE(co.open(USL.file()));
  ui::Script s;
  s.on("UpdatePRFed")
      .type("?FiguresYear", "2027")
      .expect("?RatesYear", "Rates, wage limits and withholding amounts of 2027 (new: copied from 2026, added by OK)")
      .type("?SYS:SSRATE2", "7")
      .press("OK");
  s.run([] { UpdatePRFed(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  PRFY.Year = 2026;
  ASSERT_TRUE(db::get(PRFY.KEYYEAR));
  EXPECT_EQ(PRFY.SSRate2.value().toString(3), "6.200");
  end = rt::date(1, 8, 2027);   // a Friday
  paid(31, 33.875, single);
  end = rt::date(12, 11, 2026);
  paid(32, 33.875, single);
  ASSERT_TRUE(post());
  EXPECT_EQ(posted(31).SSWithheld.value().toString(2), "94.85");
  EXPECT_EQ(posted(32).SSWithheld.value().toString(2), "84.01");
}

}  // namespace
