// Levels of changes (a form's rows that its OK keeps and its Cancel drops, inside the form around it),
// on both stores: another program sees nothing of them until the outermost is kept; a nested level
// dropped takes back its own changes only, also after waits for a person; work that begins its own
// transaction inside a level is a level of its own; a level inside a transaction of another kind does
// nothing of its own.
#include <string>
#include <thread>
#include <vector>

#include "platform/rt/person_wait.h"
#include "tests/db/fixture.h"

using dbtest::TablesTest;

namespace {

// What another program sees: the employees stored, by number.
std::vector<int> levelStoredEmployees() {
  std::vector<int> seen;
  std::thread t([&] {
    ASSERT_TRUE(db::open(TE));
    db::clear(TE);
    if (db::set(TE.KEYEMPLOYEEID))
      while (db::next(TE)) seen.push_back(TE.EmployeeID);
    db::close(TE);
  });
  t.join();
  return seen;
}

std::vector<int> levelOwnEmployees() {
  std::vector<int> seen;
  db::clear(TE);
  if (db::set(TE.KEYEMPLOYEEID))
    while (db::next(TE)) seen.push_back(TE.EmployeeID);
  return seen;
}

std::string levelFirstName(int id) {
  db::clear(TE1);
  TE1.EmployeeID = static_cast<std::uint16_t>(id);
  return db::get(TE1.KEYEMPLOYEEID) ? TE1.FirstName.clip() : std::string("(none)");
}

using Ids = std::vector<int>;

}  // namespace

// A form (the outer level) with a form inside it: the inner one's Cancel takes back what it wrote,
// and only that, also when a person was asked in between (the embedded store then set everything
// aside); its OK leaves its rows to the outer one; nobody else sees a row until the outer one's OK.
TEST_P(TablesTest, NestedLevelsKeepAndDropTheirOwnChanges) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  db::openChangeLevel();
  EXPECT_FALSE(db::inTransaction());   // nothing written yet: the company is not held
  const long long atOpen = db::writesSoFar();
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  EXPECT_TRUE(db::inTransaction());
  {
    const rt::PersonWaits person;
    EXPECT_EQ(levelStoredEmployees(), Ids{1});
  }
  std::vector<std::string> ended;   // what went with the levels outside the tables
  db::openChangeLevel();   // a form opened from the first
  db::whenLevelEnds([&] { ended.push_back("kept 3"); }, [&] { ended.push_back("dropped 3"); });
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  TE.FirstName = "Changed";
  ASSERT_TRUE(db::put(TE));
  ASSERT_TRUE(addEmp(3, "Brown", "Cid"));
  {
    const rt::PersonWaits person;
    EXPECT_EQ(levelStoredEmployees(), Ids{1});
  }
  ASSERT_TRUE(db::dropChangeLevel()) << rt::error();
  EXPECT_EQ(ended, std::vector<std::string>{"dropped 3"});
  EXPECT_EQ(levelOwnEmployees(), (Ids{1, 2}));
  EXPECT_EQ(levelFirstName(1), "Anna");
  EXPECT_EQ(db::writesSoFar(), atOpen + 1);   // the dropped level's writes are not there any more
  db::openChangeLevel();
  ASSERT_TRUE(addEmp(4, "Green", "Dot"));
  db::whenLevelEnds([&] { ended.push_back("kept 4"); }, [&] { ended.push_back("dropped 4"); });
  ASSERT_TRUE(db::keepChangeLevel()) << rt::error();
  EXPECT_EQ(levelStoredEmployees(), Ids{1});
  EXPECT_EQ(db::changeLevels(), 1);
  EXPECT_EQ(ended.size(), 1u);   // the row is not stored yet
  ASSERT_TRUE(db::keepChangeLevel()) << rt::error();
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(levelStoredEmployees(), (Ids{1, 2, 4}));
  EXPECT_EQ(ended, (std::vector<std::string>{"dropped 3", "kept 4"}));
}

