// The W-2 rows of a run: the employee loop with its state and locality lines, the row builder, the
// totalling W-2, the W-3 figures and the additional W-2s.
#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/returns/editions.h"
#include "cvnpr/yearend/w2_figures.h"
#include "cvnpr/yearend/w2_forms.h"
#include "cvnpr/yearend/w2_year_rows.h"
#include "platform/data/globals.h"
#include "platform/data/tables/company.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/programs.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/yearly.h"
#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/open_files.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"

namespace cvnpr {

W2ModuleData& W2Module() {
  static W2ModuleData data;
  return data;
}

// ---- the rows of the year ---------------------------------------------------------------------------

namespace {

thread_local const W2YearRows* w2f_currentRows = nullptr;

// Every row of the buffer's table in the key's order, the buffer given back as it was.
template <class Buffer, class Each>
void w2f_ReadAll(Buffer& buffer, const db::Key& key, Each each) {
  const auto keep = buffer.record();
  {
    db::View v(buffer.file());
    v.setOrder(key);
    if (v.open())
      while (v.next()) each(buffer.record());
  }
  buffer.record() = keep;
}

}  // namespace

W2YearRows::W2YearRows(int year) : year_(year), was_(w2f_currentRows) {
  std::vector<db::File*> files = {&PRP.file(), &PRPD.file(), &PRPS.file(), &PRPL.file(), &PRES.file(),
                                  &PREL.file(), &PRD.file(), &PRS.file(), &PRLO.file(), &PRPG.file(), &PRSP.file()};
  for (db::File* f : files) fw::access(*f).Open();
  // every row of the year once: read through the operating system's cache, not mapped into the
  // process page by page
  std::optional<db::BoundedReads> bounded(std::in_place, PRP.file());
  // Only the fields the W-2 rows and the electronic file read (W2BoxesOf, the box 12 entries, the
  // state and locality lines): the wide yearly rows are mostly quarter figures and calculated twins.
  prior_.read(PRP, PRP.KEYEMPLOYEEYEAR, year,
              {"EmployeeID", "EarningsYear", "YTDFedGrossUser", "YTDFedExemptPayUser", "YTDOtherPayUser", "YTDFedTaxUser", "YTDNonSSUser",
               "YTDSocialSecurityUser", "YTDNonMCUser", "YTDMedicareUser", "YTDEICUser", "YTDTier2EmpleUser", "YTDSSTipsUser", "YTDTipsUser",
               "W28", "W210", "W211", "W212aCode", "W212AAMOUNT", "W212bCode", "W212BAMOUNT", "W212cCode",
               "W212CAMOUNT", "W212dCode", "W212DAMOUNT", "W214Desc", "W214Amount", "W214bDesc", "W214BAMOUNT",
               "W214cDesc", "W214CAMOUNT", "W212TA", "W212TP", "W212TT", "W214bCode1", "W214bCode2"});
  priorDeductions_.read(PRPD, PRPD.KEYEMPLOYEEYEAR, year,
                        {"EmployeeID", "EarningsYear", "DedNumber", "YearUser", "MatchYearUser", "YearAfterTax"});
  priorStates_.read(PRPS, PRPS.KEYEMPLOYEEYEAR, year,
                    {"EmployeeID", "EarningsYear", "StateID", "YTDStateGrossUser", "YTDStateNonTaxableDedUser",
                     "YTDStateTaxUser", "YTDSDIWage", "YTDDisabilityUser", "Q1StateGrossUser", "Q2StateGrossUser",
                     "Q3StateGrossUser", "Q4StateGrossUser", "Q1UnemploymentWagesUser", "Q2UnemploymentWagesUser",
                     "Q3UnemploymentWagesUser", "Q4UnemploymentWagesUser", "YTDUnempEmployeeUser"});
  priorLocalities_.read(PRPL, PRPL.KEYEMPLOYEEYEAR, year,
                        {"EmployeeID", "EarningsYear", "LocalityID", "YTDLocalGrossUser", "YTDLocalNonTaxableDedUser",
                         "YTDLocalTaxUser"});
  priorPrograms_.read(PRPG, PRPG.KEYEMPLOYEESTATEYEAR, year, {"EmployeeID", "StateID", "EarningsYear", "Code", "YTDEmployee"});
  states_.read(PRES, PRES.KEYEMPLOYEEID, 0, {"EmployeeID", "StateID"});
  localities_.read(PREL, PREL.KEYEMPLOYEEID, 0, {"EmployeeID", "LocalityID"});
  w2f_ReadAll(PRD, PRD.KEYDEDNUMBER,
              [this](const PRDED_Record& r) { deductions_.try_emplace(static_cast<std::uint16_t>(r.DedNumber), r); });
  w2f_ReadAll(PRS, PRS.KEYSTATEID, [this](const PRSTATE_Record& r) { stateSetup_.try_emplace(r.StateID.clip(), r); });
  w2f_ReadAll(PRLO, PRLO.KEYSTATEID, [this](const PRLOCAL_Record& r) {
    localitiesByState_[r.StateID.clip()].push_back(r);
    localitySetup_.try_emplace(r.LocalID.clip(), r);
  });
  w2f_ReadAll(PRSP, PRSP.KEYSTATECODE, [this](const PRSTPROG_Record& r) { programsByState_[r.StateID.clip()].push_back(r); });
  bounded.reset();
  for (db::File* f : files) fw::access(*f).Close();
  w2f_currentRows = this;
}

W2YearRows::~W2YearRows() { w2f_currentRows = was_; }

const W2YearRows* W2YearRows::current() { return w2f_currentRows; }

std::optional<PRPRIOR_Record> W2YearRows::prior(std::uint16_t employee) const {
  const auto rows = prior_.of(employee);
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

std::optional<PRPRIORS_Record> W2YearRows::priorState(std::uint16_t employee, const std::string& state) const {
  for (const PRPRIORS_Record& r : priorStates_.of(employee))
    if (r.StateID.clip() == state) return r;
  return std::nullopt;
}

std::vector<std::string> w2StatesWithWages(std::uint16_t employee, int year) {
  const W2YearRows* rows = W2YearRows::current();
  if (rows && rows->year() != year) rows = nullptr;
  std::vector<std::string> out;
  const auto take = [&out](const PRPRIORS_Record& r) {
    const rt::Decimal wages = r.YTDStateGrossUser.value() - r.YTDStateNonTaxableDedUser.value();
    if (!wages.isZero() || !r.YTDStateTaxUser.value().isZero()) out.push_back(r.StateID.clip());
  };
  if (rows) {
    for (const PRPRIORS_Record& r : rows->priorStates(employee)) take(r);
    return out;
  }
  const PRPRIORS_Record keep = PRPS.record();
  db::clear(PRPS.file());
  PRPS.EmployeeID = employee;
  PRPS.EarningsYear = static_cast<std::uint16_t>(year);
  if (db::set(PRPS.KEYEMPLOYEEYEAR, PRPS.KEYEMPLOYEEYEAR))
    while (db::next(PRPS.file()) && PRPS.EmployeeID == employee && PRPS.EarningsYear == year) take(PRPS.record());
  PRPS.record() = keep;
  return out;
}

std::optional<PRPRIORL_Record> W2YearRows::priorLocality(std::uint16_t employee, const std::string& locality) const {
  for (const PRPRIORL_Record& r : priorLocalities_.of(employee))
    if (r.LocalityID.clip() == locality) return r;
  return std::nullopt;
}

const PRDED_Record* W2YearRows::deduction(std::uint16_t number) const {
  auto it = deductions_.find(number);
  return it == deductions_.end() ? nullptr : &it->second;
}

const PRSTATE_Record* W2YearRows::state(const std::string& id) const {
  auto it = stateSetup_.find(id);
  return it == stateSetup_.end() ? nullptr : &it->second;
}

const PRLOCAL_Record* W2YearRows::locality(const std::string& id) const {
  auto it = localitySetup_.find(id);
  return it == localitySetup_.end() ? nullptr : &it->second;
}

const std::vector<PRLOCAL_Record>& W2YearRows::localitiesOfState(const std::string& state) const {
  static const std::vector<PRLOCAL_Record> none;
  auto it = localitiesByState_.find(state);
  return it == localitiesByState_.end() ? none : it->second;
}

const std::vector<PRSTPROG_Record>& W2YearRows::programsOfState(const std::string& state) const {
  static const std::vector<PRSTPROG_Record> none;
  auto it = programsByState_.find(state);
  return it == programsByState_.end() ? none : it->second;
}

std::string W2ControlNumber(unsigned employee, int statePosition, unsigned long serial) {
  char b[48];
  std::snprintf(b, sizeof b, "E%06u-S%d-%03lu", employee, statePosition, serial);
  return b;
}

rt::Decimal W2WageBase(int year) {
  if (const std::optional<FederalYear> fy = FederalYearFigures(year)) return fy->SSLimit;
  return rt::Decimal(0);
}

namespace {

// A base in effect: neither 0 nor the "no limit" 999,999.99.
bool w2f_BaseInEffect(const rt::Decimal& base) {
  return !base.isZero() && base != rt::Decimal::fromRaw(99999999, 2);
}

std::string w2f_Upper(const std::string& s) { return rt::upper(rt::clip(s)); }

// "123-45-6789" of a stored number.
std::string w2f_Ssn(long n) {
  char b[16];
  std::snprintf(b, sizeof b, "%09ld", n < 0 ? 0L : n % 1000000000L);
  const std::string d = b;
  return d.substr(0, 3) + "-" + d.substr(3, 2) + "-" + d.substr(5, 4);
}

std::string w2f_Masked(const std::string& ssn) { return "XXX-XX-" + (ssn.size() >= 11 ? ssn.substr(7, 4) : ""); }

// The three address lines of box c or f: line 1, line 2 and the city line, the blank ones left out.
std::array<std::string, 3> w2f_Address(const std::string& one, const std::string& two, const std::string& city,
                                       const std::string& state, const std::string& zip) {
  std::string cityLine = rt::clip(city).empty() ? rt::clip(state) : rt::clip(city) + ", " + rt::clip(state);
  cityLine += " " + rt::clip(zip);
  std::array<std::string, 3> out;
  const std::string a = rt::clip(one), b = rt::clip(two);
  if (!a.empty() && !b.empty()) out = {a, b, cityLine};
  else if (!a.empty() || !b.empty()) out = {a.empty() ? b : a, cityLine, ""};
  else out = {cityLine, "", ""};
  for (std::string& s : out) s = rt::upper(s);
  return out;
}

// The run's working state besides the module data.
struct W2fRun {
  bool built = false;
  std::array<rt::Decimal, 12> box{};       // run totals of boxes 1 to 11
  std::array<rt::Decimal, 4> box14{};
  std::array<rt::Decimal, 4> state{};      // boxes 16 to 19 (lines A and B)
  std::array<std::string, 3> company{};    // the company's three lines
  std::string companyName, ein;
  rt::Decimal mcLimit;
  bool railroad = false;
  std::vector<std::string> stateOrder;     // PRSTATE ids in stored order
};

int w2f_StatePosition(const W2fRun& run, const std::string& state) {
  for (std::size_t i = 0; i < run.stateOrder.size(); ++i)
    if (run.stateOrder[i] == state) return static_cast<int>(i) + 1;
  return 0;
}

// W3StateQueue: counts a line into its state's row.
void w2f_CountState(const W2Line& l, bool withState) {
  if (rt::clip(l.state).empty()) return;
  auto& q = W2Module().W3StateQueue;
  auto it = std::find_if(q.begin(), q.end(), [&](const W3StateRow& r) { return r.QSTATE == l.state; });
  if (it == q.end()) {
    W3StateRow r;
    r.QSTATE = l.state;
    r.QSTATEID = l.stateId;
    q.push_back(r);
    it = q.end() - 1;
  }
  if (withState) {
    it->QBOX16 += l.wages;
    it->QBOX17 += l.tax;
    ++it->QCOUNT;
  }
  it->QBOX18 += l.localWages;
  it->QBOX19 += l.localTax;
}

void w2f_AddBox12Total(const std::string& code, const rt::Decimal& amount) {
  auto& q = W2Module().Box12TotalQueue;
  auto it = std::find_if(q.begin(), q.end(), [&](const W2Box12Total& t) { return t.code == code; });
  if (it == q.end()) q.push_back({code, amount});
  else it->amount += amount;
}

// Names, number, employer and address of the employee in PRE; the control number from line A.
void w2f_Identity(W2fRun& run, W2Row& row) {
  W2ModuleData& m = W2Module();
  ++m.COUNT;
  row.W2SSN = w2f_Ssn(static_cast<long>(PRE.SSN));
  row.W2SSNMASKED = w2f_Masked(row.W2SSN);
  const std::string first = PRE.FirstName.clip(), middle = PRE.Middle.clip();
  row.W2FIRSTMIDDLE = w2f_Upper(middle.empty() ? first : first + " " + middle.substr(0, 1) + ".");
  row.W2LASTNAME = row.W2LASTNOSUFFIX = w2f_Upper(PRE.LastName.clip());
  row.W2SUFFIX = w2f_Upper(PRE.Suffix.clip());
  row.W2FULLNAME = rt::clip(row.W2FIRSTMIDDLE + " " + row.W2LASTNAME + " " + row.W2SUFFIX);
  row.W2CONTROL = W2ControlNumber(PRE.EmployeeID, w2f_StatePosition(run, row.lineA.state), m.COUNT);
  row.W2COMPANYNAME = run.companyName;
  row.W2FEDTAXID = run.ein;
  row.W2COMPANYONE = run.company[0];
  row.W2COMPANYTWO = run.company[1];
  row.W2COMPANYTHREE = run.company[2];
  const auto a = w2f_Address(PRE.Address1.clip(), PRE.Address2.clip(), PRE.City.clip(), PRE.State.clip(),
                             PRE.Zip.clip());
  row.W2LINEONE = a[0];
  row.W2LINETWO = a[1];
  row.W2LINETHREE = a[2];
  row.W2EMPLOYEEID = PRE.EmployeeID;
}

// Box 12 entries of the employee and year: each deduction's code with its year amount (a code met
// again adds up; "DD" adds the employer's share), then the user's four slots as entries of their own,
// sorted by code.
std::vector<W2Box12Entry> w2f_Box12(std::uint16_t employee, std::uint16_t year, bool codes,
                                    std::array<rt::Decimal, 3>& exempt) {
  std::vector<W2Box12Entry> list;
  exempt = {};
  // number, the year's amount and match, and the part of the amount taken after tax
  std::vector<std::tuple<std::uint16_t, rt::Decimal, rt::Decimal, rt::Decimal>> rows;
  const W2YearRows* run = W2YearRows::current();
  if (run && run->year() != year) run = nullptr;
  if (run) {
    for (const PRPRIORD_Record& r : run->priorDeductions(employee))
      rows.emplace_back(static_cast<std::uint16_t>(r.DedNumber.value().toInt()), r.YearUser.value(),
                        r.MatchYearUser.value(), r.YearAfterTax.value());
  } else {
    db::clear(PRPD.file());
    PRPD.EmployeeID = employee;
    PRPD.EarningsYear = year;
    if (db::set(PRPD.KEYEMPLOYEEYEAR, PRPD.KEYEMPLOYEEYEAR))
      while (db::next(PRPD.file()) && PRPD.EmployeeID == employee && PRPD.EarningsYear == year)
        rows.emplace_back(static_cast<std::uint16_t>(PRPD.DedNumber.value().toInt()), PRPD.YearUser.value(),
                          PRPD.MatchYearUser.value(), PRPD.YearAfterTax.value());
  }
  for (const auto& [number, amount, match, afterTax] : rows) {
    if (run) {
      const PRDED_Record* d = run->deduction(number);
      if (!d) continue;
      PRD.record() = *d;
    } else {
      PRD.DedNumber = number;
      if (!db::get(PRD.KEYDEDNUMBER)) continue;   // a deduction gone reduces nothing
    }
    // what the checks took before tax: not what an employee's row had taken after tax
    const rt::Decimal preTax = DeductionBeforeTax(amount, afterTax);
    if (PRD.ExemptFedTax == 1) exempt[0] += preTax;
    if (PRD.ExemptSS == 1) exempt[1] += preTax;
    if (PRD.ExemptMC == 1) exempt[2] += preTax;
    if (!codes) continue;
    std::string code = rt::upper(PRD.Box12Code.clip());
    if (code == "N") code.clear();
    if (code.empty() || amount.isZero()) continue;
    rt::Decimal add = amount;
    if (code == "DD") add += match;
    auto it = std::find_if(list.begin(), list.end(), [&](const W2Box12Entry& e) { return e.code == code; });
    if (it == list.end()) list.push_back({code, add, false});
    else it->amount += add;
  }
  const std::pair<std::string, rt::Decimal> slots[] = {{PRP.W212aCode.clip(), PRP.W212AAMOUNT.value()},
                                                        {PRP.W212bCode.clip(), PRP.W212BAMOUNT.value()},
                                                        {PRP.W212cCode.clip(), PRP.W212CAMOUNT.value()},
                                                        {PRP.W212dCode.clip(), PRP.W212DAMOUNT.value()}};
  for (const auto& [code, amount] : slots)
    if (!code.empty()) list.push_back({rt::upper(code), amount, true});
  SortBox12(list);
  return list;
}

bool w2f_AllZero(const W2Row& r) {
  auto z = [](const rt::Decimal& d) { return d.isZero(); };
  for (int b = 1; b <= 6; ++b)
    if (!z(r.W2BOX[b])) return false;
  if (!z(r.lineA.wages) || !z(r.lineA.tax) || !z(r.lineA.localWages) || !z(r.lineA.localTax)) return false;
  for (const rt::Decimal& d : r.W2BOX14AMT)
    if (!z(d)) return false;
  for (const rt::Decimal& d : r.W2BOX12AMT)
    if (!z(d)) return false;
  return true;
}

// The run's rows of the year, when a run of that year is reading them (else nullptr).
const W2YearRows* w2f_RunRows(int year) {
  const W2YearRows* rows = W2YearRows::current();
  return rows && rows->year() == year ? rows : nullptr;
}

// Each of the state's insurance program rows (every edition, in the order of their code and day): from
// the run's rows, else read by key.
template <class Each>
void w2f_EachProgram(const std::string& state, int year, Each each) {
  if (const W2YearRows* rows = w2f_RunRows(year)) {
    for (const PRSTPROG_Record& r : rows->programsOfState(state)) each(r);
    return;
  }
  const fw::OpenFiles open({&PRSP.file()});
  const PRSTPROG_Record keep = PRSP.record();
  db::clear(PRSP.file());
  PRSP.StateID = state;
  if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
    while (db::next(PRSP.file()) && PRSP.StateID.clip() == state) each(PRSP.record());
  PRSP.record() = keep;
}

// The states the employee's employment was in during the year: those whose yearly row holds his
// unemployment wages.
std::vector<std::string> w2f_StatesEmployedIn(std::uint16_t employee, std::uint16_t year) {
  std::vector<std::string> out;
  const auto take = [&out](const PRPRIORS_Record& r) {
    const rt::Decimal wages = r.Q1UnemploymentWagesUser.value() + r.Q2UnemploymentWagesUser.value() +
                              r.Q3UnemploymentWagesUser.value() + r.Q4UnemploymentWagesUser.value();
    if (!wages.isZero()) out.push_back(r.StateID.clip());
  };
  if (const W2YearRows* rows = w2f_RunRows(year)) {
    for (const PRPRIORS_Record& r : rows->priorStates(employee)) take(r);
    return out;
  }
  const fw::OpenFiles open({&PRPS.file()});
  const PRPRIORS_Record keep = PRPS.record();
  db::clear(PRPS.file());
  PRPS.EmployeeID = employee;
  if (db::set(PRPS.KEYEMPLOYEESTATEYEAR, 1))
    while (db::next(PRPS.file()) && PRPS.EmployeeID == employee)
      if (PRPS.EarningsYear == year) take(PRPS.record());
  PRPS.record() = keep;
  return out;
}

// The employee's unemployment contributions of the year in each state whose setup names a box 14 label
// for them (New Jersey's "UI/WF/SWF"): (state, label, amount).
struct W2fUnempLine {
  std::string state, label;
  rt::Decimal amount;
};
std::vector<W2fUnempLine> w2f_UnemploymentLines(std::uint16_t employee, std::uint16_t year) {
  std::vector<std::pair<std::string, double>> years;   // state, the year's contributions
  const W2YearRows* rows = w2f_RunRows(year);
  if (rows) {
    for (const PRPRIORS_Record& r : rows->priorStates(employee))
      if (r.EarningsYear == year && double(r.YTDUnempEmployeeUser) != 0) years.emplace_back(r.StateID.clip(), double(r.YTDUnempEmployeeUser));
  } else {
    const fw::OpenFiles open({&PRPS.file()});
    const PRPRIORS_Record keep = PRPS.record();
    db::clear(PRPS.file());
    PRPS.EmployeeID = employee;
    PRPS.EarningsYear = year;
    if (db::set(PRPS.KEYEMPLOYEEYEAR, PRPS.KEYEMPLOYEEYEAR))
      while (db::next(PRPS.file()) && PRPS.EmployeeID == employee && PRPS.EarningsYear == year)
        if (double(PRPS.YTDUnempEmployeeUser) != 0) years.emplace_back(PRPS.StateID.clip(), double(PRPS.YTDUnempEmployeeUser));
    PRPS.record() = keep;
  }
  std::vector<W2fUnempLine> out;
  if (years.empty()) return out;
  std::optional<fw::OpenFiles> open;
  if (!rows) open.emplace(std::vector<db::File*>{&PRS.file()});
  const PRSTATE_Record keep = PRS.record();
  for (const auto& [state, amount] : years) {
    std::string label;
    if (rows) {
      if (const PRSTATE_Record* setup = rows->state(state)) label = rt::trim(setup->UnempBox14.clip());
    } else {
      db::clear(PRS.file());
      PRS.StateID = state;
      if (db::get(PRS.KEYSTATEID)) label = rt::trim(PRS.UnempBox14.clip());
    }
    if (!label.empty()) out.push_back({state, label, rt::Decimal::fromDouble(amount, 2)});
  }
  PRS.record() = keep;
  return out;
}

// The employee's year of each state insurance program whose program names a box 14 label, and of his
// unemployment contributions where his state names one: (label, his share), by state (its unemployment
// first, then its programs by their sequence); shares of one label added. Under the company's own plan
// in a program's place, the plan's number after the label the state asks it under (no amount).
std::vector<std::pair<std::string, rt::Decimal>> w2f_ProgramLines(std::uint16_t employee, std::uint16_t year) {
  struct Year {
    std::string state, code;
    rt::Decimal amount;
  };
  const std::vector<W2fUnempLine> unemployment = w2f_UnemploymentLines(employee, year);
  std::vector<Year> years;
  if (const W2YearRows* rows = w2f_RunRows(year)) {
    for (const PRPRIORPROG_Record& r : rows->priorPrograms(employee))
      if (r.EarningsYear == year && !r.YTDEmployee.value().isZero())
        years.push_back({r.StateID.clip(), r.Code.clip(), r.YTDEmployee.value()});
  } else {
    const fw::OpenFiles open({&PRPG.file()});
    db::clear(PRPG.file());
    PRPG.EmployeeID = employee;
    if (db::set(PRPG.KEYEMPLOYEESTATEYEAR, 1))
      while (db::next(PRPG.file()) && PRPG.EmployeeID == employee)
        if (PRPG.EarningsYear == year && !PRPG.YTDEmployee.value().isZero())
          years.push_back({PRPG.StateID.clip(), PRPG.Code.clip(), PRPG.YTDEmployee.value()});
  }
  const long yearEnd = rt::date(12, 31, year);
  struct Line {
    std::string state;
    int sequence;
    std::string label;
    rt::Decimal amount;
  };
  std::vector<Line> lines;
  for (const W2fUnempLine& u : unemployment) {
    auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.label == u.label; });
    if (same != lines.end()) same->amount += u.amount;
    else lines.push_back({u.state, -1, u.label, u.amount});
  }
  for (const Year& y : years) {
    // the program's edition of the year's end (else its first)
    std::string label;
    int sequence = 0;
    long best = -1;
    w2f_EachProgram(y.state, year, [&](const PRSTPROG_Record& p) {
      if (!rt::equalNoCase(p.Code.clip(), y.code)) return;
      const long from = long(p.EffectiveDate);
      if (best < 0 || (from <= yearEnd && from >= best)) {
        best = from;
        label = rt::trim(p.Box14.clip());
        sequence = p.Sequence;
      }
    });
    if (label.empty()) continue;
    auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.label == label; });
    if (same != lines.end()) same->amount += y.amount;
    else lines.push_back({y.state, sequence, label, y.amount});
  }
  // The company's own plan in a program's place: its number after the label the state asks it under,
  // on the W-2 of each employee the plan covered (his employment in the state that year: its
  // unemployment wages).
  for (const std::string& state : w2f_StatesEmployedIn(employee, year)) {
    std::map<std::string, std::pair<long, PRSTPROG_Record>> editions;   // by code: the year's end's edition
    w2f_EachProgram(state, year, [&](const PRSTPROG_Record& p) {
      const long from = long(p.EffectiveDate);
      auto [at, added] = editions.try_emplace(rt::upper(p.Code.clip()), from, p);
      if (!added && from <= yearEnd && from >= at->second.first) at->second = {from, p};
    });
    for (const auto& [code, edition] : editions) {
      const PRSTPROG_Record& p = edition.second;
      const std::string label = rt::trim(p.PlanBox14.clip()), number = rt::trim(p.PlanNumber.clip());
      if (p.PrivatePlan == 1 && !label.empty() && !number.empty())
        lines.push_back({state, p.Sequence, label + " " + number, rt::Decimal()});
    }
  }
  if (lines.empty()) return {};
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
    return a.state != b.state ? a.state < b.state : a.sequence < b.sequence;
  });
  std::vector<std::pair<std::string, rt::Decimal>> out;
  for (const Line& l : lines) out.emplace_back(l.label, l.amount);
  return out;
}

