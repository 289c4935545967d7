// Report template of the quarter-end source module "cvnpr$cvnprqtr" for the FICA end-of-quarter report
// (PrintFICAEndofQuarter): one line per employee, totals, the Form 941 amounts and the note, the
// setting's parameter lines in the page footer.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprqtr_fica, "cvnpr$cvnprqtr", R"TPL(
report FICAQTR$REPORT paper(letter) at(500,1350,7500,8850) font("Arial Narrow",7) title("FICA End-Of-Quarter Report")
  header at(500,350,7500,1000)
    string @d2 use(REPORTRUNDATE) at(0,0,900,160)
    string @t3 use(REPORTRUNTIME) at(0,160,900,160)
    string @s40 use(COMPANYNAME) at(1500,0,4500,240) font("Arial Narrow",12,bold) center
    string @s80 use(FICATITLE) name(TITLE) at(1000,250,5500,220) font("Arial Narrow",10,bold) center
    text "Employee" at(0,560,1300,150)
    text "Name" at(0,720,1300,150)
    text "ID" at(1305,720,195,150) right
    text "Gross Wages" at(1505,560,1205,150) center
    text "Year" at(1505,720,600,150) right
    string @s10 use(QUARTERPROMPT) at(2110,720,600,150) right
    text "Non-Tax Deductions" at(2805,560,1105,150) center
    text "Social Security" at(2805,720,550,150) right
    text "Medicare" at(3360,720,550,150) right
    text "Social Security" at(3915,480,1155,150) center
    string @s20 use(WAGELIMITSTRING1) at(3915,600,1155,120) font("Arial Narrow",6) center
    text "Wage" at(3915,720,600,150) right
    text "Deduction" at(4520,720,550,150) right
    text "Medicare" at(5075,480,1155,150) center
    string @s16 use(WAGELIMITSTRING2) at(5075,600,1155,120) font("Arial Narrow",6) center
    text "Wage" at(5075,720,600,150) right
    text "Deduction" at(5680,720,550,150) right
    text "Social" name(VARIANCE1) at(6240,440,550,140) right
    text "Security" name(VARIANCE2) at(6240,580,550,140) right
    text "Variance" name(VARIANCE3) at(6240,720,550,150) right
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
  detail DETAIL at(,,7500,170)
    string @s50 use(LOC:FULLNAME) at(0,0,1300,160)
    string @n_5 use(PRE:EmployeeID) at(1305,0,195,160) right
    string @n-14_.2 use(YTDFEDGROSS) at(1505,0,600,160) right
    string @n-14_.2 use(QTDFEDGROSS) at(2110,0,600,160) right
    string @s2 use(ERR) at(2715,0,80,160)
    string @n-14_.2 use(QTDNONSS) at(2805,0,550,160) right
    string @n-14_.2 use(QTDNONMC) at(3360,0,550,160) right
    string @n-14_.2 use(QTDSSWAGE) at(3915,0,600,160) right
    string @n-14_.2 use(QTDSSDED) at(4520,0,550,160) right
    string @n-14_.2 use(QTDMEDICAREWAGE) at(5075,0,600,160) right
    string @n-14_.2 use(QTDMEDICAREDED) at(5680,0,550,160) right
    string @n-14_.2b use(UNDERACCRUAL) name(UNDERACCRUAL) at(6240,0,550,160) right
  detail TOTALS at(,,7500,260) font("Arial Narrow",6.5)
    line at(1505,20,5285,0) linewidth(10)
    text "Totals:" at(0,60,1300,160) font("Arial Narrow",7,bold)
    string @n-14_.2 use(TOTYTDFEDGROSS) at(1505,60,600,160) right
    string @n-14_.2 use(TOTQTDFEDGROSS) at(2110,60,600,160) right
    string @n-14_.2 use(TOTQTDNONSS) at(2805,60,550,160) right
    string @n-14_.2 use(TOTQTDNONMC) at(3360,60,550,160) right
    string @n-14_.2 use(TOTQTDSSWAGE) at(3915,60,600,160) right
    string @n-14_.2 use(TOTQTDSSDED) at(4520,60,550,160) right
    string @n-14_.2 use(TOTQTDMEDICAREWAGE) at(5075,60,600,160) right
    string @n-14_.2 use(TOTQTDMEDICAREDED) at(5680,60,550,160) right
    string @n-14_.2 use(TOTUNDERACCRUAL) name(TOTUNDERACCRUAL) at(6240,60,550,160) right
  detail UNEMPLOYMENT at(,,7500,2000)
    text "Form 941 Social Security and Medicare" at(1500,120,4500,200) font("Arial Narrow",9,bold) center
    text "Wages" at(1700,360,900,150) right
    text "Employee Rate" at(2650,360,800,150) center
    text "Employee Amount" at(3450,360,900,150) right
    text "Employer Rate" at(4400,360,800,150) center
    text "Employer Amount" at(5200,360,900,150) right
    text "941 Amount" at(6150,360,900,150) right
    line at(400,520,6650,0) linewidth(10)
    text "Social Security:" at(400,560,1250,160)
    string @n-14_.2 use(TOTQTDSSWAGE) at(1700,560,900,160) right
    string @s16 use(SSRATE2) at(2650,560,800,160) center
    string @n-14_.2 use(SSEMPAMT) at(3450,560,900,160) right
    string @s16 use(SSRATE) at(4400,560,800,160) center
    string @n-14_.2 use(SSEMPRAMT) at(5200,560,900,160) right
    string @n-14_.2 use(SS941) at(6150,560,900,160) right
    text "Medicare:" at(400,740,1250,160)
    string @n-14_.2 use(TOTQTDMEDICAREWAGE) at(1700,740,900,160) right
    string @s16 use(MCRATE) at(2650,740,800,160) center
    string @n-14_.2 use(MCEMPAMT) at(3450,740,900,160) right
    string @s16 use(MCRATE) at(4400,740,800,160) center
    string @n-14_.2 use(MCEMPAMT) at(5200,740,900,160) right
    string @n-14_.2 use(MC941) at(6150,740,900,160) right
    text "Additional Medicare:" at(400,920,1250,160)
    string @n-14_.2 use(TOTQTDADDMCWAGE) at(1700,920,900,160) right
    string @s16 use(ADDMCRATE) at(2650,920,800,160) center
    string @n-14_.2 use(ADDMCEMPAMT) at(3450,920,900,160) right
    string @n-14_.2 use(ADDMCEMPAMT) at(6150,920,900,160) right
    text "Total Medicare:" at(400,1100,1250,160)
    line at(3450,1090,900,0) linewidth(10)
    string @n-14_.2 use(TOTALMEDICARETARGET) at(3450,1100,900,160) right
    text "NOTE:  " name(NOTELABEL) at(400,1300,500,160) font("Arial Narrow",7,bold)
    string @s600 use(LOC:NOTETEXT) at(900,1300,6150,650) wrap
)TPL")
