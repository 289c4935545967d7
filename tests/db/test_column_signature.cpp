// The column types both stores keep, and when a changed type converts the stored values.
#include <gtest/gtest.h>

#include "platform/db/column_signature.h"

TEST(ColumnSignature, TextOfEachDeclaredType) {
  using db::FieldType;
  const struct {
    db::FieldDesc f;
    const char* sig;
  } cases[] = {
      {{.name = "A", .size = 4, .type = FieldType::Long}, "long"},
      {{.name = "A", .size = 8, .type = FieldType::Decimal, .digits = 15, .places = 2}, "decimal(15,2)"},
      {{.name = "A", .size = 30, .type = FieldType::CString}, "cstring(30)"},
      {{.name = "A", .size = 10, .type = FieldType::String, .dim1 = 4, .dim2 = 2}, "string(10)[4][2]"},
      {{.name = "A", .size = 6, .type = FieldType::Filler}, "filler(6)"},
  };
  for (const auto& c : cases) EXPECT_EQ(db::columnSignature(c.f), c.sig);
}

TEST(ColumnSignature, ValuesConvertOnlyWhenTheirStoredFormChanges) {
  const struct {
    const char* from;
    const char* to;
    bool converts;
  } cases[] = {
      {"long", "ulong", false},                 // whole numbers all the same
      {"long", "decimal(9,0)", false},          // a decimal without places is stored as a whole number
      {"long", "decimal(9,2)", true},           // scaled by 100
      {"decimal(9,2)", "decimal(11,2)", false},
      {"decimal(9,2)", "decimal(9,3)", true},
      {"decimal(9,2)", "decimal(19,2)", true},  // to 16 bytes
      {"long", "real", true},
      {"string(10)", "cstring(20)", false},
      {"string(10)", "long", true},
      {"long", "long[3]", false},               // bytes kept as they are never convert
      {"filler(4)", "long", false},
  };
  for (const auto& c : cases) EXPECT_EQ(db::storedValuesChange(c.from, c.to), c.converts) << c.from << " -> " << c.to;
}
