#include "platform/data/sessions.h"

#include <unistd.h>

#include <atomic>
#include <climits>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/datetime.h"
#include "platform/rt/errors.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace data {
namespace {

// The session and the process that began it: a process forked from it is not that session.
std::atomic<std::uint32_t> g_session{0};
std::atomic<pid_t> g_sessionProcess{0};

std::uint32_t sessionOwn() { return g_sessionProcess.load() == ::getpid() ? g_session.load() : 0; }

// How long a search for other postings waits for another program writing to the company, and the
// lock that makes two searches with a claim follow each other.
constexpr double kSessionMarksWait = 5;
constexpr std::int32_t kSessionMarksLock = 1;

// This process as its machine knows it.
struct SessionProcess {
  std::string host, boot, space;  // the machine, its start, the space its process ids count in
  unsigned long pid = 0;
  unsigned long long start = 0;  // clock ticks since the machine started
};

std::string sessionFirstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && (line.back() == '\n' || line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// The start and state of a process; false when there is no such process.
bool sessionProcessStat(unsigned long pid, unsigned long long& start, char& state) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!in || !std::getline(in, text)) return false;
  // "pid (name) state ppid ...": the name may hold blanks and parentheses, so fields count from the last ")".
  const std::size_t close = text.rfind(')');
  if (close == std::string::npos) return false;
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  for (int n = 3; fields >> field; ++n) {
    if (n == 3) state = field.empty() ? '?' : field[0];
    if (n == 22) {
      start = std::strtoull(field.c_str(), nullptr, 10);
      return true;
    }
  }
  return false;
}

SessionProcess sessionThisProcess() {
  SessionProcess p;
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) == 0) p.host = rt::clip(std::string(host).substr(0, 64));
  p.boot = sessionFirstLine("/proc/sys/kernel/random/boot_id").substr(0, 36);
  char space[64] = {};
  const ssize_t n = ::readlink("/proc/self/ns/pid", space, sizeof space - 1);
  if (n > 0) p.space = std::string(space, static_cast<std::size_t>(n)).substr(0, 32);
  p.pid = static_cast<unsigned long>(::getpid());
  char state = 0;
  if (!sessionProcessStat(p.pid, p.start, state)) p.start = 0;
  return p;
}

// Opens a buffer on the current company for a scope unless the calling thread has it open.
class SessionOpen {
 public:
  explicit SessionOpen(db::File& f) : f_(f) {
    if (f_.isOpen()) {
      ok_ = true;
      return;
    }
    ok_ = mine_ = db::open(f_);
  }
  ~SessionOpen() {
    if (mine_) {
      rt::ErrorState e = rt::saveError();
      db::close(f_);
      rt::restoreError(e);
    }
  }
  SessionOpen(const SessionOpen&) = delete;
  SessionOpen& operator=(const SessionOpen&) = delete;
  bool ok() const { return ok_; }

 private:
  db::File& f_;
  bool ok_ = false, mine_ = false;
};

// Whether a session still runs: 1 it does, 0 it has ended, -1 it cannot be told (a process of another
// machine, a server that cannot be asked).
int sessionRuns(const NETSESSION_Record& s) {
  if (s.ServerSession) {
    auto database = db::Database::current();
    if (!database || !database->sessionLocks()) return -1;
    rt::ErrorState e = rt::saveError();
    const int held = database->sessionLockHeld(static_cast<std::int32_t>(s.SessionID));
    rt::restoreError(e);
    return held;
  }
  const SessionProcess me = sessionThisProcess();
  if (me.host.empty() || s.Host.clip() != me.host) return -1;
  if (me.boot.empty()) return -1;
  if (s.BootID.clip() != me.boot) return 0;  // the machine has started again since
  if (me.space.empty() || s.ProcessSpace.clip() != me.space) return -1;  // another container's processes
  unsigned long long start = 0;
  char state = 0;
  if (!sessionProcessStat(s.ProcessID, start, state) || state == 'Z' || state == 'X') return 0;
  return s.ProcessStart.value() == rt::Decimal(static_cast<long long>(start)) ? 1 : 0;  // else the id went to another
}

std::string sessionWhy(const NETSESSION_Record& s) {
  const std::string where = "process " + std::to_string(s.ProcessID) + " on " + s.Host.clip();
  if (s.ServerSession) return "its session with the company's server has ended (" + where + ")";
  return "the program that set it is no longer running (" + where + ")";
}

template <class Buffer, class Record>
std::vector<Record> sessionRows(Buffer& b) {
  std::vector<Record> rows;
  if (db::set(b.file()))
    while (db::next(b.file())) rows.push_back(b.record());
  return rows;
}

