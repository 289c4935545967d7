// The railroad employer's returns: Form CT-1 with its month and day liabilities (the CT-1 working
// set and its four computations), the CT-1 set-up window and its liability editor, and the printed
// Form CT-1 pages and Form 945-A pages.
//
// The working set is module-wide: one copy per process, shared by the set-up window, the liability
// editor and the form reports, all on the thread that opened the window. Rates and compensation bases
// are those of the return's year in the company's setup: tier I and Medicare from the year's federal
// figures (PRFEDYEAR), tier II from the year's railroad figures (PRRRYEAR). A year without either is
// refused, never figured with another year's rates.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"
#include "platform/rt/strings.h"

namespace cvnpr {

using RailroadAmount = rt::PDecimal<15, 2>;

// ---- the year's rates and bases ------------------------------------------------------------------

// The figures of the return's compensation lines, by item (the printed line number is the edition's,
// CT1Edition::itemLine): 0 tier I employer, 1 tier I employer Medicare, 2 tier II employer, 3 tier I
// employee, 4 tier I employee Medicare, 5 tier II employee, 6 to 9 the four tier I sick-pay lines (in
// that order), 10 the employee's Additional Medicare Tax on compensation other than sick pay, 11 the
// Additional Medicare Tax on sick pay.
inline constexpr int kCT1Items = 12;
inline constexpr int kCT1AddMedicare = 10, kCT1AddMedicareSick = 11;

// The rate (percent, 6.200 is 6.2 per cent) and the per-employee compensation cap (0: none) of each
// item of Form CT-1, for one year; the Additional Medicare items carry the year's additional rate and
// `addMcThreshold` its threshold (0: none that year).
struct CT1Rates {
  std::uint16_t year = 0;
  std::array<rt::Decimal, kCT1Items> rate{};
  std::array<rt::Decimal, kCT1Items> cap{};   // items 0 to 5 capped; the others never (0)
  rt::Decimal addMcThreshold;
};

// The layouts of Form CT-1 this program prints.
enum class CT1Layout {
  Before2013,   // lines 1 to 10, 11 total, 12 adjustments (sick pay, fractions, other), 13 to 16
  Since2013,    // lines 1 to 12 (6 and 12 the Additional Medicare Tax), 13 total, 14 adjustments
                // (fractions, other), 15 total after adjustments, 16 deposits, 17 balance, 18 overpayment
};
// A Form CT-1 edition: its revision (the form's year), layout, report and the numbers its lines carry.
struct CT1Edition {
  std::string revision;
  CT1Layout layout = CT1Layout::Before2013;
  const char* report = "P114$REPORT";
  std::array<int, kCT1Items> itemLine{};   // 0: the item has no line on this edition
  int total = 11, adjustments = 12, afterAdjustments = 13, deposits = 14, balance = 15, overpayment = 16;
};
// The edition of Form CT-1 for a year (the company's PRFORMREV row "CT-1"): none when the company
// holds no revision for the year or one this program does not print.
std::optional<CT1Edition> CT1EditionOf(int year);
// Shows "No Form Edition for the Year" and answers false when the year has no edition.
bool CT1EditionOk(int year);

// The year's railroad figures (PRRRYEAR row); none when the company keeps no row for it. The published
// years the program knows are added to the company first when missing (AddRailroadYears).
struct RailroadYear {
  std::uint16_t year = 0;
  rt::Decimal T2EmployeeRate, T2EmployerRate, T2EmployeeLimit, T2EmployerLimit;
};
std::optional<RailroadYear> RailroadYearFigures(int year);
// Adds every published year the program knows that the company's table lacks; a year the company
// keeps is left as it is. False when an add failed.
bool AddRailroadYears();

// The ten lines' rates and caps of a year: tier I employer at the year's employer Social Security
// rate, tier I employee at the employee rate (4.2 per cent in 2011 and 2012), both up to the Social
// Security base; Medicare at the year's rate and base; tier II at the year's railroad figures. None
// when the year lacks federal or railroad figures.
std::optional<CT1Rates> CT1RatesOf(int year);
// The message refusing a year without railroad figures, and its title.
std::string NoRailroadYearText(int year);
inline constexpr const char* kNoRailroadYearTitle = "No Railroad Setup for the Year";

// Whether the company is a railroad employer (SYS:PayrollType not 0), and the refusal of the railroad
// procedures for one that is not.
bool IsRailroadEmployer();
inline constexpr const char* kNotRailroadTitle = "Not a Railroad Employer";
inline constexpr const char* kNotRailroadText =
    "This company is not set up as a railroad employer.|Railroad forms are printed only for a railroad "
    "employer's payroll.";
// Shows the refusal and answers false when the company is not a railroad employer.
bool RailroadEmployerOk();

// The note of a railroad form that printed nothing: title "Nothing to Print...", its text by the number
// of company rows ("Your Limits have excluded the one record!").
inline constexpr const char* kRailroadNothingTitle = "Nothing to Print...";
std::string RailroadNothingText();

// ---- the CT-1 working set ------------------------------------------------------------------------

struct CT1MonthRow {
  rt::FString<10> month;
  RailroadAmount amount{};
};
struct CT1DayRow {
  std::uint8_t day = 0;
  RailroadAmount amount{};
};

struct CT1WorkingSet {
  // header, designee and signature
  rt::FString<40> MODCOMPANYNAME;
  rt::FString<20> MODEMPLOYERID;
  rt::FString<50> MODADDRESS;
  rt::FString<20> MODRRBNUMBER;
  rt::FString<50> MODCITYSTATEZIP;
  std::uint16_t MODYEAR = 0;
  rt::FString<1> MODFINALRETURN;
  std::uint8_t MODCT1THIRDPARTY = 0;
  rt::FString<50> MODCT1DESIGNEENAME;
  rt::FString<15> MODCT1DESIGNEEPHONE;
  rt::FString<5> MODCT1DESIGNEEPIN;
  rt::FString<50> MODCT1NAME;
  rt::FString<40> MODCT1TITLE;
  long MODCT1DATE = 0;

