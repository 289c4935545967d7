// Window templates of the payroll setup's source module "cvnpr$cvnprset": the federal settings, the
// federal tables and the federal update's comparison window, the federal rates and wage bases of each
// year, the tax table forms and lookups.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprset, "cvnpr$cvnprset", R"TPL(
# The United States federal settings (UpdatePRFed). The bottom row sits 20 units above ?LayoutMarker.
window FEDERAL$WINDOW "Federal Tax Setup" at(0,0,424,282) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,Ctrl+Alt+T,MouseRight) help("html/SU_PR_Federal_Tax_Tables.htm")
  group "General Information" at(4,2,204,86) use(?GeneralGroup)
    prompt "Federal ID" at(10,14,90,10) use(?SYS:FedTaxID:Prompt)
    entry @s12 at(120,14,60,10) use(?SYS:FedTaxID)
    prompt "GL Withholding Account" at(10,28,90,10) use(?SYS:FederalTax:Prompt)
    entry @s12 at(120,28,60,10) use(?SYS:FederalTax) alrt(F2)
    button "..." at(182,28,12,10) use(?LookupFederalTax)
    prompt "Personal Exemption Amount (Withholding Allowance)" at(10,42,108,16) use(?SYS:EXEMPTIONAMT:Prompt)
    entry @n10b at(120,44,60,10) use(?SYS:EXEMPTIONAMT)
    prompt "Industry Description" at(10,60,100,10) use(?SYS:IndustryDescription:Prompt)
    entry @s30 at(120,60,84,10) use(?SYS:IndustryDescription)
    prompt "SIC" at(10,74,40,10) use(?SYS:SIC:Prompt)
    entry @s4 at(52,74,30,10) use(?SYS:SIC)
    prompt "NAICS" at(90,74,28,10) use(?SYS:NAICS:Prompt)
    entry @s6 at(120,74,40,10) use(?SYS:NAICS)
  end
  group "Social Security" at(4,90,204,80) use(?SSGroup)
    prompt "Social Security Withheld" at(10,102,100,10) use(?SSDeductPrompt)
    entry @s12 at(120,102,60,10) use(?SYS:SSDeduct) alrt(F2)
    button "..." at(182,102,12,10) use(?LookupSSDeduct)
    prompt "Social Security Accrued" at(10,116,100,10) use(?SSAccrualPrompt)
    entry @s12 at(120,116,60,10) use(?SYS:SSAccrual) alrt(F2)
    button "..." at(182,116,12,10) use(?LookupSSAccrual)
    prompt "Accrual Rate (Employer)" at(10,130,100,10) use(?SSRatePrompt)
    entry @n7.3~%~b at(120,130,60,10) use(?SYS:SSRATE)
    prompt "Wage Limit" at(10,144,100,10) use(?SYS:SSLIMIT:Prompt)
    entry @n8b at(120,144,60,10) use(?SYS:SSLIMIT)
    prompt "Withholding Rate (Employee)" at(10,156,100,10) use(?SYS:SSRATE2:Prompt)
    entry @n7.3~%~b at(120,156,60,10) use(?SYS:SSRATE2)
  end
  group "Medicare" at(4,172,204,88) use(?MCGroup)
    prompt "Medicare Deducted" at(10,184,100,10) use(?SYS:MCDeduct:Prompt)
    entry @s12 at(120,184,60,10) use(?SYS:MCDeduct) alrt(F2)
    button "..." at(182,184,12,10) use(?LookupMCDeduct)
    prompt "Medicare Accrued" at(10,198,100,10) use(?SYS:MCAccrual:Prompt)
    entry @s12 at(120,198,60,10) use(?SYS:MCAccrual) alrt(F2)
    button "..." at(182,198,12,10) use(?LookupMCAccrual)
    prompt "Medicare Rate" at(10,212,100,10) use(?SYS:MCRATE:Prompt)
    entry @n7.3~%~b at(120,212,60,10) use(?SYS:MCRATE)
    prompt "Wage Limit" at(10,226,100,10) use(?SYS:MCLIMIT:Prompt)
    entry @n9b at(120,226,60,10) use(?SYS:MCLIMIT)
    prompt "Additional MC Rate" at(10,238,100,10) use(?SYS:MCADDITIONALRATE:Prompt)
    entry @n-6.1~%~ at(120,238,60,10) use(?SYS:MCADDITIONALRATE)
    prompt "Wage Min. for Additional MC" at(10,248,100,10) use(?SYS:MCADDITIONALTHRESHOLD:Prompt)
    entry @n13 at(120,248,60,10) use(?SYS:MCADDITIONALTHRESHOLD)
  end
  group "Unemployment" at(214,2,206,70) use(?UnempGroup)
    prompt "Unemployment Account" at(220,14,96,10) use(?SYS:FedUnempAcct:Prompt)
    entry @s12 at(320,14,70,10) use(?SYS:FedUnempAcct) alrt(F2)
    button "..." at(392,14,12,10) use(?LookupFedUnempAcct)
    prompt "Unemployment Rate" at(220,28,96,10) use(?SYS:FEDUNEMPRATE:Prompt)
    entry @n7.3~%~b at(320,28,70,10) use(?SYS:FEDUNEMPRATE)
    prompt "Wage Limit" at(220,42,96,10) use(?UnempLimitPrompt)
    entry @n8b at(320,42,70,10) use(?SYS:FEDUNEMPLIMIT)
    check "Railroad Payroll" at(220,56,120,10) use(?SYS:PAYROLLTYPE) values("1","0")
  end
  group "Income Tax Withholding" at(214,74,206,140) use(?WithholdingGroup)
    prompt "Tax Withholding Tables" at(220,84,120,10) use(?TablesPrompt)
    list at(220,96,130,50) use(?List) vscroll format("88L(2)|~Table Name~@s30@40L(2)|~From~@d2@") tip("Each table's editions: the day an edition is in force from (blank: from the start)")
    button "&Insert" at(356,96,56,14) use(?Insert)
    button "&Change" at(356,112,56,14) use(?Change)
    button "&Delete" at(356,128,56,14) use(?Delete)
    check "Round Federal Tax to the Nearest Dollar" at(220,150,190,10) use(?SYS:ROUNDFEDERALTAX) values("1","0")
    prompt "Single Standard Deduction" at(220,164,110,10) use(?SYS:SINGLESTDDEDUCTION:Prompt)
    entry @n10b at(334,164,60,10) use(?SYS:SINGLESTDDEDUCTION)
    prompt "Married Standard Deduction" at(220,178,110,10) use(?SYS:MARRIEDSTDDEDUCTION:Prompt)
    entry @n10b at(334,178,60,10) use(?SYS:MARRIEDSTDDEDUCTION)
    prompt "Nonresident Alien Adjustment" at(220,192,110,10) use(?SYS:NONRESIDENTALIENAMOUNT:Prompt)
    entry @n10b at(334,192,60,10) use(?SYS:NONRESIDENTALIENAMOUNT)
  end
  button "Automatic Update" at(214,216,206,14) use(?AutoUpdate)
  prompt "Year" at(214,234,20,10) use(?FiguresYear:Prompt)
  spin @n4 at(236,234,36,10) use(?FiguresYear) range(1990,2999) step(1) tip("The payroll year whose rates the form shows and OK stores")
  string "" at(276,232,144,26) use(?RatesYear)
  group "Tier II" at(4,264,416,62) use(?Tier2Group) hide
    prompt "Employee (Deducted)" at(110,274,90,10) use(?Tier2EmployeeHeader)
    prompt "Employer (Accrued)" at(250,274,90,10) use(?Tier2EmployerHeader)
    prompt "GL Account" at(10,286,90,10) use(?Tier2AccountPrompt)
    entry @s12 at(110,286,70,10) use(?SYS:T2Deduct) alrt(F2)
    button "..." at(182,286,12,10) use(?LookupT2Deduct)
    entry @s12 at(250,286,70,10) use(?SYS:T2Accrual) alrt(F2)
    button "..." at(322,286,12,10) use(?LookupT2Accrual)
    prompt "Tier II Rate" at(10,300,90,10) use(?Tier2RatePrompt)
    entry @n7.3~%~b at(110,300,70,10) use(?SYS:T2EMPLERATE)
    entry @n7.3~%~b at(250,300,70,10) use(?SYS:T2EMPLRRATE)
    prompt "Wage Limit" at(10,314,90,10) use(?Tier2LimitPrompt)
    entry @n9b at(110,312,70,10) use(?SYS:T2EMPLELIMIT)
    entry @n9b at(250,312,70,10) use(?SYS:T2EMPLRLIMIT)
  end
  string "" at(4,282,10,1) use(?LayoutMarker) hide
  button "" at(4,262,18,16) use(?Training) icon("training.ico") tip("Play training video")
  button "OK" at(264,262,50,16) use(?OK) default
  button "Cancel" at(318,262,50,16) use(?Cancel)
  button "Help" at(372,262,50,16) use(?Help)
end

# One federal withholding table with its bracket lines (UpdatePRFedTax).
window FEDTAX$WINDOW "Federal Tax Table" at(0,0,220,228) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,MouseRight) help("html/SU_PR_Federal_Tax_Tables.htm#su_spftt_insert_or_change_a_federal_tax_table_screen")
  prompt "Table Name" at(6,8,50,10) use(?PRTT:TableName:Prompt)
  droplist at(60,8,110,10) use(?PRTT:TableName) from("Single|Married|Head of Household|Single Step 2|Married Step 2|Head of Household Step 2") tip("Name for this tax table")
  prompt "Standard Deduction" at(6,22,70,10) use(?PRTT:StDedAmt:Prompt)
  entry @n-12.2 at(80,22,60,10) use(?PRTT:StDedAmt) tip("Taken off a Form W-4 of 2020 or later (line 1g of the worksheet); 0 on a Step 2 table")
  prompt "In Force From" at(6,36,70,10) use(?PRTT:EffectiveDate:Prompt)
  entry @d2 at(80,36,60,10) use(?PRTT:EffectiveDate) tip("The first day this edition of the table is in force; blank: from the start. A check is figured by the edition of its date")
  list at(6,52,150,150) use(?List) vscroll format("60R(2)|MC~Minimum~@n-8@60R(2)|MC~Rate~@n8.4~%~@")
  button "&Insert" at(160,52,54,14) use(?Insert)
  button "&Change" at(160,68,54,14) use(?Change)
  button "&Delete" at(160,84,54,14) use(?Delete)
  button "OK" at(56,208,50,16) use(?OK) default
  button "Cancel" at(110,208,50,16) use(?Cancel)
  button "Help" at(164,208,50,16) use(?Help)
end

# The federal update's comparison window (UpdatePRFedBrowseDownload).
window FEDDOWNLOAD$WINDOW "Update Federal Tax Calculation Values" at(0,0,420,260) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  text at(6,4,408,24) use(?Intro) readonly
  string "Values displayed in red have changed and will be updated if you click the Proceed button." at(6,30,408,10) use(?RedNote)
  list at(6,44,408,170) use(?List) vscroll format("240L(2)|*~Value Type~@s64@80R(2)|*~Current Value~@s20@80R(2)|*~Updated Value~@s20@")
  string "The effective date for the updated tax tables is" at(6,220,170,10) use(?EffectivePrompt)
  string @d4 at(178,220,150,10) use(?EffectiveDate)
  button "Proceed" at(306,238,52,16) use(?Proceed) default
  button "Cancel" at(362,238,52,16) use(?Cancel)
end

