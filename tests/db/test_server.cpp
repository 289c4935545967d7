// Companies on a shared server: row locks instead of a company lock, faults of the server and its
// connections, sign-on, other programs' databases, several users at once.
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "platform/db/backend.h"
#include "platform/db/server_access.h"
#include "tests/db/fixture.h"

using dbtest::TablesTest;

namespace {

class ServerTest : public TablesTest {
 protected:
  pgtest::Server& server() { return *pgtest::Server::get(); }
  // Ends this program's connections to the company's database, as a network fault or the
  // server's administrator would.
  void dropConnections() {
    server().sql(pgDatabase_,
                 "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE application_name = 'cvnpr' AND "
                 "datname = current_database()");
  }
  // Ends the connection that holds session lock `key`, as the server's administrator would
  // (pg_terminate_backend); true once the server has let the lock go.
  bool endSessionLockConnection(std::int32_t key) {
    const std::string holder = "FROM pg_locks WHERE locktype = 'advisory' AND classid = 730091002 AND objid = " +
                               std::to_string(key) + " AND granted";
    server().sql(pgDatabase_, "SELECT count(pg_terminate_backend(pid)) " + holder);
    for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1); std::chrono::steady_clock::now() < limit;
         std::this_thread::sleep_for(std::chrono::milliseconds(20)))
      if (server().sql(pgDatabase_, "SELECT count(*) " + holder) == "0") return true;
    return false;
  }
  void TearDown() override {
    if (pgtest::Server* s = pgtest::Server::get()) s->start();
    TablesTest::TearDown();
  }
};

// An environment variable for the length of a scope.
struct ScopedEnv {
  std::string name;
  ScopedEnv(const char* n, const char* value) : name(n) { ::setenv(n, value, 1); }
  ~ScopedEnv() { ::unsetenv(name.c_str()); }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Stores, ServerTest, ::testing::Values(dbtest::Store::Postgres), dbtest::storeName);

TEST_P(ServerTest, ARowHeldByAnotherUsersTransactionWaitsThenIs32AndOtherRowsSaveAtOnce) {
  ASSERT_TRUE(addEmp(1, "Held", "Row"));
  ASSERT_TRUE(addEmp(2, "Free", "Row"));
  std::promise<void> holding, release;
  std::shared_future<void> released = release.get_future().share();
  std::thread run([&] {  // a long paycheck run holding employee 1 until told to end
    ASSERT_TRUE(db::open(TE));
    ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
    db::clear(TE);
    TE.EmployeeID = 1;
    ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
    TE.FirstName = "Paid";
    ASSERT_TRUE(db::put(TE));
    holding.set_value();
    released.wait();
    EXPECT_TRUE(db::commit());
    db::close(TE);
  });
  holding.get_future().wait();
  // Another clerk saves another employee meanwhile, in a transaction of its own and without.
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 0.2));
  db::clear(TE);
  TE.EmployeeID = 2;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  TE.FirstName = "Saved";
  EXPECT_TRUE(db::put(TE)) << rt::error();
  // The held row: the write waits its transaction's wait, then is refused; the transaction goes on.
  db::clear(TE1);
  TE1.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  EXPECT_EQ(TE1.FirstName.clip(), "Row");  // the run's change is not seen before it commits
  TE1.FirstName = "Clash";
  EXPECT_FALSE(db::put(TE1));
  EXPECT_EQ(rt::errorCode(), 32);
  ASSERT_TRUE(addEmp(3, "Added", "Meanwhile"));
  EXPECT_TRUE(db::commit()) << rt::error();
  release.set_value();
  run.join();
  // Once the run has committed, the clerk's stale buffer is told so, and a fresh read saves.
  EXPECT_FALSE(db::put(TE1));
  EXPECT_EQ(rt::errorCode(), 89);
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  EXPECT_EQ(TE1.FirstName.clip(), "Paid");
  EXPECT_EQ(db::records(TE), 3);
  db::clear(TE);
  TE.EmployeeID = 2;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.FirstName.clip(), "Saved");
}

