#include "platform/suite/siblings.h"

#include "platform/data/cvndata.h"

#define CVN_SIBLING_MODULE(NS)                                                                   \
  namespace NS {                                                                                 \
  void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager) {                            \
    data::recordCall(#NS ":INIT", errorManager, iniManager);                                     \
  }                                                                                              \
  void KILL() { data::recordCall(#NS ":KILL"); }                                                 \
  }

CVN_SIBLING_MODULES(CVN_SIBLING_MODULE)

#undef CVN_SIBLING_MODULE
