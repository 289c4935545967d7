// The SQLite backend: one database file per company data folder ("<folder>/company.db"), WAL mode,
// one connection per thread, prepared statements cached per connection.
//
// Storage of a table: a row per record, the position (_pos, INTEGER PRIMARY KEY, kept by VACUUM)
// and a version (_ver, drawn afresh by every write, which tells a put that another station changed the
// row; see freshVersion), then one column per field:
//   whole numbers, dates and times (as counts)   INTEGER
//   real                                         REAL
//   decimal(p,d), p <= 18                        INTEGER holding the value x 10^d (exact, sorts)
//   decimal(p,d), p > 18                         16-byte BLOB, big-endian, sign bit flipped (sorts)
//   string(n), cstring(n)                        TEXT in UTF-8 without trailing blanks, collation
//                                                CVN (Windows-1252 byte order, trailing blanks
//                                                ignored); keys ignoring case use CVNNC
//   filler(n) and arrays                         BLOB holding the record's bytes
// Values always travel as bound parameters.
// The session extension records a transaction's changes so that they can be set aside while a person
// is asked (SqliteConnection::setAside).
#ifndef SQLITE_ENABLE_SESSION
#define SQLITE_ENABLE_SESSION
#endif
#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
#define SQLITE_ENABLE_PREUPDATE_HOOK
#endif
#include <sqlite3.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/db/backend.h"
#include "platform/db/column_signature.h"
#include "platform/db/file.h"
#include "platform/db/file_state.h"
#include "platform/db/read_text.h"
#include "platform/db/text_index.h"
#include "platform/db/text_codec.h"
#include "platform/rt/errors.h"
#include "platform/rt/files.h"
#include "platform/rt/safefiles.h"
#include "platform/rt/strings.h"

namespace db {

namespace {

constexpr int kDefaultBusyMs = 5000;

int collateCvn(void*, int an, const void* a, int bn, const void* b) {
  return codec::compareText(static_cast<const unsigned char*>(a), static_cast<std::size_t>(an),
                            static_cast<const unsigned char*>(b), static_cast<std::size_t>(bn), false);
}
int collateCvnNc(void*, int an, const void* a, int bn, const void* b) {
  return codec::compareText(static_cast<const unsigned char*>(a), static_cast<std::size_t>(an),
                            static_cast<const unsigned char*>(b), static_cast<std::size_t>(bn), true);
}

std::string quote(std::string_view name) {
  std::string s = "\"";
  for (char c : name) {
    if (c == '"') s += '"';
    s += c;
  }
  return s + "\"";
}

std::string lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

bool isText(const FieldDesc& f) {
  return !f.isArray() && (f.type == FieldType::String || f.type == FieldType::CString);
}
bool isBlob(const FieldDesc& f) { return f.isArray() || f.type == FieldType::Filler; }
bool isWideDecimal(const FieldDesc& f) { return f.type == FieldType::Decimal && f.digits > 18; }

std::string columnDecl(const FieldDesc& f) {
  std::string s = quote(f.name) + " ";
  if (isBlob(f)) return s + "BLOB NOT NULL DEFAULT x''";
  switch (f.type) {
    case FieldType::Real: return s + "REAL NOT NULL DEFAULT 0";
    case FieldType::Decimal:
      if (isWideDecimal(f)) return s + "BLOB NOT NULL DEFAULT x'80000000000000000000000000000000'";
      return s + "INTEGER NOT NULL DEFAULT 0";
    case FieldType::String:
    case FieldType::CString: return s + "TEXT NOT NULL DEFAULT '' COLLATE CVN";
    default: return s + "INTEGER NOT NULL DEFAULT 0";
  }
}

// ---- packed decimals ----------------------------------------------------------------------------

// The value of a packed decimal(p,d) field x 10^d, read as the field reads (rt::Decimal::unpack:
// an even p's pad digit is not part of the value), and back.
__int128 unpackScaled(const unsigned char* b, int p, int d) { return rt::Decimal::unpack(b, p, d).mantissa(); }
void packScaled(__int128 m, int p, int d, unsigned char* b) {
  // The common case (a value that fits, 18 digits or fewer) packed directly; the rest through the
  // decimal type, which also clamps what does not fit.
  static constexpr long long kPow10[19] = {1LL, 10LL, 100LL, 1000LL, 10000LL, 100000LL, 1000000LL, 10000000LL,
                                           100000000LL, 1000000000LL, 10000000000LL, 100000000000LL,
                                           1000000000000LL, 10000000000000LL, 100000000000000LL,
                                           1000000000000000LL, 10000000000000000LL, 100000000000000000LL,
                                           1000000000000000000LL};
  if (p > 18 || m <= -kPow10[p] || m >= kPow10[p]) {
    rt::Decimal::fromRaw(m, d).pack(b, p, d);
    return;
  }
  const int size = p / 2 + 1;
  unsigned long long v = m < 0 ? static_cast<unsigned long long>(-static_cast<long long>(m)) : static_cast<unsigned long long>(m);
  b[size - 1] = static_cast<unsigned char>(((v % 10) << 4) | (m < 0 ? 0x0D : 0x00));
  v /= 10;
  for (int i = size - 2; i >= 0; --i) {
    b[i] = static_cast<unsigned char>(((v / 10 % 10) << 4) | (v % 10));
    v /= 100;
  }
}

// A row's version is drawn afresh at random by every insert and update, never counted on from the
// one before: a counted version comes round again (a rolled-back update leaves the old number for
// the next writer to reach; a deleted last row's position is taken by the next insert, at the same
// first version), and a put or delete of a row read before would then land on a row it never saw.
long long freshVersion() {
  unsigned long long v = 0;
  sqlite3_randomness(static_cast<int>(sizeof v), &v);
  v &= 0x7FFFFFFFFFFFFFFFULL;
  return v == 0 ? 1 : static_cast<long long>(v);
}

// ---- statements ---------------------------------------------------------------------------------

struct Stmt {
  sqlite3_stmt* s = nullptr;
  explicit Stmt(sqlite3_stmt* st) : s(st) {}
  ~Stmt() {
    if (s) sqlite3_reset(s);
  }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;
};

class SqliteConnection;

// How a handle is opened: read-only for a company that cannot be written; the first handle of a
// backend also makes sure the file is a company's before anything is written to it.
struct HandleOptions {
  bool create = false;
  bool readOnly = false;
  bool checkCompany = false;
};

class SqliteBackend final : public Backend {
 public:
  SqliteBackend(std::string path, bool readOnly) : path_(std::move(path)), readOnly_(readOnly) {}
  std::unique_ptr<Connection> connect() override;
  const std::string& location() const override { return path_; }
  bool readOnly() const override { return readOnly_; }

 private:
  std::string path_;
  bool readOnly_;
};

bool isPermissionErrno(int e) { return e == EACCES || e == EPERM || e == EROFS; }

// Who holds the company: a program that opens a write transaction writes its user, machine and
// process beside the company ("company.db-writer"), so that another program whose write waited in
// vain for the lock can name who holds it. Only the holder of the lock writes it.
std::mutex& writerMutex() {
  static std::mutex m;
  return m;
}
std::string& writerName() {
  static std::string name;
  return name;
}
std::string thisMachine() {
  char host[256] = {};
  if (::gethostname(host, sizeof host - 1) != 0) return {};
  return host;
}
void noteWriter(const std::string& path) {
  std::string who;
  {
    std::lock_guard g(writerMutex());
    who = writerName();
  }
  const std::string text = who + "\n" + thisMachine() + "\n" + std::to_string(::getpid()) + "\n";
  const int fd = ::open((path + "-writer").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const ssize_t n = ::write(fd, text.data(), text.size());
  (void)n;
  ::close(fd);
}
void forgetWriter(const std::string& path) { ::unlink((path + "-writer").c_str()); }

// The words naming the program that holds the company, "" when it cannot be told (no record, or
// its program has ended on this machine, or it is this process).
std::string writerNow(const std::string& path) {
  std::FILE* f = std::fopen((path + "-writer").c_str(), "r");
  if (!f) return {};
  char buf[512] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  std::string text(buf, n), lines[3];
  for (int i = 0, at = 0; i < 3; ++i) {
    const std::size_t end = text.find('\n', static_cast<std::size_t>(at));
    if (end == std::string::npos) return {};
    lines[i] = text.substr(static_cast<std::size_t>(at), end - static_cast<std::size_t>(at));
    at = static_cast<int>(end + 1);
  }
  const long pid = std::strtol(lines[2].c_str(), nullptr, 10);
  const bool here = lines[1] == thisMachine();
  if (pid <= 0 || (here && (pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))))
    return {};
  std::string who = lines[0].empty() ? "another program" : "the program of user " + lines[0];
  who += " (process " + lines[2] + (here ? "" : " on " + lines[1]) + ")";
  return who;
}

// Sets the thread's error for an SQLite result with the runtime's code and text; returns the code.
// The system's own reason is preferred to SQLite's summary where there is one: a permission problem
// is 5 (Access Denied), a full disk is 90 with the system's text ("No space left on device").
int setSqliteError(sqlite3* db, int rc, const std::string& path, const std::string& file) {
  std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int sys = db ? sqlite3_system_errno(db) : 0;
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: {
      // Another program writes to the company: named where it can be told, with what to do.
      const std::string who = (rc & 0xFF) == SQLITE_BUSY ? writerNow(path) : std::string();
      rt::setError(rt::err::FileLocked,
                   rt::errorTextFor(rt::err::FileLocked) +
                       (who.empty() ? std::string(" (another program is writing to the company: try again in a moment)")
                                    : " (" + who + " is writing to the company: try again once it has finished)"),
                   file);
      return rt::err::FileLocked;
    }
    case SQLITE_CONSTRAINT:
      // Only a key taken is a duplicate key; any other refusal (a trigger, a check, a required
      // value) is the store's own reason, error 90 with its text.
      if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY || rc == SQLITE_CONSTRAINT_ROWID ||
          rc == SQLITE_CONSTRAINT) {
        rt::setError(rt::err::DuplicateKey, rt::errorTextFor(rt::err::DuplicateKey), file);
        return rt::err::DuplicateKey;
      }
      break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      rt::setError(rt::err::InvalidRecordDeclaration, rt::errorTextFor(rt::err::InvalidRecordDeclaration) + " (" + msg + ")", path);
      return rt::err::InvalidRecordDeclaration;
    case SQLITE_READONLY:
      if (!isPermissionErrno(sys)) {
        rt::setError(rt::err::AccessDenied,
                     rt::errorTextFor(rt::err::AccessDenied) + " (the company is read-only: nothing can be saved)", file);
        return rt::err::AccessDenied;
      }
      [[fallthrough]];
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      if (isPermissionErrno(sys) || (rc & 0xFF) == SQLITE_PERM || (rc & 0xFF) == SQLITE_AUTH) {
        std::string why = sys ? std::generic_category().message(sys) : msg;
        rt::setError(rt::err::AccessDenied, rt::errorTextFor(rt::err::AccessDenied) + " (" + why + ": " + path + ")", file);
        return rt::err::AccessDenied;
      }
      if ((rc & 0xFF) == SQLITE_CANTOPEN && (sys == ENOENT || sys == ENOTDIR)) {
        rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (" + msg + ")", path);
        return rt::err::FileNotFound;
      }
      if (sys) {
        rt::setFileErrorFromErrno(sys, file);
        return rt::err::FileSystemError;
      }
      break;
    case SQLITE_FULL:
      // SQLite reports a full disk without the system's code.
      rt::setFileErrorFromErrno(sys ? sys : ENOSPC, file);
      return rt::err::FileSystemError;
    default:
      break;
  }
  rt::setFileError(rc, msg, file);
  return rt::err::FileSystemError;
}

// What a session that records a transaction's changes may hold in memory before they go to the
// transaction's file (SqliteConnection::spillSession).
constexpr sqlite3_int64 kSpillDefaultBytes = 2 << 20;
std::atomic<sqlite3_int64> g_spillBytes{kSpillDefaultBytes};

// A changeset streamed into or out of a piece of the file of changes.
struct AsidePieceIo {
  int fd = -1;
  long long at = 0, left = 0;
  int err = 0;
};
int asidePieceWrite(void* ctx, const void* data, int n) {
  auto* io = static_cast<AsidePieceIo*>(ctx);
  const char* q = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t w = ::pwrite(io->fd, q, static_cast<std::size_t>(n), io->at);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      io->err = w < 0 ? errno : ENOSPC;
      return SQLITE_IOERR;
    }
    q += w;
    n -= static_cast<int>(w);
    io->at += w;
  }
  return SQLITE_OK;
}
// `data` (a changeset of `n` bytes) joined after the changeset `out`; SQLITE_OK, or the error with `out`
// as it was.
int sqliteChangesetAppend(std::string& out, const void* data, int n) {
  if (out.empty()) {
    out.assign(static_cast<const char*>(data), static_cast<std::size_t>(n));
    return SQLITE_OK;
  }
  int m = 0;
  void* both = nullptr;
  const int rc = sqlite3changeset_concat(static_cast<int>(out.size()), out.data(), n, const_cast<void*>(data), &m, &both);
  if (rc == SQLITE_OK) out.assign(static_cast<const char*>(both), static_cast<std::size_t>(m));
  sqlite3_free(both);
  return rc;
}
int asidePieceRead(void* ctx, void* data, int* n) {
  auto* io = static_cast<AsidePieceIo*>(ctx);
  const long long want = std::min<long long>(*n, io->left);
  long long got = 0;
  while (got < want) {
    const ssize_t r = ::pread(io->fd, static_cast<char*>(data) + got, static_cast<std::size_t>(want - got), io->at + got);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) {
      io->err = r < 0 ? errno : EIO;
      return SQLITE_IOERR;
    }
    got += r;
  }
  io->at += got;
  io->left -= got;
  *n = static_cast<int>(got);
  return SQLITE_OK;
}

class SqliteConnection final : public Connection {
 public:
  explicit SqliteConnection(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}
  ~SqliteConnection() override {
    dropSession();
    dropPieces();
    for (auto& [sql, st] : cache_) sqlite3_finalize(st);
    sqlite3_close_v2(db_);
  }

  static int openHandle(const std::string& path, const HandleOptions& how, sqlite3** out);
  int schemaCurrent(const Dictionary& d, bool& current) override;

  int tableExists(const TableDesc& t, bool& exists) override;
  int syncTable(const TableDesc& t) override;
  int checkKeys(const TableDesc& t) override;
  int rebuildKeys(const TableDesc& t) override;
  int recover(const TableDesc& t) override;
  int fetch(const TableDesc& t, const Order& order, const std::vector<RangeTerm>& ranges, const Bound* from,
            bool backward, int limit, RowBatch& out, const std::vector<int>* columns) override;
  int fetchByText(const TableDesc& t, int key, const std::vector<std::int64_t>& grams, const Order& order,
                  const std::vector<RangeTerm>& ranges, const Bound* from, bool backward, int limit, RowBatch& out,
                  const std::vector<int>* columns) override;
  int rankGrams(const TableDesc& t, int key, std::vector<std::int64_t>& grams) override;
  int getByKey(const TableDesc& t, int key, int terms, const unsigned char* rec, unsigned char* out, long long& pos,
               long long& version) override;
  int getByPosition(const TableDesc& t, long long pos, unsigned char* out, long long& version) override;
  int keyTaken(const TableDesc& t, int key, const unsigned char* rec, long long exceptPos, bool& taken) override;
  int count(const TableDesc& t, long long& n) override;
  int changeStamp(const TableDesc& t, std::uint64_t& stamp) override;
  int maxOfLast(const TableDesc& t, int key, const unsigned char* rec, long long& max) override;
  int insert(const TableDesc& t, const unsigned char* rec, long long& pos, long long& version) override;
  int update(const TableDesc& t, long long pos, long long version, const unsigned char* rec,
             long long& newVersion, const unsigned char* asRead) override;
  int remove(const TableDesc& t, long long pos, long long version) override;
  int removeAll(const TableDesc& t) override;
  int insertRow(const TableDesc& t, const unsigned char* rec, long long& pos, long long& version);
  int updateRow(const TableDesc& t, long long pos, long long version, const unsigned char* rec, long long& newVersion);
  int removeRow(const TableDesc& t, long long pos, long long version);
  int begin(double waitSeconds) override;
  int beginReading() override;
  int commit() override;
  int rollback() override;
  bool inTransaction() const override { return open_ || !sqlite3_get_autocommit(db_); }
  int letWaitForPerson() override;
  int setAside() override;
  int takeBack(double waitSeconds) override;
  int markLevel() override;
  int keepLevel() override;
  int dropLevel(double waitSeconds) override;
  void lockOnlyWhileChanged() override { lockWhileChanged_ = true; }
  int boundReads(bool on) override;

  // Sets the thread's error for an SQLite result; returns the runtime code.
  int fail(int rc, const TableDesc* t);

