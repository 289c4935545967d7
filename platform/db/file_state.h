// Internal: the state behind a File (open database, current row, sequential position).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/db/file.h"

namespace db {

enum class Seq { None, Physical, Keyed };

struct File::State {
  std::shared_ptr<Database> db;
  bool open = false;
  int mode = 0;
  long long curPos = 0, curVer = 0;  // the row last read or written
  std::uint64_t* tableStamp = nullptr;

  // Sequential reading: the order, where it started or stands, and a small batch of rows read
  // ahead (a constant number, growing from 4 to 256 while a scan goes on).
  Seq seq = Seq::None;
  Order order;
  std::vector<unsigned char> boundRec;
  Bound bound;
  bool haveBound = false;
  RowBatch batch;
  bool batchValid = false, batchBackward = false;
  std::uint64_t batchStamp = 0, batchEpoch = 0;
  int delivered = -1;  // index in batch of the row last given to the buffer
  int chunk = 4;
  std::vector<unsigned char> scratch;

  void resetSequence();
};

std::uint64_t* tableStampFor(const TableDesc& t);
std::uint64_t threadEpoch();
void bumpEpoch();
bool getByIndex(File& f, int key, int components);
rt::Ref fieldRefAt(const TableDesc& t, unsigned char* rec, int field, int element);

}  // namespace db
