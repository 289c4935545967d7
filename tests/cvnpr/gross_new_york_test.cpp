// The tables the program carries for New York and Oregon (published_year.cpp), figured as a check
// figures them: New York's exact calculation method (new_york.cpp, on the tables of the payroll
// period, the lines' published tax on their minimum and the whole-amount lines above the thresholds)
// and Oregon's formula with its schedules' own base amounts; and the percentage method over lines that carry their tax on the minimum
// (brackets.cpp) beside lines that carry none. Each case worked by hand beside it.
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"
#include "platform/gross/states/new_york.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

using rt::Decimal;

// The state's setup as the program carries it for 2026 (the shared carried-state fixture).
class GrossNewYork : public CarriedStateTables {};

TEST(GrossBrackets, ThePublishedTaxOnAMinimumStartsTheSum) {
  const auto line = [](long minimum, double rate, long base = 0) {
    return suite::pay::TaxBracket{Decimal(minimum), rate, 0, {}, Decimal(base)};
  };
  // 4 % from 0, 5 % from 10,000 (its table prints 400.00), 6 % from 20,000 (printed 905.00: a table's
  // own rounding, 5 more than the slices' 900.00).
  const std::vector<suite::pay::TaxBracket> printed = {line(0, 4), line(10000, 5, 400), line(20000, 6, 905)};
  const std::vector<suite::pay::TaxBracket> plain = {line(0, 4), line(10000, 5), line(20000, 6)};
  // Printed only up to 10,000: from 20,000 the sum goes on from the 10,000 line's 400.00.
  const std::vector<suite::pay::TaxBracket> partly = {line(0, 4), line(10000, 5, 400), line(20000, 6)};
  struct Case {
    const std::vector<suite::pay::TaxBracket>* lines;
    long annual;
    const char* expected;
  } cases[] = {
      {&printed, 5000, "200.00"},     // 4 % x 5,000
      {&printed, 15000, "650.00"},    // 400 + 5 % x 5,000
      {&printed, 20000, "905.00"},    // the printed 905 at the minimum itself
      {&printed, 30000, "1505.00"},   // 905 + 6 % x 10,000
      {&plain, 30000, "1500.00"},     // 400 + 500 + 600: the sum of the slices, as always
      {&partly, 30000, "1500.00"},    // 400 + 5 % x 10,000 + 6 % x 10,000
      {&printed, 0, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.annual);
    EXPECT_EQ(suite::pay::taxOverBrackets(*c.lines, Decimal(c.annual)).toString(2), c.expected);
  }
  // A whole-amount line: from its minimum its rate is of the whole amount, not of the excess.
  std::vector<suite::pay::TaxBracket> whole = printed;
  whole.push_back({Decimal(100000), 10, suite::pay::kTaxLineWholeRate, {}, {}});
  EXPECT_FALSE(suite::pay::newYorkWholeAmountTax(whole, Decimal(99999)));
  EXPECT_EQ(suite::pay::newYorkWholeAmountTax(whole, Decimal(100000))->toString(2), "10000.00");
  EXPECT_FALSE(suite::pay::newYorkWholeAmountTax(printed, Decimal(200000)));
}

