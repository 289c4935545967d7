// State income tax (states.h): each state of the check, its tax by the state's method (state_tax.h),
// and the lines' shares of it.
#include "platform/gross/states.h"

#include <algorithm>
#include <optional>

#include "platform/data/tables.h"
#include "platform/gross/certificates.h"
#include "platform/gross/employer.h"
#include "platform/gross/figures.h"
#include "platform/gross/lines.h"
#include "platform/gross/locals.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/state_shares.h"
#include "platform/gross/state_tax.h"
#include "platform/gross/states/methods.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

bool stateTaxes(EntryContext& c) {
  PayResult& r = c.r;
  r.stateShares = stateSharesOfLines(c);
  if (r.stateShares.empty()) {
    Decimal tax;
    bool withholds = false;
    if (!stateTaxOf(c, r.taxState, c.wages.state, c.ytd, localitiesStopStateTax(c), Decimal(), tax, withholds)) return false;
    r.state = tax;
  } else {
    // Lines in several states: each state's tax on the wages it taxes, by its own setup and table.
    if (!stateSharesFigured(c, r.stateShares, false)) return false;
    r.state = Decimal();
    for (const PayResult::StateShare& s : r.stateShares) r.state += s.tax;
  }
  // The tax state's row stays in PRS for the steps after.
  PRS.StateID = r.taxState;
  if (!r.taxState.empty()) getStateRow();
  return true;
}

std::string stateMethodRefusal() {
  const std::string state = rt::upper(PRE.TaxState.clip());
  const StateMethod* method = state.empty() ? nullptr : stateMethodOf(state);
  if (!method) return {};
  const PRSTATE_Record keptState = PRS.record();
  const PREMPS_Record keptEmployeeState = PRES.record();
  const PRTAXTBL_Record keptTable = PRTT.record();
  std::string why;
  const auto ask = [&] {
    PRS.StateID = state;
    if (!getStateRow() || PRS.Tax != 1 || stateSetupProblem()) return;
    PRES.EmployeeID = PRE.EmployeeID;
    PRES.StateID = state;
    if (!db::get(PRES.KEYEMPLOYEESTATE) || !taxTableRow(PRES.TaxTable)) return;
    std::optional<StateCertificate> cert;
    {
      const db::OpenTables opened({&PRSC.file()});
      const PREMPSTW4_Record keptCertificate = PRSC.record();
      db::clear(PRSC.file());
      PRSC.EmployeeID = PRE.EmployeeID;
      PRSC.StateID = state;
      if (db::get(PRSC.KEYEMPLOYEESTATE)) cert = certificateOfRecord();
      PRSC.record() = keptCertificate;
    }
    if (cert && cert->exempt) return;
    std::vector<TaxBracket> lines = taxTableAllLines(PRES.TaxTable);
    if (const std::string fault = stateTableFault(lines); !fault.empty()) {
      why = entryEmployeeWho() + ": " + fault;
      return;
    }
    const StateCertificateForm& form = stateCertificateForm(state);
    const Decimal elected = cert ? certificateElectedPercent(form, *cert) : Decimal();
    if (elected.sign() > 0) lines = stateElectedPercentLines(std::move(lines), elected);
    // What the method needs of the certificate and the table does not hang on the pay: it is asked on
    // no wages.
    StateMethodInput mi;
    mi.lines = &lines;
    mi.periods = employeePayPeriods();
    mi.certificate = cert ? &*cert : nullptr;
    mi.exemptionCount = cert ? certificateExemptionCount(form, *cert, PRE.StateExempt.value()) : PRE.StateExempt.value();
    const StateAnswer answer = method->tax(mi);
    if (!answer.missing.empty()) why = entryEmployeeWho() + ": state " + state + ": " + answer.missing;
  };
  ask();
  PRS.record() = keptState;
  PRES.record() = keptEmployeeState;
  PRTT.record() = keptTable;
  return why;
}

void stateLineTaxes(EntryContext& c) {
  PayResult& r = c.r;
  if (r.stateShares.empty()) return;
  const std::size_t n = std::min(r.lines.size(), c.in.lines.size());
  std::vector<Decimal> weight = employerLineBase(c);
  weight.resize(n);
  const auto covers = [](const PayResult::StateShare& s, const std::string& state) {
    return std::find(s.covers.begin(), s.covers.end(), state) != s.covers.end();
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (i < c.terms.size() && c.terms[i].exState) weight[i] = Decimal();
    if (i < c.terms.size()) weight[i] += lineStateTips(c.in.lines[i], c.terms[i]);
    PayLineOut& o = r.lines[i];
    o.state = stateOfLine(c.in.lines[i], r.taxState);
    o.stateWith = o.residentWith = o.residentWages = Decimal();
    // A line whose wages the residence state taxes too is its wages there as well; a line of a state
    // that leaves them to it (no share of its own) is its wages there alone.
    bool ownShare = false, covered = false;
    for (const PayResult::StateShare& s : r.stateShares) {
      ownShare = ownShare || s.id == o.state;
      covered = covered || covers(s, o.state);
    }
    if (!covered) continue;
    o.residentWages = o.stateWages;
    if (!ownShare) o.stateWages = Decimal();
  }
  // Each state's tax over the lines it taxes, by their wages (as the lines' state wages share the
  // check's): its own lines' state tax, the residence state's on another state's line apart.
  for (const PayResult::StateShare& s : r.stateShares) {
    std::vector<Decimal> lineWeights(n);
    for (std::size_t i = 0; i < n; ++i)
      if (r.lines[i].state == s.id || covers(s, r.lines[i].state)) lineWeights[i] = weight[i];
    const std::vector<Decimal> taxShare = splitByWeights(s.tax, lineWeights);
    for (std::size_t i = 0; i < n; ++i) (r.lines[i].state == s.id ? r.lines[i].stateWith : r.lines[i].residentWith) += taxShare[i];
  }
}

void handCheckStateShares(EntryContext& c) {
  PayResult& r = c.r;
  r.stateShares = stateSharesOfLines(c);
  if (r.stateShares.empty()) return;
  // Each state's tax as a paycheck of these lines would withhold it (on the federal tax and FICA written):
  // the written tax is shared by those; by the states' wages where none of them would withhold.
  stateSharesFigured(c, r.stateShares, true);
  std::vector<Decimal> figured, wages;
  bool any = false;
  for (const PayResult::StateShare& s : r.stateShares) {
    figured.push_back(figureMax0(s.tax));
    wages.push_back(s.wages);
    any = any || figured.back().sign() > 0;
  }
  const std::vector<Decimal> shares = splitByWeights(r.state, any ? figured : wages);
  for (std::size_t i = 0; i < r.stateShares.size(); ++i) r.stateShares[i].tax = shares[i];
  PRS.StateID = r.taxState;
  if (!r.taxState.empty()) getStateRow();
}

}  // namespace suite::pay
