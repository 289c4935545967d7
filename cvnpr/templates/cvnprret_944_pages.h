// The pages of the printed Form 944 that every edition shares, as template text: page 1 down to
// line 7, page 2 and the 944-V voucher. An edition's report is its own lines 8 to 12 and footers with
// these pasted in (cvnprret_944.cpp prints the 2015 layout, cvnprret_944_current.cpp the editions
// from 2024 on). What differs between editions is passed in: the OMB number, the line the deposit
// schedule answers for (7 or 9) and the lines printing the footers.
#pragma once

#include <string>
#include <string_view>

#include "cvnpr/templates/template_text.h"

namespace cvnpr::f944_pages {

// Page 1: the title, up to the OMB number ...
inline constexpr std::string_view kPage1Heading = R"TPL(  detail PAGE1 at(,,8500,11000)
    text "Form" at(500,420,400,160) font("Arial",8)
    text "944 for" at(820,330,1000,300) font("Arial",16,bold)
    string @n_4 use(MODYEAR) at(1800,330,700,300) font("Arial",16,bold)
    text ": Employer's ANNUAL Federal Tax Return" at(2500,380,4200,260) font("Arial",12,bold)
    text "Department of the Treasury - Internal Revenue Service" at(2500,640,4200,160)
)TPL";

