// The Qt driver. The model stays on the procedure threads; the GUI thread holds widgets built from
// snapshots of the model sent with opened() and changed(), and hands the user's input back as events
// (with the new screen text or selection) through Window::post.
#include "platform/ui/qtdriver.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <cstdlib>
#include <QWheelEvent>
#include <QWindow>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDropEvent>
#include <QStatusBar>
#include <QMimeData>
#include <QUrl>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetricsF>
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
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <atomic>
#include <map>
#include <cmath>
#include <set>
#include <memory>
#include <sstream>

#include "platform/qtapp/application.h"
#include "platform/rt/datetime.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/ui/driver.h"
#include "platform/ui/headless.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace ui {

namespace {

QString q(std::string_view cp1252) { return QString::fromStdString(rt::toUtf8(cp1252)); }
std::string m(const QString& s) { return rt::fromUtf8(s.toStdString()); }
QString qAmp(std::string_view s) { return q(s); }  // "&" marks the access key in Qt too

// An event of a person's input, for Window::input.
EventRecord rec(int event, int control = 0, int key = 0, std::string data = {}, int column = 0, long row = -1) {
  EventRecord e;
  e.event = event;
  e.control = control;
  e.keyCode = key;
  e.data = std::move(data);
  e.column = column;
  e.row = row;
  return e;
}
EventRecord withScreen(EventRecord e, std::string screen) {
  e.setsScreen = true;
  e.screen = std::move(screen);
  return e;
}
// Text being typed into a control, not yet accepted (Event::Typed).
EventRecord typedRec(int control, const QString& text) {
  EventRecord e = rec(Event::Typed, control);
  e.screen = m(text);
  return e;
}

// What the GUI needs of one control, copied on the window's thread.
struct ControlSnap {
  Control c;  // rows and use variables are dropped from the copy
  bool visible = true, enabled = true;
  std::vector<std::string> itemTexts;                 // drop lists
  std::vector<std::vector<std::string>> cells;        // lists: formatted cells
  std::vector<std::vector<CellColours>> colours;      // lists: colours per cell
  std::vector<std::vector<std::string>> icons;        // lists: icon name per cell (blank = none)
  std::vector<std::vector<std::string>> tips;         // lists: tool tip per cell (columns with a tip field)
  std::vector<std::vector<int>> styles;               // lists: row style per cell (columns with a style field)
  int treeColumn = 0;                                 // lists: the tree column (from 1; 0 = no tree)
  std::vector<int> treeLevels, treeStates;            // lists: each row's tree level and state (Control::treeState)
  int lines = 1;                                      // prompts, strings: the lines of text the height holds
  std::vector<int> columnWidths;                      // lists: pixels
  long rowPx = 0, headerPx = 0;                       // lists: a row's and the header's height in pixels
  long rx = 0, ry = 0, rw = 0, rh = 0;                // pixels
  bool operator==(const ControlSnap&) const = delete;
};
struct WindowSnap {
  long charWidth = 0;  // pixels of an average character of the window's font (the dialog units' base)
  long lineHeight = 0;  // pixels of 8 vertical dialog units (their base)
  std::string caption, name;
  long w = 0, h = 0;
  Font font;
  std::set<int> alerts;
  std::vector<ControlSnap> controls;
  std::vector<std::pair<bool, bool>> states;  // changes: visible and enabled of every control, by number - 1
  int focus = 0;
  long focusMoves = 0;
  std::string icon;
  bool modal = false, centred = false, resizable = false, maximized = false;
  const Window* over = nullptr;  // the window of its thread it was opened over (Window::over)
  const Window* owner = nullptr;  // the window it belongs to (Window::owner)
  long x = 0, y = 0;
  std::vector<long> statusPx;            // the status bar's zones: widths in pixels (-1 the rest)
  std::vector<std::string> statusTexts;  // and their texts
};

void snapStatus(const Window& w, WindowSnap& s) {
  for (long z : w.statusWidths) s.statusPx.push_back(z > 0 ? w.toPixelsX(z) : -1);
  s.statusTexts = w.statusTexts;
  s.statusTexts.resize(s.statusPx.size());
}

// What a row dragged from a list carries: its drag id.
const char* const kDragMime = "application/x-cvn-drag-id";

ControlSnap snapControl(const Window& w, int feq) {
  ControlSnap s;
  const Control& c = *w.control(feq);
  s.c = c;
  if (c.kind == Kind::String && c.var) {   // a string bound to a variable shows the variable: data, "&" as is
    s.c.text = c.screen;
    s.c.dataText = true;
  }
  s.c.var = Binding();
  s.c.rows.reset();
  s.visible = w.visible(feq);
  s.enabled = w.enabled(feq);
  if (c.kind == Kind::DropList || c.kind == Kind::DropCombo || c.kind == Kind::Combo)
    for (long r = 1; r <= c.rowCount(); ++r) s.itemTexts.push_back(c.itemText(r));
  if (c.kind == Kind::List) {
    int cols = std::max<int>(1, static_cast<int>(c.format.columns.size()));
    const long n = c.rowCount();
    s.cells.reserve(static_cast<std::size_t>(n));
    const bool anyTip = std::any_of(c.format.columns.begin(), c.format.columns.end(),
                                    [](const ListColumn& l) { return l.tip && l.tipField > 0; });
    bool anyIcon = std::any_of(c.format.columns.begin(), c.format.columns.end(), [](const ListColumn& l) { return l.icon; }) ||
                   !c.cellIcons.empty();
    for (std::size_t i = 0; i < c.format.columns.size() && s.treeColumn == 0; ++i)
      if (c.format.columns[i].tree) s.treeColumn = static_cast<int>(i) + 1;
    const bool anyStyle = std::any_of(c.format.columns.begin(), c.format.columns.end(), [](const ListColumn& l) { return l.style; });
    for (long r = 1; r <= n; ++r) {
      std::vector<std::string> row;
      std::vector<CellColours> colours;
      std::vector<std::string> icons;
      row.reserve(static_cast<std::size_t>(cols));
      for (int col = 1; col <= cols; ++col) {
        row.push_back(c.shownCell(r, col));
        colours.push_back(c.cellColour(r, col));
        if (anyIcon) {
          int icon = c.cellIcon(r, col);
          icons.push_back(icon > 0 && icon <= static_cast<int>(c.iconList.size()) ? c.iconList[static_cast<std::size_t>(icon - 1)]
                                                                                    : std::string());
        }
      }
      if (s.treeColumn > 0) {
        s.treeLevels.push_back(std::abs(c.treeLevel(r)));
        s.treeStates.push_back(c.treeState(r));
      }
      if (anyStyle) {
        std::vector<int> styles;
        for (int col = 1; col <= cols; ++col) styles.push_back(c.cellStyle(r, col));
        s.styles.push_back(std::move(styles));
      }
      if (anyTip && c.rows) {
        std::vector<std::string> tips;
        for (const auto& col : c.format.columns) tips.push_back(col.tip && col.tipField > 0 ? c.rows->cell(r, col.tipField) : std::string());
        s.tips.push_back(std::move(tips));
      }
      s.cells.push_back(std::move(row));
      s.colours.push_back(std::move(colours));
      if (anyIcon) s.icons.push_back(std::move(icons));
    }
    for (const auto& col : c.format.columns) s.columnWidths.push_back(static_cast<int>(w.toPixelsX(col.width)));
    s.rowPx = w.rowPixels(feq);
    s.headerPx = w.headerPixels(feq);
  }
  s.lines = w.textLines(feq);
  s.rx = w.toPixelsX(c.x);
  s.ry = w.toPixelsY(c.y);
  s.rw = w.toPixelsX(c.width);
  s.rh = w.toPixelsY(c.height);
  return s;
}

WindowSnap snapWindow(const Window& w) {
  WindowSnap s;
  s.caption = w.title();
  s.name = w.name();
  s.font = w.font;
  s.alerts = w.alerts;
  s.charWidth = w.toPixelsX(4);
  s.lineHeight = w.toPixelsY(8);
  s.w = w.toPixelsX(w.width);
  s.h = w.toPixelsY(w.height);
  for (int i = 1; i <= w.count(); ++i) s.controls.push_back(snapControl(w, i));
  s.focus = w.focus();
  s.focusMoves = w.focusMoves();
  s.icon = w.icon;
  s.modal = w.modal;
  s.centred = w.centred;
  s.resizable = w.resizable;
  s.maximized = w.maximized;
  s.over = w.over();
  s.owner = w.owner();
  s.x = w.toPixelsX(w.x);
  s.y = w.toPixelsY(w.y);
  snapStatus(w, s);
  return s;
}

// Colours as the runtime holds them (0x00BBGGRR; 0x80000000 + n a system colour; -1 none).
QColor qColour(long c) {
  if (c == -1) return {};
  if (c & 0x80000000L) {
    const QPalette p = QApplication::palette();
    switch (c & 0xFF) {
      case 5: return p.color(QPalette::Base);
      case 8: return p.color(QPalette::Text);
      case 13: return p.color(QPalette::Highlight);
      case 14: return p.color(QPalette::HighlightedText);
      case 15: return p.color(QPalette::Button).darker(104);  // button face: a stripe must show on white
      case 18: return p.color(QPalette::ButtonText);
      default: return p.color(QPalette::Window);
    }
  }
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Key codes of the runtime from a Qt key event (0 when the key has none).
int keyCode(const QKeyEvent* e) {
  int k = e->key(), code = 0;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) code = Key::F1 + (k - Qt::Key_F1);
  else if (k >= Qt::Key_A && k <= Qt::Key_Z) code = 'A' + (k - Qt::Key_A);
  else if (k >= Qt::Key_0 && k <= Qt::Key_9) code = '0' + (k - Qt::Key_0);
  else switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: code = Key::Enter; break;
    case Qt::Key_Escape: code = Key::Esc; break;
    case Qt::Key_Tab: code = Key::Tab; break;
    case Qt::Key_Backtab: code = Key::Tab; break;
    case Qt::Key_Backspace: code = Key::Backspace; break;
    case Qt::Key_Space: code = Key::Space; break;
    case Qt::Key_PageUp: code = Key::PgUp; break;
    case Qt::Key_PageDown: code = Key::PgDn; break;
    case Qt::Key_Home: code = Key::Home; break;
    case Qt::Key_End: code = Key::End; break;
    case Qt::Key_Left: code = Key::Left; break;
    case Qt::Key_Up: code = Key::Up; break;
    case Qt::Key_Right: code = Key::Right; break;
    case Qt::Key_Down: code = Key::Down; break;
    case Qt::Key_Insert: code = Key::Insert; break;
    case Qt::Key_Delete: code = Key::Delete; break;
    case Qt::Key_Apostrophe: code = 222; break;
    default: return 0;
  }
  Qt::KeyboardModifiers mods = e->modifiers();
  if ((mods & Qt::ShiftModifier) || k == Qt::Key_Backtab) code += Key::Shift;
  if (mods & Qt::ControlModifier) code += Key::Ctrl;
  if (mods & Qt::AltModifier) code += Key::Alt;
  return code;
}

// Built-in icons ("~checkon.ico" ...) drawn here; other names are files.
// The drawn icons that show only the first letter of their name (no picture of their own).
std::set<std::string>& letterTileIcons() {
  static std::set<std::string> tiles;
  return tiles;
}

QIcon iconFor(const std::string& name) {
  static std::map<std::string, QIcon> cache;
  if (name.empty()) return {};
  std::string key = rt::lower(name);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  QIcon icon;
  if (key[0] == '~') {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    if (key.find("checkon") != std::string::npos || key.find("checkoff") != std::string::npos) {
      p.setPen(QPen(QColor(60, 60, 60), 1));
      p.setBrush(Qt::white);
      p.drawRect(2, 2, 11, 11);
      if (key.find("checkon") != std::string::npos) {
        p.setPen(QPen(QColor(0, 110, 0), 2));
        p.drawLine(4, 8, 7, 11);
        p.drawLine(7, 11, 12, 4);
      }
    } else if (key.find("bell") != std::string::npos) {
      p.setPen(QColor(150, 110, 0));
      p.setBrush(QColor(240, 200, 40));
      p.drawEllipse(3, 2, 10, 11);
      p.drawEllipse(6, 12, 4, 3);
    } else if (key.find("cross") != std::string::npos) {
      p.setPen(QPen(QColor(200, 0, 0), 2));
      p.drawLine(3, 3, 12, 12);
      p.drawLine(12, 3, 3, 12);
    } else if (key.find("move") != std::string::npos) {  // move to the first/previous/next/last row
      const bool up = key.find("up") != std::string::npos || key.find("bg") != std::string::npos;
      const bool bar = key.find("bg") != std::string::npos || key.find("end") != std::string::npos;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 70, 140));
      QPolygon tri;
      if (up) tri << QPoint(8, 3) << QPoint(14, 11) << QPoint(2, 11);
      else tri << QPoint(8, 13) << QPoint(14, 5) << QPoint(2, 5);
      p.drawPolygon(tri);
      if (bar) p.drawRect(2, up ? 1 : 13, 12, 2);
    } else if (key.find("drop") != std::string::npos) {  // the drop cursor: the arrow over a page
      p.setPen(QColor(80, 80, 80));
      p.setBrush(QColor(250, 250, 250));
      p.drawRect(6, 8, 9, 7);
      p.setPen(Qt::black);
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygon({QPoint(1, 1), QPoint(1, 11), QPoint(4, 8), QPoint(7, 12), QPoint(8, 11), QPoint(6, 7),
                              QPoint(10, 7)}));
    } else if (key.find("pdf") != std::string::npos) {  // a page with a red band
      p.setPen(QColor(70, 70, 90));
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 15), QPoint(3, 15)}));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 30, 30));
      p.drawRect(1, 8, 12, 5);
      p.setPen(QPen(Qt::white, 1));
      p.drawLine(3, 10, 11, 10);
    } else if (key.find("export") != std::string::npos) {  // a page with an arrow out of it
      p.setPen(QColor(70, 70, 90));
      p.setBrush(Qt::white);
      p.drawRect(1, 2, 9, 12);
      p.setPen(QPen(QColor(30, 110, 40), 2));
      p.drawLine(6, 8, 14, 8);
      p.drawLine(11, 5, 14, 8);
      p.drawLine(11, 11, 14, 8);
    } else if (key.find("mail") != std::string::npos || key.find("eml") != std::string::npos) {
      p.setPen(QColor(80, 80, 80));
      p.setBrush(QColor(250, 245, 220));
      p.drawRect(1, 4, 14, 9);
      p.drawLine(1, 4, 8, 9);
      p.drawLine(15, 4, 8, 9);
    } else if (key.find("sendto") != std::string::npos) {
      p.setPen(QPen(QColor(30, 110, 40), 2));
      p.drawLine(2, 8, 12, 8);
      p.drawLine(9, 4, 13, 8);
      p.drawLine(9, 12, 13, 8);
    } else if (key.find("training") != std::string::npos || key.find("video") != std::string::npos ||
               key.find("preview") != std::string::npos) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 70, 140));
      p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(13, 8), QPoint(4, 14)}));
    } else if (key.find("warning") != std::string::npos) {  // a warning: "!" on a yellow triangle
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(250, 200, 40));
      p.drawPolygon(QPolygon({QPoint(8, 1), QPoint(15, 14), QPoint(1, 14)}));
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(8, 5, 8, 9);
      p.drawPoint(8, 12);
    } else if (key.find("fave") != std::string::npos || key.find("favorite") != std::string::npos) {  // a star
      p.setPen(QPen(QColor(150, 110, 0), 1));
      p.setBrush(QColor(250, 200, 40));
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 7.5 : 3.2, a = -1.5707963 + i * 0.6283185;
        star << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
      }
      p.drawPolygon(star);
    } else if (key.find("copy") != std::string::npos) {  // two pages, one over the other
      p.setPen(QColor(70, 70, 90));
      p.setBrush(QColor(235, 240, 250));
      p.drawRect(1, 1, 9, 11);
      p.setBrush(Qt::white);
      p.drawRect(5, 4, 9, 11);
    } else if (key.find("print") != std::string::npos) {  // a printer with its sheet
      p.setPen(QColor(70, 70, 90));
      p.setBrush(Qt::white);
      p.drawRect(4, 1, 8, 6);
      p.setBrush(QColor(160, 170, 190));
      p.drawRect(1, 6, 14, 6);
      p.setBrush(Qt::white);
      p.drawRect(4, 10, 8, 5);
    } else if (key.find("pageup") != std::string::npos || key.find("pagedown") != std::string::npos) {
      // a page up or down: two arrowheads one over the other
      const bool up = key.find("pageup") != std::string::npos;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 70, 140));
      for (int y : {up ? 1 : 3, up ? 8 : 10}) {
        if (up) p.drawPolygon(QPolygon({QPoint(8, y), QPoint(14, y + 6), QPoint(2, y + 6)}));
        else p.drawPolygon(QPolygon({QPoint(8, y + 5), QPoint(14, y - 1), QPoint(2, y - 1)}));
      }
    } else if (key.find("insert") != std::string::npos) {  // a new row: a green plus
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 130, 40));
      p.drawRect(6, 2, 4, 12);
      p.drawRect(2, 6, 12, 4);
    } else if (key.find("change") != std::string::npos) {  // a pencil
      p.setPen(QPen(QColor(90, 70, 20), 1));
      p.setBrush(QColor(240, 190, 60));
      p.drawPolygon(QPolygon({QPoint(11, 1), QPoint(15, 5), QPoint(6, 14), QPoint(2, 10)}));
      p.setBrush(QColor(60, 60, 60));
      p.drawPolygon(QPolygon({QPoint(2, 10), QPoint(6, 14), QPoint(1, 15)}));
    } else if (key.find("delete") != std::string::npos) {  // a row taken away: a red minus
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(190, 20, 20));
      p.drawRect(2, 6, 12, 4);
    } else if (key.find("map") != std::string::npos) {  // a map's pin
      p.setPen(QPen(QColor(120, 20, 20), 1));
      p.setBrush(QColor(220, 50, 40));
      p.drawPolygon(QPolygon({QPoint(4, 8), QPoint(8, 15), QPoint(12, 8)}));
      p.drawEllipse(3, 1, 10, 10);
      p.setBrush(Qt::white);
      p.drawEllipse(6, 4, 4, 4);
    } else if (key.find("explore") != std::string::npos || key.find("folder") != std::string::npos) {  // a folder
      p.setPen(QColor(140, 100, 20));
      p.setBrush(QColor(245, 200, 80));
      p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(6, 3), QPoint(8, 5), QPoint(15, 5), QPoint(15, 14), QPoint(1, 14)}));
      p.drawLine(1, 7, 15, 7);
    } else if (key.find("color") != std::string::npos || key.find("colour") != std::string::npos) {  // colour squares
      const QColor colours[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 90, 210), QColor(240, 200, 40)};
      p.setPen(QColor(70, 70, 70));
      for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6);
      }
    } else if (key.find("photo") != std::string::npos) {  // no photograph: a person's outline
      p.fillRect(0, 0, 16, 16, QColor(225, 228, 235));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(150, 155, 170));
      p.drawEllipse(5, 2, 6, 6);
      p.drawChord(2, 9, 12, 12, 0, 180 * 16);
    } else if (key.find("exclamation") != std::string::npos) {  // "!" on a yellow disc
      p.setPen(QPen(QColor(120, 90, 0), 1));
      p.setBrush(QColor(250, 200, 40));
      p.drawEllipse(1, 1, 14, 14);
      p.setPen(QPen(Qt::black, 2));
      p.drawLine(8, 4, 8, 9);
      p.drawPoint(8, 12);
    } else if (key.find("void") == std::string::npos) {  // any other: its first letter on a tile
      p.setPen(QColor(90, 90, 120));
      p.setBrush(QColor(200, 210, 235));
      p.drawRoundedRect(1, 1, 14, 14, 2, 2);
      QFont f = p.font();
      f.setPixelSize(10);
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(40, 40, 90));
      letterTileIcons().insert(key);
      std::size_t at = key.find_first_not_of("~\\/.");
      p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(at == std::string::npos ? '?' : std::toupper(static_cast<unsigned char>(key[at])))));
    }
    p.end();
    icon = QIcon(pm);
  } else if (key.find("void") == std::string::npos) {
    std::string path = rt::nativePath(name);
    if (QFileInfo::exists(q(path))) icon = QIcon(q(path));
    else
      icon = iconFor("~" + key);  // an icon not shipped as a file: drawn
  }
  cache[key] = icon;
  return icon;
}

