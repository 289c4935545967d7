// Display pictures: parsing (once per picture text, cached), FORMAT and DEFORMAT.
#include "platform/rt/picture.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"

namespace rt {
namespace {

// ---------------------------------------------------------------------------------------------
// Small character helpers (ASCII rules are enough for pictures and the texts they read).

bool isDig(char c) { return c >= '0' && c <= '9'; }
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool isLetter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || u >= 0xC0;  // CP1252 accented letters
}
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimView(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && (isBlank(s.back()) || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

void appendInt(std::string& out, long long v, int width, char pad) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  int len = static_cast<int>(res.ptr - buf);
  for (int i = len; i < width; ++i) out.push_back(pad);
  out.append(buf, static_cast<std::size_t>(len));
}

// ---------------------------------------------------------------------------------------------
// The parsed form of a picture.

enum class Kind { Invalid, Number, Date, Time, Pattern, KeyIn, String };

struct Affix {
  enum Type : unsigned char { Currency, Minus, Paren } type;
  std::string text;  // Currency only
};

struct Parsed {
  Kind kind = Kind::Invalid;
  int width = 0;            // width of the result; 0 = depends on the value
  bool blankZero = false;   // "B"

  // @N
  std::vector<Affix> prefix, suffix;
  bool hasSign = false;     // any of "-", "(" ... ")"
  char fill = ' ';          // ' ', '0' or '*'
  char group = 0;           // grouping character, 0 = none
  char point = '.';         // decimal point character, 0 = implied ("v")
  int places = 0;

  // @D / @T
  int form = 0;             // 1..18 / 1..8
  bool leadZero = false;    // "0" after the letter
  char sep = 0;             // separator modifier, 0 = the layout's own

  // @P / @K: the template (for @K with escapes resolved; escaped positions are in `literal`)
  std::string mask;
  std::vector<bool> literal;
  int digitPositions = 0;
};

bool isPlacesChar(char c) { return c == '.' || c == '\'' || c == '`' || c == 'v' || c == 'V'; }

// Reads "~text~" at s[i] (s[i] == '~'); false when the closing "~" is missing.
bool readTilde(std::string_view s, std::size_t& i, std::string& text) {
  std::size_t end = s.find('~', i + 1);
  if (end == std::string_view::npos) return false;
  text.assign(s.substr(i + 1, end - i - 1));
  i = end + 1;
  return true;
}

bool parseNumberPicture(std::string_view s, Parsed& p) {
  std::size_t i = 0, n = s.size();
  bool leadParen = false;
  // Leading currency and sign, in the order written.
  while (i < n) {
    char c = s[i];
    if (c == '$') {
      p.prefix.push_back({Affix::Currency, "$"});
      ++i;
    } else if (c == '~') {
      std::string t;
      if (!readTilde(s, i, t)) return false;
      p.prefix.push_back({Affix::Currency, std::move(t)});
    } else if (c == '-') {
      p.prefix.push_back({Affix::Minus, {}});
      p.hasSign = true;
      ++i;
    } else if (c == '(') {
      p.prefix.push_back({Affix::Paren, {}});
      p.hasSign = leadParen = true;
      ++i;
    } else {
      break;
    }
  }
  // Fill.
  bool fillDropsGrouping = false;
  if (i < n && s[i] == '0' && i + 1 < n && isDig(s[i + 1])) {
    p.fill = '0';
    fillDropsGrouping = true;
    ++i;
  } else if (i < n && s[i] == '_') {
    fillDropsGrouping = true;
    ++i;
  } else if (i < n && s[i] == '*') {
    p.fill = '*';
    ++i;
  }
  // Size.
  int size = 0;
  bool hasSize = false;
  while (i < n && isDig(s[i])) {
    size = size * 10 + (s[i] - '0');
    if (size > 4096) return false;
    hasSize = true;
    ++i;
  }
  // Grouping.
  char group = 0;
  bool groupGiven = false;
  if (hasSize && i < n) {
    char c = s[i];
    char next = i + 1 < n ? s[i + 1] : '\0';
    if (c == '.' && !isDig(next)) {
      group = '.', groupGiven = true, ++i;
    } else if (c == '_') {
      ++i;  // leading blanks spelled after the size ("@n-14_.2", "@n13_"): the usual grouping stays
    } else if (c == '-' && isPlacesChar(next)) {
      group = '-', groupGiven = true, ++i;
    }
  }
  // Places.
  if (i < n && isPlacesChar(s[i]) && (i + 1 >= n || isDig(s[i + 1]) || s[i] != '.')) {
    char c = s[i++];
    p.point = (c == '.') ? '.' : (c == 'v' || c == 'V') ? '\0' : ',';
    int places = 0;
    while (i < n && isDig(s[i])) {
      places = places * 10 + (s[i] - '0');
      if (places > 64) return false;
      ++i;
    }
    p.places = places;
  }
  // Trailing sign, currency, blank-when-zero.
  while (i < n) {
    char c = s[i];
    if (c == '-') {
      p.suffix.push_back({Affix::Minus, {}});
      p.hasSign = true;
      ++i;
    } else if (c == ')') {
      p.suffix.push_back({Affix::Paren, {}});
      p.hasSign = true;
      ++i;
    } else if (c == '$') {
      p.suffix.push_back({Affix::Currency, "$"});
      ++i;
    } else if (c == '~') {
      std::string t;
      if (!readTilde(s, i, t)) return false;
      p.suffix.push_back({Affix::Currency, std::move(t)});
    } else if ((c == 'b' || c == 'B') && !p.blankZero) {
      p.blankZero = true;
      ++i;
    } else {
      return false;
    }
  }
  // A "(" without its ")" still closes the value; a ")" alone opens it too.
  bool closeParen = false, openParen = leadParen;
  for (const Affix& a : p.suffix) closeParen = closeParen || a.type == Affix::Paren;
  if (openParen && !closeParen) p.suffix.push_back({Affix::Paren, {}});
  if (closeParen && !openParen) p.prefix.push_back({Affix::Paren, {}});

  if (!hasSize && p.places == 0 && p.prefix.empty() && p.suffix.empty() && p.fill == ' ' &&
      !fillDropsGrouping && !p.blankZero)
    return false;  // "@n" alone says nothing
  p.group = groupGiven ? group : (fillDropsGrouping ? 0 : ',');
  if (p.point == ',' && p.group == ',') p.group = '.';  // a comma decimal point groups with periods
  // Grouping needs room for a grouped thousand ("1,000") in the integer positions: a narrower
  // picture has none, so "@n4" holds four digits (a year prints "2026").
  if (p.group && size > 0) {
    int fixed = p.places > 0 ? p.places + (p.point ? 1 : 0) : 0;
    for (const Affix& a : p.prefix) fixed += a.type == Affix::Currency ? static_cast<int>(a.text.size()) : 1;
    for (const Affix& a : p.suffix) fixed += a.type == Affix::Currency ? static_cast<int>(a.text.size()) : 1;
    if (size - fixed < 5) p.group = 0;
  }
  p.width = size;
  p.kind = Kind::Number;
  return true;
}

constexpr int kDateWidth[19] = {0, 8, 10, 11, 18, 8, 10, 9, 11, 8, 10, 6, 8, 5, 7, 5, 7, 10, 29};
constexpr int kTimeWidth[9] = {0, 5, 4, 7, 8, 6, 10, 8, 11};

bool isSepChar(char c) { return c == '.' || c == '\'' || c == '`' || c == '-' || c == '_'; }
char sepOf(char c) { return c == '_' ? ' ' : (c == '\'' || c == '`') ? ',' : c; }

// @Dn / @Tn: [0] digits [separator] [< or > range] [B]
bool parseDateTimePicture(std::string_view s, Parsed& p, bool isDate) {
  std::size_t i = 0, n = s.size();
  if (i < n && s[i] == '0' && i + 1 < n && isDig(s[i + 1])) {
    p.leadZero = true;
    ++i;
  }
  int form = 0;
  bool any = false;
  while (i < n && isDig(s[i]) && form < 100) {
    form = form * 10 + (s[i] - '0');
    any = true;
    ++i;
  }
  if (!any || form < 1 || form > (isDate ? 18 : 8)) return false;
  if (i < n && isSepChar(s[i])) p.sep = sepOf(s[i++]);
  if (i < n && (s[i] == '<' || s[i] == '>')) {  // two-digit year direction and range: entry only
    ++i;
    while (i < n && isDig(s[i])) ++i;
  }
  if (i < n && (s[i] == 'b' || s[i] == 'B')) {
    p.blankZero = true;
    ++i;
  }
  if (i != n) return false;
  p.form = form;
  p.kind = isDate ? Kind::Date : Kind::Time;
  p.width = isDate ? kDateWidth[form] : kTimeWidth[form];
  return true;
}

// @P...P[B] and @K...K[B]: the template runs to the closing letter.
bool parseTemplatePicture(std::string_view s, Parsed& p, char letter) {
  std::size_t close = std::string_view::npos;
  for (std::size_t j = s.size(); j-- > 0;) {
    if (lowerAscii(s[j]) == letter) {
      std::string_view rest = s.substr(j + 1);
      if (rest.empty() || (rest.size() == 1 && lowerAscii(rest[0]) == 'b')) close = j;
      break;
    }
  }
  if (close == std::string_view::npos || close == 0) return false;
  p.blankZero = close + 1 < s.size();
  std::string_view body = s.substr(0, close);
  for (std::size_t j = 0; j < body.size(); ++j) {
    char c = body[j];
    bool lit;
    if (letter == 'k' && c == '\\' && j + 1 < body.size()) {
      c = body[++j];
      lit = true;
    } else if (letter == 'p') {
      lit = !(c == '#' || c == '<');
    } else {
      lit = !(c == '#' || c == '<' || c == '@' || c == '^' || c == '_' || c == '?');
    }
    p.mask.push_back(c);
    p.literal.push_back(lit);
    if (!lit) ++p.digitPositions;
  }
  if (p.digitPositions == 0) return false;
  p.width = static_cast<int>(p.mask.size());
  p.kind = letter == 'p' ? Kind::Pattern : Kind::KeyIn;
  return true;
}

Parsed parsePicture(std::string_view pic) {
  Parsed p;
  std::string_view s = trimView(pic);
  if (!s.empty() && s.front() == '@') s.remove_prefix(1);
  if (s.empty()) return p;
  char letter = lowerAscii(s.front());
  std::string_view rest = s.substr(1);
  Parsed q;
  bool ok = false;
  switch (letter) {
    case 'n': ok = parseNumberPicture(rest, q); break;
    case 'd': ok = parseDateTimePicture(rest, q, true); break;
    case 't': ok = parseDateTimePicture(rest, q, false); break;
    case 'p': ok = parseTemplatePicture(rest, q, 'p'); break;
    case 'k': ok = parseTemplatePicture(rest, q, 'k'); break;
    case 's': {
      int w = 0;
      bool any = false;
      std::size_t i = 0;
      while (i < rest.size() && isDig(rest[i]) && w <= 1000000) {
        w = w * 10 + (rest[i] - '0');
        any = true;
        ++i;
      }
      if (any && i == rest.size() && w > 0) {
        q.kind = Kind::String;
        q.width = w;
        ok = true;
      }
      break;
    }
    default: break;
  }
  return ok ? q : p;
}

// ---------------------------------------------------------------------------------------------
// The cache of parsed pictures: process-wide, never shrinks (entries stay valid for the life of
// the process), with a few most recent entries per thread in front of it so that a report
// formatting column after column takes no lock.

struct SvHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

constexpr std::size_t kCacheLimit = 8192;

const Parsed& lookup(std::string_view pic, Parsed& scratch) {
  struct Recent {
    std::string key;
    const Parsed* parsed = nullptr;
  };
  thread_local std::array<Recent, 8> recent;
  thread_local unsigned nextSlot = 0;
  for (const Recent& r : recent)
    if (r.parsed && r.key == pic) return *r.parsed;

  static std::shared_mutex mutex;
  static std::unordered_map<std::string, std::unique_ptr<const Parsed>, SvHash, std::equal_to<>> map;
  const Parsed* found = nullptr;
  {
    std::shared_lock lock(mutex);
    auto it = map.find(pic);
    if (it != map.end()) found = it->second.get();
  }
  if (!found) {
    auto parsed = std::make_unique<const Parsed>(parsePicture(pic));
    std::unique_lock lock(mutex);
    auto it = map.find(pic);
    if (it != map.end()) {
      found = it->second.get();
    } else if (map.size() < kCacheLimit) {
      found = parsed.get();
      map.emplace(std::string(pic), std::move(parsed));
    } else {
      scratch = *parsed;  // cache full: parse for this call only
      return scratch;
    }
  }
  Recent& slot = recent[nextSlot++ % recent.size()];
  slot.key.assign(pic);
  slot.parsed = found;
  return *found;
}

// ---------------------------------------------------------------------------------------------
// Numbers.

std::string blanks(int width) { return std::string(static_cast<std::size_t>(width > 0 ? width : 0), ' '); }
std::string overflow(const Parsed& p) { return std::string(static_cast<std::size_t>(p.width > 0 ? p.width : 1), '#'); }

// intDigits: the integer part without sign or leading zeros ("0" for none); fracDigits: at most
// p.places digits (padded with zeros here).
std::string formatNumberParts(const Parsed& p, bool neg, std::string_view intDigits,
                              std::string_view fracDigits) {
  bool zero = intDigits == "0" && fracDigits.find_first_not_of('0') == std::string_view::npos;
  if (zero) neg = false;
  if (zero && p.blankZero) return blanks(p.width);
  if (!p.hasSign) neg = false;

  std::size_t prefixLen = 0, suffixLen = 0;
  for (const Affix& a : p.prefix)
    prefixLen += a.type == Affix::Currency ? a.text.size() : (neg ? 1 : 0);
  for (const Affix& a : p.suffix) suffixLen += a.type == Affix::Currency ? a.text.size() : 1;

  bool dropLeadingZero = false;
  std::size_t nInt = intDigits.size();
  std::size_t groups = p.group ? (nInt - 1) / 3 : 0;
  std::size_t fracLen = p.places > 0 ? static_cast<std::size_t>(p.places) + (p.point ? 1 : 0) : 0;
  std::size_t bodyLen = nInt + groups + fracLen;
  std::size_t total = prefixLen + bodyLen + suffixLen;
  std::size_t width = static_cast<std::size_t>(p.width);
  if (width > 0 && total > width && intDigits == "0" && p.places > 0) {
    dropLeadingZero = true;
    --bodyLen;
    --total;
  }
  if (width > 0 && total > width) return overflow(p);

  std::string out;
  out.reserve(width > total ? width : total);
  std::size_t pad = width > total ? width - total : 0;
  if (p.fill == ' ') out.append(pad, ' ');
  for (const Affix& a : p.prefix) {
    if (a.type == Affix::Currency) out += a.text;
    else if (neg) out.push_back(a.type == Affix::Minus ? '-' : '(');
  }
  if (p.fill != ' ') out.append(pad, p.fill);
  if (!dropLeadingZero) {
    for (std::size_t k = 0; k < nInt; ++k) {
      if (k > 0 && groups > 0 && (nInt - k) % 3 == 0) out.push_back(p.group);
      out.push_back(intDigits[k]);
    }
  }
  if (p.places > 0) {
    if (p.point) out.push_back(p.point);
    std::size_t have = fracDigits.size() < static_cast<std::size_t>(p.places) ? fracDigits.size()
                                                                             : static_cast<std::size_t>(p.places);
    out.append(fracDigits.substr(0, have));
    out.append(static_cast<std::size_t>(p.places) - have, '0');
  }
  for (const Affix& a : p.suffix) {
    if (a.type == Affix::Currency) out += a.text;
    else out.push_back(!neg ? ' ' : (a.type == Affix::Minus ? '-' : ')'));
  }
  return out;
}

std::string formatNumber(const Parsed& p, const Decimal& v) {
  if (v.overflowed()) return overflow(p);
  int places = p.places < Decimal::kMaxPlaces ? p.places : Decimal::kMaxPlaces;
  Decimal r = v.round(places);
  std::string text = r.toString(places);
  std::string_view t = text;
  bool neg = !t.empty() && t.front() == '-';
  if (neg) t.remove_prefix(1);
  std::size_t dot = t.find('.');
  std::string_view ip = t.substr(0, dot);
  std::string_view fp = dot == std::string_view::npos ? std::string_view() : t.substr(dot + 1);
  if (ip.empty()) ip = "0";
  return formatNumberParts(p, neg, ip, fp);
}

std::string formatNumber(const Parsed& p, long long v) {
  unsigned long long mag = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, mag);
  return formatNumberParts(p, v < 0, std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), {});
}

