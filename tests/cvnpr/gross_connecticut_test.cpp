// Connecticut's schedules (states/common.cpp) by the order of the Department of Revenue Services' Form
// TPG-211, Withholding Calculation Rules (2026): the exemption of the wages (Table A) off the annual
// wages, the tax over the brackets (Table B), plus the phase-out add-back (Table C) and the benefit
// recapture (Table D) of the wages, less the personal tax credit's decimal of that sum (Table E), over
// the pay periods. The first test's tables have the rules' form with amounts chosen, each case worked
// by hand on them; the second's are the rules' own tables of 2026 (Rev. 12/25) as the program carries
// them. TPG-211 prints no worked example. The CT-W4's line 3 is Connecticut's method's own
// (states/connecticut.cpp).
#include "platform/gross/certificates.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossConnecticut : public CarriedStateTables {};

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

// The carried tables of TPG-211 (2026, Rev. 12/25), one a withholding code of the CT-W4 (tables 91 A,
// 92 B, 93 C, 94 D, 95 F), worked by hand from the printed tables. A salary on a row's upper bound belongs
// to that row ("more than X, less than or equal to Y").
TEST_F(GrossConnecticut, ByTheCarriedTables) {
  carried("CT");
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000: exemption 0 (above 44,000); 2,000 + 5.5 % x 2,000 = 2,110; no add-back (56,500); credit
      // 0.10 (33,300 to 60,000): 1,899 / 52 = 36.519
      {"F, weekly 1,000.00", 95, 52, 40, 25, "36.52"},
      // 52,000: exemption 0 (above 35,000); 2,110 + add-back 25 (50,250 to 52,750) = 2,135; credit 0.02
      // (51,500 to 52,000): 2,092.30 / 52 = 40.236
      {"A, weekly 1,000.00", 91, 52, 40, 25, "40.24"},
      // the same with no exemption and no credit: 2,135 / 52 = 41.057
      {"D, weekly 1,000.00", 94, 52, 40, 25, "41.06"},
      // 52,000: exemption 24,000 - 4 x 1,000 = 20,000; 32,000: 400 + 4.5 % x 12,000 = 940; credit 0.11
      // (51,500 to 52,000): 836.60 / 52 = 16.088
      {"C, weekly 1,000.00", 93, 52, 40, 25, "16.09"},
      // 83,200: exemption 0 (above 56,000); 3,200 + 5.5 % x 3,200 = 3,376, + add-back 80 (82,500 to
      // 86,500) = 3,456; no credit (above 78,500): / 26 = 132.923
      {"B, biweekly 3,200.00", 92, 26, 80, 40, "132.92"},
      // 20,800, on the upper bound of the 0.55 row (20,300 to 20,800): 5,800 x 2 % = 116 x 0.45 = 52.20
      // / 52 = 1.003 (the next row's 0.50 would give 1.12)
      {"F, weekly 400.00, on a credit row's bound", 95, 52, 20, 20, "1.00"},
      // 24,000, on the bound of the first exemption row: 12,000 off (not 11,000); 200 + 4.5 % x 2,000 =
      // 290; credit 0.15 (21,500 to 25,000): 246.50 / 12 = 20.541
      {"A, monthly 2,000.00, on an exemption row's bound", 91, 12, 100, 20, "20.54"},
      // 208,000: 10,750 + 6.5 % x 8,000 = 11,270, + add-back 250 + recapture 430 (205,000 to 210,000:
      // 250, then 2 x 90) = 11,950 / 52 = 229.807
      {"F, weekly 4,000.00, recaptured", 95, 52, 40, 100, "229.81"},
      // 520,000: 28,000 + 6.9 % x 20,000 = 29,380, + add-back 500 + recapture 500 + 12 x 180 = 2,660
      // (510,000 to 520,000) = 32,540 / 52 = 625.769
      {"C, weekly 10,000.00, second recapture", 93, 52, 40, 250, "625.77"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("CT", c.table, c.periods, 0, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
  // The CT-W4's line 2 adds to the period's tax; withholding code E withholds nothing.
  employee("CT", 95, 52, 0, 25);
  certificate("CT", [] { PRSC.AdditionalWithholding = rt::Decimal(10); });
  EXPECT_EQ(stateTax(40), "46.52");
  certificate("CT", [] { PRSC.Exempt = 1; });
  EXPECT_EQ(stateTax(40), "0.00");
}

// The CT-W4's line 3, the reduced withholding amount a pay period, comes off the period's tax the code
// figures, never below 0. Code F, weekly 931.00: 48,412 a year, exemption 0 (above 44,000); 200 + 4.5 %
// x 38,412 = 1,928.54; credit 0.10 (33,300 to 60,000): 1,735.686 / 52 = 33.3786: 33.38.
TEST_F(GrossConnecticut, LineThreeReducesThePeriodsTax) {
  carried("CT");
  employee("CT", 95, 52, 0, 46.55);
  certificate("CT", nullptr);
  EXPECT_EQ(stateTax(20), "33.38");
  const struct {
    const char* what;
    long reduced, additional;
    const char* expected;
  } cases[] = {
      {"line 3 of 10.00: 33.38 - 10.00", 10, 0, "23.38"},
      {"line 3 above the tax: nothing, not below 0", 40, 0, "0.00"},
      {"line 3 of 10.00 beside line 2's 5.00: 23.38 + 5.00", 10, 5, "28.38"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    certificate("CT", [&] {
      PRSC.ReducedWithholding = rt::Decimal(c.reduced);
      PRSC.AdditionalWithholding = rt::Decimal(c.additional);
    });
    EXPECT_EQ(stateTax(20), c.expected);
  }
  // Code E claims the exemption: a line 3 beside it is refused by the form, naming both entries.
  suite::pay::StateCertificate cert;
  cert.state = "CT";
  cert.exempt = true;
  cert.reduced = rt::Decimal(10);
  EXPECT_EQ(suite::pay::certificateProblem(suite::pay::stateCertificateForm("CT"), cert).message,
            "The Connecticut CT-W4 claims \"Withholding Code E\", so nothing is withheld; its \"Line 3: Reduced "
            "Withholding Per Pay Period\" (10.00) cannot be given as well.|The form asks for one or the other: clear "
            "the amount, or the exemption.");
}

}  // namespace