// Work with a transaction of its own inside a form (a save that is all or nothing) is a level of its
// own: its commit leaves its rows to the form and its rollback takes back its rows alone; the form's
// Cancel then takes back everything, and the work's commit does not reach the store. A commit the
// work did not begin is refused.
TEST_P(TablesTest, ATransactionInsideALevelIsALevelOfItsOwn) {
  db::openChangeLevel();
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1)) << rt::error();
  EXPECT_TRUE(db::letTransactionWaitForPerson());
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(db::commit()) << rt::error();
  EXPECT_TRUE(db::inTransaction());
  EXPECT_EQ(levelStoredEmployees(), Ids{});
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1)) << rt::error();
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  ASSERT_TRUE(db::rollback()) << rt::error();
  EXPECT_EQ(levelOwnEmployees(), Ids{1});
  EXPECT_FALSE(db::commit());
  EXPECT_EQ(rt::errorCode(), 91);
  EXPECT_EQ(db::changeLevels(), 1);
  ASSERT_TRUE(db::dropChangeLevel()) << rt::error();
  EXPECT_FALSE(db::inTransaction());
  EXPECT_EQ(levelOwnEmployees(), Ids{});
  EXPECT_EQ(levelStoredEmployees(), Ids{});
}

// A level opened inside a transaction of another kind leaves its rows to that transaction.
TEST_P(TablesTest, ALevelInsideAnotherTransactionIsInert) {
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
  db::openChangeLevel();
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  EXPECT_TRUE(db::dropChangeLevel());
  EXPECT_EQ(levelOwnEmployees(), Ids{1});
  EXPECT_FALSE(db::beginTransaction({&TE.file()}, 1));   // still the one transaction of the thread
  EXPECT_EQ(rt::errorCode(), 56);
  ASSERT_TRUE(db::commit());
  EXPECT_EQ(levelStoredEmployees(), Ids{1});
}

// Two rows of a level that exchanged the values of a unique key (a deduction's priority with another's,
// through a value parked above them) are written again after a wait as they were left: the embedded
// store takes both out before putting them back.
TEST_P(TablesTest, RowsThatExchangedAUniqueKeyOutlastAWait) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  db::openChangeLevel();
  auto renumber = [](int from, int to) {
    db::clear(TE);
    TE.EmployeeID = static_cast<std::uint16_t>(from);
    ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
    TE.EmployeeID = static_cast<std::uint16_t>(to);
    ASSERT_TRUE(db::put(TE)) << rt::error();
  };
  renumber(1, 99);
  renumber(2, 1);
  renumber(99, 2);
  {
    const rt::PersonWaits person;
  }
  EXPECT_EQ(levelFirstName(1), "Bob");
  ASSERT_TRUE(addEmp(3, "Brown", "Cid")) << rt::error();
  ASSERT_TRUE(db::keepChangeLevel()) << rt::error();
  EXPECT_EQ(levelStoredEmployees(), (Ids{1, 2, 3}));
  EXPECT_EQ(levelFirstName(1), "Bob");
  EXPECT_EQ(levelFirstName(2), "Anna");
}

// A nested level marked after the transaction's changes went to its file of changes: its Cancel takes
// back its own rows alone, and the outer level's OK keeps the rest.
TEST_P(TablesTest, ANestedLevelDropsItsOwnChangesAfterTheyWentToAFile) {
  struct Spill {
    Spill() { db::setChangesKeptInMemory(1); }
    ~Spill() { db::setChangesKeptInMemory(0); }
  } spill;
  db::openChangeLevel();
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  {
    const rt::PersonWaits person;
  }
  ASSERT_TRUE(addEmp(3, "Brown", "Cid"));
  db::openChangeLevel();
  ASSERT_TRUE(addEmp(4, "Green", "Dot"));
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  TE.FirstName = "Changed";
  ASSERT_TRUE(db::put(TE));
  ASSERT_TRUE(db::dropChangeLevel()) << rt::error();
  EXPECT_EQ(levelOwnEmployees(), (Ids{1, 2, 3}));
  EXPECT_EQ(levelFirstName(1), "Anna");
  ASSERT_TRUE(addEmp(5, "Black", "Eve"));
  ASSERT_TRUE(db::keepChangeLevel()) << rt::error();
  EXPECT_EQ(levelStoredEmployees(), (Ids{1, 2, 3, 5}));
}
