#include "platform/suite/letter_case.h"

#include <map>
#include <mutex>

#include "platform/data/globals.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"

namespace {

std::mutex gCaseMutex;
std::map<std::string, std::string> gCaseSettings;

std::string letterCaseFile() {
  std::string folder = INIPATH.clip();
  if (folder.empty()) return {};
  if (folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder + "LetterCase.ini";
}

}  // namespace

std::string GETCASE(std::string_view request) {
  if (request.size() < 4) return {};
  const std::string mode = rt::upper(std::string(request.substr(0, 3)));
  const std::string key = rt::upper(rt::clip(std::string(request.substr(3))));
  const std::string file = letterCaseFile();
  std::lock_guard lock(gCaseMutex);
  if (mode == "000") {
    auto it = gCaseSettings.find(key);
    if (it != gCaseSettings.end()) return it->second;
    if (file.empty()) return {};
    std::string v = rt::upper(rt::clip(rt::getIni("Letter Case", key, "", file)));
    return v == "DEF" || v == "CAP" || v == "UPR" ? v : std::string();
  }
  if (mode != "DEF" && mode != "CAP" && mode != "UPR") return {};
  gCaseSettings[key] = mode;
  if (!file.empty()) rt::putIni("Letter Case", key, mode, file);
  return mode;
}
