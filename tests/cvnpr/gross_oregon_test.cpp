// Oregon's parts of a table (states/common.cpp): each bracket line's federal tax subtraction and the
// allowance credit's wage amounts, on tables keyed from the Department of Revenue's withholding
// formula 150-206-436 (2026), each case worked by hand beside it.
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossOregon : public GrossStateTables {};
class GrossOregonCarried : public CarriedStateTables {};

// Oregon Department of Revenue, withholding formula 150-206-436 (2026), single with fewer than three
// allowances. Annual wages of 50,000 or less: BASE = wages - the federal tax (at most 8,750) - 2,910;
// the tax 263 + 4.75 % of BASE to 4,550, 479 + 6.75 % over 4,550 to 11,400, 941 + 8.75 % over 11,400,
// less 263 for each allowance. Above 100,000 of wages (married 200,000) the allowances count nothing.
// The clerk keys the schedule above 50,000 (its brackets) with the allowance credit wages 50,000 and
// the allowance wage limit; to the whole dollar.
TEST_F(GrossOregon, AllowancesByTheWages) {
  state("OR", true, "T");
  table(52, "OR", "Single",
        {{0, 4.75, 8750}, {4550, 6.75, 8750}, {11400, 8.75, 8750}, {125000, 9.9, 7000}, {130000, 9.9, 5250},
         {135000, 9.9, 3500}, {140000, 9.9, 1750}, {145000, 9.9, 0}},
        [] {
          PRTT.StDedAmt = 2910;
          PRTT.Exemption1 = 263;
          PRTT.AllowanceCreditWages = 50000;
          PRTT.AllowanceWageLimit = 100000;
        });
  // Married: BASE less 5,820; 4.75 % to 9,100, 6.75 % to 22,800, 8.75 %, 9.9 % from 250,000 (1,620 +
  // 8.75 % over 22,800 up to 50,000 of wages, 1,357 + above); the federal tax at most 8,750 up to
  // 250,000 of wages; no allowances above 200,000.
  table(53, "OR", "Married",
        {{0, 4.75, 8750}, {9100, 6.75, 8750}, {22800, 8.75, 8750}, {250000, 9.9, 7000}, {260000, 9.9, 5250},
         {270000, 9.9, 3500}, {280000, 9.9, 1750}, {290000, 9.9, 0}},
        [] {
          PRTT.StDedAmt = 5820;
          PRTT.Exemption1 = 263;
          PRTT.AllowanceCreditWages = 50000;
          PRTT.AllowanceWageLimit = 200000;
        });
  struct Case {
    const char* what;
    std::uint16_t table;
    int allowances, hours;
    double rate, federal;
    const char* expected;
  } cases[] = {
      // 36,400 - 2,600 - 2,910 = 30,890; 941 + 8.75 % x 19,490 = 2,646.375 - 263 = 2,383.375 / 52 = 45.83: 46
      // (without the credit added: 2,120.375 / 52 = 40.78, 41)
      {"single, weekly 700.00, one allowance, federal 50.00", 52, 1, 20, 35, 50, "46.00"},
      // 20,800 - 1,040 - 2,910 = 16,850; 941 + 8.75 % x 5,450 = 1,417.875 / 52 = 27.27: 27
      {"single, weekly 400.00, no allowance, federal 20.00", 52, 0, 20, 20, 20, "27.00"},
      // 3,000 - 1,040 - 2,910 below 0: no tax, whatever the credit
      {"single, weekly 57.69, no allowance, federal 20.00", 52, 0, 1, 57.69, 20, "0.00"},
      // 104,000 - 8,750 - 2,910 = 92,340; 678 + 8.75 % x 80,940 = 7,760.25, the two allowances counting
      // nothing above 100,000: / 52 = 149.24, 149 (with them: 7,234.25 / 52 = 139.12, 139)
      {"single, weekly 2,000.00, two allowances, federal 300.00", 52, 2, 50, 40, 300, "149.00"},
      // 78,000 as before the limits: 5,222.25 / 52 = 100.43, 100
      {"single, weekly 1,500.00, one allowance, federal 200.00", 52, 1, 50, 30, 200, "100.00"},
      // 41,600 - 2,080 - 5,820 = 33,700; 1,620 + 8.75 % x 10,900 = 2,573.75 - 2 x 263 = 2,047.75 / 52 =
      // 39.38: 39
      {"married, weekly 800.00, two allowances, federal 40.00", 53, 2, 40, 20, 40, "39.00"},
      // 208,000 - 8,750 - 5,820 = 193,430; 1,357 + 8.75 % x 170,630 = 16,287.125, no allowances above
      // 200,000: / 52 = 313.21, 313 (with them: 15,761.125 / 52 = 303.10, 303)
      {"married, weekly 4,000.00, two allowances, federal 600.00", 53, 2, 40, 100, 600, "313.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OR", c.table, 52, c.allowances, c.rate, c.federal);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// Oregon Department of Revenue, withholding formula 150-206-436 (2026), single with fewer than three
// allowances and annual wages over 50,000: BASE = wages - the federal tax (at most 8,750 up to 125,000
// of wages, then 7,000, 5,250, 3,500, 1,750 by each 5,000 more, none from 145,000) - the standard
// deduction 2,910; the tax 678 + 8.75 % of BASE over 11,400 (4.75 % to 4,550, 6.75 % to 11,400, the
// brackets), 10,618 + 9.9 % over 125,000; less 263 for each allowance (none above 100,000 of wages);
// to the whole dollar. The clerk keys the brackets with each line's federal tax subtraction, the
// standard deduction, and the allowance credit as an exemption taken from the tax (the table keeps no
// allowance wage amounts: the cases lie where they do not matter).
TEST_F(GrossOregon, ByTheWithholdingFormula) {
  state("OR", true, "T");
  table(51, "OR", "Single",
        {{0, 4.75, 8750}, {4550, 6.75, 8750}, {11400, 8.75, 8750}, {125000, 9.9, 7000}, {130000, 9.9, 5250},
         {135000, 9.9, 3500}, {140000, 9.9, 1750}, {145000, 9.9, 0}},
        [] {
          PRTT.StDedAmt = 2910;
          PRTT.Exemption1 = 263;
        });
  struct Case {
    const char* what;
    int allowances, hours;
    double rate, federal;
    const char* expected;
  } cases[] = {
      // 78,000 - 8,750 (10,400 of federal tax, at most 8,750) - 2,910 = 66,340;
      // 678 + 8.75 % x 54,940 = 5,485.25 - 263 = 5,222.25 / 52 = 100.43, to the dollar: 100
      {"weekly 1,500.00, one allowance, federal 200.00", 1, 50, 30, 200, "100.00"},
      // 78,000 - 5,200 - 2,910 = 69,890; 678 + 8.75 % x 58,490 = 5,795.875 / 52 = 111.46: 111
      {"weekly 1,500.00, no allowance, federal 100.00", 0, 50, 30, 100, "111.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OR", 51, 52, c.allowances, c.rate, c.federal);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The line's federal tax amount on a plain table (5 % from 0, a 2,000.00 standard deduction and a
// 1,000.00 exemption), 50.00 of federal tax a week.
TEST_F(GrossOregon, TheLinesFederalTaxAmount) {
  state("OR", false);
  table(54, "OR", "All of it", {{0, 5, 10000}}, [] { PRTT.StDedAmt = 2000; PRTT.Exemption1 = 1000; });
  table(55, "OR", "At most 1,500", {{0, 5, 1500}}, [] { PRTT.StDedAmt = 2000; PRTT.Exemption1 = 1000; });
  table(56, "OR", "None", {{0, 5, 0}}, [] { PRTT.StDedAmt = 2000; PRTT.Exemption1 = 1000; });
  struct Case {
    const char* what;
    std::uint16_t table;
    const char* expected;
  } cases[] = {
      // all of the federal tax, 50.00 x 52 = 2,600: (52,000 - 2,000 - 2,600 - 1,000) x 5 % = 2,320 / 52 = 44.62
      {"all of the federal tax deductible by the line", 54, "44.62"},
      // at most 1,500 of it: (52,000 - 2,000 - 1,500 - 1,000) x 5 % = 2,375 / 52 = 45.67
      {"some of the federal tax deductible by the line", 55, "45.67"},
      // none: (52,000 - 2,000 - 1,000) x 5 % = 2,450 / 52 = 47.12
      {"none of it", 56, "47.12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OR", c.table, 52, 1, 25, 50);
    EXPECT_EQ(stateTax(40), c.expected);
  }
}

// The OR-W-4's filing status kept with its allowances, by the carried tables: a single employee claiming
// three or more allowances is figured by the married rates and standard deduction (5,820) but keeps the
// single federal tax phase-out (at most 8,750 below 125,000 of wages) and the single limit on allowances
// (none above 100,000). The check's federal tax as given; to the whole dollar.
TEST_F(GrossOregonCarried, ASingleEmployeeWithThreeAllowancesTakesTheMarriedRatesOnly) {
  carried("OR");
  struct Case {
    const char* what;
    std::uint16_t table;
    int allowances, hours;
    double rate, federal;
    const char* expected;
  } cases[] = {
      // 2,275.77 x 52 = 118,340.04 - 8,750 (17,204.72 of federal tax, at most 8,750) - 5,820 = 103,770.04;
      // married: 1,357 + 8.75 % x 80,970.04 = 8,441.8785; the four allowances count nothing above the single
      // 100,000: / 52 = 162.34: 162
      {"single, four allowances, 118,340 a year", 41, 4, 1, 2275.77, 330.86, "162.00"},
      // the Married table's limit is 200,000: 8,441.8785 - 4 x 263 = 7,389.8785 / 52 = 142.11: 142
      {"married, four allowances, the same wages", 42, 4, 1, 2275.77, 330.86, "142.00"},
      // two allowances, single rates: 118,340.04 - 8,750 - 2,910 = 106,680.04; 678 + 8.75 % x 95,280.04 =
      // 9,015.0035 / 52 = 173.37: 173
      {"single, two allowances, the same wages", 41, 2, 1, 2275.77, 330.86, "173.00"},
      // 41,600 - 2,812.16 - 5,820 = 32,967.84; 1,357 + 8.75 % x 10,167.84 = 2,246.686; 50,000 or less of
      // wages: 3 x 263 less one allowance's 263 = 526 off: 1,720.686 / 52 = 33.09: 33
      {"single, three allowances, weekly 800.00", 41, 3, 40, 20, 54.08, "33.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OR", c.table, 52, c.allowances, c.rate, c.federal);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

}  // namespace
