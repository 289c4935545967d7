#include "platform/suite/components.h"

#include <mutex>

#include "platform/rt/call_log.h"

namespace suite {

namespace {
std::mutex gMutex;
std::string gSpellFolder;
rt::CallLog<std::string> gTrace;
int gCloses = 0;
}  // namespace

void JSPELL_SETEXEPATH(std::string_view folder) {
  std::lock_guard lock(gMutex);
  gSpellFolder = std::string(folder);
}

std::string JSPELL_GETINIFILENAME(std::string_view shortName, int /*flag*/) {
  std::lock_guard lock(gMutex);
  std::string out = gSpellFolder;
  if (!out.empty() && out.back() != '\\' && out.back() != '/')
    out += out.find('\\') != std::string::npos || (out.size() >= 2 && out[1] == ':') ? '\\' : '/';
  return out + std::string(shortName);
}

std::string spellFolder() {
  std::lock_guard lock(gMutex);
  return gSpellFolder;
}

void NetDebugTrace(std::string_view line) { gTrace.record(std::string(line)); }

void NetCloseCallBackWindow() {
  std::lock_guard lock(gMutex);
  ++gCloses;
}

std::vector<std::string> netTraceLines() { return gTrace.calls(); }

int netCallBackWindowCloses() {
  std::lock_guard lock(gMutex);
  return gCloses;
}

void clearNetTrace() {
  gTrace.clear();
  std::lock_guard lock(gMutex);
  gCloses = 0;
}

void EASYAUTOENTRYCLASS::INITGLOBALS(int mode, std::string_view dataFile, std::string_view text) {
  DataFile = std::string(dataFile);
  WindowOpen = true;
  Calls.push_back("INITGLOBALS(" + std::to_string(mode) + "," + DataFile + "," + std::string(text) + ")");
}

void EASYAUTOENTRYCLASS::SETSTATUS(int status, int flag) {
  Status = status;
  Calls.push_back("SETSTATUS(" + std::to_string(status) + "," + std::to_string(flag) + ")");
}

void EASYAUTOENTRYCLASS::CLOSEWINDOW() {
  WindowOpen = false;
  Calls.push_back("CLOSEWINDOW");
}

void FuzzyClass::Init() {
  options_.clear();
  inited_ = true;
}

void FuzzyClass::Kill() { inited_ = false; }

void FuzzyClass::SetOption(int option, long value) { options_[option] = value; }

long FuzzyClass::Option(int option) const {
  auto it = options_.find(option);
  return it == options_.end() ? 0 : it->second;
}

}  // namespace suite
