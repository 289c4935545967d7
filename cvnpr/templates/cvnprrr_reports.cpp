// The railroad returns' printed pages of "cvnpr$cvnprrr": Form CT-1 page 1 (P114$REPORT), its Monthly
// Summary page (P152$REPORT) and the two pages of Form 945-A (P133$REPORT January to June, P200$REPORT
// July to December), each drawn whole on blank paper: the report area is 7.5 by 10 inches, 0.75 inch
// from the left and 0.5 inch from the top of the page. The layouts of page 1 (P114$REPORT, and
// P114R24$REPORT from 2024) share their heading and everything below the lines.
#include <string_view>

#include "cvnpr/templates/template_text.h"
#include "platform/report/template.h"

namespace {

// Page 1 of Form CT-1 in every layout: the title, up to the OMB number ...
constexpr std::string_view kCt1Title = R"TPL(  detail DETAIL at(,,8500,11000)
    text "Form" at(750,500,400,160) font("Arial",8)
    text "CT-1" at(750,650,900,300) font("Arial",18,bold)
    string @n_4 use(MODYEAR) at(750,970,900,220) font("Arial",12,bold)
    text "Employer's Annual Railroad Retirement Tax Return" at(1850,560,5000,260) font("Arial",13,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(1850,860,5000,160) center
)TPL";

// ... after it the boxes of the name, address, EIN, RRB number, year and final return, and the head
// of Part I ...
constexpr std::string_view kCt1Boxes = R"TPL(    line at(750,1220,7500,0) linewidth(20)
    box at(750,1280,4600,420) linewidth(8)
    text "Name (as distinguished from trade name)" at(790,1300,4500,140) font("Arial",6)
    string @s40 use(MODCOMPANYNAME) at(810,1470,4500,200) font("Courier New",10)
    box at(750,1700,4600,420) linewidth(8)
    text "Address (number and street)" at(790,1720,4500,140) font("Arial",6)
    string @s50 use(MODADDRESS) at(810,1890,4500,200) font("Courier New",10)
    box at(750,2120,4600,420) linewidth(8)
    text "City, state, and ZIP code" at(790,2140,4500,140) font("Arial",6)
    string @s50 use(MODCITYSTATEZIP) at(810,2310,4500,200) font("Courier New",10)
    box at(5350,1280,2900,420) linewidth(8)
    text "Employer identification number (EIN)" at(5390,1300,2800,140) font("Arial",6)
    string @s20 use(MODEMPLOYERID) at(5410,1470,2800,200) font("Courier New",10)
    box at(5350,1700,2900,420) linewidth(8)
    text "RRB number" at(5390,1720,2800,140) font("Arial",6)
    string @s20 use(MODRRBNUMBER) at(5410,1890,2800,200) font("Courier New",10)
    box at(5350,2120,1900,420) linewidth(8)
    text "Calendar Year" at(5390,2140,1800,140) font("Arial",6)
    string @n_4 use(MODYEAR) at(5410,2310,1800,200) font("Courier New",10)
    box at(7250,2120,1000,420) linewidth(8)
    text "Final return" at(7290,2140,900,140) font("Arial",6)
    box at(7650,2310,180,180) linewidth(8)
    string @s1 use(MODFINALRETURN) at(7650,2310,180,180) font("Arial",9) center
    box at(750,2630,700,200) linewidth(8) fill(#000000)
    text "Part I" at(790,2650,620,170) font("Arial",8,bold,#FFFFFF)
)TPL";

// ... and below the lines, the third-party designee, the signature and the foot of the page.
constexpr std::string_view kCt1DesigneeToFoot = R"TPL(    line at(750,8150,7500,0) linewidth(10)
    text "Third-Party Designee" at(750,8210,1600,170) font("Arial",8,bold)
    text "Do you want to allow another person to discuss this return with the IRS?" at(2450,8210,4300,170)
    box at(6850,8210,180,180) linewidth(8)
    string @s1 use(DESIGNEEYES) at(6850,8210,180,180) font("Arial",9) center
    text "Yes." at(7080,8210,400,170)
    box at(7550,8210,180,180) linewidth(8)
    string @s1 use(DESIGNEENO) at(7550,8210,180,180) font("Arial",9) center
    text "No." at(7780,8210,400,170)
    text "Designee's name" at(750,8490,1100,170)
    string @s50 use(MODCT1DESIGNEENAME) at(1850,8490,2500,180) font("Courier New",9)
    text "Phone no." at(4400,8490,700,170)
    string @s15 use(MODCT1DESIGNEEPHONE) at(5100,8490,1300,180) font("Courier New",9)
    text "PIN" at(6500,8490,300,170)
    box at(6800,8450,280,250) linewidth(8)
    string @s1 use(DESIGNEEID1) at(6800,8490,280,180) font("Courier New",10) center
    box at(7080,8450,280,250) linewidth(8)
    string @s1 use(DESIGNEEID2) at(7080,8490,280,180) font("Courier New",10) center
    box at(7360,8450,280,250) linewidth(8)
    string @s1 use(DESIGNEEID3) at(7360,8490,280,180) font("Courier New",10) center
    box at(7640,8450,280,250) linewidth(8)
    string @s1 use(DESIGNEEID4) at(7640,8490,280,180) font("Courier New",10) center
    box at(7920,8450,280,250) linewidth(8)
    string @s1 use(DESIGNEEID5) at(7920,8490,280,180) font("Courier New",10) center
    line at(750,8820,7500,0) linewidth(10)
    text "Sign Here" at(750,8880,900,200) font("Arial",10,bold)
    text "Under penalties of perjury, I declare that I have examined this return, including accompanying schedules and statements, and to the best of my knowledge and belief, it is true, correct, and complete." at(1750,8880,6500,340) font("Arial",7) wrap
    text "Signature" at(1750,9300,800,170)
    line at(2550,9480,1800,0) linewidth(5)
    text "Name" at(4450,9300,500,170)
    string @s50 use(MODCT1NAME) at(4950,9300,3300,180) font("Courier New",9)
    text "Title" at(1750,9580,500,170)
    string @s40 use(MODCT1TITLE) at(2250,9580,2600,180) font("Courier New",9)
    text "Date" at(4950,9580,400,170)
    string @d2b use(MODCT1DATE) at(5350,9580,1300,180) font("Courier New",9)
    line at(750,10300,7500,0) linewidth(10)
    text "For Privacy Act and Paperwork Reduction Act Notice, see the instructions." at(750,10350,5000,150) font("Arial",7,bold)
    text "Form CT-1" at(6750,10350,800,150) font("Arial",7,bold) right
    string @n_4 use(MODYEAR) at(7600,10350,650,150) font("Arial",7,bold)
end
)TPL";

}  // namespace

