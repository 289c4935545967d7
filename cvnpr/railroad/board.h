// The Railroad Retirement Board's forms and the saved railroad settings that print them: the settings
// list (BrowseRRLimits) and form (UpdateRRLimits), the railroad dispatch, Forms DC-1, BA-3, BA-6a,
// BA-11 and the G-440 cover sheet that follows each of the last three.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace cvnpr {

// The report name of the railroad settings (PRLIM:Report).
inline constexpr const char* kRailroadReport = "Railroad";

// The marks of item 10 of Form G-440 and its statement that no employee's social security number
// ends in 30 (IAM2): one set per process, set by the dispatch before each G-440 (IAM2 by Form BA-11).
struct RailroadMarks {
  std::string BOX10A, BOX10A1, BOX10A2, BOX10A3, BOX10B, BOX10B1, BOX10B2, BOX10C, BOX10D, BOX10E, IAM2;
};
RailroadMarks& G440Marks();

// The three address lines of the company under its name: the first and second address lines that
// are not blank, then the city line (city, state and ZIP code), the rest blank.
std::array<std::string, 3> RailroadAddressLines(const std::string& address1, const std::string& address2,
                                                 const std::string& cityLine);
// "Last, First M" (with a full stop after the initial when `stop`), the middle initial the first
// non-blank character of the middle name; without a middle name "Last, First".
std::string RailroadEmployeeName(const std::string& last, const std::string& first, const std::string& middle,
                                 bool stop);

// ---- Form DC-1 ---------------------------------------------------------------------------------------

struct DC1Employee {
  std::uint32_t id = 0;
  std::string name, sort;
  std::array<rt::Decimal, 3> gross{}, subject{};
  rt::Decimal quarterGross, quarterSubject;
};
struct DC1Figures {
  std::string quarterYear, quarterPrompt;
  std::array<std::string, 3> monthPrompt{};
  std::array<std::string, 3> address{};
  rt::Decimal columnC, columnD, columnE;
  std::vector<DC1Employee> employees;   // sorted by name, ignoring case
  std::array<rt::Decimal, 3> grossTotal{}, subjectTotal{};
  rt::Decimal quarterGrossTotal, quarterSubjectTotal;
};
// The DC-1 of the setting in the PRLIMITS buffer (year, quarter) from the fiscal periods of the
// quarter and the paychecks paid in them; opens the tables it reads.
DC1Figures ComputeDC1();

// ---- Form BA-3 ---------------------------------------------------------------------------------------

struct BA3Row {
  std::uint32_t id = 0;
  rt::Decimal a8a, a8b, a11a, a11b, a11c, a11d, a12;
  std::array<std::uint8_t, 12> months{};
  int monthsMarked = 0;
  std::array<rt::Decimal, 12> monthAmount{};
  rt::Decimal ytdGross;
};
struct BA3Figures {
  std::vector<BA3Row> rows;   // in employee name order
  rt::Decimal t8a, t8b, t11a, t11b, t11c, t11d;
  bool yearRefused = false;   // the year has no tier I / tier II bases in the setup
};
// The BA-3 of the setting in the PRLIMITS buffer; opens the tables it reads.
BA3Figures ComputeBA3();

// The refusal of a DC-1 setting without a quarter when it is printed.
inline constexpr const char* kDC1NoQuarterTitle = "No Quarter Selected";
inline constexpr const char* kDC1NoQuarterText = "Form DC-1 reports one calendar quarter.|Choose the quarter in the report format before printing it.";

// ---- procedures ----------------------------------------------------------------------------------------

// Prints the saved setting of an id by its report type: CT-1 opens the CT-1 window, DC-1 prints Form
// DC-1, BA-3, BA-6a and BA-11 print their form and then Form G-440 with the marks of that report.
void RunRailroadSetting(unsigned long id);
void UpdateRRLimits();
void BrowseRRLimits();
void PrintFormDC1();
void PrintFormG440();
void PrintFormBA3();
void PrintFormBA6a();
void PrintFormBA11();

}  // namespace cvnpr
