// Missouri: the Missouri Department of Revenue's withholding formula over the carried tables (the
// common calculator: the MO W-4's filing status chooses the table, no allowances), and the MO W-4C,
// Withholding Affidavit for Missouri Residents. A resident who performs half or more of his services in
// another state that taxes the compensation for them may file the affidavit with his employer, which
// then withholds no Missouri tax from him (12 CSR 10-2.015, as the withholding law's summary in CCH's
// state guide, 2025, gives it: "if a resident performs 50% or more of his or her services in another
// state, and that state imposes a tax on the compensation paid for those services, the resident may file
// an affidavit on Form MO W-4C with the employer ... By filing this affidavit, the resident will be exempt
// from Missouri withholding"; the Department's form itself was not opened here). The affidavit is the
// MO W-4 certificate's second count (0 or 1, certificates.cpp); it is a resident's only: the employee's
// state form refuses it for another, and a nonresident's is not honoured. Registered in methods.cpp for
// "MO". Tests: `GrossResidence` (a Missouri resident working in Kansas).
#pragma once

#include "platform/gross/states/methods.h"

namespace suite::pay {

// Whether the certificate keeps the MO W-4C (its second count).
bool missouriAffidavitKept(const StateCertificate* certificate);

// Nothing for a Missouri resident whose certificate keeps the MO W-4C; else the common method's tax.
// Any additional withholding he asks for on the MO W-4 is his own and is still withheld.
StateAnswer missouriTax(const StateMethodInput& in);

}  // namespace suite::pay
