// The data module's exported entry points: start-up and shut-down (CVNDATA:INIT, CVNDATA:KILL) and
// the file stamp services GETFILEDATE and GETFILETIME.
//
// INIT and KILL stand in for the suite's data module: they do nothing but record their calls in a
// process-wide call log, which the stand-ins of the other sibling modules may share, so a test can
// check which entry points a start-up called, in what order and with which arguments.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {
class ErrorClass;
class INIClass;
}  // namespace fw

namespace CVNDATA {
// CVNDATA:INIT (error manager, INI manager): each may be null.
void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager);
// CVNDATA:KILL.
void KILL();
}  // namespace CVNDATA

// GETFILEDATE / GETFILETIME: the modification date (day count) and time (clock value) of a file,
// local time; 0 when the file cannot be read. Windows-style names go through the path helper;
// trailing blanks (a name taken from a fixed-length text) are ignored.
long GETFILEDATE(std::string_view fileName);
long GETFILETIME(std::string_view fileName);

namespace data {

// One call of a sibling module's entry point.
struct CallRecord {
  std::string entry;            // "CVNDATA:INIT"
  const void* first = nullptr;  // the arguments as passed (the error manager, the INI manager)
  const void* second = nullptr;
  bool operator==(const CallRecord&) const = default;
};

// The process-wide call log (thread-safe).
void recordCall(std::string_view entry, const void* first = nullptr, const void* second = nullptr);
std::vector<CallRecord> calls();
std::vector<std::string> callNames();  // the entries alone, in call order
void clearCalls();

}  // namespace data
