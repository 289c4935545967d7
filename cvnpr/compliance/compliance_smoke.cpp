// The smoke run's cases of the certified payroll: two weeks of the demonstration year's certified jobs
// with the data-transfer file written into the files folder, then the WH-347 statements of compliance
// of the same run; the same weeks on Form WH-347, then its statements.
#include <functional>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/compliance/compliance.h"
#include "cvnpr/frame/kept_path.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"

namespace cvnpr {

namespace {

// The last day of the demonstration year's first week of March that has certified work.
long crtSmokeWeekEnd() {
  fw::access(PRDET.file()).Open();
  long end = 0;
  db::clear(PRDET.file());
  PRDET.JobID = "2601";
  if (db::set(PRDET.KEYJOBID, PRDET.KEYJOBID))
    while (db::next(PRDET.file()) && PRDET.JobID.clip() == "2601")
      if (!PRDET.CertID.clip().empty() && rt::month(PRDET.Date) == 3) {
        end = PRDET.PeriodEndDate;
        break;
      }
  fw::access(PRDET.file()).Close();
  return end;
}

unsigned long g_crtSmokeSetting = 0;

}  // namespace

std::string CertifiedSmokeCsvName() { return "612345678_001.csv"; }

namespace {

// Two weeks of the certified jobs in the layout `type` ("C" with the data-transfer file, "W" the form).
std::function<void()> crtSmokeRun(const std::string& files, const char* type, std::string& error) {
  const long end = crtSmokeWeekEnd();
  if (!end) {
    error = "the demonstration year has no certified work in March";
    return {};
  }
  const bool traditional = std::string(type) == "C";
  // the folder as the setting keeps it (relative to the company folder when it lies in it), never cut
  const KeptPath folder = KeepPath(files, PRLIM.W2Filename.size());
  if (traditional && !folder.fits) {
    error = "the files folder's name is too long for a certified setting: " + files;
    return {};
  }
  // the day's numbering starts again: the file of this run is the first
  if (traditional)
    for (const rt::DirEntry& e : rt::listFolder(rt::joinPath(files, "612345678_*.csv"))) rt::removeFile(rt::joinPath(files, e.name));
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = "Certified";
    PRLIM.ReportTitle = traditional ? "Smoke Run Certified Payroll" : "Smoke Run Form WH-347";
    PRLIM.UserID = USERID.clip();
    PRLIM.ReportType = type;
    // two weeks numbered from 12: no payroll number is offered to move on
    PRLIM.DateFrom = end;
    PRLIM.DateTo = end + 7;
    PRLIM.W2Year = 12;
    PRLIM.PrintInactive = 1;
    PRLIM.IncludeDeductionSummary = 1;
    PRLIM.Material = traditional ? 1 : 0;
    PRLIM.W2Filename = folder.fits ? folder.kept : std::string();
    PRLIM.General = 2;
    added = db::add(PRLIM.file());
  }
  g_crtSmokeSetting = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  return [] {
    fw::access(PRLIM.file()).Open();
    PRLIM.LimitID = g_crtSmokeSetting;
    db::get(PRLIM.KEYLIMITID);
    REPORTFILTER = std::to_string(g_crtSmokeSetting);
    PRINTCERTSERVER();
    fw::access(PRLIM.file()).Close();
  };
}

}  // namespace

std::function<void()> SmokeCertifiedPayroll(const std::string& files, std::string& error) {
  return crtSmokeRun(files, "C", error);
}

std::function<void()> SmokeCertifiedPayrollForm(const std::string& files, std::string& error) {
  return crtSmokeRun(files, "W", error);
}

std::function<void()> SmokeStatementOfCompliance(const std::string&, std::string& error) {
  if (!g_crtSmokeSetting) {
    error = "the certified payroll's case did not run first";
    return {};
  }
  REPORTFILTER = std::to_string(g_crtSmokeSetting);
  return PrintCompliance347;
}

}  // namespace cvnpr
