// Windows-1252 <-> UTF-8 for the table layer's hot paths (record fields to database text and
// back), and the byte order the keys use. Internal to platform/db.
#pragma once

#include <cstddef>
#include <string>

namespace db::codec {

// Appends the UTF-8 form of Windows-1252 bytes to out.
void cp1252ToUtf8(const unsigned char* s, std::size_t n, std::string& out);
// Writes Windows-1252 bytes of UTF-8 text into dst (at most cap bytes); returns the count
// written. Characters without a Windows-1252 form become '?'.
std::size_t utf8ToCp1252(const unsigned char* s, std::size_t n, unsigned char* dst, std::size_t cap);
// Compares two UTF-8 texts in Windows-1252 byte order, trailing blanks ignored; optionally as upper case.
int compareText(const unsigned char* a, std::size_t an, const unsigned char* b, std::size_t bn, bool nocase);
unsigned char upper1252(unsigned char c);

}  // namespace db::codec
