#include "platform/rt/fixed_width.h"

#include <algorithm>

#include "platform/rt/picture.h"

namespace rt {

FixedRecord::FixedRecord(int length) : text_(static_cast<std::size_t>(std::max(length, 0)), ' ') {}

void FixedRecord::place(int position, int width, std::string value, std::string_view name, FixedAlign align,
                        bool trimLeading) {
  fields_.push_back({position, width, std::string(name)});
  if (position < 1 || width <= 0) return;
  if (trimLeading) value.erase(0, value.find_first_not_of(' ') == std::string::npos ? value.size()
                                                                                      : value.find_first_not_of(' '));
  const auto w = static_cast<std::size_t>(width);
  if (value.size() > w) value = align == FixedAlign::Right ? value.substr(value.size() - w) : value.substr(0, w);
  if (value.size() < w) value = align == FixedAlign::Right ? std::string(w - value.size(), ' ') + value
                                                           : value + std::string(w - value.size(), ' ');
  const auto at = static_cast<std::size_t>(position - 1);
  if (at >= text_.size()) return;
  text_.replace(at, std::min(w, text_.size() - at), value, 0, std::min(w, text_.size() - at));
}

FixedRecord& FixedRecord::put(int position, int width, std::string_view text, std::string_view name,
                              FixedAlign align, bool trimLeading) {
  place(position, width, std::string(text), name, align, trimLeading);
  return *this;
}

FixedRecord& FixedRecord::put(int position, int width, const Decimal& value, std::string_view picture,
                              std::string_view name, FixedAlign align, bool trimLeading) {
  place(position, width, format(value, picture), name, align, trimLeading);
  return *this;
}

FixedRecord& FixedRecord::put(int position, int width, long long value, std::string_view picture,
                              std::string_view name, FixedAlign align, bool trimLeading) {
  place(position, width, format(value, picture), name, align, trimLeading);
  return *this;
}

FixedRecord& FixedRecord::blank(int position, int width, std::string_view name) {
  place(position, width, std::string(), name, FixedAlign::Left, false);
  return *this;
}

std::string FixedRecord::layoutProblem() const {
  std::vector<Field> f = fields_;
  std::stable_sort(f.begin(), f.end(), [](const Field& a, const Field& b) { return a.position < b.position; });
  auto named = [](const Field& x) {
    return "\"" + x.name + "\" at " + std::to_string(x.position) + " (width " + std::to_string(x.width) + ")";
  };
  int next = 1;
  for (const Field& x : f) {
    if (x.width <= 0) return named(x) + " has no width";
    if (x.position > next) return "positions " + std::to_string(next) + "-" + std::to_string(x.position - 1) +
                                  " hold no field (before " + named(x) + ")";
    if (x.position < next) return named(x) + " overlaps the field before it";
    next = x.position + x.width;
  }
  if (next - 1 > length()) return "the fields end at " + std::to_string(next - 1) + ", past the record's " +
                                  std::to_string(length()) + " characters";
  if (next - 1 < length()) return "positions " + std::to_string(next) + "-" + std::to_string(length()) + " hold no field";
  return {};
}

}  // namespace rt