// A session lock lasts as long as the session holding it: another session sees it held until it is
// let go, or until the holder's session with the server ends, as when its program is killed.
TEST_P(ServerTest, ASessionLockIsHeldUntilItsSessionEnds) {
  auto holder = db::Database::open(tmp_.path, dbtest::testDictionary());
  ASSERT_TRUE(holder) << rt::error();
  ASSERT_TRUE(holder->sessionLocks());
  ASSERT_TRUE(holder->holdSessionLock(42)) << rt::error();
  EXPECT_EQ(db_->sessionLockHeld(42), 1);
  EXPECT_EQ(db_->sessionLockHeld(43), 0);
  EXPECT_FALSE(db_->holdSessionLock(42));
  EXPECT_EQ(rt::errorCode(), 32);
  holder->releaseSessionLock(42);
  EXPECT_EQ(db_->sessionLockHeld(42), 0);
  ASSERT_TRUE(holder->holdSessionLock(42));
  holder.reset();  // its connections end; the server lets the lock go once it has seen that
  int held = 1;
  for (auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
       held != 0 && std::chrono::steady_clock::now() < limit;)
    if ((held = db_->sessionLockHeld(42)) != 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(held, 0);
}

// A session lock goes with its connection when only the connection ends (the server's administrator
// ended it, the server restarted, the network was cut): the program runs on and takes it back, and
// says it did, so that what relied on the lock can be looked at again. Another program that holds the
// lock in its transaction meanwhile keeps it out until that transaction ends.
TEST_P(ServerTest, ASessionLockLostWithItsConnectionIsTakenBack) {
  auto holder = db::Database::open(tmp_.path, dbtest::testDictionary());   // the program whose lock goes
  ASSERT_TRUE(holder) << rt::error();
  ASSERT_TRUE(holder->holdSessionLock(42)) << rt::error();
  bool retaken = true;
  EXPECT_EQ(holder->keepSessionLock(42, retaken), 0);
  EXPECT_FALSE(retaken);
  EXPECT_EQ(holder->keepSessionLock(43, retaken), rt::err::RecordNotFound);   // not one it holds

  enum class Loss { Ended, Restarted, Cut };
  for (Loss loss : {Loss::Ended, Loss::Restarted, Loss::Cut}) {
    SCOPED_TRACE(static_cast<int>(loss));
    if (loss == Loss::Ended) {
      ASSERT_TRUE(endSessionLockConnection(42));
    } else if (loss == Loss::Restarted) {
      ASSERT_TRUE(server().stop());
      ASSERT_TRUE(server().start());
    } else {
      holder->suspendSessionLocks(true);
      EXPECT_EQ(holder->keepSessionLock(42, retaken), rt::err::FileSystemError);   // cannot reach the server
      EXPECT_NE(rt::fileError().find("connection to the company's server was lost"), std::string::npos) << rt::fileError();
      holder->suspendSessionLocks(false);
    }
    EXPECT_EQ(db_->sessionLockHeld(42), 0);   // free: nobody holds it until its program takes it back
    // Another program holds it for the length of a transaction: the holder cannot take it back yet.
    ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
    bool taken = false;
    ASSERT_TRUE(db::takeSessionLockForTransaction(42, taken)) << rt::error();
    EXPECT_TRUE(taken);
    EXPECT_EQ(holder->keepSessionLock(42, retaken), rt::err::FileLocked);
    ASSERT_TRUE(db::rollback());
    // The transaction over, the holder takes it back, and says so once.
    EXPECT_EQ(holder->keepSessionLock(42, retaken), 0) << rt::error() << " " << rt::fileError();
    EXPECT_TRUE(retaken);
    EXPECT_EQ(holder->keepSessionLock(42, retaken), 0);
    EXPECT_FALSE(retaken);
    EXPECT_EQ(db_->sessionLockHeld(42), 1);
    ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
    ASSERT_TRUE(db::takeSessionLockForTransaction(42, taken));
    EXPECT_FALSE(taken);
    ASSERT_TRUE(db::rollback());
  }
  bool taken = true;
  EXPECT_FALSE(db::takeSessionLockForTransaction(42, taken));   // only inside a transaction
  EXPECT_EQ(rt::errorCode(), rt::err::NoLogoutActive);
}

// A write right after the server restarted goes to a new connection: the old one, which the server
// ended, is noticed before the write is sent into it.
TEST_P(ServerTest, AWriteAfterTheServerRestartedIsNotRefused) {
  ASSERT_TRUE(addTrans(1, 1, "1.00"));
  ASSERT_TRUE(server().stop());
  ASSERT_TRUE(server().start());
  EXPECT_TRUE(addTrans(2, 1, "2.00")) << rt::fileError();
  db::clear(TR);
  TR.TransID = 1;
  ASSERT_TRUE(db::get(TR.KEYTRANSID));
  ASSERT_TRUE(server().stop());
  ASSERT_TRUE(server().start());
  TR.Memo = "restarted";
  EXPECT_TRUE(db::put(TR)) << rt::fileError();
  EXPECT_EQ(db::records(TR), 2);
}

// An add refused as a duplicate on the number it was primed with: moved on to the next number when
// another program's row holds it, tried again with it when it is free when looked at again (another
// program added a row under it and deleted it in between), and refused only when it stays refused
// while free (a duplicate of another unique key). A row is never refused because another program
// deleted one.
TEST_P(ServerTest, AnAddRefusedOnANumberAnotherProgramLetGoIsTriedAgain) {
  // The server refuses the next `n` adds to the table as duplicates, as while another program's row
  // held the number; the number is free again when the add looks.
  server().sql(pgDatabase_,
               "CREATE SEQUENCE refused_adds; CREATE TABLE refusals (n int); INSERT INTO refusals VALUES (0); "
               "CREATE FUNCTION refuse_adds() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
               "IF nextval('refused_adds') <= (SELECT n FROM refusals) THEN "
               "RAISE EXCEPTION 'held by another program' USING ERRCODE = 'unique_violation'; END IF; RETURN NEW; END $$; "
               "CREATE TRIGGER refuse_adds BEFORE INSERT ON testtrans FOR EACH ROW EXECUTE FUNCTION refuse_adds()");
  struct Case {
    int refusals;        // adds refused while the number is free
    bool othersRow;      // another program's row holds the primed number
    bool added;
    long number;         // what the row was added with, as an offset from the primed number
  } cases[] = {{1, false, true, 0}, {2, false, true, 0}, {1000, false, false, 0}, {0, true, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.refusals) + (c.othersRow ? " and another program's row" : ""));
    ASSERT_TRUE(db::empty(TR));
    ASSERT_TRUE(addTrans(10, 1, "1.00"));
    db::clear(TR);
    ASSERT_TRUE(db::primeAutoNumber(TR.KEYTRANSID));
    const long primed = static_cast<long>(TR.TransID);
    TR.EmployeeID = 2;
    if (c.othersRow) {
      auto other = db::Database::open(tmp_.path, dbtest::testDictionary());
      ASSERT_TRUE(other);
      std::thread([&] {
        ASSERT_TRUE(db::open(TR, other));
        db::clear(TR);
        TR.TransID = static_cast<std::uint32_t>(primed);
        TR.EmployeeID = 3;
        EXPECT_TRUE(db::add(TR));
        db::close(TR);
      }).join();
    }
    server().sql(pgDatabase_, "SELECT setval('refused_adds', 1, false); UPDATE refusals SET n = " + std::to_string(c.refusals));
    EXPECT_EQ(db::add(TR), c.added) << rt::error();
    if (c.added) {
      EXPECT_EQ(static_cast<long>(TR.TransID), primed + c.number);
      db::clear(TR);
      TR.TransID = static_cast<std::uint32_t>(primed + c.number);
      ASSERT_TRUE(db::get(TR.KEYTRANSID));
      EXPECT_EQ(int(TR.EmployeeID), 2);
    } else {
      EXPECT_EQ(rt::errorCode(), rt::err::DuplicateKey);
      EXPECT_EQ(db::records(TR), 1);
    }
    server().sql(pgDatabase_, "UPDATE refusals SET n = 0");
  }
}

