// Idaho by the carried tables (the common calculator): the annual wages over the status's table, to the
// whole dollar. From 23 July 2026 (EPB00744 of July 23, 2026, tables 150 and 151) nothing up to 16,100
// single or 32,200 married and 5.3 % above, the ID W-4 allowance worth nothing since the child tax
// credit's sunset; until then (the table of April 28, 2025, tables 148 and 149) nothing up to 15,000 or
// 30,000, and 3,868 an allowance. Worked by hand.
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "platform/rt/datetime.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossIdaho : public CarriedStateTables {};

// The annual wages over the status's table (allowances take off nothing), divided by the periods, to the
// dollar: checks of 24 July 2026.
TEST_F(GrossIdaho, TheAnnualWagesOverTheStatusTableToTheDollar) {
  carried("ID");
  end = rt::date(7, 24, 2026);
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 - 16,100 = 35,900 x 5.3 % = 1,902.70 / 52 = 36.590: 37 (the allowance takes off nothing)
      {"single, weekly 1,000.00, one allowance", 150, 52, 1, 40, 25, "37.00"},
      // 78,000 - 32,200 = 45,800 x 5.3 % = 2,427.40 / 52 = 46.681: 47
      {"married, weekly 1,500.00, two allowances", 151, 52, 2, 40, 37.5, "47.00"},
      // 20 h x 16.00 = 320.00: 16,640 - 16,100 = 540 x 5.3 % = 28.62 / 52 = 0.550: 1
      {"single, weekly 320.00, no allowance", 150, 52, 0, 20, 16, "1.00"},
      // 26,000 below 32,200: nothing
      {"married, weekly 500.00, three allowances", 151, 52, 3, 40, 12.5, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("ID", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// A check of 22 July 2026 is figured by the table in force until the revision, whichever edition the
// employee's row names: each allowance 3,868 off the annual wages, nothing up to 15,000 (married 30,000).
TEST_F(GrossIdaho, BeforeTheRevisionTheEarlierTable) {
  carried("ID");
  end = rt::date(7, 22, 2026);
  expectStateTaxes("ID", {
      // 52,000 - 3,868 = 48,132 - 15,000 = 33,132 x 5.3 % = 1,755.996 / 52 = 33.769: 34
      {"single, weekly 1,000.00, one allowance", 150, 1, 40, 25, "34.00"},
      // 78,000 - 7,736 = 70,264 - 30,000 = 40,264 x 5.3 % = 2,133.992 / 52 = 41.038: 41
      {"married, weekly 1,500.00, two allowances", 149, 2, 40, 37.5, "41.00"},
  });
  // the next day's check takes the revision: 52,000 - 16,100 = 35,900 x 5.3 % = 1,902.70 / 52 = 36.590: 37
  end = rt::date(7, 23, 2026);
  expectStateTaxes("ID", {{"single, weekly 1,000.00, one allowance, 23 July", 148, 1, 40, 25, "37.00"}});
}

}  // namespace
