// The smoke run's cases of the FICA and local end-of-quarter reports: a setting of their own for the
// fourth quarter of the demonstration year.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/quarter/quarter_fica.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"

namespace cvnpr {

namespace {

// Adds a quarter-end setting of the type for the fourth quarter of the demonstration year and
// leaves its id in REPORTFILTER; false (with the reason) when it cannot be added.
bool qtrSmokeSetting(const char* type, const char* title, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kQuarterEndReport;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = USERID.clip();
    PRLIM.StateFederal = type;
    PRLIM.W2Year = static_cast<std::uint16_t>(kDemoYear);
    PRLIM.Quarter = 4;
    PRLIM.PrintOrder = "N";
    PRLIM.Orientation = "P";
    PRLIM.NonTaxDeductions = 12;
    PRLIM.IncludeOther = 1;
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (added) REPORTFILTER = std::to_string(id);
  return added;
}

}  // namespace

std::function<void()> SmokeFICAEndofQuarter(const std::string&, std::string& error) {
  if (!qtrSmokeSetting("F", "Smoke Run FICA", error)) return {};
  RXQUEUE.free();
  return PrintFICAEndofQuarter;
}

std::function<void()> SmokeLocalEndOfQuarter(const std::string&, std::string& error) {
  if (!qtrSmokeSetting("L", "Smoke Run Local", error)) return {};
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Local Quarter End Report.pdf");
  return PrintLocalEndOfQuarter;
}

}  // namespace cvnpr
