// The per-thread record buffers of the program's own tables.
#include "platform/data/tables/company.h"

CVN_DEFINE_BUFFER(COMPANYINFO, COINF)
CVN_DEFINE_BUFFER(NETSESSION, NSES)
CVN_DEFINE_BUFFER(PRNUMBERS, PRNUM)
CVN_DEFINE_BUFFER(PRFEDYEAR, PRFY)
