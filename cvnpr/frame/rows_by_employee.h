// The rows of one table read once, in the order of a key that starts with the employee, and found
// again by employee without another read. A report that needs several employees' rows of a table
// (their yearly figures, states, deductions) reads them in one pass instead of one read each:
//
//   cvnpr::RowsByEmployee<PRPRIOR_Record> prior;
//   prior.read(PRP, PRP.KEYEMPLOYEEYEAR, year);      // the year's rows (0: every row)
//   for (const PRPRIOR_Record& r : prior.of(7)) ...  // employee 7's rows, in the key's order
//   if (prior.load(PRP, 7)) ...                      // the first of them into the buffer, as a get would
//
// The buffer is given back as it was after the read. Rows are kept whole (records are a few hundred
// bytes to a few kilobytes), so a caller that reads them through the buffer's fields stays as it was.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/db/file.h"
#include "platform/db/view.h"
#include "platform/rt/value.h"

namespace cvnpr {

template <class Record>
class RowsByEmployee {
 public:
  // blockRows: rows kept per block (0: as many as fit half a megabyte); small values are for tests
  explicit RowsByEmployee(std::size_t blockRows = 0) : blockRows_(blockRows) {}

  // Reads the table of `buffer` in the order of `key` (its first component the employee). year > 0
  // keeps the rows of that "EarningsYear" only (the store leaves out the others); `fields`, when
  // given, are the only fields read (the others of the kept rows are cleared).
  template <class Buffer>
  bool read(Buffer& buffer, const db::Key& key, int year = 0, std::vector<std::string> fields = {}) {
    blocks_.clear();
    at_.clear();
    const Record keep = buffer.record();
    bool ok = false;
    db::clear(buffer.file());
    {
      db::View v(buffer.file());
      v.setOrder(key);
      if (year > 0) v.setRange("EarningsYear", rt::Value(static_cast<long long>(year)), rt::Value(static_cast<long long>(year)));
      if (!fields.empty()) v.setReadFields(std::move(fields));
      if ((ok = v.open()))
        while (v.next()) keep_(buffer.record());
    }
    buffer.record() = keep;
    read_ = ok;
    return ok;
  }

  bool isRead() const { return read_; }

  std::span<const Record> of(std::uint16_t employee) const {
    auto it = at_.find(employee);
    if (it == at_.end()) return {};
    const Place& p = it->second;
    return std::span<const Record>(blocks_[p.block].data() + p.first, p.count);
  }

  // The employee's first row passing `match` into the buffer; false (the buffer untouched) when none.
  template <class Buffer>
  bool load(Buffer& buffer, std::uint16_t employee,
            const std::function<bool(const Record&)>& match = {}) const {
    for (const Record& r : of(employee))
      if (!match || match(r)) {
        buffer.record() = r;
        return true;
      }
    return false;
  }

 private:
  // Where an employee's rows are: one block, one run of rows (the read is in employee order).
  struct Place {
    std::size_t block = 0, first = 0, count = 0;
  };
  // Rows are kept in blocks that never grow past what they reserved, so no row is moved once kept
  // (the records are large: a vector growing by doubling copied each of them again and again).
  // An employee's rows stay together: when a block fills in the middle of them, they move on to the
  // next block with the new row.
  static constexpr std::size_t kBlockBytes = 512 * 1024;

  void keep_(const Record& r) {
    const std::uint16_t e = static_cast<std::uint16_t>(r.EmployeeID);
    auto [it, added] = at_.try_emplace(e);
    Place& p = it->second;
    // the key starts with the employee, so an employee's rows come one after the other
    assert(added || (p.block + 1 == blocks_.size() && p.first + p.count == blocks_.back().size()));
    if (blocks_.empty() || blocks_.back().size() == blocks_.back().capacity()) {
      const std::size_t carried = added ? 0 : p.count;
      std::vector<Record> next;
      const std::size_t rows = blockRows_ > 0 ? blockRows_ : std::max(kBlockBytes / sizeof(Record), std::size_t{16});
      next.reserve(std::max(rows, carried * 2 + 1));
      if (carried > 0) {
        std::vector<Record>& last = blocks_.back();
        next.insert(next.end(), last.end() - static_cast<std::ptrdiff_t>(carried), last.end());
        last.erase(last.end() - static_cast<std::ptrdiff_t>(carried), last.end());
      }
      blocks_.push_back(std::move(next));
      p.block = blocks_.size() - 1;
      p.first = 0;
    }
    if (added) p = Place{blocks_.size() - 1, blocks_.back().size(), 0};
    blocks_.back().push_back(r);
    ++p.count;
  }

  std::size_t blockRows_ = 0;
  std::vector<std::vector<Record>> blocks_;
  std::unordered_map<std::uint16_t, Place> at_;
  bool read_ = false;
};

}  // namespace cvnpr
