// cvnhost: the stand-in for the suite's main program (see app.h).
#include <iostream>

#include "host/app.h"

// Under the leak checker (sanitizer builds): Qt, its platform plugins and the session bus keep a few
// process-wide allocations to the end; only allocations made inside those libraries are ignored.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libQt6XcbQpa\nleak:libdbus-1\nleak:libfontconfig\n";
}

int main(int argc, char** argv) { return host::runHost(argc, argv, std::cout, std::cerr); }
