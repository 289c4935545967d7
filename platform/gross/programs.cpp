// The states' insurance programs of a check (programs.h): each state of the check's pay lines, each of
// its programs in force on the check's date, figured from the program's row of the company's setup.
#include "platform/gross/programs.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "platform/data/tables.h"
#include "platform/gross/employer.h"
#include "platform/gross/figures.h"
#include "platform/gross/setup_once.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The rows a posting reads for every entry, read once under its SetupReadOnce: each state's programs,
// the deductions' and pay types' own rules, the company's size.
struct ProgramsKept {
  std::uint64_t scope = 0;
  std::map<std::string, std::vector<PRSTPROG_Record>> states;
  std::map<std::pair<std::string, long>, std::vector<PRSTPROG_Record>> inForce;  // (state, day): programsInForce
  std::optional<std::vector<PRPROGEX_Record>> rules;
  std::optional<long> employees;
};

ProgramsKept& programsKept() {
  thread_local ProgramsKept kept;
  const std::uint64_t scope = setupReadOnceScope();
  if (scope == 0 || scope != kept.scope) kept = ProgramsKept{scope, {}, {}, {}, {}};
  return kept;
}

const std::vector<PRSTPROG_Record>& programsOfState(const std::string& state) {
  ProgramsKept& kept = programsKept();
  if (auto it = kept.states.find(state); it != kept.states.end() && kept.scope) return it->second;
  const db::OpenTables opened({&PRSP.file()});
  const PRSTPROG_Record keep = PRSP.record();
  std::vector<PRSTPROG_Record> rows;
  db::clear(PRSP.file());
  PRSP.StateID = state;
  if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
    while (db::next(PRSP.file()) && PRSP.StateID.clip() == state) rows.push_back(PRSP.record());
  PRSP.record() = keep;
  return kept.states[state] = std::move(rows);
}

const std::vector<PRPROGEX_Record>& programRules() {
  ProgramsKept& kept = programsKept();
  if (!kept.rules || !kept.scope) {
    const db::OpenTables opened({&PRPX.file()});
    std::vector<PRPROGEX_Record> rows;
    db::clear(PRPX.file());
    if (db::set(PRPX.file()))
      while (db::next(PRPX.file())) rows.push_back(PRPX.record());
    kept.rules = std::move(rows);
  }
  return *kept.rules;
}

// The company's number of employees (Company Information); 0: not given.
long programCompanySize() {
  ProgramsKept& kept = programsKept();
  if (!kept.employees || !kept.scope) {
    const db::OpenTables opened({&COINF.file()});
    const COMPANYINFO_Record keep = COINF.record();
    db::clear(COINF.file());
    COINF.RecordID = 1;
    kept.employees = db::get(COINF.KEYRECORDID) ? long(COINF.Employees) : 0L;
    COINF.record() = keep;
  }
  return *kept.employees;
}

// The employee's programs of the year so far, by state and code: the rows of his unvoided checks of
// the year (a void's reversal and its original are both voided); `period`: the employee's shares on those
// of them whose pay period ends on `periodEnd` (0: none counted), which a weekly cap holds across.
struct ProgramYear {
  Decimal wages, employerWages, employee, period;
};
std::map<std::pair<std::string, std::string>, ProgramYear> programYearToDate(std::uint16_t employee, long year,
                                                                               long periodEnd) {
  std::set<long> checks, ofPeriod;
  std::map<long, ProgramYear> before;   // each check's disability, by its tax state, until it shows rows
  std::map<long, std::string> beforeState;
  const PRTRANS_Record keepCheck = PRTR1.record();
  for (const EntryYearCheck& k : entryChecksOfYear(employee, year)) {
    checks.insert(long(k.trans));
    const bool samePeriod = periodEnd != 0 && k.periodEnd == periodEnd;
    if (samePeriod) ofPeriod.insert(long(k.trans));
    if (!k.sdiWages.isZero() || !k.sdiWithheld.isZero()) {
      before[long(k.trans)] = {k.sdiWages, k.sdiWages, k.sdiWithheld, samePeriod ? k.sdiWithheld : Decimal()};
      beforeState[long(k.trans)] = rt::upper(k.taxState);
    }
  }
  PRTR1.record() = keepCheck;
  std::map<std::pair<std::string, std::string>, ProgramYear> out;
  if (checks.empty()) return out;
  const db::OpenTables opened({&PRTP.file()});
  const PRTRPROG_Record keep = PRTP.record();
  db::clear(PRTP.file());
  PRTP.EmployeeID = employee;
  if (db::set(PRTP.KEYEMPLOYEETRANS, 1))
    while (db::next(PRTP.file()) && PRTP.EmployeeID == employee) {
      if (!checks.count(long(PRTP.TransID))) continue;
      before.erase(long(PRTP.TransID));
      ProgramYear& y = out[{PRTP.StateID.clip(), rt::upper(PRTP.Code.clip())}];
      y.wages += PRTP.Wages.value();
      y.employerWages += PRTP.EmployerWages.value();
      y.employee += PRTP.Employee.value();
      if (ofPeriod.count(long(PRTP.TransID))) y.period += PRTP.Employee.value();
    }
  PRTP.record() = keep;
  // A check without program rows (posted before them) counts its disability under a code of none,
  // which the tax state's first program takes.
  for (const auto& [trans, y] : before) {
    ProgramYear& o = out[{beforeState[trans], std::string()}];
    o.wages += y.wages;
    o.employerWages += y.employerWages;
    o.employee += y.employee;
    o.period += y.period;
  }
  return out;
}

