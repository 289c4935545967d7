// Report templates of the month-end union reports ("cvnpr$cvnprunrpt"): the summary, the detail report
// and the detail report by fringe. Heading bands stand at a fixed place on the page; the premium
// variants of the bands are printed when premium time is tracked.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprunrpt_month, "cvnpr$cvnprunrpt", R"TPL(
# The month-end union summary (PrintPRUnionSummary).
report UNIONSUMMARY$REPORT paper(letter) at(500,1500,7500,8135) font("Arial Narrow",8) title("Union Labor Summary")
  footer at(500,9625,7500,1125) font("Arial Narrow",6)
    string @s100 use(LIMIT1) at(0,0,2550,150)
    string @s100 use(LIMIT2) at(0,156,2550,150)
    string @s100 use(LIMIT3) at(0,313,2550,150)
    string @s100 use(LIMIT4) at(0,469,2550,150)
    string @s100 use(LIMIT5) at(2771,0,2550,150)
    string @s100 use(LIMIT6) at(2771,156,2550,150)
    string @s100 use(LIMIT7) at(2771,313,2550,150)
    string @s100 use(LIMIT8) at(2771,469,2550,150)
    string @s100 use(LIMIT9) at(5542,0,2550,150)
    string @s100 use(LIMIT10) at(5542,156,2550,150)
    string @s100 use(LIMIT11) at(5542,313,2550,150)
    string @s100 use(LIMIT12) at(5542,469,2550,150)
    text "Page:" at(0,667,400,160) font("Arial Narrow",8)
    string @n4 pageno at(400,667,500,160) font("Arial Narrow",8)
    string @s100 use(REPORTFOOTERMESSAGE) at(4667,667,2823,160) font("Arial Narrow",8)
  detail PageHeader absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union Labor Summary" at(1500,210,4500,200) center font("Arial",10,bold)
    string @s200 use(UnionName) at(0,430,7500,170) font("Arial Narrow",9,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Employee" at(0,650,3000,160) center
    text "Regular" at(3060,650,1480,160) center
    text "Overtime" at(4540,650,1480,160) center
    text "Total" at(6020,650,1480,160) center
    text "ID" at(0,810,450,160)
    text "Name" at(500,810,1700,160)
    text "SSN" at(2320,810,700,160)
    text "Hours" at(3060,810,740,160) right
    text "Earnings" at(3800,810,740,160) right
    text "Hours" at(4540,810,740,160) right
    text "Earnings" at(5280,810,740,160) right
    text "Hours" at(6020,810,740,160) right
    text "Earnings" at(6760,810,740,160) right
    line at(0,985,7500,0) linewidth(10)
  detail PremiumPageHeader absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union Labor Summary" at(1500,210,4500,200) center font("Arial",10,bold)
    string @s200 use(UnionName) at(0,430,7500,170) font("Arial Narrow",9,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Employee" at(0,650,3000,160) center
    text "Regular" at(3060,650,1110,160) center
    text "Overtime" at(4170,650,1110,160) center
    text "Premium" at(5280,650,1110,160) center
    text "Total" at(6390,650,1110,160) center
    text "ID" at(0,810,450,160)
    text "Name" at(500,810,1700,160)
    text "SSN" at(2320,810,700,160)
    text "Hours" at(3060,810,555,160) right
    text "Earnings" at(3615,810,555,160) right
    text "Hours" at(4170,810,555,160) right
    text "Earnings" at(4725,810,555,160) right
    text "Hours" at(5280,810,555,160) right
    text "Earnings" at(5835,810,555,160) right
    text "Hours" at(6390,810,555,160) right
    text "Earnings" at(6945,810,555,160) right
    line at(0,985,7500,0) linewidth(10)
  detail TableHeader at(,,7500,250)
    string @s200 use(TableName) at(0,40,7500,180) font("Arial Narrow",9,bold)
  detail TableDetail at(,,7500,180)
    string @s6 use(EmployeeNumber) at(0,0,450,170) right
    string @s30 use(PRE:FullName) at(500,0,1800,170)
    string @p###-##-####p use(PRE:SSN) at(2320,0,720,170)
    string @n-15_.2 use(EmpRegHours) at(3060,0,740,170) right
    string @n-15_.2 use(EmpRegEarnings) at(3800,0,740,170) right
    string @n-15_.2 use(EmpOvtHours) at(4540,0,740,170) right
    string @n-15_.2 use(EmpOvtEarnings) at(5280,0,740,170) right
    string @n-15_.2 use(EmpTotalHours) at(6020,0,740,170) right
    string @n-15_.2 use(EmpTotalEarnings) at(6760,0,740,170) right
  detail TableTotal at(,,7500,260)
    line at(3060,20,4440,0) linewidth(10)
    line at(3060,50,4440,0) linewidth(10)
    string @n-15_.2 use(TableRegHours) at(3060,80,740,170) right
    string @n-15_.2 use(TableRegEarnings) at(3800,80,740,170) right
    string @n-15_.2 use(TableOvtHours) at(4540,80,740,170) right
    string @n-15_.2 use(TableOvtEarnings) at(5280,80,740,170) right
    string @n-15_.2 use(TableTotalHours) at(6020,80,740,170) right
    string @n-15_.2 use(TableTotalEarnings) at(6760,80,740,170) right
  detail PremiumTableDetail at(,,7500,180)
    string @s6 use(EmployeeNumber) at(0,0,450,170) right
    string @s30 use(PRE:FullName) at(500,0,1800,170)
    string @p###-##-####p use(PRE:SSN) at(2320,0,720,170)
    string @n-11_.2 use(EmpRegHours) at(3060,0,555,170) right
    string @n-13_.2 use(EmpRegEarnings) at(3615,0,555,170) right
    string @n-11_.2 use(EmpOvtHours) at(4170,0,555,170) right
    string @n-13_.2 use(EmpOvtEarnings) at(4725,0,555,170) right
    string @n-11_.2 use(EmpPremHours) at(5280,0,555,170) right
    string @n-13_.2 use(EmpPremEarnings) at(5835,0,555,170) right
    string @n-11_.2 use(EmpTotalHours) at(6390,0,555,170) right
    string @n-13_.2 use(EmpTotalEarnings) at(6945,0,555,170) right
  detail PremiumTableTotal at(,,7500,260)
    line at(3060,20,4440,0) linewidth(10)
    line at(3060,50,4440,0) linewidth(10)
    string @n-11_.2 use(TableRegHours) at(3060,80,555,170) right
    string @n-13_.2 use(TableRegEarnings) at(3615,80,555,170) right
    string @n-11_.2 use(TableOvtHours) at(4170,80,555,170) right
    string @n-13_.2 use(TableOvtEarnings) at(4725,80,555,170) right
    string @n-11_.2 use(TablePremHours) at(5280,80,555,170) right
    string @n-13_.2 use(TablePremEarnings) at(5835,80,555,170) right
    string @n-11_.2 use(TableTotalHours) at(6390,80,555,170) right
    string @n-13_.2 use(TableTotalEarnings) at(6945,80,555,170) right
  detail Space at(,,7500,170)
  detail LiabSumHdr at(,,7500,560)
    text "Fringe Liability Summary" at(500,20,3000,180) font("Arial Narrow",9,bold)
    line at(500,210,3000,0) linewidth(10)
    text "Fringe" at(500,230,1800,160)
    text "Name" at(500,390,1800,160)
    text "Amount" at(2300,230,1200,160) right
    text "Due" at(2300,390,1200,160) right
    line at(500,550,3000,0) linewidth(10)
  detail LiabSumDet at(,,7500,180)
    string @s20 use(PRF:Description) at(500,0,1800,170)
    string @n-15_.2 use(LBQ:Amount) at(2300,0,1200,170) right
  detail LiabSumFtr at(,,7500,280)
    line at(2300,20,1200,0) linewidth(10)
    text "Total:" at(500,50,1000,170)
    string @n-15_.2 use(TableAmountDue) at(2300,50,1200,170) right
    line at(2300,240,1200,0) linewidth(10)
    line at(2300,265,1200,0) linewidth(10)
  detail PageBreak at(,,7500,0) pageafter
  detail GrandTotals at(,,7500,900)
    line at(3060,20,4440,0) linewidth(10)
    line at(3060,50,4440,0) linewidth(10)
    text "Grand Totals" at(0,80,2000,170) font("Arial Narrow",8,bold)
    string @n-15_.2 use(GrandRegHours) at(3060,80,740,170) right
    string @n-15_.2 use(GrandRegEarnings) at(3800,80,740,170) right
    string @n-15_.2 use(GrandOvtHours) at(4540,80,740,170) right
    string @n-15_.2 use(GrandOvtEarnings) at(5280,80,740,170) right
    string @n-15_.2 use(GrandTotalHours) at(6020,80,740,170) right
    string @n-15_.2 use(GrandTotalEarnings) at(6760,80,740,170) right
    text "Fringe Liability Summary" at(500,360,3000,180) font("Arial Narrow",9,bold)
    line at(500,550,3000,0) linewidth(10)
    text "Fringe" at(500,570,1800,160)
    text "Name" at(500,730,1800,160)
    text "Amount" at(2300,570,1200,160) right
    text "Due" at(2300,730,1200,160) right
    line at(500,890,3000,0) linewidth(10)
  detail PremiumGrandTotals at(,,7500,900)
    line at(3060,20,4440,0) linewidth(10)
    line at(3060,50,4440,0) linewidth(10)
    text "Grand Totals" at(0,80,2000,170) font("Arial Narrow",8,bold)
    string @n-11_.2 use(GrandRegHours) at(3060,80,555,170) right
    string @n-13_.2 use(GrandRegEarnings) at(3615,80,555,170) right
    string @n-11_.2 use(GrandOvtHours) at(4170,80,555,170) right
    string @n-13_.2 use(GrandOvtEarnings) at(4725,80,555,170) right
    string @n-11_.2 use(GrandPremHours) at(5280,80,555,170) right
    string @n-13_.2 use(GrandPremEarnings) at(5835,80,555,170) right
    string @n-11_.2 use(GrandTotalHours) at(6390,80,555,170) right
    string @n-13_.2 use(GrandTotalEarnings) at(6945,80,555,170) right
    text "Fringe Liability Summary" at(500,360,3000,180) font("Arial Narrow",9,bold)
    line at(500,550,3000,0) linewidth(10)
    text "Fringe" at(500,570,1800,160)
    text "Name" at(500,730,1800,160)
    text "Amount" at(2300,570,1200,160) right
    text "Due" at(2300,730,1200,160) right
    line at(500,890,3000,0) linewidth(10)
  detail LiabTotDet at(,,7500,180)
    string @s20 use(PRF:Description) at(500,0,1800,170)
    string @n-15_.2 use(GLQ:Amount) at(2300,0,1200,170) right
  detail LiabTotFtr at(,,7500,280)
    line at(2300,20,1200,0) linewidth(10)
    text "Total:" at(500,50,1000,170)
    string @n-15_.2 use(GrandAmountDue) at(2300,50,1200,170) right
    line at(2300,240,1200,0) linewidth(10)
    line at(2300,265,1200,0) linewidth(10)
end

# The month-end union detail report (PrintPRUnionReport).
report UNIONDETAIL$REPORT paper(letter) at(500,1500,7500,8135) font("Arial Narrow",8) title("Union Detail Report")
  footer at(500,9625,7500,1125) font("Arial Narrow",6)
    string @s100 use(LIMIT1) at(0,0,2550,150)
    string @s100 use(LIMIT2) at(0,156,2550,150)
    string @s100 use(LIMIT3) at(0,313,2550,150)
    string @s100 use(LIMIT4) at(0,469,2550,150)
    string @s100 use(LIMIT5) at(2604,0,2550,150)
    string @s100 use(LIMIT6) at(2604,156,2550,150)
    string @s100 use(LIMIT7) at(2604,313,2550,150)
    string @s100 use(LIMIT8) at(2604,469,2550,150)
    string @s100 use(LIMIT9) at(5219,0,2550,150)
    string @s100 use(LIMIT10) at(5219,156,2550,150)
    string @s100 use(LIMIT11) at(5219,313,2550,150)
    string @s100 use(LIMIT12) at(5219,469,2550,150)
    text "Page:" at(0,667,400,160) font("Arial Narrow",8)
    string @n4 pageno at(400,667,500,160) font("Arial Narrow",8)
    string @s100 use(REPORTFOOTERMESSAGE) at(4198,667,3292,160) font("Arial Narrow",8)
  detail PageHeader absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union Detail Report" at(1500,210,4500,200) center font("Arial",10,bold)
    string @s200 use(UnionName) at(0,430,7500,170) font("Arial Narrow",9,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Regular" at(3510,650,1420,160) center
    text "Overtime" at(4930,650,1420,160) center
    text "Total" at(6350,650,560,160) center
    text "Union" at(6910,650,590,160) center
    text "Employee Name" at(0,810,1350,160)
    text "SSN" at(1360,810,640,160)
    text "Fringe Name" at(2010,810,1000,160)
    text "Craft" at(3020,810,480,160)
    text "Rate" at(3510,810,400,160) right
    text "Hours" at(3910,810,480,160) right
    text "Earnings" at(4390,810,540,160) right
    text "Rate" at(4930,810,400,160) right
    text "Hours" at(5330,810,480,160) right
    text "Earnings" at(5810,810,540,160) right
    text "Earnings" at(6350,810,560,160) right
    text "Contributions" at(6910,810,590,160) right
    line at(0,985,7500,0) linewidth(10)
  detail PageHeaderByFringe absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union Detail Report" at(1500,210,4500,200) center font("Arial",10,bold)
    string @s200 use(UnionName) at(0,430,7500,170) font("Arial Narrow",9,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Regular" at(3510,650,1420,160) center
    text "Overtime" at(4930,650,1420,160) center
    text "Total" at(6350,650,560,160) center
    text "Union" at(6910,650,590,160) center
    text "Employee Name" at(1500,810,1350,160)
    text "SSN" at(2860,810,640,160)
    text "Fringe Name" at(0,810,1000,160)
    text "Craft" at(1010,810,480,160)
    text "Rate" at(3510,810,400,160) right
    text "Hours" at(3910,810,480,160) right
    text "Earnings" at(4390,810,540,160) right
    text "Rate" at(4930,810,400,160) right
    text "Hours" at(5330,810,480,160) right
    text "Earnings" at(5810,810,540,160) right
    text "Earnings" at(6350,810,560,160) right
    text "Contributions" at(6910,810,590,160) right
    line at(0,985,7500,0) linewidth(10)
  detail PremiumPageHeader absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union Detail Report" at(1500,210,4500,200) center font("Arial",10,bold)
    string @s200 use(UnionName) at(0,430,7500,170) font("Arial Narrow",9,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Regular" at(3010,650,1210,160) center
    text "Overtime" at(4220,650,1210,160) center
    text "Premium" at(5430,650,1210,160) center
    text "Total" at(6640,650,440,160) center
    text "Union" at(7080,650,420,160) center
    text "Employee Name" at(0,810,1150,160)
    text "SSN" at(1160,810,600,160)
    text "Fringe Name" at(1770,810,780,160)
    text "Craft" at(2560,810,440,160)
    text "Rate" at(3010,810,340,160) right
    text "Hours" at(3350,810,400,160) right
    text "Earnings" at(3750,810,470,160) right
    text "Rate" at(4220,810,340,160) right
    text "Hours" at(4560,810,400,160) right
    text "Earnings" at(4960,810,470,160) right
    text "Rate" at(5430,810,340,160) right
    text "Hours" at(5770,810,400,160) right
    text "Earnings" at(6170,810,470,160) right
    text "Earnings" at(6640,810,440,160) right
    text "Contrib." at(7080,810,420,160) right
    line at(0,985,7500,0) linewidth(10)
  detail PremiumPageHeaderByFringe absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union Detail Report" at(1500,210,4500,200) center font("Arial",10,bold)
    string @s200 use(UnionName) at(0,430,7500,170) font("Arial Narrow",9,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Regular" at(3010,650,1210,160) center
    text "Overtime" at(4220,650,1210,160) center
    text "Premium" at(5430,650,1210,160) center
    text "Total" at(6640,650,440,160) center
    text "Union" at(7080,650,420,160) center
    text "Employee Name" at(1240,810,1150,160)
    text "SSN" at(2400,810,600,160)
    text "Fringe Name" at(0,810,780,160)
    text "Craft" at(790,810,440,160)
    text "Rate" at(3010,810,340,160) right
    text "Hours" at(3350,810,400,160) right
    text "Earnings" at(3750,810,470,160) right
    text "Rate" at(4220,810,340,160) right
    text "Hours" at(4560,810,400,160) right
    text "Earnings" at(4960,810,470,160) right
    text "Rate" at(5430,810,340,160) right
    text "Hours" at(5770,810,400,160) right
    text "Gross" at(6170,810,470,160) right
    text "Earnings" at(6640,810,440,160) right
    text "Contrib." at(7080,810,420,160) right
    line at(0,985,7500,0) linewidth(10)
  detail TableHeader at(,,7500,250)
    string @s200 use(TableName) at(0,40,7500,180) font("Arial Narrow",9,bold)
  detail Detail at(,,7500,180)
    string @s30 use(FRQ:IDName) at(0,0,1350,170)
    string @s11 use(FRQ:SSN) at(1360,0,640,170)
    string @s20 use(FRQ:FrIDDesc) at(2010,0,1000,170)
    string @s8 use(FRQ:CertifiedID) at(3020,0,480,170)
    string @n7.2b use(FRQ:RegularRate) at(3510,0,400,170) right
    string @n-11_.2b use(FRQ:RegularHours) at(3910,0,480,170) right
    string @n-13_.2b use(FRQ:RegEarnings) at(4390,0,540,170) right
    string @n7.2b use(FRQ:OvertimeRate) at(4930,0,400,170) right
    string @n-11_.2b use(FRQ:OvertimeHours) at(5330,0,480,170) right
    string @n-13_.2b use(FRQ:OvtEarnings) at(5810,0,540,170) right
    string @n-13_.2b use(TotalEarnings) at(6350,0,560,170) right
    string @n-13_.2b use(FRQ:Amount) at(6910,0,590,170) right
  detail DetailByFringe at(,,7500,180)
    string @s30 use(FRQ:IDName) at(1500,0,1350,170)
    string @s11 use(FRQ:SSN) at(2860,0,640,170)
    string @s20 use(FRQ:FrIDDesc) at(0,0,1000,170)
    string @s8 use(FRQ:CertifiedID) at(1010,0,480,170)
    string @n7.2b use(FRQ:RegularRate) at(3510,0,400,170) right
    string @n-11_.2b use(FRQ:RegularHours) at(3910,0,480,170) right
    string @n-13_.2b use(FRQ:RegEarnings) at(4390,0,540,170) right
    string @n7.2b use(FRQ:OvertimeRate) at(4930,0,400,170) right
    string @n-11_.2b use(FRQ:OvertimeHours) at(5330,0,480,170) right
    string @n-13_.2b use(FRQ:OvtEarnings) at(5810,0,540,170) right
    string @n-13_.2b use(TotalEarnings) at(6350,0,560,170) right
    string @n-13_.2b use(FRQ:Amount) at(6910,0,590,170) right
  detail PremiumDetail at(,,7500,180)
    string @s30 use(FRQ:IDName) at(0,0,1150,170)
    string @s11 use(FRQ:SSN) at(1160,0,600,170)
    string @s20 use(FRQ:FrIDDesc) at(1770,0,780,170)
    string @s8 use(FRQ:CertifiedID) at(2560,0,440,170)
    string @n7.2b use(FRQ:RegularRate) at(3010,0,340,170) right
    string @n-9_.2b use(FRQ:RegularHours) at(3350,0,400,170) right
    string @n-11_.2b use(FRQ:RegEarnings) at(3750,0,470,170) right
    string @n7.2b use(FRQ:OvertimeRate) at(4220,0,340,170) right
    string @n-9_.2b use(FRQ:OvertimeHours) at(4560,0,400,170) right
    string @n-11_.2b use(FRQ:OvtEarnings) at(4960,0,470,170) right
    string @n7.2b use(FRQ:PremiumRate) at(5430,0,340,170) right
    string @n-9_.2b use(FRQ:PremiumHours) at(5770,0,400,170) right
    string @n-11_.2b use(FRQ:PremEarnings) at(6170,0,470,170) right
    string @n-11_.2b use(TotalEarnings) at(6640,0,440,170) right
    string @n-11_.2b use(FRQ:Amount) at(7080,0,420,170) right
  detail PremiumDetailByFringe at(,,7500,180)
    string @s30 use(FRQ:IDName) at(1240,0,1150,170)
    string @s11 use(FRQ:SSN) at(2400,0,600,170)
    string @s20 use(FRQ:FrIDDesc) at(0,0,780,170)
    string @s8 use(FRQ:CertifiedID) at(790,0,440,170)
    string @n7.2b use(FRQ:RegularRate) at(3010,0,340,170) right
    string @n-9_.2b use(FRQ:RegularHours) at(3350,0,400,170) right
    string @n-11_.2b use(FRQ:RegEarnings) at(3750,0,470,170) right
    string @n7.2b use(FRQ:OvertimeRate) at(4220,0,340,170) right
    string @n-9_.2b use(FRQ:OvertimeHours) at(4560,0,400,170) right
    string @n-11_.2b use(FRQ:OvtEarnings) at(4960,0,470,170) right
    string @n7.2b use(FRQ:PremiumRate) at(5430,0,340,170) right
    string @n-9_.2b use(FRQ:PremiumHours) at(5770,0,400,170) right
    string @n-11_.2b use(FRQ:PremEarnings) at(6170,0,470,170) right
    string @n-11_.2b use(TotalEarnings) at(6640,0,440,170) right
    string @n-11_.2b use(FRQ:Amount) at(7080,0,420,170) right
  detail Space at(,,7500,170)
  detail FringeTotal at(,,7500,260)
    line at(2010,20,5490,0) linewidth(10)
    string @s50 use(FringeName) at(2010,60,1500,170)
    string @n-11_.2 use(FringeRegHours) at(3910,60,480,170) right
    string @n-11_.2 use(FringeOvtHours) at(5330,60,480,170) right
    string @n-13_.2 use(FringeEarnings) at(6350,60,560,170) right
    string @n-13_.2 use(FringeContribution) at(6910,60,590,170) right
  detail EmployeeTotal at(,,7500,260)
    line at(2010,20,5490,0) linewidth(10)
    string @s50 use(EmployeeTotalString) at(2010,60,1500,170)
    string @n-11_.2 use(EmployeeRegHours) at(3910,60,480,170) right
    string @n-11_.2 use(EmployeeOvtHours) at(5330,60,480,170) right
    string @n-13_.2 use(EmployeeEarnings) at(6350,60,560,170) right
    string @n-13_.2 use(EmployeeContribution) at(6910,60,590,170) right
  detail TableTotal at(,,7500,260)
    line at(2010,20,5490,0) linewidth(10)
    string @s50 use(TableTotalString) at(2010,60,1500,170)
    string @n-11_.2 use(TableRegHours) at(3910,60,480,170) right
    string @n-11_.2 use(TableOvtHours) at(5330,60,480,170) right
    string @n-13_.2 use(TableEarnings) at(6350,60,560,170) right
    string @n-13_.2 use(TableContribution) at(6910,60,590,170) right
  detail UnionTotal at(,,7500,260)
    line at(2010,20,5490,0) linewidth(10)
    string @s50 use(UnionTotalString) at(2010,60,1500,170)
    string @n-11_.2 use(UnionRegHours) at(3910,60,480,170) right
    string @n-11_.2 use(UnionOvtHours) at(5330,60,480,170) right
    string @n-13_.2 use(UnionEarnings) at(6350,60,560,170) right
    string @n-13_.2 use(UnionContribution) at(6910,60,590,170) right
  detail GrandTotals at(,,7500,260)
    line at(2010,20,5490,0) linewidth(10)
    text "Grand Totals" at(2010,60,1500,170) font("Arial Narrow",8,bold)
    string @n-11_.2 use(GrandRegHours) at(3910,60,480,170) right
    string @n-11_.2 use(GrandOvtHours) at(5330,60,480,170) right
    string @n-13_.2 use(GrandEarnings) at(6350,60,560,170) right
    string @n-13_.2 use(GrandContribution) at(6910,60,590,170) right
  detail PremiumFringeTotal at(,,7500,260)
    line at(1770,20,5730,0) linewidth(10)
    string @s50 use(FringeName) at(1770,60,1240,170)
    string @n-9_.2 use(FringeRegHours) at(3350,60,400,170) right
    string @n-9_.2 use(FringeOvtHours) at(4560,60,400,170) right
    string @n-9_.2 use(FringePremHours) at(5770,60,400,170) right
    string @n-11_.2 use(FringeEarnings) at(6640,60,440,170) right
    string @n-11_.2 use(FringeContribution) at(7080,60,420,170) right
  detail PremiumEmployeeTotal at(,,7500,260)
    line at(1770,20,5730,0) linewidth(10)
    string @s50 use(EmployeeTotalString) at(1770,60,1240,170)
    string @n-9_.2 use(EmployeeRegHours) at(3350,60,400,170) right
    string @n-9_.2 use(EmployeeOvtHours) at(4560,60,400,170) right
    string @n-9_.2 use(EmployeePremHours) at(5770,60,400,170) right
    string @n-11_.2 use(EmployeeEarnings) at(6640,60,440,170) right
    string @n-11_.2 use(EmployeeContribution) at(7080,60,420,170) right
  detail PremiumTableTotal at(,,7500,260)
    line at(1770,20,5730,0) linewidth(10)
    string @s50 use(TableTotalString) at(1770,60,1240,170)
    string @n-9_.2 use(TableRegHours) at(3350,60,400,170) right
    string @n-9_.2 use(TableOvtHours) at(4560,60,400,170) right
    string @n-9_.2 use(TablePremHours) at(5770,60,400,170) right
    string @n-11_.2 use(TableEarnings) at(6640,60,440,170) right
    string @n-11_.2 use(TableContribution) at(7080,60,420,170) right
  detail PremiumUnionTotal at(,,7500,260)
    line at(1770,20,5730,0) linewidth(10)
    string @s50 use(UnionTotalString) at(1770,60,1240,170)
    string @n-9_.2 use(UnionRegHours) at(3350,60,400,170) right
    string @n-9_.2 use(UnionOvtHours) at(4560,60,400,170) right
    string @n-9_.2 use(UnionPremHours) at(5770,60,400,170) right
    string @n-11_.2 use(UnionEarnings) at(6640,60,440,170) right
    string @n-11_.2 use(UnionContribution) at(7080,60,420,170) right
  detail PremiumGrandTotals at(,,7500,260)
    line at(1770,20,5730,0) linewidth(10)
    text "Grand Totals" at(1770,60,1240,170) font("Arial Narrow",8,bold)
    string @n-9_.2 use(GrandRegHours) at(3350,60,400,170) right
    string @n-9_.2 use(GrandOvtHours) at(4560,60,400,170) right
    string @n-9_.2 use(GrandPremHours) at(5770,60,400,170) right
    string @n-11_.2 use(GrandEarnings) at(6640,60,440,170) right
    string @n-11_.2 use(GrandContribution) at(7080,60,420,170) right
  detail PageBreak at(,,7500,0) pageafter
end

)TPL")