// The wage base of a state's first insurance program as its edition of the year's end has it (the year's
// Social Security base where the program takes that one; 0: none).
rt::Decimal w2f_DisabilityWageBase(const std::string& state, std::uint16_t year, const rt::Decimal& ssLimit) {
  const long yearEnd = rt::date(12, 31, year);
  rt::Decimal base;
  int sequence = -1;
  long from = -1;
  w2f_EachProgram(state, year, [&](const PRSTPROG_Record& p) {
    const int seq = p.Sequence;
    const long day = long(p.EffectiveDate);
    if (day > yearEnd && from >= 0) return;
    if (sequence < 0 || seq < sequence || (seq == sequence && day >= from)) {
      sequence = seq;
      from = day;
      base = p.SSWageBase ? ssLimit : p.WageBase.value();
    }
  });
  return base;
}

}  // namespace

W2Boxes W2BoxesOf(std::uint16_t employee, std::uint16_t year, const W2BoxRules& rules) {
  fw::access(PRPD.file()).Open();
  fw::access(PRD.file()).Open();
  W2Boxes out;
  std::array<rt::Decimal, 3> exempt;
  out.box12 = w2f_Box12(employee, year, rules.deductionCodes, exempt);
  fw::access(PRD.file()).Close();
  fw::access(PRPD.file()).Close();
  const rt::Decimal gross = PRP.YTDFedGrossUser.value();
  auto& b = out.box;
  // Gross less the deductions and the pay of types exempt from the tax (posting keeps the year's pay
  // exempt from federal income tax, Social Security and Medicare). With "Deduct Non SS (MC) Other
  // Pay" the clerk's non-Social Security (non-Medicare) wages of the year stand for both.
  // The tips the employee reported and kept are no gross pay: they are in boxes 1 and 5 (box 7 holds
  // the Social Security ones apart from box 3).
  const rt::Decimal tips = PRP.YTDTipsUser.value();
  b[1] = gross - exempt[0] - PRP.YTDFedExemptPayUser.value() + tips;
  if (rules.otherIncome) b[1] += PRP.YTDOtherPayUser.value();
  b[2] = PRP.YTDFedTaxUser.value();
  b[3] = gross - PRP.YTDNonSSUser.value() - (rules.deductNonSS ? rt::Decimal(0) : exempt[1]);
  b[4] = PRP.YTDSocialSecurityUser.value();
  b[5] = gross - PRP.YTDNonMCUser.value() - (rules.deductNonMC ? rt::Decimal(0) : exempt[2]) + tips;
  b[6] = PRP.YTDMedicareUser.value();
  // the Social Security tips posting kept (the clerk corrects them in the yearly figures)
  b[7] = PRP.YTDSSTipsUser.value();
  b[8] = PRP.W28.value();
  b[9] = PRP.YTDEICUser.value();
  b[10] = PRP.W210.value();
  b[11] = PRP.W211.value();
  if (rules.newBoxes) {
    // The figures payroll does not keep, as the clerk entered them: box 12 codes TA, TP and TT each
    // as an entry of its own, and up to two tipped occupation codes for box 14b.
    const std::pair<const char*, rt::Decimal> entered[] = {
        {"TA", PRP.W212TA.value()}, {"TP", PRP.W212TP.value()}, {"TT", PRP.W212TT.value()}};
    for (const auto& [code, amount] : entered)
      if (!amount.isZero()) out.box12.push_back({code, amount, true});
    SortBox12(out.box12);
    for (const std::string& code : {rt::trim(PRP.W214bCode1.clip()), rt::trim(PRP.W214bCode2.clip())})
      if (!code.empty()) out.box14b += (out.box14b.empty() ? "" : "  ") + code;
  }
  out.box14desc = {PRP.W214Desc.clip(), PRP.W214bDesc.clip(), PRP.W214cDesc.clip(), ""};
  out.box14amt = {PRP.W214Amount.value(), PRP.W214BAMOUNT.value(), PRP.W214CAMOUNT.value(), rt::Decimal(0)};
  if (rules.railroad) {
    for (int k = 3; k <= 7; ++k) b[k] = 0;
    if (!PRP.YTDSocialSecurityUser.value().isZero()) {
      out.box14desc[1] = "RRTA1";
      out.box14amt[1] = PRP.YTDSocialSecurityUser.value();
    }
    if (!PRP.YTDTier2EmpleUser.value().isZero()) {
      out.box14desc[2] = "RRTA2";
      out.box14amt[2] = PRP.YTDTier2EmpleUser.value();
    }
    if (!PRP.YTDMedicareUser.value().isZero()) {
      out.box14desc[3] = "RRTA1M";
      out.box14amt[3] = PRP.YTDMedicareUser.value();
    }
  } else {
    // Social Security wages and tips together stay within the year's base.
    if (w2f_BaseInEffect(rules.ssLimit)) {
      rt::Decimal room = rules.ssLimit - b[7];
      if (room < rt::Decimal(0)) room = 0;
      if (b[3] > room) b[3] = room;
    }
    if (w2f_BaseInEffect(rules.mcLimit) && b[5] > rules.mcLimit) b[5] = rules.mcLimit;
  }
  // The states' insurance programs that ask for box 14, in the lines left empty.
  for (const auto& [label, amount] : w2f_ProgramLines(employee, year)) {
    std::size_t k = 0;
    while (k < out.box14desc.size() && !(rt::trim(out.box14desc[k]).empty() && out.box14amt[k].isZero())) ++k;
    if (k < out.box14desc.size()) {
      out.box14desc[k] = label;
      out.box14amt[k] = amount;
    } else {
      out.box14more.emplace_back(label, amount);
    }
  }
  return out;
}

