// The Form 944 worksheet window and the printed return of "cvnpr$cvnprforms": the window
// (Update944Limits) and the two pages of the return with the 944-V payment voucher (Print944).
#include <string_view>

#include "cvnpr/templates/cvnprret_944_pages.h"
#include "platform/report/template.h"
#include "platform/ui/template.h"

CVN_WINDOW_TEMPLATES(cvnprret_944, "cvnpr$cvnprforms", R"TPL(
# The worksheet of Form 944 (Update944Limits).
window F944$WINDOW "944 Form Setup" at(0,0,400,262) font("Segoe UI",9) icon("PR.ICO") alrt(F7) help("html/PR_Quarter_End_Reports.htm#pr_qer_federal_form_944")
  sheet at(4,4,392,228) use(?Sheet)
    tab "Header Information" use(?HeaderTab)
      prompt "Name (not your trade name)" at(10,24,100,10)
      entry @s40 at(112,24,170,10) use(?MODCOMPANYNAME)
      prompt "Trade name (if any)" at(10,38,100,10)
      entry @s40 at(112,38,170,10) use(?MODTRADENAME)
      prompt "Address (number and street)" at(10,52,100,10)
      entry @s50 at(112,52,170,10) use(?MODADDRESS)
      prompt "Suite or room number" at(10,66,100,10)
      entry @s50 at(112,66,170,10) use(?MODADDRESS2)
      prompt "City, State, ZIP" at(10,80,100,10)
      entry @s30 at(112,80,96,10) use(?MODCITY)
      entry @s2 at(212,80,20,10) use(?MODSTATE) upper
      entry @s10 at(236,80,46,10) use(?MODZIP)
      prompt "Employer identification number" at(10,94,112,10)
      entry @s20 at(124,94,70,10) use(?MODEMPLOYERID)
      prompt "Year" at(200,94,20,10)
      spin @n_4 at(222,94,40,10) use(?MODYEAR) range(1990,2099) step(1)
      option "Mail form to this IRS address" at(10,112,130,36) use(?LOC:PAYMENTINCLUDED)
        radio "Without a payment" at(16,122,110,10) use(?PaymentWithout) value("0")
        radio "With a payment" at(16,134,110,10) use(?PaymentWith) value("1")
      end
      entry @s50 at(150,116,200,10) use(?LOC:IRSADDRESS1) readonly skip
      entry @s50 at(150,128,200,10) use(?LOC:IRSADDRESS2) readonly skip
      entry @s50 at(150,140,200,10) use(?LOC:IRSADDRESS3) readonly skip
      option "Aggregate return filers only" at(10,156,370,26) use(?AGGREGATEFILER) boxed
        radio "None" at(16,168,40,10) use(?AggregateNone) value("")
        radio "Section 3504 agent" at(60,168,90,10) use(?Aggregate3504) value("A")
        radio "CPEO" at(154,168,40,10) use(?AggregateCPEO) value("C")
        radio "Other third party" at(200,168,90,10) use(?AggregateOther) value("O")
      end
    end
    tab "Lines 1-8" use(?Lines1Tab)
      prompt "1  Wages, tips, and other compensation" at(10,24,210,10)
      entry @n-15.2 at(300,24,80,10) use(?MOD944_1)
      prompt "2  Federal income tax withheld" at(10,36,210,10)
      entry @n-15.2 at(300,36,80,10) use(?MOD944_2)
      check "3  No wages, tips, and other compensation are subject to social security or Medicare tax" at(10,48,370,10) use(?MOD944_3) values("X","0")
      prompt "Column 1" at(160,62,70,10)
      prompt "Column 2" at(300,62,80,10)
      prompt "4a Taxable social security wages" at(10,74,148,10)
      entry @n-15.2 at(160,74,70,10) use(?MOD944_4A1)
      string "" at(234,74,60,10) use(?RATE4A)
      entry @n-15.2 at(300,74,80,10) use(?MOD944_4A2) readonly skip
      prompt "4b Taxable social security tips" at(10,86,148,10)
      entry @n-15.2 at(160,86,70,10) use(?MOD944_4B1)
      string "" at(234,86,60,10) use(?RATE4B)
      entry @n-15.2 at(300,86,80,10) use(?MOD944_4B2) readonly skip
      prompt "4c Taxable Medicare wages && tips" at(10,98,148,10)
      entry @n-15.2 at(160,98,70,10) use(?MOD944_4C1)
      string "" at(234,98,60,10) use(?RATE4C)
      entry @n-15.2 at(300,98,80,10) use(?MOD944_4C2) readonly skip
      prompt "4d Additional Medicare wages && tips" at(10,110,148,10)
      entry @n-15.2 at(160,110,70,10) use(?MOD944_4D1)
      string "" at(234,110,60,10) use(?RATE4D)
      entry @n-15.2 at(300,110,80,10) use(?MOD944_4D2) readonly skip
      prompt "4e Total social security and Medicare taxes" at(10,124,210,10)
      entry @n-15.2 at(300,124,80,10) use(?MOD944_4E) readonly skip
      prompt "5  Total taxes before adjustments" at(10,138,210,10)
      entry @n-15.2 at(300,138,80,10) use(?MOD944_5) readonly skip
      prompt "6  Current year's adjustments" at(10,152,210,10)
      entry @n-15.2 at(300,152,80,10) use(?MOD944_6)
      prompt "7  Total taxes after adjustments" at(10,166,210,10)
      entry @n-15.2 at(300,166,80,10) use(?MOD944_7) readonly skip
      prompt "8  Total deposits for this year, including overpayment applied from a prior year" at(10,180,288,10) use(?MOD944_8:Prompt)
      entry @n-15.2 at(300,180,80,10) use(?MOD944_8)
    end
    tab "Lines 9-14" use(?Lines9Tab)
      prompt "8  Research credit (Form 8974)" at(10,24,120,10) use(?MOD944_CREDIT:Prompt)
      entry @n-15.2 at(132,24,80,10) use(?MOD944_CREDIT)
      prompt "9  Total after adjustments and credits" at(10,36,122,10) use(?MOD944_TOTAL:Prompt)
      entry @n-15.2 at(132,36,80,10) use(?MOD944_TOTAL) readonly skip
      prompt "11 Balance due" at(10,48,120,10) use(?MOD944_11:Prompt)
      entry @n-15.2 at(132,48,80,10) use(?MOD944_11) readonly skip
      prompt "12 Overpayment" at(10,60,120,10) use(?MOD944_12:Prompt)
      entry @n-15.2 at(132,60,80,10) use(?MOD944_12) readonly skip
      option "" at(220,46,160,26) use(?MOD944_12CHECK)
        radio "Apply to next return" at(226,50,150,10) use(?Line12Apply) value("A")
        radio "Send a refund" at(226,60,150,10) use(?Line12Refund) value("S")
      end
      group "Refund by direct deposit" at(10,72,370,24) use(?RefundGroup)
        prompt "Routing number" at(16,82,54,10) use(?MOD944_ROUTING:Prompt)
        entry @s9 at(72,82,46,10) use(?MOD944_ROUTING)
        option "" at(122,80,100,12) use(?MOD944_ACCOUNTTYPE)
          radio "Checking" at(124,82,46,10) use(?AccountChecking) value("C")
          radio "Savings" at(172,82,46,10) use(?AccountSavings) value("S")
        end
        prompt "Account number" at(226,82,56,10) use(?MOD944_ACCOUNT:Prompt)
        entry @s17 at(284,82,92,10) use(?MOD944_ACCOUNT)
      end
      group "13 Monthly Summary of Federal Tax Liability" at(10,98,370,96) use(?MonthsGroup)
        prompt "13a January" at(16,108,60,10)
        entry @n-15.2 at(80,108,80,10) use(?MOD944_13A)
        prompt "13b February" at(16,120,60,10)
        entry @n-15.2 at(80,120,80,10) use(?MOD944_13B)
        prompt "13c March" at(16,132,60,10)
        entry @n-15.2 at(80,132,80,10) use(?MOD944_13C)
        prompt "13d April" at(16,144,60,10)
        entry @n-15.2 at(80,144,80,10) use(?MOD944_13D)
        prompt "13e May" at(16,156,60,10)
        entry @n-15.2 at(80,156,80,10) use(?MOD944_13E)
        prompt "13f June" at(16,168,60,10)
        entry @n-15.2 at(80,168,80,10) use(?MOD944_13F)
        prompt "13g July" at(196,108,60,10)
        entry @n-15.2 at(260,108,80,10) use(?MOD944_13G)
        prompt "13h August" at(196,120,60,10)
        entry @n-15.2 at(260,120,80,10) use(?MOD944_13H)
        prompt "13i September" at(196,132,60,10)
        entry @n-15.2 at(260,132,80,10) use(?MOD944_13I)
        prompt "13j October" at(196,144,60,10)
        entry @n-15.2 at(260,144,80,10) use(?MOD944_13J)
        prompt "13k November" at(196,156,60,10)
        entry @n-15.2 at(260,156,80,10) use(?MOD944_13K)
        prompt "13l December" at(196,168,60,10)
        entry @n-15.2 at(260,168,80,10) use(?MOD944_13L)
        prompt "13m Total liability for year" at(16,182,120,10)
        entry @n-15.2 at(260,182,80,10) use(?MOD944_13M) readonly skip
      end
      check "14 My business has closed or I have stopped paying wages" at(10,198,240,10) use(?MODNOMORERETURNS) values("X","")
      prompt "Date final wages were paid" at(24,212,100,10)
      entry @d2 at(132,212,60,10) use(?MODFINALWAGEDATE)
    end
    tab "Parts 4-5" use(?PartsTab)
      check "Allow a designee to discuss this return with the IRS" at(10,24,240,10) use(?THIRDPARTYYES) values("X","")
      group "Part 4: Third Party Designee" at(10,38,370,50) use(?DesigneeGroup)
        prompt "Designee's name" at(16,50,70,10)
        entry @s50 at(90,50,170,10) use(?DESIGNEENAME)
        prompt "PIN" at(266,50,20,10)
        entry @s5 at(288,50,30,10) use(?DESIGNEEPIN)
        prompt "Phone" at(16,66,70,10)
        entry @s14 at(90,66,70,10) use(?DESIGNEEPHONE)
      end
      group "Part 5: Sign Here" at(10,94,370,70) use(?SignerGroup)
        prompt "Print your name here" at(16,106,80,10)
        entry @s100 at(100,106,200,10) use(?PRINTEDNAMETITLE)
        prompt "Print your title here" at(16,120,80,10)
        entry @s50 at(100,120,200,10) use(?PRINTEDTITLE)
        prompt "Date" at(16,134,80,10)
        entry @d2 at(100,134,60,10) use(?DATESIGNED)
        prompt "Best daytime phone" at(16,148,80,10)
        entry @s14 at(100,148,70,10) use(?SIGNERPHONE)
      end
    end
  end
  button "Print Envelope/Label" at(4,238,70,18) use(?PrintEnvelope)
  button "Restore Figures from Last Session" at(78,238,116,18) use(?Restore)
  button "Print Blank 944-V" at(198,238,62,18) use(?PrintVoucher) alrt(MouseRight)
  button "Print 944" at(264,238,44,18) use(?Print944) alrt(MouseRight) icon("print.ico")
  button "Close" at(312,238,40,18) use(?Close)
  button "Help" at(356,238,40,18) use(?Help)
end
)TPL");

