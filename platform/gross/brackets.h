// The withholding calculator every income tax shares: a table's bracket lines and the percentage
// method over them. What a table or locality holds is setup data; only the method is here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace suite::pay {

struct TaxBracket {
  rt::Decimal minimum;
  double rate;
};

// The annual tax over bracket lines. Cumulative lines: each line's rate applies to the part of the
// amount between its minimum and the next line's minimum. Lines that are not cumulative: the rate of
// the line the amount falls in (the highest minimum at or below it) applies to the whole amount.
rt::Decimal taxOverBrackets(std::vector<TaxBracket> lines, const rt::Decimal& annual, bool cumulative = true);

// The bracket lines (PRTI:Type 0) of a withholding table, and of a locality's own schedule.
std::vector<TaxBracket> taxTableLines(std::uint16_t table);
std::vector<TaxBracket> taxLocalLines(const std::string& local);

// The withholding table's row (by number) into PRTT; false when there is none.
bool taxTableRow(std::uint16_t table);

// Percentage method: the period's wages made annual, less `lessAnnual` (standard deduction and
// exemptions), taxed over the bracket lines, and brought back to one period, to the cent.
rt::Decimal taxWithholding(const std::vector<TaxBracket>& lines, const rt::Decimal& wages, long periods,
                           const rt::Decimal& lessAnnual, bool cumulative = true);

}  // namespace suite::pay
