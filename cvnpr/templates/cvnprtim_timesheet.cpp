// Window templates of the batch source module "cvnpr$cvnprtim" for timesheet entry: the timesheet
// form, the salary distribution, the pay period prompt and the grid test window.
#include "platform/ui/template.h"

// Holds the layouts of the timesheet and related payroll windows as one raw string handed to a
// macro, so a mistake in the text is not a C++ syntax error. Each block from window to end places
// controls by at(x,y,width,height) and names them with use(?...); names such as ?List and ?OK
// recur, so they are distinct only within one window. The weekly and bi-weekly totals step 28
// units per day, from x=202 to 370 for seven and 566 for fourteen, and their lists carry no column
// format. The pay package window stacks both pages at overlapping coordinates, so only one can be
// shown at a time.
CVN_WINDOW_TEMPLATES(cvnprtim_timesheet, "cvnpr$cvnprtim", R"TPL(
# An employee's timesheet of a batch (UpdatePRTimHd).
window UPDATEPRTIMHD$FORM "Timesheet" at(0,0,450,205) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert,Delete,MouseRight) help("html/PR_Timesheets_By_Employees.htm")
  prompt "Employee # (or name)" at(4,6,80,10)
  entry @s10 at(86,6,46,10) use(?ENTEREDEMPLOYEE) alrt(F2)
  entry @n5 at(86,6,1,1) use(?PRTH:EmployeeID) hide
  button "..." at(134,5,12,12) use(?CallLookup)
  droplist at(150,6,146,10) use(?LOCALEMPLOYEENAME)
  prompt "Pay Period Ending" at(300,6,62,10)
  string @d1b at(364,6,40,10) use(?PRTH:EndDate)
  button "Change" at(406,5,40,12) use(?ChangePeriod)
  sheet at(4,20,442,126) use(?Sheet1)
    tab "&Single Day" use(?TabSingleDay)
      prompt "Total Regular (RH):" at(8,112,68,10) use(?PromptTotalReg)
      string @n-9.2 at(78,112,36,10) use(?TOTALREGHOURS)
      string "hours," at(116,112,22,10) use(?HoursReg)
      string @n$11.2 at(140,112,48,10) use(?TOTALREGEARNINGS)
      prompt "Total Overtime (OT):" at(8,122,68,10) use(?PromptTotalOvt)
      string @n-9.2 at(78,122,36,10) use(?TOTALOVTHOURS)
      string "hours," at(116,122,22,10) use(?HoursOvt)
      string @n$11.2 at(140,122,48,10) use(?TOTALOVTEARNINGS)
      prompt "Total Premium (PT):" at(8,132,68,10) use(?PromptTotalPrem)
      string @n-9.2 at(78,132,36,10) use(?TOTALPREMIUMHOURS)
      string "hours," at(116,132,22,10) use(?HoursPrem)
      string @n$11.2 at(140,132,48,10) use(?TOTALPREMIUMEARNINGS)
      button "Distribute Salary" at(370,112,70,14) use(?DistributeSalaryDaily)
    end
    tab "&Weekly" use(?TabWeekly)
      list at(8,36,434,70) use(?List2) vscroll hscroll alrt(MouseRight)
      prompt "Total Regular:" at(8,108,60,8) use(?PromptWeekReg)
      group at(200,108,196,8) use(?WeekRegTotals) flat
        string @n-7.2 at(202,108,26,8) use(?WeekReg1)
        string @n-7.2 at(230,108,26,8) use(?WeekReg2)
        string @n-7.2 at(258,108,26,8) use(?WeekReg3)
        string @n-7.2 at(286,108,26,8) use(?WeekReg4)
        string @n-7.2 at(314,108,26,8) use(?WeekReg5)
        string @n-7.2 at(342,108,26,8) use(?WeekReg6)
        string @n-7.2 at(370,108,26,8) use(?WeekReg7)
      end
      prompt "Total Overtime:" at(8,116,60,8) use(?PromptWeekOvt)
      group at(200,116,196,8) use(?WeekOvtTotals) flat
        string @n-7.2 at(202,116,26,8) use(?WeekOvt1)
        string @n-7.2 at(230,116,26,8) use(?WeekOvt2)
        string @n-7.2 at(258,116,26,8) use(?WeekOvt3)
        string @n-7.2 at(286,116,26,8) use(?WeekOvt4)
        string @n-7.2 at(314,116,26,8) use(?WeekOvt5)
        string @n-7.2 at(342,116,26,8) use(?WeekOvt6)
        string @n-7.2 at(370,116,26,8) use(?WeekOvt7)
      end
      prompt "Total Premium:" at(8,124,60,8) use(?PromptWeekPrem)
      group at(200,124,196,8) use(?WeekPremTotals) flat
        string @n-7.2 at(202,124,26,8) use(?WeekPrem1)
        string @n-7.2 at(230,124,26,8) use(?WeekPrem2)
        string @n-7.2 at(258,124,26,8) use(?WeekPrem3)
        string @n-7.2 at(286,124,26,8) use(?WeekPrem4)
        string @n-7.2 at(314,124,26,8) use(?WeekPrem5)
        string @n-7.2 at(342,124,26,8) use(?WeekPrem6)
        string @n-7.2 at(370,124,26,8) use(?WeekPrem7)
      end
      button "&Insert" at(250,132,40,12) use(?Insert2)
      button "&Change" at(292,132,40,12) use(?Change2)
      button "&Delete" at(334,132,40,12) use(?Delete2)
      button "Distribute Salary" at(376,132,66,12) use(?DistributeSalaryWeekly)
    end
    tab "&Bi-Weekly" use(?TabBiWeekly)
      list at(8,36,624,70) use(?List3) vscroll hscroll alrt(MouseRight)
      prompt "Total Regular:" at(8,108,60,8) use(?PromptBiReg)
      group at(200,108,392,8) use(?BiRegTotals) flat
        string @n-7.2 at(202,108,26,8) use(?BiReg1)
        string @n-7.2 at(230,108,26,8) use(?BiReg2)
        string @n-7.2 at(258,108,26,8) use(?BiReg3)
        string @n-7.2 at(286,108,26,8) use(?BiReg4)
        string @n-7.2 at(314,108,26,8) use(?BiReg5)
        string @n-7.2 at(342,108,26,8) use(?BiReg6)
        string @n-7.2 at(370,108,26,8) use(?BiReg7)
        string @n-7.2 at(398,108,26,8) use(?BiReg8)
        string @n-7.2 at(426,108,26,8) use(?BiReg9)
        string @n-7.2 at(454,108,26,8) use(?BiReg10)
        string @n-7.2 at(482,108,26,8) use(?BiReg11)
        string @n-7.2 at(510,108,26,8) use(?BiReg12)
        string @n-7.2 at(538,108,26,8) use(?BiReg13)
        string @n-7.2 at(566,108,26,8) use(?BiReg14)
      end
      prompt "Total Overtime:" at(8,116,60,8) use(?PromptBiOvt)
      group at(200,116,392,8) use(?BiOvtTotals) flat
        string @n-7.2 at(202,116,26,8) use(?BiOvt1)
        string @n-7.2 at(230,116,26,8) use(?BiOvt2)
        string @n-7.2 at(258,116,26,8) use(?BiOvt3)
        string @n-7.2 at(286,116,26,8) use(?BiOvt4)
        string @n-7.2 at(314,116,26,8) use(?BiOvt5)
        string @n-7.2 at(342,116,26,8) use(?BiOvt6)
        string @n-7.2 at(370,116,26,8) use(?BiOvt7)
        string @n-7.2 at(398,116,26,8) use(?BiOvt8)
        string @n-7.2 at(426,116,26,8) use(?BiOvt9)
        string @n-7.2 at(454,116,26,8) use(?BiOvt10)
        string @n-7.2 at(482,116,26,8) use(?BiOvt11)
        string @n-7.2 at(510,116,26,8) use(?BiOvt12)
        string @n-7.2 at(538,116,26,8) use(?BiOvt13)
        string @n-7.2 at(566,116,26,8) use(?BiOvt14)
      end
      prompt "Total Premium:" at(8,124,60,8) use(?PromptBiPrem)
      group at(200,124,392,8) use(?BiPremTotals) flat
        string @n-7.2 at(202,124,26,8) use(?BiPrem1)
        string @n-7.2 at(230,124,26,8) use(?BiPrem2)
        string @n-7.2 at(258,124,26,8) use(?BiPrem3)
        string @n-7.2 at(286,124,26,8) use(?BiPrem4)
        string @n-7.2 at(314,124,26,8) use(?BiPrem5)
        string @n-7.2 at(342,124,26,8) use(?BiPrem6)
        string @n-7.2 at(370,124,26,8) use(?BiPrem7)
        string @n-7.2 at(398,124,26,8) use(?BiPrem8)
        string @n-7.2 at(426,124,26,8) use(?BiPrem9)
        string @n-7.2 at(454,124,26,8) use(?BiPrem10)
        string @n-7.2 at(482,124,26,8) use(?BiPrem11)
        string @n-7.2 at(510,124,26,8) use(?BiPrem12)
        string @n-7.2 at(538,124,26,8) use(?BiPrem13)
        string @n-7.2 at(566,124,26,8) use(?BiPrem14)
      end
      button "&Insert" at(440,132,40,12) use(?Insert3)
      button "&Change" at(482,132,40,12) use(?Change3)
      button "&Delete" at(524,132,40,12) use(?Delete3)
      button "Distribute Salary" at(566,132,66,12) use(?DistributeSalaryBiWeekly)
    end
    tab "S&alary" use(?TabSalary)
      button "Distribute Salary" at(284,128,70,14) use(?DistributeSalarySalary)
      button "Retrieve Pay Package" at(358,128,84,14) use(?RetrievePayPakSalary)
    end
    tab "Other &Pay" use(?TabOtherPay)
      prompt "Total:" at(8,130,24,10) use(?PromptTotalOther)
      string @n$15.2 at(34,130,60,10) use(?TOTALDEDUCTIONSOTHER)
      button "Retrieve Pay Package" at(358,128,84,14) use(?RetrievePayPakOther)
    end
    tab "Ded&uctions" use(?TabDeductions)
      prompt "Total:" at(8,130,24,10) use(?PromptTotalDed)
      string @n$11.2 at(34,130,60,10) use(?TOTALDEDUCTIONS)
      button "&View Standard Deductions" at(342,128,100,14) use(?StDedButton)
    end
    tab "&Notes" use(?TabNotes)
      list at(8,36,360,106) use(?NoteList) vscroll alrt(MouseRight) iconlist("~checkoff.ico","~checkon.ico") format("12C|MI@s1@44L(2)|M~Date~@d2@80L(2)|M~Heading~@s20@200L(2)|M~Note~@s200@")
      button "&Insert" at(372,36,70,12) use(?Insert:4)
      button "&Change" at(372,50,70,12) use(?Change:4)
      button "&Delete" at(372,64,70,12) use(?Delete:4)
      button "&Tag" at(372,80,70,12) use(?DasTag)
      button "tag &All" at(372,94,70,12) use(?DasTagAll)
      button "&Untag all" at(372,108,70,12) use(?DasUntagAll)
      button "Print" at(372,128,34,12) use(?PrintNotes)
      button "" at(408,128,34,12) use(?SendTo) icon("sendto.ico") tip("Send List Contents to ...")
    end
    tab "A&ttachments" use(?TabAttachments)
      string "Use the Insert button or Drag files from Explorer" at(8,36,200,10) use(?AttachText)
      list at(8,48,200,78) use(?AttachList) vscroll drop("~FILE") format("140L(2)|M~Caption~@s50@50L(2)|M~Type~@s10@")
      image at(214,36,228,106) use(?AttachPreview)
      button "&Change" at(8,130,40,12) use(?Change:5)
      button "&Delete" at(52,130,40,12) use(?DeleteImage)
      button "&Insert" at(96,130,40,12) use(?InsertImage)
    end
  end
  list at(8,36,360,72) use(?List) vscroll format("150L(2)|M~Distribution~@s50@50L(2)|M~Date~@s11@160L(2)|M~Hours and Rates~@s100@")
  button "&Insert" at(372,40,70,14) use(?Insert)
  button "&Change" at(372,56,70,14) use(?Change)
  button "&Delete" at(372,72,70,14) use(?Delete)
  group "Timesheet Totals" at(4,148,326,36) use(?Group1)
    prompt "Regular Hours:" at(8,158,60,8) use(?PromptGTReg)
    string @n-9.2 at(68,158,30,8) use(?GTREGHOURS)
    prompt "Overtime Hours:" at(8,166,60,8) use(?PromptGTOvt)
    string @n-9.2 at(68,166,30,8) use(?GTOVTHOURS)
    prompt "Premium Hours:" at(8,174,60,8) use(?PromptGTPrem)
    string @n-9.2 at(68,174,30,8) use(?GTPREMIUMHOURS)
    prompt "Non Taxable Pay:" at(104,158,60,8) use(?PromptGTNonTax)
    string @n-13.2 at(166,158,50,8) use(?GTNONTAX)
    prompt "Total Deductions:" at(104,166,60,8) use(?PromptGTDed)
    string @n-13.2 at(166,166,50,8) use(?GTDEDUCTIONS)
    prompt "Gross Pay:" at(104,174,60,8) use(?PromptGTGross)
    string @n-13.2 at(166,174,50,8) use(?GTGROSSPAY)
    prompt "Taxable Fringes:" at(220,158,62,8) use(?PromptGTTxFringes)
    string @n-13.2 at(282,158,44,8) use(?GTTXFRINGES)
    prompt "Gross to Post:" at(220,166,62,8) use(?PromptGTPostedGross)
    string @n-13.2 at(282,166,44,8) use(?GTPOSTEDGROSS)
  end
  option "Overtime Entry" at(334,148,112,36) use(?ALLOWOVERTIME)
    radio "Allow Regular Hours Only" at(338,156,106,8) use(?RadioRegularOnly) value("0")
    radio "Allow Overtime" at(338,164,106,8) use(?RadioOvertime) value("1")
    radio "Allow Premium Time" at(338,172,106,8) use(?RadioPremium) value("2")
  end
  button "&OK" at(250,188,42,14) use(?OK) default
  button "Cancel" at(294,188,42,14) use(?Cancel)
  button "&Help" at(338,188,42,14) use(?Help)
  button "Overtime Rate" at(382,188,64,14) use(?OvertimeRate)
