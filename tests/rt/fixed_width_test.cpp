// Fixed-position records: placing, cutting and padding, and the layout check.
#include <gtest/gtest.h>

#include "platform/rt/fixed_width.h"

namespace {

TEST(FixedRecord, FieldsArePlacedCutAndPaddedAtTheirPositions) {
  rt::FixedRecord r(24);
  r.put(1, 4, "ABCDEF", "cut left")
      .put(5, 6, "  x", "trimmed", rt::FixedAlign::Left, true)
      .put(11, 4, "7", "right", rt::FixedAlign::Right)
      .put(15, 6, rt::Decimal::fromDouble(-2.5, 2), "@n-_6.2", "number")
      .put(21, 2, 3LL, "@n02", "zero filled")
      .blank(23, 2);
  EXPECT_EQ(r.str(), "ABCDx        7 -2.5003  ");
  EXPECT_EQ(r.layoutProblem(), "");
}

TEST(FixedRecord, TheLayoutCheckNamesGapsOverlapsAndFieldsPastTheEnd) {
  const struct {
    std::vector<std::pair<int, int>> fields;
    const char* problem;
  } cases[] = {
      {{{1, 4}, {6, 5}}, "positions 5-5 hold no field (before \"\" at 6 (width 5))"},
      {{{1, 6}, {6, 5}}, "\"\" at 6 (width 5) overlaps the field before it"},
      {{{1, 4}, {5, 7}}, "the fields end at 11, past the record's 10 characters"},
      {{{1, 4}, {5, 3}}, "positions 8-10 hold no field"},
      {{{5, 6}, {1, 4}}, ""},
  };
  for (const auto& c : cases) {
    rt::FixedRecord r(10);
    for (const auto& [p, w] : c.fields) r.blank(p, w);
    EXPECT_EQ(r.layoutProblem(), c.problem);
    EXPECT_EQ(r.length(), 10);
  }
}

}  // namespace
