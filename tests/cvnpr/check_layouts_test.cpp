// The check layouts: every stock's pages for the alignment test check and for a paycheck run of a
// check, a direct-deposit voucher and a void check, compared item by item with the stocks' position
// tables (place, font and text); the per-row values and company options of the stocks; the faces
// that are refused.
#include <cstring>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "cvnpr/checks/check_layout.h"
#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/framework/report_run.h"
#include "platform/report/pagefile.h"
#include "platform/rt/files.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/cvnpr/pdf_test_util.h"

namespace {

using rt::Decimal;

// One control of a stock's position table: the band, its place in the band (thousandths of an
// inch: x from the page's left edge, y from the band's top), what it shows ("PRCP:Field", another
// variable, or "=" and a fixed text), its picture and its font size in Arial Narrow.
struct StockItem {
  const char* label;
  const char* band;
  int x, y;
  const char* what;
  const char* picture;
  int size;
};

const StockItem kStockItems[] = {
    {"P70$REPORT", "STUB", 6833, 0, "PRCP:CheckNumber", "s15", 10},
    {"P70$REPORT", "STUB", 52, 531, "PRCP:RegularHoursWTD", "N9.2b", 10},
    {"P70$REPORT", "STUB", 1427, 531, "LOC:REGRATE", "n9.2b", 10},
    {"P70$REPORT", "STUB", 2063, 531, "REGEARNINGS", "n12.2b", 10},
    {"P70$REPORT", "STUB", 5333, 531, "PRCP:NonTaxableWTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 6375, 531, "PRCP:TaxableWTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 7417, 531, "PRCP:PeriodEndDate", "d1", 10},
    {"P70$REPORT", "STUB", 740, 708, "PRCP:OvertimeHoursWTD", "n9.2b", 10},
    {"P70$REPORT", "STUB", 1427, 708, "LOC:OVTRATE", "n9.2b", 10},
    {"P70$REPORT", "STUB", 3042, 708, "OVTEARNINGS", "n12.2b", 10},
    {"P70$REPORT", "STUB", 4938, 708, "=YTD:", "", 10},
    {"P70$REPORT", "STUB", 5333, 708, "PRCP:NonTaxableYTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 6375, 708, "PRCP:TaxableYTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 7083, 1042, "PRCP:TotalPayWTD", "n12.2", 10},
    {"P70$REPORT", "STUB", 3563, 1510, "=Ded. 1-3", "", 10},
    {"P70$REPORT", "STUB", 4583, 1510, "=Ded. 4-6", "", 10},
    {"P70$REPORT", "STUB", 5583, 1510, "=Ded. 7-9", "", 10},
    {"P70$REPORT", "STUB", 6458, 1510, "=Ded. 10-12", "", 10},
    {"P70$REPORT", "STUB", 365, 1698, "PRCP:FicaWTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 1344, 1698, "PRCP:FedTaxWTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 2333, 1698, "PRCP:StateTaxWTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 3313, 1698, "PRCP:Deduction1WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 5333, 1698, "PRCP:Deduction7WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 6375, 1698, "PRCP:Deduction10WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 4333, 1719, "PRCP:Deduction4WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 3313, 1885, "PRCP:Deduction2WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 4333, 1885, "PRCP:Deduction5WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 5333, 1885, "PRCP:Deduction8WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 6375, 1885, "PRCP:Deduction11WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 1344, 2073, "=Year-to-Date", "", 10},
    {"P70$REPORT", "STUB", 3313, 2073, "PRCP:Deduction3WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 4333, 2073, "PRCP:Deduction6WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 5333, 2073, "PRCP:Deduction9WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 6375, 2073, "PRCP:Deduction12WTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 365, 2260, "PRCP:FicaYTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 1344, 2260, "PRCP:FedTaxYTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 2333, 2260, "PRCP:StateTaxYTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 7167, 2260, "PRCP:TotalDeductionsWTD", "n-11.2", 10},
    {"P70$REPORT", "STUB", 573, 2844, "PRCP:EmpNameNumberSSN", "s60", 10},
    {"P70$REPORT", "STUB", 3542, 2844, "=Local W/H:", "", 10},
    {"P70$REPORT", "STUB", 4333, 2844, "PRCP:LocalTaxWTD", "n-10.2", 10},
    {"P70$REPORT", "STUB", 7083, 2844, "PRCP:NetPayWTD", "n12.2", 10},
    {"P70$REPORT", "STUB", 3542, 3031, "PRCP:PaycheckMessage", "s200", 10},
    {"P70$REPORT", "MULTIRATESTUB", 6833, 0, "PRCP:CheckNumber", "s15", 10},
    {"P70$REPORT", "MULTIRATESTUB", 52, 531, "REGHOURS1", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 760, 531, "OVTHOURS1", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1438, 531, "RATE1", "n9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 531, "REGEARNINGS1", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 531, "OVTEARNINGS1", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 4177, 531, "=Taxable:", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 531, "PRCP:TaxableWTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 7417, 531, "PRCP:PeriodEndDate", "d1", 10},
    {"P70$REPORT", "MULTIRATESTUB", 52, 688, "REGHOURS2", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 740, 688, "OVTHOURS2", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 688, "RATE2", "n9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 688, "REGEARNINGS2", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 688, "OVTEARNINGS2", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 4167, 708, "=Non-Taxable:", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 708, "PRCP:NonTaxableWTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 52, 854, "REGHOURS3", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 740, 854, "OVTHOURS3", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 854, "RATE3", "n9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 854, "REGEARNINGS3", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 854, "OVTEARNINGS3", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 52, 1021, "REGHOURS4", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 740, 1021, "OVTHOURS4", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 1021, "RATE4", "n9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 1021, "REGEARNINGS4", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 1021, "OVTEARNINGS4", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 6354, 1042, "=W-T-D:", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 7083, 1042, "PRCP:TotalPayWTD", "n12.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 52, 1177, "REGHOURS5", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 740, 1177, "OVTHOURS5", "n-9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 1177, "RATE5", "n9.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 1177, "REGEARNINGS5", "n-13.2B", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 1177, "OVTEARNINGS5", "n-13.2b", 10},
    {"P70$REPORT", "MULTIRATESTUB", 6354, 1177, "=Y-T-D:", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 7083, 1177, "PRCP:TotalPayYTD", "n12.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 3563, 1510, "=Ded. 1-3", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 4583, 1510, "=Ded. 4-6", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 5583, 1510, "=Ded. 7-9", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 6458, 1510, "=Ded. 10-12", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 365, 1698, "PRCP:FicaWTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1344, 1698, "PRCP:FedTaxWTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2333, 1698, "PRCP:StateTaxWTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 3313, 1698, "PRCP:Deduction1WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 1698, "PRCP:Deduction7WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 6375, 1698, "PRCP:Deduction10WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 1719, "PRCP:Deduction4WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 3313, 1885, "PRCP:Deduction2WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 1885, "PRCP:Deduction5WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 1885, "PRCP:Deduction8WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 6375, 1885, "PRCP:Deduction11WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1344, 2073, "=Year-to-Date", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 3313, 2073, "PRCP:Deduction3WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 2073, "PRCP:Deduction6WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 2073, "PRCP:Deduction9WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 6375, 2073, "PRCP:Deduction12WTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 365, 2260, "PRCP:FicaYTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 1344, 2260, "PRCP:FedTaxYTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 2333, 2260, "PRCP:StateTaxYTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 7167, 2260, "PRCP:TotalDeductionsWTD", "n-11.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 573, 2844, "PRCP:EmpNameNumberSSN", "s60", 10},
    {"P70$REPORT", "MULTIRATESTUB", 3542, 2844, "=Local W/H:", "", 10},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 2844, "PRCP:LocalTaxWTD", "n-10.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 7083, 2844, "PRCP:NetPayWTD", "n12.2", 10},
    {"P70$REPORT", "MULTIRATESTUB", 3542, 3031, "PRCP:PaycheckMessage", "s200", 10},
    {"P70$REPORT", "CHECK", 6458, 635, "PRCP:CheckNumber", "s15", 12},
    {"P70$REPORT", "CHECK", 1292, 1063, "PRCP:NetAmountInWords", "s120", 12},
    {"P70$REPORT", "CHECK", 4365, 1469, "PRCP:CheckDate", "d1", 12},
    {"P70$REPORT", "CHECK", 6552, 1469, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P70$REPORT", "CHECK", 1281, 1854, "PRCP:FullName", "s40", 12},
    {"P70$REPORT", "CHECK", 1281, 2031, "PRCP:Address1", "s40", 12},
    {"P70$REPORT", "CHECK", 1281, 2208, "PRCP:Address2", "s40", 12},
    {"P70$REPORT", "CHECK", 1281, 2375, "PRCP:Address3", "s40", 12},
    {"P70$REPORT", "VOIDCHECK", 6458, 635, "PRCP:CheckNumber", "s15", 12},
    {"P70$REPORT", "VOIDCHECK", 1281, 823, "=VOID**VOID**VOID**VOID**", "", 12},
    {"P70$REPORT", "VOIDCHECK", 4365, 1469, "PRCP:CheckDate", "d1", 12},
    {"P70$REPORT", "VOIDCHECK", 6552, 1469, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P70$REPORT", "VOIDCHECK", 1281, 1854, "PRCP:FullName", "s40", 12},
    {"P70$REPORT", "VOIDCHECK", 1281, 2031, "PRCP:Address1", "s40", 12},
    {"P70$REPORT", "VOIDCHECK", 1281, 2208, "PRCP:Address2", "s40", 12},
    {"P70$REPORT", "VOIDCHECK", 1281, 2375, "PRCP:Address3", "s40", 12},
    {"P70$REPORT", "DDEPCHECK", 0, 115, "CONAME", "s50", 12},
    {"P70$REPORT", "DDEPCHECK", 271, 313, "COLINE1", "s60", 12},
    {"P70$REPORT", "DDEPCHECK", 271, 448, "COLINE2", "s60", 12},
    {"P70$REPORT", "DDEPCHECK", 271, 583, "COLINE3", "s60", 12},
    {"P70$REPORT", "DDEPCHECK", 6458, 635, "PRCP:CheckNumber", "s15", 12},
    {"P70$REPORT", "DDEPCHECK", 271, 719, "COLINE4", "s60", 12},
    {"P70$REPORT", "DDEPCHECK", 1281, 1063, "=Non-Negotiable Direct Deposit Voucher For:", "", 12},
    {"P70$REPORT", "DDEPCHECK", 4365, 1469, "PRCP:CheckDate", "d1", 12},
    {"P70$REPORT", "DDEPCHECK", 6552, 1469, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P70$REPORT", "DDEPCHECK", 1281, 1854, "PRCP:FullName", "s40", 12},
    {"P70$REPORT", "DDEPCHECK", 5333, 1875, "=**** Non-Negotiable ****", "", 12},
    {"P70$REPORT", "DDEPCHECK", 1281, 2031, "PRCP:Address1", "s40", 12},
    {"P70$REPORT", "DDEPCHECK", 1281, 2208, "PRCP:Address2", "s40", 12},
    {"P70$REPORT", "DDEPCHECK", 1281, 2375, "PRCP:Address3", "s40", 12},
    {"P89$REPORT", "STUB", 5302, 156, "PRCP:CheckNumber", "s15", 10},
    {"P89$REPORT", "STUB", 3844, 344, "=RATES", "", 10},
    {"P89$REPORT", "STUB", 260, 698, "PRE:EmployeeID", "n_7", 10},
    {"P89$REPORT", "STUB", 729, 698, "PRCP:RegularHoursWTD", "N9.2b", 10},
    {"P89$REPORT", "STUB", 1438, 698, "PRCP:OvertimeHoursWTD", "n9.2b", 10},
    {"P89$REPORT", "STUB", 2125, 698, "PRCP:PremiumHoursWTD", "n9.2b", 10},
    {"P89$REPORT", "STUB", 3740, 698, "PRE:RegularRate", "n9.2b", 10},
    {"P89$REPORT", "STUB", 6573, 865, "PREMIUM", "s10", 10},
    {"P89$REPORT", "STUB", 3740, 1000, "PRE:OvertimeRate", "n9.2b", 10},
    {"P89$REPORT", "STUB", 5365, 1000, "PRCP:NonTaxableWTD", "n12.2b", 10},
    {"P89$REPORT", "STUB", 6448, 1000, "PRE:PremiumRate", "n9.2b", 10},
    {"P89$REPORT", "STUB", 7313, 1000, "PRCP:TotalPayWTD", "n12.2b", 10},
    {"P89$REPORT", "STUB", 313, 1042, "PRE:SSN", "p###-##-####p", 10},
    {"P89$REPORT", "STUB", 4208, 1573, "PRCP:DeductionName1", "s6", 10},
    {"P89$REPORT", "STUB", 4969, 1573, "PRCP:DeductionName2", "s6", 10},
    {"P89$REPORT", "STUB", 5729, 1573, "PRCP:DeductionName3", "s6", 10},
    {"P89$REPORT", "STUB", 6500, 1573, "PRCP:DeductionName4", "s6", 10},
    {"P89$REPORT", "STUB", 313, 1698, "PRCP:FicaWTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 1146, 1698, "PRCP:StateTaxWTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 1990, 1698, "PRCP:LocalTaxWTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 4208, 1698, "PRCP:Deduction1WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 4969, 1698, "PRCP:Deduction2WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 5729, 1698, "PRCP:Deduction3WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 6500, 1698, "PRCP:Deduction4WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 7354, 1698, "PRCP:TotalDeductionsWTD", "n-11.2b", 10},
    {"P89$REPORT", "STUB", 3458, 1885, "PRCP:DeductionName5", "s6", 10},
    {"P89$REPORT", "STUB", 4208, 1885, "PRCP:DeductionName6", "s6", 10},
    {"P89$REPORT", "STUB", 4969, 1885, "PRCP:DeductionName7", "s6", 10},
    {"P89$REPORT", "STUB", 5729, 1885, "PRCP:DeductionName8", "s6", 10},
    {"P89$REPORT", "STUB", 6500, 1885, "PRCP:DeductionName9", "s6", 10},
    {"P89$REPORT", "STUB", 313, 2000, "PRCP:FedTaxWTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 3458, 2021, "PRCP:Deduction5WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 4208, 2021, "PRCP:Deduction6WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 4969, 2021, "PRCP:Deduction7WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 5729, 2021, "PRCP:Deduction8WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 6500, 2021, "PRCP:Deduction9WTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 375, 2667, "PRCP:TotalPayYTD", "n12.2b", 10},
    {"P89$REPORT", "STUB", 1531, 2667, "PRCP:FicaYTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 2500, 2667, "PRCP:FedTaxYTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 3542, 2667, "PRCP:StateTaxYTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 5344, 2667, "PRCP:LocalTaxYTD", "n-10.2b", 10},
    {"P89$REPORT", "STUB", 6417, 2667, "PRCP:PeriodEndDate", "d1b", 10},
    {"P89$REPORT", "STUB", 7302, 2667, "PRCP:NetPayWTD", "n12.2b", 10},
    {"P89$REPORT", "STUB", 260, 2938, "PRCP:PaycheckMessage", "s200", 10},
    {"P89$REPORT", "CHECK", 6750, 1156, "PRCP:CheckNumber", "s15", 12},
    {"P89$REPORT", "CHECK", 1042, 1677, "PRCP:NetAmountInWords", "s120", 12},
    {"P89$REPORT", "CHECK", 6625, 490, "PRCP:CheckDate", "d1", 12},
    {"P89$REPORT", "CHECK", 5260, 1531, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P89$REPORT", "CHECK", 1031, 2125, "PRCP:FullName", "s40", 12},
    {"P89$REPORT", "CHECK", 1031, 2302, "PRCP:Address1", "s40", 12},
    {"P89$REPORT", "CHECK", 1031, 2479, "PRCP:Address2", "s40", 12},
    {"P89$REPORT", "CHECK", 1031, 2646, "PRCP:Address3", "s40", 12},
    {"P89$REPORT", "VOIDCHECK", 6427, 906, "PRCP:CheckNumber", "s15", 12},
    {"P89$REPORT", "VOIDCHECK", 1031, 1625, "=VOID**VOID**VOID**VOID**", "", 12},
    {"P89$REPORT", "VOIDCHECK", 7073, 438, "PRCP:CheckDate", "d1", 12},
    {"P89$REPORT", "VOIDCHECK", 5292, 1531, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P89$REPORT", "VOIDCHECK", 1031, 2125, "PRCP:FullName", "s40", 12},
    {"P89$REPORT", "VOIDCHECK", 1031, 2302, "PRCP:Address1", "s40", 12},
    {"P89$REPORT", "VOIDCHECK", 1031, 2479, "PRCP:Address2", "s40", 12},
    {"P89$REPORT", "VOIDCHECK", 1031, 2646, "PRCP:Address3", "s40", 12},
    {"P89$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", 12},
    {"P89$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", 12},
    {"P89$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", 12},
    {"P89$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", 12},
    {"P89$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", 12},
    {"P89$REPORT", "DDEPCHECK", 6427, 906, "PRCP:CheckNumber", "s15", 12},
    {"P89$REPORT", "DDEPCHECK", 1031, 1677, "=Non-Negotiable Direct Deposit Voucher For:", "", 12},
    {"P89$REPORT", "DDEPCHECK", 7073, 438, "PRCP:CheckDate", "d1", 12},
    {"P89$REPORT", "DDEPCHECK", 5292, 1531, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P89$REPORT", "DDEPCHECK", 1031, 2125, "PRCP:FullName", "s40", 12},
    {"P89$REPORT", "DDEPCHECK", 1031, 2302, "PRCP:Address1", "s40", 12},
    {"P89$REPORT", "DDEPCHECK", 1031, 2479, "PRCP:Address2", "s40", 12},
    {"P89$REPORT", "DDEPCHECK", 1031, 2646, "PRCP:Address3", "s40", 12},
    {"P89$REPORT", "DDEPCHECK", 5146, 2646, "=**** Non-Negotiable ****", "", 12},
    {"P108$REPORT", "STUB", 271, 0, "PRCP:RegularHoursWTD", "n9.2", 10},
    {"P108$REPORT", "STUB", 927, 0, "PRE:RegularRate", "N-9.2", 10},
    {"P108$REPORT", "STUB", 1323, 0, "=Regular", "", 10},
    {"P108$REPORT", "STUB", 4844, 146, "PRCP:FullName", "s30", 10},
    {"P108$REPORT", "STUB", 271, 292, "PRCP:OvertimeHoursWTD", "n9.2", 10},
    {"P108$REPORT", "STUB", 927, 292, "PRE:OvertimeRate", "n-9.2", 10},
    {"P108$REPORT", "STUB", 1323, 292, "=Overtime", "", 10},
    {"P108$REPORT", "STUB", 1323, 646, "=Taxable Gross", "", 10},
    {"P108$REPORT", "STUB", 2740, 646, "PRCP:TaxableWTD", "n12.2", 10},
    {"P108$REPORT", "STUB", 4302, 823, "PRCP:CheckNumber", "s15", 10},
    {"P108$REPORT", "STUB", 5250, 823, "PRCP:CheckDate", "d1", 10},
    {"P108$REPORT", "STUB", 6083, 823, "PRE:SSN", "p###-##-####p", 10},
    {"P108$REPORT", "STUB", 1323, 1000, "=Non-Taxable Income", "", 10},
    {"P108$REPORT", "STUB", 2740, 1000, "PRCP:NonTaxableWTD", "n12.2", 10},
    {"P108$REPORT", "STUB", 6531, 1333, "PRCP:NetPayWTD", "n12.2", 10},
    {"P108$REPORT", "STUB", 2740, 1354, "PRCP:TotalPayWTD", "n12.2", 10},
    {"P108$REPORT", "STUB", 4344, 1823, "=Locl.Tx", "", 10},
    {"P108$REPORT", "STUB", 5125, 1823, "PRCP:DeductionName1", "s6", 10},
    {"P108$REPORT", "STUB", 6000, 1823, "PRCP:DeductionName2", "s6", 10},
    {"P108$REPORT", "STUB", 7000, 1823, "=Other", "", 10},
    {"P108$REPORT", "STUB", 1396, 2156, "PRCP:FedTaxWTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 2396, 2156, "PRCP:FicaWTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 3281, 2156, "PRCP:StateTaxWTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 4083, 2156, "PRCP:LocalTaxWTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 4927, 2156, "PRCP:Deduction1WTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 5802, 2156, "PRCP:Deduction2WTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 6646, 2156, "PRCP:Deduction3WTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 5792, 2500, "=Local.Tx", "", 10},
    {"P108$REPORT", "STUB", 6927, 2500, "=Total Ded", "", 10},
    {"P108$REPORT", "STUB", 1708, 2833, "PRCP:TotalPayYTD", "n12.2", 10},
    {"P108$REPORT", "STUB", 2792, 2833, "PRCP:FedTaxYTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 3698, 2833, "PRCP:FicaYTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 4583, 2833, "PRCP:StateTaxYTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 5604, 2833, "PRCP:LocalTaxYTD", "n-10.2", 10},
    {"P108$REPORT", "STUB", 6729, 2833, "PRCP:TotalDeductionsWTD", "n-11.2", 10},
    {"P108$REPORT", "CHECK", 3823, 1031, "PRCP:CheckNumber", "s15", 12},
    {"P108$REPORT", "CHECK", 1167, 2354, "PRCP:NetAmountInWords", "s120", 12},
    {"P108$REPORT", "CHECK", 6125, 1031, "PRCP:CheckDate", "d1", 12},
    {"P108$REPORT", "CHECK", 5698, 2073, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P108$REPORT", "CHECK", 1167, 1542, "PRCP:FullName", "s40", 12},
    {"P108$REPORT", "CHECK", 1167, 1719, "PRCP:Address1", "s40", 12},
    {"P108$REPORT", "CHECK", 1167, 1896, "PRCP:Address2", "s40", 12},
    {"P108$REPORT", "CHECK", 1167, 2063, "PRCP:Address3", "s40", 12},
    {"P108$REPORT", "VOIDCHECK", 3823, 1031, "PRCP:CheckNumber", "s15", 12},
    {"P108$REPORT", "VOIDCHECK", 1167, 2354, "=VOID**VOID**VOID**VOID**", "", 12},
    {"P108$REPORT", "VOIDCHECK", 6125, 1031, "PRCP:CheckDate", "d1", 12},
    {"P108$REPORT", "VOIDCHECK", 5698, 2073, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P108$REPORT", "VOIDCHECK", 1167, 1542, "PRCP:FullName", "s40", 12},
    {"P108$REPORT", "VOIDCHECK", 1167, 1719, "PRCP:Address1", "s40", 12},
    {"P108$REPORT", "VOIDCHECK", 1167, 1896, "PRCP:Address2", "s40", 12},
    {"P108$REPORT", "VOIDCHECK", 1167, 2063, "PRCP:Address3", "s40", 12},
    {"P108$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", 12},
    {"P108$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", 12},
    {"P108$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", 12},
    {"P108$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", 12},
    {"P108$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", 12},
    {"P108$REPORT", "DDEPCHECK", 3823, 1031, "PRCP:CheckNumber", "s15", 12},
    {"P108$REPORT", "DDEPCHECK", 1229, 2354, "=Non-Negotiable Direct Deposit Voucher For:", "", 12},
    {"P108$REPORT", "DDEPCHECK", 6125, 1031, "PRCP:CheckDate", "d1", 12},
    {"P108$REPORT", "DDEPCHECK", 5698, 2073, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P108$REPORT", "DDEPCHECK", 1229, 1542, "PRCP:FullName", "s40", 12},
    {"P108$REPORT", "DDEPCHECK", 1229, 1719, "PRCP:Address1", "s40", 12},
    {"P108$REPORT", "DDEPCHECK", 1229, 1896, "PRCP:Address2", "s40", 12},
    {"P108$REPORT", "DDEPCHECK", 1229, 2063, "PRCP:Address3", "s40", 12},
    {"P108$REPORT", "DDEPCHECK", 4844, 2438, "=**** Non-Negotiable ****", "", 12},
    {"P185$REPORT", "STUB", 260, 52, "PRCP:FullName", "s40", 10},
    {"P185$REPORT", "STUB", 3594, 52, "PRE:SSN", "p###-##-####p", 10},
    {"P185$REPORT", "STUB", 5688, 52, "PRCP:PeriodEndDate", "d1", 10},
    {"P185$REPORT", "STUB", 6635, 52, "PRCP:CheckNumber", "s15", 10},
    {"P185$REPORT", "STUB", 260, 552, "PRCP:RateDefinition1", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 552, "PRCP:Rate1", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 552, "PRCP:Hours1", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 552, "PRCP:Pay1", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5417, 552, "=FEDERAL", "", 10},
    {"P185$REPORT", "STUB", 6427, 552, "PRCP:FedTaxWTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 7615, 552, "PRCP:FedTaxYTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 260, 740, "PRCP:RateDefinition2", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 740, "PRCP:Rate2", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 740, "PRCP:Hours2", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 740, "PRCP:Pay2", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5573, 740, "=STATE", "", 10},
    {"P185$REPORT", "STUB", 6427, 740, "PRCP:StateTaxWTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 7615, 740, "PRCP:StateTaxYTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 260, 927, "PRCP:RateDefinition3", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 927, "PRCP:Rate3", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 927, "PRCP:Hours3", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 927, "PRCP:Pay3", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5573, 927, "=LOCAL", "", 10},
    {"P185$REPORT", "STUB", 6427, 927, "PRCP:LocalTaxWTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 7615, 927, "PRCP:LocalTaxYTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 260, 1115, "PRCP:RateDefinition4", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 1115, "PRCP:Rate4", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 1115, "PRCP:Hours4", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 1115, "PRCP:Pay4", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5677, 1115, "=FICA", "", 10},
    {"P185$REPORT", "STUB", 6427, 1115, "PRCP:FicaWTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 7615, 1115, "PRCP:FicaYTD", "n-10.2", 10},
    {"P185$REPORT", "STUB", 260, 1313, "PRCP:RateDefinition5", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 1313, "PRCP:Rate5", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 1313, "PRCP:Hours5", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 1313, "PRCP:Pay5", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 1313, "PRCP:DeductionName1", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 1313, "PRCP:Deduction1WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 1313, "PRCP:Deduction1YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 260, 1490, "PRCP:RateDefinition6", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 1490, "PRCP:Rate6", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 1490, "PRCP:Hours6", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 1490, "PRCP:Pay6", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 1490, "PRCP:DeductionName2", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 1490, "PRCP:Deduction2WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 1490, "PRCP:Deduction2YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 260, 1677, "PRCP:RateDefinition7", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 1677, "PRCP:Rate7", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 1677, "PRCP:Hours7", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 1677, "PRCP:Pay7", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 1677, "PRCP:DeductionName3", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 1677, "PRCP:Deduction3WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 1677, "PRCP:Deduction3YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 260, 1865, "PRCP:RateDefinition8", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 1865, "PRCP:Rate8", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 1865, "PRCP:Hours8", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 1865, "PRCP:Pay8", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 1865, "PRCP:DeductionName4", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 1865, "PRCP:Deduction4WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 1865, "PRCP:Deduction4YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 260, 2052, "PRCP:RateDefinition9", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 2052, "PRCP:Rate9", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 2052, "PRCP:Hours9", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 2052, "PRCP:Pay9", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 2052, "PRCP:DeductionName5", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 2052, "PRCP:Deduction5WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 2052, "PRCP:Deduction5YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 260, 2240, "PRCP:RateDefinition10", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 2240, "PRCP:Rate10", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 2240, "PRCP:Hours10", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 2240, "PRCP:Pay10", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 2240, "PRCP:DeductionName6", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 2240, "PRCP:Deduction6WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 2240, "PRCP:Deduction6YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 260, 2427, "PRCP:RateDefinition11", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 2427, "PRCP:Rate11", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 2427, "PRCP:Hours11", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 2427, "PRCP:Pay11", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 2427, "PRCP:DeductionName7", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 2427, "PRCP:Deduction7WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 2427, "PRCP:Deduction7YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 260, 2625, "PRCP:RateDefinition12", "s100", 10},
    {"P185$REPORT", "STUB", 1073, 2625, "PRCP:Rate12", "n$9.3B", 10},
    {"P185$REPORT", "STUB", 1594, 2625, "PRCP:Hours12", "n-9.2B", 10},
    {"P185$REPORT", "STUB", 2521, 2625, "PRCP:Pay12", "n-12.2B", 10},
    {"P185$REPORT", "STUB", 5510, 2625, "PRCP:DeductionName8", "s6", 10},
    {"P185$REPORT", "STUB", 6427, 2625, "PRCP:Deduction8WTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 7615, 2625, "PRCP:Deduction8YTD", "n-10.2B", 10},
    {"P185$REPORT", "STUB", 1500, 2885, "PRCP:TotalPayWTD", "n12.2", 10},
    {"P185$REPORT", "STUB", 2740, 2885, "PRCP:TotalDeductionsWTD", "n-11.2", 10},
    {"P185$REPORT", "STUB", 3917, 2885, "PRCP:NetPayWTD", "n12.2", 10},
    {"P185$REPORT", "STUB", 5104, 2885, "PRCP:TotalPayYTD", "n12.2", 10},
    {"P185$REPORT", "STUB", 6365, 2885, "PRCP:TotalDeductionsYTD", "n-11.2", 10},
    {"P185$REPORT", "STUB", 7500, 2885, "PRCP:NetPayYTD", "n12.2", 10},
    {"P185$REPORT", "CHECK", 6427, 333, "PRCP:CheckNumber", "s15", 12},
    {"P185$REPORT", "CHECK", 1375, 1271, "PRCP:NetAmountInWords", "s120", 12},
    {"P185$REPORT", "CHECK", 5885, 854, "PRCP:CheckDate", "d1", 12},
    {"P185$REPORT", "CHECK", 6625, 854, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P185$REPORT", "CHECK", 1365, 1865, "PRCP:FullName", "s40", 12},
    {"P185$REPORT", "CHECK", 1365, 2042, "PRCP:Address1", "s40", 12},
    {"P185$REPORT", "CHECK", 1365, 2219, "PRCP:Address2", "s40", 12},
    {"P185$REPORT", "CHECK", 1365, 2385, "PRCP:Address3", "s40", 12},
    {"P185$REPORT", "VOIDCHECK", 6427, 333, "PRCP:CheckNumber", "s15", 12},
    {"P185$REPORT", "VOIDCHECK", 1365, 1177, "=VOID**VOID**VOID**VOID**", "", 12},
    {"P185$REPORT", "VOIDCHECK", 5885, 854, "PRCP:CheckDate", "d1", 12},
    {"P185$REPORT", "VOIDCHECK", 6625, 854, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P185$REPORT", "VOIDCHECK", 1365, 1865, "PRCP:FullName", "s40", 12},
    {"P185$REPORT", "VOIDCHECK", 1365, 2042, "PRCP:Address1", "s40", 12},
    {"P185$REPORT", "VOIDCHECK", 1365, 2219, "PRCP:Address2", "s40", 12},
    {"P185$REPORT", "VOIDCHECK", 1365, 2385, "PRCP:Address3", "s40", 12},
    {"P185$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", 12},
    {"P185$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", 12},
    {"P185$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", 12},
    {"P185$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", 12},
    {"P185$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", 12},
    {"P185$REPORT", "DDEPCHECK", 6427, 333, "PRCP:CheckNumber", "s15", 12},
    {"P185$REPORT", "DDEPCHECK", 1365, 1177, "=Non-Negotiable Direct Deposit Voucher For:", "", 12},
    {"P185$REPORT", "DDEPCHECK", 5885, 854, "PRCP:CheckDate", "d1", 12},
    {"P185$REPORT", "DDEPCHECK", 6625, 854, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P185$REPORT", "DDEPCHECK", 1365, 1865, "PRCP:FullName", "s40", 12},
    {"P185$REPORT", "DDEPCHECK", 1365, 2042, "PRCP:Address1", "s40", 12},
    {"P185$REPORT", "DDEPCHECK", 1365, 2219, "PRCP:Address2", "s40", 12},
    {"P185$REPORT", "DDEPCHECK", 1365, 2385, "PRCP:Address3", "s40", 12},
    {"P185$REPORT", "DDEPCHECK", 5479, 2417, "=**** Non-Negotiable ****", "", 12},
    {"P127$REPORT", "STUB", 448, 427, "=PERIOD ENDING:", "", 10},
    {"P127$REPORT", "STUB", 1927, 427, "PRCP:PeriodEndDate", "d1", 10},
    {"P127$REPORT", "STUB", 6635, 427, "PRCP:CheckNumber", "s15", 10},
    {"P127$REPORT", "STUB", 1510, 573, "=HOURS", "", 10},
    {"P127$REPORT", "STUB", 4396, 573, "=PAY", "", 10},
    {"P127$REPORT", "STUB", 6521, 573, "=TOTAL", "", 10},
    {"P127$REPORT", "STUB", 990, 729, "=REGULAR", "", 10},
    {"P127$REPORT", "STUB", 1885, 729, "=OVERTIME", "", 10},
    {"P127$REPORT", "STUB", 3000, 729, "=TAXABLE", "", 10},
    {"P127$REPORT", "STUB", 4229, 729, "=NON-TAX.", "", 10},
    {"P127$REPORT", "STUB", 5688, 729, "=TOTAL", "", 10},
    {"P127$REPORT", "STUB", 6323, 729, "=DEDUCTIONS", "", 10},
    {"P127$REPORT", "STUB", 7719, 729, "=NET", "", 10},
    {"P127$REPORT", "STUB", 448, 938, "=WK:", "", 10},
    {"P127$REPORT", "STUB", 948, 938, "PRCP:RegularHoursWTD", "N9.2", 10},
    {"P127$REPORT", "STUB", 1885, 938, "PRCP:OvertimeHoursWTD", "n9.2", 10},
    {"P127$REPORT", "STUB", 2760, 938, "PRCP:TaxableWTD", "n12.2", 10},
    {"P127$REPORT", "STUB", 4031, 938, "PRCP:NonTaxableWTD", "n12.2", 10},
    {"P127$REPORT", "STUB", 5313, 938, "PRCP:TotalPayWTD", "n12.2", 10},
    {"P127$REPORT", "STUB", 6385, 938, "PRCP:TotalDeductionsWTD", "n-11.2", 10},
    {"P127$REPORT", "STUB", 7208, 938, "PRCP:NetPayWTD", "n12.2", 10},
    {"P127$REPORT", "STUB", 448, 1135, "=YD:", "", 10},
    {"P127$REPORT", "STUB", 948, 1135, "PRCP:RegularHoursYTD", "N9.2", 10},
    {"P127$REPORT", "STUB", 1885, 1135, "PRCP:OvertimeHoursYTD", "N9.2", 10},
    {"P127$REPORT", "STUB", 2760, 1135, "PRCP:TaxableYTD", "N12.2", 10},
    {"P127$REPORT", "STUB", 4031, 1135, "PRCP:NonTaxableYTD", "n12.2", 10},
    {"P127$REPORT", "STUB", 5313, 1135, "PRCP:TotalPayYTD", "n12.2", 10},
    {"P127$REPORT", "STUB", 6385, 1135, "PRCP:TotalDeductionsYTD", "n-11.2", 10},
    {"P127$REPORT", "STUB", 7208, 1135, "PRCP:NetPayYTD", "n12.2", 10},
    {"P127$REPORT", "STUB", 1156, 1333, "=WITHOLDING TAXES", "", 10},
    {"P127$REPORT", "STUB", 4052, 1333, "=STANDARD DEDUCTIONS", "", 10},
    {"P127$REPORT", "STUB", 1063, 1490, "=FEDERAL", "", 10},
    {"P127$REPORT", "STUB", 2208, 1490, "=FICA", "", 10},
    {"P127$REPORT", "STUB", 2792, 1490, "PRCP:DeductionName1", "s6", 10},
    {"P127$REPORT", "STUB", 3563, 1490, "PRCP:DeductionName2", "s6", 10},
    {"P127$REPORT", "STUB", 4333, 1490, "PRCP:DeductionName3", "s6", 10},
    {"P127$REPORT", "STUB", 5104, 1490, "PRCP:DeductionName4", "s6", 10},
    {"P127$REPORT", "STUB", 5875, 1490, "PRCP:DeductionName5", "s6", 10},
    {"P127$REPORT", "STUB", 6646, 1490, "PRCP:DeductionName6", "s6", 10},
    {"P127$REPORT", "STUB", 448, 1698, "=WK:", "", 10},
    {"P127$REPORT", "STUB", 958, 1698, "PRCP:FedTaxWTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 1844, 1698, "PRCP:FicaWTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 2594, 1698, "PRCP:Deduction1WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 3365, 1698, "PRCP:Deduction2WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4135, 1698, "PRCP:Deduction3WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4906, 1698, "PRCP:Deduction4WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 5677, 1698, "PRCP:Deduction5WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 6448, 1698, "PRCP:Deduction6WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 448, 1875, "=YD:", "", 10},
    {"P127$REPORT", "STUB", 958, 1875, "PRCP:FedTaxYTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 1844, 1875, "PRCP:FicaYTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 2594, 1875, "PRCP:Deduction1YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 3365, 1875, "PRCP:Deduction2YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4135, 1875, "PRCP:Deduction3YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4906, 1875, "PRCP:Deduction4YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 5677, 1875, "PRCP:Deduction5YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 6448, 1875, "PRCP:Deduction6YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 1219, 2063, "=STATE", "", 10},
    {"P127$REPORT", "STUB", 2104, 2063, "=LOCAL", "", 10},
    {"P127$REPORT", "STUB", 2792, 2063, "PRCP:DeductionName7", "s6", 10},
    {"P127$REPORT", "STUB", 3563, 2063, "PRCP:DeductionName8", "s6", 10},
    {"P127$REPORT", "STUB", 4333, 2063, "PRCP:DeductionName9", "s6", 10},
    {"P127$REPORT", "STUB", 5104, 2063, "PRCP:DeductionName10", "s6", 10},
    {"P127$REPORT", "STUB", 5875, 2063, "PRCP:DeductionName11", "s6", 10},
    {"P127$REPORT", "STUB", 6646, 2063, "PRCP:DeductionName12", "s6", 10},
    {"P127$REPORT", "STUB", 7583, 2063, "PRCP:DeductionNameOther", "s5", 10},
    {"P127$REPORT", "STUB", 448, 2250, "=WK:", "", 10},
    {"P127$REPORT", "STUB", 958, 2250, "PRCP:StateTaxWTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 1844, 2250, "PRCP:LocalTaxWTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 2594, 2250, "PRCP:Deduction7WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 3365, 2250, "PRCP:Deduction8WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4135, 2250, "PRCP:Deduction9WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4906, 2250, "PRCP:Deduction10WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 5677, 2250, "PRCP:Deduction11WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 6448, 2250, "PRCP:Deduction12WTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 7323, 2250, "PRCP:OtherDeductionsWTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 448, 2417, "=YD:", "", 10},
    {"P127$REPORT", "STUB", 958, 2417, "PRCP:StateTaxYTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 1844, 2417, "PRCP:LocalTaxYTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 2594, 2417, "PRCP:Deduction7YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 3365, 2417, "PRCP:Deduction8YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4135, 2417, "PRCP:Deduction9YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 4906, 2417, "PRCP:Deduction10YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 5677, 2417, "PRCP:Deduction11YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 6448, 2417, "PRCP:Deduction12YTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 7323, 2417, "PRCP:OtherDeductionsYTD", "n-10.2", 10},
    {"P127$REPORT", "STUB", 271, 2771, "PRCP:CheckDate", "d1", 10},
    {"P127$REPORT", "STUB", 3792, 2771, "=EMPLOYEE:", "", 10},
    {"P127$REPORT", "STUB", 4646, 2771, "PRCP:EmpNameNumberSSN", "s70", 10},
    {"P127$REPORT", "PREMIUMSTUB", 448, 427, "=PERIOD ENDING:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1927, 427, "PRCP:PeriodEndDate", "d1", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6635, 427, "PRCP:CheckNumber", "s15", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1979, 573, "=HOURS", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4698, 573, "=PAY", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6521, 573, "=TOTAL", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 990, 729, "=REGULAR", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1885, 729, "=OVERTIME", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2688, 729, "=PREMIUM", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3604, 729, "=TAXABLE", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4531, 729, "=NON-TAX.", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5688, 729, "=TOTAL", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6323, 729, "=DEDUCTIONS", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 7719, 729, "=NET", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 448, 938, "=WK:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 948, 938, "PRCP:RegularHoursWTD", "N9.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1885, 938, "PRCP:OvertimeHoursWTD", "n9.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2635, 938, "PRCP:PremiumHoursWTD", "N9.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 938, "PRCP:TaxableWTD", "n12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 938, "PRCP:NonTaxableWTD", "n12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5313, 938, "PRCP:TotalPayWTD", "n12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6385, 938, "PRCP:TotalDeductionsWTD", "n-11.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 7208, 938, "PRCP:NetPayWTD", "n12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 448, 1135, "=YD:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 948, 1135, "PRCP:RegularHoursYTD", "N9.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1885, 1135, "PRCP:OvertimeHoursYTD", "N9.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2635, 1135, "PRCP:PremiumHoursYTD", "N9.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 1135, "PRCP:TaxableYTD", "N12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 1135, "PRCP:NonTaxableYTD", "n12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5313, 1135, "PRCP:TotalPayYTD", "n12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6385, 1135, "PRCP:TotalDeductionsYTD", "n-11.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 7208, 1135, "PRCP:NetPayYTD", "n12.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1156, 1333, "=WITHOLDING TAXES", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4052, 1333, "=STANDARD DEDUCTIONS", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1063, 1490, "=FEDERAL", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2208, 1490, "=FICA", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2792, 1490, "PRCP:DeductionName1", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3563, 1490, "PRCP:DeductionName2", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 1490, "PRCP:DeductionName3", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5104, 1490, "PRCP:DeductionName4", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5875, 1490, "PRCP:DeductionName5", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6646, 1490, "PRCP:DeductionName6", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 448, 1698, "=WK:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 958, 1698, "PRCP:FedTaxWTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 1698, "PRCP:FicaWTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 1698, "PRCP:Deduction1WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 1698, "PRCP:Deduction2WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 1698, "PRCP:Deduction3WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 1698, "PRCP:Deduction4WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 1698, "PRCP:Deduction5WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 1698, "PRCP:Deduction6WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 448, 1875, "=YD:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 958, 1875, "PRCP:FedTaxYTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 1875, "PRCP:FicaYTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 1875, "PRCP:Deduction1YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 1875, "PRCP:Deduction2YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 1875, "PRCP:Deduction3YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 1875, "PRCP:Deduction4YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 1875, "PRCP:Deduction5YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 1875, "PRCP:Deduction6YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1219, 2063, "=STATE", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2104, 2063, "=LOCAL", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2792, 2063, "PRCP:DeductionName7", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3563, 2063, "PRCP:DeductionName8", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 2063, "PRCP:DeductionName9", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5104, 2063, "PRCP:DeductionName10", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5875, 2063, "PRCP:DeductionName11", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6646, 2063, "PRCP:DeductionName12", "s6", 10},
    {"P127$REPORT", "PREMIUMSTUB", 7583, 2063, "PRCP:DeductionNameOther", "s5", 10},
    {"P127$REPORT", "PREMIUMSTUB", 448, 2250, "=WK:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 958, 2250, "PRCP:StateTaxWTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 2250, "PRCP:LocalTaxWTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 2250, "PRCP:Deduction7WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 2250, "PRCP:Deduction8WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 2250, "PRCP:Deduction9WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 2250, "PRCP:Deduction10WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 2250, "PRCP:Deduction11WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 2250, "PRCP:Deduction12WTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 7323, 2250, "PRCP:OtherDeductionsWTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 448, 2417, "=YD:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 958, 2417, "PRCP:StateTaxYTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 2417, "PRCP:LocalTaxYTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 2417, "PRCP:Deduction7YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 2417, "PRCP:Deduction8YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 2417, "PRCP:Deduction9YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 2417, "PRCP:Deduction10YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 2417, "PRCP:Deduction11YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 2417, "PRCP:Deduction12YTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 7323, 2417, "PRCP:OtherDeductionsYTD", "n-10.2", 10},
    {"P127$REPORT", "PREMIUMSTUB", 271, 2771, "PRCP:CheckDate", "d1", 10},
    {"P127$REPORT", "PREMIUMSTUB", 3792, 2771, "=EMPLOYEE:", "", 10},
    {"P127$REPORT", "PREMIUMSTUB", 4646, 2771, "PRCP:EmpNameNumberSSN", "s70", 10},
    {"P127$REPORT", "CHECK", 6427, 792, "PRCP:CheckNumber", "s15", 12},
    {"P127$REPORT", "CHECK", 958, 1229, "PRCP:NetAmountInWords", "s120", 12},
    {"P127$REPORT", "CHECK", 4292, 1583, "PRCP:CheckDate", "d1", 12},
    {"P127$REPORT", "CHECK", 6323, 1583, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P127$REPORT", "CHECK", 958, 1927, "PRCP:FullName", "s40", 12},
    {"P127$REPORT", "CHECK", 958, 2104, "PRCP:Address1", "s40", 12},
    {"P127$REPORT", "CHECK", 958, 2281, "PRCP:Address2", "s40", 12},
    {"P127$REPORT", "CHECK", 958, 2448, "PRCP:Address3", "s40", 12},
    {"P127$REPORT", "VOIDCHECK", 6427, 792, "PRCP:CheckNumber", "s15", 12},
    {"P127$REPORT", "VOIDCHECK", 958, 865, "=VOID**VOID**VOID**VOID**", "", 12},
    {"P127$REPORT", "VOIDCHECK", 4292, 1583, "PRCP:CheckDate", "d1", 12},
    {"P127$REPORT", "VOIDCHECK", 6323, 1583, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P127$REPORT", "VOIDCHECK", 958, 1927, "PRCP:FullName", "s40", 12},
    {"P127$REPORT", "VOIDCHECK", 958, 2104, "PRCP:Address1", "s40", 12},
    {"P127$REPORT", "VOIDCHECK", 958, 2281, "PRCP:Address2", "s40", 12},
    {"P127$REPORT", "VOIDCHECK", 958, 2448, "PRCP:Address3", "s40", 12},
    {"P127$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", 12},
    {"P127$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", 12},
    {"P127$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", 12},
    {"P127$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", 12},
    {"P127$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", 12},
    {"P127$REPORT", "DDEPCHECK", 6427, 792, "PRCP:CheckNumber", "s15", 12},
    {"P127$REPORT", "DDEPCHECK", 958, 1229, "=Non-Negotiable Direct Deposit Voucher For:", "", 12},
    {"P127$REPORT", "DDEPCHECK", 4292, 1583, "PRCP:CheckDate", "d1", 12},
    {"P127$REPORT", "DDEPCHECK", 6323, 1583, "PRCP:NetPayWTD", "n$-17.2", 12},
    {"P127$REPORT", "DDEPCHECK", 958, 1927, "PRCP:FullName", "s40", 12},
    {"P127$REPORT", "DDEPCHECK", 958, 2104, "PRCP:Address1", "s40", 12},
    {"P127$REPORT", "DDEPCHECK", 958, 2281, "PRCP:Address2", "s40", 12},
    {"P127$REPORT", "DDEPCHECK", 958, 2448, "PRCP:Address3", "s40", 12},
    {"P127$REPORT", "DDEPCHECK", 5396, 2073, "=**** Non-Negotiable ****", "", 12},
};

// A stock: its report, its stub and face heights and which comes first.
struct Stock {
  const char* format;
  const char* label;
  int stubHeight, faceHeight;
  bool faceFirst;
  const char* stub;  // the stub band for this format
};

const Stock kStocks[] = {
    {"9000", "P70$REPORT", 3500, 3000, false, "STUB"},
    {"9000M", "P70$REPORT", 3500, 3000, false, "MULTIRATESTUB"},
    {"9001", "P89$REPORT", 3333, 3333, false, "STUB"},
    {"9002", "P108$REPORT", 2979, 3917, true, "STUB"},
    {"9004M", "P185$REPORT", 3333, 3333, false, "STUB"},
    {"9020", "P127$REPORT", 3333, 3333, false, "STUB"},
};

// One page written into a pass's PDF and the check-print row it belongs to.
struct LayoutPage {
  std::string dump;
  PRCPRINT_Record row;
};

class CheckLayoutTest : public BatchFixture {
  public:
  std::vector<LayoutPage> pages;
  std::vector<std::string> pdfs;
  fw::ReportServices kept;
  cvnpr::VoucherPaperPrompt keptPrompt;

  void SetUp() override {
    BatchFixture::SetUp();
    for (db::File* f : {&PRCP.file(), &PRCH.file(), &GLBK.file(), &PRLIM.file(), &PRDET.file(), &PRP.file()})
      ASSERT_TRUE(co.open(*f));
    APPDATAFOLDER = co.folder();
    PREVIEWCHECKS = 0;
    FORCEPAYCHECKS = 0;
    setenv("CVN_PRINT_SPOOL", (co.folder() + "/spool").c_str(), 1);
    rt::makeFolder(co.folder() + "/spool");
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    // Every page of every pass, with the row it was printed from, as the PDF is written.
    cvnpr::UseReportKit();
    kept = fw::reportServices();
    fw::ReportServices s = kept;
    s.writePdf = [this, real = kept.writePdf](const report::Report& r, const std::vector<std::string>& files,
                                               const std::string& file, bool view) {
      std::vector<PRCPRINT_Record> rows;
      if (db::set(PRCP.file()))
        while (db::next(PRCP.file())) rows.push_back(PRCP.record());
      for (std::size_t i = 0; i < files.size(); ++i)
        pages.push_back({report::dumpPageFile(files[i]), i < rows.size() ? rows[i] : PRCPRINT_Record{}});
      pdfs.push_back(file);
      return real(r, files, file, view);
    };
    fw::setReportServices(s);
    keptPrompt = cvnpr::SetVoucherPaperPrompt([] {});
  }
  void TearDown() override {
    fw::setReportServices(kept);
    cvnpr::SetVoucherPaperPrompt(keptPrompt);
    unsetenv("CVN_PRINT_SPOOL");
    BatchFixture::TearDown();
  }

  void company(const std::function<void(SYSTEMS_Record&)>& change) {
    ASSERT_TRUE(db::set(SYS.file()) && db::next(SYS.file()));
    change(SYS.record());
    ASSERT_TRUE(db::put(SYS.file()));
  }

  // An unpaid transaction of the employee: regular and overtime lines, taxes and a net pay.
  void transaction(std::uint16_t id, double reg, double ovt, double net) {
    db::clear(PRTR.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTR.KEYTRANSID));
    PRTR.EmployeeID = id;
    PRTR.PeriodEndDate = end;
    PRTR.RegHours = Decimal(40);
    PRTR.OvtHours = Decimal(ovt == 0 ? 0 : 4);
    PRTR.GrossPay = Decimal::fromDouble(reg + ovt, 2);
    PRTR.Federal = Decimal::fromDouble(net == 0 ? 0 : 61.5, 2);
    PRTR.SSWithheld = Decimal::fromDouble(net == 0 ? reg + ovt : 70.25, 2);
    PRTR.State = Decimal::fromDouble(net == 0 ? 0 : 22.75, 2);
    PRTR.NetPay = Decimal::fromDouble(net, 2);
    ASSERT_TRUE(db::add(PRTR.file()));
    const long trans = PRTR.TransID;
    for (int k = 0; k < 2; ++k) {
      if (k == 1 && ovt == 0) break;
      db::clear(PRDET.file());
      ASSERT_TRUE(db::primeAutoNumber(PRDET.KEYRECORDID));
      PRDET.TransID = static_cast<std::int32_t>(trans);
      PRDET.EmployeeID = id;
      PRDET.RecordType = 1;
      if (k == 0) {
        PRDET.RegHours = Decimal(40);
        PRDET.RegRate = reg / 40;
        PRDET.RegEarnings = Decimal::fromDouble(reg, 2);
      } else {
        PRDET.OvtHours = Decimal(4);
        PRDET.OvtRate = ovt / 4;
        PRDET.OvtEarnings = Decimal::fromDouble(ovt, 2);
      }
      ASSERT_TRUE(db::add(PRDET.file()));
    }
  }

  // A paycheck run of three employees: a check (7), a voucher (8, paid in full by direct deposit) and
  // a void check (9, nothing left to pay).
  void runOf(const std::string& format) {
    // the transactions of a run before are paid: each run starts from new ones
    for (db::File* f : {&PRTR.file(), &PRDET.file()})
      if (db::set(*f))
        while (db::next(*f)) db::del(*f);
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = 1;
    ASSERT_TRUE(db::put(PRE.file()));
    transaction(7, 1000, 150, 995.5);
    transaction(8, 800, 0, 650.25);
    transaction(9, 100, 0, 0);
    auto& run = cvnpr::PaycheckRun();
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = Decimal(1001);
    run.CheckDate = end;
    run.PayPeriodEnd = end;
    run.CheckFormat = format;
    for (auto [id, dd] : {std::pair{7, 0}, std::pair{8, 1}, std::pair{9, 0}}) {
      cvnpr::PayQueueRow q;
      q.PAYEmpID = static_cast<std::uint16_t>(id);
      q.PAYDD = static_cast<std::uint8_t>(dd);
      run.PAYQueue.push_back(q);
    }
    DECIMALVARIABLE = 0;
    serve();
  }
  void alignmentOf(const std::string& format) {
    cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
    cvnpr::PaycheckRun().CheckDate = end;
    company([&](SYSTEMS_Record& s) { s.CheckFormat = format; });
    DECIMALVARIABLE = 1;
    serve();
  }
  void serve() {
    ui::Script s;
    s.run([] { cvnpr::PRINTCHECKSERVER(); });
    EXPECT_TRUE(s.ok()) << s.failure();
  }

  // The text item at a place: font and text, or "" when there is none.
  static std::string itemAt(const std::string& dump, int x, int y) {
    const std::string head = "text " + std::to_string(x) + "," + std::to_string(y) + " ";
    std::size_t at = 0;
    while ((at = dump.find(head, at)) != std::string::npos) {
      if (at == 0 || dump[at - 1] == '\n') {
        const std::size_t eol = dump.find('\n', at);
        return dump.substr(at, eol == std::string::npos ? std::string::npos : eol - at);
      }
      ++at;
    }
    return {};
  }

  // Checks every control of the stub and face bands of a page against the position table.
  void expectPage(const Stock& stock, const LayoutPage& page, const std::string& stub, const std::string& face) {
    const int stubTop = stock.faceFirst ? stock.faceHeight : 0;
    const int faceTop = stock.faceFirst ? 0 : stock.stubHeight;
    int seen = 0;
    for (const StockItem& it : kStockItems) {
      if (std::string(it.label) != stock.label) continue;
      const bool isStub = stub == it.band, isFace = face == it.band;
      if (!isStub && !isFace) continue;
      ++seen;
      SCOPED_TRACE(std::string(it.band) + " " + it.what);
      const std::string item = itemAt(page.dump, it.x, (isStub ? stubTop : faceTop) + it.y);
      ASSERT_FALSE(item.empty()) << page.dump;
      EXPECT_NE(item.find("\"Arial Narrow\" " + std::to_string(it.size) + " "), std::string::npos) << item;
      std::string text;
      const std::string what = it.what;
      if (what[0] == '=') {
        text = what.substr(1);
      } else if (what.rfind("PRCP:", 0) == 0) {
        PRCP.record() = page.row;
        text = rt::format(PRCP.file().fieldRef(what.substr(5)).get(), std::string("@") + it.picture);
      } else {
        continue;  // the layout's own values and the employee's: checked by the cases below
      }
      EXPECT_TRUE(item.size() >= text.size() + 2 && item.compare(item.size() - text.size() - 2, text.size() + 2,
                                                                 "\"" + text + "\"") == 0)
          << item << " wanted \"" << text << "\"";
    }
    EXPECT_GT(seen, 10);
  }
};

TEST_F(CheckLayoutTest, EveryStockPrintsTheAlignmentCheckAndARunAtThePlacesOfItsTable) {
  company([](SYSTEMS_Record& s) { s.SSNOnCheck = 1; });
  for (const Stock& stock : kStocks) {
    SCOPED_TRACE(stock.format);
    pages.clear();
    alignmentOf(stock.format);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].row.Type.clip(), "P");
    expectPage(stock, pages[0], stock.stub, "CHECK");

    pages.clear();
    pdfs.clear();
    runOf(stock.format);
    // the checks pass (the check and the void check), then the vouchers pass
    ASSERT_EQ(pages.size(), 3u);
    ASSERT_EQ(pdfs.size(), 2u);
    EXPECT_EQ(pdfs[0].substr(pdfs[0].size() - 13), "Paychecks.pdf");
    EXPECT_EQ(pdfs[1].substr(pdfs[1].size() - 12), "Vouchers.pdf");
    const char* faces[] = {"CHECK", "VOIDCHECK", "DDEPCHECK"};
    const char* types[] = {"P", "V", "D"};
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(faces[i]);
      EXPECT_EQ(pages[i].row.Type.clip(), types[i]);
      expectPage(stock, pages[i], stock.stub, faces[i]);
    }
    // the passes' files were split per employee
    const std::string folder = cvnpr::PaycheckPdfFolder();
    EXPECT_TRUE(rt::fileExists(folder + "Paycheck #01001.pdf"));
    EXPECT_TRUE(rt::fileExists(folder + "Voucher #" + pages[2].row.CheckNumber.clip() + ".pdf"));
  }
}

// The text shown at a place of a page ("" when nothing stands there).
std::string textAt(const LayoutPage& page, int x, int y) {
  const std::string item = CheckLayoutTest::itemAt(page.dump, x, y);
  if (item.empty()) return "(none)";
  static const std::regex line(R"re(^text \S+ \S+ "[^"]*" \S+(?: \w+)* (?:left|right|center) "(.*)"$)re");
  std::smatch m;
  if (!std::regex_match(item, m, line)) return "(unreadable) " + item;
  return rt::trim(m[1].str());
}

TEST_F(CheckLayoutTest, StocksWorkOutTheirOwnValuesAndFollowTheCompanyOptions) {
  // 9000: regular and overtime earnings and rates of the run's check; the multi-rate stub's lines
  runOf("9000");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(textAt(pages[0], 2063, 531), "1,000.00");  // REGEARNINGS
  EXPECT_EQ(textAt(pages[0], 1427, 531), "25.00");     // regular rate
  EXPECT_EQ(textAt(pages[0], 3042, 708), "150.00");    // OVTEARNINGS
  EXPECT_EQ(textAt(pages[0], 1427, 708), "37.50");     // overtime rate
  EXPECT_EQ(textAt(pages[1], 1427, 708), "");          // the void check has no overtime: no rate
  pages.clear();
  runOf("9000M");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(textAt(pages[0], 2063, 531), "1,000.00");  // REGEARNINGS1
  EXPECT_EQ(textAt(pages[0], 52, 531), "40.00");       // REGHOURS1: filled from the pay line
  EXPECT_EQ(textAt(pages[0], 1438, 531), "25.00");     // RATE1
  EXPECT_EQ(textAt(pages[0], 2990, 688), "150.00");    // OVTEARNINGS2
  EXPECT_EQ(textAt(pages[0], 740, 688), "4.00");       // OVTHOURS2

  // 9001: the alignment stub shows the sample employee 999 and no one's social security number;
  // a run shows "Premium" over the rates of an employee with a premium rate only
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.PremiumRate = 30;
  PRE.SSN = 123456789;
  ASSERT_TRUE(db::put(PRE.file()));
  company([](SYSTEMS_Record& s) { s.SSNOnCheck = 1; });
  pages.clear();
  alignmentOf("9001");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(textAt(pages[0], 260, 698), "999");
  EXPECT_EQ(textAt(pages[0], 313, 1042), "000-00-0000");  // PRE:SSN of the sample
  pages.clear();
  runOf("9001");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(textAt(pages[0], 6573, 865), "Premium");
  EXPECT_EQ(textAt(pages[0], 313, 1042), "123-45-6789");
  EXPECT_EQ(textAt(pages[1], 6573, 865), "");
  // the company options: no check numbers on check and void faces, no social security number on
  // the stub, the currency's picture on the faces' amounts
  company([](SYSTEMS_Record& s) {
    s.SSNOnCheck = 0;
    s.OmitCheckNumbers = 1;
    s.OmitDollars = 1;
  });
  pages.clear();
  runOf("9001");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(textAt(pages[0], 313, 1042), "(none)");
  EXPECT_EQ(textAt(pages[0], 6750, 3333 + 1156), "(none)");  // check face
  EXPECT_EQ(textAt(pages[1], 6427, 3333 + 906), "(none)");   // void face
  EXPECT_NE(textAt(pages[2], 6427, 3333 + 906), "(none)");   // the voucher keeps its number
  EXPECT_NE(textAt(pages[0], 5302, 156), "(none)");          // and so does the stub
  EXPECT_EQ(textAt(pages[0], 5260, 3333 + 1531), "$995.50");

  // 9020: the premium stub when the company tracks premium time
  company([](SYSTEMS_Record& s) { s.TrackPremium = 1; });
  pages.clear();
  alignmentOf("9020");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(textAt(pages[0], 2688, 729), "PREMIUM");
}

TEST_F(CheckLayoutTest, AFaceThatCouldPassForAWrongCheckIsPrintedVoidWithAMessage) {
  // an amount too large for the words line
  PRE.EmployeeID = 8;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  transaction(7, 1000, 0, 9999999999999.99);
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = Decimal(1001);
  run.CheckDate = end;
  run.CheckFormat = "9000";
  cvnpr::PayQueueRow q;
  q.PAYEmpID = 7;
  run.PAYQueue.push_back(q);
  DECIMALVARIABLE = 0;
  ui::Script s;
  s.run([] { cvnpr::PRINTCHECKSERVER(); });
  EXPECT_TRUE(s.shown("Check 01001 for $9,999,999,999,999.99 was not printed: the amount is too large to be written on "
                      "the check.|It was printed as a void check."))
      << s.failure();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(textAt(pages[0], 1281, 3500 + 823), "VOID**VOID**VOID**VOID**");
  EXPECT_EQ(textAt(pages[0], 1292, 3500 + 1063), "(none)");  // no amount in words

  // a MICR line with characters outside the set, on a face that prints it
  EXPECT_EQ(cvnpr::CheckFaceRefusal("1001", Decimal(100), true, "C001001C A12345678-A99x9C", true),
            "Check 1001 for $100.00 was not printed: its MICR line \"C001001C A12345678-A99x9C\" holds characters "
            "that are not E-13B characters (\"-x\").|Check the bank's routing and account numbers.|It was printed as "
            "a void check.");
  EXPECT_EQ(cvnpr::CheckFaceRefusal("1001", Decimal(100), true, "C001001C A12345678-A99x9C", false), "");
  EXPECT_EQ(cvnpr::CheckFaceRefusal("1001", Decimal(100), true, "C001001C A123456780A9999C", true), "");
}

}  // namespace
