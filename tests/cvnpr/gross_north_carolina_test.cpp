// North Carolina by the carried tables (the common calculator): Form NC-30's percentage method, a table
// for each filing status, the NC-4's allowances, rounded to the whole dollar. Worked by hand beside
// each case.
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossNorthCarolina : public CarriedStateTables {};

// The annual wages less the status's standard deduction (12,750 single or married, 19,125 head of
// household) and 2,500 an allowance, times the withholding rate, divided by the periods, to the whole
// dollar. NC-30 withholds at the income tax rate plus 0.1 % (its 2017 edition's wage bracket tables are
// figured at 5.599 % where the tax rate was 5.499 %): 3.99 % + 0.1 % = 4.09 % for 2026.
TEST_F(GrossNorthCarolina, StandardDeductionOfTheStatusAndAllowancesToTheDollar) {
  carried("NC");
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 - 12,750 = 39,250 x 4.09 % = 1,605.325 / 52 = 30.872: 31 (at the tax rate's 3.99 %: 30)
      {"single, weekly 1,000.00, no allowance", 144, 52, 0, 40, 25, "31.00"},
      // 62,400 - 12,750 = 49,650 x 4.09 % = 2,030.685 / 52 = 39.052: 39 (at 3.99 %: 38.10, 38)
      {"single, weekly 1,200.00, no allowance", 144, 52, 0, 40, 30, "39.00"},
      // 39,250 - 5,000 = 34,250 x 4.09 % = 1,400.825 / 52 = 26.939: 27
      {"single, weekly 1,000.00, two allowances", 144, 52, 2, 40, 25, "27.00"},
      // 26,000 - 19,125 - 2,500 = 4,375 x 4.09 % = 178.9375 / 52 = 3.441: 3
      {"head of household, weekly 500.00, one allowance", 146, 52, 1, 40, 12.5, "3.00"},
      // 78,000 - 12,750 = 65,250 x 4.09 % = 2,668.725 / 52 = 51.322: 51
      {"married, weekly 1,500.00, no allowance", 145, 52, 0, 40, 37.5, "51.00"},
      // semimonthly 3,000.00: 72,000 - 12,750 - 7,500 = 51,750 x 4.09 % = 2,116.575 / 24 = 88.191: 88
      {"married, semimonthly 3,000.00, three allowances", 145, 24, 3, 80, 37.5, "88.00"},
      // 10,400 - 12,750 below 0: nothing
      {"single, weekly 200.00", 144, 52, 0, 20, 10, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("NC", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

}  // namespace
