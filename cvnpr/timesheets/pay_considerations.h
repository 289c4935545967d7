// The special pay options of an other-pay line and the employee's standard deductions view.
//
//   UpdateSpecialPay   "Special Pay Considerations" over the line in PRTD (its employee in PRE)
//   StDedPopup         "Standard Deductions" of the employee in PRE
#pragma once

#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

void UpdateSpecialPay();
void StDedPopup();

namespace cvnpr {

// The year's projected wages from the year-to-date federal gross: ytd x 365 / the days of the year
// before `today`. On 1 January no day has passed: the projection is the year-to-date gross itself.
rt::Decimal ProjectedAnnualWages(const rt::Decimal& ytdFedGross, long today);

// The rate column of a standard deduction: "2.50%" for the percent types, else the currency text.
std::string StandardDeductionRate(std::string_view type, double rate);

}  // namespace cvnpr
