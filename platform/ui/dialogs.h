#pragma once
// File, colour and font dialogs, popup menus, the calendar and the calculator. Each goes through the
// current ui::Driver (headless scripts answer them; the desktop shows real dialogs).
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Flags of FileDialog (combine with |).
namespace FileFlag {
inline constexpr int Save = 1;       // a save dialog (else open)
inline constexpr int KeepDir = 2;    // leave the current folder as it was (always the case here, see below)
inline constexpr int NoError = 4;    // no message when the file is missing
inline constexpr int Multi = 8;      // several files: the answer is "folder|name|name"
inline constexpr int LongName = 16;  // long names (always)
inline constexpr int Directory = 32; // choose a folder
}  // namespace FileFlag

struct FileDialogRequest {
  std::string title;
  std::string file;                   // the initial name
  std::string filters;                // "PDF Files|*.pdf|All Files|*.*"
  int flags = 0;
  std::vector<std::pair<std::string, std::string>> filterList() const;  // (label, patterns) pairs
};

// The runtime's FILEDIALOG: true and `file` set to the chosen path (with Multi: "folder|name|name")
// when the user chose, false when cancelled (`file` unchanged). The process's current folder is never
// changed: procedures run on several threads and one thread's dialog must not move another's files.
bool FileDialog(std::string_view title, std::string& file, std::string_view filters = {}, int flags = 0);

// Colour as the runtime holds it: 0x00BBGGRR; -1 = no colour (the default).
inline constexpr long ColourNone = -1;
bool ColorDialog(std::string_view title, long& colour);

struct FontChoice {
  std::string name;
  int size = 0;
  long colour = 0;
  int style = 400;   // weight 100..900, plus italic 0x1000, underline 0x2000, strike 0x4000
  int charset = 0;
  bool operator==(const FontChoice&) const = default;
};
bool FontDialog(std::string_view title, FontChoice& font);

// The system's print dialog: the printers to choose from and the one offered first, the copies and
// their collation; the user's choice comes back in the same request. False: cancelled.
struct PrintDialogRequest {
  std::string title;
  std::vector<std::string> printers;
  std::string printer;   // in: offered first ("" the first listed); out: the chosen one
  int copies = 1;
  bool collate = true;
};
bool PrintDialog(PrintDialogRequest& request);

// A popup menu in the runtime's item syntax: "|" between items, "&" before the access letter, "~" first
// greys an item out, "+" first checks it, "-" alone is a separator line (not counted), "{" ... "}" is a
// submenu "Title{a|b}", "[icon]" first gives the item an icon. Answers the chosen item's number counting
// the selectable and greyed items (not separators, not submenu titles) from 1, or 0 when dismissed.
struct PopupItem {
  std::string text;     // without the markers, "&" kept
  std::string icon;
  bool greyed = false, checked = false, separator = false;
  int number = 0;       // the answer for this item (0 for separators and submenu titles)
  int depth = 0;        // submenu level
  bool submenu = false; // a submenu title
};
std::vector<PopupItem> parsePopup(std::string_view items);
int Popup(std::string_view items, int x = -1, int y = -1);

// The calendar ("Select a Date"): answers the chosen day count, or 0 when cancelled.
long SelectDate(long initial, std::string_view title = "Select a Date");

// The calculator: answers true and the result text when the user took a result.
bool Calculator(std::string& result, std::string_view title = "Calculator", std::string_view initial = {});

}  // namespace ui
