// An employee who lives in one state and works in another, on the tables the program carries for 2026:
// the state of residence's own rule for its residents' wages earned elsewhere and the states' reciprocal
// agreements (residence.h), each figure worked by hand from the states' publications (the rules quoted
// in the carried files: Cal. Code Regs. tit. 22, § 4320-1; N.Y. tit. 20, § 171.5(b); 61 Pa. Code §
// 113.2; NJ-WT; Wisconsin's withholding for residents employed in another state and its special
// arrangement for Minnesota; Georgia's; Neb. Admin. Code 316-21-005.02; the agreements with their
// certificates IL-W-5-NR, W-220, NJ-165 and REV-419).
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/gross/certificates.h"
#include "platform/gross/residence.h"
#include "tests/cvnpr/carried_state_fixture.h"
#include "tests/fixtures/test_folder.h"

namespace {

using rt::Decimal;

class GrossResidence : public CarriedStateTables {
 protected:
  void SetUp() override {
    CarriedStateTables::SetUp();
    ASSERT_TRUE(co.open(PRSC.file()));
  }
  // Employee 7, weekly, living in `home` (his withholding state), with a row of each state on its table.
  void employeeOf(const char* home, std::initializer_list<std::pair<const char*, std::uint16_t>> rows) {
    db::clear(PRES.file());
    while (db::set(PRES.file()) && db::next(PRES.file())) ASSERT_TRUE(db::del(PRES.file()));
    while (db::set(PRSC.file()) && db::next(PRSC.file())) ASSERT_TRUE(db::del(PRSC.file()));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayPeriods = 52;
    PRE.RegularRate = 25;
    PRE.TaxState = home;
    PRE.StateExempt = 0;
    PRE.FICA = 0;
    ASSERT_TRUE(db::put(PRE.file()));
    for (const auto& [state, table] : rows) {
      db::clear(PRES.file());
      ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
      PRES.EmployeeID = 7;
      PRES.StateID = state;
      PRES.TaxTable = table;
      ASSERT_TRUE(db::add(PRES.file()));
    }
  }
  // His certificate of `state`, its entries as `edit` sets them.
  void certificateOf(const char* state, const std::function<void()>& edit) {
    const int revision = suite::pay::stateCertificateForm(state).revision;  // kept as the form keeps it
    db::clear(PRSC.file());
    PRSC.EmployeeID = 7;
    PRSC.StateID = state;
    PRSC.FormRevision = static_cast<std::uint16_t>(revision);
    edit();
    ASSERT_TRUE(db::add(PRSC.file())) << rt::error();
  }
  // A week of two lines: `hours1` at `rate1` in the employee's own state (the line names none; no line
  // for 0 hours), `hours2` at `rate2` in `other`.
  suite::pay::PayResult week(int hours1, double rate1, const char* other, int hours2, double rate2) {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = Decimal(hours1);
    l.regRate = rate1;
    if (hours1 > 0) in.lines.push_back(l);
    l.regHours = Decimal(hours2);
    l.regRate = rate2;
    l.state = other;
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  }
  // What stops a week of 40 hours at 25.00 all in `state` (the posting's message); blank where it is figured.
  std::string weekRefusal(const char* state) {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = Decimal(40);
    l.regRate = 25;
    l.state = state;
    in.lines.push_back(l);
    suite::pay::PayResult r;
    return suite::pay::computeEntry(in, r) ? std::string() : r.missing;
  }
  // "CA 1367.28/1.08, NY 547.20/16.07": each state's wages and tax on the check.
  static std::string shares(const suite::pay::PayResult& r) {
    std::string out;
    for (const auto& s : r.stateShares)
      out += (out.empty() ? "" : ", ") + s.id + " " + s.wages.toString(2) + "/" + s.tax.toString(2);
    return out;
  }
  // "NY 547.20/16.07 +547.20/0.43": a line's state, its wages and tax there, and the residence state's on it.
  static std::string line(const suite::pay::PayLineOut& o) {
    return o.state + " " + o.stateWages.toString(2) + "/" + o.stateWith.toString(2) + " +" + o.residentWages.toString(2) +
           "/" + o.residentWith.toString(2);
  }
};

// A California resident (DE 4: married, one income, two regular allowances) with two days of the week
// in New York (IT-2104: married, two allowances): 24 hours at 34.17 = 820.08 in California, 16 hours at
// 34.20 = 547.20 in New York, 1,367.28 in all.
//   California, Method B, weekly, married with 2 or more allowances (California Withholding Schedules
//   for 2026): 1,367.28 above the low income exemption of 727; less the standard deduction of 219 =
//   1,148.28; the weekly married table, 17.54 plus 4.4 % over 1,010: 17.54 + 6.08 (6.08432) = 23.62432;
//   less the exemption allowance credit 2 x 168.30 / 52 = 6.47: 17.15 on all her wages.
//   New York, exact calculation method (NYS-50-T-NYS) on the weekly period's table: the married
//   deduction allowance 7,950 / 52 = 152.90 and 2 exemptions of 1,000 / 52 = 19.25 each (each to the
//   nearest 5 cents): 547.20 - 152.90 - 38.50 = 355.80; Table II-B's weekly line over 13,900 / 52 = 267,
//   586 / 52 = 11.27 plus 5.4 % of 88.80 = 4.7952: 16.07 on her New York days.
//   California, as § 4320-1 says, withholds its tax on those wages less New York's: 17.15 - 16.07 = 1.08
//   (before: California on its own days alone, 820.08 - 219 = 601.08, 4.69 + 2.2 % x 175.08 = 8.54176
//   - 6.47 = 2.07, beside New York's 16.07). Her lines carry California's 1.08 by their wages: 1.08 x
//   820.08 / 1,367.28 = 0.6478 -> 0.65 on her California line, 0.43 on the New York one.
TEST_F(GrossResidence, ACaliforniaResidentWithTwoDaysInNewYork) {
  carried("CA");
  carried("NY");
  employeeOf("CA", {{"CA", 22}, {"NY", 52}});
  certificateOf("CA", [] {
    PRSC.FilingStatus = "Married (one income)";
    PRSC.Allowances1 = 2;
  });
  certificateOf("NY", [] {
    PRSC.FilingStatus = "Married";
    PRSC.Allowances1 = 2;
  });
  const suite::pay::PayResult r = week(24, 34.17, "NY", 16, 34.20);
  EXPECT_EQ(shares(r), "CA 1367.28/1.08, NY 547.20/16.07");
  EXPECT_EQ(r.state.toString(2), "17.15");
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(line(r.lines[0]), "CA 820.08/0.65 +0.00/0.00");
  EXPECT_EQ(line(r.lines[1]), "NY 547.20/16.07 +547.20/0.43");

  // A hand check of that week with 20.00 of state tax written on it: shared as the paycheck withholds,
  // 1.08 : 16.07; California 20.00 x 1.08 / 17.15 = 1.2595 -> 1.26, New York 20.00 - 1.26 = 18.74;
  // California's 1.26 over her lines by their wages, 1.26 x 820.08 / 1,367.28 = 0.7557 -> 0.76 and 0.50.
  {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    in.handCheck = true;
    in.hand.state = Decimal(20);
    suite::pay::PayLine l;
    l.regHours = Decimal(24);
    l.regRate = 34.17;
    in.lines.push_back(l);
    l.regHours = Decimal(16);
    l.regRate = 34.20;
    l.state = "NY";
    in.lines.push_back(l);
    suite::pay::PayResult hand;
    ASSERT_TRUE(suite::pay::computeEntry(in, hand)) << hand.missing;
    EXPECT_EQ(shares(hand), "CA 1367.28/1.26, NY 547.20/18.74");
    EXPECT_EQ(hand.state.toString(2), "20.00");
    ASSERT_EQ(hand.lines.size(), 2u);
    EXPECT_EQ(line(hand.lines[0]), "CA 820.08/0.76 +0.00/0.00");
    EXPECT_EQ(line(hand.lines[1]), "NY 547.20/18.74 +547.20/0.50");
  }

  // A row whose rule is its own lines alone ("N", as a clerk's own rule may say) taxes its own days alone:
  // California 2.07 on 820.08 beside New York's 16.07.
  PRS.StateID = "CA";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.ResidentWages = "N";
  ASSERT_TRUE(db::put(PRS.file()));
  const suite::pay::PayResult own = week(24, 34.17, "NY", 16, 34.20);
  EXPECT_EQ(shares(own), "CA 820.08/2.07, NY 547.20/16.07");
  EXPECT_EQ(line(own.lines[1]), "NY 547.20/16.07 +0.00/0.00");
}

// A week of 1,000.00: 24 hours at 25.00 (600.00) in the employee's state of residence and 16 hours
// (400.00) in the other state of a reciprocal agreement, with and without that state's certificate of
// nonresidence. The figures, each by its state's own method on the wages it taxes (weekly):
//   Illinois (IL-W-4 Line 1: 1), IL-700-T: (annual wages - 2,925) x 4.95 % / 52:
//     1,000.00: 49,075 x 4.95 % = 2,429.2125 / 52 = 46.72; 600.00: 28,275 -> 26.92; 400.00: 17,875 -> 17.02.
//   Wisconsin (WT-4: single, 1 exemption), W-166: the standard deduction 6,702 less 12 % of the wages
//     above 17,780, the exemption 400, the single brackets:
//     1,000.00: 52,000 - (6,702 - 4,106.40) - 400 = 49,004.40; 1,045.04 + 5.3 % x 23,484.40 = 2,289.7132 / 52 = 44.03;
//     400.00: 20,800 - (6,702 - 362.40) - 400 = 14,060.40; 451.70 + 4.65 % x 1,300.40 = 512.1686 / 52 = 9.85.
//   Pennsylvania, 3.07 % flat: 1,000.00 -> 30.70; 600.00 -> 18.42; 400.00 -> 12.28.
//   New Jersey (NJ-W4: single, rate A, 1 allowance): (annual wages - 1,000) over rate table A:
//     1,000.00: 51,000: 795 + 6.1 % x 11,000 = 1,466 / 52 = 28.19; 400.00: 19,800 x 1.5 % = 297 / 52 = 5.71.
TEST_F(GrossResidence, ReciprocalAgreementsEachWayWithAndWithoutTheCertificate) {
  for (const char* state : {"IL", "WI", "PA", "NJ"}) carried(state);
  struct Case {
    const char* what;
    const char* home;
    const char* other;
    bool certificate;  // the other state's certificate of nonresidence on file
    const char* shares;
    const char* total;
  } cases[] = {
      // Wisconsin withholds nothing on W-220; Illinois on all 1,000.00: 46.72
      {"Illinois resident in Wisconsin, W-220", "IL", "WI", true, "IL 1000.00/46.72", "46.72"},
      // Wisconsin on its 400.00: 9.85; Illinois leaves a resident's wages elsewhere to that state: 26.92
      {"Illinois resident in Wisconsin", "IL", "WI", false, "IL 600.00/26.92, WI 400.00/9.85", "36.77"},
      // Illinois withholds nothing on IL-W-5-NR; Wisconsin on all 1,000.00: 44.03
      {"Wisconsin resident in Illinois, IL-W-5-NR", "WI", "IL", true, "WI 1000.00/44.03", "44.03"},
      // Illinois on its 400.00: 17.02; Wisconsin on all its resident's wages, whatever else is withheld: 44.03
      {"Wisconsin resident in Illinois", "WI", "IL", false, "WI 1000.00/44.03, IL 400.00/17.02", "61.05"},
      // New Jersey withholds nothing on NJ-165; Pennsylvania on all 1,000.00: 30.70
      {"Pennsylvania resident in New Jersey, NJ-165", "PA", "NJ", true, "PA 1000.00/30.70", "30.70"},
      // New Jersey on its 400.00: 5.71; Pennsylvania not on wages another state withholds on: 18.42
      {"Pennsylvania resident in New Jersey", "PA", "NJ", false, "PA 600.00/18.42, NJ 400.00/5.71", "24.13"},
      // Pennsylvania withholds nothing on REV-419; New Jersey on all 1,000.00: 28.19
      {"New Jersey resident in Pennsylvania, REV-419", "NJ", "PA", true, "NJ 1000.00/28.19", "28.19"},
      // Pennsylvania on its 400.00: 12.28; New Jersey on all less Pennsylvania's: 28.19 - 12.28 = 15.91
      {"New Jersey resident in Pennsylvania", "NJ", "PA", false, "NJ 1000.00/15.91, PA 400.00/12.28", "28.19"},
  };
  const auto tableOf = [](const std::string& state) -> std::uint16_t {
    return state == "IL" ? 140 : state == "WI" ? 91 : state == "PA" ? 61 : 71;
  };
  const auto certify = [&](const std::string& state, bool nonresident) {
    certificateOf(state.c_str(), [&] {
      if (state == "IL") PRSC.Allowances1 = 1;
      if (state == "WI" || state == "NJ") {
        PRSC.FilingStatus = "Single";
        PRSC.Allowances1 = 1;
      }
      PRSC.Nonresident = nonresident ? 1 : 0;
    });
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    employeeOf(k.home, {{k.home, tableOf(k.home)}, {k.other, tableOf(k.other)}});
    certify(k.home, false);
    certify(k.other, k.certificate);
    const suite::pay::PayResult r = week(24, 25, k.other, 16, 25);
    EXPECT_EQ(shares(r), k.shares);
    EXPECT_EQ(r.state.toString(2), k.total);
    ASSERT_EQ(r.lines.size(), 2u);
    // Under the agreement the other state's line is the residence state's alone.
    if (k.certificate) EXPECT_EQ(line(r.lines[1]), std::string(k.other) + " 0.00/0.00 +400.00/" + r.lines[1].residentWith.toString(2));
  }
}

// A New Jersey resident whose two state exemptions are his New Jersey count, with two days in Illinois
// and no IL-W-4 on file: Illinois counts no allowance (IL-700-T: the employee without a certificate
// claims none), never his New Jersey two. Illinois on its 16 hours at 25.00 = 400.00 a week:
//   20,800 x 4.95 % = 1,029.60 / 52 = 19.80 (with New Jersey's two: (20,800 - 5,850) x 4.95 % = 14.23).
// With his IL-W-4 of one allowance it counts that one: (20,800 - 2,925) x 4.95 % = 884.8125 / 52 = 17.02.
TEST_F(GrossResidence, AWorkStateWithoutItsCertificateCountsNoneOfTheResidenceStatesExemptions) {
  carried("NJ");
  carried("IL");
  const auto illinois = [](const suite::pay::PayResult& r) {
    for (const auto& sh : r.stateShares)
      if (sh.id == "IL") return sh.wages.toString(2) + "/" + sh.tax.toString(2);
    return std::string("none");
  };
  employeeOf("NJ", {{"NJ", 71}, {"IL", 140}});
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.StateExempt = 2;
  ASSERT_TRUE(db::put(PRE.file()));
  EXPECT_EQ(illinois(week(24, 25, "IL", 16, 25)), "400.00/19.80");
  certificateOf("IL", [] { PRSC.Allowances1 = 1; });
  EXPECT_EQ(illinois(week(24, 25, "IL", 16, 25)), "400.00/17.02");
}

// Kentucky's K-4 box 4 (a resident of a reciprocal state) is the claim of its certificate of nonresidence:
// kept so, Kentucky withholds nothing and Illinois, his state of residence, withholds on all 1,000.00:
// 46.72 (IL-700-T, IL-W-4 Line 1: 1; see above). Its boxes 1 to 3 ("exempt") stop Kentucky's withholding
// alone: Illinois leaves a resident's wages earned elsewhere to that state and withholds on its 600.00:
// 26.92.
TEST_F(GrossResidence, KentuckysBoxFourHandsTheLinesToTheStateOfResidence) {
  carried("IL");
  carried("KY");
  // The forms whose own lines claim nonresidence keep it apart from their exemption: Kentucky's K-4 box
  // 4, Michigan's MI-W4 line 8b for a reciprocal state's resident.
  const struct {
    const char *state, *exempt, *nonresident;
  } forms[] = {{"KY", "Exempt (Box 1, 2 or 3)", "Box 4: Resident of a Reciprocal State (or 42A809 on File)"},
               {"MI", "Exempt (Line 8a, or 8b Otherwise)", "Line 8b: Resident of a Reciprocal State"}};
  for (const auto& f : forms) {
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(f.state);
    EXPECT_EQ(form.entry(suite::pay::CertificateField::Exempt)->caption, f.exempt);
    EXPECT_EQ(form.nonresidentCaption, f.nonresident);
  }
  const struct {
    const char* what;
    bool box4, exempt;
    const char* shares;
    const char* total;
  } cases[] = {
      {"box 4", true, false, "IL 1000.00/46.72", "46.72"},
      {"box 1, 2 or 3", false, true, "IL 600.00/26.92, KY 400.00/0.00", "26.92"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    employeeOf("IL", {{"IL", 140}, {"KY", 11}});
    certificateOf("IL", [] { PRSC.Allowances1 = 1; });
    certificateOf("KY", [&] {
      PRSC.Nonresident = c.box4 ? 1 : 0;
      PRSC.Exempt = c.exempt ? 1 : 0;
    });
    const suite::pay::PayResult r = week(24, 25, "KY", 16, 25);
    EXPECT_EQ(shares(r), c.shares);
    EXPECT_EQ(r.state.toString(2), c.total);
  }
}

// New York's IT-2104.1: the California resident above estimates 40 % of her services in New York State;
// New York withholds on that share of all her wages, 40 % of 1,367.28 = 546.912 -> 546.91, in place of
// her New York days' 547.20: 546.91 - 152.90 - 38.50 = 355.51; 11.27 + 5.4 % of 88.51 = 4.77954:
// 16.04954 -> 16.05. California withholds its 17.15 on all less New York's: 1.10, over her lines by
// their wages, 1.10 x 820.08 / 1,367.28 = 0.6598 -> 0.66 and 0.44. New York's tax stays on its own line.
TEST_F(GrossResidence, NewYorksAllocationTaxesItsShareOfAllTheWages) {
  carried("CA");
  carried("NY");
  employeeOf("CA", {{"CA", 22}, {"NY", 52}});
  certificateOf("CA", [] {
    PRSC.FilingStatus = "Married (one income)";
    PRSC.Allowances1 = 2;
  });
  certificateOf("NY", [] {
    PRSC.FilingStatus = "Married";
    PRSC.Allowances1 = 2;
    PRSC.AllocationPercent = rt::Decimal(40);
  });
  const suite::pay::PayResult r = week(24, 34.17, "NY", 16, 34.20);
  EXPECT_EQ(shares(r), "CA 1367.28/1.10, NY 547.20/16.05");
  EXPECT_EQ(r.state.toString(2), "17.15");
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(line(r.lines[0]), "CA 820.08/0.66 +0.00/0.00");
  EXPECT_EQ(line(r.lines[1]), "NY 547.20/16.05 +547.20/0.44");
}

// The publications' own examples, their states' figures keyed as flat weekly tables that give them
// (the examples quote wage bracket tables of their day): a California resident paid 100.00 a week in
// Maine, California 3.40 and Maine 2.50, withholds 0.90 of California's; with New York's 6.80 in place
// of Maine's, none (Cal. Code Regs. tit. 22, § 4320-1, Examples 1 and 2). A New York resident paid
// 100.00 a week, 70.00 of it in Massachusetts, New York 2.60 on all of it and Massachusetts 1.53 (its
// table's figure, given here as his Massachusetts withholding): 1.07 of New York's (N.Y. tit. 20, §
// 171.5(b), Example 1). A Nebraska resident paid 1,000.00 a week, Nebraska 20.00 and Kansas 12.50:
// 7.50 of Nebraska's; with Iowa's 25.00 in place of Kansas's, none (316 Neb. Admin. Code ch. 21, §
// 005.02A and B).
TEST_F(GrossResidence, TheRulesOwnExamples) {
  carried("CA");
  carried("NY");
  carried("NE");
  state("ME", false);
  state("MA", false);
  state("KS", false);
  state("IA", false);
  table(901, "CA", "Flat", {{0, 3.4}});
  table(902, "ME", "Flat", {{0, 2.5}});
  table(903, "NY", "Flat", {{0, 2.6}});
  table(904, "MA", "Flat", {{0, 0}});
  table(905, "NY", "Flat 6.8", {{0, 6.8}});
  table(906, "NE", "Flat", {{0, 2}});
  table(907, "KS", "Flat", {{0, 1.25}});
  table(908, "IA", "Flat", {{0, 2.5}});
  struct Case {
    const char *what, *home, *other;
    std::uint16_t homeTable, otherTable;
    int homeHours, otherHours;  // at 1.00 an hour
    const char* shares;
  } cases[] = {
      {"California and Maine", "CA", "ME", 901, 902, 0, 100, "CA 100.00/0.90, ME 100.00/2.50"},
      {"California and New York", "CA", "NY", 901, 905, 0, 100, "CA 100.00/0.00, NY 100.00/6.80"},
      {"New York and Massachusetts", "NY", "MA", 903, 904, 30, 70, "NY 100.00/1.07, MA 70.00/1.53"},
      {"Nebraska and Kansas", "NE", "KS", 906, 907, 0, 1000, "NE 1000.00/7.50, KS 1000.00/12.50"},
      {"Nebraska and Iowa", "NE", "IA", 906, 908, 0, 1000, "NE 1000.00/0.00, IA 1000.00/25.00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    employeeOf(k.home, {{k.home, k.homeTable}, {k.other, k.otherTable}});
    if (std::string(k.other) == "MA") certificateOf("MA", [] { PRSC.AdditionalWithholding = Decimal::fromRaw(153, 2); });
    const suite::pay::PayResult r = week(k.homeHours, 1, k.other, k.otherHours, 1);
    EXPECT_EQ(shares(r), k.shares);
  }
}

// A Georgia resident whose week is all in Florida, which taxes no wages (G-4: A, single; the Employer's
// Tax Guide's January 2026 edition, in force on 13 March): Georgia withholds on them, as it does unless
// the state of the work withholds. 40 hours at 25.00 = 1,000.00; 52,000 - the standard deduction 12,000
// = 40,000 x 5.19 % = 2,076 / 52 = 39.923: 39.92 (before: nothing, Georgia taxing its own lines alone).
TEST_F(GrossResidence, AGeorgiaResidentWorkingInFlorida) {
  carried("GA");
  carried("FL");
  employeeOf("GA", {{"GA", 90}, {"FL", 0}});
  certificateOf("GA", [] { PRSC.FilingStatus = "A"; });
  const suite::pay::PayResult r = week(0, 0, "FL", 40, 25);
  EXPECT_EQ(shares(r), "GA 1000.00/39.92, FL 1000.00/0.00");
  EXPECT_EQ(r.state.toString(2), "39.92");
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(line(r.lines[0]), "FL 1000.00/0.00 +1000.00/39.92");
}

// A Wisconsin resident (WT-4: single, 1 exemption) working in Minnesota (no W-4MN: no allowance), at
// 25.00 an hour. Wisconsin withholds on all its resident's wages, but not on those Minnesota withholds
// on (the special withholding arrangement of 20 January 2010); on another state's, as before (Illinois
// without the IL-W-5-NR, in ReciprocalAgreementsEachWayWithAndWithoutTheCertificate).
//   Minnesota, to the whole dollar (its table: 0 to 4,700, 5.35 % to 38,010, 1,782.09 plus 6.8 %):
//     400.00: 20,800 - 4,700 = 16,100 x 5.35 % = 861.35 / 52 = 16.56 -> 17.00;
//     1,000.00: 1,782.09 + 6.8 % x (52,000 - 38,010) = 2,733.41 / 52 = 52.57 -> 53.00.
//   Wisconsin on its own 600.00 (W-166): 31,200 - (6,702 - 12 % x 13,420) - 400 = 25,708.40;
//     1,045.04 + 5.3 % x 188.40 = 1,055.0252 / 52 = 20.29 (before: 44.03 on all 1,000.00).
TEST_F(GrossResidence, AWisconsinResidentWorkingInMinnesota) {
  carried("WI");
  carried("MN");
  struct Case {
    const char* what;
    int homeHours, otherHours;
    const char* shares;
  } cases[] = {
      {"three days at home, two in Minnesota", 24, 16, "WI 600.00/20.29, MN 400.00/17.00"},
      {"the whole week in Minnesota", 0, 40, "MN 1000.00/53.00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    employeeOf("WI", {{"WI", 91}, {"MN", 123}});
    certificateOf("WI", [] {
      PRSC.FilingStatus = "Single";
      PRSC.Allowances1 = 1;
    });
    const suite::pay::PayResult r = week(k.homeHours, 25, "MN", k.otherHours, 25);
    EXPECT_EQ(shares(r), k.shares);
  }
  // Spared only where Minnesota withholds: his certificate of Minnesota "exempt", Wisconsin takes those
  // lines as its own again (all 1,000.00: 44.03).
  certificateOf("MN", [] { PRSC.Exempt = 1; });
  EXPECT_EQ(shares(week(24, 25, "MN", 16, 25)), "WI 1000.00/44.03, MN 400.00/0.00");
}

// The certificate of nonresidence counts only where the state's agreement names the employee's state of
// residence: an Indiana resident's IL-W-5-NR does not stop Illinois (Illinois's agreements are with
// Iowa, Kentucky, Michigan and Wisconsin); the District's agreement covers every other state.
TEST_F(GrossResidence, AnAgreementCoversOnlyTheStatesItNames) {
  struct Case {
    const char *state, *reciprocal, *residence;
    bool covers;
  } cases[] = {
      {"IL", "IA KY MI WI", "WI", true},  {"IL", "IA KY MI WI", "IN", false}, {"IL", "IA KY MI WI", "IL", false},
      {"DC", "*", "MD", true},            {"DC", "*", "DC", false},           {"IL", "", "WI", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.state) + " " + k.residence);
    suite::pay::ResidenceRules rules;
    rules.reciprocal = k.reciprocal;
    rules.residentWages = "N";
    EXPECT_EQ(suite::pay::agreementCovers(rules, k.state, k.residence), k.covers);
  }
  // A carried file's rules are refused where they say nothing a state publishes.
  EXPECT_EQ(suite::pay::residenceRulesProblem("IL", "IA KY", "IL-W-5-NR", ""), "");
  EXPECT_NE(suite::pay::residenceRulesProblem("CA", "", "", "X"), "");
  EXPECT_NE(suite::pay::residenceRulesProblem("IL", "IA Kentucky", "IL-W-5-NR", ""), "");
  EXPECT_NE(suite::pay::residenceRulesProblem("IL", "IL", "IL-W-5-NR", ""), "");
  EXPECT_NE(suite::pay::residenceRulesProblem("IL", "IA KY", "", ""), "");
  EXPECT_EQ(suite::pay::residenceRulesProblem("WI", "IL", "W-220", "A", "MN"), "");
  EXPECT_NE(suite::pay::residenceRulesProblem("WI", "IL", "W-220", "A", "Minnesota"), "");
  EXPECT_NE(suite::pay::residenceRulesProblem("WI", "IL", "W-220", "A", "WI"), "");
}

// The rows of a company made before the program carried the rules of residence keep none (their
// ResidentWages, Reciprocal and NonresidentForm blank): a check takes the rules the program carries for
// the state and the check's year, 2026, never "its own lines only" for a blank. Each employee lives in his
// withholding state and works the whole week, 40 hours at 25.00 = 1,000.00, in the other state; weekly;
// no Social Security or Medicare withheld (nothing for Massachusetts to subtract).
//   Oklahoma (OK-W-4: single, 1 allowance), rule O (all but the wages another state withholds on; Florida
//     withholds nothing): 52,000 - 1,000 = 51,000; 2.5 % of 10,100 to 11,250 = 28.75, 3.5 % of 11,250 to
//     13,550 = 80.50, 4.5 % of 37,450 = 1,685.25: 1,794.50 / 52 = 34.51, to the dollar 35.00.
//   Kentucky (K-4), rule A (103 KAR 18:010 § 2: all its residents' wages), in Florida: (52,000 - 3,360)
//     x 3.5 % = 1,702.40 / 52 = 32.738: 32.74.
//   Kentucky in Illinois without the IL-W-5-NR (IL-W-4 line 1: 1): Illinois (52,000 - 2,925) x 4.95 % =
//     2,429.2125 / 52 = 46.72; Kentucky the same 32.74 whatever Illinois withholds: 79.46 in all.
//   Massachusetts (M-4: 1 exemption), rule C (Directive 91-4: its tax less the other state's), in New
//     Hampshire, which withholds nothing: (52,000 - 4,400) x 5 % = 2,380 / 52 = 45.769: 45.77.
// Before, each residence state withheld 0.00 (its own lines alone).
TEST_F(GrossResidence, RowsWithoutRulesTakeTheRulesCarriedForTheYear) {
  for (const char* state : {"OK", "KY", "MA", "IL", "FL", "NH"}) {
    carried(state);
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.Reciprocal = "";
    PRS.NonresidentForm = "";
    PRS.ResidentWages = "";
    PRS.ResidentWagesSpared = "";
    ASSERT_TRUE(db::put(PRS.file()));
  }
  const struct {
    const char *what, *home, *other;
    std::uint16_t homeTable, otherTable;
    const char *shares, *total;
  } cases[] = {
      {"Oklahoma resident in Florida", "OK", "FL", 31, 0, "OK 1000.00/35.00, FL 1000.00/0.00", "35.00"},
      {"Kentucky resident in Florida", "KY", "FL", 11, 0, "KY 1000.00/32.74, FL 1000.00/0.00", "32.74"},
      {"Kentucky resident in Illinois", "KY", "IL", 11, 140, "KY 1000.00/32.74, IL 1000.00/46.72", "79.46"},
      {"Massachusetts resident in New Hampshire", "MA", "NH", 21, 0, "MA 1000.00/45.77, NH 1000.00/0.00", "45.77"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    employeeOf(k.home, {{k.home, k.homeTable}, {k.other, k.otherTable}});
    if (std::string(k.home) == "OK") certificateOf("OK", [] {
        PRSC.FilingStatus = "Single";
        PRSC.Allowances1 = 1;
      });
    if (std::string(k.home) == "MA") certificateOf("MA", [] { PRSC.Allowances1 = 1; });
    if (std::string(k.other) == "IL") certificateOf("IL", [] { PRSC.Allowances1 = 1; });
    const suite::pay::PayResult r = week(0, 0, k.other, 40, 25);
    EXPECT_EQ(shares(r), k.shares);
    EXPECT_EQ(r.state.toString(2), k.total);
  }

  // Where the program carries no rule of the state for the year either, nothing is guessed: the check
  // stops naming the state and what to do (Kentucky's 2026 file given here without its rules).
  const std::string folder = testfx::MakeTestFolder("cvn-residence");
  std::string text;
  for (std::size_t i = 0; i < cvnpr::kCarriedStateTextCount; ++i)
    if (std::string(cvnpr::kCarriedStateTexts[i].name).ends_with("2026/KY.txt")) text = cvnpr::kCarriedStateTexts[i].text;
  const std::string rules = " | Reciprocal=IL IN MI OH VA WV WI | NonresidentForm=42A809 | ResidentWages=A";
  ASSERT_NE(text.find(rules), std::string::npos);
  text.erase(text.find(rules), rules.size());
  std::filesystem::create_directories(folder + "/2026");
  std::ofstream(folder + "/2026/KY.txt") << text;
  cvnpr::SetCarriedStatesFolder(folder);
  employeeOf("KY", {{"KY", 11}, {"FL", 0}});
  const std::string why = weekRefusal("FL");
  EXPECT_NE(why.find("state KY keeps no rule for a resident of one state working in another"), std::string::npos) << why;
  EXPECT_NE(why.find("the program carries none of KY for 2026: take State Setup's Automatic Update of KY"),
            std::string::npos)
      << why;
  cvnpr::SetCarriedStatesFolder("");
  testfx::RemoveTestFolder(folder);
}

// A certificate kept before its state's form parted one of its entries: Kentucky's K-4 kept "Exempt
// (Box 1, 2, 3 or 4)" as one entry before box 4, the claim of a reciprocal state's resident (42A809),
// was an entry of its own; Michigan's MI-W4 kept "Exempt" before line 8b's; Indiana's WH-4 counted lines
// 7 and 8 together before line 7 joined line 6. An Illinois resident (IL-W-4 line 1: 1) works the whole
// week in Kentucky, 1,000.00:
//   the exempt kept before: box 4 or boxes 1 to 3 — the check stops naming the entry (before: nothing
//     withheld for either state);
//   settled as box 4: Kentucky nothing, Illinois on all 1,000.00, (52,000 - 2,925) x 4.95 % / 52 = 46.72;
//   settled as boxes 1 to 3: Kentucky nothing, and Illinois leaves its resident's wages earned elsewhere
//     to that state: 0.00.
// A Tennessee resident's K-4 exempt kept before can only be boxes 1 to 3 (Kentucky's agreements do not
// name Tennessee): carried over, nothing withheld. The Indiana count kept before under lines 7-8 is
// questioned whatever the employee's state.
TEST_F(GrossResidence, ACertificateKeptBeforeItsEntryWasPartedIsCarriedOverOrQuestioned) {
  carried("IL");
  carried("KY");
  carried("MI");
  carried("IN");
  carried("TN");
  const struct {
    const char *what, *home, *state;
    std::uint16_t table;
    int revision;
    bool exempt, box4;
    int line8;
    const char* refused;  // what the refusal names ("" none)
    const char* shares;
  } cases[] = {
      {"K-4 exempt kept before", "IL", "KY", 11, 0, true, false, 0,
       "state KY: the employee's Kentucky K-4 was kept when its entry \"Exempt (Box 1, 2, 3 or 4)\" held what "
       "\"Exempt (Box 1, 2 or 3)\" and \"Box 4: Resident of a Reciprocal State (or 42A809 on File)\" now hold apart: "
       "say which the employee claimed on the Kentucky row of the employee's State tab and press OK",
       ""},
      {"settled as box 4", "IL", "KY", 11, 1, false, true, 0, "", "IL 1000.00/46.72"},
      {"settled as boxes 1 to 3", "IL", "KY", 11, 1, true, false, 0, "", "KY 1000.00/0.00"},
      {"box 4 kept before with its claim", "IL", "KY", 11, 0, false, true, 0, "", "IL 1000.00/46.72"},
      {"K-4 exempt of a Tennessee resident", "TN", "KY", 11, 0, true, false, 0, "", "KY 1000.00/0.00"},
      {"MI-W4 exempt kept before", "IL", "MI", 0, 0, true, false, 0,
       "the employee's Michigan MI-W4 was kept when its entry \"Exempt\"", ""},
      {"WH-4 lines 7-8 kept before", "IL", "IN", 0, 0, false, false, 1,
       "the employee's Indiana WH-4 was kept when its entry \"Lines 7-8: First-Time, Adopted Dependents\" held what "
       "\"Line 8: Adopted Dependents\" and \"Lines 6 + 7: Additional Dependents\" now hold apart",
       ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    employeeOf(k.home, {{k.home, std::string(k.home) == "IL" ? std::uint16_t(140) : std::uint16_t(0)}, {k.state, k.table}});
    if (std::string(k.home) == "IL") certificateOf("IL", [] { PRSC.Allowances1 = 1; });
    certificateOf(k.state, [&] {
      PRSC.FormRevision = static_cast<std::uint16_t>(k.revision);
      PRSC.Exempt = k.exempt ? 1 : 0;
      PRSC.Nonresident = k.box4 ? 1 : 0;
      PRSC.Allowances3 = static_cast<std::int16_t>(k.line8);
    });
    const std::string refused = weekRefusal(k.state);
    if (*k.refused) {
      EXPECT_NE(refused.find(k.refused), std::string::npos) << refused;
      continue;
    }
    EXPECT_EQ(refused, "");
    if (*k.shares) EXPECT_EQ(shares(week(0, 0, k.state, 40, 25)), k.shares);
  }
}

// Missouri's MO W-4C: a Missouri resident (MO W-4: single) working half his week in Kansas (K-4: 1
// allowance), 20 hours at 25.00 at home and 20 in Kansas, 1,000.00 in all.
//   Kansas on its 500.00: 26,000 - 9,160 = 16,840; 5.2 % of 16,840 - 3,605 = 688.22 / 52 = 13.235, to the
//     dollar 13.00.
//   Missouri on all 1,000.00: 52,000 - 16,100 = 35,900; 2 %, 2.5 %, 3 %, 3.5 %, 4 % and 4.5 % of each 1,348
//     from 1,348 to 9,436 = 262.86, 4.7 % of 26,464 = 1,243.808: 1,506.668 / 52 = 28.97, to the dollar
//     29.00; less Kansas's 13.00 (Missouri withholds the difference): 16.00; 29.00 in all.
//   With his MO W-4C on file (half or more of his services in Kansas, which taxes them): Missouri
//     nothing, Kansas its 13.00.
TEST_F(GrossResidence, AMissouriResidentsAffidavitWorkingInKansas) {
  carried("MO");
  carried("KS");
  const suite::pay::StateCertificateForm& mo = suite::pay::stateCertificateForm("MO");
  ASSERT_NE(mo.entry(suite::pay::CertificateField::Allowances2), nullptr);
  EXPECT_EQ(mo.entry(suite::pay::CertificateField::Allowances2)->caption, "MO W-4C: Resident Working Elsewhere");
  for (const bool affidavit : {false, true}) {
    SCOPED_TRACE(affidavit ? "MO W-4C" : "no MO W-4C");
    employeeOf("MO", {{"MO", 61}, {"KS", 133}});
    certificateOf("MO", [&] {
      PRSC.FilingStatus = "Single";
      PRSC.Allowances2 = affidavit ? 1 : 0;
    });
    certificateOf("KS", [] { PRSC.Allowances1 = 1; });
    const suite::pay::PayResult r = week(20, 25, "KS", 20, 25);
    EXPECT_EQ(shares(r), affidavit ? "MO 1000.00/0.00, KS 500.00/13.00" : "MO 1000.00/16.00, KS 500.00/13.00");
    EXPECT_EQ(r.state.toString(2), affidavit ? "13.00" : "29.00");
  }
  // A Kansas resident's MO W-4C is no affidavit of Missouri's: honoured for its residents alone.
  employeeOf("KS", {{"KS", 133}, {"MO", 61}});
  certificateOf("KS", [] { PRSC.Allowances1 = 1; });
  certificateOf("MO", [] {
    PRSC.FilingStatus = "Single";
    PRSC.Allowances2 = 1;
  });
  //   Missouri on its 500.00: 26,000 - 16,100 = 9,900; 262.86 on 1,348 to 9,436 and 4.7 % of 464 =
  //   21.808: 284.668 / 52 = 5.47, to the dollar 5.00.
  EXPECT_NE(shares(week(20, 25, "MO", 20, 25)).find("MO 500.00/5.00"), std::string::npos);
}

// A line withheld for the employee's state of residence whose unemployment or workers compensation is
// reported to another state is warned of (the proof listing and the posting name it), unless a rule of
// residence the carried files of 2026 keep says why: Wisconsin's reciprocal agreement with Illinois once the W-220 is on file, or a
// state of residence that withholds on its residents' wages where the work state withholds no income
// tax (Wisconsin's "A"; Illinois's "N" does not); or the line's job is in the state it is withheld for.
// A line naming another state, a work state of its own, is never named.
TEST_F(GrossResidence, ALineWithheldAwayFromItsWorkStateIsWarnedOfUnlessARuleExplainsIt) {
  for (const char* state : {"IL", "MO", "WI", "TX", "IN"}) carried(state);
  const std::string unexplained =
      ", and no reciprocal agreement, certificate of nonresidence or rule of the employee's state of residence explains it. ";
  struct Case {
    const char* what;
    const char* home;
    suite::pay::LineWorkStates line;   // withholding, unemployment, workers compensation, job's Tax State
    bool w220;                         // his Wisconsin W-220 on file
    std::string warning;
  } const cases[] = {
      {"the St. Louis job: an Illinois resident's line left in his Withholding State", "IL", {"IL", "MO", "MO", ""},
       false,
       "withheld for IL (the employee's Withholding State), though its unemployment and workers compensation are reported to MO" +
           unexplained + "If the work was done in MO, the line's State (or its job's Tax State) is MO"},
      {"the line in Missouri", "IL", {"MO", "MO", "MO", ""}, false, ""},
      {"its workers compensation in the state it is withheld for", "IL", {"IL", "MO", "IL", ""}, false, ""},
      // the work done in Missouri, its unemployment reported at home
      {"its unemployment at home, its workers compensation in Missouri", "IL", {"IL", "IL", "MO", ""}, false,
       "withheld for IL (the employee's Withholding State), though its workers compensation is reported to MO" +
           unexplained + "If the work was done in MO, the line's State (or its job's Tax State) is MO"},
      {"the job's own Tax State", "IL", {"IL", "MO", "MO", "IL"}, false, ""},
      {"no workers compensation code: its unemployment alone", "IL", {"IL", "MO", "", ""}, false,
       "withheld for IL (the employee's Withholding State), though its unemployment is reported to MO" + unexplained +
           "If the work was done in MO, the line's State (or its job's Tax State) is MO"},
      {"Wisconsin's agreement, the W-220 on file", "IL", {"IL", "WI", "WI", ""}, true, ""},
      {"Wisconsin's agreement, no W-220", "IL", {"IL", "WI", "WI", ""}, false,
       "withheld for IL (the employee's Withholding State), though its unemployment and workers compensation are reported to WI" +
           unexplained + "If the work was done in WI, the line's State (or its job's Tax State) is WI"},
      {"a Wisconsin resident in Texas: Wisconsin withholds on all his wages", "WI", {"WI", "TX", "TX", ""}, false, ""},
      {"an Illinois resident in Texas: Illinois withholds on its own wages only", "IL", {"IL", "TX", "TX", ""}, false,
       "withheld for IL (the employee's Withholding State), though its unemployment and workers compensation are reported to TX" +
           unexplained + "If the work was done in TX, the line's State (or its job's Tax State) is TX"},
      {"both reported elsewhere, each to its own state", "IL", {"IL", "MO", "WI", ""}, false,
       "withheld for IL (the employee's Withholding State), though its unemployment is reported to MO and its workers "
       "compensation to WI" + unexplained + "If the work was done in WI, the line's State (or its job's Tax State) is WI"},
      // a line naming a work state of its own is withheld where he works, wherever his insurance is
      // reported (a crew away from its base)
      {"a work state of the line's own", "IL", {"IN", "MO", "MO", ""}, false, ""},
      {"an Illinois resident's two days in New York, his base in Illinois", "IL", {"NY", "IL", "IL", ""}, false, ""},
      {"a province", "IL", {"ON", "MO", "MO", ""}, false, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    employeeOf(k.home, {});
    if (k.w220) certificateOf("WI", [] { PRSC.Nonresident = 1; });
    EXPECT_EQ(suite::pay::lineWorkStateWarning(k.line, 2026), k.warning);
  }
}

}  // namespace
