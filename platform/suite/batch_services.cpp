#include "platform/suite/batch_services.h"

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/rt/files.h"
#include "platform/rt/ini.h"
#include "platform/rt/strings.h"

namespace {
std::string letterCaseIni() {
  std::string folder = rt::nativePath(INIPATH.clip());
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "Corvane.ini";
}
}  // namespace

std::string GETCASE(std::string_view text) {
  if (text.size() < 3) return {};
  const std::string op(text.substr(0, 3)), key(text.substr(3));
  if (op == "000") {
    const std::string v = rt::getIni("Letter Case", key, "", letterCaseIni());
    return v == "DEF" || v == "CAP" || v == "UPR" ? v : std::string();
  }
  if (op == "DEF" || op == "CAP" || op == "UPR") rt::putIni("Letter Case", key, op, letterCaseIni());
  return op;
}

void EXTRACTIMAGEFILE() {
  const std::string file = IMG.FileName.clip();
  PDFFILENAME = rt::fileExists(rt::nativePath(file)) ? file : std::string();
}

void STOREIMAGEFILE() {}