 private:
  // A transaction's state. SQLite may end a transaction by itself when a write fails (disk full, an
  // I/O error); the transaction is then ended here as well (rolled back when SQLite kept it open),
  // and until the caller ends it, its writes are refused with the failure that ended it, so that no
  // write of it is committed on its own and commit reports the failure.
  bool open_ = false;
  bool ended_ = false;
  rt::ErrorState endedBy_;
  // A transaction that may wait for a person: the session recording its changes since it began or
  // was last taken back, the changes set aside before (a changeset), and whether they are out of the
  // store now (the lock let go). A transaction that changed the schema is never set aside (the
  // session records rows only).
  sqlite3_session* session_ = nullptr;
  std::string asideChanges_;
  bool aside_ = false;
  // Changes of the transaction moved out of memory (spillSession): changesets written one after the
  // other into a file of the connection's own, removed from its folder as soon as it is made, so that
  // a long transaction holds about g_spillBytes of recorded changes in memory however many rows it
  // writes. The pieces come before asideChanges_ and the session, in the order they were recorded.
  int asideFd_ = -1;
  std::vector<std::pair<long long, long long>> asidePieces_;   // offset and length of each changeset
  long long asideEnd_ = 0;
  bool hasAside() const { return !asideChanges_.empty() || !asidePieces_.empty(); }
  int spillSession(bool restart);
  int piecesInMemory(std::string& out);
  int applyPiece(std::size_t piece);
  void dropPieces() {
    if (asideFd_ >= 0) ::close(asideFd_);
    asideFd_ = -1;
    asidePieces_.clear();
    asideEnd_ = 0;
  }
  // The changes of the transaction when each of its levels began (markLevel): what a dropped level
  // leaves, written again as after a wait.
  std::vector<std::string> levels_;
  int changesSoFar(std::string& out);
  // lockOnlyWhileChanged: with nothing set aside, the end of a wait leaves the lock to the next write.
  bool lockWhileChanged_ = false;
  int takeBackNow(double waitSeconds);
  bool schemaWritten_ = false;
  sqlite3_int64 changesAtBegin_ = 0;
  // This connection wrote who holds the company (noteWriter): removed while it still holds the lock.
  bool notedWriter_ = false;
  void letWriterGo() {
    if (notedWriter_) forgetWriter(path_);
    notedWriter_ = false;
  }
  void dropSession() {
    if (session_) sqlite3session_delete(session_);
    session_ = nullptr;
  }
  // The positions a transaction that may wait gives its new rows, per table: far above the table's
  // highest when it first adds to it, so that rows other programs add while its changes are set
  // aside (positions just above the highest) never take a position it wrote again afterwards.
  std::unordered_map<const TableDesc*, long long> reserved_;
  long long reservedPosition(const TableDesc& t);
  void forgetAside() {
    letWriterGo();
    reserved_.clear();
    dropSession();
    asideChanges_.clear();
    dropPieces();
    aside_ = false;
    schemaWritten_ = false;
    levels_.clear();
    lockWhileChanged_ = false;
  }
  int startSession();
  // Before a write: changes set aside are taken back first (the default wait of a write).
  // A session holding more than g_spillBytes moves its changes to the file first (a failure to write
  // them leaves them in memory, as they were).
  int backForWrite() {
    if (aside_) return takeBackNow(kDefaultBusyMs / 1000.0);
    if (session_ && !ended_ && levels_.empty() && sqlite3session_memory_used(session_) > g_spillBytes.load()) {
      const rt::ErrorState kept = rt::saveError();
      if (spillSession(true) != 0) rt::restoreError(kept);
    }
    return 0;
  }
  void noteFailure(int rc);
  int refuseEnded() {
    rt::restoreError(endedBy_);
    return endedBy_.code;
  }
  bool tableCurrent(const TableDesc& t, int& rc);
  int indexSqlOf(const std::string& name, const TableDesc& t, std::string& sql, bool& found);
  int staleUniqueIndexes(const TableDesc& t, std::vector<std::string>& stale);
  // A column's type record: its type text and the check kept beside it ("" when none).
  struct TypeRecord {
    std::string sig, check;
  };
  int storedSignatures(const TableDesc& t, std::unordered_map<std::string, TypeRecord>& stored);
  int typeChecksKept(bool& kept);
  int addTypeChecks();

 private:
  sqlite3_stmt* prepare(const std::string& sql, int& rc);
  // A statement per (table, kind, a, b), its text made once.
  template <class Make>
  sqlite3_stmt* cached(const TableDesc* t, int kind, int a, int b, int& rc, Make make) {
    CacheKey key{t, kind, a, b};
    auto it = byKind_.find(key);
    if (it != byKind_.end()) {
      rc = SQLITE_OK;
      return it->second;
    }
    sqlite3_stmt* st = prepare(make(), rc);
    if (st) byKind_.emplace(key, st);
    return st;
  }
  struct CacheKey {
    const TableDesc* t;
    int kind, a, b;
    bool operator==(const CacheKey&) const = default;
  };
  struct CacheKeyHash {
    std::size_t operator()(const CacheKey& k) const {
      return std::hash<const void*>()(k.t) ^ (static_cast<std::size_t>(k.kind) << 1) ^
             (static_cast<std::size_t>(k.a) << 8) ^ (static_cast<std::size_t>(k.b) << 20);
    }
  };
  std::unordered_map<CacheKey, sqlite3_stmt*, CacheKeyHash> byKind_;
  int exec(const std::string& sql, const TableDesc* t);
  int changedOrGone(const TableDesc& t, long long pos);
  const std::string& selectList(const TableDesc& t);
  // The select list of some fields only, and a record of the table in its cleared state.
  std::string selectListOf(const TableDesc& t, const std::vector<int>& columns) const;
  const std::vector<unsigned char>& clearedRecord(const TableDesc& t);
  void bindField(sqlite3_stmt* s, int idx, const FieldDesc& f, const unsigned char* rec);
  void readRow(sqlite3_stmt* s, const TableDesc& t, unsigned char* rec);
  void readField(sqlite3_stmt* s, const FieldDesc& f, int col, unsigned char* rec);
  std::string term(const TableDesc& t, int field, bool nocase) const {
    std::string s = quote(t.fields[static_cast<std::size_t>(field)].name);
    if (nocase && isText(t.fields[static_cast<std::size_t>(field)])) s += " COLLATE CVNNC";
    return s;
  }
  std::string indexName(const TableDesc& t, const KeyDesc& k) const { return t.name + "__" + k.name; }
  std::string indexSql(const TableDesc& t, const KeyDesc& k) const;
  int syncIndexes(const TableDesc& t, bool force);
  // Text indexes (keys with TEXT fields): each a table of its own, made and filled from the rows when
  // missing or made otherwise, kept in step by every write (outside a transaction under a savepoint of
  // its own; inside one the entries wait, below).
  static bool hasTextKeys(const TableDesc& t) {
    for (const KeyDesc& k : t.keys)
      if (!k.textFields.empty()) return true;
    return false;
  }
  std::string textTableSql(const TableDesc& t, const KeyDesc& k) const;
  std::string textPosIndexSql(const TableDesc& t, const KeyDesc& k) const;
  int staleTextTables(const TableDesc& t, std::vector<std::string>& stale);
  int textIndexCurrent(const TableDesc& t, const KeyDesc& k, bool& current);
  int syncTextIndexes(const TableDesc& t, bool force);
  int addTextEntries(const TableDesc& t, int key, const unsigned char* rec, long long pos);
  int storedTextRow(const TableDesc& t, long long pos, std::vector<unsigned char>& rec, bool& found);
  int signatureKept(const TableDesc& t, int key, long long pos, const unsigned char* rec, bool& kept);
  int deleteTextEntries(const TableDesc& t, int key, long long pos, const unsigned char* old);
  int putWithText(const TableDesc& t, long long pos, long long version, const unsigned char* rec, long long& newVersion,
                  bool wait, bool& written);
  int removeWithText(const TableDesc& t, long long pos, long long version, bool wait, bool& written);
  std::vector<unsigned char> stored_;  // a row's key values and texts before a write changes them
  int beginTextWrite(const TableDesc& t);
  int endTextWrite(int result);
  std::vector<std::int64_t> grams_;
  // Inside a transaction a write takes no savepoint of its own: its row is written by one statement
  // (refused whole or kept whole) and its entries wait here, one set per row and key, until they are
  // written together in the order of the text table's index: when the transaction commits, when the
  // thread reads by that text index or rebuilds keys, or when many have gathered. The transaction
  // already keeps the rows and their entries together; a failure between a written row and its
  // entries ends it (rolled back), so none is ever kept without the other. A row's entries are all
  // in the text table or all waiting, never split.
  struct WaitingRow {
    long long pos;
    std::uint32_t from, to;   // its grams in WaitingText::grams
    std::uint32_t keyAt;      // its key values in WaitingText::keyBytes
    bool live;
  };
  struct WaitingText {
    const TableDesc* t = nullptr;
    int key = 0;
    std::vector<std::int64_t> grams;
    std::vector<unsigned char> keyBytes;
    std::vector<WaitingRow> rows;
    std::unordered_map<long long, std::size_t> byPos;
  };
  std::vector<WaitingText> waiting_;
  std::size_t waitingEntries_ = 0;
  static constexpr std::size_t kWaitingEntriesCap = 1u << 18;
  static constexpr std::size_t kResizeCacheEntries = 1u << 14;
  static constexpr int kEntriesPerStatement = 64;
  bool entriesWait() const { return open_ && !ended_; }
  WaitingText& waitingFor(const TableDesc& t, int key);
  void queueTextEntries(const TableDesc& t, int key, const unsigned char* rec, long long pos);
  bool dropWaiting(const TableDesc& t, int key, long long pos);
  int writeWaiting(const TableDesc* only);
  int endForText(int code);
  int syncColumnTypes(const TableDesc& t);
  int convertColumn(const TableDesc& t, int field, const std::string& oldSig);

  sqlite3* db_;
  std::string path_;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
  // fetch's statements by the read's shape (fetchShape), and the shape being looked up.
  std::unordered_map<std::string, sqlite3_stmt*> fetchShapes_;
  std::string shape_;
  std::unordered_map<const TableDesc*, std::string> selects_;
  std::unordered_map<const TableDesc*, std::vector<unsigned char>> cleared_;
  int boundDepth_ = 0;  // boundReads(true) calls not yet ended
};

int SqliteConnection::fail(int rc, const TableDesc* t) {
  int code = setSqliteError(db_, rc, path_, t ? t->name : path_);
  noteFailure(rc);
  return code;
}

void SqliteConnection::noteFailure(int rc) {
  if (!open_ || ended_ || aside_) return;
  const int primary = rc & 0xFF;
  const bool severe = primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_NOMEM ||
                      primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
  const bool endedBySqlite = sqlite3_get_autocommit(db_) != 0;
  if (!severe && !endedBySqlite) return;  // a refused row (40, 89 ...) leaves the transaction as it was
  rt::ErrorState e = rt::saveError();
  if (!endedBySqlite) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  const char* note = " (the transaction was rolled back)";
  if (e.code == rt::err::FileSystemError) e.fileText += note;
  else e.text += note;
  rt::restoreError(e);
  endedBy_ = e;
  ended_ = true;
  forgetAside();
  waiting_.clear();  // their rows went with the transaction
  waitingEntries_ = 0;
  bumpEpoch();  // rows read ahead inside the transaction are gone
}

// The cache and the memory map a connection reads through, sized to the company: the default cache
// (2 MB) rereads a company of tens of megabytes from the file again and again; a cache as big as the
// company (within bounds; pages take memory only once read) and reads through a memory map (the
// operating system's pages, shared by every connection) keep what was read at hand.
constexpr long long kMinCacheKiB = 2048;
constexpr long long kMaxCacheKiB = 256 * 1024;
constexpr long long kMmapBytes = 1LL << 30;

long long companyBytes(const std::string& path) {
  long long n = 0;
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) n += st.st_size;
  if (::stat((path + "-wal").c_str(), &st) == 0) n += st.st_size;
  return n;
}

// Whether a read-only handle can read the database as it is opened.
bool readableAsIs(sqlite3* db) {
  return sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A file URI for path with the given query ("immutable=1").
std::string uriOf(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
      uri += hex;
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}

int SqliteConnection::openHandle(const std::string& path, const HandleOptions& how, sqlite3** out) {
  *out = nullptr;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 && !how.create) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound), path);
    return rt::err::FileNotFound;
  }
  // A new company is payroll data: the file is made owner-only before SQLite opens it, and SQLite
  // gives its -wal and -shm files the database file's mode.
  if (how.create && !how.readOnly && ::lstat(path.c_str(), &st) != 0 && !rt::createOwnerOnlyFile(path))
    return rt::err::FileSystemError;
  sqlite3* db = nullptr;
  int flags = SQLITE_OPEN_NOMUTEX;
  if (how.readOnly) flags |= SQLITE_OPEN_READONLY;
  else flags |= SQLITE_OPEN_READWRITE | (how.create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc == SQLITE_OK && how.readOnly && !readableAsIs(db)) {
    // A company in WAL mode needs its shared-memory index beside it, which a folder this user
    // cannot write cannot hold. With no write-ahead log there (nobody is writing it) the file is
    // read as it stands.
    struct stat wal;
    sqlite3_close_v2(db);
    db = nullptr;
    if (::stat((path + "-wal").c_str(), &wal) == 0 && wal.st_size > 0) {
      rt::setError(rt::err::AccessDenied,
                   rt::errorTextFor(rt::err::AccessDenied) +
                       " (the company's latest changes are in its write-ahead log, which cannot be read without write "
                       "access to the folder " + path.substr(0, path.rfind('/')) + ")",
                   path);
      return rt::err::AccessDenied;
    }
    rc = sqlite3_open_v2(uriOf(path, "immutable=1").c_str(), &db, flags | SQLITE_OPEN_URI, nullptr);
  }
  if (rc != SQLITE_OK) {
    int code = setSqliteError(db, rc, path, path);
    sqlite3_close_v2(db);
    return code;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kDefaultBusyMs);
  sqlite3_create_collation(db, "CVN", SQLITE_UTF8, nullptr, collateCvn);
  sqlite3_create_collation(db, "CVNNC", SQLITE_UTF8, nullptr, collateCvnNc);
  auto failed = [&](int result) {
    SqliteConnection tmp(db, path);  // owns db now and closes it
    return tmp.fail(result, nullptr);
  };
  if (how.checkCompany) {
    // Read before anything is written: a damaged file or another program's database is refused as
    // it is (setting the journal mode would already change it).
    sqlite3_stmt* q = nullptr;
    rc = sqlite3_prepare_v2(db,
                            "SELECT count(*), sum(name = '_cvn_columns'), min(name) FROM sqlite_master "
                            "WHERE type = 'table' AND name NOT LIKE 'sqlite_%'",
                            -1, &q, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(q);
    if (rc != SQLITE_ROW) {
      sqlite3_finalize(q);
      return failed(rc);
    }
    const long long tables = sqlite3_column_int64(q, 0), ours = sqlite3_column_int64(q, 1);
    const unsigned char* first = sqlite3_column_text(q, 2);
    std::string firstName = first ? reinterpret_cast<const char*>(first) : "";
    sqlite3_finalize(q);
    if (tables > 0 && ours == 0) {
      sqlite3_close_v2(db);
      rt::setError(rt::err::InvalidRecordDeclaration,
                   rt::errorTextFor(rt::err::InvalidRecordDeclaration) +
                       " (not a company database: it holds the tables of another program, such as \"" + firstName +
                       "\"; it is left as it is)",
                   path);
      return rt::err::InvalidRecordDeclaration;
    }
  }
  const std::string sizing = sqliteSizingPragmas(path);
  // journal_mode=WAL touches the file: a damaged file shows here at the latest. A read-only company
  // keeps the journal mode it has.
  const char* pragmas[] = {how.readOnly ? nullptr : "PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                           "PRAGMA foreign_keys=OFF", sizing.c_str(), "SELECT count(*) FROM sqlite_master"};
  for (const char* p : pragmas) {
    if (!p) continue;
    char* err = nullptr;
    rc = sqlite3_exec(db, p, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) return failed(rc);
  }
  *out = db;
  return 0;
}

std::unique_ptr<Connection> SqliteBackend::connect() {
  sqlite3* db = nullptr;
  if (SqliteConnection::openHandle(path_, HandleOptions{false, readOnly_, false}, &db) != 0) return nullptr;
  return std::make_unique<SqliteConnection>(db, path_);
}

sqlite3_stmt* SqliteConnection::prepare(const std::string& sql, int& rc) {
  auto it = cache_.find(sql);
  if (it != cache_.end()) {
    rc = SQLITE_OK;
    return it->second;
  }
  sqlite3_stmt* st = nullptr;
  rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr);
  if (rc != SQLITE_OK) return nullptr;
  cache_.emplace(sql, st);
  return st;
}

