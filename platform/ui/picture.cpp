// Screen formatting of use variables: the runtime's picture engine when it is built, else a plain
// pass-through (digits, sign and point kept for numbers).
#include <cctype>
#include <string>

#include "platform/ui/window.h"

#if __has_include("platform/rt/picture.h") && __has_include("platform/rt/decimal.h")
#include "platform/rt/decimal.h"
#include "platform/rt/picture.h"
#define CVN_UI_HAVE_PICTURES 1
#endif

namespace ui {

namespace {
bool isInteger(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  while (i < s.size() && s[i] == ' ') ++i;
  return digits > 0 && digits <= 18 && i == s.size();
}
}  // namespace

std::string formatValue(std::string_view plain, std::string_view picture, bool numeric) {
  if (picture.empty()) return std::string(plain);
#ifdef CVN_UI_HAVE_PICTURES
  if (numeric) {
    if (isInteger(plain)) return rt::format(static_cast<long long>(detail::toLongLong(plain)), picture);
    rt::Decimal d;
    if (rt::Decimal::parse(plain, d)) return rt::format(d, picture);
  }
  return rt::format(plain, picture);
#else
  (void)numeric;
  (void)isInteger;
  return std::string(plain);
#endif
}

#ifdef CVN_UI_HAVE_PICTURES
namespace {
// The places a number picture shows ("@n10.2": 2); the places marker follows the size digits, a
// leading "." is a grouping character.
int picturePlaces(std::string_view picture) {
  std::size_t dot = picture.find_last_of(".'`");
  int places = 0;
  if (dot != std::string_view::npos && dot > 2 && std::isdigit(static_cast<unsigned char>(picture[dot - 1])))
    for (std::size_t i = dot + 1; i < picture.size() && std::isdigit(static_cast<unsigned char>(picture[i])); ++i)
      places = places * 10 + (picture[i] - '0');
  return places;
}

// The largest number of the given sign (all nines at the picture's places) that a number picture
// shows without "#"s; false when it shows none (a picture without a sign shows no negative number).
bool pictureLimit(std::string_view picture, int places, bool negative, rt::Decimal& limit) {
  if (negative) {
    const std::string one = rt::format(rt::Decimal(-1), picture);
    if (one.find_first_of("-(") == std::string::npos) return false;
  }
  bool found = false;
  for (int whole = 0; whole + places <= rt::Decimal::kMaxDigits; ++whole) {
    if (whole == 0 && places == 0) continue;
    rt::Decimal d;
    if (!rt::Decimal::parse((negative ? "-" : "") + detail::nines(whole, places), d)) break;
    if (rt::format(d, picture).find('#') != std::string::npos) break;
    limit = d;
    found = true;
  }
  return found;
}
}  // namespace
#endif

bool numberOutOfRange(std::string_view screen, std::string_view picture, const Binding& var, std::string& value,
                      std::string& low, std::string& high, std::string_view takesLow, std::string_view takesHigh) {
#ifdef CVN_UI_HAVE_PICTURES
  if (pictureFamily(picture) != 'N') return false;
  rt::Decimal v;
  if (!rt::parseNumber(screen, picture, v)) return false;
  const int places = picturePlaces(picture);
  if (places <= rt::Decimal::kMaxPlaces && v.places() > places) v = v.round(places);
  // What the picture shows: a number wider than the entry would show as "#"s, a negative number
  // without its sign.
  rt::Decimal lo, hi;
  if (!pictureLimit(picture, places, false, hi)) hi = rt::Decimal(0);
  if (!pictureLimit(picture, places, true, lo)) lo = rt::Decimal(0);
  // What the variable holds: a record's decimal or whole-number field.
  std::string varLow, varHigh;
  rt::Decimal vl, vh;
  if (var.numeric() && var.bounds(varLow, varHigh) && rt::Decimal::parse(varLow, vl) && rt::Decimal::parse(varHigh, vh)) {
    if (vl > lo) lo = vl;
    if (vh < hi) hi = vh;
  }
  // What the program lets the entry take (a rate of at most 100 percent, a minimum not below 0).
  rt::Decimal tl, th;
  if (!takesLow.empty() && rt::Decimal::parse(takesLow, tl) && tl > lo) lo = tl;
  if (!takesHigh.empty() && rt::Decimal::parse(takesHigh, th) && th < hi) hi = th;
  if (v >= lo && v <= hi) return false;
  value = v.toString();
  low = lo.toString();
  high = hi.toString();
  return true;
#else
  (void)screen, (void)picture, (void)var, (void)value, (void)low, (void)high, (void)takesLow, (void)takesHigh;
  return false;
#endif
}

std::string readableNumber(std::string_view plain, std::string_view picture) {
  // a picture that leaves zero blank ("@n10.2b") still shows a limit of zero
  if (!picture.empty() && (picture.back() == 'b' || picture.back() == 'B')) picture.remove_suffix(1);
  const std::string shown = formatValue(plain, picture, true);
  const auto first = shown.find_first_not_of(' ');
  if (first == std::string::npos || shown.find('#') != std::string::npos) return std::string(plain);
  return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

std::string deformatValue(std::string_view screen, std::string_view picture, bool numeric) {
#ifdef CVN_UI_HAVE_PICTURES
  if (!picture.empty()) {
    std::string plain = rt::deformat(screen, picture);
    // a number typed with more places than the picture shows is stored as shown: rounded
    if (numeric && picture.size() > 2 && (picture[1] == 'n' || picture[1] == 'N')) {
      const int places = picturePlaces(picture);
      rt::Decimal d;
      if (places <= rt::Decimal::kMaxPlaces && rt::Decimal::parse(plain, d) && d.places() > places)
        plain = d.round(places).toString();
    }
    return plain;
  }
#else
  (void)picture;
#endif
  if (!numeric) return std::string(screen);
  std::string out;
  for (char c : screen)
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') out += c;
  return out;
}

bool screenHasFraction(std::string_view screen, std::string_view picture) {
#ifdef CVN_UI_HAVE_PICTURES
  rt::Decimal v;
  return pictureFamily(picture) == 'N' && rt::parseNumber(screen, picture, v) && v != v.round(0);
#else
  (void)screen;
  (void)picture;
  return false;
#endif
}

bool screenFinerThanPicture(std::string_view screen, std::string_view picture, int& places) {
#ifdef CVN_UI_HAVE_PICTURES
  rt::Decimal v;
  places = picturePlaces(picture);
  return pictureFamily(picture) == 'N' && places <= rt::Decimal::kMaxPlaces && rt::parseNumber(screen, picture, v) &&
         v != v.round(places);
#else
  (void)screen;
  (void)picture;
  places = 0;
  return false;
#endif
}

char pictureFamily(std::string_view picture) {
#ifdef CVN_UI_HAVE_PICTURES
  if (picture.empty()) return 0;
  switch (rt::pictureKind(picture)) {
    case rt::PictureKind::Number: return 'N';
    case rt::PictureKind::Date: return 'D';
    case rt::PictureKind::Time: return 'T';
    default: return 0;
  }
#else
  (void)picture;
  return 0;
#endif
}

bool screenReads(std::string_view screen, std::string_view picture) {
#ifdef CVN_UI_HAVE_PICTURES
  switch (pictureFamily(picture)) {
    case 'N': { rt::Decimal d; return rt::parseNumber(screen, picture, d); }
    case 'D': { long day = 0; return rt::parseDate(screen, picture, day); }
    case 'T': { long time = 0; return rt::parseTime(screen, picture, time); }
    default: return true;
  }
#else
  (void)screen;
  (void)picture;
  return true;
#endif
}

}  // namespace ui
