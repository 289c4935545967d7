// A check whose lines name several withholding states: the state wages of each state's lines, and each
// state's tax on them (state_tax.h) with the rules of the employee's state of residence (residence.h).
// The states unit (states.h) takes them where the lines name another state than the tax state.
#pragma once

#include <string>
#include <vector>

#include "platform/gross/context.h"

namespace suite::pay {

// Each line's withholding state: its own, else the employee's tax state.
std::string stateOfLine(const PayLine& l, const std::string& taxState);

// The states the check's taxed lines name, with the state wages of their lines; empty when every such
// line is in the tax state (the tax state's tax is then on the whole check).
std::vector<PayResult::StateShare> stateSharesOfLines(const EntryContext& c);

// The taxes of the shares of a check whose lines name several states (stateSharesOfLines): each work
// state's on the wages of its lines, by its own setup and table, and the employee's state of residence's
// by the states' rules (residence.h). A work state whose reciprocal agreement covers his state of
// residence, and whose certificate of nonresidence he filed, withholds nothing: its lines are the
// residence state's. The residence state (his tax state) figures its tax on its own lines and on those
// of the states its ResidentWages rule takes (`covers`): all of them, less what they withhold where it
// gives the credit; all but those another state withholds on; or none; never those of a state whose
// withholding spares them (ResidentWagesSpared). `tolerant` (a hand check's written tax shared): a
// state whose setup lacks what it needs withholds nothing and the entry goes on.
// False with r.missing set when a state's setup lacks what it needs (never where `tolerant`).
bool stateSharesFigured(EntryContext& c, std::vector<PayResult::StateShare>& shares, bool tolerant);

}  // namespace suite::pay
