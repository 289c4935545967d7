// What the union reports share: selections, value lists, parameter lines, export forms and the run.
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/reports/settings_common.h"
#include "cvnpr/union/union_report_work.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/framework/file_manager.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace cvnpr {

using rt::Decimal;

unsigned long UnionTextNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  unsigned long n = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    n = n * 10 + static_cast<unsigned long>(text[i] - '0');
    if (n > 0xFFFFFFFFul) return 0xFFFFFFFFul;
  }
  return n;
}

bool UnionListHas(unsigned long limitId, const char* list, unsigned long number) {
  fw::access(LL.file()).Open();
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = static_cast<std::uint32_t>(limitId);
  LL.FieldName = list;
  LL.NumericValue = static_cast<std::uint32_t>(number);
  const bool found = db::get(LL.KEYNUMERIC);
  fw::access(LL.file()).Close();
  return found;
}

bool UnionListHasText(unsigned long limitId, const char* list, const std::string& text) {
  fw::access(LL.file()).Open();
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = static_cast<std::uint32_t>(limitId);
  LL.FieldName = list;
  LL.StringValue = text;
  const bool found = db::get(LL.KEYSTRING);
  fw::access(LL.file()).Close();
  return found;
}

bool UnionTransactionSelected(const PRLIMITS_Record& s, unsigned long unionNo, long date, bool fpOpenEnded) {
  const std::uint16_t table = PRUNTR.UnionID, emp = PRUNTR.EmployeeID;
  if (EXECPR == 0 && PRE.Executive == 1) return false;
  if (s.SelectedFP == 1 && (unionNo < s.FPFrom || (!fpOpenEnded && unionNo > s.FPTo))) return false;
  if (s.SelectedFP == 2 && !UnionListHas(s.LimitID, "UnionID", unionNo)) return false;
  if (s.SelectedRef == 1 && (Decimal(table) < s.RefFrom.value() || Decimal(table) > s.RefTo.value())) return false;
  if (s.SelectedEmployees == 1 && (emp < s.EmployeeFrom || emp > s.EmployeeTo)) return false;
  if (s.SelectedEmployees == 2 && !UnionListHas(s.LimitID, "EmployeeID", emp)) return false;
  if (s.SelectedDates == 1 && (date < long(s.DateFrom) || date > long(s.DateTo))) return false;
  return true;
}

namespace {

// The numbers of one value list of a setting, in the list's order.
std::vector<unsigned long> unionListNumbers(unsigned long limitId, const char* list) {
  std::vector<unsigned long> out;
  fw::access(LL.file()).Open();
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = static_cast<std::uint32_t>(limitId);
  LL.FieldName = list;
  if (db::set(LL.KEYLIMIT, LL.KEYLIMIT))
    while (db::next(LL.file())) {
      if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != limitId ||
          rt::upper(LL.FieldName.clip()) != rt::upper(list))
        break;
      out.push_back(std::uint32_t(+LL.NumericValue));
    }
  fw::access(LL.file()).Close();
  return out;
}

std::string growLine(std::string line, const std::string& item) {
  line += item;
  if (line.size() > 100) line.resize(100);
  return line;
}

}  // namespace

std::string UnionCutListLine(std::string line) {
  if (line.size() > 100) line.resize(100);
  if (line.size() < 100) return line;
  for (std::size_t i = 89; i < 100; ++i)
    if (line[i] == ' ') return line.substr(0, i) + "...";
  return line;
}

std::string UnionEmployeeListLine(unsigned long limitId) {
  std::string line = "Employees:";
  fw::access(PRE.file()).Open();
  for (unsigned long n : unionListNumbers(limitId, "EmployeeID")) {
    db::clear(PRE.file());
    PRE.EmployeeID = static_cast<std::uint16_t>(n);
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    line = growLine(line, " (" + std::to_string(n) + ") " + PRE.FirstName.clip() + " " + PRE.LastName.clip());
  }
  fw::access(PRE.file()).Close();
  return UnionCutListLine(line);
}

std::string UnionUnionListLine(unsigned long limitId) {
  std::string line = "Unions:";
  fw::access(PRUH.file()).Open();
  for (unsigned long n : unionListNumbers(limitId, "UnionID")) {
    db::clear(PRUH.file());
    PRUH.UnionID = static_cast<std::uint16_t>(n);
    if (!db::get(PRUH.KEYUNIONID)) db::clear(PRUH.file());
    line = growLine(line, " (" + std::to_string(n) + ") " + PRUH.Description.clip());
  }
  fw::access(PRUH.file()).Close();
  return UnionCutListLine(line);
}

