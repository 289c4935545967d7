#include "platform/suite/clipboard.h"

#include "platform/rt/service_slot.h"

namespace suite {

std::string MemoryClipboard::text() {
  std::lock_guard lock(m_);
  return text_;
}

void MemoryClipboard::setText(std::string_view text) {
  std::lock_guard lock(m_);
  text_ = std::string(text);
}

namespace {
Clipboard& builtIn() {
  static MemoryClipboard c;
  return c;
}
rt::ServiceSlot<Clipboard> gClipboard(builtIn);
}  // namespace

Clipboard& clipboard() { return *gClipboard.get(); }

Clipboard* setClipboard(Clipboard* c) { return gClipboard.set(c); }

}  // namespace suite