// ... and after it the EIN, name and address boxes, the filing notice and lines 1 to 7.
inline constexpr std::string_view kPage1ToLine7 = R"TPL(    line at(500,820,7500,0) linewidth(20)
    text "Employer identification number (EIN)" at(500,900,1940,160) font("Arial",7,bold)
    box at(2450,880,300,240) linewidth(8)
    box at(2750,880,300,240) linewidth(8)
    text "-" at(3060,900,100,200) center
    box at(3170,880,300,240) linewidth(8)
    box at(3470,880,300,240) linewidth(8)
    box at(3770,880,300,240) linewidth(8)
    box at(4070,880,300,240) linewidth(8)
    box at(4370,880,300,240) linewidth(8)
    box at(4670,880,300,240) linewidth(8)
    box at(4970,880,300,240) linewidth(8)
    string @s1 use(TAXID1) at(2450,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID2) at(2750,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID3) at(3170,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID4) at(3470,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID5) at(3770,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID6) at(4070,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID7) at(4370,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID8) at(4670,910,300,200) font("Courier New",11) center
    string @s1 use(TAXID9) at(4970,910,300,200) font("Courier New",11) center
    text "Name (not your trade name)" at(500,1230,1900,160)
    box at(2450,1200,3600,260) linewidth(8)
    string @s40 use(MODCOMPANYNAME) at(2500,1240,3500,200) font("Courier New",10)
    text "Trade name (if any)" at(500,1530,1900,160)
    box at(2450,1500,3600,260) linewidth(8)
    string @s40 use(MODTRADENAME) at(2500,1540,3500,200) font("Courier New",10)
    text "Address" at(500,1830,1900,160)
    box at(2450,1800,2600,260) linewidth(8)
    box at(5050,1800,1000,260) linewidth(8)
    string @s50 use(MODADDRESS) at(2500,1840,2500,200) font("Courier New",10)
    string @s50 use(MODADDRESS2) at(5100,1840,900,200) font("Courier New",10)
    text "Number     Street" at(2450,2070,2600,140) font("Arial",6)
    text "Suite or room number" at(5050,2070,1000,140) font("Arial",6)
    box at(2450,2220,2300,260) linewidth(8)
    box at(4750,2220,400,260) linewidth(8)
    box at(5150,2220,900,260) linewidth(8)
    string @s30 use(MODCITY) at(2500,2260,2200,200) font("Courier New",10)
    string @s2 use(MODSTATE) at(4750,2260,400,200) font("Courier New",10) center
    string @s10 use(MODZIP) at(5200,2260,850,200) font("Courier New",10)
    text "City" at(2450,2490,2300,140) font("Arial",6)
    text "State" at(4750,2490,400,140) font("Arial",6)
    text "ZIP code" at(5150,2490,900,140) font("Arial",6)
    box at(6200,880,1800,1750) linewidth(8)
    text "Who Must File Form 944" at(6260,920,1700,170) font("Arial",8,bold)
    text "You must file annual Form 944 instead of filing quarterly Forms 941 only if the IRS notified you in writing." at(6260,1110,1700,700) font("Arial",7) wrap
    text "Read the separate instructions before you complete Form 944. Type or print within the boxes." at(500,2720,7500,160) font("Arial",8,bold)
    box at(500,2920,650,200) fill(#000000)
    line at(500,3120,7500,0) linewidth(10)
    text "Part 1:" at(560,2935,600,170) font("Arial",8,bold,#FFFFFF)
    text "Answer these questions for this year." at(1200,2935,6000,170) font("Arial",8,bold)
    text "1" at(500,3260,200,170) font("Arial",8,bold)
    text "Wages, tips, and other compensation" at(700,3260,4500,170)
    text "1" at(5750,3260,150,170) font("Arial",8,bold)
    box at(5900,3220,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_1) at(5950,3260,2000,180) font("Courier New",10) right
    text "2" at(500,3610,200,170) font("Arial",8,bold)
    text "Federal income tax withheld from wages, tips, and other compensation" at(700,3610,4900,170)
    text "2" at(5750,3610,150,170) font("Arial",8,bold)
    box at(5900,3570,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_2) at(5950,3610,2000,180) font("Courier New",10) right
    text "3" at(500,3960,200,170) font("Arial",8,bold)
    text "If no wages, tips, and other compensation are subject to social security or Medicare tax" at(700,3960,5000,170)
    box at(5900,3930,230,230) linewidth(8)
    string @s1 use(MOD944_3) at(5900,3960,230,180) font("Courier New",10) center
    text "Check and go to line 5." at(6200,3960,1800,170)
    text "4" at(500,4310,200,170) font("Arial",8,bold)
    text "Taxable social security and Medicare wages and tips:" at(700,4310,4000,170)
    text "Column 1" at(2800,4500,1500,170) font("Arial",8,bold) center
    text "Column 2" at(5100,4500,1500,170) font("Arial",8,bold) center
    text "4a Taxable social security wages" at(700,4760,2100,170)
    box at(2800,4720,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4A1) at(2850,4760,1600,180) font("Courier New",10) right
    string @s10 use(RATE4A) at(4550,4760,500,170)
    box at(5100,4720,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4A2) at(5150,4760,1600,180) font("Courier New",10) right
    text "4b Taxable social security tips" at(700,5110,2100,170)
    box at(2800,5070,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4B1) at(2850,5110,1600,180) font("Courier New",10) right
    string @s10 use(RATE4B) at(4550,5110,500,170)
    box at(5100,5070,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4B2) at(5150,5110,1600,180) font("Courier New",10) right
    text "4c Taxable Medicare wages & tips" at(700,5460,2100,170)
    box at(2800,5420,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4C1) at(2850,5460,1600,180) font("Courier New",10) right
    string @s10 use(RATE4C) at(4550,5460,500,170)
    box at(5100,5420,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4C2) at(5150,5460,1600,180) font("Courier New",10) right
    text "4d Taxable wages & tips subject" at(700,5770,2100,170)
    text "to Additional Medicare Tax withholding" at(700,5920,2100,170)
    box at(2800,5770,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4D1) at(2850,5810,1600,180) font("Courier New",10) right
    string @s10 use(RATE4D) at(4550,5810,500,170)
    box at(5100,5770,1700,250) linewidth(8)
    string @n-15.2 use(MOD944_4D2) at(5150,5810,1600,180) font("Courier New",10) right
    text "4e Add Column 2 from lines 4a, 4b, 4c, and 4d" at(700,6210,4500,170)
    text "4e" at(5700,6210,200,170) font("Arial",8,bold)
    box at(5900,6170,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_4E) at(5950,6210,2000,180) font("Courier New",10) right
    text "5" at(500,6560,200,170) font("Arial",8,bold)
    text "Total taxes before adjustments. Add lines 2 and 4e" at(700,6560,4500,170)
    text "5" at(5750,6560,150,170) font("Arial",8,bold)
    box at(5900,6520,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_5) at(5950,6560,2000,180) font("Courier New",10) right
    text "6" at(500,6910,200,170) font("Arial",8,bold)
    text "Current year's adjustments (see instructions)" at(700,6910,4500,170)
    text "6" at(5750,6910,150,170) font("Arial",8,bold)
    box at(5900,6870,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_6) at(5950,6910,2000,180) font("Courier New",10) right
    text "7" at(500,7260,200,170) font("Arial",8,bold)
    text "Total taxes after adjustments. Combine lines 5 and 6" at(700,7260,4500,170)
    text "7" at(5750,7260,150,170) font("Arial",8,bold)
    box at(5900,7220,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_7) at(5950,7260,2000,180) font("Courier New",10) right
)TPL";

// Page 2: the name and EIN, and 13 with its first box (the total under $2,500) ...
inline constexpr std::string_view kPage2Top = R"TPL(  detail PAGE2 at(,,8500,11000)
    text "Name (not your trade name)" at(500,400,3000,150) font("Arial",7)
    string @s40 use(MODCOMPANYNAME) at(500,560,4500,200) font("Courier New",10)
    text "Employer identification number (EIN)" at(5300,400,2700,150) font("Arial",7)
    string @s20 use(MODEMPLOYERID) at(5300,560,2700,200) font("Courier New",10)
    box at(500,380,7500,420) linewidth(8)
    line at(5250,380,0,420) linewidth(8)
    box at(500,900,650,200) fill(#000000)
    line at(500,1100,7500,0) linewidth(10)
    text "Part 2:" at(560,915,600,170) font("Arial",8,bold,#FFFFFF)
    text "Tell us about your deposit schedule and tax liability for this year." at(1200,915,6000,170) font("Arial",8,bold)
    text "13" at(500,1240,200,170) font("Arial",8,bold)
    text "Check one:" at(700,1240,800,170)
    box at(1500,1230,180,180) linewidth(8)
    string @s1 use(LESSTHAN2500) at(1500,1240,180,170) center
)TPL";

// ... the box of the monthly schedule ...
inline constexpr std::string_view kMonthlyBox = R"TPL(    box at(1500,1530,180,180) linewidth(8)
    string @s1 use(MONTHLY) at(1500,1540,180,170) center
)TPL";

// ... the months 13a to 13l and their total, 13m ...
inline constexpr std::string_view kMonths = R"TPL(    text "$100,000 or more of liability on any day during a deposit period, you must complete Form 945-A instead of the boxes below." at(1750,1700,6250,170)
    text "13a Jan." at(900,2010,700,170)
    box at(1600,1970,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13A) at(1650,2010,1400,180) font("Courier New",9) right
    text "13b Feb." at(900,2360,700,170)
    box at(1600,2320,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13B) at(1650,2360,1400,180) font("Courier New",9) right
    text "13c Mar." at(900,2710,700,170)
    box at(1600,2670,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13C) at(1650,2710,1400,180) font("Courier New",9) right
    text "13d Apr." at(900,3060,700,170)
    box at(1600,3020,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13D) at(1650,3060,1400,180) font("Courier New",9) right
    text "13e May" at(3300,2010,700,170)
    box at(4000,1970,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13E) at(4050,2010,1400,180) font("Courier New",9) right
    text "13f June" at(3300,2360,700,170)
    box at(4000,2320,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13F) at(4050,2360,1400,180) font("Courier New",9) right
    text "13g July" at(3300,2710,700,170)
    box at(4000,2670,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13G) at(4050,2710,1400,180) font("Courier New",9) right
    text "13h Aug." at(3300,3060,700,170)
    box at(4000,3020,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13H) at(4050,3060,1400,180) font("Courier New",9) right
    text "13i Sept." at(5700,2010,700,170)
    box at(6400,1970,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13I) at(6450,2010,1400,180) font("Courier New",9) right
    text "13j Oct." at(5700,2360,700,170)
    box at(6400,2320,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13J) at(6450,2360,1400,180) font("Courier New",9) right
    text "13k Nov." at(5700,2710,700,170)
    box at(6400,2670,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13K) at(6450,2710,1400,180) font("Courier New",9) right
    text "13l Dec." at(5700,3060,700,170)
    box at(6400,3020,1500,250) linewidth(8)
    string @n-15.2 use(MOD944_13L) at(6450,3060,1400,180) font("Courier New",9) right
    text "Total liability for year. Add lines 13a through 13l." at(900,3460,3800,170) font("Arial",8,bold)
    text "13m" at(4800,3460,300,170) font("Arial",8,bold)
    box at(5100,3420,2100,250) linewidth(8)
    string @n-15.2 use(MOD944_13M) at(5150,3460,2000,180) font("Courier New",10) right
)TPL";

