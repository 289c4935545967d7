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
# The payroll service transfer (ExportPaychex).
window EXPORTPAYCHEX$WINDOW "Export Timesheets for transfer to Paychex" at(0,0,300,150) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("html/PR_Paychex_Export.htm")
  prompt "This process will create export files necessary for connection with the Paychex payroll service. Clicking the Proceed button will create the following files in the following folder:" at(8,6,284,32)
  prompt "Paychex Company ID" at(8,44,80,10)
  entry @s4 at(92,44,30,10) use(?CompanyID)
  prompt "Division" at(8,58,80,10)
  entry @s6 at(92,58,40,10) use(?Division)
  prompt "Branch" at(8,72,80,10)
  entry @s6 at(92,72,40,10) use(?Branch)
  entry @s4096 at(8,90,266,10) use(?TransferFolder)
  button "..." at(276,90,14,10) use(?LookupFolder)
  button "Export Timesheets from Tagged Batches" at(8,122,150,18) use(?Proceed) default
  button "&Close" at(176,122,54,18) use(?Close)
  button "&Help" at(236,122,54,18) use(?Help)
end
)TPL")
