// The one reader of import files (see import_reader.h).
#include "cvnpr/exchange/import_reader.h"

#include <algorithm>
#include <cstdint>

#include "platform/data/globals.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

namespace cvnpr::exchange {

namespace {

bool ReaderBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' '; });
}

std::string_view ReaderTrim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool ReaderAllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long ReaderDigitsValue(std::string_view s) {
  long v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

// The clipped length of a line: trailing blanks do not count.
std::size_t ReaderClippedLength(std::string_view line) {
  std::size_t n = line.size();
  while (n > 0 && line[n - 1] == ' ') --n;
  return n;
}

}  // namespace

LineFormat LineFormatOf(std::string_view reportType) {
  if (!reportType.empty() && reportType[0] == 'T') return LineFormat::Tab;
  if (!reportType.empty() && reportType[0] == 'F') return LineFormat::Fixed;
  return LineFormat::Comma;
}

FieldList LoadFieldList(std::string_view text) {
  FieldList list;
  const std::size_t n = ReaderClippedLength(text) / 3;
  for (std::size_t i = 0; i < n; ++i) {
    FieldEntry e;
    e.code = text[3 * i];
    const std::string_view digits = text.substr(3 * i + 1, 2);
    e.length = ReaderAllDigits(digits) ? static_cast<int>(ReaderDigitsValue(digits)) : 0;
    list.push_back(e);
  }
  return list;
}

std::string StoreFieldList(const FieldList& list) {
  std::string text;
  for (const FieldEntry& e : list) {
    const int len = std::clamp(e.length, 0, 99);
    text += e.code;
    text += static_cast<char>('0' + len / 10);
    text += static_cast<char>('0' + len % 10);
  }
  return text;
}

std::string FieldListPart(std::string_view text, std::size_t from, std::size_t count) {
  std::string part;
  if (from >= 1 && from - 1 < text.size()) part = std::string(text.substr(from - 1, count));
  part.resize(count, ' ');
  return part;
}

// ---- cutting ----------------------------------------------------------------------------------------

CutLine CutImportLine(std::string_view line, LineFormat format, const FieldList& list) {
  CutLine cut;
  cut.fields.resize(list.size());
  const long L = static_cast<long>(ReaderClippedLength(line));
  const char delimiter = format == LineFormat::Tab ? '\t' : ',';
  auto at = [&](long pos) { return line[static_cast<std::size_t>(pos - 1)]; };   // 1-based
  auto findFrom = [&](char c, long from) -> long {
    for (long p = from; p <= L; ++p)
      if (at(p) == c) return p;
    return 0;
  };
  long start = 1;
  for (std::size_t i = 0; i < list.size(); ++i) {
    LineField& f = cut.fields[i];
    f.start = static_cast<int>(start);
    long end = 0;
    bool quotedDone = false;
    if (format == LineFormat::Fixed) {
      f.present = start <= L;
      if (start <= L) end = start + list[i].length;
    } else {
      f.present = start <= L + 1;
      if (!f.present && cut.missingFrom < 0) cut.missingFrom = static_cast<int>(i);
      if (start <= L) {
        if (format == LineFormat::Comma && at(start) == '"') {
          // A quoted field: up to the closing quote, a doubled quote standing for one quote; the
          // field ends at the next comma after the closing quote.
          std::string value;
          long p = start + 1;
          bool closed = false;
          while (p <= L) {
            if (at(p) == '"') {
              if (p + 1 <= L && at(p + 1) == '"') {
                value += '"';
                p += 2;
                continue;
              }
              closed = true;
              break;
            }
            value += at(p);
            ++p;
          }
          end = closed ? findFrom(',', p + 1) : 0;
          f.text = std::move(value);
          quotedDone = true;
        } else {
          end = findFrom(delimiter, start);
        }
      }
    }
    if (end == 0) end = L + 1;
    if (!quotedDone && start <= L) {
      const long last = std::min(end - 1, L);
      std::string_view raw = line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(last - start + 1));
      if (!raw.empty() && raw.front() == '"') {
        raw.remove_prefix(1);
        if (!raw.empty() && raw.back() == '"') raw.remove_suffix(1);
      }
      f.text = std::string(raw);
    }
    start = format == LineFormat::Fixed ? end : end + 1;
  }
  // What the layout leaves over.
  if (format == LineFormat::Fixed) {
    if (start <= L) cut.extra = std::string(line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(L - start + 1)));
  } else if (!list.empty() && start <= L) {
    const std::string_view rest = line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(L - start + 1));
    const bool onlyDelimiters =
        std::all_of(rest.begin(), rest.end(), [&](char c) { return c == delimiter || c == ' '; });
    if (!onlyDelimiters) cut.extra = std::string(rest);
  }
  return cut;
}

