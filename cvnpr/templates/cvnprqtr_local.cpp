// Report template of the quarter-end source module "cvnpr$cvnprqtr" for the local end-of-quarter report
// (PrintLocalEndOfQuarter): state by state, each locality's employees with their local gross wages and
// withholding for the year, the quarter (or range) and the month, locality and state totals.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprqtr_local, "cvnpr$cvnprqtr", R"TPL(
report LOCALQTR$REPORT paper(letter) at(500,1350,7500,8850) font("Arial Narrow",7) title("Local End-Of-Quarter Report")
  header at(500,350,7500,1000)
    string @d2 use(REPORTRUNDATE) at(0,0,900,160)
    string @t3 use(REPORTRUNTIME) at(0,160,900,160)
    string @s40 use(COMPANYNAME) at(1500,0,4500,240) font("Arial Narrow",12,bold) center
    string @s100 use(REPORTSTATETITLE) at(750,250,6000,220) font("Arial Narrow",10,bold) center
    text "Employee" at(0,560,2900,150) center
    text "Name" at(0,720,1800,150)
    text "ID" at(1805,720,300,150) right
    text "Social Security" at(2150,720,750,150)
    text "Local Gross Wages" at(2950,560,2250,150) center
    text "Year" at(2950,720,750,150) right
    text "Quarter" at(3700,720,750,150) right
    text "Month" at(4450,720,750,150) right
    text "Local Withholding" at(5250,560,2250,150) center
    text "Year" at(5250,720,750,150) right
    text "Quarter" at(6000,720,750,150) right
    text "Month" at(6750,720,750,150) right
    line at(0,990,7500,0) linewidth(10)
  footer at(500,10250,7500,700) font("Arial Narrow",6)
    string @s100 use(LIMIT1) at(0,0,2450,120)
    string @s100 use(LIMIT2) at(0,120,2450,120)
    string @s100 use(LIMIT3) at(0,240,2450,120)
    string @s100 use(LIMIT4) at(0,360,2450,120)
    string @s100 use(LIMIT5) at(2500,0,2450,120)
    string @s100 use(LIMIT6) at(2500,120,2450,120)
    string @s100 use(LIMIT7) at(2500,240,2450,120)
    string @s100 use(LIMIT8) at(2500,360,2450,120)
    string @s100 use(LIMIT9) at(5000,0,2500,120)
    string @s100 use(LIMIT10) at(5000,120,2500,120)
    string @s100 use(LIMIT11) at(5000,240,2500,120)
    string @s100 use(LIMIT12) at(5000,360,2500,120)
    string @s100 use(REPORTFOOTERMESSAGE) at(0,520,6000,140)
    text "Page:" at(6600,520,450,140) right
    string @n4 pageno at(7050,520,450,140) right
  detail LOCALITY at(,,7500,200)
    text "Locality:" at(0,20,500,160) font("Arial Narrow",7,bold)
    string @s30 use(EMQ:LOCALITY) at(520,20,3000,160) font("Arial Narrow",7,bold)
  detail DETAIL at(,,7500,170)
    string @s50 use(EMQ:EMPLOYEENAME) at(150,0,1650,160)
    string @n_5 use(EMQ:EMPLOYEEID) at(1805,0,300,160) right
    string @s11 use(EMQ:SSN) at(2150,0,750,160)
    string @n-14_.2b use(EMQ:YTDLOCALGROSS) at(2950,0,750,160) right
    string @n-14_.2b use(EMQ:QTDLOCALGROSS) at(3700,0,750,160) right
    string @n-14_.2b use(EMQ:MTDLOCALGROSS) at(4450,0,750,160) right
    string @n-14_.2b use(EMQ:YTDTAX) at(5250,0,750,160) right
    string @n-14_.2b use(EMQ:QTDTAX) at(6000,0,750,160) right
    string @n-14_.2b use(EMQ:MTDTAX) at(6750,0,750,160) right
    string @s2 use(ERR) at(7420,0,80,160)
  detail LOCALTOTALS at(,,7500,280)
    line at(2950,20,4550,0) linewidth(10)
    string @s30 use(LOCALTOTALSTRING) at(150,60,2700,160) font("Arial Narrow",7,bold)
    string @n-14_.2 use(LOCALTOTYTDLOCALGROSS) at(2950,60,750,160) right
    string @n-14_.2 use(LOCALTOTQTDLOCALGROSS) at(3700,60,750,160) right
    string @n-14_.2 use(LOCALTOTMTDLOCALGROSS) at(4450,60,750,160) right
    string @n-14_.2 use(LOCALTOTYTDTAX) at(5250,60,750,160) right
    string @n-14_.2 use(LOCALTOTQTDTAX) at(6000,60,750,160) right
    string @n-14_.2 use(LOCALTOTMTDTAX) at(6750,60,750,160) right
  detail TOTALS at(,,7500,300)
    line at(2950,20,4550,0) linewidth(20)
    string @s30 use(STATETOTALSTRING) at(0,70,2850,170) font("Arial Narrow",8,bold)
    string @n-14_.2 use(TOTYTDLOCALGROSS) at(2950,70,750,170) right
    string @n-14_.2 use(TOTQTDLOCALGROSS) at(3700,70,750,170) right
    string @n-14_.2 use(TOTMTDLOCALGROSS) at(4450,70,750,170) right
    string @n-14_.2 use(TOTYTDTAX) at(5250,70,750,170) right
    string @n-14_.2 use(TOTQTDTAX) at(6000,70,750,170) right
    string @n-14_.2 use(TOTMTDTAX) at(6750,70,750,170) right
  detail ERRNOTE at(,,7500,200)
    string @s90 use(ERRMSG) at(0,20,7500,160)
)TPL")
