#include "platform/db/file.h"

#include <atomic>
#include <cerrno>
#include <cfloat>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/db/file_state.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/person_wait.h"
#include "platform/rt/strings.h"

namespace db {

// ---- Database -----------------------------------------------------------------------------------

struct Database::Impl {
  std::unique_ptr<Backend> backend;
  Dictionary dictionary;
  std::uint64_t id = 0;
  std::mutex mutex;
  std::set<const TableDesc*> synced;
  std::map<std::tuple<std::string, int, std::string>, long long> reserved;
};

namespace {

std::atomic<std::uint64_t> g_nextDatabaseId{1};
std::mutex g_currentMutex;
std::shared_ptr<Database> g_current;

// Cleared when the thread ends. A buffer left open at thread end may hold the last reference to a
// database and be destroyed after this map: t_connectionsAlive (trivially destructible) says so.
thread_local bool t_connectionsAlive = false;
struct ThreadConnections {
  std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> byDatabase;
  ThreadConnections() { t_connectionsAlive = true; }
  ~ThreadConnections() {
    byDatabase.clear();
    t_connectionsAlive = false;
  }
};
thread_local ThreadConnections t_connections;

// Writes of this thread, per table, so buffered reads never serve rows older than this thread's
// own writes.
thread_local std::unordered_map<std::string, std::uint64_t> t_tableStamps;
thread_local std::uint64_t t_epoch = 0;

// The database whose transaction this thread holds.
thread_local std::shared_ptr<Database> t_transactionDb;

// How long an add waits for the write lock when it must take the next auto-number.
constexpr double kDefaultAutoNumberWait = 5;

}  // namespace

std::uint64_t* tableStampFor(const TableDesc& t) { return &t_tableStamps[t.name]; }

void keepAsRead(File& f) {
  File::State& s = f.state();
  if (s.keepsAsRead) s.asRead.assign(f.record(), f.record() + f.recordSize());
}
std::uint64_t threadEpoch() { return t_epoch; }
void bumpEpoch() { ++t_epoch; }

Database::Database() : impl_(std::make_unique<Impl>()) {}

Database::~Database() { disconnect(); }

std::shared_ptr<Database> Database::open(std::string_view folder, const Dictionary& dictionary, bool create,
                                         const ServerSignOn* signOn) {
  auto backend = openBackend(std::string(folder), create, signOn);
  if (!backend) return nullptr;
  std::shared_ptr<Database> db(new Database());
  db->impl_->backend = std::move(backend);
  db->impl_->dictionary = dictionary;
  db->impl_->id = g_nextDatabaseId++;
  Connection* c = db->connection();
  if (!c) return nullptr;
  // Most opens find the schema as declared: that is read without the write lock, so a report or a
  // second user opens while another program writes.
  bool current = false;
  if (c->schemaCurrent(dictionary, current) != 0) return nullptr;
  if (!current) {
    if (db->readOnly()) {
      rt::setError(rt::err::AccessDenied,
                   rt::errorTextFor(rt::err::AccessDenied) +
                       " (the company is read-only and its tables need to be brought up to this version of the "
                       "program; open it once where it can be written)",
                   db->location());
      return nullptr;
    }
    // The whole dictionary in one transaction: either the schema is brought up to date or nothing changes.
    if (c->begin(30) != 0) return nullptr;
    for (const TableDesc* t : dictionary) {
      if (c->syncTable(*t) != 0) {
        rt::ErrorState e = rt::saveError();
        c->rollback();
        rt::restoreError(e);
        return nullptr;
      }
    }
    if (c->commit() != 0) return nullptr;
  }
  {
    std::lock_guard<std::mutex> lock(db->impl_->mutex);
    for (const TableDesc* t : dictionary) db->impl_->synced.insert(t);
  }
  rt::clearError();
  return db;
}

void Database::setCurrent(std::shared_ptr<Database> db) {
  std::lock_guard<std::mutex> lock(g_currentMutex);
  g_current = std::move(db);
}

std::shared_ptr<Database> Database::current() {
  std::lock_guard<std::mutex> lock(g_currentMutex);
  return g_current;
}

const std::string& Database::location() const { return impl_->backend->location(); }
Backend& backendOf(Database& database) { return *database.impl_->backend; }
const Dictionary& Database::dictionary() const { return impl_->dictionary; }
bool Database::readOnly() const { return impl_->backend->readOnly(); }

Connection* Database::connection() {
  auto& map = t_connections.byDatabase;
  auto it = map.find(impl_->id);
  if (it != map.end()) return it->second.get();
  std::unique_ptr<Connection> c = impl_->backend->connect();
  if (!c) return nullptr;
  return map.emplace(impl_->id, std::move(c)).first->second.get();
}

void Database::disconnect() {
  if (t_connectionsAlive) t_connections.byDatabase.erase(impl_->id);
}

int Database::syncTable(const TableDesc& t) {
  Connection* c = connection();
  if (!c) return rt::errorCode();
  if (int e = c->syncTable(t)) return e;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->synced.insert(&t);
  return 0;
}

bool Database::sessionLocks() const { return impl_->backend->sessionLocks(); }

bool Database::holdSessionLock(std::int32_t key) {
  rt::clearError();
  return impl_->backend->holdSessionLock(key) == 0;
}

void Database::releaseSessionLock(std::int32_t key) {
  rt::ErrorState e = rt::saveError();
  impl_->backend->releaseSessionLock(key);
  rt::restoreError(e);
}

int Database::sessionLockHeld(std::int32_t key) {
  bool held = false;
  if (impl_->backend->sessionLockHeld(key, held) != 0) return -1;
  return held ? 1 : 0;
}

int Database::keepSessionLock(std::int32_t key, bool& retaken) {
  rt::clearError();
  return impl_->backend->keepSessionLock(key, retaken);
}

void Database::suspendSessionLocks(bool suspend) { impl_->backend->suspendSessionLocks(suspend); }

bool Database::storeClock(long long& seconds) {
  rt::clearError();
  return impl_->backend->storeClock(seconds) == 0;
}

int Connection::noLevels() {
  rt::setError(rt::err::NoLogoutActive, "The transaction does not keep levels (it does not wait for a person)");
  return rt::err::NoLogoutActive;
}

int Backend::storeClock(long long& seconds) {
  seconds = static_cast<long long>(std::time(nullptr));
  return 0;
}

long long Database::reserveAutoNumber(const TableDesc& t, int key, const std::string& group, long long stored) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  long long& last = impl_->reserved[{t.name, key, group}];
  long long next = (stored > last ? stored : last) + 1;
  last = next;
  return next;
}

