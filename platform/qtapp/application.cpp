#include "platform/qtapp/application.h"

#include <QApplication>
#include <mutex>

namespace qtapp {

void ensureApplication() {
  static std::mutex mu;
  std::lock_guard lock(mu);
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "cvnpr";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives as long as the process
}

namespace {
std::mutex gRunnerMutex;
GuiRunner& runnerSlot() {
  static GuiRunner r;
  return r;
}
}  // namespace

GuiRunner setGuiRunner(GuiRunner runner) {
  std::lock_guard lock(gRunnerMutex);
  std::swap(runner, runnerSlot());
  return runner;
}

void onGuiThread(const std::function<void()>& work) {
  GuiRunner runner;
  {
    std::lock_guard lock(gRunnerMutex);
    runner = runnerSlot();
  }
  if (runner) runner(work);
  else work();
}

}  // namespace qtapp
