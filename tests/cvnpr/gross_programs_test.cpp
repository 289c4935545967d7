// The states' insurance programs of a check, each case a plain company's week (40 hours at 25.00:
// 1,000.00, 52 pay periods, dated 13 March 2026) with the programs it sets up, the amounts worked by
// hand from the program's rate, base and caps.
#include <functional>
#include <string>
#include <vector>

#include "cvnpr/setup/state_programs.h"
#include "platform/gross/entry.h"
#include "platform/gross/programs.h"
#include "tests/cvnpr/batches_fixture.h"

namespace {

using rt::Decimal;

// A program of a state: the row a clerk enters in State Setup, set by `edit`.
void gpProgram(const char* state, const char* code, std::uint8_t sequence, const std::function<void()>& edit) {
  db::clear(PRSP.file());
  ASSERT_TRUE(db::primeAutoNumber(PRSP.KEYRECORDID));
  PRSP.StateID = state;
  PRSP.Code = code;
  PRSP.Name = code;
  PRSP.Kind = "D";
  PRSP.Sequence = sequence;
  if (edit) edit();
  ASSERT_TRUE(db::add(PRSP.file()));
}

// The programs the cases share, with their 2026 figures: New York's disability (0.5 %, at most 0.60 a
// week) and family leave (0.432 %, at most 411.91 a year), New Jersey's disability (the worker's
// 0.19 % to 171,100.00, the employer's 0.5 % to 44,800.00), Colorado's leave (0.44 % each to the
// Social Security base, the employer's from 10 employees).
void gpNyDisability() {
  gpProgram("NY", "NY DBL", 1, [] { PRSP.EmployeeRate = Decimal::fromRaw(5, 1); PRSP.WeeklyCap = Decimal::fromRaw(60, 2); });
}
void gpNyFamilyLeave() {
  gpProgram("NY", "NY PFL", 2, [] { PRSP.EmployeeRate = Decimal::fromRaw(432, 3); PRSP.YearCap = Decimal::fromRaw(41191, 2); });
}
void gpNjDisability() {
  gpProgram("NJ", "NJ TDI", 1, [] {
    PRSP.EmployeeRate = Decimal::fromRaw(19, 2);
    PRSP.EmployerRate = Decimal::fromRaw(5, 1);
    PRSP.WageBase = 171100;
    PRSP.EmployerWageBase = 44800;
  });
}
void gpCoFamli() {
  gpProgram("CO", "CO FAMLI", 1, [] {
    PRSP.EmployeeRate = Decimal::fromRaw(44, 2);
    PRSP.EmployerRate = Decimal::fromRaw(44, 2);
    PRSP.SSWageBase = 1;
    PRSP.EmployerMinimum = 10;
  });
}

// Minnesota's paid leave of 2026: 0.44 % each to 185,000.00, an employer of 30 or fewer paying 0.22 %.
void gpMnPaidLeave() {
  gpProgram("MN", "MN PL", 1, [] {
    PRSP.Kind = "P";
    PRSP.EmployeeRate = Decimal::fromRaw(44, 2);
    PRSP.EmployerRate = Decimal::fromRaw(44, 2);
    PRSP.WageBase = 185000;
    PRSP.SmallEmployerSize = 30;
    PRSP.SmallEmployerRate = Decimal::fromRaw(22, 2);
  });
}
// Washington's paid leave (the employer's share from 50 employees) and WA Cares (0.58 %, employees may
// be exempted).
void gpWaPrograms() {
  gpProgram("WA", "WA PFML", 1, [] {
    PRSP.Kind = "P";
    PRSP.EmployeeRate = Decimal::fromRaw(807159, 6);
    PRSP.EmployerRate = Decimal::fromRaw(322841, 6);
    PRSP.SSWageBase = 1;
    PRSP.EmployerMinimum = 50;
  });
  gpProgram("WA", "WA Cares", 2, [] {
    PRSP.Kind = "C";
    PRSP.EmployeeRate = Decimal::fromRaw(58, 2);
    PRSP.EmployeeExemption = 1;
  });
}
// The state's approval of employee 7's exemption from a program, in force from `from`.
void gpExemption(const char* state, const char* code, long from) {
  db::clear(PREX.file());
  PREX.EmployeeID = 7;
  PREX.StateID = state;
  PREX.Code = code;
  PREX.ExemptFrom = from;
  PREX.Reference = "ESD letter";
  ASSERT_TRUE(db::add(PREX.file()));
}

class GrossPrograms : public BatchFixture {
 public:
  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRTT.file(), &PRTI.file(), &PRES.file(), &PRD.file(), &PRTRD.file(), &PRFY.file(), &PRSW.file(),
                        &PRSL.file(), &PRSP.file(), &PRTP.file(), &PRPX.file(), &PREX.file(), &COINF.file()})
      ASSERT_TRUE(co.open(*f));
    // the states tax no income here: their programs alone are looked at
    for (const char* s : {"NY", "NJ", "WA", "CO", "HI", "DE", "MN", "PA"}) {
      db::clear(PRS.file());
      PRS.StateID = s;
      PRS.Tax = 0;
      ASSERT_TRUE(db::add(PRS.file()));
    }
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    SYS.SSLIMIT = 184500;
    ASSERT_TRUE(db::put(SYS.file()));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.PayPeriods = 52;
    PRE.RegularRate = 25;
    PRE.TaxState = "NY";
    PRE.FICA = 0;
    ASSERT_TRUE(db::put(PRE.file()));
  }
  void companySize(int employees) {
    db::clear(COINF.file());
    COINF.RecordID = 1;
    const bool kept = db::get(COINF.KEYRECORDID);
    COINF.Employees = static_cast<std::uint16_t>(employees);
    ASSERT_TRUE(kept ? db::put(COINF.file()) : db::add(COINF.file()));
  }
  void employee(const std::function<void()>& edit) {
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    edit();
    ASSERT_TRUE(db::put(PRE.file()));
  }
  // A check earlier in the year with its program's wages and shares.
  // `periodEnd`: its pay period's last day (0: a week of February).
  void earlier(const char* state, const char* code, long wages, long employerWages, const char* employeeShare,
               long periodEnd = 0) {
    ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& r) {
      r.CheckDate = periodEnd ? periodEnd : rt::date(2, 6, 2026);
      r.PeriodEndDate = periodEnd ? periodEnd : rt::date(2, 6, 2026);
      r.TaxState = state;
    }));
    const std::int32_t trans = PRTR.TransID;
    db::clear(PRTP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTP.KEYRECORDID));
    PRTP.TransID = trans;
    PRTP.EmployeeID = 7;
    PRTP.StateID = state;
    PRTP.Code = code;
    PRTP.Wages = wages;
    PRTP.EmployerWages = employerWages;
    Decimal d;
    ASSERT_TRUE(Decimal::parse(employeeShare, d));
    PRTP.Employee = d;
    ASSERT_TRUE(db::add(PRTP.file()));
  }
  // The week: one line of 40 hours (at `rate`), in the employee's tax state unless `state`.
  suite::pay::PayResult week(double rate = 25, const char* state = "") {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    in.periodEnd = end;
    suite::pay::PayLine& l = in.lines.emplace_back();
    l.regHours = Decimal(40);
    l.regRate = rate;
    l.state = state;
    suite::pay::PayResult r;
    EXPECT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    return r;
  }
  // The check's programs as "code employee/employer on wages; ..."
  static std::string shares(const suite::pay::PayResult& r) {
    std::string s;
    for (const auto& p : r.programs)
      s += (s.empty() ? "" : "; ") + p.state + " " + p.code + " " + p.employee.toString(2) + "/" + p.employer.toString(2) +
           " on " + p.wages.toString(2);
    return s;
  }
};

