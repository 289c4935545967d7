// Nebraska's withholding: Nebraska Department of Revenue, Circular EN (2026), its percentage method by
// the common calculator, with the special withholding minimum the Department sets (Neb. Admin. Code
// 316-21-010.01B, "1 1/2 % of gross wages ... unless satisfactory evidence" justifies less, which the
// Department defines as half the amount withheld for a single employee claiming one allowance, or a
// married employee claiming two): the period's tax is at least the table's minimum line's percent of
// the tax the table withholds on that line's allowances. An employee who has justified lower
// withholding (the W-4N entry "Lower Withholding Justified") is figured on his allowances alone.
// Registered in methods.cpp for "NE". Tests: `GrossNebraska`.
//
// The state's own line of a Nebraska table:
// - kNebraskaSpecialMinimum: Minimum, the allowances of the minimum's figure (1 on the single table, 2
//   on the married); Rate, the percent of that figure withheld at least (50). A table without it: the
//   common calculator's figure.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

inline constexpr std::uint8_t kNebraskaSpecialMinimum = 130;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kNebraskaLineKinds[] = {{kNebraskaSpecialMinimum, "Special withholding minimum"}};

StateAnswer nebraskaTax(const StateMethodInput& in);

}  // namespace suite::pay
