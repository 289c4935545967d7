// Launching documents and programs: the one place where the system hands a file to another program.
//
// A request names a document (opened with the program the desktop associates with it) or a program
// (run with parameters). The answer follows the shell's convention that callers test: above 32 is
// success, 32 or less is one of the failure codes below.
//
// The launcher is selectable process-wide: the real one (SystemLauncher) is the default; tests install
// a RecordingLauncher, which writes nothing to the screen and answers a chosen result.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/call_log.h"
#include "platform/rt/service_slot.h"

namespace rt {

// Results of a launch.
namespace launchResult {
inline constexpr int Ok = 42;                // any value above 32 is success
inline constexpr int OutOfMemory = 0;        // the system could not start a process
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int NoAssociation = 31;     // no program opens this kind of document
}  // namespace launchResult

struct LaunchRequest {
  std::string file;        // the document or program, Windows-style or POSIX path, as the caller wrote it
  std::string parameters;  // blank: open file as a document; otherwise file is a program run with these
  std::string folder;      // working folder of the started program; blank = the current folder
  std::string verb;        // blank = the default action ("open"); the system launcher has no other action
  int show = 1;            // 1 = normal window
};

class Launcher {
public:
  virtual ~Launcher() = default;
  // Starts the request without waiting for the started program to end; answers a launch result.
  virtual int launch(const LaunchRequest& request) = 0;
};

// The real launcher. A document is opened by the command in the environment variable
// CVN_LAUNCH_COMMAND when it is set and not blank, else by "xdg-open". The command is split at blanks
// (double quotes group words); an argument "%1" or "%f" is replaced by the document's path, otherwise
// the path is added as the last argument. No shell is involved, so names are never interpreted.
// A program request runs the program with its parameters split the same way.
class SystemLauncher : public Launcher {
public:
  int launch(const LaunchRequest& request) override;
  // How long a document opener is given to report a failure (such as no associated program) before
  // the launch counts as started.
  static constexpr int kOpenerWaitMs = 3000;
};

// Records every request and answers a chosen result (Ok unless told otherwise). Thread-safe.
class RecordingLauncher : public Launcher {
public:
  int launch(const LaunchRequest& request) override;
  void setResult(int result);
  std::vector<LaunchRequest> requests() const;
  void clear();

private:
  CallLog<LaunchRequest> requests_;
  mutable std::mutex mutex_;
  int result_ = launchResult::Ok;
};

// The process-wide launcher (the SystemLauncher until another is installed).
Launcher& launcher();
// Installs a launcher (nullptr = the SystemLauncher again) and answers the one it replaces. The caller
// keeps ownership and keeps it alive while installed.
Launcher* setLauncher(Launcher* l);

// Installs a launcher for the lifetime of this object (tests), then restores the previous one.
using ScopedLauncher = ScopedService<Launcher, setLauncher>;

// Shorthands through the process-wide launcher. A program with blank parameters is opened like a
// document (a request is a program run exactly when it has parameters).
int openDocument(std::string_view file);                                   // the default action
int runProgram(std::string_view program, std::string_view parameters, std::string_view folder = {});

// Splits a command line at blanks; double quotes group words and are removed. Exposed for tests.
std::vector<std::string> splitCommandLine(std::string_view line);

}  // namespace rt
