// The sessions signed on to the company, and the posting marks they hold.
//
// A session is one program signed on to the company: a NETSESSION row from BeginSession (at sign-on)
// to EndSession (at sign-off). A posting mark ("Payroll Timesheets", "Paychecks") belongs to the
// session that set it, so two sessions keep each other out whoever their users are, the same user
// in two programs included. A mark whose session is gone (its program ended without clearing it) is
// cleared by the next search for other postings, and the user is told.
//
//   if (data::FindOtherPostingMark("Paychecks", holder, cleared) == data::MarkSearch::Clear) ...
//                                  // nobody else is posting, and this session's mark is set
//
// Whether a session still runs: on the server store the server tells (the session holds a lock
// that ends with its connection); on the embedded store its process tells (the same machine, since it
// started: the same process id and start time). A process of another machine cannot be looked at:
// its session counts as running.
//
// On the server a lock also goes when only the program's connection does (the server restarted, the
// network was cut, the server ended an idle connection): the program runs on. So a program keeps its
// session: a thread of its own looks at the lock's connection every quarter second and takes the lock
// back at once (and counts that in its row, LockTaken). Another program counts a session ended only
// when it has found its lock free, with the same LockTaken, for the grace (SetEndedSessionGrace, 15
// seconds): then it takes the lock itself for the length of a transaction and removes the session's
// row in it, so the session's program cannot take its lock back before that is done. Its row gone,
// a session has ended for good: its program, once it takes its lock back, finds the row missing,
// begins a new session, and whatever it began under the old one (a timesheet number, a posting mark)
// is refused when it is to be saved (KeepOwnSession).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace data {

// This program's session with the current company; 0 when none is signed on.
std::uint32_t CurrentSession();

// Signs the session of `user` on to the current company (`company`: its COMPANYID): its row, and on
// the server store its lock. Rows of ended sessions that hold no mark are removed. False with the
// error set when the row cannot be written.
bool BeginSession(std::string_view user, std::string_view company);
// The session's row and lock go; a mark it left in its user's NETUSER row is cleared.
void EndSession();

// Another session's posting mark.
struct PostingMarkHolder {
  std::string user, mark;
};
// A mark found whose session had ended, and cleared: the user, the mark, and why it was cleared.
struct ClearedPostingMark {
  std::string user, mark, why;
};

enum class MarkSearch {
  Clear,  // no other session of the company holds a mark (the claimed mark is set)
  Found,  // another session holds one: `holder`
  Busy,   // the marks could not be read and written now (the error is set): nothing was claimed
};

// Looks for a posting mark held by another session of the company (COMPANYID): a session row's, or a
// mark in NETUSER written without a session by another user (the user's own such rows are passed
// over). Marks of ended sessions are cleared on the way and listed in `cleared`. With `claim` not
// blank and no other mark found, this session's mark becomes `claim` in the same step, so that two
// sessions can never both find the company clear.
MarkSearch FindOtherPostingMark(std::string_view claim, PostingMarkHolder& holder, std::vector<ClearedPostingMark>& cleared);

// The user of another session of the company whose row holds the posting mark `mark`, read only
// (nothing is cleared or claimed): false when none does or the rows cannot be read.
bool OtherSessionHoldsMark(std::string_view mark, std::string& user);

// Shows a message for each mark cleared ("Posting Mark Cleared").
void TellClearedPostingMarks(const std::vector<ClearedPostingMark>& cleared);

// Sets (or with a blank mark clears) the posting mark of this session and of the user's NETUSER row
// (USERID, COMPANYID). Clearing leaves a mark another session of the same user set in that row.
// 0, or the runtime's error code with the error set (35 when the user's NETUSER row is missing).
int WriteOwnPostingMark(std::string_view mark);

}  // namespace data

namespace data {

// Whether the session `session` still runs: 1 it does (this program's own too), 0 it has ended for
// good, -1 it cannot be told (session 0, a program of another machine on the embedded store, a server
// that cannot be asked, a server session whose lock was found free for less than the grace: its
// program may be taking it back). 0 on the server means the session's row is gone: signed off, or
// removed by this call, which found its lock free past the grace, took it for the length of the
// transaction and removed the row in the caller's transaction when one is open (a rollback of that
// transaction puts the row back, and the session may run on). So work that decides on 0 and then
// removes what the session left does both in one transaction: its program cannot save under that
// session again, and finds out when it tries. On the embedded store 0 means its process is gone.
int SessionRuns(std::uint32_t session);

// Whether work this program began under its session `session` (a timesheet number it took, a
// posting mark it set) may still be saved: Kept when the session is still this program's, its lock
// kept (taken back first when its connection to the server was lost, waiting a few seconds while
// another program holds it for a moment) and, with `lookAtRow`, its row still there; Ended when the
// session has ended (another program found it ended and may have removed what it left unsaved: `why`
// is SessionEndedText()); Unknown when it cannot be told now (the server cannot be reached: `why`
// says so). Kept for session 0 and for another program's session.
enum class OwnSession { Kept, Ended, Unknown };
OwnSession KeepOwnSession(std::uint32_t session, std::string& why, bool lookAtRow = false);
// The reason KeepOwnSession gives for a session that ended ("this program's session with the company
// ended while ...").
std::string SessionEndedText();

// Whether the posting mark this program set (WriteOwnPostingMark, a claim of FindOtherPostingMark)
// is still its own: false, with `why` saying so, when the session that set it has ended meanwhile
// (another program found it ended and cleared the mark, and may be posting in its place). True when
// this program holds no mark. Work that writes under the mark (a posting, a check run) asks this
// before it writes.
bool OwnPostingMarkKept(std::string& why);

// The posting mark `mark` this program set could not be cleared (its server could not be reached):
// the thread that keeps the session clears it, in the session's row and the user's NETUSER row, as
// soon as the server can be reached again, unless the program has set a mark since. Only the server
// store keeps such a thread.
void ClearOwnPostingMarkLater(std::string_view mark);
// Whether such a clear is still owed.
bool OwnPostingMarkClearOwed();

// How long another program's server session must be found free of its lock before it counts as
// ended (15 seconds unless set; tests set it).
void SetEndedSessionGrace(double seconds);

}  // namespace data
