// Warnings that end the program: the whole host runs on the desktop (offscreen) in a child process
// while an event filter plays the person (opens the employee list, then a procedure whose table cannot
// be used, and presses OK on every message). The program must show the warning, close every window,
// show the final message, stop the session in order and end with its own exit code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "cvnpr/frame/module.h"
#include "cvnpr/frame/warnings.h"
#include "host/app.h"
#include "host/halt.h"
#include "platform/db/file.h"
#include "tests/host/host_test_util.h"

namespace {

// Answers what the desktop shows as a person would: OK on every message (its text goes to standard
// error), the employee list from the main window's menu, and once that list is open the procedure
// that stops the program.
class Person : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() != QEvent::Show || !w || !w->isWindow()) return false;
    if (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog) return false;  // menus, tips
    QPointer<QWidget> shown(w);
    QTimer::singleShot(0, this, [this, shown] {
      if (shown) act(shown);
    });
    return false;
  }

 private:
  QPointer<QWidget> main_;
  bool listSeen_ = false;

  void act(QWidget* w) {
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      std::cerr << "message: " << box->text().toStdString() << std::endl;
      if (QPushButton* b = box->defaultButton()) b->click();
      else box->accept();
      return;
    }
    std::cerr << "window: " << w->windowTitle().toStdString() << std::endl;
    if (w->windowTitle().startsWith("Payroll - ")) {
      main_ = w;
      choose("Employees");
    } else if (!listSeen_) {
      listSeen_ = true;
      choose("Halt Now");
    }
  }
  void choose(const QString& item) {
    if (!main_) return;
    if (auto* bar = main_->findChild<QMenuBar*>())
      for (QAction* menu : bar->actions())
        if (menu->menu())
          for (QAction* a : menu->menu()->actions())
            if (QString(a->text()).remove('&') == item) {
              a->trigger();
              return;
            }
  }
};

// The child: the host as main() runs it, then what is left loaded or open, then its exit code.
[[noreturn]] void runHostThatHalts(const std::string& folder) {
  alarm(120);  // a host that never ends fails the test instead of hanging it
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  cvnpr::RegisterExport("HaltNow", "Halt Now", [] { cvnpr::ShowNumberedWarning(1, "PRTEST", ""); });
  int qargc = 1;
  char arg0[] = "cvnhost";
  char* qargv[] = {arg0, nullptr};
  QApplication app(qargc, qargv);
  Person person;
  app.installEventFilter(&person);
  std::vector<std::string> args = {"cvnhost", folder, "--demo"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int rc = host::runHost(static_cast<int>(args.size()), argv.data(), std::cout, std::cerr);
  std::cerr << (cvnpr::ModuleLoaded() ? "module still loaded" : "module unloaded") << ", "
            << (db::Database::current() ? "company still open" : "company closed") << std::endl;
  std::fflush(nullptr);
  _exit(rc);
}

TEST(HostHalt, AWarningThatEndsTheProgramClosesEverythingAndExits) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  hosttest::TempFolder tmp;
  EXPECT_EXIT(runHostThatHalts(tmp / "acme"), ::testing::ExitedWithCode(host::kExitHalted),
              "window: Payroll - .*window: Employees"
              ".*message: Error: \\(.*\\) accessing PRTEST\\.  Press OK to end this application\\."
              ".*message: Invalid File!"
              ".*The program was stopped: Invalid File!"
              ".*module unloaded, company closed");
}

}  // namespace
