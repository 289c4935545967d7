// Report templates of the health coverage forms of "cvnpr$cvnprforms": Forms 1095-C (with its
// continuation page of covered individuals) and 1094-C pages 1 to 3 (PrintCoverageC, P201$REPORT), and
// Forms 1095-B (with its continuation page) and 1094-B (PrintCoverageB, P182$REPORT). Each band is one
// page drawn on blank paper; boxes hold the figures where the forms number them.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprforms_health, "cvnpr$cvnprforms", R"TPL(
report P201$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("PrintCoverageC")
  detail FORM1095C at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "1095-C" at(700,300,1400,260) font("Arial",14,bold)
    text "Employer-Provided Health Insurance Offer and Coverage" at(2200,300,4300,220) font("Arial",10,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    text "Do not attach to your tax return. Keep for your records." at(2200,680,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    box at(6000,700,160,160) linewidth(8)
    string @s1 use(LOC:VOID) at(6000,705,160,150) font("Courier New",8) center
    text "VOID" at(6200,705,400,150) font("Arial",6,bold)
    box at(6700,700,160,160) linewidth(8)
    string @s1 use(LOC:CORRECTED) at(6700,705,160,150) font("Courier New",8) center
    text "CORRECTED" at(6900,705,800,150) font("Arial",6,bold)
    box at(400,950,700,180) linewidth(8) fill(#000000)
    text "Part I" at(440,970,640,150) font("Arial",7,bold,#FFFFFF)
    text "Employee" at(1160,970,3000,150) font("Arial",7,bold)
    text "Applicable Large Employer Member (Employer)" at(4300,970,3800,150) font("Arial",7,bold)
    box at(400,1150,3800,330) linewidth(8)
    text "1 Name of employee" at(430,1165,3740,120) font("Arial",6)
    string @s50 use(PRE:FullName) at(440,1300,3720,160) font("Courier New",9)
    box at(4300,1150,2600,330) linewidth(8)
    text "7 Name of employer" at(4330,1165,2540,120) font("Arial",6)
    string @s50 use(SYS:CompanyName) at(4340,1300,2520,160) font("Courier New",9)
    box at(6900,1150,1200,330) linewidth(8)
    text "8 Employer identification number (EIN)" at(6930,1165,1140,120) font("Arial",6)
    string @s12 use(SYS:FedTaxID) at(6940,1300,1120,160) font("Courier New",9)
    box at(400,1480,3800,330) linewidth(8)
    text "2 Social security number (SSN)" at(430,1495,3740,120) font("Arial",6)
    string @s12 use(LOC:EMPLOYEESSN) at(440,1630,3720,160) font("Courier New",9)
    box at(4300,1480,2600,330) linewidth(8)
    text "9 Street address (including room or suite no.)" at(4330,1495,2540,120) font("Arial",6)
    string @s100 use(LOC:COMPADDRESS) at(4340,1630,2520,160) font("Courier New",8)
    box at(6900,1480,1200,330) linewidth(8)
    text "10 Contact telephone number" at(6930,1495,1140,120) font("Arial",6)
    string @s20 use(SYS:Phone) at(6940,1630,1120,160) font("Courier New",8)
    box at(400,1810,3800,330) linewidth(8)
    text "3 Street address (including apartment no.)" at(430,1825,3740,120) font("Arial",6)
    string @s100 use(LOC:EMPADDRESS) at(440,1960,3720,160) font("Courier New",8)
    box at(4300,1810,1600,330) linewidth(8)
    text "11 City or town" at(4330,1825,1540,120) font("Arial",6)
    string @s20 use(SYS:City) at(4340,1960,1520,160) font("Courier New",9)
    box at(5900,1810,1000,330) linewidth(8)
    text "12 State or province" at(5930,1825,940,120) font("Arial",6)
    string @s2 use(SYS:State) at(5940,1960,920,160) font("Courier New",9)
    box at(6900,1810,1200,330) linewidth(8)
    text "13 Country and ZIP or foreign postal code" at(6930,1825,1140,120) font("Arial",6)
    string @s50 use(LOC:COMPCOUNTRYZIP) at(6940,1960,1120,160) font("Courier New",7)
    box at(400,2140,1600,330) linewidth(8)
    text "4 City or town" at(430,2155,1540,120) font("Arial",6)
    string @s30 use(PRE:City) at(440,2290,1520,160) font("Courier New",9)
    box at(2000,2140,800,330) linewidth(8)
    text "5 State or province" at(2030,2155,740,120) font("Arial",6)
    string @s2 use(PRE:State) at(2040,2290,720,160) font("Courier New",9)
    box at(2800,2140,1400,330) linewidth(8)
    text "6 Country and ZIP or foreign postal code" at(2830,2155,1340,120) font("Arial",6)
    string @s50 use(LOC:EMPCOUNTRYZIP) at(2840,2290,1320,160) font("Courier New",8)
    box at(400,2570,700,180) linewidth(8) fill(#000000)
    text "Part II" at(440,2590,640,150) font("Arial",7,bold,#FFFFFF)
    text "Employee Offer of Coverage" at(1160,2590,6900,150) font("Arial",7,bold)
    text "All 12 Months" at(1500,2800,507,150) font("Arial",6,bold) center
    text "Jan" at(2007,2800,507,150) font("Arial",6,bold) center
    text "Feb" at(2514,2800,507,150) font("Arial",6,bold) center
    text "Mar" at(3021,2800,507,150) font("Arial",6,bold) center
    text "Apr" at(3528,2800,507,150) font("Arial",6,bold) center
    text "May" at(4035,2800,507,150) font("Arial",6,bold) center
    text "June" at(4542,2800,507,150) font("Arial",6,bold) center
    text "July" at(5049,2800,507,150) font("Arial",6,bold) center
    text "Aug" at(5556,2800,507,150) font("Arial",6,bold) center
    text "Sept" at(6063,2800,507,150) font("Arial",6,bold) center
    text "Oct" at(6570,2800,507,150) font("Arial",6,bold) center
    text "Nov" at(7077,2800,507,150) font("Arial",6,bold) center
    text "Dec" at(7584,2800,507,150) font("Arial",6,bold) center
    text "14 Offer of Coverage (enter required code)" at(400,2990,1060,300) font("Arial",6) wrap
    box at(1500,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_13) at(1500,3060,507,180) font("Courier New",9) center
    box at(2007,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_1) at(2007,3060,507,180) font("Courier New",9) center
    box at(2514,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_2) at(2514,3060,507,180) font("Courier New",9) center
    box at(3021,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_3) at(3021,3060,507,180) font("Courier New",9) center
    box at(3528,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_4) at(3528,3060,507,180) font("Courier New",9) center
    box at(4035,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_5) at(4035,3060,507,180) font("Courier New",9) center
    box at(4542,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_6) at(4542,3060,507,180) font("Courier New",9) center
    box at(5049,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_7) at(5049,3060,507,180) font("Courier New",9) center
    box at(5556,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_8) at(5556,3060,507,180) font("Courier New",9) center
    box at(6063,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_9) at(6063,3060,507,180) font("Courier New",9) center
    box at(6570,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_10) at(6570,3060,507,180) font("Courier New",9) center
    box at(7077,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_11) at(7077,3060,507,180) font("Courier New",9) center
    box at(7584,2970,507,330) linewidth(6)
    string @s2 use(LOC:LINE14CODE_12) at(7584,3060,507,180) font("Courier New",9) center
    text "15 Employee Required Contribution (see instructions)" at(400,3320,1060,300) font("Arial",6) wrap
    box at(1500,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumAll) at(1510,3400,487,160) font("Courier New",7) right
    box at(2007,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumJan) at(2017,3400,487,160) font("Courier New",7) right
    box at(2514,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumFeb) at(2524,3400,487,160) font("Courier New",7) right
    box at(3021,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumMar) at(3031,3400,487,160) font("Courier New",7) right
    box at(3528,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumApr) at(3538,3400,487,160) font("Courier New",7) right
    box at(4035,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumMay) at(4045,3400,487,160) font("Courier New",7) right
    box at(4542,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumJun) at(4552,3400,487,160) font("Courier New",7) right
    box at(5049,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumJul) at(5059,3400,487,160) font("Courier New",7) right
    box at(5556,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumAug) at(5566,3400,487,160) font("Courier New",7) right
    box at(6063,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumSep) at(6073,3400,487,160) font("Courier New",7) right
    box at(6570,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumOct) at(6580,3400,487,160) font("Courier New",7) right
    box at(7077,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumNov) at(7087,3400,487,160) font("Courier New",7) right
    box at(7584,3300,507,330) linewidth(6)
    string @n-10.2b use(PRE:LowPremiumDec) at(7594,3400,487,160) font("Courier New",7) right
    text "16 Section 4980H Safe Harbor and Other Relief (enter code, if applicable)" at(400,3650,1060,300) font("Arial",6) wrap
    box at(1500,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_13) at(1500,3720,507,180) font("Courier New",9) center
    box at(2007,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_1) at(2007,3720,507,180) font("Courier New",9) center
    box at(2514,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_2) at(2514,3720,507,180) font("Courier New",9) center
    box at(3021,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_3) at(3021,3720,507,180) font("Courier New",9) center
    box at(3528,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_4) at(3528,3720,507,180) font("Courier New",9) center
    box at(4035,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_5) at(4035,3720,507,180) font("Courier New",9) center
    box at(4542,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_6) at(4542,3720,507,180) font("Courier New",9) center
    box at(5049,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_7) at(5049,3720,507,180) font("Courier New",9) center
    box at(5556,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_8) at(5556,3720,507,180) font("Courier New",9) center
    box at(6063,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_9) at(6063,3720,507,180) font("Courier New",9) center
    box at(6570,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_10) at(6570,3720,507,180) font("Courier New",9) center
    box at(7077,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_11) at(7077,3720,507,180) font("Courier New",9) center
    box at(7584,3630,507,330) linewidth(6)
    string @s2 use(LOC:LINE16CODE_12) at(7584,3720,507,180) font("Courier New",9) center
    box at(400,4080,700,180) linewidth(8) fill(#000000)
    text "Part III" at(440,4100,640,150) font("Arial",7,bold,#FFFFFF)
    text "Covered Individuals" at(1160,4100,6900,150) font("Arial",7,bold)
    box at(400,4300,160,160) linewidth(8)
    string @s1 use(PRE:SelfInsuredCoverage) at(400,4305,160,150) font("Courier New",8) center
    text "If Employer provided self-insured coverage, check the box and enter the information for each individual enrolled in coverage, including the employee." at(620,4300,7400,160) font("Arial",6)
    text "(a) Name of covered individual(s)" at(520,4530,2260,260) font("Arial",6,bold) wrap
    text "(b) SSN or other TIN" at(2820,4530,1060,260) font("Arial",6,bold) wrap
    text "(c) DOB (if SSN or other TIN is not available)" at(3920,4530,830,260) font("Arial",6,bold) wrap
    text "(d) Covered all 12 months" at(4760,4530,400,260) font("Arial",6,bold) wrap
    text "(e) Months of coverage" at(5170,4530,3024,130) font("Arial",6,bold) center
    text "Jan" at(5170,4670,252,120) font("Arial",6) center
    text "Feb" at(5422,4670,252,120) font("Arial",6) center
    text "Mar" at(5674,4670,252,120) font("Arial",6) center
    text "Apr" at(5926,4670,252,120) font("Arial",6) center
    text "May" at(6178,4670,252,120) font("Arial",6) center
    text "June" at(6430,4670,252,120) font("Arial",6) center
    text "July" at(6682,4670,252,120) font("Arial",6) center
    text "Aug" at(6934,4670,252,120) font("Arial",6) center
    text "Sept" at(7186,4670,252,120) font("Arial",6) center
    text "Oct" at(7438,4670,252,120) font("Arial",6) center
    text "Nov" at(7690,4670,252,120) font("Arial",6) center
    text "Dec" at(7942,4670,252,120) font("Arial",6) center
    box at(300,4810,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_1) at(310,4860,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_1) at(520,4860,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_1) at(2820,4860,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_1) at(3920,4860,810,160) font("Courier New",8)
    box at(4880,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_1) at(4880,4865,160,150) font("Courier New",8) center
    box at(5216,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_1) at(5216,4865,160,150) font("Courier New",8) center
    box at(5468,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_1) at(5468,4865,160,150) font("Courier New",8) center
    box at(5720,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_1) at(5720,4865,160,150) font("Courier New",8) center
    box at(5972,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_1) at(5972,4865,160,150) font("Courier New",8) center
    box at(6224,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_1) at(6224,4865,160,150) font("Courier New",8) center
    box at(6476,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_1) at(6476,4865,160,150) font("Courier New",8) center
    box at(6728,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_1) at(6728,4865,160,150) font("Courier New",8) center
    box at(6980,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_1) at(6980,4865,160,150) font("Courier New",8) center
    box at(7232,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_1) at(7232,4865,160,150) font("Courier New",8) center
    box at(7484,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_1) at(7484,4865,160,150) font("Courier New",8) center
    box at(7736,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_1) at(7736,4865,160,150) font("Courier New",8) center
    box at(7988,4860,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_1) at(7988,4865,160,150) font("Courier New",8) center
    box at(300,5070,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_2) at(310,5120,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_2) at(520,5120,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_2) at(2820,5120,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_2) at(3920,5120,810,160) font("Courier New",8)
    box at(4880,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_2) at(4880,5125,160,150) font("Courier New",8) center
    box at(5216,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_2) at(5216,5125,160,150) font("Courier New",8) center
    box at(5468,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_2) at(5468,5125,160,150) font("Courier New",8) center
    box at(5720,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_2) at(5720,5125,160,150) font("Courier New",8) center
    box at(5972,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_2) at(5972,5125,160,150) font("Courier New",8) center
    box at(6224,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_2) at(6224,5125,160,150) font("Courier New",8) center
    box at(6476,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_2) at(6476,5125,160,150) font("Courier New",8) center
    box at(6728,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_2) at(6728,5125,160,150) font("Courier New",8) center
    box at(6980,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_2) at(6980,5125,160,150) font("Courier New",8) center
    box at(7232,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_2) at(7232,5125,160,150) font("Courier New",8) center
    box at(7484,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_2) at(7484,5125,160,150) font("Courier New",8) center
    box at(7736,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_2) at(7736,5125,160,150) font("Courier New",8) center
    box at(7988,5120,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_2) at(7988,5125,160,150) font("Courier New",8) center
    box at(300,5330,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_3) at(310,5380,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_3) at(520,5380,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_3) at(2820,5380,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_3) at(3920,5380,810,160) font("Courier New",8)
    box at(4880,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_3) at(4880,5385,160,150) font("Courier New",8) center
    box at(5216,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_3) at(5216,5385,160,150) font("Courier New",8) center
    box at(5468,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_3) at(5468,5385,160,150) font("Courier New",8) center
    box at(5720,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_3) at(5720,5385,160,150) font("Courier New",8) center
    box at(5972,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_3) at(5972,5385,160,150) font("Courier New",8) center
    box at(6224,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_3) at(6224,5385,160,150) font("Courier New",8) center
    box at(6476,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_3) at(6476,5385,160,150) font("Courier New",8) center
    box at(6728,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_3) at(6728,5385,160,150) font("Courier New",8) center
    box at(6980,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_3) at(6980,5385,160,150) font("Courier New",8) center
    box at(7232,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_3) at(7232,5385,160,150) font("Courier New",8) center
    box at(7484,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_3) at(7484,5385,160,150) font("Courier New",8) center
    box at(7736,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_3) at(7736,5385,160,150) font("Courier New",8) center
    box at(7988,5380,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_3) at(7988,5385,160,150) font("Courier New",8) center
    box at(300,5590,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_4) at(310,5640,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_4) at(520,5640,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_4) at(2820,5640,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_4) at(3920,5640,810,160) font("Courier New",8)
    box at(4880,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_4) at(4880,5645,160,150) font("Courier New",8) center
    box at(5216,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_4) at(5216,5645,160,150) font("Courier New",8) center
    box at(5468,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_4) at(5468,5645,160,150) font("Courier New",8) center
    box at(5720,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_4) at(5720,5645,160,150) font("Courier New",8) center
    box at(5972,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_4) at(5972,5645,160,150) font("Courier New",8) center
    box at(6224,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_4) at(6224,5645,160,150) font("Courier New",8) center
    box at(6476,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_4) at(6476,5645,160,150) font("Courier New",8) center
    box at(6728,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_4) at(6728,5645,160,150) font("Courier New",8) center
    box at(6980,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_4) at(6980,5645,160,150) font("Courier New",8) center
    box at(7232,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_4) at(7232,5645,160,150) font("Courier New",8) center
    box at(7484,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_4) at(7484,5645,160,150) font("Courier New",8) center
    box at(7736,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_4) at(7736,5645,160,150) font("Courier New",8) center
    box at(7988,5640,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_4) at(7988,5645,160,150) font("Courier New",8) center
    box at(300,5850,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_5) at(310,5900,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_5) at(520,5900,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_5) at(2820,5900,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_5) at(3920,5900,810,160) font("Courier New",8)
    box at(4880,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_5) at(4880,5905,160,150) font("Courier New",8) center
    box at(5216,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_5) at(5216,5905,160,150) font("Courier New",8) center
    box at(5468,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_5) at(5468,5905,160,150) font("Courier New",8) center
    box at(5720,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_5) at(5720,5905,160,150) font("Courier New",8) center
    box at(5972,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_5) at(5972,5905,160,150) font("Courier New",8) center
    box at(6224,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_5) at(6224,5905,160,150) font("Courier New",8) center
    box at(6476,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_5) at(6476,5905,160,150) font("Courier New",8) center
    box at(6728,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_5) at(6728,5905,160,150) font("Courier New",8) center
    box at(6980,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_5) at(6980,5905,160,150) font("Courier New",8) center
    box at(7232,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_5) at(7232,5905,160,150) font("Courier New",8) center
    box at(7484,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_5) at(7484,5905,160,150) font("Courier New",8) center
    box at(7736,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_5) at(7736,5905,160,150) font("Courier New",8) center
    box at(7988,5900,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_5) at(7988,5905,160,150) font("Courier New",8) center
    box at(300,6110,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_6) at(310,6160,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_6) at(520,6160,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_6) at(2820,6160,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_6) at(3920,6160,810,160) font("Courier New",8)
    box at(4880,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_6) at(4880,6165,160,150) font("Courier New",8) center
    box at(5216,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_6) at(5216,6165,160,150) font("Courier New",8) center
    box at(5468,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_6) at(5468,6165,160,150) font("Courier New",8) center
    box at(5720,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_6) at(5720,6165,160,150) font("Courier New",8) center
    box at(5972,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_6) at(5972,6165,160,150) font("Courier New",8) center
    box at(6224,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_6) at(6224,6165,160,150) font("Courier New",8) center
    box at(6476,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_6) at(6476,6165,160,150) font("Courier New",8) center
    box at(6728,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_6) at(6728,6165,160,150) font("Courier New",8) center
    box at(6980,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_6) at(6980,6165,160,150) font("Courier New",8) center
    box at(7232,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_6) at(7232,6165,160,150) font("Courier New",8) center
    box at(7484,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_6) at(7484,6165,160,150) font("Courier New",8) center
    box at(7736,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_6) at(7736,6165,160,150) font("Courier New",8) center
    box at(7988,6160,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_6) at(7988,6165,160,150) font("Courier New",8) center
    text "Form 1095-C" at(400,10500,1500,150) font("Arial",7,bold)
    string @s40 use(LOC:PAGEOF) at(4000,10500,4100,150) font("Arial",7) right
  detail FORM1095CCONT at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "Form 1095-C (continued)" at(700,300,1400,260) font("Arial",14,bold)
    text "Covered Individuals (continued)" at(2200,300,4300,220) font("Arial",10,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    text "Name of employee" at(400,1000,1600,140) font("Arial",6)
    string @s50 use(PRE:FullName) at(2000,980,3400,180) font("Courier New",9)
    text "Social security number (SSN)" at(5500,1000,1400,140) font("Arial",6)
    string @s12 use(LOC:EMPLOYEESSN) at(6900,980,1200,180) font("Courier New",9)
    string @s40 use(LOC:PAGEOF) at(400,1200,7700,150) font("Arial",7) right
    box at(300,1400,700,180) linewidth(8) fill(#000000)
    text "Part III" at(340,1420,640,150) font("Arial",7,bold,#FFFFFF)
    text "Covered Individuals (continued)" at(1060,1420,7100,150) font("Arial",7,bold)
    text "(a) Name of covered individual(s)" at(520,1650,2260,260) font("Arial",6,bold) wrap
    text "(b) SSN or other TIN" at(2820,1650,1060,260) font("Arial",6,bold) wrap
    text "(c) DOB (if SSN or other TIN is not available)" at(3920,1650,830,260) font("Arial",6,bold) wrap
    text "(d) Covered all 12 months" at(4760,1650,400,260) font("Arial",6,bold) wrap
    text "(e) Months of coverage" at(5170,1650,3024,130) font("Arial",6,bold) center
    text "Jan" at(5170,1790,252,120) font("Arial",6) center
    text "Feb" at(5422,1790,252,120) font("Arial",6) center
    text "Mar" at(5674,1790,252,120) font("Arial",6) center
    text "Apr" at(5926,1790,252,120) font("Arial",6) center
    text "May" at(6178,1790,252,120) font("Arial",6) center
    text "June" at(6430,1790,252,120) font("Arial",6) center
    text "July" at(6682,1790,252,120) font("Arial",6) center
    text "Aug" at(6934,1790,252,120) font("Arial",6) center
    text "Sept" at(7186,1790,252,120) font("Arial",6) center
    text "Oct" at(7438,1790,252,120) font("Arial",6) center
    text "Nov" at(7690,1790,252,120) font("Arial",6) center
    text "Dec" at(7942,1790,252,120) font("Arial",6) center
    box at(300,1930,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_1) at(310,1980,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_1) at(520,1980,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_1) at(2820,1980,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_1) at(3920,1980,810,160) font("Courier New",8)
    box at(4880,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_1) at(4880,1985,160,150) font("Courier New",8) center
    box at(5216,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_1) at(5216,1985,160,150) font("Courier New",8) center
    box at(5468,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_1) at(5468,1985,160,150) font("Courier New",8) center
    box at(5720,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_1) at(5720,1985,160,150) font("Courier New",8) center
    box at(5972,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_1) at(5972,1985,160,150) font("Courier New",8) center
    box at(6224,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_1) at(6224,1985,160,150) font("Courier New",8) center
    box at(6476,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_1) at(6476,1985,160,150) font("Courier New",8) center
    box at(6728,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_1) at(6728,1985,160,150) font("Courier New",8) center
    box at(6980,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_1) at(6980,1985,160,150) font("Courier New",8) center
    box at(7232,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_1) at(7232,1985,160,150) font("Courier New",8) center
    box at(7484,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_1) at(7484,1985,160,150) font("Courier New",8) center
    box at(7736,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_1) at(7736,1985,160,150) font("Courier New",8) center
    box at(7988,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_1) at(7988,1985,160,150) font("Courier New",8) center
    box at(300,2190,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_2) at(310,2240,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_2) at(520,2240,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_2) at(2820,2240,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_2) at(3920,2240,810,160) font("Courier New",8)
    box at(4880,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_2) at(4880,2245,160,150) font("Courier New",8) center
    box at(5216,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_2) at(5216,2245,160,150) font("Courier New",8) center
    box at(5468,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_2) at(5468,2245,160,150) font("Courier New",8) center
    box at(5720,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_2) at(5720,2245,160,150) font("Courier New",8) center
    box at(5972,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_2) at(5972,2245,160,150) font("Courier New",8) center
    box at(6224,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_2) at(6224,2245,160,150) font("Courier New",8) center
    box at(6476,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_2) at(6476,2245,160,150) font("Courier New",8) center
    box at(6728,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_2) at(6728,2245,160,150) font("Courier New",8) center
    box at(6980,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_2) at(6980,2245,160,150) font("Courier New",8) center
    box at(7232,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_2) at(7232,2245,160,150) font("Courier New",8) center
    box at(7484,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_2) at(7484,2245,160,150) font("Courier New",8) center
    box at(7736,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_2) at(7736,2245,160,150) font("Courier New",8) center
    box at(7988,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_2) at(7988,2245,160,150) font("Courier New",8) center
    box at(300,2450,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_3) at(310,2500,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_3) at(520,2500,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_3) at(2820,2500,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_3) at(3920,2500,810,160) font("Courier New",8)
    box at(4880,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_3) at(4880,2505,160,150) font("Courier New",8) center
    box at(5216,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_3) at(5216,2505,160,150) font("Courier New",8) center
    box at(5468,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_3) at(5468,2505,160,150) font("Courier New",8) center
    box at(5720,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_3) at(5720,2505,160,150) font("Courier New",8) center
    box at(5972,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_3) at(5972,2505,160,150) font("Courier New",8) center
    box at(6224,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_3) at(6224,2505,160,150) font("Courier New",8) center
    box at(6476,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_3) at(6476,2505,160,150) font("Courier New",8) center
    box at(6728,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_3) at(6728,2505,160,150) font("Courier New",8) center
    box at(6980,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_3) at(6980,2505,160,150) font("Courier New",8) center
    box at(7232,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_3) at(7232,2505,160,150) font("Courier New",8) center
    box at(7484,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_3) at(7484,2505,160,150) font("Courier New",8) center
    box at(7736,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_3) at(7736,2505,160,150) font("Courier New",8) center
    box at(7988,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_3) at(7988,2505,160,150) font("Courier New",8) center
    box at(300,2710,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_4) at(310,2760,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_4) at(520,2760,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_4) at(2820,2760,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_4) at(3920,2760,810,160) font("Courier New",8)
    box at(4880,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_4) at(4880,2765,160,150) font("Courier New",8) center
    box at(5216,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_4) at(5216,2765,160,150) font("Courier New",8) center
    box at(5468,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_4) at(5468,2765,160,150) font("Courier New",8) center
    box at(5720,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_4) at(5720,2765,160,150) font("Courier New",8) center
    box at(5972,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_4) at(5972,2765,160,150) font("Courier New",8) center
    box at(6224,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_4) at(6224,2765,160,150) font("Courier New",8) center
    box at(6476,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_4) at(6476,2765,160,150) font("Courier New",8) center
    box at(6728,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_4) at(6728,2765,160,150) font("Courier New",8) center
    box at(6980,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_4) at(6980,2765,160,150) font("Courier New",8) center
    box at(7232,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_4) at(7232,2765,160,150) font("Courier New",8) center
    box at(7484,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_4) at(7484,2765,160,150) font("Courier New",8) center
    box at(7736,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_4) at(7736,2765,160,150) font("Courier New",8) center
    box at(7988,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_4) at(7988,2765,160,150) font("Courier New",8) center
    box at(300,2970,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_5) at(310,3020,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_5) at(520,3020,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_5) at(2820,3020,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_5) at(3920,3020,810,160) font("Courier New",8)
    box at(4880,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_5) at(4880,3025,160,150) font("Courier New",8) center
    box at(5216,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_5) at(5216,3025,160,150) font("Courier New",8) center
    box at(5468,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_5) at(5468,3025,160,150) font("Courier New",8) center
    box at(5720,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_5) at(5720,3025,160,150) font("Courier New",8) center
    box at(5972,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_5) at(5972,3025,160,150) font("Courier New",8) center
    box at(6224,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_5) at(6224,3025,160,150) font("Courier New",8) center
    box at(6476,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_5) at(6476,3025,160,150) font("Courier New",8) center
    box at(6728,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_5) at(6728,3025,160,150) font("Courier New",8) center
    box at(6980,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_5) at(6980,3025,160,150) font("Courier New",8) center
    box at(7232,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_5) at(7232,3025,160,150) font("Courier New",8) center
    box at(7484,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_5) at(7484,3025,160,150) font("Courier New",8) center
    box at(7736,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_5) at(7736,3025,160,150) font("Courier New",8) center
    box at(7988,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_5) at(7988,3025,160,150) font("Courier New",8) center
    box at(300,3230,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_6) at(310,3280,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_6) at(520,3280,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_6) at(2820,3280,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_6) at(3920,3280,810,160) font("Courier New",8)
    box at(4880,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_6) at(4880,3285,160,150) font("Courier New",8) center
    box at(5216,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_6) at(5216,3285,160,150) font("Courier New",8) center
    box at(5468,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_6) at(5468,3285,160,150) font("Courier New",8) center
    box at(5720,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_6) at(5720,3285,160,150) font("Courier New",8) center
    box at(5972,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_6) at(5972,3285,160,150) font("Courier New",8) center
    box at(6224,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_6) at(6224,3285,160,150) font("Courier New",8) center
    box at(6476,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_6) at(6476,3285,160,150) font("Courier New",8) center
    box at(6728,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_6) at(6728,3285,160,150) font("Courier New",8) center
    box at(6980,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_6) at(6980,3285,160,150) font("Courier New",8) center
    box at(7232,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_6) at(7232,3285,160,150) font("Courier New",8) center
    box at(7484,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_6) at(7484,3285,160,150) font("Courier New",8) center
    box at(7736,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_6) at(7736,3285,160,150) font("Courier New",8) center
    box at(7988,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_6) at(7988,3285,160,150) font("Courier New",8) center
    box at(300,3490,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_7) at(310,3540,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_7) at(520,3540,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_7) at(2820,3540,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_7) at(3920,3540,810,160) font("Courier New",8)
    box at(4880,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_7) at(4880,3545,160,150) font("Courier New",8) center
    box at(5216,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_7) at(5216,3545,160,150) font("Courier New",8) center
    box at(5468,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_7) at(5468,3545,160,150) font("Courier New",8) center
    box at(5720,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_7) at(5720,3545,160,150) font("Courier New",8) center
    box at(5972,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_7) at(5972,3545,160,150) font("Courier New",8) center
    box at(6224,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_7) at(6224,3545,160,150) font("Courier New",8) center
    box at(6476,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_7) at(6476,3545,160,150) font("Courier New",8) center
    box at(6728,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_7) at(6728,3545,160,150) font("Courier New",8) center
    box at(6980,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_7) at(6980,3545,160,150) font("Courier New",8) center
    box at(7232,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_7) at(7232,3545,160,150) font("Courier New",8) center
    box at(7484,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_7) at(7484,3545,160,150) font("Courier New",8) center
    box at(7736,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_7) at(7736,3545,160,150) font("Courier New",8) center
    box at(7988,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_7) at(7988,3545,160,150) font("Courier New",8) center
    box at(300,3750,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_8) at(310,3800,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_8) at(520,3800,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_8) at(2820,3800,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_8) at(3920,3800,810,160) font("Courier New",8)
    box at(4880,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_8) at(4880,3805,160,150) font("Courier New",8) center
    box at(5216,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_8) at(5216,3805,160,150) font("Courier New",8) center
    box at(5468,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_8) at(5468,3805,160,150) font("Courier New",8) center
    box at(5720,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_8) at(5720,3805,160,150) font("Courier New",8) center
    box at(5972,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_8) at(5972,3805,160,150) font("Courier New",8) center
    box at(6224,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_8) at(6224,3805,160,150) font("Courier New",8) center
    box at(6476,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_8) at(6476,3805,160,150) font("Courier New",8) center
    box at(6728,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_8) at(6728,3805,160,150) font("Courier New",8) center
    box at(6980,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_8) at(6980,3805,160,150) font("Courier New",8) center
    box at(7232,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_8) at(7232,3805,160,150) font("Courier New",8) center
    box at(7484,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_8) at(7484,3805,160,150) font("Courier New",8) center
    box at(7736,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_8) at(7736,3805,160,150) font("Courier New",8) center
    box at(7988,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_8) at(7988,3805,160,150) font("Courier New",8) center
    box at(300,4010,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_9) at(310,4060,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_9) at(520,4060,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_9) at(2820,4060,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_9) at(3920,4060,810,160) font("Courier New",8)
    box at(4880,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_9) at(4880,4065,160,150) font("Courier New",8) center
    box at(5216,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_9) at(5216,4065,160,150) font("Courier New",8) center
    box at(5468,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_9) at(5468,4065,160,150) font("Courier New",8) center
    box at(5720,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_9) at(5720,4065,160,150) font("Courier New",8) center
    box at(5972,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_9) at(5972,4065,160,150) font("Courier New",8) center
    box at(6224,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_9) at(6224,4065,160,150) font("Courier New",8) center
    box at(6476,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_9) at(6476,4065,160,150) font("Courier New",8) center
    box at(6728,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_9) at(6728,4065,160,150) font("Courier New",8) center
    box at(6980,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_9) at(6980,4065,160,150) font("Courier New",8) center
    box at(7232,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_9) at(7232,4065,160,150) font("Courier New",8) center
    box at(7484,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_9) at(7484,4065,160,150) font("Courier New",8) center
    box at(7736,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_9) at(7736,4065,160,150) font("Courier New",8) center
    box at(7988,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_9) at(7988,4065,160,150) font("Courier New",8) center
    box at(300,4270,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_10) at(310,4320,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_10) at(520,4320,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_10) at(2820,4320,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_10) at(3920,4320,810,160) font("Courier New",8)
    box at(4880,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_10) at(4880,4325,160,150) font("Courier New",8) center
    box at(5216,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_10) at(5216,4325,160,150) font("Courier New",8) center
    box at(5468,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_10) at(5468,4325,160,150) font("Courier New",8) center
    box at(5720,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_10) at(5720,4325,160,150) font("Courier New",8) center
    box at(5972,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_10) at(5972,4325,160,150) font("Courier New",8) center
    box at(6224,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_10) at(6224,4325,160,150) font("Courier New",8) center
    box at(6476,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_10) at(6476,4325,160,150) font("Courier New",8) center
    box at(6728,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_10) at(6728,4325,160,150) font("Courier New",8) center
    box at(6980,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_10) at(6980,4325,160,150) font("Courier New",8) center
    box at(7232,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_10) at(7232,4325,160,150) font("Courier New",8) center
    box at(7484,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_10) at(7484,4325,160,150) font("Courier New",8) center
    box at(7736,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_10) at(7736,4325,160,150) font("Courier New",8) center
    box at(7988,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_10) at(7988,4325,160,150) font("Courier New",8) center
    box at(300,4530,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_11) at(310,4580,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_11) at(520,4580,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_11) at(2820,4580,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_11) at(3920,4580,810,160) font("Courier New",8)
    box at(4880,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_11) at(4880,4585,160,150) font("Courier New",8) center
    box at(5216,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_11) at(5216,4585,160,150) font("Courier New",8) center
    box at(5468,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_11) at(5468,4585,160,150) font("Courier New",8) center
    box at(5720,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_11) at(5720,4585,160,150) font("Courier New",8) center
    box at(5972,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_11) at(5972,4585,160,150) font("Courier New",8) center
    box at(6224,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_11) at(6224,4585,160,150) font("Courier New",8) center
    box at(6476,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_11) at(6476,4585,160,150) font("Courier New",8) center
    box at(6728,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_11) at(6728,4585,160,150) font("Courier New",8) center
    box at(6980,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_11) at(6980,4585,160,150) font("Courier New",8) center
    box at(7232,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_11) at(7232,4585,160,150) font("Courier New",8) center
    box at(7484,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_11) at(7484,4585,160,150) font("Courier New",8) center
    box at(7736,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_11) at(7736,4585,160,150) font("Courier New",8) center
    box at(7988,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_11) at(7988,4585,160,150) font("Courier New",8) center
    box at(300,4790,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_12) at(310,4840,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_12) at(520,4840,2260,160) font("Courier New",8)
    string @s12 use(LOC:DEPENDENTSSN_12) at(2820,4840,1060,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_12) at(3920,4840,810,160) font("Courier New",8)
    box at(4880,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_12) at(4880,4845,160,150) font("Courier New",8) center
    box at(5216,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_12) at(5216,4845,160,150) font("Courier New",8) center
    box at(5468,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_12) at(5468,4845,160,150) font("Courier New",8) center
    box at(5720,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_12) at(5720,4845,160,150) font("Courier New",8) center
    box at(5972,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_12) at(5972,4845,160,150) font("Courier New",8) center
    box at(6224,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_12) at(6224,4845,160,150) font("Courier New",8) center
    box at(6476,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_12) at(6476,4845,160,150) font("Courier New",8) center
    box at(6728,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_12) at(6728,4845,160,150) font("Courier New",8) center
    box at(6980,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_12) at(6980,4845,160,150) font("Courier New",8) center
    box at(7232,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_12) at(7232,4845,160,150) font("Courier New",8) center
    box at(7484,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_12) at(7484,4845,160,150) font("Courier New",8) center
    box at(7736,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_12) at(7736,4845,160,150) font("Courier New",8) center
    box at(7988,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_12) at(7988,4845,160,150) font("Courier New",8) center
  detail FORM1094C1 at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "1094-C" at(700,300,1400,260) font("Arial",14,bold)
    text "Transmittal of Employer-Provided Health Insurance Offer and Coverage Information Returns" at(2200,300,4300,220) font("Arial",8,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    box at(6700,700,160,160) linewidth(8)
    string @s1 use(LOC:CORRECTED) at(6700,705,160,150) font("Courier New",8) center
    text "CORRECTED" at(6900,705,800,150) font("Arial",6,bold)
    box at(400,950,700,180) linewidth(8) fill(#000000)
    text "Part I" at(440,970,640,150) font("Arial",7,bold,#FFFFFF)
    text "Applicable Large Employer Member (ALE Member)" at(1160,970,6900,150) font("Arial",7,bold)
    box at(400,1150,5200,330) linewidth(8)
    text "1 Name of ALE Member (Employer)" at(430,1165,5140,120) font("Arial",6)
    string @s50 use(SYS:CompanyName) at(440,1300,5120,160) font("Courier New",9)
    box at(5600,1150,2500,330) linewidth(8)
    text "2 Employer identification number (EIN)" at(5630,1165,2440,120) font("Arial",6)
    string @s12 use(SYS:FedTaxID) at(5640,1300,2420,160) font("Courier New",9)
    box at(400,1480,7700,330) linewidth(8)
    text "3 Street address (including room or suite no.)" at(430,1495,7640,120) font("Arial",6)
    string @s100 use(LOC:COMPADDRESS) at(440,1630,7620,160) font("Courier New",9)
    box at(400,1810,3000,330) linewidth(8)
    text "4 City or town" at(430,1825,2940,120) font("Arial",6)
    string @s20 use(SYS:City) at(440,1960,2920,160) font("Courier New",9)
    box at(3400,1810,1500,330) linewidth(8)
    text "5 State or province" at(3430,1825,1440,120) font("Arial",6)
    string @s2 use(SYS:State) at(3440,1960,1420,160) font("Courier New",9)
    box at(4900,1810,3200,330) linewidth(8)
    text "6 Country and ZIP or foreign postal code" at(4930,1825,3140,120) font("Arial",6)
    string @s50 use(LOC:COMPCOUNTRYZIP) at(4940,1960,3120,160) font("Courier New",9)
    box at(400,2140,5200,330) linewidth(8)
    text "7 Name of person to contact" at(430,2155,5140,120) font("Arial",6)
    string @s30 use(PRIN:InsuranceContact) at(440,2290,5120,160) font("Courier New",9)
    box at(5600,2140,2500,330) linewidth(8)
    text "8 Contact telephone number" at(5630,2155,2440,120) font("Arial",6)
    string @s20 use(SYS:Phone) at(5640,2290,2420,160) font("Courier New",9)
    box at(400,2470,5200,330) linewidth(8)
    text "9 Name of Designated Government Entity (only if applicable)" at(430,2485,5140,120) font("Arial",6)
    string @s50 use(PRIN:DGEName) at(440,2620,5120,160) font("Courier New",9)
    box at(5600,2470,2500,330) linewidth(8)
    text "10 Employer identification number (EIN)" at(5630,2485,2440,120) font("Arial",6)
    string @s10 use(PRIN:DGEEIN) at(5640,2620,2420,160) font("Courier New",9)
    box at(400,2800,7700,330) linewidth(8)
    text "11 Street address (including room or suite no.)" at(430,2815,7640,120) font("Arial",6)
    string @s60 use(PRIN:DGEAddress) at(440,2950,7620,160) font("Courier New",9)
    box at(400,3130,3000,330) linewidth(8)
    text "12 City or town" at(430,3145,2940,120) font("Arial",6)
    string @s30 use(PRIN:DGECity) at(440,3280,2920,160) font("Courier New",9)
    box at(3400,3130,1500,330) linewidth(8)
    text "13 State or province" at(3430,3145,1440,120) font("Arial",6)
    string @s2 use(PRIN:DGEState) at(3440,3280,1420,160) font("Courier New",9)
    box at(4900,3130,3200,330) linewidth(8)
    text "14 Country and ZIP or foreign postal code" at(4930,3145,3140,120) font("Arial",6)
    string @s30 use(LOC:DGECOUNTRYZIP) at(4940,3280,3120,160) font("Courier New",9)
    box at(400,3460,5200,330) linewidth(8)
    text "15 Name of person to contact" at(430,3475,5140,120) font("Arial",6)
    string @s30 use(PRIN:DGEContact) at(440,3610,5120,160) font("Courier New",9)
    box at(5600,3460,2500,330) linewidth(8)
    text "16 Contact telephone number" at(5630,3475,2440,120) font("Arial",6)
    string @s14 use(PRIN:DGEPhone) at(5640,3610,2420,160) font("Courier New",9)
    box at(400,3790,7700,200) linewidth(6)
    text "17 Reserved" at(430,3820,3000,150) font("Arial",7)
    box at(400,4090,700,180) linewidth(8) fill(#000000)
    text "Part II" at(440,4110,640,150) font("Arial",7,bold,#FFFFFF)
    text "ALE Member Information" at(1160,4110,6900,150) font("Arial",7,bold)
    text "18 Total number of Forms 1095-C submitted with this transmittal" at(400,4340,6200,160) font("Arial",7)
    box at(6700,4310,1400,230) linewidth(8)
    string @n6 use(MOD:NUMBEROFFORMS) at(6750,4340,1300,170) font("Courier New",9) right
    text "19 Is this the authoritative transmittal for this ALE Member? If 'Yes,' check the box and continue." at(400,4640,6200,160) font("Arial",7)
    box at(6700,4640,160,160) linewidth(8)
    string @s1 use(PRIN:AuthoritativeTransmittal) at(6700,4645,160,150) font("Courier New",8) center
    text "20 Total number of Forms 1095-C filed by and/or on behalf of ALE Member" at(400,4940,6200,160) font("Arial",7)
    box at(6700,4910,1400,230) linewidth(8)
    string @n6 use(PRIN:TotalAleForms) at(6750,4940,1300,170) font("Courier New",9) right
    text "21 Is ALE Member a member of an Aggregated ALE Group?" at(400,5240,5000,160) font("Arial",7)
    box at(5600,5240,160,160) linewidth(8)
    string @s1 use(LOC:LINE21YES) at(5600,5245,160,150) font("Courier New",8) center
    text "Yes" at(5800,5240,300,160) font("Arial",7)
    box at(6300,5240,160,160) linewidth(8)
    string @s1 use(LOC:LINE21NO) at(6300,5245,160,150) font("Courier New",8) center
    text "No" at(6500,5240,300,160) font("Arial",7)
    text "If 'No,' do not complete Part IV." at(600,5440,5000,150) font("Arial",6)
    text "22 Certifications of Eligibility (select all that apply):" at(400,5690,3500,160) font("Arial",7)
    box at(4000,5690,160,160) linewidth(8)
    string @s1 use(PRIN:CertificationOfEligibilityA) at(4000,5695,160,150) font("Courier New",8) center
    text "A. Qualifying Offer Method" at(4200,5690,3800,160) font("Arial",7)
    box at(4000,5910,160,160) linewidth(8)
    string @s1 use(PRIN:CertificationOfEligibilityB) at(4000,5915,160,150) font("Courier New",8) center
    text "B. Qualifying Offer Method Transition Relief" at(4200,5910,3800,160) font("Arial",7)
    box at(4000,6130,160,160) linewidth(8)
    string @s1 use(PRIN:CertificationOfEligibilityC) at(4000,6135,160,150) font("Courier New",8) center
    text "C. Section 4980H Transition Relief" at(4200,6130,3800,160) font("Arial",7)
    box at(4000,6350,160,160) linewidth(8)
    string @s1 use(PRIN:CertificationOfEligibilityD) at(4000,6355,160,150) font("Courier New",8) center
    text "D. 98% Offer Method" at(4200,6350,3800,160) font("Arial",7)
    text "Form 1094-C" at(400,10500,1500,150) font("Arial",7,bold)
    text "(page 1)" at(6500,10500,1600,150) font("Arial",7) right
  detail FORM1094C2 at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "1094-C" at(700,300,1400,260) font("Arial",14,bold)
    text "Transmittal of Employer-Provided Health Insurance Offer and Coverage Information Returns" at(2200,300,4300,220) font("Arial",8,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    box at(400,950,700,180) linewidth(8) fill(#000000)
    text "Part III" at(440,970,640,150) font("Arial",7,bold,#FFFFFF)
    text "ALE Member Information - Monthly" at(1160,970,6900,150) font("Arial",7,bold)
    text "(a) Minimum Essential Coverage Offer Indicator" at(1700,1200,1460,400) font("Arial",6,bold) wrap
    text "(b) Section 4980H Full-Time Employee Count for ALE Member" at(3200,1200,1360,400) font("Arial",6,bold) wrap
    text "(c) Total Employee Count for ALE Member" at(4600,1200,1360,400) font("Arial",6,bold) wrap
    text "(d) Aggregated Group Indicator" at(6000,1200,960,400) font("Arial",6,bold) wrap
    text "(e) Reserved / Section 4980H Transition Relief Indicator" at(7000,1200,1060,400) font("Arial",6,bold) wrap
    box at(400,1650,7700,330) linewidth(6)
    text "23 All 12 Months" at(430,1740,1250,160) font("Arial",7)
    box at(1700,1735,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_13) at(1700,1740,160,150) font("Courier New",8) center
    text "Yes" at(1900,1740,300,160) font("Arial",7)
    box at(2300,1735,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_13) at(2300,1740,160,150) font("Courier New",8) center
    text "No" at(2500,1740,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountAll) at(4600,1740,1200,170) font("Courier New",9) right
    box at(6400,1735,160,160) linewidth(8)
    string @s1 use(LOC:23D_13) at(6400,1740,160,150) font("Courier New",8) center
    box at(7300,1710,300,220) linewidth(6)
    string @s1 use(LOC:23E_13) at(7300,1740,300,170) font("Courier New",9) center
    box at(400,1980,7700,330) linewidth(6)
    text "24 January" at(430,2070,1250,160) font("Arial",7)
    box at(1700,2065,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_1) at(1700,2070,160,150) font("Courier New",8) center
    text "Yes" at(1900,2070,300,160) font("Arial",7)
    box at(2300,2065,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_1) at(2300,2070,160,150) font("Courier New",8) center
    text "No" at(2500,2070,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountJan) at(3200,2070,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountJan) at(4600,2070,1200,170) font("Courier New",9) right
    box at(6400,2065,160,160) linewidth(8)
    string @s1 use(LOC:23D_1) at(6400,2070,160,150) font("Courier New",8) center
    box at(7300,2040,300,220) linewidth(6)
    string @s1 use(LOC:23E_1) at(7300,2070,300,170) font("Courier New",9) center
    box at(400,2310,7700,330) linewidth(6)
    text "25 February" at(430,2400,1250,160) font("Arial",7)
    box at(1700,2395,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_2) at(1700,2400,160,150) font("Courier New",8) center
    text "Yes" at(1900,2400,300,160) font("Arial",7)
    box at(2300,2395,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_2) at(2300,2400,160,150) font("Courier New",8) center
    text "No" at(2500,2400,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountFeb) at(3200,2400,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountFeb) at(4600,2400,1200,170) font("Courier New",9) right
    box at(6400,2395,160,160) linewidth(8)
    string @s1 use(LOC:23D_2) at(6400,2400,160,150) font("Courier New",8) center
    box at(7300,2370,300,220) linewidth(6)
    string @s1 use(LOC:23E_2) at(7300,2400,300,170) font("Courier New",9) center
    box at(400,2640,7700,330) linewidth(6)
    text "26 March" at(430,2730,1250,160) font("Arial",7)
    box at(1700,2725,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_3) at(1700,2730,160,150) font("Courier New",8) center
    text "Yes" at(1900,2730,300,160) font("Arial",7)
    box at(2300,2725,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_3) at(2300,2730,160,150) font("Courier New",8) center
    text "No" at(2500,2730,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountMar) at(3200,2730,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountMar) at(4600,2730,1200,170) font("Courier New",9) right
    box at(6400,2725,160,160) linewidth(8)
    string @s1 use(LOC:23D_3) at(6400,2730,160,150) font("Courier New",8) center
    box at(7300,2700,300,220) linewidth(6)
    string @s1 use(LOC:23E_3) at(7300,2730,300,170) font("Courier New",9) center
    box at(400,2970,7700,330) linewidth(6)
    text "27 April" at(430,3060,1250,160) font("Arial",7)
    box at(1700,3055,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_4) at(1700,3060,160,150) font("Courier New",8) center
    text "Yes" at(1900,3060,300,160) font("Arial",7)
    box at(2300,3055,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_4) at(2300,3060,160,150) font("Courier New",8) center
    text "No" at(2500,3060,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountApr) at(3200,3060,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountApr) at(4600,3060,1200,170) font("Courier New",9) right
    box at(6400,3055,160,160) linewidth(8)
    string @s1 use(LOC:23D_4) at(6400,3060,160,150) font("Courier New",8) center
    box at(7300,3030,300,220) linewidth(6)
    string @s1 use(LOC:23E_4) at(7300,3060,300,170) font("Courier New",9) center
    box at(400,3300,7700,330) linewidth(6)
    text "28 May" at(430,3390,1250,160) font("Arial",7)
    box at(1700,3385,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_5) at(1700,3390,160,150) font("Courier New",8) center
    text "Yes" at(1900,3390,300,160) font("Arial",7)
    box at(2300,3385,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_5) at(2300,3390,160,150) font("Courier New",8) center
    text "No" at(2500,3390,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountMay) at(3200,3390,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountMay) at(4600,3390,1200,170) font("Courier New",9) right
    box at(6400,3385,160,160) linewidth(8)
    string @s1 use(LOC:23D_5) at(6400,3390,160,150) font("Courier New",8) center
    box at(7300,3360,300,220) linewidth(6)
    string @s1 use(LOC:23E_5) at(7300,3390,300,170) font("Courier New",9) center
    box at(400,3630,7700,330) linewidth(6)
    text "29 June" at(430,3720,1250,160) font("Arial",7)
    box at(1700,3715,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_6) at(1700,3720,160,150) font("Courier New",8) center
    text "Yes" at(1900,3720,300,160) font("Arial",7)
    box at(2300,3715,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_6) at(2300,3720,160,150) font("Courier New",8) center
    text "No" at(2500,3720,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountJun) at(3200,3720,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountJun) at(4600,3720,1200,170) font("Courier New",9) right
    box at(6400,3715,160,160) linewidth(8)
    string @s1 use(LOC:23D_6) at(6400,3720,160,150) font("Courier New",8) center
    box at(7300,3690,300,220) linewidth(6)
    string @s1 use(LOC:23E_6) at(7300,3720,300,170) font("Courier New",9) center
    box at(400,3960,7700,330) linewidth(6)
    text "30 July" at(430,4050,1250,160) font("Arial",7)
    box at(1700,4045,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_7) at(1700,4050,160,150) font("Courier New",8) center
    text "Yes" at(1900,4050,300,160) font("Arial",7)
    box at(2300,4045,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_7) at(2300,4050,160,150) font("Courier New",8) center
    text "No" at(2500,4050,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountJul) at(3200,4050,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountJul) at(4600,4050,1200,170) font("Courier New",9) right
    box at(6400,4045,160,160) linewidth(8)
    string @s1 use(LOC:23D_7) at(6400,4050,160,150) font("Courier New",8) center
    box at(7300,4020,300,220) linewidth(6)
    string @s1 use(LOC:23E_7) at(7300,4050,300,170) font("Courier New",9) center
    box at(400,4290,7700,330) linewidth(6)
    text "31 August" at(430,4380,1250,160) font("Arial",7)
    box at(1700,4375,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_8) at(1700,4380,160,150) font("Courier New",8) center
    text "Yes" at(1900,4380,300,160) font("Arial",7)
    box at(2300,4375,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_8) at(2300,4380,160,150) font("Courier New",8) center
    text "No" at(2500,4380,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountAug) at(3200,4380,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountAug) at(4600,4380,1200,170) font("Courier New",9) right
    box at(6400,4375,160,160) linewidth(8)
    string @s1 use(LOC:23D_8) at(6400,4380,160,150) font("Courier New",8) center
    box at(7300,4350,300,220) linewidth(6)
    string @s1 use(LOC:23E_8) at(7300,4380,300,170) font("Courier New",9) center
    box at(400,4620,7700,330) linewidth(6)
    text "32 September" at(430,4710,1250,160) font("Arial",7)
    box at(1700,4705,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_9) at(1700,4710,160,150) font("Courier New",8) center
    text "Yes" at(1900,4710,300,160) font("Arial",7)
    box at(2300,4705,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_9) at(2300,4710,160,150) font("Courier New",8) center
    text "No" at(2500,4710,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountSep) at(3200,4710,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountSep) at(4600,4710,1200,170) font("Courier New",9) right
    box at(6400,4705,160,160) linewidth(8)
    string @s1 use(LOC:23D_9) at(6400,4710,160,150) font("Courier New",8) center
    box at(7300,4680,300,220) linewidth(6)
    string @s1 use(LOC:23E_9) at(7300,4710,300,170) font("Courier New",9) center
    box at(400,4950,7700,330) linewidth(6)
    text "33 October" at(430,5040,1250,160) font("Arial",7)
    box at(1700,5035,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_10) at(1700,5040,160,150) font("Courier New",8) center
    text "Yes" at(1900,5040,300,160) font("Arial",7)
    box at(2300,5035,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_10) at(2300,5040,160,150) font("Courier New",8) center
    text "No" at(2500,5040,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountOct) at(3200,5040,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountOct) at(4600,5040,1200,170) font("Courier New",9) right
    box at(6400,5035,160,160) linewidth(8)
    string @s1 use(LOC:23D_10) at(6400,5040,160,150) font("Courier New",8) center
    box at(7300,5010,300,220) linewidth(6)
    string @s1 use(LOC:23E_10) at(7300,5040,300,170) font("Courier New",9) center
    box at(400,5280,7700,330) linewidth(6)
    text "34 November" at(430,5370,1250,160) font("Arial",7)
    box at(1700,5365,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_11) at(1700,5370,160,150) font("Courier New",8) center
    text "Yes" at(1900,5370,300,160) font("Arial",7)
    box at(2300,5365,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_11) at(2300,5370,160,150) font("Courier New",8) center
    text "No" at(2500,5370,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountNov) at(3200,5370,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountNov) at(4600,5370,1200,170) font("Courier New",9) right
    box at(6400,5365,160,160) linewidth(8)
    string @s1 use(LOC:23D_11) at(6400,5370,160,150) font("Courier New",8) center
    box at(7300,5340,300,220) linewidth(6)
    string @s1 use(LOC:23E_11) at(7300,5370,300,170) font("Courier New",9) center
    box at(400,5610,7700,330) linewidth(6)
    text "35 December" at(430,5700,1250,160) font("Arial",7)
    box at(1700,5695,160,160) linewidth(8)
    string @s1 use(LOC:23AYES_12) at(1700,5700,160,150) font("Courier New",8) center
    text "Yes" at(1900,5700,300,160) font("Arial",7)
    box at(2300,5695,160,160) linewidth(8)
    string @s1 use(LOC:23ANO_12) at(2300,5700,160,150) font("Courier New",8) center
    text "No" at(2500,5700,300,160) font("Arial",7)
    string @n6b use(PRIN:FullTimeCountDec) at(3200,5700,1200,170) font("Courier New",9) right
    string @n6b use(PRIN:EmployeeCountDec) at(4600,5700,1200,170) font("Courier New",9) right
    box at(6400,5695,160,160) linewidth(8)
    string @s1 use(LOC:23D_12) at(6400,5700,160,150) font("Courier New",8) center
    box at(7300,5670,300,220) linewidth(6)
    string @s1 use(LOC:23E_12) at(7300,5700,300,170) font("Courier New",9) center
    text "Form 1094-C" at(400,10500,1500,150) font("Arial",7,bold)
    text "(page 2)" at(6500,10500,1600,150) font("Arial",7) right
  detail FORM1094C3 at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "1094-C" at(700,300,1400,260) font("Arial",14,bold)
    text "Transmittal of Employer-Provided Health Insurance Offer and Coverage Information Returns" at(2200,300,4300,220) font("Arial",8,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    box at(400,950,700,180) linewidth(8) fill(#000000)
    text "Part IV" at(440,970,640,150) font("Arial",7,bold,#FFFFFF)
    text "Other ALE Members of Aggregated ALE Group" at(1160,970,6900,150) font("Arial",7,bold)
    text "Enter the names and EINs of Other ALE Members of the Aggregated ALE Group (who were members at any time during the calendar year)." at(400,1180,7700,160) font("Arial",6)
    string @s40 use(LOC:PAGEOF) at(4000,1360,4100,150) font("Arial",7) right
    text "Name" at(700,1600,2300,150) font("Arial",6,bold) center
    text "EIN" at(3000,1600,1100,150) font("Arial",6,bold) center
    box at(400,1770,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_1) at(420,1840,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_1) at(700,1840,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_1) at(3000,1840,1180,160) font("Courier New",8)
    box at(400,2070,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_2) at(420,2140,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_2) at(700,2140,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_2) at(3000,2140,1180,160) font("Courier New",8)
    box at(400,2370,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_3) at(420,2440,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_3) at(700,2440,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_3) at(3000,2440,1180,160) font("Courier New",8)
    box at(400,2670,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_4) at(420,2740,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_4) at(700,2740,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_4) at(3000,2740,1180,160) font("Courier New",8)
    box at(400,2970,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_5) at(420,3040,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_5) at(700,3040,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_5) at(3000,3040,1180,160) font("Courier New",8)
    box at(400,3270,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_6) at(420,3340,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_6) at(700,3340,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_6) at(3000,3340,1180,160) font("Courier New",8)
    box at(400,3570,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_7) at(420,3640,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_7) at(700,3640,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_7) at(3000,3640,1180,160) font("Courier New",8)
    box at(400,3870,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_8) at(420,3940,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_8) at(700,3940,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_8) at(3000,3940,1180,160) font("Courier New",8)
    box at(400,4170,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_9) at(420,4240,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_9) at(700,4240,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_9) at(3000,4240,1180,160) font("Courier New",8)
    box at(400,4470,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_10) at(420,4540,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_10) at(700,4540,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_10) at(3000,4540,1180,160) font("Courier New",8)
    box at(400,4770,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_11) at(420,4840,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_11) at(700,4840,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_11) at(3000,4840,1180,160) font("Courier New",8)
    box at(400,5070,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_12) at(420,5140,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_12) at(700,5140,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_12) at(3000,5140,1180,160) font("Courier New",8)
    box at(400,5370,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_13) at(420,5440,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_13) at(700,5440,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_13) at(3000,5440,1180,160) font("Courier New",8)
    box at(400,5670,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_14) at(420,5740,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_14) at(700,5740,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_14) at(3000,5740,1180,160) font("Courier New",8)
    box at(400,5970,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_15) at(420,6040,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_15) at(700,6040,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_15) at(3000,6040,1180,160) font("Courier New",8)
    text "Name" at(4600,1600,2300,150) font("Arial",6,bold) center
    text "EIN" at(6900,1600,1100,150) font("Arial",6,bold) center
    box at(4300,1770,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_16) at(4320,1840,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_16) at(4600,1840,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_16) at(6900,1840,1180,160) font("Courier New",8)
    box at(4300,2070,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_17) at(4320,2140,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_17) at(4600,2140,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_17) at(6900,2140,1180,160) font("Courier New",8)
    box at(4300,2370,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_18) at(4320,2440,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_18) at(4600,2440,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_18) at(6900,2440,1180,160) font("Courier New",8)
    box at(4300,2670,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_19) at(4320,2740,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_19) at(4600,2740,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_19) at(6900,2740,1180,160) font("Courier New",8)
    box at(4300,2970,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_20) at(4320,3040,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_20) at(4600,3040,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_20) at(6900,3040,1180,160) font("Courier New",8)
    box at(4300,3270,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_21) at(4320,3340,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_21) at(4600,3340,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_21) at(6900,3340,1180,160) font("Courier New",8)
    box at(4300,3570,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_22) at(4320,3640,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_22) at(4600,3640,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_22) at(6900,3640,1180,160) font("Courier New",8)
    box at(4300,3870,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_23) at(4320,3940,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_23) at(4600,3940,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_23) at(6900,3940,1180,160) font("Courier New",8)
    box at(4300,4170,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_24) at(4320,4240,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_24) at(4600,4240,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_24) at(6900,4240,1180,160) font("Courier New",8)
    box at(4300,4470,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_25) at(4320,4540,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_25) at(4600,4540,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_25) at(6900,4540,1180,160) font("Courier New",8)
    box at(4300,4770,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_26) at(4320,4840,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_26) at(4600,4840,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_26) at(6900,4840,1180,160) font("Courier New",8)
    box at(4300,5070,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_27) at(4320,5140,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_27) at(4600,5140,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_27) at(6900,5140,1180,160) font("Courier New",8)
    box at(4300,5370,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_28) at(4320,5440,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_28) at(4600,5440,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_28) at(6900,5440,1180,160) font("Courier New",8)
    box at(4300,5670,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_29) at(4320,5740,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_29) at(4600,5740,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_29) at(6900,5740,1180,160) font("Courier New",8)
    box at(4300,5970,3800,300) linewidth(6)
    string @s3 use(LOC:ALENO_30) at(4320,6040,260,160) font("Arial",7,bold)
    string @s50 use(LOC:ALENAME_30) at(4600,6040,2280,160) font("Courier New",7)
    string @s12 use(LOC:ALEEIN_30) at(6900,6040,1180,160) font("Courier New",8)
    text "Form 1094-C" at(400,10500,1500,150) font("Arial",7,bold)
    text "(page 3)" at(6500,10500,1600,150) font("Arial",7) right
end

report P182$REPORT paper(letter) at(0,0,8500,11000) font("Arial",8) title("PrintCoverageB")
  detail FORM1095B at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "1095-B" at(700,300,1400,260) font("Arial",14,bold)
    text "Health Coverage" at(2200,300,4300,220) font("Arial",10,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    text "Do not attach to your tax return. Keep for your records." at(2200,680,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    box at(6000,700,160,160) linewidth(8)
    string @s1 use(LOC:VOID) at(6000,705,160,150) font("Courier New",8) center
    text "VOID" at(6200,705,400,150) font("Arial",6,bold)
    box at(6700,700,160,160) linewidth(8)
    string @s1 use(LOC:CORRECTED) at(6700,705,160,150) font("Courier New",8) center
    text "CORRECTED" at(6900,705,800,150) font("Arial",6,bold)
    box at(400,950,700,180) linewidth(8) fill(#000000)
    text "Part I" at(440,970,640,150) font("Arial",7,bold,#FFFFFF)
    text "Responsible Individual" at(1160,970,6900,150) font("Arial",7,bold)
    box at(400,1150,3800,330) linewidth(8)
    text "1 Name of responsible individual" at(430,1165,3740,120) font("Arial",6)
    string @s50 use(PRE:FullName) at(440,1300,3720,160) font("Courier New",9)
    box at(4200,1150,2000,330) linewidth(8)
    text "2 Social security number (SSN) or other TIN" at(4230,1165,1940,120) font("Arial",6)
    string @s11 use(LOC:EMPLOYEESSN) at(4240,1300,1920,160) font("Courier New",9)
    box at(6200,1150,1900,330) linewidth(8)
    text "3 Date of birth (if SSN or other TIN is not available)" at(6230,1165,1840,120) font("Arial",6)
    string @d2b use(PRE:BirthDate) at(6240,1300,1820,160) font("Courier New",9)
    box at(400,1480,3800,330) linewidth(8)
    text "4 Street address (including apartment no.)" at(430,1495,3740,120) font("Arial",6)
    string @s100 use(LOC:EMPADDRESS) at(440,1630,3720,160) font("Courier New",8)
    box at(4200,1480,2000,330) linewidth(8)
    text "5 City or town" at(4230,1495,1940,120) font("Arial",6)
    string @s30 use(PRE:City) at(4240,1630,1920,160) font("Courier New",9)
    box at(6200,1480,800,330) linewidth(8)
    text "6 State or province" at(6230,1495,740,120) font("Arial",6)
    string @s2 use(PRE:State) at(6240,1630,720,160) font("Courier New",9)
    box at(7000,1480,1100,330) linewidth(8)
    text "7 Country and ZIP or foreign postal code" at(7030,1495,1040,120) font("Arial",6)
    string @s50 use(LOC:EMPCOUNTRYZIP) at(7040,1630,1020,160) font("Courier New",7)
    box at(400,1810,3800,330) linewidth(8)
    text "8 Enter letter identifying Origin of the Policy (see instructions)" at(430,1825,3740,120) font("Arial",6)
    string @s1 use(PRE:PolicyOrigin) at(440,1960,3720,160) font("Courier New",9)
    box at(4200,1810,3900,330) linewidth(8)
    text "9 Reserved / SHOP Marketplace identifier, if applicable" at(4230,1825,3840,120) font("Arial",6)
    string @s30 use(PRE:ShopIdentifier) at(4240,1960,3820,160) font("Courier New",9)
    box at(400,2240,700,180) linewidth(8) fill(#000000)
    text "Part II" at(440,2260,640,150) font("Arial",7,bold,#FFFFFF)
    text "Information about Certain Employer-Sponsored Coverage (see instructions)" at(1160,2260,6900,150) font("Arial",7,bold)
    box at(400,2470,5200,330) linewidth(8) name(PARTII_1)
    text "10 Employer name" at(430,2485,5140,120) font("Arial",6) name(PARTII_2)
    string @s50 use(SYS:CompanyName) at(440,2620,5120,160) font("Courier New",9) name(PARTII_3)
    box at(5600,2470,2500,330) linewidth(8) name(PARTII_4)
    text "11 Employer identification number (EIN)" at(5630,2485,2440,120) font("Arial",6) name(PARTII_5)
    string @s12 use(SYS:FedTaxID) at(5640,2620,2420,160) font("Courier New",9) name(PARTII_6)
    box at(400,2800,7700,330) linewidth(8) name(PARTII_7)
    text "12 Street address (including room or suite no.)" at(430,2815,7640,120) font("Arial",6) name(PARTII_8)
    string @s100 use(LOC:COMPADDRESS) at(440,2950,7620,160) font("Courier New",9) name(PARTII_9)
    box at(400,3130,3000,330) linewidth(8) name(PARTII_10)
    text "13 City or town" at(430,3145,2940,120) font("Arial",6) name(PARTII_11)
    string @s20 use(SYS:City) at(440,3280,2920,160) font("Courier New",9) name(PARTII_12)
    box at(3400,3130,1500,330) linewidth(8) name(PARTII_13)
    text "14 State or province" at(3430,3145,1440,120) font("Arial",6) name(PARTII_14)
    string @s2 use(SYS:State) at(3440,3280,1420,160) font("Courier New",9) name(PARTII_15)
    box at(4900,3130,3200,330) linewidth(8) name(PARTII_16)
    text "15 Country and ZIP or foreign postal code" at(4930,3145,3140,120) font("Arial",6) name(PARTII_17)
    string @s50 use(LOC:COMPCOUNTRYZIP) at(4940,3280,3120,160) font("Courier New",9) name(PARTII_18)
    box at(400,3560,700,180) linewidth(8) fill(#000000)
    text "Part III" at(440,3580,640,150) font("Arial",7,bold,#FFFFFF)
    text "Issuer or Other Coverage Provider (see instructions)" at(1160,3580,6900,150) font("Arial",7,bold)
    box at(400,3790,5200,330) linewidth(8)
    text "16 Name" at(430,3805,5140,120) font("Arial",6)
    string @s50 use(PRIN:ProviderName) at(440,3940,5120,160) font("Courier New",9)
    box at(5600,3790,2500,330) linewidth(8)
    text "17 Employer identification number (EIN)" at(5630,3805,2440,120) font("Arial",6)
    string @s10 use(PRIN:ProviderEIN) at(5640,3940,2420,160) font("Courier New",9)
    box at(400,4120,2500,330) linewidth(8)
    text "18 Contact telephone number" at(430,4135,2440,120) font("Arial",6)
    string @s14 use(PRIN:ProviderPhone) at(440,4270,2420,160) font("Courier New",9)
    box at(2900,4120,5200,330) linewidth(8)
    text "19 Street address (including room or suite no.)" at(2930,4135,5140,120) font("Arial",6)
    string @s60 use(PRIN:ProviderAddress) at(2940,4270,5120,160) font("Courier New",9)
    box at(400,4450,3000,330) linewidth(8)
    text "20 City or town" at(430,4465,2940,120) font("Arial",6)
    string @s30 use(PRIN:ProviderCity) at(440,4600,2920,160) font("Courier New",9)
    box at(3400,4450,1500,330) linewidth(8)
    text "21 State or province" at(3430,4465,1440,120) font("Arial",6)
    string @s2 use(PRIN:ProviderState) at(3440,4600,1420,160) font("Courier New",9)
    box at(4900,4450,3200,330) linewidth(8)
    text "22 Country and ZIP or foreign postal code" at(4930,4465,3140,120) font("Arial",6)
    string @s50 use(LOC:PROVIDERCOUNTRYZIP) at(4940,4600,3120,160) font("Courier New",9)
    box at(400,4880,700,180) linewidth(8) fill(#000000)
    text "Part IV" at(440,4900,640,150) font("Arial",7,bold,#FFFFFF)
    text "Covered Individuals (Enter the information for each covered individual.)" at(1160,4900,6900,150) font("Arial",7,bold)
    text "(a) Name of covered individual(s)" at(520,5110,2560,260) font("Arial",6,bold) wrap
    text "(b) SSN or other TIN" at(3120,5110,960,260) font("Arial",6,bold) wrap
    text "(c) DOB (if SSN or other TIN is not available)" at(4120,5110,830,260) font("Arial",6,bold) wrap
    text "(d) Covered all 12 months" at(4960,5110,400,260) font("Arial",6,bold) wrap
    text "(e) Months of coverage" at(5370,5110,2820,130) font("Arial",6,bold) center
    text "Jan" at(5370,5250,235,120) font("Arial",6) center
    text "Feb" at(5605,5250,235,120) font("Arial",6) center
    text "Mar" at(5840,5250,235,120) font("Arial",6) center
    text "Apr" at(6075,5250,235,120) font("Arial",6) center
    text "May" at(6310,5250,235,120) font("Arial",6) center
    text "June" at(6545,5250,235,120) font("Arial",6) center
    text "July" at(6780,5250,235,120) font("Arial",6) center
    text "Aug" at(7015,5250,235,120) font("Arial",6) center
    text "Sept" at(7250,5250,235,120) font("Arial",6) center
    text "Oct" at(7485,5250,235,120) font("Arial",6) center
    text "Nov" at(7720,5250,235,120) font("Arial",6) center
    text "Dec" at(7955,5250,235,120) font("Arial",6) center
    box at(300,5390,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_1) at(310,5440,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_1) at(520,5440,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_1) at(3120,5440,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_1) at(4120,5440,810,160) font("Courier New",8)
    box at(5080,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_1) at(5080,5445,160,150) font("Courier New",8) center
    box at(5407,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_1) at(5407,5445,160,150) font("Courier New",8) center
    box at(5642,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_1) at(5642,5445,160,150) font("Courier New",8) center
    box at(5877,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_1) at(5877,5445,160,150) font("Courier New",8) center
    box at(6112,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_1) at(6112,5445,160,150) font("Courier New",8) center
    box at(6347,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_1) at(6347,5445,160,150) font("Courier New",8) center
    box at(6582,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_1) at(6582,5445,160,150) font("Courier New",8) center
    box at(6817,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_1) at(6817,5445,160,150) font("Courier New",8) center
    box at(7052,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_1) at(7052,5445,160,150) font("Courier New",8) center
    box at(7287,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_1) at(7287,5445,160,150) font("Courier New",8) center
    box at(7522,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_1) at(7522,5445,160,150) font("Courier New",8) center
    box at(7757,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_1) at(7757,5445,160,150) font("Courier New",8) center
    box at(7992,5440,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_1) at(7992,5445,160,150) font("Courier New",8) center
    box at(300,5650,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_2) at(310,5700,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_2) at(520,5700,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_2) at(3120,5700,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_2) at(4120,5700,810,160) font("Courier New",8)
    box at(5080,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_2) at(5080,5705,160,150) font("Courier New",8) center
    box at(5407,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_2) at(5407,5705,160,150) font("Courier New",8) center
    box at(5642,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_2) at(5642,5705,160,150) font("Courier New",8) center
    box at(5877,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_2) at(5877,5705,160,150) font("Courier New",8) center
    box at(6112,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_2) at(6112,5705,160,150) font("Courier New",8) center
    box at(6347,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_2) at(6347,5705,160,150) font("Courier New",8) center
    box at(6582,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_2) at(6582,5705,160,150) font("Courier New",8) center
    box at(6817,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_2) at(6817,5705,160,150) font("Courier New",8) center
    box at(7052,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_2) at(7052,5705,160,150) font("Courier New",8) center
    box at(7287,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_2) at(7287,5705,160,150) font("Courier New",8) center
    box at(7522,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_2) at(7522,5705,160,150) font("Courier New",8) center
    box at(7757,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_2) at(7757,5705,160,150) font("Courier New",8) center
    box at(7992,5700,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_2) at(7992,5705,160,150) font("Courier New",8) center
    box at(300,5910,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_3) at(310,5960,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_3) at(520,5960,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_3) at(3120,5960,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_3) at(4120,5960,810,160) font("Courier New",8)
    box at(5080,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_3) at(5080,5965,160,150) font("Courier New",8) center
    box at(5407,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_3) at(5407,5965,160,150) font("Courier New",8) center
    box at(5642,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_3) at(5642,5965,160,150) font("Courier New",8) center
    box at(5877,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_3) at(5877,5965,160,150) font("Courier New",8) center
    box at(6112,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_3) at(6112,5965,160,150) font("Courier New",8) center
    box at(6347,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_3) at(6347,5965,160,150) font("Courier New",8) center
    box at(6582,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_3) at(6582,5965,160,150) font("Courier New",8) center
    box at(6817,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_3) at(6817,5965,160,150) font("Courier New",8) center
    box at(7052,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_3) at(7052,5965,160,150) font("Courier New",8) center
    box at(7287,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_3) at(7287,5965,160,150) font("Courier New",8) center
    box at(7522,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_3) at(7522,5965,160,150) font("Courier New",8) center
    box at(7757,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_3) at(7757,5965,160,150) font("Courier New",8) center
    box at(7992,5960,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_3) at(7992,5965,160,150) font("Courier New",8) center
    box at(300,6170,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_4) at(310,6220,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_4) at(520,6220,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_4) at(3120,6220,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_4) at(4120,6220,810,160) font("Courier New",8)
    box at(5080,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_4) at(5080,6225,160,150) font("Courier New",8) center
    box at(5407,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_4) at(5407,6225,160,150) font("Courier New",8) center
    box at(5642,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_4) at(5642,6225,160,150) font("Courier New",8) center
    box at(5877,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_4) at(5877,6225,160,150) font("Courier New",8) center
    box at(6112,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_4) at(6112,6225,160,150) font("Courier New",8) center
    box at(6347,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_4) at(6347,6225,160,150) font("Courier New",8) center
    box at(6582,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_4) at(6582,6225,160,150) font("Courier New",8) center
    box at(6817,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_4) at(6817,6225,160,150) font("Courier New",8) center
    box at(7052,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_4) at(7052,6225,160,150) font("Courier New",8) center
    box at(7287,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_4) at(7287,6225,160,150) font("Courier New",8) center
    box at(7522,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_4) at(7522,6225,160,150) font("Courier New",8) center
    box at(7757,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_4) at(7757,6225,160,150) font("Courier New",8) center
    box at(7992,6220,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_4) at(7992,6225,160,150) font("Courier New",8) center
    box at(300,6430,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_5) at(310,6480,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_5) at(520,6480,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_5) at(3120,6480,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_5) at(4120,6480,810,160) font("Courier New",8)
    box at(5080,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_5) at(5080,6485,160,150) font("Courier New",8) center
    box at(5407,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_5) at(5407,6485,160,150) font("Courier New",8) center
    box at(5642,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_5) at(5642,6485,160,150) font("Courier New",8) center
    box at(5877,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_5) at(5877,6485,160,150) font("Courier New",8) center
    box at(6112,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_5) at(6112,6485,160,150) font("Courier New",8) center
    box at(6347,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_5) at(6347,6485,160,150) font("Courier New",8) center
    box at(6582,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_5) at(6582,6485,160,150) font("Courier New",8) center
    box at(6817,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_5) at(6817,6485,160,150) font("Courier New",8) center
    box at(7052,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_5) at(7052,6485,160,150) font("Courier New",8) center
    box at(7287,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_5) at(7287,6485,160,150) font("Courier New",8) center
    box at(7522,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_5) at(7522,6485,160,150) font("Courier New",8) center
    box at(7757,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_5) at(7757,6485,160,150) font("Courier New",8) center
    box at(7992,6480,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_5) at(7992,6485,160,150) font("Courier New",8) center
    box at(300,6690,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_6) at(310,6740,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_6) at(520,6740,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_6) at(3120,6740,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_6) at(4120,6740,810,160) font("Courier New",8)
    box at(5080,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_6) at(5080,6745,160,150) font("Courier New",8) center
    box at(5407,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_6) at(5407,6745,160,150) font("Courier New",8) center
    box at(5642,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_6) at(5642,6745,160,150) font("Courier New",8) center
    box at(5877,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_6) at(5877,6745,160,150) font("Courier New",8) center
    box at(6112,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_6) at(6112,6745,160,150) font("Courier New",8) center
    box at(6347,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_6) at(6347,6745,160,150) font("Courier New",8) center
    box at(6582,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_6) at(6582,6745,160,150) font("Courier New",8) center
    box at(6817,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_6) at(6817,6745,160,150) font("Courier New",8) center
    box at(7052,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_6) at(7052,6745,160,150) font("Courier New",8) center
    box at(7287,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_6) at(7287,6745,160,150) font("Courier New",8) center
    box at(7522,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_6) at(7522,6745,160,150) font("Courier New",8) center
    box at(7757,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_6) at(7757,6745,160,150) font("Courier New",8) center
    box at(7992,6740,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_6) at(7992,6745,160,150) font("Courier New",8) center
    text "Form 1095-B" at(400,10500,1500,150) font("Arial",7,bold)
    string @s40 use(LOC:PAGEOF) at(4000,10500,4100,150) font("Arial",7) right
  detail FORM1095BCONT at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "Form 1095-B (continued)" at(700,300,1400,260) font("Arial",14,bold)
    text "Covered Individuals (continued)" at(2200,300,4300,220) font("Arial",10,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    text "Name of employee" at(400,1000,1600,140) font("Arial",6)
    string @s50 use(PRE:FullName) at(2000,980,3400,180) font("Courier New",9)
    text "Social security number (SSN)" at(5500,1000,1400,140) font("Arial",6)
    string @s12 use(LOC:EMPLOYEESSN) at(6900,980,1200,180) font("Courier New",9)
    string @s40 use(LOC:PAGEOF) at(400,1200,7700,150) font("Arial",7) right
    box at(300,1400,700,180) linewidth(8) fill(#000000)
    text "Part IV" at(340,1420,640,150) font("Arial",7,bold,#FFFFFF)
    text "Covered Individuals (continued)" at(1060,1420,7100,150) font("Arial",7,bold)
    text "(a) Name of covered individual(s)" at(520,1650,2560,260) font("Arial",6,bold) wrap
    text "(b) SSN or other TIN" at(3120,1650,960,260) font("Arial",6,bold) wrap
    text "(c) DOB (if SSN or other TIN is not available)" at(4120,1650,830,260) font("Arial",6,bold) wrap
    text "(d) Covered all 12 months" at(4960,1650,400,260) font("Arial",6,bold) wrap
    text "(e) Months of coverage" at(5370,1650,2820,130) font("Arial",6,bold) center
    text "Jan" at(5370,1790,235,120) font("Arial",6) center
    text "Feb" at(5605,1790,235,120) font("Arial",6) center
    text "Mar" at(5840,1790,235,120) font("Arial",6) center
    text "Apr" at(6075,1790,235,120) font("Arial",6) center
    text "May" at(6310,1790,235,120) font("Arial",6) center
    text "June" at(6545,1790,235,120) font("Arial",6) center
    text "July" at(6780,1790,235,120) font("Arial",6) center
    text "Aug" at(7015,1790,235,120) font("Arial",6) center
    text "Sept" at(7250,1790,235,120) font("Arial",6) center
    text "Oct" at(7485,1790,235,120) font("Arial",6) center
    text "Nov" at(7720,1790,235,120) font("Arial",6) center
    text "Dec" at(7955,1790,235,120) font("Arial",6) center
    box at(300,1930,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_1) at(310,1980,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_1) at(520,1980,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_1) at(3120,1980,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_1) at(4120,1980,810,160) font("Courier New",8)
    box at(5080,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_1) at(5080,1985,160,150) font("Courier New",8) center
    box at(5407,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_1) at(5407,1985,160,150) font("Courier New",8) center
    box at(5642,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_1) at(5642,1985,160,150) font("Courier New",8) center
    box at(5877,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_1) at(5877,1985,160,150) font("Courier New",8) center
    box at(6112,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_1) at(6112,1985,160,150) font("Courier New",8) center
    box at(6347,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_1) at(6347,1985,160,150) font("Courier New",8) center
    box at(6582,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_1) at(6582,1985,160,150) font("Courier New",8) center
    box at(6817,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_1) at(6817,1985,160,150) font("Courier New",8) center
    box at(7052,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_1) at(7052,1985,160,150) font("Courier New",8) center
    box at(7287,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_1) at(7287,1985,160,150) font("Courier New",8) center
    box at(7522,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_1) at(7522,1985,160,150) font("Courier New",8) center
    box at(7757,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_1) at(7757,1985,160,150) font("Courier New",8) center
    box at(7992,1980,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_1) at(7992,1985,160,150) font("Courier New",8) center
    box at(300,2190,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_2) at(310,2240,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_2) at(520,2240,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_2) at(3120,2240,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_2) at(4120,2240,810,160) font("Courier New",8)
    box at(5080,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_2) at(5080,2245,160,150) font("Courier New",8) center
    box at(5407,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_2) at(5407,2245,160,150) font("Courier New",8) center
    box at(5642,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_2) at(5642,2245,160,150) font("Courier New",8) center
    box at(5877,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_2) at(5877,2245,160,150) font("Courier New",8) center
    box at(6112,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_2) at(6112,2245,160,150) font("Courier New",8) center
    box at(6347,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_2) at(6347,2245,160,150) font("Courier New",8) center
    box at(6582,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_2) at(6582,2245,160,150) font("Courier New",8) center
    box at(6817,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_2) at(6817,2245,160,150) font("Courier New",8) center
    box at(7052,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_2) at(7052,2245,160,150) font("Courier New",8) center
    box at(7287,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_2) at(7287,2245,160,150) font("Courier New",8) center
    box at(7522,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_2) at(7522,2245,160,150) font("Courier New",8) center
    box at(7757,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_2) at(7757,2245,160,150) font("Courier New",8) center
    box at(7992,2240,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_2) at(7992,2245,160,150) font("Courier New",8) center
    box at(300,2450,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_3) at(310,2500,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_3) at(520,2500,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_3) at(3120,2500,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_3) at(4120,2500,810,160) font("Courier New",8)
    box at(5080,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_3) at(5080,2505,160,150) font("Courier New",8) center
    box at(5407,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_3) at(5407,2505,160,150) font("Courier New",8) center
    box at(5642,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_3) at(5642,2505,160,150) font("Courier New",8) center
    box at(5877,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_3) at(5877,2505,160,150) font("Courier New",8) center
    box at(6112,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_3) at(6112,2505,160,150) font("Courier New",8) center
    box at(6347,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_3) at(6347,2505,160,150) font("Courier New",8) center
    box at(6582,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_3) at(6582,2505,160,150) font("Courier New",8) center
    box at(6817,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_3) at(6817,2505,160,150) font("Courier New",8) center
    box at(7052,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_3) at(7052,2505,160,150) font("Courier New",8) center
    box at(7287,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_3) at(7287,2505,160,150) font("Courier New",8) center
    box at(7522,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_3) at(7522,2505,160,150) font("Courier New",8) center
    box at(7757,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_3) at(7757,2505,160,150) font("Courier New",8) center
    box at(7992,2500,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_3) at(7992,2505,160,150) font("Courier New",8) center
    box at(300,2710,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_4) at(310,2760,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_4) at(520,2760,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_4) at(3120,2760,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_4) at(4120,2760,810,160) font("Courier New",8)
    box at(5080,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_4) at(5080,2765,160,150) font("Courier New",8) center
    box at(5407,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_4) at(5407,2765,160,150) font("Courier New",8) center
    box at(5642,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_4) at(5642,2765,160,150) font("Courier New",8) center
    box at(5877,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_4) at(5877,2765,160,150) font("Courier New",8) center
    box at(6112,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_4) at(6112,2765,160,150) font("Courier New",8) center
    box at(6347,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_4) at(6347,2765,160,150) font("Courier New",8) center
    box at(6582,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_4) at(6582,2765,160,150) font("Courier New",8) center
    box at(6817,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_4) at(6817,2765,160,150) font("Courier New",8) center
    box at(7052,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_4) at(7052,2765,160,150) font("Courier New",8) center
    box at(7287,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_4) at(7287,2765,160,150) font("Courier New",8) center
    box at(7522,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_4) at(7522,2765,160,150) font("Courier New",8) center
    box at(7757,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_4) at(7757,2765,160,150) font("Courier New",8) center
    box at(7992,2760,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_4) at(7992,2765,160,150) font("Courier New",8) center
    box at(300,2970,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_5) at(310,3020,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_5) at(520,3020,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_5) at(3120,3020,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_5) at(4120,3020,810,160) font("Courier New",8)
    box at(5080,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_5) at(5080,3025,160,150) font("Courier New",8) center
    box at(5407,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_5) at(5407,3025,160,150) font("Courier New",8) center
    box at(5642,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_5) at(5642,3025,160,150) font("Courier New",8) center
    box at(5877,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_5) at(5877,3025,160,150) font("Courier New",8) center
    box at(6112,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_5) at(6112,3025,160,150) font("Courier New",8) center
    box at(6347,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_5) at(6347,3025,160,150) font("Courier New",8) center
    box at(6582,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_5) at(6582,3025,160,150) font("Courier New",8) center
    box at(6817,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_5) at(6817,3025,160,150) font("Courier New",8) center
    box at(7052,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_5) at(7052,3025,160,150) font("Courier New",8) center
    box at(7287,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_5) at(7287,3025,160,150) font("Courier New",8) center
    box at(7522,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_5) at(7522,3025,160,150) font("Courier New",8) center
    box at(7757,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_5) at(7757,3025,160,150) font("Courier New",8) center
    box at(7992,3020,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_5) at(7992,3025,160,150) font("Courier New",8) center
    box at(300,3230,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_6) at(310,3280,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_6) at(520,3280,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_6) at(3120,3280,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_6) at(4120,3280,810,160) font("Courier New",8)
    box at(5080,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_6) at(5080,3285,160,150) font("Courier New",8) center
    box at(5407,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_6) at(5407,3285,160,150) font("Courier New",8) center
    box at(5642,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_6) at(5642,3285,160,150) font("Courier New",8) center
    box at(5877,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_6) at(5877,3285,160,150) font("Courier New",8) center
    box at(6112,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_6) at(6112,3285,160,150) font("Courier New",8) center
    box at(6347,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_6) at(6347,3285,160,150) font("Courier New",8) center
    box at(6582,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_6) at(6582,3285,160,150) font("Courier New",8) center
    box at(6817,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_6) at(6817,3285,160,150) font("Courier New",8) center
    box at(7052,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_6) at(7052,3285,160,150) font("Courier New",8) center
    box at(7287,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_6) at(7287,3285,160,150) font("Courier New",8) center
    box at(7522,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_6) at(7522,3285,160,150) font("Courier New",8) center
    box at(7757,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_6) at(7757,3285,160,150) font("Courier New",8) center
    box at(7992,3280,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_6) at(7992,3285,160,150) font("Courier New",8) center
    box at(300,3490,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_7) at(310,3540,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_7) at(520,3540,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_7) at(3120,3540,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_7) at(4120,3540,810,160) font("Courier New",8)
    box at(5080,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_7) at(5080,3545,160,150) font("Courier New",8) center
    box at(5407,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_7) at(5407,3545,160,150) font("Courier New",8) center
    box at(5642,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_7) at(5642,3545,160,150) font("Courier New",8) center
    box at(5877,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_7) at(5877,3545,160,150) font("Courier New",8) center
    box at(6112,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_7) at(6112,3545,160,150) font("Courier New",8) center
    box at(6347,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_7) at(6347,3545,160,150) font("Courier New",8) center
    box at(6582,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_7) at(6582,3545,160,150) font("Courier New",8) center
    box at(6817,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_7) at(6817,3545,160,150) font("Courier New",8) center
    box at(7052,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_7) at(7052,3545,160,150) font("Courier New",8) center
    box at(7287,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_7) at(7287,3545,160,150) font("Courier New",8) center
    box at(7522,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_7) at(7522,3545,160,150) font("Courier New",8) center
    box at(7757,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_7) at(7757,3545,160,150) font("Courier New",8) center
    box at(7992,3540,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_7) at(7992,3545,160,150) font("Courier New",8) center
    box at(300,3750,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_8) at(310,3800,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_8) at(520,3800,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_8) at(3120,3800,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_8) at(4120,3800,810,160) font("Courier New",8)
    box at(5080,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_8) at(5080,3805,160,150) font("Courier New",8) center
    box at(5407,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_8) at(5407,3805,160,150) font("Courier New",8) center
    box at(5642,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_8) at(5642,3805,160,150) font("Courier New",8) center
    box at(5877,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_8) at(5877,3805,160,150) font("Courier New",8) center
    box at(6112,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_8) at(6112,3805,160,150) font("Courier New",8) center
    box at(6347,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_8) at(6347,3805,160,150) font("Courier New",8) center
    box at(6582,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_8) at(6582,3805,160,150) font("Courier New",8) center
    box at(6817,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_8) at(6817,3805,160,150) font("Courier New",8) center
    box at(7052,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_8) at(7052,3805,160,150) font("Courier New",8) center
    box at(7287,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_8) at(7287,3805,160,150) font("Courier New",8) center
    box at(7522,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_8) at(7522,3805,160,150) font("Courier New",8) center
    box at(7757,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_8) at(7757,3805,160,150) font("Courier New",8) center
    box at(7992,3800,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_8) at(7992,3805,160,150) font("Courier New",8) center
    box at(300,4010,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_9) at(310,4060,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_9) at(520,4060,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_9) at(3120,4060,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_9) at(4120,4060,810,160) font("Courier New",8)
    box at(5080,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_9) at(5080,4065,160,150) font("Courier New",8) center
    box at(5407,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_9) at(5407,4065,160,150) font("Courier New",8) center
    box at(5642,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_9) at(5642,4065,160,150) font("Courier New",8) center
    box at(5877,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_9) at(5877,4065,160,150) font("Courier New",8) center
    box at(6112,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_9) at(6112,4065,160,150) font("Courier New",8) center
    box at(6347,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_9) at(6347,4065,160,150) font("Courier New",8) center
    box at(6582,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_9) at(6582,4065,160,150) font("Courier New",8) center
    box at(6817,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_9) at(6817,4065,160,150) font("Courier New",8) center
    box at(7052,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_9) at(7052,4065,160,150) font("Courier New",8) center
    box at(7287,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_9) at(7287,4065,160,150) font("Courier New",8) center
    box at(7522,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_9) at(7522,4065,160,150) font("Courier New",8) center
    box at(7757,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_9) at(7757,4065,160,150) font("Courier New",8) center
    box at(7992,4060,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_9) at(7992,4065,160,150) font("Courier New",8) center
    box at(300,4270,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_10) at(310,4320,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_10) at(520,4320,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_10) at(3120,4320,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_10) at(4120,4320,810,160) font("Courier New",8)
    box at(5080,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_10) at(5080,4325,160,150) font("Courier New",8) center
    box at(5407,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_10) at(5407,4325,160,150) font("Courier New",8) center
    box at(5642,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_10) at(5642,4325,160,150) font("Courier New",8) center
    box at(5877,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_10) at(5877,4325,160,150) font("Courier New",8) center
    box at(6112,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_10) at(6112,4325,160,150) font("Courier New",8) center
    box at(6347,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_10) at(6347,4325,160,150) font("Courier New",8) center
    box at(6582,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_10) at(6582,4325,160,150) font("Courier New",8) center
    box at(6817,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_10) at(6817,4325,160,150) font("Courier New",8) center
    box at(7052,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_10) at(7052,4325,160,150) font("Courier New",8) center
    box at(7287,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_10) at(7287,4325,160,150) font("Courier New",8) center
    box at(7522,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_10) at(7522,4325,160,150) font("Courier New",8) center
    box at(7757,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_10) at(7757,4325,160,150) font("Courier New",8) center
    box at(7992,4320,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_10) at(7992,4325,160,150) font("Courier New",8) center
    box at(300,4530,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_11) at(310,4580,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_11) at(520,4580,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_11) at(3120,4580,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_11) at(4120,4580,810,160) font("Courier New",8)
    box at(5080,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_11) at(5080,4585,160,150) font("Courier New",8) center
    box at(5407,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_11) at(5407,4585,160,150) font("Courier New",8) center
    box at(5642,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_11) at(5642,4585,160,150) font("Courier New",8) center
    box at(5877,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_11) at(5877,4585,160,150) font("Courier New",8) center
    box at(6112,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_11) at(6112,4585,160,150) font("Courier New",8) center
    box at(6347,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_11) at(6347,4585,160,150) font("Courier New",8) center
    box at(6582,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_11) at(6582,4585,160,150) font("Courier New",8) center
    box at(6817,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_11) at(6817,4585,160,150) font("Courier New",8) center
    box at(7052,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_11) at(7052,4585,160,150) font("Courier New",8) center
    box at(7287,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_11) at(7287,4585,160,150) font("Courier New",8) center
    box at(7522,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_11) at(7522,4585,160,150) font("Courier New",8) center
    box at(7757,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_11) at(7757,4585,160,150) font("Courier New",8) center
    box at(7992,4580,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_11) at(7992,4585,160,150) font("Courier New",8) center
    box at(300,4790,7900,260) linewidth(6)
    string @s3 use(LOC:ROWNO_12) at(310,4840,180,160) font("Arial",7,bold)
    string @s40 use(LOC:DEPENDENTNAME_12) at(520,4840,2560,160) font("Courier New",8)
    string @s11 use(LOC:DEPENDENTSSN_12) at(3120,4840,960,160) font("Courier New",8)
    string @d2b use(LOC:DEPENDENTBIRTHDATE_12) at(4120,4840,810,160) font("Courier New",8)
    box at(5080,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTALLYEAR_12) at(5080,4845,160,150) font("Courier New",8) center
    box at(5407,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJAN_12) at(5407,4845,160,150) font("Courier New",8) center
    box at(5642,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTFEB_12) at(5642,4845,160,150) font("Courier New",8) center
    box at(5877,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAR_12) at(5877,4845,160,150) font("Courier New",8) center
    box at(6112,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAPR_12) at(6112,4845,160,150) font("Courier New",8) center
    box at(6347,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTMAY_12) at(6347,4845,160,150) font("Courier New",8) center
    box at(6582,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUN_12) at(6582,4845,160,150) font("Courier New",8) center
    box at(6817,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTJUL_12) at(6817,4845,160,150) font("Courier New",8) center
    box at(7052,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTAUG_12) at(7052,4845,160,150) font("Courier New",8) center
    box at(7287,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTSEP_12) at(7287,4845,160,150) font("Courier New",8) center
    box at(7522,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTOCT_12) at(7522,4845,160,150) font("Courier New",8) center
    box at(7757,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTNOV_12) at(7757,4845,160,150) font("Courier New",8) center
    box at(7992,4840,160,160) linewidth(8)
    string @s1 use(LOC:DEPENDENTDEC_12) at(7992,4845,160,150) font("Courier New",8) center
  detail FORM1094B at(,,8500,11000)
    text "Form" at(400,360,350,140) font("Arial",7)
    text "1094-B" at(700,300,1400,260) font("Arial",14,bold)
    text "Transmittal of Health Coverage Information Returns" at(2200,300,4300,220) font("Arial",10,bold) center
    text "Department of the Treasury - Internal Revenue Service" at(2200,530,4300,150) font("Arial",6) center
    string @n_4 use(MOD:REPORTYEAR) at(6900,300,1200,260) font("Arial",14,bold) right
    line at(400,860,7700,0) linewidth(20)
    box at(400,1000,5200,330) linewidth(8)
    text "1 Filer's name" at(430,1015,5140,120) font("Arial",6)
    string @s50 use(SYS:CompanyName) at(440,1150,5120,160) font("Courier New",9)
    box at(5600,1000,2500,330) linewidth(8)
    text "2 Employer identification number (EIN)" at(5630,1015,2440,120) font("Arial",6)
    string @s12 use(SYS:FedTaxID) at(5640,1150,2420,160) font("Courier New",9)
    box at(400,1330,5200,330) linewidth(8)
    text "3 Name of person to contact" at(430,1345,5140,120) font("Arial",6)
    string @s30 use(PRIN:InsuranceContact) at(440,1480,5120,160) font("Courier New",9)
    box at(5600,1330,2500,330) linewidth(8)
    text "4 Contact telephone number" at(5630,1345,2440,120) font("Arial",6)
    string @s20 use(SYS:Phone) at(5640,1480,2420,160) font("Courier New",9)
    box at(400,1660,7700,330) linewidth(8)
    text "5 Street address (including room or suite no.)" at(430,1675,7640,120) font("Arial",6)
    string @s100 use(LOC:COMPADDRESS) at(440,1810,7620,160) font("Courier New",9)
    box at(400,1990,3000,330) linewidth(8)
    text "6 City or town" at(430,2005,2940,120) font("Arial",6)
    string @s20 use(SYS:City) at(440,2140,2920,160) font("Courier New",9)
    box at(3400,1990,1500,330) linewidth(8)
    text "7 State or province" at(3430,2005,1440,120) font("Arial",6)
    string @s2 use(SYS:State) at(3440,2140,1420,160) font("Courier New",9)
    box at(4900,1990,3200,330) linewidth(8)
    text "8 Country and ZIP or foreign postal code" at(4930,2005,3140,120) font("Arial",6)
    string @s50 use(LOC:COMPCOUNTRYZIP) at(4940,2140,3120,160) font("Courier New",9)
    text "9 Total number of Forms 1095-B submitted with this transmittal" at(400,2420,6000,160) font("Arial",7)
    box at(6700,2390,1400,230) linewidth(8)
    string @n6 use(MOD:NUMBEROFFORMS) at(6750,2420,1300,170) font("Courier New",9) right
    text "Form 1094-B" at(400,10500,1500,150) font("Arial",7,bold)
end
)TPL")
