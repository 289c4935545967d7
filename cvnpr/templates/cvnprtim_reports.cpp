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
    check "Include Standard Deductions" at(306,24,108,10) use(?PRLIM:PriorYear) values("1","0")
    check "Missing Employee List" at(306,36,108,10) use(?PRLIM:LocalTax) values("1","0")
    check "Hide Employee Rates" at(306,48,108,10) use(?PRLIM:IncludeOther) values("1","0")
    group "Overhead Accounts" at(8,68,200,28) use(?AccountGroup)
      check "Select Accounts:" at(12,80,68,10) use(?PRLIM:SelectedAccounts) values("1","0")
      prompt "From" at(80,80,16,10)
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
      check "Select Equipment:" at(216,112,74,10) use(?PRLIM:SelectedEquipment) values("1","0")
      prompt "From" at(290,112,16,10)
      entry @s10 at(306,112,36,10) use(?PRLIM:EquipmentFrom) alrt(F2)
      button "..." at(342,112,10,10) use(?LookupEquipFrom)
      prompt "To" at(354,112,10,10)
      entry @s10 at(364,112,36,10) use(?PRLIM:EquipmentTo) alrt(F2)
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
    text "Job" at(4800,0,900,160)
    text "GL Account" at(4800,160,1150,160)
    text "Cost Code" at(5700,0,800,160)
    text "Description" at(6000,160,2000,160)
    text "Fringe" at(8100,0,350,160)
    text "Code" at(8100,160,350,160)
    text "Craft" at(8480,0,420,160)
    text "ID" at(8480,160,420,160)
    text "Workers Comp" at(8900,0,780,160)
    text "State" at(9700,160,300,160)
    text "Locality" at(10020,160,380,160)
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
    text "Cost Code" at(6800,0,1280,160)
    text "Description" at(6800,160,1280,160)
    text "Fringe" at(8100,0,350,160)
    text "Code" at(8100,160,350,160)
    text "Craft" at(8480,0,420,160)
    text "ID" at(8480,160,420,160)
    text "Workers Comp" at(8900,0,780,160)
    text "State" at(9700,160,300,160)
    text "Locality" at(10020,160,380,160)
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
    string @s80 use(TDQ:JobAccount) at(4800,0,1150,160)
    string @s35 use(TDQ:AccountType) at(6000,0,2000,160)
    string @s10 use(TDQ:FrTable) at(8100,0,350,160)
    string @s8 use(TDQ:CertID) at(8480,0,420,160)
    string @s8 use(TDQ:WCID) at(8900,0,380,160)
    string @n6.3b use(TDQ:WCEmplrRate) at(9260,0,400,160) right
    string @s2 use(TDQ:State) at(9700,0,300,160)
    string @s5 use(TDQ:Locality) at(10020,0,380,160)
    string @s30 use(TDQ:NonTaxString) at(6000,0,2000,160)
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
    string @s80 use(TDQ:JobAccount) at(6800,0,1280,160)
    string @s10 use(TDQ:FrTable) at(8100,0,350,160)
    string @s8 use(TDQ:CertID) at(8480,0,420,160)
    string @s8 use(TDQ:WCID) at(8900,0,380,160)
    string @n6.3b use(TDQ:WCEmplrRate) at(9260,0,400,160) right
    string @s2 use(TDQ:State) at(9700,0,300,160)
    string @s5 use(TDQ:Locality) at(10020,0,380,160)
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
    text "Account Numbers:" at(4000,530,960,170)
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

