// The posting control's employer side of one paycheck: computed from the company's setup only (the
// state rows' methods, rates and limits, the rates of the workers compensation and liability codes in
// each state, the federal unemployment and Social Security rates of the check's year). No figure of
// any law is written here.
#include "platform/gross/employer.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/gross/canada.h"
#include "platform/gross/figures.h"
#include "platform/gross/lines.h"
#include "platform/gross/railroad.h"
#include "platform/gross/rates.h"
#include "platform/gross/setup_once.h"

namespace suite::pay {
namespace {

using rt::Decimal;

// The employee's year so far: federal unemployment wages, and per state the unemployment wages (and
// the lines' pay, for an employee's limit above the employer's), workers compensation and liability
// wages, from the unvoided transactions of the year and their detail lines; and per state the
// unemployment wages paid him that year before the program kept his checks (his state rows'
// PriorUnempWages of PriorUnempYear).
struct EmplYear {
  Decimal futa;
  std::map<std::string, Decimal> suta, sutaPay, wc, lb, prior;
};

// The employee's state rows' unemployment wages of `year` paid before the program kept his checks.
void emplPriorUnemployment(std::uint16_t employee, long year, EmplYear& y) {
  for (const PREMPS_Record& row : employeeStateRows(employee))
    if (row.PriorUnempYear == year && !row.PriorUnempWages.value().isZero())
      y.prior[rt::upper(row.StateID.clip())] += row.PriorUnempWages.value();
}

// The unemployment wages of the year in state `u` and in the others (posted, and paid before the
// program kept the employee's checks).
Decimal emplUnempOf(const EmplYear& y, const std::string& u) {
  Decimal w;
  if (const auto it = y.suta.find(u); it != y.suta.end()) w += it->second;
  if (const auto it = y.prior.find(u); it != y.prior.end()) w += it->second;
  return w;
}
Decimal emplUnempElsewhere(const EmplYear& y, const std::string& u) {
  Decimal w;
  for (const auto& [state, wages] : y.suta)
    if (state != u) w += wages;
  for (const auto& [state, wages] : y.prior)
    if (state != u) w += wages;
  return w;
}

CarriedUnempRule& emplCarriedRule() {
  static CarriedUnempRule rule = nullptr;
  return rule;
}

EmplYear emplYearToDate(std::uint16_t employee, long year) {
  EmplYear y;
  std::vector<long> ids;
  // the year's checks as the entry's other steps read them (once for the entry)
  for (const EntryYearCheck& c : entryChecksOfYear(employee, year)) {
    y.futa += c.futaWages;
    ids.push_back(c.trans);
  }
  for (long id : ids) {
    db::clear(PRDET.file());
    PRDET.TransID = static_cast<std::int32_t>(id);
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == id) {
        const std::string u = PRDET.UnempState.clip();
        if (!u.empty()) {
          y.suta[u] += PRDET.StateUnempWages.value();
          y.sutaPay[u] += PRDET.Amount.value();
        }
        if (!PRDET.WCState.clip().empty()) y.wc[PRDET.WCState.clip()] += PRDET.WCGross.value();
        if (!PRDET.LBState.clip().empty()) y.lb[PRDET.LBState.clip()] += PRDET.LBGross.value();
      }
  }
  emplPriorUnemployment(employee, year, y);
  return y;
}

bool emplMissing(PayResult& r, const std::string& what) {
  r.missing = entryEmployeeWho() + ": " + what;
  return false;
}

// The state's row in PRS; false (with the message) when the setup has none.
bool emplState(PayResult& r, const std::string& state, const char* what) {
  PRS.StateID = state;
  if (getStateRow()) return true;
  return emplMissing(r, std::string("the setup has no state row (PRState) for the ") + what + " state " + state);
}

// A rate and its wage limit are set together, or neither is: one without the other is missing setup.
bool emplPair(PayResult& r, bool rate, bool limit, const std::string& where, const char* rateName, const char* limitName) {
  if (rate == limit) return true;
  const std::string has = rate ? rateName : limitName;
  const bool vowel = std::string("aeiou").find(has[0]) != std::string::npos;
  return emplMissing(r, where + " has " + (vowel ? "an " : "a ") + has + " but no " + (rate ? limitName : rateName));
}

// A wage room: what is left of a limit (none set: no limit).
struct EmplRoom {
  bool limited = false;
  Decimal left;
  Decimal take(const Decimal& wages) {
    if (!limited) return wages;
    const Decimal t = std::min(figureMax0(wages), figureMax0(left));
    left -= t;
    return t;
  }
};
EmplRoom emplRoomOf(const Decimal& limit, const Decimal& used) {
  EmplRoom room;
  room.limited = limit.sign() > 0;
  if (room.limited) room.left = figureMax0(limit - used);
  return room;
}

// Workers compensation or liability of one line: the wages the rate applies to by the state's
// method (0 the line's wages, 1 all hours at the regular rate, 2 regular hours at the regular rate,
// 3 an amount per hour), within the year's and the pay period's limits of the state.
struct EmplInsurance {
  Decimal gross, employer, employee;
};
EmplInsurance emplInsurance(int method, double emplrRate, double empleRate, const Decimal& modFactor, const Decimal& wages,
                            const Decimal& hours, const Decimal& regHours, double regRate, EmplRoom& year, EmplRoom& period) {
  EmplInsurance x;
  if (method == 3) {
    x.gross = wages;
    x.employer = figureMoney(hours * figureRate(emplrRate));
    x.employee = figureMoney(hours * figureRate(empleRate));
  } else {
    Decimal base = method == 1 ? hours * figureRate(regRate) : method == 2 ? regHours * figureRate(regRate) : wages;
    base = period.take(year.take(base));
    x.gross = base.round(16);
    x.employer = figurePercent(base, figureRate(emplrRate));
    x.employee = figurePercent(base, figureRate(empleRate));
  }
  if (!modFactor.isZero()) x.employer = figureMoney(x.employer * modFactor);
  return x;
}

std::string emplOr(const std::string& a, const std::string& b) { return a.empty() ? b : a; }

// The lines' weights for one of the check's wages: each line's pay, none where its pay type is exempt
// from that wage; with `tips`, the tips the employee kept on a tips line too.
std::vector<Decimal> emplWeights(const EntryInput& in, const std::vector<Decimal>& base, const std::vector<LineTerms>& terms,
                                 bool LineTerms::*exempt, bool tips) {
  std::vector<Decimal> w = base;
  for (std::size_t i = 0; i < w.size() && i < terms.size(); ++i) {
    if (terms[i].*exempt) w[i] = Decimal();
    if (tips && terms[i].tips && i < in.lines.size()) w[i] += in.lines[i].tips;
  }
  return w;
}

// The employee's own wage limit of workers compensation or liability in a state (PRES:WCWageLimit,
// LBWageLimit), where it differs from the state's: 0 when none is set.
Decimal emplOwnLimit(std::uint16_t employee, const std::string& state, bool wc) {
  PRES.EmployeeID = employee;
  PRES.StateID = state;
  if (!getEmployeeStateRow()) return Decimal();
  return wc ? PRES.WCWageLimit.value() : PRES.LBWageLimit.value();
}

// A fringe line of a wage table with what the check has used of its weekly limits.
struct EmplFringeLine {
  std::uint32_t fringe = 0;
  std::string type, paidBy;
  double rate = 0, ovtRate = 0, prmRate = 0;
  bool employee = false, cash = false, taxable = false, workersComp = false, flatTaken = false;
  std::uint16_t dedNumber = 0;
  EmplRoom hours, dollars;
};

// The wage tables' fringe lines and the workers compensation and liability rates a posting has read
// (SetupReadOnce: it writes none of them), under its number; found ones only.
struct EmplSetupKept {
  std::uint64_t scope = 0;
  std::map<std::uint16_t, std::vector<EmplFringeLine>> fringeLines;
  std::map<std::pair<std::string, std::string>, std::pair<double, double>> wcRates, lbRates;
};

EmplSetupKept& emplSetupKept() {
  thread_local EmplSetupKept kept;
  const std::uint64_t scope = setupReadOnceScope();
  if (kept.scope != scope) kept = EmplSetupKept{scope, {}, {}, {}};
  return kept;
}

// The employer's and the employee's rate of a workers compensation code (PRSTWC) or a liability code
// (PRSTLIAB) in a state; false when the setup has no row for them.
bool emplInsuranceRates(bool workersComp, const std::string& state, const std::string& id, double& employer,
                        double& employee) {
  EmplSetupKept& kept = emplSetupKept();
  auto& rates = workersComp ? kept.wcRates : kept.lbRates;
  if (kept.scope)
    if (auto it = rates.find({state, id}); it != rates.end()) {
      employer = it->second.first;
      employee = it->second.second;
      return true;
    }
  if (workersComp) {
    PRSW.StateID = state;
    PRSW.WCID = id;
    if (!db::get(PRSW.KEYSTATEWCID)) return false;
    employer = PRSW.EmployerRate;
    employee = PRSW.EmployeeRate;
  } else {
    PRSL.StateID = state;
    PRSL.LBID = id;
    if (!db::get(PRSL.KEYSTATELBID)) return false;
    employer = PRSL.EmployerRate;
    employee = PRSL.EmployeeRate;
  }
  if (kept.scope) rates[{state, id}] = {employer, employee};
  return true;
}

// The fringe lines of a wage table; false (with the message) when the table or a fringe is missing.
bool emplFringeLines(PayResult& r, std::uint16_t table, std::vector<EmplFringeLine>& out) {
  EmplSetupKept& kept = emplSetupKept();
  if (kept.scope)
    if (auto it = kept.fringeLines.find(table); it != kept.fringeLines.end()) {
      out.insert(out.end(), it->second.begin(), it->second.end());
      return true;
    }
  const std::size_t first = out.size();
  db::clear(PRUT.file());
  PRUT.TableID = table;
  if (!db::get(PRUT.KEYTABLEID))
    return emplMissing(r, "the setup has no union wage table (PRUnTabl) numbered " + std::to_string(table));
  std::vector<PRUNDET_Record> rows;
  db::clear(PRUD.file());
  PRUD.TableID = table;
  if (db::set(PRUD.KEYTABLEID, PRUD.KEYTABLEID))
    while (db::next(PRUD.file()) && PRUD.TableID == table) rows.push_back(PRUD.record());
  for (const PRUNDET_Record& d : rows) {
    EmplFringeLine f;
    f.fringe = d.FringeID;
    PRF.FringeID = f.fringe;
    if (f.fringe == 0 || !db::get(PRF.KEYFRINGEID))
      return emplMissing(r, "a fringe line of union wage table " + std::to_string(table) + " names fringe " +
                                std::to_string(f.fringe) + ", which the fringe dictionary (PRFringe) lacks");
    f.type = rt::upper(d.Type.clip());
    f.paidBy = d.PaidBy.clip();
    f.employee = rt::upper(f.paidBy) == "EMPLOYEE";
    f.cash = d.PaidToEmployee != 0;
    f.taxable = d.Taxable != 0;
    f.workersComp = d.WorkersComp != 0;
    f.dedNumber = d.DedNumber;
    if (f.employee && f.dedNumber == 0)
      return emplMissing(r, "fringe " + std::to_string(f.fringe) + " of union wage table " + std::to_string(table) +
                                " is paid by the employee and has no deduction (PRUnDet)");
    f.rate = d.Rate;
    f.ovtRate = d.OvertimeRate;
    f.prmRate = d.PremiumRate;
    f.hours = emplRoomOf(d.WeeklyHourLimit.value(), Decimal());
    f.dollars = emplRoomOf(d.WeeklyDollarLimit.value(), Decimal());
    out.push_back(f);
  }
  if (kept.scope) kept.fringeLines[table].assign(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
  return true;
}

// The federal unemployment rate of a line: the gross rate less the credit of the line's unemployment
// state (its "Federal Unemployment Credit", a credit reduction state's smaller one) where the state
// sets one, else less the year's normal credit.
Decimal emplFutaRate(const FederalRates& rates, const std::string& unempState) {
  if (rates.futaCredit.sign() <= 0 || unempState.empty()) return rates.futaRate;
  PRS.StateID = rt::upper(unempState);
  if (!getStateRow() || PRS.FUTACredit.value().sign() <= 0) return rates.futaRate;
  return figureMax0(rates.futaRate + rates.futaCredit - PRS.FUTACredit.value());
}

}  // namespace

bool fringeFigures(const EntryInput& in, PayResult& r) {
  std::map<std::uint16_t, std::vector<EmplFringeLine>> tables;
  const std::uint16_t byDefault = PRE.DefaultUnion;
  for (std::size_t i = 0; i < r.lines.size() && i < in.lines.size(); ++i) {
    const PayLine& l = in.lines[i];
    PayLineOut& o = r.lines[i];
    const bool pay = l.recordType == 1 || l.recordType == 2 || l.recordType == 6 || (l.recordType == 3 && !l.nonTaxable);
    if (!pay || l.noFringes) continue;
    const std::uint16_t table = l.frTable ? l.frTable : byDefault;
    if (table == 0) continue;
    o.frTable = table;
    if (!tables.count(table) && !emplFringeLines(r, table, tables[table])) return false;
    for (EmplFringeLine& f : tables[table]) {
      // A hand check's deductions are as it was written: an employee's fringe is recorded where it
      // was written as a deduction line of the fringe's deduction number, and is no deduction of its own.
      if (f.employee && in.handCheck &&
          std::none_of(in.hand.deductions.begin(), in.hand.deductions.end(),
                       [&](const HandDeduction& h) { return h.dedNumber == f.dedNumber && !h.amount.isZero(); }))
        continue;
      // The hours within the weekly hour limit, regular first.
      const Decimal reg = f.hours.take(l.regHours), ovt = f.hours.take(l.ovtHours), prm = f.hours.take(l.premiumHours);
      Decimal amount;
      if (f.type == "W") {
        amount = reg * figureRate(f.rate) + ovt * figureRate(f.ovtRate) + prm * figureRate(f.prmRate);
      } else if (f.type == "H") {
        amount = (reg + ovt + prm) * figureRate(f.rate);
      } else if (f.type == "F") {
        if (f.flatTaken) continue;
        f.flatTaken = true;
        amount = figureRate(f.rate);
      } else if (f.type == "P") {
        amount = l.recordType == 1 || l.recordType == 2
                     ? o.reg * figureRate(f.rate) / Decimal(100) + o.ovt * figureRate(f.ovtRate) / Decimal(100) +
                           o.premium * figureRate(f.prmRate) / Decimal(100)
                     : o.amount * figureRate(f.rate) / Decimal(100);
      }
      amount = f.dollars.take(figureMoney(amount));
      if (amount.isZero() && reg.isZero() && ovt.isZero() && prm.isZero()) continue;
      auto it = std::find_if(r.fringes.begin(), r.fringes.end(),
                             [&](const PayFringe& x) { return x.table == table && x.fringe == f.fringe; });
      if (it == r.fringes.end()) {
        PayFringe x;
        x.table = table;
        x.fringe = f.fringe;
        x.craft = l.certId;
        x.paidBy = f.paidBy;
        x.regRate = f.rate;
        x.ovtRate = f.ovtRate;
        x.premiumRate = f.prmRate;
        x.employee = f.employee;
        x.cash = f.cash;
        x.taxable = f.taxable;
        x.workersComp = f.workersComp;
        x.dedNumber = f.dedNumber;
        r.fringes.push_back(x);
        it = r.fringes.end() - 1;
      }
      it->regHours += reg;
      it->ovtHours += ovt;
      it->premiumHours += prm;
      it->amount += amount;
      if (!f.employee) {
        o.frTotal += amount;
        if (f.taxable) o.taxableFr += amount;
      }
    }
  }
  for (const PayFringe& f : r.fringes) {
    if (f.employee) {
      r.frEmple += f.amount;
      continue;
    }
    r.frEmplr += f.amount;
    // A taxable fringe is wages: it is paid through the check and taken back to its fund, so it
    // leaves net pay as it was. A non-taxable one paid to the employee in cash is added to net.
    if (f.taxable) r.txFringes += f.amount;
    else if (f.cash) r.cashFringes += f.amount;
  }
  return true;
}

std::vector<Decimal> splitByWeights(const Decimal& total, const std::vector<Decimal>& weights, int places) {
  std::vector<Decimal> out(weights.size());
  Decimal sum;
  std::size_t last = weights.size();
  for (std::size_t i = 0; i < weights.size(); ++i)
    if (!weights[i].isZero()) {
      sum += weights[i];
      last = i;
    }
  if (last == weights.size() || sum.isZero()) {
    if (!weights.empty()) out.back() = total;
    return out;
  }
  Decimal given;
  for (std::size_t i = 0; i < last; ++i) {
    if (weights[i].isZero()) continue;
    out[i] = (total * weights[i] / sum).round(places);
    given += out[i];
  }
  out[last] = total - given;
  return out;
}

// The check's federal unemployment is figured once on its FUTA wages at each rate its lines bear (a
// state under a credit reduction has its own), and spread over those lines by their FUTA wages for job
// cost, as Social Security and Medicare are: a tax rounded line by line would be cents off the rate
// (five lines of 271.00 at 0.6 % are 5 x 1.63 = 8.15, the check's 1,355.00 owes 8.13).
void emplFutaOnceARate(PayResult& r) {
  std::map<std::string, std::vector<std::size_t>> byRate;
  std::map<std::string, std::pair<Decimal, Decimal>> rateWages;   // the rate's text -> rate, wages
  for (std::size_t i = 0; i < r.lines.size(); ++i) {
    const PayLineOut& o = r.lines[i];
    if (o.futaWages.isZero() || o.futaRate.isZero()) continue;
    const std::string key = o.futaRate.toString(6);
    byRate[key].push_back(i);
    rateWages[key].first = o.futaRate;
    rateWages[key].second += o.futaWages;
  }
  for (const auto& [key, lines] : byRate) {
    std::vector<Decimal> weights;
    for (std::size_t i : lines) weights.push_back(r.lines[i].futaWages);
    const auto shares = splitByWeights(figurePercent(rateWages[key].second, rateWages[key].first), weights);
    for (std::size_t k = 0; k < lines.size(); ++k) r.lines[lines[k]].futaAccrual = shares[k];
  }
}

// State unemployment, the employer's and the employee's, is figured once a check on the wages its
// lines bear in the state (each within its limit) and shared over them by those wages, as federal
// unemployment is: New Jersey's 0.425 % of the worker's 1,691.00 is 7.19, where four lines of 304.00
// and one of 475.00 rounded a line at a time were 4 x 1.29 + 2.02 = 7.18.
namespace {
struct EmplSuta {
  Decimal rate, rateE;
  std::vector<std::size_t> lines;
  std::vector<Decimal> wages, wagesE;
};
void emplSutaOnceAState(PayResult& r, const std::map<std::string, EmplSuta>& states) {
  for (const auto& [state, s] : states) {
    Decimal wages, wagesE;
    for (std::size_t k = 0; k < s.lines.size(); ++k) {
      wages += s.wages[k];
      wagesE += s.wagesE[k];
    }
    const auto accrued = splitByWeights(figurePercent(wages, s.rate), s.wages);
    const auto withheld = splitByWeights(figurePercent(wagesE, s.rateE), s.wagesE);
    for (std::size_t k = 0; k < s.lines.size(); ++k) {
      r.lines[s.lines[k]].sutaAccrual = accrued[k];
      r.lines[s.lines[k]].sutaWithheld = withheld[k];
    }
  }
}
}  // namespace

bool employerFigures(const EntryInput& in, const std::vector<Decimal>& base, const EmployerSubject& subject, long year,
                     PayResult& r, const std::vector<LineTerms>& terms, const std::vector<Decimal>& stateWeights) {
  const std::size_t n = r.lines.size();
  const EmplYear ytd = emplYearToDate(in.employee, year);
  const bool province = r.taxState.size() == 2 && data::IsProvinceCode(r.taxState.c_str());

  // Each line's share of the check's wages and withholdings.
  // A line whose pay type is exempt from a wage takes no share of it; a tips line's kept tips are
  // federal, Social Security and Medicare wages, and state wages unless its type is exempt from them.
  const auto weights = [&](bool LineTerms::*exempt, bool tips) { return emplWeights(in, base, terms, exempt, tips); };
  const auto fedW = weights(&LineTerms::exFed, true);
  // The state wages: the tips kept on a line of a type not exempt from state tax are its state's wages.
  auto stateW = weights(&LineTerms::exState, false);
  for (std::size_t i = 0; i < stateW.size() && i < terms.size() && i < in.lines.size(); ++i)
    stateW[i] += lineStateTips(in.lines[i], terms[i]);
  // A deduction exempt in some of the lines' states only: the lines' own state wages.
  if (stateWeights.size() == stateW.size()) stateW = stateWeights;
  const auto fed = splitByWeights(r.fedWages, fedW), ss = splitByWeights(r.ssWages, weights(&LineTerms::exSS, true)),
             mc = splitByWeights(r.mcWages, weights(&LineTerms::exMC, true)), stw = splitByWeights(r.stateWages, stateW),
             stt = splitByWeights(r.state, stateW), futaSubject = splitByWeights(subject.futa, weights(&LineTerms::exFuta, true)),
             sutaSubject = splitByWeights(subject.suta, weights(&LineTerms::exSuta, false)),
             wcSubject = splitByWeights(subject.wc, weights(&LineTerms::exWC, false)),
             lbSubject = splitByWeights(subject.lb, weights(&LineTerms::exLB, false));

  // The year's rates: Social Security and Medicare (the employer's), federal unemployment.
  FederalRates rates;
  if (!federalRatesOf(year, province, rates, r.missing)) return emplMissing(r, r.missing);
  const Decimal ssRate = rates.ssEmployer, mcRate = rates.mcRate;
  // The employer's Social Security and Medicare are figured once, on the check's wages, and spread
  // over the lines by their wages for job cost: the lines add up to the check's share, which is
  // never a cent off the rate (a share rounded line by line would be).
  r.ssAccrued = figurePercent(r.ssWages, ssRate);
  r.mcAccrued = figurePercent(r.mcWages, mcRate);
  // A hand check marked to match: the employer pays what was written as the employee's, less the
  // additional Medicare tax within it (the employee's alone).
  if (in.handCheck && in.hand.ficaMatch && !province) {
    r.ssAccrued = r.ss;
    r.mcAccrued = r.mc - r.addMc;
  }
  // A Canadian employee's: the CPP contribution matched, the EI premium by the employer multiplier.
  if (province) canadaEmployerShares(r);
  const auto ssShare = splitByWeights(r.ssAccrued, ss), mcShare = splitByWeights(r.mcAccrued, mc);
  const Decimal futaRate = rates.futaRate, futaLimit = rates.futaLimit;
  if (!province && !emplPair(r, futaRate.sign() > 0, futaLimit.sign() > 0,
                             "the federal unemployment setup (" + rates.source + ")", "rate", "wage limit"))
    return false;
  // A railroad employer's unemployment limit is a monthly one: the wages of the check date's month count.
  EmplRoom futaRoom = emplRoomOf(futaLimit, railroadPayroll() ? railroadMonthUnemploymentWages(in.employee, in.checkDate) : ytd.futa);

  std::map<std::string, EmplRoom> sutaRoom, sutaEmpleRoom, wcYear, wcPeriod, lbYear, lbPeriod;
  std::map<std::string, EmplSuta> sutaOnce;
  for (std::size_t i = 0; i < n && i < in.lines.size(); ++i) {
    PayLineOut& o = r.lines[i];
    const PayLine& l = in.lines[i];
    o.fedWages = fed[i];
    o.ssWages = ss[i];
    o.mcWages = mc[i];
    o.state = r.taxState;
    o.stateWages = stw[i];
    o.stateWith = stt[i];
    // The line's localities, local wages and local taxes are the locals step's (localTaxes); its program
    // wages and withheld the programs step's (statePrograms).
    o.certId = l.certId;
    o.ssAccrual = ssShare[i];
    o.mcAccrual = mcShare[i];
    const bool idle = base[i].isZero() && l.regHours.isZero() && l.ovtHours.isZero() && l.premiumHours.isZero();
    // a line of nothing but kept tips bears their FUTA wages and no other employer figure
    const bool keptTips = i < terms.size() && terms[i].tips && !l.tips.isZero();
    if (idle && (province || !keptTips)) continue;
    if (!province) {
      o.futaWages = futaRoom.take(futaSubject[i]);
      o.futaRate = emplFutaRate(rates, emplOr(l.unempState, emplOr(PRE.UnempState.clip(), r.taxState)));
      o.futaAccrual = figurePercent(o.futaWages, o.futaRate);
    }
    if (idle) {
      // its unemployment state, for the credit reduction of the FUTA wages it bears
      o.unempState = rt::upper(emplOr(l.unempState, emplOr(PRE.UnempState.clip(), r.taxState)));
      continue;
    }
    const Decimal hours = l.regHours + l.ovtHours + l.premiumHours;

    // State unemployment of the line's unemployment state.
    o.unempState = rt::upper(emplOr(l.unempState, emplOr(PRE.UnempState.clip(), r.taxState)));
    if (!o.unempState.empty()) {
      const std::string& u = o.unempState;
      if (!emplState(r, u, "unemployment")) return false;
      const std::string where = "the unemployment setup of state " + u + " (PRState)";
      const Decimal limit = PRS.UnempWageLimit.value(), limitE = PRS.UnempWageLimitE.value();
      const double rate = PRS.UnempEmployerRate, rateE = PRS.UnempEmployeeRate;
      // A new company's state has the published wage base and no rate until the clerk enters hers.
      if (rate <= 0 && limit.sign() > 0)
        return emplMissing(r, where + " has an employer wage limit but no employer rate: enter the company's own rate on "
                                      "the state's \"Unemployment & Disability\" tab in State Setup");
      if (!emplPair(r, rate > 0, limit.sign() > 0, where, "employer rate", "employer wage limit")) return false;
      // The employee's contribution has its own wage limit, or none where the state says so (a rule of
      // its own: "No Employee Wage Limit", Pennsylvania's on all wages); a rate without either is missing.
      const bool allWages = PRS.UnempNoLimitE == 1;
      if (rateE > 0 && limitE.sign() <= 0 && !allWages)
        return emplMissing(r, where + " has an employee rate but no employee wage limit (nor \"No Employee Wage Limit\")");
      // The wage base counts the year's unemployment wages in the state (those paid before the program
      // kept the employee's checks too) and, where the state's rule says so, those of the other states.
      Decimal elsewhere;
      if (!sutaRoom.count(u)) {
        const Decimal others = emplUnempElsewhere(ytd, u);
        if (!others.isZero()) {
          const std::string rule = unemploymentBaseRule(u, year);
          if (rule.empty())
            return emplMissing(r, where + " does not say whether its unemployment wage base counts the wages paid in "
                                          "other states, and the program carries no rule of " + u + " for " +
                                          std::to_string(year) + ": choose it on the state's \"Unemployment & "
                                          "Disability\" tab in State Setup");
          if (rule == "Y") elsewhere = others;
        }
        sutaRoom[u] = emplRoomOf(limit, emplUnempOf(ytd, u) + elsewhere);
      }
      o.sutaWages = sutaRoom[u].take(sutaSubject[i]).round(16);
      EmplSuta& once = sutaOnce[u];
      once.rate = figureRate(rate);
      once.lines.push_back(i);
      once.wages.push_back(o.sutaWages);
      Decimal employeeWages;
      if (rateE > 0) {
        // The employee's limit counts the year's unemployment wages, or the year's pay in the state
        // when it is above the employer's limit (which caps those wages).
        // The other states' wages count as they do in the employer's base.
        const bool within = limit.sign() > 0 && limitE <= limit;
        const auto& used = within ? ytd.suta : ytd.sutaPay;
        if (!sutaEmpleRoom.count(u)) {
          const Decimal before = ytd.prior.count(u) ? ytd.prior.at(u) : Decimal();
          sutaEmpleRoom[u] =
              allWages ? EmplRoom{} : emplRoomOf(limitE, (used.count(u) ? used.at(u) : Decimal()) + before + elsewhere);
        }
        employeeWages = sutaEmpleRoom[u].take(sutaSubject[i]);
        once.rateE = figureRate(rateE);
      }
      once.wagesE.push_back(employeeWages);
    }

    // Workers compensation of the line's code and state, unless its pay type is exempt. ("Force WC
    // Code Match", PRE:WCExempt, is a rule of the timesheet lines' codes, not an exemption.)
    const bool wcExempt = i < terms.size() && terms[i].exWC, lbExempt = i < terms.size() && terms[i].exLB;
    o.wcId = wcExempt ? std::string() : emplOr(l.wcId, PRE.WComp.clip());
    if (!o.wcId.empty()) {
      o.wcState = rt::upper(emplOr(l.wcState, emplOr(PRE.WCompState.clip(), r.taxState)));
      const std::string& s = o.wcState;
      if (s.empty()) return emplMissing(r, "workers compensation code " + o.wcId + " has no state");
      if (!emplInsuranceRates(true, s, o.wcId, o.wcEmplrRate, o.wcEmpleRate))
        return emplMissing(r, "the setup has no workers compensation rate (PRStWC) for code " + o.wcId + " in state " + s);
      if (!emplState(r, s, "workers compensation")) return false;
      if (!wcYear.count(s)) {
        // The employee's own limit in the state, where set, in place of the state's.
        const Decimal own = emplOwnLimit(in.employee, s, true);
        const Decimal limit = own.sign() > 0 ? own : PRS.WCWageLimit.value();
        wcYear[s] = emplRoomOf(limit, ytd.wc.count(s) ? ytd.wc.at(s) : Decimal());
        wcPeriod[s] = emplRoomOf(PRS.WCPayPeriodLimit.value(), Decimal());
      }
      const EmplInsurance x = emplInsurance(PRS.WCBase, o.wcEmplrRate, o.wcEmpleRate, PRS.WCModFactor.value(), wcSubject[i],
                                            hours, l.regHours, o.regRate, wcYear[s], wcPeriod[s]);
      o.wcGross = x.gross;
      o.wcEmplr = x.employer;
      o.wcEmple = x.employee;
      o.addWcEmplr = figureMoney(hours * figureRate(PRS.AddWCEmployerRate));
      o.addWcEmple = figureMoney(hours * figureRate(PRS.AddWCEmployeeRate));
    }

    // General liability of the line's code and state.
    o.liabId = lbExempt ? std::string() : emplOr(l.liabId, PRE.Liability.clip());
    if (!o.liabId.empty()) {
      o.lbState = rt::upper(emplOr(l.lbState, emplOr(PRE.LBState.clip(), r.taxState)));
      const std::string& s = o.lbState;
      if (s.empty()) return emplMissing(r, "liability code " + o.liabId + " has no state");
      if (!emplInsuranceRates(false, s, o.liabId, o.lbEmplrRate, o.lbEmpleRate))
        return emplMissing(r, "the setup has no liability rate (PRStLiab) for code " + o.liabId + " in state " + s);
      if (!emplState(r, s, "liability")) return false;
      if (!lbYear.count(s)) {
        const Decimal own = emplOwnLimit(in.employee, s, false);
        const Decimal limit = own.sign() > 0 ? own : PRS.LBWageLimit.value();
        lbYear[s] = emplRoomOf(limit, ytd.lb.count(s) ? ytd.lb.at(s) : Decimal());
        lbPeriod[s] = emplRoomOf(PRS.LBPayPeriodLimit.value(), Decimal());
      }
      const EmplInsurance x = emplInsurance(PRS.LBBase, o.lbEmplrRate, o.lbEmpleRate, PRS.LBModFactor.value(), lbSubject[i],
                                            hours, l.regHours, o.regRate, lbYear[s], lbPeriod[s]);
      o.lbGross = x.gross;
      o.lbEmplr = x.employer;
      o.lbEmple = x.employee;
    }
  }
  emplFutaOnceARate(r);
  emplSutaOnceAState(r, sutaOnce);
  for (const PayLineOut& o : r.lines) {
    r.futa += o.futaAccrual;
    r.futaWages += o.futaWages;
    r.sutaWages += o.sutaWages;
    r.sutaAccrued += o.sutaAccrual;
    r.sutaWithheld += o.sutaWithheld;
    r.wcWages += o.wcGross;
    r.wcAccrued += o.wcEmplr + o.addWcEmplr;
    r.wcWithheld += o.wcEmple + o.addWcEmple;
    r.lbWages += o.lbGross;
    r.lbAccrued += o.lbEmplr;
    r.lbWithheld += o.lbEmple;
  }
  r.sutaWages = r.sutaWages.round(2);
  r.wcWages = r.wcWages.round(2);
  r.lbWages = r.lbWages.round(2);
  return true;
}

void setCarriedUnemploymentRule(CarriedUnempRule rule) { emplCarriedRule() = rule; }

std::string unemploymentBaseRule(const std::string& state, long year) {
  const std::string own = rt::upper(PRS.UnempOtherStates.clip());
  if (own == "Y" || own == "N") return own;
  const CarriedUnempRule carried = emplCarriedRule();
  const std::string rule = carried ? rt::upper(carried(rt::upper(state), static_cast<int>(year))) : std::string();
  return rule == "Y" || rule == "N" ? rule : std::string();
}

std::vector<Decimal> employerLineBase(const EntryContext& c) {
  const EntryInput& in = c.in;
  const PayResult& r = c.r;
  std::vector<Decimal> base;
  for (std::size_t i = 0; i < r.lines.size() && i < in.lines.size(); ++i) {
    const PayLine& l = in.lines[i];
    const PayLineOut& o = r.lines[i];
    const bool pay = l.recordType == 1 || l.recordType == 2 || l.recordType == 6 || (l.recordType == 3 && !l.nonTaxable);
    const bool adjustment = i < c.terms.size() && c.terms[i].ssAdjustment;
    base.push_back(!pay || adjustment ? Decimal()
                        : (l.recordType == 1 || l.recordType == 2 ? o.reg + o.ovt + o.premium : o.amount) + o.taxableFr);
  }
  return base;
}

bool employerSide(EntryContext& c) {
  const EntryInput& in = c.in;
  PayResult& r = c.r;
  const std::vector<Decimal> base = employerLineBase(c);
  Decimal wcFringes;
  for (const PayFringe& f : r.fringes)
    if (!f.employee && f.workersComp) wcFringes += f.amount;
  EmployerSubject subject{c.taxed, c.taxed, r.gross + wcFringes, c.taxed};
  for (const DedCalc& d : c.deds) {
    if (d.accrual || d.ofNet) continue;
    if (d.exFuta) subject.futa -= d.amount;
    if (d.exSuta) subject.suta -= d.amount;
    if (d.exWC) subject.wc -= d.amount;
    if (d.exLB) subject.lb -= d.amount;
  }
  // Pay of a type exempt from federal or state unemployment, workers compensation or liability.
  for (std::size_t i = 0; i < c.terms.size() && i < in.lines.size(); ++i) {
    const LineTerms& t = c.terms[i];
    const PayLine& l = in.lines[i];
    // The tips the employee kept and reported are FUTA wages as they are federal, Social Security and
    // Medicare wages (lines.cpp), on the line that bore them; state unemployment is left to its own rules.
    if (t.tips && (l.recordType == 3 || l.recordType == 2)) subject.futa += l.tips;
    if ((l.recordType != 3 && l.recordType != 2) || l.nonTaxable || t.ssAdjustment) continue;
    // a hand check's distribution line (a converted timesheet's other pay): its earnings
    const Decimal pay =
        l.recordType == 2 && i < r.lines.size() ? r.lines[i].reg + r.lines[i].ovt + r.lines[i].premium : l.amount;
    if (t.exFuta) subject.futa -= pay;
    if (t.exSuta) subject.suta -= pay;
    if (t.exWC) subject.wc -= pay;
    if (t.exLB) subject.lb -= pay;
  }
  subject.futa = figureMax0(subject.futa);
  subject.suta = figureMax0(subject.suta);
  subject.wc = figureMax0(subject.wc);
  subject.lb = figureMax0(subject.lb);
  readCompanyRecord();
  PRE.EmployeeID = in.employee;
  if (!getEmployeeRow()) return false;
  if (!employerFigures(in, base, subject, c.year, r, c.terms, c.stateLineWeights)) return false;
  if (in.handCheck) {
    // A hand check was written with the employee's shares its lines carry.
    for (std::size_t i = 0; i < r.lines.size() && i < in.lines.size(); ++i) {
      PayLineOut& o = r.lines[i];
      o.sutaWithheld = in.lines[i].sutaWithheld;
      o.wcEmple = in.lines[i].wcWithheld;
      o.addWcEmple = Decimal();
      o.lbEmple = in.lines[i].lbWithheld;
    }
    r.sutaWithheld = r.wcWithheld = r.lbWithheld = Decimal();
    for (const PayLineOut& o : r.lines) {
      r.sutaWithheld += o.sutaWithheld;
      r.wcWithheld += o.wcEmple;
      r.lbWithheld += o.lbEmple;
    }
  }
  return true;
}

}  // namespace suite::pay
