// The pay lines' earnings, what their pay types and special options do to the check, and the
// timesheet line as the posting reads it.
#include "platform/gross/lines.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/data/tables.h"
#include "platform/gross/deductions.h"
#include "platform/gross/employer.h"
#include "platform/gross/federal.h"
#include "platform/gross/figures.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/states.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

long employeePayPeriods() {
  return PRE.PayPeriods.value().toInt() > 0 ? long(PRE.PayPeriods.value().toInt()) : 52;
}

void lineEarnings(const EntryInput& in, PayResult& r, std::vector<DedCalc>* oneTime, const std::vector<LineTerms>* terms) {
  const long periods = employeePayPeriods();
  std::vector<LineTerms> own;
  if (!terms) {
    own = lineTermsOf(in);
    terms = &own;
  }
  for (std::size_t at = 0; at < in.lines.size(); ++at) {
    const PayLine& l = in.lines[at];
    switch (l.recordType) {
      case 1:
      case 2: {
        const double reg = l.regRate != 0 ? l.regRate : double(PRE.RegularRate);
        const double ovt = l.ovtRate != 0 ? l.ovtRate : double(PRE.OvertimeRate);
        const double prm = l.premiumRate != 0 ? l.premiumRate : double(PRE.PremiumRate);
        PayLineOut o;
        o.regRate = reg;
        o.ovtRate = ovt;
        o.premiumRate = prm;
        o.reg = figureMoney(l.regHours * Decimal::fromDouble(reg, 6));
        o.ovt = figureMoney(l.ovtHours * Decimal::fromDouble(ovt, 6));
        o.premium = figureMoney(l.premiumHours * Decimal::fromDouble(prm, 6));
        // A hand check's line states its pay: the amount, whatever its hours and rates give (a
        // user who may not see rates enters the amount alone). The regular earnings take what the
        // overtime and premium earnings leave of it.
        if (l.recordType == 2 && !l.amount.isZero() && l.amount != o.reg + o.ovt + o.premium) {
          if ((o.ovt + o.premium).sign() != 0 && o.ovt + o.premium <= l.amount) {
            o.reg = l.amount - o.ovt - o.premium;
          } else {
            o.reg = l.amount;
            o.ovt = o.premium = Decimal();
          }
        }
        // A hand check's non-taxable line (a converted timesheet's non-taxable other pay) is paid
        // with the check and is no one's wages, as its other pay line was.
        if (l.recordType == 2 && l.nonTaxable) {
          o.amount = o.reg + o.ovt + o.premium;
          o.reg = o.ovt = o.premium = Decimal();
          r.nonTaxPay += o.amount;
        }
        r.lines.push_back(o);
        r.regHours += l.regHours;
        r.ovtHours += l.ovtHours;
        r.premiumHours += l.premiumHours;
        r.regEarnings += o.reg;
        r.ovtEarnings += o.ovt;
        r.premiumEarnings += o.premium;
        break;
      }
      case 6: {
        PayLineOut o;
        o.amount = !l.amount.isZero() ? l.amount : figureMoney(PRE.YearlySalary.value() / Decimal(periods));
        r.lines.push_back(o);
        r.regEarnings += o.amount;
        // The hours the salary was entered with are the check's hours, as an hourly line's are.
        r.regHours += l.regHours;
        r.ovtHours += l.ovtHours;
        r.premiumHours += l.premiumHours;
        break;
      }
      case 3:
      case 4: {
        PayLineOut o;
        o.amount = l.amount;
        r.lines.push_back(o);
        // The Social Security withholding adjustment is no pay: it corrects the tax withheld.
        if (at < terms->size() && (*terms)[at].ssAdjustment) break;
        if (l.recordType == 4 || l.nonTaxable) r.nonTaxPay += l.amount;
        else r.otherPay += l.amount;
        break;
      }
      case 5: {
        r.lines.push_back(PayLineOut{});
        if (oneTime) oneTime->push_back(fixedDeduction(l.dedNumber, l.amount));
        break;
      }
      default:
        r.lines.push_back(PayLineOut{});
        break;
    }
  }
  linesEarningsOnceARate(in, r);
  r.gross = r.regEarnings + r.ovtEarnings + r.premiumEarnings + r.otherPay;
}

