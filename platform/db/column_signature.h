// The declared type of a column as the stores keep it with each table ("decimal(9,2)", "string(30)",
// "long[12]"), and what a kept type says about how the column's values are stored. Both stores write
// the same texts, so a company moved from one store to the other keeps its type records.
#pragma once

#include <string>

#include "platform/db/dictionary.h"

namespace db {

std::string columnSignature(const FieldDesc& f);

// How a store holds the values of a column: whole numbers, reals, decimals as a scaled whole number
// (up to 18 digits) or as 16 bytes (more digits), texts, and bytes kept as they are (fillers, arrays).
enum class StoredKind { Int, Real, Narrow, Wide, Text, Blob };
struct StoredColumn {
  StoredKind kind = StoredKind::Blob;
  int places = 0;  // of a decimal
};
StoredColumn storedColumn(const std::string& sig);

// Whether the stored values of a column kept as `oldSig` must be converted to be read as `newSig`:
// the stored form changes (a whole number and a decimal of no places share theirs). Bytes kept as they
// are never convert.
bool storedValuesChange(const std::string& oldSig, const std::string& newSig);

}  // namespace db
