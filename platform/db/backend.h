// The storage backend behind the table layer. Callers (files, views, transactions) speak only
// in records (the dictionary's byte layouts) and positions; a backend turns that into its own
// storage. SQLite is the embedded default; another backend (a shared server) implements the same
// two classes.
//
// Every function returns 0 or one of the runtime's error codes; when it returns an error it has
// already set the thread's error state (rt::setError) with the runtime's text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/dictionary.h"

namespace db {

struct AccessPlan;

// Who signs on to a company on its server (the embedded store takes none): the program's user,
// whose role is the company's role of that user (serverRoleName), or a role named outright (tools,
// tests); none: libpq's defaults (PGUSER, the system's user). The password is sent only when the
// server asks for one; none given, libpq's password file of the user's home is tried. Kept in memory
// only; its bytes are wiped when it goes.
struct ServerSignOn {
  std::string user;
  std::string role;
  std::string password;
  ServerSignOn() = default;
  ServerSignOn(std::string u, std::string r, std::string p) : user(std::move(u)), role(std::move(r)), password(std::move(p)) {}
  ServerSignOn(const ServerSignOn&) = default;
  ServerSignOn& operator=(const ServerSignOn&) = default;
  ~ServerSignOn();
};

// Why the last open of a server company on the calling thread was refused at sign-on: the server
// asks a password and none was given (PasswordWanted), refused the one given (WrongPassword: a role
// it does not know is refused so too where it asks passwords), does not know the role
// (UnknownRole), or the role may not sign on (NoSignOnRight). None: not refused at sign-on.
enum class SignOnRefusal { None, PasswordWanted, WrongPassword, UnknownRole, NoSignOnRight };
SignOnRefusal lastSignOnRefusal();

// A company on a server whose password was refused to one of its new connections (the user's password
// changed elsewhere, her role removed, since the program signed on) sends it no more: each further
// connection is refused at once, as the server refused it. `ask`, when set, is asked then (by one
// thread at a time; another meanwhile is refused at once) for the password the server now wants, with the role and the refusal in words: a password it
// gives is tried once and, taken, used by every connection from then on; false (no one to ask on this
// thread, or the person declined) keeps the refusal. Process-wide; an empty function removes it.
void setServerPasswordAsker(std::function<bool(const std::string& role, const std::string& refusal, std::string& password)> ask);

// The company's role on its server of the program's user `user`, for the database `database`
// ("acme_payroll" and "ANN": "acme_payroll.ann"); a database name too long to leave room for the
// user's part is shortened, keeping a hash of it, so two companies never share a role. A role of
// the company itself (its users, a right) is serverRoleName(database, "users") and so on.
std::string serverRoleName(const std::string& database, const std::string& user);
// The same for the company whose folder names its server (blank when it names none).
std::string serverRoleFor(const std::string& folder, const std::string& user);

// One term of a read order: a field, its direction, and whether text compares ignoring case.
struct OrderTerm {
  int field = -1;
  bool descending = false;
  bool nocase = false;
};

// A read order: the terms, then the row position ascending (which orders duplicates by arrival).
// No terms = stored order (the position alone).
struct Order {
  std::vector<OrderTerm> terms;
};

// lo <= field <= hi, the values taken from two records of the table's layout. Terms of
// alternative 0 hold for every row; terms numbered alike (> 0) hold together, and a row passes when
// one such alternative holds. Alternatives follow the terms of alternative 0, each one's terms together.
struct RangeTerm {
  int field = -1;
  bool nocase = false;
  const unsigned char* lo = nullptr;
  const unsigned char* hi = nullptr;
  int alternative = 0;
};

// Where a read continues. The first `terms` order terms take their values from `rec`.
//  - inclusive: rows whose first `terms` values equal rec's come first (a SET to a key value);
//  - otherwise the row at (rec's values, pos) itself is excluded and reading goes on after it.
struct Bound {
  const unsigned char* rec = nullptr;
  int terms = 0;
  long long pos = 0;
  bool inclusive = true;
};

// The change stamp of a table from its row count, highest position and two sums of its rows'
// versions (each taken modulo a prime below 2^32, so the sums never overflow): any insert or
// delete moves the count, any update changes a version, and a change leaves both sums as they
// were only by a chance of about 2^-64. Both stores read the four figures with one query.
inline std::uint64_t mixChangeStamp(long long rows, long long highest, long long sumLow, long long sumHigh) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (long long v : {rows, highest, sumLow, sumHigh}) {
    h ^= static_cast<std::uint64_t>(v);
    h *= 0x100000001b3ULL;
    h ^= h >> 29;
  }
  return h;
}
// The query's figures after "SELECT " (the table's name follows " FROM ").
inline constexpr const char* kChangeStampFigures =
    "count(*), coalesce(max(_pos), 0), coalesce(sum(_ver % 4294967291), 0), coalesce(sum((_ver >> 32) % 4294967291), 0)";