TEST_F(GrossPrograms, EachProgramByItsRatesBasesAndCaps) {
  struct Case {
    const char* name;
    std::function<void(GrossPrograms&)> setup;
    double rate;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"New York's disability: 0.5 % of 1,000.00 is 5.00, at most 0.60 a week",
       [](GrossPrograms&) { gpNyDisability(); },
       25, "NY NY DBL 0.60/0.00 on 1000.00"},
      {"biweekly: the week's 0.60 x 52 / 26 = 1.20 a pay period",
       [](GrossPrograms& t) {
         t.employee([] { PRE.PayPeriods = 26; });
         gpNyDisability();
       },
       25, "NY NY DBL 1.20/0.00 on 1000.00"},
      {"semimonthly: 0.60 x 52 / 24 = 1.30",
       [](GrossPrograms& t) {
         t.employee([] { PRE.PayPeriods = 24; });
         gpNyDisability();
       },
       25, "NY NY DBL 1.30/0.00 on 1000.00"},
      {"New York's family leave: 0.432 % of 1,000.00 = 4.32",
       [](GrossPrograms&) { gpNyFamilyLeave(); },
       25, "NY NY PFL 4.32/0.00 on 1000.00"},
      {"410.00 of its 411.91 a year withheld before: 1.91 left",
       [](GrossPrograms& t) {
         gpNyFamilyLeave();
         t.earlier("NY", "NY PFL", 94907, 94907, "410.00");
       },
       25, "NY NY PFL 1.91/0.00 on 1000.00"},
      {"the yearly cap reached already: nothing",
       [](GrossPrograms& t) {
         gpNyFamilyLeave();
         t.earlier("NY", "NY PFL", 95350, 95350, "411.91");
       },
       25, "NY NY PFL 0.00/0.00 on 1000.00"},
      {"New Jersey's disability: the worker's 0.19 % = 1.90, the employer's 0.5 % = 5.00",
       [](GrossPrograms& t) {
         t.employee([] { PRE.TaxState = "NJ"; });
         gpNjDisability();
       },
       25, "NJ NJ TDI 1.90/5.00 on 1000.00"},
      {"crossing the worker's base in the week (170,600.00 before: 500.00 x 0.19 % = 0.95); the employer's 44,800.00 reached",
       [](GrossPrograms& t) {
         t.employee([] { PRE.TaxState = "NJ"; });
         gpNjDisability();
         t.earlier("NJ", "NJ TDI", 170600, 44800, "324.14");
       },
       25, "NJ NJ TDI 0.95/0.00 on 500.00"},
      {"the Social Security base (184,000.00 before, 184,500 the year's): 500.00 x 0.44 % = 2.20 each, 12 employees",
       [](GrossPrograms& t) {
         t.companySize(12);
         t.employee([] { PRE.TaxState = "CO"; });
         gpCoFamli();
         t.earlier("CO", "CO FAMLI", 184000, 184000, "809.60");
       },
       25, "CO CO FAMLI 2.20/2.20 on 500.00"},
      {"Colorado under 10 employees: the employer pays no share, the employee's 4.40 withheld",
       [](GrossPrograms& t) {
         t.companySize(9);
         t.employee([] { PRE.TaxState = "CO"; });
         gpCoFamli();
       },
       25, "CO CO FAMLI 4.40/0.00 on 1000.00"},
      {"Washington's leave at 50 employees: 2,000.00 x 0.807159 % = 16.14318, x 0.322841 % = 6.45682; care 0.58 % = 11.60",
       [](GrossPrograms& t) {
         t.companySize(50);
         t.employee([] { PRE.TaxState = "WA"; });
         gpProgram("WA", "WA PFML", 1, [] {
           PRSP.Kind = "P";
           PRSP.EmployeeRate = Decimal::fromRaw(807159, 6);
           PRSP.EmployerRate = Decimal::fromRaw(322841, 6);
           PRSP.SSWageBase = 1;
           PRSP.EmployerMinimum = 50;
         });
         gpProgram("WA", "WA Cares", 2, [] { PRSP.Kind = "C"; PRSP.EmployeeRate = Decimal::fromRaw(58, 2); });
       },
       50, "WA WA PFML 16.14/6.46 on 2000.00; WA WA Cares 11.60/0.00 on 2000.00"},
      {"Hawaii: 0.5 % of 2,000.00 is 10.00, at most 7.50 a week",
       [](GrossPrograms& t) {
         t.employee([] { PRE.TaxState = "HI"; });
         gpProgram("HI", "HI TDI", 1, [] { PRSP.EmployeeRate = Decimal::fromRaw(5, 1); PRSP.WeeklyCap = Decimal::fromRaw(750, 2); });
       },
       50, "HI HI TDI 7.50/0.00 on 2000.00"},
      {"Delaware's parental leave from 10 employees: at 9 the program does not apply",
       [](GrossPrograms& t) {
         t.companySize(9);
         t.employee([] { PRE.TaxState = "DE"; });
         gpProgram("DE", "DE PL Par", 1, [] {
           PRSP.EmployeeRate = Decimal::fromRaw(16, 2);
           PRSP.EmployerRate = Decimal::fromRaw(16, 2);
           PRSP.ProgramMinimum = 10;
         });
       },
       25, ""},
      {"an amount a pay period: 5.00 and 2.50 on a check with wages",
       [](GrossPrograms&) { gpProgram("NY", "NY DBL", 1, [] { PRSP.EmployeeAmount = 5; PRSP.EmployerAmount = Decimal::fromRaw(250, 2); }); },
       25, "NY NY DBL 5.00/2.50 on 1000.00"},
      {"the company's own private plan in the program's place: nothing",
       [](GrossPrograms&) { gpProgram("NY", "NY PFL", 2, [] { PRSP.EmployeeRate = Decimal::fromRaw(432, 3); PRSP.PrivatePlan = 1; }); },
       25, ""},
      {"an edition from 1 April: the March check takes the figures before it (0.5 %, not 0.6 %)",
       [](GrossPrograms&) {
         gpProgram("NY", "NY PFL", 2, [] { PRSP.EmployeeRate = Decimal::fromRaw(5, 1); });
         gpProgram("NY", "NY PFL", 2, [] { PRSP.EmployeeRate = Decimal::fromRaw(6, 1); PRSP.EffectiveDate = rt::date(4, 1, 2026); });
       },
       25, "NY NY PFL 5.00/0.00 on 1000.00"},
      {"a program whose first figures are from a later day: not withheld yet",
       [](GrossPrograms&) { gpProgram("NY", "NY PFL", 2, [] { PRSP.EmployeeRate = Decimal::fromRaw(5, 1); PRSP.EffectiveDate = rt::date(4, 1, 2026); }); },
       25, ""},
      {"the week's most holds across its checks: a hand check of the week withheld 0.40, 0.20 is left of 0.60",
       [](GrossPrograms& t) {
         gpNyDisability();
         t.earlier("NY", "NY DBL", 80, 80, "0.40", rt::date(3, 13, 2026));
       },
       25, "NY NY DBL 0.20/0.00 on 1000.00"},
      {"a check of the week before does not count toward this week's 0.60",
       [](GrossPrograms& t) {
         gpNyDisability();
         t.earlier("NY", "NY DBL", 1000, 1000, "0.60", rt::date(3, 6, 2026));
       },
       25, "NY NY DBL 0.60/0.00 on 1000.00"},
      {"Minnesota's base of 185,000.00 (184,000.00 before): 1,000.00 of 1,036.00 within it, x 0.44 % = 4.40; "
       "30 employees, a small employer: its 0.22 % = 2.20",
       [](GrossPrograms& t) {
         t.companySize(30);
         t.employee([] { PRE.TaxState = "MN"; });
         gpMnPaidLeave();
         t.earlier("MN", "MN PL", 184000, 184000, "809.60");
       },
       25.9, "MN MN PL 4.40/2.20 on 1000.00"},
      {"31 employees: the employer's standard 0.44 % of 816.00 = 3.5904",
       [](GrossPrograms& t) {
         t.companySize(31);
         t.employee([] { PRE.TaxState = "MN"; });
         gpMnPaidLeave();
       },
       20.4, "MN MN PL 3.59/3.59 on 816.00"},
      {"30 employees: 816.00 x 0.22 % = 1.7952",
       [](GrossPrograms& t) {
         t.companySize(30);
         t.employee([] { PRE.TaxState = "MN"; });
         gpMnPaidLeave();
       },
       20.4, "MN MN PL 3.59/1.80 on 816.00"},
      {"the company's size not given: the standard rate",
       [](GrossPrograms& t) {
         t.employee([] { PRE.TaxState = "MN"; });
         gpMnPaidLeave();
       },
       20.4, "MN MN PL 3.59/3.59 on 816.00"},
      {"WA Cares: the employee's exemption approved from 1 March: nothing of it; paid leave as ever "
       "(1,000.00 x 0.807159 % = 8.07159, the employer's 0.322841 % = 3.22841)",
       [](GrossPrograms& t) {
         t.employee([] { PRE.TaxState = "WA"; });
         gpWaPrograms();
         gpExemption("WA", "WA Cares", rt::date(3, 1, 2026));
       },
       25, "WA WA PFML 8.07/3.23 on 1000.00"},
      {"the exemption from 1 April: the March check still pays 0.58 % = 5.80",
       [](GrossPrograms& t) {
         t.employee([] { PRE.TaxState = "WA"; });
         gpWaPrograms();
         gpExemption("WA", "WA Cares", rt::date(4, 1, 2026));
       },
       25, "WA WA PFML 8.07/3.23 on 1000.00; WA WA Cares 5.80/0.00 on 1000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::clear(PRSP.file());
    while (db::set(PRSP.file()) && db::next(PRSP.file())) ASSERT_TRUE(db::del(PRSP.file()));
    while (db::set(PRTP.file()) && db::next(PRTP.file())) ASSERT_TRUE(db::del(PRTP.file()));
    while (db::set(PRTR.file()) && db::next(PRTR.file())) ASSERT_TRUE(db::del(PRTR.file()));
    while (db::set(PREX.file()) && db::next(PREX.file())) ASSERT_TRUE(db::del(PREX.file()));
    employee([] {
      PRE.TaxState = "NY";
      PRE.UnempState = "";
      PRE.PayPeriods = 52;
    });
    companySize(0);
    c.setup(*this);
    const suite::pay::PayResult r = week(c.rate);
    EXPECT_EQ(shares(r), c.expected);
    // the check's disability is the sum of its programs
    Decimal employee, employer;
    for (const auto& p : r.programs) {
      employee += p.employee;
      employer += p.employer;
    }
    EXPECT_EQ(r.sdi.toString(2), employee.toString(2));
    EXPECT_EQ(r.sdiAccrued.toString(2), employer.toString(2));
  }
}

