// File operations: layouts, keys, positioning, writes and their error codes.
#include <algorithm>
#include <cstddef>
#include <thread>

#include "platform/db/text_codec.h"
#include "tests/db/fixture.h"

using dbtest::TablesTest;

namespace {

std::vector<unsigned> readIds(db::File& f, bool backward = false) {
  std::vector<unsigned> ids;
  while (backward ? db::previous(f) : db::next(f)) ids.push_back(TE.EmployeeID);
  return ids;
}

}  // namespace

TEST(Dictionary, RecordIsThePackedLayoutOfItsDeclaration) {
  static_assert(offsetof(TESTEMP_Record, LastName) == 2);
  static_assert(offsetof(TESTEMP_Record, Status) == 42);
  static_assert(offsetof(TESTEMP_Record, Rate) == 43);
  static_assert(offsetof(TESTEMP_Record, Wide) == 51);
  static_assert(offsetof(TESTEMP_Record, Amounts) == 71);
  static_assert(sizeof(TESTEMP_Record::Amounts) == 16);
  static_assert(offsetof(TESTEMP_Record, Grid) == 87);
  static_assert(offsetof(TESTEMP_Record, Filler1) == 99);
  static_assert(sizeof(TESTEMP_Record) == 99 + 6 + 8 + 8);
  const db::TableDesc& t = TESTEMP_desc();
  EXPECT_EQ(t.name, "TESTEMP");
  EXPECT_EQ(t.prefix, "TE");
  EXPECT_EQ(t.displayName, "TestEmp");
  int f = t.findField("lastname");
  ASSERT_GE(f, 0);
  EXPECT_EQ(t.fields[f].offset, 2u);
  EXPECT_EQ(t.fields[f].type, db::FieldType::String);
  int g = t.findField("GRID");
  EXPECT_EQ(t.fields[g].dim1, 2);
  EXPECT_EQ(t.fields[g].dim2, 3);
  EXPECT_EQ(t.fields[t.findField("Rate")].digits, 15);
  EXPECT_EQ(t.fields[t.findField("Rate")].places, 2);
  EXPECT_EQ(t.findField("Nope"), -1);
  int k = t.findKey("keystatusdown");
  ASSERT_GE(k, 0);
  EXPECT_TRUE(t.keys[k].components[1].descending);
  EXPECT_TRUE(t.keys[t.findKey("KEYEMPLOYEENAME")].nocase);
  EXPECT_TRUE(t.keys[t.findKey("KEYEMPLOYEEID")].autoNumber);
  // A key is a member of its buffer.
  EXPECT_EQ(&TE.KEYEMPLOYEEID.file(), &TE.file());
  EXPECT_EQ(&TE1.KEYEMPLOYEEID.file(), &TE1.file());
  EXPECT_EQ(TE1.file().prefix(), "TE1");
  EXPECT_EQ(TE1.file().name(), "TESTEMPALIAS");
}

TEST(Dictionary, ClearedBufferHasBlankStringsAndZeroNumbers) {
  TE.LastName = "X";
  TE.EmployeeID = 5;
  db::clear(TE);
  EXPECT_EQ(std::string(TE.LastName.view()), std::string(20, ' '));
  EXPECT_EQ(TE.EmployeeID, 0);
  EXPECT_TRUE(TE.Rate.value().isZero());
  db::clear(TE, 1);
  EXPECT_EQ(TE.EmployeeID, 65535);
  db::clear(TE, -1);
  EXPECT_EQ(TE.EmployeeID, 0);
}

TEST_P(TablesTest, AddGetPutDeleteWithErrorCodes) {
  ASSERT_TRUE(addEmp(7, "Smith", "Anna", 1, "12.50"));
  ASSERT_TRUE(addEmp(3, "Jones", "Bob"));
  EXPECT_FALSE(addEmp(7, "Other", "Dup"));
  EXPECT_EQ(rt::errorCode(), 40);
  EXPECT_EQ(rt::error(), rt::errorTextFor(40));
  EXPECT_EQ(db::records(TE), 2);
  EXPECT_EQ(db::bytes(TE), 2 * static_cast<long long>(sizeof(TESTEMP_Record)));

  db::clear(TE);
  TE.EmployeeID = 7;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.LastName.clip(), "Smith");
  EXPECT_EQ(TE.Rate.value().toString(2), "12.50");
  TE.FirstName = "Annie";
  ASSERT_TRUE(db::put(TE)) << rt::error();
  db::clear(TE);
  TE.EmployeeID = 7;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(TE.FirstName.clip(), "Annie");

  TE.EmployeeID = 99;
  EXPECT_FALSE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(rt::errorCode(), 35);

  // Putting a key value another row holds is refused and leaves both rows.
  TE.EmployeeID = 3;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  TE.EmployeeID = 7;
  EXPECT_TRUE(db::duplicate(TE.KEYEMPLOYEEID));
  EXPECT_FALSE(db::put(TE));
  EXPECT_EQ(rt::errorCode(), 40);

  TE.EmployeeID = 3;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_FALSE(db::duplicate(TE.KEYEMPLOYEEID));
  ASSERT_TRUE(db::del(TE));
  EXPECT_EQ(db::records(TE), 1);
  EXPECT_FALSE(db::del(TE));  // no current row any more
  EXPECT_EQ(rt::errorCode(), 33);
  ASSERT_TRUE(db::empty(TE));
  EXPECT_EQ(db::records(TE), 0);
}