// A font with the set parts of f laid over it (sizes shrink by the window's scale).
QFont styledFont(QFont base, const Font& f, double scale) {
  if (!f.name.empty()) base.setFamily(q(f.name));
  if (f.size > 0) base.setPointSizeF(f.size * scale);
  if (f.style > 0) {
    const int weight = f.style & 0xFFF;
    if (weight > 0) base.setBold(weight >= FontStyle::Bold);
    base.setItalic(f.style & FontStyle::Italic);
    base.setUnderline(f.style & FontStyle::Underline);
    base.setStrikeOut(f.style & FontStyle::Strikeout);
  }
  return base;
}

Qt::Alignment alignFor(char justify) {
  switch (justify) {
    case 'R': case 'D': return Qt::AlignRight | Qt::AlignVCenter;
    case 'C': return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

constexpr int kSelFgRole = Qt::UserRole + 1, kSelBgRole = Qt::UserRole + 2;
constexpr int kTreeLevelRole = Qt::UserRole + 3, kTreeStateRole = Qt::UserRole + 4;

// A tree cell: its text indented by the row's level after room for the expand mark, a box with "+"
// (the row hides its children) or "-" (it shows them).
constexpr int kTreeIndent = 12, kTreeMark = 9;
int treeTextIndent(int level) { return 3 + (std::max(level, 1) - 1) * kTreeIndent + kTreeMark + 4; }
QRect treeMarkRect(const QRect& cell, int level) {
  return QRect(cell.left() + 3 + (std::max(level, 1) - 1) * kTreeIndent, cell.center().y() - kTreeMark / 2, kTreeMark, kTreeMark);
}
constexpr int kStackRole = Qt::UserRole + 41;   // a multi-line row's cell: the texts stacked under it

// Paints a highlighted cell in its own selected colours when the row gives them.
class CellDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  int rowHeight = 0;  // the model's row height: rows fill the list as the model pages it
  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(o, index);
    if (rowHeight > 0) s.setHeight(rowHeight);
    if (const QVariant level = index.data(kTreeLevelRole); level.isValid()) s.setWidth(s.width() + treeTextIndent(level.toInt()));
    return s;
  }
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override {
    const QVariant level = index.data(kTreeLevelRole);
    if (!level.isValid()) {
      QStyledItemDelegate::paint(p, o, index);
      return;
    }
    // The ground (and highlight) over the whole cell, the text after the indent, then the mark.
    QStyleOptionViewItem ground = o;
    initStyleOption(&ground, index);
    ground.text.clear();
    ground.icon = QIcon();
    const QWidget* view = o.widget;
    QStyle* st = view ? view->style() : QApplication::style();
    st->drawControl(QStyle::CE_ItemViewItem, &ground, p, view);
    QStyleOptionViewItem text = o;
    text.rect.setLeft(o.rect.left() + treeTextIndent(level.toInt()));
    QStyledItemDelegate::paint(p, text, index);
    const int state = index.data(kTreeStateRole).toInt();
    if (state == 0) return;
    const QRect box = treeMarkRect(o.rect, level.toInt());
    p->save();
    p->setPen(ground.palette.color(QPalette::Mid));
    p->fillRect(box, ground.palette.color(QPalette::Base));
    p->drawRect(box.adjusted(0, 0, -1, -1));
    p->setPen(ground.palette.color(QPalette::Text));
    const int cy = box.center().y(), cx = box.center().x();
    p->drawLine(box.left() + 2, cy, box.right() - 2, cy);
    if (state < 0) p->drawLine(cx, box.top() + 2, cx, box.bottom() - 2);
    p->restore();
  }
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(o, index);
    if (QVariant st = index.data(kStackRole); st.isValid())   // a multi-line row: the lines under it
    {
      o->text = (QStringList{o->text} + st.toStringList()).join(QChar(QChar::LineSeparator));
      o->features |= QStyleOptionViewItem::WrapText;
    }
    if (!(o->state & QStyle::State_Selected)) return;
    QVariant fg = index.data(kSelFgRole), bg = index.data(kSelBgRole);
    if (bg.isValid()) o->palette.setColor(QPalette::Highlight, bg.value<QColor>());
    if (fg.isValid()) o->palette.setColor(QPalette::HighlightedText, fg.value<QColor>());
  }
};

class TopWidget;
class ListView;

// What a window manager's frame and title bar add to a window, at most, when a window is kept whole on
// the screen, until a shown window's frame tells what they add here.
const QSize kFrameAllowance(16, 40);
std::atomic<int> gFrameWidth{-1}, gFrameHeight{-1};  // a shown window's frame and title bar (GUI thread)

// The frame's and title bar's room as last seen, else the allowance.
QSize frameRoom() {
  const int w = gFrameWidth.load(), h = gFrameHeight.load();
  return w < 0 || h < 0 ? kFrameAllowance : QSize(w, h);
}

// The frame's top left `at` moved as little as it takes to keep a window of the client size `size`,
// with its frame, whole on `area` (as far as it fits).
QPoint keptWhole(QPoint at, QSize size, const QRect& area) {
  if (!area.isValid()) return at;
  const QSize outer = size + frameRoom();
  const PlacePoint p = keptOnArea(at.x(), at.y(), outer.width(), outer.height(),
                                  {area.x(), area.y(), area.width(), area.height()});
  return {static_cast<int>(p.x), static_cast<int>(p.y)};
}

// Whether the model's place `modelPx` (its units in pixels) is the place `shown` this window told it:
// the model takes the units at or past a pixel, up to a unit (`base` pixels for `per` units) further,
// and a pixel more left of or above the screen's origin.
bool isToldPlace(long modelPx, int shown, long base, int per) {
  const long d = modelPx - shown;
  return d >= 0 && d * per < base + (shown < 0 ? per : 0);
}

// The selection the model gives a line of text (its whole text for an entry taken by Tab): drawn in
// the widget, an entry's, a spin box's or a combo's box.
void showSelection(QWidget* w, const Control& c) {
  QLineEdit* e = dynamic_cast<QLineEdit*>(w);
  if (!e)
    if (auto* sp = dynamic_cast<QAbstractSpinBox*>(w)) e = sp->findChild<QLineEdit*>();
  if (!e)
    if (auto* cb = dynamic_cast<QComboBox*>(w)) e = cb->lineEdit();
  if (!e || c.selStart <= 0) return;
  if (c.selEnd >= c.selStart) e->setSelection(static_cast<int>(c.selStart - 1), static_cast<int>(c.selEnd - c.selStart + 1));
  else e->setCursorPosition(static_cast<int>(c.selStart - 1));
}

bool wholeSelected(const Control& c) {
  return c.selStart == 1 && c.selEnd > 0 && c.selEnd == static_cast<long>(c.screen.size());
}

struct QtWin {
  Window* model = nullptr;
  TopWidget* top = nullptr;
  QWidget* client = nullptr;   // the controls' parent, below the menu bar
  QMenuBar* bar = nullptr;
  QStatusBar* status = nullptr;      // the window's status zones, below the controls
  std::vector<QLabel*> zones;
  long modelX = 0, modelY = 0;       // the place the model gave last (pixels)
  std::string name;
  std::set<int> alerts;        // the window's alert keys
  std::map<int, QWidget*> widgets;
  std::map<int, QAction*> actions;  // menu items
  std::map<int, QMenu*> menus;
  std::map<int, ControlSnap> snaps;
  bool updating = false;  // set while the GUI applies a snapshot: no events back
  long focusMoves = 0;    // the model's count of focus moves last seen
  long designWidth = 0;   // pixels of the window as declared
  double fontScale = 1;   // fonts shrink by this so texts fit the places given in dialog units

  // The control whose widget is w (or holds it), 0 = none.
  int feqOf(QObject* o) const {
    for (; o; o = o->parent())
      for (const auto& [feq, widget] : widgets)
        if (widget == o) return feq;
    return 0;
  }
  bool alerted(int feq, int key) const {
    if (alerts.count(key)) return true;
    auto it = snaps.find(feq);
    return it != snaps.end() && it->second.c.alerted(key);
  }
  int defaultButton() const {
    for (const auto& [feq, snap] : snaps)
      if (snap.c.isDefault && snap.visible && snap.enabled) return feq;
    return 0;
  }
};

class TopWidget : public QWidget {
 public:
  explicit TopWidget(Window* model) : model_(model) {
    sized_.setSingleShot(true);
    sized_.setInterval(150);  // a drag of the border ends in one Sized event
    QObject::connect(&sized_, &QTimer::timeout, this, [this] { postSized(); });
    moved_.setSingleShot(true);
    moved_.setInterval(150);  // a drag of the title bar ends in one Moved event
    QObject::connect(&moved_, &QTimer::timeout, this, [this] { postMoved(); });
    framing_.setInterval(10);
    QObject::connect(&framing_, &QTimer::timeout, this, [this] { checkFrame(); });
  }
  // Until the window manager has framed the window, the frame may come to stand a title bar above (or
  // a border left of) the place asked for: a place or size given while the frame is not yet known can
  // leave the client's corner where the frame's was meant, and the window manager tells no move. Once
  // the window is framed, its frame goes to the place the model knows, so a window opens at its place
  // every time (a window manager that frames it elsewhere moves it again, and the model is told).
  void watchFrame() {
    if (framing_.isActive() || (windowHandle() && !windowHandle()->frameMargins().isNull())) return;
    framingTries_ = 0;
    framing_.start();
  }
  // Tells the model where the window stands now (its frame's top left, the place the driver moves it
  // to when it opens: the title bar's height never creeps into the place).
  void postMoved() {
    moved_.stop();
    if (isMaximized() || isMinimized() || pos() == placed) return;
    placed = pos();
    model_->post(Event::Moved, 0, 0, std::to_string(placed.x()) + " " + std::to_string(placed.y()));
  }
  // Places the window's frame at `at`: the model knows this place, nothing to tell it.
  void place(QPoint at) {
    placed = at;
    // A shown window whose frame the window manager has not yet told (just after it was shown) goes
    // by its frame's place: else Qt takes the point for the client's corner and the window stands a
    // title bar lower than asked, which it then reports as its place.
    if (isVisible() && windowHandle() && windowHandle()->frameMargins().isNull()) {
      windowHandle()->setFramePosition(at);
      watchFrame();
    } else {
      move(at);
    }
  }
  // Places the window's frame at `at`, which is not the model's place (kept whole on the screen): the
  // model takes it as its own, so the place it keeps is the place shown, and the window opens there
  // next time without being moved again.
  void placeElsewhere(QPoint at) {
    place(at);
    model_->post(Event::Moved, 0, 0, std::to_string(at.x()) + " " + std::to_string(at.y()));
  }
  QPoint placed;  // the place the model knows
  bool wasMaximized = false;  // the maximised state the model knows
  // Tells the model the client's size now (a drag of the border that has come to rest).
  void postSized() {
    sized_.stop();
    if (!client) return;
    model_->post(Event::Sized, 0, 0, std::to_string(client->width()) + " " + std::to_string(client->height()));
  }
  QWidget* client = nullptr;
  bool shown = false;
  QSize asked;  // the client size the model last gave

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();  // the procedure decides: it may refuse
    model_->input(rec(Event::CloseWindow));
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (client && client->size() == asked) return;  // the model's own size: nothing to tell it
    if (shown && e->oldSize().isValid() && e->oldSize() != e->size()) sized_.start();
  }
  void moveEvent(QMoveEvent* e) override {
    QWidget::moveEvent(e);
    noteFrame();
    if (shown) moved_.start();
  }
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    noteFrame();
    watchFrame();
  }
  // What the window manager's frame and title bar add, once it has framed this window: the room the
  // next windows are kept whole with.
  void noteFrame() {
    if (!isVisible() || isMaximized() || isMinimized() || !windowHandle()) return;
    const QMargins m = windowHandle()->frameMargins();  // as the window manager tells them
    const int w = m.left() + m.right(), h = m.top() + m.bottom();
    if (w <= 0 && h <= 0) return;  // not framed (yet)
    gFrameWidth = w;
    gFrameHeight = h;
  }
  void changeEvent(QEvent* e) override {
    QWidget::changeEvent(e);
    // the person took another window: the model takes what was being typed here
    if (shown && e->type() == QEvent::ActivationChange && !isActiveWindow()) model_->input(rec(Event::WindowLeft));
    // A window under one opened over it (a form under its picker) takes no input: the window manager
    // made it active (a click on it), so the activation goes on to the window over it, and what the
    // person types next reaches that one instead of nowhere.
    if (shown && e->type() == QEvent::ActivationChange && isActiveWindow()) {
      TopWidget* over = nullptr;
      for (QObject* c : children())
        if (auto* t = dynamic_cast<TopWidget*>(c); t && t->isWindow() && t->isVisible()) over = t;
      if (over)
        QMetaObject::invokeMethod(over, [over] {
          over->activateWindow();
          QApplication::setActiveWindow(over);
        }, Qt::QueuedConnection);
    }
    if (!shown || e->type() != QEvent::WindowStateChange) return;
    const bool max = isMaximized();
    if (max != wasMaximized) model_->post(max ? Event::Maximized : Event::Restored);
    wasMaximized = max;
  }

 private:
  // The frame's check while the window manager frames the window (two seconds at most).
  void checkFrame() {
    if (!isVisible() || !windowHandle() || isMaximized() || isMinimized()) {
      framing_.stop();
      return;
    }
    if (windowHandle()->frameMargins().isNull()) {
      if (++framingTries_ >= 200) framing_.stop();
      return;
    }
    framing_.stop();
    // Now that the frame's true size is known, the whole frame, title bar first, stands on the screen.
    const QPoint whole = keptWhole(placed, size(), screen() ? screen()->availableGeometry() : QRect());
    if (whole != placed) placeElsewhere(whole);
    else if (pos() != placed) move(placed);
  }

  Window* model_;
  QTimer sized_, moved_, framing_;
  int framingTries_ = 0;
};

// A list's header. Where column groups have headers (a heading pair), the header's height holds two
// lines: each group's header on the upper line, spanning its columns, and the columns' own headers on
// the lower one; a column outside any group has both lines. Each text is centred on its line, so both
// read whole at the model's header height (a two-line text in one section would lose its line spacing
// to the section's margins). Without groups the sections are drawn as usual.
class GroupHeader : public QHeaderView {
 public:
  struct Group {
    int first = 0, last = 0;  // sections, from 0
    QString text;
  };
  struct Part {
    QRect rect;  // in the header's viewport
    QString text;
    bool sortMark = false;
  };
  explicit GroupHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // as a tree view's own header
    setSectionsMovable(true);
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  void setGroups(std::vector<Group> groups) {
    groups_ = std::move(groups);
    viewport()->update();
  }
  const std::vector<Group>& groups() const { return groups_; }
  // The group's columns' width as shown (hidden sections left out).
  int spanWidth(const Group& g) const {
    int width = 0;
    for (int i = g.first; i <= g.last && i < count(); ++i)
      if (!isSectionHidden(i)) width += sectionSize(i);
    return width;
  }
  // What the section shows: its column's header, and the header of the group above it.
  std::vector<Part> parts(int logical) const {
    const QRect section(sectionViewportPosition(logical), 0, sectionSize(logical), height());
    const QString own = model() ? model()->headerData(logical, orientation()).toString() : QString();
    const Group* g = groupOf(logical);
    if (!g) return {{section, own, true}};
    const int top = height() / 2;
    int left = section.left(), right = section.right();
    for (int i = g->first; i <= g->last && i < count(); ++i)
      if (!isSectionHidden(i)) {
        left = std::min(left, sectionViewportPosition(i));
        right = std::max(right, sectionViewportPosition(i) + sectionSize(i) - 1);
      }
    return {{QRect(section.left(), top, section.width(), height() - top), own, true},
            {QRect(QPoint(left, 0), QPoint(right, top - 1)), g->text, false}};
  }
  // Whether a text shown in the header does not fit its place.
  // `scrolls`: the list's horizontal scroll bar brings a heading past its edge into view.
  bool cuts(bool scrolls) const {
    const QFontMetrics fm(font());
    for (int i = 0; i < count(); ++i) {
      if (isSectionHidden(i)) continue;
      for (const Part& part : parts(i)) {
        // a heading past the list's right edge is cut by the list, whatever its column's width, unless
        // the list scrolls it into view
        QRect room = textRoom(part);
        if (!scrolls) room.setRight(std::min(room.right(), viewport()->width() - 1));
        if (!part.text.isEmpty() && (fm.horizontalAdvance(part.text) > room.width() || fm.height() > part.rect.height()))
          return true;
      }
    }
    return false;
  }

 protected:
  void paintSection(QPainter* p, const QRect& rect, int logical) const override {
    if (groups_.empty()) {
      QHeaderView::paintSection(p, rect, logical);
      return;
    }
    for (const Part& part : parts(logical)) {  // a group's header: this section's piece of it
      p->save();
      p->setClipRect(part.rect.intersected(rect));
      QStyleOptionHeader opt;
      initStyleOption(&opt);
      opt.rect = part.rect;
      opt.section = logical;
      opt.orientation = Qt::Horizontal;
      opt.position = QStyleOptionHeader::Middle;
      if (part.sortMark && isSortIndicatorShown() && sortIndicatorSection() == logical)
        opt.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
      style()->drawControl(QStyle::CE_HeaderSection, &opt, p, this);
      if (opt.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = opt;
        arrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &opt, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, p, this);
      }
      const QRect room = textRoom(part);
      const QVariant a = part.sortMark && model() ? model()->headerData(logical, orientation(), Qt::TextAlignmentRole) : QVariant();
      const Qt::Alignment h = a.isValid() ? Qt::Alignment(a.toInt()) & Qt::AlignHorizontal_Mask : Qt::AlignLeft;
      p->setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::ButtonText));
      p->setFont(font());
      p->drawText(room, static_cast<int>(h | Qt::AlignVCenter) | Qt::TextSingleLine,
                  fontMetrics().elidedText(part.text, Qt::ElideRight, room.width()));
      p->restore();
    }
  }

 private:
  std::vector<Group> groups_;
  const Group* groupOf(int logical) const {
    for (const Group& g : groups_)
      if (logical >= g.first && logical <= g.last) return &g;
    return nullptr;
  }
  // A part's room for its text: inside the section's side margins, beside a sort mark.
  QRect textRoom(const Part& part) const {
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    QRect room = part.rect.adjusted(margin, 0, -margin, 0);
    if (part.sortMark && isSortIndicatorShown() && sortIndicatorSection() == logicalIndexAt(part.rect.center().x()))
      room.setWidth(room.width() - part.rect.height() / 2 - margin);
    return room;
  }
};

