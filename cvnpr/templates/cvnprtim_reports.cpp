// Window and report templates of the batch source module "cvnpr$cvnprtim" for the proof listing: the
// list of its saved settings, the settings form and the report.
#include "platform/report/template.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprtim_proof, "cvnpr$cvnprtim", R"TPL(
# The saved settings of the proof listing (BrowseTimeProofLimits).
window PROOFLIMITS$QUICKWINDOW "Timesheet Proof Listing" at(0,0,300,200) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert) help("html/PR_Timesheet_Proof_Listing.htm")
  list at(4,4,292,166) use(?List) format("160L(2)|M~Report Title~@s40@50L(2)|M~User ID~@s10@60L(2)|M~Modify Date~@d2b@")
  button "&Insert" at(4,178,42,16) use(?Insert)
  button "&Change" at(50,178,42,16) use(?Change)
  button "&Delete" at(96,178,42,16) use(?Delete)
  button "&Print" at(148,178,42,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(206,178,42,16) use(?Close) std(close)
  button "Help" at(252,178,42,16) use(?Help)
end

# The settings form of the proof listing (UpdateTimeProofLimits).
window PROOFLIMITS$FORM "Timesheet Proof Listing" at(0,0,420,290) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("html/PR_Timesheet_Proof_Listing.htm#pr_insert_or_change_a_timesheet_proof_listing_screen")
  prompt "Report Title" at(6,6,50,10)
  entry @s40 at(60,6,170,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
  prompt "User" at(238,6,20,10)
  droplist at(260,6,50,10) use(?UserList)
  check "Lock" at(318,6,40,10) use(?PRLIM:Locked) values("1","0")
  group "" at(4,20,412,240) use(?SettingsGroup)
    option "Employees" at(8,22,200,44) use(?PRLIM:SelectedEmployees)
      radio "All" at(14,32,30,10) value("0")
      radio "Range" at(48,32,36,10) value("1")
      radio "List" at(88,32,30,10) value("2")
    end
    prompt "From" at(14,46,20,10)
    entry @n_5b at(36,46,36,10) use(?PRLIM:EmployeeFrom) alrt(F2)
    button "..." at(74,46,12,10) use(?LookupEmpFrom)
    prompt "To" at(92,46,12,10)
    entry @n_5b at(106,46,36,10) use(?PRLIM:EmployeeTo) alrt(F2)
    button "..." at(144,46,12,10) use(?LookupEmpTo)
    button "Edit Employee List" at(120,30,80,12) use(?EditList)
    check "Include G/L Accounts" at(214,24,90,10) use(?PRLIM:IncludeGL) values("1","0")
    check "Include Jobs" at(214,36,90,10) use(?PRLIM:IncludeJobs) values("1","0")
    check "Include Equipment" at(214,48,90,10) use(?PRLIM:IncludeEquipment) values("1","0")
    check "Include Standard Deductions" at(310,24,104,10) use(?PRLIM:PriorYear) values("1","0")
    check "Missing Employee List" at(310,36,104,10) use(?PRLIM:LocalTax) values("1","0")
    check "Hide Employee Rates" at(310,48,104,10) use(?PRLIM:IncludeOther) values("1","0")
    group "Overhead Accounts" at(8,68,200,28) use(?AccountGroup)
      check "Select Accounts:" at(12,80,64,10) use(?PRLIM:SelectedAccounts) values("1","0")
      prompt "From" at(78,80,18,10)
      entry @s12 at(96,80,40,10) use(?PRLIM:AccountFrom) alrt(F2)
      button "..." at(136,80,10,10) use(?LookupAccountFrom)
      prompt "To" at(148,80,10,10)
      entry @s12 at(158,80,38,10) use(?PRLIM:AccountTo) alrt(F2)
      button "..." at(196,80,10,10) use(?LookupAccountTo)
    end
    group "Timesheet Dates" at(212,68,200,28) use(?DateGroup)
      check "Select Dates:" at(216,80,58,10) use(?PRLIM:SelectedDates) values("1","0")
      prompt "From" at(276,80,18,10)
      entry @d2b at(294,80,42,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(336,80,10,10) use(?CalendarFrom)
      prompt "To" at(348,80,10,10)
      entry @d2b at(358,80,42,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(400,80,10,10) use(?CalendarTo)
    end
    group "Jobs" at(8,100,200,28) use(?JobGroup)
      check "Select Jobs:" at(12,112,64,10) use(?PRLIM:SelectedJobs) values("1","0")
      prompt "From" at(78,112,18,10)
      entry @s10 at(96,112,40,10) use(?PRLIM:JobFrom) alrt(F2)
      button "..." at(136,112,10,10) use(?LookupJobFrom)
      prompt "To" at(148,112,10,10)
      entry @s10 at(158,112,38,10) use(?PRLIM:JobTo) alrt(F2)
      button "..." at(196,112,10,10) use(?LookupJobTo)
    end
    group "Equipment" at(212,100,200,28) use(?EquipmentGroup)
      check "Select Equipment:" at(216,112,64,10) use(?PRLIM:SelectedEquipment) values("1","0")
      prompt "From" at(282,112,18,10)
      entry @s10 at(300,112,40,10) use(?PRLIM:EquipmentFrom) alrt(F2)
      button "..." at(340,112,10,10) use(?LookupEquipFrom)
      prompt "To" at(352,112,10,10)
      entry @s10 at(362,112,38,10) use(?PRLIM:EquipmentTo) alrt(F2)
      button "..." at(400,112,10,10) use(?LookupEquipTo)
    end
    option "Timesheet Print Order" at(8,132,200,58) use(?PRLIM:PrintOrder)
      radio "Employee ID Order" at(14,142,90,10) value("I")
      radio "Employee Name Order" at(14,154,90,10) value("E")
      radio "Entry Order" at(14,166,90,10) value("N")
      radio "Job ID Order" at(14,178,90,10) value("J")
    end
    option "Detail Print Order" at(212,132,200,34) use(?PRLIM:OtherIncome)
      radio "Entry Order" at(218,142,80,10) value("0")
      radio "Date Order" at(218,154,80,10) value("1")
    end
    group "Reference Numbers" at(212,168,200,28) use(?RefGroup)
      check "Select Ref:" at(216,180,50,10) use(?PRLIM:SelectedRef) values("1","0")
      prompt "From" at(268,180,18,10)
      entry @n-15.2b at(286,180,52,10) use(?PRLIM:RefFrom)
      prompt "To" at(342,180,10,10)
      entry @n-15.2b at(354,180,52,10) use(?PRLIM:RefTo)
    end
  end
  button "Load Defaults" at(6,266,60,16) use(?LoadDefaults)
  button "Save and &Print" at(70,266,64,16) use(?SaveAndPrint)
  button "&OK" at(250,266,50,16) use(?OK) default
  button "Cancel" at(304,266,50,16) use(?Cancel)
  button "Help" at(358,266,50,16) use(?Help)
end
)TPL")

CVN_REPORT_TEMPLATES(cvnprtim_proof, "cvnpr$cvnprtim", R"TPL(
# The payroll batch proof listing (PrintTimeProof), landscape letter.
report PROOF$REPORT paper(letter) landscape at(300,1100,10400,6500) font("Arial",8) title("Payroll Batch Proof Listing")
  header at(300,300,10400,750)
    string @d2 use(RunDate) at(0,0,1000,180)
    string @t3 use(RunTime) at(1000,0,1000,180)
    string @s40 use(COMPANYNAME) at(2500,0,5400,250) font("Arial",12,bold) center
    text "Payroll Batch Proof Listing" at(2500,280,5400,250) font("Arial",11,bold) center
    line at(0,700,10400,0) linewidth(15)
  footer at(300,7700,10400,800)
    string @s100 use(Limit1) at(0,0,3400,160)
    string @s100 use(Limit2) at(0,160,3400,160)
    string @s100 use(Limit3) at(0,320,3400,160)
    string @s100 use(Limit4) at(0,480,3400,160)
    string @s100 use(Limit5) at(3450,0,3400,160)
    string @s100 use(Limit6) at(3450,160,3400,160)
    string @s100 use(Limit7) at(3450,320,3400,160)
    string @s100 use(Limit8) at(3450,480,3400,160)
    string @s100 use(Limit9) at(6900,0,3500,160)
    string @s100 use(Limit10) at(6900,160,3500,160)
    string @s100 use(Limit11) at(6900,320,3500,160)
    string @s100 use(Limit12) at(6900,480,3500,160)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,640,8000,160)
    text "Page:" at(9400,640,500,160) right
    string @n4 pageno at(9900,640,500,160) right
  detail BATCHHEAD at(,,10400,220)
    text "Batch:" at(0,0,600,200) font("Arial",9,bold)
    string @n6 use(PRB:BatchID) at(600,0,600,200) font("Arial",9,bold)
    string @s25 use(PRB:Description) at(1300,0,3000,200) font("Arial",9,bold)
  detail BLANK at(,,10400,160)
  detail THICKRULE at(,,10400,60)
    line at(0,20,10400,0) linewidth(30)
  detail MESSAGE at(,,10400,180)
    string @s80 use(MessageText) at(0,0,8000,180)
  detail EMPHEAD at(,,10400,200)
    string @s70 use(EmpHeading) at(0,0,6000,200) font("Arial",9,bold)
  detail COLHEAD at(,,10400,340)
    text "Date" at(0,0,700,160)
    text "Regular" at(700,0,550,160) right
    text "Overtime" at(1250,0,550,160) right
    text "Premium" at(1800,0,550,160) right
    text "Hours" at(700,160,550,160) right
    text "Hours" at(1250,160,550,160) right
    text "Hours" at(1800,160,550,160) right
    text "Rate" at(2350,160,550,160) right
    text "Rate" at(2900,160,550,160) right
    text "Rate" at(3450,160,550,160) right
    text "Gross" at(4000,160,700,160) right
    text "Job" at(4800,0,1900,160)
    text "GL Account" at(4800,160,1900,160)
    text "Cost Code" at(5700,0,1000,160)
    text "Description" at(6800,160,1500,160)
    text "Fringe" at(8300,0,400,160)
    text "Code" at(8300,160,400,160)
    text "Craft" at(8750,0,450,160)
    text "ID" at(8750,160,450,160)
    text "Workers Comp" at(9200,0,700,160)
    text "Locality" at(9950,160,450,160)
    line at(0,330,10400,0) linewidth(10)
  detail JOBCOLHEAD at(,,10400,340)
    text "Date" at(0,0,700,160)
    text "Regular" at(700,0,550,160) right
    text "Overtime" at(1250,0,550,160) right
    text "Premium" at(1800,0,550,160) right
    text "Hours" at(700,160,550,160) right
    text "Hours" at(1250,160,550,160) right
    text "Hours" at(1800,160,550,160) right
    text "Rate" at(2350,160,550,160) right
    text "Rate" at(2900,160,550,160) right
    text "Rate" at(3450,160,550,160) right
    text "Gross" at(4000,160,700,160) right
    text "Employee Name" at(4800,160,1900,160)
    text "Cost Code" at(6800,0,1500,160)
    text "Description" at(6800,160,1500,160)
    text "Fringe" at(8300,0,400,160)
    text "Code" at(8300,160,400,160)
    text "Craft" at(8750,0,450,160)
    text "ID" at(8750,160,450,160)
    text "Workers Comp" at(9200,0,700,160)
    text "Locality" at(9950,160,450,160)
    line at(0,330,10400,0) linewidth(10)
  detail LINE at(,,10400,170)
    string @d1b use(TDQ:Date) at(0,0,700,160)
    string @n-9.2b use(TDQ:RegHours) at(700,0,550,160) right
    string @n-9.2b use(TDQ:OvtHours) at(1250,0,550,160) right
    string @n-9.2b use(TDQ:PremiumHours) at(1800,0,550,160) right
    string @n-10.4b use(TDQ:RegRate) at(2350,0,550,160) right
    string @n-10.4b use(TDQ:OvtRate) at(2900,0,550,160) right
    string @n-10.4b use(TDQ:PremiumRate) at(3450,0,550,160) right
    string @n-12.2 use(TDQ:GrossPay) at(4000,0,700,160) right
    string @s80 use(TDQ:JobAccount) at(4800,0,1950,160)
    string @s35 use(TDQ:AccountType) at(6800,0,1500,160)
    string @s10 use(TDQ:FrTable) at(8300,0,400,160)
    string @s8 use(TDQ:CertID) at(8750,0,450,160)
    string @s8 use(TDQ:WCID) at(9200,0,400,160)
    string @n6.3b use(TDQ:WCEmplrRate) at(9550,0,400,160) right
    string @s5 use(TDQ:Locality) at(9980,0,420,160)
    string @s30 use(TDQ:NonTaxString) at(6800,0,1500,160)
  detail EMPTOTALS at(,,10400,200)
    text "Employee Totals" at(0,0,1100,180) font("Arial",8,bold)
    text "Reg Hours:" at(1200,0,700,180) right
    string @n-10.2 use(EmpReg) at(1900,0,650,180) right
    text "Ovt Hours:" at(2600,0,700,180) right
    string @n-10.2 use(EmpOvt) at(3300,0,650,180) right
    text "Prem Hours:" at(4000,0,700,180) right
    string @n-10.2 use(EmpPrem) at(4700,0,650,180) right
    text "Total Hours:" at(5400,0,800,180) right
    string @n-10.2 use(EmpTotal) at(6200,0,650,180) right
    text "Total Gross:" at(6900,0,800,180) right
    string @n-14.2 use(EmpGross) at(7700,0,900,180) right
  detail CHECKBLOCK at(,,10400,560)
    string @s70 use(EmpHeading) at(0,0,4000,180) font("Arial",9,bold)
    string @s10 use(CheckKind) at(4100,0,1000,180) font("Arial",9,bold)
    text "Check Date:" at(0,190,800,170)
    string @d1b use(THQ:CheckDate) at(800,190,700,170)
    text "Check #:" at(1600,190,600,170)
    string @s15 use(THQ:CheckNo) at(2200,190,1000,170)
    text "Net Pay:" at(3300,190,600,170)
    string @n-12.2 use(THQ:NetPay) at(3900,190,800,170) right
    text "# of Postings:" at(4800,190,900,170) name(PostingsLabel)
    string @n5 use(THQ:NumOfPostings) at(5700,190,400,170) name(Postings)
    text "Period End:" at(6200,190,700,170)
    string @d1b use(THQ:PeriodEndDate) at(6900,190,700,170)
    text "Federal:" at(0,370,550,170)
    string @n-11.2 use(THQ:FedTax) at(550,370,700,170) right
    text "Soc Sec:" at(1300,370,550,170) name(SocSecLabel)
    string @n-11.2 use(THQ:SSTax) at(1850,370,700,170) right
    text "Medicare:" at(2600,370,600,170)
    string @n-11.2 use(THQ:MCTax) at(3200,370,700,170) right
    text "State:" at(3950,370,400,170)
    string @n-11.2 use(THQ:StateTax) at(4350,370,700,170) right
    text "Local:" at(5100,370,400,170)
    string @n-11.2 use(THQ:LocalTax) at(5500,370,700,170) right
    text "SDI:" at(6250,370,300,170)
    string @n-11.2 use(THQ:SDI) at(6550,370,700,170) right
    text "Tier II:" at(7300,370,500,170) name(TierLabel)
    string @n-11.2 use(THQ:Tier2) at(7800,370,700,170) right name(Tier)
    text "Deductions:" at(7300,190,750,170)
    string @n-11.2 use(THQ:TotalDed) at(8050,190,700,170) right
    text "Non-Tax:" at(8800,190,550,170)
    string @n-11.2 use(THQ:NonTax) at(9350,190,700,170) right
    text "Taxable:" at(8800,370,550,170)
    string @n-11.2 use(THQ:Taxable) at(9350,370,700,170) right
  detail CHECKHOURS at(,,10400,190)
    text "Reg Hrs:" at(0,0,550,170)
    string @n-9.2 use(THQ:RegHours) at(550,0,600,170) right
    text "Ovt Hrs:" at(1300,0,550,170)
    string @n-9.2 use(THQ:OvtHours) at(1850,0,600,170) right
    text "Prem Hrs:" at(2600,0,600,170)
    string @n-9.2 use(THQ:PremiumHours) at(3200,0,600,170) right
  detail JOBHEAD at(,,10400,200)
    text "Job" at(0,0,400,180) font("Arial",9,bold)
    string @s10 use(TDQ:JobID) at(400,0,1000,180) font("Arial",9,bold)
    string @s50 use(TDQ:JobName) at(1500,0,5000,180) font("Arial",9,bold)
  detail JOBLINE at(,,10400,170)
    string @d1b use(TDQ:Date) at(0,0,700,160)
    string @n-9.2b use(TDQ:RegHours) at(700,0,550,160) right
    string @n-9.2b use(TDQ:OvtHours) at(1250,0,550,160) right
    string @n-9.2b use(TDQ:PremiumHours) at(1800,0,550,160) right
    string @n-10.4b use(TDQ:RegRate) at(2350,0,550,160) right
    string @n-10.4b use(TDQ:OvtRate) at(2900,0,550,160) right
    string @n-10.4b use(TDQ:PremiumRate) at(3450,0,550,160) right
    string @n-12.2 use(TDQ:GrossPay) at(4000,0,700,160) right
    string @s50 use(EmpName) at(4800,0,1950,160)
    string @s80 use(TDQ:JobAccount) at(6800,0,1500,160)
    string @s10 use(TDQ:FrTable) at(8300,0,400,160)
    string @s8 use(TDQ:CertID) at(8750,0,450,160)
    string @s8 use(TDQ:WCID) at(9200,0,400,160)
    string @n6.3b use(TDQ:WCEmplrRate) at(9550,0,400,160) right
    string @s5 use(TDQ:Locality) at(9980,0,420,160)
  detail JOBTOTALS at(,,10400,200)
    text "Job Totals:" at(0,0,700,180) font("Arial",8,bold)
    string @n-9.2 use(JobReg) at(700,0,550,180) right
    string @n-9.2 use(JobOvt) at(1250,0,550,180) right
    string @n-9.2 use(JobPrem) at(1800,0,550,180) right
    string @n-12.2 use(JobGross) at(4000,0,700,180) right
  detail BATCHTOTALS at(,,10400,760)
    text "Batch Totals" at(0,0,1200,180) font("Arial",9,bold)
    text "Regular:" at(0,190,800,170)
    string @n-12.2 use(BatchReg) at(800,190,900,170) right
    text "Overtime:" at(0,360,800,170)
    string @n-12.2 use(BatchOvt) at(800,360,900,170) right
    text "Premium:" at(0,530,800,170) name(BatchPremLabel)
    string @n-12.2 use(BatchPrem) at(800,530,900,170) right name(BatchPrem)
    text "Total Hours:" at(1900,190,800,170)
    string @n-12.2 use(BatchTotal) at(2700,190,900,170) right
    text "Total Gross:" at(1900,360,800,170)
    string @n-14.2 use(BatchGross) at(2700,360,900,170) right
    text "Checksum" at(4000,0,1200,180) font("Arial",9,bold)
    text "Job Numbers:" at(4000,190,900,170)
    string @n-16.2 use(SumJobs) at(4900,190,1000,170) right
    text "Cost Codes:" at(4000,360,900,170)
    string @n-14 use(SumCostCodes) at(4900,360,1000,170) right
    text "Account Numbers:" at(4000,530,900,170)
    string @n-14 use(SumAccounts) at(4900,530,1000,170) right
    text "Handcheck Totals" at(6400,0,1500,180) font("Arial",9,bold)
    text "# of Checks:" at(6400,190,900,170)
    string @n5 use(HcCount) at(7300,190,900,170) right
    text "Net Pay:" at(6400,360,900,170)
    string @n-14.2 use(HcNet) at(7300,360,900,170) right
    text "Federal Tax:" at(8300,190,900,170)
    string @n-14.2 use(HcFed) at(9200,190,900,170) right
    text "State Tax:" at(8300,360,900,170)
    string @n-14.2 use(HcState) at(9200,360,900,170) right
  detail STDDEDHEAD at(,,10400,380)
    text "Anticipated Standard Deductions" at(0,0,4000,180) font("Arial",8,bold)
    text "ID" at(0,190,400,170)
    text "Description" at(400,190,1500,170)
    text "Abbrev." at(1900,190,700,170)
    text "Deduction Calculation" at(2600,190,2500,170)
    text "ID" at(5200,190,400,170) name(RightID)
    text "Description" at(5600,190,1500,170) name(RightDesc)
    text "Abbrev." at(7100,190,700,170) name(RightAbbrev)
    text "Deduction Calculation" at(7800,190,2500,170) name(RightCalc)
  detail STDDED across at(,,5200,170)
    string @n3 use(PRED:DedNumber) at(0,0,400,160)
    string @s20 use(PRED:DedDescription) at(400,0,1500,160)
    string @s6 use(PRED:Abbreviation) at(1900,0,700,160)
    string @s40 use(DedCalc) at(2600,0,2550,160)
  detail NOTE at(,,10400,170)
    string @s200 use(NoteText) at(0,0,10400,160)
  detail SUMMARYHEAD across at(,,5200,200)
    text "Name" at(0,0,2000,180) font("Arial",8,bold)
    text "Number" at(2000,0,600,180) font("Arial",8,bold) right
    text "Regular" at(2600,0,600,180) font("Arial",8,bold) right
    text "Overtime" at(3200,0,600,180) font("Arial",8,bold) right
    text "Premium" at(3800,0,600,180) font("Arial",8,bold) right name(SumPremHead)
    text "Gross" at(4400,0,750,180) font("Arial",8,bold) right
  detail SUMMARYROW across at(,,5200,170)
    string @s32 use(SQ:EmpName) at(0,0,2000,160)
    string @n_5 use(SQ:EmpNumber) at(2000,0,600,160) right
    string @n-9.2 use(SQ:RegHours) at(2600,0,600,160) right
    string @n-9.2 use(SQ:OvtHours) at(3200,0,600,160) right
    string @n-9.2 use(SQ:PremHours) at(3800,0,600,160) right name(SumPrem)
    string @n-12.2 use(SQ:GrossPay) at(4400,0,750,160) right
  detail SUMMARYNOTE at(,,10400,540)
    text "* Note:" at(0,0,600,170) font("Arial",8,bold)
    string @s100 use(NoteLimit) at(600,0,9000,170)
    string @s100 use(NoteExcess) at(600,180,9000,170)
  detail PAGEBREAK pageafter at(,,10400,0)
  detail MISSINGHEAD at(,,10400,200)
    text "Active Employees Not Included In This Proof Listing" at(0,0,6000,180) font("Arial",9,bold)
  detail MISSINGROW at(,,10400,170)
    string @s50 use(PRE:FullName) at(0,0,6000,160)
end
)TPL")
