#include "platform/suite/clipboard.h"

#include <atomic>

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
std::atomic<Clipboard*> gClipboard{nullptr};
MemoryClipboard& builtIn() {
  static MemoryClipboard c;
  return c;
}
}  // namespace

Clipboard& clipboard() {
  Clipboard* c = gClipboard.load();
  return c ? *c : builtIn();
}

Clipboard* setClipboard(Clipboard* c) { return gClipboard.exchange(c); }

}  // namespace suite
