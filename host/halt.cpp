#include "host/halt.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "cvnpr/frame/warnings.h"
#include "platform/ui/window.h"

namespace host {

namespace {

std::mutex gHaltLock;
bool gHalted = false;
std::string gHaltText;

void noteHalt(const std::string& finalMessage) {
  {
    std::lock_guard lock(gHaltLock);
    if (gHalted) return;  // the first stop is the one reported
    gHalted = true;
    gHaltText = finalMessage;
  }
  ui::postCloseDown();  // every window of every procedure thread; the halting one unwinds anyway
}

}  // namespace

void installHaltHandler() {
  {
    std::lock_guard lock(gHaltLock);
    gHalted = false;
    gHaltText.clear();
  }
  cvnpr::SetHaltHandler(noteHalt);
}

void removeHaltHandler() { cvnpr::SetHaltHandler({}); }

bool halted() {
  std::lock_guard lock(gHaltLock);
  return gHalted;
}

std::string haltMessage() {
  std::lock_guard lock(gHaltLock);
  return gHaltText;
}

void endAfterHalt() {
  std::fprintf(stderr, "%s\nThe program ended before all of its windows had closed.\n", haltMessage().c_str());
  std::fflush(nullptr);
  std::_Exit(kExitHalted);
}

}  // namespace host
