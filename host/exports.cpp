#include "host/exports.h"

#include <cctype>

#include "cvnpr/frame/module.h"
#include "platform/data/globals.h"

namespace host {

namespace {

void toggleAutoEntry() { ToggleAutoEntry(); }

// The table of exports: one line per exported procedure (see exports.h).
constexpr ExportedProcedure kExports[] = {
    {"TOGGLEEASYAUTOENTRYPR", "Options", "Type-Ahead &Auto-Entry", toggleAutoEntry, Input::None},
};

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

std::span<const ExportedProcedure> exportedProcedures() { return kExports; }

const ExportedProcedure* findExported(std::string_view name) {
  for (const ExportedProcedure& p : kExports)
    if (sameName(p.name, name)) return &p;
  return nullptr;
}

bool ToggleAutoEntry() {
  GLO.EASYAUTOENTRY = GLO.EASYAUTOENTRY ? 0 : 1;
  TOGGLEEASYAUTOENTRYPR();
  return GLO.EASYAUTOENTRY != 0;
}

}  // namespace host
