// Fixed strings and the runtime's string functions.
//
// Text in records and in memory is single-byte Windows-1252. Comparisons of fixed strings ignore
// trailing blanks, as the runtime's do. Positions are 1-based, as in the runtime.
#pragma once

#include <compare>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace rt {

// <0, 0, >0 comparing byte values (unsigned); trailing blanks of either side are ignored.
int compareClipped(std::string_view a, std::string_view b);
// The same without regard to letter case (Windows-1252 letters, accented ones too).
int compareNoCase(std::string_view a, std::string_view b);
bool equalNoCase(std::string_view a, std::string_view b);   // trailing blanks ignored

// string(N) inside a record: exactly N bytes, blank padded, trivially copyable. It starts blank, so a
// lone one (a form's variable) never shows what the memory held before.
template <std::size_t N>
struct FString {
  static_assert(N > 0);
  char bytes[N];

  FString() noexcept { std::memset(bytes, ' ', N); }

  static constexpr std::size_t size() { return N; }

  FString& operator=(std::string_view s) {
    std::size_t n = s.size() < N ? s.size() : N;
    if (n) std::memmove(bytes, s.data(), n);
    if (n < N) std::memset(bytes + n, ' ', N - n);
    return *this;
  }
  FString& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }
  FString& operator=(const std::string& s) { return *this = std::string_view(s); }
  template <std::size_t M>
  FString& operator=(const FString<M>& o) { return *this = o.view(); }

  void clear() { std::memset(bytes, ' ', N); }
  std::string_view view() const { return std::string_view(bytes, N); }   // all N bytes
  std::string clip() const {
    std::size_t n = N;
    while (n > 0 && bytes[n - 1] == ' ') --n;
    return std::string(bytes, n);
  }
  operator std::string() const { return clip(); }
  bool blank() const {
    for (std::size_t i = 0; i < N; ++i)
      if (bytes[i] != ' ') return false;
    return true;
  }
  char& operator[](std::size_t i) { return bytes[i]; }           // 0-based
  char operator[](std::size_t i) const { return bytes[i]; }

  friend bool operator==(const FString& a, std::string_view b) { return compareClipped(a.view(), b) == 0; }
  friend std::weak_ordering operator<=>(const FString& a, std::string_view b) {
    return compareClipped(a.view(), b) <=> 0;
  }
  template <std::size_t M>
  friend bool operator==(const FString& a, const FString<M>& b) { return compareClipped(a.view(), b.view()) == 0; }
  template <std::size_t M>
  friend std::weak_ordering operator<=>(const FString& a, const FString<M>& b) {
    return compareClipped(a.view(), b.view()) <=> 0;
  }
};

// A text of any length kept in memory, read and written as a fixed string is (clip, view, blank,
// comparisons ignoring trailing blanks) but never cut: the path globals (DATAPATH, PDFFILENAME ...)
// hold a folder or a file name whole, however long. It has no size(): a width is the field's that
// keeps the name, not the memory's.
struct PathString {
  std::string text;

  PathString() = default;
  PathString& operator=(std::string_view s) {
    text.assign(s.data(), s.size());
    return *this;
  }
  PathString& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }
  PathString& operator=(const std::string& s) { return *this = std::string_view(s); }
  template <std::size_t M>
  PathString& operator=(const FString<M>& o) { return *this = o.clip(); }

  void clear() { text.clear(); }
  std::string_view view() const { return text; }
  std::string clip() const {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
  }
  operator std::string() const { return clip(); }
  bool blank() const { return text.find_first_not_of(' ') == std::string::npos; }

  friend bool operator==(const PathString& a, std::string_view b) { return compareClipped(a.text, b) == 0; }
  friend std::weak_ordering operator<=>(const PathString& a, std::string_view b) {
    return compareClipped(a.text, b) <=> 0;
  }
  friend bool operator==(const PathString& a, const PathString& b) { return compareClipped(a.text, b.text) == 0; }
};

std::string clip(std::string_view);                 // remove trailing blanks
std::string left(std::string_view);                 // move leading blanks to the end (same length)
std::string left(std::string_view, std::size_t len);   // left-justified, padded or cut to len
std::string right(std::string_view);                // move trailing blanks to the front
std::string right(std::string_view, std::size_t len);  // right-justified in len (cut on the left)
std::string trim(std::string_view);                 // remove leading and trailing blanks
std::string pad(std::string_view, std::size_t len, char fill = ' ');  // cut or pad on the right to len
std::string all(std::string_view pattern, std::size_t len);   // ALL(): pattern repeated to len bytes

// SUB(s, start, len): 1-based. A negative start counts from the end (-1 = last byte), 0 is taken
// as 1; the length is cut at the end of s; a start past the end or a length <= 0 gives "".
std::string sub(std::string_view, long start, long len);

// INSTRING(needle, hay, step, start): tries the positions start, start+step, start+2*step ...
// (a negative step walks backward, from start toward 1) and reports the first one where needle
// occurs, or 0 when none does. Like the runtime, it returns the step number of that position
// counted from the start of hay, (position - 1) / |step| + 1: for a step of 1 or -1 that is the
// position itself; for a step of 3 over "JANFEBMAR..." it is the month number. A step of 0 is
// taken as 1; a start below 1 (forward) is taken as 1; an empty needle is never found.
long instring(std::string_view needle, std::string_view hay, long step = 1, long start = 1);
// The same search, returning the 1-based position itself (or 0) whatever the step.
long instringPosition(std::string_view needle, std::string_view hay, long step = 1, long start = 1);
// instringPosition comparing letters without regard to case.
long instringNoCase(std::string_view needle, std::string_view hay, long step = 1, long start = 1);

// Windows-1252 letter case (a-z, the accented letters, š/Š, œ/Œ, ž/Ž, ÿ/Ÿ); other bytes unchanged.
char upperChar(char c);
char lowerChar(char c);
std::string upper(std::string_view);
std::string lower(std::string_view);
std::string capitalize(std::string_view);   // first letter of each word upper, the rest lower
bool isAlpha(char c);                       // a Windows-1252 letter
bool isUpperChar(char c);
bool isLowerChar(char c);
bool isDigit(char c);

// The runtime's NUMERIC(): true when s (blanks around it allowed) is a number: an optional sign,
// digits with at most one decimal point, at least one digit. A blank string is not numeric.
bool numeric(std::string_view);

bool startsWith(std::string_view s, std::string_view prefix);
bool startsWithNoCase(std::string_view s, std::string_view prefix);
std::string replaceAll(std::string_view s, std::string_view from, std::string_view to);
std::string removeChars(std::string_view s, std::string_view chars);   // drop every byte found in chars
std::string keepDigits(std::string_view s);                            // only 0-9 remain

// Windows-1252 <-> UTF-8 for the whole code page. The five bytes the code page leaves undefined
// (81, 8D, 8F, 90, 9D) map to the same-numbered C1 code points and back, so every byte string
// round-trips. fromUtf8 turns a character the code page cannot hold, and each byte of a malformed
// sequence, into "?"; the rest of the text is kept.
std::string toUtf8(std::string_view cp1252);
std::string fromUtf8(std::string_view utf8);

}  // namespace rt
