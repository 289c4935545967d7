// The check-print job: CREATEPRCPRINT's frame (tables, clearing, company lines, mode dispatch) and
// the single checks it builds itself: the alignment test check and the hand check.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/checks/paycheck_window.h"
#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/tables.h"
#include "platform/db/view.h"
#include "platform/gross/posted_locals.h"
#include "platform/gross/posted_states.h"
#include "platform/framework/changes.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

using rt::Decimal;
using checkprint::CheckWork;

// A read of the rows whose `key` (of the view's table) equals the buffer's in its first `components`
// components: the range alone, most in one read. A walk by the key itself (set, then next while the
// key holds) reads on past the range in batches of whole rows, as wide as the tables of a check are.
void checkRangeOf(db::View& v, const db::Key& key, int components) {
  v.setOrder(key);
  v.setRange(components);
  v.setReadAhead(4);
}

// Each row of such a range in the buffer in turn for `each`; `fields` given, only those are read (with
// the key's), the rest of the buffer cleared.
template <class Each>
void checkEachInRange(const db::Key& key, int components, Each each, std::vector<std::string> fields = {}) {
  db::View v(key.file());
  checkRangeOf(v, key, components);
  if (!fields.empty()) v.setReadFields(std::move(fields));
  if (v.open())
    while (v.next()) each();
}

// Opens the job's tables that are not open yet; closes them again at the end of the job.
class CheckJobTables {
  public:
  CheckJobTables() {
    struct Need {
      db::File* file;
      const char* text;
    };
    const Need needs[] = {{&PRCP.file(), "Error Accessing PRCPrint"}, {&PRCH.file(), nullptr},
                          {&PRE.file(), "Error Accessing PREmp"},     {&PRTR.file(), "Error Accessing PRTrans"},
                          {&SYS.file(), "Error Accessing Systems"},   {&PRDET.file(), "Error Accessing PRDetail"},
                          {&PRED.file(), "Error Accessing PREmpD"},   {&PREL.file(), "Error Accessing PREmpL"},
                          {&PRES.file(), "Error Accessing PREmpS"},   {&PRD.file(), "Error Accessing PRDed"},
                          {&PRTRD.file(), "Error Accessing PRTDed"},  {&PRTH.file(), nullptr},
                          {&PRTD.file(), nullptr},                    {&PRHCD.file(), nullptr},
                          {&GLBK.file(), "Error Accessing GLBank"},   {&PRP.file(), "Error Accessing PRPrior"},
                          {&PRPS.file(), "Error Accessing PRPriorS"}, {&PRPL.file(), "Error Accessing PRPriorL"},
                          {&PRPD.file(), "Error Accessing PRPriorD"}, {&PRPF.file(), "Error Accessing PRPriorF"},
                          {&PRF.file(), "Error Accessing PRFringe"},  {&PRUNTR.file(), "Error Accessing PRUnTran"},
                          {&PRTR1.file(), "Error Accessing PRTransAlias"}, {&PRTF.file(), nullptr},
                          // the checks' insurance programs, read for each check's stub
                          {&PRTP.file(), nullptr}, {&PRPG.file(), nullptr}};
    for (const Need& n : needs) {
      if (n.file->isOpen()) continue;
      if (db::open(*n.file)) opened_.push_back(n.file);
      else if (n.text) ui::Message(n.text, "", ui::Icon::Exclamation, ui::Button::Ok);
    }
  }
  ~CheckJobTables() {
    for (db::File* f : opened_) db::close(*f);
  }
  CheckJobTables(const CheckJobTables&) = delete;
  CheckJobTables& operator=(const CheckJobTables&) = delete;

  private:
  std::vector<db::File*> opened_;
};

// The alignment test check: sample figures in every field.
void buildAlignmentCheck() {
  CheckWork w;
  w.fullName = "Employee Name";
  w.address1 = "Employee Address 1";
  w.address2 = "Employee Address 2";
  w.address3 = "City, ST  99999-9999";
  w.empLine = "(999) Employee Name  000-00-0000";
  w.checkNumber = "99999";
  const Decimal nines2 = Decimal::fromDouble(99.99, 2), nines3 = Decimal::fromDouble(999.99, 2),
                nines4 = Decimal::fromDouble(9999.99, 2), nines5 = Decimal::fromDouble(99999.99, 2);
  for (int i = 1; i <= 12; ++i) {
    w.DQ.push_back({"T", i, "Ded" + std::to_string(i), nines2, nines3});
    w.totalDedYTD += nines3;
  }
  w.netPayWTD = nines5;
  w.regHoursWTD = w.ovtHoursWTD = w.premHoursWTD = nines3;
  w.taxableWTD = nines5;
  w.nonTaxableWTD = nines4;
  w.fedWTD = w.ficaWTD = w.stateWTD = w.localWTD = nines3;
  for (int rate = 11; rate <= 99; rate += 11) {
    checkprint::PayEntry e;
    e.hours = nines2;
    e.rate = Decimal(rate);
    e.pay = (e.hours * e.rate).round(2);
    w.RQ.push_back(e);
  }
  // Year figures: the sample figures before the check plus the check's own.
  w.regHoursYTD = nines4 + w.regHoursWTD;
  w.ovtHoursYTD = nines4 + w.ovtHoursWTD;
  w.premHoursYTD = nines4 + w.premHoursWTD;
  w.taxableYTD = nines5 + w.taxableWTD;
  w.nonTaxableYTD = nines5 + w.nonTaxableWTD;
  w.fedYTD = nines4 + w.fedWTD;
  w.ficaYTD = nines4 + w.ficaWTD;
  w.stateYTD = nines4 + w.stateWTD;
  w.localYTD = nines4 + w.localWTD;
  w.totalPayWTD = w.taxableWTD + w.nonTaxableWTD;
  w.totalPayYTD = w.taxableYTD + w.nonTaxableYTD;
  w.totalDedWTD = w.fedWTD + w.ficaWTD + w.stateWTD + w.localWTD;
  w.totalDedYTD += w.fedYTD + w.ficaYTD + w.stateYTD + w.localYTD;
  w.totalHours = w.regHoursWTD + w.ovtHoursWTD + w.premHoursWTD;
  w.periodEnd = rt::today();
  PRCPRINT_Record row;
  checkprint::FinishCheck(w, 1, row);
}


// The employee's name as a check prints it: "First M. Last, Suffix", at most 30 characters.
std::string checkEmployeeName() {
  std::string name = PRE.FirstName.clip() + " ";
  const std::string middle = PRE.Middle.clip();
  if (!middle.empty()) name += middle.substr(0, 1) + ". ";
  name += PRE.LastName.clip();
  if (!PRE.Suffix.clip().empty()) name += ", " + PRE.Suffix.clip();
  return name.substr(0, std::min<std::size_t>(30, name.size()));
}

std::string checkNineDigits() {
  std::string n = std::to_string(std::abs(static_cast<long long>(PRE.SSN)));
  if (n.size() < 9) n = std::string(9 - n.size(), '0') + n;
  return n;
}

