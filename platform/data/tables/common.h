// What every table declaration of the data module includes.
//
// A table whose fields no procedure needs yet is declared with CVN_DATA_RECORDID_TABLE: a record id
// with an auto-numbered unique key, enough for the table to exist in a company, to be opened and to
// have its buffer and manager. When a procedure needs more of such a table, the table gets a list
// macro of its own in place of this one (see docs/ARCHITECTURE.md, "Data module").
#pragma once

#include "platform/db/file.h"

// The rights a company's server keeps for its users (host/server_rights.h lays them out), as the tables'
// keepings (db::Keeping, the last argument of CVN_TABLE) name them. A table holding pay, deposits, social
// security numbers, birth dates or bank numbers says which keeps it; tests/host/server_rights_test.cpp
// walks every table and fails on one that holds such a field and does not.
namespace data {
inline constexpr const char* kSeePay = "see-pay";
inline constexpr const char* kChangeEmployees = "change-employees";
inline constexpr const char* kManageUsers = "manage-users";
// A table of pay (checks, their lines, the timesheets, the yearly figures): its amounts read, and its
// rows added, changed and deleted, by the users who may see pay alone.
inline constexpr db::Keeping kPayTable{.read = kSeePay, .kept = "amounts", .write = kSeePay};
// A check as printed: every field but its keys, words and bank numbers too.
inline constexpr db::Keeping kPrintedCheck{.read = kSeePay, .kept = "all", .write = kSeePay};
}  // namespace data

#define CVN_DATA_RECORDID_TABLE(FIELD, KEY) \
  FIELD(RecordID, ULONG)                    \
  KEY(KEYRECORDID, UNIQUE | PRIMARY | AUTO, RecordID)
