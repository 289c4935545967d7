// Window templates of the returns' source module "cvnpr$cvnprforms" for Form 941: the worksheet
// "941 Form Setup" (Update941Limits) and the Schedule B day editor (EditDailyTax).
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprforms_941, "cvnpr$cvnprforms", R"TPL(
# The Form 941 worksheet: five tabs of lines and values, five buttons below.
window UPDATE941$WINDOW "941 Form Setup" at(0,0,500,318) font("Segoe UI",9) icon("PR.ICO") centre alrt(F7)
  sheet at(4,4,492,288) use(?Sheet)
    tab "Header Information" use(?TabHeader)
      prompt "Name (not your trade name)" at(12,24,110,10) use(?ModCompanyName:Prompt)
      entry @s40 at(126,24,170,10) use(?ModCompanyName)
      prompt "Trade name (if any)" at(12,38,110,10) use(?ModTradeName:Prompt)
      entry @s40 at(126,38,170,10) use(?ModTradeName)
      prompt "Address (number and street)" at(12,52,110,10) use(?ModAddress:Prompt)
      entry @s50 at(126,52,170,10) use(?ModAddress)
      prompt "Suite or room number" at(12,66,110,10) use(?ModAddress2:Prompt)
      entry @s50 at(126,66,170,10) use(?ModAddress2)
      prompt "City" at(12,80,110,10) use(?ModCity:Prompt)
      entry @s30 at(126,80,100,10) use(?ModCity)
      prompt "State" at(230,80,20,10) use(?ModState:Prompt)
      entry @s2 at(252,80,16,10) use(?ModState) upper
      prompt "ZIP" at(272,80,14,10) use(?ModZip:Prompt)
      entry @s10 at(288,80,44,10) use(?ModZip)
      prompt "Employer identification number" at(12,96,110,10) use(?ModEmployerID:Prompt)
      entry @s20 at(126,96,80,10) use(?ModEmployerID)
      option "Report for this Quarter" at(340,20,150,66) use(?ModQuarter) boxed
        radio "1: January, February, March" at(346,32,140,10) use(?Quarter1) value("1")
        radio "2: April, May, June" at(346,44,140,10) use(?Quarter2) value("2")
        radio "3: July, August, September" at(346,56,140,10) use(?Quarter3) value("3")
        radio "4: October, November, December" at(346,68,140,10) use(?Quarter4) value("4")
      end
      prompt "Year" at(346,96,20,10) use(?ModYear:Prompt)
      droplist at(370,96,44,10) use(?ModYear)
      progress at(12,116,200,8) use(?ProgressBar) range(0,100) hide
      string "" at(216,115,40,10) use(?ProgressText) hide
      group "Mail form to this IRS address" at(12,132,320,74) use(?MailGroup) boxed
        string "" at(20,146,200,10) use(?MailLine1)
        string "" at(20,158,200,10) use(?MailLine2)
        string "" at(20,170,200,10) use(?MailLine3)
        option "" at(230,142,96,30) use(?PaymentChoice)
          radio "Without a payment" at(234,146,90,10) use(?WithoutPayment) value("0")
          radio "With a payment" at(234,158,90,10) use(?WithPayment) value("1")
        end
        button "Print Envelope/Label" at(20,186,90,14) use(?PrintEnvelope)
      end
    end
    tab "Lines 1-10" use(?TabLines)
      prompt "1  Number of employees in the pay period that includes March 12th" at(12,24,330,10) use(?Line1Prompt)
      entry @n_6b at(380,24,70,10) use(?Mod941_1)
      prompt "2  Wages, tips, and other compensation" at(12,38,330,10) use(?Mod941_2:Prompt)
      entry @n-15.2b at(380,38,70,10) use(?Mod941_2)
      prompt "3  Income tax withheld from wages, tips, and other compensation" at(12,52,330,10) use(?Mod941_3:Prompt)
      entry @n-15.2b at(380,52,70,10) use(?Mod941_3)
      check "4  No wages, tips, and other compensation are subject to social security or Medicare tax" at(12,66,420,10) use(?Mod941_4) values("X","")
      string "Column 1" at(170,80,70,10) use(?Column1)
      string "Column 2" at(300,80,70,10) use(?Column2)
      prompt "5a Taxable social security wages" at(12,92,156,10) use(?Mod941_5a1:Prompt)
      entry @n-15.2b at(170,92,70,10) use(?Mod941_5a1)
      string "x .124 =" at(246,92,50,10) use(?Rate5a)
      string @n-15.2b at(300,92,70,10) use(?Mod941_5a2)
      prompt "5b Taxable social security tips" at(12,106,156,10) use(?Mod941_5b1:Prompt)
      entry @n-15.2b at(170,106,70,10) use(?Mod941_5b1)
      string "x .124 =" at(246,106,50,10) use(?Rate5b)
      string @n-15.2b at(300,106,70,10) use(?Mod941_5b2)
      prompt "5c Taxable Medicare wages && tips" at(12,120,156,10) use(?Mod941_5c1:Prompt)
      entry @n-15.2b at(170,120,70,10) use(?Mod941_5c1)
      string "x .029 =" at(246,120,50,10) use(?Rate5c)
      string @n-15.2b at(300,120,70,10) use(?Mod941_5c2)
      prompt "5d Wages && tips subject to Additional Medicare Tax withholding" at(12,134,156,20) use(?Mod941_5d1:Prompt)
      entry @n-15.2b at(170,134,70,10) use(?Mod941_5d1)
      string "x .009 =" at(246,134,50,10) use(?Rate5d)
      string @n-15.2b at(300,134,70,10) use(?Mod941_5d2)
      prompt "5e Add Column 2 from lines 5a, 5b, 5c, and 5d" at(12,156,330,10) use(?Mod941_5e:Prompt)
      string @n-15.2b at(380,156,70,10) use(?Mod941_5e)
      prompt "5f Section 3121(q) Notice and Demand - Tax due on unreported tips" at(12,170,330,10) use(?Mod941_5f:Prompt)
      entry @n-15.2b at(380,170,70,10) use(?Mod941_5f)
      prompt "6  Total taxes before adjustments (add lines 3, 5e, and 5f)" at(12,184,330,10) use(?Mod941_6:Prompt)
      string @n-15.2b at(380,184,70,10) use(?Mod941_6)
      prompt "7  Current quarter's adjustment for fractions of cents" at(12,198,330,10) use(?Mod941_7:Prompt)
      entry @n-7.2b at(380,198,70,10) use(?Mod941_7)
      prompt "8  Current quarter's adjustment for sick pay" at(12,212,330,10) use(?Mod941_8:Prompt)
      entry @n-15.2b at(380,212,70,10) use(?Mod941_8)
      prompt "9  Current quarter's adjustments for tips and group-term life insurance" at(12,226,330,10) use(?Mod941_9:Prompt)
      entry @n-15.2b at(380,226,70,10) use(?Mod941_9)
      prompt "10 Total taxes after adjustments (combine lines 6 through 9)" at(12,240,330,10) use(?Mod941_10:Prompt)
      string @n-15.2b at(380,240,70,10) use(?Mod941_10)
    end
    tab "Lines 11-16" use(?TabLines11)
      prompt "11 Total deposits for this quarter, including overpayment applied from a prior quarter" at(12,24,330,10) use(?Mod941_11:Prompt)
      entry @n-15.2b at(380,24,70,10) use(?Mod941_11)
      prompt "12 Balance due (if line 10 is more than line 11, enter the difference)" at(12,38,330,10) use(?Mod941_12:Prompt)
      string @n-15.2b at(380,38,70,10) use(?Mod941_12)
      prompt "13 Overpayment (if line 11 is more than line 10, enter the difference)" at(12,52,330,10) use(?Mod941_13:Prompt)
      entry @n-15.2b at(380,52,70,10) use(?Mod941_13)
      option "" at(260,64,190,14) use(?Mod941_13Check)
        radio "Apply to next return." at(262,66,90,10) use(?ApplyNext) value("A")
        radio "Send a refund." at(360,66,80,10) use(?SendRefund) value("S")
      end
      option "14 Deposit Schedule" at(12,82,250,54) use(?DepositSchedule) boxed
        radio "Line 10 is less than $2,500" at(18,94,236,10) use(?ScheduleL) value("L")
        radio "Monthly schedule depositor for the entire quarter" at(18,106,236,10) use(?ScheduleM) value("M")
        radio "Semiweekly schedule depositor for any part of this quarter" at(18,118,236,10) use(?ScheduleS) value("S")
      end
      group "Tax Liability" at(270,82,180,66) use(?MonthGroup) boxed
        prompt "Month 1" at(276,94,40,10) use(?Mod941_14_1:Prompt)
        entry @n-15.2b at(320,94,70,10) use(?Mod941_14_1)
        prompt "Month 2" at(276,106,40,10) use(?Mod941_14_2:Prompt)
        entry @n-15.2b at(320,106,70,10) use(?Mod941_14_2)
        prompt "Month 3" at(276,118,40,10) use(?Mod941_14_3:Prompt)
        entry @n-15.2b at(320,118,70,10) use(?Mod941_14_3)
        prompt "Total" at(276,132,40,10) use(?Mod941_14T:Prompt)
        string @n-15.2b at(320,132,70,10) use(?Mod941_14T)
      end
      check "15 My business has closed, and I do not have to file returns in the future" at(12,158,300,10) use(?ModNoMoreReturns) values("X","")
      prompt "Date final wages were paid" at(30,172,100,10) use(?ModFinalWageDate:Prompt)
      entry @d2b at(134,172,60,10) use(?ModFinalWageDate)
      check "16 I am a Seasonal Employer and do not have to file a return for every quarter of the year" at(12,190,400,10) use(?ModSeasonalEmployer) values("X","")
      prompt "Research credit (Form 8974)" at(12,206,200,10) use(?Mod941_Credit:Prompt)
      entry @n-15.2b at(220,206,70,10) use(?Mod941_Credit)
      prompt "Total after adjustments and credits" at(12,220,200,10) use(?Mod941_Total:Prompt)
      string @n-15.2b at(220,220,70,10) use(?Mod941_Total)
      group "Refund by direct deposit" at(300,200,180,66) use(?RefundGroup) boxed
        prompt "Routing number" at(306,212,60,10) use(?Mod941_Routing:Prompt)
        entry @s9 at(370,212,60,10) use(?Mod941_Routing)
        option "" at(306,224,170,14) use(?Mod941_AccountType)
          radio "Checking" at(308,226,60,10) use(?AccountChecking) value("C")
          radio "Savings" at(372,226,60,10) use(?AccountSavings) value("S")
        end
        prompt "Account number" at(306,242,60,10) use(?Mod941_Account:Prompt)
        entry @s17 at(370,242,100,10) use(?Mod941_Account)
      end
      option "Aggregate return filers only" at(12,236,280,30) use(?AggregateFiler) boxed
        radio "None" at(18,250,40,10) use(?AggregateNone) value("")
        radio "Section 3504 agent" at(60,250,80,10) use(?Aggregate3504) value("A")
        radio "CPEO" at(144,250,40,10) use(?AggregateCPEO) value("C")
        radio "Other third party" at(190,250,90,10) use(?AggregateOther) value("O")
      end
    end
    tab "Parts 4-5" use(?TabParts)
      check "Allow an employee, a paid tax preparer, or another person to discuss this return with the IRS?" at(12,24,420,10) use(?ThirdPartyYes) values("X","")
      group "Designee" at(12,40,440,60) use(?DesigneeGroup) boxed
        prompt "Designee's name" at(20,54,80,10) use(?DesigneeName:Prompt)
        entry @s50 at(104,54,200,10) use(?DesigneeName)
        prompt "Phone" at(20,68,80,10) use(?DesigneePhone:Prompt)
        entry @s14 at(104,68,70,10) use(?DesigneePhone)
        prompt "Personal identification number (PIN)" at(20,82,140,10) use(?DesigneePIN:Prompt)
        entry @s5 at(164,82,30,10) use(?DesigneePIN)
      end
      group "Signer" at(12,108,440,74) use(?SignerGroup) boxed
        prompt "Print your name here" at(20,122,80,10) use(?PrintedNameTitle:Prompt)
        entry @s100 at(104,122,200,10) use(?PrintedNameTitle)
        prompt "Print your title here" at(20,136,80,10) use(?SignerTitle:Prompt)
        entry @s40 at(104,136,160,10) use(?SignerTitle)
        prompt "Date" at(20,150,80,10) use(?DateSigned:Prompt)
        entry @d2b at(104,150,60,10) use(?DateSigned)
        button "..." at(166,150,12,10) use(?CalendarButton)
        prompt "Best daytime phone" at(20,164,80,10) use(?SignerPhone:Prompt)
        entry @s14 at(104,164,70,10) use(?SignerPhone)
      end
    end
    tab "Schedule B - Daily Tax Liability" use(?TabScheduleB)
      list at(12,24,140,206) use(?ListA) vscroll format("24R(2)|M~Day~@n03@100R(2)|M~First Month~@n-18.2@")
      list at(164,24,140,206) use(?ListB) vscroll format("24R(2)|M~Day~@n03@100R(2)|M~Second Month~@n-18.2@")
      list at(316,24,140,206) use(?ListC) vscroll format("24R(2)|M~Day~@n03@100R(2)|M~Third Month~@n-18.2@")
      prompt "Total:" at(12,234,30,10) use(?ModATotal:Prompt)
      string @n-18.2 at(62,234,90,10) use(?ModATotal)
      prompt "Total:" at(164,234,30,10) use(?ModBTotal:Prompt)
      string @n-18.2 at(214,234,90,10) use(?ModBTotal)
      prompt "Total:" at(316,234,30,10) use(?ModCTotal:Prompt)
      string @n-18.2 at(366,234,90,10) use(?ModCTotal)
      button "Change Highlighted Day" at(12,248,140,14) use(?ChangeA)
      button "Change Highlighted Day" at(164,248,140,14) use(?ChangeB)
      button "Change Highlighted Day" at(316,248,140,14) use(?ChangeC)
      prompt "Total for Quarter:" at(276,268,80,10) use(?ModABCTotal:Prompt)
      string @n-18.2 at(366,268,90,10) use(?ModABCTotal)
    end
  end
  button "Restore Figures from Last Session" at(4,298,130,14) use(?Restore)
  button "Print Blank 941-V" at(140,298,76,14) use(?PrintVoucher) alrt(MouseRight)
  button "Print 941" at(222,298,76,14) use(?Print941) alrt(MouseRight)
  button "Close" at(304,298,76,14) use(?Close)
  button "Help" at(386,298,76,14) use(?Help)
end

# One day of Schedule B.
window EDITDAILYTAX$WINDOW "Edit Daily Tax Liability" at(0,0,170,64) font("Segoe UI",9) icon("PR.ICO") centre modal alrt(F7)
  prompt "Day of the Month:" at(8,8,70,10) use(?ModDay:Prompt)
  string @n02 at(84,8,20,10) use(?ModDay)
  prompt "Tax Liability:" at(8,24,70,10) use(?ModTaxAmount:Prompt)
  entry @n-18.2 at(84,24,78,10) use(?ModTaxAmount)
  button "OK" at(110,44,52,14) use(?OK) default
end
)TPL");
