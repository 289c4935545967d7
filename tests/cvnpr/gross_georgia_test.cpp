// Georgia's percentage method (platform/gross/states/georgia.cpp) by the carried 2026 tables: the G-4
// marital status's standard deduction, the amount of an allowance, dependent or additional, and the rate
// of the rest; from 11 May 2026 (table 91) 30,000 for C and 15,000 the others, 5,000 an allowance,
// 4.99 %; from 1 January to 10 May (table 90) 24,000 for C and 12,000 the others, 4,000, 5.19 %. The
// checks are dated 15 May 2026 unless a case says otherwise. Each case worked by hand beside it.
#include "platform/gross/certificates.h"
#include "platform/gross/states/georgia.h"
#include "platform/rt/datetime.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossGeorgia : public CarriedStateTables {
 public:
  void SetUp() override {
    CarriedStateTables::SetUp();
    end = rt::date(5, 15, 2026);
  }
};

// A check is figured by the edition in force on its date, whichever edition the employee's row names:
// 10 May by the January edition, 11 May by the one that replaced it.
TEST_F(GrossGeorgia, EachCheckByTheEditionOfItsDate) {
  carried("GA");
  struct Case {
    const char* what;
    std::uint16_t table;
    long date;
    const char* status;
    int dependents, periods;
    double rate;
    int hours;
    const char* expected;
  } cases[] = {
      // weekly 40 h x 25.00 = 1,000.00: 52,000 - 12,000 = 40,000 x 5.19 % = 2,076.00 / 52 = 39.923: 39.92
      {"A single, 10 May", 91, rt::date(5, 10, 2026), "A", 0, 52, 25, 40, "39.92"},
      {"A single, 10 May, naming the January edition", 90, rt::date(5, 10, 2026), "A", 0, 52, 25, 40, "39.92"},
      // 52,000 - 15,000 = 37,000 x 4.99 % = 1,846.30 / 52 = 35.506: 35.51
      {"A single, 11 May", 91, rt::date(5, 11, 2026), "A", 0, 52, 25, 40, "35.51"},
      {"A single, 11 May, naming the January edition", 90, rt::date(5, 11, 2026), "A", 0, 52, 25, 40, "35.51"},
      // semimonthly 80 h x 25.00 = 2,000.00: 48,000 - 24,000 - 4,000 = 20,000 x 5.19 % = 1,038.00 / 24 = 43.25
      {"C one working, one child, 10 May", 91, rt::date(5, 10, 2026), "C", 1, 24, 25, 80, "43.25"},
      // 48,000 - 30,000 - 5,000 = 13,000 x 4.99 % = 648.70 / 24 = 27.029: 27.03
      {"C one working, one child, 11 May", 91, rt::date(5, 11, 2026), "C", 1, 24, 25, 80, "27.03"},
      // the first check of the year: 52,000 - 12,000 - 4,000 = 36,000 x 5.19 % = 1,868.40 / 52 = 35.930: 35.93
      {"E head of household, one dependent, 2 January", 91, rt::date(1, 2, 2026), "E", 1, 52, 25, 40, "35.93"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    end = c.date;
    employee("GA", c.table, c.periods, 0, c.rate);
    certificate("GA", [&] {
      PRSC.FilingStatus = c.status;
      PRSC.Allowances1 = static_cast<std::int16_t>(c.dependents);
    });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The Employer's Tax Guide 2026 (updated June 2026), its examples as the open-withholding data set quotes
// them. Page 48, Table E, Example 1: married, spouse does not work (C), semimonthly 2,000.00, one child:
// 2,000.00 - 1,250.00 - 208.33 = 541.67 x 4.99 % = 27.03 (by the year: 48,000 - 30,000 - 5,000 = 13,000 x
// 4.99 % = 648.70 / 24 = 27.029: 27.03). Page 49, Table F, Example 2: head of household (E), biweekly
// 935.00, two children: 935.00 - 576.92 - 384.62 below 0: 0.00.
TEST_F(GrossGeorgia, TheGuidesExamples) {
  carried("GA");
  employee("GA", 91, 24, 0, 2000);
  certificate("GA", [] {
    PRSC.FilingStatus = "C";
    PRSC.Allowances1 = 1;
  });
  EXPECT_EQ(stateTax(1), "27.03");
  employee("GA", 91, 26, 0, 935);
  certificate("GA", [] {
    PRSC.FilingStatus = "E";
    PRSC.Allowances1 = 2;
  });
  EXPECT_EQ(stateTax(1), "0.00");
}

TEST_F(GrossGeorgia, StatusLetterDependentAndAdditionalAllowances) {
  carried("GA");
  struct Case {
    const char* what;
    const char* status;  // null: no G-4, the employee's 1 state exemption
    int dependents, additional, hours;
    double rate;
    const char* expected;
  } cases[] = {
      // 52,000 - 15,000 = 37,000 x 4.99 % = 1,846.30 / 52 = 35.506: 35.51
      {"A single", "A", 0, 0, 40, 25, "35.51"},
      // 52,000 - 15,000 - 2 x 5,000 = 27,000 x 4.99 % = 1,347.30 / 52 = 25.910: 25.91
      {"B married, both working, two additional", "B", 0, 2, 40, 25, "25.91"},
      // 52,000 - 30,000 - 3 x 5,000 = 7,000 x 4.99 % = 349.30 / 52 = 6.717: 6.72
      {"C married, one working, two dependents, one additional", "C", 2, 1, 40, 25, "6.72"},
      // 52,000 - 15,000 - 3 x 5,000 = 22,000 x 4.99 % = 1,097.80 / 52 = 21.112: 21.11
      {"D married filing separate, three dependents", "D", 3, 0, 40, 25, "21.11"},
      // 52,000 - 15,000 - 5,000 = 32,000 x 4.99 % = 1,596.80 / 52 = 30.708: 30.71
      {"E head of household, one dependent", "E", 1, 0, 40, 25, "30.71"},
      // no G-4: single's deduction and the row's 1 exemption as an allowance: 30.71
      {"no certificate", nullptr, 0, 0, 40, 25, "30.71"},
      // 10,400 - 15,000 < 0: nothing
      {"A single, 200.00", "A", 0, 0, 20, 10, "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("GA", 91, 52, 1, c.rate);
    if (!c.status)
      certificate("GA", nullptr);
    else
      certificate("GA", [&] {
        PRSC.FilingStatus = c.status;
        PRSC.Allowances1 = static_cast<std::int16_t>(c.dependents);
        PRSC.Allowances2 = static_cast<std::int16_t>(c.additional);
      });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// A G-4 status the table keeps no deduction for is not figured: the posting names the employee, the state
// and the line the table lacks. A G-4 without a status takes the table's own deduction.
TEST_F(GrossGeorgia, AStatusTheTableHasNoDeductionForIsRefused) {
  carried("GA");
  dropLines(91, suite::pay::kGeorgiaStatusDeduction);
  employee("GA", 91, 52, 0, 25);
  certificate("GA", [] { PRSC.FilingStatus = "C"; });
  const std::string why = refusal(40);
  EXPECT_NE(why.find("state GA: the withholding table \"Georgia\" has no standard deduction for the employee's "
                     "Georgia G-4 marital status C (a line of type 61 whose minimum is 3)"),
            std::string::npos)
      << why;
  // no letter: 52,000 - 15,000 = 37,000 x 4.99 % = 1,846.30 / 52 = 35.51
  certificate("GA", [] { PRSC.Allowances2 = 0; });
  EXPECT_EQ(stateTax(40), "35.51");
}

// The G-4's letters are the only statuses: another is refused naming the entry; blank is "not given".
TEST(GrossGeorgiaForm, AStatusNotOnTheG4IsRefusedNamingTheEntry) {
  const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm("GA");
  suite::pay::StateCertificate c;
  c.state = "GA";
  c.filingStatus = "F";
  EXPECT_EQ(suite::pay::certificateProblem(form, c).message,
            "The Georgia G-4 entry \"Marital Status\" must be A, B, C, D or E (blank: not given), not \"F\".");
  c.filingStatus = "c";
  EXPECT_FALSE(suite::pay::certificateProblem(form, c));
  c.allowances[1] = -1;
  EXPECT_EQ(suite::pay::certificateProblem(form, c).message,
            "The Georgia G-4 entry \"Additional Allowances\" cannot be negative.");
}

}  // namespace
