#include "platform/ui/control.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/ui/window.h"
#include "platform/rt/strings.h"

namespace ui {

namespace {
struct KindName {
  Kind kind;
  const char* name;
};
constexpr KindName kKinds[] = {
    {Kind::Entry, "entry"},       {Kind::Prompt, "prompt"},     {Kind::String, "string"},   {Kind::Text, "text"},
    {Kind::Button, "button"},     {Kind::Check, "check"},       {Kind::Option, "option"},   {Kind::Radio, "radio"},
    {Kind::List, "list"},         {Kind::DropList, "droplist"}, {Kind::DropCombo, "dropcombo"},
    {Kind::Combo, "combo"},       {Kind::Spin, "spin"},         {Kind::Sheet, "sheet"},     {Kind::Tab, "tab"},
    {Kind::Group, "group"},       {Kind::Panel, "panel"},       {Kind::Image, "image"},     {Kind::Progress, "progress"},
    {Kind::Region, "region"},     {Kind::Box, "box"},           {Kind::Line, "line"},       {Kind::Ellipse, "ellipse"},
    {Kind::MenuBar, "menubar"},   {Kind::Menu, "menu"},         {Kind::Item, "item"},       {Kind::Toolbar, "toolbar"},
    {Kind::StatusBar, "statusbar"}, {Kind::Ole, "ole"}};

}  // namespace

std::string_view kindName(Kind k) {
  for (const auto& e : kKinds)
    if (e.kind == k) return e.name;
  return "?";
}

bool kindFromName(std::string_view name, Kind& out) {
  for (const auto& e : kKinds)
    if (rt::equalNoCase(e.name, name)) {
      out = e.kind;
      return true;
    }
  return false;
}

namespace detail {
std::string nines(int whole, int places) {
  std::string out(static_cast<std::size_t>(std::max(whole, 1)), '9');
  if (whole <= 0) out = "0";
  if (places > 0) out += "." + std::string(static_cast<std::size_t>(places), '9');
  return out;
}
long long toLongLong(std::string_view s) {
  // integer part of a plain number ("12", "-3.7" -> -3); blanks and junk give 0
  double d = toDouble(s);
  return static_cast<long long>(d);
}
double toDouble(std::string_view s) {
  std::string t(s);
  char* end = nullptr;
  double d = std::strtod(t.c_str(), &end);
  return end == t.c_str() ? 0.0 : d;
}
std::string fromDouble(double d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", d);
  return buf;
}
}  // namespace detail

namespace {
class FnRows : public RowSource {
 public:
  FnRows(std::function<long()> c, std::function<std::string(long, int)> f) : count_(std::move(c)), cell_(std::move(f)) {}
  long rows() const override { return count_ ? count_() : 0; }
  std::string cell(long row, int field) const override { return cell_ ? cell_(row, field) : std::string(); }