// A list: shows the rows the model holds (a page of a page-loaded list), and asks the model to scroll
// when the user goes past them (wheel, its paging scroll bar, keys the model takes as alerts).
class ListView : public QTreeWidget {
 public:
  ListView(QWidget* parent, QtWin* win, int feq) : QTreeWidget(parent), win_(win), feq_(feq) {
    setHeader(new GroupHeader(this));
    pager_ = new QScrollBar(Qt::Vertical, parent);
    pager_->setRange(0, 100);
    pager_->setPageStep(10);
    pager_->hide();
    QObject::connect(pager_, &QScrollBar::actionTriggered, this, [this](int action) {
      int event = 0;
      switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: event = Event::ScrollDown; break;
        case QAbstractSlider::SliderSingleStepSub: event = Event::ScrollUp; break;
        case QAbstractSlider::SliderPageStepAdd: event = Event::PageDown; break;
        case QAbstractSlider::SliderPageStepSub: event = Event::PageUp; break;
        case QAbstractSlider::SliderToMinimum: event = Event::ScrollTop; break;
        case QAbstractSlider::SliderToMaximum: event = Event::ScrollBottom; break;
        default: break;
      }
      if (event) post(event);
    });
    QObject::connect(pager_, &QScrollBar::sliderReleased, this, [this] {  // the thumb let go: to that place
      if (!win_->updating) win_->model->input(rec(Event::ScrollDrag, feq_, 0, std::to_string(pager_->sliderPosition())));
    });
  }
  QScrollBar* pager() const { return pager_; }
  int contentWidth(int column) const { return sizeHintForColumn(column); }
  // A list without a horizontal scroll bar stays at its first column: bringing a chosen cell into view
  // scrolls only the rows (else columns wider than the list would slide out of reach).
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override {
    const int x = horizontalScrollBar()->value();
    QTreeWidget::scrollTo(index, hint);
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) horizontalScrollBar()->setValue(x);
  }
  bool paged() const { return paged_; }
  // Whether the model pages this list (it takes the arrow keys): then the paging bar stands for the rows.
  void setPaged(bool paged, int thumb) {
    paged_ = paged;
    thumb_ = thumb;
    if (!pager_->isSliderDown()) {
      pager_->blockSignals(true);
      pager_->setValue(thumb);
      pager_->blockSignals(false);
    }
    layoutPager();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QTreeWidget::resizeEvent(e);
    layoutPager();
  }
  void mousePressEvent(QMouseEvent* e) override {
    // A click on a tree row's expand mark: the model opens or closes the node.
    const QModelIndex index = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && onTreeMark(e->position().toPoint())) {
      const int state = index.data(kTreeStateRole).toInt();
      if (!win_->updating) win_->model->input(rec(state < 0 ? Event::Expanded : Event::Contracted, feq_, 0, {}, index.column() + 1, index.row() + 1));
      e->accept();
      return;
    }
    QTreeWidget::mousePressEvent(e);
  }

 public:
  // Whether a point of the viewport lies on a tree row's expand mark.
  bool onTreeMark(QPoint at) const {
    const QModelIndex index = indexAt(at);
    const QVariant level = index.data(kTreeLevelRole);
    return level.isValid() && index.data(kTreeStateRole).toInt() != 0 &&
           treeMarkRect(visualRect(index), level.toInt()).adjusted(-2, -2, 2, 2).contains(at);
  }

 protected:
  void wheelEvent(QWheelEvent* e) override {
    QScrollBar* v = verticalScrollBar();
    const int dy = e->angleDelta().y();
    const bool native = v->maximum() > 0 && !(dy < 0 && v->value() >= v->maximum()) && !(dy > 0 && v->value() <= v->minimum());
    if (!paged_ || native || dy == 0) {
      QTreeWidget::wheelEvent(e);
      return;
    }
    acc_ += dy;
    while (acc_ <= -120) { post(Event::ScrollDown); acc_ += 120; }
    while (acc_ >= 120) { post(Event::ScrollUp); acc_ -= 120; }
    e->accept();
  }

 private:
  QtWin* win_;
  int feq_;
  QScrollBar* pager_;
  bool paged_ = false;
  int thumb_ = 0, acc_ = 0;
  void post(int event) {
    if (!win_->updating) win_->model->input(rec(event, feq_));
  }
  void layoutPager() {
    // The paging bar lies over the list's right edge (a sibling: the view owns its own margins).
    const bool show = paged_ && isVisible() && verticalScrollBar()->maximum() == 0;
    // The view keeps the bar's room free (its own bar, empty, lies under the paging bar), so the
    // last column's right-aligned texts are not drawn beneath it.
    const Qt::ScrollBarPolicy policy = paged_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    if (verticalScrollBarPolicy() != policy) setVerticalScrollBarPolicy(policy);
    if (show) {
      // over the whole of the view's own bar, which runs up beside the header too: else its arrow
      // shows above the paging bar's, two up arrows one over the other
      const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent), fw = frameWidth();
      const int below = horizontalScrollBar()->isVisible() ? horizontalScrollBar()->height() : 0;
      pager_->setGeometry(x() + width() - fw - w, y() + fw, w, std::max(10, height() - 2 * fw - below));
      pager_->raise();
    }
    pager_->setVisible(show);
  }
  void moveEvent(QMoveEvent* e) override {
    QTreeWidget::moveEvent(e);
    layoutPager();
  }
  void showEvent(QShowEvent* e) override {
    QTreeWidget::showEvent(e);
    layoutPager();
  }
  void hideEvent(QHideEvent* e) override {
    QTreeWidget::hideEvent(e);
    pager_->hide();
  }
};

// A check box or a radio takes a click anywhere in its control's place, as the window lays it out: the
// place is often much wider than the caption (a radio of an option, a column of checks), and Qt's own
// hit area (the mark and the caption's text) would let a click beside the caption go nowhere.
template <class Base>
class WholeHit : public Base {
 public:
  using Base::Base;

 protected:
  bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};
using CheckBox = WholeHit<QCheckBox>;
using RadioButton = WholeHit<QRadioButton>;

// A group or an option: a frame whose top line runs through the middle of the caption, which stands in
// a gap of the line. The frame starts where the window's layout expects it, so controls placed just
// under the caption lie inside it (a caption above the frame would push the line onto them). A flat
// one (an option without caption or box) draws nothing.
class GroupFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPalette& pal = palette();
    const QFontMetrics fm(font());
    // the title keeps a literal & doubled (so Qt takes it for no shortcut); drawn here, it is one &
    const QString caption = title().replace(QStringLiteral("&&"), QStringLiteral("&"));
    const int top = caption.isEmpty() ? 0 : fm.height() / 2;
    if (!isFlat()) {  // an etched line: dark, with a light one inside it
      const QRect frame = rect().adjusted(0, top, -1, -1);
      p.setPen(pal.color(QPalette::Mid));
      p.drawRect(frame.adjusted(0, 0, -1, -1));
      p.setPen(pal.color(QPalette::Light));
      p.drawRect(frame.adjusted(1, 1, 0, 0));
    }
    if (caption.isEmpty()) return;
    const QRect gap(6, 0, std::min(fm.horizontalAdvance(caption) + 6, std::max(0, width() - 12)), fm.height());
    if (!isFlat()) p.fillRect(gap, pal.color(backgroundRole()));
    p.setPen(pal.color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::WindowText));
    p.drawText(gap, Qt::AlignCenter | Qt::TextSingleLine, fm.elidedText(caption, Qt::ElideRight, gap.width()));
  }
};

// A sheet's tab bar. A tab is its caption with the style's room either side; where the captions would
// not fit the sheet's width so, the room narrows (to no less than a character either side), as the
// template's layout expects them to fit: no scroll arrows while the captions themselves fit.
class SheetBar : public QTabBar {
 public:
  using QTabBar::QTabBar;
  // Whether every tab lies whole in the bar.
  bool fits() const {
    for (int i = 0; i < count(); ++i)
      if (!rect().contains(tabRect(i))) return false;
    return true;
  }

 protected:
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    if (width() <= 0 || count() == 0) return size;
    int captions = 0;
    for (int i = 0; i < count(); ++i) captions += captionWidth(i);
    const int text = captionWidth(index), room = size.width() - text;
    const int fit = (width() - captions) / count(), least = 2 * fontMetrics().averageCharWidth();
    if (fit < room) size.setWidth(text + std::max(fit, least));
    return size;
  }

 private:
  int captionWidth(int i) const { return fontMetrics().size(Qt::TextShowMnemonic, tabText(i)).width(); }
};

// A drop list that tells when its items are dropped down or folded up (by the person or the model).
class DropBox : public QComboBox {
 public:
  explicit DropBox(QWidget* parent, std::function<void(bool)> shown) : QComboBox(parent), shown_(std::move(shown)) {}
  void showPopup() override {
    QComboBox::showPopup();
    shown_(true);
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    shown_(false);
  }

 private:
  std::function<void(bool)> shown_;
};

// A sheet: its tab bar along the top and a framed page below; the tabs' controls lie over the page.
class SheetWidget : public QWidget {
 public:
  explicit SheetWidget(QWidget* parent) : QWidget(parent), bar(new SheetBar(this)), page(new QFrame(this)) {
    page->setFrameShape(QFrame::StyledPanel);
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setElideMode(Qt::ElideNone);  // a caption is centred in its tab, however narrow the room beside it
  }
  SheetBar* bar;
  QFrame* page;

 protected:
  void resizeEvent(QResizeEvent*) override { layout(); }

 public:
  void layout() {
    const int h = bar->isHidden() ? 0 : bar->sizeHint().height();
    bar->setGeometry(0, 0, width(), h);
    page->setGeometry(0, h ? h - 1 : 0, width(), height() - (h ? h - 1 : 0));
    bar->raise();
  }
};

// A spin box: the arrows step the value the control shows (a number or a date under its picture) and
// hand the new text to the model as a new selection; leaving it accepts it like an entry.
class SpinBox : public QAbstractSpinBox {
 public:
  SpinBox(QWidget* parent, QtWin* win, int feq) : QAbstractSpinBox(parent), win_(win), feq_(feq) {
    QObject::connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
      if (!win_->updating) win_->model->input(typedRec(feq_, text));
    });
    QObject::connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
      if (win_->updating || !lineEdit()->isModified()) return;
      lineEdit()->setModified(false);
      win_->model->input(withScreen(rec(Event::Accepted, feq_), m(text())));
    });
  }
  void setPicture(const std::string& picture, long low, long high, long step) {
    picture_ = picture;
    low_ = low;
    high_ = high;
    step_ = step > 0 ? step : 1;
  }
  QLineEdit* edit() const { return lineEdit(); }
  void stepBy(int steps) override {
    if (isReadOnly()) return;
    const std::string plain = deformatValue(m(text()), picture_, true);
    long long v = detail::toLongLong(plain) + static_cast<long long>(steps) * step_;
    if (!(low_ == 0 && high_ == 100) && low_ < high_) v = std::clamp<long long>(v, low_, high_);  // a range was given
    const QString shown = q(rt::left(formatValue(std::to_string(v), picture_, true)));
    lineEdit()->setText(shown.trimmed());
    win_->model->input(withScreen(rec(Event::NewSelection, feq_), m(text())));
    win_->model->input(withScreen(rec(Event::Accepted, feq_), m(text())));
  }

 protected:
  StepEnabled stepEnabled() const override { return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled); }

 private:
  QtWin* win_;
  int feq_;
  std::string picture_;
  long low_ = 0, high_ = 100, step_ = 1;
};