// Rows read in one go: `count` records of `recordSize` bytes with their positions and versions.
struct RowBatch {
  std::size_t recordSize = 0;
  std::vector<unsigned char> data;
  std::vector<long long> pos, version;
  int count = 0;
  // A store that reads some fields only may keep here that rows [0, clearedRows) hold the cleared
  // record outside `clearedColumns`, so the next such read writes those fields alone.
  std::vector<int> clearedColumns;
  int clearedRows = 0;
  // A read that walks an index of its own (a text index) keeps here, for each row, a record holding
  // that index entry's values of the order's fields: the read goes on from those and the row's
  // position, never from the row's values, so it moves on even past a row that no longer agrees
  // with its entry.
  std::vector<unsigned char> places;
  bool hasPlaces = false;
  void reset(std::size_t recSize, int capacity) {
    recordSize = recSize;
    hasPlaces = false;
    if (data.size() < recSize * static_cast<std::size_t>(capacity)) data.resize(recSize * static_cast<std::size_t>(capacity));
    if (pos.size() < static_cast<std::size_t>(capacity)) {
      pos.resize(static_cast<std::size_t>(capacity));
      version.resize(static_cast<std::size_t>(capacity));
    }
    count = 0;
  }
  unsigned char* row(int i) { return data.data() + recordSize * static_cast<std::size_t>(i); }
  const unsigned char* row(int i) const { return data.data() + recordSize * static_cast<std::size_t>(i); }
  // Where row i lies in the read's order: its entry's values when the read keeps them, else its own.
  const unsigned char* place(int i) const {
    return hasPlaces ? places.data() + recordSize * static_cast<std::size_t>(i) : row(i);
  }
  unsigned char* placeSlot(int i) { return places.data() + recordSize * static_cast<std::size_t>(i); }
  void keepPlaces(int capacity) {
    if (places.size() < recordSize * static_cast<std::size_t>(capacity)) places.resize(recordSize * static_cast<std::size_t>(capacity));
    hasPlaces = true;
  }
};

// A connection of one thread.
class Connection {
 public:
  virtual ~Connection() = default;

  // Schema.
  virtual int tableExists(const TableDesc& t, bool& exists) = 0;
  // Creates the table or adds what the declaration has and the store lacks (columns, keys).
  virtual int syncTable(const TableDesc& t) = 0;
  // Whether every table of d is already as declared (read only: takes no write lock).
  virtual int schemaCurrent(const Dictionary& d, bool& current) = 0;
  // Checks that the table's keys are all present and usable (46 when not).
  virtual int checkKeys(const TableDesc& t) = 0;
  // What an open asks: whether the table is there and, when it is, whether its keys are all present
  // and usable, as checkKeys says (46 when not). A store may answer both in one question.
  virtual int tableReady(const TableDesc& t, bool& exists) {
    if (int e = tableExists(t, exists)) return e;
    return exists ? checkKeys(t) : 0;
  }
  virtual int rebuildKeys(const TableDesc& t) = 0;
  // Checks the table's storage; repairs what can be repaired from the rows (the keys).
  virtual int recover(const TableDesc& t) = 0;

