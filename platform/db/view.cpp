#include "platform/db/view.h"

#include <algorithm>
#include <cstring>

#include "platform/db/file_state.h"
#include "platform/db/text_index.h"
#include "platform/rt/errors.h"
#include "platform/rt/expr.h"
#include "platform/rt/strings.h"

namespace db {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A field of `f` named "PREFIX:Name" (prefix must be f's) or "Name"; -1 when not.
int fieldOf(File& f, std::string_view name) {
  std::size_t colon = name.find(':');
  if (colon != std::string_view::npos) {
    if (!rt::equalNoCase(name.substr(0, colon), f.prefix())) return -1;
    name = name.substr(colon + 1);
  }
  return f.desc().findField(trim(name));
}

struct OwnedRange {
  int field;
  bool nocase;
  std::vector<unsigned char> lo, hi;
  int alternative = 0;
};

}  // namespace

struct View::Impl {
  File* primary;
  int key = -1;
  std::string orderText, filterText;
  struct PendingRange {
    int components = 0;  // > 0: key components from the buffer
    std::string field;
    rt::Value lo, hi;
    int alternative = 0;
  };
  std::vector<PendingRange> pendingRanges;
  std::vector<OwnedRange> ranges;

  struct Join {
    File* file;
    int key;
    JoinKind kind;
    bool many;
    int parent;
    std::vector<std::string> linkNames;
    std::vector<std::pair<rt::Ref, rt::Ref>> links;  // parent field -> key component field
    std::vector<unsigned char> rangeRec;
    Cursor cursor;
    bool more = false;  // a one-to-many join with rows still to come
  };
  std::vector<std::unique_ptr<Join>> joins;

  Cursor primaryCursor;
  std::vector<std::string> prefilterFields;
  std::function<bool()> prefilter;
  std::vector<std::string> readFields;
  std::vector<int> readFieldIds;  // readFields' fields of the primary, found on the first open after setReadFields
  std::vector<std::string> textSearch;
  rt::Expression filter;
  bool hasFilter = false;
  bool opened = false;
  bool rowActive = false;
  bool lastBackward = false;
  std::vector<unsigned char> lastRow;  // the primary row last delivered (position)
  long long lastPos = 0;

  void bindTables() {
    primary->bind();
    for (auto& j : joins) j->file->bind();
  }

  File& parentOf(const Join& j) { return j.parent < 0 ? *primary : *joins[static_cast<std::size_t>(j.parent)]->file; }

  // Positions join j from its parent's buffer: 0 when positioned (an outer join that finds no
  // row has a cleared buffer), kNoRow when an inner join finds none, another code (set) when the
  // joined table cannot be read: that ends the read, never passes as a row or as no row.
  static constexpr int kNoRow = -1;
  int positionJoin(Join& j, bool backward) {
    for (auto& [from, to] : j.links) to.set(from.get());
    int terms = static_cast<int>(j.links.size());
    if (!j.many) {
      if (getByIndex(*j.file, j.key, terms)) return 0;
      if (rt::errorCode() != rt::err::RecordNotFound) return rt::errorCode();
      clear(*j.file);
      j.file->state().curPos = 0;
      return j.kind == JoinKind::Outer ? 0 : kNoRow;
    }
    // One-to-many: the rows whose leading components equal the links.
    std::memcpy(j.rangeRec.data(), j.file->record(), j.file->recordSize());
    Order order;
    const KeyDesc& kd = j.file->desc().keys[static_cast<std::size_t>(j.key)];
    for (const KeyComponent& c : kd.components) order.terms.push_back({c.field, c.descending, kd.nocase});
    std::vector<RangeTerm> rs;
    for (int i = 0; i < terms; ++i)
      rs.push_back({kd.components[static_cast<std::size_t>(i)].field, kd.nocase, j.rangeRec.data(), j.rangeRec.data()});
    j.cursor.configure(*j.file, std::move(order), std::move(rs));
    j.cursor.startAt(j.rangeRec.data(), terms, 0, true);
    const int e = j.cursor.step(backward);
    j.more = e == 0;
    if (e == 0) return 0;
    if (e != rt::err::RecordNotAvailable) return e;
    clear(*j.file);
    j.file->state().curPos = 0;
    return j.kind == JoinKind::Outer ? 0 : kNoRow;
  }

