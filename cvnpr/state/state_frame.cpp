// The state quarter-end report frame (state_frame.h).
#include "cvnpr/state/state_frame.h"

#include <algorithm>
#include <unordered_map>

#include "cvnpr/frame/rows_by_employee.h"
#include "cvnpr/frame/transaction_runs.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/quarter/quarter_fica.h"
#include "cvnpr/quarter/quarter_futa.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/gross/deductions.h"
#include "platform/gross/posted_locals.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace cvnpr {

using rt::Decimal;

namespace {

Decimal strepField(db::File& f, const std::string& name) { return f.fieldRef(name).get().toDecimal(); }

Decimal strepParse(const std::string& text) {
  Decimal d;
  if (!Decimal::parse(rt::trim(text), d)) return Decimal();
  return d;
}

// A fiscal period's row; cleared when there is none.
bool strepPeriod(std::uint16_t period) {
  GLF.FiscalPeriod = period;
  if (db::get(GLF.KEYFISCALPERIODUP)) return true;
  db::clear(GLF.file());
  return false;
}

std::uint16_t strepCurrentPeriod() {
  std::uint16_t current = CURRENTFISCALPERIOD;
  if (current == 0) {
    db::clear(SYS.file());
    if (db::set(SYS.file()) && db::next(SYS.file()))
      current = static_cast<std::uint16_t>(SYS.CurrentFiscalPeriod.value().toInt());
  }
  return current;
}

}  // namespace

// ---- values ---------------------------------------------------------------------------------------

bool StateEntry::HasFigures() const {
  return !(QTDSTATEWITHHOLDING.isZero() && QTDSTATEGROSS.isZero() && YTDSTATEGROSS.isZero() &&
           QTDLOCALWITHHOLDING.isZero() && QTDUNEMPWAGES.isZero());
}

Decimal StateAmountOwed(const std::string& rateText, const Decimal& wages) {
  return (strepParse(rateText) * wages / Decimal(100)).round(2);
}

Decimal StateRateShown(const std::string& rateText) { return strepParse(rateText).round(3); }

std::string StateRateText(double rate) {
  std::string t = Decimal::fromDouble(rate, 6).toString();
  return t.size() > 12 ? t.substr(0, 12) : t;
}

std::string StateSsnText(std::int32_t ssn) {
  std::string d = std::to_string(ssn < 0 ? -static_cast<long long>(ssn) : static_cast<long long>(ssn));
  if (d.size() < 9) d = std::string(9 - d.size(), '0') + d;
  return d.substr(0, 3) + "-" + d.substr(3, 2) + "-" + d.substr(5);
}

std::string StateAmount(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

// ---- the run --------------------------------------------------------------------------------------

StateQuarterReport::StateQuarterReport(std::string procedure, std::string label, fw::ReportOutput& out,
                                       unsigned long id)
    : SettingReportRun({.procedure = procedure,
                        .templateFile = "cvnpr$cvnpreoq",
                        .label = label,
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&PRS.file(), &PRES.file(), &PRE.file(), &PRPS.file(), &PRPL.file(), &PRPD.file(),
                                  &PREL.file(), &PRLO.file(), &PRED.file(), &PRD.file(), &PRTR.file(), &PRDET.file(),
                                  &PRTRD.file(), &GLF.file(), &LL.file(), &USD.file(), &SYS.file(), &PRSP.file(),
                                  &PRPG.file(), &PRTP.file()}},
                       out, "LimitID", id, rt::joinPath(DATAPATH.clip(), "State Quarter End Report.pdf")),
      runDate_(rt::today()),
      runTime_(rt::clock()) {}

void StateQuarterReport::OpenReport(report::Report& r) {
  r.setValue("REPORTRUNDATE", static_cast<long long>(runDate_));
  r.setValue("REPORTRUNTIME", static_cast<long long>(runTime_));
  r.setValue("COMPANYNAME", COMPANYNAME.clip());
  r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
  r.setValue("REPORTSTATETITLE", std::string());
  r.setValue("ERRMSG", std::string());
  for (int k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), std::string());
}

void StateQuarterReport::NothingToPrint(std::string& title, std::string& text) {
  title = "Nothing to Print...";
  fw::access(PRE.file()).Open();
  text = fw::nothingToPrintText(db::records(PRE.file()));
  fw::access(PRE.file()).Close();
}

bool StateQuarterReport::Deferred() const { return PRLIM.IncludeTaxDeferred != 1; }

void StateQuarterReport::PrintSetting(report::Report& r) {
  if (rt::upper(PRLIM.Orientation.clip()) == "L") r.convertToLandscape();
  if (PRLIM.NonTaxDeductions == 0) PRLIM.NonTaxDeductions = 12;
  countDay_ = PRLIM.NonTaxDeductions;
  EXPORTME = 0;
  Output().exportMe = 0;
  stq_.clear();
  emq_.clear();
  emqIndex_.clear();
  counts_.clear();
  printedAny_ = false;
  settlePeriod();
  parameterLines(r);
  readLists();
  gather();

  std::sort(stq_.begin(), stq_.end(), [](const StateRow& a, const StateRow& b) { return a.STATEID < b.STATEID; });
  const std::string order = rt::upper(PRLIM.PrintOrder.clip());
  std::vector<StateEntry*> sorted;
  for (StateEntry& e : emq_) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(), [&](const StateEntry* a, const StateEntry* b) {
    if (a->STATEID != b->STATEID) return a->STATEID < b->STATEID;
    if (order == "N") return a->SORTNAME < b->SORTNAME;
    if (order == "I") return a->EMPLOYEEID < b->EMPLOYEEID;
    if (order == "S") return a->SSN < b->SSN;
    return false;
  });
  for (const StateRow& s : stq_) {
    std::vector<StateEntry*> rows;
    for (StateEntry* e : sorted)
      if (e->STATEID == s.STATEID && e->HasFigures() && rowListable(*e)) rows.push_back(e);
    if (!rows.empty()) printedAny_ = true;
    PrintState(r, s, rows);
  }
}

