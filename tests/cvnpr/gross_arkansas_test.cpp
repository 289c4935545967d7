// Arkansas's withholding formula (platform/gross/states/arkansas.cpp) by the table the program carries
// for 2026: the net taxable income at the midpoint of its 100 range, the formula's rows ("X % less
// $Y"), the annual tax to the dollar, 29 off for each exemption. The formula's own example first, then
// cases worked by hand.
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossArkansas : public CarriedStateTables {};

TEST_F(GrossArkansas, TheFormulasRowsOnTheMidpoint) {
  carried("AR");
  struct Case {
    const char* what;
    int periods, exemptions, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // Withholding Tax Formula (2026), its example: 2,127.00 monthly, two exemptions: 25,524 - 2,470 =
      // 23,054, midpoint 23,050; x 3.4 % - 287.97 = 495.73: 496; - 58 = 438 / 12 = 36.50
      {"the formula's example, monthly 2,127.00, two exemptions", 12, 2, 100, 21.27, "36.50"},
      // 41,600 - 2,470 = 39,130: 39,150 x 3.7 % - 367.16 = 1,081.39: 1,081 - 29 = 1,052 / 52 = 20.23
      {"weekly 800.00, one exemption", 52, 1, 40, 20, "20.23"},
      // 15,600 - 2,470 = 13,130: 13,150 x 3 % - 223.97 = 170.53: 171 / 52 = 3.288: 3.29
      {"weekly 300.00, none", 52, 0, 40, 7.5, "3.29"},
      // 98,800 - 2,470 = 96,330: 96,350, the row from 96,301: 369.90 - 16 x 10 = 209.90;
      // 96,350 x 3.7 % = 3,564.95 - 209.90 = 3,355.05: 3,355 - 58 = 3,297 / 52 = 63.403: 63.40
      {"weekly 1,900.00, two exemptions, in the transition rows", 52, 2, 40, 47.5, "63.40"},
      // 130,000 - 2,470 = 127,530, above 100,001 exact: x 3.7 % = 4,718.61 - 79.90 = 4,638.71: 4,639 / 52
      // = 89.211: 89.21
      {"weekly 2,500.00, none, exact income", 52, 0, 40, 62.5, "89.21"},
      // 13,000 - 2,470 = 10,530: 10,550 x 2 % - 111.98 = 99.02: 99 - 87 = 12 / 52 = 0.230: 0.23
      {"weekly 250.00, three exemptions", 52, 3, 40, 6.25, "0.23"},
      // the same with four: 99 - 116 below nothing
      {"weekly 250.00, four exemptions", 52, 4, 40, 6.25, "0.00"},
      // 7,800 - 2,470 = 5,330: 5,350 in the row of nothing
      {"weekly 150.00, one exemption", 52, 1, 20, 7.5, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("AR", 21, c.periods, c.exemptions, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The AR4EC's line 5 (the low income tax tables), which the program does not carry: a check of an
// employee claiming it stops, naming the employee, the state and the line, where the formula would
// withhold in its place (single, one exemption, 280.00 a week: 14,560 - 2,470 = 12,090: 12,050 x 3 % -
// 223.97 = 137.53: 138 - 29 = 109 / 52 = 2.096: 2.10); without the line the formula's 2.10.
TEST_F(GrossArkansas, LineFiveOfTheLowIncomeTablesStopsTheCheck) {
  carried("AR");
  ASSERT_TRUE(co.open(PRSC.file()));
  employee("AR", 21, 52, 1, 7);
  certificate("AR", [] { PRSC.Allowances1 = 1; });
  EXPECT_EQ(stateTax(40), "2.10");
  certificate("AR", [] {
    PRSC.Allowances1 = 1;
    PRSC.FilingStatus = "S";
  });
  EXPECT_EQ(refusal(40),
            "Employee 7 (Ann Smith): state AR: the employee's Arkansas AR4EC claims \"Line 5: Low Income Tax "
            "Tables\" (Single), whose tables the program does not carry: figure the employee's Arkansas tax by the "
            "Department's low income tax tables on a hand check, or clear the line on the employee's State tab");
}

}  // namespace
