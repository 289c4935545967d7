// Tables at run time: the company database, per-thread record buffers (files), keys, the file
// operations of the runtime with its error codes, and transactions.
//
// Every operation sets the calling thread's error state (rt::errorCode(), rt::error()): 0 on
// success, otherwise the runtime's code and text:
//   2 File Not Found (table or database missing)   32 locked by another user (busy past the wait)
//   33 Record Not Available (end of file on next/previous; put/delete without a current row)
//   35 Record Not Found (get by key or position misses; the row read is gone)
//   37 File Not Open    40 Creates Duplicate Key    46 invalid key (index missing or unusable)
//   47 invalid file (damaged database)    52 File Already Open    56 transaction already active
//   89 Record Changed By Another Station (put/delete of a row changed since it was read)
//   90 file system error (rt::fileErrorCode()/rt::fileError() hold the system's code and text: 112
//      "No space left on device" for a full disk)   91 no transaction active
//    5 Access Denied (a write on a file opened read-only or to a read-only company; no permission)
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/backend.h"
#include "platform/db/dictionary.h"
#include "platform/rt/value.h"

namespace db {

class File;

// ---- the company database -----------------------------------------------------------------------

class Database {
 public:
  // Opens (with create: creating when missing) the database of a company data folder and brings
  // its schema up to the dictionary: missing tables, columns and keys are added, rows are kept.
  // A schema already as declared is only read (no write lock is taken). Refused: an empty (0-byte)
  // company.db, an SQLite file of another program, a damaged column-type record, a read-only
  // company whose schema would need changes. Null with the error set on failure.
  // A company on a server is signed on to as `signOn` says (none: as the current database is, when it
  // is that company, else libpq's defaults: openBackend); a sign-on the server refused is told by
  // lastSignOnRefusal().
  static std::shared_ptr<Database> open(std::string_view folder, const Dictionary& dictionary, bool create = true,
                                        const ServerSignOn* signOn = nullptr);
  // The database files open on when none is named (the signed-on company). Process-wide.
  static void setCurrent(std::shared_ptr<Database> db);
  static std::shared_ptr<Database> current();

  ~Database();
  const std::string& location() const;
  const Dictionary& dictionary() const;
  // The company can be read but not written by this user: every write fails with 5.
  bool readOnly() const;
  // The calling thread's connection (made on first use); null with the error set when the
  // database cannot be reached.
  Connection* connection();
  // Forgets the calling thread's connection (closes it).
  void disconnect();
  // Creates or upgrades one table (done for the whole dictionary at open).
  int syncTable(const TableDesc& t);

  // Locks of the store's server that end with this program's session with it (a process that dies
  // loses them at once): see Backend::sessionLocks(). False/0 with the error set when the server
  // cannot be asked. Without a server store nothing is held and sessionLockHeld answers not held.
  bool sessionLocks() const;
  bool holdSessionLock(std::int32_t key);
  void releaseSessionLock(std::int32_t key);
  // 1 another session holds the lock, 0 none does, -1 it cannot be told (error set).
  int sessionLockHeld(std::int32_t key);
  // A lock this program holds goes with its connection to the server (a restart, a network fault,
  // an idle limit): keeps it, making the connection again and taking it back when it was lost (see
  // Backend::keepSessionLock). 0 held (`retaken` true when it had been lost and was taken back since
  // the last answer: anything that relied on it may have been judged by others meanwhile); 32
  // another session holds it now; 90 the server cannot be reached; 35 this program does not hold it.
  // Without a server store: 0.
  int keepSessionLock(std::int32_t key, bool& retaken);
  // For tests: the session locks' connection ends and they are not taken back until this is called
  // with false, as when the network between program and server is cut; returns once the server has
  // let them go.
  void suspendSessionLocks(bool suspend);
  // The store's clock (Backend::storeClock): seconds since 1970 as the company's server counts them,
  // or this machine on the embedded store. False with the error set when the server cannot be asked.
  bool storeClock(long long& seconds);