end

# The time of one job for several employees, one day at a time (UpdatePRTimHdJob).
window UPDATEPRTIMHDJ$FORM "Job Timesheet" at(0,0,360,190) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert,MouseRight) help("html/PR_Timesheets_By_Job.htm")
  prompt "Job ID" at(6,6,56,10)
  entry @s10 at(64,6,50,10) use(?PRTHJ:JobID) alrt(F2)
  button "..." at(116,5,12,12) use(?CallLookup)
  string @s30 at(132,6,220,10) use(?JCH:JobName)
  prompt "Period Ending Date" at(2,20,62,10)
  entry @d1b at(64,20,50,10) use(?PRTHJ:EndDate) alrt(F2) tip("Pay Period Ending Date")
  button "..." at(116,19,12,12) use(?PopCalendar)
  prompt "Timesheet Date" at(6,34,56,10)
  entry @d1b at(64,34,50,10) use(?PRTHJ:LastTimesheetDate) alrt(F2)
  button "..." at(116,33,12,12) use(?PopCalendar2)
  string @s50 at(132,34,220,10) use(?LONGTIMESHEETDATE)
  list at(6,50,348,112) use(?List) vscroll format("24R(2)|M~Employee~@n5@120L(2)|M@s30@64L(2)|M~Cost Code~@s14@44R(2)|M~Reg Hours~@n-9.2@44R(2)|M~Ovt Hours~@n-9.2@50R(2)|M~Gross Pay~@n-14.2b@")
  button "&Insert" at(6,168,42,14) use(?Insert)
  button "&Change" at(50,168,42,14) use(?Change)
  button "&Delete" at(94,168,42,14) use(?Delete)
  button "&OK" at(222,168,42,14) use(?OK) default
  button "Cancel" at(266,168,42,14) use(?Cancel)
  button "&Help" at(310,168,42,14) use(?Help)
