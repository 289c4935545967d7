// Views: orders, ranges, filters, joins, positions.
#include "platform/rt/expr.h"
#include "tests/db/fixture.h"

using dbtest::TablesTest;

namespace {

class ViewsTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    addEmp(1, "baker", "Zed", 1);
    addEmp(2, "Adams", "Amy", 0);
    addEmp(3, "Carter", "Cy", 1);
    addEmp(4, "adams", "Al", 1);
    // Transactions: employee 1 has 10, 11; employee 3 has 12; employee 9 does not exist.
    addTrans(10, 1, "100.00", 1);
    addTrans(11, 1, "50.00", 0);
    addTrans(12, 3, "75.00", 1);
    addTrans(13, 9, "20.00", 1);
  }

  static std::vector<unsigned> empIds(db::View& v, bool backward = false) {
    std::vector<unsigned> ids;
    while (backward ? v.previous() : v.next()) ids.push_back(TE.EmployeeID);
    return ids;
  }
  static std::vector<std::pair<unsigned, unsigned>> pairs(db::View& v) {
    std::vector<std::pair<unsigned, unsigned>> r;
    while (v.next()) r.emplace_back(TR.TransID, TE.EmployeeID);
    return r;
  }
};

}  // namespace

TEST_P(ViewsTest, OrderByKeyOrByOrderTextEitherWay) {
  db::View v(TE);
  v.setOrder(TE.KEYEMPLOYEENAME);
  ASSERT_TRUE(v.open());
  EXPECT_EQ(empIds(v), (std::vector<unsigned>{4, 2, 1, 3}));
  v.reset();
  EXPECT_EQ(empIds(v, true), (std::vector<unsigned>{3, 1, 2, 4}));
  EXPECT_EQ(rt::errorCode(), 33);

  // No key and no order: stored order.
  db::View plain(TE);
  ASSERT_TRUE(plain.open());
  EXPECT_EQ(empIds(plain), (std::vector<unsigned>{1, 2, 3, 4}));

  db::View w(TE);
  w.setOrder("-TE:Status, +UPPER(te:LastName), -TE:FirstName");
  ASSERT_TRUE(w.open()) << rt::error();
  EXPECT_EQ(empIds(w), (std::vector<unsigned>{4, 1, 3, 2}));

  db::View bad(TE);
  bad.setOrder("+TR:Amount");
  EXPECT_FALSE(bad.open());
  EXPECT_NE(rt::errorCode(), 0);
}

TEST_P(ViewsTest, FilterIsAnExpressionOverBoundNames) {
  rt::BindScope scope;
  long wanted = 1;
  rt::bind("WantedStatus", wanted);
  db::View v(TE);
  v.setOrder(TE.KEYEMPLOYEEID);
  v.setFilter("TE:Status = WantedStatus AND UPPER(TE:LastName) <> 'CARTER'");
  ASSERT_TRUE(v.open()) << rt::error();
  EXPECT_EQ(empIds(v), (std::vector<unsigned>{1, 4}));
  wanted = 0;  // the filter reads the variable as it is now
  v.reset();
  EXPECT_EQ(empIds(v), (std::vector<unsigned>{2}));

  // A value that would be dangerous as SQL is only ever a value.
  db::View q(TE);
  q.setFilter("TE:LastName = 'x'' OR 1=1 --'");
  ASSERT_TRUE(q.open());
  EXPECT_EQ(empIds(q), std::vector<unsigned>{});

  // A buffer bound by its prefix: every field, any letter case.
  TE1.file().bind();
  db::clear(TE1);
  TE1.LastName = "Zed";
  TE1.Rate = rt::Decimal(7);
  EXPECT_TRUE(rt::evaluate("te1:LASTNAME = 'Zed' AND TE1:rate * 2 = 14").truthy()) << rt::error();

  // Opened inside a binding scope that is closed before reading.
  db::View later(TE);
  later.setFilter("TE:Status = 0");
  {
    rt::BindScope inner;
    ASSERT_TRUE(later.open());
  }
  EXPECT_EQ(empIds(later), (std::vector<unsigned>{2}));

  db::View bad(TE);
  bad.setFilter("TE:Status = = 1");
  EXPECT_FALSE(bad.open());
  EXPECT_EQ(rt::errorCode(), rt::kBadExpression);
}

