// The Railroad Retirement Board's forms of "cvnpr$cvnprrr": Form BA-3 (P57$REPORT), Form BA-6a
// (P76$REPORT) and Form BA-11 (P1$REPORT) on landscape pages, the G-440 cover sheet (P95$REPORT) and
// Form DC-1 with its detail listing (P219$REPORT) on portrait pages.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprrr_board, "cvnpr$cvnprrr", R"TPL(
report P57$REPORT paper(letter) landscape at(300,2100,10400,5000) font("Arial",7) title("Form BA-3")
  header at(300,300,10400,1800)
    text "ANNUAL REPORT OF CREDITABLE COMPENSATION" at(2500,0,5400,250) font("Arial",12,bold) center
    text "RAILROAD RETIREMENT BOARD" at(2500,260,5400,170) font("Arial",8) center
    box at(0,500,1200,400) linewidth(8)
    text "1. YEAR" at(40,520,1100,140) font("Arial",6)
    string @n_4 use(YEAR) at(60,680,1000,200) font("Courier New",9)
    box at(1200,500,1800,400) linewidth(8)
    text "2. EMPLOYER BA NO." at(1240,520,1700,140) font("Arial",6)
    string @s10 use(JOBFROM) at(1260,680,1600,200) font("Courier New",9)
    box at(3000,500,1400,400) linewidth(8)
    text "3. PAYROLL NO." at(3040,520,1300,140) font("Arial",6)
    string @n_6b use(FPTO) at(3060,680,1200,200) font("Courier New",9)
    box at(4400,500,1600,400) linewidth(8)
    text "4. PAGE NO." at(4440,520,1500,140) font("Arial",6)
    string @n_4 pageno at(4460,680,400,200) font("Courier New",9)
    text "of" at(4900,680,200,200) font("Arial",7)
    string @s5 use(CPCSPGOFPGSTR) at(5120,680,600,200) font("Courier New",9)
    box at(6000,500,4400,400) linewidth(8)
    text "5a. CORPORATE NAME OF EMPLOYER" at(6040,520,4300,140) font("Arial",6)
    string @s40 use(COMPANYNAME) at(6060,680,4300,200) font("Courier New",9)
    box at(0,900,10400,300) linewidth(8)
    text "5b. OTHER NAME, IF ANY" at(40,920,4000,140) font("Arial",6)
    box at(0,1250,1000,450) linewidth(8)
    text "6. SOCIAL SECURITY NO." at(20,1270,960,400) font("Arial",5.5) wrap
    box at(1000,1250,2000,450) linewidth(8)
    text "7. EMPLOYEE NAME" at(1020,1270,1960,400) font("Arial",5.5) wrap
    box at(3000,1250,900,450) linewidth(8)
    text "8a RUIA CREDITABLE" at(3020,1270,860,400) font("Arial",5.5) wrap
    box at(3900,1250,900,450) linewidth(8)
    text "8b RUIA MAXIMUM BENEFIT" at(3920,1270,860,400) font("Arial",5.5) wrap
    box at(4800,1250,1900,450) linewidth(8)
    text "9. MONTHS OF SERVICE  J F M A M J J A S O N D" at(4820,1270,1860,400) font("Arial",5.5) wrap
    box at(6700,1250,400,450) linewidth(8)
    text "10. TOTAL" at(6720,1270,360,400) font("Arial",5.5) wrap
    box at(7100,1250,850,450) linewidth(8)
    text "11a RRA TIER I" at(7120,1270,810,400) font("Arial",5.5) wrap
    box at(7950,1250,850,450) linewidth(8)
    text "11b RRA TIER II" at(7970,1270,810,400) font("Arial",5.5) wrap
    box at(8800,1250,550,450) linewidth(8)
    text "11c MISC." at(8820,1270,510,400) font("Arial",5.5) wrap
    box at(9350,1250,550,450) linewidth(8)
    text "11d SICK PAY" at(9370,1270,510,400) font("Arial",5.5) wrap
    box at(9900,1250,500,450) linewidth(8)
    text "12. DAILY RATE" at(9920,1270,460,400) font("Arial",5.5) wrap
  footer at(300,7200,10400,1000)
    box at(0,0,1200,600) linewidth(8)
    text "13.  RECORD" at(40,20,1100,140) font("Arial",6)
    text "COUNT" at(40,160,1100,140) font("Arial",6)
    string @n_6 use(RECORDCOUNT) at(60,360,1000,200) font("Courier New",9)
    box at(1200,0,1530,600) linewidth(8)
    text "8a   RUIA Creditable Amount" at(1220,20,1490,300) font("Arial",6) wrap
    string @n-15.2b use(TOTAL8A) at(1220,360,1490,200) font("Courier New",8) right
    box at(2730,0,1530,600) linewidth(8)
    text "8b   RUIA Maximum Benefit Amount" at(2750,20,1490,300) font("Arial",6) wrap
    string @n-15.2b use(TOTAL8B) at(2750,360,1490,200) font("Courier New",8) right
    box at(4260,0,1530,600) linewidth(8)
    text "11a   RRA Tier I" at(4280,20,1490,300) font("Arial",6) wrap
    string @n-15.2b use(TOTAL11A) at(4280,360,1490,200) font("Courier New",8) right
    box at(5790,0,1530,600) linewidth(8)
    text "11b   RRA Tier II" at(5810,20,1490,300) font("Arial",6) wrap
    string @n-15.2b use(TOTAL11B) at(5810,360,1490,200) font("Courier New",8) right
    box at(7320,0,1530,600) linewidth(8)
    text "11c   RRA Miscellaneous" at(7340,20,1490,300) font("Arial",6) wrap
    string @n-15.2b use(TOTAL11C) at(7340,360,1490,200) font("Courier New",8) right
    box at(8850,0,1530,600) linewidth(8)
    text "11d   RRA Sick Pay" at(8870,20,1490,300) font("Arial",6) wrap
    string @n-15.2b use(TOTAL11D) at(8870,360,1490,200) font("Courier New",8) right
    text "Form BA-3 (01-08)" at(0,700,2000,150) font("Arial",7,bold)
  detail DETAIL at(,,10400,250)
    string @p###-##-####p use(SSN) at(20,40,960,180) font("Courier New",8)
    string @s40 use(FULLNAME) at(1020,40,1960,180) font("Courier New",8)
    string @n-13.2b use(AMOUNT8A) at(3000,40,880,180) font("Courier New",8) right
    string @n-13.2b use(AMOUNT8B) at(3900,40,880,180) font("Courier New",8) right
    string @n1 use(LOC:JAN) at(4820,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:FEB) at(4975,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:MAR) at(5130,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:APR) at(5285,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:MAY) at(5440,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:JUN) at(5595,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:JUL) at(5750,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:AUG) at(5905,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:SEP) at(6060,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:OCT) at(6215,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:NOV) at(6370,40,150,180) font("Courier New",8) center
    string @n1 use(LOC:DEC) at(6525,40,150,180) font("Courier New",8) center
    string @n2 use(TOTALSM) at(6700,40,380,180) font("Courier New",8) right
    string @n-13.2b use(AMOUNT11A) at(7100,40,830,180) font("Courier New",8) right
    string @n-13.2b use(AMOUNT11B) at(7950,40,830,180) font("Courier New",8) right
    string @n-10.2b use(AMOUNT11C) at(8800,40,530,180) font("Courier New",8) right
    string @n-10.2b use(AMOUNT11D) at(9350,40,530,180) font("Courier New",8) right
    string @n-8.2b use(AMOUNT12) at(9900,40,480,180) font("Courier New",8) right
    line at(0,240,10400,0) linewidth(3)