std::vector<std::string> UnionMonthEndParameters(bool includeFringes, bool checkDates) {
  const PRLIMITS_Record s = PRLIM.record();
  std::vector<std::string> lines = {"Payroll > Unions > Print Month-End Union Reports",
                                    "Report Title: " + s.ReportTitle.clip()};
  if (s.SelectedEmployees == 1)
    lines.push_back("Employees: " + std::to_string(s.EmployeeFrom) + " TO " + std::to_string(s.EmployeeTo));
  if (s.SelectedRef == 1)
    lines.push_back("Tables: " + s.RefFrom.value().toString() + " TO " + s.RefTo.value().toString());
  if (s.SelectedFP == 1) lines.push_back("Unions: " + std::to_string(s.FPFrom) + " TO " + std::to_string(s.FPTo));
  if (s.SelectedDates == 1)
    lines.push_back(std::string(checkDates ? "Check Dates: " : "Period End Dates: ") + UnionDate(s.DateFrom) + " TO " +
                    UnionDate(s.DateTo));
  if (includeFringes && s.IncludeFringes == 1) lines.push_back("Include Taxable Fringes");
  const std::string order = s.PrintOrder.clip();
  if (order == "E" || (order == "F" && s.ReportType.clip() != "D")) lines.push_back("Grouping by Employee");
  if (order == "F" && s.ReportType.clip() == "D") lines.push_back("Grouping by Fringe");
  if (EXECPR == 0) lines.push_back("Executive Payroll Records Excluded");
  if (s.SelectedEmployees == 2) lines.push_back(UnionEmployeeListLine(s.LimitID));
  if (s.SelectedFP == 2) lines.push_back(UnionUnionListLine(s.LimitID));
  for (std::string& l : lines)
    if (l.size() > 100) l.resize(100);
  return lines;
}

std::string UnionFringeName(const std::string& fringe) {
  db::clear(PRF.file());
  PRF.FringeID = static_cast<std::uint32_t>(UnionTextNumber(fringe));
  if (!db::get(PRF.KEYFRINGEID)) db::clear(PRF.file());
  return PRF.Description.clip();
}

std::string UnionDate(long day) { return rt::clip(rt::format(static_cast<long long>(day), "@d01")); }

std::string UnionAmount(const Decimal& d) { return rt::trim(rt::format(d, "@n-19.2")); }

std::string UnionRateText(double rate) { return rt::trim(rt::format(Decimal::fromDouble(rate, 2), "@n-10.2")); }

std::string UnionSsn(long ssn) {
  std::string digits = std::to_string(ssn < 0 ? -static_cast<long long>(ssn) : static_cast<long long>(ssn));
  if (digits.size() < 9) digits.insert(0, 9 - digits.size(), '0');
  return digits.substr(0, digits.size() - 6) + "-" + digits.substr(digits.size() - 6, 2) + "-" +
         digits.substr(digits.size() - 4);
}

std::string UnionNameWithNumber(const std::string& name, const std::string& number, int width) {
  const int keep = width - static_cast<int>(number.size()) - 3;
  std::string n = keep > 0 ? name.substr(0, static_cast<std::size_t>(keep)) : std::string();
  return rt::clip(n) + " (" + number + ")";
}

double UnionRate(const Decimal& amount, const Decimal& hours) {
  if (hours.isZero()) return 0;
  return std::fabs((amount / hours).toDouble());
}

void UnionPaycheckRates(double& regular, double& overtime, double& premium) {
  regular = UnionRate(PRTR.RegEarnings.value(), PRTR.RegHours.value());
  overtime = UnionRate(PRTR.OvtEarnings.value(), PRTR.OvtHours.value());
  premium = UnionRate(PRTR.PremiumEarnings.value(), PRTR.PremiumHours.value());
  if (regular == 0 && overtime == 0 && premium == 0) regular = UnionRate(PRTR.GrossPay.value(), PRTR.RegHours.value());
}

// ---- the walk's reads -----------------------------------------------------------------------------

struct UnionTransactionReads::Kept {
  bool any = false;
  std::uint32_t trans = 0;
  std::uint16_t table = 0, employee = 0;
  PRTRANS_Record paycheck{};
  PRUNTABL_Record wageTable{};
  PREMP_Record person{};
  bool linesRead = false;
  std::vector<PRDETAIL_Record> lines;
  std::unique_ptr<db::View> view;   // the pay lines of one paycheck, only the fields the reports add up
};

UnionTransactionReads::UnionTransactionReads() : k_(new Kept) {}
UnionTransactionReads::~UnionTransactionReads() { delete k_; }