// ... and parts 3 to 5 (14 closed, the designee, the signature, the paid preparer) down to the page
// number.
inline constexpr std::string_view kPart3ToPage2Foot = R"TPL(    box at(500,3950,650,200) fill(#000000)
    line at(500,4150,7500,0) linewidth(10)
    text "Part 3:" at(560,3965,600,170) font("Arial",8,bold,#FFFFFF)
    text "Tell us about your business. If question 14 does NOT apply to your business, leave it blank." at(1200,3965,6700,170) font("Arial",8,bold)
    text "14" at(500,4290,200,170) font("Arial",8,bold)
    text "If your business has closed or you stopped paying wages..." at(700,4290,4400,170)
    box at(5100,4280,180,180) linewidth(8)
    string @s1 use(MODNOMORERETURNS) at(5100,4290,180,170) center
    text "Check here, and" at(5330,4290,2600,170)
    text "enter the final date you paid wages." at(1000,4540,3000,170)
    box at(4100,4500,1500,250) linewidth(8)
    string @d1b use(MODFINALWAGEDATE) at(4150,4540,1400,180) font("Courier New",10)
    box at(500,4900,650,200) fill(#000000)
    line at(500,5100,7500,0) linewidth(10)
    text "Part 4:" at(560,4915,600,170) font("Arial",8,bold,#FFFFFF)
    text "May we speak with your third-party designee?" at(1200,4915,6000,170) font("Arial",8,bold)
    text "Do you want to allow an employee, a paid tax preparer, or another person to discuss this return with the IRS? See the instructions for details." at(700,5180,7300,170) wrap
    box at(700,5450,180,180) linewidth(8)
    string @s1 use(THIRDPARTYYES) at(700,5460,180,170) center
    text "Yes.  Designee's name and phone number" at(950,5460,2700,170)
    box at(3700,5420,4300,250) linewidth(8)
    string @s50 use(DESIGNEENAME) at(3750,5460,4200,180) font("Courier New",10)
    text "Select a 5-digit Personal Identification Number (PIN) to use when talking to the IRS." at(950,5800,5100,170)
    box at(6300,5760,300,250) linewidth(8)
    box at(6600,5760,300,250) linewidth(8)
    box at(6900,5760,300,250) linewidth(8)
    box at(7200,5760,300,250) linewidth(8)
    box at(7500,5760,300,250) linewidth(8)
    string @s1 use(DP1) at(6300,5800,300,180) font("Courier New",10) center
    string @s1 use(DP2) at(6600,5800,300,180) font("Courier New",10) center
    string @s1 use(DP3) at(6900,5800,300,180) font("Courier New",10) center
    string @s1 use(DP4) at(7200,5800,300,180) font("Courier New",10) center
    string @s1 use(DP5) at(7500,5800,300,180) font("Courier New",10) center
    box at(700,6110,180,180) linewidth(8)
    string @s1 use(DESIGNEENO) at(700,6120,180,170) center
    text "No." at(950,6120,800,170)
    box at(500,6450,650,200) fill(#000000)
    line at(500,6650,7500,0) linewidth(10)
    text "Part 5:" at(560,6465,600,170) font("Arial",8,bold,#FFFFFF)
    text "Sign here. You MUST complete both pages of Form 944 and SIGN it." at(1200,6465,6000,170) font("Arial",8,bold)
    text "Under penalties of perjury, I declare that I have examined this return, including accompanying schedules and statements, and to the best of my knowledge and belief, it is true, correct, and complete. Declaration of preparer (other than taxpayer) is based on all information of which preparer has any knowledge." at(500,6720,7500,480) font("Arial",7) wrap
    text "Sign your name here" at(700,7330,1100,300) font("Arial",8,bold)
    box at(1800,7260,2600,500) linewidth(8)
    text "Print your name here" at(4550,7300,1200,170)
    box at(5800,7260,2200,250) linewidth(8)
    string @s100 use(PRINTEDNAMETITLE) at(5850,7300,2100,180) font("Courier New",9)
    text "Print your title here" at(4550,7600,1200,170)
    box at(5800,7560,2200,250) linewidth(8)
    string @s50 use(PRINTEDTITLE) at(5850,7600,2100,180) font("Courier New",9)
    text "Date" at(1200,7950,500,170)
    box at(1800,7910,1400,250) linewidth(8)
    string @d1b use(DATESIGNED) at(1850,7950,1300,180) font("Courier New",10)
    text "Best daytime phone" at(4550,7950,1200,170)
    box at(5800,7910,2200,250) linewidth(8)
    string @s14 use(SIGNERPHONE) at(5850,7950,2100,180) font("Courier New",10)
    box at(500,8400,7500,1500) linewidth(10)
    text "Paid Preparer Use Only" at(560,8440,2500,170) font("Arial",8,bold)
    text "Check if you are self-employed" at(5400,8440,2200,170)
    box at(7700,8430,180,180) linewidth(8)
    text "Preparer's name" at(560,8750,1500,170)
    text "PTIN" at(5400,8750,500,170)
    text "Preparer's signature" at(560,9000,1500,170)
    text "Date" at(5400,9000,500,170)
    text "Firm's name (or yours if self-employed)" at(560,9250,2500,170)
    text "EIN" at(5400,9250,500,170)
    text "Address" at(560,9500,1500,170)
    text "Phone" at(5400,9500,500,170)
    text "City" at(560,9700,500,170)
    text "State" at(3400,9700,500,170)
    text "ZIP code" at(4400,9700,700,170)
    line at(500,10300,7500,0) linewidth(10)
    text "Page 2" at(500,10360,1000,150) font("Arial",7)
)TPL";

// The 944-V voucher, up to its OMB number ...
inline constexpr std::string_view kVoucherTop = R"TPL(  detail VOUCHER at(,,8500,11000)
    text "Form 944-V, Payment Voucher" at(500,500,7500,260) font("Arial",12,bold) center
    text "Purpose of Form" at(500,900,3600,180) font("Arial",9,bold)
    text "Complete Form 944-V if you're making a payment with Form 944. We will use the completed voucher to credit your payment more promptly and accurately, and to improve our service to you." at(500,1100,3600,700) font("Arial",8) wrap
    text "Specific Instructions" at(4400,900,3600,180) font("Arial",9,bold)
    text "Box 1-Employer identification number (EIN). Box 2-Amount paid. Enter the amount paid with Form 944. Box 3-Name and address. Enter your name and address as shown on Form 944. Make your check or money order payable to the United States Treasury." at(4400,1100,3600,1000) font("Arial",8) wrap
    line at(500,7700,7500,0) linewidth(8)
    text "Detach Here and Mail With Your Payment and Form 944." at(500,7760,7500,160) font("Arial",7) center
    text "944-V" at(500,8020,1200,300) font("Arial",16,bold)
    text "Payment Voucher" at(2000,8020,4200,240) font("Arial",12,bold) center
    text "Department of the Treasury" at(500,8340,1600,140) font("Arial",6)
    text "Internal Revenue Service" at(500,8460,1600,140) font("Arial",6)
    text "Don't staple or attach this voucher to your payment." at(2000,8300,4200,160) font("Arial",8,bold) center
)TPL";

// ... and after it down to the last box.
inline constexpr std::string_view kVoucherBody = R"TPL(    string @n_4 use(MODYEAR) at(6300,8220,1700,300) font("Arial",16,bold) right
    box at(500,8640,7500,1700) linewidth(10)
    text "1" at(560,8680,150,170) font("Arial",8,bold)
    text "Enter your employer identification number (EIN)." at(760,8680,2400,340)
    box at(760,9040,2400,300) linewidth(8)
    line at(3250,8640,0,1700) linewidth(10)
    text "2" at(3320,8680,150,170) font("Arial",8,bold)
    text "Enter the amount of your payment." at(3520,8680,2600,170) font("Arial",8,bold)
    text "Make your check or money order payable to the United States Treasury." at(3520,8860,2700,300) font("Arial",7) wrap
    text "Dollars" at(6300,8880,700,160)
    text "Cents" at(7200,8880,700,160)
    line at(3250,9250,4750,0) linewidth(10)
    text "3" at(3320,9300,150,170) font("Arial",8,bold)
    text "Enter your business name (individual name if sole proprietor)." at(3520,9300,4400,170)
    line at(3520,9640,4400,0) linewidth(5)
    text "Enter your address." at(3520,9680,4400,170)
    line at(3520,9980,4400,0) linewidth(5)
    text "Enter your city, state, and ZIP code or your city, foreign country name, foreign province/county, and foreign postal code." at(3520,10020,4400,300) font("Arial",7) wrap
)TPL";

// Page 1 from its top down to line 7, with the edition's OMB number ("OMB No. 1545-0029").
inline std::string Page1ToLine7(std::string_view omb) {
  return JoinedTemplateText({kPage1Heading, "    text \"", omb, "\" at(6700,420,1300,160) right\n", kPage1ToLine7});
}

// Page 2 and the voucher, up to the end of the report: total is the line the deposit schedule
// answers for ("9"), omb the edition's OMB number, pageFooter and voucherFooter the lines that print
// the footer of page 2 and of the voucher.
inline std::string Page2AndVoucher(std::string_view total, std::string_view omb, std::string_view pageFooter,
                                   std::string_view voucherFooter) {
  return JoinedTemplateText({kPage2Top, "    text \"Line ", total, " is less than $2,500. Go to Part 3.\" at(1750,1240,6000,170)\n",
                 kMonthlyBox, "    text \"Line ", total,
                 " is $2,500 or more. Enter your tax liability for each month. If you're a semiweekly depositor or "
                 "you accumulate\" at(1750,1540,6250,170)\n",
                 kMonths, "    text \"Total must equal line ", total, ".\" at(5100,3700,2100,150) font(\"Arial\",7)\n",
                 kPart3ToPage2Foot, pageFooter, kVoucherTop, "    text \"", omb, "\" at(6300,8020,1700,150) right\n",
                 kVoucherBody, voucherFooter, "end\n"});
}

}  // namespace cvnpr::f944_pages
