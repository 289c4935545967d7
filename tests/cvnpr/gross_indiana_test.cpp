// Indiana by the carried table (indiana.cpp): the WH-4's exemptions, additional and first-time dependent
// exemptions, and adopted dependent exemptions each at its own amount, and a county that taxes the
// state's wages less the same exemptions (locals.cpp, Tax Base "E"). Worked by hand beside each case.
#include "platform/gross/local_amounts.h"
#include "tests/cvnpr/carried_state_fixture.h"

namespace {

class GrossIndiana : public CarriedStateTables {
 protected:
  // The employee's certificate of the state: `a` its three counts (none where `none`).
  void certificate(const char* state, bool none, long a1, long a2, long a3) {
    CarriedStateTables::certificate(state, none ? std::function<void()>() : [=] {
      PRSC.Allowances1 = static_cast<std::int16_t>(a1);
      PRSC.Allowances2 = static_cast<std::int16_t>(a2);
      PRSC.Allowances3 = static_cast<std::int16_t>(a3);
    });
  }
};

// Departmental Notice #1 with the carried amounts: the annual wages less 1,000 for each line 5 exemption
// (its Table A), 1,500 for each line 6 additional dependent and each line 7 first-time dependent (Table
// B), 3,000 for each line 8 adopted dependent (Table C), times 2.95 %, divided by the pay periods; the
// county's 2.35 % on the same amount. A county taxing gross pay (Tax Base "G") takes the whole wages:
// 52,000 x 2.35 % = 1,222 / 52 = 23.50 whatever the certificate.
TEST_F(GrossIndiana, EachKindOfExemptionAtItsAmountForTheStateAndTheCounty) {
  carried("IN");
  db::clear(PRLO.file());
  PRLO.LocalID = "HOW";
  PRLO.StateID = "IN";
  PRLO.LocalName = "Howard County";
  PRLO.TaxBase = "E";
  PRLO.Cumulative = 1;
  PRLO.TaxType = 2;
  ASSERT_TRUE(db::add(PRLO.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = 0;
  PRTI.LocalID = "HOW";
  PRTI.Minimum = 0;
  PRTI.Rate = 2.35;
  ASSERT_TRUE(db::add(PRTI.file()));
  const auto check = [&](int hours) {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(hours);
    l.locality = "HOW";
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  };
  struct Case {
    const char* what;
    bool noCertificate;
    long line5, lines67, line8, plainExemptions;
    int hours;
    double rate;
    const char* state;
    const char* county;
  } cases[] = {
      // 52,000 - 1,000 = 51,000: x 2.95 % = 1,504.50 / 52 = 28.933: 28.93; x 2.35 % = 1,198.50 / 52 =
      // 23.048: 23.05
      {"weekly 1,000.00, one exemption", false, 1, 0, 0, 0, 40, 25, "28.93", "23.05"},
      // 52,000 - 4,000 - 3,000 - 3,000 = 42,000: x 2.95 % = 1,239 / 52 = 23.827: 23.83; x 2.35 % = 987 /
      // 52 = 18.981: 18.98
      {"weekly 1,000.00, four, two additional, one adopted", false, 4, 2, 1, 0, 40, 25, "23.83", "18.98"},
      // Departmental Notice #1 (2026), its example: weekly 800.00, line 5 five, line 6 three, line 7 one,
      // line 8 two: 41,600 - 5,000 - (3 + 1) x 1,500 - 2 x 3,000 = 24,600 x 2.95 % = 725.70 / 52 = 13.956:
      // 13.96 (the notice: 800.00 - 5 x 19.23 - 4 x 28.85 - 2 x 57.69 = 473.07 x 2.95 % = 13.96); the county:
      // 24,600 x 2.35 % = 578.10 / 52 = 11.117: 11.12. Lines 7 and 8 at one 3,000 each: 13.10.
      {"the notice's example, weekly 800.00, lines 5/6/7/8 five, three, one, two", false, 5, 4, 2, 0, 40, 20, "13.96",
       "11.12"},
      // 26,000 - 2,000 = 24,000: x 2.95 % = 708 / 52 = 13.615: 13.62; x 2.35 % = 564 / 52 = 10.846: 10.85
      {"weekly 500.00, two exemptions", false, 2, 0, 0, 0, 40, 12.5, "13.62", "10.85"},
      // no certificate: the 3 state exemptions at 1,000: 49,000: x 2.95 % = 1,445.50 / 52 = 27.798:
      // 27.80; x 2.35 % = 1,151.50 / 52 = 22.144: 22.14
      {"no certificate, three state exemptions", true, 0, 0, 0, 3, 40, 25, "27.80", "22.14"},
      // 5,200 - 6,500 below 0: nothing to either
      {"weekly 100.00 below its exemptions", false, 2, 3, 0, 0, 10, 10, "0.00", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    employee("IN", 141, 52, static_cast<int>(c.plainExemptions), c.rate);
    certificate("IN", c.noCertificate, c.line5, c.lines67, c.line8);
    const suite::pay::PayResult r = check(c.hours);
    EXPECT_EQ(r.state.toString(2), c.state);
    EXPECT_EQ(r.local.toString(2), c.county);
  }
  // The same county taxing gross pay: the whole 52,000 x 2.35 % / 52 = 23.50.
  PRLO.LocalID = "HOW";
  ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
  PRLO.TaxBase = "G";
  ASSERT_TRUE(db::put(PRLO.file()));
  employee("IN", 141, 52, 0, 25);
  certificate("IN", false, 4, 2, 1);
  EXPECT_EQ(check(40).local.toString(2), "23.50");
}

// The county taxes the state's wages as the state figured them: a 401(k) deferral of 183.46 a week is
// exempt from the state's income tax but not from the county's own wages, and the county on "State Wages
// less Exemptions" takes the state's 1,547.31, not the check's 1,730.77. Marion County's 2.02 % as the
// clerk keys it from the notice's county rates; WH-4 line 5 two, lines 6 and 7 two: 2,000 + 3,000 =
// 5,000 of exemptions.
TEST_F(GrossIndiana, TheCountyTakesTheStateWagesAsTheStateFiguredThem) {
  carried("IN");
  db::clear(PRLO.file());
  PRLO.LocalID = "MAR";
  PRLO.StateID = "IN";
  PRLO.LocalName = "Marion County";
  PRLO.TaxBase = "E";
  PRLO.Cumulative = 1;
  PRLO.TaxType = 2;
  ASSERT_TRUE(db::add(PRLO.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "MAR";
  PRTI.Rate = 2.02;
  ASSERT_TRUE(db::add(PRTI.file()));
  db::clear(PRD.file());
  PRD.DedNumber = 4;
  PRD.Description = "401(k)";
  PRD.Type = "Flat Amount";
  PRD.Box12Code = "D";
  PRD.ExemptFedTax = PRD.ExemptStateTax = 1;
  ASSERT_TRUE(db::add(PRD.file()));
  db::clear(PRED.file());
  PRED.EmployeeID = 7;
  PRED.DedNumber = 4;
  PRED.Priority = 1;
  PRED.Rate = 183.46;
  ASSERT_TRUE(db::add(PRED.file()));
  employee("IN", 141, 52, 0, 1730.77);
  certificate("IN", false, 2, 2, 0);
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  suite::pay::PayLine l;
  l.regHours = rt::Decimal(1);
  l.locality = "MAR";
  in.lines.push_back(l);
  suite::pay::PayResult r;
  ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
  EXPECT_EQ(r.gross.toString(2), "1730.77");
  // 1,730.77 - 183.46 = 1,547.31 of state wages
  EXPECT_EQ(r.stateWages.toString(2), "1547.31");
  // 1,547.31 x 52 = 80,460.12 - 5,000 = 75,460.12 x 2.95 % = 2,226.0735 / 52 = 42.809: 42.81
  EXPECT_EQ(r.state.toString(2), "42.81");
  // 75,460.12 x 2.02 % = 1,524.2944 / 52 = 29.313: 29.31 (on the check's 1,730.77: 90,000.04 - 5,000 =
  // 85,000.04 x 2.02 % = 1,717.0008 / 52 = 33.02)
  EXPECT_EQ(r.local.toString(2), "29.31");
}

// An employee exempt from the state's withholding (his WH-4 kept as exempt) still owes his county: the
// county takes the state's wages less the exemptions his certificate claims, with nothing of the state's
// withheld; his exemption certificate of the county itself (his locality row) lets him off the county
// too; without a row of the state (no figure of the state's at all) the county falls back to its own
// wages, nothing let off. Marion County 2.02 %, 40 h at 29.77 = 1,190.80 a week; WH-4 line 5 two,
// lines 6 and 7 one: 2,000 + 1,500 = 3,500 a year.
TEST_F(GrossIndiana, AStateExemptEmployeesCountyLetsOffHisExemptions) {
  carried("IN");
  db::clear(PRLO.file());
  PRLO.LocalID = "MAR";
  PRLO.StateID = "IN";
  PRLO.LocalName = "Marion County";
  PRLO.TaxBase = "E";
  PRLO.Cumulative = 1;
  PRLO.TaxType = 2;
  ASSERT_TRUE(db::add(PRLO.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "MAR";
  PRTI.Rate = 2.02;
  ASSERT_TRUE(db::add(PRTI.file()));
  const auto check = [&] {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(40);
    l.locality = "MAR";
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r.state.toString(2) + " " + r.local.toString(2);
  };
  const auto countyRow = [](int certificate) {
    db::clear(PREL.file());
    while (db::set(PREL.file()) && db::next(PREL.file())) ASSERT_TRUE(db::del(PREL.file()));
    if (certificate < 0) return;
    db::clear(PREL.file());
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = 7;
    PREL.LocalityID = "MAR";
    PREL.ExemptionCertificate = static_cast<std::uint8_t>(certificate);
    ASSERT_TRUE(db::add(PREL.file()));
  };
  employee("IN", 141, 52, 0, 29.77);
  CarriedStateTables::certificate("IN", [] {
    PRSC.Allowances1 = 2;
    PRSC.Allowances2 = 1;
    PRSC.Exempt = 1;
  });
  // 1,190.80 x 52 = 61,921.60 - 3,500 = 58,421.60 x 2.02 % = 1,180.1163 / 52 = 22.694: 22.69 (not
  // 1,190.80 x 2.02 % = 24.05); the state nothing
  countyRow(-1);
  EXPECT_EQ(check(), "0.00 22.69");
  // his certificate of the county says exempt: nothing either
  countyRow(suite::pay::kLocalExempt);
  EXPECT_EQ(check(), "0.00 0.00");
  // no row of the state: the county's own wages, 1,190.80 x 2.02 % = 24.0542: 24.05
  countyRow(-1);
  db::clear(PRES.file());
  while (db::set(PRES.file()) && db::next(PRES.file())) ASSERT_TRUE(db::del(PRES.file()));
  EXPECT_EQ(check(), "0.00 24.05");
}

}  // namespace
