// The runtime's QUEUE: an in-memory list of typed rows with a row buffer.
//
//   struct EmpRow { long EmployeeID; rt::FString<30> Name; rt::PDecimal<15,2> Pay; };
//   rt::Queue<EmpRow> Q;
//   Q->EmployeeID = 7; Q->Name = "Smith"; Q.add();          // ADD(Q): a copy of the buffer
//   Q.sort(rt::asc(&EmpRow::Name), rt::desc(&EmpRow::Pay));  // SORT(Q, +name, -pay), stable
//   Q->EmployeeID = 7; if (Q.getKey(rt::key(&EmpRow::EmployeeID))) ...  // GET(Q, Q:EmployeeID)
//   for (long i = Q.records(); i >= 1; --i) { Q.get(i); if (...) Q.del(); }
//
// Like the runtime's queue the buffer is separate from the rows: get() copies a row into the
// buffer and makes it current, put() writes the buffer back over the current row, del() removes
// the current row. Positions are 1-based. get() of a position outside 1..records() and a key that
// is not found set error 30 "Entry Not Found" and leave the buffer as it was; successful calls
// clear the error. put() and del() without a current row set error 30 too.
//
// Keys: rt::key/asc (ascending), rt::desc (descending), and noCase(...) for texts compared without
// regard to letter case. Text fields (FString, std::string, char arrays) compare ignoring trailing
// blanks (noCase: Windows-1252 letters of either case are equal); numbers, Decimal, packed decimals and date/time fields compare by value.
// The queue remembers the order of its last sort while adds and puts keep it; getKey() on leading
// fields of that order is a binary search, otherwise a scan from the first row. addOrdered()
// inserts after the last row that does not sort after the buffer (stable), so a queue built with
// addOrdered stays searchable in O(log n).
//
// Rows are held by pointer: inserting, deleting and sorting move pointers, not rows.
// A Queue is not synchronised; a queue shared by several threads needs its owner's lock.
//
// For list controls, Columns<Row> names the fields of a row once (name + accessor) and
// QueueView gives any queue's rows to a list as Values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <concepts>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/rt/value.h"

