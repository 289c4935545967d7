// Faults that would lose or corrupt rows: writes of a row read before another buffer deleted or
// re-added it, writes after a rolled-back transaction, packed fields with stray pad digits,
// case-insensitive keys over Windows-1252 letters, range and key boundaries.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "tests/fixtures/raw_sql.h"
#include "platform/rt/expr.h"
#include "tests/db/fixture.h"

using dbtest::TablesTest;

namespace {

void rawSql(const std::string& folder, const char* sql) { EXPECT_EQ(testfx::rawCompanySql(folder, sql), ""); }

}  // namespace

TEST_P(TablesTest, PutOfARowDeletedAndItsPositionReusedIsRefused) {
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
  // (A server never gives a position twice: there the put finds the row gone.)
  if (!postgres()) {
    ASSERT_EQ(db::position(TE1), pos);
  }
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

TEST_P(TablesTest, PutAfterARolledBackPutDoesNotOverwriteAnotherStationsChange) {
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

// Decimals of an even number of digits leave a pad digit in front of the packed bytes; whatever it
// holds, the stored value is the one the field shows.
#define PADDEC_TABLE(FIELD, KEY)          \
  FIELD(ID, ULONG)                        \
  FIELD(Small, DECIMAL(4, 2))             \
  FIELD(Large, DECIMAL(20, 4))            \
  KEY(KEYID, UNIQUE, ID)                  \
  KEY(KEYSMALL, DUP, Small)
CVN_TABLE(PADDEC, PD, "PadDec", PADDEC_TABLE)

TEST(PackedStorage, StrayPadDigitOfAnEvenSizedDecimalIsNotStored) {
  dbtest::TempFolder tmp;
  auto database = db::Database::open(tmp.path, {&PADDEC_desc()});
  ASSERT_TRUE(database) << rt::error();
  PADDEC_Record rec{};
  db::File f(PADDEC_desc(), &rec, "PADDEC", "PD");
  ASSERT_TRUE(db::open(f, database));
  rec.ID = 1;
  rec.Small = rt::Decimal::fromRaw(1234, 2);
  rec.Large = rt::Decimal::fromRaw(-56789, 4);
  rec.Small.bytes[0] |= 0x10;  // the pad digit, as a byte copy from another layout may leave it
  rec.Large.bytes[0] |= 0x70;
  ASSERT_EQ(rec.Small.value(), rt::Decimal::fromRaw(1234, 2));
  ASSERT_EQ(rec.Large.value(), rt::Decimal::fromRaw(-56789, 4));
  ASSERT_TRUE(db::add(f));
  std::memset(&rec, 0, sizeof rec);
  rec.ID = 1;
  ASSERT_TRUE(db::getPosition(f, db::position(f)));
  EXPECT_EQ(rec.Small.value().toString(), "12.34");
  EXPECT_EQ(rec.Large.value().toString(), "-5.6789");
  // A key on the field finds the row by the value it shows.
  db::clear(f);
  rec.Small = rt::Decimal::fromRaw(1234, 2);
  db::Key small(f, "KEYSMALL");
  EXPECT_TRUE(db::get(small)) << rt::error();
  db::close(f);
}

TEST_P(TablesTest, ViewReportsAJoinThatCannotBeReadInsteadOfSkippingOrKeepingStaleRows) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna"));
  ASSERT_TRUE(addTrans(10, 1, "100.00"));
  ASSERT_TRUE(addTrans(11, 1, "50.00"));
  db::View outer(TR), inner(TR), many(TE);
  outer.setOrder(TR.KEYTRANSID);
  outer.join(TE, TE.KEYEMPLOYEEID);
  inner.setOrder(TR.KEYTRANSID);
  inner.join(TE, TE.KEYEMPLOYEEID, db::JoinKind::Inner);
  many.setOrder(TE.KEYEMPLOYEEID);
  many.join(TR, TR.KEYEMPLOYEEID, db::JoinKind::Inner, true);
  ASSERT_TRUE(outer.open() && inner.open() && many.open());
  ASSERT_TRUE(outer.next());
  EXPECT_EQ(TE.LastName.clip(), "Smith");
  // The joined table becomes unreadable (here: renamed behind the program's back).
  auto renameTable = [&](const char* from, const char* to) {
    std::string sql = std::string("ALTER TABLE ") + from + " RENAME TO " + to;
    if (postgres()) pgtest::Server::get()->sql(pgDatabase_, sql);
    else rawSql(tmp_.path, sql.c_str());
  };
  renameTable("testemp", "gone");
  TE.LastName = "stale";
  EXPECT_FALSE(outer.next());
  EXPECT_NE(rt::errorCode(), 0);
  EXPECT_NE(rt::errorCode(), 33);
  EXPECT_FALSE(inner.next());
  EXPECT_NE(rt::errorCode(), 0);
  EXPECT_NE(rt::errorCode(), 33);
  renameTable("gone", "testemp");
  renameTable("testtrans", "gone");
  EXPECT_FALSE(many.next());
  EXPECT_NE(rt::errorCode(), 0);
  EXPECT_NE(rt::errorCode(), 33);
}

TEST_P(TablesTest, ViewRangeOfKeyComponentsWithoutAKeyOrderIsRefusedNotDropped) {
  ASSERT_TRUE(addEmp(1, "Smith", "Anna", 1));
  ASSERT_TRUE(addEmp(2, "Jones", "Bob", 2));
  db::View v(TE);
  TE.Status = 1;
  v.setRange(1);  // meant: the rows of status 1; but no key order was given
  EXPECT_FALSE(v.open());
  EXPECT_NE(rt::errorCode(), 0);
  EXPECT_FALSE(v.next());
  v.setOrder(TE.KEYSTATUSDOWN);
  ASSERT_TRUE(v.open()) << rt::error();
  ASSERT_TRUE(v.next());
  EXPECT_EQ(static_cast<unsigned>(TE.EmployeeID), 1u);
  EXPECT_FALSE(v.next());
}

TEST_P(TablesTest, ScanThatWritesAsItReadsVisitsEveryRowOnceAndSeesMovedKeys) {
  for (unsigned i = 1; i <= 300; ++i) ASSERT_TRUE(addEmp(i, "Name", "First"));
  // Put of a field outside the key on every row, delete of every third: each row comes once.
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEEID));
  std::vector<unsigned> seen;
  while (db::next(TE)) {
    const unsigned id = TE.EmployeeID;
    seen.push_back(id);
    if (id % 3 == 0) {
      ASSERT_TRUE(db::del(TE)) << rt::error();
    } else {
      TE.Status = 7;
      ASSERT_TRUE(db::put(TE)) << rt::error();
    }
  }
  ASSERT_EQ(seen.size(), 300u);
  for (unsigned i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], i + 1);
  EXPECT_EQ(db::records(TE), 200);
  // A put that moves the row just ahead in the order being read (to the free number 201, among
  // the rows already read ahead): it comes again at its new place.
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEEID));
  seen.clear();
  while (db::next(TE)) {
    const unsigned id = TE.EmployeeID;
    seen.push_back(id);
    if (id == 200) {
      TE.EmployeeID = 201;
      ASSERT_TRUE(db::put(TE)) << rt::error();
    }
  }
  ASSERT_EQ(seen.size(), 201u);
  const auto at200 = std::find(seen.begin(), seen.end(), 200u);
  ASSERT_NE(at200, seen.end());
  EXPECT_EQ((std::vector<unsigned>(at200, at200 + 3)), (std::vector<unsigned>{200, 201, 202}));
  EXPECT_EQ(seen.back(), 299u);
  // A write through another buffer to a row ahead shows when the scan gets there.
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEEID));
  ASSERT_TRUE(db::next(TE));
  TE.Status = 1;
  ASSERT_TRUE(db::put(TE));
  db::clear(TE1);
  TE1.EmployeeID = 2;
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  TE1.FirstName = "Other";
  ASSERT_TRUE(db::put(TE1));
  ASSERT_TRUE(db::next(TE));
  EXPECT_EQ(TE.FirstName.clip(), "Other");
}

