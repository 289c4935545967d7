#include "platform/ui/driver.h"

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

WaitCursor::WaitCursor() : previous_(cursor()) { setCursor("wait"); }
WaitCursor::~WaitCursor() { setCursor(previous_); }

}  // namespace ui
