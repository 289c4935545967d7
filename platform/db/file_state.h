// Internal: the state behind a File (open database, current row, sequential position).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/db/file.h"

namespace db {

enum class Seq { None, Physical, Keyed };

// Reads rows of one table in an order, a batch at a time (a constant number of rows, growing
// from 4 to the store's most while a scan goes on), delivering each into the file's buffer. It keeps its place
// by the row last delivered, so writes in between (by this thread or others) never lose it.
class Cursor {
 public:
  void configure(File& f, Order order, std::vector<RangeTerm> ranges);
  void restart();
  // Starts at rec's values on the first `terms` order terms (inclusive), or after/before pos.
  void startAt(const unsigned char* rec, int terms, long long pos, bool inclusive);
  // Starts at a row: forwards it comes first (or what follows its place), backwards likewise.
  void startAtRow(const unsigned char* rec, long long pos);
  const Order& order() const { return order_; }
  // Reads only these fields of each row (empty: every field); the others hold their cleared state.
  void setColumns(std::vector<int> columns) { columns_ = std::move(columns); }
  // Whether the rows read ahead are still the ones that follow, although this thread wrote to the
  // table since: the only write was a put through the cursor's own buffer of the row last
  // delivered that left its place in the order alone, or a delete of that row.
  bool aheadSurvivesOwnWrite() const;
  // 0 with the row in the file's buffer, 33 at the end (error not set), another code on error (set).
  int step(bool backward);
  // Reads `rows` at once from the start (instead of 4, doubling up to the cap), and takes a read
  // that comes back short as the end of the rows (see View::setReadAhead). 0: the usual reading.
  void setReadAhead(int rows) { readAhead_ = rows > 0 ? rows : 0; }
  // Reads only rows whose text index of `key` holds every one of `grams` (see text_index.h), in the
  // order, which must be that key's; key -1 (or no grams) reads every row again. Restarts.
  void setText(int key, std::vector<std::int64_t> grams);

 private:
  File* file_ = nullptr;
  Order order_;
  std::vector<RangeTerm> ranges_;
  std::vector<int> columns_;
  int textKey_ = -1;
  std::vector<std::int64_t> grams_;
  bool gramsRanked_ = false;
  std::vector<unsigned char> boundRec_;
  Bound bound_;
  bool haveBound_ = false;
  RowBatch batch_;
  bool valid_ = false, backward_ = false;
  std::uint64_t stamp_ = 0, epoch_ = 0;
  int delivered_ = -1;
  int chunk_ = 4;
  int readAhead_ = 0;
  bool shortRead_ = false;   // the last read, with a read-ahead, gave fewer rows than it asked for
  bool pivot_ = false;
  long long pivotPos_ = 0;
  int endedBackward_ = -1;  // after reading past the end: 0 forwards, 1 backwards
};


struct File::State {
  std::shared_ptr<Database> db;
  bool open = false;
  int mode = 0;
  long long curPos = 0, curVer = 0;  // the row last read or written
  // The buffer holds only some fields of that row (a cursor reading named columns): a put would
  // write the cleared fields over the stored ones, so it is refused until the row is read whole.
  bool partRow = false;
  std::uint64_t* tableStamp = nullptr;
  // The store's role may not read or change some fields of the table (Connection::restricted, asked
  // at open): each row read or written is kept as it was, for the put that writes it back.
  bool keepsAsRead = false;
  std::vector<unsigned char> asRead;

  // The last put or delete through this buffer: the table stamp it left, the row's position and
  // (for a put) the record written. Cursors over this buffer use it to keep their read-ahead.
  std::uint64_t writtenStamp = 0;
  long long writtenPos = 0;
  bool writtenDeleted = false;
  std::vector<unsigned char> writtenRec;

  // The auto-number primeAutoNumber put into the buffer (key, and the bytes of the numbered field),
  // so that add can take the next one when another program added a row with it in between.
  int primedKey = -1;
  std::vector<unsigned char> primedValue;
  bool primedBySource = false;  // the key's own source gave it (setAutoNumberSource): never moved on

  // Sequential reading (SET, NEXT, PREVIOUS).
  Seq seq = Seq::None;
  Cursor cursor;
  std::vector<unsigned char> scratch;

  void resetSequence();
};

std::uint64_t* tableStampFor(const TableDesc& t);
// The row in the buffer kept as read or written, where the store restricts the table (State::keepsAsRead).
void keepAsRead(File& f);
std::uint64_t threadEpoch();
void bumpEpoch();
bool getByIndex(File& f, int key, int components);
rt::Ref fieldRefAt(const TableDesc& t, unsigned char* rec, int field, int element);

}  // namespace db