 private:
  std::function<long()> count_;
  std::function<std::string(long, int)> cell_;
};
}  // namespace

std::shared_ptr<RowSource> rowsFrom(std::function<long()> count, std::function<std::string(long, int)> cell) {
  return std::make_shared<FnRows>(std::move(count), std::move(cell));
}

// Format grammar, column after column: width justification[(offset)] then decorations in any order:
// | right border, M resizable, _ underline, F fixed, * colours, I/J icon, T tree, Y style, P tip,
// ~header~ [justification[(offset)]], @picture@, #field#. "[" columns "]" [(width)] decorations opens
// and closes a column group whose ~header~ spans its columns.
ListFormat ListFormat::parse(std::string_view f) {
  ListFormat out;
  out.text = std::string(f);
  std::size_t i = 0;
  int nextField = 1;
  int group = 0;
  auto readInt = [&](int& v) {
    std::size_t s = i;
    while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i]))) ++i;
    if (i > s) std::from_chars(f.data() + s, f.data() + i, v);
    return i > s;
  };
  auto readJustify = [&](char& j, int& off) {
    if (i < f.size() && std::strchr("LRCDlrcd", f[i]) && f[i] != '\0') {
      j = static_cast<char>(std::toupper(static_cast<unsigned char>(f[i])));
      ++i;
      if (i < f.size() && f[i] == '(') {
        ++i;
        readInt(off);
        if (i < f.size() && f[i] == ')') ++i;
      }
    }
  };
  auto readDelimited = [&](char d) {
    std::size_t e = f.find(d, i + 1);
    std::string s(f.substr(i + 1, e == std::string_view::npos ? std::string_view::npos : e - i - 1));
    i = e == std::string_view::npos ? f.size() : e + 1;
    return s;
  };
  ListColumn* col = nullptr;
  ListGroup* grp = nullptr;  // the group whose closing decorations are being read
  auto finishColumn = [&] {
    if (!col) return;
    if (col->field == 0) col->field = nextField;
    int n = col->field + 1;
    if (col->colours) { col->colourField = n; n += 4; }
    if (col->icon) col->iconField = n++;
    if (col->tree) col->treeField = n++;
    if (col->style) col->styleField = n++;
    if (col->tip) col->tipField = n++;
    nextField = n;
    col = nullptr;
  };
  while (i < f.size()) {
    char c = f[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      finishColumn();
      grp = nullptr;
      out.columns.emplace_back();
      col = &out.columns.back();
      col->group = group;
      readInt(col->width);
      readJustify(col->justify, col->offset);
      continue;
    }
    if (c == '[') {
      finishColumn();
      grp = nullptr;
      out.groups.emplace_back();
      group = static_cast<int>(out.groups.size());
      out.groups.back().first = static_cast<int>(out.columns.size()) + 1;
      ++i;
      continue;
    }
    if (c == ']') {
      finishColumn();
      if (group > 0) {
        grp = &out.groups[static_cast<std::size_t>(group - 1)];
        grp->last = static_cast<int>(out.columns.size());
      }
      group = 0;
      ++i;
      if (i < f.size() && f[i] == '(') {
        ++i;
        if (grp) readInt(grp->width);
        while (i < f.size() && f[i] != ')') ++i;
        if (i < f.size()) ++i;
      }
      continue;
    }
    if (c == '~') {
      std::string h = readDelimited('~');
      if (col) {
        col->header = h;
        readJustify(col->headerJustify, col->headerOffset);
      } else if (grp) {
        grp->header = h;
        char j = 'L';
        int o = 0;
        readJustify(j, o);
      }
      continue;
    }
    if (c == '@') {
      std::string p = "@" + readDelimited('@');
      if (col) col->picture = p;
      continue;
    }
    if (c == '#') {
      std::string n = readDelimited('#');
      if (col) col->field = std::atoi(n.c_str());
      continue;
    }
    if (col) {
      switch (c) {
        case '|': col->rightBorder = true; break;
        case 'M': case 'm': col->resizable = true; break;
        case '_': col->underline = true; break;
        case 'F': case 'f': col->fixed = true; break;
        case '*': col->colours = true; break;
        case 'I': case 'i': case 'J': case 'j': col->icon = true; break;
        case 'T': case 't': col->tree = true; break;
        case 'Y': case 'y': col->style = true; break;
        case 'P': case 'p': col->tip = true; break;
        case '/': col->stacked = true; break;
        default: break;
      }
    }
    ++i;
  }
  finishColumn();
  // stacked columns: each under the one before it, in the place of the first of their stack
  for (std::size_t k = 1; k < out.columns.size(); ++k) {
    ListColumn& c = out.columns[k];
    if (!c.stacked) continue;
    const ListColumn& prev = out.columns[k - 1];
    c.line = prev.line + 1;
    c.under = prev.under ? prev.under : static_cast<int>(k);
    out.lines = std::max(out.lines, c.line + 1);
  }
  return out;
}

