// State and local income tax by the state's setup and its table, option by option: each case changes
// one setting of a plain company (a 1,000.00 week, 52 pay periods, one state table of 5 % from 0 with a
// 2,000.00 standard deduction and a 1,000.00 exemption) and names the tax a clerk works out by hand.
#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/certificates.h"
#include "platform/gross/entry.h"
#include "platform/gross/local_amounts.h"
#include "platform/gross/local_credit.h"
#include "platform/gross/locals.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

struct StateCase {
  const char* name;
  std::function<void()> setup;  // changes the setup rows after the plain ones are written
  const char* state;            // the state tax withheld
  const char* local = "";       // the local tax withheld, where the case has a locality
};

void gsLine(std::uint16_t table, const char* local, long minimum, double rate) {
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.TableID = table;
  PRTI.LocalID = local;
  PRTI.Minimum = minimum;
  PRTI.Rate = rate;
  ASSERT_TRUE(db::add(PRTI.file()));
}
template <class F>
void gsChange(db::File& f, F&& edit) {
  ASSERT_TRUE(db::set(f) && db::next(f));
  edit();
  ASSERT_TRUE(db::put(f));
}
void gsChangeState(const std::function<void()>& edit) { gsChange(PRS.file(), edit); }
void gsChangeTable(const std::function<void()>& edit) { gsChange(PRTT.file(), edit); }
void gsChangeEmployee(const std::function<void()>& edit) {
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  edit();
  ASSERT_TRUE(db::put(PRE.file()));
}
// The locality LOC with its lines, and the employee's row for it.
void gsLocality(bool cumulative, bool noStateTax) {
  db::clear(PRLO.file());
  PRLO.LocalID = "LOC";
  PRLO.StateID = "ZZ";
  PRLO.TaxBase = "G";
  PRLO.Cumulative = cumulative ? 1 : 0;
  PRLO.NoStateTax = noStateTax ? 1 : 0;
  ASSERT_TRUE(db::add(PRLO.file()));
  gsLine(0, "LOC", 0, 2.2);
  gsLine(0, "LOC", 10000, 3);
  db::clear(PREL.file());
  ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
  PREL.EmployeeID = 7;
  PREL.LocalityID = "LOC";
  ASSERT_TRUE(db::add(PREL.file()));
}

class GrossStates : public BatchFixture {
  public:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRTT.file(), &PRTI.file(), &PRES.file(), &PREL.file(), &PRLO.file(), &PRD.file(), &PRTRD.file(),
                        &PRFY.file(), &PRSW.file(), &PRSL.file()})
      ASSERT_TRUE(co.open(*f));
    db::clear(PRS.file());
    PRS.StateID = "ZZ";
    PRS.Tax = 1;
    PRS.TaxBase = "G";
    PRS.StandardDed = "A";
    PRS.Exemptions = "G";
    PRS.Cumulative = 1;
    PRS.ResidentWages = "N";  // its residents' wages earned in another state left to that state
    ASSERT_TRUE(db::add(PRS.file()));
    db::clear(PRTT.file());
    PRTT.TableID = 40;
    PRTT.StateID = "ZZ";
    PRTT.TableName = "Single";
    PRTT.StDedAmt = 2000;
    PRTT.Exemption1 = 1000;
    ASSERT_TRUE(db::add(PRTT.file()));
    gsLine(40, "", 0, 5);
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayPeriods = 52;
    PRE.RegularRate = 25;
    PRE.TaxState = "ZZ";
    PRE.StateExempt = 1;
    PRE.FICA = 0;
    ASSERT_TRUE(db::put(PRE.file()));
    db::clear(PRES.file());
    PRES.EmployeeID = 7;
    PRES.StateID = "ZZ";
    PRES.TaxTable = 40;
    ASSERT_TRUE(db::add(PRES.file()));
  }
  // A check earlier in the year, of the state ZZ, with the federal tax and FICA it withheld.
  void earlier(int federal, int ss) {
    ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& r) {
      r.CheckDate = rt::date(2, 6, 2026);
      r.TaxState = "ZZ";
      r.Federal = federal;
      r.SSWithheld = ss;
    }));
  }
  suite::pay::PayResult week() {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(40);
    PRLO.LocalID = "LOC";
    if (db::get(PRLO.KEYLOCALID)) l.locality = "LOC";  // the employee's locality, where the case sets one up
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  }
};