long long Database::peekAutoNumber(const TableDesc& t, int key, const std::string& group, long long stored) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  auto it = impl_->reserved.find({t.name, key, group});
  long long last = it == impl_->reserved.end() ? 0 : it->second;
  return (stored > last ? stored : last) + 1;
}

// ---- Key and File -------------------------------------------------------------------------------

Key::Key(File& file, const char* name) : file_(&file), index_(file.desc().findKey(name)) {}

const KeyDesc& Key::desc() const { return file_->desc().keys[static_cast<std::size_t>(index_)]; }

File::File(const TableDesc& desc, void* record, const char* name, const char* prefix)
    : desc_(&desc), rec_(static_cast<unsigned char*>(record)), name_(name), prefix_(prefix), st_(std::make_unique<State>()) {
  desc_->clearRecord(rec_);
}

File::~File() = default;

bool File::isOpen() const { return st_->open; }
Database* File::database() const { return st_->db.get(); }
long long File::currentPosition() const { return st_->curPos; }

rt::Ref fieldRefAt(const TableDesc& t, unsigned char* rec, int field, int element) {
  if (field < 0 || field >= static_cast<int>(t.fields.size())) return rt::Ref();
  const FieldDesc& f = t.fields[static_cast<std::size_t>(field)];
  int count = (f.dim1 ? f.dim1 : 1) * (f.dim2 ? f.dim2 : 1);
  if (element < 0 || element >= count) return rt::Ref();
  unsigned char* p = rec + f.offset + static_cast<std::size_t>(element) * f.size;
  using S = rt::Ref::Storage;
  switch (f.type) {
    case FieldType::Byte: return rt::Ref::raw(p, S::Byte);
    case FieldType::Short: return rt::Ref::raw(p, S::Short);
    case FieldType::UShort: return rt::Ref::raw(p, S::UShort);
    case FieldType::Long: return rt::Ref::raw(p, S::Long);
    case FieldType::ULong: return rt::Ref::raw(p, S::ULong);
    case FieldType::Real: return rt::Ref::raw(p, S::Real);
    case FieldType::Decimal: return rt::Ref::raw(p, S::Packed, f.digits, f.places);
    case FieldType::String:
    case FieldType::Filler: return rt::Ref::raw(p, S::Fixed, static_cast<int>(f.size));
    case FieldType::Date: return rt::Ref::raw(p, S::Date);
    case FieldType::Time: return rt::Ref::raw(p, S::Time);
    case FieldType::CString: {
      std::size_t n = f.size;
      char* c = reinterpret_cast<char*>(p);
      return rt::Ref::closure([c, n] { return rt::Value(std::string(c, ::strnlen(c, n))); },
                              [c, n](const rt::Value& v) {
                                std::string s = v.toString();
                                std::size_t k = s.size() < n - 1 ? s.size() : n - 1;
                                std::memcpy(c, s.data(), k);
                                std::memset(c + k, 0, n - k);
                                return true;
                              });
    }
  }
  return rt::Ref();
}

rt::Ref File::fieldRef(std::string_view fieldName) { return fieldRefAt(*desc_, rec_, desc_->findField(fieldName), 0); }
rt::Ref File::fieldRef(int field, int element) { return fieldRefAt(*desc_, rec_, field, element); }

void File::bind() {
  File* self = this;
  rt::bindPrefix(prefix_, [self](std::string_view field) { return self->fieldRef(field); });
}

// ---- operations ---------------------------------------------------------------------------------

namespace {

bool ok() {
  rt::clearError();
  return true;
}

bool failWith(int code, const File& f) {
  rt::setError(code, rt::errorTextFor(code), f.name());
  return false;
}

bool requireOpen(File& f) {
  if (f.isOpen()) return true;
  return failWith(rt::err::FileNotOpen, f);
}

bool requireWritable(File& f) {
  if (!requireOpen(f)) return false;
  if ((f.state().mode & 0x0F) == 0) return failWith(rt::err::AccessDenied, f);
  return true;
}

Connection* conn(File& f) { return f.state().db->connection(); }

void invalidateOwnReads(File& f) { ++*f.state().tableStamp; }

// Before a write: the first write of the thread's levels begins their transaction (below).
bool levelWrite(File& f);
// The thread's writes that are still there (writesSoFar).
thread_local long long t_writes = 0;
thread_local WriteWatcher t_watcher;

}  // namespace

bool open(File& f, int accessMode) { return open(f, Database::current(), accessMode); }

bool open(File& f, const std::shared_ptr<Database>& db, int accessMode) {
  File::State& s = f.state();
  if (s.open) return failWith(rt::err::FileAlreadyOpen, f);
  if (!db) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)", f.name());
    return false;
  }
  Connection* c = db->connection();
  if (!c) return false;
  bool exists = false;
  if (c->tableReady(f.desc(), exists) != 0) return false;
  if (!exists) return failWith(rt::err::FileNotFound, f);
  s.db = db;
  s.open = true;
  s.mode = accessMode;
  s.tableStamp = tableStampFor(f.desc());
  s.keepsAsRead = c->restricted(f.desc());
  s.asRead.clear();
  s.resetSequence();
  s.curPos = s.curVer = 0;
  return ok();
}

bool close(File& f) {
  File::State& s = f.state();
  if (!s.open) return failWith(rt::err::FileNotOpen, f);
  s.open = false;
  s.db.reset();
  s.resetSequence();
  s.curPos = s.curVer = 0;
  return ok();
}

bool create(File& f) {
  File::State& s = f.state();
  if (s.open) return failWith(rt::err::FileAlreadyOpen, f);
  std::shared_ptr<Database> db = Database::current();
  if (!db) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)", f.name());
    return false;
  }
  if (db->syncTable(f.desc()) != 0) return false;
  return ok();
}

// Cursor ---------------------------------------------------------------------------------------------

void Cursor::configure(File& f, Order order, std::vector<RangeTerm> ranges) {
  file_ = &f;
  order_ = std::move(order);
  ranges_ = std::move(ranges);
  restart();
}

void Cursor::setText(int key, std::vector<std::int64_t> grams) {
  textKey_ = grams.empty() ? -1 : key;
  grams_ = textKey_ < 0 ? std::vector<std::int64_t>() : std::move(grams);
  gramsRanked_ = false;
  restart();
}

void Cursor::restart() {
  pivot_ = false;
  endedBackward_ = -1;
  haveBound_ = false;
  valid_ = false;
  delivered_ = -1;
  chunk_ = 4;
  shortRead_ = false;
}

