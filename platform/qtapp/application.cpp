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

}  // namespace qtapp
