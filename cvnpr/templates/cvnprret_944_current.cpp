// Report templates of the returns' source module "cvnpr$cvnprforms" for Form 944 in the editions from
// 2024 on (Print944 picks the report by the year's edition): page 1 (lines 1 to 12: 8 the research
// credit, 9 the total after it, 10 deposits, 11 balance due, 12 the overpayment), page 2 (13 the deposit
// schedule with the months against line 9, 14 closed, the designee and the signature) and the 944-V
// voucher. F944R24$REPORT prints the 2024 edition (12 with its apply or refund box); F944R25$REPORT the
// editions from 2025 (12a to 12e, the refund by direct deposit, and the aggregate filers' box). The
// footers are the edition's (FORMFOOTER, VOUCHERFOOTER).
#include <string>
#include <string_view>

#include "cvnpr/templates/cvnprret_944_pages.h"
#include "platform/report/template.h"

namespace {

using namespace cvnpr::f944_pages;

// The lines of page 1 from 2024 on: up to line 7 as every edition prints it, then lines 8 to 11 ...
constexpr std::string_view kF944Lines8To11 = R"TPL(    text "8" at(500,7610,200,170) font("Arial",8,bold)
    text "Qualified small business payroll tax credit for increasing research activities. Attach Form 8974" at(700,7610,5000,170)
    text "8" at(5750,7610,150,170) font("Arial",8,bold)
    box at(5900,7570,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_CREDIT) at(5950,7610,2000,180) font("Courier New",10) right
    text "9" at(500,7880,200,170) font("Arial",8,bold)
    text "Total taxes after adjustments and credits. Subtract line 8 from line 7" at(700,7880,5000,170)
    text "9" at(5750,7880,150,170) font("Arial",8,bold)
    box at(5900,7840,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_TOTAL) at(5950,7880,2000,180) font("Courier New",10) right
    text "10" at(500,8150,200,170) font("Arial",8,bold)
    text "Total deposits for this year, including overpayment applied from a prior year and overpayments" at(700,8150,5000,170)
    text "applied from Form 944-X, 944-X (SP), 941-X, or 941-X (PR)" at(700,8300,5000,170)
    text "10" at(5700,8150,200,170) font("Arial",8,bold)
    box at(5900,8110,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_8) at(5950,8150,2000,180) font("Courier New",10) right
    text "11" at(500,8530,200,170) font("Arial",8,bold)
    text "Balance due. If line 9 is more than line 10, enter the difference and see instructions" at(700,8530,5000,170)
    text "11" at(5700,8530,200,170) font("Arial",8,bold)
    box at(5900,8490,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_11) at(5950,8530,2000,180) font("Courier New",10) right
)TPL";

// ... and the page's foot.
constexpr std::string_view kF944Page1Foot = R"TPL(    text "You MUST complete both pages of Form 944 and SIGN it." at(500,9990,5000,170) font("Arial",8,bold)
    line at(500,10300,7500,0) linewidth(10)
    text "For Privacy Act and Paperwork Reduction Act Notice, see the back of the Payment Voucher." at(500,10360,5200,150) font("Arial",7,bold)
    text "Cat. No. 39316N" at(5000,10360,900,150) font("Arial",7)
    string @s30 use(FORMFOOTER) at(5800,10360,2200,150) font("Arial",7,bold) right
)TPL";

// The OMB number of the editions from 2024 on, and the footers of page 2 and the voucher, which print
// the edition's own (FORMFOOTER, VOUCHERFOOTER).
constexpr std::string_view kOmb = "OMB No. 1545-0029";
constexpr std::string_view kPage2Footer =
    "    string @s30 use(FORMFOOTER) at(5800,10360,2200,150) font(\"Arial\",7,bold) right\n";
constexpr std::string_view kVoucherFooter =
    "    string @s30 use(VOUCHERFOOTER) at(5800,10400,2200,150) font(\"Arial\",7,bold) right\n";

}  // namespace

