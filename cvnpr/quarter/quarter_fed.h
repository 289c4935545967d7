// The federal end-of-quarter report (PrintFedEndOfQuarter) of one saved quarter-end setting: federal
// gross, hours, tips, non-tax deductions, federal tax and FUTA wages per employee, totals, the FUTA
// summary by rate and the monthly employee counts. It gives the paychecks of the year that carry no
// FUTA wages their share of the year's wage base and writes it back, in one transaction. Its export
// lines are left in RXQUEUE for the FICA end-of-quarter report, which it runs when it ends.
#pragma once

#include <functional>
#include <string>

// Prints the quarter-end setting whose id is in REPORTFILTER (the row also in the PRLIM buffer);
// GLOBALRESPONSE 1.
void PrintFedEndOfQuarter();

namespace cvnpr {

// The smoke run's case: a federal setting for the fourth quarter of the demonstration year.
std::function<void()> SmokeFedEndOfQuarter(const std::string& filesFolder, std::string& error);

}  // namespace cvnpr
