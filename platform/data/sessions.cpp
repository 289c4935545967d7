#include "platform/data/sessions.h"

#include <unistd.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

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

// What keeps this program's session on the server: whom it was begun for (a new session is begun for
// them when other programs found this one ended), the database, this program's sessions found ended,
// and the session that set the posting mark this program holds. One keeping at a time.
struct SessionKeeping {
  std::mutex mutex;
  std::string user, company;
  std::weak_ptr<db::Database> database;
  std::set<std::uint32_t> endedOwn;
  bool renewOwed = false;   // the session ended and a new one could not be begun yet
  bool stampOwed = false;   // the lock was taken back and the row not yet told so
  std::atomic<std::uint32_t> markSession{0};
  // Each mark this program sets counts one up, before it is written: a clear owed for an older mark
  // never clears a newer one.
  std::atomic<std::uint64_t> markGeneration{0};
  // The mark this program could not clear (its server could not be reached), cleared by the keeper
  // once it can be, unless a mark was set since (`owedGeneration`); blank when none is owed.
  std::string owedMark;
  std::uint64_t owedGeneration = 0;
};
SessionKeeping& sessionKeeping() {
  static SessionKeeping* k = new SessionKeeping;   // never destroyed: the keeper thread may use it to the end
  return *k;
}

// The thread that keeps the session's lock while the program runs, whatever its windows do: every
// quarter second it looks at the lock's connection and takes the lock back when it was lost.
struct SessionKeeper {
  std::thread thread;
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  pid_t process = 0;
};
SessionKeeper* g_sessionKeeper = nullptr;

// How long a server session's lock must be found free before the session counts as ended (in ms).
std::atomic<long long> g_endedSessionGraceMs{15000};

// Sessions of other programs whose lock this program found free: since when, and their LockTaken
// then (a session that took its lock back meanwhile counts afresh).
struct SessionFreeSeen {
  std::chrono::steady_clock::time_point since;
  std::uint32_t taken = 0;
};
std::mutex g_sessionFreeLock;
std::map<std::uint32_t, SessionFreeSeen> g_sessionFreeSeen;

// A fork of this program (another program of the tests) must find the keeping's lock free.
void sessionForkHandlers() {
  static std::once_flag once;
  std::call_once(once, [] {
    ::pthread_atfork([] { sessionKeeping().mutex.lock(); }, [] { sessionKeeping().mutex.unlock(); },
                     [] { sessionKeeping().mutex.unlock(); });
  });
}

// How long a search for other postings waits for another program writing to the company, and the
// lock that makes two searches with a claim follow each other.
constexpr double kSessionMarksWait = 5;
constexpr std::int32_t kSessionMarksLock = 1;
// How long work that relies on the session waits for its lock while another program holds it (that
// program's transaction finding whether this session has ended).
constexpr double kSessionKeepWait = 5;

std::string sessionEndedText() {
  return "this program's session with the company ended while its connection to the company's server was lost: another "
         "program found the session ended and may have removed what it left unsaved";
}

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

// A session row read and written through a buffer of this step's own, so that the caller's NSES
// buffer keeps its record and place.
class SessionRowBuffer {
 public:
  explicit SessionRowBuffer(const std::shared_ptr<db::Database>& database) : b_("NETSESSION", "NSESK") {
    if (!database) {
      rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)");
      return;
    }
    ok_ = db::open(b_.file(), database);
  }
  ~SessionRowBuffer() {
    if (!ok_) return;
    rt::ErrorState e = rt::saveError();
    db::close(b_.file());
    rt::restoreError(e);
  }
  SessionRowBuffer(const SessionRowBuffer&) = delete;
  SessionRowBuffer& operator=(const SessionRowBuffer&) = delete;
  bool ok() const { return ok_; }
  NETSESSION_Buffer* operator->() { return &b_; }
  // Reads session `id`'s row; false with the error set (35 when it is gone).
  bool read(std::uint32_t id) {
    db::clear(b_.file());
    b_.SessionID = id;
    return db::get(b_.KEYSESSIONID);
  }
  // Reads session `id`'s row and writes it changed by `change`, again when another thread of the
  // program wrote it in between (89). False with the error set.
  template <class Change>
  bool update(std::uint32_t id, Change change) {
    for (int attempt = 0;; ++attempt) {
      if (!read(id)) return false;
      change(b_);
      if (db::put(b_.file())) return true;
      if (rt::errorCode() != rt::err::RecordChanged || attempt >= 4) return false;
    }
  }

 private:
  NETSESSION_Buffer b_;
  bool ok_ = false;
};