// The programs the employee is exempt from on `day` (the state's approval kept on him, PREMPPROG), as
// "ST\nCODE" in upper case.
std::set<std::string> programExemptionsOf(std::uint16_t employee, long day) {
  std::set<std::string> out;
  const db::OpenTables opened({&PREX.file()});
  const PREMPPROG_Record keep = PREX.record();
  db::clear(PREX.file());
  PREX.EmployeeID = employee;
  if (db::set(PREX.KEYEMPLOYEEPROGRAM, 1))
    while (db::next(PREX.file()) && PREX.EmployeeID == employee)
      if (long(PREX.ExemptFrom) != 0 && long(PREX.ExemptFrom) <= day)
        out.insert(rt::upper(PREX.StateID.clip()) + "\n" + rt::upper(PREX.Code.clip()));
  PREX.record() = keep;
  return out;
}

// The one disability setting a state kept before its programs (PRS: SDIType, SDIRate, SDIEmplrRate,
// SDIWageLimit), as the program it stands for: "SDI", in force from the start, its rates (or, with
// "Amount", its amounts a pay period) and its wage limit as set, the state's disability account taking it.
PRSTPROG_Record programOfDisabilitySetting() {
  PRSTPROG_Record p{};
  p.StateID = PRS.StateID.clip();
  p.Code = "SDI";
  p.Name = "Disability Insurance";
  p.Kind = "D";
  p.Sequence = 1;
  if (PRS.SDIType == 1) {
    p.EmployeeAmount = PRS.SDIRate.value();
    p.EmployerAmount = PRS.SDIEmplrRate.value();
  } else {
    p.EmployeeRate = PRS.SDIRate.value();
    p.EmployerRate = PRS.SDIEmplrRate.value();
  }
  p.WageBase = PRS.SDIWageLimit.value();
  return p;
}

// Where each line's work is for the programs, as for unemployment: the line's unemployment state,
// else the employee's (PRE:UnempState), else his tax state.
std::string programLineState(const PayLine& l, const std::string& employeeState) {
  return rt::upper(l.unempState.empty() ? employeeState : l.unempState);
}

// Wages within a yearly base: all of them without one, else what the year so far leaves of it.
Decimal programWithinBase(const Decimal& wages, const Decimal& base, const Decimal& soFar) {
  return base.sign() > 0 ? std::min(wages, figureMax0(base - soFar)) : wages;
}

// An amount a pay period (on a check with wages of the program), else the rate of the wages.
Decimal programShare(const Decimal& wages, const Decimal& rate, const Decimal& amount) {
  if (amount.sign() > 0) return wages.sign() > 0 ? amount : Decimal();
  return figurePercent(wages, rate);
}

}  // namespace

namespace {

// programsInForce: kept under the posting's scope (the answer a reference to what is kept), else made
// in `own`.
const std::vector<PRSTPROG_Record>& programsInForceOf(const std::string& state, long day,
                                                      std::vector<PRSTPROG_Record>& own) {
  ProgramsKept& kept = programsKept();
  if (kept.scope)
    if (auto it = kept.inForce.find({state, day}); it != kept.inForce.end()) return it->second;
  std::map<std::string, PRSTPROG_Record> latest;
  for (const PRSTPROG_Record& p : programsOfState(rt::upper(state))) {
    if (long(p.EffectiveDate) > day) continue;
    const std::string code = rt::upper(p.Code.clip());
    auto it = latest.find(code);
    if (it == latest.end() || long(it->second.EffectiveDate) < long(p.EffectiveDate)) latest[code] = p;
  }
  std::vector<PRSTPROG_Record> out;
  for (const auto& [code, p] : latest) out.push_back(p);
  std::stable_sort(out.begin(), out.end(),
                   [](const PRSTPROG_Record& a, const PRSTPROG_Record& b) { return a.Sequence < b.Sequence; });
  if (kept.scope) return kept.inForce.emplace(std::pair{state, day}, std::move(out)).first->second;
  own = std::move(out);
  return own;
}

}  // namespace

