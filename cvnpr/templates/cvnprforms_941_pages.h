// The pages of the printed Form 941 that its editions share, as template text: page 1 down to line
// 10, page 2 (parts 2 to 5), Schedule B and the 941-V voucher. An edition's report is its own
// revision line, quarter box, lines from 11 on and footers with these pasted in
// (cvnprforms_941_report.cpp prints the January 2016 layout, cvnprforms_941_current.cpp the editions
// from 2024 on). What differs between editions on page 2 and Schedule B is passed in.
#pragma once

#include <string>
#include <string_view>

#include "cvnpr/templates/template_text.h"

namespace cvnpr::f941_pages {

// Page 1: its band and the title; the edition's revision line comes next ...
inline constexpr std::string_view kPage1Top = R"TPL(  detail PAGE1 at(,,8000,10400)
    string @s30 use(FORMTITLE) name(TITLE) at(0,0,2300,320) font("Arial",14,bold)
)TPL";

// ... then the EIN, name, trade name and address.
inline constexpr std::string_view kPage1EinToAddress = R"TPL(    text "Department of the Treasury - Internal Revenue Service" at(0,480,2300,160) font("Arial",6)
    text "Employer's QUARTERLY Federal Tax Return" at(2400,80,4000,300) font("Arial",12,bold) center
    text "OMB No. 1545-0029" at(6500,0,1500,160) font("Arial",7) right
    text "Employer identification number (EIN)" at(0,760,2500,200) font("Arial",8,bold)
    box at(2600,720,240,240) linewidth(8)
    string @s1 use(TAXID1) at(2600,750,240,200) font("Courier New",11,bold) center
    box at(2860,720,240,240) linewidth(8)
    string @s1 use(TAXID2) at(2860,750,240,200) font("Courier New",11,bold) center
    box at(3280,720,240,240) linewidth(8)
    string @s1 use(TAXID3) at(3280,750,240,200) font("Courier New",11,bold) center
    box at(3540,720,240,240) linewidth(8)
    string @s1 use(TAXID4) at(3540,750,240,200) font("Courier New",11,bold) center
    box at(3800,720,240,240) linewidth(8)
    string @s1 use(TAXID5) at(3800,750,240,200) font("Courier New",11,bold) center
    box at(4060,720,240,240) linewidth(8)
    string @s1 use(TAXID6) at(4060,750,240,200) font("Courier New",11,bold) center
    box at(4320,720,240,240) linewidth(8)
    string @s1 use(TAXID7) at(4320,750,240,200) font("Courier New",11,bold) center
    box at(4580,720,240,240) linewidth(8)
    string @s1 use(TAXID8) at(4580,750,240,200) font("Courier New",11,bold) center
    box at(4840,720,240,240) linewidth(8)
    string @s1 use(TAXID9) at(4840,750,240,200) font("Courier New",11,bold) center
    text "-" at(3120,740,160,200) font("Arial",11,bold) center
    text "Name (not your trade name)" at(0,1080,2000,200)
    string @s50 use(MODCOMPANYNAME) at(2000,1060,3600,220) font("Courier New",10)
    line at(2000,1280,3600,0) linewidth(8)
    text "Trade name (if any)" at(0,1380,2000,200)
    string @s50 use(MODTRADENAME) at(2000,1360,3600,220) font("Courier New",10)
    line at(2000,1580,3600,0) linewidth(8)
    text "Address" at(0,1680,2000,200)
    string @s50 use(MODADDRESS) at(2000,1660,2500,220) font("Courier New",10)
    string @s50 use(MODADDRESS2) at(4600,1660,1000,220) font("Courier New",10)
    line at(2000,1880,3600,0) linewidth(8)
    text "Number      Street" at(2000,1890,2500,140) font("Arial",6)
    text "Suite or room number" at(4600,1890,1000,140) font("Arial",6)
    string @s30 use(MODCITY) at(2000,2060,2300,220) font("Courier New",10)
    string @s2 use(MODSTATE) at(4400,2060,400,220) font("Courier New",10)
    string @s10 use(MODZIP) at(4850,2060,750,220) font("Courier New",10)
    line at(2000,2280,3600,0) linewidth(8)
    text "City" at(2000,2290,2300,140) font("Arial",6)
    text "State" at(4400,2290,400,140) font("Arial",6)
    text "ZIP code" at(4850,2290,750,140) font("Arial",6)
)TPL";

// The box of the quarter reported, with its four check boxes (every edition before March 2026).
inline constexpr std::string_view kQuarterBox = R"TPL(    box at(5800,720,2200,1700) linewidth(12)
    string @s40 use(QUARTERHEADING) at(5880,760,2100,200) font("Arial",8,bold)
    text "(Check one.)" at(5880,960,2100,160) font("Arial",7)
    box at(5900,1160,200,200) linewidth(8)
    string @s1 use(Q1CHECK) at(5900,1170,200,180) font("Arial",9,bold) center
    text "1: January, February, March" at(6160,1180,1800,180)
    box at(5900,1460,200,200) linewidth(8)
    string @s1 use(Q2CHECK) at(5900,1470,200,180) font("Arial",9,bold) center
    text "2: April, May, June" at(6160,1480,1800,180)
    box at(5900,1760,200,200) linewidth(8)
    string @s1 use(Q3CHECK) at(5900,1770,200,180) font("Arial",9,bold) center
    text "3: July, August, September" at(6160,1780,1800,180)
    box at(5900,2060,200,200) linewidth(8)
    string @s1 use(Q4CHECK) at(5900,2070,200,180) font("Arial",9,bold) center
    text "4: October, November, December" at(6160,2080,1800,180)
)TPL";