TEST_P(TablesTest, ChangeStampMovesWithEveryWriteAndOnlyWithAWrite) {
  std::uint64_t empty = 0, now = 0, before = 0;
  ASSERT_TRUE(db::changeStamp(TE, empty)) << rt::error();
  ASSERT_TRUE(addEmp(7, "Smith", "Anna", 1, "12.50"));
  ASSERT_TRUE(addEmp(3, "Jones", "Bob"));
  ASSERT_TRUE(db::changeStamp(TE, before));
  EXPECT_NE(before, empty);
  // Reading changes nothing.
  TE.EmployeeID = 7;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME));
  while (db::next(TE)) {}
  ASSERT_TRUE(db::changeStamp(TE, now));
  EXPECT_EQ(now, before);
  // A put, even of the same values, a rolled-back put, a delete and the same row added again.
  auto changed = [&](const char* what, const std::function<void()>& write) {
    write();
    std::uint64_t after = 0;
    ASSERT_TRUE(db::changeStamp(TE, after)) << what;
    EXPECT_NE(after, before) << what;
    before = after;
  };
  TE.EmployeeID = 7;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  changed("put", [] { ASSERT_TRUE(db::put(TE)); });
  ASSERT_TRUE(db::beginTransaction({&TE.file()}, 1));
  TE.FirstName = "Annie";
  ASSERT_TRUE(db::put(TE));
  ASSERT_TRUE(db::rollback());
  ASSERT_TRUE(db::changeStamp(TE, now));
  EXPECT_EQ(now, before) << "a rolled-back put leaves the stamp";
  TE.EmployeeID = 3;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  changed("delete", [] { ASSERT_TRUE(db::del(TE)); });
  changed("the same row again", [] { ASSERT_TRUE(addEmp(3, "Jones", "Bob")); });
  // Another connection's write shows.
  std::thread([&] {
    ASSERT_TRUE(db::open(TE));
    ASSERT_TRUE(addEmp(11, "Other", "Thread"));
    db::close(TE);
  }).join();
  ASSERT_TRUE(db::changeStamp(TE, now));
  EXPECT_NE(now, before);
}

TEST_P(TablesTest, OperationsNeedAnOpenFileAndOpenTwiceIs52) {
  EXPECT_FALSE(db::open(TE));
  EXPECT_EQ(rt::errorCode(), 52);
  ASSERT_TRUE(db::close(TE));
  EXPECT_FALSE(db::next(TE));
  EXPECT_EQ(rt::errorCode(), 37);
  EXPECT_FALSE(db::add(TE));
  EXPECT_EQ(rt::errorCode(), 37);
  // Opening keeps what the caller put in the buffer.
  db::clear(TE);
  TE.EmployeeID = 12;
  TE.LastName = "Kept";
  ASSERT_TRUE(db::open(TE, db::kReadOnly));
  EXPECT_EQ(TE.EmployeeID, 12);
  EXPECT_EQ(TE.LastName.clip(), "Kept");
  EXPECT_FALSE(db::add(TE));
  EXPECT_EQ(rt::errorCode(), 5);
}

TEST_P(TablesTest, ValuesRoundTripExactly) {
  db::clear(TE);
  TE.EmployeeID = 1;
  TE.LastName = "Caf\xE9 \x80";  // Windows-1252: e acute, euro
  rt::Decimal w;
  ASSERT_TRUE(rt::Decimal::parse("-123456789012345.0000000000000001", w));
  TE.Wide = w;
  TE.Rate = rt::Decimal(-5);
  TE.Hired = 80000L;
  TE.Amounts[2] = rt::Decimal(42);
  TE.Grid[1][2] = -7;
  std::memcpy(TE.Filler1.bytes, "\x01\x02\x00\xff\x10\x20", 6);
  TE.Salary = 1234.5;
  TE.Code = "AB";
  TESTEMP_Record written = TE.record();
  ASSERT_TRUE(db::add(TE));
  db::clear(TE);
  TE.EmployeeID = 1;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  EXPECT_EQ(std::memcmp(&written, &TE.record(), sizeof written), 0);
  EXPECT_EQ(TE.Wide.value().toString(), "-123456789012345.0000000000000001");
  EXPECT_EQ(std::string(TE.Code), "AB");
}

