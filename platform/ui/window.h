#pragma once
// The window model: a window with its controls (numbered in declaration order, found by use name),
// its event queue and the accept loop.
//
//   ui::Window w = ui::loadWindow("cvnpr$cvnpremp", "P24$QUICKWINDOW");   // or build it by hand
//   w.bindUse("?PRE:FirstName", ui::bind(PRE.FirstName));
//   w.open();
//   while (w.accept()) {                      // ACCEPT
//     switch (w.event()) {
//       case ui::Event::CloseWindow: if (busy) { w.cycle(); continue; } break;   // refuse: CYCLE
//       case ui::Event::Accepted: if (w.field() == w.feq("?OK")) { ...; w.post(ui::Event::CloseWindow); } break;
//     }
//   }                                         // the window is closed when accept() answers false
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/events.h"

namespace ui {

// The frame a list is drawn with, in pixels on each side (both drivers).
inline constexpr int kListFramePixels = 2;

// One event in a window's queue.
struct EventRecord {
  int event = 0;
  int control = 0;       // 0 = the window
  int keyCode = 0;
  std::string data;      // Drop: the dropped text ("file|file"); user events: free
  int column = 0;        // list: the clicked column (HeaderPressed, mouse)
  // Input a driver hands over with the event, applied on the window's own thread before the loop sees
  // it: the new screen text of the control, and/or its new selection (row, drop item, radio, tab).
  bool setsScreen = false;
  std::string screen;
  long row = -1;
  // Selected: the model moved its focus when it posted the event (SELECT). Such an event does not
  // move the focus again when it is taken, so it cannot undo a later SELECT queued behind it.
  bool focusMoved = false;
  // A click a driver hands over: where it was (window units: MOUSEX(), MOUSEY(); -1 not given) and the
  // clicked entry's selection (1-based; selEnd 0 = none and selStart the caret; -1 not given).
  long mouseX = -1, mouseY = -1, selStart = -1, selEnd = -1;
  long seq = 0;  // set by post(): the order in which the window's events came
  // A person's click that gives this control the focus (a button, a check box, a list): the focus
  // moves when the event is taken, after text typed into the control left was taken.
  int focusTo = 0;
};

// How many times a window of this thread has waited for the person's next input: what happens between
// two counts is the answer to one thing the person did (a click, a key, a button).
std::uint64_t personInputWaits();

class Window {
 public:
  explicit Window(std::string label = {}, std::string caption = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  Window(Window&&) = delete;

  // identity and window properties
  std::string label;          // the template label ("P24$QUICKWINDOW")
  std::string procedure;      // the procedure that runs it ("BrowsePREmp"): scripts address windows by it
  std::string caption, icon, help;
  long x = 0, y = 0, width = 0, height = 0;  // window units
  Font font{"Microsoft Sans Serif", 8, -1, FontStyle::Regular, 0};
  bool hide = false, maximized = false, resizable = false, modal = false, centred = false;
  long timer = 0;             // hundredths of a second between Timer events; 0 = none
  // The button Esc presses (a form's Cancel), 0 = none: while it is shown and enabled, Esc is a press
  // of it (Accepted with the key code Esc), the road the button takes when clicked; else Esc posts
  // CloseWindow as the close box does.
  int escapeButton = 0;
  // The status bar: one zone per width (window units; -1 takes the room left), none = no status bar.
  // Each zone shows its text; setStatus() changes it and a shown window follows.
  std::vector<long> statusWidths;
  std::vector<std::string> statusTexts;
  void setStatus(int zone, std::string_view text);  // zone from 1; a zone the bar lacks is ignored
  std::string status(int zone) const;               // "" for a zone the bar lacks
  std::map<std::string, std::string, std::less<>> props;

  // controls
  Control& add(Kind kind, std::string_view use = {}, int parent = 0);  // numbered next
  int count() const { return static_cast<int>(controls_.size()); }
  Control* control(int feq);                    // nullptr when out of range
  const Control* control(int feq) const;
  Control& operator[](int feq);                 // throws std::out_of_range naming the window
  Control* find(std::string_view use);          // by use name, without regard to case; "?" optional
  int feq(std::string_view use) const;          // 0 when none
  Control& at(std::string_view use);            // throws std::out_of_range naming the window and the use
  void bindUse(std::string_view use, Binding b);  // binds and displays the control's use variable
  std::vector<int> tabOrder() const;            // focusable controls in declaration order

  // reach of hide and disable: a control is visible/enabled when it and all its parents are
  bool visible(int feq) const;
  bool enabled(int feq) const;
  void setHide(int feq, bool hidden);
  void setDisable(int feq, bool disabled);
  void setText(int feq, std::string_view text);  // caption or display text
  // Data shown in a control (a name, a description): its "&" is shown as written, never an access key
  // (Control::dataText).
  void setDataText(int feq, std::string_view text);

  // window units and pixels (dialog units follow the window's font)
  long toPixelsX(long units) const;
  long toPixelsY(long units) const;
  long fromPixelsX(long px) const;
  long fromPixelsY(long px) const;
  // A window's place from pixels: the least units that show at or past the pixel, so that a place
  // taken from the screen and shown again stays put.
  long unitsAtOrPastX(long px) const;
  long unitsAtOrPastY(long px) const;

  // lifecycle
  void open();                 // shows the window (idempotent); OpenWindow is the loop's first event
  void close();                // closes it (idempotent)
  // Moves the window fully onto the visible desktop (the driver's work area), as far as it fits:
  // a place saved on a larger or another screen never hides a window. A shown window follows.
  void moveOntoDesktop();
  bool isOpen() const { return open_; }
  int thread() const { return thread_; }  // the procedure thread number that opened it

  // the accept loop
  bool accept();               // next event; false when the window closed
  void cycle() { cycled_ = true; }  // CYCLE: refuse a close, skip the default action of the event
  int event() const { return cur_.event; }
  int field() const { return cur_.control; }
  int keyCode() const { return cur_.keyCode; }
  int column() const { return cur_.column; }
  const std::string& eventData() const { return cur_.data; }  // DROPID() and the like
  int focus() const { return focus_; }
  long focusMoves() const { return focusMoves_; }   // counts SELECT()s: a driver moves its focus when it grows
  void setFocus(int control);                       // moves the focus without an event (a shown window follows)
  int accepted() const { return accepted_; }
  int selectedField() const { return selected_; }   // SELECTED(): the control that took the focus last
  long choice(int feq) const;                       // CHOICE(): a list's highlighted row, a sheet's tab

  // events and display
  void post(int event, int control = 0, int keyCode = 0, std::string data = {}, int column = 0);  // any thread
  void post(EventRecord e);                                                                      // any thread
  // Input from a person, handed over by a driver (any thread). A window under another one of its
  // thread's accept loops, or under a modal window it does not belong to (owner()), takes no input:
  // it is discarded, not queued.
  void input(EventRecord e);
  // A key pressed on a control (blank screen: the text is unchanged); routed on the window's thread
  // as pressKey() routes it, after the control took the focus and its text.
  void inputKey(int control, int key, bool setsScreen = false, std::string screen = {});
  bool blocked() const;                             // input would be discarded now
  // The window of its thread this one was opened over (it takes no input until this one closes), or
  // nullptr for a thread's first window. A driver shows this window in front of it.
  Window* over() const { return over_; }
  // The window this one belongs to: the one it was opened over, else (a started thread's first window)
  // the innermost window of the thread that started its thread, or of that thread's starter ...;
  // nullptr for a window nobody's window opened. A driver keeps it in front of its owner (the window
  // manager's transient parent) without making it modal.
  Window* owner() const { return over_ ? over_ : owner_; }
  long discardedInput() const { return discarded_; }
  // SELECT(): focus (posts Selected); a list row or tab. `key` is the key or mouse button that moved
  // the focus (Tab, Shift+Tab, Enter, an arrow, Key::MouseLeft for a click; 0 when the program moved
  // it): KEYCODE() while the window takes that Selected, so a control can tell how it was entered.
  void select(int control, long row = 0, int key = 0);
  // Text typed into the focused entry and not yet accepted (the Esc that closes came before a Tab) is
  // accepted as typed: Accepted is posted for it, unless one is queued already. A window that refuses
  // to close calls it, so that the typing goes on where it stopped.
  void acceptTyped();
  // Drops a drop list's items down, as a click on its arrow does (a shown window opens its list). The
  // list stays down until an item is chosen, Esc is pressed on it or the focus moves elsewhere.
  void dropDown(int control);
  void display(int control = 0);                    // DISPLAY: use variables -> screen (0 = all)
  void update(int control = 0);                     // UPDATE: screen -> use variables (0 = all); text an
                                                    // entry refuses (entryReads) is not stored
  void change(int control, std::string_view screenText);  // as if typed: sets the screen text, touched
  void setSelection(int control, long row);         // highlight a list row / drop item / tab (no event)
  // Whether the text typed into an entry reads as a value of its picture (a number, date or time). An
  // entry whose typed text does not read is refused when it is accepted: refuseEntry() says so in a
  // message, keeps the typed text and gives the entry the focus back; its variable is not changed.
  bool entryReads(int control) const;
  void refuseEntry(int control);
  // The name a message gives an entry: the prompt that stands before it in declaration order, else (an
  // entry of a grid of entries under column headings) the nearest prompt above it at its left edge in
  // the same container; without '&' and a trailing colon. "" when there is none. A control's property
  // "EntryName" names it where no prompt does (a list's in-place editor: its column's heading).
  std::string entryName(int control) const;
  // PRESSKEY: the key as if the user pressed it on the focused control: an alerted key posts PreAlertKey
  // and AlertKey; otherwise Tab/Enter/Shift+Tab move the focus (accepting the control left), Enter on a
  // button presses it, Enter on another control accepts it and then, unless the loop refuses that
  // accept (CYCLE), presses the default button; Esc presses the escape button (escapeButton), else
  // posts CloseWindow. Text typed into the focused entry and not yet accepted stays typed when Esc
  // presses the button (it is not taken first, as a click would take it). On a list that pages itself
  // (property "imm") the arrow and paging keys post ScrollUp/ScrollDown/PageUp/PageDown/ScrollTop/
  // ScrollBottom; on a list with a locator (property "locator") typed characters and Backspace post
  // Locate with the key. On a drop list a letter or digit highlights the next item whose text begins
  // with it, and the arrows the item after or before (NewSelection, then Accepted while the list is
  // up); F4 and Alt+Down drop it down; while it is down, Enter takes the highlighted item (Accepted)
  // and Esc folds it up again. The focus moved by a key carries that key in its Selected event.
  // Other keys change nothing.
  void pressKey(int key);
  // A list's rows as shown: the height of a row and of the header in pixels, and how many rows fill
  // the list's height. Both drivers lay lists out by these, so a page fills the list exactly.
  // Whether the model routes this key pressed on c (pressKey) rather than the control editing with it:
  // drivers hand such keys to inputKey() and leave the others to the control.
  static bool routesKey(const Control& c, const std::set<int>& windowAlerts, int key);
  static int listKeyEvent(const Control& c, int key);  // the event a list makes of the key, 0 none
  static bool dropListKey(const Control& c, int key);  // a key a closed or open drop list takes itself
  long rowPixels(int list) const;
  // How many lines of text a control's height holds (a character is 8 units high), at least 1: a
  // prompt or string whose text is wider than the control goes on to the next line while one is left.
  int textLines(int feq) const;
  long headerPixels(int list) const;
  int pageRows(int list) const;
  long mouseX = 0, mouseY = 0;                      // the mouse in window units (MOUSEX(), MOUSEY())
  void setAlert(int key) { alerts.insert(key); }     // ALERT(key) on the window
  void clearAlert(int key) { alerts.erase(key); }
  bool alerted(int key) const;                      // by the window or the focused control
  std::set<int> alerts;

  // introspection
  std::string name() const;                         // procedure, else label, else caption
  std::string title() const;                        // what its title bar shows: caption, else the program's name
  std::string describe() const;                     // name and every control: for failure messages
  std::size_t pending() const;
  bool takeEvent(EventRecord& out);                 // pops the next queued event (drivers)
  bool waitEvent(long milliseconds);                // blocks until an event is queued or time passes

  // the window that runs the current thread's accept loop (innermost), nullptr when none
  static Window* current();
  // The window a message, file dialog or other dialog of the calling thread belongs to: the thread's
  // innermost window, else the innermost window up the chain of threads that started it.
  static Window* dialogOwner();

 private:
  std::vector<Control> controls_;
  mutable std::map<std::string, int, std::less<>> useIndex_;  // normalised use name -> feq
  mutable std::size_t indexedCount_ = 0;
  bool open_ = false, openDelivered_ = false, cycled_ = false, closing_ = false;
  std::string toldCaption_;  // the caption the driver was last given
  long discarded_ = 0;
  Window* over_ = nullptr;
  Window* owner_ = nullptr;  // a started thread's first window: its starter's window (see owner())
  int thread_ = 0, focus_ = 0, accepted_ = 0, selected_ = 0;
  long focusMoves_ = 0;
  int refused_ = 0;                  // the entry refused last (refuseEntry), its text, and the
  std::string refusedText_;          // Accepted events the loop took since
  int acceptedSinceRefusal_ = 0;
  long posted_ = 0;                  // events posted so far (each one's seq; under qmutex_)
  long refusedSeq_ = 0;              // the last event posted when a refusal was told
  int quietRefusal_ = -1;            // refuseEntry: 1 say nothing, 0 say it, -1 the loop's rule
  int taken_ = 0;                    // the control whose typed text the model took as the person left
  std::string takenText_;            // it, and that text (a driver may report the same leaving later)
  bool leavesTyped(const EventRecord& e) const;  // e leaves typed text of the focused control behind
  EventRecord cur_;
  mutable std::mutex qmutex_;
  std::condition_variable qcv_;
  std::deque<EventRecord> queue_;
  void finishEvent();
  bool listKey(const Control& c, int key);
  bool dropKey(Control& c, int key);   // a drop list's own keys (pressKey)
  void foldUp(int control);            // a dropped list folds up
  void keepInView(Control& c) const;  // a list's first shown row, so that its highlight shows
  bool prepare(EventRecord& e);       // false: the event was refused and is not handed to the loop
};

// POST(event, control, thread): posts to the innermost open window of a procedure thread (0 = this one).
bool post(int event, int control = 0, int thread = 0);
// The program ends: posts CloseDown to the innermost window of every procedure thread; answers how many.
int postCloseDown();

// Formats a plain value with a picture for the screen, and back (the picture engine of the runtime).
std::string formatValue(std::string_view plain, std::string_view picture, bool numeric);
std::string deformatValue(std::string_view screen, std::string_view picture, bool numeric);
// Whether a screen text reads as a value of a number, date or time picture (blank reads as none);
// text under any other picture, or none, always reads. pictureFamily: 'N', 'D', 'T' or 0 for the rest.
bool screenReads(std::string_view screen, std::string_view picture);
// Whether a screen text under a number picture reads as a number (rounded to the picture's places) that
// the picture cannot show (it would show as "#"s, or a negative one without its sign), the variable
// cannot hold (Binding::bounds) or lies outside the range the program gives the entry (`takesLow`,
// `takesHigh`: plain numbers, blank for none; the entry's properties "Low" and "High"): then value is
// that number and low and high what may be typed, as plain text. False for any other text or picture.
bool numberOutOfRange(std::string_view screen, std::string_view picture, const Binding& var, std::string& value,
                      std::string& low, std::string& high, std::string_view takesLow = {},
                      std::string_view takesHigh = {});
// A plain number as a clerk reads it under a number picture ("9999999" under "@n-9": "9,999,999"), without
// the picture's padding; the plain number when the picture cannot show it.
std::string readableNumber(std::string_view plain, std::string_view picture);
char pictureFamily(std::string_view picture);
// Whether the text reads as a number of the picture with a fraction ("1.5"): an entry that takes
// counts only (its property "whole" is "1") refuses it, never rounding it into another count.
bool screenHasFraction(std::string_view screen, std::string_view picture);
// Whether the text reads as a number of the picture with more decimal places than it shows ("1.999"
// under "@n9.2"; `places` the picture's): an entry that keeps numbers only as typed (its property
// "exact" is "1") refuses it, never rounding it into another amount.
bool screenFinerThanPicture(std::string_view screen, std::string_view picture, int& places);

}  // namespace ui
