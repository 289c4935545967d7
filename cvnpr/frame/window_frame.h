// The frame every window of the module wears: the user's window font and the keyboard navigation
// (Enter and the arrows move the focus like Tab, except on the controls that keep their keys, such as
// the lists, whose Enter picks a row), and the calculator key.
//
// A window derives from FramedWindow and calls frame.Open at the end of its Init:
//   class EmployeeSearch : public FramedWindow { ...
//     int Init() override { int rc = WindowManager::Init(); ...; frame.Open(*this, {okFeq}); return rc; }
//   };
// FramedWindow lets the navigation see every event first and takes the frame off in Kill.
#pragma once

#include <initializer_list>

#include "cvnpr/frame/key_navigation.h"
#include "cvnpr/frame/window_font.h"
#include "platform/data/globals.h"
#include "platform/framework/components.h"
#include "platform/ui/window.h"

namespace cvnpr {

struct WindowFrame {
  WindowFont font;
  KeyNavigation nav;
  fw::GCalcClass calculator;
  ui::Window* window = nullptr;

  WindowFrame() {
    font.Construct();
    nav.Construct();
  }
  ~WindowFrame() { Close(); }
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  // The calculator key (GCalc, when set) joins the window manager's components.
  void Open(fw::WindowManager& wm, std::initializer_list<int> keepKeys) {
    if (GCalc != 0) calculator.Init(wm, static_cast<int>(GCalc));
    Open(wm.W(), keepKeys);
  }
  void Open(ui::Window& w, std::initializer_list<int> keepKeys) {
    window = &w;
    font.SetWindow(&w);
    ApplyAnyFont(font);
    for (int c : keepKeys)
      if (c) nav.KeepKeys(c);
    nav.Init(w, 0);
  }
  bool TakeEvent() { return window && nav.TakeEvent(*window) == 1; }
  void Close() {
    if (!window) return;
    window = nullptr;
    nav.Destruct();
    font.Destruct();
  }
};

// A window manager wearing the frame.
class FramedWindow : public fw::WindowManager {
 public:
  using fw::WindowManager::WindowManager;
  WindowFrame frame;

  int TakeEvent() override {
    if (frame.TakeEvent()) return fw::Level::Notify;
    return WindowManager::TakeEvent();
  }
  int Kill() override {
    frame.Close();
    return WindowManager::Kill();
  }
};

}  // namespace cvnpr
