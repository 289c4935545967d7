// Text indexes: a key declared with TEXT(field, ...) keeps, beside its table, a table of the
// three-character pieces ("grams") of those fields, one entry per row and distinct gram, each with
// the row's values of the key's components and its position. Its index runs (gram, key values,
// position): the rows holding one gram come in the key's own order, so a read in that order can walk
// the rows holding the rarest gram of a search, test the others by the row's position, and stop as
// soon as its batch is full, however far into the key the rows lie.
//
// Grams are taken from each field on its own (a text, trailing blanks clipped, upper-cased as the
// runtime upper-cases), never across two fields. A search gives texts that each lie within one field
// (a caller that joins fields splits its search text where it joins them); their grams narrow the
// rows to those that may hold the texts, and the view's own filter still decides. A text shorter than
// three characters narrows nothing. Both stores keep the same entries, computed here; each row also
// has one entry under a negative gram, a signature of its key values and texts, so that a put that
// changes neither leaves the entries alone.
// Internal to platform/db.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/dictionary.h"

namespace db {

// The distinct grams of the texts (upper-cased), ascending. Texts shorter than three give none.
std::vector<std::int64_t> textGrams(const std::vector<std::string>& texts);
// The distinct grams of a row's TEXT fields for key k, ascending; then its signature entry (< 0).
void rowTextGrams(const TableDesc& t, const KeyDesc& k, const unsigned char* rec, std::vector<std::int64_t>& out);
std::int64_t rowTextSignature(const TableDesc& t, const KeyDesc& k, const unsigned char* rec);
// The name of the key's text table ("<table>__<key>__text").
std::string textTableName(const TableDesc& t, const KeyDesc& k);
// How the entries are made, kept with the text table: a store whose text table was made otherwise
// (other fields, another way of taking grams) makes it again.
std::string textIndexDefinition(const TableDesc& t, const KeyDesc& k);
// A gram walk reads this many entries of a gram at most to tell which of a search's grams is rarest.
inline constexpr int kGramCountCap = 256;

}  // namespace db
