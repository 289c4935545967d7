// The utilization windows of "cvnpr$cvnpreeo": the list of saved utilization settings and the
// settings form.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnpreeo_windows, "cvnpr$cvnpreeo", R"TPL(
# The saved utilization settings (BrowseEEOLimits).
window P19$QUICKWINDOW "Employment Utilization Report" at(0,0,300,200) font("Segoe UI",9) icon("PR.ICO") resize alrt(F7,Insert) help("html/PR_Employment_Utilization.htm")
  list at(4,4,292,150) use(?List) format("146L(2)|M~Report Title~@s40@40L(2)|M~User ID~@s10@32R(2)|M~Modify Date~@d2b@")
  button "&Insert" at(4,160,42,16) use(?Insert)
  button "&Change" at(50,160,42,16) use(?Change)
  button "&Delete" at(96,160,42,16) use(?Delete)
  button "" at(142,160,20,16) use(?Favorite) icon("Fave.ico") tip("Add to Favorite Reports")
  button "" at(166,160,20,16) use(?Duplicate) icon("copy.ico") tip("Duplicate Highlighted Report")
  button "&Print" at(4,180,42,16) use(?Print) alrt(MouseRight) icon("print.ico")
  button "Close" at(208,180,42,16) use(?Close) std(close)
  button "Help" at(254,180,42,16) use(?Help)
end

