// Report templates of the union listings ("cvnpr$cvnprunrpt"): the union transaction listing and the
// fringe benefit listing.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprunrpt_listing, "cvnpr$cvnprunrpt", R"TPL(
# The union transaction listing (PrintPRUnTran).
report UNIONTRANS$REPORT paper(letter) at(500,1500,7500,8135) font("Arial Narrow",8) title("Union File Transaction Edit Listing")
  footer at(500,9625,7500,1125) font("Arial Narrow",6)
    string @s100 use(LIMIT1) at(0,0,2550,150)
    string @s100 use(LIMIT2) at(0,156,2550,150)
    string @s100 use(LIMIT3) at(0,313,2550,150)
    string @s100 use(LIMIT4) at(0,469,2550,150)
    string @s100 use(LIMIT5) at(2865,0,2550,150)
    string @s100 use(LIMIT6) at(2865,156,2550,150)
    string @s100 use(LIMIT7) at(2865,313,2550,150)
    string @s100 use(LIMIT8) at(2865,469,2550,150)
    string @s100 use(LIMIT9) at(5635,0,2550,150)
    string @s100 use(LIMIT10) at(5635,156,2550,150)
    string @s100 use(LIMIT11) at(5635,313,2550,150)
    string @s100 use(LIMIT12) at(5635,469,2550,150)
    text "Page:" at(3333,656,500,160) font("Arial Narrow",8)
    string @n4 pageno at(3854,656,500,160) font("Arial Narrow",8)
    string @s100 use(REPORTFOOTERMESSAGE) at(4552,667,2937,160) font("Arial Narrow",8)
  detail PremiumPageHeader absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union File Transaction Edit Listing" at(1500,210,4500,200) center font("Arial",10,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Union Name" at(0,810,1100,160)
    text "Table Name" at(1110,810,1050,160)
    text "Fringe Name" at(2170,810,850,160)
    text "Craft" at(3030,810,400,160)
    text "Regular" at(3440,650,770,160) center
    text "Hours" at(3440,810,400,160) right
    text "Rate" at(3840,810,370,160) right
    text "Overtime" at(4220,650,770,160) center
    text "Hours" at(4220,810,400,160) right
    text "Rate" at(4620,810,370,160) right
    text "Premium" at(5000,650,770,160) center
    text "Hours" at(5000,810,400,160) right
    text "Rate" at(5400,810,370,160) right
    text "Total" at(5780,650,520,160) right
    text "Hours" at(5780,810,520,160) right
    text "Union" at(6310,650,520,160) right
    text "Dues" at(6310,810,520,160) right
    text "Gross" at(6840,810,660,160) right
    line at(0,985,7500,0) linewidth(10)
  detail PremiumDetail at(,,7500,180)
    string @s25 use(UnIDDesc) at(0,0,1100,170)
    string @s25 use(TbIDDesc) at(1110,0,1050,170)
    string @s20 use(FrIDDesc) at(2170,0,850,170)
    string @s8 use(PRUNTR:CertifiedCraft) at(3030,0,400,170)
    string @n-9_.2b use(PRUNTR:RegularHours) at(3440,0,400,170) right
    string @n7.2b use(RegularRate) at(3840,0,370,170) right
    string @n-9_.2b use(PRUNTR:OvertimeHours) at(4220,0,400,170) right
    string @n7.2b use(OvertimeRate) at(4620,0,370,170) right
    string @n-9_.2b use(PRUNTR:PremiumHours) at(5000,0,400,170) right
    string @n7.2b use(PremiumRate) at(5400,0,370,170) right
    string @n-10_.2b use(TotHours) at(5780,0,520,170) right
    string @n-10_.2b use(PRUNTR:Amount) at(6310,0,520,170) right
    string @n-13_.2b use(Gross) at(6840,0,660,170) right
  detail PageHeader absolute at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union File Transaction Edit Listing" at(1500,210,4500,200) center font("Arial",10,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Union Name" at(0,810,1150,160)
    text "Table Name" at(1160,810,1200,160)
    text "Fringe Name" at(2370,810,1150,160)
    text "Craft" at(3530,810,400,160)
    text "Regular" at(3940,650,850,160) center
    text "Hours" at(3940,810,450,160) right
    text "Rate" at(4390,810,400,160) right
    text "Overtime" at(4800,650,850,160) center
    text "Hours" at(4800,810,450,160) right
    text "Rate" at(5250,810,400,160) right
    text "Total" at(5660,650,520,160) right
    text "Hours" at(5660,810,520,160) right
    text "Union" at(6190,650,560,160) right
    text "Dues" at(6190,810,560,160) right
    text "Gross" at(6760,810,740,160) right
    line at(0,985,7500,0) linewidth(10)
  detail Detail at(,,7500,180)
    string @s30 use(UnIDDesc) at(0,0,1150,170)
    string @s25 use(TbIDDesc) at(1160,0,1200,170)
    string @s27 use(FrIDDesc) at(2370,0,1150,170)
    string @s8 use(PRUNTR:CertifiedCraft) at(3530,0,400,170)
    string @n-9_.2b use(PRUNTR:RegularHours) at(3940,0,450,170) right
    string @n7.2b use(RegularRate) at(4390,0,400,170) right
    string @n-9_.2b use(PRUNTR:OvertimeHours) at(4800,0,450,170) right
    string @n7.2b use(OvertimeRate) at(5250,0,400,170) right
    string @n-10_.2b use(TotHours) at(5660,0,520,170) right
    string @n-10_.2b use(PRUNTR:Amount) at(6190,0,560,170) right
    string @n-13_.2b use(Gross) at(6760,0,740,170) right
  detail Header at(,,7500,200)
    string @s200 use(HeaderString) at(0,20,7500,170) font("Arial Narrow",8,bold)
  detail Space at(,,7500,170)
