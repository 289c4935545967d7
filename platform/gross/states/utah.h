// Utah's withholding: no bracket lines but the state's own formula, whose figures a Utah table keeps in
// fields of its own (the table form's "Tax Formula" tab). Utah's method (registered in methods.cpp for
// "UT") figures a table that keeps the formula by it, any other table by the common method.
#pragma once

#include <string>

#include "platform/gross/states/methods.h"
#include "platform/rt/decimal.h"

namespace suite::pay {

// Whether the table in PRTT, of the state in PRS, is figured by Utah's formula: a table of "UT" that
// keeps the formula's rate (its first adjustment percent). Such a table needs no bracket line.
bool utahFormulaTable();
// The same for the table in PRTT as a table of `state` (the table form's own state, not PRS's).
bool utahFormulaTableOf(const std::string& state);

// Utah's formula over a year, by the table in PRTT: the rate of the annual wages (line 2), less the
// allowances (each at the table's amount, plus the base allowance: lines 4 to 6) reduced by the
// reduction rate of the wages above the table's amount (lines 7 and 8), neither below 0.
rt::Decimal utahTax(const rt::Decimal& annual, const rt::Decimal& allowances);

// Utah's method: the period's tax by the formula over the annual base, where the table keeps it.
StateAnswer utahTax(const StateMethodInput& in);

}  // namespace suite::pay
