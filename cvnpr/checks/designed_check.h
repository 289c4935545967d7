// The user-designed check form: the check-print rows of a run printed through a layout the user made
// in the report designer (check format "DoraZuver"), or that layout opened in the design window.
#pragma once

#include <string>

namespace cvnpr {

// Prints (FRB::REPORTEDITACTION 0) or designs (anything else) the layout FRB::REPORTSEARCHPATH +
// FRB::REPORTFILENAME; the result is in GLOBALRESPONSE (1 done, 2 cancelled or nothing printed).
void PrintPRCheckFM();

// The names a designed check form can use, described to the designer: 271 items, 10,625 characters.
const std::string& CheckFormLevelString();

// Binds every name of the level string (the PRCPRINT and PREMP fields and the company and message
// values of the run) in the calling thread's current binding scope.
void BindCheckFormFields();

}  // namespace cvnpr
