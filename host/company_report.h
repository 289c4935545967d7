// The host's "Company Tables" report: every table of the open company with its row count, shown in
// the print preview and printed from there (on the printer, or as a PDF in the spool folder when there
// is none). It is the File menu's "Company Tables Report..." and runs on its own procedure thread.
//
//   auto r = host::companyTablesReport(host::countRows(db), "Acme", "/srv/acme", error);
//   report::PageList pages = r->takePages();     // closed: the pages are ready
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/company.h"
#include "platform/report/engine.h"

namespace host {

// The report printed band by band (template "host$reports", TABLES$REPORT) and closed: one line per
// table ("cannot be read" for a table whose rows could not be counted), then the number of tables and
// of rows. nullptr with the reason in error when the template is missing or a page cannot be written.
std::unique_ptr<report::Report> companyTablesReport(const std::vector<TableRows>& tables,
                                                    const std::string& companyName,
                                                    const std::string& folder, std::string& error);

// The menu's procedure: counts the rows of the current database on the calling thread, previews the
// report and prints it when the user presses Print (the report's copies, the printer's copy count
// restored afterwards). A report that cannot be made or printed ends the procedure with an exception
// (its message says why); a PDF left in the spool folder is named in a message.
void CompanyTablesReport();

}  // namespace host