// A small calculator: digits, + - * /, = and the result taken with OK.
class CalcDialog : public QDialog {
 public:
  CalcDialog(const QString& title, const QString& initial, QWidget* parent) : QDialog(parent) {
    setWindowTitle(title);
    auto* grid = new QGridLayout(this);
    display_ = new QLineEdit(initial.trimmed().isEmpty() ? QString("0") : initial.trimmed(), this);
    display_->setAlignment(Qt::AlignRight);
    display_->setReadOnly(true);
    grid->addWidget(display_, 0, 0, 1, 4);
    const char* keys[] = {"7", "8", "9", "/", "4", "5", "6", "*", "1", "2", "3", "-", "0", ".", "=", "+"};
    for (int i = 0; i < 16; ++i) {
      auto* b = new QPushButton(keys[i], this);
      b->setAutoDefault(false);
      b->setFocusPolicy(Qt::NoFocus);
      grid->addWidget(b, 1 + i / 4, i % 4);
      QObject::connect(b, &QPushButton::clicked, this, [this, k = QString(keys[i])] { press(k); });
    }
    auto* clear = new QPushButton("C", this);
    clear->setAutoDefault(false);
    grid->addWidget(clear, 5, 0);
    QObject::connect(clear, &QPushButton::clicked, this, [this] { press("C"); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    grid->addWidget(buttons, 5, 1, 1, 3);
    QObject::connect(buttons, &QDialogButtonBox::accepted, this, [this] { press("="); accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fresh_ = true;
  }
  QString result() const { return display_->text(); }

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    QString t = e->text();
    if (t.size() == 1 && QString("0123456789.+-*/=").contains(t)) press(t);
    else if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) press("C");
    else QDialog::keyPressEvent(e);  // Enter takes the result, Esc cancels
  }

 private:
  QLineEdit* display_;
  double acc_ = 0;
  QChar op_;
  bool fresh_ = true;
  void press(const QString& k) {
    if (k == "C") {
      acc_ = 0;
      op_ = QChar();
      display_->setText("0");
      fresh_ = true;
    } else if (k.at(0).isDigit() || k == ".") {
      QString cur = fresh_ ? QString() : display_->text();
      if (k == "." && cur.contains('.')) return;
      display_->setText(cur == "0" && k != "." ? k : cur + k);
      fresh_ = false;
    } else {
      double v = display_->text().toDouble();
      if (!op_.isNull() && !fresh_) {
        if (op_ == '+') acc_ += v;
        else if (op_ == '-') acc_ -= v;
        else if (op_ == '*') acc_ *= v;
        else if (op_ == '/') acc_ = v != 0 ? acc_ / v : 0;
      } else if (op_.isNull()) {
        acc_ = v;
      }
      display_->setText(QString::number(acc_, 'g', 15));
      op_ = k == "=" ? QChar() : k.at(0);
      fresh_ = true;
    }
  }
};

// Lives on the GUI thread; every widget operation happens in its slots.
// Makes `dialog` (a window of dialog type) the window manager's transient of `owner`'s window: kept in
// front of it. The link is the native window's own, dropped when the owner's window goes.
void keepInFrontOf(QWidget* dialog, QWidget* owner) {
  if (!dialog || !owner) return;
  owner->winId();
  dialog->winId();
  if (QWindow* h = dialog->windowHandle()) h->setTransientParent(owner->windowHandle());
}

class Gui : public QObject {
 public:
  std::map<const Window*, QtWin> wins;
  int dragFrom_ = 0;     // the list a left button went down on, which may start a drag
  QPoint dragStart_;
  bool waitCursor_ = false;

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

  // The shown window of a model window (the window a dialog it asks for belongs to), nullptr when none.
  QWidget* topOf(const Window* w) const {
    auto it = w ? wins.find(w) : wins.end();
    return it == wins.end() ? nullptr : it->second.top;
  }

  void open(Window* w, const WindowSnap& s) {
    QtWin& win = wins[w];
    win.model = w;
    win.name = s.name;
    win.alerts = s.alerts;
    win.focusMoves = s.focusMoves;
    win.designWidth = s.w;
    win.top = new TopWidget(w);
    // A window opened over another of its thread (a picker over its form) belongs to it: the window
    // manager keeps it in front of that window, and that window takes no input while it is open, as
    // the model discards it (Window::blocked).
    // Either way it is a dialog of that window for the window manager (WM_TRANSIENT_FOR, which X11
    // window managers honour for dialogs only), so a click on the window under it does not raise that
    // window over it. A window of another thread (the first window of a procedure its form started)
    // is kept in front of its owner the same way, without a parent widget: the owner may close first.
    QWidget* ownerTop = nullptr;   // made the window's transient once it is placed (below)
    QWidget* belongsTo = nullptr;  // the window it belongs to, which a centred window is centred over
    if (auto under = s.over ? wins.find(s.over) : wins.end(); under != wins.end() && under->second.top) {
      win.top->setParent(under->second.top, Qt::Dialog);
      win.top->setWindowModality(Qt::WindowModal);
      belongsTo = under->second.top;
    } else if (auto owner = s.owner ? wins.find(s.owner) : wins.end(); owner != wins.end() && owner->second.top) {
      win.top->setWindowFlags(Qt::Dialog);
      ownerTop = owner->second.top;
      belongsTo = ownerTop;
    }
    win.top->setWindowTitle(q(s.caption));
    QFont wf = win.top->font();
    if (!s.font.name.empty()) wf.setFamily(q(s.font.name));
    if (s.font.size > 0) wf.setPointSize(s.font.size);
    // The font on this machine may run wider than the one the window was laid out for: shrink it
    // until an average character fits the window's dialog-unit base.
    if (s.charWidth > 0) {
      const QString sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
      const double base = wf.pointSizeF() > 0 ? wf.pointSizeF() : 9;
      double size = base;
      while (size > 5 && QFontMetricsF(wf).horizontalAdvance(sample) / sample.size() > static_cast<double>(s.charWidth) + 0.3) {
        size -= 0.25;
        wf.setPointSizeF(size);
      }
      win.fontScale = size / base;
      // Sizes step by whole pixels, so the last step may leave the average character a little wider
      // than the unit; the font is condensed by that much, so a text laid out at the unit fits.
      const auto average = [&] { return QFontMetricsF(wf).horizontalAdvance(sample) / sample.size(); };
      const double unit = static_cast<double>(s.charWidth);
      if (average() > unit)
        for (int stretch = static_cast<int>(100 * unit / average()); stretch >= 80; --stretch) {
          wf.setStretch(stretch);
          if (average() <= unit) break;
        }
    }
    win.top->setFont(wf);
    auto* lay = new QVBoxLayout(win.top);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    win.client = new QWidget(win.top);
    win.top->client = win.client;
    if (!s.resizable) win.client->setMinimumSize(static_cast<int>(std::max(s.w, 40L)), static_cast<int>(std::max(s.h, 30L)));
    lay->addWidget(win.client, 1);
    if (!s.statusPx.empty()) {
      win.status = new QStatusBar(win.top);
      win.status->setSizeGripEnabled(s.resizable);
      for (std::size_t z = 0; z < s.statusPx.size(); ++z) {
        auto* l = new QLabel(q(s.statusTexts[z]), win.status);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        if (s.statusPx[z] > 0) l->setFixedWidth(static_cast<int>(s.statusPx[z]));
        win.status->addWidget(l, s.statusPx[z] > 0 ? 0 : 1);
        win.zones.push_back(l);
      }
      lay->addWidget(win.status);
    }
    for (const auto& cs : s.controls) build(win, cs, s.w);
    if (win.bar) lay->setMenuBar(win.bar);
    for (const auto& cs : s.controls) apply(win, cs);
    win.modelX = s.x;
    win.modelY = s.y;
    const QRect screenArea = win.top->screen() ? win.top->screen()->availableGeometry() : QRect();
    int clientW = static_cast<int>(std::max(s.w, 40L));
    // A resizable window with a menu bar opens wide enough for its menus on one row (as far as the
    // screen allows): a narrower one wraps the bar and pushes the controls out of the window.
    if (win.bar && s.resizable) {
      const int menus = win.bar->sizeHint().width();
      clientW = std::max(clientW, screenArea.isValid() ? std::min(menus, screenArea.width() - frameRoom().width()) : menus);
    }
    int barH = 0;
    if (win.bar) {
      barH = win.bar->heightForWidth(clientW);
      if (barH <= 0) barH = win.bar->sizeHint().height();
    }
    const QSize size(clientW, static_cast<int>(std::max(s.h, 30L)) + barH +
                                  (win.status ? win.status->sizeHint().height() : 0));
    win.top->resize(size);
    if (!s.resizable) win.top->setFixedSize(size);
    if (!s.icon.empty()) win.top->setWindowIcon(iconFor(s.icon));
    if (s.modal) win.top->setWindowModality(Qt::ApplicationModal);
    // Centred windows sit over the window they belong to (else the screen), never over whichever
    // window happens to be active, which changes as windows close: a window opens at one place every
    // time. Others stand at their place.
    const QPoint modelAt(static_cast<int>(s.x), static_cast<int>(s.y));
    QPoint at = modelAt;
    const bool centred = s.centred || (s.x == 0 && s.y == 0);
    if (centred) {
      QRect area = belongsTo ? belongsTo->frameGeometry() : screenArea;
      if (area.isValid()) at = area.center() - QPoint(size.width() / 2, size.height() / 2);
    }
    // whole on the screen: a window never opens with a part (or its title bar) out of reach
    at = keptWhole(at, size, screenArea);
    // The model learns a place it did not give (centred, or kept whole): the place it keeps when the
    // window closes, and any place it gives the window later, start from where the window stands.
    if (!s.maximized && at != modelAt) win.top->placeElsewhere(at);
    else win.top->place(at);
    // Made native only now, once placed: a native window made before its place is given takes the
    // place for its client's corner, and the window manager shows it a title bar off its place.
    keepInFrontOf(win.top, ownerTop);
    win.top->wasMaximized = s.maximized;
    if (s.maximized) win.top->showMaximized();
    else win.top->show();
    win.top->shown = true;
    // the model learns the size it was given beyond its own (the menus' width)
    if (s.resizable && clientW != static_cast<int>(std::max(s.w, 40L))) win.top->postSized();
    if (auto it = win.widgets.find(s.focus); it != win.widgets.end()) it->second->setFocus();
  }

  // The widget of a control (or its menu entry), over the controls made before it.
  void build(QtWin& win, const ControlSnap& cs, long windowWidth) {
    win.snaps[cs.c.feq] = cs;
    if (makeMenu(win, cs)) return;
    QWidget* widget = make(win, cs);
    if (!widget) return;
    win.widgets[cs.c.feq] = widget;
    widget->installEventFilter(this);
    if (auto* view = dynamic_cast<QAbstractScrollArea*>(widget)) view->viewport()->installEventFilter(this);
    if (!cs.c.dropIds.empty()) {  // files from the desktop ("~FILE") or rows dragged from a list
      widget->setAcceptDrops(true);
      if (auto* view = dynamic_cast<QAbstractScrollArea*>(widget)) view->viewport()->setAcceptDrops(true);
    }
    long width = cs.rw, height = cs.rh;
    if (cs.c.kind == Kind::Toolbar && width <= 0) width = windowWidth;
    widget->setGeometry(static_cast<int>(cs.rx), static_cast<int>(cs.ry), static_cast<int>(std::max(width, 8L)),
                        static_cast<int>(std::max(height, 8L)));
  }

  void close(const Window* w) {
    auto it = wins.find(w);
    if (it == wins.end()) return;
    it->second.updating = true;
    for (auto& [feq, widget] : it->second.widgets) {
      widget->blockSignals(true);  // no events from the teardown
      widget->removeEventFilter(this);
    }
    // A window still open over this one (closed out of order) stays shown on its own.
    for (auto& [model, other] : wins)
      if (other.top && other.top->parentWidget() == it->second.top) {
        other.top->setParent(nullptr, Qt::Window);
        other.top->show();
      }
    delete it->second.top;
    wins.erase(it);
  }

  void change(const Window* w, int feq, const WindowSnap& s, const ControlSnap& cs) {
    auto it = wins.find(w);
    if (it == wins.end()) return;
    QtWin& win = it->second;
    win.alerts = s.alerts;
    // The focus follows the model's last, once the control it goes to is shown: a widget still hidden
    // (an in-place editor the same change shows) would not take it.
    struct FollowFocus {
      QtWin& win;
      const WindowSnap& s;
      ~FollowFocus() {
        if (s.focusMoves == win.focusMoves) return;
        win.focusMoves = s.focusMoves;  // the model moved the focus (SELECT): no Selected back
        if (auto fw = win.widgets.find(s.focus); fw != win.widgets.end() && !fw->second->hasFocus()) {
          win.updating = true;
          fw->second->setFocus();
          if (auto sn = win.snaps.find(s.focus); sn != win.snaps.end()) showSelection(fw->second, sn->second.c);
          win.updating = false;
        }
      }
    } follow{win, s};
    if (feq == 0) {
      win.top->setWindowTitle(q(s.caption));
      win.name = s.name;
      for (std::size_t z = 0; z < win.zones.size() && z < s.statusTexts.size(); ++z)
        if (win.zones[z]->text() != q(s.statusTexts[z])) win.zones[z]->setText(q(s.statusTexts[z]));
      // The model resized the window (a font or height correction, a restore): the client follows,
      // unless the difference is only the rounding of window units.
      const QSize now = win.client->size();
      QSize topSize = win.top->size();
      bool resized = false;
      if (s.w > 0 && s.h > 0 && !win.top->isMaximized() &&
          (std::abs(now.width() - s.w) > s.charWidth / 2 + 1 || std::abs(now.height() - s.h) > s.charWidth + 1)) {
        const QSize want(static_cast<int>(s.w), static_cast<int>(s.h));
        win.top->asked = want;
        topSize = win.top->size() + (want - now);
        resized = true;
        if (win.top->minimumSize() == win.top->maximumSize()) {  // a window of fixed size keeps one
          win.client->setMinimumSize(want);
          win.top->setFixedSize(topSize);
        } else {
          win.top->resize(topSize);
        }
        // Resized before the window manager told its frame (just after it was shown), Qt sends the
        // frame's place as the client's corner: the frame goes back to its place.
        if (QWindow* h = win.top->windowHandle(); h && win.top->isVisible() && h->frameMargins().isNull()) {
          h->setFramePosition(win.top->placed);
          win.top->watchFrame();
        }
      }
      // The model moved the window (onto the desktop): the shown one follows. Moved or resized, it
      // stays whole on the screen with its frame at its new size, as when it opens, so no window
      // manager has to put it back (a place the model rounds to its units a pixel past the one
      // shown, at the bottom edge, leaves the window where it stands). A model's place that is only
      // the place this window told it (the user's drag, to the units) moves nothing: a window the
      // user left partly off the screen stays there when the model next changes it.
      const QPoint told = win.top->placed;
      const bool echo = isToldPlace(s.x, told.x(), s.charWidth, 4) && isToldPlace(s.y, told.y(), s.lineHeight, 8);
      const bool placeChanged = s.x != win.modelX || s.y != win.modelY;
      const bool moved = placeChanged && !echo;
      if (placeChanged && echo && !win.top->isMaximized()) {
        win.modelX = s.x;
        win.modelY = s.y;
      }
      if ((moved || resized) && !win.top->isMaximized()) {
        win.modelX = s.x;
        win.modelY = s.y;
        const QPoint want = moved ? QPoint(static_cast<int>(s.x), static_cast<int>(s.y)) : win.top->pos();
        const QPoint at =
            keptWhole(want, topSize, win.top->screen() ? win.top->screen()->availableGeometry() : QRect());
        if (moved && at == want) win.top->place(at);
        else if (at != win.top->pos()) win.top->placeElsewhere(at);
      }
      return;
    }
    // A control added after the window opened (a list's in-place editors) gets its widget now.
    if (!win.snaps.count(feq)) {
      build(win, cs, s.w);
      if (auto wi = win.widgets.find(feq); wi != win.widgets.end()) wi->second->setVisible(cs.visible);
    }
    apply(win, cs);
    // hide/disable and tab changes reach children: refresh the controls whose state changed. A focused
    // control hidden so (the tab it stands on left) passes Qt's focus on: nobody chose that control, so
    // it reports nothing (no Selected, no first row of a list made current).
    win.updating = true;
    struct Done {
      QtWin& win;
      ~Done() { win.updating = false; }
    } done{win};
    for (std::size_t i = 0; i < s.states.size(); ++i) {
      const int other = static_cast<int>(i) + 1;
      const auto [visible, enabled] = s.states[i];
      auto sn = win.snaps.find(other);
      if (sn == win.snaps.end()) continue;
      if (other != feq && sn->second.visible == visible && sn->second.enabled == enabled) continue;
      sn->second.visible = visible;
      sn->second.enabled = enabled;
      if (auto wi = win.widgets.find(other); wi != win.widgets.end()) {
        wi->second->setVisible(visible);
        wi->second->setEnabled(enabled);
      } else if (auto ai = win.actions.find(other); ai != win.actions.end()) {
        ai->second->setVisible(visible);
        ai->second->setEnabled(enabled);
      } else if (auto mi = win.menus.find(other); mi != win.menus.end()) {
        mi->second->menuAction()->setVisible(visible);
        mi->second->setEnabled(enabled);
      }
    }
  }

  // Menu bars, menus and items become a real menu bar; answers true for those kinds.
  bool makeMenu(QtWin& win, const ControlSnap& cs) {
    const Control& c = cs.c;
    Window* model = win.model;
    const int feq = c.feq;
    switch (c.kind) {
      case Kind::MenuBar:
        if (!win.bar) win.bar = new QMenuBar(win.top);
        return true;
      case Kind::Menu: {
        QMenu* menu = nullptr;
        if (auto pm = win.menus.find(c.parent); pm != win.menus.end()) menu = pm->second->addMenu(qAmp(c.text));
        else if (win.bar) menu = win.bar->addMenu(qAmp(c.text));
        if (menu) win.menus[feq] = menu;
        return true;
      }
      case Kind::Item: {
        auto pm = win.menus.find(c.parent);
        if (pm == win.menus.end()) return false;  // an item outside a menu is shown as a button
        if (c.text == "-" || c.prop("separator") == "1") {
          win.actions[feq] = pm->second->addSeparator();
          return true;
        }
        QAction* a = pm->second->addAction(qAmp(c.text));
        QObject::connect(a, &QAction::triggered, a, [model, feq, pw = &win, a](bool) {
          if (pw->updating) return;
          if (a->isCheckable()) model->input(withScreen(rec(Event::Accepted, feq), a->isChecked() ? "1" : "0"));
          else model->input(rec(Event::Accepted, feq));
        });
        win.actions[feq] = a;
        return true;
      }
      default:
        return false;
    }
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::MouseButtonPress &&
        t != QEvent::MouseMove && t != QEvent::MouseButtonRelease && t != QEvent::DragEnter && t != QEvent::DragMove &&
        t != QEvent::Drop)
      return false;
    for (auto& [model, win] : wins) {
      int feq = win.feqOf(o);
      if (!feq || !win.top->isAncestorOf(static_cast<QWidget*>(o))) continue;
      if (win.updating) return false;
      QWidget* widget = win.widgets[feq];
      if (t == QEvent::FocusIn) {
        // a window or popup given back its focus is no new choice of control
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // the key that moved the focus goes with it: Tab, Shift+Tab or a click
        const int key = why == Qt::TabFocusReason ? Key::Tab : why == Qt::BacktabFocusReason ? Key::ShiftTab
                        : why == Qt::MouseFocusReason ? Key::MouseLeft : 0;
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) win.model->input(rec(Event::Selected, feq, key));
        return false;
      }
      if (t == QEvent::FocusOut) {  // a multi-line text is accepted when the focus leaves it after a change
        if (auto* text = dynamic_cast<QPlainTextEdit*>(widget); text && text->document()->isModified()) {
          text->document()->setModified(false);
          win.model->input(withScreen(rec(Event::Accepted, feq), m(text->toPlainText())));
        }
        return false;
      }
      if (t == QEvent::MouseMove && dragFrom_ && dragFrom_ == feq) {  // a row of a list with drag ids dragged far enough starts a drag
        auto* me = static_cast<QMouseEvent*>(e);
        if (!(me->buttons() & Qt::LeftButton) ||
            (me->position().toPoint() - dragStart_).manhattanLength() < QApplication::startDragDistance())
          return false;
        dragFrom_ = 0;
        const auto sn = win.snaps.find(feq);
        if (sn == win.snaps.end() || sn->second.c.dragIds.empty()) return false;
        auto* drag = new QDrag(widget);
        auto* mime = new QMimeData;
        const std::string id = sn->second.c.dragIds.front();
        mime->setData(kDragMime, QByteArray::fromStdString(id));
        drag->setMimeData(mime);
        // Over a control that takes the drag the pointer shows that control's cursor ("~drop.cur").
        for (const auto& [other, snap] : win.snaps)
          if (!snap.c.cursor.empty() && std::any_of(snap.c.dropIds.begin(), snap.c.dropIds.end(),
                                                    [&](const std::string& d) { return rt::upper(d) == rt::upper(id); })) {
            const QPixmap pm = iconFor(snap.c.cursor).pixmap(16, 16);
            drag->setDragCursor(pm, Qt::MoveAction);
            drag->setDragCursor(pm, Qt::CopyAction);
            break;
          }
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);  // the cursor shows where it may drop
        return true;
      }
      if ((t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop) &&
          static_cast<QDropEvent*>(e)->mimeData()->hasFormat(kDragMime)) {  // a row dragged from a list
        auto* de = static_cast<QDropEvent*>(e);
        const std::string id = de->mimeData()->data(kDragMime).toStdString();
        const auto sn = win.snaps.find(feq);
        const bool takes = sn != win.snaps.end() &&
                           std::any_of(sn->second.c.dropIds.begin(), sn->second.c.dropIds.end(),
                                       [&](const std::string& d) { return rt::upper(d) == rt::upper(id); });
        if (!takes) {  // the no-drop cursor
          de->ignore();
          return true;
        }
        const Qt::KeyboardModifiers mods = de->modifiers();
        de->setDropAction((mods & Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
        de->accept();
        if (t == QEvent::Drop) {
          long row = 0;  // the row under the mouse, 0 = none
          if (auto* list = dynamic_cast<QTreeWidget*>(widget))
            if (QTreeWidgetItem* item = list->itemAt(de->position().toPoint())) row = list->indexOfTopLevelItem(item) + 1;
          const int keys = ((mods & Qt::ControlModifier) ? Key::Ctrl : 0) | ((mods & Qt::ShiftModifier) ? Key::Shift : 0);
          win.model->input(rec(Event::Drop, feq, keys, id, static_cast<int>(row)));
        }
        return true;
      }
      if (t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop) {  // files dropped on a "~FILE" target
        auto* de = static_cast<QDropEvent*>(e);
        if (!de->mimeData()->hasUrls()) return false;
        de->acceptProposedAction();
        if (t == QEvent::Drop) {
          std::string files;
          for (const QUrl& u : de->mimeData()->urls())
            if (u.isLocalFile()) files += (files.empty() ? "" : "|") + m(u.toLocalFile());
          if (!files.empty()) win.model->input(rec(Event::Drop, feq, 0, files));
        }
        return true;
      }
      if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
        // an image that takes the mouse (property imm) hands over the left button's presses, drags and
        // releases with the place and its own size in pixels; the model does the rest
        auto sn = win.snaps.find(feq);
        auto* me = static_cast<QMouseEvent*>(e);
        if (sn != win.snaps.end() && sn->second.c.kind == Kind::Image && sn->second.c.prop("imm") == "1") {
          if (t == QEvent::MouseButtonPress ? me->button() != Qt::LeftButton
              : t == QEvent::MouseMove     ? !(me->buttons() & Qt::LeftButton)
                                           : me->button() != Qt::LeftButton)
            return false;
          const QPoint at = me->position().toPoint();
          const int ev = t == QEvent::MouseButtonPress ? Event::MouseDown : t == QEvent::MouseMove ? Event::MouseMove : Event::MouseUp;
          win.model->input(rec(ev, feq, Key::MouseLeft,
                               std::to_string(at.x()) + " " + std::to_string(at.y()) + " " + std::to_string(widget->width()) +
                                   " " + std::to_string(widget->height())));
          return true;
        }
        if (t != QEvent::MouseButtonPress) return false;
        if (me->button() == Qt::LeftButton && dynamic_cast<QTreeWidget*>(widget) && !win.snaps[feq].c.dragIds.empty()) {
          dragFrom_ = feq;  // the start of a drag, should the mouse move on with the button held
          dragStart_ = me->position().toPoint();
        }
        int key = me->button() == Qt::RightButton ? Key::MouseRight : me->button() == Qt::LeftButton ? Key::MouseLeft : 0;
        if (key == Key::MouseLeft && (me->modifiers() & Qt::ControlModifier)) key = Key::CtrlMouseLeft;
        if (auto* lv = dynamic_cast<ListView*>(widget); lv && key == Key::MouseLeft && lv->onTreeMark(me->position().toPoint()))
          return false;  // the list opens or closes the node
        if (key == Key::MouseLeft && !win.alerted(feq, key))
          if (auto* list = dynamic_cast<QTreeWidget*>(widget)) {  // a click on the highlighted row chooses it again
            QTreeWidgetItem* item = list->itemAt(me->position().toPoint());
            if (item && item == list->currentItem())
              win.model->input(rec(Event::NewSelection, feq, 0, {}, list->columnAt(me->position().toPoint().x()) + 1,
                                   list->indexOfTopLevelItem(item) + 1));
          }
        if (!key || !win.alerted(feq, key)) return false;
        EventRecord r = rec(Event::AlertKey, feq, key);
        // where the click was, and an entry's text and selection, for what the alert does (an edit popup)
        const QPoint at = widget->mapTo(win.client, me->position().toPoint());
        r.mouseX = win.model->fromPixelsX(at.x());
        r.mouseY = win.model->fromPixelsY(at.y());
        if (auto* entry = dynamic_cast<QLineEdit*>(widget)) {
          if (entry->isModified()) {
            entry->setModified(false);
            r.setsScreen = true;
            r.screen = m(entry->text());
          }
          if (entry->hasSelectedText()) {
            r.selStart = entry->selectionStart() + 1;
            r.selEnd = entry->selectionStart() + static_cast<long>(entry->selectedText().size());
          } else {
            r.selStart = entry->cursorPosition() + 1;
            r.selEnd = 0;
          }
        }
        if (auto* list = dynamic_cast<QTreeWidget*>(widget)) {  // the row under the mouse becomes the selection
          QTreeWidgetItem* item = list->itemAt(me->position().toPoint());
          if (item) {
            r.row = list->indexOfTopLevelItem(item) + 1;
            r.column = list->columnAt(me->position().toPoint().x()) + 1;
          }
        }
        win.model->input(rec(Event::PreAlertKey, feq, key));
        win.model->input(std::move(r));
        return true;
      }
      // Keys: the model routes what it takes (alerts, Tab, Enter, Esc, a list's paging and locator keys)
      // with the control's text as typed; the others are the control's own editing.
      int key = keyCode(static_cast<QKeyEvent*>(e));
      auto sn = win.snaps.find(feq);
      if (!key || sn == win.snaps.end() || !Window::routesKey(sn->second.c, win.alerts, key)) return false;
      std::string screen;
      bool typed = false;
      if (auto* entry = dynamic_cast<QLineEdit*>(widget); entry && entry->isModified()) {
        entry->setModified(false);
        screen = m(entry->text());
        typed = true;
      } else if (auto* sp = dynamic_cast<SpinBox*>(widget); sp && sp->edit()->isModified()) {
        sp->edit()->setModified(false);
        screen = m(sp->text());
        typed = true;
      } else if (auto* text = dynamic_cast<QPlainTextEdit*>(widget); text && text->document()->isModified()) {
        text->document()->setModified(false);
        screen = m(text->toPlainText());
        typed = true;
      }
      win.model->inputKey(feq, key, typed, std::move(screen));
      return true;
    }
    return false;
  }