int SqliteConnection::exec(const std::string& sql, const TableDesc* t) {
  if (open_ && (sql.starts_with("CREATE") || sql.starts_with("DROP") || sql.starts_with("ALTER"))) schemaWritten_ = true;
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err);
  sqlite3_free(err);
  return rc == SQLITE_OK ? 0 : fail(rc, t);
}

const std::string& SqliteConnection::selectList(const TableDesc& t) {
  auto it = selects_.find(&t);
  if (it != selects_.end()) return it->second;
  std::string s = "SELECT _pos, _ver";
  for (const FieldDesc& f : t.fields) s += ", " + quote(f.name);
  s += " FROM " + quote(t.name);
  return selects_.emplace(&t, std::move(s)).first->second;
}

// Rows read so carry no version (0, which no write accepts): a row is read whole before it is
// written, and the version would otherwise keep an index that includes fields from answering alone.
std::string SqliteConnection::selectListOf(const TableDesc& t, const std::vector<int>& columns) const {
  std::string s = "SELECT _pos, 0";
  for (int field : columns) s += ", " + quote(t.fields[static_cast<std::size_t>(field)].name);
  return s + " FROM " + quote(t.name);
}

const std::vector<unsigned char>& SqliteConnection::clearedRecord(const TableDesc& t) {
  auto it = cleared_.find(&t);
  if (it != cleared_.end()) return it->second;
  std::vector<unsigned char> rec(t.recordSize);
  t.clearRecord(rec.data());
  return cleared_.emplace(&t, std::move(rec)).first->second;
}

void SqliteConnection::bindField(sqlite3_stmt* s, int idx, const FieldDesc& f, const unsigned char* rec) {
  const unsigned char* p = rec + f.offset;
  if (isBlob(f)) {
    sqlite3_bind_blob(s, idx, p, static_cast<int>(f.totalSize()), SQLITE_STATIC);
    return;
  }
  switch (f.type) {
    case FieldType::Byte: sqlite3_bind_int64(s, idx, *p); break;
    case FieldType::Short: { std::int16_t v; std::memcpy(&v, p, 2); sqlite3_bind_int64(s, idx, v); break; }
    case FieldType::UShort: { std::uint16_t v; std::memcpy(&v, p, 2); sqlite3_bind_int64(s, idx, v); break; }
    case FieldType::Long: { std::int32_t v; std::memcpy(&v, p, 4); sqlite3_bind_int64(s, idx, v); break; }
    case FieldType::ULong: { std::uint32_t v; std::memcpy(&v, p, 4); sqlite3_bind_int64(s, idx, v); break; }
    case FieldType::Real: {
      double v;
      std::memcpy(&v, p, 8);
      // SQLite turns a NaN into NULL, which the column refuses: it is kept as its 8 bytes instead.
      if (v != v) sqlite3_bind_blob(s, idx, p, 8, SQLITE_STATIC);
      else sqlite3_bind_double(s, idx, v);
      break;
    }
    case FieldType::Date: sqlite3_bind_int64(s, idx, static_cast<long>(*reinterpret_cast<const rt::DateField*>(p))); break;
    case FieldType::Time: sqlite3_bind_int64(s, idx, static_cast<long>(*reinterpret_cast<const rt::TimeField*>(p))); break;
    case FieldType::Decimal: {
      __int128 m = unpackScaled(p, f.digits, f.places);
      if (!isWideDecimal(f)) {
        sqlite3_bind_int64(s, idx, static_cast<sqlite3_int64>(m));
      } else {
        unsigned __int128 u = static_cast<unsigned __int128>(m) ^ (static_cast<unsigned __int128>(1) << 127);
        unsigned char b[16];
        for (int i = 15; i >= 0; --i) {
          b[i] = static_cast<unsigned char>(u & 0xFF);
          u >>= 8;
        }
        sqlite3_bind_blob(s, idx, b, 16, SQLITE_TRANSIENT);
      }
      break;
    }
    case FieldType::String:
    case FieldType::CString: {
      std::size_t n = f.size;
      if (f.type == FieldType::String) {
        while (n > 0 && p[n - 1] == ' ') --n;
      } else {
        n = ::strnlen(reinterpret_cast<const char*>(p), n);
      }
      bool ascii = true;
      for (std::size_t i = 0; i < n; ++i)
        if (p[i] >= 0x80) { ascii = false; break; }
      if (ascii) {
        sqlite3_bind_text(s, idx, reinterpret_cast<const char*>(p), static_cast<int>(n), SQLITE_STATIC);
      } else {
        std::string u;
        codec::cp1252ToUtf8(p, n, u);
        sqlite3_bind_text(s, idx, u.data(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
      }
      break;
    }
    case FieldType::Filler: break;
  }
}

void SqliteConnection::readRow(sqlite3_stmt* s, const TableDesc& t, unsigned char* rec) {
  int col = 2;
  for (const FieldDesc& f : t.fields) readField(s, f, col++, rec);
}

void SqliteConnection::readField(sqlite3_stmt* s, const FieldDesc& f, int col, unsigned char* rec) {
  {
    unsigned char* p = rec + f.offset;
    if (isBlob(f)) {
      const void* b = sqlite3_column_blob(s, col);
      std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(s, col));
      std::size_t total = f.totalSize();
      if (n < total) {  // grown since written (or empty): the rest is cleared
        std::memset(p + n, f.type == FieldType::String ? ' ' : 0, total - n);
      }
      if (n) std::memcpy(p, b, n < total ? n : total);
      return;
    }
    switch (f.type) {
      case FieldType::Byte: *p = static_cast<unsigned char>(sqlite3_column_int64(s, col)); break;
      case FieldType::Short: { auto v = static_cast<std::int16_t>(sqlite3_column_int64(s, col)); std::memcpy(p, &v, 2); break; }
      case FieldType::UShort: { auto v = static_cast<std::uint16_t>(sqlite3_column_int64(s, col)); std::memcpy(p, &v, 2); break; }
      case FieldType::Long: { auto v = static_cast<std::int32_t>(sqlite3_column_int64(s, col)); std::memcpy(p, &v, 4); break; }
      case FieldType::ULong: { auto v = static_cast<std::uint32_t>(sqlite3_column_int64(s, col)); std::memcpy(p, &v, 4); break; }
      case FieldType::Real: {
        if (sqlite3_column_type(s, col) == SQLITE_BLOB && sqlite3_column_bytes(s, col) == 8) {
          std::memcpy(p, sqlite3_column_blob(s, col), 8);  // a NaN, kept as its bytes
        } else {
          double v = sqlite3_column_double(s, col);
          std::memcpy(p, &v, 8);
        }
        break;
      }
      case FieldType::Date: *reinterpret_cast<rt::DateField*>(p) = static_cast<long>(sqlite3_column_int64(s, col)); break;
      case FieldType::Time: *reinterpret_cast<rt::TimeField*>(p) = static_cast<long>(sqlite3_column_int64(s, col)); break;
      case FieldType::Decimal: {
        __int128 m = 0;
        if (!isWideDecimal(f)) {
          m = sqlite3_column_int64(s, col);
        } else {
          const unsigned char* b = static_cast<const unsigned char*>(sqlite3_column_blob(s, col));
          if (b && sqlite3_column_bytes(s, col) == 16) {
            unsigned __int128 u = 0;
            for (int i = 0; i < 16; ++i) u = (u << 8) | b[i];
            m = static_cast<__int128>(u ^ (static_cast<unsigned __int128>(1) << 127));
          }
        }
        packScaled(m, f.digits, f.places, p);
        break;
      }
      case FieldType::String:
      case FieldType::CString: {
        const unsigned char* txt = sqlite3_column_text(s, col);
        std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(s, col));
        std::size_t w = txt ? codec::utf8ToCp1252(txt, n, p, f.size) : 0;
        if (w < f.size) std::memset(p + w, f.type == FieldType::String ? ' ' : 0, f.size - w);
        break;
      }
      case FieldType::Filler: break;
    }
  }
}

// ---- schema -------------------------------------------------------------------------------------

int SqliteConnection::tableExists(const TableDesc& t, bool& exists) {
  int rc;
  sqlite3_stmt* st = prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE", rc);
  if (!st) return fail(rc, &t);
  Stmt g(st);
  sqlite3_bind_text(st, 1, t.name.c_str(), -1, SQLITE_STATIC);
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, &t);
  exists = rc == SQLITE_ROW;
  return 0;
}

std::string SqliteConnection::indexSql(const TableDesc& t, const KeyDesc& k) const {
  std::string s = k.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
  s += quote(indexName(t, k)) + " ON " + quote(t.name) + "(";
  bool first = true;
  for (const KeyComponent& c : k.components) {
    if (!first) s += ", ";
    first = false;
    s += term(t, c.field, k.nocase);
    if (c.descending) s += " DESC";
  }
  // Included fields come after the position, which orders a key's duplicates: the index's order
  // stays the key's own, and a read in that order needing only these fields never reads the rows.
  if (!k.included.empty()) {
    s += ", _pos";
    for (int field : k.included) s += ", " + quote(t.fields[static_cast<std::size_t>(field)].name);
  }
  return s + ")";
}

// Unique indexes of ours on the table that no key declares any more.
int SqliteConnection::staleUniqueIndexes(const TableDesc& t, std::vector<std::string>& stale) {
  int rc;
  sqlite3_stmt* st = prepare("SELECT name, sql FROM sqlite_master WHERE type='index' AND tbl_name=?1 COLLATE NOCASE", rc);
  if (!st) return fail(rc, &t);
  Stmt g(st);
  sqlite3_bind_text(st, 1, t.name.c_str(), -1, SQLITE_STATIC);
  const std::string ours = t.name + "__";
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    const char* sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    if (!name || !sql || std::strncmp(name, ours.c_str(), ours.size()) != 0) continue;
    if (std::strncmp(sql, "CREATE UNIQUE INDEX ", 20) != 0) continue;
    if (t.findKey(name + ours.size()) < 0) stale.emplace_back(name);
  }
  if (rc != SQLITE_DONE) return fail(rc, &t);
  return 0;
}

int SqliteConnection::indexSqlOf(const std::string& name, const TableDesc& t, std::string& sql, bool& found) {
  int rc;
  sqlite3_stmt* st = prepare("SELECT sql FROM sqlite_master WHERE type='index' AND name=?1", rc);
  if (!st) return fail(rc, &t);
  Stmt g(st);
  sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
  rc = sqlite3_step(st);
  found = rc == SQLITE_ROW;
  if (found) {
    const unsigned char* txt = sqlite3_column_text(st, 0);
    sql = txt ? reinterpret_cast<const char*>(txt) : "";
  } else if (rc != SQLITE_DONE) {
    return fail(rc, &t);
  }
  return 0;
}

int SqliteConnection::syncIndexes(const TableDesc& t, bool force) {
  // A unique key no longer declared would go on refusing rows (40) that nothing declares
  // duplicates of: its index goes. Other undeclared indexes stay (harmless, and an older or newer
  // declaration may want them).
  {
    std::vector<std::string> stale;
    if (int e = staleUniqueIndexes(t, stale)) return e;
    for (const std::string& name : stale)
      if (int e = exec("DROP INDEX " + quote(name), &t)) return e;
  }
  for (const KeyDesc& k : t.keys) {
    std::string want = indexSql(t, k);
    std::string have;
    bool found = false;
    if (int e = indexSqlOf(indexName(t, k), t, have, found)) return e;
    if (found && have == want && !force) continue;
    if (found)
      if (int e = exec("DROP INDEX " + quote(indexName(t, k)), &t)) return e;
    char* err = nullptr;
    int rc = sqlite3_exec(db_, want.c_str(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) {
      if ((rc & 0xFF) == SQLITE_CONSTRAINT) {
        rt::setError(rt::err::DuplicateKey,
                     rt::errorTextFor(rt::err::DuplicateKey) + ": the rows of " + t.name + " hold duplicates of " + k.name,
                     t.name);
        return rt::err::DuplicateKey;
      }
      return fail(rc, &t);
    }
  }
  return 0;
}

// Whether _cvn_columns has its check column (a company made before the checks has not).
int SqliteConnection::typeChecksKept(bool& kept) {
  kept = false;
  int rc;
  sqlite3_stmt* st = prepare("SELECT 1 FROM pragma_table_info('_cvn_columns') WHERE name = 'chk'", rc);
  if (!st) return fail(rc, nullptr);
  Stmt g(st);
  rc = sqlite3_step(st);
  if (rc == SQLITE_ROW) kept = true;
  else if (rc != SQLITE_DONE) return fail(rc, nullptr);
  return 0;
}

int SqliteConnection::storedSignatures(const TableDesc& t, std::unordered_map<std::string, TypeRecord>& stored) {
  bool checks = false;
  if (int e = typeChecksKept(checks)) return e;
  int rc;
  sqlite3_stmt* st = prepare(checks ? "SELECT col, sig, chk FROM _cvn_columns WHERE tbl = ?1"
                                    : "SELECT col, sig, NULL FROM _cvn_columns WHERE tbl = ?1",
                             rc);
  if (!st) return fail(rc, &t);
  Stmt g(st);
  std::string tbl = lower(t.name);
  sqlite3_bind_text(st, 1, tbl.c_str(), -1, SQLITE_TRANSIENT);
  auto text = [st](int i) {
    const unsigned char* v = sqlite3_column_text(st, i);
    return std::string(v ? reinterpret_cast<const char*>(v) : "");
  };
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) stored[text(0)] = {text(1), text(2)};
  if (rc != SQLITE_DONE) return fail(rc, &t);
  return 0;
}

// Gives the type records their checks: the column when it is missing, and a check to every
// well-formed record when no record has one yet (a company made before the checks).
int SqliteConnection::addTypeChecks() {
  bool kept = false;
  if (int e = typeChecksKept(kept)) return e;
  if (!kept)
    if (int e = exec("ALTER TABLE _cvn_columns ADD COLUMN chk TEXT", nullptr)) return e;
  int rc;
  {
    sqlite3_stmt* st = prepare("SELECT 1 FROM _cvn_columns WHERE chk IS NOT NULL LIMIT 1", rc);
    if (!st) return fail(rc, nullptr);
    Stmt g(st);
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) return 0;
    if (rc != SQLITE_DONE) return fail(rc, nullptr);
  }
  struct Unchecked {
    std::string tbl, col, sig;
  };
  std::vector<Unchecked> rows;
  {
    sqlite3_stmt* st = prepare("SELECT tbl, col, sig FROM _cvn_columns", rc);
    if (!st) return fail(rc, nullptr);
    Stmt g(st);
    auto text = [st](int i) {
      const unsigned char* v = sqlite3_column_text(st, i);
      return std::string(v ? reinterpret_cast<const char*>(v) : "");
    };
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
      if (wellFormedSignature(text(2))) rows.push_back({text(0), text(1), text(2)});
    if (rc != SQLITE_DONE) return fail(rc, nullptr);
  }
  sqlite3_stmt* up = prepare("UPDATE _cvn_columns SET chk = ?3 WHERE tbl = ?1 AND col = ?2", rc);
  if (!up) return fail(rc, nullptr);
  Stmt g(up);
  for (const Unchecked& r : rows) {
    const std::string chk = columnRecordCheck(r.tbl, r.col, r.sig);
    sqlite3_bind_text(up, 1, r.tbl.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(up, 2, r.col.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(up, 3, chk.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(up);
    sqlite3_reset(up);
    if (rc != SQLITE_DONE) return fail(rc, nullptr);
  }
  return 0;
}

// Whether the table is as the declaration wants it (columns, type records, keys), read only.
bool SqliteConnection::tableCurrent(const TableDesc& t, int& result) {
  result = 0;
  bool exists = false;
  if ((result = tableExists(t, exists)) != 0 || !exists) return false;
  {
    std::unordered_map<std::string, bool> have;
    int rc;
    sqlite3_stmt* st = prepare("SELECT name FROM pragma_table_info(?1)", rc);
    if (!st) {
      result = fail(rc, &t);
      return false;
    }
    Stmt g(st);
    sqlite3_bind_text(st, 1, t.name.c_str(), -1, SQLITE_STATIC);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) have[lower(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))] = true;
    if (rc != SQLITE_DONE) {
      result = fail(rc, &t);
      return false;
    }
    for (const FieldDesc& f : t.fields)
      if (!have.count(lower(f.name))) return false;
  }
  std::unordered_map<std::string, TypeRecord> stored;
  if ((result = storedSignatures(t, stored)) != 0) return false;
  const std::string tbl = lower(t.name);
  for (const FieldDesc& f : t.fields) {
    const std::string col = lower(f.name), sig = columnSignature(f);
    auto it = stored.find(col);
    if (it == stored.end() || it->second.sig != sig || it->second.check != columnRecordCheck(tbl, col, sig)) return false;
  }
  std::vector<std::string> stale;
  if ((result = staleUniqueIndexes(t, stale)) != 0 || !stale.empty()) return false;
  for (const KeyDesc& k : t.keys) {
    std::string have;
    bool found = false;
    if ((result = indexSqlOf(indexName(t, k), t, have, found)) != 0 || !found || have != indexSql(t, k)) return false;
  }
  for (const KeyDesc& k : t.keys) {
    if (k.textFields.empty()) continue;
    bool current = false;
    if ((result = textIndexCurrent(t, k, current)) != 0 || !current) return false;
  }
  if ((result = staleTextTables(t, stale)) != 0 || !stale.empty()) return false;
  return true;
}

