// The FICA end-of-quarter report (PrintFICAEndofQuarter) and its figures, and the local end-of-quarter
// report (PrintLocalEndOfQuarter), each printed from one saved quarter-end setting (README.md).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace report {
class Report;
}

// Prints the quarter-end setting whose id is in REPORTFILTER: Social Security and Medicare per
// employee, totals and the Form 941 amounts. The federal report runs it when it ends; its export
// continues the lines the federal report left in RXQUEUE. GLOBALRESPONSE 1.
void PrintFICAEndofQuarter();
// Prints the local wages and withholding of the setting whose id is in REPORTFILTER, state by state
// and locality by locality. GLOBALRESPONSE 1, or 2 when nothing was printed.
void PrintLocalEndOfQuarter();

namespace cvnpr {

// ---- the FICA figures ------------------------------------------------------------------------

// The rates and wage bases of the year reported, as the report uses them (a base of 0 in the year's
// figures means no base and becomes 9,999,999.99), and the captions of the two wage columns.
struct FicaRates {
  rt::Decimal SSRATE, SSRATE2, SSLIMIT, MCRATE, MCLIMIT, MCADDITIONALRATE;
  std::string WAGELIMITSTRING1, WAGELIMITSTRING2;
};
struct FederalYear;
FicaRates SettleFicaRates(const FederalYear& year);

// The part of this period's wages w that lies within the wage base, after the earlier periods' wages.
rt::Decimal WageWithinBase(const rt::Decimal& earlier, const rt::Decimal& w, const rt::Decimal& base);
// The Social Security variance of an employee: the deduction less the wages at the employee rate;
// below 0.05 either way it is 0 (negative: too little withheld).
rt::Decimal SocialSecurityVariance(const rt::Decimal& deduction, const rt::Decimal& wages, const rt::Decimal& employeeRate);
// Wages derived from the amount withheld at a rate in percent (0 for a rate of 0).
rt::Decimal WagesFromWithheld(const rt::Decimal& withheld, const rt::Decimal& rate);

// Totals over the reported employees.
struct FicaTotals {
  rt::Decimal TOTYTDFEDGROSS, TOTQTDFEDGROSS, TOTQTDNONSS, TOTQTDNONMC, TOTQTDSSWAGE, TOTQTDSSDED,
      TOTQTDMEDICAREWAGE, TOTQTDMEDICAREDED, TOTUNDERACCRUAL, TOTADDMEDICARE;
};

// The Form 941 block under the totals and the note that goes with it.
struct Fica941 {
  std::string SSRATE2, SSRATE, MCRATE, ADDMCRATE;   // "( x 6.20% = )"
  rt::Decimal SSEMPAMT, SSEMPRAMT, SS941, MCEMPAMT, MC941, ADDMCEMPAMT, TOTQTDADDMCWAGE, TOTALMEDICARETARGET;
  std::string NOTETEXT;
};
Fica941 FicaBlock(const FicaRates& rates, const FicaTotals& totals);
// Fills TOTALMEDICARETARGET and the note: none when the deductions equal the owed amounts, the
// rounding note within 10.00, else (for a period that is not a whole quarter's range) the Social
// Security or the Medicare note.
void FicaNote(Fica941& block, const FicaTotals& totals, int rangeQuarter);
// The rounding note and the first words of the two others.
std::string FicaRoundingNote();

// The figures of one employee.
struct FicaEmployee {
  rt::Decimal YTDFEDGROSS, QTDFEDGROSS, QTDNONSS, QTDNONMC, QTDSSWAGE, QTDSSDED, QTDMEDICAREWAGE, QTDMEDICAREDED,
      UNDERACCRUAL;
  std::string ERR;   // "*": the quarters of the yearly figures do not add up to the year
  rt::Decimal fedTax, otherPay, addMedicare, yearNonSS, yearNonMC;
  rt::Decimal quarterGross;   // quarter modes: the quarter's gross before the exempt deductions
  rt::Decimal ssEarlier, ssThis, mcEarlier, mcThis;   // quarter modes: the wages for the bases
};

// The readability bar before a band: at 1 to 3 of the quarter-end reports' shared counter the band is
// filled with the setting's colour (PRLIM buffer), at 4 to 6 not; the counter runs 1..6 and is never
// reset.
void QuarterBar(report::Report& r, const char* band);

// The smoke run's cases: the fourth quarter of the demonstration year.
std::function<void()> SmokeFICAEndofQuarter(const std::string& filesFolder, std::string& error);
std::function<void()> SmokeLocalEndOfQuarter(const std::string& filesFolder, std::string& error);

// ---- the local report --------------------------------------------------------------------------

// Whether a locality is named by the setting's localities text (ids or names separated by commas;
// blank names every locality): an item equal to the id or to the name, letter case aside.
bool LocalityNamed(const std::string& text, const std::string& id, const std::string& name);

}  // namespace cvnpr
