// The windows a form opens, shown by the Qt driver on a real X server under a window manager (Xvfb and
// openbox): each carries its owner as WM_TRANSIENT_FOR, the hint by which the window manager keeps it
// above its owner when a click lands on the owner. The case runs itself again in a child process under
// xvfb-run (its own display, the xcb platform); it is skipped, saying so, where those programs are missing.
#include <gtest/gtest.h>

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

#include "platform/ui/driver.h"
#include "platform/ui/headless.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace {

std::string wmRun(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), static_cast<int>(buf.size()), pipe.get())) out += buf.data();
  return out;
}

bool wmHasProgram(const char* name) { return !wmRun(std::string("command -v ") + name + " 2>/dev/null").empty(); }

// The X window of the client whose title is `title` ("" when none is mapped yet).
std::string wmWindowTitled(const std::string& title) {
  const std::string tree = wmRun("xwininfo -root -tree 2>/dev/null");
  std::regex line("(0x[0-9a-f]+) \"" + title + "\"");
  std::smatch m;
  return std::regex_search(tree, m, line) ? m[1].str() : std::string();
}

// WM_TRANSIENT_FOR of an X window, "" when it has none.
std::string wmTransientFor(const std::string& window) {
  const std::string out = wmRun("xprop -id " + window + " WM_TRANSIENT_FOR 2>/dev/null");
  std::smatch m;
  return std::regex_search(out, m, std::regex("window id # (0x[0-9a-f]+)")) ? m[1].str() : std::string();
}

