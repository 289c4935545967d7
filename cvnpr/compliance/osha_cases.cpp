// The OSHA forms' selection of employees and cases, the year's totals and the 300A workforce figures.
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "cvnpr/compliance/compliance_run.h"
#include "cvnpr/compliance/osha.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"

namespace cvnpr {

std::uint8_t OshaUserDefinedLimits = 0;
OshaCaseTotals OshaLastLogTotals;

bool OshaEmployeeSelected(std::uint16_t employee) {
  if (PRLIM.SelectedEmployees == 1 && (employee < PRLIM.EmployeeFrom || employee > PRLIM.EmployeeTo)) return false;
  if (PRLIM.SelectedEmployees == 2) {
    db::clear(LL.file());
    LL.LimitFile = "PRLimits";
    LL.LimitID = PRLIM.LimitID;
    LL.FieldName = "EmployeeID";
    LL.NumericValue = employee;
    if (!db::get(LL.KEYNUMERIC)) return false;
  }
  db::clear(PRE.file());
  PRE.EmployeeID = employee;
  if (!db::get(PRE.KEYEMPLOYEEID)) return false;
  // the employee in the PRE buffer meets the setting's "PREmpUD" conditions
  return OshaUserDefinedLimits != 1 || UserFieldConditions(PRLIM.LimitID, "PREmpUD").met(PRE.file());
}

std::vector<OshaCase> OshaLogCases(std::vector<OshaCase>* undated) {
  std::vector<OshaCase> cases;
  const long year = PRLIM.W2Year;
  db::clear(PREH.file());
  if (db::set(PREH.file()))
    while (db::next(PREH.file())) {
      if (PREH.CaseNo.clip().empty()) continue;
      // The log of a year holds the cases that occurred in it (by the date of injury or onset).
      const long date = PREH.Date;
      if (date != 0 && rt::year(date) != year) continue;
      OshaCase c;
      c.employee = PREH.EmployeeID;
      c.record = PREH.RecordID;
      c.caseNo = PREH.CaseNo.clip();
      c.jobTitle = PREH.JobTitle.clip();
      c.location = PREH.Location.clip();
      c.description = PREH.Description.clip();
      c.date = date;
      const int cls = PREH.Classification;
      c.classification = cls >= 1 && cls <= 4 ? cls : 0;
      c.daysAway = PREH.DaysAway;
      c.daysRestricted = PREH.DaysRestricted;
      const std::string types = "ISRPHO";
      const std::string t = PREH.InjuryType.clip();
      const std::size_t k = t.size() == 1 ? types.find(t[0]) : std::string::npos;
      c.type = k == std::string::npos ? -1 : static_cast<int>(k);
      if (!OshaEmployeeSelected(c.employee)) continue;
      c.name = PRE.FullName.clip().substr(0, 40);
      if (date == 0) {
        if (undated) undated->push_back(std::move(c));
        continue;
      }
      cases.push_back(std::move(c));
    }
  std::stable_sort(cases.begin(), cases.end(), [](const OshaCase& a, const OshaCase& b) {
    return a.date != b.date ? a.date < b.date : a.caseNo < b.caseNo;
  });
  return cases;
}

OshaCaseTotals OshaTotals(const std::vector<OshaCase>& cases) {
  OshaCaseTotals t;
  for (const OshaCase& c : cases) {
    if (c.classification == 1) ++t.death;
    if (c.classification == 2) ++t.daysAwayCases;
    if (c.classification == 3) ++t.transferCases;
    if (c.classification == 4) ++t.otherCases;
    t.daysAway += c.daysAway;
    t.daysRestricted += c.daysRestricted;
    if (c.type >= 0) ++t.type[c.type];
  }
  return t;
}

bool OshaWorkedLine(int recordType) { return recordType == 1 || recordType == 2 || recordType == 6; }

unsigned long OshaAverageEmployees(unsigned long employeePeriods, unsigned long periods) {
  if (periods == 0) return 0;
  return (employeePeriods + periods - 1) / periods;
}

OshaWorkforce OshaYearWorkforce() {
  OshaWorkforce w;
  const long year = PRLIM.W2Year;
  std::set<std::pair<long, std::uint16_t>> pairs;  // (period end, employee)
  std::set<long> periods;
  std::vector<std::uint16_t> employees;
  std::vector<long> checks;   // the year's paychecks of the selected employees
  db::clear(PRE.file());
  if (db::set(PRE.file()))
    while (db::next(PRE.file())) employees.push_back(+PRE.EmployeeID);
  for (std::uint16_t e : employees) {
    if (!OshaEmployeeSelected(e)) continue;
    db::clear(PRTR.file());
    PRTR.EmployeeID = e;
    if (!db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID)) continue;
    while (db::next(PRTR.file()) && PRTR.EmployeeID == e) {
      const long end = PRTR.PeriodEndDate;
      // a voided paycheck and its reversal pay nobody: their hours cancel and they make no period
      if (PRTR.Voided != 0 || end == 0 || rt::year(end) != year) continue;
      pairs.insert({end, e});
      periods.insert(end);
      checks.push_back(long(PRTR.TransID));
      w.hours -= PRTR.VacationHours.value() + PRTR.SickHours.value() + PRTR.PensionHours.value();
    }
  }
  // The hours worked, from the paychecks' lines of time worked (hourly, hand-check and salary lines;
  // the paycheck's own hour fields are their sums, so only one of the two is counted).
  for (long trans : checks) {
    db::clear(PRDET.file());
    PRDET.TransID = static_cast<std::int32_t>(trans);
    if (!db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID)) continue;
    while (db::next(PRDET.file()) && long(PRDET.TransID) == trans)
      if (OshaWorkedLine(PRDET.RecordType))
        w.hours += PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
  }
  if (w.hours < rt::Decimal()) w.hours = rt::Decimal();
  w.employeePeriods = pairs.size();
  w.periods = periods.size();
  w.average = OshaAverageEmployees(w.employeePeriods, w.periods);
  return w;
}

}  // namespace cvnpr
