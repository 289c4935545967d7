// The employment utilization reports of "cvnpr$cvnpreeo": the report by employee (P89).
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnpreeo, "cvnpr$cvnpreeo", R"TPL(
report P89$REPORT paper(letter) at(250,1400,8000,8300) font("Arial Narrow",8) title("PrintEEOE")
  header at(250,300,8000,1100)
    string @s40 use(CompanyName) at(0,0,4000,170)
    string @d1 use(RunDate) at(6400,0,800,170) right
    string @t3 use(RunTime) at(7200,0,800,170) right
    text "Monthly Employment Utilization Report by Employee" at(0,200,8000,260) font("Arial Narrow",12,bold) center
    string @s20 use(MOD:HEADING1) at(3800,600,840,300) center wrap font("Arial Narrow",7,bold)
    text "M" at(3800,920,420,170) right
    text "F" at(4220,920,420,170) right
    string @s20 use(MOD:HEADING2) at(4640,600,840,300) center wrap font("Arial Narrow",7,bold)
    text "M" at(4640,920,420,170) right
    text "F" at(5060,920,420,170) right
    string @s20 use(MOD:HEADING3) at(5480,600,840,300) center wrap font("Arial Narrow",7,bold)
    text "M" at(5480,920,420,170) right
    text "F" at(5900,920,420,170) right
    string @s20 use(MOD:HEADING4) at(6320,600,840,300) center wrap font("Arial Narrow",7,bold)
    text "M" at(6320,920,420,170) right
    text "F" at(6740,920,420,170) right
    string @s20 use(MOD:HEADING5) at(7160,600,840,300) center wrap font("Arial Narrow",7,bold)
    text "M" at(7160,920,420,170) right
    text "F" at(7580,920,420,170) right
    text "Employee Name" at(0,920,1700,170) font("Arial Narrow",8,bold)
    text "SSN" name(SSNHeading) at(1700,920,800,170) font("Arial Narrow",8,bold)
    text "Classification" at(2500,920,700,170) font("Arial Narrow",8,bold)
    text "Last Worked" at(3200,920,600,170) font("Arial Narrow",8,bold)
    line at(0,1090,8000,0) linewidth(10)
  footer at(250,9750,8000,1000)
    string @s100 use(LIMIT1) at(0,0,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT2) at(0,160,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT3) at(0,320,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT4) at(0,480,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT5) at(2700,0,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT6) at(2700,160,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT7) at(2700,320,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT8) at(2700,480,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT9) at(5400,0,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT10) at(5400,160,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT11) at(5400,320,2650,150) font("Arial Narrow",6)
    string @s100 use(LIMIT12) at(5400,480,2650,150) font("Arial Narrow",6)
    text "Page:" at(7000,700,500,160) right
    string @n4 pageno at(7500,700,500,160) right
    string @s100 use(REPORTFOOTERMESSAGE) at(0,700,6500,160)
  detail DETAIL at(,,8000,180)
    string @s30 use(PRE:FullName) at(0,0,1700,170)
    string @s11 use(LOC:SSN) at(1700,0,800,170)
    string @s8 use(EMQ:CERTID) at(2500,0,700,170)
    string @d01b use(PRE:LastDateWorked) at(3200,0,600,170)
    string @n-15_.2 use(LOC:Column1) at(3800,0,420,170) right
    string @n-15_.2 use(LOC:Column2) at(4220,0,420,170) right
    string @n-15_.2 use(LOC:Column3) at(4640,0,420,170) right
    string @n-15_.2 use(LOC:Column4) at(5060,0,420,170) right
    string @n-15_.2 use(LOC:Column5) at(5480,0,420,170) right
    string @n-15_.2 use(LOC:Column6) at(5900,0,420,170) right
    string @n-15_.2 use(LOC:Column7) at(6320,0,420,170) right
    string @n-15_.2 use(LOC:Column8) at(6740,0,420,170) right
    string @n-15_.2 use(LOC:Column9) at(7160,0,420,170) right
    string @n-15_.2 use(LOC:Column10) at(7580,0,420,170) right
  detail TOTAL at(,,8000,260)
    line at(3800,10,4200,0) linewidth(10)
    text "Total:" at(3000,40,700,170) font("Arial Narrow",8,bold) right
    string @n-15_.2 use(LOC:Total1) at(3800,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total2) at(4220,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total3) at(4640,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total4) at(5060,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total5) at(5480,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total6) at(5900,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total7) at(6320,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total8) at(6740,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total9) at(7160,40,420,170) right font("Arial Narrow",8,bold)
    string @n-15_.2 use(LOC:Total10) at(7580,40,420,170) right font("Arial Narrow",8,bold)
end
)TPL");