end

# The employee's unpaid commissions for an other-pay line (RetrieveCommission).
window RETRIEVECOMMISSION$WINDOW "Retrieve Commission Amounts" at(0,0,440,190) font("Segoe UI",9) icon("PR.ICO") resize
  group "Unpaid Commissions for This Employee" at(4,2,432,150) use(?ListGroup)
    list at(8,12,424,136) use(?List) vscroll iconlist("~checkoff.ico","~checkon.ico") format("12L(2)I@s1@120L(2)|M~Customer~@s30@60L(2)|M~Invoice #~@s20@40R(2)|M~Date~@d1b@50R(2)|M~Amount~@n-15.2@34L(2)|M~Status~@s8@50R(2)|M~Commission~@n-15.2@50R(2)|M~Selected~@n-15.2@")
  end
  prompt "Totals:" at(230,154,30,10)
  string @n-15.2 at(262,154,56,10) use(?TOTALAVAILABLE)
  string @n-15.2 at(320,154,56,10) use(?TOTALSELECTED)
  string @s100 at(4,154,220,10) use(?JOBLIMITMESSAGE)
  button "Tag/Untag" at(4,170,50,14) use(?Tag)
  button "Tag All" at(58,170,50,14) use(?TagAll)
  button "Untag All" at(112,170,50,14) use(?UntagAll)
  button "Partial" at(166,170,50,14) use(?Partial)
  button "Close" at(330,170,50,14) use(?Close)
  button "Help" at(384,170,50,14) use(?Help)
