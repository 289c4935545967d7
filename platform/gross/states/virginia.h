// Virginia's withholding: the Department of Taxation's Income Tax Withholding Guide for Employers,
// formula for computing the tax (the edition of July 2025, in force through 2026). The annual wages
// less the standard deduction, each personal and dependent exemption (VA-4 line 1(a)) and each
// exemption for age 65 and over or blindness (line 1(b)) at its own value; the table's "$X plus Y % of
// the excess" over the rest, to the whole dollar as the guide's example rounds it; the year's tax by the
// pay periods, to the cent.
//
// The table holds the figures: StDedAmt the standard deduction, Exemption1 the value of a personal or
// dependent exemption, its bracket lines the rates (with their published tax on each minimum), and one
// line of the state's own type below for the age and blind exemption.
#pragma once

#include <optional>

#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

// A line whose Amount is the value of one exemption for age 65 and over or for blindness (Minimum,
// Rate and BaseTax unused). An employee claiming such exemptions on a table without it is not figured:
// the method says what the table lacks.
inline constexpr std::uint8_t kVirginiaAgeBlindExemption = 60;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kVirginiaLineKinds[] = {
    {kVirginiaAgeBlindExemption, "Age 65 or blindness exemption"}};

// The period's tax: personal exemptions from the certificate's counted entry (else the employee's state
// exemptions), age and blind exemptions from its second count.
StateAnswer virginiaTax(const StateMethodInput& in);

}  // namespace suite::pay
