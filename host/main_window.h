// The host's main window: a menu bar with "File" (the host's "Company Tables Report...", "Users...", Exit) and one
// menu per family of exported procedures, and the signed-on company, folder and user. Choosing a
// procedure starts it on its own procedure thread, so several of the module's windows can be open at
// once. Closing the main window asks every procedure still running to close (CloseDown) and waits for
// their threads; a procedure that refuses keeps the main window open.
//
// It works on the window model only: the desktop runs it under the Qt driver, tests under a script.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ui {
class Window;
}

namespace host {

struct ExportedProcedure;

// Procedure threads started from the main window.
class ProcedureThreads {
 public:
  ProcedureThreads() = default;
  ~ProcedureThreads();  // waits for every thread it started
  ProcedureThreads(const ProcedureThreads&) = delete;
  ProcedureThreads& operator=(const ProcedureThreads&) = delete;

  // Starts the procedure on a new procedure thread; `ended` is called on that thread when it returns
  // (with a blank text) or ends with an exception (with its message). Answers the thread number.
  int start(const ExportedProcedure& p, std::function<void(const std::string& failure)> ended = {});
  // Threads started and not yet ended.
  int running();
  // Asks the innermost window of every running procedure thread to close (CloseDown), again each
  // second while a thread goes on running, for up to `seconds`; answers true as soon as all have ended
  // (they are joined).
  bool closeAll(double seconds);

 private:
  // What the threads share with their starter: told when one ends.
  struct Ends {
    std::mutex m;
    std::condition_variable cv;
  };
  struct Entry {
    int thread = 0;
    std::string name;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex m_;
  std::vector<Entry> threads_;
  std::shared_ptr<Ends> ends_ = std::make_shared<Ends>();
  void reap();
};

// The model of the main window (not opened). Items of procedures use their procedure's name ("?BrowsePREmp").
void buildMainWindow(ui::Window& w);

struct MainWindowHooks {
  // Called on the main window's thread once it is open (after its OpenWindow event).
  std::function<void(ui::Window&)> opened;
  // Called on a procedure's own thread when it has ended, with its name and its failure ("" none).
  std::function<void(const std::string& name, const std::string& failure)> ended;
  // Seconds a closing main window waits for the procedures' windows to close.
  double closeWait = 5;
};
// Runs the main window on the calling thread until it closes; every procedure started from it has
// ended when it returns.
void runMainWindow(const MainWindowHooks& hooks = {});

}  // namespace host