// Name, address lines and the stub's employee line of the employee in PRE.
void checkEmployeeLines(CheckWork& w, int ssnSetting) {
  w.fullName = checkEmployeeName();
  const std::string addr1 = PRE.Address1.clip();
  w.address1 = addr1.substr(0, std::min<std::size_t>(40, addr1.size()));
  const std::string city = checkprint::CityLine(PRE.City.clip(), PRE.State.clip(), PRE.Zip.clip());
  if (!PRE.Address2.clip().empty()) {
    w.address2 = PRE.Address2.clip();
    w.address3 = city;
  } else {
    w.address2 = city;
  }
  w.empLine = "(" + std::to_string(PRE.EmployeeID) + ") " + w.fullName;
  const std::string n = checkNineDigits();
  if (ssnSetting == 1) w.empLine += "  " + n.substr(0, 3) + "-" + n.substr(3, 2) + "-" + n.substr(5);
  else if (ssnSetting == 2) w.empLine += "  XXX-XX-" + n.substr(5);
}

// How the stub shows the social security number of the employee in PRE: 1 in full, 2 the last four
// digits, 0 not at all; the employee's own setting, or the company's when the employee has none.
int checkSsnSetting() {
  return PRE.SSOnCheck == 0 ? int(SYS.SSNOnCheck) : (PRE.SSOnCheck == 1 ? 1 : PRE.SSOnCheck == 2 ? 2 : 0);
}

checkprint::DeductionEntry& checkEntry(CheckWork& w, const std::string& type, int id, const std::string& name) {
  for (auto& d : w.DQ)
    if (d.type == type && d.id == id) return d;
  w.DQ.push_back({type, id, name, Decimal(), Decimal()});
  return w.DQ.back();
}

checkprint::FringeEntry& checkFringe(CheckWork& w, const std::string& description) {
  for (auto& f : w.FQ)
    if (f.description == description) return f;
  w.FQ.push_back({description, Decimal(), Decimal()});
  return w.FQ.back();
}

bool checkEmployerFringe(std::uint32_t id);

std::string checkDeductionAbbreviation(std::uint16_t number) {
  PRD.DedNumber = number;
  return db::get(PRD.KEYDEDNUMBER) ? PRD.Abbreviation.clip() : std::string();
}

// The stub's pay line of a rate and a description: found, it grows; otherwise a new one while there
// is room (nine lines).
void checkPayLine(CheckWork& w, const Decimal& hours, const Decimal& rate, const Decimal& pay, const std::string& text) {
  for (auto& e : w.RQ)
    if (e.rate == rate && e.type == text) {
      e.hours += hours;
      e.pay += pay;
      return;
    }
  if (!rate.isZero() && w.RQ.size() < 9) w.RQ.push_back({hours, rate, pay, 0, text, ""});
}

// "<title> Pay" for a line charged to the company's vacation, sick or pension account or cost code.
std::string checkLineLabel() {
  const std::string kind = PRDET.DetailType.clip();
  const std::string account = PRDET.GLAccount.clip(), cost = PRDET.CostCode.clip();
  struct Kind {
    std::string account, cost, title;
  };
  const Kind kinds[] = {{SYS.VacationPay.clip(), SYS.VacationPayCostCode.clip(), SYS.VacationTitle.clip()},
                        {SYS.SickPay.clip(), SYS.SickPayCostCode.clip(), SYS.SickTitle.clip()},
                        {SYS.PensionPay.clip(), SYS.PensionPayCostCode.clip(), SYS.PensionTitle.clip()}};
  for (const Kind& k : kinds) {
    if (kind == "G/L Account" && !k.account.empty() && account == k.account) return k.title + " Pay";
    if (kind == "Job" && !k.cost.empty() && cost == k.cost) return k.title + " Pay";
  }
  return {};
}

Decimal checkRate(double rate) { return Decimal::fromDouble(rate, 3); }

// A state's entry in `entries` (the check's state taxes, or its unemployment withheld), made when new.
checkprint::StateTaxEntry& checkStateIn(std::vector<checkprint::StateTaxEntry>& entries, const std::string& state) {
  for (auto& s : entries)
    if (s.state == state) return s;
  entries.push_back({state, Decimal(), Decimal()});
  return entries.back();
}
checkprint::StateTaxEntry& checkStateEntry(CheckWork& w, const std::string& state) { return checkStateIn(w.states, state); }
checkprint::StateTaxEntry& checkUnempEntry(CheckWork& w, const std::string& state) {
  return checkStateIn(w.unemployment, state);
}

// The employee's unemployment withheld on the transaction in PRTR, by its lines' states, into the
// check's year figures (a reprint's earlier checks). PRDET is left as found.
void checkTransactionUnempYear(CheckWork& w) {
  const PRDETAIL_Record kept = PRDET.record();
  Decimal placed;
  PRDET.TransID = PRTR.TransID;
  if (!PRTR.StateUnempWith.value().isZero() && db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == PRTR.TransID)
      if (!PRDET.StateUnempWith.value().isZero()) {
        checkUnempEntry(w, PRDET.UnempState.clip()).ytd += PRDET.StateUnempWith.value();
        placed += PRDET.StateUnempWith.value();
      }
  // what the lines do not place (a check of before they kept it) is the tax state's
  if (const Decimal rest = PRTR.StateUnempWith.value() - placed; !rest.isZero())
    checkUnempEntry(w, PRTR.TaxState.clip()).ytd += rest;
  PRDET.record() = kept;
}

checkprint::LocalTaxEntry& checkLocalEntry(CheckWork& w, const std::string& locality) {
  for (auto& l : w.locals)
    if (l.locality == locality) return l;
  w.locals.push_back({locality, Decimal(), Decimal()});
  return w.locals.back();
}

// The local tax of the transaction in PRTR by locality into the check's year figures (a reprint's
// earlier checks): each locality as its lines show it, the rest unnamed. PRDET is left as found.
void checkTransactionLocalsYear(CheckWork& w) {
  const PRDETAIL_Record kept = PRDET.record();
  Decimal named;
  PRDET.TransID = PRTR.TransID;
  if (!PRTR.Local.value().isZero() && db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == PRTR.TransID)
      for (const suite::pay::PostedLineLocality& l : suite::pay::postedLineLocalities(PRDET.record())) {
        checkLocalEntry(w, l.id).ytd += l.tax;
        named += l.tax;
      }
  if (const Decimal rest = PRTR.Local.value() - named; !rest.isZero()) checkLocalEntry(w, "").ytd += rest;
  PRDET.record() = kept;
}

