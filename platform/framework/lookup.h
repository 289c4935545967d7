// LookupFieldClass: an entry checked against a code table when the user leaves it, with a "..."
// button (and F2 in the entry) that opens the table's picker.
//
// Leaving the entry (the user's own input only, not the OK pass unless checkInPass): a blank or zero
// value passes; a value found by the key passes; otherwise the picker runs (the window manager's
// Run(picker, SelectRecord)): a pick replaces the typed value, a cancel puts the focus back on the entry
// and ends the event. The button writes the screen into the record, seeds the key field with the
// entry's value, runs the picker and copies the pick back. Both end with a forced reset.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/file.h"
#include "platform/framework/window_manager.h"

namespace fw {

struct LookupDesc {
  std::string entry{};          // "?PRE:State"
  std::string button{};         // "?LookupState" (blank: none)
  db::File* table = nullptr;    // the code table's buffer
  std::string key{};            // "KEYSTATE"
  std::string keyField{};       // "StateCode": the code table's field the entry's value is looked up by
  int picker = 0;               // the window manager's Run number of the picker
  bool checkInPass = false;     // also check during the OK pass
};

class LookupFieldClass : public WindowComponent {
 public:
  void Init(WindowManager& wm, LookupDesc d);
  int TakeEvent() override;
  // Checks the entry's value now (the leaving rule): Benign when it passes or a pick replaced it.
  virtual int Check();
  // The button: Benign when a row was picked.
  virtual int Pick();
  int Entry = 0, Button = 0;
  LookupDesc desc;

 protected:
  WindowManager* wm_ = nullptr;
  void CopyBack();
};

// The lookup entries of a form, kept together for the form's own key rules.
class LookupFields {
 public:
  // Joins a lookup entry to the form.
  LookupFieldClass& Add(WindowManager& wm, LookupDesc d);
  // A form's table of lookups, a row each: {entry, button, table, key, keyField, picker}.
  struct Row {
    const char* entry;
    const char* button;
    db::File* table;
    const char* key;
    const char* keyField;
    int picker;
  };
  void Add(WindowManager& wm, std::initializer_list<Row> rows);
  // The form's F2 rule: when `feq` is a kept entry with a button, the button is pressed and true
  // answered (the form ends the event).
  bool PressButtonOf(WindowManager& wm, int feq) const;

 private:
  std::vector<std::unique_ptr<LookupFieldClass>> items_;
};

}  // namespace fw
