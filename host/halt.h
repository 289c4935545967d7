// Warnings that end the program. The module's numbered warnings 1 to 5 and 22, warning 2 answered No,
// and the "Disk Error" of a table that cannot be opened stop the program after their message. The host
// installs the module's halt handler for a session: the handler notes the final message and asks every
// procedure thread's innermost window to close (CloseDown); the halting procedure then unwinds with
// cvnpr::ProgramHalt. The main window leaves once the windows have closed and shows the final message;
// the host then stops the session (the module's KILL, unload, sign-off, the company closed) and ends
// with kExitHalted. A window that will not close keeps nothing running: the program ends at once.
#pragma once

#include <string>

namespace host {

// The exit code of a program stopped by such a warning.
inline constexpr int kExitHalted = 3;

// Installs the halt handler and forgets an earlier halt (session start); removes it (session stop,
// which keeps the halt noted for the exit code).
void installHaltHandler();
void removeHaltHandler();

// Whether a warning has stopped the program, and its final message ("Invalid File!").
bool halted();
std::string haltMessage();

// The last resort when a window refuses to close after a halt: the final message on standard error,
// then the program ends with kExitHalted without waiting for anything.
[[noreturn]] void endAfterHalt();

}  // namespace host
