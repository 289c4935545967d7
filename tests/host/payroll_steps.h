// The steps of a payroll that the host tests on both stores take as a clerk would, on the tables of the
// current database: the company's rates and a tax table, a batch and its entries, posting a batch
// through Payroll Processing, the paycheck run and a void. Each step fails the test where a row is not
// kept.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cvnpr/checks/hand_check.h"
#include "cvnpr/employees/demo_company.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/decimal.h"
#include "platform/suite/posting.h"
#include "platform/ui/headless.h"

namespace hosttest {

// Opens each table for the case (closed when `opened` ends); false, naming the table, where one does not open.
inline bool openTables(cvnpr::DemoTables& opened, std::initializer_list<db::File*> files) {
  for (db::File* f : files)
    if (!opened.open(*f)) {
      ADD_FAILURE() << "cannot open " << f->name();
      return false;
    }
  return true;
}

// The tables a posting of a week in several states reads and writes (the employee's states, the batch
// and its lines, the checks and their ledger lines), and `more` beside them, opened for the case; false,
// naming the table, where one does not open.
inline bool openStatePostingTables(cvnpr::DemoTables& opened, std::initializer_list<db::File*> more = {}) {
  return openTables(opened, {&SYS.file(), &PRE.file(), &PRES.file(), &PRS.file(), &PRTT.file(), &PRTI.file(),
                             &PRO.file(), &PRB.file(), &PRTH.file(), &PRTH1.file(), &PRTD.file(), &PRTDA.file(),
                             &PRHCD.file(), &PRTR.file(), &PRP.file(), &PRPS.file(), &PRED.file(), &PRDET.file(),
                             &GLT.file()}) &&
         openTables(opened, more);
}

// The tables a posting of a new company's localities reads and writes, opened for the case; false,
// naming the table, where one does not open.
inline bool openLocalityPostingTables(cvnpr::DemoTables& opened) {
  return openTables(opened, {&PRE.file(), &PRES.file(), &PRSC.file(), &PREL.file(), &PRTT.file(), &PRLO.file(),
                             &PRTI.file(), &PRB.file(), &PRTH.file(), &PRTD.file(), &PRS.file(), &SYS.file(),
                             &PRTR.file(), &PRDET.file(), &PRPL.file(), &PRPS.file(), &PRP.file(), &GLT.file(),
                             &PRED.file(), &PRD.file(), &PRPD.file(), &GLF.file(), &PRFY.file()});
}

// The state's unemployment at 2.0 % for the employer, to `wageLimit` where the state keeps no limit.
inline void stateUnemployment(const char* state, long wageLimit) {
  db::clear(PRS.file());
  PRS.StateID = state;
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.UnempEmployerRate = 2.0;
  if (PRS.UnempWageLimit.value().isZero()) PRS.UnempWageLimit = wageLimit;
  ASSERT_TRUE(db::put(PRS.file()));
}

// The company's Social Security 6.2 % (employer's too) to 200,000.00 and Medicare 1.45 %.
inline void ficaRates() {
  db::clear(SYS.file());
  const bool company = db::set(SYS.file()) && db::next(SYS.file());
  SYS.SSRATE = 6.2;
  SYS.SSRATE2 = 6.2;
  SYS.SSLIMIT = 200000;
  SYS.MCRATE = 1.45;
  EXPECT_TRUE(company ? db::put(SYS.file()) : db::add(SYS.file()));
}

// A tax table of `owner` (a state, or "US" the federal), `rate` % above `from` a year (nothing below it);
// its id.
inline std::uint16_t addTaxTable(const char* owner, double rate, int from, const char* name = "Single") {
  db::clear(PRTT.file());
  EXPECT_TRUE(db::primeAutoNumber(PRTT.KEYTABLEID));
  PRTT.StateID = owner;
  PRTT.TableName = name;
  EXPECT_TRUE(db::add(PRTT.file()));
  const std::uint16_t id = PRTT.TableID;
  std::vector<std::pair<int, double>> lines = {{from, rate}};
  if (from > 0) lines.insert(lines.begin(), {0, 0.0});
  for (auto [minimum, r] : lines) {
    db::clear(PRTI.file());
    EXPECT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
    PRTI.TableID = id;
    PRTI.Minimum = minimum;
    PRTI.Rate = r;
    EXPECT_TRUE(db::add(PRTI.file()));
  }
  return id;
}

// The company's FICA rates and a federal table of 10 % above 10,000.00 a year; the table's id.
inline std::uint16_t federalRates() {
  ficaRates();
  return addTaxTable("US", 10.0, 10000);
}

// Employee `id`, "Worker" `last`, active, paid weekly at 25.00 an hour with Social Security and Medicare,
// on federal table `table`; `more` sets his other fields in PRE before he is added.
inline void addEmployee(std::uint16_t id, const char* last, std::uint16_t table, const std::function<void()>& more = {}) {
  db::clear(PRE.file());
  PRE.EmployeeID = id;
  PRE.FirstName = "Worker";
  PRE.LastName = last;
  PRE.Status = 1;
  PRE.PayPeriods = 52;
  PRE.RegularRate = 25;
  PRE.TaxTable = table;
  PRE.FICA = 1;
  if (more) more();
  ASSERT_TRUE(db::add(PRE.file()));
}

// A new batch of user ABC; its id.
inline std::uint16_t addBatch(const char* description) {
  db::clear(PRB.file());
  EXPECT_TRUE(db::primeAutoNumber(PRB.KEYBATCHID));
  PRB.UserID = "ABC";
  PRB.Description = description;
  EXPECT_TRUE(db::add(PRB.file()));
  return PRB.BatchID;
}

// An entry of `employee` in `batch`, ending and paid on `end`: a timesheet ("T"), a hand check ("H") or
// a void ("V"); its id, the entry left in PRTH.
inline std::uint32_t addEntry(std::uint16_t batch, std::uint16_t employee, long end, const char* type) {
  db::clear(PRTH.file());
  EXPECT_TRUE(db::primeAutoNumber(PRTH.KEYTIMESHEETID));
  PRTH.BatchID = std::to_string(batch);
  PRTH.EmployeeID = employee;
  PRTH.EndDate = end;
  PRTH.CheckDate = end;
  PRTH.Type = type;
  EXPECT_TRUE(db::add(PRTH.file()));
  return std::uint32_t(PRTH.TimesheetID);
}

// A line of `hours` regular hours on ledger account 5000 in timesheet `ts`, dated `date`; `more` sets
// the line's other fields in PRTD before it is added.
inline void addHoursLine(std::uint32_t ts, std::uint16_t employee, long date, int hours,
                         const std::function<void()>& more = {}) {
  db::clear(PRTD.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTD.KEYDETAILID));
  PRTD.TimesheetID = static_cast<std::int32_t>(ts);
  PRTD.EmployeeID = employee;
  PRTD.RecordType = 1;
  PRTD.Date = date;
  PRTD.DetailType = "G/L Account";
  PRTD.GLAccount = "5000";
  PRTD.RegHours = rt::Decimal(hours);
  if (more) more();
  ASSERT_TRUE(db::add(PRTD.file()));
}