  QWidget* make(QtWin& win, const ControlSnap& cs) {
    Window* model = win.model;
    QWidget* parent = win.client;
    const int feq = cs.c.feq;
    QtWin* pw = &win;
    auto post = [model](EventRecord e) { model->input(std::move(e)); };
    switch (cs.c.kind) {
      case Kind::Spin:
        return new SpinBox(parent, pw, feq);
      case Kind::Entry: {
        auto* e = new QLineEdit(parent);
        QObject::connect(e, &QLineEdit::textEdited, e, [=](const QString& text) {
          auto sn = pw->snaps.find(feq);
          if (sn != pw->snaps.end() && sn->second.c.upper && text != text.toUpper()) {  // upper case as typed
            const int at = e->cursorPosition();
            e->setText(text.toUpper());
            e->setCursorPosition(at);
            e->setModified(true);
          }
          post(typedRec(feq, e->text()));  // the model holds what is being typed, however it is left
        });
        QObject::connect(e, &QLineEdit::editingFinished, e, [=] {
          // leaving an entry whose text was not changed accepts nothing (as in the model)
          if (pw->updating || !e->isModified()) return;
          EventRecord r;
          r.event = Event::Accepted;
          r.control = feq;
          r.setsScreen = true;
          r.screen = m(e->text());
          e->setModified(false);
          post(std::move(r));
        });
        return e;
      }
      case Kind::Text: {
        auto* e = new QPlainTextEdit(parent);
        e->setTabChangesFocus(true);
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [=] {
          if (!pw->updating && e->document()->isModified()) post(typedRec(feq, e->toPlainText()));
        });
        return e;
      }
      case Kind::Prompt: case Kind::String: case Kind::Image:
        return new QLabel(parent);
      case Kind::Button: case Kind::Item: {
        auto* b = new QPushButton(parent);
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, b, [=] { post({Event::Accepted, feq, 0, {}, 0, false, {}, -1}); });
        return b;
      }
      case Kind::Check: {
        auto* b = new CheckBox(parent);
        QObject::connect(b, &QCheckBox::clicked, b, [=](bool on) {
          EventRecord r{Event::Accepted, feq, 0, {}, 0, true, on ? "1" : "0", -1};
          post(std::move(r));
        });
        return b;
      }
      case Kind::Option: case Kind::Group:
        return new GroupFrame(parent);
      case Kind::Radio: {
        auto* b = new RadioButton(parent);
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
        auto* t = new ListView(parent, pw, feq);
        t->setRootIsDecorated(false);
        t->setUniformRowHeights(true);
        t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        t->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        t->setLineWidth(kListFramePixels);
        t->setAllColumnsShowFocus(true);
        t->setItemDelegate(new CellDelegate(t));
        t->header()->setSectionsClickable(true);
        t->header()->setStretchLastSection(true);
        QObject::connect(t, &QTreeWidget::currentItemChanged, t, [=](QTreeWidgetItem* cur, QTreeWidgetItem*) {
          if (pw->updating || !cur) return;
          long row = t->indexOfTopLevelItem(cur) + 1;
          post({Event::NewSelection, feq, 0, {}, t->currentColumn() + 1, false, {}, row});
        });
        QObject::connect(t, &QTreeWidget::itemDoubleClicked, t, [=](QTreeWidgetItem* it, int column) {
          long row = t->indexOfTopLevelItem(it) + 1;
          post({Event::Accepted, feq, Key::MouseLeft2, {}, column + 1, false, {}, row});
        });
        QObject::connect(t->header(), &QHeaderView::sectionClicked, t, [=](int col) {
          post({Event::HeaderPressed, feq, Key::MouseLeft, {}, col + 1, false, {}, -1});
        });
        return t;
      }
      case Kind::DropList: case Kind::DropCombo: case Kind::Combo: {
        auto* b = new DropBox(parent, [=](bool down) {
          if (!pw->updating) post({Event::DropShown, feq, 0, {}, 0, false, {}, down ? 1 : 0});
        });
        b->setEditable(cs.c.kind != Kind::DropList);
        if (QLineEdit* typed = b->lineEdit())  // what is typed into a combo's box reaches the model as typed
          QObject::connect(typed, &QLineEdit::textEdited, b, [=](const QString& text) {
            if (!pw->updating) post(typedRec(feq, text));
          });
        QObject::connect(b, QOverload<int>::of(&QComboBox::activated), b, [=](int index) {
          if (pw->updating) return;
          post({Event::NewSelection, feq, 0, {}, 0, false, {}, index + 1});
          post({Event::Accepted, feq, 0, {}, 0, false, {}, index + 1});
        });
        return b;
      }
      case Kind::Sheet: {
        auto* sheet = new SheetWidget(parent);
        QTabBar* tb = sheet->bar;
        QObject::connect(tb, &QTabBar::currentChanged, tb, [=](int index) {
          if (pw->updating || index < 0) return;
          post({Event::TabChanging, feq, 0, {}, 0, false, {}, -1});  // the loop still sees the tab left
          post({Event::NewSelection, feq, 0, {}, 0, false, {}, tabFeq(*pw, feq, index)});
        });
        return sheet;
      }
      case Kind::Progress:
        return new QProgressBar(parent);
      case Kind::Toolbar: {
        auto* f = new QFrame(parent);
        f->setFrameShape(QFrame::StyledPanel);
        f->setAutoFillBackground(true);
        return f;
      }
      case Kind::Box: case Kind::Panel: case Kind::Region: case Kind::Line: case Kind::Ellipse: {
        auto* f = new QFrame(parent);
        if (cs.c.kind == Kind::Box || cs.c.kind == Kind::Panel) f->setFrameShape(QFrame::Box);
        if (cs.c.kind == Kind::Line) f->setFrameShape(QFrame::HLine);
        if (cs.c.kind == Kind::Region) f->setAttribute(Qt::WA_TransparentForMouseEvents);
        return f;
      }
      case Kind::StatusBar: {
        auto* l = new QLabel(parent);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
      }
      default:
        return nullptr;  // tabs are pages of their sheet's bar
    }
  }

  // The position of the index-th shown tab of a sheet among the sheet's tabs (1-based).
  static long tabFeq(const QtWin& win, int sheet, int index) {
    long position = 0, shown = 0;
    for (const auto& [feq, snap] : win.snaps)
      if (snap.c.parent == sheet && snap.c.kind == Kind::Tab) {
        ++position;
        if (snap.c.hide) continue;
        if (shown++ == index) return position;
      }
    return index + 1;
  }

  static void applyFontAndColours(QWidget* w, const Control& c, double scale) {
    if (!c.font.name.empty() || c.font.size > 0 || c.font.style > 0) w->setFont(styledFont(w->font(), c.font, scale));
    long fg = c.font.colour != -1 ? c.font.colour : c.fg;
    // Colours taken back (-1 again) give the control its inherited palette back.
    if (fg == -1 && c.bg == -1 && w->testAttribute(Qt::WA_SetPalette)) w->setPalette(QPalette());
    if (fg != -1 || c.bg != -1) {
      QPalette p = w->palette();
      if (fg != -1)  // a disabled control keeps the style's greyed text, so it still looks disabled
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
          for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(g, r, qColour(fg));
      if (c.bg != -1) {
        p.setColor(QPalette::Window, qColour(c.bg));
        p.setColor(QPalette::Base, qColour(c.bg));
        w->setAutoFillBackground(true);
      }
      w->setPalette(p);
    }
  }

  void applyMenu(QtWin& win, const ControlSnap& cs) {
    const Control& c = cs.c;
    if (auto ai = win.actions.find(c.feq); ai != win.actions.end()) {
      QAction* a = ai->second;
      if (!a->isSeparator()) {
        a->setText(qAmp(c.text));
        bool checkable = c.prop("check") == "1" || c.prop("checked") == "1" || (!c.use.empty() && (c.screen == "1" || c.screen == "0"));
        a->setCheckable(checkable);
        if (checkable) a->setChecked(c.screen == "1" || c.prop("checked") == "1");
        if (!c.icon.empty()) a->setIcon(iconFor(c.icon));
        if (!c.tip.empty()) a->setToolTip(q(c.tip));
      }
      a->setVisible(cs.visible);
      a->setEnabled(cs.enabled);
    } else if (auto mi = win.menus.find(c.feq); mi != win.menus.end()) {
      mi->second->setTitle(qAmp(c.text));
      mi->second->menuAction()->setVisible(cs.visible);
      mi->second->setEnabled(cs.enabled);
    }
  }

  void apply(QtWin& win, const ControlSnap& cs) {
    win.snaps[cs.c.feq] = cs;
    auto it = win.widgets.find(cs.c.feq);
    if (it == win.widgets.end()) {
      if (cs.c.kind == Kind::Tab) refreshSheet(win, cs.c.parent);
      applyMenu(win, cs);
      return;
    }
    QWidget* w = it->second;
    win.updating = true;
    const Control& c = cs.c;
    {
      long width = cs.rw, height = cs.rh;
      if (c.kind == Kind::Toolbar && width <= 0) width = win.designWidth;
      const QRect r(static_cast<int>(cs.rx), static_cast<int>(cs.ry), static_cast<int>(std::max(width, 8L)),
                    static_cast<int>(std::max(height, 8L)));
      if (w->geometry() != r) w->setGeometry(r);
    }
    w->setVisible(cs.visible);
    w->setEnabled(cs.enabled);
    if (!c.tip.empty() || !w->toolTip().isEmpty()) w->setToolTip(q(c.tip));
    applyFontAndColours(w, c, win.fontScale);
    if (dynamic_cast<QCheckBox*>(w) || dynamic_cast<QRadioButton*>(w) || dynamic_cast<QComboBox*>(w)) {
      w->setAttribute(Qt::WA_TransparentForMouseEvents, c.readOnly);  // read-only: shown, not changed
      w->setFocusPolicy(c.readOnly ? Qt::NoFocus : Qt::StrongFocus);
    }
    if (auto* sp = dynamic_cast<SpinBox*>(w)) {
      sp->setPicture(c.picture, c.rangeLow, c.rangeHigh, c.step);
      if (sp->edit()->text() != q(c.screen)) {
        sp->edit()->setText(q(c.screen));
        if (sp->hasFocus() && wholeSelected(c)) sp->edit()->selectAll();
      }
      sp->edit()->setModified(false);
      sp->setReadOnly(c.readOnly);
    } else if (auto* e = dynamic_cast<QLineEdit*>(w)) {
      if (e->text() != q(c.screen)) {
        e->setText(q(c.screen));
        if (e->hasFocus() && wholeSelected(c)) e->selectAll();  // shown again, it stays selected whole
      }
      e->setModified(false);
      e->setReadOnly(c.readOnly);
      // Set again only when it changes: Qt sets the text anew with it, losing the caret and selection.
      if (const int most = c.textLimit() > 0 ? c.textLimit() : 32767; e->maxLength() != most) e->setMaxLength(most);
      e->setEchoMode(c.password ? QLineEdit::Password : QLineEdit::Normal);
      const char j = c.picture.size() > 1 && (c.picture[1] == 'n' || c.picture[1] == 'N') ? 'R' : 'L';
      e->setAlignment(alignFor(j));
    } else if (auto* t = dynamic_cast<QPlainTextEdit*>(w)) {
      if (t->toPlainText() != q(c.screen)) t->setPlainText(q(c.screen));
      t->document()->setModified(false);
      t->setReadOnly(c.readOnly);
    } else if (auto* l = dynamic_cast<QLabel*>(w)) {
      if (c.kind == Kind::Image) {
        QString file = q(rt::nativePath(c.text.empty() ? c.icon : c.text));
        QPixmap pm(file);
        if (pm.isNull() && !c.text.empty() && c.text[0] == '~') pm = iconFor(c.text).pixmap(32, 32);
        l->setPixmap(pm);
        l->setScaledContents(true);
      } else if (c.kind == Kind::StatusBar) {
        l->setText(q(c.text));
      } else {
        l->setText(q(c.dataText ? c.text : stripAmpersand(c.text)));   // no buddy: Qt shows "&" as written
        const char j = c.prop("justify").empty() ? 'L' : c.prop("justify")[0];
        l->setAlignment(alignFor(j));
        l->setWordWrap(cs.lines > 1);  // a text wider than the control goes on to the lines its height holds
      }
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
      p->setFlat(c.flat);
      if (!c.icon.empty()) p->setIcon(iconFor(c.icon));
    } else if (auto* g = dynamic_cast<QGroupBox*>(w)) {
      g->setTitle(q(stripAmpersand(c.text)).replace(QLatin1Char('&'), QStringLiteral("&&")));   // a literal & is no shortcut
      g->setFlat(c.flat || (!c.boxed && c.kind == Kind::Option && c.text.empty()));   // flat: a frameless holder
      for (const auto& [feq, snap] : win.snaps)  // an option's radios follow its value
        if (snap.c.parent == c.feq && snap.c.kind == Kind::Radio) {
          auto rw = win.widgets.find(feq);
          long index = snap.c.props.count("index") ? std::stol(snap.c.prop("index")) : 0;
          if (rw != win.widgets.end())
            if (auto* r2 = dynamic_cast<QRadioButton*>(rw->second)) r2->setChecked(c.selected == index);
        }
    } else if (auto* t = dynamic_cast<ListView*>(w)) {
      applyList(t, cs, win.fontScale);
    } else if (auto* cb = dynamic_cast<QComboBox*>(w)) {
      bool same = cb->count() == static_cast<int>(cs.itemTexts.size());
      for (int i = 0; same && i < cb->count(); ++i) same = cb->itemText(i) == q(cs.itemTexts[static_cast<std::size_t>(i)]);
      if (!same) {
        cb->clear();
        for (const auto& it2 : cs.itemTexts) cb->addItem(q(it2));
      }
      cb->setCurrentIndex(static_cast<int>(c.selected) - 1);
      if (cb->isEditable()) cb->setEditText(q(c.screen));
      // the model drops the list down or folds it up; a list the person dropped stays as it is
      const bool had = cb->property("cvnDropped").toBool();
      if (c.dropped && !had && !cb->view()->isVisible() && cb->isVisible()) cb->showPopup();
      else if (!c.dropped && had && cb->view()->isVisible()) cb->hidePopup();
      cb->setProperty("cvnDropped", c.dropped);
    } else if (dynamic_cast<SheetWidget*>(w)) {
      win.updating = false;
      refreshSheet(win, c.feq);
      win.updating = true;
    } else if (auto* pb = dynamic_cast<QProgressBar*>(w)) {
      pb->setRange(static_cast<int>(c.rangeLow), static_cast<int>(c.rangeHigh));
      pb->setValue(static_cast<int>(std::clamp(c.progress, c.rangeLow, c.rangeHigh)));
    }
    win.updating = false;
  }

  void applyList(ListView* t, const ControlSnap& cs, double fontScale) {
    const Control& c = cs.c;
    const auto& cols = c.format.columns;
    const int ncols = std::max(1, static_cast<int>(cols.size()));
    // a column's heading retitled by the program (a tab showing other lines) is a new format too
    QString shape = q(c.format.text);
    for (const ListColumn& col : cols) shape += QChar(0x1f) + q(col.header);
    if (t->columnCount() != ncols || t->property("format").toString() != shape) {
      t->setColumnCount(ncols);
      auto* header = new QTreeWidgetItem;
      for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
        const ListColumn& col = cols[static_cast<std::size_t>(i)];
        header->setText(i, q(col.header));
        header->setTextAlignment(i, alignFor(col.headerJustify));
        t->setColumnWidth(i, std::max(8, cs.columnWidths[static_cast<std::size_t>(i)]));
        t->header()->setSectionResizeMode(i, col.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
        t->setColumnHidden(i, col.stacked);   // drawn under the column whose place it takes
      }
      t->setHeaderItem(header);
      std::vector<GroupHeader::Group> groups;  // a column group's header stands above its columns
      for (const ListGroup& g : c.format.groups)
        if (!g.header.empty() && g.first >= 1 && g.last >= g.first) groups.push_back({g.first - 1, g.last - 1, q(g.header)});
      if (auto* gh = dynamic_cast<GroupHeader*>(t->header())) gh->setGroups(std::move(groups));
      t->setHeaderHidden(std::all_of(cols.begin(), cols.end(), [](const ListColumn& l) { return l.header.empty(); }));
      t->setProperty("format", shape);
    }
    // Items are kept and only their texts and colours set: a move of the highlight rebuilds nothing.
    const int n = static_cast<int>(cs.cells.size());
    while (t->topLevelItemCount() > n) delete t->takeTopLevelItem(t->topLevelItemCount() - 1);
    const int have = t->topLevelItemCount();
    QList<QTreeWidgetItem*> added;
    for (int r = 0; r < n; ++r) {
      QTreeWidgetItem* item = r < have ? t->topLevelItem(r) : new QTreeWidgetItem;
      if (r >= have) added << item;
      const auto& row = cs.cells[static_cast<std::size_t>(r)];
      for (int i = 0; i < ncols && i < static_cast<int>(row.size()); ++i) {
        const ListColumn* col = i < static_cast<int>(cols.size()) ? &cols[static_cast<std::size_t>(i)] : nullptr;
        const QString text = q(row[static_cast<std::size_t>(i)]);  // the cell as the model shows it
        if (item->text(i) != text) item->setText(i, text);
        item->setTextAlignment(i, alignFor(col ? col->justify : 'L'));
        const CellColours& cc = cs.colours[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
        long fg = cc.fg != -1 ? cc.fg : c.fg, bg = cc.bg != -1 ? cc.bg : c.bg;
        long sfg = cc.selFg != -1 ? cc.selFg : c.selFg, sbg = cc.selBg != -1 ? cc.selBg : c.selBg;
        item->setData(i, Qt::ForegroundRole, fg != -1 ? QVariant(QBrush(qColour(fg))) : QVariant());
        item->setData(i, Qt::BackgroundRole, bg != -1 ? QVariant(QBrush(qColour(bg))) : QVariant());
        item->setData(i, kSelFgRole, sfg != -1 ? QVariant(qColour(sfg)) : QVariant());
        item->setData(i, kSelBgRole, sbg != -1 ? QVariant(qColour(sbg)) : QVariant());
        if (!cs.icons.empty()) item->setIcon(i, iconFor(cs.icons[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)]));
        // A cell of a row style: the list's font with the style's laid over it.
        QVariant font;
        if (static_cast<std::size_t>(r) < cs.styles.size() && static_cast<std::size_t>(i) < cs.styles[static_cast<std::size_t>(r)].size())
          if (auto st = c.styles.find(cs.styles[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)]); st != c.styles.end()) {
            font = styledFont(t->font(), st->second, fontScale);
            if (fg == -1 && st->second.colour != -1) item->setData(i, Qt::ForegroundRole, QBrush(qColour(st->second.colour)));
          }
        if (item->data(i, Qt::FontRole) != font) item->setData(i, Qt::FontRole, font);
        const bool treeCell = i + 1 == cs.treeColumn && static_cast<std::size_t>(r) < cs.treeLevels.size();
        item->setData(i, kTreeLevelRole, treeCell ? QVariant(cs.treeLevels[static_cast<std::size_t>(r)]) : QVariant());
        item->setData(i, kTreeStateRole, treeCell ? QVariant(cs.treeStates[static_cast<std::size_t>(r)]) : QVariant());
        if (static_cast<std::size_t>(r) < cs.tips.size() && static_cast<std::size_t>(i) < cs.tips[static_cast<std::size_t>(r)].size())
          item->setToolTip(i, q(rt::clip(cs.tips[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)])));
      }
    }
    if (c.format.lines > 1)   // multi-line rows: each first-line cell carries the texts stacked under it
      for (int r = 0; r < n; ++r) {
        const auto& row = cs.cells[static_cast<std::size_t>(r)];
        std::vector<QStringList> under(static_cast<std::size_t>(ncols));
        for (int i = 0; i < ncols && i < static_cast<int>(row.size()) && i < static_cast<int>(cols.size()); ++i)
          if (const ListColumn& col = cols[static_cast<std::size_t>(i)]; col.stacked && col.under >= 1 && col.under <= ncols)
            under[static_cast<std::size_t>(col.under - 1)] << q(row[static_cast<std::size_t>(i)]);
        QTreeWidgetItem* item = r < have ? t->topLevelItem(r) : added[r - have];
        for (int i = 0; i < ncols; ++i)
          item->setData(i, kStackRole, under[static_cast<std::size_t>(i)].isEmpty() ? QVariant() : QVariant(under[static_cast<std::size_t>(i)]));
      }
    if (!added.isEmpty()) t->addTopLevelItems(added);
    // Rows and header at the model's heights, so the rows the model pages fill the list.
    if (auto* d = dynamic_cast<CellDelegate*>(t->itemDelegate()); d && d->rowHeight != cs.rowPx) {
      d->rowHeight = static_cast<int>(cs.rowPx);
      t->doItemsLayout();
    }
    if (cs.headerPx > 0 && t->header()->height() != cs.headerPx) t->header()->setFixedHeight(static_cast<int>(cs.headerPx));
    // A column is at least as wide as its header and the texts it shows (the font may run wider than
    // the one the window was laid out for), and a group's columns together at least as wide as the
    // group's header (the last of them widens). A list whose window lays controls out under its
    // columns (property "aligned": a week's totals under its day columns) keeps the layout's widths:
    // a text wider than its column is cut short there, as widening would move every column after it.
    const bool aligned = c.prop("aligned") == "1";
    bool widened = false;   // a column made wider than the layout gave it
    for (int i = 0; !aligned && i + 1 < ncols; ++i) {
      const int laid = cs.columnWidths.empty() ? 8 : cs.columnWidths[static_cast<std::size_t>(i)];
      const int want = std::max({laid, t->contentWidth(i), t->header()->sectionSizeHint(i)});
      if (t->columnWidth(i) < want) t->setColumnWidth(i, want);
      if (!t->isColumnHidden(i) && t->columnWidth(i) > laid) widened = true;
    }
    if (auto* gh = dynamic_cast<GroupHeader*>(t->header()); gh && !aligned)
      for (const GroupHeader::Group& g : gh->groups()) {
        const int margin = gh->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, gh);
        const int lacking = gh->fontMetrics().horizontalAdvance(g.text) + 2 * margin - gh->spanWidth(g);
        int last = std::min(g.last, ncols - 1);
        while (last > g.first && t->isColumnHidden(last)) --last;
        if (lacking > 0 && last + 1 < ncols) t->setColumnWidth(last, t->columnWidth(last) + lacking);
      }
    if (c.selected > 0 && c.selected <= t->topLevelItemCount()) {
      QTreeWidgetItem* cur = t->topLevelItem(static_cast<int>(c.selected - 1));
      if (t->currentItem() != cur) t->setCurrentItem(cur);
      if (!cur->isSelected()) cur->setSelected(true);
    } else {
      t->clearSelection();
    }
    t->verticalScrollBar()->setValue(static_cast<int>(c.topRow - 1));  // the model's first shown row
    // The sort mark the model gives the header.
    const std::string sort = c.prop("sort");
    const int sortColumn = sort.size() > 1 ? std::atoi(sort.c_str() + 1) : 0;
    t->header()->setSortIndicatorShown(sortColumn > 0);
    if (sortColumn > 0) t->header()->setSortIndicator(sortColumn - 1, sort[0] == '-' ? Qt::DescendingOrder : Qt::AscendingOrder);
    // A horizontal scroll bar where the list asks for one, and where its columns, widened to their
    // texts, push a column's texts past the list's edge (the last column's own width aside: it only
    // takes the rest of the list): then they are in reach. Otherwise none, as it would take the room
    // of a row.
    int reach = 0, lastShown = -1;
    for (int i = 0; i < ncols; ++i)
      if (!t->isColumnHidden(i)) lastShown = i;
    for (int i = 0; widened && i < ncols; ++i)
      if (!t->isColumnHidden(i))
        reach += i == lastShown ? std::max(t->contentWidth(i), t->header()->sectionSizeHint(i)) : t->columnWidth(i);
    const bool past = widened && reach > t->viewport()->width();
    t->setHorizontalScrollBarPolicy(c.hscroll || past ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // The model pages the list itself: the paging bar stands for the rows.
    int thumb = c.prop("thumb").empty() ? 0 : std::atoi(c.prop("thumb").c_str());
    t->setPaged(c.prop("imm") == "1", thumb);
  }

  void refreshSheet(QtWin& win, int sheetFeq) {
    auto it = win.widgets.find(sheetFeq);
    auto sn = win.snaps.find(sheetFeq);
    if (it == win.widgets.end() || sn == win.snaps.end()) return;
    auto* sheet = dynamic_cast<SheetWidget*>(it->second);
    if (!sheet) return;
    QTabBar* tb = sheet->bar;
    win.updating = true;
    while (tb->count()) tb->removeTab(0);
    long position = 0, current = -1;
    const long selected = std::max(1L, sn->second.c.selected);
    for (const auto& [feq, snap] : win.snaps)
      if (snap.c.parent == sheetFeq && snap.c.kind == Kind::Tab) {
        ++position;
        if (snap.c.hide) continue;  // a hidden tab has no header
        int index = tb->addTab(qAmp(snap.c.text));
        tb->setTabEnabled(index, !snap.c.disable);
        if (snap.c.font.style >= FontStyle::Bold && (snap.c.font.style & 0xFFF) >= FontStyle::Bold)
          tb->setTabTextColor(index, QApplication::palette().color(QPalette::Link));
        if (position == selected) current = index;
      }
    if (current >= 0) tb->setCurrentIndex(static_cast<int>(current));
    tb->setVisible(sn->second.c.prop("wizard") != "1");  // a wizard shows its pages without tabs
    sheet->layout();
    win.updating = false;
  }
};

