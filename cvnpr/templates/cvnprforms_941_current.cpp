// Report templates of the returns' source module "cvnpr$cvnprforms" for Form 941 in the revisions from
// 2024 on (Print941 picks the report by the year's edition): page 1 (lines 1 to 15, the research
// credit on 11 and the total after it on 12), page 2 (parts 2 to 5: 16 the deposit schedule, 17 and
// 18), Schedule B (Rev. March 2024) and the 941-V voucher. FORM941R24$REPORT prints the March 2024 and
// March 2025 revisions (15 the overpayment with its apply or refund box); FORM941R26$REPORT the March
// 2026 revision (15a to 15e, the refund by direct deposit, and the aggregate filers' box). The
// revision line and the footer are the edition's (FORMREVISION, FORMFOOTER).
#include <string_view>

#include "cvnpr/templates/cvnprforms_941_pages.h"
#include "cvnpr/templates/template_text.h"
#include "platform/report/template.h"

namespace {

namespace f941 = cvnpr::f941_pages;

// The revision line of page 1 prints the edition's revision.
constexpr std::string_view kRevisionFromEdition = R"TPL(    string @s30 use(FORMREVISION) at(0,330,2300,160) font("Arial",7)
)TPL";

// Every revision from 2024 on prints lines 11 to 14 alike (the research credit on 11, the total after
// it on 12) ...
constexpr std::string_view kLines11To14 = R"TPL(    text "11" at(0,7800,250,200) font("Arial",8,bold)
    text "Qualified small business payroll tax credit for increasing research activities. Attach Form 8974" at(300,7800,5700,200) wrap
    text "11" at(6000,7800,250,200) font("Arial",8,bold) right
    box at(6300,7780,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_CREDIT) at(6320,7800,1640,200) font("Courier New",10) right
    text "12" at(0,8080,250,200) font("Arial",8,bold)
    text "Total taxes after adjustments and nonrefundable credits. Subtract line 11 from line 10" at(300,8080,5700,200) wrap
    text "12" at(6000,8080,250,200) font("Arial",8,bold) right
    box at(6300,8060,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_TOTAL) at(6320,8080,1640,200) font("Courier New",10) right
    text "13" at(0,8360,250,380) font("Arial",8,bold)
    text "Total deposits for this quarter, including overpayment applied from a prior quarter and overpayments applied from Form 941-X, 941-X (PR), 944-X, or 944-X (SP) filed in the current quarter" at(300,8360,5700,380) wrap
    text "13" at(6000,8360,250,200) font("Arial",8,bold) right
    box at(6300,8340,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_11) at(6320,8360,1640,200) font("Courier New",10) right
    text "14" at(0,8800,250,200) font("Arial",8,bold)
    text "Balance due. If line 12 is more than line 13, enter the difference and see instructions" at(300,8800,5700,200) wrap
    text "14" at(6000,8800,250,200) font("Arial",8,bold) right
    box at(6300,8780,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_12) at(6320,8800,1640,200) font("Courier New",10) right
)TPL";

// ... and page 2, Schedule B and the voucher alike: both reports end with them after their own page 1.
constexpr f941::Page2Texts kPage2From2024{
    .depositLine = "16",
    .closedLine = "17",
    .seasonalLine = "18",
    .lessThan2500 =
        "Line 12 on this return is less than $2,500 or line 12 on the return for the prior quarter was less than "
        "$2,500, and you didn't incur a $100,000 next-day deposit obligation during the current quarter. If line 12 "
        "for the prior quarter was less than $2,500 but line 12 on this return is $100,000 or more, you must provide "
        "a record of your federal tax liability. If you are a monthly schedule depositor, complete the deposit "
        "schedule below; if you are a semiweekly schedule depositor, attach Schedule B (Form 941). Go to Part 3.",
    .total = "12",
    .pages = "all",
    .page2Footer = "    string @s30 use(FORMFOOTER) at(6000,9460,2000,160) font(\"Arial\",7) right\n",
    .scheduleBRevision = "March 2024",
    .scheduleBFooter = "Schedule B (Form 941) (Rev. 3-2024)",
};

}  // namespace

