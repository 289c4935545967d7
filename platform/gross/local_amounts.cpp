// A locality's flat amount a pay period, a month or a year, and what the year's posted checks kept of
// the locality (local_amounts.h).
#include "platform/gross/local_amounts.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/posted_locals.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// A line of the check or of a posted check: the localities it carries and its hours.
struct LocalAmountsLineHours {
  std::vector<std::string> ids;  // upper case
  Decimal hours;
};

// What the year's posted checks kept of `locality`, and into `monthLines` (where not null) the localities
// and hours of each line of the month's checks.
LocalSoFar localSoFarOf(std::uint16_t employee, const std::string& locality, long checkDate,
                        std::vector<LocalAmountsLineHours>* monthLines) {
  LocalSoFar so;
  long year = 0, y = 0;
  int month = 0, m = 0, day = 0;
  rt::civilOf(checkDate, year, month, day);
  struct PostedCheck {
    std::int32_t trans;
    bool inMonth;
  };
  std::vector<PostedCheck> checks;
  const PRTRANS_Record keepCheck = PRTR1.record();
  forEachPostedCheck(employee, [&](long on) {
    rt::civilOf(on, y, m, day);
    if (y == year) checks.push_back({static_cast<std::int32_t>(PRTR1.TransID), m == month});
  });
  PRTR1.record() = keepCheck;
  const std::string id = rt::upper(locality);
  const PRDETAIL_Record keepLine = PRDET.record();
  for (const PostedCheck& k : checks) {
    bool carried = false;
    db::clear(PRDET.file());
    PRDET.TransID = k.trans;
    if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
      while (db::next(PRDET.file()) && PRDET.TransID == k.trans) {
        Decimal wages, tax;
        for (const PostedLineLocality& l : postedLineLocalities(PRDET.record()))
          if (rt::upper(l.id) == id) {
            wages += l.wages;
            tax += l.tax;
            carried = true;
          }
        so.yearWages += wages;
        so.yearTax += tax;
        if (k.inMonth) so.monthWages += wages;
        if (k.inMonth && monthLines) {
          LocalAmountsLineHours h;
          for (const PostedLineLocality& l : postedLineLocalities(PRDET.record())) h.ids.push_back(rt::upper(l.id));
          h.hours = PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
          monthLines->push_back(std::move(h));
        }
      }
    if (carried) ++so.yearChecks;
  }
  PRDET.record() = keepLine;
  return so;
}

}  // namespace

LocalSoFar localSoFar(std::uint16_t employee, const std::string& locality, long checkDate) {
  return localSoFarOf(employee, locality, checkDate, nullptr);
}

namespace {

// Whether the schedule takes an amount a month (any, or only where he worked the most hours).
bool localAmountsTakesMonth(const std::vector<TaxBracket>& schedule, bool mostHoursOnly) {
  return std::any_of(schedule.begin(), schedule.end(), [&](const TaxBracket& l) {
    return l.type == kLocalLineFlatMonthMostHours || (!mostHoursOnly && l.type == kLocalLineFlatMonth);
  });
}

}  // namespace

LocalSoFar localSoFar(const EntryContext& c, const std::string& locality) {
  if (!localAmountsTakesMonth(taxLocalAllLines(locality), true))
    return localSoFarOf(c.in.employee, locality, c.in.checkDate, nullptr);
  std::vector<LocalAmountsLineHours> lines;
  LocalSoFar so = localSoFarOf(c.in.employee, locality, c.in.checkDate, &lines);
  for (const PayLine& l : c.in.lines) {
    LocalAmountsLineHours h;
    for (const std::string* id : {&l.locality, &l.locality2, &l.locality3})
      if (!id->empty()) h.ids.push_back(rt::upper(*id));
    h.hours = l.regHours + l.ovtHours + l.premiumHours;
    lines.push_back(std::move(h));
  }
  // Each locality's hours of the month, a line's hours once for each locality it carries.
  std::vector<std::pair<std::string, Decimal>> hours;
  for (const LocalAmountsLineHours& h : lines) {
    std::vector<std::string> seen;
    for (const std::string& id : h.ids) {
      if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
      seen.push_back(id);
      auto at = std::find_if(hours.begin(), hours.end(), [&](const auto& p) { return p.first == id; });
      if (at == hours.end()) hours.emplace_back(id, h.hours);
      else at->second += h.hours;
    }
  }
  const std::string self = rt::upper(locality);
  Decimal own;
  for (const auto& [id, h] : hours)
    if (id == self) own = h;
  for (const auto& [id, h] : hours)
    if (id != self && h > own && localAmountsTakesMonth(taxLocalAllLines(id), false)) so.outworkedThisMonth = true;
  return so;
}

