// In-place editing of list rows: EIPManager / BrowseEIPManager with their edit classes.
//
// A list with an EIP manager edits its rows in place instead of calling an update form: Insert and
// Change open one editing control per registered column over the row (insert: a new row primed with
// the list's range values and its auto-number); Enter or leaving the editors for another control
// saves the row through the table's FileManager (with its error texts; a failed save keeps the
// editors open), Esc cancels. Delete asks "Confirm Delete" and removes the row with its dependent
// rows. OK of the window saves an open edit first.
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

class EIPManager : public WindowComponent {
 public:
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

 protected:
  WindowManager* wm_ = nullptr;
  BrowseClass* browse_ = nullptr;
  std::vector<std::pair<int, std::unique_ptr<EditClass>>> editors_;
  int request_ = 0;
  bool armed_ = false;         // the editors took the focus: leaving them now saves
  void Show(bool on);
  bool IsEditor(int feq) const;
};

class BrowseEIPManager : public EIPManager {};

}  // namespace fw
