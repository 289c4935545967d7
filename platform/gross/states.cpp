// State income tax, from the state's setup (PRS), the employee's state row (PRES) and
// the table it names (PRTT and its bracket lines). The common calculator of every state that withholds
// by a table: what each option of the state and its table does is one small function below; Utah's
// formula, Connecticut's, Oregon's, Oklahoma's and New York's parts of a table are their own units,
// called by name.
#include "platform/gross/states.h"

#include <algorithm>
#include <optional>

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/certificates.h"
#include "platform/gross/states/connecticut.h"
#include "platform/gross/employer.h"
#include "platform/gross/figures.h"
#include "platform/gross/lines.h"
#include "platform/gross/locals.h"
#include "platform/gross/states/new_york.h"
#include "platform/gross/states/oklahoma.h"
#include "platform/gross/states/oregon.h"
#include "platform/gross/posted_states.h"
#include "platform/gross/residence.h"
#include "platform/gross/setup_once.h"
#include "platform/gross/states/methods.h"
#include "platform/gross/tax_setup.h"
#include "platform/gross/states/utah.h"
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

Decimal stateStandardDeduction(const Decimal& annualWages) {
  // A table that names a federal marital status (Oklahoma's setting) takes that status's deduction.
  if (const std::optional<Decimal> status = oklahomaStandardDeduction()) return *status;
  if (rt::upper(PRS.StandardDed.clip()) != "P") return PRTT.StDedAmt.value();
  Decimal d = figurePercent(annualWages + PRTT.AdditiveAmount.value(), double(PRTT.StDedRate));
  if (PRTT.StDedMin.value().sign() > 0) d = std::max(d, PRTT.StDedMin.value());
  if (PRTT.StDedMax.value().sign() > 0) d = std::min(d, PRTT.StDedMax.value());
  return d;
}

Decimal stateExemptions(const Decimal& count) {
  if (count.sign() <= 0) return {};
  const Decimal first = PRTT.Exemption1.value();
  const Decimal second = PRTT.Exemption2.value().isZero() ? first : PRTT.Exemption2.value();
  const Decimal further = PRTT.Exemption3.value().isZero() ? second : PRTT.Exemption3.value();
  Decimal total;
  Decimal left = count;
  for (int n = 1; left.sign() > 0; ++n) {
    const Decimal value = n == 1 ? first : n == 2 ? second : further;
    const Decimal part = std::min(left, Decimal(1));
    total += part * value;
    left -= part;
    if (n > 2) {  // every further exemption is worth the same: the rest at once
      total += left * further;
      break;
    }
  }
  return figureMoney(total);
}

namespace {

// A refusal's message as one line of a posting's report, its field named.
std::string stateProblemText(const TaxSetupProblem& p) {
  std::string text = p.text;
  if (const std::size_t bar = text.find('|'); bar != std::string::npos) text.erase(bar);
  return text + " (" + p.field + ")";
}

// One row of a table's three-row adjustment or surcharge table: the row whose minimum is the highest
// at or below the amount, among the rows that hold anything.
struct StateRow {
  Decimal minimum, percent, add;
  bool used() const { return !percent.isZero() || !add.isZero(); }
};

const StateRow* stateRowFor(const std::vector<StateRow>& rows, const Decimal& amount) {
  const StateRow* at = nullptr;
  for (const StateRow& row : rows)
    if (row.used() && row.minimum <= amount && (!at || at->minimum <= row.minimum)) at = &row;
  return at;
}

}  // namespace

Decimal stateGrossAdjusted(const Decimal& annual) {
  const std::vector<StateRow> rows{{PRTT.GAMinimum1.value(), PRTT.GAPercent1.value(), PRTT.GAAdd1.value()},
                                   {PRTT.GAMinimum2.value(), PRTT.GAPercent2.value(), PRTT.GAAdd2.value()},
                                   {PRTT.GAMinimum3.value(), PRTT.GAPercent3.value(), PRTT.GAAdd3.value()}};
  const StateRow* row = stateRowFor(rows, annual);
  if (!row) return annual;
  return annual + figurePercent(annual, row->percent) + row->add;
}

Decimal stateSurcharge(const Decimal& tax, const Decimal& annualWages) {
  const std::vector<StateRow> rows{{PRTT.TSMinimum1.value(), PRTT.TSSurcharge1.value(), {}},
                                   {PRTT.TSMinimum2.value(), PRTT.TSSurcharge2.value(), {}},
                                   {PRTT.TSMinimum3.value(), PRTT.TSSurcharge3.value(), {}}};
  const StateRow* row = stateRowFor(rows, annualWages);
  if (!row || tax.sign() <= 0) return tax;
  return tax + tax * row->percent / Decimal(100);
}

