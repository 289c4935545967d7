// The text of a report template made of pieces, in order: pages or bands that several reports print
// alike are written once as template text and pasted into each report's own text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace cvnpr {

inline std::string JoinedTemplateText(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view p : parts) text += p;
  return text;
}

}  // namespace cvnpr
