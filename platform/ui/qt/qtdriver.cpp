// The Qt driver. The model stays on the procedure threads; the GUI thread holds widgets built from
// snapshots of the model sent with opened() and changed(), and hands the user's input back as events
// (with the new screen text or selection) through Window::post.
#include "platform/ui/qtdriver.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <atomic>
#include <map>
#include <memory>

#include "platform/rt/datetime.h"
#include "platform/rt/strings.h"
#include "platform/ui/driver.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

QString q(std::string_view cp1252) { return QString::fromStdString(rt::toUtf8(cp1252)); }
std::string m(const QString& s) { return rt::fromUtf8(s.toStdString()); }
QString qAmp(std::string_view s) { return q(s); }  // "&" marks the access key in Qt too

// What the GUI needs of one control, copied on the window's thread.
struct ControlSnap {
  Control c;  // rows and use variables are dropped from the copy
  bool visible = true, enabled = true;
  std::vector<std::string> itemTexts;                 // drop lists
  std::vector<std::vector<std::string>> cells;        // lists: formatted cells
  long rx = 0, ry = 0, rw = 0, rh = 0;                // pixels
};
struct WindowSnap {
  std::string caption;
  long w = 0, h = 0;
  std::vector<ControlSnap> controls;
  int focus = 0;
};

ControlSnap snapControl(const Window& w, int feq) {
  ControlSnap s;
  const Control& c = *w.control(feq);
  s.c = c;
  s.c.var = Binding();
  s.c.rows.reset();
  s.visible = w.visible(feq);
  s.enabled = w.enabled(feq);
  if (c.kind == Kind::DropList || c.kind == Kind::DropCombo || c.kind == Kind::Combo)
    for (long r = 1; r <= c.rowCount(); ++r) s.itemTexts.push_back(c.itemText(r));
  if (c.kind == Kind::List) {
    int cols = std::max<int>(1, static_cast<int>(c.format.columns.size()));
    for (long r = 1; r <= c.rowCount(); ++r) {
      std::vector<std::string> row;
      for (int col = 1; col <= cols; ++col) row.push_back(c.cellText(r, col));
      s.cells.push_back(std::move(row));
    }
  }
  s.rx = w.toPixelsX(c.x);
  s.ry = w.toPixelsY(c.y);
  s.rw = w.toPixelsX(c.width);
  s.rh = w.toPixelsY(c.height);
  return s;
}

WindowSnap snapWindow(const Window& w) {
  WindowSnap s;
  s.caption = w.caption;
  s.w = w.toPixelsX(w.width);
  s.h = w.toPixelsY(w.height);
  for (int i = 1; i <= w.count(); ++i) s.controls.push_back(snapControl(w, i));
  s.focus = w.focus();
  return s;
}

class TopWidget;

struct QtWin {
  Window* model = nullptr;
  TopWidget* top = nullptr;
  std::map<int, QWidget*> widgets;
  std::map<int, ControlSnap> snaps;
  bool updating = false;  // set while the GUI applies a snapshot: no events back
};

class TopWidget : public QWidget {
 public:
  explicit TopWidget(Window* model) : model_(model) {}

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the procedure decides: it may refuse
    model_->post(Event::CloseWindow);
  }

 private:
  Window* model_;
};

// Lives on the GUI thread; every widget operation happens in its slots.
class Gui : public QObject {
 public:
  std::map<const Window*, QtWin> wins;

  template <class Fn>
  void call(Fn fn) {  // runs fn on the GUI thread and waits for it
    if (QThread::currentThread() == thread()) {
      fn();
      return;
    }
    QMetaObject::invokeMethod(this, fn, Qt::BlockingQueuedConnection);
  }
  template <class Fn>
  void send(Fn fn) {  // runs fn on the GUI thread later, in order
    QMetaObject::invokeMethod(this, fn, Qt::QueuedConnection);
  }

