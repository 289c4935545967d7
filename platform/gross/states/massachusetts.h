// Massachusetts's withholding with the M-4's head of household and blindness boxes. Registered in
// methods.cpp for "MA". Tests: `GrossMassachusetts`.
//
// The state's own lines of a Massachusetts table (their Minimum and Rate unused):
// - kTaxLineMassachusettsHeadOfHousehold: Amount, the annual amount taken off the wages of an employee
//   who files as head of household (the M-4's box A).
// - kTaxLineMassachusettsBlind: Amount, the annual amount taken off the wages for the employee who is
//   blind (box B) and again for a blind spouse (box C).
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
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kMassachusettsLineKinds[] = {
    {kTaxLineMassachusettsHeadOfHousehold, "Head of household (M-4 box A)"},
    {kTaxLineMassachusettsBlind, "Blindness (M-4 boxes B and C)"}};

// The period's tax where the certificate checks box A, B or C: the common calculator's with the boxes'
// amounts beside the exemptions; none otherwise (the common calculator's own). A box checked whose
// amount the table holds no line of stops the posting, saying so (`missing`).
std::optional<rt::Decimal> massachusettsTax(const StateMethodInput& in);

}  // namespace suite::pay