Decimal stateOverBrackets(const std::vector<TaxBracket>& brackets, const Decimal& taxable) {
  const bool cumulative = PRS.Cumulative != 0;
  if (const std::optional<Decimal> cut = oklahomaCutoffTax(brackets, taxable, cumulative)) return *cut;
  return taxOverBrackets(brackets, taxable, cumulative);
}

Decimal statePeriodTax(const Decimal& exact) { return exact.round(PRS.Rounding ? 0 : 2); }

StateTaxInput stateTableInput(const StateMethodInput& in) {
  const Decimal periods(in.periods);
  StateTaxInput t;
  t.base = in.annualBase / periods;
  t.wages = in.annualWages / periods;
  t.federal = in.annualFederal / periods;
  t.periods = in.periods;
  t.exemptionCount = in.exemptionCount;
  t.exemptions = stateExemptions(in.exemptionCount);
  return t;
}

Decimal stateTableTax(const std::vector<TaxBracket>& lines, const StateTaxInput& in) {
  if (in.base.sign() <= 0 || in.periods <= 0) return {};
  const Decimal periods(in.periods);
  const Decimal annual = in.base * periods;
  if (utahFormulaTable()) return statePeriodTax(utahTax(annual, in.exemptionCount) / periods);
  std::vector<TaxBracket> brackets;
  for (const TaxBracket& l : lines)
    if (l.type == kTaxLineBracket) brackets.push_back(l);
  // A schedule the employee's allowances take in place of the table's rates and deduction (Oregon's).
  const std::optional<OregonSchedule> many = oregonManyAllowances(lines, in.exemptionCount);
  if (many) brackets = many->brackets;
  if (brackets.empty()) return {};
  const Decimal adjusted = stateGrossAdjusted(annual);
  // The exemption: a table with exemption lines (Connecticut's) takes the line of the wages; others the
  // employee's exemptions at the table's values.
  const std::optional<Decimal> lineExemption = connecticutExemption(lines, adjusted);
  Decimal exemptions = lineExemption.value_or(in.exemptions);
  const bool fromTax = rt::upper(PRS.Exemptions.clip()) == "T" && !lineExemption;
  if (fromTax) exemptions = oregonAllowanceCredit(exemptions, adjusted);
  // Exemptions off the wages count nothing above the table's allowance wage limit (Rhode Island's).
  else if (!lineExemption && PRTT.AllowanceWageLimit.value().sign() > 0 && adjusted > PRTT.AllowanceWageLimit.value())
    exemptions = Decimal();
  const Decimal fedOff = oregonFederalDeductible(lines, adjusted, in.federal * periods);
  // A standard deduction in percent of gross is the part of the annual state wages ("the part of gross"),
  // before the federal tax and FICA the state subtracts and before the taxable gross adjustment, which
  // changes what the table taxes, not the gross; in a state taxing the federal tax, of the wages too.
  const Decimal standard = many ? many->standardDeduction : stateStandardDeduction(in.wages * periods);
  const Decimal taxable = adjusted - standard - fedOff - (fromTax ? Decimal() : exemptions);
  // Above a whole-amount line (New York's) its rate taxes the whole amount in place of the brackets.
  const std::optional<Decimal> whole = newYorkWholeAmountTax(lines, taxable);
  Decimal tax = taxable.sign() <= 0 ? Decimal() : whole ? *whole : stateOverBrackets(brackets, taxable);
  // An allowance credit added to the tax (a negative credit, oregonAllowanceCredit) starts the tax only
  // where there is a taxable amount: wages below the deductions owe nothing.
  if (fromTax && (taxable.sign() > 0 || exemptions.sign() > 0)) tax -= exemptions;
  tax += connecticutAddedTax(lines, adjusted);
  tax -= connecticutCredit(lines, adjusted, tax);
  tax -= PRTT.StdTaxCredit.value();
  // The surcharge's row is chosen by the annual gross wages ("Gross Wage Min. of Range"), whatever the
  // base: a state taxing the federal tax, or subtracting it, chooses by the wages all the same.
  tax = stateSurcharge(figureMax0(tax), in.wages * periods);
  return statePeriodTax(tax / periods);
}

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
  // A Utah table keeps Utah's formula and no lines.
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
  db::clear(PRTR1.file());
  PRTR1.EmployeeID = employee;
  if (db::set(PRTR1.KEYEMPLOYEEID, PRTR1.KEYEMPLOYEEID))
    while (db::next(PRTR1.file()) && PRTR1.EmployeeID == employee) {
      if (PRTR1.Voided) continue;
      const long day = long(PRTR1.CheckDate) ? long(PRTR1.CheckDate) : long(PRTR1.PeriodEndDate);
      if (figureYearOf(day) != year) continue;
      checks.push_back(Check{static_cast<std::int32_t>(PRTR1.TransID), PRTR1.TaxState.clip(), PRTR1.StateWages.value(),
                             PRTR1.Federal.value(), PRTR1.SSWithheld.value() + PRTR1.MCWithheld.value(), {}, false});
    }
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

