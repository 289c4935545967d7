// Report templates of the forms source module "cvnpr$cvnprforms" for Form 940: page 1, page 2,
// Schedule A (Form 940) and the Form 940-V voucher (Print940): F940$REPORT the layout of the
// years before 2025 (line 15 with its two boxes), F940R25$REPORT the editions from 2025 (15a to 15e, the
// refund by direct deposit, and the aggregate filers' box); the OMB number is the edition's, and the blank
// 2007 Form 940-EZ with its voucher (Print940EZ). Each page is one detail band the height of the
// page's area; the year positions are values the report fills.
#include "cvnpr/templates/template_text.h"
#include "platform/report/template.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// Page 1 up to the type of return's foot ...
constexpr std::string_view kF940Top = R"TPL(  detail PAGE1 at(,,8000,10500)
    text "Form" at(0,80,380,200) font("Arial",9)
    string @s20 use(TITLE940) at(380,0,2000,330) font("Arial",17,bold)
    text "Employer's Annual Federal Unemployment (FUTA) Tax Return" at(2400,30,5600,260) font("Arial",12,bold)
    text "Department of the Treasury - Internal Revenue Service" at(2400,300,4000,160) font("Arial",7)
    string @s20 use(OMB940) at(6600,300,1400,160) font("Arial",7) right
    line at(0,480,8000,0) linewidth(20)
    text "Employer identification number (EIN)" at(0,540,1550,300) font("Arial",7,bold) wrap
    box at(1650,540,250,250)
    string @s1 use(TAXID1) at(1650,580,250,180) font("Courier New",11) center
    box at(1930,540,250,250)
    string @s1 use(TAXID2) at(1930,580,250,180) font("Courier New",11) center
    box at(2350,540,250,250)
    string @s1 use(TAXID3) at(2350,580,250,180) font("Courier New",11) center
    box at(2630,540,250,250)
    string @s1 use(TAXID4) at(2630,580,250,180) font("Courier New",11) center
    box at(2910,540,250,250)
    string @s1 use(TAXID5) at(2910,580,250,180) font("Courier New",11) center
    box at(3190,540,250,250)
    string @s1 use(TAXID6) at(3190,580,250,180) font("Courier New",11) center
    box at(3470,540,250,250)
    string @s1 use(TAXID7) at(3470,580,250,180) font("Courier New",11) center
    box at(3750,540,250,250)
    string @s1 use(TAXID8) at(3750,580,250,180) font("Courier New",11) center
    box at(4030,540,250,250)
    string @s1 use(TAXID9) at(4030,580,250,180) font("Courier New",11) center
    text "-" at(2200,560,140,200) font("Arial",11,bold) center
    text "Name (not your trade name)" at(0,920,1550,180) font("Arial",7)
    box at(1650,880,3650,250)
    string @s40 use(MODCOMPANYNAME) at(1700,920,3550,180) font("Courier New",9)
    text "Trade name (if any)" at(0,1220,1550,180) font("Arial",7)
    box at(1650,1180,3650,250)
    string @s40 use(MODTRADENAME) at(1700,1220,3550,180) font("Courier New",9)
    text "Address" at(0,1520,1550,180) font("Arial",7)
    box at(1650,1480,3650,250)
    string @s50 use(MODADDRESS) at(1700,1520,3550,180) font("Courier New",9)
    text "Number          Street                                        Suite or room number" at(1700,1740,3600,130) font("Arial",6)
    box at(1650,1880,3650,250)
    string @s50 use(MODADDRESS2) at(1700,1920,3550,180) font("Courier New",9)
    box at(1650,2180,2100,250)
    string @s30 use(MODCITY) at(1700,2220,2000,180) font("Courier New",9)
    box at(3800,2180,500,250)
    string @s2 use(MODSTATE) at(3800,2220,500,180) font("Courier New",9) center
    box at(4350,2180,950,250)
    string @s10 use(MODZIP) at(4380,2220,900,180) font("Courier New",9)
    text "City" at(1700,2440,1500,130) font("Arial",6)
    text "State" at(3850,2440,450,130) font("Arial",6)
    text "ZIP code" at(4380,2440,900,130) font("Arial",6)
    box at(5500,540,2500,1950)
    text "Type of Return" at(5600,580,2300,180) font("Arial",8,bold)
    text "(Check all that apply.)" at(5600,760,2300,160) font("Arial",7)
    box at(5600,980,170,170)
    string @s1 use(AMENDEDRETURN) at(5600,985,170,160) font("Courier New",8,bold) center
    text "a. Amended" at(5820,990,2100,160) font("Arial",7)
    box at(5600,1230,170,170)
    string @s1 use(MODSUCCESSOREMPLOYER) at(5600,1235,170,160) font("Courier New",8,bold) center
    text "b. Successor employer" at(5820,1240,2100,160) font("Arial",7)
    box at(5600,1480,170,170)
    string @s1 use(MODNOPAYMENTS) at(5600,1485,170,160) font("Courier New",8,bold) center
    text "c. No payments to employees" at(5820,1490,2100,160) font("Arial",7)
    string @s10 use(NOPAYYEAR) at(5990,1650,1500,160) font("Arial",7)
    box at(5600,1880,170,170)
    string @s1 use(MODFINAL) at(5600,1885,170,160) font("Courier New",8,bold) center
    text "d. Final: Business closed or" at(5820,1890,2100,160) font("Arial",7)
    text "stopped paying wages" at(5990,2050,1900,160) font("Arial",7)
)TPL";