end

report P76$REPORT paper(letter) landscape at(300,1900,10400,5400) font("Arial",7) title("Form BA-6a")
  header at(300,300,10400,1600)
    text "FORM BA-6 ADDRESS REPORT" at(2500,0,5400,250) font("Arial",12,bold) center
    text "RAILROAD RETIREMENT BOARD" at(2500,260,5400,170) font("Arial",8) center
    box at(0,500,5200,400) linewidth(8)
    text "1a. CORPORATE NAME OF EMPLOYER" at(40,520,5100,140) font("Arial",6)
    string @s40 use(COMPANYNAME) at(60,680,5000,200) font("Courier New",9)
    box at(5200,500,3000,400) linewidth(8)
    text "1b. OTHER NAME, IF ANY" at(5240,520,2900,140) font("Arial",6)
    box at(8200,500,2200,400) linewidth(8)
    text "2. EMPLOYER BA NO." at(8240,520,2100,140) font("Arial",6)
    string @s10 use(JOBFROM) at(8260,680,2000,200) font("Courier New",9)
    box at(0,1100,1100,450) linewidth(8)
    text "Social Security Number" at(20,1120,1060,400) font("Arial",6) wrap
    box at(1100,1100,2300,450) linewidth(8)
    text "Employee Name" at(1120,1120,2260,400) font("Arial",6) wrap
    box at(3400,1100,2000,450) linewidth(8)
    text "Street Address  Line 1" at(3420,1120,1960,400) font("Arial",6) wrap
    box at(5400,1100,1800,450) linewidth(8)
    text "Street Address  Line 2" at(5420,1120,1760,400) font("Arial",6) wrap
    box at(7200,1100,1500,450) linewidth(8)
    text "City" at(7220,1120,1460,400) font("Arial",6) wrap
    box at(8700,1100,400,450) linewidth(8)
    text "State" at(8720,1120,360,400) font("Arial",6) wrap
    box at(9100,1100,600,450) linewidth(8)
    text "Zip Code" at(9120,1120,560,400) font("Arial",6) wrap
    box at(9700,1100,700,450) linewidth(8)
    text "Effective Date" at(9720,1120,660,400) font("Arial",6) wrap
  footer at(300,7400,10400,400)
    text "Form BA-6a (01-08)" at(0,100,2000,150) font("Arial",7,bold)
  detail DETAIL at(,,10400,250)
    string @p###-##-####p use(SSN) at(20,40,1060,180) font("Courier New",8)
    string @s40 use(LOC:EMPLOYEENAME) at(1120,40,2260,180) font("Courier New",8)
    string @s30 use(ADDRESS1) at(3420,40,1960,180) font("Courier New",8)
    string @s30 use(ADDRESS2) at(5420,40,1760,180) font("Courier New",8)
    string @s20 use(CITY) at(7220,40,1460,180) font("Courier New",8)
    string @s2 use(STATE) at(8720,40,360,180) font("Courier New",8)
    string @s5 use(ZIP) at(9120,40,560,180) font("Courier New",8)
    string @s8 use(EFFECTIVEDATE) at(9720,40,660,180) font("Courier New",8)
    line at(0,240,10400,0) linewidth(3)