// The state tax of the transaction in PRTR by state into the check's current (`current`) or year
// figures: each state's as its lines show it (posted_states.h; `read`: its lines as already read),
// the transaction's tax state what the others leave of its state tax.
void checkTransactionStates(CheckWork& w, bool current, const std::vector<PRDETAIL_Record>* read = nullptr) {
  const std::string taxState = PRTR.TaxState.clip();
  const auto field = current ? &checkprint::StateTaxEntry::wtd : &checkprint::StateTaxEntry::ytd;
  Decimal others;
  if (!PRTR.State.value().isZero()) {
    suite::pay::PostedCheckStates lines(taxState);
    if (read)
      for (const PRDETAIL_Record& line : *read) lines.add(line);
    else
      lines.addCheck(PRTR.TransID);
    for (const suite::pay::PostedStateFigure& f : lines.figures())
      if (f.state != taxState && !f.tax.isZero()) {
        checkStateEntry(w, f.state).*field += f.tax;
        others += f.tax;
      }
  }
  checkStateEntry(w, taxState).*field += PRTR.State.value() - others;
}

// The year's state, local and deduction figures before this check (the user's versions).
void checkYearBefore(CheckWork& w, std::uint16_t year) {
  std::vector<std::string> states, locals;
  std::vector<std::uint16_t> deds;
  // The year's rows as the walks read them (each key unique), not read again by key.
  std::map<std::string, PRPRIORS_Record> stateRows;
  std::map<std::string, Decimal> localTax;
  std::map<std::uint16_t, Decimal> dedYear;
  PRES.EmployeeID = w.employee;
  checkEachInRange(PRES.KEYEMPLOYEEID, 1, [&] { states.push_back(PRES.StateID.clip()); }, {"StateID"});
  // and every state of the year's figures without a row of the employee's (where his lines' work was,
  // whose insurance programs he paid)
  db::clear(PRPS.file());
  PRPS.EmployeeID = w.employee;
  checkEachInRange(PRPS.KEYEMPLOYEESTATEYEAR, 1, [&] {
    if (PRPS.EarningsYear == year) {
      if (std::find(states.begin(), states.end(), PRPS.StateID.clip()) == states.end()) states.push_back(PRPS.StateID.clip());
      stateRows.emplace(PRPS.StateID.clip(), PRPS.record());
    }
  });
  // Every locality that taxed the year's checks (the lines' localities, not only the employee's rows).
  db::clear(PRPL.file());
  PRPL.EmployeeID = w.employee;
  PRPL.EarningsYear = year;
  checkEachInRange(PRPL.KEYEMPLOYEEYEAR, 2, [&] {
    locals.push_back(PRPL.LocalityID.clip());
    localTax.emplace(PRPL.LocalityID.clip(), PRPL.YTDLocalTaxUser.value());
  });
  // Every deduction withheld in the year, also one the employee's list does not hold (union dues
  // withheld through a deduction, a deduction removed since); an accrual is not withheld.
  PRPD.EmployeeID = w.employee;
  checkEachInRange(PRPD.KEYEMPLOYEEDEDYEAR, 1, [&] {
    if (PRPD.EarningsYear == year && PRPD.DedNumber.value().sign() >= 0) {
      const auto n = static_cast<std::uint16_t>(PRPD.DedNumber.value().toInt());
      deds.push_back(n);
      dedYear.emplace(n, PRPD.YearUser.value());
    }
  }, {"YearUser"});
  std::erase_if(deds, [](std::uint16_t n) {
    PRD.DedNumber = n;
    return db::get(PRD.KEYDEDNUMBER) && PRD.SeparateAPLineItems == 1;
  });
  for (const std::string& st : states) {
    const auto row = stateRows.find(st);
    if (row == stateRows.end()) continue;
    PRPS.record() = row->second;
    w.stateYTD += PRPS.YTDStateTaxUser.value();
    checkStateEntry(w, st).ytd += PRPS.YTDStateTaxUser.value();
    const Decimal wc = rt::Decimal::fromDouble(PRPS.YTDWCEmployeeUser, 2) + rt::Decimal::fromDouble(PRPS.YTDAddWCEmployeeUser, 2);
    w.totalDedYTD += PRPS.YTDDisabilityUser.value() + wc + rt::Decimal::fromDouble(PRPS.YTDUnempEmployeeUser, 2) +
                     rt::Decimal::fromDouble(PRPS.YTDLiabEmployeeUser, 2);
    if (!wc.isZero()) checkEntry(w, "P", 1, "WCDed").ytd += wc;
    if (!rt::Decimal::fromDouble(PRPS.YTDUnempEmployeeUser, 2).isZero()) checkUnempEntry(w, st).ytd += rt::Decimal::fromDouble(PRPS.YTDUnempEmployeeUser, 2);
    if (!rt::Decimal::fromDouble(PRPS.YTDLiabEmployeeUser, 2).isZero()) checkEntry(w, "P", 3, "Liab").ytd += rt::Decimal::fromDouble(PRPS.YTDLiabEmployeeUser, 2);
    // the state's insurance programs by name, what their year does not hold of its disability "SDI"
    const Decimal disability = PRPS.YTDDisabilityUser.value();
    checkprint::AddYearProgramEntries(w.DQ, w.employee, st, year, &disability);
  }
  for (const std::string& l : locals) {
    const Decimal tax = localTax.at(l);
    w.localYTD += tax;
    checkLocalEntry(w, l).ytd += tax;
  }
  for (std::uint16_t n : deds) {
    const Decimal ytd = dedYear.at(n);
    w.totalDedYTD += ytd;
    bool have = false;
    for (const auto& d : w.DQ) have = have || (d.type == "T" && d.id == n);
    if (!have) w.DQ.push_back({"T", n, checkDeductionAbbreviation(n), Decimal(), ytd});
  }
  // The employer's fringes of the year (the employee's own are deductions).
  std::vector<std::pair<std::uint32_t, Decimal>> fringes;
  PRPF.EmployeeID = w.employee;
  checkEachInRange(PRPF.KEYEMPLOYEEID, 1, [&] {
    if (PRPF.EarningsYear == year && PRPF.FringeID != 0) fringes.push_back({std::uint32_t(PRPF.FringeID), PRPF.YearUser.value()});
  });
  for (const auto& [id, ytd] : fringes)
    if (checkEmployerFringe(id)) checkFringe(w, PRF.Description.clip()).ytd += ytd;
}

// The fringe benefit `id` read into PRF: false when it is missing or paid by the employee.
bool checkEmployerFringe(std::uint32_t id) {
  PRF.FringeID = id;
  return db::get(PRF.KEYFRINGEID) && PRF.PaidBy.clip().substr(0, 8) != "Employee";
}

std::uint32_t checkFringeNumber(const std::string& text) {
  const std::string t = rt::trim(text);
  std::size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  return n == 0 || n > 9 ? 0u : static_cast<std::uint32_t>(std::stoul(t.substr(0, n)));
}

