// The certified payroll windows of "cvnpr$cvnprcrt": the list of saved certified settings and the
// settings form.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprcrt, "cvnpr$cvnprcrt", R"TPL(
# The saved certified settings (BrowseCertifiedLimits).
window P1$QUICKWINDOW "Payroll Certification Report" at(0,0,300,200) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert) help("html/PR_Certification_Report.htm")
  list at(4,4,292,150) use(?List) format("153L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d2b@")
  button "&Insert" at(4,160,42,16) use(?Insert)
  button "&Change" at(50,160,42,16) use(?Change)
  button "&Delete" at(96,160,42,16) use(?Delete)
  button "" at(142,160,20,16) use(?Favorite) icon("Fave.ico")
  button "" at(166,160,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "Print Envelope / Label" at(190,160,106,16) use(?Envelope)
  button "&Print" at(4,180,42,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(208,180,42,16) use(?Close) std(close)
  button "Help" at(254,180,42,16) use(?Help)
end

# The settings form of one certified setting (UpdateCertifiedLimits).
window P22$QUICKWINDOW "Certified Report" at(0,0,520,356) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("html/PR_Certification_Report.htm#pr_insert_or_change_a_certification_report_screen")
  prompt "Report Title" at(6,6,46,10)
  entry @s40 at(54,6,170,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
  prompt "User" at(232,6,20,10)
  droplist at(254,6,50,10) use(?UserList)
  check "Lock" at(312,6,40,10) use(?PRLIM:Locked) values("1","0")
  group "" at(4,18,512,314) use(?SettingsGroup)
    option "Report Type" at(8,20,160,48) use(?PRLIM:ReportType)
      radio "Certification Report" at(14,30,140,10) use(?TypeCertification) value("C")
      radio "Monthly Progress Report" at(14,42,140,10) use(?TypeMonthly) value("M")
      radio "Form WH-347" at(14,54,140,10) use(?TypeWH347) value("W")
    end
    group "Pay Period End Dates" at(174,20,176,48) use(?DatesGroup)
      prompt "From" at(180,30,24,10)
      entry @d2b at(206,30,50,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(258,30,12,10) use(?CalendarFrom)
      prompt "To" at(276,30,12,10)
      entry @d2b at(290,30,40,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(332,30,12,10) use(?CalendarTo)
      prompt "Starting Payroll Number" at(180,48,90,10) use(?PayrollNumberPrompt)
      entry @n4b at(272,48,30,10) use(?PRLIM:W2Year)
    end
    group "Jobs" at(8,72,250,50) use(?JobGroup)
      option "" at(12,82,120,12) use(?PRLIM:SelectedJobs)
        radio "All" at(14,82,30,10) use(?JobAll) value("0")
        radio "Range" at(46,82,36,10) use(?JobRange) value("1")
        radio "List" at(86,82,30,10) use(?JobList) value("2")
      end
      button "Edit Job List" at(130,81,60,12) use(?EditJobList)
      button "User Defined" at(194,81,60,12) use(?JobUserDefined)
      prompt "From" at(12,98,20,10) use(?JobFromPrompt)
      entry @s10 at(34,98,60,10) use(?PRLIM:JobFrom) upper alrt(F2)
      button "..." at(96,98,12,10) use(?LookupJobFrom)
      prompt "To" at(116,98,14,10) use(?JobToPrompt)
      entry @s10 at(132,98,60,10) use(?PRLIM:JobTo) upper alrt(F2)
      button "..." at(194,98,12,10) use(?LookupJobTo)
    end
    group "Certified Crafts" at(262,72,250,50) use(?CraftGroup)
      option "" at(266,82,120,12) use(?PRLIM:SelectedCertID)
        radio "All" at(268,82,30,10) use(?CraftAll) value("0")
        radio "Range" at(300,82,36,10) use(?CraftRange) value("1")
        radio "List" at(340,82,30,10) use(?CraftList) value("2")
      end
      button "Edit Certified Craft List" at(384,81,90,12) use(?EditCraftList)
      prompt "From" at(266,98,20,10) use(?CraftFromPrompt)
      entry @s8 at(288,98,50,10) use(?PRLIM:CertIDFrom) upper alrt(F2)
      button "..." at(340,98,12,10) use(?LookupCraftFrom)
      prompt "To" at(360,98,14,10) use(?CraftToPrompt)
      entry @s8 at(376,98,50,10) use(?PRLIM:CertIDTo) upper alrt(F2)
      button "..." at(428,98,12,10) use(?LookupCraftTo)
    end
    group "Cost Codes" at(8,124,250,50) use(?CostGroup)
      option "" at(12,134,120,12) use(?PRLIM:SelectedCostCodes)
        radio "All" at(14,134,30,10) use(?CostAll) value("0")
        radio "Range" at(46,134,36,10) use(?CostRange) value("1")
        radio "List" at(86,134,30,10) use(?CostList) value("2")
      end
      button "Edit Cost Code List" at(130,133,80,12) use(?EditCostList)
      prompt "From" at(12,150,20,10) use(?CostFromPrompt)
      entry @s10 at(34,150,60,10) use(?PRLIM:CostCodeFrom) upper alrt(F2)
      button "..." at(96,150,12,10) use(?LookupCostFrom)
      prompt "To" at(116,150,14,10) use(?CostToPrompt)
      entry @s10 at(132,150,60,10) use(?PRLIM:CostCodeTo) upper alrt(F2)
      button "..." at(194,150,12,10) use(?LookupCostTo)
    end
    group "Employees" at(262,124,250,50) use(?EmployeeGroup)
      option "" at(266,134,120,12) use(?PRLIM:SelectedEmployees)
        radio "All" at(268,134,30,10) use(?EmpAll) value("0")
        radio "Range" at(300,134,36,10) use(?EmpRange) value("1")
        radio "List" at(340,134,30,10) use(?EmpList) value("2")
      end
      button "Edit Employee List" at(384,133,70,12) use(?EditEmpList)
      button "User Defined" at(456,133,52,12) use(?EmpUserDefined)
      prompt "From" at(266,150,20,10) use(?EmpFromPrompt)
      entry @n_6b at(288,150,40,10) use(?PRLIM:EmployeeFrom)
      button "..." at(330,150,12,10) use(?LookupEmpFrom)
      prompt "To" at(350,150,14,10) use(?EmpToPrompt)
      entry @n_6b at(366,150,40,10) use(?PRLIM:EmployeeTo)
      button "..." at(408,150,12,10) use(?LookupEmpTo)
    end
    group "Options" at(8,176,300,152) use(?OptionsGroup)
      check "Include Itemized Fringe Benefits" at(12,186,140,10) use(?PRLIM:IncludeFringes) values("1","0")
      check "Include Itemized Deductions" at(156,186,140,10) use(?PRLIM:IncludeDeductionSummary) values("1","0")
      check "Include Employee Phone Number" at(12,198,140,10) use(?PRLIM:DeferredCompensation) values("1","0")
      check "Include Employee Hire Date" at(156,198,140,10) use(?PRLIM:OtherIncome) values("1","0")
      check "Include Employee Address" at(12,210,140,10) use(?PRLIM:IncludeAddressInfo) values("0","1")
      check "Include Employee Date of Birth" at(156,210,140,10) use(?PRLIM:IncludeAddress) values("1","0")
      check "Print Jobs on which No Work has been performed this week" at(12,222,280,10) use(?PRLIM:PrintInactive) values("1","0")
      check "Print Company Address on Each Page Header" at(12,234,200,10) use(?PRLIM:WCReportType) values("1","0")
      check "Print Statement of Compliance using:" at(12,246,140,10) use(?PRLIM:PrintStatementOfCompliance) values("1","0")
      droplist at(156,246,100,10) use(?StatementList) from("Traditional Form|DD Form 879|WH-347|Florida DOT Form")
      check "Separate Premium Earnings" at(12,258,140,10) use(?PRLIM:SelectedState) values("1","0")
      check "Omit Check Information" at(156,258,140,10) use(?PRLIM:IncludeOther) values("1","0")
      check "Include Weekday Labels" at(12,270,140,10) use(?PRLIM:NonTaxDeductions) values("1","0")
      check "Export for data transfer" at(12,282,110,10) use(?PRLIM:Material) values("1","0")
      button "" at(124,281,14,12) use(?ExportFolder) icon("explore.ico") tip("Select destination folder for exported text file")
    end
    option "Fringe Benefits in Pay Rate" at(312,176,200,46) use(?PRLIM:IncludeUnionFringes)
      radio "Include Fringe Benefits in Pay Rate" at(316,186,190,10) use(?FringeInclude) value("1")
      radio "Separate Fringe Benefit Rate from Pay Rate" at(316,198,190,10) use(?FringeSeparate) value("2")
      radio "Do not show Fringe Benefits in Pay Rate" at(316,210,190,10) use(?FringeNone) value("0")
    end
    option "Employee Identification" at(312,224,200,46) use(?PRLIM:PriorYear)
      radio "Employee ID" at(316,234,190,10) use(?IdEmployee) value("1")
      radio "Full Social Security Number" at(316,246,190,10) use(?IdSSN) value("0")
      radio "SSN Last 4 Digits" at(316,258,190,10) use(?IdLast4) value("2")
    end
    group "Alternate Ethnicity Labels" at(312,272,200,56) use(?EthnicGroup)
      prompt "Caucasian" at(316,281,60,8)
      entry @s50 at(378,281,130,8) use(?PRLIM:NameFrom)
      prompt "African American" at(316,290,60,8)
      entry @s50 at(378,290,130,8) use(?PRLIM:NameTo)
      prompt "Hispanic" at(316,299,60,8)
      entry @s30 at(378,299,130,8) use(?PRLIM:Groups)
      prompt "Asian" at(316,308,60,8)
      entry @s100 at(378,308,130,8) use(?PRLIM:FieldList)
      prompt "Native American" at(316,317,60,8)
      entry @s100 at(378,317,130,8) use(?PRLIM:Filename)
    end
    button "Load Defaults" at(12,310,70,14) use(?LoadDefaults)
  end
  button "Save and &Print" at(276,336,66,14) use(?SaveAndPrint)
  button "&OK" at(346,336,52,14) use(?OK) default
  button "&Cancel" at(402,336,52,14) use(?Cancel) std(close)
  button "&Help" at(458,336,52,14) use(?Help)
end

# The wage payment date of the DD Form 879 statements (GetPaymentDate).
window P158$WINDOW "Payment Date for Statement of Compliance" at(0,0,270,60) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  prompt "Please confirm the Payment Date for wages reported on this form." at(6,6,258,10)
  entry @d01b at(96,22,50,10) use(?MOD:PAYMENTDATE) alrt(F2)
  button "&OK" at(109,40,52,14) use(?OK) default
  button "..." at(148,22,12,10) use(?Calendar)
end

# The payroll number advance after a one-week certified run (UpdatePayrollNumber).
window P98$WINDOW "Increase Payroll Number?" at(0,0,320,120) font("Segoe UI",9) icon("Pr.ico") alrt(F7)
  prompt "Each time a Certification Report is printed, the 'Payroll Number' for the job should be increased by 1." at(6,6,308,20)
  prompt "Select your preference for increasing the 'Payroll Number' fields and press Continue." at(6,28,308,10)
  option "" at(6,40,308,56) use(?INCREMENTTYPE)
    radio "Increase Payroll Number ONLY for Jobs Printed in this run" at(12,44,296,10) use(?IncreasePrinted) value("3")
    radio "Increase Payroll Number ONLY for Jobs on which Work was Performed" at(12,56,296,10) use(?IncreaseWorked) value("0")
    radio "Increase Payroll Number for ALL Certified Jobs" at(12,68,296,10) use(?IncreaseAll) value("1")
    radio "DO NOT increase Payroll Numbers on Any Jobs" at(12,80,296,10) use(?IncreaseNone) value("2")
  end
  button "&Continue" at(134,100,52,14) use(?Continue) default
end
)TPL");