namespace {

using namespace cvnpr::f944_pages;

// The 2015 layout: its OMB number, and its footers printed as they stand.
constexpr std::string_view kOmb2015 = "OMB No. 1545-2007";
constexpr std::string_view kPage2Footer2015 =
    "    text \"Form 944 (2015)\" at(6800,10360,1200,150) font(\"Arial\",7,bold) right\n";
constexpr std::string_view kVoucherFooter2015 =
    "    text \"Form 944-V (2015)\" at(6800,10400,1200,150) font(\"Arial\",7,bold) right\n";

}  // namespace

CVN_REPORT_TEMPLATES(cvnprret_944, "cvnpr$cvnprforms",
                     cvnpr::JoinedTemplateText({R"TPL(
report F944$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form 944")
)TPL",
                             Page1ToLine7(kOmb2015),
                             R"TPL(    text "8" at(500,7610,200,170) font("Arial",8,bold)
    text "Total deposits for this year, including overpayment applied from a prior year" at(700,7610,5000,170)
    text "8" at(5750,7610,150,170) font("Arial",8,bold)
    box at(5900,7570,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_8) at(5950,7610,2000,180) font("Courier New",10) right
    text "9a" at(500,7960,200,170) font("Arial",8,bold)
    text "Reserved for future use" at(700,7960,4500,170)
    text "9b" at(500,8240,200,170) font("Arial",8,bold)
    text "Reserved for future use" at(700,8240,4500,170)
    text "10" at(500,8520,200,170) font("Arial",8,bold)
    text "Reserved for future use" at(700,8520,4500,170)
    box at(5900,7920,2100,810) fill(#D0D0D0) linewidth(8)
    text "11" at(500,8910,200,170) font("Arial",8,bold)
    text "Balance due. If line 7 is more than line 8, enter the difference and see instructions" at(700,8910,5000,170)
    text "11" at(5700,8910,200,170) font("Arial",8,bold)
    box at(5900,8870,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_11) at(5950,8910,2000,180) font("Courier New",10) right
    text "12" at(500,9260,200,170) font("Arial",8,bold)
    text "Overpayment. If line 8 is more than line 7, enter the difference" at(700,9260,3700,170)
    box at(3800,9220,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_12) at(3850,9260,1600,180) font("Courier New",10) right
    text "Check one:" at(5600,9260,700,170) font("Arial",8,bold)
    box at(6300,9230,180,180) linewidth(8)
    string @s1 use(MOD944_12APPLY) at(6300,9240,180,170) center
    text "Apply to next return." at(6520,9240,1500,170)
    box at(6300,9480,180,180) linewidth(8)
    string @s1 use(MOD944_12REFUND) at(6300,9490,180,170) center
    text "Send a refund." at(6520,9490,1500,170)
    text "You MUST complete both pages of Form 944 and SIGN it." at(500,9900,5000,170) font("Arial",8,bold)
    line at(500,10300,7500,0) linewidth(10)
    text "For Privacy Act and Paperwork Reduction Act Notice, see the back of the Payment Voucher." at(500,10360,5200,150) font("Arial",7,bold)
    text "Cat. No. 39316N" at(5700,10360,1000,150) font("Arial",7)
    text "Form 944 (2015)" at(6800,10360,1200,150) font("Arial",7,bold) right
)TPL",
                             Page2AndVoucher("7", kOmb2015, kPage2Footer2015, kVoucherFooter2015)}));
