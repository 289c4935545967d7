// Utah's formula (utah.cpp), on tables keyed from Utah State Tax Commission, Publication 14,
// Withholding Tax Guide (revised 4/26, for pay periods beginning on or after 1 June 2026), each case
// worked by hand beside it.
#include "platform/rt/datetime.h"
#include "platform/gross/figures.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossUtah : public CarriedStateTables {};

// Schedule 1, weekly: 4.45 % of the wages, less the allowance (single 9, married 19) reduced by 1.3 %
// of the wages above 180 (married 360). The clerk keys the weekly schedule's amounts a year at a time
// (x 52): the rate, the base allowance 468 / 988 and the wages above which it is reduced 9,360 /
// 18,720. A monthly payroll takes a table keyed from the monthly schedule (Schedule 4: single 40 over
// 779, x 12: 480 over 9,348), as the publication's schedules are rounded period by period. A Utah
// table keeps no lines: the formula needs none.
TEST_F(GrossUtah, ByPublication14) {
  state("UT", false);
  auto utah = [](double rate, long perAllowance, long allowance, long above) {
    return [=] {
      PRTT.GAPercent1 = rate;
      PRTT.Exemption1 = perAllowance;
      PRTT.Exemption2 = allowance;
      PRTT.StdTaxCredit = above;
      PRTT.GAPercent2 = 1.3;
    };
  };
  table(41, "UT", "Single", {}, utah(4.45, 0, 468, 9360));
  table(42, "UT", "Married", {}, utah(4.45, 0, 988, 18720));
  table(43, "UT", "Single Monthly", {}, utah(4.45, 0, 480, 9348));
  // Keyed with other figures: 4.5 %, a base allowance of 954 reduced above 9,541, and 100 an allowance.
  table(44, "UT", "Single 4.5", {}, utah(4.5, 100, 954, 9541));
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 500.00 x 4.45 % = 22.25; 9 - 1.3 % x (500 - 180) = 4.84; 22.25 - 4.84 = 17.41
      {"single, weekly 500.00", 41, 52, 0, 20, 25, "17.41"},
      // 1,000.00 x 4.45 % = 44.50; 19 - 1.3 % x (1,000 - 360) = 10.68; 44.50 - 10.68 = 33.82
      {"married, weekly 1,000.00", 42, 52, 0, 40, 25, "33.82"},
      // 1,500.00 x 4.45 % = 66.75; 9 - 1.3 % x 1,320 = -8.16, no allowance left: 66.75
      {"single, weekly 1,500.00, the allowance used up", 41, 52, 0, 50, 30, "66.75"},
      // Schedule 4: 3,000.00 x 4.45 % = 133.50; 40 - 1.3 % x (3,000 - 779) = 11.127; 122.373
      {"single, monthly 3,000.00", 43, 12, 0, 100, 30, "122.37"},
      // 52,000 x 4.5 % = 2,340; the allowance 954 less (52,000 - 9,541) x 1.3 % = 551.967 leaves 402.033;
      // 2,340 - 402.033 = 1,937.967 a year / 52 = 37.27
      {"weekly 1,000.00, no allowance, other figures", 44, 52, 0, 40, 25, "37.27"},
      // two allowances at 100: 954 + 200 = 1,154 - 551.967 = 602.033; 2,340 - 602.033 = 1,737.967 / 52 = 33.42
      {"weekly 1,000.00, two allowances at 100.00", 44, 52, 2, 40, 25, "33.42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("UT", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The schedule the program carries from 1 June 2026 (Publication 14 revised 4/26, annual): 4.45 %, the
// base allowance 485 (married 970) reduced by 1.3 % of the annual wages above 9,348 (married 18,696).
// The employee's allowances count for nothing. Checks of 12 June 2026.
TEST_F(GrossUtah, ByTheCarriedSchedule) {
  carried("UT");
  end = rt::date(6, 12, 2026);
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 x 4.45 % = 2,314; 485 - 1.3 % x (52,000 - 9,348) = 485 - 554.476: none left; 2,314 / 52 = 44.50
      {"single, weekly 1,000.00", 41, 52, 2, 40, 25, "44.50"},
      // 15,600 x 4.45 % = 694.20; 485 - 1.3 % x 6,252 = 403.724; 290.476 / 52 = 5.586: 5.59
      {"single, weekly 300.00", 41, 52, 0, 20, 15, "5.59"},
      // 26,000 x 4.45 % = 1,157; 970 - 1.3 % x (26,000 - 18,696) = 875.048; 281.952 / 52 = 5.422: 5.42
      {"married, weekly 500.00", 42, 52, 0, 40, 12.5, "5.42"},
      // the same year biweekly: 281.952 / 26 = 10.844: 10.84
      {"married, biweekly 1,000.00", 42, 26, 0, 80, 12.5, "10.84"},
      // 15,600 x 4.45 % = 694.20 below the whole allowance of 970: nothing
      {"married, weekly 300.00", 42, 52, 0, 20, 15, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("UT", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// Until 31 May 2026 the schedule of 1 June 2025: 4.50 %, the base allowance 450 (married 900) reduced by
// 1.3 % of the annual wages above 9,107 (married 18,213); whichever edition the employee's row names.
TEST_F(GrossUtah, UntilJuneTheScheduleOf2025) {
  carried("UT");
  end = rt::date(5, 29, 2026);
  expectStateTaxes("UT", {
      // 15,600 x 4.50 % = 702.00; 450 - 1.3 % x (15,600 - 9,107) = 450 - 84.409 = 365.591; 336.409 / 52 = 6.469: 6.47
      {"single, weekly 300.00", 41, 0, 20, 15, "6.47"},
      // 26,000 x 4.50 % = 1,170.00; 900 - 1.3 % x (26,000 - 18,213) = 900 - 101.231 = 798.769; 371.231 / 52 = 7.139: 7.14
      {"married, weekly 500.00", 40, 0, 40, 12.5, "7.14"},
      // 52,000 x 4.50 % = 2,340.00; 450 - 1.3 % x 42,893 = 450 - 557.609: none left; 2,340 / 52 = 45.00
      {"single, weekly 1,000.00", 39, 0, 40, 25, "45.00"},
  });
  // 1 June takes the revision: 694.20 - 403.724 = 290.476 / 52 = 5.586: 5.59
  end = rt::date(6, 1, 2026);
  expectStateTaxes("UT", {{"single, weekly 300.00, 1 June", 39, 0, 20, 15, "5.59"}});
}

// The revision of 4/26 is in force for the pay periods beginning on or after 1 June 2026: a check is
// figured by it where its pay period begins on or after that day, whenever it is paid; a period that
// began in May keeps the schedule before it. Single, 300.00 a week (15,600 a year): by the revision
// 290.476 / 52 = 5.586: 5.59; before it 336.409 / 52 = 6.469: 6.47 (see the tests above); 600.00 a two
// weeks: 290.476 / 26 = 11.172: 11.17 and 336.409 / 26 = 12.939: 12.94; 650.00 semimonthly and 1,300.00
// monthly (15,600 a year again): 290.476 / 24 = 12.103: 12.10, 336.409 / 12 = 28.034: 28.03.
TEST_F(GrossUtah, ThePayPeriodsFirstDayChoosesTheRevision) {
  carried("UT");
  struct Case {
    const char* what;
    int periods;
    long periodEnd, paid;
    int hours;
    const char* expected;
  } cases[] = {
      {"the week of 31 May to 6 June, paid 5 June", 52, rt::date(6, 6, 2026), rt::date(6, 5, 2026), 20, "6.47"},
      {"the week of 30 May to 5 June, paid 5 June", 52, rt::date(6, 5, 2026), rt::date(6, 5, 2026), 20, "6.47"},
      {"the week of 1 to 7 June, paid 5 June", 52, rt::date(6, 7, 2026), rt::date(6, 5, 2026), 20, "5.59"},
      {"the week of 6 to 12 June, paid 12 June", 52, rt::date(6, 12, 2026), rt::date(6, 12, 2026), 20, "5.59"},
      {"two weeks of 30 May to 12 June, paid 12 June", 26, rt::date(6, 12, 2026), rt::date(6, 12, 2026), 40, "12.94"},
      {"two weeks of 13 to 26 June, paid 26 June", 26, rt::date(6, 26, 2026), rt::date(6, 26, 2026), 40, "11.17"},
      {"the half month of 1 to 15 June, paid 12 June", 24, rt::date(6, 15, 2026), rt::date(6, 12, 2026), 26, "12.10"},
      {"the month of May, paid 1 June", 12, rt::date(5, 31, 2026), rt::date(6, 1, 2026), 52, "28.03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("UT", 39, c.periods, 0, 15);
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = c.paid;
    in.periodEnd = c.periodEnd;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(c.hours);
    if (c.periods == 24) l.regRate = 25;   // 26 h x 25.00 = 650.00
    if (c.periods == 12) l.regRate = 25;   // 52 h x 25.00 = 1,300.00
    in.lines.push_back(l);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    EXPECT_EQ(r.state.toString(2), c.expected);
  }
}

// The first day of a pay period from its last day and the pay periods a year.
TEST(PayPeriodStart, FromThePeriodsLastDay) {
  const struct {
    long periods, end, start;
  } cases[] = {
      {52, rt::date(6, 6, 2026), rt::date(5, 31, 2026)},  {26, rt::date(6, 12, 2026), rt::date(5, 30, 2026)},
      {24, rt::date(6, 15, 2026), rt::date(6, 1, 2026)},  {24, rt::date(6, 30, 2026), rt::date(6, 16, 2026)},
      {12, rt::date(5, 31, 2026), rt::date(5, 1, 2026)},  {12, rt::date(6, 20, 2026), rt::date(5, 21, 2026)},
      {12, rt::date(3, 30, 2026), rt::date(3, 1, 2026)},  {4, rt::date(6, 30, 2026), rt::date(4, 1, 2026)},
      {1, rt::date(12, 31, 2026), rt::date(1, 1, 2026)},  {52, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(suite::pay::figurePeriodStart(c.end, c.periods), c.start) << c.periods << " periods ending " << c.end;
}

}  // namespace
