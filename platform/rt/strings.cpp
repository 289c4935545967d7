#include "platform/rt/strings.h"

#include <algorithm>
#include <array>

namespace rt {

namespace {

std::string_view clipView(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return s.substr(0, n);
}

unsigned char uc(char c) { return static_cast<unsigned char>(c); }

struct CaseTables {
  std::array<unsigned char, 256> up{}, low{};
  CaseTables() {
    for (int i = 0; i < 256; ++i) up[i] = low[i] = static_cast<unsigned char>(i);
    auto pair = [this](int u, int l) {
      up[l] = static_cast<unsigned char>(u);
      low[u] = static_cast<unsigned char>(l);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    for (int c = 0xC0; c <= 0xDE; ++c)
      if (c != 0xD7) pair(c, c + 0x20);   // À..Þ <-> à..þ, not × / ÷
    pair(0x8A, 0x9A);                      // Š š
    pair(0x8C, 0x9C);                      // Œ œ
    pair(0x8E, 0x9E);                      // Ž ž
    pair(0x9F, 0xFF);                      // Ÿ ÿ
  }
};

const CaseTables& caseTables() {
  static const CaseTables t;
  return t;
}

// Unicode code points of 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void putUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int fromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  if (cp >= 0x80 && cp <= 0x9F) return kHigh[cp - 0x80] == 0 ? static_cast<int>(cp) : -1;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return 0x80 + i;
  return -1;
}

// |step| without overflow (step may be LONG_MIN).
unsigned long strideOf(long step) {
  return step < 0 ? 0UL - static_cast<unsigned long>(step) : static_cast<unsigned long>(step);
}

template <class Eq>
long search(std::string_view needle, std::string_view hay, long step, long start, Eq eq) {
  const long n = static_cast<long>(needle.size());
  const long len = static_cast<long>(hay.size());
  if (n == 0 || n > len) return 0;
  if (step == 0) step = 1;
  const long last = len - n + 1;   // the last position where needle fits
  const unsigned long stride = strideOf(step);
  long pos = start;
  auto matches = [&](long p) {
    for (long i = 0; i < n; ++i)
      if (!eq(hay[p - 1 + i], needle[i])) return false;
    return true;
  };
  // Each step is checked against the room left before it is taken, so a step of any size ends
  // the walk instead of wrapping round.
  if (step > 0) {
    if (pos < 1) pos = 1;
    while (pos <= last) {
      if (matches(pos)) return pos;
      if (stride > static_cast<unsigned long>(last - pos)) break;
      pos += step;
    }
  } else {
    if (pos > last) {
      // Keep the stride: move down to the first position of the walk where needle fits.
      const unsigned long over = static_cast<unsigned long>(pos) - static_cast<unsigned long>(last);
      const unsigned long r = over % stride;
      if (r == 0) {
        pos = last;
      } else {
        if (stride - r >= static_cast<unsigned long>(last)) return 0;
        pos = last - static_cast<long>(stride - r);
      }
    }
    while (pos >= 1) {
      if (matches(pos)) return pos;
      if (stride >= static_cast<unsigned long>(pos)) break;
      pos -= static_cast<long>(stride);
    }
  }
  return 0;
}

bool exactEq(char a, char b) { return a == b; }
bool noCaseEq(char a, char b) { return a == b || upperChar(a) == upperChar(b); }

// After an equal common part of n bytes: the shorter text counts as padded with blanks, so the
// longer one's first non-blank byte decides (a tab or other control byte sorts before the blank),
// as in the table keys.
int comparePadded(std::string_view a, std::string_view b, std::size_t n) {
  const bool aLonger = a.size() > b.size();
  for (char c : (aLonger ? a : b).substr(n))
    if (c != ' ') return (uc(c) < uc(' ')) == aLonger ? -1 : 1;
  return 0;
}

}  // namespace

int compareClipped(std::string_view a, std::string_view b) {
  a = clipView(a);
  b = clipView(b);
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return uc(a[i]) < uc(b[i]) ? -1 : 1;
  return comparePadded(a, b, n);
}

int compareNoCase(std::string_view a, std::string_view b) {
  a = clipView(a);
  b = clipView(b);
  const auto& up = caseTables().up;
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = up[uc(a[i])], y = up[uc(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  return comparePadded(a, b, n);
}

bool equalNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) == 0; }

std::string clip(std::string_view s) { return std::string(clipView(s)); }

std::string left(std::string_view s) { return left(s, s.size()); }

std::string left(std::string_view s, std::size_t len) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return pad(s.substr(i), len);
}

std::string right(std::string_view s) { return right(s, s.size()); }

std::string right(std::string_view s, std::size_t len) {
  std::string_view c = clipView(s);
  if (c.size() >= len) return std::string(c.substr(c.size() - len));
  std::string out(len - c.size(), ' ');
  out.append(c);
  return out;
}

std::string trim(std::string_view s) {
  s = clipView(s);
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return std::string(s.substr(i));
}

