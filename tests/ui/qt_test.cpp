// The Qt driver, offscreen: a window is shown as widgets, saved as a PNG, and input handed over by the
// GUI thread reaches the use variables on the procedure's thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "platform/ui/message.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"

// Qt keeps a few process-wide allocations (platform plugin, shared-pointer bookkeeping) past the end of
// the application object; the leak checker is told to ignore allocations made inside Qt itself.
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\n"; }

namespace {

TEST(QtDriver, ShowsSavesAndTakesInput) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string name = "start";
  long choice = 0;
  bool saved = false;
  auto png = std::filesystem::temp_directory_path() / "cvn_ui_qt_test.png";
  std::filesystem::remove(png);
  char arg0[] = "test_ui";
  char* argv[] = {arg0, nullptr};
  int rc = ui::runQt(1, argv, [&] {
    ui::Window w("", "Qt Window");
    w.width = 200;
    w.height = 100;
    auto& e = w.add(ui::Kind::Entry, "?Name");
    e.x = 10, e.y = 10, e.width = 80, e.height = 10;
    auto& d = w.add(ui::Kind::DropList, "?Drop");
    d.items = ui::parseItems("One|Two|Three");
    d.x = 10, d.y = 30, d.width = 80, d.height = 10;
    w.add(ui::Kind::Button, "?OK").text = "&OK";
    w.bindUse("?Name", ui::bind(name));
    while (w.accept()) {
      if (w.event() == ui::Event::OpenWindow) {
        saved = ui::saveWindowPng(w, png.string());
        // what the GUI thread posts when the user edits the entry and picks an item
        ui::EventRecord typed{ui::Event::Accepted, w.feq("?Name"), 0, {}, 0, true, "typed", -1};
        w.post(typed);
        w.post({ui::Event::Accepted, w.feq("?Drop"), 0, {}, 0, false, {}, 3});
        w.post(ui::Event::CloseWindow);
      }
      if (w.event() == ui::Event::Accepted && w.field() == w.feq("?Drop")) choice = w.choice(w.field());
    }
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(saved);
  EXPECT_GT(std::filesystem::file_size(png), 100u);
  EXPECT_EQ(name, "typed");
  EXPECT_EQ(choice, 3);
  EXPECT_FALSE(ui::saveWindowPng(ui::Window(), png.string()));  // no Qt driver any more
}

// A list without a use variable (a browse over a table) gets its rows through display(): they must
// reach the Qt widget, formatted with the columns' pictures, and follow later changes.
TEST(QtDriver, ListRowsReachTheWidget) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<std::pair<std::string, long>> rows{{"Adams", 1}, {"Baker", 22}};
  std::vector<std::vector<std::string>> first, later;
  char arg0[] = "test_ui";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    ui::Window w("", "Qt List");
    w.procedure = "QtListTest";
    w.width = 200;
    w.height = 120;
    auto& l = w.add(ui::Kind::List, "?List");
    l.x = 4, l.y = 4, l.width = 190, l.height = 100;
    l.format = ui::ListFormat::parse("80L(2)|M~Name~@s20@30R(2)|~ID~@n_6@");
    using Row = std::pair<std::string, long>;
    l.rows = ui::rowsOf(rows, {[](const Row& r) { return r.first; }, [](const Row& r) { return std::to_string(r.second); }});
    while (w.accept()) {
      if (w.event() != ui::Event::OpenWindow) continue;
      first = ui::shownListRows(*ui::shownWindow("qtlisttest"), "List");
      rows.emplace_back("Cole", 333);
      w.display(w.feq("?List"));
      later = ui::shownListRows(w, "?List");  // the change was sent before: the GUI has applied it
      w.post(ui::Event::CloseWindow);
    }
  });
  const std::vector<std::vector<std::string>> two{{"Adams", "1"}, {"Baker", "22"}};
  EXPECT_EQ(first, two);
  ASSERT_EQ(later.size(), 3u);
  EXPECT_EQ(later[2], (std::vector<std::string>{"Cole", "333"}));
}