const std::vector<StateCase>& grossStateCases() {
  static const std::vector<StateCase> cases = {
      // (52,000 - 2,000 - 1,000) x 5 % = 2,450.00 a year / 52
      {"plain", [] {}, "47.12"},
      {"rounded to the dollar", [] { gsChangeState([] { PRS.Rounding = 1; }); }, "47.00"},
      // (52,000 - 2,000) x 5 % = 2,500.00, less the exemption from the tax: 1,500.00 / 52
      {"exemptions from the tax", [] { gsChangeState([] { PRS.Exemptions = "T"; }); }, "28.85"},
      // 50.00 of federal tax a week: 2,600.00 x 5 % = 130.00 / 52
      {"tax based on the federal tax",
       [] {
         gsChangeState([] { PRS.TaxBase = "T"; });
         gsChangeTable([] { PRTT.StDedAmt = 0; PRTT.Exemption1 = 0; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "2.50"},
      // 10 % of 52,000 = 5,200, held to the maximum 3,000: (52,000 - 3,000 - 1,000) x 5 % = 2,400 / 52
      {"percent of gross, within its maximum",
       [] {
         gsChangeState([] { PRS.StandardDed = "P"; });
         gsChangeTable([] { PRTT.StDedRate = 10; PRTT.StDedMin = 1000; PRTT.StDedMax = 3000; });
       },
       "46.15"},
      // 2 % of (52,000 + 10,000) = 1,240, raised to the minimum 1,500: (52,000 - 1,500 - 1,000) x 5 % = 2,475 / 52
      {"percent of gross with its additive amount, within its minimum",
       [] {
         gsChangeState([] { PRS.StandardDed = "P"; });
         gsChangeTable([] { PRTT.StDedRate = 2; PRTT.StDedMin = 1500; PRTT.AdditiveAmount = 10000; });
       },
       "47.60"},
      // The percent of gross is taken of the annual wages, before the FICA the state subtracts: FICA
      // 62.00 + 14.50 = 76.50 a week; 10 % of 52,000 = 5,200 (not of 923.50 x 52 = 48,022):
      // (48,022 - 5,200 - 1,000) x 5 % = 2,091.10 / 52 = 40.213 (40.60 when taken of the 48,022)
      {"percent of gross with FICA deducted, of the wages before it",
       [] {
         ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
         SYS.SSRATE2 = 6.2;
         SYS.SSLIMIT = 200000;
         SYS.MCRATE = 1.45;
         ASSERT_TRUE(db::put(SYS.file()));
         gsChangeEmployee([] { PRE.FICA = 1; });
         gsChangeState([] { PRS.StandardDed = "P"; PRS.DeductFICA = 1; });
         gsChangeTable([] { PRTT.StDedRate = 10; });
       },
       "40.21"},
      // and before the taxable gross adjustment: 52,000 + 10 % + 100 = 57,300, less 10 % of the
      // 52,000 of wages, 5,200 (not of 57,300, 5,730): (57,300 - 5,200 - 1,000) x 5 % = 2,555 / 52 = 49.13
      // (48.63 when taken of the adjusted 57,300)
      {"percent of gross with a gross adjustment, of the wages before it",
       [] {
         gsChangeState([] { PRS.StandardDed = "P"; });
         gsChangeTable([] { PRTT.StDedRate = 10; PRTT.GAMinimum1 = 1; PRTT.GAPercent1 = 10; PRTT.GAAdd1 = 100; });
       },
       "49.13"},
      // a state taxing the federal tax (50.00 a week, 2,600 a year) takes the percent of the wages too:
      // 2 % of 52,000 = 1,040: (2,600 - 1,040) x 5 % = 78.00 / 52 = 1.50 (2.45 when taken of the
      // 2,600 of federal tax, 52)
      {"percent of gross of a state taxing the federal tax, of the wages",
       [] {
         gsChangeState([] { PRS.TaxBase = "T"; PRS.StandardDed = "P"; });
         gsChangeTable([] { PRTT.StDedRate = 2; PRTT.Exemption1 = 0; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "1.50"},
      // 40,000 x 2 % + 9,000 x 5 % = 1,250 / 52
      {"cumulative lines",
       [] {
         gsChangeTable([] {});
         db::clear(PRTI.file());
         ASSERT_TRUE(db::set(PRTI.file()) && db::next(PRTI.file()));
         PRTI.Rate = 2;
         ASSERT_TRUE(db::put(PRTI.file()));
         gsLine(40, "", 40000, 5);
       },
       "24.04"},
      // 49,000 all at the rate of the line it falls in, 5 %: 2,450 / 52
      {"lines not cumulative",
       [] {
         gsChangeState([] { PRS.Cumulative = 0; });
         ASSERT_TRUE(db::set(PRTI.file()) && db::next(PRTI.file()));
         PRTI.Rate = 2;
         ASSERT_TRUE(db::put(PRTI.file()));
         gsLine(40, "", 40000, 5);
       },
       "47.12"},
      // 2,450 - 100 of credit = 2,350 / 52
      {"standard tax credit", [] { gsChangeTable([] { PRTT.StdTaxCredit = 100; }); }, "45.19"},
      // three exemptions 1,000 + 500 + 300: (52,000 - 2,000 - 1,800) x 5 % = 2,410 / 52
      {"second and further exemptions",
       [] {
         gsChangeTable([] { PRTT.Exemption2 = 500; PRTT.Exemption3 = 300; });
         gsChangeEmployee([] { PRE.StateExempt = 3; });
       },
       "46.35"},
      // a table keeping only the first exemption values all three alike: 52,000 - 2,000 - 3,000 = 47,000 x 5 % / 52
      {"three exemptions at the first one's value", [] { gsChangeEmployee([] { PRE.StateExempt = 3; }); }, "45.19"},
      // 2,450 plus 10 % = 2,695 / 52
      {"surcharge", [] { gsChangeTable([] { PRTT.TSMinimum1 = 1; PRTT.TSSurcharge1 = 10; }); }, "51.83"},
      // 52,000 + 10 % + 100 = 57,300: (57,300 - 3,000) x 5 % = 2,715 / 52
      {"taxable gross adjustment",
       [] { gsChangeTable([] { PRTT.GAMinimum1 = 1; PRTT.GAPercent1 = 10; PRTT.GAAdd1 = 100; }); }, "52.21"},
      // A state taxing the federal tax (50.00 a week, 2,600 a year at 5 % = 130.00) chooses its surcharge
      // row by the annual wages, 52,000, not by the tax: a row from 10,000 adds 10 %: 143.00 / 52 = 2.75
      // (2.50 when the row was chosen by the 2,600 of federal tax)
      {"surcharge of a state taxing the federal tax, its row by the wages",
       [] {
         gsChangeState([] { PRS.TaxBase = "T"; });
         gsChangeTable([] { PRTT.StDedAmt = 0; PRTT.Exemption1 = 0; PRTT.TSMinimum1 = 10000; PRTT.TSSurcharge1 = 10; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "2.75"},
      // rows from 1 at 10 % and from 3,000 at 20 %: the wages' row, 20 %: 130.00 x 1.2 = 156.00 / 52 = 3.00
      // (2.75 by the 2,600 of federal tax)
      {"surcharge rows of a state taxing the federal tax",
       [] {
         gsChangeState([] { PRS.TaxBase = "T"; });
         gsChangeTable([] {
           PRTT.StDedAmt = 0;
           PRTT.Exemption1 = 0;
           PRTT.TSMinimum1 = 1;
           PRTT.TSSurcharge1 = 10;
           PRTT.TSMinimum2 = 3000;
           PRTT.TSSurcharge2 = 20;
         });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "3.00"},
      // a state subtracting the federal tax: (950 x 52 - 3,000) x 5 % = 2,320; its row from 50,000 by
      // the gross wages, 52,000: plus 10 % = 2,552 / 52 = 49.08 (44.62 by the 49,400 left after the tax)
      {"surcharge of a state subtracting the federal tax, its row by the gross wages",
       [] {
         gsChangeState([] { PRS.DeductFederal = 1; });
         gsChangeTable([] { PRTT.TSMinimum1 = 50000; PRTT.TSSurcharge1 = 10; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "49.08"},
      // The taxable gross adjustment adjusts the amount the table taxes, chosen by it: in a state taxing
      // the federal tax, that tax: 2,600 + 10 % + 100 = 2,960 x 5 % = 148.00 / 52 = 2.85
      {"taxable gross adjustment of a state taxing the federal tax",
       [] {
         gsChangeState([] { PRS.TaxBase = "T"; });
         gsChangeTable([] { PRTT.StDedAmt = 0; PRTT.Exemption1 = 0; PRTT.GAMinimum1 = 1; PRTT.GAPercent1 = 10; PRTT.GAAdd1 = 100; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "2.85"},
      // its row from 10,000 is not reached by the 2,600 of federal tax (though the wages, 52,000, are):
      // 2,600 x 5 % = 130.00 / 52 = 2.50
      {"taxable gross adjustment of a state taxing the federal tax, its row by that tax",
       [] {
         gsChangeState([] { PRS.TaxBase = "T"; });
         gsChangeTable([] { PRTT.StDedAmt = 0; PRTT.Exemption1 = 0; PRTT.GAMinimum1 = 10000; PRTT.GAPercent1 = 10; PRTT.GAAdd1 = 100; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "2.50"},
      // 50.00 of federal tax deducted: (950 x 52 - 3,000) x 5 % = 2,320 / 52
      {"federal tax deducted",
       [] {
         gsChangeState([] { PRS.DeductFederal = 1; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
       },
       "44.62"},
      // locality LOC, not cumulative: 52,000 all at 3 % = 1,560 / 52; the state as plain
      {"locality not cumulative", [] { gsLocality(false, false); }, "47.12", "30.00"},
      // cumulative: 10,000 x 2.2 % + 42,000 x 3 % = 1,480 / 52
      {"locality cumulative", [] { gsLocality(true, false); }, "47.12", "28.46"},
      {"locality that withholds no state tax", [] { gsLocality(true, true); }, "0.00", "28.46"},
      // a locality taxing the federal tax, 250.00 a week: 13,000 a year, cumulative:
      // 10,000 x 2.2 % + 3,000 x 3 % = 310 / 52 = 5.96; the state as plain
      {"locality taxing the federal tax",
       [] {
         gsLocality(true, false);
         gsChange(PRLO.file(), [] { PRLO.TaxBase = "F"; });
         gsChangeEmployee([] { PRE.AdditionalFederal = 250; });
       },
       "47.12", "5.96"},
      // a locality taxing the state tax, 47.12 a week: 2,450.24 a year x 2.2 % = 53.905 / 52 = 1.04
      {"locality taxing the state tax",
       [] {
         gsLocality(true, false);
         gsChange(PRLO.file(), [] { PRLO.TaxBase = "S"; });
       },
       "47.12", "1.04"},
      // a locality of another state stops that state's tax, not the check's: the state as plain
      {"another state's locality that withholds no state tax",
       [] {
         gsLocality(true, true);
         gsChange(PRLO.file(), [] { PRLO.StateID = "YY"; });
       },
       "47.12", "28.46"},
  };
  return cases;
}

class GrossStateOptions : public GrossStates, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(GrossStateOptions, MovesTheTaxAsWorkedByHand) {
  const StateCase& c = grossStateCases()[GetParam()];
  SCOPED_TRACE(c.name);
  c.setup();
  const suite::pay::PayResult r = week();
  EXPECT_EQ(r.state.toString(2), c.state);
  if (*c.local) EXPECT_EQ(r.local.toString(2), c.local);
}

INSTANTIATE_TEST_SUITE_P(EachOption, GrossStateOptions, ::testing::Range<std::size_t>(0, grossStateCases().size()));

TEST_F(GrossStates, FederalTaxAndFicaAreSubtractedWithinTheirYearlyLimitsCheckByCheck) {
  gsChangeState([] { PRS.DeductFederal = 1; PRS.AnnualFedLimit = 50; });
  gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
  earlier(30, 0);
  // 30.00 of the 50.00 limit used: 20.00 off this week: (980 x 52 - 3,000) x 5 % = 2,398 / 52
  EXPECT_EQ(week().state.toString(2), "46.12");
  earlier(20, 0);
  // the limit reached: nothing off, as without the deduction
  EXPECT_EQ(week().state.toString(2), "47.12");
}

TEST_F(GrossStates, FicaSubtractedWithinItsYearlyLimit) {
  ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
  SYS.SSRATE2 = 6.2;
  SYS.SSLIMIT = 200000;
  SYS.MCRATE = 1.45;
  ASSERT_TRUE(db::put(SYS.file()));
  gsChangeEmployee([] { PRE.FICA = 1; });
  gsChangeState([] { PRS.DeductFICA = 1; PRS.FICADeductLimit = 2000; });
  earlier(0, 1990);
  // FICA 62.00 + 14.50 this week, 10.00 of the limit left: (990 x 52 - 3,000) x 5 % = 2,424 / 52
  EXPECT_EQ(week().state.toString(2), "46.62");
}

// A locality taxing the federal or the state tax on part of the check's local wages takes that part
// of the tax: 600.00 of 1,000.00 carry it.
TEST_F(GrossStates, ALocalityTaxingATaxTakesItsLinesPartOfIt) {
  gsLocality(true, false);
  gsChangeEmployee([] { PRE.AdditionalFederal = 250; });
  const auto twoLines = [&] {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(24);
    l.locality = "LOC";
    in.lines.push_back(l);
    l.regHours = rt::Decimal(16);
    l.locality.clear();
    in.lines.push_back(l);
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  };
  struct { const char* base; const char* local; } cases[] = {
      // 250.00 x 600 / 1,000 = 150.00 a week, 7,800 a year x 2.2 % = 171.60 / 52 = 3.30
      {"F", "3.30"},
      // the state's 47.12 x 600 / 1,000 = 28.27 a week, 1,470.04 a year x 2.2 % = 32.34 / 52 = 0.62
      {"S", "0.62"},
      // the line's 600.00, 31,200 a year: 10,000 x 2.2 % + 21,200 x 3 % = 856 / 52 = 16.46
      {"G", "16.46"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.base);
    gsChange(PRLO.file(), [&] { PRLO.TaxBase = k.base; });
    const suite::pay::PayResult r = twoLines();
    EXPECT_EQ(r.state.toString(2), "47.12");
    EXPECT_EQ(r.local.toString(2), k.local);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].localWith.toString(2), k.local);
    EXPECT_EQ(r.lines[1].localWith.toString(2), "0.00");
  }
}

// A locality `id` of a flat amount alone: its schedule's one line of `type` (a period's, a month's or a
// year's), from `minimum` of wages, of `cents`.
void gsFlatLocality(const std::string& id, std::uint8_t type, long minimum, long cents) {
  db::clear(PRLO.file());
  PRLO.LocalID = id;
  PRLO.StateID = "ZZ";
  PRLO.TaxBase = "G";
  PRLO.Cumulative = 1;
  ASSERT_TRUE(db::add(PRLO.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = id;
  PRTI.Minimum = minimum;
  PRTI.Type = type;
  PRTI.Amount = rt::Decimal::fromRaw(cents, 2);
  ASSERT_TRUE(db::add(PRTI.file()));
}

// Earlier posted checks of the employee, on `day`, each one line of `wages` in the locality (another
// where `otherLocality`) withholding `cents`.
struct GsEarlierLocal {
  long day;
  int wages;
  long cents;
  int checks = 1;
  bool voided = false, otherLocality = false;
};
void gsEarlierLocal(testfx::Company& co, const std::string& id, const GsEarlierLocal& e) {
  for (int n = 0; n < e.checks; ++n) {
    ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& r) {
      r.CheckDate = e.day;
      r.TaxState = "ZZ";
      r.Voided = e.voided ? 1 : 0;
    }));
    db::clear(PRDET.file());
    ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
    PRDET.TransID = PRTR.TransID;
    PRDET.EmployeeID = 7;
    PRDET.Locality = e.otherLocality ? "OTH" : id;
    PRDET.LocWages = e.wages;
    PRDET.LocWith = rt::Decimal::fromRaw(e.cents, 2);
    ASSERT_TRUE(db::add(PRDET.file()));
  }
}

// The employee's week ending 3/13/2026, 40 h at `rate`, in the locality `id`: its local tax.
std::string gsFlatWeek(long end, const std::string& id, int rate) {
  gsChangeEmployee([&] { PRE.RegularRate = rate; });
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  suite::pay::PayLine l;
  l.regHours = rt::Decimal(40);
  l.locality = id;
  in.lines.push_back(l);
  suite::pay::PayResult r;
  EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
  EXPECT_EQ(r.localities.size(), 1u);
  if (r.localities.size() == 1) EXPECT_EQ(r.localities[0].tax, r.local);
  return r.local.toString(2);
}

struct GsFlatCase {
  const char* name;
  int rate;  // 40 h at it
  std::vector<GsEarlierLocal> earlier;
  const char* local;
};

// A locality's tax of so much a month once the month's wages in it reach a threshold (Denver's 5.75 a
// month from 500.00): taken once, on the check that brings the month to it (the week ending 3/13/2026).
TEST_F(GrossStates, AMonthlyAmountIsTakenOnceOnTheCheckThatBringsTheMonthToItsThreshold) {
  const long mar6 = rt::date(3, 6, 2026), feb27 = rt::date(2, 27, 2026);
  const GsFlatCase cases[] = {
      {"the month's first check, 40 h x 25.00 = 1,000.00", 25, {}, "5.75"},
      {"300.00 earlier in March: 1,300.00 reach 500.00", 25, {{mar6, 300, 0}}, "5.75"},
      {"600.00 earlier in March: taken already", 25, {{mar6, 600, 575}}, "0.00"},
      {"600.00 in February: a new month", 25, {{feb27, 600, 575}}, "5.75"},
      {"March's 600.00 voided", 25, {{mar6, 600, 575, 1, true}}, "5.75"},
      {"March's 600.00 in another locality", 25, {{mar6, 600, 0, 1, false, true}}, "5.75"},
      {"40 h x 10.00 = 400.00 + 80.00 earlier = 480.00, under 500.00", 10, {{mar6, 80, 0}}, "0.00"},
      {"400.00 + 100.00 earlier = 500.00, the threshold", 10, {{mar6, 100, 0}}, "5.75"},
  };
  int n = 0;
  for (const GsFlatCase& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string id = "M" + std::to_string(++n);
    gsFlatLocality(id, suite::pay::kLocalLineFlatMonth, 500, 575);
    for (const GsEarlierLocal& e : k.earlier) gsEarlierLocal(co, id, e);
    EXPECT_EQ(gsFlatWeek(end, id, k.rate), k.local);
  }
}

// Two localities of an amount a month in one employee's month: Denver's 5.75 from 500.00, and Greenwood
// Village's 2.00 from 250.00, payable only to the city where he worked the most hours (its page; Aurora's
// code 130-404(b): "unless the number of hours ... in the city ... are less than" in another such city).
// The week ending 3/13/2026 at 25.00 an hour (40.00 where said), its hours split between the two, after
// the month's earlier checks.
TEST_F(GrossStates, AnAmountAMonthWhereHeWorkedMostHoursYieldsToTheCityOfMoreHours) {
  gsFlatLocality("DEN", suite::pay::kLocalLineFlatMonth, 500, 575);
  gsFlatLocality("GWV", suite::pay::kLocalLineFlatMonthMostHours, 250, 200);
  const long mar6 = rt::date(3, 6, 2026), feb27 = rt::date(2, 27, 2026);
  struct Case {
    const char* name;
    int rate, den, gwv;           // the week's hours in each
    long earlierDay;              // an earlier check of 40 h in Denver (1,000.00, 5.75 withheld); 0: none
    const char *denTax, *gwvTax;
  } cases[] = {
      // Denver 24 h x 25.00 = 600.00 reaches 500.00: 5.75; Greenwood Village 16 h = 400.00 reaches 250.00,
      // but 16 h are fewer than Denver's 24: nothing. 5.75 in all, not 7.75.
      {"most hours in Denver", 25, 24, 16, 0, "5.75", "0.00"},
      // Denver 16 h = 400.00, under 500.00: nothing; Greenwood Village 24 h = 600.00, its hours the most: 2.00
      {"most hours in Greenwood Village", 25, 16, 24, 0, "0.00", "2.00"},
      // at 40.00: Denver 16 h = 640.00 reaches 500.00 and Denver's own rule is not carried: 5.75;
      // Greenwood Village 24 h = 960.00, the most hours: 2.00
      {"most in Greenwood Village, Denver's threshold reached", 40, 16, 24, 0, "5.75", "2.00"},
      // 20 h each: Greenwood Village's are not fewer: 5.75 and 2.00
      {"equal hours", 25, 20, 20, 0, "5.75", "2.00"},
      // March's earlier 40 h in Denver: the month's hours 48 in Denver, 32 in Greenwood Village: nothing
      // there; Denver took its 5.75 on the earlier check (1,000.00 already over 500.00): nothing more
      {"the month's earlier check in Denver", 25, 8, 32, mar6, "0.00", "0.00"},
      // February's 40 h are another month's: March's hours 16 and 24; Denver's 400.00 under 500.00
      {"an earlier check of February", 25, 16, 24, feb27, "0.00", "2.00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(db::empty(PRTR.file()) && db::empty(PRDET.file()));  // no check before the case's own
    if (k.earlierDay) {
      ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& r) {
        r.CheckDate = k.earlierDay;
        r.TaxState = "ZZ";
      }));
      db::clear(PRDET.file());
      ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
      PRDET.TransID = PRTR.TransID;
      PRDET.EmployeeID = 7;
      PRDET.Locality = "DEN";
      PRDET.RegHours = rt::Decimal(40);
      PRDET.LocWages = 1000;
      PRDET.LocWith = rt::Decimal::fromRaw(575, 2);
      ASSERT_TRUE(db::add(PRDET.file()));
    }
    gsChangeEmployee([&] { PRE.RegularRate = k.rate; });
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    for (const auto& [id, hours] : {std::pair{"DEN", k.den}, std::pair{"GWV", k.gwv}}) {
      suite::pay::PayLine l;
      l.regHours = rt::Decimal(hours);
      l.locality = id;
      in.lines.push_back(l);
    }
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    std::map<std::string, std::string> taxes;
    for (const suite::pay::PayResult::Local& loc : r.localities) taxes[loc.id] = loc.tax.toString(2);
    EXPECT_EQ(taxes["DEN"], k.denTax);
    EXPECT_EQ(taxes["GWV"], k.gwvTax);
  }
}

// A locality's tax of so much a year (Pennsylvania's local services tax, 52.00), taken a pay period at
// its part (52.00 / 52 = 1.00 a week), never more than the year's 52.00, from every employee working
// there. His exemption certificate of earnings under 12,000.00 lets him off until the year's wages reach
// it, then the year's part so far at once; an exemption certificate (a reservist on active duty) lets
// him off whatever he earns.
TEST_F(GrossStates, AYearlyAmountIsTakenAPeriodAtItsPartWithinTheYearAndOnlyTheCertificateLetsOff) {
  const long jan = rt::date(1, 9, 2026);
  using suite::pay::kLocalExempt;
  using suite::pay::kLocalNoCertificate;
  using suite::pay::kLocalUnderThreshold;
  struct Case {
    GsFlatCase flat;
    std::uint8_t certificate;
  } const cases[] = {
      {{"1,000.00 a week: 1.00", 25, {}, "1.00"}, kLocalNoCertificate},
      // 10 earlier weeks withheld 1.00 each: 11 x 1.00 = 11.00 - 10.00 = 1.00
      {{"the eleventh week", 25, {{jan, 1000, 100, 10}}, "1.00"}, kLocalNoCertificate},
      // 51 weeks took 51.00: 52 x 1.00 = 52.00 - 51.00 = 1.00
      {{"the 52nd week", 25, {{jan, 1000, 100, 51}}, "1.00"}, kLocalNoCertificate},
      // 52 weeks took 52.00: a 53rd check of the year takes nothing over 52.00
      {{"a 53rd check", 25, {{jan, 1000, 100, 52}}, "0.00"}, kLocalNoCertificate},
      // 40 h x 4.00 = 160.00 a week (8,320.00 a year), no certificate: the employer withholds 1.00
      {{"160.00 a week without a certificate", 4, {}, "1.00"}, kLocalNoCertificate},
      // the same with his certificate: 160.00, the year's wages under 12,000.00: none
      {{"160.00 a week with the certificate", 4, {}, "0.00"}, kLocalUnderThreshold},
      // 160.00 after 10 untaxed checks of 1,190.00 = 11,900.00: 12,060.00 reach 12,000.00; the
      // catch-up: 11 x 1.00 = 11.00 - 0.00 withheld = 11.00
      {{"the year's wages reach 12,000.00", 4, {{jan, 1190, 0, 10}}, "11.00"}, kLocalUnderThreshold},
      // 1,000.00 after 3 certified weeks of 160.00: 1,480.00, under 12,000.00 still: none
      {{"a raise, the year still under", 25, {{jan, 160, 0, 3}}, "0.00"}, kLocalUnderThreshold},
      // exempt: 1,000.00 a week, 11 weeks before: none
      {{"an exempt reservist", 25, {{jan, 1000, 0, 11}}, "0.00"}, kLocalExempt},
  };
  int n = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.flat.name);
    const std::string id = "Y" + std::to_string(++n);
    gsFlatLocality(id, suite::pay::kLocalLineFlatYear, 12000, 5200);
    for (const GsEarlierLocal& e : k.flat.earlier) gsEarlierLocal(co, id, e);
    if (k.certificate != kLocalNoCertificate) {
      db::clear(PREL.file());
      ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
      PREL.EmployeeID = 7;
      PREL.LocalityID = id;
      PREL.ExemptionCertificate = k.certificate;
      ASSERT_TRUE(db::add(PREL.file()));
    }
    EXPECT_EQ(gsFlatWeek(end, id, k.flat.rate), k.flat.local);
  }
}

// A locality's tax of so much a pay period from a threshold of the period's wages (3.00 a week from
// 500.00): every check that reaches it, whatever the month or the year took before.
TEST_F(GrossStates, APeriodsAmountIsTakenOnEachCheckReachingItsThreshold) {
  const long mar6 = rt::date(3, 6, 2026);
  const GsFlatCase cases[] = {
      {"40 h x 25.00 = 1,000.00", 25, {{mar6, 1000, 300, 2}}, "3.00"},
      {"40 h x 12.00 = 480.00, under 500.00", 12, {}, "0.00"},
  };
  int n = 0;
  for (const GsFlatCase& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string id = "P" + std::to_string(++n);
    gsFlatLocality(id, suite::pay::kLocalLineFlatPeriod, 500, 300);
    for (const GsEarlierLocal& e : k.earlier) gsEarlierLocal(co, id, e);
    EXPECT_EQ(gsFlatWeek(end, id, k.rate), k.local);
  }
}

// A locality `id` of one rate from 0, of `taxType` (3 a school district), with a residence credit of
// `percent` limited to `limit` percent of the wages where `percent` is not 0.
void gsRateLocality(const char* id, double rate, std::uint8_t taxType, double percent = 0, long limitHundredths = 0) {
  db::clear(PRLO.file());
  PRLO.LocalID = id;
  PRLO.StateID = "ZZ";
  PRLO.TaxBase = "G";
  PRLO.Cumulative = 1;
  PRLO.TaxType = taxType;
  ASSERT_TRUE(db::add(PRLO.file()));
  gsLine(0, id, 0, rate);
  if (percent == 0) return;
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = id;
  PRTI.Type = suite::pay::kLocalLineResidenceCredit;
  PRTI.Rate = percent;
  PRTI.Amount = rt::Decimal::fromRaw(limitHundredths, 2);
  ASSERT_TRUE(db::add(PRTI.file()));
}

// The employee's city of residence (his Residence Locality) credits the work city's tax on the lines that
// carry both, within its limit of those lines' wages; a school district on its lines is no work city, and
// a city crediting its own residents is a work city like any other for one who lives elsewhere. A week
// of 600.00 (24 h) and 400.00 (16 h) at 25.00.
TEST_F(GrossStates, TheResidenceCityCreditsTheWorkCitysTaxOnTheLinesCarryingBoth) {
  gsRateLocality("WRK", 2, 1);
  gsRateLocality("HOME", 1.5, 1, 50, 80);  // 50 %, at most 0.80 % of the wages
  gsRateLocality("AWAY", 2, 1, 100, 200);  // credits its own residents 100 %, at most 2 %
  gsRateLocality("SCH", 1, 3);
  gsFlatLocality("LST", suite::pay::kLocalLineFlatPeriod, 500, 300);   // 3.00 a week from 500.00
  struct Case {
    const char* name;
    const char* residence;  // the employee's Residence Locality
    const char* first2;     // the 600.00 line's second locality (its first: HOME)
    const char* second2;    // the 400.00 line's second locality
    const char* home;       // HOME's tax
    const char* whole;      // the check's local tax
  } cases[] = {
      // WRK 600.00 x 2 % = 12.00; HOME 1,000.00 x 1.5 % = 15.00 less 50 % of 12.00 = 6.00, at most 0.80 %
      // of 600.00 = 4.80: 10.20; 22.20 in all
      {"work city on the 600.00 line", "HOME", "WRK", "", "10.20", "22.20"},
      // WRK 1,000.00 x 2 % = 20.00; HOME 15.00 less 50 % of 20.00 = 10.00, at most 0.80 % of 1,000.00 =
      // 8.00: 7.00; 27.00 in all
      {"work city on both lines", "home", "WRK", "WRK", "7.00", "27.00"},
      // SCH 600.00 x 1 % = 6.00 is no work city's: HOME 15.00; 21.00 in all
      {"a school district", "HOME", "SCH", "", "15.00", "21.00"},
      // LST's 3.00 on the 600.00 line is a flat amount, no work city's tax on the wages: HOME 15.00;
      // 18.00 in all
      {"a flat amount locality", "HOME", "LST", "", "15.00", "18.00"},
      // AWAY's credit is its residents': to a HOME resident working there it withholds its 2 % of 600.00 =
      // 12.00 whole, and HOME credits it as any work city's: 15.00 - 4.80 = 10.20; 22.20 in all
      {"a work city that credits its own residents", "HOME", "AWAY", "", "10.20", "22.20"},
      // an AWAY resident working in HOME: HOME withholds its 15.00 whole (its credit is not his); AWAY
      // 600.00 x 2 % = 12.00 less 100 % of HOME's tax on the 600.00 (15.00 x 600 / 1,000 = 9.00), at
      // most 2 % of 600.00 = 12.00: 3.00; 18.00 in all
      {"the residence elsewhere", "AWAY", "AWAY", "", "15.00", "18.00"},
      // no Residence Locality: no city credits; HOME 15.00 + WRK 12.00 = 27.00
      {"no residence kept", "", "WRK", "", "15.00", "27.00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    gsChangeEmployee([&] { PRE.ResidenceLocality = k.residence; });
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(24);
    l.locality = "HOME";
    l.locality2 = k.first2;
    in.lines.push_back(l);
    l.regHours = rt::Decimal(16);
    l.locality2 = k.second2;
    in.lines.push_back(l);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    EXPECT_EQ(r.local.toString(2), k.whole);
    for (const suite::pay::PayResult::Local& loc : r.localities)
      if (loc.id == "HOME") EXPECT_EQ(loc.tax.toString(2), k.home);
  }
}

// One line carrying three localities (a work city, the city of residence and a school district, in
// any order of its slots): each taxes the line's wages, the residence city its remainder after its
// credit for the work city's tax. A week of 40 h at 25.00 = 1,000.00: WRK 1,000.00 x 2 % = 20.00; HOME
// 1,000.00 x 1.5 % = 15.00 less 50 % of 20.00 = 10.00, at most 0.80 % of 1,000.00 = 8.00: 7.00; SCH
// 1,000.00 x 1 % = 10.00; 37.00 in all. A hand check written with the three's 37.00 keeps each one's
// tax; one written otherwise (18.00) shares it by their wages, 1,000.00 each: 6.00 each.
TEST_F(GrossStates, ThreeLocalitiesOnOneLineEachTaxItsWagesTheResidenceCityItsRemainder) {
  gsChangeEmployee([] { PRE.ResidenceLocality = "HOME"; });
  gsRateLocality("WRK", 2, 1);
  gsRateLocality("HOME", 1.5, 1, 50, 80);
  gsRateLocality("SCH", 1, 3);
  struct Case {
    const char* name;
    std::array<const char*, 3> slots;
    bool hand;
    const char* written;  // a hand check's local tax
    const char *wrk, *home, *sch, *whole;
  } cases[] = {
      {"work, home, school", {"WRK", "HOME", "SCH"}, false, "", "20.00", "7.00", "10.00", "37.00"},
      {"school, home, work", {"SCH", "HOME", "WRK"}, false, "", "20.00", "7.00", "10.00", "37.00"},
      // the school district named twice counts once; no work city: HOME 15.00 + SCH 10.00 = 25.00
      {"home, school, school", {"HOME", "SCH", "SCH"}, false, "", "", "15.00", "10.00", "25.00"},
      {"a hand check written as figured", {"WRK", "HOME", "SCH"}, true, "37.00", "20.00", "7.00", "10.00", "37.00"},
      {"a hand check written otherwise", {"WRK", "HOME", "SCH"}, true, "18.00", "6.00", "6.00", "6.00", "18.00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    in.handCheck = k.hand;
    if (k.hand) ASSERT_TRUE(rt::Decimal::parse(k.written, in.hand.local));
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(40);
    l.locality = k.slots[0];
    l.locality2 = k.slots[1];
    l.locality3 = k.slots[2];
    in.lines.push_back(l);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    EXPECT_EQ(r.local.toString(2), k.whole);
    std::map<std::string, std::string> taxes;
    for (const suite::pay::PayResult::Local& loc : r.localities) taxes[loc.id] = loc.tax.toString(2);
    EXPECT_EQ(taxes["WRK"], k.wrk);
    EXPECT_EQ(taxes["HOME"], k.home);
    EXPECT_EQ(taxes["SCH"], k.sch);
    // the line keeps each locality's tax in the slot that names it, on the line's 1,000.00
    ASSERT_EQ(r.lines.size(), 1u);
    const suite::pay::PayLineOut& o = r.lines[0];
    EXPECT_EQ(o.localWages.toString(2), "1000.00");
    for (const std::string& id : {o.locality, o.locality2, o.locality3})
      if (!id.empty()) EXPECT_EQ(o.localWithOf(id).toString(2), taxes[id]) << id;
  }
}

// A city of residence keeping a resident's rate less the work city's (a Michigan city, type 9): its tax
// on all his wages after his whole exemptions, less the work city's own tax on the wages of the lines
// they share (after its own whole exemptions), at most its own tax on them at the line's Rate (its
// non-resident rate; 0: no limit) in place of its rate; the employee's additional withholding kept whole.
// HOME 1 % (a non-resident 0.5 %), WRK 1.2 %, LOW 0.4 %, each 520.00 an exemption (10.00 a week), the
// employee one exemption in each; a week of 600.00 (24 h) and 400.00 (16 h) at 25.00; HOME's tax on all
// of it (1,000.00 - 10.00) x 1 % = 9.90.
TEST_F(GrossStates, TheResidenceCitysRateLessTheWorkCitysAtMostItsNonResidentRate) {
  gsChangeEmployee([] { PRE.ResidenceLocality = "HOME"; });
  gsRateLocality("HOME", 1, 1);
  gsRateLocality("WRK", 1.2, 1);
  gsRateLocality("LOW", 0.4, 1);
  for (const char* id : {"HOME", "WRK", "LOW"}) {
    PRLO.LocalID = id;
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    PRLO.ExemptionAmount = 520;
    ASSERT_TRUE(db::put(PRLO.file()));
    db::clear(PREL.file());
    ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
    PREL.EmployeeID = 7;
    PREL.LocalityID = id;
    PREL.LocalExemptions = 1;
    ASSERT_TRUE(db::add(PREL.file()));
  }
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "HOME";
  PRTI.Type = suite::pay::kLocalLineResidentRateLessWork;
  ASSERT_TRUE(db::add(PRTI.file()));
  const long long rule = db::position(PRTI.file());
  struct Case {
    const char* name;
    double limit;         // the type 9 line's Rate
    const char* first2;   // the 600.00 line's second locality (its first: HOME)
    const char* second2;  // the 400.00 line's
    int additional;       // HOME's additional withholding a week
    const char *work, *home;
    double rate = 0;      // the lines' rate (0: the employee's 25.00)
  } cases[] = {
      // WRK (1,000.00 - 10.00) x 1.2 % = 11.88; HOME 9.90 less at most 9.90 x 0.5 / 1 = 4.95: 4.95
      {"work city all week, limit 0.5 %", 0.5, "WRK", "WRK", 0, "11.88", "4.95"},
      // no limit: 9.90 less 11.88, never below 0
      {"work city all week, no limit", 0, "WRK", "WRK", 0, "11.88", "0.00"},
      // three days there: WRK (600.00 - 10.00) x 1.2 % = 7.08, its whole exemption off its days; HOME's
      // tax on the 600.00, 9.90 x 600 / 1,000 = 5.94, at its 0.5 %: 2.97; 9.90 - 2.97 = 6.93
      {"three days in the work city", 0.5, "WRK", "", 0, "7.08", "6.93"},
      // a work city below the limit: LOW (600.00 - 10.00) x 0.4 % = 2.36 taken off whole: 9.90 - 2.36 =
      // 7.54; the two together 9.90, HOME's tax on all his wages
      {"three days in a city of a lower rate", 0.5, "LOW", "", 0, "2.36", "7.54"},
      // 2.00 a week more asked of HOME: 4.95 + 2.00, none of it credited
      {"additional withholding", 0.5, "WRK", "WRK", 2, "11.88", "6.95"},
      // 40 hours at 25.335 = 1,013.40 all in the work city: WRK 1,003.40 x 1.2 % = 12.0408, 12.04; HOME
      // 1,003.40 x 1 % = 10.034 less at most 10.034 x 0.5 / 1 = 5.017: 5.017, 5.02 (rounded once: the
      // tax and the limit each rounded first would give 10.03 - 5.02 = 5.01)
      {"a limit of half a cent", 0.5, "WRK", "WRK", 0, "12.04", "5.02", 25.335},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_TRUE(db::getPosition(PRTI.file(), rule));
    PRTI.Rate = k.limit;
    ASSERT_TRUE(db::put(PRTI.file()));
    db::clear(PREL.file());
    PREL.EmployeeID = 7;
    PREL.LocalityID = "HOME";
    ASSERT_TRUE(db::get(PREL.KEYEMPLOYEELOCALITY));
    PREL.AdditionalLocal = k.additional;
    ASSERT_TRUE(db::put(PREL.file()));
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(24);
    l.regRate = k.rate;
    l.locality = "HOME";
    l.locality2 = k.first2;
    in.lines.push_back(l);
    l.regHours = rt::Decimal(16);
    l.locality2 = k.second2;
    in.lines.push_back(l);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    std::map<std::string, std::string> taxes;
    for (const suite::pay::PayResult::Local& loc : r.localities) taxes[loc.id] = loc.tax.toString(2);
    EXPECT_EQ(taxes[k.first2], k.work);
    EXPECT_EQ(taxes["HOME"], k.home);
  }
}

TEST_F(GrossStates, TheUnemploymentStatesCreditSetsTheFederalUnemploymentRate) {
  db::clear(PRFY.file());
  PRFY.Year = 2026;
  PRFY.FedUnempRate = 6.0;
  PRFY.FedUnempCredit = 5.4;
  PRFY.FedUnempLimit = 7000;
  ASSERT_TRUE(db::add(PRFY.file()));
  gsChangeState([] { PRS.UnempEmployerRate = 1; PRS.UnempWageLimit = 10000; });
  // the normal credit: 1,000.00 x (6.0 - 5.4) %
  EXPECT_EQ(week().futa.toString(2), "6.00");
  gsChangeState([] { PRS.FUTACredit = 4.5; });
  // a credit reduction state's 4.5 %: 1,000.00 x 1.5 %
  EXPECT_EQ(week().futa.toString(2), "15.00");
}

TEST(GrossLocals, DoNotWithholdStateTaxesStopsTheLocalitysOwnStateOnly) {
  struct Case {
    bool noStateTax;
    const char* localityState;
    const char* taxState;
    bool stops;
  } cases[] = {
      {true, "KY", "KY", true},    // the locality's own state
      {true, "ky", "KY", true},    // as typed
      {true, "", "KY", true},      // a locality kept without its state: any
      {true, "KY", "OH", false},   // another state's tax is not the locality's to stop
      {false, "KY", "KY", false},  // the box not ticked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.localityState) + " / " + c.taxState);
    EXPECT_EQ(suite::pay::localityStopsStateTax(c.noStateTax, c.localityState, c.taxState), c.stops);
  }
}

// A table with no tax line cannot figure the tax: the check is refused naming the employee, the table
// and its state (never a state tax of 0.00 in silence); Utah's formula needs no line.
TEST_F(GrossStates, ATableWithNoLinesIsRefusedNamingTheEmployeeAndTheTable) {
  ASSERT_TRUE(db::set(PRTI.file()) && db::next(PRTI.file()));
  ASSERT_TRUE(db::del(PRTI.file()));
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  suite::pay::PayLine l;
  l.regHours = rt::Decimal(40);
  in.lines.push_back(l);
  suite::pay::PayResult r;
  EXPECT_FALSE(suite::pay::computeEntry(in, r));
  EXPECT_NE(r.missing.find("Employee 7"), std::string::npos) << r.missing;
  EXPECT_NE(r.missing.find("withholding table 40 (\"Single\") of state ZZ has no tax lines"), std::string::npos) << r.missing;
  // a stored recapture line below 0 (typed before the forms refused it) stops the entry as well
  gsLine(40, "", 0, 5);
  gsLine(40, "", 105000, -25);
  db::clear(PRTI.file());
  PRTI.TableID = 40;
  PRTI.Minimum = 105000;
  ASSERT_TRUE(db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID) && db::next(PRTI.file()));
  PRTI.Type = suite::pay::kTaxLineRecapture;
  ASSERT_TRUE(db::put(PRTI.file()));
  EXPECT_FALSE(suite::pay::computeEntry(in, r));
  EXPECT_NE(r.missing.find("its benefit recapture line from 105000 has an amount below 0"), std::string::npos) << r.missing;
  // a table whose state withholds nothing is not looked at
  gsChangeState([] { PRS.Tax = 0; });
  EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
  EXPECT_EQ(r.state.toString(2), "0.00");
}

}  // namespace

namespace {

// A second withholding state, YY at a flat 3 % (its own setup, employee 7's row naming its table), beside
// ZZ at a flat 5 %, neither with deductions.
void gsSecondStateYY() {
  gsChangeTable([] { PRTT.StDedAmt = 0; PRTT.Exemption1 = 0; });
  db::clear(PRS.file());
  PRS.StateID = "YY";
  PRS.Tax = 1;
  PRS.TaxBase = "G";
  PRS.StandardDed = "A";
  PRS.Exemptions = "G";
  PRS.Cumulative = 1;
  ASSERT_TRUE(db::add(PRS.file()));
  db::clear(PRTT.file());
  PRTT.TableID = 41;
  PRTT.StateID = "YY";
  PRTT.TableName = "Single";
  ASSERT_TRUE(db::add(PRTT.file()));
  gsLine(41, "", 0, 3);
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 7;
  PRES.StateID = "YY";
  PRES.TaxTable = 41;
  ASSERT_TRUE(db::add(PRES.file()));
}

// A week of 600.00 and 400.00 on two lines (24 and 16 hours at 25.00) in the states named.
suite::pay::EntryInput gsTwoStateWeek(long end, const char* first, const char* second) {
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  suite::pay::PayLine l;
  l.regHours = rt::Decimal(24);
  l.state = first;
  in.lines.push_back(l);
  l.regHours = rt::Decimal(16);
  l.state = second;
  in.lines.push_back(l);
  return in;
}

}  // namespace

// A week of 600.00 and 400.00 on two lines that may name their own withholding states: ZZ at a flat
// 5 %, YY at a flat 3 %.
TEST_F(GrossStates, EachLineIsTaxedByItsOwnWithholdingState) {
  gsSecondStateYY();

  struct LineStateCase {
    const char *first, *second;              // the lines' states (blank: the employee's, ZZ)
    const char *state, *with1, *with2;       // the check's state tax and each line's share
    const char *state1, *state2;             // each line's state as kept
  };
  const LineStateCase cases[] = {
      // 600 x 52 x 5 % = 1,560.00 / 52 = 30.00; 400 x 52 x 3 % = 624.00 / 52 = 12.00
      {"", "YY", "42.00", "30.00", "12.00", "ZZ", "YY"},
      {"YY", "", "38.00", "18.00", "20.00", "YY", "ZZ"},  // 600 x 3 % = 18.00, 400 x 5 % = 20.00
      // every line in the tax state: 1,000 x 5 % = 50.00, shared 600 : 400
      {"ZZ", "", "50.00", "30.00", "20.00", "ZZ", "ZZ"},
      // every line in YY: 1,000 x 3 % = 30.00, shared 600 : 400
      {"YY", "YY", "30.00", "18.00", "12.00", "YY", "YY"},
  };
  for (const LineStateCase& k : cases) {
    SCOPED_TRACE(std::string(k.first) + "/" + k.second);
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(24);  // 24 x 25.00 = 600.00
    l.state = k.first;
    in.lines.push_back(l);
    l.regHours = rt::Decimal(16);  // 16 x 25.00 = 400.00
    l.state = k.second;
    in.lines.push_back(l);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    EXPECT_EQ(r.state.toString(2), k.state);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].stateWith.toString(2), k.with1);
    EXPECT_EQ(r.lines[1].stateWith.toString(2), k.with2);
    EXPECT_EQ(r.lines[0].state, k.state1);
    EXPECT_EQ(r.lines[1].state, k.state2);
    EXPECT_EQ(r.taxState, "ZZ");
  }
}

// A table whose bracket line lets the federal tax off the wages (all of it: Amount 10000) takes, for a
// state of some of the lines, the part of the check's federal tax its lines' wages are of the check's,
// as a state subtracting the federal tax by its setup does: 50.00 of federal tax, YY's 400.00 of the
// 1,000.00 week: 20.00.
TEST_F(GrossStates, AStatesLinesLetOffTheirPartOfTheFederalTaxNotTheChecks) {
  gsSecondStateYY();
  db::clear(PRTI.file());
  PRTI.TableID = 41;
  ASSERT_TRUE(db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID) && db::next(PRTI.file()) && PRTI.TableID == 41);
  PRTI.Amount = 10000;
  ASSERT_TRUE(db::put(PRTI.file()));
  gsChangeEmployee([] { PRE.AdditionalFederal = 50; });
  suite::pay::PayResult r;
  ASSERT_TRUE(suite::pay::computeEntry(gsTwoStateWeek(end, "", "YY"), r)) << r.missing;
  EXPECT_EQ(r.federal.toString(2), "50.00");
  ASSERT_EQ(r.lines.size(), 2u);
  // ZZ: 600 x 52 x 5 % = 1,560 / 52 = 30.00
  EXPECT_EQ(r.lines[0].stateWith.toString(2), "30.00");
  // YY: (400 - 20.00) x 52 = 19,760 x 3 % = 592.80 / 52 = 11.40 (the check's 50.00 off its 400.00:
  // 18,200 x 3 % = 546 / 52 = 10.50)
  EXPECT_EQ(r.lines[1].stateWith.toString(2), "11.40");
  EXPECT_EQ(r.state.toString(2), "41.40");
}

// A hand check of those lines, 600.00 in ZZ and 400.00 in YY, keeps the state tax written on it, shared
// by what each state would withhold (30.00 and 12.00, as above), or by the wages where neither would.
TEST_F(GrossStates, AHandChecksWrittenStateTaxIsSharedByItsLinesStates) {
  gsSecondStateYY();
  struct HandStateCase {
    const char* written;
    bool yyWithholds;
    const char *with1, *with2;
  };
  const HandStateCase cases[] = {
      {"42.00", true, "30.00", "12.00"},   // as figured
      {"50.00", true, "35.71", "14.29"},   // 50 x 30 / 42 = 35.714; 50 - 35.71
      {"50.00", false, "50.00", "0.00"},   // YY withholds nothing: all of it ZZ's
      {"0.00", true, "0.00", "0.00"},
  };
  for (const HandStateCase& k : cases) {
    SCOPED_TRACE(std::string(k.written) + (k.yyWithholds ? "" : ", YY withholding nothing"));
    PRS.StateID = "YY";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.Tax = k.yyWithholds ? 1 : 0;
    ASSERT_TRUE(db::put(PRS.file()));
    suite::pay::EntryInput in = gsTwoStateWeek(end, "", "YY");
    in.handCheck = true;
    rt::Decimal::parse(k.written, in.hand.state);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    EXPECT_EQ(r.state.toString(2), k.written);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].stateWith.toString(2), k.with1);
    EXPECT_EQ(r.lines[1].stateWith.toString(2), k.with2);
    EXPECT_EQ(r.lines[0].state, "ZZ");
    EXPECT_EQ(r.lines[1].state, "YY");
    EXPECT_EQ(r.lines[1].stateWages.toString(2), "400.00");
  }
  // Neither state withholding: the written tax by the wages, 600 : 400.
  for (const char* state : {"ZZ", "YY"}) {
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.Tax = 0;
    ASSERT_TRUE(db::put(PRS.file()));
  }
  suite::pay::EntryInput in = gsTwoStateWeek(end, "", "YY");
  in.handCheck = true;
  in.hand.state = rt::Decimal(50);
  suite::pay::PayResult r;
  ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
  EXPECT_EQ(r.lines[0].stateWith.toString(2), "30.00");  // 50 x 600 / 1,000
  EXPECT_EQ(r.lines[1].stateWith.toString(2), "20.00");
}

// ---- the employee's state withholding certificate (PREMPSTW4) ------------------------------------------

namespace {

// The employee's certificate of `state` with the entries `edit` sets.
void gsCertificate(const char* state, const std::function<void()>& edit) {
  const db::OpenTables opened({&PRSC.file()});
  db::clear(PRSC.file());
  PRSC.EmployeeID = 7;
  PRSC.StateID = state;
  edit();
  ASSERT_TRUE(db::add(PRSC.file())) << rt::error();
}

// The plain week (1,000.00, 52 periods, 5 % over a 2,000.00 standard deduction and 1,000.00 an
// exemption; the employee's own state exemptions 1) with a certificate of the plain form: its exemptions
// count, its additional withholding is withheld in place of the row's, "exempt" withholds nothing.
TEST_F(GrossStates, TheCertificateOfTheStateGivesItsExemptionsAdditionalWithholdingAndExempt) {
  struct CertCase {
    const char* name;
    std::function<void()> certificate;  // null: no certificate
    int rowAdditional;                  // the state row's additional state tax, an amount per posting
    const char* state;
  } const cases[] = {
      {"no certificate: the employee's exemption", nullptr, 0, "47.12"},
      // (52,000 - 2,000 - 3 x 1,000) x 5 % = 2,350.00 / 52 = 45.19
      {"three exemptions", [] { PRSC.Allowances1 = 3; }, 0, "45.19"},
      // (52,000 - 2,000) x 5 % = 2,500.00 / 52 = 48.08: the certificate's none, not the employee's one
      {"no exemptions", [] {}, 0, "48.08"},
      // 47.12 and the certificate's 10.00 in place of the row's 5.00
      {"its additional withholding", [] { PRSC.Allowances1 = 1; PRSC.AdditionalWithholding = 10; }, 5, "57.12"},
      // none on the certificate: the row's 5.00 as before
      {"the row's additional tax where it has none", [] { PRSC.Allowances1 = 1; }, 5, "52.12"},
      {"exempt", [] { PRSC.Allowances1 = 1; PRSC.Exempt = 1; }, 5, "0.00"},
  };
  for (const CertCase& k : cases) {
    SCOPED_TRACE(k.name);
    {
      const db::OpenTables opened({&PRSC.file()});
      while (db::set(PRSC.file()) && db::next(PRSC.file())) ASSERT_TRUE(db::del(PRSC.file()));
    }
    PRES.EmployeeID = 7;
    PRES.StateID = "ZZ";
    ASSERT_TRUE(db::get(PRES.KEYEMPLOYEESTATE));
    PRES.AdditionalState = k.rowAdditional;
    PRES.AdditionalStateType = 0;
    ASSERT_TRUE(db::put(PRES.file()));
    if (k.certificate) gsCertificate("ZZ", k.certificate);
    EXPECT_EQ(week().state.toString(2), k.state);
  }
}

// Arizona: a table whose one line, 2.0 %, withholds from an employee without an A-4; the percent an
// employee elects on his A-4 is the rate in its place, so the office keeps one table for every percent.
TEST_F(GrossStates, AnArizonaEmployeesElectedPercentIsTheRateOfTheTable) {
  db::clear(PRS.file());
  PRS.StateID = "AZ";
  PRS.Tax = 1;
  PRS.TaxBase = "G";
  PRS.StandardDed = "A";
  PRS.Exemptions = "G";
  PRS.Cumulative = 1;
  ASSERT_TRUE(db::add(PRS.file()));
  db::clear(PRTT.file());
  PRTT.TableID = 42;
  PRTT.StateID = "AZ";
  PRTT.TableName = "A-4";
  ASSERT_TRUE(db::add(PRTT.file()));
  gsLine(42, "", 0, 2);
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 7;
  PRES.StateID = "AZ";
  PRES.TaxTable = 42;
  ASSERT_TRUE(db::add(PRES.file()));
  gsChangeEmployee([] { PRE.TaxState = "AZ"; });
  struct AzCase {
    double percent;  // 0: no certificate
    int hours;       // at 25.00
    const char* state;
  } const cases[] = {
      {0, 40, "20.00"},    // the table's 2.0 %: 1,000 x 52 x 2 % = 1,040.00 / 52
      {3.5, 40, "35.00"},  // 52,000 x 3.5 % = 1,820.00 / 52
      {0.5, 40, "5.00"},   // 52,000 x 0.5 % = 260.00 / 52
      {2.5, 37, "23.13"},  // 925.00: 48,100 x 2.5 % = 1,202.50 / 52 = 23.125
  };
  for (const AzCase& k : cases) {
    SCOPED_TRACE(k.percent);
    {
      const db::OpenTables opened({&PRSC.file()});
      while (db::set(PRSC.file()) && db::next(PRSC.file())) ASSERT_TRUE(db::del(PRSC.file()));
    }
    if (k.percent > 0) gsCertificate("AZ", [&] { PRSC.Percent = rt::Decimal::fromDouble(k.percent, 2); });
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    suite::pay::PayLine l;
    l.regHours = rt::Decimal(k.hours);
    in.lines.push_back(l);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    EXPECT_EQ(r.state.toString(2), k.state);
  }
}

// A week of 600.00 in ZZ and 400.00 in YY (flat 5 % and 3 %): each line's state takes that state's
// certificate, whichever state the employee is taxed in.
TEST_F(GrossStates, ALineInASecondStateUsesThatStatesCertificate) {
  gsSecondStateYY();
  gsCertificate("ZZ", [] { PRSC.AdditionalWithholding = 1; });
  struct SecondCase {
    std::function<void()> yy;  // YY's certificate
    const char *state, *with1, *with2;
  } const cases[] = {
      // 30.00 + 1.00 in ZZ, 12.00 + 4.00 in YY
      {[] { PRSC.AdditionalWithholding = 4; }, "47.00", "31.00", "16.00"},
      // YY exempt: ZZ's 31.00 alone
      {[] { PRSC.Exempt = 1; }, "31.00", "31.00", "0.00"},
  };
  for (const SecondCase& k : cases) {
    {
      const db::OpenTables opened({&PRSC.file()});
      PRSC.EmployeeID = 7;
      PRSC.StateID = "YY";
      if (db::get(PRSC.KEYEMPLOYEESTATE)) ASSERT_TRUE(db::del(PRSC.file()));
    }
    gsCertificate("YY", k.yy);
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(gsTwoStateWeek(end, "", "YY"), r)) << r.missing;
    EXPECT_EQ(r.state.toString(2), k.state);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].stateWith.toString(2), k.with1);
    EXPECT_EQ(r.lines[1].stateWith.toString(2), k.with2);
  }
}

// What each state's form allows: the entries it has, refused naming the entry; entries it lacks unlooked
// at. An exempt certificate carries no amount or percent beside the exemption (the forms offer it in
// place of those lines). What a kept certificate holds that no check can be figured by (a count or an
// amount out of its bounds) the posting refuses as well; a choice the form no longer lists, or the
// exemption beside an amount, it does not (the exemption withholds nothing, an unknown status takes
// the row's table).
TEST(GrossCertificates, AValueTheStatesFormDoesNotAllowIsRefusedNamingTheEntry) {
  using suite::pay::StateCertificate;
  struct RefusalCase {
    const char* state;
    std::function<void(StateCertificate&)> entries;
    const char* refusal;  // blank: allowed
    bool posting;         // the posting refuses it too
  } const cases[] = {
      {"AZ", [](StateCertificate& c) { c.percent = rt::Decimal::fromDouble(2.2, 2); },
       "The Arizona A-4 entry \"Withholding Percentage\" must be one of 0.5, 1.0, 1.5, 2.0, 2.5, 3.0 or 3.5 percent, "
       "not 2.2.", false},
      {"AZ", [](StateCertificate& c) { c.percent = rt::Decimal(-1); },
       "The Arizona A-4 entry \"Withholding Percentage\" cannot be negative.", true},
      {"AZ", [](StateCertificate& c) { c.percent = rt::Decimal(2); }, "", false},
      {"AZ", [](StateCertificate& c) { c.percent = rt::Decimal::fromDouble(3.5, 2); }, "", false},
      {"AZ", [](StateCertificate& c) { c.allowances[0] = -2; }, "", false},  // no count on the A-4
      {"AZ", [](StateCertificate& c) { c.percent = rt::Decimal(2); c.exempt = true; },
       "The Arizona A-4 claims \"Zero Withholding (0%)\", so nothing is withheld; its \"Withholding Percentage\" (2 "
       "percent) cannot be given as well.|The form asks for one or the other: clear the amount, or the exemption.",
       false},
      {"IL", [](StateCertificate& c) { c.allowances[1] = -1; },
       "The Illinois IL-W-4 entry \"Line 2: Additional Allowances\" cannot be negative.", true},
      {"IL", [](StateCertificate& c) { c.allowances[0] = 2; c.allowances[1] = 1; }, "", false},
      {"VA", [](StateCertificate& c) { c.allowances[1] = 5; },
       "The Virginia VA-4 entry \"Age 65 and Blind Exemptions\" cannot be more than 4.", true},
      {"NJ", [](StateCertificate& c) { c.rateLetter = "F"; },
       "The New Jersey NJ-W4 entry \"Rate Table\" must be A, B, C, D or E (blank: not given), not \"F\".", false},
      {"NJ", [](StateCertificate& c) { c.rateLetter = "c"; }, "", false},
      {"CO", [](StateCertificate& c) { c.annualAmount = rt::Decimal(-100); },
       "The Colorado DR 0004 entry \"Annual Withholding Allowance\" cannot be negative.", true},
      {"ZZ", [](StateCertificate& c) { c.additional = rt::Decimal(-1); },
       "The certificate entry \"Additional Withholding Each Pay Period\" cannot be negative.", true},
      {"CA", [](StateCertificate& c) { c.additional = rt::Decimal(25); c.exempt = true; },
       "The California DE 4 claims \"Exempt\", so nothing is withheld; its \"Additional Amount Each Pay Period\" "
       "(25.00) cannot be given as well.|The form asks for one or the other: clear the amount, or the exemption.",
       false},
      {"CA", [](StateCertificate& c) { c.allowances[0] = 2; c.exempt = true; }, "", false},
  };
  for (const RefusalCase& k : cases) {
    StateCertificate c;
    k.entries(c);
    SCOPED_TRACE(k.state + (": " + std::string(k.refusal)));
    const suite::pay::StateCertificateForm& form = suite::pay::stateCertificateForm(k.state);
    EXPECT_EQ(suite::pay::certificateProblem(form, c).message, k.refusal);
    EXPECT_EQ(suite::pay::certificateAmountProblem(form, c).message, k.posting ? k.refusal : "");
  }
}

// A kept choice in another letter case is the form's own choice; a value the form does not list is
// none; a form's choice kept as a code shows in the form's words.
TEST(GrossCertificates, AKeptChoiceIsTheFormsOwnWhateverItsCase) {
  using suite::pay::CertificateField;
  const suite::pay::CertificateEntry* ca =
      suite::pay::stateCertificateForm("CA").entry(CertificateField::FilingStatus);
  ASSERT_NE(ca, nullptr);
  EXPECT_EQ(ca->choiceOf("married (one income) "), "Married (one income)");
  EXPECT_EQ(ca->choiceOf("Married"), "");
  EXPECT_EQ(ca->choiceText(1), "Married (one income)");
  const suite::pay::CertificateEntry* ga =
      suite::pay::stateCertificateForm("GA").entry(CertificateField::FilingStatus);
  ASSERT_NE(ga, nullptr);
  EXPECT_EQ(ga->choiceOf("b"), "B");
  EXPECT_EQ(ga->choiceText(1), "B. Married Filing Joint, both spouses working");
}

// Every choice a state's form offers fits the certificate's field whole: a longer one would be kept cut
// short and then refused as none of the form's choices.
TEST(GrossCertificates, EveryChoiceOfAFormFitsItsField) {
  using suite::pay::CertificateField;
  constexpr std::size_t status = decltype(PREMPSTW4_Record::FilingStatus)::size();
  constexpr std::size_t letter = decltype(PREMPSTW4_Record::RateLetter)::size();
  for (const char* state : {"AL", "AZ", "AR", "CA", "CO", "CT", "DC", "DE", "GA", "HI", "IA", "ID", "IL", "IN", "KS", "KY",
                            "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NJ", "NM", "NY", "OH",
                            "OK", "OR", "PA", "RI", "SC", "UT", "VA", "VT", "WI", "WV"})
    for (const suite::pay::CertificateEntry& e : suite::pay::stateCertificateForm(state).entries)
      for (const std::string& choice : e.choices)
        EXPECT_LE(choice.size(), e.field == CertificateField::FilingStatus ? status : letter) << state << ": " << choice;
}

}  // namespace
