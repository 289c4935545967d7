// Year-end: the yearly figure editors and viewer, and the W-2 of a year.
#pragma once

#include <cstdint>

// The federal, state, local and deduction figures of a year (the row in PRP, PRPS, PRPL, PRPD).
void UpdatePRPrior();
void UpdatePRPriorS();
void UpdatePRPriorL();
void UpdatePRPriorD();
// Every year's figures of the employee in PRE for the fringe in ModFringeID() (PRF holds its row).
void ViewPRPriorF();
// The W-2 of the year in PRP for the employee in PRE, on a picture of the form. Its Print prints the
// W-2 as stored, and only when that is what it shows (W2PreviewOf below).
void UpdatePRPriorW2();

namespace cvnpr {
// Set by the employee form around its "Preview W2" (kW2PreviewAlone otherwise, one per thread): the
// employee has changes his form's OK has not stored yet, so the W-2 the preview shows may not be the
// one stored; or he is only looked at, so nothing changed in the preview is stored.
enum W2PreviewCaller : std::uint8_t { kW2PreviewAlone, kW2PreviewOfUnsaved, kW2PreviewOfViewed };
extern thread_local W2PreviewCaller W2PreviewOf;
// MOD:FringeID: the fringe ViewPRPriorF lists, set by its caller (one per process).
std::uint32_t& ModFringeID();
}  // namespace cvnpr