namespace rt {

inline constexpr int kEntryNotFound = 30;   // "Entry Not Found"

namespace queue_detail {

inline int sign3(long long d) { return d < 0 ? -1 : (d > 0 ? 1 : 0); }

// The text of a field, without copying where possible.
template <class M> std::string_view textOf(const M& m) {
  if constexpr (std::is_same_v<M, std::string>) return std::string_view(m);
  else if constexpr (std::is_array_v<M>) return std::string_view(m, std::extent_v<M>);
  else return m.view();
}
template <class M> constexpr bool isText =
    std::is_same_v<M, std::string> ||
    (std::is_array_v<M> && std::is_same_v<std::remove_extent_t<M>, char>) ||
    requires(const M& m) { { m.view() } -> std::convertible_to<std::string_view>; };

inline int compareText(std::string_view a, std::string_view b, bool noCase) {
  return noCase ? rt::compareNoCase(a, b) : rt::compareClipped(a, b);
}

template <class M> int compareMember(const M& a, const M& b, bool noCase) {
  if constexpr (isText<M>) {
    return compareText(textOf(a), textOf(b), noCase);
  } else if constexpr (std::is_arithmetic_v<M>) {
    return a < b ? -1 : (b < a ? 1 : 0);
  } else if constexpr (std::is_same_v<M, rt::Decimal>) {
    return a < b ? -1 : (b < a ? 1 : 0);
  } else if constexpr (std::is_convertible_v<const M&, rt::Decimal>) {
    rt::Decimal x = a, y = b;
    return x < y ? -1 : (y < x ? 1 : 0);
  } else if constexpr (std::is_convertible_v<const M&, long>) {
    long x = a, y = b;
    return x < y ? -1 : (y < x ? 1 : 0);
  } else {
    static_assert(std::is_arithmetic_v<M>, "queue key field of a type that cannot be compared");
    return 0;
  }
}

}  // namespace queue_detail

// One field of Row as a sort or search key.
template <class Row> class QueueKey {
 public:
  using Compare = int (*)(const Row&, const Row&, const QueueKey&);

  template <class M> QueueKey(M Row::*member, bool descending, bool noCase)
      : cmp_(&compareThunk<M>), descending_(descending), noCase_(noCase) {
    static_assert(sizeof(member) <= sizeof(mp_));
    std::memcpy(mp_, &member, sizeof(member));
  }
  // <0, 0, >0 in this key's direction.
  int compare(const Row& a, const Row& b) const {
    int c = cmp_(a, b, *this);
    return descending_ ? -c : c;
  }
  // Equality of the field (direction does not matter).
  bool equal(const Row& a, const Row& b) const { return cmp_(a, b, *this) == 0; }
  // Same field compared the same way (direction aside).
  bool sameField(const QueueKey& o) const {
    return cmp_ == o.cmp_ && noCase_ == o.noCase_ && std::memcmp(mp_, o.mp_, sizeof(mp_)) == 0;
  }
  bool sameAs(const QueueKey& o) const { return sameField(o) && descending_ == o.descending_; }
  bool descending() const { return descending_; }
  bool noCase() const { return noCase_; }
  QueueKey withNoCase() const { QueueKey k = *this; k.noCase_ = true; return k; }

 private:
  template <class M> static int compareThunk(const Row& a, const Row& b, const QueueKey& k) {
    M Row::*m;
    std::memcpy(&m, k.mp_, sizeof(m));
    return queue_detail::compareMember<M>(a.*m, b.*m, k.noCase_);
  }
  Compare cmp_;
  unsigned char mp_[16] = {};
  bool descending_;
  bool noCase_;
};

template <class Row, class M> QueueKey<Row> asc(M Row::*m) { return QueueKey<Row>(m, false, false); }
template <class Row, class M> QueueKey<Row> key(M Row::*m) { return QueueKey<Row>(m, false, false); }
template <class Row, class M> QueueKey<Row> desc(M Row::*m) { return QueueKey<Row>(m, true, false); }
template <class Row> QueueKey<Row> noCase(const QueueKey<Row>& k) { return k.withNoCase(); }

template <class Row> class Queue {
 public:
  using Key = QueueKey<Row>;

  Queue() : buf_(std::make_unique<Row>()) {}
  Queue(const Queue& o) : buf_(std::make_unique<Row>(*o.buf_)), pos_(o.pos_), current_(o.current_), order_(o.order_) {
    rows_.reserve(o.rows_.size());
    for (const auto& r : o.rows_) rows_.push_back(std::make_unique<Row>(*r));
  }
  Queue& operator=(const Queue& o) {
    if (this != &o) { Queue t(o); swap(t); }
    return *this;
  }
  Queue(Queue&& o) noexcept = default;
  Queue& operator=(Queue&& o) noexcept = default;
  void swap(Queue& o) noexcept {
    using std::swap;
    swap(rows_, o.rows_); swap(buf_, o.buf_); swap(pos_, o.pos_); swap(current_, o.current_);
    swap(order_, o.order_); ++version_; ++o.version_;
  }

  // The buffer.
  Row& buffer() { return *buf_; }
  const Row& buffer() const { return *buf_; }
  Row* operator->() { return buf_.get(); }
  const Row* operator->() const { return buf_.get(); }
  Row& operator*() { return *buf_; }

  long records() const { return static_cast<long>(rows_.size()); }
  // Position of the current row (the last one got, added or put); 0 when there is none.
  long pointer() const { return current_ ? pos_ : 0; }
  // Changes on every add, put, delete, sort and free (for lists that show the queue).
  unsigned long version() const { return version_; }

  // A row without touching the buffer (1 <= pos <= records()).
  const Row& row(long pos) const { return *rows_[static_cast<std::size_t>(pos - 1)]; }
  Row& row(long pos) { return *rows_[static_cast<std::size_t>(pos - 1)]; }

  // ADD(Q): a copy of the buffer at the end.
  void add() { insertAt(rows_.size()); }
  // ADD(Q, pos): before position pos (pos < 1 is the first position, pos > records() the end).
  void add(long pos) {
    std::size_t i = pos <= 1 ? 0 : std::min(static_cast<std::size_t>(pos - 1), rows_.size());
    insertAt(i);
  }
  // ADD(Q, +key, -key ...): in the order of the given keys, after rows that compare equal.
  template <class... K> void addOrdered(const K&... keys) {
    const Key ks[] = {keys...};
    addOrdered(std::span<const Key>(ks, sizeof...(K)));
  }
  void addOrdered(std::span<const Key> keys) {
    // An empty queue is in every order: take this one, so a queue built by addOrdered alone
    // finds its places (and its keys) by binary search.
    if (rows_.empty()) order_.assign(keys.begin(), keys.end());
    std::size_t i;
    if (isSortedBy(keys, true)) {
      auto it = std::upper_bound(rows_.begin(), rows_.end(), *buf_, [&](const Row& v, const std::unique_ptr<Row>& r) {
        return compareRows(v, *r, keys) < 0;
      });
      i = static_cast<std::size_t>(it - rows_.begin());
    } else {
      i = rows_.size();
      for (std::size_t j = 0; j < rows_.size(); ++j)
        if (compareRows(*rows_[j], *buf_, keys) > 0) { i = j; break; }
    }
    insertAt(i);
  }

  // GET(Q, pos).
  bool get(long pos) {
    if (pos < 1 || pos > records()) { notFound(); return false; }
    *buf_ = *rows_[static_cast<std::size_t>(pos - 1)];
    pos_ = pos; current_ = true;
    rt::clearError();
    return true;
  }
  // GET(Q, key ...): the first row whose key fields equal the buffer's.
  template <class... K> bool getKey(const K&... keys) {
    const Key ks[] = {keys...};
    return getKey(std::span<const Key>(ks, sizeof...(K)));
  }
  bool getKey(std::span<const Key> keys) {
    long p = find(keys);
    if (p == 0) { notFound(); return false; }
    return get(p);
  }
  // Position of the first row whose key fields equal the buffer's (0 when none); no error set,
  // the buffer and the current row stay.
  long find(std::span<const Key> keys) const {
    if (keys.empty() || rows_.empty()) return 0;
    if (isSortedBy(keys, false)) {
      std::span<const Key> sortKeys(order_.data(), keys.size());
      auto it = std::lower_bound(rows_.begin(), rows_.end(), *buf_, [&](const std::unique_ptr<Row>& r, const Row& v) {
        return compareRows(*r, v, sortKeys) < 0;
      });
      if (it != rows_.end() && equalRows(**it, *buf_, keys)) return static_cast<long>(it - rows_.begin()) + 1;
      return 0;
    }
    for (std::size_t j = 0; j < rows_.size(); ++j)
      if (equalRows(*rows_[j], *buf_, keys)) return static_cast<long>(j) + 1;
    return 0;
  }
  template <class... K> long find(const K&... keys) const {
    const Key ks[] = {keys...};
    return find(std::span<const Key>(ks, sizeof...(K)));
  }

  // PUT(Q): the buffer over the current row.
  bool put() {
    if (!current_ || pos_ < 1 || pos_ > records()) { notFound(); return false; }
    std::size_t i = static_cast<std::size_t>(pos_ - 1);
    *rows_[i] = *buf_;
    keepOrderAround(i);
    ++version_;
    rt::clearError();
    return true;
  }
  // DELETE(Q): removes the current row. Afterwards there is no current row; pointer() is 0 and
  // the row that followed now has the deleted row's position.
  bool del() {
    if (!current_ || pos_ < 1 || pos_ > records()) { notFound(); return false; }
    rows_.erase(rows_.begin() + (pos_ - 1));
    current_ = false;
    ++version_;
    rt::clearError();
    return true;
  }
  // FREE(Q): no rows (the buffer stays).
  void free() {
    rows_.clear();
    current_ = false; pos_ = 0;
    order_.clear();
    ++version_;
  }

  // SORT(Q, key ...): stable; the current row keeps its contents, pointer() follows it.
  template <class... K> void sort(const K&... keys) {
    const Key ks[] = {keys...};
    sort(std::span<const Key>(ks, sizeof...(K)));
  }
  void sort(std::span<const Key> keys) {
    const Row* cur = current_ && pos_ >= 1 && pos_ <= records() ? rows_[static_cast<std::size_t>(pos_ - 1)].get() : nullptr;
    std::stable_sort(rows_.begin(), rows_.end(), [&](const std::unique_ptr<Row>& a, const std::unique_ptr<Row>& b) {
      return compareRows(*a, *b, keys) < 0;
    });
    if (cur)
      for (std::size_t j = 0; j < rows_.size(); ++j)
        if (rows_[j].get() == cur) { pos_ = static_cast<long>(j) + 1; break; }
    order_.assign(keys.begin(), keys.end());
    ++version_;
  }
  // Row pos was changed in place (through row()): keeps the known order honest.
  void changed(long pos) {
    if (pos < 1 || pos > records()) return;
    keepOrderAround(static_cast<std::size_t>(pos - 1));
    ++version_;
  }
  // The keys of the order the rows are known to be in (empty when unknown).
  std::span<const Key> order() const { return order_; }

 private:
  static int compareRows(const Row& a, const Row& b, std::span<const Key> keys) {
    for (const Key& k : keys) {
      int c = k.compare(a, b);
      if (c) return c;
    }
    return 0;
  }
  static bool equalRows(const Row& a, const Row& b, std::span<const Key> keys) {
    for (const Key& k : keys)
      if (!k.equal(a, b)) return false;
    return true;
  }
  // Whether the rows are in an order that `keys` can binary-search: keys are the leading fields of
  // the known order (exactDirection: in the same directions too).
  bool isSortedBy(std::span<const Key> keys, bool exactDirection) const {
    if (keys.empty() || keys.size() > order_.size()) return false;
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (exactDirection ? !keys[i].sameAs(order_[i]) : !keys[i].sameField(order_[i])) return false;
    return true;
  }
  void insertAt(std::size_t i) {
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(i), std::make_unique<Row>(*buf_));
    pos_ = static_cast<long>(i) + 1; current_ = true;
    keepOrderAround(i);
    ++version_;
    rt::clearError();
  }
  // After row i changed: the known order still holds if its neighbours are still in order.
  void keepOrderAround(std::size_t i) {
    if (order_.empty()) return;
    const Row& r = *rows_[i];
    if ((i > 0 && compareRows(*rows_[i - 1], r, order_) > 0) ||
        (i + 1 < rows_.size() && compareRows(r, *rows_[i + 1], order_) > 0))
      order_.clear();
  }
  void notFound() { rt::setError(kEntryNotFound, "Entry Not Found"); }