// An employee working in two states pays each state's programs on the wages of its lines, where each
// line's work is (its unemployment state, else his): 24 hours in New York (600.00) and 16 in New Jersey
// (400.00), the line's withholding state not looked at (New Jersey's hours withheld for New York).
TEST_F(GrossPrograms, EachStatesProgramsOnTheWagesOfItsLines) {
  gpNyDisability();
  gpProgram("NY", "NY PFL", 2, [] { PRSP.Kind = "F"; PRSP.EmployeeRate = Decimal::fromRaw(432, 3); });
  gpProgram("NJ", "NJ TDI", 1, [] { PRSP.EmployeeRate = Decimal::fromRaw(19, 2); PRSP.EmployerRate = Decimal::fromRaw(5, 1); });
  gpProgram("NJ", "NJ FLI", 2, [] { PRSP.Kind = "F"; PRSP.EmployeeRate = Decimal::fromRaw(23, 2); });
  employee([] { PRE.UnempState = "NY"; });
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  in.lines.emplace_back().regHours = Decimal(24);
  suite::pay::PayLine& nj = in.lines.emplace_back();
  nj.regHours = Decimal(16);
  nj.unempState = "NJ";
  suite::pay::PayResult r;
  ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
  // NY: 600.00 x 0.5 % = 3.00, at most 0.60; 600.00 x 0.432 % = 2.592 = 2.59. NJ: 400.00 x 0.19 % = 0.76,
  // x 0.5 % = 2.00; 400.00 x 0.23 % = 0.92
  EXPECT_EQ(shares(r), "NY NY DBL 0.60/0.00 on 600.00; NY NY PFL 2.59/0.00 on 600.00; NJ NJ TDI 0.76/2.00 on 400.00; "
                       "NJ NJ FLI 0.92/0.00 on 400.00");
  EXPECT_EQ(r.sdi.toString(2), "4.87");
  // each line bears its state's: the first program's wages and its state's programs withheld
  ASSERT_EQ(r.lines.size(), 2u);
  EXPECT_EQ(r.lines[0].sdiGross.toString(2), "600.00");
  EXPECT_EQ(r.lines[0].sdiWithheld.toString(2), "3.19");
  EXPECT_EQ(r.lines[1].sdiGross.toString(2), "400.00");
  EXPECT_EQ(r.lines[1].sdiWithheld.toString(2), "1.68");
  EXPECT_EQ(r.sdiWages.toString(2), "1000.00");
}