TEST_P(TablesTest, KeyOrdersWithCaseAndDirection) {
  addEmp(1, "baker", "Zed", 1);
  addEmp(2, "Adams", "Amy", 0);
  addEmp(3, "ADAMS", "aaron", 1);
  addEmp(4, "\xC9lan", "Eve", 0);  // E acute sorts after Z in Windows-1252 byte order
  addEmp(5, "Zorro", "Zed", 1);
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{3, 2, 1, 5, 4}));
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME));
  EXPECT_EQ(readIds(TE, true), (std::vector<unsigned>{4, 5, 1, 2, 3}));
  // Status ascending, then employee descending.
  ASSERT_TRUE(db::set(TE.KEYSTATUSDOWN));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{4, 2, 5, 3, 1}));
  // Stored order is the order of adding.
  ASSERT_TRUE(db::set(TE));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{1, 2, 3, 4, 5}));
  EXPECT_EQ(rt::errorCode(), 33);
}

// Texts whose order is easy to get wrong: blanks inside and at the end, bytes below a blank, letters
// of the upper half, the code page's last bytes. Both stores must give the order of the collation:
// Windows-1252 bytes, the shorter text padded with blanks, upper case for keys that ignore case,
// equal texts in the order they came.
TEST_P(TablesTest, TextKeysOrderAsTheCollationWithTrickyStrings) {
  const std::vector<std::string> texts = {
      "b", "a", "A", "a b", "a  b", "a\x01", "a \x01", "a\x1f", "", " ", "\x01", "ab", "aB", "a~",
      "\xE9", "\xC9", "\x8A", "\x9A", "\xFF", "\x9F", "\xFC", "\xFD", "\xFB", "\x80", "\x7F", "z", "Z", "a\xFF" "b", "a\xFF"};
  // Byte-wise on the texts padded with blanks.
  auto cmp = [](const std::string& a, const std::string& b, bool nocase) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
      unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
      unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
      if (nocase) {
        x = db::codec::upper1252(x);
        y = db::codec::upper1252(y);
      }
      if (x != y) return x < y ? -1 : 1;
    }
    return 0;
  };
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_TRUE(addEmp(static_cast<unsigned>(i + 1), texts[i].c_str(), "")) << i;
  for (bool nocase : {false, true}) {
    std::vector<unsigned> want(texts.size());
    for (std::size_t i = 0; i < want.size(); ++i) want[i] = static_cast<unsigned>(i + 1);
    std::stable_sort(want.begin(), want.end(), [&](unsigned a, unsigned b) { return cmp(texts[a - 1], texts[b - 1], nocase) < 0; });
    db::View v(TE);
    v.setOrder(nocase ? "+UPPER(TE:LastName)" : "+TE:LastName");
    ASSERT_TRUE(v.open()) << rt::error();
    std::vector<unsigned> got;
    while (v.next()) got.push_back(TE.EmployeeID);
    EXPECT_EQ(got, want) << (nocase ? "ignoring case" : "with case");
    // Every text is found again by its key (all rows equal to it, in the order they came), and reads
    // back as it was written.
    for (std::size_t i = 0; i < texts.size(); ++i) {
      db::clear(TE);
      TE.LastName = texts[i];
      ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME, 1));
      ASSERT_TRUE(db::next(TE));
      EXPECT_EQ(cmp(TE.LastName.clip(), texts[i], true), 0) << i;
      EXPECT_EQ(TE.LastName.clip(), texts[(TE.EmployeeID - 1)]) << i;
    }
  }
}

TEST_P(TablesTest, NegativeAndWideDecimalsSortNumerically) {
  const char* rates[] = {"10.5", "-3", "0", "-10.25", "2"};
  for (unsigned i = 0; i < 5; ++i) addEmp(i + 1, "N", "N", 1, rates[i]);
  ASSERT_TRUE(db::set(TE.KEYRATE));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{4, 2, 3, 5, 1}));
  for (unsigned id = 1; id <= 5; ++id) {
    db::clear(TE);
    TE.EmployeeID = static_cast<std::uint16_t>(id);
    ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
    TE.Wide = TE.Rate.value() * rt::Decimal(1000000000);
    ASSERT_TRUE(db::put(TE));
  }
  ASSERT_TRUE(db::set(TE.KEYWIDE));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{4, 2, 3, 5, 1}));
}