// Part 1 from its heading down to line 10.
inline constexpr std::string_view kPart1ToLine10 = R"TPL(    box at(0,2500,700,220) fill(#000000)
    text "Part 1:" at(40,2520,700,180) font("Arial",9,bold,#FFFFFF)
    text "Answer these questions for this quarter." at(800,2520,5000,180) font("Arial",9,bold)
    text "1" at(0,2820,250,320) font("Arial",8,bold)
    text "Number of employees who received wages, tips, or other compensation for the pay period including: Mar. 12 (Quarter 1), June 12 (Quarter 2), Sept. 12 (Quarter 3), or Dec. 12 (Quarter 4)" at(300,2820,5700,320) wrap
    text "1" at(6050,2820,200,200) font("Arial",8,bold) right
    box at(6300,2800,1700,240) linewidth(8)
    string @n_6b use(MOD941_1) at(6320,2820,1640,200) font("Courier New",10) right
    text "2" at(0,3240,250,200) font("Arial",8,bold)
    text "Wages, tips, and other compensation" at(300,3240,5700,200) wrap
    text "2" at(6050,3240,200,200) font("Arial",8,bold) right
    box at(6300,3220,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_2) at(6320,3240,1640,200) font("Courier New",10) right
    text "3" at(0,3540,250,200) font("Arial",8,bold)
    text "Federal income tax withheld from wages, tips, and other compensation" at(300,3540,5700,200) wrap
    text "3" at(6050,3540,200,200) font("Arial",8,bold) right
    box at(6300,3520,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_3) at(6320,3540,1640,200) font("Courier New",10) right
    text "4" at(0,3840,250,200) font("Arial",8,bold)
    text "If no wages, tips, and other compensation are subject to social security or Medicare tax" at(300,3840,5400,200)
    box at(5750,3840,200,200) linewidth(8)
    string @s1 use(MOD941_4) name(LINE4BOX) at(5750,3850,200,180) font("Arial",9,bold) center
    text "Check and go to line 6." at(6050,3840,1900,200)
    text "Column 1" at(3300,4140,1500,180) font("Arial",8,bold) center
    text "Column 2" at(6300,4140,1700,180) font("Arial",8,bold) center
    text "5a" at(0,4360,250,200) font("Arial",8,bold)
    text "Taxable social security wages" at(300,4360,2900,300) wrap
    box at(3300,4340,1500,240) linewidth(8)
    string @n-18.2b use(MOD941_5A1) at(3320,4360,1440,200) font("Courier New",10) right
    string @s12 use(RATE5A) at(4900,4360,900,200) center
    box at(6300,4340,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_5A2) at(6320,4360,1640,200) font("Courier New",10) right
    text "5b" at(0,4700,250,200) font("Arial",8,bold)
    text "Taxable social security tips" at(300,4700,2900,300) wrap
    box at(3300,4680,1500,240) linewidth(8)
    string @n-18.2b use(MOD941_5B1) at(3320,4700,1440,200) font("Courier New",10) right
    string @s12 use(RATE5B) at(4900,4700,900,200) center
    box at(6300,4680,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_5B2) at(6320,4700,1640,200) font("Courier New",10) right
    text "5c" at(0,5040,250,200) font("Arial",8,bold)
    text "Taxable Medicare wages & tips" at(300,5040,2900,300) wrap
    box at(3300,5020,1500,240) linewidth(8)
    string @n-18.2b use(MOD941_5C1) at(3320,5040,1440,200) font("Courier New",10) right
    string @s12 use(RATE5C) at(4900,5040,900,200) center
    box at(6300,5020,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_5C2) at(6320,5040,1640,200) font("Courier New",10) right
    text "5d" at(0,5380,250,200) font("Arial",8,bold)
    text "Taxable wages & tips subject to Additional Medicare Tax withholding" at(300,5380,2900,300) wrap
    box at(3300,5360,1500,240) linewidth(8)
    string @n-18.2b use(MOD941_5D1) at(3320,5380,1440,200) font("Courier New",10) right
    string @s12 use(RATE5D) at(4900,5380,900,200) center
    box at(6300,5360,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_5D2) at(6320,5380,1640,200) font("Courier New",10) right
    text "5e" at(0,5720,250,200) font("Arial",8,bold)
    text "Add Column 2 from lines 5a, 5b, 5c, and 5d" at(300,5720,5700,200) wrap
    text "5e" at(6050,5720,200,200) font("Arial",8,bold) right
    box at(6300,5700,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_5E) at(6320,5720,1640,200) font("Courier New",10) right
    text "5f" at(0,6020,250,200) font("Arial",8,bold)
    text "Section 3121(q) Notice and Demand - Tax due on unreported tips (see instructions)" at(300,6020,5700,200) wrap
    text "5f" at(6050,6020,200,200) font("Arial",8,bold) right
    box at(6300,6000,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_5F) at(6320,6020,1640,200) font("Courier New",10) right
    text "6" at(0,6320,250,200) font("Arial",8,bold)
    text "Total taxes before adjustments. Add lines 3, 5e, and 5f" at(300,6320,5700,200) wrap
    text "6" at(6050,6320,200,200) font("Arial",8,bold) right
    box at(6300,6300,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_6) at(6320,6320,1640,200) font("Courier New",10) right
    text "7" at(0,6620,250,200) font("Arial",8,bold)
    text "Current quarter's adjustment for fractions of cents" at(300,6620,5700,200) wrap
    text "7" at(6050,6620,200,200) font("Arial",8,bold) right
    box at(6300,6600,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_7) at(6320,6620,1640,200) font("Courier New",10) right
    text "8" at(0,6920,250,200) font("Arial",8,bold)
    text "Current quarter's adjustment for sick pay" at(300,6920,5700,200) wrap
    text "8" at(6050,6920,200,200) font("Arial",8,bold) right
    box at(6300,6900,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_8) at(6320,6920,1640,200) font("Courier New",10) right
    text "9" at(0,7220,250,200) font("Arial",8,bold)
    text "Current quarter's adjustments for tips and group-term life insurance" at(300,7220,5700,200) wrap
    text "9" at(6050,7220,200,200) font("Arial",8,bold) right
    box at(6300,7200,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_9) at(6320,7220,1640,200) font("Courier New",10) right
    text "10" at(0,7520,250,200) font("Arial",8,bold)
    text "Total taxes after adjustments. Combine lines 6 through 9" at(300,7520,5700,200) wrap
    text "10" at(6050,7520,200,200) font("Arial",8,bold) right
    box at(6300,7500,1700,240) linewidth(8)
    string @n-18.2b use(MOD941_10) at(6320,7520,1640,200) font("Courier New",10) right
)TPL";