// New York's and New Jersey's programs cover an employee whose employment is localised in their state
// (his unemployment state), on all his wages wherever a line's work is done, and none whose employment
// is localised elsewhere; a program without that rule covers the lines of its state's work. A week of
// 40 hours at 25.00: NJ TDI 0.19 % of 1,000.00 = 1.90, the employer's 0.5 % = 5.00; FLI 0.23 % = 2.30.
TEST_F(GrossPrograms, ProgramsGoByWhereTheEmploymentIs) {
  const auto localised = [] { PRSP.Coverage = "L"; };
  const auto njPrograms = [&] {
    gpProgram("NJ", "NJ TDI", 1, [&] {
      PRSP.EmployeeRate = Decimal::fromRaw(19, 2);
      PRSP.EmployerRate = Decimal::fromRaw(5, 1);
      localised();
    });
    gpProgram("NJ", "NJ FLI", 2, [&] { PRSP.Kind = "F"; PRSP.EmployeeRate = Decimal::fromRaw(23, 2); localised(); });
  };
  struct Line {
    int hours;
    const char* state;
    const char* unempState;
  };
  struct Case {
    const char* name;
    const char* taxState;
    const char* employedIn;
    bool nyLocalised;
    std::vector<Line> lines;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"a Philadelphia resident working in Newark (his certificate of nonresidence is New Jersey's income tax's)", "PA",
       "NJ", true, {{40, "PA", ""}}, "NJ NJ TDI 1.90/5.00 on 1000.00; NJ NJ FLI 2.30/0.00 on 1000.00"},
      {"a New Jersey resident working in Philadelphia", "NJ", "PA", true, {{40, "PA", ""}}, ""},
      {"a Newark worker's two days in Manhattan (16 hours, the Manhattan job's state and unemployment state New "
       "York): New Jersey's on all 1,000.00, none of New York's",
       "NJ", "NJ", true, {{24, "NJ", ""}, {16, "NY", "NY"}},
       "NJ NJ TDI 1.90/5.00 on 1000.00; NJ NJ FLI 2.30/0.00 on 1000.00"},
      {"a New York program without that rule covers those days: 400.00 x 0.5 % = 2.00, at most 0.60; New Jersey's "
       "all the same",
       "NJ", "NJ", false, {{24, "NJ", ""}, {16, "NY", "NY"}},
       "NJ NJ TDI 1.90/5.00 on 1000.00; NJ NJ FLI 2.30/0.00 on 1000.00; NY NY DBL 0.60/0.00 on 400.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db::clear(PRSP.file());
    while (db::set(PRSP.file()) && db::next(PRSP.file())) ASSERT_TRUE(db::del(PRSP.file()));
    njPrograms();
    gpProgram("NY", "NY DBL", 1, [&] {
      PRSP.EmployeeRate = Decimal::fromRaw(5, 1);
      PRSP.WeeklyCap = Decimal::fromRaw(60, 2);
      if (c.nyLocalised) localised();
    });
    employee([&] {
      PRE.TaxState = c.taxState;
      PRE.UnempState = c.employedIn;
    });
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    for (const Line& l : c.lines) {
      suite::pay::PayLine& p = in.lines.emplace_back();
      p.regHours = Decimal(l.hours);
      p.state = l.state;
      p.unempState = l.unempState;
    }
    suite::pay::PayResult r;
    ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
    EXPECT_EQ(shares(r), c.expected);
  }
}

