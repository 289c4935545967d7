#pragma once
// Controls of a window: kinds, properties, use-variable bindings, list formats and row sources.
#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ui {

enum class Kind {
  Entry, Prompt, String, Text, Button, Check, Option, Radio, List, DropList, DropCombo, Combo, Spin,
  Sheet, Tab, Group, Panel, Image, Progress, Region, Box, Line, Ellipse, MenuBar, Menu, Item, Toolbar,
  StatusBar, Ole
};
std::string_view kindName(Kind);
bool kindFromName(std::string_view name, Kind& out);  // case-insensitive: "entry", "droplist", ...

// Font of a control or window; blank name / size 0 / colour -1 mean "as the window".
struct Font {
  std::string name;
  int size = 0;
  long colour = -1;
  int style = 0;    // weight 100..900 plus Style bits
  int charset = 0;
  bool operator==(const Font&) const = default;
};
namespace FontStyle {
inline constexpr int Thin = 100, Regular = 400, Bold = 700, Italic = 0x1000, Underline = 0x2000, Strikeout = 0x4000;
}

// A binding to a variable or record field. get() answers the value as plain text (numbers in their plain
// form: "12.5", day counts for dates); set() stores plain text into the variable. numeric() tells the
// picture engine to treat the text as a number.
class Binding {
 public:
  Binding() = default;
  Binding(std::function<std::string()> get, std::function<void(std::string_view)> set, bool numeric = false)
      : get_(std::move(get)), set_(std::move(set)), numeric_(numeric) {}
  explicit operator bool() const { return static_cast<bool>(get_); }
  std::string get() const { return get_ ? get_() : std::string(); }
  void set(std::string_view v) const { if (set_) set_(v); }
  bool numeric() const { return numeric_; }
  // The lowest and highest number the variable holds, as plain text ("-999.99", "999.99"); a number
  // typed beyond them is refused where it is typed instead of being stored cut or wrapped. bounds()
  // answers false for a variable without such bounds (text, real).
  Binding& limits(std::string low, std::string high) {
    low_ = std::move(low);
    high_ = std::move(high);
    return *this;
  }
  bool bounds(std::string& low, std::string& high) const {
    if (low_.empty() || high_.empty()) return false;
    low = low_;
    high = high_;
    return true;
  }

 private:
  std::function<std::string()> get_;
  std::function<void(std::string_view)> set_;
  bool numeric_ = false;
  std::string low_, high_;
};

namespace detail {
long long toLongLong(std::string_view);
double toDouble(std::string_view);
std::string fromDouble(double);
template <class T> concept ClipString = requires(T t, std::string_view s) { { t.clip() } -> std::convertible_to<std::string>; t = s; };
template <class T> concept DecimalLike = requires(const T t) { { t.toString() } -> std::convertible_to<std::string>; };
std::string nines(int whole, int places);  // "999.99" for (3, 2)
template <class T> concept PackedDecimal = requires(const T t) { { t.value().toString() } -> std::convertible_to<std::string>; };
}  // namespace detail

// bind(variable): a binding to a std::string, an arithmetic variable, a fixed string (FString), a Decimal
// or a decimal field (PDecimal), date and time fields (through their long conversion).
template <class T>
Binding bind(T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    return Binding([&v] { return v; }, [&v](std::string_view s) { v = std::string(s); });
  } else if constexpr (std::is_integral_v<T>) {
    Binding b([&v] { return std::to_string(v); },
              [&v](std::string_view s) { v = static_cast<T>(detail::toLongLong(s)); }, true);
    if constexpr (!std::is_same_v<T, bool> && sizeof(T) < sizeof(long long))
      b.limits(std::to_string(std::numeric_limits<T>::min() + 0), std::to_string(std::numeric_limits<T>::max() + 0));
    return b;
  } else if constexpr (std::is_floating_point_v<T>) {
    return Binding([&v] { return detail::fromDouble(static_cast<double>(v)); },
                   [&v](std::string_view s) { v = static_cast<T>(detail::toDouble(s)); }, true);
  } else if constexpr (detail::ClipString<T>) {
    return Binding([&v] { return std::string(v.clip()); }, [&v](std::string_view s) { v = s; });
  } else if constexpr (detail::PackedDecimal<T>) {
    using D = decltype(v.value());
    Binding b([&v] { return v.value().toString(); },
              [&v](std::string_view s) { D d; if (!D::parse(s, d)) d = D(); v = d; }, true);
    if constexpr (requires { T::kDigits; T::kPlaces; }) {
      const std::string high = detail::nines(T::kDigits - T::kPlaces, T::kPlaces);
      b.limits("-" + high, high);
    }
    return b;
  } else if constexpr (detail::DecimalLike<T>) {
    return Binding([&v] { return v.toString(); },
                   [&v](std::string_view s) { T d; if (!T::parse(s, d)) d = T(); v = d; }, true);
  } else if constexpr (std::is_convertible_v<T, long> && std::is_assignable_v<T&, long>) {
    return Binding([&v] { return std::to_string(static_cast<long>(v)); },
                   [&v](std::string_view s) { v = static_cast<long>(detail::toLongLong(s)); }, true);
  } else {
    static_assert(sizeof(T) == 0, "ui::bind: no binding for this type; build a Binding from get/set functions");
  }
}

