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
// Two other rules a locality keeps for its own residents, each a line without figures, applied only where
// it is the employee's locality of residence:
// - kLocalLineResidentRateLessWork (Michigan's Uniform City Income Tax Ordinance, section 51(1)(a)(ii),
//   MCL 141.651: a resident "at a rate equal to the difference in the percentage rate of tax on resident
//   individuals ... less the percentage rate of tax levied by any other city in which the employee
//   works, on all compensation earned by the resident in another city"; its credit for the tax paid
//   another city, which "shall not exceed the amount of taxes which would be assessed under this
//   chapter on the same amount of income of a non-resident", as a city's code prints it, Ionia's
//   section 880.31): its whole tax on all his wages, after his whole exemptions, less each work
//   locality's tax on the wages of the lines they share (that locality's own figure, after its own whole
//   exemptions), at most its own tax on those wages at the line's Rate (its non-resident rate) in place
//   of its own rate (0: no limit); never below 0. Each city of a split week thus takes the employee's
//   whole exemptions off the wages it taxes, none prorates them, and where the work city's rate is
//   within the limit the two together withhold the residence's tax on all his wages. A Detroit resident
//   (2.4 %) working in Grand Rapids (non-residents 0.75 %) is withheld Grand Rapids' 0.75 % and
//   Detroit's tax less that; a Lansing resident (1 %, non-residents 0.5 %) working in Detroit (1.2 %)
//   is withheld Detroit's 1.2 % and Lansing's tax less half of it, its 0.5 %.
// - kLocalLineResidenceTaxFirst (a Pennsylvania work place's non-resident tax yielding to the tax of
//   the employee's residence where that is the higher, as the DCED's "always the higher of the two
//   rates" reads for a resident of Philadelphia, whose wage tax is paid to the City of Philadelphia and
//   whose resident rate is above every work location's non-resident rate): the residence withholds its
//   whole tax, and a work locality on the same lines only what its own tax on them exceeds the
//   residence's tax on them.
inline constexpr std::uint8_t kLocalLineResidentRateLessWork = 9;
inline constexpr std::uint8_t kLocalLineResidenceTaxFirst = 10;

// The credit line of a locality's schedule; null where it gives none.
const TaxBracket* localResidenceCreditLine(const std::vector<TaxBracket>& schedule);
// Whether the schedule keeps a line of `type`.
bool localScheduleHas(const std::vector<TaxBracket>& schedule, std::uint8_t type);

// Whether the locality `id` (its `lines`) is a work locality another locality's residence rule counts:
// not a school district (PRLO:TaxType 3) nor a tax of a flat amount (no tax on the wages). Reads PRLO
// and leaves it as it was.
bool localIsWorkLocality(const std::string& id, const std::vector<TaxBracket>& lines);

// The employee's locality of residence `residence` among r.localities, where it keeps
// kLocalLineResidentRateLessWork, less the work localities' tax on the wages of the lines they share
// (r.lines' localities and local wages; r.localities' taxes as figured, without the employee's
// additional withholding), each at most its limit, as above.
void localResidentRateLessWork(PayResult& r, const std::string& residence);

// The employee's locality of residence `residence` among r.localities (none where it is blank or not
// among them) less its credit for the tax of the work localities on its lines (r.lines' localities and
// local wages; r.localities' taxes as figured), never below 0: its exact tax less the exact credit,
// rounded once to the cent; or, where it keeps
// kLocalLineResidenceTaxFirst, each work locality's tax on those lines less its own tax on them.
void localResidenceCredits(PayResult& r, const std::string& residence);

}  // namespace suite::pay
