// The desktop: the main window and every procedure's windows shown by the window layer's Qt driver.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace ui {
class Window;
}

namespace host {

struct Options;

// Whether a window can be shown: Qt can reach a display (or runs on a platform chosen by
// QT_QPA_PLATFORM, such as "offscreen"). Tried in a child process, so a display that cannot be reached
// does not end this one. `why` says what is missing when the answer is false.
bool displayAvailable(std::string& why);

// Where the desktop's prints go as PDF files when the machine has no printer: "Payroll Printouts" in
// the user's documents folder (a folder a clerk keeps, unlike a temporary one).
std::string printoutFolder();

// Runs the main window under the Qt driver until it closes (the session must be started). With
// options.snapshot, the open main window is saved as a PNG file and closed at once; false is answered
// through the exit code (1) when it cannot be written. Answers the exit code.
int runDesktop(int argc, char** argv, const Options& options, std::ostream& err);

// Runs `question` (a procedure that asks the person through ui::Message) under the Qt driver before
// the session starts, and answers what it answered.
bool askOnDesktop(int argc, char** argv, const std::function<bool()>& question);

// Gives the shown main window a real menu bar built from its model's menus when the Qt driver drew
// none (see ARCHITECTURE.md); called on the window's thread once it is open under ui::runQt.
void attachMenuBar(ui::Window& w);

}  // namespace host
