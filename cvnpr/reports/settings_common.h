// What the report settings forms and runs of this folder share: the heading values of a run, the
// clean-up of a setting's value lists, the hide and disable switches of a form's rules, the
// buttons the deduction and commission forms have alike, and the print of a setting as stored.
#pragma once

#include <initializer_list>

#include "platform/framework/report_settings.h"
#include "platform/framework/window_manager.h"
#include "platform/report/engine.h"

namespace cvnpr {

// The heading every run sets: run date and time, company name, footer message, and LIMIT1..LIMIT12 blank.
void SetRunHeading(report::Report& r);

// Deletes the value lists (LIMLIST rows) of the PRLimits setting `id`.
void DeletePRLimitLists(unsigned long id);

// Hides (or, with disable, disables) every control of a list while `on` is false; a use the window
// lacks is passed over.
struct UseSwitch {
  fw::WindowManager& form;
  bool disable;
  void operator()(std::initializer_list<const char*> uses, bool on) const;
};

// The employee name pickers (?LookupNameFrom, ?LookupNameTo), the employee list (?EditList), the
// user-defined limits (?UserDefined) and the readability-bar colour (?BarColorSample) of a form on a
// PRLimits setting. Answers true when f was one of them (the event is then done).
bool TakeEmployeeLimitButton(fw::LimitsForm& form, int f);

// Save and Print on a setting this user may not change (or one only viewed): prints the PRLimits
// setting on the form as it is stored, without writing it, and shows it again.
void PrintStoredSetting(fw::LimitsForm& form);

}  // namespace cvnpr
