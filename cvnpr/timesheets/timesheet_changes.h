// What a stored timesheet's window changed in the timesheet since it opened, kept so that the window's
// Cancel can put the timesheet back as it was: its header, its lines and the commissions tied to them.
//
// The window's commands store what they do at once (a line's editor, a deleted line, a spread salary,
// the grid written back, a new pay period). Each command is bracketed: the timesheet is read before it
// and after it, and the difference is kept for the rows the window's thread wrote meanwhile (watched
// with db::watchWrites), so that what other programs change, even during a command, is never taken for
// the window's own. Putting back leaves alone a row that another program changed after the window did.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "platform/data/tables.h"

namespace cvnpr {

class TimesheetChanges {
 public:
  TimesheetChanges() = default;
  ~TimesheetChanges();
  TimesheetChanges(const TimesheetChanges&) = delete;
  TimesheetChanges& operator=(const TimesheetChanges&) = delete;
  // The window's timesheet (a stored one); nothing is kept before.
  void Start(std::uint32_t timesheet);
  // A command begins: the timesheet as it is now. Brackets nest; the outermost one counts.
  void Before();
  // The command has ended: what it changed is kept.
  void After();
  // Within a command: what it changed so far is kept now (a question about it follows).
  void Take();
  // Whether the timesheet differs from what it was when the window opened, by the window's own
  // commands: its header, a commission's tie, or its lines taken by what they hold (a line written
  // again as it was, under a new number, as the grid writes its rows back, is no change).
  bool Any() const;
  // Puts back, in one transaction that follows any posting of the timesheet's batch, every row the
  // window changed as it was before, where the row is still as the window left it. Answers false,
  // having told the clerk why, when nothing could be put back; `gone` when the timesheet is no longer
  // stored (posted or deleted meanwhile: there is nothing to put back). Rows another program changed
  // after the window are left as they are and counted in `left`.
  bool Undo(bool& gone, int& left);

 private:
  template <class R>
  struct Change {
    std::optional<R> before, after;
  };
  struct Rows {
    bool complete = true;   // every row could be read
    std::optional<PRTIMHD_Record> header;
    std::map<std::uint32_t, PRTIMDET_Record> lines;
    std::map<std::uint32_t, ARINVC_Record> commissions;
  };
  Rows Read() const;
  void Keep(const Rows& before, const Rows& after);
  void Watch(bool on);

  std::uint32_t timesheet_ = 0;
  int depth_ = 0;
  // The rows the window's thread wrote since the command's reading began, and the watcher put aside.
  bool watching_ = false;
  db::WriteWatcher aside_;
  std::set<std::uint32_t> wroteLines_, wroteCommissions_;
  bool wroteHeader_ = false;
  Rows before_;
  Change<PRTIMHD_Record> header_;
  bool headerChanged_ = false;
  std::map<std::uint32_t, Change<PRTIMDET_Record>> lines_;
  std::map<std::uint32_t, Change<ARINVC_Record>> commissions_;
};

}  // namespace cvnpr