  void open(Window* w, const WindowSnap& s) {
    QtWin& win = wins[w];
    win.model = w;
    win.top = new TopWidget(w);
    win.top->setWindowTitle(q(s.caption));
    win.top->resize(static_cast<int>(std::max(s.w, 40L)), static_cast<int>(std::max(s.h, 30L)));
    for (const auto& cs : s.controls) {
      QWidget* widget = make(win, cs);
      if (!widget) continue;
      win.widgets[cs.c.feq] = widget;
      widget->setGeometry(static_cast<int>(cs.rx), static_cast<int>(cs.ry), static_cast<int>(std::max(cs.rw, 8L)),
                          static_cast<int>(std::max(cs.rh, 8L)));
      apply(win, cs);
    }
    win.top->show();
    if (auto it = win.widgets.find(s.focus); it != win.widgets.end()) it->second->setFocus();
  }

  void close(const Window* w) {
    auto it = wins.find(w);
    if (it == wins.end()) return;
    it->second.updating = true;
    for (auto& [feq, widget] : it->second.widgets) widget->blockSignals(true);  // no events from the teardown
    delete it->second.top;
    wins.erase(it);
  }

  void change(const Window* w, int feq, const WindowSnap& s, const ControlSnap& cs) {
    auto it = wins.find(w);
    if (it == wins.end()) return;
    QtWin& win = it->second;
    if (feq == 0) {
      win.top->setWindowTitle(q(s.caption));
      return;
    }
    apply(win, cs);
    // hide/disable and tab changes reach children: refresh their visibility too
    for (const auto& other : s.controls)
      if (auto wi = win.widgets.find(other.c.feq); wi != win.widgets.end()) {
        wi->second->setVisible(other.visible);
        wi->second->setEnabled(other.enabled);
      }
  }

