// Deleting an employee on both stores: his row and every row that goes with him are one transaction, so
// a program killed after any of its rows leaves him whole, and one that completes leaves nothing of
// him; a delete whose transaction cannot open deletes nothing and says so. `--check` names the rows of
// an employee whose row is gone (as a delete that stopped half-way left them before).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "cvnpr/employees/employee_delete.h"
#include "cvnpr/employees/employee_form.h"
#include "platform/data/globals.h"
#include "platform/framework/window_manager.h"
#include "host/company.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/ui/headless.h"
#include "tests/host/host_test_util.h"
#include "tests/host/stores_fixture.h"

namespace {

class HostEmployeeDelete : public hosttest::StoresFolder {};

HOSTTEST_ON_BOTH_STORES(HostEmployeeDelete);

constexpr std::uint16_t kEmployee = 7;

// Employee 7 with a row in each table whose rows go with him; employee 8 with a deduction, untouched.
// Without `employeeRow` his rows are added without his own (the rows of an employee who is gone).
void addWholeEmployee(bool employeeRow = true) {
  std::vector<db::File*> files = {&PRE.file()};
  for (const cvnpr::EmployeeRowTable& t : cvnpr::EmployeeRowTables()) files.push_back(t.file);
  for (db::File* f : files)
    if (!f->isOpen()) ASSERT_TRUE(db::open(*f)) << f->desc().name << ": " << rt::error();
  for (const std::uint16_t id : {kEmployee, std::uint16_t(8)}) {
    if (id == kEmployee && !employeeRow) continue;
    db::clear(PRE);
    PRE.EmployeeID = id;
    PRE.LastName = id == kEmployee ? "Whole" : "Other";
    ASSERT_TRUE(db::add(PRE)) << rt::error();
  }
  for (const cvnpr::EmployeeRowTable& t : cvnpr::EmployeeRowTables()) {
    db::File& f = *t.file;
    db::clear(f);
    for (const db::KeyDesc& k : f.desc().keys)
      if (k.autoNumber) ASSERT_TRUE(db::primeAutoNumber(db::Key(f, k.name.c_str()))) << f.desc().name;
    if (t.type) f.fieldRef("Type").set(rt::Value(t.type));
    f.fieldRef(t.field).set(rt::Value(static_cast<long>(kEmployee)));
    if (f.desc().findField("StateID") >= 0) f.fieldRef("StateID").set(rt::Value("KY"));
    ASSERT_TRUE(db::add(f)) << f.desc().name << ": " << rt::error();
  }
  db::clear(PRED);
  ASSERT_TRUE(db::primeAutoNumber(PRED.KEYRECORDID));
  PRED.EmployeeID = 8;
  PRED.Priority = 2;
  ASSERT_TRUE(db::add(PRED)) << rt::error();
  for (db::File* f : files) db::close(*f);
}

// Employee 7 deleted as the list's Delete does, the clerk's answers coming from the script.
bool deleteEmployeeIn(ui::Script& s) {
  bool deleted = false;
  s.run([&] {
    db::OpenTables t({&PRE.file()});
    PRE.EmployeeID = kEmployee;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    deleted = cvnpr::DeleteEmployeeWhole();
  });
  return deleted;
}

// The rows of employee 7: his own and each of the tables' (an attachment's by its type).
int rowsOfEmployee() {
  std::vector<db::File*> files = {&PRE.file()};
  for (const cvnpr::EmployeeRowTable& t : cvnpr::EmployeeRowTables()) files.push_back(t.file);
  std::vector<db::File*> opened;
  for (db::File* f : files)
    if (!f->isOpen() && db::open(*f)) opened.push_back(f);
  int n = 0;
  db::clear(PRE);
  PRE.EmployeeID = kEmployee;
  if (db::get(PRE.KEYEMPLOYEEID)) ++n;
  for (const cvnpr::EmployeeRowTable& t : cvnpr::EmployeeRowTables()) {
    db::File& f = *t.file;
    db::clear(f);
    if (!db::set(f)) continue;
    while (db::next(f))
      n += f.fieldRef(t.field).get().toLong() == kEmployee &&
           (!t.type || rt::clip(f.fieldRef("Type").get().toString()) == t.type);
  }
  for (db::File* f : opened) db::close(*f);
  return n;
}

int deductionsOfEmployee8() {
  db::OpenTables t({&PRED.file()});
  int n = 0;
  db::clear(PRED);
  PRED.EmployeeID = 8;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (db::next(PRED) && PRED.EmployeeID == 8) ++n;
  return n;
}

}  // namespace

