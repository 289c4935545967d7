// The health coverage module values, the encodings of coverage months and of lines 14 and 16, the
// year's code lists and the text rules of the printed forms.
#include <cstdio>

#include "cvnpr/health/health.h"

namespace cvnpr {

namespace {

const char* const kHealthMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

std::string health_digitsOf(std::string_view s) {
  std::string d;
  for (char c : s)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

}  // namespace

HealthModuleData& HealthModule() {
  static HealthModuleData data;
  return data;
}

bool CoverageMarks::any() const {
  if (allYear) return true;
  for (bool m : months)
    if (m) return true;
  return false;
}

CoverageMarks CoverageMarksOf(std::string_view code) {
  CoverageMarks m;
  const std::string c = rt::pad(code, 13);
  m.allYear = c[0] == 'X' || c[0] == 'x';
  for (std::size_t i = 0; i < 12; ++i) m.months[i] = c[i + 1] == 'X' || c[i + 1] == 'x';
  return m;
}

std::string CoverageChoiceOf(std::string_view code) {
  const std::string c = rt::clip(std::string(code));
  if (c == "X" || c == "x") return kCoveredAllYear;
  if (!rt::trim(c).empty()) return kCoveredPartOfYear;
  return kNoCoverage;
}

SeriesChoice SeriesChoiceOf(std::string_view stored) {
  SeriesChoice c;
  const std::string s = rt::pad(stored, 26);
  const std::string head = s.substr(0, 2);
  if (head == "No" || head == "  ") c.whole = kNoneAllYear;
  else if (head == "Di") c.whole = kDifferentByMonth;
  else c.whole = head + " all year";
  for (std::size_t m = 0; m < 12; ++m) c.months[m] = rt::clip(s.substr(2 + 2 * m, 2));
  return c;
}

std::string StoredSeries(char digit, const SeriesChoice& c) {
  if (!c.whole.empty() && c.whole[0] == digit) return c.whole.substr(0, 2);
  if (!c.whole.empty() && c.whole[0] == 'D') {
    std::string s = "Di";
    for (const std::string& m : c.months) s += rt::pad(m, 2);
    return s;
  }
  return "No";
}

// The last letter of a series in any year's instructions: line 14 runs to 1U (from 2020), line 16 to 2I.
// A code the reporting year does not know is refused when it is chosen.
inline char lastSeriesLetter(char digit) { return digit == '1' ? 'U' : 'I'; }

std::vector<std::string> SeriesWholeChoices(char digit) {
  std::vector<std::string> out = {kNoneAllYear, kDifferentByMonth};
  for (char l = 'A'; l <= lastSeriesLetter(digit); ++l) out.push_back(std::string(1, digit) + l + " all year");
  return out;
}

std::vector<std::string> SeriesMonthChoices(char digit) {
  std::vector<std::string> out = {""};
  for (char l = 'A'; l <= lastSeriesLetter(digit); ++l) out.push_back(std::string(1, digit) + l);
  return out;
}

bool HealthCodeKnown(int year, char digit, std::string_view code) {
  if (year < 2015 || code.size() != 2 || code[0] != digit) return false;
  const char l = code[1];
  if (l >= 'A' && l <= 'H') return true;
  if (l == 'I') return year == 2015;   // transition relief of 2015 only; reserved since
  if (digit == '1' && (l == 'J' || l == 'K')) return year >= 2016;
  if (digit == '1' && l >= 'L' && l <= 'U') return year >= 2020;
  return false;
}

std::vector<std::string> UnknownHealthCodes(int year, char digit, std::string_view stored) {
  std::vector<std::string> out;
  const std::string s = rt::pad(stored, 26);
  const std::string head = s.substr(0, 2);
  if (head == "No" || head == "  ") return out;
  if (head != "Di") {
    if (!HealthCodeKnown(year, digit, head)) out.push_back(head + " (all 12 months)");
    return out;
  }
  for (std::size_t m = 0; m < 12; ++m) {
    const std::string code = s.substr(2 + 2 * m, 2);
    if (rt::trim(code).empty()) continue;
    if (!HealthCodeKnown(year, digit, code)) out.push_back(code + " (" + kHealthMonthNames[m] + ")");
  }
  return out;
}

std::string CoverageSsnText(long ssn, bool mask) {
  if (ssn == 0) return {};
  char buf[16];
  const long n = ssn < 0 ? -ssn : ssn;
  std::snprintf(buf, sizeof buf, "%09ld", n % 1000000000L);
  std::string t = std::string(buf, 3) + "-" + std::string(buf + 3, 2) + "-" + std::string(buf + 5, 4);
  if (mask) t = "XXX-XX-" + t.substr(7);
  return t;
}

std::string DependentSsnText(std::string_view ssn, bool mask) {
  const std::string d = health_digitsOf(ssn);
  if (d.empty()) return {};
  long n = 0;
  for (char c : d.substr(d.size() > 9 ? d.size() - 9 : 0)) n = n * 10 + (c - '0');
  return CoverageSsnText(n, mask);
}

std::string CoverageStreetLine(std::string_view line1, std::string_view line2) {
  const std::string a = rt::clip(std::string(line1)), b = rt::clip(std::string(line2));
  return rt::trim(b).empty() ? a : a + ", " + b;
}

std::string CoverageCountryZip(std::string_view country, std::string_view zip) {
  const std::string c = rt::clip(std::string(country));
  return (rt::trim(c).empty() ? std::string("USA") : c) + "  " + rt::clip(std::string(zip));
}

}  // namespace cvnpr
