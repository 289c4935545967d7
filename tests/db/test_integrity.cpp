// Faults that would lose or corrupt rows: writes of a row read before another buffer deleted or
// re-added it, writes after a rolled-back transaction, packed fields with stray pad digits,
// case-insensitive keys over Windows-1252 letters, range and key boundaries.
#include <cstring>

#include "platform/rt/expr.h"
#include "tests/db/fixture.h"

using dbtest::TablesTest;

TEST_F(TablesTest, PutOfARowDeletedAndItsPositionReusedIsRefused) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(addEmp(2, "Jones", "Bob"));
  db::clear(TE);
  TE.EmployeeID = 2;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  const long long pos = db::position(TE);
  // Another station deletes the row and adds a new one, which takes the freed position.
  db::clear(TE1);
  TE1.EmployeeID = 2;
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  ASSERT_TRUE(db::del(TE1));
  db::clear(TE1);
  TE1.EmployeeID = 3;
  TE1.LastName = "Newcomer";
  ASSERT_TRUE(db::add(TE1));
  ASSERT_EQ(db::position(TE1), pos);
  // Our put must not land on the newcomer's row.
  TE.FirstName = "Changed";
  EXPECT_FALSE(db::put(TE));
  EXPECT_TRUE(rt::errorCode() == 35 || rt::errorCode() == 89) << rt::errorCode();
  EXPECT_FALSE(db::del(TE));
  db::clear(TE1);
  TE1.EmployeeID = 3;
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  EXPECT_EQ(TE1.LastName.clip(), "Newcomer");
  EXPECT_EQ(TE1.FirstName.clip(), "");
}

TEST_F(TablesTest, PutAfterARolledBackPutDoesNotOverwriteAnotherStationsChange) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  db::clear(TE);
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
  TE.FirstName = "Undone";
  ASSERT_TRUE(db::put(TE));
  ASSERT_TRUE(db::rollback());
  // Another station changes the row after the rollback.
  db::clear(TE1);
  TE1.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  TE1.FirstName = "Theirs";
  ASSERT_TRUE(db::put(TE1));
  // Our buffer still holds the row as it was inside the rolled-back transaction.
  TE.FirstName = "Mine";
  EXPECT_FALSE(db::put(TE));
  EXPECT_EQ(rt::errorCode(), 89);
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  EXPECT_EQ(TE1.FirstName.clip(), "Theirs");
}
