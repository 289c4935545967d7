// The payroll batches' saved report settings and proof listing.
//
//   BrowseTimeProofLimits   the list of the proof listing's saved settings (exported)
//   UpdateTimeProofLimits   the settings form (GLOBALREQUEST 1, 2, 3 or 6; the row in PRLIM)
//   PrintTimeProof          the proof listing of the batches in TAGQUE, from the setting whose id is
//                           REPORTFILTER, previewed or printed as GLO:PRINTPREVIEW says
#pragma once

#include <functional>
#include <string>

void BrowseTimeProofLimits();
void UpdateTimeProofLimits();
void PrintTimeProof();

namespace cvnpr {
// The report name of the proof listing's settings rows.
inline constexpr const char* kTimeProofReport = "Timesheet Proof";
// The smoke run's case (report_smoke.h): the demonstration batches and a setting of their own, batch 1
// tagged.
std::function<void()> SmokeTimeProof(const std::string& filesFolder, std::string& error);
}  // namespace cvnpr