TEST_P(TablesTest, SetAtPartialKeyAndReadEitherWay) {
  addEmp(1, "Baker", "Zed");
  addEmp(2, "Adams", "Amy");
  addEmp(3, "Carter", "Cy");
  addEmp(4, "Baker", "Al");
  db::clear(TE);
  TE.LastName = "baker";  // the key ignores case
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME, TE.KEYEMPLOYEENAME));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{4, 1, 3}));
  // Only the first component counts: first names are not looked at.
  db::clear(TE);
  TE.LastName = "Baker";
  TE.FirstName = "Zzz";
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME, 1));
  ASSERT_TRUE(db::next(TE));
  EXPECT_EQ(TE.EmployeeID, 4);
  // Reading backwards starts at the last row at or before the value.
  db::clear(TE);
  TE.LastName = "Baker";
  TE.FirstName = "B";
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME, TE.KEYEMPLOYEENAME));
  EXPECT_EQ(readIds(TE, true), (std::vector<unsigned>{4, 2}));
  // Turning round continues from the current row.
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME));
  ASSERT_TRUE(db::next(TE));
  ASSERT_TRUE(db::next(TE));
  ASSERT_TRUE(db::next(TE));
  EXPECT_EQ(TE.EmployeeID, 1);
  ASSERT_TRUE(db::previous(TE));
  EXPECT_EQ(TE.EmployeeID, 4);
  // After the end, reading the other way starts with the last row read.
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{2, 4, 1, 3}));
  EXPECT_FALSE(db::next(TE));
  EXPECT_EQ(readIds(TE, true), (std::vector<unsigned>{3, 1, 4, 2}));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{2, 4, 1, 3}));
  // Past the end: 33; before any SET: 33.
  db::clear(TE, 1);
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEENAME, TE.KEYEMPLOYEENAME));
  EXPECT_FALSE(db::next(TE));
  EXPECT_EQ(rt::errorCode(), 33);
  ASSERT_TRUE(db::close(TE1));
  ASSERT_TRUE(db::open(TE1));
  EXPECT_FALSE(db::next(TE1));
  EXPECT_EQ(rt::errorCode(), 33);
}

TEST_P(TablesTest, ScanWhileWritingSeesOwnWritesAndKeepsItsPlace) {
  for (unsigned i = 1; i <= 40; ++i) addTrans(i, i % 2 ? 1 : 2, "1");
  // Walk employee 1's rows and move each to employee 3 (changing the key being walked).
  db::clear(TR);
  TR.EmployeeID = 1;
  TR.TransID = 0xFFFFFFFF;  // descending component: the highest id comes first
  ASSERT_TRUE(db::set(TR.KEYEMPLOYEEID, TR.KEYEMPLOYEEID));
  int moved = 0;
  while (db::next(TR) && TR.EmployeeID == 1) {
    TR.EmployeeID = 3;
    ASSERT_TRUE(db::put(TR)) << rt::error();
    ++moved;
  }
  EXPECT_EQ(moved, 20);
}

TEST_P(TablesTest, RowsWrittenThroughAnotherBufferShowOnTheNextRead) {
  for (unsigned i = 1; i <= 6; ++i) addEmp(i, "Same", "Name");
  ASSERT_TRUE(db::set(TE.KEYEMPLOYEEID));
  ASSERT_TRUE(db::next(TE));
  ASSERT_TRUE(db::next(TE));  // rows ahead are already read in
  db::clear(TE1);
  TE1.EmployeeID = 3;
  ASSERT_TRUE(db::get(TE1.KEYEMPLOYEEID));
  TE1.FirstName = "Changed";
  ASSERT_TRUE(db::put(TE1));
  ASSERT_TRUE(db::next(TE));
  EXPECT_EQ(TE.EmployeeID, 3);
  EXPECT_EQ(TE.FirstName.clip(), "Changed");
  TE.Status = 9;
  EXPECT_TRUE(db::put(TE)) << rt::error();
}

TEST_P(TablesTest, StoredOrderFromAPositionEitherWay) {
  for (unsigned i = 1; i <= 5; ++i) addEmp(i, "P", "P");
  db::clear(TE);
  TE.EmployeeID = 3;
  ASSERT_TRUE(db::get(TE.KEYEMPLOYEEID));
  long long p = db::position(TE);
  ASSERT_TRUE(db::setPosition(TE, p));
  EXPECT_EQ(readIds(TE), (std::vector<unsigned>{3, 4, 5}));
  ASSERT_TRUE(db::setPosition(TE, p));
  EXPECT_EQ(readIds(TE, true), (std::vector<unsigned>{3, 2, 1}));
}
