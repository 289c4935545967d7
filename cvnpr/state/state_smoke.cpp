// The smoke run's cases of the state quarter-end reports: a state setting of each layout for the
// first quarter of the demonstration year, every state, with the employee counts.
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/quarter/quarter_data.h"
#include "cvnpr/state/state_reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"

namespace cvnpr {

namespace {

// Adds a state setting of the format and leaves its id in REPORTFILTER and the row in PRLIM, as
// the dispatcher would; false (with the reason) when it cannot be added.
bool strepSmokeSetting(const char* format, const char* title, std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = kQuarterEndReport;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = USERID.clip();
    PRLIM.StateFederal = "S";
    PRLIM.ReportType = format;
    PRLIM.W2Year = static_cast<std::uint16_t>(kDemoYear);
    PRLIM.Quarter = 1;
    PRLIM.PrintOrder = "N";
    PRLIM.Orientation = "P";
    PRLIM.NonTaxDeductions = 12;
    PRLIM.OtherIncome = 1;
    PRLIM.IncludeAddress = 1;
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (added) {
    REPORTFILTER = std::to_string(id);
    PDFFILENAME = rt::joinPath(DATAPATH.clip(), "State Quarter End Report.pdf");
    QuarterEnd().DAYOFMONTHPROMPT = CountDayLabel(12);
  }
  return added;
}

}  // namespace

std::function<void()> SmokeStateEndofQuarter(const std::string&, std::string& error) {
  if (!strepSmokeSetting("1", "Smoke Run State Standard", error)) return {};
  return PrintStateEndofQuarter;
}

std::function<void()> SmokeStateEndofQuarter2(const std::string&, std::string& error) {
  if (!strepSmokeSetting("2", "Smoke Run Earnings Register", error)) return {};
  return PrintStateEndofQuarter2;
}

std::function<void()> SmokeStateEndofQuarter3(const std::string&, std::string& error) {
  if (!strepSmokeSetting("3", "Smoke Run State Unemployment", error)) return {};
  return PrintStateEndofQuarter3;
}

}  // namespace cvnpr