std::vector<W2YearLine> W2YearLinesOf(std::uint16_t employee, int year, const W2LineRules& rules) {
  const W2YearRows* rows = w2f_RunRows(year);
  const fw::OpenFiles open(rows ? std::vector<db::File*>{}
                                : std::vector<db::File*>{&PRES.file(), &PRPS.file(), &PREL.file(), &PRPL.file(),
                                                         &PRS.file(), &PRLO.file()});
  const PRPRIORS_Record keepS = PRPS.record();
  const PRPRIORL_Record keepL = PRPL.record();
  const PRSTATE_Record keepState = PRS.record();
  const PRLOCAL_Record keepLocal = PRLO.record();
  // The state's employer id (its tax id in the state setup; blank without one).
  const auto stateTaxId = [&](const std::string& s) -> std::string {
    if (rows) {
      const PRSTATE_Record* r = rows->state(s);
      return r ? r->TaxID.clip() : std::string();
    }
    db::clear(PRS.file());
    PRS.StateID = s;
    return db::get(PRS.KEYSTATEID) ? PRS.TaxID.clip() : std::string();
  };

  // His states: those of his state rows, then a state that taxed his lines without a row of his (a row
  // of unemployment or insurance figures alone is not a W-2 state), each once.
  std::vector<std::string> states;
  const auto addState = [&](const std::string& s) {
    if (s.empty() || (!rules.onlyState.empty() && s != rules.onlyState)) return;
    if (std::find(states.begin(), states.end(), s) == states.end()) states.push_back(s);
  };
  if (rows) {
    for (const PREMPS_Record& r : rows->states(employee)) addState(r.StateID.clip());
  } else {
    std::vector<std::string> own;
    db::clear(PRES.file());
    PRES.EmployeeID = employee;
    if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
      while (db::next(PRES.file()) && PRES.EmployeeID == employee) own.push_back(PRES.StateID.clip());
    for (const std::string& s : own) addState(s);
  }
  for (const std::string& s : w2StatesWithWages(employee, year)) addState(s);

  std::vector<W2YearLine> lines;
  for (const std::string& s : states) {
    std::optional<PRPRIORS_Record> prior;
    if (rows) {
      prior = rows->priorState(employee, s);
    } else {
      db::clear(PRPS.file());
      PRPS.EmployeeID = employee;
      PRPS.StateID = s;
      PRPS.EarningsYear = static_cast<std::uint16_t>(year);
      if (db::get(PRPS.KEYEMPLOYEESTATEYEAR)) prior = PRPS.record();
    }
    if (!prior) continue;
    W2YearLine l;
    l.state = s;
    l.stateTaxId = stateTaxId(s);
    l.stateRow = true;
    l.wages = prior->YTDStateGrossUser.value() - prior->YTDStateNonTaxableDedUser.value();
    l.tax = prior->YTDStateTaxUser.value();
    l.quarterWages = {prior->Q1StateGrossUser.value(), prior->Q2StateGrossUser.value(), prior->Q3StateGrossUser.value(),
                      prior->Q4StateGrossUser.value()};
    l.quarterUnemploymentWages = {prior->Q1UnemploymentWagesUser.value(), prior->Q2UnemploymentWagesUser.value(),
                                  prior->Q3UnemploymentWagesUser.value(), prior->Q4UnemploymentWagesUser.value()};
    if (rules.disability && (s == "CA" || s == "RI")) {
      // California's and Rhode Island's disability stands in the line's local boxes, its wages within the
      // wage base of the state's disability (its first insurance program, the year's edition)
      l.disability = true;
      l.localWages = rules.disabilityWages ? prior->YTDSDIWage.value() : rt::Decimal(0);
      l.localTax = prior->YTDDisabilityUser.value();
      if (const rt::Decimal base = w2f_DisabilityWageBase(s, static_cast<std::uint16_t>(year), rules.ssLimit);
          base > rt::Decimal(0) && l.localWages > base)
        l.localWages = base;
      if (!l.localWages.isZero() || !l.localTax.isZero()) l.localName = "SDI";
    }
    lines.push_back(std::move(l));
  }

  if (rules.localities) {
    // His localities: those of his locality rows, then a locality that taxed his lines without a row of
    // his; each with the figures posting kept for it in the year (none, or nothing in them: no line).
    std::vector<std::string> localities;
    const auto addLocality = [&localities](const std::string& id) {
      if (!id.empty() && std::find(localities.begin(), localities.end(), id) == localities.end())
        localities.push_back(id);
    };
    if (rows) {
      for (const PREMPL_Record& r : rows->localities(employee)) addLocality(r.LocalityID.clip());
      for (const PRPRIORL_Record& r : rows->priorLocalities(employee)) addLocality(r.LocalityID.clip());
    } else {
      std::vector<std::string> own, posted;
      db::clear(PREL.file());
      PREL.EmployeeID = employee;
      if (db::set(PREL.KEYEMPLOYEEID, PREL.KEYEMPLOYEEID))
        while (db::next(PREL.file()) && PREL.EmployeeID == employee) own.push_back(PREL.LocalityID.clip());
      db::clear(PRPL.file());
      PRPL.EmployeeID = employee;
      PRPL.EarningsYear = static_cast<std::uint16_t>(year);
      if (db::set(PRPL.KEYEMPLOYEEYEAR, PRPL.KEYEMPLOYEEYEAR))
        while (db::next(PRPL.file()) && PRPL.EmployeeID == employee && PRPL.EarningsYear == year)
          posted.push_back(PRPL.LocalityID.clip());
      for (const std::string& id : own) addLocality(id);
      for (const std::string& id : posted) addLocality(id);
    }
    for (const std::string& loc : localities) {
      std::optional<PRPRIORL_Record> prior;
      std::optional<PRLOCAL_Record> setup;
      if (rows) {
        prior = rows->priorLocality(employee, loc);
        if (const PRLOCAL_Record* r = rows->locality(loc)) setup = *r;
      } else {
        db::clear(PRPL.file());
        PRPL.EmployeeID = employee;
        PRPL.LocalityID = loc;
        PRPL.EarningsYear = static_cast<std::uint16_t>(year);
        if (db::get(PRPL.KEYEMPLOYEELOCALITYYEAR)) prior = PRPL.record();
        db::clear(PRLO.file());
        PRLO.LocalID = loc;
        if (db::get(PRLO.KEYLOCALID)) setup = PRLO.record();
      }
      if (!prior || !setup) continue;
      if (prior->YTDLocalTaxUser.value().isZero() && prior->YTDLocalGrossUser.value().isZero()) continue;
      const std::string s = setup->StateID.clip();
      if (!rules.onlyState.empty() && s != rules.onlyState) continue;
      // On the first line of its state that holds no locality yet; else on a line of its own after his
      // other lines of that state (the state's figures are on its first line only).
      auto free = std::find_if(lines.begin(), lines.end(), [&](const W2YearLine& l) {
        return l.state == s && !l.disability && l.localId.empty();
      });
      if (free == lines.end()) {
        W2YearLine l;
        l.state = s;
        l.stateTaxId = stateTaxId(s);
        auto after = lines.end();
        for (auto it = lines.begin(); it != lines.end(); ++it)
          if (it->state == s) after = it + 1;
        free = lines.insert(after, std::move(l));
      }
      free->localId = loc;
      free->localName = w2f_Upper(setup->LocalName.clip());
      free->localTaxId = setup->TaxID.clip();
      free->localType = static_cast<int>(setup->TaxType);
      free->localWages = prior->YTDLocalGrossUser.value() - prior->YTDLocalNonTaxableDedUser.value();
      free->localTax = prior->YTDLocalTaxUser.value();
    }
  }
  // A line with nothing to report is no line.
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [](const W2YearLine& l) {
                               return l.wages.isZero() && l.tax.isZero() && l.localWages.isZero() && l.localTax.isZero();
                             }),
              lines.end());
  PRPS.record() = keepS;
  PRPL.record() = keepL;
  PRS.record() = keepState;
  PRLO.record() = keepLocal;
  return lines;
}

