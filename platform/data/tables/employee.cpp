// The per-thread record buffers of the employee table and its child tables.
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"

CVN_DEFINE_BUFFER(PREMP, PRE)
CVN_DEFINE_ALIAS(PREMP, PREMPALIAS, PRE1)
CVN_DEFINE_BUFFER(PREMPD, PRED)
CVN_DEFINE_BUFFER(PREMPS, PRES)
CVN_DEFINE_BUFFER(PREMPL, PREL)
CVN_DEFINE_BUFFER(PREMPDEP, PREP)
CVN_DEFINE_BUFFER(PREMPHST, PREH)
CVN_DEFINE_BUFFER(PRDDEP, PRDD)
CVN_DEFINE_BUFFER(EXPIRE, EXP)
