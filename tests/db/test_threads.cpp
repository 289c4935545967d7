// Several threads on one company: own buffers, changes by another station, transactions with a
// wait, auto-numbers.
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "platform/rt/person_wait.h"
#include "tests/db/fixture.h"

using dbtest::TablesTest;

namespace {

// Runs fn on a thread of its own with TE, TR and TL open there.
template <class Fn>
void onOtherThread(Fn fn) {
  std::thread t([&] {
    ASSERT_TRUE(db::open(TE));
    ASSERT_TRUE(db::open(TR));
    ASSERT_TRUE(db::open(TL));
    fn();
    db::close(TE);
    db::close(TR);
    db::close(TL);
  });
  t.join();
}

}  // namespace

TEST_P(TablesTest, PutAfterAnotherThreadChangedTheRowIs89) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  db::clear(TE);
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  onOtherThread([] {
    db::clear(TE);  // this thread's own buffer
    TE.EmployeeID = 1;
    ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
    TE.FirstName = "Other";
    ASSERT_TRUE(db::put(TE));
    TE.EmployeeID = 2;
    ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
    ASSERT_TRUE(db::del(TE));
  });
  EXPECT_EQ(TE.FirstName.clip(), "Anna");  // our buffer is untouched
  TE.FirstName = "Mine";
  EXPECT_FALSE(db::put(TE));
  EXPECT_EQ(rt::errorCode(), 89);
  EXPECT_EQ(rt::error(), rt::errorTextFor(89));
  // After reading it again the put goes through.
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.FirstName.clip(), "Other");
  TE.FirstName = "Mine";
  EXPECT_TRUE(db::put(TE));
  // The row another thread deleted is gone.
  TE1.EmployeeID = 2;
  EXPECT_FALSE(db::get(TE1.KEYEMPLOYEEID));
  EXPECT_EQ(rt::errorCode(), 35);
}

TEST_P(TablesTest, TwoThreadsScanAndWriteWithTheirOwnBuffers) {
  for (unsigned i = 1; i <= 300; ++i) ASSERT_TRUE(addTrans(i, i % 3, "1.00"));
  std::atomic<int> failures{0};
  auto worker = [&](unsigned employee) {
    if (!db::open(TR)) { ++failures; return; }
    db::clear(TR);
    TR.EmployeeID = static_cast<std::uint16_t>(employee);
    TR.TransID = 0xFFFFFFFF;
    db::set(TR.KEYEMPLOYEEID, TR.KEYEMPLOYEEID);
    while (db::next(TR) && TR.EmployeeID == employee) {
      TR.Paid = static_cast<std::uint8_t>(employee + 1);
      if (!db::put(TR)) ++failures;
    }
    db::close(TR);
  };
  std::thread a(worker, 1), b(worker, 2);
  a.join();
  b.join();
  EXPECT_EQ(failures.load(), 0);
  int paid2 = 0, paid3 = 0;
  ASSERT_TRUE(db::set(TR));
  while (db::next(TR)) {
    if (TR.Paid == 2) ++paid2;
    if (TR.Paid == 3) ++paid3;
  }
  EXPECT_EQ(paid2, 100);
  EXPECT_EQ(paid3, 100);
}

TEST_P(TablesTest, TransactionCommitsAndRollsBack) {
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
  EXPECT_TRUE(db::inTransaction());
  EXPECT_FALSE(db::beginTransaction({&TE.file()}, 1));
  EXPECT_EQ(rt::errorCode(), 56);
  ASSERT_TRUE(addEmp(1, "Kept", "A"));
  ASSERT_TRUE(db::commit());
  ASSERT_TRUE(db::beginTransaction({&TE.file(), &TR.file()}, 1));
  ASSERT_TRUE(addEmp(2, "Dropped", "B"));
  ASSERT_TRUE(addTrans(1, 2, "5"));
  ASSERT_TRUE(db::rollback());
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(db::records(TE), 1);
  EXPECT_EQ(db::records(TR), 0);
  EXPECT_FALSE(db::commit());
  EXPECT_EQ(rt::errorCode(), 91);
}