void Cursor::startAt(const unsigned char* rec, int terms, long long pos, bool inclusive) {
  restart();
  boundRec_.assign(rec, rec + file_->recordSize());
  bound_ = Bound{nullptr, terms, pos, inclusive};
  haveBound_ = true;
}

void Cursor::startAtRow(const unsigned char* rec, long long pos) {
  startAt(rec, static_cast<int>(order_.terms.size()), pos, false);
  pivot_ = true;
  pivotPos_ = pos;
}

static bool readFailureInduced(const File& f);

int Cursor::step(bool backward) {
  File::State& s = file_->state();
  bool written = valid_ && (stamp_ != *s.tableStamp || epoch_ != threadEpoch());
  if (written && aheadSurvivesOwnWrite()) {
    stamp_ = *s.tableStamp;
    written = false;
  }
  bool fresh = valid_ && backward_ == backward && !written;
  if (!(fresh && delivered_ + 1 < batch_.count)) {
    if (valid_ && delivered_ >= 0) {
      // Continue after the row last delivered (after its entry, in a walk of an index of its own).
      boundRec_.assign(batch_.place(delivered_), batch_.place(delivered_) + file_->recordSize());
      bound_ = Bound{nullptr, static_cast<int>(order_.terms.size()), batch_.pos[static_cast<std::size_t>(delivered_)], false};
      haveBound_ = true;
      pivot_ = false;
    } else if (pivot_) {
      bound_.pos = backward ? pivotPos_ + 1 : pivotPos_ - 1;
    } else if (endedBackward_ != -1 && endedBackward_ != static_cast<int>(backward)) {
      // Turning round at the end: the row last read comes first again.
      bound_.pos += backward ? 1 : -1;
    }
    endedBackward_ = -1;
    bound_.rec = boundRec_.data();
    if (fresh && shortRead_) {
      // every row the last read found is delivered and it found fewer than it asked for: the end,
      // without asking the store again (as the read that would have come back empty leaves it)
      valid_ = false;
      if (haveBound_ && !bound_.inclusive && !pivot_) endedBackward_ = backward ? 1 : 0;
      return rt::err::RecordNotAvailable;
    }
    Connection* c = s.db->connection();
    if (!c) return rt::errorCode();
    bound_.rec = boundRec_.data();
    // The batch grows while rows are only read (twice as many each read on the embedded store,
    // four times on the server, where each read is a round trip; up to the store's rows and bytes:
    // 256 rows and about 256 KB of them on the embedded store, 1,024 and about 1 MB on the
    // server). A write by this thread in between drops what was read ahead, so a loop that writes
    // as it reads (next, put, next ...) reads ahead only a few rows each time: growing there would
    // read and drop hundreds of rows per row.
    if (written) chunk_ = 4;
    int cap = static_cast<int>(c->readAheadBytes() / static_cast<long>(file_->recordSize()));
    if (cap > c->readAheadRows()) cap = c->readAheadRows();
    if (cap < 4) cap = 4;
    if (readAhead_ > 0 && !haveBound_ && !written) chunk_ = std::min(readAhead_, cap);
    int limit = chunk_;
    if (!written && chunk_ < cap) chunk_ = chunk_ * c->readAheadGrowth() > cap ? cap : chunk_ * c->readAheadGrowth();
    if (textKey_ >= 0 && !gramsRanked_) {
      // The walk goes through the rows holding the rarest gram; the others are tested by position.
      if (int e = c->rankGrams(file_->desc(), textKey_, grams_)) {
        valid_ = false;
        return e;
      }
      gramsRanked_ = true;
    }
    const Bound* from = haveBound_ ? &bound_ : nullptr;
    const std::vector<int>* columns = columns_.empty() ? nullptr : &columns_;
    if (readFailureInduced(*file_)) {
      valid_ = false;
      return rt::errorCode();
    }
    if (int e = textKey_ >= 0 ? c->fetchByText(file_->desc(), textKey_, grams_, order_, ranges_, from, backward, limit, batch_, columns)
                              : c->fetch(file_->desc(), order_, ranges_, from, backward, limit, batch_, columns)) {
      valid_ = false;
      return e;
    }
    valid_ = true;
    backward_ = backward;
    shortRead_ = readAhead_ > 0 && batch_.count < limit;
    stamp_ = *s.tableStamp;
    epoch_ = threadEpoch();
    delivered_ = -1;
    if (batch_.count == 0) {
      valid_ = false;
      if (haveBound_ && !bound_.inclusive && !pivot_) endedBackward_ = backward ? 1 : 0;
      return rt::err::RecordNotAvailable;
    }
  }
  ++delivered_;
  std::memcpy(file_->record(), batch_.row(delivered_), file_->recordSize());
  s.curPos = batch_.pos[static_cast<std::size_t>(delivered_)];
  s.curVer = batch_.version[static_cast<std::size_t>(delivered_)];
  s.partRow = !columns_.empty();
  keepAsRead(*file_);
  return 0;
}

bool Cursor::aheadSurvivesOwnWrite() const {
  const File::State& s = file_->state();
  if (epoch_ != threadEpoch() || stamp_ + 1 != *s.tableStamp || s.writtenStamp != *s.tableStamp) return false;
  if (delivered_ < 0 || delivered_ >= batch_.count || batch_.pos[static_cast<std::size_t>(delivered_)] != s.writtenPos)
    return false;
  if (s.writtenDeleted) return true;
  // The row keeps its place when every field of the order holds the bytes it was read with.
  const unsigned char* read = batch_.row(delivered_);
  const unsigned char* written = s.writtenRec.data();
  for (const OrderTerm& t : order_.terms) {
    const FieldDesc& fd = file_->desc().fields[static_cast<std::size_t>(t.field)];
    if (std::memcmp(read + fd.offset, written + fd.offset, fd.totalSize()) != 0) return false;
  }
  return true;
}

// Sequential reading --------------------------------------------------------------------------------

void File::State::resetSequence() {
  seq = Seq::None;
  cursor.restart();
}

namespace {

void startSequence(File& f, Seq kind, std::vector<OrderTerm> terms, const unsigned char* boundRec, int boundTerms,
                   long long boundPos, bool inclusive) {
  File::State& s = f.state();
  s.seq = kind;
  s.cursor.configure(f, Order{std::move(terms)}, {});
  if (boundRec) s.cursor.startAt(boundRec, boundTerms, boundPos, inclusive);
}

std::vector<OrderTerm> keyTerms(const KeyDesc& k) {
  std::vector<OrderTerm> terms;
  for (const KeyComponent& c : k.components) terms.push_back({c.field, c.descending, k.nocase});
  return terms;
}

}  // namespace