end

report P1$REPORT paper(letter) landscape at(300,2100,10400,5000) font("Arial",7) title("Form BA-11")
  header at(300,300,10400,1800)
    text "REPORT OF GROSS EARNINGS" at(2500,0,5400,250) font("Arial",12,bold) center
    text "RAILROAD RETIREMENT BOARD" at(2500,260,5400,170) font("Arial",8) center
    box at(0,500,1200,400) linewidth(8)
    text "1. YEAR" at(40,520,1100,140) font("Arial",6)
    string @n_4 use(YEAR) at(60,680,1000,200) font("Courier New",9)
    box at(1200,500,1800,400) linewidth(8)
    text "2. EMPLOYER BA NO." at(1240,520,1700,140) font("Arial",6)
    string @s10 use(JOBFROM) at(1260,680,1600,200) font("Courier New",9)
    box at(3000,500,1600,400) linewidth(8)
    text "3. PAGE NUMBER" at(3040,520,1500,140) font("Arial",6)
    string @n_4 pageno at(3060,680,400,200) font("Courier New",9)
    text "of" at(3500,680,200,200) font("Arial",7)
    string @s5 use(CPCSPGOFPGSTR) at(3720,680,600,200) font("Courier New",9)
    box at(4600,500,1600,400) linewidth(8)
    text "4. TYPE OF REPORT" at(4640,520,1500,140) font("Arial",6)
    string @s10 use(LABELFORMAT) at(4660,680,1500,200) font("Courier New",9)
    box at(6200,500,4200,400) linewidth(8)
    text "5a. NAME OF EMPLOYER" at(6240,520,4100,140) font("Arial",6)
    string @s40 use(COMPANYNAME) at(6260,680,4100,200) font("Courier New",9)
    box at(0,900,10400,300) linewidth(8)
    text "5b. OTHER NAME, IF ANY" at(40,920,4000,140) font("Arial",6)
    box at(0,1250,1200,450) linewidth(8)
    text "6. SOCIAL SECURITY NUMBER" at(20,1270,1160,400) font("Arial",5.5) wrap
    box at(1200,1250,2600,450) linewidth(8)
    text "7. EMPLOYEE NAME" at(1220,1270,2560,400) font("Arial",5.5) wrap
    text "8. GROSS EARNINGS AMOUNTS" at(3800,1130,6600,110) font("Arial",5.5,bold) center
    box at(3800,1250,1000,450) linewidth(8)
    text "8(a) 1ST QUARTER JANUARY" at(3820,1270,960,400) font("Arial",5.5) wrap
    box at(4800,1250,1000,450) linewidth(8)
    text "8(b) 2ND QUARTER FEBRUARY" at(4820,1270,960,400) font("Arial",5.5) wrap
    box at(5800,1250,1000,450) linewidth(8)
    text "8(c) 3RD QUARTER MARCH" at(5820,1270,960,400) font("Arial",5.5) wrap
    box at(6800,1250,1000,450) linewidth(8)
    text "8(d) 4TH QUARTER APRIL" at(6820,1270,960,400) font("Arial",5.5) wrap
    box at(7800,1250,550,450) linewidth(8)
    text "8(e) MAY" at(7820,1270,510,400) font("Arial",5.5) wrap
    box at(8350,1250,550,450) linewidth(8)
    text "8(f) JUNE" at(8370,1270,510,400) font("Arial",5.5) wrap
    box at(8900,1250,550,450) linewidth(8)
    text "8(g) JULY" at(8920,1270,510,400) font("Arial",5.5) wrap
    box at(9450,1250,550,450) linewidth(8)
    text "8(h) AUGUST" at(9470,1270,510,400) font("Arial",5.5) wrap
    box at(10000,1250,550,450) linewidth(8)
    text "8(i) SEPTEMBER" at(10020,1270,510,400) font("Arial",5.5) wrap
    box at(10550,1250,550,450) linewidth(8)
    text "8(j) OCTOBER" at(10570,1270,510,400) font("Arial",5.5) wrap
    box at(11100,1250,550,450) linewidth(8)
    text "8(k) NOVEMBER" at(11120,1270,510,400) font("Arial",5.5) wrap
    box at(11650,1250,550,450) linewidth(8)
    text "8(l) DECEMBER" at(11670,1270,510,400) font("Arial",5.5) wrap
  footer at(300,7400,10400,400)
    text "Form BA-11 (01-08)" at(0,100,2000,150) font("Arial",7,bold)
  detail DETAIL at(,,10400,250)
    string @p###-##-####p use(SSN) at(20,40,1160,180) font("Courier New",8)
    string @s40 use(FULLNAME) at(1220,40,2560,180) font("Courier New",8)
    string @n-13.2b use(Q1) at(3820,40,960,180) font("Courier New",8) right
    string @n-13.2b use(Q2) at(4820,40,960,180) font("Courier New",8) right
    string @n-13.2b use(Q3) at(5820,40,960,180) font("Courier New",8) right
    string @n-13.2b use(Q4) at(6820,40,960,180) font("Courier New",8) right
    line at(0,240,10400,0) linewidth(3)