// Modal dialogs open centred over the window that asked for them (else the active window). One a
// procedure asks from its window belongs to that window, so that it stands in front of it; the active
// window may belong to another procedure thread and be closed while the dialog is up, so it is never a
// dialog's parent. The dialog is placed as it is shown, at the size it then has: a message box lays
// itself out for its text only then, and a place worked out from its size before would leave it off
// the window's centre (left of and above it for a long text). Its frame is taken to be as wide as the
// window's own; it is kept whole on the screen.
template <class Dialog>
class CentredOver : public Dialog {
 public:
  template <class... Args>
  explicit CentredOver(QWidget* over, Args&&... args) : Dialog(std::forward<Args>(args)...), over_(over) {}

 protected:
  void showEvent(QShowEvent* e) override {
    Dialog::showEvent(e);
    QWidget* over = over_ ? over_.data() : QApplication::activeWindow();
    if (!over || over == this) return;
    const QRect around = over->frameGeometry();
    const QSize frame = around.size() - over->size();
    const QSize outer = this->size() + frame;
    QPoint at = around.center() - QPoint(outer.width() / 2, outer.height() / 2);
    if (QScreen* screen = over->screen()) at = keptWhole(at, this->size(), screen->availableGeometry());
    this->move(at);
  }

 private:
  QPointer<QWidget> over_;
};

long fromQDate(const QDate& d) { return rt::date(d.month(), d.day(), d.year()); }

