// The Monthly Employment Utilization Reports by construction trade: PrintEEO (the combined layout,
// one row per trade, or the drawn government form with journey worker, apprentice and trainee rows)
// and PrintEEOS (regular and overtime hours in two sections and grand totals). A trade is a certified
// code or a workers compensation code, as the setting's basis says.
#include <map>
#include <set>
#include <string>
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
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(cvnpreeo);

namespace cvnpr {

namespace {

using rt::Decimal;

// The four minority groups, in column order.
const char* const kMinorityCodes[] = {"African American", "Hispanic", "Asian", "American Indian"};
const char* const kMissingText =
    "**  The following employees are missing either a Gender or Ethnicity designation.  This may skew the report.";

int minorityGroup(const std::string& ethnic) {
  for (int g = 0; g < 4; ++g)
    if (ethnic == kMinorityCodes[g]) return g;
  return -1;
}

// Class of the employee in the PRE buffer: 1 journey worker, 2 apprentice, 3 trainee, 0 none.
int employeeClass(unsigned field) {
  if (field == 0 || field > 16) return 0;
  std::string text = field == 16 ? std::string(PRE.Classification.view()) : std::string();
  if (field <= 15) {
    const std::string_view uds[] = {PRE.UD1.view(),  PRE.UD2.view(),  PRE.UD3.view(),  PRE.UD4.view(),  PRE.UD5.view(),
                                    PRE.UD6.view(),  PRE.UD7.view(),  PRE.UD8.view(),  PRE.UD9.view(),  PRE.UD10.view(),
                                    PRE.UD11.view(), PRE.UD12.view(), PRE.UD13.view(), PRE.UD14.view(), PRE.UD15.view()};
    text = std::string(uds[field - 1]);
  }
  text = rt::upper(text).substr(0, 7);
  if (text == "JOURNEY") return 1;
  if (text == "APPRENT") return 2;
  if (text == "TRAINEE") return 3;
  return 0;
}

bool fetchEmployee(std::uint16_t id) {
  db::clear(PRE.file());
  PRE.EmployeeID = id;
  return db::get(PRE.KEYEMPLOYEEID);
}

}  // namespace

Decimal UtilizationPercent(const Decimal& part, const Decimal& whole) {
  if (whole == Decimal()) return Decimal();
  return (part * Decimal(100) / whole).round(2);
}

void UtilizationFigures::add(int sex, int group, bool veteran, const Decimal& h) {
  ++employees[sex];
  all[sex] += h;
  if (group >= 0) {
    ++minorities[sex];
    groups[group][sex] += h;
  }
  if (veteran) veterans[sex] += h;
}

void UtilizationFigures::addHours(const UtilizationFigures& o) {
  for (int s = 0; s < 2; ++s) {
    all[s] += o.all[s];
    veterans[s] += o.veterans[s];
    for (int g = 0; g < 4; ++g) groups[g][s] += o.groups[g][s];
  }
}

void UtilizationFigures::percentages() {
  Decimal minority;
  for (int g = 0; g < 4; ++g) minority += groups[g][0] + groups[g][1];
  minorityPercent = UtilizationPercent(minority, all[0] + all[1]);
  femalePercent = UtilizationPercent(all[1], all[0] + all[1]);
}

UtilizationByTrade ComputeUtilizationByTrade(const std::vector<UtilizationHours>& entries, unsigned classField,
                                             bool overtime) {
  UtilizationByTrade out;
  std::map<std::string, std::vector<const UtilizationHours*>> byTrade;
  std::set<std::uint16_t> employees;
  std::map<std::uint16_t, Decimal> overtimeOf;
  for (const UtilizationHours& e : entries) {
    byTrade[e.trade].push_back(&e);
    employees.insert(e.employee);
    overtimeOf[e.employee] += e.overtime;
  }
  std::set<std::uint16_t> missing;
  for (auto& [trade, list] : byTrade) {
    std::stable_sort(list.begin(), list.end(),
                     [](const UtilizationHours* a, const UtilizationHours* b) { return a->employee < b->employee; });
    UtilizationTradeRow row;
    row.trade = trade;
    for (const UtilizationHours* e : list) {
      fetchEmployee(e->employee);
      const std::string sex = PRE.Sex.clip(), ethnic = PRE.EthnicCode.clip();
      if (sex.empty() || ethnic.empty()) missing.insert(e->employee);
      const int s = sex == "Male" ? 0 : sex == "Female" ? 1 : -1;
      if (s < 0) continue;
      const Decimal h = overtime ? e->overtime : e->hours;
      if (overtime && h == Decimal()) continue;  // the overtime section counts only who worked overtime
      const int group = minorityGroup(ethnic), c = employeeClass(classField);
      row.figures[0].add(s, group, PRE.Veteran != 0, h);
      if (c) row.figures[c].add(s, group, false, h);
    }
    for (int c = 0; c < 4; ++c) {
      row.figures[c].percentages();
      out.totals[c].addHours(row.figures[c]);
    }
    out.trades.push_back(row);
  }
  for (std::uint16_t id : employees) {
    fetchEmployee(id);
    const std::string sex = PRE.Sex.clip();
    const int s = sex == "Male" ? 0 : sex == "Female" ? 1 : -1;
    if (s < 0 || (overtime && overtimeOf[id] == Decimal())) continue;
    const bool minority = minorityGroup(PRE.EthnicCode.clip()) >= 0;
    const int c = employeeClass(classField);
    for (int k : {0, c}) {
      ++out.totals[k].employees[s];
      if (minority) ++out.totals[k].minorities[s];
      if (c == 0) break;
    }
  }
  for (int c = 0; c < 4; ++c) out.totals[c].percentages();
  for (std::uint16_t id : missing) {
    const bool found = fetchEmployee(id);
    if (!out.missing.empty()) out.missing += ";";
    out.missing += " (" + std::to_string(id) + ") " + (found ? PRE.FullName.clip() : std::string());
  }
  if (out.missing.size() > 1000) out.missing.resize(1000);
  return out;
}

namespace {

const char* const kTradeNames[] = {"ALLM", "ALLF", "BLACKM", "BLACKF", "HISPANICM", "HISPANICF", "ASIANM", "ASIANF",
                                   "NATIVEAMERICANM", "NATIVEAMERICANF", "VETERANM", "VETERANF", "MINORITYPER",
                                   "FEMALEPER", "TOTALEMPM", "TOTALEMPF", "TOTALMINORM", "TOTALMINORF"};
const char* const kTotalNames[] = {"TOTALLM", "TOTALLF", "TOTBLACKM", "TOTBLACKF", "TOTHISPANICM", "TOTHISPANICF",
                                   "TOTASIANM", "TOTASIANF", "TOTNATIVEAMERICANM", "TOTNATIVEAMERICANF",
                                   "TOTALVETERANM", "TOTALVETERANF", "AVGMINORITYPER", "AVGFEMALEPER",
                                   "GRANDTOTALEMPM", "GRANDTOTALEMPF", "GRANDTOTALMINORM", "GRANDTOTALMINORF"};
const char* const kGrandNames[] = {"FINALTOTALLM", "FINALTOTALLF", "FINALTOTBLACKM", "FINALTOTBLACKF",
                                   "FINALTOTHISPANICM", "FINALTOTHISPANICF", "FINALTOTASIANM", "FINALTOTASIANF",
                                   "FINALTOTNATIVEAMERICANM", "FINALTOTNATIVEAMERICANF", "GRANDVETERANM",
                                   "GRANDVETERANF", "FINALAVGMINORITYPER", "FINALAVGFEMALEPER",
                                   "FINALGRANDTOTALEMPM", "FINALGRANDTOTALEMPF", "FINALGRANDTOTALMINORM",
                                   "FINALGRANDTOTALMINORF"};
const char* const kClassSuffix[] = {"", "J", "A", "T"};

// The 18 figures of a row in column order (hours, percentages, counts).
std::vector<Decimal> rowValues(const UtilizationFigures& f) {
  std::vector<Decimal> v;
  for (int s = 0; s < 2; ++s) v.push_back(f.all[s]);
  for (int g = 0; g < 4; ++g)
    for (int s = 0; s < 2; ++s) v.push_back(f.groups[g][s]);
  for (int s = 0; s < 2; ++s) v.push_back(f.veterans[s]);
  v.push_back(f.minorityPercent);
  v.push_back(f.femalePercent);
  for (int s = 0; s < 2; ++s) v.push_back(Decimal(f.employees[s]));
  for (int s = 0; s < 2; ++s) v.push_back(Decimal(f.minorities[s]));
  return v;
}

void setRow(report::Report& r, const char* const* names, const UtilizationFigures& f, const char* suffix = "") {
  const std::vector<Decimal> v = rowValues(f);
  for (std::size_t k = 0; k < v.size(); ++k) r.setValue(std::string(names[k]) + suffix, v[k]);
  // the form prints its percentages followed by "%", blank when 0
  for (std::size_t k : {12u, 13u})
    r.setValue("FORM:" + std::string(names[k]) + suffix,
               v[k] == Decimal() ? std::string() : v[k].round(2).toString(2) + "%");
}

// Numbers of the export lines: two decimals, percentages with "%".
std::string exportRow(const UtilizationFigures& f) {
  const std::vector<Decimal> v = rowValues(f);
  std::string line;
  for (std::size_t k = 0; k < v.size(); ++k)
    line += "\t" + v[k].round(2).toString(2) + (k == 12 || k == 13 ? "%" : "");
  return line;
}

class UtilizationTradeReport : public ComplianceReportRun {
 public:
  UtilizationTradeReport(const ComplianceMember& m, fw::ReportOutput& out, bool separateOvertime)
      : ComplianceReportRun(m, out, {&PRDET.file(), &PRTR.file(), &PRE.file(), &PRC.file(), &PRWC.file()}),
        separate_(separateOvertime) {}
  long long CountRows() override { return db::records(PRDET.file()); }
  void PrintSetting(report::Report& r) override;