  // the return's lines: compensation and tax of each item (index 0 is line 1; see kCT1Items)
  std::array<RailroadAmount, kCT1Items> comp{}, tax{};
  // the Additional Medicare Tax posting withheld in the year (the yearly figures' user amount): the tax
  // of the Additional Medicare items together
  RailroadAmount addMcWithheld{};
  RailroadAmount MODCT1LINE11{};
  RailroadAmount MODCT1LINE12SICK{}, MODCT1LINE12FRACTIONS{}, MODCT1LINE12OTHER{}, MODCT1LINE12TOTAL{};
  RailroadAmount MODCT1LINE13{};
  RailroadAmount MODCT1TOTALLIABILITY{};   // line 14
  rt::FString<1> MODCT1LINE14TYPE;         // "S" semiweekly, "M" monthly
  RailroadAmount MODCT1LINE15{}, MODCT1LINE16{};
  rt::FString<1> MODCT1LINE16APPLY, MODCT1LINE16REFUND;

  // the liability tables: the months of each quarter (MQ1..MQ4) and the days of each month (DQ1..DQ12)
  std::array<std::vector<CT1MonthRow>, 4> MQ;
  std::array<std::vector<CT1DayRow>, 12> DQ;
  std::array<RailroadAmount, 12> monthTotal{};   // MODCT1JANTOTAL .. MODCT1DECTOTAL
  std::array<RailroadAmount, 4> quarterTotal{};  // MODCT1Q1TOTAL .. MODCT1Q4TOTAL

  // the liability editor's exchange values
  rt::FString<10> MODDAYMONTH;
  RailroadAmount MODTAXAMOUNT{};

  // the rates the lines were figured at (those of MODYEAR; all 0 when the year was refused)
  CT1Rates rates;
  bool yearRefused = false;
};

// The process's one working set.
CT1WorkingSet& CT1();

// "January" .. "December".
const char* CT1MonthName(int month);
// The rows of February's table: 29, whatever the year.
int CT1DaysInMonth(int month);

// Empties the sixteen liability tables and refills their rows (month names; days 1 to 31, 30 or 29),
// every amount 0.
void RebuildCT1Tables(CT1WorkingSet& w);

// Rebuilds lines 1 to 11 and every liability figure for the year MODYEAR from the employees' yearly
// figures (PRPRIOR) and the paid paychecks of the year (opens the tables it reads). Takes the year's
// rates first; a year without them leaves every line and liability at 0, sets yearRefused and answers
// false.
bool ComputeCT1Liability(CT1WorkingSet& w);
// Month totals from the day tables; the year's total from the month totals.
void SumCT1MonthlyLiability(CT1WorkingSet& w);
// Quarter totals from the month tables; the year's total from the quarter totals.
void SumCT1QuarterLiability(CT1WorkingSet& w);
// Taxes of the items at the rates (the Additional Medicare Tax on compensation: what was withheld less
// the sick-pay item's tax), lines 11, 12, 13, 15 and 16.
void ComputeCT1Lines(CT1WorkingSet& w);

// Fills the header from the first SYSTEMS row, the signer and year from the PRLIMITS buffer, the
// date from `today`, the deposit schedule "S"; rebuilds the tables and computes as the set-up window
// does when it opens. Answers what ComputeCT1Liability answered.
bool OpenCT1WorkingSet(CT1WorkingSet& w, long today);

// The rate printed beside a line of Form CT-1: per cent with one decimal, Medicare lines (2, 5, 8, 10)
// with two ("6.2%", "1.45%", "13.1%").
std::string CT1RateText(int line, const rt::Decimal& rate);
// The designee marks of page 1: "X" in Yes when a designee may discuss the return, else in No; the
// PIN's characters one per box.
struct CT1DesigneeMarks {
  std::string yes, no;
  std::array<std::string, 5> pin{};
};
CT1DesigneeMarks CT1DesigneeMarksOf(const CT1WorkingSet& w);

// ---- procedures ------------------------------------------------------------------------------------

void UpdateCT1Limits();
void EditDailyTaxCT1();
void PrintCT1();
void PrintCT1_2();
void Print945A1();
void Print945A2();

}  // namespace cvnpr
