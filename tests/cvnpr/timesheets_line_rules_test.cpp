// The codes and rates a new timesheet line takes, over a grid of employee, job, cost code, union
// table, craft, shift and state settings; and the completion and checks of a line's distribution.
#include <functional>

#include "cvnpr/timesheets/line_rules.h"
#include "tests/cvnpr/timesheets_fixture.h"

namespace tstest {
namespace {

class LineRulesTest : public TimesheetTest {
 protected:
  PREMP_Record emp{};

  void SetUp() override {
    TimesheetTest::SetUp();
    for (const char* t : {"PREMP", "PRSTWC", "PRSTLIAB", "PRSTATE", "JCHEADER", "JCCOST", "JCWAGE", "JCPIECE",
                          "PRUNTABL", "PRCERT", "PRSHIFT"})
      ASSERT_TRUE(co.open(t)) << t;
    COSTCODELEN = 5;
    JOBIDLEN = 6;
    stateRates();
    jobs();
    unionsAndClasses();
    db::clear(PRE.file());
    PRE.EmployeeID = 7;
    PRE.WComp = "5403";
    PRE.WCompState = "CA";
    PRE.Liability = "GL1";
    PRE.LBState = "CA";
    PRE.UnempState = "CA";
    PRE.TaxState = "CA";
    PRE.DefaultLocality1 = "L1";
    PRE.DefaultLocality2 = "L2";
    PRE.Certified = "LAB";
    PRE.RegularRate = 30;
    PRE.OvertimeRate = 45;
    PRE.PremiumRate = 60;
    emp = PRE.record();
  }

  void stateRates() {
    struct R { const char* st; const char* code; double er, ee; };
    for (R r : {R{"CA", "5403", 5.0, 0.1}, R{"NV", "5403", 6.0, 0.2}, R{"CA", "8810", 1.5, 0}}) {
      db::clear(PRSW.file());
      PRSW.StateID = r.st, PRSW.WCID = r.code, PRSW.EmployerRate = r.er, PRSW.EmployeeRate = r.ee;
      ASSERT_TRUE(db::add(PRSW.file()));
    }
    for (R r : {R{"CA", "GL1", 2.0, 0}, R{"CA", "GL2", 3.0, 0}, R{"NV", "GL1", 2.5, 0}}) {
      db::clear(PRSL.file());
      PRSL.StateID = r.st, PRSL.LBID = r.code, PRSL.EmployerRate = r.er, PRSL.EmployeeRate = r.ee;
      ASSERT_TRUE(db::add(PRSL.file()));
    }
    for (R r : {R{"CA", "", 3.4, 0.1}, R{"NV", "", 2.9, 0}}) {
      db::clear(PRS.file());
      PRS.StateID = r.st, PRS.UnempEmployerRate = r.er, PRS.UnempEmployeeRate = r.ee;
      ASSERT_TRUE(db::add(PRS.file()));
    }
  }

  void job(const char* id, std::function<void()> more = {}) {
    db::clear(JCH.file());
    JCH.JobID = id;
    JCH.JobName = std::string("Job ") + id;
    JCH.Active = 1;
    if (more) more();
    ASSERT_TRUE(db::add(JCH.file()));
  }
  void cost(const char* job, const char* code, std::function<void()> more = {}) {
    db::clear(JCC.file());
    JCC.RecordID = cvnpr::JobCostRecordID(job, code, 5);
    JCC.JobID = job;
    JCC.CostCode = code;
    if (more) more();
    ASSERT_TRUE(db::add(JCC.file()));
  }

  void jobs() {
    job("100");                                                   // plain job
    job("200", [] {                                               // certified, with overrides
      JCH.Certified = 1, JCH.TaxState = "NV", JCH.UnempState = "NV", JCH.WCState = "NV", JCH.LBState = "NV";
      JCH.Locality1 = "NVL";
    });
    job("300", [] { JCH.ClearWCLiab = 1; });                     // clears WC and liability
    job("400", [] { JCH.KeepPremiumRate = 1; });
    cost("100", "01000L", [] { JCC.WCID = "8810", JCC.LiabID = "GL2"; });
    cost("100", "02000L", [] { JCC.UnionTable = 5; });
    cost("100", "03000L", [] { JCC.UnitOfMeasure = "SQFT", JCC.PieceRate = rt::Decimal::fromDouble(1.25, 2); });
    cost("200", "01000L", [] { JCC.CertID = "CARP"; });
    cost("200", "02000L");
    cost("300", "01000L", [] { JCC.WCID = "8810", JCC.LiabID = "GL2"; });
    cost("400", "02000L", [] { JCC.UnionTable = 5; });
    db::clear(JCPW.file());
    JCPW.CostRecordID = cvnpr::JobCostRecordID("100", "03000L", 5);
    JCPW.EmployeeID = 7;
    JCPW.Rate = 1.40;
    ASSERT_TRUE(db::add(JCPW.file()));
  }

