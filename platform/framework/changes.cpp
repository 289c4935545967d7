#include "platform/framework/changes.h"

#include <memory>
#include <mutex>

#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace fw {
namespace {

// The store's note that a failure ended the transaction: the messages say it in their own words.
std::string withoutRollbackNote(std::string text) {
  static const std::string note = " (the transaction was rolled back)";
  const std::size_t at = text.find(note);
  if (at != std::string::npos) text.erase(at, note.size());
  return rt::clip(text);
}

std::mutex& signedOnCheckLock() {
  static std::mutex m;
  return m;
}
std::shared_ptr<const std::function<std::string()>>& signedOnCheck() {
  static std::shared_ptr<const std::function<std::string()>> check;
  return check;
}

}  // namespace

void setSignedOnUserCheck(std::function<std::string()> check) {
  std::lock_guard<std::mutex> g(signedOnCheckLock());
  signedOnCheck() = check ? std::make_shared<const std::function<std::string()>>(std::move(check)) : nullptr;
}

std::string SignedOnUserRefusal() {
  std::shared_ptr<const std::function<std::string()>> check;
  {
    std::lock_guard<std::mutex> g(signedOnCheckLock());
    check = signedOnCheck();
  }
  return check ? (*check)() : std::string();
}

bool SignedOnUserMayWrite() {
  const std::string why = SignedOnUserRefusal();
  if (why.empty()) return true;
  ui::Message(why, "Access Denied", ui::Icon::Exclamation, ui::Button::Ok);
  return false;
}

std::string ChangesFailureReason() {
  const int code = rt::errorCode();
  if (code == rt::err::FileLocked) {
    // the store names the program that holds the company where it can tell
    const std::string said = rt::clip(rt::error());
    const std::size_t holder = said.find("(the program of user ");
    if (holder != std::string::npos && said.back() == ')') return said.substr(holder + 1, said.size() - holder - 2);
    return "another user or program is saving in this company at the moment";
  }
  if (code == rt::err::FileSystemError && !rt::fileError().empty()) return withoutRollbackNote(rt::fileError());
  return withoutRollbackNote(rt::error());
}

std::string ChangesFailureForClerk(std::string& details, std::string& whatToDo) {
  return ReasonForClerk(ChangesFailureReason(), details, whatToDo);
}

std::string ReasonForClerk(std::string reason, std::string& details, std::string& whatToDo) {
  details.clear();
  whatToDo.clear();
  for (const char* outage : {"the company's server cannot be reached (", "the connection to the company's server was lost ("}) {
    if (reason.rfind(outage, 0) != 0) continue;
    const std::size_t close = reason.find(')', std::string_view(outage).size());
    if (close == std::string::npos) break;
    std::string rest = reason.substr(close + 1);
    reason.erase(close + 1);
    // the library's text, put on one line
    std::string line;
    for (char c : rest) {
      const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
      if (blank && (line.empty() || line.back() == ' ')) continue;
      line += blank ? ' ' : c;
    }
    while (!line.empty() && (line.front() == ':' || line.front() == ' ')) line.erase(0, 1);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    details = line;
    whatToDo = "Please check that the company's server is running and that this computer can reach it (ask whoever "
               "looks after the server), then try again.";
    break;
  }
  return reason;
}

bool StoreOutage() {
  std::string details, whatToDo;
  ChangesFailureForClerk(details, whatToDo);
  return !whatToDo.empty();
}

namespace {
// The person's input (ui::personInputWaits) at which this thread last told an outage, plus one (0: never).
thread_local std::uint64_t tOutageToldAt = 0;
// The outages met on this thread, told or not, and the last one's reason in the clerk's words.
thread_local std::uint64_t tOutagesMet = 0;
thread_local std::string tLastOutage;
}  // namespace

std::uint64_t OutagesMet(std::string* reason) {
  if (reason) *reason = tLastOutage;
  return tOutagesMet;
}

