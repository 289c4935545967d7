// Nebraska's withholding: Nebraska Department of Revenue, Circular EN (2026), its percentage method by
// the common calculator, with the special withholding procedures (Neb. Admin. Code 316-21-010.01B and
// 316-21-004.01C: where the method "results in income tax withholding ... that is less than 1 1/2 % of
// gross wages minus tax-qualified deductions", the employer needs the employee's evidence that less is
// justified; the Department sets the minimum withheld without it at half the amount withheld for a single
// employee claiming one allowance, or a married employee claiming two). So the period's figure stands
// where it is at least the special withholding rate's percent of the period's state wages; below it,
// the figure is at least the table's minimum line's percent of the tax the table withholds on that
// line's allowances. An employee who has justified lower withholding (the W-4N entry "Lower Withholding
// Justified") is figured on his allowances alone. Registered in methods.cpp for "NE". Tests:
// `GrossNebraska`.
//
// The state's own lines of a Nebraska table:
// - kNebraskaSpecialMinimum: Minimum, the allowances of the minimum's figure (1 on the single table, 2
//   on the married); Rate, the percent of that figure withheld at least (50). A table without it: the
//   common calculator's figure.
// - kNebraskaSpecialRate: Rate, the special withholding rate (1.5): the percent of the period's state
//   wages below which the minimum applies. A table with the minimum line needs it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gross/states/methods.h"

namespace suite::pay {

inline constexpr std::uint8_t kNebraskaSpecialMinimum = 130;
inline constexpr std::uint8_t kNebraskaSpecialRate = 131;
// Its kinds by name, as a table's "Edit Other Lines" offers them.
inline constexpr StateLineKind kNebraskaLineKinds[] = {{kNebraskaSpecialMinimum, "Special withholding minimum"},
                                                       {kNebraskaSpecialRate, "Special withholding rate"}};

StateAnswer nebraskaTax(const StateMethodInput& in);

}  // namespace suite::pay
