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
    text "Year-to-Date" at(1344,2073,1220,167) center fill(#FFFFFF)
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
    text "Year-to-Date" at(1344,2073,1220,167) center fill(#FFFFFF)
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
    string @N-9.2 use(?PRE:RegularRate) at(927,0,380,167) right
    text "Regular" at(1323,0,820,167)
    string @s30 use(?PRCP:FullName) at(4844,146,2250,167)
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(271,292,630,167) right
    string @n-9.2 use(?PRE:OvertimeRate) at(927,292,380,167) right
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
    text "HOURS" at(1510,573,660,167) center fill(#FFFFFF)
    text "PAY" at(4396,573,500,167) center fill(#FFFFFF)
    text "TOTAL" at(6521,573,660,167) center fill(#FFFFFF)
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
    text "WITHOLDING TAXES" at(1156,1333,1540,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4052,1333,1780,167) center fill(#FFFFFF)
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
    text "HOURS" at(1979,573,660,167) center fill(#FFFFFF)
    text "PAY" at(4698,573,500,167) center fill(#FFFFFF)
    text "TOTAL" at(6521,573,660,167) center fill(#FFFFFF)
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
    text "WITHOLDING TAXES" at(1156,1333,1540,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4052,1333,1780,167) center fill(#FFFFFF)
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

# 9022, 9022M, 9025 and 9025M: the check above the stub (3.698 + 3 in)
report P146$REPORT paper(8500,7000) at(0,0,8500,7000) font("Courier",10)
  detail STUB at(0,0,8500,3000) font("Arial Narrow",10)
    line at(740,281,1450,0) linewidth(10)
    line at(2552,281,3413,0) linewidth(10)
    line at(6208,281,850,0) linewidth(10)
    line at(740,312,1450,0) linewidth(10)
    line at(2552,312,3413,0) linewidth(10)
    line at(6208,312,850,0) linewidth(10)
    line at(740,1073,1450,0) linewidth(10)
    line at(2552,1073,4450,0) linewidth(10)
    line at(740,1104,1450,0) linewidth(10)
    line at(2552,1104,4450,0) linewidth(10)
    text "PERIOD ENDING:" at(448,0,1262,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1927,0,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6635,0,1125,167)
    text "HOURS" at(1240,219,515,167) center fill(#FFFFFF)
    text "PAY" at(4292,219,349,167) center fill(#FFFFFF)
    text "TOTAL" at(6458,219,515,167) center fill(#FFFFFF)
    text "REGULAR" at(740,385,681,167)
    text "OVERTIME" at(1594,385,764,167)
    text "TAXABLE" at(2740,385,681,167)
    text "NON-TAX." at(4125,385,764,167)
    text "TOTAL" at(5604,385,515,167)
    text "DEDUCTIONS" at(6250,385,930,167)
    text "NET" at(7573,385,349,167)
    text "WK:" at(365,594,349,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,594,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,594,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2500,594,840,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(3927,594,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,594,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6313,594,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,594,840,167) right
    text "YD:" at(365,792,349,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,792,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,792,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(2500,792,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(3927,792,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,792,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6313,792,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,792,840,167) right
    text "WITHOLDING TAXES" at(917,1010,1428,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4250,1010,1677,167) center fill(#FFFFFF)
    text "FEDERAL" at(760,1188,681,167)
    text "FICA" at(1927,1188,432,167)
    string @s6 use(?PRCP:DeductionName1) at(2656,1188,450,167)
    string @s6 use(?PRCP:DeductionName2) at(3438,1188,450,167)
    string @s6 use(?PRCP:DeductionName3) at(4219,1188,450,167)
    string @s6 use(?PRCP:DeductionName4) at(5000,1198,450,167)
    string @s6 use(?PRCP:DeductionName5) at(5781,1198,450,167)
    string @s6 use(?PRCP:DeductionName6) at(6573,1198,450,167)
    text "WK:" at(365,1396,349,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(656,1396,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1552,1396,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2458,1396,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3240,1396,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4021,1396,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4802,1396,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5583,1396,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6375,1396,700,167) right
    text "YD:" at(365,1594,349,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(656,1594,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1552,1594,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2458,1594,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3240,1594,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4021,1594,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4802,1594,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5583,1594,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6375,1594,700,167) right
    text "STATE" at(917,1833,515,167)
    text "LOCAL" at(1813,1833,515,167)
    string @s6 use(?PRCP:DeductionName7) at(2656,1833,450,167)
    string @s6 use(?PRCP:DeductionName8) at(3438,1833,450,167)
    string @s6 use(?PRCP:DeductionName9) at(4219,1833,450,167)
    string @s6 use(?PRCP:DeductionName10) at(5000,1833,450,167)
    string @s6 use(?PRCP:DeductionName11) at(5781,1833,450,167)
    string @s6 use(?PRCP:DeductionName12) at(6573,1833,450,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7490,1833,375,167)
    text "WK:" at(365,2042,349,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(656,2042,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1552,2042,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2458,2042,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3240,2042,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4021,2042,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4802,2042,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5583,2042,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2042,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7229,2042,700,167) right
    text "YD:" at(365,2240,349,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(656,2240,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1552,2240,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2458,2240,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3240,2240,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4021,2240,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4802,2240,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5583,2240,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6375,2240,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7229,2240,700,167) right
    text "DATE:" at(594,2479,515,167)
    string @d1 use(?PRCP:CheckDate) at(969,2479,700,167)
    text "EMPLOYEE:" at(1823,2479,847,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2521,2479,4969,167)
    text "MESSAGES:" at(1823,2677,847,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2521,2677,5375,167)
  detail PREMIUMSTUB at(0,0,8500,3000) font("Arial Narrow",10)
    line at(740,281,2400,0) linewidth(10)
    line at(3333,281,2650,0) linewidth(10)
    line at(6208,281,850,0) linewidth(10)
    line at(740,312,2400,0) linewidth(10)
    line at(3333,312,2650,0) linewidth(10)
    line at(6208,312,850,0) linewidth(10)
    line at(740,1073,1450,0) linewidth(10)
    line at(2552,1073,4450,0) linewidth(10)
    line at(740,1104,1450,0) linewidth(10)
    line at(2552,1104,4450,0) linewidth(10)
    text "PERIOD ENDING:" at(448,0,1262,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1927,0,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6635,0,1125,167)
    text "HOURS" at(1688,219,515,167) center fill(#FFFFFF)
    text "PAY" at(4646,219,349,167) center fill(#FFFFFF)
    text "TOTAL" at(6458,219,515,167) center fill(#FFFFFF)
    text "REGULAR" at(740,385,681,167)
    text "OVERTIME" at(1594,385,764,167)
    text "PREMIUM" at(2552,385,681,167)
    text "TAXABLE" at(3573,385,681,167)
    text "NON-TAX." at(4479,385,764,167)
    text "TOTAL" at(5604,385,515,167)
    text "DEDUCTIONS" at(6250,385,930,167)
    text "NET" at(7573,385,349,167)
    text "WK:" at(365,594,349,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,594,635,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,594,635,167) right
    string @N9.2 use(?PRCP:PremiumHoursWTD) at(2500,594,635,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(3365,594,802,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(4312,594,802,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,594,802,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6313,594,740,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,594,802,167) right
    text "YD:" at(365,792,349,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,792,635,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,792,635,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2500,792,635,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(3365,792,802,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(4312,792,802,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,792,802,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6313,792,740,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,792,802,167) right
    text "WITHOLDING TAXES" at(906,1010,1428,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4250,1010,1677,167) center fill(#FFFFFF)
    text "FEDERAL" at(792,1198,681,167)
    text "FICA" at(1958,1198,432,167)
    string @s6 use(?PRCP:DeductionName1) at(2646,1198,490,167)
    string @s6 use(?PRCP:DeductionName2) at(3427,1198,490,167)
    string @s6 use(?PRCP:DeductionName3) at(4208,1198,490,167)
    string @s6 use(?PRCP:DeductionName4) at(4990,1198,490,167)
    string @s6 use(?PRCP:DeductionName5) at(5771,1198,490,167)
    string @s6 use(?PRCP:DeductionName6) at(6562,1198,490,167)
    text "WK:" at(396,1396,349,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(687,1396,677,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1583,1396,677,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2448,1396,677,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3229,1396,677,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4010,1396,677,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4792,1396,677,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5573,1396,677,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6365,1396,677,167) right
    text "YD:" at(396,1604,349,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(687,1604,677,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1583,1604,677,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2448,1604,677,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3229,1604,677,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4010,1604,677,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4792,1604,677,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5573,1604,677,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6365,1604,677,167) right
    text "STATE" at(948,1833,515,167)
    text "LOCAL" at(1844,1833,515,167)
    string @s6 use(?PRCP:DeductionName7) at(2646,1833,490,167)
    string @s6 use(?PRCP:DeductionName8) at(3427,1833,490,167)
    string @s6 use(?PRCP:DeductionName9) at(4208,1833,490,167)
    string @s6 use(?PRCP:DeductionName10) at(4990,1833,490,167)
    string @s6 use(?PRCP:DeductionName11) at(5771,1833,490,167)
    string @s6 use(?PRCP:DeductionName12) at(6562,1833,490,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7479,1833,427,167)
    text "WK:" at(396,2052,349,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(687,2052,677,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1583,2052,677,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2448,2052,677,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3229,2052,677,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4010,2052,677,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4792,2052,677,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5573,2052,677,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6365,2052,677,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7219,2052,677,167) right
    text "YD:" at(396,2240,349,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(687,2240,677,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1583,2240,677,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2448,2240,677,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3229,2240,677,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4010,2240,677,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4792,2240,677,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5573,2240,677,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6365,2240,677,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7219,2240,677,167) right
    text "DATE:" at(594,2479,515,167)
    string @d1 use(?PRCP:CheckDate) at(969,2479,700,167)
    text "EMPLOYEE:" at(1823,2479,847,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2521,2479,4687,167)
    text "MESSAGES:" at(1823,2667,847,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2521,2667,5396,167)
  detail MULTIRATESTUB at(0,0,8500,3000) font("Arial Narrow",10)
    line at(5000,250,2917,0) linewidth(10)
    line at(5000,281,2917,0) linewidth(10)
    string @s50 use(?PRCP:EmpNameNumberSSN) at(417,0,3646,167)
    text "CHECK #:" at(4115,0,764,167)
    string @s15 use(?PRCP:CheckNumber) at(4792,0,1125,167)
    text "PERIOD ENDING:" at(6000,0,1262,167)
    string @d1 use(?PRCP:PeriodEndDate) at(7156,0,700,167)
    text "GROSS" at(1250,188,515,167)
    text "OTHER" at(2177,188,515,167)
    text "TOTAL" at(3135,188,515,167)
    text "NET" at(4188,188,349,167)
    text "RATE BREAKDOWN" at(5854,188,1500,167) center fill(#FFFFFF)
    text "TYPE" at(5000,365,432,167)
    text "HOURS" at(6021,365,515,167)
    text "RATE" at(6677,365,432,167)
    text "PAY" at(7458,365,349,167)
    text "Current:" at(313,417,764,167)
    string @n12.2 use(?PRCP:TaxableWTD) at(906,417,840,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(1833,417,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(2760,417,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(3677,417,840,167) right
    text "Y-T-D:" at(313,615,598,167)
    string @n12.2 use(?PRCP:TaxableYTD) at(906,615,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(1833,615,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(2760,615,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(3677,615,840,167) right
    text "FEDERAL" at(1125,917,681,167)
    text "FICA" at(2313,917,432,167)
    text "STATE" at(3135,917,515,167)
    text "LOCAL" at(4052,917,515,167)
    text "Current:" at(313,1135,764,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(1021,1135,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1948,1135,700,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2875,1135,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(3792,1135,700,167) right
    text "Y-T-D:" at(313,1344,598,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(1021,1344,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1948,1344,700,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2875,1344,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(3792,1344,700,167) right
    string @s6 use(?PRCP:DeductionName1) at(1219,1677,450,167)
    string @s6 use(?PRCP:DeductionName2) at(2156,1667,450,167)
    string @s6 use(?PRCP:DeductionName3) at(3083,1667,450,167)
    string @s6 use(?PRCP:DeductionName4) at(4000,1677,450,167)
    text "Current:" at(313,1865,764,167)
    string @n-10.2 use(?PRCP:Deduction1WTD) at(1021,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(1958,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(2885,1875,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(3802,1875,700,167) right
    text "Y-T-D:" at(313,2073,598,167)
    string @n-10.2 use(?PRCP:Deduction1YTD) at(1021,2083,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(1958,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(2885,2073,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(3802,2073,700,167) right
    string @s6 use(?PRCP:DeductionName5) at(1219,2396,450,167)
    string @s6 use(?PRCP:DeductionName6) at(2167,2396,450,167)
    string @s6 use(?PRCP:DeductionName7) at(3094,2385,450,167)
    string @s5 use(?PRCP:DeductionNameOther) at(4073,2385,375,167)
    text "Current:" at(313,2594,764,167)
    string @n-10.2 use(?PRCP:Deduction5WTD) at(1021,2594,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(1969,2594,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2896,2594,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(3812,2594,700,167) right
    text "Y-T-D:" at(313,2802,598,167)
    string @n-10.2 use(?PRCP:Deduction5YTD) at(1021,2792,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(1969,2792,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2896,2792,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(3812,2792,700,167) right
    string @s54 use(?PRCP:RateDefinition1) at(5000,552,990,167)
    string @n-9.2B use(?PRCP:Hours1) at(5990,552,460,167) right
    string @n$9.3B use(?PRCP:Rate1) at(6458,552,640,167) right
    string @n-12.2B use(?PRCP:Pay1) at(7115,552,800,167) right
    string @s54 use(?PRCP:RateDefinition2) at(5000,719,990,167)
    string @n-9.2B use(?PRCP:Hours2) at(5990,719,460,167) right
    string @n$9.3B use(?PRCP:Rate2) at(6458,719,640,167) right
    string @n-12.2B use(?PRCP:Pay2) at(7115,719,800,167) right
    string @s54 use(?PRCP:RateDefinition3) at(5000,885,990,167)
    string @n-9.2B use(?PRCP:Hours3) at(5990,885,460,167) right
    string @n$9.3B use(?PRCP:Rate3) at(6458,885,640,167) right
    string @n-12.2B use(?PRCP:Pay3) at(7115,885,800,167) right
    string @s54 use(?PRCP:RateDefinition4) at(5000,1052,990,167)
    string @n-9.2B use(?PRCP:Hours4) at(5990,1052,460,167) right
    string @n$9.3B use(?PRCP:Rate4) at(6458,1052,640,167) right
    string @n-12.2B use(?PRCP:Pay4) at(7115,1052,800,167) right
    string @s54 use(?PRCP:RateDefinition5) at(5000,1219,990,167)
    string @n-9.2B use(?PRCP:Hours5) at(5990,1219,460,167) right
    string @n$9.3B use(?PRCP:Rate5) at(6458,1219,640,167) right
    string @n-12.2B use(?PRCP:Pay5) at(7115,1219,800,167) right
    string @s54 use(?PRCP:RateDefinition6) at(5000,1385,990,167)
    string @n-9.2B use(?PRCP:Hours6) at(5990,1385,460,167) right
    string @n$9.3B use(?PRCP:Rate6) at(6458,1385,640,167) right
    string @n-12.2B use(?PRCP:Pay6) at(7115,1385,800,167) right
    string @s54 use(?PRCP:RateDefinition7) at(5000,1552,990,167)
    string @n-9.2B use(?PRCP:Hours7) at(5990,1552,460,167) right
    string @n$9.3B use(?PRCP:Rate7) at(6458,1552,640,167) right
    string @n-12.2B use(?PRCP:Pay7) at(7115,1552,800,167) right
    string @s54 use(?PRCP:RateDefinition8) at(5000,1719,990,167)
    string @n-9.2B use(?PRCP:Hours8) at(5990,1719,460,167) right
    string @n$9.3B use(?PRCP:Rate8) at(6458,1719,640,167) right
    string @n-12.2B use(?PRCP:Pay8) at(7115,1719,800,167) right
    string @s54 use(?PRCP:RateDefinition9) at(5000,1885,990,167)
    string @n-9.2B use(?PRCP:Hours9) at(5990,1885,460,167) right
    string @n$9.3B use(?PRCP:Rate9) at(6458,1885,640,167) right
    string @n-12.2B use(?PRCP:Pay9) at(7115,1885,800,167) right
    string @s54 use(?PRCP:RateDefinition10) at(5000,2052,990,167)
    string @n-9.2B use(?PRCP:Hours10) at(5990,2052,460,167) right
    string @n$9.3B use(?PRCP:Rate10) at(6458,2052,640,167) right
    string @n-12.2B use(?PRCP:Pay10) at(7115,2052,800,167) right
    string @s54 use(?PRCP:RateDefinition11) at(5000,2219,990,167)
    string @n-9.2B use(?PRCP:Hours11) at(5990,2219,460,167) right
    string @n$9.3B use(?PRCP:Rate11) at(6458,2219,640,167) right
    string @n-12.2B use(?PRCP:Pay11) at(7115,2219,800,167) right
    string @s54 use(?PRCP:RateDefinition12) at(5000,2385,990,167)
    string @n-9.2B use(?PRCP:Hours12) at(5990,2385,460,167) right
    string @n$9.3B use(?PRCP:Rate12) at(6458,2385,640,167) right
    string @n-12.2B use(?PRCP:Pay12) at(7115,2385,800,167) right
    string @s40 use(?PRCP:FringeMessage) at(4812,2552,3000,167)
    string @s200 use(?PRCP:VacationSickMessage) at(4812,2677,3000,167)
    string @s200 use(?USERMESSAGE) at(4812,2802,3000,167)
  detail CHECK at(0,0,8500,3698) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6479,458,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(1021,1271,7396,200)
    string @d1 use(?PRCP:CheckDate) at(5073,1458,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6479,1458,1360,200) right
    string @s40 use(?PRCP:FullName) at(1010,1781,3750,200)
    string @s40 use(?PRCP:Address1) at(1010,1958,3750,200)
    string @s40 use(?PRCP:Address2) at(1010,2135,3750,200)
    string @s40 use(?PRCP:Address3) at(1010,2302,3802,200)
  detail VOIDCHECK at(0,0,8500,3698) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6479,458,1125,200)
    text "VOID**VOID**VOID**VOID**" at(1010,1031,7300,600) font("Arial Narrow",36)
    string @d1 use(?PRCP:CheckDate) at(5063,875,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6469,875,1360,200) right
    string @s40 use(?PRCP:FullName) at(1010,1781,3750,200)
    string @s40 use(?PRCP:Address1) at(1010,1958,3750,200)
    string @s40 use(?PRCP:Address2) at(1010,2135,3750,200)
    string @s40 use(?PRCP:Address3) at(1010,2302,3802,200)
  detail DDEPCHECK at(0,0,8500,3698) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(0,94,3844,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,292,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,427,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,563,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,698,3333,133) font("Arial Narrow",8)
    string @s15 use(?PRCP:CheckNumber) at(6479,458,1125,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(1010,1031,4300,200)
    string @d1 use(?PRCP:CheckDate) at(5063,875,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6469,875,1360,200) right
    string @s40 use(?PRCP:FullName) at(1010,1781,3750,200)
    string @s40 use(?PRCP:Address1) at(1010,1958,3750,200)
    string @s40 use(?PRCP:Address2) at(1010,2135,3750,200)
    string @s40 use(?PRCP:Address3) at(1010,2302,3802,200)
    text "**** Non-Negotiable ****" at(5594,1781,2906,300) font("Arial Narrow",18,bold)
  detail CHECK9025 at(0,0,8500,3698) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6167,563,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(750,1063,7396,200)
    string @d1 use(?PRCP:CheckDate) at(5000,1354,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6156,1354,1360,200) right
    string @s40 use(?PRCP:FullName) at(750,1625,3750,200)
    string @s40 use(?PRCP:Address1) at(750,1802,3750,200)
    string @s40 use(?PRCP:Address2) at(750,1979,3750,200)
    string @s40 use(?PRCP:Address3) at(750,2146,3802,200)
  detail VOIDCHECK9025 at(0,0,8500,3698) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6167,563,1125,200)
    text "VOID**VOID**VOID**VOID**" at(750,708,7300,600) font("Arial Narrow",36)
    string @d1 use(?PRCP:CheckDate) at(5000,1354,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6156,1354,1360,200) right
    string @s40 use(?PRCP:FullName) at(750,1625,3750,200)
    string @s40 use(?PRCP:Address1) at(750,1802,3750,200)
    string @s40 use(?PRCP:Address2) at(750,1979,3750,200)
    string @s40 use(?PRCP:Address3) at(750,2146,3802,200)
  detail DDEPCHECK9025 at(0,0,8500,3698) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(10,188,3844,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(281,385,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(281,521,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(281,656,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(281,792,3333,133) font("Arial Narrow",8)
    string @s15 use(?PRCP:CheckNumber) at(6167,563,1125,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(750,1063,4300,200)
    string @d1 use(?PRCP:CheckDate) at(5000,1354,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6156,1354,1360,200) right
    string @s40 use(?PRCP:FullName) at(750,1625,3750,200)
    string @s40 use(?PRCP:Address1) at(750,1802,3750,200)
    string @s40 use(?PRCP:Address2) at(750,1979,3750,200)
    string @s40 use(?PRCP:Address3) at(750,2146,3802,200)
    text "**** Non-Negotiable ****" at(5333,1781,3167,300) font("Arial Narrow",18,bold)
  detail SPACE at(0,0,8500,0)
    text "" at(0,0,100,167)
end

# 9024 and 9024M: the stub above the check (3.333 + 3.333 in)
report P165$REPORT paper(8500,7000) at(0,0,8500,7000) font("Courier",10)
  detail STUB at(0,0,8500,3333) font("Arial Narrow",10)
    line at(823,531,1406,0) linewidth(10)
    line at(2437,531,3198,0) linewidth(10)
    line at(5792,531,900,0) linewidth(10)
    line at(823,562,1406,0) linewidth(10)
    line at(2437,562,3198,0) linewidth(10)
    line at(5792,562,900,0) linewidth(10)
    line at(823,1406,1406,0) linewidth(10)
    line at(2427,1406,4225,0) linewidth(10)
    line at(823,1437,1406,0) linewidth(10)
    line at(2427,1437,4225,0) linewidth(10)
    text "PERIOD ENDING:" at(448,313,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1927,313,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6365,313,1125,167)
    text "HOURS" at(1344,469,660,167) center fill(#FFFFFF)
    text "PAY" at(3906,469,500,167) center fill(#FFFFFF)
    text "TOTAL" at(6073,469,660,167) center fill(#FFFFFF)
    text "REGULAR" at(802,615,820,167)
    text "OVERTIME" at(1646,615,900,167)
    text "TAXABLE" at(2615,615,820,167)
    text "NON-TAX." at(3906,615,900,167)
    text "TOTAL" at(5229,615,660,167)
    text "DEDUCTIONS" at(5875,615,1060,167)
    text "NET" at(7406,615,500,167)
    text "WK:" at(448,844,500,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(760,844,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1646,844,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2375,844,840,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(3708,844,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(4854,844,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(5938,844,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(6896,844,840,167) right
    text "YD:" at(448,1073,500,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(760,1073,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1646,1073,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(2375,1073,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(3708,1073,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(4854,1073,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(5938,1073,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(6896,1073,840,167) right
    text "WITHOLDING TAXES" at(979,1344,1540,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(3865,1344,1780,167) center fill(#FFFFFF)
    text "FEDERAL" at(813,1542,820,167)
    text "FICA" at(1969,1542,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2563,1542,450,167)
    string @s6 use(?PRCP:DeductionName2) at(3281,1542,450,167)
    string @s6 use(?PRCP:DeductionName3) at(4000,1542,450,167)
    string @s6 use(?PRCP:DeductionName4) at(4719,1542,450,167)
    string @s6 use(?PRCP:DeductionName5) at(5438,1542,450,167)
    string @s6 use(?PRCP:DeductionName6) at(6198,1542,450,167)
    text "WK:" at(448,1771,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(708,1771,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1604,1771,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2365,1771,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3083,1771,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3802,1771,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4521,1771,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5240,1771,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6000,1771,700,167) right
    text "YD:" at(458,2000,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(708,2000,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1604,2000,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2365,2000,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3083,2000,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(3802,2000,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4521,2000,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5240,2000,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6000,2000,700,167) right
    text "STATE" at(969,2302,660,167)
    text "LOCAL" at(1865,2302,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2563,2302,450,167)
    string @s6 use(?PRCP:DeductionName8) at(3281,2302,450,167)
    string @s6 use(?PRCP:DeductionName9) at(4000,2302,450,167)
    string @s6 use(?PRCP:DeductionName10) at(4719,2302,450,167)
    string @s6 use(?PRCP:DeductionName11) at(5438,2302,450,167)
    string @s6 use(?PRCP:DeductionName12) at(6198,2302,450,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7271,2302,375,167)
    text "WK:" at(448,2531,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(708,2531,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1604,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2365,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3083,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(3802,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4521,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5240,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6000,2531,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7010,2531,700,167) right
    text "YD:" at(448,2760,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(708,2760,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1604,2760,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2365,2760,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3083,2760,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(3802,2760,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4521,2760,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5240,2760,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6000,2760,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7010,2760,700,167) right
    text "DATE:" at(448,3021,660,167)
    string @d1 use(?PRCP:CheckDate) at(823,3021,700,167)
    text "EMPLOYEE:" at(1740,3021,980,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2479,3021,4740,167)
    text "MESSAGES:" at(1740,3177,980,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2479,3177,5490,167)
  detail PREMIUMSTUB at(0,0,8500,3333) font("Arial Narrow",10)
    line at(833,521,2175,0) linewidth(10)
    line at(3240,521,2375,0) linewidth(10)
    line at(5792,521,900,0) linewidth(10)
    line at(833,552,2175,0) linewidth(10)
    line at(3240,552,2375,0) linewidth(10)
    line at(5792,552,900,0) linewidth(10)
    line at(865,1437,1344,0) linewidth(10)
    line at(2458,1437,4167,0) linewidth(10)
    line at(865,1469,1344,0) linewidth(10)
    line at(2458,1469,4167,0) linewidth(10)
    text "PERIOD ENDING:" at(448,271,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1927,271,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6365,271,1125,167)
    text "HOURS" at(1740,448,660,167) center fill(#FFFFFF)
    text "PAY" at(4406,448,500,167) center fill(#FFFFFF)
    text "TOTAL" at(6073,448,660,167) center fill(#FFFFFF)
    text "REGULAR" at(802,594,820,167)
    text "OVERTIME" at(1573,594,900,167)
    text "PREMIUM" at(2458,594,820,167)
    text "TAXABLE" at(3479,594,820,167)
    text "NON-TAX." at(4240,594,900,167)
    text "TOTAL" at(5229,594,660,167)
    text "DEDUCTIONS" at(5875,594,1060,167)
    text "NET" at(7406,594,500,167)
    text "WK:" at(448,823,500,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(760,823,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1646,823,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursWTD) at(2406,823,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(3240,823,840,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(4042,823,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(4854,823,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(5937,823,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(6896,823,840,167) right
    text "YD:" at(448,1052,500,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(760,1052,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1646,1052,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2406,1052,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(3240,1052,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(4042,1052,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(4854,1052,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(5937,1052,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(6896,1052,840,167) right
    text "WITHOLDING TAXES" at(990,1344,1540,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(3865,1344,1780,167) center fill(#FFFFFF)
    text "FEDERAL" at(812,1521,820,167)
    text "FICA" at(1969,1521,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2562,1521,450,167)
    string @s6 use(?PRCP:DeductionName2) at(3281,1521,450,167)
    string @s6 use(?PRCP:DeductionName3) at(4000,1521,450,167)
    string @s6 use(?PRCP:DeductionName4) at(4719,1521,450,167)
    string @s6 use(?PRCP:DeductionName5) at(5437,1521,450,167)
    string @s6 use(?PRCP:DeductionName6) at(6198,1521,450,167)
    text "WK:" at(448,1750,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(708,1750,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1604,1750,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2365,1750,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3083,1750,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3802,1750,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4521,1750,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5240,1750,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6000,1750,700,167) right
    text "YD:" at(458,1979,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(708,1979,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1604,1979,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2365,1979,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3083,1979,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(3802,1979,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4521,1979,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5240,1979,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6000,1979,700,167) right
    text "STATE" at(969,2281,660,167)
    text "LOCAL" at(1865,2281,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2562,2281,450,167)
    string @s6 use(?PRCP:DeductionName8) at(3281,2281,450,167)
    string @s6 use(?PRCP:DeductionName9) at(4000,2281,450,167)
    string @s6 use(?PRCP:DeductionName10) at(4719,2281,450,167)
    string @s6 use(?PRCP:DeductionName11) at(5437,2281,450,167)
    string @s6 use(?PRCP:DeductionName12) at(6198,2281,450,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7271,2281,375,167)
    text "WK:" at(448,2510,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(708,2510,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1604,2510,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2365,2510,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3083,2510,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(3802,2510,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4521,2510,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5240,2510,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6000,2510,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7010,2510,700,167) right
    text "YD:" at(448,2740,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(708,2740,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1604,2740,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2365,2740,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3083,2740,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(3802,2740,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4521,2740,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5240,2740,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6000,2740,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7010,2740,700,167) right
    text "DATE:" at(448,3000,660,167)
    string @d1 use(?PRCP:CheckDate) at(823,3000,700,167)
    text "EMPLOYEE:" at(1740,3000,980,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2479,3000,5250,167)
    text "MESSAGES:" at(1740,3156,980,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2479,3156,6021,167)
  detail MULTIRATESTUB at(0,0,8500,3333) font("Arial Narrow",10)
    line at(4792,542,833,0) linewidth(10)
    line at(6823,542,833,0) linewidth(10)
    line at(4792,573,833,0) linewidth(10)
    line at(6823,573,833,0) linewidth(10)
    string @s50 use(?PRCP:EmpNameNumberSSN) at(417,333,3750,167)
    text "CHECK #:" at(4115,333,900,167)
    string @s15 use(?PRCP:CheckNumber) at(4792,333,1125,167)
    text "PERIOD ENDING:" at(6000,333,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(7188,333,700,167)
    text "RATE BREAKDOWN" at(5698,469,1500,167) center fill(#FFFFFF)
    text "GROSS" at(1479,542,660,167)
    text "OTHER" at(2323,542,660,167)
    text "TOTAL" at(3198,542,660,167)
    text "NET" at(4177,542,500,167)
    text "TYPE" at(4792,604,580,167)
    text "HOURS" at(5677,604,660,167)
    text "RATE" at(6385,604,580,167)
    text "PAY" at(7240,604,500,167)
    text "Current:" at(448,740,900,167)
    string @n12.2 use(?PRCP:TaxableWTD) at(1125,740,840,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(1969,740,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(2812,740,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(3656,740,840,167) right
    string @s54 use(?PRCP:RateDefinition1) at(4792,740,2854,167)
    string @n-9.2B use(?PRCP:Hours1) at(5625,740,630,167) right
    string @n$9.3B use(?PRCP:Rate1) at(6146,740,630,167) right
    string @n-12.2B use(?PRCP:Pay1) at(6719,740,840,167) right
    text "Y-T-D:" at(510,927,740,167)
    string @N12.2 use(?PRCP:TaxableYTD) at(1125,927,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(1969,927,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(3656,927,840,167) right
    string @s54 use(?PRCP:RateDefinition2) at(4792,927,2854,167)
    string @n-9.2B use(?PRCP:Hours2) at(5625,927,630,167) right
    string @n$9.3B use(?PRCP:Rate2) at(6146,927,630,167) right
    string @n-12.2B use(?PRCP:Pay2) at(6719,927,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(2812,948,840,167) right
    string @s54 use(?PRCP:RateDefinition3) at(4792,1104,2854,167)
    string @n-9.2B use(?PRCP:Hours3) at(5625,1104,630,167) right
    string @n$9.3B use(?PRCP:Rate3) at(6146,1104,630,167) right
    string @n-12.2B use(?PRCP:Pay3) at(6719,1104,840,167) right
    text "FEDERAL" at(1365,1219,820,167)
    text "FICA" at(2531,1219,580,167)
    text "STATE" at(3250,1219,660,167)
    text "LOCAL" at(4083,1219,660,167)
    string @s54 use(?PRCP:RateDefinition4) at(4792,1271,2854,167)
    string @n-9.2B use(?PRCP:Hours4) at(5625,1271,630,167) right
    string @n$9.3B use(?PRCP:Rate4) at(6146,1271,630,167) right
    string @n-12.2B use(?PRCP:Pay4) at(6719,1271,840,167) right
    text "Current:" at(448,1427,900,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(1250,1427,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(2094,1427,700,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2937,1427,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(3781,1427,700,167) right
    string @s54 use(?PRCP:RateDefinition5) at(4792,1458,2854,167)
    string @n-9.2B use(?PRCP:Hours5) at(5625,1458,630,167) right
    string @n$9.3B use(?PRCP:Rate5) at(6146,1458,630,167) right
    string @n-12.2B use(?PRCP:Pay5) at(6719,1458,840,167) right
    text "Y-T-D:" at(510,1635,740,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(1250,1635,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(2094,1635,700,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2937,1635,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(3781,1635,700,167) right
    string @s54 use(?PRCP:RateDefinition6) at(4792,1635,2854,167)
    string @n-9.2B use(?PRCP:Hours6) at(5625,1635,630,167) right
    string @n$9.3B use(?PRCP:Rate6) at(6146,1635,630,167) right
    string @n-12.2B use(?PRCP:Pay6) at(6719,1635,840,167) right
    string @s54 use(?PRCP:RateDefinition7) at(4792,1813,2854,167)
    string @n-9.2B use(?PRCP:Hours7) at(5625,1813,630,167) right
    string @n$9.3B use(?PRCP:Rate7) at(6146,1813,630,167) right
    string @n-12.2B use(?PRCP:Pay7) at(6719,1813,840,167) right
    string @s6 use(?PRCP:DeductionName1) at(1490,1948,450,167)
    string @s6 use(?PRCP:DeductionName2) at(2333,1948,450,167)
    string @s6 use(?PRCP:DeductionName3) at(3177,1948,450,167)
    string @s6 use(?PRCP:DeductionName4) at(4052,1948,450,167)
    string @s54 use(?PRCP:RateDefinition8) at(4792,1990,2854,167)
    string @n-9.2B use(?PRCP:Hours8) at(5625,1990,630,167) right
    string @n$9.3B use(?PRCP:Rate8) at(6146,1990,630,167) right
    string @n-12.2B use(?PRCP:Pay8) at(6719,1990,840,167) right
    text "Current:" at(448,2167,900,167)
    string @n-10.2 use(?PRCP:Deduction1WTD) at(1250,2167,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(2094,2167,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(2937,2167,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(3802,2167,700,167) right
    string @s54 use(?PRCP:RateDefinition9) at(4792,2167,2854,167)
    string @n-9.2B use(?PRCP:Hours9) at(5625,2167,630,167) right
    string @n$9.3B use(?PRCP:Rate9) at(6146,2167,630,167) right
    string @n-12.2B use(?PRCP:Pay9) at(6719,2167,840,167) right
    string @s54 use(?PRCP:RateDefinition10) at(4792,2344,2854,167)
    string @n-9.2B use(?PRCP:Hours10) at(5625,2344,630,167) right
    string @n$9.3B use(?PRCP:Rate10) at(6146,2344,630,167) right
    string @n-12.2B use(?PRCP:Pay10) at(6719,2344,840,167) right
    text "Y-T-D:" at(510,2365,740,167)
    string @n-10.2 use(?PRCP:Deduction1YTD) at(1250,2365,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(2094,2365,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(2937,2365,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(3802,2365,700,167) right
    string @s54 use(?PRCP:RateDefinition11) at(4792,2521,2854,167)
    string @n-9.2B use(?PRCP:Hours11) at(5625,2521,630,167) right
    string @n$9.3B use(?PRCP:Rate11) at(6146,2521,630,167) right
    string @n-12.2B use(?PRCP:Pay11) at(6719,2521,840,167) right
    string @s6 use(?PRCP:DeductionName5) at(1490,2656,450,167)
    string @s6 use(?PRCP:DeductionName6) at(2333,2656,450,167)
    string @s6 use(?PRCP:DeductionName7) at(3177,2656,450,167)
    string @s5 use(?PRCP:DeductionNameOther) at(4115,2656,375,167)
    string @s54 use(?PRCP:RateDefinition12) at(4792,2698,2854,167)
    string @n-9.2B use(?PRCP:Hours12) at(5625,2698,630,167) right
    string @n$9.3B use(?PRCP:Rate12) at(6146,2698,630,167) right
    string @n-12.2B use(?PRCP:Pay12) at(6719,2698,840,167) right
    text "Current:" at(448,2833,900,167)
    string @n-10.2 use(?PRCP:Deduction5WTD) at(1333,2833,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(2094,2833,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2937,2833,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(3802,2833,700,167) right
    string @s200 use(?PRCP:VacationSickMessage) at(4719,2833,3000,167)
    string @s40 use(?PRCP:FringeMessage) at(4719,2979,3000,167)
    text "Y-T-D:" at(510,3042,740,167)
    string @n-10.2 use(?PRCP:Deduction5YTD) at(1333,3042,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(2094,3042,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2948,3042,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(3812,3042,700,167) right
    string @s40 use(?USERMESSAGE) at(4719,3115,3000,167)
  detail CHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6427,656,1125,200)
    string @s120 use(?PRCP:NetAmountInWords) at(750,1188,7396,200)
    string @d1 use(?PRCP:CheckDate) at(5156,1448,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6375,1448,1360,200) right
    string @s40 use(?PRCP:FullName) at(750,1875,3750,200)
    string @s40 use(?PRCP:Address1) at(750,2052,3750,200)
    string @s40 use(?PRCP:Address2) at(750,2229,3750,200)
    string @s40 use(?PRCP:Address3) at(750,2396,3802,200)
  detail VOIDCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s15 use(?PRCP:CheckNumber) at(6427,656,1125,200)
    text "VOID**VOID**VOID**VOID**" at(750,833,7300,600) font("Arial Narrow",36)
    string @d1 use(?PRCP:CheckDate) at(5156,1448,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6375,1448,1360,200) right
    string @s40 use(?PRCP:FullName) at(750,1875,3750,200)
    string @s40 use(?PRCP:Address1) at(750,2052,3750,200)
    string @s40 use(?PRCP:Address2) at(750,2229,3750,200)
    string @s40 use(?PRCP:Address3) at(750,2396,3802,200)
  detail DDEPCHECK at(0,0,8500,3333) font("Arial Narrow",12)
    string @s50 use(?CONAME) at(0,198,3844,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,396,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,531,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,667,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,802,3333,133) font("Arial Narrow",8)
    string @s15 use(?PRCP:CheckNumber) at(6427,656,1125,200)
    text "Non-Negotiable Direct Deposit Voucher For:" at(750,1188,4300,200)
    string @d1 use(?PRCP:CheckDate) at(5156,1448,700,200)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6375,1448,1360,200) right
    string @s40 use(?PRCP:FullName) at(750,1875,3750,200)
    string @s40 use(?PRCP:Address1) at(750,2052,3750,200)
    string @s40 use(?PRCP:Address2) at(750,2229,3750,200)
    string @s40 use(?PRCP:Address3) at(750,2396,3802,200)
    text "**** Non-Negotiable ****" at(5469,2010,3031,300) font("Arial Narrow",18,bold)
  detail SPACE at(0,0,8500,0)
    text "" at(0,0,100,167)
end

# Custom: letter paper inside margins, the check above two copies of the stub (3.333 + 3.333 + 3.302 in)
report P258$REPORT paper(letter) at(500,354,7500,10000) font("Arial",10)
  detail STUB at(0,0,8500,3333) font("Arial",10)
    line at(562,417,1625,0) linewidth(10)
    line at(2365,417,3000,0) linewidth(10)
    line at(5531,417,948,0) linewidth(10)
    line at(562,448,1625,0) linewidth(10)
    line at(2365,448,3000,0) linewidth(10)
    line at(5531,448,948,0) linewidth(10)
    line at(2365,1198,4115,0) linewidth(10)
    line at(2365,1229,4115,0) linewidth(10)
    text "PERIOD ENDING:" at(188,156,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1667,156,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6104,156,1125,167)
    text "HOURS" at(1135,344,660,167) center fill(#FFFFFF)
    text "PAY" at(3813,344,500,167) center fill(#FFFFFF)
    text "TOTAL" at(5781,344,660,167) center fill(#FFFFFF)
    text "REGULAR" at(542,490,820,167)
    text "OVERTIME" at(1417,490,900,167)
    text "TAXABLE" at(2354,490,820,167)
    text "NON-TAX." at(3646,490,900,167)
    text "TOTAL" at(4969,490,660,167)
    text "DEDUCTIONS" at(5563,490,1060,167)
    text "NET" at(7229,490,500,167)
    text "WK:" at(188,698,500,167)
    string @n9.2 use(?PRCP:RegularHoursWTD) at(490,698,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1417,698,630,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(3354,698,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(4479,698,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(5604,698,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(6583,698,840,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2344,729,840,167) right
    text "YD:" at(188,896,500,167)
    string @n9.2 use(?PRCP:RegularHoursYTD) at(490,896,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursYTD) at(1417,896,630,167) right
    string @n12.2 use(?PRCP:TaxableYTD) at(2354,896,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(3354,896,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(4479,896,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(5604,896,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(6583,896,840,167) right
    text "WITHOLDING TAXES" at(729,1135,1540,167)
    text "STANDARD DEDUCTIONS" at(3604,1135,1780,167) center fill(#FFFFFF)
    text "FEDERAL" at(563,1292,820,167)
    text "FICA" at(1813,1292,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2344,1292,600,167)
    string @s6 use(?PRCP:DeductionName2) at(3063,1292,600,167)
    string @s6 use(?PRCP:DeductionName3) at(3781,1292,600,167)
    string @s6 use(?PRCP:DeductionName4) at(4500,1292,600,167)
    string @s6 use(?PRCP:DeductionName5) at(5219,1292,600,167)
    string @s6 use(?PRCP:DeductionName6) at(5979,1292,600,167)
    text "WK:" at(188,1500,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(448,1500,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1375,1500,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2104,1500,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(2823,1500,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3542,1500,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4260,1500,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(4979,1500,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(5740,1500,700,167) right
    text "YD:" at(188,1698,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(448,1698,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1375,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2104,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(2823,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(3542,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4260,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(4979,1698,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(5740,1698,700,167) right
    text "STATE" at(760,1938,660,167)
    text "LOCAL" at(1677,1938,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2344,1938,600,167)
    string @s6 use(?PRCP:DeductionName8) at(3063,1938,600,167)
    string @s6 use(?PRCP:DeductionName9) at(3781,1938,600,167)
    string @s6 use(?PRCP:DeductionName10) at(4500,1938,600,167)
    string @s6 use(?PRCP:DeductionName11) at(5219,1938,600,167)
    string @s6 use(?PRCP:DeductionName12) at(5979,1938,600,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7063,1938,500,167)
    text "WK:" at(188,2146,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(448,2146,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1375,2146,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2104,2146,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(2823,2146,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(3542,2146,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4260,2146,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(4979,2146,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(5740,2146,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(6750,2146,700,167) right
    text "YD:" at(188,2344,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(448,2344,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1375,2344,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2104,2344,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(2823,2344,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(3542,2344,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4260,2344,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(4979,2344,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(5740,2344,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(6750,2344,700,167) right
    text "DATE:" at(1031,2604,660,167)
    string @d1 use(?PRCP:CheckDate) at(1521,2604,700,167)
    text "EMPLOYEE:" at(2323,2604,980,167)
    string @s50 use(?PRCP:EmpNameNumberSSN) at(3281,2604,3750,167)
  detail BOTTOMSTUB at(0,0,8500,3302) font("Arial",10)
    line at(583,573,1625,0) linewidth(10)
    line at(2385,573,3000,0) linewidth(10)
    line at(5552,573,948,0) linewidth(10)
    line at(583,604,1625,0) linewidth(10)
    line at(2385,604,3000,0) linewidth(10)
    line at(5552,604,948,0) linewidth(10)
    line at(2385,1354,4115,0) linewidth(10)
    line at(2385,1385,4115,0) linewidth(10)
    text "PERIOD ENDING:" at(208,312,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1687,312,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6125,312,1125,167)
    text "HOURS" at(1156,500,660,167) center fill(#FFFFFF)
    text "PAY" at(3833,500,500,167) center fill(#FFFFFF)
    text "TOTAL" at(5802,500,660,167) center fill(#FFFFFF)
    text "REGULAR" at(562,646,820,167)
    text "OVERTIME" at(1437,646,900,167)
    text "TAXABLE" at(2375,646,820,167)
    text "NON-TAX." at(3667,646,900,167)
    text "TOTAL" at(4990,646,660,167)
    text "DEDUCTIONS" at(5583,646,1060,167)
    text "NET" at(7250,646,500,167)
    text "WK:" at(208,854,500,167)
    string @n9.2 use(?PRCP:RegularHoursWTD) at(510,854,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1437,854,630,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(3375,854,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(4500,854,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(5625,854,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(6604,854,840,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2365,885,840,167) right
    text "YD:" at(208,1052,500,167)
    string @n9.2 use(?PRCP:RegularHoursYTD) at(510,1052,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursYTD) at(1437,1052,630,167) right
    string @n12.2 use(?PRCP:TaxableYTD) at(2375,1052,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(3375,1052,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(4500,1052,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(5625,1052,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(6604,1052,840,167) right
    text "WITHOLDING TAXES" at(750,1292,1540,167)
    text "STANDARD DEDUCTIONS" at(3625,1292,1780,167) center fill(#FFFFFF)
    text "FEDERAL" at(583,1448,820,167)
    text "FICA" at(1833,1448,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2365,1448,600,167)
    string @s6 use(?PRCP:DeductionName2) at(3083,1448,600,167)
    string @s6 use(?PRCP:DeductionName3) at(3802,1448,600,167)
    string @s6 use(?PRCP:DeductionName4) at(4521,1448,600,167)
    string @s6 use(?PRCP:DeductionName5) at(5240,1448,600,167)
    string @s6 use(?PRCP:DeductionName6) at(6000,1448,600,167)
    text "WK:" at(208,1656,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(469,1656,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1396,1656,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2125,1656,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(2844,1656,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3562,1656,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4281,1656,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5000,1656,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(5760,1656,700,167) right
    text "YD:" at(208,1854,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(469,1854,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1396,1854,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2125,1854,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(2844,1854,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(3562,1854,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4281,1854,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5000,1854,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(5760,1854,700,167) right
    text "STATE" at(781,2094,660,167)
    text "LOCAL" at(1698,2094,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2365,2094,600,167)
    string @s6 use(?PRCP:DeductionName8) at(3083,2094,600,167)
    string @s6 use(?PRCP:DeductionName9) at(3802,2094,600,167)
    string @s6 use(?PRCP:DeductionName10) at(4521,2094,600,167)
    string @s6 use(?PRCP:DeductionName11) at(5240,2094,600,167)
    string @s6 use(?PRCP:DeductionName12) at(6000,2094,600,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7083,2094,500,167)
    text "WK:" at(208,2302,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(469,2302,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1396,2302,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2125,2302,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(2844,2302,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(3562,2302,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4281,2302,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5000,2302,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(5760,2302,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(6771,2302,700,167) right
    text "YD:" at(208,2500,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(469,2500,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1396,2500,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2125,2500,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(2844,2500,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(3562,2500,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4281,2500,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5000,2500,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(5760,2500,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(6771,2500,700,167) right
    text "DATE:" at(1052,2760,660,167)
    string @d1 use(?PRCP:CheckDate) at(1542,2760,700,167)
    text "EMPLOYEE:" at(2344,2760,980,167)
    string @s50 use(?PRCP:EmpNameNumberSSN) at(3302,2760,3750,167)
  detail PREMIUMSTUB at(0,0,8500,3333) font("Arial",10)
    line at(562,417,2200,0) linewidth(10)
    line at(2917,417,2700,0) linewidth(10)
    line at(5708,417,948,0) linewidth(10)
    line at(562,448,2200,0) linewidth(10)
    line at(2917,448,2700,0) linewidth(10)
    line at(5708,448,948,0) linewidth(10)
    line at(2365,1198,4225,0) linewidth(10)
    line at(2365,1229,4225,0) linewidth(10)
    text "PERIOD ENDING:" at(188,156,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1667,156,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6104,156,1125,167)
    text "HOURS" at(1365,344,660,167) center fill(#FFFFFF)
    text "PAY" at(4271,344,500,167) center fill(#FFFFFF)
    text "TOTAL" at(5969,344,660,167) center fill(#FFFFFF)
    text "REGULAR" at(542,490,820,167)
    text "OVERTIME" at(1260,490,900,167)
    text "PREMIUM" at(2104,490,820,167)
    text "TAXABLE" at(2927,490,820,167)
    text "NON-TAX." at(4104,490,900,167)
    text "TOTAL" at(5198,490,660,167)
    text "DEDUCTIONS" at(5750,490,1060,167)
    text "NET" at(7229,490,500,167)
    text "WK:" at(188,698,500,167)
    string @n9.2 use(?PRCP:RegularHoursWTD) at(490,698,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1260,698,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursWTD) at(2042,698,630,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(3813,698,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(4708,698,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(5792,698,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(6583,698,840,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2927,729,840,167) right
    text "YD:" at(188,896,500,167)
    string @n9.2 use(?PRCP:RegularHoursYTD) at(490,896,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursYTD) at(1260,896,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2042,896,630,167) right
    string @n12.2 use(?PRCP:TaxableYTD) at(2927,896,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(3813,896,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(4708,896,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(5792,896,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(6583,896,840,167) right
    text "WITHOLDING TAXES" at(729,1135,1540,167)
    text "STANDARD DEDUCTIONS" at(3604,1135,1780,167) center fill(#FFFFFF)
    text "FEDERAL" at(583,1302,820,167)
    text "FICA" at(1833,1302,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2365,1302,600,167)
    string @s6 use(?PRCP:DeductionName2) at(3083,1302,600,167)
    string @s6 use(?PRCP:DeductionName3) at(3802,1302,600,167)
    string @s6 use(?PRCP:DeductionName4) at(4521,1302,600,167)
    string @s6 use(?PRCP:DeductionName5) at(5240,1302,600,167)
    string @s6 use(?PRCP:DeductionName6) at(6000,1302,600,167)
    text "WK:" at(208,1510,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(469,1510,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1396,1510,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2125,1510,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(2844,1510,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3562,1510,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4281,1510,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5000,1510,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(5760,1510,700,167) right
    text "YD:" at(208,1708,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(469,1708,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1396,1708,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2125,1708,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(2844,1708,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(3562,1708,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4281,1708,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5000,1708,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(5760,1708,700,167) right
    text "STATE" at(781,1948,660,167)
    text "LOCAL" at(1698,1948,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2365,1948,600,167)
    string @s6 use(?PRCP:DeductionName8) at(3083,1948,600,167)
    string @s6 use(?PRCP:DeductionName9) at(3802,1948,600,167)
    string @s6 use(?PRCP:DeductionName10) at(4521,1948,600,167)
    string @s6 use(?PRCP:DeductionName11) at(5240,1948,600,167)
    string @s6 use(?PRCP:DeductionName12) at(6000,1948,600,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7083,1948,500,167)
    text "WK:" at(208,2156,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(469,2156,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1396,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2125,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(2844,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(3562,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4281,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5000,2156,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(5760,2156,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(6771,2156,700,167) right
    text "YD:" at(208,2354,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(469,2354,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1396,2354,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2125,2354,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(2844,2354,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(3562,2354,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4281,2354,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5000,2354,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(5760,2354,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(6771,2354,700,167) right
    text "DATE:" at(1052,2615,660,167)
    string @d1 use(?PRCP:CheckDate) at(1542,2615,700,167)
    text "EMPLOYEE:" at(2344,2615,980,167)
    string @s50 use(?PRCP:EmpNameNumberSSN) at(3302,2615,3750,167)
  detail PREMIUMBOTTOMSTUB at(0,0,8500,3302) font("Arial",10)
    line at(562,594,2198,0) linewidth(10)
    line at(2917,594,2698,0) linewidth(10)
    line at(5708,594,948,0) linewidth(10)
    line at(562,625,2198,0) linewidth(10)
    line at(2917,625,2698,0) linewidth(10)
    line at(5708,625,948,0) linewidth(10)
    line at(2365,1375,4229,0) linewidth(10)
    line at(2365,1406,4229,0) linewidth(10)
    text "PERIOD ENDING:" at(187,333,1380,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1667,333,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6104,333,1125,167)
    text "HOURS" at(1365,521,660,167) center fill(#FFFFFF)
    text "PAY" at(4271,521,500,167) center fill(#FFFFFF)
    text "TOTAL" at(5969,521,660,167) center fill(#FFFFFF)
    text "REGULAR" at(542,667,820,167)
    text "OVERTIME" at(1260,667,900,167)
    text "PREMIUM" at(2104,667,820,167)
    text "TAXABLE" at(2927,667,820,167)
    text "NON-TAX." at(4104,667,900,167)
    text "TOTAL" at(5198,667,660,167)
    text "DEDUCTIONS" at(5750,667,1060,167)
    text "NET" at(7229,667,500,167)
    text "WK:" at(187,875,500,167)
    string @n9.2 use(?PRCP:RegularHoursWTD) at(490,875,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1260,875,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursWTD) at(2042,875,630,167) right
    string @n12.2 use(?PRCP:NonTaxableWTD) at(3812,875,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(4708,875,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(5792,875,770,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(6583,875,840,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2927,906,840,167) right
    text "YD:" at(187,1073,500,167)
    string @n9.2 use(?PRCP:RegularHoursYTD) at(490,1073,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursYTD) at(1260,1073,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2042,1073,630,167) right
    string @n12.2 use(?PRCP:TaxableYTD) at(2927,1073,840,167) right
    string @n12.2 use(?PRCP:NonTaxableYTD) at(3812,1073,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(4708,1073,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(5792,1073,770,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(6583,1073,840,167) right
    text "WITHOLDING TAXES" at(729,1312,1540,167)
    text "STANDARD DEDUCTIONS" at(3604,1312,1780,167) center fill(#FFFFFF)
    text "FEDERAL" at(583,1479,820,167)
    text "FICA" at(1833,1479,580,167)
    string @s6 use(?PRCP:DeductionName1) at(2365,1479,600,167)
    string @s6 use(?PRCP:DeductionName2) at(3083,1479,600,167)
    string @s6 use(?PRCP:DeductionName3) at(3802,1479,600,167)
    string @s6 use(?PRCP:DeductionName4) at(4521,1479,600,167)
    string @s6 use(?PRCP:DeductionName5) at(5240,1479,600,167)
    string @s6 use(?PRCP:DeductionName6) at(6000,1479,600,167)
    text "WK:" at(208,1687,500,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(469,1687,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1396,1687,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2125,1687,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(2844,1687,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(3562,1687,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4281,1687,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5000,1687,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(5760,1687,700,167) right
    text "YD:" at(208,1885,500,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(469,1885,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1396,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2125,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(2844,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(3562,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4281,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5000,1885,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(5760,1885,700,167) right
    text "STATE" at(781,2125,660,167)
    text "LOCAL" at(1698,2125,660,167)
    string @s6 use(?PRCP:DeductionName7) at(2365,2125,600,167)
    string @s6 use(?PRCP:DeductionName8) at(3083,2125,600,167)
    string @s6 use(?PRCP:DeductionName9) at(3802,2125,600,167)
    string @s6 use(?PRCP:DeductionName10) at(4521,2125,600,167)
    string @s6 use(?PRCP:DeductionName11) at(5240,2125,600,167)
    string @s6 use(?PRCP:DeductionName12) at(6000,2125,600,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7083,2125,500,167)
    text "WK:" at(208,2333,500,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(469,2333,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1396,2333,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2125,2333,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(2844,2333,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(3562,2333,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4281,2333,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5000,2333,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(5760,2333,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(6771,2333,700,167) right
    text "YD:" at(208,2531,500,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(469,2531,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1396,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2125,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(2844,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(3562,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4281,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5000,2531,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(5760,2531,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(6771,2531,700,167) right
    text "DATE:" at(1052,2792,660,167)
    string @d1 use(?PRCP:CheckDate) at(1542,2792,700,167)
    text "EMPLOYEE:" at(2344,2792,980,167)
    string @s50 use(?PRCP:EmpNameNumberSSN) at(3302,2792,3750,167)
  detail CHECK at(0,0,8500,3333) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(5646,240,1125,167)
    string @s120 use(?PRCP:NetAmountInWords) at(438,813,7396,167)
    string @d1 use(?PRCP:CheckDate) at(4688,1104,700,167)
    string @n$-13.2 use(?PRCP:NetPayWTD) at(6125,1104,1200,167) right
    string @s40 use(?PRCP:FullName) at(438,1656,3750,167)
    string @s40 use(?PRCP:Address1) at(438,1833,3750,167)
    string @s40 use(?PRCP:Address2) at(438,2010,3750,167)
    string @s40 use(?PRCP:Address3) at(438,2177,3802,167)
  detail DDEPCHECK at(0,0,8500,3333) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(5646,240,1125,167)
    text "Non-Negotiable Direct Deposit Voucher For:" at(438,813,7396,167)
    string @d1 use(?PRCP:CheckDate) at(4688,1104,700,167)
    string @n$-13.2 use(?PRCP:NetPayWTD) at(6125,1104,1200,167) right
    string @s40 use(?PRCP:FullName) at(438,1656,3750,167)
    string @s40 use(?PRCP:Address1) at(438,1833,3750,167)
    string @s40 use(?PRCP:Address2) at(438,2010,3750,167)
    string @s40 use(?PRCP:Address3) at(438,2177,3802,167)
    text "**** Non-Negotiable ****" at(4115,2469,3300,300) font("Arial",18,bold)
  detail VOIDCHECK at(0,0,8500,3333) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(5646,240,1125,167)
    text "VOID**VOID**VOID**VOID**" at(438,448,7000,600) font("Arial",36)
    string @d1 use(?PRCP:CheckDate) at(4688,1104,700,167)
    string @n$-13.2 use(?PRCP:NetPayWTD) at(6125,1104,1200,167) right
    string @s40 use(?PRCP:FullName) at(438,1656,3750,167)
    string @s40 use(?PRCP:Address1) at(438,1833,3750,167)
    string @s40 use(?PRCP:Address2) at(438,2010,3750,167)
    string @s40 use(?PRCP:Address3) at(438,2177,3802,167)
end

# Laser check stock, one check and two stubs a page: the top family (9085, 9209, Magnetic), the middle
# family (9039, 9039L, Magnetic-C) and the bottom family (9099, Magnetic-B); the Magnetic codes print the
# company and bank block, the captions, the signature line and the MICR line (controls named MAG...)
report P322$REPORT paper(letter) at(250,344,8000,10500) font("Arial",10)
  detail STUB at(0,0,8000,3083) font("Arial",10)
    string STUBCONAME @s50 use(?CONAME) at(0,0,4000,200) font("Arial Narrow",12,bold) hide
    text "Period Ending" at(0,220,1185,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1000,220,700,167)
    text "Check Date" at(2300,220,935,167)
    string @d1 use(?PRCP:CheckDate) at(3150,220,700,167)
    text "Check Number" at(4600,220,1102,167)
    string @s15 use(?PRCP:CheckNumber) at(5650,220,1200,167)
    text "Hours" at(1100,450,517,167)
    text "Pay" at(3500,450,350,167)
    text "Total" at(6000,450,517,167)
    text "Regular" at(500,620,684,167)
    text "Overtime" at(1300,620,768,167)
    text "Taxable" at(2300,620,684,167)
    string @s15 use(?NT_EIC_LABEL) at(3300,620,1000,167)
    text "Total" at(4400,620,517,167)
    text "Deductions" at(5500,620,935,167)
    text "Net Pay" at(6700,620,684,167)
    text "Current" at(0,800,684,167)
    string @n-9.2 use(?PRCP:RegularHoursWTD) at(500,800,900,167) right
    string @n-9.2 use(?PRCP:OvertimeHoursWTD) at(1300,800,900,167) right
    string @n-12.2 use(?PRCP:TaxableWTD) at(2300,800,900,167) right
    string @n-12.2 use(?NT_EIC_WK) at(3300,800,900,167) right
    string @n-12.2 use(?PRCP:TotalPayWTD) at(4400,800,900,167) right
    string @n-12.2 use(?PRCP:TotalDeductionsWTD) at(5500,800,900,167) right
    string @n-12.2 use(?PRCP:NetPayWTD) at(6700,800,900,167) right
    text "YTD" at(0,970,350,167)
    string @n-9.2 use(?PRCP:RegularHoursYTD) at(500,970,900,167) right
    string @n-9.2 use(?PRCP:OvertimeHoursYTD) at(1300,970,900,167) right
    string @n-12.2 use(?PRCP:TaxableYTD) at(2300,970,900,167) right
    string @n-12.2 use(?NT_EIC_YD) at(3300,970,900,167) right
    string @n-12.2 use(?PRCP:TotalPayYTD) at(4400,970,900,167) right
    string @n-12.2 use(?PRCP:TotalDeductionsYTD) at(5500,970,900,167) right
    string @n-12.2 use(?PRCP:NetPayYTD) at(6700,970,900,167) right
    text "Withholding Taxes" at(500,1250,1519,167) font("Arial",10,bold)
    text "Standard Deductions" at(3800,1250,1686,167) font("Arial",10,bold)
    text "Federal" at(800,1420,684,167)
    text "FICA" at(1600,1420,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2500,1420,600,167)
    string @s6 use(?PRCP:DeductionName2) at(3300,1420,600,167)
    string @s6 use(?PRCP:DeductionName3) at(4100,1420,600,167)
    string @s6 use(?PRCP:DeductionName4) at(4900,1420,600,167)
    string @s6 use(?PRCP:DeductionName5) at(5700,1420,600,167)
    string @s6 use(?PRCP:DeductionName6) at(6500,1420,600,167)
    text "Current" at(0,1590,684,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1590,750,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1400,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction1WTD) at(2200,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction2WTD) at(3000,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction3WTD) at(3800,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction4WTD) at(4600,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction5WTD) at(5400,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction6WTD) at(6200,1590,750,167) right
    text "YTD" at(0,1760,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1760,750,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1400,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction1YTD) at(2200,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction2YTD) at(3000,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction3YTD) at(3800,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction4YTD) at(4600,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction5YTD) at(5400,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction6YTD) at(6200,1760,750,167) right
    text "State" at(800,1980,517,167)
    text "Local" at(1600,1980,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2500,1980,600,167)
    string @s6 use(?PRCP:DeductionName8) at(3300,1980,600,167)
    string @s6 use(?PRCP:DeductionName9) at(4100,1980,600,167)
    string @s6 use(?PRCP:DeductionName10) at(4900,1980,600,167)
    string @s6 use(?PRCP:DeductionName11) at(5700,1980,600,167)
    string @s6 use(?PRCP:DeductionName12) at(6500,1980,600,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7300,1980,500,167)
    text "Current" at(0,2150,684,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2150,750,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1400,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction7WTD) at(2200,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction8WTD) at(3000,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction9WTD) at(3800,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction10WTD) at(4600,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction11WTD) at(5400,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction12WTD) at(6200,2150,750,167) right
    string @n-10.2b use(?PRCP:OtherDeductionsWTD) at(7000,2150,750,167) right
    text "YTD" at(0,2320,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2320,750,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1400,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction7YTD) at(2200,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction8YTD) at(3000,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction9YTD) at(3800,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction10YTD) at(4600,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction11YTD) at(5400,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction12YTD) at(6200,2320,750,167) right
    string @n-10.2b use(?PRCP:OtherDeductionsYTD) at(7000,2320,750,167) right
    text "Employee" at(0,2560,768,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(900,2560,5000,167)
    text "Messages" at(0,2760,768,167)
    string @s255 use(?PRCP:PaycheckMessage) at(900,2760,7100,167)
  detail PREMIUMSTUB at(0,0,8000,3083) font("Arial",10)
    string STUBCONAME @s50 use(?CONAME) at(0,0,4000,200) font("Arial Narrow",12,bold) hide
    text "Period Ending" at(0,220,1185,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1000,220,700,167)
    text "Check Date" at(2300,220,935,167)
    string @d1 use(?PRCP:CheckDate) at(3150,220,700,167)
    text "Check Number" at(4600,220,1102,167)
    string @s15 use(?PRCP:CheckNumber) at(5650,220,1200,167)
    text "Hours" at(1300,450,517,167)
    text "Pay" at(3700,450,350,167)
    text "Total" at(6100,450,517,167)
    text "Regular" at(500,620,684,167)
    text "Overtime" at(1200,620,768,167)
    text "Premium" at(1900,620,684,167)
    text "Taxable" at(2700,620,684,167)
    string @s15 use(?NT_EIC_LABEL) at(3600,620,1000,167)
    text "Total" at(4500,620,517,167)
    text "Deductions" at(5500,620,935,167)
    text "Net Pay" at(6700,620,684,167)
    text "Current" at(0,800,684,167)
    string @n-9.2 use(?PRCP:RegularHoursWTD) at(500,800,900,167) right
    string @n-9.2 use(?PRCP:OvertimeHoursWTD) at(1200,800,900,167) right
    string @n-9.2 use(?PRCP:PremiumHoursWTD) at(1900,800,900,167) right
    string @n-12.2 use(?PRCP:TaxableWTD) at(2700,800,900,167) right
    string @n-12.2 use(?NT_EIC_WK) at(3600,800,900,167) right
    string @n-12.2 use(?PRCP:TotalPayWTD) at(4500,800,900,167) right
    string @n-12.2 use(?PRCP:TotalDeductionsWTD) at(5500,800,900,167) right
    string @n-12.2 use(?PRCP:NetPayWTD) at(6700,800,900,167) right
    text "YTD" at(0,970,350,167)
    string @n-9.2 use(?PRCP:RegularHoursYTD) at(500,970,900,167) right
    string @n-9.2 use(?PRCP:OvertimeHoursYTD) at(1200,970,900,167) right
    string @n-9.2 use(?PRCP:PremiumHoursYTD) at(1900,970,900,167) right
    string @n-12.2 use(?PRCP:TaxableYTD) at(2700,970,900,167) right
    string @n-12.2 use(?NT_EIC_YD) at(3600,970,900,167) right
    string @n-12.2 use(?PRCP:TotalPayYTD) at(4500,970,900,167) right
    string @n-12.2 use(?PRCP:TotalDeductionsYTD) at(5500,970,900,167) right
    string @n-12.2 use(?PRCP:NetPayYTD) at(6700,970,900,167) right
    text "Withholding Taxes" at(500,1250,1519,167) font("Arial",10,bold)
    text "Standard Deductions" at(3800,1250,1686,167) font("Arial",10,bold)
    text "Federal" at(800,1420,684,167)
    text "FICA" at(1600,1420,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2500,1420,600,167)
    string @s6 use(?PRCP:DeductionName2) at(3300,1420,600,167)
    string @s6 use(?PRCP:DeductionName3) at(4100,1420,600,167)
    string @s6 use(?PRCP:DeductionName4) at(4900,1420,600,167)
    string @s6 use(?PRCP:DeductionName5) at(5700,1420,600,167)
    string @s6 use(?PRCP:DeductionName6) at(6500,1420,600,167)
    text "Current" at(0,1590,684,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1590,750,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1400,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction1WTD) at(2200,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction2WTD) at(3000,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction3WTD) at(3800,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction4WTD) at(4600,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction5WTD) at(5400,1590,750,167) right
    string @n-10.2b use(?PRCP:Deduction6WTD) at(6200,1590,750,167) right
    text "YTD" at(0,1760,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1760,750,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1400,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction1YTD) at(2200,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction2YTD) at(3000,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction3YTD) at(3800,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction4YTD) at(4600,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction5YTD) at(5400,1760,750,167) right
    string @n-10.2b use(?PRCP:Deduction6YTD) at(6200,1760,750,167) right
    text "State" at(800,1980,517,167)
    text "Local" at(1600,1980,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2500,1980,600,167)
    string @s6 use(?PRCP:DeductionName8) at(3300,1980,600,167)
    string @s6 use(?PRCP:DeductionName9) at(4100,1980,600,167)
    string @s6 use(?PRCP:DeductionName10) at(4900,1980,600,167)
    string @s6 use(?PRCP:DeductionName11) at(5700,1980,600,167)
    string @s6 use(?PRCP:DeductionName12) at(6500,1980,600,167)
    string @s5 use(?PRCP:DeductionNameOther) at(7300,1980,500,167)
    text "Current" at(0,2150,684,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2150,750,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1400,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction7WTD) at(2200,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction8WTD) at(3000,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction9WTD) at(3800,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction10WTD) at(4600,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction11WTD) at(5400,2150,750,167) right
    string @n-10.2b use(?PRCP:Deduction12WTD) at(6200,2150,750,167) right
    string @n-10.2b use(?PRCP:OtherDeductionsWTD) at(7000,2150,750,167) right
    text "YTD" at(0,2320,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2320,750,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1400,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction7YTD) at(2200,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction8YTD) at(3000,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction9YTD) at(3800,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction10YTD) at(4600,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction11YTD) at(5400,2320,750,167) right
    string @n-10.2b use(?PRCP:Deduction12YTD) at(6200,2320,750,167) right
    string @n-10.2b use(?PRCP:OtherDeductionsYTD) at(7000,2320,750,167) right
    text "Employee" at(0,2560,768,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(900,2560,5000,167)
    text "Messages" at(0,2760,768,167)
    string @s255 use(?PRCP:PaycheckMessage) at(900,2760,7100,167)
  detail MULTIRATESTUB at(0,0,8000,3083) font("Arial",10)
    string STUBCONAME @s50 use(?CONAME) at(0,0,4000,200) font("Arial Narrow",12,bold) hide
    text "Period Ending" at(0,220,1185,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1000,220,700,167)
    text "Check Date" at(2300,220,935,167)
    string @d1 use(?PRCP:CheckDate) at(3150,220,700,167)
    text "Check Number" at(4600,220,1102,167)
    string @s15 use(?PRCP:CheckNumber) at(5650,220,1200,167)
    text "Gross" at(600,450,517,167)
    string @s15 use(?NT_EIC_LABEL) at(1500,450,1000,167)
    text "Total" at(2400,450,517,167)
    text "Net" at(3300,450,350,167)
    text "Current" at(0,620,684,167)
    string @n-12.2 use(?PRCP:TaxableWTD) at(600,620,850,167) right
    string @n-12.2 use(?NT_EIC_WK) at(1500,620,850,167) right
    string @n-12.2 use(?PRCP:TotalPayWTD) at(2400,620,850,167) right
    string @n-12.2 use(?PRCP:NetPayWTD) at(3300,620,850,167) right
    text "YTD" at(0,790,350,167)
    string @n-12.2 use(?PRCP:TaxableYTD) at(600,790,850,167) right
    string @n-12.2 use(?NT_EIC_YD) at(1500,790,850,167) right
    string @n-12.2 use(?PRCP:TotalPayYTD) at(2400,790,850,167) right
    string @n-12.2 use(?PRCP:NetPayYTD) at(3300,790,850,167) right
    text "Federal" at(750,1000,684,167)
    text "FICA" at(1650,1000,434,167)
    text "State" at(2550,1000,517,167)
    text "Local" at(3450,1000,517,167)
    text "Current" at(0,1170,684,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1170,850,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1170,850,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2400,1170,850,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(3300,1170,850,167) right
    text "YTD" at(0,1340,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1340,850,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1340,850,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2400,1340,850,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(3300,1340,850,167) right
    string @s6 use(?PRCP:DeductionName1) at(900,1550,600,167)
    string @s6 use(?PRCP:DeductionName2) at(1800,1550,600,167)
    string @s6 use(?PRCP:DeductionName3) at(2700,1550,600,167)
    string @s6 use(?PRCP:DeductionName4) at(3600,1550,600,167)
    text "Current" at(0,1720,684,167)
    string @n-10.2b use(?PRCP:Deduction1WTD) at(600,1720,850,167) right
    string @n-10.2b use(?PRCP:Deduction2WTD) at(1500,1720,850,167) right
    string @n-10.2b use(?PRCP:Deduction3WTD) at(2400,1720,850,167) right
    string @n-10.2b use(?PRCP:Deduction4WTD) at(3300,1720,850,167) right
    text "YTD" at(0,1890,350,167)
    string @n-10.2b use(?PRCP:Deduction1YTD) at(600,1890,850,167) right
    string @n-10.2b use(?PRCP:Deduction2YTD) at(1500,1890,850,167) right
    string @n-10.2b use(?PRCP:Deduction3YTD) at(2400,1890,850,167) right
    string @n-10.2b use(?PRCP:Deduction4YTD) at(3300,1890,850,167) right
    string @s6 use(?PRCP:DeductionName5) at(900,2100,600,167)
    string @s6 use(?PRCP:DeductionName6) at(1800,2100,600,167)
    string @s6 use(?PRCP:DeductionName7) at(2700,2100,600,167)
    string @s5 use(?PRCP:DeductionNameOther) at(3600,2100,500,167)
    text "Current" at(0,2270,684,167)
    string @n-10.2b use(?PRCP:Deduction5WTD) at(600,2270,850,167) right
    string @n-10.2b use(?PRCP:Deduction6WTD) at(1500,2270,850,167) right
    string @n-10.2b use(?PRCP:Deduction7WTD) at(2400,2270,850,167) right
    string @n-10.2b use(?PRCP:OtherDeductionsWTD) at(3300,2270,850,167) right
    text "YTD" at(0,2440,350,167)
    string @n-10.2b use(?PRCP:Deduction5YTD) at(600,2440,850,167) right
    string @n-10.2b use(?PRCP:Deduction6YTD) at(1500,2440,850,167) right
    string @n-10.2b use(?PRCP:Deduction7YTD) at(2400,2440,850,167) right
    string @n-10.2b use(?PRCP:OtherDeductionsYTD) at(3300,2440,850,167) right
    text "Rate Breakdown" at(5500,500,1269,167) font("Arial",10,bold)
    text "Type" at(4300,680,434,167)
    text "Hours" at(5900,680,517,167)
    text "Rate" at(6600,680,434,167)
    text "Pay" at(7450,680,350,167)
    string @s54 use(?PRCP:RateDefinition1) at(4300,833,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours1) at(5600,833,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate1) at(6250,833,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay1) at(7050,833,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition2) at(4300,979,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours2) at(5600,979,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate2) at(6250,979,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay2) at(7050,979,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition3) at(4300,1125,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours3) at(5600,1125,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate3) at(6250,1125,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay3) at(7050,1125,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition4) at(4300,1271,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours4) at(5600,1271,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate4) at(6250,1271,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay4) at(7050,1271,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition5) at(4300,1417,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours5) at(5600,1417,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate5) at(6250,1417,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay5) at(7050,1417,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition6) at(4300,1563,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours6) at(5600,1563,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate6) at(6250,1563,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay6) at(7050,1563,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition7) at(4300,1709,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours7) at(5600,1709,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate7) at(6250,1709,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay7) at(7050,1709,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition8) at(4300,1855,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours8) at(5600,1855,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate8) at(6250,1855,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay8) at(7050,1855,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition9) at(4300,2001,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours9) at(5600,2001,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate9) at(6250,2001,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay9) at(7050,2001,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition10) at(4300,2147,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours10) at(5600,2147,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate10) at(6250,2147,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay10) at(7050,2147,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition11) at(4300,2293,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours11) at(5600,2293,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate11) at(6250,2293,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay11) at(7050,2293,950,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition12) at(4300,2439,1550,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours12) at(5600,2439,650,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate12) at(6250,2439,750,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay12) at(7050,2439,950,133) right font("Arial",8)
    text "Employee" at(0,2660,768,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(900,2660,5000,167)
    text "Messages" at(0,2840,768,167)
    string @s255 use(?PRCP:PaycheckMessage) at(900,2840,7100,167)
  detail CHECK9085 at(0,0,8000,3333) font("Arial",10)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(6042,1198,1400,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(687,823,7313,167)
    string @s40 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3802,167)
    string MAGCONAME @s50 use(?CONAME) at(0,-52,3600,200) font("Arial Narrow",12,bold) hide
    string MAGCOLINE1 @s50 use(?COLINE1) at(260,146,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE2 @s50 use(?COLINE2) at(260,281,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE3 @s50 use(?COLINE3) at(260,417,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE4 @s50 use(?COLINE4) at(260,552,3300,133) font("Arial Narrow",8) hide
    string MAGBANK1 @s50 use(?PRCP:BankLine1) at(3729,-219,2300,133) font("Arial Narrow",8,bold) hide
    string MAGBANK2 @s50 use(?PRCP:BankLine2) at(3729,-73,2300,133) font("Arial Narrow",8) hide
    string MAGBANK3 @s50 use(?PRCP:BankLine3) at(3729,73,2300,133) font("Arial Narrow",8) hide
    string MAGBANK4 @s50 use(?PRCP:BankLine4) at(3729,219,2300,133) font("Arial Narrow",8) hide
    text MAGCHECK "CHECK" at(6125,187,475,150) font("Arial Narrow",9) hide
    string MAGNUMBER @s15 use(?PRCP:CheckNumber) at(6573,62,1400,333) font("Arial Narrow",20) hide
    box MAGDATEBOX at(4687,979,1021,406) linewidth(10) hide
    text MAGDATE "DATE" at(4727,999,366,133) font("Arial Narrow",8) hide
    box MAGAMOUNTBOX at(6229,979,1375,406) linewidth(10) hide
    text MAGAMOUNT "AMOUNT" at(6269,999,499,133) font("Arial Narrow",8) hide
    text MAGPAY "PAY" at(73,791,374,183) font("Arial Narrow",11) hide
    text MAGTOTHE "TO THE" at(73,1416,499,133) font("Arial Narrow",8) hide
    text MAGORDEROF "ORDER OF" at(73,1552,632,133) font("Arial Narrow",8) hide
    line MAGSIGNATURE at(4969,2166,2844,0) linewidth(10) hide
    text MAGSIGNED "AUTHORIZED SIGNATURE" at(4979,2208,1100,100) font("Arial Narrow",6) hide
    string MAGMICR @s100 use(?PRCP:MICRLine) at(1437,2781,6396,200) font("Tessaly MICR",12) hide
  detail VOIDCHECK9085 at(0,0,8000,3333) font("Arial",10)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(6042,1198,1400,167) right
    text VOIDTEXT "VOID**VOID**VOID**VOID**" at(688,594,7000,600) font("Arial",36)
    string @s40 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3802,167)
  detail DDEPCHECK9085 at(0,0,8000,3333) font("Arial",10)
    string @s50 use(?CONAME) at(21,10,3600,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,208,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,344,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,479,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,615,3333,133) font("Arial Narrow",8)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(6042,1198,1400,167) right
    text VOUCHERTEXT "Non-Negotiable Direct Deposit Voucher For:" at(688,917,4300,200) font("Arial",12)
    string @s40 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3802,167)
    text "**** Non-Negotiable ****" at(4823,1677,3177,300) font("Arial",18,bold)
  detail CHECK9039 at(0,0,8000,3333) font("Arial",10)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6427,656,1125,167)
    string @d1 use(?PRCP:CheckDate) at(5260,1563,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(6219,1563,1400,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(677,1729,7323,167)
    string @s40 use(?PRCP:FullName) at(677,2177,3750,167)
    string @s40 use(?PRCP:Address1) at(677,2323,3750,167)
    string @s40 use(?PRCP:Address2) at(677,2469,3750,167)
    string @s40 use(?PRCP:Address3) at(677,2615,3802,167)
    string MAGCONAME @s50 use(?CONAME) at(10,490,3600,200) font("Arial Narrow",12,bold) hide
    string MAGCOLINE1 @s50 use(?COLINE1) at(260,687,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE2 @s50 use(?COLINE2) at(260,823,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE3 @s50 use(?COLINE3) at(260,958,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE4 @s50 use(?COLINE4) at(260,1094,3300,133) font("Arial Narrow",8) hide
    string MAGBANK1 @s50 use(?PRCP:BankLine1) at(3729,323,2300,133) font("Arial Narrow",8,bold) hide
    string MAGBANK2 @s50 use(?PRCP:BankLine2) at(3729,469,2300,133) font("Arial Narrow",8) hide
    string MAGBANK3 @s50 use(?PRCP:BankLine3) at(3729,615,2300,133) font("Arial Narrow",8) hide
    string MAGBANK4 @s50 use(?PRCP:BankLine4) at(3729,760,2300,133) font("Arial Narrow",8) hide
    text MAGCHECK "CHECK" at(6125,729,475,150) font("Arial Narrow",9) hide
    string MAGNUMBER @s15 use(?PRCP:CheckNumber) at(6573,604,1400,333) font("Arial Narrow",20) hide
    box MAGDATEBOX at(5000,1344,1021,406) linewidth(10) hide
    text MAGDATE "DATE" at(5040,1364,366,133) font("Arial Narrow",8) hide
    box MAGAMOUNTBOX at(6448,1344,1375,406) linewidth(10) hide
    text MAGAMOUNT "AMOUNT" at(6488,1364,499,133) font("Arial Narrow",8) hide
    text MAGPAY "PAY" at(73,1677,374,183) font("Arial Narrow",11) hide
    text MAGTOTHE "TO THE" at(73,2031,499,133) font("Arial Narrow",8) hide
    text MAGORDEROF "ORDER OF" at(73,2167,632,133) font("Arial Narrow",8) hide
    line MAGSIGNATURE at(4958,2521,2844,0) linewidth(10) hide
    text MAGSIGNED "AUTHORIZED SIGNATURE" at(4979,2573,1100,100) font("Arial Narrow",6) hide
    string MAGMICR @s100 use(?PRCP:MICRLine) at(1437,3208,6396,200) font("Tessaly MICR",12) hide
  detail CHECKVANTREL9039 at(0,0,8000,3333) font("Arial",10)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6427,900,1125,167)
    string @d1 use(?PRCP:CheckDate) at(5260,1563,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(6135,1563,1400,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(604,1771,7396,167)
    string @s40 use(?PRCP:FullName) at(594,2177,3750,167)
    string @s40 use(?PRCP:Address1) at(594,2323,3750,167)
    string @s40 use(?PRCP:Address2) at(594,2469,3750,167)
    string @s40 use(?PRCP:Address3) at(604,2615,3802,167)
  detail VOIDCHECK9039 at(0,0,8000,3333) font("Arial",10)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6427,656,1125,167)
    string @d1 use(?PRCP:CheckDate) at(5260,1563,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(6146,1563,1400,167) right
    text VOIDTEXT "VOID**VOID**VOID**VOID**" at(604,1667,7000,600) font("Arial",36)
    string @s40 use(?PRCP:FullName) at(604,2177,3750,167)
    string @s40 use(?PRCP:Address1) at(604,2323,3750,167)
    string @s40 use(?PRCP:Address2) at(604,2469,3750,167)
    string @s40 use(?PRCP:Address3) at(604,2615,3802,167)
  detail DDEPCHECK9039 at(0,0,8000,3333) font("Arial",10)
    string @s50 use(?CONAME) at(21,187,3600,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,385,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,521,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,656,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,792,3333,133) font("Arial Narrow",8)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6427,656,1125,167)
    string @d1 use(?PRCP:CheckDate) at(5260,1563,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(6146,1563,1400,167) right
    text VOUCHERTEXT "Non-Negotiable Direct Deposit Voucher For:" at(604,1708,4300,200) font("Arial",12)
    string @s40 use(?PRCP:FullName) at(604,2177,3750,167)
    string @s40 use(?PRCP:Address1) at(604,2323,3750,167)
    string @s40 use(?PRCP:Address2) at(604,2469,3750,167)
    string @s40 use(?PRCP:Address3) at(604,2615,3802,167)
    text "**** Non-Negotiable ****" at(4979,2167,3021,300) font("Arial",18,bold)
  detail CHECK9099 at(0,0,8000,2865) font("Arial",10)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4594,1500,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(5875,1500,1400,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(688,1677,7312,167)
    string @s40 use(?PRCP:FullName) at(687,2115,3750,167)
    string @s40 use(?PRCP:Address1) at(687,2260,3750,167)
    string @s40 use(?PRCP:Address2) at(687,2406,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2552,3802,167)
    string MAGCONAME @s50 use(?CONAME) at(10,406,3600,200) font("Arial Narrow",12,bold) hide
    string MAGCOLINE1 @s50 use(?COLINE1) at(260,604,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE2 @s50 use(?COLINE2) at(260,739,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE3 @s50 use(?COLINE3) at(260,874,3300,133) font("Arial Narrow",8) hide
    string MAGCOLINE4 @s50 use(?COLINE4) at(260,1010,3300,133) font("Arial Narrow",8) hide
    string MAGBANK1 @s50 use(?PRCP:BankLine1) at(3729,239,2300,133) font("Arial Narrow",8,bold) hide
    string MAGBANK2 @s50 use(?PRCP:BankLine2) at(3729,385,2300,133) font("Arial Narrow",8) hide
    string MAGBANK3 @s50 use(?PRCP:BankLine3) at(3729,531,2300,133) font("Arial Narrow",8) hide
    string MAGBANK4 @s50 use(?PRCP:BankLine4) at(3729,677,2300,133) font("Arial Narrow",8) hide
    text MAGCHECK "CHECK" at(6125,645,475,150) font("Arial Narrow",9) hide
    string MAGNUMBER @s15 use(?PRCP:CheckNumber) at(6573,520,1400,333) font("Arial Narrow",20) hide
    box MAGDATEBOX at(4344,1281,1021,406) linewidth(10) hide
    text MAGDATE "DATE" at(4384,1301,366,133) font("Arial Narrow",8) hide
    box MAGAMOUNTBOX at(6146,1281,1375,406) linewidth(10) hide
    text MAGAMOUNT "AMOUNT" at(6186,1301,499,133) font("Arial Narrow",8) hide
    text MAGPAY "PAY" at(73,1635,374,183) font("Arial Narrow",11) hide
    text MAGTOTHE "TO THE" at(73,1979,499,133) font("Arial Narrow",8) hide
    text MAGORDEROF "ORDER OF" at(73,2114,632,133) font("Arial Narrow",8) hide
    line MAGSIGNATURE at(4958,2458,2844,0) linewidth(10) hide
    text MAGSIGNED "AUTHORIZED SIGNATURE" at(4979,2510,1100,100) font("Arial Narrow",6) hide
    string MAGMICR @s100 use(?PRCP:MICRLine) at(1437,2843,6396,200) font("Tessaly MICR",12) hide
  detail VOIDCHECK9099 at(0,0,8000,2865) font("Arial",10)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4594,1500,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(5875,1500,1400,167) right
    text VOIDTEXT "VOID**VOID**VOID**VOID**" at(688,875,7000,600) font("Arial",36)
    string @s40 use(?PRCP:FullName) at(688,2021,3750,167)
    string @s40 use(?PRCP:Address1) at(688,2198,3750,167)
    string @s40 use(?PRCP:Address2) at(688,2375,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2542,3802,167)
  detail DDEPCHECK9099 at(0,0,8000,2865) font("Arial",10)
    string @s50 use(?CONAME) at(21,187,3600,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,385,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,521,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,656,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,792,3333,133) font("Arial Narrow",8)
    string CHECKNUMBER @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4594,1500,700,167)
    string @n$-19.2 use(?PRCP:NetPayWTD) at(5875,1500,1400,167) right
    text VOUCHERTEXT "Non-Negotiable Direct Deposit Voucher For:" at(688,1677,4300,200) font("Arial",12)
    string @s40 use(?PRCP:FullName) at(688,2021,3750,167)
    string @s40 use(?PRCP:Address1) at(688,2198,3750,167)
    string @s40 use(?PRCP:Address2) at(688,2375,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2542,3802,167)
    text "**** Non-Negotiable ****" at(4750,2333,3250,300) font("Arial",18,bold)
  detail SPACE at(0,0,8000,167)
    text "" at(0,0,100,167)
  detail SEPARATOR at(0,0,8000,500)
  detail PAGEBREAK at(0,0,8000,167) pageafter
    text "." at(0,0,100,167) colour(#FFFFFF)
end

# 9099(b), 9099M(b): two stubs above the check (two-stub stock, check at the bottom)
report P383$REPORT paper(letter) at(250,292,8000,10604) font("Arial",10)
  detail STUB at(0,0,8000,3083) font("Arial",10)
    line at(698,354,1450,0) linewidth(10)
    line at(698,379,1450,0) linewidth(10)
    line at(2500,354,3413,0) linewidth(10)
    line at(2500,379,3413,0) linewidth(10)
    line at(6050,354,1853,0) linewidth(10)
    line at(6050,379,1853,0) linewidth(10)
    line at(600,1196,1450,0) linewidth(10)
    line at(600,1221,1450,0) linewidth(10)
    line at(2458,1196,4600,0) linewidth(10)
    line at(2458,1221,4600,0) linewidth(10)
    text "PERIOD ENDING:" at(365,42,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1600,42,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6400,42,1125,167)
    text "HOURS" at(1240,219,517,167) center fill(#FFFFFF)
    text "PAY" at(4292,219,350,167) center fill(#FFFFFF)
    text "TOTAL" at(6050,219,1853,167) center fill(#FFFFFF)
    text "REGULAR" at(698,365,684,167)
    text "OVERTIME" at(1594,365,768,167)
    text "TAXABLE" at(2500,365,684,167)
    string @s15 use(?NT_EIC_LABEL) at(3927,365,1000,167)
    text "TOTAL" at(5229,365,517,167)
    text "DEDUCTIONS" at(6050,365,940,167) right
    text "NET" at(7063,365,840,167) right
    text "WK:" at(0,583,350,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,583,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,583,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2500,583,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(3927,583,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,583,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6150,583,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,583,840,167) right
    text "YD:" at(0,802,350,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,802,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,802,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(2500,802,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(3927,802,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,802,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6150,802,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,802,840,167) right
    text "WITHOLDING TAXES" at(700,1063,1436,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4150,1063,1950,167) center fill(#FFFFFF)
    text "FEDERAL" at(700,1208,684,167)
    text "FICA" at(1700,1208,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2506,1208,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(3288,1208,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(4069,1208,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(4850,1208,600,167) right
    string @s6 use(?PRCP:DeductionName5) at(5631,1208,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(6423,1208,600,167) right
    text "WK:" at(0,1427,350,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1427,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2458,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3240,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4021,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4802,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5583,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6375,1427,700,167) right
    text "YD:" at(0,1646,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1646,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2458,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3240,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4021,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4802,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5583,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6375,1646,700,167) right
    text "STATE" at(700,1875,517,167)
    text "LOCAL" at(1700,1875,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2506,1875,600,167) right
    string @s6 use(?PRCP:DeductionName8) at(3288,1875,600,167) right
    string @s6 use(?PRCP:DeductionName9) at(4069,1875,600,167) right
    string @s6 use(?PRCP:DeductionName10) at(4850,1875,600,167) right
    string @s6 use(?PRCP:DeductionName11) at(5631,1875,600,167) right
    string @s6 use(?PRCP:DeductionName12) at(6423,1875,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(7390,1875,500,167) right
    text "WK:" at(0,2094,350,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2094,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1500,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2458,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3240,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4021,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4802,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5583,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2094,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7229,2094,700,167) right
    text "YD:" at(0,2313,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2313,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1500,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2458,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3240,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4021,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4802,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5583,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6375,2313,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7229,2313,700,167) right
    text "DATE:" at(300,2552,517,167)
    string @d1 use(?PRCP:CheckDate) at(800,2552,700,167)
    text "EMPLOYEE:" at(1700,2552,851,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2500,2552,5000,167)
    text "MESSAGES:" at(1700,2771,851,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2500,2771,5400,167)
  detail PREMIUMSTUB at(0,0,8000,3083) font("Arial",10)
    line at(698,340,2400,0) linewidth(10)
    line at(698,371,2400,0) linewidth(10)
    line at(3333,340,2650,0) linewidth(10)
    line at(3333,371,2650,0) linewidth(10)
    line at(6050,354,1853,0) linewidth(10)
    line at(6050,379,1853,0) linewidth(10)
    line at(600,1196,1450,0) linewidth(10)
    line at(600,1221,1450,0) linewidth(10)
    line at(2458,1196,4600,0) linewidth(10)
    line at(2458,1221,4600,0) linewidth(10)
    text "PERIOD ENDING:" at(365,42,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1600,42,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6400,42,1125,167)
    text "HOURS" at(1688,219,517,167) center fill(#FFFFFF)
    text "PAY" at(4646,219,350,167) center fill(#FFFFFF)
    text "TOTAL" at(6050,219,1853,167) center fill(#FFFFFF)
    text "REGULAR" at(698,365,684,167)
    text "OVERTIME" at(1594,365,768,167)
    text "PREMIUM" at(2500,365,684,167)
    text "TAXABLE" at(3365,365,684,167)
    string @s15 use(?NT_EIC_LABEL) at(4312,365,1000,167)
    text "TOTAL" at(5229,365,517,167)
    text "DEDUCTIONS" at(6050,365,940,167) right
    text "NET" at(7063,365,840,167) right
    text "WK:" at(0,583,350,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,583,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,583,630,167) right
    string @n9.2 use(?PRCP:PremiumHoursWTD) at(2500,583,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(3365,583,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(4312,583,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,583,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6150,583,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,583,840,167) right
    text "YD:" at(0,802,350,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,802,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,802,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2500,802,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(3365,802,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(4312,802,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,802,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6150,802,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,802,840,167) right
    text "WITHOLDING TAXES" at(700,1063,1436,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4150,1063,1950,167) center fill(#FFFFFF)
    text "FEDERAL" at(700,1208,684,167)
    text "FICA" at(1700,1208,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2506,1208,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(3288,1208,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(4069,1208,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(4850,1208,600,167) right
    string @s6 use(?PRCP:DeductionName5) at(5631,1208,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(6423,1208,600,167) right
    text "WK:" at(0,1427,350,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1427,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2458,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3240,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4021,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4802,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5583,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6375,1427,700,167) right
    text "YD:" at(0,1646,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1646,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2458,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3240,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4021,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4802,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5583,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6375,1646,700,167) right
    text "STATE" at(700,1875,517,167)
    text "LOCAL" at(1700,1875,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2506,1875,600,167) right
    string @s6 use(?PRCP:DeductionName8) at(3288,1875,600,167) right
    string @s6 use(?PRCP:DeductionName9) at(4069,1875,600,167) right
    string @s6 use(?PRCP:DeductionName10) at(4850,1875,600,167) right
    string @s6 use(?PRCP:DeductionName11) at(5631,1875,600,167) right
    string @s6 use(?PRCP:DeductionName12) at(6423,1875,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(7390,1875,500,167) right
    text "WK:" at(0,2094,350,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2094,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1500,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2458,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3240,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4021,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4802,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5583,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2094,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7229,2094,700,167) right
    text "YD:" at(0,2313,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2313,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1500,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2458,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3240,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4021,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4802,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5583,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6375,2313,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7229,2313,700,167) right
    text "DATE:" at(300,2552,517,167)
    string @d1 use(?PRCP:CheckDate) at(800,2552,700,167)
    text "EMPLOYEE:" at(1700,2552,851,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2500,2552,5000,167)
    text "MESSAGES:" at(1700,2771,851,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2500,2771,5400,167)
  detail MULTIRATESTUB at(0,0,8000,3083) font("Arial",10)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(0,52,3600,167)
    text "CHECK #:" at(3700,52,768,167)
    string @s15 use(?PRCP:CheckNumber) at(4400,52,1125,167) right
    text "PERIOD ENDING:" at(5700,52,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(6900,52,700,167)
    text "GROSS" at(800,260,517,167)
    string @s15 use(?NT_EIC_LABEL) at(1500,260,1000,167)
    text "TOTAL" at(2800,260,517,167)
    text "NET" at(3800,260,350,167)
    text "Current:" at(0,458,768,167)
    string @n12.2 use(?PRCP:TaxableWTD) at(500,458,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(1500,458,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(2500,458,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(3500,458,840,167) right
    text "Y-T-D:" at(0,656,601,167)
    string @N12.2 use(?PRCP:TaxableYTD) at(500,656,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(1500,656,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(2500,656,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(3500,656,840,167) right
    text "FEDERAL" at(800,948,684,167)
    text "FICA" at(1800,948,434,167)
    text "STATE" at(2800,948,517,167)
    text "LOCAL" at(3800,948,517,167)
    text "Current:" at(0,1156,768,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(500,1156,840,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1156,840,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2500,1156,840,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(3500,1156,840,167) right
    text "Y-T-D:" at(0,1365,601,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(500,1365,840,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1365,840,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2500,1365,840,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(3500,1365,840,167) right
    string @s6 use(?PRCP:DeductionName1) at(740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(1740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(2740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(3740,1615,600,167) right
    text "Current:" at(0,1865,768,167)
    string @n-10.2 use(?PRCP:Deduction1WTD) at(500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(1500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(2500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(3500,1865,840,167) right
    text "Y-T-D:" at(0,2073,601,167)
    string @n-10.2 use(?PRCP:Deduction1YTD) at(500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(1500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(2500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(3500,2073,840,167) right
    string @s6 use(?PRCP:DeductionName5) at(740,2365,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(1740,2365,600,167) right
    string @s6 use(?PRCP:DeductionName7) at(2740,2365,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(3840,2365,500,167) right
    text "Current:" at(0,2542,768,167)
    string @n-10.2 use(?PRCP:Deduction5WTD) at(500,2542,840,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(1500,2542,840,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2500,2542,840,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(3500,2542,840,167) right
    text "Y-T-D:" at(0,2750,601,167)
    string @n-10.2 use(?PRCP:Deduction5YTD) at(500,2750,840,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(1500,2750,840,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2500,2750,840,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(3500,2750,840,167) right
    text "RATE BREAKDOWN" at(5600,230,1500,167)
    line at(4583,410,3417,0) linewidth(10)
    line at(4583,430,3417,0) linewidth(10)
    text "TYPE" at(4583,438,434,167)
    text "HOURS" at(6000,438,517,167)
    text "RATE" at(6600,438,434,167)
    text "PAY" at(7300,438,350,167)
    string @s54 use(?PRCP:RateDefinition1) at(4583,604,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours1) at(5850,604,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate1) at(6450,604,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay1) at(7100,604,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition2) at(4583,771,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours2) at(5850,771,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate2) at(6450,771,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay2) at(7100,771,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition3) at(4583,937,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours3) at(5850,937,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate3) at(6450,937,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay3) at(7100,937,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition4) at(4583,1104,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours4) at(5850,1104,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate4) at(6450,1104,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay4) at(7100,1104,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition5) at(4583,1271,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours5) at(5850,1271,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate5) at(6450,1271,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay5) at(7100,1271,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition6) at(4583,1438,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours6) at(5850,1438,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate6) at(6450,1438,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay6) at(7100,1438,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition7) at(4583,1604,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours7) at(5850,1604,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate7) at(6450,1604,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay7) at(7100,1604,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition8) at(4583,1771,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours8) at(5850,1771,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate8) at(6450,1771,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay8) at(7100,1771,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition9) at(4583,1938,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours9) at(5850,1938,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate9) at(6450,1938,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay9) at(7100,1938,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition10) at(4583,2104,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours10) at(5850,2104,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate10) at(6450,2104,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay10) at(7100,2104,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition11) at(4583,2271,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours11) at(5850,2271,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate11) at(6450,2271,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay11) at(7100,2271,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition12) at(4583,2438,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours12) at(5850,2438,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate12) at(6450,2438,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay12) at(7100,2438,900,133) right font("Arial",8)
    string @s200 use(?PRCP:VacationSickMessage) at(4583,2600,3417,133) font("Arial Narrow",8)
    string @s40 use(?PRCP:FringeMessage) at(4583,2750,3417,133) font("Arial Narrow",8)
    string @s40 use(?USERMESSAGE) at(4583,2890,3417,133) font("Arial Narrow",8)
  detail CHECK at(0,0,8000,2865) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(6573,292,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(4594,1500,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6000,1500,1400,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(688,1677,7312,167)
    string @s40 use(?PRCP:FullName) at(688,2021,3750,167)
    string @s40 use(?PRCP:Address1) at(688,2167,3750,167)
    string @s40 use(?PRCP:Address2) at(688,2313,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2458,3750,167)
  detail VOIDCHECK at(0,0,8000,2865) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(6573,292,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(4594,1500,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6000,1500,1400,167) right
    text "VOID**VOID**VOID**VOID**" at(688,875,7000,600) font("Arial",36)
    string @s40 use(?PRCP:FullName) at(688,2021,3750,167)
    string @s40 use(?PRCP:Address1) at(688,2167,3750,167)
    string @s40 use(?PRCP:Address2) at(688,2313,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2458,3750,167)
  detail DDEPCHECK at(0,0,8000,2865) font("Arial",10)
    string @s50 use(?CONAME) at(0,198,3844,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,396,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,531,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,667,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,802,3333,133) font("Arial Narrow",8)
    string @s15 use(?PRCP:CheckNumber) at(6573,292,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(4594,1500,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6000,1500,1400,167) right
    text "Non-Negotiable Direct Deposit Voucher For:" at(688,1677,4300,200) font("Arial",12)
    string @s40 use(?PRCP:FullName) at(688,2021,3750,167)
    string @s40 use(?PRCP:Address1) at(688,2167,3750,167)
    string @s40 use(?PRCP:Address2) at(688,2313,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2458,3750,167)
    text "**** Non-Negotiable ****" at(4750,2333,3250,300) font("Arial",18,bold)
  detail SEPARATOR at(0,0,8000,500)
  detail SPACE at(0,0,8000,167)
    text "                              " at(0,0,3000,167)
  detail PAGEBREAK at(0,0,8000,167) pageafter
    text "." at(0,0,100,167) colour(#FFFFFF)
end

# 9085(b), 9085M(b): the check above two stubs (two-stub stock, check at the top)
report P364$REPORT paper(letter) at(250,344,8000,10500) font("Arial",10)
  detail STUB at(0,0,8000,3083) font("Arial",10)
    line at(698,354,1450,0) linewidth(10)
    line at(698,379,1450,0) linewidth(10)
    line at(2500,354,3413,0) linewidth(10)
    line at(2500,379,3413,0) linewidth(10)
    line at(6050,354,1853,0) linewidth(10)
    line at(6050,379,1853,0) linewidth(10)
    line at(600,1196,1450,0) linewidth(10)
    line at(600,1221,1450,0) linewidth(10)
    line at(2458,1196,4600,0) linewidth(10)
    line at(2458,1221,4600,0) linewidth(10)
    text "PERIOD ENDING:" at(365,42,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1600,42,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6400,42,1125,167)
    text "HOURS" at(1240,219,517,167) center fill(#FFFFFF)
    text "PAY" at(4292,219,350,167) center fill(#FFFFFF)
    text "TOTAL" at(6050,219,1853,167) center fill(#FFFFFF)
    text "REGULAR" at(698,365,684,167)
    text "OVERTIME" at(1594,365,768,167)
    text "TAXABLE" at(2500,365,684,167)
    string @s15 use(?NT_EIC_LABEL) at(3927,365,1000,167)
    text "TOTAL" at(5229,365,517,167)
    text "DEDUCTIONS" at(6050,365,940,167) right
    text "NET" at(7063,365,840,167) right
    text "WK:" at(0,583,350,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,583,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,583,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2500,583,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(3927,583,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,583,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6150,583,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,583,840,167) right
    text "YD:" at(0,802,350,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,802,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,802,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(2500,802,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(3927,802,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,802,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6150,802,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,802,840,167) right
    text "WITHOLDING TAXES" at(700,1063,1436,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4150,1063,1950,167) center fill(#FFFFFF)
    text "FEDERAL" at(700,1208,684,167)
    text "FICA" at(1700,1208,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2506,1208,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(3288,1208,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(4069,1208,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(4850,1208,600,167) right
    string @s6 use(?PRCP:DeductionName5) at(5631,1208,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(6423,1208,600,167) right
    text "WK:" at(0,1427,350,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1427,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2458,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3240,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4021,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4802,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5583,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6375,1427,700,167) right
    text "YD:" at(0,1646,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1646,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2458,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3240,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4021,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4802,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5583,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6375,1646,700,167) right
    text "STATE" at(700,1875,517,167)
    text "LOCAL" at(1700,1875,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2506,1875,600,167) right
    string @s6 use(?PRCP:DeductionName8) at(3288,1875,600,167) right
    string @s6 use(?PRCP:DeductionName9) at(4069,1875,600,167) right
    string @s6 use(?PRCP:DeductionName10) at(4850,1875,600,167) right
    string @s6 use(?PRCP:DeductionName11) at(5631,1875,600,167) right
    string @s6 use(?PRCP:DeductionName12) at(6423,1875,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(7390,1875,500,167) right
    text "WK:" at(0,2094,350,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2094,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1500,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2458,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3240,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4021,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4802,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5583,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2094,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7229,2094,700,167) right
    text "YD:" at(0,2313,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2313,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1500,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2458,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3240,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4021,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4802,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5583,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6375,2313,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7229,2313,700,167) right
    text "DATE:" at(300,2552,517,167)
    string @d1 use(?PRCP:CheckDate) at(800,2552,700,167)
    text "EMPLOYEE:" at(1700,2552,851,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2500,2552,5000,167)
    text "MESSAGES:" at(1700,2771,851,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2500,2771,5400,167)
  detail PREMIUMSTUB at(0,0,8000,3083) font("Arial",10)
    line at(698,340,2400,0) linewidth(10)
    line at(698,371,2400,0) linewidth(10)
    line at(3333,340,2650,0) linewidth(10)
    line at(3333,371,2650,0) linewidth(10)
    line at(6050,354,1853,0) linewidth(10)
    line at(6050,379,1853,0) linewidth(10)
    line at(600,1196,1450,0) linewidth(10)
    line at(600,1221,1450,0) linewidth(10)
    line at(2458,1196,4600,0) linewidth(10)
    line at(2458,1221,4600,0) linewidth(10)
    text "PERIOD ENDING:" at(365,42,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1600,42,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6400,42,1125,167)
    text "HOURS" at(1688,219,517,167) center fill(#FFFFFF)
    text "PAY" at(4646,219,350,167) center fill(#FFFFFF)
    text "TOTAL" at(6050,219,1853,167) center fill(#FFFFFF)
    text "REGULAR" at(698,365,684,167)
    text "OVERTIME" at(1594,365,768,167)
    text "PREMIUM" at(2500,365,684,167)
    text "TAXABLE" at(3365,365,684,167)
    string @s15 use(?NT_EIC_LABEL) at(4312,365,1000,167)
    text "TOTAL" at(5229,365,517,167)
    text "DEDUCTIONS" at(6050,365,940,167) right
    text "NET" at(7063,365,840,167) right
    text "WK:" at(0,583,350,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,583,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,583,630,167) right
    string @n9.2 use(?PRCP:PremiumHoursWTD) at(2500,583,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(3365,583,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(4312,583,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,583,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6150,583,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,583,840,167) right
    text "YD:" at(0,802,350,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,802,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,802,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2500,802,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(3365,802,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(4312,802,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,802,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6150,802,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,802,840,167) right
    text "WITHOLDING TAXES" at(700,1063,1436,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4150,1063,1950,167) center fill(#FFFFFF)
    text "FEDERAL" at(700,1208,684,167)
    text "FICA" at(1700,1208,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2506,1208,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(3288,1208,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(4069,1208,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(4850,1208,600,167) right
    string @s6 use(?PRCP:DeductionName5) at(5631,1208,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(6423,1208,600,167) right
    text "WK:" at(0,1427,350,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1427,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2458,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3240,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4021,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4802,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5583,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6375,1427,700,167) right
    text "YD:" at(0,1646,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1646,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2458,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3240,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4021,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4802,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5583,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6375,1646,700,167) right
    text "STATE" at(700,1875,517,167)
    text "LOCAL" at(1700,1875,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2506,1875,600,167) right
    string @s6 use(?PRCP:DeductionName8) at(3288,1875,600,167) right
    string @s6 use(?PRCP:DeductionName9) at(4069,1875,600,167) right
    string @s6 use(?PRCP:DeductionName10) at(4850,1875,600,167) right
    string @s6 use(?PRCP:DeductionName11) at(5631,1875,600,167) right
    string @s6 use(?PRCP:DeductionName12) at(6423,1875,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(7390,1875,500,167) right
    text "WK:" at(0,2094,350,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2094,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1500,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2458,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3240,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4021,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4802,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5583,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2094,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7229,2094,700,167) right
    text "YD:" at(0,2313,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2313,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1500,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2458,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3240,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4021,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4802,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5583,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6375,2313,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7229,2313,700,167) right
    text "DATE:" at(300,2552,517,167)
    string @d1 use(?PRCP:CheckDate) at(800,2552,700,167)
    text "EMPLOYEE:" at(1700,2552,851,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2500,2552,5000,167)
    text "MESSAGES:" at(1700,2771,851,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2500,2771,5400,167)
  detail MULTIRATESTUB at(0,0,8000,3083) font("Arial",10)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(0,52,3600,167)
    text "CHECK #:" at(3700,52,768,167)
    string @s15 use(?PRCP:CheckNumber) at(4400,52,1125,167) right
    text "PERIOD ENDING:" at(5700,52,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(6900,52,700,167)
    text "GROSS" at(800,260,517,167)
    string @s15 use(?NT_EIC_LABEL) at(1500,260,1000,167)
    text "TOTAL" at(2800,260,517,167)
    text "NET" at(3800,260,350,167)
    text "Current:" at(0,458,768,167)
    string @n12.2 use(?PRCP:TaxableWTD) at(500,458,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(1500,458,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(2500,458,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(3500,458,840,167) right
    text "Y-T-D:" at(0,656,601,167)
    string @N12.2 use(?PRCP:TaxableYTD) at(500,656,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(1500,656,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(2500,656,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(3500,656,840,167) right
    text "FEDERAL" at(800,948,684,167)
    text "FICA" at(1800,948,434,167)
    text "STATE" at(2800,948,517,167)
    text "LOCAL" at(3800,948,517,167)
    text "Current:" at(0,1156,768,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(500,1156,840,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1156,840,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2500,1156,840,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(3500,1156,840,167) right
    text "Y-T-D:" at(0,1365,601,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(500,1365,840,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1365,840,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2500,1365,840,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(3500,1365,840,167) right
    string @s6 use(?PRCP:DeductionName1) at(740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(1740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(2740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(3740,1615,600,167) right
    text "Current:" at(0,1865,768,167)
    string @n-10.2 use(?PRCP:Deduction1WTD) at(500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(1500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(2500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(3500,1865,840,167) right
    text "Y-T-D:" at(0,2073,601,167)
    string @n-10.2 use(?PRCP:Deduction1YTD) at(500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(1500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(2500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(3500,2073,840,167) right
    string @s6 use(?PRCP:DeductionName5) at(740,2365,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(1740,2365,600,167) right
    string @s6 use(?PRCP:DeductionName7) at(2740,2365,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(3840,2365,500,167) right
    text "Current:" at(0,2542,768,167)
    string @n-10.2 use(?PRCP:Deduction5WTD) at(500,2542,840,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(1500,2542,840,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2500,2542,840,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(3500,2542,840,167) right
    text "Y-T-D:" at(0,2750,601,167)
    string @n-10.2 use(?PRCP:Deduction5YTD) at(500,2750,840,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(1500,2750,840,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2500,2750,840,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(3500,2750,840,167) right
    text "RATE BREAKDOWN" at(5600,230,1500,167)
    line at(4583,410,3417,0) linewidth(10)
    line at(4583,430,3417,0) linewidth(10)
    text "TYPE" at(4583,438,434,167)
    text "HOURS" at(6000,438,517,167)
    text "RATE" at(6600,438,434,167)
    text "PAY" at(7300,438,350,167)
    string @s54 use(?PRCP:RateDefinition1) at(4583,604,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours1) at(5850,604,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate1) at(6450,604,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay1) at(7100,604,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition2) at(4583,771,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours2) at(5850,771,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate2) at(6450,771,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay2) at(7100,771,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition3) at(4583,937,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours3) at(5850,937,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate3) at(6450,937,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay3) at(7100,937,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition4) at(4583,1104,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours4) at(5850,1104,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate4) at(6450,1104,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay4) at(7100,1104,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition5) at(4583,1271,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours5) at(5850,1271,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate5) at(6450,1271,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay5) at(7100,1271,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition6) at(4583,1438,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours6) at(5850,1438,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate6) at(6450,1438,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay6) at(7100,1438,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition7) at(4583,1604,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours7) at(5850,1604,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate7) at(6450,1604,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay7) at(7100,1604,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition8) at(4583,1771,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours8) at(5850,1771,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate8) at(6450,1771,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay8) at(7100,1771,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition9) at(4583,1938,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours9) at(5850,1938,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate9) at(6450,1938,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay9) at(7100,1938,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition10) at(4583,2104,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours10) at(5850,2104,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate10) at(6450,2104,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay10) at(7100,2104,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition11) at(4583,2271,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours11) at(5850,2271,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate11) at(6450,2271,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay11) at(7100,2271,900,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition12) at(4583,2438,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours12) at(5850,2438,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate12) at(6450,2438,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay12) at(7100,2438,900,133) right font("Arial",8)
    string @s200 use(?PRCP:VacationSickMessage) at(4583,2600,3417,133) font("Arial Narrow",8)
    string @s40 use(?PRCP:FringeMessage) at(4583,2750,3417,133) font("Arial Narrow",8)
    string @s40 use(?USERMESSAGE) at(4583,2890,3417,133) font("Arial Narrow",8)
  detail CHECK at(0,0,8000,3333) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6167,1198,1400,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(688,917,7312,167)
    string @s40 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3750,167)
  detail VOIDCHECK at(0,0,8000,3333) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6167,1198,1400,167) right
    text "VOID**VOID**VOID**VOID**" at(688,594,7000,600) font("Arial",36)
    string @s40 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3750,167)
  detail DDEPCHECK at(0,0,8000,3333) font("Arial",10)
    string @s50 use(?CONAME) at(0,0,3844,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,198,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,333,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,469,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,604,3333,133) font("Arial Narrow",8)
    string @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6167,1198,1400,167) right
    text "Non-Negotiable Direct Deposit Voucher For:" at(688,917,4300,200) font("Arial",12)
    string @s40 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3750,167)
    text "**** Non-Negotiable ****" at(4823,1677,3177,300) font("Arial",18,bold)
  detail SEPARATOR at(0,0,8000,500)
  detail SPACE at(0,0,8000,167)
    text "                              " at(0,0,3000,167)
  detail PAGEBREAK at(0,0,8000,167) pageafter
    text "." at(0,0,100,167) colour(#FFFFFF)
end

# 9039(b), 9039M(b): the check between two stubs (two-stub stock)
report P345$REPORT paper(letter) at(500,344,7700,10500) font("Arial",10)
  detail STUB at(0,0,8000,3083) font("Arial",10)
    line at(698,354,1450,0) linewidth(10)
    line at(698,379,1450,0) linewidth(10)
    line at(2500,354,3413,0) linewidth(10)
    line at(2500,379,3413,0) linewidth(10)
    line at(6050,354,1853,0) linewidth(10)
    line at(6050,379,1853,0) linewidth(10)
    line at(600,1196,1450,0) linewidth(10)
    line at(600,1221,1450,0) linewidth(10)
    line at(2458,1196,4600,0) linewidth(10)
    line at(2458,1221,4600,0) linewidth(10)
    text "PERIOD ENDING:" at(365,42,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1600,42,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6400,42,1125,167)
    text "HOURS" at(1240,219,517,167) center fill(#FFFFFF)
    text "PAY" at(4292,219,350,167) center fill(#FFFFFF)
    text "TOTAL" at(6050,219,1853,167) center fill(#FFFFFF)
    text "REGULAR" at(698,365,684,167)
    text "OVERTIME" at(1594,365,768,167)
    text "TAXABLE" at(2500,365,684,167)
    string @s15 use(?NT_EIC_LABEL) at(3927,365,1000,167)
    text "TOTAL" at(5229,365,517,167)
    text "DEDUCTIONS" at(6050,365,940,167) right
    text "NET" at(7063,365,840,167) right
    text "WK:" at(0,583,350,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,583,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,583,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(2500,583,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(3927,583,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,583,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6150,583,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,583,840,167) right
    text "YD:" at(0,802,350,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,802,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,802,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(2500,802,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(3927,802,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,802,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6150,802,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,802,840,167) right
    text "WITHOLDING TAXES" at(700,1063,1436,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4150,1063,1950,167) center fill(#FFFFFF)
    text "FEDERAL" at(700,1208,684,167)
    text "FICA" at(1700,1208,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2506,1208,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(3288,1208,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(4069,1208,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(4850,1208,600,167) right
    string @s6 use(?PRCP:DeductionName5) at(5631,1208,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(6423,1208,600,167) right
    text "WK:" at(0,1427,350,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1427,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2458,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3240,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4021,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4802,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5583,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6375,1427,700,167) right
    text "YD:" at(0,1646,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1646,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2458,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3240,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4021,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4802,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5583,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6375,1646,700,167) right
    text "STATE" at(700,1875,517,167)
    text "LOCAL" at(1700,1875,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2506,1875,600,167) right
    string @s6 use(?PRCP:DeductionName8) at(3288,1875,600,167) right
    string @s6 use(?PRCP:DeductionName9) at(4069,1875,600,167) right
    string @s6 use(?PRCP:DeductionName10) at(4850,1875,600,167) right
    string @s6 use(?PRCP:DeductionName11) at(5631,1875,600,167) right
    string @s6 use(?PRCP:DeductionName12) at(6423,1875,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(7390,1875,500,167) right
    text "WK:" at(0,2094,350,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2094,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1500,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2458,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3240,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4021,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4802,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5583,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2094,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7229,2094,700,167) right
    text "YD:" at(0,2313,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2313,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1500,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2458,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3240,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4021,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4802,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5583,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6375,2313,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7229,2313,700,167) right
    text "DATE:" at(300,2552,517,167)
    string @d1 use(?PRCP:CheckDate) at(800,2552,700,167)
    text "EMPLOYEE:" at(1700,2552,851,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2500,2552,5000,167)
    text "MESSAGES:" at(1700,2771,851,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2500,2771,5400,167)
  detail PREMIUMSTUB at(0,0,8000,3083) font("Arial",10)
    line at(698,340,2400,0) linewidth(10)
    line at(698,371,2400,0) linewidth(10)
    line at(3333,340,2650,0) linewidth(10)
    line at(3333,371,2650,0) linewidth(10)
    line at(6050,354,1853,0) linewidth(10)
    line at(6050,379,1853,0) linewidth(10)
    line at(600,1196,1450,0) linewidth(10)
    line at(600,1221,1450,0) linewidth(10)
    line at(2458,1196,4600,0) linewidth(10)
    line at(2458,1221,4600,0) linewidth(10)
    text "PERIOD ENDING:" at(365,42,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1600,42,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6400,42,1125,167)
    text "HOURS" at(1688,219,517,167) center fill(#FFFFFF)
    text "PAY" at(4646,219,350,167) center fill(#FFFFFF)
    text "TOTAL" at(6050,219,1853,167) center fill(#FFFFFF)
    text "REGULAR" at(698,365,684,167)
    text "OVERTIME" at(1594,365,768,167)
    text "PREMIUM" at(2500,365,684,167)
    text "TAXABLE" at(3365,365,684,167)
    string @s15 use(?NT_EIC_LABEL) at(4312,365,1000,167)
    text "TOTAL" at(5229,365,517,167)
    text "DEDUCTIONS" at(6050,365,940,167) right
    text "NET" at(7063,365,840,167) right
    text "WK:" at(0,583,350,167)
    string @N9.2 use(?PRCP:RegularHoursWTD) at(698,583,630,167) right
    string @n9.2 use(?PRCP:OvertimeHoursWTD) at(1594,583,630,167) right
    string @n9.2 use(?PRCP:PremiumHoursWTD) at(2500,583,630,167) right
    string @n12.2 use(?PRCP:TaxableWTD) at(3365,583,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(4312,583,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(5229,583,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsWTD) at(6150,583,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(7063,583,840,167) right
    text "YD:" at(0,802,350,167)
    string @N9.2 use(?PRCP:RegularHoursYTD) at(698,802,630,167) right
    string @N9.2 use(?PRCP:OvertimeHoursYTD) at(1594,802,630,167) right
    string @N9.2 use(?PRCP:PremiumHoursYTD) at(2500,802,630,167) right
    string @N12.2 use(?PRCP:TaxableYTD) at(3365,802,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(4312,802,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(5229,802,840,167) right
    string @n-11.2 use(?PRCP:TotalDeductionsYTD) at(6150,802,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(7063,802,840,167) right
    text "WITHOLDING TAXES" at(700,1063,1436,167) center fill(#FFFFFF)
    text "STANDARD DEDUCTIONS" at(4150,1063,1950,167) center fill(#FFFFFF)
    text "FEDERAL" at(700,1208,684,167)
    text "FICA" at(1700,1208,434,167)
    string @s6 use(?PRCP:DeductionName1) at(2506,1208,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(3288,1208,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(4069,1208,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(4850,1208,600,167) right
    string @s6 use(?PRCP:DeductionName5) at(5631,1208,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(6423,1208,600,167) right
    text "WK:" at(0,1427,350,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(600,1427,700,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction1WTD) at(2458,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(3240,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(4021,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(4802,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction5WTD) at(5583,1427,700,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(6375,1427,700,167) right
    text "YD:" at(0,1646,350,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(600,1646,700,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction1YTD) at(2458,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(3240,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(4021,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(4802,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction5YTD) at(5583,1646,700,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(6375,1646,700,167) right
    text "STATE" at(700,1875,517,167)
    text "LOCAL" at(1700,1875,517,167)
    string @s6 use(?PRCP:DeductionName7) at(2506,1875,600,167) right
    string @s6 use(?PRCP:DeductionName8) at(3288,1875,600,167) right
    string @s6 use(?PRCP:DeductionName9) at(4069,1875,600,167) right
    string @s6 use(?PRCP:DeductionName10) at(4850,1875,600,167) right
    string @s6 use(?PRCP:DeductionName11) at(5631,1875,600,167) right
    string @s6 use(?PRCP:DeductionName12) at(6423,1875,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(7390,1875,500,167) right
    text "WK:" at(0,2094,350,167)
    string @n-10.2 use(?PRCP:StateTaxWTD) at(600,2094,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(1500,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2458,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction8WTD) at(3240,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction9WTD) at(4021,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction10WTD) at(4802,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction11WTD) at(5583,2094,700,167) right
    string @n-10.2 use(?PRCP:Deduction12WTD) at(6375,2094,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(7229,2094,700,167) right
    text "YD:" at(0,2313,350,167)
    string @n-10.2 use(?PRCP:StateTaxYTD) at(600,2313,700,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(1500,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2458,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction8YTD) at(3240,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction9YTD) at(4021,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction10YTD) at(4802,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction11YTD) at(5583,2313,700,167) right
    string @n-10.2 use(?PRCP:Deduction12YTD) at(6375,2313,700,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(7229,2313,700,167) right
    text "DATE:" at(300,2552,517,167)
    string @d1 use(?PRCP:CheckDate) at(800,2552,700,167)
    text "EMPLOYEE:" at(1700,2552,851,167)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(2500,2552,5000,167)
    text "MESSAGES:" at(1700,2771,851,167)
    string @s200 use(?PRCP:PaycheckMessage) at(2500,2771,5400,167)
  detail MULTIRATESTUB at(0,0,8000,3083) font("Arial",10)
    string @s70 use(?PRCP:EmpNameNumberSSN) at(0,52,3600,167)
    text "CHECK #:" at(3700,52,768,167)
    string @s15 use(?PRCP:CheckNumber) at(4400,52,1125,167) right
    text "PERIOD ENDING:" at(5700,52,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(6900,52,700,167)
    text "GROSS" at(800,260,517,167)
    string @s15 use(?NT_EIC_LABEL) at(1500,260,1000,167)
    text "TOTAL" at(2800,260,517,167)
    text "NET" at(3800,260,350,167)
    text "Current:" at(0,458,768,167)
    string @n12.2 use(?PRCP:TaxableWTD) at(500,458,840,167) right
    string @n12.2 use(?NT_EIC_WK) at(1500,458,840,167) right
    string @n12.2 use(?PRCP:TotalPayWTD) at(2500,458,840,167) right
    string @n12.2 use(?PRCP:NetPayWTD) at(3500,458,840,167) right
    text "Y-T-D:" at(0,656,601,167)
    string @N12.2 use(?PRCP:TaxableYTD) at(500,656,840,167) right
    string @n12.2 use(?NT_EIC_YD) at(1500,656,840,167) right
    string @n12.2 use(?PRCP:TotalPayYTD) at(2500,656,840,167) right
    string @n12.2 use(?PRCP:NetPayYTD) at(3500,656,840,167) right
    text "FEDERAL" at(800,948,684,167)
    text "FICA" at(1800,948,434,167)
    text "STATE" at(2800,948,517,167)
    text "LOCAL" at(3800,948,517,167)
    text "Current:" at(0,1156,768,167)
    string @n-10.2 use(?PRCP:FedTaxWTD) at(500,1156,840,167) right
    string @n-10.2 use(?PRCP:FicaWTD) at(1500,1156,840,167) right
    string @n-10.2 use(?PRCP:StateTaxWTD) at(2500,1156,840,167) right
    string @n-10.2 use(?PRCP:LocalTaxWTD) at(3500,1156,840,167) right
    text "Y-T-D:" at(0,1365,601,167)
    string @n-10.2 use(?PRCP:FedTaxYTD) at(500,1365,840,167) right
    string @n-10.2 use(?PRCP:FicaYTD) at(1500,1365,840,167) right
    string @n-10.2 use(?PRCP:StateTaxYTD) at(2500,1365,840,167) right
    string @n-10.2 use(?PRCP:LocalTaxYTD) at(3500,1365,840,167) right
    string @s6 use(?PRCP:DeductionName1) at(740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName2) at(1740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName3) at(2740,1615,600,167) right
    string @s6 use(?PRCP:DeductionName4) at(3740,1615,600,167) right
    text "Current:" at(0,1865,768,167)
    string @n-10.2 use(?PRCP:Deduction1WTD) at(500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction2WTD) at(1500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction3WTD) at(2500,1865,840,167) right
    string @n-10.2 use(?PRCP:Deduction4WTD) at(3500,1865,840,167) right
    text "Y-T-D:" at(0,2073,601,167)
    string @n-10.2 use(?PRCP:Deduction1YTD) at(500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction2YTD) at(1500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction3YTD) at(2500,2073,840,167) right
    string @n-10.2 use(?PRCP:Deduction4YTD) at(3500,2073,840,167) right
    string @s6 use(?PRCP:DeductionName5) at(740,2365,600,167) right
    string @s6 use(?PRCP:DeductionName6) at(1740,2365,600,167) right
    string @s6 use(?PRCP:DeductionName7) at(2740,2365,600,167) right
    string @s5 use(?PRCP:DeductionNameOther) at(3840,2365,500,167) right
    text "Current:" at(0,2542,768,167)
    string @n-10.2 use(?PRCP:Deduction5WTD) at(500,2542,840,167) right
    string @n-10.2 use(?PRCP:Deduction6WTD) at(1500,2542,840,167) right
    string @n-10.2 use(?PRCP:Deduction7WTD) at(2500,2542,840,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsWTD) at(3500,2542,840,167) right
    text "Y-T-D:" at(0,2750,601,167)
    string @n-10.2 use(?PRCP:Deduction5YTD) at(500,2750,840,167) right
    string @n-10.2 use(?PRCP:Deduction6YTD) at(1500,2750,840,167) right
    string @n-10.2 use(?PRCP:Deduction7YTD) at(2500,2750,840,167) right
    string @n-10.2 use(?PRCP:OtherDeductionsYTD) at(3500,2750,840,167) right
    text "RATE BREAKDOWN" at(5600,230,1500,167)
    line at(4583,410,3117,0) linewidth(10)
    line at(4583,430,3117,0) linewidth(10)
    text "TYPE" at(4583,438,434,167)
    text "HOURS" at(6000,438,517,167)
    text "RATE" at(6600,438,434,167)
    text "PAY" at(7300,438,350,167)
    string @s54 use(?PRCP:RateDefinition1) at(4583,604,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours1) at(5850,604,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate1) at(6450,604,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay1) at(7100,604,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition2) at(4583,771,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours2) at(5850,771,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate2) at(6450,771,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay2) at(7100,771,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition3) at(4583,937,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours3) at(5850,937,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate3) at(6450,937,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay3) at(7100,937,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition4) at(4583,1104,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours4) at(5850,1104,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate4) at(6450,1104,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay4) at(7100,1104,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition5) at(4583,1271,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours5) at(5850,1271,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate5) at(6450,1271,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay5) at(7100,1271,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition6) at(4583,1438,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours6) at(5850,1438,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate6) at(6450,1438,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay6) at(7100,1438,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition7) at(4583,1604,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours7) at(5850,1604,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate7) at(6450,1604,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay7) at(7100,1604,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition8) at(4583,1771,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours8) at(5850,1771,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate8) at(6450,1771,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay8) at(7100,1771,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition9) at(4583,1938,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours9) at(5850,1938,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate9) at(6450,1938,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay9) at(7100,1938,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition10) at(4583,2104,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours10) at(5850,2104,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate10) at(6450,2104,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay10) at(7100,2104,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition11) at(4583,2271,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours11) at(5850,2271,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate11) at(6450,2271,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay11) at(7100,2271,600,133) right font("Arial",8)
    string @s54 use(?PRCP:RateDefinition12) at(4583,2438,1300,133) font("Arial",8)
    string @n-9.2B use(?PRCP:Hours12) at(5850,2438,600,133) right font("Arial",8)
    string @n$9.3B use(?PRCP:Rate12) at(6450,2438,650,133) right font("Arial",8)
    string @n-12.2B use(?PRCP:Pay12) at(7100,2438,600,133) right font("Arial",8)
    string @s200 use(?PRCP:VacationSickMessage) at(4583,2600,3117,133) font("Arial Narrow",8)
    string @s40 use(?PRCP:FringeMessage) at(4583,2750,3117,133) font("Arial Narrow",8)
    string @s40 use(?USERMESSAGE) at(4583,2890,3117,133) font("Arial Narrow",8)
  detail CHECK at(0,0,8000,3333) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(6167,656,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(5000,1458,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6010,1458,1400,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(344,1708,7396,167)
    string @s40 use(?PRCP:FullName) at(344,2177,3750,167)
    string @s40 use(?PRCP:Address1) at(344,2323,3750,167)
    string @s40 use(?PRCP:Address2) at(344,2469,3750,167)
    string @s40 use(?PRCP:Address3) at(344,2615,3750,167)
  detail VOIDCHECK at(0,0,8000,3333) font("Arial",10)
    string @s15 use(?PRCP:CheckNumber) at(6167,656,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(5000,1458,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6010,1458,1400,167) right
    text "VOID**VOID**VOID**VOID**" at(344,1563,7000,600) font("Arial",36)
    string @s40 use(?PRCP:FullName) at(344,2177,3750,167)
    string @s40 use(?PRCP:Address1) at(344,2354,3750,167)
    string @s40 use(?PRCP:Address2) at(344,2531,3750,167)
    string @s40 use(?PRCP:Address3) at(344,2698,3750,167)
  detail DDEPCHECK at(0,0,8000,3333) font("Arial",10)
    string @s50 use(?CONAME) at(0,198,3844,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,396,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,531,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,667,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,802,3333,133) font("Arial Narrow",8)
    string @s15 use(?PRCP:CheckNumber) at(6167,656,1125,167) right
    string @d1 use(?PRCP:CheckDate) at(5000,1458,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6010,1458,1400,167) right
    text "Non-Negotiable Direct Deposit Voucher For:" at(344,1708,4300,200) font("Arial",12)
    string @s40 use(?PRCP:FullName) at(344,2177,3750,167)
    string @s40 use(?PRCP:Address1) at(344,2323,3750,167)
    string @s40 use(?PRCP:Address2) at(344,2469,3750,167)
    string @s40 use(?PRCP:Address3) at(344,2615,3750,167)
    text "**** Non-Negotiable ****" at(4719,2167,3281,300) font("Arial",18,bold)
  detail SEPARATOR at(0,0,7700,500)
  detail SPACE at(0,0,7700,167)
    text "                              " at(0,0,3000,167)
  detail PAGEBREAK at(0,0,7700,167) pageafter
    text "." at(0,0,100,167) colour(#FFFFFF)
end

# 9085(NGN): the check above two copies of a stub that lists the pay by ledger account, the deductions and
# the net pay (one page per check)
report P433$REPORT paper(letter) at(250,344,8000,10500) font("Arial",10)
  detail CHECK at(0,0,8000,3333) font("Arial",10)
    string CHECKNO @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n-21.2 use(?PRCP:NetPayWTD) at(5885,1198,1470,167) right
    string @s120 use(?PRCP:NetAmountInWords) at(688,917,7312,167)
    string @s30 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3802,167)
  detail VOIDCHECK at(0,0,8000,3333) font("Arial",10)
    string CHECKNO @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6167,1198,1190,167) right
    text "VOID**VOID**VOID**VOID**" at(688,594,7000,600) font("Arial",36)
    string @s30 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3802,167)
  detail DDEPCHECK at(0,0,8000,3333) font("Arial",10)
    string @s50 use(?CONAME) at(0,0,3844,200) font("Arial Narrow",12,bold)
    string @s60 use(?COLINE1) at(271,198,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE2) at(271,333,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE3) at(271,469,3333,133) font("Arial Narrow",8)
    string @s60 use(?COLINE4) at(271,604,3333,133) font("Arial Narrow",8)
    string CHECKNO @s15 use(?PRCP:CheckNumber) at(6573,552,1125,167)
    string @d1 use(?PRCP:CheckDate) at(4938,1198,700,167)
    string @n$-17.2 use(?PRCP:NetPayWTD) at(6167,1198,1190,167) right
    text "Non-Negotiable Direct Deposit Voucher For:" at(688,917,4300,200) font("Arial",12)
    string @s30 use(?PRCP:FullName) at(688,1563,3750,167)
    string @s40 use(?PRCP:Address1) at(688,1708,3750,167)
    string @s40 use(?PRCP:Address2) at(688,1854,3750,167)
    string @s40 use(?PRCP:Address3) at(688,2000,3802,167)
    text "**** Non-Negotiable ****" at(4823,1677,3177,300) font("Arial",18,bold)
  detail STUB at(0,0,8000,3083) font("Arial",10)
    text "PERIOD ENDING:" at(188,42,1269,167)
    string @d1 use(?PRCP:PeriodEndDate) at(1667,42,700,167)
    string @s15 use(?PRCP:CheckNumber) at(6104,42,1125,167)
    text "Pay Type" at(1031,323,768,167)
    text "Amount" at(3125,323,601,167)
    text "Deduction" at(4323,323,851,167)
    text "Amount" at(5427,323,601,167)
    text "Net Pay" at(6844,323,684,167)
    line at(375,500,3400,0) linewidth(10)
    line at(375,510,3400,0) linewidth(10)
    line at(4260,500,1900,0) linewidth(10)
    line at(4260,510,1900,0) linewidth(10)
    line at(6510,500,1100,0) linewidth(10)
    line at(6510,510,1100,0) linewidth(10)
    string @s50 use(?PTQDESC1) at(458,521,1900,167)
    string @n-12.2B use(?PTQAMOUNT1) at(2448,521,1100,167) right
    string @s6 use(?DEDNAME1) at(4333,521,550,167)
    string @n-12.2B use(?DEDWK1) at(4906,521,1000,167) right
    string @s50 use(?PTQDESC2) at(458,677,1900,167)
    string @n-12.2B use(?PTQAMOUNT2) at(2448,677,1100,167) right
    string @s6 use(?DEDNAME2) at(4333,677,550,167)
    string @n-12.2B use(?DEDWK2) at(4906,677,1000,167) right
    string @s50 use(?PTQDESC3) at(458,833,1900,167)
    string @n-12.2B use(?PTQAMOUNT3) at(2448,833,1100,167) right
    string @s6 use(?DEDNAME3) at(4333,833,550,167)
    string @n-12.2B use(?DEDWK3) at(4906,833,1000,167) right
    string @s50 use(?PTQDESC4) at(458,990,1900,167)
    string @n-12.2B use(?PTQAMOUNT4) at(2448,990,1100,167) right
    string @s6 use(?DEDNAME4) at(4333,990,550,167)
    string @n-12.2B use(?DEDWK4) at(4906,990,1000,167) right
    string @s50 use(?PTQDESC5) at(458,1146,1900,167)
    string @n-12.2B use(?PTQAMOUNT5) at(2448,1146,1100,167) right
    string @s6 use(?DEDNAME5) at(4333,1146,550,167)
    string @n-12.2B use(?DEDWK5) at(4906,1146,1000,167) right
    string @s50 use(?PTQDESC6) at(458,1302,1900,167)
    string @n-12.2B use(?PTQAMOUNT6) at(2448,1302,1100,167) right
    string @s6 use(?DEDNAME6) at(4333,1302,550,167)
    string @n-12.2B use(?DEDWK6) at(4906,1302,1000,167) right
    string @s50 use(?PTQDESC7) at(458,1458,1900,167)
    string @n-12.2B use(?PTQAMOUNT7) at(2448,1458,1100,167) right
    string @s6 use(?DEDNAME7) at(4333,1458,550,167)
    string @n-12.2B use(?DEDWK7) at(4906,1458,1000,167) right
    string @s50 use(?PTQDESC8) at(458,1615,1900,167)
    string @n-12.2B use(?PTQAMOUNT8) at(2448,1615,1100,167) right
    string @s6 use(?DEDNAME8) at(4333,1615,550,167)
    string @n-12.2B use(?DEDWK8) at(4906,1615,1000,167) right
    string @s50 use(?PTQDESC9) at(458,1771,1900,167)
    string @n-12.2B use(?PTQAMOUNT9) at(2448,1771,1100,167) right
    string @s6 use(?DEDNAME9) at(4333,1771,550,167)
    string @n-12.2B use(?DEDWK9) at(4906,1771,1000,167) right
    string @s50 use(?PTQDESC10) at(458,1927,1900,167)
    string @n-12.2B use(?PTQAMOUNT10) at(2448,1927,1100,167) right
    string @s6 use(?DEDNAME10) at(4333,1927,550,167)
    string @n-12.2B use(?DEDWK10) at(4906,1927,1000,167) right
    string @s50 use(?PTQDESC11) at(458,2083,1900,167)
    string @n-12.2B use(?PTQAMOUNT11) at(2448,2083,1100,167) right
    string @s6 use(?DEDNAME11) at(4333,2083,550,167)
    string @n-12.2B use(?DEDWK11) at(4906,2083,1000,167) right
    string @s50 use(?PTQDESC12) at(458,2240,1900,167)
    string @n-12.2B use(?PTQAMOUNT12) at(2448,2240,1100,167) right
    string @s6 use(?DEDNAME12) at(4333,2240,550,167)
    string @n-12.2B use(?DEDWK12) at(4906,2240,1000,167) right
    string @n-12.2 use(?PRCP:NetPayWTD) at(6354,583,1200,167) right
    text "DATE:" at(188,2552,517,167)
    string @d1 use(?PRCP:CheckDate) at(646,2552,700,167)
    text "EMPLOYEE:" at(1479,2552,851,167)
    string @s50 use(?NAMENUMBERSSN) at(2313,2552,4500,167)
    text "MESSAGES:" at(1479,2771,851,167)
    string @s200 use(?PRCP:VacationSickMessage) at(2333,2771,2615,167)
    string @s40 use(?PRCP:FringeMessage) at(4979,2771,2900,167)
  detail SEPARATOR at(0,0,8000,500)
  detail SPACE at(0,0,8000,167)
    text "" at(0,0,100,167)
  detail PAGEBREAK at(0,0,8000,167) pageafter
    text "." at(0,0,100,167) colour(#FFFFFF)
end

)TPL")
