// Window and report templates of the import source module "cvnpr$cvnprimp": the import error list and
// its report.
#include "platform/report/template.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprimp_errors, "cvnpr$cvnprimp", R"TPL(
# The records an import left out (BrowseErrQue).
window ERRQUE$WINDOW "Errors Were Encountered!" at(0,0,320,196) font("Segoe UI",9) icon("PR.ICO") alrt(F7)
  image "~warning.ico" at(8,6,20,20) use(?WarningIcon)
  string "The following errors were encountered while importing the timesheet file:" at(34,6,278,20) use(?IntroText)
  list at(8,28,304,108) use(?ErrList) vscroll format("36R(2)|M~Record~@n_6@240L(2)|M~Error Description~@s50@")
  string "You may select to FINISH the import as-is, leaving out these records, or UNDO the import and fix the errors." at(8,142,304,20) use(?ChoiceText)
  button "&Undo" at(8,174,56,16) use(?Undo)
  button "&Finish" at(68,174,56,16) use(?Finish) default
  button "&Print" at(256,174,56,16) use(?Print) icon("print.ico")
end
)TPL")

CVN_REPORT_TEMPLATES(cvnprimp_errors, "cvnpr$cvnprimp", R"TPL(
# The import error list as a report (PrintErrQ), letter portrait.
report ERRQ$REPORT paper(letter) at(500,1150,7500,9000) font("Arial Narrow",9) title("Payroll Timesheet Import Errors")
  header at(500,300,7500,850)
    string @d1 use(RunDate) at(0,0,1000,180)
    string @s40 use(COMPANYNAME) at(1500,0,4500,250) font("Arial Narrow",12,bold) center
    string @t3 use(RunTime) at(6500,0,1000,180) right
    text "Payroll Timesheet Import Errors" at(1500,280,4500,250) font("Arial Narrow",11,bold) center
    line at(0,580,7500,0) linewidth(15)
    text "Record #" at(0,620,700,180) right
    text "Error Description" at(900,620,4000,180)
    line at(0,820,7500,0) linewidth(10)
  footer at(500,10250,7500,300)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,40,6000,180)
    text "Page:" at(6500,40,500,180) right
    string @n4 pageno at(7000,40,500,180) right
  detail DETAIL at(,,7500,200)
    string @n_6 use(EQ:EQRECORD) at(0,10,700,180) right
    string @s50 use(EQ:EQDESCRIPTION) at(900,10,6500,180)
end
)TPL")
