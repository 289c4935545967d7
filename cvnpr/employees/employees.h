// The employee master's list windows: the employee list and picker (BrowsePREmp), the employee
// search (SearchPREmp), the superintendent picker (SelectSuper) and the overview password window
// (EditOVPassword), with the module data they share.
//
// Picker protocol: GLOBALREQUEST = 4; BrowsePREmp(); on GLOBALRESPONSE 1 the chosen employee is whole
// in the PREMP buffer (PRE), but for an executive's social security number when the user lacks the
// executive right (0 then); 2 means cancelled. Request 6 opens the list for viewing only.
//
// The list calls the employee form by name ("UpdatePREmp", through cvnpr::CallExport) for insert,
// change and delete; until a procedure of that name is registered the runtime's warning 6 answers.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rt/queue.h"
#include "platform/ui/control.h"
#include "platform/rt/strings.h"

void BrowsePREmp();
void SearchPREmp();
void SelectSuper();
void EditOVPassword();

namespace cvnpr {

// One row per employee: the social security number, the first 40 characters of the display name
// and the driver's licence.
struct DuplicateCheckRow {
  std::int32_t SSN = 0;
  rt::FString<40> FullName;
  rt::FString<20> DriverLicense;
  DuplicateCheckRow() { FullName.clear(); DriverLicense.clear(); }
};
// The duplicate list: a row for every employee, searched by number and by licence. Filled by the
// list before an insert (when empty), searched and grown by the employee form's save, emptied when
// the list opens and closes. One per process. Filled, it covers the employee table through its keys
// (KEYSOCIALSECURITY, KEYDRIVERLICENSE) instead of holding a copy of every row, so that filling
// costs the same in a company of any size; the rows the form adds are held. A search finds the
// table's rows first, in file order, then the added ones, in the order added.
class DuplicateCheckList {
 public:
  void fill() { filled_ = true; }         // covers every employee in the table from now on
  void free();                            // empty again
  bool empty() const { return !filled_ && added_.empty(); }
  long records() const;                   // rows covered (the table's, when filled, and the added)
  void add(const DuplicateCheckRow& row) { added_.push_back(row); }
  bool findSSN(std::int32_t ssn, DuplicateCheckRow& found) const;
  bool findLicense(std::string_view licence, DuplicateCheckRow& found) const;

 private:
  bool find(const char* key, const char* field, const rt::Value& value, DuplicateCheckRow& found) const;
  bool filled_ = false;
  std::vector<DuplicateCheckRow> added_;
};
extern DuplicateCheckList DuplicateCheckQueue;

// Between the list and the search: in, the list's status flags; out, the chosen employee (0: none).
struct SearchRequestGroup {
  std::uint32_t EmployeeID = 0;
  std::uint8_t ShowActive = 1;
  std::uint8_t ShowInactive = 1;
};
extern thread_local SearchRequestGroup SearchRequest;

// The selection-mode flag the report settings forms set (1 for selection mode "N" or "A"); the
// employee list only reads it.
extern std::uint8_t EmployeeSelectionMode;

// What the employee list shows for one employee (the buffers' row): "Smith, Robert L. Jr.".
std::string EmployeeListName();
// The colours of the buffer's employee in every column of the list: green for inactive, red for
// terminated (selected: lighter), the defaults for active.
ui::CellColours EmployeeStatusColours();
// The search text of the buffer's employee: "name address", the address as the search shows it.
std::string EmployeeSearchAddress();

// The INI file and key of the list's status filter ("Corvane.ini" in INIPATH).
std::string EmployeeListIniFile();

// The employees whose last name begins with `typed` (compared in upper case over its length), read in
// name order from the PREMP buffer's key: how many, and the first one's number. With activeOnly,
// inactive employees are passed over (they neither count nor end the run of matches). The forms
// that take an employee by the first letters of a last name use it.
struct LastNameMatches {
  long count = 0;
  std::uint16_t first = 0;
};
LastNameMatches MatchLastName(std::string_view typed, bool activeOnly = false);

}  // namespace cvnpr
