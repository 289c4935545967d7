// The host program: reads the command line and runs the desktop, the report of the company's tables or
// one exported procedure without a window.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace host {

struct Options;

// The whole program (argv as main received it). Exit codes: 0 done, 1 failed (the company cannot be
// opened, the user is refused, the procedure failed), 2 the command line cannot be used, 3 a warning
// that ends the program stopped it (kExitHalted; the session was still shut down in order).
int runHost(int argc, char** argv, std::ostream& out, std::ostream& err);

// The parts, for tests: the report of --report, one procedure of --run, the list of --list.
int reportMode(const Options& o, std::ostream& out, std::ostream& err);
int runMode(const Options& o, std::ostream& out, std::ostream& err);
void listProcedures(std::ostream& out);

}  // namespace host
