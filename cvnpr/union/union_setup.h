// The union setup windows: the fringe benefit dictionary, the wage table form with its fringe lines,
// and the fringe line form. Each takes GLOBALREQUEST and answers GLOBALRESPONSE as every window does;
// BrowsePRFringe is also the fringe picker (request 4, the chosen fringe left in PRF). The wage table
// picker BrowsePRUnTabl is declared in cvnpr/setup/setup.h, where its first callers found it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void BrowsePRFringe();   // "Fringe Benefit Setup"
void UpdatePRFringe();   // one fringe benefit (PRF)
void UpdatePRUnTabl();   // one wage table (PRUT) with its fringe lines; the union it belongs to in PRUH
void UpdatePRUnDet();    // one fringe line (PRUD) of the wage table in PRUT

namespace cvnpr {

inline constexpr const char* kUnionLogArea = "Setup Payroll Unions";
inline constexpr const char* kFringeLogArea = "Setup Payroll Fringe Benefits";

// The fringes a wage table's other lines use, filled by the wage table form before it opens a fringe
// line for an insert or a change and read by the fringe line form: one list for the process, guarded,
// as the two forms need not run on one thread.
void SetTableFringes(std::vector<std::uint8_t> fringes);
std::vector<std::uint8_t> TableFringes();
bool TableFringeUsed(std::uint8_t fringe);

// Fringe lines name their fringe, and fringes and fringe lines their deduction, in one byte: a number
// above 255 cannot be named there. RefuseWideNumber tells the user ("Fringe", "Deduction") and answers
// true for such a number, so that it is refused instead of stored cut to a byte.
inline constexpr unsigned long kMaxByteNumber = 255;
bool RefuseWideNumber(unsigned long number, const char* what);

// How many employees (default wage table), timesheet lines and other pay types name wage table `table`.
long WageTableUses(std::uint16_t table);

}  // namespace cvnpr
