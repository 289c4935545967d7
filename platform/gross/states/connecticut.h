// Connecticut's withholding: Connecticut Department of Revenue Services, Form TPG-211, Withholding
// Calculation Rules (2026), by the common method: the exemption (Table A) off the annual wages, the tax
// over the brackets (Table B), plus the phase-out add-back (Table C) and the benefit recapture (Table D),
// less the personal tax credit (Table E), each a step schedule by the annual wages kept as the table's
// exemption, add-back, recapture and credit lines (brackets.h), read by this unit alone and handed to
// the common calculator as its own steps. Form CT-W4 (2026), line 3: the reduced withholding amount a pay period the employee asks for
// comes off the period's figure, never below 0. Registered in methods.cpp for "CT". Tests:
// `GrossConnecticut`.
#pragma once

#include "platform/gross/states/methods.h"

namespace suite::pay {

// The common method's period's tax, less the certificate's line 3 (where the state's form has the
// entry), never below 0; the common method's as it is without a certificate.
StateAnswer connecticutTax(const StateMethodInput& in);

}  // namespace suite::pay