// A message box's caption stands whole in its title bar: a short text would leave the box narrower
// than the caption, which the window manager then cuts ("Compan...Opened"). Title bars draw their
// caption bold on most desktops, beside an icon and three buttons, each taken as about twice the
// font's height wide, and a margin.
void widenForCaption(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid || box.windowTitle().isEmpty()) return;
  QFont bold = box.font();
  bold.setBold(true);
  const QFontMetrics title(bold);
  const int needs = title.horizontalAdvance(box.windowTitle()) + 5 * 2 * title.height();
  grid->addItem(new QSpacerItem(needs, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
}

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
    s.caption = w.title();
    s.name = w.name();
    s.alerts = w.alerts;
    s.focus = w.focus();
    s.focusMoves = w.focusMoves();
    s.w = w.toPixelsX(w.width);
    s.h = w.toPixelsY(w.height);
    s.charWidth = w.toPixelsX(4);
    s.lineHeight = w.toPixelsY(8);
    s.x = w.toPixelsX(w.x);
    s.y = w.toPixelsY(w.y);
    snapStatus(w, s);
    s.states.reserve(static_cast<std::size_t>(w.count()));
    for (int i = 1; i <= w.count(); ++i) s.states.emplace_back(w.visible(i), w.enabled(i));  // the changed control in full
    auto one = std::make_shared<ControlSnap>(feq ? snapControl(w, feq) : ControlSnap{});
    auto all = std::make_shared<WindowSnap>(std::move(s));
    const Window* p = &w;
    gui_->send([g = gui_, p, feq, all, one] { g->change(p, feq, *all, *one); });
  }
  void waitInput(Window& w) override {
    long period = w.timer > 0 ? w.timer * 10 : 200;
    if (!w.waitEvent(period) && w.timer > 0) w.post(Event::Timer);
  }

  int message(const MessageRequest& r) override {
    int answer = 0;
    const Window* asking = Window::current();
    // A message of a thread with no window of its own (a report's run after its progress window
    // closed) belongs to the window of the thread that started it.
    const Window* owner = asking ? nullptr : Window::dialogOwner();
    gui_->call([&] {
      CentredOver<QMessageBox> box(gui_->topOf(asking ? asking : owner), gui_->topOf(asking));
      if (!asking) keepInFrontOf(&box, gui_->topOf(owner));
      box.setWindowTitle(q(r.caption));
      box.setText(q(r.shownText()));
      if (r.icon == Icon::Question) box.setIcon(QMessageBox::Question);
      else if (r.icon == Icon::Exclamation) box.setIcon(QMessageBox::Warning);
      else if (r.icon == Icon::Information) box.setIcon(QMessageBox::Information);
      else if (r.icon == Icon::Hand) box.setIcon(QMessageBox::Critical);
      else if (!r.icon.empty()) box.setIconPixmap(iconFor(r.icon).pixmap(32, 32));
      std::vector<QAbstractButton*> buttons;
      for (const auto& label : r.labels) buttons.push_back(box.addButton(qAmp(label), QMessageBox::ActionRole));
      if (!buttons.empty()) {
        box.setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<std::size_t>(std::clamp<int>(r.defaultIndex, 0, static_cast<int>(buttons.size()) - 1))]));
        // Esc presses the button the model names (Cancel, No, Close or a lone button)
        QAbstractButton* escape = r.escapeIndex >= 0 && r.escapeIndex < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(r.escapeIndex)] : nullptr;
        if (escape) box.setEscapeButton(escape);
      }
      widenForCaption(box);
      box.exec();
      for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) answer = static_cast<int>(i) + 1;
    });
    return answer;
  }

  bool fileDialog(const FileDialogRequest& r, std::string& answer) override {
    bool ok = false;
    const Window* asking = Window::current();
    gui_->call([&] {
      QWidget* owner = gui_->topOf(asking);
      QStringList filters;
      for (const auto& [label, pattern] : r.filterList())
        filters << q(label) + " (" + q(pattern).replace(';', ' ') + ")";
      QString filter = filters.join(";;");
      if (r.flags & FileFlag::Directory) {
        QString d = QFileDialog::getExistingDirectory(owner, q(r.title), q(rt::nativePath(r.file)));
        ok = !d.isEmpty();
        if (ok) answer = m(d);
      } else if (r.flags & FileFlag::Multi) {
        QStringList files = QFileDialog::getOpenFileNames(owner, q(r.title), q(rt::nativePath(r.file)), filter);
        ok = !files.isEmpty();
        if (ok && files.size() == 1) {
          answer = m(files.front());  // one file chosen: its path
        } else if (ok) {
          QFileInfo first(files.front());
          std::string out = m(first.absolutePath());
          for (const auto& f : files) out += "|" + m(QFileInfo(f).fileName());
          answer = out;
        }
      } else {
        QString f = (r.flags & FileFlag::Save) ? QFileDialog::getSaveFileName(owner, q(r.title), q(rt::nativePath(r.file)), filter)
                                               : QFileDialog::getOpenFileName(owner, q(r.title), q(rt::nativePath(r.file)), filter);
        ok = !f.isEmpty();
        if (ok) answer = m(f);
      }
    });
    return ok;
  }

  bool colorDialog(std::string_view title, long& colour) override {
    bool ok = false;
    const Window* asking = Window::current();
    gui_->call([&] {
      QColor initial = colour >= 0 ? QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) : QColor(Qt::black);
      QColor c = QColorDialog::getColor(initial, gui_->topOf(asking), q(title));
      ok = c.isValid();
      if (ok) colour = c.red() | (c.green() << 8) | (static_cast<long>(c.blue()) << 16);
    });
    return ok;
  }

  // The system's print dialog over the printers it lists (CUPS), set up with the printer offered and
  // the copies; the printer, copies and collation chosen come back.
  bool printDialog(PrintDialogRequest& r) override {
    bool ok = false;
    const Window* asking = Window::current();
    gui_->call([&] {
      QPrinter printer(QPrinter::HighResolution);
      const std::string offered = !r.printer.empty() ? r.printer : r.printers.empty() ? std::string() : r.printers.front();
      if (!offered.empty()) printer.setPrinterName(q(offered));
      printer.setCopyCount(std::max(1, r.copies));
      printer.setCollateCopies(r.collate);
      QWidget* owner = gui_->topOf(asking);
      QPrintDialog dialog(&printer, owner ? owner : QApplication::activeWindow());
      if (!r.title.empty()) dialog.setWindowTitle(q(r.title));
      ok = dialog.exec() == QDialog::Accepted;
      if (ok) {
        r.printer = m(printer.printerName());
        r.copies = std::max(1, printer.copyCount());
        r.collate = printer.collateCopies();
      }
    });
    return ok;
  }

  bool fontDialog(std::string_view title, FontChoice& font) override {
    bool ok = false;
    const Window* asking = Window::current();
    gui_->call([&] {
      QFont initial(q(font.name), font.size > 0 ? font.size : 9);
      QFont f = QFontDialog::getFont(&ok, initial, gui_->topOf(asking), q(title));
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
    const Window* asking = Window::current();
    const Window* owner = asking ? nullptr : Window::dialogOwner();
    gui_->call([&] {
      CentredOver<QDialog> d(gui_->topOf(asking ? asking : owner), gui_->topOf(asking));
      if (!asking) keepInFrontOf(&d, gui_->topOf(owner));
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
    const Window* asking = Window::current();
    const Window* owner = asking ? nullptr : Window::dialogOwner();
    gui_->call([&] {
      CentredOver<CalcDialog> d(gui_->topOf(asking ? asking : owner), q(title), q(initial), gui_->topOf(asking));
      if (!asking) keepInFrontOf(&d, gui_->topOf(owner));
      ok = d.exec() == QDialog::Accepted;
      if (ok) result = m(d.result());
    });
    return ok;
  }

  void beep(int) override {
    gui_->send([] { QApplication::beep(); });
  }

  DesktopArea desktop() const override {
    DesktopArea a;
    gui_->call([&a] {
      if (QScreen* sc = QGuiApplication::primaryScreen()) {
        const QRect r = sc->availableGeometry();
        a = {r.x(), r.y(), r.width(), r.height()};
      }
    });
    return a;
  }

  void cursor(std::string_view name) override {
    const bool wait = name == "wait";
    gui_->send([g = gui_, wait] {
      if (wait == g->waitCursor_) return;
      g->waitCursor_ = wait;
      if (wait) QApplication::setOverrideCursor(Qt::WaitCursor);
      else QApplication::restoreOverrideCursor();
    });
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

// ---- the script driver of Qt mode: steps as a person's input, checks from the widgets ----------------

void sendKey(QWidget* to, int qtKey, Qt::KeyboardModifiers mods, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
  QApplication::sendEvent(to, &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
  QApplication::sendEvent(to, &release);
}

// The Qt key (and the text it types) of a key code of the window layer; false when there is none.
bool qtKeyFor(int code, int& qtKey, Qt::KeyboardModifiers& mods, QString& text) {
  mods = {};
  if (code & Key::Shift) mods |= Qt::ShiftModifier;
  if (code & Key::Ctrl) mods |= Qt::ControlModifier;
  if (code & Key::Alt) mods |= Qt::AltModifier;
  const int k = code & 0xFF;
  const bool plain = !(code & (Key::Ctrl | Key::Alt));
  text.clear();
  if (k >= Key::F1 && k <= Key::F12) qtKey = Qt::Key_F1 + (k - Key::F1);
  else if (k >= 'A' && k <= 'Z') {
    qtKey = Qt::Key_A + (k - 'A');
    if (plain) text = QChar((code & Key::Shift) ? k : k + 32);
  } else if (k >= '0' && k <= '9') {
    qtKey = Qt::Key_0 + (k - '0');
    if (plain && !(code & Key::Shift)) text = QChar(k);
  } else switch (k) {
    case Key::Enter: qtKey = Qt::Key_Return; text = "\r"; break;
    case Key::Esc: qtKey = Qt::Key_Escape; break;
    case Key::Tab: qtKey = (code & Key::Shift) ? Qt::Key_Backtab : Qt::Key_Tab; break;
    case Key::Backspace: qtKey = Qt::Key_Backspace; break;
    case Key::Space:
      qtKey = Qt::Key_Space;
      if (plain) text = " ";
      break;
    case Key::PgUp: qtKey = Qt::Key_PageUp; break;
    case Key::PgDn: qtKey = Qt::Key_PageDown; break;
    case Key::Home: qtKey = Qt::Key_Home; break;
    case Key::End: qtKey = Qt::Key_End; break;
    case Key::Left: qtKey = Qt::Key_Left; break;
    case Key::Up: qtKey = Qt::Key_Up; break;
    case Key::Right: qtKey = Qt::Key_Right; break;
    case Key::Down: qtKey = Qt::Key_Down; break;
    case Key::Insert: qtKey = Qt::Key_Insert; break;
    case Key::Delete: qtKey = Qt::Key_Delete; break;
    case 222: qtKey = Qt::Key_Apostrophe; if (plain) text = (code & Key::Shift) ? "\"" : "'"; break;
    default: return false;
  }
  return true;
}

// A character typed as a person types it: its key with the text it makes.
void typeChar(QWidget* to, QChar ch) {
  int key = Qt::Key_unknown;
  Qt::KeyboardModifiers mods;
  const ushort u = ch.unicode();
  if (u >= 'a' && u <= 'z') key = Qt::Key_A + (u - 'a');
  else if (u >= 'A' && u <= 'Z') key = Qt::Key_A + (u - 'A'), mods = Qt::ShiftModifier;
  else if (u >= 0x20 && u < 0x7F) key = u;  // digits, blank and punctuation: their Qt key is their code
  sendKey(to, key, mods, QString(ch));
}

void mouseAt(QWidget* w, QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers mods = {}, bool twice = false) {
  const QPointF local(at), global(w->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, b, b, mods);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, b, Qt::NoButton, mods);
  QApplication::sendEvent(w, &release);
  if (twice) {
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, b, b, mods);
    QApplication::sendEvent(w, &dbl);
    QMouseEvent release2(QEvent::MouseButtonRelease, local, global, b, Qt::NoButton, mods);
    QApplication::sendEvent(w, &release2);
  }
}

void activate(QtWin& win) {
  if (QApplication::activeWindow() == win.top) return;
  win.top->activateWindow();
  QApplication::setActiveWindow(win.top);
}

class QtScriptDriver : public HeadlessDriver {
 public:
  std::string name() const override { return "qt script"; }
  bool shows() const override { return qt_ != nullptr; }
  void attach(Gui* gui, QtDriver* qt) {
    gui_ = gui;
    qt_ = qt;
  }
  void opened(Window& w) override {
    HeadlessDriver::opened(w);
    if (qt_) qt_->opened(w);
  }
  void closed(Window& w) override {
    HeadlessDriver::closed(w);
    if (qt_) qt_->closed(w);
  }
  void changed(Window& w, int control) override {
    HeadlessDriver::changed(w, control);
    if (qt_) qt_->changed(w, control);
  }
  DesktopArea desktop() const override { return qt_ ? qt_->desktop() : HeadlessDriver::desktop(); }
  // The transcript notes the cursor the application shows once the GUI has taken the change.
  void cursor(std::string_view name) override {
    if (!qt_ || !gui_) return HeadlessDriver::cursor(name);
    qt_->cursor(name);
    std::string shown;
    gui_->call([&shown] {
      const QCursor* c = QApplication::overrideCursor();
      shown = !c ? "normal" : c->shape() == Qt::WaitCursor ? "wait" : "other";
    });
    note("cursor " + shown);
  }

 protected:
  bool input(Step& s, Window& w, Control* c) override;
  Shown read(Window& w, const Control& c) override;
  std::pair<long, long> readPlace(Window& w) override {
    if (!gui_) return HeadlessDriver::readPlace(w);
    QPoint at;
    onGui(w, 0, [&](QtWin& win, QWidget*) { at = win.top->pos(); });  // the frame's top left
    return {w.unitsAtOrPastX(at.x()), w.unitsAtOrPastY(at.y())};
  }
  std::string readInFront(Window& w) override {
    std::string why = HeadlessDriver::readInFront(w);
    if (!why.empty() || !gui_) return why;
    const Window* under = w.owner();
    const bool nested = w.over() != nullptr;
    onGui(w, 0, [&](QtWin& win, QWidget*) {
      QWidget* lower = gui_->topOf(under);
      QWindow* native = win.top->windowHandle();
      if (!lower) why = "the window " + under->name() + " under it is not shown";
      else if (nested && win.top->parentWidget() != lower) why = "the shown window does not belong to " + under->name();
      else if (nested && win.top->windowModality() == Qt::NonModal) why = "the shown window leaves " + under->name() + " taking input";
      else if (!win.top->isVisible()) why = "the window is not shown";
      // what the window manager reads: a dialog (WM_TRANSIENT_FOR is written for dialogs only) of its owner
      else if (win.top->windowType() != Qt::Dialog) why = "the shown window is no dialog, so the window manager may raise " + under->name() + " over it";
      else if (!native || native->transientParent() != lower->windowHandle()) why = "the shown window's transient parent is not " + under->name();
    });
    return why;
  }
  std::string readStatus(Window& w, int zone) override {
    if (!gui_) return HeadlessDriver::readStatus(w, zone);
    std::string text;
    onGui(w, 0, [&](QtWin& win, QWidget*) {
      if (zone < 1 || static_cast<std::size_t>(zone) > win.zones.size())
        throw std::runtime_error("the window shows no status zone " + std::to_string(zone));
      QLabel* l = win.zones[static_cast<std::size_t>(zone - 1)];
      if (!l->isVisible()) throw std::runtime_error("status zone " + std::to_string(zone) + " is not shown");
      text = m(l->text());
    });
    return text;
  }

 private:
  Gui* gui_ = nullptr;
  QtDriver* qt_ = nullptr;
  // Runs fn(window, widget of the control or nullptr) on the GUI thread; its error is thrown here.
  void onGui(const Window& w, int feq, const std::function<void(QtWin&, QWidget*)>& fn) {
    std::string error;
    gui_->call([&] {
      auto it = gui_->wins.find(&w);
      if (it == gui_->wins.end()) {
        error = "window " + w.name() + " is not shown";
        return;
      }
      auto wi = it->second.widgets.find(feq);
      try {
        fn(it->second, wi == it->second.widgets.end() ? nullptr : wi->second);
      } catch (const std::exception& e) {
        error = e.what();
      }
    });
    if (!error.empty()) throw std::runtime_error(error);
  }
};

QTreeWidget* listOf(QWidget* widget, const Control& c) {
  auto* t = dynamic_cast<QTreeWidget*>(widget);
  if (!t) throw std::runtime_error("control " + c.label() + " is not shown as a list");
  return t;
}

bool QtScriptDriver::input(Step& s, Window& w, Control* c) {
  if (!gui_) return HeadlessDriver::input(s, w, c);
  const int feq = c ? c->feq : 0;
  if (c && s.kind != Step::Kind::Key && s.kind != Step::Kind::ScrollDrag) {
    if (!w.visible(feq)) throw std::runtime_error("control " + c->label() + " is hidden");
    if (!w.enabled(feq)) throw std::runtime_error("control " + c->label() + " is disabled");
  }
  const std::string label = c ? c->label() : std::string();
  auto need = [&](QWidget* widget) {
    if (!widget) throw std::runtime_error("control " + label + " has no widget");
    return widget;
  };
  switch (s.kind) {
    case Step::Kind::Type: {
      if (c->readOnly) throw std::runtime_error("control " + label + " is read-only");
      if (s.phase == 0 && w.focus() != feq) {  // a click into the control first: the window sees it take the focus
        s.phase = 1;
        onGui(w, feq, [&](QtWin& win, QWidget* widget) {
          activate(win);
          need(widget)->setFocus(Qt::MouseFocusReason);
        });
        return false;
      }
      const QString text = q(s.text);
      // Typing ends with Tab, on to the next control, unless the step stays (typeAndStay) or the control
      // takes Tab as its own alert key (an in-place editor of a list goes to its next column with it):
      // then the text waits in the widget for the script's next key or click, which leaves it as a
      // person's would.
      const bool leaveWithTab = s.flag && !c->alerted(Key::Tab);
      onGui(w, feq, [&](QtWin& win, QWidget* widget) {
        activate(win);
        QWidget* to = win.top->focusWidget();
        if (!to || !win.top->isAncestorOf(to)) to = need(widget);
        if (auto* e = dynamic_cast<QLineEdit*>(to)) e->selectAll();      // typing replaces what is there
        else if (auto* sp = dynamic_cast<QAbstractSpinBox*>(to)) sp->selectAll();
        else if (auto* t = dynamic_cast<QPlainTextEdit*>(to)) t->selectAll();
        else if (auto* cb = dynamic_cast<QComboBox*>(to); cb && cb->lineEdit()) cb->lineEdit()->selectAll();
        for (QChar ch : text) typeChar(to, ch);
        if (leaveWithTab) sendKey(to, Qt::Key_Tab, {}, {});  // and on to the next control
      });
      return true;
    }
    case Step::Kind::Press: case Step::Kind::Check: case Step::Kind::Radio: case Step::Kind::Tab: {
      if (s.kind == Step::Kind::Tab || c->kind == Kind::Tab) {
        long want = s.number;  // the n-th tab of a sheet, or this tab
        int sheet = feq;
        if (c->kind == Kind::Tab) {
          sheet = c->parent;
          want = 0;
          for (int ch : w[sheet].children)
            if (w[ch].kind == Kind::Tab) {
              ++want;
              if (ch == feq) break;
            }
        }
        onGui(w, sheet, [&](QtWin&, QWidget* widget) {
          auto* sw = dynamic_cast<SheetWidget*>(need(widget));
          if (!sw) throw std::runtime_error("control " + label + " is not a tab of a sheet");
          long shown = -1, position = 0;
          for (int ch : w[sheet].children)
            if (w[ch].kind == Kind::Tab) {
              ++position;
              if (!w[ch].hide) ++shown;
              if (position == want) break;
            }
          mouseAt(sw->bar, sw->bar->tabRect(static_cast<int>(shown)).center());
        });
        return true;
      }
      const bool takesInput = !w.blocked();
      onGui(w, feq, [&](QtWin& win, QWidget* widget) {
        if (takesInput) activate(win);  // a click on a window takes it (another window is left)
        if (auto ai = win.actions.find(feq); ai != win.actions.end()) {  // a menu item: chosen from its menu
          ai->second->trigger();
          return;
        }
        need(widget);
        if (auto* b = dynamic_cast<QCheckBox*>(widget)) {
          if (s.kind != Step::Kind::Check || b->isChecked() != s.flag) mouseAt(b, b->rect().center());
        } else if (dynamic_cast<QAbstractButton*>(widget)) {
          mouseAt(widget, widget->rect().center());
        } else {  // a click into an entry or a list: it takes the focus
          activate(win);
          widget->setFocus(Qt::MouseFocusReason);
        }
      });
      return true;
    }
    case Step::Kind::Toggle: {
      onGui(w, feq, [&](QtWin& win, QWidget* widget) {
        QTreeWidget* t = listOf(widget, *c);
        QTreeWidgetItem* item = t->topLevelItem(static_cast<int>(s.number - 1));
        if (!item) throw std::runtime_error("list " + label + " shows no row " + std::to_string(s.number));
        int column = -1;
        for (int i = 0; i < t->columnCount() && column < 0; ++i)
          if (item->data(i, kTreeLevelRole).isValid() && item->data(i, kTreeStateRole).toInt() != 0) column = i;
        if (column < 0) throw std::runtime_error("list " + label + " row " + std::to_string(s.number) + " has no expand mark");
        t->scrollToItem(item);
        activate(win);
        const QModelIndex index = t->indexFromItem(item, column);
        mouseAt(t->viewport(), treeMarkRect(t->visualRect(index), item->data(column, kTreeLevelRole).toInt()).center());
      });
      return true;
    }
    case Step::Kind::ClickCell: {
      if (s.number < 1 || s.number > c->rowCount())
        throw std::runtime_error("list " + label + " has no row " + std::to_string(s.number) + " (rows: " +
                                 std::to_string(c->rowCount()) + ")");
      onGui(w, feq, [&](QtWin& win, QWidget* widget) {
        QTreeWidget* t = listOf(widget, *c);
        QTreeWidgetItem* item = t->topLevelItem(static_cast<int>(s.number - 1));
        if (!item) throw std::runtime_error("list " + label + " shows no row " + std::to_string(s.number));
        t->scrollToItem(item);
        activate(win);
        if (!t->hasFocus()) t->setFocus(Qt::MouseFocusReason);
        const QRect cell = t->visualRect(t->indexFromItem(item, s.keys - 1)) & t->viewport()->rect();
        if (cell.isEmpty()) throw std::runtime_error("list " + label + " shows no column " + std::to_string(s.keys));
        mouseAt(t->viewport(), cell.center(), Qt::LeftButton, {}, false);
      });
      return true;
    }
    case Step::Kind::Choose: case Step::Kind::DoubleClick: {
      if (s.kind == Step::Kind::DoubleClick && c->kind == Kind::Button) {  // a fast double click on a button
        onGui(w, feq, [&](QtWin& win, QWidget* widget) {
          activate(win);
          mouseAt(need(widget), widget->rect().center(), Qt::LeftButton, {}, true);
        });
        return true;
      }
      if (s.number < 1 || s.number > c->rowCount())
        throw std::runtime_error("list " + label + " has no row " + std::to_string(s.number) + " (rows: " +
                                 std::to_string(c->rowCount()) + ")");
      onGui(w, feq, [&](QtWin& win, QWidget* widget) {
        QTreeWidget* t = listOf(widget, *c);
        QTreeWidgetItem* item = t->topLevelItem(static_cast<int>(s.number - 1));
        if (!item) throw std::runtime_error("list " + label + " shows no row " + std::to_string(s.number));
        t->scrollToItem(item);  // a person scrolls to the row first
        activate(win);
        if (!t->hasFocus()) t->setFocus(Qt::MouseFocusReason);
        // on the row where the list shows it (a wide last column runs past the list's edge)
        mouseAt(t->viewport(), (t->visualItemRect(item) & t->viewport()->rect()).center(), Qt::LeftButton, {},
                s.kind == Step::Kind::DoubleClick);
      });
      return true;
    }
    case Step::Kind::Pick: {
      onGui(w, feq, [&](QtWin&, QWidget* widget) {
        auto* cb = dynamic_cast<QComboBox*>(need(widget));
        if (!cb) throw std::runtime_error("control " + label + " is not a drop list");
        int found = -1;
        // an item is data ("Smith & Co"): matched as written, else without access-key marks
        for (int i = 0; i < cb->count() && found < 0; ++i)
          if (QString::compare(cb->itemText(i), q(s.text), Qt::CaseInsensitive) == 0) found = i;
        for (int i = 0; i < cb->count() && found < 0; ++i)
          if (QString::compare(cb->itemText(i), q(stripAmpersand(s.text)), Qt::CaseInsensitive) == 0) found = i;
        if (found < 0) throw std::runtime_error("drop list " + label + " has no item \"" + s.text + "\"");
        cb->setCurrentIndex(found);
        emit cb->activated(found);
        if (cb->view()->isVisible()) cb->hidePopup();  // chosen from the dropped items
      });
      return true;
    }
    case Step::Kind::Key: {
      if (c) w.setFocus(feq);  // the shown window follows before the key below
      const int key = static_cast<int>(s.number);
      onGui(w, c ? feq : w.focus(), [&](QtWin& win, QWidget* widget) {
        activate(win);
        QWidget* to = widget ? widget : win.top->focusWidget();
        if (!to) throw std::runtime_error("no control has the focus");
        if (key == Key::MouseLeft || key == Key::MouseRight || key == Key::MouseLeft2 || key == Key::CtrlMouseLeft) {
          QPoint at = to->rect().center();
          if (auto* t = dynamic_cast<QTreeWidget*>(to)) {
            to = t->viewport();
            at = t->currentItem() ? (t->visualItemRect(t->currentItem()) & to->rect()).center() : to->rect().center();
          }
          mouseAt(to, at, key == Key::MouseRight ? Qt::RightButton : Qt::LeftButton,
                  key == Key::CtrlMouseLeft ? Qt::ControlModifier : Qt::NoModifier, key == Key::MouseLeft2);
          return;
        }
        int qtKey = 0;
        Qt::KeyboardModifiers mods;
        QString text;
        if (!qtKeyFor(key, qtKey, mods, text)) throw std::runtime_error("no key for code " + std::to_string(key));
        if (QWidget* f = win.top->focusWidget(); f && widget && widget->isAncestorOf(f)) to = f;  // a spin box's text
        sendKey(to, qtKey, mods, text);
      });
      return true;
    }
    case Step::Kind::Drop: {
      onGui(w, feq, [&](QtWin&, QWidget* widget) {
        QWidget* to = need(widget);
        if (auto* view = dynamic_cast<QAbstractScrollArea*>(to)) to = view->viewport();
        QMimeData mime;
        QList<QUrl> urls;
        for (std::size_t p = 0; p <= s.text.size();) {
          std::size_t e = s.text.find('|', p);
          if (e == std::string::npos) e = s.text.size();
          urls << QUrl::fromLocalFile(q(s.text.substr(p, e - p)));
          p = e + 1;
        }
        mime.setUrls(urls);
        // as the desktop does it: the drag enters first, which the target must accept for the drop
        QDragEnterEvent enter(to->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &enter);
        QDropEvent drop(QPointF(to->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(to, &drop);
      });
      return true;
    }
    case Step::Kind::DragDrop: {
      // A row of a list that drags this id, dropped on the control: the drag's enter, move and drop
      // reach the target's widget as Qt delivers them, at the row's place with the keys held.
      bool source = false;
      for (int i = 1; i <= w.count() && !source; ++i)
        for (const auto& id : w[i].dragIds)
          if (rt::upper(id) == rt::upper(s.text) && w.visible(i)) source = true;
      if (!source) throw std::runtime_error("no shown list of the window drags \"" + s.text + "\"");
      onGui(w, feq, [&](QtWin&, QWidget* widget) {
        QWidget* to = need(widget);
        QPoint at = to->rect().center();
        if (auto* list = dynamic_cast<QTreeWidget*>(to)) {
          to = list->viewport();
          if (s.number > 0) {
            QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(s.number - 1));
            if (!item) throw std::runtime_error("list " + label + " shows no row " + std::to_string(s.number));
            list->scrollToItem(item);
            at = list->visualItemRect(item).center();
          } else {
            at = QPoint(4, to->height() - 2);
          }
        }
        Qt::KeyboardModifiers mods;
        if (s.keys & Key::Ctrl) mods |= Qt::ControlModifier;
        if (s.keys & Key::Shift) mods |= Qt::ShiftModifier;
        QMimeData mime;
        mime.setData(kDragMime, QByteArray::fromStdString(s.text));
        const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
        QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(to, &enter);
        if (!enter.isAccepted()) throw std::runtime_error("control " + label + " refuses the drag \"" + s.text + "\"");
        QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(to, &move);
        QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(to, &drop);
      });
      return true;
    }
    case Step::Kind::Resize:
      onGui(w, 0, [&](QtWin& win, QWidget*) {  // the border dragged: the client takes the new size
        const QSize want(static_cast<int>(w.toPixelsX(s.number)), static_cast<int>(w.toPixelsY(s.keys)));
        win.top->resize(win.top->size() + (want - win.client->size()));
        QApplication::sendPostedEvents();
        win.top->postSized();   // the border let go at once
      });
      return true;
    case Step::Kind::MoveWindow:
      onGui(w, 0, [&](QtWin& win, QWidget*) {  // the title bar dragged: the frame goes to the new place
        win.top->move(static_cast<int>(w.toPixelsX(s.number)), static_cast<int>(w.toPixelsY(s.keys)));
        QApplication::sendPostedEvents();
        win.top->postMoved();   // let go at once
      });
      return true;
    case Step::Kind::Close:
      onGui(w, 0, [&](QtWin& win, QWidget*) { win.top->close(); });  // the close box
      return true;
    case Step::Kind::Header: {
      onGui(w, feq, [&](QtWin&, QWidget* widget) {
        QTreeWidget* t = listOf(widget, *c);
        const int section = static_cast<int>(s.number) - 1;
        if (section < 0 || section >= t->columnCount() || t->header()->isHidden())
          throw std::runtime_error("list " + label + " shows no header " + std::to_string(s.number));
        const int x = t->header()->sectionViewportPosition(section) + t->header()->sectionSize(section) / 2;
        mouseAt(t->header()->viewport(), QPoint(x, t->header()->height() / 2));
      });
      return true;
    }
    case Step::Kind::ScrollDrag: {
      onGui(w, feq, [&](QtWin&, QWidget* widget) {
        auto* t = dynamic_cast<ListView*>(need(widget));
        if (!t) throw std::runtime_error("control " + label + " is not a list");
        QScrollBar* bar = t->paged() ? t->pager() : t->verticalScrollBar();
        const int to = bar->minimum() + static_cast<int>((bar->maximum() - bar->minimum()) * std::clamp(s.number, 0L, 100L) / 100);
        bar->setSliderDown(true);  // the thumb taken, moved and let go
        bar->setSliderPosition(to);
        bar->setSliderDown(false);
      });
      return true;
    }
    case Step::Kind::Mouse: {
      int at[4] = {0, 0, 0, 0};
      std::istringstream in(s.text);
      in >> at[0] >> at[1] >> at[2] >> at[3];
      const long mw = std::max(1L, w.toPixelsX(c->width)), mh = std::max(1L, w.toPixelsY(c->height));
      onGui(w, feq, [&](QtWin& win, QWidget* widget) {
        activate(win);
        QWidget* t = need(widget);
        auto point = [&](int x, int y) { return QPointF(x * double(t->width()) / mw, y * double(t->height()) / mh); };
        auto send = [&](QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
          QMouseEvent e(type, p, t->mapToGlobal(p), b, held, Qt::NoModifier);
          QApplication::sendEvent(t, &e);
        };
        send(QEvent::MouseButtonPress, point(at[0], at[1]), Qt::LeftButton, Qt::LeftButton);
        if (at[0] != at[2] || at[1] != at[3]) send(QEvent::MouseMove, point(at[2], at[3]), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, point(at[2], at[3]), Qt::LeftButton, Qt::NoButton);
      });
      return true;
    }
    case Step::Kind::Wheel: {
      onGui(w, feq, [&](QtWin&, QWidget* widget) {
        auto* t = listOf(widget, *c);
        const QPoint at = t->viewport()->rect().center();
        const int notches = static_cast<int>(s.number);
        for (int i = 0; i < std::abs(notches); ++i) {
          QWheelEvent e(QPointF(at), QPointF(t->viewport()->mapToGlobal(at)), QPoint(), QPoint(0, notches < 0 ? 120 : -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
          QApplication::sendEvent(t->viewport(), &e);
        }
      });
      return true;
    }
    default:
      return HeadlessDriver::input(s, w, c);
  }
}

Shown QtScriptDriver::read(Window& w, const Control& c) {
  if (!gui_) return HeadlessDriver::read(w, c);
  Shown sh;
  onGui(w, c.feq, [&](QtWin& win, QWidget* widget) {
    if (auto ai = win.actions.find(c.feq); ai != win.actions.end()) {
      sh.text = m(ai->second->text());
      sh.visible = ai->second->isVisible();
      sh.enabled = ai->second->isEnabled();
      return;
    }
    if (!widget) throw std::runtime_error("control " + c.label() + " has no widget");
    sh.visible = widget->isVisible();
    sh.enabled = widget->isEnabled();
    const QPoint at = widget->mapTo(win.top, QPoint(0, 0)) - win.client->mapTo(win.top, QPoint(0, 0));
    sh.x = w.fromPixelsX(at.x());
    sh.y = w.fromPixelsY(at.y());
    QWidget* f = win.top->focusWidget();
    sh.focus = f && (f == widget || widget->isAncestorOf(f));
    if (auto* e = dynamic_cast<QLineEdit*>(widget)) sh.text = m(e->text());
    else if (auto* sp = dynamic_cast<QAbstractSpinBox*>(widget)) sh.text = m(sp->text());
    else if (auto* t = dynamic_cast<QPlainTextEdit*>(widget)) sh.text = m(t->toPlainText());
    else if (auto* cb = dynamic_cast<QComboBox*>(widget)) {
      sh.text = m(cb->currentText());
      sh.dropped = cb->view()->isVisible();
    }
    else if (auto* b = dynamic_cast<QCheckBox*>(widget)) {
      sh.text = b->isChecked() ? "1" : "0";
      sh.cut = !b->text().isEmpty() && b->sizeHint().width() > b->width();   // its caption needs more room
    }
    else if (auto* b2 = dynamic_cast<QAbstractButton*>(widget)) {
      sh.text = m(b2->text());
      QString caption = b2->text();
      caption.remove(QLatin1Char('&'));   // the access key's mark takes no room
      sh.cut = !caption.isEmpty() && b2->fontMetrics().horizontalAdvance(caption) > b2->contentsRect().width();
    }
    else if (auto* l = dynamic_cast<QLabel*>(widget)) {
      sh.text = m(l->text());
      if (!l->text().isEmpty() && l->pixmap().isNull()) {  // the text as the label lays it out
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QRect need = QFontMetrics(l->font()).boundingRect(room, static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0),
                                                                 l->text());
        sh.cut = need.width() > room.width() || need.height() > room.height();
      }
    }
    else if (auto* g = dynamic_cast<QGroupBox*>(widget)) sh.text = m(g->title());
    else if (auto* sw = dynamic_cast<SheetWidget*>(widget)) sh.cut = sw->bar->isVisible() && !sw->bar->fits();
    auto* t = dynamic_cast<QTreeWidget*>(widget);
    if (!t) return;
    const int viewLeft = t->viewport()->mapTo(win.client, QPoint(0, 0)).x();
    for (int col = 0; col < t->columnCount(); ++col) {
      int drawnIn = col;  // a stacked column is drawn in the place of the first of its stack
      while (drawnIn > 0 && t->isColumnHidden(drawnIn)) --drawnIn;
      sh.columns.push_back(w.fromPixelsX(viewLeft + t->header()->sectionViewportPosition(drawnIn)));
    }
    if (auto* gh = dynamic_cast<GroupHeader*>(t->header()); gh && !t->isHeaderHidden()) sh.cut = gh->cuts(t->horizontalScrollBar()->isVisible());
    // A column whose texts run past the list's right edge is out of reach without a horizontal scroll
    // bar (its heading is measured so above).
    if (!t->horizontalScrollBar()->isVisible()) {
      const int edge = t->viewport()->width(), margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
      for (int col = 0; col < t->columnCount() && !sh.cut; ++col) {
        if (t->isColumnHidden(col)) continue;
        const int left = t->header()->sectionViewportPosition(col);
        for (int r = 0; r < t->topLevelItemCount() && !sh.cut; ++r) {
          const QTreeWidgetItem* item = t->topLevelItem(r);
          if (item->text(col).isEmpty()) continue;
          // where the text ends: at the column's right edge when right-aligned, else after its width
          const int need = t->fontMetrics().horizontalAdvance(item->text(col)) + 2 * margin;
          const bool right = (item->textAlignment(col) & Qt::AlignRight) != 0;
          if ((right ? left + t->columnWidth(col) : left + std::min(need, t->columnWidth(col))) > edge) sh.cut = true;
        }
      }
    }
    if (t->header()->isSortIndicatorShown())
      sh.sort = (t->header()->sortIndicatorOrder() == Qt::AscendingOrder ? "+" : "-") +
                std::to_string(t->header()->sortIndicatorSection() + 1);
    const QPalette pal = t->palette();
    const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    const int viewH = t->viewport()->height();
    for (int r = 0; r < t->topLevelItemCount(); ++r) {
      QTreeWidgetItem* item = t->topLevelItem(r);
      const QRect rect = t->visualItemRect(item);
      if (rect.height() <= 0 || rect.top() < 0 || rect.bottom() >= viewH) continue;  // not in full view
      std::vector<std::string> cells, looks;
      const bool high = item->isSelected();
      for (int col = 0; col < t->columnCount(); ++col) {
        int drawnIn = col;   // a stacked column is drawn in the place of the first of its stack
        while (drawnIn > 0 && t->isColumnHidden(drawnIn)) --drawnIn;
        const QRect cell = t->visualRect(t->indexFromItem(item, drawnIn));
        int room = cell.width() - 2 * margin;
        if (const QVariant level = item->data(col, kTreeLevelRole); level.isValid()) {
          room -= treeTextIndent(level.toInt());
          const int state = item->data(col, kTreeStateRole).toInt();
          sh.tree.push_back(std::to_string(level.toInt()) + (state > 0 ? "-" : state < 0 ? "+" : ""));
        }
        if (!item->icon(col).isNull()) room -= t->iconSize().width() > 0 ? t->iconSize().width() + 4 : 20;
        const QVariant font = item->data(col, Qt::FontRole);  // else the list's own font
        const QFont drawn = font.isValid() ? font.value<QFont>() : t->font();
        QFontMetrics fm(drawn);
        looks.push_back(fontLook((drawn.bold() ? FontStyle::Bold : FontStyle::Regular) | (drawn.italic() ? FontStyle::Italic : 0) |
                                 (drawn.underline() ? FontStyle::Underline : 0) | (drawn.strikeOut() ? FontStyle::Strikeout : 0)));
        const QString text = item->text(col);
        cells.push_back(m(text.isEmpty() || fm.horizontalAdvance(text) <= room ? text : fm.elidedText(text, t->textElideMode(), std::max(room, 0))));
        QColor fg, bg;
        if (high) {
          const QVariant sf = item->data(col, kSelFgRole), sb = item->data(col, kSelBgRole);
          fg = sf.isValid() ? sf.value<QColor>() : pal.color(QPalette::HighlightedText);
          bg = sb.isValid() ? sb.value<QColor>() : pal.color(QPalette::Highlight);
        } else {
          const QVariant ff = item->data(col, Qt::ForegroundRole), bb = item->data(col, Qt::BackgroundRole);
          fg = ff.isValid() ? ff.value<QBrush>().color() : pal.color(QPalette::Text);
          bg = bb.isValid() ? bb.value<QBrush>().color() : pal.color(QPalette::Base);
        }
        if (!text.isEmpty() && fg == bg && sh.unreadable.empty())
          sh.unreadable = "row " + std::to_string(r + 1) + " column " + std::to_string(col + 1) + (high ? " (highlighted)" : "") +
                          " is drawn in " + m(fg.name()) + " on " + m(bg.name());
      }
      sh.rows.push_back(std::move(cells));
      sh.looks.push_back(std::move(looks));
      if (high && item == t->currentItem()) sh.highlight = static_cast<long>(sh.rows.size());
    }
  });
  return sh;
}


}  // namespace

namespace {

// One desktop session: the procedure runs on a procedure thread while this thread runs the Qt event
// loop, and the loop lasts exactly as long as the procedure. A window closing is no reason to end it:
// the procedure may open its next window on the same thread (a list after the form it opened, the
// main window after the sign-on), and with the loop gone that window would never be shown and every
// call the procedure makes to the GUI thread would wait for ever.
struct Session {
  std::function<void(Gui&)> attach;      // on this thread, before the procedure starts
  std::function<void(int)> started;      // the procedure thread's number
  std::function<void()> detach;          // once the procedure thread has been joined
};

int runSession(int argc, char** argv, const char* threadName, const std::function<void()>& procedure,
               const Session& hooks) {
  std::unique_ptr<QApplication> own;
  if (!QApplication::instance()) own = std::make_unique<QApplication>(argc, argv);
  const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
  QGuiApplication::setQuitOnLastWindowClosed(false);
  Gui gui;
  hooks.attach(gui);
  // Work Qt allows only on this thread (the system's printers) is done here while the loop runs.
  qtapp::GuiRunner runner = qtapp::setGuiRunner([&gui](const std::function<void()>& work) { gui.call([&work] { work(); }); });
  std::atomic<bool> ended{false};
  int thread = start([&] {
    struct Quit {  // however the procedure ends, the event loop ends with it
      Gui* g;
      std::atomic<bool>* ended;
      ~Quit() {
        *ended = true;
        // exit, not quit: a quit first closes the windows, and a window still open on another thread
        // (its close refused: the model decides) would cancel it and leave the loop running
        QMetaObject::invokeMethod(g, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
      }
    } quit{&gui, &ended};
    procedure();
  }, threadName);
  if (hooks.started) hooks.started(thread);
  int rc = 0;
  do rc = QApplication::exec();  // ended from elsewhere while the procedure still runs: serve it on
  while (!ended);
  qtapp::setGuiRunner(std::move(runner));  // no loop serves a caller from now on
  join(thread);
  hooks.detach();
  QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
  return rc;
}

}  // namespace

int runQt(int argc, char** argv, const std::function<void()>& procedure) {
  std::shared_ptr<QtDriver> drv;
  std::shared_ptr<Driver> previous;
  return runSession(argc, argv, "qt procedure", procedure,
                    {.attach = [&](Gui& gui) {
                       drv = std::make_shared<QtDriver>(&gui);
                       gQt = drv.get();
                       previous = setDriver(drv);
                     },
                     .started = {},
                     .detach = [&] {
                       gQt = nullptr;
                       setDriver(previous);
                     }});
}

std::shared_ptr<HeadlessDriver> qtScriptDriver() { return std::make_shared<QtScriptDriver>(); }

void runQtScript(const std::shared_ptr<HeadlessDriver>& driver, const std::function<void()>& procedure) {
  auto* sd = dynamic_cast<QtScriptDriver*>(driver.get());
  if (!sd) {
    procedure();
    return;
  }
  static int argc = 1;
  static char arg0[] = "cvn";
  static char* argv[] = {arg0, nullptr};
  std::unique_ptr<QtDriver> qt;
  runSession(argc, argv, "script procedure", procedure,
             {.attach = [&](Gui& gui) {
                qt = std::make_unique<QtDriver>(&gui);
                sd->attach(&gui, qt.get());
                gQt = qt.get();
              },
              .started = [&](int thread) { sd->setRootThread(thread); },
              .detach = [&] {
                sd->setRootThread(0);
                gQt = nullptr;
                sd->attach(nullptr, nullptr);
              }});
}

Window* shownWindow(std::string_view name) {
  QtDriver* d = gQt;
  if (!d) return nullptr;
  Window* found = nullptr;
  std::string wanted = rt::upper(name);
  d->gui()->call([&] {
    for (auto& [w, win] : d->gui()->wins)
      if (rt::upper(win.name) == wanted) found = win.model;
  });
  return found;
}

std::string shownTitle(const Window& w) {
  std::string out;
  QtDriver* d = gQt;
  if (!d) return out;
  d->gui()->call([&] {
    auto it = d->gui()->wins.find(&w);
    if (it != d->gui()->wins.end() && it->second.top) out = m(it->second.top->windowTitle());
  });
  return out;
}

std::vector<std::string> cutCaptions(const Window& w) {
  std::vector<std::string> out;
  QtDriver* d = gQt;
  if (!d) return out;
  d->gui()->call([&] {
    auto it = d->gui()->wins.find(&w);
    if (it == d->gui()->wins.end() || !it->second.top) return;
    const QtWin& win = it->second;
    auto note = [&](const std::string& who, const QString& text, int need, int has) {
      if (need <= has) return;
      out.push_back(who + ": \"" + m(text) + "\" needs " + std::to_string(need) + " pixels, has " + std::to_string(has));
    };
    {  // the title bar: the text beside the window's icon and its three buttons, in the desktop's own
       // title font (bold, the desktop's size), not the window's shrunken one
      const QString title = win.top->windowTitle();
      QFont bar = QApplication::font();
      bar.setBold(true);
      note("title", title, QFontMetrics(bar).horizontalAdvance(title), win.top->width() - 90);
    }
    // The place a control must keep within: its tab's page, its group's or panel's box, else the
    // window's client area (all in the client's pixels).
    auto roomOf = [&](const Control& c) -> std::pair<QRect, std::string> {
      for (int p = c.parent; p;) {
        auto ps = win.snaps.find(p);
        if (ps == win.snaps.end()) break;
        const Control& pc = ps->second.c;
        const std::string name = pc.use.empty() ? "control " + std::to_string(p) : pc.use;
        if (pc.kind == Kind::Tab) {
          auto sw = win.widgets.find(pc.parent);
          if (auto* sheet = sw == win.widgets.end() ? nullptr : dynamic_cast<SheetWidget*>(sw->second))
            return {sheet->page->geometry().translated(sheet->pos()), "its tab " + name};
        } else if (pc.kind == Kind::Group || pc.kind == Kind::Option || pc.kind == Kind::Panel ||
                   pc.kind == Kind::Sheet || pc.kind == Kind::Toolbar) {
          if (auto pw = win.widgets.find(p); pw != win.widgets.end() && pw->second) {
            QRect box = pw->second->geometry();
            // a framed group or option: its controls stand inside the frame's etched line (the two
            // pixels at its right and bottom edges), not on it
            if (auto* g = dynamic_cast<QGroupBox*>(pw->second); g && !g->isFlat()) box.adjust(0, 0, -2, -2);
            return {box, "its " + std::string(kindName(pc.kind)) + " " + name};
          }
        } else {
          break;  // a menu: no place of its own
        }
        p = pc.parent;
      }
      return {win.client->rect(), "the window"};
    };
    for (const auto& [feq, widget] : win.widgets) {
      auto sn = win.snaps.find(feq);
      if (sn == win.snaps.end() || sn->second.c.hide || !widget) continue;
      const Control& c = sn->second.c;
      const std::string who = c.use.empty() ? "control " + std::to_string(feq) : c.use;
      const QFontMetrics fm(widget->font());
      if (c.kind != Kind::Line && c.kind != Kind::Toolbar && c.kind != Kind::StatusBar) {
        const auto [room, what] = roomOf(c);
        const QRect at = widget->geometry();
        if (at.right() > room.right() || at.bottom() > room.bottom())
          out.push_back(who + " (" + std::string(kindName(c.kind)) + ") runs past " + what + ": right " +
                        std::to_string(at.right() - room.right()) + ", bottom " + std::to_string(at.bottom() - room.bottom()) +
                        " pixels");
      }
      if (auto* l = dynamic_cast<QLabel*>(widget)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
        if (c.kind != Kind::Prompt && !(c.kind == Kind::String && c.use.empty())) continue;
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QRect need = fm.boundingRect(room, static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) |
                                                      Qt::TextShowMnemonic, l->text());
        if (need.height() > room.height()) note(who, l->text(), need.height(), room.height());
        else note(who, l->text(), need.width(), room.width());
      } else if (auto* b = dynamic_cast<QAbstractButton*>(widget)) {
        if (b->text().isEmpty()) continue;
        QStyle::SubElement part = QStyle::SE_PushButtonContents;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        if (dynamic_cast<QCheckBox*>(b)) part = QStyle::SE_CheckBoxContents;
        else if (dynamic_cast<QRadioButton*>(b)) part = QStyle::SE_RadioButtonContents;
        const QRect room = b->style()->subElementRect(part, &opt, b);
        int need = fm.size(Qt::TextShowMnemonic, b->text()).width();
        if (part == QStyle::SE_PushButtonContents && !b->icon().isNull()) need += b->iconSize().width() + 4;
        note(who, b->text(), need, room.width());
      } else if (auto* g = dynamic_cast<GroupFrame*>(widget)) {
        const QString title = g->title();
        if (!title.isEmpty()) note(who, title, fm.size(Qt::TextShowMnemonic, title).width() + 6, g->width() - 12);
      } else if (auto* sw = dynamic_cast<SheetWidget*>(widget)) {
        const QFontMetrics bm(sw->bar->font());
        for (int i = 0; i < sw->bar->count(); ++i) {
          if (!sw->bar->isTabVisible(i)) continue;
          const QRect tab = sw->bar->tabRect(i);
          const int right = std::min(tab.right(), sw->bar->rect().right());
          note(who + " tab " + std::to_string(i + 1), sw->bar->tabText(i),
               bm.size(Qt::TextShowMnemonic, sw->bar->tabText(i)).width(), right - tab.left() + 1);
        }
      } else if (auto* cb = dynamic_cast<QComboBox*>(widget)) {
        // every item shows in the closed box once chosen: each must fit its text field
        QStyleOptionComboBox opt;
        opt.initFrom(cb);
        opt.editable = cb->isEditable();
        const QRect field = cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb);
        const int margin = cb->isEditable() ? 4 : 2;  // a line edit's and a label's inner margins
        for (int i = 0; i < cb->count(); ++i)
          note(who + " item " + std::to_string(i + 1), cb->itemText(i), fm.horizontalAdvance(cb->itemText(i)),
               field.width() - margin);
      } else if (auto* t = dynamic_cast<QTreeWidget*>(widget)) {
        if (t->isHeaderHidden()) continue;
        if (auto* gh = dynamic_cast<GroupHeader*>(t->header()); gh && gh->cuts(t->horizontalScrollBar()->isVisible())) {
          QStringList texts;
          for (int i = 0; i < t->columnCount(); ++i)
            if (!gh->isSectionHidden(i)) texts << t->headerItem()->text(i);
          out.push_back(who + ": a heading of \"" + m(texts.join(QStringLiteral("|"))) + "\" does not fit its column");
        }
      }
    }
  });
  return out;
}

// The widget that shows the control of a use name ("?List" or "List") in a window's shown state, or none;
// on the GUI thread.
static QWidget* shownWidgetOfUse(const auto& shown, std::string_view use) {
  auto norm = [](std::string_view u) { return rt::upper(!u.empty() && u[0] == '?' ? u.substr(1) : u); };
  int feq = 0;
  for (const auto& [f, snap] : shown.snaps)
    if (!snap.c.use.empty() && norm(snap.c.use) == norm(use)) feq = f;
  auto wi = shown.widgets.find(feq);
  return wi == shown.widgets.end() ? nullptr : wi->second;
}

std::vector<std::vector<std::string>> shownListRows(const Window& w, std::string_view use) {
  std::vector<std::vector<std::string>> out;
  QtDriver* d = gQt;
  if (!d) return out;
  d->gui()->call([&] {
    auto it = d->gui()->wins.find(&w);
    if (it == d->gui()->wins.end()) return;
    auto* list = dynamic_cast<QTreeWidget*>(shownWidgetOfUse(it->second, use));
    if (!list) return;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
      std::vector<std::string> row;
      for (int c = 0; c < list->columnCount(); ++c) row.push_back(m(list->topLevelItem(r)->text(c)));
      out.push_back(std::move(row));
    }
  });
  return out;
}

int shownScrollBars(const Window& w, std::string_view use) {
  int shown = 0;
  QtDriver* d = gQt;
  if (!d) return shown;
  d->gui()->call([&] {
    auto it = d->gui()->wins.find(&w);
    if (it == d->gui()->wins.end()) return;
    auto* list = dynamic_cast<ListView*>(shownWidgetOfUse(it->second, use));
    if (!list || !list->isVisible()) return;
    QWidget* client = list->parentWidget();
    auto placeOf = [client](const QWidget* bar) { return QRect(bar->mapTo(client, QPoint(0, 0)), bar->size()); };
    const QScrollBar* own = list->verticalScrollBar();
    const QScrollBar* pager = list->pager();
    const bool paging = pager->isVisible();
    if (paging) ++shown;
    // the view's own bar counts where some of it is not under the paging bar
    if (own->isVisible() && own->width() > 0 && own->height() > 0 &&
        (!paging || !QRegion(placeOf(own)).subtracted(QRegion(placeOf(pager))).isEmpty()))
      ++shown;
  });
  return shown;
}

bool iconShownAsLetter(const std::string& file) {
  bool letter = false;
  qtapp::ensureApplication();
  qtapp::onGuiThread([&] {
    iconFor(file);
    std::string key = rt::lower(file);
    if (key.empty() || key[0] != '~') key = "~" + key;
    letter = letterTileIcons().count(key) > 0;
  });
  return letter;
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
