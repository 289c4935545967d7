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

std::string deformatValue(std::string_view screen, std::string_view picture, bool numeric) {
#ifdef CVN_UI_HAVE_PICTURES
  if (!picture.empty()) {
    std::string plain = rt::deformat(screen, picture);
    // a number typed with more places than the picture shows is stored as shown: rounded
    if (numeric && picture.size() > 2 && (picture[1] == 'n' || picture[1] == 'N')) {
      std::size_t dot = picture.find_last_of(".'`");
      int places = 0;
      // the places marker follows the size digits ("@n10.2"); a leading "." is a grouping character
      if (dot != std::string_view::npos && dot > 2 && std::isdigit(static_cast<unsigned char>(picture[dot - 1])))
        for (std::size_t i = dot + 1; i < picture.size() && std::isdigit(static_cast<unsigned char>(picture[i])); ++i)
          places = places * 10 + (picture[i] - '0');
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
