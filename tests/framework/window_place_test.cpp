// A window opens where it was when it last closed, headless and on the Qt widgets (offscreen): its
// place and a resizable window's size are kept in the INI manager's section for its procedure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "platform/framework/ini.h"
#include "platform/framework/window_manager.h"
#include "platform/ui/driver.h"
#include "platform/ui/headless.h"
#include "platform/ui/window.h"

namespace {

using PlaceMode = ui::Script::Mode;

class WindowPlaces : public ::testing::TestWithParam<PlaceMode> {
 protected:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    file = std::filesystem::temp_directory_path() / ("places_" + std::to_string(::getpid()) + ".ini");
    std::filesystem::remove(file);
    ini.Init(file.string());
    fw::setWindowPlaces(&ini);
  }
  void TearDown() override {
    fw::setWindowPlaces(nullptr);
    std::filesystem::remove(file);
  }
  std::filesystem::path file;
  fw::INIClass ini;
};

// What the window knew of itself once open: its place and size, and the desktop (window units).
struct Seen {
  long x = 0, y = 0, width = 0, height = 0;
  long deskRight = 0, deskBottom = 0;
};

class PlacedWindow : public fw::WindowManager {
 public:
  explicit PlacedWindow(Seen& seen, bool resizable = false) : seen_(seen), resizable_(resizable) {}
  // A window that puts itself at the user's start place while it sets up, as the module's windows do.
  PlacedWindow(Seen& seen, long startX, long startY) : seen_(seen), start_(true), startX_(startX), startY_(startY) {}
  int Init() override {
    auto w = std::make_unique<ui::Window>("PLACED", "Placed");
    w->procedure = "Placed";
    w->x = designX, w->y = designY, w->width = 200, w->height = 100;
    w->resizable = resizable_;
    w->statusWidths = {-1};  // a status bar, as forms have: the shown window is taller than its units
    w->statusTexts = {""};
    ui::Control& b = w->add(ui::Kind::Button, "?Cancel");
    b.x = 150, b.y = 80, b.width = 44, b.height = 14;
    b.text = "Close";
    SetWindow(std::move(w));
    const int rc = WindowManager::Init();
    if (rc == fw::Level::Benign && start_) {
      W().x = startX_;
      W().y = startY_;
    }
    return rc;
  }
  long designX = 10, designY = 10;  // the place the window is designed at (0, 0: in the middle)
  static constexpr int kRename = ui::Event::User + 1;  // the window's code names it anew (the shown one follows)
  int TakeWindowEvent() override {
    if (Event() == kRename) W().caption = "Placed anew";
    if (Event() == ui::Event::OpenWindow || Event() == ui::Event::Sized) {
      const ui::DesktopArea a = ui::driver().desktop();
      seen_ = {W().x, W().y, W().width, W().height, W().fromPixelsX(a.x + a.width), W().fromPixelsY(a.y + a.height)};
    }
    return WindowManager::TakeWindowEvent();
  }

 private:
  Seen& seen_;
  bool resizable_ = false;
  bool start_ = false;
  long startX_ = 0, startY_ = 0;
};

