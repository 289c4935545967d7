// The smaller framework classes a window combines with its window manager: toolbar, popup menu,
// resizer, drop lists filled from tables, calendar, file dialog, fuzzy matcher and calculator.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/browse.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/value.h"

namespace fw {

// ---- toolbar ----------------------------------------------------------------------------------------

namespace Toolbar {
inline constexpr int Top = 1, PageUp = 2, Up = 3, Down = 4, PageDown = 5, Bottom = 6, Select = 7, Insert = 8,
                     Change = 9, Delete = 10, History = 11, Help = 12;
}

// What a toolbar acts on: a list, a form.
class ToolbarTarget {
 public:
  virtual ~ToolbarTarget() = default;
  virtual bool TakeToolbar(int action) = 0;   // true when handled
  int Control = 0;                            // the control whose focus makes it the target (0 = any)
};

// The toolbar's buttons ("?Toolbar:Top", "?Toolbar:Insert" ... or any use given to AddButton) act on
// the target whose control has the focus, else on the one that had it last while it shows, else on
// the first shown one, else on the last one added.
class ToolbarClass : public WindowComponent {
 public:
  void Init(WindowManager& wm);
  void AddButton(std::string_view use, int action);
  void AddTarget(ToolbarTarget& t);
  int TakeEvent() override;
  ToolbarTarget* Target() const;

 private:
  WindowManager* wm_ = nullptr;
  std::vector<std::pair<int, int>> buttons_;  // control, action
  std::vector<ToolbarTarget*> targets_;
  int lastFocus_ = 0;                         // the target control that had the focus last
};

// A list as toolbar target: scrolling, select, insert, change, delete.
class ToolbarListClass : public ToolbarTarget {
 public:
  explicit ToolbarListClass(BrowseClass& b) : b_(&b) { Control = 0; }
  void Init() { Control = b_->ListControl; }
  bool TakeToolbar(int action) override;

 private:
  BrowseClass* b_;
};

// A form as toolbar target: History recalls the field history in the focused field, Help presses F1,
// the navigation buttons set VCRREQUEST and press OK.
class ToolbarUpdateClass : public ToolbarTarget {
 public:
  explicit ToolbarUpdateClass(WindowManager& wm) : wm_(&wm) {}
  bool TakeToolbar(int action) override;

 private:
  WindowManager* wm_;
};

// ---- resizer ----------------------------------------------------------------------------------------

// Strategies of a control when its window changes size (combine one horizontal and one vertical
// position strategy with width and height strategies). 0: moves and grows in proportion.
namespace Resize {
inline constexpr int LockXPos = 0x1, FixRight = 0x2, FixXCenter = 0x4;
inline constexpr int LockYPos = 0x10, FixBottom = 0x20, FixYCenter = 0x40;
inline constexpr int LockWidth = 0x100, ConstantRight = 0x200;    // ConstantRight: keeps its right margin
inline constexpr int LockHeight = 0x1000, ConstantBottom = 0x2000;  // ConstantBottom: keeps its bottom margin
inline constexpr int LockSize = LockWidth | LockHeight;
}  // namespace Resize

class WindowResizeClass : public WindowComponent {
 public:
  // defaultStrategy applies to controls without their own; the window never gets smaller than min.
  void Init(WindowManager& wm, int defaultStrategy = 0, long minWidth = 0, long minHeight = 0);
  void SetStrategy(int feq, int strategy);
  void SetStrategy(std::string_view use, int strategy) { SetStrategy(wm_->Feq(use), strategy); }
  void Resize();                              // to the window's current size
  int TakeEvent() override;                   // Sized
  void Reset(bool) override {}

 private:
  struct Geometry {
    long x, y, w, h;
  };
  WindowManager* wm_ = nullptr;
  int default_ = 0;
  long minW_ = 0, minH_ = 0, origW_ = 0, origH_ = 0;
  std::vector<Geometry> orig_;
  std::vector<int> strategy_;                 // by control number; -1 = the default
};

// ---- drop lists filled from a table ------------------------------------------------------------------

struct FileDropDesc {
  std::string control{};                      // "?PRE:Owner": the drop list or combo
  db::File* table = nullptr;
  std::string key{};                          // the order
  std::string filter{};                       // expression text (bound names allowed)
  std::vector<std::string> display{};         // the shown columns ("USR:Name")
  std::string valueField{};                   // the field copied ("USR:UserID")
  rt::Ref target{};                           // where it is copied (default: the control's use variable)
};

// A drop list over a table: filled when the window opens (and on a forced reset), the chosen row's
// value copied into the target; the row matching the target is shown selected.
class FileDropClass : public WindowComponent {
 public:
  void Init(WindowManager& wm, FileDropDesc d);
  int TakeEvent() override;
  void Reset(bool force) override;
  virtual void Load();
  virtual int ValidateRecord() { return Record::OK; }   // per row read: Filtered rows are left out
  virtual void TakeSelection(long row);                 // copies the row's value into the target
  long Rows() const { return static_cast<long>(rows_.size()); }
  std::string Value(long row) const;
  int Control = 0;
  FileDropDesc desc;

 protected:
  WindowManager* wm_ = nullptr;
  std::vector<std::vector<std::string>> rows_;  // display columns, then the value
  void Select();
};

// The same on a combo: the user may type; a typed value that is no row's value is kept as typed, or,
// with an update procedure, offered for adding (Run(updateProcedure, InsertRecord)). No row is chosen
// for the user when the target is blank.
class FileDropComboClass : public FileDropClass {
 public:
  int UpdateProcedure = 0;
  int TakeEvent() override;
};

// ---- dialogs ----------------------------------------------------------------------------------------

class CalendarClass {
 public:
  // Shows the calendar at date (0 = today); Response is RequestCompleted with SelectedDate set when
  // a day was chosen, RequestCancelled otherwise. Answers Response.
  int Ask(std::string_view caption = "Select a Date", long date = 0);
  int Response = 0;
  long SelectedDate = 0;
};

class SelectFileClass {
 public:
  void Init() { masks_.clear(); }
  void SetMask(std::string_view description, std::string_view pattern);
  void AddMask(std::string_view description, std::string_view pattern);
  std::string WindowTitle = "Select a File";
  std::string DefaultFile;
  int Flags = 0;                              // ui::FileFlag values
  // The chosen path ("" when cancelled); with Multi the chosen files' full paths.
  std::string Ask(bool save = false);
  std::vector<std::string> AskMany();

 private:
  std::string masks_;
};

// Scores how well a query matches a text (0..100): options 1 = whole words only, 2 = letter case counts.
class FuzzyClass {
 public:
  void Init() { wordOnly_ = false; caseSensitive_ = false; }
  void Kill() {}
  void SetOption(int option, int value);
  int Match(std::string_view text, std::string_view query) const;

 private:
  bool wordOnly_ = false, caseSensitive_ = false;
};

// The calculator: its hot key on a focused entry that is not read-only opens it with the entry's
// text; a non-blank result goes into the entry (and its variable) and into GCALCReturnField.
class GCalcClass : public WindowComponent {
 public:
  void Init(WindowManager& wm, int hotKey);
  int TakeEvent() override;
  bool Ask(int feq);                          // true when a result was taken

 private:
  WindowManager* wm_ = nullptr;
  int key_ = 0;
};

}  // namespace fw
