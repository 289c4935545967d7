#pragma once
// Work that waits for a person (a message box, a window waiting for its next input) says so, so that
// what must never be held while a person thinks is let go meanwhile: the database layer sets aside a
// transaction that may wait (db::letTransactionWaitForPerson) and takes it back when the wait ends.
// One hook per process, installed by the layer that needs it; scopes may nest (the layer counts).
#include <atomic>

namespace rt {

using PersonWaitHook = void (*)(bool begins);

inline std::atomic<PersonWaitHook>& personWaitHook() {
  static std::atomic<PersonWaitHook> hook{nullptr};
  return hook;
}

class PersonWaits {
  public:
  PersonWaits() {
    if (PersonWaitHook h = personWaitHook().load()) h(true);
  }
  ~PersonWaits() {
    if (PersonWaitHook h = personWaitHook().load()) h(false);
  }
  PersonWaits(const PersonWaits&) = delete;
  PersonWaits& operator=(const PersonWaits&) = delete;
};

}  // namespace rt
