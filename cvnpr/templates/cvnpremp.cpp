// Window templates of the employee master's source module "cvnpr$cvnpremp": the employee list, the
// employee search, the superintendent picker and the overview password window.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnpremp, "cvnpr$cvnpremp", R"TPL(
# The employee list and picker (BrowsePREmp).
window P1$QUICKWINDOW "Employees" at(0,0,520,262) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,F2) help("html/PR_Employees.htm")
  panel at(2,2,516,20) use(?Panel)
  end
  button "..." at(6,5,14,12) use(?Search) tip("Search the employee file")
  entry @s20 at(24,6,110,10) use(?Locator) tip("Type the first letters of a last name in the list")
  check "Show Active Employees" at(142,6,100,10) use(?ShowActive) values("1","0")
  check "Show Inactive Employees" at(246,6,104,10) use(?ShowInactive) values("1","0")
  check "Show Terminated Employees" at(354,6,112,10) use(?ShowTerminated) values("1","0")
  list at(2,24,516,208) use(?List) alrt(MouseRight) format("101L(2)|M*~Employee Name~L(1)@s50@22R(2)|M*~ID~L(1)@n_6@60L(2)|M*~Classification~L(1)@s15@40L(2)|M*~External ID~L(1)@s20@56L(2)|M*~Phone~L(1)@s20@70L(2)|M*~Email~L(1)@s60@51L(2)|M*~SSN~L(1)@p###-##-####p@40L(2)|M*~Pay Type~L(1)@s10@")
  button "&Select" at(4,238,46,16) use(?Select)
  button "Print Envelope/Label" at(54,238,76,16) use(?Envelope)
  button "" at(134,238,18,16) use(?Email) icon("email.ico") tip("Send an Email Message to Highlighted Employee")
  button "" at(156,238,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "" at(178,238,18,16) use(?Training) icon("training.ico") tip("Play training video")
  button "&Insert" at(236,238,46,16) use(?Insert)
  button "&Change" at(286,238,46,16) use(?Change)
  button "&Delete" at(336,238,46,16) use(?Delete)
  button "Close" at(420,238,46,16) use(?Close) std(close)
  button "Help" at(470,238,46,16) use(?Help)
end

# The employee search (SearchPREmp).
window P416$WINDOW "Search the Employee File" at(0,0,420,220) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  prompt "Search Text" at(6,8,44,10) use(?SearchText:Prompt)
  entry @s20 at(54,8,120,10) use(?SearchText)
  button "Go" at(180,6,30,14) use(?Go)
  list at(6,26,408,166) use(?ResultList) format("47R(2)|*~Employee ID~L(2)@n_5b@170L(2)|M*~Employee Name~@s60@800L(2)|M*~Address~@s200@")
  button "OK" at(310,198,50,16) use(?OK) default
  button "Cancel" at(364,198,50,16) use(?Cancel)
end

# The superintendent picker (SelectSuper).
window P218$QUICKWINDOW "Select a Superintendent" at(0,0,180,200) font("Segoe UI",9) icon("jc.ico") resize alrt(F7) help("SelectSuper")
  list at(4,4,172,170) use(?List) format("120L|*@s30@")
  button "&Select" at(4,180,50,16) use(?Select)
  button "Close" at(126,180,50,16) use(?Close) std(close)
end

# The overview password (EditOVPassword).
window P233$WINDOW "Password" at(0,0,180,76) font("Segoe UI",9) alrt(F7)
  prompt "Current Password" at(6,8,64,10) use(?CurrentPassword:Prompt)
  entry @s10 at(74,8,96,10) use(?CurrentPassword) password
  prompt "New Password" at(6,24,64,10) use(?NewPassword:Prompt)
  entry @s10 at(74,24,96,10) use(?NewPassword) password
  button "OK" at(66,54,50,16) use(?OK) default
  button "Cancel" at(120,54,50,16) use(?Cancel)
end
)TPL")

