// One state's income tax of the employee on a check (state_tax.h): his setup of the state made the input
// of the state's method, its answer kept.
#include "platform/gross/state_tax.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/data/tables.h"
#include "platform/gross/certificates.h"
#include "platform/gross/figures.h"
#include "platform/gross/posted_states.h"
#include "platform/gross/residence.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/states/common.h"
#include "platform/gross/states/methods.h"
#include "platform/gross/tax_setup.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

Decimal stateSubtraction(const Decimal& amount, const Decimal& yearlyLimit, const Decimal& subtractedSoFar) {
  if (amount.sign() <= 0) return {};
  if (yearlyLimit.sign() <= 0) return amount;
  return std::min(amount, figureMax0(yearlyLimit - subtractedSoFar));
}

Decimal stateTaxBase(const EntryContext& c) { return stateTaxBaseOf(c, c.wages.state, c.ytd); }

Decimal stateTaxBaseOf(const EntryContext& c, const Decimal& wages, const YearToDate& ytd) {
  const PayResult& r = c.r;
  // A state taxing part of the check's state wages takes that part of the federal tax and FICA.
  const Decimal checkWages = c.wages.state;
  const auto part = [&](const Decimal& amount) {
    return wages == checkWages || checkWages.isZero() ? amount : (amount * wages / checkWages).round(2);
  };
  const Decimal federal = part(r.federal), fica = part(r.ss + r.mc);
  Decimal base = rt::upper(PRS.TaxBase.clip()) == "T" ? federal : wages;
  if (PRS.DeductFederal)
    base -= stateSubtraction(federal, Decimal(static_cast<long>(PRS.AnnualFedLimit)), ytd.stateFederal);
  if (PRS.DeductFICA) base -= stateSubtraction(fica, PRS.FICADeductLimit.value(), ytd.stateFica);
  return figureMax0(base);
}

namespace {

// A refusal's message as one line of a posting's report, its field named.
std::string stateProblemText(const TaxSetupProblem& p) {
  std::string text = p.text;
  if (const std::size_t bar = text.find('|'); bar != std::string::npos) text.erase(bar);
  return text + " (" + p.field + ")";
}

// A state's setup and its tables are checked on the rows alone: under a SetupReadOnce, whose rows hold
// still for the posting, each is checked the first time a check asks, and its answer kept for the rest.
struct StateSetupChecked {
  std::uint64_t scope = 0;
  std::map<std::string, TaxSetupProblem> states;
  std::map<std::pair<std::string, std::uint16_t>, std::string> tables;
};

StateSetupChecked& stateSetupChecked() {
  thread_local StateSetupChecked kept;
  if (const std::uint64_t scope = setupReadOnceScope(); kept.scope != scope) kept = StateSetupChecked{scope, {}, {}};
  return kept;
}

// stateSetupProblem of the state in PRS (read by getStateRow), kept for the posting.
TaxSetupProblem stateSetupProblemOnce(const std::string& state) {
  StateSetupChecked& kept = stateSetupChecked();
  if (!kept.scope) return stateSetupProblem();
  if (auto it = kept.states.find(state); it != kept.states.end()) return it->second;
  return kept.states.emplace(state, stateSetupProblem()).first->second;
}

// stateTableFault of the table in PRTT (read by taxTableRow) with its own lines, kept for the posting.
std::string stateTableFaultOnce(const std::string& state, std::uint16_t table, const std::vector<TaxBracket>& lines) {
  StateSetupChecked& kept = stateSetupChecked();
  if (!kept.scope) return stateTableFault(lines);
  const std::pair<std::string, std::uint16_t> key{state, table};
  if (auto it = kept.tables.find(key); it != kept.tables.end()) return it->second;
  return kept.tables.emplace(key, stateTableFault(lines)).first->second;
}

}  // namespace

