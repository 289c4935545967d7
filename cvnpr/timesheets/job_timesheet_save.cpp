#include <atomic>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "cvnpr/timesheets/line_rules.h"
#include "cvnpr/timesheets/timesheet_save.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

// Records why the step failed (shown once, after the roll-back).
bool jobSaveFail(std::string& why, const char* suffix) {
  if (why.empty()) why = rt::error() + suffix;
  return false;
}

}  // namespace

bool DiscardUnsavedJobTimesheetLines(unsigned long jobTimesheetID) {
  if (jobTimesheetID == 0) return true;
  fw::access(PRTD.file()).Open();
  bool ok = db::beginTransaction({&PRTD.file()}, TimesheetSaveWait());
  std::vector<unsigned long> lines;
  if (ok) {
    db::clear(PRTD.file());
    PRTD.JobTimesheetID = static_cast<std::uint32_t>(jobTimesheetID);
    if (db::set(PRTD.KEYJOBTIMESHEETID, PRTD.KEYJOBTIMESHEETID))
      while (db::next(PRTD.file()) && PRTD.JobTimesheetID == jobTimesheetID)
        if (PRTD.TimesheetID == 0) lines.push_back(PRTD.DetailID);
  }
  for (unsigned long d : lines) {
    PRTD.DetailID = static_cast<std::uint32_t>(d);
    if (ok && db::get(PRTD.KEYDETAILID) && !db::del(PRTD.file())) ok = false;
  }
  const std::string why = rt::error();
  if (ok) ok = db::commit();
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    ui::Message(why + "|The lines of the cancelled job timesheet could not be removed.", "", ui::Icon::Exclamation);
  }
  fw::access(PRTD.file()).Close();
  return ok;
}

bool AttachJobLine(PRTIMDET_Buffer& line, PRTIMHD_Buffer& heads, const std::string& batch, long endDate, bool changed,
                   JobLineEmployees& employees, std::string& why) {
  // the employee's timesheet of this batch (hand checks and voids are not timesheets)
  unsigned long header = 0;
  db::clear(heads.file());
  heads.BatchID = batch;
  heads.EmployeeID = line.EmployeeID;
  if (db::set(heads.KEYBATCHEMPLOYEE, heads.KEYBATCHEMPLOYEE))
    while (db::next(heads.file()) && heads.BatchID == batch && heads.EmployeeID == line.EmployeeID)
      if (heads.Type == "T") { header = heads.TimesheetID; break; }
  if (header == 0) {
    db::clear(heads.file());
    if (!db::primeAutoNumber(heads.KEYTIMESHEETID)) return jobSaveFail(why, " Autoincrementing PRTimHd");
    heads.EmployeeID = line.EmployeeID;
    heads.BatchID = batch;
    heads.EndDate = endDate;
    heads.Type = "T";
    if (!db::add(heads.file())) return jobSaveFail(why, " Inserting PRTimHd");
    header = heads.TimesheetID;   // the stored header's own number
  }
  const std::uint16_t who = line.EmployeeID;
  auto e = employees.find(who);
  if (e == employees.end()) {
    PREMP_Record row{};
    const bool found = ReadLineEmployee(who, row);
    e = employees.emplace(who, std::make_pair(found, row)).first;
  }
  if (e->second.first) {
    const PRTIMDET_Record before = line.record();
    KeepForcedWCCode(line.record(), e->second.second);
    changed = changed || std::memcmp(&before, &line.record(), sizeof before) != 0;
  }
  if (static_cast<unsigned long>(static_cast<std::int32_t>(line.TimesheetID)) != header || changed) {
    line.TimesheetID = static_cast<std::int32_t>(header);
    if (!db::put(line.file())) return jobSaveFail(why, " Saving PRTimDet");
  }
  return true;
}

bool AttachJobTimesheetLines() {
  fw::access(PRTH.file()).Open();
  fw::access(PRTD.file()).Open();
  std::string why;
  bool ok = db::beginTransaction({&PRTH.file(), &PRTD.file()}, TimesheetSaveWait());
  if (!ok) why = rt::error() + " Starting the job timesheet's transaction";
  const unsigned long jobTimesheet = PRTHJ.JobTimesheetID;
  const std::string batch = PRTHJ.BatchID.clip();
  std::vector<unsigned long> lineIDs;
  JobLineEmployees employees;
  if (ok) {
    db::clear(PRTD.file());
    PRTD.JobTimesheetID = static_cast<std::uint32_t>(jobTimesheet);
    if (db::set(PRTD.KEYJOBTIMESHEETID, PRTD.KEYJOBTIMESHEETID))
      while (db::next(PRTD.file()) && PRTD.JobTimesheetID == jobTimesheet) lineIDs.push_back(PRTD.DetailID);
  }
  for (unsigned long detail : lineIDs) {
    if (!ok) break;
    PRTD.DetailID = static_cast<std::uint32_t>(detail);
    if (!db::get(PRTD.KEYDETAILID)) { ok = jobSaveFail(why, " Getting PRTimDet"); break; }
    ok = AttachJobLine(PRTD, PRTH, batch, static_cast<long>(PRTHJ.EndDate), false, employees, why);
  }
  if (ok) {
    // this batch's timesheets left without a line
    std::vector<unsigned long> empty;
    db::clear(PRTH.file());
    PRTH.BatchID = batch;
    if (db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID))
      while (db::next(PRTH.file()) && PRTH.BatchID == batch) {
        if (!(PRTH.Type == "T")) continue;
        db::clear(PRTD.file());
        PRTD.TimesheetID = static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
        PRTD.DetailID = 0;
        const bool any = db::set(PRTD.KEYTIMESHEETID, PRTD.KEYTIMESHEETID) && db::next(PRTD.file()) &&
                         PRTD.TimesheetID == static_cast<std::int32_t>(static_cast<unsigned long>(PRTH.TimesheetID));
        if (!any) empty.push_back(PRTH.TimesheetID);
      }
    for (unsigned long id : empty) {
      PRTH.TimesheetID = static_cast<std::uint32_t>(id);
      if (db::get(PRTH.KEYTIMESHEETID) && !db::del(PRTH.file())) { ok = jobSaveFail(why, " Deleting PRTimHd"); break; }
    }
  }
  if (ok) ok = db::commit() || jobSaveFail(why, " Committing the job timesheet");
  if (!ok) {
    if (db::inTransaction()) db::rollback();
    ui::Message(why + "|The job timesheet's lines were not attached; nothing was written.", "Job Timesheet Not Saved",
                ui::Icon::Exclamation);
  }
  fw::access(PRTD.file()).Close();
  fw::access(PRTH.file()).Close();
  return ok;
}

}  // namespace cvnpr
