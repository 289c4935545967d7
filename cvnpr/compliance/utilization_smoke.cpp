// The smoke run's case of the utilization report by employee: March of the demonstration year by
// certified codes.
#include <functional>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/compliance/utilization.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"

namespace cvnpr {

std::function<void()> SmokeUtilizationByEmployee(const std::string&, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = "EEO";
    PRLIM.ReportTitle = "Smoke Run Utilization";
    PRLIM.UserID = USERID.clip();
    PRLIM.ReportType = "E";
    PRLIM.ReportBasedOn = "C";
    PRLIM.Orientation = "P";
    PRLIM.SelectedDates = 1;
    PRLIM.DateFrom = rt::date(3, 1, kDemoYear);
    PRLIM.DateTo = rt::date(3, 31, kDemoYear);
    PRLIM.IncludePersonalData = 1;
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  return [id] {
    fw::access(PRLIM.file()).Open();
    PRLIM.LimitID = id;
    db::get(PRLIM.KEYLIMITID);
    REPORTFILTER = std::to_string(id);
    PrintEEOReport();
    fw::access(PRLIM.file()).Close();
  };
}

}  // namespace cvnpr