int SqliteConnection::schemaCurrent(const Dictionary& d, bool& current) {
  current = false;
  // One read transaction: a consistent picture, and no wait for a writer.
  char* err = nullptr;
  int rc = sqlite3_exec(db_, "BEGIN DEFERRED", nullptr, nullptr, &err);
  sqlite3_free(err);
  if (rc != SQLITE_OK) return fail(rc, nullptr);
  int result = 0;
  bool haveTypes = false;
  {
    sqlite3_stmt* st = prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name='_cvn_columns'", rc);
    if (!st) {
      result = fail(rc, nullptr);
    } else {
      Stmt g(st);
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW) haveTypes = true;
      else if (rc != SQLITE_DONE) result = fail(rc, nullptr);
    }
  }
  if (result == 0 && haveTypes) {
    current = true;
    for (const TableDesc* t : d)
      if (!tableCurrent(*t, result)) {
        current = false;
        break;
      }
  }
  rt::ErrorState e = rt::saveError();
  sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  rt::restoreError(e);
  return result;
}

int SqliteConnection::syncTable(const TableDesc& t) {
  bool exists = false;
  if (int e = tableExists(t, exists)) return e;
  if (!exists) {
    std::string s = "CREATE TABLE " + quote(t.name) + " (_pos INTEGER PRIMARY KEY, _ver INTEGER NOT NULL DEFAULT 1";
    for (const FieldDesc& f : t.fields) s += ", " + columnDecl(f);
    s += ")";
    if (int e = exec(s, &t)) return e;
  } else {
    // Add the columns the declaration has grown; columns no longer declared stay with their data.
    std::unordered_map<std::string, bool> have;
    {
      int rc;
      sqlite3_stmt* st = prepare("SELECT name FROM pragma_table_info(?1)", rc);
      if (!st) return fail(rc, &t);
      Stmt g(st);
      sqlite3_bind_text(st, 1, t.name.c_str(), -1, SQLITE_STATIC);
      while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        have[lower(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))] = true;
      if (rc != SQLITE_DONE) return fail(rc, &t);
    }
    for (const FieldDesc& f : t.fields)
      if (!have.count(lower(f.name)))
        if (int e = exec("ALTER TABLE " + quote(t.name) + " ADD COLUMN " + columnDecl(f), &t)) return e;
  }
  if (int e = syncColumnTypes(t)) return e;
  if (int e = syncIndexes(t, false)) return e;
  return syncTextIndexes(t, false);
}

// ---- text indexes -------------------------------------------------------------------------------

std::string SqliteConnection::textTableSql(const TableDesc& t, const KeyDesc& k) const {
  std::string s = "CREATE TABLE " + quote(textTableName(t, k)) + " (/* " + textIndexDefinition(t, k) + " */ gram INTEGER NOT NULL";
  for (const KeyComponent& c : k.components) s += ", " + columnDecl(t.fields[static_cast<std::size_t>(c.field)]);
  s += ", _pos INTEGER NOT NULL, PRIMARY KEY (gram";
  for (const KeyComponent& c : k.components) s += ", " + term(t, c.field, k.nocase) + (c.descending ? " DESC" : "");
  return s + ", _pos)) WITHOUT ROWID";
}

// The signature entries by position: whether a row's entries are those of its key values and texts.
// The other entries are found by the row's own grams and key values (the table's key), so that each
// entry is written to one index only.
std::string SqliteConnection::textPosIndexSql(const TableDesc& t, const KeyDesc& k) const {
  return "CREATE INDEX " + quote(textTableName(t, k) + "_pos") + " ON " + quote(textTableName(t, k)) + "(_pos, gram) WHERE gram < 0";
}

// Text tables of ours beside the table that no key declares any more: nothing keeps them in step.
int SqliteConnection::staleTextTables(const TableDesc& t, std::vector<std::string>& stale) {
  stale.clear();
  int rc;
  sqlite3_stmt* st = prepare("SELECT name FROM sqlite_master WHERE type='table' AND substr(name, 1, ?2) = ?1 COLLATE NOCASE "
                             "AND substr(name, -6) = '__text'",
                             rc);
  if (!st) return fail(rc, &t);
  Stmt g(st);
  const std::string ours = t.name + "__";
  sqlite3_bind_text(st, 1, ours.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(st, 2, static_cast<int>(ours.size()));
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    bool declared = false;
    for (const KeyDesc& k : t.keys) declared = declared || (!k.textFields.empty() && rt::equalNoCase(name, textTableName(t, k)));
    if (!declared) stale.push_back(name);
  }
  if (rc != SQLITE_DONE) return fail(rc, &t);
  return 0;
}

int SqliteConnection::textIndexCurrent(const TableDesc& t, const KeyDesc& k, bool& current) {
  current = false;
  int rc;
  sqlite3_stmt* st = prepare("SELECT sql FROM sqlite_master WHERE type='table' AND name=?1", rc);
  if (!st) return fail(rc, &t);
  {
    Stmt g(st);
    const std::string name = textTableName(t, k);
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, &t);
    const unsigned char* txt = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
    if (!txt || textTableSql(t, k) != reinterpret_cast<const char*>(txt)) return 0;
  }
  std::string have;
  bool found = false;
  if (int e = indexSqlOf(textTableName(t, k) + "_pos", t, have, found)) return e;
  current = found && have == textPosIndexSql(t, k);
  return 0;
}

// Makes each text table that is missing or made otherwise (every one when forced) from the rows.
int SqliteConnection::syncTextIndexes(const TableDesc& t, bool force) {
  if (int e = writeWaiting(&t)) return e;
  std::vector<std::string> stale;
  if (int e = staleTextTables(t, stale)) return e;
  for (const std::string& name : stale)
    if (int e = exec("DROP TABLE " + quote(name), &t)) return e;
  for (std::size_t key = 0; key < t.keys.size(); ++key) {
    const KeyDesc& k = t.keys[key];
    if (k.textFields.empty()) continue;
    bool current = false;
    if (int e = textIndexCurrent(t, k, current)) return e;
    if (current && !force) continue;
    if (int e = exec("DROP TABLE IF EXISTS " + quote(textTableName(t, k)), &t)) return e;
    if (int e = exec(textTableSql(t, k), &t)) return e;
    int rc;
    sqlite3_stmt* st = prepare(selectList(t), rc);
    if (!st) return fail(rc, &t);
    Stmt g(st);
    std::vector<unsigned char> rec(t.recordSize);
    // The entries gather and are written together in gram order, as a transaction's are; on a
    // failure those gathered go with it.
    auto forget = [&](int e) {
      for (auto w = waiting_.begin(); w != waiting_.end();) {
        if (w->t != &t) {
          ++w;
          continue;
        }
        for (const WaitingRow& row : w->rows)
          if (row.live) waitingEntries_ -= row.to - row.from;
        w = waiting_.erase(w);
      }
      return e;
    };
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      readRow(st, t, rec.data());
      queueTextEntries(t, static_cast<int>(key), rec.data(), sqlite3_column_int64(st, 0));
      if (waitingEntries_ > kWaitingEntriesCap)
        if (int e = writeWaiting(&t)) return forget(e);
    }
    if (rc != SQLITE_DONE) return forget(fail(rc, &t));
    if (int e = writeWaiting(&t)) return forget(e);
    if (int e = exec(textPosIndexSql(t, k), &t)) return e;
  }
  return 0;
}

int SqliteConnection::addTextEntries(const TableDesc& t, int key, const unsigned char* rec, long long pos) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  int rc;
  sqlite3_stmt* st = cached(&t, 20, key, 0, rc, [&] {
    std::string sql = "INSERT INTO " + quote(textTableName(t, k)) + " (gram";
    std::string vals = "?1";
    int n = 2;
    for (const KeyComponent& c : k.components) {
      sql += ", " + quote(t.fields[static_cast<std::size_t>(c.field)].name);
      vals += ", ?" + std::to_string(n++);
    }
    return sql + ", _pos) VALUES (" + vals + ", ?" + std::to_string(n) + ")";
  });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  int n = 2;
  for (const KeyComponent& c : k.components) bindField(st, n++, t.fields[static_cast<std::size_t>(c.field)], rec);
  sqlite3_bind_int64(st, n, pos);
  rowTextGrams(t, k, rec, grams_);
  for (std::int64_t gram : grams_) {
    sqlite3_bind_int64(st, 1, gram);
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) return fail(rc, &t);
  }
  return 0;
}

// The key values and texts the row at pos holds now (every text key's), in rec; found is false when
// the row is gone.
int SqliteConnection::storedTextRow(const TableDesc& t, long long pos, std::vector<unsigned char>& rec, bool& found) {
  std::vector<int> fields;
  for (const KeyDesc& k : t.keys) {
    if (k.textFields.empty()) continue;
    for (const KeyComponent& c : k.components) fields.push_back(c.field);
    fields.insert(fields.end(), k.textFields.begin(), k.textFields.end());
  }
  int rc;
  sqlite3_stmt* st = cached(&t, 25, 0, 0, rc, [&] { return selectListOf(t, fields) + " WHERE _pos = ?1"; });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  sqlite3_bind_int64(st, 1, pos);
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, &t);
  found = rc == SQLITE_ROW;
  rec = clearedRecord(t);
  if (!found) return 0;
  int col = 2;
  for (int field : fields) readField(st, t.fields[static_cast<std::size_t>(field)], col++, rec.data());
  return 0;
}

// Whether the row at pos has its entries for key k made from rec's key values and texts (its
// signature entry is there).
int SqliteConnection::signatureKept(const TableDesc& t, int key, long long pos, const unsigned char* rec, bool& kept) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  int rc;
  sqlite3_stmt* q = cached(&t, 21, key, 0, rc, [&] {
    return "SELECT 1 FROM " + quote(textTableName(t, k)) + " WHERE _pos = ?1 AND gram = ?2 AND gram < 0";
  });
  if (!q) return fail(rc, &t);
  Stmt g(q);
  sqlite3_bind_int64(q, 1, pos);
  sqlite3_bind_int64(q, 2, rowTextSignature(t, k, rec));
  rc = sqlite3_step(q);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, &t);
  kept = rc == SQLITE_ROW;
  return 0;
}

// Deletes the entries of the row at pos for key k: its signatures, and the entries of the key values
// and texts it held (old; none when the row was gone). Entries that another program left out of step
// stay: a search passes them over, and build/Recover make the index anew.
int SqliteConnection::deleteTextEntries(const TableDesc& t, int key, long long pos, const unsigned char* old) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  int rc;
  sqlite3_stmt* d = cached(&t, 22, key, 0, rc, [&] {
    return "DELETE FROM " + quote(textTableName(t, k)) + " WHERE _pos = ?1 AND gram < 0";
  });
  if (!d) return fail(rc, &t);
  {
    Stmt g(d);
    sqlite3_bind_int64(d, 1, pos);
    rc = sqlite3_step(d);
    if (rc != SQLITE_DONE) return fail(rc, &t);
  }
  if (!old) return 0;
  sqlite3_stmt* e = cached(&t, 26, key, 0, rc, [&] {
    std::string sql = "DELETE FROM " + quote(textTableName(t, k)) + " WHERE gram = ?1";
    int n = 2;
    for (const KeyComponent& c : k.components) sql += " AND " + term(t, c.field, k.nocase) + " = ?" + std::to_string(n++);
    return sql + " AND _pos = ?" + std::to_string(n);
  });
  if (!e) return fail(rc, &t);
  std::vector<std::int64_t> grams;
  rowTextGrams(t, k, old, grams);
  Stmt g(e);
  int n = 2;
  for (const KeyComponent& c : k.components) bindField(e, n++, t.fields[static_cast<std::size_t>(c.field)], old);
  sqlite3_bind_int64(e, n, pos);
  for (std::int64_t gram : grams) {
    if (gram < 0) continue;
    sqlite3_bind_int64(e, 1, gram);
    rc = sqlite3_step(e);
    sqlite3_reset(e);
    if (rc != SQLITE_DONE) return fail(rc, &t);
  }
  return 0;
}

// A put of the row at pos and its entries: those of a text key whose key values and texts changed
// are deleted (found by the row as it was) and made anew; inside a transaction (wait) the new ones
// wait. written tells whether the row itself was written.
int SqliteConnection::putWithText(const TableDesc& t, long long pos, long long version, const unsigned char* rec,
                                  long long& newVersion, bool wait, bool& written) {
  written = false;
  enum { Kept, Waiting, Changed };
  std::vector<int> how(t.keys.size(), Kept);
  bool anyChanged = false;
  for (std::size_t key = 0; key < t.keys.size(); ++key) {
    if (t.keys[key].textFields.empty()) continue;
    bool waiting = false;
    for (const WaitingText& w : waiting_) waiting = waiting || (w.t == &t && w.key == static_cast<int>(key) && w.byPos.count(pos));
    if (waiting) {
      how[key] = Waiting;
      continue;
    }
    bool kept = false;
    if (int e = signatureKept(t, static_cast<int>(key), pos, rec, kept)) return e;
    if (!kept) how[key] = Changed;
    anyChanged = anyChanged || !kept;
  }
  bool found = false;
  if (anyChanged)
    if (int e = storedTextRow(t, pos, stored_, found)) return e;
  if (int e = updateRow(t, pos, version, rec, newVersion)) return e;
  written = true;
  for (std::size_t key = 0; key < t.keys.size(); ++key) {
    const int k = static_cast<int>(key);
    if (t.keys[key].textFields.empty() || how[key] == Kept) continue;
    if (how[key] == Waiting) {
      dropWaiting(t, k, pos);
      queueTextEntries(t, k, rec, pos);
      continue;
    }
    if (int e = deleteTextEntries(t, k, pos, found ? stored_.data() : nullptr)) return e;
    if (wait) queueTextEntries(t, k, rec, pos);
    else if (int e = addTextEntries(t, k, rec, pos)) return e;
  }
  return 0;
}

// A delete of the row at pos and its entries (those waiting are forgotten).
int SqliteConnection::removeWithText(const TableDesc& t, long long pos, long long version, bool wait, bool& written) {
  written = false;
  bool found = false;
  if (int e = storedTextRow(t, pos, stored_, found)) return e;
  if (int e = removeRow(t, pos, version)) return e;
  written = true;
  for (std::size_t key = 0; key < t.keys.size(); ++key) {
    const int k = static_cast<int>(key);
    if (t.keys[key].textFields.empty() || (wait && dropWaiting(t, k, pos))) continue;
    if (int e = deleteTextEntries(t, k, pos, found ? stored_.data() : nullptr)) return e;
  }
  return 0;
}

// A write to a table with text indexes runs under a savepoint: the row and its entries are kept
// together or not at all, inside a transaction or on their own.
int SqliteConnection::beginTextWrite(const TableDesc& t) { return exec("SAVEPOINT cvn_text", &t); }

int SqliteConnection::endTextWrite(int result) {
  if (sqlite3_get_autocommit(db_)) return result;  // the transaction went with the failure
  rt::ErrorState e = rt::saveError();
  if (result != 0) sqlite3_exec(db_, "ROLLBACK TO cvn_text", nullptr, nullptr, nullptr);
  const int rc = sqlite3_exec(db_, "RELEASE cvn_text", nullptr, nullptr, nullptr);
  if (result == 0 && rc != SQLITE_OK) {
    // Outside a transaction the release is the commit: one that fails keeps nothing.
    const int code = fail(rc, nullptr);
    if (!open_ && !sqlite3_get_autocommit(db_)) {
      rt::ErrorState kept = rt::saveError();
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      rt::restoreError(kept);
    }
    return code;
  }
  rt::restoreError(e);
  return result;
}

SqliteConnection::WaitingText& SqliteConnection::waitingFor(const TableDesc& t, int key) {
  for (WaitingText& w : waiting_)
    if (w.t == &t && w.key == key) return w;
  waiting_.emplace_back();
  waiting_.back().t = &t;
  waiting_.back().key = key;
  return waiting_.back();
}