// Page 2 in pieces, between the lines where editions differ.
inline constexpr std::string_view kPage2Top = R"TPL(  detail PAGE2 at(,,8000,10400)
    text "Name (not your trade name)" at(0,0,4000,160) font("Arial",7)
    string @s40 use(MODCOMPANYNAME) at(0,170,4800,220) font("Courier New",10)
    text "Employer identification number (EIN)" at(5000,0,3000,160) font("Arial",7)
    string @s20 use(MODEMPLOYERID) at(5000,170,3000,220) font("Courier New",10)
    box at(0,480,700,220) fill(#000000)
    text "Part 2:" at(40,500,700,180) font("Arial",9,bold,#FFFFFF)
    text "Tell us about your deposit schedule and tax liability for this quarter." at(800,500,7000,180) font("Arial",9,bold)
    text "If you are unsure about whether you are a monthly schedule depositor or a semiweekly schedule depositor, see section 11 of Pub. 15." at(0,760,8000,200)
)TPL";
inline constexpr std::string_view kLessThan2500Box = R"TPL(    box at(300,1040,200,200) linewidth(8)
    string @s1 use(LESSTHAN2500) at(300,1050,200,180) font("Arial",9,bold) center
)TPL";
inline constexpr std::string_view kMonthly = R"TPL(    box at(300,1980,200,200) linewidth(8)
    string @s1 use(MONTHLY) at(300,1990,200,180) font("Arial",9,bold) center
    text "You were a monthly schedule depositor for the entire quarter. Enter your tax liability for each month and total liability for the quarter, then go to Part 3." at(600,1980,7400,1500) wrap
    text "Month 1" at(1400,2400,1000,200)
    box at(2900,2380,1800,240) linewidth(8)
    string @n-18.2b use(MOD941_14_1) at(2920,2400,1740,200) font("Courier New",10) right
    text "Month 2" at(1400,2660,1000,200)
    box at(2900,2640,1800,240) linewidth(8)
    string @n-18.2b use(MOD941_14_2) at(2920,2660,1740,200) font("Courier New",10) right
    text "Month 3" at(1400,2920,1000,200)
    box at(2900,2900,1800,240) linewidth(8)
    string @n-18.2b use(MOD941_14_3) at(2920,2920,1740,200) font("Courier New",10) right
    text "Total liability for quarter" at(1400,3180,1450,200) font("Arial",8,bold)
    box at(2900,3160,1800,240) linewidth(8)
    string @n-18.2b use(MOD941_14T) at(2920,3180,1740,200) font("Courier New",10) right
)TPL";
inline constexpr std::string_view kSemiweekly = R"TPL(    box at(300,3600,200,200) linewidth(8)
    string @s1 use(SEMIWEEKLY) at(300,3610,200,180) font("Arial",9,bold) center
    text "You were a semiweekly schedule depositor for any part of this quarter. Complete Schedule B (Form 941), Report of Tax Liability for Semiweekly Schedule Depositors, and attach it to Form 941." at(600,3600,7400,440) wrap
    box at(0,4160,700,220) fill(#000000)
    text "Part 3:" at(40,4180,700,180) font("Arial",9,bold,#FFFFFF)
    text "Tell us about your business. If a question does NOT apply to your business, leave it blank." at(800,4180,7000,180) font("Arial",9,bold)
)TPL";
inline constexpr std::string_view kLine17 = R"TPL(    text "If your business has closed or you stopped paying wages" at(300,4460,5300,200)
    box at(5750,4460,200,200) linewidth(8)
    string @s1 use(MODNOMORERETURNS) at(5750,4470,200,180) font("Arial",9,bold) center
    text "Check here, and" at(6050,4460,1900,200)
    text "enter the final date you paid wages" at(300,4720,2600,200)
    string @d1b use(MODFINALWAGEDATE) at(3000,4720,1200,200) font("Courier New",10)
    line at(3000,4920,1200,0) linewidth(8)
)TPL";
inline constexpr std::string_view kLine18ToSignature = R"TPL(    text "If you are a seasonal employer and you do not have to file a return for every quarter of the year" at(300,5020,5300,200)
    box at(5750,5020,200,200) linewidth(8)
    string @s1 use(MODSEASONALEMPLOYER) at(5750,5030,200,180) font("Arial",9,bold) center
    text "Check here." at(6050,5020,1900,200)
    box at(0,5360,700,220) fill(#000000)
    text "Part 4:" at(40,5380,700,180) font("Arial",9,bold,#FFFFFF)
    text "May we speak with your third-party designee?" at(800,5380,7000,180) font("Arial",9,bold)
    text "Do you want to allow an employee, a paid tax preparer, or another person to discuss this return with the IRS? See the instructions for details." at(0,5660,8000,200)
    box at(300,5920,200,200) linewidth(8)
    string @s1 use(THIRDPARTYYES) at(300,5930,200,180) font("Arial",9,bold) center
    text "Yes. Designee's name and phone number" at(600,5920,2600,200)
    string @s50 use(DESIGNEENAME) at(3300,5920,2900,200) font("Courier New",10)
    string @s14 use(DESIGNEEPHONE) at(6300,5920,1700,200) font("Courier New",10)
    line at(3300,6120,4700,0) linewidth(8)
    text "Select a 5-digit Personal Identification Number (PIN) to use when talking to the IRS." at(600,6200,5400,200)
    box at(6300,6180,260,240) linewidth(8)
    string @s1 use(DP1) at(6300,6210,260,200) font("Courier New",10,bold) center
    box at(6600,6180,260,240) linewidth(8)
    string @s1 use(DP2) at(6600,6210,260,200) font("Courier New",10,bold) center
    box at(6900,6180,260,240) linewidth(8)
    string @s1 use(DP3) at(6900,6210,260,200) font("Courier New",10,bold) center
    box at(7200,6180,260,240) linewidth(8)
    string @s1 use(DP4) at(7200,6210,260,200) font("Courier New",10,bold) center
    box at(7500,6180,260,240) linewidth(8)
    string @s1 use(DP5) at(7500,6210,260,200) font("Courier New",10,bold) center
    box at(300,6480,200,200) linewidth(8)
    string @s1 use(DESIGNEENO) at(300,6490,200,180) font("Arial",9,bold) center
    text "No." at(600,6480,1000,200)
    box at(0,6800,700,220) fill(#000000)
    text "Part 5:" at(40,6820,700,180) font("Arial",9,bold,#FFFFFF)
)TPL";
inline constexpr std::string_view kSignatureToPage2Foot = R"TPL(    text "Under penalties of perjury, I declare that I have examined this return, including accompanying schedules and statements, and to the best of my knowledge and belief, it is true, correct, and complete. Declaration of preparer (other than taxpayer) is based on all information of which preparer has any knowledge." at(0,7100,8000,400) wrap font("Arial",7)
    text "Sign your name here" at(0,7560,1300,200) font("Arial",8,bold)
    line at(1400,7860,2800,0) linewidth(8)
    text "Print your name here" at(4400,7560,1400,200)
    string @s100 use(PRINTEDNAMETITLE) at(5800,7560,2200,200) font("Courier New",10)
    line at(5800,7760,2200,0) linewidth(8)
    text "Print your title here" at(4400,7860,1400,200)
    string @s40 use(SIGNERTITLE) at(5800,7860,2200,200) font("Courier New",10)
    line at(5800,8060,2200,0) linewidth(8)
    text "Date" at(0,8160,500,200)
    string @d1b use(DATESIGNED) at(600,8160,1200,200) font("Courier New",10)
    line at(600,8360,1200,0) linewidth(8)
    text "Best daytime phone" at(4400,8160,1400,200)
    string @s14 use(SIGNERPHONE) at(5800,8160,2200,200) font("Courier New",10)
    line at(5800,8360,2200,0) linewidth(8)
    box at(0,8500,8000,900) linewidth(8)
    text "Paid Preparer Use Only" at(80,8540,2500,200) font("Arial",8,bold)
    text "Preparer's name" at(80,8780,1400,160) font("Arial",7)
    text "Firm's name (or yours if self-employed)" at(80,8980,2600,160) font("Arial",7)
    text "PTIN" at(5600,8780,800,160) font("Arial",7)
    text "EIN" at(5600,8980,800,160) font("Arial",7)
    text "Phone" at(5600,9180,800,160) font("Arial",7)
    text "Page 2" at(3500,9460,1000,160) font("Arial",7) center
)TPL";

// Schedule B: its band and title; the revision line comes next ...
inline constexpr std::string_view kScheduleBTop = R"TPL(  detail SCHEDULEB at(,,8000,10400)
    text "Schedule B (Form 941):" at(0,0,2600,240) font("Arial",11,bold)
    text "Report of Tax Liability for Semiweekly Schedule Depositors" at(2600,0,5400,240) font("Arial",11,bold)
)TPL";

// ... then the EIN, the quarter and the three months of daily liability, down to the quarter's total.
inline constexpr std::string_view kScheduleBBody = R"TPL(    text "OMB No. 1545-0029" at(6500,250,1500,160) font("Arial",7) right
    text "Employer identification number (EIN)" at(0,480,2500,200) font("Arial",8,bold)
    box at(2600,440,240,240) linewidth(8)
    string @s1 use(TAXID1) at(2600,470,240,200) font("Courier New",11,bold) center
    box at(2860,440,240,240) linewidth(8)
    string @s1 use(TAXID2) at(2860,470,240,200) font("Courier New",11,bold) center
    box at(3280,440,240,240) linewidth(8)
    string @s1 use(TAXID3) at(3280,470,240,200) font("Courier New",11,bold) center
    box at(3540,440,240,240) linewidth(8)
    string @s1 use(TAXID4) at(3540,470,240,200) font("Courier New",11,bold) center
    box at(3800,440,240,240) linewidth(8)
    string @s1 use(TAXID5) at(3800,470,240,200) font("Courier New",11,bold) center
    box at(4060,440,240,240) linewidth(8)
    string @s1 use(TAXID6) at(4060,470,240,200) font("Courier New",11,bold) center
    box at(4320,440,240,240) linewidth(8)
    string @s1 use(TAXID7) at(4320,470,240,200) font("Courier New",11,bold) center
    box at(4580,440,240,240) linewidth(8)
    string @s1 use(TAXID8) at(4580,470,240,200) font("Courier New",11,bold) center
    box at(4840,440,240,240) linewidth(8)
    string @s1 use(TAXID9) at(4840,470,240,200) font("Courier New",11,bold) center
    text "-" at(3120,460,160,200) font("Arial",11,bold) center
    text "Name (not your trade name)" at(0,800,2000,200)
    string @s40 use(MODCOMPANYNAME) at(2000,780,3600,220) font("Courier New",10)
    line at(2000,1000,3600,0) linewidth(8)
    text "Calendar year" at(0,1120,2000,200)
    box at(2600,1080,240,240) linewidth(8)
    string @s1 use(YEAR1) at(2600,1110,240,200) font("Courier New",11,bold) center
    box at(2860,1080,240,240) linewidth(8)
    string @s1 use(YEAR2) at(2860,1110,240,200) font("Courier New",11,bold) center
    box at(3120,1080,240,240) linewidth(8)
    string @s1 use(YEAR3) at(3120,1110,240,200) font("Courier New",11,bold) center
    box at(3380,1080,240,240) linewidth(8)
    string @s1 use(YEAR4) at(3380,1110,240,200) font("Courier New",11,bold) center
    box at(5800,440,2200,1080) linewidth(12)
    text "Report for this Quarter..." at(5880,470,2100,180) font("Arial",8,bold)
    text "(Check one.)" at(5880,640,2100,160) font("Arial",7)
    box at(5900,820,150,150) linewidth(8)
    string @s1 use(Q1CHECK) at(5900,820,150,150) font("Arial",7,bold) center
    text "1: January, February, March" at(6100,820,1880,150) font("Arial",7)
    box at(5900,990,150,150) linewidth(8)
    string @s1 use(Q2CHECK) at(5900,990,150,150) font("Arial",7,bold) center
    text "2: April, May, June" at(6100,990,1880,150) font("Arial",7)
    box at(5900,1160,150,150) linewidth(8)
    string @s1 use(Q3CHECK) at(5900,1160,150,150) font("Arial",7,bold) center
    text "3: July, August, September" at(6100,1160,1880,150) font("Arial",7)
    box at(5900,1330,150,150) linewidth(8)
    string @s1 use(Q4CHECK) at(5900,1330,150,150) font("Arial",7,bold) center
    text "4: October, November, December" at(6100,1330,1880,150) font("Arial",7)
    text "Use this schedule to show your TAX LIABILITY for the quarter; do not use it to show your deposits. Write your daily tax liability on the numbered space that corresponds to the date wages were paid." at(0,1420,5700,300) wrap font("Arial",7)
    box at(0,1800,8000,2560) linewidth(8)
    text "Month 1" at(40,1840,900,200) font("Arial",9,bold)
    text "1" at(1000,1860,200,240) font("Arial",7,bold) right
    box at(1220,1860,1250,260) linewidth(6)
    string @n-18.2b use(A1) at(1240,1890,1200,200) font("Courier New",9) right
    text "2" at(1000,2140,200,240) font("Arial",7,bold) right
    box at(1220,2140,1250,260) linewidth(6)
    string @n-18.2b use(A2) at(1240,2170,1200,200) font("Courier New",9) right
    text "3" at(1000,2420,200,240) font("Arial",7,bold) right
    box at(1220,2420,1250,260) linewidth(6)
    string @n-18.2b use(A3) at(1240,2450,1200,200) font("Courier New",9) right
    text "4" at(1000,2700,200,240) font("Arial",7,bold) right
    box at(1220,2700,1250,260) linewidth(6)
    string @n-18.2b use(A4) at(1240,2730,1200,200) font("Courier New",9) right
    text "5" at(1000,2980,200,240) font("Arial",7,bold) right
    box at(1220,2980,1250,260) linewidth(6)
    string @n-18.2b use(A5) at(1240,3010,1200,200) font("Courier New",9) right
    text "6" at(1000,3260,200,240) font("Arial",7,bold) right
    box at(1220,3260,1250,260) linewidth(6)
    string @n-18.2b use(A6) at(1240,3290,1200,200) font("Courier New",9) right
    text "7" at(1000,3540,200,240) font("Arial",7,bold) right
    box at(1220,3540,1250,260) linewidth(6)
    string @n-18.2b use(A7) at(1240,3570,1200,200) font("Courier New",9) right
    text "8" at(1000,3820,200,240) font("Arial",7,bold) right
    box at(1220,3820,1250,260) linewidth(6)
    string @n-18.2b use(A8) at(1240,3850,1200,200) font("Courier New",9) right
    text "9" at(2500,1860,200,240) font("Arial",7,bold) right
    box at(2720,1860,1250,260) linewidth(6)
    string @n-18.2b use(A9) at(2740,1890,1200,200) font("Courier New",9) right
    text "10" at(2500,2140,200,240) font("Arial",7,bold) right
    box at(2720,2140,1250,260) linewidth(6)
    string @n-18.2b use(A10) at(2740,2170,1200,200) font("Courier New",9) right
    text "11" at(2500,2420,200,240) font("Arial",7,bold) right
    box at(2720,2420,1250,260) linewidth(6)
    string @n-18.2b use(A11) at(2740,2450,1200,200) font("Courier New",9) right
    text "12" at(2500,2700,200,240) font("Arial",7,bold) right
    box at(2720,2700,1250,260) linewidth(6)
    string @n-18.2b use(A12) at(2740,2730,1200,200) font("Courier New",9) right
    text "13" at(2500,2980,200,240) font("Arial",7,bold) right
    box at(2720,2980,1250,260) linewidth(6)
    string @n-18.2b use(A13) at(2740,3010,1200,200) font("Courier New",9) right
    text "14" at(2500,3260,200,240) font("Arial",7,bold) right
    box at(2720,3260,1250,260) linewidth(6)
    string @n-18.2b use(A14) at(2740,3290,1200,200) font("Courier New",9) right
    text "15" at(2500,3540,200,240) font("Arial",7,bold) right
    box at(2720,3540,1250,260) linewidth(6)
    string @n-18.2b use(A15) at(2740,3570,1200,200) font("Courier New",9) right
    text "16" at(2500,3820,200,240) font("Arial",7,bold) right
    box at(2720,3820,1250,260) linewidth(6)
    string @n-18.2b use(A16) at(2740,3850,1200,200) font("Courier New",9) right
    text "17" at(4000,1860,200,240) font("Arial",7,bold) right
    box at(4220,1860,1250,260) linewidth(6)
    string @n-18.2b use(A17) at(4240,1890,1200,200) font("Courier New",9) right
    text "18" at(4000,2140,200,240) font("Arial",7,bold) right
    box at(4220,2140,1250,260) linewidth(6)
    string @n-18.2b use(A18) at(4240,2170,1200,200) font("Courier New",9) right
    text "19" at(4000,2420,200,240) font("Arial",7,bold) right
    box at(4220,2420,1250,260) linewidth(6)
    string @n-18.2b use(A19) at(4240,2450,1200,200) font("Courier New",9) right
    text "20" at(4000,2700,200,240) font("Arial",7,bold) right
    box at(4220,2700,1250,260) linewidth(6)
    string @n-18.2b use(A20) at(4240,2730,1200,200) font("Courier New",9) right
    text "21" at(4000,2980,200,240) font("Arial",7,bold) right
    box at(4220,2980,1250,260) linewidth(6)
    string @n-18.2b use(A21) at(4240,3010,1200,200) font("Courier New",9) right
    text "22" at(4000,3260,200,240) font("Arial",7,bold) right
    box at(4220,3260,1250,260) linewidth(6)
    string @n-18.2b use(A22) at(4240,3290,1200,200) font("Courier New",9) right
    text "23" at(4000,3540,200,240) font("Arial",7,bold) right
    box at(4220,3540,1250,260) linewidth(6)
    string @n-18.2b use(A23) at(4240,3570,1200,200) font("Courier New",9) right
    text "24" at(4000,3820,200,240) font("Arial",7,bold) right
    box at(4220,3820,1250,260) linewidth(6)
    string @n-18.2b use(A24) at(4240,3850,1200,200) font("Courier New",9) right
    text "25" at(5500,1860,200,240) font("Arial",7,bold) right
    box at(5720,1860,1250,260) linewidth(6)
    string @n-18.2b use(A25) at(5740,1890,1200,200) font("Courier New",9) right
    text "26" at(5500,2140,200,240) font("Arial",7,bold) right
    box at(5720,2140,1250,260) linewidth(6)
    string @n-18.2b use(A26) at(5740,2170,1200,200) font("Courier New",9) right
    text "27" at(5500,2420,200,240) font("Arial",7,bold) right
    box at(5720,2420,1250,260) linewidth(6)
    string @n-18.2b use(A27) at(5740,2450,1200,200) font("Courier New",9) right
    text "28" at(5500,2700,200,240) font("Arial",7,bold) right
    box at(5720,2700,1250,260) linewidth(6)
    string @n-18.2b use(A28) at(5740,2730,1200,200) font("Courier New",9) right
    text "29" at(5500,2980,200,240) font("Arial",7,bold) right
    box at(5720,2980,1250,260) linewidth(6)
    string @n-18.2b use(A29) at(5740,3010,1200,200) font("Courier New",9) right
    text "30" at(5500,3260,200,240) font("Arial",7,bold) right
    box at(5720,3260,1250,260) linewidth(6)
    string @n-18.2b use(A30) at(5740,3290,1200,200) font("Courier New",9) right
    text "31" at(5500,3540,200,240) font("Arial",7,bold) right
    box at(5720,3540,1250,260) linewidth(6)
    string @n-18.2b use(A31) at(5740,3570,1200,200) font("Courier New",9) right
    text "Tax liability for Month 1" at(3600,4110,2000,200) font("Arial",8,bold) right
    box at(5720,4080,1250,240) linewidth(8)
    string @n-18.2b use(MODATOTAL) at(5740,4100,1200,200) font("Courier New",9) right
    box at(0,4440,8000,2560) linewidth(8)
    text "Month 2" at(40,4480,900,200) font("Arial",9,bold)
    text "1" at(1000,4500,200,240) font("Arial",7,bold) right
    box at(1220,4500,1250,260) linewidth(6)
    string @n-18.2b use(B1) at(1240,4530,1200,200) font("Courier New",9) right
    text "2" at(1000,4780,200,240) font("Arial",7,bold) right
    box at(1220,4780,1250,260) linewidth(6)
    string @n-18.2b use(B2) at(1240,4810,1200,200) font("Courier New",9) right
    text "3" at(1000,5060,200,240) font("Arial",7,bold) right
    box at(1220,5060,1250,260) linewidth(6)
    string @n-18.2b use(B3) at(1240,5090,1200,200) font("Courier New",9) right
    text "4" at(1000,5340,200,240) font("Arial",7,bold) right
    box at(1220,5340,1250,260) linewidth(6)
    string @n-18.2b use(B4) at(1240,5370,1200,200) font("Courier New",9) right
    text "5" at(1000,5620,200,240) font("Arial",7,bold) right
    box at(1220,5620,1250,260) linewidth(6)
    string @n-18.2b use(B5) at(1240,5650,1200,200) font("Courier New",9) right
    text "6" at(1000,5900,200,240) font("Arial",7,bold) right
    box at(1220,5900,1250,260) linewidth(6)
    string @n-18.2b use(B6) at(1240,5930,1200,200) font("Courier New",9) right
    text "7" at(1000,6180,200,240) font("Arial",7,bold) right
    box at(1220,6180,1250,260) linewidth(6)
    string @n-18.2b use(B7) at(1240,6210,1200,200) font("Courier New",9) right
    text "8" at(1000,6460,200,240) font("Arial",7,bold) right
    box at(1220,6460,1250,260) linewidth(6)
    string @n-18.2b use(B8) at(1240,6490,1200,200) font("Courier New",9) right
    text "9" at(2500,4500,200,240) font("Arial",7,bold) right
    box at(2720,4500,1250,260) linewidth(6)
    string @n-18.2b use(B9) at(2740,4530,1200,200) font("Courier New",9) right
    text "10" at(2500,4780,200,240) font("Arial",7,bold) right
    box at(2720,4780,1250,260) linewidth(6)
    string @n-18.2b use(B10) at(2740,4810,1200,200) font("Courier New",9) right
    text "11" at(2500,5060,200,240) font("Arial",7,bold) right
    box at(2720,5060,1250,260) linewidth(6)
    string @n-18.2b use(B11) at(2740,5090,1200,200) font("Courier New",9) right
    text "12" at(2500,5340,200,240) font("Arial",7,bold) right
    box at(2720,5340,1250,260) linewidth(6)
    string @n-18.2b use(B12) at(2740,5370,1200,200) font("Courier New",9) right
    text "13" at(2500,5620,200,240) font("Arial",7,bold) right
    box at(2720,5620,1250,260) linewidth(6)
    string @n-18.2b use(B13) at(2740,5650,1200,200) font("Courier New",9) right
    text "14" at(2500,5900,200,240) font("Arial",7,bold) right
    box at(2720,5900,1250,260) linewidth(6)
    string @n-18.2b use(B14) at(2740,5930,1200,200) font("Courier New",9) right
    text "15" at(2500,6180,200,240) font("Arial",7,bold) right
    box at(2720,6180,1250,260) linewidth(6)
    string @n-18.2b use(B15) at(2740,6210,1200,200) font("Courier New",9) right
    text "16" at(2500,6460,200,240) font("Arial",7,bold) right
    box at(2720,6460,1250,260) linewidth(6)
    string @n-18.2b use(B16) at(2740,6490,1200,200) font("Courier New",9) right
    text "17" at(4000,4500,200,240) font("Arial",7,bold) right
    box at(4220,4500,1250,260) linewidth(6)
    string @n-18.2b use(B17) at(4240,4530,1200,200) font("Courier New",9) right
    text "18" at(4000,4780,200,240) font("Arial",7,bold) right
    box at(4220,4780,1250,260) linewidth(6)
    string @n-18.2b use(B18) at(4240,4810,1200,200) font("Courier New",9) right
    text "19" at(4000,5060,200,240) font("Arial",7,bold) right
    box at(4220,5060,1250,260) linewidth(6)
    string @n-18.2b use(B19) at(4240,5090,1200,200) font("Courier New",9) right
    text "20" at(4000,5340,200,240) font("Arial",7,bold) right
    box at(4220,5340,1250,260) linewidth(6)
    string @n-18.2b use(B20) at(4240,5370,1200,200) font("Courier New",9) right
    text "21" at(4000,5620,200,240) font("Arial",7,bold) right
    box at(4220,5620,1250,260) linewidth(6)
    string @n-18.2b use(B21) at(4240,5650,1200,200) font("Courier New",9) right
    text "22" at(4000,5900,200,240) font("Arial",7,bold) right
    box at(4220,5900,1250,260) linewidth(6)
    string @n-18.2b use(B22) at(4240,5930,1200,200) font("Courier New",9) right
    text "23" at(4000,6180,200,240) font("Arial",7,bold) right
    box at(4220,6180,1250,260) linewidth(6)
    string @n-18.2b use(B23) at(4240,6210,1200,200) font("Courier New",9) right
    text "24" at(4000,6460,200,240) font("Arial",7,bold) right
    box at(4220,6460,1250,260) linewidth(6)
    string @n-18.2b use(B24) at(4240,6490,1200,200) font("Courier New",9) right
    text "25" at(5500,4500,200,240) font("Arial",7,bold) right
    box at(5720,4500,1250,260) linewidth(6)
    string @n-18.2b use(B25) at(5740,4530,1200,200) font("Courier New",9) right
    text "26" at(5500,4780,200,240) font("Arial",7,bold) right
    box at(5720,4780,1250,260) linewidth(6)
    string @n-18.2b use(B26) at(5740,4810,1200,200) font("Courier New",9) right
    text "27" at(5500,5060,200,240) font("Arial",7,bold) right
    box at(5720,5060,1250,260) linewidth(6)
    string @n-18.2b use(B27) at(5740,5090,1200,200) font("Courier New",9) right
    text "28" at(5500,5340,200,240) font("Arial",7,bold) right
    box at(5720,5340,1250,260) linewidth(6)
    string @n-18.2b use(B28) at(5740,5370,1200,200) font("Courier New",9) right
    text "29" at(5500,5620,200,240) font("Arial",7,bold) right
    box at(5720,5620,1250,260) linewidth(6)
    string @n-18.2b use(B29) at(5740,5650,1200,200) font("Courier New",9) right
    text "30" at(5500,5900,200,240) font("Arial",7,bold) right
    box at(5720,5900,1250,260) linewidth(6)
    string @n-18.2b use(B30) at(5740,5930,1200,200) font("Courier New",9) right
    text "31" at(5500,6180,200,240) font("Arial",7,bold) right
    box at(5720,6180,1250,260) linewidth(6)
    string @n-18.2b use(B31) at(5740,6210,1200,200) font("Courier New",9) right
    text "Tax liability for Month 2" at(3600,6750,2000,200) font("Arial",8,bold) right
    box at(5720,6720,1250,240) linewidth(8)
    string @n-18.2b use(MODBTOTAL) at(5740,6740,1200,200) font("Courier New",9) right
    box at(0,7080,8000,2560) linewidth(8)
    text "Month 3" at(40,7120,900,200) font("Arial",9,bold)
    text "1" at(1000,7140,200,240) font("Arial",7,bold) right
    box at(1220,7140,1250,260) linewidth(6)
    string @n-18.2b use(C1) at(1240,7170,1200,200) font("Courier New",9) right
    text "2" at(1000,7420,200,240) font("Arial",7,bold) right
    box at(1220,7420,1250,260) linewidth(6)
    string @n-18.2b use(C2) at(1240,7450,1200,200) font("Courier New",9) right
    text "3" at(1000,7700,200,240) font("Arial",7,bold) right
    box at(1220,7700,1250,260) linewidth(6)
    string @n-18.2b use(C3) at(1240,7730,1200,200) font("Courier New",9) right
    text "4" at(1000,7980,200,240) font("Arial",7,bold) right
    box at(1220,7980,1250,260) linewidth(6)
    string @n-18.2b use(C4) at(1240,8010,1200,200) font("Courier New",9) right
    text "5" at(1000,8260,200,240) font("Arial",7,bold) right
    box at(1220,8260,1250,260) linewidth(6)
    string @n-18.2b use(C5) at(1240,8290,1200,200) font("Courier New",9) right
    text "6" at(1000,8540,200,240) font("Arial",7,bold) right
    box at(1220,8540,1250,260) linewidth(6)
    string @n-18.2b use(C6) at(1240,8570,1200,200) font("Courier New",9) right
    text "7" at(1000,8820,200,240) font("Arial",7,bold) right
    box at(1220,8820,1250,260) linewidth(6)
    string @n-18.2b use(C7) at(1240,8850,1200,200) font("Courier New",9) right
    text "8" at(1000,9100,200,240) font("Arial",7,bold) right
    box at(1220,9100,1250,260) linewidth(6)
    string @n-18.2b use(C8) at(1240,9130,1200,200) font("Courier New",9) right
    text "9" at(2500,7140,200,240) font("Arial",7,bold) right
    box at(2720,7140,1250,260) linewidth(6)
    string @n-18.2b use(C9) at(2740,7170,1200,200) font("Courier New",9) right
    text "10" at(2500,7420,200,240) font("Arial",7,bold) right
    box at(2720,7420,1250,260) linewidth(6)
    string @n-18.2b use(C10) at(2740,7450,1200,200) font("Courier New",9) right
    text "11" at(2500,7700,200,240) font("Arial",7,bold) right
    box at(2720,7700,1250,260) linewidth(6)
    string @n-18.2b use(C11) at(2740,7730,1200,200) font("Courier New",9) right
    text "12" at(2500,7980,200,240) font("Arial",7,bold) right
    box at(2720,7980,1250,260) linewidth(6)
    string @n-18.2b use(C12) at(2740,8010,1200,200) font("Courier New",9) right
    text "13" at(2500,8260,200,240) font("Arial",7,bold) right
    box at(2720,8260,1250,260) linewidth(6)
    string @n-18.2b use(C13) at(2740,8290,1200,200) font("Courier New",9) right
    text "14" at(2500,8540,200,240) font("Arial",7,bold) right
    box at(2720,8540,1250,260) linewidth(6)
    string @n-18.2b use(C14) at(2740,8570,1200,200) font("Courier New",9) right
    text "15" at(2500,8820,200,240) font("Arial",7,bold) right
    box at(2720,8820,1250,260) linewidth(6)
    string @n-18.2b use(C15) at(2740,8850,1200,200) font("Courier New",9) right
    text "16" at(2500,9100,200,240) font("Arial",7,bold) right
    box at(2720,9100,1250,260) linewidth(6)
    string @n-18.2b use(C16) at(2740,9130,1200,200) font("Courier New",9) right
    text "17" at(4000,7140,200,240) font("Arial",7,bold) right
    box at(4220,7140,1250,260) linewidth(6)
    string @n-18.2b use(C17) at(4240,7170,1200,200) font("Courier New",9) right
    text "18" at(4000,7420,200,240) font("Arial",7,bold) right
    box at(4220,7420,1250,260) linewidth(6)
    string @n-18.2b use(C18) at(4240,7450,1200,200) font("Courier New",9) right
    text "19" at(4000,7700,200,240) font("Arial",7,bold) right
    box at(4220,7700,1250,260) linewidth(6)
    string @n-18.2b use(C19) at(4240,7730,1200,200) font("Courier New",9) right
    text "20" at(4000,7980,200,240) font("Arial",7,bold) right
    box at(4220,7980,1250,260) linewidth(6)
    string @n-18.2b use(C20) at(4240,8010,1200,200) font("Courier New",9) right
    text "21" at(4000,8260,200,240) font("Arial",7,bold) right
    box at(4220,8260,1250,260) linewidth(6)
    string @n-18.2b use(C21) at(4240,8290,1200,200) font("Courier New",9) right
    text "22" at(4000,8540,200,240) font("Arial",7,bold) right
    box at(4220,8540,1250,260) linewidth(6)
    string @n-18.2b use(C22) at(4240,8570,1200,200) font("Courier New",9) right
    text "23" at(4000,8820,200,240) font("Arial",7,bold) right
    box at(4220,8820,1250,260) linewidth(6)
    string @n-18.2b use(C23) at(4240,8850,1200,200) font("Courier New",9) right
    text "24" at(4000,9100,200,240) font("Arial",7,bold) right
    box at(4220,9100,1250,260) linewidth(6)
    string @n-18.2b use(C24) at(4240,9130,1200,200) font("Courier New",9) right
    text "25" at(5500,7140,200,240) font("Arial",7,bold) right
    box at(5720,7140,1250,260) linewidth(6)
    string @n-18.2b use(C25) at(5740,7170,1200,200) font("Courier New",9) right
    text "26" at(5500,7420,200,240) font("Arial",7,bold) right
    box at(5720,7420,1250,260) linewidth(6)
    string @n-18.2b use(C26) at(5740,7450,1200,200) font("Courier New",9) right
    text "27" at(5500,7700,200,240) font("Arial",7,bold) right
    box at(5720,7700,1250,260) linewidth(6)
    string @n-18.2b use(C27) at(5740,7730,1200,200) font("Courier New",9) right
    text "28" at(5500,7980,200,240) font("Arial",7,bold) right
    box at(5720,7980,1250,260) linewidth(6)
    string @n-18.2b use(C28) at(5740,8010,1200,200) font("Courier New",9) right
    text "29" at(5500,8260,200,240) font("Arial",7,bold) right
    box at(5720,8260,1250,260) linewidth(6)
    string @n-18.2b use(C29) at(5740,8290,1200,200) font("Courier New",9) right
    text "30" at(5500,8540,200,240) font("Arial",7,bold) right
    box at(5720,8540,1250,260) linewidth(6)
    string @n-18.2b use(C30) at(5740,8570,1200,200) font("Courier New",9) right
    text "31" at(5500,8820,200,240) font("Arial",7,bold) right
    box at(5720,8820,1250,260) linewidth(6)
    string @n-18.2b use(C31) at(5740,8850,1200,200) font("Courier New",9) right
    text "Tax liability for Month 3" at(3600,9390,2000,200) font("Arial",8,bold) right
    box at(5720,9360,1250,240) linewidth(8)
    string @n-18.2b use(MODCTOTAL) at(5740,9380,1200,200) font("Courier New",9) right
    text "Fill in your total liability for the quarter (Month 1 + Month 2 + Month 3) = Total liability for the quarter" at(0,9720,5800,300) wrap font("Arial",8,bold)
    box at(6100,9700,1850,280) linewidth(12)
    string @n-18.2b use(MODABCTOTAL) at(6120,9730,1800,220) font("Courier New",10) right
)TPL";

