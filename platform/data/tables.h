// The data module's tables: every table declaration (one header per family under tables/), the
// dictionary of a company database, and the tables by name.
//
//   PRE.EmployeeID = 12; if (db::get(PRE.KEYEMPLOYEEID)) ...      // the calling thread's buffer
//   db::Database::open(folder, data::dictionary());                 // a company with every table
//
// The tables and alias buffers are listed in the order in which the payroll module's start-up hands
// its error manager to their managers (startupTables()); the dictionary holds the tables of that list
// without the aliases, in the same order.
#pragma once

#include <span>
#include <string_view>

#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/jobs.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/trade.h"
#include "platform/data/tables/yearly.h"

namespace data {

// One table or alias buffer of the data module.
struct TableEntry {
  std::string_view name;               // "PREMP", or an alias name such as "PREMPALIAS"
  std::string_view table;              // the table it lives on ("PREMP" for both)
  const db::TableDesc& (*desc)();      // the table's descriptor
  db::File& (*buffer)();               // the calling thread's buffer (PRE, PRE1, ...)
  bool alias;                          // a second buffer on a table, not a table of its own
};

// The 155 tables and 4 alias buffers, in start-up hand-over order.
std::span<const TableEntry> tables();
// The 159 names of tables() (tables and aliases), in the same order.
std::span<const std::string_view> startupTables();
// Every table of the module (no aliases), for Database::open.
const db::Dictionary& dictionary();
// A table or alias by name, ignoring letter case; null when unknown.
const TableEntry* findTable(std::string_view name);
// The calling thread's buffer of a table or alias by name; null when unknown.
db::File* threadBuffer(std::string_view name);

}  // namespace data
