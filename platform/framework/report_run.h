// ReportRun: how every report procedure runs, from its progress window to its PDF and e-mail.
//
//   class PrintDeptList : public fw::ReportRun {
//     using ReportRun::ReportRun;
//     void TakeRecord(report::Report& r) override { r.setValue("DEP:Name", ...); r.print("DETAIL"); }
//   };
//   fw::ReportOutput out = ...;                   // the caller's switches (preview, PDF, e-mail)
//   PrintDeptList run({.procedure = "PrintDeptList", .templateFile = "cvnpr$cvnprset",
//                      .label = "REPORT", .view = &DEP.file(), .viewName = "Dept"}, out);
//   run.Run();                                    // answers 1 after a normal end, 2 when stopped
//
// The run: the progress window ("Progress...", a thermometer, the percent text, a user text and
// Cancel; Esc is Cancel) opens, the report opens (document name = the program's name "Payroll" when
// the template names none), and on every timer event up to rowsPerEvent rows of the view are read in file order
// and handed to TakeRecord; the percent is the bytes read over the table's size. With no row at all
// the report is never opened. A read error shows warning 35 and ends the scan like end of file; a
// view that cannot be opened shows warning 36.
//
// Cancel asks the cancel question; Yes reads one row per event from then on and, when previewing
// with pages made, asks whether to preview them (Yes previews, No discards, Ignore goes on). Printing
// directly, the pages made so far are printed.
//
// The end: preview (with its "Email Report (pdf)", "Generate PDF File" and optional "Export These
// Reports" buttons) and, when the user asks, print with the report's copies; or print directly; or
// the nothing-to-print note (NothingToPrint hook for the count of the primary table). Then the PDF
// (file dialog "PDF File Name and Location" and "View PDF?" unless e-mailing), the e-mail of the PDF,
// the tab-separated export, and every page file is removed.
//
// The module hands the run its services once (setReportServices): display strings, page naming,
// the PDF writer, the numbered warnings, the e-mailer and the export writer; tests may replace them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/pagefile.h"

namespace db {
class File;
}
namespace report {
class Report;
}
namespace ui {
class Window;
}

namespace fw {

// The texts of the run (the module's report display strings).
struct ReportTexts {
  std::string progressTitlePreview = "Generating Report";
  std::string progressTitlePrint = "Printing Report";
  std::string percentText = "% Completed";
  std::string userText;
  std::string cancelTitle = "Cancel Report?";
  std::string cancelText = "Are you sure you want to CANCEL this Report?";
  std::string partialTitle = "Cancel Report?";
  std::string partialText = "Report Cancellation Requested!||Preview Report generated so far?";
  std::string nothingTitle = "NOTE...";
  std::string nothingText = "Nothing to Print.";
  std::string buttonYesNo = "&Yes|&No";
  std::string buttonYesNoIgnore = "&Yes|&No|&Ignore";
  std::string buttonOk = "&Ok";
};

// A message with the PDF attached, sent by the e-mailer.
struct ReportMail {
  std::string pdfFile, toAddress, toName, subject, message;
};

// The switches and names a report run reads and writes (the module keeps them in its globals).
struct ReportOutput {
  bool preview = true;             // preview; false prints straight to the default printer
  int zoom = 0;                    // 1 page width, 2 whole page, else 100%
  std::string pdfFileName;         // the PDF to write (set when the run's setting is found)
  std::uint8_t emailMe = 0;        // set by the preview's "Email Report (pdf)"
  std::uint8_t generatePdf = 0;    // set by the preview's "Generate PDF File"
  std::uint8_t viewPdf = 0;        // open the PDF when it is written
  std::uint8_t exportMe = 0;       // set by the preview's "Export These Reports" (when offered)
  bool offerExport = false;        // show the export button in the preview
  // The preview's button texts (a report family may name them its own way).
  std::string emailCaption = "Email Report (pdf)";
  std::string exportCaption = "Export These Reports";
  std::string exportIcon = "export.ico";
  ReportMail mail;                 // recipient, subject and text of the e-mail
  // A run whose PDF has a fixed name (the check runs): the PDF is written to pdfFileName without
  // asking whenever pages were made, whether they were printed, previewed or neither; the preview
  // then offers no e-mail or PDF buttons.
  bool fixedPdf = false;
  bool noPrintFromPreview = false; // the preview offers no printing
  bool quietWhenEmpty = false;     // no nothing-to-print note
  bool noPdf = false;              // with fixedPdf: a run that writes no PDF at all
  bool pdfOnly = false;            // with fixedPdf: neither preview nor print, only the PDF (a file
                                   // made for another procedure to use)
};

// The services the run uses; a blank one falls back to the platform's own.
struct ReportServices {
  std::function<ReportTexts()> texts;                                   // display strings
  std::function<std::string(long page)> pageNamer;                      // page-file names
  // Writes the PDF of the pages; view: open it afterwards. False when no file was written.
  std::function<bool(const report::Report&, const std::vector<std::string>& pages, const std::string& file,
                     bool view)> writePdf;
  std::function<void(int number, std::string_view table)> warning;     // 35 read error, 36 view error
  std::function<bool(const ReportMail&)> mailPdf;                       // e-mails the PDF
  // Writes the export lines (tab-separated) of a report; title names it.
  std::function<void(const std::vector<std::string>& lines, std::string_view title)> writeExport;
};
void setReportServices(ReportServices s);   // process-wide
ReportServices reportServices();

struct ReportRunDesc {
  std::string procedure{};               // named to the error manager; the document name
  std::string templateFile{}, label{};   // the report template
  db::File* view = nullptr;              // read in file order
  std::string viewName{};                // the table's name in warning 35 ("PRLimits")
  std::vector<db::File*> files{};        // opened for the run, closed at its end
  int rowsPerEvent = 25;
  long timer = 1;                        // hundredths of a second between timer events
  // A run over rows the body holds itself (no view): rows 1..rowCount are handed to TakeRecord in
  // turn (RowNumber() says which); the percent is the share handed over. -1: the view's rows.
  long rowCount = -1;
  // The progress window's title when previewing, in place of the display strings' one (this run only).
  std::string progressTitlePreview{};
  // The export ends with "" and "Report Parameters:" and the limit texts; false: the lines alone.
  bool parameterSection = true;
};

class ReportRun {
 public:
  ReportRun(ReportRunDesc d, ReportOutput& out);
  virtual ~ReportRun();
  ReportRun(const ReportRun&) = delete;
  ReportRun& operator=(const ReportRun&) = delete;