  std::vector<std::unique_ptr<Row>> rows_;
  std::unique_ptr<Row> buf_;
  long pos_ = 0;
  bool current_ = false;
  std::vector<Key> order_;
  unsigned long version_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Columns of a row type, for lists that show a queue.
//
//   struct PayRow { rt::FString<40> Name; rt::PDecimal<15,2> Amount; long NameColor;
//     static const rt::Columns<PayRow>& columns() {
//       static const rt::Columns<PayRow> c = rt::Columns<PayRow>()
//           .add("Name", &PayRow::Name).add("Amount", &PayRow::Amount).add("NameColor", &PayRow::NameColor);
//       return c; } };
//   rt::QueueViewOf<PayRow> view(payQueue);     // a QueueView over it
template <class Row> class Columns {
 public:
  struct Column {
    std::string name;
    std::size_t offset;   // of the field inside Row
    Ref access;           // the accessor; its pointer is rebased onto each row
  };

  template <class M> Columns& add(std::string name, M Row::*m) {
    static_assert(std::is_default_constructible_v<Row>);
    Row sample{};
    auto* base = reinterpret_cast<unsigned char*>(&sample);
    auto* field = reinterpret_cast<unsigned char*>(&(sample.*m));
    Ref r = Ref::of(sample.*m);
    cols_.push_back(Column{std::move(name), static_cast<std::size_t>(field - base), r.rebased(nullptr)});
    return *this;
  }
  int size() const { return static_cast<int>(cols_.size()); }
  const Column& operator[](int i) const { return cols_[static_cast<std::size_t>(i)]; }
  // Column number of a name (any letter case), -1 when there is none.
  int find(std::string_view name) const {
    for (std::size_t i = 0; i < cols_.size(); ++i)
      if (cols_[i].name.size() == name.size() && rt::equalNoCase(cols_[i].name, name))
        return static_cast<int>(i);
    return -1;
  }
  Ref ref(const Row& row, int col) const {
    const Column& c = cols_[static_cast<std::size_t>(col)];
    return c.access.rebased(const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(&row)) + c.offset);
  }
  Value read(const Row& row, int col) const { return ref(row, col).get(); }
  bool write(Row& row, int col, const Value& v) const { return ref(row, col).set(v); }

