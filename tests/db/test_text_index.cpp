// Text indexes (keys with TEXT fields): an old company gains one when opened, every write keeps it in
// step, and a view searching with it finds exactly what its filter finds alone, in the same order.
#include <algorithm>
#include <functional>

#include "platform/db/view.h"
#include "platform/rt/strings.h"
#include "tests/db/fixture.h"
#include "tests/fixtures/raw_sql.h"

#define TXTV1_TABLE(FIELD, KEY)           \
  FIELD(ID, ULONG)                        \
  FIELD(Name, STRING(20))                 \
  FIELD(City, CSTRING(16))                \
  FIELD(Grp, BYTE)                        \
  KEY(KEYID, UNIQUE, ID)                  \
  KEY(KEYNAME, DUP | NOCASE, Grp, -Name)
CVN_TABLE(TXTV1, TX, "Txt", TXTV1_TABLE)

#define TXTV2_TABLE(FIELD, KEY)           \
  FIELD(ID, ULONG)                        \
  FIELD(Name, STRING(20))                 \
  FIELD(City, CSTRING(16))                \
  FIELD(Grp, BYTE)                        \
  KEY(KEYID, UNIQUE, ID)                  \
  KEY(KEYNAME, DUP | NOCASE, Grp, -Name, TEXT(Name, City))
CVN_TABLE(TXTV2, TX, "Txt", TXTV2_TABLE)

namespace {

const db::TableDesc& txt(int version) {
  static const db::TableDesc v1 = [] { db::TableDesc d = TXTV1_desc(); d.name = "TXT"; return d; }();
  static const db::TableDesc v2 = [] { db::TableDesc d = TXTV2_desc(); d.name = "TXT"; return d; }();
  return version == 1 ? v1 : v2;
}

struct TxtRow {
  unsigned id;
  const char* name;
  const char* city;
  int grp;
};

// Names and cities with case, punctuation, a Windows-1252 letter and duplicates of the key; the
// fillers make a walk of the whole key visibly longer than the rows a search finds.
std::vector<TxtRow> txtRows() {
  std::vector<TxtRow> rows = {{1, "Jones, Bob", "Provo", 1},   {2, "JONES", "Orem", 2},        {3, "al", "Ogden", 1},
                              {4, "Al Jonesy", "Salt Lake", 1}, {5, "O'Brien", "St. George", 2}, {6, "Ng", "Provo", 1},
                              {7, "bob jones", "provo", 1},     {8, "Smith-Jones", "Lehi", 2},   {9, "\xE9lan", "Moab", 1},
                              {10, "Jones, Bob", "Provo", 1}};
  static const char* fill[] = {"Filler", "Another", "Some One"};
  for (unsigned i = 11; i <= 60; ++i) rows.push_back({i, fill[i % 3], "Nowhere", static_cast<int>(i % 2 + 1)});
  return rows;
}

class TextIndexTest : public ::testing::TestWithParam<dbtest::Store> {
 protected:
  void SetUp() override {
    if (GetParam() == dbtest::Store::Postgres && !dbtest::onServer(tmp.path, &database))
      GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
  }
  void TearDown() override {
    if (f && f->isOpen()) {
      if (db::inTransaction()) db::rollback();
      db::close(*f);
    }
    db::Database::setCurrent(nullptr);
  }
  // A company made without the text index, holding the rows; then opened with it.
  void openWithIndex() {
    {
      auto old = db::Database::open(tmp.path, {&txt(1)});
      ASSERT_TRUE(old) << rt::error();
      TXTV1_Record rec{};
      db::File f1(txt(1), &rec, "TXT", "TX");
      ASSERT_TRUE(db::open(f1, old));
      for (const TxtRow& r : txtRows()) {
        db::clear(f1);
        rec.ID = r.id;
        rec.Name = r.name;
        rec.City = r.city;
        rec.Grp = static_cast<std::uint8_t>(r.grp);
        ASSERT_TRUE(db::add(f1)) << rt::error();
      }
      db::close(f1);
      old->disconnect();
    }
    company = db::Database::open(tmp.path, {&txt(2)});
    ASSERT_TRUE(company) << rt::error();
    db::Database::setCurrent(company);
    f = std::make_unique<db::File>(txt(2), &rec, "TXT", "TX");
    ASSERT_TRUE(db::open(*f, company)) << rt::error();  // the text index is there (no 46)
  }

