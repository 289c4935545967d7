// Window and report templates of the check source module "cvnpr$cvnprcheck" for the historical pay
// stubs: the list of the saved reprint settings, the settings form and the stub report.
#include "platform/report/template.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprcheck_stubs, "cvnpr$cvnprcheck", R"TPL(
# The saved pay-stub reprint settings (BrowsePrintPayStubs).
window P516$QUICKWINDOW "Reprint Paycheck Stubs" at(0,0,300,200) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert) help("html/PR_Reprint_Paycheck_Stubs.htm")
  list at(4,4,292,166) use(?List) format("160L(2)|M~Report Title~@s40@50L(2)|M~User ID~@s10@60L(2)|M~Modify Date~@d2b@")
  button "&Insert" at(4,178,42,16) use(?Insert)
  button "&Change" at(50,178,42,16) use(?Change)
  button "&Delete" at(96,178,42,16) use(?Delete)
  button "&Print" at(148,178,42,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(206,178,42,16) use(?Close) std(close)
  button "Help" at(252,178,42,16) use(?Help)
end

# The settings form of a pay-stub reprint (UpdatePrintPayStubs).
window P517$FORM "Check Stub Reprint Report" at(0,0,320,226) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("html/PR_Reprint_Paycheck_Stubs.htm#InsertChange")
  group "" at(4,4,312,196) use(?SettingsGroup)
    prompt "Report Title" at(8,8,50,10)
    entry @s40 at(60,8,170,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
    prompt "User" at(8,22,20,10)
    droplist at(60,22,50,10) use(?UserList)
    check "Lock" at(120,22,40,10) use(?PRLIM:Locked) values("1","0")
    group "Employees" at(8,36,304,44) use(?EmployeeGroup)
      option "" at(12,44,140,12) use(?PRLIM:SelectedEmployees)
        radio "All" at(14,46,30,10) value("0")
        radio "Range" at(48,46,36,10) value("1")
        radio "List" at(88,46,30,10) value("2")
      end
      prompt "From" at(14,62,20,10) use(?EmpFromPrompt)
      entry @n_5b at(36,62,36,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(74,62,12,10) use(?LookupEmpFrom)
      prompt "To" at(92,62,12,10) use(?EmpToPrompt)
      entry @n_5b at(106,62,36,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(144,62,12,10) use(?LookupEmpTo)
      button "Edit Employee List" at(200,60,90,14) use(?EditList)
    end
    group "Check Numbers" at(8,84,304,28) use(?CheckNumberGroup)
      check "Select Check Numbers:" at(12,96,90,10) use(?PRLIM:SelectedAccounts) values("1","0")
      prompt "From" at(104,96,20,10) use(?CheckFromPrompt)
      entry @s12 at(126,96,60,10) use(?PRLIM:AccountFrom)
      prompt "To" at(196,96,12,10) use(?CheckToPrompt)
      entry @s12 at(210,96,60,10) use(?PRLIM:AccountTo)
    end
    group "Check Dates" at(8,116,304,28) use(?CheckDateGroup)
      check "Select Dates:" at(12,128,86,10) use(?PRLIM:SelectedCheckDates) values("1","0")
      prompt "From" at(104,128,20,10) use(?DateFromPrompt)
      entry @d2b at(126,128,48,10) use(?PRLIM:CheckDateFrom) alrt(F2)
      button "..." at(176,128,12,10) use(?CalendarFrom)
      prompt "To" at(196,128,12,10) use(?DateToPrompt)
      entry @d2b at(210,128,48,10) use(?PRLIM:CheckDateTo) alrt(F2)
      button "..." at(260,128,12,10) use(?CalendarTo)
    end
    button "Load Defaults" at(8,150,60,14) use(?LoadDefaults)
    group "Report Options" at(8,168,304,26) use(?OptionsGroup)
      check "New page for each employee" at(12,180,140,10) use(?PRLIM:PriorYear) values("1","0")
    end
  end
  button "&OK" at(156,206,50,16) use(?OK) default
  button "Cancel" at(210,206,50,16) use(?Cancel)
  button "Help" at(264,206,50,16) use(?Help)
end
)TPL")

CVN_REPORT_TEMPLATES(cvnprcheck_stubs, "cvnpr$cvnprcheck", R"TPL(
# The historical pay-stub report (PrintPayStubs): letter paper, stubs one below the other.
report P515$REPORT paper(letter) at(500,1000,7500,9300) font("Arial",7) title("Payroll Check Stub Reprint Report")
  header at(500,400,7500,550)
    line at(0,0,7500,0) linewidth(15)
    string @d2 use(REPORTRUNDATE) at(0,60,1000,180)
    string @t3 use(REPORTRUNTIME) at(0,240,1000,180)
    string @s40 use(COMPANYNAME) at(1500,40,4500,250) font("Arial",12,bold) center
    text "Payroll Check Stub Reprint Report" at(1500,300,4500,220) font("Arial",10,bold) center
  footer at(500,10350,7500,650) font("Arial Narrow",7)
    text "Page:" at(6600,0,450,150) right
    string @n4 pageno at(7050,0,450,150) right
    string @s100 use(LIMIT1) at(0,0,6500,100)
    string @s100 use(LIMIT2) at(0,100,6500,100)
    string @s100 use(LIMIT3) at(0,200,6500,100)
    string @s100 use(LIMIT4) at(0,300,6500,100)
    string @s100 use(LIMIT5) at(0,400,6500,100)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,520,6500,120)
  detail STUB at(,,7500,3400) font("Arial",7)
    string @s50 use(CONAME) at(0,0,3500,180) font("Arial",9,bold)
    box at(0,200,7500,420) color(#000000)
    text "Employee" at(60,220,1000,130) font("Arial",6)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(60,360,3800,180) font("Arial",8,bold)
    text "Check Number" at(4000,220,1100,130) font("Arial",6)
    string @s15 use(?PRCP:CheckNumber) at(4000,360,1100,180) font("Arial",8,bold)
    text "Check Date" at(5200,220,1000,130) font("Arial",6)
    string @d2 use(?PRCP:CheckDate) at(5200,360,1000,180)
    text "Period Ending" at(6300,220,1150,130) font("Arial",6)
    string @d2 use(?PRCP:PeriodEndDate) at(6300,360,1150,180)
    box at(0,640,7500,2280) color(#000000)
    text "Hours" at(60,680,2300,140) font("Arial",7,bold)
    text "Current" at(960,680,650,140) right
    text "Total" at(1660,680,700,140) right
    text "Regular" at(60,840,900,140)
    string @N-9.2 use(?PRCP:RegularHoursWTD) at(910,840,700,140) right
    string @N-9.2 use(?PRCP:RegularHoursYTD) at(1610,840,750,140) right
    text "Overtime" at(60,990,900,140)
    string @N-9.2 use(?PRCP:OvertimeHoursWTD) at(910,990,700,140) right
    string @N-9.2 use(?PRCP:OvertimeHoursYTD) at(1610,990,750,140) right
    text "Pay" at(60,1180,2300,140) font("Arial",7,bold)
    text "Current" at(960,1180,650,140) right
    text "Total" at(1660,1180,700,140) right
    text "Taxable" at(60,1340,900,140)
    string @n-18.2 use(?PRCP:TaxableWTD) at(910,1340,700,140) right
    string @n-18.2 use(?PRCP:TaxableYTD) at(1610,1340,750,140) right
    string @s15 use(NT_EIC_LABEL) at(60,1490,900,140)
    string @n-18.2 use(NT_EIC_WK) at(910,1490,700,140) right
    string @n-18.2 use(NT_EIC_YD) at(1610,1490,750,140) right
    text "Total" at(60,1640,900,140)
    string @n-18.2 use(?PRCP:TotalPayWTD) at(910,1640,700,140) right
    string @n-18.2 use(?PRCP:TotalPayYTD) at(1610,1640,750,140) right
    text "Withholding Taxes" at(60,1830,2300,140) font("Arial",7,bold)
    text "Current" at(960,1830,650,140) right
    text "Total" at(1660,1830,700,140) right
    text "Federal" at(60,1990,900,140)
    string @n-15.2 use(?PRCP:FedTaxWTD) at(910,1990,700,140) right
    string @n-15.2 use(?PRCP:FedTaxYTD) at(1610,1990,750,140) right
    text "FICA" at(60,2140,900,140)
    string @n-15.2 use(?PRCP:FicaWTD) at(910,2140,700,140) right
    string @n-15.2 use(?PRCP:FicaYTD) at(1610,2140,750,140) right
    text "State" at(60,2290,900,140)
    string @n-15.2 use(?PRCP:StateTaxWTD) at(910,2290,700,140) right
    string @n-15.2 use(?PRCP:StateTaxYTD) at(1610,2290,750,140) right
    text "Local" at(60,2440,900,140)
    string @n-15.2 use(?PRCP:LocalTaxWTD) at(910,2440,700,140) right
    string @n-15.2 use(?PRCP:LocalTaxYTD) at(1610,2440,750,140) right
    text "Deductions" at(60,2590,900,140)
    string @n-15.2 use(?PRCP:TotalDeductionsWTD) at(910,2590,700,140) right
    string @n-15.2 use(?PRCP:TotalDeductionsYTD) at(1610,2590,750,140) right
    text "Net Pay" at(60,2760,900,160) font("Arial",8,bold)
    string @n-18.2 use(?PRCP:NetPayWTD) at(910,2760,700,160) right font("Arial",8,bold)
    string @n-18.2 use(?PRCP:NetPayYTD) at(1610,2760,750,160) right font("Arial",8,bold)
    text "Standard Deductions" at(2500,680,1300,140) font("Arial",7,bold)
    text "Current" at(3900,680,650,140) right
    text "Total" at(4600,680,650,140) right
    string @s6 use(?PRCP:DeductionName1) at(2500,840,900,140)
    string @n-15.2b use(?PRCP:Deduction1WTD) at(3850,840,700,140) right
    string @n-15.2b use(?PRCP:Deduction1YTD) at(4550,840,700,140) right
    string @s6 use(?PRCP:DeductionName2) at(2500,990,900,140)
    string @n-15.2b use(?PRCP:Deduction2WTD) at(3850,990,700,140) right
    string @n-15.2b use(?PRCP:Deduction2YTD) at(4550,990,700,140) right
    string @s6 use(?PRCP:DeductionName3) at(2500,1140,900,140)
    string @n-15.2b use(?PRCP:Deduction3WTD) at(3850,1140,700,140) right
    string @n-15.2b use(?PRCP:Deduction3YTD) at(4550,1140,700,140) right
    string @s6 use(?PRCP:DeductionName4) at(2500,1290,900,140)
    string @n-15.2b use(?PRCP:Deduction4WTD) at(3850,1290,700,140) right
    string @n-15.2b use(?PRCP:Deduction4YTD) at(4550,1290,700,140) right
    string @s6 use(?PRCP:DeductionName5) at(2500,1440,900,140)
    string @n-15.2b use(?PRCP:Deduction5WTD) at(3850,1440,700,140) right
    string @n-15.2b use(?PRCP:Deduction5YTD) at(4550,1440,700,140) right
    string @s6 use(?PRCP:DeductionName6) at(2500,1590,900,140)
    string @n-15.2b use(?PRCP:Deduction6WTD) at(3850,1590,700,140) right
    string @n-15.2b use(?PRCP:Deduction6YTD) at(4550,1590,700,140) right
    string @s6 use(?PRCP:DeductionName7) at(2500,1740,900,140)
    string @n-15.2b use(?PRCP:Deduction7WTD) at(3850,1740,700,140) right
    string @n-15.2b use(?PRCP:Deduction7YTD) at(4550,1740,700,140) right
    string @s6 use(?PRCP:DeductionName8) at(2500,1890,900,140)
    string @n-15.2b use(?PRCP:Deduction8WTD) at(3850,1890,700,140) right
    string @n-15.2b use(?PRCP:Deduction8YTD) at(4550,1890,700,140) right
    string @s6 use(?PRCP:DeductionName9) at(2500,2040,900,140)
    string @n-15.2b use(?PRCP:Deduction9WTD) at(3850,2040,700,140) right
    string @n-15.2b use(?PRCP:Deduction9YTD) at(4550,2040,700,140) right
    string @s6 use(?PRCP:DeductionName10) at(2500,2190,900,140)
    string @n-15.2b use(?PRCP:Deduction10WTD) at(3850,2190,700,140) right
    string @n-15.2b use(?PRCP:Deduction10YTD) at(4550,2190,700,140) right
    string @s6 use(?PRCP:DeductionName11) at(2500,2340,900,140)
    string @n-15.2b use(?PRCP:Deduction11WTD) at(3850,2340,700,140) right
    string @n-15.2b use(?PRCP:Deduction11YTD) at(4550,2340,700,140) right
    string @s6 use(?PRCP:DeductionName12) at(2500,2490,900,140)
    string @n-15.2b use(?PRCP:Deduction12WTD) at(3850,2490,700,140) right
    string @n-15.2b use(?PRCP:Deduction12YTD) at(4550,2490,700,140) right
    string @s6 use(?PRCP:DeductionNameOther) at(2500,2640,900,140)
    string @n-15.2b use(?PRCP:OtherDeductionsWTD) at(3850,2640,700,140) right
    string @n-15.2b use(?PRCP:OtherDeductionsYTD) at(4550,2640,700,140) right
    text "Messages" at(60,2960,900,140) font("Arial",7,bold)
    string @s255 use(?PRCP:PaycheckMessage) at(60,3110,7400,150)
    line at(0,3330,7500,0) linewidth(5)
  detail PREMIUMSTUB at(,,7500,3400) font("Arial",7)
    string @s50 use(CONAME) at(0,0,3500,180) font("Arial",9,bold)
    box at(0,200,7500,420) color(#000000)
    text "Employee" at(60,220,1000,130) font("Arial",6)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(60,360,3800,180) font("Arial",8,bold)
    text "Check Number" at(4000,220,1100,130) font("Arial",6)
    string @s15 use(?PRCP:CheckNumber) at(4000,360,1100,180) font("Arial",8,bold)
    text "Check Date" at(5200,220,1000,130) font("Arial",6)
    string @d2 use(?PRCP:CheckDate) at(5200,360,1000,180)
    text "Period Ending" at(6300,220,1150,130) font("Arial",6)
    string @d2 use(?PRCP:PeriodEndDate) at(6300,360,1150,180)
    box at(0,640,7500,2280) color(#000000)
    text "Hours" at(60,680,2300,140) font("Arial",7,bold)
    text "Current" at(960,680,650,140) right
    text "Total" at(1660,680,700,140) right
    text "Regular" at(60,840,900,140)
    string @N-9.2 use(?PRCP:RegularHoursWTD) at(910,840,700,140) right
    string @N-9.2 use(?PRCP:RegularHoursYTD) at(1610,840,750,140) right
    text "Overtime" at(60,990,900,140)
    string @N-9.2 use(?PRCP:OvertimeHoursWTD) at(910,990,700,140) right
    string @N-9.2 use(?PRCP:OvertimeHoursYTD) at(1610,990,750,140) right
    text "Premium" at(60,1140,900,140)
    string @N-9.2 use(?PRCP:PremiumHoursWTD) at(910,1140,700,140) right
    string @N-9.2 use(?PRCP:PremiumHoursYTD) at(1610,1140,750,140) right
    text "Pay" at(60,1330,2300,140) font("Arial",7,bold)
    text "Current" at(960,1330,650,140) right
    text "Total" at(1660,1330,700,140) right
    text "Taxable" at(60,1490,900,140)
    string @n-18.2 use(?PRCP:TaxableWTD) at(910,1490,700,140) right
    string @n-18.2 use(?PRCP:TaxableYTD) at(1610,1490,750,140) right
    string @s15 use(NT_EIC_LABEL) at(60,1640,900,140)
    string @n-18.2 use(NT_EIC_WK) at(910,1640,700,140) right
    string @n-18.2 use(NT_EIC_YD) at(1610,1640,750,140) right
    text "Total" at(60,1790,900,140)
    string @n-18.2 use(?PRCP:TotalPayWTD) at(910,1790,700,140) right
    string @n-18.2 use(?PRCP:TotalPayYTD) at(1610,1790,750,140) right
    text "Withholding Taxes" at(60,1980,2300,140) font("Arial",7,bold)
    text "Current" at(960,1980,650,140) right
    text "Total" at(1660,1980,700,140) right
    text "Federal" at(60,2140,900,140)
    string @n-15.2 use(?PRCP:FedTaxWTD) at(910,2140,700,140) right
    string @n-15.2 use(?PRCP:FedTaxYTD) at(1610,2140,750,140) right
    text "FICA" at(60,2290,900,140)
    string @n-15.2 use(?PRCP:FicaWTD) at(910,2290,700,140) right
    string @n-15.2 use(?PRCP:FicaYTD) at(1610,2290,750,140) right
    text "State" at(60,2440,900,140)
    string @n-15.2 use(?PRCP:StateTaxWTD) at(910,2440,700,140) right
    string @n-15.2 use(?PRCP:StateTaxYTD) at(1610,2440,750,140) right
    text "Local" at(60,2590,900,140)
    string @n-15.2 use(?PRCP:LocalTaxWTD) at(910,2590,700,140) right
    string @n-15.2 use(?PRCP:LocalTaxYTD) at(1610,2590,750,140) right
    text "Deductions" at(60,2740,900,140)
    string @n-15.2 use(?PRCP:TotalDeductionsWTD) at(910,2740,700,140) right
    string @n-15.2 use(?PRCP:TotalDeductionsYTD) at(1610,2740,750,140) right
    text "Net Pay" at(60,2910,900,160) font("Arial",8,bold)
    string @n-18.2 use(?PRCP:NetPayWTD) at(910,2910,700,160) right font("Arial",8,bold)
    string @n-18.2 use(?PRCP:NetPayYTD) at(1610,2910,750,160) right font("Arial",8,bold)
    text "Standard Deductions" at(2500,680,1300,140) font("Arial",7,bold)
    text "Current" at(3900,680,650,140) right
    text "Total" at(4600,680,650,140) right
    string @s6 use(?PRCP:DeductionName1) at(2500,840,900,140)
    string @n-15.2b use(?PRCP:Deduction1WTD) at(3850,840,700,140) right
    string @n-15.2b use(?PRCP:Deduction1YTD) at(4550,840,700,140) right
    string @s6 use(?PRCP:DeductionName2) at(2500,990,900,140)
    string @n-15.2b use(?PRCP:Deduction2WTD) at(3850,990,700,140) right
    string @n-15.2b use(?PRCP:Deduction2YTD) at(4550,990,700,140) right
    string @s6 use(?PRCP:DeductionName3) at(2500,1140,900,140)
    string @n-15.2b use(?PRCP:Deduction3WTD) at(3850,1140,700,140) right
    string @n-15.2b use(?PRCP:Deduction3YTD) at(4550,1140,700,140) right
    string @s6 use(?PRCP:DeductionName4) at(2500,1290,900,140)
    string @n-15.2b use(?PRCP:Deduction4WTD) at(3850,1290,700,140) right
    string @n-15.2b use(?PRCP:Deduction4YTD) at(4550,1290,700,140) right
    string @s6 use(?PRCP:DeductionName5) at(2500,1440,900,140)
    string @n-15.2b use(?PRCP:Deduction5WTD) at(3850,1440,700,140) right
    string @n-15.2b use(?PRCP:Deduction5YTD) at(4550,1440,700,140) right
    string @s6 use(?PRCP:DeductionName6) at(2500,1590,900,140)
    string @n-15.2b use(?PRCP:Deduction6WTD) at(3850,1590,700,140) right
    string @n-15.2b use(?PRCP:Deduction6YTD) at(4550,1590,700,140) right
    string @s6 use(?PRCP:DeductionName7) at(2500,1740,900,140)
    string @n-15.2b use(?PRCP:Deduction7WTD) at(3850,1740,700,140) right
    string @n-15.2b use(?PRCP:Deduction7YTD) at(4550,1740,700,140) right
    string @s6 use(?PRCP:DeductionName8) at(2500,1890,900,140)
    string @n-15.2b use(?PRCP:Deduction8WTD) at(3850,1890,700,140) right
    string @n-15.2b use(?PRCP:Deduction8YTD) at(4550,1890,700,140) right
    string @s6 use(?PRCP:DeductionName9) at(2500,2040,900,140)
    string @n-15.2b use(?PRCP:Deduction9WTD) at(3850,2040,700,140) right
    string @n-15.2b use(?PRCP:Deduction9YTD) at(4550,2040,700,140) right
    string @s6 use(?PRCP:DeductionName10) at(2500,2190,900,140)
    string @n-15.2b use(?PRCP:Deduction10WTD) at(3850,2190,700,140) right
    string @n-15.2b use(?PRCP:Deduction10YTD) at(4550,2190,700,140) right
    string @s6 use(?PRCP:DeductionName11) at(2500,2340,900,140)
    string @n-15.2b use(?PRCP:Deduction11WTD) at(3850,2340,700,140) right
    string @n-15.2b use(?PRCP:Deduction11YTD) at(4550,2340,700,140) right
    string @s6 use(?PRCP:DeductionName12) at(2500,2490,900,140)
    string @n-15.2b use(?PRCP:Deduction12WTD) at(3850,2490,700,140) right
    string @n-15.2b use(?PRCP:Deduction12YTD) at(4550,2490,700,140) right
    string @s6 use(?PRCP:DeductionNameOther) at(2500,2640,900,140)
    string @n-15.2b use(?PRCP:OtherDeductionsWTD) at(3850,2640,700,140) right
    string @n-15.2b use(?PRCP:OtherDeductionsYTD) at(4550,2640,700,140) right
    text "Messages" at(60,2960,900,140) font("Arial",7,bold)
    string @s255 use(?PRCP:PaycheckMessage) at(60,3110,7400,150)
    line at(0,3330,7500,0) linewidth(5)
  detail MULTIRATESTUB at(,,7500,3400) font("Arial",7)
    string @s50 use(CONAME) at(0,0,3500,180) font("Arial",9,bold)
    box at(0,200,7500,420) color(#000000)
    text "Employee" at(60,220,1000,130) font("Arial",6)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(60,360,3800,180) font("Arial",8,bold)
    text "Check Number" at(4000,220,1100,130) font("Arial",6)
    string @s15 use(?PRCP:CheckNumber) at(4000,360,1100,180) font("Arial",8,bold)
    text "Check Date" at(5200,220,1000,130) font("Arial",6)
    string @d2 use(?PRCP:CheckDate) at(5200,360,1000,180)
    text "Period Ending" at(6300,220,1150,130) font("Arial",6)
    string @d2 use(?PRCP:PeriodEndDate) at(6300,360,1150,180)
    box at(0,640,7500,2280) color(#000000)
    text "Gross" at(60,680,2300,140) font("Arial",7,bold)
    text "Current" at(960,680,650,140) right
    text "Total" at(1660,680,700,140) right
    text "Taxable" at(60,840,900,140)
    string @n-18.2 use(?PRCP:TaxableWTD) at(910,840,700,140) right
    string @n-18.2 use(?PRCP:TaxableYTD) at(1610,840,750,140) right
    string @s15 use(NT_EIC_LABEL) at(60,990,900,140)
    string @n-18.2 use(NT_EIC_WK) at(910,990,700,140) right
    string @n-18.2 use(NT_EIC_YD) at(1610,990,750,140) right
    text "Total" at(60,1140,900,140)
    string @n-18.2 use(?PRCP:TotalPayWTD) at(910,1140,700,140) right
    string @n-18.2 use(?PRCP:TotalPayYTD) at(1610,1140,750,140) right
    text "Withholding Taxes" at(60,1330,2300,140) font("Arial",7,bold)
    text "Current" at(960,1330,650,140) right
    text "Total" at(1660,1330,700,140) right
    text "Federal" at(60,1490,900,140)
    string @n-15.2 use(?PRCP:FedTaxWTD) at(910,1490,700,140) right
    string @n-15.2 use(?PRCP:FedTaxYTD) at(1610,1490,750,140) right
    text "FICA" at(60,1640,900,140)
    string @n-15.2 use(?PRCP:FicaWTD) at(910,1640,700,140) right
    string @n-15.2 use(?PRCP:FicaYTD) at(1610,1640,750,140) right
    text "State" at(60,1790,900,140)
    string @n-15.2 use(?PRCP:StateTaxWTD) at(910,1790,700,140) right
    string @n-15.2 use(?PRCP:StateTaxYTD) at(1610,1790,750,140) right
    text "Local" at(60,1940,900,140)
    string @n-15.2 use(?PRCP:LocalTaxWTD) at(910,1940,700,140) right
    string @n-15.2 use(?PRCP:LocalTaxYTD) at(1610,1940,750,140) right
    text "Net Pay" at(60,2110,900,160) font("Arial",8,bold)
    string @n-18.2 use(?PRCP:NetPayWTD) at(910,2110,700,160) right font("Arial",8,bold)
    string @n-18.2 use(?PRCP:NetPayYTD) at(1610,2110,750,160) right font("Arial",8,bold)
    text "Standard Deductions" at(5200,680,1300,140) font("Arial",7,bold)
    text "Current" at(6300,680,650,140) right
    text "Total" at(7000,680,650,140) right
    string @s6 use(?PRCP:DeductionName1) at(5200,840,900,140)
    string @n-15.2b use(?PRCP:Deduction1WTD) at(6250,840,700,140) right
    string @n-15.2b use(?PRCP:Deduction1YTD) at(6950,840,700,140) right
    string @s6 use(?PRCP:DeductionName2) at(5200,990,900,140)
    string @n-15.2b use(?PRCP:Deduction2WTD) at(6250,990,700,140) right
    string @n-15.2b use(?PRCP:Deduction2YTD) at(6950,990,700,140) right
    string @s6 use(?PRCP:DeductionName3) at(5200,1140,900,140)
    string @n-15.2b use(?PRCP:Deduction3WTD) at(6250,1140,700,140) right
    string @n-15.2b use(?PRCP:Deduction3YTD) at(6950,1140,700,140) right
    string @s6 use(?PRCP:DeductionName4) at(5200,1290,900,140)
    string @n-15.2b use(?PRCP:Deduction4WTD) at(6250,1290,700,140) right
    string @n-15.2b use(?PRCP:Deduction4YTD) at(6950,1290,700,140) right
    string @s6 use(?PRCP:DeductionName5) at(5200,1440,900,140)
    string @n-15.2b use(?PRCP:Deduction5WTD) at(6250,1440,700,140) right
    string @n-15.2b use(?PRCP:Deduction5YTD) at(6950,1440,700,140) right
    string @s6 use(?PRCP:DeductionName6) at(5200,1590,900,140)
    string @n-15.2b use(?PRCP:Deduction6WTD) at(6250,1590,700,140) right
    string @n-15.2b use(?PRCP:Deduction6YTD) at(6950,1590,700,140) right
    string @s6 use(?PRCP:DeductionName7) at(5200,1740,900,140)
    string @n-15.2b use(?PRCP:Deduction7WTD) at(6250,1740,700,140) right
    string @n-15.2b use(?PRCP:Deduction7YTD) at(6950,1740,700,140) right
    string @s6 use(?PRCP:DeductionNameOther) at(5200,1890,900,140)
    string @n-15.2b use(?PRCP:OtherDeductionsWTD) at(6250,1890,700,140) right
    string @n-15.2b use(?PRCP:OtherDeductionsYTD) at(6950,1890,700,140) right
    text "Rate Breakdown" at(2450,680,1300,140) font("Arial",7,bold)
    text "Type" at(2450,820,1100,140)
    text "Hours" at(3550,820,500,140) right
    text "Rate" at(4050,820,500,140) right
    text "Gross" at(4550,820,600,140) right
    string @s54 use(?PRCP:RateDefinition1) at(2450,980,1100,140)
    string @n-9.2B use(?PRCP:Hours1) at(3550,980,500,140) right
    string @n$9.3B use(?PRCP:Rate1) at(4050,980,500,140) right
    string @n-12.2B use(?PRCP:Pay1) at(4550,980,600,140) right
    string @s54 use(?PRCP:RateDefinition2) at(2450,1130,1100,140)
    string @n-9.2B use(?PRCP:Hours2) at(3550,1130,500,140) right
    string @n$9.3B use(?PRCP:Rate2) at(4050,1130,500,140) right
    string @n-12.2B use(?PRCP:Pay2) at(4550,1130,600,140) right
    string @s54 use(?PRCP:RateDefinition3) at(2450,1280,1100,140)
    string @n-9.2B use(?PRCP:Hours3) at(3550,1280,500,140) right
    string @n$9.3B use(?PRCP:Rate3) at(4050,1280,500,140) right
    string @n-12.2B use(?PRCP:Pay3) at(4550,1280,600,140) right
    string @s54 use(?PRCP:RateDefinition4) at(2450,1430,1100,140)
    string @n-9.2B use(?PRCP:Hours4) at(3550,1430,500,140) right
    string @n$9.3B use(?PRCP:Rate4) at(4050,1430,500,140) right
    string @n-12.2B use(?PRCP:Pay4) at(4550,1430,600,140) right
    string @s54 use(?PRCP:RateDefinition5) at(2450,1580,1100,140)
    string @n-9.2B use(?PRCP:Hours5) at(3550,1580,500,140) right
    string @n$9.3B use(?PRCP:Rate5) at(4050,1580,500,140) right
    string @n-12.2B use(?PRCP:Pay5) at(4550,1580,600,140) right
    string @s54 use(?PRCP:RateDefinition6) at(2450,1730,1100,140)
    string @n-9.2B use(?PRCP:Hours6) at(3550,1730,500,140) right
    string @n$9.3B use(?PRCP:Rate6) at(4050,1730,500,140) right
    string @n-12.2B use(?PRCP:Pay6) at(4550,1730,600,140) right
    string @s54 use(?PRCP:RateDefinition7) at(2450,1880,1100,140)
    string @n-9.2B use(?PRCP:Hours7) at(3550,1880,500,140) right
    string @n$9.3B use(?PRCP:Rate7) at(4050,1880,500,140) right
    string @n-12.2B use(?PRCP:Pay7) at(4550,1880,600,140) right
    string @s54 use(?PRCP:RateDefinition8) at(2450,2030,1100,140)
    string @n-9.2B use(?PRCP:Hours8) at(3550,2030,500,140) right
    string @n$9.3B use(?PRCP:Rate8) at(4050,2030,500,140) right
    string @n-12.2B use(?PRCP:Pay8) at(4550,2030,600,140) right
    string @s54 use(?PRCP:RateDefinition9) at(2450,2180,1100,140)
    string @n-9.2B use(?PRCP:Hours9) at(3550,2180,500,140) right
    string @n$9.3B use(?PRCP:Rate9) at(4050,2180,500,140) right
    string @n-12.2B use(?PRCP:Pay9) at(4550,2180,600,140) right
    string @s54 use(?PRCP:RateDefinition10) at(2450,2330,1100,140)
    string @n-9.2B use(?PRCP:Hours10) at(3550,2330,500,140) right
    string @n$9.3B use(?PRCP:Rate10) at(4050,2330,500,140) right
    string @n-12.2B use(?PRCP:Pay10) at(4550,2330,600,140) right
    string @s54 use(?PRCP:RateDefinition11) at(2450,2480,1100,140)
    string @n-9.2B use(?PRCP:Hours11) at(3550,2480,500,140) right
    string @n$9.3B use(?PRCP:Rate11) at(4050,2480,500,140) right
    string @n-12.2B use(?PRCP:Pay11) at(4550,2480,600,140) right
    string @s54 use(?PRCP:RateDefinition12) at(2450,2630,1100,140)
    string @n-9.2B use(?PRCP:Hours12) at(3550,2630,500,140) right
    string @n$9.3B use(?PRCP:Rate12) at(4050,2630,500,140) right
    string @n-12.2B use(?PRCP:Pay12) at(4550,2630,600,140) right
    text "Messages" at(60,2960,900,140) font("Arial",7,bold)
    string @s255 use(?PRCP:PaycheckMessage) at(60,3110,7400,150)
    line at(0,3330,7500,0) linewidth(5)
  detail SPACE at(,,7500,100)
    text "" at(0,0,100,100)
  detail SEPARATOR at(,,7500,100)
    text "" at(0,0,100,100)
  detail PAGEBREAK at(,,7500,10) pageafter
end
)TPL")
