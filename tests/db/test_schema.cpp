// Company databases: schema growth keeps rows; missing, damaged and locked databases.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/db/read_text.h"
#include "platform/db/view.h"
#include "tests/db/fixture.h"
#include "tests/fixtures/raw_sql.h"

#define GROWV1_TABLE(FIELD, KEY)          \
  FIELD(ID, ULONG)                        \
  FIELD(Name, STRING(10))                 \
  KEY(KEYID, UNIQUE, ID)
CVN_TABLE(GROWV1, GR, "Grow", GROWV1_TABLE)

#define GROWV2_TABLE(FIELD, KEY)          \
  FIELD(ID, ULONG)                        \
  FIELD(Name, STRING(10))                 \
  FIELD(Amount, DECIMAL(9, 2))            \
  FIELD(Note, STRING(30))                 \
  KEY(KEYID, UNIQUE, ID)                  \
  KEY(KEYNAME, DUP | NOCASE, Name, -Amount)
CVN_TABLE(GROWV2, GR, "Grow", GROWV2_TABLE)

// The amount gains places and digits; the name becomes a number.
#define GROWV3_TABLE(FIELD, KEY)          \
  FIELD(ID, ULONG)                        \
  FIELD(Name, LONG)                       \
  FIELD(Amount, DECIMAL(21, 3))           \
  FIELD(Note, STRING(30))                 \
  KEY(KEYID, UNIQUE, ID)                  \
  KEY(KEYAMOUNT, DUP, Amount)
CVN_TABLE(GROWV3, GR, "Grow", GROWV3_TABLE)

// The unique key on ID has given way to a duplicate one under another name.
#define GROWV4_TABLE(FIELD, KEY)          \
  FIELD(ID, ULONG)                        \
  FIELD(Name, STRING(10))                 \
  KEY(KEYIDS, DUP, ID)
CVN_TABLE(GROWV4, GR, "Grow", GROWV4_TABLE)

// The name key carries the note and the number besides its components.
#define GROWV5_TABLE(FIELD, KEY)          \
  FIELD(ID, ULONG)                        \
  FIELD(Name, STRING(10))                 \
  FIELD(Amount, DECIMAL(9, 2))            \
  FIELD(Note, STRING(30))                 \
  KEY(KEYID, UNIQUE, ID)                  \
  KEY(KEYNAME, DUP | NOCASE, Name, -Amount, INCLUDE(Note, ID))
CVN_TABLE(GROWV5, GR, "Grow", GROWV5_TABLE)

