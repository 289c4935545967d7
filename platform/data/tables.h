// The data module's tables: every table declaration (one header per family under tables/), the
// dictionary of a company database, and the tables by name.
//
//   PRE.EmployeeID = 12; if (db::get(PRE.KEYEMPLOYEEID)) ...      // the calling thread's buffer
//   db::Database::open(folder, data::companyDictionary());          // a company with every table
//
// The tables and alias buffers are listed in the order in which the payroll module's start-up hands
// its error manager to their managers (startupTables()); the dictionary holds the tables of that list
// without the aliases, in the same order. The company's database also holds the program's own tables
// (tables/company.h): companyDictionary() is the dictionary with them, the one a company is opened with.
#pragma once

#include "platform/data/table_list.h"   // tables(), dictionary(), findTable(), threadBuffer()
#include "platform/data/tables/company.h"
#include "platform/data/tables/employee.h"
#include "platform/data/tables/employee_children.h"
#include "platform/data/tables/jobs.h"
#include "platform/data/tables/ledger.h"
#include "platform/data/tables/payables.h"
#include "platform/data/tables/payroll_activity.h"
#include "platform/data/tables/payroll_setup.h"
#include "platform/data/tables/programs.h"
#include "platform/data/tables/suite.h"
#include "platform/data/tables/trade.h"
#include "platform/data/tables/yearly.h"
