// New Jersey Division of Taxation, NJ-WT, Tables for Percentage Method of Withholding (rate tables A to
// E, in effect from January 1, 2021, the latest published and used for 2026), and Form NJ-W4: the
// annual wages less 1,000 for each allowance, over the rate table the certificate names ("$X plus Y %
// of the excess over $M"), divided by the pay periods. The amounts are the table's lines and fields.
#include "platform/gross/states/new_jersey.h"

#include <algorithm>

#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

char newJerseyRateLetter(const StateCertificate* certificate) {
  if (!certificate) return 0;
  const std::string letter = rt::upper(rt::clip(certificate->rateLetter));
  if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'E') return letter[0];
  const std::string status = rt::clip(certificate->filingStatus);
  if (status.empty()) return 0;
  return status == "Single" || status == "Married Separate" ? 'A' : 'B';
}

StateAnswer newJerseyTax(const StateMethodInput& in) {
  const std::vector<TaxBracket>& lines = *in.lines;
  const bool keepsRates = std::any_of(lines.begin(), lines.end(), [](const TaxBracket& l) {
    return l.type >= kTaxLineNewJerseyRateB && l.type <= kTaxLineNewJerseyRateE;
  });
  const char letter = newJerseyRateLetter(in.certificate);
  if (!keepsRates || !letter) return stateCommonTax(in);
  const auto ofType = [&](std::uint8_t type) {
    std::vector<TaxBracket> rate;
    for (const TaxBracket& l : lines)
      if (l.type == type) rate.push_back(TaxBracket{l.minimum, l.rate, kTaxLineBracket, l.amount, l.baseTax});
    return rate;
  };
  std::vector<TaxBracket> rate = ofType(static_cast<std::uint8_t>(kTaxLineNewJerseyRateA + (letter - 'A')));
  if (rate.empty() && letter == 'A') rate = ofType(kTaxLineBracket);
  // A table without the named rate's lines withholds by its own brackets, as it would without the letter.
  if (rate.empty()) return stateCommonTax(in);
  if (in.annualBase.sign() <= 0 || in.periods <= 0) return Decimal();
  const Decimal taxable = figureMax0(in.annualBase - stateExemptions(in.exemptionCount));
  return statePeriodTax(taxOverBrackets(std::move(rate), taxable, true) / Decimal(in.periods));
}

}  // namespace suite::pay
