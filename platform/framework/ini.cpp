#include "platform/framework/ini.h"

#include <cstdlib>

#include "platform/rt/ini.h"
#include "platform/ui/window.h"

namespace fw {

void INIClass::Init(std::string_view file, int, int) { file_ = std::string(file); }
void INIClass::Kill() {}

std::string INIClass::TryFetch(std::string_view section, std::string_view key) const {
  return rt::getIni(section, key, "", file_);
}

std::string INIClass::Fetch(std::string_view section, std::string_view key, std::string_view def) const {
  return rt::getIni(section, key, def, file_);
}

bool INIClass::Update(std::string_view section, std::string_view key, std::string_view value) {
  return rt::putIni(section, key, value, file_);
}

bool INIClass::Delete(std::string_view section, std::string_view key) {
  return rt::removeIniKey(section, key, file_);
}

void INIClass::Fetch(std::string_view procedure, ui::Window& w) const {
  auto num = [&](const char* key, long& into) {
    std::string v = TryFetch(procedure, key);
    if (!v.empty()) into = std::strtol(v.c_str(), nullptr, 10);
  };
  num("XPos", w.x);
  num("YPos", w.y);
  if (w.resizable) {
    num("Width", w.width);
    num("Height", w.height);
  }
  std::string m = TryFetch(procedure, "Maximize");
  if (!m.empty()) w.maximized = m == "1";
}

bool INIClass::Update(std::string_view procedure, const ui::Window& w) {
  bool ok = Update(procedure, "XPos", std::to_string(w.x)) && Update(procedure, "YPos", std::to_string(w.y));
  if (ok && w.resizable)
    ok = Update(procedure, "Width", std::to_string(w.width)) && Update(procedure, "Height", std::to_string(w.height));
  return ok && Update(procedure, "Maximize", w.maximized ? "1" : "0");
}

}  // namespace fw
