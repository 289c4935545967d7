// Records of fixed positions, as the payroll service's transfer files, the state wage files and the
// W-2 file lay them out: every field has a 1-based position and a width, and the record is exactly its
// length.
//
//   rt::FixedRecord r(67);
//   r.put(1, 4, companyId, "company ID");                              // text, left-aligned, cut or padded
//   r.put(15, 10, rate, "@n_10.4", "rate");                            // a picture, right-aligned
//   r.put(13, 20, routing, "routing", rt::FixedAlign::Left, true);     // leading blanks dropped first
//   std::string line = r.str();
//
// The record keeps every field it was given (position, width, name), so a test can check that the
// fields of a layout tile the record: layoutProblem() names a gap, an overlap or a field past the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/decimal.h"

namespace rt {

enum class FixedAlign { Left, Right };

class FixedRecord {
 public:
  struct Field {
    int position = 0, width = 0;
    std::string name;
  };

  explicit FixedRecord(int length);

  // Text: leading blanks dropped when trimLeading, then cut to the width or padded with blanks after
  // it (Left) or before it (Right).
  FixedRecord& put(int position, int width, std::string_view text, std::string_view name = {},
                   FixedAlign align = FixedAlign::Left, bool trimLeading = false);
  // A number or a day count through a picture ("@n_9.3", "@n02", "@d01", "@p###-##-####p"), then placed
  // as text (Right unless told). A picture result wider than the field keeps its rightmost characters
  // when right-aligned and its leftmost when left-aligned.
  FixedRecord& put(int position, int width, const Decimal& value, std::string_view picture, std::string_view name,
                   FixedAlign align = FixedAlign::Right, bool trimLeading = false);
  FixedRecord& put(int position, int width, long long value, std::string_view picture, std::string_view name,
                   FixedAlign align = FixedAlign::Right, bool trimLeading = false);
  // Blanks (a filler the layout names).
  FixedRecord& blank(int position, int width, std::string_view name = {});

  const std::string& str() const { return text_; }
  int length() const { return static_cast<int>(text_.size()); }
  const std::vector<Field>& fields() const { return fields_; }
  // "" when the fields placed so far cover the record from position 1 to its length, each starting
  // right after the one before; otherwise the first gap, overlap or field past the end, in words.
  std::string layoutProblem() const;

 private:
  std::string text_;
  std::vector<Field> fields_;
  void place(int position, int width, std::string value, std::string_view name, FixedAlign align, bool trimLeading);
};

}  // namespace rt
