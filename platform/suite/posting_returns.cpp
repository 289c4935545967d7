// The timesheets a void puts back, unposted, rebuilt from what the posting kept of the voided
// transactions (their detail lines, deduction rows and fringe rows). See posting_returns.h.
#include "platform/suite/posting_returns.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace suite {
namespace {

VoidReturns& returnsOfThread() {
  thread_local VoidReturns returns;
  return returns;
}

long returnsBatchOf(const std::string& text) { return std::atol(text.c_str()); }

// What goes back into one batch: a paycheck's transactions of that batch as one timesheet, or one
// hand check.
struct ReturnGroup {
  long batch = 0;
  bool hand = false;
  bool noOriginal = false;
  PRTRANS_Record check{};   // a hand check's transaction
  long end = 0;
  std::vector<PRTIMDET_Record> lines;
  std::vector<PRHCKDET_Record> deductions;
};

// The transaction's rows of one table, in the order they were written.
template <class Buffer>
auto returnsRowsOf(Buffer& b, const db::Key& key, std::int32_t trans) {
  using Record = std::decay_t<decltype(b.record())>;
  std::vector<Record> rows;
  db::clear(b.file());
  b.TransID = trans;
  if (db::set(key, key))
    while (db::next(b.file()) && long(b.TransID) == long(trans)) rows.push_back(b.record());
  std::sort(rows.begin(), rows.end(), [](const Record& x, const Record& y) { return x.RecordID < y.RecordID; });
  return rows;
}

// A timesheet line made again from the posted detail line `d` (PRE holds the employee, or nobody).
PRTIMDET_Record returnsLine(const PRDETAIL_Record& d, bool hand) {
  db::clear(PRTD.file());
  PRTD.RecordType = d.RecordType;
  PRTD.DetailType = d.DetailType.clip();
  PRTD.Description = d.Description.clip();
  PRTD.Date = long(d.Date);
  PRTD.GLAccount = d.GLAccount.clip();
  PRTD.JobID = d.JobID.clip();
  PRTD.CostCode = d.CostCode.clip();
  PRTD.EquipmentID = d.EquipmentID.clip();
  PRTD.CostCategory = d.CostCategory.clip();
  PRTD.CertID = d.CertID.clip();
  PRTD.WCID = d.WCID.clip();
  PRTD.WCState = d.WCState.clip();
  PRTD.WCEmplrRate = d.WCEmplrRate;
  PRTD.WCEmpleRate = d.WCEmpleRate;
  PRTD.LiabID = d.LiabID.clip();
  PRTD.LBState = d.LBState.clip();
  PRTD.LBEmplrRate = d.LBEmplrRate;
  PRTD.LBEmpleRate = d.LBEmpleRate;
  PRTD.State = d.State.clip();
  PRTD.UnempState = d.UnempState.clip();
  PRTD.Locality = d.Locality.clip();
  PRTD.Locality2 = d.Locality2.clip();
  PRTD.Locality3 = d.Locality3.clip();
  PRTD.FRTable = d.FRTable;
  PRTD.RegHours = d.RegHours.value();
  PRTD.OvtHours = d.OvtHours.value();
  PRTD.PremiumHours = d.PremiumHours.value();
  PRTD.RegRate = d.RegRate;
  PRTD.OvtRate = d.OvtRate;
  PRTD.PremiumRate = d.PremiumRate;
  PRTD.RegEarnings = d.RegEarnings.value();
  PRTD.OvtEarnings = d.OvtEarnings.value();
  PRTD.PremiumEarnings = d.PremiumEarnings.value();
  // An hourly line's pay is its hours at its rates; the other kinds state their amount.
  if (d.RecordType != 1) PRTD.Amount = d.Amount.value();
  // A hand check's non-taxable distribution line was posted as non-taxable pay: an amount and no earnings.
  if (d.RecordType == 2 && !d.Amount.value().isZero() &&
      (d.RegEarnings.value() + d.OvtEarnings.value() + d.PremiumEarnings.value()).isZero())
    PRTD.NonTaxable = 1;
  // A pay line that drew no union fringes keeps drawing none, whatever the employee's default union.
  const bool pay = d.RecordType == 1 || d.RecordType == 2 || d.RecordType == 3 || d.RecordType == 6;
  if (pay && d.FRTable == 0 && PRE.DefaultUnion != 0) PRTD.NoFringes = 1;
  // Its pay type, the tips kept and its special options, as the line was posted.
  PRTD.OtherPayID = d.OtherPayID;
  PRTD.Tips = d.Tips.value();
  PRTD.SpecialType = d.SpecialType.clip();
  PRTD.ProjectedAnnual = d.ProjectedAnnual.value();
  PRTD.FedWithholdingAmount = d.FedWithholdingAmount.value();
  PRTD.StateWithholdingAmount = d.StateWithholdingAmount.value();
  PRTD.NoStandardDeductions = d.NoStandardDeductions;
  PRTD.NoVacation = d.NoVacation;
  PRTD.NoSickPay = d.NoSickPay;
  PRTD.NoPension = d.NoPension;
  if (hand) {
    // A hand check was written with the employee's shares on its lines.
    PRTD.SUTAWithheld = d.StateUnempWith.value();
    PRTD.WCWithheld = d.WCEmple.value() + d.AddWCEmple.value();
    PRTD.LBWithheld = d.LBEmple.value();
  }
  return PRTD.record();
}

// The voided transaction in PRTR, made again into `g`: its lines and deductions. The posting wrote
// a paycheck's deduction rows in this order: the employee's deductions, then the entry's one-time
// deductions (its kind 5 lines, in line order), then the deductions of the employee-paid fringes
// (one per fringe row); a hand check's: its one-time deductions, then its own deduction lines.
void returnsTake(ReturnGroup& g, const std::vector<PRDETAIL_Record>& details) {
  const PRTRANS_Record t = PRTR.record();
  const auto deds = returnsRowsOf(PRTRD, PRTRD.KEYTRANSID, t.TransID);
  const auto fringes = returnsRowsOf(PRTF, PRTF.KEYTRANSID, t.TransID);
  const std::size_t employeeFringes = static_cast<std::size_t>(std::count_if(
      fringes.begin(), fringes.end(), [](const PRTFRNG_Record& f) { return rt::upper(f.PaidBy.clip()) == "EMPLOYEE"; }));
  const std::size_t oneTime = static_cast<std::size_t>(
      std::count_if(details.begin(), details.end(), [](const PRDETAIL_Record& d) { return d.RecordType == 5; }));
  const bool placed = deds.size() >= oneTime + employeeFringes;
  std::size_t at = g.hand ? 0 : deds.size() - std::min(deds.size(), oneTime + employeeFringes);
  for (const PRDETAIL_Record& d : details) {
    PRTIMDET_Record l = returnsLine(d, g.hand);
    l.EmployeeID = t.EmployeeID;
    if (d.RecordType == 5) {
      if (!placed) continue;
      l.DedNumber = deds[at].DedNumber;
      l.Amount = deds[at].Amount.value();
      ++at;
    }
    g.lines.push_back(l);
  }
  if (g.hand)
    for (std::size_t i = placed ? oneTime : 0; i < deds.size(); ++i) {
      db::clear(PRHCD.file());
      PRHCD.EmployeeID = t.EmployeeID;
      PRHCD.DedNumber = deds[i].DedNumber;
      PRHCD.Amount = deds[i].Amount.value();
      PRD.DedNumber = deds[i].DedNumber;
      if (db::get(PRD.KEYDEDNUMBER)) PRHCD.Description = PRD.Description.clip();
      g.deductions.push_back(PRHCD.record());
    }
  g.end = std::max(g.end, long(t.PeriodEndDate));
}

// The batch `batch` made again for the timesheets of a void: as a new batch of the batch form,
// at the end of the list.
bool returnsMakeBatch(long batch, const PRTIMHD_Record& entry) {
  unsigned long highest = 0;
  db::clear(PRB.file());
  if (db::set(PRB.KEYSORTID))
    while (db::next(PRB.file())) highest = std::max<unsigned long>(highest, PRB.SortID);
  db::clear(PRB.file());
  PRB.BatchID = static_cast<std::uint16_t>(batch);
  PRB.UserID = USERID.clip();
  const std::string check = entry.Type.clip() == "V" ? "Voided check " + entry.CheckNo.clip() : "Voided timesheets";
  PRB.Description = check.substr(0, 25);
  PRB.DefaultTimesheetType = "D";
  PRB.AllowOvertime = 1;
  PRB.ReInsert = 1;
  PRB.SortID = static_cast<std::uint32_t>(highest + 1);
  return db::add(PRB.file());
}

// Whether the batch holds a timesheet or hand check of the employee (void entries do not count).
bool returnsHeldBy(long batch, std::uint16_t employee) {
  db::clear(PRTH.file());
  PRTH.BatchID = std::to_string(batch);
  PRTH.EmployeeID = employee;
  if (db::set(PRTH.KEYBATCHEMPLOYEE, PRTH.KEYBATCHEMPLOYEE))
    while (db::next(PRTH.file()) && returnsBatchOf(PRTH.BatchID.clip()) == batch && PRTH.EmployeeID == employee) {
      const std::string type = PRTH.Type.clip();
      if (type != "V" && type != "S") return true;
    }
  return false;
}

// The job timesheet of the batch and job (made when the batch has none) that a job line joins.
bool returnsJobTimesheet(long batch, const std::string& job, long end, std::uint32_t& id) {
  db::clear(PRTHJ.file());
  PRTHJ.BatchID = std::to_string(batch);
  PRTHJ.JobID = job;
  if (db::get(PRTHJ.KEYBATCHJOB, 2)) {
    id = PRTHJ.JobTimesheetID;
    return true;
  }
  db::clear(PRTHJ.file());
  if (!data::PrimeJobTimesheetHeader()) return false;   // a number no window of any program holds
  PRTHJ.BatchID = std::to_string(batch);
  PRTHJ.JobID = job;
  PRTHJ.EndDate = end;
  id = PRTHJ.JobTimesheetID;
  return db::add(PRTHJ.file());
}

// The group's entry written into its batch: the header numbered by the table's auto-number in this
// write, its lines after the batch's input order, a hand check's deduction lines.
bool returnsWrite(const ReturnGroup& g, const PRTIMHD_Record& entry, ReturnedTimesheet& made) {
  PRB.BatchID = static_cast<std::uint16_t>(g.batch);
  if (!db::get(PRB.KEYBATCHID)) {
    if (rt::errorCode() != rt::err::RecordNotFound || !returnsMakeBatch(g.batch, entry)) return false;
    made.batchMade = true;
  }
  db::clear(PRTH.file());
  if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) return false;
  PRTH.EmployeeID = entry.EmployeeID;
  PRTH.BatchID = std::to_string(g.batch);
  PRTH.EndDate = g.end;
  PRTH.Type = g.hand ? "H" : "T";
  if (g.hand) {
    PRTH.CheckNo = g.check.CheckNo.clip();
    PRTH.CheckDate = long(g.check.CheckDate);
    PRTH.NetPay = g.check.NetPay.value();
    PRTH.Federal = g.check.Federal.value();
    PRTH.State = g.check.State.value();
    PRTH.Local = g.check.Local.value();
    PRTH.SocSec = g.check.SSWithheld.value();
    PRTH.Medicare = g.check.MCWithheld.value();
    PRTH.SDI = g.check.SDIWithheld.value();
    PRTH.Tier2 = g.check.T2Withheld.value();
    PRTH.FICAMatch = 1;
  }
  if (!db::add(PRTH.file())) return false;
  const std::uint32_t id = PRTH.TimesheetID;
  PRB.BatchID = static_cast<std::uint16_t>(g.batch);
  if (!db::get(PRB.KEYBATCHID)) return false;
  unsigned counter = PRB.LastInputOrder;
  for (const PRTIMDET_Record& l : g.lines) {
    std::uint32_t job = 0;
    if (!g.hand && l.DetailType.clip() == "Job" && !returnsJobTimesheet(g.batch, l.JobID.clip(), g.end, job)) return false;
    db::clear(PRTD.file());
    if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return false;
    const auto detail = PRTD.DetailID;
    PRTD.record() = l;
    PRTD.DetailID = detail;
    PRTD.TimesheetID = static_cast<std::int32_t>(id);
    PRTD.JobTimesheetID = job;
    PRTD.InputOrder = static_cast<std::uint16_t>(++counter);
    if (!db::add(PRTD.file())) return false;
  }
  PRB.LastInputOrder = static_cast<std::uint16_t>(counter);
  if (!db::put(PRB.file())) return false;
  for (const PRHCKDET_Record& d : g.deductions) {
    db::clear(PRHCD.file());
    if (!db::primeAutoNumber(PRHCD.KEYRECORDID)) return false;
    const auto record = PRHCD.RecordID;
    PRHCD.record() = d;
    PRHCD.RecordID = record;
    PRHCD.TimesheetID = id;
    if (!db::add(PRHCD.file())) return false;
  }
  made.batch = g.batch;
  made.employee = entry.EmployeeID;
  made.timesheet = id;
  made.type = g.hand ? "H" : "T";
  made.noOriginal = g.noOriginal;
  return true;
}

}  // namespace

