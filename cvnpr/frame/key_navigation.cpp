#include "cvnpr/frame/key_navigation.h"

#include <algorithm>

#include "platform/rt/service_slot.h"
#include "platform/ui/control.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace cvnpr {

namespace {

rt::ServiceSlot<KeyInput> gKeyInput;

bool isRichText(const ui::Control& c) { return c.kind == ui::Kind::Text && c.prop("RichText") == "1"; }

// The next (forward) or previous tab stop after control `from` in the window's tab order.
int neighbourTabStop(const ui::Window& w, int from, bool forward) {
  const std::vector<int> order = w.tabOrder();
  if (order.empty()) return 0;
  auto pos = std::find(order.begin(), order.end(), from);
  if (pos == order.end()) {
    // a control outside the tab order: the first stop after (before) it by number
    if (forward) {
      for (int f : order)
        if (f > from) return f;
      return order.front();
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it)
      if (*it < from) return *it;
    return order.back();
  }
  if (forward) return (pos + 1 == order.end()) ? order.front() : *(pos + 1);
  return pos == order.begin() ? order.back() : *(pos - 1);
}

}  // namespace

KeyInput* SetKeyInput(KeyInput* input) { return gKeyInput.set(input); }

void PressKeyInto(ui::Window& w, int key) {
  const int f = w.focus();
  ui::Control* c = w.control(f);
  if (w.alerted(key)) {
    w.post(ui::Event::PreAlertKey, f, key);
    w.post(ui::Event::AlertKey, f, key);
    return;
  }
  switch (key) {
    case ui::Key::Tab:
      if (c && c->hasValue()) w.post(ui::Event::Accepted, f, key);
      if (int to = neighbourTabStop(w, f, true)) w.select(to);
      break;
    case ui::Key::ShiftTab:
      if (int to = neighbourTabStop(w, f, false)) w.select(to);
      break;
    case ui::Key::ShiftEnter:
      if (c && c->kind == ui::Kind::Text && !c->readOnly) w.change(f, c->screen + "\r\n");
      break;
    default:
      break;  // other keys (the lone Shift key among them) change nothing in the model
  }
}

KeyNavigation::~KeyNavigation() { Destruct(); }

void KeyNavigation::Construct() {
  Destruct();
  ExcludedControl = new rt::Queue<ExcludedControlRow>();
  NextTabStopControlQ = new rt::Queue<NextTabStopRow>();
  Inited = 0;
}

void KeyNavigation::Destruct() {
  delete ExcludedControl;
  ExcludedControl = nullptr;
  delete NextTabStopControlQ;
  NextTabStopControlQ = nullptr;
}

bool KeyNavigation::excluded(int control) const {
  if (!ExcludedControl) return false;
  for (long i = 1; i <= ExcludedControl->records(); ++i)
    if (ExcludedControl->row(i).Control == control) return true;
  return false;
}

void KeyNavigation::KeepKeys(int control) {
  if (!ExcludedControl) Construct();
  if (excluded(control)) return;
  (*ExcludedControl)->Control = static_cast<short>(control);
  ExcludedControl->add();
}

void KeyNavigation::Init(int listsKeepLeftRight) {
  if (ui::Window* w = ui::Window::current()) Init(*w, listsKeepLeftRight);
}

