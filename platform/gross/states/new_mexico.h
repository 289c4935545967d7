// New Mexico's withholding: the Taxation and Revenue Department's FYI-104 (effective January 1, 2026),
// the percentage method tables of each pay period by the employee's federal filing status. A whole
// method (methods.h): the table of the employee's pay period where the state's table holds one; else the
// common method, which figures its annual bracket lines over the year's
// wages. Tests: `GrossNewMexico`.
//
// The figures are the table's lines: the annual table in its bracket lines (type 0, with each "$X plus"
// in BaseTax), and the tables of other pay periods in lines of New Mexico's own type below.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

// A line of a pay period's table: Minimum the period's wages over which, Rate, BaseTax the tax on the
// minimum, Amount the pay periods a year of the table.
inline constexpr std::uint8_t kTaxLineNewMexicoPeriodRate = kTaxLineStateOwnFirst + 4;  // 24
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kNewMexicoLineKinds[] = {
    {kTaxLineNewMexicoPeriodRate, "Pay period's tax rate table"}};

// The period's tax by the pay period's table, to the cent; the common method's where the table holds no
// table of the employee's pay period.
StateAnswer newMexicoTax(const StateMethodInput& in);

}  // namespace suite::pay
