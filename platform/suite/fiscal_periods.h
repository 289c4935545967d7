// The ledger's fiscal periods (GLFISCAL), as far as the payroll module needs them: the period a day
// falls in, and the next fiscal year's periods made when a posting date lies past the last period.
// The ledger module keeps the periods in the suite; this stand-in makes the next year's twelve as a
// clerk closing the year makes them there: each of the last twelve periods a year on, numbered on
// from the last, open.
#pragma once

#include <cstdint>
#include <string>

namespace suite {

// The fiscal period whose start and end dates hold `day` (a day count); 0 when none does.
std::uint16_t FiscalPeriodOf(long day);

// The periods a call of AddFiscalYearFor made: their numbers and the days they cover.
struct FiscalYearAdded {
  std::uint16_t first = 0, last = 0;
  long start = 0, end = 0;
  std::uint16_t lastBefore = 0;  // the company's last period before, and the day it ended
  long endBefore = 0;
};

// When `day` lies after the company's last fiscal period and within the twelve periods that follow
// it, makes those twelve (each of the last twelve a year on: label and quarter kept, the year in the
// description moved on, status "O"), all in one transaction, and answers true with `added` naming
// them. False with `error` blank when nothing is to be made: a period holds the day, the day lies
// before the last period or further on than the next year, or the company has fewer than twelve
// periods to take the year's shape from. False with `error` set when the periods could not be
// written (nothing is written then). Another session that makes the same periods at the same time
// leaves this call false with `error` blank and the periods there.
bool AddFiscalYearFor(long day, FiscalYearAdded& added, std::string& error);

// Adds the twelve months of the calendar year `year` as periods (label "JAN", description "January
// 2026", quarter, status "O"), numbered on from the company's last period (1 to 12 in a company
// without any), in one transaction (the caller's when one is running). False with `error` set when a
// period already lies in the year or a period cannot be written (nothing is written then).
bool AddCalendarFiscalYear(int year, std::string& error);

// The fiscal year a clerk adds in the ledger's window: a company without periods gets the twelve
// months of `year` as periods 1 to 12 (label "JAN", description "January 2027", quarters 1 to 4,
// open); a company with periods gets the next twelve as AddFiscalYearFor makes them, when `year` is
// the year the day after its last period lies in. All twelve in one transaction or none. False with
// `error` saying why (another year, fewer than twelve periods to follow on from, a failed write).
bool AddFiscalYear(int year, FiscalYearAdded& added, std::string& error);

}  // namespace suite
