#include "platform/framework/file_manager.h"

#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/rt/errors.h"
#include "platform/rt/strings.h"

namespace fw {

namespace {

std::mutex gMutex;
std::map<std::string, std::function<void()>, std::less<>> gPrimers;
ErrorClass* gFileErrors = nullptr;

struct Relation {
  std::string parent;
  std::function<db::File&()> child;
  std::string childKey;
  DeleteRule rule;
  std::vector<std::string> links;
};
std::vector<Relation> gRelations;

std::vector<Relation> relationsOf(const std::string& parent) {
  std::lock_guard lock(gMutex);
  std::vector<Relation> out;
  for (const auto& r : gRelations)
    if (r.parent == parent) out.push_back(r);
  return out;
}

thread_local std::unordered_map<db::File*, std::unique_ptr<FileManager>> tAccess;
thread_local std::unordered_map<db::File*, std::unique_ptr<RelationManager>> tRelate;
thread_local std::set<db::File*> tVisiting;  // guards cycles while opening related tables

thread_local std::set<db::File*> tPath;      // the dependent tables a delete check is reading

int ok(bool b) { return b ? Level::Benign : Level::Notify; }

// Whether a table has relations that act when its rows are deleted.
bool hasDeleteRules(const std::string& table) {
  for (const auto& r : relationsOf(table))
    if (r.rule != DeleteRule::None) return true;
  return false;
}

// Whether the child's row still links to the values in `link` (its key's leading components; text
// compares as the key does).
bool sameLink(db::File& child, const db::KeyDesc& key, const std::vector<rt::Value>& link) {
  for (std::size_t i = 0; i < link.size(); ++i) {
    rt::Value v = child.fieldRef(key.components[i].field).get();
    if (key.nocase && v.isString() && link[i].isString()) {
      if (rt::compareNoCase(v.asString(), link[i].asString()) != 0) return false;
    } else if (v != link[i]) {
      return false;
    }
  }
  return true;
}

// Copies the parent's link values into the child's key components; answers how many were linked.
int linkChild(db::File& parent, db::File& child, const db::KeyDesc& key, const std::vector<std::string>& links) {
  int n = 0;
  for (std::size_t i = 0; i < key.components.size(); ++i) {
    const std::string& childField = child.desc().fields[static_cast<std::size_t>(key.components[i].field)].name;
    std::string parentField = i < links.size() ? links[i] : (links.empty() ? childField : std::string());
    if (parentField.size() >= 2 && parentField.front() == '\'' && parentField.back() == '\'') {
      // a constant part of the key ("'PREmp'": the owner type of a shared table)
      child.fieldRef(childField).set(rt::Value(parentField.substr(1, parentField.size() - 2)));
      ++n;
      continue;
    }
    if (parentField.empty() || parent.desc().findField(parentField) < 0) break;
    child.fieldRef(childField).set(parent.fieldRef(parentField).get());
    ++n;
  }
  return n;
}

}  // namespace

// ---- FileManager ----------------------------------------------------------------------------------

FileManager::FileManager(db::File& file) : file_(&file) {
  std::lock_guard lock(gMutex);
  errors_ = gFileErrors;
}

std::string FileManager::Name() const {
  const auto& d = file_->desc();
  return d.displayName.empty() ? d.name : d.displayName;
}

int FileManager::TryOpen() {
  if (opens_ == 0) {
    if (!file_->isOpen()) {
      if (!db::open(*file_)) return Level::Notify;
      openedHere_ = true;
    } else {
      openedHere_ = false;
    }
  }
  ++opens_;
  return Level::Benign;
}

int FileManager::Open() {
  if (TryOpen() == Level::Benign) return Level::Benign;
  Errors().ThrowFile(Msg::OpenFailed, file_->desc().name);
  return Level::Notify;
}

int FileManager::Close() {
  if (opens_ == 0) return Level::Benign;
  if (--opens_ == 0 && openedHere_ && file_->isOpen()) {
    openedHere_ = false;
    return ok(db::close(*file_));
  }
  return Level::Benign;
}

int FileManager::UseFile() {
  if (file_->isOpen()) return Level::Benign;
  return Open();
}

const db::KeyDesc* FileManager::AutoKey() const {
  for (const auto& k : file_->desc().keys)
    if (k.autoNumber) return &k;
  return nullptr;
}

const db::KeyDesc* FileManager::PrimaryKey() const {
  for (const auto& k : file_->desc().keys)
    if (k.primary) return &k;
  for (const auto& k : file_->desc().keys)
    if (k.unique) return &k;
  return nullptr;
}

int FileManager::PrimeAutoInc() {
  const db::KeyDesc* k = AutoKey();
  if (!k) return Level::Benign;
  db::Key key(*file_, k->name.c_str());
  if (db::primeAutoNumber(key)) return Level::Benign;
  Errors().ThrowFile(Msg::AutoIncFailed, Name());
  return Level::Notify;
}

int FileManager::PrimeRecord(bool suppressClear) {
  if (!suppressClear) db::clear(*file_);
  if (UseFile() != Level::Benign) return Level::Notify;
  if (PrimeAutoInc() != Level::Benign) return Level::Notify;
  PrimeFields();
  std::function<void()> primer;
  {
    std::lock_guard lock(gMutex);
    if (auto p = gPrimers.find(file_->desc().name); p != gPrimers.end()) primer = p->second;
  }
  if (primer) primer();
  return Level::Benign;
}

int FileManager::TryFetch(const db::Key& key, int components) {
  if (!file_->isOpen() && TryOpen() != Level::Benign) return Level::Notify;
  return ok(components > 0 ? db::get(key, components) : db::get(key));
}

int FileManager::Fetch(const db::Key& key, int components) {
  if (TryFetch(key, components) == Level::Benign) return Level::Benign;
  Errors().ThrowFile(Msg::FetchFailed, Name());
  return Level::Notify;
}

int FileManager::TryInsert() { return ok(db::add(*file_)); }

int FileManager::Insert() {
  if (TryInsert() == Level::Benign) return Level::Benign;
  Errors().ThrowFile(Msg::AddFailed, Name());
  return Level::Notify;
}

int FileManager::TryUpdate() { return ok(db::put(*file_)); }

int FileManager::Update() {
  if (TryUpdate() == Level::Benign) return Level::Benign;
  Errors().ThrowFile(Msg::PutFailed, Name());
  return Level::Notify;
}

int FileManager::TryDelete() { return ok(db::del(*file_)); }

int FileManager::DeleteRecord(bool query) {
  if (query && Errors().Throw(Msg::ConfirmDelete) != Level::Benign) return Level::Cancel;
  if (TryDelete() == Level::Benign) return Level::Benign;
  Errors().ThrowFile(Msg::DeleteFailed, Name());
  return Level::Notify;
}

int FileManager::TryNext() { return ok(db::next(*file_)); }
int FileManager::TryPrevious() { return ok(db::previous(*file_)); }

int FileManager::Next() {
  if (TryNext() == Level::Benign) return Level::Benign;
  if (rt::errorCode() == rt::err::RecordNotAvailable) return Level::Notify;  // the end is no error
  Errors().ThrowFile(Msg::FetchFailed, Name());
  return Level::Fatal;
}

// ---- RelationManager --------------------------------------------------------------------------------

FileManager& RelationManager::Me() const { return access(*file_); }

int RelationManager::Open() {
  if (Me().Open() != Level::Benign) return Level::Notify;
  if (!tVisiting.insert(file_).second) return Level::Benign;
  int rc = Level::Benign;
  for (const auto& r : relationsOf(file_->desc().name)) {
    db::File& child = r.child();
    if (tVisiting.count(&child)) continue;
    if (relate(child).Open() != Level::Benign) rc = Level::Notify;
  }
  tVisiting.erase(file_);
  return rc;
}

int RelationManager::Close() {
  if (!tVisiting.insert(file_).second) return Level::Benign;
  for (const auto& r : relationsOf(file_->desc().name)) {
    db::File& child = r.child();
    if (!tVisiting.count(&child)) relate(child).Close();
  }
  tVisiting.erase(file_);
  return Me().Close();
}

// Whether the buffer's row may go with everything a delete would take with it: every dependent table
// can be opened, no restrict rule has rows, and the same holds, through every cascade, for each
// dependent row the cascade would delete, at every level. Nothing is written; the first refusal is
// shown.
int RelationManager::CheckRestrict(int depth) {
  // Deeper than any real chain of tables: rows further down could not be checked, so the row stays.
  if (depth > 16) {
    Me().Errors().ThrowMessage(Msg::RestrictDelete, Me().Name());
    return Level::Notify;
  }
  for (const auto& r : relationsOf(file_->desc().name)) {
    if (r.rule == DeleteRule::None) continue;
    db::File& child = r.child();
    int ki = child.desc().findKey(r.childKey);
    if (ki < 0) continue;
    // A dependent table that cannot be opened can be neither checked nor followed: the row stays.
    if (access(child).UseFile() != Level::Benign) return Level::Notify;
    if (r.rule == DeleteRule::Clear) continue;  // its rows stay (with the link blanked)
    const db::KeyDesc& kd = child.desc().keys[static_cast<std::size_t>(ki)];
    int n = linkChild(*file_, child, kd, r.links);
    if (n == 0) continue;
    db::Key key(child, kd.name.c_str());
    if (r.rule == DeleteRule::Restrict) {
      if (db::get(key, n)) {
        Me().Errors().ThrowMessage(Msg::RestrictDelete, access(child).Name());
        return Level::Notify;
      }
      if (rt::errorCode() != rt::err::RecordNotFound) {
        Me().Errors().ThrowFile(Msg::FetchFailed, access(child).Name());
        return Level::Notify;
      }
      continue;
    }
    // Cascade: each dependent row will be deleted in turn, so its own dependents are checked too.
    if (!hasDeleteRules(child.desc().name) || tPath.count(&child)) continue;
    std::vector<rt::Value> link;
    for (int i = 0; i < n; ++i) link.push_back(child.fieldRef(kd.components[static_cast<std::size_t>(i)].field).get());
    tPath.insert(&child);
    int rc = Level::Benign;
    if (!db::set(key, n)) rc = Level::Notify;
    while (rc == Level::Benign) {
      if (!db::next(child)) {
        if (rt::errorCode() != rt::err::RecordNotAvailable) {
          Me().Errors().ThrowFile(Msg::FetchFailed, access(child).Name());
          rc = Level::Notify;
        }
        break;
      }
      if (!sameLink(child, kd, link)) break;
      rc = relate(child).CheckRestrict(depth + 1);
    }
    tPath.erase(&child);
    if (rc != Level::Benign) return rc;
  }
  return Level::Benign;
}

int RelationManager::DeleteChildren(int depth) {
  if (depth > 16) return Level::Notify;  // never reached after CheckRestrict refused the same depth
  for (const auto& r : relationsOf(file_->desc().name)) {
    if (r.rule != DeleteRule::Cascade && r.rule != DeleteRule::Clear) continue;
    db::File& child = r.child();
    int ki = child.desc().findKey(r.childKey);
    if (ki < 0) continue;
    if (access(child).UseFile() != Level::Benign) return Level::Notify;  // its rows would be left behind
    const db::KeyDesc& kd = child.desc().keys[static_cast<std::size_t>(ki)];
    db::Key key(child, kd.name.c_str());
    auto blankOf = [&](int i) {
      const auto& f = child.desc().fields[static_cast<std::size_t>(kd.components[static_cast<std::size_t>(i)].field)];
      return f.isNumeric() ? rt::Value(0) : rt::Value("");
    };
    for (;;) {
      int n = linkChild(*file_, child, kd, r.links);
      if (n == 0) break;
      if (r.rule == DeleteRule::Clear) {
        // A blank link ties no row to this one (and blanking would find the same rows again).
        bool blank = true;
        for (int i = 0; i < n && blank; ++i) {
          rt::Value v = child.fieldRef(kd.components[static_cast<std::size_t>(i)].field).get();
          blank = v.isNumber() ? v.toDouble() == 0 : rt::clip(v.toString()).empty();
        }
        if (blank) break;
      }
      if (!db::get(key, n)) {
        if (rt::errorCode() == rt::err::RecordNotFound) break;
        Me().Errors().ThrowFile(Msg::FetchFailed, access(child).Name());
        return Level::Notify;
      }
      if (r.rule == DeleteRule::Cascade) {
        if (relate(child).DeleteChildren(depth + 1) != Level::Benign) return Level::Notify;
        if (!db::del(child)) {
          Me().Errors().ThrowFile(Msg::DeleteFailed, access(child).Name());
          return Level::Notify;
        }
      } else {
        for (int i = 0; i < n; ++i) child.fieldRef(kd.components[static_cast<std::size_t>(i)].field).set(blankOf(i));
        if (!db::put(child)) {
          Me().Errors().ThrowFile(Msg::PutFailed, access(child).Name());
          return Level::Notify;
        }
      }
    }
  }
  return Level::Benign;
}

int RelationManager::Delete(bool query) {
  if (query && Me().Errors().Throw(Msg::ConfirmDelete) != Level::Benign) return Level::Cancel;
  // The children are read into their own buffers; the parent's row stays the one last read.
  std::vector<unsigned char> keep(file_->record(), file_->record() + file_->recordSize());
  tPath.insert(file_);
  const int checked = CheckRestrict(0);
  tPath.erase(file_);
  if (checked != Level::Benign) {
    std::copy(keep.begin(), keep.end(), file_->record());
    return Level::Notify;
  }
  std::copy(keep.begin(), keep.end(), file_->record());
  // The row itself goes first: when it cannot (changed or deleted elsewhere since it was read), no
  // dependent row has been touched. (No transaction of its own: its messages would hold every other
  // writer while they are shown; a caller that wants all or nothing begins one.)
  int rc = Me().DeleteRecord(false);
  if (rc != Level::Benign) return rc;
  std::copy(keep.begin(), keep.end(), file_->record());  // the dependent rows link to its values
  return DeleteChildren(0);
}

// ---- registries -------------------------------------------------------------------------------------

FileManager& access(db::File& file) {
  auto it = tAccess.find(&file);
  if (it != tAccess.end()) return *it->second;
  return *tAccess.emplace(&file, std::make_unique<FileManager>(file)).first->second;
}

RelationManager& relate(db::File& file) {
  auto it = tRelate.find(&file);
  if (it != tRelate.end()) return *it->second;
  return *tRelate.emplace(&file, std::make_unique<RelationManager>(file)).first->second;
}

void setPrimer(std::string_view table, std::function<void()> prime) {
  std::lock_guard lock(gMutex);
  gPrimers[std::string(table)] = std::move(prime);
}

void setDefaultFileErrors(ErrorClass* e) {
  std::lock_guard lock(gMutex);
  gFileErrors = e;
}

void declareRelation(const db::TableDesc& parent, std::function<db::File&()> child, std::string childKey,
                     DeleteRule onDelete, std::vector<std::string> links) {
  std::lock_guard lock(gMutex);
  gRelations.push_back(Relation{parent.name, std::move(child), std::move(childKey), onDelete, std::move(links)});
}

std::size_t declaredRelations() {
  std::lock_guard lock(gMutex);
  return gRelations.size();
}

void forgetRelationsAfter(std::size_t n) {
  std::lock_guard lock(gMutex);
  if (n < gRelations.size()) gRelations.resize(n);
}

}  // namespace fw