void SqliteConnection::queueTextEntries(const TableDesc& t, int key, const unsigned char* rec, long long pos) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  WaitingText& w = waitingFor(t, key);
  rowTextGrams(t, k, rec, grams_);
  WaitingRow row{pos, static_cast<std::uint32_t>(w.grams.size()), 0, static_cast<std::uint32_t>(w.keyBytes.size()), true};
  w.grams.insert(w.grams.end(), grams_.begin(), grams_.end());
  row.to = static_cast<std::uint32_t>(w.grams.size());
  for (const KeyComponent& c : k.components) {
    const FieldDesc& f = t.fields[static_cast<std::size_t>(c.field)];
    w.keyBytes.insert(w.keyBytes.end(), rec + f.offset, rec + f.offset + f.totalSize());
  }
  w.byPos[pos] = w.rows.size();
  w.rows.push_back(row);
  waitingEntries_ += grams_.size();
}

// Forgets the waiting entries of the row at pos; answers whether it had any.
bool SqliteConnection::dropWaiting(const TableDesc& t, int key, long long pos) {
  for (WaitingText& w : waiting_) {
    if (w.t != &t || w.key != key) continue;
    auto it = w.byPos.find(pos);
    if (it == w.byPos.end()) return false;
    WaitingRow& row = w.rows[it->second];
    row.live = false;
    waitingEntries_ -= row.to - row.from;
    w.byPos.erase(it);
    return true;
  }
  return false;
}

// Writes the waiting entries (of t only, or all) by one statement per text table, in gram order, so
// that each page of its index is written once for the entries it takes rather than once per row.
// A failure ends the transaction: its rows are written and their entries are not.
int SqliteConnection::writeWaiting(const TableDesc* only) {
  struct Entry {
    std::int64_t gram;
    long long pos;
    std::uint32_t row;
  };
  std::vector<Entry> entries;
  // The page cache was sized to the company when the connection opened; a company that has grown
  // since (rows added in number by this transaction) gets a cache sized to it now, so that the
  // entries' pages stay at hand while they are written rather than being spilled and read again.
  if (waitingEntries_ >= kResizeCacheEntries && boundDepth_ == 0) exec(sqliteSizingPragmas(path_), nullptr);
  for (auto it = waiting_.begin(); it != waiting_.end();) {
    if (only && it->t != only) {
      ++it;
      continue;
    }
    const TableDesc& t = *it->t;
    const KeyDesc& k = t.keys[static_cast<std::size_t>(it->key)];
    entries.clear();
    for (std::uint32_t r = 0; r < it->rows.size(); ++r) {
      const WaitingRow& row = it->rows[r];
      if (!row.live) continue;
      for (std::uint32_t g = row.from; g < row.to; ++g) entries.push_back({it->grams[g], row.pos, r});
    }
    // Within a gram, about the key's order (its values' bytes, upper-cased for a key that ignores
    // case): each entry then goes beside the one before it in the table's index. Only where the
    // entries go depends on it, not what is written.
    std::size_t keyBytes = 0;
    for (const KeyComponent& c : k.components) keyBytes += t.fields[static_cast<std::size_t>(c.field)].totalSize();
    std::vector<unsigned char> order(it->keyBytes);
    if (k.nocase)
      for (unsigned char& b : order) b = static_cast<unsigned char>(rt::upperChar(static_cast<char>(b)));
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
      if (a.gram != b.gram) return a.gram < b.gram;
      if (const int c = std::memcmp(order.data() + it->rows[a.row].keyAt, order.data() + it->rows[b.row].keyAt, keyBytes))
        return c < 0;
      return a.pos < b.pos;
    });
    int rc;
    // An entry already there with the same gram, key values and position (another program wrote the
    // text table) is the same entry: it stays.
    sqlite3_stmt* st = cached(&t, 24, it->key, 0, rc, [&] {
      std::string sql = "INSERT OR IGNORE INTO " + quote(textTableName(t, k)) + " (gram";
      std::string vals = "?1";
      int n = 2;
      for (const KeyComponent& c : k.components) {
        sql += ", " + quote(t.fields[static_cast<std::size_t>(c.field)].name);
        vals += ", ?" + std::to_string(n++);
      }
      return sql + ", _pos) VALUES (" + vals + ", ?" + std::to_string(n) + ")";
    });
    if (!st) return endForText(fail(rc, &t));
    // Most entries go by a statement of many rows: one step writes kEntriesPerStatement of them.
    const int columns = static_cast<int>(k.components.size()) + 2;
    sqlite3_stmt* many = cached(&t, 27, it->key, 0, rc, [&] {
      std::string sql = "INSERT OR IGNORE INTO " + quote(textTableName(t, k)) + " (gram";
      for (const KeyComponent& c : k.components) sql += ", " + quote(t.fields[static_cast<std::size_t>(c.field)].name);
      sql += ", _pos) VALUES ";
      for (int r = 0, p = 1; r < kEntriesPerStatement; ++r) {
        sql += r ? ", (" : "(";
        for (int c = 0; c < columns; ++c) sql += (c ? ", ?" : "?") + std::to_string(p++);
        sql += ")";
      }
      return sql;
    });
    if (!many) return endForText(fail(rc, &t));
    std::vector<unsigned char> slots(static_cast<std::size_t>(kEntriesPerStatement) * t.recordSize);
    std::size_t done = 0;
    for (; done + kEntriesPerStatement <= entries.size(); done += kEntriesPerStatement) {
      Stmt g(many);
      int p = 1;
      for (int r = 0; r < kEntriesPerStatement; ++r) {
        const Entry& e = entries[done + static_cast<std::size_t>(r)];
        unsigned char* rec = slots.data() + static_cast<std::size_t>(r) * t.recordSize;
        const unsigned char* kb = it->keyBytes.data() + it->rows[e.row].keyAt;
        sqlite3_bind_int64(many, p++, e.gram);
        for (const KeyComponent& c : k.components) {
          const FieldDesc& f = t.fields[static_cast<std::size_t>(c.field)];
          std::memcpy(rec + f.offset, kb, f.totalSize());
          kb += f.totalSize();
          bindField(many, p++, f, rec);
        }
        sqlite3_bind_int64(many, p++, e.pos);
      }
      rc = sqlite3_step(many);
      if (rc != SQLITE_DONE) return endForText(fail(rc, &t));
    }
    std::vector<unsigned char> rec(t.recordSize);
    std::uint32_t bound = UINT32_MAX;
    for (std::size_t i = done; i < entries.size(); ++i) {
      const Entry& e = entries[i];
      Stmt g(st);
      if (e.row != bound) {
        const unsigned char* kb = it->keyBytes.data() + it->rows[e.row].keyAt;
        int n = 2;
        for (const KeyComponent& c : k.components) {
          const FieldDesc& f = t.fields[static_cast<std::size_t>(c.field)];
          std::memcpy(rec.data() + f.offset, kb, f.totalSize());
          kb += f.totalSize();
          bindField(st, n++, f, rec.data());
        }
        sqlite3_bind_int64(st, n, e.pos);
        bound = e.row;
      }
      sqlite3_bind_int64(st, 1, e.gram);
      rc = sqlite3_step(st);
      if (rc != SQLITE_DONE) return endForText(fail(rc, &t));
    }
    for (const WaitingRow& row : it->rows)
      if (row.live) waitingEntries_ -= row.to - row.from;
    it = waiting_.erase(it);
  }
  return 0;
}

// A row is written and its entries cannot be: the transaction ends, rolled back, with that failure.
int SqliteConnection::endForText(int code) {
  if (!open_ || ended_) return code;
  rt::ErrorState e = rt::saveError();
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  const char* note = " (the transaction was rolled back)";
  if (e.code == rt::err::FileSystemError) e.fileText += note;
  else e.text += note;
  rt::restoreError(e);
  endedBy_ = e;
  ended_ = true;
  waiting_.clear();
  waitingEntries_ = 0;
  bumpEpoch();
  return code;
}

// The declared type of each column is kept in _cvn_columns with its check. When a declaration changes
// a field's type in a way its stored values do not follow by themselves (a decimal's places, a number
// becoming text or the other way), the values are converted as an assignment would convert them. A
// record that is not sound (damaged text, or a check it does not match) converts nothing: the company
// is refused as it is.
int SqliteConnection::syncColumnTypes(const TableDesc& t) {
  if (int e = exec("CREATE TABLE IF NOT EXISTS _cvn_columns (tbl TEXT NOT NULL, col TEXT NOT NULL, sig TEXT NOT NULL, "
                   "chk TEXT, PRIMARY KEY (tbl, col))",
                   &t))
    return e;
  if (int e = addTypeChecks()) return e;
  std::unordered_map<std::string, TypeRecord> stored;
  if (int e = storedSignatures(t, stored)) return e;
  int rc;
  const std::string tbl = lower(t.name);
  for (std::size_t i = 0; i < t.fields.size(); ++i) {
    const FieldDesc& f = t.fields[i];
    std::string col = lower(f.name), sig = columnSignature(f), chk = columnRecordCheck(tbl, col, sig);
    auto it = stored.find(col);
    if (it != stored.end() && it->second.sig == sig && it->second.check == chk) continue;
    if (it != stored.end() && !columnRecordSound(tbl, col, it->second.sig, it->second.check)) {
      // The record says how the stored values are scaled; a damaged one would convert them wrongly.
      rt::setError(rt::err::InvalidRecordDeclaration,
                   rt::errorTextFor(rt::err::InvalidRecordDeclaration) + " (the type record of " + t.name + "." + f.name +
                       " in _cvn_columns is damaged: \"" + it->second.sig + "\"" +
                       (wellFormedSignature(it->second.sig) ? " does not match its check" : "") +
                       "; the company is left as it is)",
                   path_);
      return rt::err::InvalidRecordDeclaration;
    }
    if (it != stored.end() && storedValuesChange(it->second.sig, sig))
      if (int e = convertColumn(t, static_cast<int>(i), it->second.sig)) return e;
    sqlite3_stmt* up = prepare("INSERT OR REPLACE INTO _cvn_columns (tbl, col, sig, chk) VALUES (?1, ?2, ?3, ?4)", rc);
    if (!up) return fail(rc, &t);
    Stmt g(up);
    sqlite3_bind_text(up, 1, tbl.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(up, 2, col.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(up, 3, sig.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(up, 4, chk.c_str(), -1, SQLITE_TRANSIENT);
    if ((rc = sqlite3_step(up)) != SQLITE_DONE) return fail(rc, &t);
  }
  return 0;
}

int SqliteConnection::convertColumn(const TableDesc& t, int field, const std::string& oldSig) {
  const FieldDesc& f = t.fields[static_cast<std::size_t>(field)];
  const StoredColumn old = storedColumn(oldSig);
  std::vector<unsigned char> scratch(t.recordSize);
  t.clearRecord(scratch.data());
  rt::Ref target = fieldRefAt(t, scratch.data(), field, 0);
  int rc;
  sqlite3_stmt* sel = nullptr;
  rc = sqlite3_prepare_v2(db_, ("SELECT _pos, " + quote(f.name) + " FROM " + quote(t.name)).c_str(), -1, &sel, nullptr);
  if (rc != SQLITE_OK) return fail(rc, &t);
  sqlite3_stmt* upd = nullptr;
  rc = sqlite3_prepare_v2(db_, ("UPDATE " + quote(t.name) + " SET " + quote(f.name) + " = ?1 WHERE _pos = ?2").c_str(), -1,
                          &upd, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(sel);
    return fail(rc, &t);
  }
  int result = 0;
  // Reading and updating the same table at once: collect the new values in small steps.
  std::vector<std::pair<long long, rt::Value>> pending;
  while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
    rt::Value v;
    switch (old.kind) {
      case StoredKind::Int: v = rt::Value(static_cast<long long>(sqlite3_column_int64(sel, 1))); break;
      case StoredKind::Real: v = rt::Value(sqlite3_column_double(sel, 1)); break;
      case StoredKind::Narrow: v = rt::Value(rt::Decimal::fromRaw(sqlite3_column_int64(sel, 1), old.places)); break;
      case StoredKind::Wide: {
        const unsigned char* b = static_cast<const unsigned char*>(sqlite3_column_blob(sel, 1));
        unsigned __int128 u = 0;
        if (b && sqlite3_column_bytes(sel, 1) == 16)
          for (int k = 0; k < 16; ++k) u = (u << 8) | b[k];
        else
          u = static_cast<unsigned __int128>(1) << 127;
        v = rt::Value(rt::Decimal::fromRaw(static_cast<__int128>(u ^ (static_cast<unsigned __int128>(1) << 127)), old.places));
        break;
      }
      case StoredKind::Text: {
        const unsigned char* txt = sqlite3_column_text(sel, 1);
        std::size_t n = static_cast<std::size_t>(sqlite3_column_bytes(sel, 1));
        std::string s(n, ' ');
        s.resize(txt ? codec::utf8ToCp1252(txt, n, reinterpret_cast<unsigned char*>(s.data()), n) : 0);
        v = rt::Value(s);
        break;
      }
      case StoredKind::Blob: break;
    }
    pending.emplace_back(sqlite3_column_int64(sel, 0), std::move(v));
  }
  sqlite3_finalize(sel);
  if (rc != SQLITE_DONE) result = fail(rc, &t);
  for (const auto& [pos, v] : pending) {
    if (result) break;
    target.set(v);
    bindField(upd, 1, f, scratch.data());
    sqlite3_bind_int64(upd, 2, pos);
    rc = sqlite3_step(upd);
    sqlite3_reset(upd);
    if (rc != SQLITE_DONE) result = fail(rc, &t);
  }
  sqlite3_finalize(upd);
  return result;
}

int SqliteConnection::checkKeys(const TableDesc& t) {
  for (const KeyDesc& k : t.keys) {
    int rc;
    sqlite3_stmt* st = prepare("SELECT sql FROM sqlite_master WHERE type='index' AND name=?1", rc);
    if (!st) return fail(rc, &t);
    Stmt g(st);
    std::string name = indexName(t, k);
    sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, &t);
    const unsigned char* txt = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
    if (!txt || indexSql(t, k) != reinterpret_cast<const char*>(txt)) {
      rt::setError(rt::err::InvalidKeyFile, rt::errorTextFor(rt::err::InvalidKeyFile), t.name);
      return rt::err::InvalidKeyFile;
    }
  }
  for (const KeyDesc& k : t.keys) {
    if (k.textFields.empty()) continue;
    bool current = false;
    if (int e = textIndexCurrent(t, k, current)) return e;
    if (!current) {
      rt::setError(rt::err::InvalidKeyFile, rt::errorTextFor(rt::err::InvalidKeyFile), t.name);
      return rt::err::InvalidKeyFile;
    }
  }
  return 0;
}

int SqliteConnection::rebuildKeys(const TableDesc& t) {
  if (int e = syncIndexes(t, true)) return e;
  return syncTextIndexes(t, true);
}

int SqliteConnection::recover(const TableDesc& t) {
  auto check = [&](bool& ok) -> int {
    int rc;
    sqlite3_stmt* st = prepare("PRAGMA quick_check", rc);
    if (!st) return fail(rc, &t);
    Stmt g(st);
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) return fail(rc, &t);
    const unsigned char* txt = sqlite3_column_text(st, 0);
    ok = txt && std::strcmp(reinterpret_cast<const char*>(txt), "ok") == 0;
    return 0;
  };
  bool ok = false;
  if (int e = check(ok)) return e;
  if (ok) return 0;
  // The keys can be rebuilt from the rows; damage to the rows themselves cannot be mended here.
  if (int e = exec("REINDEX", &t)) return e;
  if (int e = check(ok)) return e;
  if (!ok) {
    rt::setError(rt::err::InvalidRecordDeclaration,
                 rt::errorTextFor(rt::err::InvalidRecordDeclaration) + " (the database is damaged beyond its keys)", path_);
    return rt::err::InvalidRecordDeclaration;
  }
  return 0;
}

// ---- reading ------------------------------------------------------------------------------------

namespace {

// What the text of a level of fetch's read is made of: the table, the fields read, the order's and the
// ranges' terms, the bound's terms and kind, the direction and the level (appended by the caller).
// Their values are parameters, never part of it.
template <class T>
void appendFetchShape(std::string& shape, const T& v) {
  shape.append(reinterpret_cast<const char*>(&v), sizeof v);
}
void fetchShape(std::string& shape, const TableDesc& t, const Order& order, const std::vector<RangeTerm>& ranges,
                const Bound* from, bool backward, const std::vector<int>* columns) {
  shape.clear();
  appendFetchShape(shape, &t);
  appendFetchShape(shape, backward);
  const std::size_t fields = columns ? columns->size() : 0;
  appendFetchShape(shape, fields);
  for (std::size_t i = 0; i < fields; ++i) appendFetchShape(shape, (*columns)[i]);
  appendFetchShape(shape, order.terms.size());
  for (const OrderTerm& o : order.terms) {
    appendFetchShape(shape, o.field);
    appendFetchShape(shape, static_cast<char>(o.descending * 2 + o.nocase));
  }
  appendFetchShape(shape, ranges.size());
  for (const RangeTerm& r : ranges) {
    appendFetchShape(shape, r.field);
    appendFetchShape(shape, r.alternative);
    appendFetchShape(shape, r.nocase);
  }
  appendFetchShape(shape, static_cast<char>(from ? 1 + from->inclusive : 0));
  appendFetchShape(shape, from ? from->terms : 0);
}

}  // namespace