CVN_REPORT_TEMPLATES(cvnprret_944_current, "cvnpr$cvnprforms",
                     cvnpr::JoinedTemplateText({R"TPL(
report F944R24$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form 944")
)TPL",
                             Page1ToLine7(kOmb), kF944Lines8To11, R"TPL(    text "12" at(500,8870,200,170) font("Arial",8,bold)
    text "Overpayment. If line 10 is more than line 9, enter the difference" at(700,8870,3350,170)
    box at(4100,8830,1400,250) linewidth(8)
    string @n-15.2 use(MOD944_12) at(4150,8870,1300,180) font("Courier New",10) right
    text "Check one:" at(5560,8870,720,170) font("Arial",8,bold)
    box at(6300,8840,180,180) linewidth(8)
    string @s1 use(MOD944_12APPLY) at(6300,8850,180,170) center
    text "Apply to next return." at(6520,8850,1500,170)
    box at(6300,9090,180,180) linewidth(8)
    string @s1 use(MOD944_12REFUND) at(6300,9100,180,170) center
    text "Send a refund." at(6520,9100,1500,170)
)TPL",
                             kF944Page1Foot, Page2AndVoucher("9", kOmb, kPage2Footer, kVoucherFooter), R"TPL(
report F944R25$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form 944")
)TPL",
                             Page1ToLine7(kOmb), R"TPL(    box at(6260,2220,1680,340) linewidth(6)
    text "Aggregate return filers only:" at(6300,2240,1600,140) font("Arial",6,bold)
    box at(6300,2400,130,130) linewidth(6)
    string @s1 use(AGG3504) at(6300,2390,130,140) font("Arial",7,bold) center
    text "3504 agent" at(6450,2390,520,150) font("Arial",6)
    box at(6980,2400,130,130) linewidth(6)
    string @s1 use(AGGCPEO) at(6980,2390,130,140) font("Arial",7,bold) center
    text "CPEO" at(7130,2390,330,150) font("Arial",6)
    box at(7460,2400,130,130) linewidth(6)
    string @s1 use(AGGOTHER) at(7460,2390,130,140) font("Arial",7,bold) center
    text "Other" at(7610,2390,320,150) font("Arial",6)
)TPL",
                             kF944Lines8To11,
                             R"TPL(    text "12a" at(500,8870,250,170) font("Arial",8,bold)
    text "Overpayment. If line 10 is more than line 9, enter the difference" at(760,8870,4900,170)
    text "12a" at(5650,8870,250,170) font("Arial",8,bold)
    box at(5900,8830,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_12) at(5950,8870,2000,180) font("Courier New",10) right
    text "12b" at(500,9160,250,170) font("Arial",8,bold)
    text "Check one:" at(760,9160,700,170)
    box at(1500,9150,180,180) linewidth(8)
    string @s1 use(MOD944_12APPLY) at(1500,9160,180,170) center
    text "Apply to next return." at(1720,9160,1500,170)
    box at(3300,9150,180,180) linewidth(8)
    string @s1 use(MOD944_12REFUND) at(3300,9160,180,170) center
    text "Refund. Complete lines 12c-12e." at(3520,9160,2500,170)
    text "12c" at(500,9440,250,170) font("Arial",8,bold)
    text "Routing number" at(760,9440,1000,170)
    box at(1800,9400,1900,250) linewidth(8)
    string @s9 use(MOD944_ROUTING) at(1850,9440,1800,180) font("Courier New",10)
    text "12d" at(3900,9440,300,170) font("Arial",8,bold)
    text "Type:" at(4250,9440,400,170)
    box at(4700,9430,180,180) linewidth(8)
    string @s1 use(ACCTCHECKING) at(4700,9440,180,170) center
    text "Checking" at(4920,9440,700,170)
    box at(5700,9430,180,180) linewidth(8)
    string @s1 use(ACCTSAVINGS) at(5700,9440,180,170) center
    text "Savings" at(5920,9440,700,170)
    text "12e" at(500,9720,250,170) font("Arial",8,bold)
    text "Account number" at(760,9720,1000,170)
    box at(1800,9680,3000,250) linewidth(8)
    string @s17 use(MOD944_ACCOUNT) at(1850,9720,2900,180) font("Courier New",10)
)TPL", kF944Page1Foot, Page2AndVoucher("9", kOmb, kPage2Footer, kVoucherFooter)}));