# The settings form of one utilization setting (UpdateEEOLimits).
window P1$QUICKWINDOW "Employment Utilization Report" at(0,0,380,330) font("Segoe UI",9) icon("Pr.ico") alrt(F7) help("html/PR_Employment_Utilization.htm#pr_inserting_or_changing_a_utilization_report_screen")
  group "" at(4,4,372,300) use(?SettingsGroup)
    prompt "Report Title" at(8,8,46,10)
    entry @s40 at(56,8,150,10) use(?PRLIM:ReportTitle) alrt(MouseRight,Ctrl+MouseLeft)
    prompt "User" at(214,8,20,10)
    droplist at(236,8,50,10) use(?UserList)
    check "Lock" at(296,8,40,10) use(?PRLIM:Locked) values("1","0")
    group "Jobs" at(8,22,360,30) use(?JobsGroup)
      check "Select Jobs:" at(14,34,56,10) use(?PRLIM:SelectedJobs) values("1","0")
      prompt "From" at(74,34,20,10) use(?JobFromPrompt)
      entry @s10 at(96,34,60,10) use(?PRLIM:JobFrom)
      button "..." at(158,34,12,10) use(?LookupJobFrom)
      prompt "To" at(178,34,12,10) use(?JobToPrompt)
      entry @s10 at(192,34,60,10) use(?PRLIM:JobTo)
      button "..." at(254,34,12,10) use(?LookupJobTo)
    end
    option "Report Type" at(8,56,360,50) use(?PRLIM:ReportType)
      radio "Combined Report (Regular and Overtime)" at(14,66,170,10) use(?TypeCombined) value("C")
      radio "USDL Form CC-257" at(190,66,120,10) use(?TypeForm) value("U")
      radio "Separate Overtime from Regular Hours" at(14,78,170,10) use(?TypeSeparate) value("S")
      radio "Employee Detail" at(190,78,120,10) use(?TypeEmployee) value("E")
    end
    prompt "Employee Field to use for Classification" at(14,92,140,10) use(?ClassificationPrompt)
    droplist at(156,92,110,10) use(?ClassificationList)
    option "Base Report On..." at(8,110,360,20) use(?PRLIM:ReportBasedOn)
      radio "Certified Codes" at(14,118,90,10) use(?BasisCertified) value("C")
      radio "Workers Comp Codes" at(190,118,100,10) use(?BasisWC) value("W")
    end
    group "Certified Codes" at(8,134,176,44) use(?CertGroup)
      check "Select Codes:" at(12,144,60,10) use(?PRLIM:SelectedCertID) values("1","0")
      prompt "From" at(12,158,20,10) use(?CertFromPrompt)
      entry @s8 at(34,158,40,10) use(?PRLIM:CertIDFrom)
      button "..." at(76,158,12,10) use(?LookupCertFrom)
      prompt "To" at(94,158,12,10) use(?CertToPrompt)
      entry @s8 at(108,158,40,10) use(?PRLIM:CertIDTo)
      button "..." at(150,158,12,10) use(?LookupCertTo)
    end
    group "Workers Comp Codes" at(192,134,176,44) use(?WCGroup)
      check "Select Codes:" at(196,144,60,10) use(?PRLIM:SelectedWCID) values("1","0")
      prompt "From" at(196,158,20,10) use(?WCFromPrompt)
      entry @s8 at(218,158,40,10) use(?PRLIM:WCIDFrom)
      button "..." at(260,158,12,10) use(?LookupWCFrom)
      prompt "To" at(278,158,12,10) use(?WCToPrompt)
      entry @s8 at(292,158,40,10) use(?PRLIM:WCIDTo)
      button "..." at(334,158,12,10) use(?LookupWCTo)
    end
    group "Timesheet Dates" at(8,182,176,30) use(?DatesGroup)
      check "Select Dates:" at(12,194,58,10) use(?PRLIM:SelectedDates) values("1","0")
      spin @d2b at(70,194,41,10) use(?PRLIM:DateFrom) alrt(F2)
      button "..." at(112,194,9,10) use(?CalendarFrom)
      spin @d2b at(123,194,42,10) use(?PRLIM:DateTo) alrt(F2)
      button "..." at(166,194,10,10) use(?CalendarTo)
    end
    group "Fiscal Periods" at(192,182,176,30) use(?PeriodsGroup)
      check "Sel. Fiscal Periods:" at(196,194,78,10) use(?PRLIM:SelectedFP) values("1","0")
      entry @n3b at(276,194,22,10) use(?PRLIM:FPFrom)
      button "..." at(299,194,10,10) use(?LookupFPFrom)
      entry @n3b at(318,194,22,10) use(?PRLIM:FPTo)
      button "..." at(341,194,10,10) use(?LookupFPTo)
    end
    option "Orientation" at(8,216,120,20) use(?PRLIM:Orientation)
      radio "Portrait" at(14,224,50,10) use(?OrientPortrait) value("P")
      radio "Landscape" at(66,224,54,10) use(?OrientLandscape) value("L")
    end
    option "Social Security Numbers" at(132,216,236,20) use(?PRLIM:IncludePersonalData)
      radio "Include Full SSN" at(138,224,72,10) use(?SsnWhole) value("0")
      radio "Mask SSN" at(212,224,50,10) use(?SsnMasked) value("1")
      radio "Last 4 Digits" at(264,224,64,10) use(?SsnLastFour) value("2")
    end
    group "Alternate Column Headings" at(8,240,300,58) use(?HeadingsGroup)
      prompt "Caucasian" at(12,250,60,10)
      entry @s20 at(74,250,80,10) use(?PRLIM:NameFrom)
      prompt "African American" at(160,250,60,10)
      entry @s20 at(222,250,80,10) use(?PRLIM:NameTo)
      prompt "Hispanic" at(12,264,60,10)
      entry @s20 at(74,264,80,10) use(?PRLIM:Groups)
      prompt "Asian" at(160,264,60,10)
      entry @s20 at(222,264,80,10) use(?PRLIM:FieldList)
      prompt "Native American" at(12,278,60,10)
      entry @s20 at(74,278,80,10) use(?PRLIM:Filename)
    end
    button "Load Defaults" at(312,282,56,14) use(?LoadDefaults)
  end
  button "Save and &Print" at(140,310,66,14) use(?SaveAndPrint)
  button "&OK" at(210,310,52,14) use(?OK) default
  button "&Cancel" at(266,310,52,14) use(?Cancel) std(close)
  button "&Help" at(322,310,52,14) use(?Help)
end
)TPL");
