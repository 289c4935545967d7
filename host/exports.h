// The payroll module's exported procedures as the host offers them: by name, in menu families.
//
// The procedures come from the module's own registry (cvnpr/exports.h: name, menu caption, body);
// those with a caption are offered in the menus. The host adds what only the main program can do: the
// auto-entry toggle, which switches GLO.EASYAUTOENTRY before it tells the module. The family of a
// procedure, and so its menu, follows from its name, as the module names its exports:
//
//   TOGGLE...                     Options          the auto-entry toggles (no window)
//   ...SERVER                     Report Servers   report dispatchers
//   Browse...Limits, ...LIMITS    Report Settings  lists and forms of saved report settings
//   Browse...                     Lists            lists and pickers (BrowsePREmp)
//   Update...                     Forms
//   Select..., Search...          Pickers
//   Print...                      Reports
//   anything else                 Procedures       single procedures (PaycheckOptions, AdjustFUTA ...)
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Whether a procedure waits for a person: one with a window (every family but the toggles) cannot
// run with --run.
enum class Input { None, Window };

struct ExportedProcedure {
  std::string name;      // "BrowsePREmp", as the module exports it
  std::string family;    // the menu: one of kFamilies
  std::string caption;   // the menu item ("&Employees")
  std::function<void()> run;
  Input input = Input::Window;
};

// The menus in the order the main window shows them.
inline constexpr std::string_view kFamilies[] = {
    "Lists", "Forms", "Pickers", "Reports", "Report Settings", "Report Servers", "Procedures", "Options",
};

// The family of a procedure by its name (see above).
std::string familyOf(std::string_view name);

// Every exported procedure offered in menus, by family in the order of kFamilies, then in the order
// the module registered them. The setup of one country's payroll (State Setup and Province Setup, the
// two federal setups) is offered to a company of that country (COUNTRY) only.
std::vector<ExportedProcedure> exportedProcedures();
// A procedure by name, without regard to letter case, whether or not it has a menu caption; false
// when the module exports none of that name.
bool findExported(std::string_view name, ExportedProcedure& out);

// Opens the company's check form (SYS:CheckFormFile, or a new one in the company's reports folder) in
// the report designer, under its whole name (cvnpr::RunCheckFormFile: the stored 250 characters are
// more than the designer's globals keep).
void DesignCheckForm();

// The user-designed reports as the suite starts them, with the designer's globals set on the calling
// thread. PrintDesignedReport asks for the layout (offering the company's own, `layout` in its
// "Reports" folder) and prints it through the module's `procedure`; false when the user cancelled
// (GLOBALRESPONSE 2). DesignReportLayout opens the company's layout in the design window (a new one
// of the report's kind, saved under that name, when there is none yet).
bool PrintDesignedReport(std::string_view procedure, std::string_view layout);
bool DesignReportLayout(std::string_view procedure, std::string_view layout);

// The host's side of the auto-entry toggle: switches GLO.EASYAUTOENTRY, then tells the module
// (TOGGLEEASYAUTOENTRYPR). Answers whether auto-entry is now on.
bool ToggleAutoEntry();

}  // namespace host