void UnionTransactionReads::Read() {
  Kept& k = *k_;
  const std::uint32_t trans = PRUNTR.TransID;
  const std::uint16_t table = PRUNTR.UnionID, emp = PRUNTR.EmployeeID;
  if (!k.any || trans != k.trans) {
    db::clear(PRTR.file());
    PRTR.TransID = static_cast<std::int32_t>(trans);
    if (!db::get(PRTR.KEYTRANSID)) db::clear(PRTR.file());
    k.paycheck = PRTR.record();
    k.linesRead = false;
  } else {
    PRTR.record() = k.paycheck;
  }
  if (!k.any || table != k.table) {
    db::clear(PRUT.file());
    PRUT.TableID = table;
    if (!db::get(PRUT.KEYTABLEID)) db::clear(PRUT.file());
    k.wageTable = PRUT.record();
  } else {
    PRUT.record() = k.wageTable;
  }
  if (!k.any || emp != k.employee) {
    db::clear(PRE.file());
    PRE.EmployeeID = emp;
    if (!db::get(PRE.KEYEMPLOYEEID)) db::clear(PRE.file());
    k.person = PRE.record();
  } else {
    PRE.record() = k.person;
  }
  k.any = true;
  k.trans = trans;
  k.table = table;
  k.employee = emp;
}

const std::vector<PRDETAIL_Record>& UnionTransactionReads::Lines() {
  Kept& k = *k_;
  if (k.linesRead) return k.lines;
  k.linesRead = true;
  k.lines.clear();
  const std::int32_t trans = PRTR.TransID;
  if (trans == 0) return k.lines;
  db::clear(PRDET.file());
  PRDET.TransID = trans;
  if (!k.view) {
    k.view = std::make_unique<db::View>(PRDET.file());
    k.view->setOrder(PRDET.KEYTRANSID);
    k.view->setReadFields({"TransID", "FRTable", "RegHours", "OvtHours", "PremiumHours", "RegEarnings", "OvtEarnings",
                           "PremiumEarnings", "Amount"});
  }
  k.view->close();
  k.view->clearRanges();
  k.view->setRange(1);
  if (k.view->open())
    while (k.view->next() && PRDET.TransID == trans) k.lines.push_back(PRDET.record());
  k.view->close();
  return k.lines;
}

// ---- the run -------------------------------------------------------------------------------------

UnionReportRun::UnionReportRun(fw::ReportRunDesc d, fw::ReportOutput& out, unsigned long id, std::string pdfFile,
                               db::File* counted, int exportedParameters)
    : SettingReportRun(std::move(d), out, "LimitID", id, std::move(pdfFile)),
      counted_(counted),
      exportedParameters_(exportedParameters) {}

void UnionReportRun::OpenReport(report::Report& r) { SetRunHeading(r); }

void UnionReportRun::NothingToPrint(std::string& title, std::string& text) {
  title = "Nothing to Print...";
  if (!counted_) return;
  fw::access(*counted_).Open();
  text = fw::nothingToPrintText(db::records(*counted_));
  fw::access(*counted_).Close();
}

void UnionReportRun::SetParameters(report::Report& r, const std::vector<std::string>& lines) {
  for (int k = 1; k <= 12; ++k)
    r.setValue("LIMIT" + std::to_string(k), k <= int(lines.size()) ? lines[k - 1] : std::string());
  exportParameters.clear();
  for (int k = 0; k < int(lines.size()) && k < exportedParameters_; ++k) {
    const std::string t = rt::trim(lines[k]);
    if (!t.empty()) exportParameters.push_back(t);
  }
}

void UnionReportRun::StartExport(const std::vector<std::string>& heading) {
  EMAILME = 0;
  GeneratePdfFlag = 0;
  EXPORTME = 0;
  Output().emailMe = 0;
  Output().generatePdf = 0;
  Output().exportMe = 0;
  exportLines = heading;
}

void UnionReportRun::Landscape(report::Report& r, const std::vector<std::string>& headings) {
  std::vector<int> kept;
  for (const std::string& h : headings) kept.push_back(r.rect(r.find(h)).x);
  r.convertToLandscape(1.3);
  for (std::size_t i = 0; i < headings.size(); ++i) r.setX(r.find(headings[i]), kept[i]);
}

unsigned long UnionSettingId() {
  try {
    return std::stoul(REPORTFILTER.clip());
  } catch (...) {
    return 0;
  }
}

void RunUnionReport(const std::function<void(fw::ReportOutput& out, unsigned long id)>& run) {
  UseReportKit();
  EXPORTME = 0;
  fw::ReportOutput out = ReportOutputFromGlobals();
  out.offerExport = true;
  out.exportMe = 0;
  run(out, UnionSettingId());
  StoreReportOutput(out);
  GLOBALRESPONSE = 1;
}

}  // namespace cvnpr