# The federal rates and wage bases of each payroll year (BrowsePRFedYear) and one year's form
# (UpdatePRFedYear).
window FEDYEARS$QUICKWINDOW "Federal Rates and Wage Bases by Year" at(0,0,580,208) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/SU_PR_Federal_Tax_Tables.htm")
  list at(4,4,572,176) use(?List) vscroll format("24R(2)|M*~Year~@n4@46R(2)|M*~SS Employer~@n-8.3~%~@46R(2)|M*~SS Employee~@n-8.3~%~@54R(2)|M*~SS Wage Base~@n-14.2@40R(2)|M*~Medicare~@n-8.3~%~@54R(2)|M*~Medicare Base~@n-14.2b@46R(2)|M*~Add'l Medicare~@n-8.2~%~@48R(2)|M*~Add'l Over~@n11@40R(2)|M*~FUTA Rate~@n-8.3~%~@40R(2)|M*~FUTA Credit~@n-8.2~%~@50R(2)|M*~FUTA Base~@n-14.2@")
  button "&Insert" at(4,186,44,16) use(?Insert) tip("Add the next year, its figures copied from the last year's")
  button "&Change" at(52,186,44,16) use(?Change)
  button "&Delete" at(100,186,44,16) use(?Delete)
  button "" at(150,186,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "&Close" at(480,186,46,16) use(?Close) std(close)
  button "Help" at(530,186,46,16) use(?Help)
end
window FEDYEAR$WINDOW "Federal Rates and Wage Bases" at(0,0,300,282) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("html/SU_PR_Federal_Tax_Tables.htm")
  prompt "Payroll Year" at(10,8,140,10) use(?PRFY:Year:Prompt)
  entry @n4 at(160,8,40,10) use(?PRFY:Year) tip("The year of the checks these figures apply to")
  group "Social Security" at(4,22,292,52) use(?SSGroup)
    prompt "Employer Rate" at(10,34,140,10) use(?PRFY:SSRate:Prompt)
    entry @n-8.3~%~ at(160,34,60,10) use(?PRFY:SSRate)
    prompt "Employee Rate" at(10,46,140,10) use(?PRFY:SSRate2:Prompt)
    entry @n-8.3~%~ at(160,46,60,10) use(?PRFY:SSRate2)
    prompt "Wage Base" at(10,58,140,10) use(?PRFY:SSLimit:Prompt)
    entry @n-14.2 at(160,58,60,10) use(?PRFY:SSLimit)
  end
  group "Medicare" at(4,78,292,64) use(?MCGroup)
    prompt "Rate" at(10,90,140,10) use(?PRFY:MCRate:Prompt)
    entry @n-8.3~%~ at(160,90,60,10) use(?PRFY:MCRate)
    prompt "Wage Base (0: none)" at(10,102,140,10) use(?PRFY:MCLimit:Prompt)
    entry @n-14.2 at(160,102,60,10) use(?PRFY:MCLimit)
    prompt "Additional Rate" at(10,114,140,10) use(?PRFY:MCAdditionalRate:Prompt)
    entry @n-8.2~%~ at(160,114,60,10) use(?PRFY:MCAdditionalRate)
    prompt "Additional Rate on Wages Over" at(10,126,140,10) use(?PRFY:MCAdditionalThreshold:Prompt)
    entry @n11 at(160,126,60,10) use(?PRFY:MCAdditionalThreshold)
  end
  group "Federal Unemployment (FUTA)" at(4,146,292,52) use(?FUTAGroup)
    prompt "Gross Rate" at(10,158,140,10) use(?PRFY:FedUnempRate:Prompt)
    entry @n-8.3~%~ at(160,158,60,10) use(?PRFY:FedUnempRate)
    prompt "Normal Credit" at(10,170,140,10) use(?PRFY:FedUnempCredit:Prompt)
    entry @n-8.2~%~ at(160,170,60,10) use(?PRFY:FedUnempCredit)
    prompt "Wage Base" at(10,182,140,10) use(?PRFY:FedUnempLimit:Prompt)
    entry @n-14.2 at(160,182,60,10) use(?PRFY:FedUnempLimit)
  end
  group "Federal Income Tax Withholding (a Year's Amounts)" at(4,202,292,52) use(?WithholdingGroup)
    prompt "Allowance, W-4 Before 2020" at(10,214,148,10) use(?PRFY:AllowanceAmount:Prompt)
    entry @n-14.2 at(160,214,60,10) use(?PRFY:AllowanceAmount)
    prompt "Nonresident Alien Adjustment" at(10,226,148,10) use(?PRFY:NonresidentAlien:Prompt)
    entry @n-12.2 at(160,226,60,10) use(?PRFY:NonresidentAlien)
    prompt "Nonresident Alien, W-4 Before 2020" at(10,238,148,10) use(?PRFY:NonresidentAlienOldW4:Prompt)
    entry @n-12.2 at(160,238,60,10) use(?PRFY:NonresidentAlienOldW4)
  end
  button "OK" at(136,260,50,16) use(?OK) default
  button "Cancel" at(190,260,50,16) use(?Cancel)
  button "Help" at(244,260,50,16) use(?Help)
end

# A state or province withholding table (UpdatePRTaxTbl). Parts are shown by the state's code.
window TAXTBL$WINDOW "State Tax Table" at(0,0,360,250) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,MouseRight) help("html/SU_PR_Tax_Tables.htm#su_inserting_or_changing_a_state_tax_table_screen")
  sheet at(4,4,352,220) use(?Sheet)
    tab "General Information" use(?GeneralTab)
      prompt "Table Name" at(12,24,60,10) use(?PRTT:TableName:Prompt)
      entry @s30 at(76,24,140,10) use(?PRTT:TableName) tip("Name for this tax table") alrt(Ctrl+MouseLeft)
      option "Filing Status" at(222,18,126,24) use(?PRTT:CTFilingStatus) hide
        radio "A" at(228,28,20,10) use(?FilingA) value("A")
        radio "B" at(252,28,20,10) use(?FilingB) value("B")
        radio "C" at(276,28,20,10) use(?FilingC) value("C")
        radio "D" at(300,28,20,10) use(?FilingD) value("D")
        radio "F" at(324,28,20,10) use(?FilingF) value("F")
      end
      group "Standard Deduction" at(12,44,200,84) use(?StdPercentGroup) hide
        prompt "Additive Amount" at(18,56,80,10) use(?PRTT:AdditiveAmount:Prompt)
        entry @n-13.2b at(110,56,70,10) use(?PRTT:AdditiveAmount)
        prompt "Rate" at(18,70,80,10) use(?PRTT:StDedRate:Prompt)
        entry @n-9.2b at(110,70,70,10) use(?PRTT:StDedRate)
        prompt "Minimum" at(18,84,80,10) use(?PRTT:StDedMin:Prompt)
        entry @n-13.2b at(110,84,70,10) use(?PRTT:StDedMin)
        prompt "Maximum" at(18,98,80,10) use(?PRTT:StDedMax:Prompt)
        entry @n-13.2b at(110,98,70,10) use(?PRTT:StDedMax)
        prompt "Standard Tax Credit" at(18,112,80,10) use(?StdTaxCreditP:Prompt)
        entry @n-13.2b at(110,112,70,10) use(?StdTaxCreditP)
      end
      group "Standard Deduction" at(12,44,200,44) use(?StdAmountGroup) hide
        prompt "Annual Amount" at(18,56,80,10) use(?PRTT:StDedAmt:Prompt)
        entry @n-13.2b at(110,56,70,10) use(?PRTT:StDedAmt)
        prompt "Standard Tax Credit" at(18,70,80,10) use(?StdTaxCreditA:Prompt)
        entry @n-13.2b at(110,70,70,10) use(?StdTaxCreditA)
      end
      group "Personal Exemption Amounts" at(12,132,200,58) use(?ExemptionGroup)
        prompt "First Exemption" at(18,144,80,10) use(?PRTT:Exemption1:Prompt)
        entry @n-13.2b at(110,144,70,10) use(?PRTT:Exemption1)
        prompt "Second Exemption" at(18,158,80,10) use(?PRTT:Exemption2:Prompt)
        entry @n-13.2b at(110,158,70,10) use(?PRTT:Exemption2)
        prompt "Each Dependent" at(18,172,80,10) use(?PRTT:Exemption3:Prompt)
        entry @n-13.2b at(110,172,70,10) use(?PRTT:Exemption3)
      end
      prompt "In Force From" at(12,196,60,10) use(?PRTT:EffectiveDate:Prompt)
      entry @d2 at(76,196,60,10) use(?PRTT:EffectiveDate) tip("The first day this edition of the table is in force; blank: from the start. A check is figured by the edition of its date")
      button "Additional Oklahoma Calculations" at(220,132,128,16) use(?OKSpecial) hide
      group "Oregon Allowances" at(220,44,128,78) use(?ORAllowanceGroup) hide
        prompt "Credit added up to wages of" at(226,56,116,10) use(?PRTT:AllowanceCreditWages:Prompt)
        entry @n-13.2b at(226,68,70,10) use(?PRTT:AllowanceCreditWages) tip("Annual wages up to which one allowance's credit is added to the tax")
        prompt "No allowances above wages of" at(226,86,116,10) use(?PRTT:AllowanceWageLimit:Prompt)
        entry @n-13.2b at(226,98,70,10) use(?PRTT:AllowanceWageLimit) tip("Annual wages above which the allowances count nothing")
      end
    end
    tab "Tax Calculation Table" use(?TableTab)
      list at(12,24,230,180) use(?List) vscroll format("70R(2)|MC~Minimum~@n-9@70R(2)|MC~Rate~@n9.4~%~@80R(2)|MC~Tax on Minimum~@n-14.2b@")
      button "&Insert" at(250,24,60,14) use(?Insert)
      button "&Change" at(250,40,60,14) use(?Change)
      button "&Delete" at(250,56,60,14) use(?Delete)
      button "Edit Exemptions" at(250,80,100,14) use(?CTExemptions) hide
      button "Edit Personal Tax Credits" at(250,96,100,14) use(?CTCredits) hide
      button "Edit Phase-Out Add-Backs" at(250,112,100,14) use(?CTAddBacks) hide
      button "Edit Benefit Recaptures" at(250,128,100,14) use(?CTRecaptures) hide
      button "Edit Whole-Amount Lines" at(250,80,100,14) use(?NYWholeAmounts) hide tip("The rates New York applies to the whole taxable amount from each line's minimum")
      button "Edit Other Lines" at(250,188,100,14) use(?OtherLines) tip("The lines of the state's own kinds (type 20 and above) its withholding method reads")
      list at(12,24,272,180) use(?ORList) vscroll hide format("60R(2)|MC~Minimum~@n-9@56R(2)|MC~Rate~@n9.4~%~@76R(2)|MC~Tax on Minimum~@n-14.2b@60L(2)|MC~Deduct Fed Tax~@s10@")
      button "&Insert" at(290,24,60,14) use(?ORInsert) hide
      button "&Change" at(290,40,60,14) use(?ORChange) hide
      button "&Delete" at(290,56,60,14) use(?ORDelete) hide
    end
    tab "Adjustment Tables" use(?AdjustTab)
      group "Taxable Gross Adjustment" at(12,22,330,66) use(?GAGroup)
        prompt "Minimum of Range" at(20,32,90,10) use(?GAMinHeader)
        prompt "Percent Adjustment" at(120,32,90,10) use(?GAPctHeader)
        prompt "Additive Adjustment" at(220,32,90,10) use(?GAAddHeader)
        entry @n-13b at(20,44,80,10) use(?PRTT:GAMinimum1)
        entry @n-8.2~%~b at(120,44,80,10) use(?PRTT:GAPercent1)
        entry @n-10.4b at(220,44,80,10) use(?PRTT:GAAdd1)
        entry @n-13b at(20,58,80,10) use(?PRTT:GAMinimum2)
        entry @n-8.2~%~b at(120,58,80,10) use(?PRTT:GAPercent2)
        entry @n-10.4b at(220,58,80,10) use(?PRTT:GAAdd2)
        entry @n-13b at(20,72,80,10) use(?PRTT:GAMinimum3)
        entry @n-8.2~%~b at(120,72,80,10) use(?PRTT:GAPercent3)
        entry @n-10.4b at(220,72,80,10) use(?PRTT:GAAdd3)
      end
      group "Tax Surcharge" at(12,94,330,66) use(?TSGroup)
        prompt "Gross Wage Min. of Range" at(20,104,90,10) use(?TSMinHeader)
        prompt "Surcharge Rate" at(120,104,90,10) use(?TSRateHeader)
        entry @n-13b at(20,116,80,10) use(?PRTT:TSMinimum1)
        entry @n-8.2~%~b at(120,116,80,10) use(?PRTT:TSSurcharge1)
        entry @n-13b at(20,130,80,10) use(?PRTT:TSMinimum2)
        entry @n-8.2~%~b at(120,130,80,10) use(?PRTT:TSSurcharge2)
        entry @n-13b at(20,144,80,10) use(?PRTT:TSMinimum3)
        entry @n-8.2~%~b at(120,144,80,10) use(?PRTT:TSSurcharge3)
      end
    end
    tab "Tax Formula" use(?FormulaTab)
      string "1. Taxable Gross Wage" at(12,24,200,10) use(?UT1)
      string "2. Multiply by" at(12,38,120,10) use(?UT2)
      entry @n-8.2~%~b at(140,38,60,10) use(?UTGAPercent1)
      string "3. Number of withholding allowances" at(12,52,200,10) use(?UT3)
      string "Enter figures found on table for Annual payroll period" at(24,64,220,10) use(?UTNote)
      string "4. Multiply line 3 by" at(12,78,120,10) use(?UT4)
      entry @n-13.2b at(140,78,60,10) use(?UTExemption1)
      string "5. Base Allowance" at(12,92,120,10) use(?UT5)
      entry @n-13.2b at(140,92,60,10) use(?UTExemption2)
      string "6. Add lines 4 and 5" at(12,106,200,10) use(?UT6)
      string "7. Line 1 less" at(12,120,120,10) use(?UT7)
      entry @n-13.2b at(140,120,60,10) use(?UTStdTaxCredit)
      string "(not less than 0)" at(204,120,80,10) use(?UT7b)
      string "8. Multiply line 7 by" at(12,134,120,10) use(?UT8)
      entry @n-8.2~%~b at(140,134,60,10) use(?UTGAPercent2)
      string "9. Line 6 less line 8 (not less than 0)" at(12,148,200,10) use(?UT9)
      string "10. Withholding tax - line 2 less line 9" at(12,162,200,10) use(?UT10)
    end
  end
  button "OK" at(196,228,50,16) use(?OK) default
  button "Cancel" at(250,228,50,16) use(?Cancel)
  button "Help" at(304,228,50,16) use(?Help)
end