TEST_P(ViewsTest, RangesOnLeadingKeyComponents) {
  db::View v(TR);
  v.setOrder(TR.KEYEMPLOYEEID);
  db::clear(TR);
  TR.EmployeeID = 1;
  v.setRange(1);
  ASSERT_TRUE(v.open());
  std::vector<unsigned> ids;
  while (v.next()) ids.push_back(TR.TransID);
  EXPECT_EQ(ids, (std::vector<unsigned>{11, 10}));  // TransID descending within the employee

  db::View w(TE);
  w.setOrder(TE.KEYEMPLOYEENAME);
  ASSERT_TRUE(w.setRange("TE:LastName", rt::Value("ADAMS"), rt::Value("BAKER")));
  ASSERT_TRUE(w.open());
  EXPECT_EQ(empIds(w), (std::vector<unsigned>{4, 2, 1}));
  EXPECT_FALSE(w.setRange("TE:Nothing", rt::Value(1), rt::Value(2)));

  // Alternatives: status 0, or status 1 from employee 3 on; a range every row keeps given among them.
  db::View a(TE);
  a.setOrder(TE.KEYEMPLOYEENAME);
  ASSERT_TRUE(a.setRange("TE:Status", rt::Value(1), rt::Value(1), 2));
  ASSERT_TRUE(a.setRange("TE:LastName", rt::Value("ADAMS"), rt::Value("CARTER")));
  ASSERT_TRUE(a.setRange("TE:Status", rt::Value(0), rt::Value(0), 1));
  ASSERT_TRUE(a.setRange("TE:EmployeeID", rt::Value(3), rt::Value(9), 2));
  ASSERT_TRUE(a.open()) << rt::error();
  EXPECT_EQ(empIds(a), (std::vector<unsigned>{4, 2, 3}));
  a.reset();
  EXPECT_EQ(empIds(a, true), (std::vector<unsigned>{3, 2, 4}));
  db::clear(TE);
  TE.LastName = "B";
  a.resetToBuffer();
  EXPECT_EQ(empIds(a), (std::vector<unsigned>{3}));
}

// A view that reads its range in one go: every row, also past one read's worth; the end found
// without asking again; turning round at the end; the view opened again on another range; and a
// row the thread adds meanwhile is seen.
TEST_P(ViewsTest, ReadAheadGivesTheWholeRange) {
  for (unsigned id = 20; id < 30; ++id) ASSERT_TRUE(addTrans(id, 5, "1.00"));
  auto rangeOf = [](db::View& v, unsigned emp) {
    v.close();
    db::clear(TR);
    TR.EmployeeID = static_cast<std::uint16_t>(emp);
    std::vector<unsigned> ids;
    if (!v.open()) return ids;
    while (v.next()) ids.push_back(TR.TransID);
    return ids;
  };
  db::View plain(TR);   // the usual reading, to compare with
  plain.setOrder(TR.KEYEMPLOYEEID);
  plain.setRange(1);
  for (int ahead : {4, 256}) {
    SCOPED_TRACE(ahead);
    db::View v(TR);
    v.setOrder(TR.KEYEMPLOYEEID);
    v.setRange(1);
    v.setReadAhead(ahead);
    const std::vector<unsigned> five = rangeOf(plain, 5);
    ASSERT_GE(five.size(), 10u);
    EXPECT_EQ(rangeOf(v, 5), five);
    EXPECT_EQ(rt::errorCode(), 33);
    ASSERT_TRUE(v.previous());   // turning round: the row last read comes first again
    EXPECT_EQ(TR.TransID, five.back());
    EXPECT_EQ(rangeOf(v, 1), (std::vector<unsigned>{11, 10}));

    // a row of the range added by this thread after the read is still read
    const unsigned added = ahead == 4 ? 15 : 14;   // below the others: read last
    v.close();
    db::clear(TR);
    TR.EmployeeID = 5;
    ASSERT_TRUE(v.open());
    ASSERT_TRUE(v.next());
    ASSERT_TRUE(addTrans(added, 5, "2.00"));
    std::vector<unsigned> rest;
    while (v.next()) rest.push_back(TR.TransID);
    EXPECT_EQ(rest.size(), five.size());
    EXPECT_EQ(rest.back(), added);
  }
}

