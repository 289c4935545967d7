// Texts the employee form builds: the display name and an accrual rule in words.
#include <cstdio>

#include "cvnpr/employees/employee_form.h"
#include "platform/data/tables.h"

namespace cvnpr {
namespace {

std::string empTextNumber(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string empTextClip(const std::string& s) {
  std::size_t e = s.find_last_not_of(' ');
  return e == std::string::npos ? std::string() : s.substr(0, e + 1);
}

}  // namespace

void BuildEmployeeDisplayName() {
  std::string name;
  const std::string preferred = PRE.PreferredName.clip();
  if (!preferred.empty()) {
    name = preferred + " ";
  } else {
    name = PRE.FirstName.clip() + " ";
    const std::string middle = PRE.Middle.clip();
    const std::size_t first = middle.find_first_not_of(' ');
    if (first != std::string::npos) name += std::string(1, middle[first]) + ". ";
  }
  name += PRE.LastName.clip();
  if (!PRE.Suffix.clip().empty()) name = empTextClip(name) + ", " + PRE.Suffix.clip();
  PRE.FullName = name;
}

std::string DescribeAccrual(double rate, const std::string& base, double frequency, const std::string& interval) {
  if (rate == 0) return "No Accrual Defined";
  std::string text = empTextNumber(rate) + " " + empTextClip(base) + (rate > 1 ? "s" : "");
  if (frequency <= 1) text += " per " + empTextClip(interval);
  else text += " every " + empTextNumber(frequency) + " " + empTextClip(interval) + "s";
  return text.substr(0, 40);
}

}  // namespace cvnpr