# The tax table lookup (BrowsePRTaxTabl).
window TAXTABL$QUICKWINDOW "Select Tax Table" at(0,0,200,180) font("Segoe UI",9) icon("pr.ico") resize alrt(F7) help("BrowsePRTaxTabl")
  list at(4,4,192,150) use(?List) format("120L(2)|M~Table Name~@s30@")
  button "&Select" at(4,160,44,16) use(?Select)
  button "" at(52,160,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "Close" at(152,160,44,16) use(?Close) std(close)
end

# One bracket line with its deductible federal tax (UpdatePRTaxItm).
window TAXITM$WINDOW "Line Item" at(0,0,230,144) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("UpdatPRTaxItm")
  prompt "Wages greater than or equal to" at(6,8,110,10) use(?PRTI:Minimum:Prompt)
  entry @n-11b at(120,8,70,10) use(?PRTI:Minimum)
  prompt "Withholding rate" at(6,22,110,10) use(?PRTI:Rate:Prompt)
  entry @n9.4~%~b at(120,22,70,10) use(?PRTI:Rate)
  prompt "Tax on the minimum" at(6,36,110,10) use(?PRTI:BaseTax:Prompt)
  entry @n-14.2b at(120,36,70,10) use(?PRTI:BaseTax) tip("The table's own tax at the line's minimum (its $X plus the rate of the excess); blank: the lines below are summed")
  option "Amount of federal tax that can be deducted" at(6,52,218,62) use(?FedLimitType)
    radio "All federal tax can be deducted" at(12,64,150,10) use(?FedLimitAll) value("0")
    radio "Specified amount" at(12,78,80,10) use(?FedLimitAmount) value("1")
    radio "No federal tax can be deducted" at(12,92,150,10) use(?FedLimitNone) value("2")
  end
  entry @n10.2b at(120,78,70,10) use(?PRTI:Amount)
  button "&OK" at(120,122,50,16) use(?OK) default
  button "&Cancel" at(174,122,50,16) use(?Cancel)
end

# Connecticut exemptions, personal tax credits, phase-out add-backs and benefit recaptures
# (UpdateCTExemptions, UpdateCTCredits, and the add-back and recapture lists of the table form).
window CTLINES$WINDOW "CT Exemptions" at(0,0,220,200) font("Segoe UI",9) icon("pr.ico") alrt(F7,Insert) help("UpdateCTCredits")
  list at(4,4,150,170) use(?List) vscroll format("70R(2)|MC~Minimum~@n-9@70R(2)|MC~Exemption~@n-9@")
  button "&Insert" at(160,4,54,14) use(?Insert)
  button "&Change" at(160,20,54,14) use(?Change)
  button "&Delete" at(160,36,54,14) use(?Delete)
  button "Close" at(160,180,54,16) use(?Close) std(close)
end

# The lines of a table's state's own kinds (type 20 and above), every figure of a line shown.
window OWNLINES$WINDOW "Other Lines" at(0,0,480,200) font("Segoe UI",9) icon("pr.ico") alrt(F7,Insert) help("html/SU_PR_Tax_Tables.htm#su_stt_tax_calculation_table_tab")
  list at(4,4,410,170) use(?List) vscroll format("130L(2)|M~Kind~@s40@60R(2)|MC~Minimum~@n-11@56R(2)|MC~Rate~@n-10.4@60R(2)|MC~Amount~@n-10.2@70R(2)|MC~Tax on Minimum~@n-14.2@")
  button "&Insert" at(420,4,54,14) use(?Insert)
  button "&Change" at(420,20,54,14) use(?Change)
  button "&Delete" at(420,36,54,14) use(?Delete)
  button "Close" at(420,180,54,16) use(?Close) std(close)
end

# A province's surtax and health premium lines of its table.
window PROVLINES$WINDOW "Provincial Surtax" at(0,0,280,200) font("Segoe UI",9) icon("pr.ico") alrt(F7,Insert) help("html/SU_PR_Tax_Tables.htm#su_tax_table_tab")
  list at(4,4,210,170) use(?List) vscroll format("70R(2)|MC~Tax Above~@n-9@54R(2)|MC~Rate~@n8.2~%~@70R(2)|MC~Premium up to~@n-9.2@")
  button "&Insert" at(220,4,54,14) use(?Insert)
  button "&Change" at(220,20,54,14) use(?Change)
  button "&Delete" at(220,36,54,14) use(?Delete)
  button "Close" at(220,180,54,16) use(?Close) std(close)
end

# Oklahoma settings of a tax table (UpdateOKSpecial).
window OKSPECIAL$WINDOW "Oklahoma Additional Tax" at(0,0,240,120) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  option "Federal Marital Status" at(6,4,228,40) use(?PRTT:FederalMaritalStatus)
    string "Use Standard Deduction Amount for which federal marital status?" at(12,14,216,10) use(?OKQuestion)
    radio "Single" at(12,28,60,10) use(?OKSingle) value("S")
    radio "Married" at(80,28,60,10) use(?OKMarried) value("M")
  end
  prompt "Tax Table Cutoff Amount" at(6,52,110,10) use(?PRTT:AddTableMaximum:Prompt)
  entry @n-13.2 at(120,52,70,10) use(?PRTT:AddTableMaximum)
  prompt "Percentage for Wages Over Cutoff" at(6,66,110,10) use(?PRTT:AddPercentOverMax:Prompt)
  entry @n-8.2~%~ at(120,66,70,10) use(?PRTT:AddPercentOverMax)
  button "OK" at(184,98,50,16) use(?OK) default
end
# One state (UpdatePRState).
window STATE$WINDOW "State Setup" at(0,0,420,292) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,MouseRight) help("html/SU_PR_Tax_Tables.htm#su_tax_table_tab")
  sheet at(4,4,412,264) use(?Sheet)
    tab "Tax Tables" use(?TaxTab)
      prompt "State ID" at(12,24,60,10) use(?PRS:StateID:Prompt)
      droplist at(76,24,40,10) use(?PRS:StateID) from("AL|AK|AZ|AR|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|ME|MD|MA|MI|MN|MS|MO|MT|NE|NV|NH|NJ|NM|NY|NC|ND|OH|OK|OR|PA|PR|RI|SC|SD|TN|TX|UT|VT|VA|WA|WV|WI|WY|OS")
      prompt "Name" at(124,24,30,10) use(?PRS:StateName:Prompt)
      entry @s20 at(156,24,100,10) use(?PRS:StateName)
      prompt "Tax Identification Number" at(12,38,100,10) use(?PRS:TaxID:Prompt)
      entry @s15 at(116,38,80,10) use(?PRS:TaxID)
      check "Calculate Withholding Tax" at(12,52,120,10) use(?PRS:Tax) values("1","0")
      group "Tax Calculation Defaults" at(12,64,236,196) use(?DefaultsGroup)
        prompt "Withholding Account" at(18,76,80,10) use(?PRS:WithholdingAccount:Prompt)
        entry @s12 at(100,76,70,10) use(?PRS:WithholdingAccount) alrt(F2)
        button "..." at(172,76,12,10) use(?LookupWithholding)
        option "Tax Base" at(18,88,220,22) use(?PRS:TaxBase)
          radio "Gross Wage" at(24,98,80,10) use(?TaxBaseGross) value("G")
          radio "Federal Tax" at(110,98,80,10) use(?TaxBaseFederal) value("T")
        end
        option "Standard Deductions" at(18,112,220,22) use(?PRS:StandardDed)
          radio "Flat Dollar Amount" at(24,122,80,10) use(?StdDedAmount) value("A")
          radio "Percent of Gross" at(110,122,80,10) use(?StdDedPercent) value("P")
        end
        option "Subtract Exemptions From" at(18,136,220,22) use(?PRS:Exemptions)
          radio "Gross Amount" at(24,146,80,10) use(?ExemptGross) value("G")
          radio "Tax Amount" at(110,146,80,10) use(?ExemptTax) value("T")
        end
        check "Deduct FICA before computing tax" at(18,162,140,10) use(?PRS:DeductFICA) values("1","0")
        prompt "Annual Limit" at(158,162,42,10) use(?PRS:FICADeductLimit:Prompt)
        entry @n9b at(200,162,40,10) use(?PRS:FICADeductLimit)
        check "Deduct Federal before computing tax" at(18,176,140,10) use(?PRS:DeductFederal) values("1","0")
        prompt "Annual Limit" at(158,176,42,10) use(?PRS:AnnualFedLimit:Prompt)
        entry @n7b at(200,176,40,10) use(?PRS:AnnualFedLimit)
        check "Tax Tables are Cumulative" at(18,190,140,10) use(?PRS:Cumulative) values("1","0")
        check "Round withholding amounts to nearest dollar" at(18,204,200,10) use(?PRS:Rounding) values("1","0")
      end
      group "Tax Calculation Tables" at(252,64,156,196) use(?TablesGroup)
        list at(258,76,144,140) use(?TaxList) vscroll format("94L(2)@s30@46L(2)@d2@") tip("Each table's editions: the day an edition is in force from (blank: from the start)")
        button "&Insert" at(258,220,44,14) use(?TaxInsert)
        button "&Change" at(306,220,44,14) use(?TaxChange)
        button "&Delete" at(354,220,44,14) use(?TaxDelete)
        button "" at(258,238,18,16) use(?TaxSendTo) icon("sendto.ico") tip("Send List Contents To...") alrt(Tab)
        button "Automatic Update" at(280,240,122,14) use(?StateUpdate) tip("The state's tables and amounts as published for a newer year")
        list at(258,76,144,122) use(?BracketList) vscroll hide format("70R(2)|M*~Minimum~L(2)@n-8@54R(2)|M*~Rate~L(2)@n8.2~%~@")
        button "&Insert" at(258,202,44,14) use(?BracketInsert) hide
        button "&Change" at(306,202,44,14) use(?BracketChange) hide
        button "&Delete" at(354,202,44,14) use(?BracketDelete) hide
        button "Surtax..." at(258,220,70,14) use(?SurtaxLines) hide tip("The province's surtax on its basic tax")
        button "Health Premium..." at(332,220,70,14) use(?PremiumLines) hide tip("The province's health premium on taxable income")
        button "Tax Reduction..." at(258,238,70,14) use(?ReductionLines) hide tip("The province's tax reduction: the basic amount and the amount for each dependant")
      end
    end
    tab "Unemployment && Disability" use(?UnempTab)
      group "Unemployment Insurance" at(12,22,396,110) use(?UnempGroup)
        prompt "Federal Unemployment Credit" at(18,34,110,10) use(?PRS:FUTACredit:Prompt)
        entry @n6.1~%~ at(130,34,50,10) use(?PRS:FUTACredit) alrt(Shift+Tab)
        prompt "Employer Account" at(18,48,110,10) use(?PRS:UnempEmployerAcct:Prompt)
        entry @s12 at(130,48,70,10) use(?PRS:UnempEmployerAcct) alrt(F2)
        button "..." at(202,48,12,10) use(?LookupUnempEmployer)
        prompt "Employee Account" at(18,62,110,10) use(?PRS:UnemEmployeeAcct:Prompt)
        entry @s12 at(130,62,70,10) use(?PRS:UnemEmployeeAcct) alrt(F2)
        button "..." at(202,62,12,10) use(?LookupUnempEmployee)
        prompt "Employer Rate" at(18,76,110,10) use(?PRS:UnempEmployerRate:Prompt)
        entry @n10.5~%~b at(130,76,70,10) use(?PRS:UnempEmployerRate)
        prompt "Employee Rate" at(18,90,110,10) use(?PRS:UnempEmployeeRate:Prompt)
        entry @n10.5~%~b at(130,90,70,10) use(?PRS:UnempEmployeeRate)
        prompt "Employer Wage Limit " at(18,104,110,10) use(?PRS:UnempWageLimit:Prompt)
        entry @n13.2b at(130,104,70,10) use(?PRS:UnempWageLimit)
        prompt "Employee Wage Limit " at(18,118,110,10) use(?PRS:UnempWageLimitE:Prompt)
        entry @n13.2b at(130,118,70,10) use(?PRS:UnempWageLimitE)
      end
      group "Disability Insurance" at(12,136,396,100) use(?SDIGroup)
        prompt "GL Account" at(18,148,110,10) use(?PRS:SDIAccount:Prompt)
        entry @s12 at(130,148,70,10) use(?PRS:SDIAccount) alrt(F2)
        button "..." at(202,148,12,10) use(?LookupSDI)
        prompt "Wage Limit" at(18,162,110,10) use(?PRS:SDIWageLimit:Prompt)
        entry @n13.2b at(130,162,70,10) use(?PRS:SDIWageLimit)
        option "Calculation Type" at(230,144,170,24) use(?PRS:SDIType)
          radio "Percent of Gross" at(236,154,70,10) use(?SDIPercent) value("0")
          radio "Amount" at(310,154,60,10) use(?SDIAmount) value("1")
        end
        prompt "Employee Rate" at(18,176,110,10) use(?PRS:SDIRate:Prompt)
        entry @n9.4~%~b at(130,176,70,10) use(?PRS:SDIRate)
        prompt "Employer Rate" at(18,190,110,10) use(?PRS:SDIEmplrRate:Prompt)
        entry @n9.4~%~b at(130,190,70,10) use(?PRS:SDIEmplrRate) alrt(Tab)
      end
    end
    tab "Workers Compensation" use(?WCTab)
      group "Accounts" at(12,22,396,110) use(?WCAccountsGroup)
        prompt "Employer Account" at(18,34,80,10) use(?PRS:WCEmployerAcct:Prompt)
        entry @s12 at(100,34,70,10) use(?PRS:WCEmployerAcct) alrt(F2,Shift+Tab)
        button "..." at(172,34,12,10) use(?LookupWCEmployerAcct)
        prompt "Employee Account" at(18,48,80,10) use(?PRS:WCEmployeeAcct:Prompt)
        entry @s12 at(100,48,70,10) use(?PRS:WCEmployeeAcct) alrt(F2)
        button "..." at(172,48,12,10) use(?LookupWCEmployeeAcct)
        prompt "Wage Limit" at(18,62,80,10) use(?PRS:WCWageLimit:Prompt)
        entry @n13b at(100,62,70,10) use(?PRS:WCWageLimit)
        prompt "Limit per Pay Period" at(18,76,80,10) use(?PRS:WCPayPeriodLimit:Prompt)
        entry @n13.2b at(100,76,70,10) use(?PRS:WCPayPeriodLimit)
        option "Calculation Method" at(196,30,206,74) use(?PRS:WCBase)
          radio "Apply Rate to Total Gross Wage" at(202,40,196,10) use(?WCBase0) value("0")
          radio "Apply Rate to Total Hours X Regular Rate" at(202,54,196,10) use(?WCBase1) value("1")
          radio "Apply Rate to Regular Hours X Regular Rate" at(202,68,196,10) use(?WCBase2) value("2")
          radio "Base Workers Comp on an Amount per Hour" at(202,82,196,10) use(?WCBase3) value("3")
        end
        button "Update Additional Hourly Workers Comp" at(196,110,206,14) use(?AddWC)
      end
      group "Rates" at(12,136,396,124) use(?WCRatesGroup)
        button "Increase/Decrease All Rates" at(18,146,110,14) use(?WCIncrease)
        list at(18,162,300,94) use(?WCList) vscroll format("32L(2)|~ID~C(0)@s8@[47R(2)|~Employer~C(0)@n10.5~%~@36R(2)|~Employee~C(0)@n10.5~%~@]|~Rates~")
        button "&Insert" at(324,162,44,14) use(?WCInsert)
        button "&Change" at(324,178,44,14) use(?WCChange)
        button "&Delete" at(324,194,44,14) use(?WCDelete) alrt(Tab)
        button "" at(324,212,18,16) use(?WCSendTo) icon("sendto.ico") tip("Send List Contents To...") alrt(Tab)
      end
    end
    tab "General Liability" use(?LBTab)
      group "Accounts" at(12,22,396,110) use(?LBAccountsGroup)
        prompt "Employer Account" at(18,34,80,10) use(?PRS:LBEmployerAcct:Prompt)
        entry @s12 at(100,34,70,10) use(?PRS:LBEmployerAcct) alrt(F2,Shift+Tab)
        button "..." at(172,34,12,10) use(?LookupLBEmployerAcct)
        prompt "Employee Account" at(18,48,80,10) use(?PRS:LBEmployeeAcct:Prompt)
        entry @s12 at(100,48,70,10) use(?PRS:LBEmployeeAcct) alrt(F2)
        button "..." at(172,48,12,10) use(?LookupLBEmployeeAcct)
        prompt "Wage Limit" at(18,62,80,10) use(?PRS:LBWageLimit:Prompt)
        entry @n13b at(100,62,70,10) use(?PRS:LBWageLimit)
        prompt "Limit per Pay Period" at(18,76,80,10) use(?PRS:LBPayPeriodLimit:Prompt)
        entry @n9.2b at(100,76,70,10) use(?PRS:LBPayPeriodLimit)
        option "Calculation Method" at(196,30,206,74) use(?PRS:LBBase)
          radio "Apply Rate to Total Gross Wage" at(202,40,196,10) use(?LBBase0) value("0")
          radio "Apply Rate to Total Hours X Regular Rate" at(202,54,196,10) use(?LBBase1) value("1")
          radio "Base Liability on an Amount per Hour" at(202,68,196,10) use(?LBBase3) value("3")
          radio "Apply Rate to Regular Hours X Regular Rate" at(202,82,196,10) use(?LBBase2) value("2")
        end
      end
      group "Rates" at(12,136,396,124) use(?LBRatesGroup)
        button "Increase/Decrease All Rates" at(18,146,110,14) use(?LBIncrease)
        list at(18,162,300,94) use(?LBList) vscroll format("32L(2)|M~ID~C(0)@s8@[47R(2)|~Employer~C(0)@n10.5~%~@36R(2)|~Employee~C(0)@n10.5~%~@]|~Rates~")
        button "&Insert" at(324,162,44,14) use(?LBInsert)
        button "&Change" at(324,178,44,14) use(?LBChange)
        button "&Delete" at(324,194,44,14) use(?LBDelete) alrt(Tab)
        button "" at(324,212,18,16) use(?LBSendTo) icon("sendto.ico") tip("Send List Contents To...") alrt(Tab)
      end
    end
    tab "Local Taxes" use(?LocalTab)
      list at(12,24,300,220) use(?LocalList) vscroll format("40L(2)|M~Local ID~@s5@100L(2)|M~Locality Name~@s20@")
      button "&Insert" at(320,24,44,14) use(?LocalInsert)
      button "&Change" at(320,40,44,14) use(?LocalChange)
      button "&Delete" at(320,56,44,14) use(?LocalDelete)
      button "" at(320,74,18,16) use(?LocalSendTo) icon("sendto.ico") tip("Send List Contents To...")
      button "C&arried..." at(320,96,44,14) use(?LocalCarried) tip("Add a locality the program carries for this state, by name")
    end
    tab "Payments" use(?PaymentsTab)
      group "Vendors to be Paid" at(12,22,396,236) use(?VendorsGroup)
        prompt "Vendor ID" at(130,32,50,10) use(?VendorHeader)
        prompt "Batch ID" at(210,32,50,10) use(?BatchHeader)
        prompt "State Tax Withheld" at(18,44,110,10) use(?TaxPayPrompt)
        entry @n_8b at(130,44,50,10) use(?PRS:TaxVendorID) alrt(F2)
        button "..." at(182,44,12,10) use(?LookupTaxVendor)
        entry @n_6b at(210,44,40,10) use(?PRS:TaxBatch) alrt(F2)
        button "..." at(252,44,12,10) use(?LookupTaxBatch)
        prompt "Workers Comp Withheld/Accrued" at(18,58,110,10) use(?WCPayPrompt)
        entry @n_8b at(130,58,50,10) use(?PRS:WCVendorID) alrt(F2)
        button "..." at(182,58,12,10) use(?LookupWCVendor)
        entry @n_6b at(210,58,40,10) use(?PRS:WCBatch) alrt(F2)
        button "..." at(252,58,12,10) use(?LookupWCBatch)
        prompt "General Liability Withheld/Accrued" at(16,72,114,10) use(?LBPayPrompt)
        entry @n_8b at(130,72,50,10) use(?PRS:LBVendorID) alrt(F2)
        button "..." at(182,72,12,10) use(?LookupLBVendor)
        entry @n_6b at(210,72,40,10) use(?PRS:LBBatch) alrt(F2)
        button "..." at(252,72,12,10) use(?LookupLBBatch)
        prompt "Unemployment Withheld/Accrued" at(18,86,110,10) use(?UnempPayPrompt)
        entry @n_8b at(130,86,50,10) use(?PRS:UnempVendorID) alrt(F2)
        button "..." at(182,86,12,10) use(?LookupUnempVendor)
        entry @n_6b at(210,86,40,10) use(?PRS:UnempBatch) alrt(F2)
        button "..." at(252,86,12,10) use(?LookupUnempBatch)
        prompt "Disability Withheld/Accrued" at(18,100,110,10) use(?SDIPayPrompt)
        entry @n_8b at(130,100,50,10) use(?PRS:SDIVendorID) alrt(F2)
        button "..." at(182,100,12,10) use(?LookupSDIVendor)
        entry @n_6b at(210,100,40,10) use(?PRS:SDIBatch) alrt(F2)
        button "..." at(252,100,12,10) use(?LookupSDIBatch)
        text at(18,116,380,30) use(?PaymentsNote) readonly
        string "If invoice already exists in batch:" at(18,150,200,10) use(?CreateNewHeader)
        option "" at(18,162,300,12) use(?PRS:TaxCreateNew)
          radio "Add a Line Item" at(130,162,80,10) use(?TaxAddLine) value("0")
          radio "Create a New Invoice" at(214,162,90,10) use(?TaxNewInvoice) value("1")
        end
        option "" at(18,175,300,12) use(?PRS:WCCreateNew)
          radio "Add a Line Item" at(130,175,80,10) use(?WCAddLine) value("0")
          radio "Create a New Invoice" at(214,175,90,10) use(?WCNewInvoice) value("1")
        end
        option "" at(18,188,300,12) use(?PRS:LBCreateNew)
          radio "Add a Line Item" at(130,188,80,10) use(?LBAddLine) value("0")
          radio "Create a New Invoice" at(214,188,90,10) use(?LBNewInvoice) value("1")
        end
        option "" at(18,201,300,12) use(?PRS:UnempCreateNew)
          radio "Add a Line Item" at(130,201,80,10) use(?UnempAddLine) value("0")
          radio "Create a New Invoice" at(214,201,90,10) use(?UnempNewInvoice) value("1")
        end
        option "" at(18,214,300,12) use(?PRS:SDICreateNew)
          radio "Add a Line Item" at(130,214,80,10) use(?SDIAddLine) value("0")
          radio "Create a New Invoice" at(214,214,90,10) use(?SDINewInvoice) value("1")
        end
      end
    end
  end
  button "OK" at(256,272,50,16) use(?OK) default
  button "Cancel" at(310,272,50,16) use(?Cancel)
  button "Help" at(364,272,50,16) use(?Help)