// The row's employee state record and yearly state record can still be read (left in their buffers).
bool StateQuarterReport::rowListable(const StateEntry& e) {
  PRES.EmployeeID = e.EMPLOYEEID;
  PRES.StateID = e.STATEID;
  if (!db::get(PRES.KEYEMPLOYEESTATE)) return false;
  PRPS.EmployeeID = e.EMPLOYEEID;
  PRPS.StateID = e.STATEID;
  PRPS.EarningsYear = PRLIM.W2Year;
  return db::get(PRPS.KEYEMPLOYEESTATEYEAR);
}

// ---- the period -----------------------------------------------------------------------------------

bool StateQuarterReport::settlePeriod() {
  static const char* const lines[] = {"Months: January to March", "Months: April to June",
                                      "Months: July to September", "Months: October to December"};
  static const char* const labels[] = {"First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter"};
  StatePeriod p;
  p.mode = PRLIM.Quarter;
  const int year = PRLIM.W2Year;
  if (p.quarterMode()) {
    p.quarter = p.mode;
    p.line = lines[p.mode - 1];
    p.quarterLabel = labels[p.mode - 1];
  } else if (p.mode == 5) {
    p.line = "Current Month to Date";
    p.periodLabel = "Month";
    const std::uint16_t current = strepCurrentPeriod();
    if (strepPeriod(current) && GLF.Quarter >= 1 && GLF.Quarter <= 4) p.currentQuarter = GLF.Quarter;
    p.fpFrom = p.fpTo = current;
  } else if (p.mode == 6) {
    p.fpFrom = PRLIM.FPFrom;
    p.fpTo = PRLIM.FPTo;
    strepPeriod(p.fpFrom);
    const std::string fromLabel = GLF.Label.clip();
    PRLIM.DateFrom = long(GLF.StartDate);
    strepPeriod(p.fpTo);
    const std::string toLabel = GLF.Label.clip();
    PRLIM.DateTo = long(GLF.EndDate);
    p.quarter = GLF.Quarter >= 1 && GLF.Quarter <= 4 ? GLF.Quarter : 0;
    if (p.fpFrom == p.fpTo)
      p.line = "Fiscal Period (" + std::to_string(p.fpFrom) + ")" + fromLabel;
    else
      p.line = "Fiscal Periods from (" + std::to_string(p.fpFrom) + ")" + fromLabel + " to (" +
               std::to_string(p.fpTo) + ")" + toLabel;
  }
  p.quarterLabel = rt::clip(p.quarterLabel) + " - " + std::to_string(year);
  // The quarter's three months: the latest three monthly periods of that quarter number inside the
  // setting's year (one-day and flagged periods passed over).
  if (p.quarter >= 1) {
    std::vector<std::uint16_t> months;
    db::clear(GLF.file());
    if (db::set(GLF.KEYFISCALPERIODUP, GLF.KEYFISCALPERIODUP))
      while (db::next(GLF.file())) {
        const long start = GLF.StartDate, end = GLF.EndDate;
        if (start == end || GLF.PeriodFlag == 1 || rt::year(start) != year) continue;
        if (GLF.Quarter == p.quarter) months.push_back(GLF.FiscalPeriod);
      }
    while (months.size() > 3) months.erase(months.begin());
    for (std::size_t k = 0; k < months.size(); ++k) p.month[3 - months.size() + k] = months[k];
    if (p.quarterMode()) {
      p.fpFrom = p.month[0] ? p.month[0] : (p.month[1] ? p.month[1] : p.month[2]);
      p.fpTo = p.month[2];
    }
  }
  // the year's first period
  db::clear(GLF.file());
  if (db::set(GLF.KEYFISCALPERIODUP, GLF.KEYFISCALPERIODUP))
    while (db::next(GLF.file())) {
      const long start = GLF.StartDate, end = GLF.EndDate;
      if (start != end && start && rt::year(start) == year) {
        p.yearStartPeriod = GLF.FiscalPeriod;
        break;
      }
    }
  period_ = p;
  return true;
}

// ---- parameter lines ------------------------------------------------------------------------------

void StateQuarterReport::parameterLines(report::Report& r) {
  QuarterParameterLines head;
  head.addHead();
  std::vector<std::string> out = head.lines();
  out.push_back(period_.line);
  QuarterParameterLines selection;
  selection.addSelection();
  std::vector<std::string> sel = selection.lines();
  std::size_t at = 0;
  std::vector<std::string> middle;
  const bool allStates = PRLIM.IncludeGL == 1 && !AllStatesLine().empty();
  if (allStates && AllStatesLineFirst()) middle.push_back(AllStatesLine());
  if (PRLIM.Labor == 1 && at < sel.size()) middle.push_back(sel[at++]);
  if (allStates && !AllStatesLineFirst()) middle.push_back(AllStatesLine());
  if (EXECPR == 0 && at < sel.size()) middle.push_back(sel[at++]);
  LinesAfterExecutive(middle);
  if (PRLIM.WCReportType == 1) middle.push_back("Section 125 Deductions Excluded from Gross Pay");
  for (std::string& l : middle) out.push_back(std::move(l));
  for (; at < sel.size(); ++at) out.push_back(sel[at]);
  if (out.size() > QuarterParameterLines::kKept) out.resize(QuarterParameterLines::kKept);
  for (std::size_t k = 1; k <= 12; ++k) r.setValue("LIMIT" + std::to_string(k), k <= out.size() ? out[k - 1] : "");
  exportParameters.clear();
  for (std::size_t k = 0; k < 9 && k < out.size(); ++k)
    if (!rt::clip(out[k]).empty()) exportParameters.push_back(rt::clip(out[k]));
}