  // The search as a caller makes it: the name and city joined by a blank, upper-cased, holding the text.
  bool holds(const std::string& needle) const {
    std::string s = rt::upper(std::string(rec.Name.clip()) + " " + rec.City.str());
    return s.find(rt::upper(needle)) != std::string::npos;
  }
  static std::vector<std::string> pieces(const std::string& needle) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : needle + " ") {
      if (c == ' ' || c == ',') {
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
    return out;
  }
  // A read looks at each of the 60 rows once: one that looks at many more goes round in circles.
  static constexpr int kMostLooks = 1000;
  // The IDs a search finds in the key's order (forwards, or backwards from the end), optionally
  // within one group, with or without the text index; `tested` counts the rows the test looked at.
  std::vector<unsigned> search(const std::string& needle, bool indexed, bool backward = false, int grp = 0,
                               int* tested = nullptr) {
    db::Key byName(*f, "KEYNAME");
    db::View v(*f);
    v.setOrder(byName);
    if (grp) v.setRange("TX:Grp", rt::Value(static_cast<long long>(grp)), rt::Value(static_cast<long long>(grp)));
    int looked = 0;
    v.setPrefilter({"TX:Name", "TX:City"}, [&] {
      if (tested) ++*tested;
      return holds(needle) || ++looked > kMostLooks;  // a read that goes round ends here, failed
    });
    if (indexed) v.setTextSearch(pieces(needle));
    std::vector<unsigned> ids;
    EXPECT_TRUE(v.open()) << rt::error();
    while (backward ? v.previous() : v.next()) {
      if (looked > kMostLooks) {
        ADD_FAILURE() << "the read of \"" << needle << "\" does not end";
        return ids;
      }
      ids.push_back(rec.ID);
    }
    EXPECT_EQ(rt::errorCode(), rt::err::RecordNotAvailable) << rt::error();
    return ids;
  }
  void expectSameAsFilter(const char* when) {
    for (const char* needle : {"jones", "JONES", "ones, b", "o'b", "st. g", "al", "a", "", "zz", "provo", "bob provo",
                               "bob jones", "\xE9LA", "-jon", "y s"}) {
      SCOPED_TRACE(std::string(when) + ": \"" + needle + "\"");
      const std::vector<unsigned> plain = search(needle, false);
      EXPECT_EQ(search(needle, true), plain);
      std::vector<unsigned> back = search(needle, true, true);
      std::reverse(back.begin(), back.end());
      EXPECT_EQ(back, plain);
      EXPECT_EQ(search(needle, true, false, 2), search(needle, false, false, 2));
    }
  }

  dbtest::TempFolder tmp;
  std::string database;
  std::shared_ptr<db::Database> company;
  TXTV2_Record rec{};
  std::unique_ptr<db::File> f;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Stores, TextIndexTest, ::testing::Values(dbtest::Store::Sqlite, dbtest::Store::Postgres),
                         dbtest::storeName);

// An old company gets the index from its rows; a search finds what the filter finds, in the key's
// order both ways and within a range, and looks only at the rows holding the text's pieces.
TEST_P(TextIndexTest, AnOldCompanyGainsTheIndexAndSearchesFindWhatTheFilterFinds) {
  openWithIndex();
  expectSameAsFilter("opened");
  EXPECT_EQ(search("jones", false), (std::vector<unsigned>{1, 10, 7, 4, 8, 2}));
  int walked = 0, indexed = 0;
  EXPECT_EQ(search("o'brien", false, false, 0, &walked), std::vector<unsigned>{5});
  EXPECT_EQ(search("o'brien", true, false, 0, &indexed), std::vector<unsigned>{5});
  EXPECT_EQ(walked, 60);
  EXPECT_EQ(indexed, 1);

  // Paging: a position taken inside the indexed read carries on where it was.
  db::Key byName(*f, "KEYNAME");
  db::View v(*f);
  v.setOrder(byName);
  v.setTextSearch({"jones"});
  ASSERT_TRUE(v.open());
  ASSERT_TRUE(v.next());
  ASSERT_TRUE(v.next());
  const std::string at = v.position();
  ASSERT_TRUE(v.next());
  const unsigned third = rec.ID;
  ASSERT_TRUE(v.setPosition(at));
  ASSERT_TRUE(v.next());
  ASSERT_TRUE(v.next());
  EXPECT_EQ(rec.ID, third);
}

// Adds, puts (a text changed, a key value changed, nothing of either changed), deletes and a rolled
// back transaction leave the index finding what the filter finds.
TEST_P(TextIndexTest, WritesKeepTheIndexInStep) {
  openWithIndex();
  db::clear(*f);
  rec.ID = 100;
  rec.Name = "Zebra Jones";
  rec.City = "Kanab";
  rec.Grp = 1;
  ASSERT_TRUE(db::add(*f)) << rt::error();
  db::Key byId(*f, "KEYID");
  auto get = [&](unsigned id) {
    db::clear(*f);
    rec.ID = id;
    return db::get(byId);
  };
  ASSERT_TRUE(get(7));
  rec.Name = "Robert Smith";  // the text changes
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(2));
  rec.Grp = 1;  // the key changes, the texts not
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(3));
  ASSERT_TRUE(db::put(*f)) << rt::error();  // nothing changes
  ASSERT_TRUE(get(5));
  ASSERT_TRUE(db::del(*f)) << rt::error();
  expectSameAsFilter("written");
  EXPECT_EQ(search("zebra", true), std::vector<unsigned>{100});
  EXPECT_TRUE(search("o'b", true).empty());

  ASSERT_TRUE(db::beginTransaction({f.get()}, 5)) << rt::error();
  db::clear(*f);
  rec.ID = 101;
  rec.Name = "Quagga";
  rec.City = "Provo";
  ASSERT_TRUE(db::add(*f)) << rt::error();
  ASSERT_TRUE(get(100));
  rec.Name = "Okapi";
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(1));
  ASSERT_TRUE(db::del(*f)) << rt::error();
  EXPECT_EQ(search("quagga", true), std::vector<unsigned>{101});  // the transaction sees its own rows
  ASSERT_TRUE(db::rollback());
  EXPECT_TRUE(search("quagga", true).empty());
  EXPECT_TRUE(search("okapi", true).empty());
  EXPECT_EQ(search("zebra", true), std::vector<unsigned>{100});
  expectSameAsFilter("rolled back");

  ASSERT_TRUE(db::empty(*f)) << rt::error();
  EXPECT_TRUE(search("jones", true).empty());
}

