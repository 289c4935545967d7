// The payroll setup's procedures: the federal settings (United States and Canada), the federal
// settings file's comparison window, the withholding tax tables and their lookups, the states and
// provinces. Lists and forms take GLOBALREQUEST and answer GLOBALRESPONSE as every window does.
#pragma once

void UpdatePRFed();                 // the company's United States federal settings
void UpdatePRFedTax();              // one federal withholding table ("Single" or "Married")
void UpdatePRFedBrowseDownload();   // the federal settings file's differences

namespace cvnpr {

// Audit area of the federal settings form.
inline constexpr const char* kFederalLogArea = "Setup Payroll Federal Taxes";

}  // namespace cvnpr
