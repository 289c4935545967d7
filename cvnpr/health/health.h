// Health coverage reporting: the per-employee figures of Forms 1095-B and 1095-C, the employer's
// Form 1094-C data (record 1 of PRINSURE), the coverage providers and the other members of an
// aggregated group (PRALE), the window that keeps them and the four printed forms.
//
//   HealthModule().REPORTYEAR = 2026;          // the module values the window sets and the prints read
//   HealthModule().CoverageEmployeeQueue ...    // the listed employees; TAG 1 = print his form
//   PrintCoverageC();                           // Forms 1095-C for the tagged rows, then Form 1094-C
//
// The employee's fields: SelfInsuredCoverage, OfferCodes (line 14), SafeHarborCodes (line 16),
// LowPremiumAll..LowPremiumDec (line 15), CoverageMonths, InsurancePlanID (his provider),
// PolicyOrigin (line 8) and ShopIdentifier (line 9); a dependent's CoverageMonths. README.md tells the
// encodings.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/strings.h"

namespace cvnpr {

// ---- module values (one per process, kept while the program runs) --------------------------------

struct CoverageEmployeeRow {        // CoverageEmployeeQueue (LEQ)
  std::uint8_t TAG = 0;             // 1 = tagged for printing
  long TAGICON = 1;                 // 1 the empty check mark, 2 the ticked one
  std::uint32_t EMPLOYEEID = 0;
  rt::FString<40> FULLNAME;
  rt::FString<30> FIRST, MIDDLE, LAST;
  long fg = -1, bg = -1, selFg = -1, selBg = -1;   // the name columns' colours
};

struct CoveredIndividualRow {       // CoveredIndividualQueue (CIQ)
  rt::FString<40> NAME;
  rt::FString<11> SSN;
  long BIRTHDATE = 0;
  rt::FString<1> ALLMONTHS;
  std::array<rt::FString<1>, 12> MONTHS{};   // CIQ:JAN .. CIQ:DEC
  std::uint32_t ENTITYID = 0;                // the employee's id in row 1, a dependent's RecordID after
};

struct HealthModuleData {
  std::uint16_t REPORTYEAR = 0;
  std::uint8_t MASKSSN = 0;
  rt::FString<50> COVEREDINDIVIDUAL;
  rt::FString<25> COVERAGEDESCRIPTION;
  std::uint8_t DETAILSAVED = 0;
  std::uint32_t NUMBEROFFORMS = 0;           // the forms of the last print
  std::vector<CoverageEmployeeRow> CoverageEmployeeQueue;
  std::vector<CoveredIndividualRow> CoveredIndividualQueue;
  CoveredIndividualRow CIQ;                  // the queue's buffer: what the coverage detail shows
};
HealthModuleData& HealthModule();

// ---- encodings ----------------------------------------------------------------------------------

inline constexpr const char* kNoCoverage = "No coverage";
inline constexpr const char* kCoveredAllYear = "Covered all 12 months";
inline constexpr const char* kCoveredPartOfYear = "Covered part of year";
inline constexpr const char* kNoneAllYear = "None all year";
inline constexpr const char* kDifferentByMonth = "Different by month";

// Months of coverage (13 characters): "X" alone = all year; else positions 2..13 January..December.
struct CoverageMarks {
  bool allYear = false;
  std::array<bool, 12> months{};
  bool any() const;
};
CoverageMarks CoverageMarksOf(std::string_view code);
// The coverage choice a code shows: "Covered all 12 months", "Covered part of year" or "No coverage".
std::string CoverageChoiceOf(std::string_view code);

// Lines 14 and 16: the whole-year choice and the twelve monthly choices a stored value shows
// ("No" or blank: "None all year"; "Di" + 24: "Different by month"; "1A": "1A all year").
struct SeriesChoice {
  std::string whole;
  std::array<std::string, 12> months{};
};
SeriesChoice SeriesChoiceOf(std::string_view stored);
// The stored value of a choice (digit '1' or '2', the series): "1A", "Di" + 24 characters, or "No".
std::string StoredSeries(char digit, const SeriesChoice& c);
// The whole-year choices of a series as the window lists them, and the monthly ones (a blank first).
std::vector<std::string> SeriesWholeChoices(char digit);
std::vector<std::string> SeriesMonthChoices(char digit);

// Whether the form's instructions for the year know a code of line 14 (digit '1') or line 16 ('2').
// The forms exist from 2015; codes 1I and 2I were reserved after 2015, 1J and 1K came in 2016 and the
// individual coverage arrangement codes 1L to 1U in 2020.
bool HealthCodeKnown(int year, char digit, std::string_view code);
// The codes of a stored line 14 or 16 value that the year does not know ("1I (all 12 months)",
// "1I (March)"); empty when every code is known.
std::vector<std::string> UnknownHealthCodes(int year, char digit, std::string_view stored);

// ---- text rules of the printed forms -------------------------------------------------------------

// "###-##-####", or "XXX-XX-" and the last four digits when masked; blank for 0.
std::string CoverageSsnText(long ssn, bool mask);
// A dependent's SSN text (string(11)): the number its digits form, by the same rule; blank when blank.
std::string DependentSsnText(std::string_view ssn, bool mask);
// The first address line, then ", " and the second when it is not blank.
std::string CoverageStreetLine(std::string_view line1, std::string_view line2);
// The country (or "USA") and two blanks, then the ZIP code.
std::string CoverageCountryZip(std::string_view country, std::string_view zip);

// ---- procedures ---------------------------------------------------------------------------------

void UpdateHealthCoverageDetail();
void BrowsePRInsure();
void UpdatePRInsure();
void UpdatePRALE();
void UpdateHealthCoverageReporting();
void PrintCoverageC();
void PrintCoverageB();

// The smoke run's pictures: the forms' preview offers "Generate PDF File" while this is set (the
// forms themselves never make a PDF).
bool& CoverageFormsOfferPdf();
// The smoke run's cases: the tagged employees' Forms 1095-C (every employee, or none: the first page
// is then Form 1094-C page 1) or 1095-B of the demonstration year.
std::function<void()> SmokeCoverageForms(bool formC, bool tagEmployees, std::string& error);

// The demonstration year's health plan, its covered employees and dependents (after the year is posted).
bool AddDemoYearHealthCoverage(std::string& error);

}  // namespace cvnpr
