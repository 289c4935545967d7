// The quarter-end settings and the dispatcher that prints them: the list of saved quarter-end
// settings (exported), its settings form, the dispatcher, and the FUTA over-limit window.
// The reports and returns the dispatcher runs are called by name (cvnpr::CallExport), each finding
// its setting through REPORTFILTER and the PRLIM buffer.
#pragma once

#include <string>

// The list of saved quarter-end settings ("Quarter End" rows of PRLIMITS).
void BrowseQuarterEndLimits();
// The settings form of one quarter-end setting (GLOBALREQUEST 1, 2, 3 or 6; the row in PRLIM).
void UpdateQuarterEndLimits();
// Runs the report or worksheet of the setting in the PRLIM buffer (its id as text in REPORTFILTER),
// then checks the state settings against the copy the list took when it opened.
void PRINTENDOFQUARTERSERVER();
// The employees whose FUTA wages run over the limit (FutaOverLimitQueue).
void AdjustFUTA();

namespace cvnpr {

// The report name a state check names after a repair ("Federal End of Quarter Reports", ...) for a
// report type and state format; blank for others.
std::string QuarterReportName(const std::string& type, const std::string& format);
// The support telephone number the repair message asks the user to call.
inline constexpr const char* kSupportTelephone = "(800) 555-0142";

// Takes the copy of the state settings that PRINTENDOFQUARTERSERVER checks against (the list does it
// when it opens).
void TakeStateBackup();

// The quarter a new setting starts on: the last one finished by the month of `date` (January to
// March: the fourth quarter of the year before; April to June: the first; and so on), with its year.
void DefaultQuarter(long date, int& quarter, int& year);
// The quarter of the last checks of `year`: that of the latest check date among its posted (paid)
// checks; false when the year has none.
bool QuarterOfLastChecks(int year, int& quarter);
// The quarter a new quarter-end setting starts on: that of the last posted checks of the year of
// `date` when that quarter is finished by `date` or its last month has posted checks (the clerk is
// closing it), so that December's report is of the fourth quarter once December's checks are posted;
// otherwise the last quarter finished (DefaultQuarter), with its year: after the first run of
// January, April, July or October the report due is still the previous quarter's.
void DefaultQuarterOfChecks(long date, int& quarter, int& year);

}  // namespace cvnpr