void linesEarningsOnceARate(const EntryInput& in, PayResult& r) {
  // A part: a line's regular, overtime or premium hours at their rate.
  struct Part {
    std::size_t line;
    int kind;   // 0 regular, 1 overtime, 2 premium
    Decimal hours;
  };
  std::map<std::pair<std::string, int>, std::vector<Part>> byRate;   // (the rate's text, the hours' sign)
  std::map<std::pair<std::string, int>, Decimal> rates;
  for (std::size_t i = 0; i < in.lines.size() && i < r.lines.size(); ++i) {
    if (in.lines[i].recordType != 1) continue;
    const PayLine& l = in.lines[i];
    const PayLineOut& o = r.lines[i];
    const Decimal hours[3] = {l.regHours, l.ovtHours, l.premiumHours};
    const double rate[3] = {o.regRate, o.ovtRate, o.premiumRate};
    for (int k = 0; k < 3; ++k) {
      if (hours[k].isZero()) continue;
      const Decimal at = Decimal::fromDouble(rate[k], 6);
      const std::pair<std::string, int> key{at.toString(6), hours[k].sign()};
      byRate[key].push_back({i, k, hours[k]});
      rates[key] = at;
    }
  }
  for (const auto& [key, parts] : byRate) {
    if (parts.size() < 2) continue;
    Decimal hours;
    std::vector<Decimal> weights;
    for (const Part& p : parts) {
      hours += p.hours;
      weights.push_back(p.hours);
    }
    const std::vector<Decimal> shares = splitByWeights(figureMoney(hours * rates.at(key)), weights);
    for (std::size_t k = 0; k < parts.size(); ++k) {
      PayLineOut& o = r.lines[parts[k].line];
      Decimal& pay = parts[k].kind == 0 ? o.reg : parts[k].kind == 1 ? o.ovt : o.premium;
      Decimal& sum = parts[k].kind == 0 ? r.regEarnings : parts[k].kind == 1 ? r.ovtEarnings : r.premiumEarnings;
      sum += shares[k] - pay;
      pay = shares[k];
    }
  }
}

namespace {

// The built-in pay type whose line corrects the Social Security withheld (its name is the system's own).
constexpr const char* kLinesSocialSecurityAdjustment = "Social Security Withholding Adjustment";

// The pay of a line that the taxes see: other pay of a taxable line, or a hand check's taxable
// distribution line, which states its pay and keeps the pay type of the timesheet line it was
// converted from (an hourly or salary line has no pay type).
Decimal linesTaxablePay(const PayLine& l) {
  return (l.recordType == 3 || l.recordType == 2) && !l.nonTaxable ? l.amount : Decimal();
}

}  // namespace

std::vector<LineTerms> lineTermsOf(const EntryInput& in) {
  std::vector<LineTerms> terms(in.lines.size());
  std::map<std::uint32_t, LineTerms> types;
  std::unique_ptr<db::OpenTables> open;
  for (std::size_t i = 0; i < in.lines.size(); ++i) {
    const PayLine& l = in.lines[i];
    // other pay, and a hand check's distribution line converted from it
    if (l.otherPayId == 0 || l.recordType < 2 || l.recordType > 4) continue;
    auto it = types.find(l.otherPayId);
    if (it == types.end()) {
      if (!open) open = std::make_unique<db::OpenTables>(std::initializer_list<db::File*>{&PRO.file()});
      LineTerms t;
      db::clear(PRO.file());
      PRO.RecordID = l.otherPayId;
      if (db::get(PRO.KEYRECORDID)) {
        t.exFed = PRO.ExemptFedTax == 1;
        t.exState = PRO.ExemptStateTax == 1;
        t.exLocal = PRO.ExemptLocalTax == 1;
        t.exSDI = PRO.ExemptSDI == 1;
        t.exFuta = PRO.ExemptFUTA == 1;
        t.exSuta = PRO.ExemptSUTA == 1;
        t.exWC = PRO.ExemptWComp == 1;
        t.exLB = PRO.ExemptLiability == 1;
        t.exSS = PRO.ExemptSocialSecurity == 1;
        t.exMC = PRO.ExemptMedicare == 1;
        t.tips = PRO.Tips == 1;
        t.ssAdjustment = !t.tips && PRO.Description.clip() == kLinesSocialSecurityAdjustment;
        t.payType = l.otherPayId;
      }
      it = types.emplace(l.otherPayId, t).first;
    }
    terms[i] = it->second;
    // A hand check takes the Social Security it was written with: its line is pay as written.
    if (l.recordType == 2) terms[i].ssAdjustment = false;
  }
  return terms;
}

