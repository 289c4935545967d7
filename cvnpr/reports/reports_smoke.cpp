// The smoke run's settings of the earnings, distribution, payroll summary and deduction reports on the
// demonstration year (the first quarter's paychecks).
#include <map>
#include <string>

#include "cvnpr/checks/demo_year.h"
#include "cvnpr/reports/reports.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"

namespace cvnpr {

namespace {

// Adds a setting of the report `name`; `fill` sets its options. Answers its id, 0 with `error` set.
template <class Fill>
unsigned long smokeSetting(const char* name, const char* title, std::string& error, Fill fill) {
  fw::access(PRLIM.file()).Open();
  fw::access(LL.file()).Open();
  db::clear(PRLIM.file());
  bool added = db::primeAutoNumber(PRLIM.KEYLIMITID);
  if (added) {
    PRLIM.Report = name;
    PRLIM.ReportTitle = title;
    PRLIM.UserID = USERID.clip();
    PRLIM.Orientation = "P";
    fill();
    added = db::add(PRLIM.file());
  }
  const unsigned long id = added ? static_cast<unsigned long>(PRLIM.LimitID) : 0;
  if (!added) error = "the setting cannot be added: " + rt::error();
  fw::access(LL.file()).Close();
  fw::access(PRLIM.file()).Close();
  return id;
}

std::function<void()> smokeEarnings(const char* format, const char* title, std::string& error) {
  const unsigned long id = smokeSetting(kEarningsReport, title, error, [format] {
    PRLIM.LabelFormat = format;
    PRLIM.PaidEarnings = PRLIM.UnpaidEarnings = 1;
    PRLIM.PrintInactive = 1;
    PRLIM.PrintOrder = "A";
    PRLIM.SelectedCheckDates = 1;
    PRLIM.CheckDateFrom = rt::date(1, 1, kDemoYear);
    PRLIM.CheckDateTo = rt::date(3, 31, kDemoYear);
    PRLIM.DateFrom = PRLIM.CheckDateFrom;
    PRLIM.DateTo = rt::date(1, 31, kDemoYear);
    PRLIM.IncludeOther = PRLIM.DeferredCompensation = PRLIM.IncludeDeductionSummary = 1;
    PRLIM.WCReportType = 1;
    PRLIM.FieldList = std::string(format) == "M" ? "Smoke run notes: January pay periods." : "";
  });
  if (!id) return {};
  DECIMALVARIABLE = rt::Decimal(static_cast<long>(id));
  return PRINTPREARNINGSSERVER;
}

}  // namespace

std::function<void()> SmokeEarningsDetail(const std::string&, std::string& error) {
  return smokeEarnings("D", "Smoke Run Earnings Detail", error);
}
std::function<void()> SmokeTransDistribution(const std::string&, std::string& error) {
  return smokeEarnings("A", "Smoke Run Distribution", error);
}
std::function<void()> SmokePayrollSummary(const std::string&, std::string& error) {
  return smokeEarnings("M", "Smoke Run Payroll Summary", error);
}

std::function<void()> SmokeDeductionReport(const std::string&, std::string& error) {
  // the deduction most paychecks carry
  fw::access(PRTRD.file()).Open();
  std::map<int, long> used;
  db::clear(PRTRD.file());
  if (db::set(PRTRD.file()))
    while (db::next(PRTRD.file())) ++used[PRTRD.DedNumber];
  fw::access(PRTRD.file()).Close();
  int most = 0;
  long count = 0;
  for (const auto& [d, n] : used)
    if (n > count) most = d, count = n;
  const unsigned long id = smokeSetting("Deduction Report", "Smoke Run Deductions", error, [most] {
    PRLIM.PrintInactive = PRLIM.OtherIncome = 1;
    PRLIM.PrintOrder = "A";
    PRLIM.Quarter = 6;
    PRLIM.DateFrom = rt::date(1, 1, kDemoYear);
    PRLIM.DateTo = rt::date(3, 31, kDemoYear);
    PRLIM.W2Year = static_cast<std::uint16_t>(kDemoYear);
    PRLIM.IncludeEarningsSummary = 1;
    PRLIM.LocalTax = 1;
    PRLIM.RefTo = rt::Decimal(static_cast<long>(most));
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    LL.FieldName = "Deduction";
    LL.NumericValue = static_cast<std::uint32_t>(most);
    db::add(LL.file());
  });
  if (!id) return {};
  REPORTFILTER = std::to_string(id);
  return PrintDeductionReport;
}

}  // namespace cvnpr
