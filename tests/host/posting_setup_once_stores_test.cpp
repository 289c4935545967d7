// A posting figures all its checks by the setup it found: a clerk who saves a change to a locality
// (its row and its lines) and to a state's insurance program (its rate and its expense account) while
// a batch of two New Jersey weeks is being posted changes neither check, in part or in whole, nor the
// accounts the posting charges; the next posting takes the change. On the embedded store the posting
// holds the company and the change waits and is refused; on the server it is stored at once. On both
// stores.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "cvnpr/checks/demo_year.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/datetime.h"
#include "platform/suite/posting.h"
#include "tests/host/host_test_util.h"
#include "tests/host/new_company_week.h"
#include "tests/host/payroll_steps.h"

namespace {

using rt::Decimal;

class HostPostingSetupOnce : public hosttest::NewCompanyStores {
 protected:
  HostPostingSetupOnce() : hosttest::NewCompanyStores("Setup Once Builders") {}
};

HOSTTEST_ON_BOTH_STORES(HostPostingSetupOnce);

// The clerk's own locality of New Jersey, "NJL": 1.00 % of the wages.
void setupOnceLocality() {
  db::clear(PRLO.file());
  PRLO.LocalID = "NJL";
  PRLO.StateID = "NJ";
  PRLO.LocalName = "Clerk's Township";
  PRLO.TaxType = 1;
  PRLO.WithholdingAccount = "2180";
  ASSERT_TRUE(db::add(PRLO.file()));
  db::clear(PRTI.file());
  ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
  PRTI.LocalID = "NJL";
  PRTI.Rate = 1.0;
  ASSERT_TRUE(db::add(PRTI.file()));
}

// New Jersey's disability program as the company keeps it, into PRSP.
bool setupOnceProgram() {
  db::clear(PRSP.file());
  PRSP.StateID = "NJ";
  if (db::set(PRSP.KEYSTATECODE, PRSP.KEYSTATECODE))
    while (db::next(PRSP.file()) && PRSP.StateID.clip() == "NJ")
      if (PRSP.Code.clip() == "NJ TDI") return true;
  return false;
}

// The clerk's change, saved as one: the locality takes 2.00 % less 5,200.00 a year, the program's
// employer rate 1.00 % and the payroll tax expense account 6105. The buffers of the calling thread.
bool setupOnceChange() {
  PRLO.LocalID = "NJL";
  if (!db::get(PRLO.KEYLOCALID)) return false;
  PRLO.DeductionAmount = 5200;
  if (!db::put(PRLO.file())) return false;
  db::clear(PRTI.file());
  PRTI.LocalID = "NJL";
  if (!db::set(PRTI.KEYLOCALID, 1) || !db::next(PRTI.file()) || PRTI.LocalID.clip() != "NJL") return false;
  PRTI.Rate = 2.0;
  if (!db::put(PRTI.file())) return false;
  if (!setupOnceProgram()) return false;
  PRSP.EmployerRate = 1.0;
  PRSP.ExpenseAccount = "6105";
  return db::put(PRSP.file());
}

// The employee's first check (or its `nth`) in PRTR.
bool setupOnceCheck(std::uint16_t employee, int nth = 1) {
  db::clear(PRTR.file());
  PRTR.EmployeeID = employee;
  if (!db::set(PRTR.KEYEMPLOYEEID, PRTR.KEYEMPLOYEEID)) return false;
  for (int i = 0; i < nth; ++i)
    if (!db::next(PRTR.file()) || PRTR.EmployeeID != employee) return false;
  return true;
}

// What the check in PRTR charged for its program's employer share, and where: "5.00 to 610601".
std::string setupOnceProgramExpense() {
  const std::int32_t trans = PRTR.TransID;
  const std::string text = "NJ TDI accrued, employee " + std::to_string(unsigned(PRTR.EmployeeID));
  std::string out;
  db::clear(GLT.file());
  GLT.PRTransID = trans;
  if (db::set(GLT.KEYPRTRANSID, GLT.KEYPRTRANSID))
    while (db::next(GLT.file()) && long(GLT.PRTransID) == trans)
      if (GLT.Description.clip() == text) out += GLT.Amount.value().toString(2) + " to " + GLT.Account.clip();
  return out;
}

// The employer's share of the program on the check in PRTR.
std::string setupOnceProgramEmployer() {
  db::clear(PRTP.file());
  PRTP.TransID = PRTR.TransID;
  if (db::set(PRTP.KEYTRANSID, PRTP.KEYTRANSID))
    while (db::next(PRTP.file()) && PRTP.TransID == PRTR.TransID)
      if (PRTP.Code.clip() == "NJ TDI") return PRTP.Employer.value().toString(2);
  return "none";
}

}  // namespace