  QWidget* make(QtWin& win, const ControlSnap& cs) {
    Window* model = win.model;
    QWidget* parent = win.top;
    const int feq = cs.c.feq;
    QtWin* pw = &win;
    auto post = [model](EventRecord e) { model->post(std::move(e)); };
    switch (cs.c.kind) {
      case Kind::Entry: case Kind::Spin: {
        auto* e = new QLineEdit(parent);
        QObject::connect(e, &QLineEdit::editingFinished, e, [=] {
          if (pw->updating) return;
          EventRecord r;
          r.event = Event::Accepted;
          r.control = feq;
          r.setsScreen = true;
          r.screen = m(e->text());
          post(std::move(r));
        });
        return e;
      }
      case Kind::Text: {
        auto* e = new QPlainTextEdit(parent);
        return e;
      }
      case Kind::Prompt: case Kind::String: case Kind::Image:
        return new QLabel(parent);
      case Kind::Button: case Kind::Item: {
        auto* b = new QPushButton(parent);
        QObject::connect(b, &QPushButton::clicked, b, [=] { post({Event::Accepted, feq, 0, {}, 0, false, {}, -1}); });
        return b;
      }
      case Kind::Check: {
        auto* b = new QCheckBox(parent);
        QObject::connect(b, &QCheckBox::clicked, b, [=](bool on) {
          EventRecord r{Event::Accepted, feq, 0, {}, 0, true, on ? "1" : "0", -1};
          post(std::move(r));
        });
        return b;
      }
      case Kind::Option: case Kind::Group:
        return new QGroupBox(parent);
      case Kind::Radio: {
        auto* b = new QRadioButton(parent);
        b->setAutoExclusive(false);  // the option's value decides which is checked
        int option = cs.c.parent;
        long index = cs.c.props.count("index") ? std::stol(cs.c.prop("index")) : 0;
        QObject::connect(b, &QRadioButton::clicked, b, [=] {
          EventRecord r{Event::Accepted, option, 0, {}, 0, false, {}, index};
          post(std::move(r));
        });
        return b;
      }
      case Kind::List: {
        auto* t = new QTreeWidget(parent);
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        QObject::connect(t, &QTreeWidget::currentItemChanged, t, [=](QTreeWidgetItem* cur, QTreeWidgetItem*) {
          if (pw->updating || !cur) return;
          long row = t->indexOfTopLevelItem(cur) + 1;
          post({Event::NewSelection, feq, 0, {}, 0, false, {}, row});
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [=](QTreeWidgetItem* it, int) {
          long row = t->indexOfTopLevelItem(it) + 1;
          post({Event::Accepted, feq, Key::MouseLeft2, {}, 0, false, {}, row});
        });
        QObject::connect(t->header(), &QHeaderView::sectionClicked, t, [=](int col) {
          post({Event::HeaderPressed, feq, Key::MouseLeft, {}, col + 1, false, {}, -1});
        });
        return t;
      }
      case Kind::DropList: case Kind::DropCombo: case Kind::Combo: {
        auto* b = new QComboBox(parent);
        b->setEditable(cs.c.kind != Kind::DropList);
        QObject::connect(b, QOverload<int>::of(&QComboBox::activated), b, [=](int index) {
          if (pw->updating) return;
          post({Event::NewSelection, feq, 0, {}, 0, false, {}, index + 1});
          post({Event::Accepted, feq, 0, {}, 0, false, {}, index + 1});
        });
        return b;
      }
      case Kind::Sheet: {
        auto* tb = new QTabBar(parent);
        QObject::connect(tb, &QTabBar::currentChanged, tb, [=](int index) {
          if (pw->updating || index < 0) return;
          post({Event::NewSelection, feq, 0, {}, 0, false, {}, index + 1});
        });
        return tb;
      }
      case Kind::Progress:
        return new QProgressBar(parent);
      case Kind::Box: case Kind::Panel: case Kind::Region: case Kind::Line: case Kind::Ellipse: {
        auto* f = new QFrame(parent);
        if (cs.c.kind == Kind::Box || cs.c.kind == Kind::Panel) f->setFrameShape(QFrame::Box);
        if (cs.c.kind == Kind::Line) f->setFrameShape(QFrame::HLine);
        return f;
      }
      default:
        return nullptr;  // tabs are pages of their sheet's bar; menus and toolbars are not drawn here
    }
  }

  void apply(QtWin& win, const ControlSnap& cs) {
    win.snaps[cs.c.feq] = cs;
    auto it = win.widgets.find(cs.c.feq);
    if (it == win.widgets.end()) {
      if (cs.c.kind == Kind::Tab) refreshSheet(win, cs.c.parent);
      return;
    }
    QWidget* w = it->second;
    win.updating = true;
    const Control& c = cs.c;
    w->setVisible(cs.visible);
    w->setEnabled(cs.enabled);
    if (!c.tip.empty()) w->setToolTip(q(c.tip));
    if (!c.font.name.empty() || c.font.size > 0) {
      QFont f = w->font();
      if (!c.font.name.empty()) f.setFamily(q(c.font.name));
      if (c.font.size > 0) f.setPointSize(c.font.size);
      f.setBold(c.font.style >= FontStyle::Bold && c.font.style < 0x1000);
      w->setFont(f);
    }
    if (auto* e = dynamic_cast<QLineEdit*>(w)) {
      if (e->text() != q(c.screen)) e->setText(q(c.screen));
      e->setReadOnly(c.readOnly);
      e->setEchoMode(c.password ? QLineEdit::Password : QLineEdit::Normal);
    } else if (auto* t = dynamic_cast<QPlainTextEdit*>(w)) {
      if (t->toPlainText() != q(c.screen)) t->setPlainText(q(c.screen));
      t->setReadOnly(c.readOnly);
    } else if (auto* l = dynamic_cast<QLabel*>(w)) {
      l->setText(c.kind == Kind::Image ? QString() : q(stripAmpersand(c.text)));
      if (c.kind == Kind::Image && !c.text.empty()) l->setPixmap(QPixmap(q(c.text)));
    } else if (auto* b = dynamic_cast<QCheckBox*>(w)) {
      b->setText(qAmp(c.text));
      b->setChecked(c.screen == "1");
    } else if (auto* r = dynamic_cast<QRadioButton*>(w)) {
      r->setText(qAmp(c.text));
      auto opt = win.snaps.find(c.parent);
      long index = c.props.count("index") ? std::stol(c.prop("index")) : 0;
      r->setChecked(opt != win.snaps.end() && opt->second.c.selected == index);
    } else if (auto* p = dynamic_cast<QPushButton*>(w)) {
      p->setText(qAmp(c.text));
      p->setDefault(c.isDefault);
      if (!c.icon.empty()) p->setIcon(QIcon(q(c.icon)));
    } else if (auto* g = dynamic_cast<QGroupBox*>(w)) {
      g->setTitle(q(stripAmpersand(c.text)));
      for (const auto& [feq, snap] : win.snaps)  // an option's radios follow its value
        if (snap.c.parent == c.feq && snap.c.kind == Kind::Radio) {
          auto rw = win.widgets.find(feq);
          long index = snap.c.props.count("index") ? std::stol(snap.c.prop("index")) : 0;
          if (rw != win.widgets.end())
            if (auto* r2 = dynamic_cast<QRadioButton*>(rw->second)) r2->setChecked(c.selected == index);
        }
    } else if (auto* t = dynamic_cast<QTreeWidget*>(w)) {
      QStringList headers;
      for (const auto& col : c.format.columns) headers << q(col.header);
      if (headers.isEmpty()) headers << QString();
      t->setHeaderLabels(headers);
      t->clear();
      QList<QTreeWidgetItem*> items;
      for (const auto& row : cs.cells) {
        QStringList texts;
        for (const auto& cell : row) texts << q(rt::clip(cell));
        items << new QTreeWidgetItem(texts);
      }
      t->addTopLevelItems(items);
      for (int i = 0; i < static_cast<int>(c.format.columns.size()); ++i)
        t->setColumnWidth(i, static_cast<int>(win.model ? c.format.columns[static_cast<std::size_t>(i)].width * 3 / 2 : 60));
      if (c.selected > 0 && c.selected <= t->topLevelItemCount()) t->setCurrentItem(t->topLevelItem(static_cast<int>(c.selected - 1)));
    } else if (auto* cb = dynamic_cast<QComboBox*>(w)) {
      cb->clear();
      for (const auto& it2 : cs.itemTexts) cb->addItem(q(it2));
      cb->setCurrentIndex(static_cast<int>(c.selected) - 1);
      if (cb->isEditable()) cb->setEditText(q(c.screen));
    } else if (dynamic_cast<QTabBar*>(w)) {
      win.updating = false;
      refreshSheet(win, c.feq);
      win.updating = true;
    } else if (auto* pb = dynamic_cast<QProgressBar*>(w)) {
      pb->setRange(static_cast<int>(c.rangeLow), static_cast<int>(c.rangeHigh));
      pb->setValue(static_cast<int>(c.progress));
    }
    win.updating = false;
  }

  void refreshSheet(QtWin& win, int sheetFeq) {
    auto it = win.widgets.find(sheetFeq);
    auto sn = win.snaps.find(sheetFeq);
    if (it == win.widgets.end() || sn == win.snaps.end()) return;
    auto* tb = dynamic_cast<QTabBar*>(it->second);
    if (!tb) return;
    win.updating = true;
    while (tb->count()) tb->removeTab(0);
    for (const auto& [feq, snap] : win.snaps)
      if (snap.c.parent == sheetFeq && snap.c.kind == Kind::Tab) tb->addTab(qAmp(snap.c.text));
    tb->setCurrentIndex(static_cast<int>(std::max(1L, sn->second.c.selected)) - 1);
    win.updating = false;
  }
};

long fromQDate(const QDate& d) { return rt::date(d.month(), d.day(), d.year()); }

class QtDriver : public Driver {
 public:
  explicit QtDriver(Gui* gui) : gui_(gui) {}
  std::string name() const override { return "qt"; }