void StateQuarterReport::readLists() {
  listed_.clear();
  conditions_.clear();
  const unsigned long id = PRLIM.LimitID;
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = static_cast<std::uint32_t>(id);
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file())) {
      if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
      const std::string name = rt::upper(LL.FieldName.clip());
      if (name == "EMPLOYEEID") listed_.insert(static_cast<std::uint32_t>(LL.NumericValue));
      if (name == "PREMPUD") conditions_.emplace_back(static_cast<unsigned long>(LL.NumericValue), LL.StringValue.clip());
    }
  exemptStateTax_.clear();
  exemptStateUnemp_.clear();
  section125_.clear();
  box12_.clear();
  stateRules_.clear();
  taxedCodes_.clear();
  db::clear(PRD.file());
  if (db::set(PRD.file()))
    while (db::next(PRD.file())) {
      if (PRD.ExemptStateTax) exemptStateTax_.insert(PRD.DedNumber);
      box12_[PRD.DedNumber] = PRD.Box12Code.clip();
      if (PRD.ExemptStateUnemp == 1) exemptStateUnemp_.insert(PRD.DedNumber);
      if (PRD.Section125) section125_.insert(PRD.DedNumber);
    }
  // each state's own rules for the deductions, as posting reads them
  {
    db::OpenTables rules{&PRDS.file()};
    db::clear(PRDS.file());
    if (PRDS.file().isOpen() && db::set(PRDS.file()))
      while (db::next(PRDS.file())) stateRules_[{PRDS.DedNumber, PRDS.StateID.clip()}] = PRDS.ExemptStateTax != 0;
  }
  const PRSTATE_Record kept = PRS.record();
  db::clear(PRS.file());
  if (db::set(PRS.file()))
    while (db::next(PRS.file()))
      if (!PRS.TaxedBox12Codes.clip().empty()) taxedCodes_[PRS.StateID.clip()] = PRS.TaxedBox12Codes.clip();
  PRS.record() = kept;
}

// ---- gathering ------------------------------------------------------------------------------------

// The rows the report reads for its employees, each table read once: the employees, their states and
// localities, their yearly state, locality and deduction figures, their deductions, the localities;
// for the counts, the paid paychecks of the count months with the states of their lines.
struct StateQuarterReport::GatherRows {
  RowsByEmployee<PREMP_Record> employees;
  RowsByEmployee<PREMPS_Record> states;             // by employee and state
  RowsByEmployee<PREMPL_Record> localities;         // by employee, as stored
  RowsByEmployee<PRPRIORS_Record> priorStates;      // the year's, by employee and state
  RowsByEmployee<PRPRIORL_Record> priorLocalities;  // the year's, by employee and locality
  RowsByEmployee<PREMPD_Record> deductions;         // by employee, as stored
  RowsByEmployee<PRPRIORD_Record> priorDeductions;  // the year's, by employee and deduction
  std::map<std::string, PRLOCAL_Record> localitySetup;
  struct Counted {
    std::uint16_t period;
    long periodEnd;
    std::int32_t trans;
  };
  bool countsRead = false;
  std::unordered_map<std::uint16_t, std::vector<Counted>> paychecks;      // paid, in the count months
  std::unordered_map<std::int32_t, std::vector<std::string>> lineStates;  // the states of their lines

};

const StateQuarterReport::GatherRows& StateQuarterReport::rows() {
  if (rows_) return *rows_;
  rows_ = std::make_shared<GatherRows>();
  GatherRows& g = *rows_;
  const int year = PRLIM.W2Year;
  g.employees.read(PRE, PRE.KEYEMPLOYEEID);
  g.states.read(PRES, PRES.KEYEMPLOYEESTATE);
  g.localities.read(PREL, PREL.KEYEMPLOYEEID);
  g.priorStates.read(PRPS, PRPS.KEYEMPLOYEESTATEYEAR, year);
  g.priorLocalities.read(PRPL, PRPL.KEYEMPLOYEELOCALITYYEAR, year);
  g.deductions.read(PRED, PRED.KEYEMPLOYEEID, 0, {"EmployeeID", "DedNumber"});
  g.priorDeductions.read(PRPD, PRPD.KEYEMPLOYEEDEDYEAR, year);
  {
    const PRLOCAL_Record keep = PRLO.record();
    db::clear(PRLO.file());
    db::View v(PRLO.file());
    v.setOrder(PRLO.KEYLOCALID);
    if (v.open())
      while (v.next()) g.localitySetup.try_emplace(PRLO.LocalID.clip(), PRLO.record());
    v.close();
    PRLO.record() = keep;
  }
  return g;
}

void StateQuarterReport::gather() {
  std::vector<std::string> states;
  const std::string only = PRLIM.StateID.clip();
  db::clear(PRS.file());
  if (EveryState()) {
    if (db::set(PRS.file()))
      while (db::next(PRS.file())) states.push_back(PRS.StateID.clip());
  } else if (!only.empty()) {
    PRS.StateID = only;
    if (db::get(PRS.KEYSTATEID)) states.push_back(only);
  } else if (db::set(PRS.KEYSTATEID, PRS.KEYSTATEID)) {
    while (db::next(PRS.file())) states.push_back(PRS.StateID.clip());
  }
  for (const std::string& s : states) {
    PRS.StateID = s;
    if (!db::get(PRS.KEYSTATEID)) continue;
    if (std::none_of(stq_.begin(), stq_.end(), [&](const StateRow& r) { return r.STATEID == s; })) {
      StateRow row;
      row.STATEID = s;
      row.STATENAME = PRS.StateName.clip();
      row.UNEMPEMPLOYERRATE = StateRateText(double(PRS.UnempEmployerRate));
      row.UNEMPWAGELIMIT = PRS.UnempWageLimit.value().isZero() ? Decimal(9999999) / Decimal(100) : PRS.UnempWageLimit.value();
      stq_.push_back(row);
    }
    gatherState(s);
  }
  if (PRLIM.IncludeGL == 1)
    for (StateEntry& e : emq_) allStates(e);
}

