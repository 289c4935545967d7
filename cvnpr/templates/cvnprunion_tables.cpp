// Window templates of the union setup: the fringe benefit dictionary (list and form), the wage table
// form and the fringe line form.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprunion_tables, "cvnpr$cvnprunion", R"TPL(
# The fringe benefit dictionary (BrowsePRFringe), also the fringe picker of the fringe line form.
window FRINGES$QUICKWINDOW "Fringe Benefit Setup" at(0,0,300,220) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/SU_PR_Fringe_Benefit_Dictionary.htm")
  list at(4,4,292,176) use(?List) vscroll format("24R(2)|M*~ID~@n3@120L(2)|M*~Description~@s20@60L(2)|M*~Account~@s12@40L(2)|M*~Paid By~@s8@")
  button "&Select" at(4,184,44,14) use(?Select)
  button "&Insert" at(52,184,44,14) use(?Insert)
  button "&Change" at(100,184,44,14) use(?Change)
  button "&Delete" at(148,184,44,14) use(?Delete)
  button "" at(4,202,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "Close" at(200,202,46,16) use(?Close) std(close)
  button "Help" at(250,202,46,16) use(?Help)
end

# One fringe benefit (UpdatePRFringe).
window FRINGE$WINDOW "Update the PRFringe File" at(0,0,260,206) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("html/SU_PR_Fringe_Benefit_Dictionary.htm#su_inserting_or_adding_a_fringe_benefit")
  prompt "Fringe ID" at(6,8,80,10) use(?PRF:FringeID:Prompt)
  entry @n3b at(100,8,30,10) use(?PRF:FringeID) tip("Fringe Benefit ID")
  prompt "Description" at(6,22,80,10) use(?PRF:Description:Prompt)
  entry @s20 at(100,22,110,10) use(?PRF:Description) alrt(Ctrl+MouseLeft) tip("Fringe Benefit Description")
  prompt "Account" at(6,36,80,10) use(?PRF:Account:Prompt)
  entry @s12 at(100,36,70,10) use(?PRF:Account) alrt(F2) tip("GL Account for Accrual of Fringe Benefit")
  button "..." at(172,36,12,10) use(?LookupAccount)
  option "Paid By" at(6,50,248,24) use(?PRF:PaidBy) tip("Fringe benefit is paid by whom")
    radio "Paid by Employer" at(12,60,90,10) use(?PaidByEmployer) value("Employer")
    radio "Paid by Employee" at(120,60,90,10) use(?PaidByEmployee) value("Employee")
  end
  prompt "Deduction Number" at(6,80,80,10) use(?PRF:DedNumber:Prompt)
  entry @n3b at(100,80,30,10) use(?PRF:DedNumber) alrt(F2)
  button "..." at(132,80,12,10) use(?LookupDeduction)
  check "Print Fringe Accrual on Check Stub" at(6,96,180,10) use(?PRF:CheckStub) values("1","0")
  prompt "Check Stub Abbreviation" at(6,110,90,10) use(?PRF:Abbreviation:Prompt)
  entry @s6 at(100,110,40,10) use(?PRF:Abbreviation) alrt(Ctrl+MouseLeft)
  check "Paid To Employee" at(6,126,150,10) use(?PRF:PaidToEmployee) values("1","0") tip("Fringe is paid directly to employee in cash")
  check "Taxable" at(6,140,150,10) use(?PRF:Taxable) values("1","0") tip("Apply taxes to fringe amounts")
  check "Subject to Workers Comp" at(6,154,150,10) use(?PRF:WorkersComp) values("1","0") tip("Apply Workers Comp to Fringe Amounts")
  button "OK" at(96,184,50,16) use(?OK) default
  button "Cancel" at(150,184,50,16) use(?Cancel)
  button "Help" at(204,184,50,16) use(?Help)
end

# One wage table with its fringe lines (UpdatePRUnTabl); also a job's fringe table of a craft.
window UNTABLE$WINDOW "Update the PRUnTabl File" at(0,0,320,236) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,MouseRight,Insert) help("html/SU_Unions.htm#insert_or_change_a_union_table_screen")
  prompt "Table ID" at(6,8,60,10) use(?PRUT:TableID:Prompt)
  entry @n6b at(70,8,40,10) use(?PRUT:TableID) tip("Union Table Identification Number")
  prompt "Description" at(6,22,60,10) use(?PRUT:Description:Prompt)
  entry @s30 at(70,22,150,10) use(?PRUT:Description) alrt(Ctrl+MouseLeft) tip("Description")
  group "Fringe Benefits" at(4,36,312,134) use(?FringeGroup)
    list at(8,46,304,100) use(?List) vscroll format("24R(2)|M*~ID~@n3@110L(2)|M*~Description~@s20@60L(2)|M*~Account~@s12@40L(2)|M*~Paid By~@s8@")
    button "" at(8,150,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
    button "&Insert" at(166,150,46,16) use(?Insert)
    button "&Change" at(216,150,46,16) use(?Change)
    button "&Delete" at(266,150,46,16) use(?Delete)
  end
  group "Prevailing Wage Rates" at(4,172,312,36) use(?RatesGroup)
    prompt "Regular" at(10,184,40,10) use(?PRUT:RegularRate:Prompt)
    entry @n10.3b at(52,184,60,10) use(?PRUT:RegularRate)
    prompt "Overtime" at(130,184,40,10) use(?PRUT:OvertimeRate:Prompt)
    entry @n10.3b at(172,184,60,10) use(?PRUT:OvertimeRate)
  end
  button "OK" at(158,214,50,16) use(?OK) default
  button "Cancel" at(212,214,50,16) use(?Cancel)
  button "Help" at(266,214,50,16) use(?Help)
end

# One fringe line of a wage table (UpdatePRUnDet).
window UNDET$WINDOW "Update the PRUnDet File" at(0,0,340,250) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("html/SU_Unions.htm#inserting_or_adding_a_fringe_benefit_screen")
  prompt "Fringe ID" at(6,8,50,10) use(?PRUD:FringeID:Prompt)
  entry @n3b at(60,8,30,10) use(?PRUD:FringeID) alrt(F2) tip("Fringe Benefit ID")
  button "..." at(92,8,12,10) use(?LookupFringe)
  string @s20 at(110,8,120,10) use(?PRF:Description)
  option "Type" at(6,22,160,64) use(?PRUD:Type) tip("Fringe Benefit Type")
    radio "Hours Worked" at(12,32,90,10) use(?TypeWorked) value("W")
    radio "Hours Paid" at(12,44,90,10) use(?TypePaid) value("H")
    radio "Flat Amount" at(12,56,90,10) use(?TypeFlat) value("F")
    radio "Percent of Gross" at(12,68,90,10) use(?TypePercent) value("P")
  end
  option "Paid By" at(172,22,162,40) use(?PRUD:PaidBy) tip("Fringe benefit is paid by whom")
    radio "Paid by Employer" at(178,32,90,10) use(?PaidByEmployer) value("Employer")
    radio "Paid by Employee" at(178,44,90,10) use(?PaidByEmployee) value("Employee")
  end
  prompt "Deduction #" at(172,68,50,10) use(?PRUD:DedNumber:Prompt)
  entry @n3b at(226,68,30,10) use(?PRUD:DedNumber)
  button "..." at(258,68,12,10) use(?LookupDeduction)
  group "Weekly Limits" at(6,90,160,40) use(?LimitsGroup)
    prompt "Hours" at(12,100,50,10) use(?PRUD:WeeklyHourLimit:Prompt)
    entry @n-8.2b at(70,100,60,10) use(?PRUD:WeeklyHourLimit)
    prompt "Dollars" at(12,114,50,10) use(?PRUD:WeeklyDollarLimit:Prompt)
    entry @n-10.2b at(70,114,60,10) use(?PRUD:WeeklyDollarLimit)
  end
  group "Payment of Accrued Liability" at(172,90,162,40) use(?PaymentGroup)
    prompt "Vendor to be Paid" at(178,100,64,10) use(?PRUD:VendorID:Prompt)
    entry @n7b at(246,100,50,10) use(?PRUD:VendorID) alrt(F2)
    button "..." at(298,100,12,10) use(?LookupVendor)
    prompt "Batch ID" at(178,114,64,10) use(?PRUD:APBatchID:Prompt)
    entry @n6b at(246,114,50,10) use(?PRUD:APBatchID) alrt(F2)
    button "..." at(298,114,12,10) use(?LookupBatch)
  end
  group "Miscellaneous" at(6,134,160,54) use(?MiscGroup)
    check "Paid To Employee in Cash" at(12,144,140,10) use(?PRUD:PaidToEmployee) values("1","0") tip("Fringe is paid directly to employee in cash")
    check "Taxable" at(12,158,140,10) use(?PRUD:Taxable) values("1","0") tip("Apply taxes to fringe amounts")
    check "Subject to Workers Comp" at(12,172,140,10) use(?PRUD:WorkersComp) values("1","0") tip("Apply Workers Comp to Fringe Amounts")
  end
  group "Rates" at(172,134,162,54) use(?RatesGroup)
    prompt "Regular Hours" at(178,144,60,10) use(?PRUD:Rate:Prompt)
    entry @N$-10.3b at(246,144,70,10) use(?PRUD:Rate) tip("Fringe Calculation Rate")
    prompt "Overtime Hours" at(178,158,60,10) use(?PRUD:OvertimeRate:Prompt)
    entry @N$-10.3b at(246,158,70,10) use(?PRUD:OvertimeRate) tip("Fringe Calculation Rate")
    prompt "Premium Hours" at(178,172,60,10) use(?PRUD:PremiumRate:Prompt)
    entry @N$-10.3b at(246,172,70,10) use(?PRUD:PremiumRate) tip("Fringe Calculation Rate")
  end
  button "OK" at(176,226,50,16) use(?OK) default
  button "Cancel" at(230,226,50,16) use(?Cancel)
  button "Help" at(284,226,50,16) use(?Help)
end
)TPL")
