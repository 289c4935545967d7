// Form 944, the employer's annual federal tax return: its worksheet (Update944Limits), the figures
// computed from the year's payroll, the line arithmetic, the IRS mailing address, the "944" section of
// "forms.ini" and the printed return with its 944-V voucher (Print944).
//
// The worksheet's figures are module values, one set per process (Form944()): the worksheet fills
// them and Print944 prints them. Rates and the Social Security wage base are those of the return's
// year in the company's federal setup (PRFEDYEAR); a year without setup is refused, never figured
// with another year's rates.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cvnpr/returns/editions.h"
#include "cvnpr/returns/returns.h"
#include "platform/rt/decimal.h"

namespace cvnpr {

// The revision of the layout printed for years before 2024.
inline constexpr const char* kForm944Edition = "2015";

// The figures of Form 944 beside the header, year, closed-business, designee and signer values the
// return worksheets share (ReturnFigures(), returns.h).
struct Form944Figures {
  // lines 1 to 8
  ReturnAmount MOD944_1{}, MOD944_2{};
  rt::FString<1> MOD944_3;                          // "X" checked; "0" or blank unchecked
  ReturnAmount MOD944_4A1{}, MOD944_4A2{}, MOD944_4B1{}, MOD944_4B2{}, MOD944_4C1{}, MOD944_4C2{}, MOD944_4D1{}, MOD944_4D2{};
  ReturnAmount MOD944_4E{}, MOD944_5{}, MOD944_6{}, MOD944_7{};
  ReturnAmount MOD944_8{};                          // the deposits, whatever line the edition prints them at
  // Editions from 2024 on: the research credit (Form 8974) and the total after it, which the deposits,
  // the balance, the overpayment and the months answer for (on the 2015 layout the credit is 0 and the
  // total is line 7).
  ReturnAmount MOD944_CREDIT{}, MOD944_TOTAL{};
  // Editions from 2025 on: the refund by direct deposit (12c to 12e) and the aggregate filer box ("A"
  // section 3504 agent, "C" certified professional employer organization, "O" other third party).
  rt::FString<9> MOD944_ROUTING;
  rt::FString<1> MOD944_ACCOUNTTYPE;                // "C" checking, "S" savings
  rt::FString<17> MOD944_ACCOUNT;
  rt::FString<1> AGGREGATEFILER;
  ReturnAmount MOD944_9A{}, MOD944_9B{}, MOD944_10{};     // reserved on the form: kept, never shown or printed
  // lines 11 to 13
  ReturnAmount MOD944_11{}, MOD944_12{};
  rt::FString<1> MOD944_12CHECK;                    // "A" apply, "S" refund, blank not chosen
  rt::FString<1> MOD944_12APPLY, MOD944_12REFUND;   // the marks printed in line 12's boxes
  std::array<ReturnAmount, 12> MOD944_13{};         // 13a (January) .. 13l (December)
  ReturnAmount MOD944_13M{};
  // the signer's title of this return (the name is the worksheets' shared one)
  rt::FString<50> PRINTEDTITLE;

  // kept only in forms.ini
  rt::FString<5> stateCode;
  rt::FString<2> line14State;
  rt::FString<1> line14Mark1, line14Mark2;

  // set when printing
  std::array<std::string, 9> TAXID{};               // the digits of the identification number
  std::string LESSTHAN2500, MONTHLY, DESIGNEENO;
  std::array<std::string, 5> DP{};                  // the designee's PIN, one character a box

  // The edition of the year last figured (none: the company holds no edition of the form for it).
  std::optional<Form944Edition> edition;
};

// The process's one set of figures.
Form944Figures& Form944();

// The mailing address of the return: three lines, and the same split for an envelope.
struct Form944Address {
  std::string line1, line2, line3, city, state, zip;
};
// By the employer's state (letter case ignored) and whether a payment goes with the return, on the
// "Where to file" table of the 2015 layout, or of the year's edition.
Form944Address Form944MailingAddress(const std::string& state, bool withPayment);
Form944Address Form944MailingAddress(const std::string& state, bool withPayment, int year);

// The rates of lines 4a to 4d (fractions: 0.124 is 12.4 percent) and the Social Security wage base of
// a year (0: no base), from its federal setup.
struct Form944Rates {
  rt::Decimal ss, mc, addMc, ssBase;
  rt::Decimal addMcThreshold;   // the year's Medicare wages above it owe the additional tax (0: none)
  rt::Decimal ssEmployee, mcEmployee;   // the employee's halves of ss and mc
};
Form944Rates Form944RatesOf(const ReturnRates& r);

// The line arithmetic: column 2 of 4a to 4d at the year's rates, 4e, 5, 7, the total after the
// research credit (none on an edition without the credit line), 11 or 12, and 13m.
void Calc944Lines(Form944Figures& f, const Form944Rates& r);
// What the edition's own rules refuse before printing ("" when nothing): a year without an edition, a
// research credit below 0 or above the employer's share of Social Security and Medicare tax, a refund without its
// bank details or with a routing or account number that is not digits.
std::string Refuse944Entries(const Form944Figures& f, int year);
// The tax the deposits and the months answer for: the total after the credit on an edition with the
// credit line, line 7 otherwise.
rt::Decimal Form944Total(const Form944Figures& f);
// "Line 9 is $2,500 or more ..." and the like: the deposit check's message on the edition's lines.
std::string Form944TotalsText(const Form944Figures& f);
// Lines 1 to 4 from the employees' yearly figures; 13a to 13m from the paid paychecks of `year`, each
// payday's liability as `PaydayLiabilities` figures it over the year, and line 6 the fractions of cents
// of the employee's share withheld on them (`EmployeeFractionsOfCents`). Opens the tables it reads; the
// months are cleared first.
void Calc944FromPayroll(Form944Figures& f, std::uint16_t year, const Form944Rates& r);

// The worksheet's opening without its window: the 944's figures cleared but the signer's title, the
// shared closed-business entries cleared (the designee, the signer's name and the different-address
// mark kept); the header, the signer's phone and the line-14 state from the company record; the year
// by `today` (October to December: its year, else the year before); the date signed.
void Open944Figures(Form944Figures& f, long today);
// The year's rates from its federal setup, the lines from payroll and the line arithmetic; none (and
// every line at 0) when the year has no federal setup.
std::optional<Form944Rates> Figure944(Form944Figures& f);

// Writes section "944" of forms.ini; reads it back (all but the reserved line 10). The shared values
// are ReturnFigures().
void Save944Figures(const Form944Figures& f, const std::string& file);
void Restore944Figures(Form944Figures& f, const std::string& file);

// The nine identification-number boxes: the digits of the id in order, other characters skipped.
std::array<std::string, 9> Form944TaxIdBoxes(const std::string& employerId);
// The marks the printed return computes: line 3, the deposit-schedule marks, the designee marks and
// PIN boxes (an unchecked designee box blanks the shared designee entries as well).
void Form944PrintMarks(Form944Figures& f);

// The worksheet figures as the smoke run keeps them: "year", "edition" and each line under its number
// on the form (a line of two columns as {"1", "2"}).
FiguresJson Form944FiguresJson(const Form944Figures& f);

// The worksheet window and the printed return (exported procedures).
void Update944Limits();
void Print944();

// The smoke run's case: the return for the demonstration year, its figures as "Form944-<year>.json" in
// the files folder.
std::function<void()> SmokeForm944(const std::string& filesFolder, std::string& error);

}  // namespace cvnpr