std::string stateTableFault(const std::vector<TaxBracket>& lines) {
  const std::string table = "the withholding table " + std::to_string(PRTT.TableID) + " (\"" + PRTT.TableName.clip() +
                            "\") of state " + PRS.StateID.clip();
  if (const TaxSetupProblem p = taxTableProblem()) return table + ": " + stateProblemText(p);
  for (const TaxBracket& l : lines) {
    if (l.minimum.sign() < 0 || l.baseTax.sign() < 0 ||
        ((l.type == 0 || l.type == kTaxLineWholeRate) && (l.rate < 0 || l.rate > 100)))
      return table + ": its line from " + l.minimum.toString() + " has a minimum or a tax on the minimum below 0, or a rate outside 0 to 100 percent";
    if ((l.type == kTaxLineAddBack || l.type == kTaxLineRecapture) && l.rate < 0)
      return table + ": its " + (l.type == kTaxLineAddBack ? "phase-out add-back" : "benefit recapture") + " line from " +
             l.minimum.toString() + " has an amount below 0";
  }
  if (!taxTableFiguresNothing(PRS.StateID.clip(), lines)) return {};
  return table + " has no tax lines, so its tax cannot be figured: add the lines in State Setup (the table's Tax "
         "Calculation Table tab), or choose another table on the employee's State tab";
}

namespace {

// Whether the state in PRS subtracts the federal tax or FICA within a yearly limit.
bool stateHasSubtractionLimit() {
  return (PRS.DeductFederal && static_cast<long>(PRS.AnnualFedLimit) > 0) ||
         (PRS.DeductFICA && PRS.FICADeductLimit.value().sign() > 0);
}

// The federal tax and FICA `state` has subtracted on the employee's unvoided checks of the year, into
// ytd.stateFederal and ytd.stateFica: all of a check's where every line of it was in that state (its tax
// state), else the part of the check's state wages its lines in that state earned (as stateTaxBaseOf
// took it), whichever state the check's tax state was. Read only for a state with a yearly limit, and
// the lines only where the year's state rows show wages or tax of another state: else `ytd` (the checks
// whose tax state it is) holds it already.
void stateSubtractedSoFar(std::uint16_t employee, long year, const std::string& state, YearToDate& ytd) {
  bool otherStates = false;
  {
    const PRPRIORS_Record kept = PRPS.record();
    db::clear(PRPS.file());
    PRPS.EmployeeID = employee;
    PRPS.EarningsYear = static_cast<std::uint16_t>(year);
    if (db::set(PRPS.KEYEMPLOYEEYEAR, PRPS.KEYEMPLOYEEYEAR))
      while (!otherStates && db::next(PRPS.file()) && PRPS.EmployeeID == employee && PRPS.EarningsYear == year)
        otherStates = PRPS.StateID.clip() != state &&
                      (!PRPS.YTDStateGross.value().isZero() || !PRPS.YTDStateTax.value().isZero());
    PRPS.record() = kept;
  }
  if (!otherStates) return;
  struct Check {
    std::int32_t trans = 0;
    std::string taxState;
    Decimal stateWages, federal, fica, wagesHere;
    bool linesElsewhere = false;
  };
  std::vector<Check> checks;
  for (const EntryYearCheck& k : entryChecksOfYear(employee, year))
    checks.push_back(Check{k.trans, k.taxState, k.stateWages, k.federal, k.ssWithheld + k.mcWithheld, {}, false});
  // Each check's lines: the state wages `state` figured on them (its own lines', and as the residence
  // state those it taxed of another state's), and whether any was in another state.
  for (Check& k : checks) {
    PostedCheckStates lines(k.taxState);
    lines.addCheck(k.trans);
    k.linesElsewhere = lines.otherStates();
    k.wagesHere = lines.of(state).wages;
  }
  ytd.stateFederal = ytd.stateFica = Decimal();
  for (const Check& k : checks) {
    if (!k.linesElsewhere) {
      if (k.taxState != state) continue;
      ytd.stateFederal += k.federal;
      ytd.stateFica += k.fica;
    } else if (!k.stateWages.isZero() && !k.wagesHere.isZero()) {
      ytd.stateFederal += (k.federal * k.wagesHere / k.stateWages).round(2);
      ytd.stateFica += (k.fica * k.wagesHere / k.stateWages).round(2);
    }
  }
}

// The table of `state` named `name` (a certificate's filing status names it): its TableID, 0 where the
// state's setup has no table of that name; looked up once an entry.
std::uint16_t stateTableNamed(EntryContext& c, const std::string& state, const std::string& name) {
  const std::string key = state + '\n' + rt::upper(name);
  for (const auto& [named, id] : c.statusTables)
    if (named == key) return id;
  std::uint16_t id = 0;
  db::clear(PRTT.file());
  PRTT.StateID = state;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (id == 0 && db::next(PRTT.file()) && rt::upper(PRTT.StateID.clip()) == state)
      if (rt::equalNoCase(PRTT.TableName.clip(), name)) id = PRTT.TableID;
  c.statusTables.emplace_back(key, id);
  return id;
}

}  // namespace