  void unionsAndClasses() {
    struct W { const char* job; const char* cert; double r, o, p; int table; const char* src; };
    for (W w : {W{"200", "CARP", 32.5, 48.75, 65, 7, ""}, W{"200", "LAB", 31, 46.5, 62, 0, "J"}}) {
      db::clear(JCW.file());
      JCW.JobID = w.job, JCW.CertID = w.cert, JCW.RegularRate = w.r, JCW.OvertimeRate = w.o, JCW.PremiumRate = w.p;
      JCW.UnionTable = static_cast<std::uint16_t>(w.table), JCW.FringeSource = w.src;
      ASSERT_TRUE(db::primeAutoNumber(JCW.KEYRECORDID));
      ASSERT_TRUE(db::add(JCW.file()));
    }
    struct U { int id; const char* job; const char* craft; double r, o, p; };
    for (U u : {U{5, "", "", 31, 46.5, 62}, U{12, "200", "LAB", 29, 43.5, 58}}) {
      db::clear(PRUT.file());
      PRUT.TableID = static_cast<std::uint16_t>(u.id), PRUT.JobID = u.job, PRUT.CertifiedCraft = u.craft;
      PRUT.RegularRate = u.r, PRUT.OvertimeRate = u.o, PRUT.PremiumRate = u.p;
      ASSERT_TRUE(db::add(PRUT.file()));
    }
    db::clear(PRC.file());
    PRC.CertifiedID = "CARP", PRC.RegularRate = 33, PRC.OvertimeRate = 49.5, PRC.PremiumRate = 66;
    ASSERT_TRUE(db::add(PRC.file()));
    struct S { const char* id; int type; const char* r; const char* o; const char* p; double pct; };
    for (S s : {S{"SWNG", 0, "2", "3", "0", 0}, S{"NITE", 1, "0", "0", "0", 10}, S{"FIX", 2, "40", "60", "80", 0}}) {
      db::clear(PRSH.file());
      PRSH.ShiftID = s.id, PRSH.Type = static_cast<std::uint8_t>(s.type), PRSH.Percent = s.pct;
      rt::Decimal v;
      rt::Decimal::parse(s.r, v), PRSH.RegularAmount = v;
      rt::Decimal::parse(s.o, v), PRSH.OvertimeAmount = v;
      rt::Decimal::parse(s.p, v), PRSH.PremiumAmount = v;
      ASSERT_TRUE(db::add(PRSH.file()));
    }
  }
};

// What a line shows after the rules ran: codes with their employer rates, then the pay rates.
struct LineExpect {
  const char* wc; const char* wcState; double wcRate;
  const char* liab; const char* lbState; double lbRate;
  const char* state; const char* unempState; double unempRate;
  const char* loc1; const char* loc2; const char* cert; int fringe;
  double reg, ovt, prem;
};

void expectLine(const PRTIMDET_Record& l, const LineExpect& x, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(l.WCID.clip(), x.wc);
  EXPECT_EQ(l.WCState.clip(), x.wcState);
  EXPECT_DOUBLE_EQ(l.WCEmplrRate, x.wcRate);
  EXPECT_EQ(l.LiabID.clip(), x.liab);
  EXPECT_EQ(l.LBState.clip(), x.lbState);
  EXPECT_DOUBLE_EQ(l.LBEmplrRate, x.lbRate);
  EXPECT_EQ(l.State.clip(), x.state);
  EXPECT_EQ(l.UnempState.clip(), x.unempState);
  EXPECT_DOUBLE_EQ(l.UnempEmplrRate, x.unempRate);
  EXPECT_EQ(l.Locality.clip(), x.loc1);
  EXPECT_EQ(l.Locality2.clip(), x.loc2);
  EXPECT_EQ(l.CertID.clip(), x.cert);
  EXPECT_EQ(int(l.FRTable), x.fringe);
  EXPECT_DOUBLE_EQ(l.RegRate, x.reg);
  EXPECT_DOUBLE_EQ(l.OvtRate, x.ovt);
  EXPECT_DOUBLE_EQ(l.PremiumRate, x.prem);
}

TEST_F(LineRulesTest, CodesAndRatesOfANewLine) {
  struct Case {
    const char* name;
    const char* job;    // blank: a "G/L Account" line (employee codes only)
    const char* code;
    char source;
    std::function<void(PREMP_Record&)> employee;
    LineExpect x;
    bool noCertDefault = false;
  };
  const Case cases[] = {
      {"ledger line: the employee's codes, state rates and shift-less rates", "", "", 'J', {},
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 30, 45, 60}},
      {"ledger line, batch suppresses the certified class", "", "", 'J', {},
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "", 0, 30, 45, 60}, true},
      {"employee code without a state rate row gets rates 0", "", "", 'J', [](PREMP_Record& e) { e.WComp = "9999"; },
       {"9999", "CA", 0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 30, 45, 60}},
      {"cost code replaces WC and liability codes", "100", "01000L", 'J', {},
       {"8810", "CA", 1.5, "GL2", "CA", 3.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 30, 45, 60}},
      {"WC-exempt employee keeps his own WC code", "100", "01000L", 'J', [](PREMP_Record& e) { e.WCExempt = 1; },
       {"5403", "CA", 5.0, "GL2", "CA", 3.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 30, 45, 60}},
      {"job clearing WC and liability", "300", "01000L", 'J', {},
       {"", "CA", 0, "", "CA", 0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 30, 45, 60}},
      {"certified job: cost code's class, job wage row raises rates and names the fringe table", "200", "01000L", 'J', {},
       {"5403", "NV", 6.0, "GL1", "NV", 2.5, "NV", "NV", 2.9, "NVL", "L2", "CARP", 7, 32.5, 48.75, 65}},
      {"employee paid above the wage row keeps his rate", "200", "01000L", 'J',
       [](PREMP_Record& e) { e.RegularRate = 35; },
       {"5403", "NV", 6.0, "GL1", "NV", 2.5, "NV", "NV", 2.9, "NVL", "L2", "CARP", 7, 35, 48.75, 65}},
      {"employee whose localities a job may not replace", "200", "01000L", 'J',
       [](PREMP_Record& e) { e.NoLocalOverride = 1; },
       {"5403", "NV", 6.0, "GL1", "NV", 2.5, "NV", "NV", 2.9, "L1", "L2", "CARP", 7, 32.5, 48.75, 65}},
      {"WC-exempt employee keeps his WC state on an overriding job", "200", "01000L", 'J',
       [](PREMP_Record& e) { e.WCExempt = 1; },
       {"5403", "CA", 5.0, "GL1", "NV", 2.5, "NV", "NV", 2.9, "NVL", "L2", "CARP", 7, 32.5, 48.75, 65}},
      {"wage row with fringe source J: the job's union table for the class", "200", "02000L", 'J', {},
       {"5403", "NV", 6.0, "GL1", "NV", 2.5, "NV", "NV", 2.9, "NVL", "L2", "LAB", 12, 31, 46.5, 62}},
      {"no wage row: the cost code's union table gives fringe and rates", "100", "02000L", 'J', {},
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 5, 31, 46.5, 62}},
      {"job keeping the premium rate", "400", "02000L", 'J', {},
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 5, 31, 46.5, 60}},
      {"certified class rates by source C", "200", "01000L", 'C', {},
       {"5403", "NV", 6.0, "GL1", "NV", 2.5, "NV", "NV", 2.9, "NVL", "L2", "CARP", 0, 33, 49.5, 66}},
      {"no rate source: no prevailing rates", "200", "01000L", ' ', {},
       {"5403", "NV", 6.0, "GL1", "NV", 2.5, "NV", "NV", 2.9, "NVL", "L2", "CARP", 0, 30, 45, 60}},
      {"shift amounts added", "", "", 'J', [](PREMP_Record& e) { e.Shift = "SWNG"; },
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 32, 48, 60}},
      {"shift percent", "", "", 'J', [](PREMP_Record& e) { e.Shift = "NITE"; },
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 33, 49.5, 66}},
      {"shift percent leaves a rate whose employee rate is 0", "", "", 'J',
       [](PREMP_Record& e) { e.Shift = "NITE", e.PremiumRate = 0; },
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 33, 49.5, 7}},
      {"shift with fixed rates", "", "", 'J', [](PREMP_Record& e) { e.Shift = "FIX"; },
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 40, 60, 80}},
      {"shift deleted meanwhile: the employee's rates", "", "", 'J', [](PREMP_Record& e) { e.Shift = "GONE"; },
       {"5403", "CA", 5.0, "GL1", "CA", 2.0, "CA", "CA", 3.4, "L1", "L2", "LAB", 0, 30, 45, 60}},
  };
  for (const auto& c : cases) {
    PREMP_Record e = emp;
    if (c.employee) c.employee(e);
    PRTIMDET_Record l = PRTD.record();
    db::clear(PRTD.file());
    l = PRTD.record();
    l.PremiumRate = 7;   // what the user left in the line
    l.RegRate = 20;      // typed down below the employee's rate
    cvnpr::LineRuleSettings s{c.source, c.noCertDefault, false};
    if (*c.job) {
      l.DetailType = "Job";
      l.JobID = c.job;
      l.CostCode = c.code;
      ASSERT_TRUE(cvnpr::ApplyCostCodeDefaults(l, e, s)) << c.name;
    } else {
      l.DetailType = "G/L Account";
      cvnpr::ApplyEmployeeCodes(l, e, s);
    }
    expectLine(l, c.x, c.name);
    EXPECT_EQ(int(l.EmployeeID), 7) << c.name;
  }
}

