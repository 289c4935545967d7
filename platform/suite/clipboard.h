// The clipboard (text format). Procedures use suite::clipboard(); the process starts with an in-memory
// clipboard shared by every thread, and a desktop host installs one that talks to the system's.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace suite {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() = 0;                 // "" when the clipboard holds no text
  virtual void setText(std::string_view text) = 0;
};

// A process-wide text clipboard in memory (thread-safe).
class MemoryClipboard : public Clipboard {
 public:
  std::string text() override;
  void setText(std::string_view text) override;

 private:
  std::mutex m_;
  std::string text_;
};

Clipboard& clipboard();
// Installs a clipboard (nullptr = the built-in memory one) and answers the previous one.
Clipboard* setClipboard(Clipboard* c);

}  // namespace suite
