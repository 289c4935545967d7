#pragma once
// Procedure threads: each window procedure may run on its own thread (the runtime's START), with a
// small number that POST addresses.
#include <functional>
#include <string>
#include <vector>

namespace ui {

int threadNumber();                                              // this thread's number (from 1)
int start(std::function<void()> procedure, std::string name = {});  // runs it on a new thread; its number
bool join(int thread);                                           // waits for a started thread to end
void joinAll();                                                  // waits for every started thread
void joinEnded();                                                // joins the started threads that have ended
// Before the program ends: asks the innermost window of every other started thread still running to
// close (CloseDown), once a second, for up to `seconds`, and joins the threads that ended. True when
// none but the caller's is left running.
bool endOtherThreads(double seconds);
// Exceptions that ended started threads ("name: what"), oldest first; cleared by the call.
std::vector<std::string> takeThreadFailures();
int runningThreads();       // started threads that have not ended
std::vector<int> runningThreadNumbers();  // their numbers
bool onStartedThread();     // this thread was started with start()
std::string threadName(int thread);  // its name given to start(), else "thread <n>"
// The thread that started this one with start() (0: not a started thread, or it has ended), and the
// chain of them from the nearest up, for the windows that belong to their starter's window.
int startedBy(int thread);
std::vector<int> starters(int thread);

}  // namespace ui