// The union fringes of the transaction in PRTR: employer fringes paid in cash with the check are
// stub deductions "*<abbreviation>" (taxable); every employer fringe adds to its fringe slot; the
// other fringes add to their stub entry, or make one "^<abbreviation>" (not taxable, not totalled)
// when the fringe is shown on the stub and paid by the employer.
void checkUnionFringes(CheckWork& w) {
  struct Line {
    std::string fringe, paidBy;
    bool cash;
    Decimal amount;
  };
  std::vector<Line> lines;
  const std::uint32_t trans = static_cast<std::uint32_t>(PRTR.TransID);
  PRUNTR.TransID = trans;
  checkEachInRange(PRUNTR.KEYTRANSID, 1, [&] {
    lines.push_back({PRUNTR.FringeID.clip(), PRUNTR.PaidBy.clip().substr(0, 8), PRUNTR.Taxable == 1,
                     PRUNTR.Amount.value()});
  });
  auto isCash = [](const Line& l) { return l.paidBy == "Employer" && l.cash; };
  for (const Line& l : lines) {
    const std::uint32_t number = checkFringeNumber(l.fringe);
    if (isCash(l)) {
      bool found = false;
      for (auto& d : w.DQ)
        if (d.type == "Z" && d.id == static_cast<int>(number)) {
          d.wtd += l.amount;
          found = true;
        }
      if (!found) {
        std::string name = "*Cash";
        if (l.fringe != "0") {
          PRF.FringeID = number;
          name = "*" + (db::get(PRF.KEYFRINGEID) ? PRF.Abbreviation.clip() : std::string());
        }
        w.DQ.push_back({"Z", static_cast<int>(number), name, l.amount, Decimal()});
      }
      w.taxableFringe = true;
    }
    if (l.paidBy == "Employer" && l.fringe != "0" && checkEmployerFringe(number))
      checkFringe(w, PRF.Description.clip()).wtd += l.amount;
  }
  for (const Line& l : lines) {
    if (isCash(l)) continue;
    const int number = static_cast<int>(checkFringeNumber(l.fringe));
    bool found = false;
    for (auto& d : w.DQ)
      if (d.type == "Z" && d.id == number) {
        d.wtd += l.amount;
        found = true;
      }
    if (found) continue;
    PRF.FringeID = static_cast<std::uint32_t>(number);
    if (db::get(PRF.KEYFRINGEID) && PRF.CheckStub != 0 && PRF.PaidBy.clip().substr(0, 8) == "Employer") {
      w.DQ.push_back({"Z", number, "^" + PRF.Abbreviation.clip(), l.amount, Decimal()});
      w.nonTaxableFringe = true;
    }
  }
}

// The year figures of the check's union fringe entries: the employee's fringe amounts of the same
// fringe on transactions dated in the check date's year. The check's own transactions count with
// the date they had before this check stamped them (`ownDates`), so a first print leaves them out.
void checkUnionFringeYear(CheckWork& w, long checkDate, const std::map<std::int32_t, long>& ownDates, long upTo = 0) {
  auto yearOf = [](long day) {
    long y;
    int m, d;
    rt::civilOf(day, y, m, d);
    return y;
  };
  if (std::none_of(w.DQ.begin(), w.DQ.end(), [](const auto& d) { return d.type == "Z"; })) return;
  const long year = yearOf(checkDate);
  std::map<int, Decimal> sums;
  std::vector<std::pair<std::int32_t, std::pair<int, Decimal>>> lines;
  PRUNTR.EmployeeID = w.employee;
  checkEachInRange(PRUNTR.KEYEMPLOYEEID, 1, [&] {
    lines.push_back({static_cast<std::int32_t>(static_cast<std::uint32_t>(PRUNTR.TransID)),
                     {static_cast<int>(checkFringeNumber(PRUNTR.FringeID.clip())), PRUNTR.Amount.value()}});
  });
  for (const auto& [trans, line] : lines) {
    long date = 0;
    if (const auto own = ownDates.find(trans); own != ownDates.end()) {
      date = own->second;
    } else {
      PRTR1.TransID = trans;
      if (!db::get(PRTR1.KEYTRANSID)) continue;
      date = long(PRTR1.CheckDate);
    }
    if (date != 0 && yearOf(date) == year && (upTo == 0 || date <= upTo)) sums[line.first] += line.second;
  }
  for (auto& d : w.DQ)
    if (d.type == "Z") d.ytd = sums[d.id];
  // A taxable employer fringe paid with the check is held back from the pay like a deduction: its
  // year before the check counts in the year's deductions as its current amount does.
  for (const auto& d : w.DQ)
    if (d.type == "Z" && rt::startsWith(d.name, "*") && !rt::startsWith(d.name, "*Cash")) w.totalDedYTD += d.ytd;
}

// One check of the pay list's row: the employee's unpaid transactions combined, stamped with the
// check number and date.
// The check-print rows of the last job (or of a pass that stopped) removed.
void checkClearPrintRows() {
  checkprint::ForgetStubFigures();
  if (db::set(PRCP.file()))
    while (db::next(PRCP.file()))
      if (!db::del(PRCP.file()))
        ui::Message(rt::clip(rt::error()) + " Deleting PRCPrint", "", ui::Icon::None, ui::Button::Ok);
}

}  // namespace

// Goes over an employee's unpaid transactions (0) and those printed but not yet posted (2), each
// in PRTR: the direct-deposit deductions of an employee still in pre-notification are paid by the
// check (moved into the net pay), every deduction line with an amount that is not an accrual is added
// to its stub entry, and onTransaction runs after the transaction's lines.
void checkprint::ForEachUnpaidCheckTransaction(long employee, std::vector<DeductionEntry>& dq,
                                               std::string (*nameOf)(std::uint16_t number),
                                               const std::function<void()>& onTransaction) {
  auto onDeduction = [&](std::uint16_t n, const Decimal& amount) {
    bool have = false;
    for (auto& d : dq)
      if (d.type == "T" && d.id == n) {
        d.wtd += amount;
        have = true;
      }
    if (!have) dq.push_back({"T", n, nameOf(n), amount, Decimal()});
  };
  // The rows as read (whole), each made the buffer's row again in its turn rather than read again by
  // key; the employee's transactions at Paid 0 or 2 alone (the store passes over those paid before).
  std::vector<std::pair<PRTRANS_Record, db::RowPlace>> trans;
  PRTR.EmployeeID = employee;
  {
    db::View v(PRTR.file());
    checkRangeOf(v, PRTR.KEYEMPLOYEEID, 1);
    v.setRange("Paid", rt::Value(0), rt::Value(0), 1);
    v.setRange("Paid", rt::Value(2), rt::Value(2), 2);
    if (v.open())
      while (v.next())
        if ((PRTR.Paid == 0 || PRTR.Paid == 2) && !PRTR.Voided) trans.push_back({PRTR.record(), db::rowPlace(PRTR.file())});
  }
  for (const auto& [row, place] : trans) {
    PRTR.record() = row;
    db::holdRow(PRTR.file(), place);
    std::vector<std::pair<PRTDED_Record, db::RowPlace>> lines;
    PRTRD.TransID = PRTR.TransID;
    checkEachInRange(PRTRD.KEYTRANSID, 1, [&] { lines.push_back({PRTRD.record(), db::rowPlace(PRTRD.file())}); });
    for (const auto& [line, linePlace] : lines) {
      PRTRD.record() = line;
      db::holdRow(PRTRD.file(), linePlace);
      PRD.DedNumber = PRTRD.DedNumber;
      if (PRE.DirectDeposit == 2 && db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit && !PRTRD.Amount.value().isZero()) {
        PRTR.NetPay = PRTR.NetPay.value() + PRTRD.Amount.value();
        db::put(PRTR.file());
        PRTRD.Amount = Decimal();
        db::put(PRTRD.file());
      }
      if (!PRTRD.Accrual && !PRTRD.Amount.value().isZero()) onDeduction(PRTRD.DedNumber, PRTRD.Amount.value());
    }
    onTransaction();
  }
}

