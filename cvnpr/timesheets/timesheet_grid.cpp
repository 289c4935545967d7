#include "cvnpr/timesheets/timesheet_grid.h"

#include <algorithm>
#include <cstring>

#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/timesheet_calc.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"

namespace cvnpr {
namespace {

thread_local TimesheetGrid* tsGridCurrent = nullptr;

constexpr double kGridTransactionWait = 5;

bool tsGridSameBytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

std::string tsGridClip(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

}  // namespace

TimesheetGrid* CurrentTimesheetGrid() { return tsGridCurrent; }

TimesheetGrid::TimesheetGrid() : previous_(tsGridCurrent) { tsGridCurrent = this; }
TimesheetGrid::~TimesheetGrid() { tsGridCurrent = previous_; }

bool TimesheetGrid::SameKey(const PRTIMDET_Record& a, const PRTIMDET_Record& b) {
#define TS_GRID_EQ(f) tsGridSameBytes(&a.f, &b.f, sizeof(a.f))
  return TS_GRID_EQ(RecordType) && TS_GRID_EQ(DetailType) && TS_GRID_EQ(Billable) && TS_GRID_EQ(GLAccount) &&
         TS_GRID_EQ(JobID) && TS_GRID_EQ(CostCode) && TS_GRID_EQ(EquipmentID) && TS_GRID_EQ(CostCategory) &&
         TS_GRID_EQ(EqLogID) && TS_GRID_EQ(EqLogHours) && TS_GRID_EQ(CertID) && TS_GRID_EQ(WCID) &&
         TS_GRID_EQ(WCState) && TS_GRID_EQ(WCEmplrRate) && TS_GRID_EQ(WCEmpleRate) && TS_GRID_EQ(LiabID) &&
         TS_GRID_EQ(LBState) && TS_GRID_EQ(LBEmplrRate) && TS_GRID_EQ(LBEmpleRate) && TS_GRID_EQ(State) &&
         TS_GRID_EQ(UnempState) && TS_GRID_EQ(UnempEmplrRate) && TS_GRID_EQ(UnempEmpleRate) &&
         TS_GRID_EQ(Locality) && TS_GRID_EQ(Locality2) &&
         TS_GRID_EQ(Locality3) && TS_GRID_EQ(FRTable) && TS_GRID_EQ(RegRate) &&
         TS_GRID_EQ(OvtRate) && TS_GRID_EQ(PremiumRate) && TS_GRID_EQ(EquipmentUsed) &&
         TS_GRID_EQ(EquipmentRate) && TS_GRID_EQ(EquipmentDetailType) && TS_GRID_EQ(EquipmentAccount) &&
         TS_GRID_EQ(EquipmentJob) && TS_GRID_EQ(EquipmentCostCode) && TS_GRID_EQ(EquipmentLocation) &&
         TS_GRID_EQ(Meter) && TS_GRID_EQ(Shift) && TS_GRID_EQ(BillToCust);
#undef TS_GRID_EQ
}

void TimesheetGrid::Describe(PRTempQRow& row, bool showRates) {
  const PRTIMDET_Record& l = row.line;
  const std::string type = tsGridClip(l.DetailType.view());
  if (type == "G/L Account") {
    std::string desc;
    fw::access(GLM.file()).Open();
    GLM.Account = l.GLAccount.view();
    if (db::get(GLM.KEYACCOUNT)) desc = GLM.Description.clip();
    fw::access(GLM.file()).Close();
    row.distribution = l.GLAccount.clip() + "-" + desc;
  } else if (type == "Job") {
    row.distribution = "Job " + l.JobID.clip() + ", Code " + l.CostCode.clip();
  } else if (type == "Equipment") {
    row.distribution = "Equip. " + l.EquipmentID.clip() + ", Cat. " + l.CostCategory.clip();
  } else {
    row.distribution = type;
  }
  // The line's state leads its codes: two rows of one distribution in two states are told apart by it.
  std::string codes = l.State.blank() ? std::string() : "State: " + l.State.clip();
  if (!l.WCID.blank()) codes = tsGridClip(codes) + (codes.empty() ? "" : "  ") + "WComp: " + l.WCID.clip();
  if (!l.LiabID.blank()) codes = tsGridClip(codes) + "  Liab: " + l.LiabID.clip();
  if (!l.CertID.blank()) codes = tsGridClip(codes) + "  Cert: " + l.CertID.clip();
  if (l.FRTable != 0) codes = tsGridClip(codes) + "  Frng: " + std::to_string(l.FRTable);
  row.distribution2 = codes.empty() ? std::string() : "    " + codes;
  row.distribution3 = l.EquipmentUsed.blank() ? std::string() : "    Equipment Used: " + l.EquipmentUsed.clip();
  row.regRateShown = showRates ? double(l.RegRate) : 0;
  row.ovtRateShown = showRates ? double(l.OvtRate) : 0;
  row.premiumRateShown = showRates ? double(l.PremiumRate) : 0;
}

void TimesheetGrid::Load(int mode, bool showRates) {
  if (mode_ == mode) return;
  rows.clear();
  held_.clear();
  const int n = mode == 2 ? 14 : 7;
  const long end = PRTH.EndDate;
  const unsigned long id = PRTH.TimesheetID;
  fw::access(PRTD.file()).Open();
  db::clear(PRTD.file());
  PRTD.TimesheetID = static_cast<std::int32_t>(id);
  PRTD.DetailID = 0;
  if (db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID)) {
    while (db::next(PRTD.file()) && static_cast<unsigned long>(static_cast<std::int32_t>(PRTD.TimesheetID)) == id) {
      const long back = end - static_cast<long>(PRTD.Date);
      if (PRTD.RecordType != 1 || back < 0 || back >= n) continue;
      const int d = n - static_cast<int>(back) - 1;   // 0-based day
      auto it = std::find_if(rows.begin(), rows.end(),
                             [](const PRTempQRow& r) { return SameKey(r.line, PRTD); });
      if (it == rows.end()) {
        PRTempQRow row;
        row.line = PRTD;
        row.line.TimesheetID = static_cast<std::int32_t>(id);
        row.line.EmployeeID = PRTH.EmployeeID;
        rows.push_back(row);
        it = rows.end() - 1;
      }
      it->regHours[d] += PRTD.RegHours.value();
      it->ovtHours[d] += PRTD.OvtHours.value();
      it->premiumHours[d] += PRTD.PremiumHours.value();
      it->logHours[d] += PRTD.EquipmentUnits.value();
      it->date[d] = PRTD.Date;
      it->inputOrder[d] = PRTD.InputOrder;
      held_.insert(PRTD.DetailID);
    }
  }
  fw::access(PRTD.file()).Close();
  for (auto& row : rows) Describe(row, showRates);
  mode_ = mode;
  if (PRB.DetailSortOrder == 1) SortByDistribution();
}

void TimesheetGrid::SortByDistribution() {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const PRTempQRow& a, const PRTempQRow& b) { return a.distribution < b.distribution; });
}