Decimal localRateTax(const std::vector<TaxBracket>& brackets, std::vector<TaxBracket> steps, const Decimal& wages,
                     long periods, const Decimal& lessAnnual, bool cumulative, const Decimal& yearWages) {
  if (wages.sign() <= 0 || periods <= 0) return {};
  std::sort(steps.begin(), steps.end(), [](const TaxBracket& a, const TaxBracket& b) { return a.minimum < b.minimum; });
  const Decimal from = yearWages, to = yearWages + wages;
  // the part of the check between two of the year's wages
  const auto part = [&](const Decimal& low, const Decimal* high) {
    const Decimal a = std::max(from, low), b = high ? std::min(to, *high) : to;
    return figureMax0(b - a);
  };
  // The part below the first step over the brackets, made annual less the annual allowances and brought
  // back to the period; each part above a step at its rate. Neither is rounded: the check's tax is.
  Decimal tax;
  const Decimal below = part(Decimal(), steps.empty() ? nullptr : &steps.front().minimum);
  if (!brackets.empty() && below.sign() > 0) {
    const Decimal annual = below * Decimal(periods) - lessAnnual;
    if (annual.sign() > 0) tax = taxOverBrackets(brackets, annual, cumulative) / Decimal(periods);
  }
  for (std::size_t i = 0; i < steps.size(); ++i)
    tax += part(steps[i].minimum, i + 1 < steps.size() ? &steps[i + 1].minimum : nullptr) *
           figureRate(steps[i].rate) / Decimal(100);
  return tax;
}

bool localHasFlatAmount(const std::vector<TaxBracket>& schedule) {
  return std::any_of(schedule.begin(), schedule.end(), [](const TaxBracket& l) {
    return l.type == kLocalLineFlatPeriod || l.type == kLocalLineFlatMonth || l.type == kLocalLineFlatYear ||
           l.type == kLocalLineFlatMonthMostHours;
  });
}

Decimal localFlatAmount(const std::vector<TaxBracket>& schedule, const Decimal& wages, long periods,
                        const LocalSoFar& soFar, bool underThreshold) {
  Decimal tax;
  for (const TaxBracket& l : schedule) {
    if (l.amount.sign() <= 0) continue;
    if (l.type == kLocalLineFlatPeriod && wages.sign() > 0 && wages >= l.minimum) tax += l.amount;
    const bool month = l.type == kLocalLineFlatMonth || (l.type == kLocalLineFlatMonthMostHours && !soFar.outworkedThisMonth);
    if (month && soFar.monthWages < l.minimum && soFar.monthWages + wages >= l.minimum) tax += l.amount;
    if (l.type == kLocalLineFlatYear && periods > 0 && wages.sign() > 0) {
      // His certificate of earnings under the threshold holds while the year's wages stay under it.
      if (underThreshold && soFar.yearWages + wages < l.minimum) continue;
      // Each check's part (the amount over the periods, rounded down to the cent), and what the year's
      // checks with this one would have taken, within the year's amount; less what they took.
      const Decimal part = Decimal((l.amount * Decimal(100) / Decimal(periods)).toInt()) / Decimal(100);
      const Decimal due = std::min(l.amount, part * Decimal(soFar.yearChecks + 1));
      tax += figureMax0(due - soFar.yearTax);
    }
  }
  return tax;
}

}  // namespace suite::pay