// ---- values -----------------------------------------------------------------------------------------

ValueStatus ReadNumber(std::string_view text, rt::Decimal& out) {
  out = rt::Decimal();
  std::string_view s = ReaderTrim(text);
  if (s.empty()) return ValueStatus::Blank;
  bool negative = false;
  auto takeSign = [&]() {
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
      negative = s.front() == '-';
      s.remove_prefix(1);
      s = ReaderTrim(s);
      return true;
    }
    return false;
  };
  const bool signFirst = takeSign();
  if (!s.empty() && s.front() == '$') {
    s.remove_prefix(1);
    s = ReaderTrim(s);
  }
  if (!signFirst) takeSign();
  if (!s.empty() && s.back() == '-' && !signFirst) {   // a trailing minus sign
    negative = true;
    s.remove_suffix(1);
    s = ReaderTrim(s);
  }
  // A comma groups thousands only: between digits, each group after it exactly three digits, all
  // before the decimal point ("1,234.50"). "8,5" or "12,50" (a decimal comma) is no number here.
  std::string plain;
  bool point = false, digits = false, grouped = false;
  int run = 0;   // digits since the last comma (or the start)
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      plain += c;
      digits = true;
      if (!point) ++run;
    } else if (c == '.' && !point) {
      if (grouped && run != 3) return ValueStatus::Invalid;
      plain += c;
      point = true;
    } else if (c == ',' && !point && digits && (grouped ? run == 3 : run <= 3)) {
      grouped = true;
      run = 0;
    } else {
      return ValueStatus::Invalid;
    }
  }
  if (!digits || (grouped && !point && run != 3)) return ValueStatus::Invalid;
  std::size_t significant = 0;
  for (char c : plain)
    if (c != '.') ++significant;
  if (significant > static_cast<std::size_t>(rt::Decimal::kMaxDigits)) return ValueStatus::Invalid;
  rt::Decimal v;
  if (!rt::Decimal::parse(plain, v)) return ValueStatus::Invalid;
  out = negative ? -v : v;
  return ValueStatus::Ok;
}

rt::Decimal ShiftDecimal(const rt::Decimal& value, int shift) {
  rt::Decimal v = value.round(2);
  for (int i = 0; i < std::min(shift, 40) && v != rt::Decimal(); ++i) v = v / rt::Decimal(10);
  if (shift > 40) v = rt::Decimal();
  return v.round(2);
}

ValueStatus ReadHours(std::string_view text, int shift, rt::Decimal& out) {
  out = rt::Decimal();
  const std::string_view s = ReaderTrim(text);
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) {
    rt::Decimal v;
    const ValueStatus st = ReadNumber(s, v);
    if (st == ValueStatus::Ok) out = ShiftDecimal(v, shift);
    return st;
  }
  const std::string_view h = ReaderTrim(s.substr(0, colon)), m = ReaderTrim(s.substr(colon + 1));
  if ((!h.empty() && !ReaderAllDigits(h)) || !ReaderAllDigits(m) || h.size() > 6) return ValueStatus::Invalid;
  const long minutes = m.size() > 2 ? 99 : ReaderDigitsValue(m);
  if (minutes > 59) return ValueStatus::Invalid;
  const rt::Decimal v = rt::Decimal(static_cast<int>(h.empty() ? 0 : ReaderDigitsValue(h))) +
                        rt::Decimal(static_cast<int>(minutes)) / rt::Decimal(60);
  out = ShiftDecimal(v, shift);
  return ValueStatus::Ok;
}

ValueStatus ReadClockTime(std::string_view text, long& time) {
  time = 0;
  std::string s(ReaderTrim(text));
  if (s.empty()) return ValueStatus::Blank;
  const long a = rt::instringNoCase("A", s), p = rt::instringNoCase("P", s);
  bool pm = false, am = false;
  if (a > 0) {
    s = s.substr(0, static_cast<std::size_t>(a - 1));
    am = true;
  } else if (p > 0) {
    s = s.substr(0, static_cast<std::size_t>(p - 1));
    pm = true;
  }
  const std::string_view t = ReaderTrim(s);
  long hours = 0, minutes = 0;
  const std::size_t colon = t.find(':');
  if (colon != std::string_view::npos) {
    const std::string_view h = ReaderTrim(t.substr(0, colon)), m = ReaderTrim(t.substr(colon + 1, 3));
    if (!ReaderAllDigits(h) || !ReaderAllDigits(m) || h.size() > 2 || m.size() != 2) return ValueStatus::Invalid;
    hours = ReaderDigitsValue(h);
    minutes = ReaderDigitsValue(m);
    const std::string_view after = ReaderTrim(t.substr(std::min(t.size(), colon + 1 + 3)));
    if (!after.empty()) return ValueStatus::Invalid;
  } else if (ReaderAllDigits(t) && t.size() <= 2) {
    hours = ReaderDigitsValue(t);
  } else if (ReaderAllDigits(t) && (t.size() == 3 || t.size() == 4)) {
    hours = ReaderDigitsValue(t.substr(0, t.size() - 2));
    minutes = ReaderDigitsValue(t.substr(t.size() - 2));
  } else {
    return ValueStatus::Invalid;
  }
  if ((am || pm) && (hours < 1 || hours > 12)) return ValueStatus::Invalid;
  if (pm && hours < 12) hours += 12;
  if (am && hours == 12) hours = 0;
  if (hours > 23 || minutes > 59) return ValueStatus::Invalid;
  time = rt::makeTime(static_cast<int>(hours), static_cast<int>(minutes));
  return ValueStatus::Ok;
}