namespace {
// An outage met (told or not), its reason kept in the clerk's words.
void changesOutageMet(const std::string& reason) {
  std::string details, whatToDo;
  tLastOutage = ReasonForClerk(reason, details, whatToDo);
  ++tOutagesMet;
}
}  // namespace

void NoteOutageTold() { tOutageToldAt = ui::personInputWaits() + 1; }
bool OutageTold() { return tOutageToldAt == ui::personInputWaits() + 1; }
void ForgetOutageTold() { tOutageToldAt = 0; }

namespace {

// The outage's message text: what, the server named, the outcome, the advice, the library's details.
std::string changesOutageText(std::string_view what, std::string_view outcome, const std::string& reason) {
  std::string details, whatToDo;
  const std::string why = ReasonForClerk(reason, details, whatToDo);
  return std::string(what) + ": " + why + ".|" + (outcome.empty() ? "" : std::string(outcome) + "  ") + whatToDo +
         (details.empty() ? std::string() : "||Details: " + details);
}

}  // namespace

bool TellOutage(std::string_view what, std::string_view outcome, std::string_view caption, const std::string& reason) {
  const std::string said = reason.empty() ? ChangesFailureReason() : reason;
  const std::string text = changesOutageText(what, outcome, said);
  changesOutageMet(said);
  if (OutageTold()) return false;
  NoteOutageTold();
  ui::Message(text, caption, ui::Icon::Exclamation, ui::Button::Ok);
  return true;
}

bool BeginChanges(std::initializer_list<db::File*> files, double waitSeconds, std::string_view what,
                  std::string_view outcome, bool retry) {
  return BeginChanges(std::vector<db::File*>(files), waitSeconds, what, outcome, retry);
}

bool BeginChanges(const std::vector<db::File*>& files, double waitSeconds, std::string_view what,
                  std::string_view outcome, bool retry) {
  for (;;) {
    if (db::beginTransaction(files, waitSeconds)) return true;
    // The company's server gone: in the clerk's words, and, unless the person must choose, once for
    // what he did.
    const bool outage = StoreOutage();
    if (outage && !retry) {
      TellOutage(std::string(what) + " could not start", outcome.empty() ? "Nothing was changed." : outcome, "File Logout Failed");
      return false;
    }
    const std::string text =
        outage ? changesOutageText(std::string(what) + " could not start",
                                   outcome.empty() ? "Nothing was changed." : outcome, ChangesFailureReason())
               : std::string(what) + " could not start: " + ChangesFailureReason() + ".|" +
                     (outcome.empty() ? std::string("Nothing was changed.  Please try again.") : std::string(outcome));
    if (!retry) {
      ui::Message(text, "File Logout Failed", ui::Icon::Exclamation, ui::Button::Ok);
      return false;
    }
    if (outage) {
      changesOutageMet(ChangesFailureReason());
      NoteOutageTold();
    }
    if (ui::Message(text, "File Logout Failed", ui::Icon::Exclamation, "&Retry|&Cancel") != 1) return false;
  }
}

bool CommitChanges(std::string_view what, std::string_view outcome) {
  if (db::commit()) return true;
  const rt::ErrorState failed = rt::saveError();
  if (db::inTransaction()) db::rollback();
  rt::restoreError(failed);
  ChangesNotSaved(what, outcome);
  return false;
}

void ChangesNotSaved(std::string_view what, std::string_view outcome) {
  const std::string reason = ChangesFailureReason();
  if (StoreOutage()) {
    TellOutage(std::string(what) + " could not be saved",
               "Nothing of it was kept." + (outcome.empty() ? std::string() : "  " + std::string(outcome)),
               "Changes Not Saved", reason);
    return;
  }
  ui::Message(std::string(what) + " could not be saved: " + reason + ".|Nothing of it was kept.  " +
                  (outcome.empty() ? std::string("Please try again.") : std::string(outcome)),
              "Changes Not Saved", ui::Icon::Exclamation, ui::Button::Ok);
}

}  // namespace fw