// Posts `batch` through Payroll Processing; whether the posting finished.
inline bool postBatch(std::uint16_t batch) {
  TAGQUE.free();
  TAGQUE->TAGPTR = batch;
  TAGQUE.add();
  POSTTYPE = data::PostPayrollBatches;
  POSTINGCONTROL();
  TAGQUE.free();
  return POSTTYPE == data::PostDone;
}

// Posts a void of `employee`'s check number `check` in `batch`, dated `end`; whether it was posted.
inline bool postVoid(std::uint16_t batch, std::uint16_t employee, const char* check, long end) {
  addEntry(batch, employee, end, "V");
  PRTH.CheckNo = check;
  if (!db::put(PRTH.file())) {
    ADD_FAILURE() << "the void of " << check << " was not kept";
    return false;
  }
  return postBatch(batch);
}

// The first check posted for `employee`, into PRTR; false where there is none.
inline bool firstCheck(std::uint16_t employee) {
  PRTR.EmployeeID = employee;
  return db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID) && db::next(PRTR.file()) && PRTR.EmployeeID == employee;
}

// The paycheck run of `date`; whether it finished.
inline bool runPaychecks(long date) {
  POSTTYPE = data::PostPaychecks;
  DECIMALVARIABLE = 0;
  GLOBALDATE = date;
  POSTINGCONTROL();
  return POSTTYPE == data::PostDone;
}

// The paycheck run of `date` pays the check in PRTR as number `check`.
inline void payCheck(const char* check, long date) {
  PRTR.Paid = 2;
  PRTR.CheckNo = check;
  ASSERT_TRUE(db::put(PRTR.file()));
  runPaychecks(date);
  ASSERT_EQ(POSTTYPE, data::PostDone);
}

// The paycheck run of `date` pays `employee`'s first check not yet paid as number `check`.
inline void payFirstUnpaid(std::uint16_t employee, const char* check, long date) {
  PRTR.EmployeeID = employee;
  ASSERT_TRUE(db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID));
  bool unpaid = false;
  while (!unpaid && db::next(PRTR.file()) && PRTR.EmployeeID == employee) unpaid = PRTR.Paid != 1;
  ASSERT_TRUE(unpaid);
  payCheck(check, date);
}

// The hand check form opened on entry `ts` of `batch`, figured by its Retrieve (the standard deductions
// retrieved) and closed with OK; empty where it went so, else the script's failure and all it said.
inline std::string retrieveHandCheck(std::uint16_t batch, std::uint32_t ts) {
  ui::Script s;
  s.on("UpdatePRHCheckHd").press("?Retrieve").answer("Confirm Retrieve Standard Deductions", "&Yes").press("?OK");
  s.run([batch, ts] {
    PRB.BatchID = batch;
    db::get(PRB.KEYBATCHID);
    PRTH.TimesheetID = ts;
    db::get(PRTH.KEYTIMESHEETID);
    GLOBALREQUEST = 2;
    cvnpr::UpdatePRHCheckHd();
  });
  if (s.ok()) return "";
  std::string said = s.failure() + "\n";
  for (const std::string& line : s.transcript()) said += line + "\n";
  return said;
}

}  // namespace hosttest