const std::vector<std::string>& DateFormatTexts() {
  static const std::vector<std::string> formats = {"MM/DD/YY",   "MM-DD-YY",   "MMDDYY",   "MM/DD/YYYY", "MM-DD-YYYY",
                                                   "MMDDYYYY",   "DD/MM/YY",   "DD-MM-YY", "DDMMYY",     "DD/MM/YYYY",
                                                   "DD-MM-YYYY", "DDMMYYYY",   "YYYYMMDD"};
  return formats;
}

ValueStatus ReadImportDate(std::string_view text, std::string_view format, long& date) {
  date = 0;
  const std::string_view s = ReaderTrim(text);
  const std::string f = rt::clip(format);
  if (s.empty() || f.empty()) return ValueStatus::Blank;
  std::string_view first, second, year;
  bool dayFirst = false;
  if (f == "MM/DD/YY" || f == "MM/DD/YYYY" || f == "MM-DD-YY" || f == "MM-DD-YYYY" || f == "DD/MM/YY" ||
      f == "DD/MM/YYYY" || f == "DD-MM-YY" || f == "DD-MM-YYYY") {
    const char sep = f[2];
    dayFirst = f[0] == 'D';
    const std::size_t a = s.find(sep);
    const std::size_t b = a == std::string_view::npos ? a : s.find(sep, a + 1);
    if (b == std::string_view::npos) return ValueStatus::Invalid;
    first = s.substr(0, a);
    second = s.substr(a + 1, b - a - 1);
    year = s.substr(b + 1);
  } else if (f == "MMDDYY" || f == "MMDDYYYY" || f == "DDMMYY" || f == "DDMMYYYY") {
    dayFirst = f[0] == 'D';
    if (s.size() < 5) return ValueStatus::Invalid;
    first = s.substr(0, 2);
    second = s.substr(2, 2);
    year = s.substr(4);
  } else if (f == "YYYYMMDD") {
    if (s.size() != 8) return ValueStatus::Invalid;
    year = s.substr(0, 4);
    first = s.substr(4, 2);
    second = s.substr(6, 2);
  } else {
    return ValueStatus::Blank;
  }
  first = ReaderTrim(first);
  second = ReaderTrim(second);
  year = ReaderTrim(year);
  if (!ReaderAllDigits(first) || !ReaderAllDigits(second) || !ReaderAllDigits(year) || first.size() > 2 ||
      second.size() > 2 || year.size() > 4)
    return ValueStatus::Invalid;
  const long m = ReaderDigitsValue(dayFirst ? second : first);
  const long d = ReaderDigitsValue(dayFirst ? first : second);
  long y = ReaderDigitsValue(year);
  if (year.size() > 2 && y < 100) return ValueStatus::Invalid;   // "0016" is no year
  if (m < 1 || m > 12 || d < 1 || d > 31) return ValueStatus::Invalid;
  const long count = rt::date(m, d, y);
  if (count == 0 || rt::month(count) != m || rt::day(count) != d) return ValueStatus::Invalid;
  date = count;
  return ValueStatus::Ok;
}

std::string NormaliseCostCode(std::string_view text, int costCodeLen) {
  std::string code = rt::clip(text);
  const int k = costCodeLen;
  const int n = static_cast<int>(code.size());
  if (k <= 0 || n == 0) return code;
  if (n == k) return code + "L";
  if (n < k) {
    if (code.back() != 'L') return std::string(static_cast<std::size_t>(k - n), '0') + code + "L";
    return std::string(static_cast<std::size_t>(k + 1 - n), '0') + code;
  }
  return code;
}

// ---- the file ---------------------------------------------------------------------------------------

