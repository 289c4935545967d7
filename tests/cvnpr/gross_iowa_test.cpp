// Iowa by the carried tables (the common calculator): a table a filing status with its standard
// deduction, the flat rate, 40 an allowance off the tax; to the cent. Worked by hand.
#include "cvnpr/checks/demo_year.h"
#include "cvnpr/setup/published_year.h"
#include "platform/gross/certificates.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossIowa : public CarriedStateTables {};

// The annual wages less the status's standard deduction (13,000 single, 26,000 married, 19,500 head of
// household) times 3.8 %, less 40 an allowance (not below 0), divided by the periods.
TEST_F(GrossIowa, StandardDeductionOfTheStatusAndAllowanceCreditsOffTheTax) {
  carried("IA");
  struct Case {
    const char* what;
    std::uint16_t table;
    int periods, allowances, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 - 13,000 = 39,000 x 3.8 % = 1,482 - 40 = 1,442 / 52 = 27.730: 27.73
      {"single, weekly 1,000.00, one allowance", 147, 52, 1, 40, 25, "27.73"},
      // 78,000 - 26,000 = 52,000 x 3.8 % = 1,976 - 120 = 1,856 / 52 = 35.692: 35.69
      {"married, weekly 1,500.00, three allowances", 148, 52, 3, 40, 37.5, "35.69"},
      // 26,000 - 19,500 = 6,500 x 3.8 % = 247 - 80 = 167 / 52 = 3.211: 3.21
      {"head of household, weekly 500.00, two allowances", 149, 52, 2, 40, 12.5, "3.21"},
      // 10,400 below 13,000: nothing, the credit takes nothing below 0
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
// head of household with 160 (40 an allowance). The formula works per period; annually it is the same:
// Example 1: 54,600 - 13,000 = 41,600 x 3.8 % = 1,580.80 - 40 = 1,540.80 / 26 = 59.262: 59.26
// Example 2: 54,600 - 26,000 = 28,600 x 3.8 % = 1,086.80 - 80 = 1,006.80 / 26 = 38.723: 38.72
// Example 3: 54,600 - 19,500 = 35,100 x 3.8 % = 1,333.80 - 160 = 1,173.80 / 26 = 45.146: 45.15
// Example 4: 60,000 - 13,000 = 47,000 x 3.8 % = 1,786 - 40 = 1,746 / 12 = 145.50
// Example 5: 60,000 - 26,000 = 34,000 x 3.8 % = 1,292 - 80 = 1,212 / 12 = 101.00
// Example 6: 60,000 - 19,500 = 40,500 x 3.8 % = 1,539 - 160 = 1,379 / 12 = 114.917: 114.92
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

// The IA W-4 of 2024 and later gives line 6, its total allowances, in dollars a year: they come off the
// year's tax as they are; a certificate of before 2024 gives a count, 40 each, as does an employee
// without a certificate (his state exemptions). Single, weekly 931.00: 48,412 - 13,000 = 35,412 x 3.8 % =
// 1,345.656 a year before the allowances.
TEST_F(GrossIowa, LineSixInDollarsAndAnOlderCertificatesCount) {
  carried("IA");
  struct Case {
    const char* what;
    long dollars, count, exemptions;
    bool kept;
    const char* expected;
  } cases[] = {
      // 1,345.656 - 187 = 1,158.656 / 52 = 22.2818: 22.28
      {"line 6 of 187.00", 187, 0, 0, true, "22.28"},
      // the older certificate's 4: 1,345.656 - 160 = 1,185.656 / 52 = 22.8011: 22.80
      {"an older certificate's four allowances", 0, 4, 0, true, "22.80"},
      // no certificate, five state exemptions: 1,345.656 - 200 = 1,145.656 / 52 = 22.0318: 22.03
      {"no certificate, five exemptions", 0, 0, 5, false, "22.03"},
      // line 6 of 0 (no allowance claimed): 1,345.656 / 52 = 25.878: 25.88, the employee's own exemptions aside
      {"a certificate claiming none", 0, 0, 5, true, "25.88"},
      // line 6 above the tax: nothing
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