end

# The additional hourly workers compensation of a state (UpdatePRStateAddWC).
window ADDWC$WINDOW "Additional Hourly Workers Comp" at(0,0,220,100) font("Segoe UI",9) icon("pr.ico") alrt(F7) help("html/SU_PR_Tax_Tables.htm#su_additional_hourly_workers_comp_button")
  prompt "Employer Account" at(6,8,70,10) use(?PRS:AddWCEmployerAcct:Prompt)
  entry @s12 at(80,8,70,10) use(?PRS:AddWCEmployerAcct) alrt(F2) tip("Enter account number for employer paid portion of additional workers comp")
  button "..." at(152,8,12,10) use(?LookupAddWCEmployerAcct)
  prompt "Employee Account" at(6,22,70,10) use(?PRS:AddWCEmployeeAcct:Prompt)
  entry @s12 at(80,22,70,10) use(?PRS:AddWCEmployeeAcct) alrt(F2) tip("Enter account number for employee paid portion of additional workers comp")
  button "..." at(152,22,12,10) use(?LookupAddWCEmployeeAcct)
  prompt "Employer Rate" at(6,36,70,10) use(?PRS:AddWCEmployerRate:Prompt)
  entry @n9.3b at(80,36,70,10) use(?PRS:AddWCEmployerRate) tip("Enter employer rate for additional workers comp")
  prompt "Employee Rate" at(6,50,70,10) use(?PRS:AddWCEmployeeRate:Prompt)
  entry @n9.3b at(80,50,70,10) use(?PRS:AddWCEmployeeRate) tip("Enter employee rate for additional workers comp")
  button "OK" at(110,78,50,16) use(?OK) default
  button "Help" at(164,78,50,16) use(?Help)
end

# The state list and picker (BrowsePRState); the province list (BrowsePRProvince) shares it.
window STATES$QUICKWINDOW "State Setup" at(0,0,260,220) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/SU_PR_Tax_Tables.htm")
  list at(4,4,252,176) use(?List) alrt(MouseRight) format("36L(2)|*~State~L(1)@s2@80L(2)|*~Name~L(1)@s20@")
  button "&Select" at(4,184,44,14) use(?Select)
  button "&Insert" at(52,184,44,14) use(?Insert)
  button "&Change" at(100,184,44,14) use(?Change)
  button "&Delete" at(148,184,44,14) use(?Delete)
  button "" at(4,202,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "" at(26,202,18,16) use(?Training) icon("training.ico") tip("Play training video")
  button "Close" at(160,202,46,16) use(?Close) std(close)
  button "Help" at(210,202,46,16) use(?Help)
end
# The Canadian federal settings (UpdatePRFedCanada).
window CANADA$WINDOW "Federal Tax Setup" at(0,0,420,278) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,MouseRight) help("html/SU_PR_Federal_Tax_Tables.htm")
  group "General Information" at(4,2,204,58) use(?GeneralGroup)
    prompt "Federal ID" at(10,14,100,10) use(?SYS:FedTaxID:Prompt)
    entry @s12 at(116,14,60,10) use(?SYS:FedTaxID)
    prompt "GL Withholding Account" at(10,28,100,10) use(?SYS:FederalTax:Prompt)
    entry @s12 at(116,28,60,10) use(?SYS:FederalTax) alrt(F2)
    button "..." at(178,28,12,10) use(?LookupFederalTax)
    prompt "Canada employment amount (maximum)" at(10,42,144,10) use(?SYS:CANEMPCREDIT:Prompt)
    entry @n9b at(156,42,40,10) use(?SYS:CANEMPCREDIT) tip("Canada Employment Credit")
  end
  group "Federal Tax Withholding Table" at(4,62,204,192) use(?TableGroup)
    list at(10,74,150,174) use(?List) vscroll format("84R(2)|M*~Minimum~L(2)@n-8@54R(2)|M*~Rate~L(2)@n8.2~%~@")
    button "&Insert" at(162,74,42,14) use(?Insert)
    button "&Change" at(162,90,42,14) use(?Change)
    button "&Delete" at(162,106,42,14) use(?Delete)
  end
  group "Canada Pension Plan" at(212,2,204,128) use(?CPPGroup)
    prompt "CPP Deducted Account" at(218,14,100,10) use(?SYS:SSDeduct:Prompt)
    entry @s12 at(320,14,70,10) use(?SYS:SSDeduct) alrt(F2) tip("Social Security (Canada Pension Plan) Deducted Account")
    button "..." at(392,14,12,10) use(?LookupSSDeduct)
    prompt "CPP Accrued Account" at(218,28,100,10) use(?SYS:SSAccrual:Prompt)
    entry @s12 at(320,28,70,10) use(?SYS:SSAccrual) alrt(F2) tip("Social Security (Canada Pension Plan) Accrued Account")
    button "..." at(392,28,12,10) use(?LookupSSAccrual)
    prompt "Contribution Rate" at(218,42,100,10) use(?SYS:SSRATE:Prompt)
    entry @n7.3~%~b at(320,42,70,10) use(?SYS:SSRATE)
    prompt "Maximum Earnings" at(218,56,100,10) use(?SYS:SSLIMIT:Prompt)
    entry @n9b at(320,56,70,10) use(?SYS:SSLIMIT)
    prompt "Annual Basic Exemption" at(218,70,100,10) use(?SYS:CPPBASICEXEMPTION:Prompt)
    entry @n9b at(320,70,70,10) use(?SYS:CPPBASICEXEMPTION)
    prompt "Base Contribution Rate" at(218,84,100,10) use(?SYS:CPPBASERATE:Prompt)
    entry @n7.3~%~b at(320,84,70,10) use(?SYS:CPPBASERATE) tip("The base CPP rate, credited; the rest of the contribution rate is deducted from income")
    prompt "CPP2 Contribution Rate" at(218,98,100,10) use(?SYS:CPP2RATE:Prompt)
    entry @n7.3~%~b at(320,98,70,10) use(?SYS:CPP2RATE) tip("Second additional CPP contribution (CPP2) rate")
    prompt "CPP2 Maximum Earnings" at(218,112,100,10) use(?SYS:CPP2LIMIT:Prompt)
    entry @n9b at(320,112,70,10) use(?SYS:CPP2LIMIT) tip("Earnings up to which CPP2 is contributed")
  end
  group "Employment Insurance" at(212,134,204,100) use(?EIGroup)
    prompt "EI Deducted Account" at(218,146,100,10) use(?SYS:MCDeduct:Prompt)
    entry @s12 at(320,146,70,10) use(?SYS:MCDeduct) alrt(F2) tip("Medicare (Canada Employment Insurance) Deducted Account")
    button "..." at(392,146,12,10) use(?LookupMCDeduct)
    prompt "EI Accrued Account" at(218,160,100,10) use(?SYS:MCAccrual:Prompt)
    entry @s12 at(320,160,70,10) use(?SYS:MCAccrual) alrt(F2) tip("Medicare (Canada Employment Insurance) Accrued Account")
    button "..." at(392,160,12,10) use(?LookupMCAccrual)
    prompt "Premium Rate" at(218,174,100,10) use(?SYS:MCRATE:Prompt)
    entry @n7.3~%~b at(320,174,70,10) use(?SYS:MCRATE)
    prompt "Maximum Insurable Earnings" at(218,188,100,10) use(?SYS:MCLIMIT:Prompt)
    entry @n9b at(320,188,70,10) use(?SYS:MCLIMIT)
    prompt "Employer Rate Multiplier" at(218,202,100,10) use(?SYS:EIEMPLOYERRATE:Prompt)
    entry @n4.1b at(320,202,70,10) use(?SYS:EIEMPLOYERRATE)
  end
  button "OK" at(258,258,50,16) use(?OK) default
  button "Cancel" at(312,258,50,16) use(?Cancel)
  button "Help" at(366,258,50,16) use(?Help)
