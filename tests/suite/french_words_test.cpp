#include "platform/suite/french_words.h"

#include <gtest/gtest.h>

#include "platform/data/globals.h"

// The French words of check amounts: the joining "et", the seventies and nineties, the plural "s" of
// "quatre-vingts" and "cents" (lost before "mille", kept before "millions"), and the cents.
TEST(FrenchWords, CheckAmounts) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.56", "56/100"},
      {"1", "Un et 00/100"},
      {"21.05", "Vingt et un et 05/100"},
      {"71", "Soixante et onze et 00/100"},
      {"77", "Soixante-dix-sept et 00/100"},
      {"80", "Quatre-vingts et 00/100"},
      {"81", "Quatre-vingt-un et 00/100"},
      {"91", "Quatre-vingt-onze et 00/100"},
      {"100", "Cent et 00/100"},
      {"200", "Deux cents et 00/100"},
      {"201", "Deux cent un et 00/100"},
      {"1000", "Mille et 00/100"},
      {"1280.56", "Mille deux cent quatre-vingts et 56/100"},
      {"80000", "Quatre-vingt mille et 00/100"},
      {"200000", "Deux cent mille et 00/100"},
      {"2000000", "Deux millions et 00/100"},
      {"200000000", "Deux cents millions et 00/100"},
      {"1000001", "Un million un et 00/100"},
      {"-12.5", "Douze et 50/100"},
      {"3000000000", "Trois milliards et 00/100"},
  };
  for (auto [in, out] : cases) {
    rt::Decimal d;
    ASSERT_TRUE(rt::Decimal::parse(in, d));
    EXPECT_EQ(suite::frenchAmountWords(d), out) << in;
  }
  rt::Decimal d;
  ASSERT_TRUE(rt::Decimal::parse("99.99", d));
  DECIMALVARIABLE = d;
  NUM2WORDSFRENCH();
  EXPECT_EQ(REPORTFILTER.clip(), "Quatre-vingt-dix-neuf et 99/100");
}
