#include "platform/framework/browse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/framework/eip.h"
#include "platform/framework/queue_list.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/strings.h"
#include "platform/ui/events.h"

namespace fw {

namespace {

void splitName(std::string_view name, std::string& prefix, std::string& field) {
  auto c = name.find(':');
  if (c == std::string_view::npos) {
    prefix.clear();
    field = std::string(name);
  } else {
    prefix = std::string(name.substr(0, c));
    field = std::string(name.substr(c + 1));
  }
}

// The name a table goes by in messages ("PREmp").
std::string tableName(const db::File& f) {
  return f.desc().displayName.empty() ? f.desc().name : f.desc().displayName;
}

// One term of a view's order: a field, its direction, and whether it compares ignoring case.
struct OrderTerm {
  int field;
  bool descending, nocase;
};

// The terms of an order text ("+UPPER(PRE:LastName),-PRE:ID"), fields of f; unknown fields are left out.
void parseOrder(const db::File& f, std::string_view text, std::vector<OrderTerm>& out) {
  while (!text.empty()) {
    std::size_t depth = 0, cut = 0;
    for (; cut < text.size(); ++cut) {
      if (text[cut] == '(') ++depth;
      else if (text[cut] == ')' && depth) --depth;
      else if (text[cut] == ',' && depth == 0) break;
    }
    std::string term = rt::clip(rt::left(text.substr(0, cut)));
    text = cut < text.size() ? text.substr(cut + 1) : std::string_view();
    if (term.empty()) continue;
    OrderTerm t{-1, term[0] == '-', false};
    std::string_view name = term;
    if (name[0] == '+' || name[0] == '-') name.remove_prefix(1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    if (name.size() > 6 && rt::equalNoCase(name.substr(0, 6), "UPPER(") && name.back() == ')') {
      t.nocase = true;
      name = name.substr(6, name.size() - 7);
    }
    if (auto colon = name.find(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
    t.field = f.desc().findField(rt::clip(rt::left(name)));
    if (t.field >= 0) out.push_back(t);
  }
}

// The first field an order text sorts by: "+UPPER(PRE:LastName),-PRE:ID" -> "PRE:LastName".
std::string firstOrderField(std::string_view order) {
  std::size_t i = 0;
  while (i < order.size() && (order[i] == ' ' || order[i] == '+' || order[i] == '-')) ++i;
  order.remove_prefix(i);
  if (order.size() > 6 && rt::equalNoCase(order.substr(0, 6), "UPPER(")) order.remove_prefix(6);
  auto end = order.find_first_of(",) ");
  return std::string(order.substr(0, end));
}

constexpr long kButtonFace = 0x8000000FL;

}  // namespace

// ---- steps ------------------------------------------------------------------------------------------

void StepLongClass::SetLimit(const rt::Value& low, const rt::Value& high) {
  low_ = low.toDouble();
  high_ = high.toDouble();
}

int StepLongClass::GetPercentile(const rt::Value& v) const {
  if (high_ <= low_) return 0;
  double p = (v.toDouble() - low_) * 100.0 / (high_ - low_);
  return static_cast<int>(std::clamp(p, 0.0, 100.0));
}

rt::Value StepLongClass::GetValue(int percentile) const {
  return rt::Value(static_cast<long long>(std::llround(low_ + (high_ - low_) * std::clamp(percentile, 0, 100) / 100.0)));
}

double StepStringClass::Measure(const std::string& s) const {
  double m = 0, scale = 1;
  for (std::size_t i = 0; i < 4; ++i) {
    scale /= 256.0;
    unsigned char ch = i < s.size() ? static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(s[i]))) : 0;
    m += ch * scale;
  }
  return m;
}

void StepStringClass::SetLimit(const rt::Value& low, const rt::Value& high) {
  low_ = Measure(low.toString());
  high_ = Measure(high.toString());
}

int StepStringClass::GetPercentile(const rt::Value& v) const {
  if (high_ <= low_) return 0;
  return static_cast<int>(std::clamp((Measure(v.toString()) - low_) * 100.0 / (high_ - low_), 0.0, 100.0));
}

rt::Value StepStringClass::GetValue(int percentile) const {
  double m = low_ + (high_ - low_) * std::clamp(percentile, 0, 100) / 100.0;
  std::string s;
  for (int i = 0; i < 4; ++i) {
    m *= 256.0;
    int ch = static_cast<int>(m);
    m -= ch;
    if (ch <= 0) break;
    s.push_back(static_cast<char>(ch));
  }
  return rt::Value(s);
}

int StepAlphaClass::GetPercentile(const rt::Value& v) const {
  std::string s = v.toString();
  if (s.empty()) return 0;
  int ch = std::toupper(static_cast<unsigned char>(s[0]));
  if (ch < 'A') return 0;
  if (ch > 'Z') return 100;
  return (ch - 'A') * 100 / 25;
}

rt::Value StepAlphaClass::GetValue(int percentile) const {
  return rt::Value(std::string(1, static_cast<char>('A' + std::clamp(percentile, 0, 100) * 25 / 100)));
}

// ---- locators -----------------------------------------------------------------------------------------

void LocatorClass::Init(BrowseClass& b) {
  browse_ = &b;
  Control = entryUse_.empty() ? 0 : b.WM().Feq(entryUse_);
}

void LocatorClass::Reset() {
  Value.clear();
  Show();
}

void LocatorClass::Show() {
  if (!browse_ || !Control) return;
  ui::Window& w = browse_->WM().W();
  w[Control].screen = Value;
  if (w[Control].var) w[Control].var.set(Value);
}

bool LocatorClass::TakeKey(int) { return false; }

bool LocatorClass::TakeAccepted() {
  if (!browse_ || !Control) return false;
  Value = rt::clip(browse_->WM().W()[Control].screen);
  return browse_->Locate(Field, Value);
}

// The character a key code types into a locator, 0 for none. Key codes are the window layer's
// (virtual-key codes: letters and digits are their upper-case characters, the keypad and the function
// keys have codes of their own, punctuation keys codes above 185); Ctrl and Alt combinations type nothing.
static char typedChar(int key) {
  if (key & (ui::Key::Ctrl | ui::Key::Alt)) return 0;
  const bool shift = (key & ui::Key::Shift) != 0;
  key &= ~ui::Key::Shift;
  if (key == ui::Key::Space) return ' ';
  if (key >= 'A' && key <= 'Z') return static_cast<char>(key);
  if (key >= '0' && key <= '9') return shift ? ")!@#$%^&*("[key - '0'] : static_cast<char>(key);
  if (key >= ui::Key::Keypad0 && key <= ui::Key::Keypad0 + 9) return shift ? 0 : static_cast<char>('0' + key - ui::Key::Keypad0);
  switch (key) {
    case ui::Key::KeypadMultiply: return '*';
    case ui::Key::KeypadPlus: return '+';
    case ui::Key::KeypadMinus: return '-';
    case ui::Key::KeypadDot: return shift ? 0 : '.';
    case ui::Key::KeypadDivide: return '/';
    default: break;
  }
  static constexpr struct { int key; char plain, shifted; } punctuation[] = {
      {186, ';', ':'}, {187, '=', '+'}, {188, ',', '<'}, {189, '-', '_'}, {190, '.', '>'}, {191, '/', '?'},
      {192, '`', '~'}, {219, '[', '{'}, {220, '\\', '|'}, {221, ']', '}'}, {222, '\'', '"'}};
  for (const auto& p : punctuation)
    if (p.key == key) return shift ? p.shifted : p.plain;
  return 0;
}

bool StepLocatorClass::TakeKey(int key) {
  const char c = typedChar(key);
  if (!c || !browse_) return false;
  Value = std::string(1, c);
  Show();
  return browse_->Locate(Field, Value);
}

bool EntryLocatorClass::TakeKey(int key) {
  if (!browse_ || !Control) return false;
  if (key == ui::Key::Backspace) {
    if (!Value.empty()) Value.pop_back();
  } else if (const char c = typedChar(key)) {
    Value.push_back(c);
  } else {
    return false;
  }
  Show();  // located when the entry is accepted
  return true;
}

bool IncrementalLocatorClass::TakeKey(int key) {
  if (!browse_) return false;
  if (key == ui::Key::Backspace) {
    if (Value.empty()) return false;
    Value.pop_back();
  } else if (const char c = typedChar(key)) {
    Value.push_back(c);
  } else {
    return false;
  }
  Show();
  return browse_->Locate(Field, Value);
}

// ---- ViewManager ------------------------------------------------------------------------------------

ViewManager::ViewManager(db::File& primary) : primary_(&primary) {}
ViewManager::~ViewManager() = default;

int ViewManager::AddSortOrder(const db::Key* key, std::string orderText) {
  Sort s;
  s.key = key ? key->index() : -1;
  s.order = std::move(orderText);
  sorts_.push_back(std::move(s));
  if (sort_ == 0) sort_ = 1;
  return static_cast<int>(sorts_.size());
}

void ViewManager::AppendOrder(std::string_view orderText) {
  if (sorts_.empty()) AddSortOrder();
  std::string& o = sorts_.back().order;
  o += (o.empty() ? "" : ",") + std::string(orderText);
}

void ViewManager::AddRange(std::string field, rt::Ref limit) {
  if (sorts_.empty()) AddSortOrder();
  sorts_.back().ranges.push_back(Range{std::move(field), limit, limit});
}

void ViewManager::AddRange(std::string field, rt::Ref low, rt::Ref high) {
  if (sorts_.empty()) AddSortOrder();
  sorts_.back().ranges.push_back(Range{std::move(field), low, high});
}

void ViewManager::AddJoin(db::File& file, const db::Key& key, db::JoinKind kind) {
  joins_.push_back(Join{&file, key.desc().name, kind});
}

void ViewManager::SetFilter(std::string_view text, std::string_view id) {
  auto it = std::find_if(filters_.begin(), filters_.end(), [&](const auto& f) { return f.first == id; });
  std::string t = rt::clip(rt::left(text));
  if (t.empty()) {
    if (it != filters_.end()) filters_.erase(it);
  } else if (it != filters_.end()) {
    it->second = t;
  } else {
    filters_.emplace_back(std::string(id), t);
  }
  Close();
}

std::string ViewManager::FilterText() const {
  if (filters_.size() == 1) return filters_[0].second;
  std::string out;
  for (const auto& f : filters_) out += (out.empty() ? "(" : " AND (") + f.second + ")";
  return out;
}

int ViewManager::SetSort(int sort) {
  if (sort < 1 || sort > Sorts() || sort == sort_) return 0;
  sort_ = sort;
  Close();
  return 1;
}

std::string ViewManager::OrderText() const {
  if (sorts_.empty()) return {};
  const Sort& s = sorts_[static_cast<std::size_t>(sort_ - 1)];
  if (s.isReplaced) return s.replaced;
  std::string out;
  if (s.key >= 0) {
    const db::TableDesc& d = primary_->desc();
    for (const auto& c : d.keys[static_cast<std::size_t>(s.key)].components) {
      out += out.empty() ? "" : ",";
      out += (c.descending ? "-" : "+") + primary_->prefix() + ":" + d.fields[static_cast<std::size_t>(c.field)].name;
    }
  }
  if (!s.order.empty()) out += (out.empty() ? "" : ",") + s.order;
  return out;
}

int ViewManager::Open() {
  if (sorts_.empty()) {
    int k = -1;
    for (std::size_t i = 0; i < primary_->desc().keys.size() && k < 0; ++i)
      if (primary_->desc().keys[i].primary) k = static_cast<int>(i);
    if (k < 0 && !primary_->desc().keys.empty()) k = 0;
    Sort s;
    s.key = k;
    sorts_.push_back(std::move(s));
    sort_ = 1;
  }
  view_ = std::make_unique<db::View>(*primary_);
  Configure(*view_, *primary_);
  for (const auto& j : joins_) view_->join(*j.file, db::Key(*j.file, j.key.c_str()), j.kind);
  std::string filter = FilterText();
  if (!filter.empty()) view_->setFilter(filter);
  if (prefilter_) view_->setPrefilter(prefilterFields_, prefilter_);
  if (!textSearch_.empty()) view_->setTextSearch(textSearch_);
  if (!view_->open()) {
    Err().ThrowFile(Msg::ViewOpenFailed, tableName(*primary_));
    view_.reset();
    return Level::Fatal;
  }
  return Level::Benign;
}

void ViewManager::SetPrefilter(std::vector<std::string> fields, std::function<bool()> passes) {
  prefilterFields_ = std::move(fields);
  prefilter_ = std::move(passes);
}

void ViewManager::SetTextSearch(std::vector<std::string> texts) {
  textSearch_ = std::move(texts);
  if (view_) view_->setTextSearch(textSearch_);
}

void ViewManager::Configure(db::View& v, db::File& f) {
  Sort& s = CurSort();
  if (s.isReplaced) {
    v.setOrder(s.replaced);
  } else {
    if (s.key >= 0) v.setOrder(db::Key(f, f.desc().keys[static_cast<std::size_t>(s.key)].name.c_str()));
    if (!s.order.empty()) v.setOrder(s.order);
  }
  for (const auto& r : s.ranges) v.setRange(r.field, r.low.get(), r.high.get(), r.alternative);
}

std::string ViewManager::PositionAt(const std::vector<unsigned char>& rec) {
  // A buffer of its own: a view starts at its buffer's values only while that buffer has read no row.
  std::vector<unsigned char> buffer(primary_->recordSize());
  db::File probe(primary_->desc(), buffer.data(), primary_->name().c_str(), primary_->prefix().c_str());
  if (!db::open(probe, db::kReadOnly)) return {};
  std::string position;
  if (probe.database() == primary_->database()) {
    std::copy(rec.begin(), rec.end(), buffer.begin());
    db::View v(probe);
    Configure(v, probe);
    if (v.open()) {
      v.resetToBuffer();
      if (v.next()) position = v.position();
      v.close();
    }
  }
  db::close(probe);
  return position;
}

void ViewManager::Close() {
  if (view_) view_->close();
  view_.reset();
}

void ViewManager::Restart() {
  if (view_) view_->reset();
}

int ViewManager::Read(bool forward) {
  if (!view_ && Open() != Level::Benign) return Level::Fatal;
  for (;;) {
    bool ok = forward ? view_->next() : view_->previous();
    if (!ok) {
      if (rt::errorCode() == rt::err::RecordNotAvailable || rt::errorCode() == 0) return Level::Notify;
      Err().ThrowFile(Msg::FetchFailed, tableName(*primary_));
      return Level::Fatal;
    }
    int v = ValidateRecord();
    if (v == Record::OK) return Level::Benign;
    if (v == Record::OutOfRange) return Level::Notify;
  }
}

int ViewManager::Next() { return Read(true); }
int ViewManager::Previous() { return Read(false); }

void ViewManager::PrimeRanges() {
  if (sorts_.empty()) return;
  for (const auto& r : CurSort().ranges) {
    if (r.alternative) continue;   // one of several: no value every row has
    std::string prefix, field;
    splitName(r.field, prefix, field);
    rt::Value lo = r.low.get();
    if (lo.toString() == r.high.get().toString()) primary_->fieldRef(field).set(lo);
  }
}

// ---- BrowseClass ------------------------------------------------------------------------------------

BrowseClass::BrowseClass(WindowManager& wm, db::File& primary, BrowseDesc d)
    : ViewManager(primary), desc(std::move(d)), wm_(&wm) {
  wm.AfterOpen([this] {
    if (!initialised_) Init();
  });
}

BrowseClass::~BrowseClass() = default;

bool BrowseClass::Selecting() const { return wm_->Request == SelectRecord; }

rt::Ref BrowseClass::Resolve(std::string_view name) {
  std::string prefix, field;
  splitName(name, prefix, field);
  auto fieldOf = [&](db::File& f) -> rt::Ref {
    if ((prefix.empty() || rt::equalNoCase(prefix, f.prefix())) && f.desc().findField(field) >= 0) return f.fieldRef(field);
    return {};
  };
  if (rt::Ref r = fieldOf(Primary()); r.valid()) return r;
  for (const auto& j : joins_)
    if (rt::Ref r = fieldOf(*j.file); r.valid()) return r;
  std::string text(name);  // a bound name: read through the evaluator
  return rt::Ref::closure([text] { return rt::evaluate(text); });
}

void BrowseClass::AddField(std::string_view name) { fields_.emplace_back(std::string(name), Resolve(name)); }
void BrowseClass::AddField(rt::Ref ref) { fields_.emplace_back(std::string(), ref); }

void BrowseClass::AddLocator(std::unique_ptr<LocatorClass> locator) {
  if (sorts_.empty()) AddSortOrder();
  sorts_.back().locator = std::move(locator);
}

void BrowseClass::AddStep(std::unique_ptr<StepClass> step) {
  if (sorts_.empty()) AddSortOrder();
  sorts_.back().step = std::move(step);
}

void BrowseClass::AddResetField(rt::Ref ref) { resetRefs_.emplace_back(ref, ref.get().toString()); }
void BrowseClass::AddResetField(int feq) { resetControls_.emplace_back(feq, std::string()); }

std::string BrowseClass::FieldName(int column) const {
  if (column < 1 || column > static_cast<int>(fields_.size())) return {};
  return fields_[static_cast<std::size_t>(column - 1)].first;
}

LocatorClass* BrowseClass::Locator() { return sorts_.empty() ? nullptr : CurSort().locator.get(); }

void BrowseClass::Init() {
  if (initialised_) return;
  ui::Window& w = wm_->W();
  ListControl = w.feq(desc.list);
  SelectControl = desc.select.empty() ? 0 : w.feq(desc.select);
  InsertControl = desc.insert.empty() ? 0 : w.feq(desc.insert);
  ChangeControl = desc.change.empty() ? 0 : w.feq(desc.change);
  DeleteControl = desc.del.empty() ? 0 : w.feq(desc.del);
  if (Errors == nullptr) Errors = wm_->Errors;
  if (SelectControl && !Selecting()) w.setHide(SelectControl, true);
  if (wm_->Request == ViewRecord)
    for (int c : {InsertControl, ChangeControl, DeleteControl})
      if (c) w.setHide(c, true);
  if (!wm_->Primary) wm_->CloseResponse = Selecting() ? RequestCancelled : RequestCompleted;

  if (ListControl) {
    ui::Control& list = w[ListControl];
    // Field numbers of the format: values, colour and icon fields, per column.
    std::size_t cols = list.format.columns.size();
    int maxField = 0;
    for (const auto& c : list.format.columns)
      maxField = std::max({maxField, c.field, c.colourField + 3, c.iconField, c.styleField});
    valueField_.assign(static_cast<std::size_t>(maxField + static_cast<int>(fields_.size()) + 2), 0);
    colourColumn_.assign(valueField_.size(), 0);
    colourPart_.assign(valueField_.size(), 0);
    iconColumn_.assign(valueField_.size(), 0);
    styleColumn_.assign(valueField_.size(), 0);
    for (std::size_t i = 0; i < cols; ++i) {
      const auto& c = list.format.columns[i];
      if (i < fields_.size() && c.field > 0) valueField_[static_cast<std::size_t>(c.field)] = static_cast<int>(i) + 1;
      if (c.colours)
        for (int k = 0; k < 4; ++k) {
          colourColumn_[static_cast<std::size_t>(c.colourField + k)] = static_cast<int>(i) + 1;
          colourPart_[static_cast<std::size_t>(c.colourField + k)] = k;
        }
      if (c.icon && c.iconField > 0) iconColumn_[static_cast<std::size_t>(c.iconField)] = static_cast<int>(i) + 1;
      if (c.style && c.styleField > 0) styleColumn_[static_cast<std::size_t>(c.styleField)] = static_cast<int>(i) + 1;
    }
    for (std::size_t i = cols; i < fields_.size(); ++i)  // hidden values after the format's fields
      valueField_[static_cast<std::size_t>(maxField + 1) + (i - cols)] = static_cast<int>(i) + 1;
    if (cols == 0)
      for (std::size_t i = 0; i < fields_.size(); ++i) valueField_[i + 1] = static_cast<int>(i) + 1;
    list.rows = ui::rowsFrom([this] { return static_cast<long>(page_.size()) + (newLine_ ? 1 : 0); },
                             [this](long row, int field) { return Cell(row, field); });
    // The list pages itself (arrow and paging keys come as scroll events, see Window::pressKey) and
    // hands typed characters to the locator; the keys acting on the highlighted row are alerted.
    list.setProp("imm", "1");
    if (std::any_of(sorts_.begin(), sorts_.end(), [](const Sort& s) { return s.locator != nullptr; }))
      list.setProp("locator", "1");
    int wanted[] = {ui::Key::Enter, ui::Key::Insert, ui::Key::Delete};
    for (int key : wanted) {
      if (list.alerted(key)) continue;
      for (int slot = ui::kFirstAlertSlot; slot <= ui::kLastAlertSlot; ++slot)
        if (list.alert(slot) == 0) {
          list.setAlert(slot, key);
          break;
        }
    }
  }
  for (auto& s : sorts_)
    if (s.locator) s.locator->Init(*this);
  for (auto& [feq, last] : resetControls_) last = w[feq].screen;
  // The standard items first, before any the procedure added.
  PopupClass own;
  auto mimic = [&](int feq, const char* name) {
    if (feq && !w[feq].hide) own.AddItemMimic(w[feq].text.empty() ? name : w[feq].text, *wm_, feq, name);
  };
  if (Selecting()) mimic(SelectControl, "Select");
  mimic(InsertControl, "Insert");
  mimic(ChangeControl, "Change");
  mimic(DeleteControl, "Delete");
  if (own.Items() && Popup.Items()) own.AddSeparator();
  own.Append(Popup);
  Popup = std::move(own);
  if (ListControl) w.setAlert(ui::Key::MouseRight);
  wm_->AddItem(*this);
  initialised_ = true;
  ResetFromTop();
}

void BrowseClass::Kill() {
  if (ownHeader_) {
    ownHeader_->Kill();
    ownHeader_.reset();
  }
  Close();
  initialised_ = false;
}

std::string BrowseClass::Cell(long row, int field) const {
  if (row < 1 || row > static_cast<long>(page_.size()) || field < 1) return {};
  return CellOf(page_[static_cast<std::size_t>(row - 1)], row, field);
}

std::string BrowseClass::CellOf(const Row& r, long row, int field) const {
  if (field < 1) return {};
  auto f = static_cast<std::size_t>(field);
  if (f < valueField_.size() && valueField_[f]) return std::string(RowValue(r, static_cast<std::size_t>(valueField_[f] - 1)));
  if (f < colourColumn_.size() && colourColumn_[f]) {
    // The row's colours as its colour fields, striped: the list reads them row by row as it draws,
    // so nothing is kept per row beyond the number of its colour set.
    auto c = static_cast<std::size_t>(colourColumn_[f] - 1);
    ui::CellColours cc;
    if (r.colours && c < colourSets_[r.colours].size()) cc = colourSets_[r.colours][c];
    if (desc.stripe && (row % 2) == 0 && cc.bg == -1) cc.bg = kButtonFace;
    const long parts[] = {cc.fg, cc.bg, cc.selFg, cc.selBg};
    return std::to_string(parts[colourPart_[f]]);
  }
  if (f < iconColumn_.size() && iconColumn_[f]) {
    auto c = static_cast<std::size_t>(iconColumn_[f] - 1);
    return r.icons && c < iconSets_[r.icons].size() ? std::to_string(iconSets_[r.icons][c]) : "0";
  }
  if (f < styleColumn_.size() && styleColumn_[f]) {
    auto c = static_cast<std::size_t>(styleColumn_[f] - 1);
    return r.styles && c < styleSets_[r.styles].size() ? std::to_string(styleSets_[r.styles][c]) : "0";
  }
  return {};
}

std::string BrowseClass::Value(long row, int value) const {
  if (row < 1 || row > static_cast<long>(page_.size()) || value < 0 || value >= static_cast<int>(fields_.size())) return {};
  return std::string(RowValue(page_[static_cast<std::size_t>(row - 1)], static_cast<std::size_t>(value)));
}

std::string_view BrowseClass::RowValue(const Row& r, std::size_t i) const {
  // data: the end offsets of the values and of the position bytes (uint32 each), then the bytes.
  const std::size_t n = fields_.size() + 1;
  if (i >= n || r.data.size() < n * 4) return {};
  std::uint32_t begin = 0, end = 0;
  if (i > 0) std::memcpy(&begin, r.data.data() + (i - 1) * 4, 4);
  std::memcpy(&end, r.data.data() + i * 4, 4);
  return std::string_view(r.data).substr(n * 4 + begin, end - begin);
}

void BrowseClass::TrackOrderFields() {
  const db::TableDesc& d = Primary().desc();
  std::vector<int> need;
  if (posLayouts_.empty())  // every key's fields from the start, so a change of key keeps the rows' places
    for (const auto& k : d.keys)
      for (const auto& c : k.components) need.push_back(c.field);
  orderFields_.clear();
  if (!sorts_.empty()) {
    const Sort& s = CurSort();
    std::vector<OrderTerm> terms;
    if (!s.isReplaced && s.key >= 0)
      for (const auto& c : d.keys[static_cast<std::size_t>(s.key)].components) orderFields_.push_back(c.field);
    parseOrder(Primary(), s.isReplaced ? s.replaced : s.order, terms);
    for (const auto& t : terms) orderFields_.push_back(t.field);
  }
  need.insert(need.end(), orderFields_.begin(), orderFields_.end());
  std::vector<int> fields = posLayouts_.empty() ? std::vector<int>() : posLayouts_.back();
  const std::size_t had = fields.size();
  for (int f : need)
    if (std::find(fields.begin(), fields.end(), f) == fields.end()) fields.push_back(f);
  if (fields.size() == had && !posLayouts_.empty()) return;
  std::sort(fields.begin(), fields.end());
  posLayouts_.push_back(std::move(fields));
}

std::string BrowseClass::PositionOf(const Row& r) {
  db::File& f = Primary();
  const db::TableDesc& d = f.desc();
  std::string pos(f.recordSize(), '\0');
  const std::vector<int>& fields = posLayouts_[r.layout];
  std::string_view bytes = RowValue(r, fields_.size());
  std::size_t at = 0;
  for (int fi : fields) {
    const db::FieldDesc& fd = d.fields[static_cast<std::size_t>(fi)];
    if (at + fd.totalSize() > bytes.size()) break;
    std::memcpy(pos.data() + fd.offset, bytes.data() + at, fd.totalSize());
    at += fd.totalSize();
  }
  if (std::any_of(orderFields_.begin(), orderFields_.end(),
                  [&](int o) { return !std::binary_search(fields.begin(), fields.end(), o); })) {
    // Read under an order that needed other fields than the current one: the row's own values.
    std::vector<unsigned char> buffer(f.recordSize());
    db::File probe(d, buffer.data(), f.name().c_str(), f.prefix().c_str());
    if (db::open(probe, db::kReadOnly)) {
      if (probe.database() == f.database() && db::getPosition(probe, r.row))
        pos.assign(reinterpret_cast<const char*>(buffer.data()), buffer.size());
      db::close(probe);
    }
  }
  pos.append(reinterpret_cast<const char*>(&r.row), sizeof(r.row));
  return pos;
}

void BrowseClass::SetColours(int column, ui::CellColours c) {
  if (!loading_ || column < 1) return;
  if (loadingColours_.size() < static_cast<std::size_t>(column)) loadingColours_.resize(static_cast<std::size_t>(column));
  loadingColours_[static_cast<std::size_t>(column - 1)] = c;
}

void BrowseClass::SetIcon(int column, int icon) {
  if (!loading_ || column < 1) return;
  if (loadingIcons_.size() < static_cast<std::size_t>(column)) loadingIcons_.resize(static_cast<std::size_t>(column));
  loadingIcons_[static_cast<std::size_t>(column - 1)] = icon;
}

void BrowseClass::SetStyle(int column, int style) {
  if (!loading_ || column < 1) return;
  if (loadingStyles_.size() < static_cast<std::size_t>(column)) loadingStyles_.resize(static_cast<std::size_t>(column));
  loadingStyles_[static_cast<std::size_t>(column - 1)] = style;
}

// The number of a set (colours, icons or styles) among the distinct ones, added when new; 0 for an empty set.
template <class T>
static std::uint32_t browseInternSet(const std::vector<T>& set, std::vector<std::vector<T>>& sets,
                                     std::map<std::string, std::uint32_t, std::less<>>& index) {
  if (set.empty()) return 0;
  if (sets.empty()) sets.emplace_back();  // number 0: none
  std::string key(reinterpret_cast<const char*>(set.data()), set.size() * sizeof(T));
  auto it = index.find(key);
  if (it != index.end()) return it->second;
  sets.push_back(set);
  const auto n = static_cast<std::uint32_t>(sets.size() - 1);
  index.emplace(std::move(key), n);
  return n;
}

void BrowseClass::TrimSets() {
  // Only when the sets far outnumber the rows held: memory follows the rows held, not the rows read.
  if (colourSets_.size() + iconSets_.size() + styleSets_.size() <= 2 * page_.size() + 64) return;
  std::vector<std::vector<ui::CellColours>> colours;
  std::vector<std::vector<int>> icons, styles;
  std::map<std::string, std::uint32_t, std::less<>> colourIndex, iconIndex, styleIndex;
  for (Row& r : page_) {
    if (r.colours) r.colours = browseInternSet(colourSets_[r.colours], colours, colourIndex);
    if (r.icons) r.icons = browseInternSet(iconSets_[r.icons], icons, iconIndex);
    if (r.styles) r.styles = browseInternSet(styleSets_[r.styles], styles, styleIndex);
  }
  colourSets_ = std::move(colours);
  iconSets_ = std::move(icons);
  styleSets_ = std::move(styles);
  colourSetIndex_ = std::move(colourIndex);
  iconSetIndex_ = std::move(iconIndex);
  styleSetIndex_ = std::move(styleIndex);
}

bool BrowseClass::EnsureOpen() {
  if (View()) return true;
  if (Open() != Level::Benign) return false;
  TrackOrderFields();
  return true;
}

bool BrowseClass::ReadRow(bool forward, Row& out) {
  ++rowsRead_;
  if (Read(forward) != Level::Benign) return false;
  if (posLayouts_.empty()) TrackOrderFields();
  out = Row();
  loading_ = &out;
  loadingColours_.clear();
  loadingIcons_.clear();
  loadingStyles_.clear();
  SetQueueRecord();
  loading_ = nullptr;
  out.colours = browseInternSet(loadingColours_, colourSets_, colourSetIndex_);
  out.icons = browseInternSet(loadingIcons_, iconSets_, iconSetIndex_);
  out.styles = browseInternSet(loadingStyles_, styleSets_, styleSetIndex_);
  // The values and the position bytes, each ended by its offset in the header.
  const std::size_t n = fields_.size() + 1;
  std::string bytes;
  std::vector<std::uint32_t> ends;
  ends.reserve(n);
  for (const auto& f : fields_) {
    bytes += f.second.get().toString();
    ends.push_back(static_cast<std::uint32_t>(bytes.size()));
  }
  out.layout = static_cast<std::uint32_t>(posLayouts_.size() - 1);
  const db::File& p = Primary();
  for (int fi : posLayouts_.back()) {
    const db::FieldDesc& fd = p.desc().fields[static_cast<std::size_t>(fi)];
    bytes.append(reinterpret_cast<const char*>(p.record()) + fd.offset, fd.totalSize());
  }
  ends.push_back(static_cast<std::uint32_t>(bytes.size()));
  out.data.reserve(n * 4 + bytes.size());
  out.data.assign(reinterpret_cast<const char*>(ends.data()), n * 4);
  out.data += bytes;
  out.row = Primary().currentPosition();
  return true;
}

int BrowseClass::PageSize() const {
  if (HoldsAll()) return 1 << 30;
  return PageRows();
}

int BrowseClass::PageRows() const {
  if (ItemsToFill > 0) return ItemsToFill;
  if (!ListControl) return 10;
  return wm_->W().pageRows(ListControl);  // the rows the list's height shows
}

void BrowseClass::ShowNewLine(bool on) {
  if (!ListControl || on == newLine_) return;
  ui::Window& w = wm_->W();
  ui::Control& list = w[ListControl];
  if (on) {
    keptSelected_ = list.selected;
    keptTopRow_ = list.topRow;
    newLine_ = true;
    list.selected = 0;
    list.blankRow = NewLine();
    list.topRow = std::max(1L, NewLine() - w.pageRows(ListControl) + 1);
  } else {
    newLine_ = false;
    list.blankRow = 0;
    list.selected = std::min(keptSelected_, Records());
    list.topRow = keptTopRow_;
  }
  w.display(ListControl);
}

long BrowseClass::Selected() const {
  if (page_.empty() || !ListControl) return 0;
  long s = wm_->W()[ListControl].selected;
  return std::clamp(s, 1L, static_cast<long>(page_.size()));
}

void BrowseClass::Apply(long selected) {
  if (!ListControl) return;
  ui::Window& w = wm_->W();
  ui::Control& list = w[ListControl];
  // Columns with colour fields in the format read their colours through Cell as the list draws; only
  // the others need the control's map, built again only when the page's rows changed (a move of the
  // highlight alone costs the same whatever the number of rows held).
  if (mappedAt_ != rowsRead_ || page_.empty()) {
    mappedAt_ = rowsRead_;
    TrimSets();
    list.cellColours.clear();
    list.cellIcons.clear();
    std::size_t cols = std::max<std::size_t>(list.format.columns.size(), 1);
    std::vector<std::size_t> mapped;
    for (std::size_t c = 0; c < cols; ++c)
      if (c >= list.format.columns.size() || !list.format.columns[c].colours) mapped.push_back(c);
    if (!mapped.empty())
      for (std::size_t r = 0; r < page_.size(); ++r) {
        const Row& row = page_[r];
        for (std::size_t c : mapped) {
          ui::CellColours cc = row.colours && c < colourSets_[row.colours].size() ? colourSets_[row.colours][c] : ui::CellColours();
          if (desc.stripe && (r % 2) == 1 && cc.bg == -1) cc.bg = kButtonFace;
          if (cc.fg != -1 || cc.bg != -1 || cc.selFg != -1 || cc.selBg != -1)
            list.cellColours[{static_cast<long>(r + 1), static_cast<int>(c + 1)}] = cc;
        }
      }
  }
  list.selected = page_.empty() ? 0 : std::clamp(selected, 1L, static_cast<long>(page_.size()));
  w.display(ListControl);
  if (!sorts_.empty() && CurSort().step && !page_.empty()) {
    const std::string first(RowValue(page_[static_cast<std::size_t>(list.selected - 1)], 0));
    list.setProp("thumb", std::to_string(CurSort().step->GetPercentile(rt::Value(first))));
  }
  UpdateBuffer();
}

void BrowseClass::FillFrom(const std::string& position, bool) {
  page_.clear();
  if (!EnsureOpen()) {
    Apply(0);
    return;
  }
  const std::size_t n = static_cast<std::size_t>(PageSize());
  loadedRows_ = static_cast<int>(n);
  if (position.empty()) View()->reset();
  else View()->setPosition(position);
  Row r;
  while (page_.size() < n && ReadRow(true, r)) page_.push_back(std::move(r));
  long anchor = 1;
  if (page_.size() < n && !position.empty()) {
    // Fill the page upwards from the first row (or from the position when nothing follows it).
    std::vector<Row> above;
    View()->setPosition(page_.empty() ? position : PositionOf(page_.front()));
    const long long first = page_.empty() ? 0 : page_.front().row;
    while (page_.size() + above.size() < n && ReadRow(false, r)) {
      if (first && r.row == first) continue;
      above.push_back(std::move(r));
    }
    anchor = static_cast<long>(above.size()) + (page_.empty() ? 0 : 1);
    std::reverse(above.begin(), above.end());
    above.insert(above.end(), std::make_move_iterator(page_.begin()), std::make_move_iterator(page_.end()));
    page_ = std::move(above);
  }
  if (!heldOrder_.empty()) {
    // Every row is held: ordered by the values, the highlight on the row the position names.
    SortHeld();
    long long at = 0;
    if (position.size() >= sizeof(at)) std::memcpy(&at, position.data() + position.size() - sizeof(at), sizeof(at));
    anchor = 1;
    for (std::size_t i = 0; at && i < page_.size(); ++i)
      if (page_[i].row == at) {
        anchor = static_cast<long>(i) + 1;
        break;
      }
  }
  Apply(anchor);
}

void BrowseClass::SortHeld() {
  std::stable_sort(page_.begin(), page_.end(), [this](const Row& a, const Row& b) {
    for (int v : heldOrder_) {
      const auto i = static_cast<std::size_t>(v);
      const int c = compareListValues(std::string(RowValue(a, i)), std::string(RowValue(b, i)));
      if (c != 0) return heldDescending_ ? c > 0 : c < 0;
    }
    return false;
  });
}

void BrowseClass::OrderHeldRows(std::vector<int> values, bool descending) {
  if (values.empty() && heldOrder_.empty()) return;
  heldOrder_ = std::move(values);
  heldDescending_ = descending;
  if (!initialised_) return;
  // Read again from the highlighted row: all rows in the new order, or the page it heads.
  if (LoadSelected(false)) {
    ResetFromFile();
  } else {
    Close();
    FillFrom({}, false);
  }
}

void BrowseClass::ResetFromTop() {
  if (Locator()) Locator()->Reset();
  if (HoldsAll() && !page_.empty()) {  // every row is held
    Apply(1);
    return;
  }
  FillFrom({}, false);
}

void BrowseClass::ResetFromFile() {
  db::File& f = Primary();
  std::string pos(reinterpret_cast<const char*>(f.record()), f.recordSize());
  long long p = f.currentPosition();
  pos.append(reinterpret_cast<const char*>(&p), sizeof(p));
  Close();
  FillFrom(pos, true);
}

void BrowseClass::ResetFromBuffer() {
  db::File& f = Primary();
  std::string pos(reinterpret_cast<const char*>(f.record()), f.recordSize());
  long long p = 0;
  pos.append(reinterpret_cast<const char*>(&p), sizeof(p));
  Close();
  FillFrom(pos, true);
}

void BrowseClass::ResetQueue(bool force) {
  if (page_.empty()) {
    if (force) Close();
    FillFrom({}, false);
    return;
  }
  long sel = Selected();
  std::string first = PositionOf(page_.front());
  if (force) Close();
  FillFrom(first, false);
  Apply(sel);
}

void BrowseClass::ResetSort(bool force) {
  if (!force && View()) return;
  if (page_.empty()) {
    Close();
    FillFrom({}, false);
    return;
  }
  // The highlighted row positions the new order; with a new filter it may have left the list, and
  // the rows after it come first (nothing to report).
  LoadSelected(false);
  ResetFromFile();
}

bool BrowseClass::ResetFieldsChanged() {
  bool changed = false;
  for (auto& [ref, last] : resetRefs_) {
    std::string now = ref.get().toString();
    if (now != last) {
      last = now;
      changed = true;
    }
  }
  for (auto& [feq, last] : resetControls_) {
    const std::string& now = wm_->W()[feq].screen;
    if (now != last) {
      last = now;
      changed = true;
    }
  }
  return changed;
}

void BrowseClass::Reset(bool force) {
  if (!initialised_) return;
  if (ResetFieldsChanged()) {
    Close();
    FillFrom({}, false);
  } else if (force) {
    ResetQueue(true);
  }
}

int BrowseClass::SetSort(int sort) {
  int changed = ViewManager::SetSort(sort);
  if (changed) {
    if (header_) header_->ClearSort();
    if (Locator()) Locator()->Reset();
  }
  return changed;
}

bool BrowseClass::UpdateBuffer() { return LoadSelected(true); }

bool BrowseClass::LoadSelected(bool report) {
  long sel = Selected();
  if (!sel || !EnsureOpen()) return false;
  const Row& r = page_[static_cast<std::size_t>(sel - 1)];
  // The view gives the row at its place, or when it has gone, the one after it: only the same row counts.
  const bool read = View()->setPosition(PositionOf(r)) && View()->next();
  if (read && Primary().currentPosition() == r.row) return true;
  if (read || rt::errorCode() == rt::err::RecordNotAvailable || rt::errorCode() == 0) {
    // Gone, or still there (then in the buffer) but changed out of its place (its key or what the
    // filter tests).
    const int code = db::getPosition(Primary(), r.row) ? rt::err::RecordChanged : rt::err::RecordNotFound;
    rt::setError(code, rt::errorTextFor(code), Primary().name());
  }
  if (report && !refreshing_) {
    refreshing_ = true;
    Err().ThrowFile(Msg::FetchFailed, tableName(Primary()));
    ResetQueue(true);
    refreshing_ = false;
  }
  return false;
}

int BrowseClass::TakeNewSelection() {
  UpdateBuffer();
  return Level::Benign;
}

void BrowseClass::PrimeRecord() {
  db::clear(Primary());
  PrimeRanges();
  primedByCaller(Primary());
}

int BrowseClass::Ask(int request) {
  if (eip_) return eip_->Ask(request);
  if (!desc.updateProcedure || wm_->Request == ViewRecord) return RequestCancelled;
  if (request == InsertRecord) {
    PrimeRecord();
  } else if (page_.empty() || !UpdateBuffer()) {
    return RequestCancelled;
  }
  int r = wm_->Run(desc.updateProcedure, request);
  clearPrimedByCaller();
  if (r == RequestCompleted) ResetFromFile();
  else ResetQueue(true);
  return r;
}

void BrowseClass::TakeSelect() {
  if (page_.empty() || !UpdateBuffer()) return;
  wm_->SetResponse(RequestCompleted);
}

void BrowseClass::TakeDoubleClick() {
  if (Selecting()) {
    TakeSelect();
  } else if (ChangeControl && wm_->W().visible(ChangeControl) && wm_->W().enabled(ChangeControl)) {
    wm_->Press(ChangeControl);  // as the Change button, so the window's own rules run
  }
}

bool BrowseClass::Locate(std::string_view field, std::string_view value) {
  db::File& f = Primary();
  const db::TableDesc& d = f.desc();
  std::string prefix, name;
  splitName(field, prefix, name);
  const int fi = d.findField(name);
  if (fi < 0 || !EnsureOpen()) return false;
  // The terms of the current order; the located field's term decides the case and the direction.
  const Sort& s = CurSort();
  std::vector<OrderTerm> terms;
  if (!s.isReplaced && s.key >= 0) {
    const db::KeyDesc& k = d.keys[static_cast<std::size_t>(s.key)];
    for (const auto& c : k.components) terms.push_back({c.field, c.descending, k.nocase});
  }
  parseOrder(f, s.isReplaced ? s.replaced : s.order, terms);
  const auto located = std::find_if(terms.begin(), terms.end(), [fi](const OrderTerm& t) { return t.field == fi; });
  std::string v(value);
  if (located != terms.end() && located->nocase) v = rt::upper(v);

  // The values to start at: the ranges, the located value, and after it in the order each term at the
  // value that comes first in its direction, so that no row with the located value is passed over.
  std::vector<unsigned char> keep(f.record(), f.record() + f.recordSize());
  db::clear(f);
  PrimeRanges();
  if (d.fields[static_cast<std::size_t>(fi)].isNumeric()) f.fieldRef(name).set(rt::numberFromText(v));
  else f.fieldRef(name).set(rt::Value(v));
  std::vector<unsigned char> start(f.record(), f.record() + f.recordSize());
  db::clear(f, -1);
  const std::vector<unsigned char> lowest(f.record(), f.record() + f.recordSize());
  db::clear(f, 1);
  const std::vector<unsigned char> highest(f.record(), f.record() + f.recordSize());
  std::memcpy(f.record(), keep.data(), keep.size());
  // Text bytes from `from` on, set to the character that sorts last (ignoring case: the one whose
  // upper case sorts last).
  auto fillHigh = [&](const OrderTerm& t, std::size_t from) {
    const db::FieldDesc& fd = d.fields[static_cast<std::size_t>(t.field)];
    if (fd.type != db::FieldType::String && fd.type != db::FieldType::CString) return false;
    static const unsigned char highestNoCase = [] {
      unsigned char best = 0xFF;
      for (int c = 1; c < 256; ++c)
        if (static_cast<unsigned char>(rt::upper(std::string(1, static_cast<char>(c)))[0]) >
            static_cast<unsigned char>(rt::upper(std::string(1, static_cast<char>(best)))[0]))
          best = static_cast<unsigned char>(c);
      return best;
    }();
    const std::size_t size = fd.type == db::FieldType::CString ? fd.size - 1 : fd.size;
    for (std::size_t i = from; i < size; ++i) start[fd.offset + i] = t.nocase ? highestNoCase : 0xFF;
    return true;
  };
  // Descending text: the rows that begin with the typed text come first.
  if (located != terms.end() && located->descending) fillHigh(*located, std::min<std::size_t>(v.size(), d.fields[static_cast<std::size_t>(fi)].size));
  for (auto t = located == terms.end() ? terms.begin() : located + 1; t != terms.end(); ++t) {
    if (t->descending && fillHigh(*t, 0)) continue;
    const db::FieldDesc& fd = d.fields[static_cast<std::size_t>(t->field)];
    const auto& from = t->descending ? highest : lowest;
    std::copy_n(from.begin() + static_cast<long>(fd.offset), fd.size, start.begin() + static_cast<long>(fd.offset));
  }
  std::string pos = PositionAt(start);
  if (desc.fileLoaded && !page_.empty()) {
    // Every row is held: highlight the first one the view gives from there instead of reading them
    // all again (nothing at or after the value: the last row).
    long index = static_cast<long>(page_.size());
    bool held = true;
    if (!pos.empty() && View()->setPosition(pos) && Read(true) == Level::Benign) {
      const long long row = Primary().currentPosition();
      auto it = std::find_if(page_.begin(), page_.end(), [row](const Row& r) { return r.row == row; });
      held = it != page_.end();
      index = static_cast<long>(it - page_.begin()) + 1;
    }
    if (held) {
      Apply(index);
      return true;
    }
  }
  if (pos.empty()) ScrollBottom();  // nothing at or after the value: the last rows
  else FillFrom(pos, false);
  return !page_.empty();
}

void BrowseClass::ReplaceSort(std::string orderText) {
  if (sorts_.empty()) AddSortOrder();
  CurSort().replaced = std::move(orderText);
  CurSort().isReplaced = true;
  Close();
  SetLocatorFromSort();
}

void BrowseClass::RestoreSort() {
  if (sorts_.empty() || !CurSort().isReplaced) return;
  CurSort().isReplaced = false;
  CurSort().replaced.clear();
  Close();
  SetLocatorFromSort();
}

void BrowseClass::SetLocatorFromSort() {
  LocatorClass* l = Locator();
  if (!l) return;
  Sort& s = CurSort();
  std::string field;
  std::string order = OrderText();
  // Skip the ranged leading fields: the locator works on the first free one.
  std::string_view rest = order;
  while (!rest.empty()) {
    std::string f = firstOrderField(rest);
    std::string p, n, rp, rn;
    splitName(f, p, n);
    bool ranged = std::any_of(s.ranges.begin(), s.ranges.end(), [&](const Range& r) {
      if (r.alternative) return false;
      splitName(r.field, rp, rn);
      return rt::equalNoCase(rn, n);
    });
    if (!ranged) {
      field = f;
      break;
    }
    auto comma = rest.find(',');
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
  }
  if (!field.empty()) l->SetField(field);
  l->Reset();
}

void BrowseClass::ScrollDown(int n) {
  if (page_.empty()) return;
  long sel = Selected();
  if ((n == 1 || HoldsAll()) && sel < static_cast<long>(page_.size())) {  // every row held: move the highlight
    Apply(std::min(sel + n, static_cast<long>(page_.size())));
    return;
  }
  if (!EnsureOpen()) return;
  View()->setPosition(PositionOf(page_.back()));
  const long long last = page_.back().row;
  std::vector<Row> more;
  Row r;
  while (static_cast<int>(more.size()) < n && ReadRow(true, r)) {
    if (r.row == last) continue;
    more.push_back(std::move(r));
  }
  if (more.empty()) {
    Apply(static_cast<long>(page_.size()));
    return;
  }
  std::size_t size = page_.size();
  for (auto& m : more) page_.push_back(std::move(m));
  std::size_t keep = std::max<std::size_t>(size, static_cast<std::size_t>(PageSize()));
  if (page_.size() > keep) page_.erase(page_.begin(), page_.begin() + static_cast<long>(page_.size() - keep));
  Apply(n == 1 ? static_cast<long>(page_.size()) : sel);
}

void BrowseClass::ScrollUp(int n) {
  if (page_.empty()) return;
  long sel = Selected();
  if ((n == 1 || HoldsAll()) && sel > 1) {
    Apply(std::max(sel - n, 1L));
    return;
  }
  if (!EnsureOpen()) return;
  View()->setPosition(PositionOf(page_.front()));
  const long long first = page_.front().row;
  std::vector<Row> more;
  Row r;
  while (static_cast<int>(more.size()) < n && ReadRow(false, r)) {
    if (r.row == first) continue;
    more.push_back(std::move(r));
  }
  if (more.empty()) {
    Apply(1);
    return;
  }
  std::reverse(more.begin(), more.end());
  std::size_t size = page_.size();
  more.insert(more.end(), std::make_move_iterator(page_.begin()), std::make_move_iterator(page_.end()));
  page_ = std::move(more);
  std::size_t keep = std::max<std::size_t>(size, static_cast<std::size_t>(PageSize()));
  if (page_.size() > keep) page_.resize(keep);
  Apply(n == 1 ? 1 : sel);
}

void BrowseClass::ScrollTo(int percent) {
  if (percent <= 0) {
    ResetFromTop();
    return;
  }
  if (percent >= 100) {
    ScrollBottom();
    return;
  }
  if (sorts_.empty() || !CurSort().step) return;
  // The thumb's place stands for a value of the order's first free field (the locator's).
  std::string field = Locator() ? Locator()->Field : firstOrderField(OrderText());
  Locate(field, CurSort().step->GetValue(percent).toString());
}

void BrowseClass::ScrollBottom() {
  if (HoldsAll() && !page_.empty()) {  // every row is held
    Apply(static_cast<long>(page_.size()));
    return;
  }
  page_.clear();
  if (!EnsureOpen()) return;
  View()->reset();
  Row r;
  const std::size_t n = static_cast<std::size_t>(PageSize());
  while (page_.size() < n && ReadRow(false, r)) page_.push_back(std::move(r));
  std::reverse(page_.begin(), page_.end());
  Apply(static_cast<long>(page_.size()));
}

void BrowseClass::SetFileLoaded(bool on) {
  if (desc.fileLoaded == on) return;
  const long sel = Selected();
  const long long highlighted = sel ? page_[static_cast<std::size_t>(sel - 1)].row : 0;
  desc.fileLoaded = on;
  ResetQueue(true);
  // The highlight stays on its row, wherever the new page put it (rows come in above it).
  for (std::size_t i = 0; highlighted && i < page_.size(); ++i)
    if (page_[i].row == highlighted) {
      if (static_cast<long>(i) + 1 != Selected()) Apply(static_cast<long>(i) + 1);
      break;
    }
}

// The rows of a view of their own on the primary table, read into the list's buffers one at a time;
// at the end the list reads its page again, which puts the highlighted row back into the buffers.
class BrowseRowStream : public ui::RowStream {
 public:
  explicit BrowseRowStream(BrowseClass& b) : b_(b) {}
  ~BrowseRowStream() override {
    if (!started_) return;
    bounded_.reset();
    b_.Close();
    b_.ResetQueue(true);
  }
  bool next() override {
    if (done_) return false;
    if (!started_) {
      started_ = true;
      b_.Close();
      if (!b_.EnsureOpen()) return !(done_ = true);
      // Every row passes once: read with bounded memory, however large the table.
      bounded_.emplace(b_.Primary());
      b_.View()->reset();
    }
    if (!b_.ReadRow(true, row_)) return !(done_ = true);
    ++n_;
    return true;
  }
  std::string cell(int field) const override { return n_ ? b_.CellOf(row_, n_, field) : std::string(); }