end

# The union wage tables picker (BrowsePRUnTabl).
window UNTABL$QUICKWINDOW "Union Fringe Benefit Tables" at(0,0,320,200) font("Segoe UI",9) icon("pr.ico") resize alrt(F7) help("BrowsePRUnTabl")
  check "Display Job Specific Fringe Tables" at(4,4,160,10) use(?IncludeJob) values("1","0")
  list at(4,18,312,156) use(?List) vscroll format("32R(2)|M*~Table ID~@n_6@110L(2)|M*~Description~@s30@[40L(2)|M*~Union ID~@s10@110L(2)|M*~Name~@s30@]|M~Union ID & Name~")
  button "&Select" at(4,180,44,16) use(?Select)
  button "" at(52,180,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "Close" at(222,180,44,16) use(?Close) std(close)
  button "Help" at(272,180,44,16) use(?Help)
end
)TPL")

// ---- Payroll setup, second block: workers compensation and liability codes and their state rates,
// deductions, craft codes, other pay types, shifts, pay packages, localities, posting accounts and the
// payables settings of the federal payments. Same source module, registered under the same name.
CVN_WINDOW_TEMPLATES(cvnprset_codes, "cvnpr$cvnprset", R"TPL(
# The workers compensation and general liability code lists (BrowsePRWC, BrowsePRLiab), edited in place.
window CODES$QUICKWINDOW "Workers Compensation Craft Codes" at(0,0,260,220) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert)
  list at(4,4,252,176) use(?List) vscroll format("38L(2)|M*~ID~@s8@80L(2)|M*~Description~@s30@")
  button "&Select" at(4,184,44,14) use(?Select)
  button "&Insert" at(52,184,44,14) use(?Insert)
  button "&Change" at(100,184,44,14) use(?Change)
  button "&Delete" at(148,184,44,14) use(?Delete)
  button "" at(4,202,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "Close" at(160,202,46,16) use(?Close) std(close)
  button "Help" at(210,202,46,16) use(?Help)
end

# One rate row of a state (UpdatePRStWC, UpdatePRStLiab).
window STRATE$WINDOW "Workers Comp Rate" at(0,0,240,130) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("html/SU_PR_Tax_Tables.htm#su_workers_comp_tab_insert_or_change_a_workers_comp_or_liability_rate_screen")
  prompt "Workers Comp Code" at(6,8,80,10) use(?CodePrompt)
  entry @s8 at(90,8,50,10) use(?Code) alrt(F2)
  button "..." at(142,8,12,10) use(?LookupCode)
  prompt "Code Description:" at(6,22,80,10) use(?DescriptionPrompt)
  string @s30 at(90,22,140,10) use(?CodeDescription)
  string "" at(6,36,80,10) use(?STATECODEPROMPT)
  entry @s20 at(90,36,90,10) use(?StateCode)
  prompt "Employer Rate" at(6,52,80,10) use(?EmployerPrompt)
  entry @n10.5~%~b at(90,52,60,10) use(?EmployerRate)
  prompt "Employee Rate" at(6,66,80,10) use(?EmployeePrompt)
  entry @n10.5~%~b at(90,66,60,10) use(?EmployeeRate)
  button "OK" at(76,108,50,16) use(?OK) default
  button "Cancel" at(130,108,50,16) use(?Cancel)
  button "Help" at(184,108,50,16) use(?Help)
end

# Every rate row of every state, read only (BrowsePRWCState, BrowsePRLBState).
window STRATES$QUICKWINDOW "Lookup State Workers Comp Rates" at(0,0,300,200) font("Segoe UI",9) icon("pr.ico") resize alrt(F7)
  list at(4,4,292,170) use(?List) vscroll format("26L(2)|M~State~@s2@40L(2)|M~WC Craft~@s8@80L(2)|M~State WC Code~@s20@[39R(2)|M~Employer~@n10.3@56R(2)|M~Employee~@n10.3@]|~Rates~")
  button "" at(4,180,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "Close" at(250,180,46,16) use(?Close) std(close)
end

# Raising or lowering every rate of a state (IncreaseStateWC, IncreaseStateLB).
window INCREASE$WINDOW "Modify Workers Comp Rates" at(0,0,300,220) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  option "Operation to Perform" at(4,2,150,36) use(?INCREASEDECREASE)
    radio "Increase all rates by" at(10,12,120,10) use(?IncreaseRadio) value("Increase")
    radio "Decrease all rates by" at(10,24,120,10) use(?DecreaseRadio) value("Decrease")
  end
  entry @n10.5~%~ at(160,18,60,10) use(?RATE)
  button "Calculate" at(226,16,60,14) use(?Calculate)
  list at(4,42,292,150) use(?List) vscroll format("39L(2)|M*~WC Craft~@s8@[45R(2)|M*~Current~@n10.5~%~b@45R(2)|M*~New~@n10.5~%~b@]|~Employer-Paid Rate~[45R(2)|M*~Current~@n10.5~%~b@45R(2)|M*~New~@n10.5~%~b@]|~Employee-Paid Rate~")
  button "&OK" at(190,198,50,16) use(?OK) default
  button "&Cancel" at(244,198,50,16) use(?Cancel)
end

# A deduction or an employer accrual (UpdatePRDed): the page of the row's kind is shown.
window DED$WINDOW "Standard Deductions" at(0,0,440,400) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,MouseRight) help("html/SU_PR_Standard_Deductions.htm#su_insert_or_change_a_standard_deduction")
  option "" at(4,2,300,14) use(?PRD:SeparateAPLineItems)
    radio "Standard Deduction" at(10,4,90,10) use(?KindDeduction) value("0")
    radio "Employer Accrual" at(110,4,90,10) use(?KindAccrual) value("1")
  end
  group "General Deduction Information" at(4,18,214,188) use(?DedGeneral)
    prompt "Deduction Number" at(10,30,80,10) use(?PRD:DedNumber:Prompt)
    entry @n3 at(96,30,30,10) use(?PRD:DedNumber)
    prompt "Description" at(10,44,80,10) use(?PRD:Description:Prompt)
    entry @s25 at(96,44,110,10) use(?PRD:Description) alrt(Ctrl+MouseLeft)
    prompt "Abbreviation" at(10,58,80,10) use(?PRD:Abbreviation:Prompt)
    entry @s6 at(96,58,40,10) use(?PRD:Abbreviation) alrt(Ctrl+MouseLeft)
    prompt "GL Account" at(10,72,80,10) use(?PRD:GLAccount:Prompt)
    entry @s12 at(96,72,60,10) use(?PRD:GLAccount) alrt(F2)
    button "..." at(158,72,12,10) use(?LookupGLAccount)
    prompt "Type" at(10,86,80,10) use(?PRD:Type:Prompt)
    droplist at(96,86,100,10) use(?PRD:Type) from("Flat Amount|Percent of Gross|Percent of Net|Amount per Hour")
    prompt "Limit Based On" at(10,100,80,10) use(?PRD:LimitBase:Prompt)
    droplist at(96,100,100,10) use(?PRD:LimitBase) from("Gross Wage|Deduction") tip("Gross: the deduction stops when year-to-date gross pay reaches the limit; Deduction: when the amount deducted reaches it")
    prompt "Default Limit" at(10,114,80,10) use(?PRD:Limit:Prompt)
    entry @n13.2b at(96,114,60,10) use(?PRD:Limit)
    check "Treat deduction limit as a remaining balance" at(10,128,200,10) use(?PRD:ReduceLimit) values("1","0") tip("The limit is reduced by the amount of the deduction each pay period")
    prompt "W2 Box 12 Type" at(10,142,80,10) use(?Box12Prompt)
    droplist at(96,142,110,10) use(?Box12Description) from("None|A|B|C|D  401(k)|E  403(b)|F  408(k)(6)|G  457(b)|H  501(c)(18)(D)|J  Nontaxable sick pay|K|L|M|N|P|Q|R  MSA|S  408(p)|T|V|W  HSA|Y|Z|AA Roth 401(k)|BB Roth 403(b)|DD Health Coverage|EE Roth 457(b)")
    check "Certified Payroll Assessment" at(10,158,200,10) use(?PRD:CertPRAssessment) values("1","0")
    check "Direct Deposit Deduction" at(10,172,200,10) use(?PRD:DirectDeposit) values("1","0")
    check "Section 125 Deduction" at(10,186,200,10) use(?PRD:Section125) values("1","0")
  end
  group "Payment of Deducted Amounts" at(4,208,214,68) use(?DedPayment)
    prompt "Vendor ID" at(10,220,60,10) use(?PRD:VendorID:Prompt)
    entry @n_8b at(76,220,50,10) use(?PRD:VendorID) alrt(F2)
    button "..." at(128,220,12,10) use(?LookupVendor)
    prompt "Batch ID" at(10,234,60,10) use(?PRD:APBatchID:Prompt)
    entry @n_6b at(76,234,50,10) use(?PRD:APBatchID) alrt(F2)
    button "..." at(128,234,12,10) use(?LookupBatch)
    option "If invoice already exists in batch:" at(10,246,200,28) use(?PRD:APCreateNew)
      radio "Add a Line Item" at(16,258,80,10) use(?APAddLine) value("0")
      radio "Create a New Invoice" at(100,258,100,10) use(?APNewInvoice) value("1")
    end
  end
  group "Exempt From The Following:" at(222,18,214,80) use(?DedExempt)
    check "Federal Tax" at(228,30,100,10) use(?PRD:ExemptFedTax) values("1","0")
    check "Social Security" at(228,42,100,10) use(?PRD:ExemptSS) values("1","0")
    check "Medicare" at(228,54,100,10) use(?PRD:ExemptMC) values("1","0")
    check "Federal Unemployment" at(228,66,100,10) use(?PRD:ExemptFedUnemp) values("1","0")
    check "State Tax" at(228,78,100,10) use(?PRD:ExemptStateTax) values("1","0")
    check "State Unemployment" at(332,30,100,10) use(?PRD:ExemptStateUnemp) values("1","0")
    check "Workers Comp" at(332,42,100,10) use(?PRD:ExemptWorkComp) values("1","0")
    check "General Liability" at(332,54,100,10) use(?PRD:ExemptLiability) values("1","0")
    check "Local Tax" at(332,66,100,10) use(?PRD:ExemptLocalTax) values("1","0")
    check "Disability Insurance" at(332,78,100,10) use(?PRD:ExemptDisability) values("1","0")
  end
  group "Employer Match" at(222,100,214,176) use(?DedMatch)
    check "Employer Match" at(228,112,100,10) use(?PRD:EmployerMatch) values("1","0")
    prompt "Match Amount" at(228,126,60,10) use(?PRD:MatchPercent:Prompt)
    entry @n6.1b at(292,126,40,10) use(?PRD:MatchPercent)
    prompt "% of Deduction" at(336,126,60,10) use(?MatchPercentUnit)
    prompt "Match Limit" at(228,140,60,10) use(?PRD:MatchLimit:Prompt)
    entry @n13.2b at(292,140,60,10) use(?PRD:MatchLimit)
    prompt "$" at(356,140,10,10) use(?MatchLimitUnit)
    option "Match Limit Base" at(228,152,200,24) use(?PRD:MatchLimitBase)
      radio "Percent of Gross" at(234,162,80,10) use(?MatchPercentOfGross) value("0")
      radio "Dollar Amount" at(320,162,80,10) use(?MatchDollarAmount) value("1")
    end
    prompt "GL Account" at(228,180,60,10) use(?PRD:MatchGLAccount:Prompt)
    entry @s12 at(292,180,60,10) use(?PRD:MatchGLAccount) alrt(F2)
    button "..." at(354,180,12,10) use(?LookupMatchGLAccount)
    string "Payment of Matched Amounts" at(228,196,200,10) use(?MatchPaymentHeader)
    prompt "Vendor ID" at(228,208,60,10) use(?PRD:MatchVendorID:Prompt)
    entry @n_8b at(292,208,50,10) use(?PRD:MatchVendorID) alrt(F2)
    button "..." at(344,208,12,10) use(?LookupMatchVendor)
    prompt "Batch ID" at(228,222,60,10) use(?PRD:MatchAPBatchID:Prompt)
    entry @n_6b at(292,222,50,10) use(?PRD:MatchAPBatchID) alrt(F2)
    button "..." at(344,222,12,10) use(?LookupMatchBatch)
    option "If invoice already exists in batch:" at(228,236,200,28) use(?PRD:MatchAPCreateNew)
      radio "Add a Line Item" at(234,248,80,10) use(?MatchAddLine) value("0")
      radio "Create a New Invoice" at(318,248,100,10) use(?MatchNewInvoice) value("1")
    end
  end
  group "General Accrual Information" at(4,18,214,100) use(?AccGeneral) hide
    prompt "Accrual Number" at(10,30,80,10) use(?AccNumberPrompt)
    entry @n3 at(96,30,30,10) use(?AccDedNumber)
    prompt "Description" at(10,44,80,10) use(?AccDescriptionPrompt)
    entry @s25 at(96,44,110,10) use(?AccDescription)
    prompt "Abbreviation" at(10,58,80,10) use(?AccAbbreviationPrompt)
    entry @s6 at(96,58,40,10) use(?AccAbbreviation)
    prompt "GL Account" at(10,72,80,10) use(?AccGLAccountPrompt)
    entry @s12 at(96,72,60,10) use(?AccGLAccount) alrt(F2)
    button "..." at(158,72,12,10) use(?LookupAccGLAccount)
    prompt "W2 Box 12 Type" at(10,86,80,10) use(?AccBox12Prompt)
    droplist at(96,86,110,10) use(?AccBox12Description) from("None|A|B|C|D  401(k)|E  403(b)|F  408(k)(6)|G  457(b)|H  501(c)(18)(D)|J  Nontaxable sick pay|K|L|M|N|P|Q|R  MSA|S  408(p)|T|V|W  HSA|Y|Z|AA Roth 401(k)|BB Roth 403(b)|DD Health Coverage|EE Roth 457(b)")
  end
  group "Payment of Accrued Amounts" at(4,120,214,68) use(?AccPayment) hide
    prompt "Vendor ID" at(10,132,60,10) use(?AccVendorPrompt)
    entry @n_8b at(76,132,50,10) use(?AccMatchVendorID) alrt(F2)
    button "..." at(128,132,12,10) use(?LookupAccVendor)
    prompt "Batch ID" at(10,146,60,10) use(?AccBatchPrompt)
    entry @n_6b at(76,146,50,10) use(?AccMatchAPBatchID) alrt(F2)
    button "..." at(128,146,12,10) use(?LookupAccBatch)
    option "If invoice already exists in batch:" at(10,158,200,28) use(?AccMatchAPCreateNew)
      radio "Add a Line Item" at(16,170,80,10) use(?AccAddLine) value("0")
      radio "Create a New Invoice" at(100,170,100,10) use(?AccNewInvoice) value("1")
    end
  end
  group "Exempt From The Following" at(222,18,214,80) use(?AccExempt) hide
    check "Federal Tax" at(228,30,100,10) use(?AccExemptFedTax) values("1","0")
    check "Social Security" at(228,42,100,10) use(?AccExemptSS) values("1","0")
    check "Medicare" at(228,54,100,10) use(?AccExemptMC) values("1","0")
    check "Federal Unemployment" at(228,66,100,10) use(?AccExemptFedUnemp) values("1","0")
    check "State Tax" at(228,78,100,10) use(?AccExemptStateTax) values("1","0")
    check "State Unemployment" at(332,30,100,10) use(?AccExemptStateUnemp) values("1","0")
    check "Workers Comp" at(332,42,100,10) use(?AccExemptWorkComp) values("1","0")
    check "General Liability" at(332,54,100,10) use(?AccExemptLiability) values("1","0")
    check "Local Tax" at(332,66,100,10) use(?AccExemptLocalTax) values("1","0")
    check "Disability Insurance" at(332,78,100,10) use(?AccExemptDisability) values("1","0")
  end
  group "State Tax by State" at(4,278,432,96) use(?DedStates)
    string "A state whose tax treats this deduction otherwise than the State Tax box above:" at(10,290,420,10) use(?StateRulesNote)
    list at(10,302,160,66) use(?StateRules) vscroll format("40L(2)|M~State~@s2@80L(2)|M~State Tax~@s12@")
    prompt "State" at(180,304,40,10) use(?StateRuleState:Prompt)
    entry @s2 at(224,304,24,10) use(?StateRuleState)
    check "Exempt from this state's tax" at(180,318,150,10) use(?StateRuleExempt) values("1","0")
    button "&Set" at(180,334,50,14) use(?SetStateRule)
    button "&Remove" at(234,334,50,14) use(?RemoveStateRule)
  end
  button "OK" at(276,380,50,16) use(?OK) default
  button "Cancel" at(330,380,50,16) use(?Cancel)
  button "Help" at(384,380,50,16) use(?Help)
end

# The deduction list and picker (BrowsePRDed).
window DEDS$QUICKWINDOW "Standard Deductions / Employer Accruals" at(0,0,340,220) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/SU_PR_Standard_Deductions.htm")
  list at(4,4,332,176) use(?List) vscroll format("20R(2)|M*~#~@n3@70L(2)|M*~Type~@s20@100L(2)|M*~Description~@s25@30L(2)|M*~Abbrev~@s6@50L(2)|M*~GL Account~@s10@")
  button "" at(4,184,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "&Select" at(26,184,44,14) use(?Select)
  button "&Insert" at(74,184,44,14) use(?Insert)
  button "&Change" at(122,184,44,14) use(?Change)
  button "&Delete" at(170,184,44,14) use(?Delete)
  button "Close" at(240,202,46,16) use(?Close) std(close)
  button "Help" at(290,202,46,16) use(?Help)
end

# The localities the program carries for a state, added from State Setup's Local Taxes tab (CarriedLocalities).
window CARRIEDLOCALS$WINDOW "Carried Localities" at(0,0,420,236) font("Segoe UI",9) icon("pr.ico") resize alrt(F7)
  text at(4,4,412,26) use(?Prompt) readonly
  list at(4,34,412,164) use(?List) vscroll format("34L(2)|M~Locality~@s5@96L(2)|M~Locality Name~@s20@46L(2)|M~Effective~@s10@400L(2)|M~Publication~@s200@")
  button "&Add" at(310,212,50,16) use(?Add) default
  button "Close" at(366,212,50,16) use(?Close)
end

# The employees that hold a deduction (DisplayEmpQ).
window EMPQ$WINDOW "Cannot Delete Deduction" at(0,0,260,170) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  button "" at(4,4,20,20) use(?Exclamation) icon("exclamation.ico") skip
  text at(28,4,228,24) use(?Prompt) readonly
  list at(4,30,252,112) use(?List) vscroll format("30R(2)*@n6@200L(2)*@s50@")
  button "OK" at(206,148,50,16) use(?OK) default
end

# The certified payroll craft codes (BrowsePRCert, UpdatePRCert).
window CERTS$QUICKWINDOW "Certified Codes" at(0,0,260,220) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/PR_Certified_Payroll_Codes.htm")
  list at(4,4,252,176) use(?List) vscroll format("50L(2)|M*~Certified Code~@s8@120L(2)|M*~Description~@s30@")
  button "&Select" at(4,184,44,14) use(?Select)
  button "&Insert" at(52,184,44,14) use(?Insert)
  button "&Change" at(100,184,44,14) use(?Change)
  button "&Delete" at(148,184,44,14) use(?Delete)
  button "" at(4,202,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "Close" at(160,202,46,16) use(?Close) std(close)
  button "Help" at(210,202,46,16) use(?Help)
end
window CERT$WINDOW "Update the PRCert File" at(0,0,230,140) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("html/PR_Certified_Payroll_Codes.htm#pr_insert_or_change_a_certified_payroll_code")
  prompt "Certified Code" at(6,8,70,10) use(?PRC:CertifiedID:Prompt)
  entry @s8 at(80,8,50,10) use(?PRC:CertifiedID)
  prompt "Description" at(6,22,70,10) use(?PRC:Description:Prompt)
  entry @s30 at(80,22,140,10) use(?PRC:Description) alrt(Ctrl+MouseLeft)
  group "Default Rates for Timesheet Entry" at(6,36,218,60) use(?RatesGroup)
    prompt "Regular Rate" at(12,48,70,10) use(?PRC:RegularRate:Prompt)
    entry @n10.3b at(90,48,60,10) use(?PRC:RegularRate)
    prompt "Overtime Rate" at(12,62,70,10) use(?PRC:OvertimeRate:Prompt)
    entry @n10.3b at(90,62,60,10) use(?PRC:OvertimeRate)
    prompt "Premium Rate" at(12,76,70,10) use(?PRC:PremiumRate:Prompt)
    entry @n10.3b at(90,76,60,10) use(?PRC:PremiumRate)
  end
  button "OK" at(66,118,50,16) use(?OK) default
  button "Cancel" at(120,118,50,16) use(?Cancel)
  button "Help" at(174,118,50,16) use(?Help)
end

# The other pay types (BrowsePROther, UpdatePROther).
window OTHERS$QUICKWINDOW "Other Pay Types" at(0,0,240,220) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/SU_PR_Other_Pay_Types.htm")
  list at(4,4,232,176) use(?List) vscroll format("160L(2)|M*~Other Pay Description~@s40@")
  button "&Select" at(4,184,44,14) use(?Select)
  button "&Insert" at(52,184,44,14) use(?Insert)
  button "&Change" at(100,184,44,14) use(?Change)
  button "&Delete" at(148,184,44,14) use(?Delete)
  button "" at(4,202,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "" at(26,202,18,16) use(?Training) icon("training.ico") tip("Play training video")
  button "Close" at(140,202,46,16) use(?Close) std(close)
  button "Help" at(190,202,46,16) use(?Help)
end
window OTHER$WINDOW "Update the PROther File" at(0,0,440,300) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,MouseRight) help("html/SU_PR_Other_Pay_Types.htm#su_spopt_inserting_or_adding_an_other_pay_type")
  prompt "Description" at(6,6,60,10) use(?PRO:Description:Prompt)
  entry @s40 at(70,6,160,10) use(?PRO:Description) alrt(Ctrl+MouseLeft)
  prompt "G/L Account" at(6,20,60,10) use(?PRO:GLAccount:Prompt)
  entry @s12 at(70,20,60,10) use(?PRO:GLAccount) alrt(F2)
  button "..." at(132,20,12,10) use(?LookupGLAccount)
  option "Other Pay Type" at(240,2,190,28) use(?PRO:TimesheetType)
    radio "Taxable Other Pay" at(246,14,80,10) use(?TypeTaxable) value("3")
    radio "Non-Taxable Other Pay" at(330,14,96,10) use(?TypeNonTaxable) value("4")
  end
  group "Timesheet Entry Defaults" at(4,34,214,154) use(?DefaultsGroup)
    prompt "Tax State" at(10,46,90,10) use(?PRO:TaxState:Prompt)
    droplist at(104,46,40,10) use(?PRO:TaxState) from("None|#No|AB|AL|AK|AZ|AR|BC|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|MB|ME|MD|MA|MI|MN|MS|MO|MT|NB|NE|NL|NS|NT|NU|NV|NH|NJ|NM|NY|NC|ND|OH|OK|ON|OR|PA|PE|PR|QC|RI|SC|SD|SK|TN|TX|UT|VT|VA|WA|WV|WI|WY|YT|OS")
    prompt "Unemployment State" at(10,60,90,10) use(?PRO:UnempState:Prompt)
    droplist at(104,60,40,10) use(?PRO:UnempState) from("None|#No|AB|AL|AK|AZ|AR|BC|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|MB|ME|MD|MA|MI|MN|MS|MO|MT|NB|NE|NL|NS|NT|NU|NV|NH|NJ|NM|NY|NC|ND|OH|OK|ON|OR|PA|PE|PR|QC|RI|SC|SD|SK|TN|TX|UT|VT|VA|WA|WV|WI|WY|YT|OS")
    prompt "Locality 1" at(10,74,90,10) use(?PRO:Locality1:Prompt)
    entry @s5 at(104,74,40,10) use(?PRO:Locality1) alrt(F2)
    button "..." at(146,74,12,10) use(?LookupLocality1)
    prompt "Locality 2" at(10,88,90,10) use(?PRO:Locality2:Prompt)
    entry @s5 at(104,88,40,10) use(?PRO:Locality2) alrt(F2)
    button "..." at(146,88,12,10) use(?LookupLocality2)
    prompt "Workers Comp Code" at(10,102,90,10) use(?PRO:WCompCode:Prompt)
    entry @s8 at(104,102,50,10) use(?PRO:WCompCode) alrt(F2)
    button "..." at(156,102,12,10) use(?LookupWCompCode)
    prompt "Workers Comp State" at(10,116,90,10) use(?PRO:WCState:Prompt)
    droplist at(104,116,40,10) use(?PRO:WCState) from("None|#No|AB|AL|AK|AZ|AR|BC|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|MB|ME|MD|MA|MI|MN|MS|MO|MT|NB|NE|NL|NS|NT|NU|NV|NH|NJ|NM|NY|NC|ND|OH|OK|ON|OR|PA|PE|PR|QC|RI|SC|SD|SK|TN|TX|UT|VT|VA|WA|WV|WI|WY|YT|OS")
    prompt "General Liability Code" at(10,130,90,10) use(?PRO:LiabCode:Prompt)
    entry @s8 at(104,130,50,10) use(?PRO:LiabCode) alrt(F2)
    button "..." at(156,130,12,10) use(?LookupLiabCode)
    prompt "General Liability State" at(10,144,90,10) use(?PRO:LBState:Prompt)
    droplist at(104,144,40,10) use(?PRO:LBState) from("None|#No|AB|AL|AK|AZ|AR|BC|CA|CO|CT|DE|DC|FL|GA|HI|ID|IL|IN|IA|KS|KY|LA|MB|ME|MD|MA|MI|MN|MS|MO|MT|NB|NE|NL|NS|NT|NU|NV|NH|NJ|NM|NY|NC|ND|OH|OK|ON|OR|PA|PE|PR|QC|RI|SC|SD|SK|TN|TX|UT|VT|VA|WA|WV|WI|WY|YT|OS")
    prompt "Certified Code" at(10,158,90,10) use(?PRO:CertID:Prompt)
    entry @s8 at(104,158,50,10) use(?PRO:CertID) alrt(F2)
    button "..." at(156,158,12,10) use(?LookupCertID)
    prompt "Fringe Benefit Table" at(10,172,90,10) use(?PRO:FringeTable:Prompt)
    entry @n6b at(104,172,40,10) use(?PRO:FringeTable) alrt(F2) tip("Union Table Identification Number")
    button "..." at(146,172,12,10) use(?LookupFringeTable)
  end
  group "Exempt from the following:" at(222,34,214,80) use(?ExemptGroup)
    check "Federal Tax" at(228,46,100,10) use(?PRO:ExemptFedTax) values("1","0")
    check "State Tax" at(228,58,100,10) use(?PRO:ExemptStateTax) values("1","0")
    check "Local Tax" at(228,70,100,10) use(?PRO:ExemptLocalTax) values("1","0")
    check "Social Security" at(228,82,100,10) use(?PRO:ExemptSocialSecurity) values("1","0")
    check "Medicare" at(228,94,100,10) use(?PRO:ExemptMedicare) values("1","0")
    check "Federal Unemployment" at(332,46,100,10) use(?PRO:ExemptFUTA) values("1","0")
    check "State Unemployment" at(332,58,100,10) use(?PRO:ExemptSUTA) values("1","0")
    check "State Disability" at(332,70,100,10) use(?PRO:ExemptSDI) values("1","0")
    check "Workers Comp" at(332,82,100,10) use(?PRO:ExemptWComp) values("1","0")
    check "General Liability" at(332,94,100,10) use(?PRO:ExemptLiability) values("1","0")
  end
  option "Special Pay Considerations" at(222,116,214,46) use(?PRO:SpecialType)
    radio "No Special Withholding Considerations" at(228,126,200,10) use(?SpecialN) value("N")
    radio "Calculate Withholding based on Projected Wages" at(228,138,200,10) use(?SpecialC) value("C")
    radio "Specify Withholding Amount" at(228,150,200,10) use(?SpecialS) value("S")
  end
  check "DO NOT Calculate Union Fringe Benefits" at(222,166,210,10) use(?PRO:NoFringes) values("1","0")
  check "DO NOT Calculate Standard Deductions" at(222,178,210,10) use(?PRO:NoDeductions) values("1","0")
  check "DO NOT Accrue Vacation" at(222,190,210,10) use(?PRO:NoVacation) values("1","0")
  check "DO NOT Accrue Sick Pay" at(222,202,210,10) use(?PRO:NoSickPay) values("1","0")
  check "DO NOT Accrue Pension Pay" at(222,214,210,10) use(?PRO:NoPension) values("1","0")
  button "OK" at(276,278,50,16) use(?OK) default
  button "Cancel" at(330,278,50,16) use(?Cancel)
  button "Help" at(384,278,50,16) use(?Help)
end

# The shift differentials (BrowsePRShift, UpdatePRShift).
window SHIFTS$QUICKWINDOW "Shift Differentials" at(0,0,260,210) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("BrowseShift")
  list at(4,4,252,176) use(?List) vscroll format("30L(2)|M*~Shift ID~@s5@200L(2)|M*~Description~@s50@")
  button "&Insert" at(4,186,44,16) use(?Insert)
  button "&Change" at(52,186,44,16) use(?Change)
  button "&Delete" at(100,186,44,16) use(?Delete)
  button "&Select" at(156,186,46,16) use(?Select)
  button "&Close" at(210,186,46,16) use(?Close) std(close)
end
window SHIFT$WINDOW "Form PRShift" at(0,0,260,150) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("UpdatePRShift")
  prompt "Shift ID" at(6,8,70,10) use(?PRSH:ShiftID:Prompt)
  entry @s5 at(110,8,40,10) use(?PRSH:ShiftID)
  prompt "Description" at(6,22,70,10) use(?PRSH:Description:Prompt)
  entry @s50 at(110,22,140,10) use(?PRSH:Description) alrt(Ctrl+MouseLeft)
  option "Wage Adjustment Type" at(4,36,254,24) use(?PRSH:Type)
    radio "Additional Amount per Hour" at(8,46,106,10) use(?Type0) value("0")
    radio "Additional Percent" at(116,46,74,10) use(?Type1) value("1")
    radio "Flat Hourly Rate" at(190,46,66,10) use(?Type2) value("2")
  end
  prompt "Amount to Add to Regular Rate" at(4,66,106,10) use(?PRSH:RegularAmount:Prompt)
  entry @n-10.2b at(110,66,60,10) use(?PRSH:RegularAmount)
  prompt "Amount to Add to Overtime Rate" at(4,80,106,10) use(?PRSH:OvertimeAmount:Prompt)
  entry @n-10.2b at(110,80,60,10) use(?PRSH:OvertimeAmount)
  prompt "Amount to Add to Premium Rate" at(4,94,106,10) use(?PRSH:PremiumAmount:Prompt)
  entry @n-10.2b at(110,94,60,10) use(?PRSH:PremiumAmount)
  prompt "Percent" at(6,66,100,10) use(?PRSH:Percent:Prompt) hide
  entry @n10.4~%~b at(110,66,60,10) use(?PRSH:Percent) hide
  button "&OK" at(150,128,50,16) use(?OK) default tip("Accept data and close the window")
  button "&Cancel" at(204,128,50,16) use(?Cancel) tip("Cancel operation")
end

# The pay packages (BrowsePRPayPak, UpdatePRPayPak, UpdatePRPayItm).
window PAYPAKS$QUICKWINDOW "Pay Packages" at(0,0,280,210) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert) help("html/PR_Pay_Packages")
  list at(4,4,272,176) use(?List) vscroll format("40R(2)|M*~Package ID~@n8@200L(2)|M*~Description~@s50@")
  button "&Insert" at(4,186,40,16) use(?Insert) tip("Insert a Record")
  button "&Change" at(46,186,40,16) use(?Change) tip("Change the Record")
  button "&Delete" at(88,186,40,16) use(?Delete) tip("Delete the Record")
  button "&Select" at(130,186,40,16) use(?Select)
  button "&Close" at(190,186,40,16) use(?Close) std(close) tip("Close Window")
  button "&Help" at(234,186,40,16) use(?Help) tip("See Help Window")
end
window PAYPAK$WINDOW "Pay Package" at(0,0,320,210) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,Insert,MouseRight) help("html/PR_Pay_Packages")
  prompt "Pay Package Description" at(6,8,90,10) use(?PRPP:Description:Prompt)
  entry @s50 at(100,8,210,10) use(?PRPP:Description)
  list at(6,24,250,156) use(?List) vscroll format("180L(2)|M*~Pay Item Description~@s50@80L(2)|M*~Rate~@s20@")
  button "&Insert" at(262,24,50,14) use(?Insert)
  button "&Change" at(262,40,50,14) use(?Change)
  button "&Delete" at(262,56,50,14) use(?Delete)
  button "&OK" at(154,188,50,16) use(?OK) default
  button "&Cancel" at(208,188,50,16) use(?Cancel)
  button "&Help" at(262,188,50,16) use(?Help)
end
window PAYITM$WINDOW "Changing a Pay Item" at(0,0,300,240) font("Segoe UI",9) icon("pr.ico") resize alrt(F7,MouseRight) help("html/PR_Pay_Packages.htm")
  prompt "Description" at(6,8,80,10) use(?PRPI:Description:Prompt)
  entry @s50 at(90,8,200,10) use(?PRPI:Description)
  prompt "Unit Name" at(6,22,80,10) use(?PRPI:UnitName:Prompt)
  droplist at(90,22,60,10) use(?PRPI:UnitName) from("Hour|Day|Week|Mile")
  prompt "Rate per Hour" at(6,36,80,10) use(?PRPI:Rate:Prompt)
  entry @n10.3b at(90,36,60,10) use(?PRPI:Rate)
  prompt "Pay Type" at(6,50,80,10) use(?PayTypePrompt)
  list at(90,50,200,80) use(?PAYTYPELIST) vscroll format("240L(2)@s60@")
  prompt "Default Detail Type" at(6,136,80,10) use(?PRPI:DetailType:Prompt)
  droplist at(90,136,70,10) use(?PRPI:DetailType) from("G/L Account|Job")
  prompt "Default Account" at(6,150,80,10) use(?PRPI:GLAccount:Prompt) hide
  entry @s12 at(90,150,60,10) use(?PRPI:GLAccount) alrt(F2) hide
  button "..." at(152,150,12,10) use(?LookupGLAccount) hide
  prompt "Default Job" at(6,164,80,10) use(?PRPI:JobID:Prompt) hide
  entry @s10 at(90,164,60,10) use(?PRPI:JobID) alrt(F2) hide
  button "..." at(152,164,12,10) use(?LookupJobID) hide
  prompt "Default Cost Code" at(6,178,80,10) use(?PRPI:CostCode:Prompt) hide
  entry @s14 at(90,178,70,10) use(?PRPI:CostCode) alrt(F2) hide
  button "..." at(162,178,12,10) use(?LookupCostCode) hide
  button "&OK" at(134,218,50,16) use(?OK) default
  button "&Cancel" at(188,218,50,16) use(?Cancel)
  button "&Help" at(242,218,50,16) use(?Help)
end

# One locality of a state (UpdatePRLocal) and the locality picker (BrowsePRLocal).
window LOCAL$WINDOW "Locality" at(0,0,480,292) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,MouseRight) help("html/SU_PR_Tax_Tables.htm#su_insert_or_change_a_locality_screen")
  group "Locality Information" at(4,2,220,220) use(?InfoGroup)
    prompt "Locality ID" at(10,14,90,10) use(?PRLO:LocalID:Prompt)
    entry @s5 at(104,14,40,10) use(?PRLO:LocalID) tip("Locality")
    prompt "Locality Name" at(10,28,90,10) use(?PRLO:LocalName:Prompt)
    entry @s20 at(104,28,100,10) use(?PRLO:LocalName) alrt(Ctrl+MouseLeft) tip("Locality Name")
    prompt "Identification Number" at(10,42,90,10) use(?PRLO:TaxID:Prompt)
    entry @s15 at(104,42,80,10) use(?PRLO:TaxID) tip("Local Tax Identification Number")
    prompt "Withholding Account" at(10,56,90,10) use(?PRLO:WithholdingAccount:Prompt)
    entry @s12 at(104,56,60,10) use(?PRLO:WithholdingAccount) alrt(F2) tip("G/L Account for Local Withholding")
    button "..." at(166,56,12,10) use(?LookupWithholding)
    check "Tax Table is Cumulative" at(10,70,140,10) use(?PRLO:Cumulative) values("1","0") tip("Indicate whether tax tables for this state are Cumulative")
    option "Tax Base" at(10,84,200,48) use(?PRLO:TaxBase) tip("Indicate whether the tax is based on Gross Pay, Federal Tax, State Tax, the state's wages less the employee's state exemptions, or the state's wages")
      radio "Gross Pay" at(16,94,60,10) use(?TaxBaseGross) value("G")
      radio "Federal Tax" at(78,94,60,10) use(?TaxBaseFederal) value("F")
      radio "State Tax" at(140,94,60,10) use(?TaxBaseState) value("S")
      radio "State Wages less Exemptions" at(16,106,150,10) use(?TaxBaseStateLessExemptions) value("E")
      radio "State Wages" at(16,118,150,10) use(?TaxBaseStateWages) value("W")
    end
    check "Do Not Withhold State Taxes" at(10,136,140,10) use(?PRLO:NoStateTax) values("1","0")
    option "Type of Tax" at(10,150,200,60) use(?PRLO:TaxType)
      radio "City Income Tax" at(16,160,150,10) use(?TaxTypeCity) value("1")
      radio "County Income Tax" at(16,172,150,10) use(?TaxTypeCounty) value("2")
      radio "School District Income Tax" at(16,184,150,10) use(?TaxTypeSchool) value("3")
      radio "Other" at(16,196,150,10) use(?TaxTypeOther) value("0")
    end
  end
  group "Tax Withholding Table" at(228,2,248,140) use(?TableGroup)
    list at(234,14,180,124) use(?List) vscroll format("54R(2)|M~Minimum~@n-9@50R(2)|M~Rate~@n9.4~%~b@70R(2)|M~Tax on Minimum~@n-14.2b@") tip("Minimum of Range; the published tax on the minimum where the locality prints one")
    button "&Insert" at(418,14,52,14) use(?Insert)
    button "&Change" at(418,30,52,14) use(?Change)
    button "&Delete" at(418,46,52,14) use(?Delete)
  end
  group "Payment of Tax Withholdings" at(228,144,248,78) use(?PaymentGroup)
    prompt "Vendor ID" at(234,156,50,10) use(?PRLO:TaxVendorID:Prompt)
    entry @n_6b at(288,156,50,10) use(?PRLO:TaxVendorID) alrt(F2)
    button "..." at(340,156,12,10) use(?LookupVendor)
    prompt "Batch ID" at(234,170,50,10) use(?PRLO:TaxBatch:Prompt)
    entry @n_6b at(288,170,50,10) use(?PRLO:TaxBatch) alrt(F2)
    button "..." at(340,170,12,10) use(?LookupBatch)
    option "If invoice already exists in batch:" at(234,182,176,36) use(?PRLO:TaxCreateNew)
      radio "Add a Line Item" at(240,194,100,10) use(?AddLine) value("0")
      radio "Create a New Invoice" at(240,206,100,10) use(?NewInvoice) value("1")
    end
  end
  group "Employee's Locality Certificate (annual amounts)" at(4,226,472,40) use(?CertificateGroup)
    prompt "Each Exemption" at(10,240,60,10) use(?PRLO:ExemptionAmount:Prompt)
    entry @n-12.2b at(72,240,60,10) use(?PRLO:ExemptionAmount) tip("The annual amount each exemption of the employee's locality certificate lets off the wages")
    prompt "Deduction" at(146,240,44,10) use(?PRLO:DeductionAmount:Prompt)
    entry @n-12.2b at(192,240,60,10) use(?PRLO:DeductionAmount) tip("The annual deduction allowance let off the wages")
    prompt "Married Deduction" at(266,240,70,10) use(?PRLO:DeductionMarried:Prompt)
    entry @n-12.2b at(338,240,60,10) use(?PRLO:DeductionMarried) tip("A married employee's annual deduction allowance; blank: the Deduction")
  end
  button "OK" at(316,272,50,16) use(?OK) default
  button "Cancel" at(370,272,50,16) use(?Cancel)
  button "Help" at(424,272,50,16) use(?Help)