  int positionFrom(std::size_t first, bool backward) {
    for (std::size_t i = first; i < joins.size(); ++i)
      if (int e = positionJoin(*joins[i], backward)) return e;
    return 0;
  }

  // The next combination of rows, without the filter. 0, 33 at the end, or an error.
  int stepRow(bool backward) {
    for (;;) {
      if (!rowActive) {
        int e = primaryCursor.step(backward);
        if (e) return e;
        if (prefilter) {
          if (!prefilter()) continue;
          // Passed on its few fields: the row whole (the cursor goes on from the row it read).
          const long long at = primary->state().curPos;
          std::vector<unsigned char> part(primary->record(), primary->record() + primary->recordSize());
          if (!getPosition(*primary, at)) {
            if (rt::errorCode() != rt::err::RecordNotFound) return rt::errorCode();
            continue;
          }
          lastRow = std::move(part);
          lastPos = at;
          rowActive = true;
          const int p = positionFrom(0, backward);
          if (p != kNoRow) return p;
          continue;
        }
        lastRow.assign(primary->record(), primary->record() + primary->recordSize());
        lastPos = primary->state().curPos;
        rowActive = true;
        const int p = positionFrom(0, backward);
        if (p != kNoRow) return p;
        continue;
      }
      bool advanced = false;
      for (std::size_t k = joins.size(); k-- > 0;) {
        Join& j = *joins[k];
        if (!j.many || !j.more) continue;
        if (const int e = j.cursor.step(backward)) {
          j.more = false;
          if (e != rt::err::RecordNotAvailable) return e;
          continue;
        }
        advanced = true;
        const int p = positionFrom(k + 1, backward);
        if (p != kNoRow) return p;
        break;
      }
      if (!advanced) rowActive = false;
    }
  }

  // The primary's columns a view with read fields reads: those named, the order's, the ranges' and
  // the fields the joins take their links from. False (801 set) for an unknown name.
  bool readFieldColumns(const Order& order, const std::vector<RangeTerm>& rs, std::vector<int>& columns) {
    File& p = *primary;
    auto add = [&columns](int field) {
      if (std::find(columns.begin(), columns.end(), field) == columns.end()) columns.push_back(field);
    };
    // a view opened again for each of many ranges finds the names once
    if (readFieldIds.size() != readFields.size()) {
      readFieldIds.clear();
      for (const std::string& name : readFields) {
        const int field = fieldOf(p, name);
        if (field < 0) {
          readFieldIds.clear();
          rt::setError(rt::err::InvalidExpressionItem, rt::errorTextFor(rt::err::InvalidExpressionItem) + ": " + name, p.name());
          return false;
        }
        readFieldIds.push_back(field);
      }
    }
    for (int field : readFieldIds) add(field);
    for (const OrderTerm& ot : order.terms) add(ot.field);
    for (const RangeTerm& r : rs) add(r.field);
    for (const auto& j : joins) {
      if (j->parent >= 0) continue;
      const KeyDesc& kd = j->file->desc().keys[static_cast<std::size_t>(j->key)];
      for (std::size_t i = 0; i < kd.components.size(); ++i) {
        int pf = -1;
        if (!j->linkNames.empty()) {
          if (i >= j->linkNames.size()) break;
          pf = fieldOf(p, j->linkNames[i]);
        } else {
          pf = p.desc().findField(j->file->desc().fields[static_cast<std::size_t>(kd.components[i].field)].name);
        }
        if (pf < 0) break;
        add(pf);
      }
    }
    std::sort(columns.begin(), columns.end());
    return true;
  }

  // The text index the primary cursor reads by, when the search has texts to narrow by and the view
  // reads in the order of a key that has one, ranged on that key's components alone.
  void configureText() {
    int key = -1;
    std::vector<std::int64_t> grams;
    if (!textSearch.empty() && this->key >= 0 && trim(orderText).empty()) {
      const KeyDesc& kd = primary->desc().keys[static_cast<std::size_t>(this->key)];
      bool onKey = !kd.textFields.empty();
      for (const OwnedRange& r : ranges) {
        bool component = false;
        for (const KeyComponent& c : kd.components) component = component || (c.field == r.field && r.nocase == kd.nocase);
        onKey = onKey && component;
      }
      if (onKey) {
        grams = textGrams(textSearch);
        key = this->key;
      }
    }
    primaryCursor.setText(key, std::move(grams));
  }

