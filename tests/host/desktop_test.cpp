// The desktop under Qt without a screen (the offscreen platform): the main window is opened by the
// window layer's Qt driver with its menu bar and saved as a PNG.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "host/desktop.h"
#include "host/main_window.h"
#include "host/session.h"
#include "platform/data/globals.h"
#include "platform/framework/ini.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/window.h"
#include "tests/host/host_test_util.h"

// Qt keeps a few process-wide allocations (platform plugin, font database) past the end of the
// application object; the leak checker is told to ignore allocations made inside Qt itself.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6Core\nleak:libQt6Gui\nleak:libQt6Widgets\nleak:libfontconfig\n";
}

namespace {

TEST(HostDesktop, ShowsTheMainWindowWithItsMenus) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // CTest sets it; a bare run needs no display either
  hosttest::TempFolder tmp;
  const std::string png = tmp / "main.png";
  host::Options o = hosttest::options({tmp / "acme", "--snapshot", png});
  ASSERT_EQ(o.error, "");

  std::string why;
  ASSERT_TRUE(host::displayAvailable(why)) << why;

  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(o, error)) << error;
  char arg0[] = "cvnhost";
  char* argv[] = {arg0, nullptr};
  std::ostringstream err;
  EXPECT_EQ(host::runDesktop(1, argv, o, err), 0) << err.str();

  QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull()) << "no picture saved at " << png;
  EXPECT_GE(image.width(), 300);
  EXPECT_GE(image.height(), 100);
  // The menu bar runs along the top: its row holds text, so not every pixel there has one colour.
  const int row = 8;
  bool mixed = false;
  for (int x = 1; x < image.width() / 3 && !mixed; ++x) mixed = image.pixel(x, row) != image.pixel(0, row);
  EXPECT_TRUE(mixed) << "nothing drawn along the top of the window";
}

// The main window opens where it was left and keeps its place for the next run, in the INI manager
// the module was started with.
TEST(HostDesktop, TheMainWindowOpensWhereItWasLeftAndKeepsItsPlace) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  hosttest::TempFolder tmp;
  host::Options o = hosttest::options({tmp / "acme", "--snapshot", tmp / "main.png"});
  ASSERT_EQ(o.error, "");
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(o, error)) << error;
  fw::INIClass& ini = session.ini();
  ini.Update("Main", "XPos", "40");
  ini.Update("Main", "YPos", "30");
  char arg0[] = "cvnhost";
  char* argv[] = {arg0, nullptr};
  std::ostringstream err;
  EXPECT_EQ(host::runDesktop(1, argv, o, err), 0) << err.str();
  EXPECT_EQ(ini.Fetch("Main", "XPos"), "40");
  EXPECT_EQ(ini.Fetch("Main", "YPos"), "30");
  EXPECT_FALSE(ini.Fetch("Main", "Width").empty());  // a resizable window keeps its size too
}

// Chooses a menu item of the shown window with the given title, as a person's click would.
bool chooseMenuItem(const QString& title, const QString& item) {
  bool found = false;
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
          if (top->windowTitle() != title) continue;
          if (auto* bar = top->findChild<QMenuBar*>())
            for (QAction* menu : bar->actions())
              if (menu->menu())
                for (QAction* a : menu->menu()->actions())
                  if (a->text() == item) {
                    a->trigger();
                    found = true;
                    return;
                  }
        }
      },
      Qt::BlockingQueuedConnection);
  return found;
}

// The company's folder is named in UTF-8, as the file system holds it: the title shows it as written.
TEST(HostDesktop, TheMenuBarStartsProceduresAndLeaves) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  hosttest::TempFolder tmp;
  host::Session session;
  std::string error;
  ASSERT_TRUE(session.start(hosttest::options({tmp / "M\xC3\xBCller Bau"}), error)) << error;
  const QString title = QString::fromUtf8("Payroll - M\xC3\xBCller Bau");
  GLO.EASYAUTOENTRY = 0;

  bool toggled = false, exited = false;
  int menuBars = -1;
  host::MainWindowHooks hooks;
  hooks.opened = [&](ui::Window& w) {
    host::attachMenuBar(w);
    host::attachMenuBar(w);  // a second call finds the bar and adds none
    QMetaObject::invokeMethod(
        qApp,
        [&] {
          for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle() == title)
              menuBars = static_cast<int>(top->findChildren<QMenuBar*>().size());
        },
        Qt::BlockingQueuedConnection);
    toggled = chooseMenuItem(title, "Type-Ahead &Auto-Entry");
    exited = chooseMenuItem(title, "E&xit");
  };
  char arg0[] = "cvnhost";
  char* argv[] = {arg0, nullptr};
  const int rc = ui::runQt(1, argv, [&] { host::runMainWindow(hooks); });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(toggled);
  EXPECT_TRUE(exited);
  EXPECT_EQ(GLO.EASYAUTOENTRY, 1);  // the toggle ran before the main window let the program go
  EXPECT_EQ(menuBars, 1);
}

TEST(HostDesktop, WithoutADisplayTheReportIsShownInstead) {
  hosttest::TempFolder tmp;
  const char* keep[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : keep)
    if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
  for (const char* name : keep) unsetenv(name);

  std::string why;
  EXPECT_FALSE(host::displayAvailable(why));
  EXPECT_EQ(why, "neither DISPLAY nor WAYLAND_DISPLAY is set");

  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace
