#include "platform/framework/components.h"

#include <algorithm>
#include <cctype>

#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/events.h"
#include "platform/ui/rtbind.h"

namespace fw {

namespace {

rt::Ref fieldByName(db::File& f, std::string_view name) {
  auto c = name.find(':');
  std::string field(c == std::string_view::npos ? name : name.substr(c + 1));
  return f.desc().findField(field) >= 0 ? f.fieldRef(field) : rt::Ref();
}

}  // namespace

// ---- toolbar ----------------------------------------------------------------------------------------

void ToolbarClass::Init(WindowManager& wm) {
  wm_ = &wm;
  static const std::pair<const char*, int> standard[] = {
      {"?Toolbar:Top", Toolbar::Top},       {"?Toolbar:PageUp", Toolbar::PageUp}, {"?Toolbar:Up", Toolbar::Up},
      {"?Toolbar:Down", Toolbar::Down},     {"?Toolbar:PageDown", Toolbar::PageDown},
      {"?Toolbar:Bottom", Toolbar::Bottom}, {"?Toolbar:Select", Toolbar::Select},
      {"?Toolbar:Insert", Toolbar::Insert}, {"?Toolbar:Change", Toolbar::Change},
      {"?Toolbar:Delete", Toolbar::Delete}, {"?Toolbar:History", Toolbar::History},
      {"?Toolbar:Help", Toolbar::Help}};
  for (const auto& [use, action] : standard)
    if (int feq = wm.Feq(use)) buttons_.emplace_back(feq, action);
  wm.AddItem(*this);
}

void ToolbarClass::AddButton(std::string_view use, int action) {
  if (int feq = wm_->Feq(use)) buttons_.emplace_back(feq, action);
}

void ToolbarClass::AddTarget(ToolbarTarget& t) { targets_.push_back(&t); }

ToolbarTarget* ToolbarClass::Target() const {
  const ui::Window& w = wm_->W();
  const int focus = w.focus();
  for (ToolbarTarget* t : targets_)
    if (t->Control && t->Control == focus) return t;
  // A toolbar button took the focus: the list the user was in last, while it shows; else the first
  // shown one (the lists of another tab are not acted on).
  for (ToolbarTarget* t : targets_)
    if (t->Control && t->Control == lastFocus_ && w.visible(t->Control)) return t;
  for (ToolbarTarget* t : targets_)
    if (t->Control && w.visible(t->Control)) return t;
  return targets_.empty() ? nullptr : targets_.back();
}

int ToolbarClass::TakeEvent() {
  const int focus = wm_->W().focus();
  for (ToolbarTarget* t : targets_)
    if (t->Control && t->Control == focus) lastFocus_ = focus;
  if (wm_->Event() != ui::Event::Accepted) return Level::Benign;
  for (const auto& [feq, action] : buttons_)
    if (feq == wm_->Field()) {
      if (ToolbarTarget* t = Target()) t->TakeToolbar(action);
      return Level::Notify;
    }
  return Level::Benign;
}

bool ToolbarListClass::TakeToolbar(int action) {
  WindowManager& wm = b_->WM();
  auto press = [&](int feq) {
    if (feq && wm.W().visible(feq) && wm.W().enabled(feq)) wm.Press(feq);
  };
  switch (action) {
    case Toolbar::Top: b_->ScrollTop(); return true;
    // A page is what the list shows: as the list's own page keys.
    case Toolbar::PageUp: if (b_->ListControl) wm.W().post(ui::Event::PageUp, b_->ListControl); return true;
    case Toolbar::Up: b_->ScrollUp(1); return true;
    case Toolbar::Down: b_->ScrollDown(1); return true;
    case Toolbar::PageDown: if (b_->ListControl) wm.W().post(ui::Event::PageDown, b_->ListControl); return true;
    case Toolbar::Bottom: b_->ScrollBottom(); return true;
    case Toolbar::Select: if (b_->Selecting()) b_->TakeSelect(); return true;
    case Toolbar::Insert: press(b_->InsertControl); return true;
    case Toolbar::Change: press(b_->ChangeControl); return true;
    case Toolbar::Delete: press(b_->DeleteControl); return true;
    default: return false;
  }
}

bool ToolbarUpdateClass::TakeToolbar(int action) {
  switch (action) {
    case Toolbar::History: return wm_->TakeHistoryKey();
    case Toolbar::Help: wm_->W().post(ui::Event::AlertKey, wm_->W().focus(), ui::Key::F1); return true;
    case Toolbar::Top: case Toolbar::PageUp: case Toolbar::Up: case Toolbar::Down: case Toolbar::PageDown:
    case Toolbar::Bottom:
      VCRREQUEST = action;
      if (wm_->OkControl) wm_->Press(wm_->OkControl);
      return true;
    default: return false;
  }
}

// ---- resizer ----------------------------------------------------------------------------------------

void WindowResizeClass::Init(WindowManager& wm, int defaultStrategy, long minWidth, long minHeight) {
  wm_ = &wm;
  default_ = defaultStrategy;
  minW_ = minWidth;
  minH_ = minHeight;
  ui::Window& w = wm.W();
  origW_ = w.width;
  origH_ = w.height;
  orig_.clear();
  strategy_.assign(static_cast<std::size_t>(w.count()) + 1, -1);
  orig_.push_back({0, 0, 0, 0});
  for (int i = 1; i <= w.count(); ++i) orig_.push_back({w[i].x, w[i].y, w[i].width, w[i].height});
  wm.AddItem(*this);
}

void WindowResizeClass::SetStrategy(int feq, int strategy) {
  if (feq > 0 && static_cast<std::size_t>(feq) < strategy_.size()) strategy_[static_cast<std::size_t>(feq)] = strategy;
}

void WindowResizeClass::Resize() {
  ui::Window& w = wm_->W();
  if (origW_ <= 0 || origH_ <= 0) return;
  w.width = std::max(w.width, minW_);
  w.height = std::max(w.height, minH_);
  const long dw = w.width - origW_, dh = w.height - origH_;
  const double fx = static_cast<double>(w.width) / origW_, fy = static_cast<double>(w.height) / origH_;
  for (int i = 1; i <= w.count() && static_cast<std::size_t>(i) < orig_.size(); ++i) {
    const Geometry& g = orig_[static_cast<std::size_t>(i)];
    int s = strategy_[static_cast<std::size_t>(i)];
    if (s < 0) s = default_;
    ui::Control& c = w[i];
    if (c.parent && w[c.parent].kind != ui::Kind::Sheet && w[c.parent].kind != ui::Kind::Tab &&
        strategy_[static_cast<std::size_t>(i)] < 0)
      s = Resize::LockXPos | Resize::LockYPos | Resize::LockSize;  // inside a group: moves with nothing of its own
    // size first: the position strategies that keep a margin use the new size
    if (s & Resize::LockWidth) c.width = g.w;
    else if (s & Resize::ConstantRight) c.width = std::max(0L, g.w + dw);
    else c.width = static_cast<long>(g.w * fx);
    if (s & Resize::LockHeight) c.height = g.h;
    else if (s & Resize::ConstantBottom) c.height = std::max(0L, g.h + dh);
    else c.height = static_cast<long>(g.h * fy);
    if (s & Resize::LockXPos) c.x = g.x;
    else if (s & Resize::FixRight) c.x = w.width - (origW_ - g.x - g.w) - c.width;
    else if (s & Resize::FixXCenter) c.x = g.x + dw / 2;
    else c.x = static_cast<long>(g.x * fx);
    if (s & Resize::LockYPos) c.y = g.y;
    else if (s & Resize::FixBottom) c.y = w.height - (origH_ - g.y - g.h) - c.height;
    else if (s & Resize::FixYCenter) c.y = g.y + dh / 2;
    else c.y = static_cast<long>(g.y * fy);
  }
}

int WindowResizeClass::TakeEvent() {
  if (wm_->Field() == 0 && wm_->Event() == ui::Event::Sized) Resize();
  return Level::Benign;
}

// ---- drop lists ---------------------------------------------------------------------------------------

void FileDropClass::Init(WindowManager& wm, FileDropDesc d) {
  wm_ = &wm;
  desc = std::move(d);
  Control = wm.Feq(desc.control);
  if (!desc.target.valid() && Control) {
    ui::Control& c = wm.W()[Control];
    ui::Binding b = c.var;
    desc.target = rt::Ref::closure([b] { return rt::Value(b.get()); },
                                   [b](const rt::Value& v) {
                                     b.set(v.toString());
                                     return true;
                                   });
  }
  if (desc.table) access(*desc.table).UseFile();
  Load();
  wm.AddItem(*this);
}

std::string FileDropClass::Value(long row) const {
  if (row < 1 || row > Rows()) return {};
  return rows_[static_cast<std::size_t>(row - 1)].back();
}

void FileDropClass::Load() {
  rows_.clear();
  if (!desc.table || !Control) return;
  ViewManager v(*desc.table);
  db::File& t = *desc.table;
  int k = t.desc().findKey(desc.key);
  if (k >= 0) {
    db::Key key(t, t.desc().keys[static_cast<std::size_t>(k)].name.c_str());
    v.AddSortOrder(&key);
  } else {
    v.AddSortOrder();
  }
  v.SetFilter(desc.filter);
  std::vector<rt::Ref> shown;
  for (const auto& d : desc.display) shown.push_back(fieldByName(t, d));
  rt::Ref value = fieldByName(t, desc.valueField);
  std::vector<unsigned char> keep(t.record(), t.record() + t.recordSize());
  if (v.Open() == Level::Benign)
    while (v.Next() == Level::Benign) {
      if (ValidateRecord() != Record::OK) continue;
      std::vector<std::string> row;
      for (const auto& r : shown) row.push_back(rt::clip(r.get().toString()));
      row.push_back(rt::clip(value.get().toString()));
      rows_.push_back(std::move(row));
    }
  v.Close();
  std::copy(keep.begin(), keep.end(), t.record());
  ui::Control& c = wm_->W()[Control];
  c.rows = ui::rowsFrom([this] { return Rows(); },
                        [this](long row, int field) -> std::string {
                          if (row < 1 || row > Rows()) return {};
                          const auto& r = rows_[static_cast<std::size_t>(row - 1)];
                          return field >= 1 && field <= static_cast<int>(r.size()) ? r[static_cast<std::size_t>(field - 1)]
                                                                                   : std::string();
                        });
  Select();
}

void FileDropClass::Select() {
  ui::Control& c = wm_->W()[Control];
  std::string now = rt::clip(desc.target.valid() ? desc.target.get().toString() : std::string());
  c.selected = 0;
  for (long r = 1; r <= Rows(); ++r)
    if (Value(r) == now) c.selected = r;
}

void FileDropClass::Reset(bool force) {
  if (force) Load();
}

void FileDropClass::TakeSelection(long row) {
  if (row < 1 || row > Rows() || !desc.target.valid()) return;
  std::string v = Value(row);
  desc.target.set(desc.target.get().isNumber() ? rt::numberFromText(v) : rt::Value(v));
  wm_->W().display(Control);
}

int FileDropClass::TakeEvent() {
  if (wm_->Field() != Control || !Control) return Level::Benign;
  int e = wm_->Event();
  if (e == ui::Event::NewSelection || (e == ui::Event::Accepted && !wm_->InAcceptAll()))
    TakeSelection(wm_->W()[Control].selected);
  return Level::Benign;
}

int FileDropComboClass::TakeEvent() {
  if (wm_->Field() != Control || !Control) return Level::Benign;
  int e = wm_->Event();
  if (e == ui::Event::NewSelection) {
    TakeSelection(wm_->W()[Control].selected);
  } else if (e == ui::Event::Accepted && !wm_->InAcceptAll()) {
    std::string typed = rt::clip(wm_->W()[Control].screen);
    long found = 0;
    for (long r = 1; r <= Rows() && !found; ++r)
      if (rt::equalNoCase(Value(r), typed)) found = r;
    if (found) {
      TakeSelection(found);
    } else if (!typed.empty() && UpdateProcedure && desc.table) {
      db::clear(*desc.table);
      fieldByName(*desc.table, desc.valueField).set(rt::Value(typed));
      primedByCaller(*desc.table);
      if (wm_->Run(UpdateProcedure, InsertRecord) == RequestCompleted) {
        std::string added = rt::clip(fieldByName(*desc.table, desc.valueField).get().toString());
        desc.target.set(rt::Value(added));
        Load();
      } else {
        wm_->Select(Control);
        return Level::Notify;
      }
    } else if (desc.target.valid()) {
      desc.target.set(rt::Value(typed));
    }
  }
  return Level::Benign;
}

// ---- dialogs ----------------------------------------------------------------------------------------

int CalendarClass::Ask(std::string_view caption, long date) {
  long d = ui::SelectDate(date ? date : rt::today(), caption);
  if (d > 0) {
    SelectedDate = d;
    Response = RequestCompleted;
  } else {
    Response = RequestCancelled;
  }
  return Response;
}

void SelectFileClass::SetMask(std::string_view description, std::string_view pattern) {
  masks_ = std::string(description) + "|" + std::string(pattern);
}

void SelectFileClass::AddMask(std::string_view description, std::string_view pattern) {
  masks_ += (masks_.empty() ? "" : "|") + std::string(description) + "|" + std::string(pattern);
}

std::string SelectFileClass::Ask(bool save) {
  std::string file = DefaultFile;
  int flags = (Flags | (save ? ui::FileFlag::Save : 0)) & ~ui::FileFlag::Multi;
  if (!ui::FileDialog(WindowTitle, file, masks_, flags)) return {};
  return file;
}

std::vector<std::string> SelectFileClass::AskMany() {
  std::string answer = DefaultFile;
  std::vector<std::string> out;
  if (!ui::FileDialog(WindowTitle, answer, masks_, Flags | ui::FileFlag::Multi)) return out;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar; (bar = answer.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(answer.substr(start, bar - start));
  parts.push_back(answer.substr(start));
  if (parts.size() == 1) return parts;
  std::string folder = parts[0];
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  for (std::size_t i = 1; i < parts.size(); ++i) out.push_back(folder + parts[i]);
  return out;
}

void FuzzyClass::SetOption(int option, int value) {
  if (option == 1) wordOnly_ = value != 0;
  if (option == 2) caseSensitive_ = value != 0;
}

int FuzzyClass::Match(std::string_view text, std::string_view query) const {
  auto norm = [&](std::string_view s) {
    std::string out(s);
    if (!caseSensitive_) out = rt::upper(out);
    return out;
  };
  auto words = [](const std::string& s) {
    std::vector<std::string> w;
    std::string cur;
    for (char c : s) {
      if (std::isalnum(static_cast<unsigned char>(c))) {
        cur.push_back(c);
      } else if (!cur.empty()) {
        w.push_back(cur);
        cur.clear();
      }
    }
    if (!cur.empty()) w.push_back(cur);
    return w;
  };
  std::vector<std::string> q = words(norm(query)), t = words(norm(text));
  if (q.empty()) return 0;
  int found = 0;
  for (const auto& qw : q)
    for (const auto& tw : t)
      if (wordOnly_ ? tw == qw : tw.find(qw) != std::string::npos) {
        ++found;
        break;
      }
  return found * 100 / static_cast<int>(q.size());
}

void GCalcClass::Init(WindowManager& wm, int hotKey) {
  wm_ = &wm;
  key_ = hotKey;
  if (key_) wm.W().setAlert(key_);
  wm.AddItem(*this);
}

bool GCalcClass::Ask(int feq) {
  ui::Control* c = wm_->W().control(feq);
  if (!c || c->readOnly || !c->isFocusable() || c->kind == ui::Kind::Button || c->kind == ui::Kind::List) return false;
  std::string result;
  if (!ui::Calculator(result, "Calculator", rt::clip(c->screen))) return false;
  if (rt::clip(result).empty()) return false;
  wm_->W().change(feq, result);
  wm_->W().update(feq);
  wm_->W().display(feq);
  GCALCReturnField = result;
  return true;
}

int GCalcClass::TakeEvent() {
  if (!key_ || wm_->Event() != ui::Event::AlertKey || wm_->KeyCode() != key_) return Level::Benign;
  Ask(wm_->W().focus());
  return Level::Notify;
}

}  // namespace fw