namespace {

// One employee's W-2 (main pass): the employee in PRE, lines A and B in `row`. Entries of box 12
// past the fourth go on a W-2 of their own right after it (one W-2 holds four).
void w2f_Fill(W2fRun& run, W2Row row) {
  W2ModuleData& m = W2Module();
  const std::uint16_t employee = PRE.EmployeeID, year = PRLIM.W2Year;
  db::clear(PRP.file());
  PRP.EmployeeID = employee;
  PRP.EarningsYear = year;
  const W2YearRows* rows = W2YearRows::current();
  const std::optional<PRPRIOR_Record> prior = rows && rows->year() == year ? rows->prior(employee) : std::nullopt;
  if (prior) {
    PRP.record() = *prior;
  } else if ((rows && rows->year() == year) || !db::get(PRP.KEYEMPLOYEEYEAR)) {
    db::clear(PRP.file());
    PRP.EmployeeID = employee;
    PRP.EarningsYear = year;
  }
  const unsigned long countBefore = m.COUNT;
  w2f_Identity(run, row);
  row.W2BOX13 = {PRE.W213a == 1 ? "X" : "", PRE.W213b == 1 ? "X" : "", PRE.W213c == 1 ? "X" : ""};

  W2BoxRules rules;
  rules.otherIncome = PRLIM.OtherIncome == 1;
  rules.deductionCodes = PRLIM.NonTaxDeductions == 1;
  rules.deductNonSS = PRLIM.IncludeAddress == 1;
  rules.deductNonMC = PRLIM.IncludePersonalData == 1;
  rules.railroad = run.railroad;
  rules.ssLimit = m.SSLIMIT;
  rules.mcLimit = run.mcLimit;
  rules.newBoxes = m.newBoxes;
  const W2Boxes boxes = W2BoxesOf(employee, year, rules);
  const std::vector<W2Box12Entry>& box12 = boxes.box12;
  row.W2BOX = boxes.box;
  row.W2BOX14DESC = boxes.box14desc;
  row.W2BOX14AMT = boxes.box14amt;
  row.W2BOX14B = boxes.box14b;
  for (std::size_t k = 0; k < box12.size() && k < 4; ++k) {
    row.W2BOX12CODE[k] = box12[k].code;
    row.W2BOX12AMT[k] = box12[k].amount;
  }
  if (w2f_AllZero(row)) {
    m.COUNT = countBefore;
    return;
  }
  // the row moves into the queue (a W-2 row is large); it is read back from there
  m.W2Queue.push_back(std::move(row));
  const W2Row& kept = m.W2Queue.back();
  run.built = true;
  w2f_CountState(kept.lineA, true);
  const bool sameState = rt::clip(kept.lineB.state).empty() || kept.lineB.state == kept.lineA.state;
  if (sameState) {
    W2Line local;
    local.state = kept.lineA.state;
    local.localWages = kept.lineB.localWages;
    local.localTax = kept.lineB.localTax;
    w2f_CountState(local, false);
  } else {
    w2f_CountState(kept.lineB, true);
  }
  for (int k = 1; k <= 11; ++k) run.box[k] += kept.W2BOX[k];
  for (int k = 0; k < 4; ++k) run.box14[k] += kept.W2BOX14AMT[k];
  run.state[0] += kept.lineA.wages + kept.lineB.wages;
  run.state[1] += kept.lineA.tax + kept.lineB.tax;
  run.state[2] += kept.lineA.localWages + kept.lineB.localWages;
  run.state[3] += kept.lineA.localTax + kept.lineB.localTax;
  for (const W2Box12Entry& e : box12) w2f_AddBox12Total(e.code, e.amount);

  // Box 12 entries past the fourth, and box 14's program lines past its room: further W-2s holding
  // only them, four of each to a form.
  const std::vector<std::pair<std::string, rt::Decimal>> more14 = boxes.box14more;
  for (std::size_t from12 = 4, from14 = 0; from12 < box12.size() || from14 < more14.size(); from12 += 4, from14 += 4) {
    W2Row extra;
    w2f_Identity(run, extra);
    for (std::size_t k = 0; k < 4 && from12 + k < box12.size(); ++k) {
      extra.W2BOX12CODE[k] = box12[from12 + k].code;
      extra.W2BOX12AMT[k] = box12[from12 + k].amount;
    }
    for (std::size_t k = 0; k < 4 && from14 + k < more14.size(); ++k) {
      extra.W2BOX14DESC[k] = more14[from14 + k].first;
      extra.W2BOX14AMT[k] = more14[from14 + k].second;
      run.box14[k] += more14[from14 + k].second;
    }
    m.W2Queue.push_back(std::move(extra));
  }
}

// The employee's state and locality lines of the year into W2StateLocalQueue.
void w2f_StateLines(const std::string& onlyState) {
  W2ModuleData& m = W2Module();
  const std::uint16_t employee = PRE.EmployeeID, year = PRLIM.W2Year;
  const std::string sortName = rt::clip(PRE.PreferredName.clip()).empty()
                                   ? rt::upper(std::string(PRE.LastName.view()) + std::string(PRE.FirstName.view()) +
                                               std::string(PRE.Middle.view()) + std::string(PRE.Suffix.view()))
                                   : rt::upper(std::string(PRE.LastName.view()) + std::string(PRE.PreferredName.view()));
  W2LineRules rules;
  rules.onlyState = onlyState;
  rules.localities = PRLIM.LocalTax == 1;
  rules.disability = true;
  rules.disabilityWages = PRLIM.IncludeLocalitySummary == 0;
  rules.ssLimit = m.SSLIMIT;
  for (const W2YearLine& l : W2YearLinesOf(employee, year, rules)) {
    W2StateLocalRow r;
    r.EMPLOYEEID = employee;
    r.STATEID = l.state;
    r.STATETAXID = l.stateTaxId;
    r.FIRSTNAME = w2f_Upper(PRE.FirstName.clip());
    r.LASTNAME = w2f_Upper(PRE.LastName.clip());
    r.MIDDLE = w2f_Upper(PRE.Middle.clip());
    r.SORTNAME = sortName;
    r.STATEWAGES = l.wages;
    r.STATETAX = l.tax;
    r.LOCALID = l.localId;
    r.LOCALNAME = l.localName;
    r.LOCALWAGES = l.localWages;
    r.LOCALTAX = l.localTax;
    m.W2StateLocalQueue.push_back(std::move(r));
  }
}

// Takes the employee's first remaining line out of the queue into `l`; false when none is left. His
// lines are those from `from` on (the queue's size before his state lines were added).
bool w2f_TakeLine(std::uint16_t employee, std::size_t from, W2Line& l) {
  auto& q = W2Module().W2StateLocalQueue;
  auto it = std::find_if(q.begin() + static_cast<std::ptrdiff_t>(std::min(from, q.size())), q.end(),
                         [&](const W2StateLocalRow& r) { return r.EMPLOYEEID == employee; });
  if (it == q.end()) return false;
  l.state = it->STATEID;
  l.stateId = it->STATETAXID;
  l.wages = it->STATEWAGES;
  l.tax = it->STATETAX;
  l.localWages = it->LOCALWAGES;
  l.localTax = it->LOCALTAX;
  l.localName = it->LOCALNAME.substr(0, 20);
  q.erase(it);
  return true;
}

W2fRun w2f_Start() {
  W2fRun run;
  fw::access(SYS.file()).Open();
  db::clear(SYS.file());
  if (db::set(SYS.file())) db::next(SYS.file());
  run.ein = SYS.FedTaxID.clip();
  run.company = w2f_Address(SYS.Address1.clip(), SYS.Address2.clip(), SYS.City.clip(), SYS.State.clip(),
                            SYS.Zip.clip());
  run.companyName = w2f_Upper(COMPANYNAME.clip().empty() ? SYS.CompanyName.clip() : COMPANYNAME.clip());
  run.railroad = SYS.PayrollType != 0;
  run.mcLimit = SYS.MCLIMIT.value();
  fw::access(SYS.file()).Close();
  if (const std::optional<FederalYear> fy = FederalYearFigures(PRLIM.W2Year)) run.mcLimit = fy->MCLimit;
  fw::access(PRS.file()).Open();
  db::clear(PRS.file());
  if (db::set(PRS.file()))
    while (db::next(PRS.file())) run.stateOrder.push_back(PRS.StateID.clip());
  fw::access(PRS.file()).Close();
  return run;
}

struct W2fTables {
  W2fTables() {
    for (db::File* f : files()) fw::access(*f).Open();
  }
  ~W2fTables() {
    for (db::File* f : files()) fw::access(*f).Close();
  }
  static std::vector<db::File*> files() {
    return {&PRE.file(), &PRD.file(), &PREL.file(), &PRES.file(), &PRS.file(), &PRLO.file(),
            &PRP.file(), &LL.file(), &PRPD.file(), &PRPS.file(), &PRPL.file()};
  }
};

// The setting's value lists: "EmployeeID" numbers and "PREmpUD" conditions.
void w2f_Lists(std::set<std::uint32_t>& listed, std::vector<std::pair<unsigned long, std::string>>& conditions) {
  const unsigned long id = PRLIM.LimitID;
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = id;
  LL.FieldName = "";
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file())) {
      if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != id) break;
      const std::string name = rt::upper(LL.FieldName.clip());
      if (name == "EMPLOYEEID") listed.insert(LL.NumericValue);
      if (name == "PREMPUD") conditions.emplace_back(LL.NumericValue, LL.StringValue.clip());
    }
}

