#include "platform/suite/posting.h"
#include "platform/gross/brackets.h"
#include "platform/gross/canada.h"
#include "platform/gross/deductions.h"
#include "platform/gross/entry.h"
#include "platform/gross/figures.h"
#include "platform/gross/lines.h"
#include "platform/gross/posted_locals.h"
#include "platform/gross/posted_states.h"
#include "platform/gross/setup_once.h"
#include "platform/suite/posting_numbers.h"
#include "platform/suite/posting_returns.h"
#include "platform/suite/posting_ledger.h"
#include "platform/suite/posting_programs.h"
#include "platform/suite/ledger_balance.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "platform/data/globals.h"
#include "platform/data/sessions.h"
#include "platform/data/setup_rules.h"
#include "platform/data/tables.h"
#include "platform/data/timesheet_numbers.h"
#include "platform/db/backend.h"
#include "platform/db/server_access.h"
#include "platform/db/text_codec.h"
#include "platform/db/view.h"
#include "platform/framework/changes.h"
#include "platform/rt/call_log.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace {
// A batch number written as text, read back as the runtime reads a number from text.
long postingTextNumber(const std::string& text) { return std::atol(text.c_str()); }
}  // namespace

namespace suite {
namespace {

rt::CallLog<PostingCall>& postingLog() {
  static rt::CallLog<PostingCall> calls;
  return calls;
}
std::atomic<int> postingFailure{0};

// Whether the calling thread's next batch posting takes timesheets without lines too.
thread_local bool postingEmptyTimesheets = false;
thread_local PostedEntries postingPosted;
std::function<void()> postingEntriesReadHook;
std::function<void()> postingEntryPostedHook;

std::vector<long> taggedBatches() {
  std::vector<long> out;
  for (long i = 1; i <= TAGQUE.records(); ++i) out.push_back(TAGQUE.row(i).TAGPTR);
  return out;
}

std::string companyDatabase() {
  auto db = db::Database::current();
  return db ? db->location() : std::string();
}

// The folder of the signed-on company when its data is on a server (the folder holds the connection
// file the store was opened by); blank for a company in its own SQLite file.
std::string serverCompanyFolder() {
  const std::string where = companyDatabase();
  if (where.empty() || rt::nameOf(where) != db::kServerFileName) return {};
  std::string folder = rt::folderOf(where);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

// Copies tables of the server company in `folder` into a new SQLite company file `to` (a company
// database a clerk opens, or copies back onto a server, as any other): through the checked copy of
// --copy-company into an owner-only folder of its own beside the target, whose company.db is then
// renamed over it, so a failed copy keeps the previous file. False with the error set.
bool copyServerTablesToFile(const std::string& folder, const db::Dictionary& tables, const std::string& to) {
  namespace fs = std::filesystem;
  const std::string work = to + ".part";
  std::error_code ec;
  fs::remove_all(work, ec);  // what a copy cut short left
  if (!rt::makeOwnerOnlyFolder(work)) return false;
  std::vector<std::string> summary;
  bool ok = db::copyCompany(folder, work, tables, summary);
  if (ok && !rt::renameFile(work + "/company.db", to)) {
    ok = false;
    rt::setFileErrorFromErrno(errno, to);
  }
  const rt::ErrorState kept = rt::saveError();
  fs::remove_all(work, ec);
  rt::restoreError(kept);
  return ok;
}

// The reason a copy failed, in words.
std::string copyFailureReason() {
  if (rt::errorCode() == rt::err::FileSystemError && !rt::fileError().empty()) return rt::fileError();
  if (rt::errorCode() != 0) return rt::error();
  return "the copy could not be written";
}

// A new database file for a copy of payroll tables: made owner-only (0600) before SQLite opens it,
// since SQLite would create it with the umask's mode (its journal then takes the same mode).
sqlite3* openOwnerOnlyCopy(const std::string& path) {
  if (!rt::prepareOwnerOnlyFile(path)) return nullptr;
  sqlite3* conn = nullptr;
  if (sqlite3_open_v2(path.c_str(), &conn, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) return conn;
  sqlite3_close(conn);
  return nullptr;
}

// The thread's error for a copy SQLite could not make, in the system's words as the table layer
// gives them: a full disk is "No space left on device" (SQLite says it without the system's code).
// The system's code is the connection's own, else the one its file last met (a backup's failure
// is not kept on the connection).
void setCopyError(sqlite3* conn, int rc, const std::string& file) {
  int sys = conn ? sqlite3_system_errno(conn) : 0;
  if (sys == 0 && conn) sqlite3_file_control(conn, "main", SQLITE_FCNTL_LAST_ERRNO, &sys);
  if ((rc & 0xFF) == SQLITE_FULL) rt::setFileErrorFromErrno(sys ? sys : ENOSPC, file);
  else if (sys != 0) rt::setFileErrorFromErrno(sys, file);
  else rt::setFileError(rc, sqlite3_errstr(rc), file);
}

// Copies the whole database `from` into the file `to` through SQLite's online backup: the copy is
// one consistent state of the database even while other connections write. False with the error
// set.
bool backupDatabase(const std::string& from, const std::string& to) {
  sqlite3* src = nullptr;
  sqlite3* dst = nullptr;
  bool ok = false;
  if (sqlite3_open_v2(from.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    setCopyError(src, src ? sqlite3_errcode(src) : SQLITE_CANTOPEN, from);
  } else if ((dst = openOwnerOnlyCopy(to)) != nullptr) {
    sqlite3_busy_timeout(src, 5000);
    if (sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main")) {
      int rc;
      do {
        rc = sqlite3_backup_step(b, 256);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(20);
      } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
      ok = rc == SQLITE_DONE;
      if (!ok) setCopyError(dst, rc, to);
      const int finished = sqlite3_backup_finish(b);
      if (ok && finished != SQLITE_OK) {
        ok = false;
        setCopyError(dst, finished, to);
      }
    } else {
      setCopyError(dst, sqlite3_errcode(dst), to);
    }
  }
  sqlite3_close(dst);
  sqlite3_close(src);
  return ok;
}

// What backups cut short (a program killed or failing mid-copy) left in `folder` under `prefix`: the
// unfinished company file and its journal, or the folder a server's copy was made in. Removed before
// the next backup; finished copies are left alone.
void removeUnfinishedBackups(const std::string& folder, const std::string& prefix) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> left;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    for (const char* suffix : {".db.part", ".db.part-journal", ".db.part-wal", ".db.part-shm"})
      if (name.size() > std::strlen(suffix) &&
          name.compare(name.size() - std::strlen(suffix), std::string::npos, suffix) == 0) {
        left.push_back(it->path());
        break;
      }
  }
  for (const fs::path& p : left) fs::remove_all(p, ec);
}

// The company database's text collations, so that its schema can be read from this connection.
int postingCollate(void* noCase, int an, const void* a, int bn, const void* b) {
  return db::codec::compareText(static_cast<const unsigned char*>(a), static_cast<std::size_t>(an),
                            static_cast<const unsigned char*>(b), static_cast<std::size_t>(bn), noCase != nullptr);
}
void registerCollations(sqlite3* db) {
  static int noCase = 1;
  sqlite3_create_collation(db, "CVN", SQLITE_UTF8, nullptr, postingCollate);
  sqlite3_create_collation(db, "CVNNC", SQLITE_UTF8, &noCase, postingCollate);
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Opens the tables a posting reads and writes that the caller has not opened, and closes those
// again when the posting ends.
using PostingTables = db::OpenTables;

// Every table the posting control touches.
#define CVN_POSTING_TABLES                                                                                       \
  {&PRTR.file(), &PRTR1.file(), &PRDET.file(), &PRTRD.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(),         \
   &PRHCD.file(), &PRB.file(), &PLG.file(), &PRE.file(), &SYS.file(), &PRTT.file(), &PRTI.file(), &PRS.file(),   \
   &PRES.file(), &PREL.file(), &PRLO.file(), &PRD.file(), &PRDS.file(), &PRED.file(), &GLT.file(), &NET.file(),\
   &PRP.file(), &PRPS.file(), &PRPL.file(), &PRPD.file(), &PRPF.file(), &GLF.file(), &PRSW.file(), &PRSL.file(),     \
   &PRUT.file(), &PRUD.file(), &PRF.file(), &PRUNTR.file(), &PRTF.file(), &ARIC.file(), &ARICP.file(), &PRDD.file(), &PRO.file(),          \
   &PRFY.file(), &PRW4.file(), &PRSC.file(), &GLM.file(), &JCH.file(), &JCC.file(), &JCD.file(), &GLBAL.file(),  \
   &PRSP.file(), &PRTP.file(), &PRPG.file(), &PRPX.file(), &PREX.file(), &COINF.file()}

}  // namespace

std::vector<PostingCall> postingCalls() { return postingLog().calls(); }
void clearPostingCalls() { postingLog().clear(); }
void setPostingFailure(int postType) { postingFailure = postType; }

namespace {

// What a copy was made from (the source table's schema and change figures, read in the snapshot
// the copy was taken in) and the file it made (its identity and size and time as written).
struct TableCopyMade {
  std::string source, fingerprint;
  struct stat file {};
};
std::mutex& tableCopiesLock() {
  static std::mutex m;
  return m;
}
std::map<std::string, TableCopyMade>& tableCopies() {
  static std::map<std::string, TableCopyMade> made;
  return made;
}
bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

}  // namespace

bool copyTableToFile(std::string_view table, std::string_view target) {
  if (const std::string server = serverCompanyFolder(); !server.empty()) {
    const data::TableEntry* entry = data::findTable(table);
    if (!entry || entry->alias) {
      rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no table " + std::string(table) + ")");
      return false;
    }
    // A copy made from the table as it stands now (the same change stamp, read before the copy's own
    // snapshot) and still as it was written is kept: a timesheet saved elsewhere changes the stamp.
    const std::string to(target);
    std::string fingerprint;
    std::uint64_t stamp = 0;
    auto database = db::Database::current();
    if (db::Connection* c = database ? database->connection() : nullptr; c && c->changeStamp(entry->desc(), stamp) == 0)
      fingerprint = std::to_string(stamp);
    {
      std::lock_guard<std::mutex> g(tableCopiesLock());
      auto made = tableCopies().find(to);
      struct stat now {};
      if (!fingerprint.empty() && made != tableCopies().end() && made->second.source == server &&
          made->second.fingerprint == fingerprint && ::stat(to.c_str(), &now) == 0 && sameFile(now, made->second.file))
        return true;
    }
    const bool ok = copyServerTablesToFile(server, {&entry->desc()}, to);
    std::lock_guard<std::mutex> g(tableCopiesLock());
    struct stat written {};
    if (ok && !fingerprint.empty() && ::stat(to.c_str(), &written) == 0) tableCopies()[to] = {server, fingerprint, written};
    else tableCopies().erase(to);
    return ok;
  }
  const std::string from = companyDatabase();
  if (from.empty() || !rt::fileExists(from)) return false;
  const std::string to(target);
  const std::string tmp = to + ".part";
  rt::removeFile(tmp);
  std::string name = rt::upper(table);
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  quoted += "\"";
  sqlite3* dst = nullptr;
  bool ok = false, unchanged = false;
  std::string fingerprint;
  if ((dst = openOwnerOnlyCopy(tmp)) != nullptr) {
    sqlite3_busy_timeout(dst, 5000);
    registerCollations(dst);
    sqlite3_stmt* st = nullptr;
    // The source is attached read-only; its figures and the copy are read in one transaction, so in
    // one snapshot.
    if (sqlite3_prepare_v2(dst, "ATTACH DATABASE ? AS src", -1, &st, nullptr) == SQLITE_OK) {
      const std::string uri = from;
      sqlite3_bind_text(st, 1, uri.c_str(), -1, SQLITE_TRANSIENT);
      ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    st = nullptr;
    if (ok) ok = sqlite3_exec(dst, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The table's schema and the figures of its change stamp (db::changeStamp): a copy of the same
    // figures holds the same rows, so a file made from them and still as it was written is kept.
    const std::string figures = "SELECT (SELECT sql FROM src.sqlite_master WHERE type = 'table' AND name = " +
                                std::string("'") + name + "'), " + db::kChangeStampFigures + " FROM src." + quoted;
    if (ok && sqlite3_prepare_v2(dst, figures.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      for (int c = 0; c < 5; ++c) {
        const unsigned char* v = sqlite3_column_text(st, c);
        fingerprint += (v ? reinterpret_cast<const char*>(v) : "") + std::string("\x1f");
      }
      std::lock_guard<std::mutex> g(tableCopiesLock());
      auto made = tableCopies().find(to);
      struct stat now {};
      unchanged = made != tableCopies().end() && made->second.source == from && made->second.fingerprint == fingerprint &&
                  ::stat(to.c_str(), &now) == 0 && sameFile(now, made->second.file);
    }
    sqlite3_finalize(st);
    if (ok && !unchanged) {
      const std::string sql = "CREATE TABLE " + quoted + " AS SELECT * FROM src." + quoted;
      ok = sqlite3_exec(dst, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ok = sqlite3_exec(dst, ok && !unchanged ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    sqlite3_exec(dst, "DETACH DATABASE src", nullptr, nullptr, nullptr);
  }
  sqlite3_close(dst);
  if (unchanged) {
    rt::removeFile(tmp);
    return true;
  }
  if (ok) ok = rt::renameFile(tmp, to);
  if (!ok) rt::removeFile(tmp);
  std::lock_guard<std::mutex> g(tableCopiesLock());
  struct stat written {};
  if (ok && !fingerprint.empty() && ::stat(to.c_str(), &written) == 0) tableCopies()[to] = {from, fingerprint, written};
  else tableCopies().erase(to);
  return ok;
}

}  // namespace suite

namespace suite {

std::int32_t batchPostingLock(long batch) {
  // a range of its own among the transaction locks (1 is the posting marks' claim)
  return static_cast<std::int32_t>(0x40000000L + (batch & 0xFFFF));
}

int batchBeingPosted(long batch, std::string& user) {
  user.clear();
  if (db::inTransaction()) return 0;
  constexpr double kLookWait = 0.2;
  int posting = 0;
  if (!db::beginTransaction(std::vector<db::File*>{}, kLookWait)) {
    // The embedded store: another program writes; it is a posting when another session holds the
    // batch posting's mark.
    if (rt::errorCode() != rt::err::FileLocked) return -1;
    return data::OtherSessionHoldsMark("Payroll Timesheets", user) ? 1 : 0;
  }
  if (!db::lockForTransaction(batchPostingLock(batch))) posting = rt::errorCode() == rt::err::FileLocked ? 1 : -1;
  rt::ErrorState e = rt::saveError();
  db::rollback();
  rt::restoreError(e);
  if (posting == 1) data::OtherSessionHoldsMark("Payroll Timesheets", user);
  return posting;
}

}  // namespace suite

bool GETPOSTINGCLEARANCE() {
  data::PostingMarkHolder holder;
  std::vector<data::ClearedPostingMark> cleared;
  const data::MarkSearch found = data::FindOtherPostingMark({}, holder, cleared);
  const bool clear = found == data::MarkSearch::Clear;
  // the error stays set only when the marks could not be looked at (the caller tells why)
  if (found != data::MarkSearch::Busy) rt::clearError();
  const rt::ErrorState why = rt::saveError();
  data::TellClearedPostingMarks(cleared);
  suite::postingLog().record({"GETPOSTINGCLEARANCE", POSTTYPE, suite::taggedBatches(), clear ? 1 : 0, {}});
  rt::restoreError(why);
  return clear;
}

void PREPOSTBACKUP() {
  suite::PostingCall call{"PREPOSTBACKUP", POSTTYPE, suite::taggedBatches(), 0, {}};
  USR.UserID = USERID.clip();
  if (!db::get(USR.KEYUSERID)) db::clear(USR.file());
  std::string folder = USR.BackupFolder.clip();
  if (folder.empty()) folder = rt::nativePath(DATAPATH.clip()) + "/Backups";
  folder = rt::nativePath(folder);
  const long kept = USR.BackupsKept == 0 ? 5 : long(USR.BackupsKept);
  const std::string from = suite::companyDatabase();
  const std::string server = suite::serverCompanyFolder();
  rt::clearError();
  std::string failure;
  if (from.empty()) {
    failure = "no company is open";
  } else if (!rt::makeOwnerOnlyFolder(folder)) {
    failure = "the folder " + folder + " cannot be made (" + suite::copyFailureReason() + ")";
  } else {
    long y;
    int m, d;
    rt::civilOf(rt::today(), y, m, d);
    const long t = rt::clock();
    std::string company = rt::upper(COMPANYID.clip());
    if (company.empty()) company = "COMPANY";
    const std::string prefix = company + "-prepost-";
    std::string name = prefix + std::to_string(y) + suite::twoDigits(m) + suite::twoDigits(d) + "-" +
                       suite::twoDigits(rt::timeHours(t)) + suite::twoDigits(rt::timeMinutes(t)) +
                       suite::twoDigits(rt::timeSeconds(t));
    suite::removeUnfinishedBackups(folder, prefix);
    std::string target = folder + "/" + name + ".db";
    for (int n = 2; rt::fileExists(target); ++n) target = folder + "/" + name + "-" + std::to_string(n) + ".db";
    const std::string tmp = target + ".part";
    // A company on a server is copied into a company file of its own, as --copy-company copies it (the
    // signed-on sessions belong to the programs running on it and are left out); a company file is
    // copied whole by SQLite's online backup.
    // On a server the copy is made as the signed-on clerk: a table she may read nothing of but its keys
    // (the sign-on record, to a clerk who may not manage users) is left out; one she reads in part (her
    // pay kept from her) refuses the copy, which would not restore the company.
    db::Dictionary tables;
    for (const db::TableDesc* t : data::companyDictionary()) {
      if (t == &NETSESSION_desc()) continue;
      bool keysAlone = !server.empty(), fieldsBesideKeys = false;
      for (std::size_t i = 0; keysAlone && i < t->fields.size(); ++i) {
        if (t->isKeyField(static_cast<int>(i))) continue;
        fieldsBesideKeys = true;
        keysAlone = !db::mayRead(*t, t->fields[i].name);
      }
      if (!keysAlone || !fieldsBesideKeys) tables.push_back(t);
    }
    const bool made = server.empty() ? suite::backupDatabase(from, tmp) && rt::renameFile(tmp, target)
                                     : suite::copyServerTablesToFile(server, tables, target);
    if (made) {
      call.answer = 1;
      call.file = target;
      // Older copies beyond the number kept go, oldest first (the names sort by time).
      std::vector<std::string> copies;
      for (const auto& e : rt::listFolder(folder + "/" + prefix + "*.db")) copies.push_back(e.name);
      std::sort(copies.begin(), copies.end());
      while (static_cast<long>(copies.size()) > kept) {
        rt::removeFile(folder + "/" + copies.front());
        copies.erase(copies.begin());
      }
    } else {
      failure = suite::copyFailureReason();
      rt::removeFile(tmp);
      rt::removeFile(tmp + "-journal");
    }
  }
  if (!failure.empty()) {
    // The user asked for a backup before posting: one that was not made is never passed over in silence.
    ui::Message("The backup before posting was not made: " + failure +
                    ".|The posting goes on without it.  Back the company up as soon as you can.",
                "Backup Not Made", ui::Icon::Exclamation, ui::Button::Ok);
  }
  suite::postingLog().record(call);
}

namespace suite {
namespace {

// The lines of the entry in PRTH (PRTIMDET, in its timesheet key's order). While the posting loop
// holds the entry (PostingEntryLinesHeld), they are read once for the posting's looks at them (a
// timesheet without lines, a line of another employee, the pay input), before any is written. While
// an EntryLinesOnce lives, the rows are the caller's, which hold entryLineRefusalFields() alone
// (`whole` false) until a look needing every field reads the entry's lines whole.
struct PostingEntryLines {
  bool held = false, read = false;
  std::uint32_t timesheet = 0;
  std::vector<PRTIMDET_Record> rows;
  bool whole = true;
  std::vector<db::RowPlace> places;  // of the rows, where read with them (the posting's own reads)
  // The hand check deductions (PRHCKDET) of the entry with their places, when the posting's read of
  // its batch read them (`handRead`).
  bool handRead = false;
  std::vector<PRHCKDET_Record> handRows;
  std::vector<db::RowPlace> handPlaces;
  // The pay lines the posting made of the rows (postingEntryInput), in the rows' order, when it has.
  bool payLinesMade = false;
  pay::EntryInput payLines;
};
thread_local PostingEntryLines postingEntryLinesKept;

// The entry's lines with every field; kept while held.
const std::vector<PRTIMDET_Record>& postingEntryLines() {
  PostingEntryLines& k = postingEntryLinesKept;
  const auto timesheet = static_cast<std::uint32_t>(PRTH.TimesheetID);
  if (k.held && k.read && k.timesheet == timesheet && k.whole) return k.rows;
  k.rows.clear();
  k.places.clear();
  k.payLinesMade = false;
  db::clear(PRTD.file());
  PRTD.TimesheetID = static_cast<std::int32_t>(timesheet);
  // The timesheet's rows alone, in one read for most entries (not the rows after them as well).
  db::View lines(PRTD.file());
  lines.setOrder(PRTD.KEYTIMESHEETID);
  lines.setRange(1);
  lines.setReadAhead(16);
  if (lines.open())
    while (lines.next() && static_cast<unsigned long>(long(PRTD.TimesheetID)) == timesheet) {
      k.rows.push_back(PRTD.record());
      k.places.push_back(db::rowPlace(PRTD.file()));
    }
  k.read = k.held;
  k.timesheet = timesheet;
  k.whole = true;
  return k.rows;
}

// The entry's lines as kept: those an EntryLinesOnce's holder read, holding entryLineRefusalFields()
// at least (whole after postingEntryLines read them again), else postingEntryLines().
const std::vector<PRTIMDET_Record>& postingEntryLinesAsKept() {
  const PostingEntryLines& k = postingEntryLinesKept;
  if (k.held && k.read && k.timesheet == static_cast<std::uint32_t>(PRTH.TimesheetID)) return k.rows;
  return postingEntryLines();
}

// The hand check deductions of the entry in PRTH as the posting's read of its batch kept them; null
// when they were not read so (they are then read from the store).
const PostingEntryLines* postingHandDeductionsKept() {
  const PostingEntryLines& k = postingEntryLinesKept;
  return k.held && k.handRead && k.timesheet == static_cast<std::uint32_t>(PRTH.TimesheetID) ? &k : nullptr;
}

}  // namespace

const std::vector<PRTIMDET_Record>& entryLines() { return postingEntryLinesAsKept(); }

EntryLinesOnce::EntryLinesOnce() : outer_(!postingEntryLinesKept.held) {
  if (outer_) postingEntryLinesKept = PostingEntryLines{true, false, 0, {}, true, {}, false, {}, {}, false, {}};
}

EntryLinesOnce::~EntryLinesOnce() {
  if (outer_) postingEntryLinesKept = PostingEntryLines{};
}

void EntryLinesOnce::keep(std::uint32_t timesheet, std::vector<PRTIMDET_Record>& rows) {
  PostingEntryLines& k = postingEntryLinesKept;
  if (k.held) {
    k.read = true;
    k.timesheet = timesheet;
    k.whole = false;
    k.rows.swap(rows);
    k.places.clear();
    k.payLinesMade = false;
  }
  rows.clear();
}

const std::vector<std::string>& entryLineRefusalFields() {
  // entryRefusal's, and the line's state, which lineStateSetupRefusal looks at before it reads the
  // lines of an entry with a line in another state whole
  static const std::vector<std::string> fields = {"TimesheetID", "RecordType", "DetailType", "GLAccount",
                                                  "JobID",       "CostCode",   "State"};
  return fields;
}

namespace {

// Rows of numbers this close are read in one run, up to this many (a batch's timesheets and employees,
// the paycheck run's checks).
constexpr long kPostingRunGap = 64;
constexpr std::size_t kPostingRunSize = 256;

// The run of `sorted` that starts at `first`: the numbers not in `read` yet, each within kPostingRunGap
// of the one before, up to kPostingRunSize of them, marked read.
template <class Number>
std::vector<Number> postingRunFrom(const std::vector<Number>& sorted, std::set<Number>& read, Number first) {
  auto at = std::lower_bound(sorted.begin(), sorted.end(), first);
  std::vector<Number> run;
  for (Number last = first; at != sorted.end() && run.size() < kPostingRunSize && long(*at - last) <= kPostingRunGap;
       ++at) {
    if (read.insert(*at).second) run.push_back(*at);
    last = *at;
  }
  return run;
}

struct PostingEntryLinesHeld {
  PostingEntryLinesHeld() { postingEntryLinesKept = PostingEntryLines{true, false, 0, {}, true, {}, false, {}, {}, false, {}}; }
  ~PostingEntryLinesHeld() { postingEntryLinesKept = PostingEntryLines{}; }
  PostingEntryLinesHeld(const PostingEntryLinesHeld&) = delete;
  PostingEntryLinesHeld& operator=(const PostingEntryLinesHeld&) = delete;
};

// Reads one timesheet entry (PRTH) and its lines into the pay computation's input.
pay::EntryInput postingEntryInput(std::vector<unsigned long>& lineIds) {
  pay::EntryInput in;
  in.employee = PRTH.EmployeeID;
  in.checkDate = long(PRTH.CheckDate) ? long(PRTH.CheckDate) : long(PRTH.EndDate);
  in.periodEnd = long(PRTH.EndDate);
  in.handCheck = PRTH.Type.clip() == "H";
  if (in.handCheck) {
    in.hand.federal = PRTH.Federal.value();
    in.hand.state = PRTH.State.value();
    in.hand.local = PRTH.Local.value();
    in.hand.ss = PRTH.SocSec.value();
    in.hand.mc = PRTH.Medicare.value();
    in.hand.sdi = PRTH.SDI.value();
    in.hand.tier2 = PRTH.Tier2.value();
    in.hand.ficaMatch = PRTH.FICAMatch == 1;
    if (const PostingEntryLines* kept = postingHandDeductionsKept()) {
      for (const PRHCKDET_Record& row : kept->handRows) in.hand.deductions.push_back({row.DedNumber, row.Amount.value()});
    } else {
      PRHCD.TimesheetID = PRTH.TimesheetID;
      if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
        while (db::next(PRHCD.file()) && PRHCD.TimesheetID == PRTH.TimesheetID)
          in.hand.deductions.push_back({PRHCD.DedNumber, PRHCD.Amount.value()});
    }
  }
  const std::vector<PRTIMDET_Record>& rows = postingEntryLines();
  in.lines.reserve(rows.size());
  for (const PRTIMDET_Record& row : rows) {
    PRTD.record() = row;
    const pay::PayLine l = pay::timesheetPayLine();
    if (in.lineState.empty()) in.lineState = rt::upper(PRTD.State.clip());
    in.lines.push_back(l);
    lineIds.push_back(PRTD.DetailID);
  }
  // kept for the looks at the entry's lines that follow (its states' setup)
  if (PostingEntryLines& k = postingEntryLinesKept; k.held && k.read && k.whole) {
    k.payLines.lines = in.lines;
    k.payLinesMade = true;
  }
  return in;
}

// The last read of the thread failed (a lost connection, a damaged file), as against a row that is
// not there (35) or the end of a range (33): what it did not find may well exist.
bool postingReadFailed() {
  const int e = rt::errorCode();
  return e != 0 && e != rt::err::RecordNotFound && e != rt::err::RecordNotAvailable;
}

// The reason the setup stopped the posting of this thread (blank: it did not).
std::string& postingMissingSetup() {
  thread_local std::string text;
  return text;
}

// Why the posting refused the entries (blank: it did not), told instead of a failure.
std::string& postingRefusal() {
  thread_local std::string text;
  return text;
}

// A tagged batch as the posting reads it: its entries (in their key's order) read whole in one pass,
// each with its place in the store, before any is written; and their lines and hand check deductions,
// each with its place, read in the order of the timesheet numbers, a run of the batch's timesheets
// numbered close together at a time (one read of each table for the run), as the posting reaches a
// timesheet of the run; and the entries' employees the same way, a run of the batch's employees
// numbered close together in one walk, each row handed to the employee's first entry (the posting of
// an entry writes its own employee alone). An entry, its lines and deductions are written and removed from what was read
// (a row another program changed since is refused by its version, and the posting then writes
// nothing): none is read again. While the posting holds the batch (suite::batchPostingLock) no line is
// written to its timesheets.
class PostingBatchRead {
 public:
  struct Entry {
    PRTIMHD_Record row;
    db::RowPlace place;
  };

  // The entries of batch `batch`; false when a read failed (the error set).
  bool readEntries(long batch) {
    entries_.clear();
    numbers_.clear();
    lines_.clear();
    read_.clear();
    employees_.clear();
    employeeRows_.clear();
    employeesRead_.clear();
    db::clear(PRTH.file());
    PRTH.BatchID = std::to_string(batch);
    if (db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID))
      while (db::next(PRTH.file()) && postingTextNumber(PRTH.BatchID.clip()) == batch) {
        entries_.push_back({PRTH.record(), db::rowPlace(PRTH.file())});
        numbers_.push_back(PRTH.TimesheetID);
        employees_.push_back(PRTH.EmployeeID);
      }
    if (postingReadFailed()) return false;
    std::sort(numbers_.begin(), numbers_.end());
    numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
    std::sort(employees_.begin(), employees_.end());
    employees_.erase(std::unique(employees_.begin(), employees_.end()), employees_.end());
    return true;
  }
  const std::vector<Entry>& entries() const { return entries_; }

  // The entry `e` in the PRTH buffer, as read, and its lines as the posting's hold of the entry
  // (a PostingEntryLinesHeld lives); false when a read failed.
  bool hold(const Entry& e) {
    const std::uint32_t timesheet = e.row.TimesheetID;
    if (!read_.count(timesheet) && !readRun(timesheet)) return false;
    PostingEntryLines& k = postingEntryLinesKept;
    k.read = true;
    k.timesheet = timesheet;
    k.whole = true;
    k.rows.clear();
    k.places.clear();
    k.payLinesMade = false;
    k.handRead = true;
    k.handRows.clear();
    k.handPlaces.clear();
    if (auto it = lines_.find(timesheet); it != lines_.end()) {
      k.rows = std::move(it->second.rows);
      k.places = std::move(it->second.places);
      k.handRows = std::move(it->second.handRows);
      k.handPlaces = std::move(it->second.handPlaces);
      lines_.erase(it);
    }
    // The employee's row as read with the others of his run, for his first entry only (the posting of
    // an entry writes its employee's row: a later entry of his reads it afresh).
    const std::uint16_t employee = e.row.EmployeeID;
    if (!employeesRead_.count(employee) && !readEmployees(employee)) return false;
    if (auto it = employeeRows_.find(employee); it != employeeRows_.end()) {
      pay::handEmployeeRow(&it->second.first, it->second.second);
      employeeRows_.erase(it);
    } else {
      pay::handEmployeeRow(nullptr, {});
    }
    PRTH.record() = e.row;
    db::holdRow(PRTH.file(), e.place);
    return true;
  }

 private:
  struct Lines {
    std::vector<PRTIMDET_Record> rows;
    std::vector<db::RowPlace> places;
    std::vector<PRHCKDET_Record> handRows;
    std::vector<db::RowPlace> handPlaces;
  };

  // The lines of the run of the batch's timesheets not read yet that starts at `timesheet`: the rows
  // numbered from the run's first timesheet to its last alone (no read runs on past them).
  bool readRun(std::uint32_t timesheet) {
    const std::vector<std::uint32_t> run = postingRunFrom(numbers_, read_, timesheet);
    if (run.empty()) return true;
    const rt::Value first(static_cast<long long>(run.front())), last(static_cast<long long>(run.back()));
    {
      db::clear(PRTD.file());
      db::View rows(PRTD.file());
      rows.setOrder(PRTD.KEYTIMESHEETID);
      rows.setRange("TimesheetID", first, last);
      rows.setReadAhead(static_cast<int>(run.size()));
      if (rows.open())
        while (rows.next()) {
          const auto number = static_cast<std::uint32_t>(long(PRTD.TimesheetID));
          if (!std::binary_search(run.begin(), run.end(), number)) continue;
          Lines& l = lines_[number];
          l.rows.push_back(PRTD.record());
          l.places.push_back(db::rowPlace(PRTD.file()));
        }
    }
    if (postingReadFailed()) return false;
    // and their hand check deductions
    db::clear(PRHCD.file());
    db::View deductions(PRHCD.file());
    deductions.setOrder(PRHCD.KEYTIMESHEETID);
    deductions.setRange("TimesheetID", first, last);
    if (deductions.open())
      while (deductions.next()) {
        const auto number = static_cast<std::uint32_t>(PRHCD.TimesheetID);
        if (!std::binary_search(run.begin(), run.end(), number)) continue;
        Lines& l = lines_[number];
        l.handRows.push_back(PRHCD.record());
        l.handPlaces.push_back(db::rowPlace(PRHCD.file()));
      }
    return !postingReadFailed();
  }

  // The rows of the run of the batch's employees not read yet that starts at `employee`, in one walk of
  // the employees by number (the rows between them passed over), with the fields an entry's checks and
  // figures read alone (pay::employeeFieldsRead: a row is wide, and most of it is no figure's); each
  // is handed without its place, so no put writes it back in part. The PRE buffer is left as it was.
  bool readEmployees(std::uint16_t employee) {
    const std::vector<std::uint16_t> run = postingRunFrom(employees_, employeesRead_, employee);
    if (run.empty()) return true;
    const PREMP_Record before = PRE.record();
    const db::RowPlace beforePlace = db::rowPlace(PRE.file());
    db::clear(PRE.file());
    {
      db::View walk(PRE.file());
      walk.setOrder(PRE.KEYEMPLOYEEID);
      walk.setRange("EmployeeID", rt::Value(static_cast<long long>(run.front())),
                    rt::Value(static_cast<long long>(run.back())));
      walk.setReadFields(pay::employeeFieldsRead());
      walk.setReadAhead(static_cast<int>(run.size()));
      if (walk.open())
        while (walk.next()) {
          const std::uint16_t id = PRE.EmployeeID;
          if (std::binary_search(run.begin(), run.end(), id)) employeeRows_.try_emplace(id, PRE.record(), db::RowPlace{});
        }
    }
    const bool ok = !postingReadFailed();
    const rt::ErrorState read = rt::saveError();
    PRE.record() = before;
    db::holdRow(PRE.file(), beforePlace);
    rt::restoreError(read);
    return ok;
  }

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> numbers_;  // of the entries, in order
  std::vector<std::uint16_t> employees_;  // of the entries, in order
  std::map<std::uint16_t, std::pair<PREMP_Record, db::RowPlace>> employeeRows_;  // read, not handed yet
  std::set<std::uint16_t> employeesRead_;
  std::map<std::uint32_t, Lines> lines_;  // read, not held yet
  std::set<std::uint32_t> read_;          // timesheets whose lines were read
};

}  // namespace

pay::EntryInput timesheetEntryInput() {
  const PostingTables tables CVN_POSTING_TABLES;
  std::vector<unsigned long> lineIds;
  return postingEntryInput(lineIds);
}

bool figureEntry(const pay::EntryInput& in, pay::PayResult& r) {
  const PostingTables tables CVN_POSTING_TABLES;
  return pay::computeEntry(in, r);
}

std::string stateSetupRefusal(bool handCheck) {
  // A Canadian company's employee without a tax province, or one taxed in Quebec.
  if (std::string why = pay::canadaRefusal(); !why.empty()) return why;
  const std::string state = rt::upper(PRE.TaxState.clip());
  if (state.empty()) return {};
  std::string name = rt::clip(PRE.FirstName.clip() + " " + PRE.LastName.clip());
  if (!name.empty() && name.front() == ' ') name.erase(0, 1);
  const std::string who = "Employee " + std::to_string(PRE.EmployeeID) + (name.empty() ? "" : " (" + name + ")");
  PRS.StateID = state;
  if (!pay::getStateRow())
    return who + ": the tax state " + state + " has no row in State Setup (Lists, States): add the state";
  if (handCheck || PRS.Tax != 1) return {};
  // A province has one table, the province's own (its brackets are the posting's to check).
  if (data::IsProvinceCode(state.c_str())) return {};
  // the state's withholding tables, and the one the employee's state record names (each read once in
  // a posting, the employee's rows once an entry: setup_once.h)
  if (!pay::stateHasTaxTable(state))
    return who + ": the tax state " + state + " withholds income tax and has no withholding table: add its tables "
           "in State Setup, or turn its withholding off there";
  PRES.EmployeeID = PRE.EmployeeID;
  PRES.StateID = state;
  bool named = false;
  if (pay::getEmployeeStateRow() && PRES.TaxTable != 0)
    named = pay::taxTableRow(PRES.TaxTable) && rt::upper(PRTT.StateID.clip()) == state;
  if (!named)
    return who + ": no withholding table of " + state + " is chosen for the employee (the employee's State tab)";
  return {};
}

namespace {

std::string postingLineStatesRefusal(bool handCheck) {
  const std::string taxState = rt::upper(PRE.TaxState.clip());
  // A province's tax is the tax province's alone, whatever state the lines name.
  if (taxState.size() == 2 && data::IsProvinceCode(taxState.c_str())) return {};
  // The states the lines name besides the tax state (whose refusal is stateSetupRefusal's), of the
  // lines the state's tax would take wages of (pay::lineTakesStateWages: not a one-time deduction, nor
  // non-taxable pay or pay of a type exempt from state tax).
  pay::EntryInput elsewhere;
  const PRTIMDET_Record keptLine = PRTD.record();
  const auto inAnotherState = [&taxState](const PRTIMDET_Record& row) {
    if (row.RecordType == 5) return false;
    const std::string state = rt::upper(row.State.clip());
    return !state.empty() && state != taxState;
  };
  // The lines as kept name their states; the pay lines of those in another state need every field,
  // so only such an entry's lines are read whole (when they were not already), unless the posting has
  // made the entry's pay lines already (postingEntryInput).
  const std::vector<PRTIMDET_Record>& kept = postingEntryLinesAsKept();
  const PostingEntryLines& k = postingEntryLinesKept;
  std::vector<std::string> states;
  const auto taken = [&states](const pay::PayLine& l, const pay::LineTerms& t) {
    if (pay::lineTakesStateWages(l, t) && std::find(states.begin(), states.end(), l.state) == states.end())
      states.push_back(l.state);
  };
  if (std::any_of(kept.begin(), kept.end(), inAnotherState)) {
    if (k.held && k.read && k.whole && k.payLinesMade && k.timesheet == static_cast<std::uint32_t>(PRTH.TimesheetID) &&
        k.payLines.lines.size() == kept.size()) {
      const std::vector<pay::LineTerms> terms = pay::lineTermsOf(k.payLines);
      for (std::size_t i = 0; i < kept.size() && i < terms.size(); ++i)
        if (inAnotherState(kept[i])) taken(k.payLines.lines[i], terms[i]);
    } else {
      for (const PRTIMDET_Record& row : k.whole ? kept : postingEntryLines()) {
        if (!inAnotherState(row)) continue;
        PRTD.record() = row;
        elsewhere.lines.push_back(pay::timesheetPayLine());
      }
      const std::vector<pay::LineTerms> terms = pay::lineTermsOf(elsewhere);
      for (std::size_t i = 0; i < elsewhere.lines.size() && i < terms.size(); ++i) taken(elsewhere.lines[i], terms[i]);
    }
  }
  PRTD.record() = keptLine;
  if (states.empty()) return {};
  std::string name = rt::clip(PRE.FirstName.clip() + " " + PRE.LastName.clip());
  if (!name.empty() && name.front() == ' ') name.erase(0, 1);
  const std::string who = "Employee " + std::to_string(PRE.EmployeeID) + (name.empty() ? "" : " (" + name + ")");
  for (const std::string& state : states) {
    if (data::IsProvinceCode(state.c_str())) continue;
    const std::string whose = who + ": a line's withholding state " + state;
    PRS.StateID = state;
    if (!pay::getStateRow()) return whose + " has no row in State Setup (Lists, States): add the state";
    if (handCheck || PRS.Tax != 1) continue;
    if (!pay::stateHasTaxTable(state))
      return whose + " withholds income tax and has no withholding table (State Setup)";
    db::clear(PRES.file());
    PRES.EmployeeID = PRE.EmployeeID;
    PRES.StateID = state;
    if (!pay::getEmployeeStateRow())
      return whose + " withholds income tax and the employee has no row of " + state + " (the employee's State tab)";
    const bool named = PRES.TaxTable != 0 && pay::taxTableRow(PRES.TaxTable) && rt::upper(PRTT.StateID.clip()) == state;
    if (!named)
      return who + ": no withholding table of " + state + ", a line's withholding state, is chosen for the employee (the "
             "employee's State tab)";
  }
  return {};
}

}  // namespace

std::string lineStateSetupRefusal(bool handCheck) {
  // The tax state's rows stay in the buffers, as stateSetupRefusal left them.
  const PRSTATE_Record keptState = PRS.record();
  const PREMPS_Record keptEmployeeState = PRES.record();
  const PRTAXTBL_Record keptTable = PRTT.record();
  std::string why = postingLineStatesRefusal(handCheck);
  PRS.record() = keptState;
  PRES.record() = keptEmployeeState;
  PRTT.record() = keptTable;
  return why;
}

std::string federalSetupRefusal(bool handCheck) {
  if (handCheck) return {};
  // the company's federal tables (looked for once in a posting), and whether the employee's table is one of them
  thread_local std::pair<std::uint64_t, bool> federalTablesKept{0, false};
  bool federalTables = false;
  if (const std::uint64_t scope = pay::setupReadOnceScope(); scope && federalTablesKept.first == scope) {
    federalTables = federalTablesKept.second;
  } else {
    db::clear(PRTT.file());
    PRTT.StateID = "US";
    if (db::set(PRTT.KEYSTATEID, PRTT.KEYSTATEID))
      federalTables = db::next(PRTT.file()) && rt::upper(PRTT.StateID.clip()) == "US";
    federalTablesKept = {scope, federalTables};
  }
  if (!federalTables) return {};
  const std::uint16_t table = PRE.TaxTable;
  if (pay::taxTableRow(table) && rt::upper(PRTT.StateID.clip()) == "US") return {};
  std::string name = rt::clip(PRE.FirstName.clip() + " " + PRE.LastName.clip());
  if (!name.empty() && name.front() == ' ') name.erase(0, 1);
  const std::string who = "Employee " + std::to_string(PRE.EmployeeID) + (name.empty() ? "" : " (" + name + ")");
  return who + ": no federal withholding table is chosen for the employee (the employee's marital status on the "
               "Rates tab)";
}

std::string taxSetupRefusal(bool handCheck) {
  if (std::string why = stateSetupRefusal(handCheck); !why.empty()) return why;
  if (std::string why = lineStateSetupRefusal(handCheck); !why.empty()) return why;
  return federalSetupRefusal(handCheck);
}

std::string entryTaxSetupRefusal(bool handCheck) {
  const PostingTables tables CVN_POSTING_TABLES;
  const PREMP_Record employee = PRE.record();
  const PRSTATE_Record state = PRS.record();
  const PREMPS_Record employeeState = PRES.record();
  const PRTAXTBL_Record table = PRTT.record();
  const PRTIMDET_Record line = PRTD.record();
  db::clear(PRE.file());
  PRE.EmployeeID = PRTH.EmployeeID;
  std::string why;
  if (db::get(PRE.KEYEMPLOYEEID)) why = taxSetupRefusal(handCheck);
  PRE.record() = employee;
  PRS.record() = state;
  PRES.record() = employeeState;
  PRTT.record() = table;
  PRTD.record() = line;
  return why;
}

namespace {

// Whether the entry in PRTH is a timesheet without a line (nor hand-check deduction): left out of a
// posting unless the caller asked for such timesheets (setPostEmptyTimesheets).
bool postingLeftOut() {
  if (postingEmptyTimesheets || PRTH.Type.clip() != "T") return false;
  if (!postingEntryLines().empty()) return false;
  if (const PostingEntryLines* kept = postingHandDeductionsKept()) return kept->handRows.empty();
  PRHCD.TimesheetID = PRTH.TimesheetID;
  return !(db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID) && db::next(PRHCD.file()) &&
           PRHCD.TimesheetID == PRTH.TimesheetID);
}

// A line of the entry in PRTH that names another employee than the entry's: a timesheet pays its own
// employee only, so the posting is refused (the line's employee in `other`). Lines naming no
// employee are the entry's.
bool postingLineOfAnotherEmployee(std::uint16_t& other) {
  for (const PRTIMDET_Record& row : postingEntryLines()) {
    PRTD.record() = row;
    if (PRTD.EmployeeID != 0 && PRTD.EmployeeID != PRTH.EmployeeID) {
      other = PRTD.EmployeeID;
      return true;
    }
  }
  return false;
}

// The ledger's fiscal period (GLFISCAL) holding a day; 0 when none does. `label` (when given) takes the
// period's label, which the check keeps beside its number ("" when none).
// The periods are read once in a posting (which adds none).
std::uint16_t postingFiscalPeriod(long day, std::string* label = nullptr) {
  if (label) label->clear();
  if (day == 0) return 0;
  struct Period {
    std::uint16_t number;
    long start, end;
    std::string label;
  };
  thread_local std::pair<std::uint64_t, std::vector<Period>> kept{0, {}};
  const std::uint64_t scope = pay::setupReadOnceScope();
  if (!scope || kept.first != scope) {
    kept = {scope, {}};
    db::clear(GLF.file());
    if (db::set(GLF.KEYFISCALPERIODDOWN))
      while (db::next(GLF.file()))
        kept.second.push_back({static_cast<std::uint16_t>(GLF.FiscalPeriod), long(GLF.StartDate), long(GLF.EndDate),
                               GLF.Label.clip()});
  }
  for (const Period& p : kept.second)
    if (p.start <= day && day <= p.end && p.start != 0) {
      if (label) *label = p.label;
      return p.number;
    }
  return 0;
}

// Writes the payroll transaction of the entry in PRTH, its detail and deduction lines; removes the
// entry's lines unless the batch repeats. False when a write failed or the setup lacks what the
// entry needs (postingMissingSetup() says what).
bool postingYearFigures(int sign = 1);
bool postingLedgerOfCheck(long journal, bool run);

// The ledger lines of the transaction just written in PRTR (its wages and the employer's accruals,
// suite::ledger::postEntry); a name the lines or the company's distributions use that does not
// exist stops the posting, named.
bool postingLedgerOfEntry(long journal, const suite::ledger::WrittenRows& written) {
  std::string refusal;
  if (suite::ledger::postEntry(journal, refusal, &written)) return true;
  if (!refusal.empty() && !postingReadFailed())
    postingMissingSetup() = "employee " + std::to_string(PRTR.EmployeeID) + "'s " +
                            (PRTH.Type.clip() == "H" ? "hand check " + PRTH.CheckNo.clip()
                                                     : "timesheet " + std::to_string(PRTH.TimesheetID)) +
                            " names " + refusal;
  return false;
}

// Every decimal figure of a record, negated in place; rates (kept as reals), codes, numbers and dates
// stay as they are.
void postingNegateFigures(const db::TableDesc& desc, void* record) {
  auto* bytes = static_cast<unsigned char*>(record);
  for (const db::FieldDesc& f : desc.fields) {
    if (f.type != db::FieldType::Decimal) continue;
    const std::uint32_t count = f.totalSize() / f.size;
    for (std::uint32_t i = 0; i < count; ++i) {
      unsigned char* at = bytes + f.offset + i * f.size;
      (-rt::Decimal::unpack(at, f.digits, f.places)).pack(at, f.digits, f.places);
    }
  }
}

// Whether nothing of the commission in ARIC is left to pay (a credit commission counts the other way).
bool postingCommissionSettled() {
  const rt::Decimal left = ARIC.CommissionAmount.value() - ARIC.ReconciledAmount.value();
  return ARIC.CommissionAmount.value().sign() < 0 ? left.sign() >= 0 : left.sign() <= 0;
}

// The receivables commissions the other-pay line `line` of timesheet `timesheet` pays through the
// detail line in PRDET: each commission tagged to the line gets a payment row for the detail line
// (its amount to pay), its paid part grows by that amount, it is marked paid once nothing of it is
// left, and its tag is released, so that no later timesheet offers what was paid.
bool postingPayCommissions(std::uint32_t timesheet, std::uint32_t line) {
  std::vector<std::uint32_t> ids;
  db::clear(ARIC.file());
  ARIC.TimHdID = timesheet;
  if (db::set(ARIC.KEYTIMHDID, ARIC.KEYTIMHDID))
    while (db::next(ARIC.file()) && ARIC.TimHdID == timesheet)
      if (ARIC.TimDetID == line && ARIC.Paid != 1) ids.push_back(ARIC.CommissionID);
  for (std::uint32_t id : ids) {
    ARIC.CommissionID = id;
    if (!db::get(ARIC.KEYCOMMISSIONID)) return false;
    const rt::Decimal amount = ARIC.AmountToPay.value();
    if (!amount.isZero()) {
      db::clear(ARICP.file());
      if (!db::primeAutoNumber(ARICP.KEYRECORDID)) return false;
      ARICP.CommissionID = id;
      ARICP.PRTransID = static_cast<std::int32_t>(long(PRDET.TransID));
      ARICP.PRDetailID = static_cast<std::uint32_t>(+PRDET.RecordID);
      ARICP.Amount = amount;
      if (!db::add(ARICP.file())) return false;
      ARIC.ReconciledAmount = ARIC.ReconciledAmount.value() + amount;
    }
    ARIC.Paid = postingCommissionSettled() ? 1 : 0;
    ARIC.TimHdID = 0;
    ARIC.TimDetID = 0;
    ARIC.AmountToPay = 0;
    if (!db::put(ARIC.file())) return false;
  }
  return true;
}

// A void takes back the commissions the detail line `from` paid: each payment row gets its negated
// copy on the reversal's line `to` (transaction `trans`), and the commission's paid part shrinks
// by it, so that it is offered for payment again.
bool postingReverseCommissions(std::uint32_t from, std::uint32_t to, std::int32_t trans) {
  std::vector<ARINVCP_Record> pays;
  db::clear(ARICP.file());
  ARICP.PRDetailID = from;
  if (db::set(ARICP.KEYPRDETAILID, ARICP.KEYPRDETAILID))
    while (db::next(ARICP.file()) && ARICP.PRDetailID == from) pays.push_back(ARICP.record());
  for (const ARINVCP_Record& p : pays) {
    db::clear(ARICP.file());
    if (!db::primeAutoNumber(ARICP.KEYRECORDID)) return false;
    ARICP.CommissionID = p.CommissionID;
    ARICP.PRTransID = trans;
    ARICP.PRDetailID = to;
    ARICP.Amount = -p.Amount.value();
    if (!db::add(ARICP.file())) return false;
    ARIC.CommissionID = p.CommissionID;
    if (!db::get(ARIC.KEYCOMMISSIONID)) continue;  // a commission the receivables side removed
    ARIC.ReconciledAmount = ARIC.ReconciledAmount.value() - p.Amount.value();
    ARIC.Paid = postingCommissionSettled() ? 1 : 0;
    if (!db::put(ARIC.file())) return false;
  }
  return true;
}

// The posting's lock of one employee's remaining balances: taken before an entry of the employee is
// figured, so that two postings (or a posting and a void) of one employee never figure a check from a
// balance the other is lowering; held until the posting's transaction ends. Key space: 0x50450000 +
// the employee number (no other lock of the company uses it).
bool postingLockEmployee(std::uint16_t employee) { return db::lockForTransaction(0x50450000 + employee); }

// The remaining balance of the employee's deduction row lowered by what a check took (raised by what
// a void gives back: `taken` negative), read and written again in the posting's transaction under the
// employee's lock (postingLockEmployee); the write is refused (89) when another program changed the
// row since it was read, and the posting then writes nothing. A row deleted since keeps nothing.
bool postingRemainingBalance(std::uint16_t employee, std::uint16_t ded, const rt::Decimal& taken) {
  if (taken.isZero()) return true;
  db::clear(PRED.file());
  PRED.EmployeeID = employee;
  PRED.DedNumber = ded;
  if (!db::get(PRED.KEYEMPLOYEEDED)) return rt::errorCode() == rt::err::RecordNotFound;
  PRED.Limit = PRED.Limit.value() - taken;
  return db::put(PRED.file());
}

// What the void of a deduction row (the negated row in PRTRD) gives back to a remaining balance.
bool postingGiveBackBalance() {
  if (PRTRD.Accrual) return true;
  const std::uint16_t employee = PRTRD.EmployeeID, ded = PRTRD.DedNumber;
  const rt::Decimal amount = PRTRD.Amount.value();
  PRD.DedNumber = ded;
  if (!db::get(PRD.KEYDEDNUMBER) || !pay::deductionIsRemainingBalance(PRD.LimitBase.clip(), PRD.ReduceLimit != 0))
    return true;
  return postingRemainingBalance(employee, ded, amount);
}

// The deposit accounts' "Deposit Totals" of one employee (PRDD:YTD "Year to Date", PRDD:Current
// "Last Check Run"), figured again from the employee's paid transactions whenever a check of his is
// paid or voided: a direct-deposit deduction (PRD:DirectDeposit) goes to the account its row names
// (PRED:DDAccountID), the net pay of a check paid in full by direct deposit (PRTR:DirectDeposit) to
// the account taking the full amount (PRE:DirectDepAccountNumber). "Year to Date" holds the deposits
// of the year of the latest paid check, "Last Check Run" those of the latest paycheck posting that
// paid the employee; a voided check (and its reversal) counts in neither. An employee without an
// account reads nothing more. PRTR1 is used; PRTR, PRE and PRED are left as they were.
bool postingDepositTotals(std::uint16_t employee) {
  std::map<std::uint32_t, std::pair<rt::Decimal, rt::Decimal>> totals;  // account -> year, last run
  db::clear(PRDD.file());
  PRDD.EmployeeID = employee;
  if (db::set(PRDD.KEYEMPLOYEEID, PRDD.KEYEMPLOYEEID))
    while (db::next(PRDD.file()) && PRDD.EmployeeID == employee) totals[static_cast<std::uint32_t>(PRDD.RecordID)];
  if (totals.empty()) return true;
  const PREMP_Record keepEmployee = PRE.record();
  const PREMPD_Record keepDeduction = PRED.record();
  std::uint32_t fullAmount = 0;
  PRE.EmployeeID = employee;
  if (db::get(PRE.KEYEMPLOYEEID)) fullAmount = static_cast<std::uint32_t>(std::atol(PRE.DirectDepAccountNumber.clip().c_str()));
  std::map<std::uint16_t, std::uint32_t> accountOf;  // direct-deposit deduction -> account
  std::vector<std::pair<std::uint16_t, std::uint32_t>> rows;
  db::clear(PRED.file());
  PRED.EmployeeID = employee;
  if (db::set(PRED.KEYEMPLOYEEID, PRED.KEYEMPLOYEEID))
    while (db::next(PRED.file()) && PRED.EmployeeID == employee)
      if (PRED.DDAccountID != 0) rows.push_back({static_cast<std::uint16_t>(PRED.DedNumber), static_cast<std::uint32_t>(PRED.DDAccountID)});
  PRE.record() = keepEmployee;
  PRED.record() = keepDeduction;
  for (const auto& [ded, account] : rows) {
    PRD.DedNumber = ded;
    if (db::get(PRD.KEYDEDNUMBER) && PRD.DirectDeposit == 1) accountOf[ded] = account;
  }
  struct Check {
    std::int32_t id;
    long day, journal;
    bool run, voided, direct;
    rt::Decimal net;
  };
  std::vector<Check> checks;
  long latest = 0, lastRun = 0;
  db::clear(PRTR1.file());
  PRTR1.EmployeeID = employee;
  if (db::set(PRTR1.KEYEMPLOYEEID, PRTR1.KEYEMPLOYEEID))
    while (db::next(PRTR1.file()) && PRTR1.EmployeeID == employee) {
      if (PRTR1.Paid != 1) continue;
      const long day = long(PRTR1.CheckDate) ? long(PRTR1.CheckDate) : long(PRTR1.PeriodEndDate);
      // a hand check is paid by its own posting; a check run's checks by a later one
      const bool run = long(PRTR1.PaidJournalNo) != long(PRTR1.PostedJournalNo);
      latest = std::max(latest, day);
      if (run && !PRTR1.Voided) lastRun = std::max(lastRun, long(PRTR1.PaidJournalNo));
      checks.push_back({PRTR1.TransID, day, long(PRTR1.PaidJournalNo), run, PRTR1.Voided != 0, PRTR1.DirectDeposit == 1,
                        PRTR1.NetPay.value()});
    }
  const long year = latest ? pay::figureYearOf(latest) : 0;
  for (const Check& k : checks) {
    if (k.voided || pay::figureYearOf(k.day) != year) continue;
    const bool inLastRun = k.run && k.journal == lastRun;
    auto deposit = [&](std::uint32_t account, const rt::Decimal& amount) {
      auto it = totals.find(account);
      if (it == totals.end()) return;
      it->second.first += amount;
      if (inLastRun) it->second.second += amount;
    };
    if (k.direct && fullAmount) deposit(fullAmount, k.net);
    db::clear(PRTRD.file());
    PRTRD.TransID = k.id;
    if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
      while (db::next(PRTRD.file()) && PRTRD.TransID == k.id)
        if (!PRTRD.Accrual)
          if (auto a = accountOf.find(static_cast<std::uint16_t>(PRTRD.DedNumber)); a != accountOf.end()) deposit(a->second, PRTRD.Amount.value());
  }
  for (const auto& [account, sums] : totals) {
    PRDD.RecordID = account;
    if (!db::get(PRDD.KEYRECORDID)) return false;
    if (PRDD.YTD.value() == sums.first && PRDD.Current.value() == sums.second) continue;
    PRDD.YTD = sums.first;
    PRDD.Current = sums.second;
    if (!db::put(PRDD.file())) return false;
  }
  return true;
}

// The vacation, sick pay and pension a posted check accrued (PRTR:VacAccrued ..., from the gross to
// net's accruals) join the employee's earned totals, and the next accrual dates move on; the reversal
// of a void gives the totals back and puts the dates back where the check found them.
bool postingAccruals(const pay::PayResult& r) {
  if (r.vacation.earned.isZero() && r.sick.earned.isZero() && r.pension.earned.isZero() && !r.vacation.dateTo &&
      !r.sick.dateTo && !r.pension.dateTo)
    return true;
  PRE.EmployeeID = PRTR.EmployeeID;
  if (!db::get(PRE.KEYEMPLOYEEID)) return false;
  PRE.VacEarned = PRE.VacEarned.value() + r.vacation.earned;
  PRE.SickEarned = PRE.SickEarned.value() + r.sick.earned;
  PRE.PenEarned = PRE.PenEarned.value() + r.pension.earned;
  if (r.vacation.dateTo) PRE.VacDate = r.vacation.dateTo;
  if (r.sick.dateTo) PRE.SickDate = r.sick.dateTo;
  if (r.pension.dateTo) PRE.PenDate = r.pension.dateTo;
  return db::put(PRE.file());
}

bool postingAccrualsGivenBack() {
  if (PRTR.VacAccrued.value().isZero() && PRTR.SickAccrued.value().isZero() && PRTR.PenAccrued.value().isZero() &&
      !long(PRTR.VacDateFrom) && !long(PRTR.SickDateFrom) && !long(PRTR.PenDateFrom))
    return true;
  PRE.EmployeeID = PRTR.EmployeeID;
  if (!db::get(PRE.KEYEMPLOYEEID)) return false;
  PRE.VacEarned = PRE.VacEarned.value() + PRTR.VacAccrued.value();
  PRE.SickEarned = PRE.SickEarned.value() + PRTR.SickAccrued.value();
  PRE.PenEarned = PRE.PenEarned.value() + PRTR.PenAccrued.value();
  if (long(PRTR.VacDateFrom)) PRE.VacDate = long(PRTR.VacDateFrom);
  if (long(PRTR.SickDateFrom)) PRE.SickDate = long(PRTR.SickDateFrom);
  if (long(PRTR.PenDateFrom)) PRE.PenDate = long(PRTR.PenDateFrom);
  return db::put(PRE.file());
}

// The reversing transaction of the voided transaction in PRTR: every figure negated, under the check
// number followed by ":1", with the original's check and period dates and fiscal periods (so that the
// original and its reversal cancel in every month, quarter and year), marked voided itself, with its
// detail lines, deductions, fringe rows and union transactions reversed the same way. Leaves the
// reversal in PRTR.
bool postingReversal(long journal) {
  const PRTRANS_Record original = PRTR.record();
  const std::int32_t from = original.TransID;
  std::vector<PRDETAIL_Record> lines;
  std::vector<PRTDED_Record> deds;
  std::vector<PRTFRNG_Record> fringes;
  std::vector<PRUNTRAN_Record> unions;
  db::clear(PRDET.file());
  PRDET.TransID = from;
  if (db::set(PRDET.KEYTRANSID, PRDET.KEYTRANSID))
    while (db::next(PRDET.file()) && PRDET.TransID == from) lines.push_back(PRDET.record());
  db::clear(PRTRD.file());
  PRTRD.TransID = from;
  if (db::set(PRTRD.KEYTRANSID, PRTRD.KEYTRANSID))
    while (db::next(PRTRD.file()) && PRTRD.TransID == from) deds.push_back(PRTRD.record());
  db::clear(PRTF.file());
  PRTF.TransID = from;
  if (db::set(PRTF.KEYTRANSID, PRTF.KEYTRANSID))
    while (db::next(PRTF.file()) && PRTF.TransID == from) fringes.push_back(PRTF.record());
  db::clear(PRUNTR.file());
  PRUNTR.TransID = static_cast<std::uint32_t>(from);
  if (db::set(PRUNTR.KEYTRANSID, PRUNTR.KEYTRANSID))
    while (db::next(PRUNTR.file()) && long(PRUNTR.TransID) == long(from)) unions.push_back(PRUNTR.record());

  db::clear(PRTR.file());
  if (!db::primeAutoNumber(PRTR.KEYTRANSID)) return false;
  const std::int32_t to = PRTR.TransID;
  PRTR.record() = original;
  PRTR.TransID = to;
  postingNegateFigures(PRTR.file().desc(), &PRTR.record());
  PRTR.CheckNo = original.CheckNo.clip() + ":1";
  PRTR.Voided = 1;
  PRTR.PostedJournalNo = journal;
  if (original.Paid == 1) PRTR.PaidJournalNo = journal;
  if (!db::add(PRTR.file())) return false;
  const PRTRANS_Record reversal = PRTR.record();
  if (!reverseProgramsOfCheck(from, to)) return false;
  for (const PRDETAIL_Record& r : lines) {
    db::clear(PRDET.file());
    if (!db::primeAutoNumber(PRDET.KEYRECORDID)) return false;
    const auto id = PRDET.RecordID;
    PRDET.record() = r;
    PRDET.RecordID = id;
    PRDET.TransID = to;
    postingNegateFigures(PRDET.file().desc(), &PRDET.record());
    if (!db::add(PRDET.file())) return false;
    if (!postingReverseCommissions(r.RecordID, static_cast<std::uint32_t>(+id), to)) return false;
  }
  for (const PRTDED_Record& r : deds) {
    db::clear(PRTRD.file());
    if (!db::primeAutoNumber(PRTRD.KEYRECORDID)) return false;
    const auto id = PRTRD.RecordID;
    PRTRD.record() = r;
    PRTRD.RecordID = id;
    PRTRD.TransID = to;
    postingNegateFigures(PRTRD.file().desc(), &PRTRD.record());
    if (!db::add(PRTRD.file()) || !postingGiveBackBalance()) return false;
  }
  for (const PRTFRNG_Record& r : fringes) {
    db::clear(PRTF.file());
    if (!db::primeAutoNumber(PRTF.KEYRECORDID)) return false;
    const auto id = PRTF.RecordID;
    PRTF.record() = r;
    PRTF.RecordID = id;
    PRTF.TransID = to;
    postingNegateFigures(PRTF.file().desc(), &PRTF.record());
    if (!db::add(PRTF.file())) return false;
  }
  for (const PRUNTRAN_Record& r : unions) {
    db::clear(PRUNTR.file());
    if (!db::primeAutoNumber(PRUNTR.KEYRECORDID)) return false;
    const auto id = PRUNTR.RecordID;
    PRUNTR.record() = r;
    PRUNTR.RecordID = id;
    PRUNTR.TransID = static_cast<std::uint32_t>(to);
    postingNegateFigures(PRUNTR.file().desc(), &PRUNTR.record());
    if (!db::add(PRUNTR.file())) return false;
  }
  PRTR.record() = reversal;
  return true;
}

// A void entry (PRTH, type "V" a check by employee and number, "S" one transaction by its id): each
// voided transaction is marked voided and gets its reversing transaction (postingReversal); a paid
// one leaves the employee's yearly figures through its reversal. The check's ledger lines are
// reversed once per void, however many transactions the check combined (each transaction's lines
// carry the check number). A transaction already voided (a reversal is one) is not reversed again,
// nor is a reversal line of an earlier void.
bool postingVoid(long journal) {
  const PRTIMHD_Record entry = PRTH.record();
  std::vector<std::uint16_t> paidEmployees;  // whose deposit totals the void changes
  std::vector<long> ids, voidedNow;
  if (PRTH.Type.clip() == "S") {
    ids.push_back(PRTH.VoidTransID);
  } else {
    PRTR.EmployeeID = PRTH.EmployeeID;
    PRTR.CheckNo = PRTH.CheckNo.clip();
    if (db::set(PRTR.KEYEMPLOYEECHECK, PRTR.KEYEMPLOYEECHECK))
      while (db::next(PRTR.file()) && PRTR.EmployeeID == PRTH.EmployeeID && PRTR.CheckNo.clip() == PRTH.CheckNo.clip())
        ids.push_back(PRTR.TransID);
  }
  std::vector<std::string> checks;  // the check numbers of the paid transactions voided
  for (long id : ids) {
    PRTR.TransID = static_cast<std::int32_t>(id);
    if (!db::get(PRTR.KEYTRANSID) || PRTR.Voided) continue;
    PRTR.Voided = 1;
    if (!db::put(PRTR.file())) return false;
    const std::string check = PRTR.CheckNo.clip();
    const bool paid = PRTR.Paid == 1;
    if (!postingReversal(journal)) return false;
    if (!postingAccrualsGivenBack()) return false;
    voidedNow.push_back(id);
    if (!paid) continue;
    if (!postingYearFigures(1)) return false;
    if (std::find(paidEmployees.begin(), paidEmployees.end(), PRTR.EmployeeID) == paidEmployees.end())
      paidEmployees.push_back(static_cast<std::uint16_t>(PRTR.EmployeeID));
    if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
  }
  // The checks' ledger lines, reversed under the void's journal.
  for (const std::string& check : checks) {
    struct Line {
      std::string account, text;
      rt::Decimal amount;
      std::uint32_t employee;
      std::int32_t transId;
    };
    std::vector<Line> lines;
    db::clear(GLT.file());
    GLT.CheckNo = check;
    if (db::set(GLT.KEYCHECKNO, GLT.KEYCHECKNO))
      while (db::next(GLT.file()) && GLT.CheckNo.clip() == check)
        if (GLT.Source.clip() == "PR" && GLT.Amount.value().sign() != 0 && GLT.JournalNo.value().toInt() != journal &&
            GLT.Description.clip().rfind("Void ", 0) != 0)
          lines.push_back({GLT.Account.clip(), GLT.Description.clip(), GLT.Amount.value(), GLT.EmployeeID, GLT.PRTransID});
    for (const Line& l : lines) {
      db::clear(GLT.file());
      if (!db::primeAutoNumber(GLT.KEYRECORDID)) return false;
      GLT.Account = l.account;
      GLT.Date = rt::today();
      GLT.Amount = -l.amount;
      GLT.Description = ("Void " + l.text).substr(0, 60);
      GLT.CheckNo = check;
      GLT.JournalNo = journal;
      GLT.Source = "PR";
      GLT.EmployeeID = l.employee;
      GLT.PRTransID = l.transId;
      if (!db::add(GLT.file()) || !suite::AddToLedgerBalance(l.account, long(GLT.Date), -l.amount)) return false;
    }
  }
  // The lines the posting of each voided transaction wrote (its wages and accruals), reversed too.
  if (!suite::ledger::reverseEntries(voidedNow, checks, journal, rt::today())) return false;
  for (std::uint16_t employee : paidEmployees)
    if (!postingDepositTotals(employee)) return false;
  // The voided timesheets back in their batches, unposted, as the void's option asks.
  return postingReturnTimesheets(entry, voidedNow);
}

// The first state of the check's lines whose employee's unemployment is withheld and whose "Employee
// Account" is blank, said as the posting says missing setup; "" when there is none.
std::string postingUnempAccountMissing(const pay::PayResult& r) {
  const PRSTATE_Record keep = PRS.record();
  std::string missing;
  for (const pay::PayLineOut& l : r.lines) {
    if (l.sutaWithheld.isZero() || l.unempState.empty()) continue;
    db::clear(PRS.file());
    PRS.StateID = l.unempState;
    if (pay::getStateRow() && PRS.UnemEmployeeAcct.clip().empty()) {
      missing = "the unemployment setup of state " + l.unempState +
                " (PRState) has an employee rate but no \"Employee Account\" for what the employee pays: enter it "
                "on the state's \"Unemployment & Disability\" tab in State Setup";
      break;
    }
  }
  PRS.record() = keep;
  return missing;
}

bool postingWriteEntry(long journal, long batch, bool repeating) {
  if (std::uint16_t other = 0; postingLineOfAnotherEmployee(other)) {
    postingRefusal() = "Timesheet " + std::to_string(PRTH.TimesheetID) + " of employee " +
                       std::to_string(PRTH.EmployeeID) + " in batch " + std::to_string(batch) +
                       " holds a line of employee " + std::to_string(other) + ".";
    return false;
  }
  // Nothing of the employee's remaining balances moves under this entry meanwhile.
  if (!postingLockEmployee(PRTH.EmployeeID)) return false;
  std::vector<unsigned long> lineIds;
  const pay::EntryInput in = postingEntryInput(lineIds);
  // The lines as read, with their places: written to the payroll's lines and removed as read.
  const std::vector<PRTIMDET_Record> lines = postingEntryLines();
  const std::vector<db::RowPlace> places = postingEntryLinesKept.places;
  const bool voided = PRTH.Type.clip() == "V" || PRTH.Type.clip() == "S";
  if (voided) return postingVoid(journal);
  // The employee's record is read once for the entry's setup checks and figures, which write nothing.
  auto employeeOnce = std::make_unique<pay::EmployeeReadOnce>();
  // An employee the state or federal setup cannot tax stops the posting, named (never a tax of 0.00).
  PRE.EmployeeID = PRTH.EmployeeID;
  if (pay::getEmployeeRow()) {
    if (std::string why = taxSetupRefusal(PRTH.Type.clip() == "H"); !why.empty()) {
      // A read that failed (a lost connection) is no missing row: the posting fails with its reason.
      if (!postingReadFailed()) postingMissingSetup() = why;
      return false;
    }
  } else if (postingReadFailed()) {
    return false;
  }
  pay::PayResult r;
  if (!voided && !pay::computeEntry(in, r)) {
    // Setup the entry needs is missing: the posting stops, naming the employee and what is missing.
    if (!r.missing.empty()) {
      if (!postingReadFailed()) postingMissingSetup() = r.missing;
      return false;
    }
    r = pay::PayResult{};
  }
  // What the employee pays of a state's unemployment is credited to the state's employee account: a
  // state naming none would send it to no account, so the posting stops, naming the state.
  if (std::string why = postingUnempAccountMissing(r); !why.empty()) {
    if (!postingReadFailed()) postingMissingSetup() = pay::entryEmployeeWho() + ": " + why;
    return false;
  }
  employeeOnce.reset();  // what follows writes the employee's rows and reads them afresh
  db::clear(PRTR.file());
  if (!db::primeAutoNumber(PRTR.KEYTRANSID)) return false;
  PRTR.EmployeeID = PRTH.EmployeeID;
  PRTR.CheckNo = PRTH.CheckNo.clip();
  PRTR.CheckDate = long(PRTH.CheckDate);
  PRTR.PeriodEndDate = long(PRTH.EndDate);
  PRTR.Voided = voided ? 1 : 0;
  PRTR.PostedJournalNo = journal;
  PRTR.BatchID = std::to_string(batch);
  // A hand check is paid when it is posted; the others wait for the paycheck run.
  PRTR.Paid = in.handCheck ? 1 : 0;
  PRTR.RegHours = r.regHours;
  PRTR.OvtHours = r.ovtHours;
  PRTR.PremiumHours = r.premiumHours;
  PRTR.RegEarnings = r.regEarnings;
  PRTR.OvtEarnings = r.ovtEarnings;
  PRTR.PremiumEarnings = r.premiumEarnings;
  PRTR.GrossPay = r.gross;
  PRTR.NonTaxPay = r.nonTaxPay;
  PRTR.Federal = r.federal;
  PRTR.SSWithheld = r.ss;
  PRTR.MCWithheld = r.mc;
  PRTR.AddMCWithheld = r.addMc;
  PRTR.State = r.state;
  PRTR.Local = r.local;
  PRTR.SDIWithheld = r.sdi;
  PRTR.TotalDeductions = r.totalDeductions;
  PRTR.NetPay = r.net;
  PRTR.TaxState = r.taxState;
  PRTR.FedWages = r.fedWages;
  PRTR.SSWages = r.ssWages;
  PRTR.MCWages = r.mcWages;
  PRTR.StateWages = r.stateWages;
  PRTR.LocalWages = r.localWages;
  PRTR.LocWages = r.localWages;
  PRTR.SSAccrued = r.ssAccrued;
  PRTR.MCAccrued = r.mcAccrued;
  PRTR.FedUnemp = r.futa;
  PRTR.FUTAWages = r.futaWages;
  PRTR.SUTAWages = r.sutaWages;
  PRTR.StateUnempAccr = r.sutaAccrued;
  PRTR.StateUnempWith = r.sutaWithheld;
  PRTR.WCWages = r.wcWages;
  PRTR.WCAccrued = r.wcAccrued;
  PRTR.WCWithheld = r.wcWithheld;
  PRTR.LBWages = r.lbWages;
  PRTR.LiabAccrued = r.lbAccrued;
  PRTR.LiabWithheld = r.lbWithheld;
  PRTR.SDIWages = r.sdiWages;
  PRTR.SDIAccrued = r.sdiAccrued;
  PRTR.TXFringes = r.txFringes;
  PRTR.FREmplrTotal = r.frEmplr;
  PRTR.FREmpleTotal = r.frEmple;
  PRTR.ReportedTips = r.reportedTips;
  PRTR.SSTips = r.ssTips;
  PRTR.VacAccrued = r.vacation.earned;
  PRTR.SickAccrued = r.sick.earned;
  PRTR.PenAccrued = r.pension.earned;
  PRTR.VacDateFrom = r.vacation.dateFrom;
  PRTR.SickDateFrom = r.sick.dateFrom;
  PRTR.PenDateFrom = r.pension.dateFrom;
  PRTR.T2Withheld = r.t2Withheld;
  PRTR.T2Accrued = r.t2Accrued;
  PRTR.FedExemptPay = r.fedExemptPay;
  PRTR.SSExemptPay = r.ssExemptPay;
  PRTR.MCExemptPay = r.mcExemptPay;
  PRTR.FUTAExemptPay = r.futaExemptPay;
  PRTR.CPP2Withheld = r.cpp2;
  std::string postedLabel;
  PRTR.FPPosted = postingFiscalPeriod(long(PRTR.CheckDate) ? long(PRTR.CheckDate) : long(PRTR.PeriodEndDate), &postedLabel);
  PRTR.FPPostedLabel = postedLabel;
  if (in.handCheck) {
    PRTR.FPPaid = PRTR.FPPosted;
    PRTR.FPPaidLabel = postedLabel;
    PRTR.PaidJournalNo = journal;
    // Written on the company's payroll checking account, as the instant check prints it: the check
    // register and the account's balance take it.
    if (pay::readCompanyRecord()) PRTR.CheckingAccount = SYS.PRChecking.clip();
  }
  if (!db::add(PRTR.file())) return false;
  ledger::WrittenRows written;  // the rows below as written, for the entry's ledger
  if (!postProgramsOfCheck(r, &written.programs)) return false;
  if (!postingAccruals(r)) return false;
  for (const pay::PayDeduction& d : r.deductions) {
    db::clear(PRTRD.file());
    if (!db::primeAutoNumber(PRTRD.KEYRECORDID)) return false;
    PRTRD.TransID = PRTR.TransID;
    PRTRD.EmployeeID = PRTR.EmployeeID;
    PRTRD.DedNumber = d.number;
    PRTRD.Amount = d.amount;
    PRTRD.MatchAmount = d.match;
    PRTRD.Accrual = d.accrual ? 1 : 0;
    PRTRD.CheckDate = in.checkDate;
    PRTRD.AfterTax = d.afterTax ? 1 : 0;
    if (!db::add(PRTRD.file())) return false;
    written.deductions.push_back(PRTRD.record());
    if (d.remainingBalance && !d.accrual && !postingRemainingBalance(PRTR.EmployeeID, d.number, d.amount)) return false;
  }
  // The paycheck's fringes: a union transaction and a fringe row each.
  for (const pay::PayFringe& f : r.fringes) {
    db::clear(PRUNTR.file());
    if (!db::primeAutoNumber(PRUNTR.KEYRECORDID)) return false;
    PRUNTR.TransID = static_cast<std::uint32_t>(long(PRTR.TransID));
    PRUNTR.CertifiedCraft = f.craft;
    PRUNTR.UnionID = f.table;
    PRUNTR.EmployeeID = PRTR.EmployeeID;
    PRUNTR.FringeID = std::to_string(f.fringe);
    PRUNTR.PostingDate = in.checkDate;
    PRUNTR.RegularHours = f.regHours;
    PRUNTR.RegularRate = f.regRate;
    PRUNTR.OvertimeHours = f.ovtHours;
    PRUNTR.OvertimeRate = f.ovtRate;
    PRUNTR.PremiumHours = f.premiumHours;
    PRUNTR.PremiumRate = f.premiumRate;
    PRUNTR.Amount = f.amount;
    PRUNTR.PaidBy = f.paidBy;
    PRUNTR.Taxable = f.taxable ? 1 : 0;
    PRUNTR.DedNumber = static_cast<std::uint8_t>(f.dedNumber);
    if (!db::add(PRUNTR.file())) return false;
    db::clear(PRTF.file());
    if (!db::primeAutoNumber(PRTF.KEYRECORDID)) return false;
    PRTF.TransID = PRTR.TransID;
    PRTF.EmployeeID = PRTR.EmployeeID;
    PRTF.FringeID = f.fringe;
    PRTF.Amount = f.amount;
    PRTF.PaidBy = f.paidBy;
    PRTF.PaidToEmployee = f.cash ? 1 : 0;
    PRTF.Taxable = f.taxable ? 1 : 0;
    PRTF.DedNumber = static_cast<std::uint8_t>(f.dedNumber);
    PRTF.CheckDate = in.checkDate;
    if (!db::add(PRTF.file())) return false;
    written.fringes.push_back(PRTF.record());
  }
  for (std::size_t i = 0; i < lineIds.size(); ++i) {
    if (places.size() == lines.size() && i < lines.size()) {
      PRTD.record() = lines[i];
      db::holdRow(PRTD.file(), places[i]);
    } else {
      PRTD.DetailID = static_cast<std::uint32_t>(lineIds[i]);
      if (!db::get(PRTD.KEYDETAILID)) return false;
    }
    db::clear(PRDET.file());
    if (!db::primeAutoNumber(PRDET.KEYRECORDID)) return false;
    PRDET.TransID = PRTR.TransID;
    PRDET.EmployeeID = PRTD.EmployeeID ? PRTD.EmployeeID : PRTH.EmployeeID;
    PRDET.RecordType = PRTD.RecordType;
    PRDET.Date = long(PRTD.Date);
    PRDET.PeriodEndDate = long(PRTH.EndDate);
    PRDET.DetailType = PRTD.DetailType.clip();
    PRDET.JobID = PRTD.JobID.clip();
    PRDET.CostCode = PRTD.CostCode.clip();
    PRDET.GLAccount = PRTD.GLAccount.clip();
    PRDET.EquipmentID = PRTD.EquipmentID.clip();
    PRDET.CostCategory = PRTD.CostCategory.clip();
    PRDET.RegHours = rt::Decimal(PRTD.RegHours);
    PRDET.OvtHours = rt::Decimal(PRTD.OvtHours);
    PRDET.PremiumHours = rt::Decimal(PRTD.PremiumHours);
    PRDET.Description = PRTD.Description.clip();
    PRDET.OtherPayID = PRTD.OtherPayID;
    PRDET.Tips = PRTD.Tips.value();
    PRDET.SpecialType = PRTD.SpecialType.clip();
    PRDET.ProjectedAnnual = PRTD.ProjectedAnnual.value();
    PRDET.FedWithholdingAmount = PRTD.FedWithholdingAmount.value();
    PRDET.StateWithholdingAmount = PRTD.StateWithholdingAmount.value();
    PRDET.NoStandardDeductions = PRTD.NoStandardDeductions;
    PRDET.NoVacation = PRTD.NoVacation;
    PRDET.NoSickPay = PRTD.NoSickPay;
    PRDET.NoPension = PRTD.NoPension;
    if (i < r.lines.size()) {
      const pay::PayLineOut& o = r.lines[i];
      PRDET.RegRate = o.regRate;
      PRDET.OvtRate = o.ovtRate;
      PRDET.PremiumRate = o.premiumRate;
      PRDET.RegEarnings = o.reg;
      PRDET.OvtEarnings = o.ovt;
      PRDET.PremiumEarnings = o.premium;
      PRDET.Amount = o.amount.isZero() ? o.reg + o.ovt + o.premium : o.amount;
      PRDET.CertID = o.certId;
      PRDET.FedWages = o.fedWages;
      PRDET.SSWages = o.ssWages;
      PRDET.MCWages = o.mcWages;
      PRDET.SSAccrual = o.ssAccrual;
      PRDET.MCAccrual = o.mcAccrual;
      PRDET.FUTAWages = o.futaWages;
      PRDET.FedUnempAccr = o.futaAccrual;
      PRDET.State = o.state;
      PRDET.StateWages = o.stateWages;
      PRDET.StateWith = o.stateWith;
      PRDET.ResidentWages = o.residentWages;
      PRDET.ResidentWith = o.residentWith;
      PRDET.Locality = o.locality;
      PRDET.LocWages = o.localWages;
      PRDET.LocWith = o.localWith;
      PRDET.Locality2 = o.locality2;
      PRDET.Loc2With = o.localWith2;
      PRDET.Loc2Wages = o.locality2.empty() ? rt::Decimal() : o.localWages2;
      PRDET.Locality3 = o.locality3;
      PRDET.Loc3With = o.localWith3;
      PRDET.Loc3Wages = o.locality3.empty() ? rt::Decimal() : o.localWages3;
      PRDET.SDIGross = o.sdiGross;
      PRDET.SDIWithheld = o.sdiWithheld;
      PRDET.UnempState = o.unempState;
      PRDET.StateUnempWages = o.sutaWages;
      PRDET.StateUnempAccr = o.sutaAccrual;
      PRDET.StateUnempWith = o.sutaWithheld;
      PRDET.WCID = o.wcId;
      PRDET.WCState = o.wcState;
      PRDET.WCEmplrRate = o.wcEmplrRate;
      PRDET.WCEmpleRate = o.wcEmpleRate;
      PRDET.WCGross = o.wcGross;
      PRDET.WCEmplr = o.wcEmplr;
      PRDET.WCEmple = o.wcEmple;
      PRDET.AddWCEmplr = o.addWcEmplr;
      PRDET.AddWCEmple = o.addWcEmple;
      PRDET.LiabID = o.liabId;
      PRDET.LBState = o.lbState;
      PRDET.LBEmplrRate = o.lbEmplrRate;
      PRDET.LBEmpleRate = o.lbEmpleRate;
      PRDET.LBGross = o.lbGross;
      PRDET.LBEmplr = o.lbEmplr;
      PRDET.LBEmple = o.lbEmple;
      PRDET.FRTable = o.frTable;
      PRDET.FRTotal = o.frTotal;
      PRDET.TaxableFRTotal = o.taxableFr;
    }
    if (!db::add(PRDET.file())) return false;
    written.detail.push_back(PRDET.record());
    if (PRTD.Commission == 1 && !postingPayCommissions(+PRTH.TimesheetID, +PRTD.DetailID)) return false;
    if (!repeating && !db::del(PRTD.file())) return false;
  }
  if (!repeating) {
    if (const PostingEntryLines* kept = postingHandDeductionsKept()) {
      const std::vector<PRHCKDET_Record> rows = kept->handRows;
      const std::vector<db::RowPlace> at = kept->handPlaces;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        PRHCD.record() = rows[i];
        db::holdRow(PRHCD.file(), at[i]);
        if (!db::del(PRHCD.file())) return false;
      }
    } else {
      PRHCD.TimesheetID = PRTH.TimesheetID;
      if (db::set(PRHCD.KEYTIMESHEETID, PRHCD.KEYTIMESHEETID))
        while (db::next(PRHCD.file()) && PRHCD.TimesheetID == PRTH.TimesheetID)
          if (!db::del(PRHCD.file())) return false;
    }
  }
  // The entry's wages and the employer's accruals to the ledger.
  if (!postingLedgerOfEntry(journal, written)) return false;
  // A hand check is paid: its ledger lines are written and it joins the yearly figures once its lines
  // (the per-state figures) are written.
  return !in.handCheck || (postingLedgerOfCheck(journal, false) && postingYearFigures(1));
}

// Adds an amount to a quarterly figure of a yearly row: the quarter's and the year's figure, each as
// calculated and in the user's version.
#define CVN_POSTING_YEAR_ADD(BUF, Name, AMOUNT, QUARTER)                                   \
  do {                                                                                     \
    const rt::Decimal add_ = (AMOUNT) * sign_;                                                     \
    switch (QUARTER) {                                                                     \
      case 1: BUF.Q1##Name = BUF.Q1##Name.value() + add_; BUF.Q1##Name##User = BUF.Q1##Name##User.value() + add_; break; \
      case 2: BUF.Q2##Name = BUF.Q2##Name.value() + add_; BUF.Q2##Name##User = BUF.Q2##Name##User.value() + add_; break; \
      case 3: BUF.Q3##Name = BUF.Q3##Name.value() + add_; BUF.Q3##Name##User = BUF.Q3##Name##User.value() + add_; break; \
      default: BUF.Q4##Name = BUF.Q4##Name.value() + add_; BUF.Q4##Name##User = BUF.Q4##Name##User.value() + add_; break; \
    }                                                                                      \
    BUF.YTD##Name = BUF.YTD##Name.value() + add_;                                          \
    BUF.YTD##Name##User = BUF.YTD##Name##User.value() + add_;                              \
  } while (0)

// The same for a floating-point figure (the employee's shares in the yearly state figures).
#define CVN_POSTING_YEAR_ADD_REAL(BUF, Name, AMOUNT, QUARTER)                              \
  do {                                                                                     \
    const double add_ = ((AMOUNT) * sign_).toDouble();                                     \
    switch (QUARTER) {                                                                     \
      case 1: BUF.Q1##Name = BUF.Q1##Name + add_; BUF.Q1##Name##User = BUF.Q1##Name##User + add_; break; \
      case 2: BUF.Q2##Name = BUF.Q2##Name + add_; BUF.Q2##Name##User = BUF.Q2##Name##User + add_; break; \
      case 3: BUF.Q3##Name = BUF.Q3##Name + add_; BUF.Q3##Name##User = BUF.Q3##Name##User + add_; break; \
      default: BUF.Q4##Name = BUF.Q4##Name + add_; BUF.Q4##Name##User = BUF.Q4##Name##User + add_; break; \
    }                                                                                      \
    BUF.YTD##Name = BUF.YTD##Name + add_;                                                  \
    BUF.YTD##Name##User = BUF.YTD##Name##User + add_;                                      \
  } while (0)

// The rows of a paid check's lines that its posting reads: detail lines, deductions, fringes and
// insurance program rows, each table's in the order of its TransID key. The paycheck posting reads
// them for a run of its checks at a time (PaidChecksRead) and holds each check's while it posts it:
// the check's ledger and yearly figures then take them from here, not from walks of their own. Held
// for one transaction only (any other is read from the store as ever).
struct PaidCheckRows {
  std::vector<PRDETAIL_Record> details;
  std::vector<PRTDED_Record> deductions;
  std::vector<PRTFRNG_Record> fringes;
  std::vector<PRTRPROG_Record> programs;
};
thread_local const PaidCheckRows* paidCheckRowsHeld = nullptr;
thread_local std::int32_t paidCheckRowsTrans = 0;

const PaidCheckRows* paidCheckRowsOf(std::int32_t trans) {
  return paidCheckRowsHeld && paidCheckRowsTrans == trans ? paidCheckRowsHeld : nullptr;
}

// Calls `f` with each row of transaction `trans` in `buffer`'s table (PRDET, PRTRD, PRTF), in the order
// of its TransID key: the rows held (`held` of the check's PaidCheckRows), else read from the store (the
// buffer takes them).
template <class Buffer, class Record, class F>
void forEachCheckRow(Buffer& buffer, std::vector<Record> PaidCheckRows::*held, std::int32_t trans, F&& f) {
  if (const PaidCheckRows* rows = paidCheckRowsOf(trans)) {
    for (const Record& row : rows->*held) f(row);
    return;
  }
  db::clear(buffer.file());
  buffer.TransID = trans;
  if (db::set(buffer.KEYTRANSID, buffer.KEYTRANSID))
    while (db::next(buffer.file()) && buffer.TransID == trans) f(buffer.record());
}
template <class F>
void forEachDetailLine(std::int32_t trans, F&& f) {
  forEachCheckRow(PRDET, &PaidCheckRows::details, trans, f);
}
template <class F>
void forEachCheckDeduction(std::int32_t trans, F&& f) {
  forEachCheckRow(PRTRD, &PaidCheckRows::deductions, trans, f);
}
template <class F>
void forEachCheckFringe(std::int32_t trans, F&& f) {
  forEachCheckRow(PRTF, &PaidCheckRows::fringes, trans, f);
}

// The insurance program rows of the transaction as held (null: none held, they are read from the store).
const std::vector<PRTRPROG_Record>* heldProgramRows(std::int32_t trans) {
  const PaidCheckRows* held = paidCheckRowsOf(trans);
  return held ? &held->programs : nullptr;
}

// The local wages and tax of the transaction `trans` of employee `emp` by locality: the sums of its
// detail lines' localities (a line's wages count for each of its localities, each locality's tax on
// the line for its own), in the order the lines name them. What the lines do not place
// (a transaction written before lines carried their localities, a hand check's local tax on lines
// with none) goes to the employee's first locality row, so that the localities add up to the
// transaction's local tax. The buffers of PRDET and PREL are used.
struct PostingLocalShare {
  std::string id;
  rt::Decimal wages, tax;
};
std::vector<PostingLocalShare> postingLocalShares(std::int32_t trans, std::uint16_t emp, const rt::Decimal& local,
                                                  const rt::Decimal& localWages) {
  std::vector<PostingLocalShare> out;
  const auto at = [&](const std::string& id) -> PostingLocalShare& {
    for (PostingLocalShare& p : out)
      if (p.id == id) return p;
    out.push_back({id, {}, {}});
    return out.back();
  };
  forEachDetailLine(trans, [&](const PRDETAIL_Record& line) {
    for (const pay::PostedLineLocality& l : pay::postedLineLocalities(line)) {
      PostingLocalShare& p = at(l.id);
      p.wages += l.wages;
      p.tax += l.tax;
    }
  });
  rt::Decimal placed;
  for (const PostingLocalShare& p : out) placed += p.tax;
  if (placed != local || (out.empty() && !localWages.isZero())) {
    std::string id;
    if (!out.empty()) {
      id = out.front().id;
    } else {
      db::clear(PREL.file());
      PREL.EmployeeID = emp;
      if (db::set(PREL.KEYEMPLOYEEID, PREL.KEYEMPLOYEEID) && db::next(PREL.file()) && PREL.EmployeeID == emp)
        id = PREL.LocalityID.clip();
    }
    if (!id.empty()) {
      const bool fresh = out.empty();
      PostingLocalShare& p = at(id);
      p.tax += local - placed;
      if (fresh) p.wages = localWages;
    }
  }
  return out;
}

// The month's checks (day, tax state, transaction) in `paid`: a check whose lines name a withholding
// state other than its tax state gives each state the state wages its lines show for it (the tax state
// its own lines' and those it figured of another state's, and the check's deductions exempt from its tax)
// in place of the check's gross, which `states` (state -> gross, tax exempt) took for the tax state.
template <class Paid>
void postingMonthLineStates(const std::vector<Paid>& paid, long year, int month,
                            std::map<std::string, std::pair<rt::Decimal, rt::Decimal>>& states) {
  long y = 0;
  int m = 0, d = 0;
  for (const Paid& p : paid) {
    rt::civilOf(p.day, y, m, d);
    if (y != year || m != month || p.state.empty()) continue;
    suite::pay::PostedCheckStates lines(p.state);
    lines.addCheck(p.trans);
    if (!lines.otherStates()) continue;
    states[p.state].first -= p.stateWages;
    for (const suite::pay::PostedStateFigure& f : lines.figures()) states[f.state].first += f.wages;
  }
}

// Reads `view` in the order of `key`, the rows whose first key component holds the value the primary
// buffer holds now, with `fields` alone (and the key's); `readAhead` rows at once when given.
void postingNarrowView(db::View& view, const db::Key& key, std::vector<std::string> fields, int readAhead = 0) {
  view.setOrder(key);
  view.setRange(1);
  view.setReadFields(std::move(fields));
  if (readAhead > 0) view.setReadAhead(readAhead);
}

// The record ids of the employee's rows of a state or locality table (PRES, PREL), in the order of its
// EmployeeID key: his rows alone, with their ids alone (each row is then read whole to be written).
template <class Buffer>
std::vector<std::uint32_t> postingEmployeeRowIds(Buffer& buffer, std::uint16_t emp) {
  std::vector<std::uint32_t> ids;
  db::clear(buffer.file());
  buffer.EmployeeID = emp;
  db::View rows(buffer.file());
  postingNarrowView(rows, buffer.KEYEMPLOYEEID, {"RecordID"}, 8);
  if (rows.open())
    while (rows.next() && buffer.EmployeeID == emp) ids.push_back(buffer.RecordID);
  return ids;
}

// The employee's month-to-date figures (PREMP, and the state and locality rows' gross): the sums of
// the employee's paid transactions (voids and their reversals included, which cancel) in the month of
// the latest paid check. Figured again from the transactions whenever a check is paid or voided, so
// that a new month starts from its first check. PRTR is left as it was.
bool postingMonthFigures(std::uint16_t emp) {
  struct Paid {
    long day;
    rt::Decimal reg, ovt, prm, gross, other, fed, ss, mc, stateWages, localWages;
    std::string state;
    std::int32_t trans = 0;
    rt::Decimal local;
  };
  std::vector<Paid> paid;
  long latest = 0;
  {
    // The employee's transactions alone, with the fields summed (a transaction's row is wide), in the
    // alias buffer: PRTR keeps its row.
    const PRTRANS_Record keepAlias = PRTR1.record();
    db::clear(PRTR1.file());
    PRTR1.EmployeeID = emp;
    db::View transactions(PRTR1.file());
    postingNarrowView(transactions, PRTR1.KEYEMPLOYEEID,
                      {"Paid", "CheckDate", "PeriodEndDate", "RegHours", "OvtHours", "PremiumHours", "GrossPay", "NonTaxPay",
                       "Federal", "SSWithheld", "MCWithheld", "StateWages", "LocalWages", "TaxState", "TransID", "Local"});
    if (transactions.open())
      while (transactions.next() && PRTR1.EmployeeID == emp) {
        if (PRTR1.Paid != 1) continue;
        const long day = long(PRTR1.CheckDate) ? long(PRTR1.CheckDate) : long(PRTR1.PeriodEndDate);
        latest = std::max(latest, day);
        paid.push_back({day, PRTR1.RegHours.value(), PRTR1.OvtHours.value(), PRTR1.PremiumHours.value(),
                        PRTR1.GrossPay.value(), PRTR1.NonTaxPay.value(), PRTR1.Federal.value(), PRTR1.SSWithheld.value(),
                        PRTR1.MCWithheld.value(), PRTR1.StateWages.value(), PRTR1.LocalWages.value(), PRTR1.TaxState.clip(),
                        PRTR1.TransID, PRTR1.Local.value()});
      }
    PRTR1.record() = keepAlias;
  }
  long year = 0, y = 0;
  int month = 0, m = 0, d = 0;
  if (latest) rt::civilOf(latest, year, month, d);
  Paid sum{};
  std::map<std::string, std::pair<rt::Decimal, rt::Decimal>> states;   // state -> gross, tax exempt
  std::map<std::string, rt::Decimal> localGross;                         // locality -> local wages
  for (const Paid& p : paid) {
    rt::civilOf(p.day, y, m, d);
    if (y != year || m != month) continue;
    if (!p.local.isZero() || !p.localWages.isZero())
      for (const PostingLocalShare& l : postingLocalShares(p.trans, emp, p.local, p.localWages)) localGross[l.id] += l.wages;
    sum.reg += p.reg, sum.ovt += p.ovt, sum.prm += p.prm, sum.gross += p.gross, sum.other += p.other;
    sum.fed += p.fed, sum.ss += p.ss, sum.mc += p.mc, sum.localWages += p.localWages;
    if (!p.state.empty()) {
      states[p.state].first += p.gross;
      states[p.state].second += p.gross - p.stateWages;
    }
  }
  PRE.EmployeeID = emp;
  if (!db::get(PRE.KEYEMPLOYEEID)) return true;  // an employee removed since: nothing to keep
  PRE.MTDRegHours = sum.reg;
  PRE.MTDOvertimeHours = sum.ovt;
  PRE.MTDPremiumHours = sum.prm;
  PRE.MTDFedGross = sum.gross;
  PRE.MTDOtherPay = sum.other;
  PRE.MTDFedTax = sum.fed;
  PRE.MTDSocialSecurity = sum.ss;
  PRE.MTDMedicare = sum.mc;
  if (!db::put(PRE.file())) return false;
  const std::vector<std::uint32_t> stateRows = postingEmployeeRowIds(PRES, emp);
  // An employee with rows of several states: the month's lines taxed by a withholding state other than
  // their check's tax state give that state their state wages (as the yearly figures do).
  if (stateRows.size() > 1) postingMonthLineStates(paid, year, month, states);
  for (std::uint32_t row : stateRows) {
    PRES.RecordID = row;
    if (!db::get(PRES.KEYRECORDID)) return false;
    const auto it = states.find(PRES.StateID.clip());
    PRES.MTDStateGross = it == states.end() ? rt::Decimal() : it->second.first;
    PRES.MTDStateNonTaxableDed = it == states.end() ? rt::Decimal() : it->second.second;
    if (!db::put(PRES.file())) return false;
  }
  // Each locality row's gross: the local wages of the month's lines carrying it.
  const std::vector<std::uint32_t> localRows = postingEmployeeRowIds(PREL, emp);
  for (std::uint32_t row : localRows) {
    PREL.RecordID = row;
    if (!db::get(PREL.KEYRECORDID)) return false;
    const auto it = localGross.find(PREL.LocalityID.clip());
    PREL.MTDLocalGross = it == localGross.end() ? rt::Decimal() : it->second;
    if (!db::put(PREL.file())) return false;
  }
  return true;
}

// The paid transaction in PRTR joins the employee's yearly figures of its check date's year
// (federal, state, local and deductions), so that the next check's year-to-date figures include it.
bool postingYearFigures(int sign) {
  const rt::Decimal sign_(sign);
  const long day = long(PRTR.CheckDate) ? long(PRTR.CheckDate) : long(PRTR.PeriodEndDate);
  long year;
  int month, d;
  rt::civilOf(day, year, month, d);
  const int q = (month - 1) / 3 + 1;
  const auto yr = static_cast<std::uint16_t>(year);
  const std::uint16_t emp = PRTR.EmployeeID;
  PRP.EmployeeID = emp;
  PRP.EarningsYear = yr;
  bool found = db::get(PRP.KEYEMPLOYEEYEAR);
  if (!found) {
    db::clear(PRP.file());
    if (!db::primeAutoNumber(PRP.KEYRECORDID)) return false;
    PRP.EmployeeID = emp;
    PRP.EarningsYear = yr;
  }
  CVN_POSTING_YEAR_ADD(PRP, FedGross, PRTR.GrossPay.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, FedTax, PRTR.Federal.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, OtherPay, PRTR.NonTaxPay.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, RegHours, PRTR.RegHours.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, OvertimeHours, PRTR.OvtHours.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, PremiumHours, PRTR.PremiumHours.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, SocialSecurity, PRTR.SSWithheld.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, Medicare, PRTR.MCWithheld.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, Tier2Emple, PRTR.T2Withheld.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, Tier2Emplr, PRTR.T2Accrued.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, SSWages, PRTR.SSWages.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, MCWages, PRTR.MCWages.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, AddMedicare, PRTR.AddMCWithheld.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, Tips, PRTR.ReportedTips.value(), q);
  CVN_POSTING_YEAR_ADD(PRP, SSTips, PRTR.SSTips.value(), q);
  // The pay of types exempt from a federal tax, which the returns take off gross (the year only for
  // Social Security and Medicare).
  CVN_POSTING_YEAR_ADD(PRP, FedExemptPay, PRTR.FedExemptPay.value(), q);
  PRP.YTDNonSS = PRP.YTDNonSS.value() + PRTR.SSExemptPay.value() * sign_;
  PRP.YTDNonSSUser = PRP.YTDNonSSUser.value() + PRTR.SSExemptPay.value() * sign_;
  PRP.YTDNonMC = PRP.YTDNonMC.value() + PRTR.MCExemptPay.value() * sign_;
  PRP.YTDNonMCUser = PRP.YTDNonMCUser.value() + PRTR.MCExemptPay.value() * sign_;
  CVN_POSTING_YEAR_ADD(PRP, NonFUTA, PRTR.FUTAExemptPay.value(), q);
  if (!(found ? db::put(PRP.file()) : db::add(PRP.file()))) return false;
  // The state figures, per state: withholding of the tax state, each state's insurance programs (the
  // tax state's what they do not place: a check from before them), unemployment of each line's
  // unemployment state, the employee's workers compensation and liability shares of each line's state.
  struct StateAdd {
    rt::Decimal gross, exempt, tax, sdi, sdiWages, sdiEmplr, suta, sutaEmple, wcEmple, addWcEmple, lbEmple;
  };
  std::map<std::string, StateAdd> states;
  if (!PRTR.TaxState.clip().empty()) {
    // The state's gross wages are the check's gross pay; its taxable wages are the gross less the
    // deductions exempt from the state's tax, which the "tax exempt" figure keeps.
    StateAdd& a = states[PRTR.TaxState.clip()];
    a.gross = PRTR.GrossPay.value();
    a.exempt = PRTR.GrossPay.value() - PRTR.StateWages.value();
    a.tax = PRTR.State.value();
    a.sdi = PRTR.SDIWithheld.value();
    a.sdiWages = PRTR.SDIWages.value();
    a.sdiEmplr = PRTR.SDIAccrued.value();
    for (const auto& [state, p] : programStatesOfCheck(heldProgramRows(PRTR.TransID))) {
      a.sdi -= p.employee;
      a.sdiEmplr -= p.employer;
      a.sdiWages -= p.wages;
      StateAdd& other = states[state];
      other.sdi += p.employee;
      other.sdiEmplr += p.employer;
      other.sdiWages += p.wages;
    }
  }
  suite::pay::PostedCheckStates lineStates(PRTR.TaxState.clip());
  {
    PRDETAIL_Record keep = PRDET.record();
    forEachDetailLine(PRTR.TransID, [&](const PRDETAIL_Record& line) {
      if (!line.UnempState.clip().empty()) {
        StateAdd& a = states[line.UnempState.clip()];
        a.suta += line.StateUnempWages.value();
        a.sutaEmple += line.StateUnempWith.value();
      }
      if (!line.WCState.clip().empty()) {
        StateAdd& a = states[line.WCState.clip()];
        a.wcEmple += line.WCEmple.value();
        a.addWcEmple += line.AddWCEmple.value();
      }
      if (!line.LBState.clip().empty()) states[line.LBState.clip()].lbEmple += line.LBEmple.value();
      lineStates.add(line);
    });
    PRDET.record() = keep;
  }
  // Lines taxed by a withholding state other than the tax state: each state's wages and tax are what
  // the lines show for it (its gross counts as its state wages there), the tax state's its own lines'
  // and those it figured of another state's (its tax on all the wages, or the lines a reciprocal
  // agreement left to it), with the check's deductions exempt from its tax; its tax what the others leave.
  if (lineStates.otherStates()) {
    StateAdd& home = states[PRTR.TaxState.clip()];
    home.gross = lineStates.of(PRTR.TaxState.clip()).wages + home.exempt;
    for (const suite::pay::PostedStateFigure& f : lineStates.figures()) {
      if (f.state == PRTR.TaxState.clip() || (f.wages.isZero() && f.tax.isZero())) continue;
      StateAdd& other = states[f.state];
      other.gross += f.wages;
      other.tax += f.tax;
      home.tax -= f.tax;
    }
  }
  for (auto& [state, a] : states) {
    PRPS.EmployeeID = emp;
    PRPS.StateID = state;
    PRPS.EarningsYear = yr;
    found = db::get(PRPS.KEYEMPLOYEESTATEYEAR);
    if (!found) {
      db::clear(PRPS.file());
      PRPS.EmployeeID = emp;
      PRPS.StateID = state;
      PRPS.EarningsYear = yr;
    }
    CVN_POSTING_YEAR_ADD(PRPS, StateGross, a.gross, q);
    CVN_POSTING_YEAR_ADD(PRPS, StateNonTaxableDed, a.exempt, q);
    CVN_POSTING_YEAR_ADD(PRPS, StateTax, a.tax, q);
    CVN_POSTING_YEAR_ADD(PRPS, Disability, a.sdi, q);
    CVN_POSTING_YEAR_ADD(PRPS, SDIEmplr, a.sdiEmplr, q);
    CVN_POSTING_YEAR_ADD(PRPS, UnemploymentWages, a.suta.round(2), q);
    CVN_POSTING_YEAR_ADD_REAL(PRPS, UnempEmployee, a.sutaEmple, q);
    CVN_POSTING_YEAR_ADD_REAL(PRPS, WCEmployee, a.wcEmple, q);
    CVN_POSTING_YEAR_ADD_REAL(PRPS, AddWCEmployee, a.addWcEmple, q);
    CVN_POSTING_YEAR_ADD_REAL(PRPS, LiabEmployee, a.lbEmple, q);
    PRPS.YTDSDIWage = PRPS.YTDSDIWage.value() + a.sdiWages * sign_;
    if (!(found ? db::put(PRPS.file()) : db::add(PRPS.file()))) return false;
  }
  // Each insurance program of the check, by state.
  if (!postProgramsOfYear(sign, yr, q, heldProgramRows(PRTR.TransID))) return false;
  if (!PRTR.Local.value().isZero() || !PRTR.LocalWages.value().isZero()) {
    // Each locality of the check's lines: its wages and tax.
    const PRTRANS_Record keep = PRTR.record();
    const auto shares = postingLocalShares(PRTR.TransID, emp, PRTR.Local.value(), PRTR.LocalWages.value());
    PRTR.record() = keep;
    for (const PostingLocalShare& share : shares) {
      const std::string local = share.id;
      PRPL.EmployeeID = emp;
      PRPL.LocalityID = local;
      PRPL.EarningsYear = yr;
      found = db::get(PRPL.KEYEMPLOYEELOCALITYYEAR);
      if (!found) {
        db::clear(PRPL.file());
        PRPL.EmployeeID = emp;
        PRPL.LocalityID = local;
        PRPL.EarningsYear = yr;
      }
      CVN_POSTING_YEAR_ADD(PRPL, LocalGross, share.wages, q);
      CVN_POSTING_YEAR_ADD(PRPL, LocalTax, share.tax, q);
      if (!(found ? db::put(PRPL.file()) : db::add(PRPL.file()))) return false;
    }
  }
  struct Ded {
    std::uint16_t number;
    rt::Decimal amount, match;
    bool afterTax;
  };
  std::vector<Ded> deds;
  forEachCheckDeduction(PRTR.TransID, [&](const PRTDED_Record& row) {
    deds.push_back({row.DedNumber, row.Amount.value() * sign_, row.MatchAmount.value() * sign_, row.AfterTax != 0});
  });
  for (const Ded& dd : deds) {
    PRPD.EmployeeID = emp;
    PRPD.DedNumber = dd.number;
    PRPD.EarningsYear = yr;
    found = db::get(PRPD.KEYEMPLOYEEDEDYEAR);
    if (!found) {
      db::clear(PRPD.file());
      PRPD.EmployeeID = emp;
      PRPD.DedNumber = dd.number;
      PRPD.EarningsYear = yr;
    }
    switch (q) {
      case 1: PRPD.Quarter1 = PRPD.Quarter1.value() + dd.amount; PRPD.Quarter1User = PRPD.Quarter1User.value() + dd.amount; break;
      case 2: PRPD.Quarter2 = PRPD.Quarter2.value() + dd.amount; PRPD.Quarter2User = PRPD.Quarter2User.value() + dd.amount; break;
      case 3: PRPD.Quarter3 = PRPD.Quarter3.value() + dd.amount; PRPD.Quarter3User = PRPD.Quarter3User.value() + dd.amount; break;
      default: PRPD.Quarter4 = PRPD.Quarter4.value() + dd.amount; PRPD.Quarter4User = PRPD.Quarter4User.value() + dd.amount; break;
    }
    {
      rt::PDecimal<15, 2>* months[] = {&PRPD.Jan, &PRPD.Feb, &PRPD.Mar, &PRPD.Apr, &PRPD.May, &PRPD.Jun,
                                       &PRPD.Jul, &PRPD.Aug, &PRPD.Sep, &PRPD.Oct, &PRPD.Nov, &PRPD.Dec};
      auto& m = *months[month - 1];
      m = m.value() + dd.amount;
    }
    PRPD.Year = PRPD.Year.value() + dd.amount;
    PRPD.YearUser = PRPD.YearUser.value() + dd.amount;
    PRPD.MatchYear = PRPD.MatchYear.value() + dd.match;
    PRPD.MatchYearUser = PRPD.MatchYearUser.value() + dd.match;
    if (dd.afterTax) PRPD.YearAfterTax = PRPD.YearAfterTax.value() + dd.amount;
    if (!(found ? db::put(PRPD.file()) : db::add(PRPD.file()))) return false;
  }
  // The fringes of the paycheck, per fringe.
  std::map<std::uint32_t, rt::Decimal> fringes;
  forEachCheckFringe(PRTR.TransID, [&](const PRTFRNG_Record& row) {
    if (row.FringeID != 0) fringes[std::uint32_t(row.FringeID)] += row.Amount.value() * sign_;
  });
  for (const auto& [fringe, amount] : fringes) {
    db::clear(PRPF.file());
    PRPF.EmployeeID = emp;
    PRPF.EarningsYear = yr;
    PRPF.FringeID = fringe;
    found = db::get(PRPF.KEYEMPLOYEEYEAR);
    if (!found) {
      db::clear(PRPF.file());
      PRPF.EmployeeID = emp;
      PRPF.EarningsYear = yr;
      PRPF.FringeID = fringe;
    }
    switch (q) {
      case 1: PRPF.Quarter1 = PRPF.Quarter1.value() + amount; PRPF.Quarter1User = PRPF.Quarter1User.value() + amount; break;
      case 2: PRPF.Quarter2 = PRPF.Quarter2.value() + amount; PRPF.Quarter2User = PRPF.Quarter2User.value() + amount; break;
      case 3: PRPF.Quarter3 = PRPF.Quarter3.value() + amount; PRPF.Quarter3User = PRPF.Quarter3User.value() + amount; break;
      default: PRPF.Quarter4 = PRPF.Quarter4.value() + amount; PRPF.Quarter4User = PRPF.Quarter4User.value() + amount; break;
    }
    PRPF.Year = PRPF.Year.value() + amount;
    PRPF.YearUser = PRPF.YearUser.value() + amount;
    if (!(found ? db::put(PRPF.file()) : db::add(PRPF.file()))) return false;
  }
  return postingMonthFigures(emp);
}

// The posting's journal: one above the highest journal number of the payroll transactions and the
// payroll ledger lines that no posting has taken, taken in the register (0 when it cannot be).
long postingNextJournal() {
  // Both are read from the top of their journal keys down, so the cost stays the same as the year
  // fills: the transactions' highest is the last row; the ledger's walk passes the other sources'
  // lines above the highest payroll one and stops at the first line at or below what is known.
  long journal = 0;
  db::clear(PRTR.file(), 1);
  if (db::set(PRTR.KEYPOSTEDJOURNAL, PRTR.KEYPOSTEDJOURNAL) && db::previous(PRTR.file()))
    journal = std::max(journal, long(PRTR.PostedJournalNo));
  db::clear(GLT.file(), 1);
  if (db::set(GLT.KEYJOURNALNO, GLT.KEYJOURNALNO))
    while (db::previous(GLT.file())) {
      const long no = static_cast<long>(GLT.JournalNo.value().toInt());
      if (no <= journal) break;
      if (GLT.Source.clip() == "PR") journal = no;
    }
  return suite::reservePostingJournal(journal + 1);
}

// One ledger line of a paycheck; nothing for a zero amount.
bool postingLedgerLine(const std::string& account, const rt::Decimal& amount, const std::string& text, long journal) {
  if (amount.isZero()) return true;
  db::clear(GLT.file());
  if (!db::primeAutoNumber(GLT.KEYRECORDID)) return false;
  GLT.Account = account;
  GLT.Date = long(PRTR.CheckDate) ? long(PRTR.CheckDate) : GLOBALDATE;
  GLT.Amount = amount;
  GLT.Description = text;
  GLT.CheckNo = PRTR.CheckNo.clip();
  GLT.JournalNo = journal;
  GLT.Source = "PR";
  GLT.EmployeeID = PRTR.EmployeeID;
  GLT.PRTransID = PRTR.TransID;
  return db::add(GLT.file()) && suite::AddToLedgerBalance(account, long(GLT.Date), amount);
}

// The account a check's deposits are paid from: the paycheck run's direct-deposit cash account
// (DDCASHACCOUNT, Print Paychecks' "Direct Deposit Cash"), else the company's (SYS:DDCashAccount),
// else the payroll checking account. A hand check, posted outside a run, takes the company's.
std::string postingDepositCash(bool run) {
  if (run && !DDCASHACCOUNT.clip().empty()) return DDCASHACCOUNT.clip();
  return SYS.DDCashAccount.blank() ? SYS.PRChecking.clip() : SYS.DDCashAccount.clip();
}

// The ledger lines of the paycheck in PRTR: wages payable debited with what was earned, the checking
// account and each withholding or deduction account credited with its share. A direct deposit, be it
// the whole net pay or a direct-deposit deduction, is paid from the deposit cash account (whatever
// ledger account the deduction's definition names: the deduction form keeps wages payable there), so
// wages payable is cleared by the check and the deposits alike. `run`: posted by a paycheck run.
bool postingLedgerOfCheck(long journal, bool run) {
  const std::string text = "Paycheck " + PRTR.CheckNo.clip();
  rt::Decimal credited;
  auto credit = [&](const std::string& account, const rt::Decimal& amount) {
    credited += amount;
    return postingLedgerLine(account, -amount, text, journal);
  };
  // State Setup's rows as the posting read them (pay::getStateRow: once a posting).
  std::string stateAccount, sdiAccount;
  PRS.StateID = PRTR.TaxState.clip();
  if (!PRTR.TaxState.clip().empty() && pay::getStateRow()) {
    stateAccount = PRS.WithholdingAccount.clip();
    sdiAccount = PRS.SDIAccount.clip();
  }
  // The state tax of lines taxed by another withholding state goes to that state's account.
  std::vector<std::pair<std::string, rt::Decimal>> stateCredits;
  rt::Decimal homeState = PRTR.State.value();
  if (!homeState.isZero() && !PRTR.TaxState.clip().empty()) {
    suite::pay::PostedCheckStates lines(PRTR.TaxState.clip());
    const PRDETAIL_Record keep = PRDET.record();
    forEachDetailLine(PRTR.TransID, [&](const PRDETAIL_Record& line) { lines.add(line); });
    PRDET.record() = keep;
    for (const suite::pay::PostedStateFigure& f : lines.figures()) {
      if (f.state == PRTR.TaxState.clip() || f.tax.isZero()) continue;
      PRS.StateID = f.state;
      stateCredits.push_back({pay::getStateRow() ? PRS.WithholdingAccount.clip() : std::string(), f.tax});
      homeState -= f.tax;
    }
  }
  // Each locality's tax to its withholding account.
  std::vector<std::pair<std::string, rt::Decimal>> localCredits;
  if (!PRTR.Local.value().isZero()) {
    const PRTRANS_Record keep = PRTR.record();
    for (const PostingLocalShare& share :
         postingLocalShares(PRTR.TransID, PRTR.EmployeeID, PRTR.Local.value(), PRTR.LocalWages.value())) {
      PRLO.LocalID = share.id;
      localCredits.push_back({pay::getLocalityRow() ? PRLO.WithholdingAccount.clip() : std::string(), share.tax});
    }
    PRTR.record() = keep;
    rt::Decimal placed;
    for (const auto& c : localCredits) placed += c.second;
    if (placed != PRTR.Local.value()) localCredits.push_back({std::string(), PRTR.Local.value() - placed});
  }
  // The net pay of a direct deposit is paid by the bank, not by a check.
  bool netPaid = false;
  if (PRTR.DirectDeposit) {
    credited += PRTR.NetPay.value();
    // The direct deposit cash account pays it (the checking account when the company names none).
    netPaid = postingLedgerLine(postingDepositCash(run), -PRTR.NetPay.value(), "Direct Deposit", journal);
  } else {
    netPaid = credit(SYS.PRChecking.clip(), PRTR.NetPay.value());
  }
  // Each insurance program's employee share to its account; what the programs do not place (a check
  // from before them, a hand check's disability without programs) to the tax state's disability account.
  rt::Decimal programsPlaced;
  std::vector<ProgramShare> programs = programSharesOfCheck(false, false, heldProgramRows(PRTR.TransID));
  for (const ProgramShare& p : programs) programsPlaced += p.amount;
  if (!netPaid || !credit(SYS.FederalTax.clip(), PRTR.Federal.value()) ||
      !credit(SYS.SSDeduct.clip(), PRTR.SSWithheld.value()) || !credit(SYS.MCDeduct.clip(), PRTR.MCWithheld.value()) ||
      !credit(stateAccount, homeState) || !credit(sdiAccount, PRTR.SDIWithheld.value() - programsPlaced) ||
      !credit(SYS.T2Deduct.clip(), PRTR.T2Withheld.value()))
    return false;
  for (const ProgramShare& p : programs)
    if (!credit(p.account, p.amount)) return false;
  for (const auto& [account, amount] : stateCredits)
    if (!credit(account, amount)) return false;
  for (const auto& [account, amount] : localCredits)
    if (!credit(account, amount)) return false;
  // The employee's shares of workers compensation, liability and unemployment, to the employee
  // accounts of each line's state.
  std::map<std::string, rt::Decimal> shares;
  // each line state's employee accounts (workers compensation, its addition, liability, unemployment)
  std::map<std::string, std::array<std::string, 4>> employeeAccounts;
  auto account = [&](const std::string& state, int which) {
    if (state.empty()) return std::string();
    auto it = employeeAccounts.find(state);
    if (it == employeeAccounts.end()) {
      std::array<std::string, 4> accounts;
      PRS.StateID = state;
      if (pay::getStateRow())
        accounts = {PRS.WCEmployeeAcct.clip(), PRS.AddWCEmployeeAcct.clip(), PRS.LBEmployeeAcct.clip(),
                    PRS.UnemEmployeeAcct.clip()};
      it = employeeAccounts.emplace(state, std::move(accounts)).first;
    }
    return it->second[static_cast<std::size_t>(which)];
  };
  forEachDetailLine(PRTR.TransID, [&](const PRDETAIL_Record& l) {
    shares[account(l.WCState.clip(), 0)] += l.WCEmple.value();
    shares[account(l.WCState.clip(), 1)] += l.AddWCEmple.value();
    shares[account(l.LBState.clip(), 2)] += l.LBEmple.value();
    shares[account(l.UnempState.clip(), 3)] += l.StateUnempWith.value();
  });
  for (const auto& [account, amount] : shares)
    if (!credit(account, amount)) return false;
  struct Ded {
    std::uint16_t number;
    rt::Decimal amount;
  };
  std::vector<Ded> deds;
  forEachCheckDeduction(PRTR.TransID, [&](const PRTDED_Record& row) {
    if (!row.Accrual) deds.push_back({row.DedNumber, row.Amount.value()});
  });
  for (const Ded& d : deds) {
    PRD.DedNumber = d.number;
    const bool found = pay::getDeductionRow();
    const std::string account = !found ? std::string() : PRD.DirectDeposit == 1 ? postingDepositCash(run) : PRD.GLAccount.clip();
    if (!credit(account, d.amount)) return false;
  }
  return postingLedgerLine(SYS.WagesPayable.clip(), credited, text, journal);
}

}  // namespace
}  // namespace suite

namespace {

constexpr const char* kPostingBatchesWhat = "The posting of the payroll batches";
constexpr const char* kPostingPaychecksWhat = "The posting of the paychecks";

// A write of the posting failed, or the setup lacks what an entry needs: all of it is rolled back
// and the user is told why.
void postingRolledBack(const char* what) {
  if (!suite::postingRefusal().empty()) {
    if (db::inTransaction()) db::rollback();
    ui::Message(suite::postingRefusal() + "|A timesheet pays its own employee's lines only.  Nothing was posted.  "
                                          "Please delete that line (or the timesheet) and enter it again.",
                "Line of Another Employee", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  if (!suite::postingReturnRefusal().empty()) {
    if (db::inTransaction()) db::rollback();
    ui::Message("The posting stopped: " + suite::postingReturnRefusal() +
                    "|Nothing was posted.  Please choose another batch for the void, or move that timesheet, and post again.",
                "Invalid Timesheet Batch", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  if (!suite::postingMissingSetup().empty()) {
    if (db::inTransaction()) db::rollback();
    // the runtime's error says it too, once the posting's tables are closed (POSTINGCONTROL)
    ui::Message("The posting stopped: " + suite::postingMissingSetup() + ".|Nothing was posted.  Please complete the setup and post again.",
                "Missing Setup", ui::Icon::Exclamation, ui::Button::Ok);
    return;
  }
  const std::string reason = fw::ChangesFailureReason();
  const bool outage = fw::StoreOutage();
  if (db::inTransaction()) db::rollback();
  // The company's server gone: said once for the Post pressed, whatever else then meets the outage.
  if (outage) {
    fw::TellOutage(std::string(what) + " failed", "Nothing was posted.", "Posting Failed", reason);
    return;
  }
  ui::Message(std::string(what) + " failed: " + reason + ".|Nothing was posted.", "Posting Failed", ui::Icon::Exclamation,
              ui::Button::Ok);
}

// Takes the posting lock of each batch (suite::batchPostingLock) in the posting's transaction.
bool postingHoldBatches(const std::vector<long>& batches) {
  for (long batch : batches)
    if (!db::lockForTransaction(suite::batchPostingLock(batch))) return false;
  return true;
}

// Whether any of the batches still holds an entry (timesheet, hand check or void) to post: the
// batch's entries are walked up to the first one that is posted (a look at its lines and deductions
// reads no entry, so the walk goes on undisturbed).
bool postingEntriesLeft(const std::vector<long>& batches) {
  for (long batch : batches) {
    PRTH.BatchID = std::to_string(batch);
    if (db::set(PRTH.KEYBATCHID, PRTH.KEYBATCHID))
      while (db::next(PRTH.file()) && postingTextNumber(PRTH.BatchID.clip()) == batch)
        if (!suite::postingLeftOut()) return true;
  }
  return false;
}

// After a paycheck run: the checking account (ACCOUNTFIELD) remembers the number after the highest
// check posted, the direct-deposit cash account (DDCASHACCOUNT) the number after the highest
// blank-paper voucher ("DD" + number), so that the next run does not start again at the same
// numbers. A stored number that is already higher stays. `numbers`: each posted check's number and
// the voucher of deposits that left net pay for the check, as it was written. False when a write failed.
bool postingNextNumbers(const std::vector<std::pair<std::string, std::string>>& numbers) {
  unsigned long long check = 0, voucher = 0;
  for (const auto& [checkNo, voucherNo] : numbers) {
    for (std::string number : {checkNo, voucherNo}) {
      const bool dd = number.rfind("DD", 0) == 0;
      if (dd) number = number.substr(2);
      if (number.empty() || number.size() > 15 || number.find_first_not_of("0123456789") != std::string::npos) continue;
      unsigned long long& highest = dd ? voucher : check;
      highest = std::max(highest, std::stoull(number));
    }
  }
  auto store = [](const std::string& account, unsigned long long next, bool dd) {
    if (next == 0 || account.empty()) return true;
    db::clear(GLM.file());
    GLM.Account = account;
    if (!db::get(GLM.KEYACCOUNT)) return true;
    const rt::Decimal value(static_cast<long long>(next));
    if ((dd ? GLM.NextVoucherNumber.value() : GLM.NextCheckNumber.value()) >= value) return true;
    if (dd) GLM.NextVoucherNumber = value;
    else GLM.NextCheckNumber = value;
    return db::put(GLM.file());
  };
  return store(ACCOUNTFIELD.clip(), check ? check + 1 : 0, false) && store(DDCASHACCOUNT.clip(), voucher ? voucher + 1 : 0, true);
}

// The company record remembers the journal just posted (SYS:LastJournalNo), which the paycheck run's
// after-posting steps read. A company without its record has nothing to remember it in.
bool postingLastJournal(long journal) {
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) return true;
  SYS.LastJournalNo = static_cast<std::uint32_t>(journal);
  return db::put(SYS.file());
}

// The lines of the paycheck run's printed checks (their detail lines, deductions, fringes and
// insurance program rows), read for a run of the checks at a time as the posting reaches them: the
// checks numbered within kPostingRunGap of each other, up to kPostingRunSize, in one walk of each table by its
// TransID key (the rows of other transactions between them passed over), and each check's held while
// it is posted (suite::PaidCheckRows). The posting writes none of these rows.
class PaidChecksRead {
 public:
  explicit PaidChecksRead(std::vector<long> transactions) : numbers_(std::move(transactions)) {
    std::sort(numbers_.begin(), numbers_.end());
    numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
  }
  ~PaidChecksRead() { suite::paidCheckRowsHeld = nullptr; }
  PaidChecksRead(const PaidChecksRead&) = delete;
  PaidChecksRead& operator=(const PaidChecksRead&) = delete;

  // Holds the rows of check `trans` (read with its run first); false when a read failed (the error set).
  bool hold(long trans) {
    suite::paidCheckRowsHeld = nullptr;
    if (!read_.count(trans) && !readRun(trans)) return false;
    held_ = std::move(rows_[trans]);
    rows_.erase(trans);
    suite::paidCheckRowsTrans = static_cast<std::int32_t>(trans);
    suite::paidCheckRowsHeld = &held_;
    return true;
  }

 private:
  // Walks `buffer`'s table by its TransID key from the run's first check to its last, handing each row
  // of a check of the run to `take`; the buffer is left as it was.
  template <class Buffer, class Take>
  static bool walk(Buffer& buffer, const std::vector<long>& run, Take take) {
    const auto before = buffer.record();
    db::clear(buffer.file());
    buffer.TransID = static_cast<std::int32_t>(run.front());
    if (db::set(buffer.KEYTRANSID, buffer.KEYTRANSID))
      while (db::next(buffer.file())) {
        const long trans = buffer.TransID;
        if (trans > run.back()) break;
        if (std::binary_search(run.begin(), run.end(), trans)) take(trans, buffer.record());
      }
    const bool ok = !suite::postingReadFailed();
    const rt::ErrorState read = rt::saveError();
    buffer.record() = before;
    rt::restoreError(read);
    return ok;
  }

  bool readRun(long first) {
    const std::vector<long> run = suite::postingRunFrom(numbers_, read_, first);
    if (run.empty()) return true;
    for (long trans : run) rows_[trans];
    return walk(PRDET, run, [&](long t, const PRDETAIL_Record& r) { rows_[t].details.push_back(r); }) &&
           walk(PRTRD, run, [&](long t, const PRTDED_Record& r) { rows_[t].deductions.push_back(r); }) &&
           walk(PRTF, run, [&](long t, const PRTFRNG_Record& r) { rows_[t].fringes.push_back(r); }) &&
           walk(PRTP, run, [&](long t, const PRTRPROG_Record& r) { rows_[t].programs.push_back(r); });
  }

  std::vector<long> numbers_;                    // the run's checks, in order
  std::set<long> read_;                          // whose rows were read
  std::map<long, suite::PaidCheckRows> rows_;    // read, not held yet
  suite::PaidCheckRows held_;
};

// Whether the employee's row says he is paid in full by direct deposit (PRE:DirectDeposit and
// PRE:DirectDepositFullAmt); false without his row. Those two fields alone are read (the row is wide),
// in the alias buffer PRE1, which is left as it was.
bool postingPaidInFullByDeposit(std::uint16_t employee) {
  const PREMP_Record keep = PRE1.record();
  db::clear(PRE1.file());
  PRE1.EmployeeID = employee;
  db::View row(PRE1.file());
  suite::postingNarrowView(row, PRE1.KEYEMPLOYEEID, {"DirectDeposit", "DirectDepositFullAmt"}, 1);
  const bool full = row.open() && row.next() && PRE1.EmployeeID == employee && PRE1.DirectDeposit == 1 &&
                    PRE1.DirectDepositFullAmt == 1;
  PRE1.record() = keep;
  return full;
}

// POSTTYPE 7: the paycheck run's printed checks (Paid 2) become paid and their ledger lines are
// written, in the transaction the run opened (or one of its own). After a preview
// (DECIMALVARIABLE 1) the run's stamps are discarded: its transaction is rolled back.
void postingPaychecks(suite::PostingCall& call) {
  if (!DECIMALVARIABLE.value().isZero()) {
    if (db::inTransaction()) db::rollback();
    POSTTYPE = 0;
    return;
  }
  // Without the run's transaction the posting opens its own, and writes nothing when it cannot.
  if (!db::inTransaction() &&
      !fw::BeginChanges({&PRTR.file(), &PRTRD.file(), &GLT.file(), &PLG.file(), &PRP.file(), &PRPS.file(), &PRPL.file(),
                         &PRPD.file(), &PRPF.file(), &PRE.file(), &PRES.file(), &PREL.file(), &PRDD.file(), &PRDET.file()},
                        5, kPostingPaychecksWhat, "Nothing was posted.")) {
    POSTTYPE = 0;
    call.answer = POSTTYPE;
    return;
  }
  bool failed = false;
  // Each table's next number is taken once; the ledger's balances move in memory and are written
  // once each, before the commit.
  const db::AutoNumbersOnce numbersOnce;
  suite::LedgerBalancesOnce balancesOnce;
  // State Setup's rows, the deductions' definitions, the insurance programs and the fiscal periods are
  // read once for all the checks (the posting writes none of them).
  const suite::pay::SetupReadOnce setupOnce;
  db::clear(SYS.file());
  if (!(db::set(SYS.file()) && db::next(SYS.file()))) db::clear(SYS.file());
  const long journal = suite::postingNextJournal();
  if (journal == 0) failed = true;
  // Why no journal could be taken, kept for the message past the reads that follow.
  const rt::ErrorState journalError = rt::saveError();
  std::vector<long> printed;
  std::vector<std::pair<std::string, std::string>> paidNumbers;  // each check's number and voucher
  std::vector<std::uint16_t> paidEmployees;  // whose deposit totals the run changes
  std::set<std::uint16_t> paidSeen;
  // The register of numbers stays open for the checks (each check's numbers are registered in it), and
  // the employees' alias buffer (postingPaidInFullByDeposit).
  const db::OpenTables registerOpen{&PRNUM.file(), &PRE1.file()};
  {
    // The printed checks' numbers alone, in the order of the Paid key (each check is read whole as it
    // is posted), in the alias buffer.
    const PRTRANS_Record keepAlias = PRTR1.record();
    db::clear(PRTR1.file());
    PRTR1.Paid = 2;
    db::View printedChecks(PRTR1.file());
    suite::postingNarrowView(printedChecks, PRTR1.KEYPAID, {"TransID"});
    if (printedChecks.open())
      while (printedChecks.next() && PRTR1.Paid == 2) printed.push_back(PRTR1.TransID);
    PRTR1.record() = keepAlias;
  }
  PaidChecksRead lines(printed);
  for (long id : printed) {
    if (failed) break;
    PRTR.TransID = static_cast<std::int32_t>(id);
    if (!db::get(PRTR.KEYTRANSID) || !lines.hold(id)) { failed = true; break; }
    PRTR.Paid = 1;
    PRTR.PaidJournalNo = journal;
    std::string paidLabel;
    PRTR.FPPaid = suite::postingFiscalPeriod(long(PRTR.CheckDate) ? long(PRTR.CheckDate) : GLOBALDATE, &paidLabel);
    PRTR.FPPaidLabel = paidLabel;
    PRTR.CheckingAccount = PRTR.CheckNo.clip().rfind("DD", 0) == 0 ? DDCASHACCOUNT.clip() : ACCOUNTFIELD.clip();
    // A voucher of an employee paid in full by direct deposit, as the run printed it; the net pay his
    // deposits left was paid on a check when the run kept their voucher beside it (VoucherNo).
    PRTR.DirectDeposit =
        FORCEPAYCHECKS == 0 && PRTR.VoucherNo.blank() && postingPaidInFullByDeposit(PRTR.EmployeeID) ? 1 : 0;
    if (!db::put(PRTR.file()) || !suite::registerPaidCheck(journal) || !suite::postingLedgerOfCheck(journal, true) ||
        !suite::postingYearFigures(1)) {
      failed = true;
      break;
    }
    paidNumbers.emplace_back(PRTR.CheckNo.clip(), PRTR.VoucherNo.clip());
    if (paidSeen.insert(static_cast<std::uint16_t>(PRTR.EmployeeID)).second)
      paidEmployees.push_back(static_cast<std::uint16_t>(PRTR.EmployeeID));
  }
  for (std::uint16_t employee : paidEmployees)
    if (!failed && !suite::postingDepositTotals(employee)) failed = true;
  if (!failed && !balancesOnce.write()) failed = true;
  if (!failed && !postingNextNumbers(paidNumbers)) failed = true;
  if (!failed && !postingLastJournal(journal)) failed = true;
  db::clear(PLG.file());
  if (!failed && db::primeAutoNumber(PLG.KEYRECORDID)) {
    PLG.Action = "P";
    PLG.Text = "PR Paychecks Posted: Journal " + std::to_string(journal) + "  Checks: " + std::to_string(printed.size());
    PLG.UserID = USERID.clip();
    PLG.Date = rt::today();
    PLG.Time = rt::clock();
    if (!db::add(PLG.file())) failed = true;
  }
  if (failed && journal == 0) rt::restoreError(journalError);
  if (failed) postingRolledBack(kPostingPaychecksWhat);
  const bool posted = !failed && fw::CommitChanges(kPostingPaychecksWhat, "The checks are not recorded as paid.");
  POSTTYPE = posted ? data::PostDone : 0;
  call.answer = POSTTYPE;
}

}  // namespace

namespace suite {
void setPostEmptyTimesheets(bool post) { postingEmptyTimesheets = post; }
PostedEntries lastPostedEntries() { return postingPosted; }
void setPostingEntriesReadHook(std::function<void()> hook) { postingEntriesReadHook = std::move(hook); }
void setPostingEntryPostedHook(std::function<void()> hook) { postingEntryPostedHook = std::move(hook); }
}  // namespace suite

namespace {
void postingControl();
}  // namespace

// The posting control. A posting the setup stopped leaves what stopped it as the runtime's error, once
// its tables are closed (closing clears the error), for a caller that reads the error.
void POSTINGCONTROL() {
  postingControl();
  if (!suite::postingMissingSetup().empty() && rt::errorCode() == 0)
    rt::setError(rt::err::EntryNotFound, "The posting stopped: " + suite::postingMissingSetup() + ".");
}

namespace {

void postingControl() {
  suite::PostingCall call{"POSTINGCONTROL", POSTTYPE, suite::taggedBatches(), 0, {}};
  suite::postingMissingSetup().clear();
  suite::postingRefusal().clear();
  // asked for this posting only
  struct EmptyTimesheetsAsked {
    ~EmptyTimesheetsAsked() { suite::postingEmptyTimesheets = false; }
  } asked;
  suite::postingForgetReturns();
  if (POSTTYPE == data::PostPayrollBatches) suite::postingPosted = {};
  if (POSTTYPE != data::PostPayrollBatches && POSTTYPE != data::PostPaychecks) {
    call.answer = POSTTYPE;
    suite::postingLog().record(call);
    return;
  }
  if (const int fail = suite::postingFailure.load()) {
    POSTTYPE = static_cast<std::uint8_t>(fail);
    call.answer = fail;
    suite::postingLog().record(call);
    return;
  }
  // A user removed from the company since he signed on posts nothing (said once, whoever called).
  if (!fw::SignedOnUserMayWrite()) {
    POSTTYPE = 0;
    suite::postingLog().record(call);
    return;
  }
  // Work under a posting mark whose session another program ended (it cleared the mark and may be
  // posting in its place) writes nothing more.
  if (std::string why; !data::OwnPostingMarkKept(why)) {
    if (db::inTransaction()) db::rollback();
    ui::Message("Nothing was posted: " + why + ".|Another user may be posting now.  Please start again once "
                "that posting is done.",
                "Posting Stopped", ui::Icon::Exclamation, ui::Button::Ok);
    POSTTYPE = 0;
    call.answer = POSTTYPE;
    suite::postingLog().record(call);
    return;
  }
  const suite::PostingTables tables CVN_POSTING_TABLES;
  if (POSTTYPE == data::PostPaychecks) {
    postingPaychecks(call);
    suite::postingLog().record(call);
    return;
  }
  if (!GETPOSTINGCLEARANCE()) {
    // Refused: never silently, whoever called; the company's server gone is said in the clerk's words.
    if (fw::StoreOutage())
      fw::TellOutage(std::string(kPostingBatchesWhat) + " could not start", "Nothing was posted.", "Posting Failed");
    else
      ui::Message("Another user or program is posting in this company, or its posting marks cannot be checked "
                  "right now.|Nothing was posted.  Please post again when that posting is done.",
                  "Another Posting In Process", ui::Icon::Information, ui::Button::Ok);
    POSTTYPE = 0;
    suite::postingLog().record(call);
    return;
  }
  // All of the posting or none of it: without its transaction nothing is written.
  if (!fw::BeginChanges({&PRTR.file(), &PRDET.file(), &PRTRD.file(), &PRTH.file(), &PRTD.file(), &PRTHJ.file(),
                         &PRHCD.file(), &PRB.file(), &PLG.file(), &PRP.file(), &PRPS.file(), &PRPL.file(), &PRPD.file(),
                         &PRPF.file(), &PRUNTR.file(), &PRTF.file(), &GLT.file(), &ARIC.file(), &ARICP.file(), &PRED.file(),
                         &PRDD.file(), &PRE.file()},
                        5, kPostingBatchesWhat, "Nothing was posted.  Please post again.")) {
    POSTTYPE = 0;
    call.answer = POSTTYPE;
    suite::postingLog().record(call);
    return;
  }
  // The company record is read once for the posting's entries (it writes no company record).
  const suite::pay::SetupReadOnce setupOnce;
  const suite::ledger::LookupsOnce ledgerLookupsOnce;
  // Each table's next number is taken once; the ledger's balances move in memory and are written
  // once each, before the commit.
  const db::AutoNumbersOnce numbersOnce;
  suite::LedgerBalancesOnce balancesOnce;
  // Each batch is held from before its entries are read: a line typed into one of its timesheets
  // meanwhile is written after the posting, and finds its timesheet posted.
  if (!postingHoldBatches(call.batches)) {
    postingRolledBack(kPostingBatchesWhat);
    POSTTYPE = 0;
    call.answer = POSTTYPE;
    suite::postingLog().record(call);
    return;
  }
  // Batches another user or program posted meanwhile have no entries left (or only timesheets
  // without lines, which are left out): nothing is posted and no posting is logged.
  if (!postingEntriesLeft(call.batches)) {
    db::rollback();
    ui::Message("The tagged batches hold no timesheets with lines, hand checks or voids to post.|"
                "They may have been posted by another user in the meantime.  Nothing was posted.",
                "Nothing to Post", ui::Icon::Information, ui::Button::Ok);
    POSTTYPE = 0;
    call.answer = POSTTYPE;
    suite::postingLog().record(call);
    return;
  }
  // The journal: one above the highest journal number posted so far.
  const long journal = suite::postingNextJournal();
  bool failed = journal == 0;
  // Why no journal could be taken, kept for the message past the reads that follow.
  const rt::ErrorState journalError = rt::saveError();
  suite::PostedEntries counted;
  counted.journal = journal;
  // the numbers of the timesheets and job timesheets removed: no window writes under them again
  std::vector<unsigned long> postedNumbers, postedJobNumbers;
  suite::PostingBatchRead read;
  for (long batch : call.batches) {
    if (failed) break;
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (!db::get(PRB.KEYBATCHID)) continue;
    const bool repeating = PRB.Repeating == 1;
    // The batch's entries first, so that writing and removing rows does not disturb the reading.
    if (!read.readEntries(batch)) {
      failed = true;
      break;
    }
    if (suite::postingEntriesReadHook) suite::postingEntriesReadHook();
    for (const suite::PostingBatchRead::Entry& entry : read.entries()) {
      const unsigned long ts = entry.row.TimesheetID;
      if (suite::postingReturnedNow(static_cast<std::uint32_t>(ts))) continue;  // put back by a void of this posting
      const std::string type = entry.row.Type.clip();
      {
        // The entry's lines are read once for the looks at them before it is written.
        const suite::PostingEntryLinesHeld linesHeld;
        if (!read.hold(entry)) {
          failed = true;
          break;
        }
        // A timesheet without lines is no check: it stays in its batch.
        if (suite::postingLeftOut()) continue;
        if (!suite::postingWriteEntry(journal, batch, repeating)) {
          failed = true;
          break;
        }
      }
      ++(type == "H" ? counted.handChecks : type == "V" || type == "S" ? counted.voids : counted.timesheets);
      if (suite::postingEntryPostedHook) suite::postingEntryPostedHook();
      if (!repeating) {
        PRTH.record() = entry.row;
        db::holdRow(PRTH.file(), entry.place);
        if (!db::del(PRTH.file())) {
          failed = true;
          break;
        }
      }
      if (!repeating) postedNumbers.push_back(ts);
    }
    if (failed) break;
    if (!repeating) {
      // The job timesheets of a posted batch go with its lines.
      PRTHJ.BatchID = std::to_string(batch);
      if (db::set(PRTHJ.KEYBATCHID, PRTHJ.KEYBATCHID))
        while (db::next(PRTHJ.file()) && postingTextNumber(PRTHJ.BatchID.clip()) == batch)
          if (db::del(PRTHJ.file())) postedJobNumbers.push_back(PRTHJ.JobTimesheetID);
    }
    PRB.BatchID = static_cast<std::uint16_t>(batch);
    if (db::get(PRB.KEYBATCHID)) {
      PRB.DateLastPosting = rt::today();
      if (!db::put(PRB.file())) failed = true;
    }
  }
  if (!failed && !balancesOnce.write()) failed = true;
  if (!failed && (!data::MarkNumbersPosted(false, postedNumbers) || !data::MarkNumbersPosted(true, postedJobNumbers)))
    failed = true;
  db::clear(PLG.file());
  if (!failed && db::primeAutoNumber(PLG.KEYRECORDID)) {
    PLG.Action = "P";
    std::string text = "PR Timesheets Posted: Journal " + std::to_string(journal) + "  Batches:";
    for (long b : call.batches) text += " " + std::to_string(b);
    PLG.Text = text;
    PLG.UserID = USERID.clip();
    PLG.Date = rt::today();
    PLG.Time = rt::clock();
    if (!db::add(PLG.file())) failed = true;
  }
  // Posted only when its commit went through; a failed commit has kept nothing.
  if (failed && journal == 0) rt::restoreError(journalError);
  if (failed) postingRolledBack(kPostingBatchesWhat);
  const bool posted = !failed && fw::CommitChanges(kPostingBatchesWhat, "Nothing was posted.  Please post again.");
  if (!posted) suite::postingForgetReturns();
  if (posted) suite::postingPosted = counted;
  POSTTYPE = posted ? data::PostDone : 0;
  call.answer = POSTTYPE;
  suite::postingLog().record(call);
}

}  // namespace
