#include "platform/db/text_codec.h"

namespace db::codec {

namespace {

// Unicode code points of 0x80..0x9F; the five unassigned bytes keep their own value.
const unsigned short kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

unsigned char fromCodePoint(unsigned cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (unsigned i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return '?';
}

// Decodes one UTF-8 character at s[i] (advancing i) into its Windows-1252 byte.
inline unsigned char nextChar(const unsigned char* s, std::size_t n, std::size_t& i) {
  unsigned char c = s[i++];
  if (c < 0x80) return c;
  unsigned cp;
  int more;
  if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; more = 1; }
  else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; more = 2; }
  else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; more = 3; }
  else return '?';
  for (int k = 0; k < more; ++k) {
    if (i >= n || (s[i] & 0xC0) != 0x80) return '?';
    cp = (cp << 6) | (s[i++] & 0x3F);
  }
  return fromCodePoint(cp);
}

}  // namespace

unsigned char upper1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c < 0x80) return c;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}

void cp1252ToUtf8(const unsigned char* s, std::size_t n, std::string& out) {
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char c = s[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    unsigned cp = c >= 0xA0 ? c : kHigh[c - 0x80];
    if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
}

std::size_t utf8ToCp1252(const unsigned char* s, std::size_t n, unsigned char* dst, std::size_t cap) {
  std::size_t i = 0, o = 0;
  while (i < n && o < cap) dst[o++] = nextChar(s, n, i);
  return o;
}

int compareText(const unsigned char* a, std::size_t an, const unsigned char* b, std::size_t bn, bool nocase) {
  // The bytes both texts share, as long as they are plain ASCII, are the same characters.
  std::size_t i = 0;
  const std::size_t n = an < bn ? an : bn;
  while (i < n && a[i] == b[i] && a[i] < 0x80) ++i;
  std::size_t j = i;
  while (i < an && j < bn) {
    unsigned char x = nextChar(a, an, i), y = nextChar(b, bn, j);
    if (nocase) {
      x = upper1252(x);
      y = upper1252(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  // The shorter text counts as padded with blanks.
  while (i < an) {
    unsigned char x = nextChar(a, an, i);
    if (x != ' ') return x < ' ' ? -1 : 1;
  }
  while (j < bn) {
    unsigned char y = nextChar(b, bn, j);
    if (y != ' ') return ' ' < y ? -1 : 1;
  }
  return 0;
}

}  // namespace db::codec