end

report P95$REPORT paper(letter) at(500,500,7500,10000) font("Arial",7) title("Form G-440")
  detail DETAIL at(,,7500,10000)
    text "REPORT SPECIFICATIONS SHEET" at(1500,0,4500,260) font("Arial",12,bold) center
    text "RAILROAD RETIREMENT BOARD" at(1500,280,4500,170) font("Arial",8) center
    box at(0,550,4500,1100) linewidth(8)
    text "1. CORPORATE NAME AND ADDRESS OF EMPLOYER" at(40,570,4400,140) font("Arial",6)
    string @s40 use(COMPANYNAME) at(60,760,4400,180) font("Courier New",9)
    string @s60 use(ADDRESSBLOC1) at(60,960,4400,180) font("Courier New",9)
    string @s60 use(ADDRESSBLOC2) at(60,1160,4400,180) font("Courier New",9)
    string @s60 use(ADDRESSBLOC3) at(60,1360,4400,180) font("Courier New",9)
    box at(4500,550,3000,550) linewidth(8)
    text "2. OTHER EMPLOYER NAME, IF ANY" at(4540,570,2900,140) font("Arial",6)
    box at(4500,1100,1500,550) linewidth(8)
    text "3. DATE REPORT BEING SUBMITTED" at(4540,1120,1400,140) font("Arial",5.5)
    string @d1b use(DATEFROM) at(4560,1330,1400,180) font("Courier New",9)
    box at(6000,1100,1500,550) linewidth(8)
    text "4. EMPLOYER BA NUMBER" at(6040,1120,1400,140) font("Arial",5.5)
    string @s10 use(JOBFROM) at(6060,1330,1400,180) font("Courier New",9)
    box at(0,1650,4500,450) linewidth(8)
    text "5. PERSON TO CONTACT REGARDING THIS REPORT" at(40,1670,4400,140) font("Arial",6)
    string @s50 use(NAMEFROM) at(60,1850,4400,180) font("Courier New",9)
    box at(4500,1650,3000,450) linewidth(8)
    text "6. TITLE" at(4540,1670,2900,140) font("Arial",6)
    string @s50 use(NAMETO) at(4560,1850,2900,180) font("Courier New",9)
    box at(0,2100,2500,450) linewidth(8)
    text "7. TELEPHONE NUMBER" at(40,2120,2400,140) font("Arial",6)
    string @s14 use(PHONE) at(60,2300,2400,180) font("Courier New",9)
    box at(2500,2100,2000,450) linewidth(8)
    text "8. FACSIMILE NUMBER" at(2540,2120,1900,140) font("Arial",6)
    string @s14 use(FAX) at(2560,2300,1900,180) font("Courier New",9)
    box at(4500,2100,3000,450) linewidth(8)
    text "9. E-MAIL ADDRESS" at(4540,2120,2900,140) font("Arial",6)
    string @s60 use(FIELDLIST) at(4560,2300,2900,180) font("Courier New",8)
    box at(0,2700,160,160) linewidth(8)
    string @s1 use(IAM1) at(0,2700,160,160) font("Arial",8) center
    text "I AM NOT SUBMITTING AN ANNUAL REPORT BECAUSE MY COMPANY HAS NO EMPLOYEES" at(220,2700,7200,170)
    box at(0,2950,160,160) linewidth(8)
    string @s1 use(IAM2) at(0,2950,160,160) font("Arial",8) center
    text "I AM NOT SUBMITTING A GROSS EARNINGS REPORT BECAUSE MY COMPANY HAS NO EMPLOYEES WITH A SOCIAL SECURITY" at(220,2950,7200,170)
    text "NUMBER ENDING IN "30"" at(220,3130,7200,170)
    text "10. TYPE OF REPORT (CHECK ONLY ONE)" at(0,3430,7000,170) font("Arial",7,bold)
    box at(0,3645,160,160) linewidth(8)
    string @s1 use(BOX10A) at(0,3645,160,160) font("Arial",8) center
    text "ANNUAL REPORT (FORM BA-3); REPORT INCLUDES:" at(220,3645,6800,170)
    box at(400,3850,160,160) linewidth(8)
    string @s1 use(BOX10A1) at(400,3850,160,160) font("Arial",8) center
    text "Regular Compensation and Service" at(620,3850,6800,170)
    box at(400,4055,160,160) linewidth(8)
    string @s1 use(BOX10A2) at(400,4055,160,160) font("Arial",8) center
    text "Sick Pay and Miscellaneous Compensation" at(620,4055,6800,170)
    box at(400,4260,160,160) linewidth(8)
    string @s1 use(BOX10A3) at(400,4260,160,160) font("Arial",8) center
    text "Employee Addresses" at(620,4260,6800,170)
    box at(0,4465,160,160) linewidth(8)
    string @s1 use(BOX10B) at(0,4465,160,160) font("Arial",8) center
    text "ADJUSTMENT REPORT (FORM BA-4); REPORT INCLUDES:" at(220,4465,6800,170)
    box at(400,4670,160,160) linewidth(8)
    string @s1 use(BOX10B1) at(400,4670,160,160) font("Arial",8) center
    text "Regular Compensation and Service" at(620,4670,6800,170)
    box at(400,4875,160,160) linewidth(8)
    string @s1 use(BOX10B2) at(400,4875,160,160) font("Arial",8) center
    text "Sick Pay and Miscellaneous Compensation" at(620,4875,6800,170)
    box at(0,5080,160,160) linewidth(8)
    string @s1 use(BOX10C) at(0,5080,160,160) font("Arial",8) center
    text "SEPARATION ALLOWANCE/SEVERANCE PAY REPORT (FORM BA-9)" at(220,5080,6800,170)
    box at(0,5285,160,160) linewidth(8)
    string @s1 use(BOX10D) at(0,5285,160,160) font("Arial",8) center
    text "GROSS EARNINGS REPORT (FORM BA-11)" at(220,5285,6800,170)
    box at(0,5490,160,160) linewidth(8)
    string @s1 use(BOX10E) at(0,5490,160,160) font("Arial",8) center
    text "ADDRESS REPORT (FORM BA-6A)" at(220,5490,6800,170)
    text "11. REPORT MEDIUM (CHECK ONLY ONE)" at(0,5795,7000,170) font("Arial",7,bold)
    box at(0,6010,160,160) linewidth(8)
    string @s1 use(BOX11A) at(0,6010,160,160) font("Arial",8) center
    text "MAGNETIC TAPE CARTRIDGE" at(220,6010,6800,170)
    box at(0,6215,160,160) linewidth(8)
    string @s1 use(BOX11B) at(0,6215,160,160) font("Arial",8) center
    text "CD-ROM OR 3 1/2"" DISKETTE" at(220,6215,6800,170)
    box at(0,6420,160,160) linewidth(8)
    string @s1 use(BOX11C) at(0,6420,160,160) font("Arial",8) center
    text "FTP (File Transfer Protocol) INTERCHANGE" at(220,6420,6800,170)
    box at(0,6625,160,160) linewidth(8)
    string @s1 use(BOX11D) at(0,6625,160,160) font("Arial",8) center
    text "SECURE EMAIL" at(220,6625,6800,170)
    box at(0,6830,160,160) linewidth(8)
    string @s1 use(BOX11E) at(0,6830,160,160) font("Arial",8) center
    text "PAPER - Go to Item 13." at(220,6830,6800,170)
    text "12. LABEL OR FILE INFORMATION" at(0,7135,7000,170) font("Arial",7,bold)
    text "(A)  LABEL USED  (CHECK ONLY ONE):" at(0,7350,3000,170)
    box at(200,7555,160,160) linewidth(8)
    string @s1 use(BOX12NONE) at(200,7555,160,160) font("Arial",8) center
    text "NONE" at(420,7555,6800,170)
    box at(200,7760,160,160) linewidth(8)
    string @s1 use(BOX12IBM) at(200,7760,160,160) font("Arial",8) center
    text "STANDARD IBM" at(420,7760,6800,170)
    box at(200,7965,160,160) linewidth(8)
    string @s1 use(BOX12NON) at(200,7965,160,160) font("Arial",8) center
    text "NON-STANDARD HEADER/TRAILER" at(420,7965,6800,170)
    box at(200,8170,160,160) linewidth(8)
    string @s1 use(BOX12TAPE) at(200,8170,160,160) font("Arial",8) center
    text "LEADING TAPE MARK" at(420,8170,6800,170)
    text "(B)  FILE NAME:" at(0,8375,1200,170)
    string @s60 use(W2FILENAME) at(1250,8375,6000,170) font("Courier New",8)
    text "(C)  REEL NUMBER(S)" at(0,8625,2000,170)
    text "13. EMPLOYER NUMBERS OF SUBSIDIARIES INCLUDED IN THIS REPORT" at(0,8925,7000,170) font("Arial",7,bold)
    text "14. CERTIFICATION: I certify that the information in this report is correct." at(0,9425,7000,170) font("Arial",7,bold)
    text "SIGNATURE" at(0,9725,1000,170)
    line at(1000,9895,3000,0) linewidth(5)
    text "DATE" at(4300,9725,500,170)
    line at(4800,9895,1500,0) linewidth(5)
    text "Form G-440 (01-08)" at(0,9850,2000,150) font("Arial",7,bold)