// A list that pages itself (a browse: the model holds one page) shows one scroll bar, its paging bar,
// whatever its rows: the view's own bar stays wholly under it, so no second up arrow shows beside the
// header. A list that does not page itself has only its own bar.
TEST(QtDriver, APagedListShowsOneScrollBar) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  struct Case {
    bool paged;
    long rows;
  };
  for (const Case& c : {Case{true, 2}, Case{true, 40}, Case{false, 40}}) {
    SCOPED_TRACE(std::to_string(c.paged) + " " + std::to_string(c.rows));
    int bars = -1;
    const auto png = std::filesystem::temp_directory_path() / "cvn_ui_qt_paged_list.png";  // for a look by eye
    char arg0[] = "test_ui";
    char* argv[] = {arg0, nullptr};
    ui::runQt(1, argv, [&] {
      ui::Window w("", "Users");
      w.procedure = "PagedListTest";
      w.width = 200;
      w.height = 120;
      auto& l = w.add(ui::Kind::List, "?List");
      l.x = 4, l.y = 4, l.width = 190, l.height = 100;
      l.format = ui::ListFormat::parse("80L(2)|M~Name~@s20@30R(2)|~ID~@n_6@");
      if (c.paged) l.setProp("imm", "1");
      const long n = c.rows;
      l.rows = ui::rowsFrom([n] { return n; }, [](long r, int field) { return field == 1 ? "User " + std::to_string(r) : std::to_string(r); });
      while (w.accept()) {
        if (w.event() != ui::Event::OpenWindow) continue;
        bars = ui::shownScrollBars(w, "?List");
        if (c.paged && c.rows == 2) ui::saveWindowPng(w, png.string());
        w.post(ui::Event::CloseWindow);
      }
    });
    EXPECT_EQ(bars, 1);
  }
}

// A picker open over its form (which takes no input until the picker closes): the clerk clicks on the
// form, and the window manager makes the form the active window. What the clerk types next goes to
// the picker, the window that takes input, not nowhere.
TEST(QtDriver, KeysTypedAfterAClickOnAFormUnderItsPickerReachThePicker) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string typed;
  std::string activeAfterClick;
  char arg0[] = "test_ui";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    ui::Window form("", "The Form");
    form.width = 240, form.height = 120;
    auto& open = form.add(ui::Kind::Button, "?Open");
    open.x = 10, open.y = 10, open.width = 50, open.height = 14;
    open.text = "Open";
    while (form.accept()) {
      if (form.event() != ui::Event::OpenWindow) continue;
      ui::Window picker("", "The Picker");
      picker.width = 160, picker.height = 60;
      auto& find = picker.add(ui::Kind::Entry, "?Find");
      find.x = 10, find.y = 10, find.width = 100, find.height = 10;
      find.picture = "@s20";
      while (picker.accept()) {
        if (picker.event() != ui::Event::OpenWindow) continue;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
              QWidget* formTop = nullptr;
              for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->windowTitle() == "The Form") formTop = t;
              if (!formTop) return;
              // the window manager gives the clicked form the focus
              formTop->activateWindow();
              QApplication::setActiveWindow(formTop);
            },
            Qt::BlockingQueuedConnection);
        // the window that takes the input once the window system has done its part (a moment at most)
        for (int i = 0; i < 100 && activeAfterClick != "The Picker"; ++i) {
          if (i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
          QMetaObject::invokeMethod(
              qApp,
              [&] {
                QWidget* a = QApplication::activeWindow();
                activeAfterClick = a ? a->windowTitle().toStdString() : "";
              },
              Qt::BlockingQueuedConnection);
        }
        QMetaObject::invokeMethod(  // then the clerk types
            qApp,
            [&] {
              for (const char c : std::string("ab")) {
                QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
                if (!to) continue;
                const QString text(QChar::fromLatin1(c));
                QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, text);
                QApplication::sendEvent(to, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + (c - 'a'), Qt::NoModifier, text);
                QApplication::sendEvent(to, &release);
              }
            },
            Qt::BlockingQueuedConnection);
        picker.post(ui::Event::CloseWindow);
      }
      typed = picker.at("?Find").screen;  // what the picker's entry was given
      form.post(ui::Event::CloseWindow);
    }
  });
  EXPECT_EQ(activeAfterClick, "The Picker");
  EXPECT_EQ(typed, "ab");
}