// ... page 1 from the instructions' note to line 14 ...
constexpr std::string_view kF940ToLine14 = R"TPL(    text "Read the separate instructions before you complete this form. Please type or print within the boxes." at(0,2620,8000,170) font("Arial",7,bold)
    box at(0,2840,650,200) fill(#000000)
    text "Part 1:" at(30,2860,600,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Tell us about your return. If any line does NOT apply, leave it blank. See instructions before completing Part 1." at(720,2860,7200,160) font("Arial",8,bold)
    text "1a" at(0,3120,300,160) font("Arial",8,bold)
    text "If you had to pay state unemployment tax in one state only, enter the state abbreviation . . ." at(330,3120,4900,160) font("Arial",7)
    box at(5300,3100,250,220)
    string @s1 use(LOCSTATE1) at(5300,3130,250,170) font("Courier New",10) center
    box at(5580,3100,250,220)
    string @s1 use(LOCSTATE2) at(5580,3130,250,170) font("Courier New",10) center
    text "1b" at(0,3400,300,160) font("Arial",8,bold)
    text "If you had to pay state unemployment tax in more than one state, you are a multi-state employer . . ." at(330,3400,4900,160) font("Arial",7)
    box at(5300,3380,170,170)
    string @s1 use(PART1B) at(5300,3385,170,160) font("Courier New",8,bold) center
    text "Check here. Fill out Schedule A (Form 940)." at(5520,3390,2480,160) font("Arial",7)
    text "2" at(0,3680,300,160) font("Arial",8,bold)
    text "If you paid wages in a state that is subject to CREDIT REDUCTION . . . . . . . . . . . . ." at(330,3680,4900,160) font("Arial",7)
    box at(5300,3660,170,170)
    string @s1 use(PART2) at(5300,3665,170,160) font("Courier New",8,bold) center
    text "Check here. Complete Schedule A (Form 940)." at(5520,3670,2480,160) font("Arial",7)
    box at(0,3980,650,200) fill(#000000)
    text "Part 2:" at(30,4000,600,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Determine your FUTA tax before adjustments. If any line does NOT apply, leave it blank." at(720,4000,7200,160) font("Arial",8,bold)
    text "3" at(0,4260,300,160) font("Arial",8,bold)
    text "Total payments to all employees . . . . . . . . . . . . . . . . . . . . . . . . . . . . ." at(330,4260,5600,200) font("Arial",7) wrap
    box at(6100,4240,1900,200)
    string @n-15.2 use(TOTALPAYMENTS) at(6130,4260,1840,170) font("Courier New",9) right
    text "4" at(0,4520,300,160) font("Arial",8,bold)
    text "Payments exempt from FUTA tax . . . . . . . . . . . ." at(330,4520,3900,200) font("Arial",7) wrap
    box at(4300,4500,1500,200)
    string @n-15.2b use(EXEMPTPAYMENTS) at(4330,4520,1440,170) font("Courier New",9) right
    text "Check all that apply:" at(330,4760,1500,160) font("Arial",7)
    box at(1500,4760,170,170)
    string @s1 use(PART2_4A) at(1500,4765,170,160) font("Courier New",8,bold) center
    text "4a Fringe benefits" at(1720,4770,1850,160) font("Arial",7)
    box at(3600,4760,170,170)
    string @s1 use(PART2_4B) at(3600,4765,170,160) font("Courier New",8,bold) center
    text "4b Group-term life insurance" at(3820,4770,1850,160) font("Arial",7)
    box at(5700,4760,170,170)
    string @s1 use(PART2_4C) at(5700,4765,170,160) font("Courier New",8,bold) center
    text "4c Retirement/Pension" at(5920,4770,1850,160) font("Arial",7)
    box at(1500,4990,170,170)
    string @s1 use(PART2_4D) at(1500,4995,170,160) font("Courier New",8,bold) center
    text "4d Dependent care" at(1720,5000,1850,160) font("Arial",7)
    box at(3600,4990,170,170)
    string @s1 use(PART2_4E) at(3600,4995,170,160) font("Courier New",8,bold) center
    text "4e Other" at(3820,5000,1850,160) font("Arial",7)
    text "5" at(0,5260,300,160) font("Arial",8,bold)
    text "Total of payments made to each employee in excess of $7,000 . . . . . ." at(330,5260,3900,200) font("Arial",7) wrap
    box at(4300,5240,1500,200)
    string @n-15.2 use(PAYMENTSOVER7000) at(4330,5260,1440,170) font("Courier New",9) right
    text "6" at(0,5520,300,160) font("Arial",8,bold)
    text "Subtotal (line 4 + line 5 = line 6) . . . . . . . . . . . . . . . . . . . . . . . . . . ." at(330,5520,5600,200) font("Arial",7) wrap
    box at(6100,5500,1900,200)
    string @n-15.2 use(TOTALEXEMPT) at(6130,5520,1840,170) font("Courier New",9) right
    text "7" at(0,5780,300,160) font("Arial",8,bold)
    text "Total taxable FUTA wages (line 3 - line 6 = line 7). See instructions. . . . . . . . . ." at(330,5780,5600,200) font("Arial",7) wrap
    box at(6100,5760,1900,200)
    string @n-15.2 use(TOTALTAXABLE) at(6130,5780,1840,170) font("Courier New",9) right
    text "8" at(0,6040,300,160) font("Arial",8,bold)
    text "FUTA tax before adjustments (line 7 x 0.006 = line 8) . . . . . . . . . . . . . . . ." at(330,6040,5600,200) font("Arial",7) wrap
    box at(6100,6020,1900,200)
    string @n-15.2 use(GROSSFUTA) at(6130,6040,1840,170) font("Courier New",9) right
    box at(0,6320,650,200) fill(#000000)
    text "Part 3:" at(30,6340,600,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Determine your adjustments. If any line does NOT apply, leave it blank." at(720,6340,7200,160) font("Arial",8,bold)
    text "9" at(0,6600,300,160) font("Arial",8,bold)
    text "If ALL of the taxable FUTA wages you paid were excluded from state unemployment tax, multiply line 7 by 0.054 (line 7 x 0.054 = line 9). Go to line 12 . . . ." at(330,6600,5600,330) font("Arial",7) wrap
    box at(6100,6580,1900,200)
    string @n-15.2 use(PART3_9) at(6130,6600,1840,170) font("Courier New",9) right
    text "10" at(0,6990,300,160) font("Arial",8,bold)
    text "If SOME of the taxable FUTA wages you paid were excluded from state unemployment tax, OR you paid ANY state unemployment tax late (after the due date for filing Form 940), complete the worksheet in the instructions. Enter the amount from line 7 of the worksheet . . ." at(330,6990,5600,460) font("Arial",7) wrap
    box at(6100,6970,1900,200)
    string @n-15.2 use(PART3_10) at(6130,6990,1840,170) font("Courier New",9) right
    text "11" at(0,7510,300,160) font("Arial",8,bold)
    text "If credit reduction applies, enter the total from Schedule A (Form 940) . . . . . . . . ." at(330,7510,5600,200) font("Arial",7) wrap
    box at(6100,7490,1900,200)
    string @n-15.2 use(PART3_11) at(6130,7510,1840,170) font("Courier New",9) right
    box at(0,7790,650,200) fill(#000000)
    text "Part 4:" at(30,7810,600,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Determine your FUTA tax and balance due or overpayment. If any line does NOT apply, leave it blank." at(720,7810,7200,160) font("Arial",8,bold)
    text "12" at(0,8070,300,160) font("Arial",8,bold)
    text "Total FUTA tax after adjustments (lines 8 + 9 + 10 + 11 = line 12) . . . . . . . . . ." at(330,8070,5600,200) font("Arial",7) wrap
    box at(6100,8050,1900,200)
    string @n-15.2 use(TOTALFUTATAX) at(6130,8070,1840,170) font("Courier New",9) right
    text "13" at(0,8330,300,160) font("Arial",8,bold)
    text "FUTA tax deposited for the year, including any overpayment applied from a prior year . . ." at(330,8330,5600,200) font("Arial",7) wrap
    box at(6100,8310,1900,200)
    string @n-15.2 use(TOTALFUTADEPOSITED) at(6130,8330,1840,170) font("Courier New",9) right
    text "14" at(0,8590,300,160) font("Arial",8,bold)
    text "Balance due. If line 12 is more than line 13, enter the excess on line 14. If line 14 is more than $500, you must deposit your tax. If line 14 is $500 or less, you may pay with this return. See instructions . . ." at(330,8590,5600,330) font("Arial",7) wrap
    box at(6100,8570,1900,200)
    string @n-15.2 use(BALANCEDUE) at(6130,8590,1840,170) font("Courier New",9) right
)TPL";

// ... and from page 1's foot on: page 2, Schedule A and the voucher.
constexpr std::string_view kF940Rest = R"TPL(    line at(0,10250,8000,0) linewidth(20)
    text "For Privacy Act and Paperwork Reduction Act Notice, see the back of Form 940-V, Payment Voucher." at(0,10300,5400,160) font("Arial",6,bold)
    text "Cat. No. 11234O" at(5500,10300,1000,160) font("Arial",6)
    string @s20 use(FOOTER940) at(6500,10300,1500,160) font("Arial",7,bold) right
  detail PAGE2 at(,,8000,10500)
    string @s20 use(HEAD940) at(6500,0,1500,160) font("Arial",7,bold) right
    text "Name (not your trade name)" at(0,200,3000,160) font("Arial",7)
    box at(0,370,4800,250)
    string @s40 use(MODCOMPANYNAME) at(50,410,4700,180) font("Courier New",9)
    text "Employer identification number (EIN)" at(5000,200,3000,160) font("Arial",7)
    box at(5000,370,3000,250)
    string @s20 use(MODEMPLOYERID) at(5050,410,2900,180) font("Courier New",9)
    box at(0,760,650,200) fill(#000000)
    text "Part 5:" at(30,780,600,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Report your FUTA tax liability by quarter only if line 12 is more than $500. If not, go to Part 6." at(720,780,7200,160) font("Arial",8,bold)
    text "16" at(0,1040,300,160) font("Arial",8,bold)
    text "Report the amount of your FUTA tax liability for each quarter; do NOT enter the amount you deposited. If you had no liability for a quarter, leave the line blank." at(330,1040,7600,330) font("Arial",7) wrap
    text "16a" at(300,1440,350,160) font("Arial",8,bold)
    text "1st quarter (January 1 - March 31) . . . . . . ." at(700,1440,3500,160) font("Arial",7)
    box at(4300,1420,1500,200)
    string @n-15.2b use(Q1LIABILITY) at(4330,1440,1440,170) font("Courier New",9) right
    text "16b" at(300,1710,350,160) font("Arial",8,bold)
    text "2nd quarter (April 1 - June 30) . . . . . . . . ." at(700,1710,3500,160) font("Arial",7)
    box at(4300,1690,1500,200)
    string @n-15.2b use(Q2LIABILITY) at(4330,1710,1440,170) font("Courier New",9) right
    text "16c" at(300,1980,350,160) font("Arial",8,bold)
    text "3rd quarter (July 1 - September 30) . . . . . . ." at(700,1980,3500,160) font("Arial",7)
    box at(4300,1960,1500,200)
    string @n-15.2b use(Q3LIABILITY) at(4330,1980,1440,170) font("Courier New",9) right
    text "16d" at(300,2250,350,160) font("Arial",8,bold)
    text "4th quarter (October 1 - December 31) . . . . ." at(700,2250,3500,160) font("Arial",7)
    box at(4300,2230,1500,200)
    string @n-15.2b use(Q4LIABILITY) at(4330,2250,1440,170) font("Courier New",9) right
    text "17" at(0,2520,300,160) font("Arial",8,bold)
    text "Total tax liability for the year (lines 16a + 16b + 16c + 16d = line 17)" at(330,2520,3900,160) font("Arial",7)
    box at(4300,2500,1500,200)
    string @n-15.2b use(TOTALLIABILITY) at(4330,2520,1440,170) font("Courier New",9) right
    text "Total must equal line 12." at(5900,2520,2100,160) font("Arial",7,bold)
    box at(0,2860,650,200) fill(#000000)
    text "Part 6:" at(30,2880,600,160) font("Arial",8,bold) colour(#FFFFFF)
    text "May we speak with your third-party designee?" at(720,2880,7200,160) font("Arial",8,bold)
    text "Do you want to allow an employee, a paid tax preparer, or another person to discuss this return with the IRS? See the instructions for details." at(0,3120,8000,330) font("Arial",7) wrap
    box at(0,3500,170,170)
    string @s1 use(THIRDPARTYYES) at(0,3505,170,160) font("Courier New",8,bold) center
    text "Yes." at(220,3510,400,160) font("Arial",7,bold)
    text "Designee's name and phone number" at(700,3510,2300,160) font("Arial",7)
    box at(3100,3480,2900,230)
    string @s50 use(DESIGNEENAME) at(3150,3510,2800,170) font("Courier New",8)
    box at(6100,3480,1900,230)
    string @s14 use(DESIGNEEPHONE) at(6150,3510,1800,170) font("Courier New",8)
    text "Select a 5-digit personal identification number (PIN) to use when talking to the IRS." at(700,3810,4500,160) font("Arial",7)
    box at(5400,3780,250,230)
    string @s1 use(PIN1) at(5400,3820,250,170) font("Courier New",9) center
    box at(5680,3780,250,230)
    string @s1 use(PIN2) at(5680,3820,250,170) font("Courier New",9) center
    box at(5960,3780,250,230)
    string @s1 use(PIN3) at(5960,3820,250,170) font("Courier New",9) center
    box at(6240,3780,250,230)
    string @s1 use(PIN4) at(6240,3820,250,170) font("Courier New",9) center
    box at(6520,3780,250,230)
    string @s1 use(PIN5) at(6520,3820,250,170) font("Courier New",9) center
    box at(0,4100,170,170)
    string @s1 use(THIRDPARTYNO) at(0,4105,170,160) font("Courier New",8,bold) center
    text "No." at(220,4110,400,160) font("Arial",7,bold)
    box at(0,4420,650,200) fill(#000000)
    text "Part 7:" at(30,4440,600,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Sign here. You MUST complete both pages of this form and SIGN it." at(720,4440,7200,160) font("Arial",8,bold)
    text "Under penalties of perjury, I declare that I have examined this return, including accompanying schedules and statements, and to the best of my knowledge and belief, it is true, correct, and complete, and that no part of any payment made to a state unemployment fund claimed as a credit was, or is to be, deducted from the payments made to employees. Declaration of preparer (other than taxpayer) is based on all information of which preparer has any knowledge." at(0,4680,8000,500) font("Arial",7) wrap
    text "Sign your name here" at(0,5280,1000,300) font("Arial",8,bold) wrap
    line at(1100,5560,2800,0) linewidth(10)
    text "Print your name here" at(4100,5240,1300,160) font("Arial",7)
    box at(5400,5220,2600,220)
    string @s40 use(PART7_NAME) at(5450,5250,2500,170) font("Courier New",8)
    text "Print your title here" at(4100,5540,1300,160) font("Arial",7)
    box at(5400,5520,2600,220)
    string @s30 use(PART7_TITLE) at(5450,5550,2500,170) font("Courier New",8)
    text "Date" at(0,5870,500,160) font("Arial",7)
    box at(600,5840,1400,220)
    string @d1b use(PART7_DATE) at(650,5870,1300,170) font("Courier New",8)
    text "Best daytime phone" at(4100,5870,1300,160) font("Arial",7)
    box at(5400,5840,2600,220)
    string @s20 use(PART7_PHONE) at(5450,5870,2500,170) font("Courier New",8)
    box at(0,6220,8000,1500)
    text "Paid Preparer Use Only" at(50,6260,3000,180) font("Arial",8,bold)
    text "Check if you are self-employed" at(5200,6260,2400,160) font("Arial",7)
    box at(7700,6250,170,170)
    text "Preparer's name" at(50,6520,2000,160) font("Arial",7)
    line at(2100,6680,3000,0) linewidth(10)
    text "Preparer's signature" at(50,6750,2000,160) font("Arial",7)
    line at(2100,6910,3000,0) linewidth(10)
    text "Firm's name (or yours if self-employed)" at(50,6980,2000,160) font("Arial",7)
    line at(2100,7140,3000,0) linewidth(10)
    text "Address" at(50,7210,2000,160) font("Arial",7)
    line at(2100,7370,3000,0) linewidth(10)
    text "City" at(50,7440,2000,160) font("Arial",7)
    line at(2100,7600,3000,0) linewidth(10)
    text "PTIN" at(5300,6520,900,160) font("Arial",7)
    line at(6200,6680,1750,0) linewidth(10)
    text "Date" at(5300,6750,900,160) font("Arial",7)
    line at(6200,6910,1750,0) linewidth(10)
    text "EIN" at(5300,6980,900,160) font("Arial",7)
    line at(6200,7140,1750,0) linewidth(10)
    text "Phone" at(5300,7210,900,160) font("Arial",7)
    line at(6200,7370,1750,0) linewidth(10)
    text "State        ZIP code" at(5300,7440,900,160) font("Arial",7)
    line at(6200,7600,1750,0) linewidth(10)
    line at(0,10250,8000,0) linewidth(20)
    text "Page 2" at(0,10300,1000,160) font("Arial",7)
    string @s20 use(FOOTER940B) at(6500,10300,1500,160) font("Arial",7,bold) right
  detail SCHEDULEA at(,,8000,10500)
    text "Schedule A (Form 940)" at(0,0,1300,180) font("Arial",7,bold)
    string @s40 use(SCHATITLE) at(0,160,4200,300) font("Arial",13,bold)
    text "Multi-State Employer and Credit Reduction Information" at(0,460,5000,220) font("Arial",11,bold)
    text "Department of the Treasury - Internal Revenue Service" at(0,690,5000,160) font("Arial",7)
    string @s20 use(OMB940) at(6600,0,1400,160) font("Arial",7) right
    text "See the instructions on page 2. File this schedule with Form 940." at(6000,300,2000,400) font("Arial",7) wrap
    line at(0,900,8000,0) linewidth(20)
    text "Employer identification number (EIN)" at(0,960,1550,300) font("Arial",7,bold) wrap
    box at(1650,960,250,250)
    string @s1 use(TAXID1) at(1650,1000,250,180) font("Courier New",11) center
    box at(1930,960,250,250)
    string @s1 use(TAXID2) at(1930,1000,250,180) font("Courier New",11) center
    box at(2350,960,250,250)
    string @s1 use(TAXID3) at(2350,1000,250,180) font("Courier New",11) center
    box at(2630,960,250,250)
    string @s1 use(TAXID4) at(2630,1000,250,180) font("Courier New",11) center
    box at(2910,960,250,250)
    string @s1 use(TAXID5) at(2910,1000,250,180) font("Courier New",11) center
    box at(3190,960,250,250)
    string @s1 use(TAXID6) at(3190,1000,250,180) font("Courier New",11) center
    box at(3470,960,250,250)
    string @s1 use(TAXID7) at(3470,1000,250,180) font("Courier New",11) center
    box at(3750,960,250,250)
    string @s1 use(TAXID8) at(3750,1000,250,180) font("Courier New",11) center
    box at(4030,960,250,250)
    string @s1 use(TAXID9) at(4030,1000,250,180) font("Courier New",11) center
    text "-" at(2200,980,140,200) font("Arial",11,bold) center
    text "Name (not your trade name)" at(0,1300,1550,180) font("Arial",7)
    box at(1650,1270,4300,250)
    string @s40 use(MODCOMPANYNAME) at(1700,1310,4200,180) font("Courier New",9)
    text "Place an X in the box of EVERY state in which you had to pay state unemployment tax this year. For each state with a credit reduction rate greater than zero, enter the FUTA taxable wages, multiply by the reduction rate, and enter the credit reduction amount. Don't include in the FUTA Taxable Wages box wages that were excluded from state unemployment tax (see the instructions for Step 2). If any states don't apply to you, leave them blank." at(0,1600,8000,520) font("Arial",7) wrap
    text "Postal" at(200,2200,600,150) font("Arial",6,bold)
    text "Abbreviation" at(200,2340,700,150) font("Arial",6,bold)
    text "FUTA" at(900,2200,1200,150) font("Arial",6,bold) center
    text "Taxable Wages" at(900,2340,1200,150) font("Arial",6,bold) center
    text "Reduction" at(2150,2200,700,150) font("Arial",6,bold) center
    text "Rate" at(2150,2340,700,150) font("Arial",6,bold) center
    text "Credit Reduction" at(2900,2340,1100,150) font("Arial",6,bold) center
    text "Postal" at(4250,2200,600,150) font("Arial",6,bold)
    text "Abbreviation" at(4250,2340,700,150) font("Arial",6,bold)
    text "FUTA" at(4950,2200,1200,150) font("Arial",6,bold) center
    text "Taxable Wages" at(4950,2340,1200,150) font("Arial",6,bold) center
    text "Reduction" at(6200,2200,700,150) font("Arial",6,bold) center
    text "Rate" at(6200,2340,700,150) font("Arial",6,bold) center
    text "Credit Reduction" at(6950,2340,1100,150) font("Arial",6,bold) center
    box at(0,2540,170,170)
    string @s1 use(TRUEFALSE_1) at(0,2545,170,160) font("Courier New",8,bold) center
    text "AK" at(220,2550,500,160) font("Arial",8,bold)
    box at(750,2530,1350,220)
    string @n-15.2b use(FUTAWAGES_1) at(780,2560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_1) at(2150,2560,700,160) font("Courier New",7) center
    box at(2900,2530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_1) at(2930,2560,1040,160) font("Courier New",7) right
    box at(0,2790,170,170)
    string @s1 use(TRUEFALSE_2) at(0,2795,170,160) font("Courier New",8,bold) center
    text "AL" at(220,2800,500,160) font("Arial",8,bold)
    box at(750,2780,1350,220)
    string @n-15.2b use(FUTAWAGES_2) at(780,2810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_2) at(2150,2810,700,160) font("Courier New",7) center
    box at(2900,2780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_2) at(2930,2810,1040,160) font("Courier New",7) right
    box at(0,3040,170,170)
    string @s1 use(TRUEFALSE_3) at(0,3045,170,160) font("Courier New",8,bold) center
    text "AR" at(220,3050,500,160) font("Arial",8,bold)
    box at(750,3030,1350,220)
    string @n-15.2b use(FUTAWAGES_3) at(780,3060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_3) at(2150,3060,700,160) font("Courier New",7) center
    box at(2900,3030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_3) at(2930,3060,1040,160) font("Courier New",7) right
    box at(0,3290,170,170)
    string @s1 use(TRUEFALSE_4) at(0,3295,170,160) font("Courier New",8,bold) center
    text "AZ" at(220,3300,500,160) font("Arial",8,bold)
    box at(750,3280,1350,220)
    string @n-15.2b use(FUTAWAGES_4) at(780,3310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_4) at(2150,3310,700,160) font("Courier New",7) center
    box at(2900,3280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_4) at(2930,3310,1040,160) font("Courier New",7) right
    box at(0,3540,170,170)
    string @s1 use(TRUEFALSE_5) at(0,3545,170,160) font("Courier New",8,bold) center
    text "CA" at(220,3550,500,160) font("Arial",8,bold)
    box at(750,3530,1350,220)
    string @n-15.2b use(FUTAWAGES_5) at(780,3560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_5) at(2150,3560,700,160) font("Courier New",7) center
    box at(2900,3530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_5) at(2930,3560,1040,160) font("Courier New",7) right
    box at(0,3790,170,170)
    string @s1 use(TRUEFALSE_6) at(0,3795,170,160) font("Courier New",8,bold) center
    text "CO" at(220,3800,500,160) font("Arial",8,bold)
    box at(750,3780,1350,220)
    string @n-15.2b use(FUTAWAGES_6) at(780,3810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_6) at(2150,3810,700,160) font("Courier New",7) center
    box at(2900,3780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_6) at(2930,3810,1040,160) font("Courier New",7) right
    box at(0,4040,170,170)
    string @s1 use(TRUEFALSE_7) at(0,4045,170,160) font("Courier New",8,bold) center
    text "CT" at(220,4050,500,160) font("Arial",8,bold)
    box at(750,4030,1350,220)
    string @n-15.2b use(FUTAWAGES_7) at(780,4060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_7) at(2150,4060,700,160) font("Courier New",7) center
    box at(2900,4030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_7) at(2930,4060,1040,160) font("Courier New",7) right
    box at(0,4290,170,170)
    string @s1 use(TRUEFALSE_8) at(0,4295,170,160) font("Courier New",8,bold) center
    text "DC" at(220,4300,500,160) font("Arial",8,bold)
    box at(750,4280,1350,220)
    string @n-15.2b use(FUTAWAGES_8) at(780,4310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_8) at(2150,4310,700,160) font("Courier New",7) center
    box at(2900,4280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_8) at(2930,4310,1040,160) font("Courier New",7) right
    box at(0,4540,170,170)
    string @s1 use(TRUEFALSE_9) at(0,4545,170,160) font("Courier New",8,bold) center
    text "DE" at(220,4550,500,160) font("Arial",8,bold)
    box at(750,4530,1350,220)
    string @n-15.2b use(FUTAWAGES_9) at(780,4560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_9) at(2150,4560,700,160) font("Courier New",7) center
    box at(2900,4530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_9) at(2930,4560,1040,160) font("Courier New",7) right
    box at(0,4790,170,170)
    string @s1 use(TRUEFALSE_10) at(0,4795,170,160) font("Courier New",8,bold) center
    text "FL" at(220,4800,500,160) font("Arial",8,bold)
    box at(750,4780,1350,220)
    string @n-15.2b use(FUTAWAGES_10) at(780,4810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_10) at(2150,4810,700,160) font("Courier New",7) center
    box at(2900,4780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_10) at(2930,4810,1040,160) font("Courier New",7) right
    box at(0,5040,170,170)
    string @s1 use(TRUEFALSE_11) at(0,5045,170,160) font("Courier New",8,bold) center
    text "GA" at(220,5050,500,160) font("Arial",8,bold)
    box at(750,5030,1350,220)
    string @n-15.2b use(FUTAWAGES_11) at(780,5060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_11) at(2150,5060,700,160) font("Courier New",7) center
    box at(2900,5030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_11) at(2930,5060,1040,160) font("Courier New",7) right
    box at(0,5290,170,170)
    string @s1 use(TRUEFALSE_12) at(0,5295,170,160) font("Courier New",8,bold) center
    text "HI" at(220,5300,500,160) font("Arial",8,bold)
    box at(750,5280,1350,220)
    string @n-15.2b use(FUTAWAGES_12) at(780,5310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_12) at(2150,5310,700,160) font("Courier New",7) center
    box at(2900,5280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_12) at(2930,5310,1040,160) font("Courier New",7) right
    box at(0,5540,170,170)
    string @s1 use(TRUEFALSE_13) at(0,5545,170,160) font("Courier New",8,bold) center
    text "IA" at(220,5550,500,160) font("Arial",8,bold)
    box at(750,5530,1350,220)
    string @n-15.2b use(FUTAWAGES_13) at(780,5560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_13) at(2150,5560,700,160) font("Courier New",7) center
    box at(2900,5530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_13) at(2930,5560,1040,160) font("Courier New",7) right
    box at(0,5790,170,170)
    string @s1 use(TRUEFALSE_14) at(0,5795,170,160) font("Courier New",8,bold) center
    text "ID" at(220,5800,500,160) font("Arial",8,bold)
    box at(750,5780,1350,220)
    string @n-15.2b use(FUTAWAGES_14) at(780,5810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_14) at(2150,5810,700,160) font("Courier New",7) center
    box at(2900,5780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_14) at(2930,5810,1040,160) font("Courier New",7) right
    box at(0,6040,170,170)
    string @s1 use(TRUEFALSE_15) at(0,6045,170,160) font("Courier New",8,bold) center
    text "IL" at(220,6050,500,160) font("Arial",8,bold)
    box at(750,6030,1350,220)
    string @n-15.2b use(FUTAWAGES_15) at(780,6060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_15) at(2150,6060,700,160) font("Courier New",7) center
    box at(2900,6030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_15) at(2930,6060,1040,160) font("Courier New",7) right
    box at(0,6290,170,170)
    string @s1 use(TRUEFALSE_16) at(0,6295,170,160) font("Courier New",8,bold) center
    text "IN" at(220,6300,500,160) font("Arial",8,bold)
    box at(750,6280,1350,220)
    string @n-15.2b use(FUTAWAGES_16) at(780,6310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_16) at(2150,6310,700,160) font("Courier New",7) center
    box at(2900,6280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_16) at(2930,6310,1040,160) font("Courier New",7) right
    box at(0,6540,170,170)
    string @s1 use(TRUEFALSE_17) at(0,6545,170,160) font("Courier New",8,bold) center
    text "KS" at(220,6550,500,160) font("Arial",8,bold)
    box at(750,6530,1350,220)
    string @n-15.2b use(FUTAWAGES_17) at(780,6560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_17) at(2150,6560,700,160) font("Courier New",7) center
    box at(2900,6530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_17) at(2930,6560,1040,160) font("Courier New",7) right
    box at(0,6790,170,170)
    string @s1 use(TRUEFALSE_18) at(0,6795,170,160) font("Courier New",8,bold) center
    text "KY" at(220,6800,500,160) font("Arial",8,bold)
    box at(750,6780,1350,220)
    string @n-15.2b use(FUTAWAGES_18) at(780,6810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_18) at(2150,6810,700,160) font("Courier New",7) center
    box at(2900,6780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_18) at(2930,6810,1040,160) font("Courier New",7) right
    box at(0,7040,170,170)
    string @s1 use(TRUEFALSE_19) at(0,7045,170,160) font("Courier New",8,bold) center
    text "LA" at(220,7050,500,160) font("Arial",8,bold)
    box at(750,7030,1350,220)
    string @n-15.2b use(FUTAWAGES_19) at(780,7060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_19) at(2150,7060,700,160) font("Courier New",7) center
    box at(2900,7030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_19) at(2930,7060,1040,160) font("Courier New",7) right
    box at(0,7290,170,170)
    string @s1 use(TRUEFALSE_20) at(0,7295,170,160) font("Courier New",8,bold) center
    text "MA" at(220,7300,500,160) font("Arial",8,bold)
    box at(750,7280,1350,220)
    string @n-15.2b use(FUTAWAGES_20) at(780,7310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_20) at(2150,7310,700,160) font("Courier New",7) center
    box at(2900,7280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_20) at(2930,7310,1040,160) font("Courier New",7) right
    box at(0,7540,170,170)
    string @s1 use(TRUEFALSE_21) at(0,7545,170,160) font("Courier New",8,bold) center
    text "MD" at(220,7550,500,160) font("Arial",8,bold)
    box at(750,7530,1350,220)
    string @n-15.2b use(FUTAWAGES_21) at(780,7560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_21) at(2150,7560,700,160) font("Courier New",7) center
    box at(2900,7530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_21) at(2930,7560,1040,160) font("Courier New",7) right
    box at(0,7790,170,170)
    string @s1 use(TRUEFALSE_22) at(0,7795,170,160) font("Courier New",8,bold) center
    text "ME" at(220,7800,500,160) font("Arial",8,bold)
    box at(750,7780,1350,220)
    string @n-15.2b use(FUTAWAGES_22) at(780,7810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_22) at(2150,7810,700,160) font("Courier New",7) center
    box at(2900,7780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_22) at(2930,7810,1040,160) font("Courier New",7) right
    box at(0,8040,170,170)
    string @s1 use(TRUEFALSE_23) at(0,8045,170,160) font("Courier New",8,bold) center
    text "MI" at(220,8050,500,160) font("Arial",8,bold)
    box at(750,8030,1350,220)
    string @n-15.2b use(FUTAWAGES_23) at(780,8060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_23) at(2150,8060,700,160) font("Courier New",7) center
    box at(2900,8030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_23) at(2930,8060,1040,160) font("Courier New",7) right
    box at(0,8290,170,170)
    string @s1 use(TRUEFALSE_24) at(0,8295,170,160) font("Courier New",8,bold) center
    text "MN" at(220,8300,500,160) font("Arial",8,bold)
    box at(750,8280,1350,220)
    string @n-15.2b use(FUTAWAGES_24) at(780,8310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_24) at(2150,8310,700,160) font("Courier New",7) center
    box at(2900,8280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_24) at(2930,8310,1040,160) font("Courier New",7) right
    box at(0,8540,170,170)
    string @s1 use(TRUEFALSE_25) at(0,8545,170,160) font("Courier New",8,bold) center
    text "MO" at(220,8550,500,160) font("Arial",8,bold)
    box at(750,8530,1350,220)
    string @n-15.2b use(FUTAWAGES_25) at(780,8560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_25) at(2150,8560,700,160) font("Courier New",7) center
    box at(2900,8530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_25) at(2930,8560,1040,160) font("Courier New",7) right
    box at(0,8790,170,170)
    string @s1 use(TRUEFALSE_26) at(0,8795,170,160) font("Courier New",8,bold) center
    text "MS" at(220,8800,500,160) font("Arial",8,bold)
    box at(750,8780,1350,220)
    string @n-15.2b use(FUTAWAGES_26) at(780,8810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_26) at(2150,8810,700,160) font("Courier New",7) center
    box at(2900,8780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_26) at(2930,8810,1040,160) font("Courier New",7) right
    box at(0,9040,170,170)
    string @s1 use(TRUEFALSE_27) at(0,9045,170,160) font("Courier New",8,bold) center
    text "MT" at(220,9050,500,160) font("Arial",8,bold)
    box at(750,9030,1350,220)
    string @n-15.2b use(FUTAWAGES_27) at(780,9060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_27) at(2150,9060,700,160) font("Courier New",7) center
    box at(2900,9030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_27) at(2930,9060,1040,160) font("Courier New",7) right
    box at(4050,2540,170,170)
    string @s1 use(TRUEFALSE_28) at(4050,2545,170,160) font("Courier New",8,bold) center
    text "NC" at(4270,2550,500,160) font("Arial",8,bold)
    box at(4800,2530,1350,220)
    string @n-15.2b use(FUTAWAGES_28) at(4830,2560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_28) at(6200,2560,700,160) font("Courier New",7) center
    box at(6950,2530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_28) at(6980,2560,1040,160) font("Courier New",7) right
    box at(4050,2790,170,170)
    string @s1 use(TRUEFALSE_29) at(4050,2795,170,160) font("Courier New",8,bold) center
    text "ND" at(4270,2800,500,160) font("Arial",8,bold)
    box at(4800,2780,1350,220)
    string @n-15.2b use(FUTAWAGES_29) at(4830,2810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_29) at(6200,2810,700,160) font("Courier New",7) center
    box at(6950,2780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_29) at(6980,2810,1040,160) font("Courier New",7) right
    box at(4050,3040,170,170)
    string @s1 use(TRUEFALSE_30) at(4050,3045,170,160) font("Courier New",8,bold) center
    text "NE" at(4270,3050,500,160) font("Arial",8,bold)
    box at(4800,3030,1350,220)
    string @n-15.2b use(FUTAWAGES_30) at(4830,3060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_30) at(6200,3060,700,160) font("Courier New",7) center
    box at(6950,3030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_30) at(6980,3060,1040,160) font("Courier New",7) right
    box at(4050,3290,170,170)
    string @s1 use(TRUEFALSE_31) at(4050,3295,170,160) font("Courier New",8,bold) center
    text "NH" at(4270,3300,500,160) font("Arial",8,bold)
    box at(4800,3280,1350,220)
    string @n-15.2b use(FUTAWAGES_31) at(4830,3310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_31) at(6200,3310,700,160) font("Courier New",7) center
    box at(6950,3280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_31) at(6980,3310,1040,160) font("Courier New",7) right
    box at(4050,3540,170,170)
    string @s1 use(TRUEFALSE_32) at(4050,3545,170,160) font("Courier New",8,bold) center
    text "NJ" at(4270,3550,500,160) font("Arial",8,bold)
    box at(4800,3530,1350,220)
    string @n-15.2b use(FUTAWAGES_32) at(4830,3560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_32) at(6200,3560,700,160) font("Courier New",7) center
    box at(6950,3530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_32) at(6980,3560,1040,160) font("Courier New",7) right
    box at(4050,3790,170,170)
    string @s1 use(TRUEFALSE_33) at(4050,3795,170,160) font("Courier New",8,bold) center
    text "NM" at(4270,3800,500,160) font("Arial",8,bold)
    box at(4800,3780,1350,220)
    string @n-15.2b use(FUTAWAGES_33) at(4830,3810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_33) at(6200,3810,700,160) font("Courier New",7) center
    box at(6950,3780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_33) at(6980,3810,1040,160) font("Courier New",7) right
    box at(4050,4040,170,170)
    string @s1 use(TRUEFALSE_34) at(4050,4045,170,160) font("Courier New",8,bold) center
    text "NV" at(4270,4050,500,160) font("Arial",8,bold)
    box at(4800,4030,1350,220)
    string @n-15.2b use(FUTAWAGES_34) at(4830,4060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_34) at(6200,4060,700,160) font("Courier New",7) center
    box at(6950,4030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_34) at(6980,4060,1040,160) font("Courier New",7) right
    box at(4050,4290,170,170)
    string @s1 use(TRUEFALSE_35) at(4050,4295,170,160) font("Courier New",8,bold) center
    text "NY" at(4270,4300,500,160) font("Arial",8,bold)
    box at(4800,4280,1350,220)
    string @n-15.2b use(FUTAWAGES_35) at(4830,4310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_35) at(6200,4310,700,160) font("Courier New",7) center
    box at(6950,4280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_35) at(6980,4310,1040,160) font("Courier New",7) right
    box at(4050,4540,170,170)
    string @s1 use(TRUEFALSE_36) at(4050,4545,170,160) font("Courier New",8,bold) center
    text "OH" at(4270,4550,500,160) font("Arial",8,bold)
    box at(4800,4530,1350,220)
    string @n-15.2b use(FUTAWAGES_36) at(4830,4560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_36) at(6200,4560,700,160) font("Courier New",7) center
    box at(6950,4530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_36) at(6980,4560,1040,160) font("Courier New",7) right
    box at(4050,4790,170,170)
    string @s1 use(TRUEFALSE_37) at(4050,4795,170,160) font("Courier New",8,bold) center
    text "OK" at(4270,4800,500,160) font("Arial",8,bold)
    box at(4800,4780,1350,220)
    string @n-15.2b use(FUTAWAGES_37) at(4830,4810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_37) at(6200,4810,700,160) font("Courier New",7) center
    box at(6950,4780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_37) at(6980,4810,1040,160) font("Courier New",7) right
    box at(4050,5040,170,170)
    string @s1 use(TRUEFALSE_38) at(4050,5045,170,160) font("Courier New",8,bold) center
    text "OR" at(4270,5050,500,160) font("Arial",8,bold)
    box at(4800,5030,1350,220)
    string @n-15.2b use(FUTAWAGES_38) at(4830,5060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_38) at(6200,5060,700,160) font("Courier New",7) center
    box at(6950,5030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_38) at(6980,5060,1040,160) font("Courier New",7) right
    box at(4050,5290,170,170)
    string @s1 use(TRUEFALSE_39) at(4050,5295,170,160) font("Courier New",8,bold) center
    text "PA" at(4270,5300,500,160) font("Arial",8,bold)
    box at(4800,5280,1350,220)
    string @n-15.2b use(FUTAWAGES_39) at(4830,5310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_39) at(6200,5310,700,160) font("Courier New",7) center
    box at(6950,5280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_39) at(6980,5310,1040,160) font("Courier New",7) right
    box at(4050,5540,170,170)
    string @s1 use(TRUEFALSE_40) at(4050,5545,170,160) font("Courier New",8,bold) center
    text "RI" at(4270,5550,500,160) font("Arial",8,bold)
    box at(4800,5530,1350,220)
    string @n-15.2b use(FUTAWAGES_40) at(4830,5560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_40) at(6200,5560,700,160) font("Courier New",7) center
    box at(6950,5530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_40) at(6980,5560,1040,160) font("Courier New",7) right
    box at(4050,5790,170,170)
    string @s1 use(TRUEFALSE_41) at(4050,5795,170,160) font("Courier New",8,bold) center
    text "SC" at(4270,5800,500,160) font("Arial",8,bold)
    box at(4800,5780,1350,220)
    string @n-15.2b use(FUTAWAGES_41) at(4830,5810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_41) at(6200,5810,700,160) font("Courier New",7) center
    box at(6950,5780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_41) at(6980,5810,1040,160) font("Courier New",7) right
    box at(4050,6040,170,170)
    string @s1 use(TRUEFALSE_42) at(4050,6045,170,160) font("Courier New",8,bold) center
    text "SD" at(4270,6050,500,160) font("Arial",8,bold)
    box at(4800,6030,1350,220)
    string @n-15.2b use(FUTAWAGES_42) at(4830,6060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_42) at(6200,6060,700,160) font("Courier New",7) center
    box at(6950,6030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_42) at(6980,6060,1040,160) font("Courier New",7) right
    box at(4050,6290,170,170)
    string @s1 use(TRUEFALSE_43) at(4050,6295,170,160) font("Courier New",8,bold) center
    text "TN" at(4270,6300,500,160) font("Arial",8,bold)
    box at(4800,6280,1350,220)
    string @n-15.2b use(FUTAWAGES_43) at(4830,6310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_43) at(6200,6310,700,160) font("Courier New",7) center
    box at(6950,6280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_43) at(6980,6310,1040,160) font("Courier New",7) right
    box at(4050,6540,170,170)
    string @s1 use(TRUEFALSE_44) at(4050,6545,170,160) font("Courier New",8,bold) center
    text "TX" at(4270,6550,500,160) font("Arial",8,bold)
    box at(4800,6530,1350,220)
    string @n-15.2b use(FUTAWAGES_44) at(4830,6560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_44) at(6200,6560,700,160) font("Courier New",7) center
    box at(6950,6530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_44) at(6980,6560,1040,160) font("Courier New",7) right
    box at(4050,6790,170,170)
    string @s1 use(TRUEFALSE_45) at(4050,6795,170,160) font("Courier New",8,bold) center
    text "UT" at(4270,6800,500,160) font("Arial",8,bold)
    box at(4800,6780,1350,220)
    string @n-15.2b use(FUTAWAGES_45) at(4830,6810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_45) at(6200,6810,700,160) font("Courier New",7) center
    box at(6950,6780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_45) at(6980,6810,1040,160) font("Courier New",7) right
    box at(4050,7040,170,170)
    string @s1 use(TRUEFALSE_46) at(4050,7045,170,160) font("Courier New",8,bold) center
    text "VA" at(4270,7050,500,160) font("Arial",8,bold)
    box at(4800,7030,1350,220)
    string @n-15.2b use(FUTAWAGES_46) at(4830,7060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_46) at(6200,7060,700,160) font("Courier New",7) center
    box at(6950,7030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_46) at(6980,7060,1040,160) font("Courier New",7) right
    box at(4050,7290,170,170)
    string @s1 use(TRUEFALSE_47) at(4050,7295,170,160) font("Courier New",8,bold) center
    text "VT" at(4270,7300,500,160) font("Arial",8,bold)
    box at(4800,7280,1350,220)
    string @n-15.2b use(FUTAWAGES_47) at(4830,7310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_47) at(6200,7310,700,160) font("Courier New",7) center
    box at(6950,7280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_47) at(6980,7310,1040,160) font("Courier New",7) right
    box at(4050,7540,170,170)
    string @s1 use(TRUEFALSE_48) at(4050,7545,170,160) font("Courier New",8,bold) center
    text "WA" at(4270,7550,500,160) font("Arial",8,bold)
    box at(4800,7530,1350,220)
    string @n-15.2b use(FUTAWAGES_48) at(4830,7560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_48) at(6200,7560,700,160) font("Courier New",7) center
    box at(6950,7530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_48) at(6980,7560,1040,160) font("Courier New",7) right
    box at(4050,7790,170,170)
    string @s1 use(TRUEFALSE_49) at(4050,7795,170,160) font("Courier New",8,bold) center
    text "WI" at(4270,7800,500,160) font("Arial",8,bold)
    box at(4800,7780,1350,220)
    string @n-15.2b use(FUTAWAGES_49) at(4830,7810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_49) at(6200,7810,700,160) font("Courier New",7) center
    box at(6950,7780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_49) at(6980,7810,1040,160) font("Courier New",7) right
    box at(4050,8040,170,170)
    string @s1 use(TRUEFALSE_50) at(4050,8045,170,160) font("Courier New",8,bold) center
    text "WV" at(4270,8050,500,160) font("Arial",8,bold)
    box at(4800,8030,1350,220)
    string @n-15.2b use(FUTAWAGES_50) at(4830,8060,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_50) at(6200,8060,700,160) font("Courier New",7) center
    box at(6950,8030,1100,220)
    string @n-13.2b use(CREDITREDUCTION_50) at(6980,8060,1040,160) font("Courier New",7) right
    box at(4050,8290,170,170)
    string @s1 use(TRUEFALSE_51) at(4050,8295,170,160) font("Courier New",8,bold) center
    text "WY" at(4270,8300,500,160) font("Arial",8,bold)
    box at(4800,8280,1350,220)
    string @n-15.2b use(FUTAWAGES_51) at(4830,8310,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_51) at(6200,8310,700,160) font("Courier New",7) center
    box at(6950,8280,1100,220)
    string @n-13.2b use(CREDITREDUCTION_51) at(6980,8310,1040,160) font("Courier New",7) right
    box at(4050,8540,170,170)
    string @s1 use(TRUEFALSE_52) at(4050,8545,170,160) font("Courier New",8,bold) center
    text "PR" at(4270,8550,500,160) font("Arial",8,bold)
    box at(4800,8530,1350,220)
    string @n-15.2b use(FUTAWAGES_52) at(4830,8560,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_52) at(6200,8560,700,160) font("Courier New",7) center
    box at(6950,8530,1100,220)
    string @n-13.2b use(CREDITREDUCTION_52) at(6980,8560,1040,160) font("Courier New",7) right
    box at(4050,8790,170,170)
    string @s1 use(TRUEFALSE_53) at(4050,8795,170,160) font("Courier New",8,bold) center
    text "VI" at(4270,8800,500,160) font("Arial",8,bold)
    box at(4800,8780,1350,220)
    string @n-15.2b use(FUTAWAGES_53) at(4830,8810,1290,160) font("Courier New",7) right
    string @s10 use(REDUCTIONRATE_53) at(6200,8810,700,160) font("Courier New",7) center
    box at(6950,8780,1100,220)
    string @n-13.2b use(CREDITREDUCTION_53) at(6980,8810,1040,160) font("Courier New",7) right
    text "Total Credit Reduction. Add all amounts shown in the Credit Reduction boxes. Enter the total here and on Form 940, line 11 . . . . . . ." at(0,9420,5900,330) font("Arial",7,bold) wrap
    box at(6100,9400,1900,200)
    string @n-15.2b use(TOTALCREDITREDUCTION) at(6130,9420,1840,170) font("Courier New",9) right
    line at(0,10250,8000,0) linewidth(20)
    text "For Paperwork Reduction Act Notice, see the instructions." at(0,10300,4000,160) font("Arial",6,bold)
    text "Cat. No. 16997C" at(4300,10300,1000,160) font("Arial",6)
    string @s40 use(SCHAFOOTER) at(5400,10300,2600,160) font("Arial",7,bold) right
  detail VOUCHER at(,,8000,10500)
    text "Form 940-V, Payment Voucher" at(0,0,8000,260) font("Arial",12,bold)
    text "Purpose of Form" at(0,360,3000,180) font("Arial",9,bold)
    text "Complete Form 940-V if you're making a payment with Form 940. We will use the completed voucher to credit your payment more promptly and accurately, and to improve our service to you." at(0,560,8000,330) font("Arial",8) wrap
    text "Specific Instructions" at(0,1000,3000,180) font("Arial",9,bold)
    text "Box 1 - Employer identification number (EIN). If you don't have an EIN, you may apply for one online. Box 2 - Amount paid. Enter the amount paid with Form 940. Box 3 - Name and address. Enter your name and address as shown on Form 940. Enclose your check or money order made payable to the United States Treasury. Be sure to enter your EIN, Form 940, and the tax period on your check or money order. Don't send cash. Don't staple Form 940-V or your payment to Form 940 (or to each other). Detach Form 940-V and send it with your payment and Form 940 to the address provided in the Instructions for Form 940." at(0,1200,8000,900) font("Arial",8) wrap
    line at(0,7600,8000,0) linewidth(5)
    text "Detach Here and Mail With Your Payment and Form 940." at(0,7640,8000,180) font("Arial",8,bold) center
    line at(0,7900,8000,0) linewidth(5)
    text "940-V" at(0,8000,1100,320) font("Arial",16,bold)
    text "Payment Voucher" at(1200,8000,3800,260) font("Arial",13,bold) center
    text "Don't staple or attach this voucher to your payment." at(1200,8280,3800,160) font("Arial",7,bold) center
    string @s20 use(OMB940) at(5200,8000,2800,160) font("Arial",7) right
    string @s4 use(VOUCHERYEAR) at(6000,8160,2000,360) font("Arial",18,bold) right
    text "Department of the Treasury Internal Revenue Service" at(0,8360,1200,330) font("Arial",6) wrap
    box at(0,8720,3900,700)
    text "1  Enter your employer identification number (EIN)." at(50,8760,3800,160) font("Arial",7,bold)
    box at(3900,8720,4100,700)
    text "2  Enter the amount of your payment." at(3950,8760,3600,160) font("Arial",7,bold)
    text "Dollars" at(6200,9200,800,160) font("Arial",7)
    text "Cents" at(7300,9200,600,160) font("Arial",7)
    box at(0,9420,8000,1000)
    text "3  Enter your business name (individual name if sole proprietor)." at(50,9460,7900,160) font("Arial",7,bold)
    text "Enter your address." at(250,9760,7700,160) font("Arial",7)
    text "Enter your city, state, and ZIP code; or your city, foreign country name, foreign province/county, and foreign postal code." at(250,10060,7700,160) font("Arial",7)
end

)TPL";

}  // namespace

CVN_REPORT_TEMPLATES(cvnprret_940, "cvnpr$cvnprforms",
                     cvnpr::JoinedTemplateText({R"TPL(
report F940$REPORT paper(letter) at(250,250,8000,10500) font("Arial",7) title("Form 940")
)TPL",
                                  kF940Top, R"TPL(    text "Instructions and prior-year forms are available at www.irs.gov/Form940." at(5600,2280,2350,180) font("Arial",6) wrap
)TPL", kF940ToLine14, R"TPL(    text "15" at(0,8980,300,160) font("Arial",8,bold)
    text "Overpayment. If line 13 is more than line 12, enter the excess on line 15 and check a box below . . ." at(330,8980,5600,200) font("Arial",7) wrap
    box at(6100,8960,1900,200)
    string @n-15.2 use(OVERPAYMENT) at(6130,8980,1840,170) font("Courier New",9) right
    text "You MUST complete both pages of this form and SIGN it." at(330,9220,3600,170) font("Arial",7,bold)
    text "Check one:" at(4000,9220,800,170) font("Arial",7)
    box at(4800,9220,170,170)
    string @s1 use(APPLYCHECK) at(4800,9225,170,160) font("Courier New",8,bold) center
    text "Apply to next return." at(5020,9230,1400,160) font("Arial",7)
    box at(6450,9220,170,170)
    string @s1 use(REFUNDCHECK) at(6450,9225,170,160) font("Courier New",8,bold) center
    text "Send a refund." at(6670,9230,1300,160) font("Arial",7)
)TPL",
                                  kF940Rest, R"TPL(
report F940R25$REPORT paper(letter) at(250,250,8000,10500) font("Arial",7) title("Form 940")
)TPL",
                                  kF940Top, R"TPL(    line at(5500,2200,2500,0)
    text "Aggregate Return Filers Only" at(5600,2220,1350,150) font("Arial",6,bold)
    text "Type of filer (check one):" at(6950,2225,1040,140) font("Arial",5)
    box at(5600,2365,120,120)
    string @s1 use(AGG3504) at(5600,2355,120,140) font("Arial",6,bold) center
    text "Section 3504 Agent" at(5740,2360,860,140) font("Arial",6)
    box at(6620,2365,120,120)
    string @s1 use(AGGCPEO) at(6620,2355,120,140) font("Arial",6,bold) center
    text "CPEO" at(6760,2360,330,140) font("Arial",6)
    box at(7110,2365,120,120)
    string @s1 use(AGGOTHER) at(7110,2355,120,140) font("Arial",6,bold) center
    text "Other Third Party" at(7250,2360,745,140) font("Arial",6)
)TPL", kF940ToLine14, R"TPL(    text "15a" at(0,8980,300,160) font("Arial",8,bold)
    text "Overpayment. If line 13 is more than line 12, enter the excess on line 15a . . ." at(330,8980,5600,200) font("Arial",7) wrap
    box at(6100,8960,1900,200)
    string @n-15.2 use(OVERPAYMENT) at(6130,8980,1840,170) font("Courier New",9) right
    text "15b" at(0,9230,300,160) font("Arial",8,bold)
    text "Check one:" at(330,9230,800,170) font("Arial",7)
    box at(1150,9220,170,170)
    string @s1 use(APPLYCHECK) at(1150,9225,170,160) font("Courier New",8,bold) center
    text "Apply to next return." at(1370,9230,1400,160) font("Arial",7)
    box at(2900,9220,170,170)
    string @s1 use(REFUNDCHECK) at(2900,9225,170,160) font("Courier New",8,bold) center
    text "Refund. Complete lines 15c-15e." at(3120,9230,2500,160) font("Arial",7)
    text "15c" at(0,9490,300,160) font("Arial",8,bold)
    text "Routing number" at(330,9490,900,160) font("Arial",7)
    box at(1250,9470,1900,200)
    string @s9 use(ROUTING940) at(1280,9490,1840,170) font("Courier New",9)
    text "15d" at(3350,9490,300,160) font("Arial",8,bold)
    text "Type:" at(3700,9490,400,160) font("Arial",7)
    box at(4150,9480,170,170)
    string @s1 use(ACCTCHECKING) at(4150,9485,170,160) font("Courier New",8,bold) center
    text "Checking" at(4370,9490,700,160) font("Arial",7)
    box at(5150,9480,170,170)
    string @s1 use(ACCTSAVINGS) at(5150,9485,170,160) font("Courier New",8,bold) center
    text "Savings" at(5370,9490,700,160) font("Arial",7)
    text "15e" at(0,9750,300,160) font("Arial",8,bold)
    text "Account number" at(330,9750,900,160) font("Arial",7)
    box at(1250,9730,3000,200)
    string @s17 use(ACCOUNT940) at(1280,9750,2940,170) font("Courier New",9)
    text "You MUST complete both pages of this form and SIGN it." at(330,10010,3600,170) font("Arial",7,bold)
)TPL",
                                  kF940Rest, R"TPL(
report F940EZ$REPORT paper(letter) at(250,250,8000,10500) font("Arial",7) title("Form 940-EZ")
  detail PAGE at(,,8000,10500)
    text "Form" at(0,60,400,180) font("Arial",8)
    text "940-EZ" at(350,0,1400,320) font("Arial",18,bold)
    text "Department of the Treasury" at(0,330,1700,150) font("Arial",6)
    text "Internal Revenue Service" at(0,460,1700,150) font("Arial",6)
    text "Employer's Annual Federal" at(1900,20,4200,260) font("Arial",13,bold) center
    text "Unemployment (FUTA) Tax Return" at(1900,290,4200,260) font("Arial",13,bold) center
    text "See the separate Instructions for Form 940-EZ for information on completing this form." at(1900,580,4200,160) font("Arial",7) center
    text "OMB No. 1545-1110" at(6300,20,1700,160) font("Arial",7) right
    text "2007" at(6300,200,1700,360) font("Arial",20,bold) right
    line at(0,780,8000,0) linewidth(20)
    text "You must complete this section." at(0,830,2000,300) font("Arial",7,bold) wrap
    text "Name (as distinguished from trade name)" at(2100,830,2800,150) font("Arial",6)
    box at(2100,960,3000,180)
    text "Trade name, if any" at(2100,1160,2800,150) font("Arial",6)
    box at(2100,1290,3000,180)
    text "Address (number and street)" at(2100,1490,2800,150) font("Arial",6)
    box at(2100,1620,3000,180)
    text "Calendar year" at(5200,830,2800,150) font("Arial",6)
    box at(5200,960,2800,180)
    text "Employer identification number (EIN)" at(5200,1160,2800,150) font("Arial",6)
    box at(5200,1290,2800,180)
    text "City, state, and ZIP code" at(5200,1490,2800,150) font("Arial",6)
    box at(5200,1620,2800,180)
    line at(0,1900,8000,0) linewidth(10)
    text "A" at(0,1950,200,160) font("Arial",8,bold)
    text "Enter the amount of contributions paid to your state unemployment fund (see the separate instructions) . . ." at(250,1950,5600,160) font("Arial",7)
    text "$" at(5900,1950,150,160) font("Arial",7)
    line at(6100,2110,1900,0) linewidth(10)
    text "B" at(0,2200,200,160) font("Arial",8,bold)
    text "(1) Enter the name of the state where you have to pay contributions . . . . . . . . . . . . . . . . ." at(250,2200,5600,160) font("Arial",7)
    line at(6100,2360,1900,0) linewidth(10)
    text "(2) Enter your state reporting number as shown on your state unemployment tax return . . . . . . . ." at(250,2420,5600,160) font("Arial",7)
    line at(6100,2580,1900,0) linewidth(10)
    text "If you will not have to file returns in the future, check here (see Who Must File in the separate instructions) and complete and sign the return." at(0,2680,7700,160) font("Arial",7)
    box at(7800,2670,170,170)
    text "If this is an Amended Return, check here (see Amended Returns in the separate instructions)" at(0,2900,7700,160) font("Arial",7)
    box at(7800,2890,170,170)
    box at(0,3150,1200,200) fill(#000000)
    text "Part I" at(30,3170,1100,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Taxable Wages and FUTA Tax" at(1300,3170,6000,160) font("Arial",8,bold)
    text "1" at(0,3420,200,160) font("Arial",8,bold)
    text "Total payments (including payments shown on lines 2 and 3) during the calendar year for services of employees" at(250,3420,5600,300) font("Arial",7) wrap
    text "1" at(5950,3420,150,160) font("Arial",7,bold)
    line at(6150,3600,1850,0) linewidth(10)
    text "2" at(0,3720,200,160) font("Arial",8,bold)
    text "Exempt payments. (Explain all exempt payments, attaching additional sheets if necessary.)" at(250,3720,5600,300) font("Arial",7) wrap
    text "2" at(5950,3720,150,160) font("Arial",7,bold)
    line at(6150,3900,1850,0) linewidth(10)
    text "3" at(0,4020,200,160) font("Arial",8,bold)
    text "Payments of more than $7,000 for services. Enter only amounts over the first $7,000 paid to each employee (see the separate instructions)" at(250,4020,5600,300) font("Arial",7) wrap
    text "3" at(5950,4020,150,160) font("Arial",7,bold)
    line at(6150,4200,1850,0) linewidth(10)
    text "4" at(0,4320,200,160) font("Arial",8,bold)
    text "Add lines 2 and 3" at(250,4320,5600,300) font("Arial",7) wrap
    text "4" at(5950,4320,150,160) font("Arial",7,bold)
    line at(6150,4500,1850,0) linewidth(10)
    text "5" at(0,4620,200,160) font("Arial",8,bold)
    text "Total taxable wages (subtract line 4 from line 1)" at(250,4620,5600,300) font("Arial",7) wrap
    text "5" at(5950,4620,150,160) font("Arial",7,bold)
    line at(6150,4800,1850,0) linewidth(10)
    text "6" at(0,4920,200,160) font("Arial",8,bold)
    text "FUTA tax. Multiply the wages from line 5 by .008 and enter here. (If the result is over $500, also complete Part II.)" at(250,4920,5600,300) font("Arial",7) wrap
    text "6" at(5950,4920,150,160) font("Arial",7,bold)
    line at(6150,5100,1850,0) linewidth(10)
    text "7" at(0,5220,200,160) font("Arial",8,bold)
    text "Total FUTA tax deposited for the year, including any overpayment applied from a prior year" at(250,5220,5600,300) font("Arial",7) wrap
    text "7" at(5950,5220,150,160) font("Arial",7,bold)
    line at(6150,5400,1850,0) linewidth(10)
    text "8" at(0,5520,200,160) font("Arial",8,bold)
    text "Balance due (subtract line 7 from line 6). Pay to the United States Treasury. If you owe more than $500, see Depositing FUTA tax in the separate instructions." at(250,5520,5600,300) font("Arial",7) wrap
    text "8" at(5950,5520,150,160) font("Arial",7,bold)
    line at(6150,5700,1850,0) linewidth(10)
    text "9" at(0,5820,200,160) font("Arial",8,bold)
    text "Overpayment (subtract line 6 from line 7). Check if it is to be:    Applied to next return or    Refunded" at(250,5820,5600,300) font("Arial",7) wrap
    text "9" at(5950,5820,150,160) font("Arial",7,bold)
    line at(6150,6000,1850,0) linewidth(10)
    box at(0,6120,1200,200) fill(#000000)
    text "Part II" at(30,6140,1100,160) font("Arial",8,bold) colour(#FFFFFF)
    text "Record of Quarterly Federal Unemployment Tax Liability (Do not include state liability.) Complete only if line 6 is over $500." at(1300,6140,6700,160) font("Arial",7,bold)
    box at(0,6380,1333,300)
    text "Quarter" at(30,6400,1280,260) font("Arial",6,bold) center wrap
    box at(0,6680,1333,260)
    box at(1333,6380,1333,300)
    text "First (Jan. 1 - Mar. 31)" at(1363,6400,1280,260) font("Arial",6,bold) center wrap
    box at(1333,6680,1333,260)
    box at(2666,6380,1333,300)
    text "Second (Apr. 1 - June 30)" at(2696,6400,1280,260) font("Arial",6,bold) center wrap
    box at(2666,6680,1333,260)
    box at(3999,6380,1333,300)
    text "Third (July 1 - Sept. 30)" at(4029,6400,1280,260) font("Arial",6,bold) center wrap
    box at(3999,6680,1333,260)
    box at(5332,6380,1333,300)
    text "Fourth (Oct. 1 - Dec. 31)" at(5362,6400,1280,260) font("Arial",6,bold) center wrap
    box at(5332,6680,1333,260)
    box at(6665,6380,1333,300)
    text "Total for year" at(6695,6400,1280,260) font("Arial",6,bold) center wrap
    box at(6665,6680,1333,260)
    text "Liability for quarter" at(30,6720,1280,200) font("Arial",6)
    text "Third-Party Designee" at(0,7040,1600,160) font("Arial",8,bold)
    text "Do you want to allow another person to discuss this return with the IRS (see instructions)?      Yes. Complete the following.      No." at(1700,7040,6300,160) font("Arial",7)
    text "Designee's name" at(1700,7290,1200,160) font("Arial",6)
    line at(2800,7440,1900,0) linewidth(10)
    text "Phone no." at(4800,7290,800,160) font("Arial",6)
    line at(5500,7440,1000,0) linewidth(10)
    text "Personal identification number (PIN)" at(6550,7240,1450,300) font("Arial",6) wrap
    text "Under penalties of perjury, I declare that I have examined this return, including accompanying schedules and statements, and, to the best of my knowledge and belief, it is true, correct, and complete, and that no part of any payment made to a state unemployment fund claimed as a credit was, or is to be, deducted from the payments to employees." at(0,7520,8000,330) font("Arial",6) wrap
    text "Signature" at(0,8000,800,160) font("Arial",7)
    line at(800,8160,2800,0) linewidth(10)
    text "Title (Owner, etc.)" at(3700,8000,1300,160) font("Arial",7)
    line at(5000,8160,1600,0) linewidth(10)
    text "Date" at(6700,8000,400,160) font("Arial",7)
    line at(7100,8160,900,0) linewidth(10)
    text "For Privacy Act and Paperwork Reduction Act Notice, see the separate instructions." at(0,8240,5000,160) font("Arial",6,bold)
    text "Cat. No. 10983G" at(5100,8240,1200,160) font("Arial",6)
    text "Form 940-EZ (2007)" at(6400,8240,1600,160) font("Arial",7,bold) right
    line at(0,8440,8000,0) linewidth(5)
    text "DETACH HERE" at(0,8460,8000,160) font("Arial",7,bold) center
    text "Form" at(0,8730,400,160) font("Arial",7)
    text "940-EZ(V)" at(350,8690,1500,260) font("Arial",12,bold)
    text "Payment Voucher" at(2000,8690,4000,240) font("Arial",12,bold) center
    text "Use this voucher only when making a payment with your return." at(2000,8940,4000,160) font("Arial",7) center
    text "OMB No. 1545-1110" at(6300,8690,1700,160) font("Arial",7) right
    text "2007" at(6300,8860,1700,300) font("Arial",16,bold) right
    text "Complete boxes 1, 2, and 3. Do not send cash, and do not staple your payment to this voucher. Make your check or money order payable to the United States Treasury. Be sure to enter your employer identification number (EIN), Form 940-EZ, and 2007 on your payment." at(0,9170,8000,330) font("Arial",6) wrap
    box at(0,9530,3000,450)
    text "1  Enter your employer identification number (EIN)." at(40,9560,2900,160) font("Arial",6,bold)
    box at(3000,9530,5000,450)
    text "2  Enter the amount of your payment." at(3040,9560,3000,160) font("Arial",6,bold)
    text "Dollars" at(6000,9810,700,140) font("Arial",6)
    text "Cents" at(7200,9810,700,140) font("Arial",6)
    box at(0,9980,8000,500)
    text "3  Enter your business name (individual name for sole proprietors). Enter your address. Enter your city, state, and ZIP code." at(40,10010,7900,160) font("Arial",6,bold)
end
)TPL"}));
