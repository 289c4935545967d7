#pragma once
// Window templates as data. A template file holds the windows of one source module as text (see the
// format in docs/ARCHITECTURE.md, "Windows"); it lives in a .cpp file as a raw string literal and
// registers itself at start-up:
//
//   // cvnpr/templates/cvnpremp.cpp
//   #include "platform/ui/template.h"
//   CVN_WINDOW_TEMPLATES(cvnpremp, "cvnpr$cvnpremp", R"TPL(
//   window P24$QUICKWINDOW "Employees" at(0,0,358,188) font("Segoe UI",9)
//     entry @s20 at(50,10,80,10) use(?PRE:FirstName)
//     button "&OK" at(250,170,45,14) use(?OK) default
//   end
//   )TPL")
//
//   // the procedure that opens it
//   CVN_USE_WINDOW_TEMPLATES(cvnpremp);
//   auto w = ui::loadWindow(cvnpremp_templates(), "P24$QUICKWINDOW");
//
// The accessor reference makes the linker keep the template file's object out of the static library;
// ui::loadWindow("cvnpr$cvnpremp", label) finds any file that is linked.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/window.h"

namespace ui {

class TemplateFile {
 public:
  TemplateFile(std::string name, std::string_view text);  // registers itself
  const std::string& name() const { return name_; }
  std::string_view text() const { return text_; }
  // The windows it holds, in order: read from the text the first time they are asked for (the text is
  // what the module compiled in and never changes; every window opened by name asks its file).
  const std::vector<std::string>& labels() const;
  bool has(std::string_view label) const;

 private:
  std::string name_;
  std::string_view text_;
  mutable std::once_flag windowsRead_;
  mutable std::vector<std::string> windows_;
};

// The registered template file of this name (case-insensitive), nullptr when none.
const TemplateFile* findTemplateFile(std::string_view name);
std::vector<const TemplateFile*> templateFiles();

// Builds a window from a template; throws std::runtime_error naming the file, line and fault when the
// template is malformed or the label is missing.
std::unique_ptr<Window> loadWindow(const TemplateFile& file, std::string_view label);
std::unique_ptr<Window> loadWindow(std::string_view fileName, std::string_view label);
void buildWindow(Window& into, std::string_view templateText, std::string_view label,
                 std::string_view fileName = "template");
// Parses every window of every registered file; answers the faults found ("file line n: ...").
std::vector<std::string> checkTemplates();

// Key codes by name as templates write them: "F2", "Enter", "Ctrl+C", "Shift+Tab", "MouseRight", "734".
int keyFromName(std::string_view name);  // 0 when unknown

}  // namespace ui

#define CVN_WINDOW_TEMPLATES(id, fileName, text)            \
  const ui::TemplateFile& id##_templates() {                \
    static const ui::TemplateFile file(fileName, text);     \
    return file;                                            \
  }                                                         \
  [[maybe_unused]] static const ui::TemplateFile& id##_registered = id##_templates();

#define CVN_USE_WINDOW_TEMPLATES(id) const ui::TemplateFile& id##_templates()
