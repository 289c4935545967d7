// The localities' own rules on posted checks, in a company made from nothing with --new-company taking
// them by name (--locals): a Michigan city's resident working in another taxing city (his city's rate less
// the work city's, at most its non-resident rate off), Michigan's cities on the wages of the federal
// return, a week split between two of them, a Philadelphia resident working in Pittsburgh (Philadelphia's wage tax alone), Kansas
// City's and St. Louis's earnings taxes on the Missouri wages, Cincinnati with its residents' credit and
// Ohio's other large cities, and Kenton and Campbell counties' fees whose rate changes above a year's
// wages, crossing the change within one check and from one check to the next. Each week entered and
// posted through the batch posting, every local tax worked by hand from its publication; on both stores.
// Each locality's tax of a check is rounded once to the cent: a check crossing a county's step is one
// figure, and a residence city's tax less its credit is one figure (cases where rounding each part
// apart is a cent off).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/gross/posted_locals.h"
#include "platform/rt/datetime.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

using rt::Decimal;

class HostLocalRules : public hosttest::NewCompanyStores {
 protected:
  HostLocalRules() : hosttest::NewCompanyStores("Local Rules Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostLocalRules);

// The employee's certificate of a locality: his exemptions.
void localRulesCertificate(std::uint16_t employee, const char* locality, int exemptions) {
  db::clear(PREL.file());
  ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
  PREL.EmployeeID = employee;
  PREL.LocalityID = locality;
  PREL.LocalExemptions = static_cast<std::uint16_t>(exemptions);
  ASSERT_TRUE(db::add(PREL.file()));
}

// The employee's checks in the order of their dates, each "its local tax (each locality's tax on its
// lines)": "23.72 (GRRN 7.41, DETR 16.31)".
std::vector<std::string> localRulesChecks(std::uint16_t employee) {
  std::vector<std::pair<long, std::int32_t>> checks;
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == employee)
      checks.emplace_back(long(PRTR.CheckDate), std::int32_t(PRTR.TransID));
  std::sort(checks.begin(), checks.end());
  std::vector<std::string> out;
  for (const auto& [date, trans] : checks) {
    db::clear(PRTR.file());
    PRTR.TransID = trans;
    EXPECT_TRUE(db::get(PRTR.KEYTRANSID));
    std::vector<suite::pay::PostedLineLocality> locals;
    db::clear(PRDET.file());
    PRDET.TransID = trans;
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == trans)
        for (const suite::pay::PostedLineLocality& l : suite::pay::postedLineLocalities(PRDET.record())) locals.push_back(l);
    std::string text = PRTR.Local.value().toString(2) + " (";
    for (std::size_t i = 0; i < locals.size(); ++i)
      text += (i ? ", " : "") + locals[i].id + " " + locals[i].tax.toString(2);
    out.push_back(text + ")");
  }
  return out;
}

}  // namespace