end

# The amount to pay of one commission (PartialCommission).
window PARTIALCOMMISSION$FORM "Selecting Commission Amount" at(0,0,240,130) font("Segoe UI",9) icon("PR.ICO") alrt(MouseRight)
  string @s60 at(6,6,228,10) use(?CUSTOMERINFO)
  prompt "Invoice #" at(6,20,60,10)
  string @s15 at(70,20,80,10) use(?INVOICENUMBER)
  string @d1b at(160,20,60,10) use(?INVOICEDATE)
  prompt "Invoice Amount:" at(6,32,60,10)
  string @n-15.2 at(70,32,60,10) use(?INVOICEAMOUNT)
  prompt "Commission Amount:" at(6,44,70,10)
  string @n-15.2 at(80,44,60,10) use(?ARIC:CommissionAmount)
  prompt "Commission Paid:" at(6,56,70,10)
  string @n-15.2 at(80,56,60,10) use(?ARIC:ReconciledAmount)
  prompt "Remaining:" at(6,68,70,10)
  string @n-15.2 at(80,68,60,10) use(?REMAININGAMOUNT)
  prompt "Amount To Pay" at(6,84,70,10)
  entry @n-15.2 at(80,84,60,10) use(?ARIC:AmountToPay)
  button "&OK" at(96,110,42,14) use(?OK) default
  button "Cancel" at(142,110,42,14) use(?Cancel)
  button "&Help" at(188,110,42,14) use(?Help)