// The title bar shows the model's caption, the program's name when it has none, and a caption the
// code sets straight into the model after the window opened (as forms name their request).
TEST(QtDriver, TitleBarFollowsTheCaption) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::vector<std::string> titles;
  char arg0[] = "test_ui";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    ui::Window w;
    w.width = 200;
    w.height = 60;
    w.add(ui::Kind::Button, "?OK").text = "&OK";
    while (w.accept()) {
      if (w.event() == ui::Event::OpenWindow) {
        titles.push_back(ui::shownTitle(w));
        w.caption = "Select a Job";
        w.post(ui::Event::User);
      } else if (w.event() == ui::Event::User) {
        titles.push_back(ui::shownTitle(w));
        w.setText(0, "Changing a Job");
        titles.push_back(ui::shownTitle(w));
        w.post(ui::Event::CloseWindow);
      }
    }
  });
  EXPECT_EQ(titles, (std::vector<std::string>{"Payroll", "Select a Job", "Changing a Job"}));
}

}  // namespace

namespace {

// The icons of the lists' buttons (favourites, copy, print, send to, training, e-mail) and of the print
// preview's report buttons (e-mail, PDF file, export) are drawn as pictures, not as their names' first
// letters ("F", "C") on a tile; a name nobody drew still is.
TEST(QtDriver, ListButtonIconsArePictures) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  for (const char* icon : {"Fave.ico", "copy.ico", "print.ico", "sendto.ico", "training.ico", "email.ico", "eml.ico",
                           "pdf.ico", "export.ico", "Export.ico"})
    EXPECT_FALSE(ui::iconShownAsLetter(icon)) << icon;
  EXPECT_TRUE(ui::iconShownAsLetter("zebra.ico"));
}

// Width and height of a PNG file, from its header.
std::pair<long, long> pngSize(const std::filesystem::path& png) {
  std::ifstream in(png, std::ios::binary);
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), sizeof h);
  auto be = [&](int at) { return (long{h[at]} << 24) | (long{h[at + 1]} << 16) | (long{h[at + 2]} << 8) | long{h[at + 3]}; };
  return {be(16), be(20)};
}

// A narrow window with many menus (the main window's menu bar): it opens wide enough for its menus on
// one row, so the bar does not wrap and push the controls out, and the model learns its width.
TEST(QtDriver, AWindowOpensWideEnoughForItsMenus) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  auto png = std::filesystem::temp_directory_path() / "cvn_ui_qt_menus.png";
  std::filesystem::remove(png);
  long designedPx = 0, designedH = 0, modelPx = 0;
  char arg0[] = "test_ui";
  char* argv[] = {arg0, nullptr};
  ui::runQt(1, argv, [&] {
    ui::Window w("", "Menus");
    w.width = 100;
    w.height = 40;
    w.resizable = true;
    const int bar = w.add(ui::Kind::MenuBar, "?Bar").feq;
    for (int i = 1; i <= 10; ++i) {
      const int menu = w.add(ui::Kind::Menu, "?Menu" + std::to_string(i), bar).feq;
      w[menu].text = "&Family " + std::to_string(i);
      w.add(ui::Kind::Item, "?Item" + std::to_string(i), menu).text = "Item";
    }
    designedPx = w.toPixelsX(w.width);
    designedH = w.toPixelsY(w.height);
    bool shot = false;
    while (w.accept()) {
      if (w.event() == ui::Event::OpenWindow) {
        w.timer = 10;
      } else if (w.event() == ui::Event::Sized) {
        modelPx = w.toPixelsX(w.width);
      } else if (w.event() == ui::Event::Timer && !shot) {
        shot = ui::saveWindowPng(w, png.string());
        w.post(ui::Event::CloseWindow);
      }
    }
  });
  ASSERT_TRUE(std::filesystem::exists(png));
  const auto [width, height] = pngSize(png);
  EXPECT_GT(width, designedPx * 2);       // ten menus are far wider than the window as designed
  EXPECT_LT(height, designedH + 40);      // the bar takes one row
  EXPECT_NEAR(modelPx, width, 4);         // the model knows the width it has
}