bool set(File& f) {
  if (!requireOpen(f)) return false;
  startSequence(f, Seq::Physical, {}, nullptr, 0, 0, true);
  return ok();
}

bool setPosition(File& f, long long position) {
  if (!requireOpen(f)) return false;
  startSequence(f, Seq::Physical, {}, nullptr, 0, 0, true);
  f.state().cursor.startAtRow(f.record(), position);
  return ok();
}

bool set(const Key& k) {
  File& f = k.file();
  if (!requireOpen(f)) return false;
  startSequence(f, Seq::Keyed, keyTerms(k.desc()), nullptr, 0, 0, true);
  return ok();
}

bool set(const Key& k, int components) {
  File& f = k.file();
  if (!requireOpen(f)) return false;
  int n = static_cast<int>(k.desc().components.size());
  if (components < 0 || components > n) components = n;
  startSequence(f, Seq::Keyed, keyTerms(k.desc()), f.record(), components, 0, true);
  return ok();
}

bool set(const Key& k, const Key& value) {
  (void)value;
  return set(k, -1);
}

bool readSequential(File& f, bool backward) {
  File::State& s = f.state();
  if (!requireOpen(f)) return false;
  if (s.seq == Seq::None) return failWith(rt::err::RecordNotAvailable, f);
  int e = s.cursor.step(backward);
  if (e == rt::err::RecordNotAvailable) return failWith(e, f);
  if (e != 0) return false;
  return ok();
}

bool next(File& f) { return readSequential(f, false); }
bool previous(File& f) { return readSequential(f, true); }

// Direct access ---------------------------------------------------------------------------------------

bool get(const Key& k, int components) { return getByIndex(k.file(), k.index(), components); }

namespace {
// The table whose reads fail (induceReadFailures), how many more, after how many.
std::mutex g_inducedReadMutex;
std::string g_inducedReadTable;
int g_inducedReadCount = 0, g_inducedReadAfter = 0;
}  // namespace

static bool readFailureInduced(const File& f) {
  std::lock_guard g(g_inducedReadMutex);
  if (g_inducedReadCount <= 0 || f.desc().name != g_inducedReadTable) return false;
  if (g_inducedReadAfter > 0) {
    --g_inducedReadAfter;
    return false;
  }
  --g_inducedReadCount;
  rt::setFileError(64, "the connection to the company's server was lost (induced)", f.desc().name);
  return true;
}

void induceReadFailures(std::string_view table, int count, int after) {
  std::lock_guard g(g_inducedReadMutex);
  g_inducedReadTable = std::string(table);
  g_inducedReadCount = count;
  g_inducedReadAfter = count > 0 ? after : 0;
}

bool getByIndex(File& f, int key, int components) {
  if (!requireOpen(f)) return false;
  if (key < 0) return failWith(rt::err::InvalidKeyFile, f);
  Connection* c = conn(f);
  if (!c) return false;
  if (readFailureInduced(f)) return false;
  File::State& s = f.state();
  s.scratch.resize(f.recordSize());
  long long pos = 0, ver = 0;
  if (c->getByKey(f.desc(), key, components, f.record(), s.scratch.data(), pos, ver) != 0) return false;
  std::memcpy(f.record(), s.scratch.data(), f.recordSize());
  s.curPos = pos;
  s.curVer = ver;
  s.partRow = false;
  keepAsRead(f);
  return ok();
}

bool get(const Key& k) { return get(k, -1); }

bool getPosition(File& f, long long position) {
  if (!requireOpen(f)) return false;
  Connection* c = conn(f);
  if (!c) return false;
  File::State& s = f.state();
  s.scratch.resize(f.recordSize());
  long long ver = 0;
  if (c->getByPosition(f.desc(), position, s.scratch.data(), ver) != 0) return false;
  std::memcpy(f.record(), s.scratch.data(), f.recordSize());
  s.curPos = position;
  s.curVer = ver;
  s.partRow = false;
  keepAsRead(f);
  return ok();
}

long long position(File& f) { return f.state().curPos; }

RowPlace rowPlace(File& f) { return {f.state().curPos, f.state().curVer}; }

void holdRow(File& f, const RowPlace& place) {
  File::State& s = f.state();
  s.curPos = place.position;
  s.curVer = place.version;
  s.partRow = false;
}

BoundedReads::BoundedReads(File& f) : db_(f.database()) { bound(); }

BoundedReads::BoundedReads() : kept_(Database::current()), db_(kept_.get()) { bound(); }

void BoundedReads::bound() {
  if (!db_) return;
  const rt::ErrorState kept = rt::saveError();
  conn_ = db_->connection();
  if (conn_ && conn_->boundReads(true) != 0) conn_ = nullptr;
  rt::restoreError(kept);
}

BoundedReads::~BoundedReads() {
  // Only on the connection it bounded: a connection made afresh meanwhile has its own sizing.
  if (!conn_ || db_->connection() != conn_) return;
  const rt::ErrorState kept = rt::saveError();
  conn_->boundReads(false);
  rt::restoreError(kept);
}

bool put(File& f) {
  if (!requireWritable(f)) return false;
  File::State& s = f.state();
  if (s.curPos == 0) return failWith(rt::err::RecordNotAvailable, f);
  if (s.partRow) {
    // Read with only some of its fields: writing the buffer would blank the others in the store.
    rt::setError(rt::err::RecordNotAvailable,
                 rt::errorTextFor(rt::err::RecordNotAvailable) + " (the row was read in part: read it whole to change it)",
                 f.name());
    return false;
  }
  if (!levelWrite(f)) return false;
  Connection* c = conn(f);
  if (!c) return false;
  long long nv = 0;
  int e = c->update(f.desc(), s.curPos, s.curVer, f.record(), nv,
                    s.keepsAsRead && s.asRead.size() == f.recordSize() ? s.asRead.data() : nullptr);
  invalidateOwnReads(f);
  if (e != 0) return false;
  ++t_writes;
  if (t_watcher) t_watcher(f);
  keepAsRead(f);
  s.curVer = nv;
  s.writtenStamp = *s.tableStamp;
  s.writtenPos = s.curPos;
  s.writtenDeleted = false;
  s.writtenRec.assign(f.record(), f.record() + f.recordSize());
  return ok();
}

