// One state's income tax of the employee on a check: his setup of the state (the state's row, his state
// row, his certificate of the state, the table they name in its edition of the check's date and its
// lines, the base with what the state subtracts) made the input of the state's method
// (states/methods.h: its own, else the common method), and the method's answer the tax, or what stops
// the check. The states unit (states.h) and its shares of a check in several states (state_shares.h)
// take it.
#pragma once

#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/certificates.h"
#include "platform/gross/context.h"

namespace suite::pay {

// The state income tax of `state` on `wages` of the check's state wages (the whole check's or its
// lines' in that state), by the state's setup and the employee's row and table of that state; `ytd`
// the employee's year in that state; less `credit` (what other states withhold on wages it taxes too,
// residence.h), never below 0, before the employee's additional withholding. `withholds`: whether the
// state withholds its tax on these wages at all (its setup withholds, his certificate is not "exempt"
// and no locality stops it). What the state's method let off the wages and the tax it figured are kept
// for a locality taxing either (`EntryContext::stateWagesLetOff`). False with r.missing set when the
// setup lacks what it needs, or the method answers what it lacks (naming the employee and the state).
bool stateTaxOf(EntryContext& c, const std::string& state, const rt::Decimal& wages, const YearToDate& ytd, bool stopped,
                const rt::Decimal& credit, rt::Decimal& tax, bool& withholds);

// The employee's certificate of `state` (PREMPSTW4), null where he has none: every row of the employee
// is read the first time an entry asks, and kept with the entry.
const StateCertificate* stateCertificateOf(EntryContext& c, const std::string& state);

// The bracket lines a certificate's elected percent (Arizona's A-4) makes of the table: its percent from
// the first dollar in place of the table's own brackets; the table's other lines stay.
std::vector<TaxBracket> stateElectedPercentLines(std::vector<TaxBracket> lines, const rt::Decimal& percent);

// What a state that subtracts an amount (the federal tax, FICA) within a yearly limit subtracts on
// this check: all of it without a limit, else what the year's earlier subtractions leave of the limit.
rt::Decimal stateSubtraction(const rt::Decimal& amount, const rt::Decimal& yearlyLimit, const rt::Decimal& subtractedSoFar);

// The check's base before it is made annual: the state wages, or the federal tax where the state's tax
// base is "Federal Tax" ('T'), less the federal tax and FICA where the state deducts them.
rt::Decimal stateTaxBase(const EntryContext& c);
// The same for `wages`, a part of the check's state wages (the lines of one state), with that part of
// the federal tax and FICA, and `ytd` the employee's year in that state.
rt::Decimal stateTaxBaseOf(const EntryContext& c, const rt::Decimal& wages, const YearToDate& ytd);

// Why the table in PRTT cannot figure the state's tax (blank: it can): a line out of bounds, or a table
// that holds no bracket line and keeps no formula in place of them (taxTableFiguresNothing), which
// would withhold nothing in silence.
std::string stateTableFault(const std::vector<TaxBracket>& lines);

}  // namespace suite::pay
