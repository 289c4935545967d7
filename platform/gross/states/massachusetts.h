// Massachusetts's withholding with the M-4's head of household and blindness boxes. Registered in
// methods.cpp for "MA". Tests: `GrossMassachusetts`.
//
// The state's own lines of a Massachusetts table (their Minimum and Rate unused):
// - kTaxLineMassachusettsHeadOfHousehold: Amount, the annual amount taken off the wages of an employee
//   who files as head of household (the M-4's box A).
// - kTaxLineMassachusettsBlind: Amount, the annual amount taken off the wages for the employee who is
//   blind (box B) and again for a blind spouse (box C).
// - kTaxLineMassachusettsNoTaxWages: Amount, the annual wages at or below which nothing is withheld from
//   an employee who claims an exemption.
// The 4 % surtax above its threshold is a bracket line of the table (9 % from the threshold).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/certificates.h"
#include "platform/gross/states/methods.h"

namespace suite::pay {

inline constexpr std::uint8_t kTaxLineMassachusettsHeadOfHousehold = 140;
inline constexpr std::uint8_t kTaxLineMassachusettsBlind = 141;
inline constexpr std::uint8_t kTaxLineMassachusettsNoTaxWages = 142;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kMassachusettsLineKinds[] = {
    {kTaxLineMassachusettsHeadOfHousehold, "Head of household (M-4 box A)"},
    {kTaxLineMassachusettsBlind, "Blindness (M-4 boxes B and C)"},
    {kTaxLineMassachusettsNoTaxWages, "No tax on annual wages up to (with an exemption)"}};

// Nothing where the employee claims an exemption and his annual wages are at most the table's no-tax
// wages; else the period's tax where the certificate checks box A, B or C: the common calculator's with
// the boxes' amounts beside the exemptions; otherwise the common method's. A box checked whose amount
// the table holds no line of is answered missing, which stops the posting.
StateAnswer massachusettsTax(const StateMethodInput& in);

}  // namespace suite::pay