int SqliteConnection::fetch(const TableDesc& t, const Order& order, const std::vector<RangeTerm>& ranges,
                            const Bound* from, bool backward, int limit, RowBatch& out,
                            const std::vector<int>* columns) {
  out.reset(t.recordSize, limit);
  const bool some = columns && !columns->empty();
  const unsigned char* cleared = some ? clearedRecord(t).data() : nullptr;
  // Rows of a batch that read the same fields before hold the cleared record around them already.
  if (!some || out.clearedColumns != *columns) {
    out.clearedRows = 0;
    if (some) out.clearedColumns = *columns;
    else out.clearedColumns.clear();
  }
  const std::size_t n = order.terms.size();
  const ReadText text{"?", [&](int field, bool nocase) { return term(t, field, nocase); }, "+", "+"};
  // The ranges' values are parameters 2 on, two each; the bound's follow them.
  const int firstValueParam = 2 + 2 * static_cast<int>(ranges.size());
  // Each level's statement is found by the read's shape; its text is written only the first time.
  fetchShape(shape_, t, order, ranges, from, backward, some ? columns : nullptr);
  const std::size_t shaped = shape_.size();

  // Levels of the continuation, from the rows equal to the bound on all its terms (and after its
  // position) down to rows that differ already in the first term. Each level is one index range.
  int boundTerms = from ? (from->terms < static_cast<int>(n) ? from->terms : static_cast<int>(n)) : 0;
  int top = from ? boundTerms : -1;  // -1: no bound, one unrestricted level
  for (int level = top; out.count < limit; --level) {
    if (level < -1 || (from && level < 0)) break;
    shape_.resize(shaped);
    appendFetchShape(shape_, level);
    const bool posTerm = from && level == boundTerms && !from->inclusive;
    sqlite3_stmt* st = nullptr;
    if (auto known = fetchShapes_.find(shape_); known != fetchShapes_.end()) {
      st = known->second;
    } else {
      bool greater = true;
      const OrderTerm* past = from ? ReadText::pastTerm(order, level, boundTerms, backward, greater) : nullptr;
      int afterRanges = 0;
      std::string where = " WHERE 1" + text.ranges(ranges, afterRanges, past, greater);
      bool levelPos = false;
      if (from) where += text.level(order, *from, level, boundTerms, backward, firstValueParam, levelPos);
      const std::string sql = (some ? selectListOf(t, *columns) : selectList(t)) + where + text.orderBy(order, backward);
      int rc;
      st = prepare(sql, rc);
      if (!st) return fail(rc, &t);
      fetchShapes_.emplace(shape_, st);
    }
    Stmt g(st);
    sqlite3_bind_int(st, 1, limit - out.count);
    int rp = 2;
    for (const RangeTerm& r : ranges) {
      const FieldDesc& f = t.fields[static_cast<std::size_t>(r.field)];
      bindField(st, rp, f, r.lo);
      bindField(st, rp + 1, f, r.hi);
      rp += 2;
    }
    if (from) {
      int lastValue = level == boundTerms ? level - 1 : level;
      for (int i = 0; i <= lastValue; ++i)
        bindField(st, firstValueParam + i, t.fields[static_cast<std::size_t>(order.terms[static_cast<std::size_t>(i)].field)], from->rec);
      if (posTerm) sqlite3_bind_int64(st, firstValueParam + level, from->pos);
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      int i = out.count++;
      out.pos[static_cast<std::size_t>(i)] = sqlite3_column_int64(st, 0);
      out.version[static_cast<std::size_t>(i)] = sqlite3_column_int64(st, 1);
      if (!some) {
        readRow(st, t, out.row(i));
        continue;
      }
      if (i >= out.clearedRows) {
        std::memcpy(out.row(i), cleared, t.recordSize);
        out.clearedRows = i + 1;
      }
      int col = 2;
      for (int field : *columns) readField(st, t.fields[static_cast<std::size_t>(field)], col++, out.row(i));
    }
    if (rc != SQLITE_DONE) return fail(rc, &t);
    if (!from) break;
  }
  return 0;
}

int SqliteConnection::fetchByText(const TableDesc& t, int key, const std::vector<std::int64_t>& grams, const Order& order,
                                  const std::vector<RangeTerm>& ranges, const Bound* from, bool backward, int limit,
                                  RowBatch& out, const std::vector<int>* columns) {
  if (int e = writeWaiting(&t)) return e;
  out.reset(t.recordSize, limit);
  out.keepPlaces(limit);
  out.clearedRows = 0;
  out.clearedColumns.clear();
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  const std::string side = quote(textTableName(t, k));
  const bool some = columns && !columns->empty();
  const std::string rowSql = (some ? selectListOf(t, *columns) : selectList(t)) + " WHERE _pos = ?1";
  const std::vector<unsigned char>* cleared = some ? &clearedRecord(t) : nullptr;
  const std::size_t n = order.terms.size();
  const ReadText text{"?", [&](int field, bool nocase) { return term(t, field, nocase); }, "+"};
  const std::string orderBy = text.orderBy(order, backward);
  int firstValueParam = 0;
  const std::string rangeSql = text.ranges(ranges, firstValueParam);
  const int gramParam = firstValueParam + static_cast<int>(n) + 1;
  // An entry counts only while its row is there with the entry's key values.
  std::string select = "SELECT g._pos";
  std::string gramSql = " AND gram = ?" + std::to_string(gramParam) + " AND EXISTS (SELECT 1 FROM " + quote(t.name) +
                        " AS r WHERE r._pos = g._pos";
  for (const OrderTerm& o : order.terms) {
    select += ", g." + quote(t.fields[static_cast<std::size_t>(o.field)].name);
    gramSql += " AND r." + term(t, o.field, o.nocase) + " = g." + term(t, o.field, o.nocase);
  }
  gramSql += ")";
  // The row's entry of each other gram, found by the text table's key (gram, key values, position).
  std::string sameRow;
  for (const KeyComponent& c : k.components) sameRow += " AND s." + term(t, c.field, k.nocase) + " = g." + term(t, c.field, k.nocase);
  for (std::size_t i = 1; i < grams.size(); ++i)
    gramSql += " AND EXISTS (SELECT 1 FROM " + side + " AS s WHERE s.gram = ?" + std::to_string(gramParam + static_cast<int>(i)) +
               sameRow + " AND s._pos = g._pos)";
  std::vector<long long> found;
  std::vector<unsigned char> at(t.recordSize);  // the place of the last entry, when a round goes on
  Bound after{};
  for (;;) {
    // One round: the next entries from `from`, their rows read by position.
    const int wanted = limit - out.count;
    found.clear();
    int boundTerms = from ? (from->terms < static_cast<int>(n) ? from->terms : static_cast<int>(n)) : 0;
    int top = from ? boundTerms : -1;
    for (int level = top; static_cast<int>(found.size()) < wanted; --level) {
      if (level < -1 || (from && level < 0)) break;
      std::string where = " WHERE 1" + gramSql + rangeSql;
      bool posTerm = false;
      if (from) where += text.level(order, *from, level, boundTerms, backward, firstValueParam, posTerm);
      int rc;
      sqlite3_stmt* st = prepare(select + " FROM " + side + " AS g" + where + orderBy, rc);
      if (!st) return fail(rc, &t);
      Stmt g(st);
      sqlite3_bind_int(st, 1, wanted - static_cast<int>(found.size()));
      int rp = 2;
      for (const RangeTerm& r : ranges) {
        const FieldDesc& f = t.fields[static_cast<std::size_t>(r.field)];
        bindField(st, rp, f, r.lo);
        bindField(st, rp + 1, f, r.hi);
        rp += 2;
      }
      if (from) {
        int lastValue = level == boundTerms ? level - 1 : level;
        for (int i = 0; i <= lastValue; ++i)
          bindField(st, firstValueParam + i, t.fields[static_cast<std::size_t>(order.terms[static_cast<std::size_t>(i)].field)], from->rec);
        if (posTerm) sqlite3_bind_int64(st, firstValueParam + level, from->pos);
      }
      for (std::size_t i = 0; i < grams.size(); ++i) sqlite3_bind_int64(st, gramParam + static_cast<int>(i), grams[i]);
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The entry's values go where its row will (if it is still there), and into `at`.
        const int i = out.count + static_cast<int>(found.size());
        found.push_back(sqlite3_column_int64(st, 0));
        int col = 1;
        for (const OrderTerm& o : order.terms) readField(st, t.fields[static_cast<std::size_t>(o.field)], col++, out.placeSlot(i));
      }
      if (rc != SQLITE_DONE) return fail(rc, &t);
      if (!from) break;
    }
    if (found.empty()) return 0;
    const int first = out.count;
    std::memcpy(at.data(), out.placeSlot(first + static_cast<int>(found.size()) - 1), t.recordSize);
    const long long atPos = found.back();
    int rc;
    sqlite3_stmt* st = prepare(rowSql, rc);
    if (!st) return fail(rc, &t);
    for (std::size_t e = 0; e < found.size(); ++e) {
      Stmt g(st);
      sqlite3_bind_int64(st, 1, found[e]);
      rc = sqlite3_step(st);
      if (rc == SQLITE_DONE) continue;  // gone meanwhile
      if (rc != SQLITE_ROW) return fail(rc, &t);
      const int i = out.count++;
      if (i != first + static_cast<int>(e)) std::memcpy(out.placeSlot(i), out.placeSlot(first + static_cast<int>(e)), t.recordSize);
      out.pos[static_cast<std::size_t>(i)] = found[e];
      out.version[static_cast<std::size_t>(i)] = sqlite3_column_int64(st, 1);
      if (!some) {
        readRow(st, t, out.row(i));
        continue;
      }
      std::memcpy(out.row(i), cleared->data(), t.recordSize);
      int col = 2;
      for (int field : *columns) readField(st, t.fields[static_cast<std::size_t>(field)], col++, out.row(i));
    }
    if (out.count == limit || static_cast<int>(found.size()) < wanted) return 0;
    // Rows went between the two reads: the next round starts after the last entry read.
    after = Bound{at.data(), static_cast<int>(n), atPos, false};
    from = &after;
  }
}

int SqliteConnection::rankGrams(const TableDesc& t, int key, std::vector<std::int64_t>& grams) {
  if (int e = writeWaiting(&t)) return e;
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  int rc;
  sqlite3_stmt* st = cached(&t, 23, key, 0, rc, [&] {
    return "SELECT count(*) FROM (SELECT 1 FROM " + quote(textTableName(t, k)) + " WHERE gram = ?1 LIMIT " +
           std::to_string(kGramCountCap) + ")";
  });
  if (!st) return fail(rc, &t);
  std::vector<std::pair<long long, std::int64_t>> counted;
  for (std::int64_t gram : grams) {
    Stmt g(st);
    sqlite3_bind_int64(st, 1, gram);
    rc = sqlite3_step(st);
    if (rc != SQLITE_ROW) return fail(rc, &t);
    counted.emplace_back(sqlite3_column_int64(st, 0), gram);
  }
  std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < counted.size(); ++i) grams[i] = counted[i].second;
  return 0;
}

int SqliteConnection::getByKey(const TableDesc& t, int key, int terms, const unsigned char* rec, unsigned char* out,
                               long long& pos, long long& version) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  if (terms < 0 || terms > static_cast<int>(k.components.size())) terms = static_cast<int>(k.components.size());
  int rc;
  sqlite3_stmt* st = cached(&t, 3, key, terms, rc, [&] {
    const ReadText text{"?", [&](int field, bool nocase) { return term(t, field, nocase); }};
    return selectList(t) + " WHERE 1" + text.byKey(k, terms);
  });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  for (int i = 0; i < terms; ++i)
    bindField(st, i + 1, t.fields[static_cast<std::size_t>(k.components[static_cast<std::size_t>(i)].field)], rec);
  rc = sqlite3_step(st);
  if (rc == SQLITE_DONE) {
    rt::setError(rt::err::RecordNotFound, rt::errorTextFor(rt::err::RecordNotFound), t.name);
    return rt::err::RecordNotFound;
  }
  if (rc != SQLITE_ROW) return fail(rc, &t);
  pos = sqlite3_column_int64(st, 0);
  version = sqlite3_column_int64(st, 1);
  readRow(st, t, out);
  return 0;
}

int SqliteConnection::getByPosition(const TableDesc& t, long long pos, unsigned char* out, long long& version) {
  int rc;
  sqlite3_stmt* st = cached(&t, 4, 0, 0, rc, [&] { return selectList(t) + " WHERE _pos = ?1"; });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  sqlite3_bind_int64(st, 1, pos);
  rc = sqlite3_step(st);
  if (rc == SQLITE_DONE) {
    rt::setError(rt::err::RecordNotFound, rt::errorTextFor(rt::err::RecordNotFound), t.name);
    return rt::err::RecordNotFound;
  }
  if (rc != SQLITE_ROW) return fail(rc, &t);
  version = sqlite3_column_int64(st, 1);
  readRow(st, t, out);
  return 0;
}

int SqliteConnection::keyTaken(const TableDesc& t, int key, const unsigned char* rec, long long exceptPos, bool& taken) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  int rc;
  sqlite3_stmt* st = cached(&t, 5, key, 0, rc, [&] {
    std::string sql = "SELECT 1 FROM " + quote(t.name) + " WHERE _pos <> ?1";
    for (std::size_t i = 0; i < k.components.size(); ++i)
      sql += " AND " + term(t, k.components[i].field, k.nocase) + " = ?" + std::to_string(i + 2);
    return sql + " LIMIT 1";
  });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  sqlite3_bind_int64(st, 1, exceptPos);
  for (std::size_t i = 0; i < k.components.size(); ++i)
    bindField(st, static_cast<int>(i) + 2, t.fields[static_cast<std::size_t>(k.components[i].field)], rec);
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, &t);
  taken = rc == SQLITE_ROW;
  return 0;
}

int SqliteConnection::count(const TableDesc& t, long long& n) {
  int rc;
  sqlite3_stmt* st = cached(&t, 9, 0, 0, rc, [&] { return "SELECT count(*) FROM " + quote(t.name); });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) return fail(rc, &t);
  n = sqlite3_column_int64(st, 0);
  return 0;
}

int SqliteConnection::changeStamp(const TableDesc& t, std::uint64_t& stamp) {
  int rc;
  sqlite3_stmt* st = cached(&t, 10, 0, 0, rc, [&] { return std::string("SELECT ") + kChangeStampFigures + " FROM " + quote(t.name); });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) return fail(rc, &t);
  stamp = mixChangeStamp(sqlite3_column_int64(st, 0), sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2),
                         sqlite3_column_int64(st, 3));
  return 0;
}

int SqliteConnection::maxOfLast(const TableDesc& t, int key, const unsigned char* rec, long long& max) {
  const KeyDesc& k = t.keys[static_cast<std::size_t>(key)];
  std::size_t lead = k.components.size() - 1;
  const FieldDesc& last = t.fields[static_cast<std::size_t>(k.components.back().field)];
  int rc;
  sqlite3_stmt* st = cached(&t, 8, key, 0, rc, [&] {
    std::string sql = "SELECT max(" + quote(last.name) + ") FROM " + quote(t.name) + " WHERE 1";
    for (std::size_t i = 0; i < lead; ++i)
      sql += " AND " + term(t, k.components[i].field, k.nocase) + " = ?" + std::to_string(i + 1);
    return sql;
  });
  if (!st) return fail(rc, &t);
  Stmt g(st);
  for (std::size_t i = 0; i < lead; ++i)
    bindField(st, static_cast<int>(i) + 1, t.fields[static_cast<std::size_t>(k.components[i].field)], rec);
  rc = sqlite3_step(st);
  if (rc != SQLITE_ROW) return fail(rc, &t);
  if (last.type == FieldType::Decimal) {
    // Stored scaled; the number counted is the whole part.
    long long scaled = sqlite3_column_int64(st, 0);
    for (int i = 0; i < last.places; ++i) scaled /= 10;
    max = scaled;
  } else {
    max = sqlite3_column_int64(st, 0);
  }
  return 0;
}

// ---- writing ------------------------------------------------------------------------------------

int SqliteConnection::insert(const TableDesc& t, const unsigned char* rec, long long& pos, long long& version) {
  if (int e = backForWrite()) return e;
  if (ended_) return refuseEnded();
  if (hasTextKeys(t) && entriesWait()) {
    long long at = pos, v = 0;
    if (int e = insertRow(t, rec, at, v)) return e;
    for (std::size_t key = 0; key < t.keys.size(); ++key)
      if (!t.keys[key].textFields.empty()) queueTextEntries(t, static_cast<int>(key), rec, at);
    pos = at;
    version = v;
    return waitingEntries_ > kWaitingEntriesCap ? writeWaiting(nullptr) : 0;
  }
  if (hasTextKeys(t)) {
    if (int e = beginTextWrite(t)) return e;
    long long at = pos, v = 0;
    int e = insertRow(t, rec, at, v);
    for (std::size_t key = 0; e == 0 && key < t.keys.size(); ++key)
      if (!t.keys[key].textFields.empty()) e = addTextEntries(t, static_cast<int>(key), rec, at);
    e = endTextWrite(e);
    if (e == 0) {
      pos = at;
      version = v;
    }
    return e;
  }
  return insertRow(t, rec, pos, version);
}

