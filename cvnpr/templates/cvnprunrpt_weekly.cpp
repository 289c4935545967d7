// Report template of the weekly union report ("cvnpr$cvnprunrpt").
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprunrpt_weekly, "cvnpr$cvnprunrpt", R"TPL(
# The weekly union report (PrintPRWeeklyUnionSummary).
report UNIONWEEKLY$REPORT paper(letter) at(500,1500,7500,8135) font("Arial Narrow",8) title("Weekly Union Report")
  header at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Weekly Union Report" at(1500,210,4500,200) center font("Arial",10,bold)
    string @s50 use(UnionName) at(0,430,7500,170) font("Arial Narrow",9,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Employee" at(0,810,2400,160)
    text "Social Security" at(2450,810,800,160)
    text "Pay Rate" at(3250,810,550,160) right
    text "Hours" at(3850,650,1650,160) center
    text "Regular" at(3850,810,550,160) right
    text "Overtime" at(4400,810,550,160) right
    text "Premium" at(4950,810,550,160) right
    text "Gross Wages" at(5500,810,700,160) right
    text "Union Dues" at(6200,810,650,160) right
    text "401(k)" at(6850,810,650,160) right
    line at(0,985,7500,0) linewidth(10)
  footer at(500,9625,7500,1125) font("Arial Narrow",6)
    string @s100 use(LIMIT1) at(0,0,3700,150)
    string @s100 use(LIMIT2) at(0,156,3700,150)
    string @s100 use(LIMIT3) at(0,313,3700,150)
    string @s100 use(LIMIT4) at(3800,0,3700,150)
    string @s100 use(LIMIT5) at(3800,156,3700,150)
    string @s100 use(LIMIT6) at(3800,313,3700,150)
    text "Page:" at(0,667,400,160) font("Arial Narrow",8)
    string @n4 pageno at(400,667,500,160) font("Arial Narrow",8)
    string @s100 use(REPORTFOOTERMESSAGE) at(4198,667,3292,160) font("Arial Narrow",8)
  detail Detail at(,,7500,180)
    string @n_6 use(TQEmpID) at(0,0,400,170) right
    string @s40 use(TQEmpName) at(450,0,1950,170)
    string @s11 use(TQSS) at(2450,0,800,170)
    string @n-9.2 use(QRate) at(3250,0,550,170) right
    string @n-9.2 use(QRegHrs) at(3850,0,550,170) right
    string @n-9.2 use(QOvtHrs) at(4400,0,550,170) right
    string @n-9.2 use(QPremHrs) at(4950,0,550,170) right
    string @n-11.2 use(QWages) at(5500,0,700,170) right
    string @n-9.2 use(TQDues) at(6200,0,650,170) right
    string @n-9.2 use(TQ401K) at(6850,0,650,170) right
  detail Detail2 at(,,7500,180)
    string @n-9.2 use(QRate) at(3250,0,550,170) right
    string @n-9.2 use(QRegHrs) at(3850,0,550,170) right
    string @n-9.2 use(QOvtHrs) at(4400,0,550,170) right
    string @n-9.2 use(QPremHrs) at(4950,0,550,170) right
    string @n-11.2 use(QWages) at(5500,0,700,170) right
  detail Space at(,,7500,170)
  detail UnionTotals at(,,7500,260)
    line at(3250,20,4250,0) linewidth(10)
    text "Totals for" at(0,60,500,170) font("Arial Narrow",8,bold)
    string @s50 use(UnionName) at(500,60,2700,170) font("Arial Narrow",8,bold)
    string @n-9.2 use(TotalRegHrs) at(3850,60,550,170) right
    string @n-9.2 use(TotalOvtHrs) at(4400,60,550,170) right
    string @n-9.2 use(TotalPremHrs) at(4950,60,550,170) right
    string @n-11.2 use(TotalGross) at(5500,60,700,170) right
    string @n-9.2 use(TotalDues) at(6200,60,650,170) right
    string @n-9.2 use(Total401K) at(6850,60,650,170) right
  detail GrandTotals at(,,7500,260)
    line at(3250,20,4250,0) linewidth(10)
    text "Grand Totals" at(0,60,2700,170) font("Arial Narrow",8,bold)
    string @n-9.2 use(GrandRegHrs) at(3850,60,550,170) right
    string @n-9.2 use(GrandOvtHrs) at(4400,60,550,170) right
    string @n-9.2 use(GrandPremHrs) at(4950,60,550,170) right
    string @n-11.2 use(GrandGross) at(5500,60,700,170) right
    string @n-9.2 use(GrandDues) at(6200,60,650,170) right
    string @n-9.2 use(Grand401K) at(6850,60,650,170) right
  detail PageBreak at(,,7500,0) pageafter
end
)TPL")