// Rows of a list or drop list, type-erased: a queue, a view's page, a vector. Rows and fields count from 1.
class RowSource {
 public:
  virtual ~RowSource() = default;
  virtual long rows() const = 0;
  virtual std::string cell(long row, int field) const = 0;  // plain text of the field
};
// Rows handed over one at a time, for a list too long to hold (every row of a paged list): next()
// moves to the following row (false after the last), cell() is that row's plain text of a field.
class RowStream {
 public:
  virtual ~RowStream() = default;
  virtual bool next() = 0;
  virtual std::string cell(int field) const = 0;
};
// A row source from two functions.
std::shared_ptr<RowSource> rowsFrom(std::function<long()> count, std::function<std::string(long row, int field)> cell);
// A row source over a container with size() and operator[] (0-based), one function per field.
template <class C, class Row = typename C::value_type>
std::shared_ptr<RowSource> rowsOf(const C& container, std::vector<std::function<std::string(const Row&)>> fields) {
  return rowsFrom([&container] { return static_cast<long>(container.size()); },
                  [&container, fields](long row, int field) -> std::string {
                    if (row < 1 || row > static_cast<long>(container.size()) || field < 1 ||
                        field > static_cast<int>(fields.size()))
                      return {};
                    return fields[field - 1](container[static_cast<std::size_t>(row - 1)]);
                  });
}

// One column of a list format ("80L(2)|M~Name~C(0)@s20@*I#3#").
struct ListColumn {
  int width = 0;
  char justify = 'L';          // L R C D (decimal)
  int offset = 0;
  std::string header;
  char headerJustify = 'L';
  int headerOffset = 0;
  std::string picture;
  bool resizable = false, rightBorder = false, underline = false, fixed = false;
  bool colours = false;        // '*': four colour fields follow the value (fg, bg, selected fg, selected bg)
  bool icon = false;           // 'I' or 'J': an icon number field follows
  bool tree = false;           // 'T': a tree level field follows
  bool style = false;          // 'Y': a style field follows
  bool tip = false;            // 'P': a tool tip field follows
  int field = 0;               // the row field holding the value (1-based)
  int colourField = 0, iconField = 0, treeField = 0, styleField = 0, tipField = 0;
  int group = 0;               // 1-based column group, 0 = none
  // '/': a multi-line row's column drawn on the next line under the column before it, in its place;
  // `line` counts from 0, `under` is the 1-based column whose place it takes (0 for a first line).
  bool stacked = false;
  int line = 0, under = 0;
};
struct ListGroup {
  std::string header;
  int width = 0;
  int first = 0, last = 0;     // 1-based columns
};
struct ListFormat {
  std::vector<ListColumn> columns;
  std::vector<ListGroup> groups;
  int lines = 1;                                     // text lines of a row (stacked columns)
  static ListFormat parse(std::string_view format);  // never throws; unknown characters are skipped
  std::string text;                                  // the format as given
};

// A drop list's items from "a|b|c" or "Single|#S|Married|#M" (text and value).
struct ListItem {
  std::string text, value;
};
std::vector<ListItem> parseItems(std::string_view from);

struct CellColours {
  long fg = -1, bg = -1, selFg = -1, selBg = -1;
};

class Window;

class Control {
 public:
  // identity
  int feq = 0;                 // field equate number: declaration order from 1
  Kind kind = Kind::Entry;
  std::string use;             // "?PRE:FirstName" as declared
  int parent = 0;              // containing sheet/tab/group/option/panel/menu (0 = the window)
  std::vector<int> children;