TEST_P(TablesTest, RealThatIsNotANumberIsStoredAndReadBack) {
  // A rate computed as 0/0 in floating point must not make the row unsavable (SQLite refuses a
  // NaN as NULL, which came back as "Creates Duplicate Key").
  db::clear(TE);
  TE.EmployeeID = 1;
  TE.Salary = std::nan("");
  ASSERT_TRUE(db::add(TE)) << rt::errorCode() << " " << rt::error();
  db::clear(TE);
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_TRUE(std::isnan(static_cast<double>(TE.Salary)));
  TE.Salary = 12.5;
  ASSERT_TRUE(db::put(TE));
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(static_cast<double>(TE.Salary), 12.5);
}

// A copy of the company is the company as it stood when the copy began: rows another user adds while
// it runs (here, as the second table's copy starts) are in none of its tables.
TEST_P(TablesTest, ACopyIsTheCompanyAsItStoodWhenItBeganWhileAnotherUserWrites) {
  for (unsigned id = 1; id <= 3; ++id) ASSERT_TRUE(addEmp(id, "Smith", "Anna"));
  for (unsigned id = 1; id <= 5; ++id) ASSERT_TRUE(addTrans(id, 1, "10.00"));
  dbtest::TempFolder target;
  std::vector<std::string> summary;
  long long rows = -1;
  bool wrote = false;
  auto meanwhile = [&](const std::string& table) {
    if (table != "TESTTRANS") return;
    wrote = addTrans(6, 2, "99.00") && addTrans(7, 2, "1.00");
    db::clear(TL);
    TL.EmployeeID = 1;
    TL.LineNo = 1;
    wrote = wrote && db::add(TL);
  };
  ASSERT_TRUE(db::copyCompany(tmp_.path, target.path, dbtest::testDictionary(), summary, meanwhile, &rows))
      << rt::error() << rt::fileError();
  EXPECT_TRUE(wrote) << rt::error();
  EXPECT_EQ(summary, (std::vector<std::string>{"TESTEMP: 3 rows", "TESTTRANS: 5 rows", "TESTLINE: 0 rows"}));
  EXPECT_EQ(rows, 8);
  // The company itself has the other user's rows.
  EXPECT_EQ(db::records(TR), 7);
  EXPECT_EQ(db::records(TL), 1);
}
