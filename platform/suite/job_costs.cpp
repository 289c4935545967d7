#include "platform/suite/job_costs.h"

#include <algorithm>
#include <utility>

namespace suite {

namespace {

std::string jobCostClip(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
  return std::string(s.substr(0, n));
}

}  // namespace

std::string JobCostRecordID(std::string_view job, std::string_view costCode, int codeLen) {
  auto fixed = [](std::string_view s, std::size_t n) {
    std::string out(s.substr(0, std::min(n, s.size())));
    out.resize(n, ' ');
    return out;
  };
  const std::size_t n = static_cast<std::size_t>(std::max(0, codeLen));
  const std::string_view rest = costCode.size() > n ? costCode.substr(n) : std::string_view{};
  return fixed(job, 10) + fixed(costCode.substr(0, std::min(n, costCode.size())), 10) + fixed(rest, 4);
}

std::string CompleteCostCode(std::string_view typed, int codeLen) {
  std::string s = jobCostClip(typed);
  const int len = static_cast<int>(s.size());
  if (s.empty() || codeLen <= 0) return s;
  if (len == codeLen) return s + "L";
  if (len == codeLen + 1) {
    static constexpr std::pair<char, char> kJobCostTypeLetters[] = {{'1', 'L'}, {'2', 'M'}, {'3', 'S'},
                                                                    {'.', 'E'}, {'6', 'G'}, {'9', 'B'}};
    for (const auto& [digit, letter] : kJobCostTypeLetters)
      if (s.back() == digit) {
        s.back() = letter;
        return s;
      }
    return s;
  }
  if (len < codeLen) {
    s.resize(static_cast<std::size_t>(codeLen), '0');
    return s + "L";
  }
  return s;
}

}  // namespace suite
