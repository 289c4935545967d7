// The state income tax withheld from a paycheck, the states step of computeEntry: each state of the
// check on the wages it taxes (state_shares.h where the lines name several), its tax by the employee's
// setup of that state handed to the state's method and its answer taken (state_tax.h).
#pragma once

#include <string>

#include "platform/gross/context.h"

namespace suite::pay {

// Into r.state: the tax state's setup (PRS) and the employee's state row (PRES) with its table (the
// states' insurance programs are programs.h's). False with r.missing set when the setup lacks what the check needs.
bool stateTaxes(EntryContext& c);

// What the tax state's own method (states/methods.h) answers missing to figure the employee in PRE from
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

}  // namespace suite::pay
