// Small tables, windows and a database for the framework's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/file.h"
#include "platform/framework/browse.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/lookup.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/errors.h"
#include "platform/ui/headless.h"

#define FWEMP_TABLE(FIELD, KEY)                            \
  FIELD(EmployeeID, ULONG)                                 \
  FIELD(LastName, STRING(20))                              \
  FIELD(FirstName, STRING(20))                             \
  FIELD(Status, BYTE)                                      \
  FIELD(DeptCode, STRING(4))                               \
  FIELD(Rate, DECIMAL(9, 2))                               \
  KEY(KEYEMPLOYEEID, UNIQUE | PRIMARY | AUTO, EmployeeID)  \
  KEY(KEYNAME, DUP | NOCASE, LastName, FirstName)          \
  KEY(KEYFIRST, UNIQUE, FirstName)
CVN_TABLE(FWEMP, FWE, "FwEmp", FWEMP_TABLE)

#define FWDEPT_TABLE(FIELD, KEY) \
  FIELD(Code, STRING(4))         \
  FIELD(Name, STRING(20))        \
  KEY(KEYCODE, UNIQUE | PRIMARY, Code)
CVN_TABLE(FWDEPT, FWD, "FwDept", FWDEPT_TABLE)

#define FWLINE_TABLE(FIELD, KEY)                               \
  FIELD(EmployeeID, ULONG)                                     \
  FIELD(Line, ULONG)                                           \
  FIELD(Amount, DECIMAL(9, 2))                                 \
  KEY(KEYEMPLINE, UNIQUE | PRIMARY | AUTO, EmployeeID, Line)
CVN_TABLE(FWLINE, FWL, "FwLine", FWLINE_TABLE)

#define FWNOTE_TABLE(FIELD, KEY)                          \
  FIELD(NoteID, ULONG)                                    \
  FIELD(DeptCode, STRING(4))                              \
  KEY(KEYNOTEID, UNIQUE | PRIMARY | AUTO, NoteID)         \
  KEY(KEYDEPT, DUP, DeptCode)
CVN_TABLE(FWNOTE, FWN, "FwNote", FWNOTE_TABLE)

// Declared but never put into the database: opening it fails.
#define FWMISSING_TABLE(FIELD, KEY) \
  FIELD(ID, ULONG)                  \
  KEY(KEYID, UNIQUE, ID)
CVN_TABLE(FWMISSING, FWM, "FwMissing", FWMISSING_TABLE)

CVN_DECLARE_BUFFER(FWEMP, FWE)
CVN_DECLARE_BUFFER(FWDEPT, FWD)
CVN_DECLARE_BUFFER(FWLINE, FWL)
CVN_DECLARE_BUFFER(FWNOTE, FWN)
CVN_DECLARE_BUFFER(FWMISSING, FWM)

namespace fwtest {

// The test windows (tests/framework/procedures.cpp).
void UpdateFwEmp();    // the employee form: lookup of the department, field history 734
void BrowseFwEmp();    // the employee list and picker
void SelectFwDept();   // the department picker
void BrowseFwLine();   // the lines of the employee in the FWE buffer (a ranged list)
void UpdateFwLine();
long listLoads();        // rows the employee list has loaded on this thread
void resetListLoads();
// What the form saw: Accepted events of the department entry by the user and by the OK pass.
struct FormTrace {
  int userAccepts = 0, passAccepts = 0;
  bool refuseInPass = false;   // the form's rule refuses the rate in the OK pass (moves the focus)
  bool changedAtSave = false;  // RecordChanged() when OK was pressed
  std::string popupItem;       // the list's own popup item chosen, with the rows shown
};
FormTrace& trace();

class FrameworkTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static bool addEmp(unsigned id, const char* last, const char* first, int status = 1, const char* dept = "");
  static bool addDept(const char* code, const char* name);
  static bool addLine(unsigned emp, unsigned line, const char* amount);
  static long long count(db::File& f) { return db::records(f); }
  static bool getEmp(unsigned id);

  std::filesystem::path dir_;
  std::shared_ptr<db::Database> db_;
  std::size_t relations_ = 0;  // relations declared before the test; those it declares are dropped
};

}  // namespace fwtest
