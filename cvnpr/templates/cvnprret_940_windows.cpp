// Windows of the forms source module "cvnpr$cvnprforms" for Form 940: the worksheet
// (Update940Limits), the Schedule A row form (UpdateCreditReductionQ) and the blank-form menu
// (Temp940Menu).
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprret_940_windows, "cvnpr$cvnprforms", R"TPL(
# The Form 940 worksheet (Update940Limits).
window F940$WINDOW "Form 940 - Employer's Annual Federal Unemployment (FUTA) Tax Return" at(0,0,470,310) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("html/PR_Form_940.htm")
  sheet at(4,4,462,266) use(?Sheet)
    tab "Header" use(?TabHeader)
      group "General Information" at(10,22,270,128) use(?GeneralGroup)
        prompt "EIN:" at(16,34,100,10)
        entry @s20 at(118,34,68,10) use(?MODEMPLOYERID)
        prompt "Calendar year:" at(190,34,50,10)
        droplist at(240,34,38,10) use(?CalendarYear)
        prompt "Name (not your trade name):" at(16,48,100,10)
        entry @s40 at(118,48,158,10) use(?MODCOMPANYNAME)
        prompt "Trade name (if any):" at(16,62,100,10)
        entry @s40 at(118,62,158,10) use(?MODTRADENAME)
        prompt "Address:" at(16,76,100,10)
        entry @s50 at(118,76,158,10) use(?MODADDRESS)
        prompt "City:" at(16,90,100,10)
        entry @s30 at(118,90,158,10) use(?MODCITY)
        prompt "State:" at(16,104,100,10)
        entry @s2 at(118,104,20,10) use(?MODSTATE) upper
        prompt "ZIP code:" at(140,104,34,10)
        entry @s10 at(176,104,60,10) use(?MODZIP)
      end
      group "Type of Return" at(286,22,170,128) use(?TypeGroup)
        check "a. Amended" at(292,36,160,10) use(?AMENDEDRETURN) values("X","")
        check "b. Successor employer" at(292,50,160,10) use(?MODSUCCESSOREMPLOYER) values("X","")
        check "c. No payments to employees this year" at(292,64,160,10) use(?MODNOPAYMENTS) values("X","")
        check "d. Final: Business closed or" at(292,78,160,10) use(?MODFINAL) values("X","")
        string "stopped paying wages" at(304,89,140,10) use(?FinalNote)
      end
      group "Mail form to this IRS address" at(10,154,446,108) use(?MailGroup)
        option "" at(16,166,120,34) use(?PaymentIncluded)
          radio "Without a payment" at(20,168,110,10) use(?WithoutPayment) value("0")
          radio "With a payment" at(20,182,110,10) use(?WithPayment) value("1")
        end
        string @s50 at(150,168,200,10) use(?IRSADDRESS1)
        string @s50 at(150,180,200,10) use(?IRSADDRESS2)
        string @s50 at(150,192,200,10) use(?IRSADDRESS3)
        button "Print Envelope/Label" at(150,212,90,14) use(?PrintEnvelope)
      end
    end
    tab "Part 1" use(?TabPart1)
      prompt "1a  If you had to pay state unemployment tax in one state only, enter the state abbreviation:" at(12,30,330,10)
      entry @s2 at(346,30,20,10) use(?PART1STATE) upper
      check "1b  If you had to pay state unemployment tax in more than one state, you are a multi-state employer" at(12,50,350,10) use(?PART1B) values("X","")
      string "Complete Schedule A (Form 940)." at(366,50,90,10) use(?Part1bNote)
      check "2   If you paid wages in a state that is subject to credit reduction" at(12,70,350,10) use(?PART2) values("X","")
      string "Complete Schedule A (Form 940)." at(366,70,90,10) use(?Part2Note)
    end
    tab "Part 2" use(?TabPart2)
      prompt "3  Total payments to all employees" at(12,30,280,10)
      entry @n-15.2 at(350,30,90,10) use(?TOTALPAYMENTS)
      prompt "4  Payments exempt from FUTA tax" at(12,44,200,10)
      entry @n-15.2 at(250,44,90,10) use(?EXEMPTPAYMENTS)
      prompt "Check all that apply:" at(24,58,80,10)
      check "4a Fringe benefits" at(24,70,110,10) use(?PART2_4A) values("X","")
      check "4b Group-term life insurance" at(140,70,120,10) use(?PART2_4B) values("X","")
      check "4c Retirement/Pension" at(270,70,110,10) use(?PART2_4C) values("X","")
      check "4d Dependent care" at(24,82,110,10) use(?PART2_4D) values("X","")
      check "4e Other" at(140,82,110,10) use(?PART2_4E) values("X","")
      prompt "5  Total of payments made to each employee in excess of $7,000" at(12,98,236,10)
      entry @n-15.2 at(250,98,90,10) use(?PAYMENTSOVER7000)
      prompt "6  Subtotal (line 4 + line 5 = line 6)" at(12,112,280,10)
      entry @n-15.2 at(350,112,90,10) use(?TOTALEXEMPT) readonly skip
      prompt "7  Total taxable FUTA wages (line 3 - line 6 = line 7)" at(12,126,280,10)
      entry @n-15.2 at(350,126,90,10) use(?TOTALTAXABLE) readonly skip
      prompt "8  FUTA tax before adjustments (line 7 x 0.006 = line 8)" at(12,140,280,10)
      entry @n-15.2 at(350,140,90,10) use(?GROSSFUTA) readonly skip
    end
    tab "Part 3" use(?TabPart3)
      prompt "9  If ALL of the taxable FUTA wages you paid were excluded from state unemployment tax (line 7 x 0.054 = line 9)" at(12,30,330,20)
      entry @n-15.2 at(350,30,90,10) use(?PART3_9)
      prompt "10  If SOME of the taxable FUTA wages you paid were excluded from state unemployment tax, or you paid any state unemployment tax late (the worksheet in the instructions)" at(12,54,330,20)
      entry @n-15.2 at(350,54,90,10) use(?PART3_10)
      prompt "11  If credit reduction applies, the total from Schedule A (Form 940)" at(12,78,330,10)
      entry @n-15.2 at(350,78,90,10) use(?PART3_11) readonly skip
    end
    tab "Part 4 - 5" use(?TabPart4)
      prompt "12  Total FUTA tax after adjustments (lines 8 + 9 + 10 + 11 = line 12)" at(12,30,330,10)
      entry @n-15.2 at(350,30,90,10) use(?TOTALFUTATAX) readonly skip
      prompt "13  FUTA tax deposited for the year, including any overpayment applied from a prior year" at(12,44,330,10)
      entry @n-15.2 at(350,44,90,10) use(?TOTALFUTADEPOSITED)
      prompt "14  Balance due (if line 12 is more than line 13)" at(12,58,330,10)
      entry @n-15.2 at(350,58,90,10) use(?BALANCEDUE) readonly skip
      prompt "15  Overpayment (if line 13 is more than line 12)" at(12,72,330,10) use(?OVERPAYMENT:Prompt)
      entry @n-15.2 at(350,72,90,10) use(?OVERPAYMENT) readonly skip
      option "" at(40,84,300,14) use(?APPLY_REFUND)
        radio "Apply to next return." at(44,86,100,10) use(?ApplyToNext) value("A")
        radio "Send a refund." at(160,86,100,10) use(?SendRefund) value("R")
      end
      group "Refund by direct deposit" at(12,100,440,32) use(?RefundGroup) boxed
        prompt "15c  Routing number" at(18,114,70,10) use(?ROUTING:Prompt)
        entry @s9 at(90,114,50,10) use(?ROUTING)
        option "" at(146,112,120,14) use(?ACCOUNTTYPE)
          radio "15d  Checking" at(148,114,66,10) use(?AccountChecking) value("C")
          radio "Savings" at(218,114,48,10) use(?AccountSavings) value("S")
        end
        prompt "15e  Account number" at(270,114,72,10) use(?ACCOUNT:Prompt)
        entry @s17 at(344,114,100,10) use(?ACCOUNT)
      end
      prompt "16a  1st quarter (January 1 - March 31)" at(12,138,200,10)
      entry @n-15.2 at(250,138,90,10) use(?Q1LIABILITY)
      prompt "16b  2nd quarter (April 1 - June 30)" at(12,152,200,10)
      entry @n-15.2 at(250,152,90,10) use(?Q2LIABILITY)
      prompt "16c  3rd quarter (July 1 - September 30)" at(12,166,200,10)
      entry @n-15.2 at(250,166,90,10) use(?Q3LIABILITY)
      prompt "16d  4th quarter (October 1 - December 31)" at(12,180,200,10)
      entry @n-15.2 at(250,180,90,10) use(?Q4LIABILITY) readonly skip
      prompt "17  Total tax liability for the year (lines 16a + 16b + 16c + 16d = line 17)" at(12,196,236,20)
      entry @n-15.2 at(250,196,90,10) use(?TOTALLIABILITY) readonly skip
      string "Total must equal line 12." at(346,196,100,10) use(?Line17Note)
      option "Aggregate return filers only" at(12,222,440,26) use(?AGGREGATEFILER) boxed
        radio "None" at(18,234,40,10) use(?AggregateNone) value("")
        radio "Section 3504 agent" at(62,234,90,10) use(?Aggregate3504) value("A")
        radio "CPEO" at(156,234,40,10) use(?AggregateCPEO) value("C")
        radio "Other third party" at(200,234,90,10) use(?AggregateOther) value("O")
      end
    end
    tab "Part 6 - 7" use(?TabPart6)
      group "Part 6: May we speak with your third-party designee?" at(10,24,446,90) use(?DesigneeGroup)
        option "" at(16,36,150,14) use(?THIRDPARTYYES)
          radio "Yes" at(20,38,40,10) use(?DesigneeYes) value("X")
          radio "No" at(70,38,40,10) use(?DesigneeNo) value("")
        end
        prompt "Designee's name:" at(16,56,70,10)
        entry @s50 at(90,56,200,10) use(?DESIGNEENAME)
        prompt "Phone number:" at(16,70,70,10)
        entry @s14 at(90,70,70,10) use(?DESIGNEEPHONE)
        prompt "5-digit PIN:" at(16,84,70,10)
        entry @s5 at(90,84,30,10) use(?DESIGNEEPIN)
      end
      group "Part 7: Sign here" at(10,120,446,90) use(?SignGroup)
        prompt "Print your name here:" at(16,134,80,10)
        entry @s40 at(100,134,170,10) use(?PART7_NAME)
        prompt "Print your title here:" at(16,148,80,10)
        entry @s30 at(100,148,170,10) use(?PART7_TITLE)
        prompt "Date:" at(16,162,80,10)
        entry @d2 at(100,162,50,10) use(?PART7_DATE) alrt(F2)
        button "..." at(152,162,12,10) use(?CalendarButton)
        prompt "Best daytime phone:" at(16,176,80,10)
        entry @s20 at(100,176,90,10) use(?PART7_PHONE)
      end
    end
    tab "Schedule A" use(?TabScheduleA)
      group "Tag states in which you were required to pay state unemployment tax. Enter the taxable wages for states with a reduction rate" at(10,22,446,240) use(?ScheduleAGroup)
        list at(16,44,300,212) use(?ScheduleAList) vscroll iconlist("~Checkoff.ico","~Checkon.ico") format("14C|I@s1@30L(2)|M~State~@s2@90R(2)|M~FUTA Taxable Wages~@n-15.2@50R(2)|M~Rate~@s8@90R(2)|M~Credit Reduction~@n-15.2@") alrt(Space)
        prompt "Total credit reduction" at(324,44,100,10)
        entry @n-15.2 at(324,56,90,10) use(?TOTALCREDITREDUCTION)
        button "Modify Taxable Wages Amount" at(324,76,120,14) use(?ModifyWages)
      end
    end
  end
  button "Restore Figures from Previous Session" at(4,276,132,14) use(?Restore)
  button "Reset Figures for Selected Year" at(140,276,110,14) use(?Reset)
  button "Print 940 Form" at(254,276,64,14) use(?Print) alrt(MouseRight)
  button "Close" at(322,276,44,14) use(?Close)
  button "Help" at(370,276,44,14) use(?Help)
  string @s200 at(4,296,462,10) use(?SetupWarning) colour(255) hide
