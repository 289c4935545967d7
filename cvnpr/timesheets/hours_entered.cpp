#include "cvnpr/timesheets/hours_entered.h"

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/framework/file_manager.h"

namespace cvnpr {
namespace {

std::string hoursEnteredClip(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
  return std::string(s.substr(0, n));
}

HoursEntry currentHoursEntry(const PRTIMDET_Record& l) {
  return {HoursEntryText("Current Timesheet", l.DetailType.view(), l.GLAccount.view(), l.JobID.view(), l.CostCode.view(),
                         l.EquipmentID.view(), l.CostCategory.view()),
          l.RegHours.value() + l.OvtHours.value() + l.PremiumHours.value()};
}

}  // namespace

HoursEnteredList& HoursEntered() {
  static HoursEnteredList list;
  return list;
}

std::string HoursEntryText(std::string_view origin, std::string_view detailType, std::string_view account,
                           std::string_view job, std::string_view costCode, std::string_view equipment,
                           std::string_view category) {
  const std::string kind = hoursEnteredClip(detailType);
  std::string t = hoursEnteredClip(origin);
  if (kind == "G/L Account") t += " (Account " + hoursEnteredClip(account) + ")";
  else if (kind == "Job") t += " (Job " + hoursEnteredClip(job) + " Code " + hoursEnteredClip(costCode) + ")";
  else if (kind == "Equipment") t += " (Equipment " + hoursEnteredClip(equipment) + " Code " + hoursEnteredClip(category) + ")";
  if (t.size() > 50) t.resize(50);
  return t;
}

void FillHoursEntered(const PRTIMDET_Record& line) {
  HoursEnteredList& list = HoursEntered();
  list.entries.clear();
  list.total = rt::Decimal();
  auto add = [&list](HoursEntry e) {
    list.total += e.hours;
    list.entries.push_back(std::move(e));
  };
  add(currentHoursEntry(line));
  {
    fw::access(PRTDA.file()).Open();
    db::clear(PRTDA.file());
    PRTDA.EmployeeID = line.EmployeeID;
    if (db::set(PRTDA.KEYEMPLOYEEID, PRTDA.KEYEMPLOYEEID)) {
      while (db::next(PRTDA.file()) && PRTDA.EmployeeID == line.EmployeeID) {
        if (static_cast<long>(PRTDA.Date) != static_cast<long>(line.Date) || PRTDA.DetailID == line.DetailID) continue;
        add({HoursEntryText("Unposted Timesheet", PRTDA.DetailType.view(), PRTDA.GLAccount.view(), PRTDA.JobID.view(),
                            PRTDA.CostCode.view(), PRTDA.EquipmentID.view(), PRTDA.CostCategory.view()),
             PRTDA.RegHours.value() + PRTDA.OvtHours.value() + PRTDA.PremiumHours.value()});
      }
    }
    fw::access(PRTDA.file()).Close();
  }
  fw::access(PRDET.file()).Open();
  db::clear(PRDET.file());
  PRDET.Date = static_cast<long>(line.Date);
  if (db::set(PRDET.KEYDATEJOB, PRDET.KEYDATEJOB)) {
    while (db::next(PRDET.file()) && static_cast<long>(PRDET.Date) == static_cast<long>(line.Date)) {
      if (PRDET.EmployeeID != line.EmployeeID) continue;
      add({HoursEntryText("Posted Timesheet", PRDET.DetailType.view(), PRDET.GLAccount.view(), PRDET.JobID.view(),
                          PRDET.CostCode.view(), PRDET.EquipmentID.view(), PRDET.CostCategory.view()),
           PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value()});
    }
  }
  fw::access(PRDET.file()).Close();
}

void RefreshCurrentHoursEntry(const PRTIMDET_Record& line) {
  HoursEnteredList& list = HoursEntered();
  if (list.entries.empty()) return;
  list.total -= list.entries.front().hours;
  list.entries.front() = currentHoursEntry(line);
  list.total += list.entries.front().hours;
}

bool HoursEnteredOver(const rt::Decimal& total) { return total > rt::Decimal(8); }

}  // namespace cvnpr