void sessionForgetFree(std::uint32_t id) {
  std::lock_guard<std::mutex> g(g_sessionFreeLock);
  g_sessionFreeSeen.erase(id);
}

// The same from this program's own looks: free since it first found the lock free.
bool sessionFreeSeenLongEnough(std::uint32_t id, std::uint32_t taken) {
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard<std::mutex> g(g_sessionFreeLock);
  auto it = g_sessionFreeSeen.find(id);
  if (it == g_sessionFreeSeen.end() || it->second.taken != taken) {
    g_sessionFreeSeen[id] = {now, taken};
    return g_endedSessionGraceMs.load() <= 0;
  }
  return now - it->second.since >= std::chrono::milliseconds(g_endedSessionGraceMs.load());
}

// How often a program writes in its session's row that it holds its lock (LockSeen): well within
// the grace, so that a program whose connection blinked is never counted ended.
std::chrono::milliseconds sessionSeenEvery() {
  return std::chrono::milliseconds(std::clamp<long long>(g_endedSessionGraceMs.load() / 3, 250, 5000));
}

// Another program's server session whose lock is free now: whether it has been free long enough to
// count as ended. A program whose connection to the server was lost (a restart, a dropped
// connection) takes its lock back within moments; until the grace has passed it may be doing so.
// The grace counts from when its program last wrote that it held the lock (LockSeen, the store's
// clock), so the first look of any program after the grace finds it ended; a row without that time
// (a program that did not keep it) counts from when this program first found the lock free.
bool sessionFreeLongEnough(const NETSESSION_Record& s, db::Database& database) {
  long long now = 0;
  if (s.LockSeen != 0 && database.storeClock(now)) {
    const long long graceMs = g_endedSessionGraceMs.load();
    // whole seconds on both sides: a second more, so that the grace is never cut short
    return graceMs <= 0 || (now - static_cast<long long>(s.LockSeen)) * 1000 >= graceMs + 1000;
  }
  rt::clearError();
  return sessionFreeSeenLongEnough(s.SessionID, s.LockTaken);
}

// Ends another program's server session whose lock stayed free past the grace: inside the caller's
// transaction (else one of its own), its lock is taken until the transaction ends, so that its
// program cannot take it back meanwhile, and its row is removed. A program that takes its lock back
// afterwards finds its row gone and knows its session ended. 0 ended (row gone), 1 its program took
// the lock back, -1 cannot be told now (it took the lock back and lost it again since it was first
// found free, or the store failed). The caller's error state is kept.
int sessionEndServerSession(std::uint32_t id, std::uint32_t taken) {
  rt::ErrorState saved = rt::saveError();
  SessionRowBuffer row(db::Database::current());
  int result = -1;
  if (row.ok()) {
    const bool ownTransaction = !db::inTransaction();
    if (!ownTransaction || db::beginTransaction({&row->file()}, kSessionMarksWait)) {
      bool free = false;
      if (db::takeSessionLockForTransaction(static_cast<std::int32_t>(id), free)) {
        if (!free) {
          result = 1;
        } else if (!row.read(id)) {
          if (rt::errorCode() == rt::err::RecordNotFound) result = 0;
        } else if (row->LockTaken != taken) {
          result = -1;   // taken back and lost again since: counted afresh
        } else if (db::del(row->file())) {
          result = 0;
        }
      }
      if (ownTransaction) {
        if (result == 0 && !db::commit()) result = -1;
        else if (result != 0) db::rollback();
      }
    }
  }
  if (result >= 0) sessionForgetFree(id);
  rt::restoreError(saved);
  return result;
}