end

report P219$REPORT paper(letter) at(500,1600,7500,8900) font("Arial",7) title("Form DC-1")
  header at(500,400,7500,1150)
    string @s40 use(COMPANYNAME) at(0,0,4000,180) font("Arial",9,bold) name(LH1) hide
    string @d2 use(RUNDATE) at(4700,0,1900,180) font("Arial",7) right name(LH2) hide
    string @t3 use(REPORTRUNTIME) at(6650,0,850,180) font("Arial",7) right name(LH2T) hide
    text "DC-1 Detail Listing -" at(0,220,1500,180) font("Arial",9,bold) name(LH3) hide
    string @s30 use(QUARTERPROMPT) at(1550,220,3000,180) font("Arial",9,bold) name(LH4) hide
    text "Employee" at(0,650,1700,150) font("Arial",6.5,bold) name(LH5) hide
    text "Name" at(0,800,1700,150) font("Arial",6.5,bold) name(LH6) hide
    string @s10 use(MONTH1PROMPT) at(1700,650,1400,150) font("Arial",6.5,bold) center name(LH7) hide
    string @s10 use(MONTH2PROMPT) at(3150,650,1400,150) font("Arial",6.5,bold) center name(LH8) hide
    string @s10 use(MONTH3PROMPT) at(4600,650,1400,150) font("Arial",6.5,bold) center name(LH9) hide
    text "Quarter Total" at(6050,650,1400,150) font("Arial",6.5,bold) center name(LH10) hide
    text "Gross Wages" at(1700,800,700,150) font("Arial",6) right name(LH11) hide
    text "Subject Wages" at(2400,800,700,150) font("Arial",6) right name(LH12) hide
    text "Gross Wages" at(3150,800,700,150) font("Arial",6) right name(LH13) hide
    text "Subject Wages" at(3850,800,700,150) font("Arial",6) right name(LH14) hide
    text "Gross Wages" at(4600,800,700,150) font("Arial",6) right name(LH15) hide
    text "Subject Wages" at(5300,800,700,150) font("Arial",6) right name(LH16) hide
    text "Gross Wages" at(6050,800,700,150) font("Arial",6) right name(LH17) hide
    text "Subject Wages" at(6750,800,700,150) font("Arial",6) right name(LH18) hide
    line at(0,1000,7500,0) linewidth(5) name(LH19) hide
  footer at(500,10550,7500,250)
    text "Page" at(6600,0,400,170) font("Arial",7)
    string @n_4 pageno at(7000,0,500,170) font("Arial",7)
  detail DETAIL at(,,7500,8900)
    text "FORM DC-1" at(0,0,1500,170) font("Arial",8,bold)
    text "EMPLOYER'S QUARTERLY REPORT OF CONTRIBUTIONS" at(0,150,7500,240) font("Arial",11,bold) center
    text "UNDER THE RAILROAD UNEMPLOYMENT INSURANCE ACT" at(0,420,7500,200) font("Arial",9,bold) center
    box at(0,800,4500,1200) linewidth(8)
    text "NAME AND ADDRESS OF EMPLOYER" at(40,820,4400,140) font("Arial",6)
    string @s40 use(COMPANYNAME) at(60,1000,4400,180) font("Courier New",9)
    string @s60 use(ADDRESSBLOC1) at(60,1200,4400,180) font("Courier New",9)
    string @s60 use(ADDRESSBLOC2) at(60,1400,4400,180) font("Courier New",9)
    string @s60 use(ADDRESSBLOC3) at(60,1600,4400,180) font("Courier New",9)
    box at(4500,800,3000,600) linewidth(8)
    text "EMPLOYER NUMBER" at(4540,820,2900,140) font("Arial",6)
    string @s10 use(JOBFROM) at(4560,1050,2900,180) font("Courier New",9)
    box at(4500,1400,3000,600) linewidth(8)
    text "CALENDAR QUARTER AND YEAR" at(4540,1420,2900,140) font("Arial",6)
    string @s20 use(QUARTERYEAR) at(4560,1650,2900,180) font("Courier New",9)
    text "(a)" at(0,2200,300,150) font("Arial",6)
    text "(b)" at(1700,2200,300,150) font("Arial",6)
    text "(c) AMOUNT OF COMPENSATION" at(3000,2200,1800,150) font("Arial",6)
    text "(d) RATE" at(4900,2200,900,150) font("Arial",6)
    text "(e) AMOUNT OF CONTRIBUTION" at(5900,2200,1600,150) font("Arial",6)
    text "SUBJECT TO CONTRIBUTION" at(3000,2350,1800,150) font("Arial",6)
    text "DUE (COL. (c) X COL. (d))" at(5900,2350,1600,150) font("Arial",6)
    text "1. Current reporting period" at(0,2600,2800,170)
    box at(3000,2560,1800,250) linewidth(8)
    string @n-15.2 use(COLUMNC) at(3020,2600,1760,180) font("Courier New",9) right
    box at(4900,2560,900,250) linewidth(8)
    string @s8 use(COLUMND) at(4920,2600,860,180) font("Courier New",9) right
    box at(5900,2560,1600,250) linewidth(8)
    string @n-15.2 use(COLUMNE) at(5920,2600,1560,180) font("Courier New",9) right
    text "2. Adjustments and corrections of prior periods" at(0,2950,2800,170)
    box at(3000,2910,1800,250) linewidth(8)
    box at(5900,2910,1600,250) linewidth(8)
    text "3. Total" at(0,3300,2800,170)
    box at(3000,3260,1800,250) linewidth(8)
    string @n-15.2 use(COLUMNCTOTAL3) at(3020,3300,1760,180) font("Courier New",9) right
    box at(5900,3260,1600,250) linewidth(8)
    string @n-15.2 use(COLUMNETOTAL3) at(5920,3300,1560,180) font("Courier New",9) right
    text "4. Interest and penalties" at(0,3650,2800,170)
    box at(5900,3610,1600,250) linewidth(8)
    text "5. Total" at(0,4000,2800,170)
    box at(3000,3960,1800,250) linewidth(8)
    string @n-15.2 use(COLUMNCTOTAL5) at(3020,4000,1760,180) font("Courier New",9) right
    box at(5900,3960,1600,250) linewidth(8)
    string @n-15.2 use(COLUMNETOTAL5) at(5920,4000,1560,180) font("Courier New",9) right
    text "Report Total" at(0,4350,2800,170) font("Arial",7,bold)
    box at(5900,4310,1600,250) linewidth(8)
    string @n-15.2 use(REPORTTOTAL) at(5920,4350,1560,180) font("Courier New",9) right
    text "AMOUNT OF REMITTANCE" at(0,4700,2800,170) font("Arial",7,bold)
    box at(5900,4660,1600,250) linewidth(8)
    string @n-15.2 use(REMITTANCEAMOUNT) at(5920,4700,1560,180) font("Courier New",9) right
    text "REPORT STATUS:   ORIGINAL     AMENDED          METHOD OF PAYMENT:   CHECK     ELECTRONIC" at(0,5200,7500,170)
    text "I certify that the information contained in this report is true and correct." at(0,5600,7500,170)
    text "PREPARER" at(0,5950,900,170)
    string @s50 use(NAMEFROM) at(900,5950,3000,180) font("Courier New",9)
    text "TELEPHONE NO." at(4100,5950,1200,170)
    string @s20 use(PHONE) at(5300,5950,2200,180) font("Courier New",9)
    text "TITLE" at(0,6250,900,170)
    string @s50 use(NAMETO) at(900,6250,3000,180) font("Courier New",9)
    text "DATE" at(4100,6250,1200,170)
    string @d1b use(DATEFROM) at(5300,6250,2200,180) font("Courier New",9)
    text "Form DC-1" at(0,8700,2000,150) font("Arial",7,bold)
  detail LISTHEAD at(,,7500,10)
  detail SUPPORT at(,,7500,220)
    string @s40 use(EQEMPLOYEENAME) at(0,20,1680,170) font("Arial",7)
    string @n-13.2b use(EQMONTH1GROSS) at(1700,20,700,170) font("Arial",7) right
    string @n-13.2b use(EQMONTH1SUBJECT) at(2425,20,700,170) font("Arial",7) right
    string @n-13.2b use(EQMONTH2GROSS) at(3150,20,700,170) font("Arial",7) right
    string @n-13.2b use(EQMONTH2SUBJECT) at(3875,20,700,170) font("Arial",7) right
    string @n-13.2b use(EQMONTH3GROSS) at(4600,20,700,170) font("Arial",7) right
    string @n-13.2b use(EQMONTH3SUBJECT) at(5325,20,700,170) font("Arial",7) right
    string @n-13.2b use(EQQUARTERGROSS) at(6050,20,700,170) font("Arial",7) right
    string @n-13.2b use(EQQUARTERSUBJECT) at(6775,20,700,170) font("Arial",7) right
  detail SUPPORTTOTALS at(,,7500,300)
    line at(1700,10,5800,0) linewidth(5)
    text "Totals:" at(0,60,1600,170) font("Arial",7,bold)
    string @n-13.2b use(MONTH1GROSSTOTAL) at(1700,60,700,170) font("Arial",7,bold) right
    string @n-13.2b use(MONTH1SUBJECTTOTAL) at(2425,60,700,170) font("Arial",7,bold) right
    string @n-13.2b use(MONTH2GROSSTOTAL) at(3150,60,700,170) font("Arial",7,bold) right
    string @n-13.2b use(MONTH2SUBJECTTOTAL) at(3875,60,700,170) font("Arial",7,bold) right
    string @n-13.2b use(MONTH3GROSSTOTAL) at(4600,60,700,170) font("Arial",7,bold) right
    string @n-13.2b use(MONTH3SUBJECTTOTAL) at(5325,60,700,170) font("Arial",7,bold) right
    string @n-13.2b use(QUARTERGROSSTOTAL) at(6050,60,700,170) font("Arial",7,bold) right
    string @n-13.2b use(QUARTERSUBJECTTOTAL) at(6775,60,700,170) font("Arial",7,bold) right
end
)TPL");
