// Comptroller of Maryland, Maryland Employer Withholding Guide, percentage method (2025, revised for
// H.B. 352; the latest found), with the local income tax of the employee's county of residence (or the
// special nonresident tax) on the same net taxable wages. Tests: `GrossMaryland`.
#include "platform/gross/states/maryland.h"

#include "platform/gross/certificates.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"
#include "platform/data/tables.h"
#include "platform/rt/strings.h"

namespace suite::pay {

using rt::Decimal;

long marylandCountyNumber(const std::string& county) {
  const CertificateEntry* e = stateCertificateForm("MD").entry(CertificateField::FilingStatus);
  if (!e || county.empty()) return 0;
  for (std::size_t i = 0; i < e->choices.size(); ++i)
    if (rt::equalNoCase(e->choices[i], county)) return static_cast<long>(i) + 1;
  return 0;
}

std::string marylandMissing(const StateMethodInput& in) {
  if (!in.lines || !in.certificate) return {};
  const long county = marylandCountyNumber(in.certificate->filingStatus);
  if (county <= 0) return {};
  for (const TaxBracket& l : *in.lines)
    if (l.type == kTaxLineMarylandCounty && l.amount == Decimal(county)) return {};
  return "the withholding table " + std::to_string(PRTT.TableID) + " (\"" + PRTT.TableName.clip() +
         "\") has no local tax of the county \"" + in.certificate->filingStatus +
         "\" the employee's MW507 names: give the employee one of the tables the program carries for Maryland, or "
         "correct the county on the employee's State tab";
}

StateAnswer marylandTax(const StateMethodInput& in) {
  if (std::string missing = marylandMissing(in); !missing.empty()) return StateAnswer::lacking(std::move(missing));
  if (!in.lines || in.periods <= 0 || in.annualBase.sign() <= 0) return Decimal();
  const Decimal taxable =
      in.annualBase - stateStandardDeduction(in.annualWages) - stateExemptions(in.exemptionCount);
  if (taxable.sign() <= 0) return Decimal();
  const long county = in.certificate ? marylandCountyNumber(in.certificate->filingStatus) : 0;
  std::vector<TaxBracket> state, local;
  for (const TaxBracket& l : *in.lines) {
    if (l.type == kTaxLineBracket) state.push_back(l);
    if (l.type == kTaxLineMarylandCounty && county > 0 && l.amount == Decimal(county))
      local.push_back({l.minimum, l.rate, kTaxLineBracket, {}, l.baseTax});
  }
  const Decimal annual = taxOverBrackets(state, taxable, PRS.Cumulative != 0) +
                         (local.empty() ? Decimal() : taxOverBrackets(local, taxable, true));
  return statePeriodTax(annual / Decimal(in.periods));
}

}  // namespace suite::pay
