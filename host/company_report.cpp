#include "host/company_report.h"

#include <stdexcept>

#include "platform/data/globals.h"
#include "platform/db/file.h"
#include "platform/report/preview.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

CVN_USE_REPORT_TEMPLATES(host);

namespace host {

namespace {

std::string count(long long n) { return rt::format(n, "@n13"); }

// Trims the blanks a right-aligned picture leaves in front.
std::string trimmed(std::string s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : s.substr(first);
}

}  // namespace

std::unique_ptr<report::Report> companyTablesReport(const std::vector<TableRows>& tables,
                                                    const std::string& companyName,
                                                    const std::string& folder, std::string& error) {
  auto r = report::Report::open(host_reports(), "TABLES$REPORT", &error);
  if (!r) return nullptr;
  r->setValue("CompanyName", rt::Value(companyName));
  r->setValue("DataPath", rt::Value(folder));
  long long total = 0;
  int unreadable = 0;
  for (const TableRows& t : tables) {
    r->setValue("TableName", rt::Value(t.name));
    r->setValue("DisplayName", rt::Value(t.displayName));
    r->setValue("Rows", rt::Value(t.rows < 0 ? std::string("cannot be read") : trimmed(count(t.rows))));
    if (t.rows < 0) ++unreadable;
    else total += t.rows;
    r->print("TABLE");
  }
  std::string totals = "Tables: " + std::to_string(tables.size()) + ", rows: " + trimmed(count(total));
  if (unreadable) totals += " (" + std::to_string(unreadable) + " cannot be read)";
  r->setValue("Totals", rt::Value(totals));
  r->print("TOTALS");
  if (!r->close()) {
    error = "The report's pages could not be written: " + r->lastError();
    return nullptr;
  }
  return r;
}

void CompanyTablesReport() {
  const std::shared_ptr<db::Database> database = db::Database::current();
  if (!database) throw std::runtime_error("No company is open");
  std::string error;
  // the folder is a path in the file system's UTF-8; the report shows Windows-1252 text
  auto r = companyTablesReport(countRows(database), COMPANYNAME.clip(), rt::fromUtf8(DATAPATH.clip()), error);
  if (!r) throw std::runtime_error("The report cannot be made: " + error);
  report::PageList pages = r->takePages();
  report::PageFileKeeper keeper;  // the page files go when the procedure ends
  keeper.keep(pages);

  report::PreviewRequest request;
  request.report = r.get();
  if (GLO.PREVIEWZOOM == 1) request.options |= report::PreviewOption::PageWidth;
  if (GLO.PREVIEWZOOM == 2) request.options |= report::PreviewOption::WholePage;
  if (DISABLEPRINTFROMPREVIEW) request.options |= report::PreviewOption::NoPrint;
  if (report::PRINTPREVIEW(pages, request) != report::kPreviewPrint) return;

  const int kept = report::printerCopies();
  report::setPrinterCopies(r->copies());
  report::HANDLECOPIES(pages, r->copies());
  std::string spooled;
  const bool printed = report::printPageList(pages, r->title(), error, &spooled);
  report::setPrinterCopies(kept);
  if (!printed) throw std::runtime_error("The report could not be printed: " + error);
  if (!spooled.empty() && !report::announcesSpooledFiles())  // else the print said so itself
    ui::Message("The report was saved as a PDF file in the spool folder:|" + rt::fromUtf8(spooled), r->title(),
                ui::Icon::Information);
}

}  // namespace host
