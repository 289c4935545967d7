// Work that changes several rows is done in one transaction of the calling thread, or not at all.
//
//   if (!fw::BeginChanges({&PRTH.file(), &PRTD.file()}, 5, "The copy of the timesheets")) return;
//   ... the writes ...
//   if (!fw::CommitChanges("The copy of the timesheets")) return;   // nothing was kept
//   ... what follows the changes ...
//
// BeginChanges opens the thread's transaction, waiting up to waitSeconds for another writer. When it
// cannot be opened (another user or program held the company all that time, the store failed) it
// shows one message, captioned "File Logout Failed", "<what> could not start: <reason>.|<outcome>",
// and answers false: the caller then writes nothing, since every write would be kept on its own.
//
// CommitChanges commits it. A commit that fails (a full disk, a lost server) has rolled all of it
// back: it shows "<what> could not be saved: <reason>.|Nothing of it was kept.  <outcome>",
// captioned "Changes Not Saved", and answers false; the caller then does none of the work that
// relies on the changes. A transaction a failed write has already ended fails its commit the same
// way.
//
// When the company's server cannot be reached or was lost, both say so as TellOutage does (the server
// named, what to do, the library's text on a details line) and only once for what the person did.
//
// `outcome` tells the user where things stand when that is more than "nothing changed" (the default
// is "Nothing was changed.  Please try again." and, after a commit, "Please try again."). Work that
// must not be left undone (an undo on closing a form) passes `retry`: the message then offers
// "&Retry" and "&Cancel", and Retry tries again.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/file.h"

namespace fw {

bool BeginChanges(std::initializer_list<db::File*> files, double waitSeconds, std::string_view what,
                  std::string_view outcome = {}, bool retry = false);
bool BeginChanges(const std::vector<db::File*>& files, double waitSeconds, std::string_view what,
                  std::string_view outcome = {}, bool retry = false);
bool CommitChanges(std::string_view what, std::string_view outcome = {});
// The message of a commit that failed (the thread's error): "<what> could not be saved: <reason>.|
// Nothing of it was kept.  <outcome>", captioned "Changes Not Saved" (an outage in the clerk's words).
void ChangesNotSaved(std::string_view what, std::string_view outcome = {});

// Whether the signed-on user may still write. The program's sign-on sets the check (the host: the
// user is still one of the company's users) and sign-off takes it away; it answers why not in words,
// blank when he may. It is asked once per save, never per row: before a form's OK writes its row
// (and before its Delete, or an insert made as it opens) and before a posting. A refusal is shown,
// captioned "Access Denied", and nothing is written. Without a check every user may.
void setSignedOnUserCheck(std::function<std::string()> check);
std::string SignedOnUserRefusal();
// The same, said to the user when refused: false after showing the refusal.
bool SignedOnUserMayWrite();

// The reason of the thread's last store error in words for the user: "another user or program is
// saving in this company at the moment" for a company held past the wait (or, where the store can
// tell, "the program of user ABC (process 4711) is writing to the company: try again once it has
// finished"), the system's text for a
// failure of the system ("No space left on device"), else the runtime's error text.
std::string ChangesFailureReason();
// The same reason in the clerk's words: for a company's server that cannot be reached or was lost,
// "the company's server cannot be reached (database acme on server db1)" alone, the library's own
// text (its socket, its question) going to `details` ("" when there is none); `whatToDo` gets the
// advice for that cause ("" when the reason is no outage).
std::string ChangesFailureForClerk(std::string& details, std::string& whatToDo);
// The same for a reason given in words (one ChangesFailureReason answered earlier).
std::string ReasonForClerk(std::string reason, std::string& details, std::string& whatToDo);
// Whether the store's last failure is an outage (the company's server cannot be reached or was lost).
bool StoreOutage();
// An outage is told once for each thing the person did: NoteOutageTold marks it told on this thread
// until the person's next input (ui::personInputWaits), OutageTold answers whether it was.
void NoteOutageTold();
bool OutageTold();
// Takes back a NoteOutageTold that told nothing (work that kept later steps silent and met no outage).
void ForgetOutageTold();
// The message for an outage, in the clerk's words: `what` ("The company's data cannot be read") with
// the server named, `outcome` ("Nothing was saved."), the advice, and the library's own text on a
// details line; `reason` is the store's reason (ChangesFailureReason() when ""). Shown unless the
// outage was told already for the person's present input; answers whether it was shown.
bool TellOutage(std::string_view what, std::string_view outcome = {},
                std::string_view caption = "Company Data Not Available", const std::string& reason = {});
// How many outages this thread has met (TellOutage, told or not): work that lets later steps stay
// silent (NoteOutageTold) and says the outage itself compares it before and after; `reason` gets the
// last one's reason in the clerk's words ("the company's server cannot be reached (database ...)").
std::uint64_t OutagesMet(std::string* reason = nullptr);

}  // namespace fw