void StateQuarterReport::gatherState(const std::string& stateId) {
  std::vector<std::uint16_t> employees;
  db::clear(PRES.file());
  PRES.StateID = stateId;
  if (db::set(PRES.KEYSTATEID, PRES.KEYSTATEID))
    while (db::next(PRES.file()) && PRES.StateID.clip() == stateId) employees.push_back(PRES.EmployeeID);
  const bool counts = PRLIM.OtherIncome == 1;
  const GatherRows& g = rows();
  const auto ofState = [&stateId](const auto& r) { return r.StateID.clip() == stateId; };
  for (std::uint16_t emp : employees) {
    PRPS.EmployeeID = emp;
    PRPS.StateID = stateId;
    PRPS.EarningsYear = PRLIM.W2Year;
    if (!g.priorStates.load(PRPS, emp, ofState)) continue;
    if (!g.employees.load(PRE, emp)) continue;
    if (PRE.Executive == 1 && EXECPR != 1) continue;
    bool conditionsHold = true;
    for (const auto& [field, value] : conditions_) {
      if (field < 1 || field > 15) continue;
      const std::string mine = PRE.file().fieldRef("UD" + std::to_string(field)).get().toString();
      if (rt::upper(rt::clip(mine)) != rt::upper(rt::clip(value))) conditionsHold = false;
    }
    if (!conditionsHold) continue;
    const std::uint8_t windowEnd = CountDayWindowEnd(PRE.PayPeriods.value(), countDay_);
    if (PRLIM.SelectedEmployees == 1) {
      const std::string key = PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + std::string(PRE.Middle.view());
      if (rt::clip(key) < PRLIM.NameFrom.clip() || rt::clip(key) > PRLIM.NameTo.clip()) continue;
    } else if (PRLIM.SelectedEmployees == 2 && !listed_.count(emp)) {
      continue;
    }
    if (PRE.Status == 0 && PRLIM.PrintInactive != 1) continue;
    if (counts) count(emp, stateId, windowEnd, PRE.Sex.clip() == "Female");
    if (emqIndex_.count({stateId, emp})) continue;
    StateEntry e;
    e.STATEID = stateId;
    e.EMPLOYEEID = emp;
    e.SSN = PRE.SSN;
    std::string name = rt::clip(PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip());
    if (!PRE.Suffix.clip().empty()) name += ", " + PRE.Suffix.clip();
    e.EMPLOYEENAME = name.substr(0, 50);
    e.SORTNAME = rt::upper(e.EMPLOYEENAME);
    PRES.EmployeeID = emp;
    PRES.StateID = stateId;
    if (!g.states.load(PRES, emp, ofState)) db::clear(PRES.file());
    // the buffers hold the employee, his state record and his yearly state record
    g.priorStates.load(PRPS, emp, ofState);
    Figures(e);
    programFigures(e);
    emqIndex_[{stateId, emp}] = emq_.size();
    emq_.push_back(std::move(e));
  }
}

void StateQuarterReport::count(std::uint16_t employee, const std::string& state, std::uint8_t windowEnd,
                               bool female) {
  const std::uint16_t* m = period_.month;
  std::uint16_t low = 0, high = 0;
  for (int k = 0; k < 3; ++k)
    if (m[k]) {
      if (!low || m[k] < low) low = m[k];
      if (m[k] > high) high = m[k];
    }
  if (!low) return;
  struct Seen {
    std::uint16_t period;
    long periodEnd;
    std::int32_t trans;
  };
  // every paid paycheck of the count months and the states of its lines, read once for all employees
  rows();
  GatherRows& g = *rows_;
  if (!g.countsRead) {
    g.countsRead = true;
    {
      db::clear(PRTR.file());
      db::View v(PRTR.file());
      v.setOrder(PRTR.KEYEMPLOYEEFPPAID);
      v.setRange("FPPaid", rt::Value(static_cast<long long>(low)), rt::Value(static_cast<long long>(high)));
      v.setReadFields({"EmployeeID", "FPPaid", "Paid", "PeriodEndDate", "TransID"});
      if (v.open())
        while (v.next())
          if (PRTR.Paid) g.paychecks[PRTR.EmployeeID].push_back({PRTR.FPPaid, long(PRTR.PeriodEndDate), PRTR.TransID});
    }
    std::vector<long> numbers;
    for (const auto& [id, list] : g.paychecks)
      for (const GatherRows::Counted& c : list) numbers.push_back(c.trans);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    ReadTransactionRuns(PRDET, PRDET.KEYTRANSID, numbers, {"TransID", "State"},
                        [&g] { g.lineStates[PRDET.TransID].push_back(PRDET.State.clip()); });
  }
  std::vector<Seen> seen;
  if (auto it = g.paychecks.find(employee); it != g.paychecks.end())
    for (const GatherRows::Counted& c : it->second) seen.push_back({c.period, c.periodEnd, c.trans});
  for (const Seen& t : seen) {
    bool inState = false;
    if (auto it = g.lineStates.find(t.trans); it != g.lineStates.end())
      inState = std::find(it->second.begin(), it->second.end(), state) != it->second.end();
    if (!inState) continue;
    MonthFlags& f = counts_[{state, employee}];
    f.female = female;
    for (int k = 0; k < 3; ++k)
      if (m[k] && t.period == m[k]) {
        f.in[k] = true;
        if (WorkedOnCountDay(t.periodEnd, countDay_, windowEnd)) f.twelfth[k] = true;
      }
    f.quarter = true;
  }
}

