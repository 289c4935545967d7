#include "platform/framework/globals.h"

thread_local int GLOBALREQUEST = 0;
thread_local int GLOBALRESPONSE = 0;
thread_local int VCRREQUEST = 0;
thread_local std::string GCALCReturnField;
