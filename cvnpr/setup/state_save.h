// What saving a state or province does beyond storing its row: the payment rows checked, the rates
// carried by the timesheet lines brought in step with the state's, and the audit rows.
#pragma once

#include <string>

namespace cvnpr {

inline constexpr const char* kStateLogArea = "Setup Payroll State & Local Taxes";

// The first payment row (in the form's order, among the first `rows` of state tax, workers
// compensation, liability, unemployment, disability) whose vendor is set while its batch is 0: its
// batch field's name ("TaxBatch" ...), or "" when every row is complete. Reads the PRS buffer.
std::string MissingPaymentBatch(int rows);

// Writes the state's present rates into every timesheet line of that state, in one transaction over
// the lines (waiting up to 5 seconds; without it nothing is written and the user is told): the
// unemployment rates from the PRS buffer, workers compensation and liability rates from the state's
// rate rows (a code without a rate row keeps the line's rates). Only lines whose rates change are
// written. A line that cannot be written shows the runtime's error + " Saving PRTimDet" and the
// refresh goes on. Answers the number of lines written (0 when the commit failed).
long RefreshTimesheetRates();

// Set by the state form once the user has confirmed a locality's delete: the locality form opened to
// delete it then deletes without asking a second time.
extern thread_local bool tLocalityDeleteConfirmed;

}  // namespace cvnpr
