// Report template of the quarter-end source module "cvnpr$cvnprqtr" for the federal end-of-quarter
// report (PrintFedEndOfQuarter): one line per employee, totals, the FUTA summary by rate and the
// monthly employee counts, the setting's parameter lines in the page footer.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprqtr_fed, "cvnpr$cvnprqtr", R"TPL(
report FEDQTR$REPORT paper(letter) at(500,1350,7500,8850) font("Arial Narrow",7) title("Federal End-Of-Quarter Report")
  header at(500,350,7500,1000)
    string @d2 use(REPORTRUNDATE) at(0,0,900,160)
    string @t3 use(REPORTRUNTIME) at(0,160,900,160)
    string @s40 use(COMPANYNAME) at(1500,0,4500,240) font("Arial Narrow",12,bold) center
    string @s80 use(FEDTITLE) name(TITLE) at(1000,250,5500,220) font("Arial Narrow",10,bold) center
    text "Employee" at(0,560,1390,150)
    text "Name" at(0,720,1390,150)
    text "ID" at(1396,720,185,150) right
    text "Federal Gross Wages" at(1583,560,1290,150) center
    text "Year" at(1583,720,640,150) right
    text "Quarter" at(2229,720,640,150) right
    text "Hours" at(2979,560,390,150) right
    text "Quarter" at(2979,720,390,150) right
    text "Reported Tips" at(3375,560,1120,150) center
    text "Year" at(3375,720,560,150) right
    text "Quarter" at(3938,720,560,150) right
    text "Non-Tax" at(4677,560,410,150) right
    text "Deductions" at(4677,720,410,150) right
    text "Federal" at(5094,560,640,150) right
    text "Tax" at(5094,720,640,150) right
    text "FUTA Wages" at(5854,560,900,150) center
    text "Year" at(5854,720,510,150) right
    string @s10 use(QUARTERPROMPT) at(6375,720,380,150) right
    string @s16 use(WAGELIMITSTRING) at(5854,860,900,130) font("Arial Narrow",6) center
    text "Non-Tax" at(6760,560,640,150) right
    text "Income" at(6760,720,640,150) right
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
    string @s50 use(LOC:FULLNAME) at(0,0,1390,160)
    string @n_5 use(PRE:EmployeeID) at(1396,0,185,160) right
    string @n-14_.2 use(YTDFEDGROSS) at(1583,0,640,160) right
    string @n-14_.2 use(QTDFEDGROSS) at(2229,0,640,160) right
    string @s2 use(ERR) at(2333,0,80,160)
    string @n-10_.2 use(QTDHOURS) at(2979,0,390,160) right
    string @n-14_.2 use(YTDTIPS) at(3375,0,560,160) right
    string @n-14_.2 use(QTDTIPS) at(3938,0,560,160) right
    string @n-11_.2 use(QTDNONTAX) at(4677,0,410,160) right
    string @n-14_.2 use(QTDFEDTAX) at(5094,0,640,160) right
    string @n-10_.2 use(EMPFUTAABLE) at(5854,0,510,160) right
    string @n-10_.2 use(QTDFUTA) at(6375,0,380,160) right
    string @n-14_.2 use(QTDNONTAXINCOME) at(6760,0,640,160) right
  detail TOTALS at(,,7500,260) font("Arial Narrow",6.5)
    line at(1583,20,5917,0) linewidth(10)
    text "Totals:" at(0,60,1390,160) font("Arial Narrow",7,bold)
    string @n-14_.2 use(TOTYTDFEDGROSS) at(1583,60,640,160) right
    string @n-14_.2 use(TOTQTDFEDGROSS) at(2229,60,640,160) right
    string @n-14_.2 use(TOTQTDHOURS) at(2869,60,500,160) right
    string @n-14_.2 use(TOTALYTDTIPS) at(3375,60,560,160) right
    string @n-14_.2 use(TOTALTIPS) at(3938,60,560,160) right
    string @n-14_.2 use(TOTQTDNONTAX) at(4447,60,640,160) right
    string @n-14_.2 use(TOTQTDFEDTAX) at(5094,60,640,160) right
    string @n-14_.2 use(TOTYTDFUTA) at(5725,60,640,160) right
    string @n-14_.2 use(TOTQTDFUTA) at(6115,60,640,160) right
    string @n-14_.2 use(TOTQTDNONTAXINCOME) at(6760,60,640,160) right
  detail UNEMPLOYMENT at(,,7500,700)
    text "Federal Unemployment (FUTA) Summary" at(1500,120,4500,200) font("Arial Narrow",9,bold) center
    text "Quarter to Date" at(2300,340,1800,150) center
    text "Year to Date" at(4300,340,1800,150) center
    text "Rate" at(1300,520,800,150) right
    text "FUTA Wages" at(2300,520,900,150) right
    text "Amount Owed" at(3200,520,900,150) right
    text "FUTA Wages" at(4300,520,900,150) right
    text "Amount Owed" at(5200,520,900,150) right
    line at(1300,680,4800,0) linewidth(10)
  detail UNEMPDETAIL at(,,7500,170)
    string @n8_.3~%~ use(LOC:FUTARATE) at(1300,0,800,160) right
    string @n-14_.2 use(LOC:FUTAQTDWAGE) at(2300,0,900,160) right
    string @n-14_.2 use(LOC:FUTAQTDAMOUNT) at(3200,0,900,160) right
    string @n-14_.2 use(LOC:FUTAYTDWAGE) at(4300,0,900,160) right
    string @n-14_.2 use(LOC:FUTAYTDAMOUNT) at(5200,0,900,160) right
  detail UNEMPTOTAL at(,,7500,240)
    line at(2300,20,3800,0) linewidth(10)
    text "Totals:" at(1300,50,800,160) right
    string @n-21.2 use(LOC:FUTAQTDWAGETOTAL) at(2300,50,900,160) right
    string @n-21.2 use(LOC:FUTAQTDAMOUNTTOTAL) at(3200,50,900,160) right
    string @n-21.2 use(LOC:FUTAYTDWAGETOTAL) at(4300,50,900,160) right
    string @n-21.2 use(LOC:FUTAYTDAMOUNTTOTAL) at(5200,50,900,160) right
  detail EMPLOYEECOUNT at(,,7500,900)
    string @s10 use(MONTH1NAME) at(3900,150,800,150) right
    string @s10 use(MONTH2NAME) at(4700,150,800,150) right
    string @s10 use(MONTH3NAME) at(5500,150,800,150) right
    text "Quarter" at(6300,150,800,150) right
    line at(1000,320,6100,0) linewidth(10)
    text "Total Number of Employees" at(1000,360,2800,160)
    string @n5b use(MONTH1) at(3900,360,800,160) right
    string @n5b use(MONTH2) at(4700,360,800,160) right
    string @n5b use(MONTH3) at(5500,360,800,160) right
    string @n5b use(TOTALEMPLOYEESQ) at(6300,360,800,160) right
    string @s60 use(DAYOFMONTHPROMPT) at(1000,530,2850,160)
    string @n5b use(MONTH1TWELFTH) at(3900,530,800,160) right
    string @n5b use(MONTH2TWELFTH) at(4700,530,800,160) right
    string @n5b use(MONTH3TWELFTH) at(5500,530,800,160) right
    text "Number of Women" at(1000,700,2800,160)
    string @n5b use(MONTH1FEMALE) at(3900,700,800,160) right
    string @n5b use(MONTH2FEMALE) at(4700,700,800,160) right
    string @n5b use(MONTH3FEMALE) at(5500,700,800,160) right
)TPL")
