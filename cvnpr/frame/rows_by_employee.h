// The rows of one table read once, in the order of a key that starts with the employee, and found
// again by employee without another read. A report that needs several employees' rows of a table
// (their yearly figures, states, deductions) reads them in one pass instead of one read each:
//
//   cvnpr::RowsByEmployee<PRPRIOR_Record> prior;
//   prior.read(PRP, PRP.KEYEMPLOYEEYEAR, year);      // the year's rows (0: every row)
//   for (const PRPRIOR_Record& r : prior.of(7)) ...  // employee 7's rows, in the key's order
//   if (prior.load(PRP, 7)) ...                      // the first of them into the buffer, as a get would
//
// The buffer is given back as it was after the read. A read of some fields keeps only those fields'
// bytes of each row (with the key's and the year's), and a row is given back as the buffer held it
// after the read: those fields, the others cleared. A read of every field keeps rows whole. So a
// company's yearly rows take the room of the few fields a run uses, not of their wide records.
//
// A row given by `of` lives in the iterator that gives it: a caller that keeps one beyond its step
// of the loop copies it (`front` answers a copy).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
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
  // Where an employee's rows are: one block, one run of rows (the read is in employee order).
  struct Place {
    std::size_t block = 0, first = 0, count = 0;
  };
  // A run of the record's bytes kept for each row.
  struct Part {
    std::uint32_t offset = 0, size = 0;
  };

 public:
  // One employee's rows, each made a record again as it is reached.
  class Rows {
   public:
    class iterator {
     public:
      using iterator_category = std::input_iterator_tag;
      using value_type = Record;
      using difference_type = std::ptrdiff_t;
      using pointer = const Record*;
      using reference = const Record&;

      iterator() = default;
      iterator(const RowsByEmployee* owner, const unsigned char* at) : owner_(owner), at_(at) {}
      const Record& operator*() const {
        owner_->unpack(at_, row_);
        return row_;
      }
      const Record* operator->() const { return &**this; }
      iterator& operator++() {
        at_ += owner_->rowBytes_;
        return *this;
      }
      void operator++(int) { ++*this; }
      bool operator==(const iterator& o) const { return at_ == o.at_; }

     private:
      const RowsByEmployee* owner_ = nullptr;
      const unsigned char* at_ = nullptr;
      mutable Record row_{};
    };

    Rows() = default;
    Rows(const RowsByEmployee* owner, const unsigned char* first, std::size_t count)
        : owner_(owner), first_(first), count_(count) {}
    iterator begin() const { return iterator(owner_, first_); }
    iterator end() const { return iterator(owner_, count_ == 0 ? first_ : first_ + count_ * owner_->rowBytes_); }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    Record front() const { return *begin(); }  // not empty()

   private:
    const RowsByEmployee* owner_ = nullptr;
    const unsigned char* first_ = nullptr;
    std::size_t count_ = 0;
  };

  // blockRows: rows kept per block (0: as many as fit half a megabyte); small values are for tests
  explicit RowsByEmployee(std::size_t blockRows = 0) : blockRows_(blockRows) {}
  RowsByEmployee(const RowsByEmployee&) = delete;
  RowsByEmployee& operator=(const RowsByEmployee&) = delete;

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
    cleared_ = buffer.record();
    keepParts(buffer.file(), key, year, fields);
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

  Rows of(std::uint16_t employee) const {
    auto it = at_.find(employee);
    if (it == at_.end()) return {};
    const Place& p = it->second;
    return Rows(this, blocks_[p.block].data() + p.first * rowBytes_, p.count);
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
  // Rows are kept in blocks that never grow past what they reserved, so no row is moved once kept.
  // An employee's rows stay together: when a block fills in the middle of them, they move on to the
  // next block with the new row.
  static constexpr std::size_t kBlockBytes = 512 * 1024;

  // The bytes kept of each row: the fields read, the key's and the year's (what the read fills);
  // every byte when every field is read.
  void keepParts(db::File& file, const db::Key& key, int year, const std::vector<std::string>& fields) {
    parts_.clear();
    if (fields.empty()) {
      parts_.push_back({0, static_cast<std::uint32_t>(sizeof(Record))});
    } else {
      const db::TableDesc& t = file.desc();
      std::vector<int> kept;
      const auto add = [&kept](int field) {
        if (field >= 0 && std::find(kept.begin(), kept.end(), field) == kept.end()) kept.push_back(field);
      };
      for (const std::string& name : fields) add(t.findField(name));
      for (const db::KeyComponent& c : key.desc().components) add(c.field);
      if (year > 0) add(t.findField("EarningsYear"));
      std::vector<Part> parts;
      for (int f : kept) {
        const db::FieldDesc& d = t.fields[static_cast<std::size_t>(f)];
        parts.push_back({d.offset, d.totalSize()});
      }
      // neighbouring fields kept as one run
      std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.offset < b.offset; });
      for (const Part& p : parts)
        if (!parts_.empty() && parts_.back().offset + parts_.back().size >= p.offset)
          parts_.back().size = std::max(parts_.back().size, p.offset + p.size - parts_.back().offset);
        else
          parts_.push_back(p);
    }
    rowBytes_ = 0;
    for (const Part& p : parts_) rowBytes_ += p.size;
  }

  void pack(const Record& r, unsigned char* out) const {
    const auto* from = reinterpret_cast<const unsigned char*>(&r);
    for (const Part& p : parts_) {
      std::memcpy(out, from + p.offset, p.size);
      out += p.size;
    }
  }
  void unpack(const unsigned char* row, Record& out) const {
    if (rowBytes_ != sizeof(Record)) out = cleared_;
    auto* to = reinterpret_cast<unsigned char*>(&out);
    for (const Part& p : parts_) {
      std::memcpy(to + p.offset, row, p.size);
      row += p.size;
    }
  }

  void keep_(const Record& r) {
    const std::uint16_t e = static_cast<std::uint16_t>(r.EmployeeID);
    auto [it, added] = at_.try_emplace(e);
    Place& p = it->second;
    // the key starts with the employee, so an employee's rows come one after the other
    assert(added || (p.block + 1 == blocks_.size() && (p.first + p.count) * rowBytes_ == blocks_.back().size()));
    if (blocks_.empty() || blocks_.back().size() + rowBytes_ > blocks_.back().capacity()) {
      const std::size_t carried = added ? 0 : p.count;
      const std::size_t rows = blockRows_ > 0 ? blockRows_ : std::max(kBlockBytes / rowBytes_, std::size_t{16});
      std::vector<unsigned char> next;
      next.reserve(std::max(rows, carried * 2 + 1) * rowBytes_);
      if (carried > 0) {
        std::vector<unsigned char>& last = blocks_.back();
        const auto from = last.end() - static_cast<std::ptrdiff_t>(carried * rowBytes_);
        next.insert(next.end(), from, last.end());
        last.erase(from, last.end());
      }
      blocks_.push_back(std::move(next));
      p.block = blocks_.size() - 1;
      p.first = 0;
    }
    std::vector<unsigned char>& block = blocks_.back();
    if (added) p = Place{blocks_.size() - 1, block.size() / rowBytes_, 0};
    const std::size_t at = block.size();
    block.resize(at + rowBytes_);
    pack(r, block.data() + at);
    ++p.count;
  }

  std::size_t blockRows_ = 0;
  std::vector<Part> parts_;
  std::size_t rowBytes_ = sizeof(Record);
  Record cleared_{};
  std::vector<std::vector<unsigned char>> blocks_;
  std::unordered_map<std::uint16_t, Place> at_;
  bool read_ = false;
};

}  // namespace cvnpr