bool checkprint::RunStampsAllowed(PaycheckRunState& run) {
  if (run.MarkLost) return false;
  // Nothing is stamped under a mark another program has cleared: it found this program's session
  // ended and may be paying the same transactions (said once, and the run stops unprinted).
  std::string why;
  if (data::OwnPostingMarkKept(why)) return true;
  run.MarkLost = true;
  ui::Message("No check was printed: " + why + ".|Another user may be printing checks now.  Nothing of this "
              "run is kept; please print these checks again once that run is done.",
              "Paycheck Run Stopped", ui::Icon::Exclamation, ui::Button::Ok);
  return false;
}

void checkprint::StampRefused(PaycheckRunState& run) {
  if (run.MarkLost) return;
  run.MarkLost = true;
  const std::string why = fw::ChangesFailureReason();
  ui::Message("No check was printed: the check of employee " + std::to_string(PRTR.EmployeeID) +
                  " could not be marked as printed (" + why + ").|Nothing of this run is kept; please print these "
                  "checks again.",
              "Paycheck Run Stopped", ui::Icon::Exclamation, ui::Button::Ok);
}

std::string checkprint::CityLine(const std::string& city, const std::string& state, const std::string& zip) {
  const std::string place = rt::trim(state + "  " + zip);
  if (city.empty()) return place;
  return place.empty() ? city : city + ", " + place;
}

void checkprint::OrderRunChecks(PaycheckRunState& run) {
  // The year figures on the stubs are those of the check's year, the year posting keeps them in.
  if (run.CheckDate != 0 || run.EarningsYear == 0) {
    long y;
    int m, d;
    rt::civilOf(run.CheckDate ? run.CheckDate : rt::today(), y, m, d);
    run.EarningsYear = y;
  }
  std::stable_sort(run.PAYQueue.begin(), run.PAYQueue.end(), [](const PayQueueRow& a, const PayQueueRow& b) {
    return a.PAYDD != b.PAYDD ? a.PAYDD < b.PAYDD : a.PAYSortName < b.PAYSortName;
  });
  // Whether what a deposit employee's deposits leave is paid on a check, as the transactions stand.
  for (PayQueueRow& r : run.PAYQueue) r.PAYCheckToo = r.PAYDD == 1 && PaycheckDepositLeavesCheck(r.PAYEmpID) ? 1 : 0;
}

