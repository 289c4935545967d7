#pragma once
// The process's one Qt application object, for the layers that draw with Qt (the window driver and
// the report renderer) without either depending on the other. No Qt header is included here.

namespace qtapp {

// Makes the application object when there is none: one with widgets, so windows can be shown after
// reports were painted, whichever comes first. It lives as long as the process. Call it on the thread
// that runs (or will run) the Qt event loop.
void ensureApplication();

}  // namespace qtapp