// The 941-V payment voucher, to the end of the report.
inline constexpr std::string_view kVoucher = R"TPL(  detail VOUCHER at(,,8000,3600)
    text "Detach Here and Mail With Your Payment and Form 941." at(0,0,8000,200) font("Arial",8,bold) center
    line at(0,240,8000,0) linewidth(10)
    text "Form 941-V" at(0,320,1600,260) font("Arial",12,bold)
    text "Department of the Treasury  Internal Revenue Service" at(0,600,1600,300) wrap font("Arial",6)
    text "Payment Voucher" at(1700,320,4400,260) font("Arial",12,bold) center
    text "Do not staple this voucher or your payment to Form 941." at(1700,600,4400,200) font("Arial",8) center
    text "OMB No. 1545-0029" at(6200,320,1800,160) font("Arial",7) right
    string @n_4b use(VOUCHERYEAR) at(6200,500,1800,300) font("Arial",16,bold) right
    box at(0,960,8000,2500) linewidth(12)
    text "1  Enter your employer identification number (EIN)." at(80,1000,2600,200) font("Arial",7,bold)
    box at(80,1260,260,280) linewidth(8)
    box at(360,1260,260,280) linewidth(8)
    box at(740,1260,260,280) linewidth(8)
    box at(1020,1260,260,280) linewidth(8)
    box at(1300,1260,260,280) linewidth(8)
    box at(1580,1260,260,280) linewidth(8)
    box at(1860,1260,260,280) linewidth(8)
    box at(2140,1260,260,280) linewidth(8)
    box at(2420,1260,260,280) linewidth(8)
    line at(0,1640,2900,0) linewidth(8)
    line at(2900,960,0,2500) linewidth(8)
    text "2  Enter the amount of your payment." at(3000,1000,3000,200) font("Arial",8,bold)
    text "Make your check or money order payable to United States Treasury" at(3000,1220,3200,200) font("Arial",7)
    text "Dollars" at(6300,1000,800,200) font("Arial",8)
    text "Cents" at(7200,1000,700,200) font("Arial",8)
    box at(6200,1240,1700,300) linewidth(8)
    text "3  Tax Period" at(80,1700,2600,200) font("Arial",7,bold)
    box at(80,1960,240,240) linewidth(8)
    text "1st Quarter" at(380,1980,1000,200) font("Arial",7)
    box at(1480,1960,240,240) linewidth(8)
    text "2nd Quarter" at(1780,1980,1000,200) font("Arial",7)
    box at(80,2460,240,240) linewidth(8)
    text "3rd Quarter" at(380,2480,1000,200) font("Arial",7)
    box at(1480,2460,240,240) linewidth(8)
    text "4th Quarter" at(1780,2480,1000,200) font("Arial",7)
    line at(2900,1640,5100,0) linewidth(8)
    text "4  Enter your business name (individual name if sole proprietor)." at(3000,1700,4900,200) font("Arial",8,bold)
    line at(3000,2100,4900,0) linewidth(6)
    text "Enter your address." at(3000,2160,4900,200) font("Arial",8)
    line at(3000,2560,4900,0) linewidth(6)
    text "Enter your city, state, and ZIP code or your city, foreign country name, foreign province/county, and foreign postal code." at(3000,2620,4900,360) wrap font("Arial",7)
    line at(3000,3200,4900,0) linewidth(6)