// "Force WC Code Match": a line saved with another code or state gets the employee's with their rates;
// a line without a code, or of an employee without the mark, is left as it is.
TEST_F(LineRulesTest, ForceWCCodeMatchKeepsTheEmployeesCodeOnTheLine) {
  struct Case {
    const char* name;
    bool forced;
    const char *code, *state, *keptCode, *keptState;
    double rate;
  };
  const Case cases[] = {
      {"another code and state", true, "8810", "NV", "5403", "CA", 5.0},
      {"no code (cleared by the job or the pay type)", true, "", "", "", "", 0},
      {"an employee without the mark", false, "8810", "NV", "8810", "NV", 9.0},
  };
  for (const Case& c : cases) {
    PREMP_Record e = emp;
    e.WCExempt = c.forced ? 1 : 0;
    db::clear(PRTD.file());
    PRTIMDET_Record l = PRTD.record();
    l.WCID = c.code;
    l.WCState = c.state;
    l.WCEmplrRate = c.forced && *c.code ? 9.0 : c.rate;
    cvnpr::KeepForcedWCCode(l, e);
    EXPECT_EQ(l.WCID.clip(), c.keptCode) << c.name;
    EXPECT_EQ(l.WCState.clip(), c.keptState) << c.name;
    EXPECT_DOUBLE_EQ(l.WCEmplrRate, c.rate) << c.name;
  }
}