const StateCertificate* stateCertificateOf(EntryContext& c, const std::string& state) {
  if (!c.certificatesRead) {
    c.certificatesRead = true;
    const db::OpenTables opened({&PRSC.file()});
    db::clear(PRSC.file());
    PRSC.EmployeeID = c.in.employee;
    if (db::set(PRSC.KEYEMPLOYEESTATE, PRSC.KEYEMPLOYEESTATE))
      while (db::next(PRSC.file()) && PRSC.EmployeeID == c.in.employee) c.certificates.push_back(certificateOfRecord());
  }
  for (const StateCertificate& k : c.certificates)
    if (k.state == state) return &k;
  return nullptr;
}

std::vector<TaxBracket> stateElectedPercentLines(std::vector<TaxBracket> lines, const Decimal& percent) {
  std::erase_if(lines, [](const TaxBracket& l) { return l.type == kTaxLineBracket; });
  lines.insert(lines.begin(), TaxBracket{Decimal(), percent.toDouble(), kTaxLineBracket, Decimal(), Decimal()});
  return lines;
}

bool stateTaxOf(EntryContext& c, const std::string& state, const Decimal& wages, const YearToDate& ytd, bool stopped,
                const Decimal& credit, Decimal& tax, bool& withholds) {
  PayResult& r = c.r;
  tax = Decimal();
  withholds = false;
  PRS.StateID = state;
  if (state.empty() || !getStateRow()) return true;
  if (const TaxSetupProblem p = stateSetupProblemOnce(state)) {
    r.missing = entryEmployeeWho() + ": the setup of state " + state + ": " + stateProblemText(p);
    return false;
  }
  PRES.EmployeeID = c.in.employee;
  PRES.StateID = state;
  const bool empState = getEmployeeStateRow();
  // The employee's certificate of the state, where he has one: "exempt" withholds nothing; its counts
  // are his exemptions, its additional withholding (where it has one) is withheld in place of the row's,
  // and an elected percent is the rate of the table.
  const StateCertificate* cert = empState ? stateCertificateOf(c, state) : nullptr;
  const StateCertificateForm& form = stateCertificateForm(state);
  // A count or an amount kept below 0 (an older company's) is no figure to withhold by.
  if (const CertificateProblem p = cert ? certificateAmountProblem(form, *cert) : CertificateProblem{}) {
    r.missing = entryEmployeeWho() + ": state " + state + ": " + p.message + " Correct it on the employee's State tab";
    return false;
  }
  // A certificate kept before its state's form parted one of its entries (the K-4's exempt before box 4
  // was an entry of its own): carried over where one meaning is left, else questioned by name.
  if (cert && cert->revision < form.revision) {
    const bool covers = stateAgreementCovers(employeeResidence(), c.year);
    if (const CertificateProblem p = certificateKeptBeforeProblem(form, *cert, covers)) {
      r.missing = entryEmployeeWho() + ": state " + state + ": " + p.message +
                  ": say which the employee claimed on the " + form.name +
                  " row of the employee's State tab and press OK";
      return false;
    }
  }
  const bool withheld = !stopped && !(cert && cert->exempt);
  withholds = withheld && PRS.Tax == 1;
  // The table: the one the certificate's filing status takes where the state's form names one for it
  // (a DE 4 saying "Head of Household" figures the Head of Household table whatever the state row
  // names), else the employee's state row's.
  std::uint16_t table = empState ? PRES.TaxTable : std::uint16_t(0);
  if (const std::string named = cert ? certificateStatusTable(form, *cert) : std::string();
      withheld && PRS.Tax == 1 && empState && !named.empty()) {
    table = stateTableNamed(c, rt::upper(state), named);
    if (table == 0) {
      const CertificateEntry* status = form.entry(CertificateField::FilingStatus);
      r.missing = entryEmployeeWho() + ": " + form.title() + " of state " + state + " says \"" + cert->filingStatus +
                  "\" in its entry \"" + status->caption + "\", whose withholding table \"" + named +
                  "\" the state's setup lacks: add the table in State Setup, or correct the employee's certificate";
      return false;
    }
  }
  // The table's edition in force on the check's date (a correction or a void's entry of an earlier day
  // takes that day's).
  table = taxTableEditionOn(table, c.in.checkDate, c.periodStart);
  if (withheld && PRS.Tax == 1 && empState && taxTableRow(table)) {
    std::vector<TaxBracket> lines = taxTableAllLines(table);
    if (const std::string fault = stateTableFaultOnce(state, table, lines); !fault.empty()) {
      r.missing = entryEmployeeWho() + ": " + fault;
      return false;
    }
    const Decimal elected = cert ? certificateElectedPercent(form, *cert) : Decimal();
    if (elected.sign() > 0) lines = stateElectedPercentLines(std::move(lines), elected);
    // A yearly limit counts what this state subtracted before, on its lines of every check.
    YearToDate stateYtd = ytd;
    if (stateHasSubtractionLimit()) stateSubtractedSoFar(c.in.employee, c.year, state, stateYtd);
    const Decimal base = stateTaxBaseOf(c, wages, stateYtd);
    // The state's part of the check's federal tax and FICA, where it taxes part of the state wages.
    const Decimal periods(c.periods);
    const Decimal fica = wages == c.wages.state || c.wages.state.isZero()
                             ? r.ss + r.mc
                             : ((r.ss + r.mc) * wages / c.wages.state).round(2);
    const Decimal federal = wages == c.wages.state || c.wages.state.isZero()
                                ? r.federal
                                : (r.federal * wages / c.wages.state).round(2);
    StateMethodInput mi;
    mi.lines = &lines;
    mi.annualBase = base * periods;
    mi.annualWages = wages * periods;
    mi.annualFederal = federal * periods;
    mi.annualFica = fica * periods;
    mi.periods = c.periods;
    mi.certificate = cert;
    // The employee's allowances for the state: his certificate's counted entry for the state where he
    // has one, else, in the state he lives in, the one state exemption count he keeps beside it (New
    // York's exemptions, Oregon's allowances alike); another state without his certificate counts none.
    const Decimal kept = state == r.taxState ? PRE.StateExempt.value() : Decimal();
    mi.exemptionCount = cert ? certificateExemptionCount(form, *cert, kept) : kept;
    const Decimal valued = stateExemptions(mi.exemptionCount);
    const StateAnswer answer = stateMethod(state).tax(mi);
    if (!answer.missing.empty()) {
      r.missing = entryEmployeeWho() + ": state " + state + ": " + answer.missing;
      return false;
    }
    tax = answer.tax;
    const Decimal annualExemptions = answer.exemptions.value_or(valued);
    // What the state let off the wages and the tax it figured, for a locality taxing either.
    std::erase_if(c.stateWagesLetOff, [&](const EntryContext::StateWagesLetOff& e) { return e.state == state; });
    c.stateWagesLetOff.push_back({state, wages, annualExemptions, tax});
    tax = figureMax0(tax - credit);
  } else if (!withheld && PRS.Tax == 1 && empState && taxTableRow(table)) {
    // Nothing withheld for the state (his certificate says exempt, a locality stops it), but the
    // exemptions his certificate claims are still what it lets off his wages: a county taxing the
    // state's wages less them takes them (Indiana's Departmental Notice #1), with no tax of the state's.
    // The method values them as it would on a withheld check; its tax and what it might lack are not
    // asked for.
    const std::vector<TaxBracket> lines = taxTableAllLines(table);
    const Decimal kept = state == r.taxState ? PRE.StateExempt.value() : Decimal();
    StateMethodInput mi;
    mi.periods = c.periods;
    mi.certificate = cert;
    mi.exemptionCount = cert ? certificateExemptionCount(form, *cert, kept) : kept;
    Decimal annualExemptions = stateExemptions(mi.exemptionCount);
    if (stateTableFault(lines).empty()) {
      mi.lines = &lines;
      annualExemptions = stateMethod(state).tax(mi).exemptions.value_or(annualExemptions);
    }
    std::erase_if(c.stateWagesLetOff, [&](const EntryContext::StateWagesLetOff& e) { return e.state == state; });
    c.stateWagesLetOff.push_back({state, wages, annualExemptions, Decimal()});
  }
  if (withheld && cert && cert->additional.sign() > 0 && wages.sign() > 0) {
    tax += cert->additional;
  } else if (withheld && empState && !PRES.AdditionalState.value().isZero() && wages.sign() > 0) {
    const Decimal gross = wages == c.wages.state || c.wages.state.isZero() ? r.gross
                                                                             : (r.gross * wages / c.wages.state).round(2);
    tax += PRES.AdditionalStateType == 1 ? figurePercent(gross, PRES.AdditionalState.value()) : PRES.AdditionalState.value();
  }
  return true;
}

}  // namespace suite::pay
