// The frame every window of the module wears: the user's window font and the keyboard navigation
// (Enter and the arrows move the focus like Tab, except on the controls that keep their keys, such as
// the lists, whose Enter picks a row), and the calculator key.
//
// A window derives from FramedWindow and calls frame.Open at the end of its Init:
//   class EmployeeSearch : public FramedWindow { ...
//     int Init() override { int rc = WindowManager::Init(); ...; frame.Open(*this, {okFeq}); return rc; }
//   };
// FramedWindow lets the navigation see every event first and takes the frame off in Kill.
//
// Help: every framed window with a help topic (the template's help(...), or W().help set later, such
// as a tab's topic) opens it with F1 and with its Help button ("?Help"), through WindowHelp, which
// FramedWindow adds to its components when the window opens. A window that keeps a suite::HelpObject
// or takes its Help button itself loses nothing: the first component to take F1 ends the event, and
// both open the same topic (W().help), so the page opens once.
#pragma once

#include <initializer_list>

#include "cvnpr/frame/key_navigation.h"
#include "cvnpr/frame/window_font.h"
#include "platform/data/globals.h"
#include "platform/framework/components.h"
#include "platform/suite/help.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace cvnpr {

// F1 opens the window's topic; the Help button presses F1. Nothing happens while the topic is blank.
class WindowHelp : public fw::WindowComponent {
 public:
  void Init(fw::WindowManager& wm) {
    wm_ = &wm;
    Arm();
    wm.AddItem(*this);
  }
  int TakeEvent() override {
    if (!wm_ || !wm_->HasWindow() || wm_->W().help.empty()) return fw::Level::Benign;
    ui::Window& w = wm_->W();
    const int f = wm_->Field();
    if (wm_->Event() == ui::Event::Accepted && f && !wm_->InAcceptAll() && f == w.feq("?Help")) {
      Arm();
      w.pressKey(ui::Key::F1);
      return fw::Level::Notify;
    }
    if (wm_->Event() == ui::Event::AlertKey && wm_->KeyCode() == ui::Key::F1) {
      suite::ShowHelpTopic(w.help);
      return fw::Level::Notify;
    }
    return fw::Level::Benign;
  }
  // A topic given after the window opened (a tab's) alerts F1 from then on.
  void Reset(bool /*force*/) override { Arm(); }
  void Kill() override { wm_ = nullptr; }

 private:
  void Arm() {
    if (wm_ && wm_->HasWindow() && !wm_->W().help.empty()) wm_->W().setAlert(ui::Key::F1);
  }
  fw::WindowManager* wm_ = nullptr;
};

struct WindowFrame {
  WindowFont font;
  KeyNavigation nav;
  fw::GCalcClass calculator;
  WindowHelp help;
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

  void Open() override {
    frame.help.Init(*this);
    WindowManager::Open();
  }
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