// The employee form (UpdatePREmp) and the employee deduction form (UpdatePREmployeeDeduction), kept
// in a block of their own.
CVN_WINDOW_TEMPLATES(cvnpremp_form, "cvnpr$cvnpremp", R"TPL(
window P24$QUICKWINDOW "Update the PREmployee File" at(0,0,560,330) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,F10,Insert,MouseRight) help("html/PR_Employees.htm") status(-1)
  panel at(4,2,552,18) use(?WizardPanel) hide
  end
  string @s30 at(10,6,300,10) use(?TABTITLE) hide font("Segoe UI",10,,700)
  sheet at(4,22,552,268) use(?Sheet)
    tab "&General" use(?TabGeneral)
      prompt "Employee ID" at(12,42,60,10) use(?PRE:EmployeeID:Prompt)
      entry @n_5 at(80,42,40,10) use(?PRE:EmployeeID)
      prompt "External ID" at(140,42,50,10) use(?PRE:ExternalID:Prompt)
      entry @s20 at(192,42,80,10) use(?PRE:ExternalID)
      prompt "First Name" at(12,56,60,10) use(?PRE:FirstName:Prompt)
      entry @s20 at(80,56,90,10) use(?PRE:FirstName) required
      string "*" at(172,56,6,10) use(?FirstNameMark) hide
      prompt "Middle Name" at(182,56,50,10) use(?PRE:Middle:Prompt)
      entry @s20 at(234,56,80,10) use(?PRE:Middle)
      prompt "Last Name" at(12,70,60,10) use(?PRE:LastName:Prompt)
      entry @s20 at(80,70,90,10) use(?PRE:LastName) required
      string "*" at(172,70,6,10) use(?LastNameMark) hide
      prompt "Suffix" at(182,70,50,10) use(?PRE:Suffix:Prompt)
      entry @s8 at(234,70,40,10) use(?PRE:Suffix)
      prompt "Preferred Name" at(12,84,60,10) use(?PRE:PreferredName:Prompt)
      entry @s20 at(80,84,90,10) use(?PRE:PreferredName)
      prompt "Display Name:" at(182,84,50,10) use(?FullName:Prompt)
      string @s50 at(234,84,200,10) use(?PRE:FullName)
      prompt "Address 1" at(12,102,60,10) use(?PRE:Address1:Prompt)
      entry @s50 at(80,102,200,10) use(?PRE:Address1)
      button "" at(284,101,14,12) use(?ViewMap) icon("map.ico") tip("View Map of Address")
      prompt "Address 2" at(12,116,60,10) use(?PRE:Address2:Prompt)
      entry @s50 at(80,116,200,10) use(?PRE:Address2)
      prompt "City, St, Zip" at(12,130,60,10) use(?PRE:City:Prompt)
      entry @s30 at(80,130,110,10) use(?PRE:City)
      entry @s2 at(194,130,20,10) use(?PRE:State) upper
      entry @s10 at(218,130,60,10) use(?PRE:Zip)
      prompt "Province / Country" at(12,144,64,10) use(?PRE:Province:Prompt)
      entry @s30 at(80,144,96,10) use(?PRE:Province)
      entry @s30 at(180,144,98,10) use(?PRE:Country)
      prompt "Phone / Mobile" at(12,162,60,10) use(?PRE:Phone:Prompt)
      entry @s20 at(80,162,96,10) use(?PRE:Phone)
      entry @s20 at(180,162,98,10) use(?PRE:Phone2)
      prompt "Email 1" at(12,176,60,10) use(?PRE:Email:Prompt)
      entry @s60 at(80,176,198,10) use(?PRE:Email)
      button "" at(284,175,14,12) use(?SendEmail) icon("email.ico") tip("Send an Email Message")
      prompt "Email 2" at(12,190,60,10) use(?PRE:Email2:Prompt)
      entry @s60 at(80,190,198,10) use(?PRE:Email2)
      button "Print Envelope/Label" at(80,208,90,14) use(?PrintEnvelope)
    end
    tab "&Personal" use(?TabPersonal)
      group "Miscellaneous" at(8,38,270,246) use(?MiscGroup)
        check "Employee is Currently Active" at(14,48,130,10) use(?PRE:Status) values("1","0")
        prompt "Social Security" at(14,62,60,10) use(?PRE:SSN:Prompt)
        entry @p###-##-####pb at(80,62,60,10) use(?PRE:SSN)
        prompt "Drivers License" at(14,76,60,10) use(?PRE:DriverLicense:Prompt)
        entry @s20 at(80,76,80,10) use(?PRE:DriverLicense)
        prompt "Classification" at(14,90,60,10) use(?PRE:Classification:Prompt)
        dropcombo @s15 at(80,90,80,10) use(?PRE:Classification)
        button "" at(164,89,14,12) use(?ClassificationColor) icon("color.ico") tip("Select Browse Color for This Classification")
        prompt "Gender" at(14,104,60,10) use(?PRE:Sex:Prompt)
        droplist at(80,104,60,10) use(?PRE:Sex) from("Male|Female")
        check "Executive Employee" at(150,104,100,10) use(?PRE:Executive) values("1","0")
        check "Mailing List" at(14,118,60,10) use(?PRE:MailingLabel) values("1","0")
        check "Nonresident Alien" at(80,118,72,10) use(?PRE:NonresidentAlien) values("1","0")
        check "Disabled" at(154,118,44,10) use(?PRE:Disabled) values("1","0")
        check "Veteran" at(200,118,40,10) use(?PRE:Veteran) values("1","0")
        prompt "Ethnicity" at(14,132,60,10) use(?LOC:ETHNICCODE:Prompt)
        droplist at(80,132,190,10) use(?LOC:ETHNICCODE) from("American Indian or Alaska Native|Asian|Black or African American|Native Hawaiian or Other Pacific Islander|White|Hispanic or Latino|Two or More Races|Other")
        prompt "Birth Date" at(14,148,60,10) use(?PRE:BirthDate:Prompt)
        entry @d2 at(80,148,50,10) use(?PRE:BirthDate)
        button "..." at(132,147,12,12) use(?CalendarBirth)
        prompt "Hire Date" at(150,148,50,10) use(?PRE:HireDate:Prompt)
        entry @d2 at(204,148,50,10) use(?PRE:HireDate)
        button "..." at(256,147,12,12) use(?CalendarHire)
        prompt "Termination Date" at(14,162,64,10) use(?PRE:TerminationDate:Prompt)
        entry @d2 at(80,162,50,10) use(?PRE:TerminationDate)
        button "..." at(132,161,12,12) use(?CalendarTermination)
        prompt "Re-Hire Date" at(150,162,50,10) use(?PRE:ReHireDate:Prompt)
        entry @d2 at(204,162,50,10) use(?PRE:ReHireDate)
        button "..." at(256,161,12,12) use(?CalendarReHire)
        prompt "Last Date Worked" at(14,176,64,10) use(?PRE:LastDateWorked:Prompt)
        entry @d2 at(80,176,50,10) use(?PRE:LastDateWorked)
        button "..." at(132,175,12,12) use(?CalendarLastWorked)
        prompt "Reason" at(14,190,60,10) use(?PRE:TerminationReason:Prompt)
        text at(80,190,190,30) use(?PRE:TerminationReason) vscroll
        button "Health Coverage" at(14,226,70,14) use(?HealthCoverage)
      end
      group "Emergency Contact" at(284,38,264,74) use(?EmergencyGroup)
        prompt "Name" at(290,50,50,10) use(?PRE:EmergencyCont:Prompt)
        entry @s30 at(346,50,120,10) use(?PRE:EmergencyCont)
        prompt "Relationship" at(290,64,50,10) use(?PRE:EmergencyContRelationship:Prompt)
        entry @s20 at(346,64,100,10) use(?PRE:EmergencyContRelationship)
        prompt "Phone 1" at(290,78,50,10) use(?PRE:EmergencyContPhone:Prompt)
        entry @s20 at(346,78,100,10) use(?PRE:EmergencyContPhone)
        prompt "Phone 2" at(290,92,50,10) use(?PRE:EmergencyContMobile:Prompt)
        entry @s20 at(346,92,100,10) use(?PRE:EmergencyContMobile)
      end
      group "Job Manager Status" at(284,114,264,30) use(?JobManagerGroup)
        check "Project Manager" at(290,126,80,10) use(?PRE:ProjectManager) values("1","0")
        check "Superintendent" at(374,126,80,10) use(?PRE:Superintendent) values("1","0")
        button "Overview Password" at(460,124,80,14) use(?OverviewPassword)
      end
      group "Photograph" at(284,146,264,136) use(?PhotoGroup)
        image at(349,152,134,108) use(?Photo)
        prompt "Photo Filename" at(290,264,56,10) use(?PhotoFile:Prompt)
        entry @s4096 at(348,264,180,10) use(?PhotoFile)
        button "..." at(530,263,12,12) use(?LookupPhoto)
      end
    end
    tab "&Rates" use(?TabRates)
      group "Information for Payroll Calculation" at(8,38,270,156) use(?CalcGroup)
        prompt "Marital Status" at(14,50,76,10) use(?MARITALSTATUS:Prompt)
        droplist at(92,50,86,10) use(?MARITALSTATUS) from("Single|Married")
        string "*" at(84,50,6,10) use(?MaritalMark) hide
        prompt "Withholding State" at(14,62,76,10) use(?PRE:TaxState:Prompt)
        entry @s2 at(92,62,20,10) use(?PRE:TaxState) upper tip("The state where the employee lives (his state of residence), not where he works: its tax is withheld as its rules for residents say; a timesheet line worked in another state names that state")
        button "..." at(114,61,12,12) use(?LookupTaxState)
        prompt "Workers Comp State" at(14,74,76,10) use(?PRE:WCompState:Prompt)
        entry @s2 at(92,74,20,10) use(?PRE:WCompState) upper
        button "..." at(114,73,12,12) use(?LookupWCompState)
        prompt "Liability State" at(14,86,76,10) use(?PRE:LBState:Prompt)
        entry @s2 at(92,86,20,10) use(?PRE:LBState) upper
        button "..." at(114,85,12,12) use(?LookupLBState)
        prompt "Unemployment State" at(14,98,76,10) use(?PRE:UnempState:Prompt)
        entry @s2 at(92,98,20,10) use(?PRE:UnempState) upper
        button "..." at(114,97,12,12) use(?LookupUnempState)
        prompt "Locality 1" at(14,110,76,10) use(?PRE:DefaultLocality1:Prompt)
        entry @s5 at(92,110,30,10) use(?PRE:DefaultLocality1) upper
        button "..." at(124,109,12,12) use(?LookupLocality1)
        prompt "Locality 2" at(14,122,76,10) use(?PRE:DefaultLocality2:Prompt)
        entry @s5 at(92,122,30,10) use(?PRE:DefaultLocality2) upper
        button "..." at(124,121,12,12) use(?LookupLocality2)
        prompt "Locality 3" at(14,134,76,10) use(?PRE:DefaultLocality3:Prompt)
        entry @s5 at(92,134,30,10) use(?PRE:DefaultLocality3) upper
        button "..." at(124,133,12,12) use(?LookupLocality3)
        option "Additional Federal Tax" at(182,50,92,36) use(?PRE:AdditionalFederalType)
          radio "Amount" at(186,59,44,10) use(?AddFedAmount) value("0")
          radio "% of Gross" at(186,71,50,10) use(?AddFedPercent) value("1")
        end
        entry @n10.2 at(238,65,34,10) use(?PRE:AdditionalFederal) tip("Form W-4 Step 4(c): extra withholding each pay period") prop(EntryName,"Additional Federal Tax")
        prompt "Form W-4 Year" at(150,92,82,10) use(?W4:FormYear:Prompt)
        entry @n4b at(234,92,40,10) use(?W4:FormYear) tip("The year of the employee's Form W-4 (blank: 2020 or later); before 2020 the Federal Exemptions are its allowances")
        check "W-4 Step 2 Box Checked" at(150,104,124,10) use(?W4:Step2) values("1","0") tip("Withhold by the federal table of the marital status followed by Step 2")
        prompt "Step 3 Credits" at(150,116,82,10) use(?W4:Credits:Prompt)
        entry @n-12.2b at(234,116,40,10) use(?W4:Credits) tip("Form W-4 Step 3: the year's credits")
        prompt "4(a) Other Income" at(150,128,82,10) use(?W4:OtherIncome:Prompt)
        entry @n-12.2b at(234,128,40,10) use(?W4:OtherIncome) tip("Form W-4 Step 4(a): the year's other income")
        prompt "4(b) Deductions" at(150,140,82,10) use(?W4:Deductions:Prompt)
        entry @n-12.2b at(234,140,40,10) use(?W4:Deductions) tip("Form W-4 Step 4(b): the year's deductions")
        check "Do Not Override Locality" at(150,156,124,10) use(?PRE:NoLocalOverride) values("1","0")
        string "During Timesheet Entry" at(162,165,100,10) use(?NoLocalOverrideNote)
        group "" at(14,146,130,30) use(?TD1Group) hide
          prompt "Total Federal Claim Amount (Line 13 from TD1 Form)" at(16,148,126,16) use(?PRE:Rate4:Prompt)
          entry @n10.2 at(16,164,60,10) use(?PRE:Rate4)
        end
        prompt "Federal Exemptions" at(14,150,76,10) use(?PRE:FedExempt:Prompt)
        entry @n3 at(92,150,24,10) use(?PRE:FedExempt) prop(whole,1)
        prompt "State Exemptions" at(14,164,76,10) use(?PRE:StateExempt:Prompt)
        entry @n3 at(92,164,24,10) use(?PRE:StateExempt) prop(whole,1) tip("The Withholding State's exemptions; another state's are on its certificate on the State/Local tab")
        prompt "Pay Periods / Year" at(14,178,76,10) use(?PRE:PayPeriods:Prompt)
        entry @n3 at(92,178,24,10) use(?PRE:PayPeriods) prop(whole,1)
        string "*" at(118,178,6,10) use(?PayPeriodsMark) hide
        check "Outstanding amounts Paid" at(150,178,110,10) use(?PRE:PaymentFlag) values("1","0")
      end
      button "Direct Deposit Information" at(8,196,100,14) use(?DirectDeposit)
      button "Vacation/Sick Pay/Pension" at(112,196,120,14) use(?Accruals)
      check "Pay FICA (Soc Sec && Medicare)" at(8,212,130,10) use(?LOC:FICA) values("1","0")
      prompt "Check Stub Message" at(8,224,70,10) use(?PRE:PaycheckMessage:Prompt)
      entry @s50 at(80,224,198,10) use(?PRE:PaycheckMessage)
      group "Charge Rates for Billing Employee Time" at(8,236,270,22) use(?ChargeGroup)
        prompt "Rate 1" at(14,246,24,10) use(?PRE:ChargeRate:Prompt)
        entry @n9.2 at(40,246,44,10) use(?PRE:ChargeRate)
        prompt "Rate 2" at(92,246,24,10) use(?PRE:ChargeRate2:Prompt)
        entry @n9.2 at(118,246,44,10) use(?PRE:ChargeRate2)
        prompt "Rate 3" at(170,246,24,10) use(?PRE:ChargeRate3:Prompt)
        entry @n9.2 at(196,246,44,10) use(?PRE:ChargeRate3)
      end
      string "Social Security Number Printing" at(8,260,160,8) use(?SSOnCheckNote)
      option "Check Stub Options" at(8,268,270,18) use(?PRE:SSOnCheck)
        radio "System Default" at(12,274,64,10) use(?SSDefault) value("0")
        radio "Full Number" at(80,274,56,10) use(?SSFull) value("1")
        radio "Last 4 Digits" at(136,274,60,10) use(?SSLast4) value("2")
        radio "None" at(200,274,40,10) use(?SSNone) value("3")
      end
      group "Defaults for Timesheet Entry" at(284,38,264,136) use(?DefaultsGroup)
        check "Force WC Code Match" at(290,48,90,10) use(?PRE:WCExempt) values("1","0")
        prompt "GL Account" at(290,60,56,10) use(?PRE:DefaultAccount:Prompt)
        entry @s12 at(350,60,60,10) use(?PRE:DefaultAccount)
        button "..." at(412,59,12,12) use(?LookupAccount)
        prompt "Work Comp Code" at(290,72,56,10) use(?PRE:WComp:Prompt)
        entry @s8 at(350,72,50,10) use(?PRE:WComp) upper
        button "..." at(412,71,12,12) use(?LookupWComp)
        prompt "Liability Code" at(290,84,56,10) use(?PRE:Liability:Prompt)
        entry @s8 at(350,84,50,10) use(?PRE:Liability) upper
        button "..." at(412,83,12,12) use(?LookupLiability)
        prompt "Certified Code" at(290,96,56,10) use(?PRE:Certified:Prompt)
        entry @s8 at(350,96,50,10) use(?PRE:Certified) upper
        button "..." at(412,95,12,12) use(?LookupCertified)
        prompt "Fringe Table" at(290,108,56,10) use(?PRE:DefaultUnion:Prompt)
        entry @n_5 at(350,108,40,10) use(?PRE:DefaultUnion)
        button "..." at(412,107,12,12) use(?LookupUnion)
        prompt "Shift" at(290,120,56,10) use(?PRE:Shift:Prompt)
        entry @s5 at(350,120,40,10) use(?PRE:Shift) upper
        button "..." at(412,119,12,12) use(?LookupShift)
        prompt "Job" at(290,132,56,10) use(?PRE:DefaultJob:Prompt)
        entry @s10 at(350,132,60,10) use(?PRE:DefaultJob)
        button "..." at(412,131,12,12) use(?LookupJob)
        prompt "Cost Code" at(290,144,56,10) use(?PRE:DefaultCostCode:Prompt)
        entry @s14 at(350,144,60,10) use(?PRE:DefaultCostCode)
        button "..." at(412,143,12,12) use(?LookupCostCode)
        prompt "Pay Package" at(290,156,56,10) use(?PRE:DefaultPayPak:Prompt)
        entry @n_8 at(350,156,50,10) use(?PRE:DefaultPayPak)
        button "..." at(412,155,12,12) use(?LookupPayPak)
      end
      group "Wage Information" at(284,176,264,108) use(?WageGroup)
        prompt "Pay Type" at(290,188,56,10) use(?PRE:PayType:Prompt)
        droplist at(350,188,60,10) use(?PRE:PayType) from("Hourly|Salary|Piecework")
        prompt "Yearly Salary" at(290,202,56,10) use(?PRE:YearlySalary:Prompt)
        entry @n-15.2 at(350,202,60,10) use(?PRE:YearlySalary)
        prompt "Regular Rate" at(290,202,56,10) use(?PRE:RegularRate:Prompt)
        entry @n-12.4 at(350,202,60,10) use(?PRE:RegularRate)
        prompt "Overtime Rate" at(290,216,56,10) use(?PRE:OvertimeRate:Prompt)
        entry @n-12.4 at(350,216,60,10) use(?PRE:OvertimeRate)
        prompt "Premium Rate" at(290,230,56,10) use(?PRE:PremiumRate:Prompt)
        entry @n-12.4 at(350,230,60,10) use(?PRE:PremiumRate)
        prompt "Hours Per Pay Period" at(290,216,80,10) use(?PRE:HoursPerPayPeriod:Prompt)
        entry @n6.2 at(372,216,40,10) use(?PRE:HoursPerPayPeriod)
        check "Commission" at(290,250,56,10) use(?PRE:Commission) values("1","0")
        prompt "Rate" at(350,250,20,10) use(?PRE:CommissionRate:Prompt)
        entry @n10.4 at(372,250,50,10) use(?PRE:CommissionRate)
      end
    end
    tab "&Deductions/Fringes" use(?TabDeductions)
      prompt "Figures Displayed for" at(12,40,80,10) use(?CURRENTYEAR:Prompt)
      string @n_4 at(94,40,30,10) use(?CURRENTYEAR)
      string "To see figures for other years click the Change button." at(140,40,220,10) use(?YearNote)
      string "Standard Deductions && Employer Accruals" at(12,54,200,10) use(?DedHeading)
      list at(12,64,510,110) use(?DedList) alrt(MouseRight) format("70L(2)|M*~Type~@s20@90L(2)|M*~Description~@s25@50R(2)|M*~Rate~@s10@50R(2)|M*~Quarter 1~@n-13.2@50R(2)|M*~Quarter 2~@n-13.2@50R(2)|M*~Quarter 3~@n-13.2@50R(2)|M*~Quarter 4~@n-13.2@50R(2)|M*~Year~@n-13.2@")
      button "" at(526,64,16,14) use(?DedMoveUp) icon("vsmoveup.ico") tip("Move Up")
      button "" at(526,80,16,14) use(?DedMoveDown) icon("VSMOVEDN.ICO") tip("Move Down")
      button "" at(526,96,16,14) use(?DedMoveTop) icon("VSMOVEBG.ICO") tip("Move to Top")
      button "" at(526,112,16,14) use(?DedMoveBottom) icon("VSMOVEND.ICO") tip("Move to Bottom")
      button "&Insert" at(380,176,44,14) use(?DedInsert)
      button "&Change" at(428,176,44,14) use(?DedChange)
      button "&Delete" at(476,176,44,14) use(?DedDelete)
      string "Fringe Benefits" at(12,194,100,10) use(?FringeHeading)
      list at(12,204,510,64) use(?FringeList) format("120L(2)|M*~Description~@s20@60R(2)|M*~Quarter 1~@n-13.2@60R(2)|M*~Quarter 2~@n-13.2@60R(2)|M*~Quarter 3~@n-13.2@60R(2)|M*~Quarter 4~@n-13.2@60R(2)|M*~Year~@n-13.2@")
      button "View Prior Years" at(440,270,80,14) use(?ViewPriorFringe)
    end
    tab "&Federal" use(?TabFederal)
      prompt "Earnings Year" at(12,40,60,10) use(?YearList:Prompt)
      list at(12,50,60,200) use(?YearList) format("40R(2)|M~Year~@n4@")
      button "Preview W2" at(80,40,60,14) use(?PreviewW2)
      button "&Insert Year" at(144,40,60,14) use(?YearInsert)
      button "&Edit Figures" at(208,40,60,14) use(?YearChange)
      list at(80,58,468,200) use(?FedList) format("110L(2)|M*~~@s30@56R(2)|M*~Month to-Date~@n-15.2@56R(2)|M*~First Quarter~@n-15.2@56R(2)|M*~Second Quarter~@n-15.2@56R(2)|M*~Third Quarter~@n-15.2@56R(2)|M*~Fourth Quarter~@n-15.2@56R(2)|M*~Year to-Date~@n-15.2@")
    end
    tab "&State/Local" use(?TabStateLocal)
      group "States" at(8,38,540,120) use(?StatesGroup)
        prompt "Figures Displayed for" at(14,48,80,10) use(?CURRENTYEAR2:Prompt)
        string @n_4 at(96,48,30,10) use(?CURRENTYEAR2)
        list at(14,60,470,92) use(?StateList) format("40L(2)|M*~State~@s2@56R(2)|M*~Month~@n-15.2@56R(2)|M*~1st Quarter~@n-15.2@56R(2)|M*~2nd Quarter~@n-15.2@56R(2)|M*~3rd Quarter~@n-15.2@56R(2)|M*~4th Quarter~@n-15.2@56R(2)|M*~Year~@n-15.2@")
        button "&Insert" at(490,60,50,14) use(?StateInsert)
        button "&Change" at(490,76,50,14) use(?StateChange)
        button "&Delete" at(490,92,50,14) use(?StateDelete)
      end
      group "Localities" at(8,160,540,124) use(?LocalGroup)
        prompt "Figures Displayed for" at(14,170,80,10) use(?CURRENTYEAR3:Prompt)
        string @n_4 at(96,170,30,10) use(?CURRENTYEAR3)
        prompt "Residence Locality" at(300,170,76,10) use(?PRE:ResidenceLocality:Prompt)
        entry @s5 at(380,170,30,10) use(?PRE:ResidenceLocality) upper tip("The locality the employee lives in: of the localities on his lines, the one whose credit for the tax of the locality he works in is his (blank: none; each locality withholds its whole tax)")
        button "..." at(412,169,12,12) use(?LookupResidence)
        list at(14,182,470,96) use(?LocalList) alrt(MouseRight) format("40L(2)|M*~Locality~@s5@56R(2)|M*~Month~@n-15.2@56R(2)|M*~1st Quarter~@n-15.2@56R(2)|M*~2nd Quarter~@n-15.2@56R(2)|M*~3rd Quarter~@n-15.2@56R(2)|M*~4th Quarter~@n-15.2@56R(2)|M*~Year~@n-15.2@")
        button "&Insert" at(490,182,50,14) use(?LocalInsert)
        button "&Change" at(490,198,50,14) use(?LocalChange)
        button "&Delete" at(490,214,50,14) use(?LocalDelete)
        button "" at(490,232,18,14) use(?LocalSendTo) icon("sendto.ico") tip("Send List Contents To...")
      end
    end
    tab "&Documents/User" use(?TabDocuments)
      group "Documents" at(8,38,250,246) use(?DocumentsGroup)
        list at(14,50,238,200) use(?DocList) alrt(MouseRight) format("120L(2)|M*~Document Name~@s20@60L(2)|M*~Expiration Date~@d2@")
        button "" at(14,254,18,14) use(?DocSendTo) icon("sendto.ico") tip("Send List Contents To...")
        button "&Insert" at(110,254,44,14) use(?DocInsert)
        button "&Change" at(158,254,44,14) use(?DocChange)
        button "&Delete" at(206,254,44,14) use(?DocDelete)
      end
      group "User Defined" at(264,38,284,246) use(?UserGroup)
        check "Edit Prompts" at(270,48,60,10) use(?EDITUSERDEFINED) values("1","0")
        string @s20 at(270,62,80,10) use(?USD:U1:Text)
        entry @s20 at(270,62,80,10) use(?USD:U1) hide
        entry @s40 at(354,62,188,10) use(?PRE:UD1)
        string @s20 at(270,76,80,10) use(?USD:U2:Text)
        entry @s20 at(270,76,80,10) use(?USD:U2) hide
        entry @s40 at(354,76,188,10) use(?PRE:UD2)
        string @s20 at(270,90,80,10) use(?USD:U3:Text)
        entry @s20 at(270,90,80,10) use(?USD:U3) hide
        entry @s40 at(354,90,188,10) use(?PRE:UD3)
        string @s20 at(270,104,80,10) use(?USD:U4:Text)
        entry @s20 at(270,104,80,10) use(?USD:U4) hide
        entry @s40 at(354,104,188,10) use(?PRE:UD4)
        string @s20 at(270,118,80,10) use(?USD:U5:Text)
        entry @s20 at(270,118,80,10) use(?USD:U5) hide
        entry @s40 at(354,118,188,10) use(?PRE:UD5)
        string @s20 at(270,132,80,10) use(?USD:U6:Text)
        entry @s20 at(270,132,80,10) use(?USD:U6) hide
        entry @s40 at(354,132,188,10) use(?PRE:UD6)
        string @s20 at(270,146,80,10) use(?USD:U7:Text)
        entry @s20 at(270,146,80,10) use(?USD:U7) hide
        entry @s40 at(354,146,188,10) use(?PRE:UD7)
        string @s20 at(270,160,80,10) use(?USD:U8:Text)
        entry @s20 at(270,160,80,10) use(?USD:U8) hide
        entry @s40 at(354,160,188,10) use(?PRE:UD8)
        string @s20 at(270,174,80,10) use(?USD:U9:Text)
        entry @s20 at(270,174,80,10) use(?USD:U9) hide
        entry @s40 at(354,174,188,10) use(?PRE:UD9)
        string @s20 at(270,188,80,10) use(?USD:U10:Text)
        entry @s20 at(270,188,80,10) use(?USD:U10) hide
        entry @s40 at(354,188,188,10) use(?PRE:UD10)
        string @s20 at(270,202,80,10) use(?USD:U11:Text)
        entry @s20 at(270,202,80,10) use(?USD:U11) hide
        entry @s40 at(354,202,188,10) use(?PRE:UD11)
        string @s20 at(270,216,80,10) use(?USD:U12:Text)
        entry @s20 at(270,216,80,10) use(?USD:U12) hide
        entry @s40 at(354,216,188,10) use(?PRE:UD12)
        string @s20 at(270,230,80,10) use(?USD:U13:Text)
        entry @s20 at(270,230,80,10) use(?USD:U13) hide
        entry @s40 at(354,230,188,10) use(?PRE:UD13)
        string @s20 at(270,244,80,10) use(?USD:U14:Text)
        entry @s20 at(270,244,80,10) use(?USD:U14) hide
        entry @s40 at(354,244,188,10) use(?PRE:UD14)
        string @s20 at(270,258,80,10) use(?USD:U15:Text)
        entry @s20 at(270,258,80,10) use(?USD:U15) hide
        entry @s40 at(354,258,188,10) use(?PRE:UD15)
      end
    end
    tab "&Notes/Dependents" use(?TabNotes)
      group "Notes" at(8,38,540,120) use(?NotesGroup)
        list at(14,48,470,104) use(?NoteList) alrt(MouseRight) iconlist("~checkoff.ico","~checkon.ico","~bell_16.ico") format("12C|MI@s1@12C|MI@s1@50L(2)|M*~Date~@d2@100L(2)|M*~Subject~@s30@200L(2)|M*~Note~@s200@")
        button "Insert" at(490,48,50,14) use(?NoteInsert)
        button "Change" at(490,64,50,14) use(?NoteChange)
        button "Delete" at(490,80,50,14) use(?NoteDelete)
        button "&Tag" at(490,96,50,12) use(?NoteTag)
        button "tag &All" at(490,110,50,12) use(?NoteTagAll)
        button "&Untag all" at(490,124,50,12) use(?NoteUntagAll)
        button "Print" at(490,138,24,12) use(?NotePrint)
        button "" at(518,138,22,12) use(?NoteSendTo) icon("sendto.ico") tip("Send List Contents To...")
      end
      group "Employee Dependents" at(8,160,540,124) use(?DependentsGroup)
        list at(14,170,470,108) use(?DepList) alrt(MouseRight) format("120L(2)|M*~Name~@s50@70L(2)|M*~Relationship~@s20@50L(2)|M*~Birth Date~@d2@200L(2)|M*~Comments~@s200@")
        button "&Insert" at(490,170,50,14) use(?DepInsert)
        button "&Change" at(490,186,50,14) use(?DepChange)
        button "&Delete" at(490,202,50,14) use(?DepDelete)
        button "Print" at(490,218,24,12) use(?DepPrint)
        button "" at(518,218,22,12) use(?DepSendTo) icon("sendto.ico") tip("Send List Contents To...")
      end
    end
    tab "&History" use(?TabHistory)
      group "Employment History" at(8,38,540,120) use(?HistoryGroup)
        list at(14,48,470,104) use(?HistList) alrt(MouseRight) iconlist("~checkoff.ico","~checkon.ico","~bell_16.ico") format("12C|MI@s1@50L(2)|M*~Date~@d2@60L(2)|M*~Type~@s20@20L(2)|M*~By~@s3@50R(2)|M*~New Wage~@n-13.2@120L(2)|M*~Description~@s100@200L(2)|M*~Body~@s200@")
        button "&Insert" at(490,48,50,14) use(?HistInsert)
        button "&Change" at(490,64,50,14) use(?HistChange)
        button "&Delete" at(490,80,50,14) use(?HistDelete)
        button "&Tag" at(490,96,50,12) use(?HistTag)
        button "Tag &all" at(490,110,50,12) use(?HistTagAll)
        button "&Untag all" at(490,124,50,12) use(?HistUntagAll)
        button "Print" at(490,138,24,12) use(?HistPrint)
        button "" at(518,138,22,12) use(?HistSendTo) icon("sendto.ico") tip("Send List Contents To...")
      end
      group "Payment History" at(8,160,540,124) use(?PaymentGroup)
        list at(14,170,470,96) use(?PayList) iconlist("void.ico") format("12C|MI@s1@50L(2)|M*~Period End~@d2@40L(2)|M*~Posting FP~@s5@50L(2)|M*~Check Date~@d2@60L(2)|M*~Check Number~@s15@40L(2)|M*~Payment FP~@s5@50R(2)|M*~Total Hours~@n-13.2@60R(2)|M*~Total Earnings~@n-15.2@60R(2)|M*~Net Pay~@n-15.2@")
        box at(14,270,10,10) use(?VoidIcon)
        string "Timesheet has been voided" at(28,270,100,10) use(?VoidLegend)
        button "&View Highlighted Payment" at(440,268,100,14) use(?PayView)
      end
    end
    tab "&Attachments" use(?TabAttachments)
      string "Use the Insert button or Drag files from Explorer" at(12,40,240,10) use(?AttachNote)
      list at(12,52,200,200) use(?AttachList) format("140L(2)|M*~Caption~@s50@50L(2)|M*~Type~@s10@")
      image at(220,52,326,228) use(?AttachPreview)
      button "&Change" at(12,256,44,14) use(?AttachChange)
      button "&Delete" at(60,256,44,14) use(?AttachDelete)
      button "&Insert" at(108,256,44,14) use(?AttachInsert)
    end
  end
  check "Wizard" at(8,296,40,10) use(?ENTRYWIZARD) values("1","0")
  string "* Required Entry" at(60,296,70,10) use(?RequiredLegend) hide
  toolbar at(8,309,152,16) use(?EmpToolbar)
    button "" at(9,310,14,14) use(?Toolbar:Top) icon("~vsmovebg.ico") tip("Go to the first row") skip
    button "" at(24,310,14,14) use(?Toolbar:PageUp) icon("~pageup.ico") tip("Go to the previous page") skip
    button "" at(39,310,14,14) use(?Toolbar:Up) icon("~vsmoveup.ico") tip("Go to the previous row") skip
    button "" at(54,310,14,14) use(?Toolbar:Down) icon("~vsmovedn.ico") tip("Go to the next row") skip
    button "" at(69,310,14,14) use(?Toolbar:PageDown) icon("~pagedown.ico") tip("Go to the next page") skip
    button "" at(84,310,14,14) use(?Toolbar:Bottom) icon("~vsmoveend.ico") tip("Go to the last row") skip
    button "" at(101,310,14,14) use(?Toolbar:Insert) icon("~insert.ico") tip("Insert a new row") skip
    button "" at(116,310,14,14) use(?Toolbar:Change) icon("~change.ico") tip("Change the highlighted row") skip
    button "" at(131,310,14,14) use(?Toolbar:Delete) icon("~delete.ico") tip("Delete the highlighted row") skip
  end
  button "< &Back" at(300,310,48,14) use(?Back) hide
  button "&Next >>" at(352,310,48,14) use(?Next) hide
  button "&OK" at(404,310,48,14) use(?OK) default
  button "&Cancel" at(456,310,48,14) use(?Cancel)
  button "&Help" at(508,310,44,14) use(?Help)