end

# A commission row (UpdateARInvCPR).
window UPDATEARINVCPR$FORM "Commission" at(0,0,240,150) font("Segoe UI",9) icon("PR.ICO") alrt(MouseRight)
  group "Invoice Information" at(4,2,232,40)
    prompt "Invoice ID" at(8,12,80,10)
    prompt "Invoice Posted:" at(8,24,80,10)
  end
  group "Commission Information" at(4,44,232,80)
    prompt "Commissionable:" at(8,54,80,10)
    prompt "Distribution Percent:" at(8,64,80,10)
    prompt "Commission Percent:" at(8,74,80,10)
    prompt "Commission Amount:" at(8,84,80,10)
    prompt "PRT rans ID:" at(8,94,80,10)
    prompt "Prior Paid Amount:" at(8,104,80,10)
  end
  button "&OK" at(96,130,42,14) use(?OK) default
  button "Cancel" at(142,130,42,14) use(?Cancel)
  button "&Help" at(188,130,42,14) use(?Help)
end

# The special withholding and exclusions of an other-pay line (UpdateSpecialPay).
window UPDATESPECIALPAY$WINDOW "Special Pay Considerations" at(0,0,260,196) font("Segoe UI",9) icon("PR.ICO") modal
  option "Type of Withholding" at(4,2,252,44) use(?PRTD:SpecialType)
    radio "No Special Withholding Considerations" at(10,12,200,10) use(?SpecialNone) value("N")
    radio "Calculate Withholding Based on Projected Wages" at(10,22,200,10) use(?SpecialCalculate) value("C")
    radio "Specify Withholding Amount (0.00 Means NONE)" at(10,32,200,10) use(?SpecialSpecify) value("S")
  end
  prompt "Projected Annual Wages" at(8,52,120,10)
  entry @n15.2b at(130,52,70,10) use(?PRTD:ProjectedAnnual)
  prompt "Amount of Federal Tax to Withhold" at(8,66,120,10)
  entry @n-13.2b at(130,66,70,10) use(?PRTD:FedWithholdingAmount)
  prompt "Amount of State Tax to Withhold" at(8,80,120,10)
  entry @n-13.2b at(130,80,70,10) use(?PRTD:StateWithholdingAmount)
  check "DO NOT Calculate Fringe Benefits on this pay" at(8,98,240,10) use(?PRTD:NoFringes) values("1","0")
  check "DO NOT Take Standard Deductions from this pay" at(8,110,240,10) use(?PRTD:NoStandardDeductions) values("1","0")
  check "DO NOT Accrue Vacation" at(8,122,240,10) use(?PRTD:NoVacation) values("1","0")
  check "DO NOT Accrue Sick Pay" at(8,134,240,10) use(?PRTD:NoSickPay) values("1","0")
  check "DO NOT Accrue Pension Pay" at(8,146,240,10) use(?PRTD:NoPension) values("1","0")
  button "&OK" at(210,174,44,14) use(?Close) default
