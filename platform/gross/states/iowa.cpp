// Iowa's withholding formula with the IA W-4's total allowances in dollars (iowa.h).
#include "platform/gross/states/iowa.h"

#include "platform/gross/certificates.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer iowaTax(const StateMethodInput& in) {
  if (!in.lines || in.periods <= 0) return stateCommonTax(in);
  StateTaxInput t = stateTableInput(in);
  // Line 6 of an IA W-4 of 2024 or later: its dollars off the year's tax (the state's exemptions come
  // off the tax), in place of the count's value.
  const StateCertificateForm& form = stateCertificateForm("IA");
  if (in.certificate && form.has(CertificateField::AnnualAmount) && in.certificate->annualAmount.sign() > 0) {
    t.exemptionCount = Decimal();
    t.exemptions = in.certificate->annualAmount;
  }
  return stateTableTax(*in.lines, t);
}

}  // namespace suite::pay
