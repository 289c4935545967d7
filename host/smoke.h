// The smoke run of the desktop: on the open company it opens the main window and, one after another,
// every window the main window's menus offer (the File menu's and every exported procedure that has a
// window, as `cvnhost --list` shows them), keeps a PNG of each in a folder for a person to look at,
// closes it, and fails on a window that does not open, whose procedure fails or shows a message while
// opening, or whose list rows cannot be read (a row's text drawn in the colour of its background).
//
//   cvnhost --smoke shots company --demo        (needs a display: Xvfb, or QT_QPA_PLATFORM=offscreen)
//   CVN_SMOKE_WINDOWS=BrowsePREmp,SelectSuper cvnhost --smoke ...   (those windows only; the main window always)
//
// The run chooses each procedure from the main window as a person's menu click would, waits until the
// window's procedure has taken every event before a marker event (so its rows are on the screen), and
// reads the pictures back from the Qt widgets: each list row's cells are sampled in the window's
// picture. Every message box that comes up is kept as a PNG too, noted as a problem and answered
// with its default button.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace host {

struct Options;

// What the run found for one window.
struct SmokeShot {
  std::string window;   // "Main", "BrowsePREmp", "BrowsePREmp-message-1" ...
  std::string png;      // the picture's file ("" when none could be saved)
  int rowsChecked = 0;  // list cells with text whose colours were sampled
  std::vector<std::string> problems;
};

// Runs the smoke run under the Qt driver (the session must be started); the pictures go to
// options.smoke (made when missing). Writes one line per window to out, the problems to err, and
// answers the exit code: 0 when every window opened and read well, 1 otherwise.
int runSmoke(int argc, char** argv, const Options& options, std::ostream& out, std::ostream& err,
             std::vector<SmokeShot>* shots = nullptr);

}  // namespace host