  void opened(Window& w) override {
    numberRadios(w);
    WindowSnap s = snapWindow(w);
    Window* p = &w;
    gui_->send([g = gui_, p, s] { g->open(p, s); });
  }
  void closed(Window& w) override {
    // Synchronous: once closed() returns no widget refers to the model any more, so the window may be
    // destroyed at once.
    const Window* p = &w;
    gui_->call([g = gui_, p] { g->close(p); });
  }
  void changed(Window& w, int feq) override {
    WindowSnap s;
    s.caption = w.caption;
    for (int i = 1; i <= w.count(); ++i) {  // visibility of all, the changed control in full
      ControlSnap cs;
      cs.c.feq = i;
      cs.visible = w.visible(i);
      cs.enabled = w.enabled(i);
      s.controls.push_back(std::move(cs));
    }
    ControlSnap one = feq ? snapControl(w, feq) : ControlSnap{};
    const Window* p = &w;
    gui_->send([g = gui_, p, feq, s, one] { g->change(p, feq, s, one); });
  }
  void waitInput(Window& w) override {
    long period = w.timer > 0 ? w.timer * 10 : 200;
    if (!w.waitEvent(period) && w.timer > 0) w.post(Event::Timer);
  }

  int message(const MessageRequest& r) override {
    int answer = 0;
    gui_->call([&] {
      QMessageBox box;
      box.setWindowTitle(q(r.caption));
      box.setText(q(r.shownText()));
      if (r.icon == Icon::Question) box.setIcon(QMessageBox::Question);
      else if (r.icon == Icon::Exclamation) box.setIcon(QMessageBox::Warning);
      else if (r.icon == Icon::Information) box.setIcon(QMessageBox::Information);
      else if (r.icon == Icon::Hand) box.setIcon(QMessageBox::Critical);
      std::vector<QAbstractButton*> buttons;
      for (const auto& label : r.labels) buttons.push_back(box.addButton(qAmp(label), QMessageBox::ActionRole));
      if (!buttons.empty()) box.setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<std::size_t>(r.defaultIndex)]));
      box.exec();
      for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) answer = static_cast<int>(i) + 1;
    });
    return answer;
  }

  bool fileDialog(const FileDialogRequest& r, std::string& answer) override {
    bool ok = false;
    gui_->call([&] {
      QStringList filters;
      for (const auto& [label, pattern] : r.filterList())
        filters << q(label) + " (" + q(pattern).replace(';', ' ') + ")";
      QString filter = filters.join(";;");
      if (r.flags & FileFlag::Directory) {
        QString d = QFileDialog::getExistingDirectory(nullptr, q(r.title), q(r.file));
        ok = !d.isEmpty();
        if (ok) answer = m(d);
      } else if (r.flags & FileFlag::Multi) {
        QStringList files = QFileDialog::getOpenFileNames(nullptr, q(r.title), q(r.file), filter);
        ok = !files.isEmpty();
        if (ok) {
          QFileInfo first(files.front());
          std::string out = m(first.absolutePath());
          for (const auto& f : files) out += "|" + m(QFileInfo(f).fileName());
          answer = out;
        }
      } else {
        QString f = (r.flags & FileFlag::Save) ? QFileDialog::getSaveFileName(nullptr, q(r.title), q(r.file), filter)
                                               : QFileDialog::getOpenFileName(nullptr, q(r.title), q(r.file), filter);
        ok = !f.isEmpty();
        if (ok) answer = m(f);
      }
    });
    return ok;
  }

  bool colorDialog(std::string_view title, long& colour) override {
    bool ok = false;
    gui_->call([&] {
      QColor initial = colour >= 0 ? QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) : QColor(Qt::black);
      QColor c = QColorDialog::getColor(initial, nullptr, q(title));
      ok = c.isValid();
      if (ok) colour = c.red() | (c.green() << 8) | (static_cast<long>(c.blue()) << 16);
    });
    return ok;
  }

  bool fontDialog(std::string_view title, FontChoice& font) override {
    bool ok = false;
    gui_->call([&] {
      QFont initial(q(font.name), font.size > 0 ? font.size : 9);
      QFont f = QFontDialog::getFont(&ok, initial, nullptr, q(title));
      if (ok) {
        font.name = m(f.family());
        font.size = f.pointSize();
        font.style = (f.bold() ? FontStyle::Bold : FontStyle::Regular) | (f.italic() ? FontStyle::Italic : 0) |
                     (f.underline() ? FontStyle::Underline : 0) | (f.strikeOut() ? FontStyle::Strikeout : 0);
      }
    });
    return ok;
  }

  int popup(const std::vector<PopupItem>& items, int, int) override {
    int chosen = 0;
    gui_->call([&] {
      QMenu root;
      std::vector<QMenu*> stack{&root};
      std::map<QAction*, int> numbers;
      for (const auto& it : items) {
        while (static_cast<int>(stack.size()) > it.depth + 1) stack.pop_back();
        QMenu* menu = stack.back();
        if (it.separator) {
          menu->addSeparator();
        } else if (it.submenu) {
          stack.push_back(menu->addMenu(qAmp(it.text)));
        } else {
          QAction* a = menu->addAction(qAmp(it.text));
          a->setEnabled(!it.greyed);
          if (it.checked) {
            a->setCheckable(true);
            a->setChecked(true);
          }
          if (!it.icon.empty()) a->setIcon(QIcon(q(it.icon)));
          numbers[a] = it.number;
        }
      }
      QAction* a = root.exec(QCursor::pos());
      if (a && numbers.count(a)) chosen = numbers[a];
    });
    return chosen;
  }

  long selectDate(long initial, std::string_view title) override {
    long out = 0;
    gui_->call([&] {
      QDialog d;
      d.setWindowTitle(q(title));
      auto* cal = new QCalendarWidget(&d);
      if (initial > 0) cal->setSelectedDate(QDate(rt::year(initial), rt::month(initial), rt::day(initial)));
      auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
      QObject::connect(buttons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
      QObject::connect(buttons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
      auto* lay = new QVBoxLayout(&d);
      lay->addWidget(cal);
      lay->addWidget(buttons);
      if (d.exec() == QDialog::Accepted) out = fromQDate(cal->selectedDate());
    });
    return out;
  }

  bool calculator(std::string& result, std::string_view title, std::string_view initial) override {
    bool ok = false;
    gui_->call([&] {
      QString s = QInputDialog::getText(nullptr, q(title), q("Result:"), QLineEdit::Normal, q(initial), &ok);
      if (ok) result = m(s);
    });
    return ok;
  }

  void beep(int) override {
    gui_->send([] { QApplication::beep(); });
  }

  Gui* gui() { return gui_; }

 private:
  Gui* gui_;

  // Radios learn their position in the option so the GUI can hand back the choice.
  static void numberRadios(Window& w) {
    for (int i = 1; i <= w.count(); ++i) {
      Control& c = w[i];
      if (c.kind != Kind::Option) continue;
      long index = 0;
      for (int ch : c.children)
        if (w[ch].kind == Kind::Radio) w[ch].setProp("index", std::to_string(++index));
    }
  }
};

std::atomic<QtDriver*> gQt{nullptr};

}  // namespace

int runQt(int argc, char** argv, const std::function<void()>& procedure) {
  std::unique_ptr<QApplication> own;
  if (!QApplication::instance()) own = std::make_unique<QApplication>(argc, argv);
  Gui gui;
  auto drv = std::make_shared<QtDriver>(&gui);
  gQt = drv.get();
  auto previous = setDriver(drv);
  int thread = start([&] {
    procedure();
    QMetaObject::invokeMethod(&gui, [] { QApplication::quit(); }, Qt::QueuedConnection);
  }, "qt procedure");
  int rc = QApplication::exec();
  join(thread);
  gQt = nullptr;
  setDriver(previous);
  return rc;
}

bool saveWindowPng(const Window& w, const std::string& path) {
  QtDriver* d = gQt;
  if (!d) return false;
  bool ok = false;
  d->gui()->call([&] {
    auto it = d->gui()->wins.find(&w);
    if (it == d->gui()->wins.end()) return;
    ok = it->second.top->grab().save(QString::fromStdString(path), "PNG");
  });
  return ok;
}

}  // namespace ui
