// Window places on a real X server under a window manager (Xvfb and openbox), where a window's frame
// and title bar are the window manager's: a window opened again stands where it was left, its frame
// at the place kept, time after time; also a window its form's procedure starts (a dialog of that
// form for the window manager) and a resizable window opened at a kept size. The case runs itself
// again in a child process under xvfb-run (its own display, the xcb platform); it is skipped, saying
// so, where those programs are missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/framework/ini.h"
#include "platform/framework/window_manager.h"
#include "platform/ui/headless.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace {

std::string wpRun(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe.get())) out += buf.data();
  return out;
}

bool wpHasProgram(const char* name) { return !wpRun(std::string("command -v ") + name + " 2>/dev/null").empty(); }

// The top left of the window manager's frame around the client titled `title`, as the X server has
// it, once the window is framed and stands still (a second at most); (-1, -1) when it never was.
std::pair<int, int> wpFrameOf(const std::string& title) {
  std::pair<int, int> last{-1, -1};
  int still = 0;
  for (int i = 0; i < 100; ++i) {
    const std::string info = wpRun("xwininfo -name '" + title + "' 2>/dev/null");
    std::smatch ax, ay, rx, ry;
    const auto num = [&](const char* what, std::smatch& m) {
      return std::regex_search(info, m, std::regex(std::string(what) + ":\\s+(-?\\d+)")) ? std::stoi(m[1].str()) : 0;
    };
    const int absX = num("Absolute upper-left X", ax), absY = num("Absolute upper-left Y", ay);
    const int relX = num("Relative upper-left X", rx), relY = num("Relative upper-left Y", ry);
    // framed: the client stands inside the frame, below its title bar
    if (relY > 0 && relY < 100) {
      const std::pair<int, int> frame{absX - relX, absY - relY};
      still = frame == last ? still + 1 : 0;
      last = frame;
      if (still >= 3) return frame;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return still > 0 ? last : std::pair<int, int>{-1, -1};
}

// A window of the framework at the place kept for its procedure; once shown it notes where its frame
// stands and where its model says it stands (pixels), then closes.
class FramedPlace : public fw::WindowManager {
 public:
  FramedPlace(bool resizable, bool startPlace, std::vector<std::string>& seen)
      : resizable_(resizable), startPlace_(startPlace), seen_(seen) {}
  int Init() override {
    auto w = std::make_unique<ui::Window>("PLACED", "Placed Under A Window Manager");
    w->procedure = "Placed";
    w->x = 10, w->y = 10, w->width = 200, w->height = 100;
    w->resizable = resizable_;
    w->statusWidths = {-1};
    w->statusTexts = {""};
    ui::Control& b = w->add(ui::Kind::Button, "?Cancel");
    b.x = 150, b.y = 80, b.width = 44, b.height = 14;
    b.text = "Close";
    SetWindow(std::move(w));
    const int rc = WindowManager::Init();
    // the user's start place, set while the window sets up (as the module's windows do)
    if (rc == fw::Level::Benign && startPlace_) W().x = 150, W().y = 151;
    return rc;
  }
  int TakeWindowEvent() override {
    if (Event() == ui::Event::OpenWindow) {
      const auto [x, y] = wpFrameOf(W().caption);
      seen_.push_back("frame " + std::to_string(x) + "," + std::to_string(y) + " model " +
                      std::to_string(W().toPixelsX(W().x)) + "," + std::to_string(W().toPixelsY(W().y)));
      W().post(ui::Event::CloseWindow);
    }
    return WindowManager::TakeWindowEvent();
  }

 private:
  bool resizable_, startPlace_;
  std::vector<std::string>& seen_;
};

// Opens the window as the case says: on its own, or as the first window of a procedure a form starts.
void wpOpen(bool owned, bool resizable, bool startPlace, std::vector<std::string>& seen) {
  if (!owned) {
    FramedPlace(resizable, startPlace, seen).Run();
    return;
  }
  ui::Window form("", "Form That Starts It");
  form.width = 300, form.height = 200;
  form.open();
  bool done = false;
  while (!done && form.accept()) {
    if (form.event() != ui::Event::OpenWindow) continue;
    const int t = ui::start([&] { FramedPlace(resizable, startPlace, seen).Run(); }, "Placed");
    ui::join(t);
    done = true;
  }
  form.close();
}

TEST(WindowPlacesUnderAWindowManager, AWindowOpenedAgainStandsWhereItWasLeftOnTheDesktop) {
  if (!std::getenv("CVN_WM_CHILD")) {
    if (!wpHasProgram("xvfb-run") || !wpHasProgram("openbox") || !wpHasProgram("xwininfo"))
      GTEST_SKIP() << "xvfb-run, openbox or xwininfo is not installed";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "CVN_WM_CHILD=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '"
        "openbox >/dev/null 2>&1 & sleep 1; exec \"" + self +
        "\" --gtest_filter=WindowPlacesUnderAWindowManager.AWindowOpenedAgainStandsWhereItWasLeftOnTheDesktop' 2>&1";
    const std::string out = wpRun(command + "; echo \"exit=$?\"");
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
    return;
  }
  const struct {
    const char* what;
    bool owned, resizable, keptSize, startPlace;
  } cases[] = {{"on its own", false, false, false, false},
               {"started by a form", true, false, false, false},
               {"resizable, at a kept size", false, true, true, false},
               {"at its start place the first time", false, false, false, true}};
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("wm_places_" + std::to_string(::getpid()) + ".ini");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(file);
    fw::INIClass ini;
    ini.Init(file.string());
    if (!c.startPlace) ini.Update("Placed", "XPos", "150"), ini.Update("Placed", "YPos", "151");
    if (c.keptSize) ini.Update("Placed", "Width", "260"), ini.Update("Placed", "Height", "140");
    fw::setWindowPlaces(&ini);
    std::vector<std::string> seen;
    ui::Script s(ui::Script::Mode::Qt);
    s.run([&] {
      for (int i = 0; i < 3; ++i) wpOpen(c.owned, c.resizable, c.startPlace, seen);
    });
    fw::setWindowPlaces(nullptr);
    EXPECT_TRUE(s.ok()) << s.failure();
    ASSERT_EQ(seen.size(), 3u);
    // the frame at the model's place each time, and that place the one kept
    for (const std::string& one : seen) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(one, m, std::regex("frame (-?\\d+),(-?\\d+) model (-?\\d+),(-?\\d+)"))) << one;
      EXPECT_EQ(m[1].str() + "," + m[2].str(), m[3].str() + "," + m[4].str()) << one;
    }
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_EQ(ini.Fetch("Placed", "XPos"), "150");
    EXPECT_EQ(ini.Fetch("Placed", "YPos"), "151");
  }
  std::filesystem::remove(file);
}

}  // namespace
