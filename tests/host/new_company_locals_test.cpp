// A company made from nothing with --new-company taking the localities the program carries by their
// names (--locals), and all of a state's where they all tax its employees (Indiana's counties), no
// figure typed: one employee on each kind of carried locality, the week entered
// and posted through the batch posting, each locality's tax worked by hand from its publication, on
// both stores. What --locals refuses is refused before anything is made.
#include <gtest/gtest.h>

#include <string>

#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "tests/fixtures/text.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"

namespace {

class HostNewCompanyLocals : public hosttest::NewCompanyStores {
 protected:
  HostNewCompanyLocals() : hosttest::NewCompanyStores("Carried Localities Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostNewCompanyLocals);

// The employee's certificate of his locality: exemptions and filing status.
void localCertificate(std::uint16_t employee, const char* locality, int exemptions, const char* status) {
  db::clear(PREL.file());
  ASSERT_TRUE(db::primeAutoNumber(PREL.KEYRECORDID));
  PREL.EmployeeID = employee;
  PREL.LocalityID = locality;
  PREL.LocalExemptions = static_cast<std::uint16_t>(exemptions);
  PREL.LocalFilingStatus = status;
  ASSERT_TRUE(db::add(PREL.file()));
}

}  // namespace

TEST_P(HostNewCompanyLocals, ItPaysAWeekOnEachKindOfCarriedLocalityTakenByName) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost(
      {"--new-company", folder_, "--name", "Carried Localities Builders", "--states", "IN, MI, NY, KY, OR, CO, OH, PA",
       "--locals",
       "IN=Marion County, MI=Detroit Res, NY=New York City, ny=yonkers nonresident, KY=Louisville Resident, "
       "OR=Multnomah County PFA, CO=Denver OPT, OH=Columbus, OH=Cleveland, PA=Pittsburgh LST"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  // Marion County came with Indiana, every county of it
  EXPECT_NE(made.out.find("every carried locality of IN (92),\n  the carried localities DETR Detroit Res, NYC New York City, "
                          "YKN Yonkers Nonresident, LOUR Louisville Resident, MCPFA Multnomah County PFA, DENOP Denver OPT, CMH "
                          "Columbus, CLE Cleveland, PITLS Pittsburgh LST"),
            std::string::npos)
      << made.out;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRSC.file(), &PREL.file(), &PRTT.file(), &PRLO.file(), &PRB.file(),
                      &PRTH.file(), &PRTD.file(), &PRS.file(), &SYS.file()});
    for (const char* state : {"IN", "MI", "NY", "KY", "OR", "CO", "OH", "PA"}) {
      PRS.StateID = state;
      ASSERT_TRUE(db::get(PRS.KEYSTATEID)) << state;
      PRS.UnempEmployerRate = 2.0;
      if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = 20000;
      ASSERT_TRUE(db::put(PRS.file()));
    }
    // Each carried locality as added: its state, the chart's local tax account, no figure typed.
    PRLO.LocalID = "IN049";
    ASSERT_TRUE(db::get(PRLO.KEYLOCALID));
    EXPECT_EQ(PRLO.StateID.clip(), "IN");
    EXPECT_EQ(PRLO.WithholdingAccount.clip(), "2180");
    EXPECT_EQ(PRLO.TaxBase.clip(), "E");
    struct Person {
      std::uint16_t id;
      const char* state;
      double rate;
      const char* locality;
    };
    for (const Person& p : {Person{1, "IN", 25.00, "IN049"}, Person{2, "MI", 5.00, "DETR"}, Person{3, "NY", 25.00, "NYC"},
                            Person{4, "NY", 4.00, "YKN"}, Person{5, "KY", 25.00, "LOUR"}, Person{6, "OR", 125.00, "MCPFA"},
                            Person{7, "OR", 25.00, "MCPFA"}, Person{8, "CO", 25.00, "DENOP"},
                            Person{9, "OH", 23.28, "CMH"}, Person{10, "PA", 25.00, "PITLS"},
                            Person{11, "OR", 250.00, "MCPFA"}, Person{12, "NY", 20.00, "NYC"}})
      ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = p.id, .first = "Lou", .last = p.locality,
                                                           .ssn = static_cast<std::int32_t>(400700000 + p.id),
                                                           .state = p.state, .rate = p.rate, .county = p.locality}));
    // Indiana's WH-4, line 5: one exemption.
    db::clear(PRSC.file());
    PRSC.EmployeeID = 1;
    PRSC.StateID = "IN";
    PRSC.Allowances1 = 1;
    ASSERT_TRUE(db::add(PRSC.file()));
    ASSERT_NO_FATAL_FAILURE(localCertificate(2, "DETR", 3, ""));
    ASSERT_NO_FATAL_FAILURE(localCertificate(3, "NYC", 2, "M"));
    ASSERT_NO_FATAL_FAILURE(localCertificate(12, "NYC", 3, "M"));
    // The Cleveland resident working in Columbus: his line carries both, the work city first, and
    // Cleveland is his Residence Locality.
    PRE.EmployeeID = 9;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DefaultLocality2 = "CLE";
    PRE.ResidenceLocality = "CLE";
    ASSERT_TRUE(db::put(PRE.file()));
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, end, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());

  db::OpenTables t({&PRTR.file()});
  struct Case {
    std::uint16_t employee;
    const char* gross;
    const char* local;
    const char* working;
  };
  const Case cases[] = {
      {1, "1000.00", "19.81",
       "Marion County, 2.02 % on Indiana's wages less the WH-4's exemptions: 40 h x 25.00 = 1,000.00 x 52 = "
       "52,000 - 1,000 (line 5, one) = 51,000 x 2.02 % = 1,030.20 / 52 = 19.811: 19.81"},
      {2, "200.00", "3.97",
       "Detroit resident, 2.4 %, 600 an exemption (Form 5469's example): 40 h x 5.00 = 200.00 x 52 = 10,400 - 3 x "
       "600 = 8,600 x 2.4 % = 206.40 / 52 = 3.969: 3.97"},
      {3, "1000.00", "32.32",
       "New York City, married, 2 city exemptions (NYS-50-T-NYC, Method II): Table A weekly married 2: 144.25; "
       "1,000.00 - 144.25 = 855.75, line 5 (481 to 1,154): 374.75 x 4.35 % = 16.3016 + 16.02 = 32.3216: 32.32"},
      {4, "160.00", "0.51",
       "Yonkers non-resident (NYS-50-T-Y, Table II-A): 40 h x 4.00 = 160.00, at least 77 and under 192: 160.00 - 58 "
       "= 102.00 x 0.50 % = 0.51"},
      {5, "1000.00", "22.00", "Louisville Metro resident, 2.2 %: 1,000.00 x 2.2 % = 22.00"},
      {6, "5000.00", "17.31",
       "Multnomah County PFA, withheld above 200,000 made annual (1.5 % in 2026, the increase put off to 2027): "
       "40 h x 125.00 = 5,000.00 x 52 = 260,000 - 200,000 = 60,000 x 1.5 % = 900 / 52 = 17.308: 17.31"},
      {7, "1000.00", "0.00", "Multnomah County PFA: 52,000 made annual is under 200,000: nothing"},
      {8, "1000.00", "5.75",
       "Denver's occupational privilege tax, 5.75 a month from 500.00 of the month's wages: March's first check, "
       "1,000.00, reaches 500.00: 5.75"},
      {9, "931.20", "23.28",
       "Columbus 2.5 % where he works, Cleveland 2.5 % where he lives, crediting 100 % of Columbus' tax up to "
       "2.5 % of the wages: 40 h x 23.28 = 931.20; Columbus 931.20 x 2.5 % = 23.28; Cleveland 23.28 less "
       "23.28 (at most 2.5 % x 931.20 = 23.28): 0.00; 23.28 in all (not 46.56)"},
      {10, "1000.00", "1.00",
       "Pittsburgh's local services tax, 52.00 a year, none under 12,000.00: 1,000.00 x 52 = 52,000 reaches it; "
       "52.00 / 52 = 1.00 this week"},
      {11, "10000.00", "126.92",
       "Multnomah County PFA above its upper threshold: 40 h x 250.00 = 10,000.00 x 52 = 520,000; 200,000 x 1.5 % = "
       "3,000 + (520,000 - 400,000 = 120,000) x 3.0 % = 3,600; 6,600 / 52 = 126.923: 126.92"},
      {12, "800.00", "22.78",
       "New York City, married, 3 city exemptions: Table A weekly married 3: 163.50 (not 8,500 / 52 = 163.46); "
       "40 h x 20.00 = 800.00 - 163.50 = 636.50, line 5: 155.50 x 4.35 % = 6.7643 + 16.02 = 22.7843: 22.78"},
  };
  for (const Case& c : cases) {
    hosttest::findCheckOf(c.employee);
    EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal(c.gross)) << c.working;
    EXPECT_EQ(PRTR.Local.value(), testfx::decimal(c.local)) << c.working;
  }
  session.stop();
}

