#include "cvnpr/report_smoke.h"

#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/check_register.h"

namespace cvnpr {

const std::vector<ReportSmokeCase>& ReportSmokeCases() {
  static const std::vector<ReportSmokeCase> cases = {
      {"PrintTimeProof", SmokeTimeProof},
      {"PrintPRCkRegister", SmokeCheckRegister},
  };
  return cases;
}

}  // namespace cvnpr
