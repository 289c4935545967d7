// Ohio by the carried tables (the common calculator): the annual wages less 650 an IT 4 exemption over
// the annual table's "$X plus Y %" lines, to the cent. The carried figures are the optional computer
// formula of August 1, 2026 (table 143) and, for checks until 31 July 2026, that of October 1, 2025
// (table 142); worked by hand.
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "platform/rt/datetime.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossOhio : public CarriedStateTables {};

// The annual wages less 650 an exemption; the line's published tax on its minimum plus its rate on the
// excess: checks of 7 August 2026.
TEST_F(GrossOhio, TheAnnualTableFromEachLinesPublishedTax) {
  carried("OH");
  end = rt::date(8, 7, 2026);
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 - 650 = 51,350: 416.80 + 2.99 % x 25,300 = 416.80 + 756.47 = 1,173.27 / 52 = 22.563: 22.56
      {"weekly 1,000.00, one exemption", 143, 52, 1, 40, 25, "22.56"},
      // 26,000 x 1.60 % = 416.00 / 52 = 8.00
      {"weekly 500.00, no exemption", 143, 52, 0, 40, 12.5, "8.00"},
      // 130,000 - 1,300 = 128,700: 2,627.91 + 3.40 % x 28,700 = 2,627.91 + 975.80 = 3,603.71 / 52 = 69.302: 69.30
      {"weekly 2,500.00, two exemptions", 143, 52, 2, 50, 50, "69.30"},
      // 5,200 - 650 = 4,550 x 1.60 % = 72.80 / 52 = 1.40
      {"weekly 100.00, one exemption", 143, 52, 1, 10, 10, "1.40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("OH", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// A check of 31 July 2026 is figured by the formula of October 1, 2025, whichever edition the employee's
// row names; the next day's by that of August 1, 2026.
TEST_F(GrossOhio, UntilAugustTheFormulaOfOctober2025) {
  carried("OH");
  end = rt::date(7, 31, 2026);
  expectStateTaxes("OH", {
      // 52,000 - 650 = 51,350: 462.39 + 2.99 % x 25,300 = 462.39 + 756.47 = 1,218.86 / 52 = 23.439: 23.44
      {"weekly 1,000.00, one exemption", 143, 1, 40, 25, "23.44"},
      // 130,000 - 1,300 = 128,700: 2,673.50 + 3.64 % x 28,700 = 2,673.50 + 1,044.68 = 3,718.18 / 52 = 71.503: 71.50
      {"weekly 2,500.00, two exemptions", 142, 2, 50, 50, "71.50"},
      // 26,000 x 1.775 % = 461.50 / 52 = 8.875: 8.88
      {"weekly 500.00, no exemption", 143, 0, 40, 12.5, "8.88"},
  });
  end = rt::date(8, 1, 2026);
  // 52,000 - 650 = 51,350: 416.80 + 2.99 % x 25,300 = 1,173.27 / 52 = 22.563: 22.56
  expectStateTaxes("OH", {{"weekly 1,000.00, one exemption, 1 August", 142, 1, 40, 25, "22.56"}});
}

}  // namespace
