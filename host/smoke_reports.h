// The reports' step of the smoke run: builds the demonstration year in a new company and prints every
// report that registers a smoke case (cvnpr/report_smoke.h), keeping a PNG of each first page.
//
//   cvnhost --smoke-reports OUT-FOLDER COMPANY-FOLDER
//
// The company folder must not hold a company yet. Pictures and PDFs go to OUT-FOLDER/reports
// ("<report>.png", "<report>.pdf"), files a case writes to OUT-FOLDER/files. Each case runs headless:
// the print preview is answered with "Generate PDF File", the file dialog with the PDF's name and
// "View PDF?" with No. A case fails when it cannot be prepared, its procedure fails, a message comes up,
// or no page or PDF is made.
#pragma once

#include <iosfwd>

namespace host {

struct Options;

// One line per report on out, problems on err; answers 0 when every report printed well, else 1.
int runSmokeReports(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace host
