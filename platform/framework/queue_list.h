// Lists over rows the procedure holds itself (a plain queue): the rows are filled by code, not read
// from a view, and the list shows them all.
//
//   fw::QueueListClass list;
//   list.Init(wm, wm.Feq("?List"));
//   auto& r = list.Add();  r.fields = {"12", "Smith, Ann"};  r.order = {"SMITH", "ANN"};  r.id = 12;
//   list.SetColumnOrder(2, {0, 1});        // the Name column orders by the hidden order values 0 and 1
//   list.Display();
//
// Features every such list gets:
//   - banding: even rows get the button-face background (stripe);
//   - header ordering: a header click orders by that column (by the column's order values when set,
//     else by the column's own field), again the other way round, a third time back to the own order;
//     the choice lasts while the window is open;
//   - tree rows: a row's level (1 = top) places it under the row before it of a lower level; collapsed
//     rows hide their descendants (Toggle, a click on the row's expand mark, or the Right / Left keys,
//     also with Ctrl, when the list alerts them, on a highlighted row that has children); a tree column's level field
//     (format 'T') shows the level, negative on a row hiding its children;
//   - the highlight follows a row by its id across reloads and orders.
//
// Drag and drop between lists: a list whose control carries drag ids can be dragged from, a control
// with drop ids accepts them; the Drop event carries the drag id in its data, the row under the mouse
// in its column (0 = no row; the highlight does not move) and the keys held (Ctrl, Shift) in its key
// code. TakeDrop reads them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/window_manager.h"

namespace fw {

struct QueueRow {
  std::vector<std::string> fields;  // the list format's fields, in order (values, icons, styles ...)
  std::vector<std::string> order;   // hidden values a column order may use (names of a joined table)
  long id = 0;                      // the caller's key of the row
  int level = 1;                    // tree level; 1 = top
  bool expanded = true;
  long foreground = -1;             // text colour of the whole row (-1 = the list's)
  long selectedForeground = -1;
};

class QueueListClass : public WindowComponent {
 public:
  void Init(WindowManager& wm, int listFeq);
  int Feq() const { return feq_; }

  // ---- rows (in the list's own order)
  void Clear() { rows_.clear(); }
  QueueRow& Add() { return rows_.emplace_back(); }
  const std::vector<QueueRow>& Rows() const { return rows_; }
  std::vector<QueueRow>& Rows() { return rows_; }
  long Records() const { return static_cast<long>(shown_.size()); }   // rows shown
  // The rows shown are rebuilt (order, tree, colours) and the control told; the highlighted row
  // stays on the row with the same id (else on the same place).
  void Display();

  // ---- the highlighted row
  const QueueRow* Current() const;             // null when none
  long CurrentId() const { const QueueRow* r = Current(); return r ? r->id : 0; }
  const QueueRow* Shown(long row) const;       // by shown row number (1-based)
  bool SelectId(long id);                      // highlights the row with this id
  void SelectRow(long row);                    // by shown row number

  // ---- ordering
  void SetColumnOrder(int column, std::vector<int> orderValues);
  void OrderByColumn(int column, bool descending);   // 0: the list's own order
  int OrderColumn() const { return orderColumn_; }
  bool stripe = true;

  // ---- tree
  void Toggle(long row);                      // expands or collapses a shown row with children
  // After the user opened or closed a row (keys or the tree's marks); the row has its new state.
  std::function<void(const QueueRow&)> onToggle;

  int TakeEvent() override;

 private:
  WindowManager* wm_ = nullptr;
  int feq_ = 0;
  std::vector<QueueRow> rows_;
  std::vector<std::size_t> shown_;            // indexes into rows_
  std::vector<std::vector<int>> columnOrders_;
  int orderColumn_ = 0;
  bool descending_ = false;
  long lastId_ = 0, lastRow_ = 0;
  int treeField_ = 0;                         // the format's tree level field (0 = no tree column)
};

// How list rows compare by a value when a header orders them: as numbers when both read as numbers,
// else as upper-cased text with trailing blanks ignored (negative, 0, positive).
int compareListValues(const std::string& a, const std::string& b);

// A drop on a control: the drag id of the list dragged from, the row under the mouse (0 = none) and
// the keys held at the drop.
struct DropInfo {
  std::string dragId;
  long row = 0;
  bool ctrl = false, shift = false;
};
// True when the window's current event is a Drop on `feq` whose drag id the control accepts.
bool TakeDrop(const ui::Window& w, int feq, DropInfo& out);

}  // namespace fw