end

# The employee's standard deductions (StDedPopup).
window STDEDPOPUP$WINDOW "Standard Deductions" at(0,0,330,140) font("Segoe UI",9) icon("PR.ICO") help("html/PR_Timesheets_By_Employees.htm#pr_view_standard_deductions_button")
  list at(4,4,322,112) use(?List) vscroll format("16R(2)|M~#~@n2@100L(2)|M~Description~@s25@60R(2)|M~Rate~@s20@70R(2)|M~Month to Date~@n12.2@70R(2)|M~Year to Date~@n12.2@")
  button "&Insert" at(4,120,44,14) use(?Insert)
  button "&Change" at(52,120,44,14) use(?Change)
  button "Close" at(232,120,44,14) use(?Close)
  button "Help" at(280,120,44,14) use(?Help)
end

# A pay package applied to a timesheet (SelectPayPak): page 1 the packages, page 2 the quantities.
window SELECTPAYPAK$WINDOW "Apply Pay Package" at(0,0,300,190) font("Segoe UI",9) icon("PR.ICO") modal
  prompt "If this employee has a default Pay Package , it is highlighted. You may apply the default Pay Package or any other Pay Package to this timesheet." at(4,2,292,20) use(?Page1Text)
  list at(4,24,292,140) use(?List) vscroll alrt(Ctrl+Right,Ctrl+Left) format("280L(2)T@s200@")
  button "Apply Highlighted Pay Package" at(4,170,120,14) use(?Apply)
  button "DO NOT Apply a Pay Package" at(176,170,120,14) use(?Cancel)
  group "Quantities" at(4,2,292,70) use(?Quantities)
    prompt "Number of Hours" at(10,12,70,10) use(?QuantityPrompt1)
    entry @n-10.2b at(84,12,50,10) use(?Quantity1)
    prompt "@" at(138,12,8,10) use(?At1)
    entry @n-14.3b at(150,12,56,10) use(?Rate1)
    prompt "Number of Days" at(10,26,70,10) use(?QuantityPrompt2)
    entry @n-10.2b at(84,26,50,10) use(?Quantity2)
    prompt "@" at(138,26,8,10) use(?At2)
    entry @n-14.3b at(150,26,56,10) use(?Rate2)
    prompt "Number of Weeks" at(10,40,70,10) use(?QuantityPrompt3)
    entry @n-10.2b at(84,40,50,10) use(?Quantity3)
    prompt "@" at(138,40,8,10) use(?At3)
    entry @n-14.3b at(150,40,56,10) use(?Rate3)
    prompt "Number of Miles" at(10,54,70,10) use(?QuantityPrompt4)
    entry @n-12.2b at(84,54,50,10) use(?Quantity4)
    prompt "@" at(138,54,8,10) use(?At4)
    entry @n-14.3b at(150,54,56,10) use(?Rate4)
  end
  prompt "If a Job ID number is provided here, all pay package items will be charged to their respective default Cost Codes on the selected job." at(4,80,292,20) use(?Page2Text)
  prompt "Job ID" at(10,104,40,10) use(?JobPrompt)
  entry @s10 at(52,104,60,10) use(?JobID) alrt(F2)
  button "..." at(114,103,12,12) use(?CallLookup)
  button "Go Back" at(4,170,60,14) use(?Back)
  button "Proceed" at(170,170,60,14) use(?Proceed) default
  button "Cancel" at(236,170,60,14) use(?Cancel2)
