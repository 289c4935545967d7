// Employee listings: the saved employee-listing settings (list, form, dispatcher), the employee
// selection they share, the full listing, the address, phone and name-and-number lists, mailing
// labels, rotary cards and ID cards. Every report is a setting run of the report kit.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

// ---- exported procedures
void BrowseEmployeeListLimits();
void UpdateEmployeeListLimits();
void PRINTEMPLOYEELISTSERVER();
void PrintEmployeeList();
void PrintEmployeeListAddressOnly();
void PrintEmployeeListPhone();
void PrintEmployeeListNameandNumber();
void PRAvery5160();
void PRAvery5161();
void PRAvery5366();
void PRAvery5385();
void PrintIDCards();
void SelectPREmp();
void PrintTimecard();
void DesignIDCards();

namespace cvnpr {

inline constexpr const char* kEmployeeListReport = "Employee List";

// ---- texts of an entry ---------------------------------------------------------------------------

// The legal name: first name, the middle name's first letter and "." when there is one, last name,
// and ", " + suffix when withSuffix and the suffix is not blank.
std::string ListingLegalName(const std::string& first, const std::string& middle, const std::string& last,
                             const std::string& suffix, bool withSuffix);
// "City, ST Zip"; without a city "ST Zip" when either is not blank; else blank.
std::string ListingCityLine(const std::string& city, const std::string& state, const std::string& zip);
// The non-blank lines first, in their order.
std::array<std::string, 5> PackAddressLines(std::array<std::string, 5> lines);
// "###-##-####" (mode 0), blank (1) or "xxx-xx-" and the last four digits (2).
std::string ListingSsnText(long long ssn, int mode);
// The federal category name of an ethnic code, blank for an unknown code.
std::string ListingEthnicText(const std::string& code);
// The time from the hire date to today: "4 Years 1 Months 20 Days", "14 Months".
std::string ElapsedSinceHire(long hireDate, long today);
// "8 Hours per Pay Period", "1 Hour every 40 Hours".
std::string AccrualDescription(const std::string& kind, double rate, const rt::Decimal& frequency,
                               const std::string& interval);
// A picture of w x h fitted into maxW x maxH: height first, then width, proportions kept, never
// enlarged.
void FitPicture(long& w, long& h, long maxW, long maxH);

// The order in which a list of n entries prints C across, numbered down the columns in blocks of
// rowsPerBlock rows: each row lists its entries' positions (1-based), left to right.
std::vector<std::vector<long>> ColumnOrder(long n, int columns, int rowsPerBlock);

// ---- the dispatcher's choice -----------------------------------------------------------------------

enum class ListingKind { None, Full, AddressOnly, NameAndNumber, Phone, Labels5160, Labels5161, Labels5366, Rotary, IdCards };
// The report a setting in the PRLIM buffer prints.
ListingKind ListingKindOf();

// ---- the employee selection -------------------------------------------------------------------------

struct ListingSelection {
  bool documentsFilter = true;   // "Only Employees with Expired Documents" applies
  bool suffixInRange = true;     // the name range's ends compare their suffixes too
};
// Calls `each` for every employee the setting in the PRLIM buffer selects, in reading order, with the
// employee in the PRE buffer; `each` answers false to stop. Opens what it reads (PREMP, LIMLIST,
// EXPIRE) on the calling thread.
void ForEachListedEmployee(const ListingSelection& o, const std::function<bool()>& each);
// The report-parameter lines of the setting in the PRLIM buffer (up to 14).
std::vector<std::string> ListingParameterLines();

// ---- the ID card's design ------------------------------------------------------------------------------

// The places (thousandths of an inch from the card's corner) of the card's items "NAME", "ADDRESS",
// "HIRED", "SSN", "PHOTO", "LOGO" and "COMPANY": the setting's own where the design window placed
// them, else the card's.
using IdCardPlaces = std::map<std::string, std::pair<int, int>>;
IdCardPlaces ReadIdCardPlaces(unsigned long limitId);
bool WriteIdCardPlaces(unsigned long limitId, const IdCardPlaces& places);

// ---- smoke cases -------------------------------------------------------------------------------------

// Adds a setting on the demonstration company and answers the procedure that prints it.
std::function<void()> SmokeEmployeeListing(const std::string& kind, std::string& error);

}  // namespace cvnpr