 private:
  std::vector<Column> cols_;
};

// What a list control sees of a queue: rows 1-based, columns 0-based.
class QueueView {
 public:
  virtual ~QueueView() = default;
  virtual long records() const = 0;
  virtual int columns() const = 0;
  virtual std::string_view columnName(int col) const = 0;
  virtual int columnIndex(std::string_view name) const = 0;   // -1 when none
  virtual Value read(long row, int col) const = 0;            // empty when out of range
  virtual bool write(long row, int col, const Value& v) = 0;  // into the row itself
  virtual long pointer() const = 0;                           // the queue's current row
  virtual bool get(long row) = 0;                             // GET(Q, row): into the buffer
  virtual Value readBuffer(int col) const = 0;
  virtual bool writeBuffer(int col, const Value& v) = 0;
  virtual unsigned long version() const = 0;                  // changes when the rows change
};

template <class Row> class QueueViewOf final : public QueueView {
 public:
  QueueViewOf(Queue<Row>& q, const Columns<Row>& cols) : q_(q), cols_(cols) {}
  explicit QueueViewOf(Queue<Row>& q) requires requires { Row::columns(); } : q_(q), cols_(Row::columns()) {}

  long records() const override { return q_.records(); }
  int columns() const override { return cols_.size(); }
  std::string_view columnName(int col) const override {
    return col >= 0 && col < cols_.size() ? std::string_view(cols_[col].name) : std::string_view();
  }
  int columnIndex(std::string_view name) const override { return cols_.find(name); }
  Value read(long row, int col) const override {
    if (row < 1 || row > q_.records() || col < 0 || col >= cols_.size()) return Value();
    return cols_.read(q_.row(row), col);
  }
  bool write(long row, int col, const Value& v) override {
    if (row < 1 || row > q_.records() || col < 0 || col >= cols_.size()) return false;
    bool ok = cols_.write(q_.row(row), col, v);
    if (ok) q_.changed(row);
    return ok;
  }
  long pointer() const override { return q_.pointer(); }
  bool get(long row) override { return q_.get(row); }
  Value readBuffer(int col) const override {
    return col >= 0 && col < cols_.size() ? cols_.read(q_.buffer(), col) : Value();
  }
  bool writeBuffer(int col, const Value& v) override {
    return col >= 0 && col < cols_.size() && cols_.write(q_.buffer(), col, v);
  }
  unsigned long version() const override { return q_.version(); }

 private:
  Queue<Row>& q_;
  const Columns<Row>& cols_;
};

}  // namespace rt
