// The lists of saved compliance settings (certified, utilization, OSHA): one design on the report
// kit's settings list (fw::BrowseLimits), each family a configuration.
//
//   cvnpr::ComplianceList l{.procedure = "BrowseEEOLimits", .templateFile = "cvnpr$cvnpreeo",
//                           .label = "P19$QUICKWINDOW", .family = "EEO", .form = UpdateEEOLimits,
//                           .print = [](unsigned long) { PrintEEOReport(); },
//                           .favouriteName = "P/R Utilization Report", .files = {&PRDET.file()}};
//   cvnpr::BrowseComplianceLimits(l);
//
// The list shows the family's rows (PRLIMITS, Report = family) in title order; Insert, Change and
// Delete go through the form; a setting locked by another existing user is not deleted; Print on an
// empty list says "No Report Format Selected"; the duplicate and favourite buttons, the right-click
// print menu, the favourite mode (GLOBALREPORTLIMIT) and GLO:PRINTPREVIEW set back to 1 come from the
// kit. `print` runs with the highlighted row in the PRLIM buffer and its id in REPORTFILTER.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace db {
class File;
}

namespace cvnpr {

struct ComplianceList {
  std::string procedure;                         // "BrowseCertifiedLimits"
  std::string templateFile, label;               // the list window
  std::string family;                            // PRLIM:Report of the family's rows
  std::function<void()> form;                    // the settings form
  std::function<void(unsigned long id)> print;   // the family's print (row in PRLIM, id in REPORTFILTER)
  std::string favouriteName;                     // MEMLIMIT's report label
  std::vector<db::File*> files;                  // kept open while the list is open (PRLIMITS, MEMLIMIT and USERFILE always)
  // Buttons of the family's own ("?Envelope") and what each runs.
  std::vector<std::pair<std::string, std::function<void()>>> buttons;
};

// Opens the list; answers the window's response (2 when closed).
int BrowseComplianceLimits(const ComplianceList& l);

// Puts the setting id as decimal text into REPORTFILTER.
void SetReportFilter(unsigned long id);

}  // namespace cvnpr
