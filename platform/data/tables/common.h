// What every table declaration of the data module includes.
//
// A table whose fields no procedure needs yet is declared with CVN_DATA_RECORDID_TABLE: a record id
// with an auto-numbered unique key, enough for the table to exist in a company, to be opened and to
// have its buffer and manager. When a procedure needs more of such a table, the table gets a list
// macro of its own in place of this one (see docs/ARCHITECTURE.md, "Data module").
#pragma once

#include "platform/db/file.h"

#define CVN_DATA_RECORDID_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG)                    \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
