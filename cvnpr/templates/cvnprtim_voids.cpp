// Window templates of the timesheet source module "cvnpr$cvnprtim": the void entries of a payroll
// batch.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprtim_voids, "cvnpr$cvnprtim", R"TPL(
# Whether a new void entry is for a posted check or for posted timesheets (SelectVoidType).
window SELECTVOIDTYPE$WINDOW "Entry Type" at(0,0,160,56) font("Segoe UI",9) icon("PR.ICO") centre
  button "Void a Posted &Check" at(20,8,120,16) use(?VoidCheck) alrt(Up,Down)
  button "Void Posted &Timesheets" at(20,30,120,16) use(?VoidTimesheets) alrt(Up,Down)
end

# A voided check of a payroll batch (UpdateVoidCheck).
window UPDATEVOIDCHECK$FORM "Voided Check" at(0,0,520,300) font("Segoe UI",9) icon("PR.ICO") alrt(F7,F1) help("html/PR_Hand_and_Voided_Checks.htm#pr_insert_a_voided_check_screen")
  group "Select Employee / Check" at(4,2,250,62) use(?EmployeeGroup)
    prompt "Employee" at(10,14,40,10) use(?EmployeePrompt)
    entry @s10 at(52,14,44,10) use(?EnteredEmployee) alrt(F2) tip("Employee ID Number")
    button "..." at(98,14,12,10) use(?LookupEmployee)
    droplist at(114,14,134,10) use(?EmployeeName) vscroll
    prompt "Check No." at(10,30,40,10) use(?CheckNoPrompt)
    list at(52,30,80,30) use(?CheckNoList) vscroll format("60L(2)|M@s15@")
  end
  group "Check Information" at(258,2,258,62) use(?InfoGroup)
    prompt "Check Date:" at(264,12,50,10)
    string @d1b at(316,12,50,10) use(?CheckDate)
    prompt "Period End:" at(264,22,50,10)
    string @d1b at(316,22,50,10) use(?PayPeriodEnd)
    prompt "# of Postings:" at(264,32,50,10)
    string @n3 at(316,32,50,10) use(?NumberOfPostings)
    prompt "Net Pay:" at(264,42,50,10)
    string @n-15.2 at(316,42,50,10) use(?NetCheckAmt)
    prompt "Taxable:" at(374,12,50,10)
    string @n-15.2 at(426,12,50,10) use(?TaxableGross)
    prompt "Non-Taxable:" at(374,22,50,10)
    string @n-15.2 at(426,22,50,10) use(?NonTaxGross)
    prompt "Reg Hours:" at(374,32,50,10)
    string @n-15.2 at(426,32,50,10) use(?TotalRegHours)
    prompt "Ovt Hours:" at(374,42,50,10)
    string @n-15.2 at(426,42,50,10) use(?TotalOvtHours)
    prompt "Premium Hours:" at(262,52,54,10)
    string @n-15.2 at(316,52,50,10) use(?TotalPremiumHours)
    prompt "Total Hours:" at(374,52,50,10)
    string @n-15.2 at(426,52,50,10) use(?TotalHours)
  end
  group "Deductions" at(4,66,250,108) use(?DeductionGroup)
    prompt "Federal:" at(10,78,50,10)
    string @n-15.2 at(62,78,50,10) use(?TotalFederal)
    prompt "Social Sec.:" at(10,88,50,10)
    string @n-15.2 at(62,88,50,10) use(?TotalSS)
    prompt "Medicare:" at(10,98,50,10)
    string @n-15.2 at(62,98,50,10) use(?TotalMC)
    prompt "State:" at(10,108,50,10)
    string @n-15.2 at(62,108,50,10) use(?TotalState)
    prompt "Local:" at(10,118,50,10)
    string @n-15.2 at(62,118,50,10) use(?TotalLocal)
    prompt "State Disability:" at(8,128,54,10)
    string @n-15.2 at(62,128,50,10) use(?TotalSDI)
    list at(120,78,128,90) use(?DeductionList) vscroll format("50L(2)|M~Deduction~@s6@60R(2)|M~Amount~@n-13.2@")
  end
  group "Void Options" at(258,66,258,108) use(?OptionsGroup)
    option "" at(262,72,250,80) use(?PRTH:VoidType)
      radio "Void Both Check and Timesheets" at(266,74,240,10) use(?VoidBoth) value("B")
      radio "Void Check Only" at(266,98,240,10) use(?VoidCheckOnly) value("C")
      radio "Void Both Check and Timesheets" at(266,112,240,10) use(?VoidOriginal) value("O")
      radio "Void Both Check and Timesheets" at(266,136,140,10) use(?VoidSelected) value("S")
    end
    string "(Leave Posted Timesheets)" at(278,84,200,8) use(?VoidBothText)
    string "and Place Unposted Timesheets in Original Batches" at(278,122,220,8) use(?VoidOriginalText)
    string "and Place Unposted Timesheets  in Batch:" at(278,146,140,8) use(?VoidSelectedText)
    entry @n_5b at(420,145,40,10) use(?PRTH:VoidBatch) alrt(F2)
    button "..." at(462,145,12,10) use(?LookupBatch)
    prompt "Reason for Void" at(266,160,60,10) use(?ReasonPrompt)
    entry @s30 at(328,160,180,10) use(?PRTH:VoidReason)
  end
  group "Distribution Detail" at(4,176,512,100) use(?DetailGroup)
    list at(10,188,500,84) use(?DistributionList) vscroll format("50L(2)|M~Date~@d1@40R(2)|M~Hours~@n-10.2@250L(2)|M~Distribution~@s50@60R(2)|M~Amount~@n-15.2@")
  end
  button "&OK" at(358,280,50,16) use(?OK) default
  button "&Cancel" at(412,280,50,16) use(?Cancel)
  button "&Help" at(466,280,50,16) use(?Help)