end

# The fringe benefit listing (PrintPRFringe).
report UNIONFRINGE$REPORT paper(letter) at(500,1500,7500,8135) font("Arial Narrow",8) title("Union Fringe Listing")
  header at(500,500,7500,1000)
    string @d1 use(ReportRunDate) at(0,0,1000,170)
    string @s60 use(COMPANYNAME) at(1500,0,4500,200) center font("Arial",10,bold)
    string @t3 use(ReportRunTime) at(6500,0,1000,170) right
    text "Union Fringe Listing" at(1500,210,4500,200) center font("Arial",10,bold)
    line at(0,630,7500,0) linewidth(10)
    text "Table" at(0,650,1900,160)
    text "Number" at(0,810,450,160)
    text "Name" at(500,810,1400,160)
    text "Fringe" at(2000,650,2700,160)
    text "ID" at(2000,810,230,160) right
    text "Name" at(2260,810,900,160)
    text "Type" at(3170,810,520,160)
    text "Rate" at(3680,810,420,160) right
    text "Paid By" at(4160,810,590,160)
    text "Fringe" at(4750,650,2700,160)
    text "ID" at(4750,810,230,160) right
    text "Name" at(5010,810,900,160)
    text "Type" at(5920,810,520,160)
    text "Rate" at(6430,810,420,160) right
    text "Paid By" at(6910,810,590,160)
    line at(0,985,7500,0) linewidth(10)
  footer at(500,9625,7500,1125)
    text "Key:  NT --  No Tax          Hrs  --  Hours          Amt  --  Amount" at(0,0,5000,170)
    text "Page:" at(0,667,400,160)
    string @n4 pageno at(400,667,500,160)
    string @s100 use(REPORTFOOTERMESSAGE) at(4198,667,3292,160)
  detail Unions across at(,,2000,180)
    string @n_6 use(PRUT:TableID) at(0,0,450,170) right
    string @s30 use(PRUT:Description) at(500,0,1450,170)
  detail Fringes across at(,,2750,180)
    string @n_6 use(FringeID) at(0,0,230,170) right
    string @s20 use(FringeDescription) at(260,0,900,170)
    string @s10 use(FringeType) at(1170,0,520,170)
    string @s8 use(FringeRate) at(1680,0,420,170) right
    string @s12 use(PaidByTax) at(2160,0,590,170)
  detail Space across at(,,2000,180)
  detail BlankLine at(,,7500,180)
end
)TPL")