Decimal lineKeptTips(const PayLine& l, const LineTerms& t) {
  return t.tips && (l.recordType == 3 || l.recordType == 2) ? l.tips : Decimal();
}

Decimal lineStateTips(const PayLine& l, const LineTerms& t) { return t.exState ? Decimal() : lineKeptTips(l, t); }

Decimal lineLocalTips(const PayLine& l, const LineTerms& t) { return t.exLocal ? Decimal() : lineKeptTips(l, t); }

namespace {

// The company's own rules of deductions and pay types for localities (PRLOCEX), read once under a
// posting's SetupReadOnce (afresh without one).
struct LinesLocalityRules {
  std::uint64_t scope = 0;
  bool read = false;
  std::vector<PRLOCEX_Record> rows;
};

const std::vector<PRLOCEX_Record>& linesLocalityRules() {
  thread_local LinesLocalityRules kept;
  const std::uint64_t scope = setupReadOnceScope();
  if (kept.read && scope != 0 && scope == kept.scope) return kept.rows;
  kept = LinesLocalityRules{scope, true, {}};
  const db::OpenTables opened({&PRLX.file()});
  const PRLOCEX_Record keep = PRLX.record();
  db::clear(PRLX.file());
  if (db::set(PRLX.file()))
    while (db::next(PRLX.file())) kept.rows.push_back(PRLX.record());
  PRLX.record() = keep;
  return kept.rows;
}

}  // namespace

int localityOwnRule(const char* kind, std::uint32_t number, const std::string& local) {
  if (number == 0 || local.empty()) return -1;
  for (const PRLOCEX_Record& r : linesLocalityRules())
    if (r.Kind.clip() == kind && std::uint32_t(r.Number) == number && rt::equalNoCase(r.LocalID.clip(), local))
      return r.Exempt != 0 ? 1 : 0;
  return -1;
}

bool linePayExemptFromLocality(const LineTerms& t, const LocalityBase& l) {
  if (const int own = localityOwnRule("P", t.payType, l.id); own >= 0) return own == 1;
  switch (l.base) {
    case 'M': return t.exMC;
    case 'W':
    case 'E': return t.exState;
    default: return t.exLocal;
  }
}

Decimal lineLocalityWages(const EntryContext& c, const LocalityBase& l, std::vector<Decimal>& weights) {
  weights = employerLineBase(c);
  weights.resize(std::min(c.r.lines.size(), c.in.lines.size()));
  Decimal wages = c.taxed;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const PayLine& line = c.in.lines[i];
    const LineTerms t = i < c.terms.size() ? c.terms[i] : LineTerms{};
    if (linePayExemptFromLocality(t, l)) {
      // its pay is none of the locality's wages, nor are the tips kept on it
      wages -= t.ssAdjustment ? Decimal() : linesTaxablePay(line);
      weights[i] = Decimal();
      continue;
    }
    const Decimal tips = lineKeptTips(line, t);
    wages += tips;
    weights[i] += tips;
  }
  return figureMax0(wages);
}

bool lineTakesStateWages(const PayLine& l, const LineTerms& t) {
  const bool pay = l.recordType == 1 || l.recordType == 2 || l.recordType == 6 || (l.recordType == 3 && !l.nonTaxable);
  return pay && !t.ssAdjustment && !t.exState;
}