namespace {

// The same table ("GROW") as several versions of its declaration.
const db::TableDesc& grow(int version) {
  static const db::TableDesc v1 = [] { db::TableDesc d = GROWV1_desc(); d.name = "GROW"; return d; }();
  static const db::TableDesc v2 = [] { db::TableDesc d = GROWV2_desc(); d.name = "GROW"; return d; }();
  static const db::TableDesc v3 = [] { db::TableDesc d = GROWV3_desc(); d.name = "GROW"; return d; }();
  static const db::TableDesc v4 = [] { db::TableDesc d = GROWV4_desc(); d.name = "GROW"; return d; }();
  static const db::TableDesc v5 = [] { db::TableDesc d = GROWV5_desc(); d.name = "GROW"; return d; }();
  return version == 1 ? v1 : version == 2 ? v2 : version == 3 ? v3 : version == 4 ? v4 : v5;
}

// Schema growth on both stores: a company folder of its own, on the test server for PostgreSQL.
class SchemaTest : public ::testing::TestWithParam<dbtest::Store> {
 protected:
  void SetUp() override {
    if (GetParam() == dbtest::Store::Postgres && !dbtest::onServer(tmp.path, &database))
      GTEST_SKIP() << "no PostgreSQL server: " << pgtest::Server::whyNot();
  }
  dbtest::TempFolder tmp;
  std::string database;
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Stores, SchemaTest, ::testing::Values(dbtest::Store::Sqlite, dbtest::Store::Postgres),
                         dbtest::storeName);

TEST_P(SchemaTest, OpeningWithABiggerDictionaryAddsColumnsAndKeysAndKeepsRows) {
  {
    auto db = db::Database::open(tmp.path, {&grow(1)});
    ASSERT_TRUE(db) << rt::error();
    GROWV1_Record rec{};
    db::File f(grow(1), &rec, "GROW", "GR");
    ASSERT_TRUE(db::open(f, db));
    for (unsigned i = 1; i <= 3; ++i) {
      db::clear(f);
      rec.ID = i;
      rec.Name = i == 2 ? "bob" : "Al";
      ASSERT_TRUE(db::add(f));
    }
    db::close(f);
  }
  auto db = db::Database::open(tmp.path, {&grow(2)});
  ASSERT_TRUE(db) << rt::error();
  GROWV2_Record rec{};
  db::File f(grow(2), &rec, "GROW", "GR");
  ASSERT_TRUE(db::open(f, db)) << rt::error();
  EXPECT_EQ(db::records(f), 3);
  db::clear(f);
  rec.ID = 2;
  db::Key byId(f, "KEYID"), byName(f, "KEYNAME");
  ASSERT_TRUE(db::get(byId));
  EXPECT_EQ(rec.Name.clip(), "bob");
  EXPECT_TRUE(rec.Amount.value().isZero());
  EXPECT_EQ(std::string(rec.Note.view()), std::string(30, ' '));
  rec.Amount = rt::Decimal(5);
  rec.Note = "grown";
  ASSERT_TRUE(db::put(f));
  ASSERT_TRUE(db::set(byName));
  std::vector<unsigned> ids;
  while (db::next(f)) ids.push_back(rec.ID);
  EXPECT_EQ(ids, (std::vector<unsigned>{1, 3, 2}));
  db::close(f);
  // Opening again with the smaller dictionary keeps the added columns' data.
  auto older = db::Database::open(tmp.path, {&grow(1)});
  ASSERT_TRUE(older);
  auto again = db::Database::open(tmp.path, {&grow(2)});
  ASSERT_TRUE(again);
  ASSERT_TRUE(db::open(f, again));
  rec.ID = 2;
  ASSERT_TRUE(db::get(byId));
  EXPECT_EQ(rec.Note.clip(), "grown");
  rec.Name = "42";
  ASSERT_TRUE(db::put(f));
  db::close(f);
  // A changed type converts the stored values as an assignment would.
  auto v3 = db::Database::open(tmp.path, {&grow(3)});
  ASSERT_TRUE(v3) << rt::error();
  GROWV3_Record r3{};
  db::File f3(grow(3), &r3, "GROW", "GR");
  ASSERT_TRUE(db::open(f3, v3));
  db::Key id3(f3, "KEYID"), amount3(f3, "KEYAMOUNT");
  r3.ID = 2;
  ASSERT_TRUE(db::get(id3));
  EXPECT_EQ(r3.Amount.value().toString(3), "5.000");
  EXPECT_EQ(static_cast<long>(r3.Name), 42);
  EXPECT_EQ(r3.Note.clip(), "grown");
  ASSERT_TRUE(db::set(amount3));
  ASSERT_TRUE(db::previous(f3));
  EXPECT_EQ(static_cast<long>(r3.ID), 2);
  db::close(f3);
}

// A key that gains included fields: a company made before gets them in the key's index when it is
// opened, the rows keep the key's order (ties by arrival, whatever the included fields hold), and a
// read in that order of the key's and the included fields is answered from the index alone.
TEST_P(SchemaTest, AKeyGainsIncludedFieldsOnOpenAndKeepsItsOrder) {
  struct Row {
    unsigned id;
    const char* name;
    int amount;
    const char* note;
  };
  const Row rows[] = {{1, "al", 1, "z"}, {2, "bob", 0, "a"}, {3, "AL", 1, "a"}, {4, "Al", 2, "m"}, {5, "al", 1, "b"}};
  {
    auto db = db::Database::open(tmp.path, {&grow(2)});
    ASSERT_TRUE(db) << rt::error();
    GROWV2_Record rec{};
    db::File f(grow(2), &rec, "GROW", "GR");
    ASSERT_TRUE(db::open(f, db));
    for (const Row& r : rows) {
      db::clear(f);
      rec.ID = r.id;
      rec.Name = r.name;
      rec.Amount = rt::Decimal(r.amount);
      rec.Note = r.note;
      ASSERT_TRUE(db::add(f));
    }
    db::close(f);
  }
  const bool postgres = GetParam() == dbtest::Store::Postgres;
  auto indexText = [&] {
    std::string text;
    if (postgres) return pgtest::Server::get()->sql(database, "SELECT indexdef FROM pg_indexes WHERE indexname = 'grow__keyname'");
    EXPECT_EQ(testfx::rawCompanySql(tmp.path, "SELECT sql FROM sqlite_master WHERE name = 'GROW__KEYNAME'", &text), "");
    return text;
  };
  EXPECT_EQ(indexText().find("note"), std::string::npos);
  EXPECT_EQ(indexText().find("Note"), std::string::npos);

  auto db = db::Database::open(tmp.path, {&grow(5)});
  ASSERT_TRUE(db) << rt::error();
  db::Database::setCurrent(db);
  if (postgres) EXPECT_NE(indexText().find("INCLUDE (note, id)"), std::string::npos) << indexText();
  else EXPECT_NE(indexText().find("DESC, _pos, \"Note\", \"ID\")"), std::string::npos) << indexText();
  GROWV5_Record g{};
  db::File f(grow(5), &g, "GROW", "GR");
  db::Key byName(f, "KEYNAME");
  ASSERT_TRUE(db::open(f, db)) << rt::error();  // the key's index is as declared (no 46)
  std::vector<unsigned> ids;
  ASSERT_TRUE(db::set(byName));
  while (db::next(f)) ids.push_back(g.ID);
  EXPECT_EQ(ids, (std::vector<unsigned>{4, 1, 3, 5, 2}));

  // Read on the included fields first (a few fields only), then whole: the same order both ways.
  db::View v(f);
  v.setOrder(byName);
  v.setPrefilter({"GR:Note", "GR:ID"}, [&g] { return g.Note.clip() != "a"; });
  ASSERT_TRUE(v.open()) << rt::error();
  ids.clear();
  while (v.next()) {
    ids.push_back(g.ID);
    EXPECT_FALSE(g.Name.clip().empty());  // delivered whole
  }
  EXPECT_EQ(ids, (std::vector<unsigned>{4, 1, 5}));
  ids.clear();
  while (v.previous()) ids.push_back(g.ID);
  EXPECT_EQ(ids, (std::vector<unsigned>{5, 1, 4}));
  v.close();

  if (!postgres) {
    // The read of the key's and the included fields in the key's order: the index answers it alone,
    // in its own order (no sort, no row read).
    std::string plan;
    ASSERT_EQ(testfx::rawCompanySql(tmp.path,
                                    "EXPLAIN QUERY PLAN SELECT _pos, 0, \"ID\", \"Name\", \"Amount\", \"Note\" FROM \"GROW\" "
                                    "WHERE 1 ORDER BY \"Name\" COLLATE CVNNC, \"Amount\" DESC, _pos LIMIT 4",
                                    &plan),
              "");
    EXPECT_NE(plan.find("COVERING INDEX GROW__KEYNAME"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;

    // Range alternatives, as the store writes them: still a walk in the key's index (its included
    // fields answer the ranges), never the alternatives read by another index and all sorted.
    const db::ReadText text{"?", [&](int field, bool nocase) {
                              const std::string name = "\"" + grow(5).fields[static_cast<std::size_t>(field)].name + "\"";
                              return nocase && field == 1 ? name + " COLLATE CVNNC" : name;
                            }, "+"};
    static const unsigned char lo[sizeof(GROWV5_Record)] = {}, hi[sizeof(GROWV5_Record)] = {};
    const std::vector<db::RangeTerm> alternatives{{0, false, lo, hi, 1}, {0, false, lo, hi, 2}, {3, false, lo, hi, 2}};
    db::Order order;
    order.terms = {{1, false, true}, {2, true, false}};
    int next = 0;
    const std::string sql = "EXPLAIN QUERY PLAN SELECT _pos, _ver, \"Amount\" FROM \"GROW\" WHERE 1" +
                            text.ranges(alternatives, next) + text.orderBy(order, false);
    plan.clear();
    ASSERT_EQ(testfx::rawCompanySql(tmp.path, sql.c_str(), &plan), "") << sql;
    EXPECT_NE(plan.find("SCAN GROW USING INDEX GROW__KEYNAME"), std::string::npos) << sql << "\n" << plan;
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << sql << "\n" << plan;
  }
  db::close(f);
  db::Database::setCurrent(nullptr);
}

// A read in a key's order over a range of that key continues after its last row: the next batch's
// walk of the index starts at that row, not at the range's start (which would make every batch of a
// long range cost all the rows before it). Counted in the store's own steps for the statement.
TEST_P(SchemaTest, ABatchOfALongRangeStartsAtTheRowLastRead) {
  if (GetParam() != dbtest::Store::Sqlite) GTEST_SKIP() << "the embedded store's planner";
  {
    auto db = db::Database::open(tmp.path, {&grow(4)});
    ASSERT_TRUE(db) << rt::error();
    GROWV4_Record rec{};
    db::File f(grow(4), &rec, "GROW", "GR");
    ASSERT_TRUE(db::open(f, db));
    for (unsigned id = 1; id <= 3000; ++id) {
      db::clear(f);
      rec.ID = id;
      ASSERT_TRUE(db::add(f));
    }
    db::close(f);
  }
  const db::ReadText text{"?", [](int field, bool) { return "\"" + grow(4).fields[static_cast<std::size_t>(field)].name + "\""; },
                          "+", "+"};
  static const unsigned char lo[sizeof(GROWV4_Record)] = {}, hi[sizeof(GROWV4_Record)] = {};
  const std::vector<db::RangeTerm> range{{0, false, lo, hi, 0}};
  db::Order order;
  order.terms = {{0, false, false}};
  const db::Bound from{lo, 1, 0, false};
  bool greater = true, posTerm = false;
  const db::OrderTerm* past = db::ReadText::pastTerm(order, 0, 1, false, greater);
  ASSERT_NE(past, nullptr);
  int next = 0;
  const std::string where = text.ranges(range, next, past, greater);
  const std::string sql = "SELECT \"ID\" FROM \"GROW\" WHERE 1" + where + text.level(order, from, 0, 1, false, next, posTerm) +
                          text.orderBy(order, false);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((tmp.path + "/company.db").c_str(), &raw), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql << sqlite3_errmsg(raw);
  sqlite3_bind_int(st, 1, 4);          // the batch
  sqlite3_bind_int64(st, 2, 1);        // the range
  sqlite3_bind_int64(st, 3, 3000);
  sqlite3_bind_int64(st, next, 2900);  // the row last read
  std::vector<long long> ids;
  while (sqlite3_step(st) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(st, 0));
  const int steps = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
  sqlite3_finalize(st);
  sqlite3_close(raw);
  EXPECT_EQ(ids, (std::vector<long long>{2901, 2902, 2903, 2904}));
  EXPECT_LT(steps, 300) << sql;   // the 2,900 rows before the batch cost many thousands
}

TEST_P(SchemaTest, AUniqueKeyNoLongerDeclaredStopsRefusingRows) {
  {
    auto db = db::Database::open(tmp.path, {&grow(1)});
    ASSERT_TRUE(db) << rt::error();
    GROWV1_Record rec{};
    db::File f(grow(1), &rec, "GROW", "GR");
    ASSERT_TRUE(db::open(f, db));
    db::clear(f);
    rec.ID = 7;
    ASSERT_TRUE(db::add(f));
    db::close(f);
  }
  auto db = db::Database::open(tmp.path, {&grow(4)});
  ASSERT_TRUE(db) << rt::error();
  GROWV4_Record rec{};
  db::File f(grow(4), &rec, "GROW", "GR");
  ASSERT_TRUE(db::open(f, db)) << rt::error();
  db::clear(f);
  rec.ID = 7;
  EXPECT_TRUE(db::add(f)) << rt::error();  // duplicates of ID are what the declaration allows now
  EXPECT_EQ(db::records(f), 2);
  db::close(f);
}

TEST_P(SchemaTest, TableMissingFromTheDatabaseIs2UntilCreated) {
  auto db = db::Database::open(tmp.path, {&TESTEMP_desc()});
  ASSERT_TRUE(db);
  db::Database::setCurrent(db);
  EXPECT_FALSE(db::open(TR));
  EXPECT_EQ(rt::errorCode(), 2);
  ASSERT_TRUE(db::create(TR)) << rt::error();
  ASSERT_TRUE(db::open(TR));
  EXPECT_EQ(db::records(TR), 0);
  db::close(TR);
  db::Database::setCurrent(nullptr);
}

TEST_P(SchemaTest, CreateOfATableThatExistsKeepsItsRows) {
  auto db = db::Database::open(tmp.path, dbtest::testDictionary());
  ASSERT_TRUE(db);
  db::Database::setCurrent(db);
  ASSERT_TRUE(db::open(TR));
  for (unsigned id : {1u, 2u}) {
    db::clear(TR);
    TR.TransID = id;
    ASSERT_TRUE(db::add(TR));
  }
  db::close(TR);
  ASSERT_TRUE(db::create(TR)) << rt::error();
  ASSERT_TRUE(db::open(TR));
  EXPECT_EQ(db::records(TR), 2);
  db::close(TR);
  db::Database::setCurrent(nullptr);
}

// A key dropped behind the program's back is found at the table's next open, whether or not this
// connection had opened the table (and found its keys sound) before.
TEST_P(SchemaTest, MissingKeyIs46AndBuildRepairsIt) {
  auto db = db::Database::open(tmp.path, dbtest::testDictionary());
  ASSERT_TRUE(db);
  db::Database::setCurrent(db);
  for (bool openedBefore : {false, true}) {
    SCOPED_TRACE(openedBefore ? "opened before the drop" : "first opened after the drop");
    if (openedBefore) {
      ASSERT_TRUE(db::open(TE)) << rt::error();
      db::close(TE);
    }
    if (GetParam() == dbtest::Store::Postgres) {
      pgtest::Server::get()->sql(database, "DROP INDEX testemp__keyemployeename");
    } else {
      sqlite3* raw = nullptr;
      ASSERT_EQ(sqlite3_open((tmp.path + "/company.db").c_str(), &raw), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(raw, "DROP INDEX \"TESTEMP__KEYEMPLOYEENAME\"", nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(raw);
    }
    EXPECT_FALSE(db::open(TE));
    EXPECT_EQ(rt::errorCode(), 46);
    ASSERT_TRUE(db::build(TE)) << rt::error();
    ASSERT_TRUE(db::open(TE)) << rt::error();
    EXPECT_TRUE(db::send(TE, "Recover=10"));
    EXPECT_TRUE(db::send(TE, "QUICKSCAN=on"));
    db::close(TE);
  }
  db::Database::setCurrent(nullptr);
}

TEST(Schema, MissingDamagedAndUnreachableDatabases) {
  dbtest::TempFolder tmp;
  // Not there and not to be created.
  EXPECT_FALSE(db::Database::open(tmp.path, dbtest::testDictionary(), false));
  EXPECT_EQ(rt::errorCode(), 2);
  // No such folder: said with the folder's name.
  EXPECT_FALSE(db::Database::open(tmp.path + "/nowhere", dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 3);
  EXPECT_EQ(rt::error(), "Path Not Found (there is no folder " + tmp.path + "/nowhere)");
  // A file that is not a database: refused, and left as it was.
  {
    std::ofstream out(tmp.path + "/company.db", std::ios::binary);
    out << std::string(8192, 'x');
  }
  EXPECT_FALSE(db::Database::open(tmp.path, dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 47);
  EXPECT_NE(rt::error().find("not a database"), std::string::npos) << rt::error();
  std::ifstream in(tmp.path + "/company.db", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, std::string(8192, 'x'));
}

// A connection file is read whole: a misspelt key would otherwise be passed over (a misspelt "user"
// signs on as the system's user), so it is refused with its line and key named before any sign-on.
TEST(Schema, AConnectionFileWithAKeyItDoesNotTakeIsRefusedNamingIt) {
  struct Case {
    const char* text;
    const char* said;
  };
  for (const Case& c : {Case{"server = /nowhere\ndatabase = acme\nusr = payroll\n", "line 3: unknown key \"usr\""},
                        Case{"# office server\n[company]\nDatabase = acme\nsslmode = require\n",
                             "line 4: unknown key \"sslmode\""},
                        Case{"database = acme\nuser payroll\n", "line 2: not \"key = value\""}}) {
    SCOPED_TRACE(c.text);
    dbtest::TempFolder tmp;
    std::ofstream(tmp.path + "/company.server") << c.text;
    EXPECT_FALSE(db::Database::open(tmp.path, dbtest::testDictionary()));
    EXPECT_EQ(rt::errorCode(), 47);
    EXPECT_NE(rt::error().find(c.said), std::string::npos) << rt::error();
    EXPECT_FALSE(std::ifstream(tmp.path + "/company.db").good());
  }
}

// A connection file saved by an editor that puts a byte-order mark first: UTF-8's is read past (the
// first key is taken), UTF-16 is refused saying how to save the file.
TEST(Schema, AConnectionFileWithAByteOrderMarkIsReadOrRefusedNamingTheMark) {
  dbtest::TempFolder tmp;
  std::ofstream(tmp.path + "/company.server") << "\xEF\xBB\xBFusr = payroll\ndatabase = acme\n";
  EXPECT_FALSE(db::Database::open(tmp.path, dbtest::testDictionary()));
  EXPECT_NE(rt::error().find("line 1: unknown key \"usr\""), std::string::npos) << rt::error();
  std::ofstream(tmp.path + "/company.server") << "\xFF\xFEs\0e\0r\0";
  EXPECT_FALSE(db::Database::open(tmp.path, dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 47);
  EXPECT_NE(rt::error().find("saved as UTF-16 text; save it as plain text (UTF-8)"), std::string::npos) << rt::error();
}

// The check reads the company and leaves the folder as it found it: no write-ahead log or index of
// its own stays behind.
TEST(Schema, TheCheckLeavesTheFolderAsItWas) {
  dbtest::TempFolder tmp;
  ASSERT_TRUE(db::Database::open(tmp.path, dbtest::testDictionary())) << rt::error();
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  ASSERT_EQ(names(), std::vector<std::string>{"company.db"});
  std::vector<std::string> findings;
  ASSERT_TRUE(db::checkIntegrity(tmp.path, findings)) << rt::error();
  EXPECT_EQ(findings, std::vector<std::string>{"ok"});
  EXPECT_EQ(names(), std::vector<std::string>{"company.db"});
}

// A folder holding a company file and a connection file: which company is meant cannot be told, so
// an open and a check are refused naming both files, and neither file is touched.
TEST(Schema, AFolderHoldingBothACompanyFileAndAConnectionFileIsRefused) {
  dbtest::TempFolder tmp;
  ASSERT_TRUE(db::Database::open(tmp.path, dbtest::testDictionary())) << rt::error();
  std::ofstream(tmp.path + "/company.server") << "server = /nowhere\ndatabase = acme\n";
  std::vector<std::string> findings;
  for (int check = 0; check < 2; ++check) {
    SCOPED_TRACE(check ? "check" : "open");
    EXPECT_FALSE(check ? db::checkIntegrity(tmp.path, findings) : bool(db::Database::open(tmp.path, dbtest::testDictionary())));
    EXPECT_EQ(rt::errorCode(), 47);
    EXPECT_NE(rt::error().find("holds both company.db and company.server"), std::string::npos) << rt::error();
  }
}

namespace {

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string rawValue(const std::string& folder, const char* sql) {
  sqlite3* raw = nullptr;
  std::string out;
  if (sqlite3_open((folder + "/company.db").c_str(), &raw) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      out = t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(raw);
  return out;
}

}  // namespace

TEST(Schema, EmptyFilesAndOtherProgramsDatabasesAreRefusedAndLeftAsTheyAre) {
  dbtest::TempFolder tmp;
  const std::string path = tmp.path + "/company.db";
  { std::ofstream out(path, std::ios::binary); }
  EXPECT_FALSE(db::Database::open(tmp.path, dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 47);
  EXPECT_NE(rt::error().find("empty"), std::string::npos) << rt::error();
  EXPECT_EQ(fileText(path), "");
  std::remove(path.c_str());
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "CREATE TABLE customers (id INTEGER, name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
  }
  const std::string before = fileText(path);
  EXPECT_FALSE(db::Database::open(tmp.path, dbtest::testDictionary()));
  EXPECT_EQ(rt::errorCode(), 47);
  EXPECT_NE(rt::error().find("not a company"), std::string::npos) << rt::error();
  EXPECT_TRUE(fileText(path) == before) << "the other program's database was changed";
  EXPECT_EQ(rawValue(tmp.path, "PRAGMA journal_mode"), "delete");
}

TEST(Schema, ADamagedColumnTypeRecordIsRefusedAndTheAmountsKept) {
  dbtest::TempFolder tmp;
  {
    auto db = db::Database::open(tmp.path, {&grow(2)});
    ASSERT_TRUE(db) << rt::error();
    GROWV2_Record rec{};
    db::File f(grow(2), &rec, "GROW", "GR");
    ASSERT_TRUE(db::open(f, db));
    db::clear(f);
    rec.ID = 1;
    rec.Amount = rt::Decimal(12);
    ASSERT_TRUE(db::add(f));
    db::close(f);
  }
  for (const char* damaged : {"decimal(9,", "decimal(9,2)x", "decimal(9,12)", "dec", ""}) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((tmp.path + "/company.db").c_str(), &raw), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "UPDATE _cvn_columns SET sig = ?1 WHERE tbl = 'grow' AND col = 'amount'", -1, &st,
                                 nullptr),
              SQLITE_OK);
    sqlite3_bind_text(st, 1, damaged, -1, SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(raw);
    EXPECT_FALSE(db::Database::open(tmp.path, {&grow(3)})) << damaged;
    EXPECT_EQ(rt::errorCode(), 47) << damaged;
    EXPECT_NE(rt::error().find("GROW.Amount"), std::string::npos) << rt::error();
    EXPECT_EQ(rawValue(tmp.path, "SELECT Amount FROM GROW"), "1200") << damaged;
  }
}

// A type record damaged into another well-formed type would rescale every amount of its column (123.45
// read as decimal(9,0) becomes 12,345.00). The check kept beside each record catches it, on a company
// made before the checks too (they are added at its next opening); a declared change still converts.
TEST_P(SchemaTest, ATypeRecordDamagedIntoAnotherTypeIsRefusedAndReportedWhileADeclaredChangeConverts) {
  const bool pg = GetParam() == dbtest::Store::Postgres;
  auto sql = [&](const std::string& statements) {
    if (pg) return pgtest::Server::get()->sql(database, statements);
    sqlite3* raw = nullptr;
    std::string out;
    EXPECT_EQ(sqlite3_open((tmp.path + "/company.db").c_str(), &raw), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(raw, statements.c_str(), [](void* o, int, char** v, char**) {
                *static_cast<std::string*>(o) = v[0] ? v[0] : "";
                return 0;
              }, &out, nullptr), SQLITE_OK) << statements << ": " << sqlite3_errmsg(raw);
    sqlite3_close(raw);
    return out;
  };
  auto findings = [&] {
    std::vector<std::string> found;
    EXPECT_TRUE(db::checkIntegrity(tmp.path, found)) << rt::error();
    std::string all;
    for (const std::string& f : found) all += f + "\n";
    return all;
  };
  {
    auto db = db::Database::open(tmp.path, {&grow(2)});
    ASSERT_TRUE(db) << rt::error();
    GROWV2_Record rec{};
    db::File f(grow(2), &rec, "GROW", "GR");
    ASSERT_TRUE(db::open(f, db));
    db::clear(f);
    rec.ID = 1;
    rt::Decimal amount;
    ASSERT_TRUE(rt::Decimal::parse("123.45", amount));
    rec.Amount = amount;
    ASSERT_TRUE(db::add(f));
    db::close(f);
  }
  // As a company made before the checks: its records have none until it is opened again.
  sql("CREATE TABLE kept AS SELECT tbl, col, sig FROM _cvn_columns; DROP TABLE _cvn_columns; "
      "CREATE TABLE _cvn_columns (tbl TEXT NOT NULL, col TEXT NOT NULL, sig TEXT NOT NULL, PRIMARY KEY (tbl, col)); "
      "INSERT INTO _cvn_columns SELECT * FROM kept; DROP TABLE kept");
  EXPECT_EQ(findings(), "ok\n");
  ASSERT_TRUE(db::Database::open(tmp.path, {&grow(2)})) << rt::error();
  const std::string where = " FROM _cvn_columns WHERE tbl = 'grow' AND col = 'amount'";
  const std::string check = sql("SELECT chk" + where);
  ASSERT_EQ(check.size(), 16u);
  struct Damage {
    const char* sig;
    bool dropCheck;
  };
  for (const Damage& d : {Damage{"decimal(9,0)", false}, Damage{"decimal(9,4)", false}, Damage{"decimal(21,2)", false},
                          Damage{"long", false}, Damage{"string(9)", false}, Damage{"decimal(9,0)", true}}) {
    SCOPED_TRACE(std::string(d.sig) + (d.dropCheck ? " without its check" : ""));
    sql(std::string("UPDATE _cvn_columns SET sig = '") + d.sig + "'" + (d.dropCheck ? ", chk = NULL" : "") +
        " WHERE tbl = 'grow' AND col = 'amount'");
    for (int version : {2, 3}) {
      EXPECT_FALSE(db::Database::open(tmp.path, {&grow(version)}));
      EXPECT_EQ(rt::errorCode(), 47);
      EXPECT_NE(rt::error().find("GROW.Amount"), std::string::npos) << rt::error();
    }
    EXPECT_EQ(sql("SELECT Amount FROM GROW"), "12345");
    EXPECT_EQ(sql("SELECT sig" + where), d.sig);
    EXPECT_NE(findings().find(std::string("damaged column-type record: grow.amount \"") + d.sig + "\""), std::string::npos);
  }
  sql("UPDATE _cvn_columns SET sig = 'decimal(9,2)', chk = '" + check + "' WHERE tbl = 'grow' AND col = 'amount'");
  EXPECT_EQ(findings(), "ok\n");
  // The declared change from decimal(9,2) to decimal(21,3) converts, and its new record is checked.
  auto v3 = db::Database::open(tmp.path, {&grow(3)});
  ASSERT_TRUE(v3) << rt::error();
  GROWV3_Record r3{};
  db::File f3(grow(3), &r3, "GROW", "GR");
  ASSERT_TRUE(db::open(f3, v3));
  db::Key id3(f3, "KEYID");
  r3.ID = 1;
  ASSERT_TRUE(db::get(id3));
  EXPECT_EQ(r3.Amount.value().toString(3), "123.450");
  db::close(f3);
  EXPECT_EQ(findings(), "ok\n");
}

TEST(Schema, OpeningACurrentCompanyDoesNotWaitForAWriter) {
  dbtest::TempFolder tmp;
  ASSERT_TRUE(db::Database::open(tmp.path, dbtest::testDictionary()));
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((tmp.path + "/company.db").c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE; INSERT INTO TESTTRANS (TransID) VALUES (5)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  auto db = db::Database::open(tmp.path, dbtest::testDictionary());
  EXPECT_TRUE(db) << rt::error();
  if (db) {
    ASSERT_TRUE(db::open(TR, db));
    EXPECT_EQ(db::records(TR), 0);  // the writer's row is not committed
    db::close(TR);
  }
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
}

TEST(Schema, LockedDatabaseMakesWritesWaitThenFail32) {
  dbtest::TempFolder tmp;
  auto db = db::Database::open(tmp.path, dbtest::testDictionary());
  ASSERT_TRUE(db);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open((tmp.path + "/company.db").c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_TRUE(db::open(TE, db));
  EXPECT_FALSE(db::beginTransaction({&TE.file()}, 0.2));
  EXPECT_EQ(rt::errorCode(), 32);
  sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  db::clear(TE);
  TE.EmployeeID = 1;
  EXPECT_TRUE(db::add(TE)) << rt::error();
  db::close(TE);
}
