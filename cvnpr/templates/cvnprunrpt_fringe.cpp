// Report template of the month-end union report by fringe ("cvnpr$cvnprunrpt").
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprunrpt_fringe, "cvnpr$cvnprunrpt", R"TPL(
# The month-end union report by fringe (PrintPRUnionReportByFringe).
report UNIONBYFRINGE$REPORT paper(letter) at(250,1500,8000,8135) font("Arial Narrow",8) title("Union Detail Report")
  footer at(250,9625,8000,1125) font("Arial Narrow",6)
    string @s100 use(LIMIT1) at(0,0,1650,150)
    string @s100 use(LIMIT2) at(0,156,1650,150)
    string @s100 use(LIMIT3) at(0,313,1650,150)
    string @s100 use(LIMIT4) at(0,469,1650,150)
    string @s100 use(LIMIT5) at(3167,0,1650,150)
    string @s100 use(LIMIT6) at(3167,156,1650,150)
    string @s100 use(LIMIT7) at(3167,313,1650,150)
    string @s100 use(LIMIT8) at(3167,469,1650,150)
    string @s100 use(LIMIT9) at(6333,0,1650,150)
    string @s100 use(LIMIT10) at(6333,156,1650,150)
    string @s100 use(LIMIT11) at(6333,313,1650,150)
    string @s100 use(LIMIT12) at(6333,469,1650,150)
    text "Page:" at(0,667,400,160) font("Arial Narrow",8)
    string @n4 pageno at(400,667,500,160) font("Arial Narrow",8)
    string @s100 use(REPORTFOOTERMESSAGE) at(4198,667,3792,160) font("Arial Narrow",8)
  detail PageHeader absolute at(250,500,8000,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,5000,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(7000,0,1000,170) right
    text "Union Detail Report" at(1500,210,5000,200) center font("Arial",10,bold)
    string @s200 use(UnionName) at(0,430,8000,170) font("Arial Narrow",9,bold)
    line at(0,630,8000,0) linewidth(10)
    text "Fringe" at(0,650,1400,160)
    text "Type" at(0,810,250,160)
    text "Name" at(280,810,1200,160)
    text "Employee" at(1500,650,2600,160)
    text "Regular" at(3990,650,1430,160) center
    text "Overtime" at(5430,650,1430,160) center
    text "Total" at(6870,650,560,160) right
    text "Union" at(7440,650,560,160) right
    text "Craft" at(1500,810,420,160)
    text "ID" at(1930,810,330,160)
    text "Name" at(2270,810,1100,160)
    text "SSN" at(3380,810,600,160)
    text "Rate" at(3990,810,380,160) right
    text "Hours" at(4380,810,470,160) right
    text "Gross" at(4860,810,560,160) right
    text "Rate" at(5430,810,380,160) right
    text "Hours" at(5820,810,470,160) right
    text "Gross" at(6300,810,560,160) right
    text "Gross" at(6870,810,560,160) right
    text "Contributions" at(7440,810,560,160) right
    line at(0,985,8000,0) linewidth(10)
  detail TableHeader at(,,8000,250)
    string @s200 use(TableName) at(0,40,8000,180) font("Arial Narrow",9,bold)
  detail FringeDetail across at(,,1500,180)
    string @s5 use(FRQ:FringeID) at(0,0,250,170)
    string @s20 use(PRF:Description) at(280,0,1200,170)
  detail Additional at(,,8000,180)
    string @s8 use(EMQ:CertifiedID) at(1500,0,420,170)
    string @s6 use(LocalEmployeeID) at(1930,0,330,170)
    string @s30 use(PRE:FullName) at(2270,0,1100,170)
    string @p###-##-####p use(PRE:SSN) at(3380,0,600,170)
    string @n7.2 use(EMQ:RegularRate) at(3990,0,380,170) right
    string @n-10_.2 use(EMQ:RegularHours) at(4380,0,470,170) right
    string @n-12_.2 use(RegularEarnings) at(4860,0,560,170) right
    string @n7.2 use(EMQ:OvertimeRate) at(5430,0,380,170) right
    string @n-10_.2 use(EMQ:OvertimeHours) at(5820,0,470,170) right
    string @n-12_.2 use(OvertimeEarnings) at(6300,0,560,170) right
    string @n-12_.2 use(TotalEarnings) at(6870,0,560,170) right
    string @n-12_.2 use(EMQ:Amount) at(7440,0,560,170) right
  detail FringeTotal at(,,8000,260)
    line at(1500,20,6500,0) linewidth(10)
    string @s50 use(FringeName) at(1500,60,2600,170)
    string @n-10_.2 use(FringeRegHours) at(4380,60,470,170) right
    string @n-10_.2 use(FringeOvtHours) at(5820,60,470,170) right
    string @n-12_.2 use(FringeEarnings) at(6870,60,560,170) right
    string @n-12_.2 use(FringeContribution) at(7440,60,560,170) right
  detail TableTotal at(,,8000,260)
    line at(1500,20,6500,0) linewidth(10)
    string @s50 use(TableTotalString) at(1500,60,2600,170)
    string @n-10_.2 use(TableRegHours) at(4380,60,470,170) right
    string @n-10_.2 use(TableOvtHours) at(5820,60,470,170) right
    string @n-12_.2 use(TableEarnings) at(6870,60,560,170) right
    string @n-12_.2 use(TableContribution) at(7440,60,560,170) right
  detail UnionTotal at(,,8000,260)
    line at(1500,20,6500,0) linewidth(10)
    string @s50 use(UnionTotalString) at(1500,60,2600,170)
    string @n-10_.2 use(UnionRegHours) at(4380,60,470,170) right
    string @n-10_.2 use(UnionOvtHours) at(5820,60,470,170) right
    string @n-12_.2 use(UnionEarnings) at(6870,60,560,170) right
    string @n-12_.2 use(UnionContribution) at(7440,60,560,170) right
  detail GrandTotals at(,,8000,260)
    line at(1500,20,6500,0) linewidth(10)
    text "Grand Totals" at(1500,60,2600,170) font("Arial Narrow",8,bold)
    string @n-10_.2 use(GrandRegHours) at(4380,60,470,170) right
    string @n-10_.2 use(GrandOvtHours) at(5820,60,470,170) right
    string @n-12_.2 use(GrandEarnings) at(6870,60,560,170) right
    string @n-12_.2 use(GrandContribution) at(7440,60,560,170) right
  detail Space at(,,8000,170)
  detail PageBreak at(,,8000,0) pageafter
  detail FirstAdd across at(,,6500,180)
    string @s8 use(EMQ:CertifiedID) at(0,0,420,170)
    string @s6 use(LocalEmployeeID) at(430,0,330,170)
    string @s30 use(PRE:FullName) at(770,0,1100,170)
    string @p###-##-####p use(PRE:SSN) at(1880,0,600,170)
    string @n7.2 use(EMQ:RegularRate) at(2490,0,380,170) right
    string @n-10_.2 use(EMQ:RegularHours) at(2880,0,470,170) right
    string @n-12_.2 use(RegularEarnings) at(3360,0,560,170) right
    string @n7.2 use(EMQ:OvertimeRate) at(3930,0,380,170) right
    string @n-10_.2 use(EMQ:OvertimeHours) at(4320,0,470,170) right
    string @n-12_.2 use(OvertimeEarnings) at(4800,0,560,170) right
    string @n-12_.2 use(TotalEarnings) at(5370,0,560,170) right
    string @n-12_.2 use(EMQ:Amount) at(5940,0,560,170) right
end
)TPL")
