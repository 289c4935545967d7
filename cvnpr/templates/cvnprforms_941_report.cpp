// Report template of the returns' source module "cvnpr$cvnprforms" for Form 941 (Print941): page 1
// (parts 1 and the lines 1 to 13), page 2 (parts 2 to 5), Schedule B and the 941-V voucher, each
// band a page of its own, the texts and boxes of the form drawn around the figures.
#include <string_view>

#include "cvnpr/templates/cvnprforms_941_pages.h"
#include "cvnpr/templates/template_text.h"
#include "platform/report/template.h"

namespace {

namespace f941 = cvnpr::f941_pages;

// Lines 11 to 13 of the January 2016 revision and the foot of its page 1.
constexpr std::string_view kLines11To13 = R"TPL(    text "11" at(0,7820,250,480) font("Arial",8,bold)
    text "Total deposits for this quarter, including overpayment applied from a prior quarter and overpayments applied from Form 941-X, 941-X (PR), 944-X, 944-X (PR), or 944-X (SP) filed in the current quarter" at(300,7820,5700,480) wrap
    text "11" at(6050,7820,200,200) font("Arial",8,bold) right
    box at(6300,7800,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_11) at(6320,7820,1640,200) font("Courier New",10) right
    text "12" at(0,8380,250,200) font("Arial",8,bold)
    text "Balance due. If line 10 is more than line 11, enter the difference and see instructions" at(300,8380,5700,200) wrap
    text "12" at(6050,8380,200,200) font("Arial",8,bold) right
    box at(6300,8360,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_12) at(6320,8380,1640,200) font("Courier New",10) right
    text "13" at(0,8680,250,200) font("Arial",8,bold)
    text "Overpayment. If line 11 is more than line 10, enter the difference" at(300,8680,5700,200) wrap
    text "13" at(6050,8680,200,200) font("Arial",8,bold) right
    box at(6300,8660,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_13) at(6320,8680,1640,200) font("Courier New",10) right
    text "Check one:" at(4300,8980,800,200)
    box at(5150,8980,200,200) linewidth(8)
    string @s1 use(MOD941_13APPLY) at(5150,8990,200,180) font("Arial",9,bold) center
    text "Apply to next return." at(5400,8980,1400,200)
    box at(6800,8980,200,200) linewidth(8)
    string @s1 use(MOD941_13REFUND) at(6800,8990,200,180) font("Arial",9,bold) center
    text "Send a refund." at(7050,8980,950,200)
    text "You MUST complete both pages of Form 941 and SIGN it." at(0,9300,5000,200) font("Arial",8,bold)
    text "Next" at(7400,9300,600,200) font("Arial",8,bold) right
    text "Form 941 (Rev. 1-2016)" at(6000,9520,2000,160) font("Arial",7) right
)TPL";

// Page 2 and Schedule B as they were in 2016 (14 the deposit schedule, 15 and 16).
constexpr f941::Page2Texts kPage2Of2016{
    .depositLine = "14",
    .closedLine = "15",
    .seasonalLine = "16",
    .lessThan2500 =
        "Line 10 on this return is less than $2,500 or line 10 on the return for the prior quarter was less than "
        "$2,500, and you did not incur a $100,000 next-day deposit obligation during the current quarter. If line 10 "
        "for the prior quarter was less than $2,500 but line 10 on this return is $100,000 or more, you must provide "
        "a record of your federal tax liability. If you are a monthly schedule depositor, complete the deposit "
        "schedule below; if you are a semiweekly schedule depositor, attach Schedule B (Form 941). Go to Part 3.",
    .total = "10",
    .pages = "both",
    .page2Footer = "    text \"Form 941 (Rev. 1-2016)\" at(6000,9460,2000,160) font(\"Arial\",7) right\n",
    .scheduleBRevision = "January 2014",
    .scheduleBFooter = "Schedule B (Form 941) (Rev. 1-2014)",
};

}  // namespace

CVN_REPORT_TEMPLATES(cvnprforms_941, "cvnpr$cvnprforms",
                     cvnpr::JoinedTemplateText({R"TPL(
report FORM941$REPORT paper(letter) at(250,250,8000,10500) font("Arial",8) title("Form 941")
)TPL",
                                                f941::kPage1Top,
                                                R"TPL(    text "(Rev. January 2016)" at(0,330,2300,160) font("Arial",7)
)TPL",
                                                f941::kPage1EinToAddress, f941::kQuarterBox,
                                                f941::kPart1ToLine10, kLines11To13,
                                                f941::Page2ToVoucher(kPage2Of2016)}));