namespace {

int addWithNextNumber(File& f, Connection& c, long long& pos, long long& ver);

// The buffer still holds the number primeAutoNumber gave it.
bool holdsPrimedNumber(File& f) {
  File::State& s = f.state();
  if (s.primedKey < 0) return false;
  const KeyDesc& kd = f.desc().keys[static_cast<std::size_t>(s.primedKey)];
  const FieldDesc& fd = f.desc().fields[static_cast<std::size_t>(kd.components.back().field)];
  return s.primedValue.size() == fd.size && std::memcmp(f.record() + fd.offset, s.primedValue.data(), fd.size) == 0;
}

}  // namespace

bool add(File& f) {
  if (!requireWritable(f)) return false;
  File::State& s = f.state();
  if (!levelWrite(f)) return false;
  Connection* c = conn(f);
  if (!c) return false;
  long long pos = 0, ver = 0;
  int e = c->insert(f.desc(), f.record(), pos, ver);
  if (e == rt::err::DuplicateKey && !s.primedBySource && holdsPrimedNumber(f)) e = addWithNextNumber(f, *c, pos, ver);
  s.primedKey = -1;
  invalidateOwnReads(f);
  if (e != 0) return false;
  ++t_writes;
  if (t_watcher) t_watcher(f);
  s.curPos = pos;
  s.curVer = ver;
  s.partRow = false;
  keepAsRead(f);
  return ok();
}

bool del(File& f) {
  if (!requireWritable(f)) return false;
  File::State& s = f.state();
  if (s.curPos == 0) return failWith(rt::err::RecordNotAvailable, f);
  if (!levelWrite(f)) return false;
  Connection* c = conn(f);
  if (!c) return false;
  int e = c->remove(f.desc(), s.curPos, s.curVer);
  invalidateOwnReads(f);
  if (e != 0) return false;
  ++t_writes;
  if (t_watcher) t_watcher(f);
  s.writtenStamp = *s.tableStamp;
  s.writtenPos = s.curPos;
  s.writtenDeleted = true;
  s.curPos = s.curVer = 0;
  return ok();
}

bool empty(File& f) {
  if (!requireWritable(f)) return false;
  if (!levelWrite(f)) return false;
  Connection* c = conn(f);
  if (!c) return false;
  int e = c->removeAll(f.desc());
  invalidateOwnReads(f);
  if (e != 0) return false;
  ++t_writes;
  f.state().curPos = f.state().curVer = 0;
  return ok();
}

bool duplicate(const Key& k) {
  File& f = k.file();
  if (!requireOpen(f)) return false;
  Connection* c = conn(f);
  if (!c) return false;
  bool taken = false;
  if (c->keyTaken(f.desc(), k.index(), f.record(), f.state().curPos, taken) != 0) return false;
  rt::clearError();
  return taken;
}

void clear(File& f, int highLow) {
  f.state().primedKey = -1;
  const TableDesc& t = f.desc();
  unsigned char* rec = f.record();
  if (highLow == 0) {
    t.clearRecord(rec);
    return;
  }
  bool high = highLow > 0;
  for (const FieldDesc& fd : t.fields) {
    int count = (fd.dim1 ? fd.dim1 : 1) * (fd.dim2 ? fd.dim2 : 1);
    for (int i = 0; i < count; ++i) {
      unsigned char* p = rec + fd.offset + static_cast<std::size_t>(i) * fd.size;
      switch (fd.type) {
        case FieldType::Byte: *p = high ? 0xFF : 0; break;
        case FieldType::Short: { std::int16_t v = high ? INT16_MAX : INT16_MIN; std::memcpy(p, &v, 2); break; }
        case FieldType::UShort: { std::uint16_t v = high ? UINT16_MAX : 0; std::memcpy(p, &v, 2); break; }
        case FieldType::Long: { std::int32_t v = high ? INT32_MAX : INT32_MIN; std::memcpy(p, &v, 4); break; }
        case FieldType::ULong: { std::uint32_t v = high ? UINT32_MAX : 0; std::memcpy(p, &v, 4); break; }
        case FieldType::Real: { double v = high ? DBL_MAX : -DBL_MAX; std::memcpy(p, &v, 8); break; }
        case FieldType::Decimal: {
          __int128 m = 1;
          for (int k = 0; k < fd.digits; ++k) m *= 10;
          m -= 1;
          rt::Decimal::fromRaw(high ? m : -m, fd.places).pack(p, fd.digits, fd.places);
          break;
        }
        case FieldType::String: std::memset(p, high ? 0xFF : 0x00, fd.size); break;
        case FieldType::CString:
          std::memset(p, high ? 0xFF : 0x00, fd.size);
          p[fd.size - 1] = 0;
          break;
        case FieldType::Date: *reinterpret_cast<rt::DateField*>(p) = high ? rt::kLastDate : 0L; break;
        case FieldType::Time: *reinterpret_cast<rt::TimeField*>(p) = high ? 8640000L : 0L; break;
        case FieldType::Filler: std::memset(p, high ? 0xFF : 0, fd.size); break;
      }
    }
  }
}

long long records(File& f) {
  if (!requireOpen(f)) return 0;
  Connection* c = conn(f);
  if (!c) return 0;
  long long n = 0;
  if (c->count(f.desc(), n) != 0) return 0;
  rt::clearError();
  return n;
}

bool changeStamp(File& f, std::uint64_t& stamp) {
  if (!requireOpen(f)) return false;
  Connection* c = conn(f);
  if (!c) return false;
  if (c->changeStamp(f.desc(), stamp) != 0) return false;
  rt::clearError();
  return true;
}

long long bytes(File& f) {
  long long n = records(f);
  return n * static_cast<long long>(f.recordSize());
}

