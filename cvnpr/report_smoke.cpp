#include "cvnpr/report_smoke.h"

#include "cvnpr/batches/batches.h"
#include "cvnpr/quarter/quarter_fica.h"

namespace cvnpr {

const std::vector<ReportSmokeCase>& ReportSmokeCases() {
  static const std::vector<ReportSmokeCase> cases = {
      {"PrintTimeProof", SmokeTimeProof},
      {"PrintFICAEndofQuarter", SmokeFICAEndofQuarter},
      {"PrintLocalEndOfQuarter", SmokeLocalEndOfQuarter},
  };
  return cases;
}

}  // namespace cvnpr
