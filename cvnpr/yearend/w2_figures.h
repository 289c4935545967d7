// The W-2 figures of one employee and earnings year, as the W-2 preview shows them (the W-2 forms, the
// W-3 and the electronic W-2 file take their boxes by a setting's rules, W2BoxesOf in w2_forms.h): boxes 1 to 7 from the year's federal figures (the
// wages less the employee's exempt deductions, Social Security and Medicare wages within the year's
// wage bases), box 12 gathered from the deductions' W-2 codes beside the user's own codes, the
// user's boxes 8, 10, 11, 13 and 14, the state and local lines, and the names and addresses. Every
// yearly figure read is the user's.
//
//   cvnpr::W2Figures w;
//   if (cvnpr::W2FiguresOf(employeeId, 2026, w)) ... w.box1, w.box12[0].code ...
//
// Wage bases are the year's federal setup (PRFEDYEAR; a base of 0 or 999,999.99 is none); a year
// without setup leaves boxes 3 and 5 uncapped and says so in `federalYearKnown`, for the caller to
// refuse.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/decimal.h"

namespace cvnpr {

struct W2Box12Entry {
  std::string code;       // two characters at most, clipped
  rt::Decimal amount;
  bool manual = false;    // one of the user's own slots of the federal row
};

struct W2StateLine {
  std::string state;           // PRPS:StateID
  std::string employerStateId; // PRS:TaxID, blank when the state has no setup row
  rt::Decimal wages, tax;      // boxes 16 and 17
};

struct W2LocalLine {
  std::string locality;        // PRPL:LocalityID (box 20)
  rt::Decimal wages, tax;      // boxes 18 and 19
};

struct W2Box14Line {
  std::string description;
  rt::Decimal amount;
};

struct W2Figures {
  std::uint16_t employee = 0, year = 0;
  // box a, e, f
  long ssn = 0;
  std::string firstName, lastName, employeeAddress1, employeeAddress3, employeeAddress4;
  // box b, c
  std::string ein, employerName, employerAddress1, employerAddress3, employerAddress4;
  rt::Decimal box1, box2, box3, box4, box5, box6, box7, box8, box10, box11;
  // Sorted by code as text (a calculated entry before a user entry of the same code); the form has
  // four slots, so entries from the fifth on have none (`box12Overflow`).
  std::vector<W2Box12Entry> box12;
  bool box12Overflow() const { return box12.size() > 4; }
  std::array<bool, 3> box13{};              // statutory employee, retirement plan, third-party sick pay
  std::array<W2Box14Line, 3> box14{};
  std::vector<W2StateLine> states;
  std::vector<W2LocalLine> locals;
  bool federalYearKnown = false;            // the year's wage bases were found
};

// The W-2 of the federal row in PRP for the employee in PRE (both buffers as they are; PRP's user
// box 12 slots are read, not changed). Reads SYSTEMS, PRFEDYEAR, GLFISCAL, PRTRANS, PREMPD, PRDED,
// PRPRIORD, PRPRIORS, PRSTATE and PRPRIORL through the calling thread's buffers, keeping PRP and PRE.
W2Figures W2FiguresOfBuffers();
// The same for an employee and year read first (PRE and PRP are left holding them); false when the
// employee or the federal row of the year is missing.
bool W2FiguresOf(std::uint16_t employee, std::uint16_t year, W2Figures& out);

// Box 12 codes sort as text ("A", "AA", "B", "BB", "C", "CC", "D", "DD", "E"), calculated entries
// first among equal codes; the order is stable otherwise.
void SortBox12(std::vector<W2Box12Entry>& entries);

}  // namespace cvnpr
