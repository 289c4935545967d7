// A locality of residence's credit for its resident's work localities' tax (local_credit.h).
#include "platform/gross/local_credit.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/local_amounts.h"
#include "platform/gross/setup_once.h"

namespace suite::pay {

using rt::Decimal;

const TaxBracket* localResidenceCreditLine(const std::vector<TaxBracket>& schedule) {
  for (const TaxBracket& l : schedule)
    if (l.type == kLocalLineResidenceCredit) return &l;
  return nullptr;
}

void localResidenceCredits(PayResult& r) {
  struct Rule {
    bool resident = false, schoolDistrict = false, flat = false;
    Decimal percent, limit;
  };
  std::vector<Rule> rules(r.localities.size());
  for (std::size_t k = 0; k < r.localities.size(); ++k) {
    PRLO.LocalID = r.localities[k].id;
    if (!getLocalityRow()) continue;
    rules[k].schoolDistrict = PRLO.TaxType == 3;
    std::vector<TaxBracket> read;
    const std::vector<TaxBracket>* kept = keptLocalityLines(r.localities[k].id);
    if (!kept) read = taxLocalAllLines(r.localities[k].id);
    const std::vector<TaxBracket>& schedule = kept ? *kept : read;
    // a flat amount (a privilege or services tax) is no tax on the wages the residence taxes too
    rules[k].flat = std::any_of(schedule.begin(), schedule.end(), [](const TaxBracket& l) {
      return l.type == kLocalLineFlatPeriod || l.type == kLocalLineFlatMonth || l.type == kLocalLineFlatYear;
    });
    if (const TaxBracket* credit = localResidenceCreditLine(schedule)) {
      rules[k].resident = true;
      rules[k].percent = Decimal::fromDouble(credit->rate, 6);
      rules[k].limit = credit->amount;
    }
  }
  for (std::size_t k = 0; k < r.localities.size(); ++k) {
    if (!rules[k].resident) continue;
    PayResult::Local& home = r.localities[k];
    // The wages its lines share with a work locality, and that locality's tax on them (its tax over its
    // wages by the shared lines' local wages).
    Decimal shared, workTax;
    for (std::size_t w = 0; w < r.localities.size(); ++w) {
      if (w == k || rules[w].resident || rules[w].schoolDistrict || rules[w].flat) continue;
      const PayResult::Local& work = r.localities[w];
      Decimal both;
      for (const PayLineOut& o : r.lines)
        if (o.carriesLocality(home.id) && o.carriesLocality(work.id)) both += o.localWages;
      if (both.isZero() || work.wages.isZero()) continue;
      shared += both;
      workTax += both >= work.wages ? work.tax : (work.tax * both / work.wages).round(2);
    }
    if (workTax.isZero()) continue;
    Decimal credit = (workTax * rules[k].percent / Decimal(100)).round(2);
    if (rules[k].limit.sign() > 0) credit = std::min(credit, (shared * rules[k].limit / Decimal(100)).round(2));
    home.tax = figureMax0(home.tax - credit);
  }
}

}  // namespace suite::pay