void lineTaxWages(EntryContext& c) {
  PayResult& r = c.r;
  TaxWages& w = c.wages;
  Decimal tips, stateTips, localTips;
  for (std::size_t i = 0; i < c.in.lines.size() && i < c.terms.size(); ++i) {
    const PayLine& l = c.in.lines[i];
    const LineTerms& t = c.terms[i];
    // Pay of a type exempt from a tax is not that tax's wages.
    const Decimal pay = t.ssAdjustment ? Decimal() : linesTaxablePay(l);
    if (t.exFed) w.fed -= pay;
    if (t.exSS) w.ss -= pay;
    if (t.exMC) w.mc -= pay;
    if (t.exFed) r.fedExemptPay += pay;
    if (t.exSS) r.ssExemptPay += pay;
    if (t.exMC) r.mcExemptPay += pay;
    if (t.exFuta) r.futaExemptPay += pay;
    if (t.exState) w.state -= pay;
    if (t.exLocal) w.local -= pay;
    // Tips: what the employer collected and paid (the line's amount) is pay, wages as any other pay;
    // what the employee kept is reported to him as wages of federal income tax, Social Security and
    // Medicare, and paid by no one; the states and localities that tax them take them too, unless the
    // tips' pay type is exempt from their tax. The reported tips are those kept (W-2 box 7, Form 941
    // line 5b), so that the collected ones are never counted in the wages and the tips both.
    if (t.tips && (l.recordType == 3 || l.recordType == 2)) {
      r.reportedTips += l.tips;
      tips += l.tips;
      stateTips += lineStateTips(l, t);
      if (i < c.stateLineWeights.size()) c.stateLineWeights[i] += lineStateTips(l, t);
      localTips += lineLocalTips(l, t);
    }
  }
  w.fed = figureMax0(w.fed + tips);
  w.ss = figureMax0(w.ss + tips);
  w.mc = figureMax0(w.mc + tips);
  w.state = figureMax0(w.state + stateTips);
  w.local = figureMax0(w.local + localTips);
  r.fedWages = w.fed;
  r.stateWages = w.state;
  r.localWages = w.local;
}

void lineStandardDeductions(EntryContext& c) {
  bool pay = false;
  for (std::size_t i = 0; i < c.in.lines.size(); ++i) {
    const PayLine& l = c.in.lines[i];
    if (l.recordType == 5 || (i < c.terms.size() && c.terms[i].ssAdjustment)) continue;
    if (!l.noStandardDeductions) return;
    pay = true;
  }
  if (!pay) return;
  // The employee's own rows come first in the check's deductions, before the entry's one-time
  // deductions and the union fringes.
  const std::size_t own = c.fringeDeductionsAt >= c.oneTime.size() ? c.fringeDeductionsAt - c.oneTime.size() : 0;
  c.deds.erase(c.deds.begin(), c.deds.begin() + static_cast<std::ptrdiff_t>(std::min(own, c.deds.size())));
  c.fringeDeductionsAt -= std::min(own, c.fringeDeductionsAt);
}

void lineSocialSecurityAdjustment(EntryContext& c) {
  PayResult& r = c.r;
  r.ssTips = std::min(r.reportedTips, r.ssWages);
  if (c.in.handCheck) return;
  for (std::size_t i = 0; i < c.in.lines.size() && i < c.terms.size(); ++i)
    if (c.terms[i].ssAdjustment && c.in.lines[i].recordType == 3) r.ss -= c.in.lines[i].amount;
}

void lineSpecialWithholding(EntryContext& c) {
  if (c.in.handCheck) return;
  PayResult& r = c.r;
  struct Projected {
    Decimal annual, fed, state;
  };
  Decimal fedOut, stateOut, fedGiven, stateGiven;
  std::vector<Projected> projected;
  bool special = false;
  for (std::size_t i = 0; i < c.in.lines.size() && i < c.terms.size(); ++i) {
    const PayLine& l = c.in.lines[i];
    const LineTerms& t = c.terms[i];
    // other pay, or a hand check's distribution line that carries the options (a converted timesheet's)
    if ((l.recordType != 3 && l.recordType != 4 && l.recordType != 2) || t.ssAdjustment) continue;
    const Decimal own = l.recordType == 2 ? (l.nonTaxable ? Decimal() : l.amount) : linesTaxablePay(l);
    const Decimal pay = own + (t.tips ? l.tips : Decimal());
    const Decimal fed = t.exFed ? Decimal() : pay, state = t.exState ? Decimal() : own + lineStateTips(l, t);
    if (l.specialType == "S") {
      special = true;
      fedOut += fed;
      stateOut += state;
      fedGiven += l.fedWithholding;
      stateGiven += l.stateWithholding;
    } else if (l.specialType == "C" && l.projectedAnnual.sign() > 0) {
      special = true;
      fedOut += fed;
      stateOut += state;
      projected.push_back({l.projectedAnnual, fed, state});
    }
  }
  if (!special) return;
  // The income taxes again, on the wages of the other lines, then the special lines' own.
  const TaxWages wages = c.wages;
  const long periods = c.periods;
  const std::string missing = r.missing;
  c.wages.fed = figureMax0(wages.fed - fedOut);
  c.wages.state = figureMax0(wages.state - stateOut);
  r.federal = Decimal();
  federalIncomeTax(c);
  Decimal federal = r.federal;
  r.state = Decimal();
  stateTaxes(c);
  Decimal state = r.state;
  // Projected wages: the annual tax of the projection and the line's pay, less the projection's.
  c.periods = 1;
  for (const Projected& p : projected) {
    const auto annual = [&](Decimal TaxWages::*which, const Decimal& amount, bool fed) {
      c.wages = wages;
      c.wages.*which = amount;
      if (fed) {
        r.federal = Decimal();
        federalIncomeTax(c);
        return r.federal;
      }
      r.federal = federal;
      r.state = Decimal();
      stateTaxes(c);
      return r.state;
    };
    federal += figureMax0(annual(&TaxWages::fed, p.annual + p.fed, true) - annual(&TaxWages::fed, p.annual, true));
    state += figureMax0(annual(&TaxWages::state, p.annual + p.state, false) - annual(&TaxWages::state, p.annual, false));
  }
  c.periods = periods;
  c.wages = wages;
  r.federal = federal + fedGiven;
  r.state = state + stateGiven;
  r.missing = missing;
}

