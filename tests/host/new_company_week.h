// The first week of a company made from nothing with --new-company, shared by the host's tests of it:
// the company's folder on each store (the fixture), the tables the company was given looked up by
// name, hourly employees added as the employee form saves them, the week's batch with each employee's
// week entered, the batch posted and a posted check found.
//
//   class HostNewCompanyThing : public hosttest::NewCompanyStores {
//     HostNewCompanyThing() : NewCompanyStores("Smith Builders") {}
//   };
//   HOSTTEST_ON_BOTH_STORES(HostNewCompanyThing);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "cvnpr/checks/paycheck_window.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/ui/headless.h"
#include "tests/fixtures/office_printer.h"
#include "tests/host/host_test_util.h"
#include "tests/host/post_batch.h"
#include "tests/host/stores_fixture.h"
#include "tests/host/week_entry.h"

namespace hosttest {

// The company's folder on the run's store, the windows offscreen.
class NewCompanyStores : public StoresFolder {
 protected:
  explicit NewCompanyStores(const std::string& name) : StoresFolder(name) {}
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StoresFolder::SetUp();
  }
};

// The test clock set back to the machine's when the case ends.
struct NewCompanyClockBack {
  ~NewCompanyClockBack() { rt::clearTestClock(); }
};

// The table of `state` named `name` ("" any), as the employee form's picker lists it: 0 when none.
inline std::uint16_t newCompanyTable(const char* state, const char* name) {
  db::clear(PRTT.file());
  PRTT.StateID = state;
  if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
    while (db::next(PRTT.file()) && PRTT.StateID.clip() == state)
      if (!*name || PRTT.TableName.clip() == name) return PRTT.TableID;
  return 0;
}

// An hourly employee paid weekly as the employee form saves one: the general, federal and state tabs
// (hired 3/2/2026, working, taxed, unemployed and insured in `state`, his locality `county`), and his
// state row on the state's table `stateTable` ("" the state's first).
struct HourlyEmployee {
  std::uint16_t id = 0;
  const char* first = "";
  const char* last = "";
  std::int32_t ssn = 0;
  const char* state = "";
  double rate = 0;
  const char* federalTable = "Single";
  const char* stateTable = "";
  int stateAllowances = 0;
  const char* county = "";
  bool untaxed = false;   // a state without income tax on wages: no state table to name
};

inline void addHourlyEmployee(const HourlyEmployee& e) {
  db::clear(PRE.file());
  PRE.EmployeeID = e.id;
  PRE.FirstName = e.first;
  PRE.LastName = e.last;
  PRE.FullName = std::string(e.first) + " " + e.last;
  PRE.Status = 1;
  PRE.SSN = e.ssn;
  PRE.State = e.state;
  PRE.HireDate = rt::date(3, 2, 2026);
  PRE.PayType = "Hourly";
  PRE.PayPeriods = rt::Decimal(52);
  PRE.RegularRate = e.rate;
  PRE.OvertimeRate = e.rate * 1.5;
  PRE.FICA = 1;
  PRE.TaxTable = newCompanyTable("US", e.federalTable);
  ASSERT_NE(PRE.TaxTable, 0) << e.federalTable;
  PRE.StateExempt = rt::Decimal(e.stateAllowances);
  PRE.TaxState = e.state;
  PRE.UnempState = e.state;
  PRE.WCompState = e.state;
  PRE.LBState = e.state;
  PRE.DefaultLocality1 = e.county;
  ASSERT_TRUE(db::add(PRE.file()));
  db::clear(PRES.file());
  ASSERT_TRUE(db::primeAutoNumber(PRES.KEYRECORDID));
  PRES.EmployeeID = e.id;
  PRES.StateID = e.state;
  PRES.TaxTable = newCompanyTable(e.state, e.stateTable);
  if (!e.untaxed) ASSERT_NE(PRES.TaxTable, 0) << e.state;
  ASSERT_TRUE(db::add(PRES.file()));
}

// A new weekly batch of the clerk ADM, left in PRB.
inline void addWeekBatch(const char* description = "Week ending 3/7/2026") {
  db::clear(PRB.file());
  ASSERT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  PRB.UserID = "ADM";
  PRB.Description = description;
  PRB.DefaultTimesheetType = "W";
  ASSERT_TRUE(db::add(PRB.file()));
}

// The week ending `end` of each employee entered in `batch`, as a clerk enters it.
inline void enterWeeks(std::uint16_t batch, long end, std::initializer_list<std::uint16_t> employees) {
  for (std::uint16_t id : employees) {
    PRE.EmployeeID = id;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID)) << id;
    enterWeek(batch, end);
  }
}

// Posts batch 1 (or `batch`); a failure names what the posting said.
inline void postFirstBatch(long batch = 1) {
  ui::Script post;
  const bool posted = postBatchOne(post, batch);
  std::string said;
  for (const std::string& t : post.transcript()) said += t + "\n";
  ASSERT_TRUE(posted) << said;
}

// What is printed goes as PDFs into `folder` (made here) for the case.
struct PrintSpool {
  explicit PrintSpool(const std::string& folder) {
    std::filesystem::create_directories(folder);
    setenv("CVN_PRINT_SPOOL", folder.c_str(), 1);
  }
  ~PrintSpool() { unsetenv("CVN_PRINT_SPOOL"); }
  PrintSpool(const PrintSpool&) = delete;
  PrintSpool& operator=(const PrintSpool&) = delete;
};

// The posted checks printed by Print Paychecks on the company's checking account, in an office without
// a printer: the pages go to a PDF and no paper is asked for.
inline void printPaychecks() {
  testfx::ScopedNoPrinter noPrinter;
  ui::Script print;
  print.on("PaycheckOptions").press("&Print Checks");
  print.answer("Paycheck Printing", "&Yes");
  print.run([] { cvnpr::PaycheckOptions(); });
  ASSERT_TRUE(print.ok()) << print.failure();
}

// The employee's first posted check in PRTR (PRTR open).
inline void findCheckOf(std::uint16_t employee) {
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  EXPECT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()) && PRTR.EmployeeID == employee);
}

}  // namespace hosttest
