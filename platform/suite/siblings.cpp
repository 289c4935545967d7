#include "platform/suite/siblings.h"

#include "platform/data/cvndata.h"

#define CVN_SIBLING_MODULE(NS)                                                                   \
  namespace NS {                                                                                 \
  void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager) {                            \
    data::recordCall(#NS ":INIT", errorManager, iniManager);                                     \
  }                                                                                              \
  void KILL() { data::recordCall(#NS ":KILL"); }                                                 \
  }

CVN_SIBLING_MODULE(CVNMISC)
CVN_SIBLING_MODULE(CVNM2)
CVN_SIBLING_MODULE(CVNJC)
CVN_SIBLING_MODULE(CVNAP)
CVN_SIBLING_MODULE(CVNAR)
CVN_SIBLING_MODULE(CVNEQ)
CVN_SIBLING_MODULE(CVNGL)