// ---------------------------------------------------------------------------------------------
// Dates and times.

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kMonthAbbrev[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr const char* kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

std::string formatDate(const Parsed& p, long long d) {
  if (d <= 0 || d > 100000000LL) return blanks(p.width);
  long y = 0;
  int m = 0, day = 0;
  civilOf(static_cast<long>(d), y, m, day);
  char slash = p.sep ? p.sep : '/';
  char first = p.leadZero ? '0' : ' ';
  long yy = y % 100;
  std::string out;
  out.reserve(static_cast<std::size_t>(p.width));
  auto two = [&](long v, char pad) { appendInt(out, v, 2, pad); };
  auto four = [&](long v) { appendInt(out, v, 4, '0'); };
  switch (p.form) {
    case 1: two(m, first); out += slash; two(day, '0'); out += slash; two(yy, '0'); break;
    case 2: two(m, first); out += slash; two(day, '0'); out += slash; four(y); break;
    case 3: out += kMonthAbbrev[m - 1]; out += ' '; two(day, '0'); out += ','; four(y); break;
    case 4: out += kMonthNames[m - 1]; out += ' '; appendInt(out, day, 0, ' '); out += ", "; four(y); break;
    case 5: two(day, first); out += slash; two(m, '0'); out += slash; two(yy, '0'); break;
    case 6: two(day, first); out += slash; two(m, '0'); out += slash; four(y); break;
    case 7: case 8: {
      char s = p.sep ? p.sep : ' ';
      two(day, first); out += s; out += kMonthAbbrev[m - 1]; out += s;
      if (p.form == 7) two(yy, '0'); else four(y);
      break;
    }
    case 9: two(yy, '0'); out += slash; two(m, '0'); out += slash; two(day, '0'); break;
    case 10: four(y); out += slash; two(m, '0'); out += slash; two(day, '0'); break;
    case 11: two(yy, '0'); two(m, '0'); two(day, '0'); break;
    case 12: four(y); two(m, '0'); two(day, '0'); break;
    case 13: two(m, first); out += slash; two(yy, '0'); break;
    case 14: two(m, first); out += slash; four(y); break;
    case 15: two(yy, '0'); out += slash; two(m, '0'); break;
    case 16: four(y); out += slash; two(m, '0'); break;
    case 17:
      appendInt(out, m, p.leadZero ? 2 : 0, '0'); out += slash;
      appendInt(out, day, p.leadZero ? 2 : 0, '0'); out += slash; four(y);
      break;
    case 18:
      out += kWeekdayNames[weekday(static_cast<long>(d))]; out += ", "; out += kMonthNames[m - 1]; out += ' ';
      appendInt(out, day, 0, ' '); out += ", "; four(y);
      break;
    default: break;
  }
  return out;
}

std::string formatTime(const Parsed& p, long long t) {
  if (t <= 0 || t > 2000000000LL) return blanks(p.width);
  long long h = t - 1;
  long long hours = h / 360000, minutes = (h / 6000) % 60, seconds = (h / 100) % 60;
  char colon = p.sep ? p.sep : ':';
  char first = p.leadZero ? '0' : ' ';
  long long h12 = hours % 24;
  const char* ampm = h12 < 12 ? "AM" : "PM";
  h12 %= 12;
  if (h12 == 0) h12 = 12;
  std::string out;
  out.reserve(static_cast<std::size_t>(p.width));
  switch (p.form) {
    case 1: appendInt(out, hours, 2, first); out += colon; appendInt(out, minutes, 2, '0'); break;
    case 2: appendInt(out, hours, 2, '0'); appendInt(out, minutes, 2, '0'); break;
    case 3: appendInt(out, h12, 2, first); out += colon; appendInt(out, minutes, 2, '0'); out += ampm; break;
    case 4:
      appendInt(out, hours, 2, first); out += colon; appendInt(out, minutes, 2, '0'); out += colon;
      appendInt(out, seconds, 2, '0');
      break;
    case 5: appendInt(out, hours, 2, '0'); appendInt(out, minutes, 2, '0'); appendInt(out, seconds, 2, '0'); break;
    case 6:
      appendInt(out, h12, 2, first); out += colon; appendInt(out, minutes, 2, '0'); out += colon;
      appendInt(out, seconds, 2, '0'); out += ampm;
      break;
    case 7: appendInt(out, h12, p.leadZero ? 2 : 0, '0'); out += colon; appendInt(out, minutes, 2, '0');
      out += ' '; out += ampm; break;
    case 8:
      appendInt(out, h12, p.leadZero ? 2 : 0, '0'); out += colon; appendInt(out, minutes, 2, '0'); out += colon;
      appendInt(out, seconds, 2, '0'); out += ' '; out += ampm;
      break;
    default: break;
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Patterns and key-in templates.

std::string formatPattern(const Parsed& p, std::string_view digits) {
  // digits: the integer part of the absolute value, without leading zeros ("0" for zero).
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  if (digits == "0" && p.blankZero) return blanks(p.width);
  if (digits.size() > static_cast<std::size_t>(p.digitPositions)) return overflow(p);
  std::size_t lead = static_cast<std::size_t>(p.digitPositions) - digits.size();
  std::size_t taken = 0;
  bool leading = true;
  std::string out;
  out.reserve(p.mask.size());
  for (std::size_t j = 0; j < p.mask.size(); ++j) {
    if (p.literal[j]) {
      out.push_back(p.mask[j]);
      continue;
    }
    char d = taken < lead ? '0' : digits[taken - lead];
    ++taken;
    if (d != '0') leading = false;
    // A "<" shows a blank while the number has not started; the last position always shows.
    if (p.mask[j] == '<' && leading && d == '0' && taken < static_cast<std::size_t>(p.digitPositions)) {
      out.push_back(' ');
    } else {
      out.push_back(d);
      leading = false;
    }
  }
  return out;
}

std::string formatKeyIn(const Parsed& p, std::string_view text) {
  if (p.blankZero && trimView(text).empty()) return blanks(p.width);
  std::string out;
  out.reserve(p.mask.size());
  std::size_t j = 0;
  for (std::size_t k = 0; k < p.mask.size(); ++k) {
    char m = p.mask[k];
    if (p.literal[k]) {
      if (j < text.size() && text[j] == m) ++j;  // the text already holds the literal
      out.push_back(m);
      continue;
    }
    char c = j < text.size() ? text[j++] : ' ';
    if (m == '^') c = upperAscii(c);
    else if (m == '_') c = lowerAscii(c);
    out.push_back(c);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Text taken as a number: leading blanks, sign, digits, point, digits; the rest is ignored.

Decimal leadingNumber(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::size_t digitsStart = i;
  while (i < s.size() && isDig(s[i])) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDig(s[i])) ++i;
  }
  Decimal out;
  if (i == digitsStart || !Decimal::parse(s.substr(0, i), out)) return Decimal();
  return out;
}

std::string plainText(const Decimal& v) { return v.toString(); }

std::string fitString(std::string_view text, int width) {
  std::string out(text.substr(0, static_cast<std::size_t>(width)));
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

// ---------------------------------------------------------------------------------------------
// Reading numbers, dates and times back.

bool readNumber(std::string_view text, const Parsed& p, Decimal& out) {
  std::string_view s = trimView(text);
  if (s.empty()) {
    out = Decimal();
    return true;
  }
  bool neg = false, signSeen = false;
  bool changed = true;
  while (changed && !s.empty()) {
    changed = false;
    auto takeSign = [&](bool isNeg) {
      if (signSeen) return false;
      signSeen = true;
      neg = isNeg;
      return true;
    };
    char f = s.front(), b = s.back();
    if (f == '-' || f == '+') {
      if (!takeSign(f == '-')) return false;
      s.remove_prefix(1), changed = true;
    } else if (f == '(' && b == ')' && s.size() >= 2) {
      if (!takeSign(true)) return false;
      s.remove_prefix(1), s.remove_suffix(1), changed = true;
    } else if (b == '-' && s.size() >= 2) {
      if (!takeSign(true)) return false;
      s.remove_suffix(1), changed = true;
    } else if (f == '$') {
      s.remove_prefix(1), changed = true;
    } else {
      for (const auto* list : {&p.prefix, &p.suffix}) {
        for (const Affix& a : *list) {
          if (a.type != Affix::Currency || a.text.empty()) continue;
          std::string_view c = trimView(a.text);
          if (c.empty()) continue;
          if (s.size() >= c.size() && equalNoCase(s.substr(0, c.size()), c)) {
            s.remove_prefix(c.size()), changed = true;
          } else if (s.size() >= c.size() && equalNoCase(s.substr(s.size() - c.size()), c)) {
            s.remove_suffix(c.size()), changed = true;
          }
        }
      }
      if (!changed && b == '$') s.remove_suffix(1), changed = true;
    }
    s = trimView(s);
  }
  while (!s.empty() && s.front() == '*') s.remove_prefix(1);

  char point = p.point ? p.point : '.';
  char group = p.group;
  std::string clean;
  clean.reserve(s.size() + 2);
  if (neg) clean.push_back('-');
  bool pointSeen = false, digitSeen = false;
  int sinceGroup = -1;  // digits since the last grouping character (-1: none seen yet)
  for (char c : s) {
    if (isDig(c)) {
      clean.push_back(c);
      digitSeen = true;
      if (sinceGroup >= 0) ++sinceGroup;
    } else if (c == point && !pointSeen) {
      if (sinceGroup >= 0 && sinceGroup != 3) return false;
      clean.push_back('.');
      pointSeen = true;
      sinceGroup = -1;
    } else if (!pointSeen && digitSeen && c != point &&
               (c == group || (c == ',' && point != ',') || (group == ' ' && c == ' '))) {
      // A grouping character stands between digits of the integer part, three digits apart, so
      // that "1234.56" read with a comma decimal point is refused instead of taken as 123456.
      if (sinceGroup >= 0 && sinceGroup != 3) return false;
      sinceGroup = 0;
    } else {
      return false;
    }
  }
  if (!digitSeen || (sinceGroup >= 0 && sinceGroup != 3)) return false;
  if (p.kind == Kind::Number && !p.point && p.places > 0 && !pointSeen) {
    // implied decimal point: the last `places` digits are the decimals
    std::size_t nd = clean.size() - (neg ? 1 : 0);
    std::size_t places = static_cast<std::size_t>(p.places);
    if (nd <= places) clean.insert(neg ? 1 : 0, std::string(places - nd + 1, '0'));
    clean.insert(clean.size() - places, 1, '.');
  }
  Decimal v;
  if (!Decimal::parse(clean, v)) return false;
  out = v;
  return true;
}

// Which parts a date layout shows, in order: 'm' month, 'd' day, 'y' year.
std::string_view dateOrder(int form) {
  switch (form) {
    case 5: case 6: case 7: case 8: return "dmy";
    case 9: case 10: case 11: case 12: return "ymd";
    case 13: case 14: return "my";
    case 15: case 16: return "ym";
    default: return "mdy";
  }
}

int monthFromName(std::string_view word) {
  if (word.size() < 3) return 0;
  for (int m = 0; m < 12; ++m) {
    std::string_view name = kMonthNames[m];
    if (word.size() <= name.size() && equalNoCase(word, name.substr(0, word.size()))) return m + 1;
  }
  return 0;
}

bool isWeekdayName(std::string_view word) {
  if (word.size() < 3) return false;
  for (const char* w : kWeekdayNames) {
    std::string_view name = w;
    if (word.size() <= name.size() && equalNoCase(word, name.substr(0, word.size()))) return true;
  }
  return false;
}

bool toLong(std::string_view digits, long& v) {
  if (digits.empty() || digits.size() > 9) return false;
  auto res = std::from_chars(digits.data(), digits.data() + digits.size(), v);
  return res.ec == std::errc() && res.ptr == digits.data() + digits.size();
}

bool readDate(std::string_view text, const Parsed& p, long& out) {
  std::string_view s = trimView(text);
  if (s.empty()) {
    out = 0;
    return true;
  }
  std::array<std::string_view, 4> nums;
  int nNums = 0, month = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (isDig(c)) {
      std::size_t j = i;
      while (j < s.size() && isDig(s[j])) ++j;
      if (nNums == 4) return false;
      nums[static_cast<std::size_t>(nNums++)] = s.substr(i, j - i);
      i = j;
    } else if (isLetter(c)) {
      std::size_t j = i;
      while (j < s.size() && isLetter(s[j])) ++j;
      std::string_view word = s.substr(i, j - i);
      int m = monthFromName(word);
      if (m && !month) month = m;
      else if (!isWeekdayName(word)) return false;
      i = j;
    } else if (c == '/' || c == '-' || c == '.' || c == ',' || c == ' ' || c == '_' || c == '\'' || c == '`' ||
               c == '\t') {
      ++i;
    } else {
      return false;
    }
  }
  std::string_view order = dateOrder(p.form);
  std::string_view numOrder = order;
  std::string noMonth;
  if (month) {
    for (char c : order)
      if (c != 'm') noMonth.push_back(c);
    numOrder = noMonth;
  }
  long parts[3] = {0, 0, 0};  // m, d, y
  bool haveYear = false;
  auto slot = [](char c) { return c == 'm' ? 0 : c == 'd' ? 1 : 2; };
  if (nNums == 1 && !month && nums[0].size() > 2) {
    // Packed digits: split by the layout's field widths (a four-digit year when the length says so).
    std::string_view d = nums[0];
    std::size_t fields = order.size();
    std::size_t yearLen = d.size() - 2 * (fields - 1);
    if (yearLen != 2 && yearLen != 4) return false;
    std::size_t pos = 0;
    for (char c : order) {
      std::size_t len = c == 'y' ? yearLen : 2;
      long v = 0;
      if (!toLong(d.substr(pos, len), v)) return false;
      parts[slot(c)] = v;
      pos += len;
    }
    haveYear = true;
  } else {
    std::size_t want = numOrder.size();
    if (static_cast<std::size_t>(nNums) == want) {
      for (std::size_t k = 0; k < want; ++k) {
        long v = 0;
        if (!toLong(nums[k], v)) return false;
        parts[slot(numOrder[k])] = v;
      }
      haveYear = true;
    } else if (static_cast<std::size_t>(nNums) + 1 == want && order.size() == 3 && order.back() == 'y') {
      // month and day alone: the current year
      for (std::size_t k = 0; k + 1 < want; ++k) {
        long v = 0;
        if (!toLong(nums[k], v)) return false;
        parts[slot(numOrder[k])] = v;
      }
    } else {
      return false;
    }
  }
  if (month) parts[0] = month;
  if (order.find('d') == std::string_view::npos) parts[1] = 1;
  long m = parts[0], d = parts[1], y = parts[2];
  if (!haveYear) y = year(today());
  if (m < 1 || m > 12 || d < 1 || d > 31) return false;
  if (!(y >= 0 && y <= 99) && !(y >= 1801 && y <= 9999)) return false;
  long first = date(m, 1, y);  // settles a two-digit year
  if (first <= 0) return false;
  if (d > daysInMonth(static_cast<int>(m), year(first))) return false;
  out = first + d - 1;
  return true;
}

bool readTime(std::string_view text, long& out) {
  std::string_view s = trimView(text);
  if (s.empty()) {
    out = 0;
    return true;
  }
  int half = 0;  // 1 AM, 2 PM
  {
    std::string_view t = s;
    if (t.size() >= 2 && (t.back() == 'm' || t.back() == 'M')) t.remove_suffix(1);
    if (!t.empty() && (t.back() == 'a' || t.back() == 'A' || t.back() == 'p' || t.back() == 'P')) {
      half = (t.back() == 'a' || t.back() == 'A') ? 1 : 2;
      t.remove_suffix(1);
      s = trimView(t);
    }
  }
  std::array<std::string_view, 4> nums;
  int n = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (isDig(c)) {
      std::size_t j = i;
      while (j < s.size() && isDig(s[j])) ++j;
      if (n == 4) return false;
      nums[static_cast<std::size_t>(n++)] = s.substr(i, j - i);
      i = j;
    } else if (c == ':' || c == '.' || c == ',' || c == ' ' || c == '-' || c == '_' || c == '\'' || c == '`') {
      ++i;
    } else {
      return false;
    }
  }
  if (n == 0) return false;
  long h = 0, m = 0, sec = 0, hs = 0;
  if (n == 1 && nums[0].size() > 2) {
    std::string_view d = nums[0];
    if (d.size() > 6) return false;
    std::size_t hl = (d.size() == 3 || d.size() == 5) ? 1 : 2;
    if (!toLong(d.substr(0, hl), h) || !toLong(d.substr(hl, 2), m)) return false;
    if (d.size() > hl + 2 && !toLong(d.substr(hl + 2), sec)) return false;
  } else {
    long* dst[4] = {&h, &m, &sec, &hs};
    for (int k = 0; k < n; ++k) {
      if (k > 0 && nums[static_cast<std::size_t>(k)].size() > 2) return false;
      if (!toLong(nums[static_cast<std::size_t>(k)], *dst[k])) return false;
    }
    if (n == 4 && nums[3].size() == 1) hs *= 10;
  }
  if (m > 59 || sec > 59 || hs > 99) return false;
  if (half) {
    if (h < 1 || h > 12) return false;
    if (h == 12) h = 0;
    if (half == 2) h += 12;
  } else if (h > 23) {
    return false;
  }
  out = ((h * 60 + m) * 60 + sec) * 100 + hs + 1;
  return true;
}

std::string readPattern(std::string_view text, const Parsed& p) {
  std::string_view s = trimView(text);
  if (s.empty()) return {};
  std::string digits;
  digits.reserve(s.size());
  for (char c : s) {
    if (isDig(c)) {
      digits.push_back(c);
    } else if (!isBlank(c)) {
      bool isLiteral = false;
      for (std::size_t k = 0; k < p.mask.size() && !isLiteral; ++k) isLiteral = p.literal[k] && p.mask[k] == c;
      if (!isLiteral) return {};
    }
  }
  if (digits.empty() || digits.size() > static_cast<std::size_t>(p.digitPositions)) return {};
  return digits;
}

bool keyInAccepts(char m, char c) {
  switch (m) {
    case '#': return isDig(c);
    case '<': return isDig(c) || c == ' ';
    case '@': case '^': case '_': return isLetter(c) || c == ' ';
    default: return true;
  }
}

std::string readKeyIn(std::string_view text, const Parsed& p) {
  std::string out;
  out.reserve(p.mask.size());
  std::size_t j = 0;
  for (std::size_t k = 0; k < p.mask.size(); ++k) {
    char m = p.mask[k];
    if (p.literal[k]) {
      if (j < text.size() && text[j] == m) ++j;
      continue;
    }
    if (j >= text.size()) break;
    char c = text[j++];
    if (!keyInAccepts(m, c)) return {};
    out.push_back(c);
  }
  if (j < text.size() && !trimView(text.substr(j)).empty()) return {};
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string longText(long v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, static_cast<std::size_t>(res.ptr - buf));
}

std::string integerDigits(const Decimal& v) {
  std::string t = v.abs().trunc(0).toString(0);
  return t;
}

}  // namespace

// -------------------------------------------------------------------------------------------------
// Public entry points.

std::string format(const Decimal& value, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  switch (p.kind) {
    case Kind::Number: return formatNumber(p, value);
    case Kind::Date: return formatDate(p, value.toInt());
    case Kind::Time: return formatTime(p, value.toInt());
    case Kind::Pattern: return value.overflowed() ? overflow(p) : formatPattern(p, integerDigits(value));
    case Kind::KeyIn: return formatKeyIn(p, plainText(value));
    case Kind::String: return fitString(plainText(value), p.width);
    case Kind::Invalid: break;
  }
  return plainText(value);
}

std::string format(long long value, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  switch (p.kind) {
    case Kind::Number: return formatNumber(p, value);
    case Kind::Date: return formatDate(p, value);
    case Kind::Time: return formatTime(p, value);
    case Kind::Pattern: {
      unsigned long long mag =
          value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
      char buf[24];
      auto res = std::to_chars(buf, buf + sizeof buf, mag);
      return formatPattern(p, std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
    }
    case Kind::KeyIn: return formatKeyIn(p, longText(static_cast<long>(value)));
    case Kind::String: return fitString(Decimal(value).toString(), p.width);
    case Kind::Invalid: break;
  }
  return Decimal(value).toString();
}

std::string format(double value, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  if (!std::isfinite(value) || std::fabs(value) >= 1e31) {
    if (p.kind == Kind::Number || p.kind == Kind::Pattern) return overflow(p);
    if (p.kind == Kind::Date || p.kind == Kind::Time) return blanks(p.width);
    return std::isnan(value) ? "0" : std::string(value > 0 ? "#" : "-#");
  }
  switch (p.kind) {
    case Kind::Number: {
      int places = p.places < Decimal::kMaxPlaces ? p.places : Decimal::kMaxPlaces;
      return formatNumber(p, Decimal::fromDouble(value, places));
    }
    case Kind::Date: return formatDate(p, static_cast<long long>(value));
    case Kind::Time: return formatTime(p, static_cast<long long>(value));
    default: return format(Decimal::fromDouble(value), picture);
  }
}

std::string format(std::string_view text, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  switch (p.kind) {
    case Kind::String: return fitString(text, p.width);
    case Kind::KeyIn: return formatKeyIn(p, text);
    case Kind::Number: return formatNumber(p, leadingNumber(text));
    case Kind::Date: return formatDate(p, leadingNumber(text).toInt());
    case Kind::Time: return formatTime(p, leadingNumber(text).toInt());
    case Kind::Pattern: {
      Decimal v;
      std::string_view t = trimView(text);
      if (Decimal::parse(t, v)) return formatPattern(p, integerDigits(v));
      // Text that already carries the pattern's literals ("123-45-6789"): its digits.
      std::string digits;
      for (char c : t)
        if (isDig(c)) digits.push_back(c);
      if (digits.empty()) digits = "0";
      return formatPattern(p, digits);
    }
    case Kind::Invalid: break;
  }
  return std::string(text);
}

// A number that overflows its picture only because of its grouping prints without it.
std::string ungroupIfNeeded(std::string out, const Parsed& p, const std::function<std::string(const Parsed&)>& again) {
  if (p.kind != Kind::Number || !p.group || p.width <= 0 || out.empty() || out.front() != '#' ||
      out.find_first_not_of('#') != std::string::npos)
    return out;
  Parsed q = p;
  q.group = 0;
  return again(q);
}

std::string formatToFit(const Decimal& value, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  return ungroupIfNeeded(format(value, picture), p, [&](const Parsed& q) { return formatNumber(q, value); });
}

std::string formatToFit(long long value, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  return ungroupIfNeeded(format(value, picture), p, [&](const Parsed& q) { return formatNumber(q, value); });
}

std::string formatToFit(double value, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  if (p.kind != Kind::Number || !std::isfinite(value) || std::fabs(value) >= 1e31) return format(value, picture);
  int places = p.places < Decimal::kMaxPlaces ? p.places : Decimal::kMaxPlaces;
  return formatToFit(Decimal::fromDouble(value, places), picture);
}

std::string formatToFit(std::string_view text, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  if (p.kind != Kind::Number) return format(text, picture);
  return formatToFit(leadingNumber(text), picture);
}

std::string deformat(std::string_view text, std::string_view picture) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  switch (p.kind) {
    case Kind::Number: {
      Decimal v;
      return readNumber(text, p, v) ? v.toString() : std::string();
    }
    case Kind::Date: {
      long d = 0;
      return readDate(text, p, d) ? longText(d) : std::string();
    }
    case Kind::Time: {
      long t = 0;
      return readTime(text, t) ? longText(t) : std::string();
    }
    case Kind::Pattern: return readPattern(text, p);
    case Kind::KeyIn: return readKeyIn(text, p);
    case Kind::String:
    case Kind::Invalid: break;
  }
  return std::string(text);
}

bool parseNumber(std::string_view text, std::string_view picture, Decimal& out) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  Parsed plain;  // a picture that is not numeric reads plain numbers
  plain.kind = Kind::Number;
  plain.group = ',';
  return readNumber(text, p.kind == Kind::Number ? p : plain, out);
}

bool parseDate(std::string_view text, std::string_view picture, long& dayCount) {
  Parsed scratch;
  const Parsed& p = lookup(picture, scratch);
  Parsed d1;
  d1.kind = Kind::Date;
  d1.form = 1;
  return readDate(text, p.kind == Kind::Date ? p : d1, dayCount);
}

bool parseTime(std::string_view text, std::string_view /*picture*/, long& timeCount) {
  return readTime(text, timeCount);
}

PictureKind pictureKind(std::string_view picture) {
  Parsed scratch;
  switch (lookup(picture, scratch).kind) {
    case Kind::Number: return PictureKind::Number;
    case Kind::Date: return PictureKind::Date;
    case Kind::Time: return PictureKind::Time;
    case Kind::Pattern: return PictureKind::Pattern;
    case Kind::KeyIn: return PictureKind::KeyIn;
    case Kind::String: return PictureKind::String;
    case Kind::Invalid: break;
  }
  return PictureKind::Invalid;
}

int pictureWidth(std::string_view picture) {
  Parsed scratch;
  return lookup(picture, scratch).width;
}

}  // namespace rt