TEST_P(TablesTest, BeginWaitsForAnotherThreadsTransactionThenFails) {
  if (postgres()) GTEST_SKIP() << "a server company locks rows, not the company: ServerTest covers its waits";
  std::promise<void> holding, release, heldAgain, waiting;
  std::shared_future<void> released = release.get_future().share();
  std::future<void> mainWaits = waiting.get_future();
  std::thread holder([&] {
    ASSERT_TRUE(db::open(TE));
    ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
    addEmp(50, "Held", "Row");
    holding.set_value();
    released.wait();
    db::commit();
    // Held again until the main thread has begun to wait for it: that begin succeeds once this ends.
    ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
    addEmp(51, "Held", "Again");
    heldAgain.set_value();
    mainWaits.wait();
    db::commit();
    db::close(TE);
  });
  holding.get_future().wait();
  EXPECT_FALSE(db::beginTransaction({&TE.file()}, 0.3));  // held throughout its wait
  EXPECT_EQ(rt::errorCode(), 32);
  EXPECT_FALSE(db::inTransaction());
  // The holder's uncommitted row is not visible; reading does not wait.
  EXPECT_EQ(db::records(TE), 0);
  release.set_value();
  heldAgain.get_future().wait();
  // A wait long enough for the holder to finish: begin waits for it, then succeeds (the limit is only a
  // safety net for a holder that never ends).
  waiting.set_value();
  EXPECT_TRUE(db::beginTransaction({&TE.file()}, 120));
  EXPECT_TRUE(db::commit());
  holder.join();
  EXPECT_EQ(db::records(TE), 2);
}

// Work that reads and then writes (a claim of the posting marks) takes a lock in its transaction:
// while another transaction holds that lock, a second cannot have both its transaction and the lock
// (on the server, where transactions lock only rows, the lock is what keeps it out); once the first
// has ended, it can.
TEST_P(TablesTest, ATransactionLockKeepsASecondTransactionOutUntilTheFirstEnds) {
  std::promise<void> holding, release;
  std::shared_future<void> released = release.get_future().share();
  std::thread holder([&] {
    ASSERT_TRUE(db::open(TE));
    EXPECT_TRUE(db::beginTransaction({&TE.file()}, 1));
    EXPECT_TRUE(db::lockForTransaction(1));
    holding.set_value();
    released.wait();
    EXPECT_TRUE(db::commit());
    db::close(TE);
  });
  holding.get_future().wait();
  const bool both = db::beginTransaction({&TE.file()}, 0.3) && db::lockForTransaction(1);  // held throughout
  EXPECT_FALSE(both);
  EXPECT_EQ(rt::errorCode(), 32);
  if (db::inTransaction()) db::rollback();
  release.set_value();
  holder.join();
  EXPECT_TRUE(db::beginTransaction({&TE.file()}, 1));
  EXPECT_TRUE(db::lockForTransaction(1));
  EXPECT_TRUE(db::commit());
}

TEST_P(TablesTest, TransactionOutlivesTheProcedureThatBeganIt) {
  auto beginRun = [] { return db::beginTransaction({&TR.file()}, 1); };
  auto endRun = [] { return db::rollback(); };
  ASSERT_TRUE(beginRun());
  ASSERT_TRUE(addTrans(1, 1, "2"));
  ASSERT_TRUE(endRun());
  EXPECT_EQ(db::records(TR), 0);
}

