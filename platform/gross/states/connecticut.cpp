// Connecticut Department of Revenue Services, Form TPG-211, Withholding Calculation Rules (2026): the
// exemption (Table A) off the annual wages, the tax over the brackets (Table B), plus the phase-out
// add-back (Table C) and the benefit recapture (Table D), each an annual amount by the annual wages and
// the filing status the table serves, less the personal tax credit (Table E), a decimal of that sum.
// The amounts are the table's lines, as the clerk keys them for the year. Form CT-W4 (2026), line 3: the
// reduced withholding amount a pay period, off the period's figure. Tests: `GrossConnecticut`.
#include "platform/gross/states/connecticut.h"

#include "platform/gross/figures.h"

namespace suite::pay {

using rt::Decimal;

std::optional<Decimal> connecticutExemption(const std::vector<TaxBracket>& lines, const Decimal& annual) {
  bool kept = false;
  for (const TaxBracket& l : lines) kept = kept || l.type == kTaxLineExemption;
  if (!kept) return std::nullopt;
  const TaxBracket* at = taxStepLine(lines, annual, kTaxLineExemption);
  return at ? figureMoney(Decimal::fromDouble(at->rate, 2)) : Decimal();
}

Decimal connecticutAddedTax(const std::vector<TaxBracket>& lines, const Decimal& annual) {
  Decimal added;
  for (const std::uint8_t type : {kTaxLineAddBack, kTaxLineRecapture})
    if (const TaxBracket* at = taxStepLine(lines, annual, type)) added += figureMoney(Decimal::fromDouble(at->rate, 2));
  return added;
}

Decimal connecticutCredit(const std::vector<TaxBracket>& lines, const Decimal& annual, const Decimal& tax) {
  if (tax.sign() <= 0) return {};
  const TaxBracket* at = taxStepLine(lines, annual, kTaxLineCredit);
  return at ? tax * Decimal::fromDouble(at->rate, 6) : Decimal();
}

Decimal connecticutReducedWithholding(const Decimal& periodTax, const StateCertificateForm& form,
                                      const StateCertificate* cert) {
  if (!cert) return periodTax;
  return figureMax0(periodTax - certificateReducedWithholding(form, *cert));
}

}  // namespace suite::pay
