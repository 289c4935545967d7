#include "platform/report/engine.h"

#include <algorithm>
#include <cctype>

#include "platform/rt/picture.h"
#include "platform/rt/strings.h"

namespace report {

// Image sizes come from the Qt side of the library (paint.cpp); 0 when the file is unreadable.
bool imageSizeThousandths(const std::string& file, int& w, int& h);

namespace {


std::string applyPicture(const Cell& v, const std::string& picture) {
  if (v.isEmpty()) return {};
  if (picture.empty()) return v.toString();
  return rt::formatToFit(v, picture);  // an amount too wide for its column with grouping prints without it
}

}  // namespace

Report::Report(const ReportTemplate& t) : t_(t) {
  numbers_.assign(static_cast<std::size_t>(t_.itemCount()) + 1, 0);
  for (std::size_t i = 0; i < t_.bands.size(); ++i) {
    const Band& b = t_.bands[i];
    if (b.number > 0 && b.number < static_cast<int>(numbers_.size())) numbers_[b.number] = static_cast<int>(i);
    if (b.kind == BandKind::PageHeader && pageHeader_ < 0) pageHeader_ = static_cast<int>(i);
    if (b.kind == BandKind::PageFooter && pageFooter_ < 0) pageFooter_ = static_cast<int>(i);
    if (b.kind == BandKind::Form && form_ < 0) form_ = static_cast<int>(i);
  }
  for (std::size_t i = 0; i < t_.controls.size(); ++i) {
    const Control& c = t_.controls[i];
    if (c.number > 0 && c.number < static_cast<int>(numbers_.size())) numbers_[c.number] = -1 - static_cast<int>(i);
  }
  groupOpen_.assign(t_.breaks.size(), false);
  groupValue_.assign(t_.breaks.size(), std::string());
  sums_.assign(t_.controls.size(), Cell(0));
  for (std::size_t i = 0; i < t_.controls.size(); ++i)
    if (!t_.controls[i].sumOf.empty()) sumControls_.push_back(static_cast<int>(i));
  namer_ = defaultPageNamer();
}

Report::~Report() = default;

std::unique_ptr<Report> Report::open(std::string_view module, std::string_view name, std::string* error) {
  auto t = findTemplate(module, name, error);
  if (!t) return nullptr;
  return std::make_unique<Report>(*t);
}

void Report::setPaper(int width, int height) {
  if (width > 0) t_.paperWidth = width;
  if (height > 0) t_.paperHeight = height;
}

bool Report::setPageHeader(std::string_view band) {
  if (band.empty()) {
    pageHeader_ = -1;
    return true;
  }
  int i = t_.findBand(band);
  if (i < 0) return false;
  pageHeader_ = i;
  return true;
}

int Report::find(std::string_view name) const {
  int b = t_.findBand(name);
  if (b < 0 && !name.empty() && name[0] == '?') b = t_.findBand(name.substr(1));
  if (b >= 0) return t_.bands[b].number;
  int c = t_.findControl(name);
  return c >= 0 ? t_.controls[c].number : 0;
}

bool Report::isBand(int number) const { return bandAt(number) != nullptr; }

Control* Report::controlAt(int number) {
  if (number <= 0 || number >= static_cast<int>(numbers_.size()) || numbers_[number] >= 0) return nullptr;
  return &t_.controls[-1 - numbers_[number]];
}
Band* Report::bandAt(int number) {
  if (number <= 0 || number >= static_cast<int>(numbers_.size()) || numbers_[number] < 0) return nullptr;
  return &t_.bands[numbers_[number]];
}
const Control* Report::controlAt(int number) const { return const_cast<Report*>(this)->controlAt(number); }
const Band* Report::bandAt(int number) const { return const_cast<Report*>(this)->bandAt(number); }

Rect Report::rect(int number) const {
  if (const Band* b = bandAt(number)) return b->at;
  if (const Control* c = controlAt(number)) return c->at;
  return {};
}

#define CVN_ITEM_SET(member)                 \
  if (Band* b = bandAt(number)) {            \
    b->at.member = v;                        \
    return true;                             \
  }                                          \
  if (Control* c = controlAt(number)) {      \
    c->at.member = v;                        \
    return true;                             \
  }                                          \
  return false;

bool Report::setX(int number, int v) { CVN_ITEM_SET(x) }
bool Report::setY(int number, int v) { CVN_ITEM_SET(y) }
bool Report::setWidth(int number, int v) { CVN_ITEM_SET(w) }
bool Report::setHeight(int number, int v) { CVN_ITEM_SET(h) }
#undef CVN_ITEM_SET

bool Report::setRect(int number, const Rect& r) {
  if (Band* b = bandAt(number)) {
    b->at = r;
    return true;
  }
  if (Control* c = controlAt(number)) {
    c->at = r;
    return true;
  }
  return false;
}

bool Report::hide(int number, bool h) {
  if (Band* b = bandAt(number)) {
    b->hidden = h;
    return true;
  }
  if (Control* c = controlAt(number)) {
    c->hidden = h;
    return true;
  }
  return false;
}

bool Report::hidden(int number) const {
  if (const Band* b = bandAt(number)) return b->hidden;
  if (const Control* c = controlAt(number)) return c->hidden;
  return false;
}

bool Report::setText(int number, std::string_view text) {
  Control* c = controlAt(number);
  if (!c) return false;
  c->text = text;
  return true;
}

std::string Report::text(int number) const {
  const Control* c = controlAt(number);
  return c ? c->text : std::string();
}

bool Report::setPicture(int number, std::string_view picture) {
  Control* c = controlAt(number);
  if (!c) return false;
  c->picture = picture;
  const auto ci = static_cast<std::size_t>(c - t_.controls.data());
  if (ci < lastShown_.size()) lastShown_[ci].known = false;
  return true;
}

bool Report::setFont(int number, const Font& f) {
  std::fill(pageFontOf_.begin(), pageFontOf_.end(), -1);
  if (Band* b = bandAt(number)) {
    b->font = f;
    b->fontSet = true;
    return true;
  }
  if (Control* c = controlAt(number)) {
    c->font = f;
    c->fontSet = true;
    return true;
  }
  return false;
}

const Font& Report::effectiveFont(const Control& c) const {
  if (c.fontSet) return c.font;
  const Band& b = t_.bands[c.band];
  if (b.fontSet) return b.font;
  return t_.font;
}

Font Report::font(int number) const {
  if (const Band* b = bandAt(number)) return b->fontSet ? b->font : t_.font;
  if (const Control* c = controlAt(number)) return effectiveFont(*c);
  return t_.font;
}

bool Report::setAlign(int number, Align a) {
  Control* c = controlAt(number);
  if (!c) return false;
  c->align = a;
  return true;
}

bool Report::setWrap(int number, bool on) {
  Control* c = controlAt(number);
  if (!c) return false;
  c->wrap = on;
  return true;
}

bool Report::setFill(int number, std::uint32_t colour) {
  if (Band* b = bandAt(number)) {
    b->fill = colour;
    return true;
  }
  if (Control* c = controlAt(number)) {
    c->fill = colour;
    return true;
  }
  return false;
}

bool Report::loadImage(int number, std::string_view file) {
  Control* c = controlAt(number);
  if (!c || c->kind != ControlKind::Image) return false;
  c->text = file;
  int w = 0, h = 0;
  if (!imageSizeThousandths(c->text, w, h)) return false;
  imageSizes_[c->text] = {w, h};
  c->at.w = w;
  c->at.h = h;
  return true;
}

bool Report::setColour(int number, std::uint32_t colour) {
  Control* c = controlAt(number);
  if (!c) return false;
  c->colour = colour;
  return true;
}

void Report::convertToLandscape(double factor) {
  t_.landscape = true;
  t_.area.w += 2500;
  t_.area.h -= 2500;
  if (pageFooter_ >= 0) t_.bands[pageFooter_].at.y -= 2500;
  auto scale = [factor](Rect& r) {
    r.x = static_cast<int>(r.x * factor);
    if (r.w > 10) r.w = static_cast<int>(r.w * factor);
  };
  for (std::size_t i = 0; i < t_.bands.size(); ++i) {
    if (static_cast<int>(i) == pageHeader_) {
      int keepX = t_.bands[i].at.x;
      scale(t_.bands[i].at);
      t_.bands[i].at.x = keepX;
    } else {
      scale(t_.bands[i].at);
    }
  }
  for (Control& c : t_.controls) scale(c.at);
}

// Consistent with equalNoCase: ASCII letters folded, trailing blanks dropped, and every byte above
// 127 hashed alike (their case pairs are folded by the comparison, not here).
std::size_t Report::NoCaseHash::operator()(std::string_view s) const {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  std::size_t h = 14695981039346656037ull;
  for (unsigned char c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    else if (c >= 0x80) c = 0x80;
    h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

bool Report::NoCaseEqual::operator()(std::string_view a, std::string_view b) const {
  return rt::equalNoCase(a, b);
}

void Report::setValue(std::string_view use, Cell value) {
  auto it = values_.find(use);
  if (it != values_.end()) it->second = std::move(value);
  else values_.emplace(std::string(use), std::move(value));
}

Cell& Report::value(std::string_view use) {
  auto it = values_.find(use);
  if (it == values_.end()) it = values_.emplace(std::string(use), Cell()).first;
  return it->second;
}

void Report::clearValues() {
  values_.clear();
  std::fill(valueOfControl_.begin(), valueOfControl_.end(), nullptr);
}

const Cell* Report::controlValue(const Control& c, Cell& scratch) {
  const auto ci = static_cast<std::size_t>(&c - t_.controls.data());
  if (valueOfControl_.size() != t_.controls.size()) valueOfControl_.assign(t_.controls.size(), nullptr);
  if (const Cell* known = valueOfControl_[ci]) return known;
  auto it = values_.find(std::string_view(c.use));
  if (it != values_.end()) return valueOfControl_[ci] = &it->second;
  if (resolver_ && resolver_(c.use, scratch)) return &scratch;
  return nullptr;
}

bool Report::cellOf(const std::string& use, Cell& v) const {
  auto it = values_.find(std::string_view(use));
  if (it != values_.end()) {
    v = it->second;
    return true;
  }
  if (resolver_) return resolver_(use, v);
  return false;
}

std::string Report::controlText(const Control& c) {
  if (c.kind == ControlKind::Text) return c.text;
  if (c.pageNo) return applyPicture(Cell(pageNo_), c.picture);
  if (!c.sumOf.empty()) return applyPicture(sums_[static_cast<std::size_t>(&c - t_.controls.data())], c.picture);
  if (c.use.empty()) return c.text;
  Cell scratch;
  const Cell* v = controlValue(c, scratch);
  if (!v) return std::string();
  // A column shows the same number on many lines (zeros, the hours of a week, the check date): the
  // control keeps the last number it formatted with its text, and the same number (same kind, same
  // digits and places) takes that text again. The text depends on the value and the picture alone.
  const Cell::Kind kind = v->kind();
  if (c.picture.empty() || (kind != Cell::Kind::Long && kind != Cell::Kind::Decimal)) return applyPicture(*v, c.picture);
  const auto ci = static_cast<std::size_t>(&c - t_.controls.data());
  if (lastShown_.size() != t_.controls.size()) lastShown_.assign(t_.controls.size(), LastShown());
  LastShown& last = lastShown_[ci];
  if (last.known && last.kind == kind &&
      (kind == Cell::Kind::Long ? last.whole == v->asLong()
                                : last.number.mantissa() == v->asDecimal().mantissa() &&
                                      last.number.places() == v->asDecimal().places()))
    return last.text;
  last.text = applyPicture(*v, c.picture);
  last.kind = kind;
  if (kind == Cell::Kind::Long) last.whole = v->asLong();
  else last.number = v->asDecimal();
  last.known = true;
  return last.text;
}

std::string Report::formatted(int number) {
  const Control* c = controlAt(number);
  return c ? controlText(*c) : std::string();
}

int Report::bandHeight(const Band& b) const {
  if (b.at.h > 0) return b.at.h;
  // a band without a height of its own is as tall as its contents
  int h = 0;
  for (int ci : b.controls) {
    const Control& c = t_.controls[ci];
    if (c.hidden) continue;
    int ch = c.at.h;
    if (ch <= 0 && (c.kind == ControlKind::String || c.kind == ControlKind::Text || c.kind == ControlKind::Check))
      ch = effectiveFont(c).size10 * 1000 * 12 / (72 * 100);  // 1.2 lines of the font
    h = std::max(h, c.at.y + std::max(ch, 0));
  }
  return h;
}

void Report::drawControl(const Control& c, const Band& b, int bx, int by) {
  (void)b;
  PageItem it;
  it.x = bx + c.at.x;
  it.y = by + c.at.y;
  it.w = c.at.w;
  it.h = c.at.h;
  switch (c.kind) {
    case ControlKind::String:
    case ControlKind::Text:
    case ControlKind::Check: {
      const Font& f = effectiveFont(c);
      std::string s;
      if (c.kind == ControlKind::Check) {
        // a box with an "X" when the value is set, then the caption
        Cell v;
        bool on = cellOf(c.use, v) && v.truthy();
        int side = f.size10 * 1000 * 8 / (72 * 100);
        PageItem box;
        box.kind = ItemKind::Box;
        box.x = it.x;
        box.y = it.y;
        box.w = side;
        box.h = side;
        box.colour = c.colour != kNoColour ? c.colour : f.colour;
        box.penWidth = 7;
        page_->items.push_back(box);
        if (on) {
          PageItem a = box, d = box;
          a.kind = d.kind = ItemKind::Line;
          a.w = side;
          a.h = side;
          d.y = it.y + side;
          d.w = side;
          d.h = -side;
          page_->items.push_back(a);
          page_->items.push_back(d);
        }
        it.x += side + side / 2;
        it.w = std::max(0, it.w - side - side / 2);
        s = c.text;
        if (s.empty()) return;
      } else {
        s = controlText(c);
      }
      if (s.find(kPageCountPlaceholder) != std::string::npos) page_->hasPageCount = true;
      it.kind = ItemKind::Text;
      // Looked up once per control and page: a control keeps its font within a page unless the
      // report sets a font (which forgets every control's).
      const auto ci = static_cast<std::size_t>(&c - t_.controls.data());
      if (pageFontOf_.size() != t_.controls.size()) pageFontOf_.assign(t_.controls.size(), -1);
      if (pageFontOf_[ci] < 0) pageFontOf_[ci] = page_->fontIndex(PageFont{f.face, f.size10, f.style});
      it.font = static_cast<std::uint16_t>(pageFontOf_[ci]);
      it.align = static_cast<std::uint8_t>(c.align);
      it.flags = c.wrap ? kWrap : 0;
      it.colour = c.colour != kNoColour ? c.colour : f.colour;
      it.fill = c.fill;
      if (it.h <= 0) it.h = f.size10 * 1000 * 12 / (72 * 100);
      it.text = std::move(s);
      break;
    }
    case ControlKind::Line:
      it.kind = ItemKind::Line;
      it.colour = c.colour != kNoColour ? c.colour : 0;
      it.penWidth = c.lineWidth;
      break;
    case ControlKind::Box:
      it.kind = ItemKind::Box;
      it.colour = c.colour != kNoColour ? c.colour : 0;
      it.fill = c.fill;
      it.penWidth = c.lineWidth;
      break;
    case ControlKind::Image: {
      it.kind = ItemKind::Image;
      it.text = c.text;
      if (it.w <= 0 || it.h <= 0) {
        // a picture without a size takes the size of its file, read once per report (not per page)
        auto found = imageSizes_.find(c.text);
        if (found == imageSizes_.end()) {
          int w = 0, h = 0;
          if (!imageSizeThousandths(c.text, w, h)) w = h = 0;
          found = imageSizes_.emplace(c.text, std::make_pair(w, h)).first;
        }
        if (it.w <= 0) it.w = found->second.first;
        if (it.h <= 0) it.h = found->second.second;
      }
      break;
    }
  }
  page_->items.push_back(std::move(it));
}

bool Report::drawBand(int index, int x, int y) {
  const Band& b = t_.bands[index];
  if (b.fill != kNoColour) {
    PageItem f;
    f.kind = ItemKind::Box;
    f.x = x;
    f.y = y;
    f.w = b.at.w > 0 ? b.at.w : t_.area.w;
    f.h = bandHeight(b);
    f.colour = kNoColour;
    f.fill = b.fill;
    f.penWidth = 0;
    page_->items.push_back(f);
  }
  for (int ci : b.controls) {
    const Control& c = t_.controls[ci];
    if (!c.hidden) drawControl(c, b, x, y);
  }
  return true;
}

bool Report::startPage() {
  // The last page's storage is filled again: the room for its items (pages of a report hold about as
  // many items each) is not made anew for every page.
  if (spare_) {
    page_ = std::move(spare_);
    page_->items.clear();
    page_->fonts.clear();
    page_->hasPageCount = false;
  } else {
    page_ = std::make_unique<Page>();
  }
  std::fill(pageFontOf_.begin(), pageFontOf_.end(), -1);
  page_->width = pageWidth();
  page_->height = pageHeight();
  ++pageNo_;
  for (std::size_t i = 0; i < t_.controls.size(); ++i)
    if (t_.controls[i].resetPerPage) sums_[i] = Cell(0);
  if (form_ >= 0 && !t_.bands[form_].hidden) drawBand(form_, t_.bands[form_].at.x, t_.bands[form_].at.y);
  if (pageHeader_ >= 0 && !t_.bands[pageHeader_].hidden)
    drawBand(pageHeader_, t_.bands[pageHeader_].at.x, t_.bands[pageHeader_].at.y);
  rowTop_ = t_.area.y;
  rowHeight_ = 0;
  rowX_ = 0;
  rowOpen_ = false;
  pageHasBody_ = false;
  return true;
}

bool Report::finishPage() {
  if (!page_) return true;
  if (pageFooter_ >= 0 && !t_.bands[pageFooter_].hidden)
    drawBand(pageFooter_, t_.bands[pageFooter_].at.x, t_.bands[pageFooter_].at.y);
  std::string file = namer_ ? namer_(pageNo_) : std::string();
  if (file.empty()) {
    error_ = "No page file name for page " + std::to_string(pageNo_);
    failed_ = true;
    page_.reset();
    return false;
  }
  // a name given twice would overwrite a page of this report
  const std::size_t kept = keeper_.size();
  keeper_.keep(file);
  if (keeper_.size() == kept) {
    error_ = "Page file name given twice: " + file;
    failed_ = true;
    page_.reset();
    return false;
  }
  std::string err;
  if (!writePageFile(file, *page_, err)) {
    error_ = err;
    failed_ = true;
    page_.reset();
    return false;
  }
  if (page_->hasPageCount) pagesWithCount_.push_back(static_cast<int>(pages_.size()));
  pages_.push_back(PageEntry{file, page_->width, page_->height});
  spare_ = std::move(page_);
  return true;
}

void Report::endPage() {
  if (page_) finishPage();
}

bool Report::fits(std::initializer_list<std::string_view> bands) const {
  if (!page_ || !pageHasBody_) return true;
  int need = 0;
  for (std::string_view name : bands) {
    const int n = find(name);
    const Band* b = n > 0 ? bandAt(n) : nullptr;
    if (b && !b->hidden) need += bandHeight(*b);
  }
  const int next = rowOpen_ ? rowTop_ + rowHeight_ : rowTop_;
  return next + need <= t_.area.y + t_.area.h;
}

void Report::accumulate(const Band& b) {
  // running totals: every sum control adds the value of its variable when a band that shows that
  // variable is printed
  for (int i : sumControls_) {
    const Control& s = t_.controls[i];
    for (int ci : b.controls) {
      const Control& c = t_.controls[ci];
      if (c.use.empty() || !rt::equalNoCase(c.use, s.sumOf)) continue;
      Cell v;
      if (cellOf(c.use, v)) sums_[i] = sums_[i] + (v.isString() ? rt::numberFromText(v.asString()) : v);
      break;
    }
  }
}

bool Report::closeGroups(int downTo) {
  // prints the footers of the open groups from the innermost up to (and including) break downTo
  for (int i = static_cast<int>(t_.breaks.size()) - 1; i >= downTo && i >= 0; --i) {
    if (!groupOpen_[i]) continue;
    groupOpen_[i] = false;
    if (t_.breaks[i].footer >= 0 && !printBand(t_.breaks[i].footer)) return false;
    // the group's own totals start again for the next group
    for (int h : {t_.breaks[i].header, t_.breaks[i].footer}) {
      if (h < 0) continue;
      for (int ci : t_.bands[h].controls)
        if (t_.controls[ci].resetPerGroup) sums_[ci] = Cell(0);
    }
  }
  return true;
}

int Report::changedBreak(int bandNumber) {
  const Band* band = bandAt(bandNumber);
  if (!band || band->kind != BandKind::Detail || band->group < 0) return -1;
  std::vector<int> chain;
  for (int b = band->group; b >= 0; b = t_.breaks[b].parent) chain.insert(chain.begin(), b);
  for (int b : chain) {
    if (!groupOpen_[b]) return -1;  // nothing open to end from here in
    Cell v;
    cellOf(t_.breaks[b].by, v);
    if (groupValue_[b] != applyPicture(v, {})) return b;
  }
  return -1;
}

bool Report::groupsBefore(int bandIndex) {
  int g = t_.bands[bandIndex].group;
  if (g < 0) return true;
  if (t_.bands[bandIndex].kind != BandKind::Detail) return true;
  // the chain of breaks from the outermost to the band's own
  std::vector<int> chain;
  for (int b = g; b >= 0; b = t_.breaks[b].parent) chain.insert(chain.begin(), b);
  int changed = -1;
  for (int b : chain) {
    Cell v;
    cellOf(t_.breaks[b].by, v);
    std::string now = applyPicture(v, {});
    if (!groupOpen_[b] || groupValue_[b] != now) {
      changed = b;
      break;
    }
  }
  if (changed < 0) return true;
  if (!closeGroups(changed)) return false;
  bool from = false;
  for (int b : chain) {
    if (b == changed) from = true;
    if (!from) continue;
    Cell v;
    cellOf(t_.breaks[b].by, v);
    groupValue_[b] = applyPicture(v, {});
    groupOpen_[b] = true;
    if (t_.breaks[b].header >= 0 && !printBand(t_.breaks[b].header)) return false;
  }
  return true;
}

bool Report::print(std::string_view band) {
  int i = t_.findBand(band);
  if (i < 0 && !band.empty() && band[0] == '?') i = t_.findBand(band.substr(1));
  if (i < 0) {
    error_ = "Report band not found: " + std::string(band);
    return false;
  }
  if (!groupsBefore(i)) return false;
  return printBand(i);
}

bool Report::print(int bandNumber) {
  const Band* b = bandAt(bandNumber);
  if (!b) {
    error_ = "Report band not found: " + std::to_string(bandNumber);
    return false;
  }
  int i = numbers_[bandNumber];
  if (!groupsBefore(i)) return false;
  return printBand(i);
}

bool Report::printBand(int index) {
  if (closed_) {
    error_ = "The report is closed";
    return false;
  }
  Band& b = t_.bands[index];
  if (b.kind == BandKind::PageHeader || b.kind == BandKind::PageFooter || b.kind == BandKind::Form) {
    error_ = "Page header, footer and form bands are printed by the report itself: " + b.name;
    return false;
  }
  if (b.hidden) return true;
  if (b.pageBefore && page_ && pageHasBody_ && !finishPage()) return false;
  if (!page_ && !startPage()) return false;
  if (b.absolute) {
    drawBand(index, b.at.x, b.at.y);
    accumulate(b);
    return true;
  }
  const int h = bandHeight(b);
  const int w = b.at.w > 0 ? b.at.w : t_.area.w;
  const int bottom = t_.area.y + t_.area.h;
  int x, y;
  if (b.across && rowOpen_ && rowAcross_ && rowX_ + w <= t_.area.w && rowTop_ + h <= bottom) {
    x = t_.area.x + rowX_;
    y = rowTop_;
  } else {
    int next = rowOpen_ ? rowTop_ + rowHeight_ : rowTop_;
    if (next + h > bottom && pageHasBody_) {
      if (!finishPage() || !startPage()) return false;
      next = rowTop_;
    }
    rowTop_ = next;
    rowHeight_ = 0;
    rowX_ = 0;
    x = t_.area.x + (b.across ? 0 : b.at.x);
    y = rowTop_;
  }
  drawBand(index, x, y);
  accumulate(b);
  rowOpen_ = true;
  rowAcross_ = b.across;
  rowX_ = x - t_.area.x + w;
  rowHeight_ = std::max(rowHeight_, h);
  pageHasBody_ = true;
  if (b.pageAfter && !finishPage()) return false;
  return true;
}

bool Report::close() {
  if (closed_) return !failed_;
  bool ok = closeGroups(0);
  if (page_ && !finishPage()) ok = false;
  closed_ = true;
  // the page count is known now: fill it into the pages that show it
  const std::string total = std::to_string(pages_.size());
  for (int pi : pagesWithCount_) {
    const std::string& file = pages_[pi].file;
    Page p;
    std::string err;
    if (!readPageFile(file, p, err)) {
      error_ = err;
      failed_ = true;
      continue;
    }
    for (PageItem& it : p.items) {
      if (it.kind != ItemKind::Text) continue;
      std::size_t pos;
      while ((pos = it.text.find(kPageCountPlaceholder)) != std::string::npos)
        it.text.replace(pos, kPageCountPlaceholder.size(), total);
    }
    p.hasPageCount = false;
    if (!writePageFile(file, p, err)) {
      error_ = err;
      failed_ = true;
    }
  }
  pagesWithCount_.clear();
  return ok && !failed_;
}

PageList Report::takePages() {
  PageList out = std::move(pages_);
  pages_.clear();
  // the pages are the caller's now: close() no longer fills their page counts (it would look for
  // them in the emptied list)
  pagesWithCount_.clear();
  keeper_.release();
  return out;
}

void Report::discardPages() {
  pages_.clear();
  pagesWithCount_.clear();
  keeper_.discard();
  page_.reset();
  pageNo_ = 0;
  closed_ = false;
  failed_ = false;
  error_.clear();
  std::fill(groupOpen_.begin(), groupOpen_.end(), false);
  std::fill(groupValue_.begin(), groupValue_.end(), std::string());
  // the totals start again with the pages
  std::fill(sums_.begin(), sums_.end(), Cell(0));
}

}  // namespace report
