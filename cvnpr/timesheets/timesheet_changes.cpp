// What a stored timesheet's window changed, and putting it back at the window's Cancel.
#include "cvnpr/timesheets/timesheet_changes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cvnpr/timesheets/timesheet_save.h"
#include "platform/framework/changes.h"
#include "platform/framework/file_manager.h"
#include "platform/rt/errors.h"
#include "platform/suite/posting.h"
#include "platform/ui/message.h"

namespace cvnpr {
namespace {

template <class R>
bool tsChangesSame(const std::optional<R>& a, const std::optional<R>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::memcmp(&*a, &*b, sizeof(R)) == 0;
}

// A line as what it holds: its number and its place in the order of entry aside.
std::string tsChangesContent(const PRTIMDET_Record& line) {
  PRTIMDET_Record r = line;
  r.DetailID = 0;
  r.InputOrder = 0;
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// A commission's row untied from every timesheet, as releasing a line leaves it.
ARINVC_Record tsChangesUntied(ARINVC_Record r) {
  r.TimHdID = 0;
  r.TimDetID = 0;
  r.AmountToPay = rt::Decimal();
  return r;
}

// Opens the tables read and written here (closed when it ends) and keeps the buffers of the aliases
// and of the commissions as the form had them.
struct TsChangesTables {
  PRTIMHD_Record header = PRTH1.record();
  PRTIMDET_Record line = PRTDA.record();
  ARINVC_Record commission = ARIC.record();
  TsChangesTables() {
    for (db::File* f : {&PRTH1.file(), &PRTDA.file(), &ARIC.file()}) fw::access(*f).Open();
  }
  ~TsChangesTables() {
    const rt::ErrorState why = rt::saveError();
    for (db::File* f : {&PRTH1.file(), &PRTDA.file(), &ARIC.file()}) fw::access(*f).Close();
    PRTH1.record() = header;
    PRTDA.record() = line;
    ARIC.record() = commission;
    rt::restoreError(why);
  }
  TsChangesTables(const TsChangesTables&) = delete;
  TsChangesTables& operator=(const TsChangesTables&) = delete;
};

bool tsChangesReadEnded() { return rt::errorCode() == 0 || rt::errorCode() == rt::err::RecordNotAvailable; }

}  // namespace

TimesheetChanges::~TimesheetChanges() { Watch(false); }

void TimesheetChanges::Watch(bool on) {
  if (on == watching_) return;
  watching_ = on;
  wroteLines_.clear();
  wroteCommissions_.clear();
  wroteHeader_ = false;
  if (!on) {
    db::watchWrites(std::move(aside_));
    aside_ = {};
    return;
  }
  aside_ = db::watchWrites([this](db::File& f) {
    const std::string& table = f.desc().name;
    if (table == "PRTIMDET" && f.recordSize() == sizeof(PRTIMDET_Record)) {
      PRTIMDET_Record r;
      std::memcpy(&r, f.record(), sizeof r);
      wroteLines_.insert(r.DetailID);
    } else if (table == "ARINVC" && f.recordSize() == sizeof(ARINVC_Record)) {
      ARINVC_Record r;
      std::memcpy(&r, f.record(), sizeof r);
      wroteCommissions_.insert(r.CommissionID);
    } else if (table == "PRTIMHD" && f.recordSize() == sizeof(PRTIMHD_Record)) {
      PRTIMHD_Record r;
      std::memcpy(&r, f.record(), sizeof r);
      wroteHeader_ = wroteHeader_ || r.TimesheetID == timesheet_;
    }
    if (aside_) aside_(f);
  });
}

void TimesheetChanges::Start(std::uint32_t timesheet) {
  Watch(false);
  timesheet_ = timesheet;
  depth_ = 0;
  headerChanged_ = false;
  header_ = {};
  lines_.clear();
  commissions_.clear();
}

TimesheetChanges::Rows TimesheetChanges::Read() const {
  Rows r;
  TsChangesTables tables;
  PRTH1.TimesheetID = timesheet_;
  if (db::get(PRTH1.KEYTIMESHEETID)) r.header = PRTH1.record();
  else if (rt::errorCode() != rt::err::RecordNotFound) r.complete = false;
  const auto id = static_cast<std::int32_t>(timesheet_);
  db::clear(PRTDA.file());
  PRTDA.TimesheetID = id;
  if (db::set(PRTDA.KEYTIMESHEETID, PRTDA.KEYTIMESHEETID)) {
    while (db::next(PRTDA.file()) && PRTDA.TimesheetID == id) r.lines[PRTDA.DetailID] = PRTDA.record();
    r.complete = r.complete && tsChangesReadEnded();
  } else {
    r.complete = false;
  }
  db::clear(ARIC.file());
  ARIC.TimHdID = timesheet_;
  if (db::set(ARIC.KEYTIMHDID, ARIC.KEYTIMHDID)) {
    while (db::next(ARIC.file()) && ARIC.TimHdID == timesheet_) r.commissions[ARIC.CommissionID] = ARIC.record();
    r.complete = r.complete && tsChangesReadEnded();
  } else {
    r.complete = false;
  }
  return r;
}

void TimesheetChanges::Before() {
  if (!timesheet_ || depth_++ > 0) return;
  before_ = Read();
  Watch(true);
}

void TimesheetChanges::After() {
  if (!timesheet_ || depth_ == 0 || --depth_ > 0) return;
  const Rows after = Read();
  // What cannot be read is not taken for a change (the command's own writes failed as well).
  if (before_.complete && after.complete) Keep(before_, after);
  Watch(false);
  before_ = {};
}

void TimesheetChanges::Take() {
  if (!timesheet_ || depth_ == 0) return;
  Rows now = Read();
  if (before_.complete && now.complete) Keep(before_, now);
  before_ = std::move(now);
  wroteLines_.clear();
  wroteCommissions_.clear();
  wroteHeader_ = false;
}

// Only rows the window's thread wrote count: another program's change, made while the command ran, is
// that program's.
void TimesheetChanges::Keep(const Rows& before, const Rows& after) {
  if (wroteHeader_ && !tsChangesSame(before.header, after.header)) {
    if (!headerChanged_) header_.before = before.header;
    header_.after = after.header;
    headerChanged_ = !tsChangesSame(header_.before, header_.after);
  }
  const auto keepLine = [this](std::uint32_t id, const std::optional<PRTIMDET_Record>& b,
                               const std::optional<PRTIMDET_Record>& a) {
    if (!wroteLines_.count(id) || tsChangesSame(b, a)) return;
    auto it = lines_.find(id);
    if (it == lines_.end()) it = lines_.emplace(id, Change<PRTIMDET_Record>{b, a}).first;
    else it->second.after = a;
    if (tsChangesSame(it->second.before, it->second.after)) lines_.erase(it);
  };
  for (const auto& [id, line] : before.lines) {
    const auto a = after.lines.find(id);
    keepLine(id, line, a == after.lines.end() ? std::nullopt : std::optional<PRTIMDET_Record>(a->second));
  }
  for (const auto& [id, line] : after.lines)
    if (!before.lines.count(id)) keepLine(id, std::nullopt, line);
  // A commission is never added or removed here, only tied to a line or untied: a row found on one
  // side alone was untied on the other.
  const auto keepCommission = [this](std::uint32_t id, const ARINVC_Record& b, const ARINVC_Record& a) {
    if (!wroteCommissions_.count(id) || std::memcmp(&b, &a, sizeof b) == 0) return;
    auto it = commissions_.find(id);
    if (it == commissions_.end()) it = commissions_.emplace(id, Change<ARINVC_Record>{b, a}).first;
    else it->second.after = a;
    if (tsChangesSame(it->second.before, it->second.after)) commissions_.erase(it);
  };
  for (const auto& [id, c] : before.commissions) {
    const auto a = after.commissions.find(id);
    keepCommission(id, c, a == after.commissions.end() ? tsChangesUntied(c) : a->second);
  }
  for (const auto& [id, c] : after.commissions)
    if (!before.commissions.count(id)) keepCommission(id, tsChangesUntied(c), c);
}

bool TimesheetChanges::Any() const {
  if (headerChanged_ || !commissions_.empty()) return true;
  std::vector<std::string> before, after;
  for (const auto& [id, c] : lines_) {
    if (c.before) before.push_back(tsChangesContent(*c.before));
    if (c.after) after.push_back(tsChangesContent(*c.after));
  }
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  return before != after;
}

bool TimesheetChanges::Undo(bool& gone, int& left) {
  gone = false;
  left = 0;
  if (!timesheet_ || (!headerChanged_ && lines_.empty() && commissions_.empty())) return true;
  TsChangesTables tables;
  constexpr const char* what = "This timesheet's changes could not be undone";
  PRTH1.TimesheetID = timesheet_;
  const long batch = db::get(PRTH1.KEYTIMESHEETID) ? std::atol(PRTH1.BatchID.clip().c_str()) : 0;
  // After any posting of the batch: the timesheet is then either posted or as the window left it.
  if (!db::beginTransaction({&PRTH1.file(), &PRTDA.file(), &ARIC.file()}, TimesheetSaveWait()) ||
      (batch && !db::lockForTransaction(suite::batchPostingLock(batch)))) {
    const std::string why = rt::error();
    if (db::inTransaction()) db::rollback();
    ui::Message(std::string(what) + " now (" + why + ").|They are still in the timesheet.  Please press Cancel again "
                                                    "in a moment, or OK to keep them.",
                "Timesheet Not Cancelled", ui::Icon::Exclamation);
    return false;
  }
  PRTH1.TimesheetID = timesheet_;
  if (!db::get(PRTH1.KEYTIMESHEETID)) {
    const bool notFound = rt::errorCode() == rt::err::RecordNotFound;
    const std::string why = rt::error();
    db::rollback();
    if (notFound) {
      gone = true;   // posted (or deleted) meanwhile: nothing of it is left to put back
      return true;
    }
    ui::Message(std::string(what) + " now (" + why + ").|They are still in the timesheet.  Please press Cancel again "
                                                    "in a moment, or OK to keep them.",
                "Timesheet Not Cancelled", ui::Icon::Exclamation);
    return false;
  }
  bool ok = true;
  if (headerChanged_ && header_.before) {
    if (std::memcmp(&PRTH1.record(), &*header_.after, sizeof(PRTIMHD_Record)) == 0) {
      PRTH1.record() = *header_.before;
      ok = db::put(PRTH1.file());
    } else {
      ++left;
    }
  }
  for (const auto& [id, c] : lines_) {
    if (!ok) break;
    PRTDA.DetailID = id;
    const bool there = db::get(PRTDA.KEYDETAILID);
    if (!there && rt::errorCode() != rt::err::RecordNotFound) {
      ok = false;
      break;
    }
    if (!tsChangesSame(there ? std::optional<PRTIMDET_Record>(PRTDA.record()) : std::nullopt, c.after)) {
      ++left;   // another program changed it after this window did
      continue;
    }
    if (!c.before) {
      ok = db::del(PRTDA.file());
    } else {
      PRTDA.record() = *c.before;
      ok = there ? db::put(PRTDA.file()) : db::add(PRTDA.file());
    }
  }
  for (const auto& [id, c] : commissions_) {
    if (!ok) break;
    ARIC.CommissionID = id;
    if (!db::get(ARIC.KEYCOMMISSIONID)) {
      if (rt::errorCode() != rt::err::RecordNotFound) ok = false;
      else ++left;
      continue;
    }
    if (std::memcmp(&ARIC.record(), &*c.after, sizeof(ARINVC_Record)) != 0) {
      ++left;
      continue;
    }
    ARIC.record() = *c.before;
    ok = db::put(ARIC.file());
  }
  if (ok) ok = db::commit();
  if (!ok) {
    const std::string why = fw::ChangesFailureReason();
    if (db::inTransaction()) db::rollback();
    ui::Message(std::string(what) + " (" + why + "): nothing of them was undone.|They are still in the timesheet.  "
                                               "Please press Cancel again in a moment, or OK to keep them.",
                "Timesheet Not Cancelled", ui::Icon::Exclamation);
    return false;
  }
  Start(timesheet_);
  return true;
}

}  // namespace cvnpr