// A deduction exempt from disability ("Disability Insurance") is exempt from every program; its own
// rule for one program makes it that program's wages, or exempt from that one alone.
TEST_F(GrossPrograms, ADeductionExemptFromOneProgramAlone) {
  gpProgram("NY", "NY DBL", 1, [] { PRSP.EmployeeRate = 1; });
  gpProgram("NY", "NY PFL", 2, [] { PRSP.Kind = "F"; PRSP.EmployeeRate = 1; });
  db::clear(PRD.file());
  PRD.DedNumber = 5;
  PRD.Description = "Medical";
  PRD.Type = "Flat Amount";
  PRD.ExemptStateTax = 1;
  ASSERT_TRUE(db::add(PRD.file()));
  db::clear(PRED.file());
  PRED.EmployeeID = 7;
  PRED.DedNumber = 5;
  PRED.Rate = 45;
  ASSERT_TRUE(db::add(PRED.file()));
  // exempt from state tax only: both programs on the whole 1,000.00 at 1 %
  EXPECT_EQ(shares(week()), "NY NY DBL 10.00/0.00 on 1000.00; NY NY PFL 10.00/0.00 on 1000.00");
  // exempt from disability insurance: 955.00 each
  PRD.DedNumber = 5;
  ASSERT_TRUE(db::get(PRD.KEYDEDNUMBER));
  PRD.ExemptDisability = 1;
  ASSERT_TRUE(db::put(PRD.file()));
  EXPECT_EQ(shares(week()), "NY NY DBL 9.55/0.00 on 955.00; NY NY PFL 9.55/0.00 on 955.00");
  // New York's family leave takes it in its wages (its own rule): 1,000.00 there
  db::clear(PRPX.file());
  PRPX.Kind = "D";
  PRPX.Number = 5;
  PRPX.StateID = "NY";
  PRPX.Code = "NY PFL";
  PRPX.Exempt = 0;
  ASSERT_TRUE(db::add(PRPX.file()));
  EXPECT_EQ(shares(week()), "NY NY DBL 9.55/0.00 on 955.00; NY NY PFL 10.00/0.00 on 1000.00");
}

