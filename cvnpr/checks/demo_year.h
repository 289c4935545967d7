// The demonstration year: a company with the whole calendar year 2026 of weekly payroll, entered and
// posted through the program's own paths (batches, timesheet entries and lines with the line rules'
// codes and rates, posting, paid check runs, hand checks and a void), for forty employees in the
// home state Kentucky (a Louisville locality) and in Florida, Massachusetts and Oklahoma.
//
//   std::string error;
//   if (!cvnpr::FillDemoYear([](const std::string& step) { std::cout << step << "\n"; }, error)) ...
//
// The company must be empty (no employee, no transaction); it is the current database. The build is
// deterministic: the clock is held at each week's check date while the week is posted, so every
// figure, number and date is the same on every build. The setup figures are the company's setup rows
// (DemoYearSetupText, demo_year_setup.cpp), never figures in the posting's code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace db {
class File;
}

namespace cvnpr {

inline constexpr int kDemoYear = 2026;
inline constexpr int kDemoYearWeeks = 52;

// Builds the year; `progress` hears one line per step. False with `error` set when a row cannot be
// written or a posting fails (the rows written before stay).
bool FillDemoYear(const std::function<void(const std::string&)>& progress, std::string& error);

// Adds one more week's batch to a built year: the week after the year's last, entered for every
// active employee as the year's weeks are, and not posted (the exports' and imports' sample batch).
// False with `error` set when a row cannot be written.
bool AddDemoYearOpenBatch(std::uint16_t& batch, std::string& error);

// Adds the year's injury and illness cases (employee history entries with a case number) and a
// history entry that is no case. False with `error` set when a row cannot be written.
bool AddDemoYearIncidents(std::string& error);
// Gives the employees their ethnic codes. False with `error` set when a row cannot be written.
bool AddDemoYearEthnicCodes(std::string& error);
// Adds the saved state quarter-end settings of the year's states (Florida, Kentucky, Massachusetts,
// Oklahoma; ids from the auto-number): the standard layout, the fourth quarter, Section 125 deductions
// excluded from gross (cvnpr/state/state_demo.cpp). False with `error` set when a row cannot be written.
bool AddDemoYearStateSettings(std::string& error);

// The 2026 setup rows, one "TABLE Field=Value | Field=Value" a line, in two parts around the
// published tables of the year's states (published_year.h): the company record with the federal
// tables (and the federal figures of 2027 for the next year's first weeks), then the rest.
const char* DemoYearFederalSetupText();
const char* DemoYearSetupText();

// Adds the rows of a setup text to the current database (a table of the data module or one of the
// company's yearly setup tables, PRFEDYEAR and the like), each table opened for the call when it is
// not open yet. False with `error` naming the line when a table or field is unknown or a row cannot
// be added.
bool AddDemoSetupRows(const char* text, std::string& error);

// Sets the fields "Field=Value | Field=Value ..." of the buffer of `f`, as a setup row's. False with
// `error` naming a field the table lacks.
bool ApplySetupFields(db::File& f, std::string_view pairs, std::string& error);

}  // namespace cvnpr