CVN_REPORT_TEMPLATES(cvnprrr_reports, "cvnpr$cvnprrr", cvnpr::JoinedTemplateText({R"TPL(
report P114$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form CT-1")
)TPL", kCt1Title, R"TPL(    text "OMB No. 1545-0001" at(7050,560,1200,160) right
)TPL", kCt1Boxes, R"TPL(    text "Computation of Taxes" at(1550,2650,4000,170) font("Arial",8,bold)
    text "Compensation" at(4450,2860,1500,160) font("Arial",7,bold) center
    text "Tax rate" at(6000,2860,700,160) font("Arial",7,bold) center
    text "Tax" at(6750,2860,1500,160) font("Arial",7,bold) center
    text "1" at(750,3060,250,170) font("Arial",8,bold)
    text "Tier I Employer Tax" at(1000,3060,2600,170) font("Arial",7)
    text "paid in" at(3600,3060,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,3060,400,170) font("Arial",7)
    box at(4450,3020,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE1COMP) at(4490,3060,1420,180) font("Courier New",9) right
    string @s8 use(RATE1) at(6000,3060,700,180) font("Arial",8) center
    box at(6750,3020,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE1TAX) at(6790,3060,1420,180) font("Courier New",9) right
    text "2" at(750,3360,250,170) font("Arial",8,bold)
    text "Tier I Employer Medicare Tax" at(1000,3360,2600,170) font("Arial",7)
    text "paid in" at(3600,3360,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,3360,400,170) font("Arial",7)
    box at(4450,3320,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE2COMP) at(4490,3360,1420,180) font("Courier New",9) right
    string @s8 use(RATE2) at(6000,3360,700,180) font("Arial",8) center
    box at(6750,3320,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE2TAX) at(6790,3360,1420,180) font("Courier New",9) right
    text "3" at(750,3660,250,170) font("Arial",8,bold)
    text "Tier II Employer Tax" at(1000,3660,2600,170) font("Arial",7)
    text "paid in" at(3600,3660,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,3660,400,170) font("Arial",7)
    box at(4450,3620,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE3COMP) at(4490,3660,1420,180) font("Courier New",9) right
    string @s8 use(RATE3) at(6000,3660,700,180) font("Arial",8) center
    box at(6750,3620,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE3TAX) at(6790,3660,1420,180) font("Courier New",9) right
    text "4" at(750,3960,250,170) font("Arial",8,bold)
    text "Tier I Employee Tax" at(1000,3960,2600,170) font("Arial",7)
    text "paid in" at(3600,3960,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,3960,400,170) font("Arial",7)
    box at(4450,3920,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE4COMP) at(4490,3960,1420,180) font("Courier New",9) right
    string @s8 use(RATE4) at(6000,3960,700,180) font("Arial",8) center
    box at(6750,3920,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE4TAX) at(6790,3960,1420,180) font("Courier New",9) right
    text "5" at(750,4260,250,170) font("Arial",8,bold)
    text "Tier I Employee Medicare Tax" at(1000,4260,2600,170) font("Arial",7)
    text "paid in" at(3600,4260,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,4260,400,170) font("Arial",7)
    box at(4450,4220,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE5COMP) at(4490,4260,1420,180) font("Courier New",9) right
    string @s8 use(RATE5) at(6000,4260,700,180) font("Arial",8) center
    box at(6750,4220,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE5TAX) at(6790,4260,1420,180) font("Courier New",9) right
    text "6" at(750,4560,250,170) font("Arial",8,bold)
    text "Tier II Employee Tax" at(1000,4560,2600,170) font("Arial",7)
    text "paid in" at(3600,4560,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,4560,400,170) font("Arial",7)
    box at(4450,4520,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE6COMP) at(4490,4560,1420,180) font("Courier New",9) right
    string @s8 use(RATE6) at(6000,4560,700,180) font("Arial",8) center
    box at(6750,4520,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE6TAX) at(6790,4560,1420,180) font("Courier New",9) right
    text "7" at(750,4860,250,170) font("Arial",8,bold)
    text "Tier I Employer Tax--Sick pay" at(1000,4860,2600,170) font("Arial",7)
    text "paid in" at(3600,4860,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,4860,400,170) font("Arial",7)
    box at(4450,4820,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE7COMP) at(4490,4860,1420,180) font("Courier New",9) right
    string @s8 use(RATE7) at(6000,4860,700,180) font("Arial",8) center
    box at(6750,4820,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE7TAX) at(6790,4860,1420,180) font("Courier New",9) right
    text "8" at(750,5160,250,170) font("Arial",8,bold)
    text "Tier I Employer Medicare Tax--Sick pay" at(1000,5160,2600,170) font("Arial",7)
    text "paid in" at(3600,5160,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,5160,400,170) font("Arial",7)
    box at(4450,5120,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE8COMP) at(4490,5160,1420,180) font("Courier New",9) right
    string @s8 use(RATE8) at(6000,5160,700,180) font("Arial",8) center
    box at(6750,5120,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE8TAX) at(6790,5160,1420,180) font("Courier New",9) right
    text "9" at(750,5460,250,170) font("Arial",8,bold)
    text "Tier I Employee Tax--Sick pay" at(1000,5460,2600,170) font("Arial",7)
    text "paid in" at(3600,5460,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,5460,400,170) font("Arial",7)
    box at(4450,5420,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE9COMP) at(4490,5460,1420,180) font("Courier New",9) right
    string @s8 use(RATE9) at(6000,5460,700,180) font("Arial",8) center
    box at(6750,5420,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE9TAX) at(6790,5460,1420,180) font("Courier New",9) right
    text "10" at(750,5760,250,170) font("Arial",8,bold)
    text "Tier I Employee Medicare Tax--Sick pay" at(1000,5760,2600,170) font("Arial",7)
    text "paid in" at(3600,5760,420,170) font("Arial",7)
    string @n_4 use(MODYEAR) at(4020,5760,400,170) font("Arial",7)
    box at(4450,5720,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE10COMP) at(4490,5760,1420,180) font("Courier New",9) right
    string @s8 use(RATE10) at(6000,5760,700,180) font("Arial",8) center
    box at(6750,5720,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE10TAX) at(6790,5760,1420,180) font("Courier New",9) right
    text "11" at(750,6060,250,170) font("Arial",8,bold)
    text "Total tax based on compensation (add lines 1 through 10)" at(1000,6060,5600,170)
    box at(6750,6020,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE11) at(6790,6060,1420,180) font("Courier New",9) right
    text "12" at(750,6360,250,170) font("Arial",8,bold)
    text "Adjustments: Sick Pay" at(1000,6360,1400,170)
    box at(2350,6320,1000,250) linewidth(8)
    string @n-11.2b use(MODCT1LINE12SICK) at(2370,6360,960,180) font("Courier New",9) right
    text "Fractions of Cents" at(3400,6360,1100,170)
    box at(4450,6320,1000,250) linewidth(8)
    string @n-11.2b use(MODCT1LINE12FRACTIONS) at(4470,6360,960,180) font("Courier New",9) right
    text "Other" at(5500,6360,400,170)
    box at(5900,6320,800,250) linewidth(8)
    string @n-11.2b use(MODCT1LINE12OTHER) at(5910,6360,780,180) font("Courier New",9) right
    box at(6750,6320,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE12TOTAL) at(6790,6360,1420,180) font("Courier New",9) right
    text "13" at(750,6660,250,170) font("Arial",8,bold)
    text "Total railroad retirement taxes based on compensation (line 11 adjusted by line 12)" at(1000,6660,5600,170)
    box at(6750,6620,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE13) at(6790,6660,1420,180) font("Courier New",9) right
    text "14" at(750,6960,250,170) font("Arial",8,bold)
    text "Total railroad retirement tax deposits for the year" at(1000,6960,5600,170)
    box at(6750,6920,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1TOTALLIABILITY) at(6790,6960,1420,180) font("Courier New",9) right
    text "15" at(750,7260,250,170) font("Arial",8,bold)
    text "Balance due (subtract line 14 from line 13)" at(1000,7260,5600,170)
    box at(6750,7220,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE15) at(6790,7260,1420,180) font("Courier New",9) right
    text "16" at(750,7560,250,170) font("Arial",8,bold)
    text "Overpayment (if line 14 is more than line 13)" at(1000,7560,5600,170)
    box at(6750,7520,1500,250) linewidth(8)
    string @n-15.2b use(MODCT1LINE16) at(6790,7560,1420,180) font("Courier New",9) right
    box at(3350,7820,180,180) linewidth(8)
    string @s1 use(MODCT1LINE16APPLY) at(3350,7820,180,180) font("Arial",9) center
    text "Applied to next return" at(3580,7820,1500,170)
    box at(5150,7820,180,180) linewidth(8)
    string @s1 use(MODCT1LINE16REFUND) at(5150,7820,180,180) font("Arial",9) center
    text "Refunded." at(5380,7820,1000,170)
)TPL", kCt1DesigneeToFoot, R"TPL(
report P114R24$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form CT-1")
)TPL", kCt1Title, R"TPL(    text "OMB No. 1545-0029" at(7050,560,1200,160) right
)TPL", kCt1Boxes, R"TPL(    text "Railroad Retirement Taxes. On lines 1 through 12, enter the compensation paid in the year for each tax, multiply by the rate and enter the tax." at(1550,2650,6700,170) font("Arial",7,bold)
    text "Compensation" at(4450,2850,1500,160) font("Arial",7,bold) center
    text "Rate" at(6000,2850,700,160) font("Arial",7,bold) center
    text "Tax" at(6750,2850,1500,160) font("Arial",7,bold) center
    text "1" at(750,3050,250,170) font("Arial",8,bold)
    text "Tier 1 Employer Tax--Compensation (other than tips and sick pay)" at(1000,3050,3400,170) font("Arial",7)
    box at(4450,3020,1500,230) linewidth(8)
    string @n-15.2b use(LINE1COMP) at(4490,3050,1420,170) font("Courier New",9) right
    string @s8 use(LINE1RATE) at(6000,3050,700,170) font("Arial",8) center
    box at(6750,3020,1500,230) linewidth(8)
    string @n-15.2b use(LINE1TAX) at(6790,3050,1420,170) font("Courier New",9) right
    text "2" at(750,3300,250,170) font("Arial",8,bold)
    text "Tier 1 Employer Medicare Tax--Compensation (other than tips and sick pay)" at(1000,3300,3400,170) font("Arial",7)
    box at(4450,3270,1500,230) linewidth(8)
    string @n-15.2b use(LINE2COMP) at(4490,3300,1420,170) font("Courier New",9) right
    string @s8 use(LINE2RATE) at(6000,3300,700,170) font("Arial",8) center
    box at(6750,3270,1500,230) linewidth(8)
    string @n-15.2b use(LINE2TAX) at(6790,3300,1420,170) font("Courier New",9) right
    text "3" at(750,3550,250,170) font("Arial",8,bold)
    text "Tier 2 Employer Tax--Compensation (other than tips)" at(1000,3550,3400,170) font("Arial",7)
    box at(4450,3520,1500,230) linewidth(8)
    string @n-15.2b use(LINE3COMP) at(4490,3550,1420,170) font("Courier New",9) right
    string @s8 use(LINE3RATE) at(6000,3550,700,170) font("Arial",8) center
    box at(6750,3520,1500,230) linewidth(8)
    string @n-15.2b use(LINE3TAX) at(6790,3550,1420,170) font("Courier New",9) right
    text "4" at(750,3800,250,170) font("Arial",8,bold)
    text "Tier 1 Employee Tax--Compensation (other than sick pay)" at(1000,3800,3400,170) font("Arial",7)
    box at(4450,3770,1500,230) linewidth(8)
    string @n-15.2b use(LINE4COMP) at(4490,3800,1420,170) font("Courier New",9) right
    string @s8 use(LINE4RATE) at(6000,3800,700,170) font("Arial",8) center
    box at(6750,3770,1500,230) linewidth(8)
    string @n-15.2b use(LINE4TAX) at(6790,3800,1420,170) font("Courier New",9) right
    text "5" at(750,4050,250,170) font("Arial",8,bold)
    text "Tier 1 Employee Medicare Tax--Compensation (other than sick pay)" at(1000,4050,3400,170) font("Arial",7)
    box at(4450,4020,1500,230) linewidth(8)
    string @n-15.2b use(LINE5COMP) at(4490,4050,1420,170) font("Courier New",9) right
    string @s8 use(LINE5RATE) at(6000,4050,700,170) font("Arial",8) center
    box at(6750,4020,1500,230) linewidth(8)
    string @n-15.2b use(LINE5TAX) at(6790,4050,1420,170) font("Courier New",9) right
    text "6" at(750,4300,250,170) font("Arial",8,bold)
    text "Tier 1 Employee Additional Medicare Tax--Compensation (other than sick pay)" at(1000,4300,3400,170) font("Arial",7)
    box at(4450,4270,1500,230) linewidth(8)
    string @n-15.2b use(LINE6COMP) at(4490,4300,1420,170) font("Courier New",9) right
    string @s8 use(LINE6RATE) at(6000,4300,700,170) font("Arial",8) center
    box at(6750,4270,1500,230) linewidth(8)
    string @n-15.2b use(LINE6TAX) at(6790,4300,1420,170) font("Courier New",9) right
    text "7" at(750,4550,250,170) font("Arial",8,bold)
    text "Tier 2 Employee Tax--Compensation" at(1000,4550,3400,170) font("Arial",7)
    box at(4450,4520,1500,230) linewidth(8)
    string @n-15.2b use(LINE7COMP) at(4490,4550,1420,170) font("Courier New",9) right
    string @s8 use(LINE7RATE) at(6000,4550,700,170) font("Arial",8) center
    box at(6750,4520,1500,230) linewidth(8)
    string @n-15.2b use(LINE7TAX) at(6790,4550,1420,170) font("Courier New",9) right
    text "8" at(750,4800,250,170) font("Arial",8,bold)
    text "Tier 1 Employer Tax--Sick pay" at(1000,4800,3400,170) font("Arial",7)
    box at(4450,4770,1500,230) linewidth(8)
    string @n-15.2b use(LINE8COMP) at(4490,4800,1420,170) font("Courier New",9) right
    string @s8 use(LINE8RATE) at(6000,4800,700,170) font("Arial",8) center
    box at(6750,4770,1500,230) linewidth(8)
    string @n-15.2b use(LINE8TAX) at(6790,4800,1420,170) font("Courier New",9) right
    text "9" at(750,5050,250,170) font("Arial",8,bold)
    text "Tier 1 Employer Medicare Tax--Sick pay" at(1000,5050,3400,170) font("Arial",7)
    box at(4450,5020,1500,230) linewidth(8)
    string @n-15.2b use(LINE9COMP) at(4490,5050,1420,170) font("Courier New",9) right
    string @s8 use(LINE9RATE) at(6000,5050,700,170) font("Arial",8) center
    box at(6750,5020,1500,230) linewidth(8)
    string @n-15.2b use(LINE9TAX) at(6790,5050,1420,170) font("Courier New",9) right
    text "10" at(750,5300,250,170) font("Arial",8,bold)
    text "Tier 1 Employee Tax--Sick pay" at(1000,5300,3400,170) font("Arial",7)
    box at(4450,5270,1500,230) linewidth(8)
    string @n-15.2b use(LINE10COMP) at(4490,5300,1420,170) font("Courier New",9) right
    string @s8 use(LINE10RATE) at(6000,5300,700,170) font("Arial",8) center
    box at(6750,5270,1500,230) linewidth(8)
    string @n-15.2b use(LINE10TAX) at(6790,5300,1420,170) font("Courier New",9) right
    text "11" at(750,5550,250,170) font("Arial",8,bold)
    text "Tier 1 Employee Medicare Tax--Sick pay" at(1000,5550,3400,170) font("Arial",7)
    box at(4450,5520,1500,230) linewidth(8)
    string @n-15.2b use(LINE11COMP) at(4490,5550,1420,170) font("Courier New",9) right
    string @s8 use(LINE11RATE) at(6000,5550,700,170) font("Arial",8) center
    box at(6750,5520,1500,230) linewidth(8)
    string @n-15.2b use(LINE11TAX) at(6790,5550,1420,170) font("Courier New",9) right
    text "12" at(750,5800,250,170) font("Arial",8,bold)
    text "Tier 1 Employee Additional Medicare Tax--Sick pay" at(1000,5800,3400,170) font("Arial",7)
    box at(4450,5770,1500,230) linewidth(8)
    string @n-15.2b use(LINE12COMP) at(4490,5800,1420,170) font("Courier New",9) right
    string @s8 use(LINE12RATE) at(6000,5800,700,170) font("Arial",8) center
    box at(6750,5770,1500,230) linewidth(8)
    string @n-15.2b use(LINE12TAX) at(6790,5800,1420,170) font("Courier New",9) right
    text "13" at(750,6050,250,170) font("Arial",8,bold)
    text "Total tax based on compensation (add lines 1 through 12)" at(1000,6050,5600,170)
    box at(6750,6020,1500,230) linewidth(8)
    string @n-15.2b use(LINE13) at(6790,6050,1420,170) font("Courier New",9) right
    text "14" at(750,6300,250,170) font("Arial",8,bold)
    text "Adjustments: Fractions of Cents" at(1000,6300,2000,170)
    box at(3000,6270,1200,230) linewidth(8)
    string @n-11.2b use(LINE14FRACTIONS) at(3020,6300,1160,170) font("Courier New",9) right
    text "Other" at(4350,6300,500,170)
    box at(4850,6270,1200,230) linewidth(8)
    string @n-11.2b use(LINE14OTHER) at(4870,6300,1160,170) font("Courier New",9) right
    box at(6750,6270,1500,230) linewidth(8)
    string @n-15.2b use(LINE14) at(6790,6300,1420,170) font("Courier New",9) right
    text "15" at(750,6550,250,170) font("Arial",8,bold)
    text "Total taxes after adjustments and nonrefundable credits (line 13 adjusted by line 14)" at(1000,6550,5600,170)
    box at(6750,6520,1500,230) linewidth(8)
    string @n-15.2b use(LINE15) at(6790,6550,1420,170) font("Courier New",9) right
    text "16" at(750,6800,250,170) font("Arial",8,bold)
    text "Total deposits for the year, including any overpayment applied from a prior year" at(1000,6800,5600,170)
    box at(6750,6770,1500,230) linewidth(8)
    string @n-15.2b use(LINE16) at(6790,6800,1420,170) font("Courier New",9) right
    text "17" at(750,7050,250,170) font("Arial",8,bold)
    text "Balance due. If line 15 is more than line 16, enter the difference" at(1000,7050,5600,170)
    box at(6750,7020,1500,230) linewidth(8)
    string @n-15.2b use(LINE17) at(6790,7050,1420,170) font("Courier New",9) right
    text "18" at(750,7300,250,170) font("Arial",8,bold)
    text "Overpayment. If line 16 is more than line 15, enter the difference" at(1000,7300,5600,170)
    box at(6750,7270,1500,230) linewidth(8)
    string @n-15.2b use(LINE18) at(6790,7300,1420,170) font("Courier New",9) right
    box at(3350,7530,180,180) linewidth(8)
    string @s1 use(MODCT1LINE16APPLY) at(3350,7530,180,180) font("Arial",9) center
    text "Apply to next return" at(3580,7530,1500,170)
    box at(5150,7530,180,180) linewidth(8)
    string @s1 use(MODCT1LINE16REFUND) at(5150,7530,180,180) font("Arial",9) center
    text "Send a refund." at(5380,7530,1200,170)
)TPL", kCt1DesigneeToFoot, R"TPL(
report P152$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form CT-1")
  detail DETAIL at(,,8500,11000)
    text "Form CT-1 (" at(750,500,900,160) font("Arial",8)
    string @n_4 use(MODYEAR) at(1550,500,500,160) font("Arial",8)
    text "Page 2" at(7250,500,1000,160) right
    line at(750,720,7500,0) linewidth(20)
    box at(750,800,700,200) linewidth(8) fill(#000000)
    text "Part II" at(790,820,620,170) font("Arial",8,bold,#FFFFFF)
    text "Monthly Summary of Railroad Retirement Tax Liability" at(1550,820,5000,170) font("Arial",8,bold)
    text "Complete this part only if you were a monthly schedule depositor for the calendar year." at(750,1100,7500,170)
    text "First quarter" at(3050,1400,1300,170) font("Arial",8,bold) center
    text "Second quarter" at(4350,1400,1300,170) font("Arial",8,bold) center
    text "Third quarter" at(5650,1400,1300,170) font("Arial",8,bold) center
    text "Fourth quarter" at(6950,1400,1300,170) font("Arial",8,bold) center
    text "I    First month liability" at(750,1650,2300,170) wrap
    box at(3050,1610,1300,300) linewidth(8)
    string @n-15.2 use(JANAMOUNT) at(3080,1670,1240,180) font("Courier New",9) right
    box at(4350,1610,1300,300) linewidth(8)
    string @n-15.2 use(APRAMOUNT) at(4380,1670,1240,180) font("Courier New",9) right
    box at(5650,1610,1300,300) linewidth(8)
    string @n-15.2 use(JULAMOUNT) at(5680,1670,1240,180) font("Courier New",9) right
    box at(6950,1610,1300,300) linewidth(8)
    string @n-15.2 use(OCTAMOUNT) at(6980,1670,1240,180) font("Courier New",9) right
    text "II   Second month liability" at(750,2010,2300,170) wrap
    box at(3050,1970,1300,300) linewidth(8)
    string @n-15.2 use(FEBAMOUNT) at(3080,2030,1240,180) font("Courier New",9) right
    box at(4350,1970,1300,300) linewidth(8)
    string @n-15.2 use(MAYAMOUNT) at(4380,2030,1240,180) font("Courier New",9) right
    box at(5650,1970,1300,300) linewidth(8)
    string @n-15.2 use(AUGAMOUNT) at(5680,2030,1240,180) font("Courier New",9) right
    box at(6950,1970,1300,300) linewidth(8)
    string @n-15.2 use(NOVAMOUNT) at(6980,2030,1240,180) font("Courier New",9) right
    text "III  Third month liability" at(750,2370,2300,170) wrap
    box at(3050,2330,1300,300) linewidth(8)
    string @n-15.2 use(MARAMOUNT) at(3080,2390,1240,180) font("Courier New",9) right
    box at(4350,2330,1300,300) linewidth(8)
    string @n-15.2 use(JUNAMOUNT) at(4380,2390,1240,180) font("Courier New",9) right
    box at(5650,2330,1300,300) linewidth(8)
    string @n-15.2 use(SEPAMOUNT) at(5680,2390,1240,180) font("Courier New",9) right
    box at(6950,2330,1300,300) linewidth(8)
    string @n-15.2 use(DECAMOUNT) at(6980,2390,1240,180) font("Courier New",9) right
    text "IV   Total for quarter, add lines I, II, and III" at(750,2730,2300,170) wrap
    box at(3050,2690,1300,300) linewidth(8)
    string @n-15.2 use(MODCT1Q1TOTAL) at(3080,2750,1240,180) font("Courier New",9) right
    box at(4350,2690,1300,300) linewidth(8)
    string @n-15.2 use(MODCT1Q2TOTAL) at(4380,2750,1240,180) font("Courier New",9) right
    box at(5650,2690,1300,300) linewidth(8)
    string @n-15.2 use(MODCT1Q3TOTAL) at(5680,2750,1240,180) font("Courier New",9) right
    box at(6950,2690,1300,300) linewidth(8)
    string @n-15.2 use(MODCT1Q4TOTAL) at(6980,2750,1240,180) font("Courier New",9) right
    string @s100 use(LINEVTEXT) at(750,3090,5900,170)
    box at(6750,3050,1500,300) linewidth(8)
    string @n-15.2 use(MODCT1TOTALLIABILITY) at(6780,3110,1440,180) font("Courier New",9) right
    line at(750,10300,7500,0) linewidth(10)
    text "Form CT-1" at(6750,10350,800,150) font("Arial",7,bold) right
    string @n_4 use(MODYEAR) at(7600,10350,650,150) font("Arial",7,bold)
end

report P133$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form 945-A")
  detail DETAIL at(,,8500,11000)
    text "Form 945-A" at(750,500,1400,260) font("Arial",14,bold)
    text "Annual Record of Federal Tax Liability" at(2250,520,4500,260) font("Arial",12,bold) center
    text "Page 1" at(7250,520,1000,160) right
    text "Name (as shown on Form 945, CT-1, 944, or Form 944-SS)" at(750,880,4800,140) font("Arial",6)
    box at(750,860,5000,420) linewidth(8)
    string @s40 use(MODCOMPANYNAME) at(810,1060,4800,200) font("Courier New",10)
    text "Employer identification number (EIN)" at(5850,880,2300,140) font("Arial",6)
    box at(5750,860,2500,420) linewidth(8)
    string @s20 use(MODEMPLOYERID) at(5910,1060,2300,200) font("Courier New",10)
    text "A  January Tax Liability" at(750,1400,2500,180) font("Arial",8,bold) center
    text "1" at(750,1650,220,180) font("Arial",7) right
    box at(990,1630,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_1) at(1000,1650,950,180) font("Courier New",8) right
    text "2" at(750,1870,220,180) font("Arial",7) right
    box at(990,1850,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_2) at(1000,1870,950,180) font("Courier New",8) right
    text "3" at(750,2090,220,180) font("Arial",7) right
    box at(990,2070,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_3) at(1000,2090,950,180) font("Courier New",8) right
    text "4" at(750,2310,220,180) font("Arial",7) right
    box at(990,2290,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_4) at(1000,2310,950,180) font("Courier New",8) right
    text "5" at(750,2530,220,180) font("Arial",7) right
    box at(990,2510,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_5) at(1000,2530,950,180) font("Courier New",8) right
    text "6" at(750,2750,220,180) font("Arial",7) right
    box at(990,2730,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_6) at(1000,2750,950,180) font("Courier New",8) right
    text "7" at(750,2970,220,180) font("Arial",7) right
    box at(990,2950,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_7) at(1000,2970,950,180) font("Courier New",8) right
    text "8" at(750,3190,220,180) font("Arial",7) right
    box at(990,3170,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_8) at(1000,3190,950,180) font("Courier New",8) right
    text "9" at(750,3410,220,180) font("Arial",7) right
    box at(990,3390,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_9) at(1000,3410,950,180) font("Courier New",8) right
    text "10" at(750,3630,220,180) font("Arial",7) right
    box at(990,3610,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_10) at(1000,3630,950,180) font("Courier New",8) right
    text "11" at(750,3850,220,180) font("Arial",7) right
    box at(990,3830,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_11) at(1000,3850,950,180) font("Courier New",8) right
    text "12" at(750,4070,220,180) font("Arial",7) right
    box at(990,4050,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_12) at(1000,4070,950,180) font("Courier New",8) right
    text "13" at(750,4290,220,180) font("Arial",7) right
    box at(990,4270,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_13) at(1000,4290,950,180) font("Courier New",8) right
    text "14" at(750,4510,220,180) font("Arial",7) right
    box at(990,4490,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_14) at(1000,4510,950,180) font("Courier New",8) right
    text "15" at(750,4730,220,180) font("Arial",7) right
    box at(990,4710,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_15) at(1000,4730,950,180) font("Courier New",8) right
    text "16" at(750,4950,220,180) font("Arial",7) right
    box at(990,4930,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_16) at(1000,4950,950,180) font("Courier New",8) right
    text "17" at(2000,1650,220,180) font("Arial",7) right
    box at(2240,1630,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_17) at(2250,1650,950,180) font("Courier New",8) right
    text "18" at(2000,1870,220,180) font("Arial",7) right
    box at(2240,1850,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_18) at(2250,1870,950,180) font("Courier New",8) right
    text "19" at(2000,2090,220,180) font("Arial",7) right
    box at(2240,2070,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_19) at(2250,2090,950,180) font("Courier New",8) right
    text "20" at(2000,2310,220,180) font("Arial",7) right
    box at(2240,2290,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_20) at(2250,2310,950,180) font("Courier New",8) right
    text "21" at(2000,2530,220,180) font("Arial",7) right
    box at(2240,2510,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_21) at(2250,2530,950,180) font("Courier New",8) right
    text "22" at(2000,2750,220,180) font("Arial",7) right
    box at(2240,2730,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_22) at(2250,2750,950,180) font("Courier New",8) right
    text "23" at(2000,2970,220,180) font("Arial",7) right
    box at(2240,2950,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_23) at(2250,2970,950,180) font("Courier New",8) right
    text "24" at(2000,3190,220,180) font("Arial",7) right
    box at(2240,3170,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_24) at(2250,3190,950,180) font("Courier New",8) right
    text "25" at(2000,3410,220,180) font("Arial",7) right
    box at(2240,3390,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_25) at(2250,3410,950,180) font("Courier New",8) right
    text "26" at(2000,3630,220,180) font("Arial",7) right
    box at(2240,3610,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_26) at(2250,3630,950,180) font("Courier New",8) right
    text "27" at(2000,3850,220,180) font("Arial",7) right
    box at(2240,3830,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_27) at(2250,3850,950,180) font("Courier New",8) right
    text "28" at(2000,4070,220,180) font("Arial",7) right
    box at(2240,4050,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_28) at(2250,4070,950,180) font("Courier New",8) right
    text "29" at(2000,4290,220,180) font("Arial",7) right
    box at(2240,4270,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_29) at(2250,4290,950,180) font("Courier New",8) right
    text "30" at(2000,4510,220,180) font("Arial",7) right
    box at(2240,4490,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_30) at(2250,4510,950,180) font("Courier New",8) right
    text "31" at(2000,4730,220,180) font("Arial",7) right
    box at(2240,4710,980,220) linewidth(5)
    string @n-13.2b use(JANAMT_31) at(2250,4730,950,180) font("Courier New",8) right
    text "Total for month" at(750,5210,1000,180) font("Arial",7,bold)
    box at(1750,5190,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1JANTOTAL) at(1770,5210,1360,180) font("Courier New",8) right
    text "B  February Tax Liability" at(3250,1400,2500,180) font("Arial",8,bold) center
    text "1" at(3250,1650,220,180) font("Arial",7) right
    box at(3490,1630,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_1) at(3500,1650,950,180) font("Courier New",8) right
    text "2" at(3250,1870,220,180) font("Arial",7) right
    box at(3490,1850,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_2) at(3500,1870,950,180) font("Courier New",8) right
    text "3" at(3250,2090,220,180) font("Arial",7) right
    box at(3490,2070,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_3) at(3500,2090,950,180) font("Courier New",8) right
    text "4" at(3250,2310,220,180) font("Arial",7) right
    box at(3490,2290,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_4) at(3500,2310,950,180) font("Courier New",8) right
    text "5" at(3250,2530,220,180) font("Arial",7) right
    box at(3490,2510,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_5) at(3500,2530,950,180) font("Courier New",8) right
    text "6" at(3250,2750,220,180) font("Arial",7) right
    box at(3490,2730,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_6) at(3500,2750,950,180) font("Courier New",8) right
    text "7" at(3250,2970,220,180) font("Arial",7) right
    box at(3490,2950,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_7) at(3500,2970,950,180) font("Courier New",8) right
    text "8" at(3250,3190,220,180) font("Arial",7) right
    box at(3490,3170,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_8) at(3500,3190,950,180) font("Courier New",8) right
    text "9" at(3250,3410,220,180) font("Arial",7) right
    box at(3490,3390,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_9) at(3500,3410,950,180) font("Courier New",8) right
    text "10" at(3250,3630,220,180) font("Arial",7) right
    box at(3490,3610,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_10) at(3500,3630,950,180) font("Courier New",8) right
    text "11" at(3250,3850,220,180) font("Arial",7) right
    box at(3490,3830,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_11) at(3500,3850,950,180) font("Courier New",8) right
    text "12" at(3250,4070,220,180) font("Arial",7) right
    box at(3490,4050,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_12) at(3500,4070,950,180) font("Courier New",8) right
    text "13" at(3250,4290,220,180) font("Arial",7) right
    box at(3490,4270,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_13) at(3500,4290,950,180) font("Courier New",8) right
    text "14" at(3250,4510,220,180) font("Arial",7) right
    box at(3490,4490,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_14) at(3500,4510,950,180) font("Courier New",8) right
    text "15" at(3250,4730,220,180) font("Arial",7) right
    box at(3490,4710,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_15) at(3500,4730,950,180) font("Courier New",8) right
    text "16" at(3250,4950,220,180) font("Arial",7) right
    box at(3490,4930,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_16) at(3500,4950,950,180) font("Courier New",8) right
    text "17" at(4500,1650,220,180) font("Arial",7) right
    box at(4740,1630,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_17) at(4750,1650,950,180) font("Courier New",8) right
    text "18" at(4500,1870,220,180) font("Arial",7) right
    box at(4740,1850,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_18) at(4750,1870,950,180) font("Courier New",8) right
    text "19" at(4500,2090,220,180) font("Arial",7) right
    box at(4740,2070,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_19) at(4750,2090,950,180) font("Courier New",8) right
    text "20" at(4500,2310,220,180) font("Arial",7) right
    box at(4740,2290,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_20) at(4750,2310,950,180) font("Courier New",8) right
    text "21" at(4500,2530,220,180) font("Arial",7) right
    box at(4740,2510,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_21) at(4750,2530,950,180) font("Courier New",8) right
    text "22" at(4500,2750,220,180) font("Arial",7) right
    box at(4740,2730,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_22) at(4750,2750,950,180) font("Courier New",8) right
    text "23" at(4500,2970,220,180) font("Arial",7) right
    box at(4740,2950,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_23) at(4750,2970,950,180) font("Courier New",8) right
    text "24" at(4500,3190,220,180) font("Arial",7) right
    box at(4740,3170,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_24) at(4750,3190,950,180) font("Courier New",8) right
    text "25" at(4500,3410,220,180) font("Arial",7) right
    box at(4740,3390,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_25) at(4750,3410,950,180) font("Courier New",8) right
    text "26" at(4500,3630,220,180) font("Arial",7) right
    box at(4740,3610,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_26) at(4750,3630,950,180) font("Courier New",8) right
    text "27" at(4500,3850,220,180) font("Arial",7) right
    box at(4740,3830,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_27) at(4750,3850,950,180) font("Courier New",8) right
    text "28" at(4500,4070,220,180) font("Arial",7) right
    box at(4740,4050,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_28) at(4750,4070,950,180) font("Courier New",8) right
    text "29" at(4500,4290,220,180) font("Arial",7) right
    box at(4740,4270,980,220) linewidth(5)
    string @n-13.2b use(FEBAMT_29) at(4750,4290,950,180) font("Courier New",8) right
    text "Total for month" at(3250,5210,1000,180) font("Arial",7,bold)
    box at(4250,5190,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1FEBTOTAL) at(4270,5210,1360,180) font("Courier New",8) right
    text "C  March Tax Liability" at(5750,1400,2500,180) font("Arial",8,bold) center
    text "1" at(5750,1650,220,180) font("Arial",7) right
    box at(5990,1630,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_1) at(6000,1650,950,180) font("Courier New",8) right
    text "2" at(5750,1870,220,180) font("Arial",7) right
    box at(5990,1850,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_2) at(6000,1870,950,180) font("Courier New",8) right
    text "3" at(5750,2090,220,180) font("Arial",7) right
    box at(5990,2070,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_3) at(6000,2090,950,180) font("Courier New",8) right
    text "4" at(5750,2310,220,180) font("Arial",7) right
    box at(5990,2290,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_4) at(6000,2310,950,180) font("Courier New",8) right
    text "5" at(5750,2530,220,180) font("Arial",7) right
    box at(5990,2510,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_5) at(6000,2530,950,180) font("Courier New",8) right
    text "6" at(5750,2750,220,180) font("Arial",7) right
    box at(5990,2730,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_6) at(6000,2750,950,180) font("Courier New",8) right
    text "7" at(5750,2970,220,180) font("Arial",7) right
    box at(5990,2950,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_7) at(6000,2970,950,180) font("Courier New",8) right
    text "8" at(5750,3190,220,180) font("Arial",7) right
    box at(5990,3170,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_8) at(6000,3190,950,180) font("Courier New",8) right
    text "9" at(5750,3410,220,180) font("Arial",7) right
    box at(5990,3390,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_9) at(6000,3410,950,180) font("Courier New",8) right
    text "10" at(5750,3630,220,180) font("Arial",7) right
    box at(5990,3610,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_10) at(6000,3630,950,180) font("Courier New",8) right
    text "11" at(5750,3850,220,180) font("Arial",7) right
    box at(5990,3830,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_11) at(6000,3850,950,180) font("Courier New",8) right
    text "12" at(5750,4070,220,180) font("Arial",7) right
    box at(5990,4050,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_12) at(6000,4070,950,180) font("Courier New",8) right
    text "13" at(5750,4290,220,180) font("Arial",7) right
    box at(5990,4270,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_13) at(6000,4290,950,180) font("Courier New",8) right
    text "14" at(5750,4510,220,180) font("Arial",7) right
    box at(5990,4490,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_14) at(6000,4510,950,180) font("Courier New",8) right
    text "15" at(5750,4730,220,180) font("Arial",7) right
    box at(5990,4710,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_15) at(6000,4730,950,180) font("Courier New",8) right
    text "16" at(5750,4950,220,180) font("Arial",7) right
    box at(5990,4930,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_16) at(6000,4950,950,180) font("Courier New",8) right
    text "17" at(7000,1650,220,180) font("Arial",7) right
    box at(7240,1630,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_17) at(7250,1650,950,180) font("Courier New",8) right
    text "18" at(7000,1870,220,180) font("Arial",7) right
    box at(7240,1850,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_18) at(7250,1870,950,180) font("Courier New",8) right
    text "19" at(7000,2090,220,180) font("Arial",7) right
    box at(7240,2070,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_19) at(7250,2090,950,180) font("Courier New",8) right
    text "20" at(7000,2310,220,180) font("Arial",7) right
    box at(7240,2290,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_20) at(7250,2310,950,180) font("Courier New",8) right
    text "21" at(7000,2530,220,180) font("Arial",7) right
    box at(7240,2510,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_21) at(7250,2530,950,180) font("Courier New",8) right
    text "22" at(7000,2750,220,180) font("Arial",7) right
    box at(7240,2730,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_22) at(7250,2750,950,180) font("Courier New",8) right
    text "23" at(7000,2970,220,180) font("Arial",7) right
    box at(7240,2950,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_23) at(7250,2970,950,180) font("Courier New",8) right
    text "24" at(7000,3190,220,180) font("Arial",7) right
    box at(7240,3170,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_24) at(7250,3190,950,180) font("Courier New",8) right
    text "25" at(7000,3410,220,180) font("Arial",7) right
    box at(7240,3390,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_25) at(7250,3410,950,180) font("Courier New",8) right
    text "26" at(7000,3630,220,180) font("Arial",7) right
    box at(7240,3610,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_26) at(7250,3630,950,180) font("Courier New",8) right
    text "27" at(7000,3850,220,180) font("Arial",7) right
    box at(7240,3830,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_27) at(7250,3850,950,180) font("Courier New",8) right
    text "28" at(7000,4070,220,180) font("Arial",7) right
    box at(7240,4050,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_28) at(7250,4070,950,180) font("Courier New",8) right
    text "29" at(7000,4290,220,180) font("Arial",7) right
    box at(7240,4270,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_29) at(7250,4290,950,180) font("Courier New",8) right
    text "30" at(7000,4510,220,180) font("Arial",7) right
    box at(7240,4490,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_30) at(7250,4510,950,180) font("Courier New",8) right
    text "31" at(7000,4730,220,180) font("Arial",7) right
    box at(7240,4710,980,220) linewidth(5)
    string @n-13.2b use(MARAMT_31) at(7250,4730,950,180) font("Courier New",8) right
    text "Total for month" at(5750,5210,1000,180) font("Arial",7,bold)
    box at(6750,5190,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1MARTOTAL) at(6770,5210,1360,180) font("Courier New",8) right
    text "D  April Tax Liability" at(750,5750,2500,180) font("Arial",8,bold) center
    text "1" at(750,6000,220,180) font("Arial",7) right
    box at(990,5980,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_1) at(1000,6000,950,180) font("Courier New",8) right
    text "2" at(750,6220,220,180) font("Arial",7) right
    box at(990,6200,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_2) at(1000,6220,950,180) font("Courier New",8) right
    text "3" at(750,6440,220,180) font("Arial",7) right
    box at(990,6420,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_3) at(1000,6440,950,180) font("Courier New",8) right
    text "4" at(750,6660,220,180) font("Arial",7) right
    box at(990,6640,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_4) at(1000,6660,950,180) font("Courier New",8) right
    text "5" at(750,6880,220,180) font("Arial",7) right
    box at(990,6860,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_5) at(1000,6880,950,180) font("Courier New",8) right
    text "6" at(750,7100,220,180) font("Arial",7) right
    box at(990,7080,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_6) at(1000,7100,950,180) font("Courier New",8) right
    text "7" at(750,7320,220,180) font("Arial",7) right
    box at(990,7300,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_7) at(1000,7320,950,180) font("Courier New",8) right
    text "8" at(750,7540,220,180) font("Arial",7) right
    box at(990,7520,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_8) at(1000,7540,950,180) font("Courier New",8) right
    text "9" at(750,7760,220,180) font("Arial",7) right
    box at(990,7740,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_9) at(1000,7760,950,180) font("Courier New",8) right
    text "10" at(750,7980,220,180) font("Arial",7) right
    box at(990,7960,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_10) at(1000,7980,950,180) font("Courier New",8) right
    text "11" at(750,8200,220,180) font("Arial",7) right
    box at(990,8180,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_11) at(1000,8200,950,180) font("Courier New",8) right
    text "12" at(750,8420,220,180) font("Arial",7) right
    box at(990,8400,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_12) at(1000,8420,950,180) font("Courier New",8) right
    text "13" at(750,8640,220,180) font("Arial",7) right
    box at(990,8620,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_13) at(1000,8640,950,180) font("Courier New",8) right
    text "14" at(750,8860,220,180) font("Arial",7) right
    box at(990,8840,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_14) at(1000,8860,950,180) font("Courier New",8) right
    text "15" at(750,9080,220,180) font("Arial",7) right
    box at(990,9060,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_15) at(1000,9080,950,180) font("Courier New",8) right
    text "16" at(750,9300,220,180) font("Arial",7) right
    box at(990,9280,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_16) at(1000,9300,950,180) font("Courier New",8) right
    text "17" at(2000,6000,220,180) font("Arial",7) right
    box at(2240,5980,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_17) at(2250,6000,950,180) font("Courier New",8) right
    text "18" at(2000,6220,220,180) font("Arial",7) right
    box at(2240,6200,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_18) at(2250,6220,950,180) font("Courier New",8) right
    text "19" at(2000,6440,220,180) font("Arial",7) right
    box at(2240,6420,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_19) at(2250,6440,950,180) font("Courier New",8) right
    text "20" at(2000,6660,220,180) font("Arial",7) right
    box at(2240,6640,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_20) at(2250,6660,950,180) font("Courier New",8) right
    text "21" at(2000,6880,220,180) font("Arial",7) right
    box at(2240,6860,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_21) at(2250,6880,950,180) font("Courier New",8) right
    text "22" at(2000,7100,220,180) font("Arial",7) right
    box at(2240,7080,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_22) at(2250,7100,950,180) font("Courier New",8) right
    text "23" at(2000,7320,220,180) font("Arial",7) right
    box at(2240,7300,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_23) at(2250,7320,950,180) font("Courier New",8) right
    text "24" at(2000,7540,220,180) font("Arial",7) right
    box at(2240,7520,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_24) at(2250,7540,950,180) font("Courier New",8) right
    text "25" at(2000,7760,220,180) font("Arial",7) right
    box at(2240,7740,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_25) at(2250,7760,950,180) font("Courier New",8) right
    text "26" at(2000,7980,220,180) font("Arial",7) right
    box at(2240,7960,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_26) at(2250,7980,950,180) font("Courier New",8) right
    text "27" at(2000,8200,220,180) font("Arial",7) right
    box at(2240,8180,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_27) at(2250,8200,950,180) font("Courier New",8) right
    text "28" at(2000,8420,220,180) font("Arial",7) right
    box at(2240,8400,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_28) at(2250,8420,950,180) font("Courier New",8) right
    text "29" at(2000,8640,220,180) font("Arial",7) right
    box at(2240,8620,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_29) at(2250,8640,950,180) font("Courier New",8) right
    text "30" at(2000,8860,220,180) font("Arial",7) right
    box at(2240,8840,980,220) linewidth(5)
    string @n-13.2b use(APRAMT_30) at(2250,8860,950,180) font("Courier New",8) right
    text "Total for month" at(750,9560,1000,180) font("Arial",7,bold)
    box at(1750,9540,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1APRTOTAL) at(1770,9560,1360,180) font("Courier New",8) right
    text "E  May Tax Liability" at(3250,5750,2500,180) font("Arial",8,bold) center
    text "1" at(3250,6000,220,180) font("Arial",7) right
    box at(3490,5980,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_1) at(3500,6000,950,180) font("Courier New",8) right
    text "2" at(3250,6220,220,180) font("Arial",7) right
    box at(3490,6200,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_2) at(3500,6220,950,180) font("Courier New",8) right
    text "3" at(3250,6440,220,180) font("Arial",7) right
    box at(3490,6420,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_3) at(3500,6440,950,180) font("Courier New",8) right
    text "4" at(3250,6660,220,180) font("Arial",7) right
    box at(3490,6640,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_4) at(3500,6660,950,180) font("Courier New",8) right
    text "5" at(3250,6880,220,180) font("Arial",7) right
    box at(3490,6860,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_5) at(3500,6880,950,180) font("Courier New",8) right
    text "6" at(3250,7100,220,180) font("Arial",7) right
    box at(3490,7080,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_6) at(3500,7100,950,180) font("Courier New",8) right
    text "7" at(3250,7320,220,180) font("Arial",7) right
    box at(3490,7300,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_7) at(3500,7320,950,180) font("Courier New",8) right
    text "8" at(3250,7540,220,180) font("Arial",7) right
    box at(3490,7520,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_8) at(3500,7540,950,180) font("Courier New",8) right
    text "9" at(3250,7760,220,180) font("Arial",7) right
    box at(3490,7740,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_9) at(3500,7760,950,180) font("Courier New",8) right
    text "10" at(3250,7980,220,180) font("Arial",7) right
    box at(3490,7960,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_10) at(3500,7980,950,180) font("Courier New",8) right
    text "11" at(3250,8200,220,180) font("Arial",7) right
    box at(3490,8180,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_11) at(3500,8200,950,180) font("Courier New",8) right
    text "12" at(3250,8420,220,180) font("Arial",7) right
    box at(3490,8400,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_12) at(3500,8420,950,180) font("Courier New",8) right
    text "13" at(3250,8640,220,180) font("Arial",7) right
    box at(3490,8620,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_13) at(3500,8640,950,180) font("Courier New",8) right
    text "14" at(3250,8860,220,180) font("Arial",7) right
    box at(3490,8840,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_14) at(3500,8860,950,180) font("Courier New",8) right
    text "15" at(3250,9080,220,180) font("Arial",7) right
    box at(3490,9060,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_15) at(3500,9080,950,180) font("Courier New",8) right
    text "16" at(3250,9300,220,180) font("Arial",7) right
    box at(3490,9280,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_16) at(3500,9300,950,180) font("Courier New",8) right
    text "17" at(4500,6000,220,180) font("Arial",7) right
    box at(4740,5980,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_17) at(4750,6000,950,180) font("Courier New",8) right
    text "18" at(4500,6220,220,180) font("Arial",7) right
    box at(4740,6200,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_18) at(4750,6220,950,180) font("Courier New",8) right
    text "19" at(4500,6440,220,180) font("Arial",7) right
    box at(4740,6420,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_19) at(4750,6440,950,180) font("Courier New",8) right
    text "20" at(4500,6660,220,180) font("Arial",7) right
    box at(4740,6640,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_20) at(4750,6660,950,180) font("Courier New",8) right
    text "21" at(4500,6880,220,180) font("Arial",7) right
    box at(4740,6860,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_21) at(4750,6880,950,180) font("Courier New",8) right
    text "22" at(4500,7100,220,180) font("Arial",7) right
    box at(4740,7080,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_22) at(4750,7100,950,180) font("Courier New",8) right
    text "23" at(4500,7320,220,180) font("Arial",7) right
    box at(4740,7300,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_23) at(4750,7320,950,180) font("Courier New",8) right
    text "24" at(4500,7540,220,180) font("Arial",7) right
    box at(4740,7520,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_24) at(4750,7540,950,180) font("Courier New",8) right
    text "25" at(4500,7760,220,180) font("Arial",7) right
    box at(4740,7740,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_25) at(4750,7760,950,180) font("Courier New",8) right
    text "26" at(4500,7980,220,180) font("Arial",7) right
    box at(4740,7960,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_26) at(4750,7980,950,180) font("Courier New",8) right
    text "27" at(4500,8200,220,180) font("Arial",7) right
    box at(4740,8180,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_27) at(4750,8200,950,180) font("Courier New",8) right
    text "28" at(4500,8420,220,180) font("Arial",7) right
    box at(4740,8400,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_28) at(4750,8420,950,180) font("Courier New",8) right
    text "29" at(4500,8640,220,180) font("Arial",7) right
    box at(4740,8620,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_29) at(4750,8640,950,180) font("Courier New",8) right
    text "30" at(4500,8860,220,180) font("Arial",7) right
    box at(4740,8840,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_30) at(4750,8860,950,180) font("Courier New",8) right
    text "31" at(4500,9080,220,180) font("Arial",7) right
    box at(4740,9060,980,220) linewidth(5)
    string @n-13.2b use(MAYAMT_31) at(4750,9080,950,180) font("Courier New",8) right
    text "Total for month" at(3250,9560,1000,180) font("Arial",7,bold)
    box at(4250,9540,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1MAYTOTAL) at(4270,9560,1360,180) font("Courier New",8) right
    text "F  June Tax Liability" at(5750,5750,2500,180) font("Arial",8,bold) center
    text "1" at(5750,6000,220,180) font("Arial",7) right
    box at(5990,5980,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_1) at(6000,6000,950,180) font("Courier New",8) right
    text "2" at(5750,6220,220,180) font("Arial",7) right
    box at(5990,6200,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_2) at(6000,6220,950,180) font("Courier New",8) right
    text "3" at(5750,6440,220,180) font("Arial",7) right
    box at(5990,6420,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_3) at(6000,6440,950,180) font("Courier New",8) right
    text "4" at(5750,6660,220,180) font("Arial",7) right
    box at(5990,6640,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_4) at(6000,6660,950,180) font("Courier New",8) right
    text "5" at(5750,6880,220,180) font("Arial",7) right
    box at(5990,6860,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_5) at(6000,6880,950,180) font("Courier New",8) right
    text "6" at(5750,7100,220,180) font("Arial",7) right
    box at(5990,7080,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_6) at(6000,7100,950,180) font("Courier New",8) right
    text "7" at(5750,7320,220,180) font("Arial",7) right
    box at(5990,7300,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_7) at(6000,7320,950,180) font("Courier New",8) right
    text "8" at(5750,7540,220,180) font("Arial",7) right
    box at(5990,7520,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_8) at(6000,7540,950,180) font("Courier New",8) right
    text "9" at(5750,7760,220,180) font("Arial",7) right
    box at(5990,7740,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_9) at(6000,7760,950,180) font("Courier New",8) right
    text "10" at(5750,7980,220,180) font("Arial",7) right
    box at(5990,7960,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_10) at(6000,7980,950,180) font("Courier New",8) right
    text "11" at(5750,8200,220,180) font("Arial",7) right
    box at(5990,8180,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_11) at(6000,8200,950,180) font("Courier New",8) right
    text "12" at(5750,8420,220,180) font("Arial",7) right
    box at(5990,8400,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_12) at(6000,8420,950,180) font("Courier New",8) right
    text "13" at(5750,8640,220,180) font("Arial",7) right
    box at(5990,8620,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_13) at(6000,8640,950,180) font("Courier New",8) right
    text "14" at(5750,8860,220,180) font("Arial",7) right
    box at(5990,8840,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_14) at(6000,8860,950,180) font("Courier New",8) right
    text "15" at(5750,9080,220,180) font("Arial",7) right
    box at(5990,9060,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_15) at(6000,9080,950,180) font("Courier New",8) right
    text "16" at(5750,9300,220,180) font("Arial",7) right
    box at(5990,9280,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_16) at(6000,9300,950,180) font("Courier New",8) right
    text "17" at(7000,6000,220,180) font("Arial",7) right
    box at(7240,5980,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_17) at(7250,6000,950,180) font("Courier New",8) right
    text "18" at(7000,6220,220,180) font("Arial",7) right
    box at(7240,6200,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_18) at(7250,6220,950,180) font("Courier New",8) right
    text "19" at(7000,6440,220,180) font("Arial",7) right
    box at(7240,6420,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_19) at(7250,6440,950,180) font("Courier New",8) right
    text "20" at(7000,6660,220,180) font("Arial",7) right
    box at(7240,6640,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_20) at(7250,6660,950,180) font("Courier New",8) right
    text "21" at(7000,6880,220,180) font("Arial",7) right
    box at(7240,6860,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_21) at(7250,6880,950,180) font("Courier New",8) right
    text "22" at(7000,7100,220,180) font("Arial",7) right
    box at(7240,7080,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_22) at(7250,7100,950,180) font("Courier New",8) right
    text "23" at(7000,7320,220,180) font("Arial",7) right
    box at(7240,7300,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_23) at(7250,7320,950,180) font("Courier New",8) right
    text "24" at(7000,7540,220,180) font("Arial",7) right
    box at(7240,7520,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_24) at(7250,7540,950,180) font("Courier New",8) right
    text "25" at(7000,7760,220,180) font("Arial",7) right
    box at(7240,7740,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_25) at(7250,7760,950,180) font("Courier New",8) right
    text "26" at(7000,7980,220,180) font("Arial",7) right
    box at(7240,7960,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_26) at(7250,7980,950,180) font("Courier New",8) right
    text "27" at(7000,8200,220,180) font("Arial",7) right
    box at(7240,8180,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_27) at(7250,8200,950,180) font("Courier New",8) right
    text "28" at(7000,8420,220,180) font("Arial",7) right
    box at(7240,8400,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_28) at(7250,8420,950,180) font("Courier New",8) right
    text "29" at(7000,8640,220,180) font("Arial",7) right
    box at(7240,8620,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_29) at(7250,8640,950,180) font("Courier New",8) right
    text "30" at(7000,8860,220,180) font("Arial",7) right
    box at(7240,8840,980,220) linewidth(5)
    string @n-13.2b use(JUNAMT_30) at(7250,8860,950,180) font("Courier New",8) right
    text "Total for month" at(5750,9560,1000,180) font("Arial",7,bold)
    box at(6750,9540,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1JUNTOTAL) at(6770,9560,1360,180) font("Courier New",8) right
    line at(750,10300,7500,0) linewidth(10)
    text "Form 945-A" at(6750,10350,1500,150) font("Arial",7,bold) right
end

report P200$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("Form 945-A")
  detail DETAIL at(,,8500,11000)
    text "Form 945-A" at(750,500,1400,260) font("Arial",14,bold)
    text "Annual Record of Federal Tax Liability" at(2250,520,4500,260) font("Arial",12,bold) center
    text "Page 2" at(7250,520,1000,160) right
    text "G  July Tax Liability" at(750,1400,2500,180) font("Arial",8,bold) center
    text "1" at(750,1650,220,180) font("Arial",7) right
    box at(990,1630,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_1) at(1000,1650,950,180) font("Courier New",8) right
    text "2" at(750,1870,220,180) font("Arial",7) right
    box at(990,1850,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_2) at(1000,1870,950,180) font("Courier New",8) right
    text "3" at(750,2090,220,180) font("Arial",7) right
    box at(990,2070,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_3) at(1000,2090,950,180) font("Courier New",8) right
    text "4" at(750,2310,220,180) font("Arial",7) right
    box at(990,2290,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_4) at(1000,2310,950,180) font("Courier New",8) right
    text "5" at(750,2530,220,180) font("Arial",7) right
    box at(990,2510,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_5) at(1000,2530,950,180) font("Courier New",8) right
    text "6" at(750,2750,220,180) font("Arial",7) right
    box at(990,2730,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_6) at(1000,2750,950,180) font("Courier New",8) right
    text "7" at(750,2970,220,180) font("Arial",7) right
    box at(990,2950,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_7) at(1000,2970,950,180) font("Courier New",8) right
    text "8" at(750,3190,220,180) font("Arial",7) right
    box at(990,3170,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_8) at(1000,3190,950,180) font("Courier New",8) right
    text "9" at(750,3410,220,180) font("Arial",7) right
    box at(990,3390,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_9) at(1000,3410,950,180) font("Courier New",8) right
    text "10" at(750,3630,220,180) font("Arial",7) right
    box at(990,3610,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_10) at(1000,3630,950,180) font("Courier New",8) right
    text "11" at(750,3850,220,180) font("Arial",7) right
    box at(990,3830,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_11) at(1000,3850,950,180) font("Courier New",8) right
    text "12" at(750,4070,220,180) font("Arial",7) right
    box at(990,4050,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_12) at(1000,4070,950,180) font("Courier New",8) right
    text "13" at(750,4290,220,180) font("Arial",7) right
    box at(990,4270,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_13) at(1000,4290,950,180) font("Courier New",8) right
    text "14" at(750,4510,220,180) font("Arial",7) right
    box at(990,4490,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_14) at(1000,4510,950,180) font("Courier New",8) right
    text "15" at(750,4730,220,180) font("Arial",7) right
    box at(990,4710,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_15) at(1000,4730,950,180) font("Courier New",8) right
    text "16" at(750,4950,220,180) font("Arial",7) right
    box at(990,4930,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_16) at(1000,4950,950,180) font("Courier New",8) right
    text "17" at(2000,1650,220,180) font("Arial",7) right
    box at(2240,1630,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_17) at(2250,1650,950,180) font("Courier New",8) right
    text "18" at(2000,1870,220,180) font("Arial",7) right
    box at(2240,1850,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_18) at(2250,1870,950,180) font("Courier New",8) right
    text "19" at(2000,2090,220,180) font("Arial",7) right
    box at(2240,2070,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_19) at(2250,2090,950,180) font("Courier New",8) right
    text "20" at(2000,2310,220,180) font("Arial",7) right
    box at(2240,2290,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_20) at(2250,2310,950,180) font("Courier New",8) right
    text "21" at(2000,2530,220,180) font("Arial",7) right
    box at(2240,2510,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_21) at(2250,2530,950,180) font("Courier New",8) right
    text "22" at(2000,2750,220,180) font("Arial",7) right
    box at(2240,2730,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_22) at(2250,2750,950,180) font("Courier New",8) right
    text "23" at(2000,2970,220,180) font("Arial",7) right
    box at(2240,2950,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_23) at(2250,2970,950,180) font("Courier New",8) right
    text "24" at(2000,3190,220,180) font("Arial",7) right
    box at(2240,3170,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_24) at(2250,3190,950,180) font("Courier New",8) right
    text "25" at(2000,3410,220,180) font("Arial",7) right
    box at(2240,3390,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_25) at(2250,3410,950,180) font("Courier New",8) right
    text "26" at(2000,3630,220,180) font("Arial",7) right
    box at(2240,3610,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_26) at(2250,3630,950,180) font("Courier New",8) right
    text "27" at(2000,3850,220,180) font("Arial",7) right
    box at(2240,3830,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_27) at(2250,3850,950,180) font("Courier New",8) right
    text "28" at(2000,4070,220,180) font("Arial",7) right
    box at(2240,4050,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_28) at(2250,4070,950,180) font("Courier New",8) right
    text "29" at(2000,4290,220,180) font("Arial",7) right
    box at(2240,4270,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_29) at(2250,4290,950,180) font("Courier New",8) right
    text "30" at(2000,4510,220,180) font("Arial",7) right
    box at(2240,4490,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_30) at(2250,4510,950,180) font("Courier New",8) right
    text "31" at(2000,4730,220,180) font("Arial",7) right
    box at(2240,4710,980,220) linewidth(5)
    string @n-13.2b use(JULAMT_31) at(2250,4730,950,180) font("Courier New",8) right
    text "Total for month" at(750,5210,1000,180) font("Arial",7,bold)
    box at(1750,5190,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1JULTOTAL) at(1770,5210,1360,180) font("Courier New",8) right
    text "H  August Tax Liability" at(3250,1400,2500,180) font("Arial",8,bold) center
    text "1" at(3250,1650,220,180) font("Arial",7) right
    box at(3490,1630,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_1) at(3500,1650,950,180) font("Courier New",8) right
    text "2" at(3250,1870,220,180) font("Arial",7) right
    box at(3490,1850,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_2) at(3500,1870,950,180) font("Courier New",8) right
    text "3" at(3250,2090,220,180) font("Arial",7) right
    box at(3490,2070,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_3) at(3500,2090,950,180) font("Courier New",8) right
    text "4" at(3250,2310,220,180) font("Arial",7) right
    box at(3490,2290,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_4) at(3500,2310,950,180) font("Courier New",8) right
    text "5" at(3250,2530,220,180) font("Arial",7) right
    box at(3490,2510,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_5) at(3500,2530,950,180) font("Courier New",8) right
    text "6" at(3250,2750,220,180) font("Arial",7) right
    box at(3490,2730,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_6) at(3500,2750,950,180) font("Courier New",8) right
    text "7" at(3250,2970,220,180) font("Arial",7) right
    box at(3490,2950,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_7) at(3500,2970,950,180) font("Courier New",8) right
    text "8" at(3250,3190,220,180) font("Arial",7) right
    box at(3490,3170,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_8) at(3500,3190,950,180) font("Courier New",8) right
    text "9" at(3250,3410,220,180) font("Arial",7) right
    box at(3490,3390,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_9) at(3500,3410,950,180) font("Courier New",8) right
    text "10" at(3250,3630,220,180) font("Arial",7) right
    box at(3490,3610,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_10) at(3500,3630,950,180) font("Courier New",8) right
    text "11" at(3250,3850,220,180) font("Arial",7) right
    box at(3490,3830,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_11) at(3500,3850,950,180) font("Courier New",8) right
    text "12" at(3250,4070,220,180) font("Arial",7) right
    box at(3490,4050,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_12) at(3500,4070,950,180) font("Courier New",8) right
    text "13" at(3250,4290,220,180) font("Arial",7) right
    box at(3490,4270,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_13) at(3500,4290,950,180) font("Courier New",8) right
    text "14" at(3250,4510,220,180) font("Arial",7) right
    box at(3490,4490,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_14) at(3500,4510,950,180) font("Courier New",8) right
    text "15" at(3250,4730,220,180) font("Arial",7) right
    box at(3490,4710,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_15) at(3500,4730,950,180) font("Courier New",8) right
    text "16" at(3250,4950,220,180) font("Arial",7) right
    box at(3490,4930,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_16) at(3500,4950,950,180) font("Courier New",8) right
    text "17" at(4500,1650,220,180) font("Arial",7) right
    box at(4740,1630,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_17) at(4750,1650,950,180) font("Courier New",8) right
    text "18" at(4500,1870,220,180) font("Arial",7) right
    box at(4740,1850,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_18) at(4750,1870,950,180) font("Courier New",8) right
    text "19" at(4500,2090,220,180) font("Arial",7) right
    box at(4740,2070,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_19) at(4750,2090,950,180) font("Courier New",8) right
    text "20" at(4500,2310,220,180) font("Arial",7) right
    box at(4740,2290,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_20) at(4750,2310,950,180) font("Courier New",8) right
    text "21" at(4500,2530,220,180) font("Arial",7) right
    box at(4740,2510,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_21) at(4750,2530,950,180) font("Courier New",8) right
    text "22" at(4500,2750,220,180) font("Arial",7) right
    box at(4740,2730,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_22) at(4750,2750,950,180) font("Courier New",8) right
    text "23" at(4500,2970,220,180) font("Arial",7) right
    box at(4740,2950,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_23) at(4750,2970,950,180) font("Courier New",8) right
    text "24" at(4500,3190,220,180) font("Arial",7) right
    box at(4740,3170,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_24) at(4750,3190,950,180) font("Courier New",8) right
    text "25" at(4500,3410,220,180) font("Arial",7) right
    box at(4740,3390,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_25) at(4750,3410,950,180) font("Courier New",8) right
    text "26" at(4500,3630,220,180) font("Arial",7) right
    box at(4740,3610,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_26) at(4750,3630,950,180) font("Courier New",8) right
    text "27" at(4500,3850,220,180) font("Arial",7) right
    box at(4740,3830,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_27) at(4750,3850,950,180) font("Courier New",8) right
    text "28" at(4500,4070,220,180) font("Arial",7) right
    box at(4740,4050,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_28) at(4750,4070,950,180) font("Courier New",8) right
    text "29" at(4500,4290,220,180) font("Arial",7) right
    box at(4740,4270,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_29) at(4750,4290,950,180) font("Courier New",8) right
    text "30" at(4500,4510,220,180) font("Arial",7) right
    box at(4740,4490,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_30) at(4750,4510,950,180) font("Courier New",8) right
    text "31" at(4500,4730,220,180) font("Arial",7) right
    box at(4740,4710,980,220) linewidth(5)
    string @n-13.2b use(AUGAMT_31) at(4750,4730,950,180) font("Courier New",8) right
    text "Total for month" at(3250,5210,1000,180) font("Arial",7,bold)
    box at(4250,5190,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1AUGTOTAL) at(4270,5210,1360,180) font("Courier New",8) right
    text "I  September Tax Liability" at(5750,1400,2500,180) font("Arial",8,bold) center
    text "1" at(5750,1650,220,180) font("Arial",7) right
    box at(5990,1630,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_1) at(6000,1650,950,180) font("Courier New",8) right
    text "2" at(5750,1870,220,180) font("Arial",7) right
    box at(5990,1850,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_2) at(6000,1870,950,180) font("Courier New",8) right
    text "3" at(5750,2090,220,180) font("Arial",7) right
    box at(5990,2070,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_3) at(6000,2090,950,180) font("Courier New",8) right
    text "4" at(5750,2310,220,180) font("Arial",7) right
    box at(5990,2290,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_4) at(6000,2310,950,180) font("Courier New",8) right
    text "5" at(5750,2530,220,180) font("Arial",7) right
    box at(5990,2510,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_5) at(6000,2530,950,180) font("Courier New",8) right
    text "6" at(5750,2750,220,180) font("Arial",7) right
    box at(5990,2730,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_6) at(6000,2750,950,180) font("Courier New",8) right
    text "7" at(5750,2970,220,180) font("Arial",7) right
    box at(5990,2950,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_7) at(6000,2970,950,180) font("Courier New",8) right
    text "8" at(5750,3190,220,180) font("Arial",7) right
    box at(5990,3170,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_8) at(6000,3190,950,180) font("Courier New",8) right
    text "9" at(5750,3410,220,180) font("Arial",7) right
    box at(5990,3390,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_9) at(6000,3410,950,180) font("Courier New",8) right
    text "10" at(5750,3630,220,180) font("Arial",7) right
    box at(5990,3610,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_10) at(6000,3630,950,180) font("Courier New",8) right
    text "11" at(5750,3850,220,180) font("Arial",7) right
    box at(5990,3830,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_11) at(6000,3850,950,180) font("Courier New",8) right
    text "12" at(5750,4070,220,180) font("Arial",7) right
    box at(5990,4050,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_12) at(6000,4070,950,180) font("Courier New",8) right
    text "13" at(5750,4290,220,180) font("Arial",7) right
    box at(5990,4270,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_13) at(6000,4290,950,180) font("Courier New",8) right
    text "14" at(5750,4510,220,180) font("Arial",7) right
    box at(5990,4490,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_14) at(6000,4510,950,180) font("Courier New",8) right
    text "15" at(5750,4730,220,180) font("Arial",7) right
    box at(5990,4710,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_15) at(6000,4730,950,180) font("Courier New",8) right
    text "16" at(5750,4950,220,180) font("Arial",7) right
    box at(5990,4930,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_16) at(6000,4950,950,180) font("Courier New",8) right
    text "17" at(7000,1650,220,180) font("Arial",7) right
    box at(7240,1630,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_17) at(7250,1650,950,180) font("Courier New",8) right
    text "18" at(7000,1870,220,180) font("Arial",7) right
    box at(7240,1850,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_18) at(7250,1870,950,180) font("Courier New",8) right
    text "19" at(7000,2090,220,180) font("Arial",7) right
    box at(7240,2070,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_19) at(7250,2090,950,180) font("Courier New",8) right
    text "20" at(7000,2310,220,180) font("Arial",7) right
    box at(7240,2290,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_20) at(7250,2310,950,180) font("Courier New",8) right
    text "21" at(7000,2530,220,180) font("Arial",7) right
    box at(7240,2510,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_21) at(7250,2530,950,180) font("Courier New",8) right
    text "22" at(7000,2750,220,180) font("Arial",7) right
    box at(7240,2730,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_22) at(7250,2750,950,180) font("Courier New",8) right
    text "23" at(7000,2970,220,180) font("Arial",7) right
    box at(7240,2950,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_23) at(7250,2970,950,180) font("Courier New",8) right
    text "24" at(7000,3190,220,180) font("Arial",7) right
    box at(7240,3170,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_24) at(7250,3190,950,180) font("Courier New",8) right
    text "25" at(7000,3410,220,180) font("Arial",7) right
    box at(7240,3390,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_25) at(7250,3410,950,180) font("Courier New",8) right
    text "26" at(7000,3630,220,180) font("Arial",7) right
    box at(7240,3610,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_26) at(7250,3630,950,180) font("Courier New",8) right
    text "27" at(7000,3850,220,180) font("Arial",7) right
    box at(7240,3830,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_27) at(7250,3850,950,180) font("Courier New",8) right
    text "28" at(7000,4070,220,180) font("Arial",7) right
    box at(7240,4050,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_28) at(7250,4070,950,180) font("Courier New",8) right
    text "29" at(7000,4290,220,180) font("Arial",7) right
    box at(7240,4270,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_29) at(7250,4290,950,180) font("Courier New",8) right
    text "30" at(7000,4510,220,180) font("Arial",7) right
    box at(7240,4490,980,220) linewidth(5)
    string @n-13.2b use(SEPAMT_30) at(7250,4510,950,180) font("Courier New",8) right
    text "Total for month" at(5750,5210,1000,180) font("Arial",7,bold)
    box at(6750,5190,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1SEPTOTAL) at(6770,5210,1360,180) font("Courier New",8) right
    text "J  October Tax Liability" at(750,5750,2500,180) font("Arial",8,bold) center
    text "1" at(750,6000,220,180) font("Arial",7) right
    box at(990,5980,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_1) at(1000,6000,950,180) font("Courier New",8) right
    text "2" at(750,6220,220,180) font("Arial",7) right
    box at(990,6200,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_2) at(1000,6220,950,180) font("Courier New",8) right
    text "3" at(750,6440,220,180) font("Arial",7) right
    box at(990,6420,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_3) at(1000,6440,950,180) font("Courier New",8) right
    text "4" at(750,6660,220,180) font("Arial",7) right
    box at(990,6640,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_4) at(1000,6660,950,180) font("Courier New",8) right
    text "5" at(750,6880,220,180) font("Arial",7) right
    box at(990,6860,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_5) at(1000,6880,950,180) font("Courier New",8) right
    text "6" at(750,7100,220,180) font("Arial",7) right
    box at(990,7080,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_6) at(1000,7100,950,180) font("Courier New",8) right
    text "7" at(750,7320,220,180) font("Arial",7) right
    box at(990,7300,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_7) at(1000,7320,950,180) font("Courier New",8) right
    text "8" at(750,7540,220,180) font("Arial",7) right
    box at(990,7520,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_8) at(1000,7540,950,180) font("Courier New",8) right
    text "9" at(750,7760,220,180) font("Arial",7) right
    box at(990,7740,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_9) at(1000,7760,950,180) font("Courier New",8) right
    text "10" at(750,7980,220,180) font("Arial",7) right
    box at(990,7960,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_10) at(1000,7980,950,180) font("Courier New",8) right
    text "11" at(750,8200,220,180) font("Arial",7) right
    box at(990,8180,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_11) at(1000,8200,950,180) font("Courier New",8) right
    text "12" at(750,8420,220,180) font("Arial",7) right
    box at(990,8400,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_12) at(1000,8420,950,180) font("Courier New",8) right
    text "13" at(750,8640,220,180) font("Arial",7) right
    box at(990,8620,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_13) at(1000,8640,950,180) font("Courier New",8) right
    text "14" at(750,8860,220,180) font("Arial",7) right
    box at(990,8840,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_14) at(1000,8860,950,180) font("Courier New",8) right
    text "15" at(750,9080,220,180) font("Arial",7) right
    box at(990,9060,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_15) at(1000,9080,950,180) font("Courier New",8) right
    text "16" at(750,9300,220,180) font("Arial",7) right
    box at(990,9280,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_16) at(1000,9300,950,180) font("Courier New",8) right
    text "17" at(2000,6000,220,180) font("Arial",7) right
    box at(2240,5980,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_17) at(2250,6000,950,180) font("Courier New",8) right
    text "18" at(2000,6220,220,180) font("Arial",7) right
    box at(2240,6200,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_18) at(2250,6220,950,180) font("Courier New",8) right
    text "19" at(2000,6440,220,180) font("Arial",7) right
    box at(2240,6420,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_19) at(2250,6440,950,180) font("Courier New",8) right
    text "20" at(2000,6660,220,180) font("Arial",7) right
    box at(2240,6640,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_20) at(2250,6660,950,180) font("Courier New",8) right
    text "21" at(2000,6880,220,180) font("Arial",7) right
    box at(2240,6860,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_21) at(2250,6880,950,180) font("Courier New",8) right
    text "22" at(2000,7100,220,180) font("Arial",7) right
    box at(2240,7080,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_22) at(2250,7100,950,180) font("Courier New",8) right
    text "23" at(2000,7320,220,180) font("Arial",7) right
    box at(2240,7300,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_23) at(2250,7320,950,180) font("Courier New",8) right
    text "24" at(2000,7540,220,180) font("Arial",7) right
    box at(2240,7520,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_24) at(2250,7540,950,180) font("Courier New",8) right
    text "25" at(2000,7760,220,180) font("Arial",7) right
    box at(2240,7740,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_25) at(2250,7760,950,180) font("Courier New",8) right
    text "26" at(2000,7980,220,180) font("Arial",7) right
    box at(2240,7960,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_26) at(2250,7980,950,180) font("Courier New",8) right
    text "27" at(2000,8200,220,180) font("Arial",7) right
    box at(2240,8180,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_27) at(2250,8200,950,180) font("Courier New",8) right
    text "28" at(2000,8420,220,180) font("Arial",7) right
    box at(2240,8400,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_28) at(2250,8420,950,180) font("Courier New",8) right
    text "29" at(2000,8640,220,180) font("Arial",7) right
    box at(2240,8620,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_29) at(2250,8640,950,180) font("Courier New",8) right
    text "30" at(2000,8860,220,180) font("Arial",7) right
    box at(2240,8840,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_30) at(2250,8860,950,180) font("Courier New",8) right
    text "31" at(2000,9080,220,180) font("Arial",7) right
    box at(2240,9060,980,220) linewidth(5)
    string @n-13.2b use(OCTAMT_31) at(2250,9080,950,180) font("Courier New",8) right
    text "Total for month" at(750,9560,1000,180) font("Arial",7,bold)
    box at(1750,9540,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1OCTTOTAL) at(1770,9560,1360,180) font("Courier New",8) right
    text "K  November Tax Liability" at(3250,5750,2500,180) font("Arial",8,bold) center
    text "1" at(3250,6000,220,180) font("Arial",7) right
    box at(3490,5980,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_1) at(3500,6000,950,180) font("Courier New",8) right
    text "2" at(3250,6220,220,180) font("Arial",7) right
    box at(3490,6200,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_2) at(3500,6220,950,180) font("Courier New",8) right
    text "3" at(3250,6440,220,180) font("Arial",7) right
    box at(3490,6420,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_3) at(3500,6440,950,180) font("Courier New",8) right
    text "4" at(3250,6660,220,180) font("Arial",7) right
    box at(3490,6640,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_4) at(3500,6660,950,180) font("Courier New",8) right
    text "5" at(3250,6880,220,180) font("Arial",7) right
    box at(3490,6860,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_5) at(3500,6880,950,180) font("Courier New",8) right
    text "6" at(3250,7100,220,180) font("Arial",7) right
    box at(3490,7080,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_6) at(3500,7100,950,180) font("Courier New",8) right
    text "7" at(3250,7320,220,180) font("Arial",7) right
    box at(3490,7300,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_7) at(3500,7320,950,180) font("Courier New",8) right
    text "8" at(3250,7540,220,180) font("Arial",7) right
    box at(3490,7520,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_8) at(3500,7540,950,180) font("Courier New",8) right
    text "9" at(3250,7760,220,180) font("Arial",7) right
    box at(3490,7740,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_9) at(3500,7760,950,180) font("Courier New",8) right
    text "10" at(3250,7980,220,180) font("Arial",7) right
    box at(3490,7960,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_10) at(3500,7980,950,180) font("Courier New",8) right
    text "11" at(3250,8200,220,180) font("Arial",7) right
    box at(3490,8180,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_11) at(3500,8200,950,180) font("Courier New",8) right
    text "12" at(3250,8420,220,180) font("Arial",7) right
    box at(3490,8400,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_12) at(3500,8420,950,180) font("Courier New",8) right
    text "13" at(3250,8640,220,180) font("Arial",7) right
    box at(3490,8620,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_13) at(3500,8640,950,180) font("Courier New",8) right
    text "14" at(3250,8860,220,180) font("Arial",7) right
    box at(3490,8840,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_14) at(3500,8860,950,180) font("Courier New",8) right
    text "15" at(3250,9080,220,180) font("Arial",7) right
    box at(3490,9060,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_15) at(3500,9080,950,180) font("Courier New",8) right
    text "16" at(3250,9300,220,180) font("Arial",7) right
    box at(3490,9280,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_16) at(3500,9300,950,180) font("Courier New",8) right
    text "17" at(4500,6000,220,180) font("Arial",7) right
    box at(4740,5980,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_17) at(4750,6000,950,180) font("Courier New",8) right
    text "18" at(4500,6220,220,180) font("Arial",7) right
    box at(4740,6200,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_18) at(4750,6220,950,180) font("Courier New",8) right
    text "19" at(4500,6440,220,180) font("Arial",7) right
    box at(4740,6420,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_19) at(4750,6440,950,180) font("Courier New",8) right
    text "20" at(4500,6660,220,180) font("Arial",7) right
    box at(4740,6640,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_20) at(4750,6660,950,180) font("Courier New",8) right
    text "21" at(4500,6880,220,180) font("Arial",7) right
    box at(4740,6860,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_21) at(4750,6880,950,180) font("Courier New",8) right
    text "22" at(4500,7100,220,180) font("Arial",7) right
    box at(4740,7080,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_22) at(4750,7100,950,180) font("Courier New",8) right
    text "23" at(4500,7320,220,180) font("Arial",7) right
    box at(4740,7300,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_23) at(4750,7320,950,180) font("Courier New",8) right
    text "24" at(4500,7540,220,180) font("Arial",7) right
    box at(4740,7520,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_24) at(4750,7540,950,180) font("Courier New",8) right
    text "25" at(4500,7760,220,180) font("Arial",7) right
    box at(4740,7740,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_25) at(4750,7760,950,180) font("Courier New",8) right
    text "26" at(4500,7980,220,180) font("Arial",7) right
    box at(4740,7960,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_26) at(4750,7980,950,180) font("Courier New",8) right
    text "27" at(4500,8200,220,180) font("Arial",7) right
    box at(4740,8180,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_27) at(4750,8200,950,180) font("Courier New",8) right
    text "28" at(4500,8420,220,180) font("Arial",7) right
    box at(4740,8400,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_28) at(4750,8420,950,180) font("Courier New",8) right
    text "29" at(4500,8640,220,180) font("Arial",7) right
    box at(4740,8620,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_29) at(4750,8640,950,180) font("Courier New",8) right
    text "30" at(4500,8860,220,180) font("Arial",7) right
    box at(4740,8840,980,220) linewidth(5)
    string @n-13.2b use(NOVAMT_30) at(4750,8860,950,180) font("Courier New",8) right
    text "Total for month" at(3250,9560,1000,180) font("Arial",7,bold)
    box at(4250,9540,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1NOVTOTAL) at(4270,9560,1360,180) font("Courier New",8) right
    text "L  December Tax Liability" at(5750,5750,2500,180) font("Arial",8,bold) center
    text "1" at(5750,6000,220,180) font("Arial",7) right
    box at(5990,5980,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_1) at(6000,6000,950,180) font("Courier New",8) right
    text "2" at(5750,6220,220,180) font("Arial",7) right
    box at(5990,6200,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_2) at(6000,6220,950,180) font("Courier New",8) right
    text "3" at(5750,6440,220,180) font("Arial",7) right
    box at(5990,6420,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_3) at(6000,6440,950,180) font("Courier New",8) right
    text "4" at(5750,6660,220,180) font("Arial",7) right
    box at(5990,6640,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_4) at(6000,6660,950,180) font("Courier New",8) right
    text "5" at(5750,6880,220,180) font("Arial",7) right
    box at(5990,6860,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_5) at(6000,6880,950,180) font("Courier New",8) right
    text "6" at(5750,7100,220,180) font("Arial",7) right
    box at(5990,7080,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_6) at(6000,7100,950,180) font("Courier New",8) right
    text "7" at(5750,7320,220,180) font("Arial",7) right
    box at(5990,7300,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_7) at(6000,7320,950,180) font("Courier New",8) right
    text "8" at(5750,7540,220,180) font("Arial",7) right
    box at(5990,7520,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_8) at(6000,7540,950,180) font("Courier New",8) right
    text "9" at(5750,7760,220,180) font("Arial",7) right
    box at(5990,7740,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_9) at(6000,7760,950,180) font("Courier New",8) right
    text "10" at(5750,7980,220,180) font("Arial",7) right
    box at(5990,7960,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_10) at(6000,7980,950,180) font("Courier New",8) right
    text "11" at(5750,8200,220,180) font("Arial",7) right
    box at(5990,8180,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_11) at(6000,8200,950,180) font("Courier New",8) right
    text "12" at(5750,8420,220,180) font("Arial",7) right
    box at(5990,8400,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_12) at(6000,8420,950,180) font("Courier New",8) right
    text "13" at(5750,8640,220,180) font("Arial",7) right
    box at(5990,8620,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_13) at(6000,8640,950,180) font("Courier New",8) right
    text "14" at(5750,8860,220,180) font("Arial",7) right
    box at(5990,8840,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_14) at(6000,8860,950,180) font("Courier New",8) right
    text "15" at(5750,9080,220,180) font("Arial",7) right
    box at(5990,9060,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_15) at(6000,9080,950,180) font("Courier New",8) right
    text "16" at(5750,9300,220,180) font("Arial",7) right
    box at(5990,9280,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_16) at(6000,9300,950,180) font("Courier New",8) right
    text "17" at(7000,6000,220,180) font("Arial",7) right
    box at(7240,5980,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_17) at(7250,6000,950,180) font("Courier New",8) right
    text "18" at(7000,6220,220,180) font("Arial",7) right
    box at(7240,6200,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_18) at(7250,6220,950,180) font("Courier New",8) right
    text "19" at(7000,6440,220,180) font("Arial",7) right
    box at(7240,6420,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_19) at(7250,6440,950,180) font("Courier New",8) right
    text "20" at(7000,6660,220,180) font("Arial",7) right
    box at(7240,6640,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_20) at(7250,6660,950,180) font("Courier New",8) right
    text "21" at(7000,6880,220,180) font("Arial",7) right
    box at(7240,6860,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_21) at(7250,6880,950,180) font("Courier New",8) right
    text "22" at(7000,7100,220,180) font("Arial",7) right
    box at(7240,7080,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_22) at(7250,7100,950,180) font("Courier New",8) right
    text "23" at(7000,7320,220,180) font("Arial",7) right
    box at(7240,7300,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_23) at(7250,7320,950,180) font("Courier New",8) right
    text "24" at(7000,7540,220,180) font("Arial",7) right
    box at(7240,7520,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_24) at(7250,7540,950,180) font("Courier New",8) right
    text "25" at(7000,7760,220,180) font("Arial",7) right
    box at(7240,7740,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_25) at(7250,7760,950,180) font("Courier New",8) right
    text "26" at(7000,7980,220,180) font("Arial",7) right
    box at(7240,7960,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_26) at(7250,7980,950,180) font("Courier New",8) right
    text "27" at(7000,8200,220,180) font("Arial",7) right
    box at(7240,8180,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_27) at(7250,8200,950,180) font("Courier New",8) right
    text "28" at(7000,8420,220,180) font("Arial",7) right
    box at(7240,8400,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_28) at(7250,8420,950,180) font("Courier New",8) right
    text "29" at(7000,8640,220,180) font("Arial",7) right
    box at(7240,8620,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_29) at(7250,8640,950,180) font("Courier New",8) right
    text "30" at(7000,8860,220,180) font("Arial",7) right
    box at(7240,8840,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_30) at(7250,8860,950,180) font("Courier New",8) right
    text "31" at(7000,9080,220,180) font("Arial",7) right
    box at(7240,9060,980,220) linewidth(5)
    string @n-13.2b use(DECAMT_31) at(7250,9080,950,180) font("Courier New",8) right
    text "Total for month" at(5750,9560,1000,180) font("Arial",7,bold)
    box at(6750,9540,1400,230) linewidth(8)
    string @n-15.2b use(MODCT1DECTOTAL) at(6770,9560,1360,180) font("Courier New",8) right
    text "M  Total tax liability for the year (add lines A through L)" at(750,9900,5400,180) font("Arial",8,bold)
    box at(6550,9860,1700,260) linewidth(8)
    string @n-15.2b use(MODCT1TOTALLIABILITY) at(6580,9900,1640,180) font("Courier New",9) right
    line at(750,10300,7500,0) linewidth(10)
    text "Form 945-A" at(6750,10350,1500,150) font("Arial",7,bold) right
end

)TPL"}));
