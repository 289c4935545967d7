// The union setup windows and the union transactions: the unions list and union form, the global pay
// increase by wage table, and the union transactions list and form. Their windows are the block
// "cvnprunion_forms" of the union source module ("cvnpr$cvnprunion").
#pragma once

#include <string>

void BrowsePRUnHd();       // "Union Setup": the unions, and the union picker (request 4)
void UpdatePRUnHd();       // one union with its wage tables
void GlobalPayIncrease();  // the pay rates of a wage table's employees raised by a percentage
void BrowsePRUnTran();     // the paychecks with their union transactions and pay lines
void UpdatePRUnTran();     // one union transaction of a paycheck

namespace cvnpr {

// The caption suffix the union transactions list hands to the union transaction form ("Period Ending
// 3/14/25"); one per process, set right before the form opens on the same thread.
std::string& UnionTransCaption();

}  // namespace cvnpr