CVN_REPORT_TEMPLATES(cvnprforms_941_current, "cvnpr$cvnprforms",
                     cvnpr::JoinedTemplateText({R"TPL(
report FORM941R24$REPORT paper(letter) at(250,250,8000,10500) font("Arial",8) title("Form 941")
)TPL",
                             f941::kPage1Top, kRevisionFromEdition, f941::kPage1EinToAddress, f941::kQuarterBox,
                             f941::kPart1ToLine10, kLines11To14,
                             R"TPL(    text "15" at(0,9080,250,200) font("Arial",8,bold)
    text "Overpayment. If line 13 is more than line 12, enter the difference" at(300,9080,5700,200) wrap
    text "15" at(6000,9080,250,200) font("Arial",8,bold) right
    box at(6300,9060,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_13) at(6320,9080,1640,200) font("Courier New",10) right
    text "Check one:" at(4300,9360,800,200)
    box at(5150,9360,200,200) linewidth(8)
    string @s1 use(MOD941_13APPLY) at(5150,9370,200,180) font("Arial",9,bold) center
    text "Apply to next return." at(5400,9360,1400,200)
    box at(6800,9360,200,200) linewidth(8)
    string @s1 use(MOD941_13REFUND) at(6800,9370,200,180) font("Arial",9,bold) center
    text "Send a refund." at(7050,9360,950,200)
    text "You MUST complete all pages of Form 941 and SIGN it." at(0,10120,5000,200) font("Arial",8,bold)
    text "Next" at(7400,10120,600,200) font("Arial",8,bold) right
    string @s30 use(FORMFOOTER) at(6000,10260,2000,140) font("Arial",7) right
)TPL",
                             f941::Page2ToVoucher(kPage2From2024),
                             R"TPL(report FORM941R26$REPORT paper(letter) at(250,250,8000,10500) font("Arial",8) title("Form 941")
)TPL",
                             f941::kPage1Top, kRevisionFromEdition, f941::kPage1EinToAddress,
                             R"TPL(    box at(5800,720,2200,1420) linewidth(12)
    string @s40 use(QUARTERHEADING) at(5880,760,2100,200) font("Arial",8,bold)
    text "(Check one.)" at(5880,960,2100,160) font("Arial",7)
    box at(5900,1160,200,200) linewidth(8)
    string @s1 use(Q1CHECK) at(5900,1170,200,180) font("Arial",9,bold) center
    text "1: January, February, March" at(6160,1180,1800,180)
    box at(5900,1400,200,200) linewidth(8)
    string @s1 use(Q2CHECK) at(5900,1410,200,180) font("Arial",9,bold) center
    text "2: April, May, June" at(6160,1420,1800,180)
    box at(5900,1640,200,200) linewidth(8)
    string @s1 use(Q3CHECK) at(5900,1650,200,180) font("Arial",9,bold) center
    text "3: July, August, September" at(6160,1660,1800,180)
    box at(5900,1880,200,200) linewidth(8)
    string @s1 use(Q4CHECK) at(5900,1890,200,180) font("Arial",9,bold) center
    text "4: October, November, December" at(6160,1900,1800,180)
    box at(5800,2160,2200,320) linewidth(8)
    text "Aggregate return filers only:" at(5840,2170,2150,140) font("Arial",6,bold)
    box at(5840,2320,130,130) linewidth(6)
    string @s1 use(AGG3504) at(5840,2310,130,140) font("Arial",7,bold) center
    text "3504 agent" at(5990,2310,650,150) font("Arial",6)
    box at(6560,2320,130,130) linewidth(6)
    string @s1 use(AGGCPEO) at(6560,2310,130,140) font("Arial",7,bold) center
    text "CPEO" at(6710,2310,450,150) font("Arial",6)
    box at(7130,2320,130,130) linewidth(6)
    string @s1 use(AGGOTHER) at(7130,2310,130,140) font("Arial",7,bold) center
    text "Other third party" at(7280,2310,720,150) font("Arial",6)
)TPL",
                             f941::kPart1ToLine10, kLines11To14,
                             R"TPL(    text "15a" at(0,9080,250,200) font("Arial",8,bold)
    text "Overpayment. If line 13 is more than line 12, enter the difference" at(300,9080,5700,200) wrap
    text "15a" at(6000,9080,250,200) font("Arial",8,bold) right
    box at(6300,9060,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_13) at(6320,9080,1640,200) font("Courier New",10) right
    text "15b" at(0,9340,250,200) font("Arial",8,bold)
    text "Check one:" at(300,9340,800,200)
    box at(1150,9340,200,200) linewidth(8)
    string @s1 use(MOD941_13APPLY) at(1150,9350,200,180) font("Arial",9,bold) center
    text "Apply to next return." at(1400,9340,1500,200)
    box at(2950,9340,200,200) linewidth(8)
    string @s1 use(MOD941_13REFUND) at(2950,9350,200,180) font("Arial",9,bold) center
    text "Refund. Complete lines 15c-15e." at(3200,9340,2600,200)
    text "15c" at(0,9600,250,200) font("Arial",8,bold)
    text "Routing number" at(300,9600,1100,200)
    box at(1450,9580,1900,240) linewidth(8)
    string @s9 use(MOD941_ROUTING) at(1480,9600,1840,200) font("Courier New",10)
    text "15d" at(3550,9600,300,200) font("Arial",8,bold)
    text "Type:" at(3900,9600,450,200)
    box at(4400,9600,200,200) linewidth(8)
    string @s1 use(ACCTCHECKING) at(4400,9610,200,180) font("Arial",9,bold) center
    text "Checking" at(4650,9600,800,200)
    box at(5500,9600,200,200) linewidth(8)
    string @s1 use(ACCTSAVINGS) at(5500,9610,200,180) font("Arial",9,bold) center
    text "Savings" at(5750,9600,800,200)
    text "15e" at(0,9860,250,200) font("Arial",8,bold)
    text "Account number" at(300,9860,1100,200)
    box at(1450,9840,3000,240) linewidth(8)
    string @s17 use(MOD941_ACCOUNT) at(1480,9860,2940,200) font("Courier New",10)
    text "You MUST complete all pages of Form 941 and SIGN it." at(0,10120,5000,200) font("Arial",8,bold)
    text "Next" at(7400,10120,600,200) font("Arial",8,bold) right
    string @s30 use(FORMFOOTER) at(6000,10260,2000,140) font("Arial",7) right
)TPL",
                             f941::Page2ToVoucher(kPage2From2024)}));
