// The check layouts: every stock's pages for the alignment test check and for a paycheck run of a
// check, a direct-deposit voucher and a void check, compared item by item with the stocks' position
// tables (place, font and text); the per-row values and company options of the stocks; the faces
// that are refused.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/checks/check_custom_variant.h"
#include "cvnpr/checks/check_layout.h"
#include "cvnpr/checks/check_print.h"
#include "cvnpr/checks/check_server.h"
#include "cvnpr/checks/paycheck_run.h"
#include "cvnpr/employees/demo_company.h"
#include "cvnpr/frame/amount_in_words.h"
#include "cvnpr/frame/report_kit.h"
#include "platform/framework/report_run.h"
#include "platform/report/engine.h"
#include "platform/report/pagefile.h"
#include "platform/report/render.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/picture.h"
#include "platform/ui/headless.h"
#include "tests/cvnpr/batches_fixture.h"
#include "tests/cvnpr/pdf_test_util.h"
#include "tests/fixtures/test_folder.h"
#include "tests/fixtures/text.h"

CVN_USE_REPORT_TEMPLATES(cvnprcheck_layouts);

namespace {

using rt::Decimal;

// One control of a stock's position table: the band, its place in the band (thousandths of an
// inch: x from the left edge of the page or of the printing area, y from the band's top), what it
// shows ("PRCP:Field", another variable, or "=" and a fixed text), its picture, its font, and the
// control's name where the layout shows or hides it by name.
struct StockItem {
  const char* label;
  const char* band;
  int x, y;
  const char* what;
  const char* picture;
  const char* face;
  int size;
  const char* name;
};

const StockItem kStockItems[] = {
    {"P70$REPORT", "STUB", 6833, 0, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 52, 531, "PRCP:RegularHoursWTD", "N9.2b", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 1427, 531, "LOC:REGRATE", "n9.2b", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 2063, 531, "REGEARNINGS", "n12.2b", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 5333, 531, "PRCP:NonTaxableWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 6375, 531, "PRCP:TaxableWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 7417, 531, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 740, 708, "PRCP:OvertimeHoursWTD", "n9.2b", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 1427, 708, "LOC:OVTRATE", "n9.2b", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 3042, 708, "OVTEARNINGS", "n12.2b", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 4938, 708, "=YTD:", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 5333, 708, "PRCP:NonTaxableYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 6375, 708, "PRCP:TaxableYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 7083, 1042, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 3563, 1510, "=Ded. 1-3", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 4583, 1510, "=Ded. 4-6", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 5583, 1510, "=Ded. 7-9", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 6458, 1510, "=Ded. 10-12", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 365, 1698, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 1344, 1698, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 2333, 1698, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 3313, 1698, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 5333, 1698, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 6375, 1698, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 4333, 1719, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 3313, 1885, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 4333, 1885, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 5333, 1885, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 6375, 1885, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 1344, 2073, "=Year-to-Date", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 3313, 2073, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 4333, 2073, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 5333, 2073, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 6375, 2073, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 365, 2260, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 1344, 2260, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 2333, 2260, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 7167, 2260, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 573, 2844, "PRCP:EmpNameNumberSSN", "s60", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 3542, 2844, "=Local W/H:", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 4333, 2844, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 7083, 2844, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "STUB", 3542, 3031, "PRCP:PaycheckMessage", "s200", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 6833, 0, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 52, 531, "REGHOURS1", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 760, 531, "OVTHOURS1", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1438, 531, "RATE1", "n9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 531, "REGEARNINGS1", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 531, "OVTEARNINGS1", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 4177, 531, "=Taxable:", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 531, "PRCP:TaxableWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 7417, 531, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 52, 688, "REGHOURS2", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 740, 688, "OVTHOURS2", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 688, "RATE2", "n9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 688, "REGEARNINGS2", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 688, "OVTEARNINGS2", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 4167, 708, "=Non-Taxable:", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 708, "PRCP:NonTaxableWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 52, 854, "REGHOURS3", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 740, 854, "OVTHOURS3", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 854, "RATE3", "n9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 854, "REGEARNINGS3", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 854, "OVTEARNINGS3", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 52, 1021, "REGHOURS4", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 740, 1021, "OVTHOURS4", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 1021, "RATE4", "n9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 1021, "REGEARNINGS4", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 1021, "OVTEARNINGS4", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 6354, 1042, "=W-T-D:", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 7083, 1042, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 52, 1177, "REGHOURS5", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 740, 1177, "OVTHOURS5", "n-9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1427, 1177, "RATE5", "n9.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2063, 1177, "REGEARNINGS5", "n-13.2B", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2990, 1177, "OVTEARNINGS5", "n-13.2b", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 6354, 1177, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 7083, 1177, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 3563, 1510, "=Ded. 1-3", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 4583, 1510, "=Ded. 4-6", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 5583, 1510, "=Ded. 7-9", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 6458, 1510, "=Ded. 10-12", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 365, 1698, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1344, 1698, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2333, 1698, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 3313, 1698, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 1698, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 6375, 1698, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 1719, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 3313, 1885, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 1885, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 1885, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 6375, 1885, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1344, 2073, "=Year-to-Date", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 3313, 2073, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 2073, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 5333, 2073, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 6375, 2073, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 365, 2260, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 1344, 2260, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 2333, 2260, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 7167, 2260, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 573, 2844, "PRCP:EmpNameNumberSSN", "s60", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 3542, 2844, "=Local W/H:", "", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 4333, 2844, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 7083, 2844, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P70$REPORT", "MULTIRATESTUB", 3542, 3031, "PRCP:PaycheckMessage", "s200", "Arial Narrow", 10, ""},
    {"P70$REPORT", "CHECK", 6458, 635, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P70$REPORT", "CHECK", 1292, 1063, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P70$REPORT", "CHECK", 4365, 1469, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P70$REPORT", "CHECK", 6552, 1469, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P70$REPORT", "CHECK", 1281, 1854, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "CHECK", 1281, 2031, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "CHECK", 1281, 2208, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "CHECK", 1281, 2375, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 6458, 635, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 1281, 823, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 4365, 1469, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 6552, 1469, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 1281, 1854, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 1281, 2031, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 1281, 2208, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "VOIDCHECK", 1281, 2375, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 0, 115, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 271, 313, "COLINE1", "s60", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 271, 448, "COLINE2", "s60", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 271, 583, "COLINE3", "s60", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 6458, 635, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 271, 719, "COLINE4", "s60", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 1281, 1063, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 4365, 1469, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 6552, 1469, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 1281, 1854, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 5333, 1875, "=**** Non-Negotiable ****", "", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 1281, 2031, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 1281, 2208, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P70$REPORT", "DDEPCHECK", 1281, 2375, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "STUB", 5302, 156, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 3844, 344, "=RATES", "", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 260, 698, "PRE:EmployeeID", "n_7", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 729, 698, "PRCP:RegularHoursWTD", "N9.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 1438, 698, "PRCP:OvertimeHoursWTD", "n9.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 2125, 698, "PRCP:PremiumHoursWTD", "n9.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 3740, 698, "PRE:RegularRate", "n9.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 6573, 865, "PREMIUM", "s10", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 3740, 1000, "PRE:OvertimeRate", "n9.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 5365, 1000, "PRCP:NonTaxableWTD", "n12.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 6448, 1000, "PRE:PremiumRate", "n9.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 7313, 1000, "PRCP:TotalPayWTD", "n12.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 313, 1042, "PRE:SSN", "p###-##-####p", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4208, 1573, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4969, 1573, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 5729, 1573, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 6500, 1573, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 313, 1698, "PRCP:FicaWTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 1146, 1698, "PRCP:StateTaxWTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 1990, 1698, "PRCP:LocalTaxWTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4208, 1698, "PRCP:Deduction1WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4969, 1698, "PRCP:Deduction2WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 5729, 1698, "PRCP:Deduction3WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 6500, 1698, "PRCP:Deduction4WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 7354, 1698, "PRCP:TotalDeductionsWTD", "n-11.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 3458, 1885, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4208, 1885, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4969, 1885, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 5729, 1885, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 6500, 1885, "PRCP:DeductionName9", "s6", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 313, 2000, "PRCP:FedTaxWTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 3458, 2021, "PRCP:Deduction5WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4208, 2021, "PRCP:Deduction6WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 4969, 2021, "PRCP:Deduction7WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 5729, 2021, "PRCP:Deduction8WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 6500, 2021, "PRCP:Deduction9WTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 375, 2667, "PRCP:TotalPayYTD", "n12.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 1531, 2667, "PRCP:FicaYTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 2500, 2667, "PRCP:FedTaxYTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 3542, 2667, "PRCP:StateTaxYTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 5344, 2667, "PRCP:LocalTaxYTD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 6417, 2667, "PRCP:PeriodEndDate", "d1b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 7302, 2667, "PRCP:NetPayWTD", "n12.2b", "Arial Narrow", 10, ""},
    {"P89$REPORT", "STUB", 260, 2938, "PRCP:PaycheckMessage", "s200", "Arial Narrow", 10, ""},
    {"P89$REPORT", "CHECK", 6750, 1156, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P89$REPORT", "CHECK", 1042, 1677, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P89$REPORT", "CHECK", 6625, 490, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P89$REPORT", "CHECK", 5260, 1531, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P89$REPORT", "CHECK", 1031, 2125, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "CHECK", 1031, 2302, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "CHECK", 1031, 2479, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "CHECK", 1031, 2646, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 6427, 906, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 1031, 1625, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 7073, 438, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 5292, 1531, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 1031, 2125, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 1031, 2302, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 1031, 2479, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "VOIDCHECK", 1031, 2646, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 6427, 906, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 1031, 1677, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 7073, 438, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 5292, 1531, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 1031, 2125, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 1031, 2302, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 1031, 2479, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 1031, 2646, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P89$REPORT", "DDEPCHECK", 5146, 2646, "=**** Non-Negotiable ****", "", "Arial Narrow", 12, ""},
    {"P108$REPORT", "STUB", 271, 0, "PRCP:RegularHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 927, 0, "PRE:RegularRate", "N-9.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 1323, 0, "=Regular", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 4844, 146, "PRCP:FullName", "s30", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 271, 292, "PRCP:OvertimeHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 927, 292, "PRE:OvertimeRate", "n-9.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 1323, 292, "=Overtime", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 1323, 646, "=Taxable Gross", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 2740, 646, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 4302, 823, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 5250, 823, "PRCP:CheckDate", "d1", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 6083, 823, "PRE:SSN", "p###-##-####p", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 1323, 1000, "=Non-Taxable Income", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 2740, 1000, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 6531, 1333, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 2740, 1354, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 4344, 1823, "=Locl.Tx", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 5125, 1823, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 6000, 1823, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 7000, 1823, "=Other", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 1396, 2156, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 2396, 2156, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 3281, 2156, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 4083, 2156, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 4927, 2156, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 5802, 2156, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 6646, 2156, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 5792, 2500, "=Local.Tx", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 6927, 2500, "=Total Ded", "", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 1708, 2833, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 2792, 2833, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 3698, 2833, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 4583, 2833, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 5604, 2833, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "STUB", 6729, 2833, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P108$REPORT", "CHECK", 3823, 1031, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P108$REPORT", "CHECK", 1167, 2354, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P108$REPORT", "CHECK", 6125, 1031, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P108$REPORT", "CHECK", 5698, 2073, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P108$REPORT", "CHECK", 1167, 1542, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "CHECK", 1167, 1719, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "CHECK", 1167, 1896, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "CHECK", 1167, 2063, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 3823, 1031, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 1167, 2354, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 6125, 1031, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 5698, 2073, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 1167, 1542, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 1167, 1719, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 1167, 1896, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "VOIDCHECK", 1167, 2063, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 3823, 1031, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 1229, 2354, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 6125, 1031, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 5698, 2073, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 1229, 1542, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 1229, 1719, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 1229, 1896, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 1229, 2063, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P108$REPORT", "DDEPCHECK", 4844, 2438, "=**** Non-Negotiable ****", "", "Arial Narrow", 12, ""},
    {"P185$REPORT", "STUB", 260, 52, "PRCP:FullName", "s40", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 3594, 52, "PRE:SSN", "p###-##-####p", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5688, 52, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6635, 52, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 552, "PRCP:RateDefinition1", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 552, "PRCP:Rate1", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 552, "PRCP:Hours1", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 552, "PRCP:Pay1", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5417, 552, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 552, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 552, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 740, "PRCP:RateDefinition2", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 740, "PRCP:Rate2", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 740, "PRCP:Hours2", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 740, "PRCP:Pay2", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5573, 740, "=STATE", "", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 740, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 740, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 927, "PRCP:RateDefinition3", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 927, "PRCP:Rate3", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 927, "PRCP:Hours3", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 927, "PRCP:Pay3", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5573, 927, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 927, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 927, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 1115, "PRCP:RateDefinition4", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 1115, "PRCP:Rate4", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 1115, "PRCP:Hours4", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 1115, "PRCP:Pay4", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5677, 1115, "=FICA", "", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 1115, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 1115, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 1313, "PRCP:RateDefinition5", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 1313, "PRCP:Rate5", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 1313, "PRCP:Hours5", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 1313, "PRCP:Pay5", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 1313, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 1313, "PRCP:Deduction1WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 1313, "PRCP:Deduction1YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 1490, "PRCP:RateDefinition6", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 1490, "PRCP:Rate6", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 1490, "PRCP:Hours6", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 1490, "PRCP:Pay6", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 1490, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 1490, "PRCP:Deduction2WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 1490, "PRCP:Deduction2YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 1677, "PRCP:RateDefinition7", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 1677, "PRCP:Rate7", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 1677, "PRCP:Hours7", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 1677, "PRCP:Pay7", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 1677, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 1677, "PRCP:Deduction3WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 1677, "PRCP:Deduction3YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 1865, "PRCP:RateDefinition8", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 1865, "PRCP:Rate8", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 1865, "PRCP:Hours8", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 1865, "PRCP:Pay8", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 1865, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 1865, "PRCP:Deduction4WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 1865, "PRCP:Deduction4YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 2052, "PRCP:RateDefinition9", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 2052, "PRCP:Rate9", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 2052, "PRCP:Hours9", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 2052, "PRCP:Pay9", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 2052, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 2052, "PRCP:Deduction5WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 2052, "PRCP:Deduction5YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 2240, "PRCP:RateDefinition10", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 2240, "PRCP:Rate10", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 2240, "PRCP:Hours10", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 2240, "PRCP:Pay10", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 2240, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 2240, "PRCP:Deduction6WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 2240, "PRCP:Deduction6YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 2427, "PRCP:RateDefinition11", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 2427, "PRCP:Rate11", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 2427, "PRCP:Hours11", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 2427, "PRCP:Pay11", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 2427, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 2427, "PRCP:Deduction7WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 2427, "PRCP:Deduction7YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 260, 2625, "PRCP:RateDefinition12", "s100", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1073, 2625, "PRCP:Rate12", "n$9.3B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1594, 2625, "PRCP:Hours12", "n-9.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2521, 2625, "PRCP:Pay12", "n-12.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5510, 2625, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6427, 2625, "PRCP:Deduction8WTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7615, 2625, "PRCP:Deduction8YTD", "n-10.2B", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 1500, 2885, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 2740, 2885, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 3917, 2885, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 5104, 2885, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 6365, 2885, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "STUB", 7500, 2885, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P185$REPORT", "CHECK", 6427, 333, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P185$REPORT", "CHECK", 1375, 1271, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P185$REPORT", "CHECK", 5885, 854, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P185$REPORT", "CHECK", 6625, 854, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P185$REPORT", "CHECK", 1365, 1865, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "CHECK", 1365, 2042, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "CHECK", 1365, 2219, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "CHECK", 1365, 2385, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 6427, 333, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 1365, 1177, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 5885, 854, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 6625, 854, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 1365, 1865, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 1365, 2042, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 1365, 2219, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "VOIDCHECK", 1365, 2385, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 6427, 333, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 1365, 1177, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 5885, 854, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 6625, 854, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 1365, 1865, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 1365, 2042, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 1365, 2219, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 1365, 2385, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P185$REPORT", "DDEPCHECK", 5479, 2417, "=**** Non-Negotiable ****", "", "Arial Narrow", 12, ""},
    {"P127$REPORT", "STUB", 448, 427, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1927, 427, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6635, 427, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1510, 573, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4396, 573, "=PAY", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6521, 573, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 990, 729, "=REGULAR", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1885, 729, "=OVERTIME", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3000, 729, "=TAXABLE", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4229, 729, "=NON-TAX.", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5688, 729, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6323, 729, "=DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 7719, 729, "=NET", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 448, 938, "=WK:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 948, 938, "PRCP:RegularHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1885, 938, "PRCP:OvertimeHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2760, 938, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4031, 938, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5313, 938, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6385, 938, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 7208, 938, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 448, 1135, "=YD:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 948, 1135, "PRCP:RegularHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1885, 1135, "PRCP:OvertimeHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2760, 1135, "PRCP:TaxableYTD", "N12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4031, 1135, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5313, 1135, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6385, 1135, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 7208, 1135, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1156, 1333, "=WITHOLDING TAXES", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4052, 1333, "=STANDARD DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1063, 1490, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2208, 1490, "=FICA", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2792, 1490, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3563, 1490, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4333, 1490, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5104, 1490, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5875, 1490, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6646, 1490, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 448, 1698, "=WK:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 958, 1698, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1844, 1698, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2594, 1698, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3365, 1698, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4135, 1698, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4906, 1698, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5677, 1698, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6448, 1698, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 448, 1875, "=YD:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 958, 1875, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1844, 1875, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2594, 1875, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3365, 1875, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4135, 1875, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4906, 1875, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5677, 1875, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6448, 1875, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1219, 2063, "=STATE", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2104, 2063, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2792, 2063, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3563, 2063, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4333, 2063, "PRCP:DeductionName9", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5104, 2063, "PRCP:DeductionName10", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5875, 2063, "PRCP:DeductionName11", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6646, 2063, "PRCP:DeductionName12", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 7583, 2063, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 448, 2250, "=WK:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 958, 2250, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1844, 2250, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2594, 2250, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3365, 2250, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4135, 2250, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4906, 2250, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5677, 2250, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6448, 2250, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 7323, 2250, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 448, 2417, "=YD:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 958, 2417, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 1844, 2417, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 2594, 2417, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3365, 2417, "PRCP:Deduction8YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4135, 2417, "PRCP:Deduction9YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4906, 2417, "PRCP:Deduction10YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 5677, 2417, "PRCP:Deduction11YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 6448, 2417, "PRCP:Deduction12YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 7323, 2417, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 271, 2771, "PRCP:CheckDate", "d1", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 3792, 2771, "=EMPLOYEE:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "STUB", 4646, 2771, "PRCP:EmpNameNumberSSN", "s70", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 448, 427, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1927, 427, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6635, 427, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1979, 573, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4698, 573, "=PAY", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6521, 573, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 990, 729, "=REGULAR", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1885, 729, "=OVERTIME", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2688, 729, "=PREMIUM", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3604, 729, "=TAXABLE", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4531, 729, "=NON-TAX.", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5688, 729, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6323, 729, "=DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 7719, 729, "=NET", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 448, 938, "=WK:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 948, 938, "PRCP:RegularHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1885, 938, "PRCP:OvertimeHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2635, 938, "PRCP:PremiumHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 938, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 938, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5313, 938, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6385, 938, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 7208, 938, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 448, 1135, "=YD:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 948, 1135, "PRCP:RegularHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1885, 1135, "PRCP:OvertimeHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2635, 1135, "PRCP:PremiumHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 1135, "PRCP:TaxableYTD", "N12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 1135, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5313, 1135, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6385, 1135, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 7208, 1135, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1156, 1333, "=WITHOLDING TAXES", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4052, 1333, "=STANDARD DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1063, 1490, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2208, 1490, "=FICA", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2792, 1490, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3563, 1490, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 1490, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5104, 1490, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5875, 1490, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6646, 1490, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 448, 1698, "=WK:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 958, 1698, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 1698, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 1698, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 1698, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 1698, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 1698, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 1698, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 1698, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 448, 1875, "=YD:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 958, 1875, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 1875, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 1875, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 1875, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 1875, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 1875, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 1875, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 1875, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1219, 2063, "=STATE", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2104, 2063, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2792, 2063, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3563, 2063, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4333, 2063, "PRCP:DeductionName9", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5104, 2063, "PRCP:DeductionName10", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5875, 2063, "PRCP:DeductionName11", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6646, 2063, "PRCP:DeductionName12", "s6", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 7583, 2063, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 448, 2250, "=WK:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 958, 2250, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 2250, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 2250, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 2250, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 2250, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 2250, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 2250, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 2250, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 7323, 2250, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 448, 2417, "=YD:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 958, 2417, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 1844, 2417, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 2594, 2417, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3365, 2417, "PRCP:Deduction8YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4135, 2417, "PRCP:Deduction9YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4906, 2417, "PRCP:Deduction10YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 5677, 2417, "PRCP:Deduction11YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 6448, 2417, "PRCP:Deduction12YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 7323, 2417, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 271, 2771, "PRCP:CheckDate", "d1", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 3792, 2771, "=EMPLOYEE:", "", "Arial Narrow", 10, ""},
    {"P127$REPORT", "PREMIUMSTUB", 4646, 2771, "PRCP:EmpNameNumberSSN", "s70", "Arial Narrow", 10, ""},
    {"P127$REPORT", "CHECK", 6427, 792, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P127$REPORT", "CHECK", 958, 1229, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P127$REPORT", "CHECK", 4292, 1583, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P127$REPORT", "CHECK", 6323, 1583, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P127$REPORT", "CHECK", 958, 1927, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "CHECK", 958, 2104, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "CHECK", 958, 2281, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "CHECK", 958, 2448, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 6427, 792, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 958, 865, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 4292, 1583, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 6323, 1583, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 958, 1927, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 958, 2104, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 958, 2281, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "VOIDCHECK", 958, 2448, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 6427, 792, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 958, 1229, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 4292, 1583, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 6323, 1583, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 958, 1927, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 958, 2104, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 958, 2281, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 958, 2448, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P127$REPORT", "DDEPCHECK", 5396, 2073, "=**** Non-Negotiable ****", "", "Arial Narrow", 12, ""},
    {"P146$REPORT", "STUB", 448, 0, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1927, 0, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6635, 0, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1240, 219, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4292, 219, "=PAY", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6458, 219, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 740, 385, "=REGULAR", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1594, 385, "=OVERTIME", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2740, 385, "=TAXABLE", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4125, 385, "=NON-TAX.", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5604, 385, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6250, 385, "=DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 7573, 385, "=NET", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 365, 594, "=WK:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 698, 594, "PRCP:RegularHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1594, 594, "PRCP:OvertimeHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2500, 594, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3927, 594, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5229, 594, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6313, 594, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 7063, 594, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 365, 792, "=YD:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 698, 792, "PRCP:RegularHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1594, 792, "PRCP:OvertimeHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2500, 792, "PRCP:TaxableYTD", "N12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3927, 792, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5229, 792, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6313, 792, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 7063, 792, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 917, 1010, "=WITHOLDING TAXES", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4250, 1010, "=STANDARD DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 760, 1188, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1927, 1188, "=FICA", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2656, 1188, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3438, 1188, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4219, 1188, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5000, 1198, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5781, 1198, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6573, 1198, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 365, 1396, "=WK:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 656, 1396, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1552, 1396, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2458, 1396, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3240, 1396, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4021, 1396, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4802, 1396, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5583, 1396, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6375, 1396, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 365, 1594, "=YD:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 656, 1594, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1552, 1594, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2458, 1594, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3240, 1594, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4021, 1594, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4802, 1594, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5583, 1594, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6375, 1594, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 917, 1833, "=STATE", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1813, 1833, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2656, 1833, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3438, 1833, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4219, 1833, "PRCP:DeductionName9", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5000, 1833, "PRCP:DeductionName10", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5781, 1833, "PRCP:DeductionName11", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6573, 1833, "PRCP:DeductionName12", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 7490, 1833, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 365, 2042, "=WK:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 656, 2042, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1552, 2042, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2458, 2042, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3240, 2042, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4021, 2042, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4802, 2042, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5583, 2042, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6375, 2042, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 7229, 2042, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 365, 2240, "=YD:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 656, 2240, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1552, 2240, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2458, 2240, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 3240, 2240, "PRCP:Deduction8YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4021, 2240, "PRCP:Deduction9YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 4802, 2240, "PRCP:Deduction10YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 5583, 2240, "PRCP:Deduction11YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 6375, 2240, "PRCP:Deduction12YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 7229, 2240, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 594, 2479, "=DATE:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 969, 2479, "PRCP:CheckDate", "d1", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1823, 2479, "=EMPLOYEE:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2521, 2479, "PRCP:EmpNameNumberSSN", "s70", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 1823, 2677, "=MESSAGES:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "STUB", 2521, 2677, "PRCP:PaycheckMessage", "s200", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 448, 0, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1927, 0, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6635, 0, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1688, 219, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4646, 219, "=PAY", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6458, 219, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 740, 385, "=REGULAR", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1594, 385, "=OVERTIME", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2552, 385, "=PREMIUM", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3573, 385, "=TAXABLE", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4479, 385, "=NON-TAX.", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5604, 385, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6250, 385, "=DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 7573, 385, "=NET", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 365, 594, "=WK:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 698, 594, "PRCP:RegularHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1594, 594, "PRCP:OvertimeHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2500, 594, "PRCP:PremiumHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3365, 594, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4312, 594, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5229, 594, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6313, 594, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 7063, 594, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 365, 792, "=YD:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 698, 792, "PRCP:RegularHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1594, 792, "PRCP:OvertimeHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2500, 792, "PRCP:PremiumHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3365, 792, "PRCP:TaxableYTD", "N12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4312, 792, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5229, 792, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6313, 792, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 7063, 792, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 906, 1010, "=WITHOLDING TAXES", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4250, 1010, "=STANDARD DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 792, 1198, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1958, 1198, "=FICA", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2646, 1198, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3427, 1198, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4208, 1198, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4990, 1198, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5771, 1198, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6562, 1198, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 396, 1396, "=WK:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 687, 1396, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1583, 1396, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2448, 1396, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3229, 1396, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4010, 1396, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4792, 1396, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5573, 1396, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6365, 1396, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 396, 1604, "=YD:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 687, 1604, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1583, 1604, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2448, 1604, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3229, 1604, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4010, 1604, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4792, 1604, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5573, 1604, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6365, 1604, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 948, 1833, "=STATE", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1844, 1833, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2646, 1833, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3427, 1833, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4208, 1833, "PRCP:DeductionName9", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4990, 1833, "PRCP:DeductionName10", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5771, 1833, "PRCP:DeductionName11", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6562, 1833, "PRCP:DeductionName12", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 7479, 1833, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 396, 2052, "=WK:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 687, 2052, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1583, 2052, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2448, 2052, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3229, 2052, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4010, 2052, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4792, 2052, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5573, 2052, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6365, 2052, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 7219, 2052, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 396, 2240, "=YD:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 687, 2240, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1583, 2240, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2448, 2240, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 3229, 2240, "PRCP:Deduction8YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4010, 2240, "PRCP:Deduction9YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 4792, 2240, "PRCP:Deduction10YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 5573, 2240, "PRCP:Deduction11YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 6365, 2240, "PRCP:Deduction12YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 7219, 2240, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 594, 2479, "=DATE:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 969, 2479, "PRCP:CheckDate", "d1", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1823, 2479, "=EMPLOYEE:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2521, 2479, "PRCP:EmpNameNumberSSN", "s70", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 1823, 2667, "=MESSAGES:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "PREMIUMSTUB", 2521, 2667, "PRCP:PaycheckMessage", "s200", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 417, 0, "PRCP:EmpNameNumberSSN", "s50", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4115, 0, "=CHECK #:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4792, 0, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6000, 0, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7156, 0, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1250, 188, "=GROSS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2177, 188, "=OTHER", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3135, 188, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4188, 188, "=NET", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5854, 188, "=RATE BREAKDOWN", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 365, "=TYPE", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6021, 365, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6677, 365, "=RATE", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7458, 365, "=PAY", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 417, "=Current:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 906, 417, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1833, 417, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2760, 417, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3677, 417, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 615, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 906, 615, "PRCP:TaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1833, 615, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2760, 615, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3677, 615, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1125, 917, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2313, 917, "=FICA", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3135, 917, "=STATE", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4052, 917, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 1135, "=Current:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1021, 1135, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1948, 1135, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2875, 1135, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3792, 1135, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 1344, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1021, 1344, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1948, 1344, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2875, 1344, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3792, 1344, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1219, 1677, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2156, 1667, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3083, 1667, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4000, 1677, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 1865, "=Current:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1021, 1885, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1958, 1875, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2885, 1875, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3802, 1875, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 2073, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1021, 2083, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1958, 2073, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2885, 2073, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3802, 2073, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1219, 2396, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2167, 2396, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3094, 2385, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4073, 2385, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 2594, "=Current:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1021, 2594, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1969, 2594, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2896, 2594, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3812, 2594, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 313, 2802, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1021, 2792, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 1969, 2792, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 2896, 2792, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 3812, 2792, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 552, "PRCP:RateDefinition1", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 552, "PRCP:Hours1", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 552, "PRCP:Rate1", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 552, "PRCP:Pay1", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 719, "PRCP:RateDefinition2", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 719, "PRCP:Hours2", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 719, "PRCP:Rate2", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 719, "PRCP:Pay2", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 885, "PRCP:RateDefinition3", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 885, "PRCP:Hours3", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 885, "PRCP:Rate3", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 885, "PRCP:Pay3", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 1052, "PRCP:RateDefinition4", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 1052, "PRCP:Hours4", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 1052, "PRCP:Rate4", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 1052, "PRCP:Pay4", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 1219, "PRCP:RateDefinition5", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 1219, "PRCP:Hours5", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 1219, "PRCP:Rate5", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 1219, "PRCP:Pay5", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 1385, "PRCP:RateDefinition6", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 1385, "PRCP:Hours6", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 1385, "PRCP:Rate6", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 1385, "PRCP:Pay6", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 1552, "PRCP:RateDefinition7", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 1552, "PRCP:Hours7", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 1552, "PRCP:Rate7", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 1552, "PRCP:Pay7", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 1719, "PRCP:RateDefinition8", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 1719, "PRCP:Hours8", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 1719, "PRCP:Rate8", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 1719, "PRCP:Pay8", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 1885, "PRCP:RateDefinition9", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 1885, "PRCP:Hours9", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 1885, "PRCP:Rate9", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 1885, "PRCP:Pay9", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 2052, "PRCP:RateDefinition10", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 2052, "PRCP:Hours10", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 2052, "PRCP:Rate10", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 2052, "PRCP:Pay10", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 2219, "PRCP:RateDefinition11", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 2219, "PRCP:Hours11", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 2219, "PRCP:Rate11", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 2219, "PRCP:Pay11", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5000, 2385, "PRCP:RateDefinition12", "s54", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 5990, 2385, "PRCP:Hours12", "n-9.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 6458, 2385, "PRCP:Rate12", "n$9.3B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 7115, 2385, "PRCP:Pay12", "n-12.2B", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4812, 2552, "PRCP:FringeMessage", "s40", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4812, 2677, "PRCP:VacationSickMessage", "s200", "Arial Narrow", 10, ""},
    {"P146$REPORT", "MULTIRATESTUB", 4812, 2802, "USERMESSAGE", "s200", "Arial Narrow", 10, ""},
    {"P146$REPORT", "CHECK", 6479, 458, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK", 1021, 1271, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK", 5073, 1458, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK", 6479, 1458, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK", 1010, 1781, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK", 1010, 1958, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK", 1010, 2135, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK", 1010, 2302, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK", 6479, 458, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK", 1010, 1031, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 36, ""},
    {"P146$REPORT", "VOIDCHECK", 5063, 875, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK", 6469, 875, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK", 1010, 1781, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK", 1010, 1958, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK", 1010, 2135, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK", 1010, 2302, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 0, 94, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 271, 292, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK", 271, 427, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK", 271, 563, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK", 271, 698, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK", 6479, 458, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 1010, 1031, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 5063, 875, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 6469, 875, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 1010, 1781, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 1010, 1958, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 1010, 2135, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 1010, 2302, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK", 5594, 1781, "=**** Non-Negotiable ****", "", "Arial Narrow", 18, ""},
    {"P146$REPORT", "CHECK9025", 6167, 563, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK9025", 750, 1063, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK9025", 5000, 1354, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK9025", 6156, 1354, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK9025", 750, 1625, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK9025", 750, 1802, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK9025", 750, 1979, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "CHECK9025", 750, 2146, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK9025", 6167, 563, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK9025", 750, 708, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 36, ""},
    {"P146$REPORT", "VOIDCHECK9025", 5000, 1354, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK9025", 6156, 1354, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK9025", 750, 1625, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK9025", 750, 1802, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK9025", 750, 1979, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "VOIDCHECK9025", 750, 2146, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 10, 188, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 281, 385, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK9025", 281, 521, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK9025", 281, 656, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK9025", 281, 792, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P146$REPORT", "DDEPCHECK9025", 6167, 563, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 750, 1063, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 5000, 1354, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 6156, 1354, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 750, 1625, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 750, 1802, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 750, 1979, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 750, 2146, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P146$REPORT", "DDEPCHECK9025", 5333, 1781, "=**** Non-Negotiable ****", "", "Arial Narrow", 18, ""},
    {"P165$REPORT", "STUB", 448, 313, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1927, 313, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6365, 313, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1344, 469, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3906, 469, "=PAY", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6073, 469, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 802, 615, "=REGULAR", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1646, 615, "=OVERTIME", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2615, 615, "=TAXABLE", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3906, 615, "=NON-TAX.", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5229, 615, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5875, 615, "=DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 7406, 615, "=NET", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 448, 844, "=WK:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 760, 844, "PRCP:RegularHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1646, 844, "PRCP:OvertimeHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2375, 844, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3708, 844, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4854, 844, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5938, 844, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6896, 844, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 448, 1073, "=YD:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 760, 1073, "PRCP:RegularHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1646, 1073, "PRCP:OvertimeHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2375, 1073, "PRCP:TaxableYTD", "N12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3708, 1073, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4854, 1073, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5938, 1073, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6896, 1073, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 979, 1344, "=WITHOLDING TAXES", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3865, 1344, "=STANDARD DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 813, 1542, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1969, 1542, "=FICA", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2563, 1542, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3281, 1542, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4000, 1542, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4719, 1542, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5438, 1542, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6198, 1542, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 448, 1771, "=WK:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 708, 1771, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1604, 1771, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2365, 1771, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3083, 1771, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3802, 1771, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4521, 1771, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5240, 1771, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6000, 1771, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 458, 2000, "=YD:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 708, 2000, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1604, 2000, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2365, 2000, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3083, 2000, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3802, 2000, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4521, 2000, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5240, 2000, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6000, 2000, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 969, 2302, "=STATE", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1865, 2302, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2563, 2302, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3281, 2302, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4000, 2302, "PRCP:DeductionName9", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4719, 2302, "PRCP:DeductionName10", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5438, 2302, "PRCP:DeductionName11", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6198, 2302, "PRCP:DeductionName12", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 7271, 2302, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 448, 2531, "=WK:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 708, 2531, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1604, 2531, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2365, 2531, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3083, 2531, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3802, 2531, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4521, 2531, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5240, 2531, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6000, 2531, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 7010, 2531, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 448, 2760, "=YD:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 708, 2760, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1604, 2760, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2365, 2760, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3083, 2760, "PRCP:Deduction8YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 3802, 2760, "PRCP:Deduction9YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 4521, 2760, "PRCP:Deduction10YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 5240, 2760, "PRCP:Deduction11YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 6000, 2760, "PRCP:Deduction12YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 7010, 2760, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 448, 3021, "=DATE:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 823, 3021, "PRCP:CheckDate", "d1", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1740, 3021, "=EMPLOYEE:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2479, 3021, "PRCP:EmpNameNumberSSN", "s70", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 1740, 3177, "=MESSAGES:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "STUB", 2479, 3177, "PRCP:PaycheckMessage", "s200", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 448, 271, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1927, 271, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6365, 271, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1740, 448, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4406, 448, "=PAY", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6073, 448, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 802, 594, "=REGULAR", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1573, 594, "=OVERTIME", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2458, 594, "=PREMIUM", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3479, 594, "=TAXABLE", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4240, 594, "=NON-TAX.", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5229, 594, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5875, 594, "=DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 7406, 594, "=NET", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 448, 823, "=WK:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 760, 823, "PRCP:RegularHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1646, 823, "PRCP:OvertimeHoursWTD", "n9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2406, 823, "PRCP:PremiumHoursWTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3240, 823, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4042, 823, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4854, 823, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5937, 823, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6896, 823, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 448, 1052, "=YD:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 760, 1052, "PRCP:RegularHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1646, 1052, "PRCP:OvertimeHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2406, 1052, "PRCP:PremiumHoursYTD", "N9.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3240, 1052, "PRCP:TaxableYTD", "N12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4042, 1052, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4854, 1052, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5937, 1052, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6896, 1052, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 990, 1344, "=WITHOLDING TAXES", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3865, 1344, "=STANDARD DEDUCTIONS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 812, 1521, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1969, 1521, "=FICA", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2562, 1521, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3281, 1521, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4000, 1521, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4719, 1521, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5437, 1521, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6198, 1521, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 448, 1750, "=WK:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 708, 1750, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1604, 1750, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2365, 1750, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3083, 1750, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3802, 1750, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4521, 1750, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5240, 1750, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6000, 1750, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 458, 1979, "=YD:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 708, 1979, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1604, 1979, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2365, 1979, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3083, 1979, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3802, 1979, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4521, 1979, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5240, 1979, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6000, 1979, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 969, 2281, "=STATE", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1865, 2281, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2562, 2281, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3281, 2281, "PRCP:DeductionName8", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4000, 2281, "PRCP:DeductionName9", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4719, 2281, "PRCP:DeductionName10", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5437, 2281, "PRCP:DeductionName11", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6198, 2281, "PRCP:DeductionName12", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 7271, 2281, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 448, 2510, "=WK:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 708, 2510, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1604, 2510, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2365, 2510, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3083, 2510, "PRCP:Deduction8WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3802, 2510, "PRCP:Deduction9WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4521, 2510, "PRCP:Deduction10WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5240, 2510, "PRCP:Deduction11WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6000, 2510, "PRCP:Deduction12WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 7010, 2510, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 448, 2740, "=YD:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 708, 2740, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1604, 2740, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2365, 2740, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3083, 2740, "PRCP:Deduction8YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 3802, 2740, "PRCP:Deduction9YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 4521, 2740, "PRCP:Deduction10YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 5240, 2740, "PRCP:Deduction11YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 6000, 2740, "PRCP:Deduction12YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 7010, 2740, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 448, 3000, "=DATE:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 823, 3000, "PRCP:CheckDate", "d1", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1740, 3000, "=EMPLOYEE:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2479, 3000, "PRCP:EmpNameNumberSSN", "s70", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 1740, 3156, "=MESSAGES:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "PREMIUMSTUB", 2479, 3156, "PRCP:PaycheckMessage", "s200", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 417, 333, "PRCP:EmpNameNumberSSN", "s50", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4115, 333, "=CHECK #:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 333, "PRCP:CheckNumber", "s15", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6000, 333, "=PERIOD ENDING:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 7188, 333, "PRCP:PeriodEndDate", "d1", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5698, 469, "=RATE BREAKDOWN", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1479, 542, "=GROSS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2323, 542, "=OTHER", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3198, 542, "=TOTAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4177, 542, "=NET", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 604, "=TYPE", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5677, 604, "=HOURS", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6385, 604, "=RATE", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 7240, 604, "=PAY", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 448, 740, "=Current:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1125, 740, "PRCP:TaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1969, 740, "PRCP:NonTaxableWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2812, 740, "PRCP:TotalPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3656, 740, "PRCP:NetPayWTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 740, "PRCP:RateDefinition1", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 740, "PRCP:Hours1", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 740, "PRCP:Rate1", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 740, "PRCP:Pay1", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 510, 927, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1125, 927, "PRCP:TaxableYTD", "N12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1969, 927, "PRCP:NonTaxableYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3656, 927, "PRCP:NetPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 927, "PRCP:RateDefinition2", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 927, "PRCP:Hours2", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 927, "PRCP:Rate2", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 927, "PRCP:Pay2", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2812, 948, "PRCP:TotalPayYTD", "n12.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 1104, "PRCP:RateDefinition3", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 1104, "PRCP:Hours3", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 1104, "PRCP:Rate3", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 1104, "PRCP:Pay3", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1365, 1219, "=FEDERAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2531, 1219, "=FICA", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3250, 1219, "=STATE", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4083, 1219, "=LOCAL", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 1271, "PRCP:RateDefinition4", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 1271, "PRCP:Hours4", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 1271, "PRCP:Rate4", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 1271, "PRCP:Pay4", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 448, 1427, "=Current:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1250, 1427, "PRCP:FedTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2094, 1427, "PRCP:FicaWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2937, 1427, "PRCP:StateTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3781, 1427, "PRCP:LocalTaxWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 1458, "PRCP:RateDefinition5", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 1458, "PRCP:Hours5", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 1458, "PRCP:Rate5", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 1458, "PRCP:Pay5", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 510, 1635, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1250, 1635, "PRCP:FedTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2094, 1635, "PRCP:FicaYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2937, 1635, "PRCP:StateTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3781, 1635, "PRCP:LocalTaxYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 1635, "PRCP:RateDefinition6", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 1635, "PRCP:Hours6", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 1635, "PRCP:Rate6", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 1635, "PRCP:Pay6", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 1813, "PRCP:RateDefinition7", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 1813, "PRCP:Hours7", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 1813, "PRCP:Rate7", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 1813, "PRCP:Pay7", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1490, 1948, "PRCP:DeductionName1", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2333, 1948, "PRCP:DeductionName2", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3177, 1948, "PRCP:DeductionName3", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4052, 1948, "PRCP:DeductionName4", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 1990, "PRCP:RateDefinition8", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 1990, "PRCP:Hours8", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 1990, "PRCP:Rate8", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 1990, "PRCP:Pay8", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 448, 2167, "=Current:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1250, 2167, "PRCP:Deduction1WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2094, 2167, "PRCP:Deduction2WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2937, 2167, "PRCP:Deduction3WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3802, 2167, "PRCP:Deduction4WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 2167, "PRCP:RateDefinition9", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 2167, "PRCP:Hours9", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 2167, "PRCP:Rate9", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 2167, "PRCP:Pay9", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 2344, "PRCP:RateDefinition10", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 2344, "PRCP:Hours10", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 2344, "PRCP:Rate10", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 2344, "PRCP:Pay10", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 510, 2365, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1250, 2365, "PRCP:Deduction1YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2094, 2365, "PRCP:Deduction2YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2937, 2365, "PRCP:Deduction3YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3802, 2365, "PRCP:Deduction4YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 2521, "PRCP:RateDefinition11", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 2521, "PRCP:Hours11", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 2521, "PRCP:Rate11", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 2521, "PRCP:Pay11", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1490, 2656, "PRCP:DeductionName5", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2333, 2656, "PRCP:DeductionName6", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3177, 2656, "PRCP:DeductionName7", "s6", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4115, 2656, "PRCP:DeductionNameOther", "s5", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4792, 2698, "PRCP:RateDefinition12", "s54", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 5625, 2698, "PRCP:Hours12", "n-9.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6146, 2698, "PRCP:Rate12", "n$9.3B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 6719, 2698, "PRCP:Pay12", "n-12.2B", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 448, 2833, "=Current:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1333, 2833, "PRCP:Deduction5WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2094, 2833, "PRCP:Deduction6WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2937, 2833, "PRCP:Deduction7WTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3802, 2833, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4719, 2833, "PRCP:VacationSickMessage", "s200", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4719, 2979, "PRCP:FringeMessage", "s40", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 510, 3042, "=Y-T-D:", "", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 1333, 3042, "PRCP:Deduction5YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2094, 3042, "PRCP:Deduction6YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 2948, 3042, "PRCP:Deduction7YTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 3812, 3042, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial Narrow", 10, ""},
    {"P165$REPORT", "MULTIRATESTUB", 4719, 3115, "USERMESSAGE", "s40", "Arial Narrow", 10, ""},
    {"P165$REPORT", "CHECK", 6427, 656, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P165$REPORT", "CHECK", 750, 1188, "PRCP:NetAmountInWords", "s120", "Arial Narrow", 12, ""},
    {"P165$REPORT", "CHECK", 5156, 1448, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P165$REPORT", "CHECK", 6375, 1448, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P165$REPORT", "CHECK", 750, 1875, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "CHECK", 750, 2052, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "CHECK", 750, 2229, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "CHECK", 750, 2396, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "VOIDCHECK", 6427, 656, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P165$REPORT", "VOIDCHECK", 750, 833, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 36, ""},
    {"P165$REPORT", "VOIDCHECK", 5156, 1448, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P165$REPORT", "VOIDCHECK", 6375, 1448, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P165$REPORT", "VOIDCHECK", 750, 1875, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "VOIDCHECK", 750, 2052, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "VOIDCHECK", 750, 2229, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "VOIDCHECK", 750, 2396, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P165$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P165$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P165$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P165$REPORT", "DDEPCHECK", 6427, 656, "PRCP:CheckNumber", "s15", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 750, 1188, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 5156, 1448, "PRCP:CheckDate", "d1", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 6375, 1448, "PRCP:NetPayWTD", "n$-17.2", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 750, 1875, "PRCP:FullName", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 750, 2052, "PRCP:Address1", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 750, 2229, "PRCP:Address2", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 750, 2396, "PRCP:Address3", "s40", "Arial Narrow", 12, ""},
    {"P165$REPORT", "DDEPCHECK", 5469, 2010, "=**** Non-Negotiable ****", "", "Arial Narrow", 18, ""},
    {"P258$REPORT", "STUB", 188, 156, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1667, 156, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 6104, 156, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1135, 344, "=HOURS", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3813, 344, "=PAY", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5781, 344, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 542, 490, "=REGULAR", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1417, 490, "=OVERTIME", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2354, 490, "=TAXABLE", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3646, 490, "=NON-TAX.", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4969, 490, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5563, 490, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 7229, 490, "=NET", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 188, 698, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 490, 698, "PRCP:RegularHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1417, 698, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3354, 698, "PRCP:NonTaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4479, 698, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5604, 698, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 6583, 698, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2344, 729, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 188, 896, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 490, 896, "PRCP:RegularHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1417, 896, "PRCP:OvertimeHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2354, 896, "PRCP:TaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3354, 896, "PRCP:NonTaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4479, 896, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5604, 896, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 6583, 896, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 729, 1135, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3604, 1135, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 563, 1292, "=FEDERAL", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1813, 1292, "=FICA", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2344, 1292, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3063, 1292, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3781, 1292, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4500, 1292, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5219, 1292, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5979, 1292, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 188, 1500, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 448, 1500, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1375, 1500, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2104, 1500, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2823, 1500, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3542, 1500, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4260, 1500, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4979, 1500, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5740, 1500, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 188, 1698, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 448, 1698, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1375, 1698, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2104, 1698, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2823, 1698, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3542, 1698, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4260, 1698, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4979, 1698, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5740, 1698, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 760, 1938, "=STATE", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1677, 1938, "=LOCAL", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2344, 1938, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3063, 1938, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3781, 1938, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4500, 1938, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5219, 1938, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5979, 1938, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 7063, 1938, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 188, 2146, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 448, 2146, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1375, 2146, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2104, 2146, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2823, 2146, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3542, 2146, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4260, 2146, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4979, 2146, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5740, 2146, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 6750, 2146, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 188, 2344, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 448, 2344, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1375, 2344, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2104, 2344, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2823, 2344, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3542, 2344, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4260, 2344, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 4979, 2344, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 5740, 2344, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 6750, 2344, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1031, 2604, "=DATE:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 1521, 2604, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 2323, 2604, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P258$REPORT", "STUB", 3281, 2604, "PRCP:EmpNameNumberSSN", "s50", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 208, 312, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1687, 312, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 6125, 312, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1156, 500, "=HOURS", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3833, 500, "=PAY", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5802, 500, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 562, 646, "=REGULAR", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1437, 646, "=OVERTIME", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2375, 646, "=TAXABLE", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3667, 646, "=NON-TAX.", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4990, 646, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5583, 646, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 7250, 646, "=NET", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 208, 854, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 510, 854, "PRCP:RegularHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1437, 854, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3375, 854, "PRCP:NonTaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4500, 854, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5625, 854, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 6604, 854, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2365, 885, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 208, 1052, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 510, 1052, "PRCP:RegularHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1437, 1052, "PRCP:OvertimeHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2375, 1052, "PRCP:TaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3375, 1052, "PRCP:NonTaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4500, 1052, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5625, 1052, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 6604, 1052, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 750, 1292, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3625, 1292, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 583, 1448, "=FEDERAL", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1833, 1448, "=FICA", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2365, 1448, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3083, 1448, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3802, 1448, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4521, 1448, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5240, 1448, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 6000, 1448, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 208, 1656, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 469, 1656, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1396, 1656, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2125, 1656, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2844, 1656, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3562, 1656, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4281, 1656, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5000, 1656, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5760, 1656, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 208, 1854, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 469, 1854, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1396, 1854, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2125, 1854, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2844, 1854, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3562, 1854, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4281, 1854, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5000, 1854, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5760, 1854, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 781, 2094, "=STATE", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1698, 2094, "=LOCAL", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2365, 2094, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3083, 2094, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3802, 2094, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4521, 2094, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5240, 2094, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 6000, 2094, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 7083, 2094, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 208, 2302, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 469, 2302, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1396, 2302, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2125, 2302, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2844, 2302, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3562, 2302, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4281, 2302, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5000, 2302, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5760, 2302, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 6771, 2302, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 208, 2500, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 469, 2500, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1396, 2500, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2125, 2500, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2844, 2500, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3562, 2500, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 4281, 2500, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5000, 2500, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 5760, 2500, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 6771, 2500, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1052, 2760, "=DATE:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 1542, 2760, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 2344, 2760, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P258$REPORT", "BOTTOMSTUB", 3302, 2760, "PRCP:EmpNameNumberSSN", "s50", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 188, 156, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1667, 156, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 6104, 156, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1365, 344, "=HOURS", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4271, 344, "=PAY", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5969, 344, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 542, 490, "=REGULAR", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1260, 490, "=OVERTIME", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2104, 490, "=PREMIUM", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2927, 490, "=TAXABLE", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4104, 490, "=NON-TAX.", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5198, 490, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5750, 490, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 7229, 490, "=NET", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 188, 698, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 490, 698, "PRCP:RegularHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1260, 698, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2042, 698, "PRCP:PremiumHoursWTD", "N9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3813, 698, "PRCP:NonTaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4708, 698, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5792, 698, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 6583, 698, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2927, 729, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 188, 896, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 490, 896, "PRCP:RegularHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1260, 896, "PRCP:OvertimeHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2042, 896, "PRCP:PremiumHoursYTD", "N9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2927, 896, "PRCP:TaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3813, 896, "PRCP:NonTaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4708, 896, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5792, 896, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 6583, 896, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 729, 1135, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3604, 1135, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 583, 1302, "=FEDERAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1833, 1302, "=FICA", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2365, 1302, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3083, 1302, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3802, 1302, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4521, 1302, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5240, 1302, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 6000, 1302, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 208, 1510, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 469, 1510, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1396, 1510, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2125, 1510, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2844, 1510, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3562, 1510, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4281, 1510, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5000, 1510, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5760, 1510, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 208, 1708, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 469, 1708, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1396, 1708, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2125, 1708, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2844, 1708, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3562, 1708, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4281, 1708, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5000, 1708, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5760, 1708, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 781, 1948, "=STATE", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1698, 1948, "=LOCAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2365, 1948, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3083, 1948, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3802, 1948, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4521, 1948, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5240, 1948, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 6000, 1948, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 7083, 1948, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 208, 2156, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 469, 2156, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1396, 2156, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2125, 2156, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2844, 2156, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3562, 2156, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4281, 2156, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5000, 2156, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5760, 2156, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 6771, 2156, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 208, 2354, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 469, 2354, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1396, 2354, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2125, 2354, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2844, 2354, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3562, 2354, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 4281, 2354, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5000, 2354, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 5760, 2354, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 6771, 2354, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1052, 2615, "=DATE:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 1542, 2615, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 2344, 2615, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMSTUB", 3302, 2615, "PRCP:EmpNameNumberSSN", "s50", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 187, 333, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1667, 333, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 6104, 333, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1365, 521, "=HOURS", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4271, 521, "=PAY", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5969, 521, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 542, 667, "=REGULAR", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1260, 667, "=OVERTIME", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2104, 667, "=PREMIUM", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2927, 667, "=TAXABLE", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4104, 667, "=NON-TAX.", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5198, 667, "=TOTAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5750, 667, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 7229, 667, "=NET", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 187, 875, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 490, 875, "PRCP:RegularHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1260, 875, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2042, 875, "PRCP:PremiumHoursWTD", "N9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3812, 875, "PRCP:NonTaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4708, 875, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5792, 875, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 6583, 875, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2927, 906, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 187, 1073, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 490, 1073, "PRCP:RegularHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1260, 1073, "PRCP:OvertimeHoursYTD", "n9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2042, 1073, "PRCP:PremiumHoursYTD", "N9.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2927, 1073, "PRCP:TaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3812, 1073, "PRCP:NonTaxableYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4708, 1073, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5792, 1073, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 6583, 1073, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 729, 1312, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3604, 1312, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 583, 1479, "=FEDERAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1833, 1479, "=FICA", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2365, 1479, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3083, 1479, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3802, 1479, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4521, 1479, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5240, 1479, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 6000, 1479, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 208, 1687, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 469, 1687, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1396, 1687, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2125, 1687, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2844, 1687, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3562, 1687, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4281, 1687, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5000, 1687, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5760, 1687, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 208, 1885, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 469, 1885, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1396, 1885, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2125, 1885, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2844, 1885, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3562, 1885, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4281, 1885, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5000, 1885, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5760, 1885, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 781, 2125, "=STATE", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1698, 2125, "=LOCAL", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2365, 2125, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3083, 2125, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3802, 2125, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4521, 2125, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5240, 2125, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 6000, 2125, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 7083, 2125, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 208, 2333, "=WK:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 469, 2333, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1396, 2333, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2125, 2333, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2844, 2333, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3562, 2333, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4281, 2333, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5000, 2333, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5760, 2333, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 6771, 2333, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 208, 2531, "=YD:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 469, 2531, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1396, 2531, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2125, 2531, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2844, 2531, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3562, 2531, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 4281, 2531, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5000, 2531, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 5760, 2531, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 6771, 2531, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1052, 2792, "=DATE:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 1542, 2792, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 2344, 2792, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P258$REPORT", "PREMIUMBOTTOMSTUB", 3302, 2792, "PRCP:EmpNameNumberSSN", "s50", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 5646, 240, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 438, 813, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 4688, 1104, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 6125, 1104, "PRCP:NetPayWTD", "n$-13.2", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 438, 1656, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 438, 1833, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 438, 2010, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P258$REPORT", "CHECK", 438, 2177, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 5646, 240, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 438, 813, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 4688, 1104, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 6125, 1104, "PRCP:NetPayWTD", "n$-13.2", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 438, 1656, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 438, 1833, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 438, 2010, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 438, 2177, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P258$REPORT", "DDEPCHECK", 4115, 2469, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P258$REPORT", "VOIDCHECK", 5646, 240, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P258$REPORT", "VOIDCHECK", 438, 448, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, ""},
    {"P258$REPORT", "VOIDCHECK", 4688, 1104, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P258$REPORT", "VOIDCHECK", 6125, 1104, "PRCP:NetPayWTD", "n$-13.2", "Arial", 10, ""},
    {"P258$REPORT", "VOIDCHECK", 438, 1656, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P258$REPORT", "VOIDCHECK", 438, 1833, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P258$REPORT", "VOIDCHECK", 438, 2010, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P258$REPORT", "VOIDCHECK", 438, 2177, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 0, "CONAME", "s50", "Arial Narrow", 12, "STUBCONAME"},
    {"P322$REPORT", "STUB", 0, 220, "=Period Ending", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1000, 220, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2300, 220, "=Check Date", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3150, 220, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4600, 220, "=Check Number", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5650, 220, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1100, 450, "=Hours", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3500, 450, "=Pay", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6000, 450, "=Total", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 500, 620, "=Regular", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1300, 620, "=Overtime", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2300, 620, "=Taxable", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3300, 620, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4400, 620, "=Total", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5500, 620, "=Deductions", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6700, 620, "=Net Pay", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 800, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 500, 800, "PRCP:RegularHoursWTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1300, 800, "PRCP:OvertimeHoursWTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2300, 800, "PRCP:TaxableWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3300, 800, "NT_EIC_WK", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4400, 800, "PRCP:TotalPayWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5500, 800, "PRCP:TotalDeductionsWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6700, 800, "PRCP:NetPayWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 970, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 500, 970, "PRCP:RegularHoursYTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1300, 970, "PRCP:OvertimeHoursYTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2300, 970, "PRCP:TaxableYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3300, 970, "NT_EIC_YD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4400, 970, "PRCP:TotalPayYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5500, 970, "PRCP:TotalDeductionsYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6700, 970, "PRCP:NetPayYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 500, 1250, "=Withholding Taxes", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3800, 1250, "=Standard Deductions", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 800, 1420, "=Federal", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1600, 1420, "=FICA", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2500, 1420, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3300, 1420, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4100, 1420, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4900, 1420, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5700, 1420, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6500, 1420, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 1590, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 600, 1590, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1400, 1590, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2200, 1590, "PRCP:Deduction1WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3000, 1590, "PRCP:Deduction2WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3800, 1590, "PRCP:Deduction3WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4600, 1590, "PRCP:Deduction4WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5400, 1590, "PRCP:Deduction5WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6200, 1590, "PRCP:Deduction6WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 1760, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 600, 1760, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1400, 1760, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2200, 1760, "PRCP:Deduction1YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3000, 1760, "PRCP:Deduction2YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3800, 1760, "PRCP:Deduction3YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4600, 1760, "PRCP:Deduction4YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5400, 1760, "PRCP:Deduction5YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6200, 1760, "PRCP:Deduction6YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 800, 1980, "=State", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1600, 1980, "=Local", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2500, 1980, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3300, 1980, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4100, 1980, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4900, 1980, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5700, 1980, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6500, 1980, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 7300, 1980, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 2150, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 600, 2150, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1400, 2150, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2200, 2150, "PRCP:Deduction7WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3000, 2150, "PRCP:Deduction8WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3800, 2150, "PRCP:Deduction9WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4600, 2150, "PRCP:Deduction10WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5400, 2150, "PRCP:Deduction11WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6200, 2150, "PRCP:Deduction12WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 7000, 2150, "PRCP:OtherDeductionsWTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 2320, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 600, 2320, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 1400, 2320, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 2200, 2320, "PRCP:Deduction7YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3000, 2320, "PRCP:Deduction8YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 3800, 2320, "PRCP:Deduction9YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 4600, 2320, "PRCP:Deduction10YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 5400, 2320, "PRCP:Deduction11YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 6200, 2320, "PRCP:Deduction12YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 7000, 2320, "PRCP:OtherDeductionsYTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 2560, "=Employee", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 900, 2560, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 0, 2760, "=Messages", "", "Arial", 10, ""},
    {"P322$REPORT", "STUB", 900, 2760, "PRCP:PaycheckMessage", "s255", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 0, "CONAME", "s50", "Arial Narrow", 12, "STUBCONAME"},
    {"P322$REPORT", "PREMIUMSTUB", 0, 220, "=Period Ending", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1000, 220, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2300, 220, "=Check Date", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3150, 220, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4600, 220, "=Check Number", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5650, 220, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1300, 450, "=Hours", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3700, 450, "=Pay", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6100, 450, "=Total", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 500, 620, "=Regular", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1200, 620, "=Overtime", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1900, 620, "=Premium", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2700, 620, "=Taxable", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3600, 620, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4500, 620, "=Total", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5500, 620, "=Deductions", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6700, 620, "=Net Pay", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 800, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 500, 800, "PRCP:RegularHoursWTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1200, 800, "PRCP:OvertimeHoursWTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1900, 800, "PRCP:PremiumHoursWTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2700, 800, "PRCP:TaxableWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3600, 800, "NT_EIC_WK", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4500, 800, "PRCP:TotalPayWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5500, 800, "PRCP:TotalDeductionsWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6700, 800, "PRCP:NetPayWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 970, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 500, 970, "PRCP:RegularHoursYTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1200, 970, "PRCP:OvertimeHoursYTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1900, 970, "PRCP:PremiumHoursYTD", "n-9.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2700, 970, "PRCP:TaxableYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3600, 970, "NT_EIC_YD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4500, 970, "PRCP:TotalPayYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5500, 970, "PRCP:TotalDeductionsYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6700, 970, "PRCP:NetPayYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 500, 1250, "=Withholding Taxes", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3800, 1250, "=Standard Deductions", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 800, 1420, "=Federal", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1600, 1420, "=FICA", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2500, 1420, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3300, 1420, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4100, 1420, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4900, 1420, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5700, 1420, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6500, 1420, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 1590, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 600, 1590, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1400, 1590, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2200, 1590, "PRCP:Deduction1WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3000, 1590, "PRCP:Deduction2WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3800, 1590, "PRCP:Deduction3WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4600, 1590, "PRCP:Deduction4WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5400, 1590, "PRCP:Deduction5WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6200, 1590, "PRCP:Deduction6WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 1760, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 600, 1760, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1400, 1760, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2200, 1760, "PRCP:Deduction1YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3000, 1760, "PRCP:Deduction2YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3800, 1760, "PRCP:Deduction3YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4600, 1760, "PRCP:Deduction4YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5400, 1760, "PRCP:Deduction5YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6200, 1760, "PRCP:Deduction6YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 800, 1980, "=State", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1600, 1980, "=Local", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2500, 1980, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3300, 1980, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4100, 1980, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4900, 1980, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5700, 1980, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6500, 1980, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 7300, 1980, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 2150, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 600, 2150, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1400, 2150, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2200, 2150, "PRCP:Deduction7WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3000, 2150, "PRCP:Deduction8WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3800, 2150, "PRCP:Deduction9WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4600, 2150, "PRCP:Deduction10WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5400, 2150, "PRCP:Deduction11WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6200, 2150, "PRCP:Deduction12WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 7000, 2150, "PRCP:OtherDeductionsWTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 2320, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 600, 2320, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 1400, 2320, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 2200, 2320, "PRCP:Deduction7YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3000, 2320, "PRCP:Deduction8YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 3800, 2320, "PRCP:Deduction9YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 4600, 2320, "PRCP:Deduction10YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 5400, 2320, "PRCP:Deduction11YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 6200, 2320, "PRCP:Deduction12YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 7000, 2320, "PRCP:OtherDeductionsYTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 2560, "=Employee", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 900, 2560, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 0, 2760, "=Messages", "", "Arial", 10, ""},
    {"P322$REPORT", "PREMIUMSTUB", 900, 2760, "PRCP:PaycheckMessage", "s255", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 0, "CONAME", "s50", "Arial Narrow", 12, "STUBCONAME"},
    {"P322$REPORT", "MULTIRATESTUB", 0, 220, "=Period Ending", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1000, 220, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2300, 220, "=Check Date", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3150, 220, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4600, 220, "=Check Number", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5650, 220, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 450, "=Gross", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 450, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 450, "=Total", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 450, "=Net", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 620, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 620, "PRCP:TaxableWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 620, "NT_EIC_WK", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 620, "PRCP:TotalPayWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 620, "PRCP:NetPayWTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 790, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 790, "PRCP:TaxableYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 790, "NT_EIC_YD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 790, "PRCP:TotalPayYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 790, "PRCP:NetPayYTD", "n-12.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 750, 1000, "=Federal", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1650, 1000, "=FICA", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2550, 1000, "=State", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3450, 1000, "=Local", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 1170, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 1170, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 1170, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 1170, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 1170, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 1340, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 1340, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 1340, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 1340, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 1340, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 900, 1550, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1800, 1550, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2700, 1550, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3600, 1550, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 1720, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 1720, "PRCP:Deduction1WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 1720, "PRCP:Deduction2WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 1720, "PRCP:Deduction3WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 1720, "PRCP:Deduction4WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 1890, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 1890, "PRCP:Deduction1YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 1890, "PRCP:Deduction2YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 1890, "PRCP:Deduction3YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 1890, "PRCP:Deduction4YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 900, 2100, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1800, 2100, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2700, 2100, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3600, 2100, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 2270, "=Current", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 2270, "PRCP:Deduction5WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 2270, "PRCP:Deduction6WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 2270, "PRCP:Deduction7WTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 2270, "PRCP:OtherDeductionsWTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 2440, "=YTD", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 600, 2440, "PRCP:Deduction5YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 1500, 2440, "PRCP:Deduction6YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 2400, 2440, "PRCP:Deduction7YTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 3300, 2440, "PRCP:OtherDeductionsYTD", "n-10.2b", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5500, 500, "=Rate Breakdown", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 680, "=Type", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5900, 680, "=Hours", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6600, 680, "=Rate", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7450, 680, "=Pay", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 833, "PRCP:RateDefinition1", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 833, "PRCP:Hours1", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 833, "PRCP:Rate1", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 833, "PRCP:Pay1", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 979, "PRCP:RateDefinition2", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 979, "PRCP:Hours2", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 979, "PRCP:Rate2", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 979, "PRCP:Pay2", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 1125, "PRCP:RateDefinition3", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 1125, "PRCP:Hours3", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 1125, "PRCP:Rate3", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 1125, "PRCP:Pay3", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 1271, "PRCP:RateDefinition4", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 1271, "PRCP:Hours4", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 1271, "PRCP:Rate4", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 1271, "PRCP:Pay4", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 1417, "PRCP:RateDefinition5", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 1417, "PRCP:Hours5", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 1417, "PRCP:Rate5", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 1417, "PRCP:Pay5", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 1563, "PRCP:RateDefinition6", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 1563, "PRCP:Hours6", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 1563, "PRCP:Rate6", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 1563, "PRCP:Pay6", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 1709, "PRCP:RateDefinition7", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 1709, "PRCP:Hours7", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 1709, "PRCP:Rate7", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 1709, "PRCP:Pay7", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 1855, "PRCP:RateDefinition8", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 1855, "PRCP:Hours8", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 1855, "PRCP:Rate8", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 1855, "PRCP:Pay8", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 2001, "PRCP:RateDefinition9", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 2001, "PRCP:Hours9", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 2001, "PRCP:Rate9", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 2001, "PRCP:Pay9", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 2147, "PRCP:RateDefinition10", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 2147, "PRCP:Hours10", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 2147, "PRCP:Rate10", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 2147, "PRCP:Pay10", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 2293, "PRCP:RateDefinition11", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 2293, "PRCP:Hours11", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 2293, "PRCP:Rate11", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 2293, "PRCP:Pay11", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 4300, 2439, "PRCP:RateDefinition12", "s54", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 5600, 2439, "PRCP:Hours12", "n-9.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 6250, 2439, "PRCP:Rate12", "n$9.3B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 7050, 2439, "PRCP:Pay12", "n-12.2B", "Arial", 8, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 2660, "=Employee", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 900, 2660, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 0, 2840, "=Messages", "", "Arial", 10, ""},
    {"P322$REPORT", "MULTIRATESTUB", 900, 2840, "PRCP:PaycheckMessage", "s255", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "CHECK9085", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 6042, 1198, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 687, 823, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 688, 1563, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9085", 0, -52, "CONAME", "s50", "Arial Narrow", 12, "MAGCONAME"},
    {"P322$REPORT", "CHECK9085", 260, 146, "COLINE1", "s50", "Arial Narrow", 8, "MAGCOLINE1"},
    {"P322$REPORT", "CHECK9085", 260, 281, "COLINE2", "s50", "Arial Narrow", 8, "MAGCOLINE2"},
    {"P322$REPORT", "CHECK9085", 260, 417, "COLINE3", "s50", "Arial Narrow", 8, "MAGCOLINE3"},
    {"P322$REPORT", "CHECK9085", 260, 552, "COLINE4", "s50", "Arial Narrow", 8, "MAGCOLINE4"},
    {"P322$REPORT", "CHECK9085", 3729, -219, "PRCP:BankLine1", "s50", "Arial Narrow", 8, "MAGBANK1"},
    {"P322$REPORT", "CHECK9085", 3729, -73, "PRCP:BankLine2", "s50", "Arial Narrow", 8, "MAGBANK2"},
    {"P322$REPORT", "CHECK9085", 3729, 73, "PRCP:BankLine3", "s50", "Arial Narrow", 8, "MAGBANK3"},
    {"P322$REPORT", "CHECK9085", 3729, 219, "PRCP:BankLine4", "s50", "Arial Narrow", 8, "MAGBANK4"},
    {"P322$REPORT", "CHECK9085", 6125, 187, "=CHECK", "", "Arial Narrow", 9, "MAGCHECK"},
    {"P322$REPORT", "CHECK9085", 6573, 62, "PRCP:CheckNumber", "s15", "Arial Narrow", 20, "MAGNUMBER"},
    {"P322$REPORT", "CHECK9085", 4727, 999, "=DATE", "", "Arial Narrow", 8, "MAGDATE"},
    {"P322$REPORT", "CHECK9085", 6269, 999, "=AMOUNT", "", "Arial Narrow", 8, "MAGAMOUNT"},
    {"P322$REPORT", "CHECK9085", 73, 791, "=PAY", "", "Arial Narrow", 11, "MAGPAY"},
    {"P322$REPORT", "CHECK9085", 73, 1416, "=TO THE", "", "Arial Narrow", 8, "MAGTOTHE"},
    {"P322$REPORT", "CHECK9085", 73, 1552, "=ORDER OF", "", "Arial Narrow", 8, "MAGORDEROF"},
    {"P322$REPORT", "CHECK9085", 4979, 2208, "=AUTHORIZED SIGNATURE", "", "Arial Narrow", 6, "MAGSIGNED"},
    {"P322$REPORT", "CHECK9085", 1437, 2781, "PRCP:MICRLine", "s100", "Tessaly MICR", 12, "MAGMICR"},
    {"P322$REPORT", "VOIDCHECK9085", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "VOIDCHECK9085", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9085", 6042, 1198, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9085", 688, 594, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, "VOIDTEXT"},
    {"P322$REPORT", "VOIDCHECK9085", 688, 1563, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9085", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9085", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9085", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9085", 21, 10, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P322$REPORT", "DDEPCHECK9085", 271, 208, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9085", 271, 344, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9085", 271, 479, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9085", 271, 615, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9085", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "DDEPCHECK9085", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9085", 6042, 1198, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9085", 688, 917, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 12, "VOUCHERTEXT"},
    {"P322$REPORT", "DDEPCHECK9085", 688, 1563, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9085", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9085", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9085", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9085", 4823, 1677, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P322$REPORT", "CHECK9039", 6427, 656, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "CHECK9039", 5260, 1563, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9039", 6219, 1563, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9039", 677, 1729, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9039", 677, 2177, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9039", 677, 2323, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9039", 677, 2469, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9039", 677, 2615, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9039", 10, 490, "CONAME", "s50", "Arial Narrow", 12, "MAGCONAME"},
    {"P322$REPORT", "CHECK9039", 260, 687, "COLINE1", "s50", "Arial Narrow", 8, "MAGCOLINE1"},
    {"P322$REPORT", "CHECK9039", 260, 823, "COLINE2", "s50", "Arial Narrow", 8, "MAGCOLINE2"},
    {"P322$REPORT", "CHECK9039", 260, 958, "COLINE3", "s50", "Arial Narrow", 8, "MAGCOLINE3"},
    {"P322$REPORT", "CHECK9039", 260, 1094, "COLINE4", "s50", "Arial Narrow", 8, "MAGCOLINE4"},
    {"P322$REPORT", "CHECK9039", 3729, 323, "PRCP:BankLine1", "s50", "Arial Narrow", 8, "MAGBANK1"},
    {"P322$REPORT", "CHECK9039", 3729, 469, "PRCP:BankLine2", "s50", "Arial Narrow", 8, "MAGBANK2"},
    {"P322$REPORT", "CHECK9039", 3729, 615, "PRCP:BankLine3", "s50", "Arial Narrow", 8, "MAGBANK3"},
    {"P322$REPORT", "CHECK9039", 3729, 760, "PRCP:BankLine4", "s50", "Arial Narrow", 8, "MAGBANK4"},
    {"P322$REPORT", "CHECK9039", 6125, 729, "=CHECK", "", "Arial Narrow", 9, "MAGCHECK"},
    {"P322$REPORT", "CHECK9039", 6573, 604, "PRCP:CheckNumber", "s15", "Arial Narrow", 20, "MAGNUMBER"},
    {"P322$REPORT", "CHECK9039", 5040, 1364, "=DATE", "", "Arial Narrow", 8, "MAGDATE"},
    {"P322$REPORT", "CHECK9039", 6488, 1364, "=AMOUNT", "", "Arial Narrow", 8, "MAGAMOUNT"},
    {"P322$REPORT", "CHECK9039", 73, 1677, "=PAY", "", "Arial Narrow", 11, "MAGPAY"},
    {"P322$REPORT", "CHECK9039", 73, 2031, "=TO THE", "", "Arial Narrow", 8, "MAGTOTHE"},
    {"P322$REPORT", "CHECK9039", 73, 2167, "=ORDER OF", "", "Arial Narrow", 8, "MAGORDEROF"},
    {"P322$REPORT", "CHECK9039", 4979, 2573, "=AUTHORIZED SIGNATURE", "", "Arial Narrow", 6, "MAGSIGNED"},
    {"P322$REPORT", "CHECK9039", 1437, 3208, "PRCP:MICRLine", "s100", "Tessaly MICR", 12, "MAGMICR"},
    {"P322$REPORT", "CHECKVANTREL9039", 6427, 900, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "CHECKVANTREL9039", 5260, 1563, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "CHECKVANTREL9039", 6135, 1563, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "CHECKVANTREL9039", 604, 1771, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P322$REPORT", "CHECKVANTREL9039", 594, 2177, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECKVANTREL9039", 594, 2323, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECKVANTREL9039", 594, 2469, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECKVANTREL9039", 604, 2615, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9039", 6427, 656, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "VOIDCHECK9039", 5260, 1563, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9039", 6146, 1563, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9039", 604, 1667, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, "VOIDTEXT"},
    {"P322$REPORT", "VOIDCHECK9039", 604, 2177, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9039", 604, 2323, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9039", 604, 2469, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9039", 604, 2615, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9039", 21, 187, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P322$REPORT", "DDEPCHECK9039", 271, 385, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9039", 271, 521, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9039", 271, 656, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9039", 271, 792, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9039", 6427, 656, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "DDEPCHECK9039", 5260, 1563, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9039", 6146, 1563, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9039", 604, 1708, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 12, "VOUCHERTEXT"},
    {"P322$REPORT", "DDEPCHECK9039", 604, 2177, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9039", 604, 2323, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9039", 604, 2469, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9039", 604, 2615, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9039", 4979, 2167, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P322$REPORT", "CHECK9099", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "CHECK9099", 4594, 1500, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9099", 5875, 1500, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9099", 688, 1677, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9099", 687, 2115, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9099", 687, 2260, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9099", 687, 2406, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9099", 688, 2552, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "CHECK9099", 10, 406, "CONAME", "s50", "Arial Narrow", 12, "MAGCONAME"},
    {"P322$REPORT", "CHECK9099", 260, 604, "COLINE1", "s50", "Arial Narrow", 8, "MAGCOLINE1"},
    {"P322$REPORT", "CHECK9099", 260, 739, "COLINE2", "s50", "Arial Narrow", 8, "MAGCOLINE2"},
    {"P322$REPORT", "CHECK9099", 260, 874, "COLINE3", "s50", "Arial Narrow", 8, "MAGCOLINE3"},
    {"P322$REPORT", "CHECK9099", 260, 1010, "COLINE4", "s50", "Arial Narrow", 8, "MAGCOLINE4"},
    {"P322$REPORT", "CHECK9099", 3729, 239, "PRCP:BankLine1", "s50", "Arial Narrow", 8, "MAGBANK1"},
    {"P322$REPORT", "CHECK9099", 3729, 385, "PRCP:BankLine2", "s50", "Arial Narrow", 8, "MAGBANK2"},
    {"P322$REPORT", "CHECK9099", 3729, 531, "PRCP:BankLine3", "s50", "Arial Narrow", 8, "MAGBANK3"},
    {"P322$REPORT", "CHECK9099", 3729, 677, "PRCP:BankLine4", "s50", "Arial Narrow", 8, "MAGBANK4"},
    {"P322$REPORT", "CHECK9099", 6125, 645, "=CHECK", "", "Arial Narrow", 9, "MAGCHECK"},
    {"P322$REPORT", "CHECK9099", 6573, 520, "PRCP:CheckNumber", "s15", "Arial Narrow", 20, "MAGNUMBER"},
    {"P322$REPORT", "CHECK9099", 4384, 1301, "=DATE", "", "Arial Narrow", 8, "MAGDATE"},
    {"P322$REPORT", "CHECK9099", 6186, 1301, "=AMOUNT", "", "Arial Narrow", 8, "MAGAMOUNT"},
    {"P322$REPORT", "CHECK9099", 73, 1635, "=PAY", "", "Arial Narrow", 11, "MAGPAY"},
    {"P322$REPORT", "CHECK9099", 73, 1979, "=TO THE", "", "Arial Narrow", 8, "MAGTOTHE"},
    {"P322$REPORT", "CHECK9099", 73, 2114, "=ORDER OF", "", "Arial Narrow", 8, "MAGORDEROF"},
    {"P322$REPORT", "CHECK9099", 4979, 2510, "=AUTHORIZED SIGNATURE", "", "Arial Narrow", 6, "MAGSIGNED"},
    {"P322$REPORT", "CHECK9099", 1437, 2843, "PRCP:MICRLine", "s100", "Tessaly MICR", 12, "MAGMICR"},
    {"P322$REPORT", "VOIDCHECK9099", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "VOIDCHECK9099", 4594, 1500, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9099", 5875, 1500, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9099", 688, 875, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, "VOIDTEXT"},
    {"P322$REPORT", "VOIDCHECK9099", 688, 2021, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9099", 688, 2198, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9099", 688, 2375, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "VOIDCHECK9099", 688, 2542, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9099", 21, 187, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P322$REPORT", "DDEPCHECK9099", 271, 385, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9099", 271, 521, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9099", 271, 656, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9099", 271, 792, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P322$REPORT", "DDEPCHECK9099", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNUMBER"},
    {"P322$REPORT", "DDEPCHECK9099", 4594, 1500, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9099", 5875, 1500, "PRCP:NetPayWTD", "n$-19.2", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9099", 688, 1677, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 12, "VOUCHERTEXT"},
    {"P322$REPORT", "DDEPCHECK9099", 688, 2021, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9099", 688, 2198, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9099", 688, 2375, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9099", 688, 2542, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P322$REPORT", "DDEPCHECK9099", 4750, 2333, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P383$REPORT", "STUB", 365, 42, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1600, 42, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6400, 42, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1240, 219, "=HOURS", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4292, 219, "=PAY", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6050, 219, "=TOTAL", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 698, 365, "=REGULAR", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1594, 365, "=OVERTIME", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2500, 365, "=TAXABLE", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3927, 365, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5229, 365, "=TOTAL", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6050, 365, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 7063, 365, "=NET", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 0, 583, "=WK:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 698, 583, "PRCP:RegularHoursWTD", "N9.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1594, 583, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2500, 583, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3927, 583, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5229, 583, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6150, 583, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 7063, 583, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 0, 802, "=YD:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 698, 802, "PRCP:RegularHoursYTD", "N9.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1594, 802, "PRCP:OvertimeHoursYTD", "N9.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2500, 802, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3927, 802, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5229, 802, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6150, 802, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 7063, 802, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 700, 1063, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4150, 1063, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 700, 1208, "=FEDERAL", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1700, 1208, "=FICA", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2506, 1208, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3288, 1208, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4069, 1208, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4850, 1208, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5631, 1208, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6423, 1208, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 0, 1427, "=WK:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 600, 1427, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1500, 1427, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2458, 1427, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3240, 1427, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4021, 1427, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4802, 1427, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5583, 1427, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6375, 1427, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 0, 1646, "=YD:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 600, 1646, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1500, 1646, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2458, 1646, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3240, 1646, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4021, 1646, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4802, 1646, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5583, 1646, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6375, 1646, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 700, 1875, "=STATE", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1700, 1875, "=LOCAL", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2506, 1875, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3288, 1875, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4069, 1875, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4850, 1875, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5631, 1875, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6423, 1875, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 7390, 1875, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 0, 2094, "=WK:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 600, 2094, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1500, 2094, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2458, 2094, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3240, 2094, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4021, 2094, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4802, 2094, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5583, 2094, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6375, 2094, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 7229, 2094, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 0, 2313, "=YD:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 600, 2313, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1500, 2313, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2458, 2313, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 3240, 2313, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4021, 2313, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 4802, 2313, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 5583, 2313, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 6375, 2313, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 7229, 2313, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 300, 2552, "=DATE:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 800, 2552, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1700, 2552, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2500, 2552, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 1700, 2771, "=MESSAGES:", "", "Arial", 10, ""},
    {"P383$REPORT", "STUB", 2500, 2771, "PRCP:PaycheckMessage", "s200", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 365, 42, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1600, 42, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6400, 42, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1688, 219, "=HOURS", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4646, 219, "=PAY", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6050, 219, "=TOTAL", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 698, 365, "=REGULAR", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1594, 365, "=OVERTIME", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2500, 365, "=PREMIUM", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3365, 365, "=TAXABLE", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4312, 365, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5229, 365, "=TOTAL", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6050, 365, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 7063, 365, "=NET", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 0, 583, "=WK:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 698, 583, "PRCP:RegularHoursWTD", "N9.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1594, 583, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2500, 583, "PRCP:PremiumHoursWTD", "n9.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3365, 583, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4312, 583, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5229, 583, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6150, 583, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 7063, 583, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 0, 802, "=YD:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 698, 802, "PRCP:RegularHoursYTD", "N9.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1594, 802, "PRCP:OvertimeHoursYTD", "N9.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2500, 802, "PRCP:PremiumHoursYTD", "N9.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3365, 802, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4312, 802, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5229, 802, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6150, 802, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 7063, 802, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 700, 1063, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4150, 1063, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 700, 1208, "=FEDERAL", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1700, 1208, "=FICA", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2506, 1208, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3288, 1208, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4069, 1208, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4850, 1208, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5631, 1208, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6423, 1208, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 0, 1427, "=WK:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 600, 1427, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1500, 1427, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2458, 1427, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3240, 1427, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4021, 1427, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4802, 1427, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5583, 1427, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6375, 1427, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 0, 1646, "=YD:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 600, 1646, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1500, 1646, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2458, 1646, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3240, 1646, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4021, 1646, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4802, 1646, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5583, 1646, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6375, 1646, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 700, 1875, "=STATE", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1700, 1875, "=LOCAL", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2506, 1875, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3288, 1875, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4069, 1875, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4850, 1875, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5631, 1875, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6423, 1875, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 7390, 1875, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 0, 2094, "=WK:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 600, 2094, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1500, 2094, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2458, 2094, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3240, 2094, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4021, 2094, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4802, 2094, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5583, 2094, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6375, 2094, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 7229, 2094, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 0, 2313, "=YD:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 600, 2313, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1500, 2313, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2458, 2313, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 3240, 2313, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4021, 2313, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 4802, 2313, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 5583, 2313, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 6375, 2313, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 7229, 2313, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 300, 2552, "=DATE:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 800, 2552, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1700, 2552, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2500, 2552, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 1700, 2771, "=MESSAGES:", "", "Arial", 10, ""},
    {"P383$REPORT", "PREMIUMSTUB", 2500, 2771, "PRCP:PaycheckMessage", "s200", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 52, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3700, 52, "=CHECK #:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4400, 52, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5700, 52, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6900, 52, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 800, 260, "=GROSS", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 260, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2800, 260, "=TOTAL", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3800, 260, "=NET", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 458, "=Current:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 458, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 458, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 458, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 458, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 656, "=Y-T-D:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 656, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 656, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 656, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 656, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 800, 948, "=FEDERAL", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1800, 948, "=FICA", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2800, 948, "=STATE", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3800, 948, "=LOCAL", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 1156, "=Current:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 1156, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 1156, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 1156, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 1156, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 1365, "=Y-T-D:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 1365, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 1365, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 1365, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 1365, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 740, 1615, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1740, 1615, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2740, 1615, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3740, 1615, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 1865, "=Current:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 1865, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 1865, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 1865, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 1865, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 2073, "=Y-T-D:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 2073, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 2073, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 2073, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 2073, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 740, 2365, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1740, 2365, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2740, 2365, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3840, 2365, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 2542, "=Current:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 2542, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 2542, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 2542, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 2542, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 0, 2750, "=Y-T-D:", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 500, 2750, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 1500, 2750, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 2500, 2750, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 3500, 2750, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5600, 230, "=RATE BREAKDOWN", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 438, "=TYPE", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6000, 438, "=HOURS", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6600, 438, "=RATE", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7300, 438, "=PAY", "", "Arial", 10, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 604, "PRCP:RateDefinition1", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 604, "PRCP:Hours1", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 604, "PRCP:Rate1", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 604, "PRCP:Pay1", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 771, "PRCP:RateDefinition2", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 771, "PRCP:Hours2", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 771, "PRCP:Rate2", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 771, "PRCP:Pay2", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 937, "PRCP:RateDefinition3", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 937, "PRCP:Hours3", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 937, "PRCP:Rate3", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 937, "PRCP:Pay3", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 1104, "PRCP:RateDefinition4", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 1104, "PRCP:Hours4", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 1104, "PRCP:Rate4", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 1104, "PRCP:Pay4", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 1271, "PRCP:RateDefinition5", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 1271, "PRCP:Hours5", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 1271, "PRCP:Rate5", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 1271, "PRCP:Pay5", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 1438, "PRCP:RateDefinition6", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 1438, "PRCP:Hours6", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 1438, "PRCP:Rate6", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 1438, "PRCP:Pay6", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 1604, "PRCP:RateDefinition7", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 1604, "PRCP:Hours7", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 1604, "PRCP:Rate7", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 1604, "PRCP:Pay7", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 1771, "PRCP:RateDefinition8", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 1771, "PRCP:Hours8", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 1771, "PRCP:Rate8", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 1771, "PRCP:Pay8", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 1938, "PRCP:RateDefinition9", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 1938, "PRCP:Hours9", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 1938, "PRCP:Rate9", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 1938, "PRCP:Pay9", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 2104, "PRCP:RateDefinition10", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 2104, "PRCP:Hours10", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 2104, "PRCP:Rate10", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 2104, "PRCP:Pay10", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 2271, "PRCP:RateDefinition11", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 2271, "PRCP:Hours11", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 2271, "PRCP:Rate11", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 2271, "PRCP:Pay11", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 2438, "PRCP:RateDefinition12", "s54", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 5850, 2438, "PRCP:Hours12", "n-9.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 6450, 2438, "PRCP:Rate12", "n$9.3B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 7100, 2438, "PRCP:Pay12", "n-12.2B", "Arial", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 2600, "PRCP:VacationSickMessage", "s200", "Arial Narrow", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 2750, "PRCP:FringeMessage", "s40", "Arial Narrow", 8, ""},
    {"P383$REPORT", "MULTIRATESTUB", 4583, 2890, "USERMESSAGE", "s40", "Arial Narrow", 8, ""},
    {"P383$REPORT", "CHECK", 6573, 292, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P383$REPORT", "CHECK", 4594, 1500, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "CHECK", 6000, 1500, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P383$REPORT", "CHECK", 688, 1677, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P383$REPORT", "CHECK", 688, 2021, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P383$REPORT", "CHECK", 688, 2167, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P383$REPORT", "CHECK", 688, 2313, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P383$REPORT", "CHECK", 688, 2458, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P383$REPORT", "VOIDCHECK", 6573, 292, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P383$REPORT", "VOIDCHECK", 4594, 1500, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "VOIDCHECK", 6000, 1500, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P383$REPORT", "VOIDCHECK", 688, 875, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, ""},
    {"P383$REPORT", "VOIDCHECK", 688, 2021, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P383$REPORT", "VOIDCHECK", 688, 2167, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P383$REPORT", "VOIDCHECK", 688, 2313, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P383$REPORT", "VOIDCHECK", 688, 2458, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P383$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P383$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P383$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P383$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P383$REPORT", "DDEPCHECK", 6573, 292, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 4594, 1500, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 6000, 1500, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 688, 1677, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 12, ""},
    {"P383$REPORT", "DDEPCHECK", 688, 2021, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 688, 2167, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 688, 2313, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 688, 2458, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P383$REPORT", "DDEPCHECK", 4750, 2333, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P364$REPORT", "STUB", 365, 42, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1600, 42, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6400, 42, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1240, 219, "=HOURS", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4292, 219, "=PAY", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6050, 219, "=TOTAL", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 698, 365, "=REGULAR", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1594, 365, "=OVERTIME", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2500, 365, "=TAXABLE", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3927, 365, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5229, 365, "=TOTAL", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6050, 365, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 7063, 365, "=NET", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 0, 583, "=WK:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 698, 583, "PRCP:RegularHoursWTD", "N9.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1594, 583, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2500, 583, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3927, 583, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5229, 583, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6150, 583, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 7063, 583, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 0, 802, "=YD:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 698, 802, "PRCP:RegularHoursYTD", "N9.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1594, 802, "PRCP:OvertimeHoursYTD", "N9.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2500, 802, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3927, 802, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5229, 802, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6150, 802, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 7063, 802, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 700, 1063, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4150, 1063, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 700, 1208, "=FEDERAL", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1700, 1208, "=FICA", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2506, 1208, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3288, 1208, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4069, 1208, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4850, 1208, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5631, 1208, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6423, 1208, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 0, 1427, "=WK:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 600, 1427, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1500, 1427, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2458, 1427, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3240, 1427, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4021, 1427, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4802, 1427, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5583, 1427, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6375, 1427, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 0, 1646, "=YD:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 600, 1646, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1500, 1646, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2458, 1646, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3240, 1646, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4021, 1646, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4802, 1646, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5583, 1646, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6375, 1646, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 700, 1875, "=STATE", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1700, 1875, "=LOCAL", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2506, 1875, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3288, 1875, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4069, 1875, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4850, 1875, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5631, 1875, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6423, 1875, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 7390, 1875, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 0, 2094, "=WK:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 600, 2094, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1500, 2094, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2458, 2094, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3240, 2094, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4021, 2094, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4802, 2094, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5583, 2094, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6375, 2094, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 7229, 2094, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 0, 2313, "=YD:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 600, 2313, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1500, 2313, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2458, 2313, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 3240, 2313, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4021, 2313, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 4802, 2313, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 5583, 2313, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 6375, 2313, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 7229, 2313, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 300, 2552, "=DATE:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 800, 2552, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1700, 2552, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2500, 2552, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 1700, 2771, "=MESSAGES:", "", "Arial", 10, ""},
    {"P364$REPORT", "STUB", 2500, 2771, "PRCP:PaycheckMessage", "s200", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 365, 42, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1600, 42, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6400, 42, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1688, 219, "=HOURS", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4646, 219, "=PAY", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6050, 219, "=TOTAL", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 698, 365, "=REGULAR", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1594, 365, "=OVERTIME", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2500, 365, "=PREMIUM", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3365, 365, "=TAXABLE", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4312, 365, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5229, 365, "=TOTAL", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6050, 365, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 7063, 365, "=NET", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 0, 583, "=WK:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 698, 583, "PRCP:RegularHoursWTD", "N9.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1594, 583, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2500, 583, "PRCP:PremiumHoursWTD", "n9.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3365, 583, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4312, 583, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5229, 583, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6150, 583, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 7063, 583, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 0, 802, "=YD:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 698, 802, "PRCP:RegularHoursYTD", "N9.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1594, 802, "PRCP:OvertimeHoursYTD", "N9.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2500, 802, "PRCP:PremiumHoursYTD", "N9.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3365, 802, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4312, 802, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5229, 802, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6150, 802, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 7063, 802, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 700, 1063, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4150, 1063, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 700, 1208, "=FEDERAL", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1700, 1208, "=FICA", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2506, 1208, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3288, 1208, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4069, 1208, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4850, 1208, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5631, 1208, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6423, 1208, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 0, 1427, "=WK:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 600, 1427, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1500, 1427, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2458, 1427, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3240, 1427, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4021, 1427, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4802, 1427, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5583, 1427, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6375, 1427, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 0, 1646, "=YD:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 600, 1646, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1500, 1646, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2458, 1646, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3240, 1646, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4021, 1646, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4802, 1646, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5583, 1646, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6375, 1646, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 700, 1875, "=STATE", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1700, 1875, "=LOCAL", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2506, 1875, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3288, 1875, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4069, 1875, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4850, 1875, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5631, 1875, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6423, 1875, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 7390, 1875, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 0, 2094, "=WK:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 600, 2094, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1500, 2094, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2458, 2094, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3240, 2094, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4021, 2094, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4802, 2094, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5583, 2094, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6375, 2094, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 7229, 2094, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 0, 2313, "=YD:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 600, 2313, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1500, 2313, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2458, 2313, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 3240, 2313, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4021, 2313, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 4802, 2313, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 5583, 2313, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 6375, 2313, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 7229, 2313, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 300, 2552, "=DATE:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 800, 2552, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1700, 2552, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2500, 2552, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 1700, 2771, "=MESSAGES:", "", "Arial", 10, ""},
    {"P364$REPORT", "PREMIUMSTUB", 2500, 2771, "PRCP:PaycheckMessage", "s200", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 52, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3700, 52, "=CHECK #:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4400, 52, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5700, 52, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6900, 52, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 800, 260, "=GROSS", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 260, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2800, 260, "=TOTAL", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3800, 260, "=NET", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 458, "=Current:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 458, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 458, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 458, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 458, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 656, "=Y-T-D:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 656, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 656, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 656, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 656, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 800, 948, "=FEDERAL", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1800, 948, "=FICA", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2800, 948, "=STATE", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3800, 948, "=LOCAL", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 1156, "=Current:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 1156, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 1156, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 1156, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 1156, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 1365, "=Y-T-D:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 1365, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 1365, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 1365, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 1365, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 740, 1615, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1740, 1615, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2740, 1615, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3740, 1615, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 1865, "=Current:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 1865, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 1865, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 1865, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 1865, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 2073, "=Y-T-D:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 2073, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 2073, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 2073, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 2073, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 740, 2365, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1740, 2365, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2740, 2365, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3840, 2365, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 2542, "=Current:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 2542, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 2542, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 2542, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 2542, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 0, 2750, "=Y-T-D:", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 500, 2750, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 1500, 2750, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 2500, 2750, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 3500, 2750, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5600, 230, "=RATE BREAKDOWN", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 438, "=TYPE", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6000, 438, "=HOURS", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6600, 438, "=RATE", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7300, 438, "=PAY", "", "Arial", 10, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 604, "PRCP:RateDefinition1", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 604, "PRCP:Hours1", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 604, "PRCP:Rate1", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 604, "PRCP:Pay1", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 771, "PRCP:RateDefinition2", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 771, "PRCP:Hours2", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 771, "PRCP:Rate2", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 771, "PRCP:Pay2", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 937, "PRCP:RateDefinition3", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 937, "PRCP:Hours3", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 937, "PRCP:Rate3", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 937, "PRCP:Pay3", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 1104, "PRCP:RateDefinition4", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 1104, "PRCP:Hours4", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 1104, "PRCP:Rate4", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 1104, "PRCP:Pay4", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 1271, "PRCP:RateDefinition5", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 1271, "PRCP:Hours5", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 1271, "PRCP:Rate5", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 1271, "PRCP:Pay5", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 1438, "PRCP:RateDefinition6", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 1438, "PRCP:Hours6", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 1438, "PRCP:Rate6", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 1438, "PRCP:Pay6", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 1604, "PRCP:RateDefinition7", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 1604, "PRCP:Hours7", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 1604, "PRCP:Rate7", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 1604, "PRCP:Pay7", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 1771, "PRCP:RateDefinition8", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 1771, "PRCP:Hours8", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 1771, "PRCP:Rate8", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 1771, "PRCP:Pay8", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 1938, "PRCP:RateDefinition9", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 1938, "PRCP:Hours9", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 1938, "PRCP:Rate9", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 1938, "PRCP:Pay9", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 2104, "PRCP:RateDefinition10", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 2104, "PRCP:Hours10", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 2104, "PRCP:Rate10", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 2104, "PRCP:Pay10", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 2271, "PRCP:RateDefinition11", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 2271, "PRCP:Hours11", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 2271, "PRCP:Rate11", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 2271, "PRCP:Pay11", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 2438, "PRCP:RateDefinition12", "s54", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 5850, 2438, "PRCP:Hours12", "n-9.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 6450, 2438, "PRCP:Rate12", "n$9.3B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 7100, 2438, "PRCP:Pay12", "n-12.2B", "Arial", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 2600, "PRCP:VacationSickMessage", "s200", "Arial Narrow", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 2750, "PRCP:FringeMessage", "s40", "Arial Narrow", 8, ""},
    {"P364$REPORT", "MULTIRATESTUB", 4583, 2890, "USERMESSAGE", "s40", "Arial Narrow", 8, ""},
    {"P364$REPORT", "CHECK", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P364$REPORT", "CHECK", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "CHECK", 6167, 1198, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P364$REPORT", "CHECK", 688, 917, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P364$REPORT", "CHECK", 688, 1563, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P364$REPORT", "CHECK", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P364$REPORT", "CHECK", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P364$REPORT", "CHECK", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P364$REPORT", "VOIDCHECK", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P364$REPORT", "VOIDCHECK", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "VOIDCHECK", 6167, 1198, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P364$REPORT", "VOIDCHECK", 688, 594, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, ""},
    {"P364$REPORT", "VOIDCHECK", 688, 1563, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P364$REPORT", "VOIDCHECK", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P364$REPORT", "VOIDCHECK", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P364$REPORT", "VOIDCHECK", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 0, 0, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P364$REPORT", "DDEPCHECK", 271, 198, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P364$REPORT", "DDEPCHECK", 271, 333, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P364$REPORT", "DDEPCHECK", 271, 469, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P364$REPORT", "DDEPCHECK", 271, 604, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P364$REPORT", "DDEPCHECK", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 6167, 1198, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 688, 917, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 12, ""},
    {"P364$REPORT", "DDEPCHECK", 688, 1563, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P364$REPORT", "DDEPCHECK", 4823, 1677, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P345$REPORT", "STUB", 365, 42, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1600, 42, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6400, 42, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1240, 219, "=HOURS", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4292, 219, "=PAY", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6050, 219, "=TOTAL", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 698, 365, "=REGULAR", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1594, 365, "=OVERTIME", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2500, 365, "=TAXABLE", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3927, 365, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5229, 365, "=TOTAL", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6050, 365, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 7063, 365, "=NET", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 0, 583, "=WK:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 698, 583, "PRCP:RegularHoursWTD", "N9.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1594, 583, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2500, 583, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3927, 583, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5229, 583, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6150, 583, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 7063, 583, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 0, 802, "=YD:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 698, 802, "PRCP:RegularHoursYTD", "N9.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1594, 802, "PRCP:OvertimeHoursYTD", "N9.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2500, 802, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3927, 802, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5229, 802, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6150, 802, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 7063, 802, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 700, 1063, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4150, 1063, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 700, 1208, "=FEDERAL", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1700, 1208, "=FICA", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2506, 1208, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3288, 1208, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4069, 1208, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4850, 1208, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5631, 1208, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6423, 1208, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 0, 1427, "=WK:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 600, 1427, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1500, 1427, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2458, 1427, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3240, 1427, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4021, 1427, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4802, 1427, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5583, 1427, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6375, 1427, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 0, 1646, "=YD:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 600, 1646, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1500, 1646, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2458, 1646, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3240, 1646, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4021, 1646, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4802, 1646, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5583, 1646, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6375, 1646, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 700, 1875, "=STATE", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1700, 1875, "=LOCAL", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2506, 1875, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3288, 1875, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4069, 1875, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4850, 1875, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5631, 1875, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6423, 1875, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 7390, 1875, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 0, 2094, "=WK:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 600, 2094, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1500, 2094, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2458, 2094, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3240, 2094, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4021, 2094, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4802, 2094, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5583, 2094, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6375, 2094, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 7229, 2094, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 0, 2313, "=YD:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 600, 2313, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1500, 2313, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2458, 2313, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 3240, 2313, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4021, 2313, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 4802, 2313, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 5583, 2313, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 6375, 2313, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 7229, 2313, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 300, 2552, "=DATE:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 800, 2552, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1700, 2552, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2500, 2552, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 1700, 2771, "=MESSAGES:", "", "Arial", 10, ""},
    {"P345$REPORT", "STUB", 2500, 2771, "PRCP:PaycheckMessage", "s200", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 365, 42, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1600, 42, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6400, 42, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1688, 219, "=HOURS", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4646, 219, "=PAY", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6050, 219, "=TOTAL", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 698, 365, "=REGULAR", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1594, 365, "=OVERTIME", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2500, 365, "=PREMIUM", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3365, 365, "=TAXABLE", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4312, 365, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5229, 365, "=TOTAL", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6050, 365, "=DEDUCTIONS", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 7063, 365, "=NET", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 0, 583, "=WK:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 698, 583, "PRCP:RegularHoursWTD", "N9.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1594, 583, "PRCP:OvertimeHoursWTD", "n9.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2500, 583, "PRCP:PremiumHoursWTD", "n9.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3365, 583, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4312, 583, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5229, 583, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6150, 583, "PRCP:TotalDeductionsWTD", "n-11.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 7063, 583, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 0, 802, "=YD:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 698, 802, "PRCP:RegularHoursYTD", "N9.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1594, 802, "PRCP:OvertimeHoursYTD", "N9.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2500, 802, "PRCP:PremiumHoursYTD", "N9.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3365, 802, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4312, 802, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5229, 802, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6150, 802, "PRCP:TotalDeductionsYTD", "n-11.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 7063, 802, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 700, 1063, "=WITHOLDING TAXES", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4150, 1063, "=STANDARD DEDUCTIONS", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 700, 1208, "=FEDERAL", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1700, 1208, "=FICA", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2506, 1208, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3288, 1208, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4069, 1208, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4850, 1208, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5631, 1208, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6423, 1208, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 0, 1427, "=WK:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 600, 1427, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1500, 1427, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2458, 1427, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3240, 1427, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4021, 1427, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4802, 1427, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5583, 1427, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6375, 1427, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 0, 1646, "=YD:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 600, 1646, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1500, 1646, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2458, 1646, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3240, 1646, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4021, 1646, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4802, 1646, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5583, 1646, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6375, 1646, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 700, 1875, "=STATE", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1700, 1875, "=LOCAL", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2506, 1875, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3288, 1875, "PRCP:DeductionName8", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4069, 1875, "PRCP:DeductionName9", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4850, 1875, "PRCP:DeductionName10", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5631, 1875, "PRCP:DeductionName11", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6423, 1875, "PRCP:DeductionName12", "s6", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 7390, 1875, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 0, 2094, "=WK:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 600, 2094, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1500, 2094, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2458, 2094, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3240, 2094, "PRCP:Deduction8WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4021, 2094, "PRCP:Deduction9WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4802, 2094, "PRCP:Deduction10WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5583, 2094, "PRCP:Deduction11WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6375, 2094, "PRCP:Deduction12WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 7229, 2094, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 0, 2313, "=YD:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 600, 2313, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1500, 2313, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2458, 2313, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 3240, 2313, "PRCP:Deduction8YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4021, 2313, "PRCP:Deduction9YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 4802, 2313, "PRCP:Deduction10YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 5583, 2313, "PRCP:Deduction11YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 6375, 2313, "PRCP:Deduction12YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 7229, 2313, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 300, 2552, "=DATE:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 800, 2552, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1700, 2552, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2500, 2552, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 1700, 2771, "=MESSAGES:", "", "Arial", 10, ""},
    {"P345$REPORT", "PREMIUMSTUB", 2500, 2771, "PRCP:PaycheckMessage", "s200", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 52, "PRCP:EmpNameNumberSSN", "s70", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3700, 52, "=CHECK #:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4400, 52, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5700, 52, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6900, 52, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 800, 260, "=GROSS", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 260, "NT_EIC_LABEL", "s15", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2800, 260, "=TOTAL", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3800, 260, "=NET", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 458, "=Current:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 458, "PRCP:TaxableWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 458, "NT_EIC_WK", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 458, "PRCP:TotalPayWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 458, "PRCP:NetPayWTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 656, "=Y-T-D:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 656, "PRCP:TaxableYTD", "N12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 656, "NT_EIC_YD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 656, "PRCP:TotalPayYTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 656, "PRCP:NetPayYTD", "n12.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 800, 948, "=FEDERAL", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1800, 948, "=FICA", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2800, 948, "=STATE", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3800, 948, "=LOCAL", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 1156, "=Current:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 1156, "PRCP:FedTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 1156, "PRCP:FicaWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 1156, "PRCP:StateTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 1156, "PRCP:LocalTaxWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 1365, "=Y-T-D:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 1365, "PRCP:FedTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 1365, "PRCP:FicaYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 1365, "PRCP:StateTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 1365, "PRCP:LocalTaxYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 740, 1615, "PRCP:DeductionName1", "s6", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1740, 1615, "PRCP:DeductionName2", "s6", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2740, 1615, "PRCP:DeductionName3", "s6", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3740, 1615, "PRCP:DeductionName4", "s6", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 1865, "=Current:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 1865, "PRCP:Deduction1WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 1865, "PRCP:Deduction2WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 1865, "PRCP:Deduction3WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 1865, "PRCP:Deduction4WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 2073, "=Y-T-D:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 2073, "PRCP:Deduction1YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 2073, "PRCP:Deduction2YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 2073, "PRCP:Deduction3YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 2073, "PRCP:Deduction4YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 740, 2365, "PRCP:DeductionName5", "s6", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1740, 2365, "PRCP:DeductionName6", "s6", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2740, 2365, "PRCP:DeductionName7", "s6", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3840, 2365, "PRCP:DeductionNameOther", "s5", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 2542, "=Current:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 2542, "PRCP:Deduction5WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 2542, "PRCP:Deduction6WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 2542, "PRCP:Deduction7WTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 2542, "PRCP:OtherDeductionsWTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 0, 2750, "=Y-T-D:", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 500, 2750, "PRCP:Deduction5YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 1500, 2750, "PRCP:Deduction6YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 2500, 2750, "PRCP:Deduction7YTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 3500, 2750, "PRCP:OtherDeductionsYTD", "n-10.2", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5600, 230, "=RATE BREAKDOWN", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 438, "=TYPE", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6000, 438, "=HOURS", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6600, 438, "=RATE", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7300, 438, "=PAY", "", "Arial", 10, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 604, "PRCP:RateDefinition1", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 604, "PRCP:Hours1", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 604, "PRCP:Rate1", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 604, "PRCP:Pay1", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 771, "PRCP:RateDefinition2", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 771, "PRCP:Hours2", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 771, "PRCP:Rate2", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 771, "PRCP:Pay2", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 937, "PRCP:RateDefinition3", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 937, "PRCP:Hours3", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 937, "PRCP:Rate3", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 937, "PRCP:Pay3", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 1104, "PRCP:RateDefinition4", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 1104, "PRCP:Hours4", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 1104, "PRCP:Rate4", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 1104, "PRCP:Pay4", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 1271, "PRCP:RateDefinition5", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 1271, "PRCP:Hours5", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 1271, "PRCP:Rate5", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 1271, "PRCP:Pay5", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 1438, "PRCP:RateDefinition6", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 1438, "PRCP:Hours6", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 1438, "PRCP:Rate6", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 1438, "PRCP:Pay6", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 1604, "PRCP:RateDefinition7", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 1604, "PRCP:Hours7", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 1604, "PRCP:Rate7", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 1604, "PRCP:Pay7", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 1771, "PRCP:RateDefinition8", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 1771, "PRCP:Hours8", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 1771, "PRCP:Rate8", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 1771, "PRCP:Pay8", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 1938, "PRCP:RateDefinition9", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 1938, "PRCP:Hours9", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 1938, "PRCP:Rate9", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 1938, "PRCP:Pay9", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 2104, "PRCP:RateDefinition10", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 2104, "PRCP:Hours10", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 2104, "PRCP:Rate10", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 2104, "PRCP:Pay10", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 2271, "PRCP:RateDefinition11", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 2271, "PRCP:Hours11", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 2271, "PRCP:Rate11", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 2271, "PRCP:Pay11", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 2438, "PRCP:RateDefinition12", "s54", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 5850, 2438, "PRCP:Hours12", "n-9.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 6450, 2438, "PRCP:Rate12", "n$9.3B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 7100, 2438, "PRCP:Pay12", "n-12.2B", "Arial", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 2600, "PRCP:VacationSickMessage", "s200", "Arial Narrow", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 2750, "PRCP:FringeMessage", "s40", "Arial Narrow", 8, ""},
    {"P345$REPORT", "MULTIRATESTUB", 4583, 2890, "USERMESSAGE", "s40", "Arial Narrow", 8, ""},
    {"P345$REPORT", "CHECK", 6167, 656, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P345$REPORT", "CHECK", 5000, 1458, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "CHECK", 6010, 1458, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P345$REPORT", "CHECK", 344, 1708, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P345$REPORT", "CHECK", 344, 2177, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P345$REPORT", "CHECK", 344, 2323, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P345$REPORT", "CHECK", 344, 2469, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P345$REPORT", "CHECK", 344, 2615, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P345$REPORT", "VOIDCHECK", 6167, 656, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P345$REPORT", "VOIDCHECK", 5000, 1458, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "VOIDCHECK", 6010, 1458, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P345$REPORT", "VOIDCHECK", 344, 1563, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, ""},
    {"P345$REPORT", "VOIDCHECK", 344, 2177, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P345$REPORT", "VOIDCHECK", 344, 2354, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P345$REPORT", "VOIDCHECK", 344, 2531, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P345$REPORT", "VOIDCHECK", 344, 2698, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 0, 198, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P345$REPORT", "DDEPCHECK", 271, 396, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P345$REPORT", "DDEPCHECK", 271, 531, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P345$REPORT", "DDEPCHECK", 271, 667, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P345$REPORT", "DDEPCHECK", 271, 802, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P345$REPORT", "DDEPCHECK", 6167, 656, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 5000, 1458, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 6010, 1458, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 344, 1708, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 12, ""},
    {"P345$REPORT", "DDEPCHECK", 344, 2177, "PRCP:FullName", "s40", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 344, 2323, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 344, 2469, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 344, 2615, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P345$REPORT", "DDEPCHECK", 4719, 2167, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P433$REPORT", "CHECK", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNO"},
    {"P433$REPORT", "CHECK", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P433$REPORT", "CHECK", 5885, 1198, "PRCP:NetPayWTD", "n-21.2", "Arial", 10, ""},
    {"P433$REPORT", "CHECK", 688, 917, "PRCP:NetAmountInWords", "s120", "Arial", 10, ""},
    {"P433$REPORT", "CHECK", 688, 1563, "PRCP:FullName", "s30", "Arial", 10, ""},
    {"P433$REPORT", "CHECK", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P433$REPORT", "CHECK", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P433$REPORT", "CHECK", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P433$REPORT", "VOIDCHECK", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNO"},
    {"P433$REPORT", "VOIDCHECK", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P433$REPORT", "VOIDCHECK", 6167, 1198, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P433$REPORT", "VOIDCHECK", 688, 594, "=VOID**VOID**VOID**VOID**", "", "Arial", 36, ""},
    {"P433$REPORT", "VOIDCHECK", 688, 1563, "PRCP:FullName", "s30", "Arial", 10, ""},
    {"P433$REPORT", "VOIDCHECK", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P433$REPORT", "VOIDCHECK", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P433$REPORT", "VOIDCHECK", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P433$REPORT", "DDEPCHECK", 0, 0, "CONAME", "s50", "Arial Narrow", 12, ""},
    {"P433$REPORT", "DDEPCHECK", 271, 198, "COLINE1", "s60", "Arial Narrow", 8, ""},
    {"P433$REPORT", "DDEPCHECK", 271, 333, "COLINE2", "s60", "Arial Narrow", 8, ""},
    {"P433$REPORT", "DDEPCHECK", 271, 469, "COLINE3", "s60", "Arial Narrow", 8, ""},
    {"P433$REPORT", "DDEPCHECK", 271, 604, "COLINE4", "s60", "Arial Narrow", 8, ""},
    {"P433$REPORT", "DDEPCHECK", 6573, 552, "PRCP:CheckNumber", "s15", "Arial", 10, "CHECKNO"},
    {"P433$REPORT", "DDEPCHECK", 4938, 1198, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P433$REPORT", "DDEPCHECK", 6167, 1198, "PRCP:NetPayWTD", "n$-17.2", "Arial", 10, ""},
    {"P433$REPORT", "DDEPCHECK", 688, 917, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial", 12, ""},
    {"P433$REPORT", "DDEPCHECK", 688, 1563, "PRCP:FullName", "s30", "Arial", 10, ""},
    {"P433$REPORT", "DDEPCHECK", 688, 1708, "PRCP:Address1", "s40", "Arial", 10, ""},
    {"P433$REPORT", "DDEPCHECK", 688, 1854, "PRCP:Address2", "s40", "Arial", 10, ""},
    {"P433$REPORT", "DDEPCHECK", 688, 2000, "PRCP:Address3", "s40", "Arial", 10, ""},
    {"P433$REPORT", "DDEPCHECK", 4823, 1677, "=**** Non-Negotiable ****", "", "Arial", 18, ""},
    {"P433$REPORT", "STUB", 188, 42, "=PERIOD ENDING:", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 1667, 42, "PRCP:PeriodEndDate", "d1", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 6104, 42, "PRCP:CheckNumber", "s15", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 1031, 323, "=Pay Type", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 3125, 323, "=Amount", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4323, 323, "=Deduction", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 5427, 323, "=Amount", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 6844, 323, "=Net Pay", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 521, "PTQDESC1", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 521, "PTQAMOUNT1", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 521, "DEDNAME1", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 521, "DEDWK1", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 677, "PTQDESC2", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 677, "PTQAMOUNT2", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 677, "DEDNAME2", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 677, "DEDWK2", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 833, "PTQDESC3", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 833, "PTQAMOUNT3", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 833, "DEDNAME3", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 833, "DEDWK3", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 990, "PTQDESC4", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 990, "PTQAMOUNT4", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 990, "DEDNAME4", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 990, "DEDWK4", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 1146, "PTQDESC5", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 1146, "PTQAMOUNT5", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 1146, "DEDNAME5", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 1146, "DEDWK5", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 1302, "PTQDESC6", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 1302, "PTQAMOUNT6", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 1302, "DEDNAME6", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 1302, "DEDWK6", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 1458, "PTQDESC7", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 1458, "PTQAMOUNT7", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 1458, "DEDNAME7", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 1458, "DEDWK7", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 1615, "PTQDESC8", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 1615, "PTQAMOUNT8", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 1615, "DEDNAME8", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 1615, "DEDWK8", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 1771, "PTQDESC9", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 1771, "PTQAMOUNT9", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 1771, "DEDNAME9", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 1771, "DEDWK9", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 1927, "PTQDESC10", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 1927, "PTQAMOUNT10", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 1927, "DEDNAME10", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 1927, "DEDWK10", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 2083, "PTQDESC11", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 2083, "PTQAMOUNT11", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 2083, "DEDNAME11", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 2083, "DEDWK11", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 458, 2240, "PTQDESC12", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2448, 2240, "PTQAMOUNT12", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4333, 2240, "DEDNAME12", "s6", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4906, 2240, "DEDWK12", "n-12.2B", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 6354, 583, "PRCP:NetPayWTD", "n-12.2", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 188, 2552, "=DATE:", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 646, 2552, "PRCP:CheckDate", "d1", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 1479, 2552, "=EMPLOYEE:", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2313, 2552, "NAMENUMBERSSN", "s50", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 1479, 2771, "=MESSAGES:", "", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 2333, 2771, "PRCP:VacationSickMessage", "s200", "Arial", 10, ""},
    {"P433$REPORT", "STUB", 4979, 2771, "PRCP:FringeMessage", "s40", "Arial", 10, ""},
    // the one-page custom check: the stock carries the captions, the layout prints its own values
    {"P403$REPORT", "STUB", 302, 3250, "PERIODENDDATE", "d1b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 917, 3250, "REGHOURSWK", "N9.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 1615, 3250, "REGURATE", "n9.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 2104, 3250, "OVTHOURSWK", "n9.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 2792, 3250, "OVTMRATE", "n9.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 3292, 3250, "PREMHOURSWK", "n9.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 4198, 3250, "PREMRATE", "n6.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 4885, 3250, "REGEARN", "n12.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 5625, 3250, "OVTEARN", "n12.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 6385, 3250, "OTHEREARN", "n12.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 7313, 3250, "TOTALWK", "n12.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 2396, 3865, "DEDNAME1", "s6", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 3021, 3865, "DEDNAME2", "s6", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 3646, 3865, "DEDNAME3", "s6", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 4229, 3865, "DEDNAME4", "s6", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 63, 3958, "FICAWK", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 1000, 3958, "FEDWK", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 1688, 3958, "STATEWK", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 2250, 3958, "DEDWK1", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 2875, 3958, "DEDWK2", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 3500, 3958, "DEDWK3", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 4083, 3958, "DEDWK4", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 4865, 3958, "TOTDEDWK", "n-11.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 7313, 3958, "NETWK", "n12.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 510, 4635, "TOTALYD", "n12.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 1948, 4635, "FICAYD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 3260, 4635, "FEDYD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "STUB", 4521, 4635, "STATEYD", "n-10.2b", "Arial Narrow", 10, ""},
    {"P403$REPORT", "CHECK", 6271, 719, "CHECKNO", "s15", "Arial Narrow", 12, ""},
    {"P403$REPORT", "CHECK", 1042, 1510, "NetAmountWords", "s120", "Arial Narrow", 12, ""},
    {"P403$REPORT", "CHECK", 4813, 1938, "CHECKDATE", "d1", "Arial Narrow", 12, ""},
    {"P403$REPORT", "CHECK", 6188, 1938, "NETWK", "n$-17.2", "Arial Narrow", 12, ""},
    {"P403$REPORT", "CHECK", 1250, 2125, "THEFULLNAME", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "CHECK", 1250, 2302, "ADDRESS1", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "CHECK", 1250, 2479, "ADDRESS2", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "CHECK", 1250, 2646, "ADDRESS3", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "VOIDCHECK", 6271, 719, "CHECKNO", "s15", "Arial Narrow", 12, ""},
    {"P403$REPORT", "VOIDCHECK", 1031, 1448, "=VOID**VOID**VOID**VOID**", "", "Arial Narrow", 36, ""},
    {"P403$REPORT", "VOIDCHECK", 5438, 1938, "CHECKDATE", "d1", "Arial Narrow", 12, ""},
    {"P403$REPORT", "VOIDCHECK", 6188, 1938, "NETWK", "n$-17.2", "Arial Narrow", 12, ""},
    {"P403$REPORT", "VOIDCHECK", 1250, 2125, "THEFULLNAME", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "VOIDCHECK", 1250, 2302, "ADDRESS1", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "VOIDCHECK", 1250, 2479, "ADDRESS2", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "VOIDCHECK", 1250, 2646, "ADDRESS3", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 6271, 719, "CHECKNO", "s15", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 1042, 1510, "=Non-Negotiable Direct Deposit Voucher For:", "", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 5438, 1938, "CHECKDATE", "d1", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 5146, 2646, "=**** Non-Negotiable ****", "", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 6188, 1938, "NETWK", "n$-17.2", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 1250, 2125, "THEFULLNAME", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 1250, 2302, "ADDRESS1", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 1250, 2479, "ADDRESS2", "s40", "Arial Narrow", 12, ""},
    {"P403$REPORT", "DDEPCHECK", 1250, 2646, "ADDRESS3", "s40", "Arial Narrow", 12, ""},
};

// A stock: its report, where its printing area starts on the page, and the bands of a row in
// printing order with their heights ("FACE" stands for the check, void check or voucher face).
struct Stock {
  const char* format;
  const char* label;
  int areaX, areaY;
  std::vector<std::pair<std::string, int>> bands;
};

const Stock kStocks[] = {
    {"9000", "P70$REPORT", 0, 0, {{"STUB", 3500}, {"FACE", 3000}}},
    {"9000M", "P70$REPORT", 0, 0, {{"MULTIRATESTUB", 3500}, {"FACE", 3000}}},
    {"9001", "P89$REPORT", 0, 0, {{"STUB", 3333}, {"FACE", 3333}}},
    {"9002", "P108$REPORT", 0, 0, {{"FACE", 3917}, {"STUB", 2979}}},
    {"9004M", "P185$REPORT", 0, 0, {{"STUB", 3333}, {"FACE", 3333}}},
    {"9020", "P127$REPORT", 0, 0, {{"STUB", 3333}, {"FACE", 3333}}},
    {"9022", "P146$REPORT", 0, 0, {{"FACE", 3698}, {"STUB", 3000}}},
    {"9025M", "P146$REPORT", 0, 0, {{"FACE9025", 3698}, {"MULTIRATESTUB", 3000}}},
    {"9024", "P165$REPORT", 0, 0, {{"STUB", 3333}, {"FACE", 3333}}},
    {"9024M", "P165$REPORT", 0, 0, {{"MULTIRATESTUB", 3333}, {"FACE", 3333}}},
    {"Custom", "P258$REPORT", 500, 354, {{"FACE", 3333}, {"STUB", 3333}, {"BOTTOMSTUB", 3302}}},
    {"9085", "P322$REPORT", 250, 344, {{"SPACE", 167}, {"FACE9085", 3333}, {"STUB", 3083}, {"SEPARATOR", 500}, {"STUB", 3083}}},
    {"Magnetic-C", "P322$REPORT", 250, 344,
     {{"SPACE", 167}, {"STUB", 3083}, {"FACE9039", 3333}, {"SEPARATOR", 500}, {"STUB", 3083}}},
    {"MagneticMB", "P322$REPORT", 250, 344,
     {{"SPACE", 167}, {"MULTIRATESTUB", 3250}, {"SEPARATOR", 500}, {"MULTIRATESTUB", 3250}, {"FACE9099", 2865}}},
    {"9099M(b)", "P383$REPORT", 250, 292,
     {{"SPACE", 167}, {"MULTIRATESTUB", 3083}, {"SEPARATOR", 500}, {"MULTIRATESTUB", 3083}, {"FACE", 2865}}},
    {"9085(b)", "P364$REPORT", 250, 344, {{"SPACE", 167}, {"FACE", 3333}, {"STUB", 3083}, {"SEPARATOR", 500}, {"STUB", 3083}}},
    {"9039(b)", "P345$REPORT", 500, 344, {{"SPACE", 167}, {"STUB", 3083}, {"FACE", 3333}, {"SEPARATOR", 500}, {"STUB", 3083}}},
    {"9085(NGN)", "P433$REPORT", 250, 344, {{"SPACE", 167}, {"FACE", 3333}, {"STUB", 3083}, {"SEPARATOR", 500}, {"STUB", 3083}}},
};

// One page written into a pass's PDF and the check-print row it belongs to.
struct LayoutPage {
  std::string dump;
  PRCPRINT_Record row;
  report::Page page;
};

// What a page prints badly: a text cut at its box (a figure missing digits) or two texts printed
// over each other. One line per fault, "" for a clean page.
std::string printedBadly(const report::Page& page) {
  std::string faults;
  const std::vector<report::TextInk> ink = report::textInk(page);
  auto name = [&](const report::TextInk& t) {
    const report::PageItem& it = page.items[t.item];
    return "\"" + it.text + "\" at " + std::to_string(it.x) + "," + std::to_string(it.y);
  };
  for (std::size_t a = 0; a < ink.size(); ++a) {
    if (ink[a].cut) faults += "cut: " + name(ink[a]) + "\n";
    for (std::size_t b = a + 1; b < ink.size(); ++b) {
      const report::Rect &p = ink[a].ink, &q = ink[b].ink;
      const int w = std::min(p.x + p.w, q.x + q.w) - std::max(p.x, q.x);
      const int h = std::min(p.y + p.h, q.y + q.h) - std::max(p.y, q.y);
      // glyphs closer than a hundredth of an inch touch at most
      if (w > 10 && h > 10) faults += "over: " + name(ink[a]) + " and " + name(ink[b]) + "\n";
    }
  }
  // a rule through the middle of a text, unless the text is drawn after it on its own background
  for (std::size_t li = 0; li < page.items.size(); ++li) {
    const report::PageItem& line = page.items[li];
    if (line.kind != report::ItemKind::Line || line.h != 0) continue;
    const int x0 = std::min(line.x, line.x + line.w), x1 = std::max(line.x, line.x + line.w);
    for (const report::TextInk& t : ink) {
      const report::Rect& p = t.ink;
      if (line.y <= p.y + 15 || line.y >= p.y + p.h - 15 || x1 <= p.x || x0 >= p.x + p.w) continue;
      const report::PageItem& text = page.items[t.item];
      if (t.item > li && text.fill != report::kNoColour && text.x <= p.x && text.x + text.w >= p.x + p.w) continue;
      faults += "rule through: " + name(t) + " at y " + std::to_string(line.y) + "\n";
    }
  }
  return faults;
}

report::Page readLayoutPage(const std::string& file) {
  report::Page page;
  std::string error;
  EXPECT_TRUE(report::readPageFile(file, page, error)) << error;
  return page;
}

class CheckLayoutTest : public BatchFixture {
  public:
  std::vector<LayoutPage> pages;
  std::vector<std::string> pdfs;
  double firstNet = 995.5;  // the net pay of the run's first check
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
        pages.push_back({report::dumpPageFile(files[i]), i < rows.size() ? rows[i] : PRCPRINT_Record{},
                         readLayoutPage(files[i])});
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
        PRDET.GLAccount = "5000";
      } else {
        PRDET.OvtHours = Decimal(4);
        PRDET.OvtRate = ovt / 4;
        PRDET.OvtEarnings = Decimal::fromDouble(ovt, 2);
        PRDET.GLAccount = "5010";
      }
      PRDET.Amount = k == 0 ? PRDET.RegEarnings.value() : PRDET.OvtEarnings.value();
      ASSERT_TRUE(db::add(PRDET.file()));
    }
  }

  // A paycheck run of three employees: a check (7), a voucher (8, paid in full by direct deposit) and
  // a void check (9, nothing left to pay).
  void runOf(const std::string& format, const std::string& printHeight = "Normal") {
    // the transactions of a run before are paid: each run starts from new ones
    for (db::File* f : {&PRTR.file(), &PRDET.file()})
      if (db::set(*f))
        while (db::next(*f)) db::del(*f);
    PRE.EmployeeID = 8;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.DirectDeposit = 1;
    PRE.DirectDepositFullAmt = 1;
    ASSERT_TRUE(db::put(PRE.file()));
    transaction(7, 1000, 150, firstNet);
    transaction(8, 800, 0, 650.25);
    transaction(9, 100, 0, 0);
    auto& run = cvnpr::PaycheckRun();
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = Decimal(1001);
    run.CheckDate = end;
    run.PayPeriodEnd = end;
    run.CheckFormat = format;
    run.PrintHeight = printHeight;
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
  // Runs the print server (with the steps a case gives for its windows); the texts of the messages
  // it showed are kept.
  std::vector<std::string> shown;
  std::function<void(ui::Script&)> steps;
  void serve() {
    ui::Script s;
    if (steps) steps(s);
    s.run([] { cvnpr::PRINTCHECKSERVER(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    shown.clear();
    for (const auto& m : s.messages()) shown.push_back(m.text);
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

  // Checks every control of the bands of a page against the position table; face is the face
  // printed ("CHECK", "VOIDCHECK", "DDEPCHECK").
  void expectPage(const Stock& stock, const LayoutPage& page, const std::string& face) {
    int top = stock.areaY, seen = 0;
    for (const auto& [name, height] : stock.bands) {
      std::string band = name;
      if (band.rfind("FACE", 0) == 0) band = face + band.substr(4);
      for (const StockItem& it : kStockItems) {
        if (std::string(it.label) != stock.label || band != it.band) continue;
        ++seen;
        SCOPED_TRACE(std::string(it.band) + " " + it.what);
        const std::string item = itemAt(page.dump, stock.areaX + it.x, top + it.y);
        // the magnetic block and the stubs' company line show on the magnetic codes only, where the
        // block's check number takes the place of the plain one
        const std::string name = it.name;
        const bool magnetic = std::string(stock.format).find("Magnetic") != std::string::npos;
        const bool plainNumber = name == "CHECKNUMBER" && band.rfind("CHECK9", 0) == 0;
        if (name.rfind("MAG", 0) == 0 || name == "STUBCONAME" || plainNumber) {
          EXPECT_EQ(item.empty(), plainNumber ? magnetic : !magnetic) << item;
          if (item.empty()) continue;
        }
        // a stub naming its taxes leaves off a state or local line with no figure of the check or the
        // year (AStubLeavesOffTaxLinesWithoutAFigure); a stock's printed caption stays
        const std::string caption = rt::upper(it.what);
        const bool stateItem = caption == "=STATE" || caption.rfind("PRCP:STATETAX", 0) == 0;
        const bool localItem = caption == "=LOCAL" || caption.rfind("PRCP:LOCALTAX", 0) == 0;
        if (item.empty() && (stateItem || localItem)) {
          PRCP.record() = page.row;
          const bool state = stateItem;
          const rt::Decimal wtd = state ? PRCP.StateTaxWTD.value() : PRCP.LocalTaxWTD.value();
          const rt::Decimal ytd = state ? PRCP.StateTaxYTD.value() : PRCP.LocalTaxYTD.value();
          EXPECT_TRUE(wtd.isZero() && ytd.isZero()) << it.what << " left off with figures";
          continue;
        }
        ASSERT_FALSE(item.empty()) << page.dump;
        EXPECT_NE(item.find("\"" + std::string(it.face) + "\" " + std::to_string(it.size) + " "), std::string::npos)
            << item;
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
        EXPECT_TRUE(item.size() >= text.size() + 2 &&
                    item.compare(item.size() - text.size() - 2, text.size() + 2, "\"" + text + "\"") == 0)
            << item << " wanted \"" << text << "\"";
      }
      top += height;
    }
    EXPECT_GT(seen, 20);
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
    expectPage(stock, pages[0], "CHECK");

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
      expectPage(stock, pages[i], faces[i]);
    }
    // the passes' files were split per employee
    const std::string folder = cvnpr::PaycheckPdfFolder();
    EXPECT_TRUE(rt::fileExists(folder + "Paycheck #01001.pdf"));
    EXPECT_TRUE(rt::fileExists(folder + "Voucher #" + pages[2].row.CheckNumber.clip() + ".pdf"));
  }
}

// The alignment check carries the widest sample figures (99,999.99 net, 999.99 hours); a run
// prints a check, a void check and a voucher. On no stock is a figure cut at its box or a text
// printed over another, with the plain stubs and with the premium stubs of a company that tracks
// premium time.
// A suite of its own, so that this long walk over every stock runs beside the other layout tests.
class CheckOverprintTest : public CheckLayoutTest {};

TEST_F(CheckOverprintTest, NoStockCutsAFigureOrPrintsOneTextOverAnother) {
  // Each stock's alignment check and a run, without and with premium pay; the run's first check carries
  // the longest amounts in words a check can carry (six figures, then seven), which must fit their line
  // on every face.
  for (int premium : {0, 1}) {
    company([&](SYSTEMS_Record& s) {
      s.SSNOnCheck = 1;
      s.TrackPremium = static_cast<std::uint8_t>(premium);
    });
    firstNet = premium ? 7777777.77 : 777777.77;
    const std::string words = cvnpr::AmountInWords(Decimal::fromDouble(firstNet, 2), true);
    for (const Stock& stock : kStocks) {
      SCOPED_TRACE(std::string(stock.format) + (premium ? " premium" : ""));
      pages.clear();
      alignmentOf(stock.format);
      runOf(stock.format);
      ASSERT_EQ(pages.size(), 4u);
      for (const LayoutPage& page : pages) EXPECT_EQ(printedBadly(page.page), "") << page.row.Type.clip();
      EXPECT_EQ(pages[1].row.Type.clip(), "P");
      EXPECT_NE(pages[1].dump.find("\"" + words), std::string::npos) << words;
    }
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

TEST_F(CheckLayoutTest, TheLaserLayoutMovesItsFieldsForItsStocksAndLogsThePass) {
  // 9209: the top family's check number higher up (the area starts at 250, 344; one SPACE line)
  alignmentOf("9209");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(textAt(pages[0], 250 + 6573, 344 + 167 + 70), "99999");
  // the stub's non-taxable caption; a railroad payroll's "FICA" reads "RR Tax"
  company([](SYSTEMS_Record& s) { s.PayrollType = 1; });
  if (db::set(USL.file()))
    while (db::next(USL.file())) db::del(USL.file());
  pages.clear();
  runOf("9085");
  ASSERT_EQ(pages.size(), 3u);
  const int stubTop = 344 + 167 + 3333;
  EXPECT_EQ(textAt(pages[0], 250 + 3300, stubTop + 620), "Non-Taxable");
  EXPECT_EQ(textAt(pages[0], 250 + 1600, stubTop + 1420), "RR Tax");
  // a "Print Paychecks PDF Creation" row for each pass
  int logged = 0;
  if (db::set(USL.file()))
    while (db::next(USL.file()))
      if (USL.Area.clip() == "Print Paychecks PDF Creation") {
        ++logged;
        EXPECT_EQ(USL.Text.clip().substr(0, 38), logged == 1 ? "Type=Paychecks GotIn=1 Success=1 Error"
                                                             : "Type=Vouchers GotIn=1 Success=1 Errorc");
      }
  EXPECT_EQ(logged, 2);
  // a Canadian company's "FICA" (CPP and EI in its fields) reads "CPP/EI"
  company([](SYSTEMS_Record& s) { s.PayrollType = 0; });
  COUNTRY = "Canada";
  pages.clear();
  runOf("9085");
  COUNTRY.clear();
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(textAt(pages[0], 250 + 1600, stubTop + 1420), "CPP/EI");
}

// A New Jersey resident's week with two days in New York, three localities and New York's programs, on
// a laser stub: each tax under the taxes by its state or locality, the deductions to their right.
//   the check: federal 61.50, FICA 70.25; New Jersey 10.00 on the New Jersey line, New York 16.07 on
//   the New York line (26.07); New York City 20.00 and Yonkers 5.00 on the first line, Philadelphia
//   17.00 on the second (42.00); NY DBL 0.60 and NY PFL 4.32 (the disability withheld, 4.92); HLTH 25.00.
//   The taxes are nine: five columns, row by row (Federal, FICA, NJ Tax, NY Tax, NYC above; PHLN, YKR,
//   NY DBL, NY PFL below), the deductions in the three columns left. Pictures of the page for a look.
TEST_F(CheckLayoutTest, EachTaxStandsUnderTheTaxesByItsStateOrLocality) {
  for (db::File* f : {&PRD.file(), &PRTRD.file(), &PRTP.file()}) ASSERT_TRUE(co.open(*f));
  PRE.EmployeeID = 7;
  ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
  PRE.TaxState = "NJ";
  ASSERT_TRUE(db::put(PRE.file()));
  db::clear(PRD.file());
  PRD.DedNumber = 1;
  PRD.Description = "Health";
  PRD.Abbreviation = "HLTH";
  ASSERT_TRUE(db::add(PRD.file()));
  for (db::File* f : {&PRTR.file(), &PRDET.file()})
    if (db::set(*f))
      while (db::next(*f)) db::del(*f);
  transaction(7, 1000, 150, 811.34);
  const std::int32_t trans = PRTR.TransID;
  PRTR.TaxState = "NJ";
  PRTR.State = testfx::decimal("26.07");
  PRTR.Local = testfx::decimal("42.00");
  PRTR.SDIWithheld = testfx::decimal("4.92");
  ASSERT_TRUE(db::put(PRTR.file()));
  std::vector<long long> lines;
  PRDET.TransID = trans;
  ASSERT_TRUE(db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID));
  while (db::next(PRDET.file()) && PRDET.TransID == trans) lines.push_back(db::position(PRDET.file()));
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_TRUE(db::getPosition(PRDET.file(), lines[0]));
  PRDET.StateWith = testfx::decimal("10.00");
  PRDET.Locality = "NYC";
  PRDET.LocWith = testfx::decimal("20.00");
  PRDET.Locality2 = "YKR";
  PRDET.Loc2With = testfx::decimal("5.00");
  ASSERT_TRUE(db::put(PRDET.file()));
  ASSERT_TRUE(db::getPosition(PRDET.file(), lines[1]));
  PRDET.State = "NY";
  PRDET.StateWith = testfx::decimal("16.07");
  PRDET.Locality = "PHLN";
  PRDET.LocWith = testfx::decimal("17.00");
  ASSERT_TRUE(db::put(PRDET.file()));
  for (const auto& [code, amount] : {std::pair{"NY DBL", "0.60"}, std::pair{"NY PFL", "4.32"}}) {
    db::clear(PRTP.file());
    ASSERT_TRUE(db::primeAutoNumber(PRTP.KEYRECORDID));
    PRTP.TransID = trans;
    PRTP.EmployeeID = 7;
    PRTP.StateID = "NY";
    PRTP.Code = code;
    PRTP.Employee = testfx::decimal(amount);
    ASSERT_TRUE(db::add(PRTP.file()));
  }
  db::clear(PRTRD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTRD.KEYRECORDID));
  PRTRD.TransID = trans;
  PRTRD.EmployeeID = 7;
  PRTRD.DedNumber = 1;
  PRTRD.Amount = testfx::decimal("25.00");
  ASSERT_TRUE(db::add(PRTRD.file()));

  const auto printOn = [&](const std::string& format) {
    auto& run = cvnpr::PaycheckRun();
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = Decimal(1001);
    run.CheckDate = end;
    run.PayPeriodEnd = end;
    run.CheckFormat = format;
    run.PrintHeight = "Normal";
    cvnpr::PayQueueRow q;
    q.PAYEmpID = 7;
    run.PAYQueue.push_back(q);
    DECIMALVARIABLE = 0;
    pages.clear();
    serve();
  };
  // Every stock prints the check cleanly; those whose stub names its figures name each tax, the
  // others (the stock's paper prints the captions; the multi-rate stubs) keep the row's fields.
  const std::set<std::string> kNamed = {"9020", "9022", "9024", "Custom", "9085", "Magnetic-C", "9085(b)", "9039(b)"};
  for (const Stock& stock : kStocks) {
    SCOPED_TRACE(stock.format);
    printOn(stock.format);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(printedBadly(pages[0].page), "");
    const bool names = pages[0].dump.find(" \"NJ Tax\"") != std::string::npos ||
                       pages[0].dump.find(" \"NJ TAX\"") != std::string::npos;
    EXPECT_EQ(names, kNamed.count(stock.format) == 1);
    if (std::string(stock.format) == "9039(b)") {
      std::string why;
      const std::string pg2 = co.folder() + "/stub_taxes_b.pg";
      ASSERT_TRUE(report::writePageFile(pg2, pages[0].page, why)) << why;
      EXPECT_TRUE(report::writePng(pg2, (std::filesystem::current_path() / "cvn_stub_taxes_9039b.png").string(), 100, why))
          << why;
    }
  }
  printOn("9085");
  ASSERT_EQ(pages.size(), 1u);
  const LayoutPage& page = pages[0];
  std::string error;
  const std::string pg = co.folder() + "/stub_taxes.pg";
  const std::string png = (std::filesystem::current_path() / "cvn_stub_taxes.png").string();
  ASSERT_TRUE(report::writePageFile(pg, page.page, error)) << error;
  EXPECT_TRUE(report::writePng(pg, png, 100, error)) << error;
  // The stub below the check (the 9085 family): each place's name, this check's and the year's amount.
  const int top = 344 + 167 + 3333, left = 250;
  const auto place = [&](int row, int col) {
    const int y = top + (row == 0 ? 1420 : 1980), x = left + (col < 2 ? 800 * (col + 1) : 2500 + 800 * (col - 2));
    return textAt(page, x, y) + " " + textAt(page, left + 600 + 800 * col, y + 170) + "/" +
           textAt(page, left + 600 + 800 * col, y + 340);
  };
  const char* above[] = {"Federal 61.50/61.50", "FICA 70.25/70.25", "NJ Tax 10.00/10.00", "NY Tax 16.07/16.07",
                         "NYC 20.00/20.00", "HLTH 25.00/25.00"};
  const char* below[] = {"PHLN 17.00/17.00", "YKR 5.00/5.00", "NY DBL 0.60/0.60", "NY PFL 4.32/4.32"};
  for (int col = 0; col < 6; ++col) EXPECT_EQ(place(0, col), above[col]) << col;
  for (int col = 0; col < 4; ++col) EXPECT_EQ(place(1, col), below[col]) << col;
  EXPECT_EQ(place(1, 4), "(none) (none)/(none)");   // the taxes' last place: nothing
  // the captions move by half the columns the taxes took from the deductions (the deductions' first
  // from 2200 to 4600): 500 and 3800 + 1200
  EXPECT_EQ(textAt(page, left + 1700, top + 1250), "Withholding Taxes");
  EXPECT_EQ(textAt(page, left + 5000, top + 1250), "Standard Deductions");
}

// One rule for a stub's empty tax lines, a state's and a locality's alike: a line with neither a figure
// of the check nor of the year is left off (Washington has no income tax: no "WA Tax 0.00", no "Local
// 0.00"); one with a figure of the year prints 0.00 beside it (a Missouri employee whose year holds 30.00
// of state tax and 12.00 of Kansas City's, this check none of either).
TEST_F(CheckLayoutTest, AStubLeavesOffTaxLinesWithoutAFigure) {
  for (db::File* f : {&PRPS.file(), &PRPL.file()}) ASSERT_TRUE(co.open(*f));
  struct Case {
    const char* state;
    const char* stateYear;   // the yearly state row's tax (nullptr: no row)
    const char* cityYear;    // Kansas City's yearly tax (nullptr: no row)
    const char* below[2];    // the first two places of the taxes' second row
  } cases[] = {
      {"WA", nullptr, nullptr, {"(none) (none)/(none)", "(none) (none)/(none)"}},
      {"MO", "30.00", "12.00", {"MO Tax 0.00/30.00", "KCMO 0.00/12.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    for (db::File* f : {&PRTR.file(), &PRDET.file(), &PRPS.file(), &PRPL.file()})
      if (db::set(*f))
        while (db::next(*f)) db::del(*f);
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.TaxState = c.state;
    ASSERT_TRUE(db::put(PRE.file()));
    transaction(7, 1000, 150, 888.25);
    PRTR.TaxState = c.state;
    PRTR.State = Decimal();
    PRTR.Local = Decimal();
    ASSERT_TRUE(db::put(PRTR.file()));
    if (c.stateYear) {
      db::clear(PRPS.file());
      PRPS.EmployeeID = 7, PRPS.StateID = c.state, PRPS.EarningsYear = 2026;
      PRPS.YTDStateTaxUser = testfx::decimal(c.stateYear);
      ASSERT_TRUE(db::add(PRPS.file())) << rt::error();
    }
    if (c.cityYear) {
      db::clear(PRPL.file());
      PRPL.EmployeeID = 7, PRPL.LocalityID = "KCMO", PRPL.EarningsYear = 2026;
      PRPL.YTDLocalTaxUser = testfx::decimal(c.cityYear);
      ASSERT_TRUE(db::add(PRPL.file())) << rt::error();
    }
    auto& run = cvnpr::PaycheckRun();
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = Decimal(1001);
    run.CheckDate = end;
    run.PayPeriodEnd = end;
    run.CheckFormat = "9085";
    run.PrintHeight = "Normal";
    cvnpr::PayQueueRow q;
    q.PAYEmpID = 7;
    run.PAYQueue.push_back(q);
    DECIMALVARIABLE = 0;
    pages.clear();
    serve();
    ASSERT_EQ(pages.size(), 1u);
    const LayoutPage& page = pages[0];
    const int top = 344 + 167 + 3333, left = 250;
    const auto place = [&](int row, int col) {
      const int y = top + (row == 0 ? 1420 : 1980), x = left + (col < 2 ? 800 * (col + 1) : 2500 + 800 * (col - 2));
      return textAt(page, x, y) + " " + textAt(page, left + 600 + 800 * col, y + 170) + "/" +
             textAt(page, left + 600 + 800 * col, y + 340);
    };
    EXPECT_EQ(place(0, 0), "Federal 61.50/61.50");
    EXPECT_EQ(place(1, 0), c.below[0]);
    EXPECT_EQ(place(1, 1), c.below[1]);
    EXPECT_EQ(page.dump.find("\"Local\""), std::string::npos);
    EXPECT_EQ(page.dump.find("\"WA Tax\""), std::string::npos);
    std::string error;
    const std::string pg = co.folder() + "/stub_empty_" + c.state + ".pg";
    ASSERT_TRUE(report::writePageFile(pg, page.page, error)) << error;
    EXPECT_TRUE(report::writePng(pg, (std::filesystem::current_path() / (std::string("cvn_stub_empty_") + c.state + ".png")).string(),
                                 100, error))
        << error;
  }
}

// A run prints at the height its windows chose (the reprint window's choice is not stored in the
// company record); an alignment check at the company's stored height.
TEST_F(CheckLayoutTest, ARunPrintsAtTheHeightItsWindowChose) {
  auto numberY = [](const LayoutPage& page) {
    std::istringstream lines(page.dump);
    std::string line;
    while (std::getline(lines, line))
      if (line.rfind("text ", 0) == 0 && line.find(" \"01001 ") != std::string::npos)
        return std::stoi(line.substr(line.find(',') + 1));
    return -1;
  };
  company([](SYSTEMS_Record& s) { s.LaserPrintHeight = 0; });
  std::vector<int> ys;
  for (const char* height : {"Higher", "Normal", "Lower"}) {
    pages.clear();
    runOf("9039", height);
    ASSERT_EQ(pages.size(), 3u);
    ys.push_back(numberY(pages[0]));
    EXPECT_EQ(cvnpr::PaycheckRun().PrintHeight, height);
  }
  ASSERT_GT(ys[0], 0);
  EXPECT_LT(ys[0], ys[1]);
  EXPECT_EQ(ys[2] - ys[1], ys[1] - ys[0]);
  cvnpr::PaycheckRun().PrintHeight = "Lower";
  alignmentOf("9039");
  EXPECT_EQ(cvnpr::PaycheckRun().PrintHeight, "Normal");
}

TEST_F(CheckLayoutTest, AMagneticCheckWhoseMicrLineIsNotE13BIsPrintedVoid) {
  db::clear(GLBK.file());
  GLBK.Account = "1010";
  GLBK.BankName = "Canyon Bank";
  GLBK.Routing = "1240-0028";  // a dash typed into the routing number
  GLBK.AccountNumber = "55501";
  ASSERT_TRUE(db::add(GLBK.file()));
  ACCOUNTFIELD = "1010";
  runOf("Magnetic");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "Check 01001 for $995.50 was not printed: its MICR line \"C001001C A1240-0028A55501C\" holds "
                      "characters that are not E-13B characters (\"-\").|Check the bank's routing and account "
                      "numbers.|It was printed as a void check.");
  ASSERT_EQ(pages.size(), 3u);
  // the check of employee 7 printed as a void check: no MICR line, the void text
  const int faceTop = 344 + 167;
  EXPECT_EQ(textAt(pages[0], 250 + 688, faceTop + 594), "VOID**VOID**VOID**VOID**");
  EXPECT_EQ(textAt(pages[0], 250 + 1437, faceTop + 2781), "(none)");
}

// The demonstration company's unpaid paychecks on every check stock: one page per check, and a
// picture of the first page of each stock in the folder CVN_CHECK_PNGS names (the smoke run keeps them).
class CheckLayoutDemoTest : public ::testing::Test {
  public:
  testfx::Company co;
  std::shared_ptr<db::Database> previous;
  fw::ReportServices kept;
  cvnpr::VoucherPaperPrompt keptPrompt;
  std::vector<std::string> firstPages;  // pictures written
  std::size_t pageCount = 0;
  std::string pictures, format;
  std::string first9039;  // the first check page printed on the 9039 stock
  std::string badly;      // figures cut or texts printed over each other, by stock

  void SetUp() override {
    ASSERT_TRUE(co.ok());
    data::resetGlobals();
    const std::string folder = co.folder() + "/demo";
    ASSERT_TRUE(rt::makeFolder(folder));
    std::string error;
    auto demo = cvnpr::OpenDemoCompany(folder, error);
    ASSERT_TRUE(demo) << error;
    previous = db::Database::current();
    db::Database::setCurrent(demo);
    USERID = "ADM";
    INIPATH = folder;
    DATAPATH = folder;
    APPDATAFOLDER = folder;
    PREVIEWCHECKS = 0;
    setenv("CVN_PRINT_SPOOL", (co.folder() + "/spool").c_str(), 1);
    rt::makeFolder(co.folder() + "/spool");
    const char* keep = std::getenv("CVN_CHECK_PNGS");
    pictures = keep ? keep : "";
    cvnpr::UseReportKit();
    kept = fw::reportServices();
    fw::ReportServices s = kept;
    s.writePdf = [this, real = kept.writePdf](const report::Report& r, const std::vector<std::string>& files,
                                               const std::string& file, bool view) {
      pageCount += files.size();
      for (const std::string& f : files) {
        const std::string bad = printedBadly(readLayoutPage(f));
        if (!bad.empty()) badly += format + ": " + bad;
      }
      if (format == "9039" && !files.empty() && file.find("Paychecks") != std::string::npos)
        first9039 = report::dumpPageFile(files[0]);
      if (!pictures.empty() && !files.empty() && file.find("Paychecks") != std::string::npos) {
        std::string error;
        const std::string png = pictures + "/Paychecks-" + format + ".png";
        if (report::writePng(files[0], png, 100, error)) firstPages.push_back(png);
      }
      return real(r, files, file, view);
    };
    fw::setReportServices(s);
    keptPrompt = cvnpr::SetVoucherPaperPrompt([] {});
  }
  void TearDown() override {
    fw::setReportServices(kept);
    cvnpr::SetVoucherPaperPrompt(keptPrompt);
    unsetenv("CVN_PRINT_SPOOL");
    db::Database::setCurrent(previous);
  }
};

TEST_F(CheckLayoutDemoTest, TheDemoPaychecksPrintOnEveryStock) {
  // The demo's weeks are all paid: its last week is made unpaid again, so the checks carry its pay.
  ASSERT_TRUE(db::open(PRTR.file()));
  long last = 0;
  std::vector<long> lastWeek;
  db::clear(PRTR.file());
  ASSERT_TRUE(db::set(PRTR.file()));
  while (db::next(PRTR.file())) {
    const long end = long(PRTR.PeriodEndDate);
    if (end > last) {
      last = end;
      lastWeek.clear();
    }
    if (end == last) lastWeek.push_back(PRTR.TransID);
  }
  ASSERT_FALSE(lastWeek.empty());
  for (long t : lastWeek) {
    PRTR.TransID = static_cast<std::int32_t>(t);
    ASSERT_TRUE(db::get(PRTR.KEYTRANSID));
    PRTR.Paid = 0;
    PRTR.CheckNo = "";
    PRTR.CheckDate = 0;
    ASSERT_TRUE(db::put(PRTR.file()));
  }
  db::close(PRTR.file());  // the run opens it for itself; left open it would outlive this company
  const char* const formats[] = {"9000", "9000M", "9001", "9002", "9004M", "9020", "9022", "9022M",
                                 "9025", "9025M", "9024", "9024M", "Custom", "9085", "9209", "9039",
                                 "9039L", "9099", "Magnetic", "Magnetic-C", "MagneticMB", "9099(b)", "9085M(b)", "9039(b)", "9085(NGN)",
                                 "9085M", "9209M", "Magnetic-M", "9039M", "MagneticMC", "9099M", "Magnetic-B", "9099M(b)",
                                 "9039M(b)", "9085(b)"};
  for (const char* f : formats) {
    SCOPED_TRACE(f);
    format = f;
    pageCount = 0;
    auto& run = cvnpr::PaycheckRun();
    run = cvnpr::PaycheckRunState{};
    run.FirstCheck = Decimal(7001);
    run.CheckDate = rt::today();
    run.PayPeriodEnd = rt::today() - 2;
    run.CheckFormat = f;
    for (std::uint16_t id : {1, 2, 4}) {
      cvnpr::PayQueueRow q;
      q.PAYEmpID = id;
      run.PAYQueue.push_back(q);
    }
    DECIMALVARIABLE = 0;
    ui::Script s;
    s.run([] { cvnpr::PRINTCHECKSERVER(); });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(pageCount, 3u);  // one page per check
    EXPECT_TRUE(rt::fileExists(cvnpr::PaycheckPdfFolder() + "Paycheck #07001.pdf"));
  }
  if (!pictures.empty()) {
    EXPECT_EQ(firstPages.size(), std::size(formats));
  }
  EXPECT_EQ(badly, "");
  // Abbott's week on the 9039 stub (first stub below the 167 space of the 250,344 area): 760.00 of
  // pay less 49.28 federal ((760 x 52 - 8,600) = 30,920 over the single table: 1,240 + 12 % of
  // 11,020 = 2,562.40 / 52) and FICA of 47.12 Social Security (6.2 %) and 11.02 Medicare (1.45 %).
  const LayoutPage page{first9039, {}, {}};
  const int stubTop = 344 + 167;
  EXPECT_EQ(textAt(page, 250 + 2300, stubTop + 800), "760.00");   // taxable
  EXPECT_EQ(textAt(page, 250 + 600, stubTop + 1590), "49.28");    // federal
  EXPECT_EQ(textAt(page, 250 + 1400, stubTop + 1590), "58.14");   // FICA
  EXPECT_EQ(textAt(page, 250 + 6700, stubTop + 800), "652.58");   // net
}

TEST_F(CheckLayoutTest, The9085NgnStubListsThePayByLedgerAccountWithItsTotal) {
  ASSERT_TRUE(co.open(GLM.file()));
  db::clear(GLM.file());
  GLM.Account = "5000";
  GLM.Description = "Field Labor";
  ASSERT_TRUE(db::add(GLM.file()));
  runOf("9085(NGN)");
  ASSERT_EQ(pages.size(), 3u);
  const int stubTop = 344 + 167 + 3333;
  auto line = [&](int n, int x) { return textAt(pages[0], 250 + x, stubTop + std::vector<int>{521, 677, 833}[n - 1]); };
  EXPECT_EQ(line(1, 458), "Field Labor");
  EXPECT_EQ(line(1, 2448), "1,000.00");
  EXPECT_EQ(line(2, 458), "5010");  // an account not in the ledger shows its number
  EXPECT_EQ(line(2, 2448), "150.00");
  EXPECT_EQ(line(3, 458), "Total:");
  EXPECT_EQ(line(3, 2448), "1,150.00");
  EXPECT_EQ(line(1, 4333), "");  // no deductions, no deduction total
  // the check face's amount has no currency sign on this stock
  EXPECT_EQ(textAt(pages[0], 250 + 5885, 344 + 167 + 1198), "995.50");
}

// The 9085(NGN) stub's employee line shows the full social security number whenever the company
// shows numbers on checks, and none when it does not: the employee's own choice and the masked form
// play no part.
TEST_F(CheckLayoutTest, The9085NgnEmployeeLineFollowsTheCompanysChoiceAlone) {
  struct Case {
    int company, employee;
    bool shown;
  } cases[] = {{0, 1, false}, {1, 0, true}, {2, 0, true}, {1, 2, true}, {0, 2, false}};
  const int stubTop = 344 + 167 + 3333;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.company) + "/" + std::to_string(c.employee));
    PRE.EmployeeID = 7;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    PRE.SSN = 123456789;
    PRE.SSOnCheck = static_cast<std::uint8_t>(c.employee);
    ASSERT_TRUE(db::put(PRE.file()));
    company([&](SYSTEMS_Record& s) { s.SSNOnCheck = static_cast<std::uint8_t>(c.company); });
    pages.clear();
    runOf("9085(NGN)");
    ASSERT_EQ(pages.size(), 3u);
    const std::string line = textAt(pages[0], 250 + 2313, stubTop + 2552);
    EXPECT_EQ(line.rfind("(7) ", 0), 0u) << line;
    EXPECT_EQ(line.size() > 13 && line.compare(line.size() - 13, 13, "  123-45-6789") == 0, c.shown) << line;
    EXPECT_EQ(line.find("XXX"), std::string::npos) << line;
  }
}

TEST_F(CheckLayoutTest, APreviewClosedWithoutPrintingStillWritesThePassesPdf) {
  PREVIEWCHECKS = 1;
  DISABLEPRINTFROMPREVIEW = 1;
  cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  company([](SYSTEMS_Record& s) { s.CheckFormat = "9024"; });
  DECIMALVARIABLE = 1;
  GLOBALRESPONSE = 0;
  ui::Script s;
  s.on("PRINTPREVIEW").expect("?PageOf", "Page 1 of 1").expectState("?Print", true, false).close();
  s.run([] { cvnpr::PRINTCHECKSERVER(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(pages.size(), 1u);
  ASSERT_EQ(pdfs.size(), 1u);
  EXPECT_EQ(GLOBALRESPONSE, 1);
  PREVIEWCHECKS = 0;
  DISABLEPRINTFROMPREVIEW = 0;
}

// The pages are named for a person: each pass's preview is titled "Paychecks" or "Vouchers", and a
// print that went to a file (no printer) is a "Paychecks-..." or "Vouchers-..." PDF, never named by
// the layout's procedure ("PrintPRLaser-...") or the program ("Payroll").
TEST_F(CheckLayoutTest, EachPassIsNamedPaychecksOrVouchersInItsPreviewAndItsPrintedFile) {
  const std::string spool = co.folder() + "/spool";
  testfx::RemoveTestFolder(spool);
  rt::makeFolder(spool);
  runOf("9085");
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(spool)) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 2u) << testing::PrintToString(files);
  EXPECT_EQ(files[0].rfind("Paychecks-", 0), 0u) << files[0];
  EXPECT_EQ(files[1].rfind("Vouchers-", 0), 0u) << files[1];

  PREVIEWCHECKS = 1;
  DISABLEPRINTFROMPREVIEW = 1;
  steps = [](ui::Script& s) {
    s.on("Paychecks").expect("?PageOf", "Page 1 of 2").close();
    s.on("Vouchers").expect("?PageOf", "Page 1 of 1").close();
  };
  runOf("9085");
  steps = [](ui::Script& s) { s.on("Alignment Check").expect("?PageOf", "Page 1 of 1").close(); };
  alignmentOf("9085");
  steps = {};
  PREVIEWCHECKS = 0;
  DISABLEPRINTFROMPREVIEW = 0;
}

// ---- the one-page custom check

// The text a value of the one-page check shows through a picture.
std::string onePageText(const cvnpr::CustomCheckFigures& f, const std::string& what, const std::string& picture) {
  const std::string pic = "@" + picture;
  const std::map<std::string, const std::string*> texts = {
      {"THEFULLNAME", &f.fullName}, {"ADDRESS1", &f.address1}, {"ADDRESS2", &f.address2}, {"ADDRESS3", &f.address3},
      {"CHECKNO", &f.checkNo},      {"NetAmountWords", &f.words}, {"DEDNAME1", &f.dedName[0]},
      {"DEDNAME2", &f.dedName[1]},  {"DEDNAME3", &f.dedName[2]}, {"DEDNAME4", &f.dedName[3]}};
  const std::map<std::string, const Decimal*> numbers = {
      {"NETWK", &f.net},           {"REGHOURSWK", &f.regHours}, {"OVTHOURSWK", &f.ovtHours}, {"PREMHOURSWK", &f.premHours},
      {"REGEARN", &f.regEarn},     {"OVTEARN", &f.ovtEarn},     {"REGURATE", &f.regRate},    {"OVTMRATE", &f.ovtRate},
      {"PREMRATE", &f.premRate},   {"OTHEREARN", &f.otherEarn}, {"TOTALWK", &f.totalWk},     {"TOTALYD", &f.totalYd},
      {"FEDWK", &f.fedWk},         {"FEDYD", &f.fedYd},         {"FICAWK", &f.ficaWk},       {"FICAYD", &f.ficaYd},
      {"STATEWK", &f.stateWk},     {"STATEYD", &f.stateYd},     {"TOTDEDWK", &f.totDedWk},   {"DEDWK1", &f.dedWk[0]},
      {"DEDWK2", &f.dedWk[1]},     {"DEDWK3", &f.dedWk[2]},     {"DEDWK4", &f.dedWk[3]}};
  if (what[0] == '=') return what.substr(1);
  if (what == "CHECKDATE") return rt::format(static_cast<long long>(f.checkDate), pic);
  if (what == "PERIODENDDATE") return rt::format(static_cast<long long>(f.periodEnd), pic);
  if (auto t = texts.find(what); t != texts.end()) return *t->second;
  return rt::format(*numbers.at(what), pic);
}

// Every item of the one-page check's table on a page printed with f and face.
void expectOnePage(const std::string& dump, const cvnpr::CustomCheckFigures& f, const std::string& face) {
  int seen = 0;
  for (const auto& [band, top] : {std::pair<std::string, int>{"STUB", 0}, {face, 4833}})
    for (const StockItem& it : kStockItems) {
      if (std::string(it.label) != "P403$REPORT" || band != it.band) continue;
      ++seen;
      SCOPED_TRACE(band + " " + it.what);
      const std::string item = CheckLayoutTest::itemAt(dump, it.x, top + it.y);
      const std::string text = rt::trim(onePageText(f, it.what, it.picture));
      if (item.empty() && text.empty()) continue;  // a blank value may print nothing at all
      ASSERT_FALSE(item.empty()) << dump;
      EXPECT_NE(item.find("\"" + std::string(it.face) + "\" " + std::to_string(it.size) + " "), std::string::npos) << item;
      const std::size_t open = item.rfind('"', item.size() - 2);
      EXPECT_EQ(rt::trim(item.substr(open + 1, item.size() - open - 2)), text) << item;
    }
  EXPECT_GT(seen, 35);
}

TEST(OnePageCustomCheck, FiguresOfTheAlignmentSampleAndOfTheStubEntries) {
  const long day = rt::date(3, 20, 2026), end = rt::date(3, 13, 2026);
  const cvnpr::CustomCheckFigures a = cvnpr::CustomAlignmentCheck(day, end, true);
  // field, picture, text as printed
  struct Printed {
    const char* field;
    const char* picture;
    const char* text;
  };
  const Printed sample[] = {
      {"THEFULLNAME", "s40", "Employee Name"},
      {"ADDRESS3", "s40", "City, ST  99999-9999"},
      {"CHECKNO", "s15", "00000"},
      {"CHECKDATE", "d1", "3/20/26"},
      {"PERIODENDDATE", "d1b", "3/13/26"},
      {"DEDNAME1", "s6", "Ded1"},
      {"DEDNAME4", "s6", "Ded4"},
      {"DEDWK4", "n-10.2b", "99.99"},
      {"NETWK", "n12.2b", "99,999.99"},
      {"REGHOURSWK", "N9.2b", "999.99"},
      {"OVTHOURSWK", "n9.2b", "999.99"},
      {"PREMHOURSWK", "n9.2b", ""},
      {"REGEARN", "n12.2b", ""},
      {"REGURATE", "n9.2b", ""},
      {"PREMRATE", "n6.2b", ""},
      {"TOTALWK", "n12.2b", "109,999.98"},
      {"OTHEREARN", "n12.2b", "109,999.98"},
      {"TOTALYD", "n12.2b", "309,999.96"},
      {"FEDWK", "n-10.2b", "999.99"},
      {"FICAYD", "n-10.2b", "10,999.98"},
      {"STATEYD", "n-10.2b", "10,999.98"},
      {"TOTDEDWK", "n-11.2b", "5,199.84"},
  };
  for (const Printed& row : sample) {
    SCOPED_TRACE(row.field);
    EXPECT_EQ(rt::trim(onePageText(a, row.field, row.picture)), row.text);
  }
  EXPECT_EQ(a.words, cvnpr::AmountInWords(Decimal::fromDouble(99999.99, 2), true));

  // The stub entries: state items, then deductions, then fringes, each by number; the first four
  // print; a year amount alone still takes a slot; a non-taxable fringe ("^") is not a deduction.
  cvnpr::CustomCheckFigures f;
  f.DQ = {{"Z", 2, "^Vac", Decimal(7), Decimal()}, {"T", 9, "Uni", Decimal(), Decimal(40)},
          {"T", 3, "401k", Decimal(25), Decimal(300)}, {"P", 4, "SDI", Decimal(3), Decimal()},
          {"T", 5, "Loan", Decimal(), Decimal()},        {"Z", 1, "*Hlth", Decimal(11), Decimal()}};
  f.totDedWk = Decimal(100);  // the four taxes
  f.ovtHours = Decimal(10);
  f.ovtEarn = Decimal(150);
  f.premEarn = Decimal(80);  // without premium hours
  f.totalWk = Decimal(1000);
  cvnpr::FinishCustomCheck(f, true);
  EXPECT_EQ(f.dedName[0] + "|" + f.dedName[1] + "|" + f.dedName[2] + "|" + f.dedName[3], "SDI|401k|Uni|*Hlth");
  EXPECT_EQ(f.dedWk[2], Decimal());
  EXPECT_EQ(f.totDedWk, Decimal(100 + 3 + 25 + 11));
  EXPECT_EQ(f.ovtRate, Decimal(15));
  EXPECT_EQ(f.premRate, Decimal());
  EXPECT_EQ(f.otherEarn, Decimal(850));
}

TEST(OnePageCustomCheck, EachPaycheckFillsAPageAtThePlacesOfItsTable) {
  auto r = report::Report::open("cvnpr$cvnprcheck", "P403$REPORT");
  ASSERT_TRUE(r);
  cvnpr::CustomCheckFigures f = cvnpr::CustomAlignmentCheck(rt::date(3, 20, 2026), rt::date(3, 13, 2026), true);
  const char* faces[] = {"CHECK", "VOIDCHECK", "DDEPCHECK"};
  for (const char* face : faces) cvnpr::PrintCustomPaycheck(*r, f, face);
  ASSERT_TRUE(r->close());
  // a stub and a face are 8.166 in: the next stub never fits, so every paycheck has its own page
  ASSERT_EQ(r->pageCount(), 3);
  EXPECT_EQ(r->pageWidth(), 8500);
  EXPECT_EQ(r->pageHeight(), 8500);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(faces[i]);
    expectOnePage(report::dumpPageFile(r->pages().at(static_cast<std::size_t>(i)).file), f, faces[i]);
    EXPECT_EQ(printedBadly(readLayoutPage(r->pages().at(static_cast<std::size_t>(i)).file)), "");
  }
  // a PNG to look at
  std::string error;
  const std::string png = rt::tempFolder() + "onepage-custom-check.png";
  EXPECT_TRUE(report::writePng(r->pages().at(0).file, png, 100, error)) << error;
}


// The one-page custom check through the print server, chosen for "Custom" by the installation.
class OnePageCustomRunTest : public CheckLayoutTest {
 public:
  void SetUp() override {
    CheckLayoutTest::SetUp();
    ASSERT_TRUE(rt::putIni("Tessaly Corvane", "Custom Check Layout", "One Page", rt::nativePath(INIPATH.clip()) + "/CVSetup.ini"));
  }
  // The pages printed (spooled) since the last call, each page's text.
  std::vector<std::string> spooled() {
    std::vector<std::string> out;
    const std::filesystem::path folder = co.folder() + "/spool";
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
      const std::string text = pdftest::text(e.path().string());
      std::filesystem::remove(e.path());
      std::size_t at = 0, ff;
      while ((ff = text.find('\f', at)) != std::string::npos) {
        out.push_back(text.substr(at, ff - at));
        at = ff + 1;
      }
    }
    return out;
  }
};

TEST_F(OnePageCustomRunTest, ARunPrintsEachPaycheckOnItsOwnPageInOnePassAndStampsIt) {
  spooled();
  runOf("Custom");
  // one call for checks and vouchers alike, no pass PDF and nothing to split
  EXPECT_TRUE(pdfs.empty());
  EXPECT_FALSE(rt::fileExists(cvnpr::PaycheckPdfFolder() + "Paychecks.pdf"));
  EXPECT_EQ(GLOBALRESPONSE, 1);
  std::vector<std::string> p = spooled();
  ASSERT_EQ(p.size(), 3u);
  // paper checks first (7 then the void check of 9), the voucher of 8 last; one number each
  EXPECT_NE(p[0].find("01001"), std::string::npos) << p[0];
  EXPECT_NE(p[0].find("$995.50"), std::string::npos) << p[0];
  EXPECT_NE(p[0].find("Nine Hundred Ninety Five and 50/100 Dollars"), std::string::npos) << p[0];
  EXPECT_NE(p[1].find("VOID**VOID"), std::string::npos) << p[1];
  EXPECT_NE(p[1].find("01002"), std::string::npos) << p[1];
  EXPECT_NE(p[2].find("Non-Negotiable Direct Deposit Voucher For:"), std::string::npos) << p[2];
  EXPECT_NE(p[2].find("01003"), std::string::npos) << p[2];
  auto& run = cvnpr::PaycheckRun();
  EXPECT_EQ(run.FirstCheck, Decimal(1004));
  std::map<int, std::string> numbers;
  for (const auto& q : run.PAYQueue) numbers[q.PAYEmpID] = q.PAYCheckNo;
  EXPECT_EQ(numbers[7] + " " + numbers[9] + " " + numbers[8], "1001 1002 1003");
  std::vector<std::string> stamps;
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) stamps.push_back(std::to_string(PRTR.EmployeeID) + ":" + std::to_string(PRTR.Paid) + " " + PRTR.CheckNo.clip());
  EXPECT_EQ(stamps, (std::vector<std::string>{"7:2 1001", "8:2 1003", "9:2 1002"}));

  // Forced paper checks: the full direct-deposit employee gets a check, not a voucher.
  FORCEPAYCHECKS = 1;
  runOf("Custom");
  FORCEPAYCHECKS = 0;
  p = spooled();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[2].find("Non-Negotiable"), std::string::npos) << p[2];
  EXPECT_NE(p[2].find("$650.25"), std::string::npos) << p[2];

  // Two collated copies: the whole run twice with the same numbers; FirstCheck one past the last.
  company([](SYSTEMS_Record& s) {
    s.CheckCopies = 2;
    s.CollateChecks = 1;
  });
  runOf("Custom");
  p = spooled();
  ASSERT_EQ(p.size(), 6u);
  EXPECT_NE(p[3].find("01001"), std::string::npos) << p[3];
  EXPECT_NE(p[5].find("01003"), std::string::npos) << p[5];
  EXPECT_EQ(cvnpr::PaycheckRun().FirstCheck, Decimal(1004));
  // Not collated: each paycheck twice in a row with one number.
  company([](SYSTEMS_Record& s) { s.CollateChecks = 0; });
  runOf("Custom");
  p = spooled();
  ASSERT_EQ(p.size(), 6u);
  EXPECT_NE(p[1].find("01001"), std::string::npos) << p[1];
  EXPECT_NE(p[2].find("01002"), std::string::npos) << p[2];

  // Check numbers left off by the company: not on the check or the void check; the voucher keeps its.
  company([](SYSTEMS_Record& s) {
    s.CheckCopies = 1;
    s.OmitCheckNumbers = 1;
  });
  runOf("Custom");
  p = spooled();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].find("01001"), std::string::npos) << p[0];
  EXPECT_EQ(p[1].find("01002"), std::string::npos) << p[1];
  EXPECT_NE(p[2].find("01003"), std::string::npos) << p[2];
}

TEST_F(OnePageCustomRunTest, ThePreviewAnswersForTheLayoutAndAnEmptyRunSaysSo) {
  // The alignment check previewed and closed without printing: the layout answers 2.
  PREVIEWCHECKS = 1;
  cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  cvnpr::PaycheckRun().CheckDate = end;
  company([](SYSTEMS_Record& s) { s.CheckFormat = "Custom"; });
  DECIMALVARIABLE = 1;
  ui::Script s;
  s.on("PRINTPREVIEW").expect("?PageOf", "Page 1 of 1").close();
  s.run([] { cvnpr::PRINTCHECKSERVER(); });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(GLOBALRESPONSE, 2);
  EXPECT_TRUE(pdfs.empty());

  // Nothing to pay, previewed.
  cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  cvnpr::PaycheckRun().CheckFormat = "Custom";
  DECIMALVARIABLE = 0;
  ui::Script e;
  e.answer("Nothing to Print...", 1);
  e.run([] { cvnpr::PRINTCHECKSERVER(); });
  EXPECT_TRUE(e.ok()) << e.failure();
  ASSERT_FALSE(e.messages().empty());
  EXPECT_EQ(e.messages().back().text, "The primary file has no records!");
  EXPECT_EQ(GLOBALRESPONSE, 2);
  PREVIEWCHECKS = 0;
}


TEST_F(OnePageCustomRunTest, AHandCheckPrintsItsNumberPaddedAndItsPremiumHoursApart) {
  spooled();
  const unsigned long ts = addEntry(1, 7, end, "H");
  PRTH.TimesheetID = static_cast<std::uint32_t>(ts);
  ASSERT_TRUE(db::get(PRTH.KEYTIMESHEETID));
  PRTH.CheckNo = "77";
  PRTH.CheckDate = end;
  PRTH.NetPay = 500;
  PRTH.Federal = 60;
  ASSERT_TRUE(db::put(PRTH.file()));
  PRTD.DetailID = static_cast<std::uint32_t>(addLine(ts, 7, end, 2));
  ASSERT_TRUE(db::get(PRTD.KEYDETAILID));
  PRTD.RegHours = Decimal(8);
  PRTD.OvtHours = Decimal(2);
  PRTD.PremiumHours = Decimal(3);
  PRTD.RegEarnings = 160;
  PRTD.Amount = 560;
  ASSERT_TRUE(db::put(PRTD.file()));
  cvnpr::PaycheckRun() = cvnpr::PaycheckRunState{};
  cvnpr::PaycheckRun().HandCheckTimesheetID = ts;
  company([](SYSTEMS_Record& s) { s.CheckFormat = "Custom"; });
  DECIMALVARIABLE = 3;
  serve();
  const std::vector<std::string> p = spooled();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].find("00077"), std::string::npos) << p[0];
  EXPECT_NE(p[0].find("$500.00"), std::string::npos) << p[0];
  // the hours row: regular 8, overtime 2, premium 3 in their own columns; no rates or earnings by
  // kind on a hand check, so the pay shows as other earnings and as the total
  static const std::regex hours(R"re(8\.00 +2\.00 +3\.00 +560\.00 +560\.00)re");
  EXPECT_TRUE(std::regex_search(p[0], hours)) << p[0];
}


TEST_F(OnePageCustomRunTest, TwoTransactionsMakeOneCheckAndTheStateYearIsTheRunningFigure) {
  spooled();
  ASSERT_TRUE(co.open(PRES.file()));
  // the employee's running state figures, whatever the yearly table says
  PRES.EmployeeID = 7;
  if (db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID))
    while (db::next(PRES.file()) && PRES.EmployeeID == 7) db::del(PRES.file());
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = 7;
  PRES.StateID = "UT";
  PRES.YTDStateTax = Decimal::fromDouble(1234.5, 2);
  ASSERT_TRUE(db::add(PRES.file()));
  for (db::File* f : {&PRTR.file(), &PRDET.file()})
    if (db::set(*f))
      while (db::next(*f)) db::del(*f);
  transaction(7, 1000, 150, 995.5);
  transaction(7, 200, 0, 100.25);
  auto& run = cvnpr::PaycheckRun();
  run = cvnpr::PaycheckRunState{};
  run.FirstCheck = Decimal(2001);
  run.CheckDate = end;
  run.PayPeriodEnd = end;
  run.CheckFormat = "Custom";
  cvnpr::PayQueueRow q;
  q.PAYEmpID = 7;
  run.PAYQueue.push_back(q);
  DECIMALVARIABLE = 0;
  serve();
  const std::vector<std::string> p = spooled();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NE(p[0].find("$1,095.75"), std::string::npos) << p[0];
  // state year: the running 1,234.50 plus the check's 2 x 22.75
  EXPECT_NE(p[0].find("1,280.00"), std::string::npos) << p[0];
  int stamped = 0;
  if (db::set(PRTR.file()))
    while (db::next(PRTR.file())) {
      EXPECT_EQ(PRTR.CheckNo.clip(), "2001");
      EXPECT_EQ(long(PRTR.CheckDate), end);
      stamped += PRTR.Paid == 2;
    }
  EXPECT_EQ(stamped, 2);
  db::close(PRES.file());
}


// A deduction's abbreviation is six characters: the stub prints it whole in its box, on every stock
// ("HEALTH", not "HEALT"); the other-deductions line holds "MORE.".
TEST(CheckStubs, EveryDeductionNameBoxHoldsSixCapitals) {
  report::ensureGuiApplication();
  const std::regex nameUse("[?]?(PRCP:DeductionName|DEDNAME)([0-9]+|Other)", std::regex::icase);
  int measured = 0;
  std::string cut;
  for (const std::string& label : cvnprcheck_layouts_reports().labels()) {
    std::string error;
    auto t = report::findTemplate("cvnpr$cvnprcheck", label, &error);
    ASSERT_TRUE(t) << error;
    for (const report::Control& c : t->controls) {
      std::smatch m;
      if (c.kind != report::ControlKind::String || !std::regex_match(c.use, m, nameUse)) continue;
      const report::Band& band = t->bands.at(static_cast<std::size_t>(c.band));
      const report::Font& f = c.fontSet ? c.font : band.fontSet ? band.font : t->font;
      report::Page page;
      page.fonts.push_back({f.face, f.size10, f.style});
      report::PageItem item;
      item.x = c.at.x, item.y = c.at.y, item.w = c.at.w, item.h = c.at.h;
      item.align = static_cast<std::uint8_t>(c.align);
      item.text = rt::upper(m[2].str()) == "OTHER" ? "MORE." : "HEALTH";
      page.items.push_back(item);
      ++measured;
      const std::vector<report::TextInk> ink = report::textInk(page);
      if (ink.size() == 1 && ink[0].cut)
        cut += label + " " + band.name + " " + c.use + " at " + std::to_string(c.at.x) + "," + std::to_string(c.at.y) +
               " width " + std::to_string(c.at.w) + " (" + f.face + " " + std::to_string(f.size10 / 10) + ")\n";
    }
  }
  EXPECT_GT(measured, 100);
  EXPECT_EQ(cut, "");
}

}  // namespace