const VoidReturns& postingVoidReturns() { return returnsOfThread(); }

void postingForgetReturns() {
  returnsOfThread() = VoidReturns{};
  postingReturnRefusal().clear();
}

std::string& postingReturnRefusal() {
  thread_local std::string text;
  return text;
}

bool postingReturnedNow(std::uint32_t timesheet) {
  for (const ReturnedTimesheet& r : returnsOfThread().made)
    if (r.timesheet == timesheet) return true;
  return false;
}

bool postingReturnTimesheets(const PRTIMHD_Record& entry, const std::vector<long>& voided) {
  const std::string option = entry.VoidType.clip();
  if (option != "O" && option != "S") return true;
  VoidReturns& returns = returnsOfThread();
  ++returns.asked;
  const long own = returnsBatchOf(entry.BatchID.clip());
  PRE.EmployeeID = entry.EmployeeID;
  if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
  std::vector<ReturnGroup> groups;
  for (long id : voided) {
    PRTR.TransID = static_cast<std::int32_t>(id);
    if (!db::get(PRTR.KEYTRANSID)) return false;
    const auto details = returnsRowsOf(PRDET, PRDET.KEYTRANSID, PRTR.TransID);
    // A hand check was posted paid, under the journal that posted it, and its lines are its
    // distribution lines.
    const bool hand = (PRTR.Paid == 1 && long(PRTR.PostedJournalNo) != 0 && long(PRTR.PaidJournalNo) == long(PRTR.PostedJournalNo)) ||
                      std::any_of(details.begin(), details.end(), [](const PRDETAIL_Record& d) { return d.RecordType == 2; });
    long batch = option == "S" ? long(entry.VoidBatch) : returnsBatchOf(PRTR.BatchID.clip());
    const bool noOriginal = batch == 0;
    if (noOriginal) batch = own;
    auto g = std::find_if(groups.begin(), groups.end(), [&](const ReturnGroup& x) { return !hand && !x.hand && x.batch == batch; });
    if (g == groups.end()) {
      groups.push_back({});
      g = groups.end() - 1;
      g->batch = batch;
      g->hand = hand;
      g->noOriginal = noOriginal;
      if (hand) g->check = PRTR.record();
    }
    returnsTake(*g, details);
  }
  // A transaction that kept no lines has nothing to put back.
  for (auto g = groups.begin(); g != groups.end();)
    if (g->lines.empty()) {
      ++returns.empty;
      g = groups.erase(g);
    } else {
      ++g;
    }
  // Every batch is asked before anything is written into one.
  for (const ReturnGroup& g : groups) {
    if (returnsHeldBy(g.batch, entry.EmployeeID)) {
      std::string who = "employee " + std::to_string(entry.EmployeeID);
      if (!PRE.FullName.clip().empty()) who += " (" + PRE.FullName.clip() + ")";
      const std::string what = entry.Type.clip() == "V" ? "the void of check " + entry.CheckNo.clip() : "the voided timesheet";
      postingReturnRefusal() = "batch " + std::to_string(g.batch) + " already holds a timesheet of " + who + ", so " +
                               what + " cannot put the employee's timesheet back there.";
      return false;
    }
  }
  for (const ReturnGroup& g : groups) {
    ReturnedTimesheet made;
    if (!returnsWrite(g, entry, made)) return false;
    returns.made.push_back(made);
  }
  return true;
}

}  // namespace suite