std::string w2f_NameKey() {
  return rt::upper(rt::pad(PRE.LastName.clip(), 20) + rt::pad(PRE.FirstName.clip(), 20) + rt::pad(PRE.Middle.clip(), 20));
}

}  // namespace

bool BuildW2Queue(std::string* error, const std::function<void(int percent)>& progress) {
  W2ModuleData& m = W2Module();
  const int year = PRLIM.W2Year;
  m.TAXYEAR = std::to_string(year).substr(0, 4);
  m.W2Queue.clear();
  m.W2StateLocalQueue.clear();
  m.QueuedEmployees.clear();
  m.W3StateQueue.clear();
  m.Box12TotalQueue.clear();
  m.COUNT = 0;
  // A W-3 never carries the figures of an earlier run.
  m.W3CONTROL.clear();
  m.W3BOX = {};
  m.PERSONALIDENTIFICATIONNUMBER = PRLIM.EFilePIN.clip().substr(0, 8);
  const std::optional<FederalYear> fy = FederalYearFigures(year);
  if (!fy) {
    m.SSLIMIT = 0;
    if (error) *error = NoFederalYearText(year);
    return false;
  }
  m.SSLIMIT = fy->SSLimit;
  // The forms of the year are printed on the year's edition, never on a guessed one.
  const std::optional<W2Edition> edition = W2EditionOf(year);
  if (!edition) {
    m.newBoxes = false;
    if (error) *error = NoFormEditionText("W2", year, FormRevisionOf("W2", year).value_or(""));
    return false;
  }
  m.newBoxes = edition->newCodes();
  W2fRun run = w2f_Start();
  W2fTables tables;
  const W2YearRows rows(year);

  std::set<std::uint32_t> listed;
  std::vector<std::pair<unsigned long, std::string>> conditions;
  w2f_Lists(listed, conditions);
  const int selection = PRLIM.SelectedEmployees;
  std::string fromKey, toKey;
  if (selection == 1) {
    for (int k = 0; k < 2; ++k) {
      PRE.EmployeeID = k == 0 ? PRLIM.EmployeeFrom : PRLIM.EmployeeTo;
      const std::string key = db::get(PRE.KEYEMPLOYEEID) ? w2f_NameKey() : std::string();
      (k == 0 ? fromKey : toKey) = key;
    }
  }
  const std::string onlyState = PRLIM.StateID.clip();
  // The employees in name order, each made into its W-2 as the walk reaches it: nothing of the
  // employee rows is kept. The walk reads only the fields the forms and the setting's conditions
  // use (the others of the buffer are blank). The share done is of the employees walked.
  std::vector<std::string> fields = {"EmployeeID", "LastName", "FirstName", "Middle", "Suffix", "PreferredName",
                                     "SSN", "Address1", "Address2", "City", "State", "Zip", "W213a", "W213b",
                                     "W213c", "Executive"};
  for (const auto& [field, value] : conditions)
    if (field >= 1 && field <= 15) fields.push_back("UD" + std::to_string(field));
  const long long total = db::records(PRE.file());
  long long walked = 0;
  int shown = -1;
  const auto advance = [&](int percent) {
    if (progress && percent != shown) progress(percent);
    shown = percent;
  };
  advance(0);
  if (total > 0) m.W2Queue.reserve(static_cast<std::size_t>(total) + 1);
  db::clear(PRE.file());
  {
    db::View walk(PRE.file());
    walk.setOrder(PRE.KEYEMPLOYEENAME);
    walk.setReadFields(std::move(fields));
    if (walk.open())
      while (walk.next()) {
        ++walked;
        advance(total <= walked ? 100 : static_cast<int>(walked * 100 / total));
        if (selection == 1) {
          const std::string key = w2f_NameKey();
          if (key < fromKey) continue;
          if (key > toKey) break;
        }
        if (selection == 2 && !listed.count(PRE.EmployeeID)) continue;
        bool matches = true;
        for (const auto& [field, value] : conditions)
          if (field >= 1 && field <= 15 &&
              rt::upper(rt::clip(PRE.file().fieldRef("UD" + std::to_string(field)).get().toString())) !=
                  rt::upper(rt::clip(value)))
            matches = false;
        if (!matches) continue;
        if (PRE.Executive == 1 && EXECPR == 0) continue;
        const std::uint16_t id = PRE.EmployeeID;
        const std::size_t before = m.W2StateLocalQueue.size();
        w2f_StateLines(onlyState);
        const bool anyLine = m.W2StateLocalQueue.size() > before;
        if (!onlyState.empty() && !anyLine) continue;
        W2Row row;
        w2f_TakeLine(id, before, row.lineA);
        w2f_TakeLine(id, before, row.lineB);
        // lines past the second wait for further W-2s: the employee's row is kept for them
        if (m.W2StateLocalQueue.size() > before) m.QueuedEmployees.try_emplace(id, PRE.record());
        w2f_Fill(run, std::move(row));
      }
  }
  advance(100);

  if (run.built) {
    W2Row t;
    t.W2CONTROL = "Summary-Total";
    t.W2SSN = "000-00-0000";
    t.W2SSNMASKED = w2f_Masked(t.W2SSN);
    t.W2FIRSTMIDDLE = t.W2FULLNAME = "       * * Summary W-2 * *";
    for (int k = 1; k <= 11; ++k) t.W2BOX[k] = run.box[k];
    for (std::size_t k = 0; k < 4 && k < m.Box12TotalQueue.size(); ++k) {
      t.W2BOX12CODE[k] = m.Box12TotalQueue[k].code;
      t.W2BOX12AMT[k] = m.Box12TotalQueue[k].amount;
    }
    t.W2BOX14AMT = run.box14;
    t.lineA.wages = run.state[0];
    t.lineA.tax = run.state[1];
    t.lineA.localWages = run.state[2];
    t.lineA.localTax = run.state[3];
    t.W2COMPANYNAME = run.companyName;
    t.W2FEDTAXID = run.ein;
    t.W2COMPANYONE = run.company[0];
    t.W2COMPANYTWO = run.company[1];
    t.W2COMPANYTHREE = run.company[2];
    if (PRLIM.PrintInactive != 1) m.W2Queue.push_back(t);
    m.W3CONTROL = "Summary-Total";
    for (int k = 1; k <= 11; ++k) m.W3BOX[k] = run.box[k];
    static const std::set<std::string> deferred = {"D", "E", "F", "G", "H", "S", "Y", "AA", "BB", "EE"};
    for (const W2Box12Total& e : m.Box12TotalQueue)
      if (deferred.count(e.code)) m.W3BOX[12] += e.amount;
  }
  return run.built;
}

