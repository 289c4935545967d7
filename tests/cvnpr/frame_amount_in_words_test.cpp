#include "cvnpr/frame/amount_in_words.h"

#include <gtest/gtest.h>

namespace {

rt::Decimal dec(const char* text) {
  rt::Decimal d;
  EXPECT_TRUE(rt::Decimal::parse(text, d)) << text;
  return d;
}

}  // namespace

TEST(AmountInWords, WritesCheckAmounts) {
  struct Case {
    const char* amount;
    bool dollars;
    const char* words;
  } cases[] = {
      {"0.00", false, "No/100"},
      {"0.25", true, "25/100 Dollars"},                      // no words, so no "and"
      {"0.05", false, " 5/100"},
      {"1.00", false, "One and No/100"},
      {"13.00", false, "Thirteen and No/100"},
      {"15.05", true, "Fifteen and  5/100 Dollars"},         // a single cent digit after a blank
      {"19.99", false, "Nineteen and 99/100"},
      {"20.00", false, "Twenty and No/100"},
      {"45.10", false, "Forty Five and 10/100"},
      {"100.00", false, "One Hundred and No/100"},
      {"110.00", false, "One Hundred Ten and No/100"},
      {"999.99", true, "Nine Hundred Ninety Nine and 99/100 Dollars"},
      {"1001.01", false, "One Thousand One and  1/100"},
      {"1234.56", true, "One Thousand Two Hundred Thirty Four and 56/100 Dollars"},
      {"12000.00", false, "Twelve Thousand and No/100"},
      {"1000000.00", false, "One Million and No/100"},
      {"2000017.80", true, "Two Million Seventeen and 80/100 Dollars"},  // an all-zero group adds nothing
      {"3000000000.00", false, "Three Billion and No/100"},
      {"4000000000000.00", false, "Four Trillion and No/100"},
      {"5000000000000000.00", false, "Five Quadrillion and No/100"},
      {"999999999999999999999.99", true,
       "Nine Hundred Ninety Nine Quintillion Nine Hundred Ninety Nine Quadrillion Nine Hundred Ninety Nine "
       "Trillion Nine Hundred Ninety Nine Billion Nine Hundred Ninety Nine Million Nine Hundred Ninety Nine "
       "Thousand Nine Hundred Ninety Nine and 99/100 Dollars"},
      {"1000000000000000000000.00", false, "Too Many Digits (22) The limit is Decimal(23,2)."},
      {"1234567890123456789012345.00", true, "Too Many Digits (25) The limit is Decimal(23,2)."},
      {"12.349", false, "Twelve and 34/100"},  // cents are whole cents, the rest dropped
      {"-12.50", false, "Twelve and 50/100"},  // never a check amount: written as its size
  };
  for (const auto& c : cases) EXPECT_EQ(cvnpr::AmountInWords(dec(c.amount), c.dollars), c.words) << c.amount;
}

TEST(AmountInWords, GroupsAndDigits) {
  struct Case {
    const char* group;
    int position;
    const char* words;
  } cases[] = {
      {"000", 1, ""}, {"000", 3, ""}, {"001", 1, "One "}, {"010", 1, "Ten "}, {"011", 2, "Eleven Thousand "},
      {"045", 2, "Forty Five Thousand "}, {"090", 4, "Ninety Billion "}, {"100", 1, "One Hundred "},
      {"705", 3, "Seven Hundred Five Million "}, {"999", 7, "Nine Hundred Ninety Nine Quintillion "},
  };
  for (const auto& c : cases) EXPECT_EQ(cvnpr::AmountGroupInWords(c.group, c.position), c.words) << c.group;

  EXPECT_EQ(cvnpr::DigitWord(0), "");
  EXPECT_EQ(cvnpr::DigitWord(7), " Seven");
  EXPECT_EQ(cvnpr::DigitWord(10), "");
  EXPECT_EQ(cvnpr::DigitWord(-1), "");
}
