#include "host/desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <cstdlib>
#include <exception>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "host/main_window.h"
#include "host/options.h"
#include "platform/rt/strings.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"

namespace host {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

QString q(std::string_view cp1252) { return QString::fromStdString(rt::toUtf8(cp1252)); }

// Keeps a widget hidden whatever its owner later asks of it.
class StayHidden : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show)
      if (auto* w = qobject_cast<QWidget*>(o)) w->hide();
    return false;
  }
};

struct MenuSnap {
  std::string title;
  std::vector<std::pair<int, std::string>> items;  // control number, caption
};

}  // namespace

// The main window's menus as a real menu bar. The driver shows menu items of a window's model as
// buttons and draws no menu bar; when the shown window has none, one is built here from the model,
// the item buttons are kept hidden and the rest of the window moves down below the bar.
void attachMenuBar(ui::Window& w) {
  std::vector<MenuSnap> menus;
  for (int i = 1; i <= w.count(); ++i) {
    const ui::Control& c = w[i];
    if (c.kind != ui::Kind::Menu || !c.parent || w[c.parent].kind != ui::Kind::MenuBar) continue;
    MenuSnap m;
    m.title = c.text;
    for (int child : c.children)
      if (w[child].kind == ui::Kind::Item) m.items.emplace_back(child, w[child].text);
    menus.push_back(std::move(m));
  }
  if (menus.empty()) return;
  const QString caption = q(w.caption);
  ui::Window* model = &w;
  QMetaObject::invokeMethod(
      qApp,
      [menus, caption, model] {
        QWidget* top = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
          if (t->windowTitle() == caption && !qobject_cast<QMenu*>(t)) top = t;
        if (!top || top->findChild<QMenuBar*>()) return;  // not shown here, or the driver drew its own
        std::set<QString> itemTexts;
        auto* bar = new QMenuBar(top);
        for (const MenuSnap& m : menus) {
          QMenu* menu = bar->addMenu(q(m.title));
          for (const auto& [feq, text] : m.items) {
            itemTexts.insert(q(text));
            QAction* a = menu->addAction(q(text));
            QObject::connect(a, &QAction::triggered, bar, [model, feq = feq] { model->post(ui::Event::Accepted, feq); });
          }
        }
        auto* keepHidden = new StayHidden(bar);
        const int shift = bar->sizeHint().height();
        for (QWidget* child : top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          if (child == bar) continue;
          auto* button = qobject_cast<QPushButton*>(child);
          if (button && itemTexts.count(button->text())) {
            button->installEventFilter(keepHidden);
            button->hide();
            continue;
          }
          child->move(child->x(), child->y() + shift);
        }
        bar->setGeometry(0, 0, top->width(), shift);
        top->resize(top->width(), top->height() + shift);
        bar->show();
      },
      Qt::BlockingQueuedConnection);
}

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
    attachMenuBar(w);
    if (!options.snapshot.empty()) {
      snapshotSaved = ui::saveWindowPng(w, options.snapshot);
      w.post(ui::Event::CloseWindow);
    }
  };
  int rc = ui::runQt(argc, argv, [&] {
    try {  // an exception must not leave the GUI thread waiting for a procedure that has gone
      runMainWindow(hooks);
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "an unknown error";
    }
  });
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