TEST_F(LineRulesTest, PieceworkRatesAndMissingCostCode) {
  cvnpr::LineRuleSettings s{'J', false, true};
  struct Case { int employee; double rate; };
  for (Case c : {Case{7, 1.40}, Case{8, 1.25}}) {   // the employee's own piece rate, else the cost code's
    PREMP_Record e = emp;
    e.EmployeeID = static_cast<std::uint16_t>(c.employee);
    db::clear(PRTD.file());
    PRTIMDET_Record l = PRTD.record();
    l.JobID = "100";
    l.CostCode = "03000L";
    std::string unit;
    ASSERT_TRUE(cvnpr::ApplyCostCodeDefaults(l, e, s, &unit));
    EXPECT_DOUBLE_EQ(l.RegRate, c.rate);
    EXPECT_EQ(unit, "SQFT");
  }
  // a cost code deleted meanwhile changes nothing
  db::clear(PRTD.file());
  PRTIMDET_Record l = PRTD.record();
  l.JobID = "100";
  l.CostCode = "09000L";
  l.RegRate = 12;
  l.WCID = "KEEP";
  EXPECT_FALSE(cvnpr::ApplyCostCodeDefaults(l, emp, s));
  EXPECT_DOUBLE_EQ(l.RegRate, 12);
  EXPECT_EQ(l.WCID.clip(), "KEEP");
}

