// Federal unemployment (FUTA) of the federal end-of-quarter report: the share of the year's wage base
// that a paycheck without FUTA wages is given, the rate of a paycheck, the FUTA summary by rate, and
// the count-day rule of the monthly employee counts (the state reports count by the same rule).
//
// These are the rules alone, on plain values; the report (quarter_fed.cpp) reads the paychecks and
// their lines, applies them and writes the shares back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace cvnpr {

// ---- the count day ---------------------------------------------------------------------------

// The last day of the month on which a pay period that contains the count day N may end: the whole
// part of 365 / pay periods (0 with no pay periods) + N - 1, kept in a byte, at most 28, at least 1.
// Weekly pay and N = 12 give 18; monthly pay gives 28.
std::uint8_t CountDayWindowEnd(const rt::Decimal& payPeriods, int countDay);
// Whether a paycheck whose pay period ends on periodEndDate shows the employee working on day N.
bool WorkedOnCountDay(long periodEndDate, int countDay, std::uint8_t windowEnd);

// ---- the wage base ----------------------------------------------------------------------------

// A detail line of a paycheck as the FUTA work sees it.
struct FutaLine {
  std::uint32_t recordID = 0;
  std::uint8_t recordType = 0;
  rt::Decimal amount, futaWages, futaTax;
  std::string unempState;
};

// The share of the remaining wage base a paycheck of this gross pay is given: its gross pay when that
// is not above the remaining base, otherwise the remaining base (a reversal's negative gross is a
// negative share).
rt::Decimal FutaShareOf(const rt::Decimal& grossPay, const rt::Decimal& remainingBase);
// Spreads a share over the paycheck's lines of record type 2 in their order: each takes its amount
// while that is not above what is left, else what is left, until nothing is left. Answers the amount
// placed; the paycheck's FUTA wages are that amount (never more than its lines received). Lines of
// other types keep their FUTA wages.
rt::Decimal PlaceFutaShare(const rt::Decimal& share, std::vector<FutaLine>& lines);

// The whole rule for one paycheck: a paycheck without FUTA wages whose first line is of record type 2
// is given its share while some of the base remains; answers the amount placed on its lines (0 when
// none) and lowers remainingBase by it.
rt::Decimal GiveFutaShare(const rt::Decimal& grossPay, const rt::Decimal& paycheckFutaWages, std::vector<FutaLine>& lines,
                          rt::Decimal& remainingBase);

// A paycheck's FUTA rate in percent: its FUTA tax / its FUTA wages x 100, rounded to 0.1; 0 with no
// FUTA wages.
rt::Decimal PaycheckFutaRate(const rt::Decimal& futaTax, const rt::Decimal& futaWages);

// ---- the summary ------------------------------------------------------------------------------

// One entry of the rate list: a state and a rate, with the FUTA wages and tax of the period and the
// year gathered under them.
struct FutaRateEntry {
  std::string state;
  rt::Decimal rate;   // percent
  rt::Decimal qtdWages, qtdAmount, ytdWages, ytdAmount;
};

struct FutaSummaryLine {
  rt::Decimal rate, qtdWages, qtdAmount, ytdWages, ytdAmount;
};
struct FutaSummary {
  std::vector<FutaSummaryLine> lines;
  bool printTotals = false;   // more than one line
  FutaSummaryLine totals;     // rate unused
};

// The summary of the rate list. Several entries: one line per rate (entries of equal rates summed,
// whatever their state), a line only when one of its amounts is not 0, totals when more than one line
// was made. One entry: its rate with the report's FUTA columns (qtdFuta, ytdFuta) and the tax owed at
// that rate, even when 0. No entry: nothing.
FutaSummary SummariseFuta(std::vector<FutaRateEntry> entries, const rt::Decimal& qtdFuta, const rt::Decimal& ytdFuta);

}  // namespace cvnpr
