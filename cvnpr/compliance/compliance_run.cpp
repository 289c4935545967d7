#include "cvnpr/compliance/compliance_run.h"

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/framework/globals.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace cvnpr {

namespace {
constexpr std::string_view kEmail = "Email Report (pdf)";
constexpr std::string_view kOshaEmail = "EmailMe";
constexpr std::string_view kStatementPdf = "Statement of Compliance.pdf";
}  // namespace

UserFieldConditions::UserFieldConditions(unsigned long limitId, const char* list) {
  db::clear(LL.file());
  LL.LimitFile = "PRLimits";
  LL.LimitID = limitId;
  LL.FieldName = list;
  if (!db::set(LL.KEYLIMIT, LL.KEYLIMIT)) return;
  while (db::next(LL.file())) {
    if (rt::upper(LL.LimitFile.clip()) != "PRLIMITS" || LL.LimitID != limitId || !rt::equalNoCase(LL.FieldName.clip(), list))
      break;
    const unsigned long n = LL.NumericValue;
    if (n >= 1 && n <= 15) rows_.emplace_back(n, rt::upper(LL.StringValue.clip()));
  }
}

bool UserFieldConditions::met(db::File& table) const {
  for (const auto& [n, text] : rows_)
    if (rt::upper(rt::clip(table.fieldRef("UD" + std::to_string(n)).get().toString())) != text) return false;
  return true;
}

const std::vector<ComplianceMember>& ComplianceMembers() {
  // procedure, template, report, counts records, PDF, e-mail button, export, export icon, progress title
  static const std::vector<ComplianceMember> members = {
      {"PrintCompliance347", "cvnpr$cvnprcrt", "P171$REPORT", false, kStatementPdf, kEmail, 0, "", ""},
      {"PrintCompliance879", "cvnpr$cvnprcrt", "P137$REPORT", false, kStatementPdf, kEmail, 0, "", ""},
      {"PrintMonthlyProgressReport", "cvnpr$cvnprcrt", "P110$REPORT", true, "", kEmail, 0, "", ""},
      {"PrintComplianceLegacy", "cvnpr$cvnprcrt", "P77$REPORT", false, kStatementPdf, kEmail, 0, "", ""},
      {"PrintCertifiedReportLand", "cvnpr$cvnprcrt", "P40$REPORT", true, "", kEmail, 2, "export.ico", ""},
      {"PrintEEOE", "cvnpr$cvnpreeo", "P89$REPORT", true, "", kEmail, 3, "export.ico", "Calculating Totals"},
      {"PrintEEOS", "cvnpr$cvnpreeo", "P63$REPORT", true, "", kEmail, 3, "export.ico", "Calculating Totals"},
      {"PrintEEO", "cvnpr$cvnpreeo", "P40$REPORT", true, "", kEmail, 3, "Export.ico", "Calculating Totals"},
      {"PrintOSHAForm300Letter", "cvnpr$cvnprosha", "P101$REPORT", false, "OSHA Form 300.pdf", kOshaEmail, 1,
       "export.ico", ""},
      {"PrintOSHAForm301", "cvnpr$cvnprosha", "P82$REPORT", false, "OSHA Form 301.pdf", kOshaEmail, 1, "export.ico",
       ""},
      {"PrintOSHAForm300a", "cvnpr$cvnprosha", "P63$REPORT", false, "OSHA Form 300a.pdf", kOshaEmail, 1,
       "export.ico", ""},
      {"PrintOSHAForm300", "cvnpr$cvnprosha", "P1$REPORT", false, "OSHA Form 300.pdf", kOshaEmail, 1, "export.ico",
       ""},
  };
  return members;
}

const ComplianceMember* FindComplianceMember(std::string_view procedure) {
  for (const ComplianceMember& m : ComplianceMembers())
    if (rt::equalNoCase(m.procedure, procedure)) return &m;
  return nullptr;
}

std::string CompliancePdfName(const ComplianceMember& m) {
  if (m.pdfName.empty()) return PDFFILENAME.clip();
  return rt::joinPath(DATAPATH.clip(), m.pdfName);
}

unsigned long ComplianceSettingId() {
  const std::string t = REPORTFILTER.clip();
  unsigned long id = 0;
  for (char c : t) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return 0;
    id = id * 10 + static_cast<unsigned long>(c - '0');
  }
  return id;
}

fw::ReportOutput ComplianceOutput(const ComplianceMember& m) {
  fw::ReportOutput out = ReportOutputFromGlobals();
  out.emailCaption = std::string(m.emailCaption);
  out.offerExport = m.exportKind != 0;
  out.exportCaption = "Export This Report";
  if (!m.exportIcon.empty()) out.exportIcon = std::string(m.exportIcon);
  // a member without export lines offers the button but writes nothing
  if (m.exportKind == 1) out.exportMe = 0;
  return out;
}

void EndComplianceRun(const fw::ReportOutput& out) {
  StoreReportOutput(out);
  GLOBALRESPONSE = fw::RequestCompleted;
}

ComplianceReportRun::ComplianceReportRun(const ComplianceMember& m, fw::ReportOutput& out, std::vector<db::File*> files)
    : fw::SettingReportRun({.procedure = std::string(m.procedure),
                            .templateFile = std::string(m.templateFile),
                            .label = std::string(m.label),
                            .view = &PRLIM.file(),
                            .viewName = "PRLimits",
                            .files = std::move(files),
                            .progressTitlePreview = std::string(m.progressTitle),
                            .parameterSection = m.exportKind == 3},
                           out, "LimitID", ComplianceSettingId(), CompliancePdfName(m)),
      member_(m) {}

long long ComplianceReportRun::CountRows() { return db::records(PRLIM.file()); }

void ComplianceReportRun::NothingToPrint(std::string& title, std::string& text) {
  title = "Nothing to Print...";
  text = fw::nothingToPrintText(CountRows());
}

}  // namespace cvnpr
