// Keyboard navigation of every window: Enter and the arrow keys move the focus from control to control
// the way Tab and Shift+Tab do, with rules per kind of control, and a window may keep special Tab
// targets (Tab on CT goes to NextCT, Shift+Tab on NextCT back to CT).
//
//   KeyNavigation nav;  nav.Construct();             // before the window opens
//   ... window manager Init: nav.KeepKeys(w.feq("?Notes")); nav.Init(0);
//   ... TakeEvent: if (nav.TakeEvent()) return fw::Level::Notify;
//   nav.Destruct();                                  // after the window closed
//
// Keys are taken as alert keys in the control slots 249..255. A text control is entry-style when its
// `entryStyle` attribute is set (Up and Down move the focus, Enter moves on before the line break); a
// text control with the property "RichText" = "1" is a rich-text control.
#pragma once

#include <string_view>

#include "platform/rt/queue.h"

namespace ui {
class Window;
}

namespace cvnpr {

// Where PressKey's keystrokes go. The default puts them into the current window as the keyboard
// would: an alerted key arrives as PreAlertKey and AlertKey; Tab accepts the focused control and moves
// to the next tab stop, Shift+Tab to the previous one; Shift+Enter breaks the line of a text control.
class KeyInput {
 public:
  virtual ~KeyInput() = default;
  virtual void press(ui::Window* window, int keyCode) = 0;
};
// Installs the keyboard input (nullptr = the default) and answers the previous one.
KeyInput* SetKeyInput(KeyInput* input);
// The default keyboard input, on one window.
void PressKeyInto(ui::Window& window, int keyCode);

inline constexpr int kShiftKeyWithShift = 272;   // the Shift key pressed with Shift held

struct ExcludedControlRow {
  short Control = 0;
};
struct NextTabStopRow {
  long CT = 0;
  long NextCT = 0;
};

class KeyNavigation {
 public:
  rt::Queue<ExcludedControlRow>* ExcludedControl = nullptr;
  rt::Queue<NextTabStopRow>* NextTabStopControlQ = nullptr;
  unsigned char Inited = 0;

  KeyNavigation() = default;
  virtual ~KeyNavigation();
  KeyNavigation(const KeyNavigation&) = delete;
  KeyNavigation& operator=(const KeyNavigation&) = delete;

  void Construct();
  void Destruct();
  void KeepKeys(int control);
  // Sets the alert keys of every control of the current window (listsKeepLeftRight 1: lists keep Left
  // and Right for scrolling).
  virtual void Init(int listsKeepLeftRight = 0);
  virtual void Init(ui::Window& window, int listsKeepLeftRight = 0);
  // 1 when the current event was a navigation key handled here (the window's own handling is skipped).
  virtual unsigned char TakeEvent();
  virtual unsigned char TakeEvent(ui::Window& window);
  void PressKey(int keyCode);

 private:
  bool excluded(int control) const;
  ui::Window* window_ = nullptr;
};

}  // namespace cvnpr