  // Auto-numbers handed out but not yet added, so two threads priming at once get different ones.
  long long reserveAutoNumber(const TableDesc& t, int key, const std::string& group, long long stored);
  long long peekAutoNumber(const TableDesc& t, int key, const std::string& group, long long stored);

  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

 private:
  friend Backend& backendOf(Database& database);
  Database();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Checks the company database of a folder for damage without changing it: the database's own
// integrity check (with the collations its keys use) and the column-type records. False with the
// error set when it cannot be checked (missing, empty, not a company, no permission); otherwise
// true with the findings, {"ok"} when sound.
// A company on a server is signed on to as `signOn` says (none: as the current database is, when it is
// that company, else libpq's defaults: openBackend).
bool checkIntegrity(std::string_view folder, std::vector<std::string>& findings, const ServerSignOn* signOn = nullptr);

// Copies every table of the dictionary from the company in folder `from` to the one in `to`, each
// on either store (an SQLite file, or a server named by the folder's connection file), keeping the
// rows' stored order. The source is read in one transaction that only reads, so the copy is the
// company as it stood at one moment while other users go on working. The target must hold no rows;
// it is written in one transaction and the row count and the total of every number of each table are
// read back and compared before it commits, so a failure leaves it empty. A source on a server whose
// user may not read every field of every table (the server keeps pay from him) is refused (5, the first
// such field named), as the copy would not be the company. `summary` gets a line per
// table ("PREMP: 12 rows"); `progress`, when given, is told each table as its copy starts; `rows`,
// when given, gets the number of rows copied in all. A company on a server is signed on to as
// `fromSignOn` or `toSignOn` says (none: as openBackend says). False with the error set.
bool copyCompany(std::string_view from, std::string_view to, const Dictionary& dictionary, std::vector<std::string>& summary,
                 const std::function<void(const std::string&)>& progress = {}, long long* rows = nullptr,
                 const ServerSignOn* fromSignOn = nullptr, const ServerSignOn* toSignOn = nullptr);

// ---- keys ---------------------------------------------------------------------------------------

// A key of one buffer: `TE.KEYEMPLOYEEID`.
class Key {
 public:
  Key(File& file, const char* name);
  File& file() const { return *file_; }
  int index() const { return index_; }
  const KeyDesc& desc() const;
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

 private:
  File* file_;
  int index_;
};

// ---- files --------------------------------------------------------------------------------------

// Access modes of open(): the low nibble 0 read-only, 1 write-only, 2 read/write; the high nibble
// (sharing) is accepted and not enforced: the database lets every user read and write.
inline constexpr int kReadWriteDenyNone = 0x42;
inline constexpr int kReadOnly = 0x40;

// A record buffer with its table handle: one per table (or alias) and thread. Made by the
// CVN_TABLE buffer types; rarely used directly.
class File {
 public:
  File(const TableDesc& desc, void* record, const char* name, const char* prefix);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  const TableDesc& desc() const { return *desc_; }
  unsigned char* record() { return rec_; }
  const unsigned char* record() const { return rec_; }
  std::size_t recordSize() const { return desc_->recordSize; }
  const std::string& name() const { return name_; }      // "PREMP" or an alias name
  const std::string& prefix() const { return prefix_; }  // "PRE" or "PRE1"
  bool isOpen() const;
  Database* database() const;
  long long currentPosition() const;  // the position of the row last read or written; 0 = none

  // A field of this buffer as a live reference (for BIND, views and generic code); invalid when
  // the table has no such field. Arrays give their first element.
  rt::Ref fieldRef(std::string_view fieldName);
  rt::Ref fieldRef(int field, int element = 0);
  // Binds the buffer's prefix in the calling thread's evaluator ("TE:LastName" finds the field).
  void bind();

  struct State;
  State& state() { return *st_; }