// A pay type exempt from one program alone: other pay of 200.00 of a type with its own rule for
// New York's disability, beside 1,000.00 of hours.
TEST_F(GrossPrograms, APayTypeExemptFromOneProgramAlone) {
  gpProgram("NY", "NY DBL", 1, [] { PRSP.EmployeeRate = 1; });
  gpProgram("NY", "NY PFL", 2, [] { PRSP.Kind = "F"; PRSP.EmployeeRate = 1; });
  ASSERT_TRUE(co.open(PRO.file()));
  db::clear(PRO.file());
  ASSERT_TRUE(db::primeAutoNumber(PRO.KEYRECORDID));
  PRO.Description = "Bonus";
  PRO.TimesheetType = 3;
  ASSERT_TRUE(db::add(PRO.file()));
  const std::uint32_t bonus = PRO.RecordID;
  db::clear(PRPX.file());
  PRPX.Kind = "P";
  PRPX.Number = bonus;
  PRPX.StateID = "NY";
  PRPX.Code = "NY DBL";
  PRPX.Exempt = 1;
  ASSERT_TRUE(db::add(PRPX.file()));
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  in.lines.emplace_back().regHours = Decimal(40);
  suite::pay::PayLine& other = in.lines.emplace_back();
  other.recordType = 3;
  other.amount = Decimal(200);
  other.otherPayId = bonus;
  suite::pay::PayResult r;
  ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
  // disability on the hours alone (1,000.00 x 1 %), family leave on both (1,200.00 x 1 %)
  EXPECT_EQ(shares(r), "NY NY DBL 10.00/0.00 on 1000.00; NY NY PFL 12.00/0.00 on 1200.00");
}

