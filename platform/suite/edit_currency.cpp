#include "platform/suite/edit_currency.h"

#include "platform/rt/picture.h"

std::string EDITCURRENCY(const rt::Decimal& amount, std::string_view /*kind*/, std::string_view /*options*/) {
  const std::string text = rt::format(amount.round(2), "@n-$30.2");
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}
