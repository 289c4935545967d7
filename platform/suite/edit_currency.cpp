#include "platform/suite/edit_currency.h"

#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

std::string EDITCURRENCY(const rt::Decimal& amount, std::string_view kind, std::string_view options) {
  // Kind "Token" answers the display picture for the company's currency of the picture given
  // ("n$11.2" for the timesheet totals).
  if (rt::upper(rt::clip(kind)) == "TOKEN") return rt::clip(options).empty() ? "@n$15.2" : "@" + rt::clip(options);
  const std::string text = rt::format(amount.round(2), "@n-$30.2");
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}
