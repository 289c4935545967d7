// Window and report templates of the commission source module "cvnpr$cvnprcom": the list of the
// commission settings, their form and the commission report.
#include "platform/report/template.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprcom_windows, "cvnpr$cvnprcom", R"TPL(
# The saved settings of the commission and profitability reports (BrowseCommissionReportLimits).
window P2$QUICKWINDOW "Commission Report" at(0,0,330,218) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,Insert,F1) help("html/pr_commissions_report.htm")
  list at(4,4,322,166) use(?List) format("118L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,176,40,16) use(?Insert)
  button "&Change" at(48,176,40,16) use(?Change)
  button "&Delete" at(92,176,40,16) use(?Delete)
  button "" at(136,176,20,16) use(?Favorite) icon("Fave.ico") tip("Add to Favorite Reports")
  button "" at(160,176,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(184,176,40,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(240,176,40,16) use(?Close) std(close)
  button "Help" at(284,176,40,16) use(?Help)
end

# The settings form (UpdateCommissionReportLimits).
window P3$FORM "Commission Report" at(0,0,360,250) font("Segoe UI",8) icon("Pr.ico") alrt(F7,F1) help("html/pr_commissions_report.htm")
  group "" at(2,2,356,222) use(?SettingsGroup)
    prompt "Report Title" at(6,6,46,10)
    entry @s40 at(54,6,150,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
    prompt "User" at(210,6,20,10)
    droplist at(230,6,40,10) use(?UserList)
    check "Lock" at(276,6,30,10) use(?PRLIM:Locked) values("1","0")
    option "" at(6,20,122,14) use(?PRLIM:SelectedEmployees)
      radio "All" at(10,22,24,10) value("0")
      radio "Range" at(38,22,40,10) value("1")
      radio "List" at(82,22,30,10) value("2")
    end
    button "Edit Employee List" at(132,20,70,12) use(?EditList)
    button "User Defined" at(206,20,54,12) use(?UserDefined)
    group "Employees" at(6,36,200,34) use(?NumberGroup)
      prompt "From" at(10,46,20,10)
      entry @n_5b at(32,46,30,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(64,46,12,10) use(?LookupNumberFrom)
      prompt "To" at(10,58,20,10)
      entry @n_5b at(32,58,30,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(64,58,12,10) use(?LookupNumberTo)
    end
    group "Employee Names" at(6,36,200,34) use(?NameGroup)
      prompt "From" at(10,46,20,10)
      entry @s50 at(32,46,150,10) use(?PRLIM:NameFrom) alrt(F2)
      button "..." at(184,46,12,10) use(?LookupNameFrom)
      prompt "To" at(10,58,20,10)
      entry @s50 at(32,58,150,10) use(?PRLIM:NameTo) alrt(F2)
      button "..." at(184,58,12,10) use(?LookupNameTo)
    end
    option "Print Order" at(212,36,140,34) use(?PRLIM:PrintOrder)
      radio "By Employee Name" at(216,46,80,10) value("A")
      radio "By Employee ID" at(216,58,80,10) value("N")
    end
    group "Selected Pay Period End Dates" at(6,74,174,30)
      check "Selected" at(10,86,46,10) use(?PRLIM:SelectedCheckDates) values("1","0")
      entry @d1b at(56,86,46,10) use(?PRLIM:CheckDateFrom) alrt(F2)
      button "..." at(104,86,12,10) use(?CalendarCheckFrom)
      entry @d1b at(118,86,46,10) use(?PRLIM:CheckDateTo) alrt(F2)
      button "..." at(166,86,12,10) use(?CalendarCheckTo)
    end
    group "Selected Invoice Dates" at(182,74,174,30)
      check "Selected" at(186,86,46,10) use(?PRLIM:SelectedDates) values("1","0")
      entry @d1b at(232,86,46,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(280,86,12,10) use(?CalendarFrom)
      entry @d1b at(294,86,46,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(342,86,12,10) use(?CalendarTo)
    end
    check "Print Payment Detail" at(6,110,100,10) use(?PRLIM:IncludeFringes) values("1","0")
    check "Include Unpaid" at(6,122,100,10) use(?PRLIM:IncludeOther) values("1","0")
    check "Include Pending" at(6,134,100,10) use(?PRLIM:IncludeTaxDeferred) values("1","0")
    check "Include Paid" at(6,146,100,10) use(?PRLIM:IncludeUnionFringes) values("1","0")
    check "Print Inactive Employees" at(120,110,110,10) use(?PRLIM:PrintInactive) values("1","0")
    check "Print Executive Employees" at(120,122,110,10) use(?PRLIM:OtherIncome) values("1","0")
    check "Only ""Mailing List"" Employees" at(120,134,120,10) use(?PRLIM:LocalTax) values("1","0")
    option "Report Type" at(246,108,106,38) use(?PRLIM:ReportType)
      radio "Commission Report" at(250,118,96,10) value("C")
      radio "Profitability Report" at(250,130,96,10) value("P")
    end
    option "Orientation" at(6,160,120,24) use(?PRLIM:Orientation)
      radio "Portrait" at(10,170,50,10) value("P")
      radio "Landscape" at(62,170,56,10) value("L")
    end
    check "Readability Bars" at(140,170,80,10) use(?PRLIM:ColorBars) values("1","0")
    box at(222,170,20,10) use(?BarColorSample)
    button "Load Defaults" at(6,204,60,14) use(?LoadDefaults)
  end
  button "Save and &Print" at(6,230,64,16) use(?SaveAndPrint)
  button "&OK" at(196,230,50,16) use(?OK) default
  button "&Cancel" at(250,230,50,16) use(?Cancel)
  button "&Help" at(304,230,50,16) use(?Help)
end
)TPL")

CVN_REPORT_TEMPLATES(cvnprcom_report, "cvnpr$cvnprcom", R"TPL(
report P1$REPORT paper(letter) at(500,1300,7500,8900) font("Arial Narrow",7) title("Commission Report")
  header at(500,350,7500,950)
    string @d2 use(ReportRunDate) at(0,0,900,160)
    string @t3 use(ReportRunTime) at(0,160,900,160)
    string @s40 use(COMPANYNAME) at(1500,0,4500,240) font("Arial Narrow",12,bold) center
    text "Commission Report" at(1500,250,4500,220) font("Arial Narrow",10,bold) center
    text "Commission Amounts" at(4427,560,3073,150) center
    line at(4427,710,3073,0) linewidth(5)
    text "Customer" at(63,760,1300,150)
    text "Invoice #" at(1760,760,540,150)
    text "Date" at(2302,760,460,150)
    text "Job" at(2771,760,400,150)
    text "Commissionable" at(3177,760,800,150) right
    text "%" at(4042,760,380,150) right
    text "Available" at(4427,760,750,150) right
    text "Paid" at(5188,760,750,150) right
    text "Pending" at(5948,760,740,150) right
    text "Remaining" at(6698,760,800,150) right
    line at(0,940,7500,0) linewidth(10)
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
  detail EMPLOYEEHEADER at(,,7500,200)
    string @s30 use(CQEMPLOYEENAME) at(0,20,3000,170) font("Arial Narrow",8,bold)
  detail DETAIL at(,,7500,170)
    string @s5 use(CQCUSTID) at(63,0,260,160)
    string @s60 use(CQCUSTNAME) at(333,0,1375,160)
    string @s10 use(CQINVOICENO) at(1760,0,540,160)
    string @d1b use(CQINVOICEDATE) at(2302,0,460,160)
    string @s10 use(CQJOBID) at(2771,0,400,160)
    string @n-15_.2 use(CQCOMMISSIONABLE) at(3177,0,800,160) right
    string @n-9.4~%~ use(CQPERCENT) at(4042,0,380,160) right
    string @n-15_.2 use(CQAMOUNT) at(4427,0,750,160) right
    string @n-15_.2 use(CQPAID) at(5188,0,750,160) right
    string @n-15_.2 use(CQPENDING) at(5948,0,740,160) right
    string @n-15_.2 use(CQREMAINING) at(6698,0,800,160) right
  detail PRTRANSDETAIL at(,,7500,160) font("Arial Narrow",6)
    text "Posted Timesheet, Pay Period Ending:" at(2781,0,1700,150)
    string @d1b use(PRTR:PeriodEndDate) at(4490,0,600,150)
    text "Check #:" at(5135,0,420,150)
    string @s15 use(PRTR:CheckNo) at(5563,0,850,150)
    string @n-15_.2 use(ARICP:Amount) at(6438,0,1060,150) right
  detail PRTIMHDDETAIL at(,,7500,160) font("Arial Narrow",6)
    text "Unposted Timesheet, Pay Period Ending:" at(2781,0,1800,150)
    string @d1b use(PRTH:EndDate) at(4594,0,600,150)
    string @n-15_.2 use(ARIC:AmountToPay) at(6438,0,1060,150) right
  detail EMPLOYEETOTAL at(,,7500,260) font("Arial Narrow",7,bold)
    line at(3177,20,4323,0) linewidth(10)
    string @s50 use(TotalString) at(979,60,2150,160)
    string @n-15_.2 use(TotalCommissionable) at(3177,60,800,160) right
    string @n-9.4~%~ use(TotalPercent) at(4042,60,380,160) right
    string @n-15_.2 use(TotalCommission) at(4427,60,750,160) right
    string @n-15_.2 use(TotalCommissionPaid) at(5188,60,750,160) right
    string @n-15_.2 use(TotalCommissionPending) at(5948,60,740,160) right
    string @n-15_.2 use(TotalCommissionRemaining) at(6698,60,800,160) right
)TPL")

CVN_REPORT_TEMPLATES(cvnprcom_profit, "cvnpr$cvnprcom", R"TPL(
report P65$REPORT paper(letter) at(500,1250,7500,8950) font("Arial Narrow",8) title("Employee Profitability Report")
  header at(500,350,7500,900)
    string @d2 use(ReportRunDate) at(0,0,900,160)
    string @t3 use(ReportRunTime) at(0,160,900,160)
    string @s40 use(COMPANYNAME) at(1500,0,4500,240) font("Arial Narrow",12,bold) center
    text "Employee Profitability Report" at(1500,250,4500,220) font("Arial Narrow",10,bold) center
    text "Employee" at(0,660,2400,150)
    text "Commissionable" at(2400,660,850,150) right
    text "Billed" at(3250,660,850,150) right
    text "Gross Pay" at(4100,660,850,150) right
    text "Burden" at(4950,660,800,150) right
    text "Total Cost" at(5750,660,850,150) right
    text "Profit" at(6600,660,900,150) right
    line at(0,880,7500,0) linewidth(10)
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
  detail DETAIL at(,,7500,180)
    string @n_6 use(NQ:EmployeeID) at(0,0,400,170) right
    string @s50 use(NQ:FullName) at(480,0,1900,170)
    string @n-15.2 use(NQ:Commissionable) at(2400,0,850,170) right
    string @n-15.2 use(NQ:Billed) at(3250,0,850,170) right
    string @n-15.2 use(NQ:Gross) at(4100,0,850,170) right
    string @n-15.2 use(NQ:Burden) at(4950,0,800,170) right
    string @n-15.2 use(NQ:TotalCost) at(5750,0,850,170) right
    string @n-15.2 use(NQ:Profit) at(6600,0,900,170) right
  detail TOTALS at(,,7500,260) font("Arial Narrow",8,bold)
    line at(2400,20,5100,0) linewidth(10)
    text "Totals:" at(480,60,1900,170)
    string @n-15.2 use(TotalCommissionable) at(2400,60,850,170) right
    string @n-15.2 use(TotalBilled) at(3250,60,850,170) right
    string @n-15.2 use(TotalGrossPay) at(4100,60,850,170) right
    string @n-15.2 use(TotalBurden) at(4950,60,800,170) right
    string @n-15.2 use(TotalTotalCost) at(5750,60,850,170) right
    string @n-15.2 use(TotalProfit) at(6600,60,900,170) right
)TPL")