// Publication NYS-50-T-NYS (1/26), exact calculation method, on the tables of the check's payroll
// period made from the annual tables as carried: Table A's allowances of the period to the nearest
// 5 cents (weekly: single 7,400 / 52 = 142.30, married 7,950 / 52 = 152.90, an exemption 1,000 / 52 =
// 19.25); each line's "at least" the annual minimum / periods to the dollar and its Column 5 the annual
// tax on the minimum / periods to the cent; the net wages less Column 3, times Column 4, plus Column 5,
// to the cent; from the first threshold (single 1,077,550, married 2,155,350) one rate of the whole net
// wages. No federal tax and no FICA on these checks (the fixture's employee).
TEST_F(GrossNewYork, ExactCalculationOnThePeriodsTables) {
  carried("NY");
  expectStateTaxes(
      "NY",
      {
          // The publication's weekly examples, 400.00: single, 3 exemptions: 400.00 - (142.30 + 3 x
          // 19.25 = 200.05) = 199.95; line 2 (163 = 8,500 / 52): 36.95 x 0.044 = 1.6258 + 6.38 (332 /
          // 52) = 8.0058: 8.01 (over the year: 415.60 / 52 = 7.99)
          {"the publication's single example, weekly 400.00, three exemptions", 51, 3, 40, 10, "8.01"},
          // married, 4: 400.00 - (152.90 + 4 x 19.25 = 229.90) = 170.10; 7.10 x 0.044 = 0.3124 + 6.38 =
          // 6.6924: 6.69 (over the year: 6.68)
          {"the publication's married example, weekly 400.00, four exemptions", 52, 4, 40, 10, "6.69"},
          // 1,000.00 - 161.55 = 838.45; line from 267 (13,900 / 52 = 267.31): 571.45 x 0.054 = 30.8583 +
          // 11.27 (586 / 52) = 42.1283: 42.13
          {"single, weekly 1,000.00, one exemption", 51, 1, 40, 25, "42.13"},
          // 300.00 - 142.30 = 157.70 below 163: x 0.039 = 6.1503: 6.15
          {"single, weekly 300.00, no exemption", 51, 0, 20, 15, "6.15"},
          // 500.00 - 142.30 = 357.70; 90.70 x 0.054 = 4.8978 + 11.27 = 16.1678: 16.17
          {"single, weekly 500.00, no exemption", 51, 0, 40, 12.5, "16.17"},
          // 2,500.00 - (152.90 + 38.50) = 2,308.60; married line from 2,070 (107,650 / 52 = 2,070.19):
          // 238.60 x 0.0707 = 16.8690 + 112.60 (5,855 / 52 = 112.596) = 129.469: 129.47
          {"married, weekly 2,500.00, two exemptions", 52, 2, 50, 50, "129.47"},
          // 25,000.00 - 142.30 = 24,857.70 from 20,722 (1,077,550 / 52 = 20,722.12): x 0.1045 =
          // 2,597.6297: 2,597.63
          {"single, weekly 25,000.00, above the first threshold", 51, 0, 50, 500, "2597.63"},
          // married below its threshold (2,155,350 / 52 = 41,449): 25,000.00 - 152.90 = 24,847.10; from
          // 20,722: 4,125.10 x 0.0765 = 315.5702 + 1,526.33 (79,369 / 52) = 1,841.9002: 1,841.90
          {"married, weekly 25,000.00, below its threshold", 52, 0, 50, 500, "1841.90"},
          // 50,000.00 - 152.90 = 49,847.10 above 41,449: x 0.1045 = 5,209.0220: 5,209.02
          {"married, weekly 50,000.00, above its threshold", 52, 0, 50, 1000, "5209.02"},
          // 100,000.00 - 142.30 = 99,857.70 above 96,154 (5,000,000 / 52): x 0.111 = 11,084.2047: 11,084.20
          {"single, weekly 100,000.00, above 5,000,000", 51, 0, 50, 2000, "11084.20"},
          // Biweekly, twice the weekly allowances: 2,000.00 - (284.60 + 38.50) = 1,676.90; from 535
          // (13,900 / 26 = 534.62): 1,141.90 x 0.054 = 61.6626 + 22.54 (586 / 26) = 84.2026: 84.20
          // (over the year: 2,189.80 / 26 = 84.22)
          {"single, biweekly 2,000.00, one exemption", 51, 1, 80, 25, "84.20", 26},
          // Semimonthly: 7,950 / 24 = 331.25, 1,000 / 24 = 41.667: 41.65; 2,580.00 - 414.55 = 2,165.45;
          // from 579 (13,900 / 24 = 579.17): 1,586.45 x 0.054 = 85.6683 + 24.42 (586 / 24) = 110.0883: 110.09
          {"married, semimonthly 2,580.00, two exemptions", 52, 2, 86, 30, "110.09", 24},
          // Monthly, twice the semimonthly: 3,460.00 - 2 x 308.35 (7,400 / 24 = 308.33) = 2,843.30; from
          // 1,158 (13,900 / 12 = 1,158.33): 1,685.30 x 0.054 = 91.0062 + 48.83 (586 / 12) = 139.8362: 139.84
          {"single, monthly 3,460.00, no exemption", 51, 0, 173, 20, "139.84", 12},
          // Quarterly on the monthly tables: 10,380.00 / 3 = 3,460.00 as above, 139.84 x 3 = 419.52
          {"single, quarterly 10,380.00, no exemption", 51, 0, 519, 20, "419.52", 4},
          // Daily: 7,400 / 260 = 28.46: 28.45, 1,000 / 260 = 3.85; 200.00 - 32.30 = 167.70; from 53 (13,900
          // / 260 = 53.46): 114.70 x 0.054 = 6.1938 + 2.25 (586 / 260 = 2.2538) = 8.4438: 8.44
          {"single, daily 200.00, one exemption", 51, 1, 8, 25, "8.44", 260},
      });
}

