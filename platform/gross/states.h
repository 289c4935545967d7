// The state income tax withheld from a paycheck: each state of the check on the wages it taxes, by the
// employee's setup of that state (his state row, certificate and table) handed to the state's method
// (states/methods.h: its own, or the common method of states/common.h), whose answer is the tax or
// what stops the check.
#pragma once

#include <string>
#include <vector>

#include "platform/gross/brackets.h"
#include "platform/gross/context.h"

namespace suite::pay {

// Into r.state: the tax state's setup (PRS) and the employee's state row (PRES) with its table (the
// states' insurance programs are programs.h's). False with r.missing set when the setup lacks what the check needs.
bool stateTaxes(EntryContext& c);

// What the tax state's own method (states/methods.h) finds missing to figure the employee in PRE from
// his certificate of that state and his table, as the posting says it when it stops on his timesheet
// ("Employee 7 (Pat Walker): state GA: ..."); "" when nothing, when the state has no method of its own,
// does not withhold, or his certificate says "exempt". Asked of every timesheet by the proof listing:
// the state's row, the table and its lines come from the setup read once; only a state with a method
// of its own reads the employee's row and certificate of it. Asked on no wages: a method that looks at
// its table only on pay (Alabama, Arkansas, Wisconsin) says nothing here. The PRS, PRES, PRTT and PRSC
// buffers are left as found.
std::string stateMethodRefusal();

// Where the lines name several withholding states (r.stateShares): each line's state and its share of
// its state's tax, by the lines' wages. Runs after the employer side, which gives every line the tax state.
void stateLineTaxes(EntryContext& c);

// A hand check whose lines name several withholding states (r.stateShares): the state tax written on it
// shared by each state's tax on its lines as a paycheck would figure it (by the states' wages where
// none would withhold). Runs after the written taxes are taken; stateLineTaxes then shares it over the lines.
void handCheckStateShares(EntryContext& c);

// The options, each reading the state (PRS) and the table (PRTT) in their buffers; amounts are annual.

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
