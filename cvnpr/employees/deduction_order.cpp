// The priority order of one employee's deductions and employer accruals: moves of the highlighted
// deduction (top, up, down, bottom) and the rule that keeps 'Percent of Net' deductions last.
//
// Priorities are unique over the whole table at every moment: the deduction that moves is first
// parked above the highest priority of the table, the numbers it passes are handed on, and it then
// takes its new number. The employee's deductions only exchange the numbers they hold.
#include <algorithm>
#include <functional>
#include <vector>

#include "cvnpr/employees/employee_form.h"
#include "platform/data/tables.h"
#include "platform/framework/changes.h"
#include "platform/rt/errors.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

struct DedMoveRow {
  std::uint32_t detailID = 0, sequence = 0, previous = 0, next = 99999999;
  bool percentOfNet = false;
};

bool dedIsPercentOfNet(std::uint16_t dedNumber) {
  PRD.DedNumber = dedNumber;
  return db::get(PRD.KEYDEDNUMBER) && PRD.Type.clip() == "Percent of Net";
}

// The employee's deductions in priority order, with the neighbours' priorities.
std::vector<DedMoveRow> dedLoadMoveQueue(std::uint16_t employee) {
  std::vector<DedMoveRow> q;
  db::clear(PRED);
  PRED.EmployeeID = employee;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (db::next(PRED) && PRED.EmployeeID == employee) {
      DedMoveRow r;
      r.detailID = PRED.RecordID;
      r.sequence = PRED.Priority;
      const std::uint16_t ded = PRED.DedNumber;
      const PREMPD_Record keep = PRED.record();
      r.percentOfNet = dedIsPercentOfNet(ded);
      PRED.record() = keep;
      q.push_back(r);
    }
  std::sort(q.begin(), q.end(), [](const DedMoveRow& a, const DedMoveRow& b) { return a.sequence < b.sequence; });
  for (std::size_t i = 0; i < q.size(); ++i) {
    q[i].previous = i == 0 ? 0 : q[i - 1].sequence;
    q[i].next = i + 1 == q.size() ? 99999999u : q[i + 1].sequence;
  }
  return q;
}

bool dedFetchByRecord(std::uint32_t recordID) {
  db::clear(PRED);
  PRED.RecordID = recordID;
  return db::get(PRED.KEYRECORDID);
}

void dedSaveFailed(const char* suffix) { ui::Message(rt::error() + " Saving PREmpD" + suffix); }

bool dedWritePriority(std::uint32_t recordID, std::uint32_t priority, const char* suffix) {
  if (!dedFetchByRecord(recordID)) {
    dedSaveFailed(suffix);
    return false;
  }
  PRED.Priority = priority;
  if (!db::put(PRED)) {
    dedSaveFailed(suffix);
    return false;
  }
  return true;
}

// Park, hand on, final number, in one transaction that must open within a second. Answers whether the
// final write landed and was kept.
bool dedWriteMove(std::uint32_t recordID, std::uint32_t target, const std::function<void()>& handOn,
                  bool numbered) {
  // Nothing moves without the transaction: a move cut short would leave the deduction parked.
  constexpr const char* what = "The move of the deduction";
  if (!fw::BeginChanges({&PRED.file()}, 1.0, what)) return false;
  db::clear(PRED, 1);
  std::uint32_t highest = 0;
  if (db::set(PRED.KEYPRIORITY, PRED.KEYPRIORITY) && db::previous(PRED)) highest = PRED.Priority;
  const std::uint32_t parking = highest + 1;
  dedWritePriority(recordID, parking, numbered ? " 1" : "");
  handOn();
  const bool done = dedWritePriority(recordID, target, numbered ? " 3" : "");
  return fw::CommitChanges(what) && done;
}

void dedHandOnDown(const std::vector<DedMoveRow>& q, std::uint32_t s) {
  for (auto it = q.rbegin(); it != q.rend(); ++it)
    if (it->sequence < s) dedWritePriority(it->detailID, it->next, "");
}
void dedHandOnUp(const std::vector<DedMoveRow>& q, std::uint32_t s) {
  for (const auto& r : q)
    if (r.sequence > s) dedWritePriority(r.detailID, r.previous, "");
}

const DedMoveRow* dedFind(const std::vector<DedMoveRow>& q, std::uint32_t recordID) {
  for (const auto& r : q)
    if (r.detailID == recordID) return &r;
  return nullptr;
}

void dedRefuse(const char* caption, const char* text) { ui::Message(text, caption, ui::Icon::Information); }

