// What the lists of the payroll setup's code dictionaries share: the Send To button (enabled only while
// the list holds rows), the Insert key pressing "&Insert", Help pressing F1, the column-header sort, an
// optional refusal of every change ("Access Denied"), and a delete that asks "Confirm Delete" and
// writes its audit row only once the row is really gone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cvnpr/frame/window_frame.h"
#include "platform/framework/browse.h"

namespace cvnpr {

// A list whose rows get computed values (colours come from the list's stripes).
class HookedBrowse : public fw::BrowseClass {
 public:
  using fw::BrowseClass::BrowseClass;
  std::function<void()> onRow;
  void SetQueueRecord() override {
    if (onRow) onRow();
  }
};

class SetupList : public FramedWindow {
 public:
  SetupList(fw::WindowDesc d, db::File& table, fw::BrowseDesc bd)
      : FramedWindow(std::move(d)), list(*this, table, std::move(bd)) {}
  HookedBrowse list;
  std::string sendToHeader;     // blank: the window's caption
  std::string refusal;          // set: Insert, Change and Delete only show "Access Denied" with it
  std::string logArea;          // the delete's audit area (blank: none)
  std::function<std::string()> deleteText;   // the audit text of the highlighted row (read before the delete)
  std::function<bool()> deleteGuard;         // false stops the delete (the guard told the user why)
  std::function<bool()> rowGone;             // true once the highlighted row has left the table
  std::function<void()> afterDelete;         // once the row has gone (its buffer holds it): its own rows elsewhere
  bool askDelete = true;
  int sendTo = 0, help = 0, training = 0;

 private:
  std::unique_ptr<fw::SortHeaderClass> headers_;

 public:

  // Call from Init after WindowManager::Init and the list's columns.
  void OpenList();
  void Reset(bool force) override;
  int TakeEvent() override;
  int TakeAccepted() override;
  virtual void Delete();
};

// Whether the row the buffer of `key`'s table holds has left the table: the buffer is cleared but for
// the key's fields and the row looked up again by the key. For SetupList::rowGone.
bool RowGoneByKey(db::Key& key);

// Counts the rows of f whose text field equals value (trailing blanks aside); for the warnings of
// deletes of codes still in use.
long CountRowsWith(db::File& f, const char* field, const std::string& value);

// "Code In Use": asks whether a code that count rows still carry goes all the same; true when there
// are none or the user answers "&Yes".
bool ConfirmCodeInUse(long count, const std::string& what);

// "Code In Use": a code renamed while uses rows still carry it would leave them pointing at no code;
// the change is refused with a message. True when refused (from and to differ and uses > 0).
bool RenameRefused(const std::string& from, const std::string& to, long uses, const std::string& what);

// Reads the signed-on user's USERFILE row (a failure shows the runtime's error text and " Getting User
// Record"); false when it could not be read.
bool ReadUserRow();

}  // namespace cvnpr
