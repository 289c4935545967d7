// A demo company, so a newcomer sees the employee list working: thirty-odd employees of every
// status (active, inactive, terminated), an executive, superintendents, employees with and without
// wages this year and with posted paychecks, both federal tax tables and a Utah pair numbered 0 that
// the list repairs when it opens, a classification colour and a user "ADM" with every right.
//
//   auto db = cvnpr::OpenDemoCompany("/home/me/.local/share/cvnpr/demo", error);   // the host, when
//   db::Database::setCurrent(db);                                                    // no company exists
//
// Both functions use the calling thread's buffers and close what they opened.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
class File;
}

namespace cvnpr {

// Opens (creating when missing) the company database in folder and fills it with the demo rows
// when it holds no employee yet. Null with error set when the database cannot be opened or filled.
std::shared_ptr<db::Database> OpenDemoCompany(std::string_view folder, std::string& error);

// Adds the demo rows to the current database (db::Database::current()); false with the runtime's
// error set when a row cannot be added. Rows already there are left alone (no employee is added
// when the company has employees).
bool FillDemoCompany();

// Gives the user row in the USERFILE buffer every right the module checks: every employee-form tab,
// wages, changing employees, executive payroll, pay amounts, posting payroll, hand checks and voids,
// changing the code dictionaries and the unions, commissions, check messages, bank balances, and
// managing the company's users. The row is not written.
void GrantEveryRight();

// The tables a demo step opens for itself, closed again at its end; a table open already is left open.
class DemoTables {
 public:
  DemoTables() = default;
  DemoTables(const DemoTables&) = delete;
  DemoTables& operator=(const DemoTables&) = delete;
  ~DemoTables();
  // False with the runtime's error set when the table does not open.
  bool open(db::File& f);

 private:
  std::vector<db::File*> files_;
};

}  // namespace cvnpr
