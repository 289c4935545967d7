// The pieces the federal return worksheets (Forms 941, 944 and 940) share: the employer header, the
// designee and signer values (one set per process, the same variables in every worksheet), a paid
// paycheck's tax liability, the year's federal rates and wage bases, the "forms.ini" file and the
// worksheet figures file the smoke run keeps.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/quarter/quarter_data.h"
#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"

namespace report {
class Report;
}

namespace cvnpr {

using ReturnAmount = rt::PDecimal<15, 2>;

// The values the three worksheets share. Each worksheet refills the header from the company record
// when it opens; the designee values and the signer's name and title keep what the last worksheet left.
struct ReturnCommon {
  rt::FString<40> MODCOMPANYNAME, MODTRADENAME;
  rt::FString<50> MODADDRESS, MODADDRESS2;
  rt::FString<30> MODCITY;
  rt::FString<2> MODSTATE;
  rt::FString<10> MODZIP;
  rt::FString<20> MODEMPLOYERID;
  std::uint16_t MODYEAR = 0;
  rt::FString<1> MODDIFFERENTADDRESS;    // "X": the address differs from the last return's
  rt::FString<1> MODNOMORERETURNS;       // "X": the business has closed
  long MODFINALWAGEDATE = 0;             // date final wages were paid
  rt::FString<1> THIRDPARTYYES;          // "X": a designee may discuss the return
  rt::FString<50> DESIGNEENAME;
  rt::FString<14> DESIGNEEPHONE;
  rt::FString<5> DESIGNEEPIN;
  rt::FString<100> PRINTEDNAMETITLE;     // the signer's name
  rt::FString<40> SIGNERTITLE;
  long DATESIGNED = 0;
  rt::FString<14> SIGNERPHONE;
};
ReturnCommon& ReturnFigures();

// Copies the company record (the first SYSTEMS row; opened and closed here when it is not open) into
// the header: name, address lines, city, state, ZIP code, identification number; the trade name is
// blanked. Answers the company phone (blank without a record).
std::string FillReturnHeader();
// Sets the header's report values: MODCOMPANYNAME, MODTRADENAME, MODADDRESS, MODADDRESS2, MODCITY,
// MODSTATE, MODZIP and MODEMPLOYERID.
void PrintReturnHeader(report::Report& r);

// The digits of an identification number typed with any separators, in order ("12-3456789" gives
// "123456789").
std::string EmployerIdDigits(const std::string& typed);

// The bank details of a refund paid by direct deposit (the return's `line` "15" or "12", its entries
// c to e): "" when they are whole and sound, else the message that names the entry at fault. The
// routing number and account number come without their blanks; the account type "C" or "S".
std::string RefuseRefundAccount(const std::string& line, const std::string& routing, const std::string& accountType,
                                const std::string& account);

// The tax liability of the paycheck in the PRTR buffer as the ledger keeps it: income tax withheld and
// both halves of Social Security and Medicare (PRTR:Federal + SSWithheld + SSAccrued + MCWithheld +
// MCAccrued, the employer's halves as posting figured them on the check).
rt::Decimal PaycheckLiability();
// Whether the paycheck in the PRTR buffer counts for a return: paid (a paycheck still being printed
// is not), with a check date. A void and its reversal both count, so they cancel.
bool PaycheckCounts();

// The rates a return multiplies by for a year, as fractions (0.124 for 12.4 percent), from the year's
// federal figures: Social Security both halves, Medicare both halves, the additional Medicare rate.
struct ReturnRates {
  rt::Decimal socialSecurity, medicare, additionalMedicare;
  rt::Decimal employeeSocialSecurity, employeeMedicare;   // the employee's halves alone
  FederalYear year;
};
std::optional<ReturnRates> ReturnRatesOf(int year);

// What a return reads of a paid paycheck (the PRTR buffer's, `PaycheckOf`): its date, the income tax,
// Social Security and Medicare (with the additional Medicare) withheld, and its Social Security and
// Medicare wages.
struct ReturnPaycheck {
  long checkDate = 0;
  rt::Decimal federal, ssWithheld, mcWithheld, ssWages, mcWages;
};
ReturnPaycheck PaycheckOf();
// The rates of a return's column 2 (both halves) and the employee's halves, as fractions.
struct ShareRates {
  rt::Decimal ss, ssEmployee, mc, mcEmployee;
};
ShareRates ShareRatesOf(const ReturnRates& r);
// The tax liability of each payday of a return's period (a quarter, or the year for Form 944), by check
// date: the income tax and the employee's Social Security and Medicare withheld on that day's checks,
// and the employer's halves figured over the period's wages so far, to the cent:
//   employer(W) = round(W x both halves' rate) - round(W x employee's rate),
//   the day's share = employer(wages paid through the day) - employer(wages paid before it).
// The days so add up exactly to the employer's half of the return's lines 5a to 5c (column 2 less the
// employee's halves) figured on the period's wages, and the liabilities to the return's total. The
// ledger's per-check accruals (PRTR:SSAccrued, MCAccrued) are not read.
std::map<long, rt::Decimal> PaydayLiabilities(const std::vector<ReturnPaycheck>& checks, const ShareRates& r);
// The fractions of cents of the employee's share (Form 941 line 7, Form 944 line 6): the Social Security
// and Medicare withheld on the period's paychecks less the employee's halves the return figures on its
// wages, each line rounded to the cent: Social Security wages and tips at the employee's rate, Medicare
// wages at the employee's, and the additional Medicare (all the employee's) as its line has it.
rt::Decimal EmployeeFractionsOfCents(const rt::Decimal& withheld, const rt::Decimal& ssWages,
                                     const rt::Decimal& ssTips, const rt::Decimal& mcWages,
                                     const rt::Decimal& additionalTax, const ShareRates& r);
// The rate as the form prints it beside a line: ".124", ".029", ".009".
std::string ReturnRateText(const rt::Decimal& fraction);

// "forms.ini" in the data folder.
std::string FormsIniFile();
// Writes the keys of a section in order; false (the file error kept) when a write failed.
bool WriteFormsSection(const std::string& section, const std::vector<std::pair<std::string, std::string>>& keys);
// An amount as the file keeps it: plain decimal text with two places ("1234.50", "-3.00").
std::string FormsAmount(const rt::Decimal& v);
rt::Decimal FormsAmountOf(const std::string& text);   // 0 for blank or unreadable text

// The figures of a worksheet as the smoke run keeps them: a JSON object whose keys keep the order
// they were added in. Amounts are numbers with two decimals.
class FiguresJson {
 public:
  FiguresJson& text(const std::string& key, const std::string& value);
  FiguresJson& number(const std::string& key, long long value);
  FiguresJson& amount(const std::string& key, const rt::Decimal& value, int places = 2);
  FiguresJson& flag(const std::string& key, bool value);   // true or false
  FiguresJson& object(const std::string& key, const FiguresJson& value);
  // An object written on one line: {"a": 1, "b": 2}.
  FiguresJson& row(const std::string& key, const FiguresJson& value);
  std::string dump(int indent = 0) const;
  std::string line() const;
  // Writes the whole file or nothing (owner-only); false with `error` set.
  bool write(const std::string& path, std::string& error) const;

 private:
  std::vector<std::pair<std::string, std::string>> items_;   // key and its JSON text
};

}  // namespace cvnpr
