// Window templates of the import source module "cvnpr$cvnprimp" for the exports of timesheets: the
// CSV export and the payroll service transfer.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprimp_exports, "cvnpr$cvnprimp", R"TPL(
# The timesheet CSV export (ExportTimesheets).
window EXPORTTIMESHEETS$WINDOW "Payroll Timesheet Export" at(0,0,280,110) font("Segoe UI",9) icon("PR.ICO") alrt(F7)
  prompt "This will create a text file containing the timesheets in the highlighted batch.  Please indicate a filename for the export file." at(8,6,264,24)
  entry @s255 at(8,34,246,10) use(?FileName) alrt(F2)
  button "..." at(256,34,14,10) use(?LookupFile)
  check "Preview the text file before closing" at(8,52,160,10) use(?PreviewFile) values("1","0")
  check "Include file header record" at(8,64,160,10) use(?IncludeHeader) values("1","0")
  button "&Proceed" at(150,88,58,16) use(?Proceed) default
  button "&Cancel" at(212,88,58,16) use(?Cancel)
end
)TPL")