namespace {

// The current figures of the transaction in PRTR added to the check: its amounts, its detail lines as
// pay lines and the employee's withholdings of workers compensation, unemployment and liability on
// them, its disability withheld, its union fringes, and its earned income credit as a pay line. PRTR
// holds the transaction again afterwards, as the row it was (a stamp's put then finds it changed or gone
// when another program changed or removed it meanwhile).
void checkTransactionLines(CheckWork& w) {
  const PRTRANS_Record transRow = PRTR.record();
  const db::RowPlace transPlace = db::rowPlace(PRTR.file());
  // The transaction's detail lines, read once for its states and its pay lines.
  std::vector<PRDETAIL_Record> details;
  PRDET.TransID = PRTR.TransID;
  checkEachInRange(PRDET.KEYTRANSID, 1, [&] { details.push_back(PRDET.record()); });
  w.netPayWTD += PRTR.NetPay.value();
  w.regHoursWTD += PRTR.RegHours.value();
  w.ovtHoursWTD += PRTR.OvtHours.value();
  w.premHoursWTD += PRTR.PremiumHours.value();
  w.taxableWTD += PRTR.GrossPay.value();
  w.nonTaxableWTD += PRTR.NonTaxPay.value();
  w.eicWTD += PRTR.EICPaid.value();
  w.fedWTD += PRTR.Federal.value();
  w.ficaWTD += PRTR.SSWithheld.value() + PRTR.MCWithheld.value() + PRTR.T2Withheld.value();
  w.stateWTD += PRTR.State.value();
  checkTransactionStates(w, true, &details);
  w.localWTD += PRTR.Local.value();
  // The insurance programs withheld are kept with the transaction (PRTR:SDIWithheld their sum): each a
  // stub deduction of the check by its name, counted in its deductions.
  checkprint::AddProgramEntries(w.DQ, PRTR.TransID, PRTR.SDIWithheld.value(), true);
  w.vacationWTD += PRTR.VacationPay.value();
  w.sickWTD += PRTR.SickPay.value();
  w.pensionWTD += PRTR.PensionPay.value();
  w.vacationHrs += PRTR.VacationHours.value();
  w.sickHrs += PRTR.SickHours.value();
  w.pensionHrs += PRTR.PensionHours.value();
  // Detail lines into the stub's pay lines, their localities' taxes into the stub's local lines.
  const Decimal localTax = PRTR.Local.value();
  Decimal localNamed;
  for (const PRDETAIL_Record& detail : details) {
    PRDET.record() = detail;
    if (!localTax.isZero())
      for (const suite::pay::PostedLineLocality& l : suite::pay::postedLineLocalities(PRDET.record())) {
        checkLocalEntry(w, l.id).wtd += l.tax;
        localNamed += l.tax;
      }
    const std::string label = checkLineLabel();
    const Decimal reg = PRDET.RegHours.value(), ovt = PRDET.OvtHours.value(), prm = PRDET.PremiumHours.value();
    if (PRDET.RecordType == 1 || PRDET.RecordType == 2) {
      w.totalHours += reg + ovt + prm;
      if (!reg.isZero())
        checkPayLine(w, reg, checkRate(PRDET.RegRate), PRDET.RegEarnings.value(), label.empty() ? "Regular" : label);
      if (!ovt.isZero())
        checkPayLine(w, ovt, checkRate(PRDET.OvtRate), PRDET.OvtEarnings.value(), label.empty() ? "Overtime" : label);
      if (!prm.isZero())
        checkPayLine(w, prm, checkRate(PRDET.PremiumRate), PRDET.PremiumEarnings.value(),
                     label.empty() ? "Premium Time" : label);
    } else if (PRDET.RecordType == 3 || PRDET.RecordType == 4 || PRDET.RecordType == 6) {
      const Decimal hours = reg + ovt + prm, amount = PRDET.Amount.value();
      if (!amount.isZero()) w.totalHours += hours;
      const std::string text = label.empty() ? PRDET.Description.clip() : label;
      checkprint::PayEntry* line = nullptr;
      if (PRDET.RecordType == 6)
        for (auto& e : w.RQ)
          if (e.type == text) line = &e;
      if (line) {
        line->hours += hours;
        line->pay += amount;
      } else if (w.RQ.size() < 9) {
        w.RQ.push_back({hours, Decimal(), amount, 0, text, ""});
        line = &w.RQ.back();
      }
      if (line) line->rate = line->hours.isZero() ? Decimal() : (line->pay / line->hours).round(3);
    }
    // The employee's shares of workers compensation, unemployment and liability withheld on
    // the line are stub deductions (the disability withheld is taken from the transaction).
    const Decimal wc = PRDET.WCEmple.value() + PRDET.AddWCEmple.value();
    if (!PRDET.WCEmple.value().isZero() || !PRDET.AddWCEmple.value().isZero()) checkEntry(w, "P", 1, "WCDed").wtd += wc;
    if (!PRDET.StateUnempWith.value().isZero()) checkUnempEntry(w, PRDET.UnempState.clip()).wtd += PRDET.StateUnempWith.value();
    if (!PRDET.LBEmple.value().isZero()) checkEntry(w, "P", 3, "Liab").wtd += PRDET.LBEmple.value();
  }
  if (const Decimal rest = localTax - localNamed; !rest.isZero()) checkLocalEntry(w, "").wtd += rest;
  // PRTR holds the transaction again, as read (nothing above writes it)
  PRTR.record() = transRow;
  db::holdRow(PRTR.file(), transPlace);
  checkUnionFringes(w);
  if (!PRTR.EICPaid.value().isZero())
    w.RQ.push_back({Decimal(), Decimal(), PRTR.EICPaid.value(), 0, "Earned Income Credit Payment", ""});
}

// One employee's check of the pass. A direct-deposit employee's voucher shows what was deposited
// (checkprint::FinishCheck). When his deposits leave net pay (row.PAYCheckToo), that is paid on a
// paper check in the checks pass, whose number the transactions keep; the voucher's number is kept
// beside it (PRTR:VoucherNo).
void buildEmployeeCheck(PayQueueRow& row) {
  PaycheckRunState& run = PaycheckRun();
  CheckWork w;
  w.employee = row.PAYEmpID;
  w.tagged = row.PAYTagged != 0;
  w.message = row.PAYMessage;
  PRE.EmployeeID = row.PAYEmpID;
  w.employeeHeld = db::get(PRE.KEYEMPLOYEEID);
  if (w.employeeHeld) checkprint::KeepJobEmployee(PRE.record());
  else db::clear(PRE.file());
  checkEmployeeLines(w, checkSsnSetting());
  w.taxState = rt::upper(PRE.TaxState.clip());
  const std::string digits = run.FirstCheck.round(0).toString(0);
  const bool voucherPass = run.CheckPrintPass == "Vouchers";
  const bool remainder = row.PAYCheckToo == 1 && FORCEPAYCHECKS == 0;
  w.paperRemainder = remainder && !voucherPass;
  w.depositsOnly = remainder && voucherPass;
  w.checkNumber = voucherPass ? rt::clip(run.CheckNumberPrefix) + digits : checkprint::CheckNumberText(digits);
  const auto year = static_cast<std::uint16_t>(run.EarningsYear);

  checkYearBefore(w, year);

  // The unpaid transactions and their deduction lines; each one's check date before the stamp.
  std::map<std::int32_t, long> ownDates;
  checkprint::ForEachUnpaidCheckTransaction(
      w.employee, w.DQ, checkDeductionAbbreviation,
      [&] {
        if (run.MarkLost) return;
        const std::int32_t transId = PRTR.TransID;
        const long dateBefore = long(PRTR.CheckDate);
        checkTransactionLines(w);
        // The stamp: the check's number and date; printed, not yet posted. The voucher of deposits
        // that left net pay for a check keeps its number beside the check's.
        // The voucher of a remainder is built after its check stamped the date: the first one (no
        // voucher number yet) counts the transaction's fringes as a first print, as its check did.
        ownDates[transId] = voucherPass && remainder && PRTR.VoucherNo.blank() ? 0 : dateBefore;
        PRTR.Paid = 2;
        if (voucherPass && remainder)
          PRTR.VoucherNo = rt::clip(run.CheckNumberPrefix) + digits;
        else
          PRTR.CheckNo = voucherPass && FORCEPAYCHECKS == 0 ? rt::clip(run.CheckNumberPrefix) + digits : digits;
        PRTR.CheckDate = run.CheckDate;
        if (!db::put(PRTR.file())) checkprint::StampRefused(run);
      });
  if (run.MarkLost) return;

  checkUnionFringeYear(w, run.CheckDate, ownDates);

  // Year figures and totals.
  PRP.EmployeeID = w.employee;
  PRP.EarningsYear = year;
  if (!db::get(PRP.KEYEMPLOYEEYEAR)) db::clear(PRP.file());
  w.regHoursYTD = PRP.YTDRegHoursUser.value() + w.regHoursWTD;
  w.ovtHoursYTD = PRP.YTDOvertimeHoursUser.value() + PRP.YTDPremiumHoursUser.value() + w.ovtHoursWTD;
  w.taxableYTD = PRP.YTDFedGrossUser.value() + w.taxableWTD;
  w.nonTaxableYTD = PRP.YTDOtherPayUser.value() + w.nonTaxableWTD;
  w.eicYTD = w.eicWTD;
  w.totalPayWTD = w.taxableWTD + w.nonTaxableWTD + w.eicWTD;
  w.totalPayYTD = w.taxableYTD + w.nonTaxableYTD + w.eicYTD;
  w.fedYTD = PRP.YTDFedTaxUser.value() + w.fedWTD;
  w.ficaYTD = PRP.YTDSocialSecurityUser.value() + PRP.YTDMedicareUser.value() + PRP.YTDTier2EmpleUser.value() + w.ficaWTD;
  w.stateYTD += w.stateWTD;
  w.localYTD += w.localWTD;
  w.totalDedWTD = w.fedWTD + w.ficaWTD + w.stateWTD + w.localWTD;
  w.totalDedYTD += w.fedYTD + w.ficaYTD + w.stateYTD + w.localYTD;
  w.periodEnd = run.PayPeriodEnd;
  PRCPRINT_Record out;
  checkprint::FinishCheck(w, 0, out);
  if (!(voucherPass && remainder)) row.PAYCheckNo = digits;   // a remainder's row keeps its check's number
}

// The paycheck run's checks: the pay list in order (paper checks, then vouchers, each by name), the
// pass's employees only, each check in its copies.
void buildRunChecks() {
  PaycheckRunState& run = PaycheckRun();
  if (!checkprint::RunStampsAllowed(run)) return;
  checkprint::OrderRunChecks(run);
  const int copiesByte = SYS.CheckCopies;
  int copies = copiesByte % 10;
  if (rt::clip(run.CheckNumberPrefix) == "DD" && (copiesByte / 10) % 10 != 0) copies = (copiesByte / 10) % 10;
  if (copies < 1) copies = 1;
  const bool collated = copies > 1 && SYS.CollateChecks != 0;
  // The checks pass pays the employees paid by check and the net pay deposits leave; the vouchers
  // pass the deposits.
  auto inPass = [&](const PayQueueRow& r) {
    return !((run.CheckPrintPass == "Checks" && r.PAYDD == 1 && r.PAYCheckToo == 0) ||
             (run.CheckPrintPass == "Vouchers" && r.PAYDD == 0));
  };
  if (collated) {
    const Decimal start = run.FirstCheck;
    for (int set = 0; set < copies && !run.MarkLost; ++set) {
      run.FirstCheck = start;
      for (PayQueueRow& r : run.PAYQueue) {
        if (!inPass(r)) continue;
        buildEmployeeCheck(r);
        if (run.MarkLost) break;
        run.FirstCheck += Decimal(1);
      }
    }
  } else {
    for (PayQueueRow& r : run.PAYQueue) {
      if (!inPass(r)) continue;
      for (int c = 0; c < copies && !run.MarkLost; ++c) buildEmployeeCheck(r);
      if (run.MarkLost) break;
      run.FirstCheck += Decimal(1);
    }
  }
  // A stamp refused: nothing of the pass is printed (the run rolls back).
  if (run.MarkLost) checkClearPrintRows();
}

// The hand check HandCheckTimesheetID, printed on the spot from its batch entry.
void buildHandCheck() {
  PaycheckRunState& run = PaycheckRun();
  CheckWork w;
  PRTH.TimesheetID = static_cast<std::uint32_t>(run.HandCheckTimesheetID);
  if (!db::get(PRTH.KEYTIMESHEETID)) return;
  long y;
  int m, d;
  rt::civilOf(long(PRTH.CheckDate), y, m, d);
  run.EarningsYear = y;
  const auto year = static_cast<std::uint16_t>(y);
  w.employee = PRTH.EmployeeID;
  PRE.EmployeeID = PRTH.EmployeeID;
  if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
  checkEmployeeLines(w, SYS.SSNOnCheck == 1 ? 1 : 0);
  // A hand check's stub names the employee by the full name as kept, followed by the number's
  // "  ddd-dd-dddd" (13 characters) when the company shows it.
  const std::size_t ssnTail = SYS.SSNOnCheck == 1 ? 13 : 0;
  w.empLine = "(" + std::to_string(PRE.EmployeeID) + ") " + PRE.FullName.clip() + w.empLine.substr(w.empLine.size() - ssnTail);
  w.checkNumber = checkprint::CheckNumberText(PRTH.CheckNo.clip());
  run.CheckDate = long(PRTH.CheckDate);
  w.periodEnd = long(PRTH.EndDate);
  checkYearBefore(w, year);
  // The hand check's state and local taxes are written figures until its posting shares them: its
  // stub keeps the state line and the local line whole.
  w.states.clear();
  w.locals.clear();
  w.netPayWTD = PRTH.NetPay.value();
  w.fedWTD = PRTH.Federal.value();
  w.ficaWTD = PRTH.SocSec.value() + PRTH.Medicare.value();
  w.stateWTD = PRTH.State.value();
  w.localWTD = PRTH.Local.value();
  const Decimal sdi = PRTH.SDI.value();
  const std::uint32_t ts = PRTH.TimesheetID;
  PRTD.TimesheetID = static_cast<std::int32_t>(ts);
  PRTD.DetailID = 0;
  if (db::set(PRTD.KEYTIMESHEETID, 1))
    while (db::next(PRTD.file()) && static_cast<std::uint32_t>(long(PRTD.TimesheetID)) == ts) {
      const Decimal reg = PRTD.RegHours.value(), ovt = PRTD.OvtHours.value(), prm = PRTD.PremiumHours.value();
      w.regHoursWTD += reg;
      w.ovtHoursWTD += ovt + prm;
      if (PRTD.NonTaxable) w.nonTaxableWTD += PRTD.Amount.value();
      else w.taxableWTD += PRTD.Amount.value();
      struct Kind {
        Decimal hours;
        double rate;
        Decimal pay;
        const char* text;
      };
      const Kind kinds[] = {{reg, PRTD.RegRate, PRTD.RegEarnings.value(), "R"},
                            {ovt, PRTD.OvtRate, PRTD.OvtEarnings.value(), "O"},
                            {prm, PRTD.PremiumRate, PRTD.PremiumEarnings.value(), "O"}};
      for (const Kind& k : kinds) {
        if (k.hours.isZero()) continue;
        const Decimal rate = checkRate(k.rate);
        bool merged = false;
        for (auto& e : w.RQ)
          if (e.rate == rate && e.type == k.text) {
            e.hours += k.hours;
            e.pay += k.pay;
            merged = true;
          }
        if (!merged && !rate.isZero() && w.RQ.size() < 5) w.RQ.push_back({k.hours, rate, k.pay, 0, k.text, ""});
      }
    }
  if (!sdi.isZero()) checkEntry(w, "P", 4, "SDI").wtd += sdi;
  PRHCD.TimesheetID = ts;
  if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
    while (db::next(PRHCD.file()) && PRHCD.TimesheetID == ts) {
      const std::uint16_t n = PRHCD.DedNumber;
      const Decimal amount = PRHCD.Amount.value();
      bool have = false;
      for (auto& e : w.DQ)
        if (e.type == "T" && e.id == n) {
          e.wtd += amount;
          have = true;
        }
      if (!have) w.DQ.push_back({"T", n, checkDeductionAbbreviation(n), amount, Decimal()});
    }
  PRP.EmployeeID = w.employee;
  PRP.EarningsYear = year;
  if (!db::get(PRP.KEYEMPLOYEEYEAR)) db::clear(PRP.file());
  w.regHoursYTD = PRP.YTDRegHoursUser.value() + w.regHoursWTD;
  w.ovtHoursYTD = PRP.YTDOvertimeHoursUser.value() + w.ovtHoursWTD;
  w.premHoursYTD = PRP.YTDPremiumHoursUser.value();
  w.taxableYTD = PRP.YTDFedGrossUser.value() + w.taxableWTD;
  w.nonTaxableYTD = PRP.YTDOtherPayUser.value() + w.nonTaxableWTD;
  w.fedYTD = PRP.YTDFedTaxUser.value() + w.fedWTD;
  w.ficaYTD = PRP.YTDSocialSecurityUser.value() + PRP.YTDMedicareUser.value() + w.ficaWTD;
  w.stateYTD += w.stateWTD;
  w.localYTD += w.localWTD;
  w.totalPayWTD = w.taxableWTD + w.nonTaxableWTD;
  w.totalPayYTD = w.taxableYTD + w.nonTaxableYTD;
  w.totalDedWTD = w.fedWTD + w.ficaWTD + w.stateWTD + w.localWTD;
  w.totalDedYTD += w.fedYTD + w.ficaYTD + w.stateYTD + w.localYTD;
  // The total hours of the check, so that an "Other Pay:" line shows the hours the lines leave out.
  w.totalHours = w.regHoursWTD + w.ovtHoursWTD;
  PRCPRINT_Record out;
  checkprint::FinishCheck(w, 3, out);
}

}  // namespace

