// The monthly employment utilization reports: the dispatcher of a saved "EEO" setting and the report
// by employee.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Prints the utilization setting in the PRLIM buffer (its id as text in REPORTFILTER) in the layout
// its ReportType names: "E" the report by employee.
void PrintEEOReport();
// The report by employee of the setting REPORTFILTER names.
void PrintEEOE();

namespace cvnpr {

// The description lines of the setting the dispatcher was last called with (at most seven, printed
// in the reports' page footers and exported under "Report Parameters:").
const std::vector<std::string>& UtilizationLimitLines();
// Builds them from the setting in the PRLIM buffer.
void MakeUtilizationLimitLines();

// The five group headings of a setting (Caucasian, African American, Hispanic, Asian, Native
// American): the setting's own text when given, cut to 20 characters.
std::vector<std::string> UtilizationHeadings();

// The employee's SSN as the setting's option shows it: 0 whole, 1 "###-##-" and the last four
// digits, 2 the last four digits alone.
std::string UtilizationSsn(long ssn, int option);

// The smoke run's case: the report by employee of the demonstration year's March.
std::function<void()> SmokeUtilizationByEmployee(const std::string& files, std::string& error);

}  // namespace cvnpr
