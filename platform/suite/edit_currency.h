// EDITCURRENCY: an amount as currency text, as the misc module gives it to the forms and logs that
// write an amount out: a dollar sign, thousands separated, two decimals, a leading minus, no blanks
// around it. The kind text ("Amount") and the option text ("") are taken as callers pass them.
//
//   EDITCURRENCY(rt::Decimal::fromDouble(-1234.5), "Amount", "")   // "-$1,234.50"
#pragma once

#include <string>
#include <string_view>

#include "platform/rt/decimal.h"

std::string EDITCURRENCY(const rt::Decimal& amount, std::string_view kind = "Amount", std::string_view options = {});
