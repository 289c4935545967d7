// The per-thread record buffers of the states' insurance programs.
#include "platform/data/tables/programs.h"

CVN_DEFINE_BUFFER(PRSTPROG, PRSP)
CVN_DEFINE_BUFFER(PRTRPROG, PRTP)
CVN_DEFINE_BUFFER(PRPRIORPROG, PRPG)
CVN_DEFINE_BUFFER(PRPROGEX, PRPX)
CVN_DEFINE_BUFFER(PREMPPROG, PREX)