TEST_P(TablesTest, AutoNumbersPrimeAndPeek) {
  db::clear(TE);
  EXPECT_EQ(db::peekAutoNumber(TE.KEYEMPLOYEEID), 1);
  ASSERT_TRUE(addEmp(41, "A", "A"));
  EXPECT_EQ(db::peekAutoNumber(TE.KEYEMPLOYEEID), 42);
  EXPECT_EQ(db::records(TE), 1);  // peeking adds nothing
  db::clear(TE);
  ASSERT_TRUE(db::primeAutoNumber(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.EmployeeID, 42);
  // A second buffer priming before the first adds gets the next number.
  db::clear(TE1);
  ASSERT_TRUE(db::primeAutoNumber(TE1.KEYEMPLOYEEID));
  EXPECT_EQ(TE1.EmployeeID, 43);
  ASSERT_TRUE(db::add(TE1));
  ASSERT_TRUE(db::add(TE));
  EXPECT_EQ(db::peekAutoNumber(TE.KEYEMPLOYEEID), 44);
  // Numbers count within the other components of the key.
  for (unsigned emp : {1u, 1u, 2u, 1u}) {
    db::clear(TL);
    TL.EmployeeID = static_cast<std::uint16_t>(emp);
    ASSERT_TRUE(db::primeAutoNumber(TL.KEYEMPLOYEELINE));
    ASSERT_TRUE(db::add(TL));
  }
  EXPECT_EQ(static_cast<long>(TL.LineNo), 3);  // a packed field: read it by value
  TL.EmployeeID = 2;
  EXPECT_EQ(db::peekAutoNumber(TL.KEYEMPLOYEELINE), 2);
  // A key without auto-numbering cannot be primed.
  EXPECT_FALSE(db::primeAutoNumber(TE.KEYEMPLOYEENAME));
}

// A key with a number source of its own: priming asks it, handing it the highest number stored, and
// an add whose number another row took meanwhile is refused with 40 rather than moved on to another
// number (rows written under the number would be left behind).
TEST_P(TablesTest, AKeysOwnNumberSourceGivesItsNumberAndAnAddNeverMovesIt) {
  ASSERT_TRUE(addEmp(7, "Stored", "Highest"));
  long long handed = -1;
  db::setAutoNumberSource("TESTEMP", "KEYEMPLOYEEID", [&](const db::Key&, long long stored, long long& n) {
    handed = stored;
    n = 100;
    return true;
  });
  struct Forget {
    ~Forget() { db::setAutoNumberSource("TESTEMP", "KEYEMPLOYEEID", {}); }
  } forget;
  db::clear(TE);
  ASSERT_TRUE(db::primeAutoNumber(TE.KEYEMPLOYEEID));
  EXPECT_EQ(handed, 7);
  EXPECT_EQ(TE.EmployeeID, 100);
  TE.LastName = "Primed";
  onOtherThread([] { ASSERT_TRUE(addEmp(100, "Other", "Thread")); });
  EXPECT_FALSE(db::add(TE));
  EXPECT_EQ(rt::errorCode(), rt::err::DuplicateKey);
  EXPECT_EQ(TE.EmployeeID, 100);
  EXPECT_EQ(db::records(TE), 2);
}

TEST_P(TablesTest, AutoNumbersPrimedOnTwoThreadsAtOnceNeverRepeat) {
  ASSERT_TRUE(addEmp(7, "Stored", "Highest"));
  // One thread holds a number it has not added yet; the other primes meanwhile.
  db::clear(TE);
  ASSERT_TRUE(db::primeAutoNumber(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.EmployeeID, 8);
  onOtherThread([] {
    db::clear(TE);
    ASSERT_TRUE(db::primeAutoNumber(TE.KEYEMPLOYEEID));
    EXPECT_EQ(TE.EmployeeID, 9);
    ASSERT_TRUE(db::add(TE));
  });
  ASSERT_TRUE(db::add(TE)) << rt::error();
  EXPECT_EQ(TE.EmployeeID, 8);
  // Both at full speed: each add keeps the number it was primed with.
  std::atomic<int> failures{0}, renumbered{0};
  auto worker = [&] {
    if (!db::open(TE)) { ++failures; return; }
    for (int i = 0; i < 300; ++i) {
      db::clear(TE);
      if (!db::primeAutoNumber(TE.KEYEMPLOYEEID)) { ++failures; continue; }
      const unsigned primed = TE.EmployeeID;
      if (!db::add(TE)) ++failures;
      else if (TE.EmployeeID != primed) ++renumbered;
    }
    db::close(TE);
  };
  std::thread a(worker), b(worker);
  a.join();
  b.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(renumbered.load(), 0);
  EXPECT_EQ(db::records(TE), 603);
}

// Within an AutoNumbersOnce the highest stored number is asked once, and the numbers count on from
// it (within each group of the key): a row another program stored meanwhile under the next number is
// passed by the add, which takes the number after it, as an add does whenever its number was taken.
TEST_P(TablesTest, AutoNumbersTakenOnceCountOnAndPassARowStoredMeanwhile) {
  ASSERT_TRUE(addEmp(7, "Stored", "Highest"));
  const db::AutoNumbersOnce once;
  db::clear(TE);
  ASSERT_TRUE(db::primeAutoNumber(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.EmployeeID, 8);
  ASSERT_TRUE(db::add(TE));
  onOtherThread([] { ASSERT_TRUE(addEmp(9, "Other", "Thread")); });
  db::clear(TE);
  ASSERT_TRUE(db::primeAutoNumber(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.EmployeeID, 9);  // counted on: the store was not asked again
  TE.LastName = "Primed";
  ASSERT_TRUE(db::add(TE)) << rt::error();
  EXPECT_EQ(TE.EmployeeID, 10);
  EXPECT_EQ(db::records(TE), 4);
  std::vector<long> lines;
  for (unsigned emp : {1u, 2u, 1u, 2u, 1u}) {
    db::clear(TL);
    TL.EmployeeID = static_cast<std::uint16_t>(emp);
    ASSERT_TRUE(db::primeAutoNumber(TL.KEYEMPLOYEELINE));
    ASSERT_TRUE(db::add(TL));
    lines.push_back(static_cast<long>(TL.LineNo));
  }
  EXPECT_EQ(lines, (std::vector<long>{1, 1, 2, 2, 3}));
}

TEST_P(TablesTest, GetByPositionReadsTheRowThatHadIt) {
  ASSERT_TRUE(addEmp(1, "A", "A"));
  ASSERT_TRUE(addEmp(2, "B", "B"));
  db::clear(TE);
  TE.EmployeeID = 2;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  long long p = db::position(TE);
  ASSERT_GT(p, 0);
  db::clear(TE);
  ASSERT_TRUE(db::getPosition(TE, p));
  EXPECT_EQ(TE.EmployeeID, 2);
  ASSERT_TRUE(db::del(TE));
  EXPECT_FALSE(db::getPosition(TE, p));
  EXPECT_EQ(rt::errorCode(), 35);
}

TEST_P(TablesTest, ThreadEndingWithOpenFilesAndTransactionReleasesTheDatabase) {
  std::thread t([] {
    ASSERT_TRUE(db::open(TE));
    ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
    addEmp(77, "Never", "Committed");
    // The thread ends with the file open and the transaction open.
  });
  t.join();
  EXPECT_EQ(db::records(TE), 0);
  EXPECT_TRUE(db::beginTransaction({&TE.file()}, 0.5)) << rt::error();
  EXPECT_TRUE(addEmp(78, "After", "Thread"));
  EXPECT_TRUE(db::commit());
}

// A transaction that may wait for a person (a run with prompts between its writes): while the person
// is asked, another program's transaction opens and commits at once, and sees none of the waiting
// transaction's changes (nothing half-done is in the store); once the answer is given the changes are
// the transaction's again and its commit keeps them beside the other program's.
TEST_P(TablesTest, ATransactionWaitingForAPersonHoldsNoLockAndKeepsItsChanges) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  ASSERT_TRUE(db::beginTransaction({&TE.file(), &TR.file()}, 1));
  ASSERT_TRUE(db::letTransactionWaitForPerson());
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  TE.FirstName = "Stamped";
  ASSERT_TRUE(db::put(TE));
  ASSERT_TRUE(addEmp(5, "Added", "Early"));
  ASSERT_TRUE(addTrans(1, 1, "100.25"));
  db::clear(TE1);
  TE1.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  {
    const rt::PersonWaits person;
    onOtherThread([] {
      ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1)) << rt::error();
      ASSERT_TRUE(addEmp(7, "Other", "Clerk"));
      EXPECT_TRUE(db::commit());
      db::clear(TE);
      TE.EmployeeID = 1;
      ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
      EXPECT_EQ(TE.FirstName.clip(), "Anna");
      TE.EmployeeID = 5;
      EXPECT_FALSE(db::get(TE.KEYEMPLOYEEID));
      EXPECT_EQ(db::records(TR), 0);
    });
  }
  // Back: the row read before the wait is put again from the same buffer, and more is written.
  EXPECT_TRUE(db::inTransaction());
  TE1.FirstName = "Stamped twice";
  EXPECT_TRUE(db::put(TE1)) << rt::error();
  ASSERT_TRUE(addEmp(6, "Added", "Late"));
  {
    const rt::PersonWaits person;   // a second wait sets aside both parts
  }
  ASSERT_TRUE(db::commit()) << rt::error();
  db::clear(TE);
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.FirstName.clip(), "Stamped twice");
  EXPECT_EQ(db::records(TE), 5);   // 1, 2, 5, 6 and the other program's 7
  EXPECT_EQ(db::records(TR), 1);
}

