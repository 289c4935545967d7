// Start and stop entry points of the sibling modules the payroll module calls (misc services, the
// second misc module, job cost, payables, receivables, equipment, general ledger). They stand in for
// the suite's modules: each records its call, with its arguments as passed, in the data module's
// process-wide call log (data::calls()), next to CVNDATA's own.
#pragma once

namespace fw {
class ErrorClass;
class INIClass;
}  // namespace fw

// The sibling modules, each named once: X(NAMESPACE) for each.
#define CVN_SIBLING_MODULES(X) X(CVNMISC) X(CVNM2) X(CVNJC) X(CVNAP) X(CVNAR) X(CVNEQ) X(CVNGL)

#define CVN_SIBLING_MODULE(NS)                                  \
  namespace NS {                                                \
  void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager); \
  void KILL();                                                  \
  }

CVN_SIBLING_MODULES(CVN_SIBLING_MODULE)

#undef CVN_SIBLING_MODULE
