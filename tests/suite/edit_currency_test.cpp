#include "platform/suite/edit_currency.h"

#include <gtest/gtest.h>

TEST(EditCurrency, AmountsAsCurrencyText) {
  const std::pair<const char*, const char*> cases[] = {
      {"0", "$0.00"}, {"1234.5", "$1,234.50"}, {"-1234.5", "-$1,234.50"}, {"0.005", "$0.01"}, {"1000000", "$1,000,000.00"}};
  for (auto [in, out] : cases) {
    rt::Decimal d;
    ASSERT_TRUE(rt::Decimal::parse(in, d));
    EXPECT_EQ(EDITCURRENCY(d, "Amount", ""), out) << in;
  }
}

#include "platform/suite/letter_case.h"

// A stored letter case is answered for "000" and the field key, whatever the key's letter case.
TEST(LetterCase, StoredPerFieldKey) {
  EXPECT_EQ(GETCASE("000Test:Nothing"), "");
  EXPECT_EQ(GETCASE("CAPTest:Name"), "CAP");
  EXPECT_EQ(GETCASE("000TEST:NAME"), "CAP");
  EXPECT_EQ(GETCASE("UPRTest:Name"), "UPR");
  EXPECT_EQ(GETCASE("000Test:Name"), "UPR");
  EXPECT_EQ(GETCASE("XYZTest:Name"), "");
  EXPECT_EQ(GETCASE("000Test:Name"), "UPR");
}