TEST_P(HostNewCompanyLocals, ALocalityNotCarriedForAStateOfTheCompanyIsRefusedWithNothingMade) {
  struct Refusal {
    const char* states;
    const char* locals;
    const char* said;
  };
  const Refusal refusals[] = {
      {"IN", "IN=Hamiltn County", "The program carries no locality of IN named \"Hamiltn County\" (it carries Adams County"},
      {"IN", "MI=Detroit Res", "The locality \"Detroit Res\" is of MI, which is not one of the company's states"},
      {"IN", "Marion County", "--locals \"Marion County\" is not a state and a locality's name"},
      {"IN", "IN=Marion County, IN=IN049", "The locality Marion County (IN049) is named twice"},
      {"TX", "TX=Houston", "The program carries no locality of TX: add \"Houston\" in State Setup"},
      // the first words of several names: those named
      {"MI", "MI=detroit", "\"detroit\" names several localities of MI: Detroit Res, Detroit Nonres (give the whole name)"},
  };
  for (const Refusal& r : refusals) {
    const hosttest::HostRun made =
        hosttest::runHost({"--new-company", folder_, "--states", r.states, "--locals", r.locals});
    EXPECT_NE(made.rc, 0) << r.locals;
    EXPECT_NE(made.err.find(r.said), std::string::npos) << made.err;
  }
  // Nothing was made: the folder takes the company afterwards, with Denver's tax by the name a clerk
  // calls it (the carried name is "Denver OPT").
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--states", "IN, CO", "--locals", "IN=IN049, CO=Denver"});
  EXPECT_EQ(made.rc, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("every carried locality of IN (92),\n  the carried localities DENOP Denver OPT"), std::string::npos)
      << made.out;
}

