// Window templates of the union reports ("cvnpr$cvnprunrpt"): the four lists of saved union report
// settings and their settings forms.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprunrpt, "cvnpr$cvnprunrpt", R"TPL(
# The saved settings of the month-end union report.
window UNIONLIMITS$QUICKWINDOW "Month-End Union Report" at(0,0,300,200) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,Insert) help("html/PR_Month_End_Union.htm")
  list at(4,4,292,150) use(?List) format("160L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,160,42,16) use(?Insert)
  button "&Change" at(50,160,42,16) use(?Change)
  button "&Delete" at(96,160,42,16) use(?Delete)
  button "Add to Favorite Reports" at(142,160,104,16) use(?Favorite) icon("Fave.ico") tip("Add to Favorite Reports")
  button "" at(250,160,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(4,180,42,16) use(?Print) alrt(MouseRight)
  button "Close" at(208,180,42,16) use(?Close) std(close)
  button "Help" at(254,180,42,16) use(?Help)
end

# The saved settings of the weekly union report.
window WEEKLYUNIONLIMITS$QUICKWINDOW "Weekly Union Report" at(0,0,300,200) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,Insert) help("html/PR_Weekly_Union_Report.htm")
  list at(4,4,292,150) use(?List) format("160L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,160,42,16) use(?Insert)
  button "&Change" at(50,160,42,16) use(?Change)
  button "&Delete" at(96,160,42,16) use(?Delete)
  button "Add to Favorite Reports" at(142,160,104,16) use(?Favorite) icon("Fave.ico") tip("Add to Favorite Reports")
  button "" at(250,160,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(4,180,42,16) use(?Print) alrt(MouseRight)
  button "Close" at(208,180,42,16) use(?Close) std(close)
  button "Help" at(254,180,42,16) use(?Help)
end

# The saved settings of the union transaction listing.
window UNTRANSLIMITS$QUICKWINDOW "Union Transaction Listing" at(0,0,300,200) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,Insert) help("html/PR_Union_Transaction_Listing.htm")
  list at(4,4,292,150) use(?List) format("160L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,160,42,16) use(?Insert)
  button "&Change" at(50,160,42,16) use(?Change)
  button "&Delete" at(96,160,42,16) use(?Delete)
  button "Add to Favorite Reports" at(142,160,104,16) use(?Favorite) icon("Fave.ico") tip("Add to Favorite Reports")
  button "" at(250,160,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(4,180,42,16) use(?Print) alrt(MouseRight)
  button "Close" at(208,180,42,16) use(?Close) std(close)
  button "Help" at(254,180,42,16) use(?Help)
end

# The saved settings of the fringe benefit listings.
window FRINGELISTLIMITS$QUICKWINDOW "Fringe Benefit Listings" at(0,0,300,200) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,Insert) help("html/PR_Month_End_Union.htm")
  list at(4,4,292,150) use(?List) format("160L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,160,42,16) use(?Insert)
  button "&Change" at(50,160,42,16) use(?Change)
  button "&Delete" at(96,160,42,16) use(?Delete)
  button "Add to Favorite Reports" at(142,160,104,16) use(?Favorite) icon("Fave.ico") tip("Add to Favorite Reports")
  button "" at(250,160,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(4,180,42,16) use(?Print) alrt(MouseRight)
  button "Close" at(208,180,42,16) use(?Close) std(close)
  button "Help" at(254,180,42,16) use(?Help)
end

# The settings form of the month-end union report (UpdatePRUnionReportLimits).
window UNIONLIMITS$FORM "Update Limits for Month-End Union Report" at(0,0,420,250) font("Segoe UI",9) icon("Pr.ico") alrt(F7) help("html/PR_Month_End_Union.htm#insert_or_change_a_end_of_month_union_report_")
  prompt "Report Title" at(6,6,46,10)
  entry @s40 at(54,6,150,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
  prompt "User" at(210,6,20,10)
  droplist at(232,6,40,10) use(?UserList)
  check "Lock" at(278,6,36,10) use(?PRLIM:Locked) values("1","0")
  group "" at(4,18,412,206) use(?SettingsGroup)
    group "Unions" at(8,20,200,44) use(?UnionGroup)
      option "" at(12,28,120,12) use(?PRLIM:SelectedFP)
        radio "All" at(16,30,30,10) use(?UnionAll) value("0")
        radio "Range" at(48,30,36,10) use(?UnionRange) value("1")
        radio "List" at(88,30,30,10) use(?UnionList) value("2")
      end
      prompt "From" at(14,46,20,10) use(?UnionFromPrompt)
      entry @n_6b at(36,46,44,10) use(?PRLIM:FPFrom)
      button "..." at(80,46,12,10) use(?LookupUnionFrom)
      prompt "To" at(98,46,12,10) use(?UnionToPrompt)
      entry @n_6b at(112,46,44,10) use(?PRLIM:FPTo)
      button "..." at(156,46,12,10) use(?LookupUnionTo)
      button "Edit Union List" at(132,28,72,12) use(?EditUnionList)
    end
    group "Fringe Benefit Tables" at(212,20,200,44) use(?TableGroup)
      check "Select Tables:" at(218,30,70,10) use(?PRLIM:SelectedRef) values("1","0")
      prompt "From" at(218,46,20,10) use(?TableFromPrompt)
      entry @n_11b at(240,46,44,10) use(?PRLIM:RefFrom) alrt(F2)
      button "..." at(284,46,12,10) use(?LookupTableFrom)
      prompt "To" at(302,46,12,10) use(?TableToPrompt)
      entry @n_11b at(316,46,44,10) use(?PRLIM:RefTo) alrt(F2)
      button "..." at(360,46,12,10) use(?LookupTableTo)
    end
    group "Employees" at(8,66,200,44) use(?EmpGroup)
      option "" at(12,74,120,12) use(?PRLIM:SelectedEmployees)
        radio "All" at(16,76,30,10) use(?EmpAll) value("0")
        radio "Range" at(48,76,36,10) use(?EmpRange) value("1")
        radio "List" at(88,76,30,10) use(?EmpList) value("2")
      end
      prompt "From" at(14,92,20,10) use(?EmpFromPrompt)
      entry @n_5b at(36,92,44,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(80,92,12,10) use(?LookupEmpFrom)
      prompt "To" at(98,92,12,10) use(?EmpToPrompt)
      entry @n_5b at(112,92,44,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(156,92,12,10) use(?LookupEmpTo)
      button "Edit Employee List" at(132,74,72,12) use(?EditEmployeeList)
    end
    group "Period End Dates" at(212,66,200,56) use(?DateGroup)
      check "Select Dates:" at(218,76,60,10) use(?PRLIM:SelectedDates) values("1","0")
      option "" at(282,74,128,12) use(?PRLIM:Groups)
        radio "Period End Date" at(284,76,70,10) use(?DateKindPeriod) value("Period End Date")
        radio "Check Date" at(356,76,54,10) use(?DateKindCheck) value("Check Date")
      end
      prompt "From" at(218,92,20,10) use(?DateFromPrompt)
      spin @d2b at(240,92,54,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(294,92,12,10) use(?CalendarFrom)
      prompt "To" at(312,92,12,10) use(?DateToPrompt)
      spin @d2b at(326,92,54,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(380,92,12,10) use(?CalendarTo)
    end
    option "Report Format" at(8,126,96,40) use(?PRLIM:ReportType)
      radio "Summary" at(14,136,60,10) use(?FormatSummary) value("S")
      radio "Detail" at(14,150,60,10) use(?FormatDetail) value("D")
    end
    option "Grouping" at(110,126,96,40) use(?PRLIM:PrintOrder)
      radio "By Employee" at(116,136,70,10) use(?ByEmployee) value("E")
      radio "By Fringe" at(116,150,70,10) use(?ByFringe) value("F")
    end
    option "Employee Sort" at(212,126,100,40) use(?PRLIM:ReportBasedOn)
      radio "By Employee ID" at(218,136,80,10) use(?SortById) value("N")
      radio "By Name" at(218,150,80,10) use(?SortByName) value("A")
    end
    group "Taxable Fringes" at(316,126,96,40) use(?TaxableGroup)
      check "Include Taxable Fringes" at(320,140,90,10) use(?PRLIM:IncludeFringes) values("1","0")
    end
    option "Orientation" at(8,172,120,24) use(?PRLIM:Orientation)
      radio "Portrait" at(14,182,50,10) value("P")
      radio "Landscape" at(68,182,56,10) value("L")
    end
    button "Load Defaults" at(340,200,70,16) use(?LoadDefaults)
  end
  button "&OK" at(260,230,50,16) use(?OK) default
  button "&Cancel" at(314,230,50,16) use(?Cancel)
  button "&Help" at(368,230,48,16) use(?Help)
  button "Save and &Print" at(6,230,70,16) use(?SaveAndPrint)
end

# The settings form of the weekly union report (UpdatePRWeeklyUnionReportLimits).
window WEEKLYUNIONLIMITS$FORM "Update Limits for Weekly Union Report" at(0,0,420,230) font("Segoe UI",9) icon("Pr.ico") alrt(F7) help("html/PR_Weekly_Union_Report.htm#pr_wur_insert_or_change_a_weekly_union_report")
  prompt "Report Title" at(6,6,46,10)
  entry @s40 at(54,6,150,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
  prompt "User" at(210,6,20,10)
  droplist at(232,6,40,10) use(?UserList)
  check "Lock" at(278,6,36,10) use(?PRLIM:Locked) values("1","0")
  group "" at(4,18,412,186) use(?SettingsGroup)
    group "Unions" at(8,20,404,56) use(?UnionGroup)
      option "" at(12,28,120,12) use(?PRLIM:SelectedFP)
        radio "All" at(16,30,30,10) use(?UnionAll) value("0")
        radio "Range" at(48,30,36,10) use(?UnionRange) value("1")
        radio "List" at(88,30,30,10) use(?UnionList) value("2")
      end
      button "Edit Union List" at(132,28,72,12) use(?EditUnionList)
      prompt "From" at(14,44,20,10) use(?UnionFromPrompt)
      entry @n_3b at(36,44,30,10) use(?PRLIM:FPFrom)
      button "..." at(66,44,12,10) use(?LookupUnionFrom)
      string @s30 at(82,44,150,10) use(?UnionFromName)
      prompt "To" at(14,58,20,10) use(?UnionToPrompt)
      entry @n_3b at(36,58,30,10) use(?PRLIM:FPTo)
      button "..." at(66,58,12,10) use(?LookupUnionTo)
      string @s30 at(82,58,150,10) use(?UnionToName)
    end
    group "Employees" at(8,80,200,44) use(?EmpGroup)
      option "" at(12,88,120,12) use(?PRLIM:SelectedEmployees)
        radio "All" at(16,90,30,10) use(?EmpAll) value("0")
        radio "Range" at(48,90,36,10) use(?EmpRange) value("1")
        radio "List" at(88,90,30,10) use(?EmpList) value("2")
      end
      prompt "From" at(14,106,20,10) use(?EmpFromPrompt)
      entry @n_5b at(36,106,44,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(80,106,12,10) use(?LookupEmpFrom)
      prompt "To" at(98,106,12,10) use(?EmpToPrompt)
      entry @n_5b at(112,106,44,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(156,106,12,10) use(?LookupEmpTo)
      button "Edit Employee List" at(132,88,72,12) use(?EditEmployeeList)
    end
    button "User Defined" at(212,88,70,12) use(?UserDefined)
    group "General" at(8,128,200,30) use(?GeneralGroup)
      prompt "Period End Date" at(14,140,60,10)
      spin @d2b at(76,140,54,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(130,140,12,10) use(?CalendarFrom)
    end
    option "Orientation" at(212,128,120,24) use(?PRLIM:Orientation)
      radio "Portrait" at(218,138,50,10) value("P")
      radio "Landscape" at(272,138,56,10) value("L")
    end
    button "Load Defaults" at(340,160,70,16) use(?LoadDefaults)
    option "Social Security Number Format" at(8,162,200,24) use(?PRLIM:IncludeOther)
      radio "Full Number" at(14,172,60,10) value("0")
      radio "Last Four Digits" at(80,172,80,10) value("1")
    end
  end
  button "&OK" at(260,210,50,16) use(?OK) default
  button "&Cancel" at(314,210,50,16) use(?Cancel)
  button "&Help" at(368,210,48,16) use(?Help)
  button "Save and &Print" at(6,210,70,16) use(?SaveAndPrint)
end

# The settings form of the union transaction listing (UpdatePRUnTransListLimits).
window UNTRANSLIMITS$FORM "Update Limits for Union Transaction Listing" at(0,0,420,180) font("Segoe UI",9) icon("Pr.ico") alrt(F7) help("html/PR_Union_Transaction_Listing.htm#insert_or_change_a_union_transaction_listing_")
  prompt "Report Title" at(6,6,46,10)
  entry @s40 at(54,6,150,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
  prompt "User" at(210,6,20,10)
  droplist at(232,6,40,10) use(?UserList)
  check "Lock" at(278,6,36,10) use(?PRLIM:Locked) values("1","0")
  group "" at(4,18,412,136) use(?SettingsGroup)
    group "Unions" at(8,20,200,44) use(?UnionGroup)
      option "" at(12,28,120,12) use(?PRLIM:SelectedRef)
        radio "All" at(16,30,30,10) use(?UnionAll) value("0")
        radio "Range" at(48,30,36,10) use(?UnionRange) value("1")
        radio "List" at(88,30,30,10) use(?UnionList) value("2")
      end
      prompt "From" at(14,46,20,10) use(?UnionFromPrompt)
      entry @n_10b at(36,46,44,10) use(?PRLIM:RefFrom)
      button "..." at(80,46,12,10) use(?LookupUnionFrom)
      prompt "To" at(98,46,12,10) use(?UnionToPrompt)
      entry @n_10b at(112,46,44,10) use(?PRLIM:RefTo)
      button "..." at(156,46,12,10) use(?LookupUnionTo)
      button "Edit Union List" at(132,28,72,12) use(?EditUnionList)
    end
    group "Employees" at(212,20,200,44) use(?EmpGroup)
      option "" at(216,28,120,12) use(?PRLIM:SelectedEmployees)
        radio "All" at(220,30,30,10) use(?EmpAll) value("0")
        radio "Range" at(252,30,36,10) use(?EmpRange) value("1")
        radio "List" at(292,30,30,10) use(?EmpList) value("2")
      end
      prompt "From" at(218,46,20,10) use(?EmpFromPrompt)
      entry @n_5b at(240,46,44,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(284,46,12,10) use(?LookupEmpFrom)
      prompt "To" at(302,46,12,10) use(?EmpToPrompt)
      entry @n_5b at(316,46,44,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(360,46,12,10) use(?LookupEmpTo)
      button "Edit Employee List" at(336,28,72,12) use(?EditEmployeeList)
    end
    group "Tables" at(8,66,200,44) use(?TableGroup)
      check "Select Tables:" at(14,76,70,10) use(?PRLIM:SelectedFP) values("1","0")
      prompt "From" at(14,92,20,10) use(?TableFromPrompt)
      entry @n_6b at(36,92,44,10) use(?PRLIM:FPFrom) alrt(F2)
      button "..." at(80,92,12,10) use(?LookupTableFrom)
      prompt "To" at(98,92,12,10) use(?TableToPrompt)
      entry @n_6b at(112,92,44,10) use(?PRLIM:FPTo) alrt(F2)
      button "..." at(156,92,12,10) use(?LookupTableTo)
    end
    group "Period End Dates" at(212,66,200,44) use(?DateGroup)
      check "Select Dates:" at(218,76,60,10) use(?PRLIM:SelectedDates) values("1","0")
      prompt "From" at(218,92,20,10) use(?DateFromPrompt)
      spin @d2b at(240,92,54,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(294,92,12,10) use(?CalendarFrom)
      prompt "To" at(312,92,12,10) use(?DateToPrompt)
      spin @d2b at(326,92,54,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(380,92,12,10) use(?CalendarTo)
    end
    option "Orientation" at(8,114,120,24) use(?PRLIM:Orientation)
      radio "Portrait" at(14,124,50,10) value("P")
      radio "Landscape" at(68,124,56,10) value("L")
    end
    button "Load Defaults" at(340,134,70,16) use(?LoadDefaults)
  end
  button "&OK" at(260,160,50,16) use(?OK) default
  button "&Cancel" at(314,160,50,16) use(?Cancel)
  button "&Help" at(368,160,48,16) use(?Help)
  button "Save and &Print" at(6,160,70,16) use(?SaveAndPrint)
end

# The settings form of the fringe benefit listing (UpdateFringeBenefitListingLimits).
window FRINGELISTLIMITS$FORM "Update Limits for Fringe Benefit Listing" at(0,0,420,190) font("Segoe UI",9) icon("Pr.ico") alrt(F7) help("html/PR_Union_Transaction_Listing.htm#insert_or_change_a_union_transaction_listing_")
  prompt "Report Title" at(6,6,46,10)
  entry @s40 at(54,6,150,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
  prompt "User" at(210,6,20,10)
  droplist at(232,6,40,10) use(?UserList)
  check "Lock" at(278,6,36,10) use(?PRLIM:Locked) values("1","0")
  group "" at(4,18,412,76) use(?SettingsGroup)
    group "Unions" at(8,20,200,44) use(?UnionGroup)
      option "" at(12,28,120,12) use(?PRLIM:SelectedRef)
        radio "All" at(16,30,30,10) use(?UnionAll) value("0")
        radio "Range" at(48,30,36,10) use(?UnionRange) value("1")
        radio "List" at(88,30,30,10) use(?UnionList) value("2")
      end
      prompt "From" at(14,46,20,10) use(?UnionFromPrompt)
      entry @n_10b at(36,46,44,10) use(?PRLIM:RefFrom)
      button "..." at(80,46,12,10) use(?LookupUnionFrom)
      prompt "To" at(98,46,12,10) use(?UnionToPrompt)
      entry @n_10b at(112,46,44,10) use(?PRLIM:RefTo)
      button "..." at(156,46,12,10) use(?LookupUnionTo)
      button "Edit Union List" at(132,28,72,12) use(?EditUnionList)
    end
    group "Tables" at(212,20,200,44) use(?TableGroup)
      check "Select Tables:" at(218,30,70,10) use(?PRLIM:SelectedFP) values("1","0")
      prompt "From" at(218,46,20,10) use(?TableFromPrompt)
      entry @n_6b at(240,46,44,10) use(?PRLIM:FPFrom) alrt(F2)
      button "..." at(284,46,12,10) use(?LookupTableFrom)
      prompt "To" at(302,46,12,10) use(?TableToPrompt)
      entry @n_6b at(316,46,44,10) use(?PRLIM:FPTo) alrt(F2)
      button "..." at(360,46,12,10) use(?LookupTableTo)
    end
    button "Load Defaults" at(340,72,70,16) use(?LoadDefaults)
  end
  group "Jobs" at(8,98,404,66) use(?JobGroup) hide
    check "Include Job Specific Tables" at(14,108,110,10) use(?PRLIM:IncludeOther) values("1","0")
    option "" at(12,122,120,12) use(?PRLIM:SelectedJobs)
      radio "All" at(16,124,30,10) use(?JobAll) value("0")
      radio "Range" at(48,124,36,10) use(?JobRange) value("1")
      radio "List" at(88,124,30,10) use(?JobList) value("2")
    end
    button "Edit Job List" at(132,122,72,12) use(?EditJobList)
    prompt "From" at(14,140,20,10) use(?JobFromPrompt)
    entry @s10 at(36,140,50,10) use(?PRLIM:JobFrom) alrt(F2)
    button "..." at(86,140,12,10) use(?LookupJobFrom)
    prompt "To" at(104,140,12,10) use(?JobToPrompt)
    entry @s10 at(118,140,50,10) use(?PRLIM:JobTo) alrt(F2)
    button "..." at(168,140,12,10) use(?LookupJobTo)
  end
  button "&OK" at(260,170,50,16) use(?OK) default
  button "&Cancel" at(314,170,50,16) use(?Cancel)
  button "&Help" at(368,170,48,16) use(?Help)
  button "Save and &Print" at(6,170,70,16) use(?SaveAndPrint)
end
)TPL")