  // Reading. `columns` names the fields to read (null: every field); the other fields of a row read
  // so hold their cleared state. A store may read every field all the same.
  virtual int fetch(const TableDesc& t, const Order& order, const std::vector<RangeTerm>& ranges, const Bound* from,
                    bool backward, int limit, RowBatch& out, const std::vector<int>* columns) = 0;
  // The same read in the order of a key with TEXT fields (order = the key's components), of the rows
  // whose text index holds every one of `grams` (at least one; see text_index.h): a walk of the first
  // gram's entries in the key's order, the others tested by position. The ranges name key components.
  // An entry whose row is gone or holds other key values than the entry is a miss; `from` is an
  // entry's place, and the batch keeps each row's entry values (RowBatch::places) to go on from.
  virtual int fetchByText(const TableDesc& t, int key, const std::vector<std::int64_t>& grams, const Order& order,
                          const std::vector<RangeTerm>& ranges, const Bound* from, bool backward, int limit,
                          RowBatch& out, const std::vector<int>* columns) = 0;
  // Puts the rarest of the grams first (counting no more than kGramCountCap entries of each).
  virtual int rankGrams(const TableDesc& t, int key, std::vector<std::int64_t>& grams) = 0;
  // The first row in key order whose first `terms` key components equal rec's; 35 when none.
  virtual int getByKey(const TableDesc& t, int key, int terms, const unsigned char* rec, unsigned char* out,
                       long long& pos, long long& version) = 0;
  virtual int getByPosition(const TableDesc& t, long long pos, unsigned char* out, long long& version) = 0;
  // Whether another row than `exceptPos` has rec's values in all components of key.
  virtual int keyTaken(const TableDesc& t, int key, const unsigned char* rec, long long exceptPos, bool& taken) = 0;
  virtual int count(const TableDesc& t, long long& n) = 0;
  // A value that changes with every insert, update and delete of the table's rows (see changeStamp).
  virtual int changeStamp(const TableDesc& t, std::uint64_t& stamp) = 0;
  // The highest value of the key's last component among rows whose other components equal rec's.
  virtual int maxOfLast(const TableDesc& t, int key, const unsigned char* rec, long long& max) = 0;

  // The most rows, and bytes of rows, a sequential read asks for at a time once it has grown: a
  // server's round trip costs more than a statement of the embedded store, so it asks for more.
  virtual int readAheadRows() const { return 256; }
  virtual int readAheadBytes() const { return 256 * 1024; }
  // How many times the batch grows from one read to the next on its way there.
  virtual int readAheadGrowth() const { return 2; }

  // While on (calls nest), reads hold a bounded part of the store in memory however many rows they
  // pass: a small page cache and no memory map on the embedded store, so that reading every row of a
  // large table (a stream to a file or another program) does not bring the whole file into the
  // process. Off puts the connection's own sizing back. A store that keeps no pages ignores it.
  virtual int boundReads(bool on) {
    (void)on;
    return 0;
  }

  // Writing. pos = 0 on insert takes the next free position.
  virtual int insert(const TableDesc& t, const unsigned char* rec, long long& pos, long long& version) = 0;
  // 89 when the row's version is no longer `version`, 35 when the row is gone. `asRead`, when given,
  // is the row as the thread read it (kept for the tables restricted() names): what the connection's
  // role may not change is left out of the write, and refused (5) where the row changes it.
  virtual int update(const TableDesc& t, long long pos, long long version, const unsigned char* rec,
                     long long& newVersion, const unsigned char* asRead) = 0;
  virtual int remove(const TableDesc& t, long long pos, long long version) = 0;
  virtual int removeAll(const TableDesc& t) = 0;

