// Window templates of the payroll setup's source module "cvnpr$cvnprset": the federal settings, the
// federal tables and the federal update's comparison window, the tax table forms and lookups.
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprset, "cvnpr$cvnprset", R"TPL(
# The United States federal settings (UpdatePRFed). The bottom row sits 20 units above ?LayoutMarker.
window FEDERAL$WINDOW "Federal Tax Setup" at(0,0,424,254) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,Ctrl+Alt+T,MouseRight) help("html/SU_PR_Federal_Tax_Tables.htm")
  group "General Information" at(4,2,204,58) use(?GeneralGroup)
    prompt "Federal ID" at(10,14,90,10) use(?SYS:FedTaxID:Prompt)
    entry @s12 at(120,14,60,10) use(?SYS:FedTaxID)
    prompt "GL Withholding Account" at(10,28,90,10) use(?SYS:FederalTax:Prompt)
    entry @s12 at(120,28,60,10) use(?SYS:FederalTax) alrt(F2)
    button "..." at(182,28,12,10) use(?LookupFederalTax)
    prompt "Personal Exemption Amount (Withholding Allowance)" at(10,42,108,16) use(?SYS:EXEMPTIONAMT:Prompt)
    entry @n10b at(120,44,60,10) use(?SYS:EXEMPTIONAMT)
  end
  group "Social Security" at(4,62,204,80) use(?SSGroup)
    prompt "Social Security Withheld" at(10,74,100,10) use(?SSDeductPrompt)
    entry @s12 at(120,74,60,10) use(?SYS:SSDeduct) alrt(F2)
    button "..." at(182,74,12,10) use(?LookupSSDeduct)
    prompt "Social Security Accrued" at(10,88,100,10) use(?SSAccrualPrompt)
    entry @s12 at(120,88,60,10) use(?SYS:SSAccrual) alrt(F2)
    button "..." at(182,88,12,10) use(?LookupSSAccrual)
    prompt "Accrual Rate (Employer)" at(10,102,100,10) use(?SSRatePrompt)
    entry @n7.3~%~b at(120,102,60,10) use(?SYS:SSRATE)
    prompt "Wage Limit" at(10,116,100,10) use(?SYS:SSLIMIT:Prompt)
    entry @n8b at(120,116,60,10) use(?SYS:SSLIMIT)
    prompt "Withholding Rate (Employee)" at(10,128,100,10) use(?SYS:SSRATE2:Prompt)
    entry @n7.3~%~b at(120,128,60,10) use(?SYS:SSRATE2)
  end
  group "Medicare" at(4,144,204,88) use(?MCGroup)
    prompt "Medicare Deducted" at(10,156,100,10) use(?SYS:MCDeduct:Prompt)
    entry @s12 at(120,156,60,10) use(?SYS:MCDeduct) alrt(F2)
    button "..." at(182,156,12,10) use(?LookupMCDeduct)
    prompt "Medicare Accrued" at(10,170,100,10) use(?SYS:MCAccrual:Prompt)
    entry @s12 at(120,170,60,10) use(?SYS:MCAccrual) alrt(F2)
    button "..." at(182,170,12,10) use(?LookupMCAccrual)
    prompt "Medicare Rate" at(10,184,100,10) use(?SYS:MCRATE:Prompt)
    entry @n7.3~%~b at(120,184,60,10) use(?SYS:MCRATE)
    prompt "Wage Limit" at(10,198,100,10) use(?SYS:MCLIMIT:Prompt)
    entry @n9b at(120,198,60,10) use(?SYS:MCLIMIT)
    prompt "Additional MC Rate" at(10,210,100,10) use(?SYS:MCADDITIONALRATE:Prompt)
    entry @n-6.1~%~ at(120,210,60,10) use(?SYS:MCADDITIONALRATE)
    prompt "Wage Min. for Additional MC" at(10,222,100,10) use(?SYS:MCADDITIONALTHRESHOLD:Prompt)
    entry @n13 at(120,220,60,10) use(?SYS:MCADDITIONALTHRESHOLD)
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
    list at(220,96,130,50) use(?List) vscroll format("120L(2)|~Table Name~@s30@")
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
  group "Tier II" at(4,236,416,62) use(?Tier2Group) hide
    prompt "Employee (Deducted)" at(110,246,90,10) use(?Tier2EmployeeHeader)
    prompt "Employer (Accrued)" at(250,246,90,10) use(?Tier2EmployerHeader)
    prompt "GL Account" at(10,258,90,10) use(?Tier2AccountPrompt)
    entry @s12 at(110,258,70,10) use(?SYS:T2Deduct) alrt(F2)
    button "..." at(182,258,12,10) use(?LookupT2Deduct)
    entry @s12 at(250,258,70,10) use(?SYS:T2Accrual) alrt(F2)
    button "..." at(322,258,12,10) use(?LookupT2Accrual)
    prompt "Tier II Rate" at(10,272,90,10) use(?Tier2RatePrompt)
    entry @n7.3~%~b at(110,272,70,10) use(?SYS:T2EMPLERATE)
    entry @n7.3~%~b at(250,272,70,10) use(?SYS:T2EMPLRRATE)
    prompt "Wage Limit" at(10,286,90,10) use(?Tier2LimitPrompt)
    entry @n9b at(110,284,70,10) use(?SYS:T2EMPLELIMIT)
    entry @n9b at(250,284,70,10) use(?SYS:T2EMPLRLIMIT)
  end
  string "" at(4,254,10,1) use(?LayoutMarker) hide
  button "" at(4,234,18,16) use(?Training) icon("training.ico") tip("Play training video")
  button "OK" at(264,234,50,16) use(?OK) default
  button "Cancel" at(318,234,50,16) use(?Cancel)
  button "Help" at(372,234,50,16) use(?Help)
