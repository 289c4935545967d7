// Every window the program declares, loaded from its template, for the tests that walk them all (the
// entries' ranges, the withholding entries): `visit(file, label, window)` for each one that loads (a
// malformed template is the template check's to report).
#pragma once

#include <memory>
#include <string>

#include "platform/ui/template.h"
#include "platform/ui/window.h"

namespace testfx {

template <class Visit>
void forEachWindowTemplate(Visit&& visit) {
  for (const ui::TemplateFile* file : ui::templateFiles())
    for (const std::string& label : file->labels()) {
      std::unique_ptr<ui::Window> w;
      try {
        w = ui::loadWindow(*file, label);
      } catch (const std::exception&) {
        continue;
      }
      visit(*file, label, *w);
    }
}

}  // namespace testfx
