#include "platform/ui/template.h"

#include <cctype>
#include <charconv>
#include <map>
#include <mutex>
#include <stdexcept>

#include "platform/rt/strings.h"
#include "platform/rt/template_lexer.h"

namespace ui {

namespace {

std::mutex gRegMutex;
std::vector<const TemplateFile*>& registry() {
  static std::vector<const TemplateFile*> r;
  return r;
}

// One attribute or item of a template line: a word with optional arguments, a quoted text or a picture.
struct Token {
  enum Type { Word, Text, Picture } type = Word;
  std::string value;                 // the word (lower-cased for attributes), the text, the picture
  std::string raw;                   // the word as written
  std::vector<std::string> args;     // word(args): each argument unquoted
  bool hasArgs = false;
};

struct Line {
  int number = 0;
  std::vector<Token> tokens;
};

[[noreturn]] void fault(std::string_view file, int line, const std::string& what) {
  throw std::runtime_error(std::string(file) + " line " + std::to_string(line) + ": " + what);
}

Token toToken(const rt::TemplateToken& x) {
  Token t;
  if (x.quoted) {
    t.type = Token::Text;
    t.value = x.word;
  } else if (x.picture()) {
    t.type = Token::Picture;
    t.value = x.word;
  } else {
    t.raw = x.word;
    t.value = rt::lower(t.raw);
    t.hasArgs = x.hasArgs;
    t.args = x.args;
    if (t.args.size() == 1 && t.args[0].empty()) t.args.clear();
  }
  return t;
}

// Calls fn(line) for each line of the file that holds tokens until fn answers false.
template <class Fn>
void forLines(std::string_view text, std::string_view file, Fn fn) {
  rt::TemplateLines lines(text);
  while (lines.next()) {
    Line l;
    l.number = lines.number();
    for (const rt::TemplateToken& x : lines.tokens()) l.tokens.push_back(toToken(x));
    if (!fn(l)) return;
  }
  if (!lines.error().empty()) fault(file, lines.number(), lines.error());
}

long toLong(const std::string& s, std::string_view file, int line, bool* blank = nullptr) {
  if (blank) *blank = s.empty();
  if (s.empty()) return 0;
  long v = 0;
  const char* b = s.data();
  const char* e = s.data() + s.size();
  if (*b == '+') ++b;
  bool hex = (e - b > 2 && b[0] == '0' && (b[1] == 'x' || b[1] == 'X'));
  auto r = hex ? std::from_chars(b + 2, e, v, 16) : std::from_chars(b, e, v);
  if (r.ec != std::errc() || r.ptr != e) fault(file, line, "not a number: " + s);
  return v;
}

bool isContainer(Kind k) {
  switch (k) {
    case Kind::Sheet: case Kind::Tab: case Kind::Group: case Kind::Option: case Kind::Panel: case Kind::MenuBar:
    case Kind::Menu: case Kind::Toolbar:
      return true;
    default:
      return false;
  }
}

struct Grid {
  long x0 = 0, y0 = 0, colWidth = 0, rowHeight = 0, gap = 0;
  bool set = false;
};

// at(x, y, width, height) of a window or a control; a missing part is 0.
template <class Item>
void applyAt(Item& o, const Token& t, std::string_view file, int line) {
  auto arg = [&](std::size_t i) { return i < t.args.size() ? t.args[i] : std::string(); };
  o.x = toLong(arg(0), file, line);
  o.y = toLong(arg(1), file, line);
  o.width = toLong(arg(2), file, line);
  o.height = toLong(arg(3), file, line);
}

void applyFont(Font& f, const Token& t, std::string_view file, int line) {
  if (t.args.size() > 0) f.name = t.args[0];
  if (t.args.size() > 1 && !t.args[1].empty()) f.size = static_cast<int>(toLong(t.args[1], file, line));
  if (t.args.size() > 2 && !t.args[2].empty()) f.colour = toLong(t.args[2], file, line);
  if (t.args.size() > 3 && !t.args[3].empty()) f.style = static_cast<int>(toLong(t.args[3], file, line));
  if (t.args.size() > 4 && !t.args[4].empty()) f.charset = static_cast<int>(toLong(t.args[4], file, line));
}

void applyWindowAttr(Window& w, const Token& t, Grid& grid, std::string_view file, int line) {
  const std::string& a = t.value;
  auto arg = [&](std::size_t i) { return i < t.args.size() ? t.args[i] : std::string(); };
  if (t.type == Token::Text) {
    w.caption = t.value;
  } else if (a == "at") {
    applyAt(w, t, file, line);
  } else if (a == "font") {
    applyFont(w.font, t, file, line);
  } else if (a == "icon") {
    w.icon = arg(0);
  } else if (a == "help") {
    w.help = arg(0);
  } else if (a == "timer") {
    w.timer = toLong(arg(0), file, line);
  } else if (a == "status") {  // the zones' widths: status(120,-1)
    w.statusWidths.clear();
    for (const auto& z : t.args) w.statusWidths.push_back(toLong(z, file, line));
    w.statusTexts.assign(w.statusWidths.size(), std::string());
  } else if (a == "resize") {
    w.resizable = true;
  } else if (a == "max") {
    w.maximized = true;
  } else if (a == "modal") {
    w.modal = true;
  } else if (a == "centre" || a == "center") {
    w.centred = true;
  } else if (a == "hide") {
    w.hide = true;
  } else if (a == "alrt") {
    for (const auto& k : t.args) {
      int code = keyFromName(k);
      if (!code) fault(file, line, "unknown key " + k);
      w.alerts.insert(code);
    }
  } else if (a == "grid") {
    grid.x0 = toLong(arg(0), file, line);
    grid.y0 = toLong(arg(1), file, line);
    grid.colWidth = toLong(arg(2), file, line);
    grid.rowHeight = toLong(arg(3), file, line);
    grid.gap = toLong(arg(4), file, line);
    grid.set = true;
  } else if (a == "prop") {
    w.props[arg(0)] = arg(1);
  } else {
    fault(file, line, "unknown window attribute " + t.raw);
  }
}

void applyControlAttr(Control& c, const Token& t, const Grid& grid, std::string_view file, int line) {
  const std::string& a = t.value;
  auto arg = [&](std::size_t i) { return i < t.args.size() ? t.args[i] : std::string(); };
  if (t.type == Token::Text) {
    c.text = t.value;
  } else if (t.type == Token::Picture) {
    c.picture = t.value;
  } else if (a == "at") {
    applyAt(c, t, file, line);
  } else if (a == "cell") {  // cell(row, column[, columns spanned]) on the window's grid
    if (!grid.set) fault(file, line, "cell() without a grid() on the window");
    long row = toLong(arg(0), file, line), col = toLong(arg(1), file, line);
    long span = t.args.size() > 2 ? toLong(arg(2), file, line) : 1;
    c.x = grid.x0 + (col - 1) * (grid.colWidth + grid.gap);
    c.y = grid.y0 + (row - 1) * (grid.rowHeight + grid.gap);
    c.width = span * grid.colWidth + (span - 1) * grid.gap;
    c.height = grid.rowHeight;
  } else if (a == "use") {
    c.use = arg(0);
    if (!c.use.empty() && c.use[0] != '?') c.use.insert(c.use.begin(), '?');
  } else if (a == "font") {
    applyFont(c.font, t, file, line);
  } else if (a == "colour" || a == "color") {
    if (!arg(0).empty()) c.fg = toLong(arg(0), file, line);
    if (!arg(1).empty()) c.bg = toLong(arg(1), file, line);
    if (!arg(2).empty()) c.selFg = toLong(arg(2), file, line);
    if (!arg(3).empty()) c.selBg = toLong(arg(3), file, line);
  } else if (a == "hide") { c.hide = true;
  } else if (a == "disable") { c.disable = true;
  } else if (a == "readonly") { c.readOnly = true;
  } else if (a == "upper") { c.upper = true;
  } else if (a == "cap") { c.capitalise = true;
  } else if (a == "required") { c.required = true;
  } else if (a == "skip") { c.skip = true;
  } else if (a == "default") { c.isDefault = true;
  } else if (a == "flat") { c.flat = true;
  } else if (a == "transparent") { c.transparent = true;
  } else if (a == "password") { c.password = true;
  } else if (a == "vscroll") { c.vscroll = true;
  } else if (a == "hscroll") { c.hscroll = true;
  } else if (a == "boxed") { c.boxed = true;
  } else if (a == "entrystyle") { c.entryStyle = true;
  } else if (a == "icon") { c.icon = arg(0);
  } else if (a == "tip") { c.tip = arg(0);
  } else if (a == "cursor") { c.cursor = arg(0);
  } else if (a == "format") { c.format = ListFormat::parse(arg(0));
  } else if (a == "from") { c.items = parseItems(arg(0));
  } else if (a == "values") {
    c.trueValue = arg(0);
    c.falseValue = arg(1);
  } else if (a == "value") { c.value = arg(0);
  } else if (a == "range") {
    c.rangeLow = toLong(arg(0), file, line);
    c.rangeHigh = toLong(arg(1), file, line);
  } else if (a == "step") { c.step = toLong(arg(0), file, line);
  } else if (a == "std") { c.std = rt::lower(arg(0));
  } else if (a == "drag") { c.dragIds = t.args;
  } else if (a == "drop") { c.dropIds = t.args;
  } else if (a == "iconlist") { c.iconList = t.args;
  } else if (a == "style") {  // style(number, name, size, colour, style): a list's row style
    Token font = t;
    font.args.erase(font.args.begin());
    applyFont(c.styles[static_cast<int>(toLong(arg(0), file, line))], font, file, line);
  } else if (a == "alrt") {  // alrt(key, key ...) fills slots from 249; alrt(252=Down) names the slot
    int slot = 249;
    for (const auto& k : t.args) {
      std::string key = k;
      std::size_t eq = k.find('=');
      if (eq != std::string::npos) {
        slot = static_cast<int>(toLong(k.substr(0, eq), file, line));
        key = k.substr(eq + 1);
      }
      int code = keyFromName(key);
      if (!code) fault(file, line, "unknown key " + key);
      if (slot < 249 || slot > 255) fault(file, line, "alert slot out of 249..255");
      c.setAlert(slot++, code);
    }
  } else if (a == "prop") { c.props[arg(0)] = arg(1);
  } else {
    fault(file, line, "unknown attribute " + t.raw);
  }
}

}  // namespace

TemplateFile::TemplateFile(std::string name, std::string_view text) : name_(std::move(name)), text_(text) {
  std::lock_guard lock(gRegMutex);
  registry().push_back(this);
}

const std::vector<std::string>& TemplateFile::labels() const {
  std::call_once(windowsRead_, [this] {
    try {
      forLines(text_, name_, [&](const Line& l) {
        if (l.tokens[0].value == "window" && l.tokens.size() > 1) windows_.push_back(l.tokens[1].raw);
        return true;
      });
    } catch (const std::exception&) {
    }
  });
  return windows_;
}

bool TemplateFile::has(std::string_view label) const {
  for (const auto& l : labels())
    if (rt::equalNoCase(l, label)) return true;
  return false;
}

const TemplateFile* findTemplateFile(std::string_view name) {
  std::lock_guard lock(gRegMutex);
  for (const auto* f : registry())
    if (rt::equalNoCase(f->name(), name)) return f;
  return nullptr;
}

std::vector<const TemplateFile*> templateFiles() {
  std::lock_guard lock(gRegMutex);
  return registry();
}

void buildWindow(Window& w, std::string_view text, std::string_view label, std::string_view file) {
  bool found = false, done = false;
  std::vector<int> open;  // containers not yet ended
  Grid grid;
  forLines(text, file, [&](const Line& l) {
    const Token& head = l.tokens[0];
    if (!found) {
      if (head.value == "window" && l.tokens.size() > 1 && rt::equalNoCase(l.tokens[1].raw, label)) {
        found = true;
        w.label = l.tokens[1].raw;
        for (std::size_t i = 2; i < l.tokens.size(); ++i) applyWindowAttr(w, l.tokens[i], grid, file, l.number);
      }
      return true;
    }
    if (head.value == "end" && head.type == Token::Word) {
      if (open.empty()) {
        done = true;
        return false;
      }
      open.pop_back();
      return true;
    }
    if (head.value == "window") fault(file, l.number, "window " + w.label + " is not ended before the next window");
    Kind kind;
    if (head.type != Token::Word || !kindFromName(head.value, kind)) fault(file, l.number, "unknown control kind " + head.raw);
    Control& c = w.add(kind, {}, open.empty() ? 0 : open.back());
    for (std::size_t i = 1; i < l.tokens.size(); ++i) applyControlAttr(c, l.tokens[i], grid, file, l.number);
    if (kind == Kind::Check && c.screen.empty()) c.screen = "0";
    if (isContainer(kind)) open.push_back(c.feq);
    return true;
  });
  if (!found) throw std::runtime_error(std::string(file) + ": no window " + std::string(label));
  if (!done) throw std::runtime_error(std::string(file) + ": window " + std::string(label) + " has no end");
  for (int i = 1; i <= w.count(); ++i) {
    const Control& c = w[i];
    if (c.use.empty()) continue;
    if (w.feq(c.use) != i) throw std::runtime_error(std::string(file) + ": window " + std::string(label) + " uses " + c.use + " twice");
  }
}

std::unique_ptr<Window> loadWindow(const TemplateFile& file, std::string_view label) {
  auto w = std::make_unique<Window>();
  buildWindow(*w, file.text(), label, file.name());
  return w;
}

std::unique_ptr<Window> loadWindow(std::string_view fileName, std::string_view label) {
  const TemplateFile* f = findTemplateFile(fileName);
  if (!f) throw std::runtime_error("no window template file " + std::string(fileName));
  // A module's windows may be registered in more than one block under the one file name.
  if (!f->has(label))
    for (const TemplateFile* other : templateFiles())
      if (other != f && rt::lower(other->name()) == rt::lower(fileName) && other->has(label)) return loadWindow(*other, label);
  return loadWindow(*f, label);
}

std::vector<std::string> checkTemplates() {
  std::vector<std::string> faults;
  for (const auto* f : templateFiles()) {
    for (const auto& label : f->labels()) {
      try {
        Window w;
        buildWindow(w, f->text(), label, f->name());
      } catch (const std::exception& e) {
        faults.push_back(e.what());
      }
    }
  }
  return faults;
}

int keyFromName(std::string_view name) {
  std::string n = rt::lower(name);
  if (n.empty()) return 0;
  if (std::isdigit(static_cast<unsigned char>(n[0]))) {
    int v = 0;
    auto r = std::from_chars(n.data(), n.data() + n.size(), v);
    return (r.ec == std::errc() && r.ptr == n.data() + n.size()) ? v : 0;
  }
  int mods = 0;
  for (;;) {
    if (n.rfind("ctrl+", 0) == 0) { mods += Key::Ctrl; n.erase(0, 5); }
    else if (n.rfind("shift+", 0) == 0) { mods += Key::Shift; n.erase(0, 6); }
    else if (n.rfind("alt+", 0) == 0) { mods += Key::Alt; n.erase(0, 4); }
    else break;
  }
  static const std::map<std::string, int> names = {
      {"mouseleft", Key::MouseLeft}, {"mouseright", Key::MouseRight}, {"mousecenter", Key::MouseCenter},
      {"mouseleft2", Key::MouseLeft2}, {"mouseright2", Key::MouseRight2}, {"backspace", Key::Backspace},
      {"tab", Key::Tab}, {"enter", Key::Enter}, {"esc", Key::Esc}, {"space", Key::Space}, {"pgup", Key::PgUp},
      {"pgdn", Key::PgDn}, {"end", Key::End}, {"home", Key::Home}, {"left", Key::Left}, {"up", Key::Up},
      {"right", Key::Right}, {"down", Key::Down}, {"insert", Key::Insert}, {"delete", Key::Delete},
      {"quote", 222}};
  int code = 0;
  if (auto it = names.find(n); it != names.end()) {
    code = it->second;
  } else if (n.size() >= 2 && n[0] == 'f' && std::isdigit(static_cast<unsigned char>(n[1]))) {
    int f = std::atoi(n.c_str() + 1);
    if (f >= 1 && f <= 24) code = Key::F1 + f - 1;
  } else if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0]))) {
    code = Key::Letter(n[0]);
  }
  return code ? code + mods : 0;
}

}  // namespace ui
