// The kinds of a locality's own schedule lines (local_lines.h).
#include "platform/gross/local_lines.h"

#include <array>

#include "platform/data/tables.h"
#include "platform/gross/brackets.h"
#include "platform/gross/local_amounts.h"
#include "platform/gross/local_credit.h"

namespace suite::pay {

namespace {

const std::array<LocalLineKind, 10> kLocalLineKindList = {{
    {kLocalLineExclusion, "Exclusion step", "Annual Wages From", nullptr, "Annual Exclusion", nullptr, false, false,
     "From these annual wages on, the exclusion is let off the wages (brought to the pay period, to the dollar)."},
    {kLocalLineMarried, "Married line", "Annual Wages From", "Rate", nullptr, "Tax on the Minimum", false, false,
     "A bracket of the married table: a married employee's certificate takes these lines in place of the brackets."},
    {kLocalLineFlatPeriod, "Amount a pay period", "Period's Wages From", nullptr, "Amount a Pay Period", nullptr, false,
     false, "Taken on every check whose wages in the locality reach the threshold."},
    {kLocalLineFlatMonth, "Amount a month", "Month's Wages From", nullptr, "Amount a Month", nullptr, false, false,
     "Taken once a month, on the check that brings the month's wages in the locality to the threshold."},
    {kLocalLineFlatMonthMostHours, "Amount a month by hours", "Month's Wages From", nullptr, "Amount a Month", nullptr,
     false, false,
     "Taken once a month as an amount a month, but not from one who worked more of the month's hours in another "
     "locality taking an amount a month."},
    {kLocalLineFlatYear, "Amount a year", "Year's Wages From", nullptr, "Amount a Year", nullptr, false, false,
     "Taken a pay period at a time, never more than the year's amount; none while the year's wages stay under the "
     "threshold."},
    {kLocalLineResidenceCredit, "Residence credit", nullptr, "Credit, Percent of Work Tax", "Limit, Percent of Wages",
     nullptr, true, true,
     "A resident's credit for the tax of the locality the employee works in, on the same wages (limit blank: none)."},
    {kLocalLineRateAboveYear, "Rate from a year's wages", "Year's Wages From", "Rate Above Them", nullptr, nullptr,
     false, false,
     "From these wages of the employee's year in the locality on, this rate in place of the brackets' (0: none "
     "above them)."},
    {kLocalLineResidentRateLessWork, "Resident less work rate", nullptr, "Most Taken Off, Percent", nullptr, nullptr,
     false, true,
     "A resident working in another taxing locality: this locality's tax less that locality's on the wages earned "
     "there, at most this rate of them (its non-resident rate; blank: no limit)."},
    {kLocalLineResidenceTaxFirst, "Residence tax first", nullptr, nullptr, nullptr, nullptr, false, true,
     "A resident working in another taxing locality: this locality's whole tax, and the work locality's only "
     "where its own is higher."},
}};

}  // namespace

std::span<const LocalLineKind> localLineKinds() { return kLocalLineKindList; }

const LocalLineKind* localLineKindOf(int type) {
  for (const LocalLineKind& k : kLocalLineKindList)
    if (k.type == type) return &k;
  return nullptr;
}

bool taxLineIsLocality() { return PRTI.TableID == 0 && !PRTI.LocalID.clip().empty(); }

}  // namespace suite::pay