// One pass over the marks. With `write`, marks of ended sessions are removed as they are met;
// without, they are only listed. False when a write failed (the error set).
bool sessionPass(bool write, bool haveSessions, PostingMarkHolder& holder, bool& found,
                 std::vector<ClearedPostingMark>& cleared) {
  const std::uint32_t own = sessionOwn();
  const std::string company = rt::upper(COMPANYID.clip());
  std::set<std::uint32_t> ended;
  if (haveSessions) {
    for (const NETSESSION_Record& r : sessionRows<NETSESSION_Buffer, NETSESSION_Record>(NSES)) {
      if (r.SessionID == own || rt::upper(r.CompanyID.clip()) != company || r.PostingMark.clip().empty()) continue;
      if (sessionRuns(r) != 0) {
        holder = {r.UserID.clip(), r.PostingMark.clip()};
        found = true;
        return true;
      }
      cleared.push_back({r.UserID.clip(), r.PostingMark.clip(), sessionWhy(r)});
      ended.insert(r.SessionID);
      NSES.SessionID = r.SessionID;
      if (write && db::get(NSES.KEYSESSIONID) && !db::del(NSES.file())) return false;
    }
  }
  for (const NETUSER_Record& n : sessionRows<NETUSER_Buffer, NETUSER_Record>(NET)) {
    if (rt::upper(n.ActiveCompany.clip()) != company || n.PostingMark.clip().empty()) continue;
    if (n.MarkSession != 0 && haveSessions) {
      // A session's mark: its session row decides while the session runs.
      if (n.MarkSession == own) continue;
      if (!ended.count(n.MarkSession)) {
        NSES.SessionID = n.MarkSession;
        if (db::get(NSES.KEYSESSIONID) && sessionRuns(NSES.record()) != 0) continue;
        cleared.push_back({n.UserID.clip(), n.PostingMark.clip(), "the program that set it has ended"});
      }
      if (!write) continue;
      NET.UserID = n.UserID.clip();
      NET.CompanyID = n.CompanyID.clip();
      if (db::get(NET.KEYUSERCOMPANY) && NET.MarkSession == n.MarkSession) {
        NET.PostingMark = "";
        NET.MarkSession = 0;
        if (!db::put(NET.file())) return false;
      }
      continue;
    }
    // A mark written without a session: another user's blocks, the user's own does not.
    if (n.UserID.clip() == USERID.clip()) continue;
    holder = {n.UserID.clip(), n.PostingMark.clip()};
    found = true;
    return true;
  }
  return true;
}

}  // namespace

std::uint32_t CurrentSession() { return sessionOwn(); }

bool BeginSession(std::string_view user, std::string_view company) {
  EndSession();
  auto database = db::Database::current();
  if (!database) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)");
    return false;
  }
  SessionOpen sessions(NSES.file());
  if (!sessions.ok()) return false;
  // Sessions that ended without signing off and hold no mark are of no more use.
  for (const NETSESSION_Record& r : sessionRows<NETSESSION_Buffer, NETSESSION_Record>(NSES)) {
    if (!r.PostingMark.clip().empty() || sessionRuns(r) != 0) continue;
    NSES.SessionID = r.SessionID;
    if (db::get(NSES.KEYSESSIONID)) db::del(NSES.file());
  }
  const SessionProcess me = sessionThisProcess();
  const bool server = database->sessionLocks();
  std::random_device random;
  std::uniform_int_distribution<std::uint32_t> pick(1, INT_MAX);
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::uint32_t id = pick(random);
    if (server && !database->holdSessionLock(static_cast<std::int32_t>(id))) {
      if (rt::errorCode() == rt::err::FileLocked) continue;
      return false;
    }
    db::clear(NSES.file());
    NSES.SessionID = id;
    NSES.UserID = std::string(user);
    NSES.CompanyID = std::string(company);
    NSES.ServerSession = server ? 1 : 0;
    NSES.Host = me.host;
    NSES.BootID = me.boot;
    NSES.ProcessSpace = me.space;
    NSES.ProcessID = static_cast<std::uint32_t>(me.pid);
    NSES.ProcessStart = rt::Decimal(static_cast<long long>(me.start));
    NSES.SignOnDate = rt::today();
    NSES.SignOnTime = rt::clock();
    if (db::add(NSES.file())) {
      g_sessionProcess = ::getpid();
      g_session = id;
      return true;
    }
    const int e = rt::errorCode();
    if (server) database->releaseSessionLock(static_cast<std::int32_t>(id));
    if (e != rt::err::DuplicateKey) return false;
  }
  return false;
}