// Every Indiana employee owes his county's tax: a company made with Indiana and no --locals keeps all 92
// counties, each with its line and the chart's local tax account, and an Allen County employee's check
// is figured with no figure typed.
TEST_P(HostNewCompanyLocals, ANewIndianaCompanyKeepsEveryCountyAndWithholdsAllenCountys) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 7, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made =
      hosttest::runHost({"--new-company", folder_, "--name", "Allen County Builders", "--states", "IN=0123456789"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;
  EXPECT_NE(made.out.find("every carried locality of IN (92)"), std::string::npos) << made.out;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  {
    db::OpenTables t({&PRE.file(), &PRES.file(), &PRSC.file(), &PRTT.file(), &PRTI.file(), &PRLO.file(), &PRB.file(),
                      &PRTH.file(), &PRTD.file(), &PRS.file(), &SYS.file()});
    int counties = 0;
    db::clear(PRLO.file());
    PRLO.StateID = "IN";
    if (db::set(PRLO.KEYSTATEID, PRLO.KEYSTATEID))
      while (db::next(PRLO.file()) && PRLO.StateID.clip() == "IN") {
        ++counties;
        EXPECT_EQ(PRLO.WithholdingAccount.clip(), "2180") << PRLO.LocalID.clip();
        EXPECT_EQ(PRLO.CarriedYear, 2026) << PRLO.LocalID.clip();
      }
    EXPECT_EQ(counties, 92);
    PRS.StateID = "IN";
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.UnempEmployerRate = 2.0;
    ASSERT_TRUE(db::put(PRS.file()));
    ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee(
        {.id = 1, .first = "Al", .last = "Fort", .ssn = 400700201, .state = "IN", .rate = 22.50, .county = "IN002"}));
    // WH-4, line 5: two exemptions
    db::clear(PRSC.file());
    PRSC.EmployeeID = 1;
    PRSC.StateID = "IN";
    PRSC.Allowances1 = 2;
    ASSERT_TRUE(db::add(PRSC.file()));
    ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch());
    ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(PRB.BatchID, end, {1}));
  }
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch());
  db::OpenTables t({&PRTR.file()});
  hosttest::findCheckOf(1);
  // 40 h x 22.50 = 900.00; 900.00 x 52 = 46,800 - 2 x 1,000 (line 5) = 44,800. Indiana: 44,800 x 2.95 % =
  // 1,321.60 / 52 = 25.415: 25.42. Allen County (1.59 % since 1 January 2024): 44,800 x 1.59 % = 712.32 / 52 =
  // 13.698: 13.70.
  EXPECT_EQ(PRTR.GrossPay.value(), testfx::decimal("900.00"));
  EXPECT_EQ(PRTR.State.value(), testfx::decimal("25.42"));
  EXPECT_EQ(PRTR.Local.value(), testfx::decimal("13.70"));
  session.stop();
}
