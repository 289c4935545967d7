// Connecticut's schedules beside a table's brackets: the exemption, the phase-out add-back, the
// benefit recapture and the personal tax credit, each a step schedule by the annual wages kept as the
// table's lines of its own type (brackets.h, kTaxLine...). The common calculator (states) calls them
// for any table; a table without such lines is left as it is.
#pragma once

#include <optional>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/certificates.h"

namespace suite::pay {

// The exemption of the wages' line (Table A) where the table keeps exemption lines: it stands in
// place of the employee's exemptions, and 0 where no line holds the wages; none without such lines.
std::optional<rt::Decimal> connecticutExemption(const std::vector<TaxBracket>& lines, const rt::Decimal& annual);

// What the phase-out add-back and benefit recapture lines (types 3 and 4) add to the annual tax: the
// amount of the line holding the annual wages, of each type.
rt::Decimal connecticutAddedTax(const std::vector<TaxBracket>& lines, const rt::Decimal& annual);

// What the personal tax credit (type 2 lines) takes off the annual tax: the decimal of the line holding
// the annual wages times the tax; nothing on a tax of 0 or a table without credit lines.
rt::Decimal connecticutCredit(const std::vector<TaxBracket>& lines, const rt::Decimal& annual, const rt::Decimal& tax);

// Form CT-W4, line 3: the reduced withholding amount a pay period the employee asks for, off the
// period's tax his withholding code figures, never below 0; the tax as it is without a certificate or
// where the state's form has no such line.
rt::Decimal connecticutReducedWithholding(const rt::Decimal& periodTax, const StateCertificateForm& form,
                                          const StateCertificate* cert);

}  // namespace suite::pay
