// Opening a document with the program the desktop associates with it, and fetching a file from a web
// server while a small wait window is shown.
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Window;
}

namespace cvnpr {

// Opens file (trailing blanks removed, of any length) with its associated program through
// the process-wide launcher (rt::launcher()). When that fails with a known code, a plain message (no
// title, no icon, an OK button) shows what went wrong, a line break and the file name. owner is the
// window the message belongs to (nullptr = the desktop).
void ShellOpenDocument(ui::Window* owner, std::string_view file);

// The message text for a launch result of 32 or less; "" for a code that shows no message.
std::string ShellOpenErrorText(int code);

// The wait window of a download: opened with "Please Wait, Downloading..." and the URL below it (at most
// its first 60 characters), redrawn as data arrives, closed at the end. It lives on the downloading
// thread.
class DownloadWaitWindow {
public:
  static constexpr std::size_t kShownUrlLength = 60;
  virtual ~DownloadWaitWindow() = default;
  virtual void Open(std::string_view shownUrl) = 0;
  virtual void Redraw(long long received, long long total) = 0;   // total -1 when not announced
  virtual void Close() = 0;
};

// Installs the wait window used by DownloadUrlToFile (nullptr = no window) and answers the previous one.
// The caller keeps ownership.
DownloadWaitWindow* SetDownloadWaitWindow(DownloadWaitWindow* window);

// Fetches url (trailing blanks removed) into file (a Windows-style or POSIX name) while the wait window
// shows, and returns file as passed. Callers test afterwards whether the file exists. The body is
// written to a temporary file beside the target and takes the target's name only when the whole answer
// arrived with a success status; on any failure (no connection, an HTTP error status, a broken
// transfer, a full disk) no file of that name is created and an existing one stays as it was.
std::string DownloadUrlToFile(std::string_view url, std::string_view file);

}  // namespace cvnpr
