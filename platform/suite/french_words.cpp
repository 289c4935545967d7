#include "platform/suite/french_words.h"

#include <cctype>

#include "platform/data/globals.h"

namespace suite {
namespace {

const char* const kFrenchUnits[] = {"",       "un",       "deux",     "trois",    "quatre",    "cinq",     "six",
                                    "sept",   "huit",     "neuf",     "dix",      "onze",      "douze",    "treize",
                                    "quatorze", "quinze", "seize",    "dix-sept", "dix-huit",  "dix-neuf"};
const char* const kFrenchTens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

// 0 to 99 ("" for 0); eighty takes its "s" only when plural allows it and nothing follows.
std::string frenchBelowHundred(int n, bool plural) {
  if (n < 20) return kFrenchUnits[n];
  const int tens = n / 10, units = n % 10;
  if (tens == 7 || tens == 9) {
    const std::string head = tens == 7 ? "soixante" : "quatre-vingt";
    if (tens == 7 && units == 1) return head + " et onze";
    return head + "-" + kFrenchUnits[10 + units];
  }
  if (tens == 8) return units == 0 ? std::string(plural ? "quatre-vingts" : "quatre-vingt") : "quatre-vingt-" + std::string(kFrenchUnits[units]);
  const std::string head = kFrenchTens[tens];
  if (units == 0) return head;
  if (units == 1) return head + " et un";
  return head + "-" + kFrenchUnits[units];
}

// 0 to 999; "cents" and "quatre-vingts" lose their "s" before "mille".
std::string frenchBelowThousand(int n, bool plural) {
  const int hundreds = n / 100, rest = n % 100;
  std::string out;
  if (hundreds > 0) {
    out = hundreds == 1 ? "cent" : std::string(kFrenchUnits[hundreds]) + " cent";
    if (rest == 0) return hundreds > 1 && plural ? out + "s" : out;
    out += " ";
  }
  return out + frenchBelowHundred(rest, plural);
}

std::string frenchWhole(unsigned long long n) {
  std::string out;
  auto add = [&](const std::string& words) {
    if (words.empty()) return;
    if (!out.empty()) out += " ";
    out += words;
  };
  const unsigned long long billion = 1000000000ULL;
  if (n >= billion) {
    const unsigned long long b = n / billion;
    add(b == 1 ? std::string("un milliard") : frenchWhole(b) + " milliards");
    n %= billion;
  }
  if (n >= 1000000) {
    const int m = static_cast<int>(n / 1000000);
    add(m == 1 ? std::string("un million") : frenchBelowThousand(m, true) + " millions");
    n %= 1000000;
  }
  if (n >= 1000) {
    const int t = static_cast<int>(n / 1000);
    add(t == 1 ? std::string("mille") : frenchBelowThousand(t, false) + " mille");
    n %= 1000;
  }
  add(frenchBelowThousand(static_cast<int>(n), true));
  return out;
}

}  // namespace

std::string frenchAmountWords(const rt::Decimal& amount) {
  const std::string text = amount.abs().round(2).toString(2);
  const std::size_t dot = text.find('.');
  const std::string whole = text.substr(0, dot), cents = dot == std::string::npos ? "00" : text.substr(dot + 1, 2);
  if (whole.size() > 18) return "Too Many Digits (" + std::to_string(whole.size()) + ")";
  std::string words = frenchWhole(std::stoull(whole));
  if (words.empty()) return cents + "/100";
  words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
  return words + " et " + cents + "/100";
}

}  // namespace suite

void NUM2WORDSFRENCH() { REPORTFILTER = suite::frenchAmountWords(DECIMALVARIABLE.value()); }