// ---- the payroll processing window and its small windows ------------------------------------------
CVN_WINDOW_TEMPLATES(cvnprtim_batches, "cvnpr$cvnprtim", R"TPL(
# The payroll processing window (BrowsePRBatch).
window BROWSEPRBATCH$WINDOW "Payroll Processing" at(0,0,560,262) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert,F1) help("html/PR_Timesheets.htm")
  group "Batch Information" at(4,2,206,254) use(?BatchGroup)
    list at(8,14,198,150) use(?BROWSE:1) format("14C(2)I@s1@30R(2)|MY~Batch~@n_6b@8L(1)|MY@s1@120L(2)|MY~Description~@s25@") iconlist("~checkoff.ico","~checkon.ico") style(1,"Segoe UI",9,,400) style(2,"Segoe UI",9,,700) drop("FromList1","FromList2","FromList3","FromList4") cursor("~drop.cur") alrt(Space,MouseLeft,MouseRight) tip("Space or a click in the first column tags a batch")
    button "&Insert" at(8,168,44,14) use(?INSERT:3)
    button "&Change" at(56,168,44,14) use(?CHANGE:3)
    button "&Delete" at(104,168,44,14) use(?DELETE:3)
    button "" at(160,168,10,14) use(?MOVEUP) icon("VSMOVEUP.ICO") tip("Move batch up one")
    button "" at(172,168,10,14) use(?MOVEBEGIN) icon("VSMOVEBG.ICO") tip("Move batch to the top")
    button "" at(184,168,10,14) use(?MOVEDOWN) icon("VSMOVEDN.ICO") tip("Move batch down one")
    button "" at(196,168,10,14) use(?MOVEEND) icon("VSMOVEND.ICO") tip("Move batch to the bottom")
    button "&Tag" at(8,186,60,14) use(?DASTAG)
    button "Tag &All" at(72,186,60,14) use(?DASTAGALL)
    button "&Untag All" at(136,186,66,14) use(?DASUNTAGALL)
    button "&Post Tagged Batches" at(8,204,194,14) use(?POST)
    button "Proof List Tagged Batches" at(8,220,194,14) use(?PROOFLIST)
    button "Change Dates in Tagged Batches" at(8,236,178,14) use(?CHANGEDATES)
    button "" at(190,236,14,14) use(?TRAINING) icon("training.ico") tip("Play training video")
  end
  group "Entries Included in Highlighted Batch" at(214,2,342,236) use(?TIMESHEETGROUP)
    sheet at(218,14,334,220) use(?SHEET1)
      tab "Time by &Employee" use(?TAB1)
        list at(222,30,326,160) use(?LIST) format("36R(2)|M~Ref~@n_8@28R(2)|M~Emp ID~@n_5@110L(2)|M~Name~@s30@8C|M~Flags~@s1@8C|M@s1@8C|M@s1@40L(2)|M~Period End~@d1b@70L(2)|M~Type~@s20@") drag("FromList1") alrt(Space,MouseRight)
        prompt "Flags: Timesheet includes 'T'axable other pay, 'N'on-taxable other pay, 'D'eductions" at(222,192,326,10) use(?PROMPT2)
        button "&Insert" at(222,206,40,14) use(?INSERT)
        button "&Change" at(264,206,40,14) use(?CHANGE)
        button "&Delete" at(306,206,40,14) use(?DELETE)
        button "I&mport" at(356,206,40,14) use(?IMPORT)
        button "E&xport" at(398,206,40,14) use(?EXPORT)
        button "" at(440,206,14,14) use(?SENDTO) icon("~sendto.ico") tip("Send List Contents To...")
      end
      tab "Time by &Job" use(?TAB2)
        list at(222,30,326,172) use(?LIST:2) format("60L(2)|M~Job ID~@s10@200L(2)|M~Job Name~@s30@") drag("FromList2") alrt(MouseRight)
        button "&Insert" at(222,206,40,14) use(?INSERT:2)
        button "&Change" at(264,206,40,14) use(?CHANGE:2)
        button "&Delete" at(306,206,40,14) use(?DELETE:2)
        button "" at(440,206,14,14) use(?SENDTO:2) icon("~sendto.ico") tip("Send List Contents To...")
      end
      tab "&Handchecks" use(?TAB3)
        list at(222,30,326,172) use(?LIST:3) format("36R(2)|M~Ref~@n_8@28R(2)|M~Emp ID~@n_5@140L(2)|M~Name~@s50@50L(2)|M~Check No~@s10@70L(2)|M~Type~@s20@") drag("FromList3") alrt(Space,MouseRight)
        button "&Insert" at(222,206,40,14) use(?INSERT:5)
        button "&Change" at(264,206,40,14) use(?CHANGE:5)
        button "&Delete" at(306,206,40,14) use(?DELETE:5)
        button "I&mport" at(356,206,40,14) use(?IMPORTHANDCHECKS)
      end
      tab "&Voids" use(?TAB4)
        list at(222,30,326,172) use(?LIST:4) format("36R(2)|M~Ref~@n_8@28R(2)|M~Emp ID~@n_5@120L(2)|M~Name~@s50@70L(2)|M~Check No~@s15@70L(2)|M~Type~@s20@") drag("FromList4") alrt(Space,MouseRight)
        button "&Insert" at(222,206,40,14) use(?INSERT:4)
        button "&Change" at(264,206,40,14) use(?CHANGE:4)
        button "&Delete" at(306,206,40,14) use(?DELETE:4)
      end
    end
  end
  button "Copy" at(0,0,1,1) use(?COPYSELECTED) hide
  button "CopyAll" at(0,0,1,1) use(?COPYALL) hide
  button "Move" at(0,0,1,1) use(?MOVESELECTED) hide
  button "MoveAll" at(0,0,1,1) use(?MOVEALL) hide
  button "Paste" at(0,0,1,1) use(?PASTEITEMS) hide
  button "Close" at(456,242,48,14) use(?CLOSE)
  button "Help" at(508,242,48,14) use(?HELP)