std::vector<PRSTPROG_Record> programsInForce(const std::string& state, long day) {
  std::vector<PRSTPROG_Record> own;
  return programsInForceOf(state, day, own);
}

bool programEditionOn(const std::string& state, const std::string& code, long day, PRSTPROG_Record& out) {
  bool found = false;
  // the key orders a code's editions by their day
  for (const PRSTPROG_Record& e : programsOfState(state)) {
    if (!rt::equalNoCase(e.Code.clip(), code)) continue;
    if (!found || long(e.EffectiveDate) <= day) out = e;
    found = true;
  }
  return found;
}

std::string programProblem(const PRSTPROG_Record& p, std::string* field) {
  const struct {
    const char* field;
    const char* caption;
    Decimal value;
    bool rate;
  } figures[] = {{"EmployeeRate", "Employee Rate", p.EmployeeRate.value(), true},
                 {"EmployerRate", "Employer Rate", p.EmployerRate.value(), true},
                 {"EmployeeAmount", "Employee Amount", p.EmployeeAmount.value(), false},
                 {"EmployerAmount", "Employer Amount", p.EmployerAmount.value(), false},
                 {"WageBase", "Wage Base", p.WageBase.value(), false},
                 {"EmployerWageBase", "Employer Wage Base", p.EmployerWageBase.value(), false},
                 {"WeeklyCap", "Most a Week", p.WeeklyCap.value(), false},
                 {"YearCap", "Most a Year", p.YearCap.value(), false},
                 {"SmallEmployerRate", "Small Employer Rate", p.SmallEmployerRate.value(), true}};
  for (const auto& f : figures) {
    if (f.value.sign() >= 0 && !(f.rate && f.value > Decimal(100))) continue;
    if (field) *field = f.field;
    return std::string("its ") + f.caption + " " + f.value.toString() +
           (f.rate ? " is not a percent from 0 to 100" : " is below 0");
  }
  if (const std::string cover = rt::upper(p.Coverage.clip()); !cover.empty() && cover != "L") {
    if (field) *field = "Coverage";
    return "its Coverage \"" + p.Coverage.clip() + "\" is neither blank (each line's state of work) nor L (the state "
           "the employment is localised in)";
  }
  return {};
}

bool exemptFromProgram(bool payType, std::uint32_t number, bool definition, const std::string& state,
                       const std::string& code) {
  const char* kind = payType ? "P" : "D";
  for (const PRPROGEX_Record& rule : programRules())
    if (rule.Kind.clip() == kind && std::uint32_t(rule.Number) == number && rt::upper(rule.StateID.clip()) == rt::upper(state) &&
        rt::equalNoCase(rule.Code.clip(), code))
      return rule.Exempt != 0;
  return definition;
}

