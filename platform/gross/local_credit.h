// The credit a locality of residence gives for the tax of the localities its resident works in, as each
// state's rule for its localities says:
// - Ohio's cities (each city's ordinance; the collecting agencies' published "tax credit" and "credit
//   limit"): the resident city credits the stated percent of the tax withheld for the work city on the
//   same wages, at most the credit limit's rate of those wages; the resident city's tax is what is left
//   (Cleveland, 2.5 %, credits 100 % up to 2.5 %: a Cleveland resident working in Columbus pays Columbus
//   alone);
// - Pennsylvania's earned income tax ("the higher of the resident rate and the work location's
//   non-resident rate"): the resident locality credits 100 % without limit, so the two together withhold
//   the higher rate.
// The rule is the resident locality's schedule line of type kLocalLineResidenceCredit: its Rate the
// percent of the work locality's tax credited, its Amount the credit limit in percent of the wages (0: no
// limit). A locality carries its rule for its own residents: it applies it only where it is the employee's
// locality of residence (employeeResidenceLocality, residence.h), and is a work locality like any other
// for an employee who lives elsewhere (Cleveland, for a Columbus resident working there, withholds its
// whole tax and Columbus credits it). The work localities are the other localities on the lines that
// carry the residence, but a school district (PRLO:TaxType 3) and a locality of a flat amount (a
// privilege or local services tax, no tax on the wages). An employee who keeps no locality of residence
// has none: each locality of his lines withholds its whole tax.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/entry.h"

namespace suite::pay {

inline constexpr std::uint8_t kLocalLineResidenceCredit = 6;

// The credit line of a locality's schedule; null where it gives none.
const TaxBracket* localResidenceCreditLine(const std::vector<TaxBracket>& schedule);

// The employee's locality of residence `residence` among r.localities (none where it is blank or not
// among them) less its credit for the tax of the work localities on its lines (r.lines' localities and
// local wages; r.localities' taxes as figured), never below 0.
void localResidenceCredits(PayResult& r, const std::string& residence);

}  // namespace suite::pay