StateCounts StateQuarterReport::countsOf(const std::string& state) const {
  StateCounts c;
  for (const auto& [key, f] : counts_) {
    if (key.first != state) continue;
    for (int k = 0; k < 3; ++k)
      if (f.in[k]) {
        ++c.MONTH[k];
        if (f.twelfth[k]) ++c.TWELFTH[k];
        if (f.female) ++c.FEMALE[k];
      }
    if (f.quarter) ++c.TOTALEMPLOYEESQ;
  }
  return c;
}

// ---- the figures ----------------------------------------------------------------------------------

Decimal StateQuarterReport::YearQuarter(const char* name, int q) {
  if (q < 1 || q > 4) return Decimal();
  return strepField(PRPS.file(), "Q" + std::to_string(q) + name + "User");
}

Decimal StateQuarterReport::YearToQuarter(const char* name, int q) {
  Decimal sum;
  for (int k = 1; k <= q && k <= 4; ++k) sum += YearQuarter(name, k);
  return sum;
}

void StateQuarterReport::Figures(StateEntry& e) {
  if (period_.mode == 5) {
    MonthFigures(e);
  } else if (period_.quarter >= 1) {
    QuarterFigures(e, period_.quarter);
  }
  if (period_.range()) RangeFigures(e);
  else LocalFigures(e);
  DeductionFigures(e);
  e.MTDUNEMPWAGESNOLIMIT += PRES.MTDUnemploymentWages.value();
}

void StateQuarterReport::QuarterFigures(StateEntry& e, int q) {
  e.QTDSTATEWITHHOLDING += YearQuarter("StateTax", q);
  e.QTDSTATEGROSS += YearQuarter("StateGross", q);
  e.YTDSTATEGROSS += YearToQuarter("StateGross", q);
  if (Deferred()) {
    if (!e.QTDSTATEGROSS.isZero()) e.QTDSTATEGROSS -= YearQuarter("StateNonTaxableDed", q);
    if (!e.YTDSTATEGROSS.isZero()) e.YTDSTATEGROSS -= YearToQuarter("StateNonTaxableDed", q);
  }
  e.QTDUNEMPWAGES += YearQuarter("UnemploymentWages", q);
}

void StateQuarterReport::MonthFigures(StateEntry& e) {
  e.QTDSTATEWITHHOLDING += PRES.MTDStateTax.value();
  e.QTDSTATEGROSS += PRES.MTDStateGross.value();
  const int c = period_.currentQuarter;
  e.YTDSTATEGROSS += YearToQuarter("StateGross", c);
  if (Deferred()) {
    if (!e.QTDSTATEGROSS.isZero()) e.QTDSTATEGROSS -= PRES.MTDStateNonTaxableDed.value();
    if (!e.YTDSTATEGROSS.isZero()) e.YTDSTATEGROSS -= YearToQuarter("StateNonTaxableDed", c);
  }
  // the month's unemployment wages of the state record stand for the period's
  e.QTDUNEMPWAGES += PRES.MTDUnemploymentWages.value();
}

void StateQuarterReport::programFigures(StateEntry& e) {
  const auto add = [&e](const std::string& code, const Decimal& wages, const Decimal& employee, const Decimal& employer) {
    if (wages.isZero() && employee.isZero() && employer.isZero()) return;
    auto it = std::find_if(e.PROGRAMS.begin(), e.PROGRAMS.end(), [&](const StateEntry::Program& p) { return p.code == code; });
    if (it == e.PROGRAMS.end()) it = e.PROGRAMS.insert(e.PROGRAMS.end(), StateEntry::Program{code, {}, {}, {}});
    it->wages += wages;
    it->employee += employee;
    it->employer += employer;
  };
  if (period_.quarterMode() || (period_.quarter >= 1 && period_.mode != 5 && !period_.range())) {
    // a quarter: the employee's yearly figures of each program of the state
    const int q = period_.quarter;
    db::clear(PRPG.file());
    PRPG.EmployeeID = e.EMPLOYEEID;
    PRPG.StateID = e.STATEID;
    PRPG.EarningsYear = PRLIM.W2Year;
    if (db::set(PRPG.KEYEMPLOYEESTATEYEAR, 3))
      while (db::next(PRPG.file()) && PRPG.EmployeeID == e.EMPLOYEEID && PRPG.StateID.clip() == e.STATEID &&
             PRPG.EarningsYear == PRLIM.W2Year) {
        const std::string n = "Q" + std::to_string(q);
        add(PRPG.Code.clip(), PRPG.file().fieldRef(n + "Wages").get().toDecimal(),
            PRPG.file().fieldRef(n + "Employee").get().toDecimal(), PRPG.file().fieldRef(n + "Employer").get().toDecimal());
      }
    return;
  }
  // the month or a range of periods: the rows of the paychecks paid in it
  for (const Paycheck& p : Paychecks(e.EMPLOYEEID, period_.fpFrom, period_.fpTo)) {
    db::clear(PRTP.file());
    PRTP.TransID = p.transId;
    if (db::set(PRTP.KEYTRANSID, PRTP.KEYTRANSID))
      while (db::next(PRTP.file()) && PRTP.TransID == p.transId)
        if (PRTP.StateID.clip() == e.STATEID)
          add(PRTP.Code.clip(), PRTP.Wages.value(), PRTP.Employee.value(), PRTP.Employer.value());
  }
}

