// The desktop under Qt without a screen (the offscreen platform): the main window is opened by the
// window layer's Qt driver with its menu bar and saved as a PNG.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "host/desktop.h"
#include "host/session.h"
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