end

# The batch form (UpdatePRBatch).
window UPDATEPRBATCH$FORM "Timesheet Batch" at(0,0,330,250) font("Segoe UI",9) icon("PR.ICO") alrt(F7,F1) help("html/PR_Timesheet_Batch.htm")
  group "" at(4,2,322,222) use(?DISABLEGROUP)
    prompt "Batch Number:" at(8,8,60,10)
    entry @n_6b at(72,8,40,10) use(?PRB:BATCHID)
    prompt "Owner:" at(124,8,30,10)
    entry @s10 at(156,8,50,10) use(?PRB:UserID)
    prompt "Description:" at(8,22,60,10)
    entry @s25 at(72,22,130,10) use(?PRB:Description) alrt(Ctrl+MouseLeft)
    prompt "Security:" at(8,36,60,10)
    droplist at(72,36,130,10) use(?LOC:SECURE) from("Allow access to other users|Disallow access to other users|Hide from other users")
    prompt "Default Detail Type:" at(8,50,64,10)
    droplist at(72,50,80,10) use(?PRB:DEFAULTDETAILTYPE) from("Job|G/L Account|Equipment")
    prompt "Detail Sort Order:" at(160,50,64,10)
    droplist at(226,50,90,10) use(?SORTBY) from("Timesheet Date|Distribution")
    check "Repetitive Insert" at(8,66,100,10) use(?PRB:ReInsert) values("1","0")
    check "Remember Job Number from Previous Timesheet" at(112,66,200,10) use(?PRB:RememberJobID) values("1","0")
    check "Allow Entry of Overtime Hours" at(8,78,150,10) use(?PRB:AllowOvertime) values("1","0")
    check "Allow Entry of Premium Hours" at(160,78,150,10) use(?PRB:AllowPremiumTime) values("1","0")
    check "Warn of Timesheets Already Entered" at(8,90,150,10) use(?PRB:WarnAlreadyEntered) values("1","0")
    check "Allow Changing Default State" at(160,90,150,10) use(?PRB:ChangeDefaultState) values("1","0")
    check "Warn of Over Budget Timesheets" at(8,102,150,10) use(?PRB:WarnOverBudget) values("1","0")
    prompt "Equipment Usage Log Batch:" at(160,102,96,10)
    entry @n_3b at(258,102,30,10) use(?PRB:EQUIPMENTLOGBATCH) alrt(F2)
    button "..." at(290,102,12,10) use(?CALLLOOKUP)
    option "Default Timesheet Type" at(8,116,158,62) use(?PRB:DEFAULTTIMESHEETTYPE)
      radio "Single &Day" at(12,126,62,10) value("D")
      radio "&Weekly" at(12,138,62,10) value("W")
      radio "&Bi-Weekly" at(12,150,62,10) value("B")
      radio "&Salary" at(76,126,88,10) value("S")
      radio "&Other Pay" at(76,138,88,10) value("O")
      radio "One time D&eductions" at(76,150,88,10) value("E")
    end
    option "Default Date for Daily Timesheets" at(170,116,150,50) use(?PRB:DEFAULTTIMESHEETDATE)
      radio "Today's Date" at(174,126,100,10) value("0")
      radio "Pay Period End Date" at(174,138,100,10) value("1")
      radio "Previous Timesheet" at(174,150,100,10) value("2")
    end
    check "Repeating Batch" at(8,182,80,10) use(?PRB:Repeating) values("1","0")
    option "Frequency" at(8,194,238,26) use(?PRB:FREQUENCYTYPE)
      radio "Every" at(12,206,32,10) value("0")
      radio "Twice per Month" at(110,206,66,10) value("1")
      radio "Once per Month" at(176,206,66,10) value("2")
    end
    spin @n-4b at(44,206,30,10) use(?PRB:FREQUENCY) range(0,365)
    prompt "Days" at(76,206,20,10)
    prompt "Date of Last Posting:" at(244,182,76,10)
    entry @d2b at(244,194,60,10) use(?PRB:DateLastPosting) readonly skip
  end
  button "Override Security Setting" at(4,228,100,16) use(?OVERRIDEBUTTON) hide
  prompt "Enter System Password:" at(108,230,80,10) use(?ENTEREDPASSWORD:PROMPT) hide
  entry @s20 at(188,230,60,10) use(?ENTEREDPASSWORD) password hide
  button "Go" at(250,228,20,16) use(?GOBUTTON) hide
  button "&OK" at(200,232,40,14) use(?OK) default
  button "Cancel" at(244,232,40,14) use(?CANCEL)
  button "Help" at(288,232,40,14) use(?HELP)