  // appearance
  std::string text;            // caption or display text ("&OK", a prompt's text, a string's text)
  // The text is data shown as it stands (a company's name, a folder): "&" in it is no access key. A
  // string bound to a variable shows data too (its screen), whatever this says.
  bool dataText = false;
  std::string screen;          // what an entry-like control shows (formatted use variable)
  std::string picture;         // "@s20", "@n10.2b", "@d2" ...
  std::string icon, tip, cursor;
  long x = 0, y = 0, width = 0, height = 0;  // window units (dialog units)
  Font font;
  long fg = -1, bg = -1, selFg = -1, selBg = -1;
  bool hide = false, disable = false, readOnly = false, upper = false, capitalise = false, required = false,
       skip = false, flat = false, isDefault = false, transparent = false, password = false, entryStyle = false,
       vscroll = false, hscroll = false, boxed = false;
  bool touched = false;        // the user changed the screen text since it was last displayed
  bool dropped = false;        // a drop list: its items are dropped down (Window::dropDown)
  long selStart = 0, selEnd = 0;  // text selection, 1-based characters (selEnd 0 = nothing selected)
  std::string std;             // a standard action: "close" (posts CloseWindow after Accepted)
  std::array<int, 7> alerts{}; // alert slots 249..255: key codes (0 = none)
  std::vector<std::string> dragIds, dropIds;
  std::map<std::string, std::string, std::less<>> props;  // any further named property

  // value
  Binding var;
  std::string trueValue = "1", falseValue = "0";  // check box
  std::string value;                              // radio: the value it gives its option

  // lists, drop lists, spin boxes
  ListFormat format;
  std::vector<ListItem> items;                    // from "a|b|c"
  std::shared_ptr<RowSource> rows;                // bound rows (when set, items are unused)
  long selected = 0;                              // list: highlighted row (1-based, 0 none); sheet: tab
  long topRow = 1;                                // list: the first row shown (the highlight is kept in view)
  long blankRow = 0;                              // list: a row drawn with blank cells (a new row entered in place)
  long rangeLow = 0, rangeHigh = 100, step = 1;   // spin, progress
  long progress = 0;                              // progress value
  std::map<std::pair<long, int>, CellColours> cellColours;  // (row, column) colours set by code
  std::map<std::pair<long, int>, int> cellIcons;            // (row, column) icon numbers set by code
  std::vector<std::string> iconList;              // icon files by icon number (1-based)
  // list: the row styles by number: the font a cell is drawn in when its column's style field ('Y')
  // names the style (0 or a number without a style: the list's own font). Blank parts of a style's
  // font (name, size 0, colour -1, style 0) are the list's.
  std::map<int, Font> styles;
  int lineHeight = 0;
  long timer = 0;                                 // unused on controls

  // helpers
  bool isFocusable() const;                       // can take the focus (not a prompt, string, box ...)
  bool hasValue() const;                          // carries a use variable
  int alertSlot(int key) const;                   // the slot holding key, 0 = none
  bool alerted(int key) const { return alertSlot(key) != 0; }
  void setAlert(int slot, int key) { if (slot >= 249 && slot <= 255) alerts[slot - 249] = key; }
  int alert(int slot) const { return slot >= 249 && slot <= 255 ? alerts[slot - 249] : 0; }
  long rowCount() const;                          // rows or items
  std::string cellText(long row, int column) const;  // formatted with the column's picture
  std::string itemText(long row) const;           // drop list: the item's text (first column)
  std::string shownCell(long row, int column) const;  // a list cell as drawn: no padding, placed by its column
  CellColours cellColour(long row, int column) const;  // set by code, else the row's colour fields, else -1s
  int cellIcon(long row, int column) const;       // set by code, else the row's icon field, else 0
  int treeLevel(long row) const;                  // the first tree column's level field, else 0 (< 0: collapsed)
  // A tree list's row: 1 a node showing its children (the next row is deeper), -1 a node hiding them
  // (a negative level), 0 a leaf or no tree.
  int treeState(long row) const;
  int cellStyle(long row, int column) const;      // the column's style field, else 0
  Font cellFont(long row, int column) const;      // the control's font with the cell's style laid over it
  // An entry of a fixed-length text ("@s20"): the most characters it takes (0 = no limit). Such an
  // entry shows and edits its text without the trailing padding; the field stores it padded.
  int textLimit() const;
  std::string prop(std::string_view name) const;
  void setProp(std::string_view name, std::string_view v) { props[std::string(name)] = std::string(v); }
  std::string label() const;                      // use name, else text, for messages
};

// Texts shown in messages: the caption without "&" ("&OK" -> "OK"); "&&" stays "&".
std::string stripAmpersand(std::string_view);

}  // namespace ui
