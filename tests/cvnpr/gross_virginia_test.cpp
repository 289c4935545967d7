// Virginia's formula (platform/gross/states/virginia.cpp) by the carried 2026 tables: the personal and
// dependent exemptions (VA-4 line 1(a)) at 930 and those for age 65 and over or blindness (line 1(b)) at
// 800 each, after the standard deduction; the year's tax to the dollar. Each case worked by hand beside it.
#include "platform/gross/states/virginia.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossVirginia : public CarriedStateTables {};

// The Department of Taxation's own example (Income Tax Withholding Guide for Employers, July 2025 edition,
// page 22, as the open-withholding data set quotes it): John claims himself, his spouse and their three
// children, 5 personal exemptions; paid semimonthly, 2,649.00. 2,649 x 24 = 63,576 - [8,750 + 5 x 930]
// = 50,176; 720 + 5.75 % x 33,176 = 2,627.62, to the dollar 2,628; / 24 = 109.50. The same with his
// spouse blind (1 exemption at 800): 49,376; 720 + 5.75 % x 32,376 = 2,581.62: 2,582 / 24 = 107.583: 107.58.
TEST_F(GrossVirginia, TheDepartmentsExample) {
  carried("VA");
  employee("VA", 71, 24, 0, 2649);
  certificate("VA", [] { PRSC.Allowances1 = 5; });
  EXPECT_EQ(stateTax(1), "109.50");
  certificate("VA", [] {
    PRSC.Allowances1 = 5;
    PRSC.Allowances2 = 1;
  });
  EXPECT_EQ(stateTax(1), "107.58");
}

// 2026: weekly unless said, the standard deduction 8,750.
TEST_F(GrossVirginia, PersonalAndAgeOrBlindExemptionsAtTheirOwnValues) {
  carried("VA");
  struct Case {
    const char* what;
    int personal, ageBlind;  // the VA-4's counts; personal < 0: no VA-4, the employee's 3 state exemptions
    int hours;
    double rate;
    const char* expected;
    int periods = 52;
  } cases[] = {
      // 52,000 - 8,750 - 930 = 42,320; 720 + 5.75 % x 25,320 = 2,175.90: 2,176 / 52 = 41.846: 41.85
      {"1,000.00, one personal exemption", 1, 0, 40, 25, "41.85"},
      // 52,000 - 8,750 - 2 x 930 - 2 x 800 = 39,790; 720 + 5.75 % x 22,790 = 2,030.425: 2,030 / 52 =
      // 39.038: 39.04
      {"1,000.00, two personal, two age or blind", 2, 2, 40, 25, "39.04"},
      // no VA-4: 3 exemptions of the employee's row, all personal: 52,000 - 8,750 - 2,790 = 40,460;
      // 720 + 5.75 % x 23,460 = 2,068.95: 2,069 / 52 = 39.788: 39.79
      {"1,000.00, no certificate, three exemptions", -1, 0, 40, 25, "39.79"},
      // 20,800 - 9,680 = 11,120; 120 + 5 % x 6,120 = 426 / 52 = 8.192: 8.19
      {"400.00, one personal: the 5 % bracket", 1, 0, 40, 10, "8.19"},
      // 13,000 - 9,680 = 3,320; 60 + 3 % x 320 = 69.60: 70 / 52 = 1.346: 1.35
      {"250.00, one personal: the 3 % bracket", 1, 0, 20, 12.5, "1.35"},
      // 10,400 - 9,680 = 720 x 2 % = 14.40: 14 / 52 = 0.269: 0.27
      {"200.00, one personal: the 2 % bracket", 1, 0, 20, 10, "0.27"},
      // 10,400 - 9,680 - 800 < 0: nothing
      {"200.00, one personal, one age or blind", 1, 1, 20, 10, "0.00"},
      // biweekly: 80 h x 10.00 = 800.00 x 26 = 20,800 - 8,750 - 930 - 800 = 10,320; 120 + 5 % x 5,320 =
      // 386 / 26 = 14.846: 14.85
      {"biweekly 800.00, one personal, one age or blind", 1, 1, 80, 10, "14.85", 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("VA", 71, c.periods, 3, c.rate);
    if (c.personal < 0)
      certificate("VA", nullptr);
    else
      certificate("VA", [&] {
        PRSC.Allowances1 = static_cast<std::int16_t>(c.personal);
        PRSC.Allowances2 = static_cast<std::int16_t>(c.ageBlind);
      });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// An employee claiming age 65 or blind exemptions on a table without their value is not figured: the
// posting names him, the state and what the table lacks. Without such exemptions the table still serves.
TEST_F(GrossVirginia, AgeOrBlindExemptionsOnATableWithoutTheirValueAreRefused) {
  carried("VA");
  dropLines(71, suite::pay::kVirginiaAgeBlindExemption);
  employee("VA", 71, 52, 1, 25);
  certificate("VA", [] {
    PRSC.Allowances1 = 1;
    PRSC.Allowances2 = 2;
  });
  const std::string why = refusal(40);
  EXPECT_NE(why.find("state VA: the employee's Virginia VA-4 claims 2 exemptions for age 65 and over or "
                     "blindness, and the withholding table \"Virginia\" has no value for them (a line of type 60"),
            std::string::npos)
      << why;
  certificate("VA", [] { PRSC.Allowances1 = 1; });
  EXPECT_EQ(stateTax(40), "41.85");
}

}  // namespace
