// Connecticut's schedules (connecticut.cpp) by the order of the Department of Revenue Services' Form
// TPG-211, Withholding Calculation Rules (2026): the exemption of the wages (Table A) off the annual
// wages, the tax over the brackets (Table B), plus the phase-out add-back (Table C) and the benefit
// recapture (Table D) of the wages, less the personal tax credit's decimal of that sum (Table E), over
// the pay periods. The rules' own amounts and worked example were not at hand: the tables below have
// the rules' form with amounts chosen, not quoted, each case worked by hand on them.
#include "tests/cvnpr/state_tables_fixture.h"

namespace {

class GrossConnecticut : public GrossStateTables {};

TEST_F(GrossConnecticut, AddBackAndRecaptureBeforeTheCredit) {
  state("CT", false);
  table(61, "CT", "Filing Status F",
        {{0, 2}, {10000, 4.5}, {50000, 5.5}, {100000, 6},
         {0, 15000, 0, 1}, {45000, 0, 0, 1},
         {0, 0.10, 0, 2}, {55000, 0.05, 0, 2}, {60000, 0, 0, 2},
         {56500, 25, 0, 3}, {61500, 50, 0, 3}, {66500, 75, 0, 3},
         {105000, 25, 0, 4}, {110000, 50, 0, 4}},
        [] { PRTT.CTFilingStatus = "F"; });
  // A table of 5 % from 0 whose exemption lines stand in for the employee's one exemption of 1,000.
  table(62, "CT", "Exemption and credit only",
        {{0, 5}, {0, 15000, 0, 1}, {60000, 0, 0, 1}, {0, 0.10, 0, 2}}, [] { PRTT.Exemption1 = 1000; });
  struct Case {
    const char* what;
    std::uint16_t table;
    int exemptions, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 57,200: exemption 0; 200 + 1,800 + 5.5 % x 7,200 = 2,396, + 25 added back = 2,421, less 0.05 of
      // it = 2,299.95 / 52 = 44.23 (the credit taken before the add-back would give 44.25)
      {"weekly 1,100.00: add-back and credit", 61, 0, 40, 27.5, "44.23"},
      // 62,400: 200 + 1,800 + 5.5 % x 12,400 = 2,682, + 50 = 2,732, no credit: / 52 = 52.54
      {"weekly 1,200.00: add-back, no credit", 61, 0, 40, 30, "52.54"},
      // 114,400: 200 + 1,800 + 2,750 + 6 % x 14,400 = 5,614, + 75 + 50 recaptured = 5,739 / 52 = 110.37
      {"weekly 2,200.00: add-back and recapture", 61, 0, 40, 55, "110.37"},
      // 26,000: (26,000 - 15,000) = 11,000: 200 + 45 = 245, less 0.10 = 220.50 / 52 = 4.24
      {"weekly 500.00: neither", 61, 0, 40, 12.5, "4.24"},
      // the exemption of the wages' line, 15,000, in place of the employee's 1,000:
      // (52,000 - 15,000) x 5 % = 1,850, less the credit line's 0.10 of it: 1,665 / 52 = 32.02
      {"weekly 1,000.00: the line's exemption, not the employee's", 62, 1, 40, 25, "32.02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("CT", c.table, 52, c.exemptions, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

}  // namespace