TEST_P(HostPostingSetupOnce, AChangeSavedWhileABatchPostsChangesNoneOfItsChecks) {
  hosttest::NewCompanyClockBack clockBack;
  const long end = rt::date(3, 13, 2026);
  rt::setTestClock(end - 1, rt::makeTime(9, 0));
  const hosttest::HostRun made = hosttest::runHost({"--new-company", folder_, "--name", "Setup Once Builders",
                                                    "--state", "NJ", "--federal-id", "22-7654321", "--states", "NJ=7"});
  ASSERT_EQ(made.rc, 0) << made.out << made.err;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({folder_}), error)) << error;
  cvnpr::DemoTables opened;
  ASSERT_TRUE(hosttest::openTables(opened, {&PRE.file(), &PRES.file(), &PRSC.file(), &PREL.file(), &PRTT.file(),
                                            &PRLO.file(), &PRTI.file(), &PRSP.file(), &PRB.file(), &PRTH.file(),
                                            &PRTD.file(), &PRS.file(), &SYS.file(), &PRTR.file(), &PRTP.file(),
                                            &PRDET.file(), &GLT.file(), &GLF.file()}));
  PRS.StateID = "NJ";
  ASSERT_TRUE(db::get(PRS.KEYSTATEID));
  PRS.UnempEmployerRate = 2.0;
  ASSERT_TRUE(db::put(PRS.file()));
  ASSERT_NO_FATAL_FAILURE(setupOnceLocality());
  ASSERT_TRUE(setupOnceProgram());
  const std::string expense = PRSP.ExpenseAccount.clip();
  ASSERT_FALSE(expense.empty());
  ASSERT_NE(expense, "6105");
  for (std::uint16_t id : {1, 2})
    ASSERT_NO_FATAL_FAILURE(hosttest::addHourlyEmployee({.id = id, .first = "Nat", .last = id == 1 ? "One" : "Two",
                                                         .ssn = 400900000 + id, .state = "NJ", .rate = 25.00,
                                                         .county = "NJL"}));
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/13/2026"));
  const std::uint16_t week = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(week, end, {1, 2}));

  // Once the first check is written, another program saves the clerk's change.
  std::string other;
  int calls = 0;
  suite::setPostingEntryPostedHook([&] {
    if (calls++) return;
    std::thread program([&] {
      for (db::File* f : {&PRLO.file(), &PRTI.file(), &PRSP.file()})
        if (!db::open(*f)) other = "not opened " + rt::error();
      if (other.empty()) {
        if (!db::beginTransaction({&PRLO.file(), &PRTI.file(), &PRSP.file()}, 0.3))
          other = "refused";
        else
          other = setupOnceChange() && db::commit() ? "changed" : "not stored " + rt::error();
        if (db::inTransaction()) db::rollback();
      }
      for (db::File* f : {&PRLO.file(), &PRTI.file(), &PRSP.file()}) db::close(*f);
    });
    program.join();
  });
  struct Unhook {
    ~Unhook() { suite::setPostingEntryPostedHook({}); }
  } unhook;
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(week));
  suite::setPostingEntryPostedHook({});
  EXPECT_EQ(other, GetParam() == hosttest::Store::Sqlite ? "refused" : "changed");

  // Both weeks by the setup the posting found: 40 h x 25.00 = 1,000.00; the locality 1.00 % of
  // 1,000.00 = 10.00 (52,000.00 a year x 1 % = 520.00, a week 10.00); the program's employer share
  // 0.5 % x 1,000.00 = 5.00, charged to its own expense account.
  for (std::uint16_t id : {1, 2}) {
    SCOPED_TRACE(id);
    ASSERT_TRUE(setupOnceCheck(id));
    EXPECT_EQ(PRTR.GrossPay.value().toString(2), "1000.00");
    EXPECT_EQ(PRTR.Local.value().toString(2), "10.00");
    EXPECT_EQ(setupOnceProgramEmployer(), "5.00");
    EXPECT_EQ(setupOnceProgramExpense(), "5.00 to " + expense);
  }

  // The change (stored again, where it was refused) is the next posting's: (52,000.00 - 5,200.00) x
  // 2 % = 936.00 a year, 18.00 a week; the employer's share 1.0 % x 1,000.00 = 10.00, to 6105.
  ASSERT_TRUE(setupOnceChange()) << rt::error();
  ASSERT_NO_FATAL_FAILURE(hosttest::addWeekBatch("Week ending 3/20/2026"));
  const std::uint16_t next = PRB.BatchID;
  ASSERT_NO_FATAL_FAILURE(hosttest::enterWeeks(next, end + 7, {1}));
  ASSERT_NO_FATAL_FAILURE(hosttest::postFirstBatch(next));
  ASSERT_TRUE(setupOnceCheck(1, 2));
  EXPECT_EQ(PRTR.Local.value().toString(2), "18.00");
  EXPECT_EQ(setupOnceProgramEmployer(), "10.00");
  EXPECT_EQ(setupOnceProgramExpense(), "10.00 to 6105");
  session.stop();
}