// Entries out of step with their rows (another program changed a row's name and deleted a row,
// leaving the index as it was): a search still ends, both ways, and finds what the filter finds.
TEST_P(TextIndexTest, EntriesOutOfStepWithTheirRowsAreMisses) {
  openWithIndex();
  // Row 2, "JONES", the last of the "jones" rows in the key's order, takes a filler's name, which
  // sorts before its old place; row 10, another "jones", goes.
  if (GetParam() == dbtest::Store::Postgres) {
    pgtest::Server::get()->sql(database,
                               "UPDATE txt SET name = f.name, \"name~u\" = f.\"name~u\" FROM txt AS f WHERE txt.id = 2 AND f.id = 11;"
                               "DELETE FROM txt WHERE id = 10");
  } else {
    ASSERT_EQ(testfx::rawCompanySql(tmp.path, "UPDATE TXT SET Name = 'Some One' WHERE ID = 2; DELETE FROM TXT WHERE ID = 10"), "");
  }
  EXPECT_EQ(search("jones", false), (std::vector<unsigned>{1, 7, 4, 8}));
  expectSameAsFilter("out of step");

  // Row 4, "Al Jonesy", moves to group 2 behind the program's back: its entry's place is no longer
  // the row's, so the search passes it over rather than showing it out of the key's order.
  const std::string move = "UPDATE txt SET grp = 2 WHERE id = 4";
  if (GetParam() == dbtest::Store::Postgres) pgtest::Server::get()->sql(database, move);
  else ASSERT_EQ(testfx::rawCompanySql(tmp.path, move.c_str()), "");
  EXPECT_EQ(search("jones", false), (std::vector<unsigned>{1, 7, 8, 4}));
  EXPECT_EQ(search("jones", true), (std::vector<unsigned>{1, 7, 8}));
  std::vector<unsigned> back = search("jones", true, true);
  EXPECT_EQ(back, (std::vector<unsigned>{8, 7, 1}));
}

