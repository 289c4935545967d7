// The withholding states of a posted check, from its detail lines (posted_states.h).
#include "platform/gross/posted_states.h"

#include <utility>

#include "platform/data/tables.h"

namespace suite::pay {

PostedCheckStates::PostedCheckStates(std::string taxState) : taxState_(std::move(taxState)) {}

PostedStateFigure& PostedCheckStates::at(const std::string& state) {
  for (PostedStateFigure& f : figures_)
    if (f.state == state) return f;
  // the tax state leads the list whenever it has figures
  if (state == taxState_) return *figures_.insert(figures_.begin(), PostedStateFigure{state, {}, {}});
  figures_.push_back(PostedStateFigure{state, {}, {}});
  return figures_.back();
}

void PostedCheckStates::add(const PRDETAIL_Record& line) {
  std::string state = line.State.clip();
  if (state.empty()) state = taxState_;
  if (state.empty()) return;
  if (state != taxState_) {
    other_ = true;
    if (!line.ResidentWages.value().isZero() || !line.ResidentWith.value().isZero()) {
      PostedStateFigure& home = at(taxState_);
      home.wages += line.ResidentWages.value();
      home.tax += line.ResidentWith.value();
    }
    if (line.StateWages.value().isZero() && line.StateWith.value().isZero()) return;
  }
  PostedStateFigure& f = at(state);
  f.wages += line.StateWages.value();
  f.tax += line.StateWith.value();
}

void PostedCheckStates::addCheck(long transId) {
  const PRDETAIL_Record keep = PRDET.record();
  db::clear(PRDET.file());
  PRDET.TransID = static_cast<std::int32_t>(transId);
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == transId) add(PRDET.record());
  PRDET.record() = keep;
}

PostedStateFigure PostedCheckStates::of(const std::string& state) const {
  for (const PostedStateFigure& f : figures_)
    if (f.state == state) return f;
  return PostedStateFigure{state, {}, {}};
}

}  // namespace suite::pay