  int read(bool backward) {
    if (rowActive && backward != lastBackward) {
      // Turning round: continue from the current primary row in the other direction.
      primaryCursor.startAt(lastRow.data(), static_cast<int>(primaryCursor.order().terms.size()), lastPos, false);
      rowActive = false;
    }
    lastBackward = backward;
    for (;;) {
      int e = stepRow(backward);
      if (e) return e;
      if (!hasFilter || filter.test()) return 0;
      if (filter.errorCode() == rt::kUnknownLabel) {
        // The scope that held the tables' prefixes has been closed since open(): bind them again.
        bindTables();
        if (filter.test()) return 0;
      }
      if (filter.errorCode() != 0) return filter.errorCode();
    }
  }
};

View::View(File& primary) : impl_(std::make_unique<Impl>()) { impl_->primary = &primary; }
View::~View() = default;

void View::setOrder(const Key& key) { impl_->key = key.index(); }
void View::setOrder(std::string_view orderText) { impl_->orderText = std::string(orderText); }
void View::setFilter(std::string_view filterText) { impl_->filterText = std::string(trim(filterText)); }

void View::setReadAhead(int rows) { impl_->primaryCursor.setReadAhead(rows); }

void View::setRange(int components) {
  Impl::PendingRange r;
  r.components = components;
  impl_->pendingRanges.push_back(std::move(r));
}

bool View::setRange(std::string_view field, const rt::Value& lo, const rt::Value& hi, int alternative) {
  if (fieldOf(*impl_->primary, field) < 0) {
    rt::setError(rt::err::InvalidExpressionItem, rt::errorTextFor(rt::err::InvalidExpressionItem), impl_->primary->name());
    return false;
  }
  Impl::PendingRange r;
  r.field = std::string(field);
  r.lo = lo;
  r.hi = hi;
  r.alternative = alternative < 0 ? 0 : alternative;
  impl_->pendingRanges.push_back(std::move(r));
  return true;
}

void View::clearRanges() { impl_->pendingRanges.clear(); }

void View::setReadFields(std::vector<std::string> fields) {
  impl_->readFields = std::move(fields);
  impl_->readFieldIds.clear();
}

void View::setTextSearch(std::vector<std::string> texts) {
  impl_->textSearch = std::move(texts);
  if (!impl_->opened) return;
  impl_->configureText();
  impl_->rowActive = false;
}

void View::setPrefilter(std::vector<std::string> fields, std::function<bool()> passes) {
  impl_->prefilterFields = std::move(fields);
  impl_->prefilter = std::move(passes);
}

int View::join(File& file, const Key& key, JoinKind kind, bool oneToMany, int parent, std::vector<std::string> links) {
  auto j = std::make_unique<Impl::Join>();
  j->file = &file;
  j->key = key.index();
  j->kind = kind;
  j->many = oneToMany;
  j->parent = parent;
  j->linkNames = std::move(links);
  impl_->joins.push_back(std::move(j));
  return static_cast<int>(impl_->joins.size()) - 1;
}

bool View::open() {
  Impl& m = *impl_;
  File& p = *m.primary;
  m.opened = false;
  if (!p.isOpen()) {
    rt::setError(rt::err::FileNotOpen, rt::errorTextFor(rt::err::FileNotOpen), p.name());
    return false;
  }
  for (auto& j : m.joins)
    if (!j->file->isOpen()) {
      rt::setError(rt::err::FileNotOpen, rt::errorTextFor(rt::err::FileNotOpen), j->file->name());
      return false;
    }
  const TableDesc& t = p.desc();
  // Order: the key's components, then the order text's terms.
  Order order;
  if (m.key >= 0) {
    const KeyDesc& kd = t.keys[static_cast<std::size_t>(m.key)];
    for (const KeyComponent& c : kd.components) order.terms.push_back({c.field, c.descending, kd.nocase});
  }
  std::string_view text = m.orderText;
  while (!trim(text).empty()) {
    std::size_t depth = 0, cut = 0;
    for (; cut < text.size(); ++cut) {
      if (text[cut] == '(') ++depth;
      else if (text[cut] == ')' && depth) --depth;
      else if (text[cut] == ',' && depth == 0) break;
    }
    std::string_view termText = trim(text.substr(0, cut));
    text = cut < text.size() ? text.substr(cut + 1) : std::string_view();
    if (termText.empty()) continue;
    OrderTerm ot;
    if (termText[0] == '+' || termText[0] == '-') {
      ot.descending = termText[0] == '-';
      termText = trim(termText.substr(1));
    }
    if (termText.size() > 6 && rt::equalNoCase(termText.substr(0, 6), "UPPER(") && termText.back() == ')') {
      ot.nocase = true;
      termText = trim(termText.substr(6, termText.size() - 7));
    }
    ot.field = fieldOf(p, termText);
    if (ot.field < 0 || t.fields[static_cast<std::size_t>(ot.field)].isArray()) {
      rt::setError(rt::err::InvalidExpressionItem,
                   rt::errorTextFor(rt::err::InvalidExpressionItem) + ": " + std::string(termText), p.name());
      return false;
    }
    order.terms.push_back(ot);
  }
  // Ranges.
  m.ranges.clear();
  for (const Impl::PendingRange& pr : m.pendingRanges) {
    if (pr.components > 0) {
      if (m.key < 0) {  // without a key order there are no components to limit: never read it all
        rt::setError(rt::err::InvalidExpressionItem,
                     rt::errorTextFor(rt::err::InvalidExpressionItem) + ": a range of key components needs a key order",
                     p.name());
        return false;
      }
      const KeyDesc& kd = t.keys[static_cast<std::size_t>(m.key)];
      for (int i = 0; i < pr.components && i < static_cast<int>(kd.components.size()); ++i) {
        OwnedRange r;
        r.field = kd.components[static_cast<std::size_t>(i)].field;
        r.nocase = kd.nocase;
        r.lo.assign(p.record(), p.record() + p.recordSize());
        r.hi = r.lo;
        m.ranges.push_back(std::move(r));
      }
    } else {
      OwnedRange r;
      r.field = fieldOf(p, pr.field);
      r.nocase = false;
      if (m.key >= 0) {  // a field of the view's key compares as the key does
        const KeyDesc& kd = t.keys[static_cast<std::size_t>(m.key)];
        for (const KeyComponent& c : kd.components)
          if (c.field == r.field) r.nocase = kd.nocase;
      }
      r.lo.assign(p.record(), p.record() + p.recordSize());
      r.hi = r.lo;
      fieldRefAt(t, r.lo.data(), r.field, 0).set(pr.lo);
      fieldRefAt(t, r.hi.data(), r.field, 0).set(pr.hi);
      r.alternative = pr.alternative;
      m.ranges.push_back(std::move(r));
    }
  }
  // The store takes the ranges every row keeps first, then each alternative's together.
  std::stable_sort(m.ranges.begin(), m.ranges.end(),
                   [](const OwnedRange& a, const OwnedRange& b) { return a.alternative < b.alternative; });
  std::vector<RangeTerm> rs;
  for (const OwnedRange& r : m.ranges) rs.push_back({r.field, r.nocase, r.lo.data(), r.hi.data(), r.alternative});
  // A prefilter's fields, with those the order and the ranges read (the cursor goes on from them).
  std::vector<int> columns;
  if (m.prefilter) {
    auto add = [&columns](int field) {
      if (std::find(columns.begin(), columns.end(), field) == columns.end()) columns.push_back(field);
    };
    for (const std::string& name : m.prefilterFields) {
      const int field = fieldOf(p, name);
      if (field < 0) {
        rt::setError(rt::err::InvalidExpressionItem, rt::errorTextFor(rt::err::InvalidExpressionItem) + ": " + name, p.name());
        return false;
      }
      add(field);
    }
    for (const OrderTerm& ot : order.terms) add(ot.field);
    for (const RangeTerm& r : rs) add(r.field);
    std::sort(columns.begin(), columns.end());
  } else if (!m.readFields.empty()) {
    for (auto& j : m.joins)
      if (j->key < 0) {
        rt::setError(rt::err::InvalidKeyFile, rt::errorTextFor(rt::err::InvalidKeyFile), j->file->name());
        return false;
      }
    if (!m.readFieldColumns(order, rs, columns)) return false;
  }
  m.primaryCursor.configure(p, std::move(order), std::move(rs));
  m.primaryCursor.setColumns(std::move(columns));
  m.configureText();
  // Joins: links by same-named fields of the parent, or as given.
  for (auto& jp : m.joins) {
    Impl::Join& j = *jp;
    j.links.clear();
    j.rangeRec.assign(j.file->recordSize(), 0);
    if (j.key < 0) {
      rt::setError(rt::err::InvalidKeyFile, rt::errorTextFor(rt::err::InvalidKeyFile), j.file->name());
      return false;
    }
    File& parent = m.parentOf(j);
    const KeyDesc& kd = j.file->desc().keys[static_cast<std::size_t>(j.key)];
    for (std::size_t i = 0; i < kd.components.size(); ++i) {
      const FieldDesc& cf = j.file->desc().fields[static_cast<std::size_t>(kd.components[i].field)];
      int pf = -1;
      if (!j.linkNames.empty()) {
        if (i >= j.linkNames.size()) break;
        pf = fieldOf(parent, j.linkNames[i]);
        if (pf < 0) {
          rt::setError(rt::err::InvalidExpressionItem,
                       rt::errorTextFor(rt::err::InvalidExpressionItem) + ": " + j.linkNames[i], parent.name());
          return false;
        }
      } else {
        pf = parent.desc().findField(cf.name);
        if (pf < 0) break;
      }
      j.links.emplace_back(parent.fieldRef(pf, 0), j.file->fieldRef(kd.components[i].field, 0));
    }
    if (j.links.empty()) {
      rt::setError(rt::err::InvalidExpressionItem,
                   rt::errorTextFor(rt::err::InvalidExpressionItem) + ": nothing links " + j.file->name() + " to " + parent.name(),
                   j.file->name());
      return false;
    }
  }
  // Filter: the view's tables are bound by prefix for the evaluator.
  m.hasFilter = !m.filterText.empty();
  if (m.hasFilter) {
    m.bindTables();
    if (!m.filter.compile(m.filterText)) return false;
  }
  m.rowActive = false;
  m.opened = true;
  rt::clearError();
  return true;
}

void View::close() {
  impl_->opened = false;
  impl_->rowActive = false;
}

bool View::isOpen() const { return impl_->opened; }

namespace {
bool finishRead(View::Impl& m, int e) {
  if (e == 0) {
    rt::clearError();
    return true;
  }
  if (e == rt::err::RecordNotAvailable)
    rt::setError(rt::err::RecordNotAvailable, rt::errorTextFor(rt::err::RecordNotAvailable), m.primary->name());
  return false;
}
}  // namespace

bool View::next() {
  if (!impl_->opened) {
    rt::setError(rt::err::FileNotOpen, rt::errorTextFor(rt::err::FileNotOpen), impl_->primary->name());
    return false;
  }
  return finishRead(*impl_, impl_->read(false));
}

bool View::previous() {
  if (!impl_->opened) {
    rt::setError(rt::err::FileNotOpen, rt::errorTextFor(rt::err::FileNotOpen), impl_->primary->name());
    return false;
  }
  return finishRead(*impl_, impl_->read(true));
}

void View::reset() {
  impl_->primaryCursor.restart();
  impl_->rowActive = false;
}

void View::resetToBuffer() {
  Impl& m = *impl_;
  File& p = *m.primary;
  long long pos = p.state().curPos;
  if (pos > 0) m.primaryCursor.startAtRow(p.record(), pos);
  else m.primaryCursor.startAt(p.record(), static_cast<int>(m.primaryCursor.order().terms.size()), 0, true);
  m.rowActive = false;
  m.lastBackward = false;
}

std::string View::position() const {
  const Impl& m = *impl_;
  std::string s(reinterpret_cast<const char*>(m.lastRow.data()), m.lastRow.size());
  s.append(reinterpret_cast<const char*>(&m.lastPos), sizeof(m.lastPos));
  return s;
}

bool View::setPosition(const std::string& position) {
  Impl& m = *impl_;
  File& p = *m.primary;
  if (position.size() != p.recordSize() + sizeof(long long)) {
    rt::setError(rt::err::RecordNotAvailable, rt::errorTextFor(rt::err::RecordNotAvailable), p.name());
    return false;
  }
  long long pos = 0;
  std::memcpy(&pos, position.data() + p.recordSize(), sizeof(pos));
  m.primaryCursor.startAtRow(reinterpret_cast<const unsigned char*>(position.data()), pos);
  m.rowActive = false;
  m.lastBackward = false;
  rt::clearError();
  return true;
}

}  // namespace db
