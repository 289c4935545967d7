#include "cvnpr/frame/shell_services.h"

#include "platform/data/http.h"
#include "platform/rt/files.h"
#include "platform/rt/launch.h"
#include "platform/rt/service_slot.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"

namespace cvnpr {

namespace {


rt::ServiceSlot<DownloadWaitWindow> g_waitWindow;

// Hands the transfer's progress to the wait window.
class WaitWindowProgress : public data::DownloadProgress {
public:
  explicit WaitWindowProgress(DownloadWaitWindow* w) : window_(w) {}
  void progress(long long received, long long total) override {
    if (window_) window_->Redraw(received, total);
  }

private:
  DownloadWaitWindow* window_;
};

}  // namespace

std::string ShellOpenErrorText(int code) {
  switch (code) {
    case 0: return "Out of memory or file is corrupt when running program";
    case 2: return "File not found";
    case 3: return "Path not found";
    case 5: return "Sharing violation";
    case 6: return "Data segment error";
    case 8: return "Not enough memory to run program";
    case 10: return "Incorrect Windows version";
    case 11: return "Invalid program file.  Non Windows or corrupt .exe file";
    case 12: return "Not a Windows program";
    case 13: return "MS-DOS 4.0 program";
    case 14: return "Unknown program type";
    case 15: return "Can not run a real mode program";
    case 16: return "This program is already running and can only have one instance running";
    case 19: return "This is a compressed program file";
    case 20: return "One or more run time libraries are missing or corrupt";
    case 21: return "This program requires 32bit extension for Windows";
    case 31: return "No program associated with this file";
    default: return {};
  }
}

void ShellOpenDocument(ui::Window* /*owner: messages belong to the calling thread's window*/,
                       std::string_view file) {
  // the whole name: a name cut to a fixed width opens another file, or none
  const std::string name = rt::clip(file);
  rt::LaunchRequest request;
  request.file = name;
  request.show = 1;
  const int result = rt::launcher().launch(request);
  if (result > 32) return;
  const std::string text = ShellOpenErrorText(result);
  if (text.empty()) return;
  // the file as this system names it: whole, with "/" between its folders
  ui::Message(text + "\r\n" + rt::nativePath(name), "", ui::Icon::None, ui::Button::Ok);
}

DownloadWaitWindow* SetDownloadWaitWindow(DownloadWaitWindow* window) {
  return g_waitWindow.set(window);
}

std::string DownloadUrlToFile(std::string_view url, std::string_view file) {
  const std::string address = rt::clip(url);
  const std::string target = rt::clip(file);   // whole: nothing is written under a cut name

  // The wait window (template P6$WINDOW of cvnpr$cvnpr: "Please Wait, Downloading..." over the URL)
  // is whatever SetDownloadWaitWindow installed; the desktop host installs the real one.
  DownloadWaitWindow* window = g_waitWindow.get();
  if (window) window->Open(std::string_view(address).substr(0, DownloadWaitWindow::kShownUrlLength));

  if (!target.empty()) {
    WaitWindowProgress progress(window);
    data::downloadToFile(address, rt::nativePath(target), &progress);
  }

  if (window) window->Close();
  return std::string(file);
}

}  // namespace cvnpr
