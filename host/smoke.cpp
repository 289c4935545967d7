#include "host/smoke.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_map>

#include "host/exports.h"
#include "host/main_window.h"
#include "host/options.h"
#include "platform/rt/files.h"
#include "platform/ui/events.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"

namespace host {

namespace {

// Only a window or a procedure that never comes waits this long: a safety net, not a measure.
constexpr auto kSmokeStuck = std::chrono::seconds(60);
// Posted to a window after it opened: once its procedure has taken it, everything before it is done.
constexpr int kSmokeMarker = ui::Event::User + 0x5A;
// A cell's text must differ from its background by this much in some channel somewhere (0..255).
constexpr int kSmokeContrast = 64;

// The window a procedure opens, by the name the window layer knows it by, where it is not the
// procedure's own name.
std::string smokeWindowName(const std::string& procedure) {
  static const std::map<std::string, std::string> other = {{"CompanyTablesReport", "PRINTPREVIEW"},
                                                            {"PrintTimecard", "PRINTPREVIEW"}};
  // the designed reports' layouts open in the design window (after their progress window)
  if (procedure.rfind("Design", 0) == 0 && procedure.size() > 2 && procedure.compare(procedure.size() - 2, 2, "FM") == 0)
    return "ReportDesigner";
  auto it = other.find(procedure);
  return it == other.end() ? procedure : it->second;
}

// The question a procedure asks before its window, by its caption: answered with its default button
// (which opens the window) and not a problem.
bool smokeExpectedQuestion(const std::string& procedure, const std::string& caption, int count) {
  static const std::map<std::string, std::string> asked = {{"PrintTimecard", "Preview"}};
  auto it = asked.find(procedure);
  return count == 1 && it != asked.end() && it->second == caption;
}

// Runs fn on the GUI thread and waits for it; the driver's drawing sent before it is done by then.
template <class Fn>
void onGuiThread(Fn fn) {
  QMetaObject::invokeMethod(qApp, fn, Qt::BlockingQueuedConnection);
}

// What comes up while the run goes on: top-level windows as Qt shows them, procedures as they end.
class SmokeWatch : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w && w->isWindow() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
        std::lock_guard lk(m);
        shown.emplace_back(w);
        cv.notify_all();
      }
    }
    return false;
  }
  void procedureEnded(const std::string& name, const std::string& failure) {
    std::lock_guard lk(m);
    ended[name] = failure;
    cv.notify_all();
  }

  std::mutex m;
  std::condition_variable cv;
  std::vector<QPointer<QWidget>> shown;         // dereferenced on the GUI thread only
  std::map<std::string, std::string> ended;     // procedure -> failure ("" none)
};

// The most common colour of the rectangle is the cell's background; its text differs clearly from it
// somewhere, or the cell cannot be read.
bool cellReadable(const QImage& image, const QRect& r, QRgb& background) {
  std::unordered_map<QRgb, int> counts;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
  int most = 0;
  for (const auto& [colour, n] : counts)
    if (n > most) {
      most = n;
      background = colour;
    }
  for (const auto& [colour, n] : counts) {
    const int d = std::max({std::abs(qRed(colour) - qRed(background)), std::abs(qGreen(colour) - qGreen(background)),
                            std::abs(qBlue(colour) - qBlue(background))});
    if (d >= kSmokeContrast) return true;
  }
  return false;
}