// Opened, moved and closed three times: each time it comes back where it was left, to the unit (a
// place that crept by a unit a time would wander off in a few openings).
TEST_P(WindowPlaces, AMovedWindowComesBackWhereItWasLeft) {
  const long places[][2] = {{40, 30}, {160, 120}, {73, 51}};
  ui::Script s(GetParam());
  s.on("Placed").expectWindowAt(10, 10).moveWindow(places[0][0], places[0][1]).close();
  for (int i = 1; i < 3; ++i)
    s.on("Placed").expectWindowAt(places[i - 1][0], places[i - 1][1]).moveWindow(places[i][0], places[i][1]).close();
  s.on("Placed").expectWindowAt(places[2][0], places[2][1]).close();
  s.on("Placed").expectWindowAt(places[2][0], places[2][1]).close();  // opened and closed unmoved
  Seen seen;
  s.run([&] {
    for (int i = 0; i < 5; ++i) PlacedWindow(seen).Run();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(ini.Fetch("Placed", "XPos"), "73");
  EXPECT_EQ(ini.Fetch("Placed", "YPos"), "51");
}

// A window that sets itself at the user's start place while setting up opens there the first time;
// once moved it opens where it was left, time after time (not at the start place one time and where
// it was left the next).
TEST_P(WindowPlaces, AWindowWithAStartPlaceOpensWhereItWasLeft) {
  const long places[][2] = {{120, 90}, {30, 200}};
  ui::Script s(GetParam());
  s.on("Placed").expectWindowAt(24, 16).moveWindow(places[0][0], places[0][1]).close();
  s.on("Placed").expectWindowAt(places[0][0], places[0][1]).close();
  s.on("Placed").expectWindowAt(places[0][0], places[0][1]).moveWindow(places[1][0], places[1][1]).close();
  for (int i = 0; i < 3; ++i) s.on("Placed").expectWindowAt(places[1][0], places[1][1]).close();
  Seen seen;
  s.run([&] {
    for (int i = 0; i < 6; ++i) PlacedWindow(seen, 24, 16).Run();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(ini.Fetch("Placed", "XPos"), "30");
  EXPECT_EQ(ini.Fetch("Placed", "YPos"), "200");
}

// Left a few units above the bottom edge (where its frame may not fit), a window opens whole on the
// screen and from then on opens, time after time, where it opened before, and the place kept is the
// place shown: a place the driver moves onto the screen is the window's own place too, never one
// place shown and another kept.
TEST_P(WindowPlaces, AWindowLeftNearTheBottomOpensAtOnePlaceTimeAfterTime) {
  Seen seen;
  auto openOnce = [&](ui::Script& s) {
    s.run([&] { PlacedWindow(seen).Run(); });
    return s.ok() ? std::string() : s.failure();
  };
  {
    ui::Script s(GetParam());
    s.on("Placed").close();
    ASSERT_EQ(openOnce(s), "");
  }
  const long nearBottom = seen.deskBottom - 100 - 4;
  {
    ui::Script s(GetParam());
    s.on("Placed").moveWindow(60, nearBottom).close();
    ASSERT_EQ(openOnce(s), "");
  }
  long shownY = -1;
  for (int round = 1; round <= 4; ++round) {
    SCOPED_TRACE("opened again, time " + std::to_string(round));
    const long keptY = std::stol(ini.Fetch("Placed", "YPos"));
    ui::Script s(GetParam());
    if (round == 1) s.on("Placed").close();
    else s.on("Placed").expectWindowAt(60, shownY).close();
    ASSERT_EQ(openOnce(s), "");
    EXPECT_LE(seen.y + 100, seen.deskBottom);
    EXPECT_LE(seen.y, nearBottom);
    if (round > 1) { EXPECT_EQ(ini.Fetch("Placed", "YPos"), std::to_string(keptY)); }
    shownY = std::stol(ini.Fetch("Placed", "YPos"));
  }
}

// A window the user drags partly off the screen's edge stays there while it is open, also when its
// code changes it afterwards (no jump back onto the screen), and that is the place kept.
TEST_P(WindowPlaces, AWindowTheUserLeavesPartlyOffTheScreenStaysThere) {
  Seen seen;
  {
    ui::Script s(GetParam());
    s.on("Placed").close();
    s.run([&] { PlacedWindow(seen).Run(); });
    ASSERT_TRUE(s.ok()) << s.failure();
  }
  const long x = seen.deskRight - 100, y = 40;  // half the window past the right edge
  ui::Script s(GetParam());
  s.on("Placed").moveWindow(x, y).post(PlacedWindow::kRename).expectWindowAt(x, y).close();
  s.run([&] { PlacedWindow(seen).Run(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_EQ(ini.Fetch("Placed", "XPos"), std::to_string(x));
  EXPECT_EQ(ini.Fetch("Placed", "YPos"), std::to_string(y));
}

// A window designed at (0, 0) opens in the middle of the screen on the Qt widgets: the place it
// keeps is that place, not the screen's corner, and it opens there again, unmoved, time after time.
TEST(WindowPlacesQt, AWindowOpenedInTheMiddleKeepsThatPlace) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const auto file = std::filesystem::temp_directory_path() / ("middle_" + std::to_string(::getpid()) + ".ini");
  std::filesystem::remove(file);
  fw::INIClass ini;
  ini.Init(file.string());
  fw::setWindowPlaces(&ini);
  Seen seen;
  const auto openOnce = [&](ui::Script& s) {
    s.run([&] {
      PlacedWindow w(seen);
      w.designX = w.designY = 0;
      w.Run();
    });
    return s.ok() ? std::string() : s.failure();
  };
  {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("Placed").close();
    ASSERT_EQ(openOnce(s), "");
  }
  const long x = std::stol(ini.Fetch("Placed", "XPos")), y = std::stol(ini.Fetch("Placed", "YPos"));
  EXPECT_GT(x, 0);
  EXPECT_GT(y, 0);
  EXPECT_NEAR(x + 200 / 2, seen.deskRight / 2, 4);  // centred across (the frame's borders aside)
  for (int round = 0; round < 2; ++round) {
    ui::Script s(ui::Script::Mode::Qt);
    s.on("Placed").expectWindowAt(x, y).close();
    ASSERT_EQ(openOnce(s), "");
    EXPECT_EQ(ini.Fetch("Placed", "XPos"), std::to_string(x));
    EXPECT_EQ(ini.Fetch("Placed", "YPos"), std::to_string(y));
  }
  fw::setWindowPlaces(nullptr);
  std::filesystem::remove(file);
}

// A place kept on a larger screen (or another one since unplugged) opens whole on this one.
TEST_P(WindowPlaces, APlaceOffTheScreenOpensWholeOnIt) {
  ini.Update("Placed", "XPos", "20000");
  ini.Update("Placed", "YPos", "-300");
  ui::Script s(GetParam());
  s.on("Placed").close();
  Seen seen;
  s.run([&] { PlacedWindow(seen).Run(); });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_GE(seen.x, 0);
  EXPECT_GE(seen.y, 0);
  EXPECT_LE(seen.x + 200, seen.deskRight);
  EXPECT_LE(seen.y + 100, seen.deskBottom);
}

// A resizable window comes back at the size it was left at, but never smaller than it was designed:
// it always shows all it holds.
TEST_P(WindowPlaces, AResizableWindowComesBackAtItsSizeNeverSmallerThanDesigned) {
  const struct {
    long width, height, expectWidth, expectHeight;
  } cases[] = {{260, 140, 260, 140}, {120, 60, 200, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::filesystem::remove(file);
    ui::Script s(GetParam());
    s.on("Placed").resize(c.width, c.height).close();
    s.on("Placed").close();
    Seen seen;
    s.run([&] {
      PlacedWindow(seen, true).Run();
      seen = {};
      PlacedWindow(seen, true).Run();
    });
    ASSERT_TRUE(s.ok()) << s.failure();
    EXPECT_NEAR(seen.width, c.expectWidth, 2);
    EXPECT_NEAR(seen.height, c.expectHeight, 2);
  }
}

// A window that takes the user's font while it sets up (its units follow its font: it is re-placed
// where it stood, in pixels, as the window font does). Notes in pixels where it stood once the font
// was applied and where it stands when its loop starts.
class UserFontWindow : public PlacedWindow {
 public:
  UserFontWindow(Seen& seen, std::vector<std::pair<long, long>>& places) : PlacedWindow(seen), places_(places) {}
  int Init() override {
    const int rc = PlacedWindow::Init();
    if (rc != fw::Level::Benign) return rc;
    ui::Window& w = W();
    const long px = w.toPixelsX(w.x), py = w.toPixelsY(w.y);
    w.font.size = 11;  // the user's font: larger (the window's units are larger)
    w.x = w.unitsAtOrPastX(px);
    w.y = w.unitsAtOrPastY(py);
    ui::driver().changed(w, 0);
    places_.emplace_back(w.toPixelsX(w.x), w.toPixelsY(w.y));
    return rc;
  }
  int TakeWindowEvent() override {
    if (Event() == ui::Event::OpenWindow) places_.emplace_back(W().toPixelsX(W().x), W().toPixelsY(W().y));
    return PlacedWindow::TakeWindowEvent();
  }

 private:
  std::vector<std::pair<long, long>>& places_;
};

// Moved once, then opened again and again: each time it stands, from the moment the user's font is
// applied to the moment it takes input, where it was left (to a pixel's rounding), never a title bar's
// height off, and the place kept does not creep.
TEST_P(WindowPlaces, AWindowTakingTheUsersFontOpensWhereItWasLeft) {
  ui::Script s(GetParam());
  s.on("Placed").moveWindow(60, 90).close();
  for (int i = 0; i < 3; ++i) s.on("Placed").close();
  Seen seen;
  std::vector<std::pair<long, long>> places;
  std::vector<std::string> kept;
  s.run([&] {
    for (int i = 0; i < 4; ++i) {
      UserFontWindow(seen, places).Run();
      kept.push_back(ini.Fetch("Placed", "XPos") + "," + ini.Fetch("Placed", "YPos"));
    }
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(places.size(), 8u);  // two a time: the font applied, the loop started
  ui::Window left;               // where it was left: units of the font it had then
  left.font.size = 11;
  const long leftX = left.toPixelsX(60), leftY = left.toPixelsY(90);
  for (std::size_t i = 2; i < places.size(); ++i) {
    SCOPED_TRACE("opening " + std::to_string(i / 2 + 1) + (i % 2 ? ", loop started" : ", font applied"));
    EXPECT_NEAR(places[i].first, leftX, 1);
    EXPECT_NEAR(places[i].second, leftY, 1);
  }
  EXPECT_EQ(kept[1], kept[3]);
}

// Without a place to keep them, windows open where they were designed and nothing is written.
TEST(WindowPlacesOff, NothingIsKeptWithoutAnIniManager) {
  fw::setWindowPlaces(nullptr);
  ui::Script s(ui::Script::Mode::Headless);
  s.on("Placed").moveWindow(90, 70).close();
  s.on("Placed").expectWindowAt(10, 10).close();
  Seen seen;
  s.run([&] {
    PlacedWindow(seen).Run();
    PlacedWindow(seen).Run();
  });
  ASSERT_TRUE(s.ok()) << s.failure();
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowPlaces, ::testing::Values(PlaceMode::Headless, PlaceMode::Qt),
                         [](const auto& info) { return info.param == PlaceMode::Qt ? "Qt" : "Headless"; });

}  // namespace
