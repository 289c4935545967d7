// A state that withholds to the whole dollar ("Round withholding amounts to nearest dollar") rounds the
// period's exact tax once: an exact 4.499 is 4, never 4.50 first and then 5. The states as the program
// carries them for 2026, through the common calculator (Kansas, Idaho) and a state's own method (Maine).
// No federal tax nor FICA on these checks (the fixture's employee). Each case worked by hand beside it.
#include "platform/rt/datetime.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossWholeDollar : public CarriedStateTables {};

TEST_F(GrossWholeDollar, TheExactTaxIsRoundedOnceToTheDollar) {
  for (const char* state : {"KS", "ID", "ME"}) carried(state);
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    expectStateTaxes(c.state, {{c.what, c.table, c.allowances, c.hours, c.rate, c.expected}});
  }
}

}  // namespace
