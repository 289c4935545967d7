// The utilization dispatcher (PrintEEOReport) and the Monthly Employment Utilization Report by
// Employee (PrintEEOE): each employee's hours under each certified (or workers compensation) code of
// the chosen detail lines, in the column of his ethnic group and sex, with the report's totals.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/compliance/compliance_run.h"
#include "cvnpr/compliance/utilization.h"
#include "cvnpr/frame/report_kit.h"
#include "cvnpr/frame/user_rights.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnpreeo);

namespace cvnpr {

namespace {

std::vector<std::string>& utilizationLines() {
  static std::vector<std::string> lines;
  return lines;
}

// The ethnic codes of the five groups, in column order.
const char* const kUtilizationCodes[] = {"Caucasian", "African American", "Hispanic", "Asian", "American Indian"};

std::string utilizationDate(long d) {
  if (d == 0) return "";
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%02d", rt::month(d), rt::day(d), rt::year(d) % 100);
  return b;
}

std::string utilizationPeriodLabel(unsigned period) {
  db::clear(GLF.file());
  GLF.FiscalPeriod = static_cast<std::uint16_t>(period);
  if (!db::get(GLF.KEYFISCALPERIODDOWN)) return "";
  return GLF.Label.clip();
}

}  // namespace

const std::vector<std::string>& UtilizationLimitLines() { return utilizationLines(); }

void MakeUtilizationLimitLines() {
  std::vector<std::string>& l = utilizationLines();
  l.clear();
  l.push_back("Report Title: " + PRLIM.ReportTitle.clip());
  if (PRLIM.SelectedJobs == 1) {
    if (PRLIM.JobFrom.clip() != PRLIM.JobTo.clip())
      l.push_back("Jobs: " + PRLIM.JobFrom.clip() + " TO " + PRLIM.JobTo.clip());
    else
      l.push_back("Job " + std::string(PRLIM.JobFrom.view()));
  }
  if (PRLIM.SelectedDates == 1)
    l.push_back("Dates: " + utilizationDate(+PRLIM.DateFrom) + " TO " + utilizationDate(+PRLIM.DateTo));
  if (PRLIM.SelectedFP == 1) {
    const bool opened = !GLF.file().isOpen() && db::open(GLF.file());
    if (!GLF.file().isOpen()) ui::Message(rt::error(), "", ui::Icon::Exclamation);
    const unsigned from = PRLIM.FPFrom, to = PRLIM.FPTo;
    const std::string a = utilizationPeriodLabel(from), b = utilizationPeriodLabel(to);
    if (from == to)
      l.push_back("Fiscal Period (" + std::to_string(from) + ")" + a);
    else
      l.push_back("Fiscal Periods from (" + std::to_string(from) + ")" + a + " to (" + std::to_string(to) + ")" + b);
    if (opened) db::close(GLF.file());
  }
  const std::string type = PRLIM.ReportType.clip().substr(0, 1);
  if (type == "S") l.push_back("Separate Overtime from Regular Hours");
  const std::string basis = PRLIM.ReportBasedOn.clip();
  if (basis == "C") {
    l.push_back("Base Report On Certified Codes");
    if (PRLIM.SelectedCertID == 1)
      l.push_back("Certified Codes: " + PRLIM.CertIDFrom.clip() + " TO " + PRLIM.CertIDTo.clip());
  } else if (basis == "W") {
    l.push_back("Base Report On Workers Comp Codes");
    if (PRLIM.SelectedWCID == 1)
      l.push_back("Workers Comp Codes: " + PRLIM.WCIDFrom.clip() + " TO " + PRLIM.WCIDTo.clip());
  }
}

std::vector<std::string> UtilizationHeadings() {
  const std::string given[] = {PRLIM.NameFrom.clip(), PRLIM.NameTo.clip(), PRLIM.Groups.clip(), PRLIM.FieldList.clip(),
                               PRLIM.Filename.clip()};
  const char* const defaults[] = {"Caucasian", "African American", "Hispanic", "Asian", "Native American"};
  std::vector<std::string> out;
  for (int k = 0; k < 5; ++k) out.push_back((given[k].empty() ? std::string(defaults[k]) : given[k]).substr(0, 20));
  return out;
}

void ForEachUtilizationLine(bool certified, bool byPeriod, const std::function<void(const std::string& code)>& take) {
  const long from = PRLIM.SelectedDates == 1 ? long(PRLIM.DateFrom) : 0;
  const long to = PRLIM.SelectedDates == 1 && long(PRLIM.DateTo) != 0 ? long(PRLIM.DateTo) : 99999;
  db::clear(PRDET.file());
  bool positioned;
  if (byPeriod) {
    positioned = db::set(PRDET.file());
  } else {
    PRDET.Date = from;
    positioned = db::set(PRDET.KEYDATEJOB, PRDET.KEYDATEJOB);
  }
  if (!positioned) return;
  while (db::next(PRDET.file())) {
    const long date = PRDET.Date;
    if (!byPeriod && date > to) break;
    if (date < from || date > to) continue;
    db::clear(PRTR.file());
    PRTR.TransID = PRDET.TransID;
    db::get(PRTR.KEYTRANSID);
    if (PRLIM.SelectedFP == 1 && (PRTR.FPPosted < PRLIM.FPFrom || PRTR.FPPosted > PRLIM.FPTo)) continue;
    if (PRTR.BatchID.clip() == "RQ8 v12.3" && rt::trim(PRDET.CertID.clip()) == "00") continue;
    const std::string job = PRDET.JobID.clip();
    if (PRLIM.SelectedJobs == 1 && (rt::compareClipped(job, PRLIM.JobFrom.clip()) < 0 ||
                                    rt::compareClipped(job, PRLIM.JobTo.clip()) > 0))
      continue;
    const std::string code = certified ? PRDET.CertID.clip() : PRDET.WCID.clip();
    const bool ranged = certified ? PRLIM.SelectedCertID == 1 : PRLIM.SelectedWCID == 1;
    const std::string lo = certified ? PRLIM.CertIDFrom.clip() : PRLIM.WCIDFrom.clip();
    const std::string hi = certified ? PRLIM.CertIDTo.clip() : PRLIM.WCIDTo.clip();
    if (code.empty() || (ranged && (rt::compareClipped(code, lo) < 0 || rt::compareClipped(code, hi) > 0)))
      continue;
    take(code);
  }
}

std::string UtilizationSsn(long ssn, int option) {
  char d[16];
  std::snprintf(d, sizeof d, "%09ld", ssn < 0 ? 0L : ssn % 1000000000L);
  const std::string s(d);
  const std::string whole = s.substr(0, 3) + "-" + s.substr(3, 2) + "-" + s.substr(5);
  if (option == 1) return "###-##-" + s.substr(5);
  if (option == 2) return s.substr(5);
  return whole;
}

namespace {

struct EmployeeCodeHours {
  std::string code;
  std::uint16_t employee = 0;
  rt::Decimal hours;
  std::string sortName;
};

class UtilizationByEmployee : public ComplianceReportRun {
 public:
  UtilizationByEmployee(const ComplianceMember& m, fw::ReportOutput& out)
      : ComplianceReportRun(m, out, {&PRDET.file(), &PRTR.file(), &PRE.file(), &PRC.file()}) {}
  long long CountRows() override { return db::records(PRDET.file()); }
  void PrintSetting(report::Report& r) override;
};

void UtilizationByEmployee::PrintSetting(report::Report& r) {
  if (PRLIM.Orientation.clip() == "L") r.convertToLandscape(1.3);
  const std::vector<std::string> headings = UtilizationHeadings();
  for (int k = 0; k < 5; ++k) r.setValue("MOD:HEADING" + std::to_string(k + 1), headings[k]);
  const int ssnOption = PRLIM.IncludePersonalData;
  exportLines.clear();
  exportLines.push_back(COMPANYNAME.clip());
  exportLines.push_back("Monthly Employment Utilization Report by Employee");
  exportLines.push_back("");
  std::string groups = "\t\t\t";
  for (int k = 0; k < 5; ++k) groups += headings[k] + (k < 4 ? "\t\t" : "");
  exportLines.push_back(groups);
  exportLines.push_back(std::string("Employee Name\t") + "Emp SSN" +
                        "\tClassification\tM\tF\tM\tF\tM\tF\tM\tF\tM\tF\t");
  exportParameters.clear();
  for (std::size_t k = 0; k < UtilizationLimitLines().size() && k < 9; ++k)
    if (!UtilizationLimitLines()[k].empty()) exportParameters.push_back(UtilizationLimitLines()[k]);
  for (std::size_t k = 0; k < 12; ++k)
    r.setValue("LIMIT" + std::to_string(k + 1),
               k < UtilizationLimitLines().size() ? UtilizationLimitLines()[k] : std::string());
  r.setValue("CompanyName", COMPANYNAME.clip());
  r.setValue("RunDate", static_cast<long long>(rt::today()));
  r.setValue("RunTime", static_cast<long long>(rt::clock()));

  const bool byPeriod = PRLIM.SelectedFP != 0 && PRLIM.SelectedDates == 0;
  const bool basisCertified = PRLIM.ReportBasedOn.clip() == "C";
  std::map<std::pair<std::string, std::uint16_t>, EmployeeCodeHours> entries;
  ForEachUtilizationLine(basisCertified, byPeriod, [&](const std::string& code) {
    const rt::Decimal hours = PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    const auto key = std::make_pair(code, std::uint16_t(PRDET.EmployeeID));
    auto it = entries.find(key);
    if (it != entries.end()) {
      it->second.hours += hours;
      return;
    }
    EmployeeCodeHours e;
    e.code = code;
    e.employee = PRDET.EmployeeID;
    e.hours = hours;
    db::clear(PRE.file());
    PRE.EmployeeID = e.employee;
    db::get(PRE.KEYEMPLOYEEID);
    e.sortName = (PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip() + std::string(PRE.Suffix.view())).substr(0, 40);
    entries.emplace(key, std::move(e));
  });
  if (entries.empty()) {
    ui::Message("There is no detail within the specified limits.  Click on the CHANGE button and open up the limits.",
                "NOTE...", ui::Icon::Exclamation);
    return;
  }
  std::vector<EmployeeCodeHours> lines;
  for (auto& [k, e] : entries) lines.push_back(e);
  std::stable_sort(lines.begin(), lines.end(), [](const EmployeeCodeHours& a, const EmployeeCodeHours& b) {
    return a.sortName != b.sortName ? a.sortName < b.sortName : a.code < b.code;
  });
  rt::Decimal totals[10];
  std::vector<std::string> withoutCodes;
  auto cell = [](const rt::Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); };
  for (const EmployeeCodeHours& e : lines) {
    db::clear(PRE.file());
    PRE.EmployeeID = e.employee;
    db::get(PRE.KEYEMPLOYEEID);
    const std::string sex = PRE.Sex.clip(), ethnic = PRE.EthnicCode.clip();
    if (sex.empty() || ethnic.empty() || ethnic == "Other") {
      // not counted in any column; the user hears who they are below
      const std::string who = PRE.FullName.clip() + " (" + std::to_string(e.employee) + ")";
      if (std::find(withoutCodes.begin(), withoutCodes.end(), who) == withoutCodes.end()) withoutCodes.push_back(who);
      continue;
    }
    rt::Decimal values[10];
    for (int g = 0; g < 5; ++g)
      if (ethnic == kUtilizationCodes[g]) {
        if (sex == "Male") values[2 * g] = e.hours;
        else if (sex == "Female") values[2 * g + 1] = e.hours;
      }
    for (int k = 0; k < 10; ++k) totals[k] += values[k];
    const std::string ssn = UtilizationSsn(PRE.SSN, ssnOption);
    r.setValue("PRE:FullName", PRE.FullName.clip().substr(0, 30));
    r.setValue("LOC:SSN", ssn);
    r.setValue("EMQ:CERTID", e.code);
    r.setValue("PRE:LastDateWorked", static_cast<long long>(long(PRE.LastDateWorked)));
    for (int k = 0; k < 10; ++k) r.setValue("LOC:Column" + std::to_string(k + 1), values[k]);
    r.print("DETAIL");
    std::string line = PRE.FullName.clip() + "\t" + ssn + "\t" + e.code;
    for (const rt::Decimal& v : values) line += "\t" + cell(v);
    exportLines.push_back(line);
  }
  for (int k = 0; k < 10; ++k) r.setValue("LOC:Total" + std::to_string(k + 1), totals[k]);
  r.print("TOTAL");
  std::string line = "\t\tTotals:";
  for (const rt::Decimal& v : totals) line += "\t" + cell(v);
  exportLines.push_back(line);
  if (!withoutCodes.empty()) {
    std::string text = "These employees have no sex or ethnic code (or the code \"Other\") and their hours are in no "
                       "column:|";
    for (const std::string& w : withoutCodes) text += "|" + w;
    ui::Message(text, "Monthly Employment Utilization Report by Employee", ui::Icon::Exclamation);
  }
}

}  // namespace

}  // namespace cvnpr

void PrintEEOReport() {
  PDFFILENAME = rt::joinPath(DATAPATH.clip(), "Utilitzation Report.pdf");
  EMAILME = 0;
  cvnpr::GeneratePdfFlag = 0;
  cvnpr::MakeUtilizationLimitLines();
  const std::string type = PRLIM.ReportType.clip().substr(0, 1);
  if (type == "E") PrintEEOE();
  else if (type == "C" || type == "U") PrintEEO();
  else if (type == "S") PrintEEOS();
}

void PrintEEOE() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  cvnpr::RunComplianceReport<cvnpr::UtilizationByEmployee>("PrintEEOE");
}