  // Transactions: begin waits up to waitSeconds for other writers. A write that fails so that the
  // store cannot keep the transaction (disk full, I/O error) ends it: everything of it is rolled
  // back, later writes fail with that error until commit (which reports it) or rollback ends it.
  virtual int begin(double waitSeconds) = 0;
  // A transaction that only reads: every read until rollback() sees the store as it stood at the
  // first one, while other users go on writing (a copy of the whole company that is one state of it).
  // It takes no lock and makes no writer wait; nothing is written inside it.
  virtual int beginReading() = 0;
  virtual int commit() = 0;
  virtual int rollback() = 0;
  virtual bool inTransaction() const = 0;
  // A transaction that may wait for a person in its middle (a prompt between its writes) says so
  // right after it begins, before it writes. A store whose transaction locks the whole company for
  // writers (SQLite) then records its changes, so that setAside() can take them out of the store and
  // let the lock go while the person is asked, and takeBack() write them again under a new lock; the
  // transaction stays open meanwhile for its thread (what it reads then is the store without them).
  // A store that locks only the rows written does nothing. takeBack() that cannot take the lock within
  // `waitSeconds` (32), or finds a row the changes touch changed by another user meanwhile (89), ends
  // the transaction as a failed write does: nothing of it is kept, and commit() reports why.
  virtual int letWaitForPerson() { return 0; }
  // After letWaitForPerson, for a transaction that holds nothing it must keep from other programs
  // between its writes (the levels of a form): while it has no changes, the end of a wait does not
  // take the company's lock again; its next write does.
  virtual void lockOnlyWhileChanged() {}
  virtual int setAside() { return 0; }
  virtual int takeBack(double waitSeconds) {
    (void)waitSeconds;
    return 0;
  }
  // Levels inside an open transaction that may wait for a person (the rows a form and the forms it
  // opens write, which the form's OK keeps and its Cancel drops): markLevel begins one; keepLevel ends
  // the innermost one, its changes staying with the level around it (or the transaction); dropLevel
  // ends it with its changes undone, what was written before it began kept (a store that must take its
  // lock again for that waits up to `waitSeconds`, and ends the transaction, as takeBack does, when it
  // cannot). Levels end with their transaction. 0 or the error set.
  virtual int markLevel() { return noLevels(); }
  virtual int keepLevel() { return noLevels(); }
  virtual int dropLevel(double waitSeconds) {
    (void)waitSeconds;
    return noLevels();
  }
  // Inside the open transaction: waits (no longer than the transaction's wait) until no other
  // transaction holds the lock named `key`, then holds it until this transaction ends, so that work
  // which reads and then writes (a claim of the posting marks) never interleaves with the same work of
  // another session. The embedded store's write transactions already exclude each other.
  virtual int lockForTransaction(std::int32_t key) {
    (void)key;
    return 0;
  }
  // ---- a server's roles (server_access.h); the embedded store does nothing and answers 0 ----
  // Whether the connection's role may not read, or may not change, some field of t: its reads then
  // give those it may not read cleared, and update() is handed the row as read.
  virtual bool restricted(const TableDesc& t) {
    (void)t;
    return false;
  }
  // Whether the connection's role may read the field (numbered in t) at all.
  virtual bool mayRead(const TableDesc& t, int field) {
    (void)t, (void)field;
    return true;
  }
  virtual int ownsCompany(bool& owner) {
    owner = true;
    return 0;
  }
  virtual int applyAccess(const AccessPlan& plan) {
    (void)plan;
    return 0;
  }
  virtual int setUserRole(const std::string& user, const std::string& password, const std::vector<std::string>& rights) {
    (void)user, (void)password, (void)rights;
    return 0;
  }
  virtual int endUserRole(const std::string& user) {
    (void)user;
    return 0;
  }
  virtual int setOwnPassword(const std::string& password) {
    (void)password;
    return 0;
  }
  virtual int passwordIs(const std::string& password, bool& right) {
    (void)password;
    right = true;
    return 0;
  }
  virtual std::string roleOf(const std::string& user) const {
    (void)user;
    return {};
  }

  // Inside the open transaction: takes the session lock named `key` (Backend::holdSessionLock) for
  // the rest of the transaction when no session holds it (`taken` true), without waiting; `taken`
  // false when a session holds it. While the transaction holds it, the session's program cannot take
  // it back. A store without session locks holds nothing and answers taken.
  virtual int takeSessionLockForTransaction(std::int32_t key, bool& taken) {
    (void)key;
    taken = true;
    return 0;
  }

 protected:
  static int noLevels();
};

