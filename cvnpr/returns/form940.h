// Form 940, the employer's annual federal unemployment (FUTA) return: its figures (one set per
// process, shared by the worksheet and the printing), the Schedule A list of credit reduction states,
// the computation from payroll, the line arithmetic, the IRS mailing address and the "940" section of
// "forms.ini". The worksheet window, the printed form and the blank-form menu are in form940_*.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cvnpr/returns/editions.h"
#include "cvnpr/returns/returns.h"
#include "platform/rt/decimal.h"

namespace cvnpr {

// The Form 940 figures beside the employer header and designee the return worksheets share
// (ReturnFigures(), returns.h). Marks hold "X" or blank; amounts keep two decimals.
struct Form940Figures {
  std::string AMENDEDRETURN, MODSUCCESSOREMPLOYER, MODNOPAYMENTS, MODFINAL;
  std::string PART1STATE, PART1B, PART2;
  rt::Decimal TOTALPAYMENTS, EXEMPTPAYMENTS;                           // 3, 4
  std::string PART2_4A, PART2_4B, PART2_4C, PART2_4D, PART2_4E;
  rt::Decimal PAYMENTSOVER7000, TOTALEXEMPT, TOTALTAXABLE;             // 5, 6, 7
  rt::Decimal TOTALTAXABLEB, TOTALTAXABLEC, TOTALTAXABLED, TOTALTAXABLEE;
  rt::Decimal GROSSFUTA, PART3_9, PART3_10, PART3_11;                  // 8, 9, 10, 11
  rt::Decimal TOTALFUTATAX, TOTALFUTADEPOSITED, BALANCEDUE, OVERPAYMENT;   // 12 to 15
  std::string APPLY_REFUND;                                            // "A", "R" or blank
  // Editions from 2025 on: the refund by direct deposit (15c to 15e) and the aggregate filers' box ("A"
  // section 3504 agent, "C" certified professional employer organization, "O" other third party).
  std::string ROUTING, ACCOUNTTYPE, ACCOUNT, AGGREGATEFILER;           // ACCOUNTTYPE "C" or "S"
  rt::Decimal Q1LIABILITY, Q2LIABILITY, Q3LIABILITY, Q4LIABILITY, TOTALLIABILITY;   // 16a-d, 17
  std::string PART7_NAME, PART7_TITLE, PART7_PHONE;
  long PART7_DATE = 0;
  rt::Decimal TOTALCREDITREDUCTION;
  std::string CALENDARYEAR;   // the year printed; set by the worksheet's print button only
};
Form940Figures& Form940();

// One row of Schedule A.
struct CreditReductionRow {
  std::uint8_t RQTAGGED = 0;
  long RQTAGGEDICON = 1;   // 1 "~Checkoff.ico", 2 "~Checkon.ico"
  std::string RQSTATEID;
  rt::Decimal RQTAXABLEWAGES, RQREDUCTIONRATE, RQREDUCTIONAMOUNT;
};
// The 53 rows in Schedule A's order (the states, DC, PR, VI), one list per process.
std::vector<CreditReductionRow>& CreditReductionQ();
const std::vector<std::string>& CreditReductionStates();
// The full name of a Schedule A state ("District of Columbia"; blank for VI).
std::string CreditReductionStateName(const std::string& state);

// The published FUTA credit reductions of a year (state -> rate); none when the company keeps no
// rates for the year. The published years the program knows are added to the company first.
std::optional<std::map<std::string, rt::Decimal>> CreditReductionRates(int year);
bool AddCreditReductionYears();
std::string NoCreditReductionText(int year);
inline constexpr const char* kNoCreditReductionTitle = "No Credit Reduction Rates for the Year";

// The demonstration company's own rows of the year (its four unemployment states, none reduced).
bool AddDemoYearCreditReductions(int year);

// Empties the list and adds the 53 rows with the year's rates (0 where the year has none).
void BuildCreditReductionQ(const std::map<std::string, rt::Decimal>& rates);

// One employee's FUTA taxable wages of each quarter: the quarter's wages (federal gross less the
// FUTA-exempt deductions) within what the wage base leaves after the earlier quarters; a negative
// quarter counts unchanged and leaves more of the base.
std::array<rt::Decimal, 4> FutaTaxableByQuarter(const std::array<rt::Decimal, 4>& wages, const rt::Decimal& base);

// Computes the return of the year from payroll (lines 3, 4, 5, 7, 13, 16a to 16c, the split figures,
// Schedule A and line 11), then the line arithmetic. Line 3 holds the gross pay and the employer's
// payments outside it (deduction matches, untaxed employer fringes); line 4 the FUTA-exempt
// deductions and those employer payments. A year without federal figures or credit
// reduction rates sets every computed figure to 0 and answers false with the message and its title.
bool Calc940FromPayroll(int year, std::string* title = nullptr, std::string* text = nullptr);
// The line arithmetic: lines 6, 7, 8, 11, 12, 14, 15, 17 (equal to line 12) and 16d (line 17 less
// 16a to 16c). Line 8 takes the year's net FUTA rate.
void Calc940Lines();
// The net FUTA rate of the year last computed (a fraction; 0.006 unless the year's setup says else).
rt::Decimal Form940NetRate();
// The overpayment choice applies (line 13 above line 12).
bool Form940Overpaid();
// Sum of the rows' credit reductions into TOTALCREDITREDUCTION.
void TotalCreditReductions();

struct IrsAddress {
  std::string line1, line2, line3, city, state, zip;
};
// By the employer's state and the payment choice, on the layout of the years before 2025, or on the
// "Where to file" table of the year's edition.
IrsAddress Form940MailingAddress(const std::string& state, bool withPayment);
IrsAddress Form940MailingAddress(const std::string& state, bool withPayment, int year);
// What the edition's own rules refuse before printing ("" when nothing): a year without an edition, a
// refund without its bank details or with a routing or account number that is not digits.
std::string Refuse940Entries(int year);

// "forms.ini" in the data folder, section "940".
bool Save940Figures(int year);
// Reads the figures back; the year into `year` when stored. Then the line arithmetic.
void Restore940Figures(int& year);
std::string Forms940IniFile();

// The worksheet's figures as the smoke run keeps them: "year", "edition" and every line under its
// number, with Schedule A by state (each row on one line).
FiguresJson Form940FiguresJson(int year);
// The revision of the layout printed for years before 2025.
inline constexpr const char* kForm940Edition = "2024";

// The smoke run's case: the demonstration year's return, its figures in "Form940-<year>.json".
std::function<void()> SmokePrint940(const std::string& filesFolder, std::string& error);

// The procedures.
void Update940Limits();
void UpdateCreditReductionQ();
void Print940();
void Print940EZ();
void Temp940Menu();

}  // namespace cvnpr