void BuildAdditionalW2s() {
  W2ModuleData& m = W2Module();
  if (m.W2StateLocalQueue.empty()) return;
  W2fRun run = w2f_Start();
  W2fTables tables;
  std::vector<W2StateLocalRow> rows = std::move(m.W2StateLocalQueue);
  m.W2StateLocalQueue.clear();
  std::stable_sort(rows.begin(), rows.end(),
                   [](const W2StateLocalRow& a, const W2StateLocalRow& b) { return a.SORTNAME < b.SORTNAME; });
  for (const W2StateLocalRow& r : rows) {
    // the employee as the run read him (lines queued by another caller: read by key)
    if (auto it = m.QueuedEmployees.find(r.EMPLOYEEID); it != m.QueuedEmployees.end()) {
      PRE.record() = it->second;
    } else {
      PRE.EmployeeID = r.EMPLOYEEID;
      if (!db::get(PRE.KEYEMPLOYEEID)) continue;
    }
    // Only the further line: the employee's federal figures are on his first W-2 already.
    W2Row row;
    row.lineA.state = r.STATEID;
    row.lineA.stateId = r.STATETAXID;
    row.lineA.wages = r.STATEWAGES;
    row.lineA.tax = r.STATETAX;
    if (!rt::clip(r.LOCALID).empty() || !rt::clip(r.LOCALNAME).empty()) {
      row.lineA.localWages = r.LOCALWAGES;
      row.lineA.localTax = r.LOCALTAX;
      row.lineA.localName = r.LOCALNAME.substr(0, 20);
    }
    w2f_Identity(run, row);
    m.W2Queue.push_back(row);
    w2f_CountState(row.lineA, true);
  }
  m.QueuedEmployees.clear();
}

}  // namespace cvnpr
