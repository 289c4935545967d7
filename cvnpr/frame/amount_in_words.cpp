/*
 * Turns an amount into the words of a check. AmountInWords cuts the whole dollars into groups of
 * three digits from the right, has AmountGroupInWords word each group with its scale, and then
 * adds the cents as a fraction. The word tables carry their blank in front, and the group function
 * moves it to the end so that groups can simply be joined.
 */
#include "cvnpr/frame/amount_in_words.h"

#include <array>

namespace cvnpr {

namespace {

constexpr std::array<std::string_view, 10> kDigits = {
    "", " One", " Two", " Three", " Four", " Five", " Six", " Seven", " Eight", " Nine"};
constexpr std::array<std::string_view, 10> kTeens = {
    " Ten", " Eleven", " Twelve", " Thirteen", " Fourteen",
    " Fifteen", " Sixteen", " Seventeen", " Eighteen", " Nineteen"};
constexpr std::array<std::string_view, 10> kTens = {
    "", "", " Twenty", " Thirty", " Forty", " Fifty", " Sixty", " Seventy", " Eighty", " Ninety"};
// Indexed by the position of a group, which starts at 1, so entry 0 is a filler and entry 1 is
// blank for the last three digits. Positions 1 to 7 cover the 21 digits of kWholeDigits.
constexpr std::array<std::string_view, 8> kScales = {
    "", "", " Thousand", " Million", " Billion", " Trillion", " Quadrillion", " Quintillion"};

constexpr int kWholeDigits = 21;  // decimal(23,2)

int digitAt(std::string_view group, std::size_t i) {
  if (i >= group.size()) return 0;
  const char c = group[i];
  return (c >= '0' && c <= '9') ? c - '0' : 0;
}

}  // namespace

std::string DigitWord(int digit) {
  if (digit < 0 || digit > 9) return {};
  return std::string(kDigits[static_cast<std::size_t>(digit)]);
}

std::string AmountGroupInWords(std::string_view group, int position) {
  // Digits are read from the left, so a short group must be padded first: "45" would count as four
  // hundred fifty.
  const int hundreds = digitAt(group, 0);
  const int lastTwo = digitAt(group, 1) * 10 + digitAt(group, 2);

  std::string words;
  if (lastTwo >= 10 && lastTwo <= 19) {
    words = kTeens[static_cast<std::size_t>(lastTwo - 10)];
  } else if (lastTwo >= 20) {
    words = std::string(kTens[static_cast<std::size_t>(lastTwo / 10)]) + DigitWord(lastTwo % 10);
  } else {
    words = DigitWord(lastTwo);
  }
  if (hundreds != 0) words = DigitWord(hundreds) + " Hundred" + words;
  if (!words.empty() && position >= 1 && position < static_cast<int>(kScales.size()))
    words += kScales[static_cast<std::size_t>(position)];
  // Left-justify: the leading blank moves to the end.
  if (!words.empty() && words.front() == ' ') words = words.substr(1) + ' ';
  return words;
}

std::string AmountInWords(const rt::Decimal& amount, bool addDollars) {
  const rt::Decimal value = amount.abs();
  const rt::Decimal whole = value.trunc(0);
  const std::string digits = whole.toString();
  if (digits.size() > static_cast<std::size_t>(kWholeDigits))
    return "Too Many Digits (" + std::to_string(digits.size()) + ") The limit is Decimal(23,2).";

  const std::string padded = std::string(kWholeDigits - digits.size(), '0') + digits;
  // Fractions of a cent are dropped, not rounded: 12.349 gives 34.
  const long long cents = ((value - whole) * 100).trunc(0).toInt();

  // Groups of three from the right, as long as they touch the significant digits (at least one).
  const int groups = static_cast<int>((digits.size() + 2) / 3);
  std::string words;
  for (int position = 1; position <= groups; ++position) {
    // For 1234 the second group starts at 21 - 6 = 15 and holds "001", giving "One Thousand ".
    const std::size_t start = static_cast<std::size_t>(kWholeDigits - 3 * position);
    words = AmountGroupInWords(std::string_view(padded).substr(start, 3), position) + words;
  }

  std::string result = words;
  // An amount below one dollar has no words and gets no "and ": 0.50 gives "50/100".
  if (words.find_first_not_of(' ') != std::string::npos) result += "and ";
  if (cents != 0) {
    const std::string c = std::to_string(cents);
    result += (c.size() < 2 ? std::string(2 - c.size(), ' ') : std::string()) + c;
  } else {
    result += "No";
  }
  result += "/100";
  if (addDollars) result += " Dollars";
  return result;
}

}  // namespace cvnpr
