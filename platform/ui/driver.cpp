#include "platform/ui/driver.h"

#include <algorithm>
#include <mutex>

#include "platform/ui/headless.h"

namespace ui {

namespace {
std::mutex gDriverMutex;
std::shared_ptr<Driver>& slot() {
  static std::shared_ptr<Driver> d = std::make_shared<HeadlessDriver>();
  return d;
}
}  // namespace

Driver& driver() {
  std::lock_guard lock(gDriverMutex);
  return *slot();
}

std::shared_ptr<Driver> setDriver(std::shared_ptr<Driver> d) {
  std::lock_guard lock(gDriverMutex);
  auto old = slot();
  slot() = d ? std::move(d) : std::make_shared<HeadlessDriver>();
  return old;
}

namespace {
std::mutex gCursorMutex;
std::string gCursor;
}  // namespace

void setCursor(std::string_view name) {
  {
    std::lock_guard lock(gCursorMutex);
    if (gCursor == name) return;
    gCursor = std::string(name);
  }
  driver().cursor(name);
}

std::string cursor() {
  std::lock_guard lock(gCursorMutex);
  return gCursor;
}

PlacePoint keptOnArea(long x, long y, long width, long height, const DesktopArea& area) {
  if (area.width <= 0 || area.height <= 0) return {x, y};
  // the far edge first: what does not fit goes past the right and bottom edges, never the top left
  return {std::max(area.x, std::min(x, area.x + area.width - width)),
          std::max(area.y, std::min(y, area.y + area.height - height))};
}

WaitCursor::WaitCursor() : previous_(cursor()) { setCursor("wait"); }
WaitCursor::~WaitCursor() { setCursor(previous_); }

}  // namespace ui
