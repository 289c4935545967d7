// The module's exported procedures, by name: what the host offers in its menus and what other
// procedures call when the callee may not be built yet.
//
//   cvnpr::RegisterExport("BrowsePREmp", "Employees", BrowsePREmp);
//   cvnpr::CallExport("UpdatePREmp");   // runs it, or shows warning 6 when no such procedure exists
//
// The module's own exported procedures are listed once in exports.cpp (RegisterModuleExports, run on
// the first use of the registry), so linking the registry links them; tests and later subsystems may
// register more or replace one (a stand-in form). The host lists Exports() and runs an entry on a
// procedure thread.
//
// A procedure the module calls by name must be registered here: tests/cvnpr/exports_by_name_test.cpp
// reads every CallExport of the module's sources and fails on a name nothing answers, and opens every
// registered procedure as its callers do (a new one goes into its table of callers).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cvnpr {

struct ExportedProcedure {
  std::string name;      // "BrowsePREmp"
  std::string caption;   // the menu text ("Employees"); blank for procedures not offered in menus
  std::function<void()> run;
};

// Registers (or replaces) a procedure by name; a blank run removes it.
void RegisterExport(std::string_view name, std::string_view caption, std::function<void()> run);
// Every registered procedure in registration order.
std::vector<ExportedProcedure> Exports();
// How many registrations, replacements and removals RegisterExport has made: while it stays the same,
// so does the list Exports() answers (the tests' restorer copies the list only when it moved).
std::uint64_t ExportsChanges();
// The procedure of that name, letter case ignored; an empty function when none.
std::function<void()> FindExport(std::string_view name);
// Runs the named procedure. When none is registered it shows the numbered warning 6 ("The Procedure
// NAME has not been defined."), sets GLOBALRESPONSE to cancelled and answers false.
bool CallExport(std::string_view name);

}  // namespace cvnpr
