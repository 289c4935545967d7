// Display pictures: FORMAT and DEFORMAT for every picture family, in one place shared by windows,
// reports, export lines and fixed-width files.
//
// A picture may be written with or without its leading "@" and in either letter case
// ("@n-19.2", "n-19.2", "N-19.2B" are the same picture). Each picture text is parsed once and the
// parsed form is kept in a small process-wide cache (thread-safe), so formatting many values with the
// same picture costs no parsing.
//
// Families and their grammar:
//
//   @N [currency] [sign] [fill] size [grouping] [places] [sign] [currency] [B]
//       currency  "$" or a literal "~text~", before the number or after it ("~%~" suffix)
//       sign      "-" leading or trailing minus; "(" ... ")" parentheses for negative values.
//                 Without a sign, negative values show without their sign (the runtime's rule).
//       fill      "0" leading zeros, "_" leading blanks, "*" leading asterisks; "0" and "_" also
//                 drop the grouping (unless a grouping character follows the size).
//       size      the total width of the result: digits, grouping, decimal point, sign, currency
//       grouping  after the size: "." periods, "-" hyphens; otherwise commas ("_" after the size
//                 spells the leading blanks and keeps the commas: "@n-14_.2" groups as "@n-14.2").
//                 A picture whose integer positions cannot hold "1,000" has no grouping: "@n4"
//                 holds four digits.
//       places    "." then the number of decimals; "'" or "`" the same with a comma as decimal
//                 point; "v" decimals without a point
//       B         blank (size blanks) when the value, rounded to the places, is zero
//     Values are rounded half away from zero to the places. A value that does not fit the width
//     even without the "0" before the decimal point (".012" in "@n4.3") shows as size "#"s.
//
//   @Dn [0] [separator] [<|> range] [B]   dates from day counts; n = 1..18 (a two-digit-year
//       direction and range are accepted and ignored: years read back follow date()'s window);
//       "0" after the "@D" ("@D01")
//       gives the first number of the layout a leading zero instead of a leading blank.
//       separator "." "'"(comma) "-" "_"(blank) replaces "/" (or the blank of @D7/@D8).
//       Day count 0 (or negative) gives blanks of the picture's width, with or without B.
//        1 mm/dd/yy   2 mm/dd/yyyy   3 MMM dd,yyyy   4 Month d, yyyy   5 dd/mm/yy   6 dd/mm/yyyy
//        7 dd MMM yy  8 dd MMM yyyy  9 yy/mm/dd     10 yyyy/mm/dd    11 yymmdd    12 yyyymmdd
//       13 mm/yy     14 mm/yyyy     15 yy/mm        16 yyyy/mm       17 m/d/yyyy  18 Weekday, Month d, yyyy
//
//   @Tn [0] [separator] [B]   times from time counts (hundredths since midnight + 1); n = 1..8
//        1 hh:mm   2 hhmm   3 hh:mmAM/PM   4 hh:mm:ss   5 hhmmss   6 hh:mm:ssAM/PM
//        7 h:mm AM/PM      8 h:mm:ss AM/PM
//       Time 0 gives blanks of the picture's width.
//
//   @P pattern P [B]    "#" a digit, "<" a digit shown blank while it is a leading zero, anything
//       else literal ("@p###-##-####p"). The integer part of the absolute value is placed right-aligned
//       into the digit positions; a value with more digits shows as "#"s. B: blank when zero.
//
//   @K pattern K [B]    key-in template: "#" digit, "<" digit (leading blank), "@" letter,
//       "^" letter shown in upper case, "_" letter shown in lower case, "?" any character,
//       "\x" the literal x, anything else literal. Text fills the positions in order.
//
//   @S n     text cut or padded with blanks to n characters.
//
// A picture that cannot be parsed formats the value as plain text (never throws).
#pragma once

#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

namespace rt {

// FORMAT(value, picture). Numbers through @N, dates through @D (the value is a day count), times
// through @T (the value is a time count), patterns through @P; @S gives the number's plain text.
std::string format(const Decimal& value, std::string_view picture);
std::string format(long long value, std::string_view picture);
// A double is taken at the picture's places (half away from zero); NaN and infinities overflow.
std::string format(double value, std::string_view picture);
// Text through @S and @K; through a numeric, date, time or pattern picture the text is first taken
// as a number (leading blanks, sign, digits, point; text that is not a number counts as 0). A
// pattern also takes text that already carries its literals ("123-45-6789") by its digits.
std::string format(std::string_view text, std::string_view picture);
inline std::string format(const char* text, std::string_view picture) {
  return format(std::string_view(text), picture);
}
inline std::string format(int value, std::string_view picture) {
  return format(static_cast<long long>(value), picture);
}
inline std::string format(long value, std::string_view picture) {
  return format(static_cast<long long>(value), picture);
}
inline std::string format(unsigned value, std::string_view picture) {
  return format(static_cast<long long>(value), picture);
}
inline std::string format(unsigned long value, std::string_view picture) {
  return format(Decimal(value), picture);
}
inline std::string format(unsigned long long value, std::string_view picture) {
  return format(Decimal(value), picture);
}

// FORMAT for a report column: a number that does not fit its picture with its grouping prints
// without it ("@n-10.2" of 1234567.5 gives "1234567.50"); only what does not fit either way shows as
// "#"s. Everything else as format().
std::string formatToFit(const Decimal& value, std::string_view picture);
std::string formatToFit(long long value, std::string_view picture);
std::string formatToFit(double value, std::string_view picture);
std::string formatToFit(std::string_view text, std::string_view picture);

// DEFORMAT(text, picture): the plain value behind a formatted text. Never throws.
//   @N  the number as plain text ("1234.5", "-12", "0"); blank text gives "0"
//   @D  the day count as text; blank text gives "0"
//   @T  the time count as text; blank text gives "0"
//   @P  the digits at the digit positions ("123456789"); blank text gives ""
//   @K  the characters at the template's positions, without its literals
//   @S  the text unchanged
// Text that does not read as a value of the picture gives "" (a caller that stores it into a
// number stores 0). Use the parse functions below to tell bad text from good.
std::string deformat(std::string_view text, std::string_view picture);

// Strict reading of entered text, for entry controls that must reject bad input. Each returns false
// (out untouched) when the text is not a value of the picture. Blank text reads as 0.
//   parseNumber: the picture's own decorations are accepted (currency, grouping, sign forms,
//     literals), as is plain text such as "-1234.5"; the result keeps the digits entered.
//   parseDate: numbers in the picture's order separated by any of "/-., " or packed ("031517",
//     "20170315"); month names or their first three letters where the picture shows them;
//     two-digit years follow date()'s window. The result is a valid day count.
//   parseTime: "h:mm", "h:mm:ss", "hhmm", "hhmmss", optional "AM"/"PM" ("a"/"p"), any of ":.," as
//     separator. The result is a time count.
bool parseNumber(std::string_view text, std::string_view picture, Decimal& out);
bool parseDate(std::string_view text, std::string_view picture, long& dayCount);
bool parseTime(std::string_view text, std::string_view picture, long& timeCount);

// What a parsed picture is, for callers that choose alignment or an editor by family.
enum class PictureKind { Invalid, Number, Date, Time, Pattern, KeyIn, String };
PictureKind pictureKind(std::string_view picture);
// The width of the picture's result (0 when it depends on the value, e.g. an invalid picture).
int pictureWidth(std::string_view picture);

}  // namespace rt