  // Runs the report; answers (and leaves in GLOBALRESPONSE) 1 after a normal end, 2 when stopped.
  int Run();

  // ---- hooks
  virtual void OpenReport(report::Report&) {}          // the report was opened (set-up of bands)
  virtual void TakeRecord(report::Report& r) = 0;      // one row of the view, in its buffer
  virtual void EndReport(report::Report&) {}           // after the last row (not after a stop)
  // The nothing-to-print note: title and text (default: the display strings).
  virtual void NothingToPrint(std::string& title, std::string& text);
  // Export lines collected by the body (tab-separated); the run adds the parameters and hands them on.
  std::vector<std::string> exportLines;
  // Called only when the export is to be written, before exportLines is read: a body that keeps its
  // export rows in a form of its own makes the lines here, so a run nobody exports makes none.
  virtual void MakeExportLines() {}
  std::vector<std::string> exportParameters;
  // The line between the report's lines (and an empty line) and its parameters.
  std::string exportParametersTitle = "Report Parameters:";

  // ---- state for the body
  report::Report* Rpt() const { return report_.get(); }
  ReportOutput& Output() const { return out_; }
  const ReportTexts& Texts() const { return texts_; }
  int Response() const { return response_; }
  bool PdfWritten() const { return pdfWritten_; }
  bool Mailed() const { return mailed_; }
  int PagesPrinted() const { return pagesPrinted_; }
  // What the preview answered (report::kPreviewPrint or kPreviewClosed); 0 when none was shown.
  int PreviewAnswer() const { return previewAnswer_; }
  // The row being handed to TakeRecord in a run over rowCount rows (1-based).
  long RowNumber() const { return rowNumber_; }

 protected:
  ReportRunDesc desc;

 private:
  bool openReport();
  void readRows(ui::Window& w, int count);
  bool askCancel(ui::Window& w);
  void finish();
  void showNothing();
  void printPages(std::vector<std::string>& files, const std::string& paintedPdf = {});
  void progress(ui::Window& w);

  ReportOutput& out_;
  ReportTexts texts_;
  ReportServices services_;
  std::unique_ptr<report::Report> report_;
  std::vector<std::string> pageFiles_;
  report::PageList pageSizes_;   // the pages as the report made them: their sizes, known without reading the files
  long long bytesRead_ = 0, tableBytes_ = 0;
  int percent_ = -1;
  int response_ = 2;
  bool eof_ = false, stopped_ = false, partial_ = false, discard_ = false, cancelling_ = false;
  bool pdfWritten_ = false, mailed_ = false;
  bool printAfterPdf_ = false;  // a direct print that waits for the fixed PDF
  int pagesPrinted_ = 0;
  int previewAnswer_ = 0;
  long rowNumber_ = 0;
  int fThermo_ = 0, fPct_ = 0, fUser_ = 0, fCancel_ = 0;
};

// A report printed from one saved setting: the run reads the settings table in file order and prints
// the whole report when it meets the row whose id is settingId (the rest are only counted).
class SettingReportRun : public ReportRun {
 public:
  SettingReportRun(ReportRunDesc d, ReportOutput& out, std::string idField, unsigned long settingId,
                   std::string pdfFile)
      : ReportRun(std::move(d), out), idField_(std::move(idField)), id_(settingId), pdfFile_(std::move(pdfFile)) {}
  void TakeRecord(report::Report& r) final;
  virtual void PrintSetting(report::Report& r) = 0;   // the body, with the setting in its buffer
  bool Found() const { return found_; }

 private:
  std::string idField_;
  unsigned long id_;
  std::string pdfFile_;
  bool found_ = false;
};

// "  Your Limits have excluded all 12 records!" and its siblings: the nothing-to-print text for a
// primary table of n rows.
std::string nothingToPrintText(long long rows);

}  // namespace fw