 private:
  BrowseClass& b_;
  BrowseClass::Row row_;
  long n_ = 0;
  bool started_ = false, done_ = false;
  std::optional<db::BoundedReads> bounded_;
};

std::shared_ptr<ui::RowStream> BrowseClass::StreamRows() { return std::make_shared<BrowseRowStream>(*this); }

int BrowseClass::TakeEvent() {
  if (!initialised_) return Level::Benign;
  // The list's shown height changed (a new font, a resize): the page holds what it shows now.
  if (!desc.fileLoaded && loadedRows_ && PageSize() != loadedRows_) ResetQueue(false);
  ui::Window& w = wm_->W();
  const int f = wm_->Field(), e = wm_->Event();
  if (f == 0) return Level::Benign;
  auto usable = [&](int c) { return c && w.visible(c) && w.enabled(c); };
  LocatorClass* loc = Locator();
  if (f == ListControl) {
    switch (e) {
      case ui::Event::NewSelection: return TakeNewSelection();
      case ui::Event::Accepted:
        if (wm_->KeyCode() == ui::Key::MouseLeft2) TakeDoubleClick();
        return Level::Benign;
      case ui::Event::ScrollDown: ScrollDown(1); return Level::Benign;
      case ui::Event::ScrollUp: ScrollUp(1); return Level::Benign;
      case ui::Event::PageDown: ScrollDown(PageRows()); return Level::Benign;
      case ui::Event::PageUp: ScrollUp(PageRows()); return Level::Benign;
      case ui::Event::ScrollTop: ResetFromTop(); return Level::Benign;
      case ui::Event::ScrollBottom: ScrollBottom(); return Level::Benign;
      case ui::Event::ScrollDrag: ScrollTo(std::atoi(w.eventData().c_str())); return Level::Benign;
      case ui::Event::HeaderPressed:
        // A list the procedure gave no header sort orders by the clicked column (not while a row is
        // edited in place).
        if (desc.headerSort && (!header_ || header_ == ownHeader_.get()) && !(eip_ && eip_->Active())) {
          if (!ownHeader_) {
            ownHeader_ = std::make_unique<SortHeaderClass>();
            ownHeader_->Attach(*wm_, *this);
          }
          return ownHeader_->TakeEvent();
        }
        return Level::Benign;
      case ui::Event::Locate:
        if (loc) loc->TakeKey(wm_->KeyCode());
        return Level::Benign;
      case ui::Event::AlertKey: {
        int key = wm_->KeyCode();
        switch (key) {
          case ui::Key::Down: ScrollDown(1); break;
          case ui::Key::Up: ScrollUp(1); break;
          case ui::Key::PgDn: ScrollDown(PageRows()); break;
          case ui::Key::PgUp: ScrollUp(PageRows()); break;
          case ui::Key::Ctrl + ui::Key::Home: case ui::Key::Home: ResetFromTop(); break;
          case ui::Key::Ctrl + ui::Key::End: case ui::Key::End: ScrollBottom(); break;
          case ui::Key::Enter:
            if (Selecting()) TakeSelect();
            else if (usable(ChangeControl)) wm_->Press(ChangeControl);
            break;
          case ui::Key::Insert: if (usable(InsertControl)) wm_->Press(InsertControl); break;
          case ui::Key::Delete: if (usable(DeleteControl)) wm_->Press(DeleteControl); break;
          case ui::Key::MouseRight: {
            for (auto [feq, name] : {std::pair{SelectControl, "Select"}, std::pair{InsertControl, "Insert"},
                                     std::pair{ChangeControl, "Change"}, std::pair{DeleteControl, "Delete"}})
              if (feq && Popup.Has(name)) Popup.SetItemEnable(name, usable(feq) && (feq == InsertControl || Records() > 0));
            std::string chosen = Popup.Ask();
            if (!chosen.empty() && !Popup.IsMimic(chosen)) TakePopupItem(chosen);
            break;
          }
          default:
            if (loc) loc->TakeKey(key);
            break;
        }
        return Level::Benign;
      }
      default: return Level::Benign;
    }
  }
  if (e == ui::Event::Accepted) {
    if (f == SelectControl && usable(SelectControl)) TakeSelect();
    else if (f == InsertControl && usable(InsertControl)) Ask(InsertRecord);
    else if (f == ChangeControl && usable(ChangeControl)) Ask(ChangeRecord);
    else if (f == DeleteControl && usable(DeleteControl)) Ask(DeleteRecord);
    else if (loc && f == loc->Control) loc->TakeAccepted();
  } else if (e == ui::Event::Selected && loc && f == loc->Control &&
             dynamic_cast<IncrementalLocatorClass*>(loc) && ListControl) {
    w.setFocus(ListControl);  // the entry only shows what is typed in the list
  }
  return Level::Benign;
}

// ---- SortHeaderClass --------------------------------------------------------------------------------

void SortHeaderClass::Init(WindowManager& wm, BrowseClass& browse) {
  Attach(wm, browse);
  wm.AddItem(*this);
}

void SortHeaderClass::Attach(WindowManager& wm, BrowseClass& browse) {
  wm_ = &wm;
  browse_ = &browse;
  browse.SetSortHeader(this);
}

void SortHeaderClass::Kill() {
  if (browse_) browse_->SetSortHeader(nullptr);
  SortColumn = 0;
}

std::string SortHeaderClass::ColumnOrder(int column, bool descending) {
  if (!browse_) return {};
  std::string name = browse_->FieldName(column);
  std::string prefix, field;
  splitName(name, prefix, field);
  // The list's view orders by fields of its own table only.
  const db::File& own = browse_->Primary();
  const int i = own.desc().findField(field);
  if (prefix.empty() || !rt::equalNoCase(prefix, own.prefix()) || i < 0 ||
      own.desc().fields[static_cast<std::size_t>(i)].isArray())
    return {};
  return (descending ? "-" : "+") + name;
}

void SortHeaderClass::ApplySort() {
  std::string order = ColumnOrder(SortColumn, Descending);
  if (order.empty()) {
    // A column the view cannot order by (a value built per row, a field of a joined table) orders
    // the rows the list holds by what the column shows.
    if (SortColumn >= 1 && SortColumn <= browse_->FieldCount()) {
      browse_->UpdateBuffer();
      browse_->OrderHeldRows({SortColumn - 1}, Descending);
      ShowMark();
      return;
    }
    SortColumn = 0;
    Descending = false;
    ShowMark();
    return;
  }
  browse_->UpdateBuffer();
  if (browse_->OrdersHeldRows()) browse_->OrderHeldRows({}, false);
  browse_->ReplaceSort(order);
  ShowMark();
  browse_->ResetFromFile();
}

void SortHeaderClass::ClearSort() {
  SortColumn = 0;
  Descending = false;
  if (browse_) {
    if (browse_->OrdersHeldRows()) browse_->OrderHeldRows({}, false);
    browse_->RestoreSort();
  }
  ShowMark();
}

void SortHeaderClass::ShowMark() {
  if (!browse_ || !wm_ || !browse_->ListControl || !wm_->HasWindow()) return;
  ui::Window& w = wm_->W();
  w[browse_->ListControl].setProp("sort", SortColumn ? (Descending ? "-" : "+") + std::to_string(SortColumn) : "");
  w.display(browse_->ListControl);
}

int SortHeaderClass::TakeEvent() {
  if (!browse_ || wm_->Event() != ui::Event::HeaderPressed || wm_->Field() != browse_->ListControl)
    return Level::Benign;
  int column = wm_->W().column();
  if (column < 1) return Level::Benign;
  // A column sorts up, then down, then the list goes back to its own order.
  if (column == SortColumn && Descending) {
    browse_->UpdateBuffer();
    ClearSort();
    browse_->ResetFromFile();
    return Level::Benign;
  }
  if (column == SortColumn) {
    Descending = true;
  } else {
    SortColumn = column;
    Descending = false;
  }
  ApplySort();
  return Level::Benign;
}

}  // namespace fw
