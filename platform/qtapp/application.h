#pragma once
// The process's one Qt application object, for the layers that draw with Qt (the window driver and
// the report renderer) without either depending on the other. No Qt header is included here.
#include <functional>

namespace qtapp {

// Makes the application object when there is none: one with widgets, so windows can be shown after
// reports were painted, whichever comes first. It lives as long as the process. Call it on the thread
// that runs (or will run) the Qt event loop.
void ensureApplication();

// Work that Qt allows only on the GUI thread (the system's printers: their list, their properties,
// printing to one) goes through onGuiThread. While a session of the window driver runs the event loop
// on the GUI thread, the driver installs a runner that does the work there and waits for it (at once
// when the caller is the GUI thread itself); with none installed (no event loop runs, or the program
// has a single thread) the work is done on the calling thread.
using GuiRunner = std::function<void(const std::function<void()>&)>;
GuiRunner setGuiRunner(GuiRunner runner);  // answers the runner it replaces
void onGuiThread(const std::function<void()>& work);

}  // namespace qtapp