// A row the waiting transaction wrote is changed by another program while the person is asked: the
// transaction cannot be written again as it was, so it ends: nothing of it is kept (not even its rows
// nobody touched), later writes are refused and the commit says why.
TEST_P(TablesTest, ARowChangedByAnotherProgramDuringTheWaitEndsTheTransactionWithNothingKept) {
  if (postgres()) GTEST_SKIP() << "a server company keeps the transaction's row locked during the wait";
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
  ASSERT_TRUE(db::letTransactionWaitForPerson());
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  TE.FirstName = "Mine";
  ASSERT_TRUE(db::put(TE));
  ASSERT_TRUE(addEmp(5, "Added", "Early"));
  {
    const rt::PersonWaits person;
    onOtherThread([] {
      db::clear(TE);
      TE.EmployeeID = 1;
      ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
      TE.FirstName = "Other";
      EXPECT_TRUE(db::put(TE)) << rt::error();
    });
  }
  EXPECT_FALSE(addEmp(6, "Added", "Late"));
  EXPECT_EQ(rt::errorCode(), 89);
  EXPECT_FALSE(db::commit());
  EXPECT_EQ(rt::errorCode(), 89);
  EXPECT_NE(rt::error().find("while it waited for an answer"), std::string::npos) << rt::error();
  EXPECT_FALSE(db::inTransaction());
  db::clear(TE);
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.FirstName.clip(), "Other");
  EXPECT_EQ(db::records(TE), 1);
}

