#include "cvnpr/report_smoke.h"

#include "cvnpr/batches/batches.h"

namespace cvnpr {

const std::vector<ReportSmokeCase>& ReportSmokeCases() {
  static const std::vector<ReportSmokeCase> cases = {
      {"PrintTimeProof", SmokeTimeProof},
  };
  return cases;
}

}  // namespace cvnpr
