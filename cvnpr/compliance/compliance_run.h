// The compliance report run: the report kit's setting run (fw::SettingReportRun) configured once for
// every report of the compliance family (certified payroll, statements of compliance, monthly
// progress, utilization, OSHA forms). A report is one row of the member table (its template, how it
// counts progress, its PDF name, its preview buttons, its export) and a body:
//
//   class MyReport : public cvnpr::ComplianceReportRun {
//     using ComplianceReportRun::ComplianceReportRun;
//     void PrintSetting(report::Report& r) override;      // the setting is in the PRLIM buffer
//     long long CountRows() override;                     // the "Nothing to Print..." count
//   };
//   void PrintMyReport() { cvnpr::RunComplianceReport<MyReport>("PrintMyReport"); }
//
// The run reads PRLIMITS in file order, 25 rows a timer tick, and prints the whole report on the row
// whose LimitID is the number in REPORTFILTER. GLOBALRESPONSE is 1 after every run that ends
// normally, also when the user cancelled or nothing was printed (the callers rely on the report's
// own results: Printed(), PdfWritten()).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cvnpr/frame/report_kit.h"
#include "platform/framework/report_run.h"

namespace db {
class File;
}

namespace cvnpr {

// One report of the family.
struct ComplianceMember {
  std::string_view procedure;      // "PrintCertifiedReportLand"
  std::string_view templateFile;   // "cvnpr$cvnprcrt"
  std::string_view label;          // "P40$REPORT"
  bool countsRecords = false;      // progress by records (else by the rows' size in bytes)
  std::string_view pdfName;        // "\Statement of Compliance.pdf" after DATAPATH; blank: the caller's PDFFILENAME
  std::string_view emailCaption;   // "Email Report (pdf)" or "EmailMe"
  int exportKind = 0;              // 0 no export button, 1 button without lines, 2 lines, 3 lines with parameters
  std::string_view exportIcon;     // "export.ico"
  std::string_view progressTitle;  // the progress window's title while previewing (blank: the display string)
};

// The member table; nullptr for a name that is not a member.
const ComplianceMember* FindComplianceMember(std::string_view procedure);
const std::vector<ComplianceMember>& ComplianceMembers();

// The PDF a member writes: its own name in DATAPATH (rt::joinPath), or the caller's PDFFILENAME.
std::string CompliancePdfName(const ComplianceMember& m);

class ComplianceReportRun : public fw::SettingReportRun {
 public:
  ComplianceReportRun(const ComplianceMember& m, fw::ReportOutput& out, std::vector<db::File*> files = {});
  // The table whose records the "Nothing to Print..." note counts (default: PRLIMITS).
  virtual long long CountRows();
  void NothingToPrint(std::string& title, std::string& text) override;
  const ComplianceMember& Member() const { return member_; }
  // The pages went to a printer (directly or from the preview), or a PDF was written.
  bool Printed() const { return PagesPrinted() > 0 || PdfWritten(); }

 private:
  const ComplianceMember& member_;
};

// The conditions a setting puts on a table's user-defined fields (its value list "PREmpUD" or
// "JCHeaderUD"): the field UD<n> of each numbered row (1 to 15) must hold the row's text, letter case
// and trailing blanks aside. Read once for a run; `met` tests the record in the table's buffer (true
// without conditions).
class UserFieldConditions {
 public:
  UserFieldConditions() = default;
  UserFieldConditions(unsigned long limitId, const char* list);
  bool met(db::File& table) const;

 private:
  std::vector<std::pair<unsigned long, std::string>> rows_;   // field number, upper-cased text
};

// The setting id REPORTFILTER names (0 when it names none).
unsigned long ComplianceSettingId();

// The configured output of a member (the globals, its preview buttons, its PDF).
fw::ReportOutput ComplianceOutput(const ComplianceMember& m);
// After a run: the globals back from the output, GLOBALRESPONSE 1.
void EndComplianceRun(const fw::ReportOutput& out);

// Runs the member `procedure` with the body Body (constructed from the member, the output and args).
template <class Body, class... Args>
int RunComplianceReport(std::string_view procedure, Args&&... args) {
  UseReportKit();
  const ComplianceMember* m = FindComplianceMember(procedure);
  if (!m) return 2;
  fw::ReportOutput out = ComplianceOutput(*m);
  Body run(*m, out, std::forward<Args>(args)...);
  run.Run();
  EndComplianceRun(out);
  return 1;
}

}  // namespace cvnpr
