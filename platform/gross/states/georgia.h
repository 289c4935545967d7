// Georgia's withholding: the Department of Revenue's Employer's Tax Guide (2026, as revised in June and
// September 2026 for the rate in force from 11 May 2026), percentage method. The annual wages less the
// standard deduction of the employee's G-4 marital status (its letter A to E) and the G-4's allowances,
// dependent and additional alike at the guide's one allowance amount; the rate over the rest; the year's
// tax by the pay periods, to the cent.
//
// The table holds the figures: StDedAmt the standard deduction where the certificate names no status
// (single's), Exemption1 the allowance amount, its bracket line the rate, and a line of the state's own
// type below for each status's deduction.
#pragma once

#include <optional>

#include "platform/gross/brackets.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

// A line of one G-4 marital status: Minimum the letter's place (A 1, B 2, C 3, D 4, E 5), Amount its
// annual standard deduction (Rate and BaseTax unused). An employee whose G-4 names a status the table
// has no line for is not figured: the method says what the table lacks.
inline constexpr std::uint8_t kGeorgiaStatusDeduction = 61;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kGeorgiaLineKinds[] = {
    {kGeorgiaStatusDeduction, "Marital status deduction (G-4)"}};

// The period's tax: dependent allowances from the certificate's counted entry (else the employee's state
// exemptions), additional allowances from its second count, the status from its letter.
StateAnswer georgiaTax(const StateMethodInput& in);

}  // namespace suite::pay
