// A program killed while a form holds rows its OK has not stored (a tax line typed into a table in
// State Setup), on the embedded store and on a server: killed while it writes, or while it asks the
// clerk something, it leaves nothing of them in the company, and the next program writes at once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "host/company.h"
#include "host/session.h"
#include "platform/data/tables.h"
#include "platform/db/file.h"
#include "platform/rt/person_wait.h"
#include "tests/host/payroll_steps.h"
#include "tests/host/stores_fixture.h"

namespace {

class HostLevelKilled : public hosttest::StoresFolder {};

HOSTTEST_ON_BOTH_STORES(HostLevelKilled);

int levelKilledLines(std::uint16_t table) {
  int n = 0;
  db::clear(PRTI.file());
  PRTI.TableID = table;
  if (db::set(PRTI.KEYTABLEID, PRTI.KEYTABLEID))
    while (db::next(PRTI.file()) && PRTI.TableID == table) ++n;
  return n;
}

}  // namespace

TEST_P(HostLevelKilled, AProgramKilledWithAFormsRowsPendingLeavesNone) {
  std::uint16_t table = 0;
  {
    host::Company co;
    signOn(co);
    ASSERT_FALSE(HasFatalFailure());
    db::OpenTables t({&PRTT.file(), &PRTI.file()});
    table = hosttest::addTaxTable("CO", 4.4, 0);
    host::signOff();
  }
  for (const bool asking : {false, true}) {
    SCOPED_TRACE(asking ? "killed while it asks" : "killed while it writes");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      host::Company co;
      std::string error;
      if (!co.open(folder_, error) || !host::signOn(co, "ABC", error)) ::_exit(2);
      db::OpenTables t({&PRTI.file()});
      db::openChangeLevel();   // a form's rows: kept only by its OK
      db::clear(PRTI.file());
      if (!db::primeAutoNumber(PRTI.KEYRECORDID)) ::_exit(3);
      PRTI.TableID = table;
      PRTI.Minimum = 70000;
      PRTI.Rate = 6.0;
      if (!db::add(PRTI.file())) ::_exit(4);
      if (asking) {
        const rt::PersonWaits person;   // the clerk is asked: the program waits for her answer
        (void)!::write(fds[1], "w", 1);
        for (;;) ::pause();
      }
      (void)!::write(fds[1], "w", 1);
      for (;;) ::pause();
    }
    ::close(fds[1]);
    char said = 0;
    const bool written = ::read(fds[0], &said, 1) == 1;
    ::close(fds[0]);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(written) << "the program ended with " << status;
    host::Company co;
    signOn(co);
    ASSERT_FALSE(HasFatalFailure());
    {
      db::OpenTables t({&PRTI.file()});
      EXPECT_EQ(levelKilledLines(table), 1);   // the table's own line, nothing of the killed form
      // the company is not held: another program writes at once
      ASSERT_TRUE(db::beginTransaction({&PRTI.file()}, 1)) << rt::error();
      db::clear(PRTI.file());
      ASSERT_TRUE(db::primeAutoNumber(PRTI.KEYRECORDID));
      PRTI.TableID = table;
      PRTI.Minimum = asking ? 90000 : 80000;
      PRTI.Rate = 5.0;
      ASSERT_TRUE(db::add(PRTI.file())) << rt::error();
      ASSERT_TRUE(db::commit()) << rt::error();
      EXPECT_EQ(levelKilledLines(table), 2);
      ASSERT_TRUE(db::beginTransaction({&PRTI.file()}, 1));
      db::clear(PRTI.file());
      PRTI.TableID = table;
      PRTI.Minimum = asking ? 90000 : 80000;
      ASSERT_TRUE(db::get(PRTI.KEYTABLEID));
      ASSERT_TRUE(db::del(PRTI.file()));
      ASSERT_TRUE(db::commit());
    }
    host::signOff();
  }
}