// The program deleting him is killed after each of the delete's rows in turn (its first write, the
// employee row, to its last); each time he is found whole, and the company is not held. Let run to its
// end, the delete leaves nothing of him, and the other employee keeps his deduction.
TEST_P(HostEmployeeDelete, ADeleteKilledAtAnyRowLeavesTheEmployeeWholeOrGone) {
  int whole = 0;
  {
    host::Company co;
    signOn(co);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(addWholeEmployee());
    whole = rowsOfEmployee();
    EXPECT_EQ(whole, 1 + static_cast<int>(cvnpr::EmployeeRowTables().size()));
    host::signOff();
  }
  // killed after row `after` of the delete (0: let run to its end)
  for (int after = 1; after <= whole + 1; ++after) {
    const bool completes = after > whole;
    SCOPED_TRACE(completes ? "run to its end" : "killed after row " + std::to_string(after));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      host::Company co;
      std::string error;
      if (!co.open(folder_, error) || !host::signOn(co, "ABC", error)) ::_exit(2);
      db::OpenTables t({&PRE.file()});
      PRE.EmployeeID = kEmployee;
      if (!db::get(PRE.KEYEMPLOYEEID)) ::_exit(3);
      int written = 0;
      db::watchWrites([&](db::File&) {
        if (++written != after) return;
        (void)!::write(fds[1], "k", 1);
        for (;;) ::pause();
      });
      const bool deleted = cvnpr::DeleteEmployeeWhole();
      (void)!::write(fds[1], deleted ? "d" : "n", 1);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    char said = 0;
    const bool told = ::read(fds[0], &said, 1) == 1;
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(told) << "the program ended with " << status;
    EXPECT_EQ(said, completes ? 'd' : 'k');
    host::Company co;
    signOn(co);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(rowsOfEmployee(), completes ? 0 : whole);
    EXPECT_EQ(deductionsOfEmployee8(), 1);
    // the company is not held: another program writes at once
    {
      db::OpenTables t({&PRE.file()});
      ASSERT_TRUE(db::beginTransaction({&PRE.file()}, 1)) << rt::error();
      PRE.EmployeeID = 8;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      PRE.Address1 = "Row " + std::to_string(after);
      ASSERT_TRUE(db::put(PRE)) << rt::error();
      ASSERT_TRUE(db::commit()) << rt::error();
    }
    host::signOff();
  }
}

