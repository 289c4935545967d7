// Iowa by the carried tables: a table a filing status with its standard deduction, the flat rate, 40 an
// allowance off the tax, each step of the formula in the pay period to the cent. Worked by hand.
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "platform/gross/certificates.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossIowa : public CarriedStateTables {};

// The period's wages less the status's standard deduction over the periods (13,000 single: 250.00 a
// week; 26,000 married: 500.00; 19,500 head of household: 375.00) times 3.8 %, less 40 an allowance over
// the periods (not below 0).
TEST_F(GrossIowa, StandardDeductionOfTheStatusAndAllowanceCreditsOffTheTax) {
  carried("IA");
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 1,000.00 - 250.00 = 750.00 x 3.8 % = 28.50 - 40 / 52 (0.77) = 27.73
      {"single, weekly 1,000.00, one allowance", 147, 52, 1, 40, 25, "27.73"},
      // 1,500.00 - 500.00 = 1,000.00 x 3.8 % = 38.00 - 120 / 52 (2.31) = 35.69
      {"married, weekly 1,500.00, three allowances", 148, 52, 3, 40, 37.5, "35.69"},
      // 500.00 - 375.00 = 125.00 x 3.8 % = 4.75 - 80 / 52 (1.54) = 3.21
      {"head of household, weekly 500.00, two allowances", 149, 52, 2, 40, 12.5, "3.21"},
      // 200.00 below 250.00: nothing, the credit takes nothing below 0
      {"single, weekly 200.00, one allowance", 147, 52, 1, 20, 10, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("IA", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The formula's own Examples 1 to 6 ("Iowa Withholding Formula For Taxable Wages Paid Beginning January 1,
// 2026", released November 2025), as a public payroll project transcribes them: 2,100.00 biweekly and
// 5,000.00 monthly, for "other" with 40 of allowances, married (spouse without earned income) with 80 and
// head of household with 160 (40 an allowance), each step in the period (T1, T2, T3):
// Example 1: 2,100.00 - 500.00 = 1,600.00 x 3.8 % = 60.80 - 40 / 26 (1.54) = 59.26
// Example 2: 2,100.00 - 1,000.00 = 1,100.00 x 3.8 % = 41.80 - 80 / 26 (3.08) = 38.72
// Example 3: 2,100.00 - 750.00 = 1,350.00 x 3.8 % = 51.30 - 160 / 26 (6.15) = 45.15
// Example 4: 5,000.00 - 1,083.33 = 3,916.67 x 3.8 % = 148.83 - 40 / 12 (3.33) = 145.50
// Example 5: 5,000.00 - 2,166.67 = 2,833.33 x 3.8 % = 107.67 - 80 / 12 (6.67) = 101.00
// Example 6: 5,000.00 - 1,625.00 = 3,375.00 x 3.8 % = 128.25 - 160 / 12 (13.33) = 114.92
TEST_F(GrossIowa, TheFormulasOwnExamples) {
  carried("IA");
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      {"Example 1", 147, 26, 1, 40, 52.5, "59.26"},  {"Example 2", 148, 26, 2, 40, 52.5, "38.72"},
      {"Example 3", 149, 26, 4, 40, 52.5, "45.15"},  {"Example 4", 147, 12, 1, 40, 125, "145.50"},
      {"Example 5", 148, 12, 2, 40, 125, "101.00"},  {"Example 6", 149, 12, 4, 40, 125, "114.92"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("IA", c.table, c.periods, c.allowances, c.rate);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The IA W-4 of 2024 and later gives line 6, its total allowances, in dollars a year; a certificate of
// before 2024 gives a count, 40 each, as does an employee without a certificate (his state exemptions).
// Single, weekly 931.00: 931.00 - 250.00 = 681.00 x 3.8 % = 25.878: 25.88 before the allowances.
TEST_F(GrossIowa, LineSixInDollarsAndAnOlderCertificatesCount) {
  carried("IA");
  struct Case {
    const char* what;
    long dollars, count, exemptions;
    bool kept;
    const char* expected;
  } cases[] = {
      // 187 / 52 = 3.596: 3.60; 25.88 - 3.60 = 22.28
      {"line 6 of 187.00", 187, 0, 0, true, "22.28"},
      // the older certificate's 4: 160 / 52 = 3.077: 3.08; 25.88 - 3.08 = 22.80
      {"an older certificate's four allowances", 0, 4, 0, true, "22.80"},
      // no certificate, five state exemptions: 200 / 52 = 3.846: 3.85; 25.88 - 3.85 = 22.03
      {"no certificate, five exemptions", 0, 0, 5, false, "22.03"},
      // line 6 of 0 (no allowance claimed): 25.88, the employee's own exemptions aside
      {"a certificate claiming none", 0, 0, 5, true, "25.88"},
      // line 6 above the tax (1,400 / 52 = 26.92): nothing
      {"line 6 of 1,400.00", 1400, 0, 0, true, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("IA", 147, 52, static_cast<int>(c.exemptions), 46.55);
    if (c.kept)
      certificate("IA", [&] {
        PRSC.AnnualAmount = rt::Decimal(c.dollars);
        PRSC.Allowances1 = static_cast<std::int16_t>(c.count);
      });
    else
      certificate("IA", nullptr);
    EXPECT_EQ(stateTax(20), c.expected);
  }
}

// Each step to the cent in the period, as the formula's examples take them, where the year's figure
// divided would differ by a cent: line 6 of 187.00 a week is 3.60 (187 / 52 = 3.596), not 3.596. A pay
// period the formula's chart does not print is figured on the year and divided.
TEST_F(GrossIowa, EachStepInThePeriodToTheCent) {
  carried("IA");
  struct Case {
    const char* what;
    int periods, hours;
    double rate;
    long line6;
    const char* expected;
  } cases[] = {
      // 855.60 - 250.00 = 605.60 x 3.8 % = 23.0128: 23.01 - 3.60 = 19.41 (on the year: 44,491.20 -
      // 13,000 = 31,491.20 x 3.8 % = 1,196.6656 - 187 = 1,009.6656 / 52 = 19.4167: 19.42)
      {"weekly 855.60, line 6 of 187.00", 52, 40, 21.39, 187, "19.41"},
      // 1,198.00 - 250.00 = 948.00 x 3.8 % = 36.024: 36.02 - 3.60 = 32.42 (on the year: 62,296 - 13,000 =
      // 49,296 x 3.8 % = 1,873.248 - 187 = 1,686.248 / 52 = 32.4278: 32.43)
      {"weekly 1,198.00, line 6 of 187.00", 52, 40, 29.95, 187, "32.42"},
      // quarterly, not in the chart ("pay period not provided"): 8,400.00 x 4 = 33,600 - 13,000 = 20,600 x
      // 3.8 % = 782.80 - 40 = 742.80 / 4 = 185.70
      {"quarterly 8,400.00, line 6 of 40.00", 4, 40, 210, 40, "185.70"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("IA", 147, c.periods, 0, c.rate);
    certificate("IA", [&] { PRSC.AnnualAmount = rt::Decimal(c.line6); });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The form takes line 6's dollars or an older certificate's count, not both: the State tab refuses a
// certificate giving both, naming the two entries; either alone passes.
TEST(IowaCertificateForm, LineSixOrACountNotBoth) {
  const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm("IA");
  suite::pay::StateCertificate c;
  c.state = "IA";
  c.annualAmount = rt::Decimal(187);
  EXPECT_FALSE(suite::pay::certificateProblem(form, c));
  c.allowances[0] = 4;
  const suite::pay::CertificateProblem p = suite::pay::certificateProblem(form, c);
  EXPECT_EQ(p.message,
            "The Iowa IA W-4 gives its \"Line 6: Total Allowances (Dollars)\" (187.00) and its \"Allowances (IA W-4 "
            "before 2024)\" (4) both.|A certificate has the one or the other: clear the one it does not give.");
  EXPECT_EQ(p.field, suite::pay::CertificateField::Allowances1);
  c.annualAmount = rt::Decimal();
  EXPECT_FALSE(suite::pay::certificateProblem(form, c));
}

}  // namespace