TEST_P(HostLocalRules, EachLocalitysOwnRuleOnPostedChecks) {
  hosttest::NewCompanyClockBack clockBack;
  const long first = rt::date(3, 13, 2026);
  rt::setTestClock(first - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost(
      {"--new-company", folder_, "--name", "Local Rules Builders", "--state", "OH", "--federal-id", "31-7654321",
       "--states", "MI=11, PA=22, MO=33, OH=44, KY=55",
       "--locals", "MI=Detroit Res, MI=Detroit Nonres, MI=Grand Rapids Res, MI=Grand Rapids Nonres, MI=Flint Res, "
                   "PA=Philadelphia Res, PA=Pittsburgh Nonres, MO=Kansas City, MO=St. Louis, OH=Cincinnati, "
                   "OH=Dayton, OH=Toledo, OH=Akron, OH=Columbus, KY=Kenton County, KY=Campbell County"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file(), &PRD.file(), &PRED.file(), &PRLO.file(), &PREL.file(), &PRTI.file()});
    // The new localities as the company took them: Kenton County's rate from half the 2026 wage base on,
    // and none from the base.
    PRLO.LocalID = "KENCO";
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    EXPECT_EQ(PRLO.StateID.clip() + " " + PRLO.WithholdingAccount.clip(), "KY 2180");
    for (const char* state : {"MI", "PA", "MO", "OH", "KY"}) {
      PRS.StateID = state;
      ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
      PRS.UnempEmployerRate = 2.0;
      if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 9000;
      ASSERT_TRUE(db::put(PRS.file()));
    }
    // The Missouri employees' deductions, as a clerk keys them: a health plan (section 125) of 45.00 and
    // a 401(k) deferral (W-2 box 12 D) of 72.00, both out of Missouri's wages and marked "Local Tax" for
    // neither.
    for (const auto& [number, name, box12] : {std::tuple{1, "Health", ""}, std::tuple{2, "401(k)", "D"}}) {
      db::clear(PRD.file());
      PRD.DedNumber = static_cast<std::uint16_t>(number);
      PRD.Description = name;
      PRD.Type = "Flat Amount";
      PRD.LimitBase = "Deduction";
      PRD.Box12Code = box12;
      PRD.ExemptFedTax = PRD.ExemptStateTax = 1;
      PRD.ExemptSS = PRD.ExemptMC = number == 1 ? 1 : 0;
      PRD.Section125 = number == 1 ? 1 : 0;
      ASSERT_TRUE(db::add(PRD.file()));
    }
    const struct {
      std::uint16_t id;
      const char* last;
      const char* state;
      const char* work;
      const char* home;  // his Residence Locality, on his lines beside the work locality
      double rate;
    } employees[] = {{1, "Motown", "MI", "GRRN", "DETR", 25},   {2, "Rapids", "MI", "DETN", "GRRR", 25},
                     {3, "Flint", "MI", "DETN", "FLNR", 25},    {4, "Penn", "PA", "PITN", "PHLR", 25},
                     {5, "Quaker", "PA", "PITN", "PHLR", 30.86}, {6, "Royal", "MO", "KCMO", "", 25},
                     {7, "Louis", "MO", "STL", "", 25},         {8, "Queen", "OH", "DAY", "CIN", 25},
                     {9, "Porkopolis", "OH", "CIN", "", 25},    {10, "Glass", "OH", "TOL", "", 25},
                     {11, "Rubber", "OH", "AKR", "", 25},       {12, "Kenton", "KY", "KENCO", "", 1000},
                     {13, "Campbell", "KY", "CAMCO", "", 1000}, {14, "Covington", "KY", "KENCO", "", 400.03},
                     {15, "Newport", "KY", "CAMCO", "", 208.36}, {16, "Queensgate", "OH", "CMH", "CIN", 32.70}};
    for (const auto& e : employees) {
      ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = e.id, .first = "Lee", .last = e.last,
                                                           .ssn = static_cast<std::int32_t>(400600000 + e.id),
                                                           .state = e.state, .rate = e.rate, .county = e.work}));
      if (*e.home) {
        PRE.EmployeeID = e.id;
        ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
        PRE.DefaultLocality2 = e.home;
        PRE.ResidenceLocality = e.home;
        ASSERT_TRUE(db::put(PRE.file()));
      }
    }
    // The Detroit resident's city certificates: one exemption for each city.
    ASSERT_NO_FATAL_FAILURE(localRulesCertificate(1, "DETR", 1));
    ASSERT_NO_FATAL_FAILURE(localRulesCertificate(1, "GRRN", 1));
    for (std::uint16_t employee : {6, 7})
      for (const auto& [number, amount] : {std::pair{1, 45}, std::pair{2, 72}}) {
        db::clear(PRED.file());
        ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
        PRED.EmployeeID = employee;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        PRED.Priority = static_cast<std::uint16_t>(employee * 10 + number);
        PRED.Rate = amount;
        ASSERT_TRUE(db::add(PRED.file()));
      }
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
    ASSERT_NO_FATAL_FAILURE(
        hosttest::enterWeeks(PRB.BatchID, first, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    // The Cincinnati resident's week as the clerk splits it: three days (24 hours) in Columbus, their line
    // carrying Columbus and Cincinnati, and two (16 hours) in a township without a tax of its own, their
    // line carrying Cincinnati alone.
    db::clear(PRTD.file());
    PRTD.BatchID = PRB.BatchID;
    bool found = false;
    if (db::set(PRTD.file()))
      while (!found && db::next(PRTD.file())) found = PRTD.EmployeeID == 16;
    ASSERT_TRUE(found);
    const rt::Decimal rate = rt::Decimal::fromDouble(PRTD.RegRate, 4);
    PRTD.RegHours = Decimal(24);
    PRTD.RegEarnings = (Decimal(24) * rate).round(2);
    ASSERT_TRUE(db::put(PRTD.file()));
    const PRTIMDET_Record columbus = PRTD.record();
    db::clear(PRTD.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
    const std::uint32_t township = PRTD.DetailID;
    PRTD.record() = columbus;
    PRTD.DetailID = township;
    PRTD.RegHours = Decimal(16);
    PRTD.RegEarnings = (Decimal(16) * rate).round(2);
    PRTD.Locality = "CIN";
    PRTD.Locality2 = "";
    ASSERT_TRUE(db::add(PRTD.file()));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());
  // Five more weeks of the four Kentucky employees, each posted in its own batch.
  for (long batch = 2; batch <= 6; ++batch) {
    const long end = first + 7 * (batch - 1);
    rt::setTestClock(end - 1, rt::makeTime(9, 0));
    {
      db::OpenTables t({&PRE.file(), &PRB.file(), &PRTH.file(), &PRTD.file()});
      ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("A Kentucky week"));
      ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, end, {12, 13, 14, 15}));
    }
    ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(batch));
  }

  db::OpenTables t({&PRTR.file(), &PRDET.file()});
  using Checks = std::vector<std::string>;
  // Michigan (the Uniform City Income Tax Ordinance, section 51(1)(a)(ii): a resident working in another
  // city is withheld for his own at his city's resident rate less the work city's rate, on the wages
  // earned there; its credit for the other city's tax "shall not exceed the amount of taxes which would be
  // assessed ... on the same amount of income of a non-resident", Ionia's code section 880.31: at most
  // his city's non-resident rate off). 40 hours at 25.00 = 1,000.00 a week.
  // A Detroit resident (2.4 %, 600 an exemption) working in Grand Rapids (non-residents 0.75 %, 600), one
  // exemption each: 1,000.00 x 52 - 600 = 51,400.00; Grand Rapids 51,400 x 0.75 % = 385.50 / 52 = 7.413:
  // 7.41; Detroit at 2.4 - 0.75 = 1.65 % (0.75 within Detroit's 1.2 %): 848.10 / 52 = 16.3096: 16.31.
  EXPECT_EQ(localRulesChecks(1), Checks{"23.72 (GRRN 7.41, DETR 16.31)"});
  // A Grand Rapids resident (1.5 %, non-residents 0.75 %) working in Detroit (non-residents 1.2 %), no
  // exemptions: Detroit 1,000.00 x 1.2 % = 12.00; Grand Rapids takes off at most its 0.75 %: 1.5 - 0.75
  // = 0.75 %: 7.50 (3.00 when Detroit's 1.2 % came off whole).
  EXPECT_EQ(localRulesChecks(2), Checks{"19.50 (DETN 12.00, GRRR 7.50)"});
  // A Flint resident (1 %, non-residents 0.5 %) working in Detroit (1.2 %): Detroit 12.00; Flint 1 - 0.5
  // = 0.5 %: 5.00 (nothing when Detroit's rate came off whole).
  EXPECT_EQ(localRulesChecks(3), Checks{"17.00 (DETN 12.00, FLNR 5.00)"});
  // Philadelphia residents working in Pittsburgh (the City of Philadelphia: employers in Pennsylvania
  // withhold the Wage Tax of their Philadelphia residents; the DCED: the higher of the resident rate,
  // Philadelphia's 3.74 %, and the work location's non-resident rate, Pittsburgh's 1 %): Philadelphia's
  // alone. 1,000.00 x 3.74 % = 37.40, Pittsburgh 10.00 - 10.00 = 0.00 (47.40 together before); 40 hours at
  // 30.86 = 1,234.40 x 3.74 % = 46.1666: 46.17, Pittsburgh 12.34 - 12.34 = 0.00.
  EXPECT_EQ(localRulesChecks(4), Checks{"37.40 (PITN 0.00, PHLR 37.40)"});
  EXPECT_EQ(localRulesChecks(5), Checks{"46.17 (PITN 0.00, PHLR 46.17)"});
  // Kansas City and St. Louis (RSMo 92.113: deferred compensation and cafeteria plan contributions not
  // subject to Missouri income tax are not earnings): 1,000.00 - 45.00 - 72.00 = 883.00 x 1 % = 8.83 (on
  // gross 10.00).
  EXPECT_EQ(localRulesChecks(6), Checks{"8.83 (KCMO 8.83)"});
  EXPECT_EQ(localRulesChecks(7), Checks{"8.83 (STL 8.83)"});
  // A Cincinnati resident (1.8 %, crediting the work city's tax up to its own rate) working in Dayton
  // (2.5 %): Dayton 25.00; Cincinnati 18.00 less min(25.00, 1.8 % x 1,000.00 = 18.00): 0.00.
  EXPECT_EQ(localRulesChecks(8), Checks{"25.00 (DAY 25.00, CIN 0.00)"});
  // Working in Cincinnati: 1,000.00 x 1.8 % = 18.00; in Toledo or Akron, 2.5 %: 25.00.
  EXPECT_EQ(localRulesChecks(9), Checks{"18.00 (CIN 18.00)"});
  EXPECT_EQ(localRulesChecks(10), Checks{"25.00 (TOL 25.00)"});
  EXPECT_EQ(localRulesChecks(11), Checks{"25.00 (AKR 25.00)"});
  // Kenton County (section 110.03(B)(1): 0.9097 % to half the Social Security wage base, 184,500 / 2 =
  // 92,250, then 0.1097 % to the base), 40 hours at 1,000.00 = 40,000.00 a week:
  //   3/13   0 to 40,000: 40,000 x 0.9097 %                                   363.88
  //   3/20   40,000 to 80,000: the same                                        363.88
  //   3/27   80,000 to 120,000: 12,250 x 0.9097 % = 111.44; 27,750 x 0.1097 % = 30.44    141.88
  //   4/3    120,000 to 160,000: 40,000 x 0.1097 %                              43.88
  //   4/10   160,000 to 200,000: 24,500 x 0.1097 % = 26.8765; nothing above 184,500    26.88
  //   4/17   above 184,500                                                       0.00
  EXPECT_EQ(localRulesChecks(12), (Checks{"363.88 (KENCO 363.88)", "363.88 (KENCO 363.88)", "141.88 (KENCO 141.88)",
                                          "43.88 (KENCO 43.88)", "26.88 (KENCO 26.88)", "0.00 (KENCO 0.00)"}));
  // Campbell County (1.05 % to 50,000 of the year's wages, then 1.00 % to the wage base, 184,500):
  //   3/13   40,000 x 1.05 %                                                   420.00
  //   3/20   10,000 x 1.05 % = 105.00; 30,000 x 1 % = 300.00                     405.00
  //   3/27, 4/3   40,000 x 1 %                                                 400.00
  //   4/10   24,500 x 1 %                                                      245.00
  //   4/17                                                                       0.00
  EXPECT_EQ(localRulesChecks(13), (Checks{"420.00 (CAMCO 420.00)", "405.00 (CAMCO 405.00)", "400.00 (CAMCO 400.00)",
                                          "400.00 (CAMCO 400.00)", "245.00 (CAMCO 245.00)", "0.00 (CAMCO 0.00)"}));
  // Kenton County at 40 hours x 400.03 = 16,001.20 a week: 16,001.20 x 0.9097 % = 145.5629: 145.56 for five
  // weeks (80,006.00); the sixth crosses 92,250: 12,244.00 x 0.9097 % = 111.383668 and 3,757.20 x 0.1097 %
  // = 4.121648, one fee of 115.505316: 115.51 (each part rounded, 111.38 + 4.12 = 115.50).
  const std::string kenton = "145.56 (KENCO 145.56)";
  EXPECT_EQ(localRulesChecks(14),
            (Checks{kenton, kenton, kenton, kenton, kenton, "115.51 (KENCO 115.51)"}));
  // Campbell County at 40 hours x 208.36 = 8,334.40 a week: x 1.05 % = 87.5112: 87.51 for five weeks
  // (41,672.00); the sixth crosses 50,000: 8,328.00 x 1.05 % = 87.444 and 6.40 x 1 % = 0.064, 87.508: 87.51
  // (each part rounded, 87.44 + 0.06 = 87.50).
  const std::string campbell = "87.51 (CAMCO 87.51)";
  EXPECT_EQ(localRulesChecks(15), (Checks{campbell, campbell, campbell, campbell, campbell, campbell}));
  // A Cincinnati resident at 32.70 an hour, 24 hours in Columbus (784.80) and 16 in a township (523.20):
  // Columbus 784.80 x 2.5 % = 19.62. Cincinnati 1,308.00 x 1.8 % = 23.544, less its credit of the 19.62
  // paid Columbus at most its own 1.8 % of the 784.80 earned there, 14.1264: 9.4176, withheld 9.42 (the
  // week's 23.54 less a credit rounded apart, 14.13, is 9.41). Cincinnati's 9.42 over its two lines by
  // their wages: 9.42 x 784.80 / 1,308.00 = 5.652, 5.65, and 3.77.
  EXPECT_EQ(localRulesChecks(16), Checks{"29.04 (CMH 19.62, CIN 5.65, CIN 3.77)"});
  session.stop();
}