// New York City's Table A (NYS-50-T-NYC (7/17), Method II) prints the combined deduction and exemption
// allowance of each payroll period; New York's rule for its localities (the one the state's own Table A
// is made by) must give the printed figures from the annual ones: the status's allowance at 0
// exemptions (single 5,000, married 5,500 a year) and one exemption's (1,000 a year: the printed step
// from 0 to 1 exemption, e.g. weekly single 115.40 - 96.15 = 19.25). A locality of a state printing
// none takes its annual allowance as it is.
TEST(GrossNewYorkLocalities, TableAsAllowanceOfEachPayrollPeriodAsPrinted) {
  const suite::pay::StateMethod* ny = suite::pay::stateMethodOf("ny");
  ASSERT_NE(ny, nullptr);
  ASSERT_NE(ny->localAllowance, nullptr);
  struct Case {
    long annual, periods;
    const char* printed;
  } cases[] = {
      {5000, 52, "96.15"},   {5500, 52, "105.75"},  {1000, 52, "19.25"},   // weekly (5,500 / 52 = 105.77)
      {5000, 26, "192.30"},  {5500, 26, "211.50"},  {1000, 26, "38.50"},   // biweekly: twice the weekly
      {5000, 24, "208.35"},  {5500, 24, "229.15"},  {1000, 24, "41.65"},   // semimonthly (5,000 / 24 = 208.33)
      {5000, 12, "416.70"},  {5500, 12, "458.30"},  {1000, 12, "83.30"},   // monthly: twice the semimonthly
      {5000, 260, "19.25"},  {5500, 260, "21.15"},  {1000, 260, "3.85"},   // daily or miscellaneous
      {5000, 1, "5000.00"},  {5500, 1, "5500.00"},                         // annual
      // Quarterly on the monthly table ("Conversion of Tables": quarterly wages / 3, the tax x 3):
      // 3 x 416.70
      {5000, 4, "1250.10"},
      // A period the publication neither prints nor converts: the annual over the periods.
      {5000, 10, "500.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.annual) + " a year, " + std::to_string(c.periods) + " periods");
    EXPECT_EQ(ny->localAllowance(Decimal(c.annual), c.periods).toString(2), c.printed);
  }
  // Michigan's cities take their 600 an exemption a year as it is: no rule of the state's tables.
  const suite::pay::StateMethod* mi = suite::pay::stateMethodOf("MI");
  EXPECT_TRUE(!mi || !mi->localAllowance);
}

// Oregon's formula 150-206-436 (2026) by the carried tables: the schedules' own tax on each minimum
// (479, 941, 678, 10,618 single) in place of the slices' sums (479.125, 941.50, 678.50, 10,618.50).
// To the whole dollar.
TEST_F(GrossNewYork, OregonByItsPublishedBaseAmounts) {
  carried("OR");
  struct Case {
    const char* what;
    std::uint16_t table;
    int allowances, hours;
    double rate, federal;
    const char* expected;
  } cases[] = {
      // 24,648 - 2,910 = 21,738 (no federal tax); 941 + 8.75 % x 10,338 = 1,845.575 / 52 = 35.49: 35
      // (the slices: 1,846.075 / 52 = 35.50: 36)
      {"single, weekly 474.00, no allowance, no federal tax", 41, 0, 40, 11.85, 0, "35.00"},
      // 20,800 - 1,040 - 2,910 = 16,850; 941 + 8.75 % x 5,450 = 1,417.875 / 52 = 27.27: 27
      {"single, weekly 400.00, no allowance, federal 20.00", 41, 0, 20, 20, 20, "27.00"},
      // 104,000 - 8,750 - 2,910 = 92,340; 678 + 8.75 % x 80,940 = 7,760.25, no allowances above 100,000:
      // / 52 = 149.24: 149
      {"single, weekly 2,000.00, two allowances, federal 300.00", 41, 2, 50, 40, 300, "149.00"},
      // 286,000 of wages, from 145,000: no federal tax off; 286,000 - 2,910 = 283,090;
      // 10,618 + 9.9 % x 158,090 = 26,268.91 / 52 = 505.17: 505
      {"single, weekly 5,500.00, no allowance, federal 1,000.00", 41, 0, 50, 110, 1000, "505.00"},
      // 41,600 - 2,080 - 5,820 = 33,700; 1,357 + 263 + 8.75 % x 10,900 = 2,573.75 - 2 x 263 = 2,047.75 /
      // 52 = 39.38: 39
      {"married, weekly 800.00, two allowances, federal 40.00", 42, 2, 40, 20, 40, "39.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OR", c.table, 52, c.allowances, c.rate, c.federal);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

}  // namespace
