// The monthly employment utilization reports: the dispatcher of a saved "EEO" setting and the report
// by employee.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

// Prints the utilization setting in the PRLIM buffer (its id as text in REPORTFILTER) in the layout
// its ReportType names: "E" the report by employee.
void PrintEEOReport();
// The report by employee of the setting REPORTFILTER names.
void PrintEEOE();
// The list of saved utilization settings and the settings form of one.
void BrowseEEOLimits();
void UpdateEEOLimits();
// The report by construction trade of the setting REPORTFILTER names: "C" the combined layout, "U"
// the government form with journey worker, apprentice and trainee rows.
void PrintEEO();
// The report by construction trade with regular and overtime hours apart, and grand totals.
void PrintEEOS();

namespace cvnpr {

// The description lines of the setting the dispatcher was last called with (at most seven, printed
// in the reports' page footers and exported under "Report Parameters:").
const std::vector<std::string>& UtilizationLimitLines();
// Builds them from the setting in the PRLIM buffer.
void MakeUtilizationLimitLines();

// The five group headings of a setting (Caucasian, African American, Hispanic, Asian, Native
// American): the setting's own text when given, cut to 20 characters.
std::vector<std::string> UtilizationHeadings();

// Every detail line the setting in PRLIM selects: its dates (or, `byPeriod`, every line filtered by the
// posting period of its paycheck), its jobs and its certified (`certified`) or workers compensation code
// range. `take` is called with PRDET holding the line and its code (never blank).
void ForEachUtilizationLine(bool certified, bool byPeriod, const std::function<void(const std::string& code)>& take);

// The employee's SSN as the setting's option shows it: 0 whole, 1 "###-##-" and the last four
// digits, 2 the last four digits alone. The certified and monthly progress reports show theirs with it.
std::string UtilizationSsn(long ssn, int option);

// One employee's hours under one trade (certified or workers compensation code); overtime holds the
// overtime and premium hours when the report keeps them apart (then hours are the regular hours).
struct UtilizationHours {
  std::string trade;
  std::uint16_t employee = 0;
  rt::Decimal hours, overtime;
};

// The figures of a trade row or of the report totals; [0] male, [1] female.
struct UtilizationFigures {
  rt::Decimal all[2], groups[4][2], veterans[2];  // groups: African American, Hispanic, Asian, Native American
  rt::Decimal minorityPercent, femalePercent;
  unsigned employees[2] = {0, 0}, minorities[2] = {0, 0};
  void add(int sex, int group, bool veteran, const rt::Decimal& hours);
  void addHours(const UtilizationFigures& other);  // hours only, not the counts
  void percentages();
};

struct UtilizationTradeRow {
  std::string trade;
  UtilizationFigures figures[4];  // all classifications, journey workers, apprentices, trainees
};

struct UtilizationByTrade {
  std::vector<UtilizationTradeRow> trades;  // in code order
  UtilizationFigures totals[4];             // counts: each employee once
  std::string missing;                      // " (id) name" of the employees without sex or ethnic code
};

// part / whole x 100 to two places; 0 when whole is 0.
rt::Decimal UtilizationPercent(const rt::Decimal& part, const rt::Decimal& whole);

// The trade rows and totals of the entries; classField picks the employee field of the
// classification (0 none, 1-15 UD1-UD15, 16 Classification); overtime: the figures of the overtime
// hours, counting only the employees with overtime.
UtilizationByTrade ComputeUtilizationByTrade(const std::vector<UtilizationHours>& entries, unsigned classField,
                                             bool overtime);

// The smoke run's case: the report by employee of the demonstration year's March.
std::function<void()> SmokeUtilizationByEmployee(const std::string& files, std::string& error);
// The smoke run's cases by construction trade: the combined layout, the form ("U", classified by the
// employees' Classification) and regular and overtime hours apart.
std::function<void()> SmokeUtilizationByTrade(const std::string& files, std::string& error);
std::function<void()> SmokeUtilizationForm(const std::string& files, std::string& error);
std::function<void()> SmokeUtilizationOvertime(const std::string& files, std::string& error);

}  // namespace cvnpr