 private:
  const TableDesc* desc_;
  unsigned char* rec_;
  std::string name_, prefix_;
  std::unique_ptr<State> st_;
};

// Opens on the current database (or the one given). 52 when already open on this buffer.
bool open(File& f, int accessMode = kReadWriteDenyNone);
bool open(File& f, const std::shared_ptr<Database>& db, int accessMode = kReadWriteDenyNone);
bool close(File& f);
// Opens those of the given tables that are not open yet and closes them again when it ends, so a
// piece of work can use its tables whether or not its caller opened them.
class OpenTables {
 public:
  explicit OpenTables(std::initializer_list<File*> files) {
    for (File* f : files)
      if (!f->isOpen() && open(*f)) opened_.push_back(f);
  }
  ~OpenTables() {
    for (File* f : opened_) close(*f);
  }
  OpenTables(const OpenTables&) = delete;
  OpenTables& operator=(const OpenTables&) = delete;

 private:
  std::vector<File*> opened_;
};
// Makes sure the table exists in the current database with its declaration (rows already there
// are kept; use empty() to remove them). The file must be closed.
bool create(File& f);

// Sequential positioning: stored order from the start; key order from the start; key order from
// the key's value in the buffer (all components, or the first `components`).
bool set(File& f);
bool set(const Key& k);
bool set(const Key& k, const Key& value);
bool set(const Key& k, int components);
// Stored order from a position (as position() gave it).
bool setPosition(File& f, long long position);
bool next(File& f);
bool previous(File& f);

// Reads the first row whose key equals the buffer's value (all components, or the first n).
bool get(const Key& k);
bool get(const Key& k, int components);
bool getPosition(File& f, long long position);
long long position(File& f);  // of the current row (0 when none)
// Where the buffer's row last read or written is in the store (0 and 0: none). Work that keeps rows
// it read (their records copied out) makes one the buffer's row again with holdRow, without reading
// it: the record put back in the buffer first, a put or del then acts on the row as it was read (89
// when another program changed it since, 35 when it is gone). For a row read whole.
struct RowPlace {
  long long position = 0, version = 0;
};
RowPlace rowPlace(File& f);
void holdRow(File& f, const RowPlace& place);

// While it lives, the calling thread reads f's database with bounded memory (Connection::boundReads):
// for a read of every row of a table that may be large, such as a list streamed to another program.
class BoundedReads {
 public:
  explicit BoundedReads(File& f);
  BoundedReads();  // the current database's (Database::current()), kept while it lives
  ~BoundedReads();
  BoundedReads(const BoundedReads&) = delete;
  BoundedReads& operator=(const BoundedReads&) = delete;

 private:
  void bound();
  std::shared_ptr<Database> kept_;
  Database* db_ = nullptr;
  Connection* conn_ = nullptr;
};

bool put(File& f);   // writes back the row last read
bool add(File& f);   // inserts the buffer as a new row
bool del(File& f);   // deletes the row last read
bool empty(File& f); // deletes every row of the table (the runtime's EMPTY)
// Whether adding (or putting) the buffer would duplicate key k (the runtime's DUPLICATE()).
bool duplicate(const Key& k);

// Clears the buffer: 0 strings blank and numbers 0; 1 highest values; -1 lowest values.
void clear(File& f, int highLow = 0);
long long records(File& f);
long long bytes(File& f);  // rows x record size
// A value that changes whenever a row of the table is added, changed or deleted, by any thread or
// program writing through this layer (every write draws the row a new version), worked out from
// the rows' count, positions and versions without reading their fields: what a caller worked out
// from the table still holds while the stamp is the same. False (error set) when it cannot be read.
bool changeStamp(File& f, std::uint64_t& stamp);

// Auto-numbers: prime fills the next number into the key's last component (within the group of
// the other components' buffer values) and holds it for this add; peek returns it only. When
// another program adds a row with the primed number first, add() takes the next free number under
// the write lock (the buffer shows it) rather than failing with 40.
bool primeAutoNumber(const Key& k);
long long peekAutoNumber(const Key& k);
// While one lives on the calling thread (work that adds many rows in one transaction, as a
// posting), primeAutoNumber asks the store for a key's highest stored number (within its group) only
// the first time, and counts on from the numbers this program handed out after: each table's next
// number is taken once. A number another program stored meanwhile (on a server) is moved past by
// add() as ever. Keys with a source of their own (below) ask it each time.
class AutoNumbersOnce {
 public:
  AutoNumbersOnce();
  ~AutoNumbersOnce();
  AutoNumbersOnce(const AutoNumbersOnce&) = delete;
  AutoNumbersOnce& operator=(const AutoNumbersOnce&) = delete;

