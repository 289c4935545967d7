// The module frame's own windows behind the interfaces of its services: the wait window of a web
// download (DownloadUrlToFile) and the status window of a PDF generation (PdfReport.Generate).
//
// Both are windows of the window layer built from templates, opened on the calling thread and updated
// by the caller's code while it works; neither runs an accept loop. The status window looks for input
// between pages (the driver's pollInput), so a Cancel pressed by a person or by a test script is seen
// at the next page. Under the headless driver a window with no script steps of its own is only
// recorded opening and closing; it never makes a run wait.
//
//   cvnpr::InstallFrameWindows();   // done by the module's load (InitModuleGlobals)
#pragma once

#include <memory>
#include <string_view>

#include "cvnpr/frame/pdf_report.h"
#include "cvnpr/frame/shell_services.h"

namespace ui {
class Window;
}

namespace cvnpr {

// The wait window of a download: template P6$WINDOW of "cvnpr$cvnpr", "Please Wait, Downloading..."
// over the URL (at most its first 60 characters). One object serves every thread: each downloading
// thread opens and closes a window of its own.
class TemplateDownloadWaitWindow : public DownloadWaitWindow {
public:
  static constexpr std::string_view kProcedure = "DownloadUrlToFile";   // the window's name in scripts

  void Open(std::string_view shownUrl) override;
  // Keeps the window responsive: input that reached it (the close box) is taken and dropped, and a
  // script's steps for it are taken.
  void Redraw(long long received, long long total) override;
  void Close() override;

  // The wait window open on the calling thread, nullptr when none.
  static ui::Window* Current();
};

// The status window of a PDF generation: template P4$STATUSWINDOW of "pdfrpt41", caption "Please
// Wait...", the message (?StatusMessage), a progress bar 0 to 100 (?ProgressBar), "Page N of M"
// (?PercentText, 30 characters) and the button "Cancel" (?CancelButton). A hidden window (Open(false))
// is not opened at all: it would show nothing and take no input.
class TemplatePdfStatusWindow : public PdfStatusWindow {
public:
  static constexpr std::string_view kProcedure = "PdfReport.Generate";  // the window's name in scripts

  TemplatePdfStatusWindow();
  ~TemplatePdfStatusWindow() override;
  TemplatePdfStatusWindow(const TemplatePdfStatusWindow&) = delete;
  TemplatePdfStatusWindow& operator=(const TemplatePdfStatusWindow&) = delete;

  void Open(bool visible) override;
  void SetMessage(std::string_view text) override;
  void SetProgress(int percent, std::string_view pageText) override;
  // Takes the input that reached the window since the last look: Cancel, or the close box, which asks
  // the same as Cancel and leaves the window open. true when either was pressed.
  bool CancelPressed() override;
  void Close() override;

  // The window while open, nullptr otherwise.
  ui::Window* window() const { return window_.get(); }

private:
  std::unique_ptr<ui::Window> window_;
};

// Installs the frame's windows as the defaults: the wait window of DownloadUrlToFile and the factory
// of the PDF status window. Safe to call again.
void InstallFrameWindows();

}  // namespace cvnpr
