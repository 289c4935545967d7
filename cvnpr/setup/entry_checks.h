// Numbers typed beyond what their field can hold: refused with a message instead of being stored as
// the largest value the field allows. The window model refuses such a number itself, keeping the text
// (ui::Window::entryReads, for every entry bound to a record field); the guard below is the backstop
// for an entry bound to a variable without bounds.
//
// A form gives the guard its tables; when an entry bound to a numeric field of one of them ("?SYS:SSRATE")
// gets the focus its value is remembered; when the entry is accepted (also in the OK pass) with a
// number the field cannot hold, the guard shows "Value Out of Range", puts the remembered value back
// and the focus on the entry, and answers true: the form ends the event (and the OK pass stops).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/rt/value.h"

namespace db {
class File;
struct FieldDesc;
}
namespace ui {
class Window;
}

namespace fw {
class WindowManager;
}
namespace suite::pay {
struct TaxSetupProblem;
}

namespace cvnpr {

// The right mouse button on a form's entry: the Copy/Cut/Paste popup. True when the popup took the
// click (the form ends the event); false lets the window's own handling go on.
bool TakeEditPopup(fw::WindowManager& wm);

// The lowest and highest number a numeric field can hold (a decimal field: at its places); false for a
// field without such bounds (text, real).
bool FieldBounds(const db::FieldDesc& field, rt::Decimal& low, rt::Decimal& high);

// A value of the tax setup no check can be figured by (suite::pay::taxTableProblem and its kin): shows
// its message and puts the focus on `control` (0: leaves it). True when there was a problem; the form
// then stores nothing and ends the event.
bool RefuseTaxSetup(fw::WindowManager& wm, const suite::pay::TaxSetupProblem& problem, int control);

// A number typed (`typed`, read through the entry's picture) that `field` cannot hold: shows "Value Out
// of Range" naming the entry (`name`, its prompt or column heading; "" says "here") and the lowest and
// highest values the field holds, and answers true. False when the text holds no number or it fits.
bool RefuseWiderThanField(const std::string& typed, const std::string& picture, const db::FieldDesc& field,
                          const std::string& name);

class RangeGuard {
 public:
  void Init(std::initializer_list<db::File*> files) { files_.assign(files.begin(), files.end()); }
  // An entry bound to a field under another name ("?UTGAPercent1" showing PRTT:GAPercent1).
  void Alias(std::string use, db::File& file, const char* field);
  void TakeSelected(ui::Window& w, int feq);
  // True when the entry's number was refused (the caller selects the entry again: select(feq)).
  bool Refuse(ui::Window& w, int feq);
  // The form's Accepted event: true when the number of the entry accepted was refused; the focus is
  // back on the entry and the form ends the event.
  bool Refused(fw::WindowManager& wm);

 private:
  std::vector<db::File*> files_;
  struct AliasOf {
    std::string use;
    db::File* file;
    std::string field;
  };
  std::vector<AliasOf> aliases_;
  int feq_ = 0;
  rt::Value kept_;
  bool Field(ui::Window& w, int feq, db::File*& file, int& field) const;
};

}  // namespace cvnpr