TEST_P(ViewsTest, OneToOneJoinsOuterAndInner) {
  db::View outer(TR);
  outer.setOrder(TR.KEYTRANSID);
  outer.join(TE, TE.KEYEMPLOYEEID);
  ASSERT_TRUE(outer.open());
  std::vector<std::string> names;
  while (outer.next()) names.push_back(TE.LastName.clip());
  EXPECT_EQ(names, (std::vector<std::string>{"baker", "baker", "Carter", ""}));

  db::View inner(TR);
  inner.setOrder(TR.KEYTRANSID);
  inner.join(TE, TE.KEYEMPLOYEEID, db::JoinKind::Inner);
  inner.setFilter("TE:Status = 1 AND TR:Paid = 1");
  ASSERT_TRUE(inner.open()) << rt::error();
  EXPECT_EQ(pairs(inner), (std::vector<std::pair<unsigned, unsigned>>{{10, 1}, {12, 3}}));
  // The row read can be written back through its file.
  TR.Memo = "seen";
  EXPECT_TRUE(db::put(TR)) << rt::error();
}

TEST_P(ViewsTest, OneToManyJoinGivesARowPerChild) {
  db::View v(TE);
  v.setOrder(TE.KEYEMPLOYEEID);
  v.join(TR, TR.KEYEMPLOYEEID, db::JoinKind::Outer, true);
  ASSERT_TRUE(v.open());
  std::vector<std::pair<unsigned, unsigned>> rows;
  while (v.next()) rows.emplace_back(TE.EmployeeID, TR.TransID);
  EXPECT_EQ(rows, (std::vector<std::pair<unsigned, unsigned>>{{1, 11}, {1, 10}, {2, 0}, {3, 12}, {4, 0}}));

  db::View inner(TE);
  inner.setOrder(TE.KEYEMPLOYEEID);
  inner.join(TR, TR.KEYEMPLOYEEID, db::JoinKind::Inner, true);
  ASSERT_TRUE(inner.open());
  rows.clear();
  while (inner.previous()) rows.emplace_back(TE.EmployeeID, TR.TransID);
  EXPECT_EQ(rows, (std::vector<std::pair<unsigned, unsigned>>{{3, 12}, {1, 10}, {1, 11}}));
}

TEST_P(ViewsTest, JoinByNamedLinkFieldsConvertsValues) {
  // TR:Memo holds an employee number as text.
  db::clear(TR);
  TR.TransID = 20;
  TR.Memo = "3";
  ASSERT_TRUE(db::add(TR));
  db::View v(TR);
  v.setOrder(TR.KEYTRANSID);
  v.setFilter("TR:TransID = 20");
  v.join(TE, TE.KEYEMPLOYEEID, db::JoinKind::Inner, false, -1, {"TR:Memo"});
  ASSERT_TRUE(v.open());
  ASSERT_TRUE(v.next());
  EXPECT_EQ(TE.LastName.clip(), "Carter");

  // A join with nothing to link it is refused at open.
  db::View unlinked(TE);
  unlinked.join(TL, TL.KEYEMPLOYEELINE, db::JoinKind::Outer, true, -1, {});
  ASSERT_TRUE(unlinked.open());  // TL:EmployeeID links by name
  db::View none(TR);
  none.join(TE, TE.KEYEMPLOYEENAME);
  EXPECT_FALSE(none.open());
  EXPECT_NE(rt::errorCode(), 0);
}

TEST_P(ViewsTest, PagesOpenAtAPositionWithoutReadingFromTheStart) {
  for (unsigned i = 100; i < 400; ++i) addEmp(i, "Page", "P");
  db::View v(TE);
  v.setOrder(TE.KEYEMPLOYEEID);
  ASSERT_TRUE(v.open());
  db::clear(TE);
  TE.EmployeeID = 250;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  v.resetToBuffer();
  std::vector<unsigned> page;
  for (int i = 0; i < 3 && v.next(); ++i) page.push_back(TE.EmployeeID);
  EXPECT_EQ(page, (std::vector<unsigned>{250, 251, 252}));
  std::string where = v.position();
  v.reset();
  ASSERT_TRUE(v.next());
  EXPECT_EQ(TE.EmployeeID, 1);
  ASSERT_TRUE(v.setPosition(where));
  ASSERT_TRUE(v.previous());
  EXPECT_EQ(TE.EmployeeID, 252);
  ASSERT_TRUE(v.previous());
  EXPECT_EQ(TE.EmployeeID, 251);
  ASSERT_TRUE(v.next());  // turning round
  EXPECT_EQ(TE.EmployeeID, 252);
}