std::string hexColour(QRgb c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

class SmokeRun {
 public:
  SmokeRun(SmokeWatch& watch, ui::Window& main, std::string folder)
      : watch_(watch), main_(main), folder_(std::move(folder)) {}

  void run() {
    QPointer<QWidget> mainTop;
    {
      std::unique_lock lk(watch_.m);  // the main window is open; Qt shows it a moment later
      watch_.cv.wait_for(lk, kSmokeStuck, [&] { return !watch_.shown.empty(); });
      if (!watch_.shown.empty()) mainTop = watch_.shown.front();
      seen_ = watch_.shown.size();
    }
    settle(&main_);
    shots_.push_back(capture(mainTop, "Main"));
    noteCutCaptions(&main_, shots_.back());

    std::vector<ExportedProcedure> offered = {{"CompanyTablesReport", "File", "", {}, Input::Window}};
    for (ExportedProcedure& p : exportedProcedures())
      if (p.input == Input::Window) offered.push_back(std::move(p));
    // CVN_SMOKE_WINDOWS="BrowsePREmp,SelectSuper": those windows only (a test of a few, the same way)
    std::set<std::string> only;
    if (const char* o = std::getenv("CVN_SMOKE_WINDOWS"); o && *o) {
      std::stringstream names(o);
      for (std::string n; std::getline(names, n, ',');)
        if (!n.empty()) only.insert(n);
    }
    for (const ExportedProcedure& p : offered)
      if (only.empty() || only.count(p.name)) openOne(p.name);
  }
  // Every procedure the run started has ended.
  bool allEnded() const { return stuck_.empty(); }
  std::vector<SmokeShot>& shots() { return shots_; }

 private:
  SmokeWatch& watch_;
  ui::Window& main_;
  std::string folder_;
  std::size_t seen_ = 0;
  std::vector<SmokeShot> shots_;
  std::vector<std::string> stuck_;

  // Chooses the procedure from the main window, pictures its window, closes it and waits for its end.
  void openOne(const std::string& name) {
    const int item = main_.feq("?" + name);
    if (!item) {
      shots_.push_back({name, "", 0, {"the main window offers no item for it"}});
      return;
    }
    {
      std::lock_guard lk(watch_.m);
      watch_.ended.erase(name);
    }
    main_.post(ui::Event::Accepted, item);
    bool opened = false;
    int messages = 0;
    SmokeShot* shot = nullptr;
    for (;;) {
      QPointer<QWidget> next;
      std::string failure;
      bool ended = false;
      {
        std::unique_lock lk(watch_.m);
        const bool woke = watch_.cv.wait_for(lk, kSmokeStuck, [&] {
          return watch_.shown.size() > seen_ || watch_.ended.count(name) != 0;
        });
        if (!woke) {
          stuck_.push_back(name);
          noteProblem(name, shot, opened ? "does not close within a minute" : "does not open within a minute");
          return;
        }
        if (watch_.shown.size() > seen_) {
          next = watch_.shown[seen_++];
        } else {
          ended = true;
          failure = watch_.ended[name];
        }
      }
      if (ended) {
        if (!failure.empty()) noteProblem(name, shot, "failed: " + failure);
        if (!opened) noteProblem(name, shot, "ended without opening a window");
        return;
      }
      if (answerMessage(next, name, messages, shot)) continue;
      if (opened) continue;  // a second window of the same procedure: pictured by nobody, closed by it
      // A procedure whose window has another name shows what comes before it (a progress window) and
      // closes that itself: the run waits for the window it pictures.
      if (smokeWindowName(name) != name && name != "CompanyTablesReport") {
        const ui::Window* wanted = ui::shownWindow(smokeWindowName(name));
        std::string title;
        onGuiThread([&] {
          if (next) title = next->windowTitle().toStdString();
        });
        if (!wanted || title != ui::shownTitle(*wanted)) continue;
      }
      opened = true;
      ui::Window* model = ui::shownWindow(smokeWindowName(name));
      settle(model);
      shots_.push_back(capture(next, name));
      shot = &shots_.back();
      noteCutCaptions(model, *shot);
      onGuiThread([next] {
        if (next) next->close();  // as the window's close box does: the procedure decides
      });
    }
  }

  // Every prompt, button, tab, heading or title drawn narrower than its text.
  static void noteCutCaptions(const ui::Window* model, SmokeShot& shot) {
    if (!model) return;
    for (const std::string& cut : ui::cutCaptions(*model)) shot.problems.push_back("caption cut: " + cut);
  }

  void noteProblem(const std::string& name, SmokeShot* shot, const std::string& problem) {
    if (shot) {
      shot->problems.push_back(problem);
    } else {
      shots_.push_back({name, "", 0, {problem}});
    }
  }

  // A message box that came up: pictured, noted and answered with its default button.
  bool answerMessage(const QPointer<QWidget>& w, const std::string& name, int& count, SmokeShot*& shot) {
    bool isMessage = false, expected = false;
    std::string text, png;
    onGuiThread([&] {
      auto* box = qobject_cast<QMessageBox*>(w.data());
      if (!box) return;
      isMessage = true;
      text = (box->windowTitle() + ": " + box->text()).toStdString();
      expected = smokeExpectedQuestion(name, box->windowTitle().toStdString(), count + 1);
      const std::string path = rt::joinPath(folder_, name + "-message-" + std::to_string(++count) + ".png");
      if (box->grab().save(QString::fromStdString(path), "PNG")) png = path;
      if (QPushButton* b = box->defaultButton()) b->click();
      else if (QAbstractButton* e = box->escapeButton()) e->click();
      else box->reject();
    });
    if (!isMessage) return false;
    if (expected) return true;
    std::string problem = "showed a message: " + text;
    if (!png.empty()) problem += " (" + png + ")";
    noteProblem(name, shot, problem);
    if (!shot) shot = &shots_.back();
    return true;
  }

  // Waits until the window's procedure has taken every event posted before now, then until the GUI
  // has drawn what the procedure sent it.
  void settle(ui::Window* model) {
    if (model) {
      model->post(kSmokeMarker);
      const auto deadline = std::chrono::steady_clock::now() + kSmokeStuck;
      while (model->pending() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    onGuiThread([] {});
  }

  // The window's picture, and every list cell with text sampled in it.
  SmokeShot capture(const QPointer<QWidget>& w, const std::string& name) {
    SmokeShot shot;
    shot.window = name;
    onGuiThread([&] {
      QWidget* top = w.data();
      if (!top) {
        shot.problems.push_back("its window went away before it could be pictured");
        return;
      }
      const QImage image = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const std::string path = rt::joinPath(folder_, name + ".png");
      if (image.save(QString::fromStdString(path), "PNG")) shot.png = path;
      else shot.problems.push_back("its picture could not be saved as " + path);
      const qreal ratio = image.devicePixelRatio();
      for (QAbstractItemView* view : top->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* rows = view->model();
        if (!view->isVisible() || !rows) continue;
        int unreadable = 0;
        std::string first;
        for (int r = 0; r < rows->rowCount(); ++r)
          for (int c = 0; c < rows->columnCount(); ++c) {
            const QModelIndex index = rows->index(r, c);
            const QString text = rows->data(index).toString().trimmed();
            if (text.isEmpty()) continue;
            const QRect cell = view->visualRect(index).intersected(view->viewport()->rect());
            if (cell.width() < 4 || cell.height() < 4) continue;  // scrolled away or a hidden column
            const QPoint at = view->viewport()->mapTo(top, cell.topLeft());
            const QRect px = QRect(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio),
                                   static_cast<int>(cell.width() * ratio), static_cast<int>(cell.height() * ratio))
                                 .adjusted(1, 1, -1, -1)
                                 .intersected(image.rect());
            if (px.isEmpty()) continue;
            ++shot.rowsChecked;
            QRgb background = 0;
            if (cellReadable(image, px, background)) continue;
            if (!unreadable++)
              first = "row " + std::to_string(r + 1) + " column " + std::to_string(c + 1) + " (\"" +
                      text.toStdString() + "\", text and background " + hexColour(background) + ")";
          }
        if (unreadable)
          shot.problems.push_back(std::to_string(unreadable) + " list cell(s) cannot be read, the first " + first);
      }
    });
    return shot;
  }
};

// One line per window on out, each problem on err; answers the exit code.
int reportSmoke(const std::vector<SmokeShot>& shots, std::ostream& out, std::ostream& err) {
  int bad = 0;
  for (const SmokeShot& s : shots) {
    out << s.window << ": " << (s.problems.empty() ? "ok" : "FAILED") << ", " << s.rowsChecked << " list cells read"
        << (s.png.empty() ? std::string() : ", " + s.png) << "\n";
    for (const std::string& p : s.problems) err << s.window << ": " << p << "\n";
    if (!s.problems.empty()) ++bad;
  }
  out << (bad ? std::to_string(bad) + " of " + std::to_string(shots.size()) + " windows failed the smoke run\n"
              : "Every window opened and reads well (" + std::to_string(shots.size()) + " windows)\n");
  out.flush();
  err.flush();
  return bad ? 1 : 0;
}

}  // namespace

int runSmoke(int argc, char** argv, const Options& options, std::ostream& out, std::ostream& err,
             std::vector<SmokeShot>* shotsOut) {
  std::error_code ec;
  std::filesystem::create_directories(options.smoke, ec);
  if (!std::filesystem::is_directory(options.smoke, ec)) {
    err << "The folder \"" << options.smoke << "\" for the pictures cannot be made\n";
    return 1;
  }
  std::unique_ptr<QApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    err << "The smoke run cannot start: Qt was already started without windows in this program\n";
    return 1;
  }
  SmokeWatch watch;
  qApp->installEventFilter(&watch);
  std::unique_ptr<SmokeRun> run;
  std::thread runner;
  MainWindowHooks hooks;
  hooks.opened = [&](ui::Window& w) {
    run = std::make_unique<SmokeRun>(watch, w, options.smoke);
    runner = std::thread([&run, &w, &out, &err] {
      run->run();
      if (run->allEnded()) {
        w.post(ui::Event::CloseWindow);
        return;
      }
      // A procedure that never ended keeps the program from closing: report and end here.
      reportSmoke(run->shots(), out, err);
      std::fflush(nullptr);
      std::_Exit(1);
    });
  };
  hooks.ended = [&watch](const std::string& name, const std::string& failure) { watch.procedureEnded(name, failure); };
  std::string failure;
  ui::runQt(argc, argv, [&] {
    try {
      runMainWindow(hooks);
    } catch (const std::exception& e) {
      failure = e.what();
    }
  });
  if (runner.joinable()) runner.join();
  qApp->removeEventFilter(&watch);

  std::vector<SmokeShot> shots = run ? std::move(run->shots()) : std::vector<SmokeShot>{};
  if (!failure.empty()) shots.push_back({"Main", "", 0, {"the main window stopped: " + failure}});
  if (!run) shots.push_back({"Main", "", 0, {"the main window did not open"}});
  const int rc = reportSmoke(shots, out, err);
  if (shotsOut) *shotsOut = std::move(shots);
  return rc;
}

}  // namespace host
