// Social Security and Medicare: a paycheck's or a hand check's wages alike; a paycheck's taxes at the
// company's rates of the check's year (a hand check keeps the taxes it was written with).
#include "platform/gross/social.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

void socialSecurityAndMedicare(EntryContext& c) {
  if (!c.company || PRE.FICA == 0) return;
  PayResult& r = c.r;
  const FederalRates& rates = c.rates;
  Decimal ssBase = c.wages.ss;
  if (rates.ssLimit.sign() > 0) ssBase = std::min(ssBase, figureMax0(rates.ssLimit - c.ytd.ss));
  r.ssWages = ssBase;
  Decimal mcBase = c.wages.mc;
  if (rates.mcLimit.sign() > 0) mcBase = std::min(mcBase, figureMax0(rates.mcLimit - c.ytd.mc));
  r.mcWages = mcBase;
  // A US employee's own withholding rate; an employee of a province pays the pension plan's
  // contribution rate, which the Canadian settings keep in the employer rate's field.
  r.ss = figurePercent(ssBase, c.province ? rates.ssEmployer : rates.ssEmployee);
  r.mc = figurePercent(mcBase, rates.mcRate);
  // The additional Medicare tax on the year's Medicare wages above the threshold.
  const Decimal threshold = rates.mcAdditionalThreshold;
  if (!rates.mcAdditionalRate.isZero() && threshold.sign() > 0) {
    const Decimal over = figureMax0(c.ytd.mc + mcBase - std::max(threshold, c.ytd.mc));
    c.addMc = figurePercent(over, rates.mcAdditionalRate);
  }
}

}  // namespace suite::pay
