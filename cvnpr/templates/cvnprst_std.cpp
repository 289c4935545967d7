// Report template of the quarter-end source module "cvnpr$cvnpreoq" for the standard state quarter-end
// report (PrintStateEndofQuarter): per state, each employee's state gross wages of the year and of the
// period, unemployment taxable wages, state and local (or SDI) withholding, the state's totals, the
// unemployment summary and the monthly employee counts.
#include "cvnpr/templates/cvnprst_bands.h"
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprst_std, "cvnpr$cvnpreoq", R"TPL(
report P145$REPORT paper(letter) at(500,1600,7500,8000) font("Arial Narrow",8) title("State End-Of-Quarter Report")
  header HEADER at(500,500,7500,1100)
)TPL" CVN_STATE_HEADER_TOP R"TPL(
    line at(0,600,7500,0) linewidth(10)
    text "Employee" at(0,640,2550,140) center
    string @s30 use(WAGEHEADING) at(2600,640,1760,140) center
    text "State Unemployment" at(4400,640,950,140) right
    text "State" at(5400,640,1000,140) right
    string @s5 use(LOCALSDI) at(6450,640,1040,140) right
    text "Name" at(0,790,1300,140)
    text "ID" at(1300,790,250,140) right
    text "Social Security Number" at(1620,790,1000,140)
    text "Year" at(2600,790,840,140) right
    string @s7 use(PERIODLABEL) at(3520,790,840,140) right
    text "Taxable Wages" at(4400,790,950,140) right
    text "Withholding" at(5400,790,1000,140) right
    text "Withholding" at(6450,790,1040,140) right
    string @s16 use(STWAGELIMITSTRING) at(4400,930,950,140) right
    line at(0,1080,7500,0) linewidth(10)
# A state whose employees were withheld for two or more of its localities (Missouri's Kansas City and
# St. Louis): each locality in a column of its own (three places), the other columns narrower.
  header LOCALSHEADER at(500,500,7500,1100)
)TPL" CVN_STATE_HEADER_TOP R"TPL(
    line at(0,600,7500,0) linewidth(10)
    text "Employee" at(0,640,2130,140) center
    string @s30 use(WAGEHEADING) at(2140,640,1420,140) center
    text "State Unemployment" at(3400,640,970,140) right
    text "State" at(4380,640,720,140) right
    string @s20 use(LOCALNAME1) at(5110,640,790,140) right
    string @s20 use(LOCALNAME2) at(5910,640,790,140) right
    string @s20 use(LOCALNAME3) at(6710,640,780,140) right
    text "Name" at(0,790,1000,140)
    text "ID" at(1010,790,240,140) right
    text "Social Security Number" at(1290,790,1000,140)
    text "Year" at(2300,790,520,140) right
    string @s7 use(PERIODLABEL) at(2880,790,680,140) right
    text "Taxable Wages" at(3570,790,800,140) right
    text "Withholding" at(4380,790,720,140) right
    string @s11 use(LOCALWITH1) at(5110,790,790,140) right
    string @s11 use(LOCALWITH2) at(5910,790,790,140) right
    string @s11 use(LOCALWITH3) at(6710,790,780,140) right
    string @s16 use(STWAGELIMITSTRING) at(3570,930,800,140) right
    line at(0,1080,7500,0) linewidth(10)
)TPL" CVN_STATE_FOOTER R"TPL(
  detail DETAIL at(,,7500,170)
    string @s50 use(EMQ:EMPLOYEENAME) at(0,0,1290,160)
    string @n_5 use(EMQ:EMPLOYEEID) at(1300,0,250,160) right
    string @s11 use(EMQ:SSN) at(1620,0,800,160)
    string @n-15_.2 use(EMQ:YTDSTATEGROSS) at(2600,0,840,160) right
    string @s1 use(ERR) at(3450,0,60,160)
    string @n-15_.2 use(EMQ:QTDSTATEGROSS) at(3520,0,840,160) right
    string @n-15_.2 use(UNEMPWAGES) at(4400,0,950,160) right
    string @n-15_.2 use(EMQ:QTDSTATEWITHHOLDING) at(5400,0,1000,160) right
    string @n-15_.2 use(EMQ:QTDLOCALWITHHOLDING) at(6450,0,1040,160) right
  detail TOTALS at(,,7500,260)
    line at(2600,20,4890,0) linewidth(10)
    string @n-14_.2 use(TOTYTDSTATEGROSS) at(2600,60,840,160) right
    string @n-14_.2 use(TOTQTDSTATEGROSS) at(3520,60,840,160) right
    string @n-14_.2 use(TOTQTDSTATEUNEMP) at(4400,60,950,160) right
    string @n-14_.2 use(TOTQTDSTATEWITHHOLDING) at(5400,60,1000,160) right
    string @n-14_.2 use(TOTQTDLOCALWITHHOLDING) at(6450,60,1040,160) right
  detail DETAILLOCALS at(,,7500,170)
    string @s50 use(EMQ:EMPLOYEENAME) at(0,0,1000,160)
    string @n_5 use(EMQ:EMPLOYEEID) at(1010,0,240,160) right
    string @s11 use(EMQ:SSN) at(1290,0,800,160)
    string @n-15_.2 use(EMQ:YTDSTATEGROSS) at(2100,0,720,160) right
    string @s1 use(ERR) at(2825,0,50,160)
    string @n-15_.2 use(EMQ:QTDSTATEGROSS) at(2880,0,680,160) right
    string @n-15_.2 use(UNEMPWAGES) at(3570,0,800,160) right
    string @n-15_.2 use(EMQ:QTDSTATEWITHHOLDING) at(4380,0,720,160) right
    string @n-15_.2b use(EMQ:LOCAL1) at(5110,0,790,160) right
    string @n-15_.2b use(EMQ:LOCAL2) at(5910,0,790,160) right
    string @n-15_.2b use(EMQ:LOCAL3) at(6710,0,780,160) right
  detail TOTALSLOCALS at(,,7500,260)
    line at(2100,20,5390,0) linewidth(10)
    string @n-14_.2 use(TOTYTDSTATEGROSS) at(2100,60,720,160) right
    string @n-14_.2 use(TOTQTDSTATEGROSS) at(2880,60,680,160) right
    string @n-14_.2 use(TOTQTDSTATEUNEMP) at(3570,60,800,160) right
    string @n-14_.2 use(TOTQTDSTATEWITHHOLDING) at(4380,60,720,160) right
    string @n-14_.2b use(TOTLOCAL1) at(5110,60,790,160) right
    string @n-14_.2b use(TOTLOCAL2) at(5910,60,790,160) right
    string @n-14_.2b use(TOTLOCAL3) at(6710,60,780,160) right
  detail UNEMPLOYMENT at(,,7500,720)
    text "Rate" at(2813,125,700,150)
    text "Wages" at(3740,125,1000,150) right
    text "Amount Owed" at(5094,125,1000,150) right
    line at(2812,281,3021,0) linewidth(10)
    text "State Unemployment:" at(1469,313,1300,150)
    string @n-9.3~%~ use(LEUNEMPEMPLRRATE) at(2813,313,800,150)
    string @n-14_.2 use(TOTQTDSTATEUNEMP) at(3740,313,1000,150) right
    string @n-14_.2 use(AMTOWED) at(5094,313,1000,150) right
    string @s90 use(ERRMSG) at(1469,521,6000,150)
)TPL" CVN_STATE_COUNTS_AND_BREAK)