end

# The payroll batches to choose from (SelectVoidBatch).
window SELECTVOIDBATCH$WINDOW "Select a Batch" at(0,0,200,170) font("Segoe UI",9) icon("PR.ICO") resize help("SelectVoidBatch")
  list at(4,4,192,140) use(?List) vscroll format("36R(2)|M~Batch ID~@n_6@120L(2)|M~Description~@s25@")
  button "&Select" at(90,150,50,16) use(?Select)
  button "Close" at(146,150,50,16) use(?Close)
end

# "Is this the check you wish to void?" (ConfirmCheck).
window CONFIRMCHECK$WINDOW "Confirmation" at(0,0,180,56) font("Segoe UI",9) icon("PR.ICO") centre
  string "Is this the check you wish to void?" at(10,8,160,10) use(?Question)
  button "&Yes" at(36,30,50,16) use(?Yes) default
  button "&No" at(94,30,50,16) use(?No)
end

# The posted, unpaid timesheets of a batch's voided-timesheet entries (SelectTimesheetToVoid).
window SELECTTIMESHEETTOVOID$WINDOW "Tagging Timesheets to be Voided" at(0,0,460,250) font("Segoe UI",9) icon("PR.ICO") alrt(F7)
  list at(4,4,452,140) use(?List) vscroll iconlist("~checkoff.ico","~checkon.ico") format("12C|I@s1@30R(2)|M~Emp ID~@n_6@120L(2)|M~Name~@s40@44L(2)|M~Period End~@d1@56R(2)|M~Gross Pay~@n-15.2@40R(2)|M~Reg Hours~@n-10.2@40R(2)|M~Ovt Hours~@n-10.2@40R(2)|M~Premium Hours~@n-10.2@") alrt(Space,MouseLeft)
  button "&Tag" at(4,148,50,14) use(?Tag)
  button "Tag &All" at(58,148,50,14) use(?TagAll)
  button "&Untag All" at(112,148,50,14) use(?UntagAll)
  button "&Rev tags" at(166,148,50,14) use(?RevTags) hide
  button "sho&W tags" at(220,148,50,14) use(?ShowTags) hide tip("Show All")
  option "For Each Timesheet Voided:" at(4,166,300,52) use(?BatchOption)
    radio "Don't Create an Unposted Timesheet" at(10,178,200,10) use(?OptionNone) value("N")
    radio "Create a Timesheet in the Original Batch" at(10,190,200,10) use(?OptionOriginal) value("O")
    radio "Create a Timesheet in Batch:" at(10,202,120,10) use(?OptionSelected) value("S")
  end
  entry @n_6b at(134,202,40,10) use(?LOC:TimesheetBatch)
  button "..." at(176,202,12,10) use(?LookupBatch)
  prompt "Reason for Void" at(4,224,60,10) use(?ReasonPrompt)
  entry @s30 at(66,224,180,10) use(?Reason)
  button "Proceed" at(344,228,54,16) use(?Proceed) default
  button "Cancel" at(402,228,54,16) use(?Cancel)
end
)TPL")