end

# The salary to spread over the hours entered (DistributeSalary).
window DISTRIBUTESALARY$WINDOW "Distribute Salary" at(0,0,200,74) font("Segoe UI",9) icon("PR.ICO") modal centre
  prompt "Employee:" at(6,6,50,10)
  string @s50 at(60,6,136,10) use(?PRE:FullName)
  string @s20 at(6,20,52,10) use(?SALARYPROMPT)
  entry @n-15.2b at(60,20,60,10) use(?SALARYAMOUNT)
  prompt "Total Entered Hours:" at(6,34,70,10)
  string @n-9.2b at(80,34,40,10) use(?ENTEREDHOURS)
  button "Distribute" at(96,54,48,14) use(?Distribute) default
  button "Cancel" at(148,54,48,14) use(?Cancel)
end

# The pay period end date of new timesheets (SetPayPeriod).
window SETPAYPERIOD$WINDOW "Select Pay Period End Date" at(0,0,190,50) font("Segoe UI",9) icon("PR.ICO") modal centre alrt(F2) help("UpdatePRTimDetDeduct")
  prompt "Pay Period End Date" at(6,8,70,10)
  entry @d1b at(78,8,50,10) use(?PERIODENDDATE) alrt(F2)
  button "..." at(130,7,14,12) use(?PopCalendar)
  button "OK" at(136,30,48,14) use(?Button2) default
end

# The weekly grid's layout over the calling form's grid (TestBox).
window TESTBOX$WINDOW "Caption" at(0,0,440,120) font("Segoe UI",9) icon("PR.ICO")
  list at(4,4,432,112) use(?List) vscroll hscroll
end
)TPL")
