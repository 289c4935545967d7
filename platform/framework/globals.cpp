#include "platform/framework/globals.h"

#include "platform/ui/headless.h"

thread_local int GLOBALREQUEST = 0;
thread_local int GLOBALRESPONSE = 0;
// A procedure a script runs on the real widgets runs on a thread of its own; its caller reads the response
// on the script's thread.
[[maybe_unused]] static const bool fwResponseCarried = (ui::Script::carryBack([] {
                                         const int response = GLOBALRESPONSE;
                                         return std::function<void()>([response] { GLOBALRESPONSE = response; });
                                       }),
                                       true);
thread_local int VCRREQUEST = 0;
thread_local std::string GCALCReturnField;