TEST_P(ViewsTest, PrefilterRefusesRowsOnTheirFewFieldsAndDeliversRowsWhole) {
  // Enough rows that the reads continue over many batches from rows read with a few fields only.
  for (unsigned i = 100; i < 400; ++i) addEmp(i, i % 2 ? "Odd" : "Even", ("F" + std::to_string(i)).c_str(), i % 3 ? 1 : 0, "2.50");
  int tested = 0;
  db::View v(TE);
  v.setOrder(TE.KEYEMPLOYEENAME);
  v.setPrefilter({"TE:Status", "TE:EmployeeID"}, [&tested] {
    ++tested;
    return TE.Status == 0 && TE.EmployeeID % 2 == 0;
  });
  ASSERT_TRUE(v.open()) << rt::error();
  std::vector<unsigned> got, expected;
  for (unsigned i = 100; i < 400; i += 2)
    if (i % 3 == 0) expected.push_back(i);
  expected.insert(expected.begin(), 2);  // "Adams, Amy" comes before "Even"
  while (v.next()) {
    got.push_back(TE.EmployeeID);
    // Delivered whole: the fields the prefilter did not name are there too.
    if (TE.EmployeeID >= 100) {
      EXPECT_EQ(TE.FirstName.clip(), "F" + std::to_string(TE.EmployeeID));
      EXPECT_EQ(TE.Rate.value().toString(2), "2.50");
    }
  }
  EXPECT_EQ(rt::errorCode(), 33);
  EXPECT_EQ(got, expected);
  EXPECT_EQ(tested, 304);
  // Backwards, and on from a position, in the same order.
  std::vector<unsigned> back;
  while (v.previous()) back.push_back(TE.EmployeeID);
  EXPECT_EQ(back, std::vector<unsigned>(expected.rbegin(), expected.rend()));

  db::View bad(TE);
  bad.setPrefilter({"TE:NoSuchField"}, [] { return true; });
  EXPECT_FALSE(bad.open());
  EXPECT_EQ(rt::errorCode(), rt::err::InvalidExpressionItem);
}

TEST_P(ViewsTest, ReadFieldsReadOnlyThoseAndRefuseAPutUntilTheRowIsReadWhole) {
  for (unsigned id : {10u, 11u, 12u, 13u}) {
    TR.TransID = id;
    ASSERT_TRUE(db::get(TR.KEYTRANSID));
    TR.Memo = "memo" + std::to_string(id);
    ASSERT_TRUE(db::put(TR)) << rt::error();
  }
  db::View v(TR);
  v.setOrder(TR.KEYTRANSID);
  v.setReadFields({"TR:Amount"});
  v.join(TE, TE.KEYEMPLOYEEID);  // linked by TR:EmployeeID, which is read for the join unnamed
  ASSERT_TRUE(v.open()) << rt::error();
  std::vector<std::string> seen;
  while (v.next())
    seen.push_back(std::to_string(TR.TransID) + " " + std::to_string(TR.EmployeeID) + " " +
                   TR.Amount.value().toString(2) + " [" + TR.Memo.clip() + "] " + TE.LastName.clip());
  EXPECT_EQ(seen, (std::vector<std::string>{"10 1 100.00 [] baker", "11 1 50.00 [] baker", "12 3 75.00 [] Carter",
                                            "13 9 20.00 [] "}));
  // A row read in part is never written back: its unread fields would be blanked in the store.
  v.reset();
  ASSERT_TRUE(v.next());
  TR.Amount = rt::Decimal(1);
  EXPECT_FALSE(db::put(TR));
  EXPECT_EQ(rt::errorCode(), rt::err::RecordNotAvailable);
  ASSERT_TRUE(db::getPosition(TR, db::position(TR)));
  EXPECT_EQ(TR.Memo.clip(), "memo10");
  TR.Amount = rt::Decimal(1);
  EXPECT_TRUE(db::put(TR)) << rt::error();  // read whole again: the put goes through
  TR.TransID = 10;
  ASSERT_TRUE(db::get(TR.KEYTRANSID));
  EXPECT_EQ(TR.Memo.clip() + " " + TR.Amount.value().toString(2), "memo10 1.00");

  db::View bad(TR);
  bad.setReadFields({"TR:NoSuchField"});
  EXPECT_FALSE(bad.open());
  EXPECT_EQ(rt::errorCode(), rt::err::InvalidExpressionItem);
}

INSTANTIATE_TEST_SUITE_P(Stores, ViewsTest, ::testing::Values(dbtest::Store::Sqlite, dbtest::Store::Postgres),
                         dbtest::storeName);
