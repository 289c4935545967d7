// The payroll module's exported procedures as the host offers them: by name, in menu families.
//
// Each procedure the module exports gets one line in the table of exports.cpp, in the order its menu
// shows it:
//
//   {"BrowsePREmp", "Employees", "&Employees", BrowsePREmp, Input::Window},
//
// The families are menus of the main window, shown in the order of kFamilies (a family without
// procedures is not shown). Procedures run without parameters on their own procedure thread; what a
// procedure reads from its caller is in the data module's globals the host set at sign-on.
#pragma once

#include <span>
#include <string_view>

namespace host {

// Whether a procedure waits for a person: a window or a report with its own window cannot run in
// --run mode.
enum class Input { None, Window };

struct ExportedProcedure {
  std::string_view name;      // "BrowsePREmp", as the module exports it
  std::string_view family;    // the menu: one of kFamilies
  std::string_view caption;   // the menu item ("&Employees")
  void (*run)();
  Input input = Input::Window;
};

// The menus in the order the main window shows them.
inline constexpr std::string_view kFamilies[] = {
    "Employees", "Setup", "Processing", "Timesheets", "Checks", "Exchange", "Quarterly",
    "Year End", "Compliance", "Reports", "Union", "Audits", "Options",
};

// Every exported procedure, in menu order within each family.
std::span<const ExportedProcedure> exportedProcedures();
// A procedure by name, without regard to letter case; null when the module exports none of that name.
const ExportedProcedure* findExported(std::string_view name);

// The host's side of the auto-entry toggle: switches GLO.EASYAUTOENTRY, then tells the module
// (TOGGLEEASYAUTOENTRYPR). Answers whether auto-entry is now on.
bool ToggleAutoEntry();

}  // namespace host
