// Maine by the tables the program carries (ME.txt, maine.cpp): the percentage method of Maine Revenue
// Services' 2026 Withholding Tables for Individual Income Tax, revised August 2026 (from 13 August 2026;
// the edition of October 2025 before it, with deductions of 12,450 and 27,750 and no surcharge, is tried
// last): the annual wages less
// the standard deduction (single 12,850, married 28,550), which falls above annual wages of 102,250 single
// (to nothing at 177,250, divisor 75,000) or 204,550 married (354,550, divisor 150,000) by a ratio taken to
// four places, and 5,300 for each allowance, over "5.8 %; 1,589 plus 6.75 % over 27,400; 4,117 plus
// 7.15 % over 64,850" (married 54,850 and 3,181; 129,750 and 8,237) and the 2 % surcharge over 1,000,000
// (married 1,500,000), rounded to the dollar. The booklet's three examples (pages 6 and 7, as transcribed
// by public payroll projects) and cases worked by hand.
#include "platform/gross/brackets.h"
#include "platform/gross/states/maine.h"
#include "platform/rt/datetime.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossMaine : public GrossCarriedState {};

TEST_F(GrossMaine, TheStandardDeductionFallsAsTheWagesRise) {
  carry("ME");
  end = rt::date(8, 14, 2026);  // the revision's checks
  struct Case {
    const char* what;
    const char* table;
    int allowances;
    int periods, hours;
    double rate;
    const char* expected;
  } const cases[] = {
      // 52,000 - 12,850 - 5,300 = 33,850; 1,589 + 6.75 % x 6,450 = 2,024.375 / 52 = 38.93: 39
      {"single, one allowance", "Single", 1, 52, 40, 25, "39.00"},
      // 130,000: (177,250 - 130,000) / 75,000 = 0.63 x 12,850 = 8,095.50; 121,904.50: 4,117 + 7.15 % x
      // 57,054.50 = 8,196.397 / 52 = 157.62: 158
      {"single, the deduction falling", "Single", 0, 52, 40, 62.5, "158.00"},
      // 208,000 above 177,250: no deduction; 4,117 + 7.15 % x 143,150 = 14,352.225 / 52 = 276.004: 276
      {"single, no deduction left", "Single", 0, 52, 40, 100, "276.00"},
      // 20,800 - 12,850 - 15,900 leaves nothing to tax
      {"single, three allowances above the wages", "Single", 3, 52, 20, 20, "0.00"},
      // 78,000 - 28,550 - 10,600 = 38,850 x 5.8 % = 2,253.30 / 52 = 43.33: 43
      {"married, two allowances", "Married", 2, 52, 40, 37.5, "43.00"},
      // 260,000: (354,550 - 260,000) / 150,000 = 0.63033 = 0.6303 x 28,550 = 17,995.07; 242,004.93:
      // 8,237 + 7.15 % x 112,254.93 = 16,263.228 / 52 = 312.75: 313
      {"married, the deduction falling", "Married", 0, 52, 40, 125, "313.00"},
      // biweekly 2,400.00: 62,400 - 28,550 - 5,300 = 28,550 x 5.8 % = 1,655.90 / 26 = 63.69: 64
      {"married, one allowance, biweekly", "Married", 1, 26, 80, 30, "64.00"},
      // Example 1: weekly 300.00, single, 2 allowances: 15,600 - 12,850 - 10,600 below 0: nothing
      {"the booklet's Example 1", "Single", 2, 52, 40, 7.5, "0.00"},
      // Example 2: weekly 1,000.00, single, 2 allowances: 52,000 - 12,850 - 10,600 = 28,550; 1,589 +
      // 6.75 % x 1,150 = 1,666.625 / 52 = 32.05: 32 (the booklet: 32)
      {"the booklet's Example 2", "Single", 2, 52, 40, 25, "32.00"},
      // Example 3: weekly 4,500.00, married, 2 allowances: 234,000: 120,550 / 150,000 = 0.8037 x 28,550 =
      // 22,945.64; 234,000 - 10,600 - 22,945.64 = 200,454.36: 8,237 + 7.15 % x 70,704.36 = 13,292.362 /
      // 52 = 255.62: 256 (the booklet: 255.62, 256)
      {"the booklet's Example 3", "Married", 2, 52, 40, 112.5, "256.00"},
      // weekly 20,000.00, single, none: 1,040,000: no deduction; 70,980.23 + 9.15 % x 40,000 = 74,640.23 /
      // 52 = 1,435.39: 1,435 (the surcharge)
      {"single, over the surcharge's 1,000,000", "Single", 0, 52, 40, 500, "1435.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("ME", carriedTable("ME", c.table), c.periods, 0, c.rate);
    certificate("ME", [&] { PRSC.Allowances1 = c.allowances; });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The ratio to four places (the revision's 12,850): 104,000 single: (177,250 - 104,000) / 75,000 = 0.976666... = 0.9767 x 12,850
// = 12,550.595: 12,550.60 (the unrounded ratio would give 12,550.42); none of it at or above 177,250, all
// of it up to 102,250.
TEST_F(GrossMaine, ThePhaseOutRatioIsTakenToFourPlaces) {
  carry("ME");
  const std::uint16_t table = suite::pay::taxTableEditionOn(carriedTable("ME", "Single"), rt::date(8, 14, 2026));
  ASSERT_TRUE(suite::pay::taxTableRow(table));
  const std::vector<suite::pay::TaxBracket> lines = suite::pay::taxTableAllLines(table);
  EXPECT_EQ(suite::pay::maineStandardDeduction(lines, rt::Decimal(104000)).toString(2), "12550.60");
  EXPECT_EQ(suite::pay::maineStandardDeduction(lines, rt::Decimal(102250)).toString(2), "12850.00");
  EXPECT_EQ(suite::pay::maineStandardDeduction(lines, rt::Decimal(177250)).toString(2), "0.00");
  EXPECT_EQ(suite::pay::maineStandardDeduction(lines, rt::Decimal(400000)).toString(2), "0.00");
}

// A check dated before 13 August 2026 is figured by the first 2026 edition (October 2025): standard
// deduction 12,450 single, 27,750 married, the same allowance, phase-out and brackets, no surcharge; from
// 13 August by the revision, whichever edition the employee's row names.
TEST_F(GrossMaine, BeforeTheAugustRevisionTheFirstEdition) {
  carry("ME");
  struct Case {
    const char* what;
    long day;
    const char* table;
    int allowances, hours;
    double rate;
    const char* expected;
  } const cases[] = {
      // the booklet's Example 2 in March: 52,000 - 12,450 - 10,600 = 28,950; 1,589 + 6.75 % x 1,550 =
      // 1,693.625 / 52 = 32.570: 33 (the revision: 32)
      {"single, two allowances, weekly 1,000.00, 13 March", rt::date(3, 13, 2026), "Single", 2, 40, 25, "33.00"},
      // 78,000 - 27,750 - 10,600 = 39,650 x 5.8 % = 2,299.70 / 52 = 44.225: 44 (the revision: 43)
      {"married, two allowances, weekly 1,500.00, 13 March", rt::date(3, 13, 2026), "Married", 2, 40, 37.5, "44.00"},
      // 1,040,000 a year, no deduction, no surcharge: 4,117 + 7.15 % x 975,150 = 73,840.225 / 52 =
      // 1,420.004: 1,420 (the revision's surcharge: 1,435)
      {"single, weekly 20,000.00, 13 March", rt::date(3, 13, 2026), "Single", 0, 40, 500, "1420.00"},
      // the revision's eve and day: 33 as in March, then 32 (52,000 - 12,850 - 10,600 = 28,550; 1,589 +
      // 6.75 % x 1,150 = 1,666.625 / 52 = 32.05)
      {"single, two allowances, weekly 1,000.00, 12 August", rt::date(8, 12, 2026), "Single", 2, 40, 25, "33.00"},
      {"single, two allowances, weekly 1,000.00, 13 August", rt::date(8, 13, 2026), "Single", 2, 40, 25, "32.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    end = c.day;
    employee("ME", carriedTable("ME", c.table), 52, 0, c.rate);
    certificate("ME", [&] { PRSC.Allowances1 = c.allowances; });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

}  // namespace