namespace {

long stubYearOf(long day) {
  long y;
  int m, d;
  rt::civilOf(day, y, m, d);
  return y;
}

// One reprinted stub: the listed check's own figures and the year's up to its date, from the
// employee's transactions (paid status, voids and reversals count as any transaction does).
void buildStubCheck(const PayQueueRow& entry, const std::string& format) {
  CheckWork w;
  w.employee = entry.PAYEmpID;
  PRE.EmployeeID = entry.PAYEmpID;
  if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
  checkEmployeeLines(w, checkSsnSetting());
  w.taxState = rt::upper(PRE.TaxState.clip());
  w.checkNumber = entry.PAYCheckNo;
  w.periodEnd = entry.PAYEndDate;
  const long checkDate = entry.PAYCheckDate, year = stubYearOf(checkDate);

  // The year before the listed check: its figures, and its stub entries' year figures.
  Decimal net, reg, ovt, taxable, nonTaxable, eic, fed, fica, state, local, dedBefore;
  std::map<std::int32_t, long> ownDates;
  std::vector<std::int32_t> trans;
  PRTR.EmployeeID = w.employee;
  if (db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID))
    while (db::next(PRTR.file()) && PRTR.EmployeeID == w.employee) {
      const long date = long(PRTR.CheckDate);
      if (date != 0 && stubYearOf(date) == year && date <= checkDate) trans.push_back(std::int32_t(PRTR.TransID));
    }
  for (const std::int32_t id : trans) {
    PRTR.TransID = id;
    if (!db::get(PRTR.KEYTRANSID)) continue;
    const bool listed = rt::clip(PRTR.CheckNo.clip()) == rt::clip(entry.PAYCheckNo) && long(PRTR.CheckDate) == checkDate;
    // The employee's deductions (employer accruals are not withheld from the employee).
    std::vector<std::pair<std::uint16_t, Decimal>> deds;
    PRTRD.TransID = id;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == id)
        if (!PRTRD.Accrual && !PRTRD.Amount.value().isZero()) deds.push_back({PRTRD.DedNumber, PRTRD.Amount.value()});
    // The employer's fringes of the year, the listed check's among them.
    std::vector<std::pair<std::uint32_t, Decimal>> fringes;
    PRTF.TransID = id;
    if (db::set(PRTF.KEYTRANSID, PRTF.KEYTRANSID))
      while (db::next(PRTF.file()) && PRTF.TransID == id)
        if (PRTF.FringeID != 0) fringes.push_back({std::uint32_t(PRTF.FringeID), PRTF.Amount.value()});
    for (const auto& [n, amount] : deds) {
      checkprint::DeductionEntry& d = checkEntry(w, "T", n, "");
      if (d.name.empty()) d.name = checkDeductionAbbreviation(n);
      (listed ? d.wtd : d.ytd) += amount;
      if (!listed) dedBefore += amount;
    }
    for (const auto& [n, amount] : fringes)
      if (checkEmployerFringe(n)) checkFringe(w, PRF.Description.clip()).ytd += amount;
    PRTR.TransID = id;
    if (!db::get(PRTR.KEYTRANSID)) continue;
    if (listed) {
      // a check whose deposits were paid on a voucher of their own is the paper check of what they left
      if (!PRTR.VoucherNo.blank()) w.paperRemainder = true;
      ownDates[id] = 0;   // the listed check's union fringes are its current figures, not its year before
      checkTransactionLines(w);
      continue;
    }
    net += PRTR.NetPay.value();
    reg += PRTR.RegHours.value();
    ovt += PRTR.OvtHours.value() + PRTR.PremiumHours.value();
    taxable += PRTR.GrossPay.value();
    nonTaxable += PRTR.NonTaxPay.value();
    eic += PRTR.EICPaid.value();
    fed += PRTR.Federal.value();
    fica += PRTR.SSWithheld.value() + PRTR.MCWithheld.value() + PRTR.T2Withheld.value();
    state += PRTR.State.value();
    checkTransactionStates(w, false);
    checkTransactionLocalsYear(w);
    local += PRTR.Local.value();
    const struct {
      int id;
      const char* name;
      Decimal amount;
    } items[] = {{1, "WCDed", PRTR.WCWithheld.value()}, {3, "Liab", PRTR.LiabWithheld.value()}};
    for (const auto& item : items) {
      if (item.amount.isZero()) continue;
      checkEntry(w, "P", item.id, item.name).ytd += item.amount;
      dedBefore += item.amount;
    }
    checkTransactionUnempYear(w);
    dedBefore += PRTR.StateUnempWith.value();
    checkprint::AddProgramEntries(w.DQ, PRTR.TransID, PRTR.SDIWithheld.value(), false, &dedBefore);
  }
  checkUnionFringeYear(w, checkDate, ownDates, checkDate);

  // The year's figures: the year before and the listed check.
  w.regHoursYTD = reg + w.regHoursWTD;
  w.ovtHoursYTD = ovt + w.ovtHoursWTD + w.premHoursWTD;
  w.premHoursYTD = Decimal();
  w.taxableYTD = taxable + w.taxableWTD;
  w.nonTaxableYTD = nonTaxable + w.nonTaxableWTD;
  w.eicYTD = eic + w.eicWTD;
  w.totalPayWTD = w.taxableWTD + w.nonTaxableWTD + w.eicWTD;
  w.totalPayYTD = w.taxableYTD + w.nonTaxableYTD + w.eicYTD;
  w.fedYTD = fed + w.fedWTD;
  w.ficaYTD = fica + w.ficaWTD;
  w.stateYTD = state + w.stateWTD;
  w.localYTD = local + w.localWTD;
  w.netPayYTD = net + w.netPayWTD;
  w.totalDedWTD = w.fedWTD + w.ficaWTD + w.stateWTD + w.localWTD;
  w.totalDedYTD += dedBefore + w.fedYTD + w.ficaYTD + w.stateYTD + w.localYTD;
  checkprint::FinishPolicy policy;
  policy.reprint = true;
  policy.checkDate = checkDate;
  policy.format = format;
  PRCPRINT_Record out;
  checkprint::FinishCheck(w, DECIMALVARIABLE.value().isZero() ? 0 : 3, out, policy);
}

}  // namespace

bool BuildStubPrintRecords(std::vector<PayQueueRow>& payList, const std::string& format) {
  const CheckJobTables tables;
  checkClearPrintRows();
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  std::stable_sort(payList.begin(), payList.end(),
                   [](const PayQueueRow& a, const PayQueueRow& b) { return a.PAYSortName < b.PAYSortName; });
  for (const PayQueueRow& entry : payList) buildStubCheck(entry, format);
  return checkprint::SevenSlotFormat(format);
}

void CREATEPRCPRINT() {
  const CheckJobTables tables;
  const checkprint::JobReadsOnce reads;
  // The rows of the last job go first.
  checkClearPrintRows();
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  checkprint::CompanyLines();
  const Decimal mode = DECIMALVARIABLE.value();
  if (mode.isZero()) buildRunChecks();
  else if (mode == Decimal(1)) buildAlignmentCheck();
  else buildHandCheck();
}

}  // namespace cvnpr
