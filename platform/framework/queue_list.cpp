#include "platform/framework/queue_list.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/rt/strings.h"
#include "platform/ui/control.h"

namespace fw {
namespace {
constexpr long kQueueListButtonFace = 0x8000000FL;
}  // namespace

int compareListValues(const std::string& a, const std::string& b) {
  const std::string ta = rt::trim(a), tb = rt::trim(b);
  if (!ta.empty() && !tb.empty() && rt::numeric(ta) && rt::numeric(tb)) {
    const double x = std::atof(ta.c_str()), y = std::atof(tb.c_str());
    return x < y ? -1 : x > y ? 1 : 0;
  }
  return rt::compareClipped(rt::upper(a), rt::upper(b));
}

void QueueListClass::Init(WindowManager& wm, int listFeq) {
  wm_ = &wm;
  feq_ = listFeq;
  wm.AddItem(*this);
  if (ui::Control* c = wm.W().control(feq_)) {
    // A tree column's level field is the row's level, negative while the row hides its children.
    for (const auto& col : c->format.columns)
      if (col.tree && col.treeField > 0 && treeField_ == 0) treeField_ = col.treeField;
    c->rows = ui::rowsFrom([this] { return static_cast<long>(shown_.size()); },
                           [this](long row, int field) -> std::string {
                             if (row < 1 || row > static_cast<long>(shown_.size())) return {};
                             const std::size_t i = shown_[static_cast<std::size_t>(row - 1)];
                             const QueueRow& r = rows_[i];
                             if (field == treeField_) {
                               const bool hasChildren = i + 1 < rows_.size() && rows_[i + 1].level > r.level;
                               return std::to_string(hasChildren && !r.expanded ? -r.level : r.level);
                             }
                             if (field < 1 || field > static_cast<int>(r.fields.size())) return {};
                             return r.fields[static_cast<std::size_t>(field - 1)];
                           });
  }
}

void QueueListClass::SetColumnOrder(int column, std::vector<int> orderValues) {
  if (column < 1) return;
  if (static_cast<int>(columnOrders_.size()) < column) columnOrders_.resize(static_cast<std::size_t>(column));
  columnOrders_[static_cast<std::size_t>(column - 1)] = std::move(orderValues);
}

void QueueListClass::OrderByColumn(int column, bool descending) {
  orderColumn_ = column;
  descending_ = descending;
  Display();
}

void QueueListClass::Display() {
  ui::Window& w = wm_->W();
  ui::Control* c = w.control(feq_);
  if (!c) return;
  if (const QueueRow* cur = Current()) lastId_ = cur->id;
  lastRow_ = c->selected;
  // Top-level groups (a row and the rows under it) keep together; the order sorts within each level.
  std::vector<std::size_t> order(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) order[i] = i;
  if (orderColumn_ > 0) {
    const ui::ListColumn* col = orderColumn_ <= static_cast<int>(c->format.columns.size())
                                    ? &c->format.columns[static_cast<std::size_t>(orderColumn_ - 1)]
                                    : nullptr;
    const std::vector<int>* by = orderColumn_ <= static_cast<int>(columnOrders_.size()) &&
                                         !columnOrders_[static_cast<std::size_t>(orderColumn_ - 1)].empty()
                                     ? &columnOrders_[static_cast<std::size_t>(orderColumn_ - 1)]
                                     : nullptr;
    const int field = col ? col->field : orderColumn_;
    auto value = [&](const QueueRow& r, std::size_t k) -> std::string {
      if (by) {
        const int o = (*by)[k];
        return o >= 0 && o < static_cast<int>(r.order.size()) ? r.order[static_cast<std::size_t>(o)] : std::string();
      }
      return field >= 1 && field <= static_cast<int>(r.fields.size()) ? r.fields[static_cast<std::size_t>(field - 1)]
                                                                      : std::string();
    };
    const std::size_t terms = by ? by->size() : 1;
    // Rows are ordered by their top-level ancestor's values (children follow their parent).
    std::vector<std::size_t> parentOf(rows_.size());
    std::size_t top = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (rows_[i].level <= 1) top = i;
      parentOf[i] = top;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      const std::size_t pa = parentOf[a], pb = parentOf[b];
      if (pa == pb) return false;
      for (std::size_t k = 0; k < terms; ++k) {
        int r = compareListValues(value(rows_[pa], k), value(rows_[pb], k));
        if (r != 0) return descending_ ? r > 0 : r < 0;
      }
      return pa < pb;
    });
  }
  shown_.clear();
  int hiddenBelow = 0;  // rows deeper than this level are hidden (0 = none)
  for (std::size_t i : order) {
    const QueueRow& r = rows_[i];
    if (hiddenBelow && r.level > hiddenBelow) continue;
    hiddenBelow = 0;
    shown_.push_back(i);
    const bool hasChildren = i + 1 < rows_.size() && rows_[i + 1].level > r.level;
    if (hasChildren && !r.expanded) hiddenBelow = r.level;
  }
  // Colours: banding and the rows' own text colours, per column.
  c->cellColours.clear();
  const int columns = static_cast<int>(c->format.columns.size());
  for (std::size_t n = 0; n < shown_.size(); ++n) {
    const QueueRow& r = rows_[shown_[n]];
    const long row = static_cast<long>(n + 1);
    for (int col = 1; col <= std::max(columns, 1); ++col) {
      ui::CellColours cc;
      cc.fg = r.foreground;
      cc.selFg = r.selectedForeground;
      if (stripe && row % 2 == 0) cc.bg = kQueueListButtonFace;
      if (cc.fg != -1 || cc.bg != -1 || cc.selFg != -1) c->cellColours[{row, col}] = cc;
    }
  }
  long sel = 0;
  if (lastId_) {
    for (std::size_t n = 0; n < shown_.size(); ++n)
      if (rows_[shown_[n]].id == lastId_) {
        sel = static_cast<long>(n + 1);
        break;
      }
  }
  if (!sel && !shown_.empty()) sel = std::clamp(lastRow_, 1L, static_cast<long>(shown_.size()));
  w.setSelection(feq_, sel);
  w.display(feq_);
}

