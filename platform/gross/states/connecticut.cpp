// Connecticut's withholding: the common method with the CT-W4's line 3 (connecticut.h).
#include "platform/gross/states/connecticut.h"

#include "platform/gross/certificates.h"
#include "platform/gross/figures.h"
#include "platform/gross/states/common.h"

namespace suite::pay {

using rt::Decimal;

StateAnswer connecticutTax(const StateMethodInput& in) {
  StateAnswer answer = stateCommonTax(in);
  if (!answer.missing.empty() || !in.certificate) return answer;
  answer.tax = figureMax0(answer.tax - certificateReducedWithholding(stateCertificateForm("CT"), *in.certificate));
  return answer;
}

}  // namespace suite::pay
