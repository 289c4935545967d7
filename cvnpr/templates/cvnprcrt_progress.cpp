// The monthly progress report of "cvnpr$cvnprcrt" (PrintMonthlyProgressReport).
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprcrt_progress, "cvnpr$cvnprcrt", R"TPL(
report P110$REPORT paper(letter) landscape at(300,1500,10400,6500) font("Arial",8) title("Monthly Progress Report")
  header at(300,300,10400,1180)
    string @s100 use(CompanyDateTime) at(0,0,6000,170)
    text "Page:" at(9400,0,500,170) right
    string @n4 pageno at(9900,0,500,170) right
    text "Monthly Progress Report" at(2500,200,5400,260) font("Arial",12,bold) center
    string @s20 use(DateRangeStr) at(2500,460,5400,180) center
    string @s80 use(JQ:ProjectStr) at(0,650,8000,180) font("Arial",9,bold)
    text "Employee Name and Address" name(NameHeading) at(0,980,3000,170) font("Arial",8,bold)
    text "S.S. Number" name(IdHeading) at(3000,980,1100,170) font("Arial",8,bold)
    text "Sex" at(4150,850,400,130) center
    string @s1 use(HdrM) at(4150,980,200,170) center
    string @s1 use(HdrF) at(4350,980,200,170) center
    text "Race" at(4600,850,1000,130) center
    string @s1 use(HdrB) at(4600,980,200,170) center
    string @s1 use(HdrS) at(4800,980,200,170) center
    string @s1 use(HdrA) at(5000,980,200,170) center
    string @s1 use(HdrI) at(5200,980,200,170) center
    string @s1 use(HdrW) at(5400,980,200,170) center
    text "Job Category" at(5700,980,2200,170) font("Arial",8,bold)
    text "Date Of" at(7900,850,800,130) center
    text "Employ" at(7900,980,800,170) center
    text "Total" at(8700,850,800,130) right
    text "Hours" at(8700,980,800,170) right
    text "Hourly Rate" at(9500,980,900,170) right
    line at(0,1160,10400,0) linewidth(10)
  detail DETAIL at(,,10400,180)
    string @s75 use(LOC:AddressLine) at(0,0,3000,170)
    string @s12 use(EQ:SSNDisplay) at(3000,0,1100,170)
    string @s1 use(EQ:M) at(4150,0,200,170) center
    string @s1 use(EQ:F) at(4350,0,200,170) center
    string @s1 use(EQ:B) at(4600,0,200,170) center
    string @s1 use(EQ:S) at(4800,0,200,170) center
    string @s1 use(EQ:A) at(5000,0,200,170) center
    string @s1 use(EQ:I) at(5200,0,200,170) center
    string @s1 use(EQ:W) at(5400,0,200,170) center
    string @s30 use(EQ:CertCode) at(5700,0,2200,170)
    string @d01b use(EQ:HireDate) at(7900,0,800,170) center
    string @n-12.2 use(EQ:THours) at(8700,0,800,170) right
    string @n12.2 use(EQ:HRate) at(9500,0,900,170) right
  detail DATA at(,,10400,180)
    string @s75 use(LOC:AddressLine) at(0,0,3000,170)
    string @s30 use(EQ:CertCode) at(5700,0,2200,170)
    string @n-12.2 use(EQ:THours) at(8700,0,800,170) right
    string @n12.2 use(EQ:HRate) at(9500,0,900,170) right
  detail ADDRESS at(,,10400,180)
    string @s75 use(LOC:AddressLine) at(0,0,3000,170)
    text "." at(3000,0,1100,170)
  detail JOBTOTAL at(,,10400,260)
    line at(5700,10,3800,0) linewidth(10)
    string @s30 use(JobTotalStr) at(5700,40,2200,170) font("Arial",8,bold)
    string @n-14.2 use(JobTHours) at(8500,40,1000,170) right font("Arial",8,bold)
  detail GRANDTOTAL at(,,10400,260)
    text "Grand Total" at(5700,40,2200,170) font("Arial",8,bold)
    string @n-14.2 use(GrandTHours) at(8500,40,1000,170) right font("Arial",8,bold)
  detail PAGEBREAK at(,,10400,0) pageafter
end
)TPL");
