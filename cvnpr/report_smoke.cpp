#include "cvnpr/report_smoke.h"

#include "cvnpr/batches/batches.h"
#include "cvnpr/quarter/quarter_fed.h"

namespace cvnpr {

const std::vector<ReportSmokeCase>& ReportSmokeCases() {
  static const std::vector<ReportSmokeCase> cases = {
      {"PrintTimeProof", SmokeTimeProof},
      {"PrintFedEndOfQuarter", SmokeFedEndOfQuarter},
  };
  return cases;
}

}  // namespace cvnpr