namespace {

// A week of the employee in PRE split between two sets of localities, as the timesheet keeps it: `first`
// hours on a line carrying his default localities, the rest of 40 on a line carrying `second` alone.
void localRulesSplitWeek(std::uint16_t batch, long end, int first, const char* second) {
  ASSERT_NO_FATAL_FAILURE(hosttest::enterWeek(batch, end));
  PRTD.RegHours = Decimal(first);
  PRTD.RegEarnings = (Decimal(first) * Decimal::fromDouble(PRTD.RegRate, 4)).round(2);
  ASSERT_TRUE(db::put(PRTD.file()));
  PRTIMDET_Record other = PRTD.record();
  db::clear(PRTD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  other.DetailID = PRTD.DetailID;
  other.Locality = second;
  other.Locality2 = "";
  other.Locality3 = "";
  other.RegHours = Decimal(40 - first);
  other.RegEarnings = (Decimal(40 - first) * Decimal::fromDouble(other.RegRate, 4)).round(2);
  PRTD.record() = other;
  ASSERT_TRUE(db::add(PRTD.file()));
}

}  // namespace

// Michigan's cities on the wages of the federal return, the limit of a resident city's credit for a work
// city's tax, and a week split between two cities, each posted and worked by hand.
TEST_P(HostLocalRules, MichiganCitiesOnTheirWagesTheirCreditsLimitAndASplitWeek) {
  hosttest::NewCompanyClockBack clockBack;
  const long week = rt::date(3, 13, 2026);
  rt::setTestClock(week - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost(
      {"--new-company", folder_, "--name", "Local Rules Builders", "--state", "MI", "--federal-id", "38-7654321",
       "--states", "MI=11", "--locals", "MI=Detroit Res, MI=Detroit Nonres, MI=Lansing Res, MI=Flint Nonres"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRTT.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(),
                      &SYS.file(), &PRD.file(), &PRED.file(), &PRLO.file(), &PREL.file(), &PRTI.file()});
    PRS.StateID = "MI";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.UnempEmployerRate = 2.0;
    if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 9000;
    ASSERT_TRUE(db::put(PRS.file()));
    // A health plan (section 125) and a 401(k) deferral (W-2 box 12 D), as a clerk keys them: both out of
    // the federal and the Michigan wages, neither marked "Local Tax".
    for (const auto& [number, name, box12] : {std::tuple{1, "Health", ""}, std::tuple{2, "401(k)", "D"}}) {
      db::clear(PRD.file());
      PRD.DedNumber = static_cast<std::uint16_t>(number);
      PRD.Description = name;
      PRD.Type = "Flat Amount";
      PRD.LimitBase = "Deduction";
      PRD.Box12Code = box12;
      PRD.ExemptFedTax = PRD.ExemptStateTax = 1;
      PRD.ExemptSS = PRD.ExemptMC = number == 1 ? 1 : 0;
      PRD.Section125 = number == 1 ? 1 : 0;
      ASSERT_TRUE(db::add(PRD.file()));
    }
    const struct {
      std::uint16_t id;
      const char* last;
      const char* work;
      const char* home;
      double rate;
    } employees[] = {{1, "Deferral", "DETR", "DETR", 43.27}, {2, "Capitol", "DETN", "LANR", 32.50},
                     {3, "Vehicle", "FLNN", "DETR", 30.00}};
    for (const auto& e : employees) {
      ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = e.id, .first = "Lee", .last = e.last,
                                                           .ssn = static_cast<std::int32_t>(400700000 + e.id),
                                                           .state = "MI", .rate = e.rate, .county = e.work}));
      PRE.EmployeeID = e.id;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      if (std::string(e.work) != e.home) PRE.DefaultLocality2 = e.home;
      PRE.ResidenceLocality = e.home;
      ASSERT_TRUE(db::put(PRE.file()));
    }
    // The city certificates: two exemptions for the Detroit residents, one each for the Lansing one.
    for (const auto& [employee, locality, exemptions] :
         {std::tuple{1, "DETR", 2}, std::tuple{2, "LANR", 1}, std::tuple{2, "DETN", 1}, std::tuple{3, "DETR", 2},
          std::tuple{3, "FLNN", 2}}) {
      db::clear(PREL.file());
      ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
      PREL.EmployeeID = static_cast<std::uint16_t>(employee);
      PREL.LocalityID = locality;
      PREL.LocalExemptions = static_cast<std::uint16_t>(exemptions);
      ASSERT_TRUE(db::add(PREL.file()));
    }
    // The Detroit resident's health plan of 63.46 and 401(k) of 120.00 a week.
    for (const auto& [number, amount] : {std::pair{1, 63.46}, std::pair{2, 120.00}}) {
      db::clear(PRED.file());
      ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
      PRED.EmployeeID = 1;
      PRED.DedNumber = static_cast<std::uint16_t>(number);
      PRED.Priority = static_cast<std::uint16_t>(10 + number);
      PRED.Rate = amount;
      ASSERT_TRUE(db::add(PRED.file()));
    }
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, week, {1, 2}));
    PRE.EmployeeID = 3;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    // three days (24 hours) in Flint, his lines carrying Flint and Detroit; two (16 hours) in Detroit
    ASSERT_NO_FATAL_FAILURE(localRulesSplitWeek(PRB.BatchID, week, 24, "DETR"));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  db::OpenTables t({&PRTR.file(), &PRDET.file()});
  using Checks = std::vector<std::string>;
  // The wages they tax: the Uniform City Income Tax Ordinance, sections 12 and 13 (MCL 141.612, 141.613),
  // "to the same extent and on the same basis that the income is subject to taxation under the federal
  // internal revenue code": the federal wages, without the section 125 plan and the 401(k) deferral.
  // 40 hours at 43.27 = 1,730.80 - 63.46 - 120.00 = 1,547.34. Detroit's Form 5469, its steps a week: two
  // exemptions of 600 / 52 = 11.54 each, 23.08; 1,547.34 - 23.08 = 1,524.26 x 2.4 % = 36.582: 36.58
  // (on gross pay: 1,730.80 - 23.08 = 1,707.72 x 2.4 % = 40.985: 40.99).
  EXPECT_EQ(localRulesChecks(1), Checks{"36.58 (DETR 36.58)"});
  // A Lansing resident (1 %, non-residents 0.5 %, 600 an exemption) working in Detroit (non-residents
  // 1.2 %, 600), one exemption each, 40 hours at 32.50 = 1,300.00: Detroit (1,300.00 - 11.54) x 1.2 % =
  // 15.4615: 15.46; Lansing at 1 % less at most its 0.5 %, 0.5 %: 1,288.46 x 0.5 % = 6.4423: 6.44 (with
  // Detroit's 1.2 % taken off whole, nothing).
  EXPECT_EQ(localRulesChecks(2), Checks{"21.90 (DETN 15.46, LANR 6.44)"});
  // A Detroit resident working three days in Flint and two in Detroit, 30.00 an hour: Flint's days 24 x
  // 30.00 = 720.00, Detroit's 16 x 30.00 = 480.00, the week 1,200.00; two exemptions on each city's
  // certificate (11.54 a week each, 23.08). Every city takes the employee's whole exemptions off the
  // wages it taxes, none prorates them (the City of Grayling's Withholding Tax Guide: in its example of
  // a week 40 % in another city, the whole week's three exemptions come off the 220.00 earned there):
  //   Flint, non-residents 0.5 %: (720.00 - 23.08) x 0.5 % = 3.4846                          3.48
  //   Detroit, 2.4 % of all his wages: (1,200.00 - 23.08) x 2.4 % = 28.246: 28.25, less Flint's tax on
  //   the wages earned there, 3.48 (within Detroit's 1.2 %): 28.25 - 3.48                    24.77
  // Together 28.25, Detroit's tax on all his wages. Flint's figure falls on the three days' line, Detroit's
  // over both lines by their wages: 24.77 x 720 / 1,200 = 14.862: 14.86, the rest 9.91.
  EXPECT_EQ(localRulesChecks(3), Checks{"28.25 (FLNN 3.48, DETR 14.86, DETR 9.91)"});
  session.stop();
}