// A delete whose transaction cannot open (another program holds the company past the wait) deletes
// nothing and says so.
TEST_P(HostEmployeeDelete, ADeleteThatCannotOpenItsTransactionDeletesNothing) {
  host::Company co;
  signOn(co);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(addWholeEmployee());
  const int whole = rowsOfEmployee();
  ui::Script s;
  s.answer("File Logout Failed", "OK");
  bool deleted = true;
  s.run([&] {
    db::OpenTables t({&PRE.file()});
    PRE.EmployeeID = kEmployee;
    ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
    db::induceBeginFailures(1);
    deleted = cvnpr::DeleteEmployeeWhole();
    db::induceBeginFailures(0);
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_FALSE(deleted);
  EXPECT_TRUE(s.shown("The employee's deletion could not start")) << s.failure();
  EXPECT_TRUE(s.shown("Nothing was deleted.  Please try again.")) << s.failure();
  EXPECT_EQ(rowsOfEmployee(), whole);
  host::signOff();
}

// The list asks whether this year's wages or posted transactions keep the employee before the delete
// begins; a week posted between its question and the delete's transaction keeps him all the same: the
// delete asks again inside it, deletes nothing and says why. So do his unposted timesheet lines (a
// timesheet or a job timesheet's line in a batch). Once none is left, he goes with his piece rates.
TEST_P(HostEmployeeDelete, WagesTransactionsOrTimesheetsSinceTheListAskedKeepHim) {
  host::Company co;
  signOn(co);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(addWholeEmployee());
  const int whole = rowsOfEmployee();
  struct Case {
    db::File* file;
    const char* said;
  };
  for (const Case& c : {Case{&PRP.file(), "paid wages during the current calendar year"},
                        Case{&PRTR.file(), "posted payroll transactions exist"},
                        Case{&PRTH.file(), "unposted timesheet lines"}, Case{&PRTD.file(), "unposted timesheet lines"}}) {
    SCOPED_TRACE(c.file->desc().displayName);
    long long row = 0;
    {
      db::OpenTables t({c.file});
      db::clear(*c.file);
      for (const db::KeyDesc& k : c.file->desc().keys)
        if (k.autoNumber) ASSERT_TRUE(db::primeAutoNumber(db::Key(*c.file, k.name.c_str())));
      c.file->fieldRef("EmployeeID").set(rt::Value(static_cast<long>(kEmployee)));
      if (c.file == &PRP.file()) {
        PRP.EarningsYear = static_cast<std::uint16_t>(rt::year(rt::today()));
        PRP.YTDFedGrossUser = rt::Decimal(100);
      }
      ASSERT_TRUE(db::add(*c.file)) << rt::error();
      row = db::position(*c.file);
    }
    ui::Script s;
    s.answer("Cannot Delete Employee", "OK");
    const bool deleted = deleteEmployeeIn(s);
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(s.shown(c.said)) << s.failure();
    EXPECT_TRUE(s.shown("Nothing was deleted.")) << s.failure();
    EXPECT_EQ(rowsOfEmployee(), whole);
    db::OpenTables t({c.file});
    ASSERT_TRUE(db::getPosition(*c.file, row) && db::del(*c.file)) << rt::error();
  }
  ui::Script s;
  EXPECT_TRUE(deleteEmployeeIn(s));
  EXPECT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(rowsOfEmployee(), 0);
  db::OpenTables t({&JCPW.file()});
  EXPECT_EQ(db::records(JCPW.file()), 0);
  host::signOff();
}

// `--check` on a company where an employee's row went without the rows that go with it: each table's
// rows are named with the employee, and the check fails; once they are gone too it says "ok".
TEST_P(HostEmployeeDelete, TheCheckNamesTheRowsOfAnEmployeeWhoIsGone) {
  {
    host::Company co;
    signOn(co);
    ASSERT_FALSE(HasFatalFailure());
    // as a delete that stopped after its first row left them (the server deletes his row, or gives it
    // another number, only with his rows: they are added without it instead)
    ASSERT_NO_FATAL_FAILURE(addWholeEmployee(false));
    host::signOff();
  }
  // on a company file its user proves who she is (on the server, the server's own sign-on does)
  const std::vector<std::string> check =
      GetParam() == hosttest::Store::Postgres ? std::vector<std::string>{"--check", folder_}
                                    : std::vector<std::string>{"--check", folder_, "--user", "ABC"};
  const hosttest::HostRun checked = hosttest::runHost(check);
  EXPECT_EQ(checked.rc, 1) << checked.out << checked.err;
  for (const char* row : {"PREmpD: 1 row of employee 7, whose employee row is gone",
                          "PREmpS: 1 row of employee 7", "PREmpStW4: 1 row of employee 7", "PREmpProg: 1 row of employee 7",
                          "PREmpL: 1 row of employee 7", "PREmpDep: 1 row of employee 7", "PREmpHst: 1 row of employee 7",
                          "PRDDep: 1 row of employee 7", "Expire: 1 row of employee 7", "Notes: 1 row of employee 7",
                          "PREmpW4: 1 row of employee 7", "Images (PREmp): 1 row of employee 7",
                          "Images (Employee): 1 row of employee 7", "JCPiece: 1 row of employee 7"})
    EXPECT_NE(checked.out.find(row), std::string::npos) << row << "\n" << checked.out;
  EXPECT_EQ(checked.out.find("employee 8"), std::string::npos) << checked.out;
  EXPECT_NE(checked.err.find("The company holds rows whose employee is gone."), std::string::npos) << checked.err;

  {
    host::Company co;
    signOn(co);
    ASSERT_FALSE(HasFatalFailure());
    for (const cvnpr::EmployeeRowTable& t : cvnpr::EmployeeRowTables()) {
      db::OpenTables opened({t.file});
      db::clear(*t.file);
      ASSERT_TRUE(db::set(*t.file));
      std::vector<long long> rows;
      while (db::next(*t.file))
        if (t.file->fieldRef(t.field).get().toLong() == kEmployee) rows.push_back(db::position(*t.file));
      for (long long p : rows) ASSERT_TRUE(db::getPosition(*t.file, p) && db::del(*t.file)) << rt::error();
    }
    host::signOff();
  }
  auto files = [this] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  };
  const std::vector<std::string> before = files();
  const hosttest::HostRun sound = hosttest::runHost(check);
  EXPECT_EQ(sound.rc, 0) << sound.out << sound.err;
  EXPECT_EQ(sound.out, "Company folder: " + folder_ + "\nok\n");
  EXPECT_EQ(files(), before);   // the check leaves nothing beside the company
}
// Another clerk adds a deposit account of his while he is deleted: her employee form's OK writes the
// account and his row in one transaction. Where her OK came first the delete waits for it and is then
// refused (his row changed since it was read), leaving him whole with her account; where the delete came
// first her OK fails on his row, gone, and nothing of hers is left: never an account without him.
TEST_P(HostEmployeeDelete, AnAccountAddedMeanwhileBlocksTheDeleteOrGoesWithHim) {
  host::Company co;
  signOn(co);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(addWholeEmployee());
  const int whole = rowsOfEmployee();
  for (const bool herOkFirst : {true, false}) {
    SCOPED_TRACE(herOkFirst ? "her OK first" : "the delete first");
    std::promise<void> started, go;
    std::shared_future<void> goSaid = go.get_future().share();
    bool herSave = false;
    // her OK: the account, then his row, in one transaction
    auto clerk = [&] {
      db::OpenTables t({&PRE.file(), &PRDD.file()});
      if (!herOkFirst) goSaid.wait();
      PRE.EmployeeID = kEmployee;
      const bool read = db::get(PRE.KEYEMPLOYEEID);
      bool ok = db::beginTransaction({&PRE.file(), &PRDD.file()}, 10);
      db::clear(PRDD);
      ok = ok && db::primeAutoNumber(PRDD.KEYRECORDID);
      PRDD.EmployeeID = kEmployee;
      PRDD.BankName = "Her Bank";
      ok = ok && db::add(PRDD);
      ok = ok && read && db::put(PRE);
      if (herOkFirst) {
        started.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
      }
      herSave = ok && db::commit();
      if (db::inTransaction()) db::rollback();
    };
    std::thread her(clerk);
    if (herOkFirst) started.get_future().wait();
    ui::Script s;
    s.answer("PREmp", "OK");
    bool deleted = false;
    s.run([&] {
      db::OpenTables t({&PRE.file()});
      PRE.EmployeeID = kEmployee;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      int written = 0;
      db::watchWrites([&](db::File&) {
        if (++written != 1 || herOkFirst) return;
        go.set_value();   // his row deleted: she presses OK now
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
      });
      deleted = cvnpr::DeleteEmployeeWhole();
      db::watchWrites({});
    });
    her.join();
    EXPECT_EQ(deleted, !herOkFirst);
    EXPECT_EQ(herSave, herOkFirst);
    EXPECT_EQ(rowsOfEmployee(), herOkFirst ? whole + 1 : 0);
    if (herOkFirst) EXPECT_EQ(s.messages().size(), 1u);
  }
  host::signOff();
}

// The employee form called to delete him (not from the list, which asks first): it asks, No keeps him
// whole, Yes deletes him with everything that goes with him.
TEST_P(HostEmployeeDelete, TheFormAsksAndDeletesHimWhole) {
  host::Company co;
  signOn(co);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(addWholeEmployee());
  const int whole = rowsOfEmployee();
  for (const char* answer : {"No", "Yes"}) {
    SCOPED_TRACE(answer);
    ui::Script s;
    s.answer("Confirm Delete", answer);
    int response = 0;
    s.run([&] {
      db::OpenTables t({&PRE.file()});
      PRE.EmployeeID = kEmployee;
      ASSERT_TRUE(db::get(PRE.KEYEMPLOYEEID));
      GLOBALREQUEST = fw::DeleteRecord;
      UpdatePREmp();
      response = GLOBALRESPONSE;
    });
    EXPECT_TRUE(s.ok()) << s.failure();
    EXPECT_TRUE(s.shown("Are you sure you want to delete the highlighted record?"));
    const bool yes = std::string(answer) == "Yes";
    EXPECT_EQ(response, yes ? fw::RequestCompleted : fw::RequestCancelled);
    EXPECT_EQ(rowsOfEmployee(), yes ? 0 : whole);
  }
  EXPECT_EQ(deductionsOfEmployee8(), 1);
  host::signOff();
}

// Another program holds his state row in a transaction of its own for a while: the delete waits for it
// or is refused, and either way the employee is whole or gone, never in part.
TEST_P(HostEmployeeDelete, AStateRowHeldElsewhereLeavesHimWholeOrGone) {
  host::Company co;
  signOn(co);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NO_FATAL_FAILURE(addWholeEmployee());
  const int whole = rowsOfEmployee();
  std::promise<void> holding;
  bool held = false;
  std::thread other([&] {
    db::OpenTables t({&PRES.file()});
    db::clear(PRES);
    PRES.EmployeeID = kEmployee;
    bool ok = db::beginTransaction({&PRES.file()}, 5) && db::set(PRES.KEYEMPLOYEEID, PRES.KEYEMPLOYEEID) &&
              db::next(PRES) && db::put(PRES);
    held = ok;
    holding.set_value();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    if (ok) db::commit();
    if (db::inTransaction()) db::rollback();
  });
  holding.get_future().wait();
  ui::Script s;
  s.answer("File Logout Failed", "OK").answer("Payroll", "OK");
  const bool deleted = deleteEmployeeIn(s);
  other.join();
  EXPECT_TRUE(held);
  EXPECT_EQ(rowsOfEmployee(), deleted ? 0 : whole) << s.failure();
  host::signOff();
}
