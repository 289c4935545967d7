#include "host/exports.h"

#include <cctype>

#include "cvnpr/exports.h"
#include "cvnpr/frame/module.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/report/designer.h"
#include "platform/rt/strings.h"

namespace host {

namespace {

std::string upperText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool startsWith(const std::string& s, std::string_view p) { return s.rfind(p, 0) == 0; }
bool endsWith(const std::string& s, std::string_view p) {
  return s.size() >= p.size() && s.compare(s.size() - p.size(), p.size(), p) == 0;
}

// The procedures only the host offers: the toggle switches the global the module reads; the check
// form of the company opened in the report designer, as the suite's bank setup opens it.
std::vector<ExportedProcedure> hostProcedures() {
  return {{"TOGGLEEASYAUTOENTRYPR", "Options", "Type-Ahead &Auto-Entry", [] { ToggleAutoEntry(); }, Input::None},
          {"DesignCheckForm", "Procedures", "Design &Check Form", [] { DesignCheckForm(); }, Input::Window}};
}

// A menu text with an access key: the caption's own "&", else one before its first character.
std::string menuText(const std::string& caption) {
  if (caption.find('&') != std::string::npos || caption.empty()) return caption;
  return "&" + caption;
}

ExportedProcedure fromModule(const cvnpr::ExportedProcedure& e) {
  ExportedProcedure p;
  p.name = e.name;
  p.family = familyOf(e.name);
  p.caption = menuText(e.caption);
  p.run = e.run;
  p.input = p.family == "Options" ? Input::None : Input::Window;
  return p;
}

}  // namespace

std::string familyOf(std::string_view name) {
  const std::string n = upperText(name);
  if (startsWith(n, "TOGGLE")) return "Options";
  if (endsWith(n, "SERVER")) return "Report Servers";
  if (endsWith(n, "LIMITS")) return "Report Settings";
  if (startsWith(n, "BROWSE")) return "Lists";
  if (startsWith(n, "UPDATE")) return "Forms";
  if (startsWith(n, "SELECT") || startsWith(n, "SEARCH")) return "Pickers";
  if (startsWith(n, "PRINT")) return "Reports";
  return "Procedures";
}

std::vector<ExportedProcedure> exportedProcedures() {
  std::vector<ExportedProcedure> all = hostProcedures();
  for (const cvnpr::ExportedProcedure& e : cvnpr::Exports()) {
    if (e.caption.empty() || !e.run) continue;  // not offered in menus
    bool own = false;
    for (const ExportedProcedure& h : all) own = own || rt::equalNoCase(h.name, e.name);
    if (!own) all.push_back(fromModule(e));
  }
  std::vector<ExportedProcedure> ordered;
  ordered.reserve(all.size());
  for (std::string_view family : kFamilies)
    for (ExportedProcedure& p : all)
      if (p.family == family) ordered.push_back(std::move(p));
  return ordered;
}

bool findExported(std::string_view name, ExportedProcedure& out) {
  for (ExportedProcedure& p : hostProcedures())
    if (rt::equalNoCase(p.name, name)) {
      out = std::move(p);
      return true;
    }
  for (const cvnpr::ExportedProcedure& e : cvnpr::Exports())
    if (e.run && rt::equalNoCase(e.name, name)) {
      out = fromModule(e);
      return true;
    }
  return false;
}

void DesignCheckForm() {
  std::string form;
  const bool opened = !SYS.file().isOpen() && db::open(SYS.file());
  if (db::set(SYS.file()) && db::next(SYS.file())) form = SYS.CheckFormFile.clip();
  if (opened) db::close(SYS.file());
  const std::size_t cut = form.rfind('\\');
  FRB::REPORTSEARCHPATH = cut == std::string::npos ? std::string() : form.substr(0, cut + 1);
  FRB::REPORTFILENAME = cut == std::string::npos ? form : form.substr(cut + 1);
  FRB::REPORTEDITACTION = 1;
  cvnpr::CallExport("PrintPRCheckFM");
}

bool ToggleAutoEntry() {
  GLO.EASYAUTOENTRY = GLO.EASYAUTOENTRY ? 0 : 1;
  TOGGLEEASYAUTOENTRYPR();
  return GLO.EASYAUTOENTRY != 0;
}

}  // namespace host
