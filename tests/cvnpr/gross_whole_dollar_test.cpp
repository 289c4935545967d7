// A state that withholds to the whole dollar ("Round withholding amounts to nearest dollar") rounds the
// period's exact tax once: an exact 4.499 is 4, never 4.50 first and then 5. The states as the program
// carries them for 2026, through the common calculator (Kansas, Idaho) and a state's own method (Maine,
// Oregon, whose figures fall on a half too).
// No federal tax nor FICA on these checks (the fixture's employee). Each case worked by hand beside it.
// And a figure falling on a half, each whole-dollar state by its own method (the common calculator where
// it has none) on a flat 5 % table keyed for it: the publications found say to round to the nearest whole
// dollar (Missouri's Employer's Tax Guide: "round the amounts that you withhold from your employees to the
// nearest whole dollar"; the carried files cite each state's) and none found drops a half, so a half goes
// up and a figure under it down.
#include "platform/rt/datetime.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossWholeDollar : public CarriedStateTables {};
class GrossWholeDollarHalf : public GrossStateTables {};

TEST_F(GrossWholeDollar, TheExactTaxIsRoundedOnceToTheDollar) {
  for (const char* state : {"KS", "ID", "ME", "OR"}) carried(state);
  // Idaho's figures below are its revision of 23 July 2026, Maine's its revision of 13 August 2026:
  // checks of 14 August.
  end = rt::date(8, 14, 2026);
  struct Case {
    const char* state;
    const char* what;
    std::uint16_t table;
    int allowances, hours;
    double rate;
    const char* expected;
    int periods = 52;
  } cases[] = {
      // Kansas, KW-100's percentage method: 40 h x 8.30 = 332.00 x 52 = 17,264 - 9,160 = 8,104 - 3,605 =
      // 4,499 x 5.2 % = 233.948 / 52 = 4.4990: 4 (to the cent first, 4.50, would make 5)
      {"KS", "single, one allowance, weekly 332.00", 133, 1, 40, 8.30, "4.00"},
      // Idaho, EPB00744's table of 23 July 2026: 469.94 x 52 = 24,436.88 - 16,100 = 8,336.88 x 5.3 % = 441.85464 / 52 =
      // 8.4972: 8 (not 8.50 and then 9)
      {"ID", "single, weekly 469.94", 150, 0, 1, 469.94, "8.00"},
      // 470.00 x 52 = 24,440 - 16,100 = 8,340 x 5.3 % = 442.02 / 52 = 8.5004: 9
      {"ID", "single, weekly 470.00, just above the half", 150, 0, 1, 470.00, "9.00"},
      // Maine, its own method (withholding tables revised August 2026, percentage method): 40 h x 17.60 = 704.00 x 52 =
      // 36,608 - 12,850 = 23,758 x 5.8 % = 1,377.964 / 52 = 26.4993: 26 (not 26.50 and then 27)
      {"ME", "single, no allowance, weekly 704.00", 101, 0, 40, 17.60, "26.00"},
      // Oregon, formula 150-206-436 (2026), on a half: 50 h x 25.75 = 1,287.50 x 52 = 66,950 (no federal tax)
      // - 2,910 = 64,040; 678 + 8.75 % x 52,640 = 5,284 - 2 x 263 = 4,758 / 52 = 91.50: 92
      {"OR", "single, two allowances, weekly 1,287.50", 41, 2, 50, 25.75, "92.00"},
      // semimonthly 736.25 x 24 = 17,670 - 2,910 = 14,760; 678 + 8.75 % x 3,360 = 972, its one allowance's 263
      // off and the credit of 263 added at wages of 50,000 or less: 972 / 24 = 40.50: 41
      {"OR", "single, one allowance, semimonthly 736.25", 41, 1, 1, 736.25, "41.00", 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    expectStateTaxes(c.state, {{c.what, c.table, c.allowances, c.hours, c.rate, c.expected, c.periods}});
  }
}

// The pay period's tax of the states rounding it to the dollar ("Round withholding amounts to nearest
// dollar"), weekly.
TEST_F(GrossWholeDollarHalf, EachStatesHalfGoesUp) {
  struct Case {
    const char* what;
    int hours;
    double rate;
    const char* expected;
  } cases[] = {
      {"40 x 39.25 = 1,570.00 x 5 % = 78.50: a half, up", 40, 39.25, "79.00"},
      {"40 x 38.75 = 1,550.00 x 5 % = 77.50: a half, up (not to the even dollar)", 40, 38.75, "78.00"},
      {"20 x 78.49 = 1,569.80 x 5 % = 78.49: under the half, down", 20, 78.49, "78.00"},
      {"20 x 78.51 = 1,570.20 x 5 % = 78.51: over the half, up", 20, 78.51, "79.00"},
  };
  std::uint16_t tableId = 60;
  // Oregon takes its allowances from the tax ("T"); the others from the wages. No allowances here.
  for (const char* id : {"ID", "KS", "ME", "MN", "MO", "MS", "MT", "NC", "ND", "OK", "OR", "WV"}) {
    SCOPED_TRACE(id);
    state(id, true, std::string(id) == "OR" ? "T" : "G");
    table(++tableId, id, "Flat", {{0, 5}});
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      employee(id, tableId, 52, 0, c.rate);
      EXPECT_EQ(stateTax(c.hours), c.expected);
    }
  }
}

// Virginia and Arkansas take the year's tax to the dollar and withhold its part a period to the cent:
// paid once a year, the year's tax is the check's. Arkansas's table keeps its midpoint line (type 86),
// here from 0, so that no income is moved to a midpoint.
TEST_F(GrossWholeDollarHalf, TheYearsTaxToTheDollarHalfGoesUp) {
  struct Case {
    const char* what;
    int hours;
    double rate;
    const char* expected;
  } cases[] = {
      {"a year of 1,570.00 x 5 % = 78.50: 79", 40, 39.25, "79.00"},
      {"a year of 1,550.00 x 5 % = 77.50: 78", 40, 38.75, "78.00"},
      {"a year of 1,569.80 x 5 % = 78.49: 78", 20, 78.49, "78.00"},
  };
  std::uint16_t tableId = 80;
  for (const char* id : {"VA", "AR"}) {
    SCOPED_TRACE(id);
    state(id, false);
    std::vector<StateTableLine> lines{{0, 5}};
    if (std::string(id) == "AR") lines.push_back({0, 0, 0, 86});
    table(++tableId, id, "Flat", lines);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      employee(id, tableId, 1, 0, c.rate);
      EXPECT_EQ(stateTax(c.hours), c.expected);
    }
  }
}

}  // namespace
