// The payroll check register and its saved settings (GLLIMITS rows whose REPORT is "PR Check Register").
//
//   BrowsePRCheckRegisterLimits   the list of the register's saved settings (exported)
//   UpdatePRCheckRegisterLimits   the settings form (GLOBALREQUEST 1, 2, 3 or 6; the row in GLL)
//   PrintPRCkRegister             the register of the setting whose id is REPORTFILTER (exported), previewed
//                                 or printed as GLO:PRINTPREVIEW says; GLOBALRESPONSE is always 1
#pragma once

#include <functional>
#include <string>

void BrowsePRCheckRegisterLimits();
void UpdatePRCheckRegisterLimits();
void PrintPRCkRegister();

namespace cvnpr {
// The report name of the register's settings rows.
inline constexpr const char* kCheckRegisterReport = "PR Check Register";
// The smoke run's case (report_smoke.h): a setting over the demonstration year's payroll checking
// account, its premium time shown.
std::function<void()> SmokeCheckRegister(const std::string& filesFolder, std::string& error);
}  // namespace cvnpr