void StateQuarterReport::printPrograms(report::Report& r, const StateRow& s) {
  std::vector<StateEntry::Program> totals;
  for (const StateEntry& e : emq_) {
    if (e.STATEID != s.STATEID || !e.HasFigures()) continue;
    for (const StateEntry::Program& p : e.PROGRAMS) {
      auto it = std::find_if(totals.begin(), totals.end(), [&](const StateEntry::Program& t) { return t.code == p.code; });
      if (it == totals.end()) it = totals.insert(totals.end(), StateEntry::Program{p.code, {}, {}, {}});
      it->wages += p.wages;
      it->employee += p.employee;
      it->employer += p.employer;
    }
  }
  if (totals.empty()) return;
  r.print("PROGRAMHEAD");
  ExportLine("	Insurance Program			Wages	Employee	Employer");
  for (const StateEntry::Program& t : totals) {
    // the program's name as the state's setup keeps it (its latest edition)
    std::string name;
    db::clear(PRSP.file());
    PRSP.StateID = s.STATEID;
    if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
      while (db::next(PRSP.file()) && PRSP.StateID.clip() == s.STATEID)
        if (rt::equalNoCase(PRSP.Code.clip(), t.code)) name = PRSP.Name.clip();
    r.setValue("PROGRAMCODE", t.code);
    r.setValue("PROGRAMNAME", name);
    r.setValue("PROGRAMWAGES", t.wages);
    r.setValue("PROGRAMEMPLOYEE", t.employee);
    r.setValue("PROGRAMEMPLOYER", t.employer);
    r.print("PROGRAMLINE");
    ExportLine("	" + t.code + "	" + name + "		" + StateAmount(t.wages) + "	" + StateAmount(t.employee) + "	" +
               StateAmount(t.employer));
  }
  ExportLine("");
}

std::vector<StateQuarterReport::Paycheck> StateQuarterReport::Paychecks(std::uint16_t employee, std::uint16_t from,
                                                                       std::uint16_t to) const {
  std::vector<Paycheck> out;
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  PRTR.FPPaid = from;
  if (db::set(PRTR.KEYEMPLOYEEFPPAID, PRTR.KEYEMPLOYEEFPPAID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == employee && PRTR.FPPaid <= to)
      if (PRTR.Paid) out.push_back({PRTR.TransID, PRTR.FPPaid, PRTR.TaxState.clip(), PRTR.NonTaxPay.value()});
  return out;
}

void StateQuarterReport::RangeFigures(StateEntry& e) {
  e.QTDSTATEWITHHOLDING = Decimal();
  e.QTDSTATEGROSS = Decimal();
  e.DATERANGEUNEMPWAGESNOLIMIT = Decimal();
  e.QTDUNEMPWAGES = Decimal();
  const std::uint16_t from = period_.fpFrom, to = period_.fpTo, month3 = period_.month[2];
  const std::uint16_t last = std::max(to, month3);
  for (const Paycheck& p : Paychecks(e.EMPLOYEEID, from, last)) {
    const bool within = p.period <= to;
    const bool after = p.period > to && p.period <= month3;
    db::clear(PRDET.file());
    PRDET.TransID = p.transId;
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == p.transId) {
        if (PRDET.State.clip() == e.STATEID) {
          if (after) e.YTDSTATEGROSS -= PRDET.StateWages.value();
          if (within) {
            e.QTDSTATEWITHHOLDING += PRDET.StateWith.value();
            e.QTDSTATEGROSS += PRDET.StateWages.value();
            e.QTDUNEMPWAGES += PRDET.StateUnempWages.value().round(2);
            if (e.STATEID == "CA") {
              e.QTDLOCALWITHHOLDING += PRDET.SDIWithheld.value();
            } else {
              e.QTDLOCALWITHHOLDING += suite::pay::postedLineLocalTax(PRDET.record());
              for (const suite::pay::PostedLineLocality& l : suite::pay::postedLineLocalities(PRDET.record()))
                e.LOCALS[l.id] += l.tax;
            }
          }
        } else if (p.taxState == e.STATEID) {
          // a line of another state the check's tax state (the employee's residence) taxed too
          if (after) e.YTDSTATEGROSS -= PRDET.ResidentWages.value();
          if (within) {
            e.QTDSTATEWITHHOLDING += PRDET.ResidentWith.value();
            e.QTDSTATEGROSS += PRDET.ResidentWages.value();
          }
        }
        if (PRDET.UnempState.clip() == e.STATEID && within)
          e.DATERANGEUNEMPWAGESNOLIMIT += PRDET.StateUnempWages.value().round(2);
      }
    // The lines' state wages are the taxable wages, the deductions exempt from state tax (but those
    // taken after tax) already out: with tax-deferred deductions included they are added back.
    if (Deferred() || p.taxState != e.STATEID) continue;
    db::clear(PRTRD.file());
    PRTRD.TransID = p.transId;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == p.transId) {
        if (!ExemptFromStateTax(PRTRD.DedNumber, e.STATEID) || PRTRD.AfterTax) continue;
        if (after) e.YTDSTATEGROSS -= PRTRD.Amount.value();
        if (within) e.QTDSTATEGROSS += PRTRD.Amount.value();
      }
  }
}

bool StateQuarterReport::ExemptFromStateTax(std::uint16_t number, const std::string& state) const {
  const auto row = stateRules_.find({number, state});
  const auto code = box12_.find(number);
  const auto taxed = taxedCodes_.find(state);
  return suite::pay::deductionStateExemptionRule(row == stateRules_.end() ? -1 : (row->second ? 1 : 0),
                                                 exemptStateTax_.count(number) != 0,
                                                 code == box12_.end() ? std::string() : code->second,
                                                 taxed == taxedCodes_.end() ? std::string() : taxed->second);
}

