// Alabama's withholding formula (platform/gross/states/alabama.cpp) by the tables the program carries:
// the standard deduction that falls by steps of wages, the personal exemption of each A-4 status, the
// dependents' exemption whose value falls as the wages rise, the federal tax withheld taken off. The
// department publishes no worked example of its formula; each case is worked by hand beside it.
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "platform/gross/states/alabama.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

using rt::Decimal;

class GrossAlabama : public CarriedStateTables {};

// The standard deduction chart: single 3,000 for gross wages of 0 to 25,999, 25 less for each 500 above
// it or part of 500 (26,000 to 26,499: 2,975), never below 2,500; married filing separately 4,250 to
// 12,999, 88 less for each 250 above it (13,000 to 13,249: 4,162); married filing jointly 8,500 to 25,999,
// 175 less for each 500 (26,000 to 26,499: 8,325), never below 5,000.
TEST_F(GrossAlabama, TheStandardDeductionFallsByStepsOrPartOfOne) {
  carried("AL");
  struct Case {
    std::uint16_t table;
    const char* wages;
    const char* expected;
  } cases[] = {
      {82, "25999.00", "3000.00"},  // the chart's first row: all of it
      {82, "26000.00", "2975.00"},  // its second row, 26,000 to 26,499: one step
      {82, "26499.00", "2975.00"},  // one whole step
      {82, "26500.00", "2950.00"},  // and part of the second (26,500 to 26,999)
      {82, "35499.00", "2525.00"},  // 19 steps: 3,000 - 475
      {82, "35999.00", "2500.00"},  // 20 steps: 3,000 - 500
      {82, "90000.00", "2500.00"},  // never below 2,500
      {83, "12999.00", "4250.00"},  // married filing separately, the first row
      {83, "13000.00", "4162.00"},  // 13,000 to 13,249: one step of 88
      {83, "17999.00", "2500.00"},  // 20 steps: 4,250 - 1,760 = 2,490, raised to 2,500
      {84, "26999.00", "8150.00"},  // married: 1,000 above 25,999, 2 steps of 175
      {84, "33280.00", "5875.00"},  // 7,281 above: 14 steps and part of one, 15 x 175 = 2,625
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wages);
    ASSERT_TRUE(suite::pay::taxTableRow(c.table));
    const std::vector<suite::pay::TaxBracket> lines = suite::pay::taxTableAllLines(c.table);
    Decimal wages;
    ASSERT_TRUE(Decimal::parse(c.wages, wages));
    EXPECT_EQ(suite::pay::alabamaStandardDeduction(lines, wages).toString(2), c.expected);
  }
}