// A hand check keeps the disability written on it, shared over its programs by what each would
// withhold; the employer's shares are figured.
TEST_F(GrossPrograms, AHandCheckSharesTheDisabilityWrittenOnIt) {
  gpNyDisability();
  gpProgram("NY", "NY PFL", 2, [] { PRSP.Kind = "F"; PRSP.EmployeeRate = Decimal::fromRaw(432, 3); PRSP.EmployerRate = 1; });
  suite::pay::EntryInput in;
  in.employee = 7;
  in.checkDate = end;
  in.handCheck = true;
  in.hand.sdi = Decimal(10);
  in.lines.emplace_back().regHours = Decimal(40);
  suite::pay::PayResult r;
  ASSERT_TRUE(suite::pay::computeEntry(in, r)) << r.missing;
  // figured 0.60 and 4.32 (4.92): 10.00 x 0.60 / 4.92 = 1.22, the rest 8.78; the employer's 1 % = 10.00
  EXPECT_EQ(shares(r), "NY NY DBL 1.22/0.00 on 1000.00; NY NY PFL 8.78/10.00 on 1000.00");
  EXPECT_EQ(r.sdi.toString(2), "10.00");
}

// A state still keeping its one disability setting of before (no program yet) is figured by it as its
// first program, "SDI", its wage limit counting the disability wages of the checks from before the
// programs; once the state has a program of its own, the setting is not read.
TEST_F(GrossPrograms, TheDisabilitySettingOfBeforeIsTheStatesFirstProgram) {
  PRS.StateID = "NY";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.SDIRate = 1;
  PRS.SDIEmplrRate = 0.5;
  PRS.SDIWageLimit = 1500;
  ASSERT_TRUE(db::put(PRS.file()));
  // a check of February from before the programs: 1,000.00 of disability wages, 10.00 withheld
  ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& r) {
    r.CheckDate = rt::date(2, 6, 2026);
    r.TaxState = "NY";
    r.SDIWages = 1000;
    r.SDIWithheld = 10;
  }));
  // 1,500.00 - 1,000.00 leaves 500.00: x 1 % = 5.00, x 0.5 % = 2.50
  suite::pay::PayResult r = week();
  EXPECT_EQ(shares(r), "NY SDI 5.00/2.50 on 500.00");
  EXPECT_EQ(r.sdi.toString(2), "5.00");
  EXPECT_EQ(r.sdiAccrued.toString(2), "2.50");
  EXPECT_EQ(r.sdiWages.toString(2), "500.00");
  // "Amount": the amounts as set, a pay period with disability wages, no limit
  PRS.SDIType = 1;
  PRS.SDIRate = 5;
  PRS.SDIEmplrRate = 2.5;
  PRS.SDIWageLimit = 0;
  ASSERT_TRUE(db::put(PRS.file()));
  EXPECT_EQ(shares(week()), "NY SDI 5.00/2.50 on 1000.00");
  // a program of the state's own: the setting is not read (1,000.00 x 0.5 %, at most 0.60 a week)
  gpProgram("NY", "NY DBL", 1, [] { PRSP.EmployeeRate = 0.5; PRSP.WeeklyCap = 0.60; });
  EXPECT_EQ(shares(week()), "NY NY DBL 0.60/0.00 on 1000.00");
}