namespace {

void ReaderAppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string ReaderUtf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  auto unit = [&](std::size_t i) -> std::uint32_t {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    std::uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
      const std::uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      }
    }
    ReaderAppendUtf8(out, u);
  }
  return out;
}

bool ReaderValidUtf8(std::string_view s, bool& anyHigh) {
  anyHigh = false;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    anyHigh = true;
    const int n = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
    if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k)
      if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

}  // namespace

std::string LineFaultText(std::string_view line) {
  if (line.find('\r') != std::string_view::npos) return "Line holds a carriage return without a line feed";
  if (!LineIsText(line)) return "Line holds characters that are not text";
  return {};
}

std::string NoteTrailingTab(std::string error, std::string_view line, LineFormat format) {
  if (error.empty() || format == LineFormat::Tab) return error;
  std::size_t n = line.size();
  while (n > 0 && line[n - 1] == ' ') --n;
  if (n == 0 || line[n - 1] != '\t') return error;
  return "Line ends in a tab: " + error;
}

bool LineIsText(std::string_view line) {
  return std::none_of(line.begin(), line.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return (c < 0x20 && c != '\t') || c == 0x7F;
  });
}

bool DecodeImportText(std::string_view bytes, ImportFile& out) {
  out = ImportFile();
  if (bytes.empty()) {
    out.problem = "The import file is empty.";
    return false;
  }
  std::string text;
  auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
  if (starts("\xEF\xBB\xBF")) {
    out.encoding = "UTF-8";
    text = rt::fromUtf8(bytes.substr(3));
  } else if (starts("\xFF\xFE") || starts("\xFE\xFF")) {
    out.encoding = "UTF-16";
    text = rt::fromUtf8(ReaderUtf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE'));
  } else {
    const std::size_t nuls = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\0'));
    if (nuls > 0) {
      // UTF-16 without its mark: every other byte is zero in a text of Latin letters.
      std::size_t evenNul = 0, oddNul = 0;
      for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++(i % 2 == 0 ? evenNul : oddNul);
      const std::size_t half = bytes.size() / 2;
      if (bytes.size() % 2 == 0 && half > 0 && (oddNul * 10 >= half * 9 || evenNul * 10 >= half * 9) &&
          (oddNul == 0 || evenNul == 0)) {
        out.encoding = "UTF-16";
        text = rt::fromUtf8(ReaderUtf16ToUtf8(bytes, evenNul > oddNul));
      } else {
        out.problem = "The import file is not a text file.";
        return false;
      }
    } else {
      bool anyHigh = false;
      if (ReaderValidUtf8(bytes, anyHigh) && anyHigh) {
        out.encoding = "UTF-8";
        text = rt::fromUtf8(bytes);
      } else {
        out.encoding = "Windows-1252";
        text = std::string(bytes);
      }
    }
  }
  // Control characters other than tabs and line ends in more than a few places: not a text file.
  std::size_t controls = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != 0x1A) || c == 0x7F) ++controls;
  }
  if (controls * 20 > text.size() + 20) {
    out.problem = "The import file is not a text file.";
    return false;
  }
  // Lines that end in a carriage return alone (no line feed anywhere): the whole file would read as
  // one line, so say why instead of listing one strange line.
  if (text.find('\n') == std::string::npos) {
    const std::size_t cr = text.find('\r');
    if (cr != std::string::npos && text.find_first_not_of("\r\x1A", cr) != std::string::npos) {
      out.problem = kCarriageReturnOnly;
      return false;
    }
  }
  long number = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size();
    std::string_view line(text.data() + pos, nl - pos);
    ++number;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\x1A')) line.remove_suffix(1);
    if (!ReaderBlank(line)) out.lines.push_back({number, std::string(line)});
    pos = nl + 1;
  }
  if (out.lines.empty()) {
    out.problem = "The import file is empty.";
    return false;
  }
  return true;
}

std::string ImportWorkFile() { return rt::nativePath(rt::joinPath(DATAPATH.clip(), "Import.txt")); }

bool ReadImportFile(std::string_view source, ImportFile& out) {
  out = ImportFile();
  const std::string name = rt::clip(source);
  const std::string from = rt::nativePath(name);
  if (name.empty() || !rt::fileExists(from) || rt::isFolder(from)) {
    out.problem = "Import file not found: " + name;
    return false;
  }
  const std::string work = ImportWorkFile();
  rt::removeFile(work);
  if (!rt::copyOwnerOnlyFile(from, work)) {   // hours and amounts: the owner's only
    out.problem = "The import file could not be copied to " + work;
    return false;
  }
  std::string bytes;
  if (!rt::readFile(work, bytes)) {
    out.problem = "The import file could not be read: " + name;
    return false;
  }
  return DecodeImportText(bytes, out);
}

}  // namespace cvnpr::exchange