end

# One federal withholding table with its bracket lines (UpdatePRFedTax).
window FEDTAX$WINDOW "Federal Tax Table" at(0,0,220,200) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,MouseRight) help("html/SU_PR_Federal_Tax_Tables.htm#su_spftt_insert_or_change_a_federal_tax_table_screen")
  prompt "Table Name" at(6,8,50,10) use(?PRTT:TableName:Prompt)
  droplist at(60,8,100,10) use(?PRTT:TableName) from("Single|Married") tip("Name for this tax table")
  list at(6,24,150,150) use(?List) vscroll format("60R(2)|MC~Minimum~@n-8@60R(2)|MC~Rate~@n8.4~%~@")
  button "&Insert" at(160,24,54,14) use(?Insert)
  button "&Change" at(160,40,54,14) use(?Change)
  button "&Delete" at(160,56,54,14) use(?Delete)
  button "OK" at(56,180,50,16) use(?OK) default
  button "Cancel" at(110,180,50,16) use(?Cancel)
  button "Help" at(164,180,50,16) use(?Help)
end

# The federal update's comparison window (UpdatePRFedBrowseDownload).
window FEDDOWNLOAD$WINDOW "Update Federal Tax Calculation Values" at(0,0,340,260) font("Segoe UI",9) icon("pr.ico") alrt(F7)
  text at(6,4,328,24) use(?Intro) readonly
  string "Values displayed in red have changed and will be updated if you click the Proceed button." at(6,30,328,10) use(?RedNote)
  list at(6,44,328,170) use(?List) vscroll format("160L(2)|*~Value Type~@s40@80R(2)|*~Current Value~@s20@80R(2)|*~Updated Value~@s20@")
  string "The effective date for the updated tax tables is" at(6,220,170,10) use(?EffectivePrompt)
  string @d4 at(178,220,150,10) use(?EffectiveDate)
  button "Proceed" at(226,238,52,16) use(?Proceed) default
  button "Cancel" at(282,238,52,16) use(?Cancel)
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
      button "Additional Oklahoma Calculations" at(220,132,128,16) use(?OKSpecial) hide
    end
    tab "Tax Calculation Table" use(?TableTab)
      list at(12,24,180,180) use(?List) vscroll format("80R(2)|MC~Minimum~@n-9@80R(2)|MC~Rate~@n9.4~%~@")
      button "&Insert" at(200,24,60,14) use(?Insert)
      button "&Change" at(200,40,60,14) use(?Change)
      button "&Delete" at(200,56,60,14) use(?Delete)
      button "Edit Exemptions" at(200,80,100,14) use(?CTExemptions) hide
      button "Edit Personal Tax Credits" at(200,96,100,14) use(?CTCredits) hide
      list at(12,24,220,180) use(?ORList) vscroll hide format("70R(2)|MC~Minimum~@n-9@70R(2)|MC~Rate~@n9.4~%~@60L(2)|MC~Deduct Fed Tax~@s10@")
      button "&Insert" at(240,24,60,14) use(?ORInsert) hide
      button "&Change" at(240,40,60,14) use(?ORChange) hide
      button "&Delete" at(240,56,60,14) use(?ORDelete) hide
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
window TAXITM$WINDOW "Line Item" at(0,0,230,130) font("Segoe UI",9) icon("pr.ico") alrt(F7,MouseRight) help("UpdatPRTaxItm")
  prompt "Wages greater than or equal to" at(6,8,110,10) use(?PRTI:Minimum:Prompt)
  entry @n-11b at(120,8,70,10) use(?PRTI:Minimum)
  prompt "Withholding rate" at(6,22,110,10) use(?PRTI:Rate:Prompt)
  entry @n9.4~%~b at(120,22,70,10) use(?PRTI:Rate)
  option "Amount of federal tax that can be deducted" at(6,38,218,62) use(?FedLimitType)
    radio "All federal tax can be deducted" at(12,50,150,10) use(?FedLimitAll) value("0")
    radio "Specified amount" at(12,64,80,10) use(?FedLimitAmount) value("1")
    radio "No federal tax can be deducted" at(12,78,150,10) use(?FedLimitNone) value("2")
  end
  entry @n10.2b at(120,64,70,10) use(?PRTI:Amount)
  button "&OK" at(120,108,50,16) use(?OK) default
  button "&Cancel" at(174,108,50,16) use(?Cancel)
