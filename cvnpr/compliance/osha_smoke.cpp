// The smoke run's cases of the OSHA forms on the demonstration year: the 300 log on letter paper, the
// 300A summary on legal paper and the 301 incident report of the year's cases.
#include <functional>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/compliance/osha.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"

namespace cvnpr {

namespace {

// Adds an OSHA setting of the demonstration year and answers the run that prints it with `form`.
std::function<void()> oshaSmokeCase(const char* type, const char* paper, void (*form)(), std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = "OSHA";
    PRLIM.ReportTitle = "Smoke Run OSHA Forms";
    PRLIM.UserID = USERID.clip();
    PRLIM.ReportType = type;
    PRLIM.W2Year = static_cast<std::uint16_t>(kDemoYear);
    PRLIM.Orientation = paper;
    PRLIM.SelectedDates = std::string(type) == "301" ? 1 : 0;
    PRLIM.DateFrom = rt::date(1, 1, kDemoYear);
    PRLIM.DateTo = rt::date(12, 31, kDemoYear);
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  return [id, form] {
    REPORTFILTER = std::to_string(id);
    DECIMALVARIABLE = rt::Decimal(0);
    OshaUserDefinedLimits = 0;
    form();
  };
}

}  // namespace

std::function<void()> SmokeOshaLog(const std::string&, std::string& error) {
  return oshaSmokeCase("300", "N", PrintOSHAForm300Letter, error);
}
std::function<void()> SmokeOshaSummary(const std::string&, std::string& error) {
  return oshaSmokeCase("300", "W", PrintOSHAForm300a, error);
}
std::function<void()> SmokeOshaIncident(const std::string&, std::string& error) {
  return oshaSmokeCase("301", "N", PrintOSHAForm301, error);
}

}  // namespace cvnpr
