// The union reports' cases of the smoke run: a saved setting of each on the demonstration year.
#include <functional>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/union/union_report_work.h"
#include "cvnpr/union/union_reports.h"
#include "cvnpr/union/union_smoke.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"

namespace cvnpr {
namespace {

// Adds a setting of `report` and answers `print` with REPORTFILTER naming it.
std::function<void()> unsSetting(const char* report, const char* title, const std::function<void()>& fill,
                                 void (*print)(), std::string& error) {
  fw::access(PRLIM.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = report;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = USERID.clip();
    PRLIM.Orientation = "P";
    fill();
    added = db::add(PRLIM.file());
  }
  const unsigned long id = PRLIM.LimitID;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(PRLIM.file()).Close();
  if (!added) return {};
  REPORTFILTER = std::to_string(id);
  return print;
}

// December of the demonstration year, by period end date.
void unsDecember() {
  PRLIM.SelectedDates = 1;
  PRLIM.Groups = "Period End Date";
  PRLIM.DateFrom = rt::date(12, 1, kDemoYear);
  PRLIM.DateTo = rt::date(12, 31, kDemoYear);
}

}  // namespace

std::function<void()> SmokeUnionSummary(const std::string&, std::string& error) {
  return unsSetting(kUnionMonthEndReport, "December Summary", [] {
    unsDecember();
    PRLIM.ReportType = "S";
    PRLIM.PrintOrder = "E";
    PRLIM.ReportBasedOn = "A";
  }, PRINTPRUNIONSERVER, error);
}

std::function<void()> SmokeUnionDetail(const std::string&, std::string& error) {
  return unsSetting(kUnionMonthEndReport, "December Detail", [] {
    unsDecember();
    PRLIM.ReportType = "D";
    PRLIM.PrintOrder = "E";
    PRLIM.ReportBasedOn = "A";
  }, PRINTPRUNIONSERVER, error);
}

std::function<void()> SmokeUnionByFringe(const std::string&, std::string& error) {
  return unsSetting(kUnionMonthEndReport, "December by Fringe", [] {
    unsDecember();
    PRLIM.ReportType = "D";
    PRLIM.PrintOrder = "F";
    PRLIM.IncludeFringes = 1;
  }, PrintPRUnionReportByFringe, error);
}

std::function<void()> SmokeUnionWeekly(const std::string&, std::string& error) {
  // the period end of the year's last paycheck with union transactions
  long periodEnd = 0;
  fw::access(PRUNTR.file()).Open();
  fw::access(PRTR.file()).Open();
  db::clear(PRUNTR.file());
  if (db::set(PRUNTR.file()))
    while (db::next(PRUNTR.file())) {
      PRTR.TransID = PRUNTR.TransID;
      if (db::get(PRTR.KEYTRANSID) && long(PRTR.PeriodEndDate) > periodEnd) periodEnd = PRTR.PeriodEndDate;
    }
  fw::access(PRTR.file()).Close();
  fw::access(PRUNTR.file()).Close();
  return unsSetting(kUnionWeeklyReport, "Last Week", [periodEnd] {
    PRLIM.DateFrom = periodEnd;
    PRLIM.PrintOrder = "E";
  }, PrintPRWeeklyUnionSummary, error);
}

std::function<void()> SmokeUnionTransactions(const std::string&, std::string& error) {
  return unsSetting(kUnionTransListReport, "December Transactions", [] { unsDecember(); }, PrintPRUnTran, error);
}

std::function<void()> SmokeUnionFringes(const std::string&, std::string& error) {
  return unsSetting(kUnionFringeListReport, "Every Table", [] { PRLIM.IncludeOther = 1; }, PrintPRFringe, error);
}

}  // namespace cvnpr