namespace {

// The other components' values, as bytes, name the group an auto-number counts within.
std::string autoGroup(File& f, int key) {
  const KeyDesc& kd = f.desc().keys[static_cast<std::size_t>(key)];
  std::string g;
  for (std::size_t i = 0; i + 1 < kd.components.size(); ++i) {
    const FieldDesc& fd = f.desc().fields[static_cast<std::size_t>(kd.components[i].field)];
    g.append(reinterpret_cast<const char*>(f.record() + fd.offset), fd.size);
    g.push_back('\x1f');
  }
  return g;
}

bool storedMax(const Key& k, long long& max) {
  File& f = k.file();
  if (!requireOpen(f)) return false;
  if (k.index() < 0 || !k.desc().autoNumber) return failWith(rt::err::InvalidKeyFile, f);
  Connection* c = conn(f);
  if (!c) return false;
  return c->maxOfLast(f.desc(), k.index(), f.record(), max) == 0;
}

// An add refused on a duplicate key while the buffer holds the number primeAutoNumber gave it.
// Another program may have added a row with that number (each process knows only the numbers it
// handed out itself): then the number after the highest stored one is taken and the row added with
// it. When the number is free again as this looks (that program deleted its row meanwhile), the add
// is tried again with it; refused again and again while the number stays free, the duplicate is of
// another unique key and the add stays refused (40). Under the write lock no one else can add, so on
// an embedded store the next number holds at once.
int addWithNextNumber(File& f, Connection& c, long long& pos, long long& ver) {
  File::State& s = f.state();
  const int key = s.primedKey;
  const KeyDesc& kd = f.desc().keys[static_cast<std::size_t>(key)];
  const int field = kd.components.back().field;
  rt::ErrorState refused = rt::saveError();
  const bool own = t_transactionDb.get() != s.db.get();
  if (own && c.begin(kDefaultAutoNumberWait) != 0) return rt::errorCode();
  int e = rt::err::DuplicateKey;
  // On a shared server other users add and delete without a company lock: a number can be taken (or
  // let go) again in between, so each refusal looks again. Other users adding at the same moment hold
  // the numbers just above the highest stored (their rows are not stored until their transactions
  // end), so each further move goes a little further beyond it (a gap costs nothing), rather than
  // waiting on their rows one after another.
  int refusedWhileFree = 0, moves = 0;
  for (int attempt = 0; attempt < 100 && e == rt::err::DuplicateKey; ++attempt) {
    bool taken = false;
    if ((e = c.keyTaken(f.desc(), key, f.record(), 0, taken)) != 0) break;
    if (taken) {
      long long max = 0;
      if ((e = c.maxOfLast(f.desc(), key, f.record(), max)) != 0) break;
      long long n = s.db->reserveAutoNumber(f.desc(), key, autoGroup(f, key), max + moves * (moves + 1) / 2);
      ++moves;
      f.fieldRef(field).set(rt::Value(n));
      refusedWhileFree = 0;
    } else if (++refusedWhileFree >= 3) {
      rt::restoreError(refused);
      e = rt::err::DuplicateKey;
      break;
    }
    e = c.insert(f.desc(), f.record(), pos, ver);
    if (e == rt::err::DuplicateKey) refused = rt::saveError();
  }
  if (e == rt::err::DuplicateKey) rt::restoreError(refused);
  if (own) {
    if (e == 0) {
      e = c.commit();
    } else {
      rt::ErrorState err = rt::saveError();
      c.rollback();
      rt::restoreError(err);
    }
  }
  return e;
}

}  // namespace

namespace {

std::mutex& autoNumberSourcesLock() {
  static std::mutex m;
  return m;
}
// By table and key name, upper case.
std::map<std::pair<std::string, std::string>, AutoNumberSource>& autoNumberSources() {
  static std::map<std::pair<std::string, std::string>, AutoNumberSource> sources;
  return sources;
}

AutoNumberSource autoNumberSourceOf(const Key& k) {
  std::lock_guard<std::mutex> g(autoNumberSourcesLock());
  auto& sources = autoNumberSources();
  if (sources.empty()) return {};
  auto it = sources.find({rt::upper(k.file().desc().name), rt::upper(k.desc().name)});
  return it == sources.end() ? AutoNumberSource() : it->second;
}

}  // namespace

void setAutoNumberSource(std::string_view table, std::string_view key, AutoNumberSource source) {
  std::lock_guard<std::mutex> g(autoNumberSourcesLock());
  auto& sources = autoNumberSources();
  const std::pair<std::string, std::string> name{rt::upper(std::string(table)), rt::upper(std::string(key))};
  if (source) sources[name] = std::move(source);
  else sources.erase(name);
}

namespace {

// What an AutoNumbersOnce keeps: by database, table, key and group, the highest stored number when it
// was first asked, and whether the key has a source of its own.
struct AutoNumbersKept {
  struct Known {
    bool asked = false, source = false;
    long long stored = 0;
  };
  std::map<std::tuple<const Database*, const TableDesc*, int, std::string>, Known> keys;
};
thread_local AutoNumbersKept* t_autoNumbersOnce = nullptr;

}  // namespace

AutoNumbersOnce::AutoNumbersOnce() : outer_(t_autoNumbersOnce == nullptr) {
  if (outer_) t_autoNumbersOnce = new AutoNumbersKept;
}

AutoNumbersOnce::~AutoNumbersOnce() {
  if (!outer_) return;
  delete t_autoNumbersOnce;
  t_autoNumbersOnce = nullptr;
}

bool primeAutoNumber(const Key& k) {
  File& f = k.file();
  long long max = 0;
  // Within an AutoNumbersOnce, a key without a source asks the store once.
  AutoNumbersKept::Known* known = nullptr;
  bool counted = false;
  if (t_autoNumbersOnce && f.isOpen() && k.index() >= 0 && k.desc().autoNumber) {
    known = &t_autoNumbersOnce->keys[{f.state().db.get(), &f.desc(), k.index(), autoGroup(f, k.index())}];
    counted = known->asked && !known->source;
    if (counted) max = known->stored;
  }
  if (!counted && !storedMax(k, max)) return false;
  long long n = 0;
  const AutoNumberSource source = counted ? AutoNumberSource() : autoNumberSourceOf(k);
  if (known && !counted) *known = {true, static_cast<bool>(source), max};
  if (source) {
    rt::clearError();
    if (!source(k, max, n)) {
      if (rt::errorCode() == 0) rt::setError(rt::err::UnknownError, rt::errorTextFor(rt::err::UnknownError), f.name());
      return false;
    }
  } else {
    n = f.state().db->reserveAutoNumber(f.desc(), k.index(), autoGroup(f, k.index()), max);
  }
  const FieldDesc& fd = f.desc().fields[static_cast<std::size_t>(k.desc().components.back().field)];
  f.fieldRef(k.desc().components.back().field).set(rt::Value(n));
  f.state().primedKey = k.index();
  f.state().primedValue.assign(f.record() + fd.offset, f.record() + fd.offset + fd.size);
  f.state().primedBySource = static_cast<bool>(source);
  return ok();
}

long long peekAutoNumber(const Key& k) {
  long long max = 0;
  if (!storedMax(k, max)) return 0;
  File& f = k.file();
  long long n = f.state().db->peekAutoNumber(f.desc(), k.index(), autoGroup(f, k.index()), max);
  rt::clearError();
  return n;
}

