// The smoke run's cases of the utilization reports: March of the demonstration year by certified
// codes, by employee and by construction trade (combined, the government form by classification,
// regular and overtime hours apart).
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

namespace {

// Adds a March setting of the type and returns the run of it through the dispatcher.
std::function<void()> smokeUtilization(const char* type, const char* title, unsigned classField, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = "EEO";
    PRLIM.ReportTitle = title;
    PRLIM.UserID = USERID.clip();
    PRLIM.ReportType = type;
    PRLIM.ReportBasedOn = "C";
    PRLIM.Orientation = std::string(type) == "E" ? "P" : "L";
    PRLIM.Quarter = static_cast<std::uint8_t>(classField);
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

}  // namespace

std::function<void()> SmokeUtilizationByEmployee(const std::string&, std::string& error) {
  return smokeUtilization("E", "Smoke Run Utilization", 0, error);
}

std::function<void()> SmokeUtilizationByTrade(const std::string&, std::string& error) {
  return smokeUtilization("C", "Smoke Run Utilization by Trade", 0, error);
}

std::function<void()> SmokeUtilizationForm(const std::string&, std::string& error) {
  return smokeUtilization("U", "Smoke Run Utilization Form", 16, error);
}

std::function<void()> SmokeUtilizationOvertime(const std::string&, std::string& error) {
  return smokeUtilization("S", "Smoke Run Utilization Overtime", 0, error);
}

}  // namespace cvnpr