// Esc on a shown message box presses the button that leaves it ("&Close" of "Printed to a File",
// "&No" of a custom question), as the model names it. A person whose Esc does nothing would have to
// reach for the mouse; here the box is then closed by its default button and the test fails.
TEST(QtDriver, EscClosesAMessageByItsLeavingButton) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  struct Case {
    const char* buttons;
    int defaultButton, answer;
  } cases[] = {{"&Open|&Close", 2, 2}, {"&Yes|&No", 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    int answer = 0;
    std::atomic<bool> escapeIgnored{false};
    char arg0[] = "test_ui";
    char* argv[] = {arg0, nullptr};
    ui::runQt(1, argv, [&] {
      std::atomic<bool> done{false};
      std::thread person([&] {
        using namespace std::chrono_literals;
        // Esc once the box shows; a box still there a second later took no notice of it
        for (int tries = 0; tries < 2000 && !done; ++tries) {
          bool pressed = false;
          QMetaObject::invokeMethod(qApp, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
              if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &esc);
                pressed = true;
              }
          }, Qt::BlockingQueuedConnection);
          if (pressed) break;
          std::this_thread::sleep_for(5ms);
        }
        for (int i = 0; i < 200 && !done; ++i) std::this_thread::sleep_for(5ms);
        if (done) return;
        escapeIgnored = true;
        QMetaObject::invokeMethod(qApp, [] {
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->defaultButton())
              box->defaultButton()->click();
        }, Qt::BlockingQueuedConnection);
      });
      answer = ui::Message("The pages were saved as a PDF file.", "Printed to a File", ui::Icon::Information,
                           c.buttons, c.defaultButton);
      done = true;
      person.join();
    });
    EXPECT_FALSE(escapeIgnored);
    EXPECT_EQ(answer, c.answer);
  }
}

}  // namespace

namespace {

// A message opens centred over the window that asked for it, however long its text: the box is laid
// out to its final size before it is placed. Two windows at different places, each asking a short and
// a long message; the box's centre is the window's, to a few pixels. However short its text, the box
// is wide enough for its caption in the title bar (taken as bold), beside the title bar's icon and
// its three buttons, each about twice the font's height wide: a window manager cuts a caption wider
// than its box ("Compan...Opened").
TEST(QtDriver, AMessageOpensCentredOverTheWindowThatAsked) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  struct Case {
    long x, y;
    const char* text;
    const char* caption;
  } cases[] = {{40, 30, "Done.", "Asked"},
               {40, 30, "The system has detected that the selected Direct Deposit |Cash account does not contain a valid "
                        "ABA Routing number. |Please correct this situation in Payroll Accounts && |Accrual Distribution.",
                "Asked"},
               {300, 200, "Are you sure you want to cancel this|check run?", "Asked"},
               {40, 30, "Wrong user or password", "Company Not Opened"},
               {40, 30, "Done.", "Payroll Tax Calculations Were Not Updated"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QRect window, box;
    int captionNeeds = 0;
    char arg0[] = "test_ui";
    char* argv[] = {arg0, nullptr};
    ui::runQt(1, argv, [&] {
      ui::Window w("", "Asking Window");
      w.x = c.x, w.y = c.y, w.width = 300, w.height = 160;
      w.add(ui::Kind::Button, "?OK").text = "&OK";
      while (w.accept()) {
        if (w.event() != ui::Event::OpenWindow) continue;
        std::atomic<bool> done{false};
        std::thread person([&] {
          using namespace std::chrono_literals;
          for (int tries = 0; tries < 2000 && !done; ++tries) {
            bool answered = false;
            QMetaObject::invokeMethod(qApp, [&] {
              for (QWidget* t : QApplication::topLevelWidgets()) {
                if (t->windowTitle() == "Asking Window") window = t->frameGeometry();
                if (auto* b = qobject_cast<QMessageBox*>(t); b && b->isVisible()) {
                  box = b->frameGeometry();
                  QFont bold = b->font();
                  bold.setBold(true);
                  const QFontMetrics title(bold);
                  captionNeeds = title.horizontalAdvance(b->windowTitle()) + 4 * 2 * title.height();
                  b->defaultButton() ? b->defaultButton()->click() : b->reject();
                  answered = true;
                }
              }
            }, Qt::BlockingQueuedConnection);
            if (answered) break;
            std::this_thread::sleep_for(5ms);
          }
        });
        ui::Message(c.text, c.caption, ui::Icon::Information, ui::Button::Ok);
        done = true;
        person.join();
        w.post(ui::Event::CloseWindow);
      }
    });
    ASSERT_TRUE(window.isValid() && box.isValid());
    EXPECT_LE(std::abs(box.center().x() - window.center().x()), 2) << "box " << box.x() << "," << box.y() << " " << box.width()
                                                                    << "x" << box.height() << " window " << window.x() << ","
                                                                    << window.y() << " " << window.width() << "x" << window.height();
    EXPECT_LE(std::abs(box.center().y() - window.center().y()), 2);
    EXPECT_GE(box.width(), captionNeeds) << c.caption;
  }
}

}  // namespace