std::vector<ListItem> parseItems(std::string_view from) {
  std::vector<ListItem> out;
  if (from.empty()) return out;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = from.find('|', start);
    std::string part(from.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (!part.empty() && part[0] == '#' && !out.empty()) {
      out.back().value = part.substr(1);
    } else {
      out.push_back({part, part});
    }
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

bool Control::isFocusable() const {
  switch (kind) {
    case Kind::Entry: case Kind::Text: case Kind::Button: case Kind::Check: case Kind::Radio: case Kind::List:
    case Kind::DropList: case Kind::DropCombo: case Kind::Combo: case Kind::Spin: case Kind::Sheet:
      return !skip;
    default:
      return false;
  }
}

bool Control::hasValue() const {
  switch (kind) {
    case Kind::Entry: case Kind::Text: case Kind::Check: case Kind::Option: case Kind::DropList:
    case Kind::DropCombo: case Kind::Combo: case Kind::Spin: case Kind::String: case Kind::Sheet:
    case Kind::Progress: case Kind::List:
      return static_cast<bool>(var);
    default:
      return false;
  }
}

int Control::alertSlot(int key) const {
  if (key == 0) return 0;
  for (int s = 0; s < 7; ++s)
    if (alerts[static_cast<std::size_t>(s)] == key) return 249 + s;
  return 0;
}

long Control::rowCount() const {
  if (rows) return rows->rows();
  return static_cast<long>(items.size());
}

std::string Control::cellText(long row, int column) const {
  if (row < 1 || row > rowCount() || row == blankRow) return {};
  if (!rows) return column <= 1 ? items[static_cast<std::size_t>(row - 1)].text : std::string();
  if (format.columns.empty()) return rows->cell(row, column);
  if (column < 1 || column > static_cast<int>(format.columns.size())) return {};
  const ListColumn& c = format.columns[static_cast<std::size_t>(column - 1)];
  std::string plain = rows->cell(row, c.field);
  if (c.picture.empty()) return plain;
  bool numeric = c.picture.size() > 1 && (c.picture[1] == 'n' || c.picture[1] == 'N' || c.picture[1] == 'd' ||
                                           c.picture[1] == 'D' || c.picture[1] == 't' || c.picture[1] == 'T' ||
                                           c.picture[1] == 'e' || c.picture[1] == 'E');
  return formatValue(plain, c.picture, numeric);
}

std::string Control::itemText(long row) const {
  if (row < 1 || row > rowCount()) return {};
  if (rows) return rows->cell(row, format.columns.empty() ? 1 : format.columns.front().field);
  return items[static_cast<std::size_t>(row - 1)].text;
}

CellColours Control::cellColour(long row, int column) const {
  if (auto it = cellColours.find({row, column}); it != cellColours.end()) return it->second;
  CellColours c;
  if (!rows || column < 1 || column > static_cast<int>(format.columns.size())) return c;
  const ListColumn& col = format.columns[static_cast<std::size_t>(column - 1)];
  if (!col.colours || row < 1 || row > rowCount()) return c;
  // A row source answering a blank text for a colour means "no colour": the list's own (not black).
  auto colour = [&](int field) {
    const std::string v = rows->cell(row, field);
    return v.find_first_not_of(' ') == std::string::npos ? -1L : static_cast<long>(detail::toLongLong(v));
  };
  c.fg = colour(col.colourField);
  c.bg = colour(col.colourField + 1);
  c.selFg = colour(col.colourField + 2);
  c.selBg = colour(col.colourField + 3);
  return c;
}

std::string Control::shownCell(long row, int column) const {
  std::string t = cellText(row, column);
  t.erase(t.find_last_not_of(' ') + 1);
  const ListColumn* col = column >= 1 && column <= static_cast<int>(format.columns.size())
                              ? &format.columns[static_cast<std::size_t>(column - 1)]
                              : nullptr;
  if (col && col->justify != 'L') t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
  if (col && col->icon) t.clear();  // an icon column shows its icon only
  return t;
}

int Control::textLimit() const {
  if (kind != Kind::Entry && kind != Kind::Combo && kind != Kind::DropCombo) return 0;
  std::string_view p = picture;
  if (!p.empty() && p[0] == '@') p.remove_prefix(1);
  if (p.empty() || (p[0] != 's' && p[0] != 'S')) return 0;
  int n = 0;
  for (std::size_t i = 1; i < p.size() && p[i] >= '0' && p[i] <= '9'; ++i) n = n * 10 + (p[i] - '0');
  return n;
}

int Control::cellIcon(long row, int column) const {
  if (auto it = cellIcons.find({row, column}); it != cellIcons.end()) return it->second;
  if (!rows || column < 1 || column > static_cast<int>(format.columns.size()) || row < 1 || row > rowCount()) return 0;
  const ListColumn& col = format.columns[static_cast<std::size_t>(column - 1)];
  return col.icon ? static_cast<int>(detail::toLongLong(rows->cell(row, col.iconField))) : 0;
}

int Control::treeLevel(long row) const {
  if (!rows || row < 1 || row > rowCount()) return 0;
  for (const auto& col : format.columns)
    if (col.tree) return static_cast<int>(detail::toLongLong(rows->cell(row, col.treeField)));
  return 0;
}

int Control::treeState(long row) const {
  const int level = treeLevel(row);
  if (level < 0) return -1;
  if (level == 0 || row >= rowCount()) return 0;
  return std::abs(treeLevel(row + 1)) > level ? 1 : 0;
}

int Control::cellStyle(long row, int column) const {
  if (!rows || column < 1 || column > static_cast<int>(format.columns.size()) || row < 1 || row > rowCount()) return 0;
  const ListColumn& col = format.columns[static_cast<std::size_t>(column - 1)];
  return col.style && col.styleField > 0 ? static_cast<int>(detail::toLongLong(rows->cell(row, col.styleField))) : 0;
}

Font Control::cellFont(long row, int column) const {
  Font f = font;
  const int s = cellStyle(row, column);
  auto it = s != 0 ? styles.find(s) : styles.end();
  if (it == styles.end()) return f;
  const Font& st = it->second;
  if (!st.name.empty()) f.name = st.name;
  if (st.size > 0) f.size = st.size;
  if (st.colour != -1) f.colour = st.colour;
  if (st.style > 0)  // a style without a weight keeps the control's
    f.style = (st.style & ~0xFFF) | ((st.style & 0xFFF) != 0 ? (st.style & 0xFFF) : (f.style & 0xFFF));
  if (st.charset > 0) f.charset = st.charset;
  return f;
}

std::string Control::prop(std::string_view name) const {
  auto it = props.find(name);
  return it == props.end() ? std::string() : it->second;
}

std::string Control::label() const {
  if (!use.empty()) return use;
  if (!text.empty()) return stripAmpersand(text);
  return std::string(kindName(kind)) + " " + std::to_string(feq);
}

std::string stripAmpersand(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

}  // namespace ui