// The neighbour of priority s in the employee's order, read through KEYPRIORITY (0 when none).
bool dedNeighbour(std::uint16_t employee, std::uint32_t s, bool forward, std::uint32_t& priority, bool& pon) {
  db::clear(PRED);
  PRED.Priority = s;
  if (!db::set(PRED.KEYPRIORITY, PRED.KEYPRIORITY)) return false;
  while (forward ? db::next(PRED) : db::previous(PRED)) {
    if (PRED.Priority == s || PRED.EmployeeID != employee) continue;
    priority = PRED.Priority;
    pon = dedIsPercentOfNet(PRED.DedNumber);
    return true;
  }
  return false;
}

bool dedMoveBy(std::uint32_t recordID, bool down) {
  const std::uint16_t employee = PRE.EmployeeID;
  if (!dedFetchByRecord(recordID)) return false;
  const std::uint32_t s = PRED.Priority;
  const bool pon = dedIsPercentOfNet(PRED.DedNumber);
  std::uint32_t t = s;
  bool otherPon = false;
  if (!dedNeighbour(employee, s, down, t, otherPon)) return false;
  if (down && !pon && otherPon) {
    dedRefuse("Cannot Move Down Further",
              "This deduction could not be moved down further |because the next deduction is a 'Percent of Net' "
              "|deduction, and must be calculated after other |deductions have been subtracted from the net pay.");
    return false;
  }
  if (!down && pon && !otherPon) {
    dedRefuse("Cannot Move Up Further",
              "This deduction could not be moved up further |because it is a 'Percent of Net' deduction, and "
              "|must be calculated after other deductions have |been subtracted from the net pay.");
    return false;
  }
  if (t == s) return false;
  const bool numbered = !down;
  return dedWriteMove(
      recordID, t,
      [&] {
        db::clear(PRED);
        PRED.Priority = t;
        if (db::get(PRED.KEYPRIORITY)) {
          PRED.Priority = s;
          if (!db::put(PRED)) dedSaveFailed(numbered ? " 2" : "");
        } else {
          dedSaveFailed(numbered ? " 2" : "");
        }
      },
      numbered);
}

}  // namespace

bool MoveDeductionToTop(std::uint32_t recordID) {
  const auto q = dedLoadMoveQueue(PRE.EmployeeID);
  const DedMoveRow* me = dedFind(q, recordID);
  if (!me || q.empty()) return false;
  const std::uint32_t s = me->sequence;
  if (me->percentOfNet && !q.front().percentOfNet) {
    dedRefuse("Cannot Move To Top",
              "This deduction could not be moved to the top |because it is a 'Percent of Net' deduction, and "
              "|must be calculated after other deductions have |been subtracted from the net pay.");
    return false;
  }
  const std::uint32_t t = q.front().sequence;
  if (t == s) return false;
  return dedWriteMove(recordID, t, [&] { dedHandOnDown(q, s); }, false);
}

bool MoveDeductionToBottom(std::uint32_t recordID) {
  const auto q = dedLoadMoveQueue(PRE.EmployeeID);
  const DedMoveRow* me = dedFind(q, recordID);
  if (!me || me->percentOfNet) return false;
  const std::uint32_t s = me->sequence;
  for (const auto& r : q)
    if (r.percentOfNet) {
      dedRefuse("Cannot Move To Bottom",
                "This deduction could not be moved to the bottom |because the last deduction is a 'Percent of Net' "
                "|deduction, and must be calculated after other |deductions have been subtracted from the net pay.");
      return false;
    }
  const std::uint32_t t = q.back().sequence;
  if (t == s) return false;
  return dedWriteMove(recordID, t, [&] { dedHandOnUp(q, s); }, false);
}

bool MoveDeductionUp(std::uint32_t recordID) { return dedMoveBy(recordID, false); }
bool MoveDeductionDown(std::uint32_t recordID) { return dedMoveBy(recordID, true); }

bool SortPercentOfNetLast() {
  bool changed = false;
  // Each pass moves the first 'Percent of Net' deduction that has another kind below it to the bottom.
  // A pass whose writes leave the order as it was ends the work (a failing write would otherwise
  // bring the same pass round for ever).
  for (;;) {
    const auto q = dedLoadMoveQueue(PRE.EmployeeID);
    const DedMoveRow* noted = nullptr;
    bool work = false;
    for (const auto& r : q) {
      if (r.percentOfNet && !noted) noted = &r;
      else if (!r.percentOfNet && noted) work = true;
    }
    if (!work) return changed;
    const std::uint32_t s = noted->sequence, t = q.back().sequence;
    if (t == s) return changed;
    const std::uint32_t id = noted->detailID;
    if (!dedWriteMove(id, t, [&] { dedHandOnUp(q, s); }, false)) return changed;
    const auto after = dedLoadMoveQueue(PRE.EmployeeID);
    bool same = after.size() == q.size();
    for (std::size_t i = 0; same && i < q.size(); ++i) same = after[i].detailID == q[i].detailID;
    if (same) return changed;
    changed = true;
  }
}

}  // namespace cvnpr