end

# Connecticut exemptions and personal tax credits (UpdateCTExemptions, UpdateCTCredits).
window CTLINES$WINDOW "CT Exemptions" at(0,0,220,200) font("Segoe UI",9) icon("pr.ico") alrt(F7,Insert) help("UpdateCTCredits")
  list at(4,4,150,170) use(?List) vscroll format("70R(2)|MC~Minimum~@n-9@70R(2)|MC~Exemption~@n-9@")
  button "&Insert" at(160,4,54,14) use(?Insert)
  button "&Change" at(160,20,54,14) use(?Change)
  button "&Delete" at(160,36,54,14) use(?Delete)
  button "Close" at(160,180,54,16) use(?Close) std(close)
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
        prompt "Annual Limit" at(160,162,40,10) use(?PRS:FICADeductLimit:Prompt)
        entry @n9b at(200,162,40,10) use(?PRS:FICADeductLimit)
        check "Deduct Federal before computing tax" at(18,176,140,10) use(?PRS:DeductFederal) values("1","0")
        prompt "Annual Limit" at(160,176,40,10) use(?PRS:AnnualFedLimit:Prompt)
        entry @n7b at(200,176,40,10) use(?PRS:AnnualFedLimit)
        check "Tax Tables are Cumulative" at(18,190,140,10) use(?PRS:Cumulative) values("1","0")
        check "Round withholding amounts to nearest dollar" at(18,204,200,10) use(?PRS:Rounding) values("1","0")
      end
      group "Tax Calculation Tables" at(252,64,156,196) use(?TablesGroup)
        list at(258,76,144,140) use(?TaxList) vscroll format("120L(2)@s30@")
        button "&Insert" at(258,220,44,14) use(?TaxInsert)
        button "&Change" at(306,220,44,14) use(?TaxChange)
        button "&Delete" at(354,220,44,14) use(?TaxDelete)
        button "" at(258,238,18,16) use(?TaxSendTo) icon("sendto.ico") tip("Send List Contents To...") alrt(Tab)
        list at(258,76,144,140) use(?BracketList) vscroll hide format("84R(2)|M*~Minimum~L(2)@n-8@54R(2)|M*~Rate~L(2)@n8.2~%~@")
        button "&Insert" at(258,220,44,14) use(?BracketInsert) hide
        button "&Change" at(306,220,44,14) use(?BracketChange) hide
        button "&Delete" at(354,220,44,14) use(?BracketDelete) hide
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
        prompt "General Liability Withheld/Accrued" at(18,72,110,10) use(?LBPayPrompt)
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
window CANADA$WINDOW "Federal Tax Setup" at(0,0,420,236) font("Segoe UI",9) icon("pr.ico") alrt(F7,F10,Insert,MouseRight) help("html/SU_PR_Federal_Tax_Tables.htm")
  group "General Information" at(4,2,204,58) use(?GeneralGroup)
    prompt "Federal ID" at(10,14,100,10) use(?SYS:FedTaxID:Prompt)
    entry @s12 at(116,14,60,10) use(?SYS:FedTaxID)
    prompt "GL Withholding Account" at(10,28,100,10) use(?SYS:FederalTax:Prompt)
    entry @s12 at(116,28,60,10) use(?SYS:FederalTax) alrt(F2)
    button "..." at(178,28,12,10) use(?LookupFederalTax)
    prompt "Canada employment amount (maximum)" at(10,42,104,10) use(?SYS:CANEMPCREDIT:Prompt)
    entry @n9b at(116,42,60,10) use(?SYS:CANEMPCREDIT) tip("Canada Employment Credit")
  end
  group "Federal Tax Withholding Table" at(4,62,204,150) use(?TableGroup)
    list at(10,74,136,132) use(?List) vscroll format("84R(2)|M*~Minimum~L(2)@n-8@54R(2)|M*~Rate~L(2)@n8.2~%~@")
    button "&Insert" at(150,74,52,14) use(?Insert)
    button "&Change" at(150,90,52,14) use(?Change)
    button "&Delete" at(150,106,52,14) use(?Delete)
  end
  group "Canada Pension Plan" at(212,2,204,86) use(?CPPGroup)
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
  end
  group "Employment Insurance" at(212,92,204,100) use(?EIGroup)
    prompt "EI Deducted Account" at(218,104,100,10) use(?SYS:MCDeduct:Prompt)
    entry @s12 at(320,104,70,10) use(?SYS:MCDeduct) alrt(F2) tip("Medicare (Canada Employment Insurance) Deducted Account")
    button "..." at(392,104,12,10) use(?LookupMCDeduct)
    prompt "EI Accrued Account" at(218,118,100,10) use(?SYS:MCAccrual:Prompt)
    entry @s12 at(320,118,70,10) use(?SYS:MCAccrual) alrt(F2) tip("Medicare (Canada Employment Insurance) Accrued Account")
    button "..." at(392,118,12,10) use(?LookupMCAccrual)
    prompt "Premium Rate" at(218,132,100,10) use(?SYS:MCRATE:Prompt)
    entry @n7.3~%~b at(320,132,70,10) use(?SYS:MCRATE)
    prompt "Maximum Insurable Earnings" at(218,146,100,10) use(?SYS:MCLIMIT:Prompt)
    entry @n9b at(320,146,70,10) use(?SYS:MCLIMIT)
    prompt "Employer Rate Multiplier" at(218,160,100,10) use(?SYS:EIEMPLOYERRATE:Prompt)
    entry @n4.1b at(320,160,70,10) use(?SYS:EIEMPLOYERRATE)
  end
  button "OK" at(258,216,50,16) use(?OK) default
  button "Cancel" at(312,216,50,16) use(?Cancel)
  button "Help" at(366,216,50,16) use(?Help)
end

# The union wage tables picker (BrowsePRUnTabl).
window UNTABL$QUICKWINDOW "Union Fringe Benefit Tables" at(0,0,300,200) font("Segoe UI",9) icon("pr.ico") resize alrt(F7)
  check "Display Job Specific Fringe Tables" at(4,4,160,10) use(?IncludeJob) values("1","0")
  list at(4,18,292,156) use(?List) format("40R(2)|M~Table ID~@n_6@120L(2)|M~Description~@s30@120L(2)|M~Union ID & Name~@s40@")
  button "&Select" at(4,180,44,16) use(?Select)
  button "" at(52,180,18,16) use(?SendTo) icon("sendto.ico") tip("Send List Contents To...")
  button "Close" at(252,180,44,16) use(?Close) std(close)
end
)TPL")