TEST_F(LineRulesTest, UnionTableAndStateRatesOfAPrimedLine) {
  struct Case { int table; double reg; double wantReg, wantOvt; bool raised; };
  for (Case c : {Case{5, 20, 31, 46.5, true}, Case{5, 35, 35, 1, false}, Case{99, 20, 20, 1, false}, Case{0, 20, 20, 1, false}}) {
    db::clear(PRTD.file());
    PRTIMDET_Record l = PRTD.record();
    l.FRTable = static_cast<std::uint16_t>(c.table);
    l.RegRate = c.reg;
    l.OvtRate = 1;
    EXPECT_EQ(cvnpr::ApplyUnionTableRates(l), c.raised) << c.table;
    EXPECT_DOUBLE_EQ(l.RegRate, c.wantReg);
    EXPECT_DOUBLE_EQ(l.OvtRate, c.wantOvt);
  }
  // a code without a rate row keeps the line's rates (the codes dialog decides what to do with that)
  db::clear(PRTD.file());
  PRTIMDET_Record l = PRTD.record();
  l.WCState = "TX";
  l.WCID = "5403";
  l.WCEmplrRate = 9;
  EXPECT_FALSE(cvnpr::ApplyWCRates(l));
  EXPECT_DOUBLE_EQ(l.WCEmplrRate, 9);
}

TEST_F(LineRulesTest, CraftRatesOfTheCodesDialog) {
  struct Case { const char* name; char source; const char* job; const char* craft; int fringe; bool keep;
                double reg, ovt, prem; int wantFringe; };
  const Case cases[] = {
      // line before: 25 / 40 / 7, fringe 3; employee 30 / 45 / 60, default union 0
      {"J, craft cleared: the employee's rates and fringe table, premium kept", 'J', "200", "", 3, false, 30, 45, 7, 0},
      {"J, wage row higher", 'J', "200", "CARP", 3, false, 32.5, 48.75, 7, 7},
      {"J, fringe source J with the job's union table", 'J', "200", "LAB", 3, false, 31, 46.5, 7, 12},
      {"J, no wage row for the craft", 'J', "100", "CARP", 3, false, 25, 40, 7, 3},
      {"C, craft higher", 'C', "200", "CARP", 3, false, 33, 49.5, 66, 3},
      {"C, job keeps the premium rate", 'C', "200", "CARP", 3, true, 33, 49.5, 7, 3},
      {"C, craft cleared: nothing", 'C', "200", "", 3, false, 25, 40, 7, 3},
      {"no source: nothing", ' ', "200", "CARP", 3, false, 25, 40, 7, 3},
  };
  for (const auto& c : cases) {
    db::clear(PRTD.file());
    PRTIMDET_Record l = PRTD.record();
    l.JobID = c.job, l.CertID = c.craft, l.FRTable = static_cast<std::uint16_t>(c.fringe);
    l.RegRate = 25, l.OvtRate = 40, l.PremiumRate = 7;
    cvnpr::ApplyCraftRates(l, emp, c.source, c.keep);
    EXPECT_DOUBLE_EQ(l.RegRate, c.reg) << c.name;
    EXPECT_DOUBLE_EQ(l.OvtRate, c.ovt) << c.name;
    EXPECT_DOUBLE_EQ(l.PremiumRate, c.prem) << c.name;
    EXPECT_EQ(int(l.FRTable), c.wantFringe) << c.name;
  }
  PREMP_Record richer = emp;   // a craft paying less than the employee never lowers by source C
  richer.RegularRate = 40;
  db::clear(PRTD.file());
  PRTIMDET_Record l = PRTD.record();
  l.JobID = "200", l.CertID = "CARP", l.RegRate = 25;
  cvnpr::ApplyCraftRates(l, richer, 'C', false);
  EXPECT_DOUBLE_EQ(l.RegRate, 25);
}

TEST(LineRulesText, SalarySplitOverTheHours) {
  struct Case { const char* amount; const char* reg; const char* ovt; const char* prem; const char* want[3]; double rate; };
  const Case cases[] = {
      {"1000", "75", "25", "0", {"750", "250", "0"}, 10},
      {"1000", "80", "0", "0", {"1000", "0", "0"}, 12.5},
      {"1000", "30", "0", "0", {"1000", "0", "0"}, 1000.0 / 30},   // the last part takes the rounding
      {"100", "1", "1", "1", {"33.33", "33.33", "33.34"}, 100.0 / 3},
      {"0", "8", "0", "0", {"0", "0", "0"}, 0},
      {"1000", "0", "0", "0", {"1000", "0", "0"}, 7},                // no hours: the rates stay, nothing double-counted
  };
  for (const auto& c : cases) {
    PRTIMDET_Record l{};
    auto dec = [](const char* t) { rt::Decimal d; rt::Decimal::parse(t, d); return d; };
    l.Amount = dec(c.amount), l.RegHours = dec(c.reg), l.OvtHours = dec(c.ovt), l.PremiumHours = dec(c.prem);
    l.RegRate = l.OvtRate = l.PremiumRate = 7;
    l.OvtEarnings = dec("55");   // left from an earlier split
    cvnpr::SplitSalaryAmount(l);
    EXPECT_EQ(l.RegEarnings.value(), dec(c.want[0])) << c.amount << " " << c.reg;
    EXPECT_EQ(l.OvtEarnings.value(), dec(c.want[1])) << c.amount << " " << c.reg;
    EXPECT_EQ(l.PremiumEarnings.value(), dec(c.want[2])) << c.amount << " " << c.reg;
    EXPECT_DOUBLE_EQ(l.RegRate, c.rate) << c.amount << " " << c.reg;
  }
}