bool send(File& f, std::string_view command) {
  std::string cmd;
  for (char ch : command) cmd.push_back(static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch));
  if (cmd.rfind("RECOVER", 0) == 0) {
    std::shared_ptr<Database> db = f.isOpen() ? f.state().db : Database::current();
    if (!db) return failWith(rt::err::FileNotFound, f);
    Connection* c = db->connection();
    if (!c) return false;
    if (c->recover(f.desc()) != 0) return false;
    return ok();
  }
  // QUICKSCAN and other driver hints change nothing here.
  return ok();
}

bool build(File& f) {
  std::shared_ptr<Database> db = f.isOpen() ? f.state().db : Database::current();
  if (!db) return failWith(rt::err::FileNotFound, f);
  Connection* c = db->connection();
  if (!c) return false;
  bool exists = false;
  if (c->tableExists(f.desc(), exists) != 0) return false;
  if (!exists) return failWith(rt::err::FileNotFound, f);
  if (c->rebuildKeys(f.desc()) != 0) return false;
  return ok();
}

// ---- transactions -------------------------------------------------------------------------------

bool beginTransaction(std::initializer_list<File*> files, double waitSeconds) {
  return beginTransaction(std::vector<File*>(files), waitSeconds);
}

namespace {

// The failures a test asked for: `after` more calls pass, then `count` fail.
struct InducedFailures {
  std::mutex mutex;
  int after = 0, count = 0;
  void set(int n, int skip) {
    std::lock_guard g(mutex);
    count = n;
    after = n > 0 ? skip : 0;
  }
  bool take() {
    std::lock_guard g(mutex);
    if (count <= 0) return false;
    if (after > 0) {
      --after;
      return false;
    }
    --count;
    return true;
  }
};
InducedFailures g_inducedBeginFailures, g_inducedCommitFailures;

// The thread's transaction may wait for a person (letTransactionWaitForPerson), its begin's wait,
// and how deep the thread is in waits for a person.
thread_local bool t_transactionWaits = false;
thread_local double t_transactionWaitSeconds = 0;
thread_local int t_personWaitDepth = 0;


}  // namespace

void induceBeginFailures(int count, int after) { g_inducedBeginFailures.set(count, after); }
void induceCommitFailures(int count, int after) { g_inducedCommitFailures.set(count, after); }

namespace {

// A level of the thread's changes (openChangeLevel).
struct ChangeLevel {
  bool marked = false;     // a level of the store's transaction; else opened before the transaction began
  bool fromBegin = false;  // opened by beginTransaction (ended by commit or rollback)
  bool inert = false;      // opened inside a transaction of another kind: keeps and drops nothing
  long long writes = 0;    // t_writes when it opened
  std::vector<std::function<void()>> kept, dropped;   // whenLevelEnds
};
thread_local std::vector<ChangeLevel> t_levels;
// How long the first write of levels waits for another writer to begin their transaction.
constexpr double kLevelWait = 5;

bool levelsActive() { return !t_levels.empty() && !t_levels.back().inert; }
bool beginForLevels(const std::shared_ptr<Database>& db, double waitSeconds);
bool beginLevel(const std::shared_ptr<Database>& db, double waitSeconds);
bool commitTransaction();
bool rollbackTransaction();

bool levelWrite(File& f) {
  if (!levelsActive() || t_transactionDb) return true;
  return beginForLevels(f.state().db, kLevelWait);
}

}  // namespace

bool beginTransaction(const std::vector<File*>& files, double waitSeconds) {
  if (t_transactionDb && !levelsActive()) {
    rt::setError(rt::err::LogoutAlreadyActive, rt::errorTextFor(rt::err::LogoutAlreadyActive));
    return false;
  }
  std::shared_ptr<Database> db;
  for (File* f : files) {
    if (!f->isOpen()) return failWith(rt::err::FileNotOpen, *f);
    if (!db) db = f->state().db;
  }
  if (!db) db = Database::current();
  if (!db) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)");
    return false;
  }
  Connection* c = db->connection();
  if (!c) return false;
  if (!t_transactionDb && g_inducedBeginFailures.take()) {
    rt::setError(rt::err::FileLocked, rt::errorTextFor(rt::err::FileLocked));
    return false;
  }
  if (levelsActive()) return beginLevel(db, waitSeconds);
  if (c->begin(waitSeconds) != 0) return false;
  t_transactionDb = db;
  t_transactionWaits = false;
  t_transactionWaitSeconds = waitSeconds;
  bumpEpoch();
  return ok();
}

namespace {

// The thread's transaction is open; 91 when it is not.
bool requireTransaction() {
  if (t_transactionDb) return true;
  rt::setError(rt::err::NoLogoutActive, rt::errorTextFor(rt::err::NoLogoutActive));
  return false;
}

// A level ended that is not open (91).
bool failNoLevel() {
  rt::setError(rt::err::NoLogoutActive, rt::errorTextFor(rt::err::NoLogoutActive) + " (no level of changes is open)");
  return false;
}

// A commit or rollback inside a level that no beginTransaction of the caller opened: the
// transaction is the form's, which its OK or Cancel ends (91).
bool failNoOwnTransaction() {
  rt::setError(rt::err::NoLogoutActive,
               rt::errorTextFor(rt::err::NoLogoutActive) + " (the transaction is a form's: its OK or Cancel ends it)");
  return false;
}

void transactionPersonWait(bool begins) {
  if (begins ? t_personWaitDepth++ != 0 : --t_personWaitDepth != 0) return;
  if (!t_transactionDb || !t_transactionWaits) return;
  Connection* c = t_transactionDb->connection();
  if (!c) return;
  // The caller's error state is its own: a failure here ends the transaction, and its next write
  // and its commit say why.
  const rt::ErrorState kept = rt::saveError();
  // A person has just answered: another program's write is waited for a while rather than the work
  // given up (at least half a minute).
  if (begins) c->setAside();
  else c->takeBack(t_transactionWaitSeconds > 30 ? t_transactionWaitSeconds : 30);
  bumpEpoch();
  rt::restoreError(kept);
}

[[maybe_unused]] const bool g_personWaitInstalled = [] {
  rt::personWaitHook().store(&transactionPersonWait);
  return true;
}();

}  // namespace

bool letTransactionWaitForPerson() {
  if (levelsActive() && t_transactionDb) return ok();  // the levels' transaction waits already
  if (!requireTransaction()) return false;
  Connection* c = t_transactionDb->connection();
  if (!c) return false;
  if (c->letWaitForPerson() != 0) return false;
  t_transactionWaits = true;
  return ok();
}

