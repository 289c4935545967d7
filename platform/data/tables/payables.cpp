// The per-thread record buffers of the payables tables.
#include "platform/data/tables/payables.h"

CVN_DEFINE_BUFFER(APVENDOR, APV)
CVN_DEFINE_BUFFER(APINV, API)
CVN_DEFINE_BUFFER(APINVPMT, APIP)
