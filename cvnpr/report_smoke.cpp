#include "cvnpr/report_smoke.h"

#include "cvnpr/batches/batches.h"
#include "cvnpr/checks/check_register.h"
#include "cvnpr/quarter/quarter_fed.h"

namespace cvnpr {

const std::vector<ReportSmokeCase>& ReportSmokeCases() {
  static const std::vector<ReportSmokeCase> cases = {
      {"PrintTimeProof", SmokeTimeProof},
      {"PrintPRCkRegister", SmokeCheckRegister},
      {"PrintFedEndOfQuarter", SmokeFedEndOfQuarter},
  };
  return cases;
}

}  // namespace cvnpr