 private:
  bool outer_;
};
// A key whose numbers are given out by a source of their own instead of from the table's highest
// (a register of numbers that never gives one out twice, to any program): primeAutoNumber asks the
// source for the number, handing it the highest stored (the source sets the error and answers false
// when it cannot give one), and add() never moves such a number on to another; a number taken
// meanwhile fails with 40. For every buffer on the table (aliases too), in every thread.
using AutoNumberSource = std::function<bool(const Key& key, long long highestStored, long long& number)>;
void setAutoNumberSource(std::string_view table, std::string_view key, AutoNumberSource source);
// Driver commands: "Recover=n" checks and repairs, "QUICKSCAN=on/off" is accepted.
bool send(File& f, std::string_view command);
bool build(File& f);  // rebuilds the keys

// ---- transactions -------------------------------------------------------------------------------

// The calling thread's transaction. begin() waits up to waitSeconds for other writers; when it
// cannot open it returns false with the error set (32 when another writer held the company all that
// time), and the caller must then write nothing: its writes would each be kept on their own.
// It stays open until commit() or rollback() on the same thread, whatever procedure calls them.
// A write that fails so that the database cannot keep the transaction (disk full, I/O error) rolls
// all of it back: later writes fail with that error and commit() reports it (rollback() ends it
// quietly). A commit that fails rolls everything back and ends the transaction; its result must be
// looked at before anything that relies on the changes is done. fw::BeginChanges and
// fw::CommitChanges (platform/framework/changes.h) do both and tell the user.
bool beginTransaction(std::initializer_list<File*> files, double waitSeconds);
bool beginTransaction(const std::vector<File*>& files, double waitSeconds);
bool commit();
bool rollback();
bool inTransaction();
// Right after beginTransaction, before the first write: the transaction may wait for a person (a
// prompt between its writes). On SQLite, whose write transaction locks the whole company, every wait
// of the thread for a person (rt::PersonWaits: a message, a window waiting for input) then sets its
// changes aside and lets the lock go, and the end of the wait writes them again (waiting as long as
// the begin did, at least 30 seconds): other programs sign on, read and write meanwhile, and a process killed during the
// wait leaves nothing of the transaction in the store. Reads during the wait see the store without
// them. When they cannot be written again (the wait ran out: 32; another user changed a row they
// touch: 89) the transaction has ended as after a failed write: nothing of it is kept, later writes
// fail with that reason and commit() reports it. On the server, which locks only the rows written,
// nothing changes. False with the error set when no transaction is open or it has written already.
bool letTransactionWaitForPerson();
// Levels of changes: what a form and the forms it opens write, kept by the form's OK and dropped by
// its Cancel, seen by no other program until the outermost one is kept.
//   openChangeLevel();   ... writes, windows, nested levels ...   keepChangeLevel() or dropChangeLevel()
// The thread's writes from the opening on belong to the level: the first of them begins the thread's
// transaction (one that waits for a person, letTransactionWaitForPerson), which the outermost level's
// keep commits and its drop rolls back; a nested level's keep leaves its changes to the level around
// it, its drop undoes them alone. Inside a level, beginTransaction, commit and rollback are a level of
// their own (work that is all or nothing inside the form: its begin waits for the company only when it
// begins the transaction; its commit keeps its changes for the form's OK). A level opened while a
// transaction of another kind is open is inert: its writes are that transaction's, and its keep and
// drop do nothing. keepChangeLevel answers false with the error set when the changes could not be
// kept (the outermost's commit failed, or the transaction had ended on a failure): nothing of them is
// kept. dropChangeLevel answers false when what was written before the level began could not be
// written again (the transaction has ended: nothing of it is kept).
void openChangeLevel();
bool keepChangeLevel();
bool dropChangeLevel();
// How many levels the thread has open.
int changeLevels();
// What goes with the innermost level outside the tables (a stored copy of an attached file): `kept`
// runs once its changes are stored (the outermost level kept), `dropped` once they are undone (this
// level or one around it dropped, or the commit failed); the other is forgotten. Without an open level
// (or inside an inert one) `kept` runs at once and `dropped` never.
void whenLevelEnds(std::function<void()> kept, std::function<void()> dropped = {});
// A count of the thread's writes (adds, puts, deletes, empties that were done), less those of levels
// dropped since: two counts differ when something was written between them that is still there.
long long writesSoFar();
// Who watches the calling thread's writes: each add, put and del that succeeded on this thread is told
// with its file, whose buffer holds the row (as written; a deleted row as it was last read). It may not
// read or write. Answers the watcher it replaces, to be put back when done; an empty one watches nothing.
using WriteWatcher = std::function<void(File& f)>;
WriteWatcher watchWrites(WriteWatcher w);
// Who this program writes for (a user's id): a program whose write waits in vain for the company's
// lock (SQLite, 32) is told who holds it ("the program of user ABC (process 4711)") and what to do.
void setWriterName(const std::string& who);
// Inside the thread's transaction: waits (no longer than the transaction's wait) for the lock named
// `key` and holds it until the transaction ends; two sessions taking the same lock never run the
// work between it and their commit at the same time. False with the error set (91 without a
// transaction, 32 when the wait ran out).
bool lockForTransaction(std::int32_t key);
// Inside the thread's transaction: takes the session lock named `key` (Database::holdSessionLock)
// until the transaction ends when no session holds it (`taken` true), without waiting (`taken`
// false: a session holds it). Meanwhile that session's program cannot take it back, so what the
// transaction finds about the session holds until it ends. Without a server store `taken` is true.
// False with the error set (91 without a transaction).
bool takeSessionLockForTransaction(std::int32_t key, bool& taken);

// Induced failures, for tests of what callers do when the store fails them: of any thread, the
// `count` begins (or commits) that follow the next `after` ones fail; a count of 0 stops them. A
// begin fails as when another program holds the company past the wait (32, nothing opened); a commit
// fails as on a full disk (90 with 112 "No space left on device"), everything of the transaction
// rolled back as a real failed commit does.
void induceBeginFailures(int count, int after = 0);
void induceCommitFailures(int count, int after = 0);
// The `count` reads of table `table` (its name, "PRES") that follow the next `after` ones fail as on
// a lost connection (90, "the connection to the company's server was lost"): keyed reads (get) and the
// store's reads of a walk (each batch a next or a view fetches); a count of 0 stops them.
void induceReadFailures(std::string_view table, int count, int after = 0);
// What a transaction that waits for a person may keep of its recorded changes in memory on SQLite
// before they go to its file of changes (2 MB; 0 gives the default back): for tests, which write a
// few rows.
void setChangesKeptInMemory(long long bytes);

}  // namespace db

// Per-thread buffers. In a header:  CVN_DECLARE_BUFFER(TESTEMP, TE)
// in one .cpp:                      CVN_DEFINE_BUFFER(TESTEMP, TE)
// an alias (second buffer on the same table):
//   CVN_DECLARE_BUFFER(TESTEMP, TE1)  and  CVN_DEFINE_ALIAS(TESTEMP, TESTEMPALIAS, TE1)
#define CVN_DECLARE_BUFFER(NAME, PREFIX) extern thread_local NAME##_Buffer PREFIX;
#define CVN_DEFINE_BUFFER(NAME, PREFIX) thread_local NAME##_Buffer PREFIX{#NAME, #PREFIX};
#define CVN_DEFINE_ALIAS(NAME, ALIAS, PREFIX) thread_local NAME##_Buffer PREFIX{#ALIAS, #PREFIX};