std::string pad(std::string_view s, std::size_t len, char fill) {
  if (s.size() >= len) return std::string(s.substr(0, len));
  std::string out(s);
  out.append(len - s.size(), fill);
  return out;
}

std::string all(std::string_view pattern, std::size_t len) {
  if (pattern.empty()) pattern = " ";
  std::string out;
  out.reserve(len);
  while (out.size() < len) out.append(pattern.substr(0, std::min(pattern.size(), len - out.size())));
  return out;
}

std::string sub(std::string_view s, long start, long len) {
  const long n = static_cast<long>(s.size());
  if (start < 0) start = n + start + 1;   // -1 is the last byte
  if (start < 1) start = 1;
  if (start > n || len <= 0) return {};
  const long avail = n - start + 1;
  return std::string(s.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(std::min(len, avail))));
}

long instringPosition(std::string_view needle, std::string_view hay, long step, long start) {
  return search(needle, hay, step, start, exactEq);
}

long instring(std::string_view needle, std::string_view hay, long step, long start) {
  const long pos = search(needle, hay, step, start, exactEq);
  if (pos == 0) return 0;
  const unsigned long stride = step == 0 ? 1 : strideOf(step);
  return static_cast<long>(static_cast<unsigned long>(pos - 1) / stride + 1);
}

long instringNoCase(std::string_view needle, std::string_view hay, long step, long start) {
  return search(needle, hay, step, start, noCaseEq);
}

char upperChar(char c) { return static_cast<char>(caseTables().up[uc(c)]); }
char lowerChar(char c) { return static_cast<char>(caseTables().low[uc(c)]); }

std::string upper(std::string_view s) {
  const auto& t = caseTables().up;
  std::string out(s);
  for (char& c : out) c = static_cast<char>(t[uc(c)]);
  return out;
}

std::string lower(std::string_view s) {
  const auto& t = caseTables().low;
  std::string out(s);
  for (char& c : out) c = static_cast<char>(t[uc(c)]);
  return out;
}

bool isUpperChar(char c) { return caseTables().low[uc(c)] != uc(c); }
bool isLowerChar(char c) { return caseTables().up[uc(c)] != uc(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isAlpha(char c) {
  const unsigned char u = uc(c);
  if (isUpperChar(c) || isLowerChar(c)) return true;
  return u == 0xDF || u == 0xAA || u == 0xBA || u == 0xB5 || u == 0x83;   // ß ª º µ ƒ
}

std::string capitalize(std::string_view s) {
  std::string out(s);
  bool startOfWord = true;
  for (char& c : out) {
    if (isAlpha(c)) {
      c = startOfWord ? upperChar(c) : lowerChar(c);
      startOfWord = false;
    } else {
      startOfWord = c != '\'';   // "O'NEIL" -> "O'neil", "JEAN-LUC" -> "Jean-Luc"
    }
  }
  return out;
}

bool numeric(std::string_view s) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  bool digit = false, point = false;
  for (; i < n; ++i) {
    if (isDigit(s[i])) {
      digit = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (upperChar(s[i]) != upperChar(prefix[i])) return false;
  return true;
}

std::string replaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (true) {
    std::size_t j = s.find(from, i);
    if (j == std::string_view::npos) break;
    out.append(s.substr(i, j - i));
    out.append(to);
    i = j + from.size();
  }
  out.append(s.substr(i));
  return out;
}

std::string removeChars(std::string_view s, std::string_view chars) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (chars.find(c) == std::string_view::npos) out += c;
  return out;
}

std::string keepDigits(std::string_view s) {
  std::string out;
  for (char c : s)
    if (isDigit(c)) out += c;
  return out;
}

std::string toUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    const unsigned char c = uc(ch);
    if (c < 0x80) {
      out += ch;
    } else if (c < 0xA0) {
      const char32_t cp = kHigh[c - 0x80];
      putUtf8(out, cp ? cp : c);   // undefined bytes go to the C1 code point of the same number
    } else {
      putUtf8(out, c);
    }
  }
  return out;
}

std::string fromUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const unsigned char c = uc(s[i]);
    if (c < 0x80) {
      out += s[i++];
      continue;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1; cp = c & 0x1F; minimum = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2; cp = c & 0x0F; minimum = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3; cp = c & 0x07; minimum = 0x10000;
    } else {
      out += '?';   // a stray continuation byte or a byte that never starts a sequence
      ++i;
      continue;
    }
    bool ok = i + static_cast<std::size_t>(extra) < n;
    std::size_t k = 1;
    for (; ok && k <= static_cast<std::size_t>(extra); ++k) {
      const unsigned char d = uc(s[i + k]);
      if ((d & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += '?';   // malformed: this byte becomes "?", the next ones are read again
      ++i;
      continue;
    }
    const int b = fromUnicode(cp);
    out += b < 0 ? '?' : static_cast<char>(b);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace rt