long long SqliteConnection::reservedPosition(const TableDesc& t) {
  if (auto it = reserved_.find(&t); it != reserved_.end()) return ++it->second;
  int rc = SQLITE_OK;
  sqlite3_stmt* st = prepare("SELECT max(_pos) FROM " + quote(t.name), rc);
  if (!st) return 0;
  Stmt g(st);
  if (sqlite3_step(st) != SQLITE_ROW) return 0;
  const long long highest = sqlite3_column_int64(st, 0);
  constexpr long long kGap = 1LL << 32;
  if (highest > (1LL << 62)) return 0;   // the store chooses (never near in practice)
  const long long start = highest + kGap + (freshVersion() & 0xFFFFF);
  reserved_[&t] = start;
  return start;
}

int SqliteConnection::insertRow(const TableDesc& t, const unsigned char* rec, long long& pos, long long& version) {
  int rc;
  sqlite3_stmt* st = cached(&t, 1, 0, 0, rc, [&] {
    std::string sql = "INSERT INTO " + quote(t.name) + " (_pos";
    std::string vals = "?1";
    int n = 2;
    for (const FieldDesc& f : t.fields) {
      sql += ", " + quote(f.name);
      vals += ", ?" + std::to_string(n++);
    }
    return sql + ", _ver) VALUES (" + vals + ", ?" + std::to_string(n) + ")";
  });
  int i;
  if (!st) return fail(rc, &t);
  if (pos <= 0 && session_) pos = reservedPosition(t);
  Stmt g(st);
  if (pos > 0) sqlite3_bind_int64(st, 1, pos);
  else sqlite3_bind_null(st, 1);
  i = 2;
  for (const FieldDesc& f : t.fields) bindField(st, i++, f, rec);
  const long long v = freshVersion();
  sqlite3_bind_int64(st, i, v);
  rc = sqlite3_step(st);
  if (rc != SQLITE_DONE) return fail(rc, &t);
  pos = sqlite3_last_insert_rowid(db_);
  version = v;
  return 0;
}

int SqliteConnection::update(const TableDesc& t, long long pos, long long version, const unsigned char* rec,
                             long long& newVersion, const unsigned char* /*asRead*/) {
  if (int e = backForWrite()) return e;
  if (ended_) return refuseEnded();
  if (!hasTextKeys(t)) return updateRow(t, pos, version, rec, newVersion);
  bool written = false;
  long long v = 0;
  if (entriesWait()) {
    int e = putWithText(t, pos, version, rec, v, true, written);
    if (e != 0) return written ? endForText(e) : e;
    if (waitingEntries_ > kWaitingEntriesCap)
      if (int w = writeWaiting(nullptr)) return w;
    newVersion = v;
    return 0;
  }
  if (int e = beginTextWrite(t)) return e;
  int e = endTextWrite(putWithText(t, pos, version, rec, v, false, written));
  if (e == 0) newVersion = v;
  return e;
}

int SqliteConnection::updateRow(const TableDesc& t, long long pos, long long version, const unsigned char* rec,
                                long long& newVersion) {
  int rc;
  sqlite3_stmt* st = cached(&t, 2, 0, 0, rc, [&] {
    std::string sql = "UPDATE " + quote(t.name) + " SET _ver = ?3";
    int n = 4;
    for (const FieldDesc& f : t.fields) sql += ", " + quote(f.name) + " = ?" + std::to_string(n++);
    return sql + " WHERE _pos = ?1 AND _ver = ?2";
  });
  int i;
  if (!st) return fail(rc, &t);
  const long long v = freshVersion();
  {
    Stmt g(st);
    sqlite3_bind_int64(st, 1, pos);
    sqlite3_bind_int64(st, 2, version);
    sqlite3_bind_int64(st, 3, v);
    i = 4;
    for (const FieldDesc& f : t.fields) bindField(st, i++, f, rec);
    rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) return fail(rc, &t);
  }
  if (sqlite3_changes(db_) == 1) {
    newVersion = v;
    return 0;
  }
  return changedOrGone(t, pos);
}

int SqliteConnection::removeAll(const TableDesc& t) {
  if (int e = backForWrite()) return e;
  if (ended_) return refuseEnded();
  if (!hasTextKeys(t)) return exec("DELETE FROM " + quote(t.name), &t);
  if (int e = writeWaiting(&t)) return e;
  if (int e = beginTextWrite(t)) return e;
  int e = exec("DELETE FROM " + quote(t.name), &t);
  for (const KeyDesc& k : t.keys)
    if (e == 0 && !k.textFields.empty()) e = exec("DELETE FROM " + quote(textTableName(t, k)), &t);
  return endTextWrite(e);
}

int SqliteConnection::remove(const TableDesc& t, long long pos, long long version) {
  if (int e = backForWrite()) return e;
  if (ended_) return refuseEnded();
  if (!hasTextKeys(t)) return removeRow(t, pos, version);
  bool written = false;
  if (entriesWait()) {
    int e = removeWithText(t, pos, version, true, written);
    return e != 0 && written ? endForText(e) : e;
  }
  if (int e = beginTextWrite(t)) return e;
  return endTextWrite(removeWithText(t, pos, version, false, written));
}

int SqliteConnection::removeRow(const TableDesc& t, long long pos, long long version) {
  int rc;
  sqlite3_stmt* st = cached(&t, 6, 0, 0, rc, [&] { return "DELETE FROM " + quote(t.name) + " WHERE _pos = ?1 AND _ver = ?2"; });
  if (!st) return fail(rc, &t);
  {
    Stmt g(st);
    sqlite3_bind_int64(st, 1, pos);
    sqlite3_bind_int64(st, 2, version);
    rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) return fail(rc, &t);
  }
  if (sqlite3_changes(db_) == 1) return 0;
  return changedOrGone(t, pos);
}

// Why a write of the row at pos matched nothing: 89 when the row is there with another version,
// 35 when it is gone.
int SqliteConnection::changedOrGone(const TableDesc& t, long long pos) {
  int rc;
  sqlite3_stmt* q = cached(&t, 7, 0, 0, rc, [&] { return "SELECT 1 FROM " + quote(t.name) + " WHERE _pos = ?1"; });
  if (!q) return fail(rc, &t);
  Stmt g(q);
  sqlite3_bind_int64(q, 1, pos);
  rc = sqlite3_step(q);
  if (rc == SQLITE_ROW) {
    rt::setError(rt::err::RecordChanged, rt::errorTextFor(rt::err::RecordChanged), t.name);
    return rt::err::RecordChanged;
  }
  if (rc != SQLITE_DONE) return fail(rc, &t);
  rt::setError(rt::err::RecordNotFound, rt::errorTextFor(rt::err::RecordNotFound), t.name);
  return rt::err::RecordNotFound;
}

int SqliteConnection::begin(double waitSeconds) {
  if (inTransaction()) {
    rt::setError(rt::err::LogoutAlreadyActive, rt::errorTextFor(rt::err::LogoutAlreadyActive));
    return rt::err::LogoutAlreadyActive;
  }
  int ms = waitSeconds <= 0 ? 0 : static_cast<int>(waitSeconds * 1000.0);
  sqlite3_busy_timeout(db_, ms);
  char* err = nullptr;
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, &err);
  sqlite3_free(err);
  sqlite3_busy_timeout(db_, kDefaultBusyMs);
  if (rc != SQLITE_OK) return fail(rc, nullptr);
  forgetAside();
  noteWriter(path_);
  notedWriter_ = true;
  changesAtBegin_ = sqlite3_total_changes64(db_);
  open_ = true;
  ended_ = false;
  waiting_.clear();
  waitingEntries_ = 0;
  return 0;
}

int SqliteConnection::startSession() {
  dropSession();
  int rc = sqlite3session_create(db_, "main", &session_);
  if (rc == SQLITE_OK) rc = sqlite3session_attach(session_, nullptr);
  if (rc == SQLITE_OK) return 0;
  dropSession();
  return fail(rc, nullptr);
}

int SqliteConnection::letWaitForPerson() {
  if (!open_ || ended_) return 0;
  if (session_ || hasAside()) return 0;
  // Only a transaction that has written nothing yet: its changes so far would not be recorded.
  if (sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE && sqlite3_total_changes64(db_) != changesAtBegin_) {
    rt::setError(rt::err::NoLogoutActive, "The transaction has written already: it cannot wait for a person");
    return rt::err::NoLogoutActive;
  }
  return startSession();
}

// Every change of the transaction so far, as one changeset: those set aside before and those the
// session recorded since they were taken back (the text entries waiting are written first, so that
// they go with their rows).
int SqliteConnection::changesSoFar(std::string& out) {
  if (int e = piecesInMemory(out)) return e;
  if (out.empty()) {
    out = asideChanges_;
  } else if (!asideChanges_.empty()) {
    if (const int rc = sqliteChangesetAppend(out, asideChanges_.data(), static_cast<int>(asideChanges_.size()));
        rc != SQLITE_OK)
      return fail(rc, nullptr);
  }
  if (aside_ || !session_) return 0;
  if (int e = writeWaiting(nullptr)) return e;
  if (ended_) return refuseEnded();
  int n = 0;
  void* p = nullptr;
  int rc = sqlite3session_changeset(session_, &n, &p);
  if (rc != SQLITE_OK) {
    sqlite3_free(p);
    return fail(rc, nullptr);
  }
  std::string now(static_cast<const char*>(p), static_cast<std::size_t>(n));
  sqlite3_free(p);
  if (out.empty() || now.empty()) {
    if (!now.empty()) out = std::move(now);
    return 0;
  }
  rc = sqliteChangesetAppend(out, now.data(), n);
  return rc == SQLITE_OK ? 0 : fail(rc, nullptr);
}

// The session's changes so far go to the end of the file of changes (made at the first), after the
// changes set aside before that are still in memory; with restart a new session records what follows.
// A failure leaves everything where it was (the piece not counted, the session as it was).
int SqliteConnection::spillSession(bool restart) {
  if (!session_) return 0;
  if (asideFd_ < 0) {
    std::string path;
    const int fd = rt::createTempFile(path, "cvn-changes-", ".tmp");
    if (fd < 0) return rt::errorCode() ? rt::errorCode() : rt::err::FileSystemError;
    ::unlink(path.c_str());   // nothing of it stays behind, whatever becomes of the program
    asideFd_ = fd;
    asideEnd_ = 0;
  }
  AsidePieceIo io{asideFd_, asideEnd_, 0, 0};
  std::vector<std::pair<long long, long long>> added;
  if (!asideChanges_.empty()) {
    if (asidePieceWrite(&io, asideChanges_.data(), static_cast<int>(asideChanges_.size())) != SQLITE_OK) {
      rt::setError(rt::err::FileSystemError, std::string("The transaction's changes cannot be written: ") + std::strerror(io.err));
      return rt::err::FileSystemError;
    }
    added.emplace_back(asideEnd_, io.at - asideEnd_);
  }
  const long long from = io.at;
  const int rc = sqlite3session_changeset_strm(session_, asidePieceWrite, &io);
  if (rc != SQLITE_OK) {
    if (io.err) rt::setError(rt::err::FileSystemError, std::string("The transaction's changes cannot be written: ") + std::strerror(io.err));
    return io.err ? rt::err::FileSystemError : fail(rc, nullptr);
  }
  if (io.at > from) added.emplace_back(from, io.at - from);
  // the session that records what follows is made before the pieces count: without it everything
  // stays as it was
  sqlite3_session* next = nullptr;
  if (restart) {
    int made = sqlite3session_create(db_, "main", &next);
    if (made == SQLITE_OK) made = sqlite3session_attach(next, nullptr);
    if (made != SQLITE_OK) {
      if (next) sqlite3session_delete(next);
      return fail(made, nullptr);
    }
  }
  asidePieces_.insert(asidePieces_.end(), added.begin(), added.end());
  asideEnd_ = io.at;
  asideChanges_.clear();
  dropSession();
  session_ = next;
  return 0;
}

// Every piece of the file of changes, joined into one changeset in memory (a level's mark keeps one).
int SqliteConnection::piecesInMemory(std::string& out) {
  out.clear();
  for (const auto& [at, length] : asidePieces_) {
    std::string piece(static_cast<std::size_t>(length), '\0');
    AsidePieceIo io{asideFd_, at, length, 0};
    int n = static_cast<int>(length);
    if (asidePieceRead(&io, piece.data(), &n) != SQLITE_OK || n != length) {
      rt::setError(rt::err::FileSystemError, "The transaction's changes cannot be read back");
      return rt::err::FileSystemError;
    }
    if (out.empty()) {
      out = std::move(piece);
      continue;
    }
    if (const int rc = sqliteChangesetAppend(out, piece.data(), n); rc != SQLITE_OK) return fail(rc, nullptr);
  }
  return 0;
}

// The changes so far become a changeset kept with the connection, and the transaction is rolled back:
// the company's write lock is let go, and nothing half-done is in the store while a person is asked.
int SqliteConnection::setAside() {
  if (!open_ || ended_ || aside_ || !session_ || schemaWritten_) return 0;
  // Outside a level the changes go to the file, streamed: the run's memory does not grow with them.
  bool spilled = false;
  if (levels_.empty()) {
    if (int e = writeWaiting(nullptr)) return e;
    if (ended_) return refuseEnded();
    spilled = spillSession(false) == 0;
  }
  if (!spilled) {
    std::string all;
    if (int e = changesSoFar(all)) return e;
    asideChanges_ = std::move(all);
    dropPieces();   // all of them are in asideChanges_ now
  }
  dropSession();
  letWriterGo();
  if (int e = exec("ROLLBACK", nullptr)) return e;
  aside_ = true;
  bumpEpoch();  // rows read ahead inside the transaction are not in the store now
  return 0;
}

