// In-place editing of list rows: EIPManager / BrowseEIPManager with their edit classes.
//
// A list with an EIP manager edits its rows in place instead of calling an update form: Insert and
// Change open one editing control per registered column over the row (insert: a new row primed with
// the list's range values and its auto-number); Enter or leaving the editors for another control
// saves the row through the table's FileManager (with its error texts; a failed save keeps the
// editors open), Esc cancels. Delete asks "Confirm Delete" and removes the row with its dependent
// rows. OK of the window saves an open edit first.
//
// The actions of the keys are bit sets (EIPAction): Save (1) stores the row without asking, Next (8)
// goes on editing the neighbouring row (Tab and Enter: the next one, a new row after the last), Column
// (16) keeps the column when the arrows move to the row above or below. TabAction moves through the
// columns and acts when Tab leaves the last one (Shift+Tab goes back a column); EnterAction acts on
// Enter, ArrowAction on Up and Down, FocusLossAction when the focus leaves the editors for another
// control; DeleteAction Save (1) deletes without asking. The new row Tab or Enter opens after the last
// one is dropped when it is left (Enter, Tab, another control, OK) with nothing typed into it. EditStarted / EditEnded run when an editor
// takes and gives up the focus (the type-ahead auto-entry registers and unregisters it there).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/browse.h"

namespace fw {

class EditClass {
 public:
  virtual ~EditClass() = default;
  std::string Field;          // "FWL:Amount" (blank: the column's own field)
  std::string Picture;        // blank: the column's picture
  int Feq = 0;                // the editing control (after CreateControl)
  virtual ui::Kind ControlKind() const { return ui::Kind::Entry; }
  // Adds the editing control to the window (hidden) and binds it to ref.
  virtual void CreateControl(ui::Window& w, const std::string& use, rt::Ref ref);
  // A new selection in the editor (drop lists).
  virtual void TakeNewSelection() {}
};
class EditEntryClass : public EditClass {};
class EditDropListClass : public EditClass {
 public:
  std::string Items;          // "a|b|c" or "Single|#S|Married|#M"
  ui::Kind ControlKind() const override { return ui::Kind::DropList; }
  void CreateControl(ui::Window& w, const std::string& use, rt::Ref ref) override;
};
class EditCheckClass : public EditClass {
 public:
  ui::Kind ControlKind() const override { return ui::Kind::Check; }
};

namespace EIPAction {
inline constexpr int Save = 1, Next = 8, Column = 16;
}

class EIPManager : public WindowComponent {
 public:
  int TabAction = EIPAction::Save, EnterAction = EIPAction::Save, ArrowAction = 0;
  int FocusLossAction = EIPAction::Save, DeleteAction = 0;
  // The editing control numbers (after Init), for a window's keyboard navigation to leave alone.
  std::vector<int> EditorControls() const;
  void Init(WindowManager& wm, BrowseClass& browse);
  // The editor of a list column (from 1); call before Init.
  void AddEditor(int column, std::unique_ptr<EditClass> editor);
  int Ask(int request);       // Insert, Change (opens the editors), Delete (confirms and deletes)
  bool Active() const { return request_ != 0; }
  int TakeEvent() override;
  int TakeCompleted() override;
  void Kill() override;
  virtual int Save();         // Benign when saved (the editors close)
  virtual void Cancel();
  EditClass* Editor(int column);
  // Hooks: an editor took the focus, an editor gave it up.
  virtual void EditStarted(EditClass& /*editor*/) {}
  virtual void EditEnded(EditClass& /*editor*/) {}
  // Before a row is stored: Benign to store it, anything else keeps the editors open (a check that
  // refuses the row shows its own message).
  virtual int ValidateRow() { return Level::Benign; }

 protected:
  WindowManager* wm_ = nullptr;
  BrowseClass* browse_ = nullptr;
  std::vector<std::pair<int, std::unique_ptr<EditClass>>> editors_;
  int request_ = 0;
  bool armed_ = false;         // the editors took the focus: leaving them now saves
  // A new row the editors opened by themselves after the last one (Tab or Enter going on) as it was
  // primed: left with nothing typed into it, it is dropped, not stored (an empty line is no line).
  std::vector<unsigned char> opened_;
  int focusColumn_ = 0;         // the column whose editor has the focus
  void Show(bool on, int column = 0);
  bool IsEditor(int feq) const;
  int ColumnOf(int feq) const;
  int KeyAction(int key, int column);   // Tab, Shift+Tab, Enter, Up, Down in an editor
  bool MoveRow(bool down);              // the neighbouring row into the buffer (false: none)
  bool OpenedUntouched() const;         // the row the editors opened by themselves, as it came
  bool OpenedUntouchedAfterUpdate();    // the same, the editors' texts taken first
};

class BrowseEIPManager : public EIPManager {};

}  // namespace fw