void StateQuarterReport::LocalFigures(StateEntry& e) {
  const int q = period_.quarter;
  if (e.STATEID == "CA") {
    if (period_.mode == 5) e.QTDLOCALWITHHOLDING += PRES.MTDDisability.value();
    else e.QTDLOCALWITHHOLDING += YearQuarter("Disability", q);
    return;
  }
  // the employee's localities of this state only: a locality of another state is that state's
  struct Loc {
    std::string id;
    Decimal month;
  };
  std::vector<Loc> localities;
  const GatherRows& g = rows();
  for (const PREMPL_Record& r : g.localities.of(e.EMPLOYEEID)) localities.push_back({r.LocalityID.clip(), r.MTDLocalTax.value()});
  // and the localities the year's lines were taxed by without a row of the employee's (a job's place)
  for (const PRPRIORL_Record& r : g.priorLocalities.of(e.EMPLOYEEID)) {
    const std::string id = r.LocalityID.clip();
    if (std::none_of(localities.begin(), localities.end(), [&id](const Loc& l) { return l.id == id; }))
      localities.push_back({id, Decimal()});
  }
  for (const Loc& l : localities) {
    auto setup = g.localitySetup.find(l.id);
    if (setup == g.localitySetup.end()) continue;
    PRLO.record() = setup->second;
    if (PRLO.StateID.clip() != e.STATEID) continue;
    PRPL.EmployeeID = e.EMPLOYEEID;
    PRPL.LocalityID = l.id;
    PRPL.EarningsYear = PRLIM.W2Year;
    if (!g.priorLocalities.load(PRPL, e.EMPLOYEEID, [&l](const PRPRIORL_Record& r) { return r.LocalityID.clip() == l.id; }))
      continue;
    const Decimal tax = period_.mode == 5 ? l.month
                        : q >= 1          ? strepField(PRPL.file(), "Q" + std::to_string(q) + "LocalTaxUser")
                                          : Decimal();
    e.QTDLOCALWITHHOLDING += tax;
    e.LOCALS[l.id] += tax;
  }
}

std::string StateQuarterReport::LocalityName(const std::string& id) {
  const GatherRows& g = rows();
  const auto setup = g.localitySetup.find(id);
  const std::string name = setup == g.localitySetup.end() ? std::string() : setup->second.LocalName.clip();
  return name.empty() ? id : name;
}

void StateQuarterReport::DeductionFigures(StateEntry& e) {
  const int q = period_.quarter;
  std::vector<std::uint16_t> deds;
  const GatherRows& g = rows();
  for (const PREMPD_Record& r : g.deductions.of(e.EMPLOYEEID)) deds.push_back(r.DedNumber);
  // An employee whose year holds wages of another state too (one who moved, or worked elsewhere): each
  // check's Section 125 deductions are its tax state's, as its gross is; the year's quarters of them
  // hold every state's.
  const bool section125 = PRLIM.WCReportType == 1 && period_.quarterMode();
  bool otherStates = false;
  for (const PRPRIORS_Record& r : g.priorStates.of(e.EMPLOYEEID))
    if (r.StateID.clip() != e.STATEID && !r.YTDStateGrossUser.value().isZero()) otherStates = true;
  bool anySection125 = false;
  for (std::uint16_t d : deds) {
    if (!g.priorDeductions.load(PRPD, e.EMPLOYEEID,
                                [d](const PRPRIORD_Record& r) { return r.DedNumber.value().toInt() == d; }))
      continue;
    auto quarter = [](int k) { return strepField(PRPD.file(), "Quarter" + std::to_string(k) + "User"); };
    if (exemptStateUnemp_.count(d))
      for (int k = 1; k <= 4; ++k) e.UNEMPDED[k - 1] += quarter(k);
    if (section125 && section125_.count(d)) {
      anySection125 = true;
      if (otherStates) continue;
      e.QTDSTATEGROSS -= quarter(q);
      for (int k = 1; k <= q; ++k) e.YTDSTATEGROSS -= quarter(k);
    }
  }
  if (!anySection125 || !otherStates) return;
  for (const Paycheck& p : Paychecks(e.EMPLOYEEID, period_.yearStartPeriod, period_.fpTo)) {
    if (p.taxState != e.STATEID) continue;
    db::clear(PRTRD.file());
    PRTRD.TransID = p.transId;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == p.transId) {
        if (!section125_.count(PRTRD.DedNumber)) continue;
        e.YTDSTATEGROSS -= PRTRD.Amount.value();
        if (p.period >= period_.fpFrom) e.QTDSTATEGROSS -= PRTRD.Amount.value();
      }
  }
}

void StateQuarterReport::allStates(StateEntry& e) {
  e.QTDSTATEGROSS = Decimal();
  e.YTDSTATEGROSS = Decimal();
  const int q = period_.quarter;
  if (period_.range()) {
    for (const Paycheck& p : Paychecks(e.EMPLOYEEID, period_.yearStartPeriod, period_.fpTo)) {
      const bool inRange = p.period >= period_.fpFrom;
      db::clear(PRDET.file());
      PRDET.TransID = p.transId;
      if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
        while (db::next(PRDET.file()) && PRDET.TransID == p.transId) {
          e.YTDSTATEGROSS += PRDET.StateWages.value();
          if (inRange) e.QTDSTATEGROSS += PRDET.StateWages.value();
        }
      // the taxable wages, as above: the tax-deferred deductions added back when they are included
      if (Deferred()) continue;
      db::clear(PRTRD.file());
      PRTRD.TransID = p.transId;
      if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
        while (db::next(PRTRD.file()) && PRTRD.TransID == p.transId) {
          if (!ExemptFromStateTax(PRTRD.DedNumber, e.STATEID) || PRTRD.AfterTax) continue;
          e.YTDSTATEGROSS += PRTRD.Amount.value();
          if (inRange) e.QTDSTATEGROSS += PRTRD.Amount.value();
        }
    }
    return;
  }
  std::vector<std::string> states;
  std::vector<PREMPS_Record> records;
  db::clear(PRES.file());
  PRES.EmployeeID = e.EMPLOYEEID;
  if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
    while (db::next(PRES.file()) && PRES.EmployeeID == e.EMPLOYEEID) records.push_back(PRES.record());
  for (const PREMPS_Record& s : records) {
    PRPS.EmployeeID = e.EMPLOYEEID;
    PRPS.StateID = s.StateID;
    PRPS.EarningsYear = PRLIM.W2Year;
    if (!db::get(PRPS.KEYEMPLOYEESTATEYEAR)) continue;
    if (period_.mode == 5) {
      // the month: each state's month gross, the year through the current quarter
      e.QTDSTATEGROSS += s.MTDStateGross.value();
      e.YTDSTATEGROSS += YearToQuarter("StateGross", period_.currentQuarter);
      if (Deferred()) {
        if (!e.QTDSTATEGROSS.isZero()) e.QTDSTATEGROSS -= s.MTDStateNonTaxableDed.value();
        if (!e.YTDSTATEGROSS.isZero()) e.YTDSTATEGROSS -= YearToQuarter("StateNonTaxableDed", period_.currentQuarter);
      }
      continue;
    }
    e.QTDSTATEGROSS += YearQuarter("StateGross", q);
    e.YTDSTATEGROSS += YearToQuarter("StateGross", q);
    if (Deferred()) {
      if (!e.QTDSTATEGROSS.isZero()) e.QTDSTATEGROSS -= YearQuarter("StateNonTaxableDed", q);
      if (!e.YTDSTATEGROSS.isZero()) e.YTDSTATEGROSS -= YearToQuarter("StateNonTaxableDed", q);
    }
  }
}