// A company's one disability setting of before becomes each state's first program when the company is
// opened, and figures as it did. New York: 1 % and the employer's 0.5 % to 1,500.00 of wages, a
// February check of 1,000.00 counting toward it: this week's 1,000.00 leaves 500.00 within it, x 1 % =
// 5.00, x 0.5 % = 2.50; named as the state's carried disability program, with its W-2 label. Hawaii's
// "Amount": 3.00 a pay period, the employer's 1.50. New Jersey, whose program the clerk keeps already,
// gains none. The settings are cleared with the move, so opening again moves nothing.
TEST_F(GrossPrograms, TheDisabilitySettingOfBeforeMovesIntoTheStatesFirstProgram) {
  const auto setting = [](const char* state, int type, double rate, double employer, long limit) {
    PRS.StateID = state;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    PRS.SDIType = static_cast<std::uint8_t>(type);
    PRS.SDIRate = rate;
    PRS.SDIEmplrRate = employer;
    PRS.SDIWageLimit = limit;
    ASSERT_TRUE(db::put(PRS.file()));
  };
  setting("NY", 0, 1, 0.5, 1500);
  setting("HI", 1, 3, 1.5, 0);
  setting("NJ", 0, 0.5, 0, 0);
  gpNjDisability();
  ASSERT_TRUE(co.addTransaction(0, 7, [&](PRTRANS_Record& r) {
    r.CheckDate = rt::date(2, 6, 2026);
    r.TaxState = "NY";
    r.SDIWages = 1000;
    r.SDIWithheld = 10;
  }));
  ASSERT_EQ(shares(week()), "NY SDI 5.00/2.50 on 500.00");

  const auto programs = [] {
    std::vector<std::string> out;
    db::clear(PRSP.file());
    if (db::set(PRSP.KEYSTATECODE))
      while (db::next(PRSP.file()))
        out.push_back(PRSP.StateID.clip() + " " + PRSP.Code.clip() + " (" + PRSP.Name.clip() + ") " + PRSP.Kind.clip() +
                      std::to_string(int(PRSP.Sequence)) + " " + PRSP.EmployeeRate.value().toString(2) + "/" +
                      PRSP.EmployerRate.value().toString(2) + " " + PRSP.EmployeeAmount.value().toString(2) + "/" +
                      PRSP.EmployerAmount.value().toString(2) + " to " + PRSP.WageBase.value().toString(2) + " " +
                      PRSP.Box14.clip());
    return out;
  };
  const std::vector<std::string> moved = {
      "HI HI TDI (Hawaii Temporary Disability Insurance) D1 0.00/0.00 3.00/1.50 to 0.00 ",
      "NJ NJ TDI (NJ TDI) D1 0.19/0.50 0.00/0.00 to 171100.00 ",
      "NY NY DBL (New York Disability Benefits) D1 1.00/0.50 0.00/0.00 to 1500.00 NYSDI"};
  std::string error;
  ASSERT_TRUE(cvnpr::MoveDisabilityToPrograms(error)) << error;
  EXPECT_EQ(programs(), moved);
  for (const char* s : {"NY", "HI", "NJ"}) {
    PRS.StateID = s;
    ASSERT_TRUE(db::get(PRS.KEYSTATEID));
    EXPECT_EQ(int(PRS.SDIType), 0) << s;
    EXPECT_TRUE(PRS.SDIRate.value().isZero() && PRS.SDIEmplrRate.value().isZero() && PRS.SDIWageLimit.value().isZero()) << s;
  }
  EXPECT_EQ(shares(week()), "NY NY DBL 5.00/2.50 on 500.00");
  employee([] { PRE.TaxState = "HI"; });
  EXPECT_EQ(shares(week()), "HI HI TDI 3.00/1.50 on 1000.00");
  ASSERT_TRUE(cvnpr::MoveDisabilityToPrograms(error)) << error;
  EXPECT_EQ(programs(), moved);
}

// What no check can be figured by stops the check, named: a program whose rate is over 100 percent.
// A size rule without the company's size given holds nothing back: the employer's 1 % is accrued.
TEST_F(GrossPrograms, WhatNoCheckCanBeFiguredByStopsIt) {
  const auto refused = [&] {
    suite::pay::EntryInput in;
    in.employee = 7;
    in.checkDate = end;
    in.lines.emplace_back().regHours = Decimal(40);
    suite::pay::PayResult r;
    EXPECT_FALSE(suite::pay::computeEntry(in, r));
    return r.missing;
  };
  gpProgram("NY", "NY DBL", 1, [] { PRSP.EmployeeRate = 101; });
  EXPECT_NE(refused().find("the insurance program NY DBL of state NY: its Employee Rate 101"), std::string::npos);
  ASSERT_TRUE(db::del(PRSP.file()));
  gpProgram("NY", "NY DBL", 1, [] { PRSP.EmployeeRate = 1; PRSP.EmployerRate = 1; PRSP.EmployerMinimum = 10; });
  EXPECT_EQ(shares(week()), "NY NY DBL 10.00/10.00 on 1000.00");
}

}  // namespace