// Inside a transaction the entries of the rows written wait for its end: rows added and then put or
// deleted before the entries are written, rows written again after a search wrote them, and rows of
// the company changed or deleted; once committed the index finds what the filter finds.
TEST_P(TextIndexTest, WritesInsideATransactionKeepTheIndexInStepOnceCommitted) {
  openWithIndex();
  db::Key byId(*f, "KEYID");
  auto get = [&](unsigned id) {
    db::clear(*f);
    rec.ID = id;
    return db::get(byId);
  };
  auto add = [&](unsigned id, const char* name, const char* city, int grp) {
    db::clear(*f);
    rec.ID = id;
    rec.Name = name;
    rec.City = city;
    rec.Grp = static_cast<std::uint8_t>(grp);
    return db::add(*f);
  };
  ASSERT_TRUE(db::beginTransaction({f.get()}, 5)) << rt::error();
  ASSERT_TRUE(add(200, "Wombat Jones", "Provo", 1)) << rt::error();
  ASSERT_TRUE(add(201, "Kudu", "Orem", 2)) << rt::error();
  ASSERT_TRUE(add(202, "Eland", "Moab", 1)) << rt::error();
  ASSERT_TRUE(add(203, "Gnu", "Tooele", 1)) << rt::error();
  ASSERT_TRUE(get(200));
  rec.Name = "Wombat Smith";  // an added row's text changes
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(201));
  ASSERT_TRUE(db::del(*f)) << rt::error();  // an added row goes
  ASSERT_TRUE(get(202));
  rec.Grp = 2;  // an added row's key changes
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(4));
  rec.City = "Kanab";  // a company row's text changes, twice
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(4));
  rec.City = "Hurricane";
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(8));
  ASSERT_TRUE(db::del(*f)) << rt::error();
  EXPECT_EQ(search("wombat", true), std::vector<unsigned>{200});  // the search writes what waits
  ASSERT_TRUE(get(200));
  rec.Name = "Numbat";  // written again after its entries were
  ASSERT_TRUE(db::put(*f)) << rt::error();
  ASSERT_TRUE(get(203));
  ASSERT_TRUE(db::del(*f)) << rt::error();
  for (unsigned i = 0; i < 20; ++i) {  // entries enough to be written many to a statement
    const std::string name = "Capybara " + std::to_string(100 + i * 7 % 20);
    ASSERT_TRUE(add(300 + i, name.c_str(), i % 2 ? "Springville" : "Spanish Fork", static_cast<int>(i % 2 + 1))) << rt::error();
  }
  ASSERT_TRUE(db::commit()) << rt::error();

  expectSameAsFilter("committed");
  for (const char* gone : {"wombat", "kudu", "salt lake", "kanab", "gnu", "smith-jones"}) {
    SCOPED_TRACE(gone);
    EXPECT_TRUE(search(gone, true).empty());
  }
  EXPECT_EQ(search("numbat", true), std::vector<unsigned>{200});
  EXPECT_EQ(search("capybara", true).size(), 20u);
  EXPECT_EQ(search("capybara 1", true, false, 2).size(), 10u);
  EXPECT_EQ(search("hurricane", true), std::vector<unsigned>{4});
  EXPECT_EQ(search("eland", true, false, 2), std::vector<unsigned>{202});
  EXPECT_TRUE(search("eland", true, false, 1).empty());
}
