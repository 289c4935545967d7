// A locality of residence's credit for its resident's work localities' tax (local_credit.h).
#include "platform/gross/local_credit.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"
#include "platform/gross/local_amounts.h"
#include "platform/gross/setup_once.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

const TaxBracket* localResidenceCreditLine(const std::vector<TaxBracket>& schedule) {
  for (const TaxBracket& l : schedule)
    if (l.type == kLocalLineResidenceCredit) return &l;
  return nullptr;
}

void localResidenceCredits(PayResult& r, const std::string& residence) {
  if (residence.empty()) return;
  std::size_t k = 0;
  while (k < r.localities.size() && rt::upper(r.localities[k].id) != residence) ++k;
  if (k == r.localities.size()) return;
  PayResult::Local& home = r.localities[k];
  // a locality's lines as the posting keeps them with its row, else read
  std::vector<TaxBracket> read;
  const auto linesOf = [&read](const std::string& id) -> const std::vector<TaxBracket>& {
    if (const std::vector<TaxBracket>* kept = keptLocalityLines(id)) return *kept;
    return read = taxLocalAllLines(id);
  };
  const TaxBracket* rule = localResidenceCreditLine(linesOf(home.id));
  if (!rule) return;  // it gives its residents no credit
  const Decimal percent = Decimal::fromDouble(rule->rate, 6), limit = rule->amount;
  // The wages its lines share with a work locality, and that locality's tax on them (its tax over its
  // wages by the shared lines' local wages).
  Decimal shared, workTax;
  for (std::size_t w = 0; w < r.localities.size(); ++w) {
    if (w == k) continue;
    const PayResult::Local& work = r.localities[w];
    PRLO.LocalID = work.id;
    if (getLocalityRow() && PRLO.TaxType == 3) continue;  // a school district
    if (localHasFlatAmount(linesOf(work.id))) continue;   // no tax on the wages the residence taxes too
    Decimal both;
    for (const PayLineOut& o : r.lines)
      if (o.carriesLocality(home.id) && o.carriesLocality(work.id)) both += o.localWages;
    if (both.isZero() || work.wages.isZero()) continue;
    shared += both;
    workTax += both >= work.wages ? work.tax : (work.tax * both / work.wages).round(2);
  }
  if (workTax.isZero()) return;
  Decimal credit = (workTax * percent / Decimal(100)).round(2);
  if (limit.sign() > 0) credit = std::min(credit, (shared * limit / Decimal(100)).round(2));
  home.tax = figureMax0(home.tax - credit);
}

}  // namespace suite::pay
