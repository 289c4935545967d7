// EDITCURRENCY: an amount as currency text, as the misc module gives it to the forms and logs that
// write an amount out: a dollar sign, thousands separated, two decimals, a leading minus, no blanks
// around it. Kind "Token" answers instead the display picture of the company's currency for the
// picture given as options ("n$11.2" gives "@n$11.2").
//
//   EDITCURRENCY(rt::Decimal::fromDouble(-1234.5), "Amount", "")   // "-$1,234.50"
#pragma once

#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

std::string EDITCURRENCY(const rt::Decimal& amount, std::string_view kind = "Amount", std::string_view options = {});
