// Window templates of the earnings source module "cvnpr$cvnpred": the list of the earnings family's
// saved settings, its settings form and the window of the detail repair pass.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnpred_windows, "cvnpr$cvnpred", R"TPL(
# The saved settings of the earnings family (BrowseEarningsDetailLimits).
window P1$QUICKWINDOW "Earnings Detail Report" at(0,0,330,218) font("Segoe UI",9) icon("Pr.ico") resize alrt(F7,Insert,F1) help("html/PR_Earnings_Detail.htm")
  list at(4,4,322,166) use(?List) format("160L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d1b@")
  button "&Insert" at(4,176,40,16) use(?Insert)
  button "&Change" at(48,176,40,16) use(?Change)
  button "&Delete" at(92,176,40,16) use(?Delete)
  button "" at(136,176,20,16) use(?Favorite) icon("Fave.ico")
  button "" at(160,176,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(184,176,40,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(240,176,40,16) use(?Close) std(close)
  button "Help" at(284,176,40,16) use(?Help)
end

# The settings form of the earnings family (UpdateEarningsDetailLimits).
window P2$FORM "Earnings Detail Report" at(0,0,470,360) font("Segoe UI",8) icon("Pr.ico") alrt(F7,F1) help("html/PR_Earnings_Detail.htm#pr_insert_or_change_an_earnings_detail_report")
  group "" at(2,2,466,334) use(?SettingsGroup)
    prompt "Report Title" at(6,6,46,10)
    entry @s40 at(54,6,170,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
    prompt "User" at(232,6,20,10)
    droplist at(252,6,40,10) use(?UserList)
    check "Lock" at(298,6,30,10) use(?PRLIM:Locked) values("1","0")
    option "Format" at(6,20,226,36) use(?PRLIM:LabelFormat)
      radio "Detail" at(12,30,40,10) value("D") use(?FormatD)
      radio "Summary" at(54,30,52,10) value("S") use(?FormatS)
      radio "Grand Totals" at(108,30,60,10) value("T") use(?FormatT)
      radio "Transaction Distribution" at(12,42,96,10) value("A") use(?FormatA)
      radio "BKW Summary" at(112,42,80,10) value("M") use(?FormatM)
    end
    check "Simplified" at(172,30,56,10) use(?PRLIM:NonTaxDeductions) values("1","0")
    option "Orientation" at(236,20,110,36) use(?PRLIM:Orientation)
      radio "Portrait" at(242,30,46,10) value("P")
      radio "Landscape" at(290,30,50,10) value("L")
    end
    option "Print Order" at(350,20,112,36) use(?PRLIM:PrintOrder)
      radio "By Employee Name" at(356,30,80,10) value("A")
      radio "By Employee ID" at(356,42,80,10) value("N")
    end
    option "Employees" at(6,58,226,60) use(?PRLIM:SelectedEmployees)
      radio "All" at(12,68,24,10) value("0")
      radio "Range" at(40,68,40,10) value("1")
      radio "List" at(82,68,30,10) value("2")
    end
    button "Edit List" at(114,66,40,12) use(?EditList)
    button "User Defined" at(158,66,50,12) use(?UserDefined)
    group "" at(10,80,218,34) use(?NameGroup)
      prompt "From" at(14,84,20,10) use(?NameFromPrompt)
      entry @s50 at(36,84,150,10) use(?PRLIM:NameFrom) alrt(F2)
      button "..." at(188,84,12,10) use(?LookupNameFrom)
      prompt "To" at(14,98,20,10) use(?NameToPrompt)
      entry @s50 at(36,98,150,10) use(?PRLIM:NameTo) alrt(F2)
      button "..." at(188,98,12,10) use(?LookupNameTo)
    end
    group "" at(10,80,218,34) use(?NumberGroup)
      prompt "From" at(14,84,20,10) use(?NumberFromPrompt)
      entry @n_5b at(36,84,30,10) use(?PRLIM:EmployeeFrom) alrt(F2)
      button "..." at(68,84,12,10) use(?LookupNumberFrom)
      prompt "To" at(14,98,20,10) use(?NumberToPrompt)
      entry @n_5b at(36,98,30,10) use(?PRLIM:EmployeeTo) alrt(F2)
      button "..." at(68,98,12,10) use(?LookupNumberTo)
    end
    group "Payment Status" at(236,58,110,36)
      check "Print Paid Earnings" at(242,68,100,10) use(?PRLIM:PaidEarnings) values("1","0")
      check "Print Unpaid Earnings" at(242,80,100,10) use(?PRLIM:UnpaidEarnings) values("1","0")
    end
    check "Print Inactive Employees" at(236,98,110,10) use(?PRLIM:PrintInactive) values("1","0")
    check "New Page per Employee" at(236,108,110,10) use(?PRLIM:LocalTax) values("1","0")
    option "Transaction Print Order" at(350,58,112,36) use(?PRLIM:W2Year)
      radio "Newest to Oldest" at(356,68,80,10) value("0")
      radio "Oldest to Newest" at(356,80,80,10) value("1")
    end
    group "Pay Period Ending Dates" at(6,120,226,30) use(?PeriodEndGroup)
      check "Select Dates:" at(12,132,58,10) use(?PRLIM:SelectedDates) values("1","0")
      prompt "From" at(70,132,18,10)
      entry @d1b at(88,132,46,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(136,132,12,10) use(?CalendarFrom)
      prompt "To" at(152,132,12,10)
      entry @d1b at(164,132,46,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(212,132,12,10) use(?CalendarTo)
    end
    group "Check Dates" at(236,120,226,30) use(?CheckDateGroup)
      check "Select Dates:" at(242,132,58,10) use(?PRLIM:SelectedCheckDates) values("1","0")
      prompt "From" at(300,132,18,10)
      entry @d1b at(318,132,46,10) use(?PRLIM:CheckDateFrom) alrt(F2)
      button "..." at(366,132,12,10) use(?CalendarCheckFrom)
      prompt "To" at(382,132,12,10)
      entry @d1b at(394,132,46,10) use(?PRLIM:CheckDateTo) alrt(F2)
      button "..." at(442,132,12,10) use(?CalendarCheckTo)
    end
    group "Fiscal Period Posted" at(6,152,226,30) use(?FPPostedGroup)
      check "Sel. Fiscal Periods:" at(12,164,76,10) use(?PRLIM:SelectedFP) values("1","0")
      prompt "From" at(92,164,18,10)
      entry @n_5b at(110,164,30,10) use(?PRLIM:FPFrom) alrt(F2)
      button "..." at(142,164,12,10) use(?LookupFPFrom)
      prompt "To" at(160,164,12,10)
      entry @n_5b at(172,164,30,10) use(?PRLIM:FPTo) alrt(F2)
      button "..." at(204,164,12,10) use(?LookupFPTo)
    end
    group "Fiscal Period Paid" at(236,152,226,30) use(?FPPaidGroup)
      check "Sel. Fiscal Periods:" at(242,164,76,10) use(?PRLIM:SelectedRef) values("1","0")
      prompt "From" at(322,164,18,10)
      entry @n_9b at(340,164,36,10) use(?PRLIM:RefFrom) alrt(F2)
      button "..." at(378,164,12,10) use(?LookupRefFrom)
      prompt "To" at(394,164,12,10)
      entry @n_9b at(406,164,36,10) use(?PRLIM:RefTo) alrt(F2)
      button "..." at(444,164,12,10) use(?LookupRefTo)
    end
    group "Data to Include" at(6,184,226,80) use(?IncludeGroup)
      check "Employee Address " at(12,196,100,10) use(?PRLIM:IncludeAddressInfo) values("1","0")
      check "Fringe Benefits" at(12,208,100,10) use(?PRLIM:IncludeFringes) values("1","0")
      check "Other Accruals" at(12,220,100,10) use(?PRLIM:IncludeOther) values("1","0")
      check "Payroll Detail" at(120,196,100,10) use(?PRLIM:DeferredCompensation) values("1","0")
      check "Deductions" at(120,208,100,10) use(?PRLIM:IncludeDeductionSummary) values("1","0")
      check "Social Security Number" at(120,220,100,10) use(?PRLIM:OtherIncome) values("1","0")
      check "Include Non-Taxable Pay in Gross" at(12,234,150,10) use(?PRLIM:PriorYear) values("1","0")
    end
    group "State" at(236,184,226,80) use(?StateGroup)
      check "Select State of Residence:" at(242,196,120,10) use(?PRLIM:SelectedState) values("1","0")
      entry @s2 at(370,196,20,10) use(?PRLIM:StateID) alrt(F2) upper
      button "..." at(392,196,12,10) use(?LookupState)
      check "Select Tax State (Detail):" at(242,210,120,10) use(?PRLIM:IncludeUnionFringes) values("1","0")
      entry @s2 at(370,210,20,10) use(?PRLIM:AccountFrom) alrt(F2) upper
      button "..." at(392,210,12,10) use(?LookupTaxState)
      check "Select Unemp State (Detail):" at(242,224,120,10) use(?PRLIM:IncludeTaxDeferred) values("1","0")
      entry @s2 at(370,224,20,10) use(?PRLIM:AccountTo) alrt(F2) upper
      button "..." at(392,224,12,10) use(?LookupUnempState)
      check "Select Work Comp State (Detail):" at(242,238,120,10) use(?PRLIM:IncludeLocalitySummary) values("1","0")
      entry @s2 at(370,238,20,10) use(?PRLIM:Groups) alrt(F2) upper
      button "..." at(392,238,12,10) use(?LookupWCState)
    end
    group "Report Settings" at(6,184,456,80) use(?DistributionGroup)
      option "" at(12,194,116,12) use(?PRLIM:SelectedJobs)
        radio "All Jobs" at(12,196,40,10) value("0")
        radio "Range" at(54,196,40,10) value("1")
        radio "List" at(96,196,30,10) value("2")
      end
      entry @s10 at(130,196,44,10) use(?PRLIM:JobFrom)
      entry @s10 at(178,196,44,10) use(?PRLIM:JobTo)
      button "Edit Job List" at(226,194,54,12) use(?EditJobList)
      option "" at(12,210,142,12) use(?PRLIM:SelectedEquipment)
        radio "All Equipment" at(12,212,66,10) value("0")
        radio "Range" at(80,212,40,10) value("1")
        radio "List" at(122,212,30,10) value("2")
      end
      entry @s10 at(156,212,44,10) use(?PRLIM:EquipmentFrom)
      entry @s10 at(204,212,44,10) use(?PRLIM:EquipmentTo)
      button "Edit Equipment List" at(252,210,70,12) use(?EditEquipmentList)
      prompt "Classification" at(12,228,50,10)
      droplist at(64,228,100,10) use(?Classification)
      prompt "Class Code" at(172,228,40,10)
      droplist at(214,228,100,10) use(?ClassCode)
      check "Print GL Account Distributions" at(12,244,130,10) use(?PRLIM:WCReportType) values("1","0")
      check "New Page for Each Job / Equipment" at(150,244,140,10) use(?PRLIM:IncludePersonalData) values("1","0")
    end
    group "Special for BKW Summary Report" at(6,184,456,80) use(?BKWGroup)
      prompt "Payroll Paid Date" at(12,196,60,10)
      entry @d1b at(74,196,50,10) use(?PaidDate)
      prompt "Notes" at(12,210,40,10)
      text at(12,222,440,38) use(?LOC:NOTES)
    end
    button "Load Defaults" at(6,270,60,14) use(?LoadDefaults)
  end
  button "Save and &Print" at(6,340,64,16) use(?SaveAndPrint)
  button "&OK" at(306,340,50,16) use(?OK) default
  button "&Cancel" at(360,340,50,16) use(?Cancel)
  button "&Help" at(414,340,50,16) use(?Help)
end

# The amount of one zero-amount taxable other-pay detail line (FixPRDetail).
window P3$FIXWINDOW "Earnings Detail Repair Utility" at(0,0,260,96) font("Segoe UI",9) icon("Pr.ico") alrt(F7,F1)
  prompt "Employee:" at(6,6,76,10)
  string @n_5 at(84,6,26,10) use(?PRTR:EmployeeID)
  string @s35 at(112,6,140,10) use(?EmployeeName)
  prompt "Pay Period End Date:" at(6,20,76,10)
  string @d2 at(84,20,60,10) use(?PRTR:PeriodEndDate)
  prompt "Check Number:" at(6,34,76,10)
  string @s15 at(84,34,80,10) use(?PRTR:CheckNo)
  prompt "New Amount:" at(6,50,76,10)
  entry @n-13.2 at(84,50,70,10) use(?PRDET:Amount) tip("Amount of Pay")
  button "Next" at(146,74,50,16) use(?Next) default
  button "Cancel" at(200,74,50,16) use(?Cancel) std(close)
end
)TPL")
