// Smoke cases of the employee listings: a setting on the demonstration company for each report.
#include <string>

#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"

namespace cvnpr {

std::function<void()> SmokeEmployeeListing(const std::string& kind, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kEmployeeListReport;
    PRLIM.ReportTitle = "Smoke Run " + kind;
    PRLIM.UserID = USERID.clip();
    PRLIM.PrintOrder = "A";
    PRLIM.OtherIncome = 1;
    PRLIM.W2Year = static_cast<std::uint16_t>(rt::year(rt::today()));
    PRLIM.Quarter = 1;
    PRLIM.Orientation = "P";
    PRLIM.ReportBasedOn = "N";
    PRLIM.Labor = PRLIM.Material = PRLIM.Subcontract = 1;
    if (kind == "full") {
      PRLIM.IncludeAddressInfo = PRLIM.IncludePersonalData = PRLIM.IncludeEarningsSummary = 1;
      PRLIM.IncludeDeductionSummary = PRLIM.IncludeStatesSummary = 1;
      PRLIM.IncludeOther = PRLIM.DeferredCompensation = 1;
      PRLIM.IncludeGL = 2;
    } else if (kind == "address") {
      PRLIM.IncludeAddressInfo = 1;
    } else if (kind == "phone") {
      PRLIM.SelectedCertID = 1;
    } else if (kind != "names") {
      PRLIM.PriorYear = 1;
      PRLIM.LabelFormat = kind;   // a stock
    }
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  return [id] {
    fw::access(PRLIM.file()).Open();
    db::clear(PRLIM.file());
    PRLIM.LimitID = static_cast<std::uint32_t>(id);
    if (db::get(PRLIM.KEYLIMITID)) {
      REPORTFILTER = std::to_string(id);
      PRINTEMPLOYEELISTSERVER();
    }
    fw::access(PRLIM.file()).Close();
  };
}

}  // namespace cvnpr