void EndSession() {
  const std::uint32_t own = sessionOwn();
  g_session = 0;
  auto database = db::Database::current();
  if (!own || !database) return;
  rt::ErrorState e = rt::saveError();
  {
    SessionOpen sessions(NSES.file());
    NSES.SessionID = own;
    if (sessions.ok() && db::get(NSES.KEYSESSIONID)) db::del(NSES.file());
  }
  {
    SessionOpen net(NET.file());
    if (net.ok())
      for (const NETUSER_Record& n : sessionRows<NETUSER_Buffer, NETUSER_Record>(NET)) {
        if (n.MarkSession != own) continue;
        NET.UserID = n.UserID.clip();
        NET.CompanyID = n.CompanyID.clip();
        if (!db::get(NET.KEYUSERCOMPANY)) continue;
        NET.PostingMark = "";
        NET.MarkSession = 0;
        db::put(NET.file());
      }
  }
  database->releaseSessionLock(static_cast<std::int32_t>(own));
  rt::restoreError(e);
}

MarkSearch FindOtherPostingMark(std::string_view claim, PostingMarkHolder& holder, std::vector<ClearedPostingMark>& cleared) {
  holder = {};
  cleared.clear();
  if (!db::Database::current()) return MarkSearch::Clear;
  SessionOpen net(NET.file());
  if (!net.ok()) return MarkSearch::Busy;
  SessionOpen sessions(NSES.file());
  const bool haveSessions = sessions.ok();
  const std::uint32_t own = sessionOwn();
  bool found = false;
  const bool ownTransaction = !db::inTransaction();
  if (ownTransaction) {
    std::vector<db::File*> files{&NET.file()};
    if (haveSessions) files.push_back(&NSES.file());
    if (!db::beginTransaction(files, kSessionMarksWait) || !db::lockForTransaction(kSessionMarksLock)) {
      // Another program is writing: a mark can still be read, nothing can be claimed or cleared.
      rt::ErrorState e = rt::saveError();
      if (db::inTransaction()) db::rollback();
      std::vector<ClearedPostingMark> seen;
      if (sessionPass(false, haveSessions, holder, found, seen) && found) return MarkSearch::Found;
      rt::restoreError(e);
      return MarkSearch::Busy;
    }
  }
  bool ok = sessionPass(true, haveSessions, holder, found, cleared);
  if (ok && !found && !claim.empty() && haveSessions && own) {
    NSES.SessionID = own;
    ok = db::get(NSES.KEYSESSIONID) && (NSES.PostingMark = std::string(claim), db::put(NSES.file()));
  }
  if (ownTransaction) {
    if (ok) {
      ok = db::commit();
    } else {
      rt::ErrorState e = rt::saveError();
      db::rollback();
      rt::restoreError(e);
    }
  }
  if (!ok) {
    cleared.clear();
    holder = {};
    return MarkSearch::Busy;
  }
  return found ? MarkSearch::Found : MarkSearch::Clear;
}

void TellClearedPostingMarks(const std::vector<ClearedPostingMark>& cleared) {
  for (const ClearedPostingMark& c : cleared)
    ui::Message("User " + c.user + "'s posting mark \"" + c.mark + "\" was left behind: " + c.why +
                    ".|The mark has been cleared.",
                "Posting Mark Cleared", ui::Icon::Information, ui::Button::Ok);
}

int WriteOwnPostingMark(std::string_view mark) {
  const std::uint32_t own = sessionOwn();
  rt::ErrorState sessionError;
  if (own) {
    SessionOpen sessions(NSES.file());
    NSES.SessionID = own;
    if (!sessions.ok() || !db::get(NSES.KEYSESSIONID) || (NSES.PostingMark = std::string(mark), !db::put(NSES.file())))
      sessionError = rt::saveError();
  }
  SessionOpen net(NET.file());
  if (!net.ok()) return rt::errorCode();
  NET.UserID = USERID.clip();
  NET.CompanyID = COMPANYID.clip();
  if (!db::get(NET.KEYUSERCOMPANY)) return rt::errorCode();
  // Clearing leaves the mark of another session of the same user.
  if (!(mark.empty() && NET.MarkSession != 0 && NET.MarkSession != own)) {
    NET.PostingMark = std::string(mark);
    NET.MarkSession = mark.empty() ? 0 : own;
    if (!db::put(NET.file())) return rt::errorCode();
  }
  if (sessionError.code != 0) {
    rt::restoreError(sessionError);
    return sessionError.code;
  }
  return 0;
}

}  // namespace data

namespace data {

int SessionRuns(std::uint32_t session) {
  if (session == 0) return -1;
  if (session == sessionOwn()) return 1;
  if (!db::Database::current()) return -1;
  SessionOpen sessions(NSES.file());
  if (!sessions.ok()) return -1;
  const NETSESSION_Record keep = NSES.record();
  db::clear(NSES.file());
  NSES.SessionID = session;
  int runs = -1;
  if (db::get(NSES.KEYSESSIONID)) runs = sessionRuns(NSES.record());
  else if (rt::errorCode() == rt::err::RecordNotFound) runs = 0;   // signed off, or cleared as ended
  NSES.record() = keep;
  return runs;
}

}  // namespace data
