#include "platform/data/cvndata.h"

#include <mutex>

#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace data {
namespace {

std::mutex& logMutex() {
  static std::mutex m;
  return m;
}

std::vector<CallRecord>& log() {
  static std::vector<CallRecord> l;
  return l;
}

}  // namespace

void recordCall(std::string_view entry, const void* first, const void* second) {
  std::lock_guard<std::mutex> lock(logMutex());
  log().push_back(CallRecord{std::string(entry), first, second});
}

std::vector<CallRecord> calls() {
  std::lock_guard<std::mutex> lock(logMutex());
  return log();
}

std::vector<std::string> callNames() {
  std::lock_guard<std::mutex> lock(logMutex());
  std::vector<std::string> out;
  out.reserve(log().size());
  for (const CallRecord& c : log()) out.push_back(c.entry);
  return out;
}

void clearCalls() {
  std::lock_guard<std::mutex> lock(logMutex());
  log().clear();
}

}  // namespace data

namespace CVNDATA {

void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager) {
  data::recordCall("CVNDATA:INIT", errorManager, iniManager);
}

void KILL() { data::recordCall("CVNDATA:KILL"); }

}  // namespace CVNDATA

long GETFILEDATE(std::string_view fileName) { return rt::fileDate(rt::clip(fileName)); }

long GETFILETIME(std::string_view fileName) { return rt::fileTime(rt::clip(fileName)); }
