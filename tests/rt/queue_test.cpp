#include "platform/rt/queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rt/datetime.h"
#include "platform/rt/decimal.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace rt {
namespace {

struct EmpRow {
  std::int32_t EmployeeID = 0;
  FString<20> Name{};
  PDecimal<15, 2> Pay{};
  DateField Date{};
  std::string Note;
  int Seq = 0;   // insertion order, to check stability

  static const Columns<EmpRow>& columns() {
    static const Columns<EmpRow> c = Columns<EmpRow>()
                                         .add("EmployeeID", &EmpRow::EmployeeID)
                                         .add("Name", &EmpRow::Name)
                                         .add("Pay", &EmpRow::Pay)
                                         .add("Date", &EmpRow::Date)
                                         .add("Note", &EmpRow::Note);
    return c;
  }
};

void addRow(Queue<EmpRow>& q, int id, const char* name, long long pay, int seq) {
  q->EmployeeID = id;
  q->Name = name;
  q->Pay = pay;
  q->Seq = seq;
  q.add();
}

std::vector<int> seqs(const Queue<EmpRow>& q) {
  std::vector<int> r;
  for (long i = 1; i <= q.records(); ++i) r.push_back(q.row(i).Seq);
  return r;
}

TEST(Queue, AddGetPutDeleteByPosition) {
  Queue<EmpRow> q;
  EXPECT_EQ(q.records(), 0);
  addRow(q, 10, "Adams", 100, 1);
  addRow(q, 20, "Baker", 200, 2);
  EXPECT_EQ(q.pointer(), 2);
  q->Seq = 0;
  q.add(1);   // before the first row
  EXPECT_EQ(seqs(q), (std::vector<int>{0, 1, 2}));
  q->Seq = 9;
  q.add(99);  // past the end: appended
  EXPECT_EQ(seqs(q), (std::vector<int>{0, 1, 2, 9}));

  ASSERT_TRUE(q.get(2));
  EXPECT_EQ(q->EmployeeID, 10);
  EXPECT_EQ(q.pointer(), 2);
  q->Pay = Decimal(150);
  EXPECT_TRUE(q.put());
  EXPECT_EQ(q.row(2).Pay.value(), Decimal(150));

  clearError();
  q->EmployeeID = 777;
  EXPECT_FALSE(q.get(0));
  EXPECT_EQ(errorCode(), kEntryNotFound);
  EXPECT_EQ(error(), "Entry Not Found");
  EXPECT_EQ(q->EmployeeID, 777);   // the buffer is left alone
  EXPECT_FALSE(q.get(5));
  EXPECT_TRUE(q.get(4));
  EXPECT_EQ(errorCode(), 0);

  EXPECT_TRUE(q.del());
  EXPECT_EQ(q.records(), 3);
  EXPECT_EQ(q.pointer(), 0);
  EXPECT_FALSE(q.del());   // no current row any more: nothing else is deleted
  EXPECT_FALSE(q.put());
  EXPECT_EQ(errorCode(), kEntryNotFound);
  EXPECT_EQ(q.records(), 3);

  q.free();
  EXPECT_EQ(q.records(), 0);
  EXPECT_FALSE(q.get(1));
}

TEST(Queue, DeletingWhileWalkingBackwards) {
  Queue<EmpRow> q;
  for (int i = 1; i <= 10; ++i) addRow(q, i, "x", i, i);
  for (long i = q.records(); i >= 1; --i) {
    ASSERT_TRUE(q.get(i));
    if (q->EmployeeID % 3 == 0) {
      ASSERT_TRUE(q.del());
    }
  }
  EXPECT_EQ(seqs(q), (std::vector<int>{1, 2, 4, 5, 7, 8, 10}));
  // Forwards: after a delete the next row has taken the deleted one's position.
  for (long i = 1; i <= q.records();) {
    q.get(i);
    if (q->EmployeeID % 2 == 0) q.del();
    else ++i;
  }
  EXPECT_EQ(seqs(q), (std::vector<int>{1, 5, 7}));
}

TEST(Queue, SortIsStableOverSeveralFields) {
  Queue<EmpRow> q;
  addRow(q, 3, "smith", 100, 1);
  addRow(q, 1, "Jones", 300, 2);
  addRow(q, 2, "SMITH   ", 100, 3);
  addRow(q, 4, "adams", 300, 4);
  addRow(q, 5, "Smith", 200, 5);
  addRow(q, 6, "Jones", 300, 6);

  q.sort(desc(&EmpRow::Pay), asc(&EmpRow::Name));
  // Pay descending; within equal pay by name (byte order, trailing blanks ignored), ties keep
  // insertion order.
  EXPECT_EQ(seqs(q), (std::vector<int>{2, 6, 4, 5, 3, 1}));

  q.sort(noCase(asc(&EmpRow::Name)));
  EXPECT_EQ(seqs(q), (std::vector<int>{4, 2, 6, 5, 3, 1}));

  q.sort(desc(&EmpRow::EmployeeID));
  EXPECT_EQ(seqs(q), (std::vector<int>{6, 5, 4, 1, 3, 2}));

  // The current row is followed through the sort.
  ASSERT_TRUE(q.get(1));   // seq 6
  q.sort(asc(&EmpRow::Seq));
  EXPECT_EQ(q.pointer(), 6);
  EXPECT_TRUE(q.put());
  EXPECT_EQ(q.row(6).Seq, 6);
}

TEST(Queue, GetByKeyBinaryAndLinear) {
  Queue<EmpRow> q;
  const int n = 2000;
  for (int i = 0; i < n; ++i) addRow(q, (i * 7919) % n, "n", i % 10, i);   // a permutation of ids

  // Unsorted: a scan from the first row.
  q->EmployeeID = 1234;
  ASSERT_TRUE(q.getKey(key(&EmpRow::EmployeeID)));
  EXPECT_EQ(q->EmployeeID, 1234);
  long pos = q.pointer();
  EXPECT_EQ(q.row(pos).EmployeeID, 1234);

  // Sorted by (pay, id): lookups on pay alone or pay+id are binary searches; the first match wins.
  q.sort(asc(&EmpRow::Pay), desc(&EmpRow::EmployeeID));
  ASSERT_EQ(q.order().size(), 2u);
  for (int id = 0; id < n; ++id) {
    q->EmployeeID = id;
    long expectedPay = 0;
    for (long i = 1; i <= q.records(); ++i)
      if (q.row(i).EmployeeID == id) { expectedPay = static_cast<long>(q.row(i).Pay.value().toInt()); break; }
    q->Pay = expectedPay;
    ASSERT_TRUE(q.getKey(key(&EmpRow::Pay), key(&EmpRow::EmployeeID))) << id;
    EXPECT_EQ(q->EmployeeID, id);
  }
  q->Pay = 3;
  ASSERT_TRUE(q.getKey(key(&EmpRow::Pay)));
  EXPECT_EQ(q.pointer(), 3 * n / 10 + 1);   // the first row with pay 3
  q->Pay = 42;
  clearError();
  EXPECT_FALSE(q.getKey(key(&EmpRow::Pay)));
  EXPECT_EQ(errorCode(), kEntryNotFound);

  // Texts: trailing blanks ignored; case only with noCase.
  Queue<EmpRow> names;
  addRow(names, 1, "Baker", 0, 1);
  addRow(names, 2, "adams", 0, 2);
  names->Name = "ADAMS";
  EXPECT_FALSE(names.getKey(key(&EmpRow::Name)));
  EXPECT_TRUE(names.getKey(noCase(key(&EmpRow::Name))));
  EXPECT_EQ(names->EmployeeID, 2);
  names.sort(noCase(asc(&EmpRow::Name)));
  names->Name = "baker   ";
  EXPECT_TRUE(names.getKey(noCase(key(&EmpRow::Name))));
  EXPECT_EQ(names->EmployeeID, 1);
  names->Name = "Baker";
  EXPECT_TRUE(names.getKey(key(&EmpRow::Name)));   // a case-sensitive search does not trust a no-case order
  EXPECT_EQ(names->EmployeeID, 1);
}

TEST(Queue, OrderIsKeptOrForgotten) {
  Queue<EmpRow> q;
  // addOrdered keeps the order (stable: after equal rows) and keeps lookups binary.
  int seq = 0;
  for (int id : {5, 3, 8, 3, 1, 8, 5}) {
    q->EmployeeID = id;
    q->Seq = ++seq;
    q.addOrdered(asc(&EmpRow::EmployeeID));
  }
  EXPECT_EQ(seqs(q), (std::vector<int>{5, 2, 4, 1, 7, 3, 6}));
  q.sort(asc(&EmpRow::EmployeeID));
  EXPECT_EQ(seqs(q), (std::vector<int>{5, 2, 4, 1, 7, 3, 6}));
  for (int id : {9, 0, 4}) {
    q->EmployeeID = id;
    q->Seq = ++seq;
    q.addOrdered(asc(&EmpRow::EmployeeID));
  }
  for (long i = 2; i <= q.records(); ++i) EXPECT_LE(q.row(i - 1).EmployeeID, q.row(i).EmployeeID);
  EXPECT_EQ(q.order().size(), 1u);

  // A put that breaks the order makes lookups fall back to a scan (and still find the row).
  q.get(1);
  q->EmployeeID = 100;
  q.put();
  EXPECT_TRUE(q.order().empty());
  q->EmployeeID = 100;
  EXPECT_TRUE(q.getKey(key(&EmpRow::EmployeeID)));
  EXPECT_EQ(q.pointer(), 1);

  // An add at the end that fits keeps it; one that does not forgets it.
  q.sort(asc(&EmpRow::EmployeeID));
  q->EmployeeID = 1000;
  q.add();
  EXPECT_EQ(q.order().size(), 1u);
  q->EmployeeID = -1;
  q.add();
  EXPECT_TRUE(q.order().empty());
  q->EmployeeID = -1;
  EXPECT_TRUE(q.getKey(key(&EmpRow::EmployeeID)));
  EXPECT_EQ(q.pointer(), q.records());
}

// A key field that counts how often it is compared.
struct Counted {
  static inline long compares = 0;
  long v = 0;
  operator long() const { ++compares; return v; }
};
struct CountedRow {
  Counted ID;
};

TEST(Queue, BuiltWithAddOrderedFromEmptyStaysLogarithmic) {
  // A queue filled only through addOrdered (rows arriving in key order, the common case) must not
  // cost a scan per add or per lookup.
  constexpr int kRows = 4000;
  Queue<CountedRow> q;
  Counted::compares = 0;
  for (int i = 1; i <= kRows; ++i) {
    q->ID.v = i;
    q.addOrdered(asc(&CountedRow::ID));
  }
  EXPECT_LT(Counted::compares, 100L * kRows);  // a scan per add would be ~ kRows * kRows
  ASSERT_EQ(q.order().size(), 1u);
  Counted::compares = 0;
  q->ID.v = 17;
  ASSERT_TRUE(q.getKey(key(&CountedRow::ID)));
  EXPECT_EQ(q.pointer(), 17);
  EXPECT_LT(Counted::compares, 100L);
}

TEST(Queue, CopiesAreDeep) {
  Queue<EmpRow> a;
  addRow(a, 1, "One", 1, 1);
  Queue<EmpRow> b = a;
  b.get(1);
  b->Name = "Changed";
  b.put();
  EXPECT_EQ(a.row(1).Name.clip(), "One");
  EXPECT_EQ(b.row(1).Name.clip(), "Changed");
  a = b;
  EXPECT_EQ(a.row(1).Name.clip(), "Changed");
}

TEST(Queue, ViewForLists) {
  Queue<EmpRow> q;
  addRow(q, 7, "Adams", 125, 1);
  q->Date = rt::date(1, 2, 2025);
  q->Note = "note";
  q.add();
  QueueViewOf<EmpRow> view(q);
  QueueView& v = view;
  EXPECT_EQ(v.records(), 2);
  EXPECT_EQ(v.columns(), 5);
  EXPECT_EQ(v.columnIndex("pay"), 2);
  EXPECT_EQ(v.columnIndex("Missing"), -1);
  EXPECT_EQ(v.columnName(1), "Name");
  EXPECT_EQ(v.read(1, 0).toLong(), 7);
  EXPECT_EQ(clip(v.read(1, 1).toString()), "Adams");
  EXPECT_EQ(v.read(1, 2).toString(), "125");
  EXPECT_EQ(v.read(2, 3).toLong(), rt::date(1, 2, 2025));
  EXPECT_EQ(v.read(2, 4).toString(), "note");
  EXPECT_TRUE(v.read(3, 0).isEmpty());
  EXPECT_TRUE(v.read(1, 9).isEmpty());

  unsigned long before = v.version();
  EXPECT_TRUE(v.write(1, 2, Value("99.999")));
  EXPECT_EQ(q.row(1).Pay.value().toString(), "100");
  EXPECT_NE(v.version(), before);
  EXPECT_FALSE(v.write(0, 2, Value(1)));

  EXPECT_TRUE(v.get(2));
  EXPECT_EQ(v.pointer(), 2);
  EXPECT_EQ(v.readBuffer(4).toString(), "note");
  EXPECT_TRUE(v.writeBuffer(0, Value(8)));
  EXPECT_EQ(q->EmployeeID, 8);
}

}  // namespace
}  // namespace rt