// Whether a session still runs: 1 it does, 0 it has ended, -1 it cannot be told (a process of another
// machine, a server that cannot be asked, a server session's lock found free for less than the
// grace). With `mayEnd`, a server session whose lock stayed free past the grace is ended here (its
// row removed, in the caller's transaction when one is open); without, it answers -1.
int sessionRuns(const NETSESSION_Record& s, bool mayEnd = true) {
  if (s.ServerSession) {
    auto database = db::Database::current();
    if (!database || !database->sessionLocks()) return -1;
    rt::ErrorState e = rt::saveError();
    const int held = database->sessionLockHeld(static_cast<std::int32_t>(s.SessionID));
    rt::restoreError(e);
    if (held != 0) {
      if (held == 1) sessionForgetFree(s.SessionID);
      return held;
    }
    if (!sessionFreeLongEnough(s, *database) || !mayEnd) return -1;
    return sessionEndServerSession(s.SessionID, s.LockTaken);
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
      if (sessionRuns(r, write) != 0) {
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
        if (db::get(NSES.KEYSESSIONID) && sessionRuns(NSES.record(), write) != 0) continue;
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

void SetEndedSessionGrace(double seconds) { g_endedSessionGraceMs = static_cast<long long>(seconds * 1000); }

namespace {

// Writes the row and takes the lock of a new session of `user` in the current company (the keeping
// held by the caller). False with the error set.
bool sessionStart(const std::shared_ptr<db::Database>& database, std::string_view user, std::string_view company) {
  SessionOpen sessions(NSES.file());
  if (!sessions.ok()) return false;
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
    if (long long now = 0; server && database->storeClock(now)) NSES.LockSeen = static_cast<std::uint32_t>(now);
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

// Clears the posting marks session `own` left in NETUSER rows.
void sessionClearUserMarks(std::uint32_t own) {
  SessionOpen net(NET.file());
  if (!net.ok()) return;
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

// Keeps this program's session (the keeping locked by the caller): its lock, taken back when its
// connection to the server was lost, waiting up to `wait` seconds while another program holds it for
// a moment (a server that cannot be reached is answered at once); then, when the lock was taken back
// (or with `lookAtRow`), its row. A row another program removed meanwhile (it found the lock free past
// the grace: the session ended, and what the session left unsaved may be gone) ends the session here:
// a new one is begun, and the old one is noted as ended (until a new one could be begun the old id
// stays current, so that nothing is begun without a session). 1 kept (or no session to keep), 0 it had
// ended (a new session runs when one could be begun), -1 it cannot be told now (the error set).
int sessionKeep(bool lookAtRow, double wait) {
  SessionKeeping& k = sessionKeeping();
  auto database = k.database.lock();
  if (!database) return 1;
  if (k.renewOwed) {
    if (!sessionStart(database, k.user, k.company)) return -1;
    k.renewOwed = false;
    return 0;
  }
  const std::uint32_t id = sessionOwn();
  if (!id) return 1;
  bool retaken = false;
  if (database->sessionLocks()) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long long>(wait * 1000));
    for (;;) {
      const int e = database->keepSessionLock(static_cast<std::int32_t>(id), retaken);
      if (e == 0) break;
      // another program holds it for a moment (its transaction finds whether this session ended)
      if (e != rt::err::FileLocked || std::chrono::steady_clock::now() >= limit) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  if (retaken) k.stampOwed = true;
  if (!k.stampOwed && !lookAtRow) return 1;
  SessionRowBuffer row(database);
  if (!row.ok()) return -1;
  long long now = 0;
  const bool seen = k.stampOwed && database->storeClock(now);
  if (k.stampOwed ? row.update(id,
                               [&](NETSESSION_Buffer& b) {
                                 b.LockTaken = b.LockTaken + 1;
                                 if (seen) b.LockSeen = static_cast<std::uint32_t>(now);
                               })
                  : row.read(id)) {
    k.stampOwed = false;
    return 1;
  }
  if (rt::errorCode() != rt::err::RecordNotFound) return -1;
  k.stampOwed = false;
  k.endedOwn.insert(id);
  database->releaseSessionLock(static_cast<std::int32_t>(id));
  sessionClearUserMarks(id);
  if (!sessionStart(database, k.user, k.company)) k.renewOwed = true;
  return 0;
}

int sessionKeepLocked(bool lookAtRow, double wait) {
  std::lock_guard<std::mutex> g(sessionKeeping().mutex);
  return sessionKeep(lookAtRow, wait);
}

// Writes in this program's session row that it holds its lock now (LockSeen, the store's clock).
// Outside the keeping's lock: the row may wait for a transaction of this program's that wrote it.
void sessionStampSeen() {
  std::shared_ptr<db::Database> database;
  std::uint32_t id = 0;
  {
    std::lock_guard<std::mutex> g(sessionKeeping().mutex);
    if (sessionKeeping().renewOwed || sessionKeeping().stampOwed) return;
    database = sessionKeeping().database.lock();
    id = sessionOwn();
  }
  long long now = 0;
  if (!database || !id || !database->storeClock(now)) return;
  SessionRowBuffer row(database);
  if (row.ok()) row.update(id, [now](NETSESSION_Buffer& b) { b.LockSeen = static_cast<std::uint32_t>(now); });
}

// The mark this program owes a clear of (ClearOwnPostingMarkLater): cleared in its session's row and
// in its user's NETUSER row, each read and written once, and only while no mark was set since (a write
// of a newer mark in between is refused to this one, as the row changed: 89). Left owed when the
// store cannot be reached yet.
void sessionClearOwedMark() {
  std::string mark;
  std::uint64_t generation = 0;
  std::uint32_t own = 0;
  std::shared_ptr<db::Database> database;
  {
    std::lock_guard<std::mutex> g(sessionKeeping().mutex);
    SessionKeeping& k = sessionKeeping();
    if (k.owedMark.empty()) return;
    if (k.markGeneration != k.owedGeneration) {
      k.owedMark.clear();   // a newer mark was set: its own release clears it
      return;
    }
    mark = k.owedMark;
    generation = k.owedGeneration;
    own = sessionOwn();
    database = k.database.lock();
  }
  if (!database || !own) return;
  const auto current = [&] { return sessionKeeping().markGeneration == generation; };
  bool done = false;
  {
    SessionRowBuffer row(database);
    if (!row.ok() || !row.read(own)) return;
    if (row->PostingMark.clip() == mark) {
      if (!current()) return;
      row->PostingMark = "";
      if (!db::put(row->file())) return;
    }
  }
  {
    NETUSER_Buffer net("NETUSER", "NETOW");
    if (!db::open(net.file(), database)) return;
    net.UserID = USERID.clip();
    net.CompanyID = COMPANYID.clip();
    if (!db::get(net.KEYUSERCOMPANY)) {
      done = rt::errorCode() == rt::err::RecordNotFound;
    } else if (net.MarkSession != own || net.PostingMark.clip() != mark) {
      done = true;   // the row holds no mark of this one's
    } else if (current()) {
      net.PostingMark = "";
      net.MarkSession = 0;
      done = db::put(net.file());
    }
    db::close(net.file());
  }
  if (!done) return;
  std::lock_guard<std::mutex> g(sessionKeeping().mutex);
  SessionKeeping& k = sessionKeeping();
  if (k.owedGeneration == generation && k.owedMark == mark) {
    k.owedMark.clear();
    if (k.markGeneration == generation) k.markSession = 0;
  }
}

void sessionKeeperStop() {
  SessionKeeper* keeper = g_sessionKeeper;
  g_sessionKeeper = nullptr;
  if (!keeper) return;
  if (keeper->process != ::getpid()) return;   // its thread is the parent program's, not this one's
  {
    std::lock_guard<std::mutex> g(keeper->mutex);
    keeper->stop = true;
  }
  keeper->wake.notify_all();
  keeper->thread.join();
  delete keeper;
}

void sessionKeeperStart() {
  auto* keeper = new SessionKeeper;
  keeper->process = ::getpid();
  keeper->thread = std::thread([keeper] {
    std::unique_lock<std::mutex> l(keeper->mutex);
    auto nextSeen = std::chrono::steady_clock::now() + sessionSeenEvery();
    while (!keeper->wake.wait_for(l, std::chrono::milliseconds(250), [keeper] { return keeper->stop; })) {
      l.unlock();
      const bool kept = sessionKeepLocked(false, 0) == 1;
      if (kept) sessionClearOwedMark();
      if (kept && std::chrono::steady_clock::now() >= nextSeen) {
        sessionStampSeen();
        nextSeen = std::chrono::steady_clock::now() + sessionSeenEvery();
      }
      // the rows of the session, when read, went through a connection of this thread's own
      if (auto database = sessionKeeping().database.lock()) database->disconnect();
      rt::clearError();
      l.lock();
    }
  });
  g_sessionKeeper = keeper;
}

}  // namespace

bool BeginSession(std::string_view user, std::string_view company) {
  EndSession();
  auto database = db::Database::current();
  if (!database) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)");
    return false;
  }
  {
    SessionOpen sessions(NSES.file());
    if (!sessions.ok()) return false;
    // Sessions that ended without signing off and hold no mark are of no more use.
    for (const NETSESSION_Record& r : sessionRows<NETSESSION_Buffer, NETSESSION_Record>(NSES)) {
      if (!r.PostingMark.clip().empty() || sessionRuns(r) != 0) continue;
      NSES.SessionID = r.SessionID;
      if (db::get(NSES.KEYSESSIONID)) db::del(NSES.file());
    }
  }
  sessionForkHandlers();
  {
    std::lock_guard<std::mutex> g(sessionKeeping().mutex);
    SessionKeeping& k = sessionKeeping();
    k.user = std::string(user);
    k.company = std::string(company);
    k.database = database;
    k.endedOwn.clear();
    k.renewOwed = k.stampOwed = false;
    k.markSession = 0;
    k.owedMark.clear();
    if (!sessionStart(database, user, company)) {
      k.database.reset();
      return false;
    }
  }
  if (database->sessionLocks()) sessionKeeperStart();
  return true;
}

void EndSession() {
  sessionKeeperStop();
  const std::uint32_t own = sessionOwn();
  g_session = 0;
  {
    std::lock_guard<std::mutex> g(sessionKeeping().mutex);
    SessionKeeping& k = sessionKeeping();
    k.database.reset();
    k.renewOwed = k.stampOwed = false;
    k.markSession = 0;
    k.owedMark.clear();   // its marks are cleared below with the session
  }
  auto database = db::Database::current();
  if (!own || !database) return;
  rt::ErrorState e = rt::saveError();
  {
    SessionOpen sessions(NSES.file());
    NSES.SessionID = own;
    if (sessions.ok() && db::get(NSES.KEYSESSIONID)) db::del(NSES.file());
  }
  sessionClearUserMarks(own);
  database->releaseSessionLock(static_cast<std::int32_t>(own));
  rt::restoreError(e);
}

MarkSearch FindOtherPostingMark(std::string_view claim, PostingMarkHolder& holder, std::vector<ClearedPostingMark>& cleared) {
  holder = {};
  cleared.clear();
  if (!db::Database::current()) return MarkSearch::Clear;
  // This program's own session first: its lock taken back when it was lost, and begun anew when
  // other programs found it ended. A mark this program set under a session that ended went with it.
  if (sessionKeepLocked(true, kSessionMarksWait) < 0) return MarkSearch::Busy;
  if (sessionKeeping().renewOwed) {
    rt::setError(rt::err::FileSystemError, "this program's session with the company could not be begun again");
    return MarkSearch::Busy;
  }
  const std::uint32_t marked = sessionKeeping().markSession;
  if (claim.empty() && marked != 0 && marked != sessionOwn()) {
    rt::setError(rt::err::RecordNotFound, "the posting mark of this program went with its session: " + sessionEndedText());
    return MarkSearch::Busy;
  }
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
    ++sessionKeeping().markGeneration;
    SessionRowBuffer row(db::Database::current());
    ok = row.ok() && row.update(own, [&](NETSESSION_Buffer& b) { b.PostingMark = std::string(claim); });
    if (ok) sessionKeeping().markSession = own;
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

bool OtherSessionHoldsMark(std::string_view mark, std::string& user) {
  user.clear();
  auto database = db::Database::current();
  if (!database) return false;
  rt::ErrorState saved = rt::saveError();
  bool found = false;
  {
    NETSESSION_Buffer b("NETSESSION", "NSESM");
    if (db::open(b.file(), database)) {
      const std::uint32_t own = sessionOwn();
      const std::string company = rt::upper(COMPANYID.clip());
      for (const NETSESSION_Record& r : sessionRows<NETSESSION_Buffer, NETSESSION_Record>(b))
        if (r.SessionID != own && rt::upper(r.CompanyID.clip()) == company && r.PostingMark.clip() == mark) {
          user = r.UserID.clip();
          found = true;
          break;
        }
      db::close(b.file());
    }
  }
  rt::restoreError(saved);
  return found;
}

void TellClearedPostingMarks(const std::vector<ClearedPostingMark>& cleared) {
  for (const ClearedPostingMark& c : cleared)
    ui::Message("User " + c.user + "'s posting mark \"" + c.mark + "\" was left behind: " + c.why +
                    ".|The mark has been cleared.",
                "Posting Mark Cleared", ui::Icon::Information, ui::Button::Ok);
}

int WriteOwnPostingMark(std::string_view mark) {
  if (!mark.empty()) ++sessionKeeping().markGeneration;
  const std::uint32_t own = sessionOwn();
  rt::ErrorState sessionError;
  if (own) {
    SessionRowBuffer row(db::Database::current());
    if (!row.ok() || !row.update(own, [&](NETSESSION_Buffer& b) { b.PostingMark = std::string(mark); }))
      sessionError = rt::saveError();
    else
      sessionKeeping().markSession = mark.empty() ? 0 : own;
  }
  SessionOpen net(NET.file());
  if (!net.ok()) return rt::errorCode();
  NET.UserID = USERID.clip();
  NET.CompanyID = COMPANYID.clip();
  if (!db::get(NET.KEYUSERCOMPANY)) return rt::errorCode();
  // Clearing leaves the mark of another session of the same user (not one of this program's that ended).
  bool endedOwn = false;
  {
    std::lock_guard<std::mutex> g(sessionKeeping().mutex);
    endedOwn = sessionKeeping().endedOwn.count(NET.MarkSession) > 0;
  }
  if (!(mark.empty() && NET.MarkSession != 0 && NET.MarkSession != own && !endedOwn)) {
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
  {
    std::lock_guard<std::mutex> g(sessionKeeping().mutex);
    if (sessionKeeping().endedOwn.count(session)) return 0;
  }
  auto database = db::Database::current();
  if (!database) return -1;
  rt::ErrorState saved = rt::saveError();
  int runs = -1;
  {
    SessionRowBuffer row(database);
    if (row.ok()) {
      if (row.read(session)) {
        const NETSESSION_Record r = row->record();
        runs = sessionRuns(r);
      } else if (rt::errorCode() == rt::err::RecordNotFound) {
        runs = 0;   // signed off, or ended by a program that found its lock free past the grace
      }
    }
  }
  rt::restoreError(saved);
  return runs;
}

OwnSession KeepOwnSession(std::uint32_t session, std::string& why, bool lookAtRow) {
  why.clear();
  if (session == 0) return OwnSession::Kept;
  int kept = 1;
  {
    std::lock_guard<std::mutex> g(sessionKeeping().mutex);
    if (!sessionKeeping().endedOwn.count(session)) {
      if (session != sessionOwn()) return OwnSession::Kept;
      kept = sessionKeep(lookAtRow, kSessionKeepWait);
    }
    if (sessionKeeping().endedOwn.count(session)) {
      why = sessionEndedText();
      return OwnSession::Ended;
    }
  }
  if (kept >= 0) return OwnSession::Kept;
  if (rt::errorCode() == rt::err::FileLocked)
    why = "this program's session lock was lost with its connection to the company's server, and another program holds "
          "it now";
  else
    why = rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty() ? rt::fileError() : rt::error();
  return OwnSession::Unknown;
}

std::string SessionEndedText() { return sessionEndedText(); }

void ClearOwnPostingMarkLater(std::string_view mark) {
  std::lock_guard<std::mutex> g(sessionKeeping().mutex);
  SessionKeeping& k = sessionKeeping();
  k.owedMark = std::string(mark);
  k.owedGeneration = k.markGeneration;
}

bool OwnPostingMarkClearOwed() {
  std::lock_guard<std::mutex> g(sessionKeeping().mutex);
  return !sessionKeeping().owedMark.empty();
}

bool OwnPostingMarkKept(std::string& why) {
  why.clear();
  const std::uint32_t marked = sessionKeeping().markSession;
  if (marked == 0) return true;
  if (KeepOwnSession(marked, why, true) == OwnSession::Ended || (why.empty() && marked != sessionOwn())) {
    if (why.empty()) why = sessionEndedText();
    return false;
  }
  why.clear();   // not told now (the server cannot be reached): the writes that follow say so
  return true;
}

}  // namespace data
