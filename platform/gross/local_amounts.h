// A locality's flat amount: a tax of so much a pay period, a month or a year in place of (or beside)
// a rate on the wages. Its figures are the locality's own schedule lines (PRTAXITM rows of its LocalID,
// TableID 0) of the types below, each line's Minimum the threshold and its Amount the tax:
//   kLocalLineFlatPeriod  the Amount on each check whose wages of the locality reach the Minimum;
//   kLocalLineFlatMonth   the Amount once a calendar month, on the check that brings the month's wages of
//                         the locality to the Minimum (Denver's occupational privilege tax, 5.75 a month
//                         from 500.00 a month); a month whose earlier checks reached it takes nothing more;
//   kLocalLineFlatYear    the Amount a year taken in equal parts a pay period (the Amount / the pay
//                         periods, rounded down to the cent) and never more than the Amount in the year
//                         (Pennsylvania's local services tax, 52.00 a year: 1.00 a week, 2.16 a half
//                         month), from every employee working in the locality. One who filed the
//                         locality's exemption certificate of earnings under the Minimum (kLocalUnderThreshold
//                         on his locality row) pays none while his year's wages of the locality with this
//                         check stay under it; once they reach it, the check takes what the year's earlier
//                         checks would have (the catch-up lump sum). The Local Tax Enabling Act, section
//                         301.1 (53 P.S. 6924.301.1), as municipal ordinances restate it: the employee
//                         files the exemption certificate with his employer, who then does not withhold
//                         the tax, and withholds the lump sum when his earnings reach the threshold;
//                         without a certificate the exemption is not the employer's to take.
//                         A locality of a yearly amount has no rate beside it: its year's tax is the
//                         amount's.
//   kLocalLineFlatMonthMostHours  the Amount a month as kLocalLineFlatMonth, from an employee who worked no
//                         fewer of the month's hours in the locality than in any other locality levying an
//                         amount a month (kLocalLineFlatMonth or this kind): a city that takes its tax only
//                         where he worked the most hours (Aurora's code 130-404(b): "payable to the city
//                         unless the number of hours of services performed in the city ... are less than
//                         the number of hours of services performed in any other municipality which levies
//                         such a tax"; Greenwood Village's occupational privilege tax page: payable to the
//                         city in which the employee worked the most hours). The month's hours are those
//                         of the lines carrying each locality, this check's with the month's posted
//                         checks', as they stand on the check that reaches the threshold: a month whose
//                         later checks turn the balance keeps what was taken.
// The year's and the month's wages and tax of the locality are the employee's posted checks of the
// check's year (unvoided), their lines carrying the locality.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/context.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

inline constexpr std::uint8_t kLocalLineFlatPeriod = 3;
inline constexpr std::uint8_t kLocalLineFlatMonth = 4;
inline constexpr std::uint8_t kLocalLineFlatYear = 5;
inline constexpr std::uint8_t kLocalLineFlatMonthMostHours = 7;
// A rate from a year's wages on (a yearly wage cap): the line's Rate in place of the brackets' on the
// wages of the employee's year in the locality from its Minimum on, up to the next such line's Minimum
// (a Rate of 0: none taken above it). The year's wages are his posted, unvoided checks' wages of the
// locality before this check; a check crossing a Minimum is taxed at each rate on its part on either
// side. Kenton County's occupational license fee (Kenton County Code section 110.03(B)(1)): 0.9097 % up
// to half the Social Security wage base, 0.1097 % above it up to the base, nothing beyond.
inline constexpr std::uint8_t kLocalLineRateAboveYear = 8;

// The employee's exemption certificate of a locality (PREMPL:ExemptionCertificate): none; exempt (nothing
// withheld for the locality); his year's earnings in it under its yearly amount's threshold.
inline constexpr std::uint8_t kLocalNoCertificate = 0;
inline constexpr std::uint8_t kLocalExempt = 1;
inline constexpr std::uint8_t kLocalUnderThreshold = 2;

// What the employee's posted checks of the year kept for one locality before this check.
struct LocalSoFar {
  rt::Decimal yearWages, monthWages, yearTax;
  long yearChecks = 0;  // the checks of the year that carried the locality
  // Another locality levying an amount a month has more of the month's hours than this one (this check's
  // lines with the month's posted checks'); figured only for a schedule taking an amount a month where he
  // worked the most hours.
  bool outworkedThisMonth = false;
};

// The employee's posted, unvoided checks of `checkDate`'s year whose lines carry `locality`: their
// wages and tax of it, the wages of those in `checkDate`'s month.
LocalSoFar localSoFar(std::uint16_t employee, const std::string& locality, long checkDate);
// The same for the check being figured (its employee and date), with the month's hours where the
// locality's schedule takes an amount a month where he worked the most hours.
LocalSoFar localSoFar(const EntryContext& c, const std::string& locality);

// The tax of a locality's rates on a check of `wages` of the locality (one of `periods` a year), after
// `yearWages` of the year's earlier checks, exact (not rounded): the part below the first step's Minimum
// of `steps` (its lines of kLocalLineRateAboveYear; none: all of it) over `brackets`, made annual less
// `lessAnnual` and brought back to the period (as taxWithholding), each part above a step's Minimum at
// its Rate. The check's tax is this rounded once to the cent: a check crossing a step is one figure, not
// two each rounded (Kenton County Code section 110.03(B)(1): one fee "measured by" 0.9097 % of the wages
// up to the cap and 0.1097 % of those above it; Campbell County's three fees, carried as one locality,
// one figure a check; neither county's publication found rounds a part of a check).
rt::Decimal localRateTax(const std::vector<TaxBracket>& brackets, std::vector<TaxBracket> steps,
                         const rt::Decimal& wages, long periods, const rt::Decimal& lessAnnual, bool cumulative,
                         const rt::Decimal& yearWages);

// Whether the schedule has a flat amount line (the year's history is then read).
bool localHasFlatAmount(const std::vector<TaxBracket>& schedule);

// The flat amounts `schedule`'s lines take from a check of `wages` of the locality, one of `periods` a
// year, after what the year kept so far; `underThreshold`: the employee filed the certificate of his
// year's earnings under the yearly amount's threshold.
rt::Decimal localFlatAmount(const std::vector<TaxBracket>& schedule, const rt::Decimal& wages, long periods,
                            const LocalSoFar& soFar, bool underThreshold = false);

}  // namespace suite::pay
