// Form 941, the employer's quarterly federal tax return, with Schedule B and the 941-V voucher: the
// worksheet's figures (one set per process, printed by Print941), their computation from payroll,
// the line arithmetic, the deposit checks, the agency's mailing address and section "941" of
// "forms.ini".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cvnpr/returns/editions.h"
#include "cvnpr/returns/returns.h"
#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"

// The worksheet "941 Form Setup" (the quarter-end setting in the PRLIMITS buffer).
void Update941Limits();
// The return from the figures as they stand (REPORTFILTER "VoucherOnly": the blank voucher alone).
void Print941();
// The day editor of Schedule B: the day and amount in Form941().MODDAY / MODTAXAMOUNT.
void EditDailyTax();

namespace cvnpr {

// The revision of the layout printed for years before 2024.
inline constexpr const char* kForm941Edition = "Rev. January 2016";

// One day of a Schedule B month list.
struct ScheduleBDay {
  std::uint8_t day = 0;
  ReturnAmount amount;
};
using ScheduleBMonth = std::array<ScheduleBDay, 31>;

struct Form941Figures {
  std::uint8_t MODQUARTER = 0;
  std::uint32_t MOD941_1 = 0;
  ReturnAmount MOD941_2, MOD941_3;
  rt::FString<1> MOD941_4;
  ReturnAmount MOD941_5A1, MOD941_5A2, MOD941_5B1, MOD941_5B2, MOD941_5C1, MOD941_5C2, MOD941_5D1, MOD941_5D2;
  ReturnAmount MOD941_5E, MOD941_5F, MOD941_6;
  rt::PDecimal<5, 2> MOD941_7;            // fractions of cents: -999.99 to 999.99
  ReturnAmount MOD941_8, MOD941_9, MOD941_10, MOD941_11, MOD941_12, MOD941_13;
  rt::FString<1> MOD941_13CHECK;          // "A" apply to the next return, "S" send a refund
  // Editions from 2024 on: the research credit (Form 8974) and the total after it, which the
  // deposits, the balance due, the overpayment and the liabilities answer for. MOD941_11 stays the
  // deposits, MOD941_12 the balance due and MOD941_13 the overpayment whatever numbers they print at.
  ReturnAmount MOD941_CREDIT, MOD941_TOTAL;
  // The 2026 edition's direct-deposit refund (15c to 15e) and its aggregate filer box ("A" section
  // 3504 agent, "C" certified professional employer organization, "O" other third party).
  rt::FString<9> MOD941_ROUTING;
  rt::FString<1> MOD941_ACCOUNTTYPE;      // "C" checking, "S" savings
  rt::FString<17> MOD941_ACCOUNT;
  rt::FString<1> AGGREGATEFILER;
  rt::FString<1> DEPOSITSCHEDULE;         // "L" less than $2,500, "M" monthly, "S" semiweekly
  ReturnAmount MOD941_14_1, MOD941_14_2, MOD941_14_3, MOD941_14T;
  rt::FString<1> MODSEASONALEMPLOYER;
  long quarterEnd = 0;                    // set when the return prints; kept in forms.ini only
  rt::FString<5> ModStateCode;            // carried in forms.ini, never shown or printed
  rt::FString<1> ModDifferentAddress, Mod941_14;
  ScheduleBMonth LISTA, LISTB, LISTC;     // Schedule B: the first, second and third month
  ReturnAmount MODATOTAL, MODBTOTAL, MODCTOTAL, MODABCTOTAL;
  // the day editor
  std::uint8_t MODDAY = 0;
  ReturnAmount MODTAXAMOUNT;
  // prepared for the report
  std::array<rt::FString<1>, 9> TAXID;
  rt::FString<1> Q1CHECK, Q2CHECK, Q3CHECK, Q4CHECK, MOD941_13APPLY, MOD941_13REFUND;

