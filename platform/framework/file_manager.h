// FileManager (the "Access:" object of a table) and RelationManager (the "Relate:" object).
//
// One manager per record buffer and thread: fw::access(PRE) and fw::relate(PRE) answer the calling
// thread's managers of that buffer, made on first use (a table may register a derived manager with
// a new row's fields are primed by the table's primer, setPrimer). Operations answer Level::Benign on success
// and Level::Notify on failure; the plain forms show the error ("ACCESS:<table>.UseFile() failed",
// the runtime's error text + " Inserting <table>" / " Saving <table>" / " Deleting <table>"), the
// Try forms are silent and leave the runtime's error code set.
//
// Relations are declared once per process: declareRelation(PARENT_desc(), []() -> db::File& { return
// CHILD; }, "KEYPARENTID", DeleteRule::Cascade). relate(f).Open() opens the table with its related
// tables; relate(f).Delete() removes a row with its dependent rows by the declared rules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/file.h"
#include "platform/framework/errors.h"

namespace fw {

class FileManager {
 public:
  explicit FileManager(db::File& file);
  virtual ~FileManager() = default;
  FileManager(const FileManager&) = delete;
  FileManager& operator=(const FileManager&) = delete;

  db::File& File() const { return *file_; }
  std::string Name() const;             // the table's display name ("PREmp")
  void SetErrors(ErrorClass* e) { errors_ = e; }
  ErrorClass& Errors() const { return errors_ ? *errors_ : defaultErrors(); }

  // Opening: counted, so nested users share one open; UseFile opens when not yet open.
  virtual int Open();
  int TryOpen();
  virtual int Close();
  int UseFile();
  int OpenCount() const { return opens_; }

  // A new row: cleared (unless suppressClear), auto-numbered, then PrimeFields().
  virtual int PrimeRecord(bool suppressClear = false);
  virtual int PrimeAutoInc();
  virtual void PrimeFields() {}

  // Reads by key (all components, or the first `components`).
  int TryFetch(const db::Key& key, int components = 0);
  int Fetch(const db::Key& key, int components = 0);
  int TryInsert();
  virtual int Insert();
  int TryUpdate();
  virtual int Update();
  int TryDelete();
  // Deletes the row last read; with query the user confirms first (Level::Cancel when declined).
  virtual int DeleteRecord(bool query = false);
  int TryNext();
  int Next();
  int TryPrevious();

  // The key that carries the auto-number (nullptr when none), the primary key (first unique).
  const db::KeyDesc* AutoKey() const;
  const db::KeyDesc* PrimaryKey() const;

 private:
  db::File* file_;
  ErrorClass* errors_ = nullptr;
  int opens_ = 0;
  bool openedHere_ = false;
};

enum class DeleteRule { None, Cascade, Restrict, Clear };

class RelationManager {
 public:
  explicit RelationManager(db::File& file) : file_(&file) {}
  virtual ~RelationManager() = default;
  db::File& File() const { return *file_; }
  FileManager& Me() const;

  // Opens (closes) the table and every table declared related to it, recursively.
  virtual int Open();
  virtual int Close();
  // Deletes the row in the buffer (the row last read) with its dependent rows: cascade rules delete
  // them, clear rules blank their link fields, restrict rules refuse the delete (as does a dependent
  // table that cannot be opened). Every level a cascade reaches is checked before anything is
  // deleted: a restricted dependent of a dependent refuses the whole delete. The row goes first, its
  // dependent rows after it, so a row that cannot be deleted keeps them all. With query the user confirms first. Level::Benign when
  // deleted, Level::Cancel when declined, Notify on failure.
  virtual int Delete(bool query = true);

 private:
  db::File* file_;
  int DeleteChildren(int depth);
  int CheckRestrict(int depth);
};

// The calling thread's managers of a buffer.
FileManager& access(db::File& file);
RelationManager& relate(db::File& file);
// The priming of a new row of a table (by table name), run after PrimeFields on every thread's
// manager, also on managers made before it was set.
void setPrimer(std::string_view table, std::function<void()> prime);
// The error manager given to every FileManager made from now on (null: the default one).
void setDefaultFileErrors(ErrorClass* e);

// child's key: its leading components take the parent's fields named in links (default: the
// same-named fields of the parent); a link in single quotes is a constant ("'PREmp'").
void declareRelation(const db::TableDesc& parent, std::function<db::File&()> child, std::string childKey,
                     DeleteRule onDelete, std::vector<std::string> links = {});
// How many relations are declared, and dropping those declared after the first n: a test that
// declares its own relations drops them when done, so they do not act in the tests after it.
std::size_t declaredRelations();
void forgetRelationsAfter(std::size_t n);

}  // namespace fw
