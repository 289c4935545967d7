// Check amounts in words, as printed on a check's written-amount line:
// "One Thousand Two Hundred Thirty Four and 56/100 Dollars".
#pragma once

#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

namespace cvnpr {

// The whole dollars in words, "and ", the cents as a fraction of 100 ("No" for none, a single digit
// preceded by a blank), and " Dollars" when addDollars is set. At most 21 whole digits are written;
// an amount with more gives "Too Many Digits (n) The limit is Decimal(23,2).". Check amounts are not
// negative; a negative amount is written as its absolute value.
std::string AmountInWords(const rt::Decimal& amount, bool addDollars);

// The words of one group of three digits ("045") followed by the scale word of its position counted
// from the right (1 none, 2 Thousand, 3 Million ... 7 Quintillion), left-justified: a group with words
// ends in one blank ("Forty Five Thousand "); an all-zero group gives "".
std::string AmountGroupInWords(std::string_view group, int position);

// The word of a digit with its leading blank (" Seven"); "" for 0 and any other value.
std::string DigitWord(int digit);

}  // namespace cvnpr