// The employee's certificate of `state` (PREMPSTW4), null where he has none: every row of the employee
// is read the first time an entry asks, and kept with the entry.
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

// The bracket lines a certificate's elected percent (Arizona's A-4) makes of the table: its percent from
// the first dollar in place of the table's own brackets; the table's other lines stay.
std::vector<TaxBracket> stateElectedPercentLines(std::vector<TaxBracket> lines, const Decimal& percent) {
  std::erase_if(lines, [](const TaxBracket& l) { return l.type == kTaxLineBracket; });
  lines.insert(lines.begin(), TaxBracket{Decimal(), percent.toDouble(), kTaxLineBracket, Decimal(), Decimal()});
  return lines;
}

// The state income tax of `state` on `wages` of the check's state wages (the whole check's or its
// lines' in that state), by the state's setup and the employee's row and table of that state; `ytd`
// the employee's year in that state; less `credit` (what other states withhold on wages it taxes too,
// residence.h), never below 0, before the employee's additional withholding. `withholds`: whether the
// state withholds its tax on these wages at all (its setup withholds, his certificate is not "exempt"
// and no locality stops it). False with r.missing set when the setup lacks what it needs.
bool stateTaxOf(EntryContext& c, const std::string& state, const Decimal& wages, const YearToDate& ytd, bool stopped,
                const Decimal& credit, Decimal& tax, bool& withholds) {
  PayResult& r = c.r;
  tax = Decimal();
  withholds = false;
  PRS.StateID = state;
  if (state.empty() || !getStateRow()) return true;
  if (const TaxSetupProblem p = stateSetupProblem()) {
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
  table = taxTableEditionOn(table, c.in.checkDate);
  if (withheld && PRS.Tax == 1 && empState && taxTableRow(table)) {
    std::vector<TaxBracket> lines = taxTableAllLines(table);
    if (const std::string fault = stateTableFault(lines); !fault.empty()) {
      r.missing = entryEmployeeWho() + ": " + fault;
      return false;
    }
    const Decimal elected = cert ? certificateElectedPercent(form, *cert) : Decimal();
    if (elected.sign() > 0 && !utahFormulaTable()) lines = stateElectedPercentLines(std::move(lines), elected);
    StateTaxInput in;
    // A yearly limit counts what this state subtracted before, on its lines of every check.
    YearToDate stateYtd = ytd;
    if (stateHasSubtractionLimit()) stateSubtractedSoFar(c.in.employee, c.year, state, stateYtd);
    in.base = stateTaxBaseOf(c, wages, stateYtd);
    in.wages = wages;
    in.periods = c.periods;
    // The employee's allowances for the state: his certificate's counted entry for the state where he
    // has one, else the one state exemption count he keeps (New York's exemptions, Oregon's allowances alike).
    in.exemptionCount = cert ? certificateExemptionCount(form, *cert, PRE.StateExempt.value()) : PRE.StateExempt.value();
    in.exemptions = stateExemptions(in.exemptionCount);
    in.federal = r.federal;
    // A state whose published method the common calculator cannot express figures by its own unit.
    std::optional<Decimal> own;
    Decimal annualExemptions = in.exemptions;
    if (const StateMethod* method = stateMethodOf(state); method && method->tax) {
      const Decimal periods(c.periods);
      const Decimal fica = wages == c.wages.state || c.wages.state.isZero()
                               ? r.ss + r.mc
                               : ((r.ss + r.mc) * wages / c.wages.state).round(2);
      const Decimal federal = wages == c.wages.state || c.wages.state.isZero()
                                  ? r.federal
                                  : (r.federal * wages / c.wages.state).round(2);
      StateMethodInput mi;
      mi.lines = &lines;
      mi.annualBase = in.base * periods;
      mi.annualWages = wages * periods;
      mi.annualFederal = federal * periods;
      mi.annualFica = fica * periods;
      mi.periods = c.periods;
      mi.certificate = cert;
      mi.exemptionCount = in.exemptionCount;
      own = method->tax(mi);
      if (!mi.missing.empty()) {
        r.missing = entryEmployeeWho() + ": state " + state + ": " + mi.missing;
        return false;
      }
      if (method->exemptions) annualExemptions = method->exemptions(mi);
    }
    tax = own ? *own : stateTableTax(lines, in);
    // What the state let off the wages and the tax it figured, for a locality taxing either.
    std::erase_if(c.stateWagesLetOff, [&](const EntryContext::StateWagesLetOff& e) { return e.state == state; });
    c.stateWagesLetOff.push_back({state, wages, annualExemptions, tax});
    tax = figureMax0(tax - credit);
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

// Each line's withholding state: its own, else the employee's tax state.
std::string stateOfLine(const PayLine& l, const std::string& taxState) { return l.state.empty() ? taxState : l.state; }

// The states the check's taxed lines name, with the state wages of their lines; empty when every such
// line is in the tax state (the tax state's tax is then on the whole check).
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

// Whether a locality of the check marked "Do Not Withhold State Taxes" stops the tax of `state`.
bool stateStoppedByLocality(const EntryContext& c, const std::string& state) {
  for (const std::string& id : checkLocalities(c)) {
    PRLO.LocalID = id;
    if (getLocalityRow() && localityStopsStateTax(PRLO.NoStateTax != 0, PRLO.StateID.clip(), state)) return true;
  }
  return false;
}

// The taxes of the shares of a check whose lines name several states (stateSharesOfLines): each work
// state's on the wages of its lines, by its own setup and table, and the employee's state of residence's
// by the states' rules (residence.h). A work state whose reciprocal agreement covers his state of
// residence, and whose certificate of nonresidence he filed, withholds nothing: its lines are the
// residence state's. The residence state (his tax state) figures its tax on its own lines and on those
// of the states its ResidentWages rule takes (`covers`): all of them, less what they withhold where it
// gives the credit; all but those another state withholds on; or none. `tolerant` (a hand check's
// written tax shared): a state whose setup lacks what it needs withholds nothing and the entry goes on.
bool stateSharesFigured(EntryContext& c, std::vector<PayResult::StateShare>& shares, bool tolerant) {
  PayResult& r = c.r;
  const std::string home = r.taxState;
  const bool resident = !home.empty() && home == employeeResidence();
  const std::string missing = r.missing;
  const auto figure = [&](PayResult::StateShare& s, const Decimal& credit, bool& withholds) {
    const YearToDate ytd = s.id == r.taxState ? c.ytd : entryYearToDate(c.in.employee, c.year, s.id);
    if (stateTaxOf(c, s.id, s.wages, ytd, stateStoppedByLocality(c, s.id), credit, s.tax, withholds)) return true;
    if (!tolerant) return false;
    r.missing = missing;
    s.tax = Decimal();
    return true;
  };
  // The work states whose agreement leaves the lines to the state of residence.
  std::vector<std::string> left;
  if (resident)
    for (const PayResult::StateShare& s : shares) {
      if (s.id == home) continue;
      PRS.StateID = s.id;
      const StateCertificate* cert = getStateRow() && stateAgreementCovers(home) ? stateCertificateOf(c, s.id) : nullptr;
      if (cert && cert->nonresident) left.push_back(s.id);
    }
  ResidentWagesRule rule = ResidentWagesRule::Own;
  PRS.StateID = home;
  if (resident && getStateRow()) rule = stateResidentWagesRule();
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
    const bool covered = resident && (rule == ResidentWagesRule::AllLessCredit || rule == ResidentWagesRule::All ||
                                      (rule == ResidentWagesRule::AllButWithheld && !withholds));
    if (covered) {
      own.covers.push_back(s.id);
      own.wages += s.wages;
      if (rule == ResidentWagesRule::AllLessCredit) credit += s.tax;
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

}  // namespace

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
  if (!method || !method->tax) return {};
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
    if (elected.sign() > 0 && !utahFormulaTable()) lines = stateElectedPercentLines(std::move(lines), elected);
    // What the method needs of the certificate and the table does not hang on the pay: it is asked on
    // no wages.
    StateMethodInput mi;
    mi.lines = &lines;
    mi.periods = employeePayPeriods();
    mi.certificate = cert ? &*cert : nullptr;
    mi.exemptionCount = cert ? certificateExemptionCount(form, *cert, PRE.StateExempt.value()) : PRE.StateExempt.value();
    method->tax(mi);
    if (!mi.missing.empty()) why = entryEmployeeWho() + ": state " + state + ": " + mi.missing;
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