// A store (one company's data); makes the connections of the threads.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::unique_ptr<Connection> connect() = 0;
  virtual const std::string& location() const = 0;
  // The company can be read but not written by this user (file or folder not writable).
  virtual bool readOnly() const { return false; }

  // Locks that last as long as this program's session with the store's server: a program that ends,
  // however it ends, loses them with its session. Only a server store has them (sessionLocks());
  // elsewhere the calls answer 0 and hold nothing. `held` answers whether another session holds the
  // lock named `key` (a lock this backend holds itself counts as held).
  virtual bool sessionLocks() const { return false; }
  virtual int holdSessionLock(std::int32_t key) {
    (void)key;
    return 0;
  }
  virtual int releaseSessionLock(std::int32_t key) {
    (void)key;
    return 0;
  }
  virtual int sessionLockHeld(std::int32_t key, bool& held) {
    (void)key;
    held = false;
    return 0;
  }
  // A lock this program holds (holdSessionLock) goes with its connection to the server (a server
  // restarted, a network fault, an idle connection ended by the server), and is not kept by anyone
  // meanwhile. This looks at that connection (without a round trip when nothing came from the
  // server) and, when it was lost, makes it again and takes back the locks lost with it. 0 when the
  // lock `key` is held, with `retaken` true when it had been lost and was taken back since this was
  // last answered for it; 32 when another session holds it now; 90 when the server cannot be reached;
  // 35 when this program does not hold it.
  virtual int keepSessionLock(std::int32_t key, bool& retaken) {
    (void)key;
    retaken = false;
    return 0;
  }
  // For tests: ends the connection of the session locks (the server lets them go) and keeps them
  // from being taken back until called with false, as a network fault between program and server.
  virtual void suspendSessionLocks(bool suspend) { (void)suspend; }
  // The store's clock in whole seconds since 1970: the server's on a server store (every program of
  // the company reads the same clock, whatever its machine's says), this machine's otherwise.
  virtual int storeClock(long long& seconds);
};

// The SQLite backend over "<folder>/company.db". Returns null with the error set when the
// database cannot be opened (2 missing and not to be created, 5 no permission, 32 locked, 47 damaged,
// empty (0 bytes) or not a company's, 90 other). A company this user cannot write opens read-only.
std::unique_ptr<Backend> openSqliteBackend(const std::string& folder, bool create);

// The page cache and memory-map settings (SQL text) every connection to the SQLite database at
// `dbPath` gets, sized to the database and its log as they are now.
std::string sqliteSizingPragmas(const std::string& dbPath);

// The file of a company folder that names the company's server ("server", "port", "database" lines)
// instead of holding its data; it never holds a role or a password.
inline constexpr const char* kServerFileName = "company.server";

// The PostgreSQL backend over the database the folder's connection file names. Null with the error
// set: 2 no connection file or no such database, 5 sign-on refused (wrong or missing password, a
// password in the connection file), 47 a database holding another program's tables, 90 the server
// cannot be reached (its text in rt::fileError()). Without `signOn`, the current database's sign-on
// when it is the same company (openBackend).
std::unique_ptr<Backend> openPostgresBackend(const std::string& folder, bool create, const ServerSignOn* signOn = nullptr);

// The check of a server company (the folder holds its connection file): every recorded key index
// is present and every column-type record reads as a type. False with the error set when it cannot
// be checked; otherwise true with the findings, {"ok"} when sound.
bool checkServerIntegrity(const std::string& folder, std::vector<std::string>& findings, const ServerSignOn* signOn = nullptr);

// Which store a company folder holds: server true when it has a connection file. A folder holding
// both a connection file and company.db is refused (47, naming both): which company is meant cannot
// be told. 0 or the error set.
int folderStore(const std::string& folder, bool& server);

// Whichever store the folder holds: its server when it has a connection file, else its SQLite file
// (refused as folderStore refuses). A server company opened without `signOn` while the same company is
// the current database (Database::current) signs on as the current one did: the same role, with its
// password as it is now (a check, a copy or a backup of the signed-on company connects as its clerk,
// never as the system's user); another company with libpq's defaults.
std::unique_ptr<Backend> openBackend(const std::string& folder, bool create, const ServerSignOn* signOn = nullptr);

class Database;
// The backend of an open database (for the table layer's own code).
Backend& backendOf(Database& database);

}  // namespace db
