// A check whose lines name several withholding states (state_shares.h).
#include "platform/gross/state_shares.h"

#include <algorithm>
#include <optional>

#include "platform/data/tables.h"
#include "platform/gross/certificates.h"
#include "platform/gross/employer.h"
#include "platform/gross/lines.h"
#include "platform/gross/locals.h"
#include "platform/gross/residence.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/state_tax.h"

namespace suite::pay {

using rt::Decimal;

std::string stateOfLine(const PayLine& l, const std::string& taxState) { return l.state.empty() ? taxState : l.state; }

std::vector<PayResult::StateShare> stateSharesOfLines(const EntryContext& c) {
  const PayResult& r = c.r;
  std::vector<Decimal> weight = employerLineBase(c);
  weight.resize(c.in.lines.size());
  bool other = false;
  for (std::size_t i = 0; i < weight.size(); ++i) {
    const LineTerms t = i < c.terms.size() ? c.terms[i] : LineTerms{};
    if (!lineTakesStateWages(c.in.lines[i], t)) weight[i] = Decimal();
    weight[i] += lineStateTips(c.in.lines[i], t);  // the kept tips are its state's wages too
    if (!weight[i].isZero() && stateOfLine(c.in.lines[i], r.taxState) != r.taxState) other = true;
  }
  if (!other) return {};
  // A deduction exempt in some of the lines' states only: the lines' own state wages (deductions.h).
  if (c.stateLineWeights.size() == weight.size()) weight = c.stateLineWeights;
  const std::vector<Decimal> share = splitByWeights(c.wages.state, weight);
  std::vector<PayResult::StateShare> states;
  for (std::size_t i = 0; i < weight.size(); ++i) {
    if (weight[i].isZero()) continue;
    const std::string id = stateOfLine(c.in.lines[i], r.taxState);
    auto at = std::find_if(states.begin(), states.end(), [&](const PayResult::StateShare& s) { return s.id == id; });
    if (at == states.end()) at = states.insert(states.end(), PayResult::StateShare{id, {}, {}, {}});
    at->wages += share[i];
  }
  return states;
}

namespace {

// Whether a locality of the check marked "Do Not Withhold State Taxes" stops the tax of `state`.
bool stateStoppedByLocality(const EntryContext& c, const std::string& state) {
  for (const std::string& id : checkLocalities(c)) {
    PRLO.LocalID = id;
    if (getLocalityRow() && localityStopsStateTax(PRLO.NoStateTax != 0, PRLO.StateID.clip(), state)) return true;
  }
  return false;
}

// The wages `state` taxes of a share of the check: a nonresident's allocation on its certificate (New
// York's IT-2104.1) gives its percent of all his state wages on the check; else the share's own wages.
Decimal stateShareWagesTaxed(EntryContext& c, const PayResult::StateShare& s) {
  if (s.id == employeeResidence()) return s.wages;
  const StateCertificate* cert = stateCertificateOf(c, s.id);
  const std::optional<Decimal> share = cert ? certificateAllocatedWages(stateCertificateForm(s.id), *cert, c.wages.state)
                                            : std::nullopt;
  return share.value_or(s.wages);
}

}  // namespace

bool stateSharesFigured(EntryContext& c, std::vector<PayResult::StateShare>& shares, bool tolerant) {
  PayResult& r = c.r;
  const std::string home = r.taxState;
  const bool resident = !home.empty() && home == employeeResidence();
  const std::string missing = r.missing;
  const auto figure = [&](PayResult::StateShare& s, const Decimal& credit, bool& withholds) {
    const YearToDate ytd = s.id == r.taxState ? c.ytd : entryYearToDate(c.in.employee, c.year, s.id);
    if (stateTaxOf(c, s.id, stateShareWagesTaxed(c, s), ytd, stateStoppedByLocality(c, s.id), credit, s.tax, withholds))
      return true;
    if (!tolerant) return false;
    r.missing = missing;
    s.tax = Decimal();
    return true;
  };
  // The work states whose agreement leaves the lines to the state of residence: the employee's
  // certificate of nonresidence of the state on file, and the state's agreements (its row's, else the
  // ones carried for the year) naming his state of residence.
  std::vector<std::string> left;
  if (resident)
    for (const PayResult::StateShare& s : shares) {
      if (s.id == home) continue;
      PRS.StateID = s.id;
      const StateCertificate* cert = getStateRow() ? stateCertificateOf(c, s.id) : nullptr;
      if (!cert || !cert->nonresident) continue;
      const StateResidenceRules work = stateResidenceRules(c.year);
      if (!work.rules.known()) {
        r.missing = entryEmployeeWho() + ": " + residenceRulesMissing(s.id, c.year);
        return false;
      }
      if (agreementCovers(work.rules, s.id, home)) left.push_back(s.id);
    }
  // The residence state's rule for his lines elsewhere: its row's, else the one carried for the year; a
  // state withholding no tax has none to apply.
  ResidentWages rule;
  PRS.StateID = home;
  if (resident && getStateRow() && PRS.Tax == 1) {
    const StateResidenceRules own = stateResidenceRules(c.year);
    const bool elsewhere = std::any_of(shares.begin(), shares.end(), [&](const PayResult::StateShare& s) {
      return s.id != home && std::find(left.begin(), left.end(), s.id) == left.end();
    });
    if (elsewhere && !own.rules.known()) {
      r.missing = entryEmployeeWho() + ": " + residenceRulesMissing(home, c.year);
      return false;
    }
    rule = residentWagesOf(own.rules);
  }
  PayResult::StateShare own{home, {}, {}, left};
  std::vector<PayResult::StateShare> out;
  std::size_t ownAt = 0;
  bool ownLines = false;
  Decimal credit;
  for (PayResult::StateShare& s : shares) {
    if (s.id == home || std::find(left.begin(), left.end(), s.id) != left.end()) {
      if (s.id == home) {
        ownLines = true;
        ownAt = out.size();
      }
      own.wages += s.wages;
      continue;
    }
    bool withholds = false;
    if (!figure(s, Decimal(), withholds)) return false;
    if (resident && rule.covers(s.id, withholds)) {
      own.covers.push_back(s.id);
      own.wages += s.wages;
      if (rule.rule == ResidentWagesRule::AllLessCredit) credit += s.tax;
    }
    out.push_back(s);
  }
  if (ownLines || !own.covers.empty()) {
    bool withholds = false;
    if (!figure(own, credit, withholds)) return false;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(ownAt), own);
  }
  shares = std::move(out);
  return true;
}

}  // namespace suite::pay
