// Connecticut's withholding: the common method with the CT-W4's line 3 (connecticut.h).
#include "platform/gross/states/connecticut.h"

#include <optional>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/certificates.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

namespace {

// The exemption of the wages' line where the table keeps exemption lines: it stands in place of the
// employee's exemptions, and 0 where no line holds the wages; none without such lines.
std::optional<Decimal> connecticutExemption(const std::vector<TaxBracket>& lines, const Decimal& annual) {
  bool kept = false;
  for (const TaxBracket& l : lines) kept = kept || l.type == kTaxLineExemption;
  if (!kept) return std::nullopt;
  const TaxBracket* at = taxStepLine(lines, annual, kTaxLineExemption);
  return at ? figureMoney(Decimal::fromDouble(at->rate, 2)) : Decimal();
}

// What the phase-out add-back and benefit recapture lines add to the annual tax: the amount of the line
// holding the annual wages, of each type.
Decimal connecticutAddedTax(const std::vector<TaxBracket>& lines, const Decimal& annual) {
  Decimal added;
  for (const std::uint8_t type : {kTaxLineAddBack, kTaxLineRecapture})
    if (const TaxBracket* at = taxStepLine(lines, annual, type)) added += figureMoney(Decimal::fromDouble(at->rate, 2));
  return added;
}

// What the personal tax credit lines take off the annual tax: the decimal of the line holding the
// annual wages times the tax; nothing on a tax of 0 or a table without credit lines.
Decimal connecticutCredit(const std::vector<TaxBracket>& lines, const Decimal& annual, const Decimal& tax) {
  if (tax.sign() <= 0) return {};
  const TaxBracket* at = taxStepLine(lines, annual, kTaxLineCredit);
  return at ? tax * Decimal::fromDouble(at->rate, 6) : Decimal();
}

// Tables C and D added to the tax over the brackets (Table B), less Table E's credit of that.
Decimal connecticutTaxAdjusted(const std::vector<TaxBracket>& lines, const Decimal& annual, const Decimal& tax) {
  const Decimal added = tax + connecticutAddedTax(lines, annual);
  return added - connecticutCredit(lines, annual, added);
}

}  // namespace

StateAnswer connecticutTax(const StateMethodInput& in) {
  if (!in.lines) return Decimal();
  StateTaxInput t = stateTableInput(in);
  t.ownExemption = &connecticutExemption;
  t.ownTaxAdjusted = &connecticutTaxAdjusted;
  StateAnswer answer = stateTableTax(*in.lines, t);
  if (!answer.missing.empty() || !in.certificate) return answer;
  answer.tax = figureMax0(answer.tax - certificateReducedWithholding(stateCertificateForm("CT"), *in.certificate));
  return answer;
}

}  // namespace suite::pay
