#pragma once
// The driver: every visible effect of the window layer goes through one Driver. The headless driver
// (headless.h) serves tests and scripts; the Qt driver shows real widgets.
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>
#include <string>

#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"

namespace ui {

class Window;

// The part of the screen windows may take (pixels), as the driver knows it.
struct DesktopArea {
  long x = 0, y = 0, width = 0, height = 0;
};

// The top left at which a window of `width` x `height` (its frame and title bar included) stands
// whole on `area`, moved from (x, y) as little as it takes. A window larger than the area keeps its
// top left on it, so its title bar can always be taken. An empty area moves nothing.
struct PlacePoint {
  long x = 0, y = 0;
  bool operator==(const PlacePoint&) const = default;
};
PlacePoint keptOnArea(long x, long y, long width, long height, const DesktopArea& area);

class Driver {
 public:
  virtual ~Driver() = default;
  virtual std::string name() const = 0;
  // Whether the driver draws windows for someone to see (pictures included): a window may leave out
  // work whose only use is to be seen (painting a picture file) when it does not.
  virtual bool shows() const { return true; }

  // Windows. opened/closed/changed tell the driver about the model; the driver never owns windows.
  virtual void opened(Window&) {}
  virtual void closed(Window&) {}
  virtual void changed(Window&, int /*control, 0 = the window*/) {}
  // The window's accept loop found its event queue empty: the driver produces input (posts events to
  // the window) or waits for it. Returns when the window's queue may hold an event. May throw
  // ScriptFailure (headless: no step left, timeout).
  virtual void waitInput(Window&) = 0;
  // A window that stays open while its thread works (a status window between pages) looks for input
  // without an accept loop: the driver posts what is ready for the window to its queue and returns at
  // once, never waiting and never failing for want of input. Drivers that post input as it comes (Qt)
  // need do nothing.
  virtual void pollInput(Window&) {}

  // Modal requests, answered on the calling thread.
  virtual int message(const MessageRequest&) = 0;  // 1-based position of the pressed button, 0 = closed
  virtual bool fileDialog(const FileDialogRequest&, std::string& answer) = 0;
  virtual bool colorDialog(std::string_view title, long& colour) = 0;
  virtual bool fontDialog(std::string_view title, FontChoice& font) = 0;
  // A driver without a print dialog takes what is offered.
  virtual bool printDialog(PrintDialogRequest&) { return true; }
  virtual int popup(const std::vector<PopupItem>& items, int x, int y) = 0;  // item number, 0 = none
  virtual long selectDate(long initial, std::string_view title) = 0;
  virtual bool calculator(std::string& result, std::string_view title, std::string_view initial) = 0;
  virtual void beep(int /*sound*/) {}
  // The work area of the desktop (all zero: unknown, windows are not moved).
  virtual DesktopArea desktop() const { return {}; }
  // The mouse cursor of the whole program changed (ui::setCursor): "" the normal arrow, "wait" busy.
  virtual void cursor(std::string_view /*name*/) {}
};

// The process's current driver (a headless driver without a script until one is installed).
Driver& driver();
std::shared_ptr<Driver> setDriver(std::shared_ptr<Driver> d);  // answers the previous one

// The program's mouse cursor (SETCURSOR), one for the process: "" the normal arrow, "wait" busy.
// The driver shows it.
void setCursor(std::string_view name);
std::string cursor();

// The busy cursor while it lives (long work: tagging every row, copying entries); the cursor before
// it comes back at the end, so nested ones end as they began.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  std::string previous_;
};

// Thrown by the headless driver when a script cannot go on; the message says why.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace ui