// Waits until the window titled `title` is mapped (a minute at most), then answers its X window.
std::string wmAwait(const std::string& title) {
  for (int i = 0; i < 600; ++i) {
    if (std::string id = wmWindowTitled(title); !id.empty()) return id;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

ui::Control& wmPlaced(ui::Control& c, long x, long y, long w, long h) {
  c.x = x, c.y = y, c.width = w, c.height = h;
  return c;
}

// The top left of the window manager's frame around the client titled `title`, once the window is
// framed and stands still (a second at most); (-1, -1) when it never was.
std::pair<int, int> wmFrameOf(const std::string& title) {
  std::pair<int, int> last{-1, -1};
  int still = 0;
  for (int i = 0; i < 100; ++i) {
    const std::string info = wmRun("xwininfo -name '" + title + "' 2>/dev/null");
    const auto num = [&](const char* what) {
      std::smatch m;
      return std::regex_search(info, m, std::regex(std::string(what) + ":\\s+(-?\\d+)")) ? std::stoi(m[1].str()) : 0;
    };
    const int relY = num("Relative upper-left Y");
    if (relY > 0 && relY < 100) {  // framed: the client stands inside the frame, below its title bar
      const std::pair<int, int> frame{num("Absolute upper-left X") - num("Relative upper-left X"),
                                      num("Absolute upper-left Y") - relY};
      still = frame == last ? still + 1 : 0;
      last = frame;
      if (still >= 3) return frame;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return still > 0 ? last : std::pair<int, int>{-1, -1};
}

// A small window with one button "Close" that ends its loop; `inside` runs once it is shown.
template <class Inside>
void wmWindow(const std::string& procedure, const std::string& caption, Inside inside) {
  ui::Window w("", caption);
  w.procedure = procedure;
  w.width = 160, w.height = 60;
  wmPlaced(w.add(ui::Kind::Button, "?Close"), 100, 40, 44, 14).text = "Close";
  w.open();
  bool done = false;
  while (!done && w.accept()) {
    if (w.event() == ui::Event::OpenWindow) inside(w);
    if (w.event() == ui::Event::Accepted) done = true;
  }
  w.close();
}

TEST(WindowManager, APickerAndAStartedProceduresWindowAreTransientsOfTheirForm) {
  if (!std::getenv("CVN_WM_CHILD")) {
    if (!wmHasProgram("xvfb-run") || !wmHasProgram("openbox") || !wmHasProgram("xprop") || !wmHasProgram("xwininfo"))
      GTEST_SKIP() << "xvfb-run, openbox, xprop or xwininfo is not installed";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "CVN_WM_CHILD=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '"
        "openbox >/dev/null 2>&1 & sleep 1; exec \"" + self +
        "\" --gtest_filter=WindowManager.APickerAndAStartedProceduresWindowAreTransientsOfTheirForm' 2>&1";
    const std::string out = wmRun(command + "; echo \"exit=$?\"");
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
    return;
  }
  // In the child: a form, a picker opened over it (its thread's nested loop), and the window of a
  // procedure the form starts on a thread of its own.
  std::string form, picker, started, pickerOwner, startedOwner;
  ui::Script s(ui::Script::Mode::Qt);
  s.on("Form").press("?Close");
  s.run([&] {
    wmWindow("Form", "Payroll Batch Owner", [&](ui::Window&) {
      form = wmAwait("Payroll Batch Owner");
      wmWindow("Picker", "Select a Job Owned", [&](ui::Window& p) {
        picker = wmAwait("Select a Job Owned");
        pickerOwner = wmTransientFor(picker);
        p.post(ui::Event::Accepted, p.feq("?Close"));
      });
      const int t = ui::start([&] {
        wmWindow("Adding", "Adding a Timesheet Owned", [&](ui::Window& a) {
          started = wmAwait("Adding a Timesheet Owned");
          startedOwner = wmTransientFor(started);
          a.post(ui::Event::Accepted, a.feq("?Close"));
        });
      }, "Adding");
      ui::join(t);
    });
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  ASSERT_FALSE(form.empty()) << "the form was not mapped";
  ASSERT_FALSE(picker.empty()) << "the picker was not mapped";
  ASSERT_FALSE(started.empty()) << "the started procedure's window was not mapped";
  EXPECT_EQ(pickerOwner, form);
  EXPECT_EQ(startedOwner, form);
}

// A form opened over its list again and again, each time resized as soon as it shows (as the user's
// font resizes a window that has just opened, before the window manager has framed it): its frame
// stands at the form's place every time, never a title bar above it. A centred form stands at one
// place every time too.
TEST(WindowManager, AWindowOpensAtOnePlaceEveryTime) {
  if (!std::getenv("CVN_WM_CHILD")) {
    if (!wmHasProgram("xvfb-run") || !wmHasProgram("openbox") || !wmHasProgram("xwininfo"))
      GTEST_SKIP() << "xvfb-run, openbox or xwininfo is not installed";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command =
        "CVN_WM_CHILD=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x1024x24' sh -c '"
        "openbox >/dev/null 2>&1 & sleep 1; exec \"" + self +
        "\" --gtest_filter=WindowManager.AWindowOpensAtOnePlaceEveryTime' 2>&1";
    const std::string out = wmRun(command + "; echo \"exit=$?\"");
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
    return;
  }
  std::vector<std::string> placed, centred;
  std::string model;
  ui::Script s(ui::Script::Mode::Qt);
  s.on("List").press("?Close");
  s.run([&] {
    wmWindow("List", "Employees Listed", [&](ui::Window&) {
      for (int i = 0; i < 16; ++i) {
        const bool centre = i % 2 == 1;
        ui::Window w("", "Changing an Employee Placed");
        w.procedure = "Form";
        if (centre) w.centred = true;
        else w.x = 100, w.y = 80;
        w.width = 200, w.height = 100;
        wmPlaced(w.add(ui::Kind::Button, "?Close"), 150, 80, 44, 14).text = "Close";
        w.open();
        w.width = 210, w.height = 106;  // the user's font: a little larger
        ui::driver().changed(w, 0);
        while (w.accept()) {
          if (w.event() != ui::Event::OpenWindow) continue;
          const auto [x, y] = wmFrameOf("Changing an Employee Placed");
          (centre ? centred : placed).push_back(std::to_string(x) + "," + std::to_string(y));
          if (!centre) model = std::to_string(w.toPixelsX(w.x)) + "," + std::to_string(w.toPixelsY(w.y));
          w.post(ui::Event::CloseWindow);
        }
        w.close();
      }
    });
  });
  EXPECT_TRUE(s.ok()) << s.failure();
  ASSERT_EQ(placed.size(), 8u);
  ASSERT_EQ(centred.size(), 8u);
  for (const std::string& at : placed) EXPECT_EQ(at, model);
  for (const std::string& at : centred) EXPECT_EQ(at, centred.front());
}

}  // namespace
