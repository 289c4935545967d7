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

// Whether a kept type record reads as one columnSignature() writes: a damaged record (cut short, stray
// bytes, impossible sizes) must never drive a conversion of stored values.
bool wellFormedSignature(const std::string& sig);

// The check kept beside each type record ("_cvn_columns".chk): 16 hexadecimal digits computed from the
// table, the column (both as kept, in lower case) and the type text. A record damaged into another
// well-formed type (decimal(9,2) read as decimal(9,0) would make 123.45 12,345.00) no longer matches
// its check. A store whose records carry no checks at all (made before the checks) has them added as
// the records stand; from then on a record is sound only when it is well formed and matches its check.
std::string columnRecordCheck(const std::string& table, const std::string& column, const std::string& sig);
bool columnRecordSound(const std::string& table, const std::string& column, const std::string& sig,
                       const std::string& check);

}  // namespace db
