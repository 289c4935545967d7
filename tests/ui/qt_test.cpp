// The Qt driver, offscreen: a window is shown as widgets, saved as a PNG, and input handed over by the
// GUI thread reaches the use variables on the procedure's thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace
