// Local income taxes: each locality that a pay line carries, over its own bracket lines, on the wages
// of the lines carrying it.
#include "platform/gross/locals.h"

#include <algorithm>
#include <array>

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/deductions.h"
#include "platform/gross/employer.h"
#include "platform/gross/figures.h"
#include "platform/gross/lines.h"
#include "platform/gross/local_amounts.h"
#include "platform/gross/local_credit.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/states/methods.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

std::vector<std::string> checkLocalities(const EntryContext& c) {
  std::vector<std::string> locals;
  locals.reserve(3);
  const auto add = [&](const std::string& id) {
    if (!id.empty() && std::find(locals.begin(), locals.end(), id) == locals.end()) locals.push_back(id);
  };
  for (const PayLine& l : c.in.lines) {
    add(l.locality);
    add(l.locality2);
    add(l.locality3);
  }
  return locals;
}

bool localityStopsStateTax(bool noStateTax, const std::string& localityState, const std::string& taxState) {
  if (!noStateTax) return false;
  return localityState.empty() || rt::upper(localityState) == rt::upper(taxState);
}

bool localitiesStopStateTax(const EntryContext& c) {
  for (const std::string& id : checkLocalities(c)) {
    PRLO.LocalID = id;
    if (getLocalityRow() && localityStopsStateTax(PRLO.NoStateTax != 0, PRLO.StateID.clip(), c.r.taxState))
      return true;
  }
  return false;
}

namespace {

// The state figures of the check for the locality's state (else the check's tax state); null where that
// state was not figured on the check.
const EntryContext::StateWagesLetOff* localStateFigured(const EntryContext& c, const std::string& localityState) {
  const std::string state = rt::upper(localityState.empty() ? c.r.taxState : localityState);
  for (const EntryContext::StateWagesLetOff& f : c.stateWagesLetOff)
    if (rt::upper(f.state) == state) return &f;
  return nullptr;
}

// The locality's part of `whole`, a figure its state figured on the state's lines (their wages, their
// tax): all of it where the locality's lines are all the lines of that state with local wages, else the
// locality's share of those lines' local wages.
Decimal localShareOfState(const EntryContext& c, const std::string& stateId, const Decimal& whole,
                          const Decimal& localityWages, const std::vector<Decimal>& lineLocalWages) {
  Decimal ofState;
  for (std::size_t i = 0; i < lineLocalWages.size() && i < c.in.lines.size(); ++i) {
    const std::string lineState = c.in.lines[i].state.empty() ? c.r.taxState : c.in.lines[i].state;
    if (rt::upper(lineState) == rt::upper(stateId)) ofState += lineLocalWages[i];
  }
  if (ofState.isZero() || localityWages >= ofState) return whole;
  return (whole * localityWages / ofState).round(2);
}

// The exclusion a locality's steps let off one period's wages (Yonkers' non-resident earnings tax): the
// step with the highest minimum at or below the wages, its annual figures brought to the pay period
// and rounded to the dollar as the locality's per-period tables print them (3,000 a year is 58 a week,
// from 4,000 a year: 77 a week). No step: nothing. A step letting off more than the wages leaves no
// tax (the first step's "no tax withheld").
Decimal localPeriodExclusion(const std::vector<TaxBracket>& lines, const Decimal& wages, long periods) {
  if (periods <= 0) return {};
  const Decimal per(periods);
  const TaxBracket* at = nullptr;
  for (const TaxBracket& l : lines)
    if (l.type == kLocalLineExclusion && (l.minimum / per).round(0) <= wages && (!at || at->minimum <= l.minimum))
      at = &l;
  return at ? (at->amount / per).round(0) : Decimal();
}

// An annual allowance of the employee's locality certificate (his status's deduction, one exemption)
// as it comes off the wages made annual: the period's allowance as the tables of the locality's state
// (else the check's tax state) print it, times the periods (New York City's Table A: weekly married
// 105.75, an exemption 19.25); the annual amount itself where that state prints none (Detroit's 600).
Decimal localAllowanceOfYear(const std::string& localityState, const std::string& taxState, const Decimal& annual,
                             long periods) {
  if (annual.isZero() || periods <= 0) return annual;
  const StateMethod* method = stateMethodOf(localityState.empty() ? taxState : localityState);
  if (!method || !method->localAllowance) return annual;
  return method->localAllowance(annual, periods) * Decimal(periods);
}

}  // namespace

namespace {

// The locality in PRLO as its tax base reads it: its letter (blank: gross pay) and its state (else the
// check's tax state).
LocalityBase localBaseOf(const EntryContext& c) {
  LocalityBase b;
  b.id = PRLO.LocalID.clip();
  const std::string letter = rt::upper(PRLO.TaxBase.clip());
  b.base = letter.empty() ? 'G' : letter[0];
  b.state = PRLO.StateID.clip().empty() ? c.r.taxState : PRLO.StateID.clip();
  return b;
}

// Each line's wages of the locality `b`: the check's wages it taxes (gross pay, its Medicare wages or its
// state's wages, as its base says, less the pay and the pre-tax deductions that base or the locality's
// own rules exempt) shared over the lines by their part of them; none on a line not carrying it. A tax
// on the federal or the state tax shares them by the gross pay's rules.
std::vector<Decimal> localLineWages(const EntryContext& c, LocalityBase b) {
  if (b.base == 'F' || b.base == 'S') b.base = 'G';
  std::vector<Decimal> weights;
  const Decimal wages = figureMax0(lineLocalityWages(c, b, weights) - deductionsExemptFromLocality(c, b));
  std::vector<Decimal> share = splitByWeights(wages, weights);
  for (std::size_t i = 0; i < share.size(); ++i)
    if (i >= c.r.lines.size() || !c.r.lines[i].carriesLocality(b.id)) share[i] = Decimal();
  return share;
}

}  // namespace

void localTaxes(EntryContext& c) {
  PayResult& r = c.r;
  const EntryInput& in = c.in;
  const std::size_t n = std::min(r.lines.size(), in.lines.size());
  // Each line's localities in the order it names them, each once, in its first slots.
  for (std::size_t i = 0; i < n; ++i) {
    PayLineOut& o = r.lines[i];
    std::array<std::string, 3> ids;
    std::size_t named = 0;
    for (const std::string* id : {&in.lines[i].locality, &in.lines[i].locality2, &in.lines[i].locality3})
      if (!id->empty() && std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(named), *id) ==
                              ids.begin() + static_cast<std::ptrdiff_t>(named))
        ids[named++] = *id;
    o.locality = ids[0];
    o.locality2 = ids[1];
    o.locality3 = ids[2];
    o.localWages = o.localWages2 = o.localWages3 = Decimal();
    o.localWith = o.localWith2 = o.localWith3 = Decimal();
  }
  // The lines' wages of the gross pay's rules (a tax on the federal tax takes its part of it by them).
  std::vector<Decimal> grossShare;
  Decimal checkLocalWages;
  {
    LocalityBase gross;
    std::vector<Decimal> weights;
    checkLocalWages = figureMax0(lineLocalityWages(c, gross, weights) - deductionsExemptFromLocality(c, gross));
    grossShare = splitByWeights(checkLocalWages, weights);
    grossShare.resize(n);
  }

  r.localities.clear();
  std::vector<Decimal> additional;
  for (const std::string& id : checkLocalities(c)) {
    additional.emplace_back();
    PayResult::Local loc;
    loc.id = id;
    PRLO.LocalID = id;
    const bool known = getLocalityRow();
    if (known) loc.account = PRLO.WithholdingAccount.clip();
    const LocalityBase b = localBaseOf(c);
    // Its wages on each line carrying it, by its base.
    const std::vector<Decimal> lineWages = known ? localLineWages(c, b) : std::vector<Decimal>(n);
    for (std::size_t i = 0; i < n && i < lineWages.size(); ++i) {
      if (!r.lines[i].carriesLocality(id)) continue;
      r.lines[i].localWagesOf(id) = lineWages[i];
      loc.wages += lineWages[i];
    }
    // The employee's certificate of the locality (his row of it).
    PREL.EmployeeID = in.employee;
    PREL.LocalityID = id;
    const bool certificate = getEmployeeLocalityRow();
    const int exemption = certificate ? int(PREL.ExemptionCertificate) : 0;
    // An exemption certificate covering the locality: nothing withheld for it.
    if (known && !loc.wages.isZero() && exemption != kLocalExempt) {
      // A tax on the federal tax takes the locality's part of it: its wages over the check's local
      // wages. A tax on the state tax (Yonkers' resident surcharge) takes the tax its state's method
      // figured on this check, without the additional withholding the employee asked for (the
      // locality's state, else the check's tax state; a state not figured: nothing), the locality's
      // part of it by the local wages of that state's lines.
      const EntryContext::StateWagesLetOff* state = localStateFigured(c, PRLO.StateID.clip());
      Decimal amount = loc.wages;
      if (b.base == 'F')
        amount = loc.wages == checkLocalWages || checkLocalWages.isZero()
                     ? r.federal
                     : (r.federal * loc.wages / checkLocalWages).round(2);
      else if (b.base == 'S')
        amount = state ? localShareOfState(c, state->state, state->tax, loc.wages, grossShare) : Decimal();
      // A tax on the state's wages less the exemptions (Indiana's counties, Ohio's school districts of
      // the traditional base) lets off the exemptions its state figured for the employee on this check
      // (withheld or not); where the state figured none (no state row, no table), the wages whole.
      Decimal less;
      if (b.base == 'E' && state) less = state->exemptionsAnnual;
      // The employee's certificate of the locality: its exemptions at the locality's amount each and
      // the deduction allowance of its filing status come off wages made annual (each made the period's
      // first where the locality's state prints its allowances a period at a time), and a married
      // employee takes the locality's married lines where it has them.
      const bool married = certificate && rt::upper(PREL.LocalFilingStatus.clip()) == "M";
      // the locality's lines as the posting keeps them with its row, else read
      std::vector<TaxBracket> read;
      const std::vector<TaxBracket>* kept = keptLocalityLines(id);
      if (!kept) read = taxLocalAllLines(id);
      const std::vector<TaxBracket>& schedule = kept ? *kept : read;
      if (b.base != 'F' && b.base != 'S') {
        // The locality's exclusion of the period's wages, where its schedule steps one by the wages.
        amount -= localPeriodExclusion(schedule, amount, c.periods);
        const auto allowance = [&](const Decimal& annual) {
          return localAllowanceOfYear(PRLO.StateID.clip(), c.r.taxState, annual, c.periods);
        };
        if (certificate) less += allowance(PRLO.ExemptionAmount.value()) * PREL.LocalExemptions.value();
        less += allowance(married && PRLO.DeductionMarried.value().sign() > 0 ? PRLO.DeductionMarried.value()
                                                                              : PRLO.DeductionAmount.value());
      }
      const bool marriedLines = married && std::any_of(schedule.begin(), schedule.end(), [](const TaxBracket& l) {
                                  return l.type == kLocalLineMarried;
                                });
      std::vector<TaxBracket> brackets;
      for (const TaxBracket& l : schedule)
        if (l.type == (marriedLines ? kLocalLineMarried : kTaxLineBracket))
          brackets.push_back({l.minimum, l.rate, kTaxLineBracket, {}, l.baseTax});
      // Its rates from a year's wages on, and its flat amounts, by what his year's checks kept of it.
      std::vector<TaxBracket> yearSteps;
      for (const TaxBracket& l : schedule)
        if (l.type == kLocalLineRateAboveYear) yearSteps.push_back(l);
      const bool flat = localHasFlatAmount(schedule);
      const LocalSoFar soFar = flat || !yearSteps.empty() ? localSoFar(c, id) : LocalSoFar();
      // Its rates' tax, rounded once (a residence's credit comes off the exact figure: local_credit).
      const Decimal rateTax =
          localRateTax(brackets, yearSteps, amount, c.periods, less, PRLO.Cumulative != 0, soFar.yearWages);
      Decimal added;
      // Its flat amount a period, a month or a year, on the locality's wages of the check.
      if (flat) added += localFlatAmount(schedule, loc.wages, c.periods, soFar, exemption == kLocalUnderThreshold);
      loc.tax = figureMoney(rateTax) + added;
      loc.exact = rateTax + added;
      // The additional withholding the employee asked for, added after the residence's credit (none of it
      // credited).
      if (certificate && !PREL.AdditionalLocal.value().isZero())
        additional.back() = PREL.AdditionalLocalType == 1 ? figurePercent(r.gross, PREL.AdditionalLocal.value())
                                                          : PREL.AdditionalLocal.value();
    }
    r.localities.push_back(loc);
  }
  // The check's local wages: each line's first locality's.
  r.localWages = Decimal();
  for (std::size_t i = 0; i < n; ++i) r.localWages += r.lines[i].localWages;
  // The employee's locality of residence credits him the tax of the localities he works in, as its rule
  // says.
  localResidenceCredits(r, c.residenceLocality);
  localResidentRateLessWork(r, c.residenceLocality);
  for (std::size_t k = 0; k < r.localities.size() && k < additional.size(); ++k) r.localities[k].tax += additional[k];
  if (in.handCheck) {
    // A hand check keeps the local tax it was written with. Written as a paycheck of its lines would
    // withhold it (its Retrieve's figure), each locality keeps its own tax (the residence city its
    // remainder after its credit, nothing where it takes nothing); written otherwise, the tax is shared
    // over the localities by their wages.
    std::vector<Decimal> wages;
    Decimal figured;
    for (const PayResult::Local& loc : r.localities) {
      wages.push_back(loc.wages);
      figured += loc.tax;
    }
    if (figured != r.local) {
      const std::vector<Decimal> written = splitByWeights(r.local, wages);
      for (std::size_t k = 0; k < r.localities.size(); ++k) r.localities[k].tax = written[k];
    }
  } else {
    r.local = Decimal();
    for (const PayResult::Local& loc : r.localities) r.local += loc.tax;
  }
  if (!r.localities.empty()) r.localAccount = r.localities.front().account;

  // Each locality's tax over the lines carrying it, by their wages of it.
  for (const PayResult::Local& loc : r.localities) {
    std::vector<Decimal> lineWeights(n);
    for (std::size_t i = 0; i < n; ++i)
      if (r.lines[i].carriesLocality(loc.id)) lineWeights[i] = r.lines[i].localWagesOf(loc.id);
    bool anyWage = false;
    for (const Decimal& w : lineWeights) anyWage = anyWage || !w.isZero();
    if (!anyWage)  // no wages to share by: the tax falls on the first line carrying the locality
      for (std::size_t i = 0; i < n; ++i)
        if (r.lines[i].carriesLocality(loc.id)) {
          lineWeights[i] = Decimal(1);
          break;
        }
    const std::vector<Decimal> taxShare = splitByWeights(loc.tax, lineWeights);
    for (std::size_t i = 0; i < n; ++i) {
      if (lineWeights[i].isZero()) continue;
      r.lines[i].localWithOf(loc.id) += taxShare[i];
    }
  }
  // A line keeps its localities where it carries local wages or tax.
  for (std::size_t i = 0; i < n; ++i) {
    PayLineOut& o = r.lines[i];
    if (o.localWages.isZero() && o.localWages2.isZero() && o.localWages3.isZero() && o.localWith.isZero() &&
        o.localWith2.isZero() && o.localWith3.isZero())
      o.locality.clear(), o.locality2.clear(), o.locality3.clear();
  }
}

}  // namespace suite::pay