rt::Decimal TimesheetGrid::RowGross(const PRTempQRow& row) {
  rt::Decimal sum;
  for (int d = 0; d < 14; ++d)
    sum += HoursEarnings(row.regHours[d], row.line.RegRate) + HoursEarnings(row.ovtHours[d], row.line.OvtRate) +
           HoursEarnings(row.premiumHours[d], row.line.PremiumRate);
  return sum;
}

bool TimesheetGrid::WriteBack() {
  error_.clear();
  conflict_ = false;
  if (mode_ == 0) return true;
  const bool own = !db::inTransaction();
  // The timesheet's employee, for "Force WC Code Match" on rows however they came (the row form, a pay
  // package, lines stored before the employee was marked).
  PREMP_Record employee{};
  const bool employeeFound = ReadLineEmployee(PRTH.EmployeeID, employee);
  fw::access(PRTD.file()).Open();
  fw::access(PRB.file()).Open();
  auto fail = [&](const std::string& why) {
    error_ = why;
    if (own) db::rollback();
    fw::access(PRB.file()).Close();
    fw::access(PRTD.file()).Close();
    return false;
  };
  if (own && !db::beginTransaction({&PRTD.file(), &PRB.file()}, kGridTransactionWait))
    return fail(rt::error() + " Starting the grid's transaction");

  // the batch is read afresh inside the transaction, so the input order counter is current
  const std::uint16_t batch = PRB.BatchID;
  if (!db::get(PRB.KEYBATCHID)) return fail(rt::error() + " Getting PRBatch");
  unsigned counter = PRB.LastInputOrder;

  for (unsigned long detail : held_) {
    PRTD.DetailID = detail;
    if (!db::get(PRTD.KEYDETAILID)) {
      if (rt::errorCode() != rt::err::RecordNotFound) return fail(rt::error() + " Getting PRTimDet");
      conflict_ = true;
      return fail("The hours of this timesheet were changed by another user while the grid was open.");
    }
    if (!db::del(PRTD.file())) return fail(rt::error() + " Deleting PRTimDet");
  }
  const int offset = mode_ == 1 ? 7 : 0;
  const long end = PRTH.EndDate;
  for (auto& row : rows) {
    if (employeeFound) KeepForcedWCCode(row.line, employee);
    for (int d = 0; d < days(); ++d) {
      if (row.regHours[d].isZero() && row.ovtHours[d].isZero() && row.premiumHours[d].isZero()) continue;
      PRTD.record() = row.line;
      PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
      PRTD.EmployeeID = PRTH.EmployeeID;
      PRTD.Amount = 0;
      PRTD.BatchID = 0;
      PRTD.JobTimesheetID = 0;
      PRTD.EquipmentUnits = 0;
      PRTD.EquipmentCharge = 0;
      if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return fail(rt::error() + " Autoincrementing PRTimDet");
      PRTD.RegHours = row.regHours[d];
      PRTD.OvtHours = row.ovtHours[d];
      PRTD.PremiumHours = row.premiumHours[d];
      PRTD.Date = end + offset - 14 + (d + 1);
      if (row.inputOrder[d] != 0) {
        PRTD.InputOrder = row.inputOrder[d];
      } else {
        PRTD.InputOrder = static_cast<std::uint16_t>(++counter);
      }
      PRTD.RegEarnings = HoursEarnings(row.regHours[d], row.line.RegRate);
      PRTD.OvtEarnings = HoursEarnings(row.ovtHours[d], row.line.OvtRate);
      PRTD.PremiumEarnings = HoursEarnings(row.premiumHours[d], row.line.PremiumRate);
      if (!row.line.EquipmentUsed.blank()) {
        PRTD.EquipmentUnits = row.logHours[d];
        PRTD.EquipmentCharge = rt::Decimal::fromDouble(row.logHours[d].toDouble() * row.line.EquipmentRate, 2);
      }
      if (!db::add(PRTD.file())) return fail(rt::error() + " Inserting PRTimDet");
    }
  }
  PRB.LastInputOrder = static_cast<std::uint16_t>(counter);
  if (!db::put(PRB.file())) return fail(rt::error() + " Saving PRBatch");
  if (own && !db::commit()) return fail(rt::error() + " Committing the grid");
  (void)batch;
  fw::access(PRB.file()).Close();
  fw::access(PRTD.file()).Close();
  // inside the caller's transaction the rows are kept until it is committed (Settle)
  if (own) Settle(true);
  return true;
}

void TimesheetGrid::Settle(bool committed) {
  if (!committed) return;
  rows.clear();
  held_.clear();
  mode_ = 0;
}

}  // namespace cvnpr