end

# The usage-log batch picker (SelectEQBatch).
window SELECTEQBATCH$WINDOW "Select a Usage Log Batch" at(0,0,200,160) font("Segoe UI",9) icon("PR.ICO") help("SelectEQBatch")
  list at(4,4,192,132) use(?List) format("40R(2)|M~Batch ID~@n_6@100L(2)|M~Description~@s25@") tip("Browsing the EQBatch file")
  button "&Select" at(100,140,46,14) use(?Select) tip("Select the Record")
  button "&Close" at(150,140,46,14) use(?Close) tip("Close Window")
end

# The conversion question (ConfirmConvert).
window CONFIRMCONVERT$WINDOW "Convert Timesheet to Handcheck?" at(0,0,240,80) font("Segoe UI",9) icon("PR.ICO") centre modal
  string "This will permanently convert this timesheet to a handcheck.  This process cannot be reversed!" at(8,6,224,20) use(?Text1)
  string "Are you sure you wish to convert this timesheet to a handcheck?" at(8,30,224,20) use(?Text2)
  button "&OK" at(120,58,52,14) use(?OK) default
  button "&Cancel" at(180,58,52,14) use(?Cancel)
end

# The date change of the tagged batches (DateChangeLimits).
window DATECHANGE$WINDOW "Timesheet Date Change" at(0,0,260,190) font("Segoe UI",9) icon("PR.ICO") alrt(F7)
  group "" at(4,2,252,160) use(?OptionsGroup)
    group "Employee ID" at(8,4,244,30) use(?EmployeeGroup)
      check "Select Employees" at(12,16,72,10) use(?SELEMP) values("1","0")
      prompt "from" at(84,16,18,10)
      entry @s10 at(102,16,44,10) use(?FirstEmployee) alrt(F2)
      button "..." at(146,16,10,10) use(?LookupFirst)
      prompt "to" at(160,16,10,10)
      entry @s10 at(172,16,44,10) use(?LastEmployee) alrt(F2)
      button "..." at(216,16,10,10) use(?LookupLast)
    end
    group "Timesheet Date" at(8,36,244,30) use(?DateGroup)
      check "Select Dates" at(12,48,70,10) use(?SELDATE) values("1","0")
      prompt "from" at(84,48,18,10)
      spin @d2b at(102,48,50,10) use(?FirstDate) alrt(F2)
      button "..." at(152,48,10,10) use(?CalendarFirst)
      prompt "to" at(164,48,10,10)
      spin @d2b at(176,48,50,10) use(?LastDate) alrt(F2)
      button "..." at(226,48,10,10) use(?CalendarLast)
    end
    option "Type of Date Change" at(8,70,244,46) use(?CHANGETYPE)
      radio "Add a number of days to each timesheet date" at(12,80,230,10) value("A")
      radio "Change to a specific date" at(12,92,230,10) value("C")
      radio "Change to a specific Pay Period End date" at(12,104,230,10) value("P")
    end
    prompt "Number of Days to Add" at(12,124,110,10) use(?DatePrompt)
    spin @n-5 at(126,124,40,10) use(?AddDays) range(-999,999)
    spin @d2b at(126,124,60,10) use(?NewDate) alrt(F2)
    button "..." at(188,124,10,10) use(?CalendarNew)
    check "Change Timesheet Dates Accordingly" at(12,140,200,10) use(?MOD:ChangeDates) values("1","0")
  end
  group "Progress" at(4,2,252,60) use(?ProgressGroup) hide
    progress at(12,20,236,10) use(?ProgressBar) range(0,100)
    string "" at(12,36,236,10) use(?PercentText)
  end
  button "OK" at(150,170,50,14) use(?PROCEED) default
  button "Cancel" at(204,170,50,14) use(?CLOSE)
end
)TPL")
