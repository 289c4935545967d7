#include "host/desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <exception>
#include <memory>
#include <ostream>
#include <string>

#include "cvnpr/frame/module.h"
#include "host/main_window.h"
#include "host/options.h"
#include "platform/framework/window_manager.h"
#include "platform/report/preview.h"
#include "platform/rt/strings.h"
#include "platform/ui/message.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace host {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

}  // namespace

// The Qt driver draws every window's menu bar itself: nothing is left to add here.
void attachMenuBar(ui::Window&) {}

bool displayAvailable(std::string& why) {
  const std::string platform = env("QT_QPA_PLATFORM");
  if (platform.empty() && env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty()) {
    why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  if (platform == "offscreen" || platform == "minimal") return true;  // nothing to reach
  // Qt ends a program that cannot reach its display: try it in a child first.
  const pid_t child = fork();
  if (child < 0) return true;  // cannot tell: let Qt try
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, 1);
      dup2(null, 2);
    }
    int argc = 1;
    char name[] = "cvnhost";
    char* argv[] = {name, nullptr};
    { QGuiApplication probe(argc, argv); }
    _exit(0);
  }
  int status = 0;
  for (int waited = 0;; waited += 20) {  // a display that does not answer counts as none after 15 s
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0) return true;
    if (waited >= 15000) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      why = "the display \"" + env("DISPLAY") + "\" does not answer";
      return false;
    }
    usleep(20000);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  why = "Qt cannot open the display \"" +
        (platform.empty() ? (env("DISPLAY").empty() ? env("WAYLAND_DISPLAY") : env("DISPLAY")) : platform) + "\"";
  return false;
}

std::string printoutFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath() + "/Documents";
  return (documents + "/Payroll Printouts").toStdString();
}

bool askOnDesktop(int argc, char** argv, const std::function<bool()>& question) {
  bool answer = false;
  ui::runQt(argc, argv, [&] { answer = question(); });
  return answer;
}

int runDesktop(int argc, char** argv, const Options& options, std::ostream& err) {
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) {
    app = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName("cvnhost");
  } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    err << "The desktop cannot start: Qt was already started without windows in this program\n";
    return 1;
  }
  bool snapshotSaved = true;
  std::string failure;
  MainWindowHooks hooks;
  hooks.opened = [&](ui::Window& w) {
    if (!options.newCompanyNote.empty() && options.snapshot.empty())
      ui::Message(rt::fromUtf8(options.newCompanyNote), "New Company", ui::Icon::Information);
    if (!options.snapshot.empty()) {
      snapshotSaved = ui::saveWindowPng(w, options.snapshot);
      w.post(ui::Event::CloseWindow);
    }
  };
  // a person at the desktop is told where a print went when the machine has no printer,
  report::PrinterSetup printer = report::printerSetup();
  printer.announceSpool = true;
  printer.choosePrinter = true;  // and where it has printers, asks on which one
  // and keeps those files among the user's documents, not in a temporary folder
  printer.printoutFolder = printoutFolder();
  report::setPrinterSetup(printer);
  // windows open where they were left, kept in the INI manager the module was started with
  fw::setWindowPlaces(cvnpr::IniManager());
  int rc = ui::runQt(argc, argv, [&] {
    try {  // an exception must not leave the GUI thread waiting for a procedure that has gone
      runMainWindow(hooks);
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "an unknown error";
    }
  });
  fw::setWindowPlaces(nullptr);
  ui::joinEnded();  // the threads the session started have ended (the main window saw to it): joined
  if (!failure.empty()) {
    err << "The main window stopped: " << failure << "\n";
    return 1;
  }
  if (!snapshotSaved) {
    err << "The picture of the main window could not be saved as \"" << options.snapshot << "\"\n";
    return 1;
  }
  return rc;
}

}  // namespace host
