// The withholding states of a posted check, read back from its detail lines (PRDETAIL): each line's
// state wages and tax are its work state's (PRDET:State; blank: the check's tax state), and the wages
// and tax the check's tax state, the employee's state of residence, figured on a line of another state
// (PRDET:ResidentWages, ResidentWith) are the tax state's too. What posting keeps per state (the yearly
// and month's state rows, the withholding accounts), the state register's range of periods and the
// stubs read a check's states this one way.
#pragma once

#include <string>
#include <vector>

#include "platform/rt/decimal.h"

struct PRDETAIL_Record;

namespace suite::pay {

struct PostedStateFigure {
  std::string state;
  rt::Decimal wages, tax;
};

class PostedCheckStates {
 public:
  explicit PostedCheckStates(std::string taxState);
  // One detail line of the check.
  void add(const PRDETAIL_Record& line);
  // Every detail line of the transaction `transId` (the PRDET buffer is left as found).
  void addCheck(long transId);
  // Whether a line named a state other than the tax state (the tax state's figures are then not the
  // whole check's).
  bool otherStates() const { return other_; }
  // Each state's figures in the order first met, the tax state first when it has any.
  const std::vector<PostedStateFigure>& figures() const { return figures_; }
  // One state's (zero when none).
  PostedStateFigure of(const std::string& state) const;

 private:
  PostedStateFigure& at(const std::string& state);
  std::string taxState_;
  std::vector<PostedStateFigure> figures_;
  bool other_ = false;
};

}  // namespace suite::pay