bool commit() {
  if (levelsActive()) {
    if (!t_levels.back().fromBegin) return requireTransaction() && failNoOwnTransaction();
    return keepChangeLevel();
  }
  return commitTransaction();
}

bool rollback() {
  if (levelsActive()) {
    if (!t_levels.back().fromBegin) return requireTransaction() && failNoOwnTransaction();
    return dropChangeLevel();
  }
  return rollbackTransaction();
}

namespace {

bool commitTransaction() {
  if (!requireTransaction()) return false;
  Connection* c = t_transactionDb->connection();
  if (!c) return false;
  if (g_inducedCommitFailures.take()) {
    const std::string where = t_transactionDb->location();
    c->rollback();
    t_transactionDb.reset();
    bumpEpoch();
    rt::setFileErrorFromErrno(ENOSPC, where);
    rt::ErrorState e = rt::saveError();
    e.fileText += " (the transaction was rolled back)";
    rt::restoreError(e);
    return false;
  }
  // A commit that fails ends the transaction as well (nothing of it is kept).
  const int e = c->commit();
  t_transactionDb.reset();
  if (e != 0) {
    bumpEpoch();
    return false;
  }
  return ok();
}

bool rollbackTransaction() {
  if (!requireTransaction()) return false;
  Connection* c = t_transactionDb->connection();
  int e = c ? c->rollback() : rt::errorCode();
  t_transactionDb.reset();
  bumpEpoch();
  if (e != 0) return false;
  return ok();
}

bool beginForLevels(const std::shared_ptr<Database>& db, double waitSeconds) {
  if (!db) {
    rt::setError(rt::err::FileNotFound, rt::errorTextFor(rt::err::FileNotFound) + " (no company database is open)");
    return false;
  }
  Connection* c = db->connection();
  if (!c) return false;
  if (c->begin(waitSeconds) != 0) return false;
  if (c->letWaitForPerson() != 0) {
    const rt::ErrorState e = rt::saveError();
    c->rollback();
    rt::restoreError(e);
    return false;
  }
  c->lockOnlyWhileChanged();   // a form holds nothing against other programs but its rows
  t_transactionDb = db;
  t_transactionWaits = true;
  t_transactionWaitSeconds = waitSeconds;
  bumpEpoch();
  return true;
}

// beginTransaction inside levels: a level of its own, beginning their transaction when none is open.
bool beginLevel(const std::shared_ptr<Database>& db, double waitSeconds) {
  if (!t_transactionDb && !beginForLevels(db, waitSeconds)) return false;
  Connection* c = t_transactionDb->connection();
  if (!c || c->markLevel() != 0) return false;  // the transaction has ended: nothing can be written
  t_levels.push_back({.marked = true, .fromBegin = true, .writes = t_writes});
  return ok();
}

}  // namespace

void openChangeLevel() {
  ChangeLevel l;
  l.writes = t_writes;
  if (t_levels.empty() ? t_transactionDb != nullptr : t_levels.back().inert) {
    l.inert = true;
  } else if (t_transactionDb) {
    Connection* c = t_transactionDb->connection();
    const rt::ErrorState kept = rt::saveError();
    l.marked = c && c->markLevel() == 0;   // not when the transaction has ended: its drop ends it
    rt::restoreError(kept);
  }
  t_levels.push_back(l);
}

namespace {

// Runs the work that went with a level's end; the thread's error state is the caller's.
void runLevelWork(std::vector<std::function<void()>>& work) {
  const rt::ErrorState kept = rt::saveError();
  for (auto& fn : work)
    if (fn) fn();
  rt::restoreError(kept);
}

}  // namespace

bool keepChangeLevel() {
  if (t_levels.empty()) return failNoLevel();
  ChangeLevel l = std::move(t_levels.back());
  t_levels.pop_back();
  if (!l.inert && !t_levels.empty()) {  // what goes with it now goes with the level around it
    ChangeLevel& outer = t_levels.back();
    for (auto& fn : l.kept) outer.kept.push_back(std::move(fn));
    for (auto& fn : l.dropped) outer.dropped.push_back(std::move(fn));
  }
  bool done = true;
  if (!l.inert && t_transactionDb) {
    if (t_levels.empty()) {
      done = commitTransaction();
    } else if (l.marked) {
      Connection* c = t_transactionDb->connection();
      done = c && c->keepLevel() == 0;
    }
  }
  if (!l.inert && t_levels.empty()) runLevelWork(done ? l.kept : l.dropped);
  if (!done) return false;
  return ok();
}

bool dropChangeLevel() {
  if (t_levels.empty()) return failNoLevel();
  ChangeLevel l = std::move(t_levels.back());
  t_levels.pop_back();
  if (l.inert) return ok();
  t_writes = l.writes;
  bool done = true;
  if (t_transactionDb) {
    if (!l.marked || t_levels.empty()) {
      done = rollbackTransaction();
    } else {
      Connection* c = t_transactionDb->connection();
      // A person has just answered (Cancel): another program's write is waited for a while.
      done = c && c->dropLevel(t_transactionWaitSeconds > 30 ? t_transactionWaitSeconds : 30) == 0;
      if (done) bumpEpoch();
    }
  }
  runLevelWork(l.dropped);
  if (!done) return false;
  return ok();
}

void whenLevelEnds(std::function<void()> kept, std::function<void()> dropped) {
  if (t_levels.empty() || t_levels.back().inert) {
    if (kept) kept();
    return;
  }
  if (kept) t_levels.back().kept.push_back(std::move(kept));
  if (dropped) t_levels.back().dropped.push_back(std::move(dropped));
}

int changeLevels() { return static_cast<int>(t_levels.size()); }
long long writesSoFar() { return t_writes; }

WriteWatcher watchWrites(WriteWatcher w) {
  WriteWatcher before = std::move(t_watcher);
  t_watcher = std::move(w);
  return before;
}

bool inTransaction() { return t_transactionDb != nullptr; }

bool lockForTransaction(std::int32_t key) {
  if (!requireTransaction()) return false;
  Connection* c = t_transactionDb->connection();
  if (!c) return false;
  if (c->lockForTransaction(key) != 0) return false;
  return ok();
}

bool takeSessionLockForTransaction(std::int32_t key, bool& taken) {
  taken = false;
  if (!requireTransaction()) return false;
  Connection* c = t_transactionDb->connection();
  if (!c) return false;
  if (c->takeSessionLockForTransaction(key, taken) != 0) return false;
  return ok();
}

}  // namespace db