PayLine timesheetPayLine() {
  PayLine l;
  l.recordType = PRTD.RecordType;
  l.regHours = PRTD.RegHours.value();
  l.ovtHours = PRTD.OvtHours.value();
  l.premiumHours = PRTD.PremiumHours.value();
  l.amount = PRTD.Amount.value();
  l.regRate = PRTD.RegRate;
  l.ovtRate = PRTD.OvtRate;
  l.premiumRate = PRTD.PremiumRate;
  l.nonTaxable = PRTD.NonTaxable != 0;
  l.dedNumber = PRTD.DedNumber;
  l.wcId = PRTD.WCID.clip();
  l.wcState = PRTD.WCState.clip();
  l.liabId = PRTD.LiabID.clip();
  l.lbState = PRTD.LBState.clip();
  l.unempState = PRTD.UnempState.clip();
  l.state = rt::upper(PRTD.State.clip());
  l.certId = PRTD.CertID.clip();
  l.frTable = PRTD.FRTable;
  l.noFringes = PRTD.NoFringes != 0;
  l.sutaWithheld = PRTD.SUTAWithheld.value();
  l.wcWithheld = PRTD.WCWithheld.value();
  l.lbWithheld = PRTD.LBWithheld.value();
  l.otherPayId = PRTD.OtherPayID;
  l.tips = PRTD.Tips.value();
  l.specialType = rt::upper(PRTD.SpecialType.clip());
  l.projectedAnnual = PRTD.ProjectedAnnual.value();
  l.fedWithholding = PRTD.FedWithholdingAmount.value();
  l.stateWithholding = PRTD.StateWithholdingAmount.value();
  l.noStandardDeductions = PRTD.NoStandardDeductions != 0;
  l.noVacation = PRTD.NoVacation != 0;
  l.noSickPay = PRTD.NoSickPay != 0;
  l.noPension = PRTD.NoPension != 0;
  l.locality = rt::upper(PRTD.Locality.clip());
  l.locality2 = rt::upper(PRTD.Locality2.clip());
  l.locality3 = rt::upper(PRTD.Locality3.clip());
  return l;
}

std::string lineSpecifiedWithholdingProblem(const std::string& specialType, const Decimal& pay,
                                            const Decimal& federal, const Decimal& state, std::string* field) {
  if (rt::upper(rt::clip(specialType)) != "S") return {};
  const auto named = [field](const char* name, std::string text) {
    if (field) *field = name;
    return text;
  };
  if (federal.sign() < 0)
    return named("FedWithholdingAmount", "\"Amount of Federal Tax to Withhold\" is below 0.00");
  if (state.sign() < 0) return named("StateWithholdingAmount", "\"Amount of State Tax to Withhold\" is below 0.00");
  if (federal + state > pay)
    return named("FedWithholdingAmount", "\"Amount of Federal Tax to Withhold\" and \"Amount of State Tax to Withhold\" (" +
                                             (federal + state).toString(2) + ") are more than the line's pay (" +
                                             pay.toString(2) + ")");
  return {};
}

}  // namespace suite::pay