TEST_P(ServerTest, ServerDownAtStartAndInTheMiddleOfASaveKeepsNothingHalfWrittenAndRecovers) {
  ASSERT_TRUE(addEmp(1, "Before", "Fault"));
  // Down in the middle of a save: the transaction ends, nothing of it is kept.
  ASSERT_TRUE(db::beginTransaction({&TE.file(), &TR.file()}, 1));
  ASSERT_TRUE(addTrans(1, 1, "10.00"));
  ASSERT_TRUE(server().stop());
  EXPECT_FALSE(addTrans(2, 1, "20.00"));
  EXPECT_EQ(rt::errorCode(), 90);
  EXPECT_NE(rt::fileError().find("server"), std::string::npos) << rt::fileError();
  EXPECT_FALSE(addTrans(3, 1, "30.00"));  // refused with the same failure until the caller ends it
  EXPECT_FALSE(db::commit());
  EXPECT_NE(rt::fileError().find("rolled back"), std::string::npos) << rt::fileError();
  // Down at start: a clear message.
  EXPECT_FALSE(db::Database::open(tmp_.path, dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 90);
  EXPECT_NE(rt::fileError().find("cannot be reached"), std::string::npos) << rt::fileError();
  EXPECT_EQ(db::records(TE), 0);
  EXPECT_NE(rt::errorCode(), 0);
  // Back: the same open files work again, and only what was committed is there.
  ASSERT_TRUE(server().start());
  EXPECT_EQ(db::records(TE), 1) << rt::error() << " " << rt::fileError();
  EXPECT_EQ(db::records(TR), 0);
  EXPECT_TRUE(addTrans(4, 1, "40.00")) << rt::error() << " " << rt::fileError();
  EXPECT_TRUE(db::Database::open(tmp_.path, dbtest::testDictionary())) << rt::fileError();
}

TEST_P(ServerTest, ConnectionDroppedInsideATransactionRollsItBackAndTheNextWorkReconnects) {
  ASSERT_TRUE(db::beginTransaction({&TR.file()}, 1));
  ASSERT_TRUE(addTrans(1, 1, "1.00"));
  dropConnections();
  EXPECT_FALSE(addTrans(2, 1, "2.00"));
  EXPECT_EQ(rt::errorCode(), 90);
  EXPECT_FALSE(db::commit());
  EXPECT_EQ(db::records(TR), 0) << rt::fileError();
  // Dropped outside a transaction: the next operation reconnects by itself.
  ASSERT_TRUE(addTrans(3, 1, "3.00"));
  dropConnections();
  EXPECT_EQ(db::records(TR), 1) << rt::fileError();
  db::clear(TR);
  TR.TransID = 3;
  ASSERT_TRUE(db::get(TR.KEYTRANSID));
  TR.Memo = "after";
  EXPECT_TRUE(db::put(TR)) << rt::fileError();
}

// The server is signed on to with the role and password the program gives (each user his own); the
// connection file names only the server and the database: a role or a password written there is
// refused, not used.
TEST_P(ServerTest, SignOnWithTheRoleAndPasswordGivenNeverFromTheCompanyFolder) {
  server().sql(pgDatabase_, std::string("GRANT ALL ON SCHEMA public TO ") + pgtest::Server::kPasswordUser +
                                "; GRANT ALL ON ALL TABLES IN SCHEMA public TO " + pgtest::Server::kPasswordUser);
  dbtest::TempFolder clerk;
  server().writeServerFile(clerk.path, pgDatabase_);
  ScopedEnv passfile("PGPASSFILE", "/nonexistent");
  const db::ServerSignOn wrong{"", pgtest::Server::kPasswordUser, "wrong"}, none{"", pgtest::Server::kPasswordUser, ""},
      right{"", pgtest::Server::kPasswordUser, pgtest::Server::kPassword};
  EXPECT_FALSE(db::Database::open(clerk.path, dbtest::testDictionary(), true, &wrong));
  EXPECT_EQ(rt::errorCode(), 5);
  EXPECT_EQ(db::lastSignOnRefusal(), db::SignOnRefusal::WrongPassword) << rt::error();
  EXPECT_FALSE(db::Database::open(clerk.path, dbtest::testDictionary(), true, &none));
  EXPECT_EQ(db::lastSignOnRefusal(), db::SignOnRefusal::PasswordWanted) << rt::error();
  EXPECT_TRUE(db::Database::open(clerk.path, dbtest::testDictionary(), true, &right)) << rt::error();
  EXPECT_EQ(db::lastSignOnRefusal(), db::SignOnRefusal::None);
  const db::ServerSignOn stranger{"", "nobody_here", ""};
  EXPECT_FALSE(db::Database::open(clerk.path, dbtest::testDictionary(), true, &stranger));
  EXPECT_EQ(db::lastSignOnRefusal(), db::SignOnRefusal::UnknownRole) << rt::error();
  // A role or a password written into the connection file is refused, not used.
  for (const std::string& line : {std::string("user = ") + pgtest::Server::kPasswordUser, std::string("password = ") + pgtest::Server::kPassword}) {
    server().writeServerFile(clerk.path, pgDatabase_);
    std::ofstream(clerk.path + "/company.server", std::ios::app) << line << "\n";
    EXPECT_FALSE(db::Database::open(clerk.path, dbtest::testDictionary(), true, &right));
    EXPECT_EQ(rt::errorCode(), 5);
    EXPECT_NE(rt::error().find(line[0] == 'u' ? "names a role" : "holds a password"), std::string::npos) << rt::error();
  }
}

TEST_P(ServerTest, ADatabaseThatIsNotACompanyOrDoesNotExistIsRefusedAndLeftAsItIs) {
  const std::string other = server().newDatabase();
  server().sql(other, "CREATE TABLE invoices (id int); INSERT INTO invoices VALUES (1)");
  dbtest::TempFolder folder;
  server().writeServerFile(folder.path, other);
  EXPECT_FALSE(db::Database::open(folder.path, dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 47);
  EXPECT_NE(rt::error().find("not a company database"), std::string::npos) << rt::error();
  EXPECT_EQ(server().sql(other, "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'"), "1");
  server().writeServerFile(folder.path, "no_such_company");
  EXPECT_FALSE(db::Database::open(folder.path, dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 2);
  EXPECT_NE(rt::error().find("no_such_company"), std::string::npos) << rt::error();
}

// Clerks on one company at once, each on a connection of its own (two programs: two databases
// opened on the same folder, so their auto-numbers are known to neither): posting transactions in
// transactions, adding with auto-numbers, editing employees. Nothing is lost or refused.
TEST_P(ServerTest, TwoAndTenUsersPostAddAndEditAtOnceWithNothingLost) {
  for (int users : {2, 10}) {
    SCOPED_TRACE(users);
    ASSERT_TRUE(db::empty(TE) && db::empty(TR));
    for (int u = 0; u < users; ++u) ASSERT_TRUE(addEmp(static_cast<unsigned>(u + 1), "Clerk", "", 1, "0"));
    constexpr int kRounds = 40;
    std::atomic<int> refused{0};
    std::vector<std::thread> clerks;
    for (int u = 0; u < users; ++u) {
      clerks.emplace_back([&, u] {
        auto mine = db::Database::open(tmp_.path, dbtest::testDictionary());  // a program of its own
        if (!mine || !db::open(TE, mine) || !db::open(TR, mine)) {
          ++refused;
          return;
        }
        for (int i = 0; i < kRounds; ++i) {
          // A posting: a transaction line with an auto-number, in a transaction with the employee.
          if (!db::beginTransaction({&TE.file(), &TR.file()}, 5)) ++refused;
          db::clear(TR);
          TR.EmployeeID = static_cast<std::uint16_t>(u + 1);
          TR.Amount = rt::Decimal(i + 1);
          if (!db::primeAutoNumber(TR.KEYTRANSID) || !db::add(TR)) ++refused;
          db::clear(TE);
          TE.EmployeeID = static_cast<std::uint16_t>(u + 1);
          if (!db::get(TE.KEYEMPLOYEEID)) ++refused;
          TE.Rate = rt::Decimal(i + 1);
          if (!db::put(TE)) ++refused;
          if (!db::commit()) ++refused;
          // An edit outside any transaction.
          if (!db::get(TE.KEYEMPLOYEEID)) ++refused;
          TE.FirstName = "Edited";
          if (!db::put(TE)) ++refused;
        }
        db::close(TE);
        db::close(TR);
      });
    }
    for (std::thread& t : clerks) t.join();
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(db::records(TR), users * kRounds);
    std::set<unsigned> ids;
    ASSERT_TRUE(db::set(TR));
    long long total = 0;
    while (db::next(TR)) {
      ids.insert(TR.TransID);
      total += static_cast<long long>(TR.Amount.value().toDouble());
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(users * kRounds));  // no auto-number twice
    EXPECT_EQ(total, static_cast<long long>(users) * kRounds * (kRounds + 1) / 2);
    ASSERT_TRUE(db::set(TE));
    while (db::next(TE)) {
      EXPECT_EQ(TE.FirstName.clip(), "Edited");
      EXPECT_EQ(TE.Rate.value().toString(0), std::to_string(kRounds));
    }
  }
}

namespace {

// Every row of a company's tables in stored order: position and record bytes.
std::vector<std::pair<long long, std::string>> storedRowsOf(const std::string& folder) {
  auto d = db::Database::open(folder, dbtest::testDictionary(), false);
  EXPECT_TRUE(d) << rt::error();
  std::vector<std::pair<long long, std::string>> rows;
  if (!d) return rows;
  for (db::File* f : {&TE1.file(), &TR.file(), &TL.file()}) {
    const bool wasOpen = f->isOpen();
    if (wasOpen) db::close(*f);
    EXPECT_TRUE(db::open(*f, d));
    db::set(*f);
    while (db::next(*f)) rows.emplace_back(db::position(*f), std::string(reinterpret_cast<const char*>(f->record()), f->recordSize()));
    db::close(*f);
    if (wasOpen) db::open(*f);
  }
  return rows;
}

}  // namespace

TEST_P(ServerTest, CopyToTheServerAndBackKeepsEveryRowAndItsPlace) {
  dbtest::TempFolder local, back;
  {
    auto d = db::Database::open(local.path, dbtest::testDictionary());
    ASSERT_TRUE(d);
    db::Database::setCurrent(d);
    db::close(TE);
    db::close(TR);
    ASSERT_TRUE(db::open(TE) && db::open(TR));
    ASSERT_TRUE(addEmp(3, "\xC9lan  x", "\x01z", 1, "-12.34"));
    TE.Wide = rt::Decimal::fromRaw(static_cast<__int128>(-123456789012345LL) * 1000000000000LL, 16);
    TE.Salary = 1234.5;
    TE.Amounts[2] = rt::Decimal(7);
    TE.Code = "ab";
    ASSERT_TRUE(db::put(TE));
    ASSERT_TRUE(addEmp(1, "Adams", "Amy", 0, "99.99"));
    for (unsigned i = 1; i <= 600; ++i) ASSERT_TRUE(addTrans(i, i % 7, "1.25", static_cast<int>(i % 2)));
    db::clear(TR);
    TR.TransID = 5;
    ASSERT_TRUE(db::get(TR.KEYTRANSID) && db::del(TR));  // a gap in the positions
    db::close(TE);
    db::close(TR);
    db::Database::setCurrent(db_);
    ASSERT_TRUE(db::open(TE) && db::open(TR));
  }
  const auto original = storedRowsOf(local.path);
  std::vector<std::string> summary;
  ASSERT_TRUE(db::copyCompany(local.path, tmp_.path, dbtest::testDictionary(), summary)) << rt::error() << rt::fileError();
  EXPECT_EQ(summary, (std::vector<std::string>{"TESTEMP: 2 rows", "TESTTRANS: 599 rows", "TESTLINE: 0 rows"}));
  EXPECT_EQ(storedRowsOf(tmp_.path), original);
  EXPECT_EQ(db::records(TR), 599);
  ASSERT_TRUE(addTrans(1000, 1, "1"));  // numbering goes on after the copied positions
  ASSERT_TRUE(db::copyCompany(tmp_.path, back.path, dbtest::testDictionary(), summary)) << rt::error() << rt::fileError();
  auto roundTrip = storedRowsOf(back.path);
  ASSERT_EQ(roundTrip.size(), original.size() + 1);
  roundTrip.pop_back();
  EXPECT_EQ(roundTrip, original);
  // Never into a company that holds rows: refused, and nothing changes.
  EXPECT_FALSE(db::copyCompany(local.path, tmp_.path, dbtest::testDictionary(), summary));
  EXPECT_EQ(rt::errorCode(), 90);
  EXPECT_NE(rt::fileError().find("already holds rows"), std::string::npos) << rt::fileError();
  EXPECT_EQ(db::records(TR), 600);
  // The server company's own check.
  std::vector<std::string> findings;
  ASSERT_TRUE(db::checkIntegrity(tmp_.path, findings)) << rt::error();
  EXPECT_EQ(findings, std::vector<std::string>{"ok"});
  server().sql(pgDatabase_, "DROP INDEX testemp__keyrate");
  ASSERT_TRUE(db::checkIntegrity(tmp_.path, findings));
  EXPECT_EQ(findings, std::vector<std::string>{"missing key index: testemp__keyrate of testemp"});
}

// The owner lays out what the users may do once: signing on again finds it laid out and writes nothing
// to the catalogue (the lay-out's own record once made the second sign-on lay it all out again); a
// changed plan is laid out in full, a right's role that is there already losing what the old plan gave it.
TEST_P(ServerTest, TheUsersRightsAreLaidOutOnceAndInFullWhenThePlanChanges) {
  auto planWritingTrans = [](const std::string& right) {
    db::AccessPlan plan;
    plan.rights = {"see-pay", "post"};
    plan.manageRight = "see-pay";
    db::TableAccess trans;
    trans.table = &TR.file().desc();
    trans.writeRight = right;
    plan.tables.push_back(trans);
    return plan;
  };
  auto mayAdd = [&](const std::string& right) {
    return server().sql(pgDatabase_, "SELECT has_table_privilege('" + db::serverRoleName(pgDatabase_, right) +
                                         "', 'testtrans', 'INSERT')");
  };
  const std::string written = "SELECT xmin FROM pg_class WHERE relname = 'testemp'";
  ASSERT_TRUE(db::applyServerAccess(planWritingTrans("post"))) << rt::error();
  EXPECT_EQ(mayAdd("post"), "t");
  EXPECT_EQ(mayAdd("see-pay"), "f");
  const std::string laidOut = server().sql(pgDatabase_, written);
  ASSERT_TRUE(db::applyServerAccess(planWritingTrans("post"))) << rt::error();
  EXPECT_EQ(server().sql(pgDatabase_, written), laidOut);
  ASSERT_TRUE(db::applyServerAccess(planWritingTrans("see-pay"))) << rt::error();
  EXPECT_EQ(mayAdd("post"), "f");
  EXPECT_EQ(mayAdd("see-pay"), "t");
}
