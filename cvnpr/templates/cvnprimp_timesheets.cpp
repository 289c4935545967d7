// Window templates of the import source module "cvnpr$cvnprimp" for the timesheet import: the import
// window and the pay period end date.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprimp_timesheets, "cvnpr$cvnprimp", R"TPL(
# The timesheet import (ImportTimeBrowse): the definitions, the preview of the parsed file, Import.
window IMPORT$WINDOW "Import Payroll Timesheets" at(0,0,460,264) font("Segoe UI",9) icon("PR.ICO") alrt(F7)
  button "Pre&view" at(8,6,56,16) use(?Preview) default
  button "&Help" at(68,6,56,16) use(?Help)
  list at(8,26,444,120) use(?PreviewList) vscroll hscroll format("80L(2)|M~Employee Name~@s50@")
  group "Source" at(8,150,300,100) use(?SourceGroup)
    list at(14,160,220,84) use(?Definitions) vscroll format("200L(2)|M~Electronic Timesheet Device~@s40@")
    button "&Insert" at(240,160,62,14) use(?Insert)
    button "&Change" at(240,176,62,14) use(?Change)
    button "&Delete" at(240,192,62,14) use(?Delete)
    button "Play training video" at(240,228,62,14) use(?Training)
  end
  progress at(316,156,136,10) use(?Progress) range(0,100)
  string "" at(316,168,136,10) use(?ProgressText)
  button "&Import" at(316,228,66,16) use(?Import)
  button "&Close" at(386,228,66,16) use(?Close)
end

# The pay period end date the imported timesheets take (GetPeriodEndDate).
window PERIODEND$WINDOW "Pay Period End Date" at(0,0,170,56) font("Segoe UI",9) icon("PR.ICO") alrt(F7)
  prompt "Please supply a Pay Period End Date:" at(8,8,150,10)
  entry @d2 at(8,22,64,10) use(?ImportPeriodEndDate) alrt(F2)
  button "..." at(74,22,14,10) use(?Calendar)
  button "OK" at(110,36,52,14) use(?OK) default
end
)TPL")
