// Missouri's withholding and its MO W-4C (missouri.h).
#include "platform/gross/states/missouri.h"

#include "platform/gross/residence.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

bool missouriAffidavitKept(const StateCertificate* certificate) {
  return certificate && certificate->allowances[1] == 1;
}

StateAnswer missouriTax(const StateMethodInput& in) {
  if (missouriAffidavitKept(in.certificate) && employeeResidence() == "MO") return rt::Decimal();
  return stateCommonTax(in);
}

}  // namespace suite::pay