// Without asking to wait, a transaction keeps its lock through a wait as before (and a transaction
// that has written cannot ask any more).
TEST_P(TablesTest, OnlyATransactionThatAskedBeforeWritingIsSetAside) {
  if (postgres()) GTEST_SKIP() << "a server company locks rows, not the company";
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  EXPECT_FALSE(db::letTransactionWaitForPerson());
  {
    const rt::PersonWaits person;
    onOtherThread([] {
      EXPECT_FALSE(db::beginTransaction({&TE.file()}, 0.2));
      EXPECT_EQ(rt::errorCode(), 32);
    });
  }
  EXPECT_TRUE(db::commit());
  EXPECT_EQ(db::records(TE), 1);
}

// A waiting transaction whose recorded changes go to its file of changes at every write (as a run of
// thousands of checks does every few megabytes): a row added in one piece and changed or removed in a
// later one, and two rows exchanging a unique key through a value parked above them one piece at a
// time, are written again after each wait as they were left; meanwhile another program sees none of
// them, and the commit keeps them all.
TEST_P(TablesTest, ChangesKeptInAFileOutlastWaitsAsTheyWereLeft) {
  struct Spill {
    Spill() { db::setChangesKeptInMemory(1); }
    ~Spill() { db::setChangesKeptInMemory(0); }
  } spill;
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  ASSERT_TRUE(db::beginTransaction({&TE.file(), &TR.file()}, 1));
  ASSERT_TRUE(db::letTransactionWaitForPerson());
  auto renumber = [](int from, int to) {
    db::clear(TE);
    TE.EmployeeID = static_cast<std::uint16_t>(from);
    ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
    TE.EmployeeID = static_cast<std::uint16_t>(to);
    ASSERT_TRUE(db::put(TE)) << rt::error();
  };
  ASSERT_TRUE(addEmp(5, "Added", "Early"));
  ASSERT_TRUE(addEmp(8, "Removed", "Later"));
  ASSERT_TRUE(addTrans(1, 1, "100.25"));
  renumber(5, 6);   // a row of an earlier piece changed
  renumber(1, 99);
  renumber(2, 1);
  renumber(99, 2);
  db::clear(TE);
  TE.EmployeeID = 8;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  ASSERT_TRUE(db::del(TE));
  {
    const rt::PersonWaits person;
    onOtherThread([] {
      db::clear(TE);
      TE.EmployeeID = 1;
      ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
      EXPECT_EQ(TE.FirstName.clip(), "Anna");
      EXPECT_EQ(db::records(TE), 2);
      EXPECT_EQ(db::records(TR), 0);
    });
  }
  ASSERT_TRUE(db::inTransaction());
  renumber(6, 7);
  ASSERT_TRUE(addTrans(2, 1, "7.50"));
  {
    const rt::PersonWaits person;   // a second wait sets aside the pieces of both parts
  }
  ASSERT_TRUE(db::commit()) << rt::error();
  std::vector<std::pair<int, std::string>> stored;
  db::clear(TE);
  if (db::set(TE.KEYEMPLOYEEID))
    while (db::next(TE)) stored.emplace_back(TE.EmployeeID, TE.FirstName.clip());
  EXPECT_EQ(stored, (std::vector<std::pair<int, std::string>>{{1, "Bob"}, {2, "Anna"}, {7, "Early"}}));
  EXPECT_EQ(db::records(TR), 2);
}