// A week's check on each status, weekly (52). Taxable = gross wages - federal tax withheld - standard
// deduction - personal exemption - dependents; single and the rest: 2 % to 500, 10 + 4 % to 3,000,
// 110 + 5 % above; married: 2 % to 1,000, 20 + 4 % to 6,000, 220 + 5 % above; / 52 to the cent.
TEST_F(GrossAlabama, EachStatusByTheCarriedTables) {
  carried("AL");
  struct Case {
    const char* what;
    std::uint16_t table;
    int dependents, hours;
    double rate, federal;
    const char* expected;
  } cases[] = {
      // 26,000 - 1,560 - (3,000 - 25 = 2,975) - 1,500 = 19,965; 110 + 5 % x 16,965 = 958.25 / 52 =
      // 18.428: 18.43
      {"single, weekly 500.00, federal 30.00", 82, 0, 40, 12.5, 30, "18.43"},
      // 33,280 - 1,813.76 (34.88 x 52) - (8,500 - 15 x 175 = 5,875) - 3,000 - 1,000 = 21,591.24; 220 + 5 %
      // x 15,591.24 = 999.562 / 52 = 19.222: 19.22 (the slide from 23,000: 5,000, 20.06)
      {"married, weekly 640.00, one dependent, federal 34.88", 84, 1, 40, 16, 34.88, "19.22"},
      // 52,000 - 3,120 - 5,000 (the least) - 3,000 - 2 x 500 (above 50,000) = 39,880; 220 + 5 % x
      // 33,880 = 1,914 / 52 = 36.807: 36.81
      {"married, weekly 1,000.00, two dependents, federal 60.00", 84, 2, 40, 25, 60, "36.81"},
      // 49,920 - 5,000 - 3,000 - 1,000 (not above 50,000) = 40,920; 220 + 5 % x 34,920 = 1,966 / 52 =
      // 37.807: 37.81
      {"married, weekly 960.00, one dependent at 1,000", 84, 1, 40, 24, 0, "37.81"},
      // 23,920 not above 25,999: all of 5,200; 23,920 - 520 - 5,200 - 3,000 - 1,000 = 14,200; 110 + 5 % x
      // 11,200 = 670 / 52 = 12.885: 12.88
      {"head of family, weekly 460.00, one dependent, federal 10.00", 85, 1, 40, 11.5, 10, "12.88"},
      // 13,000: one step of 88 above 12,999: 4,162; 13,000 - 4,162 - 1,500 = 7,338; 110 + 5 % x 4,338 =
      // 326.90 / 52 = 6.287: 6.29
      {"married filing separately, weekly 250.00", 83, 0, 20, 12.5, 0, "6.29"},
      // "0": 15,600 - 260 - 3,000 - no personal exemption = 12,340; 110 + 5 % x 9,340 = 577 / 52 =
      // 11.096: 11.10
      {"zero, weekly 300.00, federal 5.00", 81, 0, 40, 7.5, 5, "11.10"},
      // 104,000 - 15,600 - 2,500 - 1,500 - 3 x 300 (above 100,000) = 83,500; 110 + 5 % x 80,500 = 4,135
      // / 52 = 79.519: 79.52
      {"single, weekly 2,000.00, three dependents, federal 300.00", 82, 3, 40, 50, 300, "79.52"},
      // 5,200 - 260 - 3,000 - 1,500 = 440 x 2 % = 8.80 / 52 = 0.169: 0.17
      {"single, weekly 100.00, federal 5.00", 82, 0, 10, 10, 5, "0.17"},
      // The walk's cases (tests/host/state_walk/AL.txt), with the federal tax they post:
      // 52,000 - 4,060.16 - 2,500 - 1,500 - 500 = 43,439.84; 110 + 5 % x 40,439.84 = 2,131.992 / 52 =
      // 40.99985: 41.00
      {"single, weekly 1,000.00, one dependent, federal 78.08", 82, 1, 40, 25, 78.08, "41.00"},
      // 24,960 not above 25,999: all of 5,200; 24,960 - 886.08 - 5,200 - 3,000 - 3,000 = 12,873.92; 110 +
      // 5 % x 9,873.92 = 603.696 / 52 = 11.609: 11.61
      {"head of family, weekly 480.00, three dependents, federal 17.04", 85, 3, 40, 12, 17.04, "11.61"},
      // 23,400 - 730.08 - 2,500 - 1,500 = 18,669.92; 110 + 5 % x 15,669.92 = 893.496 / 52 = 17.182: 17.18
      {"married filing separately, weekly 450.00, federal 14.04", 83, 0, 30, 15, 14.04, "17.18"},
      // 5,200 - 3,000 - 3,000 below nothing: 0.00
      {"married, weekly 100.00", 84, 0, 10, 10, 0, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("AL", c.table, 52, c.dependents, c.rate, c.federal);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// A table a clerk keys herself without the formula's slide line would never let the deduction fall:
// the posting stops naming the employee, the state and the line, and writes nothing.
TEST_F(GrossAlabama, ATableWithoutTheFormulasLinesStopsTheCheck) {
  state("AL", false);
  table(9, "AL", "Keyed Single", {{0, 2}, {500, 4}, {3000, 5}}, [] {
    PRTT.StDedAmt = 3000;
    PRTT.Exemption1 = 1500;
  });
  employee("AL", 9, 52, 0, 12.5);
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  suite::pay::PayLine l;
  l.regHours = Decimal(40);
  in.lines.push_back(l);
  suite::pay::PayResult r;
  EXPECT_FALSE(suite::pay::computeEntry(in, r));
  EXPECT_EQ(r.missing, "Employee 7 (Ann Smith): state AL: the Alabama table \"Keyed Single\" has no line of the "
                       "standard deduction's fall (type 80), as the carried Alabama tables have");
}

}  // namespace