bool statePrograms(EntryContext& c, bool handCheck) {
  PayResult& r = c.r;
  const EntryInput& in = c.in;
  r.programs.clear();
  const Decimal written = r.sdi;
  if (!handCheck) r.sdi = Decimal();
  r.sdiAccrued = Decimal();
  r.sdiWages = Decimal();
  const std::size_t n = std::min(r.lines.size(), in.lines.size());
  const std::vector<Decimal> base = [&] {
    std::vector<Decimal> b = employerLineBase(c);
    b.resize(n);
    return b;
  }();
  for (std::size_t i = 0; i < n; ++i) r.lines[i].sdiGross = r.lines[i].sdiWithheld = Decimal();
  // The state the employee's employment is localised in (his unemployment state, else his tax state),
  // and the state of each line's work (its unemployment state, else his).
  PRE.EmployeeID = in.employee;
  const std::string employed = getEmployeeRow() && !PRE.UnempState.clip().empty() ? rt::upper(PRE.UnempState.clip())
                                                                                : rt::upper(r.taxState);
  std::vector<std::string> lineState(n);
  for (std::size_t i = 0; i < n; ++i) lineState[i] = programLineState(in.lines[i], employed);
  // The states of the pay lines' work, in the lines' order, and the one of his employment; that one
  // alone when no line bears pay.
  const bool anyPay = std::any_of(base.begin(), base.end(), [](const Decimal& d) { return !d.isZero(); });
  std::vector<std::string> states;
  const auto addState = [&states](const std::string& st) {
    if (!st.empty() && std::find(states.begin(), states.end(), st) == states.end()) states.push_back(st);
  };
  for (std::size_t i = 0; i < n; ++i)
    if (!base[i].isZero()) addState(lineState[i]);
  addState(employed);
  // Each state's lines' weights of its first program (for the lines' shares below).
  struct StateLines {
    std::string state;
    std::vector<Decimal> weights;
    Decimal wages, withheld;
  };
  std::vector<StateLines> byState;
  std::optional<std::map<std::pair<std::string, std::string>, ProgramYear>> ytd;
  std::optional<std::set<std::string>> exempt;
  if (!c.province)
    for (const std::string& state : states) {
      // A state still keeping its one disability setting of before (no program yet) is figured by it,
      // as its first program.
      std::vector<PRSTPROG_Record> own;
      const std::vector<PRSTPROG_Record>* programs = &programsInForceOf(state, in.checkDate, own);
      PRS.StateID = state;
      if (programs->empty() && getStateRow() && (!PRS.SDIRate.value().isZero() || !PRS.SDIEmplrRate.value().isZero())) {
        own = {programOfDisabilitySetting()};
        programs = &own;
      }
      const std::vector<PRSTPROG_Record>& inForce = *programs;
      std::set<std::string> codes;
      for (const PRSTPROG_Record& p : inForce) codes.insert(rt::upper(p.Code.clip()));
      bool first = true;
      for (const PRSTPROG_Record& p : inForce) {
        const std::string code = p.Code.clip();
        if (std::string problem = programProblem(p); !problem.empty()) {
          r.missing = entryEmployeeWho() + ": the insurance program " + code + " of state " + state + ": " + problem +
                      " (State Setup, the \"Unemployment & Disability\" tab)";
          return false;
        }
        if (p.PrivatePlan) continue;   // the company's own plan in the state's place
        // the employee's exemption the state approved, from its day on
        if (!exempt) exempt = programExemptionsOf(in.employee, in.checkDate);
        if (exempt->count(state + "\n" + rt::upper(code))) continue;
        // the lines it covers: those of its state's work, or all of them where his employment is localised
        // in its state (none where it is localised elsewhere)
        const bool localised = rt::upper(p.Coverage.clip()) == "L";
        const auto covers = [&](std::size_t i) { return localised ? employed == state : lineState[i] == state; };
        if (localised && employed != state) continue;
        bool coversPay = !anyPay;
        for (std::size_t i = 0; i < n && !coversPay; ++i) coversPay = !base[i].isZero() && covers(i);
        if (!coversPay) continue;
        // the company's size, where a rule goes by it; not given (0): no size rule holds the program or
        // the employer's share back, nor lowers its rate
        const long size = (p.ProgramMinimum || p.EmployerMinimum || p.SmallEmployerSize) ? programCompanySize() : 0;
        if (p.ProgramMinimum && size && size < long(p.ProgramMinimum)) continue;
        // The program's wages: the check's wages less the deductions and the pay exempt from it, the
        // part of them its lines bear.
        Decimal wages = c.taxed;
        for (const DedCalc& d : c.deds)
          if (!d.ofNet && !d.accrual && !d.ignoresExemptions && exemptFromProgram(false, d.number, d.exSDI, state, code))
            wages -= d.amount;
        std::vector<Decimal> weights(n);
        for (std::size_t i = 0; i < n; ++i) {
          const LineTerms t = i < c.terms.size() ? c.terms[i] : LineTerms{};
          const PayLine& l = in.lines[i];
          const bool exemptPay = l.otherPayId != 0 && exemptFromProgram(true, l.otherPayId, t.exSDI, state, code);
          if (exemptPay && !t.ssAdjustment && (l.recordType == 3 || l.recordType == 2) && !l.nonTaxable) wages -= l.amount;
          weights[i] = exemptPay ? Decimal() : base[i];
        }
        wages = figureMax0(wages);
        Decimal stateWages;
        if (anyPay) {
          const std::vector<Decimal> shares = splitByWeights(wages, weights);
          for (std::size_t i = 0; i < n; ++i)
            if (!weights[i].isZero() && covers(i)) stateWages += shares[i];
        } else if (state == employed) {
          stateWages = wages;
        }
        if (!ytd) ytd = programYearToDate(in.employee, c.year, in.periodEnd);
        // the first program's year holds the checks from before the programs (their disability) and the
        // rows of codes the state keeps no more
        ProgramYear soFar = (*ytd)[{state, rt::upper(code)}];
        if (first)
          for (const auto& [key, y] : *ytd)
            if (key.first == state && !codes.count(key.second)) {
              soFar.wages += y.wages;
              soFar.employerWages += y.employerWages;
              soFar.employee += y.employee;
              soFar.period += y.period;
            }
        const Decimal ssBase = c.rates.ssLimit;
        const Decimal employeeBase = p.SSWageBase ? ssBase : p.WageBase.value();
        const Decimal employerBase = p.SSWageBase ? ssBase
                                     : p.EmployerWageBase.value().sign() > 0 ? p.EmployerWageBase.value()
                                                                               : p.WageBase.value();
        PayResult::Program out;
        out.state = state;
        out.code = code;
        out.wages = programWithinBase(stateWages, employeeBase, soFar.wages);
        out.employerWages = programWithinBase(stateWages, employerBase, soFar.employerWages);
        out.employee = programShare(out.wages, p.EmployeeRate.value(), p.EmployeeAmount.value());
        // the week's most, a pay period's share of it, less what his other checks of the pay period paid
        if (p.WeeklyCap.value().sign() > 0)
          out.employee = std::min(out.employee,
                                  figureMax0(figureMoney(p.WeeklyCap.value() * Decimal(52) / Decimal(c.periods)) - soFar.period));
        if (p.YearCap.value().sign() > 0) out.employee = std::min(out.employee, figureMax0(p.YearCap.value() - soFar.employee));
        const bool employerPays = !(p.EmployerMinimum && size && size < long(p.EmployerMinimum));
        const bool small = p.SmallEmployerSize && size && size <= long(p.SmallEmployerSize);
        out.employer = employerPays ? programShare(out.employerWages, small ? p.SmallEmployerRate.value() : p.EmployerRate.value(),
                                                   p.EmployerAmount.value())
                                    : Decimal();
        if (first) {
          r.sdiWages += out.wages;
          StateLines s{state, std::vector<Decimal>(n), out.wages, {}};
          for (std::size_t i = 0; i < n; ++i)
            if (covers(i)) s.weights[i] = weights[i];
          byState.push_back(std::move(s));
          first = false;
        }
        r.programs.push_back(std::move(out));
      }
    }
  // A hand check keeps the disability written on it, shared over its programs by what each would
  // withhold (by their wages where none would).
  if (handCheck && !r.programs.empty()) {
    std::vector<Decimal> figured, wages;
    bool any = false;
    for (const PayResult::Program& p : r.programs) {
      figured.push_back(p.employee);
      wages.push_back(p.wages);
      any = any || p.employee.sign() > 0;
    }
    const std::vector<Decimal> shares = splitByWeights(written, any ? figured : wages);
    for (std::size_t i = 0; i < r.programs.size(); ++i) r.programs[i].employee = shares[i];
  }
  Decimal employees;
  for (const PayResult::Program& p : r.programs) {
    employees += p.employee;
    r.sdiAccrued += p.employer;
    for (StateLines& s : byState)
      if (s.state == p.state) s.withheld += p.employee;
  }
  if (!handCheck) r.sdi = employees;
  // Each line's program wages and its share of its state's programs withheld, by the lines' wages; a
  // hand check's disability without programs over all its lines.
  for (const StateLines& s : byState) {
    const std::vector<Decimal> gross = splitByWeights(s.wages, s.weights), withheld = splitByWeights(s.withheld, s.weights);
    for (std::size_t i = 0; i < n; ++i)
      if (!s.weights[i].isZero() || std::all_of(s.weights.begin(), s.weights.end(), [](const Decimal& d) { return d.isZero(); })) {
        r.lines[i].sdiGross += gross[i];
        r.lines[i].sdiWithheld += withheld[i];
      }
  }
  if (r.programs.empty() && !r.sdi.isZero() && n) {
    const std::vector<Decimal> withheld = splitByWeights(r.sdi, base);
    for (std::size_t i = 0; i < n; ++i) r.lines[i].sdiWithheld = withheld[i];
  }
  // The tax state's row stays in PRS for the steps after.
  PRS.StateID = r.taxState;
  if (!r.taxState.empty()) getStateRow();
  return true;
}

}  // namespace suite::pay