TEST(LineRulesText, CompletionOfTypedCodes) {
  struct Case { const char* typed; const char* code; };
  for (Case c : {Case{"01000", "01000L"}, Case{"010002", "01000M"}, Case{"01000.", "01000E"}, Case{"0100", "01000L"},
                 Case{"010007", "010007"}, Case{"010009", "01000B"}, Case{"010006", "01000G"}, Case{"", ""},
                 Case{"01000L12", "01000L12"}})
    EXPECT_EQ(cvnpr::CompleteCostCode(c.typed, 5), c.code) << c.typed;
  EXPECT_EQ(cvnpr::CompleteJobID("12", 6), "120000");
  EXPECT_EQ(cvnpr::CompleteJobID("123456", 6), "123456");
  EXPECT_EQ(cvnpr::CompleteJobID("  ", 6), "");
  EXPECT_EQ(cvnpr::CompleteAccount("51", 8), "51000000");
  EXPECT_EQ(cvnpr::JobCostRecordID("100", "01000L01", 5), "100       01000     L01 ");
}

TEST(LineRulesText, ControlAccountsAccrualsAndBudget) {
  cvnpr::ControlAccounts acc{"2000", "2010", "2020", "1200", "1210", "1400", "1410", "1420", "1430", "1440", "1450", "4900"};
  auto r = cvnpr::FindControlAccount("1210", acc);
  ASSERT_NE(r.role, nullptr);
  EXPECT_STREQ(r.role, "Retention Receivable");
  EXPECT_STREQ(r.ledger, "Accounts Receivable Ledger");
  EXPECT_NE(cvnpr::ControlAccountText(r).find("for Retention Receivable.||"), std::string::npos);
  EXPECT_EQ(cvnpr::FindControlAccount("5000", acc).role, nullptr);
  acc[1] = "2000";   // first equal one wins
  EXPECT_STREQ(cvnpr::FindControlAccount("2000", acc).role, "Accounts Payable");
  EXPECT_EQ(cvnpr::FindControlAccount("", acc).role, nullptr);

  EXPECT_TRUE(cvnpr::ChargesAccrual("G/L Account", "6100", "", "6100", "09000L"));
  EXPECT_TRUE(cvnpr::ChargesAccrual("Job", "", "09000L", "6100", "09000L"));
  EXPECT_FALSE(cvnpr::ChargesAccrual("Job", "6100", "01000L", "6100", "09000L"));
  EXPECT_FALSE(cvnpr::ChargesAccrual("G/L Account", "", "", "", ""));
  const rt::Decimal forty(40), twelveHalf = rt::Decimal::fromDouble(12.5, 2);
  EXPECT_TRUE(cvnpr::AccrualOvercharged(twelveHalf, "H", forty));
  EXPECT_FALSE(cvnpr::AccrualOvercharged(forty, "H", twelveHalf));
  EXPECT_FALSE(cvnpr::AccrualOvercharged(rt::Decimal(0), "H", forty));   // nothing accrued: not tracked
  EXPECT_FALSE(cvnpr::AccrualOvercharged(twelveHalf, "D", forty));
  EXPECT_EQ(cvnpr::PlainNumber(twelveHalf), "12.5");
  EXPECT_EQ(cvnpr::PlainNumber(rt::Decimal::fromDouble(40.00, 2)), "40");
  EXPECT_TRUE(cvnpr::OverBudget(rt::Decimal(1000), rt::Decimal(900), rt::Decimal(101)));
  EXPECT_FALSE(cvnpr::OverBudget(rt::Decimal(1000), rt::Decimal(900), rt::Decimal(100)));
  EXPECT_FALSE(cvnpr::OverBudget(rt::Decimal(0), rt::Decimal(900), rt::Decimal(100)));
}

}  // namespace
}  // namespace tstest
