// Copying a company from one store to another (the embedded file to a server and back).
#include <cstring>
#include <string>
#include <vector>

#include "platform/db/file.h"
#include "platform/rt/errors.h"

namespace db {

namespace {

// Row count and the sum of every number of a table's rows, exact: whole numbers and decimals as
// their scaled values, reals by their bits (summed as integers, so the order of reading cannot
// change the total).
struct CopyTotals {
  long long rows = 0;
  std::vector<__int128> sums;
  void add(const TableDesc& t, const unsigned char* rec) {
    if (sums.empty()) sums.assign(t.fields.size(), 0);
    ++rows;
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
      const FieldDesc& f = t.fields[i];
      if (f.isArray()) continue;
      const unsigned char* p = rec + f.offset;
      __int128 v = 0;
      switch (f.type) {
        case FieldType::Byte: v = *p; break;
        case FieldType::Short: { std::int16_t x; std::memcpy(&x, p, 2); v = x; break; }
        case FieldType::UShort: { std::uint16_t x; std::memcpy(&x, p, 2); v = x; break; }
        case FieldType::Long: { std::int32_t x; std::memcpy(&x, p, 4); v = x; break; }
        case FieldType::ULong: { std::uint32_t x; std::memcpy(&x, p, 4); v = x; break; }
        case FieldType::Real: { std::int64_t x; std::memcpy(&x, p, 8); v = x; break; }
        case FieldType::Decimal: v = rt::Decimal::unpack(p, f.digits, f.places).mantissa(); break;
        case FieldType::Date: v = static_cast<long>(*reinterpret_cast<const rt::DateField*>(p)); break;
        case FieldType::Time: v = static_cast<long>(*reinterpret_cast<const rt::TimeField*>(p)); break;
        default: break;
      }
      sums[i] += v;
    }
  }
  bool operator==(const CopyTotals&) const = default;
};

// Reads every row of t in stored order, calling fn(record, position) for each.
template <class Fn>
int eachRow(Connection& c, const TableDesc& t, Fn fn) {
  RowBatch batch;
  std::vector<unsigned char> last(t.recordSize);
  Bound from{last.data(), 0, 0, false};
  bool started = false;
  for (;;) {
    if (int e = c.fetch(t, Order{}, {}, started ? &from : nullptr, false, 256, batch, nullptr)) return e;
    for (int i = 0; i < batch.count; ++i)
      if (int e = fn(batch.row(i), batch.pos[static_cast<std::size_t>(i)])) return e;
    if (batch.count < 256) return 0;
    from.pos = batch.pos[static_cast<std::size_t>(batch.count - 1)];
    started = true;
  }
}

std::string sumText(__int128 v) {
  bool neg = v < 0;
  unsigned __int128 u = neg ? static_cast<unsigned __int128>(-v) : static_cast<unsigned __int128>(v);
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
    u /= 10;
  } while (u);
  return neg ? "-" + s : s;
}

}  // namespace

bool copyCompany(std::string_view from, std::string_view to, const Dictionary& dictionary, std::vector<std::string>& summary,
                 const std::function<void(const std::string&)>& progress, long long* rows, const ServerSignOn* fromSignOn,
                 const ServerSignOn* toSignOn) {
  summary.clear();
  if (rows) *rows = 0;
  auto src = Database::open(from, dictionary, false, fromSignOn);
  if (!src) return false;
  auto dst = Database::open(to, dictionary, true, toSignOn);
  if (!dst) return false;
  if (src->location() == dst->location()) {
    rt::setError(rt::err::AccessDenied, rt::errorTextFor(rt::err::AccessDenied) + " (a company cannot be copied onto itself)",
                 dst->location());
    return false;
  }
  Connection* sc = src->connection();
  Connection* dc = dst->connection();
  if (!sc || !dc) return false;
  // A field the server keeps from the user reads blank or zero: the copy would lose it and its totals
  // would still agree. Refused before anything is written.
  for (const TableDesc* t : dictionary)
    for (std::size_t i = 0; i < t->fields.size(); ++i)
      if (!sc->mayRead(*t, static_cast<int>(i))) {
        rt::setError(rt::err::AccessDenied,
                     rt::errorTextFor(rt::err::AccessDenied) + " (the server keeps " + t->displayName + "." + t->fields[i].name +
                         " from this user: a copy made by this user would not hold it; nothing was copied)",
                     src->location());
        return false;
      }
  // Into an empty company only: rows already there would be mixed with the copied ones.
  for (const TableDesc* t : dictionary) {
    long long n = 0;
    if (dc->count(*t, n) != 0) return false;
    if (n > 0) {
      rt::setFileError(80,
                       "the company in " + std::string(to) + " already holds rows (" + t->name + ": " + std::to_string(n) +
                           "); a company is copied only into an empty one",
                       dst->location());
      return false;
    }
  }
  // All of it in one transaction: a failure or a difference found afterwards leaves the target empty.
  if (dc->begin(30) != 0) return false;
  // The source as it stands now, whatever other users write while the copy runs.
  if (sc->beginReading() != 0) {
    rt::ErrorState e = rt::saveError();
    dc->rollback();
    rt::restoreError(e);
    return false;
  }
  auto endReading = [&] {
    rt::ErrorState e = rt::saveError();
    sc->rollback();
    rt::restoreError(e);
  };
  auto abandon = [&] {
    endReading();
    rt::ErrorState e = rt::saveError();
    dc->rollback();
    rt::restoreError(e);
    return false;
  };
  long long copied = 0;
  for (const TableDesc* t : dictionary) {
    if (progress) progress(t->name);
    CopyTotals read, written;
    int e = eachRow(*sc, *t, [&](const unsigned char* rec, long long pos) {
      read.add(*t, rec);
      long long at = pos, ver = 0;
      return dc->insert(*t, rec, at, ver);
    });
    if (e != 0) return abandon();
    // Read back what the target holds now and compare.
    e = eachRow(*dc, *t, [&](const unsigned char* rec, long long) {
      written.add(*t, rec);
      return 0;
    });
    if (e != 0) return abandon();
    if (!(read == written)) {
      std::string what = read.rows != written.rows ? "row count " + std::to_string(read.rows) + " read, " +
                                                         std::to_string(written.rows) + " written"
                                                   : "totals";
      for (std::size_t i = 0; read.rows == written.rows && i < read.sums.size(); ++i)
        if (read.sums[i] != written.sums[i])
          what = "the total of " + t->fields[i].name + ": " + sumText(read.sums[i]) + " read, " + sumText(written.sums[i]) + " written";
      rt::setFileError(13, "the copy of " + t->name + " differs from the original (" + what + "); nothing was copied",
                       dst->location());
      return abandon();
    }
    std::string line = t->name + ": " + std::to_string(read.rows) + " rows";
    summary.push_back(line);
    copied += read.rows;
  }
  endReading();
  if (dc->commit() != 0) return false;
  if (rows) *rows = copied;
  rt::clearError();
  return true;
}

}  // namespace db
