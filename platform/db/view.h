// Views: a primary table read in an order, limited by ranges and a filter, with joined tables
// whose rows come along in their own buffers.
//
//   db::View v(TR);                            // primary: the TR buffer's table
//   v.setOrder(TR.KEYEMPLOYEEID);              // key order ...
//   v.setOrder("+UPPER(TR:Name),-TR:TransID"); // ... and/or an order text (appended to the key)
//   v.setRange(1);                             // first key component = its value in the buffer
//   v.setFilter("TR:Paid=1 AND TE:Status=1");  // expression text, evaluated per row
//   v.join(TE, TE.KEYEMPLOYEEID);              // one-to-one, outer, linked by same-named fields
//   if (v.open()) while (v.next()) { ... TR and TE hold the row ... }
//
// Filters are compiled once by the expression evaluator (the tables' prefixes are bound in the
// calling thread's current binding scope) and never reach SQL; ranges and the order go to the
// backend as bound values. Reading holds a constant number of rows in memory; it can start at
// the start or end, or at a position (a row of the primary table), in either direction.
// Order terms name fields of the primary table, optionally inside UPPER().
// Errors: open() sets 800/801 for a bad filter or order, 37 when a table is not open; next() and
// previous() set 33 at the end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/file.h"
#include "platform/rt/value.h"

namespace db {

enum class JoinKind { Outer, Inner };

class View {
 public:
  explicit View(File& primary);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  void setOrder(const Key& key);
  void setOrder(std::string_view orderText);
  void setFilter(std::string_view filterText);
  // The first `components` key components equal their values in the primary buffer now.
  void setRange(int components);
  // lo <= field <= hi for a field of the primary table ("TR:EmployeeID" or "EmployeeID").
  // alternative > 0: the ranges given the same number hold together, and a row passes when the
  // ranges of one of the numbers hold (the store drops the others before they are read).
  bool setRange(std::string_view field, const rt::Value& lo, const rt::Value& hi, int alternative = 0);
  void clearRanges();
  // A view that reads its whole range in one go (the lines of one document) says how many rows it
  // expects: the first read asks for that many at once (instead of 4, doubling), and a read that
  // comes back with fewer rows than it asked for is the end, without asking the store again. Rows
  // another program adds meanwhile are then not seen, as rows added behind the read ahead are not.
  void setReadAhead(int rows);

  // A test that refuses rows before they are read whole: each row is first read with only `fields`
  // (fields of the primary table, with the order's and the ranges' own), the other fields cleared;
  // `passes` looks at it in the primary buffer, and only a row it passes is read whole (a row gone
  // meanwhile is passed over). It must refuse only rows the caller would refuse itself, as it sees
  // nothing but those fields. A search over a few columns of wide rows then decodes a few columns
  // of each row it passes over. Given before open(); an unknown field is refused by open() (801).
  void setPrefilter(std::vector<std::string> fields, std::function<bool()> passes);

  // Rows the caller accepts hold each of these texts, case ignored, within one text field of the
  // order's key's text index (a key declared with TEXT(...); a caller that joins several fields into
  // the text it searches splits its search where it joins them). When the view reads in that key's
  // order alone (no order text), with ranges on the key's components only, it reads just the rows
  // whose index holds the texts' three-character pieces, in the same order, however few of them there
  // are (texts shorter than three characters narrow nothing); otherwise, or with no texts, every row.
  // The filter and the prefilter still decide: this only spares the rows that cannot pass. May be
  // given while the view is open (the next read starts from the top, as after reset()).
  void setTextSearch(std::vector<std::string> texts);

  // Reads only these fields of each primary row (fields of the primary table), with the order's, the
  // ranges' and those that link the joins to it; the other fields of the buffer hold their cleared
  // state, and a put of a row read so is refused (33) until it is read whole (get, getPosition).
  // The filter and the caller must look at no other field. A listing that prints a few columns of
  // wide rows then decodes only those. Given before open(); an unknown field is refused by open()
  // (801). A prefilter's rows are read whole all the same.
  void setReadFields(std::vector<std::string> fields);

  // Joins `file` by `key`: the key's leading components take the values of the same-named fields
  // of the parent (the primary table, or the join numbered `parent` in order of joining), or of
  // the fields named in `links` (parent field names, one per leading component). Returns the
  // join's number.
  int join(File& file, const Key& key, JoinKind kind = JoinKind::Outer, bool oneToMany = false, int parent = -1,
           std::vector<std::string> links = {});

  bool open();
  void close();
  bool isOpen() const;

  bool next();
  bool previous();
  // Back to the start (next) or the end (previous).
  void reset();
  // The next read (either direction) starts at the primary buffer's row: next() gives it (or,
  // when it is gone, the row after it), previous() gives it or the one before.
  void resetToBuffer();
  // The position of the primary row last read, and a return to it (as resetToBuffer).
  std::string position() const;
  bool setPosition(const std::string& position);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace db
