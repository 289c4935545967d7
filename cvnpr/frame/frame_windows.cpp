#include "cvnpr/frame/frame_windows.h"

#include <algorithm>
#include <string>

#include "platform/ui/driver.h"
#include "platform/ui/events.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

CVN_USE_WINDOW_TEMPLATES(cvnpr_frame);
CVN_USE_WINDOW_TEMPLATES(pdfrpt41);

namespace cvnpr {

namespace {

constexpr std::size_t kPageTextLength = 30;  // the "Page N of M" text

// The wait window of the calling thread's download.
thread_local std::unique_ptr<ui::Window> t_waitWindow;

// Drops whatever input reached a window that has no use for it, so its queue does not grow.
void dropInput(ui::Window& w) {
  ui::EventRecord e;
  while (w.takeEvent(e)) {
  }
}

std::string_view cutView(std::string_view s, std::size_t max) { return s.substr(0, std::min(s.size(), max)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The download's wait window

void TemplateDownloadWaitWindow::Open(std::string_view shownUrl) {
  if (t_waitWindow) t_waitWindow->close();
  t_waitWindow = ui::loadWindow(cvnpr_frame_templates(), "P6$WINDOW");
  ui::Window& w = *t_waitWindow;
  w.procedure = std::string(kProcedure);
  w.at("?Url").text = std::string(cutView(shownUrl, kShownUrlLength));
  w.open();
}

void TemplateDownloadWaitWindow::Redraw(long long /*received*/, long long /*total*/) {
  if (!t_waitWindow) return;
  ui::driver().pollInput(*t_waitWindow);
  dropInput(*t_waitWindow);
}

void TemplateDownloadWaitWindow::Close() {
  if (!t_waitWindow) return;
  t_waitWindow->close();
  t_waitWindow.reset();
}

ui::Window* TemplateDownloadWaitWindow::Current() { return t_waitWindow.get(); }

// ---------------------------------------------------------------------------------------------
// The PDF generation's status window

TemplatePdfStatusWindow::TemplatePdfStatusWindow() = default;

TemplatePdfStatusWindow::~TemplatePdfStatusWindow() { Close(); }

void TemplatePdfStatusWindow::Open(bool visible) {
  Close();
  if (!visible) return;
  window_ = ui::loadWindow(pdfrpt41_templates(), "P4$STATUSWINDOW");
  window_->procedure = std::string(kProcedure);
  window_->open();
}

void TemplatePdfStatusWindow::SetMessage(std::string_view text) {
  if (!window_) return;
  window_->setText(window_->feq("?StatusMessage"), text);
}

void TemplatePdfStatusWindow::SetProgress(int percent, std::string_view pageText) {
  if (!window_) return;
  ui::Window& w = *window_;
  const int bar = w.feq("?ProgressBar");
  ui::Control& c = w[bar];
  c.progress = std::clamp<long>(percent, c.rangeLow, c.rangeHigh);
  if (w.isOpen()) ui::driver().changed(w, bar);
  w.setText(w.feq("?PercentText"), cutView(pageText, kPageTextLength));
}

bool TemplatePdfStatusWindow::CancelPressed() {
  if (!window_) return false;
  ui::Window& w = *window_;
  ui::driver().pollInput(w);
  const int cancel = w.feq("?CancelButton");
  bool pressed = false;
  ui::EventRecord e;
  while (w.takeEvent(e)) {
    if ((e.event == ui::Event::Accepted && e.control == cancel) || e.event == ui::Event::CloseWindow) pressed = true;
  }
  return pressed;
}

void TemplatePdfStatusWindow::Close() {
  if (!window_) return;
  window_->close();
  window_.reset();
}

// ---------------------------------------------------------------------------------------------

void InstallFrameWindows() {
  // One object for the whole process (its windows are per thread); it outlives every download.
  static TemplateDownloadWaitWindow* const waitWindow = new TemplateDownloadWaitWindow;
  SetDownloadWaitWindow(waitWindow);
  SetPdfStatusWindowFactory([] { return std::make_unique<TemplatePdfStatusWindow>(); });
}

}  // namespace cvnpr
