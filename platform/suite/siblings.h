// Start and stop entry points of the sibling modules the payroll module calls (misc services, the
// second misc module, job cost, payables, receivables, equipment, general ledger). They stand in for
// the suite's modules: each records its call, with its arguments as passed, in the data module's
// process-wide call log (data::calls()), next to CVNDATA's own.
#pragma once

namespace fw {
class ErrorClass;
class INIClass;
}  // namespace fw

#define CVN_SIBLING_MODULE(NS)                                  \
  namespace NS {                                                \
  void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager); \
  void KILL();                                                  \
  }

CVN_SIBLING_MODULE(CVNMISC)
CVN_SIBLING_MODULE(CVNM2)
CVN_SIBLING_MODULE(CVNJC)
CVN_SIBLING_MODULE(CVNAP)
CVN_SIBLING_MODULE(CVNAR)
CVN_SIBLING_MODULE(CVNEQ)
CVN_SIBLING_MODULE(CVNGL)

#undef CVN_SIBLING_MODULE