end
)TPL")

// The employee deduction form (UpdatePREmployeeDeduction).
CVN_WINDOW_TEMPLATES(cvnpremp_deduction, "cvnpr$cvnpremp", R"TPL(
window P25$QUICKWINDOW "Standard Deductions" at(0,0,420,300) font("Segoe UI",9) icon("Pr.ico") alrt(F7,MouseRight) help("html/PR_Employees.htm")
  prompt "Deduction / Accrual ID" at(8,8,80,10) use(?PRED:DedNumber:Prompt)
  entry @n_5 at(92,8,30,10) use(?PRED:DedNumber) alrt(F2)
  button "..." at(124,7,12,12) use(?LookupDed)
  string @s20 at(142,8,120,10) use(?PRED:DedDescription)
  sheet at(4,22,412,150) use(?Pages) prop(wizard,1)
    tab "Deduction" use(?DedPage)
      group "General Deduction Information" at(8,28,200,140) use(?GeneralGroup)
        prompt "Rate per Pay Period" at(14,40,80,10) use(?PRED:Rate:Prompt)
        entry @n-19.3b at(100,40,60,10) use(?PRED:Rate)
        prompt "Limit Per Pay Period" at(14,54,80,10) use(?PRED:NotToExceed:Prompt)
        entry @n-15.2 at(100,54,60,10) use(?PRED:NotToExceed)
        prompt "Monthly Deduction Limit" at(14,68,84,10) use(?PRED:MonthlyLimit:Prompt)
        entry @n-15.2 at(100,68,60,10) use(?PRED:MonthlyLimit)
        prompt "Annual Gross Limit" at(14,82,80,10) use(?PRED:Limit:Prompt)
        entry @n-15.2 at(100,82,60,10) use(?PRED:Limit)
        check "Ignore Tax Exempt Flags" at(14,96,100,10) use(?PRED:IgnoreExemptFlags) values("1","0")
        option "Percent Of Current Net:" at(14,108,190,32) use(?PRED:PercentOfCurrentNet)
          radio "Percentage of Net After Taxes" at(18,118,120,10) use(?NetAfterTaxes) value("0")
          radio "Percentage of Net Check Amount" at(18,128,122,10) use(?NetCheck) value("1")
        end
        prompt "Minimum Net Pay" at(14,146,80,10) use(?PRED:NetLimit:Prompt)
        entry @n-15.2 at(100,146,60,10) use(?PRED:NetLimit)
      end
      group "Payment of Deducted Amounts" at(212,28,200,44) use(?PayGroup)
        prompt "Vendor ID" at(218,38,40,10) use(?PRED:VendorID:Prompt)
        entry @n_8 at(262,38,44,10) use(?PRED:VendorID) alrt(F2)
        button "..." at(308,37,12,12) use(?LookupVendor)
        prompt "Batch ID" at(326,38,34,10) use(?PRED:APBatchID:Prompt)
        entry @n_5 at(362,38,30,10) use(?PRED:APBatchID) alrt(F2)
        button "..." at(394,37,12,12) use(?LookupBatch)
        option "If invoice already exists in batch:" at(218,50,188,20) use(?PRED:APCreateNew)
          radio "Add a Line Item" at(222,58,70,10) use(?APAddLine) value("0")
          radio "Create a New Invoice" at(300,58,90,10) use(?APNewInvoice) value("1")
        end
      end
      group "Payment of Employer Match Amounts" at(212,74,200,44) use(?MatchGroup)
        prompt "Vendor ID" at(218,84,40,10) use(?PRED:MatchVendorID:Prompt)
        entry @n_8 at(262,84,44,10) use(?PRED:MatchVendorID) alrt(F2)
        button "..." at(308,83,12,12) use(?LookupMatchVendor)
        prompt "Batch ID" at(326,84,34,10) use(?PRED:MatchAPBatchID:Prompt)
        entry @n_5 at(362,84,30,10) use(?PRED:MatchAPBatchID) alrt(F2)
        button "..." at(394,83,12,12) use(?LookupMatchBatch)
        option "If invoice already exists in batch:" at(218,96,188,20) use(?PRED:MatchAPCreateNew)
          radio "Add a Line Item" at(222,104,70,10) use(?MatchAddLine) value("0")
          radio "Create a New Invoice" at(300,104,90,10) use(?MatchNewInvoice) value("1")
        end
      end
      group "Direct Deposit Account" at(212,120,200,30) use(?DDGroup)
        prompt "Select Account" at(218,132,56,10) use(?DDAccount:Prompt)
        droplist at(276,132,130,10) use(?DDAccount) format("70L(2)|M~Bank Name~@s40@50L(2)|M~Account~@s20@20L(2)|M~Type~@s1@")
      end
    end
    tab "Accrual" use(?AccPage)
      group "General Accrual Information" at(8,28,200,40) use(?AccGeneralGroup)
        prompt "Amount per Pay Period" at(14,40,80,10) use(?AccRate:Prompt)
        entry @n-19.3b at(100,40,60,10) use(?AccRate)
      end
      group "Payment of Accrued Amounts" at(212,28,200,44) use(?AccPayGroup)
        prompt "Vendor ID" at(218,38,40,10) use(?AccVendorID:Prompt)
        entry @n_8 at(262,38,44,10) use(?AccVendorID) alrt(F2)
        button "..." at(308,37,12,12) use(?LookupAccVendor)
        prompt "Batch ID" at(326,38,34,10) use(?AccBatchID:Prompt)
        entry @n_5 at(362,38,30,10) use(?AccBatchID) alrt(F2)
        button "..." at(394,37,12,12) use(?LookupAccBatch)
        option "If invoice already exists in batch:" at(218,50,188,20) use(?AccCreateNew)
          radio "Add a Line Item" at(222,58,70,10) use(?AccAddLine) value("0")
          radio "Create a New Invoice" at(300,58,90,10) use(?AccNewInvoice) value("1")
        end
      end
    end
  end
  group "Year to Date" at(4,176,412,96) use(?YearGroup)
    list at(10,188,50,66) use(?YearList) format("40R(2)|M~Year~@n4@")
    button "&Insert New Year" at(10,256,60,12) use(?YearInsert)
    button "&Edit Values" at(74,256,50,12) use(?YearChange)
    string "Employee" at(130,188,60,10) use(?EmployeeHeading)
    string "Employer Match" at(200,188,70,10) use(?MatchHeading)
    string "Quarter 1" at(280,198,40,10) use(?Q1Label)
    string @n-15.2 at(130,198,60,10) use(?EmpQ1)
    string @n-15.2 at(200,198,60,10) use(?MatchQ1)
    string @n-15.2 at(130,208,60,10) use(?EmpQ2)
    string @n-15.2 at(200,208,60,10) use(?MatchQ2)
    string @n-15.2 at(130,218,60,10) use(?EmpQ3)
    string @n-15.2 at(200,218,60,10) use(?MatchQ3)
    string @n-15.2 at(130,228,60,10) use(?EmpQ4)
    string @n-15.2 at(200,228,60,10) use(?MatchQ4)
    string @n-15.2 at(130,238,60,10) use(?EmpYear)
    string @n-15.2 at(200,238,60,10) use(?MatchYear)
    group "Month to Date" at(330,188,80,30) use(?MonthGroup)
      string @n-15.2 at(336,200,60,10) use(?MonthToDate)
    end
  end
  button "&OK" at(262,278,48,14) use(?OK) default
  button "Cancel" at(314,278,48,14) use(?Cancel)
  button "Help" at(366,278,48,14) use(?Help)
end
)TPL")