end

# One Schedule A row (UpdateCreditReductionQ).
window F940RQ$WINDOW "Credit Reduction" at(0,0,220,104) font("Segoe UI",9) icon("PR.ICO") alrt(F7) modal
  prompt "State:" at(8,8,70,10)
  string @s30 at(80,8,130,10) use(?StateName)
  check "Unemployment Tax was paid in this state" at(8,22,200,10) use(?RQTAGGED) values("1","0")
  prompt "FUTA Taxable Wages" at(8,38,70,10)
  entry @n-15.2 at(80,38,70,10) use(?RQTAXABLEWAGES)
  prompt "Reduction Rate" at(8,52,70,10)
  string @s10 at(80,52,70,10) use(?RateText)
  prompt "Credit Reduction" at(8,66,70,10)
  string @n-15.2 at(80,66,70,10) use(?RQREDUCTIONAMOUNT)
  button "&OK" at(106,84,50,14) use(?OK) default
  button "&Cancel" at(160,84,50,14) use(?Cancel)
end

# The blank-form menu (Temp940Menu).
window F940MENU$WINDOW "Blank Form 940" at(0,0,160,60) font("Segoe UI",9) icon("PR.ICO")
  button "Print Blank 940 Form" at(20,10,120,16) use(?PrintBlank940)
  button "Print Blank 940EZ Form" at(20,32,120,16) use(?PrintBlank940EZ)
end
)TPL");
