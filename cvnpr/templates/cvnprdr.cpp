// Window and report templates of the deduction report's source module "cvnpr$cvnprdr": the list of its
// saved settings, the settings form and the report.
#include "platform/report/template.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprdr_windows, "cvnpr$cvnprdr", R"TPL(
# The saved settings of the deduction report (BrowseDeductionReportLimits).
window P2$QUICKWINDOW "Payroll Deduction Report" at(0,0,330,218) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,Insert,F1) help("html/PR_Deduction_Report.htm")
  list at(4,4,322,166) use(?List) format("153L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,176,40,16) use(?Insert)
  button "&Change" at(48,176,40,16) use(?Change)
  button "&Delete" at(92,176,40,16) use(?Delete)
  button "" at(136,176,20,16) use(?Favorite) icon("Fave.ico")
  button "" at(160,176,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(184,176,40,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(240,176,40,16) use(?Close) std(close)
  button "Help" at(284,176,40,16) use(?Help)
end

# The settings form of the deduction report (UpdateDeductionReportLimits).
window P3$FORM "Deduction Report" at(0,0,420,300) font("Segoe UI",8) icon("Pr.ico") alrt(F7,F1) help("html/pr_deduction_report.htm#pr_dr_addchange")
  group "" at(2,2,416,272) use(?SettingsGroup)
    prompt "Report Title" at(6,6,46,10)
    entry @s40 at(54,6,170,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
    prompt "User" at(232,6,20,10)
    droplist at(252,6,40,10) use(?UserList)
    check "Lock" at(298,6,30,10) use(?PRLIM:Locked) values("1","0")
    option "" at(6,20,122,14) use(?PRLIM:SelectedEmployees)
      radio "All" at(10,22,24,10) value("0")
      radio "Range" at(38,22,40,10) value("1")
      radio "List" at(82,22,30,10) value("2")
    end
    button "Edit Employee List" at(132,20,70,12) use(?EditList)
    button "User Defined" at(206,20,54,12) use(?UserDefined)
    group "Employees" at(6,36,200,34) use(?NumberGroup)
      prompt "From" at(10,46,20,10) use(?NumberFromPrompt)
      entry @n_5b at(32,46,30,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(64,46,12,10) use(?LookupNumberFrom)
      prompt "To" at(10,58,20,10) use(?NumberToPrompt)
      entry @n_5b at(32,58,30,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(64,58,12,10) use(?LookupNumberTo)
    end
    group "Employee Names" at(6,36,200,34) use(?NameGroup)
      prompt "From" at(10,46,20,10) use(?NameFromPrompt)
      entry @s50 at(32,46,150,10) use(?PRLIM:NameFrom) alrt(F2)
      button "..." at(184,46,12,10) use(?LookupNameFrom)
      prompt "To" at(10,58,20,10) use(?NameToPrompt)
      entry @s50 at(32,58,150,10) use(?PRLIM:NameTo) alrt(F2)
      button "..." at(184,58,12,10) use(?LookupNameTo)
    end
    check "Include Inactive Employees" at(212,38,120,10) use(?PRLIM:PrintInactive) values("1","0")
    check "Include Executive Employees" at(212,50,120,10) use(?PRLIM:OtherIncome) values("1","0")
    check "Include Employees with No Deduction" at(212,62,150,10) use(?PRLIM:LocalTax) values("1","0")
    option "Deduction" at(6,74,200,80) use(?PRLIM:IncludeOther)
      radio "Single Deduction" at(10,84,80,10) value("0")
      radio "Combine Multiple Deductions" at(92,84,110,10) value("1")
    end
    prompt "Report for Deduction" at(10,98,76,10) use(?DeductionPrompt)
    entry @n_5b at(88,98,26,10) use(?PRLIM:RefTo) alrt(F2)
    button "..." at(116,98,12,10) use(?LookupDeduction)
    string @s25 at(130,98,74,10) use(?DeductionDescription)
    list at(10,98,150,52) use(?DeductionList) format("24R(2)|~No.~@n3@100L(2)|~Description~@s25@")
    button "&Insert" at(164,98,38,12) use(?InsertDeduction)
    button "&Delete" at(164,112,38,12) use(?DeleteDeduction)
    spin @n4 at(250,80,30,10) use(?PRLIM:W2Year) range(1900,2999)
    prompt "Year" at(212,80,36,10)
    option "Dates" at(212,94,200,80) use(?PRLIM:Quarter)
      radio "Entire Year" at(216,104,60,10) value("0")
      radio "1st Quarter" at(216,114,60,10) value("1")
      radio "2nd Quarter" at(216,124,60,10) value("2")
      radio "3rd Quarter" at(216,134,60,10) value("3")
      radio "4th Quarter" at(216,144,60,10) value("4")
      radio "Range of Pay Period End Dates" at(282,104,126,10) value("5")
      radio "Range of Check Dates" at(282,114,126,10) value("6")
    end
    prompt "From" at(282,128,20,10) use(?DateFromPrompt)
    entry @d1b at(304,128,46,10) use(?PRLIM:DateFrom) alrt(F2)
    button "..." at(352,128,12,10) use(?CalendarFrom)
    prompt "To" at(282,142,20,10) use(?DateToPrompt)
    entry @d1b at(304,142,46,10) use(?PRLIM:DateTo) alrt(F2)
    button "..." at(352,142,12,10) use(?CalendarTo)
    option "Print Order" at(6,158,200,24) use(?PRLIM:PrintOrder)
      radio "By Employee Name" at(10,168,80,10) value("A")
      radio "By Employee ID" at(100,168,80,10) value("N")
    end
    check "Calculate Qualifying Wages" at(212,178,120,10) use(?PRLIM:IncludeEarningsSummary) values("1","0")
    prompt "User Defined Field for Report Note" at(6,188,120,10)
    droplist at(128,188,80,10) use(?UserDefList)
    option "Orientation" at(212,190,120,24) use(?PRLIM:Orientation)
      radio "Portrait" at(216,200,50,10) value("P")
      radio "Landscape" at(270,200,56,10) value("L")
    end
    check "Readability Bars" at(6,204,80,10) use(?PRLIM:ColorBars) values("1","0")
    box at(90,204,20,10) use(?BarColorSample)
    button "Load Defaults" at(6,254,60,14) use(?LoadDefaults)
  end
  button "Save and &Print" at(6,280,64,16) use(?SaveAndPrint)
  button "&OK" at(256,280,50,16) use(?OK) default
  button "&Cancel" at(310,280,50,16) use(?Cancel)
  button "&Help" at(364,280,50,16) use(?Help)
end
)TPL")

CVN_REPORT_TEMPLATES(cvnprdr_report, "cvnpr$cvnprdr", R"TPL(
report P1$REPORT paper(letter) at(500,1400,7500,8800) font("Arial Narrow",7) title("Deduction Report")
  header at(500,350,7500,1050)
    string @d2 use(ReportRunDate) at(0,0,900,160)
    string @t3 use(ReportRunTime) at(0,160,900,160)
    string @s40 use(COMPANYNAME) at(1500,0,4500,240) font("Arial Narrow",12,bold) center
    string @s50 use(LOC:ReportTitle) at(1000,250,5500,200) font("Arial Narrow",10,bold) center
    string @s50 use(DateRangeIndicator) at(1000,450,5500,160) center
    string @s255 use(MultipleDeductionIndicator) at(0,610,7500,150) center
    text "Employee Name" at(0,880,1700,150)
    text "SSN" at(1700,880,700,150)
    text "Birth Date" at(2400,880,500,150)
    text "Hire Date" at(2900,880,500,150)
    text "Termination" at(3400,760,500,120)
    text "Date" at(3400,880,500,150)
    text "Qualifying" name(QualifyingHead1) at(3900,760,650,120) right
    text "Wages" name(QualifyingHead2) at(3900,880,650,150) right
    text "Gross" at(4550,760,650,120) right
    text "Wages" at(4550,880,650,150) right
    text "Employee" at(5200,760,600,120) right
    text "Deduction" at(5200,880,600,150) right
    text "Employer" at(5800,760,550,120) right
    text "Match" at(5800,880,550,150) right
    text "Hours" at(6350,760,450,120) right
    text "Worked" at(6350,880,450,150) right
    text "Notes" at(6850,880,650,150)
    line at(0,1040,7500,0) linewidth(10)
  footer at(500,10250,7500,700) font("Arial Narrow",6)
    string @s100 use(LIMIT1) at(0,0,2450,110)
    string @s100 use(LIMIT2) at(0,110,2450,110)
    string @s100 use(LIMIT3) at(0,220,2450,110)
    string @s100 use(LIMIT4) at(0,330,2450,110)
    string @s100 use(LIMIT5) at(2500,0,2450,110)
    string @s100 use(LIMIT6) at(2500,110,2450,110)
    string @s100 use(LIMIT7) at(2500,220,2450,110)
    string @s100 use(LIMIT8) at(2500,330,2450,110)
    string @s100 use(LIMIT9) at(5000,0,2500,110)
    string @s100 use(LIMIT10) at(5000,110,2500,110)
    string @s100 use(LIMIT11) at(5000,220,2500,110)
    string @s100 use(LIMIT12) at(5000,330,2500,110)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,500,6000,140)
    text "Page:" at(6600,500,450,140) right
    string @n4 pageno at(7050,500,450,140) right
  detail DETAIL at(,,7500,170)
    string @s50 use(PQEmployeeName) at(0,0,1700,160)
    string @s11 use(PQSSN) at(1700,0,700,160)
    string @d1b use(PQBirthDate) at(2400,0,500,160)
    string @d1b use(PQHireDate) at(2900,0,500,160)
    string @d1b use(PQTerminationDate) at(3400,0,500,160)
    string @n-14.2b use(PQQualifyingWages) name(QualifyingDetail) at(3900,0,650,160) right
    string @n-14.2b use(PQGrossWages) at(4550,0,650,160) right
    string @n-12.2b use(PQEmployeeContribution) at(5200,0,600,160) right
    string @n-12.2b use(PQEmployerMatch) at(5800,0,550,160) right
    string @n-10.2b use(PQHours) at(6350,0,450,160) right
    string @s20 use(PQNote) at(6850,0,650,160)
  detail TOTALS at(,,7500,260) font("Arial Narrow",7,bold)
    line at(3900,20,3000,0) linewidth(10)
    string @n-14.2 use(LOC:TotalQualifyingWages) name(QualifyingTotal) at(3900,60,650,160) right
    string @n-14.2 use(LOC:TotalGrossWages) at(4550,60,650,160) right
    string @n-12.2 use(LOC:TotalDeduction) at(5200,60,600,160) right
    string @n-12.2 use(LOC:TotalMatch) at(5800,60,550,160) right
    string @n-10.2 use(LOC:TotalHours) at(6350,60,450,160) right
)TPL")