namespace {

// An update of the changes set aside that a unique key refused while they were written again: rows
// whose key values the transaction exchanged (a deduction's priority with another's) cannot be put
// one after the other. Kept (the table, its primary key's values and the new values) to be written
// once the others are.
struct RefusedUpdate {
  std::string table;
  std::vector<int> pk;                 // the primary key's columns
  std::vector<sqlite3_value*> pkValues, newValues;   // newValues[i] null where the column is unchanged
};
struct RefusedUpdates {
  std::vector<RefusedUpdate> rows;
  ~RefusedUpdates() {
    for (RefusedUpdate& r : rows) {
      for (sqlite3_value* v : r.pkValues) sqlite3_value_free(v);
      for (sqlite3_value* v : r.newValues) sqlite3_value_free(v);
    }
  }
};

// Any conflict ends the transaction, but an update a unique key refused: it waits for the others.
int refusedUpdatesWait(void* ctx, int kind, sqlite3_changeset_iter* it) {
  if (kind != SQLITE_CHANGESET_CONSTRAINT) return SQLITE_CHANGESET_ABORT;
  const char* table = nullptr;
  int columns = 0, op = 0, indirect = 0;
  unsigned char* pk = nullptr;
  if (sqlite3changeset_op(it, &table, &columns, &op, &indirect) != SQLITE_OK || op != SQLITE_UPDATE ||
      sqlite3changeset_pk(it, &pk, &columns) != SQLITE_OK)
    return SQLITE_CHANGESET_ABORT;
  // Kept in the list at once, so that what it holds is freed whatever happens next.
  RefusedUpdate& r = static_cast<RefusedUpdates*>(ctx)->rows.emplace_back();
  r.table = table;
  r.newValues.assign(static_cast<std::size_t>(columns), nullptr);
  for (int i = 0; i < columns; ++i) {
    sqlite3_value* v = nullptr;
    if (pk[i]) {
      if (sqlite3changeset_old(it, i, &v) != SQLITE_OK || !v) return SQLITE_CHANGESET_ABORT;
      r.pk.push_back(i);
      r.pkValues.push_back(sqlite3_value_dup(v));
    } else if (sqlite3changeset_new(it, i, &v) == SQLITE_OK && v) {
      r.newValues[static_cast<std::size_t>(i)] = sqlite3_value_dup(v);
    }
  }
  return SQLITE_CHANGESET_OMIT;
}

std::string quotedName(const std::string& name) {
  std::string q = "\"";
  for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
  return q + "\"";
}

// The refused updates, once the other changes are written: every row is taken out first (as it is
// now, its values read), then put back with its new values, so rows that exchanged key values never
// meet. False when a row is gone or a key refuses it still (another program's row).
bool writeRefusedUpdates(sqlite3* db, RefusedUpdates& refused) {
  struct Row {
    const RefusedUpdate* update = nullptr;
    std::vector<sqlite3_value*> values;
  };
  std::vector<Row> rows;
  struct Free {
    std::vector<Row>& rows;
    ~Free() {
      for (Row& r : rows)
        for (sqlite3_value* v : r.values) sqlite3_value_free(v);
    }
  } freeRows{rows};
  auto columnNames = [&](const std::string& table, std::vector<std::string>& names) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("PRAGMA table_info(" + quotedName(table) + ")").c_str(), -1, &st, nullptr) != SQLITE_OK)
      return false;
    while (sqlite3_step(st) == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    return !names.empty();
  };
  for (const RefusedUpdate& u : refused.rows) {
    std::vector<std::string> names;
    if (!columnNames(u.table, names) || names.size() != u.newValues.size()) return false;
    std::string where;
    for (std::size_t k = 0; k < u.pk.size(); ++k)
      where += (k ? " AND " : "") + quotedName(names[static_cast<std::size_t>(u.pk[k])]) + " IS ?" + std::to_string(k + 1);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM " + quotedName(u.table) + " WHERE " + where).c_str(), -1, &st, nullptr) !=
        SQLITE_OK)
      return false;
    for (std::size_t k = 0; k < u.pk.size(); ++k) sqlite3_bind_value(st, static_cast<int>(k + 1), u.pkValues[k]);
    Row& row = rows.emplace_back();   // in the list at once: freed whatever happens next
    row.update = &u;
    if (sqlite3_step(st) == SQLITE_ROW)
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        sqlite3_value* now = u.newValues[static_cast<std::size_t>(i)];
        row.values.push_back(sqlite3_value_dup(now ? now : sqlite3_column_value(st, i)));
      }
    sqlite3_finalize(st);
    if (row.values.size() != names.size()) return false;
    if (sqlite3_prepare_v2(db, ("DELETE FROM " + quotedName(u.table) + " WHERE " + where).c_str(), -1, &st, nullptr) !=
        SQLITE_OK)
      return false;
    for (std::size_t k = 0; k < u.pk.size(); ++k) sqlite3_bind_value(st, static_cast<int>(k + 1), u.pkValues[k]);
    const int done = sqlite3_step(st);
    sqlite3_finalize(st);
    if (done != SQLITE_DONE) return false;
  }
  for (const Row& row : rows) {
    std::string marks;
    for (std::size_t i = 0; i < row.values.size(); ++i) marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, ("INSERT INTO " + quotedName(row.update->table) + " VALUES (" + marks + ")").c_str(), -1,
                           &st, nullptr) != SQLITE_OK)
      return false;
    for (std::size_t i = 0; i < row.values.size(); ++i) sqlite3_bind_value(st, static_cast<int>(i + 1), row.values[i]);
    const int done = sqlite3_step(st);
    sqlite3_finalize(st);
    if (done != SQLITE_DONE) return false;
  }
  return true;
}

}  // namespace

// A piece of the file of changes written again, streamed; updates a unique key refused are written
// once the rest of the piece is (the store then holds what it held when the piece was recorded).
int SqliteConnection::applyPiece(std::size_t piece) {
  AsidePieceIo io{asideFd_, asidePieces_[piece].first, asidePieces_[piece].second, 0};
  RefusedUpdates refused;
  const int rc = sqlite3changeset_apply_strm(db_, asidePieceRead, &io, nullptr, refusedUpdatesWait, &refused);
  if (rc != SQLITE_OK || (!refused.rows.empty() && !writeRefusedUpdates(db_, refused))) return rc != SQLITE_OK ? rc : SQLITE_ABORT;
  return 0;
}

int SqliteConnection::takeBack(double waitSeconds) {
  if (aside_ && lockWhileChanged_ && !hasAside()) return 0;  // nothing to hold: the next write locks
  return takeBackNow(waitSeconds);
}

int SqliteConnection::takeBackNow(double waitSeconds) {
  if (!aside_) return 0;
  aside_ = false;
  // The transaction ends here unless its changes are all written again: as a failed write ends it.
  auto endWith = [&](int code, const std::string& text) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    rt::setError(code, text + " (the transaction was rolled back)");
    endedBy_ = rt::saveError();
    ended_ = true;
    forgetAside();
    waiting_.clear();
    waitingEntries_ = 0;
    bumpEpoch();
    return code;
  };
  const int ms = waitSeconds <= 0 ? 0 : static_cast<int>(waitSeconds * 1000.0);
  sqlite3_busy_timeout(db_, ms);
  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_busy_timeout(db_, kDefaultBusyMs);
  if (rc != SQLITE_OK) {
    fail(rc, nullptr);
    const rt::ErrorState why = rt::saveError();
    return endWith(why.code, why.text);
  }
  noteWriter(path_);
  notedWriter_ = true;
  changesAtBegin_ = sqlite3_total_changes64(db_);
  for (std::size_t piece = 0; piece < asidePieces_.size(); ++piece)
    if (applyPiece(piece) != 0)
      return endWith(rt::err::RecordChanged,
                     "Another user changed the company's rows this work had written while it waited for an answer");
  if (!asideChanges_.empty()) {
    RefusedUpdates refused;
    rc = sqlite3changeset_apply(db_, static_cast<int>(asideChanges_.size()), asideChanges_.data(), nullptr,
                                refusedUpdatesWait, &refused);
    if (rc != SQLITE_OK || (!refused.rows.empty() && !writeRefusedUpdates(db_, refused)))
      return endWith(rt::err::RecordChanged,
                     "Another user changed the company's rows this work had written while it waited for an answer");
  }
  bumpEpoch();
  return startSession();
}

// A level begins: the changes so far are what dropping it leaves.
int SqliteConnection::markLevel() {
  if (!open_) {
    rt::setError(rt::err::NoLogoutActive, rt::errorTextFor(rt::err::NoLogoutActive));
    return rt::err::NoLogoutActive;
  }
  if (ended_) return refuseEnded();
  if (!session_ && !aside_) return noLevels();  // its changes are not recorded
  std::string now;
  if (int e = changesSoFar(now)) return e;
  levels_.push_back(std::move(now));
  return 0;
}

int SqliteConnection::keepLevel() {
  if (ended_) return refuseEnded();
  if (!levels_.empty()) levels_.pop_back();
  return 0;
}

// The level's changes are undone: the transaction is rolled back and what was written before the level
// began is written again, as after a wait for a person (what another program changed meanwhile in the
// rows it touches ends the transaction).
int SqliteConnection::dropLevel(double waitSeconds) {
  if (ended_) return refuseEnded();
  if (levels_.empty()) return noLevels();
  std::string before = std::move(levels_.back());
  levels_.pop_back();
  if (!aside_) {
    waiting_.clear();  // the level's text entries go with its rows (those before it were written)
    waitingEntries_ = 0;
    dropSession();
    letWriterGo();
    if (int e = exec("ROLLBACK", nullptr)) return e;
  }
  asideChanges_ = std::move(before);
  dropPieces();   // the changes before the level are all in it
  aside_ = true;
  bumpEpoch();
  return takeBack(waitSeconds);
}

int SqliteConnection::beginReading() {
  if (inTransaction()) {
    rt::setError(rt::err::LogoutAlreadyActive, rt::errorTextFor(rt::err::LogoutAlreadyActive));
    return rt::err::LogoutAlreadyActive;
  }
  // A deferred transaction takes its snapshot of the write-ahead log at its first read and keeps it;
  // writers of other connections go on meanwhile.
  if (int e = exec("BEGIN DEFERRED", nullptr)) return e;
  if (int e = exec("SELECT count(*) FROM sqlite_master", nullptr)) {
    rt::ErrorState kept = rt::saveError();
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    rt::restoreError(kept);
    return e;
  }
  open_ = true;
  ended_ = false;
  waiting_.clear();
  waitingEntries_ = 0;
  return 0;
}

int SqliteConnection::commit() {
  if (!inTransaction()) {
    rt::setError(rt::err::NoLogoutActive, rt::errorTextFor(rt::err::NoLogoutActive));
    return rt::err::NoLogoutActive;
  }
  if (aside_ && !hasAside() && !ended_) {  // set aside with nothing in it: nothing to write
    open_ = false;
    forgetAside();
    waiting_.clear();
    waitingEntries_ = 0;
    return 0;
  }
  if (aside_) takeBackNow(kDefaultBusyMs / 1000.0);  // a failure ends the transaction, reported below
  if (!ended_) writeWaiting(nullptr);  // a failure ends the transaction, reported below
  dropSession();
  if (ended_) {  // ended by a failed write: nothing of it is kept, and the commit says why
    open_ = ended_ = false;
    return refuseEnded();
  }
  letWriterGo();
  char* err = nullptr;
  int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, &err);
  sqlite3_free(err);
  if (rc == SQLITE_OK) {
    open_ = false;
    forgetAside();
    return 0;
  }
  // A commit that cannot be written ends the transaction: all of it is rolled back.
  int code = fail(rc, nullptr);
  rt::ErrorState e = rt::saveError();
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  rt::restoreError(e);
  open_ = ended_ = false;
  forgetAside();
  bumpEpoch();
  return code;
}

int SqliteConnection::rollback() {
  if (!inTransaction()) {
    rt::setError(rt::err::NoLogoutActive, rt::errorTextFor(rt::err::NoLogoutActive));
    return rt::err::NoLogoutActive;
  }
  letWriterGo();
  const bool alreadyEnded = ended_ || sqlite3_get_autocommit(db_);
  if (aside_) bumpEpoch();  // what was read while set aside is what stays
  forgetAside();
  open_ = ended_ = false;
  waiting_.clear();
  waitingEntries_ = 0;
  if (alreadyEnded) return 0;
  return exec("ROLLBACK", nullptr);
}

}  // namespace

void setChangesKeptInMemory(long long bytes) { g_spillBytes = bytes > 0 ? bytes : kSpillDefaultBytes; }

void setWriterName(const std::string& who) {
  std::lock_guard g(writerMutex());
  writerName() = who;
}

std::unique_ptr<Backend> openSqliteBackend(const std::string& givenFolder, bool create) {
  std::string folder = rt::nativePath(givenFolder);  // data folders may be named the Windows way
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += "company.db";
  struct stat st;
  const bool found = ::stat(folder.c_str(), &st) == 0;
  if (!found || !S_ISDIR(st.st_mode)) {
    if (!found && errno == EACCES) {
      rt::setError(rt::err::AccessDenied, rt::errorTextFor(rt::err::AccessDenied) + " (permission denied: " + folder + ")",
                   folder);
      return nullptr;
    }
    rt::setError(rt::err::PathNotFound,
                 rt::errorTextFor(rt::err::PathNotFound) +
                     (found ? " (" + folder + " is a file, not a folder)" : " (there is no folder " + folder + ")"),
                 folder);
    return nullptr;
  }
  const bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists && S_ISREG(st.st_mode) && st.st_size == 0) {
    // An empty file is no company (a copy cut short, a disk that lost it): taking it for a new one
    // would hide the loss. SQLite would also drop a write-ahead log found beside it.
    rt::setError(rt::err::InvalidRecordDeclaration,
                 rt::errorTextFor(rt::err::InvalidRecordDeclaration) +
                     " (company.db is empty, 0 bytes: it holds no company; restore it from a copy, or remove it to "
                     "start a new company)",
                 path);
    return nullptr;
  }
  if (!exists && errno == EACCES) {
    rt::setError(rt::err::AccessDenied, rt::errorTextFor(rt::err::AccessDenied) + " (permission denied: " + path + ")", path);
    return nullptr;
  }
  // A company whose file or folder this user cannot write is opened for reading only (the folder
  // holds the write-ahead log and its index).
  const bool readOnly = exists && (::access(path.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0);
  if (!exists && create && ::access(folder.c_str(), W_OK) != 0) {
    rt::setError(rt::err::AccessDenied,
                 rt::errorTextFor(rt::err::AccessDenied) + " (the folder " + folder + " cannot be written: " +
                     std::generic_category().message(errno) + ")",
                 folder);
    return nullptr;
  }
  sqlite3* db = nullptr;
  if (SqliteConnection::openHandle(path, HandleOptions{create, readOnly, true}, &db) != 0) return nullptr;
  sqlite3_close_v2(db);
  return std::make_unique<SqliteBackend>(path, readOnly);
}

bool checkIntegrity(std::string_view folder, std::vector<std::string>& findings, const ServerSignOn* signOn) {
  findings.clear();
  {
    bool server = false;
    if (folderStore(std::string(folder), server) != 0) return false;
    if (server) return checkServerIntegrity(std::string(folder), findings, signOn);
  }
  // The same refusals as an open (missing, empty, another program's file), then a handle of its own
  // that reads only. Where this user may write the company the handle is opened for writing and told
  // to write nothing: a read-only handle would leave the write-ahead log and its index behind, which
  // the last writing handle to close removes.
  std::unique_ptr<Backend> backend = openSqliteBackend(std::string(folder), false);
  if (!backend) return false;
  sqlite3* db = nullptr;
  if (SqliteConnection::openHandle(backend->location(), HandleOptions{false, backend->readOnly(), false}, &db) != 0)
    return false;
  if (!backend->readOnly() && sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr) != SQLITE_OK) {
    SqliteConnection closing(db, backend->location());
    return closing.fail(sqlite3_errcode(db), nullptr) == 0;
  }
  SqliteConnection c(db, backend->location());  // closes the handle
  // The check reads every page once: through the smallest cache and no memory map, so that the
  // company's pages do not become the process's memory however large it is.
  c.boundReads(true);
  auto run = [&](const char* sql, auto&& row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK)
      while ((rc = sqlite3_step(st)) == SQLITE_ROW) row(st);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) c.fail(rc, nullptr);  // before the statement goes, with its message
    sqlite3_finalize(st);
    return rc == SQLITE_DONE || rc == SQLITE_OK;
  };
  auto text = [](sqlite3_stmt* st, int col) {
    const unsigned char* t = sqlite3_column_text(st, col);
    return std::string(t ? reinterpret_cast<const char*>(t) : "");
  };
  std::vector<std::string> found;
  bool ran = run("PRAGMA integrity_check", [&](sqlite3_stmt* st) { found.push_back(text(st, 0)); });
  if (!ran) {
    // A database damaged so that its check cannot run is a finding, not a failure to check.
    if (rt::errorCode() != rt::err::InvalidRecordDeclaration) return false;
    found.assign(1, rt::error());
  }
  if (found.size() == 1 && found.front() == "ok") found.clear();
  // The type records: each well formed and, once the company keeps checks, matching its check.
  bool checked = false;
  if (ran && !run("SELECT count(*) FROM pragma_table_info('_cvn_columns') WHERE name = 'chk'", [&](sqlite3_stmt* st) {
        checked = sqlite3_column_int(st, 0) > 0;
      }))
    return false;
  if (ran && checked &&
      !run("SELECT count(*) FROM _cvn_columns WHERE chk IS NOT NULL", [&](sqlite3_stmt* st) {
        checked = sqlite3_column_int64(st, 0) > 0;
      }))
    return false;
  if (ran && !run(checked ? "SELECT tbl, col, sig, chk FROM _cvn_columns ORDER BY tbl, col"
                          : "SELECT tbl, col, sig, NULL FROM _cvn_columns ORDER BY tbl, col",
                  [&](sqlite3_stmt* st) {
                    const std::string tbl = text(st, 0), col = text(st, 1), sig = text(st, 2);
                    const bool sound = checked ? columnRecordSound(tbl, col, sig, text(st, 3)) : wellFormedSignature(sig);
                    if (!sound) found.push_back("damaged column-type record: " + tbl + "." + col + " \"" + sig + "\"");
                  }))
    return false;
  findings = found.empty() ? std::vector<std::string>{"ok"} : std::move(found);
  rt::clearError();
  return true;
}

// Bounded reads: no memory map (unmapping what was mapped, so the pages the read passes stay in the
// operating system's cache, not in the process) and the smallest page cache; then the sizing again.
int SqliteConnection::boundReads(bool on) {
  if (on) {
    if (boundDepth_++ > 0) return 0;
    return exec("PRAGMA mmap_size=0; PRAGMA cache_size=-" + std::to_string(kMinCacheKiB), nullptr);
  }
  if (boundDepth_ == 0 || --boundDepth_ > 0) return 0;
  return exec(sqliteSizingPragmas(path_), nullptr);
}

std::string sqliteSizingPragmas(const std::string& dbPath) {
  long long cacheKiB = companyBytes(dbPath) / 1024;
  if (cacheKiB < kMinCacheKiB) cacheKiB = kMinCacheKiB;
  if (cacheKiB > kMaxCacheKiB) cacheKiB = kMaxCacheKiB;
  return "PRAGMA cache_size=-" + std::to_string(cacheKiB) + "; PRAGMA mmap_size=" + std::to_string(kMmapBytes);
}

}  // namespace db
