// The hours already entered for an employee on a line's date, shown under a line form: the line being
// edited, the employee's other unposted lines of that date (any timesheet, any kind of line) and the
// posted pay detail lines of that date, each described by its distribution, with their total.
//
//   cvnpr::FillHoursEntered(PRTD.record());        // refills the process's list
//   cvnpr::RefreshCurrentHoursEntry(PRTD.record()); // the first entry follows the line being edited
//   if (cvnpr::HoursEnteredOver(cvnpr::HoursEntered().total)) ...   // shown in red
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/decimal.h"

struct PRTIMDET_Record;

namespace cvnpr {

struct HoursEntry {
  std::string description;   // origin and distribution, at most 50 characters
  rt::Decimal hours;         // regular + overtime + premium
};
struct HoursEnteredList {
  std::vector<HoursEntry> entries;
  rt::Decimal total;
};
// The list of the process (one, shared by every line form).
HoursEnteredList& HoursEntered();

// "Current Timesheet (Job 100 Code 01000L)": origin, then the distribution by its kind.
std::string HoursEntryText(std::string_view origin, std::string_view detailType, std::string_view account,
                           std::string_view job, std::string_view costCode, std::string_view equipment,
                           std::string_view category);
// Empties and refills the list for the line's employee and date (reads PRTIMDETALIAS and PRDETAIL).
void FillHoursEntered(const PRTIMDET_Record& line);
// The first entry described again from the line, the total corrected.
void RefreshCurrentHoursEntry(const PRTIMDET_Record& line);
// The same per day for a row of the weekly or bi-weekly grid: a column per day of the period, one
// total per day. The row being edited comes first, then the grid's other rows each on its own, then the
// employee's lines dated in the period and the posted detail lines of those dates, each added to the
// row of the same description when there is one. `counted` says whether a line of the file is already
// counted through the grid's rows (the grid keeps its loaded lines in the file until it is written).
struct DayHoursEntry {
  std::string description;
  rt::Decimal hours[14];
};
struct DayHoursEnteredList {
  int days = 7;
  std::vector<DayHoursEntry> entries;
  rt::Decimal totals[14];
};
DayHoursEnteredList& DayHoursEntered();
void FillDayHoursEntered(int days, long endDate, unsigned employee, const DayHoursEntry& current,
                         const std::vector<DayHoursEntry>& otherRows,
                         const std::function<bool(unsigned long detailID)>& counted);
void RefreshCurrentDayHoursEntry(const DayHoursEntry& current);

// A day's total shows in red above 8 hours.
bool HoursEnteredOver(const rt::Decimal& total);

}  // namespace cvnpr
