// Massachusetts's withholding with Form M-4 (massachusetts.cpp) by the table the program carries for
// 2026 (Circular M: 5.0 %, exemptions 4,400 for the first and 1,000 for each further one, head of
// household 2,400 and blind 2,200 a year): each case worked by hand beside it. The fixture's employee
// pays no Social Security or Medicare, so nothing of the $2,000 is subtracted.
#include "platform/gross/certificates.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

using suite::pay::CertificateField;

class GrossMassachusetts : public CarriedStateTables {};

// Circular M's percentage method adds the head of household and blind amounts to the exemption factors
// before they come off the wages, or takes their tax values off the tax (at 5 %: 120.00 and 110.00 a
// year, a week 2.31 and 2.12; the 2019 edition's weekly wage-bracket notes, at 5.05 %, print $2.33 and
// $2.14, the same amounts at that rate). The program takes the year's amounts over the year as it takes
// the exemptions: the cases below come out the same by the tax values.
TEST_F(GrossMassachusetts, HeadOfHouseholdAndBlindAmountsComeOffTheWages) {
  carried("MA");
  struct Case {
    const char* what;
    int periods, hours;
    double rate;
    std::function<void()> m4;  // null: no certificate
    const char* expected;
  } cases[] = {
      // 52,000 - 4,400 = 47,600 x 5 % = 2,380.00 / 52 = 45.769: 45.77 (the employee's own one exemption)
      {"no certificate", 52, 40, 25, nullptr, "45.77"},
      {"M-4 of one exemption, no box", 52, 40, 25, [] { PRSC.Allowances1 = 1; }, "45.77"},
      // 52,000 - 4,400 - 2,400 = 45,200 x 5 % = 2,260.00 / 52 = 43.4615: 43.46 (by the tax value:
      // 45.77 - 2.31 = 43.46)
      {"head of household, one exemption", 52, 40, 25,
       [] { PRSC.Allowances1 = 1; PRSC.FilingStatus = "Head of Household"; }, "43.46"},
      // 52,000 - 5,400 - 2,200 = 44,400 x 5 % = 2,220.00 / 52 = 42.692: 42.69 (1,000 - 103.85 = 896.15 x
      // 5 % = 44.81 - 2.12 = 42.69)
      {"blind, two exemptions", 52, 40, 25, [] { PRSC.Allowances1 = 2; PRSC.Allowances2 = 1; }, "42.69"},
      // 57,600 - 6,400 - 2,400 - 2 x 2,200 = 44,400 x 5 % = 2,220.00 / 12 = 185.00 (4,800 - 533.33 =
      // 4,266.67 x 5 % = 213.33 - 10.00 - 2 x 9.17 = 185.00)
      {"head of household, both blind, three exemptions, monthly", 12, 160, 30,
       [] { PRSC.Allowances1 = 3; PRSC.FilingStatus = "Head of Household"; PRSC.Allowances2 = 1; PRSC.Allowances3 = 1; },
       "185.00"},
      // the spouse alone: 31,200 - 5,400 - 2,200 = 23,600 x 5 % = 1,180.00 / 26 = 45.3846: 45.38
      {"spouse blind, two exemptions, biweekly", 26, 80, 15, [] { PRSC.Allowances1 = 2; PRSC.Allowances3 = 1; }, "45.38"},
      // 7,800 - 4,400 - 2,400 - 2,200 = -1,200: nothing
      {"low wages under the amounts", 52, 10, 15,
       [] { PRSC.Allowances1 = 1; PRSC.FilingStatus = "Head of Household"; PRSC.Allowances2 = 1; }, "0.00"},
      // 43.46 and line 5's 5.00
      {"head of household with line 5", 52, 40, 25,
       [] { PRSC.Allowances1 = 1; PRSC.FilingStatus = "Head of Household"; PRSC.AdditionalWithholding = 5; }, "48.46"},
      // box D: the employer does not withhold
      {"full-time student", 52, 40, 25, [] { PRSC.Allowances1 = 1; PRSC.FilingStatus = "Head of Household"; PRSC.Exempt = 1; },
       "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("MA", 21, c.periods, 1, c.rate);
    certificate("MA", c.m4);
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// Circular M's 4 % surtax on the annual taxable wages above 1,107,750 in 2026 (9 % on the part above it:
// the carried table's second bracket, 55,387.50 on its minimum), and nothing withheld from an employee who
// claims an exemption and whose annual wages are 8,000 or less.
TEST_F(GrossMassachusetts, TheSurtaxAboveItsThresholdAndNothingOnTheLeastWages) {
  carried("MA");
  struct Case {
    const char* what;
    int hours;
    double rate;
    long exemptions;
    const char* expected;
  } cases[] = {
      // 1,300,000 - 4,400 = 1,295,600; 55,387.50 + 9 % x 187,850 = 16,906.50 -> 72,294.00 / 52 =
      // 1,390.269: 1,390.27 (5 % alone: 64,780.00 / 52 = 1,245.77)
      {"weekly 25,000.00, one exemption, above the threshold", 40, 625, 1, "1390.27"},
      // 1,107,600 - 4,400 = 1,103,200, below 1,107,750 (above 2025's 1,083,150): x 5 % = 55,160.00 / 52 =
      // 1,060.769: 1,060.77 (by 2025's threshold 54,157.50 + 9 % x 20,050 = 55,962.00 / 52 = 1,076.19)
      {"weekly 21,300.00, one exemption, between 2025's threshold and 2026's", 40, 532.5, 1, "1060.77"},
      // 1,040,000 - 4,400 = 1,035,600 below 1,107,750: x 5 % = 51,780.00 / 52 = 995.769: 995.77
      {"weekly 20,000.00, one exemption, below it", 40, 500, 1, "995.77"},
      // 140.00 x 52 = 7,280 of wages, not above 8,000, and an exemption claimed: nothing (by the
      // method: 7,280 - 4,400 = 2,880 x 5 % = 144.00 / 52 = 2.77)
      {"weekly 140.00, one exemption", 40, 3.5, 1, "0.00"},
      // no exemption claimed: 7,280 x 5 % = 364.00 / 52 = 7.00
      {"weekly 140.00, no exemption", 40, 3.5, 0, "7.00"},
      // 160.00 x 52 = 8,320 above 8,000: 8,320 - 4,400 = 3,920 x 5 % = 196.00 / 52 = 3.769: 3.77
      {"weekly 160.00, one exemption", 40, 4, 1, "3.77"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("MA", 21, 52, 0, c.rate);
    certificate("MA", [&] { PRSC.Allowances1 = static_cast<std::int16_t>(c.exemptions); });
    EXPECT_EQ(stateTax(c.hours), c.expected);
  }
}

// The M-4's entries under the form's names; a box is checked or not, and the one filing status the
// form knows is head of household.
TEST_F(GrossMassachusetts, TheM4RefusesWhatItCannotSay) {
  const suite::pay::StateCertificateForm& m4 = suite::pay::stateCertificateForm("MA");
  EXPECT_EQ(m4.form, "M-4");
  ASSERT_TRUE(m4.has(CertificateField::Allowances1));
  EXPECT_TRUE(m4.entry(CertificateField::Allowances1)->counted);
  EXPECT_EQ(m4.entry(CertificateField::Exempt)->caption, "Box D: Full-Time Student");
  struct Case {
    std::function<void(suite::pay::StateCertificate&)> edit;
    const char* message;  // blank: allowed
  } cases[] = {
      {[](suite::pay::StateCertificate& c) { c.allowances[1] = 1; c.allowances[2] = 1; }, ""},
      {[](suite::pay::StateCertificate& c) { c.allowances[1] = 2; },
       "The Massachusetts M-4 entry \"Box B: You Are Blind\" cannot be more than 1."},
      {[](suite::pay::StateCertificate& c) { c.allowances[2] = 2; },
       "The Massachusetts M-4 entry \"Box C: Spouse Is Blind\" cannot be more than 1."},
      {[](suite::pay::StateCertificate& c) { c.filingStatus = "head of household"; }, ""},
      {[](suite::pay::StateCertificate& c) { c.filingStatus = "Married"; },
       "The Massachusetts M-4 entry \"Box A: Filing Status\" must be Head of Household (blank: not given), not \"Married\"."},
      {[](suite::pay::StateCertificate& c) { c.allowances[0] = -1; },
       "The Massachusetts M-4 entry \"Line 4: Total Exemptions\" cannot be negative."},
  };
  for (const Case& k : cases) {
    suite::pay::StateCertificate c;
    c.state = "MA";
    k.edit(c);
    EXPECT_EQ(suite::pay::certificateProblem(m4, c).message, k.message);
  }
}

// A Massachusetts table keyed without the M-4's lines: an employee without a box is figured as ever; a
// box checked stops the posting naming the box and the missing line, and nothing is withheld in silence.
TEST_F(GrossMassachusetts, ABoxWhoseAmountTheTableLacksIsSaid) {
  carried("MA");
  table(22, "MA", "MA keyed", {{0, 5}}, [] {
    PRTT.Exemption1 = 4400;
    PRTT.Exemption2 = 1000;
  });
  employee("MA", 22, 52, 1, 25);
  certificate("MA", [] { PRSC.Allowances1 = 1; });
  EXPECT_EQ(stateTax(40), "45.77");  // (52,000 - 4,400) x 5 % / 52
  struct Case {
    std::function<void()> m4;
    const char* said;
  } cases[] = {
      {[] { PRSC.Allowances1 = 1; PRSC.FilingStatus = "Head of Household"; },
       "the employee's Massachusetts M-4 checks box A (head of household), but the table \"MA keyed\" holds no "
       "head of household amount (a line of type 140): add it in State Setup"},
      {[] { PRSC.Allowances1 = 1; PRSC.Allowances3 = 1; },
       "the employee's Massachusetts M-4 checks box B or C (blind), but the table \"MA keyed\" holds no blind "
       "amount (a line of type 141): add it in State Setup"},
  };
  for (const Case& k : cases) {
    certificate("MA", k.m4);
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(40);
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_FALSE(suite::pay::computeEntry(in, r));
    EXPECT_NE(r.missing.find(k.said), std::string::npos) << r.missing;
    EXPECT_NE(r.missing.find("state MA"), std::string::npos) << r.missing;
  }
}

}  // namespace
