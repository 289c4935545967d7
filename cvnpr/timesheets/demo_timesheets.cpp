// The demo company's batch of this pay period, with the week's time of its hourly employees and the
// salary of its salaried ones, stored through the timesheet form's own save routines.
#include <vector>

#include "cvnpr/timesheets/timesheet_calc.h"
#include "cvnpr/timesheets/timesheet_grid.h"
#include "cvnpr/timesheets/timesheets.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"

namespace cvnpr {
namespace {

constexpr int kDemoTsHourly = 6, kDemoTsSalaried = 2;

// A stored timesheet header of the batch, with the number it was primed with.
bool demoTsHeader(std::uint16_t employee, long end) {
  db::clear(PRTH.file());
  if (!db::primeAutoNumber(PRTH.KEYTIMESHEETID)) return false;
  PRTH.EmployeeID = employee;
  PRTH.BatchID = std::to_string(PRB.BatchID);
  PRTH.EndDate = end;
  PRTH.Type = "T";
  return db::add(PRTH.file());
}

}  // namespace

const char* const kDemoTsBatchDescription = "This week's time";

bool FillDemoTimesheets() {
  if (!FillDemoLineData()) return false;
  for (db::File* f : {&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(), &PRE.file(), &GLM.file()})
    if (fw::access(*f).Open() != fw::Level::Benign) return false;
  struct Closer {
    ~Closer() {
      for (db::File* f : {&PRB.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(), &PRE.file(), &GLM.file()})
        fw::access(*f).Close();
    }
  } closer;
  // Once: the batch of this week's time is looked for by its description (other demo batches may exist).
  db::set(PRB.file());
  while (db::next(PRB.file()))
    if (PRB.Description.clip() == kDemoTsBatchDescription) return true;
  const long today = rt::today();
  const long end = today + (6 - rt::weekday(today));   // this week's Saturday
  db::clear(PRB.file());
  if (!db::primeAutoNumber(PRB.KEYBATCHID)) return false;
  PRB.UserID = "ADM";
  PRB.Description = kDemoTsBatchDescription;
  PRB.DefaultTimesheetType = "W";
  PRB.DefaultDetailType = "G/L Account";
  PRB.AllowOvertime = 1;
  PRB.WarnAlreadyEntered = 1;
  if (!db::add(PRB.file())) return false;

  std::vector<std::uint16_t> hourly, salaried;
  db::set(PRE.KEYEMPLOYEEID);
  while (db::next(PRE.file())) {
    if (PRE.Status == 0 || PRE.Executive == 1) continue;
    if (PRE.PayType == "Salary" && salaried.size() < kDemoTsSalaried) salaried.push_back(PRE.EmployeeID);
    if (PRE.PayType == "Hourly" && hourly.size() < kDemoTsHourly) hourly.push_back(PRE.EmployeeID);
  }
  JobHeaderRebuild rebuild;
  for (std::uint16_t e : hourly) {
    if (!demoTsHeader(e, end)) return false;
    // a week in the grid: 8 hours Monday to Friday, 2 hours overtime on Friday
    TimesheetGrid grid;
    grid.Load(1, true);
    PRTempQRow row;
    row.line.RecordType = 1;
    row.line.DetailType = "G/L Account";
    row.line.GLAccount = "5000";
    row.line.RegRate = 18 + e % 7;
    row.line.OvtRate = row.line.RegRate * 1.5;
    for (int d = 1; d <= 5; ++d) row.regHours[d] = 8;
    row.ovtHours[5] = 2;
    TimesheetGrid::Describe(row, true);
    grid.rows.push_back(row);
    if (!grid.WriteBack()) return false;
    rebuild.Run();
  }
  for (std::uint16_t e : salaried) {
    PRE.EmployeeID = e;
    if (!db::get(PRE.KEYEMPLOYEEID)) return false;
    rt::Decimal salary;
    if (!SalaryPerPeriod(PRE.YearlySalary, PRE.PayPeriods, salary)) continue;
    if (!demoTsHeader(e, end)) return false;
    db::clear(PRTD.file());
    if (!db::primeAutoNumber(PRTD.KEYDETAILID)) return false;
    PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
    PRTD.EmployeeID = e;
    PRTD.RecordType = 6;
    PRTD.DetailType = "G/L Account";
    PRTD.GLAccount = "5100";
    PRTD.Description = "Salary";
    PRTD.Date = end;
    PRTD.RegHours = 40;
    if (!db::add(PRTD.file())) return false;
    ProrateTimesheetLines(PRTH.TimesheetID, 6, salary);
  }
  return true;
}

}  // namespace cvnpr