void KeyNavigation::Init(ui::Window& w, int listsKeepLeftRight) {
  using namespace ui::Key;
  window_ = &w;
  for (int f = 1; f <= w.count(); ++f) {
    ui::Control& c = w[f];
    if (!excluded(f)) {
      switch (c.kind) {
        case ui::Kind::Entry:
          c.setAlert(253, Down);
          c.setAlert(254, Enter);
          c.setAlert(255, Up);
          break;
        case ui::Kind::Text:
          // text and rich text alike: Up and Down only when entry-style
          if (c.entryStyle) c.setAlert(253, Down);
          c.setAlert(254, Enter);
          if (c.entryStyle) c.setAlert(255, Up);
          break;
        case ui::Kind::Spin:
          c.setAlert(254, Enter);
          break;
        case ui::Kind::Combo:
        case ui::Kind::DropCombo:
          c.setAlert(255, Enter);
          break;
        case ui::Kind::List:
        case ui::Kind::DropList:
          c.setAlert(253, Enter);
          if (listsKeepLeftRight == 0) {
            c.setAlert(254, Right);
            c.setAlert(255, Left);
          }
          break;
        case ui::Kind::Button:
          c.setAlert(252, Up);
          c.setAlert(253, Down);
          c.setAlert(254, Right);
          c.setAlert(255, Left);
          break;
        case ui::Kind::Radio:
          c.setAlert(251, Enter);
          break;
        case ui::Kind::Check:
          c.setAlert(251, Enter);
          c.setAlert(252, Up);
          c.setAlert(253, Down);
          c.setAlert(254, Right);
          c.setAlert(255, Left);
          break;
        default:
          break;
      }
    }
    if (NextTabStopControlQ) {
      (*NextTabStopControlQ)->CT = f;
      if (long p = NextTabStopControlQ->find(rt::key(&NextTabStopRow::CT))) {
        c.setAlert(249, Tab);
        if (ui::Control* next = w.control(static_cast<int>(NextTabStopControlQ->row(p).NextCT)))
          next->setAlert(250, ShiftTab);
      }
    }
  }
  Inited = 1;
}

unsigned char KeyNavigation::TakeEvent() {
  ui::Window* w = ui::Window::current();
  return w ? TakeEvent(*w) : 0;
}

unsigned char KeyNavigation::TakeEvent(ui::Window& w) {
  using namespace ui::Key;
  if (!Inited) return 0;
  const int f = w.field();
  if (f == 0 || w.event() != ui::Event::AlertKey) return 0;
  const int focused = w.focus();
  if (excluded(f)) {
    // A kept control keeps its own keys, but the special Tab order set for it still works: Tab on a
    // control that has a row as CT, Shift+Tab on one that is a row's NextCT.
    if (!NextTabStopControlQ) return 0;
    if (w.keyCode() == ui::Key::Tab) {
      (*NextTabStopControlQ)->CT = focused;
      if (!NextTabStopControlQ->find(rt::key(&NextTabStopRow::CT))) return 0;
    } else if (w.keyCode() == ui::Key::ShiftTab) {
      (*NextTabStopControlQ)->NextCT = focused;
      if (!NextTabStopControlQ->find(rt::key(&NextTabStopRow::NextCT))) return 0;
    } else {
      return 0;
    }
  }
  window_ = &w;
  switch (w.keyCode()) {
    case Tab: {
      int to = 0;
      if (NextTabStopControlQ) {
        (*NextTabStopControlQ)->CT = focused;
        if (long p = NextTabStopControlQ->find(rt::key(&NextTabStopRow::CT)))
          to = static_cast<int>(NextTabStopControlQ->row(p).NextCT);
      }
      if (!to) to = neighbourTabStop(w, focused, true);
      if (to) w.select(to);
      return 1;
    }
    case ShiftTab: {
      int to = 0;
      if (NextTabStopControlQ) {
        (*NextTabStopControlQ)->NextCT = focused;
        if (long p = NextTabStopControlQ->find(rt::key(&NextTabStopRow::NextCT)))
          to = static_cast<int>(NextTabStopControlQ->row(p).CT);
      }
      if (!to) to = neighbourTabStop(w, focused, false);
      if (to) w.select(to);
      return 1;
    }
    case Enter: {
      const ui::Control* c = w.control(f);
      if (c && c->kind == ui::Kind::Text && !isRichText(*c)) {
        if (c->entryStyle) PressKey(Tab);
        PressKey(ShiftEnter);
        PressKey(kShiftKeyWithShift);
      } else if (c && isRichText(*c)) {
        PressKey(ShiftEnter);
        PressKey(kShiftKeyWithShift);
      } else {
        PressKey(Tab);
      }
      return 1;
    }
    case Up:
    case Left:
      PressKey(ShiftTab);
      return 1;
    case Down:
    case Right:
      PressKey(Tab);
      return 1;
    default:
      return 0;
  }
}

void KeyNavigation::PressKey(int keyCode) {
  ui::Window* w = ui::Window::current();
  if (!w) w = window_;
  if (KeyInput* in = gKeyInput.get()) {
    in->press(w, keyCode);
    return;
  }
  if (w) PressKeyInto(*w, keyCode);
}

}  // namespace cvnpr