  // The setting's "Include Tax Deferred Deductions in Gross", taken when the worksheet opens.
  std::uint8_t includeTaxDeferred = 0;
  // What the last computation from payroll found beside the lines (not printed, not kept):
  long checks = 0;                        // paid paychecks of the quarter (employee-checks)
  rt::Decimal priorQuarterLiability;      // the liabilities of the quarter before
  // The year whose rates the line arithmetic uses, and whether it has federal figures.
  int ratesYear = -1;
  bool ratesKnown = false;
  rt::Decimal ssRate, mcRate, addRate;
  // The edition of that year (none: the company holds no edition of Form 941 the program prints).
  std::optional<Form941Edition> edition;
};
Form941Figures& Form941();

// Clears the figures as the worksheet does when it opens: every value blank or 0 except the shared
// designee values and the signer's name and title; the month lists rebuilt with days 1 to 31 at 0;
// the overpayment choice "A" and the deposit schedule "S".
void Clear941Figures();

// The quarter's figures from payroll (lines 1 to 4, column 1 of 5a, 5c, 5d, 5e, 5f, 6, 9, the month
// liabilities and every Schedule B day); false when the year has no federal figures (the figures are
// then left cleared). The progress callback hears 0..100.
bool Calc941FromPayroll(const std::function<void(int percent)>& progress = {});
// Settles the rates of MODYEAR for the line arithmetic; false when the year has no federal figures.
bool Settle941Rates();
// The line arithmetic: column 2 of 5a to 5d, 5e, 6, 10, the month total, 12 and 13.
void Calc941Lines();
// The month total for the monthly and less-than schedules, then the line arithmetic.
void Refresh941Liabilities();
// The three month totals and the quarter's.
void Sum941ScheduleB();
// The caption of the Schedule B tab: "ScheduleB - Daily Tax Liability" and the total when not 0.
std::string ScheduleBCaption();
// The rate prompt of lines 5a and 5b: "x .124 =" (".104" where the year's employee rate was cut).
std::string SocialSecurityRatePrompt();
// The prompt of line 1 for a quarter.
std::string Line1Prompt(int quarter);
// Whether a day exists in the month of the quarter's list (1..3) of the worksheet's year.
bool ScheduleBDayExists(int monthOfQuarter, int day);

// The agency's mailing address for a state and the payment choice (0 without, 1 with a payment), by
// the "Where to file" table of the worksheet year's edition (the January 2016 table without one).
MailingAddress MailingAddressFor(const std::string& state, int withPayment);
// The envelope request handed to the envelope service in REPORTFILTER.
std::string EnvelopeRequest(const MailingAddress& a);

// The deposit check before the return prints.
struct DepositCheck {
  enum Kind { Fine, Difference, TooLarge, NotLessThan } kind = Fine;
  rt::Decimal difference;   // liabilities - line 10
  std::string text;         // the message shown
};
// The quarter-end date of the worksheet's quarter and year (0 outside quarters 1 to 4).
long QuarterEndDate(int quarter, int year);
DepositCheck Check941Deposits();
// A difference that "Proceed" may put on line 7: no larger than a fraction of a cent per paycheck of
// the quarter, and line 7 stays within its range.
bool FractionsOfCentsCover(const rt::Decimal& difference);
// The first line that is negative and must not print ("" when none): a quarter whose voids took out
// more than it held.
std::string Negative941Line();
// What the edition's own rules refuse before printing ("" when nothing): a year without an edition,
// a research credit above the employer's Social Security share or below 0, a refund without its
// bank details or with a routing or account number that is not digits.
std::string Refuse941Entries();

// The values the printed return needs beside the lines: the quarter-end date, the identification
// number's nine boxes, the quarter's box; for a semiweekly depositor Schedule B totalled and the month
// liabilities 0 (Schedule B carries them).
void Prepare941ForPrint();

// Section "941" of forms.ini.
bool Save941Figures();
void Restore941Figures();   // without the question: reads every key back and totals Schedule B

// The figures as the smoke run keeps them ("Form941-<year>Q<n>.json").
FiguresJson Form941Json();
std::string Form941JsonName();

// The smoke run's case of a quarter (1 to 4): the worksheet's figures for that quarter of the
// demonstration year, written to the files folder, and the return printed from them.
std::function<void()> SmokeForm941(int quarter, const std::string& filesFolder, std::string& error);

}  // namespace cvnpr