end
)TPL";

// What an edition prints differently on page 2 and Schedule B.
struct Page2Texts {
  std::string_view depositLine;     // the number of the deposit schedule's line ("16"); ...
  std::string_view closedLine;      // ... of the line for a business that closed ("17") ...
  std::string_view seasonalLine;    // ... and of the seasonal employer's line ("18")
  std::string_view lessThan2500;    // the text of the deposit schedule's first box
  std::string_view total;           // the line the liability must equal ("12")
  std::string_view pages;           // "all" (pages of the form to complete and sign)
  std::string_view page2Footer;     // the whole line printing the footer of page 2
  std::string_view scheduleBRevision;  // "March 2024"
  std::string_view scheduleBFooter;    // "Schedule B (Form 941) (Rev. 3-2024)"
};

// Page 2, Schedule B and the voucher, up to the end of the report.
inline std::string Page2ToVoucher(const Page2Texts& t) {
  return JoinedTemplateText(
      {kPage2Top, "    text \"", t.depositLine, "\" at(0,1040,250,200) font(\"Arial\",8,bold)\n", kLessThan2500Box,
       "    text \"", t.lessThan2500, "\" at(600,1040,7400,820) wrap\n", kMonthly,
       "    text \"Total must equal line ", t.total, ".\" at(4800,3180,2500,200)\n", kSemiweekly,
       "    text \"", t.closedLine, "\" at(0,4460,250,200) font(\"Arial\",8,bold)\n", kLine17,
       "    text \"", t.seasonalLine, "\" at(0,5020,250,200) font(\"Arial\",8,bold)\n", kLine18ToSignature,
       "    text \"Sign here. You MUST complete ", t.pages,
       " pages of Form 941 and SIGN it.\" at(800,6820,7000,180) font(\"Arial\",9,bold)\n", kSignatureToPage2Foot,
       t.page2Footer, kScheduleBTop, "    text \"(Rev. ", t.scheduleBRevision,
       ")   Department of the Treasury - Internal Revenue Service\" at(0,250,6000,160) font(\"Arial\",7)\n",
       kScheduleBBody, "    text \"Total must equal line ", t.total, " on Form 941.\" at(0,10020,5000,180) font(\"Arial\",7)\n",
       "    text \"", t.scheduleBFooter, "\" at(5000,10020,3000,160) font(\"Arial\",7) right\n", kVoucher});
}

}  // namespace cvnpr::f941_pages