const QueueRow* QueueListClass::Shown(long row) const {
  if (row < 1 || row > static_cast<long>(shown_.size())) return nullptr;
  return &rows_[shown_[static_cast<std::size_t>(row - 1)]];
}

const QueueRow* QueueListClass::Current() const {
  if (!wm_ || !wm_->HasWindow()) return nullptr;
  return Shown(wm_->W().choice(feq_));
}

bool QueueListClass::SelectId(long id) {
  for (std::size_t n = 0; n < shown_.size(); ++n)
    if (rows_[shown_[n]].id == id) {
      SelectRow(static_cast<long>(n + 1));
      return true;
    }
  return false;
}

void QueueListClass::SelectRow(long row) {
  wm_->W().setSelection(feq_, row);
  if (const QueueRow* r = Shown(row)) lastId_ = r->id;
  lastRow_ = row;
  wm_->W().display(feq_);
}

void QueueListClass::Toggle(long row) {
  if (row < 1 || row > static_cast<long>(shown_.size())) return;
  QueueRow& r = rows_[shown_[static_cast<std::size_t>(row - 1)]];
  r.expanded = !r.expanded;
  Display();
}

int QueueListClass::TakeEvent() {
  ui::Window& w = wm_->W();
  if (w.field() != feq_) return Level::Benign;
  switch (w.event()) {
    case ui::Event::HeaderPressed: {
      const int col = w.column();
      if (col < 1) break;
      if (orderColumn_ != col) OrderByColumn(col, false);
      else if (!descending_) OrderByColumn(col, true);
      else OrderByColumn(0, false);
      return Level::Notify;
    }
    case ui::Event::AlertKey:
    case ui::Event::Expanded:
    case ui::Event::Contracted: {
      // Right (or Ctrl+Right) and a node's expand mark open a row; Left and its collapse mark close it.
      // The marks' events name their row in the event data; the keys act on the highlighted row.
      const int key = w.keyCode() & ~ui::Key::Ctrl;
      const bool mark = w.event() != ui::Event::AlertKey;
      if (!mark && key != ui::Key::Right && key != ui::Key::Left) break;
      const bool open = mark ? w.event() == ui::Event::Expanded : key == ui::Key::Right;
      long row = w.choice(feq_);
      if (mark && !w.eventData().empty()) row = std::atol(w.eventData().c_str());
      const std::size_t i = row >= 1 && row <= static_cast<long>(shown_.size()) ? shown_[static_cast<std::size_t>(row - 1)] : rows_.size();
      const bool hasChildren = i + 1 < rows_.size() && rows_[i + 1].level > rows_[i].level;
      if (hasChildren && open != rows_[i].expanded) {
        Toggle(row);
        if (onToggle) onToggle(rows_[i]);
      }
      if (hasChildren || mark) return Level::Notify;
      break;
    }
    case ui::Event::NewSelection:
      if (const QueueRow* r = Current()) lastId_ = r->id;
      lastRow_ = w.choice(feq_);
      break;
    default:
      break;
  }
  return Level::Benign;
}

bool TakeDrop(const ui::Window& w, int feq, DropInfo& out) {
  if (w.event() != ui::Event::Drop || w.field() != feq) return false;
  const ui::Control* c = w.control(feq);
  if (!c) return false;
  std::string id = w.eventData();
  bool accepted = false;
  for (const auto& d : c->dropIds)
    if (rt::equalNoCase(d, id)) accepted = true;
  if (!accepted) return false;
  out.dragId = id;
  out.row = w.column();
  out.ctrl = (w.keyCode() & ui::Key::Ctrl) != 0;
  out.shift = (w.keyCode() & ui::Key::Shift) != 0;
  return true;
}

}  // namespace fw