// ---- printing -------------------------------------------------------------------------------------

bool StateQuarterReport::QuartersDiffer(const StateEntry& e) {
  PRPS.EmployeeID = e.EMPLOYEEID;
  PRPS.StateID = e.STATEID;
  PRPS.EarningsYear = PRLIM.W2Year;
  if (!db::get(PRPS.KEYEMPLOYEESTATEYEAR)) return false;
  return YearToQuarter("StateGross", 4) != PRPS.YTDStateGrossUser.value();
}

void StateQuarterReport::Bar(report::Report& r, const char* band) { QuarterBar(r, band); }

std::string StateQuarterReport::StateTitle(const StateRow& s, const std::string& quarterWords,
                                           const std::string& monthWords, const std::string& rangeWords) const {
  const std::string head = "State (" + s.STATENAME + ")";
  if (period_.mode == 5) return head + monthWords;
  if (period_.range()) return head + rangeWords;
  return head + quarterWords + period_.quarterLabel;
}

void StateQuarterReport::UnemploymentExport(const std::string& rateText, const Decimal& wages, const Decimal& owed) {
  ExportLine("\t\t\t\t\tRate\tWages\tAmount Owed");
  ExportLine("\tState Unemployment:\t\t\t\t" + rt::trim(rt::format(StateRateShown(rateText), "@n-8.2~%~")) + "\t" +
             StateAmount(wages) + "\t" + StateAmount(owed));
  ExportLine("");
}

void StateQuarterReport::PrintCounts(report::Report& r, const StateRow& s) {
  printPrograms(r, s);
  if (PRLIM.OtherIncome != 1) return;
  static const char* const names[4][3] = {{"January", "February", "March"},
                                          {"April", "May", "June"},
                                          {"July", "August", "September"},
                                          {"October", "November", "December"}};
  const StateCounts c = countsOf(s.STATEID);
  std::string month[3];
  if (period_.quarter >= 1 && period_.mode != 5)
    for (int k = 0; k < 3; ++k) month[k] = names[period_.quarter - 1][k];
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    r.setValue("MONTH" + n + "NAME", month[k]);
    r.setValue("MONTH" + n, static_cast<long long>(c.MONTH[k]));
    r.setValue("MONTH" + n + "TWELFTH", static_cast<long long>(c.TWELFTH[k]));
    r.setValue("MONTH" + n + "FEMALE", static_cast<long long>(c.FEMALE[k]));
  }
  r.setValue("TOTALEMPLOYEESQ", static_cast<long long>(c.TOTALEMPLOYEESQ));
  r.setValue("DAYOFMONTHPROMPT", CountDayLabel(countDay_));
  r.print("EMPLOYEECOUNT");
  auto num = [](unsigned v) { return std::to_string(v); };
  ExportLine("\t\t\t\t\t" + month[0] + "\t" + month[1] + "\t" + month[2] + "\tQuarter");
  ExportLine("\tTotal Number of Employees:\t\t\t\t" + num(c.MONTH[0]) + "\t" + num(c.MONTH[1]) + "\t" + num(c.MONTH[2]) +
             "\t" + num(c.TOTALEMPLOYEESQ));
  ExportLine("\t# of Employees Working on the " + Ordinal(countDay_) + " of the Month:\t\t\t\t" + num(c.TWELFTH[0]) +
             "\t" + num(c.TWELFTH[1]) + "\t" + num(c.TWELFTH[2]));
  ExportLine("\tNumber of Women:\t\t\t\t" + num(c.FEMALE[0]) + "\t" + num(c.FEMALE[1]) + "\t" + num(c.FEMALE[2]));
  ExportLine("");
}

void StateQuarterReport::PageBreak(report::Report& r) {
  r.print("PAGEBREAK");
  r.endPage();
}

// ---- the procedure's frame ------------------------------------------------------------------------

void StateReportPrologue(fw::ReportOutput& out, unsigned long& id) {
  UseReportKit();
  EXPORTME = 0;
  out = ReportOutputFromGlobals();
  out.offerExport = true;
  out.exportMe = 0;
  try {
    id = std::stoul(REPORTFILTER.clip());
  } catch (...) {
    id = 0;
  }
}

void StateReportEpilogue(const fw::ReportOutput& out, int response, bool printed) {
  StoreReportOutput(out);
  (void)printed;
  GLOBALRESPONSE = response;
}

}  // namespace cvnpr
