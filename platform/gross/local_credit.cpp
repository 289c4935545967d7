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

bool localScheduleHas(const std::vector<TaxBracket>& schedule, std::uint8_t type) {
  return std::any_of(schedule.begin(), schedule.end(), [type](const TaxBracket& l) { return l.type == type; });
}

bool localIsWorkLocality(const std::string& id, const std::vector<TaxBracket>& lines) {
  const PRLOCAL_Record keep = PRLO.record();
  PRLO.LocalID = id;
  const bool district = getLocalityRow() && PRLO.TaxType == 3;
  PRLO.record() = keep;
  return !district && !localHasFlatAmount(lines);
}

namespace {

// A locality's lines as the posting keeps them with its row, else read into `read`.
const std::vector<TaxBracket>& localCreditLinesOf(const std::string& id, std::vector<TaxBracket>& read) {
  if (const std::vector<TaxBracket>* kept = keptLocalityLines(id)) return *kept;
  return read = taxLocalAllLines(id);
}

// The wages of `id` on the lines that carry `other` too.
Decimal localCreditShared(const PayResult& r, const std::string& id, const std::string& other) {
  Decimal shared;
  for (const PayLineOut& o : r.lines)
    if (o.carriesLocality(id) && o.carriesLocality(other)) shared += o.localWagesOf(id);
  return shared;
}

// `whole`'s part of `part` over `of` (all of it where the part is all).
Decimal localCreditPart(const Decimal& whole, const Decimal& part, const Decimal& of) {
  if (of.isZero() || part >= of) return whole;
  return (whole * part / of).round(2);
}

}  // namespace

void localResidentRateLessWork(PayResult& r, const std::string& residence) {
  if (residence.empty()) return;
  std::size_t k = 0;
  while (k < r.localities.size() && rt::upper(r.localities[k].id) != rt::upper(residence)) ++k;
  if (k == r.localities.size()) return;
  PayResult::Local& home = r.localities[k];
  std::vector<TaxBracket> read;
  const std::vector<TaxBracket> homeLines = localCreditLinesOf(home.id, read);
  const TaxBracket* rule = nullptr;
  const TaxBracket* own = nullptr;  // its rate: its first bracket's
  for (const TaxBracket& l : homeLines) {
    if (l.type == kLocalLineResidentRateLessWork) rule = &l;
    if (l.type == kTaxLineBracket && (!own || l.minimum < own->minimum)) own = &l;
  }
  if (!rule || home.wages.isZero() || home.tax.sign() <= 0) return;
  // The rate it takes off at most (its non-resident rate); 0: the work locality's whole rate.
  const Decimal limit = Decimal::fromDouble(rule->rate, 4);
  const Decimal ownRate = own ? Decimal::fromDouble(own->rate, 4) : Decimal();
  // Its tax and the credit are not rounded apart: its exact tax less the credit is rounded once, the
  // one figure withheld.
  const Decimal homeExact = home.exact.isZero() ? home.tax : home.exact;
  const auto partOf = [](const Decimal& whole, const Decimal& part, const Decimal& of) {
    return of.isZero() || part >= of ? whole : whole * part / of;
  };
  Decimal credit;
  for (std::size_t w = 0; w < r.localities.size(); ++w) {
    const PayResult::Local& work = r.localities[w];
    if (w == k || work.wages.isZero() || work.tax.sign() <= 0) continue;
    if (!localIsWorkLocality(work.id, localCreditLinesOf(work.id, read))) continue;
    const Decimal homeShared = localCreditShared(r, home.id, work.id);
    if (homeShared.sign() <= 0) continue;
    // the work locality's tax withheld on the wages they share
    Decimal off = partOf(work.tax, localCreditShared(r, work.id, home.id), work.wages);
    // at most its own tax on them at the limit's rate in place of its own
    if (limit.sign() > 0 && ownRate.sign() > 0)
      off = std::min(off, partOf(homeExact, homeShared, home.wages) * limit / ownRate);
    credit += off;
  }
  home.exact = figureMax0(homeExact - credit);
  home.tax = figureMoney(home.exact);
}

void localResidenceCredits(PayResult& r, const std::string& residence) {
  if (residence.empty()) return;
  std::size_t k = 0;
  while (k < r.localities.size() && rt::upper(r.localities[k].id) != residence) ++k;
  if (k == r.localities.size()) return;
  PayResult::Local& home = r.localities[k];
  std::vector<TaxBracket> read;
  const std::vector<TaxBracket> homeLines = localCreditLinesOf(home.id, read);
  if (localScheduleHas(homeLines, kLocalLineResidenceTaxFirst)) {
    // Its tax first: each work locality withholds on the wages they share only what its tax on them
    // exceeds the residence's tax on them.
    for (std::size_t w = 0; w < r.localities.size(); ++w) {
      PayResult::Local& work = r.localities[w];
      if (w == k || work.wages.isZero() || home.wages.isZero()) continue;
      if (!localIsWorkLocality(work.id, localCreditLinesOf(work.id, read))) continue;
      const Decimal workOn = localCreditPart(work.tax, localCreditShared(r, work.id, home.id), work.wages);
      const Decimal homeOn = localCreditPart(home.tax, localCreditShared(r, home.id, work.id), home.wages);
      work.tax = figureMax0(work.tax - std::min(workOn, homeOn));
    }
    return;
  }
  const TaxBracket* rule = localResidenceCreditLine(homeLines);
  if (!rule) return;  // it gives its residents no credit
  const Decimal percent = Decimal::fromDouble(rule->rate, 6), limit = rule->amount;
  // The wages its lines share with a work locality, and that locality's tax on them (its tax over its
  // wages by the shared lines' local wages). The credit and the residence's tax are not rounded apart:
  // its tax on the week less the credit is rounded once, as the tax withheld (the Ohio cities' credit
  // sections: the tax paid the other city, at most this city's tax on that income, comes off this city's
  // tax; the employer withholds one figure).
  Decimal shared, workTax;
  for (std::size_t w = 0; w < r.localities.size(); ++w) {
    if (w == k) continue;
    const PayResult::Local& work = r.localities[w];
    if (!localIsWorkLocality(work.id, localCreditLinesOf(work.id, read))) continue;
    Decimal both;
    for (const PayLineOut& o : r.lines)
      if (o.carriesLocality(home.id) && o.carriesLocality(work.id)) both += o.localWages;
    if (both.isZero() || work.wages.isZero()) continue;
    shared += both;
    workTax += both >= work.wages ? work.tax : work.tax * both / work.wages;
  }
  if (workTax.isZero()) return;
  Decimal credit = workTax * percent / Decimal(100);
  if (limit.sign() > 0) credit = std::min(credit, shared * limit / Decimal(100));
  const Decimal homeExact = home.exact.isZero() ? home.tax : home.exact;
  home.exact = figureMax0(homeExact - credit);
  home.tax = figureMoney(home.exact);
}

}  // namespace suite::pay
