// The misc module's French amount in words (NUM2WORDSFRENCH), for checks printed in French: it takes
// the amount in DECIMALVARIABLE and leaves the words in REPORTFILTER.
//
//   DECIMALVARIABLE = rt::Decimal::fromString("1280.56");
//   NUM2WORDSFRENCH();   // REPORTFILTER: "Mille deux cent quatre-vingts et 56/100"
#pragma once

#include <string>

#include "platform/rt/decimal.h"

void NUM2WORDSFRENCH();

namespace suite {

// The whole units in French words (traditional spelling: "vingt et un", "soixante et onze",
// "quatre-vingts", "deux cents", "mille", "deux millions"), the first letter upper-cased, then " et "
// and the cents as two digits over 100 ("Cent et 05/100"); without whole units only the cents
// ("56/100"). A negative amount is written as its absolute value. More than 18 whole digits give
// "Too Many Digits (n)".
std::string frenchAmountWords(const rt::Decimal& amount);

}  // namespace suite
