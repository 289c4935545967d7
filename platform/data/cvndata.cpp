#include "platform/data/cvndata.h"

#include "platform/rt/call_log.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"

namespace data {
namespace {

rt::CallLog<CallRecord>& log() {
  static rt::CallLog<CallRecord> l;
  return l;
}

}  // namespace

void recordCall(std::string_view entry, const void* first, const void* second) {
  log().record(CallRecord{std::string(entry), first, second});
}

std::vector<CallRecord> calls() { return log().calls(); }

std::vector<std::string> callNames() {
  const std::vector<CallRecord> all = log().calls();
  std::vector<std::string> out;
  out.reserve(all.size());
  for (const CallRecord& c : all) out.push_back(c.entry);
  return out;
}

void clearCalls() { log().clear(); }

}  // namespace data

namespace CVNDATA {

void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager) {
  data::recordCall("CVNDATA:INIT", errorManager, iniManager);
}

void KILL() { data::recordCall("CVNDATA:KILL"); }

}  // namespace CVNDATA

long GETFILEDATE(std::string_view fileName) { return rt::fileDate(rt::clip(fileName)); }

long GETFILETIME(std::string_view fileName) { return rt::fileTime(rt::clip(fileName)); }
