// Report templates of the check source module "cvnpr$cvnprcheck": the check layouts, one report per
// check stock. Every page is 8.5 by 7 in and holds one check-print row: its stub and its check, void
// check or direct-deposit voucher face, at the places the stock's pre-printed form expects. The
// bands are printed by name by the check layout frame (cvnpr/checks/check_layout.cpp); names in
// capitals are the layout's own values, PRCP: the check-print row, PRE: the employee.
#include "platform/report/template.h"

CVN_REPORT_TEMPLATES(cvnprcheck_layouts, "cvnpr$cvnprcheck", R"TPL(
# 9000 and 9000M: stub above the check (3.5 + 3 in)
report P70$REPORT paper(8500,7000) at(0,0,8500,7000) font("Courier",10)
  detail STUB at(0,0,8500,3500) font("Arial Narrow",10)
    line at(365,2135,2698,0) linewidth(10)
    line at(365,2156,2698,0) linewidth(10)
    string @s15 use(?PRCP:CheckNumber) at(6833,0,1125,167)
    string @N9.2b use(?PRCP:RegularHoursWTD) at(52,531,630,167) right
    string @n9.2b use(?LOC:REGRATE) at(1427,531,630,167) right
    string @n12.2b use(?REGEARNINGS) at(2063,531,840,167) right
    string @n-10.2 use(?PRCP:NonTaxableWTD) at(5333,531,700,167) right
    string @n-10.2 use(?PRCP:TaxableWTD) at(6375,531,700,167) right
    string @d1 use(?PRCP:PeriodEndDate) at(7417,531,700,167)
    string @n9.2b use(?PRCP:OvertimeHoursWTD) at(740,708,630,167) right
    string @n9.2b use(?LOC:OVTRATE) at(1427,708,630,167) right
    string @n12.2b use(?OVTEARNINGS) at(3042,708,840,167) right
    text "YTD:" at(4938,708,580,167)
    string @n-10.2 use(?PRCP:NonTaxableYTD) at(5333,708,700,167) right
    string @n-10.2 use(?PRCP:TaxableYTD) at(6375,708,700,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(7083,1042,840,167) right
    text "Ded. 1-3" at(3563,1510,900,167)
    text "Ded. 4-6" at(4583,1510,900,167)
    text "Ded. 7-9" at(5583,1510,900,167)
    text "Ded. 10-12" at(6458,1510,1060,167)
    string @n-10.2 use(?PRCP:FicaWTD) at(365,1698,700,167) right
    string @n-10.2 use(?PRCP:FedTaxWTD) at(1344,1698,700,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2333,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(3313,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(5333,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(6375,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4333,1719,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3313,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(4333,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(5333,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(6375,1885,700,167) right
    text "Year-to-Date" at(1344,2073,1220,167)
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3313,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(4333,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(5333,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2073,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(365,2260,700,167) right
    string @n-10.2 use(?PRCP:FedTaxYTD) at(1344,2260,700,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2333,2260,700,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(7167,2260,770,167) right
    string @s60 use(?PRCP:EmpNameNumberSSN) at(573,2844,2604,167)
    text "Local W/H:" at(3542,2844,1060,167)
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(4333,2844,700,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7083,2844,840,167) right
    string @s200 use(?PRCP:PaycheckMessage) at(3542,3031,4573,167)
  detail MULTIRATESTUB at(0,0,8500,3500) font("Arial Narrow",10)
    line at(365,2135,2698,0) linewidth(10)
    line at(365,2156,2698,0) linewidth(10)
    string @s15 use(?PRCP:CheckNumber) at(6833,0,1125,167)
    string @n-9.2B use(?REGHOURS1) at(52,531,630,167) right
    string @n-9.2B use(?OVTHOURS1) at(760,531,583,167) right
    string @n9.2B use(?RATE1) at(1438,531,630,167) right
    string @n-13.2B use(?REGEARNINGS1) at(2063,531,910,167) right
    string @n-13.2B use(?OVTEARNINGS1) at(2990,531,910,167) right
    text "Taxable:" at(4177,531,900,167)
    string @n-10.2 use(?PRCP:TaxableWTD) at(5333,531,700,167) right
    string @d1 use(?PRCP:PeriodEndDate) at(7417,531,700,167)
    string @n-9.2B use(?REGHOURS2) at(52,688,630,167) right
    string @n-9.2B use(?OVTHOURS2) at(740,688,630,167) right
    string @n9.2B use(?RATE2) at(1427,688,630,167) right
    string @n-13.2B use(?REGEARNINGS2) at(2063,688,910,167) right
    string @n-13.2B use(?OVTEARNINGS2) at(2990,688,910,167) right
    text "Non-Taxable:" at(4167,708,1220,167)
    string @n-10.2 use(?PRCP:NonTaxableWTD) at(5333,708,700,167) right
    string @n-9.2B use(?REGHOURS3) at(52,854,630,167) right
    string @n-9.2B use(?OVTHOURS3) at(740,854,630,167) right
    string @n9.2B use(?RATE3) at(1427,854,630,167) right
    string @n-13.2B use(?REGEARNINGS3) at(2063,854,910,167) right
    string @n-13.2B use(?OVTEARNINGS3) at(2990,854,910,167) right
    string @n-9.2B use(?REGHOURS4) at(52,1021,630,167) right
    string @n-9.2B use(?OVTHOURS4) at(740,1021,630,167) right
    string @n9.2B use(?RATE4) at(1427,1021,630,167) right
    string @n-13.2B use(?REGEARNINGS4) at(2063,1021,910,167) right
    string @n-13.2B use(?OVTEARNINGS4) at(2990,1021,910,167) right
    text "W-T-D:" at(6354,1042,740,167)
    string @n12.2 use(?PRCP:TotalPayWTD) at(7083,1042,840,167) right
    string @n-9.2B use(?REGHOURS5) at(52,1177,630,167) right
    string @n-9.2B use(?OVTHOURS5) at(740,1177,630,167) right
    string @n9.2B use(?RATE5) at(1427,1177,630,167) right
    string @n-13.2B use(?REGEARNINGS5) at(2063,1177,910,167) right
    string @n-13.2b use(?OVTEARNINGS5) at(2990,1177,910,167) right
    text "Y-T-D:" at(6354,1177,740,167)
    string @n12.2 use(?PRCP:TotalPayYTD) at(7083,1177,840,167) right
    text "Ded. 1-3" at(3563,1510,900,167)
    text "Ded. 4-6" at(4583,1510,900,167)
    text "Ded. 7-9" at(5583,1510,900,167)
    text "Ded. 10-12" at(6458,1510,1060,167)
    string @n-10.2 use(?PRCP:FicaWTD) at(365,1698,700,167) right
    string @n-10.2 use(?PRCP:FedTaxWTD) at(1344,1698,700,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2333,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(3313,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(5333,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(6375,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4333,1719,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3313,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(4333,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(5333,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(6375,1885,700,167) right
    text "Year-to-Date" at(1344,2073,1220,167)
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3313,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(4333,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(5333,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2073,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(365,2260,700,167) right
    string @n-10.2 use(?PRCP:FedTaxYTD) at(1344,2260,700,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2333,2260,700,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(7167,2260,770,167) right
    string @s60 use(?PRCP:EmpNameNumberSSN) at(573,2844,2906,167)
    text "Local W/H:" at(3542,2844,1060,167)
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(4333,2844,700,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7083,2844,840,167) right
    string @s200 use(?PRCP:PaycheckMessage) at(3542,3031,4573,167)
  detail CHECK at(0,0,8500,3000) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6458,635,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(1292,1063,7208,200)
    string @d1 use(?PRCP:CheckDate) at(4365,1469,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6552,1469,1190,200) right
    string @s40 use(?PRCP:FullName) at(1281,1854,3750,200)
    string @s40 use(?PRCP:Address1) at(1281,2031,3750,200)
    string @s40 use(?PRCP:Address2) at(1281,2208,3750,200)
    string @s40 use(?PRCP:Address3) at(1281,2375,3802,200)
  detail VOIDCHECK at(0,0,8500,3000) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6458,635,1125,200)
    text "VOID**VOID**VOID**VOID**" at(1281,823,2180,200)
    string @d1 use(?PRCP:CheckDate) at(4365,1469,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6552,1469,1190,200) right
    string @s40 use(?PRCP:FullName) at(1281,1854,3750,200)
    string @s40 use(?PRCP:Address1) at(1281,2031,3750,200)
    string @s40 use(?PRCP:Address2) at(1281,2208,3750,200)
    string @s40 use(?PRCP:Address3) at(1281,2375,3802,200)
  detail DDEPCHECK at(0,0,8500,3000) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(0,115,3844,200)
    string @s60 use(?COLINE1) at(271,313,3333,200)
    string @s60 use(?COLINE2) at(271,448,3333,200)
    string @s60 use(?COLINE3) at(271,583,3333,200)
    string @s15 use(?PRCP:CheckNumber) at(6458,635,1125,200)
    string @s60 use(?COLINE4) at(271,719,3333,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(1281,1063,3620,200)
    string @d1 use(?PRCP:CheckDate) at(4365,1469,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6552,1469,1190,200) right
    string @s40 use(?PRCP:FullName) at(1281,1854,3750,200)
    text "**** Non-Negotiable ****" at(5333,1875,2180,200)
    string @s40 use(?PRCP:Address1) at(1281,2031,3750,200)
    string @s40 use(?PRCP:Address2) at(1281,2208,3750,200)
    string @s40 use(?PRCP:Address3) at(1281,2375,3802,200)
  detail SPACE at(0,0,8500,167)
    text "" at(0,0,100,167)
end

# 9001: stub above the check
report P89$REPORT paper(8500,7000) at(0,0,8500,7000) font("Courier",10)
  detail STUB at(0,0,8500,3333) font("Arial Narrow",10)
    string @s15 use(?PRCP:CheckNumber) at(5302,156,1125,167)
    text "RATES" at(3844,344,660,167)
    string @n_7 use(?PRE:EmployeeID) at(260,698,333,167) right
    string @N9.2b use(?PRCP:RegularHoursWTD) at(729,698,630,167) right
    string @n9.2b use(?PRCP:OvertimeHoursWTD) at(1438,698,630,167) right
    string @n9.2b use(?PRCP:PremiumHoursWTD) at(2125,698,630,167) right
    string @n9.2b use(?PRE:RegularRate) at(3740,698,630,167) right
    string @s10 use(?PREMIUM) at(6573,865,750,167)
    string @n9.2b use(?PRE:OvertimeRate) at(3740,1000,630,167) right
    string @n12.2b use(?PRCP:NonTaxableWTD) at(5365,1000,840,167) right
    string @n9.2b use(?PRE:PremiumRate) at(6448,1000,630,167) right
    string @n12.2b use(?PRCP:TotalPayWTD) at(7313,1000,840,167) right
    string @p###-##-####p use(?PRE:SSN) at(313,1042,770,167)
    string @s6 use(?PRCP:DeductionName1) at(4208,1573,625,167)
    string @s6 use(?PRCP:DeductionName2) at(4969,1573,625,167)
    string @s6 use(?PRCP:DeductionName3) at(5729,1573,625,167)
    string @s6 use(?PRCP:DeductionName4) at(6500,1573,625,167)
    string @n-10.2b use(?PRCP:FicaWTD) at(313,1698,700,167) right
    string @n-10.2b use(?PRCP:StateTaxWTD) at(1146,1698,700,167) right
    string @n-10.2b use(?PRCP:LocalTaxWTD) at(1990,1698,700,167) right
    string @n-10.2b use(?PRCP:Deduction1WTD) at(4208,1698,700,167) right
    string @n-10.2b use(?PRCP:Deduction2WTD) at(4969,1698,700,167) right
    string @n-10.2b use(?PRCP:Deduction3WTD) at(5729,1698,700,167) right
    string @n-10.2b use(?PRCP:Deduction4WTD) at(6500,1698,700,167) right
    string @n-11.2b use(?PRCP:TotalDeductionsWTD) at(7354,1698,770,167) right
    string @s6 use(?PRCP:DeductionName5) at(3458,1885,625,167)
    string @s6 use(?PRCP:DeductionName6) at(4208,1885,625,167)
    string @s6 use(?PRCP:DeductionName7) at(4969,1885,625,167)
    string @s6 use(?PRCP:DeductionName8) at(5729,1885,625,167)
    string @s6 use(?PRCP:DeductionName9) at(6500,1885,625,167)
    string @n-10.2b use(?PRCP:FedTaxWTD) at(313,2000,700,167) right
    string @n-10.2b use(?PRCP:Deduction5WTD) at(3458,2021,700,167) right
    string @n-10.2b use(?PRCP:Deduction6WTD) at(4208,2021,700,167) right
    string @n-10.2b use(?PRCP:Deduction7WTD) at(4969,2021,700,167) right
    string @n-10.2b use(?PRCP:Deduction8WTD) at(5729,2021,700,167) right
    string @n-10.2b use(?PRCP:Deduction9WTD) at(6500,2021,700,167) right
    string @n12.2b use(?PRCP:TotalPayYTD) at(375,2667,840,167) right
    string @n-10.2b use(?PRCP:FicaYTD) at(1531,2667,700,167) right
    string @n-10.2b use(?PRCP:FedTaxYTD) at(2500,2667,700,167) right
    string @n-10.2b use(?PRCP:StateTaxYTD) at(3542,2667,700,167) right
    string @n-10.2b use(?PRCP:LocalTaxYTD) at(5344,2667,700,167) right
    string @d1b use(?PRCP:PeriodEndDate) at(6417,2667,700,167)
    string @n12.2b use(?PRCP:NetPayWTD) at(7302,2667,840,167) right
    string @s200 use(?PRCP:PaycheckMessage) at(260,2938,7479,167)
  detail CHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6750,1156,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(1042,1677,7396,200)
    string @d1 use(?PRCP:CheckDate) at(6625,490,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(5260,1531,1360,200) right
    string @s40 use(?PRCP:FullName) at(1031,2125,3750,200)
    string @s40 use(?PRCP:Address1) at(1031,2302,3750,200)
    string @s40 use(?PRCP:Address2) at(1031,2479,3750,200)
    string @s40 use(?PRCP:Address3) at(1031,2646,3802,200)
  detail VOIDCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6427,906,1125,200)
    text "VOID**VOID**VOID**VOID**" at(1031,1625,2260,200)
    string @d1 use(?PRCP:CheckDate) at(7073,438,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(5292,1531,1360,200) right
    string @s40 use(?PRCP:FullName) at(1031,2125,3750,200)
    string @s40 use(?PRCP:Address1) at(1031,2302,3750,200)
    string @s40 use(?PRCP:Address2) at(1031,2479,3750,200)
    string @s40 use(?PRCP:Address3) at(1031,2646,3802,200)
  detail DDEPCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(0,198,3844,200)
    string @s60 use(?COLINE1) at(271,396,3333,200)
    string @s60 use(?COLINE2) at(271,531,3333,200)
    string @s60 use(?COLINE3) at(271,667,3333,200)
    string @s60 use(?COLINE4) at(271,802,3333,200)
    string @s15 use(?PRCP:CheckNumber) at(6427,906,1125,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(1031,1677,3880,200)
    string @d1 use(?PRCP:CheckDate) at(7073,438,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(5292,1531,1360,200) right
    string @s40 use(?PRCP:FullName) at(1031,2125,3750,200)
    string @s40 use(?PRCP:Address1) at(1031,2302,3750,200)
    string @s40 use(?PRCP:Address2) at(1031,2479,3750,200)
    string @s40 use(?PRCP:Address3) at(1031,2646,3802,200)
    text "**** Non-Negotiable ****" at(5146,2646,2260,200)
  detail SPACE at(0,0,8500,167)
    text "" at(0,0,100,167)
end

# 9002: check above the stub
report P108$REPORT paper(8500,7000) at(0,0,8500,7000) font("Courier",10)
  detail STUB at(0,0,8500,2979) font("Arial Narrow",10)
    string @n9.2 use(?PRCP:RegularHoursWTD) at(271,0,630,167) right
    string @N-9.2 use(?PRE:RegularRate) at(927,0,630,167) right
    text "Regular" at(1323,0,820,167)
    string @s30 use(?PRCP:FullName) at(4844,146,2250,167)
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(271,292,630,167) right
    string @n-9.2 use(?PRE:OvertimeRate) at(927,292,630,167) right
    text "Overtime" at(1323,292,900,167)
    text "Taxable Gross" at(1323,646,1300,167)
    string @n12.2 use(?PRCP:TaxableWTD) at(2740,646,840,167) right
    string @s15 use(?PRCP:CheckNumber) at(4302,823,1125,167)
    string @d1 use(?PRCP:CheckDate) at(5250,823,700,167)
    string @p###-##-####p use(?PRE:SSN) at(6083,823,770,167)
    text "Non-Taxable Income" at(1323,1000,1700,167)
    string @n12.2 use(?PRCP:NonTaxableWTD) at(2740,1000,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(6531,1333,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(2740,1354,840,167) right
    text "Locl.Tx" at(4344,1823,820,167)
    string @s6 use(?PRCP:DeductionName1) at(5125,1823,450,167)
    string @s6 use(?PRCP:DeductionName2) at(6000,1823,450,167)
    text "Other" at(7000,1823,660,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(1396,2156,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(2396,2156,700,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(3281,2156,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(4083,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(4927,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(5802,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(6646,2156,700,167) right
    text "Local.Tx" at(5792,2500,900,167)
    text "Total Ded" at(6927,2500,980,167)
    string @n12.2 use(?PRCP:TotalPayYTD) at(1708,2833,840,167) right
    string @n-10.2 use(?PRCP:FedTaxYTD) at(2792,2833,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(3698,2833,700,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(4583,2833,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(5604,2833,700,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6729,2833,770,167) right
  detail CHECK at(0,0,8500,3917) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(3823,1031,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(1167,2354,7333,200)
    string @d1 use(?PRCP:CheckDate) at(6125,1031,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(5698,2073,1360,200) right
    string @s40 use(?PRCP:FullName) at(1167,1542,3750,200)
    string @s40 use(?PRCP:Address1) at(1167,1719,3750,200)
    string @s40 use(?PRCP:Address2) at(1167,1896,3750,200)
    string @s40 use(?PRCP:Address3) at(1167,2063,3802,200)
  detail VOIDCHECK at(0,0,8500,3917) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(3823,1031,1125,200)
    text "VOID**VOID**VOID**VOID**" at(1167,2354,2260,200)
    string @d1 use(?PRCP:CheckDate) at(6125,1031,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(5698,2073,1360,200) right
    string @s40 use(?PRCP:FullName) at(1167,1542,3750,200)
    string @s40 use(?PRCP:Address1) at(1167,1719,3750,200)
    string @s40 use(?PRCP:Address2) at(1167,1896,3750,200)
    string @s40 use(?PRCP:Address3) at(1167,2063,3802,200)
  detail DDEPCHECK at(0,0,8500,3917) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(0,198,3844,200)
    string @s60 use(?COLINE1) at(271,396,3333,200)
    string @s60 use(?COLINE2) at(271,531,3333,200)
    string @s60 use(?COLINE3) at(271,667,3333,200)
    string @s60 use(?COLINE4) at(271,802,3333,200)
    string @s15 use(?PRCP:CheckNumber) at(3823,1031,1125,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(1229,2354,3880,200)
    string @d1 use(?PRCP:CheckDate) at(6125,1031,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(5698,2073,1360,200) right
    string @s40 use(?PRCP:FullName) at(1229,1542,3750,200)
    string @s40 use(?PRCP:Address1) at(1229,1719,3750,200)
    string @s40 use(?PRCP:Address2) at(1229,1896,3750,200)
    string @s40 use(?PRCP:Address3) at(1229,2063,3802,200)
    text "**** Non-Negotiable ****" at(4844,2438,2260,200)
  detail SPACE at(0,0,8500,167)
    text "" at(0,0,100,167)
end

# 9004M: stub with twelve pay lines above the check
report P185$REPORT paper(8500,7000) at(0,0,8500,7000) font("Courier",10)
  detail STUB at(0,0,8500,3333) font("Arial Narrow",10)
    string @s40 use(?PRCP:FullName) at(260,52,3000,167)
    string @p###-##-####p use(?PRE:SSN) at(3594,52,760,167)
    string @d1 use(?PRCP:PeriodEndDate) at(5688,52,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6635,52,1125,167)
    string @s100 use(?PRCP:RateDefinition1) at(260,552,3219,167)
    string @n$9.3B use(?PRCP:Rate1) at(1073,552,630,167) right
    string @n-9.2B use(?PRCP:Hours1) at(1594,552,630,167) right
    string @n-12.2B use(?PRCP:Pay1) at(2521,552,840,167) right
    text "FEDERAL" at(5417,552,820,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(6427,552,700,167) right
    string @n-10.2 use(?PRCP:FedTaxYTD) at(7615,552,700,167) right
    string @s100 use(?PRCP:RateDefinition2) at(260,740,3219,167)
    string @n$9.3B use(?PRCP:Rate2) at(1073,740,630,167) right
    string @n-9.2B use(?PRCP:Hours2) at(1594,740,630,167) right
    string @n-12.2B use(?PRCP:Pay2) at(2521,740,840,167) right
    text "STATE" at(5573,740,660,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(6427,740,700,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(7615,740,700,167) right
    string @s100 use(?PRCP:RateDefinition3) at(260,927,3219,167)
    string @n$9.3B use(?PRCP:Rate3) at(1073,927,630,167) right
    string @n-9.2B use(?PRCP:Hours3) at(1594,927,630,167) right
    string @n-12.2B use(?PRCP:Pay3) at(2521,927,840,167) right
    text "LOCAL" at(5573,927,660,167)
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(6427,927,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(7615,927,700,167) right
    string @s100 use(?PRCP:RateDefinition4) at(260,1115,3219,167)
    string @n$9.3B use(?PRCP:Rate4) at(1073,1115,630,167) right
    string @n-9.2B use(?PRCP:Hours4) at(1594,1115,630,167) right
    string @n-12.2B use(?PRCP:Pay4) at(2521,1115,840,167) right
    text "FICA" at(5677,1115,580,167)
    string @n-10.2 use(?PRCP:FicaWTD) at(6427,1115,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(7615,1115,700,167) right
    string @s100 use(?PRCP:RateDefinition5) at(260,1313,3219,167)
    string @n$9.3B use(?PRCP:Rate5) at(1073,1313,630,167) right
    string @n-9.2B use(?PRCP:Hours5) at(1594,1313,630,167) right
    string @n-12.2B use(?PRCP:Pay5) at(2521,1313,840,167) right
    string @s6 use(?PRCP:DeductionName1) at(5510,1313,450,167)
    string @n-10.2B use(?PRCP:Deduction1WTD) at(6427,1313,700,167) right
    string @n-10.2B use(?PRCP:Deduction1YTD) at(7615,1313,700,167) right
    string @s100 use(?PRCP:RateDefinition6) at(260,1490,3219,167)
    string @n$9.3B use(?PRCP:Rate6) at(1073,1490,630,167) right
    string @n-9.2B use(?PRCP:Hours6) at(1594,1490,630,167) right
    string @n-12.2B use(?PRCP:Pay6) at(2521,1490,840,167) right
    string @s6 use(?PRCP:DeductionName2) at(5510,1490,450,167)
    string @n-10.2B use(?PRCP:Deduction2WTD) at(6427,1490,700,167) right
    string @n-10.2B use(?PRCP:Deduction2YTD) at(7615,1490,700,167) right
    string @s100 use(?PRCP:RateDefinition7) at(260,1677,3219,167)
    string @n$9.3B use(?PRCP:Rate7) at(1073,1677,630,167) right
    string @n-9.2B use(?PRCP:Hours7) at(1594,1677,630,167) right
    string @n-12.2B use(?PRCP:Pay7) at(2521,1677,840,167) right
    string @s6 use(?PRCP:DeductionName3) at(5510,1677,450,167)
    string @n-10.2B use(?PRCP:Deduction3WTD) at(6427,1677,700,167) right
    string @n-10.2B use(?PRCP:Deduction3YTD) at(7615,1677,700,167) right
    string @s100 use(?PRCP:RateDefinition8) at(260,1865,3219,167)
    string @n$9.3B use(?PRCP:Rate8) at(1073,1865,630,167) right
    string @n-9.2B use(?PRCP:Hours8) at(1594,1865,630,167) right
    string @n-12.2B use(?PRCP:Pay8) at(2521,1865,840,167) right
    string @s6 use(?PRCP:DeductionName4) at(5510,1865,450,167)
    string @n-10.2B use(?PRCP:Deduction4WTD) at(6427,1865,700,167) right
    string @n-10.2B use(?PRCP:Deduction4YTD) at(7615,1865,700,167) right
    string @s100 use(?PRCP:RateDefinition9) at(260,2052,3219,167)
    string @n$9.3B use(?PRCP:Rate9) at(1073,2052,630,167) right
    string @n-9.2B use(?PRCP:Hours9) at(1594,2052,630,167) right
    string @n-12.2B use(?PRCP:Pay9) at(2521,2052,840,167) right
    string @s6 use(?PRCP:DeductionName5) at(5510,2052,450,167)
    string @n-10.2B use(?PRCP:Deduction5WTD) at(6427,2052,700,167) right
    string @n-10.2B use(?PRCP:Deduction5YTD) at(7615,2052,700,167) right
    string @s100 use(?PRCP:RateDefinition10) at(260,2240,3219,167)
    string @n$9.3B use(?PRCP:Rate10) at(1073,2240,630,167) right
    string @n-9.2B use(?PRCP:Hours10) at(1594,2240,630,167) right
    string @n-12.2B use(?PRCP:Pay10) at(2521,2240,840,167) right
    string @s6 use(?PRCP:DeductionName6) at(5510,2240,450,167)
    string @n-10.2B use(?PRCP:Deduction6WTD) at(6427,2240,700,167) right
    string @n-10.2B use(?PRCP:Deduction6YTD) at(7615,2240,700,167) right
    string @s100 use(?PRCP:RateDefinition11) at(260,2427,3219,167)
    string @n$9.3B use(?PRCP:Rate11) at(1073,2427,630,167) right
    string @n-9.2B use(?PRCP:Hours11) at(1594,2427,630,167) right
    string @n-12.2B use(?PRCP:Pay11) at(2521,2427,840,167) right
    string @s6 use(?PRCP:DeductionName7) at(5510,2427,450,167)
    string @n-10.2B use(?PRCP:Deduction7WTD) at(6427,2427,700,167) right
    string @n-10.2B use(?PRCP:Deduction7YTD) at(7615,2427,700,167) right
    string @s100 use(?PRCP:RateDefinition12) at(260,2625,3219,167)
    string @n$9.3B use(?PRCP:Rate12) at(1073,2625,630,167) right
    string @n-9.2B use(?PRCP:Hours12) at(1594,2625,630,167) right
    string @n-12.2B use(?PRCP:Pay12) at(2521,2625,840,167) right
    string @s6 use(?PRCP:DeductionName8) at(5510,2625,450,167)
    string @n-10.2B use(?PRCP:Deduction8WTD) at(6427,2625,700,167) right
    string @n-10.2B use(?PRCP:Deduction8YTD) at(7615,2625,700,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(1500,2885,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(2740,2885,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(3917,2885,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5104,2885,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6365,2885,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7500,2885,840,167) right
  detail CHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6427,333,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(1375,1271,7125,200)
    string @d1 use(?PRCP:CheckDate) at(5885,854,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6625,854,1360,200) right
    string @s40 use(?PRCP:FullName) at(1365,1865,3750,200)
    string @s40 use(?PRCP:Address1) at(1365,2042,3750,200)
    string @s40 use(?PRCP:Address2) at(1365,2219,3750,200)
    string @s40 use(?PRCP:Address3) at(1365,2385,3802,200)
  detail VOIDCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6427,333,1125,200)
    text "VOID**VOID**VOID**VOID**" at(1365,1177,2260,200)
    string @d1 use(?PRCP:CheckDate) at(5885,854,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6625,854,1360,200) right
    string @s40 use(?PRCP:FullName) at(1365,1865,3750,200)
    string @s40 use(?PRCP:Address1) at(1365,2042,3750,200)
    string @s40 use(?PRCP:Address2) at(1365,2219,3750,200)
    string @s40 use(?PRCP:Address3) at(1365,2385,3802,200)
  detail DDEPCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(0,198,3844,200)
    string @s60 use(?COLINE1) at(271,396,3333,200)
    string @s60 use(?COLINE2) at(271,531,3333,200)
    string @s60 use(?COLINE3) at(271,667,3333,200)
    string @s60 use(?COLINE4) at(271,802,3333,200)
    string @s15 use(?PRCP:CheckNumber) at(6427,333,1125,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(1365,1177,3880,200)
    string @d1 use(?PRCP:CheckDate) at(5885,854,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6625,854,1360,200) right
    string @s40 use(?PRCP:FullName) at(1365,1865,3750,200)
    string @s40 use(?PRCP:Address1) at(1365,2042,3750,200)
    string @s40 use(?PRCP:Address2) at(1365,2219,3750,200)
    string @s40 use(?PRCP:Address3) at(1365,2385,3802,200)
    text "**** Non-Negotiable ****" at(5479,2417,2260,200)
  detail SPACE at(0,0,8500,167)
    text "" at(0,0,100,167)
end

# 9020: stub (plain or with premium hours) above the check
report P127$REPORT paper(8500,7000) at(0,0,8500,7000) font("Courier",10)
  detail STUB at(0,0,8500,3333) font("Arial Narrow",10)
    box at(365,219,7760,198) linewidth(10)
    line at(937,635,1550,0) linewidth(10)
    line at(2760,635,3313,0) linewidth(10)
    line at(6292,635,800,0) linewidth(10)
    line at(937,667,1550,0) linewidth(10)
    line at(2760,667,3313,0) linewidth(10)
    line at(6292,667,800,0) linewidth(10)
    line at(2656,1396,4450,0) linewidth(10)
    line at(2656,1427,4450,0) linewidth(10)
    text "PERIOD ENDING:" at(448,427,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1927,427,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6635,427,1125,167)
    text "HOURS" at(1510,573,660,167)
    text "PAY" at(4396,573,500,167)
    text "TOTAL" at(6521,573,660,167)
    text "REGULAR" at(990,729,820,167)
    text "OVERTIME" at(1885,729,900,167)
    text "TAXABLE" at(3000,729,820,167)
    text "NON-TAX." at(4229,729,900,167)
    text "TOTAL" at(5688,729,660,167)
    text "DEDUCTIONS" at(6323,729,1060,167)
    text "NET" at(7719,729,500,167)
    text "WK:" at(448,938,500,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(948,938,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1885,938,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2760,938,840,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(4031,938,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5313,938,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6385,938,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7208,938,840,167) right
    text "YD:" at(448,1135,500,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(948,1135,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1885,1135,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(2760,1135,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(4031,1135,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5313,1135,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6385,1135,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7208,1135,840,167) right
    text "WITHOLDING TAXES" at(1156,1333,1540,167)
    text "STANDARD DEDUCTIONS" at(4052,1333,1780,167)
    text "FEDERAL" at(1063,1490,820,167)
    text "FICA" at(2208,1490,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2792,1490,450,167)
    string @s6 use(?PRCP:DeductionName2) at(3563,1490,450,167)
    string @s6 use(?PRCP:DeductionName3) at(4333,1490,450,167)
    string @s6 use(?PRCP:DeductionName4) at(5104,1490,450,167)
    string @s6 use(?PRCP:DeductionName5) at(5875,1490,450,167)
    string @s6 use(?PRCP:DeductionName6) at(6646,1490,450,167)
    text "WK:" at(448,1698,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(958,1698,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1844,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2594,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3365,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4135,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4906,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5677,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6448,1698,700,167) right
    text "YD:" at(448,1875,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(958,1875,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1844,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2594,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3365,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4135,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4906,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5677,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6448,1875,700,167) right
    text "STATE" at(1219,2063,660,167)
    text "LOCAL" at(2104,2063,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2792,2063,450,167)
    string @s6 use(?PRCP:DeductionName8) at(3563,2063,450,167)
    string @s6 use(?PRCP:DeductionName9) at(4333,2063,450,167)
    string @s6 use(?PRCP:DeductionName10) at(5104,2063,450,167)
    string @s6 use(?PRCP:DeductionName11) at(5875,2063,450,167)
    string @s6 use(?PRCP:DeductionName12) at(6646,2063,450,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7583,2063,375,167)
    text "WK:" at(448,2250,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(958,2250,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1844,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2594,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3365,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4135,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4906,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5677,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6448,2250,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7323,2250,700,167) right
    text "YD:" at(448,2417,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(958,2417,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1844,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2594,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3365,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4135,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4906,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5677,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6448,2417,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7323,2417,700,167) right
    string @d1 use(?PRCP:CheckDate) at(271,2771,700,167)
    text "EMPLOYEE:" at(3792,2771,980,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(4646,2771,3583,167)
  detail PREMIUMSTUB at(0,0,8500,3333) font("Arial Narrow",10)
    box at(365,208,7760,198) linewidth(10)
    line at(937,635,2275,0) linewidth(10)
    line at(3365,635,2700,0) linewidth(10)
    line at(6292,635,800,0) linewidth(10)
    line at(937,667,2275,0) linewidth(10)
    line at(3365,667,2700,0) linewidth(10)
    line at(6292,667,800,0) linewidth(10)
    line at(2656,1396,4450,0) linewidth(10)
    line at(2656,1427,4450,0) linewidth(10)
    text "PERIOD ENDING:" at(448,427,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1927,427,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6635,427,1125,167)
    text "HOURS" at(1979,573,660,167)
    text "PAY" at(4698,573,500,167)
    text "TOTAL" at(6521,573,660,167)
    text "REGULAR" at(990,729,820,167)
    text "OVERTIME" at(1885,729,900,167)
    text "PREMIUM" at(2688,729,820,167)
    text "TAXABLE" at(3604,729,820,167)
    text "NON-TAX." at(4531,729,900,167)
    text "TOTAL" at(5688,729,660,167)
    text "DEDUCTIONS" at(6323,729,1060,167)
    text "NET" at(7719,729,500,167)
    text "WK:" at(448,938,500,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(948,938,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1885,938,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursWTD) at(2635,938,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(3365,938,840,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(4333,938,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5313,938,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6385,938,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7208,938,840,167) right
    text "YD:" at(448,1135,500,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(948,1135,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1885,1135,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2635,1135,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(3365,1135,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(4333,1135,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5313,1135,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6385,1135,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7208,1135,840,167) right
    text "WITHOLDING TAXES" at(1156,1333,1540,167)
    text "STANDARD DEDUCTIONS" at(4052,1333,1780,167)
    text "FEDERAL" at(1063,1490,820,167)
    text "FICA" at(2208,1490,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2792,1490,450,167)
    string @s6 use(?PRCP:DeductionName2) at(3563,1490,450,167)
    string @s6 use(?PRCP:DeductionName3) at(4333,1490,450,167)
    string @s6 use(?PRCP:DeductionName4) at(5104,1490,450,167)
    string @s6 use(?PRCP:DeductionName5) at(5875,1490,450,167)
    string @s6 use(?PRCP:DeductionName6) at(6646,1490,450,167)
    text "WK:" at(448,1698,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(958,1698,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1844,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2594,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3365,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4135,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4906,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5677,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6448,1698,700,167) right
    text "YD:" at(448,1875,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(958,1875,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1844,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2594,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3365,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4135,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4906,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5677,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6448,1875,700,167) right
    text "STATE" at(1219,2063,660,167)
    text "LOCAL" at(2104,2063,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2792,2063,450,167)
    string @s6 use(?PRCP:DeductionName8) at(3563,2063,450,167)
    string @s6 use(?PRCP:DeductionName9) at(4333,2063,450,167)
    string @s6 use(?PRCP:DeductionName10) at(5104,2063,450,167)
    string @s6 use(?PRCP:DeductionName11) at(5875,2063,450,167)
    string @s6 use(?PRCP:DeductionName12) at(6646,2063,450,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7583,2063,375,167)
    text "WK:" at(448,2250,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(958,2250,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1844,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2594,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3365,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4135,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4906,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5677,2250,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6448,2250,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7323,2250,700,167) right
    text "YD:" at(448,2417,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(958,2417,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1844,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2594,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3365,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4135,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4906,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5677,2417,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6448,2417,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7323,2417,700,167) right
    string @d1 use(?PRCP:CheckDate) at(271,2771,700,167)
    text "EMPLOYEE:" at(3792,2771,980,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(4646,2771,3583,167)
  detail CHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6427,792,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(958,1229,7396,200)
    string @d1 use(?PRCP:CheckDate) at(4292,1583,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6323,1583,1360,200) right
    string @s40 use(?PRCP:FullName) at(958,1927,3750,200)
    string @s40 use(?PRCP:Address1) at(958,2104,3750,200)
    string @s40 use(?PRCP:Address2) at(958,2281,3750,200)
    string @s40 use(?PRCP:Address3) at(958,2448,3802,200)
  detail VOIDCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6427,792,1125,200)
    text "VOID**VOID**VOID**VOID**" at(958,865,2260,200)
    string @d1 use(?PRCP:CheckDate) at(4292,1583,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6323,1583,1360,200) right
    string @s40 use(?PRCP:FullName) at(958,1927,3750,200)
    string @s40 use(?PRCP:Address1) at(958,2104,3750,200)
    string @s40 use(?PRCP:Address2) at(958,2281,3750,200)
    string @s40 use(?PRCP:Address3) at(958,2448,3802,200)
  detail DDEPCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(0,198,3844,200)
    string @s60 use(?COLINE1) at(271,396,3333,200)
    string @s60 use(?COLINE2) at(271,531,3333,200)
    string @s60 use(?COLINE3) at(271,667,3333,200)
    string @s60 use(?COLINE4) at(271,802,3333,200)
    string @s15 use(?PRCP:CheckNumber) at(6427,792,1125,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(958,1229,3880,200)
    string @d1 use(?PRCP:CheckDate) at(4292,1583,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6323,1583,1360,200) right
    string @s40 use(?PRCP:FullName) at(958,1927,3750,200)
    string @s40 use(?PRCP:Address1) at(958,2104,3750,200)
    string @s40 use(?PRCP:Address2) at(958,2281,3750,200)
    string @s40 use(?PRCP:Address3) at(958,2448,3802,200)
    text "**** Non-Negotiable ****" at(5396,2073,2260,200)
  detail SPACE at(0,0,8500,167)
    text "" at(0,0,100,167)
end

)TPL")