end
window LOCALS$QUICKWINDOW "Select Locality" at(0,0,260,200) font("Segoe UI",9) icon("pr.ico") resize alrt(F7) help("BrowsePRLocal")
  list at(4,4,252,148) use(?List) vscroll format("40L(2)|M~Locality~@s5@120L(2)|M~Locality Name~@s20@30L(2)|M~State~@s2@")
  string "Localities are added, changed and deleted in State Setup: change a state, then its Local Taxes tab." at(4,156,252,20) use(?WhereAdded)
  button "" at(4,180,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "&Select" at(26,180,44,16) use(?Select)
  button "Close" at(210,180,46,16) use(?Close) std(close)
end

# The payroll posting accounts (UpdatePRAccounts) and the accrual distribution lookup (OfficeLookupPR).
window ACCOUNTS$WINDOW "Payroll Accounts & Accrual Distribution" at(0,0,460,300) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("html/SU_Miscellaneous_Payroll.htm")
  group "General" at(4,2,452,28) use(?GeneralGroup)
    prompt "Payroll Checking" at(10,14,60,10) use(?SYS:PRChecking:Prompt)
    entry @s12 at(72,14,56,10) use(?SYS:PRChecking) alrt(F2)
    button "..." at(130,14,12,10) use(?LookupPRChecking)
    prompt "Wages Payable" at(150,14,60,10) use(?SYS:WagesPayable:Prompt)
    entry @s12 at(212,14,56,10) use(?SYS:WagesPayable) alrt(F2)
    button "..." at(270,14,12,10) use(?LookupWagesPayable)
    prompt "Premium Pay" at(290,14,50,10) use(?SYS:PremiumEarnings:Prompt)
    entry @s14 at(342,14,66,10) use(?SYS:PremiumEarnings) alrt(F2)
    button "..." at(410,14,12,10) use(?LookupPremiumEarnings)
  end
  group "Expense Distribution for Payroll Accruals" at(4,32,452,114) use(?AccrualGroup)
    prompt "For time charged to GL Accounts" at(90,42,110,10) use(?OfficeHeader)
    prompt "For time charged to Equipment" at(210,42,110,10) use(?EquipmentHeader)
    prompt "For time charged to Jobs" at(330,42,110,10) use(?FieldHeader)
    prompt "FICA" at(10,54,76,10) use(?FICAPrompt)
    entry @s12 at(90,54,90,10) use(?SYS:OfficeAccrualsFICA) alrt(F2) tip("Distribution Method For Office FICA")
    button "..." at(182,54,12,10) use(?LookupOfficeAccrualsFICA)
    entry @s14 at(210,54,90,10) use(?SYS:EquipmentAccrualsFICA) alrt(F2)
    button "..." at(302,54,12,10) use(?LookupEquipmentAccrualsFICA)
    entry @s14 at(330,54,90,10) use(?SYS:FieldAccrualsFICA) alrt(F2)
    button "..." at(422,54,12,10) use(?LookupFieldAccrualsFICA)
    prompt "Unemployment" at(10,68,76,10) use(?UnempPrompt)
    entry @s12 at(90,68,90,10) use(?SYS:OfficeAccrualsUnemployement) alrt(F2)
    button "..." at(182,68,12,10) use(?LookupOfficeAccrualsUnemployement)
    entry @s14 at(210,68,90,10) use(?SYS:EquipmentAccrualsUnemployment) alrt(F2)
    button "..." at(302,68,12,10) use(?LookupEquipmentAccrualsUnemployment)
    entry @s14 at(330,68,90,10) use(?SYS:FieldAccrualsUnemployment) alrt(F2)
    button "..." at(422,68,12,10) use(?LookupFieldAccrualsUnemployment)
    prompt "Workers Comp" at(10,82,76,10) use(?WCPrompt)
    entry @s12 at(90,82,90,10) use(?SYS:OfficeAccrualsWorkComp) alrt(F2)
    button "..." at(182,82,12,10) use(?LookupOfficeAccrualsWorkComp)
    entry @s14 at(210,82,90,10) use(?SYS:EquipmentAccrualsWorkComp) alrt(F2)
    button "..." at(302,82,12,10) use(?LookupEquipmentAccrualsWorkComp)
    entry @s14 at(330,82,90,10) use(?SYS:FieldAccrualsWorkComp) alrt(F2)
    button "..." at(422,82,12,10) use(?LookupFieldAccrualsWorkComp)
    prompt "Liability" at(10,96,76,10) use(?LBPrompt)
    entry @s12 at(90,96,90,10) use(?SYS:OfficeAccrualsLiability) alrt(F2)
    button "..." at(182,96,12,10) use(?LookupOfficeAccrualsLiability)
    entry @s14 at(210,96,90,10) use(?SYS:EquipmentAccrualsLiability) alrt(F2)
    button "..." at(302,96,12,10) use(?LookupEquipmentAccrualsLiability)
    entry @s14 at(330,96,90,10) use(?SYS:FieldAccrualsLiability) alrt(F2)
    button "..." at(422,96,12,10) use(?LookupFieldAccrualsLiability)
    prompt "Deduction Matching" at(10,110,76,10) use(?MatchPrompt)
    entry @s12 at(90,110,90,10) use(?SYS:OfficeAccrualsMatch) alrt(F2)
    button "..." at(182,110,12,10) use(?LookupOfficeAccrualsMatch)
    entry @s12 at(210,110,90,10) use(?SYS:EquipmentAccrualsMatch) alrt(F2)
    button "..." at(302,110,12,10) use(?LookupEquipmentAccrualsMatch)
    entry @s12 at(330,110,90,10) use(?SYS:FieldAccrualsMatch) alrt(F2)
    button "..." at(422,110,12,10) use(?LookupFieldAccrualsMatch)
    prompt "Union" at(10,124,76,10) use(?UnionPrompt)
    entry @s12 at(90,124,90,10) use(?SYS:UnionAccrualsNonJob) alrt(F2)
    button "..." at(182,124,12,10) use(?LookupUnionAccrualsNonJob)
    entry @s14 at(330,124,90,10) use(?SYS:UnionAccruals) alrt(F2)
    button "..." at(422,124,12,10) use(?LookupUnionAccruals)
  end
  group "Special Pay for Time Charged to GL Accounts" at(4,148,222,64) use(?SpecialOfficeGroup)
    prompt "Vacation Pay" at(10,160,90,10) use(?VacationPrompt)
    entry @s12 at(104,160,90,10) use(?SYS:VacationPay) alrt(F2)
    button "..." at(196,160,12,10) use(?LookupVacationPay)
    prompt "Sick Pay" at(10,174,90,10) use(?SickPrompt)
    entry @s12 at(104,174,90,10) use(?SYS:SickPay) alrt(F2)
    button "..." at(196,174,12,10) use(?LookupSickPay)
    prompt "Pension Pay" at(10,188,90,10) use(?PensionPrompt)
    entry @s12 at(104,188,90,10) use(?SYS:PensionPay) alrt(F2)
    button "..." at(196,188,12,10) use(?LookupPensionPay)
  end
  group "Special Pay for Time Charged to Jobs" at(230,148,226,64) use(?SpecialJobGroup)
    prompt "Vacation Pay" at(236,160,90,10) use(?VacationJobPrompt)
    entry @s14 at(330,160,90,10) use(?SYS:VacationPayCostCode)
    button "..." at(422,160,12,10) use(?LookupVacationPayCostCode)
    prompt "Sick Pay" at(236,174,90,10) use(?SickJobPrompt)
    entry @s14 at(330,174,90,10) use(?SYS:SickPayCostCode)
    button "..." at(422,174,12,10) use(?LookupSickPayCostCode)
    prompt "Pension Pay" at(236,188,90,10) use(?PensionJobPrompt)
    entry @s14 at(330,188,90,10) use(?SYS:PensionPayCostCode)
    button "..." at(422,188,12,10) use(?LookupPensionPayCostCode)
  end
  group "Bank Accounts Paid From" at(4,214,452,58) use(?BankGroup)
    prompt "Bank Name" at(150,224,90,10) use(?BankNameHeader)
    prompt "ABA Routing" at(280,224,60,10) use(?RoutingHeader)
    prompt "Bank Account" at(348,224,80,10) use(?BankAccountHeader)
    prompt "Payroll Checking" at(10,236,76,10) use(?CheckingBankPrompt)
    string @s12 at(90,236,56,10) use(?CheckingBankAccount)
    entry @s40 at(150,236,126,10) use(?CheckingBankName)
    entry @s9 at(280,236,62,10) use(?CheckingRouting) tip("The bank's nine-digit ABA routing number")
    entry @s20 at(348,236,100,10) use(?CheckingAccountNumber)
    prompt "Direct Deposit Cash" at(10,252,76,10) use(?SYS:DDCashAccount:Prompt)
    entry @s12 at(90,252,42,10) use(?SYS:DDCashAccount) alrt(F2)
    button "..." at(134,252,12,10) use(?LookupDDCashAccount)
    entry @s40 at(150,252,126,10) use(?DDBankName)
    entry @s9 at(280,252,62,10) use(?DDRouting) tip("The bank's nine-digit ABA routing number")
    entry @s20 at(348,252,100,10) use(?DDAccountNumber)
  end
  button "" at(4,278,18,16) use(?Training) icon("training.ico") tip("Play training video")
  button "OK" at(296,278,50,16) use(?OK) default
  button "Cancel" at(350,278,50,16) use(?Cancel)
  button "Help" at(404,278,50,16) use(?Help)
end
window OFFICELOOKUP$WINDOW "Accrual Distribution Setup" at(0,0,300,230) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  option "Distribution Type" at(4,2,292,24) use(?DistributionType)
    radio "Distribute" at(10,12,60,10) use(?TypeDistribute) value("D")
    radio "G/L Account" at(80,12,60,10) use(?TypeAccount) value("G")
    radio "Job Cost Code" at(150,12,70,10) use(?TypeJob) value("J") hide
  end
  list at(4,30,292,150) use(?AccountList) vscroll hide format("60L(2)|M*~Account~@s12@200L(2)|M*~Description~@s40@")
  list at(4,30,200,150) use(?CostCodeList) vscroll hide format("60L(2)|M*~Cost Code~@s10@140L(2)|M*~Description~@s30@")
  option "Cost Type" at(208,30,88,90) use(?CostType) hide
    radio "Labor" at(214,42,70,10) use(?CostL) value("L")
    radio "General" at(214,54,70,10) use(?CostG) value("G")
    radio "Material" at(214,66,70,10) use(?CostM) value("M")
    radio "Burden" at(214,78,70,10) use(?CostB) value("B")
    radio "Subcontract" at(214,90,70,10) use(?CostS) value("S")
    radio "Equipment" at(214,102,70,10) use(?CostE) value("E")
  end
  button "OK" at(190,208,50,16) use(?OK) default
  button "Cancel" at(246,208,50,16) use(?Cancel)
end

# The payables settings of the federal payments (APInvoiceSetup) and the batch picker (SelectAPBatchPR).
window APSETUP$WINDOW "AP Invoice Creation Settings" at(0,0,460,200) font("Segoe UI",9) icon("pr.ico") alrt(F7) help("html/SU_Miscellaneous_Payroll.htm#CreateAPInvoiceCB")
  text at(4,4,452,30) use(?Intro) readonly
  prompt "Vendor ID" at(150,38,50,10) use(?VendorHeader)
  prompt "Batch ID" at(214,38,50,10) use(?BatchHeader)
  string "If invoice already exists in batch:" at(280,38,176,10) use(?CreateNewHeader)
  prompt "Federal Tax Withheld" at(4,52,140,10) use(?FedTaxPrompt)
  entry @n_6b at(150,52,44,10) use(?SYS:FEDTAXVENDORID) alrt(F2)
  button "..." at(196,52,12,10) use(?LookupFedTaxVendor)
  entry @n_6b at(214,52,44,10) use(?SYS:FEDTAXBATCH) alrt(F2)
  button "..." at(260,52,12,10) use(?LookupFedTaxBatch)
  option "" at(280,50,176,14) use(?SYS:FEDTAXCREATENEW)
    radio "Add a Line Item" at(282,52,74,10) use(?FedTaxAdd) value("0")
    radio "Create a New Invoice" at(358,52,96,10) use(?FedTaxNew) value("1")
  end
  prompt "Social Security Withheld/Accrued" at(4,68,140,10) use(?SSPrompt)
  entry @n_6b at(150,68,44,10) use(?SYS:SSVENDORID) alrt(F2)
  button "..." at(196,68,12,10) use(?LookupSSVendor)
  entry @n_6b at(214,68,44,10) use(?SYS:SSBATCH) alrt(F2)
  button "..." at(260,68,12,10) use(?LookupSSBatch)
  option "" at(280,66,176,14) use(?SYS:SSCREATENEW)
    radio "Add a Line Item" at(282,68,74,10) use(?SSAdd) value("0")
    radio "Create a New Invoice" at(358,68,96,10) use(?SSNew) value("1")
  end
  prompt "Medicare Withheld/Accrued" at(4,84,140,10) use(?MCPrompt)
  entry @n_6b at(150,84,44,10) use(?SYS:MCVENDORID) alrt(F2)
  button "..." at(196,84,12,10) use(?LookupMCVendor)
  entry @n_6b at(214,84,44,10) use(?SYS:MCBATCH) alrt(F2)
  button "..." at(260,84,12,10) use(?LookupMCBatch)
  option "" at(280,82,176,14) use(?SYS:MCCREATENEW)
    radio "Add a Line Item" at(282,84,74,10) use(?MCAdd) value("0")
    radio "Create a New Invoice" at(358,84,96,10) use(?MCNew) value("1")
  end
  prompt "Federal Unemployment Accrued" at(4,100,140,10) use(?FUTAPrompt)
  entry @n_6b at(150,100,44,10) use(?SYS:FEDUNEMPVENDORID) alrt(F2)
  button "..." at(196,100,12,10) use(?LookupFedUnempVendor)
  entry @n_6b at(214,100,44,10) use(?SYS:FEDUNEMPBATCH) alrt(F2)
  button "..." at(260,100,12,10) use(?LookupFedUnempBatch)
  option "" at(280,98,176,14) use(?SYS:FEDUNEMPCREATENEW)
    radio "Add a Line Item" at(282,100,74,10) use(?FUTAAdd) value("0")
    radio "Create a New Invoice" at(358,100,96,10) use(?FUTANew) value("1")
  end
  button "Close" at(350,178,50,16) use(?Close)
  button "Help" at(404,178,50,16) use(?Help)
end
window APBATCHES$QUICKWINDOW "Select an Invoice Batch" at(0,0,260,200) font("Segoe UI",9) icon("pr.ico") resize alrt(F7) help("SelectAIABatch")
  list at(4,4,252,170) use(?List) vscroll format("40R(2)|M*Y~Batch ID~@n_6@140L(2)|M*Y~Description~@s25@40R(2)|M*Y~Invoices~@n8@") style(1,"Segoe UI",9,,400) style(2,"Segoe UI",9,,700)
  button "&Select" at(4,180,44,16) use(?Select)
  button "Close" at(210,180,46,16) use(?Close) std(close)
end
)TPL")
