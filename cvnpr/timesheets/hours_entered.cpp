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

DayHoursEnteredList& DayHoursEntered() {
  static DayHoursEnteredList list;
  return list;
}

void FillDayHoursEntered(int days, long endDate, unsigned employee, const DayHoursEntry& current,
                         const std::vector<DayHoursEntry>& otherRows,
                         const std::function<bool(unsigned long detailID)>& counted) {
  DayHoursEnteredList& list = DayHoursEntered();
  list.days = days;
  list.entries.clear();
  for (rt::Decimal& t : list.totals) t = rt::Decimal();
  const long first = endDate - days + 1;
  auto addRow = [&list](const DayHoursEntry& e) {
    list.entries.push_back(e);
    for (int d = 0; d < list.days; ++d) list.totals[d] += e.hours[d];
  };
  // a line of the file joins the row of its description, or starts one
  auto addDay = [&list, first](const std::string& description, long date, const rt::Decimal& hours) {
    const int d = static_cast<int>(date - first);
    DayHoursEntry* row = nullptr;
    for (DayHoursEntry& e : list.entries)
      if (e.description == description) {
        row = &e;
        break;
      }
    if (!row) {
      list.entries.push_back({description, {}});
      row = &list.entries.back();
    }
    row->hours[d] += hours;
    list.totals[d] += hours;
  };
  addRow(current);
  for (const DayHoursEntry& e : otherRows) addRow(e);
  {
    fw::access(PRTDA.file()).Open();
    db::clear(PRTDA.file());
    PRTDA.EmployeeID = static_cast<std::uint16_t>(employee);
    if (db::set(PRTDA.KEYEMPLOYEEID, PRTDA.KEYEMPLOYEEID)) {
      while (db::next(PRTDA.file()) && PRTDA.EmployeeID == employee) {
        const long date = static_cast<long>(PRTDA.Date);
        if (date < first || date > endDate || (counted && counted(PRTDA.DetailID))) continue;
        addDay(HoursEntryText("Unposted Timesheet", PRTDA.DetailType.view(), PRTDA.GLAccount.view(), PRTDA.JobID.view(),
                              PRTDA.CostCode.view(), PRTDA.EquipmentID.view(), PRTDA.CostCategory.view()),
               date, PRTDA.RegHours.value() + PRTDA.OvtHours.value() + PRTDA.PremiumHours.value());
      }
    }
    fw::access(PRTDA.file()).Close();
  }
  fw::access(PRDET.file()).Open();
  db::clear(PRDET.file());
  PRDET.Date = first;
  if (db::set(PRDET.KEYDATEJOB, PRDET.KEYDATEJOB)) {
    while (db::next(PRDET.file()) && static_cast<long>(PRDET.Date) <= endDate) {
      if (PRDET.EmployeeID != employee || static_cast<long>(PRDET.Date) < first) continue;
      addDay(HoursEntryText("Posted Timesheet", PRDET.DetailType.view(), PRDET.GLAccount.view(), PRDET.JobID.view(),
                            PRDET.CostCode.view(), PRDET.EquipmentID.view(), PRDET.CostCategory.view()),
             static_cast<long>(PRDET.Date), PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value());
    }
  }
  fw::access(PRDET.file()).Close();
}

void RefreshCurrentDayHoursEntry(const DayHoursEntry& current) {
  DayHoursEnteredList& list = DayHoursEntered();
  if (list.entries.empty()) return;
  for (int d = 0; d < list.days; ++d) list.totals[d] -= list.entries.front().hours[d];
  list.entries.front() = current;
  for (int d = 0; d < list.days; ++d) list.totals[d] += current.hours[d];
}

bool HoursEnteredOver(const rt::Decimal& total) { return total > rt::Decimal(8); }

}  // namespace cvnpr
