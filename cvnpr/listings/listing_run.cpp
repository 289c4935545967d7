// The shared run of the employee listings on the report kit, and the small services they share.
#include "cvnpr/listings/listing_run.h"

#include <string>

#include "cvnpr/frame/report_kit.h"
#include "cvnpr/listings/listings.h"
#include "platform/data/globals.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/suite.h"
#include "platform/framework/file_manager.h"
#include "platform/report/engine.h"
#include "platform/rt/datetime.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/suite/attachment_store.h"

CVN_USE_REPORT_TEMPLATES(cvnprel);

namespace cvnpr {

ListingRun::ListingRun(const char* procedure, const char* label, fw::ReportOutput& out, unsigned long id,
                       std::string pdf)
    : SettingReportRun({.procedure = procedure,
                        .templateFile = "cvnpr$cvnprel",
                        .label = label,
                        .view = &PRLIM.file(),
                        .viewName = "PRLimits",
                        .files = {&LL.file(), &PRE.file(), &USD.file(), &USR.file(), &SYS.file(), &IMG.file()}},
                       out, "LimitID", id, pdf) {
  (void)cvnprel_reports();   // keeps the templates in the link
  const std::size_t slash = pdf.find_last_of("\\/");
  documentName_ = slash == std::string::npos ? pdf : pdf.substr(slash + 1);
  if (documentName_.size() > 4 && rt::equalNoCase(documentName_.substr(documentName_.size() - 4), ".pdf"))
    documentName_.resize(documentName_.size() - 4);
}

void ListingRun::TitleBySetting(report::Report& r) const {
  const std::string title = PRLIM.ReportTitle.clip();
  r.setTitle(title.empty() ? documentName_ : title);
}

namespace {
bool employeeResolve(std::string_view use, report::Cell& v) {
  const std::size_t colon = use.find(':');
  if (colon == std::string_view::npos || rt::upper(std::string(use.substr(0, colon))) != "PRE") return false;
  rt::Ref ref = PRE.file().fieldRef(std::string(use.substr(colon + 1)));
  if (!ref.valid()) return false;
  v = ref.get();
  return true;
}
}  // namespace

void ListingRun::OpenReport(report::Report& r) {
  r.setResolver(employeeResolve);
  r.setValue("RunDate", static_cast<long long>(rt::today()));
  r.setValue("RunTime", static_cast<long long>(rt::clock()));
  r.setValue("COMPANYNAME", COMPANYNAME.clip());
  r.setValue("REPORTFOOTERMESSAGE", REPORTFOOTERMESSAGE.clip());
}

void ListingRun::NothingToPrint(std::string& title, std::string& text) {
  title = "Nothing to Print...";
  fw::access(PRE.file()).Open();
  text = fw::nothingToPrintText(db::records(PRE.file()));
  fw::access(PRE.file()).Close();
}

void ListingRun::StartList(report::Report& r, const std::string& headingRow) {
  exportLines.clear();
  exportLines.push_back(COMPANYNAME.clip());
  exportLines.push_back("Employee List");
  exportLines.emplace_back();
  if (!headingRow.empty()) exportLines.push_back(headingRow);
  limits_ = ListingParameterLines();
  for (std::size_t i = 0; i < 14; ++i)
    r.setValue("LIMIT" + std::to_string(i + 1), i < limits_.size() ? limits_[i] : std::string());
  exportParameters.assign(limits_.begin(), limits_.begin() + static_cast<long>(std::min<std::size_t>(9, limits_.size())));
}

unsigned long ListingSettingId() {
  try {
    return std::stoul(REPORTFILTER.clip());
  } catch (...) {
    return 0;
  }
}

fw::ReportOutput ListingOutput() { return ReportOutputFromGlobals(); }
void StoreListingOutput(const fw::ReportOutput& out) { StoreReportOutput(out); }
void UseListingKit() { UseReportKit(); }

std::string ExportAmount(const rt::Decimal& v, const char* picture) { return rt::trim(rt::format(v, picture)); }
std::string ExportReal(double v, const char* picture) { return rt::trim(rt::format(v, picture)); }
std::string ExportDate(long d) { return rt::trim(rt::format(static_cast<long long>(d), "@d1b")); }

std::string Cells(const std::vector<std::string>& cells) {
  std::string l;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i) l += '\t';
    l += rt::clip(cells[i]);
  }
  return l;
}

namespace {

std::string extractImage(const char* type, unsigned long id, const char* caption, bool needFileName) {
  const std::string keptPdf = PDFFILENAME.clip();
  std::string path;
  fw::access(IMG.file()).Open();
  db::clear(IMG.file());
  IMG.Type = type;
  IMG.NumericID = static_cast<std::uint32_t>(id);
  if (db::set(IMG.KEYTYPENUMERICID, IMG.KEYTYPENUMERICID)) {
    while (db::next(IMG.file())) {
      if (!rt::equalNoCase(IMG.Type.clip(), type) || IMG.NumericID != id) break;
      if (IMG.Caption.clip() != caption) continue;
      if (needFileName && IMG.FileName.clip().empty()) break;
      PDFFILENAME = "";
      if (EXTRACTIMAGEFILE()) path = PDFFILENAME.clip();
      break;
    }
  }
  fw::access(IMG.file()).Close();
  PDFFILENAME = keptPdf;
  return path;
}

}  // namespace

std::string EmployeePhotoFile(unsigned long employeeId) {
  return extractImage("Employee", employeeId, "Employee Photograph", false);
}

std::string SettingLogoFile(unsigned long limitId) { return extractImage("PRLimits", limitId, "", true); }

}  // namespace cvnpr