 private:
  std::string description(const std::string& trade, bool certified);
  bool separate_;
};

std::string UtilizationTradeReport::description(const std::string& trade, bool certified) {
  if (certified) {
    db::clear(PRC.file());
    PRC.CertifiedID = trade;
    return db::get(PRC.KEYCERTIFIEDID) ? PRC.Description.clip() : std::string();
  }
  db::clear(PRWC.file());
  PRWC.WCID = trade;
  return db::get(PRWC.KEYWCID) ? PRWC.Description.clip() : std::string();
}

void UtilizationTradeReport::PrintSetting(report::Report& r) {
  const bool form = !separate_ && PRLIM.ReportType.clip().substr(0, 1) != "C";
  const std::vector<std::string> headings = UtilizationHeadings();
  const char* const headingNames[] = {"MOD:CAUCASIAN", "MOD:AFRICANAMERICAN", "MOD:HISPANIC", "MOD:ASIAN",
                                      "MOD:NATIVEAMERICAN"};
  for (int k = 0; k < 5; ++k) r.setValue(headingNames[k], headings[k]);
  if (form) {
    r.setPageHeader("FORM");
    r.hide("FOOTER");
    report::Rect a = r.area();
    a.y += 570;
    a.h -= 1000;
    r.setArea(a);
  } else {
    r.setPageHeader("HEADER");
  }
  exportLines.clear();
  exportLines.push_back(COMPANYNAME.clip());
  exportLines.push_back("Monthly Employment Utilization Report");
  exportLines.push_back("");
  exportLines.push_back("Construction Trade\t\tTotal Federal & Non-Federal Construction Work Hours" +
                        std::string(13, '\t') + "Total\t\tTotal");
  exportLines.push_back("\t\tAll\t\t" + headings[1] + "\t\t" + headings[2] + "\t\t" + headings[3] + "\t\t" +
                        headings[4] + "\t\tVeteran\t\tMinority\tFemale\tEmployees\t\tMinorities");
  exportLines.push_back("Code\tDescription\tM\tF\tM\tF\tM\tF\tM\tF\tM\tF\tM\tF\t%\t%\tM\tF\tM\tF");
  exportParameters.clear();
  for (std::size_t k = 0; k < UtilizationLimitLines().size() && k < 9; ++k)
    if (!UtilizationLimitLines()[k].empty()) exportParameters.push_back(UtilizationLimitLines()[k]);
  for (std::size_t k = 0; k < 12; ++k)
    r.setValue("LIMIT" + std::to_string(k + 1),
               k < UtilizationLimitLines().size() ? UtilizationLimitLines()[k] : std::string());
  r.setValue("CompanyName", COMPANYNAME.clip());
  r.setValue("RunDate", static_cast<long long>(rt::today()));
  r.setValue("RunTime", static_cast<long long>(rt::clock()));
  r.setValue("LOC:CONTRACTOR", std::string());

  // the detail lines of the setting's dates (or posting periods), jobs and codes
  const bool byPeriod = PRLIM.SelectedFP == 1 && PRLIM.SelectedDates == 0;
  const bool certified = separate_ ? PRLIM.ReportBasedOn.clip() == "C" : PRLIM.ReportBasedOn.clip() != "W";
  std::map<std::pair<std::string, std::uint16_t>, UtilizationHours> entries;
  ForEachUtilizationLine(certified, byPeriod, [&](const std::string& code) {
    UtilizationHours& e = entries[{code, std::uint16_t(PRDET.EmployeeID)}];
    e.trade = code;
    e.employee = PRDET.EmployeeID;
    if (separate_) {
      e.hours += PRDET.RegHours.value();
      e.overtime += PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    } else {
      e.hours += PRDET.RegHours.value() + PRDET.OvtHours.value() + PRDET.PremiumHours.value();
    }
  });
  if (entries.empty()) {
    ui::Message("There is no detail within the specified limits.  Click on the CHANGE button and open up the limits.",
                "NOTE...", ui::Icon::Exclamation);
    return;
  }
  std::vector<UtilizationHours> list;
  for (auto& [k, e] : entries) list.push_back(e);
  const unsigned classField = separate_ ? 0u : unsigned(PRLIM.Quarter);

  auto printSection = [&](const UtilizationByTrade& u) {
    for (const UtilizationTradeRow& t : u.trades) {
      const std::string desc = description(t.trade, certified);
      r.setValue("WCQ:CERTID", t.trade);
      r.setValue("IDDESCRIPTION", desc);
      if (form) {
        for (int c = 0; c < 4; ++c) setRow(r, kTradeNames, t.figures[c], kClassSuffix[c]);
        r.print("FORMTRADE");
      } else {
        setRow(r, kTradeNames, t.figures[0]);
        r.print("DETAIL");
        exportLines.push_back(t.trade + "\t" + desc + exportRow(t.figures[0]));
      }
    }
    if (form) {
      for (int c = 0; c < 4; ++c) setRow(r, kTotalNames, u.totals[c], kClassSuffix[c]);
      r.print("FORMTOTAL");
    } else {
      setRow(r, kTotalNames, u.totals[0]);
      r.print("TOTAL");
      exportLines.push_back("\tTotal:" + exportRow(u.totals[0]));
      exportLines.push_back("");
    }
  };
  const UtilizationByTrade regular = ComputeUtilizationByTrade(list, classField, false);
  if (separate_) {
    r.print("REGULARHEAD");
    exportLines.push_back("---- Regular Hours " + std::string(33, '-'));
    printSection(regular);
    r.print("BLANK");
    r.print("OVERTIMEHEAD");
    exportLines.push_back("---- Overtime Hours " + std::string(33, '-'));
    const UtilizationByTrade overtime = ComputeUtilizationByTrade(list, 0, true);
    printSection(overtime);
    r.print("BLANK");
    // grand totals: the hours of both sections, the employee counts of the regular one
    UtilizationFigures grand = regular.totals[0];
    grand.addHours(overtime.totals[0]);
    grand.percentages();
    setRow(r, kGrandNames, grand);
    r.print("GRANDTOTAL");
    exportLines.push_back("\tTotal:" + exportRow(grand));
    exportLines.push_back("");
  } else {
    printSection(regular);
  }
  if (!regular.missing.empty()) {
    r.setValue("EXCEPTIONSTRING", regular.missing);
    r.print(form ? "FORMEXCEPTION" : "EXCEPTION");
    if (!form) {
      exportLines.push_back(kMissingText);
      exportLines.push_back(regular.missing);
    }
  }
}

}  // namespace

}  // namespace cvnpr

void PrintEEO() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  cvnpr::RunComplianceReport<cvnpr::UtilizationTradeReport>("PrintEEO", false);
}

void PrintEEOS() {
  if (!cvnpr::PayrollRightsOk(cvnpr::kSeePayAmounts)) return;
  cvnpr::RunComplianceReport<cvnpr::UtilizationTradeReport>("PrintEEOS", true);
}
